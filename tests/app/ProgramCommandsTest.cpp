// The program's command table: every page opens from its command (with the
// earth-pressure method choosing between the two kinds of soil-layer and correction pages),
// and the recalculation, the results and the report are registered.
#include "calc/Enums.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/ReinforcementJointDlg.h"
#include "dialogs/ResultOverviewDlg.h"
#include "model/ProjectModel.h"
#include "tests/app/ShellFixture.h"

namespace {

// Here the commands are registered before Start and no data folder is copied, unlike the other
// page fixtures.
class ProgramCommandsTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        RegisterDialogTemplates();
        RegisterProgramCommands();
        ASSERT_TRUE(Start());
    }
};

TEST_F(ProgramCommandsTest, EveryLandedPageOpensFromItsCommand)
{
    // Each case pairs a command and earth-pressure method with the dialog template it must open;
    // the soil-layer and correction commands appear twice because the method picks between two
    // pages.
    struct Case {
        UINT command;
        int method;
        UINT page;
    } cases[] = {
        {ID_SHAFT_TYPE, EarthPressureMethod::AtRest, 133},
        {ID_DESIGN_CONDITIONS, EarthPressureMethod::AtRest, 134},
        {ID_GROUND_WATER, EarthPressureMethod::AtRest, 135},
        {ID_SOIL_CONDITIONS, EarthPressureMethod::AtRest, 136},
        {ID_SOIL_LAYERS, EarthPressureMethod::AtRest, 137},
        {ID_SOIL_LAYERS, EarthPressureMethod::Coulomb, 138},
        {ID_EARTH_PRESSURE_CORRECTION, EarthPressureMethod::AtRest, 139},
        {ID_EARTH_PRESSURE_CORRECTION, EarthPressureMethod::Coulomb, 140},
        {ID_LINER_PLATE_CATALOGUE, EarthPressureMethod::AtRest, 163},
        {ID_STEEL_SECTION_CATALOGUE, EarthPressureMethod::AtRest, 164},
        {ID_PLATE_THICKNESS_TABLE, EarthPressureMethod::AtRest, 196},
        {ID_RING_MEMBER_TABLE, EarthPressureMethod::AtRest, 196},
        {ID_VERTICAL_BEAM, EarthPressureMethod::AtRest, 153},
        {ID_WALES, EarthPressureMethod::AtRest, 165},
        {ID_LEVELLING_CONCRETE, EarthPressureMethod::AtRest, 156},
        {ID_STRUT_DEPTHS, EarthPressureMethod::AtRest, 151},
        {ID_CONSTRUCTION_STEPS, EarthPressureMethod::AtRest, 152},
        {ID_STRUTS, EarthPressureMethod::AtRest, 166},
        {ID_JOINT_POSITIONS, EarthPressureMethod::AtRest, 146},
        {ID_SHOW_RESULTS, EarthPressureMethod::AtRest, 171},
    };
    // The method global is set per case, so the at-rest and Coulomb cases of one command reach
    // different templates.
    for (const Case& c : cases) {
        // The page ID is traced so a failure names its case.
        SCOPED_TRACE(c.page);
        g_EarthPressureMethod = c.method;
        BOOL shown = FALSE;
        // Each handler only records that its dialog appeared and closes it at once.
        UI().OnDialog(c.page, [&](CDialogDriver& d) {
            shown = TRUE;
            d.Close();
        });
        // Every command must have a page runner registered before it is opened.
        ASSERT_TRUE(HasPageRunner(c.command));
        // Called as the recalculation calls a page: whatever its rule says.
        if (c.command == ID_LINER_PLATE_CATALOGUE || c.command == ID_STEEL_SECTION_CATALOGUE ||
            c.command == ID_PLATE_THICKNESS_TABLE || c.command == ID_RING_MEMBER_TABLE)
            Command(c.command);
        else
            View()->OpenPage(c.command);
        EXPECT_TRUE(shown);
    }
}

TEST_F(ProgramCommandsTest, TheJointPageOpensForSectionsOnRings)
{
    // A rectangular shaft with one outer frame is the case the joint page is opened for.
    g_ShaftShape = ShaftShape::Rectangular;
    g_OuterFrameCount = 1;
    g_OuterFrames[0] = OuterFrame{0, 0, 0.5, 0, 4.0, 4.0};
    BOOL shown = FALSE;
    UI().OnDialog(CReinforcementJointDlg::IDD, [&](CDialogDriver& d) {
        shown = TRUE;
        d.Close();
    });
    View()->OpenPage(ID_REINFORCEMENT_JOINTS);
    EXPECT_TRUE(shown);
}

TEST_F(ProgramCommandsTest, TheResultsCommandOpensTheOverviewOnCompleteResults)
{
    // The results command is tried on a fixture file that holds complete results.
    ASSERT_TRUE(Doc()->OnOpenDocument(ZELKORA_SOURCE_DIR "/tests/batch/fixtures/circular.zkr"));
    BOOL shown = FALSE;
    UI().OnDialog(CResultOverviewDlg::IDD, [&](CDialogDriver& d) {
        shown = TRUE;
        d.Click(IDOK);
    });
    Command(ID_SHOW_RESULTS);
    EXPECT_TRUE(shown);
}

// Once SetUp has registered the program's commands, all three must be registered and enabled and
// the report steps complete.
TEST_F(ProgramCommandsTest, RecalculationResultsAndReportAreRegistered)
{
    EXPECT_TRUE(HasViewCommand(ID_RECALCULATE));
    EXPECT_TRUE(HasViewCommand(ID_SHOW_RESULTS));
    EXPECT_TRUE(GetReportSteps().IsComplete());
    for (UINT command : {ID_RECALCULATE, ID_SHOW_RESULTS, ID_REPORT_OUTPUT})
        EXPECT_TRUE(MenuItemEnabled(command)) << command;
}

}  // namespace
