// The page commands chained as a wizard: the order of ≫ and ≪ per shape and members, the end
// codes that stop it, a shape changed in the shaft-type page, the walk as a loop, and the unit
// system the library is told around the shaft-type and design-conditions pages.
#include "app/PageRules.h"
#include "calc/Enums.h"
#include "calc/Mevanto.h"
#include "framework/ui/Menu.h"
#include "model/ProjectModel.h"
#include "tests/app/ShellFixture.h"

namespace {

const std::vector<UINT> kCommon = {ID_SHAFT_TYPE,  ID_DESIGN_CONDITIONS,         ID_GROUND_WATER, ID_SOIL_CONDITIONS,
                                   ID_SOIL_LAYERS, ID_EARTH_PRESSURE_CORRECTION, ID_OUTER_FRAME};

std::vector<UINT> Then(std::vector<UINT> first, const std::vector<UINT>& more)
{
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

std::vector<UINT> Reversed(std::vector<UINT> v) { return std::vector<UINT>(v.rbegin(), v.rend()); }

class WizardTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        AddTestPages(Then(kCommon, {ID_STRUT_DEPTHS, ID_CONSTRUCTION_STEPS, ID_VERTICAL_BEAM, ID_WALES, ID_STRUTS,
                                    ID_LEVELLING_CONCRETE, ID_JOINT_POSITIONS, ID_REINFORCEMENT_JOINTS}));
        ASSERT_TRUE(Start());
    }
    // Every page ends with the same code until the walk stops by itself.
    std::vector<UINT> Walk(UINT from, int endCode)
    {
        m_pagesShown.clear();
        m_endCodes.assign(40, endCode);
        View()->OpenPage(from);
        m_endCodes.clear();
        return m_pagesShown;
    }
    UINT ConditionsMenuCount() { return Frame()->GetMenu()->GetSubMenu(1)->GetMenuItemCount(); }
};

