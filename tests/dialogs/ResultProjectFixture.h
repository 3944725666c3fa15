// The fixture of the result tests: the page fixture with the member catalogues the program ships
// (liner plates 2.7 to 7.0 mm, H-100 to H-400) and complete projects of every shape, their
// results as the library gives them when the recalculation's calls are made on them.
#pragma once

#include "tests/dialogs/PageFixture.h"
#include "tests/dialogs/SoilPageFixture.h"  // CellText

class ResultProjectTest : public PageTest {
protected:
    void SetUp() override;

    // The project that build makes, with every result computed and every flag set.
    static void UseRecalculatedProject(void (*build)());
};

// A number as printf writes it with format.
CString Printed(LPCTSTR format, double value);
