// The summary chapter: its stars as value cases around each limit, its agreement with the
// verdict lines of the structural chapters, the tables chosen by shape and options and the page
// feed before the limit-depth table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "calc/Enums.h"
#include "calc/Mevanto.h"
#include "model/ProjectModel.h"
#include "report/chapters/AxialCompressionChapter.h"
#include "report/chapters/RingBendingChapter.h"
#include "report/chapters/RingBucklingChapter.h"
#include "report/chapters/SummaryChapter.h"
#include "tests/chapters/SummaryFixture.h"

using namespace chapter_testing;

namespace {

enum class Table { Buckling, Bending, Compression, Judgement, VerticalBeam, Concrete };

struct StarCase {
    Table table;
    double value;  // qa, σL or a judgement value, stress of a step
    double ring;   // σH or the ring's judgement value
    int flag;      // the stored pass flag where the table follows one
    const char* cell;
    const char* ringCell;
};

// Section 2 of the circular project (ph 149.8, σLa 210, σHa 120), its third vertical-beam step
// (σHa 150) or its levelling concrete (σca 3.0).
std::vector<std::string> WriteCase(const StarCase& c)
{
    if (c.table == Table::VerticalBeam || c.table == Table::Concrete) SetUpOvalBeamsProject(Units::SI);
    else SetUpCircularProject(Units::SI);
    OuterFrameResult& r = g_OuterFrameResults[1];
    ReportUnderTest report;
    switch (c.table) {
    case Table::Buckling:
        r.bucklingPressure = c.value;
        WriteSummaryBucklingTable(report.File());
        break;
    case Table::Bending:
        r.plateStress = c.value;
        r.ringStress = c.ring;
        WriteSummaryBendingTable(report.File());
        break;
    case Table::Compression:
        r.plateAxialStress = c.value;
        r.ringAxialStress = c.ring;
        WriteSummaryCompressionTable(report.File());
        break;
    case Table::Judgement:
        // A judged member has an allowable compressive stress (at 0.0 it has no value).
        r.plateCheck[0].allowableCompression = r.ringCheck[0].allowableCompression = 123.4;
        r.plateCheck[0].ratio = c.value;
        r.plateCheck[0].ok = c.flag;
        r.ringCheck[0].ratio = c.ring;
        r.ringCheck[0].ok = c.flag;
        WriteSummaryJudgementTable(report.File());
        break;
    case Table::VerticalBeam:
        g_VerticalBeamResults[2].spans[1].stress = c.value;
        g_VerticalBeamResults[2].ok = c.flag;
        WriteSummaryVerticalBeamTable(report.File());
        break;
    case Table::Concrete:
        g_ConcreteResults[2].stress = c.value;
        g_ConcreteResults[2].ok = c.flag;
        WriteSummaryConcreteTable(report.File());
        break;
    }
    return report.Lines();
}

TEST(SummaryStars, AFailingValueIsStarredInItsNarrowerFormAndAValueAtItsLimitPasses)
{
    const StarCase cases[] = {
        {Table::Buckling, 149.8, 0, 0, "  149.800", nullptr},  // qa equal to ph
        {Table::Buckling, 149.7, 0, 0, "* 149.700", nullptr},
        {Table::Buckling, 1500.0, 0, 0, " 1500.000", nullptr},
        {Table::Bending, 210.0, 120.0, 0, " 210.0", " 120.0"},  // both at their limits
        {Table::Bending, 210.1, 120.1, 0, "*210.1", "*120.1"},
        // Each member against its own limit: 150 passes σLa 210 and fails σHa 120.
        {Table::Bending, 150.0, 150.0, 0, " 150.0", "*150.0"},
        {Table::Compression, 210.0, 120.1, 0, " 210.0", "*120.1"},
        {Table::Compression, 44.6, 44.6, 0, "  44.6", "  44.6"},
        // Judgement values follow their flags, even where the number would say otherwise.
        {Table::Judgement, 1.0, 1.0, 1, "  1.000", " 1.000"},
        {Table::Judgement, 1.001, 1.001, 0, "* 1.001", "* 1.001"},
        {Table::Judgement, 0.9, 0.9, 0, "* 0.900", "* 0.900"},
        {Table::VerticalBeam, 150.0, 0, 1, " 150.0", nullptr},
        {Table::VerticalBeam, 150.0, 0, 0, "*150.0", nullptr},
        {Table::VerticalBeam, 12.5, 0, 0, "* 12.5", nullptr},
        {Table::Concrete, 3.0, 0, 1, "3.0", nullptr},
        {Table::Concrete, 3.1, 0, 0, "*3.1", nullptr},  // no width: one character wider
    };
    for (const StarCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.table) << " " << c.value << " " << c.flag);
        const std::vector<std::string> lines = WriteCase(c);
        switch (c.table) {
        case Table::VerticalBeam: {
            const std::vector<std::string> row = TableRowCells(lines, " 3@c;");
            ASSERT_EQ(row.size(), 5u);
            EXPECT_EQ(row[3], c.cell);
            break;
        }
        case Table::Concrete: {
            const std::vector<std::string> row = TableRowCells(lines, " 3@c;");
            ASSERT_EQ(row.size(), 5u);
            EXPECT_EQ(row[3], c.cell);
            break;
        }
        default: {
            const std::vector<std::string> row = TableRowCells(lines, " 2@c;");
            ASSERT_GE(row.size(), 7u);
            EXPECT_EQ(row[5], c.cell);
            // The ring's cell where the table has one; a buckling row has none.
            const size_t ringAt = c.table == Table::Judgement ? 6 : 7;
            EXPECT_EQ(row.size() > ringAt ? row[ringAt] : "(none)", c.ringCell ? c.ringCell : "(none)");
            break;
        }
        }
    }
}

