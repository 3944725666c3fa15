/*
 * Edits the outer-frame sections and beam settings on a working copy (m_Frames and the settings
 * members) that the constructor seeds from the stored globals, with m_FramesAtOpen kept as the
 * rows the page opened with. OnInitDialog builds the five-column grid, drops members no longer
 * held and fills the beam-count combo by shaft shape. ReadGrid turns the grid and combo back into
 * the working copy, and Validate counts and checks it. StoreData asks the special-design questions
 * before writing anything, writes the globals, clears the joint data on any change, then runs the
 * frame calculation and the limit-depth table. The command handlers read the working copy and open
 * their dialogs without storing the page.
 */
#include "dialogs/OuterFrameDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "calc/Enums.h"
#include "dialogs/FollowRowCommand.h"
#include "dialogs/LimitDepthDlg.h"
#include "dialogs/OuterFrameAutoDesignDlg.h"
#include "dialogs/OuterFrameResultDlg.h"
#include "dialogs/ScaleFigureDlg.h"
#include "dialogs/SpecialDesignDlg.h"
#include "document/ZelkoDoc.h"
#include "model/CatalogueIndex.h"
#include "model/InputRanges.h"
#include "model/InputRules.h"
#include "model/OuterFrameRules.h"
#include "model/PageChecks.h"
#include "model/ProjectModel.h"
#include "model/StandardRange.h"
#include "model/Tolerance.h"
#include "stages/OuterFrameStages.h"
#include "ui/DialogFont.h"

namespace {

// Grid columns of the section fields; the static_assert ties them to OuterFrameColumn, so the
// column a row check reports can be used directly as a grid column.
constexpr int kDepthCol = 1, kPlateCol = 2, kRingCol = 3, kPitchCol = 4;
static_assert(kDepthCol == (int)OuterFrameColumn::Depth && kPlateCol == (int)OuterFrameColumn::Plate &&
              kRingCol == (int)OuterFrameColumn::Ring && kPitchCol == (int)OuterFrameColumn::Pitch);

// A row with no section: -1 marks no liner plate and no ring, and every other field is zero.
OuterFrame EmptyFrame()
{
    OuterFrame f{};
    f.linerPlate = -1;
    f.ringSection = -1;
    return f;
}

// Exact comparison of all six fields, doubles included; CheckSpecialDesign uses it to tell whether
// any row was edited since the snapshot in m_FramesAtOpen.
BOOL SameFrame(const OuterFrame& a, const OuterFrame& b)
{
    return a.linerPlate == b.linerPlate && a.ringSection == b.ringSection && a.ringPitch == b.ringPitch &&
           a.zTop == b.zTop && a.zBottom == b.zBottom && a.length == b.length;
}

}  // namespace

BEGIN_MESSAGE_MAP(COuterFrameDlg, CInputPage)
ON_CBN_SELCHANGE(IDC_BEAM_COUNT, OnBeamCountChange)
ON_CBN_SETFOCUS(IDC_BEAM_COUNT, OnBeamCountFocus)
ON_EN_SETFOCUS(IDC_DISTANCE, OnBeamDistanceFocus)
ON_BN_CLICKED(IDC_PAGE_AUTO_DESIGN, OnAutoDesignButton)
ON_BN_CLICKED(IDC_RESULTS, OnResultsButton)
ON_BN_CLICKED(IDC_SCALING, OnScaling)
ON_BN_CLICKED(IDC_LIMIT_DEPTH, OnLimitDepth)
END_MESSAGE_MAP()

