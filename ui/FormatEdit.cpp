#include "ui/FormatEdit.h"

#include <cmath>
#include <cstdlib>

BEGIN_MESSAGE_MAP(CFormatEdit, CEdit)
    ON_WM_CHAR()
    ON_WM_KILLFOCUS()
    ON_WM_SETFOCUS()
    ON_MESSAGE(WM_PASTE, OnPaste)
END_MESSAGE_MAP()

void CFormatEdit::SetFormat(CString spec)
{
    m_format.Set(spec, m_format.Limit());
    LimitText(m_format.Limit());
}

void CFormatEdit::SetDouble(CString spec, double value)
{
    SetFormat(spec);
    SetWindowText(m_format.ShowNumber(value));
}

void CFormatEdit::SetInt(CString spec, int value)
{
    SetFormat(spec);
    SetWindowText(m_format.ShowNumber(value));
}

void CFormatEdit::SetString(CString spec, CString text)
{
    SetFormat(spec);
    SetWindowText(m_format.ShowText(text));
}

double CFormatEdit::GetDouble()
{
    CString text;
    GetWindowText(text);
    return std::atof(text);
}

double CFormatEdit::GetDouble(double stored)
{
    CString text;
    GetWindowText(text);
    return FieldNumber(text, m_format.ShowNumber(stored), stored);
}

CString CFormatEdit::BuildCandidate(char ch) { return EditCandidate(*this, CString(ch, 1)); }

void CFormatEdit::OnChar(UINT ch, UINT, UINT)
{
    if (FilterFormatKey(*this, m_format, ch) == FormatKey::Pass) Default();
}

void CFormatEdit::OnKillFocus(CWnd*)
{
    Default();
    CString text;
    GetWindowText(text);
    switch (m_format.Type()) {
    case 'd': SetWindowText(m_format.ShowNumber(std::trunc(std::atof(text)))); break;
    case 'f': SetWindowText(m_format.ShowNumber(std::atof(text))); break;
    default:
        text.TrimRight(' ');
        SetWindowText(text);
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
    PasteFiltered(*this, m_format);
    return 0;
}
