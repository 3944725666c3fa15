// Message boxes and file dialogs are Qt's own dialogs with the framework's buttons and icons,
// speaking Japanese.
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QHeaderView>
#include <QThread>
#include <QTreeView>
#include <functional>
#include <map>
#include <QtTest/QTest>

#include "framework/core/Paths.h"
#include "framework/qt/QtText.h"
#include "framework/ui/FileDialog.h"
#include "tests/qt/QtFixture.h"

namespace {

using StandardDialogsQtTest = QtTest;

// Matches a button by its whole shown text, the "(&N)"-style mnemonic included, and gives nullptr
// when no button's text is exactly equal.
QAbstractButton* ButtonNamed(QMessageBox* box, const QString& text)
{
    for (QAbstractButton* b : box->buttons())
        if (b->text() == text) return b;
    return nullptr;
}

TEST_F(StandardDialogsQtTest, MessageBoxesShowTheFrameworksButtonsAndIconsAndAnswerWhatIsPressed)
{
    // One call of AfxMessageBox: the style bits passed, what the handler does to the box, the id
    // AfxMessageBox must return, and the Qt icon and button count the box must show.
    struct Case {
        UINT type;
        const char* press;  // a button's text, or "Escape" / "Enter"
        int answer;
        QMessageBox::Icon icon;
        int buttons;
    };
    // MB_DEFBUTTON2 makes the second of Yes, No, Cancel the default, so Enter answers IDNO; with
    // MB_OK alone, Escape still answers IDOK, the box's only button; MB_ICONHAND must map to
    // Critical.
    const Case cases[] = {
        {MB_YESNO | MB_ICONQUESTION, u8"いいえ(&N)", IDNO, QMessageBox::Question, 2},
        {MB_YESNOCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2, "Enter", IDNO, QMessageBox::Warning, 3},
        {MB_OKCANCEL | MB_ICONHAND, "Escape", IDCANCEL, QMessageBox::Critical, 2},
        {MB_OK | MB_ICONINFORMATION, "Escape", IDOK, QMessageBox::Information, 1},
        {MB_RETRYCANCEL, u8"再試行(&R)", IDRETRY, QMessageBox::NoIcon, 2},
        // Without Cancel, Escape and the close box do not answer; the box waits for a button.
        {MB_YESNO | MB_ICONQUESTION, "Escape, then Yes", IDYES, QMessageBox::Question, 2},
    };
    // Each case registers its own handler before the call, so the fields it fills belong to that
    // case's box alone.
    for (const Case& c : cases) {
        QString text, caption;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        WhenShown("QMessageBox", [&](QWidget* w) {
            auto* box = static_cast<QMessageBox*>(w);
            text = box->text();
            caption = box->windowTitle();
            icon = box->icon();
            buttons = (int)box->buttons().size();
            // Escape and a close event both sent and processed; the box must still be visible
            // before Yes is clicked to end it.
            if (std::string(c.press) == "Escape, then Yes") {
                QTest::keyClick(box, Qt::Key_Escape);
                QCloseEvent close;
                QApplication::sendEvent(box, &close);
                QCoreApplication::processEvents();
                EXPECT_TRUE(box->isVisible()) << "Escape answered a question without Cancel";
                ButtonNamed(box, Q(u8"はい(&Y)"))->click();
            } else if (std::string(c.press) == "Escape") QTest::keyClick(box, Qt::Key_Escape);
            else if (std::string(c.press) == "Enter") QTest::keyClick(box, Qt::Key_Return);
            else if (QAbstractButton* b = ButtonNamed(box, Q(c.press))) b->click();
            else box->reject();
        });
        // The box's caption is expected to be the program's name, whatever the style bits.
        EXPECT_EQ(c.answer, AfxMessageBox("入力を保存しますか？", c.type)) << c.press;
        EXPECT_EQ(Q(u8"入力を保存しますか？"), text);
        EXPECT_EQ(Q("Zelkora"), caption);
        EXPECT_EQ(c.icon, icon);
        EXPECT_EQ(c.buttons, buttons);
    }
}

// The name is given without an extension; the dialog must add the default "zkr", and each
// "description|pattern" pair of the filter string must become a Qt name filter carrying the
// description text.
TEST_F(StandardDialogsQtTest, SaveDialogOffersTheFiltersAndReturnsTheNameWithItsExtension)
{
    QStringList filters;
    WhenShown("QFileDialog", [&](QWidget* w) {
        auto* dialog = static_cast<QFileDialog*>(w);
        filters = dialog->nameFilters();
        // m_folder.Path() ends in a separator, since the result compared below is m_folder.File of
        // the same name.
        dialog->selectFile(QString::fromStdString(m_folder.Path().ToUtf8()) + Q(u8"立坑計算"));
        static_cast<QDialog*>(dialog)->accept();
    });
    CFileDialog dlg(FALSE, "zkr", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    "ＳＩ単位 Data Files (*.zkr)|*.zkr|従来単位 Data Files (*.zkq)|*.zkq||");
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(m_folder.File("立坑計算.zkr"), dlg.GetPathName());
    EXPECT_EQ((QStringList{Q(u8"ＳＩ単位 Data Files (*.zkr)"), Q(u8"従来単位 Data Files (*.zkq)")}), filters);
}

// With OFN_OVERWRITEPROMPT, Enter on the preset name of a file that exists must ask exactly one
// question, return that path, and leave the given folder as the current one.
TEST_F(StandardDialogsQtTest, EnterOnAnExistingFileInTheGivenFolderAsksOnceThenTakesIt)
{
    const CString folder = m_folder.File("project");
    ASSERT_TRUE(AfxCreateFolder(folder));
    testing_support::WriteFileBytes(folder + "/p.zkr", "old");
    QString startedIn;
    QStringList questions;
    // Every question that shows is noted and answered Yes.
    std::function<void(QWidget*)> answerYes = [&](QWidget* m) {
        auto* box = static_cast<QMessageBox*>(m);
        questions << box->text();
        WhenShown("QMessageBox", answerYes);
        // The standard Yes button first, then a button with the framework's Japanese Yes text,
        // then a plain accept, so the box closes whichever buttons it was built with.
        if (QAbstractButton* yes = box->button(QMessageBox::Yes)) yes->click();
        else if (QAbstractButton* b = ButtonNamed(box, Q(u8"はい(&Y)"))) b->click();
        else box->accept();
    };
    WhenShown("QFileDialog", [&](QWidget* w) {
        startedIn = static_cast<QFileDialog*>(w)->directory().absolutePath();
        WhenShown("QMessageBox", answerYes);
        // "fileNameEdit" is the object name of the line edit in Qt's own widget file dialog;
        // without it, the key goes to the dialog itself.
        QWidget* name = w->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QTest::keyClick(name ? name : w, Qt::Key_Return);
    });
    CFileDialog dlg(FALSE, "zkr", "p.zkr", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Data Files (*.zkr)|*.zkr||");
    dlg.m_ofn.lpstrInitialDir = folder;
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(QString::fromStdString(folder.ToUtf8()), startedIn);
    // Joining with " / " makes a second question visible in the string, so the equality also
    // proves the question came only once.
    EXPECT_EQ(std::string(u8"p.zkr は既に存在します。\n上書きしますか?"), questions.join(" / ").toStdString());
    EXPECT_EQ(folder + "/p.zkr", dlg.GetPathName());
    EXPECT_EQ(folder, AfxGetCurrentFolder());
}

// The Cancel button must carry Qt's Japanese translation; the look-in label is only checked to be
// filled and not the English text.
TEST_F(StandardDialogsQtTest, QtsOwnDialogsSpeakJapanese)
{
    QString cancel, lookIn;
    WhenShown("QFileDialog", [&](QWidget* w) {
        auto* box = w->findChild<QDialogButtonBox*>();
        if (QPushButton* b = box ? box->button(QDialogButtonBox::Cancel) : nullptr) cancel = b->text();
        if (auto* label = w->findChild<QLabel*>(QStringLiteral("lookInLabel"))) lookIn = label->text();
        static_cast<QDialog*>(w)->reject();
    });
    CFileDialog dlg(TRUE, "zkr", nullptr, OFN_HIDEREADONLY, "ＳＩ単位 Data Files (*.zkr)|*.zkr||");
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    // The mnemonic ampersand is dropped before comparing, wherever the translation puts it.
    EXPECT_EQ(Q(u8"キャンセル"), cancel.remove('&'));
    EXPECT_FALSE(lookIn.isEmpty());
    EXPECT_NE(Q("Look in:"), lookIn);
}

TEST_F(StandardDialogsQtTest, FileNameWithoutACp932FormIsRefusedWithAMessage)
{
    QString warning;
    // U+2603 has no CP932 form, so accepting this name must bring a warning, after which the file
    // dialog is shown again.
    WhenShown("QFileDialog", [&](QWidget* w) {
        auto* dialog = static_cast<QFileDialog*>(w);
        // The handler for the second file dialog is registered inside the warning's handler,
        // before the warning is accepted, so it is in place when the dialog reopens; its reject
        // makes DoModal return IDCANCEL.
        WhenShown("QMessageBox", [&](QWidget* m) {
            warning = static_cast<QMessageBox*>(m)->text();
            // The file dialog comes back; this time the user gives up.
            WhenShown("QFileDialog", [](QWidget* again) { static_cast<QFileDialog*>(again)->reject(); });
            static_cast<QMessageBox*>(m)->accept();
        });
        dialog->selectFile(QString::fromStdString(m_folder.Path().ToUtf8()) + Q(u8"plan\u2603"));
        static_cast<QDialog*>(dialog)->accept();
    });
    CFileDialog dlg(FALSE, "zkr", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Zelko Files (*.zkr)|*.zkr||");
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_TRUE(warning.contains(Q(u8"使えない文字"))) << warning.toStdString();
}

TEST_F(StandardDialogsQtTest, AMessageBoxBreaksItsLinesWhereJapaneseTextMayBreak)
{
    // The question of the design-conditions page for an oval shaft: its first line is wider
    // than the box keeps a line on this screen.
    const char* question = "\"立坑短径 Ｂ\"・\"立坑長径 Ｌ\"・\"立坑深度 Ｈ\"に標準設計範囲外の入力が行われています。\n\n"
                           "以降の入力・計算は特殊設計となりますがよろしいですか？\n\n"
                           "『 標準設計範囲：  1.5～6.5(m)  入力間隔 0.1(m) 』";
    QString shown;
    int labelWidth = 0, labelHeight = 0;
    QFont font;
    WhenShown("QMessageBox", [&](QWidget* w) {
        auto* box = static_cast<QMessageBox*>(w);
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            shown = label->text();
            labelWidth = label->contentsRect().width();
            labelHeight = label->height();
            font = label->font();
        }
        // The picture is saved to test-grabs beside the program's folder, for a look.
        box->grab().save(QString::fromStdString((AfxGetProgramFolder() + "../test-grabs/message-box-lines.png").ToUtf8()));
        ButtonNamed(box, Q(u8"はい(&Y)"))->click();
    });
    EXPECT_EQ(IDYES, AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION));
    // Nothing of the text is lost or changed; only line ends come in.
    const QString text = AfxQtString(CString(question));
    // Only line ends may differ: with every '\n' removed, the shown text must equal the text
    // given.
    EXPECT_EQ(QString(text).remove('\n'), QString(shown).remove('\n'));
    const QStringList lines = shown.split('\n');
    // More lines than the source has means at least one break was inserted into a long line.
    ASSERT_GT(lines.size(), text.split('\n').size()) << "the long line was not broken";
    // Each line fits the label, so Qt breaks none of them again: the label is as high as its lines.
    const QFontMetrics metrics(font);
    for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), labelWidth) << line.toStdString();
    // A label lower than one line more than the lines it was given shows that Qt wrapped none of
    // them again.
    EXPECT_LT(labelHeight, (lines.size() + 1) * metrics.lineSpacing());
    // No line begins with what closes, and no half-width word is cut.
    const QString closing = Q(u8"。、」』）)ぁぃぅぇぉっゃゅょァィゥェォッャュョー");
    // Printable ASCII without the space, 0x21 to 0x7E: the characters of words such as "1.5" or
    // "(m)".
    auto halfWidth = [](QChar c) { return c.unicode() > 0x20 && c.unicode() < 0x7F; };
    for (int i = 1; i < lines.size(); ++i) {
        // Empty lines are the paragraph breaks of the source, not breaks the box added, so no rule
        // applies across them.
        if (lines[i].isEmpty() || lines[i - 1].isEmpty()) continue;
        EXPECT_FALSE(closing.contains(lines[i].front())) << lines[i].toStdString();
        EXPECT_FALSE(halfWidth(lines[i - 1].back()) && halfWidth(lines[i].front())) << lines[i].toStdString();
    }
}

