/*
 * Supplies the at-rest form of the soil-layer page: a four-column table and its own grid, handed
 * to the shared base.
 */
#include "dialogs/SoilLayerAtRestDlg.h"

namespace {

// Grid order: depth, Ks, γt, γ'.
const SoilLayerColumn kColumns[] = {
    kSoilDepthColumn,
    {&SoilLayer::atRestCoefficient, false, "静止土圧係数\nＫs", nullptr, &kAtRestCoefficientField, 12},
    kWetUnitWeightColumn,
    kSubmergedUnitWeightColumn,
};

}  // namespace

CSoilLayerAtRestDlg::CSoilLayerAtRestDlg(CWnd* parent)
    : CSoilLayerDlg(IDD, parent, m_grid, kColumns, (int)(sizeof kColumns / sizeof kColumns[0]))
{
}
