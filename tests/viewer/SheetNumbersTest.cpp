// Which sheet carries which page number, as the footers print them, and what the sheets without
// one are called: the cover, contents over one or two sheets, a title page within the body.
#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"
#include "tests/viewer/ViewerTestSupport.h"
#include "viewer/ReportDocument.h"

using viewer_test::Lines;
using viewer_test::Path;
using viewer_test::U;

namespace {

QByteArray Text(const char* text)
{
    return Lines({(QByteArray("@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=6;UnderLine=0;Text=") + text).constData()});
}

QByteArray Heading(int n)
{
    return Lines({QByteArray("@Title;Name=ＭＳ ゴシック;FontSize=11.0;Scale=1.0;ExternalLeading=5;LeftMargin=0;UnderLine=0;Section=1;Text=第")
                      .append(QByteArray::number(n))
                      .append("章;")
                      .constData()});
}

const QByteArray kContents = Lines({"@Contents_Begin;FontName=ＭＳ ゴシック;FontSize=12.0;", "@Head=目　次;",
                                    "@Section1;FontName=ＭＳ ゴシック;FontSize=11.0;Line=1;", "@Contents_End;", ""});
const QByteArray kFeed = Lines({"@f;"});
const QByteArray kTitlePage = Lines({"@TitlePage_Begin;"}) + Text("扉の題") + Lines({"@TitlePage_End;"});

// `chapters` chapters of a heading and a line each, a page apiece.
QByteArray Chapters(int chapters)
{
    QByteArray bytes;
    for (int i = 1; i <= chapters; ++i) bytes += (i > 1 ? kFeed : QByteArray()) + Heading(i) + Text("本文");
    return bytes;
}

class SheetNumbersTest : public testing::Test {
protected:
    const CSheetNumbers& Open(const QByteArray& bytes)
    {
        testing_support::WriteFileBytes(folder.File("ZELKOSI.OUT"), bytes.toStdString());
        QString error;
        EXPECT_TRUE(document.OpenWith(Path(folder.File("ZELKOSI.OUT")), CReportSettings(), &error)) << error.toStdString();
        return document.Numbers();
    }
    // Every sheet's name, one blank between them.
    QString Names(const CSheetNumbers& numbers)
    {
        QStringList names;
        for (int i = 0; i < numbers.Sheets(); ++i) names << numbers.Name(i);
        return names.join(' ');
    }

    testing_support::TempFolder folder;
    CReportDocument document;
};

}  // namespace

TEST_F(SheetNumbersTest, SheetsWithoutANumberGoByWhatTheyAre)
{
    QStringList body60;
    for (int i = 1; i <= 60; ++i) body60 << QString::number(i);
    const struct {
        const char* name;
        QByteArray bytes;
        QString names;
    } cases[] = {
        {"neither cover nor contents: the sheets are the pages", Chapters(3), "1 2 3"},
        {"a cover fed to its own sheet, contents over two sheets", Text("表紙の題") + kFeed + kContents + Chapters(60),
         U(u8"表紙 目次 目次 ") + body60.join(' ')},
        {"the cover as a title page, and a title page within the body",
         kTitlePage + kContents + Chapters(1) + kFeed + kTitlePage + Heading(2) + Text("本文"), U(u8"表紙 目次 1 扉 2")},
        {"the cover and contents only", Text("表紙の題") + kFeed + kContents, U(u8"表紙 目次")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CSheetNumbers& numbers = Open(c.bytes);
        EXPECT_EQ(Names(numbers), c.names);
        // The footers print the same numbers.
        for (int i = 0; i < numbers.Sheets(); ++i) {
            QString footer;
            for (const PageItem& item : document.Pages()[static_cast<size_t>(i)].items)
                if (item.kind == PageItem::Text && item.text.startsWith("- ")) footer = item.text;
            EXPECT_EQ(footer, numbers.Number(i) > 0 ? QString("- %1 -").arg(numbers.Number(i)) : QString()) << "sheet " << i;
        }
    }
    // The contents name the pages by those numbers.
    const CSheetNumbers& numbers = Open(Text("表紙の題") + kFeed + kContents + Chapters(60));
    ASSERT_EQ(document.Contents().size(), 60u);
    EXPECT_EQ(numbers.Number(document.Contents()[35].page), 36);
    EXPECT_EQ(numbers.Last(), 60);
}

TEST_F(SheetNumbersTest, ATypedNumberIsTheSheetCarryingItAndNoneBeyondThem)
{
    // 表紙 目次 1 扉 2
    const CSheetNumbers& numbers = Open(kTitlePage + kContents + Chapters(1) + kFeed + kTitlePage + Heading(2) + Text("本文"));
    const struct {
        const char* typed;
        int sheet;
    } cases[] = {
        {"1", 2}, {"2", 4}, {" 2 ", 4}, {u8"２", 4},  // digits of an input method left on
        {"0", -1}, {"3", -1}, {"-1", -1}, {"", -1}, {"x", -1},
        {u8"目次", 1}, {u8"表紙", 0}, {u8"扉", 3}, {u8"目", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(numbers.SheetNamed(U(c.typed)), c.sheet) << c.typed;
    EXPECT_EQ(numbers.SheetOf(0), -1);

    // A range of page numbers: the sheets from the first to the last, a title page between them
    // included; none when no page carries a number in it.
    const struct {
        int from, to;
        bool any;
        int first, last;
    } ranges[] = {{1, 2, true, 2, 4}, {2, 2, true, 4, 4}, {1, 1, true, 2, 2}, {0, 1, true, 2, 2}, {2, 9, true, 4, 4},
                  {3, 5, false, 0, 0}};
    for (const auto& r : ranges) {
        int first = -1, last = -1;
        EXPECT_EQ(numbers.SheetRange(r.from, r.to, &first, &last), r.any) << r.from << "-" << r.to;
        if (!r.any) continue;
        EXPECT_EQ(first, r.first) << r.from << "-" << r.to;
        EXPECT_EQ(last, r.last) << r.from << "-" << r.to;
    }
}
