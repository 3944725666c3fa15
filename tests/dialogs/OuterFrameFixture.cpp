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
    g_DesignConditions.longSide = shape == ShaftShape::Oval ? 4.57 : shape == ShaftShape::Rectangular ? 4.0 : 0.0;
    g_VerticalBeamsPerSide = beamsPerSide;
    g_CompressionCheckMode = shape == ShaftShape::Oval ? CompressionCheck::WithBending : CompressionCheck::None;
}

void OuterFramePageTest::StoreRows(std::initializer_list<Row> rows)
{
    int i = 0;
    double top = g_DesignConditions.topDepth;
    for (OuterFrame& f : g_OuterFrames) f = OuterFrame{-1, -1, 0, 0, 0, 0};
    for (const Row& row : rows) {
        g_OuterFrames[i] = OuterFrame{row.plate, row.ring, row.ring == -1 ? 0.0 : row.pitch, top, row.zBottom, row.zBottom - top};
        top = row.zBottom;
        ++i;
    }
    g_OuterFrameCount = i;
}

OuterFramePageTest::FrameResults OuterFramePageTest::LibraryResults(int count, const OuterFrame* frames, int bending,
                                                                    int compression, int beams, double distance)
{
    FrameResults r;
    OuterFrame rows[kMaxOuterFrames];
    std::copy(frames, frames + kMaxOuterFrames, rows);
    SoilLayer layers[kMaxSoilLayers];
    std::copy(g_SoilLayers, g_SoilLayers + kMaxSoilLayers, layers);
    PressureSegment lateral[kMaxPressureSegments];
    std::copy(g_LateralPressures, g_LateralPressures + kMaxPressureSegments, lateral);
    DesignConditions dc = g_DesignConditions;
    CalcPhSwaku(g_SoilLayerCount, layers, dc.surcharge, g_EarthPressureMethod, g_GroundWaterOn, g_GroundWaterTop,
                g_GroundWaterBottom, g_WaterUnitWeight, g_UseCorrectedPressure, g_ConstantPressureBelow,
                g_ConstantPressureDepth, count, rows, g_LateralPressureCount, lateral, r.pressures);
    SlopeDeflectionResult slope[kMaxOuterFrames] = {};
    double slopeTerms[kSlopeDeflectionTermCount] = {}, closedTerms[kClosedFormTermCount] = {};
    ClosedFormFrameForces closed[kMaxOuterFrames] = {};
    double radius = 0, k = 0, half = 0, spacing = distance;
    CalcSwaku(g_ShaftShape, count, rows, &dc, r.pressures, bending, compression, beams, r.results, slope, slopeTerms,
              closed, closedTerms, &radius, &spacing, &k, &half, g_LinerPlates, g_SteelSections);
    return r;
}

void TypeFrameRow(CDialogDriver& d, COuterFrameDlg& page, int section, LPCTSTR depth, int plate, int ring,
                  LPCTSTR pitch)
{
    const int r = COuterFrameDlg::kFirstRow + section;
    COuterFrameGrid& g = page.m_Grid;
    if (depth) TypeInCell(d, g, 1, r, depth);
    d.Focus(IDC_PAGE_GRID);
    g.SetCurrentCell(2, r);
    g.SetCellText(2, r, plate == -1 ? CString() : PlateCellText(plate));
    g.SetCurrentCell(3, r);
    g.SetCellText(3, r, ring == -1 ? CString() : RingCellText(ring));
    if (pitch) TypeInCell(d, g, 4, r, pitch);
    d.Focus(IDOK);
}