COuterFrameDlg::COuterFrameDlg(CWnd* pParent)
    : CInputPage(IDD, pParent, PageKind::OuterFrame),
      m_nFrameCount(std::clamp(g_OuterFrameCount, 0, kRows)),
      m_nBeamsPerSide(g_VerticalBeamsPerSide),
      m_bBendingCheck(g_BendingCompressionCheck),
      m_nCompressionCheck(g_CompressionCheckMode)
{
    // All kRows stored rows are kept as they were, as the baseline CheckSpecialDesign compares
    // against; the count was clamped to 0..kRows above.
    std::copy(g_OuterFrames, g_OuterFrames + kRows, m_FramesAtOpen);
    std::copy(g_OuterFrames, g_OuterFrames + kRows, m_Frames);
    // Rows past the stored count get no members, so leftovers there are neither shown nor read as
    // sections.
    for (int i = m_nFrameCount; i < kRows; ++i) {
        m_Frames[i].linerPlate = -1;
        m_Frames[i].ringSection = -1;
    }
}

BOOL COuterFrameDlg::IsRectangular() const { return g_ShaftShape == ShaftShape::Rectangular; }

BOOL COuterFrameDlg::HasBeams() const { return m_nBeamsPerSide > 0; }

void COuterFrameDlg::DoDataExchange(CDataExchange* pDX)
{
    CInputPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DISTANCE, m_editDistance);
    DDX_Control(pDX, IDC_BEAM_COUNT, m_comboBeams);
    DDX_Control(pDX, IDC_BENDING_CHECK, m_checkBending);
    m_rowButtons.Bind(pDX);
    DDX_Control(pDX, IDC_PAGE_AUTO_DESIGN, m_btnAuto);
    DDX_Control(pDX, IDC_RESULTS, m_btnResults);
    DDX_Control(pDX, IDC_SCALING, m_btnScaling);
    DDX_Control(pDX, IDC_LIMIT_DEPTH, m_btnLimitDepth);
    DDX_Check(pDX, IDC_BENDING_CHECK, m_bBendingCheck);
    DDX_CBIndex(pDX, IDC_COMPRESSION, m_nCompressionCheck);
}

