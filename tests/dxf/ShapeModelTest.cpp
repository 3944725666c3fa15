// The shape drawing's model and run: the lining model built from the outer frames, the sheet
// scale, the plate-division table and how a run that cannot be made is reported.
#include <gtest/gtest.h>

#include "framework/core/Paths.h"
#include "model/ProjectModel.h"
#include "model/QuantityTally.h"
#include "tests/dxf/DxfSummary.h"
#include "tests/dxf/ShapeFixture.h"
#include "tests/support/MessageBoxRecorder.h"

using namespace shape_testing;
using testing_support::TempFolder;

namespace {

class ShapeModel : public testing::Test {
protected:
    // The model lives in globals that the tests set directly, so each test starts from
    // ResetModel's state rather than from whatever an earlier test left behind.
    void SetUp() override { ResetModel(); }
};

// The joints that carry a ring member.
std::vector<int> MemberJoints(const CShapeFigure& figure)
{
    // Ring i stands at joint i, counted from the top joint 0, so the index itself is the joint
    // number the tests compare.
    std::vector<int> joints;
    for (size_t i = 0; i < figure.m_Rings.size(); ++i) {
        if (figure.m_Rings[i].HasMember()) joints.push_back(static_cast<int>(i));
    }
    return joints;
}

// A program folder of the test's own: the real templates and the given plate-division table
// (none when the content is null).
class ProgramFolder {
public:
    explicit ProgramFolder(const char* table)
    {
        // Only the two DXF templates are copied from the real program folder, so a drawing can
        // still be written while the plate-division table is whatever the test supplies, or
        // absent.
        CString real = AfxGetProgramFolder();
        for (LPCTSTR name : {"Header.dx$", "Footer.dx$"}) {
            testing_support::WriteFileBytes(m_folder.File(name), testing_support::ReadFileBytes(real + name));
        }
        // A null table leaves warituke.dat out entirely, which makes the table unopenable rather
        // than merely malformed.
        if (table) testing_support::WriteFileBytes(m_folder.File("warituke.dat"), table);
        // For the object's life, anything that reads the table or the templates from the program
        // folder sees this temporary folder instead.
        AfxSetProgramFolder(m_folder.Path());
    }
    ~ProgramFolder() { AfxSetProgramFolder(""); }
    CString File(LPCTSTR name) const { return m_folder.File(name); }

private:
    TempFolder m_folder;
};

// A whole table of 54 rows of 10-pitch pieces with one row replaced (1-based), and extra lines.
std::string Table(int replacedRow = 0, const char* replacement = "", int extraLines = 0)
{
    std::string text;
    // Row 1 reads "1.2 30 3 0 0": three 10-pitch pieces making 30 pitches. The 54 rows run in
    // tenths up to 6.5, and extra lines follow them. A replacedRow of 0 matches no row, since
    // counting starts at 1.
    for (int i = 1; i <= 54 + extraLines; ++i) {
        char line[64];
        // %.1f drops float noise such as 1.1 + 0.1 * 2 = 1.3000000000000003, so each diameter is
        // written with one decimal.
        std::snprintf(line, sizeof line, "%.1f 30 3 0 0\n", 1.1 + 0.1 * i);
        text += i == replacedRow ? std::string(replacement) + "\n" : std::string(line);
    }
    return text;
}

}  // namespace

TEST_F(ShapeModel, AutomaticScaleFitsTheShaftOnTheSheet)
{
    struct Case {
        double depth;
        int sheet;
        double given;
        double scale;
    } cases[] = {
        {10.0, 1, 0.0, 60},   // v = 14000 / 334 = 41.9 -> 42 -> the ladder's 60
        {9.5, 1, 0.0, 40},    // 40.4 -> 41 -> 40
        {10.0, 2, 0.0, 62},   // A4: 14000 / 227 = 61.7 -> 62, no ladder
        {10.0, 1, 0.05, 60},  // below 0.1 asks for the automatic scale
        {10.0, 1, 0.1, 0.1},
        {10.0, 1, 75.5, 75.5},
    };
    for (const Case& c : cases) {
        SetShaft(ShaftShape::Circular, 4.0, 0, c.depth, 0);
        // Only the frame count is reset per case, not the whole model, so this case's single frame
        // replaces the previous case's instead of becoming a second section.
        g_OuterFrameCount = 0;
        AddFrame(kPlate32, -1, 0, c.depth);
        CShapeFigure figure;
        Load(figure);
        figure.SetSheet(c.given, c.sheet);
        EXPECT_DOUBLE_EQ(figure.m_dScale, c.scale) << "depth " << c.depth << " sheet " << c.sheet;
    }
}