// The relation sign of the last verdict line against `allowable`.
std::string VerdictSign(const std::vector<std::string>& lines, const std::string& allowable)
{
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (it->find(allowable + u8" ＝ ") == std::string::npos) continue;
        return it->find(u8" ≦ ") != std::string::npos ? u8"≦" : u8"＞";
    }
    return "none";
}

bool Starred(const std::string& cell) { return !cell.empty() && cell[0] == '*'; }

TEST(SummaryStars, NeverDisagreeWithTheVerdictLinesOfTheChapters)
{
    // Stresses around both limits (σLa 210, σHa 120), each stored with the flag the calculation
    // stores for them.
    const struct {
        double plate, ring;
    } cases[] = {{210.0, 120.0}, {210.1, 120.0}, {210.0, 120.1}, {129.1, 126.2}, {150.0, 119.9}, {300.0, 300.0}};
    for (const bool axial : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << (axial ? "axial " : "bending ") << c.plate << " " << c.ring);
            SetUpCircularProject(Units::SI);
            OuterFrameResult& r = g_OuterFrameResults[1];
            const int flag = c.plate <= g_DesignConditions.sigmaLa && c.ring <= g_DesignConditions.sigmaHa;
            (axial ? r.plateAxialStress : r.plateStress) = c.plate;
            (axial ? r.ringAxialStress : r.ringStress) = c.ring;
            (axial ? r.axialOk : r.bendingOk) = flag;

            ReportUnderTest chapter;
            if (axial) WriteAxialCompressionChapter(chapter.File(), chapter.Columns());
            else WriteRingBendingChapter(chapter.File(), chapter.Columns());
            const std::vector<std::string> chapterLines = chapter.Lines();

            ReportUnderTest summary;
            if (axial) WriteSummaryCompressionTable(summary.File());
            else WriteSummaryBendingTable(summary.File());
            const std::vector<std::string> row = TableRowCells(summary.Lines(), " 2@c;");
            ASSERT_EQ(row.size(), 9u);
            EXPECT_EQ(VerdictSign(chapterLines, u8"σ_{La}") == u8"≦", !Starred(row[5]));
            EXPECT_EQ(VerdictSign(chapterLines, u8"σ_{Ha}") == u8"≦", !Starred(row[7]));
        }
    }
    // Buckling: the chapter's " ≧ " and the summary's plain qa, at, above and below ph.
    for (const double qa : {149.8, 149.9, 149.7}) {
        SCOPED_TRACE(qa);
        SetUpCircularProject(Units::SI);
        OuterFrameResult& r = g_OuterFrameResults[1];
        r.bucklingPressure = qa;
        r.amplificationPressure = 1.5 * qa;
        r.bucklingOk = qa >= g_FrameDesignPressures[1];
        ReportUnderTest chapter;
        WriteRingBucklingChapter(chapter.File(), chapter.Columns());
        const std::vector<std::string> lines = chapter.Lines();
        ReportUnderTest summary;
        WriteSummaryBucklingTable(summary.File());
        const std::vector<std::string> row = TableRowCells(summary.Lines(), " 2@c;");
        ASSERT_EQ(row.size(), 7u);
        EXPECT_EQ(CountLines(lines, u8" ＜ ") == 0, !Starred(row[5]));
    }
}

