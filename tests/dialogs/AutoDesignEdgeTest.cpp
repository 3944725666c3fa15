// The vertical beam, the wales and the struts designed on their pages where a candidate's
// stress sits a notch (0.1) under its allowable value, exactly at it and a notch beyond, in
// both unit systems. The design takes a member only with its stress strictly under the
// allowable value; the member it proposes, applied by the page's OK, passes in the results of
// 再計算 and in the report. The member at the limit, chosen by hand, passes (a stress equal to its allowable
// value passes) and the one a notch beyond fails; either verdict, and the report, stay the same
// once the project is saved and opened again (stored results, no recalculation).
// The outer frame of the oval and of the rectangular shaft (under a light ground) designed by
// liner plates alone where a plate's largest judgement value (compression with bending) reads
// a notch (0.001) under 1, exactly 1 and a notch over: the design takes the plate wherever the
// check passes it, exactly 1 too; the proposal, applied by OK, passes
// after 再計算 in the flags, in 計算結果一覧 (no red mark), in the report's chapter and in the
// summary (no star); the plate at the edge chosen by hand passes and a notch over fails, on
// each of these paths alike. The same for the rings of the oval and the rectangular shaft,
// their allowable value σHa put where a ring governs, and for the combined stresses of plate and ring checked where
// the compression is not checked with bending.
// Checks no design chooses by, driven to their edge as printed: the circular frame's buckling
// pressure and the rectangular frame's ring deflection, whose figures every path prints so
// that they bear the verdict out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/Recalculation.h"
#include "calc/Enums.h"
#include "dialogs/OuterFrameAutoDesignDlg.h"
#include "dialogs/ReinforcementJointDlg.h"
#include "dialogs/ResultOverviewDlg.h"
#include "dialogs/SpecialDesignDlg.h"
#include "dialogs/StrutAutoDesignDlg.h"
#include "dialogs/StrutDlg.h"
#include "dialogs/VerticalBeamAutoDesignDlg.h"
#include "dialogs/VerticalBeamDlg.h"
#include "dialogs/WaleAutoDesignDlg.h"
#include "dialogs/WaleDlg.h"
#include "calc/CircularBendingStress.h"
#include "model/ProjectModel.h"
#include "report/UnitLabels.h"
#include "reportdriver/CalculationReport.h"
#include "tests/dialogs/StrutPageFixture.h"
#include "tests/support/SampleProjects.h"
#include "tests/support/TestSupport.h"

namespace {

enum class Member { VerticalBeam, Wales, Struts };

// Sections of the shipped catalogue: the candidate put at the edge and the strongest.
constexpr int kCandidate = 2, kStrongest = 8;  // H-150, H-400

const char kOverwrite[] = "自動算出結果を入力ﾃﾞｰﾀに上書きしてよろしいですか？";

// The largest stress of the member over every step (and level), as 再計算 checks it.
double LargestStress(Member m)
{
    double largest = 0;
    for (int s = 0; s < g_ConstructionStepCount; ++s) {
        if (m == Member::VerticalBeam) {
            const VerticalBeamResult& r = g_VerticalBeamResults[s];
            for (int j = 0; j < r.spanCount; ++j) largest = std::max(largest, std::fabs(r.spans[j].stress));
        } else {
            for (int j = 0; j < g_WaleCounts[s]; ++j)
                largest = std::max(largest, std::fabs(m == Member::Wales ? g_WaleResults[s][j].stress
                                                                         : g_StrutResults[s][j].stress));
        }
    }
    return largest;
}

// The allowable value the member's stress is checked against: σHa, or the struts' allowable
// axial stress (one length and section on every level, so one value).
double Allowable(Member m)
{
    if (m != Member::Struts) return g_DesignConditions.sigmaHa;
    double least = 1e300;
    for (int s = 0; s < g_ConstructionStepCount; ++s)
        for (int j = 0; j < g_WaleCounts[s]; ++j) least = std::min(least, g_StrutResults[s][j].allowableStress);
    return least;
}

double RoundToTenth(double v) { return std::round(v * 10) / 10; }

// Whether every step (and level) of the member passes, by the stored flags.
bool EveryStepPasses(Member m)
{
    for (int s = 0; s < g_ConstructionStepCount; ++s) {
        if (m == Member::VerticalBeam && !g_VerticalBeamResults[s].ok) return false;
        if (m != Member::VerticalBeam)
            for (int j = 0; j < g_WaleCounts[s]; ++j)
                if (!(m == Member::Wales ? g_WaleResults[s][j].ok : g_StrutResults[s][j].ok)) return false;
    }
    return true;
}

// The section the vertical beam, or every level's wale or strut, is made of (-1 where they
// differ).
int ChosenSection(Member m)
{
    if (m == Member::VerticalBeam) return g_VerticalBeamSection;
    auto of = [m](const WaleStrutLevel& l) { return m == Member::Wales ? l.waleSection : l.strutSection; };
    for (int i = 1; i < g_StrutLevelCount; ++i)
        if (of(g_StrutLevels[i]) != of(g_StrutLevels[0])) return -1;
    return of(g_StrutLevels[0]);
}

void UseSection(Member m, int section)
{
    if (m == Member::VerticalBeam) {
        g_VerticalBeamSection = section;
        return;
    }
    for (int i = 0; i < g_StrutLevelCount; ++i) {
        if (m == Member::Wales) {
            g_StrutLevels[i].waleSection = section;
            g_StrutLevels[i].waleCount = 1;
        } else {
            g_StrutLevels[i].strutSection = section;
            g_StrutLevels[i].strutCount = 1;
        }
    }
}

const char* Name(Member m)
{
    return m == Member::VerticalBeam ? "vertical beam" : m == Member::Wales ? "wales" : "struts";
}

// The lines (UTF-8) of the report's parts of that heading at that level (a chapter is level
// 1, and the summary's part of its name), each from its heading to the next one of its level
// or above.
std::vector<std::string> ChapterOf(const std::string& report, const char* name, int level = 1)
{
    const std::string heading = CString(name).Bytes();
    std::vector<std::string> lines;
    std::istringstream in(report);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        const size_t section = line.rfind("@Title;", 0) == 0 ? line.find("Section=") : std::string::npos;
        if (section != std::string::npos && std::atoi(line.c_str() + section + 8) <= level)
            inside = line.find(heading) != std::string::npos && line.find("Section=" + std::to_string(level) + ";") != std::string::npos;
        if (inside) lines.push_back(CString(line.c_str()).ToUtf8());
    }
    return lines;
}

std::vector<std::string> ChapterOf(const std::string& report, Member m)
{
    return ChapterOf(report, m == Member::VerticalBeam ? "Text=縦梁の設計;"
                             : m == Member::Wales      ? "Text=腹起しの設計;"
                                                       : "Text=切梁の設計;");
}

// The member's table in 計算結果一覧 and the title of its table in the report's summary.
int OverviewKindOf(Member m)
{
    return m == Member::VerticalBeam ? OverviewTabKind::VerticalBeamTable
           : m == Member::Wales      ? OverviewTabKind::WaleTable
                                     : OverviewTabKind::StrutTable;
}
const char* SummaryTitleOf(Member m)
{
    return m == Member::VerticalBeam ? u8"縦梁の検討" : m == Member::Wales ? u8"腹起しの検討" : u8"切梁の検討";
}

// The relation the chapter prints between the member's stress and its allowable value.
const char* AtMost(Member m) { return m == Member::Struts ? u8" ≦ σ_{HNa}" : u8" ≦ σ_{Ha}"; }
const char* Beyond(Member m) { return m == Member::Struts ? u8" ＞ σ_{HNa}" : u8" ＞ σ_{Ha}"; }

int Count(const std::vector<std::string>& lines, const char* utf8)
{
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(utf8) != std::string::npos; }));
}

// The outer frame: the liner plate put at the edge and the strongest one (3.2 and 7.0 mm).
constexpr int kEdgePlate = 3, kStrongestPlate = 6;

int FrameSides() { return g_ShaftShape == ShaftShape::Rectangular ? 2 : 1; }

// The rings put at the edge: the thin plate (which buckles alone) with an H-100 ring, or with
// the stronger H-125, at the longest pitch of the list, where the ring carries the most stress
// and its allowable value σHa governs the frame (both catalogue indices, as the lists show them).
constexpr int kRingPlate = 0, kEdgeRing = 0, kStrongerRing = 1;
constexpr double kRingPitch = 4.0;
constexpr int kRingPitchItem = 7;  // 4.0 in the list of 0.5 to 4.0

// Which members of the outer frame a value is read from.
enum class FrameMembers { All, Plates, Rings };

bool HasRing(int section) { return g_OuterFrames[section].ringSection != -1; }

