// The moment curves of the frame bending-moment diagrams: the moment along a member of the
// frame for a unit lateral pressure, evaluated from the member-end moment and shear, plotted
// beside the member at a length scale s (canvas units per m) and a moment scale k (canvas
// units per unit of moment).
#pragma once

#include "report/FigureCanvas.h"

class CFrameMomentCurve {
public:
    CFrameMomentCurve(CFigureCanvas& canvas, double lengthScale, double momentScale)
        : m_canvas(canvas), m_s(lengthScale), m_k(momentScale)
    {
    }

    // Moment at x (m) along a straight member under a unit uniform load.
    static double StraightMoment(double m0, double shear, double x) { return m0 + shear * x - x * x / 2; }
    // Moment at theta (whole degrees, 0 to 180) along a semicircular arc of radius r; without an
    // end shear the half straight length l takes its place.
    static double ArcMoment(double m0, double shear, double r, double l, int theta);

    // A straight member from P to the right over `length` m; positive moments are drawn below
    // the member. P.x becomes the x of the last point, where the next member continues.
    void Straight(FigurePoint& p, double length, double m0, double shear);
    // A side running down from P over `length` m; positive moments lie inside the frame
    // (right of a left side, left of a right side).
    void Side(FigurePoint p, double length, double m0, double shear, bool leftSide);
    // The quarter arc of an oval frame around O with radius R canvas units, from its top to its
    // left end, in 90 chords.
    void Arc(FigurePoint o, int radius, double r, double l, double m0, double shear);

private:
    CFigureCanvas& m_canvas;
    double m_s;
    double m_k;
};
