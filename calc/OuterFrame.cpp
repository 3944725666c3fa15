/*
 * Computes the outer frames of a shaft, section by section. CalcSwaku first fixes the plan
 * geometry (radius, spacing, ratioK, halfStraight) through ComputeFramePlan and writes it back
 * through the caller's pointers. It then fills each section's plate and ring values, checks ring
 * buckling and hands every section to one frame calculation, chosen by shape and by whether
 * vertical beams stand on a side. Those calculations read the geometry and the section values
 * written before them, so the steps must run in this order.
 */
#include "calc/OuterFrame.h"

#include <limits>

#include "calc/Enums.h"
#include "calc/Mevanto.h"
#include "calc/UnitSystem.h"

void ComputeFramePlan(int shape, const DesignConditions* conditions, int beamsPerSide,
                      double* radius, double* spacing, double* ratioK, double* halfStraight)
{
    const double B = conditions->shortSide;
    const double L = conditions->longSide;
    *radius = B * 0.5;
    // Oval on beams: the beams of a side share the straight length L − B evenly; L = 6, B = 4 and
    // 3 beams give a spacing of 1.
    if (shape == ShaftShape::Oval && beamsPerSide != 0) {
        *spacing = (L - B) / (beamsPerSide - 1);
    } else if (shape == ShaftShape::Rectangular && beamsPerSide == 1) {
        // The radius slot carries the long-side span that does not touch a corner.
        if (*spacing != 0.0) {
            *radius = L - *spacing;
        } else {
            *spacing = L / 2;
            *radius = *spacing;
        }
    } else if (shape == ShaftShape::Rectangular && beamsPerSide != 0) {
        // With more than one beam per side, an entered corner distance leaves L − 2·spacing
        // between the beams (L = 6 and spacing 1.5 give 3); a spacing of 0 takes thirds of L.
        // Circular shafts and rectangles without beams fall to the last branch and get a spacing
        // of 0.
        if (*spacing != 0.0) {
            *radius = L - 2 * *spacing;
        } else {
            *spacing = L / 3;
            *radius = *spacing;
        }
    } else {
        *spacing = 0;
    }
    // Free oval: B = 4 and L = 6 give a radius of 2, a halfStraight of 1 and a ratioK of 0.5.
    // Every rectangle gets B / L, with or without beams.
    if (shape == ShaftShape::Oval && beamsPerSide == 0) {
        *halfStraight = (L - B) * 0.5;
        *ratioK = *halfStraight / *radius;
    } else if (shape == ShaftShape::Rectangular) {
        *ratioK = B / L;
    }
}

void FillSectionValues(int n, const OuterFrame* frames, const LinerPlate* plates,
                       const SteelSection* sections, OuterFrameResult* results)
{
    for (int i = 0; i < n; ++i) {
        const OuterFrame& frame = frames[i];
        const LinerPlate& plate = plates[frame.linerPlate];
        OuterFrameResult& r = results[i];
        r.plateThickness = plate.thickness;
        r.plateArea = ScaleArea(plate.area);
        r.plateModulus = ScaleModulus(plate.modulus);
        r.plateInertia = ScaleInertia(plate.inertia);
        r.plateRadius = ScaleRadius(plate.radius);
        // A ring index of -1 means plate only: every ring field is zeroed, so no ring values from
        // an earlier use of the slot remain.
        if (frame.ringSection == -1) {
            r.ringName.Empty();
            r.ringHeight = r.ringWidth = r.ringWebThickness = r.ringFlangeThickness = 0;
            r.ringArea = r.ringModulus = r.ringInertia = r.ringRadiusX = r.ringRadiusY = 0;
            continue;
        }
        const SteelSection& ring = sections[frame.ringSection];
        // Rings without a positive pitch have no values per metre. Dividing by such a pitch
        // would give infinite ring values, and a frame would then pass every check on them;
        // not-a-number values make every check of the frame fail instead.
        const double pitch =
            frame.ringPitch > 0 ? frame.ringPitch : std::numeric_limits<double>::quiet_NaN();
        r.ringName = ring.name;
        r.ringHeight = ring.height;
        r.ringWidth = ring.width;
        r.ringWebThickness = ring.webThickness;
        r.ringFlangeThickness = ring.flangeThickness;
        // Area, modulus and inertia are spread over the pitch to give values per metre of height;
        // the radii of gyration are not.
        r.ringArea = ScaleArea(ring.area) / pitch;
        r.ringModulus = ScaleModulus(ring.modulus) / pitch;
        r.ringInertia = ScaleInertia(ring.inertia) / pitch;
        r.ringRadiusX = ScaleRadius(ring.radiusX);
        r.ringRadiusY = ScaleRadius(ring.radiusY);
    }
}

void CalcSwaku(int shape, int n, OuterFrame* frames, DesignConditions* conditions,
               double* designPressures, int bendingCheck, int compressionCheck,
               int verticalBeamsPerSide, OuterFrameResult* results,
               SlopeDeflectionResult* slopeResults, double* slopeTerms,
               ClosedFormFrameForces* closedForces, double* closedTerms, double* radius,
               double* spacing, double* ratioK, double* halfStraight, LinerPlate* plates,
               SteelSection* sections)
{
    ComputeFramePlan(shape, conditions, verticalBeamsPerSide, radius, spacing, ratioK,
                     halfStraight);
    // The plan geometry has already been written before this return, so callers get it even for
    // zero sections.
    if (n <= 0) return;

    FillSectionValues(n, frames, plates, sections, results);
    if (shape == ShaftShape::Rectangular) {
        // A rectangle does not act as a ring under external pressure.
        for (int i = 0; i < n; ++i) {
            results[i].bucklingPressure = 0;
            results[i].bucklingOk = 0;
        }
    } else {
        // Circular and oval shafts reach here with radius B / 2 from ComputeFramePlan.
        CheckRingBuckling(n, *radius, conditions, designPressures, results);
    }

    const int nv = verticalBeamsPerSide;
    switch (shape) {
    case ShaftShape::Circular:
        CalcCircularFrame(n, *radius, conditions, designPressures, results, bendingCheck);
        break;
    case ShaftShape::Oval:
        // With beams, the slope-deflection outputs are filled; without them, the closed-form ones.
        if (nv != 0)
            CalcOvalFrameBeams(n, *radius, *spacing, conditions, designPressures, nv, results,
                               slopeResults, slopeTerms, compressionCheck);
        else
            CalcOvalFrameFree(n, *radius, *halfStraight, *ratioK, conditions, designPressures,
                              results, closedForces, closedTerms, compressionCheck);
        break;
    case ShaftShape::Rectangular:
        // For a rectangle on beams, radius holds the long-side span between the beams and spacing
        // holds their distance from the corner, both as ComputeFramePlan left them.
        if (nv != 0)
            CalcRectFrameBeams(n, *radius, *spacing, conditions, designPressures, nv, results,
                               slopeResults, slopeTerms);
        else
            CalcRectFrameFree(n, *ratioK, conditions, designPressures, results, closedForces,
                              closedTerms);
        break;
    default:
        break;
    }

    // Rectangles never get the separate axial-only check.
    if ((shape == ShaftShape::Circular || shape == ShaftShape::Oval) &&
        compressionCheck == CompressionCheck::Separate)
        CheckAxialOnly(n, conditions, results);
}
