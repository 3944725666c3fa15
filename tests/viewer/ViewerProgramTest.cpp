// The viewer program itself: reports written by the program's report writer converted to PDF
// and read back with poppler's pdftotext, files it refuses, and a window grabbed offscreen.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include "tests/support/TestSupport.h"
#include "tests/viewer/ReportPdfCheck.h"
#include "tests/viewer/SampleReport.h"
#include "tests/viewer/ViewerTestSupport.h"
#include "viewer/ReportDocument.h"

using viewer_test::Path;
using viewer_test::U;

namespace {

struct ProcessResult {
    int code = -1;
    QString out, err;
};

ProcessResult Execute(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    ProcessResult r;
    if (!p.waitForFinished(60000)) return r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

ProcessResult Qorin(const QStringList& arguments) { return Execute(QORIN_PROGRAM, arguments); }

// The text of pages first … last of a PDF as pdftotext reads it.
QString PdfText(const QString& pdf, int first = 0, int last = 0)
{
    QStringList args;
    if (first > 0) args << "-f" << QString::number(first) << "-l" << QString::number(last);
    args << pdf << "-";
    ProcessResult r = Execute("pdftotext", args);
    EXPECT_EQ(r.code, 0) << "pdftotext (poppler-utils, see scripts/packages.txt) did not run: " << r.err.toStdString();
    return r.out;
}

int PdfPages(const QString& pdf)
{
    // pdftotext ends every page with a form feed.
    return PdfText(pdf).count('\f');
}

}  // namespace

TEST(ViewerProgram, ConvertsAReportToPdfWithItsTextsInOrderAndItsContentsPagesRight)
{
    testing_support::TempFolder folder;
    sample_report::Options options;
    options.chapters = 3;
    const QString report = Path(sample_report::Write(folder.Path(), options));
    ASSERT_FALSE(report.isEmpty());
    const QString pdf = Path(folder.File("report.pdf"));
    ProcessResult run = Qorin({"--pdf", pdf, report});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(U(u8"読めない記述"))) << run.err.toStdString();

    // The same report laid out in this process: the PDF has its pages.
    CReportDocument document;
    QString error;
    ASSERT_TRUE(document.Open(report, QString(), &error));
    EXPECT_EQ(PdfPages(pdf), static_cast<int>(document.Pages().size()));
    // Its title is the project's name (物件名), not the report file's nor the project file's.
    ProcessResult info = Execute("pdfinfo", {pdf});
    EXPECT_TRUE(info.out.contains(QRegularExpression(U(u8"Title:\\s+試験立坑\\n")))) << info.out.toStdString();

    // The cover, the contents, then every heading in order.
    const QString text = PdfText(pdf);
    qsizetype at = text.indexOf(U(u8"ライナープレート設計計算書"));
    EXPECT_GE(at, 0);
    at = text.indexOf(U(u8"データファイル"), at);
    EXPECT_GT(at, 0);
    const std::vector<std::string> headings = sample_report::Headings(options);
    // Each heading stands in the contents first ...
    for (const std::string& h : headings) {
        at = text.indexOf(QString::fromStdString(h), at);
        EXPECT_GT(at, 0) << "contents: " << h;
    }
    // ... and then in the body, in the same order, on the page the contents gives it.
    for (const std::string& h : headings) {
        at = text.indexOf(QString::fromStdString(h), at);
        EXPECT_GT(at, 0) << "body: " << h;
    }
    ASSERT_EQ(document.Contents().size(), headings.size());
    for (const ContentsEntry& e : document.Contents()) {
        const QString page = PdfText(pdf, e.page + 1, e.page + 1);
        EXPECT_TRUE(page.contains(e.text)) << e.text.toStdString() << " not on sheet " << e.page + 1;
        EXPECT_TRUE(page.contains(QString("- %1 -").arg(document.Pages()[e.page].number)));
    }
    // Scripts and table cells come through as text too; the missing figure says so.
    EXPECT_TRUE(text.contains(U(u8"応力度 N/mm")));
    EXPECT_TRUE(text.contains(U(u8"nothere.dxf")));
}

