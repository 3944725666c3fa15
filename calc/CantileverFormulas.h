// Closed formulas of a cantilever with its free end at x = 0 and its fixed end at x = L, under a
// point load, a uniform load or a triangular load starting at a and of length c. Moments and
// shears come out 0 or negative for positive loads. The exported combinations are
// CantiBeamMoment, CantiBeamShear and CantiBeamReaction (calc/Mevanto.h).
#pragma once

double CantiPointMoment(double a, double P, double L, double x);
double CantiPointShear(double a, double P, double L, double x);
double CantiUniformMoment(double a, double c, double q, double L, double x);
double CantiUniformShear(double a, double c, double q, double L, double x);
// Triangle rising from 0 at a to w at a + c.
double CantiRisingMoment(double a, double c, double w, double L, double x);
double CantiRisingShear(double a, double c, double w, double L, double x);
// Triangle falling from w at a to 0 at a + c.
double CantiFallingMoment(double a, double c, double w, double L, double x);
double CantiFallingShear(double a, double c, double w, double L, double x);
