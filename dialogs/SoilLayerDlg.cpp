/*
 * Edits the soil layers and the surcharge W on a private copy of the global layer table and writes
 * back only from StoreData. The constructor copies every record, and FillGrid shows the first
 * m_nLayers of them. ReadGrid pulls every cell back into the copy, and Validate recounts the
 * contiguous non-empty layers into m_nLayers. StoreData commits that count if anything differs.
 * The column table each form passes decides which layer fields are shown, read, checked and
 * compared; the other fields stay untouched in m_layers.
 */
#include "dialogs/SoilLayerDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "dialogs/FollowRowCommand.h"
#include "model/ProjectModel.h"
#include "model/InputRules.h"
#include "stages/PressureChain.h"
#include "ui/DialogFont.h"
#include "ui/GridLayout.h"

namespace {


}  // namespace

// Only the surcharge edit's focus is routed here; every other message goes on to CInputPage.
BEGIN_MESSAGE_MAP(CSoilLayerDlg, CInputPage)
ON_EN_SETFOCUS(IDC_SURCHARGE, OnSurchargeFocus)
END_MESSAGE_MAP()

CSoilLayerDlg::CSoilLayerDlg(UINT templateId, CWnd* parent, CInputGrid& grid, const SoilLayerColumn* columns, int count)
    : CInputPage(templateId, parent, PageKind::SoilLayers),
      m_nLayers(std::min(std::max(g_SoilLayerCount, 0), kRows)),
      m_grid(grid),
      m_pColumns(columns),
      m_nColumns(count)
{
    // All kRows records are copied, not just the counted ones, so fields this form hides are kept.
    // The count above is clamped to 0..kRows, e.g. a negative stored count gives an empty grid.
    std::copy(g_SoilLayers, g_SoilLayers + kRows, m_layers);
}

void CSoilLayerDlg::DoDataExchange(CDataExchange* pDX)
{
    CInputPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SURCHARGE, m_editSurcharge);
    DDX_Control(pDX, IDC_SURCHARGE_LABEL, m_labelSurcharge);
    DDX_Control(pDX, IDC_SURCHARGE_UNIT, m_labelSurchargeUnit);
    m_rowButtons.Bind(pDX);
}

BOOL CSoilLayerDlg::OnInitDialog()
{
    CInputPage::OnInitDialog();
    CFont font;
    LOGFONT lf;
    CopyWindowFont(this, &font, &lf);
    m_grid.m_nDefaultColWidth = 10;
    // The grid has the number column plus m_nColumns data columns, and kFirstRow header rows above
    // kRows layer rows. Column 0 and the header rows are fixed. If creation fails the grid stays
    // unfilled and hidden, but the rest of the setup still runs.
    if (m_grid.CreateFromControl(this, IDC_PAGE_GRID, m_nColumns + 1, kFirstRow + kRows, 1, kFirstRow)) {
        FillGrid(lf);
        m_grid.ShowWindow(SW_SHOW);
    }
    SetRowGrid(&m_grid, 1, m_nColumns);

    m_editSurcharge.SetDouble(kSurchargeField.format, g_DesignConditions.surcharge);
    // Only the unit label changes with the unit system; the surcharge value is shown as stored.
    if (g_UnitSystem == UnitSystem::Conventional) m_labelSurchargeUnit.SetText("tf/m^2");

    // The layout is recorded before anchoring, so resizing moves the buttons and surcharge
    // controls and stretches the grid from these positions.
    RecordLayout(&m_grid);
    AnchorControls({IDOK, IDCANCEL, IDC_PAGE_NEXT, IDC_PAGE_PREV}, AnchorMode::MoveRightDown);
    AnchorControls({IDC_ROW_INSERT, IDC_ROW_DELETE, IDC_ROW_COPY, IDC_SURCHARGE, IDC_SURCHARGE_LABEL, IDC_SURCHARGE_UNIT},
                   AnchorMode::MoveDown);
    AnchorControls({IDC_PAGE_GRID}, AnchorMode::StretchBoth);
    return TRUE;
}

void CSoilLayerDlg::FillGrid(const LOGFONT& lf)
{
    // One text over both header rows, but the two unit weights share "単位体積重量".
    std::vector<GridColumn> table{{2, {"No"}, GridAlign::Right, "2d"}};
    // Data column c shows m_pColumns[c - 1]; grid column 0 holds the layer numbers.
    for (int c = 1; c <= m_nColumns; ++c) {
        const SoilLayerColumn& col = Column(c);
        table.push_back({col.chars, {col.header, col.headerConventional}, GridAlign::Right, col.input->format,
                         col.underUnitWeight ? GridHeaderText{"単位体積重量"} : GridHeaderText{}});
    }
    CGridLayout(lf, kFirstRow, g_UnitSystem == UnitSystem::Conventional)
        .TallRow(1)
        .Apply(m_grid, table);
    // Every row gets its number, but values are written only for the first m_nLayers rows. Rows
    // past the count stay blank even if m_layers holds data there.
    for (int i = 0; i < kRows; ++i) {
        CString number;
        number.Format("%2d", i + 1);
        m_grid.SetCellText(0, kFirstRow + i, number);
        if (i < m_nLayers)
            for (int c = 1; c <= m_nColumns; ++c) m_grid.SetCellValue(c, kFirstRow + i, m_layers[i].*Column(c).field);
    }
}

void CSoilLayerDlg::OnSurchargeFocus() { SetHint(kSurchargeField.hint); }

