// What every report figure generator shares: the canvas made and sized at the start, the file
// saved at the end, and the scale guard.
#pragma once

#include "report/FigureCanvas.h"

class CReportFigure {
public:
    // Creates the canvas and sets its drawing area (0, 0, width, height).
    CReportFigure(LPCTSTR folder, LPCTSTR fileName, int width, int height);

    CFigureCanvas& Canvas() { return m_canvas; }
    // Saves the figure; the full path, or an empty text when it could not be written.
    CString Save();

    // numerator / denominator, or 0 when the quotient is not a finite number (a zero divisor):
    // the caller then leaves out what that scale would draw.
    static double Scale(double numerator, double denominator);

private:
    CFigureCanvas m_canvas;
    CString m_path;
};

// A scaled length or position in canvas units, the one conversion from a real that every
// report figure draws with: toward zero, as a plain cast, but never undefined. A value a
// stored project or a degenerate structure sends off the figure stays within ±kCanvasReach, far
// beyond the drawing area and far inside int, so that sums of a dozen of them stay ints; NaN,
// which has no side, lies on the axis (0).
constexpr int kCanvasReach = 1000000;
int CanvasUnits(double value);

// A dimension line from (x1, y) to (x2, y) with arrowheads pointing outward at both ends.
void DrawHorizontalDimension(CFigureCanvas& canvas, int x1, int x2, int y);

// A line drawn in colour index 7 (the centre lines of the frame figures); the previous colour
// index is restored.
class CCentreLineColour {
public:
    explicit CCentreLineColour(CFigureCanvas& canvas) : m_canvas(canvas), m_old(canvas.SetColorIndex(7)) {}
    ~CCentreLineColour() { m_canvas.SetColorIndex(m_old); }

private:
    CFigureCanvas& m_canvas;
    BYTE m_old;
};