TEST_F(ShapeModel, LiningRingsFollowTheDrawnDepth)
{
    struct Case {
        double depth;
        size_t rings;
        double excess;
    } cases[] = {{10.0, 21, 0.0}, {10.2, 22, 300.0}, {0.5, 2, 0.0}};
    // Joints every half metre give the expected counts. 10.0 m gives 20 spans and 21 rings. 10.2 m
    // needs 21 spans reaching 10.5 m, and the 0.3 m drawn below the depth is the 300 mm excess.
    // 0.5 m gives one span and 2 rings.
    for (const Case& c : cases) {
        SetShaft(ShaftShape::Circular, 3.0, 0, c.depth, 0);
        g_OuterFrameCount = 0;
        AddFrame(kPlate32, -1, 0, c.depth);
        CShapeFigure figure;
        Load(figure);
        EXPECT_EQ(figure.m_Rings.size(), c.rings) << c.depth;
        EXPECT_NEAR(figure.m_dDepthExcess, c.excess, 1e-9) << c.depth;
        // The top ring carries no plate, and the bottom ring takes the single frame's thickness.
        EXPECT_EQ(figure.m_Rings[0].plateThickness, 0.0);
        EXPECT_EQ(figure.m_Rings.back().plateThickness, 3.2);
    }
}

TEST_F(ShapeModel, PlateThicknessChangesWithTheSection)
{
    SetShaft(ShaftShape::Circular, 3.0, 0, 3.0, 0.5);  // top half a metre below ground
    AddFrame(kPlate32, -1, 0, 2.0);
    AddFrame(kPlate45, -1, 0, 3.5);
    CShapeFigure figure;
    Load(figure);
    ASSERT_EQ(figure.m_Rings.size(), 7u);
    // From the top at 0.5 m in half-metre steps, ring 0 carries no plate. Rings 1 to 3, at 1.0,
    // 1.5 and 2.0 m, fall in the frame ending at 2.0 m. Rings 4 to 6, at 2.5 to 3.5 m, fall in the
    // frame ending at 3.5 m.
    const double expected[7] = {0, 3.2, 3.2, 3.2, 4.5, 4.5, 4.5};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(figure.m_Rings[i].plateThickness, expected[i]) << i;
}

TEST_F(ShapeModel, RingMembersStandAtTheirSectionsJoints)
{
    struct Case {
        const char* what;
        double depth;
        int levelling;
        std::vector<int> joints;
    } cases[] = {
        // 0-2 m ring at 1 m, 2-3 m no ring, 3-5 m ring at 1 m: the third section starts at joint 6
        // (3.0 m), not one joint deeper; the last section also takes the bottom joint.
        {"whole rings", 5.0, 0, {0, 2, 4, 6, 8, 10}},
        {"levelling concrete keeps the bottom joint free", 5.0, 1, {0, 2, 4, 6, 8}},
        {"a depth of part of a ring keeps the bottom joint free", 4.8, 0, {0, 2, 4, 6, 8}},
    };
    for (const Case& c : cases) {
        // The whole model is reset per case because the levelling mode and the three frames would
        // otherwise carry into the next case.
        ResetModel();
        g_LevellingConcreteMode = c.levelling;
        SetShaft(ShaftShape::Circular, 3.0, 0, c.depth, 0);
        AddFrame(kPlate32, kH150, 1.0, 2.0);
        AddFrame(kPlate32, -1, 0, 3.0);
        AddFrame(kPlate32, kH200, 1.0, c.depth);
        CShapeFigure figure;
        Load(figure);
        EXPECT_EQ(MemberJoints(figure), c.joints) << c.what;
        // Load raises this flag once any section in use has a member.
        EXPECT_EQ(g_HasReinforcementRings, 1);
        // Joint 6 both ends the frameless section and starts the third, and it takes the third
        // section's member. Joint 4 closes the first section with its smaller member.
        EXPECT_EQ(figure.m_Rings[6].H, 200.0) << c.what;
        EXPECT_EQ(figure.m_Rings[4].H, 150.0) << c.what;
    }
}

