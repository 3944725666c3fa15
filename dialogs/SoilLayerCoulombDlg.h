// CSoilLayerCoulombDlg: the soil-layer page of Coulomb's active earth pressure (template 138):
// bottom depth, γt, γ', φ, δ and the cohesion per layer.
#pragma once

#include "dialogs/SoilLayerDlg.h"
#include "framework/ui/Resource.h"
#include "ui/CoulombSoilLayerGrid.h"

extern const AfxDialogTemplate g_SoilLayerCoulombDlgTemplate;

class CSoilLayerCoulombDlg : public CSoilLayerDlg {
public:
    enum { IDD = 138 };
    explicit CSoilLayerCoulombDlg(CWnd* parent = nullptr);

    CCoulombSoilLayerGrid m_grid;
};
