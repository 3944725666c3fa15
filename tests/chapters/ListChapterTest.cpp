// The input-data list, the limit-depth table, the levelling-concrete chapter and the quantity
// table: members not chosen or no longer in the catalogue, the ring flag the list refreshes,
// row counts at their limits and the verdicts of the concrete.
#include <gtest/gtest.h>

#include "calc/Enums.h"
#include "model/ProjectModel.h"
#include "model/QuantityTally.h"
#include "report/chapters/CriticalDepthChapter.h"
#include "report/chapters/InputDataChapter.h"
#include "report/chapters/InputMemberTables.h"
#include "report/chapters/LevellingConcreteChapter.h"
#include "report/chapters/QuantityChapter.h"
#include "report/chapters/SummaryChapter.h"
#include "tests/chapters/SummaryFixture.h"

using namespace chapter_testing;

namespace {

// The full-width dash printed in each cell of a member that is not chosen or no longer in its
// catalogue.
const std::string kUnchosen = u8"－";

// One spoiled model: spoil edits the project after setup, write emits the table under test, and
// the row found by rowHead is checked at the listed cell indexes.
struct UnchosenCase {
    const char* name;
    void (*spoil)();                 // puts an index that names no loaded entry into the model
    void (*write)(CQorinFile& f);
    const char* rowHead;             // the row of the spoiled member
    std::vector<int> unchosenCells;  // cells that must show the member as unchosen
};

TEST(UnchosenMembers, AnIndexOutsideTheLoadedCatalogueIsPrintedAsUnchosen)
{
    // Covers -1, indexes at or past the catalogue bounds, and a loaded count cut to zero so that a
    // once-valid ring index names no entry; in that case only the ring's cells 4 to 6 turn to
    // dashes.
    const UnchosenCase cases[] = {
        {"frame members: plate not chosen", [] { g_OuterFrames[1].linerPlate = -1; },
         [](CQorinFile& f) { WriteInputFrameMemberTable(f, 6); }, " 2@c;10.000@c;", {2, 3}},
        {"frame members: plate and ring beyond the catalogues",
         [] {
             g_OuterFrames[1].linerPlate = kMaxLinerPlates;
             g_OuterFrames[1].ringSection = kMaxSteelSections + 20;
         },
         [](CQorinFile& f) { WriteInputFrameMemberTable(f, 6); }, " 2@c;10.000@c;", {2, 3, 4, 5, 6}},
        {"frame members: ring loaded once, catalogue shortened since", [] { g_SteelSectionCount = 0; },
         [](CQorinFile& f) { WriteInputFrameMemberTable(f, 6); }, " 2@c;10.000@c;", {4, 5, 6}},
        {"limit depth: plate and ring beyond the catalogues",
         [] {
             g_LimitDepthRows[1].linerPlate = 2;
             g_LimitDepthRows[1].ringSection = 7;
         },
         [](CQorinFile& f) { WriteCriticalDepthTable(f, FALSE); }, " 2@c;", {1, 2}},
        {"summary: plate and ring beyond the catalogues",
         [] {
             g_OuterFrames[1].linerPlate = 60;
             g_OuterFrames[1].ringSection = 3;
         },
         [](CQorinFile& f) { WriteSummaryBendingTable(f); }, " 2@c;10.000@c;", {2, 3}},
        {"wale and strut levels: members not chosen",
         [] {
             // spoil runs after the circular project is set up, so these cases replace it with the
             // oval beams project before editing its strut levels.
             SetUpOvalBeamsProject(Units::SI);
             g_StrutLevels[0].waleSection = -1;
             // -1 for the wale and an index at the catalogue bound for the strut: both must print
             // as dashes in the same row.
             g_StrutLevels[0].strutSection = kMaxSteelSections;
         },
         [](CQorinFile& f) { WriteInputWaleStrutTable(f, 6); }, " 1@c; 2.000@c;", {2, 3, 4, 6, 7, 8}},
        {"summary wale and strut: members not chosen",
         [] {
             SetUpOvalBeamsProject(Units::SI);
             g_StrutLevels[0].waleSection = -1;
             g_StrutLevels[0].strutSection = -1;
         },
         [](CQorinFile& f) {
             // Both summary tables go into one report and the row is looked up across their
             // combined lines; only cell 2 is checked.
             WriteSummaryWaleTable(f);
             WriteSummaryStrutTable(f);
         },
         " 1@c; 2.000@c;", {2}},
    };
    for (const UnchosenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from the circular project before its own spoil is applied.
        SetUpCircularProject(Units::SI);
        c.spoil();
        ReportUnderTest report;
        c.write(report.File());
        const std::vector<std::string> lines = report.Lines();
        const std::vector<std::string> row = TableRowCells(lines, c.rowHead);
        // ASSERT ends the case when the row is missing, before any cell is read.
        ASSERT_FALSE(row.empty());
        for (int cell : c.unchosenCells) EXPECT_EQ(row.at(cell), kUnchosen) << "cell " << cell;
        // Nothing of an empty catalogue row (a zero height or thickness) is printed.
        EXPECT_EQ(CountLines(lines, u8"H－0@"), 0);
        // Both the full-width and the padded ASCII spelling are checked.
        EXPECT_EQ(CountLines(lines, u8"H-  0@"), 0);
    }
}

TEST(UnchosenMembers, AVerticalBeamNotChosenIsNamedAsSuch)
{
    SetUpOvalBeamsProject(Units::SI);
    // -1 reaches both the input table and the summary table, written one after the other into the
    // same report.
    g_VerticalBeamSection = -1;
    ReportUnderTest report;
    WriteInputVerticalBeamTable(report.File(), 6);
    WriteSummaryVerticalBeamTable(report.File());
    const std::string text = report.Text();
    // The record is matched with its trailing newline, so the dash must end the text and nothing
    // may follow it.
    EXPECT_NE(text.find(u8"Text=使用部材                      －\n"), std::string::npos);
    EXPECT_NE(text.find(u8"Text=縦梁の検討　[－]\n"), std::string::npos);
}

TEST(InputDataChapter, RingFlagIsSetByARingAndNeverCleared)
{
    // shape picks the fixture, ringOfSection2 is the ring index of frame 1, flagBefore presets the
    // global flag and flagAfter is what writing the conditions table must leave in it.
    struct {
        int shape;
        int ringOfSection2;
        int flagBefore;
        int flagAfter;
        bool boltStressLine;
    } cases[] = {
        {ShaftShape::Rectangular, 0, 0, 1, true},
        {ShaftShape::Rectangular, -1, 0, 0, false},
        {ShaftShape::Rectangular, -1, 1, 1, true},  // an earlier ring is not forgotten
        {ShaftShape::Circular, 0, 0, 1, false},     // only a rectangular shaft has bolted joints
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.shape << " ring " << c.ringOfSection2 << " flag " << c.flagBefore);
        if (c.shape == ShaftShape::Rectangular) SetUpRectRingsProject(Units::SI);
        else SetUpCircularProject(Units::SI);
        g_OuterFrames[1].ringSection = c.ringOfSection2;
        // Writing the conditions table updates this global: a chosen ring sets it to 1 and no ring
        // leaves it as it was, so a 1 survives a project without rings.
        g_HasReinforcementRings = c.flagBefore;
        ReportUnderTest report;
        WriteInputConditionsTable(report.File(), report.Columns(), "a.zlk");
        const std::vector<std::string> lines = report.Lines();
        EXPECT_EQ(g_HasReinforcementRings, c.flagAfter);
        // The bolt stress line needs both a rectangular shaft and the flag at 1: the circular case
        // sets the flag yet prints no line.
        EXPECT_EQ(CountLines(lines, u8"継手ボルトの許容応力度"), c.boltStressLine ? 1 : 0);
    }
}

