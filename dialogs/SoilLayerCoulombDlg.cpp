/*
 * Supplies the Coulomb form of the soil-layer page: a six-column table and its own grid, handed to
 * the shared base.
 */
#include "dialogs/SoilLayerCoulombDlg.h"

namespace {

// Grid order: depth, γt, γ', φ, δ, cohesion. Of the form's own three columns, only cohesion has a
// conventional-unit header, so only its text switches with the unit system.
const SoilLayerColumn kColumns[] = {
    kSoilDepthColumn,
    kWetUnitWeightColumn,
    kSubmergedUnitWeightColumn,
    {&SoilLayer::frictionAngle, false, "内部摩擦角\nφ(ﾟ)", nullptr, &kFrictionAngleField, 10},
    {&SoilLayer::wallFrictionAngle, false, "壁面摩擦角\nδ(ﾟ)", nullptr, &kWallFrictionAngleField, 10},
    {&SoilLayer::cohesion, false, "粘着力\nＣ(kN/m^2)", "粘着力\nＣ(tf/m^2)", &kCohesionField, 9},
};

}  // namespace

CSoilLayerCoulombDlg::CSoilLayerCoulombDlg(CWnd* parent)
    : CSoilLayerDlg(IDD, parent, m_grid, kColumns, (int)(sizeof kColumns / sizeof kColumns[0]))
{
}
