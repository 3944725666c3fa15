/*
 * Picks how the outer frame is designed automatically and which plates, ring sections and pitches
 * the design may try. The constructor copies the stored options, dropping members the catalogues
 * no longer hold. OnInitDialog fills the combos and lists, and the radio clicks show only the
 * controls the chosen method reads. Each kill-focus handler copies its control into m_Plates,
 * m_Rings, m_Pitches and their counts, so Validate and StoreData work on those members. StoreData
 * writes the globals and calls NoteChange only when the choices differ from what is stored.
 */
#include "dialogs/OuterFrameAutoDesignDlg.h"

#include <algorithm>
#include <cmath>

#include "calc/Enums.h"
#include "dialogs/FrameMemberLists.h"
#include "model/CatalogueIndex.h"
#include "model/InputRanges.h"
#include "model/Tolerance.h"
#include "ui/CatalogueLabels.h"
#include "ui/InputDlgBase.h"

namespace {

// The loaded entries among the first count of a stored candidate list, in their order; the
// rest of out is -1. Returns how many there are.
template <size_t N>
int KeepLoaded(const int (&stored)[N], int count, int (&out)[N], BOOL (*isLoaded)(int))
{
    // Filling with -1 first means slots past the kept count read as no member. Example: stored {3,
    // 9, 5} with count 3 and 9 not loaded gives {3, 5, -1, ...} and returns 2.
    std::fill(out, out + N, -1);
    int kept = 0;
    for (int i = 0; i < std::clamp(count, 0, (int)N); ++i)
        if (isLoaded(stored[i])) out[kept++] = stored[i];
    return kept;
}

// Shared by the pitch-list and pitch-combo checks in Validate.
constexpr char kUnlistedPitch[] = "\"検討ﾋﾟｯﾁ\" は一覧から選択してください。";

}  // namespace

BEGIN_MESSAGE_MAP(CLinerOnlyRadio, CButton)
ON_WM_SETFOCUS()
END_MESSAGE_MAP()
BEGIN_MESSAGE_MAP(CFixedRingRadio, CButton)
ON_WM_SETFOCUS()
END_MESSAGE_MAP()
BEGIN_MESSAGE_MAP(CFixedPitchRadio, CButton)
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

void CLinerOnlyRadio::OnSetFocus(CWnd* oldWnd)
{
    CButton::OnSetFocus(oldWnd);
    // The hint is replaced each time a radio gets the focus, so moving between radios with the
    // keyboard updates it.
    SetParentHint(this, " 外枠に、ﾗｲﾅｰﾌﾟﾚｰﾄのみを用いて設計する");
}

void CFixedRingRadio::OnSetFocus(CWnd* oldWnd)
{
    CButton::OnSetFocus(oldWnd);
    SetParentHint(this, " 外枠に、ﾗｲﾅｰﾌﾟﾚｰﾄと補強ﾘﾝｸﾞを1部材ずつ用いて設計する");
}

void CFixedPitchRadio::OnSetFocus(CWnd* oldWnd)
{
    CButton::OnSetFocus(oldWnd);
    SetParentHint(this, " 外枠に、ﾗｲﾅｰﾌﾟﾚｰﾄ1部材と補強ﾘﾝｸﾞを等間隔で用いて設計する");
}

