// The report file writer: every record byte for byte, tables, measuring and merging.
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

#include "framework/core/Paths.h"
#include "report/QorinFile.h"
#include "report/ReportStyles.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/TestSupport.h"

using testing_support::ReadFileBytes;
using testing_support::TempFolder;
using testing_support::WriteFileBytes;

namespace {

// The lines written by `write` into a fresh report, checking that every line ends in CR LF.
std::vector<std::string> Written(const std::function<void(CQorinFile&)>& write, bool driverStyles = true)
{
    // Each call writes into its own fresh folder, so the cases do not share a file.
    TempFolder folder;
    CQorinFile f;
    // Passing false keeps the writer's default styles, so that StyleAttributes test can set every
    // style field itself.
    if (driverStyles) SetReportStyles(f);
    f.SetOutputFolder(folder.Path());
    // The returned path is the folder joined to the name with nothing added, which shows that the
    // folder path already ends in a separator.
    CString path = f.OpenReport("ZELKOSI.OUT");
    EXPECT_EQ(path, folder.Path() + "ZELKOSI.OUT");
    write(f);
    f.CloseReport();
    // The file is read only after CloseReport, as raw bytes, so the line endings can be checked.
    std::string bytes = ReadFileBytes(path);
    std::vector<std::string> lines;
    size_t start = 0;
    // The file is split at each CR LF. A file ending in an empty line, such as the contents
    // block's, yields a final "" entry. A tail without CR LF fails the check and is dropped.
    while (start < bytes.size()) {
        size_t end = bytes.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "line without CR LF at the end of the file";
        if (end == std::string::npos) break;
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// This turns literal lines into strings so that whole vectors can be compared with EXPECT_EQ.
std::vector<std::string> Lines(std::initializer_list<const char*> lines) { return {lines.begin(), lines.end()}; }

}  // namespace

TEST(QorinFileRecords, EachRecordIsWrittenByteForByte)
{
    struct Case {
        const char* what;
        std::function<void(CQorinFile&)> write;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"text ends with the text itself", [](CQorinFile& f) { f.WriteText(6, "深度 m@^{2}"); },
         Lines({"@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=6;UnderLine=0;Text=深度 m@^{2}"})},
        {"heading ends with a semicolon and leaves the indent out",
         [](CQorinFile& f) { f.WriteHeading(3, 6, "設計条件"); },
         Lines({"@Title;Name=ＭＳ ゴシック;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=0;UnderLine=0;Section=3;Text=設計条件;"})},
        {"equation block", [](CQorinFile& f) { f.WriteEquation(8, "σ=@frac{M}{Z}"); },
         Lines({"@equation_Begin;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=8;", "σ=@frac{M}{Z}",
                "@equation_End"})},
        {"figure with and without margin, none at width 0",
         [](CQorinFile& f) {
             // Width 22, margin 5 and leading 6 are all written. With margin 0 the LeftMargin
             // field is left out, and with width 0 no record is written at all.
             f.WriteFigure("Tatebarizu1.dxf", 22, 5, 6);
             f.WriteFigure("a.dxf", 15, 0, 6);
             f.WriteFigure("b.dxf", 0, 5, 6);
         },
         Lines({"@Grap=Tatebarizu1.dxf;Width=22;LeftMargin=5;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center",
                "@Grap=a.dxf;Width=15;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center"})},
        {"figure box writes only its non-zero sides",
         [](CQorinFile& f) {
             // Height and Top are left out when 0. ExternalLeading is still written when 0, as the
             // second record shows.
             f.WriteGraphicBox("k.dxf", 20, 0, 3, 0, 6);
             f.WriteGraphicBox("k.dxf", 20, 30, 3, 4, 0);
         },
         Lines({"@Grap=k.dxf;Width=20;Left=3;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center",
                "@Grap=k.dxf;Width=20;Height=30;Left=3;Top=4;FontName=ＭＳ 明朝;ExternalLeading=0;Align=center"})},
        {"page feeds and blank lines, none for a count of 0",
         [](CQorinFile& f) {
             // Counts of 0 write nothing. PageFeed(2) writes two "@f;" lines, and BlankLines(1)
             // writes one text record with empty text.
             f.PageFeed(0);
             f.BlankLines(0);
             f.PageFeed(2);
             f.BlankLines(1);
         },
         Lines({"@f;", "@f;", "@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=0;UnderLine=0;Text="})},
        {"contents block", [](CQorinFile& f) { f.WriteContentsBlock(); },
         Lines({"@Contents_Begin;FontName=ＭＳ ゴシック;FontSize=12.0;", "@Head=目　次;",
                "@Section1;FontName=ＭＳ ゴシック;FontSize=11.0;Line=1;",
                "@Section2;FontName=ＭＳ ゴシック;FontSize=10.0;Line=3;",
                "@Section3;FontName=ＭＳ ゴシック;FontSize=10.0;Line=3;", "@Contents_End;", ""})},
    };
    for (const Case& c : cases) EXPECT_EQ(Written(c.write), c.expected) << c.what;
}

TEST(QorinFileRecords, StyleAttributesLeaveOutEmptyNameTinySizeAndNoLeading)
{
    auto lines = Written(
        [](CQorinFile& f) {
            // Only Scale, LeftMargin and UnderLine appear for this style. This shows that an empty
            // name, a size that prints as 0 and a leading of 0 are each left out.
            CMarkupStyle plain;   // empty name, size 0, leading 0
            plain.fontSize = 0.05;  // 0.5 truncates to 0
            // ReplaceStyle returns the style it replaces, and the defaults have an empty name.
            CMarkupStyle old = f.ReplaceStyle(plain, CQorinFile::textStyle);
            EXPECT_STREQ(old.name, "");
            f.WriteText(0, "x");
            CMarkupStyle underlined;
            underlined.fontSize = 0.1;
            underlined.scale = 1.5;
            underlined.underLine = 1;
            // A second replacement of the same slot takes effect for the next text. Its 0.1 size
            // is written, and so are its scale and underline.
            f.ReplaceStyle(underlined, CQorinFile::textStyle);
            f.WriteText(2, "y");
        },
        false);
    EXPECT_EQ(lines, Lines({"@Font;Scale=1.0;LeftMargin=0;UnderLine=0;Text=x",
                            "@Font;FontSize=0.1;Scale=1.5;LeftMargin=2;UnderLine=1;Text=y"}));
}

TEST(QorinFileRecords, ReplaceStyleOutsideTheFourChangesNothing)
{
    CQorinFile f;
    SetReportStyles(f);
    CMarkupStyle other;
    other.SetName("X");
    // Indexes -1 and 4 lie just outside 0 to 3. Each returns a default style, with an empty name
    // and scale 1.0, and leaves the four slots as they were.
    for (int index : {-1, 4}) {
        CMarkupStyle returned = f.ReplaceStyle(other, index);
        EXPECT_STREQ(returned.name, "");
        EXPECT_EQ(returned.scale, 1.0);
    }
    for (int i = 0; i < 4; ++i) EXPECT_STRNE(f.GetStyle(i).name, "X");
}

TEST(QorinFileRecords, StyleNameIsCutWithoutSplittingACharacter)
{
    CMarkupStyle style;
    CString name = "a";
    // The leading "a" puts every two-byte character at an odd start, so any cut ending at an even
    // byte count would split one. The expected 127 bytes end on a whole character.
    for (int i = 0; i < 100; ++i) name += "表";  // 201 bytes
    style.SetName(name);
    EXPECT_EQ(std::strlen(style.name), 127u);  // "a" and 63 whole characters
    EXPECT_EQ(CString(style.name), name.Left(127));
}

TEST(QorinFileColumns, TextsAreAlignedByDisplayWidth)
{
    auto lines = Written([](CQorinFile& f) {
        // Column positions count from the start of the line, margin included. Text starts at 6,
        // "ａ" is 2 wide, and so 22 blanks reach 30. The null pairs end the column list.
        f.WriteColumns(6, "ａ", 30, "b", 0, nullptr, 0, nullptr, 0, nullptr);
        // 16 two-byte characters are 32 wide, so starting at 6 they reach 38. That is past column
        // 30, so "c" follows with no blank.
        f.WriteColumns(6, "長い長い長い長い長い長い長い長い", 30, "c");  // 32 wide: no blanks before c
        // After "=" ends at 31, one blank reaches 32. "1.5 N/mm@^{2}" shows as 9 wide because the
        // markup counts only its "2", so it ends at 41 and 9 blanks reach 50.
        f.WriteColumns(6, "σ", 30, "=", 32, "1.5 N/mm@^{2}", 50, "(OK)");
    });
    const std::string head = "@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=6;UnderLine=0;Text=";
    EXPECT_EQ(lines, Lines({(head + "ａ" + std::string(22, ' ') + "b").c_str(),
                            (head + "長い長い長い長い長い長い長い長いc").c_str(),
                            (head + "σ" + std::string(22, ' ') + "= 1.5 N/mm@^{2}" + std::string(9, ' ') + "(OK)").c_str()}));
}

TEST(QorinFileMeasure, DisplayWidthOfMarkup)
{
    struct Case {
        const char* text;
        int width;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"m@^{2}", 2},
        {"N/mm@^{2}", 5},
        {"@_{ab}", 1},
        {"σ@_{ca}", 3},
        {"表", 2},                 // 0x95 0x5C: its second byte is no markup
        {"　a", 3},                // the full-width blank ends in 0x40, the byte of "@"
        {"＠{", 2},                // 0x81 0x97 then "{" without "}": only "{" is removed
        {"@[@frac{1}{2}@]", 8},    // 15 bytes, 7 markup characters
        {"kgf/cm@^{2}）@^{  }", 10},
    };
    // DisplayWidth counts displayed columns. A two-byte character counts 2, and markup counts only
    // what it shows.
    for (const Case& c : cases) EXPECT_EQ(CQorinFile::DisplayWidth(c.text), c.width) << CString(c.text);
}

