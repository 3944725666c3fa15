/*
 * Writes the calculation report: an optional cover, then the chapters chosen by the report flags
 * and, within the structural calculation, by the shaft shape and its options. Every chapter goes
 * through one ChapterSequence, so each chapter after the first begins on a new page.
 * WriteCalculationReport makes a temporary folder and hands it to WriteReportFolder. That function
 * sets the unit labels and styles, opens the report file, writes the contents and closes it. It
 * then copies the figures and viewer settings beside the report and adds the project name to that
 * settings copy; only a non-empty report path is passed on to the viewer.
 */
#include "reportdriver/CalculationReport.h"

#include <ctime>

#include "document/ZelkoDoc.h"
#include "framework/core/MessageBox.h"
#include "framework/core/Paths.h"
#include "framework/core/Profile.h"
#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/ReportStyles.h"
#include "report/UnitLabels.h"
#include "report/chapters/AxialCompressionChapter.h"
#include "report/chapters/CriticalDepthChapter.h"
#include "report/chapters/DesignConditionsChapter.h"
#include "report/chapters/ExternalForceChapter.h"
#include "report/chapters/InputDataChapter.h"
#include "report/chapters/JointChapter.h"
#include "report/chapters/JointPlateChapter.h"
#include "report/chapters/LevellingConcreteChapter.h"
#include "report/chapters/OvalFrameChapter.h"
#include "report/chapters/OvalFrameChapterNoBeams.h"
#include "report/chapters/QuantityChapter.h"
#include "report/chapters/RectFrameChapter.h"
#include "report/chapters/RingBendingChapter.h"
#include "report/chapters/RingBucklingChapter.h"
#include "report/chapters/RingDeflectionChapter.h"
#include "report/chapters/ShapeChapter.h"
#include "report/chapters/StrutChapter.h"
#include "report/chapters/SummaryChapter.h"
#include "report/chapters/VerticalBeamChapter.h"
#include "report/chapters/WaleChapter.h"
#include "reportdriver/ViewerLauncher.h"
#include "reportdriver/ViewerSettingsFile.h"

namespace {

// Calls the chapters in order; every chapter after the first of the report starts a new page.
class ChapterSequence {
public:
    // The sequence holds the writer by reference, so the writer must outlive it; every chapter
    // receives the same default-built m_columns.
    explicit ChapterSequence(CQorinFile& f) : m_f(f) {}

    // The page feed comes before a chapter rather than after it, so the report never ends on an
    // empty page and the first chapter is not preceded by one.
    template <typename Write>
    void Add(Write write)
    {
        if (m_written) m_f.PageFeed(1);
        write();
        m_written = true;
    }
    // A chapter with the report's own columns.
    void Add(void (*chapter)(CQorinFile&, const ChapterColumns&))
    {
        // The lambda runs at once inside the template Add, so capturing the function pointer by
        // reference is enough.
        Add([&] { chapter(m_f, m_columns); });
    }