// The largest judgement value (compression with bending) of the outer frame's members, in
// thousandths as it is shown.
int LargestJudgement(FrameMembers which = FrameMembers::All)
{
    double largest = 0;
    for (int i = 0; i < g_OuterFrameCount; ++i)
        for (int side = 0; side < FrameSides(); ++side) {
            if (which != FrameMembers::Rings) largest = std::max(largest, g_OuterFrameResults[i].plateCheck[side].ratio);
            if (which != FrameMembers::Plates && HasRing(i))
                largest = std::max(largest, g_OuterFrameResults[i].ringCheck[side].ratio);
        }
    return static_cast<int>(std::lround(largest * 1000));
}

// The largest combined stress (axial force and bending) of the plates or of the rings, or their
// largest axial stress as checked apart.
double LargestFrameStress(FrameMembers which, bool axial = false)
{
    double largest = 0;
    for (int i = 0; i < g_OuterFrameCount; ++i) {
        const OuterFrameResult& r = g_OuterFrameResults[i];
        if (which != FrameMembers::Rings) largest = std::max(largest, axial ? r.plateAxialStress : r.plateStress);
        if (which != FrameMembers::Plates && HasRing(i))
            largest = std::max(largest, axial ? r.ringAxialStress : r.ringStress);
    }
    return largest;
}

bool EveryAxialStressPasses()
{
    return std::all_of(g_OuterFrameResults, g_OuterFrameResults + g_OuterFrameCount,
                       [](const OuterFrameResult& r) { return r.axialOk != 0; });
}

// Whether every section of the outer frame passes by the stored flags: with a circular part
// its buckling; the judgement of its members (compression with bending), else (and always in
// a circular shaft) their combined stresses and, checked apart, their axial stresses.
bool EveryFramePasses()
{
    for (int i = 0; i < g_OuterFrameCount; ++i) {
        const OuterFrameResult& r = g_OuterFrameResults[i];
        if (g_ShaftShape != ShaftShape::Rectangular && !r.bucklingOk) return false;
        if (g_ShaftShape == ShaftShape::Circular ||
            (g_ShaftShape == ShaftShape::Oval && g_CompressionCheckMode != CompressionCheck::WithBending)) {
            if (!r.bendingOk) return false;
            if (g_CompressionCheckMode == CompressionCheck::Separate && !r.axialOk) return false;
            continue;
        }
        for (int side = 0; side < FrameSides(); ++side)
            if (!r.plateCheck[side].ok || (HasRing(i) && !r.ringCheck[side].ok)) return false;
    }
    return true;
}

bool AnySectionHasRing(int ring)
{
    return std::any_of(g_OuterFrames, g_OuterFrames + g_OuterFrameCount,
                       [ring](const OuterFrame& f) { return f.ringSection == ring; });
}

bool EveryFrameSectionIs(int plate)
{
    return std::all_of(g_OuterFrames, g_OuterFrames + g_OuterFrameCount,
                       [plate](const OuterFrame& f) { return f.linerPlate == plate && f.ringSection == -1; });
}

// The stars of the summary's outer-frame tables (a star marks a failed value). They lead the
// summary; the tables of a vertical beam and of the members on it follow, and those share σHa
// with the rings, so they may fail where a ring is put at its edge.
int FrameStars(const std::string& report)
{
    const std::vector<std::string> summary = ChapterOf(report, "Text=一覧表;");
    const auto members = std::find_if(summary.begin(), summary.end(), [](const std::string& l) {
        return l.find(u8"Text=縦梁の検討") != std::string::npos;
    });
    EXPECT_EQ(members == summary.end(), g_ShaftShape == ShaftShape::Circular);
    return Count(std::vector<std::string>(summary.begin(), members), "*");
}

// The lines (UTF-8) of the summary's table of that title, from its title to its end.
std::vector<std::string> SummaryTableOf(const std::string& report, const char* title)
{
    std::vector<std::string> lines;
    bool inside = false;
    for (const std::string& line : ChapterOf(report, "Text=一覧表;")) {
        if (line.find(std::string("Text=") + title) != std::string::npos) inside = true;
        if (inside) lines.push_back(line);
        if (line.rfind("@Chart_End;", 0) == 0) inside = false;
    }
    return lines;
}

// The report without its creation date.
std::string WithoutDate(const std::string& text)
{
    std::istringstream in(text);
    std::string out;
    const std::string date = CString("作成日").Bytes();
    for (std::string line; std::getline(in, line);)
        if (line.find(date) == std::string::npos) out += line + "\n";
    return out;
}

// Where the design pressure ph lies against a limit pressure (the allowable buckling pressure,
// the critical pressure of the moment's amplification), as both print to three decimals: a
// notch (0.001) under it, alike and at most the limit, alike and over it, a notch over.
enum class PrintedEdge { NotchUnder, AlikeCarried, AlikeNotCarried, NotchOver };

PrintedEdge EdgeOf(double limit, double ph)
{
    auto printed = [](double v) {
        CString text;
        text.Format("%.3f", v);
        return std::lround(std::atof(text) * 1000);
    };
    const long printedLimit = printed(limit), printedPh = printed(ph);
    if (printedPh == printedLimit - 1) return PrintedEdge::NotchUnder;
    if (printedPh == printedLimit + 1) return PrintedEdge::NotchOver;
    if (printedPh != printedLimit) return PrintedEdge(-1);
    return limit >= ph ? PrintedEdge::AlikeCarried : PrintedEdge::AlikeNotCarried;
}

// A circular section, with the edge plate alone or the thin plate on a ring, its design
// pressure at a printed edge, in a unit system: every combination.
struct CircularEdgeCase {
    int unit;
    bool ring;
    PrintedEdge edge;
};
std::vector<CircularEdgeCase> CircularEdgeCases()
{
    std::vector<CircularEdgeCase> cases;
    for (int unit : {UnitSystem::SI, UnitSystem::Conventional})
        for (bool ring : {false, true})
            for (PrintedEdge edge : {PrintedEdge::NotchUnder, PrintedEdge::AlikeCarried, PrintedEdge::AlikeNotCarried,
                                     PrintedEdge::NotchOver})
                cases.push_back({unit, ring, edge});
    return cases;
}

