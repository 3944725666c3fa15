#include "dialogs/SoilLayerAtRestDlg.h"

namespace {

const SoilLayerColumn kColumns[] = {
    kSoilDepthColumn,
    {&SoilLayer::atRestCoefficient, false, "静止土圧係数\nＫs", nullptr, "+5.3f", 12, 0.0, 1.0,
     "\"静止土圧係数 Ｋs\" は 0.0 ～ 1.0 の範囲で入力してください。"},
    kWetUnitWeightColumn,
    kSubmergedUnitWeightColumn,
};

}  // namespace

CSoilLayerAtRestDlg::CSoilLayerAtRestDlg(CWnd* parent)
    : CSoilLayerDlg(IDD, parent, m_grid, kColumns, (int)(sizeof kColumns / sizeof kColumns[0]))
{
}
