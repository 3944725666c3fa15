// The soil-layer tables of the design-conditions chapter.
#include <algorithm>

#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"
#include "report/chapters/ChapterText.h"
#include "report/chapters/DesignConditionsChapter.h"

namespace {

// The first layer starts at the ground whatever the layers hold.
CString LayerRange(int layer)
{
    // Layer i spans from the bottom of layer i−1 to its own bottom: with bottoms 2.0 and 5.5,
    // layer 1 reads from 2.0 to 5.5.
    const double top = layer == 0 ? 0.0 : g_SoilLayers[layer - 1].bottomDepth;
    return DepthRangeText(top, "  ～ ", g_SoilLayers[layer].bottomDepth);
}

// Clamped so that a negative stored count gives an empty table and a larger one never indexes past
// the layer array.
int LayerCount() { return std::clamp(g_SoilLayerCount, 0, kMaxSoilLayers); }

// Rules above every data row (from row 4) over the full width.
void RuleDataRows(CQorinFile& f, int layers)
{
    // Data rows are 4 to layers+3, one per layer; with no layers no rule is set.
    for (int row = 4; row <= layers + 3; ++row) f.SetRowRule(row, -1, -1);
}

}  // namespace

void WriteSoilTableKs(CQorinFile& f, int leftMargin)
{
    const int n = LayerCount();
    const int widths[5] = {5, 20, 15, 12, 12};
    // Four header rows above one row per layer.
    f.BeginTable(widths, 5, n + 4);
    for (int column = 1; column <= 3; ++column) f.SetColumnRule(column, -1, -1);
    // Column 4 is ruled only from row 1, leaving row 0 open where the unit-weight title spans
    // columns 3 and 4.
    f.SetColumnRule(4, 1, -1);
    // Rules are given as (row, first column, end column): the rule under the unit-weight title
    // covers columns 3 and 4 only, and the one above row 2 starts at column 1 so that the No cell,
    // spanning rows 0 to 3, stays whole.
    f.SetRowRule(1, 3, 5);
    f.SetRowRule(2, 1, 5);
    RuleDataRows(f, n);

    const CString weightUnit = "(" + g_UnitWeightText + ")";
    SetCentredCell(f, 0, 0, "No", 0, 3);
    SetCentredCell(f, 1, 0, "深度", 1, 1);
    SetCentredCell(f, 1, 3, "(m)");
    SetCentredCell(f, 2, 0, "静止土圧係数", 2, 1);
    SetCentredCell(f, 2, 2, "Ｋ@_{s}");
    SetCentredCell(f, 3, 0, "単位体積重量", 4, 0);
    SetCentredCell(f, 3, 1, "湿潤");
    SetCentredCell(f, 3, 2, "γ@_{t}");
    SetCentredCell(f, 3, 3, weightUnit);
    SetCentredCell(f, 4, 1, "水中");
    SetCentredCell(f, 4, 2, "γ@^{'}");
    SetCentredCell(f, 4, 3, weightUnit);

    // Row i+4 holds layer i, numbered from 1 in the first column.
    for (int i = 0; i < n; ++i) {
        const SoilLayer& layer = g_SoilLayers[i];
        const int row = 4 + i;
        SetCentredCell(f, 0, row, CQorinFile::FormatInt("%2d", i + 1));
        SetCentredCell(f, 1, row, LayerRange(i));
        SetCentredCell(f, 2, row, CQorinFile::FormatValue("%5.3lf", layer.atRestCoefficient));
        SetCentredCell(f, 3, row, CQorinFile::FormatValue("%7.3lf", layer.wetUnitWeight));
        SetCentredCell(f, 4, row, CQorinFile::FormatValue("%7.3lf", layer.submergedUnitWeight));
    }
    f.WriteTable(leftMargin, -1, -1, 1);
    f.BlankLines(1);
}

void WriteSoilTableCoulomb(CQorinFile& f, int leftMargin)
{
    const int n = LayerCount();
    const int widths[7] = {5, 20, 12, 12, 12, 12, 12};
    f.BeginTable(widths, 7, n + 4);
    // Column 3 is left to the next call, which starts its rule at row 1 because the unit-weight
    // title spans columns 2 and 3 on row 0.
    for (int column : {1, 2, 4, 5, 6}) f.SetColumnRule(column, -1, -1);
    f.SetColumnRule(3, 1, -1);
    // This rule sits under the unit-weight title only (columns 2 and 3); the rule above row 2
    // again skips the No column.
    f.SetRowRule(1, 2, 4);
    f.SetRowRule(2, 1, 7);
    RuleDataRows(f, n);

    const CString weightUnit = "(" + g_UnitWeightText + ")";
    SetCentredCell(f, 0, 0, "No", 0, 3);
    SetCentredCell(f, 1, 0, "深度", 1, 1);
    SetCentredCell(f, 1, 3, "(m)");
    SetCentredCell(f, 2, 0, "単位体積重量", 3, 0);
    SetCentredCell(f, 2, 1, "湿潤");
    SetCentredCell(f, 2, 2, "γ@_{t}");
    SetCentredCell(f, 2, 3, weightUnit);
    SetCentredCell(f, 3, 1, "水中");
    SetCentredCell(f, 3, 2, "γ@_{'}");
    SetCentredCell(f, 3, 3, weightUnit);
    SetCentredCell(f, 4, 0, "内部摩擦角", 4, 1);
    SetCentredCell(f, 4, 2, "φ");
    SetCentredCell(f, 4, 3, "(度)");
    SetCentredCell(f, 5, 0, "壁面摩擦角", 5, 1);
    SetCentredCell(f, 5, 2, "δ");
    SetCentredCell(f, 5, 3, "(度)");
    SetCentredCell(f, 6, 0, "粘着力", 6, 1);
    SetCentredCell(f, 6, 2, "Ｃ");
    SetCentredCell(f, 6, 3, "(" + g_UnitPressureText + ")");

    for (int i = 0; i < n; ++i) {
        const SoilLayer& layer = g_SoilLayers[i];
        const int row = 4 + i;
        SetCentredCell(f, 0, row, CQorinFile::FormatInt("%2d", i + 1));
        SetCentredCell(f, 1, row, LayerRange(i));
        SetCentredCell(f, 2, row, CQorinFile::FormatValue("%7.3lf", layer.wetUnitWeight));
        SetCentredCell(f, 3, row, CQorinFile::FormatValue("%7.3lf", layer.submergedUnitWeight));
        // Angles use two decimals, while weights and cohesion use three.
        SetCentredCell(f, 4, row, CQorinFile::FormatValue("%5.2lf", layer.frictionAngle));
        SetCentredCell(f, 5, row, CQorinFile::FormatValue("%5.2lf", layer.wallFrictionAngle));
        SetCentredCell(f, 6, row, CQorinFile::FormatValue("%7.3lf", layer.cohesion));
    }
    f.WriteTable(leftMargin, -1, -1, 1);
    f.BlankLines(1);
}
