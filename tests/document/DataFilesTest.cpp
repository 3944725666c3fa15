// The data files the build lays out beside the program, read by the program's own readers.
#include <gtest/gtest.h>

#include <cmath>

#include "model/ProjectModel.h"
#include "framework/core/Paths.h"
#include "document/ZelkoApp.h"
#include "tests/document/ModelFixture.h"
#include "model/StandardRange.h"

namespace {

// Reads from the program folder (where the test program runs) instead of a sandbox.
struct ProgramFolder {
    // The member sandbox is built before this body runs and has already pointed the program folder
    // at its own temporary folder, so the empty folder set here replaces it and the readers look
    // where the test program runs.
    ProgramFolder() { AfxSetProgramFolder(""); }
    ~ProgramFolder()
    {
        // Restores the shared state these tests change: empty catalogues, the applied-standards
        // unit back to -1 and the SI unit system, so later tests start as a fresh process would.
        g_LinerPlateCount = 0;
        g_SteelSectionCount = 0;
        theApp.ExitInstance();
        theApp.m_nAppliedStandardsUnit = -1;
        g_UnitSystem = UnitSystem::SI;
    }
    model_testing::Sandbox messages;  // records messages; its folder is not used
};

}  // namespace

TEST(DataFiles, LinerPlatesCoverTheStandardThicknesses)
{
    ProgramFolder folder;
    CZelkoDoc doc;
    ASSERT_TRUE(doc.LoadLinerPlateCatalogue());
    ASSERT_EQ(g_LinerPlateCount, 7);
    // The thicknesses in the order the file holds them, compared exactly as read.
    const double thicknesses[] = {2.7, 3.2, 4.0, 4.5, 5.3, 6.0, 7.0};
    for (int i = 0; i < 7; ++i) {
        const LinerPlate& p = g_LinerPlates[i];
        EXPECT_EQ(p.thickness, thicknesses[i]);
        // Consistent section values: i = √(I/A) and values that grow with the thickness.
        EXPECT_NEAR(p.radius, std::sqrt(p.inertia / p.area), 0.002) << p.thickness;
        if (i > 0) {
            EXPECT_GT(p.area, g_LinerPlates[i - 1].area);
            EXPECT_GT(p.inertia, g_LinerPlates[i - 1].inertia);
            EXPECT_GT(p.modulus, g_LinerPlates[i - 1].modulus);
        }
    }
    // Every plate is a standard thickness for a large shaft; 4.5 mm only above 1400 mm.
    g_DesignConditions.shortSide = 3.0;
    // Frame i names plate i in its first field, so the index reported as bad is a plate index.
    OuterFrame sections[7];
    for (int i = 0; i < 7; ++i)
        sections[i] = OuterFrame{i, -1, 0, 0, 1, 1};
    int bad = -1;
    EXPECT_TRUE(CheckStandardPlateThickness(sections, 7, &bad));
    g_DesignConditions.shortSide = 1.4;
    // At a short side of 1.4 the 4.5 mm plate, index 3, is the first refused, because 1.4 is not
    // above 1400 mm.
    EXPECT_FALSE(CheckStandardPlateThickness(sections, 7, &bad));
    EXPECT_EQ(bad, 3);
}

TEST(DataFiles, SteelSectionsHoldTheRingsAndTheirJointData)
{
    ProgramFolder folder;
    CZelkoDoc doc;
    ASSERT_TRUE(doc.LoadSteelCatalogue());
    ASSERT_GE(g_SteelSectionCount, 9);
    // Gives the first section of exactly height h, or -1 if there is none.
    auto find = [](double h) {
        for (int i = 0; i < g_SteelSectionCount; ++i)
            if (g_SteelSections[i].height == h)
                return i;
        return -1;
    };
    struct Ring {
        double h;
        double diameter;
    } rings[] = {{100, 2.2}, {125, 3.0}, {150, 5.5}};
    for (const Ring& r : rings) {
        int index = find(r.h);
        ASSERT_GE(index, 0) << r.h;
        const SteelSection& s = g_SteelSections[index];
        EXPECT_EQ(s.width, r.h);
        // A product above zero means none of these joint values is zero.
        EXPECT_GT(s.plateWidth * s.plateThickness * s.plateLength * s.holeDiameter, 0.0);
        EXPECT_GT(s.boltsPerPlate * s.boltSize * s.boltLength, 0);
        EXPECT_GT(s.boltArea, 0.0);
        g_DesignConditions.shortSide = r.diameter;
        OuterFrame section{0, index, 1.0, 0, 1, 1};
        int bad = -1;
        EXPECT_TRUE(CheckStandardRingMember(&section, 1, &bad)) << "H-" << r.h;
    }
    // The JIS table value of H-200x200x8x12.
    int h200 = find(200);
    ASSERT_GE(h200, 0);
    // The values are compared exactly, so the file must hold the table's figures without rounding.
    EXPECT_EQ(g_SteelSections[h200].area, 63.53);
    EXPECT_EQ(g_SteelSections[h200].inertia, 4720.0);
    EXPECT_EQ(g_SteelSections[h200].name, CString("H-200x200x8x12"));
}

TEST(DataFiles, DefaultsAndAppliedStandardsOfBothUnitSystems)
{
    ProgramFolder folder;
    CZelkoDoc doc;
    // A new document takes the SI defaults.
    doc.OnNewDocument();
    EXPECT_EQ(g_DesignConditions.sigmaHa, 210.0);
    EXPECT_EQ(g_LevellingConcrete[2], 5.5);
    // Switching to the conventional units and applying the defaults again gives the conventional
    // figures, with sigmaHa ten times the SI value.
    g_UnitSystem = UnitSystem::Conventional;
    ASSERT_TRUE(CZelkoDoc::ApplyInputDefaults());
    EXPECT_EQ(g_DesignConditions.elasticModulus, 2.1);
    EXPECT_EQ(g_DesignConditions.sigmaHa, 2100.0);
    EXPECT_EQ(g_WaterUnitWeight, 1.0);
    EXPECT_EQ(theApp.LoadAppliedStandards(), 0);
    g_UnitSystem = UnitSystem::SI;
    EXPECT_EQ(theApp.LoadAppliedStandards(), 0);
    EXPECT_TRUE(folder.messages.Messages().empty());
}
