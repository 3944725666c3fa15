// Every dialog template of the program on real widgets with the IPA fonts: the text of each
// button, check box, radio button, group box and label, and every entry of each drop-down list,
// fits the rectangle it is drawn in, with the font it is drawn in. The pages that put texts and
// list entries in at opening are opened as the program opens them, on a project with the
// catalogues the program ships, in both unit systems where the units change what they show.
// Each drop-down list of them opens and closes from the keyboard.
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "app/ProgramResources.h"
#include "app/Recalculation.h"
#include "dialogs/DesignConditionsDlg.h"
#include "dialogs/GroundWaterDlg.h"
#include "dialogs/LevellingConcreteDlg.h"
#include "dialogs/OuterFrameAutoDesignDlg.h"
#include "dialogs/OuterFrameDlg.h"
#include "dialogs/StrutPositionDlg.h"
#include "dialogs/VerticalBeamDlg.h"
#include "document/ZelkoDoc.h"
#include "framework/qt/QtText.h"
#include "framework/qt/QtWidgets.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Resource.h"
#include "model/ProjectModel.h"
#include "tests/qt/QtDialogDriver.h"
#include "tests/qt/CatalogueProjectQtTest.h"
#include "tests/support/SampleProjects.h"

namespace {

QString Plain(const QString& text) { return AfxQtWithoutMnemonic(text); }

QString TooWide(const QFontMetrics& metrics, const QString& text, int room)
{
    int need = metrics.horizontalAdvance(text);
    return need > room ? QStringLiteral("needs %1 px, has %2").arg(need).arg(room) : QString();
}

// Why the text of a control does not fit, or empty when it does. A drop-down list answers for
// each of its entries, as the closed list shows whichever is chosen.
QStringList Overflow(QWidget* w)
{
    QFontMetrics metrics(w->font());
    auto one = [](const QString& why) { return why.isEmpty() ? QStringList() : QStringList{why}; };
    if (auto* button = dynamic_cast<CQtPushButton*>(w)) {
        // One line, or the lines the text itself breaks into.
        const QStringList lines = Plain(button->text()).split(QLatin1Char('\n'));
        const QRect room = button->TextRoom();
        for (const QString& line : lines) {
            QString wide = TooWide(metrics, line, room.width());
            if (!wide.isEmpty()) return {wide};
        }
        if (lines.size() * metrics.height() > room.height())
            return {QStringLiteral("%1 lines need %2 px high, has %3").arg(lines.size()).arg(lines.size() * metrics.height()).arg(room.height())};
        return {};
    }
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        auto* button = static_cast<QAbstractButton*>(w);
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        auto element = qobject_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
        return one(TooWide(metrics, Plain(button->text()), w->style()->subElementRect(element, &option, w).width()));
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // The closed list shows its entry in the field beside the arrow, one pixel in from each
        // side of it (the common style's combo label); an edit field keeps two pixels a side
        // and room for the caret.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        const int room = combo->lineEdit() ? combo->lineEdit()->contentsRect().width() - 5 : field.width() - 2;
        QStringList why;
        for (int i = 0; i < combo->count(); ++i) {
            QString wide = TooWide(metrics, combo->itemText(i), room);
            if (!wide.isEmpty()) why << QStringLiteral("entry \"%1\" %2").arg(combo->itemText(i), wide);
        }
        return why;
    }
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
        // The title sits between the frame's corners, one character's room at each end.
        return one(TooWide(metrics, box->title(), box->width() - 2 * metrics.averageCharWidth()));
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        QRect room = label->contentsRect();
        QString text = label->text();
        if (!label->wordWrap()) {
            QString wide = TooWide(metrics, text, room.width());
            if (!wide.isEmpty()) return {wide};
            return one(metrics.height() > room.height()
                           ? QStringLiteral("one line is %1 px high, has %2").arg(metrics.height()).arg(room.height())
                           : QString());
        }
        QRect lines = metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, text);
        // Each line must hold its longest unbreakable piece, and the lines the height.
        if (lines.width() > room.width() || lines.height() > room.height())
            return {QStringLiteral("in lines needs %1 x %2 px, has %3 x %4")
                        .arg(lines.width())
                        .arg(lines.height())
                        .arg(room.width())
                        .arg(room.height())};
        return {};
    }
    return {};
}

// The pages that put texts or list entries in as they open: the program's own class for the
// template, and whether the unit system changes what it shows.
struct Page {
    UINT id;
    bool unitsShow;
    std::function<std::unique_ptr<CDialog>()> make;
};

template <class T>
Page PageOf(bool unitsShow)
{
    return Page{T::IDD, unitsShow, [] { return std::make_unique<T>(); }};
}