BOOL COuterFrameDlg::OnInitDialog()
{
    CInputPage::OnInitDialog();
    const int shape = g_ShaftShape;
    if (IsRectangular()) {
        m_editDistance.SetDouble("+7.4f", g_VerticalBeamSpacing);
    } else {
        for (int id : {IDC_DISTANCE_LABEL, IDC_DISTANCE, IDC_DISTANCE_UNIT}) GetDlgItem(id)->ShowWindow(SW_HIDE);
    }

    CFont font;
    LOGFONT lf;
    CopyWindowFont(this, &font, &lf);
    m_Grid.m_nDefaultColWidth = 10;
    // Five columns (the number plus the four section columns), with kFirstRow header rows above
    // kRows section rows; FillGrid also registers the member lists whose indices the cell types
    // below use.
    if (m_Grid.CreateFromControl(this, IDC_PAGE_GRID, 5, kFirstRow + kRows, 1, kFirstRow)) {
        FillGrid(lf);
        m_Grid.ShowWindow(SW_SHOW);
    }
    SetRowGrid(&m_Grid, kDepthCol, kPitchCol);

    // Members the catalogues no longer hold are dropped from the rows, with one message.
    BOOL reset = FALSE;
    // Only the counted rows are checked; a row that loses a member no longer matches the stored
    // results, so those are marked invalid.
    for (int i = 0; i < m_nFrameCount; ++i)
        if (ResetUnloadedMembers(m_Frames[i])) reset = TRUE;
    if (reset) {
        TellMembersReset();
        g_ResultsValid[ResultStage::OuterFrame] = 0;
    }
    for (int i = 0; i < m_nFrameCount; ++i) ShowRow(i);
    // Every row gets its cell types, unused ones too, so that a new section can be entered there.
    for (int r = kFirstRow; r < kFirstRow + kRows; ++r) {
        m_Grid.SetCellType(kPlateCol, r, GridCellType::List, m_nPlateList);
        m_Grid.SetCellType(kRingCol, r, GridCellType::List, m_nRingList);
        m_Grid.SetCellType(kPitchCol, r, GridCellType::ListEdit, m_nPitchList);
    }

    // A circular shaft has no vertical beams: its combo stays empty and disabled, and the guard
    // below then selects nothing. Other shapes list only the counts from 0 to
    // kMaxVerticalBeamsPerSide that IsListedBeamsPerSide admits for the shape.
    if (shape == ShaftShape::Circular) {
        for (int id : {IDC_BEAM_COUNT, IDC_BEAM_COUNT_LABEL, IDC_BEAM_COUNT_UNIT}) GetDlgItem(id)->EnableWindow(FALSE);
    } else {
        for (int n = 0; n <= kMaxVerticalBeamsPerSide; ++n) {
            if (!IsListedBeamsPerSide(shape, n)) continue;
            CString item;
            item.Format("%d", n);
            m_comboBeams.AddString(item);
        }
    }
    CString stored;
    stored.Format("%1d", g_VerticalBeamsPerSide);
    int sel = 0;
    // The first item whose text begins with the stored count is selected, e.g. a stored 2 picks
    // "2"; with no match the first listed count stays selected.
    for (int i = 0; i < m_comboBeams.GetCount(); ++i) {
        CString item;
        m_comboBeams.GetLBText(i, item);
        if (item.Find(stored) == 0) {
            sel = i;
            break;
        }
    }
    if (m_comboBeams.GetCount() > 0) m_comboBeams.SetCurSel(sel);

    auto* compression = static_cast<CComboBox*>(GetDlgItem(IDC_COMPRESSION));
    if (!IsRectangular())
        for (int id : {IDC_DISTANCE_LABEL, IDC_DISTANCE, IDC_DISTANCE_UNIT}) GetDlgItem(id)->EnableWindow(FALSE);
    if (shape != ShaftShape::Circular) m_checkBending.EnableWindow(FALSE);
    if (shape == ShaftShape::Circular && compression) {
        compression->DeleteString(CompressionCheck::WithBending);
        // A project that was oval may still hold the choice a circular shaft does not offer;
        // the page shows, and stores, a choice it has instead of none (-1).
        if (compression->GetCurSel() < 0) compression->SetCurSel(CompressionCheck::None);
    }
    if (IsRectangular() && compression) compression->EnableWindow(FALSE);

    // UpdateBeamDistance(FALSE) sets the enabled state of the distance controls and the next
    // button, but keeps the stored distance in the edit.
    m_Grid.m_nVerticalBeamSel = g_VerticalBeamsPerSide;
    UpdateNextButton();
    UpdateBeamDistance(FALSE);

    RecordLayout(&m_Grid);
    AnchorControls({IDOK, IDCANCEL, IDC_PAGE_PREV, IDC_PAGE_NEXT}, AnchorMode::MoveRightDown);
    AnchorControls({IDC_ROW_INSERT, IDC_ROW_DELETE, IDC_ROW_COPY, IDC_BEAM_COUNT_LABEL, IDC_BEAM_COUNT_UNIT,
                    IDC_COMPRESSION_LABEL, IDC_DISTANCE_LABEL, IDC_DISTANCE_UNIT, IDC_BEAM_COUNT, IDC_COMPRESSION,
                    IDC_DISTANCE, IDC_BENDING_CHECK},
                   AnchorMode::MoveDown);
    AnchorControls({IDC_PAGE_AUTO_DESIGN, IDC_LIMIT_DEPTH, IDC_RESULTS, IDC_SCALING}, AnchorMode::MoveRight);
    AnchorControls({IDC_PAGE_GRID}, AnchorMode::StretchBoth);
    return TRUE;
}

void COuterFrameDlg::FillGrid(const LOGFONT& lf)
{
    // The depth column is defined here (width 6, the frame-depth field's format); the other four
    // are shared member columns, five in all to match the grid.
    const GridColumn columns[] = {kMemberNoColumn, {6, {"深度\n(m)"}, GridAlign::Right, kFrameDepthField.format},
                                  kMemberPlateColumn, kMemberRingColumn, kMemberPitchColumn};
    LayOutMemberTable(m_Grid, lf, columns, (int)std::size(columns), FALSE);
    const FrameMemberLists lists = AddFrameMemberLists(m_Grid);
    m_nPlateList = lists.plate;
    m_nRingList = lists.ring;
    m_nPitchList = lists.pitch;
}