class AutoDesignEdgeTest : public StrutPageTest {
protected:
    // The fixture's oval shaft on four beams a side with wales and H-200 struts, in the unit
    // system, recalculated.
    void StartProject(int unit, int shape = ShaftShape::Oval)
    {
        SetUp();
        StoreUsualProject(shape, H200, 1);
        if (shape == ShaftShape::Rectangular) {
            // Liner plates alone carry the rectangle's bending only under a light ground.
            UseLinearGround();
            g_SoilLayers[0].atRestCoefficient = 0.05;
            ComputeStoredPressures();
        }
        g_LevellingConcrete[0] = 300.0;  // t mm, λ, σsc N/mm²
        g_LevellingConcrete[1] = 0.5;
        g_LevellingConcrete[2] = 8.5;
        if (unit == UnitSystem::Conventional) {
            g_UnitSystem = unit;
            doc.ConvertUnits(1);
        }
        ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u);
    }

    // The fixture's circular shaft (D 3.0 m, 10 m deep, no struts) with its bending checked, in
    // the unit system, recalculated.
    void StartCircularProject(int unit)
    {
        SetUp();
        UseShape(ShaftShape::Circular);
        g_BendingCompressionCheck = 1;
        StoreRows({{10.0, kEdgePlate, -1, 0}});
        if (unit == UnitSystem::Conventional) {
            g_UnitSystem = unit;
            doc.ConvertUnits(1);
        }
        ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u) << ::testing::PrintToString(Messages());
    }

    // The report written from the results the model holds (creation date left out).
    std::string Report()
    {
        g_ReportCoverPage = g_ReportInputData = g_ReportStructuralCalc = g_ReportSummary = 1;
        g_ReportQuantities = 0;
        std::fill(g_ReportSteps, g_ReportSteps + kMaxConstructionSteps, 0);
        std::fill(g_ReportSteps, g_ReportSteps + g_ConstructionStepCount, 1);
        const CString folder = File("report/");
        if (!AfxFolderExists(folder)) AfxCreateFolders(folder);
        const CString path = WriteReportFolder(&doc, ReportUnitSystemOf(g_UnitSystem), folder, FALSE);
        EXPECT_FALSE(path.IsEmpty());
        return WithoutDate(testing_support::ReadFileBytes(path));
    }

    // The allowable value of the member with its section as stored put at `target`: σHa itself,
    // or for the struts the σHa whose allowable axial stress (σHa scaled by the slenderness,
    // rounded to 0.1) is the target, found a tenth at a time.
    void PutAllowableAt(Member m, double target)
    {
        if (m != Member::Struts) {
            g_DesignConditions.sigmaHa = target;
            return;
        }
        for (int tries = 0; tries < 40 && Allowable(m) != target; ++tries) {
            const double scaled = RoundToTenth(g_DesignConditions.sigmaHa * target / Allowable(m));
            const double step = Allowable(m) < target ? 0.1 : -0.1;
            g_DesignConditions.sigmaHa = scaled != g_DesignConditions.sigmaHa ? scaled : RoundToTenth(scaled + step);
            ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u);
        }
        ASSERT_EQ(Allowable(m), target);
    }

    // The member's page: 自動設計 with the candidate and the strongest section (stacked once at
    // most), はい to its proposal, then OK; the messages it showed.
    std::vector<CString> DesignOnThePage(Member m)
    {
        Messages();
        if (m == Member::VerticalBeam) {
            UI().OnDialog(CVerticalBeamAutoDesignDlg::IDD, [](CDialogDriver& d) {
                d.PickMany(CVerticalBeamAutoDesignDlg::IDC_CANDIDATES, {kCandidate, kStrongest});
                d.Click(IDOK);
            });
        } else if (m == Member::Wales) {
            UI().OnDialog(CWaleAutoDesignDlg::IDD, [](CDialogDriver& d) {
                d.PickMany(CWaleAutoDesignDlg::IDC_CANDIDATES, {kCandidate, kStrongest});
                d.PickText(CWaleAutoDesignDlg::IDC_MAX_STACK, "1");
                d.Click(IDOK);
            });
        } else {
            UI().OnDialog(CStrutAutoDesignDlg::IDD, [](CDialogDriver& d) {
                d.PickMany(CStrutAutoDesignDlg::IDC_CANDIDATES, {kCandidate, kStrongest});
                d.PickText(CStrutAutoDesignDlg::IDC_MAX_STACK, "1");
                d.Click(IDOK);
            });
        }
        UI().AnswerMessageBox(IDYES);
        auto script = [](CDialogDriver& d) {
            d.Click(IDC_PAGE_AUTO_DESIGN);
            d.Click(IDOK);
        };
        if (m == Member::VerticalBeam) RunDlg<CVerticalBeamDlg>([&](CDialogDriver& d, CVerticalBeamDlg&) { script(d); });
        else if (m == Member::Wales) RunDlg<CWaleDlg>([&](CDialogDriver& d, CWaleDlg&) { script(d); });
        else RunDlg<CStrutDlg>([&](CDialogDriver& d, CStrutDlg&) { script(d); });
        return Messages();
    }

    // σLa (or, for the rings, σHa) put on its grid of tenths where the largest judgement value
    // of those members reads target thousandths (the value scales both allowable stresses of
    // the member).
    void PutJudgementAt(int target, FrameMembers which = FrameMembers::All)
    {
        double& sigma = which == FrameMembers::Rings ? g_DesignConditions.sigmaHa : g_DesignConditions.sigmaLa;
        for (int tries = 0; tries < 60 && LargestJudgement(which) != target; ++tries) {
            // Scaled from afar, a tenth at a time near the target (the scaling may jump over it).
            const int off = LargestJudgement(which) - target;
            const double scaled = RoundToTenth(sigma * LargestJudgement(which) / target);
            sigma = std::abs(off) > 3 && scaled != sigma ? scaled : RoundToTenth(sigma + (off > 0 ? 0.1 : -0.1));
            ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u);
        }
        ASSERT_EQ(LargestJudgement(which), target);
    }

    // The outer-frame page: 自動設計 by liner plates alone among the edge plate and the
    // strongest, はい to its proposal, then OK; the messages it showed.
    std::vector<CString> DesignFrameOnThePage()
    {
        Messages();
        UI().OnDialog(COuterFrameAutoDesignDlg::IDD, [](CDialogDriver& d) {
            d.Click(COuterFrameAutoDesignDlg::IDC_LINER_ONLY);
            d.PickMany(COuterFrameAutoDesignDlg::IDC_PLATE_LIST, {kEdgePlate, kStrongestPlate});
            d.Click(IDOK);
        });
        UI().AnswerMessageBox(IDYES);
        RunPage([](CDialogDriver& d, COuterFrameDlg&) {
            d.Click(IDC_PAGE_AUTO_DESIGN);
            d.Click(IDOK);
        });
        return Messages();
    }

    // The outer-frame page: 自動設計 with rings of the thin plate among the edge ring and the
    // stronger one at one pitch, はい to its proposal, then OK; the messages it showed.
    std::vector<CString> DesignRingsOnThePage()
    {
        Messages();
        UI().OnDialog(COuterFrameAutoDesignDlg::IDD, [](CDialogDriver& d) {
            d.Click(COuterFrameAutoDesignDlg::IDC_FIXED_PITCH);
            d.Pick(COuterFrameAutoDesignDlg::IDC_PLATE_COMBO, kRingPlate);
            d.PickMany(COuterFrameAutoDesignDlg::IDC_RING_LIST, {kEdgeRing, kStrongerRing});
            d.Pick(COuterFrameAutoDesignDlg::IDC_PITCH_COMBO, kRingPitchItem);
            d.Click(IDOK);
        });
        UI().AnswerMessageBox(IDYES);
        // The thin plate lies outside the standard range of the shaft's diameter: where the
        // proposal changes the rows, OK asks once whether to go on as a special design.
        UI().OnDialog(CSpecialDesignDlg::IDD, [](CDialogDriver& d) { d.Click(IDOK); });
        RunPage([](CDialogDriver& d, COuterFrameDlg&) {
            d.Click(IDC_PAGE_AUTO_DESIGN);
            d.Click(IDOK);
        });
        UI().DropPendingScripts();
        return Messages();
    }

    // The red marks of 計算結果一覧's outer-frame tables: the judgement values (compression
    // with bending) or the combined and axial stresses, and, with a circular part, the buckling
    // pressures.
    int OverviewMarks()
    {
        const bool rect = g_ShaftShape == ShaftShape::Rectangular;
        std::vector<int> kinds;
        if (rect) kinds.push_back(OverviewTabKind::RectJudgementTable);
        else if (g_ShaftShape == ShaftShape::Oval && g_CompressionCheckMode == CompressionCheck::WithBending)
            kinds.push_back(OverviewTabKind::OvalJudgementTable);
        else kinds.push_back(OverviewTabKind::FrameStressTable);
        if (!rect && g_CompressionCheckMode == CompressionCheck::Separate) kinds.push_back(OverviewTabKind::AxialStressTable);
        if (!rect) kinds.push_back(OverviewTabKind::BucklingTable);
        return OverviewMarks(kinds);
    }
    int OverviewMarks(const std::vector<int>& kinds, int firstColumn = 6)
    {
        int marks = 0;
        CResultOverviewDlg dlg;
        UI().OnDialog(CResultOverviewDlg::IDD, [&](CDialogDriver& d) {
            for (int kind : kinds) {
                const CResultGrid& g = dlg.GridOf(kind);
                EXPECT_GT(g.GetRowCount(), 2);
                for (int r = 2; r < g.GetRowCount(); ++r)
                    for (int c = firstColumn; c < g.GetColCount(); ++c) marks += g.GetCellMark(c, r) ? 1 : 0;
            }
            d.Click(IDCANCEL);
        });
        dlg.DoModal();
        return marks;
    }

    // The fixture's circular shaft under the linear ground, with the edge plate alone or the
    // thin plate on the edge ring, in the unit system, recalculated with its design pressure ph
    // put where it prints (three decimals) at the edge of the pressure `limit` of its result:
    // the surcharge on its grid of thousandths (the pressure grows with it in a straight line)
    // near the limit, and where none lands as asked, E a hundredth greater.
    void PutCircularPressureAt(int unit, bool ring, PrintedEdge edge, double OuterFrameResult::*limit)
    {
        SetUp();
        UseShape(ShaftShape::Circular);
        g_BendingCompressionCheck = 1;
        UseLinearGround();
        StoreRows({ring ? Row{10.0, kRingPlate, kEdgeRing, kRingPitch} : Row{10.0, kEdgePlate, -1, 0}});
        if (unit == UnitSystem::Conventional) {
            g_UnitSystem = unit;
            doc.ConvertUnits(1);
        }
        ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u) << ::testing::PrintToString(Messages());
        const OuterFrameResult& result = g_OuterFrameResults[0];
        const double& ph = g_FrameDesignPressures[0];
        const double ph0 = ph;
        // On the way a moment that turns over asks whether to go back to the outer frame: no.
        UI().AnswerUnforeseen({}, [](const RecordedMessageBox&) { return IDNO; });
        g_DesignConditions.surcharge = 1.0;
        ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u);
        const double slope = ph - ph0;
        const double modulus = g_DesignConditions.elasticModulus;
        bool found = false;
        for (int e = 0; e < 10 && !found; ++e) {
            g_DesignConditions.elasticModulus = std::round(modulus * 100 + e) / 100;
            RecalculateModel(nullptr, &doc);
            ASSERT_GT(result.*limit, ph0);
            const long middle = std::lround((result.*limit - ph0) / slope * 1000);
            for (long k = middle - 8; k <= middle + 8 && !found; ++k) {
                g_DesignConditions.surcharge = k / 1000.0;
                RecalculateModel(nullptr, &doc);
                found = EdgeOf(result.*limit, ph) == edge;
            }
        }
        UI().AnswerUnforeseen({}, {});
        ASSERT_TRUE(found);
    }

    // The first section's verdict in that table of 計算結果一覧: the value at `column` and its
    // limit beside it, as shown, and whether the value is marked as failed.
    struct OverviewCells {
        CString value, limit;
        bool marked;
    };
    OverviewCells OverviewVerdict(int kind, int column)
    {
        OverviewCells cells;
        CResultOverviewDlg dlg;
        UI().OnDialog(CResultOverviewDlg::IDD, [&](CDialogDriver& d) {
            CResultGrid& g = dlg.GridOf(kind);
            cells = {CellText(g, column, 2), CellText(g, column + 1, 2), g.GetCellMark(column, 2) != 0};
            d.Click(IDCANCEL);
        });
        dlg.DoModal();
        return cells;
    }

    // Saved and opened again: the results stay complete, the member's verdict and the whole
    // report are what they were.
    void ExpectTheSameAfterSaveAndOpen(Member m, const std::string& report, bool passes)
    {
        ExpectTheSameAfterSaveAndOpen([m] { return EveryStepPasses(m); }, report, passes);
    }
    void ExpectTheSameAfterSaveAndOpen(const std::function<bool()>& everyPasses, const std::string& report, bool passes)
    {
        const CString path = File(g_UnitSystem == UnitSystem::SI ? "edge.zkr" : "edge.zkq");
        ASSERT_TRUE(doc.OnSaveDocument(path));
        g_ProjectModel = ProjectModel();
        doc.ResetProject();
        Messages();
        ASSERT_TRUE(doc.OnOpenDocument(path)) << ::testing::PrintToString(Messages());
        EXPECT_TRUE(doc.AreResultsComplete());
        EXPECT_EQ(everyPasses(), passes);
        EXPECT_EQ(Report(), report);
    }
};

