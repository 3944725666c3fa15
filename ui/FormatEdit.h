// CFormatEdit: a single-line edit that takes what its FormatSpec admits (digits, one point,
// the decimals, a leading minus where allowed, the length) and shows its value in its format's
// form again when the user leaves it. A dialog attaches it to an edit of its template
// (DDX_Control) and sets format and value in its initialisation.
#pragma once

#include "framework/ui/Edit.h"
#include "ui/FormatSpec.h"

class CFormatEdit : public CEdit {
public:
    void SetFormat(CString spec);
    void SetDouble(CString spec, double value);
    void SetInt(CString spec, int value);
    void SetString(CString spec, CString text);
    // The text as a number (atof: 0.0 for an empty or non-numeric text); no range check.
    double GetDouble();
    // The value for a page that filled the edit with `stored`: `stored` itself while the text
    // reads as the number the edit shows for it, else the number typed (FieldNumber).
    double GetDouble(double stored);

    // The text the control would hold with the selection replaced by ch, and whether the
    // key filter takes such a text for a number.
    CString BuildCandidate(char ch);
    BOOL IsAcceptable(CString candidate) const { return m_format.IsAcceptable(candidate); }

    char GetFormatType() const { return m_format.Type(); }
    int GetFormatLimit() const { return m_format.Limit(); }
    const CString& GetFormat() const { return m_format.Spec(); }

protected:
    void OnChar(UINT ch, UINT repeat, UINT flags);
    void OnKillFocus(CWnd* newWnd);
    void OnSetFocus(CWnd* oldWnd);
    LRESULT OnPaste(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    FormatSpec m_format;
};