// Section i of the working rows into its grid row.
void COuterFrameDlg::ShowRow(int i)
{
    const int r = kFirstRow + i;
    const OuterFrame& f = m_Frames[i];
    m_Grid.SetCellValue(kDepthCol, r, f.zBottom);
    m_Grid.SetCellText(kPlateCol, r, PlateCellText(f.linerPlate));
    m_Grid.SetCellText(kRingCol, r, RingCellText(f.ringSection));
    // A pitch shows only with a ring; a row without one shows an empty pitch cell.
    if (f.ringSection != -1) m_Grid.SetCellValue(kPitchCol, r, f.ringPitch);
    else m_Grid.SetCellText(kPitchCol, r, "");
}

// ---- beams and the next button ----------------------------------------------------------------

void COuterFrameDlg::OnBeamCountChange() { UpdateBeamDistance(TRUE); }

void COuterFrameDlg::OnBeamCountFocus()
{
    if (g_ShaftShape == ShaftShape::Oval) SetHint(kOvalBeamsPerSideField.hint);
    else if (IsRectangular()) SetHint(kRectBeamsPerSideField.hint);
}

void COuterFrameDlg::OnBeamDistanceFocus()
{
    if (IsRectangular()) SetHint(" 矩形の長辺の左側面からの距離を入力します。左右の距離は同じです。");
}

void COuterFrameDlg::UpdateBeamDistance(BOOL bSetText)
{
    // sel is the combo index (no selection counts as 0), not the count that ReadGrid parses from
    // the combo text. For a rectangular shaft with index above 0 the text is longSide/(sel+1):
    // longSide 6.0 at index 2 gives "2.0000". Index 0 writes "0.0000" and disables the distance
    // controls.
    const int sel = std::max(m_comboBeams.GetCurSel(), 0);
    if (IsRectangular()) {
        if (sel > 0) {
            if (bSetText) {
                CString text;
                text.Format("%.4lf", g_DesignConditions.longSide / (sel + 1));
                m_editDistance.SetWindowText(text);
            }
        } else if (bSetText) {
            m_editDistance.SetWindowText("0.0000");
        }
        for (int id : {IDC_DISTANCE_LABEL, IDC_DISTANCE, IDC_DISTANCE_UNIT}) GetDlgItem(id)->EnableWindow(sel > 0);
    }
    m_Grid.m_nVerticalBeamSel = sel;
    UpdateNextButton();
}

void COuterFrameDlg::UpdateNextButton()
{
    // An empty combo (circular shaft) counts as index 0. Next is enabled on an oval shaft when a
    // nonzero index is selected, on a rectangular one also when any grid row has a ring, and never
    // on a circular one.
    const int sel = m_comboBeams.GetCount() > 0 ? std::max(m_comboBeams.GetCurSel(), 0) : 0;
    BOOL next = FALSE;
    if (g_ShaftShape == ShaftShape::Oval) next = sel != 0;
    else if (IsRectangular()) next = sel != 0 || m_Grid.HasRingMember();
    if (CWnd* button = GetDlgItem(IDC_PAGE_NEXT)) button->EnableWindow(next);
}

double COuterFrameDlg::GetBeamDistance() { return m_editDistance.GetDouble(g_VerticalBeamSpacing); }

double COuterFrameDlg::BeamDistanceForCalculation()
{
    // Non-rectangular shafts and zero beams give 0, the value the result and limit-depth dialogs
    // are handed.
    return IsRectangular() && HasBeams() ? GetBeamDistance() : 0.0;
}