TEST_F(AutoDesignEdgeTest, TheProposalPassesAndTheLimitPassesAfterRecalculationAndReopening)
{
    struct Case {
        Member member;
        int unit;
        int notch;  // the allowable value a notch over the candidate's stress (1), at it (0), under it (-1)
    };
    std::vector<Case> cases;
    for (Member m : {Member::VerticalBeam, Member::Wales, Member::Struts})
        for (int unit : {UnitSystem::SI, UnitSystem::Conventional})
            for (int notch : {1, 0, -1}) cases.push_back({m, unit, notch});

    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << Name(c.member) << " unit " << c.unit << " notch " << c.notch);
        StartProject(c.unit);
        // The candidate's stress as 再計算 checks it, and the allowable value set beside it.
        UseSection(c.member, kCandidate);
        ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u);
        const double stress = LargestStress(c.member);
        ASSERT_GT(stress, 1.0);
        PutAllowableAt(c.member, RoundToTenth(stress + 0.1 * c.notch));
        if (HasFatalFailure()) return;
        const double allowable = Allowable(c.member);
        UseSection(c.member, kStrongest);
        ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u);

        // The design takes the candidate only with its stress strictly under the allowable value;
        // the strongest section always passes.
        const bool takesCandidate = c.notch > 0;
        const std::vector<CString> shown = DesignOnThePage(c.member);
        EXPECT_EQ(shown, std::vector<CString>{kOverwrite});
        // Levels whose stress stays under the limit may still take the candidate, but not all.
        if (takesCandidate) EXPECT_EQ(ChosenSection(c.member), kCandidate);
        else if (c.member == Member::VerticalBeam) EXPECT_EQ(ChosenSection(c.member), kStrongest);
        else EXPECT_NE(ChosenSection(c.member), kCandidate);
        ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u);
        ASSERT_TRUE(doc.AreResultsComplete());
        EXPECT_TRUE(EveryStepPasses(c.member));
        std::string report = Report();
        std::vector<std::string> chapter = ChapterOf(report, c.member);
        ASSERT_FALSE(chapter.empty());
        EXPECT_EQ(Count(chapter, u8"よって危険である。"), 0);
        EXPECT_EQ(Count(chapter, Beyond(c.member)), 0);
        EXPECT_GT(Count(chapter, AtMost(c.member)), 0);
        // 計算結果一覧 marks a failed stress red, the summary stars it.
        EXPECT_EQ(OverviewMarks({OverviewKindOf(c.member)}, 0), 0);
        EXPECT_EQ(Count(SummaryTableOf(report, SummaryTitleOf(c.member)), "*"), 0);

        // The candidate chosen by hand: at the limit it passes, a notch beyond it fails.
        const bool passes = c.notch >= 0;
        UseSection(c.member, kCandidate);
        ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u);
        ASSERT_EQ(LargestStress(c.member), stress);
        ASSERT_EQ(Allowable(c.member), allowable);
        EXPECT_EQ(EveryStepPasses(c.member), passes);
        report = Report();
        chapter = ChapterOf(report, c.member);
        EXPECT_EQ(Count(chapter, u8"よって危険である。") > 0, !passes);
        EXPECT_EQ(Count(chapter, Beyond(c.member)) > 0, !passes);
        EXPECT_EQ(OverviewMarks({OverviewKindOf(c.member)}, 0) > 0, !passes);
        const std::vector<std::string> summary = SummaryTableOf(report, SummaryTitleOf(c.member));
        ASSERT_FALSE(summary.empty());
        EXPECT_EQ(Count(summary, "*") > 0, !passes);
        ExpectTheSameAfterSaveAndOpen(c.member, report, passes);
    }
}


TEST_F(AutoDesignEdgeTest, TheOuterFramesProposalPassesAtTheEdgeOfItsJudgementOnEveryPath)
{
    struct Case {
        int shape;
        int unit;
        int notch;  // the edge plate's largest judgement value a notch (0.001) under 1 (1), at it (0), over it (-1)
    };
    std::vector<Case> cases;
    for (int shape : {ShaftShape::Oval, ShaftShape::Rectangular})
        for (int unit : {UnitSystem::SI, UnitSystem::Conventional})
            for (int notch : {1, 0, -1}) cases.push_back({shape, unit, notch});

    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "shape " << c.shape << " unit " << c.unit << " notch " << c.notch);
        StartProject(c.unit, c.shape);
        StoreRows({{10.0, kEdgePlate, -1, 0}});
        ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u);
        const int edge = 1000 - c.notch;
        PutJudgementAt(edge);
        if (HasFatalFailure()) return;
        StoreRows({{10.0, kStrongestPlate, -1, 0}});
        ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u);

        const std::vector<CString> shown = DesignFrameOnThePage();
        EXPECT_EQ(shown, std::vector<CString>{kOverwrite});
        // The design takes the edge plate wherever the check passes it, at the edge too.
        EXPECT_EQ(EveryFrameSectionIs(kEdgePlate), c.notch >= 0);
        ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u);
        ASSERT_TRUE(doc.AreResultsComplete());
        EXPECT_TRUE(EveryFramePasses());
        EXPECT_EQ(OverviewMarks(), 0);
        std::string report = Report();
        std::vector<std::string> chapter = ChapterOf(report, "Text=外枠の設計;");
        ASSERT_FALSE(chapter.empty());
        EXPECT_EQ(Count(chapter, u8"よって危険である。"), 0);
        EXPECT_EQ(Count(chapter, u8" ＞ 1.0"), 0);
        // The summary stars a failed judgement value.
        EXPECT_EQ(Count(ChapterOf(report, "Text=一覧表;"), "*"), 0);

        // The edge plate chosen by hand: at the edge it passes, a notch beyond it fails.
        const bool passes = c.notch >= 0;
        StoreRows({{10.0, kEdgePlate, -1, 0}});
        ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u);
        ASSERT_EQ(LargestJudgement(), edge);
        EXPECT_EQ(EveryFramePasses(), passes);
        EXPECT_EQ(OverviewMarks() > 0, !passes);
        report = Report();
        chapter = ChapterOf(report, "Text=外枠の設計;");
        EXPECT_EQ(Count(chapter, u8"よって危険である。") > 0, !passes);
        EXPECT_EQ(Count(chapter, u8" ＞ 1.0") > 0, !passes);
        EXPECT_EQ(Count(ChapterOf(report, "Text=一覧表;"), "*") > 0, !passes);
        ExpectTheSameAfterSaveAndOpen(EveryFramePasses, report, passes);
    }
}


