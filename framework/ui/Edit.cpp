/*
 * CEdit reads and writes its state directly on the backend's window record, m_hWnd: the limit,
 * selection, margins and modify flag. The selection is set through EM_SETSEL, and a margin change
 * is reported to the backend as a style change. Every method does nothing, or returns zero, while
 * the window does not exist.
 */
#include "framework/ui/Edit.h"

#include "framework/ui/Backend.h"
#include "framework/ui/WindowClasses.h"

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(AFX_WC_EDIT, "", style, rect, parent, id);
}

void CEdit::LimitText(int maxBytes)
{
    if (!IsWindow()) return;
    m_hWnd->limitText = maxBytes;
}

UINT CEdit::GetLimitText() const { return IsWindow() ? (UINT)AfxEditLimit(m_hWnd) : 0; }

void CEdit::SetSel(int start, int end, BOOL)
{
    if (IsWindow()) SendMessage(EM_SETSEL, (WPARAM)start, (LPARAM)end);
}

void CEdit::GetSel(int& start, int& end) const
{
    start = IsWindow() ? m_hWnd->selStart : 0;
    end = IsWindow() ? m_hWnd->selEnd : 0;
    // The selection is returned in order: an anchor of 7 and a caret of 3 give start 3 and end 7.
    if (start > end) std::swap(start, end);
}

DWORD CEdit::GetSel() const
{
    int a, b;
    GetSel(a, b);
    return (DWORD)MAKELONG(a, b);
}

void CEdit::ReplaceSel(LPCTSTR text, BOOL)
{
    if (IsWindow()) AfxEditReplaceSel(m_hWnd, text ? text : "");
}

void CEdit::SetMargins(UINT left, UINT right)
{
    if (!IsWindow()) return;
    m_hWnd->leftMargin = (int)left;
    m_hWnd->rightMargin = (int)right;
    AfxGetBackend()->WindowChanged(m_hWnd, AFX_CHANGED_STYLE);
}

DWORD CEdit::GetMargins() const
{
    return IsWindow() ? (DWORD)MAKELONG(m_hWnd->leftMargin, m_hWnd->rightMargin) : 0;
}

BOOL CEdit::GetModify() const { return IsWindow() && m_hWnd->modified; }

void CEdit::SetModify(BOOL modified)
{
    if (IsWindow()) m_hWnd->modified = modified;
}

// ModifyStyle takes the bits to remove first, then the bits to add.
void CEdit::SetReadOnly(BOOL readOnly) { ModifyStyle(readOnly ? 0u : (DWORD)ES_READONLY, readOnly ? (DWORD)ES_READONLY : 0u); }

int CEdit::GetLineCount() const
{
    if (!IsWindow()) return 0;
    // The count is the number of newlines plus one: empty text gives 1, and "a\nb\n" gives 3.
    int lines = 1;
    for (int i = 0; i < m_hWnd->text.GetLength(); ++i)
        if (m_hWnd->text[i] == '\n') ++lines;
    return lines;
}
