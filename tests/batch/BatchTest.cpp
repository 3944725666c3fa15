// zelkora_batch end to end: a project of each shape in both unit systems, saved through the
// document with its results, gives the A1 and A4 drawings and the report folder, and every DXF
// written passes the ezdxf audit; a project that cannot be read ends non-zero with its message.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "doc/ZelkoDoc.h"
#include "framework/core/FileFind.h"
#include "framework/core/Paths.h"
#include "model/ProjectModel.h"
#include "tests/dxf/DxfSummary.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/TestSupport.h"
#include "tests/viewer/ReportPdfCheck.h"

using testing_support::ReadFileBytes;
using testing_support::TempFolder;

namespace {

struct BatchRun {
    int status = -1;
    std::string output;
};

BatchRun RunBatch(const CString& project, const CString& out)
{
    std::string p, o;
    AfxPathToOs(project, p);
    AfxPathToOs(out, o);
    BatchRun run;
    FILE* pipe = popen(("'" ZELKORA_BATCH "' '" + p + "' '" + o + "' 2>&1").c_str(), "r");
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    int rc = pclose(pipe);
    run.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return run;
}

// A complete project of the shape: its inputs and results as a recalculation leaves them.
void BuildProject(int shape, int unitSystem)
{
    g_ProjectModel = ProjectModel();
    g_ProjectName = "試験立坑";
    g_ShaftShape = shape;
    g_UnitSystem = unitSystem;
    g_CornerType = 1;
    g_DesignConditions = DesignConditions{10, 3, shape == 0 ? 0 : 5, 10, 0, 140, 140, 80, 2};
    g_OuterFrameCount = 1;
    g_OuterFrames[0] = OuterFrame{0, -1, 0, 0, 10, 10};
    g_LimitDepthRows[0].linerPlate = -1;
    g_StrutDepthCount = 1;
    g_ConstructionStepCount = 1;
    g_ConstructionSteps[0].excavationDepth = 10;
    g_ConstructionSteps[0].name = "最終掘削";
    g_JointCount = 4;
    g_StrutsInPlan = 2;
    g_WaleMaxStack = g_StrutMaxStack = 1;
    g_VerticalBeamSection = -1;
    for (int& c : g_CornerHoleCounts) c = 1;
    g_ReportCoverPage = g_ReportStructuralCalc = g_ReportSummary = 1;
    g_ReportSteps[0] = 1;
    g_FrameRadius = 1.5;
    g_OvalHalfStraightLength = 1;
    g_ClosedFormFrameTerms[0] = 0.3;
    g_ClosedFormFrameTerms[1] = -0.4;
    g_ClosedFormFrameTerms[2] = 0.2;
    g_ResultsValid[0] = g_ResultsValid[1] = 1;
}

}  // namespace

TEST(Batch, EveryShapeInBothUnitSystemsGivesItsDrawingsAndReport)
{
    testing_support::MessageBoxRecorder boxes;
    for (int shape : {0, 1, 2}) {
        for (int unitSystem : {1, 0}) {
            TempFolder folder;
            BuildProject(shape, unitSystem);
            CZelkoDoc doc;
            const CString project = folder.File(unitSystem == 1 ? "shaft.zkr" : "shaft.zkq");
            ASSERT_TRUE(doc.OnSaveDocument(project));
            const CString out = folder.File("out");
            BatchRun run = RunBatch(project, out);
            const std::string name = "shape " + std::to_string(shape) + " unit " + std::to_string(unitSystem);
            EXPECT_EQ(run.status, 0) << name << "\n" << run.output;
            const CString report = out + "/report/";
            EXPECT_TRUE(AfxFileExists(report + (unitSystem == 1 ? "ZELKOSI.OUT" : "ZELKOMKS.OUT"))) << name;
            std::string reportFile;
            AfxPathToOs(report + (unitSystem == 1 ? "ZELKOSI.OUT" : "ZELKOMKS.OUT"), reportFile);
            EXPECT_EQ(report_pdf_check::Check(QORIN_PROGRAM, reportFile), "") << name;  // the viewer reads it whole
            EXPECT_TRUE(AfxFileExists(report + "keijyo.dxf")) << name;
            for (const CString& dxf : {out + "/A1.dxf", out + "/A4.dxf"}) {
                DxfSummary summary = SummarizeDxf(dxf);
                EXPECT_EQ(summary.status, 0) << name << " " << dxf.ToUtf8() << "\n" << summary.output.substr(0, 400);
            }
            CFileFind find;
            for (BOOL more = find.FindFile(report + "*.dxf"); more;) {
                more = find.FindNextFile();
                DxfSummary summary = SummarizeDxf(find.GetFilePath());
                EXPECT_EQ(summary.status, 0) << name << " " << find.GetFileName().ToUtf8() << "\n"
                                             << summary.output.substr(0, 400);
            }
        }
    }
}

TEST(Batch, AProjectThatCannotBeReadEndsWithItsMessage)
{
    TempFolder folder;
    testing_support::WriteFileBytes(folder.File("broken.zkr"), "not a project");
    BatchRun run = RunBatch(folder.File("broken.zkr"), folder.File("out"));
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(run.output.empty());
    EXPECT_FALSE(AfxFolderExists(folder.File("out")));
}

TEST(Batch, AProjectWithoutResultsAsksForTheRecalculation)
{
    testing_support::MessageBoxRecorder boxes;
    TempFolder folder;
    BuildProject(0, 1);
    g_ResultsValid[1] = 0;
    CZelkoDoc doc;
    ASSERT_TRUE(doc.OnSaveDocument(folder.File("shaft.zkr")));
    BatchRun run = RunBatch(folder.File("shaft.zkr"), folder.File("out"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, u8"計算結果がありません。再計算を実行してください。\n");
}