TEST(QorinFileTable, ExampleTableWithRulesIsWrittenByteForByte)
{
    const int widths[] = {10, 20};
    auto build = [&](bool columnRule, bool rowRule) {
        return Written([&](CQorinFile& f) {
            // SetCell takes column, row, text, alignment and the last column and row of a span. In
            // the output, alignment 0 shows as @l, 1 as @c and 2 as @r.
            f.BeginTable(widths, 2, 2);
            if (columnRule) f.SetColumnRule(1, -1, -1);
            if (rowRule) f.SetRowRule(1, -1, -1);
            f.SetCell(0, 0, "A", 1, -1, -1);
            f.SetCell(1, 0, "B", 1, -1, -1);
            f.SetCell(0, 1, "1", 2, -1, -1);
            f.SetCell(1, 1, "2", 2, -1, -1);
            f.WriteTable(8, -1, -1, TRUE);
        });
    };
    const char* begin =
        "@Chart_Begin;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=8;VAlign=center;TableBorder=0.4;CellBorder=0.4;";
    // Each row gets a rule line before it, and the requested rules change those lines. With both
    // rules set each rule line reads "4;". Without the column rule both read "4,2;". Without the
    // row rule only the first reads "4,1,3;".
    EXPECT_EQ(build(true, true),
              Lines({begin, "Column=2;10;20;Switch=4;", "4;", "A@c;B@c;", "4;", "1@r;2@r;", "@Chart_End;"}));
    EXPECT_EQ(build(false, true),
              Lines({begin, "Column=2;10;20;Switch=4;", "4,2;", "A@c;B@c;", "4,2;", "1@r;2@r;", "@Chart_End;"}));
    EXPECT_EQ(build(true, false),
              Lines({begin, "Column=2;10;20;Switch=4;", "4,1,3;", "A@c;B@c;", "4;", "1@r;2@r;", "@Chart_End;"}));
}

