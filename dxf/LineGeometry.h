// Straight-line geometry on lines held as equations a·x + b·y + c = 0, kept normalised: a
// horizontal line is (0, 1, -y), a vertical line (1, 0, -x), any other (-tan φ, 1, tan φ·x0 - y0)
// for its inclination φ through (x0, y0). Angles are degrees; "zero" means within 1e-10. A BOOL
// result is TRUE when a point was found.
#pragma once

#include "framework/core/Types.h"

struct LineEquation {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
};

void LineFromPointAngle(double x, double y, double angle, LineEquation& line);
void LineThroughPoints(double x1, double y1, double x2, double y2, LineEquation& line);
// The inclination (-90..90) of the line from the first point to the second: positive when x
// and y grow together; a vertical pair gives -90.
double LineInclination(double x1, double y1, double x2, double y2);
double DirectionAngle(double x1, double y1, double x2, double y2);
void GetLineCoefficients(double& a, double& b, double& c, const LineEquation& line);
// FALSE with (0, 0) for parallel lines.
BOOL IntersectLines(double& x, double& y, const LineEquation& line1, const LineEquation& line2);
BOOL PerpendicularFoot(double& x, double& y, double px, double py, const LineEquation& line);
// The parallel line at that perpendicular distance, towards +y (towards +x for a vertical line).
void OffsetLine(double distance, const LineEquation& line, LineEquation& out);
void PerpendicularBisector(double x1, double y1, double x2, double y2, LineEquation& line);
BOOL CircleCentreThroughPoints(double x1, double y1, double x2, double y2, double x3, double y3, double& x,
                               double& y);
BOOL IntersectPointAngleLines(double x1, double y1, double angle1, double x2, double y2, double angle2, double& x,
                              double& y);
BOOL IntersectTwoPointLines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                            double& x, double& y);
// The centre of a fillet of that radius between two lines (each given by a point and an angle,
// its side ±1 choosing the side of the offset), with the two tangent points.
BOOL FilletCentre(double x1, double y1, double angle1, double side1, double x2, double y2, double angle2,
                  double side2, double radius, double& cx, double& cy, double& t1x, double& t1y, double& t2x,
                  double& t2y);
