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

    // A value with the upright line that joins it to its member: it reads on from the line's
    // end away from the member (code: how it stands across), so that neither its line nor the
    // member runs through it; where the curve takes that place it stands beside it or steps
    // aside on a leader.
    void ValueOnMember(FigurePoint value, FigurePoint member, LPCTSTR text, int code);
    // A value on an axis, on a line drawn out from `from` along it: it reads on beyond the
    // line's end on the side the value lies (code: where for a value on the side it names),
    // and stands on the other side of the axis or steps outward where that is taken.
    void ValueOnAxis(FigurePoint from, FigurePoint value, LPCTSTR text, int code);

private:
    CFigureCanvas& m_canvas;
    double m_s;
    double m_k;
};
