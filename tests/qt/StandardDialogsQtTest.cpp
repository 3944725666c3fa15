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
#include <QtTest/QTest>

#include "framework/qt/QtText.h"
#include "framework/ui/FileDialog.h"
#include "tests/qt/QtFixture.h"

namespace {

using StandardDialogsQtTest = QtTest;

QAbstractButton* ButtonNamed(QMessageBox* box, const QString& text)
{
    for (QAbstractButton* b : box->buttons())
        if (b->text() == text) return b;
    return nullptr;
}

TEST_F(StandardDialogsQtTest, MessageBoxesShowTheFrameworksButtonsAndIconsAndAnswerWhatIsPressed)
{
    struct Case {
        UINT type;
        const char* press;  // a button's text, or "Escape" / "Enter"
        int answer;
        QMessageBox::Icon icon;
        int buttons;
    };
    const Case cases[] = {
        {MB_YESNO | MB_ICONQUESTION, u8"いいえ(&N)", IDNO, QMessageBox::Question, 2},
        {MB_YESNOCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2, "Enter", IDNO, QMessageBox::Warning, 3},
        {MB_OKCANCEL | MB_ICONHAND, "Escape", IDCANCEL, QMessageBox::Critical, 2},
        {MB_OK | MB_ICONINFORMATION, "Escape", IDOK, QMessageBox::Information, 1},
        {MB_RETRYCANCEL, u8"再試行(&R)", IDRETRY, QMessageBox::NoIcon, 2},
        // Without Cancel, Escape and the close box do not answer; the box waits for a button.
        {MB_YESNO | MB_ICONQUESTION, "Escape, then Yes", IDYES, QMessageBox::Question, 2},
    };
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
        EXPECT_EQ(c.answer, AfxMessageBox("入力を保存しますか？", c.type)) << c.press;
        EXPECT_EQ(Q(u8"入力を保存しますか？"), text);
        EXPECT_EQ(Q("Zelkora"), caption);
        EXPECT_EQ(c.icon, icon);
        EXPECT_EQ(c.buttons, buttons);
    }
}

TEST_F(StandardDialogsQtTest, SaveDialogOffersTheFiltersAndReturnsTheNameWithItsExtension)
{
    QStringList filters;
    WhenShown("QFileDialog", [&](QWidget* w) {
        auto* dialog = static_cast<QFileDialog*>(w);
        filters = dialog->nameFilters();
        dialog->selectFile(QString::fromStdString(m_folder.Path().ToUtf8()) + Q(u8"立坑計算"));
        static_cast<QDialog*>(dialog)->accept();
    });
    CFileDialog dlg(FALSE, "zkr", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    "ＳＩ単位 Data Files (*.zkr)|*.zkr|従来単位 Data Files (*.zkq)|*.zkq||");
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(m_folder.File("立坑計算.zkr"), dlg.GetPathName());
    EXPECT_EQ((QStringList{Q(u8"ＳＩ単位 Data Files (*.zkr)"), Q(u8"従来単位 Data Files (*.zkq)")}), filters);
}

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
    EXPECT_EQ(Q(u8"キャンセル"), cancel.remove('&'));
    EXPECT_FALSE(lookIn.isEmpty());
    EXPECT_NE(Q("Look in:"), lookIn);
}

TEST_F(StandardDialogsQtTest, FileNameWithoutACp932FormIsRefusedWithAMessage)
{
    QString warning;
    WhenShown("QFileDialog", [&](QWidget* w) {
        auto* dialog = static_cast<QFileDialog*>(w);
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

}  // namespace
