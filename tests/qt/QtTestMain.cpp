// The tests' program: one Qt application and the Qt backend for all tests, offscreen unless
// the caller chose a platform.
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/qt/QtBackend.h"
#include "tests/support/TestSupport.h"

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // A user locale of its own, so the tests see that the program keeps numbers in the C form.
    setenv("LC_ALL", "C.utf8", 1);
    // Qt keeps the file dialogs' history in the user's configuration: test programs running
    // side by side would share it and write into the user's own.
    testing_support::TempFolder config;
    setenv("XDG_CONFIG_HOME", config.Path().ToUtf8().c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    static int qtArgc = 1;
    AfxQtInitialize(qtArgc, argv);
    return RUN_ALL_TESTS();
}
