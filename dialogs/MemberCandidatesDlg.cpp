/*
 * Base for options dialogs that pick steel-section candidates in a multi-select list. The
 * constructor keeps only the stored entries that name loaded sections, packed to the front, and
 * OnInitDialog fills the list with them. Kill-focus copies the list's selection back, so
 * m_Candidates follows the list. Validate requires two candidates, and derived dialogs compare and
 * store through CandidatesDiffer and CopyCandidatesTo.
 */
#include "dialogs/MemberCandidatesDlg.h"

#include <algorithm>

#include "framework/ui/Resource.h"
#include "model/CatalogueIndex.h"
#include "ui/CatalogueLabels.h"

// The list's notifications arrive with the derived dialog's list id; the map below routes the
// ids of both options dialogs that use this base (161: 1056, 167: 1075).
BEGIN_MESSAGE_MAP(CMemberCandidatesDlg, CInputPage)
ON_LBN_SETFOCUS(1056, OnCandidatesFocus)
ON_LBN_KILLFOCUS(1056, OnCandidatesKillFocus)
ON_LBN_SETFOCUS(1075, OnCandidatesFocus)
ON_LBN_KILLFOCUS(1075, OnCandidatesKillFocus)
END_MESSAGE_MAP()

CMemberCandidatesDlg::CMemberCandidatesDlg(UINT templateId, int listId, int storedCount, const int* stored, CWnd* pParent)
    : CInputPage(templateId, pParent, PageKind::None), m_nCandidateCount(0), m_nListId(listId)
{
    // Unused slots hold zero.
    std::fill(std::begin(m_Candidates), std::end(m_Candidates), 0);
    // Clamping keeps the reads of stored within the array size. Example: a stored count of -1
    // reads nothing.
    const int count = std::clamp(storedCount, 0, (int)kMaxMemberCandidates);
    for (int i = 0; i < count; ++i)
        if (IsLoadedSteelSection(stored[i])) m_Candidates[m_nCandidateCount++] = stored[i];
}

void CMemberCandidatesDlg::DoDataExchange(CDataExchange* pDX)
{
    CInputPage::DoDataExchange(pDX);
    DDX_Control(pDX, m_nListId, m_listCandidates);
    DDX_Control(pDX, IDOK, m_btnOk);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
}

BOOL CMemberCandidatesDlg::OnInitDialog()
{
    CInputPage::OnInitDialog();
    // The options belong to the project of the page that opened the dialog.
    if (auto* page = dynamic_cast<CInputPage*>(GetParent())) SetDocument(page->GetDocument());
    m_listCandidates.FillCatalog(m_Candidates, m_nCandidateCount, PickerCatalogue::SteelSections);
    return TRUE;
}

void CMemberCandidatesDlg::OnCandidatesKillFocus()
{
    int selected[kMaxMemberCandidates];
    // A negative count from the list is taken as no selection, so nothing is copied.
    m_nCandidateCount = std::max(m_listCandidates.GetSelItems(kMaxMemberCandidates, selected), 0);
    std::copy(selected, selected + m_nCandidateCount, m_Candidates);
}

BOOL CMemberCandidatesDlg::Validate()
{
    if (m_nCandidateCount < 2) return ShowInvalid("\"検討対象部材\" は２部材以上設定してください。", m_nListId);
    return TRUE;
}

BOOL CMemberCandidatesDlg::CandidatesDiffer(int storedCount, const int* stored) const
{
    // Equal counts compare entries in order, so the same sections in a different order count as
    // different.
    if (m_nCandidateCount != storedCount) return TRUE;
    return !std::equal(m_Candidates, m_Candidates + m_nCandidateCount, stored);
}

void CMemberCandidatesDlg::CopyCandidatesTo(int& storedCount, int* stored) const
{
    storedCount = m_nCandidateCount;
    std::copy(m_Candidates, m_Candidates + m_nCandidateCount, stored);
}