BEGIN_MESSAGE_MAP(COuterFrameAutoDesignDlg, CInputPage)
ON_BN_CLICKED(IDC_LINER_ONLY, OnLinerOnly)
ON_BN_CLICKED(IDC_FIXED_RING, OnFixedRing)
ON_BN_CLICKED(IDC_FIXED_PITCH, OnFixedPitch)
ON_CBN_SETFOCUS(IDC_PLATE_COMBO, OnSetFocusPlateCombo)
ON_CBN_SETFOCUS(IDC_RING_COMBO, OnSetFocusRingCombo)
ON_CBN_SETFOCUS(IDC_PITCH_COMBO, OnSetFocusPitchCombo)
ON_LBN_SETFOCUS(IDC_PLATE_LIST, OnSetFocusPlateList)
ON_LBN_SETFOCUS(IDC_RING_LIST, OnSetFocusRingList)
ON_LBN_SETFOCUS(IDC_PITCH_LIST, OnSetFocusPitchList)
ON_CBN_KILLFOCUS(IDC_PLATE_COMBO, OnKillFocusPlateCombo)
ON_CBN_KILLFOCUS(IDC_RING_COMBO, OnKillFocusRingCombo)
ON_CBN_KILLFOCUS(IDC_PITCH_COMBO, OnKillFocusPitchCombo)
ON_LBN_KILLFOCUS(IDC_PLATE_LIST, OnKillFocusPlateList)
ON_LBN_KILLFOCUS(IDC_RING_LIST, OnKillFocusRingList)
ON_LBN_KILLFOCUS(IDC_PITCH_LIST, OnKillFocusPitchList)
END_MESSAGE_MAP()

COuterFrameAutoDesignDlg::COuterFrameAutoDesignDlg(CWnd* pParent)
    : CInputPage(IDD, pParent, PageKind::None), m_nMethod(g_OuterFrameAutoMethod)
{
    // Plate and ring counts are recomputed from the loaded entries only, so counts from the stored
    // options are never trusted as they are.
    m_nPlateCount = KeepLoaded(g_AutoPlateCandidates, g_AutoPlateCandidateCount, m_Plates, IsLoadedLinerPlate);
    m_nRingCount = KeepLoaded(g_AutoRingCandidates, g_AutoRingCandidateCount, m_Rings, IsLoadedSteelSection);
    // Pitches are not catalogue members, so the whole array is copied and only the count is
    // clamped.
    m_nPitchCount = std::clamp(g_AutoPitchCandidateCount, 0, kMaxAutoPitchCandidates);
    std::copy(g_AutoPitchCandidates, g_AutoPitchCandidates + kMaxAutoPitchCandidates, m_Pitches);
    // The single plate and ring of the one-member methods are the first entries.
    if (m_nPlateCount == 0 && IsLoadedLinerPlate(g_AutoPlateCandidates[0])) m_Plates[0] = g_AutoPlateCandidates[0];
    if (m_nRingCount == 0 && IsLoadedSteelSection(g_AutoRingCandidates[0])) m_Rings[0] = g_AutoRingCandidates[0];
}

// Reads the globals, not a dialog. Plates-only passes the whole plate list and the other methods
// pass one plate. Fixed steel passes one ring, fixed pitch passes the ring list and plates-only
// passes none. An out-of-range count returns FALSE; for example, plates-only with a count of 0.
BOOL COuterFrameAutoDesignDlg::StoredCandidatesAreLoaded()
{
    const int method = g_OuterFrameAutoMethod;
    const int plates = method == OuterFrameAutoMethod::PlatesOnly ? g_AutoPlateCandidateCount : 1;
    if (plates < 1 || plates > kMaxAutoPlateCandidates) return FALSE;
    for (int i = 0; i < plates; ++i)
        if (!IsLoadedLinerPlate(g_AutoPlateCandidates[i])) return FALSE;
    const int rings = method == OuterFrameAutoMethod::RingsFixedSteel   ? 1
                      : method == OuterFrameAutoMethod::RingsFixedPitch ? g_AutoRingCandidateCount
                                                                        : 0;
    if (rings < 0 || rings > kMaxMemberCandidates) return FALSE;
    for (int i = 0; i < rings; ++i)
        if (!IsLoadedSteelSection(g_AutoRingCandidates[i])) return FALSE;
    // Pitches are only checked for a count within the array, since they name no catalogue entry.
    return g_AutoPitchCandidateCount >= 0 && g_AutoPitchCandidateCount <= kMaxAutoPitchCandidates;
}

