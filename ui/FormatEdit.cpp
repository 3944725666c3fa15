#include "ui/FormatEdit.h"

#include <cmath>
#include <cstdlib>

BEGIN_MESSAGE_MAP(CFormatEdit, CEdit)
    ON_WM_CHAR()
    ON_WM_KILLFOCUS()
    ON_WM_SETFOCUS()
    ON_MESSAGE(WM_PASTE, OnPaste)
    ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

void CFormatEdit::SetFormat(CString spec)
{
    m_format.Set(spec, m_format.Limit());
    LimitText(m_format.Limit());
}

void CFormatEdit::SetDouble(CString spec, double value)
{
    SetFormat(spec);
    WriteOwnText(m_format.ShowNumber(value));
    m_edited = FALSE;
}

void CFormatEdit::SetInt(CString spec, int value)
{
    SetFormat(spec);
    WriteOwnText(m_format.ShowNumber(value));
    m_edited = FALSE;
}

void CFormatEdit::SetString(CString spec, CString text)
{
    SetFormat(spec);
    WriteOwnText(m_format.ShowText(text));
    m_edited = FALSE;
}

void CFormatEdit::WriteOwnText(const CString& text)
{
    m_writingOwnText = TRUE;
    SetWindowText(text);
    m_writingOwnText = FALSE;
}

double CFormatEdit::GetDouble()
{
    CString text;
    GetWindowText(text);
    return std::atof(text);
}

double CFormatEdit::GetDouble(double stored) { return IsEdited() ? GetDouble() : stored; }

CString CFormatEdit::BuildCandidate(char ch) { return EditCandidate(*this, CString(ch, 1)); }

void CFormatEdit::OnChar(UINT ch, UINT, UINT)
{
    if (FilterFormatKey(*this, m_format, ch) == FormatKey::Pass) Default();
}

void CFormatEdit::OnKillFocus(CWnd*)
{
    Default();
    // Writing the text clears the control's own modified mark: the edit is kept here first.
    m_edited = IsEdited();
    CString text;
    GetWindowText(text);
    switch (m_format.Type()) {
    case 'd': WriteOwnText(m_format.ShowNumber(std::trunc(std::atof(text)))); break;
    case 'f': WriteOwnText(m_format.ShowNumber(std::atof(text))); break;
    default:
        text.TrimRight(' ');
        WriteOwnText(text);
        break;
    }
}

void CFormatEdit::OnSetFocus(CWnd*)
{
    Default();
    SetSel(0, -1);
}

LRESULT CFormatEdit::OnPaste(WPARAM, LPARAM)
{
    // A paste passes the same filter as typing: no letters into a number, nothing beyond the limit.
    PasteFiltered(*this, m_format, PasteKind::Field);
    return 0;
}

LRESULT CFormatEdit::OnSetText(WPARAM, LPARAM)
{
    // Anyone else writing the text does so for the user: the page filling in what the user chose.
    if (!m_writingOwnText) m_edited = TRUE;
    return Default();
}