const std::vector<Page>& PagesThatFillThemselves()
{
    static const std::vector<Page> pages = {
        PageOf<CDesignConditionsDlg>(true),     PageOf<CGroundWaterDlg>(true),    PageOf<CLevellingConcreteDlg>(true),
        PageOf<COuterFrameDlg>(false),          PageOf<COuterFrameAutoDesignDlg>(false),
        PageOf<CVerticalBeamDlg>(false),        PageOf<CStrutPositionDlg>(false),
    };
    return pages;
}

class TemplateTextsQtTest : public CatalogueProjectQtTest {
protected:
    void SetUp() override
    {
        CatalogueProjectQtTest::SetUp();
        if (HasFatalFailure()) return;
        RegisterProgramResources();
        // A recalculated oval shaft on vertical beams with struts: every page has what it lists.
        testing_support::BuildOvalProject(true);
        ASSERT_EQ(RecalculateModel(nullptr, nullptr), 0u);
    }

    // Opens the dialog and runs look on it while it shows.
    void Open(CDialog& dlg, UINT id, std::function<void(CDialog*)> look)
    {
        OnDialog(id, [&](CDialog* d) {
            look(d);
            d->EndDialog(IDCANCEL);
        });
        dlg.DoModal();
    }

    // Opens every template of the program once, through its page's own class where the page
    // fills itself; returns how many.
    int OpenEach(const std::function<void(CDialog*, UINT)>& look)
    {
        std::map<UINT, const Page*> pages;
        for (const Page& page : PagesThatFillThemselves()) pages[page.id] = &page;
        int templates = 0;
        for (UINT id = 1; id < 5000; ++id) {
            if (!AfxFindDialogTemplate(id)) continue;
            ++templates;
            auto it = pages.find(id);
            std::unique_ptr<CDialog> dlg = it != pages.end() ? it->second->make() : std::make_unique<CDialog>(id, nullptr);
            Open(*dlg, id, [&](CDialog* d) { look(d, id); });
        }
        return templates;
    }

    // Checks the text of each control with one, shown or hidden (a page shows some only for
    // some choices); counts what it measured.
    void CheckTexts(CDialog* d, UINT id, const char* units)
    {
        CString name;
        name.Format("template-%u%s", id, units);
        Grab(d, name);
        for (CWnd* c = d->GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT)) {
            QWidget* w = AfxQtWidget(c);
            if (!w) continue;
            // Edit fields hold what the user types; the rest shows texts of the program.
            auto* combo = qobject_cast<QComboBox*>(w);
            if (!combo && !qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLabel*>(w) && !qobject_cast<QGroupBox*>(w))
                continue;
            CString text;
            c->GetWindowText(text);
            if (combo ? combo->count() == 0 : text.IsEmpty()) continue;
            ++m_controls;
            if (combo) m_entries += combo->count();
            for (const QString& why : Overflow(w))
                ADD_FAILURE() << "template " << id << units << " control " << c->GetDlgCtrlID() << " \""
                              << Plain(AfxQtString(text)).toStdString() << "\": " << why.toStdString();
        }
    }

    int m_controls = 0, m_entries = 0;
};

TEST_F(TemplateTextsQtTest, EveryTextOfEveryTemplateFitsItsControlInTheFontItIsDrawnIn)
{
    const int templates = OpenEach([&](CDialog* d, UINT id) { CheckTexts(d, id, ""); });
    g_UnitSystem = UnitSystem::Conventional;
    for (const Page& page : PagesThatFillThemselves())
        if (page.unitsShow) Open(*page.make(), page.id, [&](CDialog* d) { CheckTexts(d, page.id, "-conventional"); });
    std::cout << "measured " << templates << " templates, " << m_controls << " controls, " << m_entries
              << " list entries\n";
    EXPECT_GE(templates, 30);
    EXPECT_GT(m_controls, 250);
    EXPECT_GT(m_entries, 40);
}