TEST_F(ShapeModel, LargerMemberWinsAJointAndJointValuesComeInMillimetres)
{
    SetShaft(ShaftShape::Circular, 3.0, 0, 4.0, 0);
    AddFrame(kPlate32, kH300, 1.0, 2.0);
    AddFrame(kPlate32, kH150, 1.0, 4.0);
    CShapeFigure figure;
    Load(figure);
    const LiningRing& shared = figure.m_Rings[4];  // bottom of the first, top of the second section
    // Both sections put a member on joint 4. The larger one is kept together with all of its
    // values, and the plate and bolt figures come out in millimetres and counts.
    EXPECT_EQ(shared.H, 300.0);
    EXPECT_EQ(shared.memberName, "H-300X300 ");
    EXPECT_EQ(shared.jointPlateLength, 400.0);
    EXPECT_EQ(shared.jointPlateThickness, 9.0);
    EXPECT_EQ(shared.boltsPerPlate, 8);
    EXPECT_EQ(figure.m_Rings[6].H, 150.0);
}

TEST_F(ShapeModel, RingPitchOfNoWholeJointDoesNotLoop)
{
    SetShaft(ShaftShape::Circular, 3.0, 0, 3.0, 0);
    AddFrame(kPlate32, kH150, 0.2, 3.0);  // rounds to zero joints
    CShapeFigure figure;
    Load(figure);
    // A member pitch of 0.2 m rounds to no whole joint, so only the section's top and bottom
    // joints, 0 and 6 on a 3.0 m shaft, get a member, and Load must still finish.
    EXPECT_EQ(MemberJoints(figure), (std::vector<int>{0, 6}));
}

TEST_F(ShapeModel, OnlyTheSectionsInUseAreRead)
{
    SetShaft(ShaftShape::Circular, 3.0, 0, 3.0, 0);
    AddFrame(kPlate32, -1, 0, 3.0);
    // A row left over after the last section, with a ring nobody entered.
    g_OuterFrames[1] = OuterFrame{kPlate45, kH300, 0.5, 3.0, 6.0, 3.0};
    // Load reads only the first g_OuterFrameCount rows. The member on row 1 must therefore add no
    // joints and leave the reinforcement flag down.
    CShapeFigure figure;
    Load(figure);
    EXPECT_TRUE(MemberJoints(figure).empty());
    EXPECT_EQ(g_HasReinforcementRings, 0);
}

TEST_F(ShapeModel, SmallHelpers)
{
    // Rows step in tenths from 1.2, so 1.2 is row 0 and 6.5 is the last row, 53. A diameter
    // between rows, such as 1.25, gives row 1.
    EXPECT_EQ(CShapeFigure::DiameterIndex(1.2), 0);
    EXPECT_EQ(CShapeFigure::DiameterIndex(6.5), 53);
    EXPECT_EQ(CShapeFigure::DiameterIndex(1.25), 1);
    // TextWidth counts characters, each kanji as one: the seven characters of "1-1 断面図" give 7.
    EXPECT_EQ(CShapeFigure::TextWidth("平面図"), 3);
    EXPECT_EQ(CShapeFigure::TextWidth("G.L."), 4);
    EXPECT_EQ(CShapeFigure::TextWidth("1-1 断面図"), 7);
    // ContainsIndex searches only the first count entries and never matches -1, even where -1 is
    // listed.
    const int list[] = {3, -1, 5};
    EXPECT_FALSE(ContainsIndex(-1, list, 3));
    EXPECT_TRUE(ContainsIndex(5, list, 3));
    EXPECT_FALSE(ContainsIndex(5, list, 2));
    // A zero divisor yields 0 instead of a division by zero.
    EXPECT_EQ(DivideOrZero(360, 0), 0.0);
    EXPECT_EQ(DivideOrZero(360, 60), 6.0);
    // An index below 0 and an index equal to kMaxSteelSections both give null.
    EXPECT_EQ(SteelSectionAt(-1), nullptr);
    EXPECT_EQ(SteelSectionAt(kMaxSteelSections), nullptr);
}

TEST_F(ShapeModel, ShippedPlateDivisionTableIsWholeAndConsistent)
{
    // With no path given, the table is read from its default place, here the shipped table.
    CShapeFigure figure;
    ASSERT_TRUE(figure.ReadPlateDivisionTable()) << figure.m_strTableError.Bytes();
    for (int row = 0; row < kPlateDivisionRows; ++row) {
        const int* c = figure.m_nPieceCounts[row];
        // Pieces are 10, 8 and 6 pitches long, so each row's piece counts must add up to that
        // row's pitch count.
        EXPECT_EQ(10 * c[0] + 8 * c[1] + 6 * c[2], figure.m_nRingPitches[row]) << row;
    }
    EXPECT_EQ(figure.m_nRingPitches[18], 60);  // 3.0 m: 60 pitches of 157 mm
}