BOOL COuterFrameDlg::CheckBeamDistance()
{
    // Uses m_nBeamsPerSide as ReadGrid last parsed it, not the combo as it stands now. Only a
    // rectangular shaft's typed distance is checked; other shapes pass 0. Each fault maps to one
    // message, and FALSE follows it.
    if (!HasBeams()) return TRUE;
    const double d = IsRectangular() ? GetBeamDistance() : 0.0;
    LPCTSTR text = nullptr;
    switch (FindBeamLayoutFault(g_ShaftShape, m_nBeamsPerSide, d, g_DesignConditions)) {
    case BeamLayoutFault::None: return TRUE;
    case BeamLayoutFault::DistanceTooSmall: text = "縦梁の位置をゼロ以外の数値で設定してください。"; break;
    case BeamLayoutFault::DistanceBeyondHalf: text = "長辺の半分を超える値は設定できません。"; break;
    case BeamLayoutFault::NoMiddleSpan:
        text = "縦梁が２本の場合は、縦梁の位置を長辺の半分より小さい値で設定してください。";
        break;
    case BeamLayoutFault::NoStraightPart:
        text = "長辺と短辺が等しい為、縦梁を配置する直線部がありません。\n"
               "縦梁本数を 0 とするか、設計条件で長辺を短辺より大きい値に設定してください。";
        break;
    }
    AfxMessageBox(text, MB_OK);
    return FALSE;
}

// ---- rows ------------------------------------------------------------------------------------------

BOOL COuterFrameDlg::IsLastRowUsed()
{
    // Only the last grid row is looked at. A depth or pitch whose magnitude reaches
    // kEnteredFineMagnitude, or any chosen member, makes it count as used, and TellLastRowUsed
    // then gives the result.
    const int r = kFirstRow + kRows - 1;
    CString depth, pitch;
    m_Grid.GetCellText(kDepthCol, r, depth);
    m_Grid.GetCellText(kPitchCol, r, pitch);
    if (std::fabs(std::atof(depth)) >= kEnteredFineMagnitude || std::fabs(std::atof(pitch)) >= kEnteredFineMagnitude ||
        CellCatalogueIndex(m_Grid, kPlateCol, r) != -1 || CellCatalogueIndex(m_Grid, kRingCol, r) != -1)
        return TellLastRowUsed();
    return FALSE;
}

void COuterFrameDlg::OnRowsMoved(UINT id, int row)
{
    // Keeps m_Frames in step with the grid after a row command, filling vacated rows with a frame
    // without members. A deletion may remove the last ring, so the next button is evaluated again.
    FollowRowCommand(m_Frames, kRows, id, row - kFirstRow, OuterFrame{-1, -1, 0, 0, 0, 0});
    if (id == IDC_ROW_DELETE) UpdateNextButton();
}

void COuterFrameDlg::ReadGrid()
{
    // First pass: every row's depth and members, with the row's previous value passed as the
    // default. Without a ring, the pitch is zeroed and its cell cleared.
    for (int i = 0; i < kRows; ++i) {
        const int r = kFirstRow + i;
        OuterFrame& f = m_Frames[i];
        f.zBottom = m_Grid.GetCellValue(kDepthCol, r, f.zBottom);
        f.linerPlate = CellCatalogueIndex(m_Grid, kPlateCol, r);
        f.ringSection = CellCatalogueIndex(m_Grid, kRingCol, r);
        if (f.ringSection == -1) {
            f.ringPitch = 0;
            m_Grid.SetCellText(kPitchCol, r, "");
        } else {
            f.ringPitch = m_Grid.GetCellValue(kPitchCol, r, f.ringPitch);
        }
    }
    // Second pass, after every depth has been read: a section's top comes from SectionTop over the
    // rows and the design top depth, and its length follows from it. Rows without members are
    // zeroed in full.
    for (int i = 0; i < kRows; ++i) {
        OuterFrame& f = m_Frames[i];
        if (f.linerPlate == -1 && f.ringSection == -1) {
            // A depth alone does not make a section.
            f.ringPitch = f.zTop = f.zBottom = f.length = 0;
            continue;
        }
        f.zTop = SectionTop(m_Frames, i, g_DesignConditions.topDepth);
        f.length = SectionLength(f);
    }
    CString beams;
    m_comboBeams.GetWindowText(beams);
    // atoi of the combo text gives the count: 0 for the empty combo of a circular shaft.
    m_nBeamsPerSide = std::atoi(beams);
}

