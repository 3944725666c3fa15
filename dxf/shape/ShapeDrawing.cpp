#include "dxf/shape/ShapeDrawing.h"

#include "dxf/shape/ShapeFigure.h"
#include "model/ProjectModel.h"

BOOL WriteShapeDrawing(LPCTSTR path, double scale, int sheet, BOOL specialDesign)
{
    CShapeFigure figure;
    figure.LoadProject(g_ShaftShape, g_CornerType, g_DesignConditions, g_OuterFrames, g_OuterFrameCount);
    return figure.WriteDxf(path, scale, sheet, specialDesign);
}

CString ShapeDrawingPath(const CString& projectPath)
{
    // The extension is what follows the last dot of the file name (not of a folder).
    const int slash = projectPath.ReverseFind('/');
    const int dot = projectPath.ReverseFind('.');
    CString stem = dot > slash ? projectPath.Left(dot) : projectPath;
    return stem + "_形状図.dxf";
}