    CQorinFile& m_f;
    const ChapterColumns m_columns;

private:
    bool m_written = false;
};

void CriticalDepth(ChapterSequence& chapters)
{
    // A table without rows would have nothing to show, so the chapter is left out entirely.
    if (CriticalDepthRowCount() > 0)
        chapters.Add([&] { WriteCriticalDepthChapter(chapters.m_f, chapters.m_columns, FALSE); });
}

// Axial compression and the limit-depth table close the frame chapters of round shafts.
void ClosingPair(ChapterSequence& chapters)
{
    // Only compression mode 1 adds the axial compression chapter; any other value goes straight to
    // the limit-depth table.
    if (g_CompressionCheckMode == 1) chapters.Add(&WriteAxialCompressionChapter);
    CriticalDepth(chapters);
}

void ConcreteCheck(ChapterSequence& chapters)
{
    if (HasLevellingConcreteResults()) chapters.Add(&WriteLevellingConcreteChapter);
}

void StructuralCalculation(ChapterSequence& chapters, BOOL shapeDrawingWritten)
{
    chapters.Add(&WriteDesignConditionsChapter);
    chapters.Add([&] { WriteShapeChapter(chapters.m_f, chapters.m_columns, shapeDrawingWritten); });
    chapters.Add(&WriteExternalForceChapter);
    // 0, 1 and 2 are the shapes the cover titles circular, oval and rectangular; any other value
    // leaves only the three chapters above.
    switch (g_ShaftShape) {
    case 0:
        chapters.Add(&WriteRingBucklingChapter);
        if (g_BendingCompressionCheck == 1) chapters.Add(&WriteRingBendingChapter);
        ClosingPair(chapters);
        break;
    case 1:
        chapters.Add(&WriteRingBucklingChapter);
        // An oval shaft without vertical beams gets no wale or strut chapters. With beams, the
        // frame chapters close first, then the beam, wale (unless g_NoWales is set), strut and
        // levelling-concrete chapters follow in that order.
        if (g_VerticalBeamsPerSide == 0) {
            chapters.Add(&WriteOvalFrameChapterNoBeams);
            ClosingPair(chapters);
        } else {
            chapters.Add(&WriteOvalFrameChapter);
            ClosingPair(chapters);
            chapters.Add(&WriteVerticalBeamChapter);
            if (g_NoWales == 0) chapters.Add(&WriteWaleChapter);
            chapters.Add(&WriteStrutChapter);
            ConcreteCheck(chapters);
        }
        break;
    case 2:
        chapters.Add(&WriteRectFrameChapter);
        CriticalDepth(chapters);
        // Rectangular shafts get the limit-depth table but no axial compression chapter; without
        // vertical beams, the ring chapters appear only when reinforcement rings exist.
        if (g_VerticalBeamsPerSide == 0) {
            if (g_HasReinforcementRings) {
                chapters.Add(&WriteRingDeflectionChapter);
                chapters.Add(&WriteJointChapter);
                chapters.Add(&WriteJointPlateChapter);
            }
        } else {
            chapters.Add(&WriteVerticalBeamChapter);
            chapters.Add(&WriteStrutChapter);
        }
        ConcreteCheck(chapters);
        break;
    default:
        break;
    }
}

void WriteCover(CQorinFile& f, LPCTSTR documentTitle)
{
    // The profile setting chooses between a separate title page and a cover written as plain
    // lines; the title page leaves 50 blank lines below the subtitle, the plain cover 33.
    const BOOL titlePage = CProfile::GetInt("PrintSetting", "coverpage", 0) != 0;
    int gap = 33;
    if (titlePage) {
        f.WriteLine("@TitlePage_Begin;");
        gap = 50;
    }
    for (int i = 0; i < 13; ++i) f.WriteLine("");
    CString line;
    line.Format("@Font;Name=ＭＳ ゴシック;FontSize=22.0;Scale=1.0;ExternalLeading=6;Align=center;UnderLine=0;Text=%s",
                "ライナープレート設計計算書");
    f.WriteLine(line);
    for (int i = 0; i < 6; ++i) f.WriteLine("");
    // Shape values other than 0, 1 and 2 give an empty subtitle line.
    const char* subtitle = g_ShaftShape == 0   ? "円形立坑設計"
                           : g_ShaftShape == 1 ? "小判形立坑設計"
                           : g_ShaftShape == 2 ? "矩形立坑設計"
                                               : "";
    line.Format("@Font;Name=ＭＳ ゴシック;FontSize=14.0;Scale=1.0;ExternalLeading=6;Align=center;UnderLine=1;Text=%s",
                subtitle);
    f.WriteLine(line);
    for (int i = 0; i < gap; ++i) f.WriteLine("");

    char date[32];
    std::time_t now = std::time(nullptr);
    // The creation date is the local date at the time of writing, formatted as year/month/day.
    std::strftime(date, sizeof date, "%Y/%m/%d", std::localtime(&now));
    const char* dataLine =
        "@Font;Name=ＭＳ ゴシック;FontSize=10.0;Scale=1.0;ExternalLeading=6;Align=left;LeftMargin=12;UnderLine=0;Text=";
    f.WriteLine(CString(dataLine) + "データファイル：" + documentTitle);
    f.WriteLine(CString(dataLine) + "データタイトル：" + g_ProjectName);
    f.WriteLine(CString(dataLine) + "作成日　　　　：" + date);
    // Either closes the title page or feeds to the next page, so the contents block starts on a
    // page of its own.
    f.WriteLine(titlePage ? "@TitlePage_End;" : "@f;");
    f.WriteContentsBlock();
}

}  // namespace

CString ReportFileName(int unitSystem) { return unitSystem == 0 ? "ZELKOSI.OUT" : "ZELKOMKS.OUT"; }

