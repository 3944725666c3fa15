// Strut rows that share a depth, installed alone, together or in turn: every row a step installs
// is checked as the member of its own strut-depth row, in the strut and wale chapters, in the
// envelopes per level and in the automatic designs. The project is the handed one (rows 1 at
// 2.0 m, 2 and 3 at 5.0 m, 4 at 8.5 m, the levelling concrete at 12.0 m; steps at 3.0, 6.0, 9.5
// and 12.0 m, step 2 installing rows 1 and 3), run through the recalculation and the report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/CommandTable.h"
#include "framework/core/Paths.h"
#include "report/UnitLabels.h"
#include "reportdriver/CalculationReport.h"
#include "stages/MemberStages.h"
#include "tests/recalc/MemberBlocks.h"
#include "tests/recalc/RecalcFixture.h"

using member_blocks::ExpectEveryBlockNamesItsRowsMember;

namespace {

constexpr double kForce = 605.211;  // the lone row's force in the unsafe variant, kN

// ---- the project ---------------------------------------------------------------------------------

class StrutRowLevels : public RecalcTest {
public:
    void Open()
    {
        ASSERT_TRUE(Doc()->OnOpenDocument(
            CString(ZELKORA_SOURCE_DIR "/tests/batch/damaged/project-strut-second-row-alone.zkr")));
        ASSERT_EQ(g_StrutLevelCount, 4);
    }
    void Install(int step, std::initializer_list<int> rows)
    {
        std::fill(std::begin(g_ConstructionSteps[step].installed), std::end(g_ConstructionSteps[step].installed), 0);
        for (int k : rows) g_ConstructionSteps[step].installed[k] = 1;
    }
    // Wales at every level, each of its own section.
    void UseWales()
    {
        const int sections[] = {7, 5, 8, 6};
        g_NoWales = 0;
        for (int i = 0; i < g_StrutLevelCount; ++i) {
            g_StrutLevels[i].waleSection = sections[i];
            g_StrutLevels[i].waleCount = 1;
        }
        g_StrutsInPlan = 2;
        g_StrutEccentricity = 0.5;
    }
    // A strut of its own section at every level, so that a block naming another level's member
    // shows.
    void DistinctStruts()
    {
        const int sections[] = {6, 3, 7, 4};
        for (int i = 0; i < g_StrutLevelCount; ++i) {
            g_StrutLevels[i].strutSection = sections[i];
            g_StrutLevels[i].strutCount = 1;
        }
    }
    void RecalculateCompletely()
    {
        Recalculate();
        ASSERT_TRUE(Boxes().empty()) << Boxes().front().text.ToUtf8();
        ASSERT_TRUE(Doc()->AreResultsComplete());
    }
    // The report's bytes as the report command writes them (CP932, as the literals here).
    std::string Report()
    {
        const CString folder = m_folder.File("report/");
        if (!AfxFolderExists(folder)) AfxCreateFolder(folder);
        const CString path = WriteReportFolder(Doc(), ReportUnitSystemOf(g_UnitSystem), folder, FALSE);
        EXPECT_FALSE(path.IsEmpty());
        return testing_support::ReadFileBytes(path);
    }
    // The handed project with the sections of levels 2 and 3 exchanged (level 3 the H-175) and
    // step 2 excavated to 12.0 m: its lone row at 5.0 m carries 605.211 kN on the H-175.
    void OpenUnsafe()
    {
        Open();
        std::swap(g_StrutLevels[1].strutSection, g_StrutLevels[2].strutSection);
        std::swap(g_StrutLevels[1].strutCount, g_StrutLevels[2].strutCount);
        g_ConstructionSteps[1].excavationDepth = 12.0;
    }
    // The levels a program before rows had levels of their own stored: every row at a shared
    // depth the first level there; without wales the wale results' levels 0.
    void StoreLevelsByDepth()
    {
        for (int s = 0; s < g_ConstructionStepCount; ++s) {
            for (int j = 0; j < g_WaleCounts[s]; ++j) {
                int first = 0;
                while (g_StrutLevels[first].depth != g_WaleDepths[s][j]) ++first;
                g_StrutResults[s][j].level = first;
                g_WaleResults[s][j].level = g_NoWales ? 0 : first;
            }
        }
    }
    // Results not complete: 計算書出力 refuses to write the report and asks for the recalculation.
    void ExpectTheReportCommandAsksForTheRecalculation()
    {
        EXPECT_FALSE(Doc()->AreResultsComplete());
        int dialogs = 0;
        ReportSteps steps;
        steps.runDialog = [&dialogs] { return ++dialogs, IDCANCEL; };
        steps.writeShapeDrawing = [](const CString&, int) { return FALSE; };
        steps.writeReport = [](CZelkoDoc*, int, BOOL) {};
        SetReportSteps(steps);
        const auto& boxes = CHeadlessBackend::Get().MessageBoxes();
        const size_t before = boxes.size();
        Command(ID_REPORT_OUTPUT);
        SetReportSteps({});
        ASSERT_EQ(boxes.size(), before + 1);
        EXPECT_EQ(boxes.back().text, CString("計算結果がありません。再計算を実行してください。"));
        EXPECT_EQ(dialogs, 0);
    }
    // The step-2 result of the row at 5.0 m.
    const StrutResult& LoneRow() const { return g_StrutResults[1][1]; }
};

}  // namespace