// The outer frame of the oval, the rectangular and the circular shaft at the edge of the check
// its members are put to: the oval's and the rectangle's ring under compression with bending
// (judgement value a notch under 1, exactly 1, a notch over), and, where the compression is not checked with bending (always in
// the circular shaft), the combined stress of the plate alone or of the ring (allowable value a
// notch over the stress, at it, a notch under), with the axial stress checked apart or not. The design among the edge set and a stronger one,
// applied by OK, passes after 再計算 on every path; the edge set chosen by hand passes at the
// edge and fails a notch beyond, alike in the flags, 計算結果一覧, the report's chapter and
// summary, and once saved and opened again.
TEST_F(AutoDesignEdgeTest, TheRingsAndTheCombinedStressesAtTheirEdgeOnEveryPath)
{
    struct Case {
        int shape;
        int mode;   // the compression check
        bool ring;  // the ring at the edge, else the plate alone
        int unit;
        int notch;  // a notch on the safe side of the edge (1), at it (0), beyond it (-1)
    };
    std::vector<Case> cases;
    for (int unit : {UnitSystem::SI, UnitSystem::Conventional})
        for (int notch : {1, 0, -1}) {
            for (int shape : {ShaftShape::Oval, ShaftShape::Rectangular})
                cases.push_back({shape, CompressionCheck::WithBending, true, unit, notch});
            for (int shape : {ShaftShape::Oval, ShaftShape::Circular})
                for (int mode : {CompressionCheck::None, CompressionCheck::Separate})
                    for (bool ring : {false, true}) cases.push_back({shape, mode, ring, unit, notch});
        }

    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "shape " << c.shape << " mode " << c.mode << " ring " << c.ring << " unit "
                                          << c.unit << " notch " << c.notch);
        if (c.shape == ShaftShape::Circular) StartCircularProject(c.unit);
        else StartProject(c.unit, c.shape);
        if (HasFatalFailure()) return;
        g_CompressionCheckMode = c.mode;
        const Row edgeSet = c.ring ? Row{10.0, kRingPlate, kEdgeRing, kRingPitch}
                                             : Row{10.0, kEdgePlate, -1, 0};
        const Row strongerSet = c.ring ? Row{10.0, kRingPlate, kStrongerRing, kRingPitch}
                                                 : Row{10.0, kStrongestPlate, -1, 0};
        const FrameMembers atEdge = c.ring ? FrameMembers::Rings : FrameMembers::Plates;
        StoreRows({edgeSet});
        ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u);
        // The edge set's governing value put at its edge; the other member of the set stays
        // clear of it.
        const bool withBending = c.mode == CompressionCheck::WithBending;
        const int judgement = 1000 - c.notch;
        const double stress = LargestFrameStress(atEdge);
        if (withBending) {
            PutJudgementAt(judgement, atEdge);
            if (HasFatalFailure()) return;
            ASSERT_LT(LargestJudgement(FrameMembers::Plates), 950);
        } else {
            ASSERT_GT(stress, 1.0);
            (c.ring ? g_DesignConditions.sigmaHa : g_DesignConditions.sigmaLa) = RoundToTenth(stress + 0.1 * c.notch);
            ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u);
            if (c.ring) {
                ASSERT_LT(LargestFrameStress(FrameMembers::Plates), 0.95 * g_DesignConditions.sigmaLa);
            }
        }
        const DesignConditions conditions = g_DesignConditions;
        StoreRows({strongerSet});
        ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u);

        // The design takes the edge set wherever the check passes it, at the edge too; the
        // thin plate alone buckles, so the rings' design needs a ring at the deepest section.
        const std::vector<CString> shown = c.ring ? DesignRingsOnThePage() : DesignFrameOnThePage();
        EXPECT_EQ(shown, std::vector<CString>{kOverwrite});
        const OuterFrame& deepest = g_OuterFrames[g_OuterFrameCount - 1];
        if (c.notch >= 0) {
            if (c.ring) {
                EXPECT_EQ(deepest.ringSection, kEdgeRing);
                EXPECT_FALSE(AnySectionHasRing(kStrongerRing));
            } else {
                EXPECT_TRUE(EveryFrameSectionIs(kEdgePlate));
            }
        } else if (c.notch < 0) {
            EXPECT_EQ(c.ring ? deepest.ringSection : deepest.linerPlate, c.ring ? kStrongerRing : kStrongestPlate);
        }
        ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u);
        ASSERT_TRUE(doc.AreResultsComplete());
        EXPECT_TRUE(EveryFramePasses());
        EXPECT_EQ(OverviewMarks(), 0);
        std::string report = Report();
        std::vector<std::string> chapter = ChapterOf(report, "Text=外枠の設計;");
        ASSERT_FALSE(chapter.empty());
        EXPECT_EQ(Count(chapter, u8"よって危険である。"), 0);
        EXPECT_EQ(Count(chapter, u8" ＞ "), 0);
        EXPECT_EQ(FrameStars(report), 0);

        // The edge set chosen by hand: at the edge it passes, a notch beyond it fails.
        const bool passes = c.notch >= 0;
        StoreRows({edgeSet});
        ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u);
        if (withBending) {
            ASSERT_EQ(LargestJudgement(atEdge), judgement);
        } else {
            ASSERT_EQ(LargestFrameStress(atEdge), stress);
        }
        EXPECT_EQ(g_DesignConditions.sigmaHa, conditions.sigmaHa);
        EXPECT_EQ(g_DesignConditions.sigmaLa, conditions.sigmaLa);
        EXPECT_EQ(EveryFramePasses(), passes);
        EXPECT_EQ(OverviewMarks() > 0, !passes);
        report = Report();
        chapter = ChapterOf(report, "Text=外枠の設計;");
        EXPECT_EQ(Count(chapter, u8"よって危険である。") > 0, !passes);
        EXPECT_EQ(Count(chapter, withBending ? u8" ＞ 1.0" : c.ring ? u8" ＞ σ_{Ha}" : u8" ＞ σ_{La}") > 0, !passes);
        EXPECT_EQ(FrameStars(report) > 0, !passes);
        ExpectTheSameAfterSaveAndOpen(EveryFramePasses, report, passes);
    }
}

// The axial stresses of the outer frame's plate alone or ring, checked apart from the combined
// ones, at their allowable value (a notch over the stress, at it, a notch under) in the oval and
// the circular shaft: that check's verdict, chosen by hand, is the same in the flags, in
// 計算結果一覧's axial table, in the report's chapter on compression and in the summary's
// table of it, and once saved and opened again. (The combined stress is the larger and fails
// at that allowable value; the automatic design, which must carry both, is tested above.)
TEST_F(AutoDesignEdgeTest, TheAxialStressesCheckedApartAtTheirEdgeOnEveryPath)
{
    struct Case {
        int shape;
        bool ring;  // the ring at the edge, else the plate alone
        int unit;
        int notch;  // a notch on the safe side of the edge (1), at it (0), beyond it (-1)
    };
    std::vector<Case> cases;
    for (int shape : {ShaftShape::Oval, ShaftShape::Circular})
        for (bool ring : {false, true})
            for (int unit : {UnitSystem::SI, UnitSystem::Conventional})
                for (int notch : {1, 0, -1}) cases.push_back({shape, ring, unit, notch});

    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "shape " << c.shape << " ring " << c.ring << " unit " << c.unit << " notch "
                                          << c.notch);
        if (c.shape == ShaftShape::Circular) StartCircularProject(c.unit);
        else StartProject(c.unit);
        if (HasFatalFailure()) return;
        g_CompressionCheckMode = CompressionCheck::Separate;
        const FrameMembers atEdge = c.ring ? FrameMembers::Rings : FrameMembers::Plates;
        StoreRows({c.ring ? Row{10.0, kRingPlate, kEdgeRing, kRingPitch} : Row{10.0, kEdgePlate, -1, 0}});
        ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u);
        const double stress = LargestFrameStress(atEdge, true);
        ASSERT_GT(stress, 1.0);
        (c.ring ? g_DesignConditions.sigmaHa : g_DesignConditions.sigmaLa) = RoundToTenth(stress + 0.1 * c.notch);
        ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u);
        ASSERT_EQ(LargestFrameStress(atEdge, true), stress);
        if (c.ring) {
            ASSERT_LT(LargestFrameStress(FrameMembers::Plates, true), 0.95 * g_DesignConditions.sigmaLa);
        }

        const bool passes = c.notch >= 0;
        EXPECT_EQ(EveryAxialStressPasses(), passes);
        EXPECT_EQ(OverviewMarks({OverviewTabKind::AxialStressTable}) > 0, !passes);
        const std::string report = Report();
        const std::vector<std::string> chapter = ChapterOf(report, "Text=圧縮力に対する検討;", 2);
        ASSERT_FALSE(chapter.empty());
        EXPECT_EQ(Count(chapter, u8"よって危険である。") > 0, !passes);
        EXPECT_EQ(Count(chapter, c.ring ? u8" ＞ σ_{Ha}" : u8" ＞ σ_{La}") > 0, !passes);
        EXPECT_EQ(Count(chapter, c.ring ? u8" ≦ σ_{Ha}" : u8" ≦ σ_{La}") > 0, passes);
        const std::vector<std::string> table = SummaryTableOf(report, u8"圧縮力の検討");
        ASSERT_FALSE(table.empty());
        EXPECT_EQ(Count(table, "*") > 0, !passes);
        ExpectTheSameAfterSaveAndOpen(EveryAxialStressPasses, report, passes);
    }
}


