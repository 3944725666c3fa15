// The viewer's window offscreen, driven through Qt events: page keys, the toolbar's marked
// letters, the contents pane, zoom, printing a page range to a PDF printer, and where saving and
// printing to a file offer to write.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>
#include <algorithm>

#include "tests/support/TestSupport.h"
#include "tests/viewer/SampleReport.h"
#include "tests/viewer/ViewerTestSupport.h"
#include "viewer/ReportPrinter.h"
#include "viewer/ViewerWindow.h"

using viewer_test::Path;
using viewer_test::U;

namespace {

class ViewerWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        options.chapters = 2;
        Open();
    }

    // The window on the sample report as the options now write it.
    void Open()
    {
        window.reset();
        report = Path(sample_report::Write(folder.Path(), options));
        auto document = std::make_unique<CReportDocument>();
        QString error;
        ASSERT_TRUE(document->OpenWith(report, CReportSettings(), &error));
        doc = document.get();
        window = std::make_unique<CViewerWindow>(std::move(document));
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    testing_support::TempFolder folder;
    sample_report::Options options;
    QString report;
    CReportDocument* doc = nullptr;
    std::unique_ptr<CViewerWindow> window;
};

}  // namespace

TEST_F(ViewerWindowTest, PageKeysTurnTheSheetsWhereverTheFocusIsAndStopAtTheEnds)
{
    const int last = static_cast<int>(doc->Pages().size()) - 1;
    QSpinBox* counter = window->findChild<QSpinBox*>();
    ASSERT_TRUE(counter);
    // The keys go to the widget with the focus, as a user's do: the sheet's scroll area (where
    // they would only scroll) and the contents pane.
    QWidget* scroll = window->findChild<QScrollArea*>();
    QWidget* tree = window->findChild<QTreeWidget*>();
    for (QWidget* focus : {scroll, tree}) {
        ASSERT_TRUE(focus);
        SCOPED_TRACE(focus->metaObject()->className());
        window->ShowPage(0);
        focus->setFocus();
        ASSERT_TRUE(focus->hasFocus());
        // The box shows the page number the sheet's footer prints, or what the sheet is: the
        // cover and the contents come before the body's page 1.
        const QString lastNumber = QString::number(last - 1);
        const struct {
            int key;
            int page;
            QString box;
        } steps[] = {{Qt::Key_PageDown, 1, U(u8"目次")}, {Qt::Key_PageDown, 2, "1"},     {Qt::Key_PageUp, 1, U(u8"目次")},
                     {Qt::Key_End, last, lastNumber}, {Qt::Key_PageDown, last, lastNumber}, {Qt::Key_Home, 0, U(u8"表紙")},
                     {Qt::Key_PageUp, 0, U(u8"表紙")}};
        for (const auto& s : steps) {
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(s.key));
            EXPECT_EQ(window->CurrentPage(), s.page) << "after key " << s.key;
            EXPECT_EQ(counter->text(), s.box) << "after key " << s.key;
        }
    }
}

TEST_F(ViewerWindowTest, AltWithTheToolbarsMarkedLettersPrintsAndSavesWhereverTheFocusIs)
{
    // The toolbar shows "印刷(P)" and "PDF として保存(A)": Alt with the letter opens what it names
    // from the sheet, the contents pane and the page box.
    QWidget* scroll = window->findChild<QScrollArea*>();
    QWidget* tree = window->findChild<QTreeWidget*>();
    QWidget* counter = window->findChild<QSpinBox*>();
    for (QWidget* focus : {scroll, tree, counter}) {
        ASSERT_TRUE(focus);
        SCOPED_TRACE(focus->metaObject()->className());
        const struct {
            Qt::Key key;
            const char* dialog;
        } letters[] = {{Qt::Key_P, "QPrintDialog"}, {Qt::Key_A, "QFileDialog"}};
        for (const auto& l : letters) {
            window->activateWindow();  // back from the dialog before
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
            focus->setFocus();
            ASSERT_TRUE(focus->hasFocus());
            QString opened;
            QTimer watcher;
            watcher.setInterval(0);
            QObject::connect(&watcher, &QTimer::timeout, [&] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!dialog) return;
                opened = dialog->inherits(l.dialog) ? l.dialog : dialog->metaObject()->className();
                dialog->reject();
            });
            watcher.start();
            QTest::keyClick(QApplication::focusWidget(), l.key, Qt::AltModifier);
            watcher.stop();
            EXPECT_EQ(opened.toStdString(), l.dialog);
        }
    }
}

