// CSoilLayerAtRestDlg: the soil-layer page of the at-rest earth pressure (template 137):
// bottom depth, Ks, γt and γ' per layer.
#pragma once

#include "dialogs/SoilLayerDlg.h"
#include "framework/ui/Resource.h"
#include "ui/AtRestSoilLayerGrid.h"

extern const AfxDialogTemplate g_SoilLayerAtRestDlgTemplate;

class CSoilLayerAtRestDlg : public CSoilLayerDlg {
public:
    enum { IDD = 137 };
    explicit CSoilLayerAtRestDlg(CWnd* parent = nullptr);

    CAtRestSoilLayerGrid m_grid;
};
