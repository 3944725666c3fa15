// CSoilLayerDlg: the input page 土層, shared by its two forms: up to ten soil layers from the
// top down, each with its bottom depth and the soil constants of the earth-pressure method in
// force, and the surcharge W. CSoilLayerAtRestDlg edits Ks, CSoilLayerCoulombDlg φ, δ and the
// cohesion; the fields a form does not show stay in the layer records and move with their layer
// when rows are inserted, deleted or copied. Storing a change, or storing while the pressures
// are not computed, runs the pressure chain; the store marks the soil layers as entered.
#pragma once

#include "calc/Records.h"
#include "dialogs/InputPage.h"
#include "dialogs/RowPageButtons.h"
#include "model/InputRanges.h"
#include "ui/FormatEdit.h"
#include "ui/MarkupStatic.h"

class CInputGrid;

// One data column of a soil-layer grid: the layer field it shows, its header and the input field
// (format, range, refusal after "不正な入力があります。\n").
struct SoilLayerColumn {
    double SoilLayer::*field;
    bool underUnitWeight;            // one of the two columns under "単位体積重量"
    const char* header;              // SI units
    const char* headerConventional;  // conventional units (nullptr: the SI text)
    const InputField* input;
    int chars;                       // width in half-width characters
};

// The columns both forms have.
inline constexpr SoilLayerColumn kSoilDepthColumn = {&SoilLayer::bottomDepth, false, "深度\n(m)", nullptr,
                                                     &kSoilDepthField, 6};
inline constexpr SoilLayerColumn kWetUnitWeightColumn = {
    &SoilLayer::wetUnitWeight, true, "湿潤\nγt(kN/m^3)", "湿潤\nγt(tf/m^3)", &kWetUnitWeightField, 10};
inline constexpr SoilLayerColumn kSubmergedUnitWeightColumn = {
    &SoilLayer::submergedUnitWeight, true, "水中\nγ'(kN/m^3)", "水中\nγ'(tf/m^3)", &kSubmergedUnitWeightField, 10};

class CSoilLayerDlg : public CInputPage {
public:
    enum : int {
        IDC_SURCHARGE = 1039,
        IDC_SURCHARGE_LABEL = 1068,
        IDC_SURCHARGE_UNIT = 1069,
    };
    static constexpr int kRows = kMaxSoilLayers;
    static constexpr int kFirstRow = 2;  // grid row of layer 1

    int m_nLayers;
    SoilLayer m_layers[kMaxSoilLayers];

protected:
    // columns: the data columns 1..n in grid order.
    CSoilLayerDlg(UINT templateId, CWnd* parent, CInputGrid& grid, const SoilLayerColumn* columns, int count);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void ReadGrid() override;
    BOOL Validate() override;
    BOOL StoreData() override;
    BOOL IsLastRowUsed() override;
    void OnRowsMoved(UINT id, int row) override;
    void OnSurchargeFocus();
    DECLARE_MESSAGE_MAP()

private:
    void FillGrid(const LOGFONT& lf);
    BOOL IsEmptyLayer(const SoilLayer& layer) const;
    // The surcharge W the page keeps and judges (CFormatEdit::GetDouble(stored)).
    double Surcharge();
    const SoilLayerColumn& Column(int col) const { return m_pColumns[col - 1]; }

    CInputGrid& m_grid;
    const SoilLayerColumn* m_pColumns;
    int m_nColumns;  // data columns; the grid has one more (the layer numbers)
    CFormatEdit m_editSurcharge;
    CMarkupStatic m_labelSurcharge, m_labelSurchargeUnit;
    CRowPageButtons m_rowButtons;
};