// The lines of one section of the circular bending chapter: from its heading (" 2.  深度") to
// the next section's or the end.
std::vector<std::string> SectionLines(const std::vector<std::string>& lines, int section)
{
    const auto heading = [](int k) {
        CString text;
        text.Format("%2d.  ", k + 1);
        return text.ToUtf8() + u8"深度";
    };
    const auto of = [&](int k) {
        return std::find_if(lines.begin(), lines.end(),
                            [&](const std::string& l) { return l.find(heading(k)) != std::string::npos; });
    };
    return {of(section), of(section + 1)};
}

// The ring's moment amplified by 1/(1 - ph/qk), the design pressure ph put on the last double
// under the critical pressure qk, on qk itself, on the last double over it and far past it, in
// the section without a ring and in the one with a ring, solved by the library. Under qk the
// stresses are huge and fail. At qk they have no bound; just past it they turn negative, and far
// past it, where the axial force outgrows the turned moment, positive again and under their
// allowable values. From qk on the check cannot be made: the flag fails, the results pages read
// 計算不可 there, and so do the chapter's verdict line and the summary's cell, starred, and the
// section is in danger, also where the flag stored passes (as an earlier build left it). The
// chapter never reads " ≦ " for it.
TEST(SummaryStars, TheRingMomentAtItsCriticalPressureFailsAlikeInTheChapterAndTheSummary)
{
    enum class Edge { NotchUnder, Exactly, NotchOver, FarPast };
    const struct {
        int section;  // 0 without a ring, 1 with one
        Edge edge;
        bool storedPassing = false;  // the flag put to pass after the calculation
    } cases[] = {{0, Edge::NotchUnder}, {0, Edge::Exactly}, {0, Edge::NotchOver},      {0, Edge::FarPast},
                 {0, Edge::NotchOver, true}, {0, Edge::FarPast, true}, {1, Edge::NotchUnder}, {1, Edge::Exactly},
                 {1, Edge::NotchOver},       {1, Edge::FarPast},       {1, Edge::FarPast, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "section " << c.section << " edge " << static_cast<int>(c.edge)
                                          << (c.storedPassing ? " stored passing" : ""));
        SetUpCircularProject(Units::SI);
        SetUnit(CalcUnit::SI);
        SolveOuterFrames();
        const OuterFrameResult& r = g_OuterFrameResults[c.section];
        const double qk = r.amplificationPressure;
        double& ph = g_FrameDesignPressures[c.section];
        ph = c.edge == Edge::NotchUnder ? std::nextafter(qk, 0.0)
             : c.edge == Edge::Exactly  ? qk
             : c.edge == Edge::NotchOver ? std::nextafter(qk, 2 * qk)
                                         : 2.5 * qk;
        SolveOuterFrames();
        ASSERT_EQ(r.amplificationPressure, qk);
        const bool uncomputable = c.edge != Edge::NotchUnder;
        const bool ring = c.section == 1;
        // What the calculation leaves: negative stresses just past qk, stresses its own rule
        // would pass far past it.
        if (c.edge == Edge::NotchOver) ASSERT_LT(r.plateStress, 0);
        else if (c.edge == Edge::FarPast) {
            ASSERT_TRUE(r.plateStress >= 0 && r.plateStress <= g_DesignConditions.sigmaLa) << r.plateStress;
            if (ring) {
                ASSERT_TRUE(r.ringStress >= 0 && r.ringStress <= g_DesignConditions.sigmaHa) << r.ringStress;
            }
        } else ASSERT_GT(r.plateStress, 1e6);
        EXPECT_EQ(r.bendingOk, 0);
        if (c.storedPassing) g_OuterFrameResults[c.section].bendingOk = 1;

        ReportUnderTest chapter;
        WriteRingBendingChapter(chapter.File(), chapter.Columns());
        const std::vector<std::string> lines = SectionLines(chapter.Lines(), c.section);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(CountLines(lines, u8"　_{   } ＝ 計算不可"), uncomputable ? (ring ? 2 : 1) : 0);
        EXPECT_EQ(CountLines(lines, u8" ≦ "), 0);
        EXPECT_EQ(CountLines(lines, u8" ＞ σ_{La}"), uncomputable ? 0 : 1);
        EXPECT_EQ(CountLines(lines, u8"よって危険である。"), 1);

        ReportUnderTest summary;
        WriteSummaryBendingTable(summary.File());
        const std::vector<std::string> row = TableRowCells(summary.Lines(), c.section == 0 ? " 1@c;" : " 2@c;");
        ASSERT_EQ(row.size(), 9u);
        const std::vector<size_t> stressCells = ring ? std::vector<size_t>{5, 7} : std::vector<size_t>{5};
        for (size_t cell : stressCells) {
            EXPECT_TRUE(Starred(row[cell])) << row[cell];
            EXPECT_EQ(row[cell] == u8"*計算不可", uncomputable) << row[cell];
        }
    }
}