TEST_F(ViewerWindowTest, ContentsPaneListsTheHeadingsAndGoesToTheirPages)
{
    QTreeWidget* tree = window->findChild<QTreeWidget*>();
    ASSERT_TRUE(tree);
    // Two chapters at the top, their sections below them.
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    QTreeWidgetItem* chapter2 = tree->topLevelItem(1);
    EXPECT_EQ(chapter2->text(0).toStdString(), sample_report::Headings(options)[4]);
    EXPECT_EQ(chapter2->childCount(), 2);
    const int sheet = chapter2->data(0, Qt::UserRole).toInt();
    EXPECT_EQ(chapter2->text(1), QString::number(doc->Pages()[sheet].number));
    const QRect rect = tree->visualItemRect(chapter2);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    EXPECT_EQ(window->CurrentPage(), sheet);
    EXPECT_GT(sheet, 2);
}

TEST_F(ViewerWindowTest, WheelTurnsThePageAtTheFootOfASheet)
{
    window->FitWidth();
    QApplication::processEvents();
    QScrollArea* scroll = window->findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    QScrollBar* bar = scroll->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the sheet fits the window: nothing to scroll";
    auto wheel = [&](int delta) {
        const QPointF at(scroll->viewport()->width() / 2.0, scroll->viewport()->height() / 2.0);
        QWheelEvent event(at, scroll->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(scroll->viewport(), &event);
    };
    wheel(-120);  // scrolls within the sheet
    EXPECT_EQ(window->CurrentPage(), 0);
    EXPECT_GT(bar->value(), 0);
    bar->setValue(bar->maximum());
    wheel(-120);  // at its foot: the next sheet, from its head
    EXPECT_EQ(window->CurrentPage(), 1);
    EXPECT_EQ(bar->value(), 0);
    wheel(120);   // at its head: back to the foot of the sheet before
    EXPECT_EQ(window->CurrentPage(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(ViewerWindowTest, ZoomInAndOutByStepsThatHoldTheRealSize)
{
    // From between two steps to the next one each way; from a step (or within rounding of
    // one) to its neighbour; nothing further at the ends.
    const struct {
        double zoom;
        double in, out;
    } cases[] = {
        {1.13, 1.25, 1.0}, {0.9, 1.0, 0.75}, {1.0, 1.25, 0.75}, {1.0 + 1e-9, 1.25, 0.75},
        {0.1, 0.25, 0.1},  {8.0, 8.0, 6.0},  {0.3, 0.5, 0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        EXPECT_DOUBLE_EQ(CViewerWindow::NextZoomStep(c.zoom, 1), c.in);
        EXPECT_DOUBLE_EQ(CViewerWindow::NextZoomStep(c.zoom, -1), c.out);
    }

    // The window from the sheet's width, whatever zoom that is: step by step to 100 %, shown as
    // such, and in and back.
    window->FitWidth();
    for (int i = 0; i < 20 && window->Zoom() > 1.0; ++i) window->ZoomOut();
    for (int i = 0; i < 20 && window->Zoom() < 1.0; ++i) window->ZoomIn();
    EXPECT_DOUBLE_EQ(window->Zoom(), 1.0);
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* l) { return l->text().trimmed() == "100%"; }));
    window->ZoomIn();
    EXPECT_DOUBLE_EQ(window->Zoom(), 1.25);
    window->ZoomOut();
    EXPECT_DOUBLE_EQ(window->Zoom(), 1.0);
    for (int i = 0; i < 20; ++i) window->ZoomIn();
    EXPECT_DOUBLE_EQ(window->Zoom(), 8.0);
}

TEST_F(ViewerWindowTest, PageBoxTakesThePageNumbersTheContentsAndFootersGive)
{
    QSpinBox* box = window->findChild<QSpinBox*>();
    QTreeWidget* tree = window->findChild<QTreeWidget*>();
    ASSERT_TRUE(box && tree);
    QLineEdit* edit = box->findChild<QLineEdit*>();
    ASSERT_TRUE(edit);
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    const int last = doc->Numbers().Last();
    // Cover and contents come first: the count is of the numbered pages.
    ASSERT_EQ(last, static_cast<int>(doc->Pages().size()) - 2);
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](QLabel* l) { return l->text() == QString(" / %1 ").arg(last); }));
    // Over what the box shows: digits key by key, Japanese as an input method commits it.
    auto type = [&](const QString& text) {
        box->setFocus();
        edit->selectAll();
        if (text.toLatin1() == text.toUtf8()) {
            QTest::keyClicks(edit, text);
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(edit, &commit);
        }
        QTest::keyClick(edit, Qt::Key_Return);
    };

    window->ShowPage(0);
    EXPECT_EQ(box->text(), U(u8"表紙"));
    EXPECT_EQ(window->statusBar()->currentMessage(), U(u8"表紙（1 / %1 枚目）").arg(doc->Pages().size()));

    // The number the contents give the second chapter shows the sheet that chapter begins on,
    // whose footer prints that number.
    QTreeWidgetItem* chapter2 = tree->topLevelItem(1);
    ASSERT_TRUE(chapter2);
    const QString number = chapter2->text(1);
    const int sheet = chapter2->data(0, Qt::UserRole).toInt();
    ASSERT_NE(number.toInt(), sheet + 1) << "the sheets count as the pages: the test shows nothing";
    type(number);
    EXPECT_EQ(window->CurrentPage(), sheet);
    EXPECT_EQ(box->text(), number);
    EXPECT_EQ(window->statusBar()->currentMessage(),
              U(u8"%1 / %2 ページ（%3 / %4 枚目）").arg(number).arg(last).arg(sheet + 1).arg(doc->Pages().size()));
    bool footer = false;
    for (const PageItem& item : doc->Pages()[static_cast<size_t>(sheet)].items) footer = footer || item.text == "- " + number + " -";
    EXPECT_TRUE(footer);

    // A number no page carries is refused: the box goes back to the page shown. So is what no
    // sheet is called.
    for (const QString& refused : {QString("0"), QString::number(last + 1), U(u8"付録")}) {
        SCOPED_TRACE(refused.toStdString());
        window->ShowPage(sheet);
        type(refused);
        box->clearFocus();
        EXPECT_LE(window->CurrentPage(), static_cast<int>(doc->Pages().size()) - 1);
        EXPECT_NE(box->text(), refused);
        EXPECT_EQ(box->text(), doc->Numbers().Name(window->CurrentPage()));
    }
    // The unnumbered sheets are reached by their names, as by paging and Home.
    type(U(u8"目次"));
    EXPECT_EQ(window->CurrentPage(), 1);
    EXPECT_EQ(box->text(), U(u8"目次"));
    type("1");
    EXPECT_EQ(window->CurrentPage(), 2);
    // The box's arrows turn the sheets one by one.
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(window->CurrentPage(), 1);
}