void CSoilLayerDlg::ReadGrid()
{
    for (int i = 0; i < kRows; ++i)
        for (int c = 1; c <= m_nColumns; ++c) {
            double& value = m_layers[i].*Column(c).field;
            // The current field value is the default handed to GetCellValue. Every row is read,
            // including blank rows past the count.
            value = m_grid.GetCellValue(c, kFirstRow + i, value);
        }
}

// A layer is empty when every shown field is below kEnteredMagnitude in magnitude; hidden fields
// are not looked at.
BOOL CSoilLayerDlg::IsEmptyLayer(const SoilLayer& layer) const
{
    for (int c = 1; c <= m_nColumns; ++c)
        if (std::fabs(layer.*Column(c).field) >= kEnteredMagnitude) return FALSE;
    return TRUE;
}

double CSoilLayerDlg::Surcharge() { return m_editSurcharge.GetDouble(g_DesignConditions.surcharge); }

BOOL CSoilLayerDlg::Validate()
{
    const double shaftBottom = ShaftBottomDepth(g_DesignConditions);
    CString lastDepthMessage;
    lastDepthMessage.Format("最終ﾃﾞｰﾀの \"深度\" が \"立坑深度 Ｈ ＋ 立坑上面の深度 Ｈt\"( %6.3f m ) より小さい値になっています。",
                            shaftBottom);
    // m_nLayers is rebuilt from zero, so after a refused cell it holds only the layers that passed
    // before it.
    m_nLayers = 0;
    int i = 0;
    // Layers are taken from the top until the first empty one. Each must be in every column's
    // range and deeper than the layer above, e.g. depths 2.0 then 2.0 are refused at the second
    // row.
    for (; i < kRows && !IsEmptyLayer(m_layers[i]); ++i) {
        for (int c = 1; c <= m_nColumns; ++c) {
            const SoilLayerColumn& col = Column(c);
            const double v = m_layers[i].*col.field;
            if (!IsInRange(v, *col.input))
                return ShowInvalidCell(m_grid, c, kFirstRow + i, col.input->refusal);
        }
        if (i > 0 && m_layers[i].bottomDepth <= m_layers[i - 1].bottomDepth)
            return ShowInvalidCell(m_grid, 1, kFirstRow + i, "\"深度\" は浅い順に入力してください。");
        ++m_nLayers;
    }
    // Past the first empty row, any shown value is refused, so no layer can hide behind a gap.
    for (; i < kRows; ++i)
        for (int c = 1; c <= m_nColumns; ++c)
            if (std::fabs(m_layers[i].*Column(c).field) > kEnteredMagnitude)
                return ShowInvalidCell(m_grid, c, kFirstRow + i, "未入力行の後に数値が入力されています。");
    if (m_nLayers == 0) return ShowInvalidCell(m_grid, 1, kFirstRow, "土層ﾃﾞｰﾀが１件も入力されていません。");
    // The deepest counted layer must reach the shaft bottom from the design conditions; the
    // prepared message quotes that depth.
    if (!DoLayersReachShaftBottom(m_layers[m_nLayers - 1].bottomDepth, g_DesignConditions))
        return ShowInvalidCell(m_grid, 1, kFirstRow + m_nLayers - 1, lastDepthMessage);
    // The surcharge is checked only after the whole grid has passed.
    if (!IsInRange(Surcharge(), kSurchargeField))
        return ShowInvalid(kSurchargeField.refusal, IDC_SURCHARGE);
    return TRUE;
}

BOOL CSoilLayerDlg::StoreData()
{
    const double surcharge = Surcharge();
    // Change is found by exact comparison of the count, the surcharge and the shown fields of the
    // counted layers.
    BOOL changed = m_nLayers != g_SoilLayerCount || surcharge != g_DesignConditions.surcharge;
    for (int i = 0; i < m_nLayers && !changed; ++i)
        for (int c = 1; c <= m_nColumns; ++c)
            if (m_layers[i].*Column(c).field != g_SoilLayers[i].*Column(c).field) changed = TRUE;

    if (changed) {
        NoteChange();
        g_SoilLayerCount = m_nLayers;
        // The global table is zeroed before the copy, so rows past the new count never keep old
        // layers.
        std::fill(g_SoilLayers, g_SoilLayers + kRows, SoilLayer{});
        std::copy(m_layers, m_layers + m_nLayers, g_SoilLayers);
        g_DesignConditions.surcharge = surcharge;
    }
    // BeginStageStep is told whether anything changed and decides whether the pressure chain
    // reruns.
    if (BeginStageStep(changed)) RunPressureChainFromPage();
    NoteStored();
    return TRUE;
}

// Reads the last row's texts straight from the grid. A shown column whose text parses to at least
// kEnteredMagnitude marks the row as used, and a text that parses to 0 counts as empty.
BOOL CSoilLayerDlg::IsLastRowUsed()
{
    CString text;
    for (int c = 1; c <= m_nColumns; ++c) {
        m_grid.GetCellText(c, kFirstRow + kRows - 1, text);
        if (std::fabs(std::atof(text)) >= kEnteredMagnitude) return TellLastRowUsed();
    }
    return FALSE;
}

// The grid moved the texts of the columns this form shows; the layer records follow, so that
// the fields of the other method's form stay with their layer.
void CSoilLayerDlg::OnRowsMoved(UINT id, int row) { FollowRowCommand(m_layers, kRows, id, row - kFirstRow, SoilLayer{}); }
