/*
 * Adds a stack-limit combo to the candidate list the base dialog manages. It selects the stored
 * limit when it opens, and on OK writes the candidates and the limit back to the project globals
 * together. The document is marked only when either of them differs.
 */
#include "dialogs/WaleAutoDesignDlg.h"

#include <cstdlib>

BEGIN_MESSAGE_MAP(CWaleAutoDesignDlg, CMemberCandidatesDlg)
ON_CBN_SETFOCUS(IDC_MAX_STACK, OnMaxStackFocus)
END_MESSAGE_MAP()

CWaleAutoDesignDlg::CWaleAutoDesignDlg(CWnd* pParent)
    : CMemberCandidatesDlg(IDD, IDC_CANDIDATES, g_WaleCandidateCount, g_WaleCandidates, pParent)
{
}

void CWaleAutoDesignDlg::DoDataExchange(CDataExchange* pDX)
{
    CMemberCandidatesDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MAX_STACK, m_comboMaxStack);
}

BOOL CWaleAutoDesignDlg::OnInitDialog()
{
    CMemberCandidatesDlg::OnInitDialog();
    CString stack;
    stack.Format("%1d", g_WaleMaxStack);
    // A stored limit outside 1 to 3 offers the default, 1, rather than an empty choice that
    // would store 0.
    if (m_comboMaxStack.SelectString(-1, stack) < 0) m_comboMaxStack.SetCurSel(0);
    return TRUE;
}

BOOL CWaleAutoDesignDlg::StoreData()
{
    CString text;
    m_comboMaxStack.GetWindowText(text);
    // The combo offers only "1", "2" and "3" and always has a selection, so atoi gives the chosen
    // limit, e.g. "2" gives 2.
    const int maxStack = std::atoi(text);
    if (CandidatesDiffer(g_WaleCandidateCount, g_WaleCandidates) || maxStack != g_WaleMaxStack) {
        NoteChange();
        CopyCandidatesTo(g_WaleCandidateCount, g_WaleCandidates);
        g_WaleMaxStack = maxStack;
    }
    return TRUE;
}
