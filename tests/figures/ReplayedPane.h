// A shaft drawn at random that showed a fault, replayed at the pane that showed it.
#pragma once

#include <gtest/gtest.h>

#include "framework/ui/WinTypes.h"
#include "tests/figures/RandomShaft.h"

namespace figure_testing {

struct ReplayedPane {
    unsigned seed;
    const char* shaft;  // the start of the shaft's description: the generator still draws it
    const char* what;
    CRect pane;
    // Sets the shaft in the model; false (with the reason) where the generator draws another now.
    ::testing::AssertionResult Replay() const
    {
        const RandomShaft drawn = SetRandomShaft(seed, {});
        if (drawn.description.rfind(shaft, 0) == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << what << ": the generator draws another shaft for this seed now: " << drawn.description;
    }
};

}  // namespace figure_testing
