// Build-time tool that draws the fixed figures the report embeds by name
// (report/FixedFigureDrawings.h), through the report's own figure canvas and drawing component, into the folder CmnDxf beside
// the program.
//
//   DrawFixedFigures <program folder>
#include <cstdio>

#include "framework/core/Paths.h"
#include "report/FigureCanvas.h"
#include "report/FixedFigureDrawings.h"

namespace {

bool Save(void (*draw)(CFigureCanvas&), const CString& folder, LPCTSTR name)
{
    CFigureCanvas canvas;
    canvas.Create();
    draw(canvas);
    if (canvas.SaveAs(folder + name)) return true;
    std::fprintf(stderr, "DrawFixedFigures: %s could not be written\n", name);
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: DrawFixedFigures <program folder>\n");
        return 2;
    }
    CString program;
    if (!AfxPathFromOs(argv[1], program)) return 2;
    // The drawing component takes its envelope from beside the program.
    AfxSetProgramFolder(program);
    const CString folder = AfxGetProgramFolder() + "CmnDxf/";
    if (!AfxFolderExists(folder) && !AfxCreateFolder(folder)) {
        std::fprintf(stderr, "DrawFixedFigures: CmnDxf cannot be made\n");
        return 1;
    }
    return Save(DrawJointFigure, folder, "Tugite.dxf") && Save(DrawCantileverFigure, folder, "beam.dxf") ? 0 : 1;
}