TEST_F(TemplateTextsQtTest, EveryControlLiesInsideItsDialogAndClearOfItsNeighbours)
{
    // Widened controls must not run into their neighbours or out of the dialog. Frames, group
    // boxes and tab controls hold other controls and are only kept inside the dialog; the
    // controls a page shows only for some choices are left as the page opens.
    auto holdsOthers = [](CWnd* c) {
        const CString cls = c->m_hWnd->className;
        const DWORD style = c->GetStyle();
        if (cls == AFX_WC_TABCONTROL) return true;
        if (cls == AFX_WC_BUTTON) return (style & BS_TYPEMASK) == BS_GROUPBOX;
        if (cls == AFX_WC_STATIC) {
            const DWORD type = style & SS_TYPEMASK;
            return type == SS_BLACKFRAME || type == SS_GRAYFRAME || type == SS_ETCHEDFRAME;
        }
        return false;
    };
    const int templates = OpenEach([&](CDialog* d, UINT id) {
        const QRect client = AfxQtWidget(d)->rect();
        std::vector<std::pair<int, QRect>> placed;
        for (CWnd* c = d->GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT)) {
            QWidget* w = AfxQtWidget(c);
            if (!w || !c->IsWindowVisible()) continue;
            const QRect r = w->geometry();
            EXPECT_TRUE(client.contains(r)) << "template " << id << " control " << c->GetDlgCtrlID() << " at ("
                                            << r.left() << ", " << r.top() << ", " << r.right() << ", " << r.bottom()
                                            << ") leaves the dialog of " << client.width() << " x " << client.height();
            if (holdsOthers(c)) continue;
            for (const auto& other : placed)
                EXPECT_FALSE(r.intersects(other.second))
                    << "template " << id << ": control " << c->GetDlgCtrlID() << " overlaps control " << other.first;
            placed.emplace_back(c->GetDlgCtrlID(), r);
        }
    });
    EXPECT_GE(templates, 30);
}

// The rows in which two pictures of the same size differ.
std::vector<int> RowsThatDiffer(const QImage& a, const QImage& b)
{
    std::vector<int> rows;
    for (int y = 0; y < a.height() && y < b.height(); ++y)
        for (int x = 0; x < a.width() && x < b.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                rows.push_back(y);
                break;
            }
    return rows;
}

TEST_F(TemplateTextsQtTest, EveryMarkedLetterShowsUnderlined)
{
    // Each control's picture with its text as the template has it and with the mark taken out:
    // they differ by the underline alone, a line one or two pixels high.
    RegisterProgramResources();
    int marked = 0, groupBoxes = 0;
    for (UINT id = 1; id < 5000; ++id) {
        if (!AfxFindDialogTemplate(id)) continue;
        CDialog dlg(id, nullptr);
        OnDialog(id, [&](CDialog* d) {
            for (CWnd* c = d->GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT)) {
                QWidget* w = AfxQtWidget(c);
                CString text;
                c->GetWindowText(text);
                const QString shown = AfxQtString(text);
                const QString plain = AfxQtWithoutMnemonic(shown);
                if (!w || !c->IsWindowVisible() || plain == shown || shown.contains(QStringLiteral("&&"))) continue;
                ++marked;
                if (qobject_cast<QGroupBox*>(w)) ++groupBoxes;
                const QImage withMark = w->grab().toImage();
                CString unmarked;
                ASSERT_TRUE(AfxQtFromString(plain, unmarked));
                c->SetWindowText(unmarked);
                const QImage without = w->grab().toImage();
                c->SetWindowText(text);
                const std::vector<int> rows = RowsThatDiffer(withMark, without);
                EXPECT_TRUE(!rows.empty() && rows.size() <= 2 && rows.back() - rows.front() < 2)
                    << "template " << id << " control " << c->GetDlgCtrlID() << " \"" << shown.toStdString()
                    << "\": differs in " << rows.size() << " rows";
            }
            d->EndDialog(IDCANCEL);
        });
        dlg.DoModal();
    }
    EXPECT_GE(groupBoxes, 6);
    EXPECT_GT(marked, groupBoxes);
}

TEST_F(TemplateTextsQtTest, AGroupBoxLetterLeavesTheFocusToTheDialog)
{
    // The group box takes no Alt+letter of its own in Qt: the dialog moves the focus into the
    // group, as it does for a label's letter.
    RegisterProgramResources();
    CDialog dlg(142, nullptr);
    OnDialog(142, [&](CDialog* d) {
        auto* box = qobject_cast<QGroupBox*>(Peer(d, 65535));
        ASSERT_NE(nullptr, box);
        EXPECT_EQ(Q(u8"設計方法(T)"), box->title());
        d->GetDlgItem(IDOK)->SetFocus();
        PressKey(Peer(d, IDOK), Qt::Key_T, Qt::AltModifier);
        ASSERT_NE(nullptr, CWnd::GetFocus());
        EXPECT_EQ(1046, CWnd::GetFocus()->GetDlgCtrlID());
        d->EndDialog(IDCANCEL);
    });
    dlg.DoModal();
}