TEST(ViewerProgram, ThePdfsTitleIsTheProjectsNameFromTheReportElseFromTheSettingsFile)
{
    // A report of only a chapter, as the report command writes it without cover and input
    // data, beside the settings file the command wrote the project's name into (UTF-8, quoted
    // whole), or given in the command line's settings form.
    const QByteArray chapter = viewer_test::Lines({"@Title;Section=1;Text=1. 設計条件;", "@Font;FontSize=10.0;Text=本文"});
    const QByteArray settings = QString::fromUtf8(u8"[Page]\nWidth=210\n\n[Report]\n"
                                                  u8"ProjectName=\"@@東, 第2; \\\"立坑\\\"\"\n").toUtf8();
    const QString named = U(u8"@東, 第2; \"立坑\"");
    const struct {
        const char* name;
        QByteArray report;
        bool beside, given;  // where the settings file lies
        QString title;       // empty: none
    } cases[] = {
        {"the settings file beside the report", chapter, true, false, named},
        {"the settings file of the command line", chapter, false, true, named},
        {"the report's own name before the settings'",
         viewer_test::Lines({"@Font;FontSize=10.0;LeftMargin=6;UnderLine=0;Text=物件名                南工区"}) + chapter,
         true, false, U(u8"南工区")},
        {"no name anywhere: none, not the report file's", chapter, false, false, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder folder;
        testing_support::WriteFileBytes(folder.File("ZELKOSI.OUT"), c.report.toStdString());
        if (c.beside) testing_support::WriteFileBytes(folder.File("qorin.ini"), settings.toStdString());
        if (c.given) testing_support::WriteFileBytes(folder.File("elsewhere.ini"), settings.toStdString());
        const QString pdf = Path(folder.File("out.pdf"));
        QStringList arguments{"--pdf", pdf};
        if (c.given) arguments << "/ini\"" + Path(folder.File("elsewhere.ini")) + "\"";
        ProcessResult run = Qorin(arguments << Path(folder.File("ZELKOSI.OUT")));
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        const ProcessResult info = Execute("pdfinfo", {pdf});
        ASSERT_EQ(info.code, 0) << info.err.toStdString();
        const QRegularExpressionMatch title = QRegularExpression("(?m)^Title:[ \\t]*(.*)$").match(info.out);
        EXPECT_EQ(title.hasMatch() ? title.captured(1).trimmed() : QString(), c.title) << info.out.toStdString();
        EXPECT_FALSE(info.out.contains("ZELKOSI")) << info.out.toStdString();
    }
}

TEST(ViewerProgram, TitlePageCoverStaysOnOneSheet)
{
    testing_support::TempFolder folder;
    sample_report::Options options;
    options.chapters = 1;
    options.titlePage = true;
    const QString report = Path(sample_report::Write(folder.Path(), options));
    const QString pdf = Path(folder.File("title.pdf"));
    ASSERT_EQ(Qorin({"--pdf", pdf, report}).code, 0);
    const QString first = PdfText(pdf, 1, 1);
    EXPECT_TRUE(first.contains(U(u8"ライナープレート設計計算書")));
    EXPECT_TRUE(first.contains(U(u8"作成日")));
    EXPECT_TRUE(PdfText(pdf, 2, 2).contains(U(u8"目")));
}

TEST(ViewerProgram, RefusesWhatItCannotRead)
{
    testing_support::TempFolder folder;
    const QString notText = Path(folder.File("bad.OUT"));
    testing_support::WriteFileBytes(folder.File("bad.OUT"), std::string("@f;\r\n\0\r\n", 7));
    const QString pdf = Path(folder.File("out.pdf"));
    testing_support::WriteFileBytes(folder.File("out.pdf"), "earlier");
    testing_support::WriteFileBytes(folder.File("ok.OUT"), "@Font;LeftMargin=0;UnderLine=0;Text=ok\r\n");
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{"--pdf", pdf, notText}, u8"テキストファイルではありません"},
        {{"--pdf", pdf, Path(folder.File("missing.OUT"))}, u8"開くことができません"},
        {{"--pdf", pdf}, u8"指定されていません"},
        {{"--pdf"}, u8"ファイル名がありません"},
        // A report it reads, a PDF it cannot write.
        {{"--pdf", Path(folder.File("no-such-folder/out.pdf")), Path(folder.File("ok.OUT"))}, u8"no-such-folder/out.pdf: PDF を書けません（"},
    };
    for (const auto& c : cases) {
        ProcessResult run = Qorin(c.args);
        EXPECT_NE(run.code, 0) << c.says;
        EXPECT_TRUE(run.err.contains(U(c.says))) << run.err.toStdString();
        // Nothing half-written takes the place of an earlier file.
        EXPECT_EQ(testing_support::ReadFileBytes(folder.File("out.pdf")), "earlier");
    }
}

TEST(ViewerProgram, MalformedRecordIsShownAsTextAndReportedOnce)
{
    testing_support::TempFolder folder;
    testing_support::WriteFileBytes(folder.File("R.OUT"),
                                    std::string("@Font;LeftMargin=0;UnderLine=0;Text=before\r\n@Bogus;x\r\n"
                                                "@Font;FontSize=huge;Text=y\r\n@Font;LeftMargin=0;UnderLine=0;Text=after\r\n"));
    const QString pdf = Path(folder.File("R.pdf"));
    ProcessResult run = Qorin({"--pdf", pdf, Path(folder.File("R.OUT"))});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(run.err.count(U(u8"読めない記述")), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(U(u8"2 件"))) << run.err.toStdString();
    const QString text = PdfText(pdf);
    EXPECT_LT(text.indexOf("before"), text.indexOf("@Bogus;x"));
    EXPECT_LT(text.indexOf("@Bogus;x"), text.indexOf("after"));
}

