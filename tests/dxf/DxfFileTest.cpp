// The DXF envelope: templates with their placeholders, a whole drawing read back by ezdxf, and
// drawings that cannot be completed.
#include <gtest/gtest.h>

#include "dxf/DxfArc.h"
#include "dxf/DxfCircle.h"
#include "dxf/DxfFile.h"
#include "dxf/DxfLine.h"
#include "dxf/DxfText.h"
#include "dxf/DxfOutput.h"
#include "framework/core/Paths.h"
#include "tests/dxf/DxfSummary.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/TestSupport.h"

using testing_support::ReadFileBytes;
using testing_support::TempFolder;
using testing_support::WriteFileBytes;

namespace {

// Reads templates from a folder of the test's own for the life of the object.
class TemplateFolder {
public:
    // Templates are looked up in the program folder, so the constructor points it at m_folder.
    // That member is already built, because members are initialized before the constructor body
    // runs. The destructor body resets the setting, and it runs before m_folder itself is
    // destroyed.
    TemplateFolder() { AfxSetProgramFolder(m_folder.Path()); }
    ~TemplateFolder() { AfxSetProgramFolder(""); }
    // The bytes reach the disk unchanged, so a template keeps exactly the CR, LF or CRLF line ends
    // the test gives it.
    void Put(LPCTSTR name, const std::string& bytes) { WriteFileBytes(m_folder.File(name), bytes); }

private:
    TempFolder m_folder;
};

}  // namespace

TEST(DxfEnvelope, PlaceholdersAreWholeLinesWhateverTheLineEnds)
{
    TemplateFolder templates;
    // A lone CR, a lone LF and CRLF each end a line here. Only a line that is exactly a
    // placeholder is replaced. The copies with a trailing or leading space stay as plain text, as
    // do the non-ASCII line, the empty line and the unterminated last line.
    templates.Put("Header.dx$",
                  "  0\r\nSECTION\r\n$EXTMAXWIDTH\r\n$EXTMAXHEIGHT\n$LIMMAXWIDTH\r$LIMMAXHEIGHT\r\n"
                  "$EXTMAXWIDTH \r\n $LIMMAXWIDTH\n表\r\n\r\nlast");
    templates.Put("Footer.dx$", "$EXTMAXWIDTH\n$EXTMAXHEIGHT\n$LIMMAXWIDTH\n$LIMMAXHEIGHT\n  0\nEOF\n");
    TempFolder out;
    CString path = out.File("a.dxf");
    CStdioFile file;
    // With paper 210 × 297 at scale 2.5, the extent placeholders become the paper size times the
    // scale (525 and 742.5). The limit placeholders become the paper size itself.
    ASSERT_TRUE(DxfFile::Open(file, path, 210, 297, 2.5));
    // Close writes ENDSEC before it copies the footer, whose placeholders come out as zeros. Every
    // line, the header's unterminated last one included, is written with CRLF.
    ASSERT_TRUE(DxfFile::Close(file));
    EXPECT_EQ(ReadFileBytes(path),
              "  0\r\nSECTION\r\n525.00000000000000\r\n742.50000000000000\r\n210.00000000000000\r\n297.00000000000000\r\n"
              "$EXTMAXWIDTH \r\n $LIMMAXWIDTH\r\n表\r\n\r\nlast\r\n"
              "  0\r\nENDSEC\r\n"
              "0.00000000000000\r\n0.00000000000000\r\n0.00000000000000\r\n0.00000000000000\r\n  0\r\nEOF\r\n");
}

TEST(DxfEnvelope, DrawingThatCannotBeCompletedIsNotLeftBehind)
{
    TempFolder out;
    CString path = out.File("keijyo.dxf");
    {
        // With an empty template folder, Open fails on the missing header, creates no file and
        // shows exactly one message.
        TemplateFolder none;  // no header
        testing_support::MessageBoxRecorder messages;
        CStdioFile file;
        EXPECT_FALSE(DxfFile::Open(file, path, 210, 297, 1));
        EXPECT_FALSE(AfxFileExists(path));
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0], "ERROR: ファイル未定義\n");
    }
    {
        TemplateFolder headerOnly;
        headerOnly.Put("Header.dx$", "  0\nSECTION\n  2\nENTITIES\n");
        testing_support::MessageBoxRecorder messages;
        CStdioFile file;
        // A header without a footer opens fine. The failure shows only at Close, which closes the
        // file and deletes what was written so far.
        ASSERT_TRUE(DxfFile::Open(file, path, 210, 297, 1));
        int counter = 1;
        DxfCircle circle;
        circle.Write(file, &counter, 5, 1, 4, Point2D(0, 0), 10);
        EXPECT_FALSE(DxfFile::Close(file));
        EXPECT_FALSE(AfxFileExists(path));
        EXPECT_FALSE(file.IsOpen());
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0], "ERROR: ファイル未定義\n");
    }
    {
        testing_support::MessageBoxRecorder messages;
        CStdioFile file;
        // A folder that does not exist gives a message of its own, naming the full path.
        EXPECT_FALSE(DxfFile::Open(file, out.File("no/such/folder.dxf"), 210, 297, 1));
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0], "ＤＸＦファイル作成に失敗しました。\n\n" + out.File("no/such/folder.dxf") +
                                           "\n保存先のフォルダが見つかりません。");
    }
}