// Worked by hand: the H-175 (A = 51.42 cm², i_y = 4.37 cm) standing alone at 5.0 m in step 2
// carries N = 605.211 kN: σ = 605.211·10³ / 5142 = 117.70 → 117.7 N/mm². Its length between
// the vertical beams is l_k = 2200 mm, H_k = 2200 / 43.7 = 50.34, so σHNa = 140 − 0.82 (50.34
// − 18) = 113.48 → 113.5 N/mm²: the strut fails, and the report says so.
TEST_F(StrutRowLevels, TheLoneSmallStrutAtASharedDepthIsCheckedAsItselfAndFails)
{
    OpenUnsafe();
    const SteelSection& h175 = g_SteelSections[g_StrutLevels[2].strutSection];
    ASSERT_DOUBLE_EQ(h175.height, 175);
    ASSERT_DOUBLE_EQ(h175.area, 51.42);
    ASSERT_DOUBLE_EQ(h175.radiusY, 4.37);
    RecalculateCompletely();

    ASSERT_EQ(g_WaleCounts[1], 2);
    const StrutResult& r = LoneRow();
    EXPECT_EQ(r.level, 2);
    EXPECT_NEAR(r.axialForce, kForce, 0.0005);
    EXPECT_DOUBLE_EQ(r.totalArea, 51.42);
    EXPECT_DOUBLE_EQ(r.strutLength, 2200);
    EXPECT_NEAR(r.slenderness, 2200 / 43.7, 1e-9);
    EXPECT_DOUBLE_EQ(r.allowableStress, 113.5);
    EXPECT_DOUBLE_EQ(r.stress, 117.7);
    EXPECT_EQ(r.ok, 0);
    // The force lands in level 3's envelope; level 2 (the H-350, installed from step 3 on)
    // keeps its own, smaller one.
    EXPECT_EQ(std::memcmp(&g_StrutEnvelope[2], &r, sizeof r), 0);
    EXPECT_LT(g_StrutEnvelope[1].axialForce, kForce);
    EXPECT_EQ(g_StrutEnvelope[1].ok, 1);

    const std::string report = Report();
    for (const char* text : {"@frac{605.211×10^{3 }}{5.142×10^{3 }}", "117.7 ＞ σ_{HNa}  ＝ 113.5 (N/mm^{2})",
                             "Ａ　：鋼材の断面積      5.142×10^{3 } (mm^{2})", "Ｈ_{k} ＝ @frac{ｌ_{k}}{ｉ_{y}} ＝ 50.343 ",
                             // the summary's row of level 3, starred
                             " 3@c; 5.000@c;H-175@c;1@c; 605.211@c;*117.7@c; 113.5@c;"})
        EXPECT_NE(report.find(text), std::string::npos) << text;
    EXPECT_EQ(report.find("605.211×10^{3 }}{17.190"), std::string::npos);
}

