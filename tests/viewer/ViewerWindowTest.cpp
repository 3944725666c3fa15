// The viewer's window offscreen, driven through Qt events: page keys, the contents pane, zoom,
// and printing a page range to a PDF printer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPrinter>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTest>
#include <QTreeWidget>

#include "tests/support/TestSupport.h"
#include "tests/viewer/SampleReport.h"
#include "tests/viewer/ViewerTestSupport.h"
#include "viewer/ReportPrinter.h"
#include "viewer/ViewerWindow.h"

using viewer_test::Path;

namespace {

class ViewerWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        options.chapters = 2;
        report = Path(sample_report::Write(folder.Path(), options));
        auto document = std::make_unique<CReportDocument>();
        QString error;
        ASSERT_TRUE(document->OpenWith(report, CReportSettings(), &error));
        doc = document.get();
        window = std::make_unique<CViewerWindow>(std::move(document));
        window->show();
        QApplication::processEvents();
    }
    void Key(int key) { QTest::keyClick(window.get(), static_cast<Qt::Key>(key)); }

    testing_support::TempFolder folder;
    sample_report::Options options;
    QString report;
    CReportDocument* doc = nullptr;
    std::unique_ptr<CViewerWindow> window;
};

}  // namespace

TEST_F(ViewerWindowTest, PageKeysMoveThroughTheSheetsAndStopAtTheEnds)
{
    const int last = static_cast<int>(doc->Pages().size()) - 1;
    const struct {
        int key;
        int page;
    } steps[] = {{Qt::Key_PageDown, 1}, {Qt::Key_PageDown, 2}, {Qt::Key_PageUp, 1}, {Qt::Key_End, last},
                 {Qt::Key_PageDown, last}, {Qt::Key_Home, 0}, {Qt::Key_PageUp, 0}};
    EXPECT_EQ(window->CurrentPage(), 0);
    for (const auto& s : steps) {
        Key(s.key);
        EXPECT_EQ(window->CurrentPage(), s.page) << "after key " << s.key;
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

TEST_F(ViewerWindowTest, ZoomInAndOut)
{
    const double start = window->Zoom();
    window->ZoomBy(1.25);
    EXPECT_NEAR(window->Zoom(), start * 1.25, 1e-9);
    window->ZoomBy(1 / 1.25);
    EXPECT_NEAR(window->Zoom(), start, 1e-9);
    window->ZoomBy(1000);
    EXPECT_LE(window->Zoom(), 8.0);
}

TEST_F(ViewerWindowTest, PrintsThePageRangeOnTheReportsSheet)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = Path(folder.File("printed.pdf"));
    printer.setOutputFileName(pdf);
    CReportPrinter::SetUp(printer, *doc);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    ASSERT_TRUE(CReportPrinter::Print(printer, *doc, 0));
    QProcess info;
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QRegularExpression("Pages:\\s+2\\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts"))) << text.toStdString();
    // Sheet 2 is the contents: printed first, with the body's first heading on it.
    QProcess first;
    first.start("pdftotext", {"-f", "1", "-l", "1", pdf, "-"});
    ASSERT_TRUE(first.waitForFinished(30000));
    const QString page = QString::fromUtf8(first.readAllStandardOutput());
    EXPECT_TRUE(page.contains(QString::fromStdString(sample_report::Headings(options)[0]))) << page.toStdString();
}