TEST_F(ViewerWindowTest, PageBoxGoesToATypedPageOnlyOnceItIsCommittedAndTellsOfOneThereIsNot)
{
    // Page numbers of two digits.
    options.textLines = 400;
    Open();
    QSpinBox* box = window->findChild<QSpinBox*>();
    QTreeWidget* tree = window->findChild<QTreeWidget*>();
    ASSERT_TRUE(box && tree);
    QLineEdit* edit = box->findChild<QLineEdit*>();
    ASSERT_TRUE(edit);
    const CSheetNumbers& numbers = doc->Numbers();
    const int last = numbers.Last();
    // A number past the last page whose first digit is a page: "37" of 36 pages.
    const QString beyond = QString::number(last + 1);
    ASSERT_GE(last, 10);
    ASSERT_GE(numbers.SheetOf(beyond.left(1).toInt()), 0);
    auto status = [&] { return window->statusBar()->currentMessage(); };
    auto shownStatus = [&](int sheet) {
        window->ShowPage(sheet);
        return status();
    };

    // Digit by digit: every digit is taken, and the sheet shown stays until Enter.
    const int start = 1;
    const QString startStatus = shownStatus(start);
    box->setFocus();
    edit->selectAll();
    QString typed;
    for (QChar digit : beyond) {
        QTest::keyClick(edit, digit.toLatin1());
        typed += digit;
        EXPECT_EQ(edit->text(), typed);
        EXPECT_EQ(window->CurrentPage(), start) << "after " << typed.toStdString();
        EXPECT_EQ(status(), startStatus);
    }
    // Enter on a page there is not: the sheet stays, the status line says so, and the number
    // stays in the box, selected to be typed over.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(window->CurrentPage(), start);
    EXPECT_EQ(status(), U(u8"%1 ページはありません。").arg(last + 1));
    EXPECT_EQ(edit->text(), beyond);
    EXPECT_EQ(edit->selectedText(), beyond);
    // Typed over with a page there is: shown on Enter, and the status line shows it again.
    QTest::keyClick(edit, Qt::Key_2);
    EXPECT_EQ(window->CurrentPage(), start);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(window->CurrentPage(), numbers.SheetOf(2));
    EXPECT_EQ(edit->text(), "2");
    EXPECT_EQ(status(), shownStatus(numbers.SheetOf(2)));
    // Escape puts back the page shown and goes nowhere.
    box->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "5");
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(edit->text(), "2");
    EXPECT_EQ(window->CurrentPage(), numbers.SheetOf(2));
    // Escape after a page there is not was told, by Enter or by leaving the box and coming
    // back: the box and the status line both show the page shown again.
    for (bool byEnter : {true, false}) {
        SCOPED_TRACE(byEnter ? "told on Enter" : "told on leaving the box");
        const QString before = shownStatus(start);
        box->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, beyond);
        if (byEnter) {
            QTest::keyClick(edit, Qt::Key_Return);
        } else {
            tree->setFocus();
            box->setFocus();
        }
        ASSERT_EQ(status(), U(u8"%1 ページはありません。").arg(last + 1));
        QTest::keyClick(edit, Qt::Key_Escape);
        EXPECT_EQ(edit->text(), numbers.Name(start));
        EXPECT_EQ(window->CurrentPage(), start);
        EXPECT_EQ(status(), before);
        // A second Escape has nothing more to put back.
        QTest::keyClick(edit, Qt::Key_Escape);
        EXPECT_EQ(status(), before);
        EXPECT_EQ(window->CurrentPage(), start);
    }

    // What is committed, by Enter or by leaving the box, read as the pages are named: the sheet
    // it shows, or -1 for a text that names none (told in the status line); an emptied box
    // names none but asks for nothing and is put back without a word.
    const QString fullWidthThree = U(u8"３");
    const struct {
        QString typed;
        int sheet;
        QString told;
    } cases[] = {
        {"3", numbers.SheetOf(3), QString()},
        {fullWidthThree, numbers.SheetOf(3), QString()},
        {"03", numbers.SheetOf(3), QString()},
        {U(u8"目次"), 1, QString()},
        {U(u8"表紙"), 0, QString()},
        {"0", -1, U(u8"0 ページはありません。")},
        {beyond, -1, U(u8"%1 ページはありません。").arg(last + 1)},
        {"abc", -1, U(u8"「abc」というページはありません。")},
        {U(u8"付録"), -1, U(u8"「付録」というページはありません。")},
        {"", -1, QString()},
    };
    for (bool byEnter : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE((byEnter ? "Enter: \"" : "leaving the box: \"") + c.typed.toStdString() + "\"");
            const int shown = numbers.SheetOf(last);  // on no sheet any case goes to
            const QString before = shownStatus(shown);
            box->setFocus();
            edit->selectAll();
            // Digits key by key, the rest as an input method commits it.
            if (c.typed.isEmpty()) {
                QTest::keyClick(edit, Qt::Key_Delete);
            } else if (c.typed.toLatin1() == c.typed.toUtf8()) {
                QTest::keyClicks(edit, c.typed);
            } else {
                QInputMethodEvent commit;
                commit.setCommitString(c.typed);
                QApplication::sendEvent(edit, &commit);
            }
            EXPECT_EQ(edit->text(), c.typed);
            EXPECT_EQ(window->CurrentPage(), shown);
            if (byEnter) {
                QTest::keyClick(edit, Qt::Key_Return);
            } else {
                tree->setFocus();
                ASSERT_FALSE(box->hasFocus());
            }
            if (c.sheet >= 0) {
                EXPECT_EQ(window->CurrentPage(), c.sheet);
                EXPECT_EQ(edit->text(), numbers.Name(c.sheet));
                EXPECT_EQ(status(), shownStatus(c.sheet));
                continue;
            }
            EXPECT_EQ(window->CurrentPage(), shown);
            EXPECT_EQ(status(), c.told.isEmpty() ? before : c.told);
            // Enter keeps what was typed; leaving the box, or an emptied box, shows the page
            // shown again.
            EXPECT_EQ(edit->text(), byEnter && !c.typed.isEmpty() ? c.typed : numbers.Name(shown));
        }
    }
}