// The automatic designs size each level for the forces of its own rows: the lone row's force
// in step 2 belongs to level 3, which therefore gets a member (it is installed in a step), and
// the designed members pass in every step.
TEST_F(StrutRowLevels, TheAutomaticDesignsSizeEachLevelForItsOwnRows)
{
    const struct {
        const char* name;
        bool unsafe;
        bool wales;
    } cases[] = {{"handed", false, false}, {"unsafe", true, false}, {"unsafe with wales", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.unsafe)
            OpenUnsafe();
        else
            Open();
        if (c.wales) UseWales();
        g_StrutCandidateCount = 0;
        for (int s : {3, 4, 5, 6, 7, 8}) g_StrutCandidates[g_StrutCandidateCount++] = s;
        g_StrutMaxStack = 1;
        g_WaleCandidateCount = 0;
        for (int s : {5, 6, 7, 8}) g_WaleCandidates[g_WaleCandidateCount++] = s;
        g_WaleMaxStack = 2;
        RecalculateCompletely();

        // The row alone at 5.0 m in step 2 is level 3's.
        ASSERT_EQ(g_WaleCounts[1], 2);
        ASSERT_DOUBLE_EQ(g_WaleDepths[1][1], 5.0);
        const double loneForce = LoneRow().axialForce;
        if (c.unsafe && !c.wales) {
            EXPECT_NEAR(loneForce, kForce, 0.0005);
        }

        if (c.wales) {
            WaleStrutLevel choice[kMaxWaleStrutLevels];
            std::copy(g_StrutLevels, g_StrutLevels + kMaxWaleStrutLevels, choice);
            ASSERT_EQ(DesignWales(g_StrutLevelCount, choice), 1);
            for (int i = 0; i < g_StrutLevelCount; ++i) {
                g_StrutLevels[i].waleSection = choice[i].waleSection;
                g_StrutLevels[i].waleCount = choice[i].waleCount;
            }
            ComputeStoredWales();
            for (int s = 0; s < g_ConstructionStepCount; ++s)
                for (int j = 0; j < g_WaleCounts[s]; ++j) EXPECT_EQ(g_WaleResults[s][j].ok, 1) << s << " " << j;
            EXPECT_EQ(g_WaleResults[1][1].level, 2);
            EXPECT_GE(g_WaleEnvelope[2].maxMoment, g_WaleResults[1][1].maxMoment);
        }

        WaleStrutLevel choice[kMaxWaleStrutLevels];
        std::copy(g_StrutLevels, g_StrutLevels + kMaxWaleStrutLevels, choice);
        ASSERT_EQ(DesignStruts(choice), 1);
        for (int i = 0; i < g_StrutLevelCount; ++i) {
            g_StrutLevels[i].strutSection = choice[i].strutSection;
            g_StrutLevels[i].strutCount = choice[i].strutCount;
        }
        ComputeStoredStruts();
        for (int s = 0; s < g_ConstructionStepCount; ++s)
            for (int j = 0; j < g_WaleCounts[s]; ++j) EXPECT_EQ(g_StrutResults[s][j].ok, 1) << s << " " << j;
        EXPECT_EQ(LoneRow().level, 2);
        EXPECT_GE(g_StrutEnvelope[2].axialForce, loneForce);
        if (c.unsafe) {
            // Level 2 carries less than the lone row: a member sized for level 3's force is
            // bigger than level 2's or the same.
            EXPECT_LT(g_StrutEnvelope[1].axialForce, loneForce);
            EXPECT_GE(g_SteelSections[choice[2].strutSection].area, g_SteelSections[choice[1].strutSection].area);
        }
    }
}

// Rows: 0 at 2.0 m, 1 and 2 at 5.0 m, 3 at 8.5 m (5.0 m with three rows), 4 the concrete: two and
// three rows at one depth, each installed alone, first, last or in turn between steps.
struct RowsVariant {
    const char* name;
    bool threeRows;
    std::function<void(StrutRowLevels&)> steps;
};

const RowsVariant kVariants[] = {
    {"second alone, then both", false, [](StrutRowLevels&) {}},
    {"first alone, then both", false, [](StrutRowLevels& t) { t.Install(1, {0, 1}); }},
    {"in turn between steps", false,
     [](StrutRowLevels& t) {
         t.Install(1, {0, 2});
         t.Install(2, {0, 1, 3});
     }},
    {"three: last alone, then last two, then all", true,
     [](StrutRowLevels& t) {
         t.Install(1, {0, 3});
         t.Install(2, {0, 2, 3});
     }},
    {"three: middle alone, then first alone", true,
     [](StrutRowLevels& t) {
         t.Install(1, {0, 2});
         t.Install(2, {0, 1});
     }},
    {"three: first and last, then middle alone", true,
     [](StrutRowLevels& t) {
         t.Install(1, {0, 1, 3});
         t.Install(2, {0, 2});
     }},
};

// The variant's inputs on the opened project, with a strut of its own at every level.
void SetUpVariant(StrutRowLevels& t, const RowsVariant& v, bool wales)
{
    t.Open();
    t.DistinctStruts();
    if (wales) t.UseWales();
    if (v.threeRows) {
        g_StrutDepths[3].depth = 5.0;
        g_StrutLevels[3].depth = 5.0;
    }
    v.steps(t);
}

// Every variant with and without wales, recalculated: body(wales, its report).
void ForEachRecalculatedVariant(StrutRowLevels& t, const std::function<void(bool, const std::string&)>& body)
{
    for (const bool wales : {false, true}) {
        for (const RowsVariant& v : kVariants) {
            SCOPED_TRACE(testing::Message() << v.name << (wales ? ", with wales" : ", without wales"));
            SetUpVariant(t, v, wales);
            t.RecalculateCompletely();
            body(wales, t.Report());
        }
    }
}

// Every block of the strut and wale chapters names the member that the report's own input
// tables give the row it checks.
TEST_F(StrutRowLevels, EveryBlockNamesTheMemberOfTheRowItChecks)
{
    ForEachRecalculatedVariant(*this, [](bool wales, const std::string& report) {
        ExpectEveryBlockNamesItsRowsMember(report, false);
        if (wales) ExpectEveryBlockNamesItsRowsMember(report, true);
    });
}

