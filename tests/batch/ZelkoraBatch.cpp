// zelkora_batch PROJECT OUTDIR: the report road of the program without its windows. Opens the
// project file through the document, runs the recalculation, writes the A1 and A4 shape
// drawings as OUTDIR/A1.dxf and OUTDIR/A4.dxf and the report folder with the driver's own file
// names into OUTDIR/report/ (the viewer is not started). Every message box is answered by its
// default button and its text printed on standard output, one line each, in UTF-8; a page the
// recalculation would open on an invalid input is not opened (as if closed at once with
// Cancel), and the run ends there. Exits 0 when every step was done and none after the open
// said anything, 1 when a step failed or a step after the open said something, 2 on a wrong
// command line. What the open says (a catalogue beside the program refused, a stored value
// repaired) is printed but does not count: the project opened, and the recalculation judges it.
#include <cstdio>
#include <string>

#include "app/Recalculation.h"
#include "document/ZelkoDoc.h"
#include "dxf/shape/ShapeDrawing.h"
#include "framework/core/MessageBox.h"
#include "framework/core/Paths.h"
#include "model/ProjectModel.h"
#include "report/UnitLabels.h"
#include "reportdriver/CalculationReport.h"

namespace {

int g_messages = 0;

int PrintMessage(LPCTSTR text, UINT type)
{
    std::string line = CString(text).ToUtf8();
    for (char& c : line)
        if (c == '\n') c = ' ';
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    ++g_messages;
    return AfxDefaultMessageBoxAnswer(type);
}

// The A1 sheet at the scale the project stores, the A4 sheet at the automatic one, as the report
// dialog and the report command write them.
BOOL WriteSheet(const CString& path, int sheet, const CZelkoDoc& doc)
{
    return WriteShapeDrawing(path, sheet == ShapeSheet::A1 ? g_ShapeDxfScale : 0.0, sheet, doc.m_bSpecialDesign);
}

int Run(const CString& project, const CString& outFolder)
{
    CZelkoDoc doc;
    // The member catalogues beside the program, as at the program's start.
    doc.LoadLinerPlateCatalogue();
    doc.LoadSteelCatalogue();
    if (!doc.OnOpenDocument(project)) return 1;
    doc.SetPathName(project, FALSE);
    const int before = g_messages;
    // The first invalid page has shown its message; its page is not opened.
    if (RecalculateModel(nullptr, &doc) != 0) return 1;
    if (!doc.AreResultsComplete()) {
        AfxMessageBox("計算結果がありません。再計算を実行してください。", MB_OK);
        return 1;
    }
    const CString out = outFolder.Right(1) == "/" ? outFolder : outFolder + "/";
    const CString report = out + "report/";
    if ((!AfxFolderExists(out) && !AfxCreateFolder(out)) || (!AfxFolderExists(report) && !AfxCreateFolder(report))) {
        AfxMessageBox("出力フォルダ " + report + " を作成できません。");
        return 1;
    }
    // A1 first, then A4: the A4 drawing fills the quantity tally the report prints.
    if (!WriteSheet(out + "A1.dxf", ShapeSheet::A1, doc)) return 1;
    const BOOL a4 = WriteSheet(out + "A4.dxf", ShapeSheet::A4, doc);
    if (!a4) return 1;
    if (WriteReportFolder(&doc, ReportUnitSystemOf(g_UnitSystem), report, a4).IsEmpty()) return 1;
    // The report command leaves its A4 drawing in the work folder, from where the driver copies
    // it; here it is written beside the report under its own name.
    if (!AfxCopyFile(out + "A4.dxf", report + "keijyo.dxf", FALSE)) {
        AfxMessageBox("形状図 " + report + "keijyo.dxf を書き込めません。");
        return 1;
    }
    return g_messages == before ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: zelkora_batch PROJECT OUTDIR\n");
        return 2;
    }
    AfxSetMessageBoxHandler(&PrintMessage);
    CString project, out;
    if (!AfxPathFromOs(argv[1], project) || !AfxPathFromOs(argv[2], out)) {
        std::printf("%s\n", "the paths must be names that CP932 can hold");
        return 2;
    }
    return Run(project, out);
}