TEST_F(ViewerWindowTest, PrintsTheNumberedPagesOfARangeOnTheReportsSheet)
{
    // The print dialog offers the page numbers there are.
    int minPage = -1, maxPage = -1;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        minPage = dialog->minPage();
        maxPage = dialog->maxPage();
        dialog->reject();
    });
    window->Print();
    EXPECT_EQ(minPage, 1);
    EXPECT_EQ(maxPage, doc->Numbers().Last());

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = Path(folder.File("printed.pdf"));
    printer.setOutputFileName(pdf);
    CReportPrinter::SetUp(printer, *doc);
    EXPECT_EQ(printer.toPage(), doc->Numbers().Last());
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    ASSERT_TRUE(CReportPrinter::Print(printer, *doc, 0));
    QProcess info;
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QRegularExpression("Pages:\\s+2\\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts"))) << text.toStdString();
    // The print job, and so the PDF's title, is the project's name (物件名).
    EXPECT_TRUE(text.contains(QRegularExpression(U(u8"Title:\\s+試験立坑\\n")))) << text.toStdString();
    // Pages 2 and 3 are printed, their footers say so; not the cover and the contents.
    for (int p : {1, 2}) {
        QProcess page;
        page.start("pdftotext", {"-f", QString::number(p), "-l", QString::number(p), pdf, "-"});
        ASSERT_TRUE(page.waitForFinished(30000));
        const QString printed = QString::fromUtf8(page.readAllStandardOutput());
        EXPECT_TRUE(printed.contains(QString("- %1 -").arg(p + 1))) << printed.toStdString();
    }

    // The page the contents give a chapter, printed alone, is that chapter's page.
    QTreeWidget* tree = window->findChild<QTreeWidget*>();
    ASSERT_TRUE(tree && tree->topLevelItem(1));
    const int number = tree->topLevelItem(1)->text(1).toInt();
    const QString one = Path(folder.File("chapter.pdf"));
    printer.setOutputFileName(one);
    printer.setFromTo(number, number);
    ASSERT_TRUE(CReportPrinter::Print(printer, *doc, 0));
    QProcess chapter;
    chapter.start("pdftotext", {one, "-"});
    ASSERT_TRUE(chapter.waitForFinished(30000));
    const QString printed = QString::fromUtf8(chapter.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QString::fromStdString(sample_report::Headings(options)[4]))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QString("- %1 -").arg(number))) << printed.toStdString();
}