// The buckling line decides by the unrounded pressures: a critical pressure a hair under the side
// pressure fails, and its figures show by how much instead of reading "149.800 ＜ 149.800".
TEST(BucklingVerdict, FiguresThatWouldReadEqualShowTheDifferenceTheVerdictDecidedBy)
{
    struct Case {
        double qa;
        const char* line;
    } cases[] = {
        {149.8, u8"＝ 149.800 ≧ ｐ_{h} ＝ 149.800"},
        {std::nextafter(149.8, 200.0), u8"＝ 149.800 ≧ ｐ_{h} ＝ 149.800"},
        {149.7996, u8"＝ 149.7996 ＜ ｐ_{h} ＝ 149.8000"},
        {149.8 - 1e-9, u8"＝ 149.799999999 ＜ ｐ_{h} ＝ 149.800000000"},
        {std::nextafter(149.8, 0.0), u8"＝ 149.79999999999998 ＜ ｐ_{h} ＝ 149.80000000000001"},
        {149.7994, u8"＝ 149.799 ＜ ｐ_{h} ＝ 149.800"},
        {149.7, u8"＝ 149.700 ＜ ｐ_{h} ＝ 149.800"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        SetUpCircularProject(Units::SI);
        ASSERT_EQ(g_FrameDesignPressures[1], 149.8);
        OuterFrameResult& r = g_OuterFrameResults[1];
        r.bucklingPressure = c.qa;
        r.bucklingOk = c.qa >= g_FrameDesignPressures[1];
        ReportUnderTest chapter;
        WriteRingBucklingChapter(chapter.File(), chapter.Columns());
        const std::vector<std::string> lines = chapter.Lines();
        EXPECT_EQ(CountLines(lines, c.line), 1);
        EXPECT_EQ(CountLines(lines, u8"よって危険である。"), r.bucklingOk ? 0 : 1);
    }
}

struct ChoiceCase {
    const char* name;
    void (*setUp)();
    std::vector<const char*> titles;  // the table titles in order
    int pageFeeds;
    const char* judgement = u8"発生応力度";  // a header cell that tells the two bending tables apart
};

// The table title a line sets, or none.
const char* TitleOf(const std::string& line)
{
    static const char* const known[] = {u8"円形部の座屈の検討", u8"曲げ圧縮力の検討", u8"圧縮力の検討",
                                        u8"断面力の検討", u8"継手板の検討", u8"継手用ボルトの検討",
                                        u8"たわみ量の検討", u8"限界深度表", u8"縦梁の検討", u8"腹起しの検討",
                                        u8"切梁の検討", u8"均しコンクリートの検討"};
    if (line.rfind("@Font;", 0) != 0) return nullptr;
    const size_t at = line.find("Text=");
    const std::string text = line.substr(at + 5);
    for (const char* title : known)
        if (text.rfind(title, 0) == 0) return title;
    return nullptr;
}

std::vector<std::string> Titles(const std::vector<std::string>& lines)
{
    std::vector<std::string> titles;
    for (const std::string& line : lines)
        if (const char* title = TitleOf(line)) titles.push_back(title);
    return titles;
}

// The lines of the table with the title, up to the next title; none without that table.
std::vector<std::string> TableLines(const std::vector<std::string>& lines, const std::string& title)
{
    std::vector<std::string> table;
    bool inside = false;
    for (const std::string& line : lines) {
        if (const char* t = TitleOf(line)) inside = t == title;
        if (inside) table.push_back(line);
    }
    return table;
}

TEST(SummaryChapter, TablesFollowTheShapeAndOptionsWithAPageFeedBeforeALateLimitDepthTable)
{
    const ChoiceCase cases[] = {
        {"circular, 2 sections", [] { SetUpCircularProject(Units::SI); },
         {u8"円形部の座屈の検討", u8"曲げ圧縮力の検討", u8"圧縮力の検討", u8"限界深度表"}, 0},
        {"circular, 7 sections", [] {
             SetUpCircularProject(Units::SI);
             g_OuterFrameCount = 7;
         },
         {u8"円形部の座屈の検討", u8"曲げ圧縮力の検討", u8"圧縮力の検討", u8"限界深度表"}, 1},
        {"circular, 7 sections, bending not checked", [] {
             SetUpCircularProject(Units::SI);
             g_OuterFrameCount = 7;
             g_BendingCompressionCheck = 0;
         },
         {u8"円形部の座屈の検討", u8"圧縮力の検討", u8"限界深度表"}, 0},
        {"circular judged with bending keeps the bending table", [] {
             SetUpCircularProject(Units::SI);
             g_CompressionCheckMode = CompressionCheck::WithBending;
             g_LimitDepthRows[0].linerPlate = -1;
         },
         {u8"円形部の座屈の検討", u8"曲げ圧縮力の検討"}, 0},
        {"oval judged with bending", [] {
             SetUpOval(Units::SI, CompressionCheck::WithBending);
             g_BendingCompressionCheck = 1;
             g_LimitDepthRows[0].linerPlate = -1;
         },
         {u8"円形部の座屈の検討", u8"曲げ圧縮力の検討"}, 0, u8"判定値"},
        {"oval on beams with wales", [] { SetUpOvalBeamsProject(Units::SI); },
         {u8"円形部の座屈の検討", u8"縦梁の検討", u8"腹起しの検討", u8"切梁の検討", u8"均しコンクリートの検討"}, 1},
        {"oval on beams without wales or concrete", [] {
             SetUpOvalBeamsProject(Units::SI);
             g_NoWales = 1;
             g_ConcreteStepFlags[2] = 0;
         },
         {u8"円形部の座屈の検討", u8"縦梁の検討", u8"切梁の検討"}, 1},
        {"rectangular with rings, 7 sections", [] {
             SetUpRectRingsProject(Units::SI);
             g_OuterFrameCount = 7;
         },
         {u8"断面力の検討", u8"継手板の検討", u8"継手用ボルトの検討", u8"たわみ量の検討", u8"限界深度表"}, 1},
        {"rectangular on beams ending on a strut", [] {
             SetUpRectBeamsProject(Units::SI);
             g_StrutDepths[2].kind = SupportKind::Strut;
         },
         {u8"断面力の検討", u8"縦梁の検討", u8"切梁の検討"}, 0},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        ReportUnderTest report;
        WriteSummaryChapter(report.File(), report.Columns());
        const std::vector<std::string> lines = report.Lines();
        const std::vector<std::string> titles = Titles(lines);
        EXPECT_EQ(titles, std::vector<std::string>(c.titles.begin(), c.titles.end()));
        EXPECT_EQ(CountLines(lines, "@f;"), c.pageFeeds);
        // Which of the two bending tables is told by a header cell of that table.
        const bool bendingTable = std::find(titles.begin(), titles.end(), u8"曲げ圧縮力の検討") != titles.end();
        EXPECT_EQ(CountLines(TableLines(lines, u8"曲げ圧縮力の検討"), c.judgement) != 0, bendingTable);
    }
}

TEST(SummaryChapter, EveryStepWithLevellingConcreteGetsItsOwnTable)
{
    SetUpOvalBeamsProject(Units::SI);
    g_ConcreteStepFlags[1] = 1;
    g_ConcreteResults[1] = {40.0, 90000.0, 0.4, 1};
    ReportUnderTest report;
    WriteSummaryConcreteTable(report.File());
    const std::vector<std::string> lines = report.Lines();
    EXPECT_EQ(CountLines(lines, u8"均しコンクリートの検討"), 2);
    EXPECT_EQ(TableRowCells(lines, " 2@c;").at(1), "  40.000");
    EXPECT_EQ(TableRowCells(lines, " 3@c;").at(1), "  80.000");
    EXPECT_TRUE(TableRowCells(lines, " 1@c;").empty());
}

}  // namespace
