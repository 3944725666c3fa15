/*
 * Checks the ring joints of each outer frame that has a ring section. It takes the joint moments
 * along both sides from the closed-form moment at B, the ring's mid-span deflection against L/200,
 * the plates' combined axial and bending ratio, and the bolts' shear stress. Index s pairs the
 * largest moment of side s (0 long, 1 short) with the s-th closed-form axial force.
 */
#include <cmath>
#include <cstring>
#include <limits>

#include "calc/Joints.h"
#include "calc/Mevanto.h"
#include "calc/Numerics.h"
#include "calc/UnitSystem.h"

namespace {

// Mid-span deflection of the ring on the long side (mm in SI, cm otherwise): a simple span
// under the pressure, relieved by the ring's share of the frame's design moment.
double RingDeflection(double L, double p, double E, double inertia, double share, double moment)
{
    // Unit 1 is SI: lengths go to mm and E is scaled by 10⁵. Otherwise lengths go to cm and E is
    // scaled by 10⁶.
    if (g_CalcUnit == 1) {
        const double l = L * 1000;
        return SafeDivide(l * l * l * l * 5 * p * 0.001, 1e5 * 384 * E * inertia / 1000) -
               SafeDivide(share * moment * 1000 * l * l, 1e5 * 8 * E * inertia / 1000);
    }
    const double l = L * 100;
    return SafeDivide(l * l * l * l * 5 * p * 0.1, 1e6 * 384 * E * inertia / 100) -
           SafeDivide(share * moment * 1000 * l * l, 1e6 * 8 * E * inertia / 100);
}

}  // namespace

void CalcTugitebu(int nFrames, OuterFrame* frames, DesignConditions* conditions,
                  double* designPressures, int jointCount, double* positionsLong,
                  double* positionsShort, JointPlate* plates, JointBolts* bolts,
                  OuterFrameResult* frameResults, ClosedFormFrameForces* closedForces,
                  JointPlateCheck* plateChecks, JointBoltCheck* boltChecks)
{
    // The results are cleared for every frame slot. Frames without a ring read zero, and the
    // maxima below accumulate with fmax from this zero.
    std::memset(static_cast<void*>(plateChecks), 0, sizeof(JointPlateCheck) * kMaxOuterFrames);
    std::memset(static_cast<void*>(boltChecks), 0, sizeof(JointBoltCheck) * kMaxOuterFrames);

    const double u = g_LengthFactor;  // 1 conventional, 10 SI
    // Positions come in cm (conventional) or mm (SI). Dividing by 100 or 1000 gives metres.
    const double toMetres = 100 * u;
    // jointCount 4 uses 2 positions per side and 8 uses 4 per side. Any other count, such as 6,
    // uses 4 on the long side and 2 on the short.
    const int usedLong = jointCount == 4 ? 2 : 4;
    const int usedShort = jointCount == 8 ? 4 : 2;
    const double L = conditions->longSide;
    const double B = conditions->shortSide;
    const double sigma = conditions->sigmaHa;

    for (int k = 0; k < nFrames; ++k) {
        if (frames[k].ringSection < 0) continue;
        const double p = designPressures[k];
        const OuterFrameResult& frame = frameResults[k];
        const ClosedFormFrameForces& forces = closedForces[k];
        JointPlateCheck& plate = plateChecks[k];
        JointBoltCheck& bolt = boltChecks[k];

        for (int i = 0; i < usedLong; ++i) {
            plate.longSideMoments[i] = SideMoment(forces.momentB, p, L, positionsLong[i] / toMetres);
            plate.maxSideMoment[0] = std::fmax(plate.maxSideMoment[0], std::fabs(plate.longSideMoments[i]));
        }
        for (int i = 0; i < usedShort; ++i) {
            plate.shortSideMoments[i] = SideMoment(forces.momentB, p, B, positionsShort[i] / toMetres);
            plate.maxSideMoment[1] = std::fmax(plate.maxSideMoment[1], std::fabs(plate.shortSideMoments[i]));
        }

        // The allowable deflection is expressed in the same units as the deflection. L = 6 m in SI
        // gives 6000 / 200 = 30 mm.
        plate.allowableDeflection = L * toMetres / 200;
        plate.ringDeflection = RingDeflection(L, p, conditions->elasticModulus, frame.ringInertia,
                                              frame.ringBendingShare, frame.designMoment);

        const JointPlate& jp = plates[k];
        const double netWidth = jp.width - 2 * jp.holeDiameter;
        const double net = netWidth * jp.thickness;  // net area of one plate
        const double tf = jp.thickness;
        const double axial[2] = {forces.axialForce1, forces.axialForce2};
        for (int s = 0; s < 2; ++s) {
            // The ring's share of the frame force is taken times the ring pitch.
            plate.jointAxialForce[s] = frame.ringAxialShare * axial[s] * frames[k].ringPitch;
            plate.jointMoment[s] = frame.ringBendingShare * plate.maxSideMoment[s] * frames[k].ringPitch;
            // The ring height goes from mm to m here and back to cm or mm as h. A height of 300 mm
            // gives 0.3 m, then h = 30 cm or 300 mm.
            plate.jointRingHeight[s] = frame.ringHeight / 1000;
            const double h = toMetres * plate.jointRingHeight[s];
            // Two plates of net area a_p, their centres (h + tf)/2 from the ring axis, the
            // extreme fibre at h/2 + tf; with the neutral axis considered the plates' own
            // inertia counts too.
            if (jp.neutralAxis == 0) {
                plate.jointPlateArea[s] = net;
                plate.jointPlateModulus[s] = net * (h + tf) * (h + tf) / (h + 2 * tf);
            } else {
                plate.jointPlateArea[s] = 2 * net;
                const double own = SafeDivide(netWidth * tf * tf * tf, 12);
                const double arm = (h + tf) / 2;
                plate.jointPlateModulus[s] = 2 * SafeDivide(own + net * arm * arm, h / 2 + tf);
            }
            if (net > 0 && plate.jointPlateModulus[s] > 0) {
                plate.jointRatio[s] =
                    RoundTo(plate.jointAxialForce[s] * 1000 / (2 * net * sigma) +
                                plate.jointMoment[s] * g_MomentFactor / (plate.jointPlateModulus[s] * sigma),
                            3);
            } else {
                // Holes that take the whole plate width leave nothing to carry the joint.
                plate.jointRatio[s] = std::numeric_limits<double>::infinity();
            }
            // The ratio is rounded to 3 decimals before the comparison, so 1.0004 passes and an
            // infinite ratio fails.
            plate.jointOk[s] = plate.jointRatio[s] <= 1.0 ? 1 : 0;

            // Half the axial force, plus the moment taken as a couple over the ring height in
            // metres.
            bolt.boltForce[s] = plate.jointAxialForce[s] / 2 + plate.jointMoment[s] / plate.jointRingHeight[s];
            // The stress is rounded to one decimal before it meets tauA, so 100.04 passes against
            // 100.
            bolt.boltShearStress[s] =
                RoundTo(bolt.boltForce[s] * 1000 / (bolts[k].boltCount * bolts[k].boltArea), 1);
            bolt.boltOk[s] = bolt.boltShearStress[s] <= conditions->tauA ? 1 : 0;
        }
    }
}