TEST_F(ShapeModel, PlateDivisionTableIsCheckedWhenRead)
{
    struct Case {
        const char* what;
        std::string table;
        bool valid;
        const char* message;
    } cases[] = {
        {"whole table", Table(), true, ""},
        {"lines after the last row are left alone", Table(0, "", 5), true, ""},
        {"short file", Table().substr(0, Table().find("3.1")), false,
         "プレート割付表 warituke.dat の行が足りません（19 行、必要な行数 54）。"},
        {"line without all values", Table(7, "1.8 36 3"), false, "プレート割付表 warituke.dat の 7 行目が読めません。"},
        {"more than 40 pieces", Table(3, "1.4 410 41 0 0"), false,
         "プレート割付表 warituke.dat の 3 行目のピース数が正しくありません。"},
        {"no pieces", Table(4, "1.5 30 0 0 0"), false,
         "プレート割付表 warituke.dat の 4 行目のピース数が正しくありません。"},
        {"pitch count 0", Table(2, "1.3 0 2 0 1"), false,
         "プレート割付表 warituke.dat の 2 行目のピッチ数が正しくありません。"},
        // Counts at the edge of int: each is checked before they are added, and a count beyond
        // int is not wrapped into a small one.
        {"piece counts whose sum overflows", Table(1, "1.2 24 2147483647 1 0"), false,
         "プレート割付表 warituke.dat の 1 行目のピース数が正しくありません。"},
        {"piece counts whose sum wraps round to 2", Table(1, "1.2 24 2147483647 2147483647 4"), false,
         "プレート割付表 warituke.dat の 1 行目のピース数が正しくありません。"},
        {"a count beyond int that would wrap to 3", Table(1, "1.2 24 4294967299 0 0"), false,
         "プレート割付表 warituke.dat の 1 行目のピース数が正しくありません。"},
        {"a pitch count beyond int", Table(1, "1.2 4294967320 3 0 0"), false,
         "プレート割付表 warituke.dat の 1 行目のピッチ数が正しくありません。"},
        // Counts past long long are read as its largest value: no sum is made of refused counts.
        {"counts beyond long long", Table(1, "1.2 24 214748364724 99999999999999999999999 1"), false,
         "プレート割付表 warituke.dat の 1 行目のピース数が正しくありません。"},
        {"a negative count", Table(1, "1.2 24 -1 2 2"), false,
         "プレート割付表 warituke.dat の 1 行目のピース数が正しくありません。"},
        {"40 pieces, the most a ring holds", Table(1, "1.2 400 40 0 0"), true, ""},
    };
    for (const Case& c : cases) {
        // The short-file case is cut just before "3.1", the diameter of row 20, so it holds rows 1
        // to 19, the 19 its message reports. Each case gets a fresh folder, so no case reads a
        // table written by an earlier one.
        TempFolder folder;
        testing_support::WriteFileBytes(folder.File("warituke.dat"), c.table);
        CShapeFigure figure;
        EXPECT_EQ(figure.ReadPlateDivisionTable(folder.File("warituke.dat")), c.valid) << c.what;
        // The error text is compared for valid tables too, where it must stay empty.
        EXPECT_EQ(figure.m_strTableError, c.message) << c.what;
        // Row 3 is index 2. Its first count stays 0 rather than 41, so a refused row leaves
        // nothing behind.
        if (std::string(c.what) == "more than 40 pieces") {
            EXPECT_EQ(figure.m_nPieceCounts[2][0], 0) << "the bad row is not stored";
        }
    }
    CShapeFigure figure;
    // A path that cannot be opened fails with a message of its own, distinct from those of the row
    // checks.
    EXPECT_FALSE(figure.ReadPlateDivisionTable("/nonexistent/warituke.dat"));
    EXPECT_EQ(figure.m_strTableError, "プレート割付表 warituke.dat を開けません。");
}

