// CFormatEdit: a single-line edit that takes what its FormatSpec admits (digits, one point,
// the decimals, a leading minus where allowed, the length) and shows its value in its format's
// form again when the user leaves it. A dialog attaches it to an edit of its template
// (DDX_Control) and sets format and value in its initialisation.
//
// The field knows whether it was edited since the page filled it: a key, a paste, a cut or a
// deletion that changed its text, a text written into it by anyone but itself (the page
// answering a choice of the user), or MarkEdited. The page's filling (SetDouble, SetInt,
// SetString), the reformat on leaving, copying and a key that changes nothing are no edits, and
// an undo that takes the text back to the page's filling makes the field untouched again. An
// edited field stands for the number its text reads as, even where that text is the one shown
// for the stored number: what the user typed is kept.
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
    // The number a page that filled the edit with `stored` keeps, checks and saves: the number
    // the text reads as once the field was edited, else `stored` to its last digit (a project may
    // hold more digits than the field shows, and opening a page is no change to it).
    double GetDouble(double stored);

    BOOL IsEdited() const { return m_edited || GetModify(); }
    // For a change that reaches the text without a message of its own: the choice of a combo
    // box's list written into the combo's edit field.
    void MarkEdited() { m_edited = TRUE; }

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
    LRESULT OnSetText(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    // Writes the text as the field's own: no edit.
    void WriteOwnText(const CString& text);

    FormatSpec m_format;
    BOOL m_edited = FALSE;
    BOOL m_writingOwnText = FALSE;
};