TEST_F(TemplateTextsQtTest, EveryDropDownListOpensFromTheKeyboardAndEscapeClosesItUnchanged)
{
    // F4 and Alt+Down open each drop-down list of each template, on the page that shows it; in
    // the open list Down moves, and Escape closes the list with the choice as it was, leaving
    // the dialog open and the focus where it was.
    struct Opener {
        UINT vk;
        BOOL alt;
        const char* name;
    };
    const Opener openers[] = {{VK_F4, FALSE, "F4"}, {VK_DOWN, TRUE, "Alt+Down"}};
    int lists = 0;
    const int templates = OpenEach([&](CDialog* d, UINT id) {
        CQtDialogDriver driver(d);
        for (CWnd* c = d->GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT)) {
            auto* combo = dynamic_cast<CComboBox*>(c);
            auto* widget = qobject_cast<QComboBox*>(AfxQtWidget(c));
            if (!combo || !widget || (c->GetStyle() & 3) == CBS_SIMPLE || !c->IsWindowVisible()) continue;
            // A list the page enables only for some choices works the same once enabled.
            c->EnableWindow(TRUE);
            if (combo->GetCount() < 2) {
                combo->AddString("1");
                combo->AddString("2");
            }
            ++lists;
            for (const Opener& o : openers) {
                SCOPED_TRACE(std::string("template ") + std::to_string(id) + " list " +
                             std::to_string(c->GetDlgCtrlID()) + " " + o.name);
                d->GotoDlgCtrl(c);
                CWnd* focus = CWnd::GetFocus();
                ASSERT_TRUE(focus == c || (focus && focus->GetParent() == c));
                CString before;
                c->GetWindowText(before);
                const int chosen = combo->GetCurSel();
                driver.Key(o.vk, FALSE, FALSE, o.alt);
                EXPECT_TRUE(widget->view()->isVisible());
                EXPECT_TRUE(combo->GetDroppedState());
                driver.Key(VK_DOWN);
                EXPECT_TRUE(widget->view()->isVisible());
                driver.Key(VK_ESCAPE);
                EXPECT_FALSE(widget->view()->isVisible());
                EXPECT_FALSE(combo->GetDroppedState());
                EXPECT_FALSE(d->IsModalEnded());
                EXPECT_EQ(focus, CWnd::GetFocus());
                EXPECT_EQ(chosen, combo->GetCurSel());
                CString after;
                c->GetWindowText(after);
                EXPECT_EQ(before, after);
            }
        }
    });
    std::cout << "opened " << lists << " drop-down lists of " << templates << " templates\n";
    EXPECT_GE(lists, 15);
}

TEST_F(TemplateTextsQtTest, ANarrowButtonHighEnoughForTwoLinesShowsItsTextInLines)
{
    // No template of the program has such a button any more; a dialog of the test's own shows
    // the backend still draws one (its id lies beyond those the other tests walk).
    static const AfxDialogTemplate narrow = {
        9160, "狭いボタン", {0, 0, 120, 60}, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, "ＭＳ ゴシック", 10,
        {
            // OK first: it takes the focus, so no focus frame crosses the lines.
            {AFX_WC_BUTTON, IDOK, "OK", {62, 8, 112, 22}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
            {AFX_WC_BUTTON, 1114, "自動算出", {8, 8, 32, 38}, WS_TABSTOP | BS_PUSHBUTTON},
        }};
    AfxRegisterDialogTemplate(&narrow);
    CDialog dlg(9160, nullptr);
    OnDialog(9160, [&](CDialog* d) {
        auto* automatic = dynamic_cast<CQtPushButton*>(Peer(d, 1114));
        auto* ok = dynamic_cast<CQtPushButton*>(Peer(d, IDOK));
        ASSERT_NE(nullptr, automatic);
        ASSERT_NE(nullptr, ok);
        EXPECT_TRUE(automatic->Wraps());
        EXPECT_FALSE(ok->Wraps()) << "its text fits on one line";
        // Two lines show: two bands of dark rows, and no dark pixel at the room's side edges
        // (a single line would be cut there).
        QImage picture = automatic->grab().toImage();
        QRect room = automatic->TextRoom();
        auto dark = [&](int x, int y) { return qGray(picture.pixel(x, y)) < 100; };
        int bands = 0;
        bool inBand = false;
        for (int y = room.top(); y <= room.bottom(); ++y) {
            bool ink = false;
            for (int x = room.left(); x <= room.right() && !ink; ++x) ink = dark(x, y);
            if (ink && !inBand) ++bands;
            inBand = ink;
        }
        EXPECT_EQ(2, bands);
        for (int y = room.top(); y <= room.bottom(); ++y) {
            EXPECT_FALSE(dark(room.left(), y)) << "row " << y;
            EXPECT_FALSE(dark(room.right(), y)) << "row " << y;
        }
        d->EndDialog(IDCANCEL);
    });
    dlg.DoModal();
}

}  // namespace
