// The fixture of the ground pages (groundwater, soil conditions, soil layers, earth pressure):
// the ground of SetGroundProject (SampleProjects.h), its pressures computed as a stored project
// would have them, and the pressures of that ground worked out by hand, to compare a page's
// store and table with.
#pragma once

#include <functional>
#include <initializer_list>

#include "calc/Enums.h"
#include "model/ProjectModel.h"
#include "stages/PressureChain.h"
#include "tests/dialogs/PageFixture.h"
#include "tests/support/SampleProjects.h"
#include "ui/InputGrid.h"

class SoilPageTest : public PageTest {
protected:
    void SetUp() override;

    // Earth, water and lateral pressures as the model should hold them.
    struct Pressures {
        int count = 0;
        PressureSegment earth[kMaxPressureSegments] = {};
        double coefficients[kMaxPressureSegments] = {};
        int hasWater = 0;
        PressureSegment water = {};
        PressureSegment lateral[kMaxPressureSegments] = {};
    };
    // The tables from their rows: the earth segments, their coefficients (none at rest: all 0),
    // the water segment (none when its zBottom is 0) and the lateral segments, one per earth row.
    static Pressures Expected(std::initializer_list<PressureSegment> earth, std::initializer_list<double> coefficients,
                              PressureSegment water, std::initializer_list<PressureSegment> lateral);
    // The fixture's ground at rest and by Coulomb, worked by hand (the working is in the source).
    static Pressures GroundAtRest();
    static Pressures GroundCoulomb();

    // The model's earth, water and lateral pressures equal p (the adopted ones the computed),
    // within tolerance; the rows beyond the count are cleared.
    static void ExpectModelPressures(const Pressures& p, double tolerance = 1e-9);
    // The model's lateral pressure table is lateral (one row per earth segment), within tolerance.
    static void ExpectLateralPressures(std::initializer_list<PressureSegment> lateral, double tolerance = 1e-9);

    // Stores the pressures of the model as the soil-layer page would, every result valid.
    static void ComputeStoredPressures();
    static void SetAllResultsValid(int value);

    template <class Dlg>
    int Run(std::function<void(CDialogDriver&, Dlg&)> script)
    {
        return RunPage<Dlg>(script);
    }

    testing_support::ProfileSandbox m_profile{"Zelkora"};
};