TEST(DxfEnvelope, TemplateFailureMessagesByCause)
{
    EXPECT_EQ(DxfFile::TemplateFailureMessage(0), "ERROR: エラーなし\n");
    EXPECT_EQ(DxfFile::TemplateFailureMessage(5), "ERROR: ファイル アクセス禁止\n");
    EXPECT_EQ(DxfFile::TemplateFailureMessage(14), "ERROR: ファイルの終わりに到達\n");
    // Codes 15 and -1 give an empty string rather than a message.
    EXPECT_TRUE(DxfFile::TemplateFailureMessage(15).IsEmpty());
    EXPECT_TRUE(DxfFile::TemplateFailureMessage(-1).IsEmpty());
}

// The program's own templates, as the build lays them beside the program, read back by a
// real DXF reader.
TEST(DxfEnvelope, WholeDrawingPassesTheAuditWithItsEntitiesAndTexts)
{
    // Asserted first, so that a missing template fails here rather than inside Open.
    ASSERT_TRUE(AfxFileExists(AfxGetProgramFolder() + "Header.dx$"));
    TempFolder out;
    CString path = out.File("keijyo.dxf");
    CStdioFile file;
    // At scale 50 the extents become 210 × 50 = 10500 and 297 × 50 = 14850, which the header check
    // below looks for.
    ASSERT_TRUE(DxfFile::Open(file, path, 210, 297, 50));
    int counter = 1;
    DxfLine line;
    DxfText text;
    DxfCircle circle;
    DxfArc arc;
    // The three integers are layer, line type and colour codes; layer 2 reads back as D-BMK-CNTR.
    // The circle's 2000 below is a diameter, so the reader reports radius 1000.
    line.Write(file, &counter, 2, 2, 6, Point2D(0, 0), Point2D(5250, 0));
    text.Write(file, &counter, 3, 1, 2, Point2D(100, 200), Point2D(0, 0), 0, "外枠 H-150×150 ＧＬ－１.５", 175, 0, 1);
    text.Write(file, &counter, 1, 1, 0, Point2D(5000, 7000), Point2D(5000, 7000), 1, "形状図（Ａ－Ａ）", 250, 90, 0.8);
    circle.Write(file, &counter, 5, 1, 4, Point2D(2500, 2500), 2000);
    arc.Write(file, &counter, 4, 1, 1, Point2D(0, 0), Point2D(10, 0), Point2D(0, 10));
    // Line type 0 writes no record, so the summary lists six entities for seven writes.
    line.Write(file, &counter, 6, 0, 6, Point2D(0, 0), Point2D(1, 1));  // no line: not in the file
    line.Write(file, &counter, 6, 1, 6, Point2D(-100, 0), Point2D(100, 0));
    ASSERT_TRUE(DxfFile::Close(file));

    std::string bytes = ReadFileBytes(path);
    for (const char* placeholder : {"$EXTMAXWIDTH", "$EXTMAXHEIGHT", "$LIMMAXWIDTH", "$LIMMAXHEIGHT"})
        EXPECT_EQ(bytes.find(placeholder), std::string::npos) << placeholder;
    EXPECT_NE(bytes.find("$EXTMAX\r\n 10\r\n10500.00000000000000\r\n 20\r\n14850.00000000000000\r\n"), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 10), "  0\r\nEOF\r\n");

    DxfSummary summary = SummarizeDxf(path);
    // The reader's listing gives each entity's layer and points, and each text's height and
    // rotation.
    EXPECT_EQ(summary.status, 0) << summary.output;
    EXPECT_EQ(summary.output,
              u8"VERSION AC1015 cp932\n"
              u8"LINE D-BMK-CNTR (0,0) (5250,0)\n"
              u8"TEXT D-STR-DTXT (100,200) 175 0 外枠 H-150×150 ＧＬ－１.５\n"
              u8"TEXT D-TTL-FTXT (5000,7000) 250 90 形状図（Ａ－Ａ）\n"
              u8"CIRCLE D-STR-LINE (2500,2500) 1000\n"
              u8"ARC D-STR-DIME (0,0) 10 0 90\n"
              u8"LINE D-STR-BKRD (-100,0) (100,0)\n");
}