TEST(ViewerProgram, DamagedFilesEndInASoundPageAndOneLine)
{
    // The damaged files of the fuzzing corpus, each beside a report as the viewer finds them.
    const std::string corpus = ZELKORA_SOURCE_DIR "/fuzz/corpus/";
    const std::string soundFigure = "0\nSECTION\n2\nENTITIES\n0\nTEXT\n72\n0\n40\n1\n1\nA\n0\nENDSEC\n0\nEOF\n";
    const struct {
        const char* report;   // a file of the corpus, or the lines of the report
        const char* figure;   // a file of the corpus, or null for a sound figure
        const char* says;     // UTF-8
        const char* shown;    // what the page shows instead
    } cases[] = {
        {"report/colspan-overflow.OUT", nullptr, u8"読めない記述 1 件", "B@2147483647c;"},
        {"report/figure-left-overflow.OUT", nullptr, u8"読めない記述 1 件", "Left=2147483647"},
        // A project name cut inside its last character, as a report held it: the line is shown.
        {"report/name-lone-lead-byte.OUT", nullptr, u8"CP932 でない文字を含む行 1 件", u8"データファイル：立坑"},
        {nullptr, "figure/dxf-text-align-cast.dxf", u8"読めない図のファイル 1 件", u8"図のファイルを読めません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report ? c.report : c.figure);
        testing_support::TempFolder folder;
        testing_support::WriteFileBytes(folder.File("ZELKOSI.OUT"), c.report ? testing_support::ReadFileBytes(CString((corpus + c.report).c_str()))
                                                                      : std::string("@Grap=f.dxf;Width=45\r\n"));
        testing_support::WriteFileBytes(folder.File("f.dxf"), c.figure ? testing_support::ReadFileBytes(CString((corpus + c.figure).c_str()))
                                                                       : soundFigure);
        const QString pdf = Path(folder.File("R.pdf"));
        ProcessResult run = Qorin({"--pdf", pdf, Path(folder.File("ZELKOSI.OUT"))});
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_EQ(run.err.count("qorin:"), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(U(c.says))) << run.err.toStdString();
        EXPECT_TRUE(PdfText(pdf).contains(U(c.shown))) << PdfText(pdf).toStdString();
        // The window tells the same once (as a grab, on standard error).
        run = Qorin({"--grab", Path(folder.File("W.png")), Path(folder.File("ZELKOSI.OUT"))});
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_EQ(run.err.count("qorin:"), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(U(c.says))) << run.err.toStdString();
    }
}

TEST(ViewerProgram, WindowGrabbedOffscreen)
{
    testing_support::TempFolder folder;
    sample_report::Options options;
    options.chapters = 1;
    const QString report = Path(sample_report::Write(folder.Path(), options));
    const QString png = Path(folder.File("window.png"));
    ProcessResult run = Qorin({"--grab", png, "--page", "3", report});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(image.width(), 600);
    // The sheet is white, the text on it dark: both are there.
    int white = 0, dark = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            const int g = qGray(image.pixel(x, y));
            white += g > 250;
            dark += g < 60;
        }
    EXPECT_GT(white, image.width() * image.height() / 40);
    EXPECT_GT(dark, 100);
}

TEST(ViewerProgram, ReportPdfCheckOfWholeReports)
{
    testing_support::TempFolder folder;
    sample_report::Options options;
    const CString report = sample_report::Write(folder.Path(), options);
    const std::string path = report.Bytes();
    EXPECT_EQ(report_pdf_check::Check(QORIN_PROGRAM, path), "");
    EXPECT_NE(report_pdf_check::Check(path + ".no-viewer", path), "");
    // Headings in their order, and a page for each feed; two feeds in a row leave no empty page.
    testing_support::WriteFileBytes(folder.File("H.OUT"),
                                    std::string("@Title;LeftMargin=0;UnderLine=0;Section=1;Text=A;\r\n"
                                                "@Font;LeftMargin=0;UnderLine=0;Text=B\r\n"));
    EXPECT_EQ(report_pdf_check::Check(QORIN_PROGRAM, folder.File("H.OUT").Bytes()), "");
    testing_support::WriteFileBytes(folder.File("H.OUT"),
                                    std::string("@Title;LeftMargin=0;UnderLine=0;Section=1;Text=B;\r\n"
                                                "@Title;LeftMargin=0;UnderLine=0;Section=1;Text=A;\r\n"
                                                "@f;\r\n@f;\r\n@Font;LeftMargin=0;UnderLine=0;Text=x\r\n"));
    EXPECT_EQ(report_pdf_check::Check(QORIN_PROGRAM, folder.File("H.OUT").Bytes()), "");
}