TEST(InputDataChapter, DimensionAndOptionalLinesByShapeAndOptions)
{
    SetUpCircularProject(Units::SI);
    // Both options off, so none of the three optional lines checked below may appear for the round
    // shaft.
    g_GroundWaterOn = 0;
    g_ConstantPressureBelow = 0;
    ReportUnderTest round;
    WriteInputConditionsTable(round.File(), round.Columns(), "a.zlk");
    const std::vector<std::string> lines = round.Lines();
    EXPECT_EQ(CountLines(lines, u8"立坑直径"), 1);
    EXPECT_EQ(CountLines(lines, u8"立坑短径"), 0);
    EXPECT_EQ(CountLines(lines, u8"地下水位の深度"), 0);
    EXPECT_EQ(CountLines(lines, u8"水の単位体積重量"), 0);
    EXPECT_EQ(CountLines(lines, u8"土圧強度が一定となる深度"), 0);

    // The oval project prints its short and long dimensions in place of the diameter.
    SetUpOvalBeamsProject(Units::SI);
    ReportUnderTest oval;
    WriteInputConditionsTable(oval.File(), oval.Columns(), "a.zlk");
    const std::vector<std::string> ovalLines = oval.Lines();
    EXPECT_EQ(CountLines(ovalLines, u8"立坑直径"), 0);
    EXPECT_EQ(CountLines(ovalLines, u8"立坑短径"), 1);
    EXPECT_EQ(CountLines(ovalLines, u8"立坑長径"), 1);
}

