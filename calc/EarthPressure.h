// The earth-pressure profile down the soil layers: the lateral earth pressure is the vertical
// stress (surcharge plus the soil above, submerged inside the groundwater zone) times the
// at-rest coefficient Ks or the Coulomb coefficient Ka (less 2c√Ka with cohesion), optionally
// held constant below a chosen depth.
#pragma once

#include "calc/Records.h"

// How the core treats the constant pressure below a depth.
enum EarthProfileMode : int {
    // Per-frame profiles: the pressures at and below the depth are replaced, every segment kept.
    kProfileKeepSegments = 0,
    // The program's profile: it ends with one segment of the constant pressure.
    kProfileCutAtConstantDepth = 1,
};

// Coulomb Ka of every layer (wall and ground slope 0) into coulombCoefficient.
void CalcCoulombKa(int nLayers, SoilLayer* layers);

// Splits the layer containing depth1 (and the one containing depth2) in two, in place; a layer
// contains a depth more than 0.0001 m below its top and more than 0.00001 m above its bottom.
// The table must have room for two more layers. Returns the new count.
int SplitLayersAtDepth(int n, SoilLayer* layers, int on, double depth1, double depth2);

// The core of CalcPa and CalcPhSwaku. earth and coefficients need room for
// max(14, nLayers + 3) entries; the first 14 of each are cleared. With the Coulomb method Ka is
// written into the given layers. Returns the number of segments.
int BuildEarthPressureTable(int nLayers, SoilLayer* layers, PressureSegment* earth,
                            double* coefficients, double surcharge, int method, int waterOn,
                            double waterTop, double waterBottom, int constantBelowOn,
                            double constantDepth, int profileMode);