TEST_F(WizardTest, NextAndPreviousFollowTheShapeAndItsMembers)
{
    const std::vector<UINT> oval = {ID_STRUT_DEPTHS, ID_CONSTRUCTION_STEPS, ID_VERTICAL_BEAM, ID_WALES, ID_STRUTS,
                                    ID_LEVELLING_CONCRETE};
    const std::vector<UINT> rectBeams = {ID_STRUT_DEPTHS, ID_CONSTRUCTION_STEPS, ID_VERTICAL_BEAM, ID_STRUTS,
                                         ID_LEVELLING_CONCRETE};
    const std::vector<UINT> rectJoints = {ID_JOINT_POSITIONS, ID_REINFORCEMENT_JOINTS};
    struct Case {
        const char* name;
        int shape, beams;
        std::vector<UINT> forward;  // from the shaft type with ≫ to the last page
    } cases[] = {
        {"circular", ShaftShape::Circular, 0, kCommon},
        {"oval", ShaftShape::Oval, 2, Then(kCommon, oval)},
        {"rectangular with vertical beams", ShaftShape::Rectangular, 1, Then(kCommon, rectBeams)},
        {"rectangular without vertical beams", ShaftShape::Rectangular, 0, Then(kCommon, rectJoints)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_ShaftShape = c.shape;
        g_VerticalBeamsPerSide = c.beams;
        EXPECT_EQ(c.forward, Walk(ID_SHAFT_TYPE, kPageEndNext));
        EXPECT_EQ(Reversed(c.forward), Walk(c.forward.back(), kPageEndPrevious));
    }
    // On a rectangular shaft without vertical beams the strut depths have no page before them.
    g_ShaftShape = ShaftShape::Rectangular;
    g_VerticalBeamsPerSide = 0;
    EXPECT_EQ(std::vector<UINT>{ID_STRUT_DEPTHS}, Walk(ID_STRUT_DEPTHS, kPageEndPrevious));
}

TEST_F(WizardTest, OkAndCancelEndTheWalkAndAPageWithoutItsDialogStopsIt)
{
    m_endCodes = {kPageEndNext, kPageEndNext, IDOK};
    EXPECT_EQ(IDOK, View()->OpenPage(ID_SHAFT_TYPE));
    EXPECT_EQ((std::vector<UINT>{ID_SHAFT_TYPE, ID_DESIGN_CONDITIONS, ID_GROUND_WATER}), m_pagesShown);

    m_pagesShown.clear();
    m_endCodes = {kPageEndNext, IDCANCEL, kPageEndNext};
    EXPECT_EQ(IDCANCEL, View()->OpenPage(ID_GROUND_WATER));
    EXPECT_EQ((std::vector<UINT>{ID_GROUND_WATER, ID_SOIL_CONDITIONS}), m_pagesShown);
    m_endCodes.clear();

    SetPageRunner(ID_GROUND_WATER, nullptr);
    EXPECT_EQ((std::vector<UINT>{ID_DESIGN_CONDITIONS}), Walk(ID_DESIGN_CONDITIONS, kPageEndNext));
}

TEST_F(WizardTest, AShapeChangedInTheShaftTypePageResetsTheMembersAndRebuildsMenuAndTree)
{
    struct Case {
        int shape;
        int beams;
        int compression;  // from None: an oval checks with bending, the others keep theirs
        UINT menuItems;
        size_t treePages;
    } cases[] = {
        {ShaftShape::Oval, 2, CompressionCheck::WithBending, 9 + 6, 13},
        {ShaftShape::Rectangular, 0, CompressionCheck::None, 9 + 7, 14},
        {ShaftShape::Oval, 2, CompressionCheck::WithBending, 9 + 6, 13},
        {ShaftShape::Circular, 0, CompressionCheck::None, 9, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        g_NoWales = 0;
        g_VerticalBeamsPerSide = 5;
        g_CompressionCheckMode = CompressionCheck::None;
        m_pageAction = [&](UINT command) {
            if (command == ID_SHAFT_TYPE) g_ShaftShape = c.shape;
        };
        m_pagesShown.clear();
        m_endCodes = {kPageEndNext, IDCANCEL};
        View()->OpenPage(ID_SHAFT_TYPE);
        EXPECT_EQ((std::vector<UINT>{ID_SHAFT_TYPE, ID_DESIGN_CONDITIONS}), m_pagesShown);
        EXPECT_EQ(1, g_NoWales);
        EXPECT_EQ(c.beams, g_VerticalBeamsPerSide);
        EXPECT_EQ(c.compression, g_CompressionCheckMode);
        EXPECT_EQ(c.menuItems, ConditionsMenuCount());
        CTreeCtrl& tree = View()->GetTreeCtrl();
        EXPECT_EQ(c.treePages, ChildTexts(tree, tree.GetRootItem()).size());
    }
    // The same shape again changes none of the members.
    m_pageAction = nullptr;
    g_VerticalBeamsPerSide = 5;
    m_endCodes = {IDOK};
    View()->OpenPage(ID_SHAFT_TYPE);
    EXPECT_EQ(5, g_VerticalBeamsPerSide);
}

TEST_F(WizardTest, APageThatEndsRepaintsTheFigure)
{
    CWnd* figure = Frame()->GetSplitter().GetPane(0, 1);
    for (int endCode : {IDOK, IDCANCEL}) {
        AfxPaintInvalidWindows();
        ASSERT_FALSE(figure->m_hWnd->needsPaint);
        m_endCodes = {endCode};
        View()->OpenPage(ID_GROUND_WATER);
        EXPECT_TRUE(figure->m_hWnd->needsPaint) << endCode;
    }
}

TEST_F(WizardTest, ALongWalkRunsEveryPageFromTheSameCallLevel)
{
    std::vector<const void*> levels;
    m_pageAction = [&](UINT) {
        int marker = 0;
        levels.push_back(&marker);
    };
    m_endCodes.clear();
    for (int i = 0; i < 1000; ++i) {
        m_endCodes.push_back(kPageEndNext);
        m_endCodes.push_back(kPageEndPrevious);
    }
    m_endCodes.push_back(IDOK);
    View()->OpenPage(ID_DESIGN_CONDITIONS);
    ASSERT_EQ(2001u, levels.size());
    for (const void* level : levels) ASSERT_EQ(levels.front(), level);
    m_pageAction = nullptr;
}

// The allowable external pressure of the first catalogue plate over a circular shaft of the
// project's size, with neither the bending nor the compression check: the library computes it
// in the unit system it was last told. The calculation is the probe; the values it must give
// are worked out in the test.
double AllowableOfTheFirstPlate()
{
    LimitDepthRow rows[kLimitDepthRows] = {};
    for (LimitDepthRow& row : rows) row.linerPlate = -1;
    rows[0].linerPlate = 0;
    rows[0].ringSection = -1;
    DesignConditions conditions = g_DesignConditions;
    CalcSwakuLimit(ShaftShape::Circular, &conditions, 0, CompressionCheck::None, 0, rows, 0, g_LateralPressures,
                   g_LinerPlates, g_SteelSections, 0.0);
    return rows[0].allowablePressure;
}

// The plate's buckling pressure 2 E I / r³ with I 100 cm⁴ and r 2 m: in SI units E 2.0·10⁵ N/mm²
// = 2.0·10⁸ kN/m² and I 10⁻⁶ m⁴ give 2 x 2.0·10⁸ x 10⁻⁶ / 8 = 50 kN/m²; in conventional units
// E 2.0·10⁶ kgf/cm² = 2.0·10⁷ tf/m² gives 5 tf/m².
TEST_F(WizardTest, TheLibraryTakesTheUnitSystemWhenTheShaftTypePageEndsAndTheDesignConditionsOpen)
{
    ASSERT_GT(g_LinerPlateCount, 0);
    g_LinerPlates[0].inertia = 100.0;
    g_DesignConditions.shortSide = 4.0;
    g_DesignConditions.shaftDepth = 10.0;
    g_DesignConditions.elasticModulus = 2.0;
    const double si = 50.0, conventional = 5.0;

    struct Case {
        const char* name;
        UINT page;
        int endCode;
        int unitSystem;
    } cases[] = {
        {"shaft type cancelled", ID_SHAFT_TYPE, IDCANCEL, UnitSystem::SI},
        {"shaft type cancelled, conventional", ID_SHAFT_TYPE, IDCANCEL, UnitSystem::Conventional},
        {"shaft type stored", ID_SHAFT_TYPE, IDOK, UnitSystem::SI},
        {"design conditions", ID_DESIGN_CONDITIONS, IDCANCEL, UnitSystem::SI},
        {"design conditions, conventional", ID_DESIGN_CONDITIONS, IDCANCEL, UnitSystem::Conventional},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool toSI = c.unitSystem == UnitSystem::SI;
        SetUnit(toSI ? CalcUnit::Conventional : CalcUnit::SI);
        g_UnitSystem = c.unitSystem;
        // The design-conditions page computes with the library as soon as it is open.
        double whileOpen = 0;
        m_pageAction = [&](UINT) { whileOpen = AllowableOfTheFirstPlate(); };
        m_endCodes = {c.endCode};
        View()->OpenPage(c.page);
        const double expected = toSI ? si : conventional;
        EXPECT_NEAR(expected, c.page == ID_DESIGN_CONDITIONS ? whileOpen : AllowableOfTheFirstPlate(), 1e-9);
    }
    m_pageAction = nullptr;
    g_UnitSystem = UnitSystem::SI;
    SetUnit(CalcUnit::SI);
}

}  // namespace
