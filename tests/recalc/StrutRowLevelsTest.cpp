// Strut rows that share a depth, installed alone, together or in turn: every row a step installs
// is checked as the member of its own strut-depth row, in the strut and wale chapters, in the
// envelopes per level and in the automatic designs. The project is the handed one (rows 1 at
// 2.0 m, 2 and 3 at 5.0 m, 4 at 8.5 m, the levelling concrete at 12.0 m; steps at 3.0, 6.0, 9.5
// and 12.0 m, step 2 installing rows 1 and 3), run through the recalculation and the report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "framework/core/Paths.h"
#include "report/UnitLabels.h"
#include "reportdriver/CalculationReport.h"
#include "stages/MemberStages.h"
#include "tests/recalc/RecalcFixture.h"

namespace {

constexpr double kForce = 605.211;  // the lone row's force in the unsafe variant, kN

// ---- reading the report ------------------------------------------------------------------------

// The cells of a table row ("a@c; b@c;...;"), without the alignment codes and padding blanks.
std::vector<std::string> Cells(const std::string& row)
{
    std::vector<std::string> cells;
    std::istringstream in(row);
    for (std::string cell; std::getline(in, cell, ';');) {
        const size_t at = cell.find('@');
        if (at != std::string::npos) cell.erase(at);
        cell.erase(0, cell.find_first_not_of(' '));
        cells.push_back(cell);
    }
    return cells;
}

// The body rows of the table written under the text line `title` (rows whose first cell is a
// row number).
std::vector<std::vector<std::string>> TableUnder(const std::vector<std::string>& lines, const std::string& title)
{
    std::vector<std::vector<std::string>> rows;
    const std::string marker = "Text=" + title;
    auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.size() >= marker.size() && l.compare(l.size() - marker.size(), marker.size(), marker) == 0;
    });
    if (at == lines.end()) return rows;
    while (at != lines.end() && at->rfind("@Chart_Begin", 0) != 0) ++at;
    for (; at != lines.end() && at->rfind("@Chart_End", 0) != 0; ++at) {
        const std::vector<std::string> cells = Cells(*at);
        if (at->find("@c;") != std::string::npos && !cells.empty() && !cells[0].empty() &&
            std::isdigit(static_cast<unsigned char>(cells[0][0])))
            rows.push_back(cells);
    }
    return rows;
}

struct Block {
    int step;           // 1-based, from "施工ステップ N"
    int number;         // N of "N段目"
    std::string depth;  // as printed after "深度"
    std::string member; // the sentence after "ここで　"
};

// The blocks of the chapter under the heading `title`, up to the next chapter.
std::vector<Block> ChapterBlocks(const std::vector<std::string>& lines, const std::string& title)
{
    std::vector<Block> blocks;
    bool inside = false;
    int step = 0;
    for (const std::string& l : lines) {
        if (l.find("Section=1;") != std::string::npos) {
            inside = l.find("Text=" + title + ";") != std::string::npos;
            continue;
        }
        if (!inside) continue;
        const size_t text = l.find(";Text=");
        if (text == std::string::npos) continue;
        const std::string t = l.substr(text + 6);
        if (t.rfind("施工ステップ ", 0) == 0) {
            step = std::stoi(t.substr(std::string("施工ステップ ").size()));
        } else if (t.find("段目　深度　") != std::string::npos) {
            const std::string depth = t.substr(t.find("深度　") + std::string("深度　").size());
            blocks.push_back({step, std::stoi(t), depth.substr(depth.find_first_not_of(' ')), ""});
        } else if (t.rfind("ここで　", 0) == 0 && !blocks.empty()) {
            blocks.back().member = t.substr(std::string("ここで　").size());
        }
    }
    return blocks;
}

// What the report's input tables say each step's blocks must name: per step, the installed
// strut rows in table order, each with its depth and the member of its own level (the k-th
// strut row is the k-th row of the wale and strut table).
struct Expected {
    std::string depth;
    std::string member;  // catalogue name, as the member sentence starts
    std::string count;
};

std::map<int, std::vector<Expected>> ExpectedBlocks(const std::vector<std::string>& lines, bool wale)
{
    const auto steps = TableUnder(lines, "施工ステップ");
    const auto levels = TableUnder(lines, "腹起し・切梁");
    std::map<int, std::vector<Expected>> expected;
    int level = 0;
    for (const auto& row : steps) {
        if (row[2] != "切梁") continue;
        const auto& members = levels.at(level++);
        for (size_t s = 3; s < row.size(); ++s)
            if (row[s] == "○")
                expected[int(s) - 2].push_back(
                    {row[1], wale ? members[3] : members[7], wale ? members[5] : members[9]});
    }
    return expected;
}

void ExpectEveryBlockNamesItsRowsMember(const std::string& report, bool wale)
{
    const std::vector<std::string> lines = testing_support::TextLines(report);
    const auto expected = ExpectedBlocks(lines, wale);
    const std::vector<Block> blocks = ChapterBlocks(lines, wale ? "腹起しの設計" : "切梁の設計");
    ASSERT_FALSE(expected.empty());
    std::map<int, int> seen;
    for (const Block& b : blocks) {
        SCOPED_TRACE(testing::Message() << (wale ? "wale" : "strut") << " step " << b.step << " block " << b.number);
        ASSERT_TRUE(expected.count(b.step));
        const auto& rows = expected.at(b.step);
        ASSERT_LE(b.number, int(rows.size()));
        EXPECT_EQ(b.number, ++seen[b.step]);
        const Expected& e = rows[b.number - 1];
        EXPECT_EQ(b.depth, e.depth + " m");
        EXPECT_EQ(b.member.rfind(e.member + " ", 0), 0u) << b.member;
        EXPECT_NE(b.member.find(e.count == "1" ? "を用いる。" : "を" + e.count + "本用いる"), std::string::npos)
            << b.member;
    }
    for (const auto& [step, rows] : expected) EXPECT_EQ(seen[step], int(rows.size())) << "step " << step;
}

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

// Two and three rows at one depth, each installed alone, first, last or in turn between steps,
// with and without wales: every block of the strut and wale chapters names the member that the
// report's own input tables give the row it checks.
TEST_F(StrutRowLevels, EveryBlockNamesTheMemberOfTheRowItChecks)
{
    // Rows: 0 at 2.0 m, 1 and 2 at 5.0 m, 3 at 8.5 m (5.0 m with three rows), 4 the concrete.
    const struct {
        const char* name;
        bool threeRows;
        std::function<void(StrutRowLevels&)> steps;
    } cases[] = {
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
    for (const bool wales : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (wales ? ", with wales" : ", without wales"));
            Open();
            DistinctStruts();
            if (wales) UseWales();
            if (c.threeRows) {
                g_StrutDepths[3].depth = 5.0;
                g_StrutLevels[3].depth = 5.0;
            }
            c.steps(*this);
            RecalculateCompletely();
            const std::string report = Report();
            ExpectEveryBlockNamesItsRowsMember(report, false);
            if (wales) ExpectEveryBlockNamesItsRowsMember(report, true);
        }
    }
}