// ---- checks ----------------------------------------------------------------------------------------

BOOL COuterFrameDlg::Validate()
{
    const OuterFrameCheck check = CheckOuterFrameRows(m_Frames, kRows, g_DesignConditions);
    // The count is taken even when a fault is found. The fault's column is the grid column (see
    // the static_assert at the top), and its row is offset by kFirstRow.
    m_nFrameCount = check.sectionCount;
    if (check.fault != OuterFrameFault::None)
        return ShowInvalidCell(m_Grid, (int)check.column, kFirstRow + check.row,
                               OuterFrameFaultText(check.fault, g_DesignConditions));
    return CheckBeamDistance();
}

// ---- store -----------------------------------------------------------------------------------------

BOOL COuterFrameDlg::AskSpecialDesign(int mode, int section, double value, int col)
{
    CSpecialDesignDlg dlg(mode);
    dlg.m_dDepthFrom = m_Frames[section].zTop;
    dlg.m_dDepthTo = m_Frames[section].zBottom;
    dlg.m_dValue = value;
    // Any close but Cancel accepts the special design; Cancel makes the member's cell current and
    // keeps the page open.
    if (dlg.DoModal() != IDCANCEL) return TRUE;
    FocusCell(m_Grid, col, kFirstRow + section);
    return FALSE;
}

BOOL COuterFrameDlg::CheckSpecialDesign()
{
    // Rectangular shafts are not asked, and m_bSpecialSections stays 0 for them; the store writes
    // it only for other shapes.
    if (IsRectangular()) return TRUE;
    BOOL changed = FALSE;
    for (int i = 0; i < kRows; ++i)
        if (!SameFrame(m_Frames[i], m_FramesAtOpen[i])) changed = TRUE;

    int bad = 0;
    const BOOL plateFails = !CheckStandardPlateThickness(m_Frames, m_nFrameCount, &bad);
    // The plate question comes first, and the ring is asked about only when the plates pass, so
    // each OK brings at most one question. bad is the failing section the check reports, and an
    // unloaded member sends 0 as its value.
    if (plateFails && changed) {
        const int plate = m_Frames[bad].linerPlate;
        if (!AskSpecialDesign(0, bad, IsLoadedLinerPlate(plate) ? g_LinerPlates[plate].thickness : 0, kPlateCol))
            return FALSE;
    }
    const BOOL ringFails = !CheckStandardRingMember(m_Frames, m_nFrameCount, &bad);
    if (ringFails && changed && !plateFails) {
        // Asked once: a second OK without further edits accepts the ring as special.
        std::copy(m_Frames, m_Frames + kRows, m_FramesAtOpen);
        const int ring = m_Frames[bad].ringSection;
        if (!AskSpecialDesign(1, bad, IsLoadedSteelSection(ring) ? g_SteelSections[ring].height : 0, kRingCol))
            return FALSE;
    }
    m_bSpecialSections = plateFails || ringFails ? 1 : 0;
    return TRUE;
}