// Names come from the user or an edited catalogue: a ";" would end a cell or an attribute and an
// "@" would start markup, so they are printed in their full-width forms and every table row keeps
// its cells.
TEST(InputDataChapter, TypedNamesCannotBreakARecordOrACell)
{
    SetUpOvalBeamsProject(Units::SI);
    // Both ";" and "@" in one name; the expected line shows them full-width while the "^{1}"
    // around them passes through unchanged.
    g_ProjectName = "A;B@^{1}";
    g_SteelSections[0].name = "H;125";       // the ring of section 2
    g_SteelSections[1].name = "V@200";       // the vertical beam
    g_SteelSections[2].name = "W;250";       // the wales
    g_SteelSections[3].name = "S@300";       // the struts
    g_ConstructionSteps[2].name = "最終;掘削@";
    ReportUnderTest conditions;
    // The file name is printed too, so it gets the same treatment.
    WriteInputConditionsTable(conditions.File(), conditions.Columns(), "p;q@.zlk");
    const std::vector<std::string> conditionLines = conditions.Lines();
    EXPECT_EQ(CountLines(conditionLines, u8"物件名                  A；B＠^{1}"), 1);
    EXPECT_EQ(CountLines(conditionLines, u8"ファイル名              p；q＠.zlk"), 1);

    // cells is the exact cell count of the row, so a raw ";" left in a name would add a cell and
    // fail the size check; nameCell is where the name must appear.
    struct {
        const char* name;
        void (*write)(CQorinFile& f);
        const char* rowHead;
        size_t cells;
        size_t nameCell;
        std::string expected;
    } tables[] = {
        {"frame members", [](CQorinFile& f) { WriteInputFrameMemberTable(f, 6); }, " 2@c; 8.000@c;", 8, 5,
         u8"H；125"},
        {"steel catalogue", [](CQorinFile& f) { WriteInputSteelTable(f, 6); }, " 4@c;", 11, 1, u8"S＠300"},
        {"wales", [](CQorinFile& f) { WriteInputWaleStrutTable(f, 6); }, " 1@c; 2.000@c;", 10, 3, u8"W；250"},
        {"struts", [](CQorinFile& f) { WriteInputWaleStrutTable(f, 6); }, " 1@c; 2.000@c;", 10, 7, u8"S＠300"},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.name);
        ReportUnderTest report;
        t.write(report.File());
        // Wales and struts share one row of the same table, read at cells 3 and 7.
        const std::vector<std::string> row = TableRowCells(report.Lines(), t.rowHead);
        ASSERT_EQ(row.size(), t.cells);
        EXPECT_EQ(row.at(t.nameCell), t.expected);
    }

    ReportUnderTest beam;
    WriteInputVerticalBeamTable(beam.File(), 6);
    // The vertical beam's name is checked within its whole line of the member table, followed by
    // its section figures.
    EXPECT_EQ(CountLines(beam.Lines(), u8"[ 2]               V＠200  H-200×200×8.0×12.0"), 1);

    ReportUnderTest concrete;
    WriteLevellingConcreteChapter(concrete.File(), concrete.Columns());
    // The step name edited above comes back through the levelling-concrete chapter.
    EXPECT_EQ(CountLines(concrete.Lines(), u8"施工名称：最終；掘削＠"), 1);
}

