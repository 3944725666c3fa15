/*
 * Holds the options of the automatic strut design. The constructor copies the stored candidates
 * that are still loaded, and OnInitDialog shows them with the stack limit. Losing focus on the
 * list reads its selection back, and Validate demands two candidates. StoreData writes both
 * options to the project globals only when something differs.
 */
#include "dialogs/StrutAutoDesignDlg.h"

#include <algorithm>
#include <cstdlib>

#include "model/CatalogueIndex.h"
#include "ui/CatalogueLabels.h"

BEGIN_MESSAGE_MAP(CStrutAutoDesignDlg, CInputPage)
ON_LBN_SETFOCUS(IDC_CANDIDATES, OnCandidatesFocus)
ON_LBN_KILLFOCUS(IDC_CANDIDATES, OnCandidatesKillFocus)
ON_CBN_SETFOCUS(IDC_MAX_STACK, OnMaxStackFocus)
END_MESSAGE_MAP()

CStrutAutoDesignDlg::CStrutAutoDesignDlg(CWnd* pParent) : CInputPage(IDD, pParent, PageKind::None), m_nCandidateCount(0)
{
    std::fill(std::begin(m_Candidates), std::end(m_Candidates), 0);
    // The clamp keeps a negative or oversized stored count from reading past the stored array.
    const int stored = std::clamp(g_StrutCandidateCount, 0, (int)kMaxMemberCandidates);
    for (int i = 0; i < stored; ++i)
        if (IsLoadedSteelSection(g_StrutCandidates[i])) m_Candidates[m_nCandidateCount++] = g_StrutCandidates[i];
}

void CStrutAutoDesignDlg::DoDataExchange(CDataExchange* pDX)
{
    CInputPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CANDIDATES, m_listCandidates);
    DDX_Control(pDX, IDC_MAX_STACK, m_comboMaxStack);
    DDX_Control(pDX, IDOK, m_btnOk);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
}

BOOL CStrutAutoDesignDlg::OnInitDialog()
{
    CInputPage::OnInitDialog();
    m_listCandidates.FillCatalog(m_Candidates, m_nCandidateCount, PickerCatalogue::SteelSections);
    CString stack;
    stack.Format("%1d", g_StrutMaxStack);
    // A stored limit outside 1 to 3 (a project that never stored one) offers the default, 1,
    // rather than an empty choice that would store 0.
    if (m_comboMaxStack.SelectString(-1, stack) < 0) m_comboMaxStack.SetCurSel(0);
    return TRUE;
}

void CStrutAutoDesignDlg::OnCandidatesKillFocus()
{
    int selected[kMaxMemberCandidates];
    // A negative result from GetSelItems is counted as no selection, and at most
    // kMaxMemberCandidates indices are taken.
    m_nCandidateCount = std::max(m_listCandidates.GetSelItems(kMaxMemberCandidates, selected), 0);
    std::copy(selected, selected + m_nCandidateCount, m_Candidates);
}

BOOL CStrutAutoDesignDlg::Validate()
{
    if (m_nCandidateCount < 2) return ShowInvalid("\"検討対象部材\" は２部材以上設定してください。", IDC_CANDIDATES);
    return TRUE;
}

BOOL CStrutAutoDesignDlg::StoreData()
{
    CString text;
    m_comboMaxStack.GetWindowText(text);
    // The combo text is the stack limit itself; a text that is not a number gives 0.
    const int maxStack = std::atoi(text);
    BOOL changed = m_nCandidateCount != g_StrutCandidateCount || maxStack != g_StrutMaxStack;
    // When the counts are equal, the candidates are compared in order, so the same sections in
    // another order count as a change.
    for (int i = 0; i < m_nCandidateCount && !changed; ++i) changed = m_Candidates[i] != g_StrutCandidates[i];
    if (changed) {
        NoteChange();
        g_StrutCandidateCount = m_nCandidateCount;
        std::copy(m_Candidates, m_Candidates + m_nCandidateCount, g_StrutCandidates);
        g_StrutMaxStack = maxStack;
    }
    return TRUE;
}