BOOL COuterFrameDlg::StoreData()
{
    if (!CheckSpecialDesign()) return FALSE;

    const double distance = GetBeamDistance();
    // A change in any of the settings, or in a counted row's depth, members or pitch, counts. zTop
    // and length are derived and not compared, and the distance counts only for a rectangular
    // shaft.
    BOOL changed = m_nFrameCount != g_OuterFrameCount || m_nBeamsPerSide != g_VerticalBeamsPerSide ||
                   m_bBendingCheck != g_BendingCompressionCheck || m_nCompressionCheck != g_CompressionCheckMode;
    for (int i = 0; i < m_nFrameCount && !changed; ++i) {
        const OuterFrame &a = m_Frames[i], &b = g_OuterFrames[i];
        changed = a.zBottom != b.zBottom || a.linerPlate != b.linerPlate || a.ringSection != b.ringSection ||
                  a.ringPitch != b.ringPitch;
    }
    if (IsRectangular() && distance != g_VerticalBeamSpacing) changed = TRUE;

    if (changed) {
        NoteChange();
        g_OuterFrameCount = m_nFrameCount;
        g_VerticalBeamsPerSide = m_nBeamsPerSide;
        g_BendingCompressionCheck = m_bBendingCheck;
        g_CompressionCheckMode = m_nCompressionCheck;
        // The joints belong to the rings of the old sections.
        g_JointCount = 4;
        std::fill(g_JointPositionsLong, g_JointPositionsLong + kJointPositionSlots, 0.0);
        std::fill(g_JointPositionsShort, g_JointPositionsShort + kJointPositionSlots, 0.0);
        std::fill(g_JointPlates, g_JointPlates + kMaxOuterFrames, JointPlate{});
        std::fill(g_JointBolts, g_JointBolts + kMaxOuterFrames, JointBolts{});
        g_InputDone[InputPage::JointPositions] = 0;
        g_InputDone[InputPage::ReinforcementJoints] = 0;
    }
    // The spacing is stored as 0 when there are no beams, so no distance is kept without beams.
    if (IsRectangular()) g_VerticalBeamSpacing = g_VerticalBeamsPerSide > 0 ? distance : 0.0;
    std::copy(m_Frames, m_Frames + kRows, g_OuterFrames);
    if (!IsRectangular())
        if (CZelkoDoc* doc = GetDocument()) doc->m_bSpecialSections = m_bSpecialSections;

    if (BeginStageStep(changed)) {
        ComputeOuterFrame();
        if (g_ShaftShape == ShaftShape::Circular) {
            // Only the first circular section whose moment turns over is reported. Yes invalidates
            // the results and keeps the page open on that row, though the rows and settings are
            // already stored; No accepts the results as they are.
            for (int i = 0; i < g_OuterFrameCount; ++i) {
                if (!CircularFrameMomentTurnsOver(g_OuterFrameResults[i], g_FrameDesignPressures[i])) continue;
                CString text;
                text.Format("外枠区間[%2d]の最大曲げモーメントが負の値になります。\n関連される値が不正な値として表示される場合があります。\n外枠の再設定を行いますか？",
                            i + 1);
                if (AfxShowMessageBox(this, text, "計算不可", MB_YESNO | MB_ICONEXCLAMATION) == IDYES) {
                    g_ResultsValid[ResultStage::OuterFrame] = 0;
                    FocusCell(m_Grid, kDepthCol, kFirstRow + i);
                    return FALSE;
                }
                break;
            }
        }
        // g_HasReinforcementRings is 1 when any stored section of a rectangular shaft has a ring.
        if (IsRectangular())
            g_HasReinforcementRings = std::any_of(g_OuterFrames, g_OuterFrames + g_OuterFrameCount,
                                                  [](const OuterFrame& f) { return f.ringSection != -1; }) ? 1 : 0;
        // The limit-depth table is printed with these results: its rows are computed with the
        // settings just stored, as the recalculation computes them. A table the limit-depth page
        // refuses is not computed; the results wait for the recalculation, which names its row.
        if (LimitDepthsPass(g_ProjectModel)) ComputeStoredLimitDepths();
        else g_ResultsValid[ResultStage::OuterFrame] = 0;
    }
    NoteStored();
    if (g_VerticalBeamsPerSide > 2) g_NoWales = 0;
    return TRUE;
}

// ---- commands --------------------------------------------------------------------------------------