TEST(InputMemberTables, JointPositionRowsByJointCount)
{
    // Joints against rows printed and rows with a short-side value: 4 gives 2 and 2, 6 gives 4 and
    // 2, 8 gives 4 and 4, and the odd count 5 gives no rows.
    struct {
        int joints;
        int rows;
        int shortRows;
    } cases[] = {{4, 2, 2}, {6, 4, 2}, {8, 4, 4}, {5, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.joints);
        SetUpRectRingsProject(Units::SI);
        g_JointCount = c.joints;
        // Positions 3 and 4 of the short side hold values, yet with 6 joints their rows print an
        // empty short cell, so that column follows the joint count, not the stored positions.
        g_JointPositionsShort[2] = 1500;
        g_JointPositionsShort[3] = 2000;
        ReportUnderTest report;
        WriteInputJointPositionTable(report.File(), 6);
        const std::vector<std::string> lines = report.Lines();
        int rows = 0, shortRows = 0;
        // Row heads " 1@c;" to " 4@c;" are probed; a head that is not found counts as no row.
        for (int i = 1; i <= 4; ++i) {
            const std::vector<std::string> row = TableRowCells(lines, " " + std::to_string(i) + "@c;");
            if (row.empty()) continue;
            ++rows;
            // Cell 2 is the short-side position; a non-empty cell counts as a short row.
            if (!row.at(2).empty()) ++shortRows;
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(shortRows, c.shortRows);
    }
}

TEST(InputMemberTables, StepsAcrossStrutDepthsDownAndNoWaleCellsWithoutWales)
{
    SetUpOvalBeamsProject(Units::SI);
    g_ConstructionStepCount = 4;
    // A fourth step copied from the third, so the step table spans one more row.
    g_ConstructionSteps[3] = g_ConstructionSteps[2];
    // Without wales the vertical beam table's wale cells become a dash and an empty cell.
    g_NoWales = 1;
    ReportUnderTest steps;
    WriteInputStepTable(steps.File(), 6);
    const std::vector<std::string> stepLines = steps.Lines();
    // The column record lists eight widths and must be written exactly once.
    EXPECT_EQ(CountLines(stepLines, "Column=7;5;10;8;8;8;8;8;Switch=4;"), 1);
    EXPECT_EQ(TableRowCells(stepLines, " 2@c; 5.000@c;"),
              (std::vector<std::string>{" 2", " 5.000", u8"切梁", u8"－", u8"○", u8"○", u8"○"}));
    ReportUnderTest report;
    WriteInputVerticalBeamTable(report.File(), 6);
    const std::vector<std::string> lines = report.Lines();
    EXPECT_EQ(TableRowCells(lines, " 1@c; 2.000@c;").at(2), u8"－");
    EXPECT_EQ(TableRowCells(lines, " 1@c; 2.000@c;").at(3), "");
    EXPECT_EQ(TableRowCells(lines, " 1@c; 2.000@c;").at(7), "H-300X300");
    EXPECT_EQ(CountLines(lines, u8"切梁詳細"), 0);
    EXPECT_EQ(CountLines(lines, u8"均しコンクリート"), 1);
    // Clearing the concrete flag of step 3 removes the levelling-concrete line from the vertical
    // beam table.
    g_ConcreteStepFlags[2] = 0;
    ReportUnderTest without;
    WriteInputVerticalBeamTable(without.File(), 6);
    EXPECT_EQ(CountLines(without.Lines(), u8"均しコンクリート"), 0);
}

TEST(CriticalDepthTable, RowsEndAtTheFirstUnusedRowOrAfterTen)
{
    SetUpCircularProject(Units::SI);
    // Every row gets plate index 0, ring -1 and a last field of 0.5×(j+1), so row 10 shows 0.5×10
    // = 5.000 in cell 4.
    for (int j = 0; j < kLimitDepthRows; ++j) g_LimitDepthRows[j] = {0, -1, 0.0, 1.0, 2.0, 0.5 * (j + 1)};
    // Ten rows is the most the count reports.
    EXPECT_EQ(CriticalDepthRowCount(), 10);
    ReportUnderTest all;
    WriteCriticalDepthChapter(all.File(), all.Columns(), FALSE);
    const std::vector<std::string> lines = all.Lines();
    EXPECT_EQ(TableRowCells(lines, "10@c;").at(4), "   5.000");
    int rows = 0;
    for (const std::string& line : lines) rows += line.rfind("4", 0) == 0 ? 1 : 0;
    EXPECT_EQ(rows, 13);

    // A plate index of -1 ends the table: with row 4 cleared only 3 rows count although rows after
    // it are filled, and clearing row 1 leaves none.
    g_LimitDepthRows[3].linerPlate = -1;
    EXPECT_EQ(CriticalDepthRowCount(), 3);
    g_LimitDepthRows[0].linerPlate = -1;
    EXPECT_EQ(CriticalDepthRowCount(), 0);
}

TEST(CriticalDepthTable, SummaryFormHasNoHeadingAndItsTitleAtThreeForARectangularShaft)
{
    struct {
        void (*setUp)(Units);
        // inSummary selects the summary form; headings is how many chapter headings it must print
        // and title the exact title record.
        BOOL inSummary;
        int headings;
        const char* title;
    } cases[] = {
        {SetUpCircularProject, FALSE, 1, u8"LeftMargin=8;UnderLine=0;Text=限界深度表"},
        {SetUpCircularProject, TRUE, 0, u8"LeftMargin=8;UnderLine=0;Text=限界深度表"},
        {SetUpRectRingsProject, FALSE, 1, u8"LeftMargin=8;UnderLine=0;Text=限界深度表"},
        {SetUpRectRingsProject, TRUE, 0, u8"LeftMargin=3;UnderLine=0;Text=限界深度表"},
    };
    for (const auto& c : cases) {
        c.setUp(Units::SI);
        ReportUnderTest report;
        WriteCriticalDepthChapter(report.File(), report.Columns(), c.inSummary);
        const std::vector<std::string> lines = report.Lines();
        EXPECT_EQ(CountLines(lines, u8"Text=限界深度の算出"), c.headings);
        EXPECT_EQ(CountLines(lines, c.title), 1) << c.title;
        // The title is the first line in the summary form and the third line otherwise.
        EXPECT_EQ(lines.at(c.inSummary ? 0 : 2).find(c.title) != std::string::npos, true);
    }
}

TEST(LevellingConcreteChapter, OneCheckPerStepWithTheStoredVerdict)
{
    SetUpOvalBeamsProject(Units::SI);
    // With every step's concrete flag off the chapter writes nothing at all, not even a heading.
    for (int s = 0; s < 3; ++s) g_ConcreteStepFlags[s] = 0;
    ReportUnderTest none;
    WriteLevellingConcreteChapter(none.File(), none.Columns());
    EXPECT_TRUE(none.Lines().empty());

    // Step 1 is stored as failing although its printed stress is below σca, step 2 as passing
    // although above: the sign and the sentence follow the flag.
    const struct {
        double stress;
        int ok;
    } steps[3] = {{2.0, 0}, {5.0, 1}, {0.9, 1}};
    for (int s = 0; s < 3; ++s) {
        g_ConcreteStepFlags[s] = 1;
        // Only the stress and the verdict flag differ between steps; the first two values are the
        // same for all three.
        g_ConcreteResults[s] = {80.0, 90000.0, steps[s].stress, steps[s].ok};
    }
    ReportUnderTest three;
    WriteLevellingConcreteChapter(three.File(), three.Columns());
    const std::vector<std::string> lines = three.Lines();
    EXPECT_EQ(CountLines(lines, u8"Text=コンクリートの応力照査"), 3);
    // Each verdict sign appears once, with σca printed as 3.0 against stresses 2.0 and 5.0; step 3
    // passes and is not matched.
    EXPECT_EQ(CountLines(lines, u8"＝ 2.0 ＞ σ_{ca}  ＝ 3.0 (N/mm^{2})"), 1);
    EXPECT_EQ(CountLines(lines, u8"＝ 5.0 ≦ σ_{ca}  ＝ 3.0 (N/mm^{2})"), 1);
    EXPECT_EQ(CountLines(lines, u8"よって危険である。"), 1);
    // No page feed and no blank line between the steps.
    EXPECT_EQ(CountLines(lines, "@f;"), 0);
    // For each check heading the line before it must not end in an empty "Text=", which would be a
    // blank text record between steps.
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].find(u8"Text=コンクリートの応力照査") == std::string::npos) continue;
        const std::string& before = lines[i - 1];
        EXPECT_FALSE(before.size() >= 5 && before.compare(before.size() - 5, 5, "Text=") == 0) << i;
    }
}

