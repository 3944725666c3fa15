/*
 * Checks the list of applied standards held by theApp: how one standard matches three allowable
 * stresses, and how the list is saved to and loaded from its file. It also covers a missing, empty
 * or corrupt file and the separate file kept for each unit system. Every test works on the shared
 * theApp fields and g_UnitSystem. Each test sets them directly, calls Save, Load or Sync, and then
 * reads the file bytes or the fields back. AppListGuard puts that shared state back when each test
 * ends.
 */
#include <gtest/gtest.h>

#include "model/ProjectModel.h"
#include "document/ZelkoApp.h"
#include "tests/document/ModelFixture.h"

using model_testing::Bytes;
using model_testing::Sandbox;
using testing_support::Hex;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

namespace {

// Its destructor runs even when an ASSERT ends the test early, so no list or unit system set here
// leaks into the next test.
struct AppListGuard {
    ~AppListGuard()
    {
        theApp.ExitInstance();
        theApp.m_nAppliedStandardsUnit = -1;
        g_UnitSystem = UnitSystem::SI;
    }
};

CAppliedStandard Standard(const char* name, double sigmaHa, double sigmaLa, double tauA)
{
    CAppliedStandard s;
    s.m_strName = name;
    s.m_sigmaHa = sigmaHa;
    s.m_sigmaLa = sigmaLa;
    s.m_tauA = tauA;
    return s;
}

}  // namespace