// The figures a verdict prints, read back: the first and the second number of a text.
std::pair<double, double> TwoFigures(const std::string& text, const std::regex& pattern)
{
    std::smatch m;
    EXPECT_TRUE(std::regex_search(text, m, pattern)) << text;
    if (m.size() < 3) return {NAN, NAN};
    return {std::atof(m[1].str().c_str()), std::atof(m[2].str().c_str())};
}

// The buckling check of the circular shaft's outer frame, with and without a ring: the
// allowable buckling pressure qa against the design pressure ph (ph carried up to qa itself),
// the surcharge put on its grid of thousandths where the two read a notch apart or alike to
// their three decimals, on either side of the edge. The flag, 計算結果一覧's buckling table,
// the report's chapter and its summary give the same verdict, and every one of them prints
// figures that bear it out ("150.519 ＜ 150.519" never); the same once saved and opened again.
TEST_F(AutoDesignEdgeTest, TheBucklingPressureAtItsEdgeOnEveryPath)
{
    const std::vector<CircularEdgeCase> cases = CircularEdgeCases();

    const std::regex chapterFigures(u8"＝ ([-0-9.]+) (?:≧|＜) ｐ_\\{h\\} ＝ ([-0-9.]+)");
    const std::regex summaryFigures(u8"^ 1@c;[^;]*;[^;]*;[^;]*;[^;]*;[ *]*([-0-9.]+)@c; *([-0-9.]+)@c;");
    for (const CircularEdgeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "unit " << c.unit << " ring " << c.ring << " edge " << int(c.edge));
        PutCircularPressureAt(c.unit, c.ring, c.edge, &OuterFrameResult::bucklingPressure);
        if (HasFatalFailure()) return;
        const OuterFrameResult& result = g_OuterFrameResults[0];
        const bool passes = c.edge == PrintedEdge::NotchUnder || c.edge == PrintedEdge::AlikeCarried;
        // The figures of a verdict bear it out: a pressure carried reads at most qa, else over it.
        auto bearsOut = [&](std::pair<double, double> qaPh) {
            return passes ? qaPh.first >= qaPh.second : qaPh.first < qaPh.second;
        };
        EXPECT_EQ(result.bucklingOk != 0, passes);

        const auto [qaCell, phCell, qaMarked] = OverviewVerdict(OverviewTabKind::BucklingTable, 6);
        EXPECT_EQ(qaMarked, !passes);
        EXPECT_TRUE(bearsOut({std::atof(qaCell), std::atof(phCell)})) << qaCell.ToUtf8() << " " << phCell.ToUtf8();

        const std::string report = Report();
        const std::vector<std::string> chapter = ChapterOf(report, "Text=座屈に対する検討;", 2);
        const auto verdict = std::find_if(chapter.begin(), chapter.end(),
                                          [](const std::string& l) { return l.find(u8"ｐ_{h} ＝") != std::string::npos; });
        ASSERT_NE(verdict, chapter.end());
        EXPECT_TRUE(bearsOut(TwoFigures(*verdict, chapterFigures))) << *verdict;
        EXPECT_EQ(Count(chapter, u8" ≧ ｐ_{h}") > 0, passes);
        EXPECT_EQ(Count(chapter, u8"よって危険である。") > 0, !passes);
        const std::vector<std::string> summary = SummaryTableOf(report, u8"円形部の座屈の検討");
        const auto row = std::find_if(summary.begin(), summary.end(),
                                      [](const std::string& l) { return l.rfind(" 1@c;", 0) == 0; });
        ASSERT_NE(row, summary.end());
        EXPECT_EQ(row->find('*') != std::string::npos, !passes) << *row;
        EXPECT_TRUE(bearsOut(TwoFigures(*row, summaryFigures))) << *row;
        ExpectTheSameAfterSaveAndOpen([] { return g_OuterFrameResults[0].bucklingOk != 0; }, report, passes);
    }
}

// The deflection check of the rectangular shaft's rings: a ring's deflection δH against the
// allowable one δa = L / 200 (20.0 mm on the 4 m side; a deflection up to it passes), the
// surcharge put on its grid of thousandths where the deflection of the first section's ring
// reads a notch (0.1 mm) under δa, alike with it to the one decimal of 計算結果一覧 on either
// side of it, or a notch over. 計算結果一覧's deflection table, the report's chapter and the
// joint page's warning give the same verdict, the figures of each bear it out ("20.0" red beside
// "20.0" never); the same once saved and opened again.
TEST_F(AutoDesignEdgeTest, TheRingDeflectionAtItsEdgeOnEveryPath)
{
    struct Case {
        double target;  // the deflection aimed at, mm
        bool passes;
    };
    const Case cases[] = {{19.9, true}, {19.98, true}, {20.02, false}, {20.1, false}};
    const std::regex chapterFigures(u8"δ_\\{H\\} ＝ ([-0-9.]+) (?:≦|＞) ([-0-9.]+)");
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "deflection " << c.target);
        SetUp();
        testing_support::BuildRectangularRingProject();
        ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u) << ::testing::PrintToString(Messages());
        const JointPlateCheck& check = g_JointPlateChecks[0];
        ASSERT_EQ(check.allowableDeflection, 20.0);
        // The deflection grows with the surcharge in a straight line.
        const double surcharge = g_DesignConditions.surcharge, before = check.ringDeflection;
        g_DesignConditions.surcharge = surcharge + 10.0;
        ComputeStoredPressures();
        ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u);
        const double slope = (check.ringDeflection - before) / 10.0;
        ASSERT_GT(slope, 0);
        g_DesignConditions.surcharge = std::round((surcharge + (c.target - before) / slope) * 1000) / 1000;
        ComputeStoredPressures();
        ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u);
        ASSERT_NEAR(check.ringDeflection, c.target, 0.001);
        ASSERT_EQ(!(check.ringDeflection > check.allowableDeflection), c.passes);
        auto bearsOut = [&](std::pair<double, double> deflectionAllowable) {
            return c.passes ? deflectionAllowable.first <= deflectionAllowable.second
                            : deflectionAllowable.first > deflectionAllowable.second;
        };

        const auto [deflectionCell, allowableCell, marked] = OverviewVerdict(OverviewTabKind::DeflectionTable, 2);
        EXPECT_EQ(marked, !c.passes);
        EXPECT_TRUE(bearsOut({std::atof(deflectionCell), std::atof(allowableCell)}))
            << deflectionCell.ToUtf8() << " " << allowableCell.ToUtf8();

        const std::string report = Report();
        const std::vector<std::string> chapter = ChapterOf(report, "Text=たわみ量の照査;", 2);
        const auto verdict = std::find_if(chapter.begin(), chapter.end(), [](const std::string& l) {
            return l.find(u8" ≦ ") != std::string::npos || l.find(u8" ＞ ") != std::string::npos;
        });
        ASSERT_NE(verdict, chapter.end());
        EXPECT_TRUE(bearsOut(TwoFigures(*verdict, chapterFigures))) << *verdict;
        EXPECT_EQ(Count(chapter, u8"よって切梁等の支保部材の検討が必要となる。") > 0, !c.passes);

        // The joint page warns on its store about the first section's ring alone.
        g_ResultsValid[ResultStage::Joints] = 0;
        Messages();
        RunDlg<CReinforcementJointDlg>([](CDialogDriver& d, CReinforcementJointDlg&) { d.Click(IDOK); });
        EXPECT_EQ(Messages().size(), c.passes ? 0u : 1u);
        ExpectTheSameAfterSaveAndOpen([] { return !(g_JointPlateChecks[0].ringDeflection > g_JointPlateChecks[0].allowableDeflection); },
                                      report, c.passes);
    }
}