TEST(LevellingConcreteChapter, BeamSpacingShownInTheSectionLengthUnit)
{
    for (const Units units : {Units::SI, Units::Conventional}) {
        SetUpOvalBeamsProject(units);
        // 1.25 is printed as 1250.0 in SI and as 125.0 in the conventional units, with the figure
        // before it 150 against 15.
        g_VerticalBeamSpacing = 1.25;
        ReportUnderTest report;
        WriteLevellingConcreteChapter(report.File(), report.Columns());
        const std::string expected = units == Units::SI ? u8"150×1250.0×0.5" : u8"15×125.0×0.5";
        EXPECT_EQ(CountLines(report.Lines(), expected), 1) << expected;
    }
}

TEST(QuantityChapter, TableFromAHandCountedTally)
{
    // The empty tally still writes the chart frame: the column record, the header row, the unit
    // row and the closing record.
    ResetQuantityTally();
    {
        ReportUnderTest empty;
        WriteQuantityChapter(empty.File(), empty.Columns());
        const std::vector<std::string> lines = empty.Lines();
        EXPECT_EQ(CountLines(lines, "Column=3;20;40;10;Switch=4;"), 1);
        EXPECT_EQ(CountLines(lines, u8"名称@c;サイズ@c;数量@c;"), 1);
        EXPECT_EQ(lines.back(), "@Chart_End;");
        EXPECT_EQ(lines[lines.size() - 2], u8";(mm)@c;;");
    }
    // Rows end at the first count of 0, even with counts after it; LP-4 is the last plate row.
    g_TallyPlateThicknesses[0] = 4.5;
    // Plate thickness 4.5 with 3 counted gives the single plate row LP-4 t=4.5.
    g_TallyPlateCounts[19][0] = 3;
    g_BoltsM16x45 = 12;
    // Strut rows 0 and 2 both count 6, but row 1 has count 0, so only row 0 is printed; its size
    // comes from the numeric fields, not from the name string.
    g_TallyStrutRows[0] = {"H-300X300", 300, 300, 10, 15, 3000};
    g_TallyStrutCounts[0] = 6;
    g_TallyStrutRows[2] = {"H-350X350", 350, 350, 12, 19, 3000};
    g_TallyStrutCounts[2] = 6;
    // The wale row has no count set and the vertical beam count is 0, so neither gives an entry.
    g_TallyWaleRows[0] = {"H-250X250", 250, 250, 9, 14, 0};
    g_TallyVerticalBeamCount = 0;
    g_TallyVerticalBeamRow = {"H-200X200", 200, 200, 8, 12, 8000};
    ReportUnderTest report;
    WriteQuantityChapter(report.File(), report.Columns());
    const std::vector<std::string> lines = report.Lines();
    std::vector<std::string> entries;
    // Entry rows are picked out by their "@l;" cells; the header and unit rows have none.
    for (const std::string& line : lines)
        if (line.find("@l;") != std::string::npos) entries.push_back(line);
    EXPECT_EQ(entries, (std::vector<std::string>{
                           u8"ライナープレート@l;LP-4       t=4.5@l;     3@c;",
                           u8"組立ボルト@l;M16×45  (8.8 LP用)@l;    12@c;",
                           u8"切梁@l;H300×300×10.0×15.0×3000.0@l;     6@c;",
                       }));
}

}  // namespace
