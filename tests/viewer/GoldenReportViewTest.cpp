// The chapter tests' golden reports (what the landed chapters write, checked by hand) opened in
// the viewer: every record is understood, every heading reaches the contents, and the PDF
// holds the headings in their order.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include "tests/support/TestSupport.h"
#include "tests/viewer/ViewerTestSupport.h"
#include "viewer/ReportDocument.h"

namespace {

// For each "@Title;" line, this takes the text after "Text=", drops its last character (the
// closing ";") and trims blanks, giving the headings in file order.
QStringList Headings(const QString& goldenPath)
{
    QFile file(goldenPath);
    // EXPECT rather than ASSERT, so a file that does not open fails the check but still returns an
    // empty list.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList out;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (!line.startsWith("@Title;")) continue;
        QString text = line.mid(line.indexOf("Text=") + 5);
        text.chop(1);
        out << text.trimmed();
    }
    return out;
}

}  // namespace

TEST(GoldenReportView, EveryGoldenReportOpensWhole)
{
    const QDir golden(ZELKORA_SOURCE_DIR "/tests/chapters/golden");
    const QStringList files = golden.entryList({"*.txt"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << "no golden reports in " << golden.path().toStdString();
    testing_support::TempFolder folder;
    const QString temp = QString::fromUtf8(folder.Path().Bytes().c_str());
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        const QString report = temp + name + ".OUT";
        QFile out(report);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // The viewer opens the golden text as AsWritten turns it out, not the .txt file itself.
        out.write(viewer_test::AsWritten(golden.filePath(name)));
        out.close();
        CReportDocument document;
        QString error;
        ASSERT_TRUE(document.OpenWith(report, CReportSettings(), &error)) << error.toStdString();
        // The listed problems are printed only when some line was not understood.
        EXPECT_TRUE(document.MalformedLines().empty()) << document.Problems().toStdString();
        EXPECT_FALSE(document.Pages().empty());
        QStringList contents;
        for (const ContentsEntry& e : document.Contents()) contents << e.text;
        // Both order and count must match: each heading is exactly one contents entry.
        EXPECT_EQ(contents, Headings(golden.filePath(name)));
    }
}

TEST(GoldenReportView, PdfOfAGoldenReportHoldsItsHeadingsInOrder)
{
    const QString name = ZELKORA_SOURCE_DIR "/tests/chapters/golden/oval_mode2_si.txt";
    testing_support::TempFolder folder;
    const QString temp = QString::fromUtf8(folder.Path().Bytes().c_str());
    QFile out(temp + "ZELKOSI.OUT");
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(viewer_test::AsWritten(name));
    out.close();
    QProcess qorin;
    // The viewer program renders the report to r.pdf. Both it and the text extraction get 60
    // seconds.
    qorin.start(QORIN_PROGRAM, {"--pdf", temp + "r.pdf", temp + "ZELKOSI.OUT"});
    ASSERT_TRUE(qorin.waitForFinished(60000));
    ASSERT_EQ(qorin.exitCode(), 0) << qorin.readAllStandardError().toStdString();
    QProcess text;
    // "-" sends the extracted text to standard output.
    text.start("pdftotext", {temp + "r.pdf", "-"});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString pdfText = QString::fromUtf8(text.readAllStandardOutput());
    // The search resumes from the last heading found, so a heading that appears only before its
    // predecessor gives -1 (or an earlier position) and fails the check.
    qsizetype at = 0;
    for (const QString& heading : Headings(name)) {
        const qsizetype next = pdfText.indexOf(heading, at);
        EXPECT_GE(next, at) << heading.toStdString();
        if (next >= 0) at = next;
    }
}