TEST(QorinFileTable, SpansAlignmentsAndEmptyCells)
{
    const int widths[] = {4, 6, 8};
    auto lines = Written([&](CQorinFile& f) {
        f.BeginTable(widths, 3, 3);
        // X covers columns 0 and 1 and rows 0 to 2, written as @2c/3. The column it covers leaves
        // an empty field, which gives "X@2c/3;;" in the first row.
        f.SetCell(0, 0, "X", 1, 1, 2);    // 2 columns, 3 rows
        f.SetCell(2, 0, "Y", 0, 2, 1);    // rows only
        f.SetCell(2, 2, "Z", 2, 2, -1);   // lastColumn not above the start: no span
        f.SetCellGraphic(0, 2, "beam.dxf", 0, -1, -1);
        // Column 5 is outside the three columns, so the call leaves the grid unchanged.
        f.SetCell(5, 0, "outside", 0, -1, -1);  // ignored
        // Left 3 and top 4 are written at the head of the Chart_Begin record. The value -1 leaves
        // them out, as in the other tables.
        f.WriteTable(8, 3, 4, TRUE);
    });
    // Nine lines come from the begin record, the column record, a rule line and a cell line for
    // each of the 3 rows, and the end record.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0].rfind("@Chart_Begin;Left=3;Top=4;Name=", 0), 0u);
    EXPECT_EQ(lines[1], "Column=3;4;6;8;Switch=4;");
    EXPECT_EQ(lines[2], "4,1,2,3,4,5;");
    EXPECT_EQ(lines[3], "X@2c/3;;Y@l/2;");
    // Every cell of the middle row is covered by X or Y, so only the separators remain.
    EXPECT_EQ(lines[5], ";;;");
    EXPECT_EQ(lines[6], "4,2,4;");
    // A graphic cell wraps its own @Grap record in braces before the alignment mark.
    EXPECT_EQ(lines[7], "{@Grap=beam.dxf;}@l;;Z@r;");
}