BOOL HasLevellingConcreteResults()
{
    // An empty table has no lowest row.
    if (g_StrutDepthCount < 1 || g_StrutDepthCount > kMaxStrutDepths) return FALSE;
    // Only the lowest row counts. For example, with three rows, last is 2, and the result is TRUE
    // when row 2 has kind 1 and at least one step installs index 2.
    const int last = g_StrutDepthCount - 1;
    if (g_StrutDepths[last].kind != 1) return FALSE;
    // The step count is clamped to the table's capacity, so a larger count cannot read past its
    // end.
    const int steps = g_ConstructionStepCount < kMaxConstructionSteps ? g_ConstructionStepCount : kMaxConstructionSteps;
    for (int s = 0; s < steps; ++s)
        if (g_ConstructionSteps[s].installed[last]) return TRUE;
    return FALSE;
}

void WriteReportContents(CQorinFile& f, LPCTSTR documentTitle, BOOL shapeDrawingWritten)
{
    // The cover is outside the chapter sequence and ends its own page, so the first chapter adds
    // no page feed after it.
    if (g_ReportCoverPage) WriteCover(f, documentTitle);
    ChapterSequence chapters(f);
    if (g_ReportInputData)
        chapters.Add([&] { WriteInputDataChapter(chapters.m_f, chapters.m_columns, documentTitle); });
    if (g_ReportStructuralCalc) StructuralCalculation(chapters, shapeDrawingWritten);
    if (g_ReportSummary) chapters.Add(&WriteSummaryChapter);
    if (g_ReportQuantities) chapters.Add(&WriteQuantityChapter);
}

namespace {
const char kNoReportFolder[] = "計算書の出力先フォルダを作成できません。";
}  // namespace

CString WriteReportFolder(CZelkoDoc* doc, int unitSystem, LPCTSTR folder, BOOL shapeDrawingWritten)
{
    // Without a folder the writer would fall back to the program's own folder.
    if (!folder || !*folder) {
        AfxMessageBox(kNoReportFolder);
        return CString();
    }
    // Unit labels and styles are set before the report opens, because every chapter writes with
    // them.
    SetUnitLabels(unitSystem);
    CQorinFile f;
    f.SetOutputFolder(folder);
    SetReportStyles(f);
    const CString path = f.OpenReport(ReportFileName(unitSystem));
    // The message names the folder plus the file name that was requested, since the returned path
    // is empty here.
    if (path.IsEmpty()) {
        CString message;
        message.Format("計算書のファイル %s を作成できません。",
                       static_cast<LPCTSTR>(f.GetOutputFolder() + ReportFileName(unitSystem)));
        AfxMessageBox(message);
        return path;
    }
    // Without a document, the data-file name on the cover and in the input-data chapter is empty.
    WriteReportContents(f, doc ? static_cast<LPCTSTR>(doc->GetTitle()) : "", shapeDrawingWritten);
    f.CloseReport();

    // Figures are copied only after the report is closed; the figures the chapters draw are
    // already in the folder by then.
    const CString program = AfxGetProgramFolder();
    CViewerLauncher launcher;
    launcher.CopyFiles(AfxGetWorkFolder() + "*.dxf", folder);
    launcher.CopyFiles(program + "CmnDxf/*.dxf", folder);
    launcher.CopyFiles(program + "qorin.ini", folder);
    // A name that cannot be written leaves the report without it, as a copy that fails does.
    CString settings(folder);
    if (settings.Right(1) != "/") settings += '/';
    // The project name is written into the copied qorin.ini only after the copy above, which would
    // otherwise overwrite it; its result is not checked.
    CViewerSettingsFile::WriteProjectName(settings + "qorin.ini", g_ProjectName);
    return path;
}

void WriteCalculationReport(CZelkoDoc* doc, int unitSystem, BOOL shapeDrawingWritten)
{
    CViewerLauncher launcher;
    const CString folder = launcher.CreateTempFolder();
    // With no folder, nothing is written and WriteReportFolder is never called.
    if (folder.IsEmpty()) {
        AfxMessageBox(kNoReportFolder);
        return;
    }
    const CString path = WriteReportFolder(doc, unitSystem, folder, shapeDrawingWritten);
    // An empty path means the failure has already been reported, so the viewer is not started.
    if (!path.IsEmpty()) launcher.Launch(path);
}
