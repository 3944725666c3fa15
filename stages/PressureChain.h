// The pressure chain: the earth pressure of the soil layers, the water pressure, the adopted
// earth pressure and the lateral pressure, computed by the calculation library from the project
// model in that order. The groundwater, soil-condition and soil-layer pages run it when they
// store; the earth-pressure page recomputes only the lateral pressure from what it adopted.
#pragma once

#include "model/ProjectModel.h"

// CalcPa into the earth pressures and their coefficients and CalcPw into the water pressure,
// from the stored soil layers and groundwater. Needs at least one soil layer.
void ComputeEarthAndWaterPressures();

// Runs the whole chain on the globals: CalcPa into the earth pressures and their coefficients,
// CalcPw into the water pressure, the adopted earth pressures from the computed ones, and
// CalcPh into the lateral pressures. Needs at least one soil layer.
//
// While the corrected earth pressure is in use, a segment the user corrected by hand (its
// adopted values read otherwise than the computed ones at the three decimals shown) keeps its
// corrected values when the recomputed distribution still has a segment of the same depths at
// the same place; every other segment takes the computed values. Returns the number of
// corrected segments that could not be kept that way (their depths no longer exist).
int RunPressureChain();

// The lateral pressure from the adopted earth pressure and the water pressure (CalcPh).
void RecomputeLateralPressure();

// RunPressureChain for a page's store: tells the user when hand corrections were replaced.
void RunPressureChainFromPage();

// How the earth-pressure segments stored before the chain ran fit the ones it computed.
struct StoredPressureFit {
    // Corrected segments replaced by the computed ones: their depths no longer exist.
    int replaced = 0;
    // Whether the stored adopted segments stood on the computed ones (DoAdoptedRowsFitComputed).
    // Judged only while the corrected earth pressure is in use.
    bool fits = true;
};

// RunPressureChain, saying how the stored segments fit. The recalculation runs it on what a file
// or an earlier store left, where any segment that does not fit must be shown to the user.
StoredPressureFit RunPressureChainOnStoredSegments();

// The notice shown when corrected pressures were replaced by computed ones.
extern const char kCorrectionsReplacedNotice[];