TEST_F(ViewerWindowTest, SavingAndPrintingToAFileOfferTheDocumentsFolderAndTheProjectsName)
{
    testing_support::TempFolder home;
    const QString homePath = Path(home.Path());
    const QString documents = homePath + U(u8"文書");
    ASSERT_TRUE(QDir().mkpath(homePath + "config"));
    QFile dirs(homePath + "config/user-dirs.dirs");
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write(QString::fromUtf8(u8"XDG_DOCUMENTS_DIR=\"$HOME/文書\"\n").toUtf8());
    dirs.close();
    testing_support::EnvironmentOverride homeVariable("HOME", home.Path());
    testing_support::EnvironmentOverride config("XDG_CONFIG_HOME", home.File("config"));

    // Without the documents folder: the home folder.
    EXPECT_EQ(window->SuggestedPdfPath(), QDir::cleanPath(homePath + "/sample.pdf"));
    ASSERT_TRUE(QDir().mkpath(documents));
    const QString expected = QDir(documents).filePath("sample.pdf");
    EXPECT_EQ(window->SuggestedPdfPath(), expected);

    // What the dialogs show when they open.
    QString saveFolder, saveFile, printFile;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        saveFolder = dialog->directory().absolutePath();
        saveFile = dialog->selectedFiles().value(0);
        dialog->reject();
    });
    window->SaveAsPdf();
    EXPECT_EQ(saveFolder, documents);
    EXPECT_EQ(saveFile, expected);
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        if (QLineEdit* file = dialog->findChild<QLineEdit*>("filename")) printFile = file->text();
        dialog->reject();
    });
    window->Print();
    EXPECT_EQ(printFile, expected);
}