void COuterFrameAutoDesignDlg::DoDataExchange(CDataExchange* pDX)
{
    CInputPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LINER_ONLY, m_radioLinerOnly);
    DDX_Control(pDX, IDC_FIXED_RING, m_radioFixedRing);
    DDX_Control(pDX, IDC_FIXED_PITCH, m_radioFixedPitch);
    DDX_Control(pDX, IDC_PLATE_COMBO, m_comboPlate);
    DDX_Control(pDX, IDC_PLATE_LIST, m_listPlate);
    DDX_Control(pDX, IDC_RING_COMBO, m_comboRing);
    DDX_Control(pDX, IDC_RING_LIST, m_listRing);
    DDX_Control(pDX, IDC_PITCH_COMBO, m_comboPitch);
    DDX_Control(pDX, IDC_PITCH_LIST, m_listPitch);
    DDX_Control(pDX, IDOK, m_btnOk);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    // m_nMethod is the position of the checked radio among the consecutive ids 1046 to 1048 (0, 1
    // or 2). These are the same numbers the click handlers pass to ShowMethodControls.
    DDX_Radio(pDX, IDC_LINER_ONLY, m_nMethod);
}

BOOL COuterFrameAutoDesignDlg::OnInitDialog()
{
    CInputPage::OnInitDialog();
    const int method = m_nMethod;
    m_comboPlate.FillCatalog(m_Plates[0], PickerCatalogue::LinerPlates);
    // For methods other than plates-only, only the first plate is preselected in the hidden list.
    m_listPlate.FillCatalog(m_Plates, method == OuterFrameAutoMethod::PlatesOnly ? m_nPlateCount : 1,
                            PickerCatalogue::LinerPlates);
    m_comboRing.FillCatalog(m_Rings[0], PickerCatalogue::SteelSections);
    m_listRing.FillCatalog(m_Rings, method == OuterFrameAutoMethod::RingsFixedPitch ? m_nRingCount : 1,
                           PickerCatalogue::SteelSections);

    // A stored first pitch of exactly 0 opens as the first listed step with a count of 1.
    // StoreData allows for this when the method is plates-only.
    if (m_Pitches[0] == 0) {
        m_Pitches[0] = RingPitchOfStep(0);
        m_nPitchCount = 1;
    }
    for (int step = 0; step < kRingPitchListSteps; ++step) {
        m_comboPitch.AddString(RingPitchStepText(step));
        m_listPitch.AddString(RingPitchStepText(step));
    }
    // A stored pitch the controls do not list (an older page took any) is shown unselected, and
    // OK refuses it while the method would design with it.
    m_comboPitch.SetCurSel(RingPitchListStep(m_Pitches[0]));
    // Only the fixed-steel method preselects every stored pitch in the multi-select list; the
    // other methods preselect just the first. Pitches off the list (step below 0) are left
    // unselected.
    const int shownPitches = method == OuterFrameAutoMethod::RingsFixedSteel ? m_nPitchCount : 1;
    for (int i = 0; i < shownPitches; ++i) {
        const int step = RingPitchListStep(m_Pitches[i]);
        if (step >= 0) m_listPitch.SetSel(step, TRUE);
    }
    ShowMethodControls(method);
    return TRUE;
}

// Each method shows only the controls it reads. Plates-only shows the plate list. Fixed steel
// shows the plate combo, ring combo and pitch list. Fixed pitch shows the plate combo, ring list
// and pitch combo. A control the template lacks (null GetDlgItem) is skipped.
void COuterFrameAutoDesignDlg::ShowMethodControls(int method)
{
    const BOOL liner = method == OuterFrameAutoMethod::PlatesOnly;
    const BOOL fixedRing = method == OuterFrameAutoMethod::RingsFixedSteel;
    const BOOL fixedPitch = method == OuterFrameAutoMethod::RingsFixedPitch;
    const struct {
        int id;
        BOOL shown;
    } controls[] = {
        {IDC_PLATE_COMBO, !liner},     {IDC_PLATE_LIST, liner},       {IDC_RING_COMBO, fixedRing},
        {IDC_RING_LIST, fixedPitch},   {IDC_PITCH_COMBO, fixedPitch}, {IDC_PITCH_LIST, fixedRing},
        {IDC_RING_LABEL, !liner},      {IDC_STEEL_LABEL, !liner},     {IDC_PITCH_LABEL, !liner},
        {IDC_PITCH_UNIT, !liner},
    };
    for (const auto& c : controls)
        if (CWnd* control = GetDlgItem(c.id)) control->ShowWindow(c.shown ? SW_SHOW : SW_HIDE);
}

