// FormatSpec: the small format language of every typed number and short text:
// [+|-]width[.precision](d|f|s). It fixes how a value is shown, how many characters may be typed,
// whether a minus sign is admitted and how many digits may follow the point. The formatted edit
// and the grid's in-cell editor both filter keys and pastes through it.
#pragma once

#include "framework/core/String.h"

class CEdit;

class FormatSpec {
public:
    FormatSpec() = default;
    explicit FormatSpec(const CString& spec) { Set(spec); }

    // Stores and parses a format. previousLimit is kept when no width follows the sign.
    void Set(const CString& spec, int previousLimit = 0);

    const CString& Spec() const { return m_spec; }
    char Type() const { return m_type; }          // 'd', 'f' or 's'
    int Limit() const { return m_limit; }         // characters that may be typed; 0 = no limit
    BOOL HasWidth() const { return m_hasWidth; }
    BOOL ForbidsMinus() const { return !m_spec.IsEmpty() && m_spec[0] == '+'; }
    BOOL IsNumber() const { return m_type == 'd' || m_type == 'f'; }
    // Whether a number may be stored under this format: a "+" number format takes none below 0.
    BOOL Admits(double value) const { return !(IsNumber() && ForbidsMinus()) || value >= 0; }

    // The text the control would hold: its text with the selection [start, end) replaced.
    static CString BuildCandidate(const CString& text, int start, int end, const CString& insert);
    // The candidate test of typed and pasted numbers: length, characters, one point, decimals.
    BOOL IsAcceptable(const CString& candidate) const;
    // Whether a paste that would leave this candidate is taken: texts only within the limit,
    // numbers by the candidate test.
    BOOL AcceptsPaste(const CString& candidate) const;

    // The number display of the formatted edit: printf with the format less its sign, leading
    // blanks removed; "d" shows the value truncated toward zero.
    CString ShowNumber(double value) const;
    // The text display of the formatted edit: printf with the whole format, trailing blanks removed.
    CString ShowText(const CString& text) const;

private:
    CString m_spec;
    char m_type = 's';
    int m_limit = 0;
    BOOL m_hasWidth = FALSE;
};

// How a grid cell shows a number: for "d" and "f" formats a "+" refuses a value below 0 and is
// dropped, a "-" stays (left-justified), leading blanks go; any other format shows "%f". FALSE
// when the value is refused.
BOOL FormatCellNumber(const CString& spec, double value, CString& out);

// A computed number a page writes into its own text (a label, a message): printf with `format`,
// and a value that rounds to nothing there shown as 0 ("0.000", never "-0.000").
CString FormatWithoutMinusZero(LPCTSTR format, double value);

// TRUE when text is a whole number as typed: blanks around, a sign, digits with at most one
// point (an exponent after digits is taken too). "-", ".", "1e" and letters are not numbers.
BOOL IsNumberText(const CString& text);

// The text edit would hold with its selection replaced by insert.
CString EditCandidate(const CEdit& edit, const CString& insert);

// What the key filter decided about a character.
enum class FormatKey { Pass, Drop, Done };
// The key filter shared by the formatted edit and the grid's editor. Pass: the control takes the
// character as usual; Drop: nothing happens; Done: the filter changed the control itself (the
// minus sign put in front of the number).
FormatKey FilterFormatKey(CEdit& edit, const FormatSpec& spec, UINT ch);
// What a filtered paste takes from the clipboard and what it leaves selected.
enum class PasteKind {
    // A page's field: the text up to its first line break (a spreadsheet cell's "2.5\r\n" is
    // 2.5), the caret after it with nothing selected, so that the next key adds to it.
    Field,
    // The grid's in-cell editor: the whole text judged, the pasted part left selected.
    Cell,
};
// A paste into edit through the same filter: the clipboard text replaces the selection when the
// result is acceptable, and is a change of the user's (modified, undoable). A text holding a
// control character (a tab between spreadsheet cells) is refused as typing could not give it.
// Refused pastes, an empty clipboard (for a field: nothing before the first line break) and a
// read-only edit change nothing.
void PasteFiltered(CEdit& edit, const FormatSpec& spec, PasteKind kind);