TEST(QorinFileTable, OneCellTableAndRuleRequestsOutsideTheGrid)
{
    const int width[] = {12};
    auto lines = Written([&](CQorinFile& f) {
        f.BeginTable(width, 1, 1);
        f.SetColumnRule(0, -1, -1);
        f.SetRowRule(0, -1, -1);
        f.SetColumnRule(1, -1, -1);
        f.SetRowRule(2, -1, -1);
        f.SetCell(0, 0, "t", 0, -1, -1);
        f.WriteTable(8, -1, -1, TRUE);
    });
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], "4;");
    EXPECT_EQ(lines[3], "t@l;");

    // A rule for column 0 or row 0 must not remove the blank edges of the inner cells.
    const int widths[] = {3, 3};
    auto inner = Written([&](CQorinFile& f) {
        f.BeginTable(widths, 2, 2);
        f.SetColumnRule(0, -1, -1);
        f.SetRowRule(0, -1, -1);
        // An end row of 5 lies past the two rows, and the column rule still covers rows 1 to the
        // end of the grid.
        f.SetColumnRule(1, 1, 5);   // rows 1 up to the end of the grid only
        f.WriteTable(0, -1, -1, TRUE);
    });
    EXPECT_EQ(inner[2], "4,1,2,3;");
    EXPECT_EQ(inner[4], "4;");
}

TEST(QorinFileTable, FramedRuleForm)
{
    const int widths[] = {10, 20};
    auto lines = Written([&](CQorinFile& f) {
        f.BeginTable(widths, 2, 2);
        f.SetRowRule(1, -1, -1);
        f.SetCell(0, 0, "A", 0, -1, -1);
        // FALSE selects the other rule form. The column record gains "0;1;" after Switch=4, and
        // each rule line starts with "4,0".
        f.WriteTable(8, -1, -1, FALSE);
    });
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[1], "Column=2;10;20;Switch=4;0;1;");
    EXPECT_EQ(lines[2], "4,0,2,4;");
    EXPECT_EQ(lines[4], "4,0,2,1,3,4;");
    // A new table starts from an empty grid.
    auto again = Written([&](CQorinFile& f) {
        f.BeginTable(widths, 2, 2);
        f.SetCell(0, 0, "A", 0, -1, -1);
        // The second BeginTable drops cell "A", so the single row is written empty.
        f.BeginTable(widths, 2, 1);
        f.WriteTable(0, -1, -1, TRUE);
    });
    EXPECT_EQ(again[3], ";;");
}

