// A shaft whose top stands above the ground (Ht < 0) may have an outer-frame section that ends at
// the ground, 0.000 m: the automatic design proposes one, an engineer may type one. The page
// stores it, the recalculation takes it, and the report is written: over every candidate set of
// each method on the handed project, and for a hand-entered 0.000. The same project handed to the
// library's design with pitch candidates off the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "app/Recalculation.h"
#include "calc/Enums.h"
#include "calc/Mevanto.h"
#include "dialogs/OuterFrameAutoDesignDlg.h"
#include "dialogs/SpecialDesignDlg.h"
#include "dxf/shape/ShapeDrawing.h"
#include "model/InputRules.h"
#include "model/OuterFrameRules.h"
#include "model/StandardRange.h"
#include "report/UnitLabels.h"
#include "reportdriver/CalculationReport.h"
#include "stages/OuterFrameStages.h"
#include "tests/dialogs/OuterFrameFixture.h"

namespace {

using SectionAtGroundTest = OuterFramePageTest;
using Page = COuterFrameDlg;
using AutoDesign = COuterFrameAutoDesignDlg;

// oval_beams.zkr with the shaft top 0.5 m above the ground (Ht = -0.5, H = 12.5).
const char kTopAboveGround[] = ZELKORA_SOURCE_DIR "/tests/batch/damaged/project-oval-top-above-ground.zkr";

struct Candidates {
    const char* name;
    int method;
    std::vector<int> plates, rings;
    std::vector<double> pitches;
};

void UseCandidates(const Candidates& c)
{
    g_OuterFrameAutoMethod = c.method;
    g_AutoPlateCandidateCount = (int)c.plates.size();
    std::copy(c.plates.begin(), c.plates.end(), g_AutoPlateCandidates);
    g_AutoRingCandidateCount = (int)c.rings.size();
    std::copy(c.rings.begin(), c.rings.end(), g_AutoRingCandidates);
    g_AutoPitchCandidateCount = (int)c.pitches.size();
    std::copy(c.pitches.begin(), c.pitches.end(), g_AutoPitchCandidates);
}

}  // namespace

namespace {

// The recalculation passes every page silently and the drawing and report are written, with
// every figure a number. The drawing's templates lie beside the built program.
void ExpectRecalculatedAndReported(CZelkoDoc& doc, const CString& folder)
{
    ASSERT_EQ(RecalculateModel(nullptr, &doc), 0u);
    ASSERT_TRUE(doc.AreResultsComplete());
    ASSERT_TRUE(AfxFolderExists(folder) || AfxCreateFolder(folder));
    const CString programFolder = AfxGetProgramFolder();
    AfxSetProgramFolder("");
    const BOOL drawn = WriteShapeDrawing(folder + "keijyo.dxf", 0.0, ShapeSheet::A4, doc.m_bSpecialDesign);
    const CString report = WriteReportFolder(&doc, ReportUnitSystemOf(g_UnitSystem), folder, drawn);
    AfxSetProgramFolder(programFolder);
    EXPECT_TRUE(drawn);
    ASSERT_FALSE(report.IsEmpty());
    std::string text = testing_support::ReadFileBytes(report);
    EXPECT_GT(text.size(), 10000u);
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* bad : {"nan", "inf"}) EXPECT_EQ(text.find(bad), std::string::npos) << bad;
}

bool EndsAtTheGround(const OuterFrame* frames, int n)
{
    for (int i = 0; i < n; ++i)
        if (frames[i].zBottom == 0.0) return true;
    return false;
}

}  // namespace

