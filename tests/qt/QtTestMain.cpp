// The tests' program: one Qt application and the Qt backend for all tests, offscreen unless
// the caller chose a platform.
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/qt/QtBackend.h"

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    static int qtArgc = 1;
    AfxQtInitialize(qtArgc, argv);
    return RUN_ALL_TESTS();
}
