/*
 * Prepares the result fixture: the shipped liner-plate and steel catalogues are copied into the
 * test's files and loaded, projects get their results from the program's recalculation with every
 * flag set, and Printed formats numbers without leading padding.
 */
#include "tests/dialogs/ResultProjectFixture.h"

#include "framework/core/Paths.h"
#include "app/Recalculation.h"

void ResultProjectTest::SetUp()
{
    AfxSetProgramFolder("");
    const CString built = AfxGetProgramFolder();
    PageTest::SetUp();
    for (const char* name : {"lp_data.bzi", "hk_data.bzi"}) ASSERT_TRUE(AfxCopyFile(built + name, File(name), FALSE)) << name;
    ASSERT_TRUE(doc.LoadLinerPlateCatalogue());
    ASSERT_TRUE(doc.LoadSteelCatalogue());
    ASSERT_EQ(g_LinerPlateCount, 7);
    ASSERT_EQ(g_SteelSectionCount, 9);
}

void ResultProjectTest::UseRecalculatedProject(void (*build)())
{
    build();
    // The program's own walk computes the results, so the fixture holds what a user would see.
    EXPECT_EQ(RecalculateModel(nullptr, nullptr), 0u);
    ProjectModel& m = g_ProjectModel;
    for (int& done : m.inputDone) done = 1;
    for (int& valid : m.resultsValid) valid = 1;
}

// For example, Printed("%8.3f", 1.5) gives "1.500" rather than "   1.500".
CString Printed(LPCTSTR format, double value)
{
    CString s;
    s.Format(format, value);
    s.TrimLeft();
    return s;
}