// The tolerance is one hundredth: 210.01 and 209.99 match 210.0, but 210.011, 180.02 and 224.9 do
// not.
TEST(AppliedStandard, MatchesWithinOneHundredth)
{
    CAppliedStandard s = Standard("A", 210.0, 180.0, 225.0);
    struct Case {
        double ha, la, ta;
        BOOL expected;
    } cases[] = {
        {210.0, 180.0, 225.0, TRUE},  {210.01, 180.0, 225.0, TRUE}, {209.99, 180.0, 225.0, TRUE},
        {210.0, 179.99, 225.0, TRUE}, {210.0, 180.0, 225.01, TRUE}, {210.011, 180.0, 225.0, FALSE},
        {210.0, 180.02, 225.0, FALSE}, {210.0, 180.0, 224.9, FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(s.Matches(c.ha, c.la, c.ta), c.expected) << c.ha << " " << c.la << " " << c.ta;
}

TEST(AppliedStandard, CopyAndFileLayout)
{
    Sandbox sandbox;
    AppListGuard guard;
    CAppliedStandard a = Standard("道示", 140.0, 120.0, 100.0);
    CAppliedStandard b;
    b = a;
    EXPECT_EQ(b.m_strName, CString("道示"));
    EXPECT_EQ(b.m_tauA, 100.0);

    g_UnitSystem = UnitSystem::SI;
    // The list is put in place by hand, so SaveAppliedStandards writes it without a load first.
    theApp.m_pAppliedStandards = new CAppliedStandard[1];
    theApp.m_pAppliedStandards[0] = a;
    theApp.m_nAppliedStandards = 1;
    ASSERT_TRUE(theApp.SaveAppliedStandards());
    std::string bytes = ReadFileBytes(sandbox.File("Kijun.dat"));
    // Count, the name, then σHa, σLa, τA.
    EXPECT_EQ(bytes, Bytes().Int(1).String("道示").Double(140.0).Double(120.0).Double(100.0).Data());

    // The in-memory list is dropped before the reload, so the checks below can only pass on what
    // the file held.
    theApp.ExitInstance();
    int count = theApp.LoadAppliedStandards();
    // LoadAppliedStandards returns the count, and the caller stores it in m_nAppliedStandards.
    theApp.m_nAppliedStandards = count;
    ASSERT_EQ(count, 1);
    EXPECT_EQ(theApp.m_pAppliedStandards[0].m_strName, CString("道示"));
    EXPECT_EQ(theApp.m_pAppliedStandards[0].m_sigmaLa, 120.0);
}

TEST(AppliedStandard, MissingEmptyAndTruncatedFiles)
{
    Sandbox sandbox;
    AppListGuard guard;
    g_UnitSystem = UnitSystem::SI;
    // With no file, the load gives 0 and shows no message.
    EXPECT_EQ(theApp.LoadAppliedStandards(), 0);
    EXPECT_TRUE(sandbox.Messages().empty());

    WriteFileBytes(sandbox.File("Kijun.dat"), Bytes().Int(0).Data());
    // A file whose count is 0 loads as an empty list and leaves the pointer null.
    EXPECT_EQ(theApp.LoadAppliedStandards(), 0);
    EXPECT_EQ(theApp.m_pAppliedStandards, nullptr);

    // Each damaged file gives one message asking whether to delete it, and `answer` is the reply
    // to that message.
    struct Case {
        const char* what;
        std::string bytes;
        int answer;
    } cases[] = {
        {"three announced, two held", Bytes().Int(3).String("A").Doubles(1, 3).String("B").Doubles(2, 3).Data(),
         IDNO},
        {"negative count", Bytes().Int(-2).Data(), IDNO},
        {"huge count", Bytes().Int(0x7FFFFFFF).String("A").Doubles(1, 3).Data(), IDYES},
    };
    for (const Case& c : cases) {
        sandbox.ClearMessages();
        WriteFileBytes(sandbox.File("Kijun.dat"), c.bytes);
        // The reply is queued before the load because the load asks its question during the call.
        sandbox.Answer(c.answer);
        EXPECT_EQ(theApp.LoadAppliedStandards(), 0) << c.what;
        EXPECT_EQ(theApp.m_pAppliedStandards, nullptr) << c.what;
        ASSERT_EQ(sandbox.Messages().size(), 1u) << c.what;
        EXPECT_EQ(sandbox.Messages()[0], CString("基準データファイルが壊れています\nこのファイルを削除しますか？"));
        // After IDYES the file reads back empty; after IDNO it keeps its bytes.
        EXPECT_EQ(testing_support::ReadFileBytes(sandbox.File("Kijun.dat")).empty(), c.answer == IDYES)
            << c.what;
    }
}

TEST(AppliedStandard, EachUnitSystemKeepsItsOwnList)
{
    Sandbox sandbox;
    AppListGuard guard;
    // The SI list lives in Kijun.dat and the conventional list in Kijun_mc.dat.
    WriteFileBytes(sandbox.File("Kijun.dat"), Bytes().Int(1).String("SI基準").Doubles(140, 3).Data());
    WriteFileBytes(sandbox.File("Kijun_mc.dat"), Bytes().Int(1).String("従来基準").Doubles(1400, 3).Data());
    g_UnitSystem = UnitSystem::SI;
    theApp.m_nAppliedStandards = theApp.LoadAppliedStandards();

    // The project changes to conventional units; registering a standard must not put the SI
    // list into the conventional file.
    g_UnitSystem = UnitSystem::Conventional;
    // The SI list is still in memory here, so this save must leave the conventional file's bytes
    // unchanged.
    ASSERT_TRUE(theApp.SaveAppliedStandards());
    EXPECT_EQ(ReadFileBytes(sandbox.File("Kijun_mc.dat")),
              Bytes().Int(1).String("従来基準").Doubles(1400, 3).Data());

    // Before showing or changing the list, the dialogs bring it to the current unit system.
    theApp.SyncAppliedStandards();
    ASSERT_EQ(theApp.m_nAppliedStandards, 1);
    EXPECT_EQ(theApp.m_pAppliedStandards[0].m_strName, CString("従来基準"));
    // A second sync under the same unit system leaves the list as the first sync made it.
    theApp.SyncAppliedStandards();  // nothing to do the second time
    EXPECT_EQ(theApp.m_nAppliedStandards, 1);
}
