// The levelling-concrete slab at the bottom of the shaft acts as a strut: in every step that
// has it in place it takes the vertical beam's reaction at its depth over a strip one
// vertical-beam spacing wide.
#include <cstring>

#include "calc/Mevanto.h"
#include "calc/Numerics.h"
#include "calc/UnitSystem.h"
#include "calc/VerticalBeam.h"

void CalcConcrete(double beamSpacing, double* concrete, int nDepths, StrutDepth* depths,
                  int nSteps, ConstructionStep* steps, VerticalBeamResult* beamResults,
                  int* stepFlags, ConcreteResult* results)
{
    std::memset(static_cast<void*>(results), 0, sizeof(ConcreteResult) * kMaxConstructionSteps);

    int row = -1;
    for (int k = 0; k < nDepths && k < kMaxStrutDepths; ++k) {
        if (depths[k].kind != SupportKind::Strut) {
            row = k;
            break;
        }
    }

    const double thickness = concrete[0];
    const double reduction = concrete[1];
    const double allowable = concrete[2];
    // m × mm to mm² in SI, m × cm to cm² in conventional units.
    const double toArea = g_CalcUnit == 1 ? 1000.0 : 100.0;
    for (int s = 0; s < nSteps; ++s) {
        // Without a slab row no step has a slab in place.
        stepFlags[s] = row >= 0 && steps[s].installed[row] != 0 ? 1 : 0;
        if (!stepFlags[s]) continue;
        double reaction = 0;
        if (!SupportReactionAtDepth(&beamResults[s], depths[row].depth, &reaction)) continue;
        ConcreteResult& r = results[s];
        r.axialForce = reaction;
        r.area = beamSpacing * thickness * toArea * reduction;
        // Every factor of the area is above zero on its page, but their product may still be
        // too small for a safe division, whose 0 would let the slab pass: it is divided as it
        // stands, and a slab of no area fails.
        if (r.area > 0) {
            r.stress = RoundTo(r.axialForce * 1000 / r.area, 1);
            r.ok = r.stress < allowable + 1e-10 ? 1 : 0;
        } else {
            r.stress = 0;
            r.ok = 0;
        }
    }
}