// Saved as this program saves it, each variant opens with its results and reports byte for byte
// as before; with the levels an older program stored (every row at a shared depth the first
// level there, the wale results of a project without wales at 0), its results are not valid and
// the report command asks for the recalculation, which gives that same report again.
TEST_F(StrutRowLevels, StoredResultsOfAnotherRowAreJudgedAtOpen)
{
    const CString today = m_folder.File("today.zkr"), older = m_folder.File("older.zkr");
    ForEachRecalculatedVariant(*this, [&](bool wales, const std::string& report) {
        ASSERT_TRUE(Doc()->OnSaveDocument(today));
        const std::vector<int> valid(g_ResultsValid, g_ResultsValid + kResultStages);

        ASSERT_TRUE(Doc()->OnOpenDocument(today));
        EXPECT_TRUE(Doc()->AreResultsComplete());
        EXPECT_EQ(std::vector<int>(g_ResultsValid, g_ResultsValid + kResultStages), valid);
        EXPECT_EQ(Report(), report);

        StoreLevelsByDepth();
        ASSERT_TRUE(Doc()->OnSaveDocument(older));
        const size_t boxes = CHeadlessBackend::Get().MessageBoxes().size();
        ASSERT_TRUE(Doc()->OnOpenDocument(older));
        ASSERT_EQ(CHeadlessBackend::Get().MessageBoxes().size(), boxes + 1);
        EXPECT_NE(CHeadlessBackend::Get().MessageBoxes().back().text.Find(wales ? "［腹起し］以降" : "［切梁］以降"), -1);
        EXPECT_EQ(g_ResultsValid[ResultStage::Struts], 0);
        EXPECT_EQ(g_ResultsValid[ResultStage::Wales], wales ? 0 : 1);
        EXPECT_EQ(g_ResultsValid[ResultStage::VerticalBeam], 1);
        ExpectTheReportCommandAsksForTheRecalculation();

        RecalculateCompletely();
        EXPECT_EQ(Report(), report);
    });
}

// The handed file, saved by a program before rows had levels of their own: its stored results
// check the lone row at 4.0 m in steps 2 and 3 as the H-400 of the first row there. It opens as
// stored, with its strut results not valid and a message saying so; the recalculation checks each row as its
// own member, and saved so, the project opens with its results and the same report.
TEST_F(StrutRowLevels, TheHandedOlderProjectAsksForTheRecalculation)
{
    const CString handed(ZELKORA_SOURCE_DIR "/tests/batch/damaged/project-older-lone-second-row.zkr");
    const size_t boxes = CHeadlessBackend::Get().MessageBoxes().size();
    ASSERT_TRUE(Doc()->OnOpenDocument(handed));
    ASSERT_EQ(CHeadlessBackend::Get().MessageBoxes().size(), boxes + 1);
    EXPECT_NE(CHeadlessBackend::Get().MessageBoxes().back().text.Find("［切梁］以降"), -1);
    EXPECT_FALSE(Doc()->IsModified());
    ASSERT_EQ(g_NoWales, 1);
    ASSERT_EQ(g_StrutResults[1][1].level, 1);  // as stored: the first level at 4.0 m
    EXPECT_EQ(std::vector<int>(g_ResultsValid, g_ResultsValid + kResultStages),
              (std::vector<int>{1, 1, 1, 1, 0, 0, 0}));
    // Its wale results, all level 0 as every calculation without wales left them, are no fault.
    for (int s = 0; s < g_ConstructionStepCount; ++s)
        for (int j = 0; j < g_WaleCounts[s]; ++j) ASSERT_EQ(g_WaleResults[s][j].level, 0);
    ExpectTheReportCommandAsksForTheRecalculation();
    // The inputs and the results as read: with the flags it had, it saves byte for byte.
    g_ResultsValid[ResultStage::Struts] = g_ResultsValid[ResultStage::LevellingConcrete] = 1;
    ASSERT_TRUE(Doc()->OnSaveDocument(m_folder.File("again.zkr")));
    EXPECT_EQ(testing_support::ReadFileBytes(m_folder.File("again.zkr")), testing_support::ReadFileBytes(handed));

    ASSERT_TRUE(Doc()->OnOpenDocument(handed));
    RecalculateCompletely();
    const std::string report = Report();
    ExpectEveryBlockNamesItsRowsMember(report, false);
    EXPECT_EQ(g_StrutResults[1][1].level, 2);
    EXPECT_EQ(g_StrutResults[2][1].level, 2);
    ASSERT_TRUE(Doc()->OnSaveDocument(m_folder.File("today.zkr")));
    ASSERT_TRUE(Doc()->OnOpenDocument(m_folder.File("today.zkr")));
    EXPECT_TRUE(Doc()->AreResultsComplete());
    EXPECT_EQ(Report(), report);
}
