// The fixture of the ground pages (groundwater, soil conditions, soil layers, earth pressure):
// the ground of SetGroundProject (SampleProjects.h), the pressures computed by the library as
// a stored project would have them, and the library's own answer for the model as it stands,
// to compare a page's store with.
#pragma once

#include <algorithm>
#include <functional>

#include "calc/Enums.h"
#include "calc/Mevanto.h"
#include "model/ProjectModel.h"
#include "stages/PressureChain.h"
#include "tests/dialogs/PageFixture.h"
#include "tests/support/SampleProjects.h"
#include "ui/InputGrid.h"

class SoilPageTest : public PageTest {
protected:
    void SetUp() override;

    // The pressures as the library gives them for the model now, computed on copies.
    struct Pressures {
        int count = 0;
        PressureSegment earth[kMaxPressureSegments] = {};
        double coefficients[kMaxPressureSegments] = {};
        int hasWater = 0;
        PressureSegment water = {};
        int lateralCount = 0;
        PressureSegment lateral[kMaxPressureSegments] = {};
    };
    static Pressures LibraryPressures();
    // The model's earth, water and lateral pressures equal p (the adopted ones the computed).
    static void ExpectModelPressures(const Pressures& p);

    // Stores the pressures of the model as the soil-layer page would, every result valid.
    static void ComputeStoredPressures();
    static void SetAllResultsValid(int value);

    template <class Dlg>
    int Run(std::function<void(CDialogDriver&, Dlg&)> script)
    {
        Dlg dlg;
        dlg.SetDocument(&doc);
        UI().OnDialog(Dlg::IDD, [&](CDialogDriver& d) { script(d, dlg); });
        return (int)dlg.DoModal();
    }

    testing_support::ProfileSandbox m_profile{"Zelkora"};
};