// The joint checks of the rectangular shaft's rings, in either unit system: the bolts' shear
// stress τ against τa put at it (passes) and a notch (0.1) under it, and the joint plate's
// judgement value against 1.0 with σHa put where it reads 1.000 (passes) and 1.001. The flag,
// 計算結果一覧's table (red), the report's chapter (" ≦ ", or " ＞ " and よって危険である。) and its
// summary (a star) give the same verdict, the figures of the chapter bear it out; the same once
// saved and opened again.
TEST_F(AutoDesignEdgeTest, TheJointBoltsAndPlatesAtTheirEdgeOnEveryPath)
{
    enum class Check { Bolts, Plate };
    struct Case {
        int unit;
        Check check;
        bool passes;
    };
    std::vector<Case> cases;
    for (int unit : {UnitSystem::SI, UnitSystem::Conventional})
        for (Check check : {Check::Bolts, Check::Plate})
            for (bool passes : {true, false}) cases.push_back({unit, check, passes});
    const std::regex boltFigures(u8"＝ ([-0-9.]+) (?:≦|＞) τ_\\{a\\} ＝ ([-0-9.]+)");
    const std::regex plateFigures(u8"＝ ([-0-9.]+) (?:≦|＞) ([-0-9.]+)");
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "unit " << c.unit << (c.check == Check::Bolts ? " bolts" : " plate")
                                          << (c.passes ? " at" : " beyond"));
        SetUp();
        testing_support::BuildRectangularRingProject();
        if (c.unit == UnitSystem::Conventional) {
            g_UnitSystem = c.unit;
            doc.ConvertUnits(1);
        }
        ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u) << ::testing::PrintToString(Messages());
        const JointPlateCheck& plate = g_JointPlateChecks[0];
        const JointBoltCheck& bolts = g_JointBoltChecks[0];
        if (c.check == Check::Bolts) {
            const double tau = bolts.boltShearStress[0];
            ASSERT_GT(tau, 1.0);
            g_DesignConditions.tauA = c.passes ? tau : RoundToTenth(tau - 0.1);
            ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u);
            ASSERT_EQ(bolts.boltShearStress[0], tau);
        } else {
            // The value falls as σHa grows: σHa on its grid of hundredths where it reads as asked.
            const double target = c.passes ? 1.0 : 1.001;
            const long middle = std::lround(plate.jointRatio[0] * g_DesignConditions.sigmaHa / target * 100);
            bool found = false;
            for (long k = middle - 200; k <= middle + 200 && !found; ++k) {
                g_DesignConditions.sigmaHa = k / 100.0;
                ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u);
                found = plate.jointRatio[0] == target;
            }
            ASSERT_TRUE(found) << plate.jointRatio[0];
        }
        const bool boltsChecked = c.check == Check::Bolts;
        const int flag = boltsChecked ? bolts.boltOk[0] : plate.jointOk[0];
        EXPECT_EQ(flag != 0, c.passes);
        auto bearsOut = [&](std::pair<double, double> valueLimit) {
            return c.passes ? valueLimit.first <= valueLimit.second : valueLimit.first > valueLimit.second;
        };

        const auto [valueCell, limitCell, marked] =
            OverviewVerdict(boltsChecked ? OverviewTabKind::JointBoltTable : OverviewTabKind::JointPlateTable,
                            boltsChecked ? 6 : 7);
        EXPECT_EQ(marked, !c.passes) << valueCell.ToUtf8();

        const std::string report = Report();
        // The joint chapter's first verdict of its kind is the first section's long side.
        const std::vector<std::string> lines = ChapterOf(report, boltsChecked ? "Text=継手部;" : "Text=継手板の検討;", 2);
        const auto verdict = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return boltsChecked ? l.find(u8"τ_{a} ＝") != std::string::npos
                                : (l.find(u8" ≦ 1.0") != std::string::npos || l.find(u8" ＞ 1.0") != std::string::npos);
        });
        ASSERT_NE(verdict, lines.end());
        EXPECT_TRUE(bearsOut(TwoFigures(*verdict, boltsChecked ? boltFigures : plateFigures))) << *verdict;
        EXPECT_EQ(verdict->find(u8" ≦ ") != std::string::npos, c.passes) << *verdict;
        // The danger sentence follows the equation's end.
        const bool danger = std::any_of(verdict + 1, std::min(verdict + 3, lines.end()), [](const std::string& l) {
            return l.find(u8"よって危険である。") != std::string::npos;
        });
        EXPECT_EQ(danger, !c.passes);
        const std::vector<std::string> summary =
            SummaryTableOf(report, boltsChecked ? u8"継手用ボルトの検討" : u8"継手板の検討");
        const auto row = std::find_if(summary.begin(), summary.end(),
                                      [](const std::string& l) { return l.rfind(" 1@c;", 0) == 0; });
        ASSERT_NE(row, summary.end());
        EXPECT_EQ(row->find('*') != std::string::npos, !c.passes) << *row;
        ExpectTheSameAfterSaveAndOpen(
            [boltsChecked] { return (boltsChecked ? g_JointBoltChecks[0].boltOk[0] : g_JointPlateChecks[0].jointOk[0]) != 0; },
            report, c.passes);
    }
}

// The levelling concrete's compressive stress σc against σca put at the largest stress of the
// steps that place the slab (every step passes) and a notch (0.1) under it (that step fails), in
// either unit system: the flags, 計算結果一覧's table (red), the report's chapter (" ≦ ", or
// " ＞ " and よって危険である。) and its summary (a star) give the same verdict; the same once
// saved and opened again.
TEST_F(AutoDesignEdgeTest, TheLevellingConcreteAtItsEdgeOnEveryPath)
{
    for (int unit : {UnitSystem::SI, UnitSystem::Conventional})
        for (bool passes : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "unit " << unit << (passes ? " at" : " beyond"));
            StartProject(unit);
            if (HasFatalFailure()) return;
            double largest = 0;
            int slabs = 0;
            for (int s = 0; s < g_ConstructionStepCount; ++s) {
                if (g_ConcreteStepFlags[s] == 0) continue;
                ++slabs;
                largest = std::max(largest, g_ConcreteResults[s].stress);
            }
            ASSERT_GT(slabs, 0);
            ASSERT_GT(largest, 0.1);
            g_LevellingConcrete[2] = passes ? largest : RoundToTenth(largest - 0.1);
            ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u);
            const auto everyPasses = [] {
                for (int s = 0; s < g_ConstructionStepCount; ++s)
                    if (g_ConcreteStepFlags[s] != 0 && g_ConcreteResults[s].ok == 0) return false;
                return true;
            };
            EXPECT_EQ(everyPasses(), passes);
            // 計算結果一覧's table: a row a slab under one header row, σc in column 3.
            int marks = 0, rows = 0;
            CResultOverviewDlg dlg;
            UI().OnDialog(CResultOverviewDlg::IDD, [&](CDialogDriver& d) {
                const CResultGrid& g = dlg.GridOf(OverviewTabKind::LevellingConcreteTable);
                rows = g.GetRowCount() - 1;
                for (int r = 1; r < g.GetRowCount(); ++r) marks += g.GetCellMark(3, r) ? 1 : 0;
                d.Click(IDCANCEL);
            });
            dlg.DoModal();
            EXPECT_EQ(rows, slabs);
            EXPECT_EQ(marks > 0, !passes);

            const std::string report = Report();
            const std::vector<std::string> chapter = ChapterOf(report, "Text=コンクリートの応力照査;");
            ASSERT_FALSE(chapter.empty());
            EXPECT_EQ(Count(chapter, u8" ≦ σ_{ca}") + Count(chapter, u8" ＞ σ_{ca}"), slabs);
            EXPECT_EQ(Count(chapter, u8" ＞ σ_{ca}") > 0, !passes);
            EXPECT_EQ(Count(chapter, u8"よって危険である。"), Count(chapter, u8" ＞ σ_{ca}"));
            int starred = 0;
            for (const std::string& line : SummaryTableOf(report, u8"均しコンクリートの検討"))
                starred += line.find('*') != std::string::npos ? 1 : 0;
            EXPECT_EQ(starred > 0, !passes);
            ExpectTheSameAfterSaveAndOpen(everyPasses, report, passes);
        }
}