TEST_F(StandardDialogsQtTest, TheFileDialogGivesTypesSizesAndDatesInJapanese)
{
    ASSERT_TRUE(AfxCreateFolder(m_folder.File("図面")));
    // 2048 bytes must show as "2.0 KB" in the size column.
    testing_support::WriteFileBytes(m_folder.File("立坑.zkr"), std::string(2048, 'x'));
    std::map<QString, QStringList> rows;  // name: size, type, date
    int typeWidth = 0, dateWidth = 0, viewWidth = 0, headerLength = 0;
    QFont font;
    WhenShown("QFileDialog", [&](QWidget* w) {
        auto* view = w->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(nullptr, view);
        QAbstractItemModel* model = view->model();
        // The folder is read in the background.
        for (int i = 0; i < 200 && model->rowCount(view->rootIndex()) < 2; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        for (int r = 0; r < model->rowCount(view->rootIndex()); ++r) {
            const QModelIndex name = model->index(r, 0, view->rootIndex());
            QStringList columns;
            // Columns 1 to 3 are size, type and date; they are stored under the name in column 0.
            for (int c = 1; c < 4; ++c) columns << model->index(r, c, view->rootIndex()).data().toString();
            rows[name.data().toString()] = columns;
        }
        // Sections 2 and 3 are the type and date columns, measured to show that their texts are
        // not cut.
        typeWidth = view->header()->sectionSize(2);
        dateWidth = view->header()->sectionSize(3);
        headerLength = view->header()->length();
        viewWidth = view->viewport()->width();
        font = view->font();
        w->grab().save(QString::fromStdString((AfxGetProgramFolder() + "../test-grabs/file-dialog-japanese.png").ToUtf8()));
        static_cast<QDialog*>(w)->reject();
    });
    CFileDialog dlg(FALSE, "zkr", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Data Files (*.zkr)|*.zkr||");
    dlg.m_ofn.lpstrInitialDir = m_folder.Path();
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    ASSERT_EQ(1u, rows.count(Q(u8"図面")));
    ASSERT_EQ(1u, rows.count(Q(u8"立坑.zkr")));
    // A folder has an empty size and the Japanese folder type.
    EXPECT_EQ((QStringList{"", Q(u8"ファイル フォルダー")}), rows[Q(u8"図面")].mid(0, 2));
    EXPECT_EQ((QStringList{"2.0 KB", Q(u8"ZKR ファイル")}), rows[Q(u8"立坑.zkr")].mid(0, 2));
    // The date as Japanese writes it: year first, with slashes.
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
    EXPECT_TRUE(rows[Q(u8"立坑.zkr")][2].startsWith(today)) << rows[Q(u8"立坑.zkr")][2].toStdString();
    // Neither column is cut, and all four show without scrolling.
    const QFontMetrics metrics(font);
    EXPECT_GT(typeWidth, metrics.horizontalAdvance(Q(u8"ファイル フォルダー")));
    EXPECT_GT(dateWidth, metrics.horizontalAdvance(rows[Q(u8"立坑.zkr")][2]));
    // A header no longer than the viewport means all four columns show without a horizontal
    // scroll.
    EXPECT_LE(headerLength, viewWidth);
}

}  // namespace