// The selected position is stored as the catalogue index. No selection gives -1, which Validate
// refuses for the one-plate methods.
void COuterFrameAutoDesignDlg::OnKillFocusPlateCombo() { m_Plates[0] = m_comboPlate.GetCurSel(); }

void COuterFrameAutoDesignDlg::OnKillFocusRingCombo() { m_Rings[0] = m_comboRing.GetCurSel(); }

void COuterFrameAutoDesignDlg::OnKillFocusPitchCombo() { m_Pitches[0] = m_comboPitch.GetDouble(); }

// The selected positions go straight into m_Plates as catalogue indices, at most
// kMaxAutoPlateCandidates of them.
void COuterFrameAutoDesignDlg::OnKillFocusPlateList()
{
    m_nPlateCount = m_listPlate.GetSelItems(kMaxAutoPlateCandidates, m_Plates);
}

void COuterFrameAutoDesignDlg::OnKillFocusRingList()
{
    m_nRingCount = m_listRing.GetSelItems(kMaxMemberCandidates, m_Rings);
}

// Pitches are rebuilt from the selected steps in list order, so every pitch taken from the list is
// a listed one.
void COuterFrameAutoDesignDlg::OnKillFocusPitchList()
{
    m_nPitchCount = 0;
    for (int step = 0; step < kRingPitchListSteps; ++step)
        if (m_listPitch.GetSel(step) > 0) m_Pitches[m_nPitchCount++] = RingPitchOfStep(step);
}

// Only what the chosen method uses is checked. Example: fixed steel with a ring chosen but one
// pitch selected is refused at the pitch list.
BOOL COuterFrameAutoDesignDlg::Validate()
{
    const int method = m_nMethod;
    const BOOL liner = method == OuterFrameAutoMethod::PlatesOnly;
    const BOOL fixedRing = method == OuterFrameAutoMethod::RingsFixedSteel;
    const BOOL fixedPitch = method == OuterFrameAutoMethod::RingsFixedPitch;
    if (!liner && m_Plates[0] == -1)
        return ShowInvalid("\"検討対象部材(ﾗｲﾅｰﾌﾟﾚｰﾄ)\" が未入力です。", IDC_PLATE_COMBO);
    if (liner && m_nPlateCount < 2)
        return ShowInvalid("\"検討対象部材(ﾗｲﾅｰﾌﾟﾚｰﾄ)\" は２部材以上設定してください。", IDC_PLATE_LIST);
    if (fixedRing && m_Rings[0] == -1)
        return ShowInvalid("\"検討対象部材(補強ﾘﾝｸﾞ)\" が未入力です。", IDC_RING_COMBO);
    if (fixedRing && m_nPitchCount < 2) return ShowInvalid("\"検討ﾋﾟｯﾁ\" は２つ以上設定してください。", IDC_PITCH_LIST);
    if (fixedRing)
        for (int i = 0; i < m_nPitchCount; ++i)
            if (RingPitchListStep(m_Pitches[i]) < 0) return ShowInvalid(kUnlistedPitch, IDC_PITCH_LIST);
    if (fixedPitch && m_nRingCount < 2)
        return ShowInvalid("\"検討対象部材(補強ﾘﾝｸﾞ)\" は２部材以上設定してください。", IDC_RING_LIST);
    // A pitch below kEnteredMagnitude counts as not entered.
    if (fixedPitch && m_Pitches[0] < kEnteredMagnitude) return ShowInvalid("\"検討ﾋﾟｯﾁ\" が未入力です。", IDC_PITCH_COMBO);
    if (fixedPitch && RingPitchListStep(m_Pitches[0]) < 0) return ShowInvalid(kUnlistedPitch, IDC_PITCH_COMBO);
    return TRUE;
}

