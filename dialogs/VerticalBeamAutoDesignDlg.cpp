/*
 * The base class edits a copy of the vertical-beam candidate list, and StoreData writes it back to
 * the project only when it differs.
 */
#include "dialogs/VerticalBeamAutoDesignDlg.h"

CVerticalBeamAutoDesignDlg::CVerticalBeamAutoDesignDlg(CWnd* pParent)
    : CMemberCandidatesDlg(IDD, IDC_CANDIDATES, g_VerticalBeamCandidateCount, g_VerticalBeamCandidates, pParent)
{
}

BOOL CVerticalBeamAutoDesignDlg::StoreData()
{
    if (CandidatesDiffer(g_VerticalBeamCandidateCount, g_VerticalBeamCandidates)) {
        NoteChange();
        CopyCandidatesTo(g_VerticalBeamCandidateCount, g_VerticalBeamCandidates);
    }
    return TRUE;
}