// Each method with single and mixed pitches and plates: the proposal is written by the page's
// automatic design, stored by its OK, recalculated and reported. The shaft top stands 0.5 m
// above the ground, so the designs that start a ring section at the ground put a plate-only
// section from -0.500 to 0.000 m above it.
TEST_F(SectionAtGroundTest, EveryProposalOnAShaftTopAboveTheGroundIsRecalculatedAndReported)
{
    std::vector<Candidates> sets;
    const std::vector<int> plates = {0, 1, 2, 3, 4, 5, 6};
    std::vector<int> rings;
    for (int i = 0; i < g_SteelSectionCount; ++i) rings.push_back(i);
    const std::vector<double> pitches = {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0};
    // A fixed pitch is one pitch; a fixed steel chooses among two or more.
    for (size_t i = 0; i < pitches.size(); ++i) {
        sets.push_back({"fixed pitch", OuterFrameAutoMethod::RingsFixedPitch, plates, rings, {pitches[i]}});
        if (i > 0)
            sets.push_back({"fixed steel", OuterFrameAutoMethod::RingsFixedSteel, plates, {H200}, {pitches[i - 1], pitches[i]}});
    }
    sets.push_back({"fixed pitch, two plates", OuterFrameAutoMethod::RingsFixedPitch, {Plate32, Plate45}, rings, {0.5}});
    for (int ring : {(int)H150, (int)H200, g_SteelSectionCount - 1})
        sets.push_back({"fixed steel, every pitch", OuterFrameAutoMethod::RingsFixedSteel, plates, {ring}, pitches});
    sets.push_back({"fixed steel, mixed pitches", OuterFrameAutoMethod::RingsFixedSteel, plates, {H200}, {1.0, 2.0, 3.0}});
    sets.push_back({"plates only", OuterFrameAutoMethod::PlatesOnly, plates, {}, {}});

    int proposals = 0, atTheGround = 0, run = 0;
    for (const Candidates& set : sets) {
        SCOPED_TRACE(std::string(set.name) + " " + std::to_string(set.pitches.empty() ? 0.0 : set.pitches[0]));
        ASSERT_TRUE(doc.OnOpenDocument(kTopAboveGround));
        ASSERT_DOUBLE_EQ(g_DesignConditions.topDepth, -0.5);
        UseCandidates(set);
        // The design the page will run, to know what it proposes.
        OuterFrame frames[kMaxOuterFrames];
        for (OuterFrame& f : frames) f = OuterFrame{-1, -1, 0, 0, 0, 0};
        const int n = DesignOuterFrame(g_BendingCompressionCheck, g_CompressionCheckMode, g_VerticalBeamsPerSide,
                                       g_VerticalBeamSpacing, frames);
        // No member of the set carries the deepest steps: the page says so and offers nothing.
        if (n == -1) continue;
        ASSERT_GT(n, 0);
        ++proposals;
        ASSERT_EQ(CheckOuterFrameRows(frames, kMaxOuterFrames, g_DesignConditions).fault, OuterFrameFault::None);
        if (EndsAtTheGround(frames, n)) ++atTheGround;
        int bad = 0;
        const bool special = !CheckStandardPlateThickness(frames, n, &bad) || !CheckStandardRingMember(frames, n, &bad);

        UI().OnDialog(AutoDesign::IDD, [](CDialogDriver& d) { d.Click(IDOK); });
        UI().AnswerMessageBox(IDYES);
        if (special) UI().OnDialog(CSpecialDesignDlg::IDD, [](CDialogDriver& d) { d.Click(IDOK); });
        Messages();
        const int end = RunPage([](CDialogDriver& d, Page&) {
            d.Click(IDC_PAGE_AUTO_DESIGN);
            d.Click(IDOK);
        });
        ASSERT_EQ(end, InputDlgResult::Ok);
        EXPECT_EQ(Messages(), std::vector<CString>{"自動算出結果を入力ﾃﾞｰﾀに上書きしてよろしいですか？"});
        ASSERT_EQ(g_OuterFrameCount, n);
        for (int i = 0; i < n; ++i) EXPECT_DOUBLE_EQ(g_OuterFrames[i].zBottom, frames[i].zBottom) << i;

        CString folder;
        folder.Format("report%d/", ++run);
        ExpectRecalculatedAndReported(doc, File(folder));
        EXPECT_EQ(Messages(), std::vector<CString>{});
    }
    // Most sets give a proposal, and some of them the section at the ground this is about.
    EXPECT_GT(proposals, (int)sets.size() / 2);
    EXPECT_GT(atTheGround, 0);
}

