/*
 * Prepares the outer-frame page tests on top of the soil-page ground: it copies the two catalogue
 * files from the program folder, loads them, checks their counts and computes the stored
 * pressures. The helpers then overwrite parts of the shared global project state (the shape, the
 * stored frame rows, a linear ground), and TypeFrameRow fills one grid row as a user would. Only
 * SetUp and UseLinearGround recompute the stored pressures.
 */
#include "tests/dialogs/OuterFrameFixture.h"

#include <algorithm>

#include "calc/Enums.h"
#include "dialogs/FrameMemberLists.h"
#include "framework/core/Paths.h"

void OuterFramePageTest::SetUp()
{
    AfxSetProgramFolder("");
    const CString built = AfxGetProgramFolder();
    SoilPageTest::SetUp();
    // A failed copy stops the test and reports which file could not be copied.
    for (const char* name : {"lp_data.bzi", "hk_data.bzi"}) ASSERT_TRUE(AfxCopyFile(built + name, File(name), FALSE)) << name;
    ASSERT_TRUE(doc.LoadLinerPlateCatalogue());
    ASSERT_TRUE(doc.LoadSteelCatalogue());
    ASSERT_EQ(g_LinerPlateCount, 7);
    ASSERT_GE(g_SteelSectionCount, 5);
    ComputeStoredPressures();
}

void OuterFramePageTest::UseShape(int shape, int beamsPerSide)
{
    g_ShaftShape = shape;
    g_DesignConditions.shortSide = 3.0;
    // A circular shaft stores a long side of 0.
    g_DesignConditions.longSide = shape == ShaftShape::Oval ? 4.57 : shape == ShaftShape::Rectangular ? 4.0 : 0.0;
    g_VerticalBeamsPerSide = beamsPerSide;
    g_CompressionCheckMode = shape == ShaftShape::Oval ? CompressionCheck::WithBending : CompressionCheck::None;
}

void OuterFramePageTest::StoreRows(const std::vector<Row>& rows)
{
    int i = 0;
    double top = g_DesignConditions.topDepth;
    // Every slot is reset to no plate and no ring first, so slots after the given rows keep no old
    // section.
    for (OuterFrame& f : g_OuterFrames) f = OuterFrame{-1, -1, 0, 0, 0, 0};
    for (const Row& row : rows) {
        // Each section starts where the previous one ended, the first at topDepth, and stores its
        // length; a row without a ring keeps pitch 0. With topDepth 0, bottoms 5.5 and 7.5 give
        // lengths 5.5 and 2.0.
        g_OuterFrames[i] = OuterFrame{row.plate, row.ring, row.ring == -1 ? 0.0 : row.pitch, top, row.zBottom, row.zBottom - top};
        top = row.zBottom;
        ++i;
    }
    g_OuterFrameCount = i;
}

void OuterFramePageTest::UseLinearGround()
{
    g_EarthPressureMethod = EarthPressureMethod::AtRest;
    g_SoilLayerCount = 1;
    std::fill(g_SoilLayers, g_SoilLayers + kMaxSoilLayers, SoilLayer{});
    g_SoilLayers[0] = SoilLayer{0.5, 0.0, 20.0, 20.0, 10.0, 30.0, 0.0, 0.0};
    g_DesignConditions.surcharge = 0.0;
    g_GroundWaterOn = 0;
    g_ConstantPressureBelow = 0;
    g_UseCorrectedPressure = 0;
    g_DesignConditions.sigmaLa = 180.0;
    g_DesignConditions.sigmaHa = 210.0;
    g_DesignConditions.elasticModulus = 2.0;
    ComputeStoredPressures();
}

void TypeFrameRow(CDialogDriver& d, COuterFrameDlg& page, int section, LPCTSTR depth, int plate, int ring,
                  LPCTSTR pitch)
{
    // Section 0 is the grid's first data row.
    const int r = COuterFrameDlg::kFirstRow + section;
    COuterFrameGrid& g = page.m_Grid;
    if (depth) TypeInCell(d, g, 1, r, depth);
    d.Focus(IDC_PAGE_GRID);
    g.SetCurrentCell(2, r);
    // A plate or ring of -1 leaves its cell empty.
    g.SetCellText(2, r, plate == -1 ? CString() : PlateCellText(plate));
    g.SetCurrentCell(3, r);
    g.SetCellText(3, r, ring == -1 ? CString() : RingCellText(ring));
    if (pitch) TypeInCell(d, g, 4, r, pitch);
    d.Focus(IDOK);
}
