// The bolted joints of the reinforcement rings of a rectangular shaft without vertical beams.
// A joint is best placed where the frame's bending moment along the side vanishes.
#pragma once

// The frame moment per unit height at x (m from the corner) along a side of the given length
// under the pressure p, with the corner moment momentB.
double SideMoment(double momentB, double p, double side, double x);

// The smaller root of a·x² + b·x + c = 0, or 0 when there is none worth using.
double QuadraticRoot(double a, double b, double c);

// The largest count of bolt-hole pitches, from `from` down, at which `joints` joints (1 or 2), a
// count times pitch plus offset from their corners (cm or mm, toMetres to m), leave a ring piece
// on a side of length side (m); 0 where no count above 0 does, and `from` where it is not above 0.
double FarthestFittingPitchCount(int joints, double from, double pitch, double offset, double side,
                                 double toMetres);