BOOL COuterFrameAutoDesignDlg::StoreData()
{
    const int method = m_nMethod;
    const BOOL liner = method == OuterFrameAutoMethod::PlatesOnly;
    const BOOL fixedRing = method == OuterFrameAutoMethod::RingsFixedSteel;
    auto differ = [](const auto* a, const auto* b, int n) { return !std::equal(a, a + n, b); };

    // The page opens a stored pitch of 0 as 0.5 m; the plates-only method stores no pitch, so
    // for it that opening step is no change.
    const double storedPitch = liner && g_AutoPitchCandidates[0] == 0 ? RingPitchOfStep(0) : g_AutoPitchCandidates[0];
    BOOL changed = method != g_OuterFrameAutoMethod;
    // Plates-only compares the plate count and the whole list; the other methods compare only the
    // first plate.
    if (liner) changed = changed || m_nPlateCount != g_AutoPlateCandidateCount || differ(m_Plates, g_AutoPlateCandidates, m_nPlateCount);
    else changed = changed || m_Plates[0] != g_AutoPlateCandidates[0];
    // Fixed steel compares its ring and its pitch list. The other two methods compare the ring
    // list and the first pitch against the opening-adjusted stored pitch.
    if (fixedRing)
        changed = changed || m_Rings[0] != g_AutoRingCandidates[0] || m_nPitchCount != g_AutoPitchCandidateCount ||
                  differ(m_Pitches, g_AutoPitchCandidates, m_nPitchCount);
    else
        changed = changed || m_nRingCount != g_AutoRingCandidateCount || differ(m_Rings, g_AutoRingCandidates, m_nRingCount) ||
                  m_Pitches[0] != storedPitch;
    // With no change, nothing is written and NoteChange is not called.
    if (!changed) return TRUE;

    NoteChange();
    g_OuterFrameAutoMethod = method;
    // Each setter clears its whole global array (-1 for members, 0 for pitches) before copying n
    // entries, so slots past the count never keep older choices.
    auto setPlates = [](const int* plates, int n) {
        g_AutoPlateCandidateCount = n;
        std::fill(g_AutoPlateCandidates, g_AutoPlateCandidates + kMaxAutoPlateCandidates, -1);
        std::copy(plates, plates + n, g_AutoPlateCandidates);
    };
    auto setRings = [](const int* rings, int n) {
        g_AutoRingCandidateCount = n;
        std::fill(g_AutoRingCandidates, g_AutoRingCandidates + kMaxMemberCandidates, -1);
        std::copy(rings, rings + n, g_AutoRingCandidates);
    };
    auto setPitches = [](const double* pitches, int n) {
        g_AutoPitchCandidateCount = n;
        std::fill(g_AutoPitchCandidates, g_AutoPitchCandidates + kMaxAutoPitchCandidates, 0.0);
        std::copy(pitches, pitches + n, g_AutoPitchCandidates);
    };
    // Plates-only stores no rings or pitches, and the one-member slots store a count of 1.
    // Example: fixed pitch with rings {2, 4} stores 1 plate, 2 rings and 1 pitch.
    if (liner) {
        setPlates(m_Plates, m_nPlateCount);
        setRings(m_Rings, 0);
        setPitches(m_Pitches, 0);
    } else if (fixedRing) {
        setPlates(m_Plates, 1);
        setRings(m_Rings, 1);
        setPitches(m_Pitches, m_nPitchCount);
    } else {
        setPlates(m_Plates, 1);
        setRings(m_Rings, m_nRingCount);
        setPitches(m_Pitches, 1);
    }
    return TRUE;
}