TEST_F(ShapeModel, UnusableTableStopsOnlyTheDrawingsThatNeedIt)
{
    ProgramFolder program(nullptr);  // no warituke.dat
    TempFolder out;
    struct Case {
        const char* what;
        int shape;
        double diameter;
        BOOL special;
        BOOL written;
    } cases[] = {
        {"standard circular shaft", ShaftShape::Circular, 3.0, FALSE, FALSE},
        {"special design", ShaftShape::Circular, 3.0, TRUE, TRUE},
        {"diameter outside the table (no layout)", ShaftShape::Circular, 7.0, FALSE, TRUE},
        {"rectangular shaft", ShaftShape::Rectangular, 3.0, FALSE, TRUE},
    };
    // Only a standard circular shaft whose diameter has a table row needs the table. 7.0 m lies
    // beyond the last row at 6.5 m, so it is drawn without a layout, like the special design and
    // the rectangular shaft.
    for (const Case& c : cases) {
        ResetModel();
        SetShaft(c.shape, c.diameter, 4.0, 5.0, 0);
        g_CornerType = 1;
        AddFrame(kPlate32, -1, 0, 5.0);
        testing_support::MessageBoxRecorder messages;
        CShapeFigure figure;
        Load(figure);
        CString path = out.File("shape.dxf");
        // Deleting the file first makes the existence check reflect this run alone.
        AfxDeleteFile(path);
        EXPECT_EQ(figure.WriteDxf(path, 0.0, 1, c.special), c.written) << c.what;
        EXPECT_EQ(AfxFileExists(path), c.written) << c.what;
        if (!c.written) {
            // The table error and the refusal to draw arrive as one two-line message, not as two
            // boxes.
            ASSERT_EQ(messages.Shown().size(), 1u) << c.what;
            EXPECT_EQ(messages.Shown()[0],
                      "プレート割付表 warituke.dat を開けません。\n形状図を作成できません。");
        } else {
            EXPECT_TRUE(messages.Shown().empty()) << c.what;
            if (c.shape == ShaftShape::Circular) {
                // With no table, a circular shaft that is still drawn lists no odd ring pieces.
                EXPECT_TRUE(figure.m_OddRingPieces.empty()) << c.what;
            }
        }
    }
}

TEST_F(ShapeModel, RunThatCannotWriteItsFileFailsAndLeavesNoTally)
{
    SetShaft(ShaftShape::Circular, 3.0, 0, 5.0, 0);
    AddFrame(kPlate32, -1, 0, 5.0);
    // What an earlier run counted.
    g_TallyPlateCounts[10][0] = 12;
    g_BoltsM16x30 = 48;
    g_TallyWaleLengths[0] = 2500;
    testing_support::MessageBoxRecorder messages;
    CShapeFigure figure;
    Load(figure);
    // The folder does not exist, so the file cannot be created.
    EXPECT_FALSE(figure.WriteDxf("/nonexistent-folder/keijyo.dxf", 0.0, 2, FALSE));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0], "ＤＸＦファイル作成に失敗しました。\n\n/nonexistent-folder/keijyo.dxf\n保存先のフォルダが見つかりません。");
    // The earlier run's counts are cleared even though this run wrote nothing.
    EXPECT_EQ(g_TallyPlateCounts[10][0], 0);
    EXPECT_EQ(g_BoltsM16x30, 0);
    EXPECT_EQ(g_TallyWaleLengths[0], 0.0);
}

TEST_F(ShapeModel, ProjectWithoutSizesStillGivesAReadableDrawing)
{
    TempFolder out;
    std::vector<CString> paths;
    for (int shape : {ShaftShape::Circular, ShaftShape::Oval, ShaftShape::Rectangular}) {
        for (int sheet : {1, 2}) {
            ResetModel();
            // Only the shape and corner type are set after ResetModel, so every size keeps its
            // reset value. Each of the three shapes must still write a file on both sheets.
            g_ShaftShape = shape;
            g_CornerType = CornerType::TypeI;
            CShapeFigure figure;
            Load(figure);
            CString path;
            path.Format("empty-%d-%d.dxf", shape, sheet);
            paths.push_back(out.File(path));
            ASSERT_TRUE(figure.WriteDxf(paths.back(), 0.0, sheet, FALSE)) << shape << " " << sheet;
        }
    }
    // All six files are summarised in one call. A failing file prints its path and the
    // summariser's output.
    const std::vector<DxfSummary> summaries = SummarizeDxfFiles(paths);
    for (size_t i = 0; i < paths.size(); ++i)
        EXPECT_EQ(summaries[i].status, 0) << paths[i].ToUtf8() << "\n" << summaries[i].output;
}
