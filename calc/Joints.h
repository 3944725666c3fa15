// The bolted joints of the reinforcement rings of a rectangular shaft without vertical beams.
// A joint is best placed where the frame's bending moment along the side vanishes.
#pragma once

// The frame moment per unit height at x (m from the corner) along a side of the given length
// under the pressure p, with the corner moment momentB.
double SideMoment(double momentB, double p, double side, double x);

// The smaller root of a·x² + b·x + c = 0, or 0 when there is none worth using.
double QuadraticRoot(double a, double b, double c);