TEST(QorinFileFolders, OutputFolderAndOpeningFailures)
{
    CQorinFile f;
    // Before any SetOutputFolder call the folder is the program folder. SetOutputFolder adds a
    // trailing "/" only when one is not already there.
    EXPECT_EQ(f.GetOutputFolder(), AfxGetProgramFolder());
    f.SetOutputFolder("/tmp/report");
    EXPECT_EQ(f.GetOutputFolder(), "/tmp/report/");
    f.SetOutputFolder("/tmp/report/");
    EXPECT_EQ(f.GetOutputFolder(), "/tmp/report/");
    EXPECT_EQ(CQorinFile::AddBackslash("データ"), "データ/");
    // AddBackslash adds "/" even to an empty name.
    EXPECT_EQ(CQorinFile::AddBackslash(""), "/");
    EXPECT_TRUE(CQorinFile::EmptyText().IsEmpty());

    TempFolder folder;
    f.SetOutputFolder(folder.File("missing"));
    // A report cannot be opened in a folder that does not exist, and the returned path is then
    // empty.
    EXPECT_TRUE(f.OpenReport("ZELKOSI.OUT").IsEmpty());
}

TEST(QorinFileMerge, PartsAreJoinedWithPageFeedsAndAMissingPartIsReported)
{
    TempFolder folder;
    // The part written with a bare LF comes out with CR LF, and so does the part with no line end
    // at all.
    WriteFileBytes(folder.File("part1.txt"), "line one\r\nline two\n");
    WriteFileBytes(folder.File("part2.txt"), "@Title;Text=二;");
    CStringArray parts;
    parts.Add(folder.File("part1.txt"));
    parts.Add(folder.File("missing.txt"));
    parts.Add(folder.File("part2.txt"));

    testing_support::MessageBoxRecorder messages;
    CQorinFile f;
    f.SetOutputFolder(folder.Path());
    // The merged file starts with the contents block and a blank line, and each part is followed
    // by "@f;". A part that cannot be opened adds only its "@f;" and one message.
    CString path = f.MergeReports("MERGED.OUT", parts);
    EXPECT_EQ(path, folder.File("MERGED.OUT"));
    std::string expected =
        "@Contents_Begin;FontName=ＭＳ ゴシック;FontSize=12.0;\r\n@Head=目　次;\r\n"
        "@Section1;FontName=ＭＳ ゴシック;FontSize=11.0;Line=1;\r\n@Section2;FontName=ＭＳ ゴシック;FontSize=10.0;Line=3;\r\n"
        "@Section3;FontName=ＭＳ ゴシック;FontSize=10.0;Line=3;\r\n@Contents_End;\r\n\r\n"
        "line one\r\nline two\r\n@f;\r\n@f;\r\n@Title;Text=二;\r\n@f;\r\n";
    EXPECT_EQ(ReadFileBytes(path), expected);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0], folder.File("missing.txt") + " のファイルを開くことが出来ません。");

    f.SetOutputFolder(folder.File("nowhere"));
    // When the output folder does not exist, no merged file is written and the returned path is
    // empty.
    EXPECT_TRUE(f.MergeReports("MERGED.OUT", parts).IsEmpty());
}

TEST(QorinFileUserText, SeparatorsInNamesBecomeFullWidth)
{
    struct Case {
        const char* typed;
        const char* written;
    } cases[] = {
        {"第1次掘削", "第1次掘削"},
        {"A;B", "A；B"},
        {"mail@site;", "mail＠site；"},
        {"　表", "　表"},    // trail bytes 0x40 and 0x5C stay as they are
        {"", ""},
    };
    // UserText turns ";" and "@" typed as single bytes into their full-width forms. Characters
    // whose trail byte has the same value are left as they are.
    for (const Case& c : cases) EXPECT_EQ(CQorinFile::UserText(c.typed), c.written) << CString(c.typed);

    // A name with ";" in a table cell would otherwise end the cell early.
    const int widths[] = {10, 10};
    auto lines = Written([&](CQorinFile& f) {
        f.BeginTable(widths, 2, 1);
        f.SetCell(0, 0, CQorinFile::UserText("H-300;x"), 1, -1, -1);
        f.SetCell(1, 0, "1", 1, -1, -1);
        f.WriteTable(8, -1, -1, TRUE);
    });
    // The full-width "；" stays inside the first cell, so the row still holds exactly two cells.
    EXPECT_EQ(lines[3], "H-300；x@c;1@c;");
}
