#include "calc/EarthPressure.h"

#include <cmath>
#include <vector>

#include "calc/Mevanto.h"

namespace {

constexpr double kPi = 3.141592653589793;

double Radians(double degrees) { return degrees * kPi / 180.0; }

bool LayerContains(double top, double bottom, double depth)
{
    // Asymmetric margins: a depth just below a layer top is not worth a sliver of a layer.
    return top + 1e-4 < depth && bottom - 1e-5 > depth;
}

}  // namespace

void CalcCoulombKa(int nLayers, SoilLayer* layers)
{
    // The wall is vertical (α = 0) and the ground level (β = 0).
    const double alpha = 0.0;
    const double beta = 0.0;
    for (int i = 0; i < nLayers; ++i) {
        const double phi = Radians(layers[i].frictionAngle);
        const double delta = Radians(layers[i].wallFrictionAngle);
        const double cosPhiAlpha = std::cos(phi - alpha);
        const double root = std::pow(std::sin(phi + delta) * std::sin(phi - beta) /
                                         (std::cos(alpha - beta) * std::cos(alpha + delta)),
                                     0.5);
        const double denominator =
            std::cos(alpha) * std::cos(alpha) * std::cos(alpha + delta) * (1.0 + root) * (1.0 + root);
        layers[i].coulombCoefficient = cosPhiAlpha * cosPhiAlpha / denominator;
    }
}

int SplitLayersAtDepth(int n, SoilLayer* layers, int on, double depth1, double depth2)
{
    if (!on || n <= 0 || layers[n - 1].bottomDepth - 1e-5 < depth1) return n;

    std::vector<SoilLayer> split;
    split.reserve(n + 2);
    double top = 0.0;
    for (int i = 0; i < n; ++i) {
        const SoilLayer& layer = layers[i];
        const bool has1 = LayerContains(top, layer.bottomDepth, depth1);
        const bool has2 = LayerContains(top, layer.bottomDepth, depth2);
        if (has1) {
            SoilLayer upper = layer;
            upper.bottomDepth = depth1;
            split.push_back(upper);
            if (has2) {
                SoilLayer middle = layer;
                middle.bottomDepth = depth2;
                split.push_back(middle);
            }
        } else if (has2) {
            SoilLayer upper = layer;
            upper.bottomDepth = depth2;
            split.push_back(upper);
        }
        split.push_back(layer);
        top = layer.bottomDepth;
    }
    for (size_t i = 0; i < split.size(); ++i) layers[i] = split[i];
    return static_cast<int>(split.size());
}

int BuildEarthPressureTable(int nLayers, SoilLayer* layers, PressureSegment* earth,
                            double* coefficients, double surcharge, int method, int waterOn,
                            double waterTop, double waterBottom, int constantBelowOn,
                            double constantDepth, int profileMode)
{
    for (int i = 0; i < kMaxPressureSegments; ++i) {
        earth[i] = PressureSegment{};
        coefficients[i] = 0.0;
    }
    // Without a layer there is no soil to press: an empty profile rather than a read before
    // the start of the table.
    if (nLayers <= 0) return 0;

    const bool coulomb = method != EarthPressureMethod::AtRest;
    if (coulomb) CalcCoulombKa(nLayers, layers);

    // Each split adds at most two layers.
    std::vector<SoilLayer> table(layers, layers + nLayers);
    table.resize(nLayers + 4);

    const double soilBottom = layers[nLayers - 1].bottomDepth;
    const double waterBottomDepth = waterBottom < 0.0001 ? soilBottom : waterBottom;

    int count = SplitLayersAtDepth(nLayers, table.data(), waterOn, waterTop, waterBottomDepth);
    count = SplitLayersAtDepth(count, table.data(), constantBelowOn, constantDepth, 0.0);

    double load = 0.0;  // vertical load of the layers above: Σ γ · h
    bool constantTaken = false;
    double constantPressure = 0.0;
    for (int i = 0; i < count; ++i) {
        const SoilLayer& layer = table[i];
        const double k = coulomb ? layer.coulombCoefficient : layer.atRestCoefficient;
        auto pressure = [&](double s) {
            double p = (s + surcharge) * k;
            if (coulomb) p -= 2.0 * layer.cohesion * std::pow(k, 0.5);
            return p;
        };
        const double previousBottom = i == 0 ? 0.0 : table[i - 1].bottomDepth;
        const double h = layer.bottomDepth - previousBottom;
        const double below = layer.bottomDepth - 1e-5;
        const bool submerged = waterOn && waterTop <= below && below <= waterBottomDepth;
        const double gamma = submerged ? layer.submergedUnitWeight : layer.wetUnitWeight;

        const double pTop = pressure(load);
        if (!constantTaken && layer.bottomDepth + 1e-5 > constantDepth) {
            constantPressure = pressure(load + gamma * (constantDepth - previousBottom));
            constantTaken = true;
        }
        load += gamma * h;
        const double pBottom = pressure(load);

        earth[i].zTop = layer.bottomDepth - h;
        earth[i].pTop = pTop < 0.0 ? 0.0 : pTop;
        earth[i].zBottom = layer.bottomDepth;
        earth[i].pBottom = pBottom < 0.0 ? 0.0 : pBottom;
        if (coulomb) coefficients[i] = k;
    }

    if (!constantBelowOn) return count;

    if (profileMode == kProfileKeepSegments) {
        for (int i = 0; i < count; ++i) {
            if (earth[i].zTop + 1e-5 > constantDepth) earth[i].pTop = constantPressure;
            if (earth[i].zBottom + 1e-5 > constantDepth) earth[i].pBottom = constantPressure;
        }
        return count;
    }

    const double lastBottom = table[count - 1].bottomDepth;
    if (waterOn && waterBottomDepth > constantDepth && lastBottom - 1e-5 > waterBottomDepth) {
        // The water bottom lies below the constant depth: the segments down to it keep their
        // depths (the water pressure enters at their ends) and carry the constant pressure, one
        // segment carries it on from the water bottom to the bottom of the soil.
        double saved = 0.0;
        bool holding = false;
        for (int i = 0; i < count; ++i) {
            if (holding) {
                earth[i].pTop = saved;
                earth[i].pBottom = saved;
            }
            const double bottom = table[i].bottomDepth;
            if (std::fabs(bottom - constantDepth) < 1e-5) {
                saved = earth[i].pBottom;
                holding = true;
            } else if (holding && std::fabs(bottom - waterBottomDepth) < 1e-5 && i < count - 1) {
                // Only once the constant pressure has been taken: a constant depth that met no
                // boundary leaves the profile uncut, and must not zero the soil below the water.
                earth[i + 1] = PressureSegment{bottom, saved, lastBottom, saved};
                count = i + 2;
                break;
            }
        }
        return count;
    }

    for (int i = 0; i < count - 1; ++i) {
        if (std::fabs(table[i].bottomDepth - constantDepth) < 1e-5) {
            earth[i + 1] = PressureSegment{table[i].bottomDepth, earth[i].pBottom, lastBottom,
                                           earth[i].pBottom};
            count = i + 2;
            break;
        }
    }
    return count;
}

MEVANTO_API int CalcPa(int nLayers, SoilLayer* layers, PressureSegment* earth, double* coefficients,
                       double surcharge, int method, int waterOn, double waterTop,
                       double waterBottom, int constantBelowOn, double constantDepth)
{
    return BuildEarthPressureTable(nLayers, layers, earth, coefficients, surcharge, method, waterOn,
                                   waterTop, waterBottom, constantBelowOn, constantDepth,
                                   kProfileCutAtConstantDepth);
}
