// Every dialog template of the program on real widgets with the IPA fonts: the text of each
// button, check box, radio button, group box and label fits the rectangle it is drawn in, with
// the font it is drawn in. A push button too narrow for its text but high enough for two lines
// shows it in lines.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <map>

#include "app/ProgramResources.h"
#include "framework/qt/QtText.h"
#include "framework/qt/QtWidgets.h"
#include "framework/ui/Resource.h"
#include "tests/qt/QtFixture.h"

namespace {

QString Plain(const QString& text) { return AfxQtWithoutMnemonic(text); }

// Why the text of a control does not fit, or empty when it does.
QString Overflow(QWidget* w)
{
    QFontMetrics metrics(w->font());
    auto tooWide = [&](const QString& text, const QRect& room) {
        int need = metrics.horizontalAdvance(text);
        return need > room.width() ? QStringLiteral("needs %1 px, has %2").arg(need).arg(room.width()) : QString();
    };
    if (auto* button = dynamic_cast<CQtPushButton*>(w)) {
        QString text = Plain(button->text());
        QRect room = button->TextRoom();
        if (!button->Wraps()) return tooWide(text, room);
        QRect lines = metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text);
        if (lines.height() > room.height() || lines.width() > room.width())
            return QStringLiteral("in lines needs %1 x %2 px, has %3 x %4")
                .arg(lines.width()).arg(lines.height()).arg(room.width()).arg(room.height());
        return QString();
    }
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        auto* button = static_cast<QAbstractButton*>(w);
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        auto element = qobject_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
        return tooWide(Plain(button->text()), w->style()->subElementRect(element, &option, w));
    }
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
        // The title sits between the frame's corners, one character's room at each end.
        return tooWide(box->title(), box->rect().adjusted(metrics.averageCharWidth(), 0, -metrics.averageCharWidth(), 0));
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        QRect room = label->contentsRect();
        QString text = label->text();
        if (!label->wordWrap()) {
            QString wide = tooWide(text, room);
            if (!wide.isEmpty()) return wide;
            return metrics.height() > room.height() ? QStringLiteral("one line is %1 px high, has %2").arg(metrics.height()).arg(room.height())
                                                    : QString();
        }
        QRect lines = metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, text);
        // Each line must hold its longest unbreakable piece, and the lines the height.
        if (lines.width() > room.width() || lines.height() > room.height())
            return QStringLiteral("in lines needs %1 x %2 px, has %3 x %4")
                .arg(lines.width()).arg(lines.height()).arg(room.width()).arg(room.height());
        return QString();
    }
    return QString();
}

// Texts the sizes of their templates cannot hold with the IPA fonts, and why they stay.
const std::map<std::pair<UINT, QString>, const char*> kKnown = {
};

using TemplateTextsQtTest = QtTest;

TEST_F(TemplateTextsQtTest, EveryTextOfEveryTemplateFitsItsControlInTheFontItIsDrawnIn)
{
    RegisterProgramResources();
    int templates = 0, checked = 0;
    std::vector<std::pair<UINT, QString>> seen;
    for (UINT id = 1; id < 5000; ++id) {
        if (!AfxFindDialogTemplate(id)) continue;
        ++templates;
        CDialog dlg(id, nullptr);
        OnDialog(id, [&](CDialog* d) {
            CString name;
            name.Format("template-%u", id);
            Grab(d, name);
            for (CWnd* c = d->GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT)) {
                QWidget* w = AfxQtWidget(c);
                if (!w || !c->IsWindowVisible()) continue;
                CString text;
                c->GetWindowText(text);
                if (text.IsEmpty()) continue;
                ++checked;
                QString why = Overflow(w);
                auto key = std::make_pair(id, Plain(AfxQtString(text)));
                if (kKnown.count(key)) {
                    seen.push_back(key);
                    EXPECT_FALSE(why.isEmpty()) << "template " << id << ": \"" << key.second.toStdString()
                                                << "\" fits now; it leaves the list";
                    continue;
                }
                EXPECT_TRUE(why.isEmpty()) << "template " << id << " control " << c->GetDlgCtrlID() << " \""
                                           << key.second.toStdString() << "\": " << why.toStdString();
            }
            d->EndDialog(IDCANCEL);
        });
        dlg.DoModal();
    }
    EXPECT_GE(templates, 30);
    EXPECT_GT(checked, 250);
    EXPECT_EQ(kKnown.size(), seen.size()) << "a listed text was not found";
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

TEST_F(TemplateTextsQtTest, ANarrowButtonHighEnoughForTwoLinesShowsItsTextInLines)
{
    RegisterProgramResources();
    CDialog dlg(160, nullptr);
    OnDialog(160, [&](CDialog* d) {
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
