// The fixture of the result tests: the page fixture with the member catalogues the program ships
// (liner plates 2.7 to 7.0 mm, H-100 to H-400) and complete projects of every shape, their
// results as the program's recalculation computes them.
#pragma once

#include <functional>

#include "tests/dialogs/PageFixture.h"
#include "tests/support/SampleProjects.h"

using testing_support::BuildRectangularRingProject;

class ResultProjectTest : public PageTest {
protected:
    void SetUp() override;

    // The project that build makes, with every result computed and every flag set.
    static void UseRecalculatedProject(void (*build)());
};

// A page of a recalculated rectangular shaft on reinforcement rings, run with a script.
template <class Dlg>
class RingPageTest : public ResultProjectTest {
protected:
    void SetUp() override
    {
        ResultProjectTest::SetUp();
        UseRecalculatedProject(BuildRectangularRingProject);
    }
    int Run(std::function<void(CDialogDriver&, Dlg&)> script) { return RunPage<Dlg>(script); }
};

// A number as printf writes it with format.
CString Printed(LPCTSTR format, double value);