// The circular frame's moment, amplified towards the critical pressure qk = 1.5 qa, with ph a
// notch under qk, alike with it to three decimals on either side, or a notch over. Under qk the
// moment grows without bound: the combined stress fails in the flag, 計算結果一覧 (red), the
// report's chapter (よって危険である。) and the summary (a star), and nothing warns. Over qk the
// moment turns over: the recalculation asks whether to go back to the outer frame and
// 計算結果一覧 reads 計算不可, red, and so do the report's chapter (計算不可, よって危険である。)
// and the summary (*計算不可), and the flag fails; never " ≦ ". The
// section fails its buckling check (qk > qa) on every path; the same once saved and opened again.
TEST_F(AutoDesignEdgeTest, TheAmplifiedMomentAtTheCriticalPressureOnEveryPath)
{
    const std::vector<CircularEdgeCase> cases = CircularEdgeCases();

    const std::string question = CString("最大曲げモーメントが負の値になります").ToUtf8();
    for (const CircularEdgeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "unit " << c.unit << " ring " << c.ring << " edge " << int(c.edge));
        PutCircularPressureAt(c.unit, c.ring, c.edge, &OuterFrameResult::amplificationPressure);
        if (HasFatalFailure()) return;
        const bool turnsOver = c.edge == PrintedEdge::AlikeNotCarried || c.edge == PrintedEdge::NotchOver;
        Messages();
        if (turnsOver) UI().AnswerMessageBox(IDNO);
        ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u);
        const std::vector<CString> shown = Messages();
        EXPECT_EQ(shown.size() == 1 && shown[0].ToUtf8().find(question) != std::string::npos, turnsOver)
            << ::testing::PrintToString(shown);
        const OuterFrameResult& result = g_OuterFrameResults[0];
        EXPECT_EQ(result.bucklingOk != 0, false);
        const auto [stressCell, allowableCell, marked] = OverviewVerdict(OverviewTabKind::FrameStressTable, 6);
        EXPECT_TRUE(marked);
        EXPECT_EQ(stressCell == "計算不可", turnsOver) << stressCell.ToUtf8();
        EXPECT_EQ(result.bendingOk, 0);
        const std::string report = Report();
        const std::vector<std::string> chapter = ChapterOf(report, "Text=曲げ圧縮力に対する検討;", 2);
        ASSERT_FALSE(chapter.empty());
        EXPECT_GT(Count(chapter, u8"よって危険である。"), 0);
        EXPECT_EQ(Count(chapter, u8" ≦ "), 0);
        EXPECT_EQ(Count(chapter, u8"＝ 計算不可") > 0, turnsOver);
        const std::vector<std::string> summary = SummaryTableOf(report, u8"曲げ圧縮力の検討");
        ASSERT_FALSE(summary.empty());
        EXPECT_GT(Count(summary, "*"), 0);
        EXPECT_EQ(Count(summary, u8"*計算不可") > 0, turnsOver);
        ExpectTheSameAfterSaveAndOpen(
            [] {
                const OuterFrameResult& r = g_OuterFrameResults[0];
                return r.bendingOk != 0 && !IsUncomputableCircularBendingStress(r.plateStress, g_FrameDesignPressures[0],
                                                                                 r.amplificationPressure);
            },
            report, false);
    }
}

// Exactly at the critical pressure (D 2.0 m, E 2.0, the thinnest plate: qk = 501 kN/m², reached
// by a surcharge of 802 kN/m²) the amplified moment is unbounded. 再計算 asks once, as over qk;
// its results then count as complete, so that 計算結果一覧 and the report open on them, where the
// combined stress cannot be had: 計算不可, red, よって危険である。 and *計算不可. Saved and opened
// again, they are what the recalculation derives again: they open complete, without a word.
TEST_F(AutoDesignEdgeTest, TheAmplifiedMomentExactlyAtTheCriticalPressureLeavesTheResultsComplete)
{
    PutCircularPressureAt(UnitSystem::SI, false, PrintedEdge::NotchUnder, &OuterFrameResult::amplificationPressure);
    if (HasFatalFailure()) return;
    g_DesignConditions.shortSide = 2.0;
    g_DesignConditions.elasticModulus = 2.0;
    StoreRows({{10.0, kRingPlate, -1, 0}});
    g_DesignConditions.surcharge = 802.0;
    Messages();
    UI().AnswerMessageBox(IDNO);
    ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u);
    const OuterFrameResult& result = g_OuterFrameResults[0];
    ASSERT_EQ(result.amplificationPressure, 501.0);
    ASSERT_EQ(g_FrameDesignPressures[0], 501.0);
    ASSERT_TRUE(std::isinf(result.designMoment));
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(doc.AreResultsComplete());
    EXPECT_EQ(result.bendingOk, 0);
    const OverviewCells cells = OverviewVerdict(OverviewTabKind::FrameStressTable, 6);
    EXPECT_TRUE(cells.marked);
    EXPECT_EQ(cells.value, "計算不可");
    const std::string report = Report();
    const std::vector<std::string> chapter = ChapterOf(report, "Text=曲げ圧縮力に対する検討;", 2);
    EXPECT_GT(Count(chapter, u8"よって危険である。"), 0);
    EXPECT_GT(Count(chapter, u8"＝ 計算不可"), 0);
    EXPECT_GT(Count(SummaryTableOf(report, u8"曲げ圧縮力の検討"), u8"*計算不可"), 0);
    ExpectTheSameAfterSaveAndOpen([] { return g_OuterFrameResults[0].bendingOk != 0; }, report, false);
    for (const CString& shown : Messages()) EXPECT_EQ(shown.Find("計算結果は"), -1) << shown.ToUtf8();
}

// Far past the critical pressure, where the axial force outgrows the turned moment, the combined
// stresses are positive again and under their allowable values, in either unit system, with the
// plate alone and on a ring: the check still cannot be made. 再計算 asks whether to go back to
// the outer frame; the flag fails; 計算結果一覧 reads 計算不可, red; the report's chapter the same
// word and よって危険である。, its summary *計算不可; the same once saved and opened again. A file
// an earlier build saved with the flag passing opens with its results from the outer frame on
// set aside, saying so.
TEST_F(AutoDesignEdgeTest, FarPastTheCriticalPressureAPositiveStressStillCannotBeChecked)
{
    const std::string question = CString("最大曲げモーメントが負の値になります").ToUtf8();
    for (int unit : {UnitSystem::SI, UnitSystem::Conventional})
        for (bool ring : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "unit " << unit << " ring " << ring);
            PutCircularPressureAt(unit, ring, PrintedEdge::NotchOver, &OuterFrameResult::amplificationPressure);
            if (HasFatalFailure()) return;
            const OuterFrameResult& result = g_OuterFrameResults[0];
            const DesignConditions& dc = g_DesignConditions;
            // The surcharge raised until both stresses are back under their allowable values.
            UI().AnswerUnforeseen({}, [](const RecordedMessageBox&) { return IDNO; });
            const auto passesByStress = [&] {
                return result.plateStress >= 0 && result.plateStress <= dc.sigmaLa &&
                       (!ring || (result.ringStress >= 0 && result.ringStress <= dc.sigmaHa));
            };
            const double step = g_DesignConditions.surcharge / 20;
            for (int k = 0; k < 200 && !passesByStress(); ++k) {
                g_DesignConditions.surcharge += step;
                RecalculateModel(nullptr, &doc);
            }
            UI().AnswerUnforeseen({}, {});
            ASSERT_TRUE(passesByStress()) << result.plateStress << " " << result.ringStress;
            ASSERT_GT(g_FrameDesignPressures[0], result.amplificationPressure);

            Messages();
            UI().AnswerMessageBox(IDNO);
            ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u);
            const std::vector<CString> shown = Messages();
            EXPECT_TRUE(shown.size() == 1 && shown[0].ToUtf8().find(question) != std::string::npos)
                << ::testing::PrintToString(shown);
            EXPECT_EQ(result.bendingOk, 0);
            const OverviewCells cells = OverviewVerdict(OverviewTabKind::FrameStressTable, 6);
            EXPECT_TRUE(cells.marked);
            EXPECT_EQ(cells.value, "計算不可");
            const std::string report = Report();
            const std::vector<std::string> chapter = ChapterOf(report, "Text=曲げ圧縮力に対する検討;", 2);
            ASSERT_FALSE(chapter.empty());
            EXPECT_EQ(Count(chapter, u8"＝ 計算不可"), ring ? 2 : 1);
            EXPECT_EQ(Count(chapter, u8" ≦ "), 0);
            EXPECT_GT(Count(chapter, u8"よって危険である。"), 0);
            EXPECT_EQ(Count(chapter, u8"よって安全である。"), 0);
            int starred = 0;  // the cells of the summary's row, which stand on one line
            for (const std::string& line : SummaryTableOf(report, u8"曲げ圧縮力の検討"))
                for (size_t at = line.find(u8"*計算不可"); at != std::string::npos; at = line.find(u8"*計算不可", at + 1))
                    ++starred;
            EXPECT_EQ(starred, ring ? 2 : 1);
            ExpectTheSameAfterSaveAndOpen([] { return g_OuterFrameResults[0].bendingOk != 0; }, report, false);

            // As an earlier build saved it: the flag passing the stresses.
            g_OuterFrameResults[0].bendingOk = 1;
            const CString path = File("earlier.zkr");
            ASSERT_TRUE(doc.OnSaveDocument(path));
            g_ProjectModel = ProjectModel();
            doc.ResetProject();
            Messages();
            ASSERT_TRUE(doc.OnOpenDocument(path));
            const std::vector<CString> opened = Messages();
            ASSERT_EQ(opened.size(), 1u) << ::testing::PrintToString(opened);
            EXPECT_EQ(opened[0].ToUtf8().rfind(u8"保存されている［外枠］以降の計算結果は", 0), 0u) << opened[0].ToUtf8();
            EXPECT_FALSE(doc.AreResultsComplete());
            EXPECT_EQ(g_ResultsValid[ResultStage::OuterFrame], 0);
            EXPECT_EQ(g_OuterFrameResults[0].bendingOk, 1);  // kept as stored, set aside
        }
}

}  // namespace