void COuterFrameDlg::RunAutoDesign()
{
    // The beam check uses the count ReadGrid last read, while d is the distance as typed now.
    if (!CheckBeamDistance()) return;
    const double d = GetBeamDistance();
    COuterFrameAutoDesignDlg options;
    options.SetDocument(GetDocument());
    if (options.DoModal() != IDOK) return;
    // If the stored candidates are not loaded, the user is told and nothing is designed.
    if (!COuterFrameAutoDesignDlg::StoredCandidatesAreLoaded()) {
        TellMembersReset();
        return;
    }
    OuterFrame result[kRows];
    std::fill(result, result + kRows, EmptyFrame());
    // The result starts as empty frames, so rows past the designed count carry no members. n is
    // the section count: -1 means no member carries, and 0 or more than kRows is refused.
    const int n = DesignOuterFrame(m_bBendingCheck, m_nCompressionCheck, m_nBeamsPerSide, d, result);
    if (n == -1) {
        TellNoMemberCarries();
        return;
    }
    if (n <= 0 || n > kRows) {
        AfxMessageBox("算出結果部材数が入力最大数を超えました。\n検討対象部材数を減らしてください。", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // A layout the page would refuse is shown as the page refuses it, and not offered.
    const OuterFrameCheck check = CheckOuterFrameRows(result, kRows, g_DesignConditions);
    if (check.fault != OuterFrameFault::None) {
        ShowRefusal(OuterFrameFaultText(check.fault, g_DesignConditions), 0);
        return;
    }
    if (!ConfirmAutoDesign()) return;
    m_nFrameCount = n;
    // The working copy is replaced only after confirmation. Rows past n are cleared cell by cell,
    // since ShowRow would show a zero depth for them.
    for (int i = 0; i < kRows; ++i) m_Frames[i] = i < n ? result[i] : EmptyFrame();
    for (int i = 0; i < kRows; ++i) {
        if (i < n) {
            ShowRow(i);
        } else {
            for (int c = kDepthCol; c <= kPitchCol; ++c) m_Grid.SetCellText(c, kFirstRow + i, "");
        }
    }
    FocusCell(m_Grid, kDepthCol, kFirstRow);
    UpdateNextButton();
}

void COuterFrameDlg::RunResults()
{
    COuterFrameResultDlg dlg;
    // The result dialog reads its rows and settings from this page as its opener, so it shows the
    // unstored working copy as last read.
    dlg.SetBeamDistance(BeamDistanceForCalculation());
    dlg.DoModal();
}

void COuterFrameDlg::OnScaling()
{
    if (!UpdateData(TRUE)) return;
    ReadGrid();
    if (!Validate()) return;
    CScaleFigureDlg dlg;
    dlg.DoModal();
}

void COuterFrameDlg::OnLimitDepth()
{
    // Only the beam check runs here, not Validate. The dialog gets a copy of the stored table and
    // this page's unstored settings.
    if (!UpdateData(TRUE)) return;
    ReadGrid();
    if (!CheckBeamDistance()) return;
    CLimitDepthDlg dlg;
    dlg.SetDocument(GetDocument());
    dlg.SetBeamDistance(BeamDistanceForCalculation());
    std::copy(g_LimitDepthRows, g_LimitDepthRows + kLimitDepthRows, dlg.m_Rows);
    dlg.m_nBeamsPerSide = m_nBeamsPerSide;
    dlg.m_bBendingCheck = m_bBendingCheck;
    dlg.m_nCompressionCheck = m_nCompressionCheck;
    if (dlg.DoModal() != IDOK) return;
    // The table is stored at once, the page perhaps never: its rows hold what they give with the
    // stored settings, not with this page's unstored ones (which the page's store, when it comes,
    // computes them with).
    std::copy(dlg.m_Rows, dlg.m_Rows + kLimitDepthRows, g_LimitDepthRows);
    ComputeStoredLimitDepths();
}
