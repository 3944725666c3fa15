#include "dialogs/SoilLayerCoulombDlg.h"

namespace {

const SoilLayerColumn kColumns[] = {
    kSoilDepthColumn,
    kWetUnitWeightColumn,
    kSubmergedUnitWeightColumn,
    {&SoilLayer::frictionAngle, false, "内部摩擦角\nφ(ﾟ)", nullptr, "+5.2f", 10, 0.0, 45.0,
     "\"内部摩擦角 φ\" は 0.0 ～ 45.0 の範囲で入力してください。"},
    {&SoilLayer::wallFrictionAngle, false, "壁面摩擦角\nδ(ﾟ)", nullptr, "+5.2f", 10, 0.0, 45.0,
     "\"壁面摩擦角 δ\" は 0.0 ～ 45.0 の範囲で入力してください。"},
    {&SoilLayer::cohesion, false, "粘着力\nＣ(kN/m^2)", "粘着力\nＣ(tf/m^2)", "+8.3f", 9, 0.0, 9999.0,
     "\"粘着力 Ｃ\" は 0.0 ～ 9999.0 の範囲で入力してください。"},
};

}  // namespace

CSoilLayerCoulombDlg::CSoilLayerCoulombDlg(CWnd* parent)
    : CSoilLayerDlg(IDD, parent, m_grid, kColumns, (int)(sizeof kColumns / sizeof kColumns[0]))
{
}