// An engineer types the ground, 0.000, as the first section's bottom of the same shaft.
TEST_F(SectionAtGroundTest, AHandEnteredSectionEndingAtTheGroundIsRecalculatedAndReported)
{
    ASSERT_TRUE(doc.OnOpenDocument(kTopAboveGround));
    const double bottom = ShaftBottomDepth(g_DesignConditions);
    const int plate = g_OuterFrames[0].linerPlate;
    const OuterFrame typed[2] = {{plate, -1, 0, -0.5, 0.0, 0.5}, {plate, -1, 0, 0.0, bottom, bottom}};
    int bad = 0;
    if (!CheckStandardPlateThickness(typed, 2, &bad))
        UI().OnDialog(CSpecialDesignDlg::IDD, [](CDialogDriver& d) { d.Click(IDOK); });
    const int end = RunPage([&](CDialogDriver& d, Page& page) {
        for (int i = 0; i < Page::kRows; ++i)
            for (int c = 1; c <= 4; ++c) page.m_Grid.SetCellText(c, Page::kFirstRow + i, "");
        CString last;
        last.Format("%.3f", bottom);
        TypeFrameRow(d, page, 0, "0.000", plate, -1, nullptr);
        TypeFrameRow(d, page, 1, last, plate, -1, nullptr);
        d.Click(IDOK);
    });
    ASSERT_EQ(end, InputDlgResult::Ok);
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(g_OuterFrameCount, 2);
    EXPECT_EQ(g_OuterFrames[0].zBottom, 0.0);
    EXPECT_DOUBLE_EQ(g_OuterFrames[0].length, 0.5);
    ExpectRecalculatedAndReported(doc, File("report/"));
    EXPECT_EQ(Messages(), std::vector<CString>{});
}

namespace {

// The library's design of the stored shaft with the method and candidate lists given.
int DesignWith(int method, int plate, std::vector<int> rings, std::vector<double> pitches, OuterFrame* frames)
{
    for (int i = 0; i < kMaxOuterFrames; ++i) frames[i] = OuterFrame{-1, -1, 0, 0, 0, 0};
    rings.push_back(-1);
    pitches.push_back(0);
    return CalcSwakuAuto(g_ShaftShape, &g_DesignConditions, g_BendingCompressionCheck, g_CompressionCheckMode,
                         g_VerticalBeamsPerSide, method, 1, &plate, (int)rings.size() - 1, rings.data(),
                         (int)pitches.size() - 1, pitches.data(), g_LateralPressureCount, g_LateralPressures,
                         g_LinerPlates, g_SteelSections, frames, g_VerticalBeamSpacing);
}

}  // namespace

// Called directly, the library's design takes a ring pitch the list does not hold (next to
// nothing, none, below zero, between its half metres, a hair past its end) as no candidate, as
// it does a ring without a pitch: it returns at once what the candidates left give, the plate
// alone where no other remains.
TEST_F(SectionAtGroundTest, PitchCandidatesOffTheListAreSkipped)
{
    ASSERT_TRUE(doc.OnOpenDocument(kTopAboveGround));
    for (double pitch : {1e-300, 1e-9, 0.0, -1.0, 0.75, 4.0000001}) {
        SCOPED_TRACE(pitch);
        OuterFrame frames[kMaxOuterFrames], expected[kMaxOuterFrames];
        struct {
            int method;
            std::vector<double> pitches, listed;
            std::vector<int> rings;
        } const cases[] = {
            {OuterFrameAutoMethod::RingsFixedSteel, {pitch, 1.0}, {1.0}, {H200}},
            {OuterFrameAutoMethod::RingsFixedSteel, {pitch}, {}, {H200}},
            {OuterFrameAutoMethod::RingsFixedPitch, {pitch}, {}, {H100, H200}},
        };
        for (const auto& c : cases) {
            const int n = DesignWith(c.method, Plate32, c.rings, c.pitches, frames);
            EXPECT_EQ(n, DesignWith(c.method, Plate32, c.listed.empty() ? std::vector<int>{} : c.rings, c.listed, expected));
            for (int i = 0; i < kMaxOuterFrames; ++i) {
                EXPECT_EQ(frames[i].ringSection, expected[i].ringSection) << i;
                EXPECT_EQ(frames[i].ringPitch, expected[i].ringPitch) << i;
                EXPECT_EQ(frames[i].zBottom, expected[i].zBottom) << i;
            }
        }
    }
}