TEST(ReportDocument, TheProjectsNameComesFromTheCoverOrTheInputData)
{
    const struct {
        const char* line;
        const char* name;
    } cases[] = {
        {"@Font;Name=ＭＳ ゴシック;FontSize=10.0;LeftMargin=12;UnderLine=0;Text=データファイル：立坑 A.zkr", u8"立坑 A"},
        {"@Font;FontSize=10.0;LeftMargin=6;UnderLine=0;Text=ファイル名              試験.zkq", u8"試験"},
        {"@Font;FontSize=10.0;LeftMargin=6;UnderLine=0;Text=ファイル名              a/b.zkq", u8"a_b"},
        {"@Font;FontSize=10.0;LeftMargin=6;UnderLine=0;Text=ファイル名一覧", u8""},
        {"@Font;FontSize=10.0;LeftMargin=6;UnderLine=0;Text=ほか", u8""},
    };
    testing_support::TempFolder folder;
    for (const auto& c : cases) {
        testing_support::WriteFileBytes(folder.File("R.OUT"), viewer_test::Lines({c.line}).toStdString());
        CReportDocument document;
        QString error;
        ASSERT_TRUE(document.OpenWith(Path(folder.File("R.OUT")), CReportSettings(), &error)) << error.toStdString();
        EXPECT_EQ(document.ProjectName(), U(c.name)) << c.line;
    }
}

TEST(ReportDocument, TheTitleIsTheProjectsNameFromTheReportElseFromTheSettings)
{
    const char* cover = "@Font;Name=ＭＳ ゴシック;FontSize=10.0;LeftMargin=12;UnderLine=0;Text=データファイル：立坑 A.zkr";
    const struct {
        const char* name;
        std::vector<const char*> lines;
        const char* settings;  // the project's name in the settings
        const char* title;
    } cases[] = {
        {"the cover's", {cover, "@Font;FontSize=10.0;LeftMargin=12;UnderLine=0;Text=データタイトル：北工区　第２立坑"}, u8"設定",
         u8"北工区　第２立坑"},
        {"the input data's", {"@Font;FontSize=10.0;LeftMargin=6;UnderLine=0;Text=物件名                南工区"}, u8"設定",
         u8"南工区"},
        {"an empty one on the cover: the input data's",
         {"@Font;FontSize=10.0;LeftMargin=12;UnderLine=0;Text=データタイトル：",
          "@Font;FontSize=10.0;LeftMargin=6;UnderLine=0;Text=物件名                南工区"},
         u8"", u8"南工区"},
        {"none in the report: the settings'", {"@Font;FontSize=10.0;LeftMargin=6;UnderLine=0;Text=物件名一覧"},
         u8"  東工区 ", u8"東工区"},
        {"none at all: the project file's name", {cover}, u8"", u8"立坑 A"},
        {"nothing that names it: none, never the report file's name", {"@Font;FontSize=10.0;Text=x"}, u8"", u8""},
    };
    testing_support::TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes;
        for (const char* line : c.lines) bytes += std::string(line) + "\r\n";
        testing_support::WriteFileBytes(folder.File("ZELKOSI.OUT"), bytes);
        CReportSettings settings;
        settings.projectName = U(c.settings);
        CReportDocument document;
        QString error;
        ASSERT_TRUE(document.OpenWith(Path(folder.File("ZELKOSI.OUT")), settings, &error)) << error.toStdString();
        EXPECT_EQ(document.DocumentTitle(), U(c.title));
    }
}
