// CGridCellEdit: the edit control the grid moves over its current cell when that cell is typed
// into. It filters keys and pastes by the cell's FormatSpec and hands the navigation keys, Tab,
// Enter and Escape back to the grid, so the grid's keys work the same with the editor focused.
#pragma once

#include "framework/ui/Edit.h"
#include "ui/FormatSpec.h"

class CGridCellEdit : public CEdit {
public:
    // Takes the format of the cell the editor is put on. The limit is that cell's own: a format
    // without a width means no limit, whatever the previous cell had.
    void SetFormat(CString spec);
    const FormatSpec& Format() const { return m_format; }
    // The text the editor would hold with the selection replaced by ch.
    CString BuildCandidate(char ch);
    BOOL IsAcceptable(CString candidate) const { return m_format.IsAcceptable(candidate); }

    // The cell the editor is attached to; -1, -1 for none.
    int m_nRow = -1;
    int m_nCol = -1;
    // Set by every character, cleared by the grid when it has seen the change.
    int m_bTyped = 0;
    // The window that takes the focus from the editor, while its EN_KILLFOCUS is handled.
    CWnd* m_pNewFocus = nullptr;

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    UINT OnGetDlgCode();
    void OnChar(UINT ch, UINT repeat, UINT flags);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnSysKeyDown(UINT key, UINT repeat, UINT flags);
    void OnSetFocus(CWnd* oldWnd);
    void OnKillFocus(CWnd* newWnd);
    DECLARE_MESSAGE_MAP()

private:
    FormatSpec m_format;
};
