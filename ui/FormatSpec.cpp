/*
 * Parses the [+|-]width[.precision](d|f|s) format and uses it to display values, to filter typed
 * keys and pastes, and to check number texts. The printf formats are rebuilt from the parsed sign,
 * width and precision. The filters compute the text the edit would hold via EditCandidate and
 * BuildCandidate, then test it with IsAcceptable or AcceptsPaste. Type, Limit and the minus rule
 * all come from what Set stored; a default FormatSpec acts as an unlimited text format.
 */
#include "ui/FormatSpec.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "framework/ui/Backend.h"
#include "framework/ui/Edit.h"
#include "framework/ui/EditActions.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The pieces of a cell format that a printf format may hold: the sign, the width and the precision.
// The format is built from them alone, so no cell format can make printf read an argument it was
// not given.
CString PrintfFormat(const CString& spec, bool keepMinus, const char* conversion)
{
    int i = 0, n = spec.GetLength();
    CString out("%");
    if (i < n && (spec[i] == '+' || spec[i] == '-')) {
        // '+' is always dropped, since here it forbids a minus rather than forcing a plus; '-'
        // survives only for left-justified output.
        if (spec[i] == '-' && keepMinus) out += '-';
        ++i;
    }
    while (i < n && IsDigit(spec[i])) out += spec[i++];
    if (i < n && spec[i] == '.') {
        out += spec[i++];
        while (i < n && IsDigit(spec[i])) out += spec[i++];
    }
    // Example: "+8.2f" with keepMinus false gives "%8.2f"; whatever follows the precision in the
    // spec is ignored.
    out += conversion;
    return out;
}

long long Truncated(double value)
{
    // NaN is the only value unequal to itself and becomes 0; values beyond ±9e18 are clamped, so
    // the cast stays in range.
    if (!(value == value)) return 0;
    if (value > 9e18) return 9000000000000000000LL;
    if (value < -9e18) return -9000000000000000000LL;
    return (long long)std::trunc(value);
}

CString FormatNumber(const CString& spec, bool keepMinus, char type, double value)
{
    CString out;
    if (type == 'd') out.Format(PrintfFormat(spec, keepMinus, "lld"), Truncated(value));
    else out.Format(PrintfFormat(spec, keepMinus, "f"), value);
    // Leading blanks from the width go, e.g. "%8.2f" of 3.14159 gives "3.14"; a left-justified
    // format keeps its trailing blanks.
    out.TrimLeft(' ');
    return out;
}

}  // namespace

void FormatSpec::Set(const CString& spec, int previousLimit)
{
    m_spec = spec;
    m_type = 's';
    m_limit = 0;
    m_hasWidth = FALSE;
    // An empty spec is an unlimited text format.
    if (spec.IsEmpty()) return;
    int i = (spec[0] == '+' || spec[0] == '-') ? 1 : 0;
    if (i < spec.GetLength() && IsDigit(spec[i])) {
        int width = 0;
        while (i < spec.GetLength() && IsDigit(spec[i]) && width < 100000) width = width * 10 + (spec[i++] - '0');
        // A "-" format admits one character more than its width: room for the sign.
        m_limit = spec[0] == '-' ? width + 1 : width;
        m_hasWidth = TRUE;
    } else {
        // No width: the previous limit carries over, so CFormatEdit::SetFormat("f") keeps the
        // field's current limit.
        m_limit = previousLimit;
    }
    char last = spec[spec.GetLength() - 1];
    // The type is taken from the last character only. Example: "8.3f" is 'f' with limit 8, and
    // "-5d" is 'd' with limit 6.
    m_type = (last == 'd' || last == 'f') ? last : 's';
}

CString FormatSpec::BuildCandidate(const CString& text, int start, int end, const CString& insert)
{
    // Selection ends may arrive in either order or out of range; they are ordered and clamped
    // before slicing.
    if (start > end) std::swap(start, end);
    if (start < 0) start = 0;
    if (end > text.GetLength()) end = text.GetLength();
    return text.Left(start) + insert + text.Mid(end);
}

BOOL FormatSpec::IsAcceptable(const CString& candidate) const
{
    int n = candidate.GetLength();
    // An empty candidate passes, so a field can always be cleared.
    if (n == 0) return TRUE;
    if (m_limit > 0 && n > m_limit) return FALSE;
    BOOL point = FALSE;
    for (int i = 0; i < n; ++i) {
        char c = candidate[i];
        if (IsDigit(c)) continue;
        // A minus is allowed only as the first character, and only when the spec does not begin
        // with '+'.
        if (c == '-' && i == 0 && !ForbidsMinus()) continue;
        if (c == '.' && !point && m_type != 'd') {
            point = TRUE;
            continue;
        }
        return FALSE;
    }
    if (m_type == 'd') return TRUE;
    int specPoint = m_spec.Find('.');
    int candidatePoint = candidate.Find('.');
    if (specPoint >= 0 && candidatePoint >= 0) {
        // Example: spec "8.2f" and candidate "3.141" have 3 decimals against precision 2, so the
        // candidate is refused.
        int precision = std::atoi((LPCTSTR)m_spec + specPoint + 1);
        if (n - candidatePoint - 1 > precision) return FALSE;
    }
    return TRUE;
}

BOOL FormatSpec::AcceptsPaste(const CString& candidate) const
{
    if (IsNumber()) return IsAcceptable(candidate);
    // Text formats check only the length; a limit of 0 or less admits any length.
    return m_limit <= 0 || candidate.GetLength() <= m_limit;
}

CString FormatSpec::ShowNumber(double value) const
{
    // A non-number format shows plain %f, e.g. 1.5 as "1.500000".
    if (!IsNumber()) return FormatNumber(CString(), false, 'f', value);
    return FormatNumber(m_spec, false, m_type, value);
}

CString FormatSpec::ShowText(const CString& text) const
{
    CString out;
    // Here the '-' flag is kept, so a "-10s" text is left-justified, then its padding is trimmed.
    out.Format(PrintfFormat(m_spec, true, "s"), (LPCTSTR)text);
    out.TrimRight(' ');
    return out;
}

BOOL FormatCellNumber(const CString& specText, double value, CString& out)
{
    CString spec = specText.IsEmpty() ? CString("s") : specText;
    char type = spec[spec.GetLength() - 1];
    if (type != 'd' && type != 'f') {
        out = FormatNumber(CString(), false, 'f', value);
        return TRUE;
    }
    // A '+' number format refuses a negative value; the function returns FALSE and out is left
    // untouched.
    if (!FormatSpec(spec).Admits(value)) return FALSE;
    out = FormatNumber(spec, true, type, value);
    return TRUE;
}

CString FormatWithoutMinusZero(LPCTSTR format, double value)
{
    CString text;
    text.Format(format, value);
    // Example: -0.0001 with "%.3f" prints "-0.000", reads back as zero and is printed again from
    // 0.0.
    if (std::atof(text) == 0.0) text.Format(format, 0.0);
    return text;
}

BOOL IsNumberText(const CString& text)
{
    const char* p = text;
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == '+' || *p == '-') ++p;
    int digits = 0;
    while (IsDigit(*p)) { ++p; ++digits; }
    if (*p == '.') {
        ++p;
        while (IsDigit(*p)) { ++p; ++digits; }
    }
    // At least one digit before or after the point is required, so "-" and "." fail.
    if (digits == 0) return FALSE;
    if (*p == 'e' || *p == 'E') {
        ++p;
        if (*p == '+' || *p == '-') ++p;
        // An exponent needs at least one digit, so "1e" and "1e+" fail.
        if (!IsDigit(*p)) return FALSE;
        while (IsDigit(*p)) ++p;
    }
    while (*p == ' ' || *p == '\t') ++p;
    // Only trailing blanks may remain; any other character makes the text not a number.
    return *p == '\0';
}

CString EditCandidate(const CEdit& edit, const CString& insert)
{
    CString text;
    edit.GetWindowText(text);
    int start = 0, end = 0;
    edit.GetSel(start, end);
    return FormatSpec::BuildCandidate(text, start, end, insert);
}

FormatKey FilterFormatKey(CEdit& edit, const FormatSpec& spec, UINT ch)
{
    // Ctrl+C, Backspace, Ctrl+V, Ctrl+X and Ctrl+Z always pass, so copy, delete, paste, cut and
    // undo work in every format.
    if (ch == 3 || ch == 8 || ch == 22 || ch == 24 || ch == 26) return FormatKey::Pass;
    char type = spec.Type();
    if (type == 's') return FormatKey::Pass;
    CString text;
    edit.GetWindowText(text);
    int start = 0, end = 0;
    edit.GetSel(start, end);
    if (ch == '-') {
        if (spec.ForbidsMinus() || (edit.GetStyle() & ES_READONLY)) return FormatKey::Drop;
        if (text.IsEmpty()) return FormatKey::Pass;
        // A second minus is dropped unless the selection starts at 0 and is non-empty, so that it
        // covers the existing minus.
        if (text[0] == '-' && (start != 0 || end == 0)) return FormatKey::Drop;
        // The minus always goes in front of the number, wherever the caret is.
        CString changed = "-" + text.Left(start) + text.Mid(end);
        if (spec.Limit() > 0 && changed.GetLength() > spec.Limit()) return FormatKey::Drop;
        // The text from 0 to end is rewritten as the minus plus the text before the selection.
        // Example: "12" with the caret at 2 becomes "-12" with the caret at 3.
        AfxEditUserChange(edit.m_hWnd, 0, end, "-" + text.Left(start), start + 1, start + 1, TRUE);
        return FormatKey::Done;
    }
    // Integers take only ASCII digits, with no point.
    if (type == 'd') return IsDigit((char)ch) && ch < 0x80 ? FormatKey::Pass : FormatKey::Drop;
    // Characters wider than one byte are dropped before the char cast.
    if (ch > 0xFF) return FormatKey::Drop;
    return spec.IsAcceptable(EditCandidate(edit, CString((char)ch, 1))) ? FormatKey::Pass : FormatKey::Drop;
}

static BOOL HoldsControlCharacter(const CString& text)
{
    // No CP932 trail byte lies below 0x40, so a byte scan finds only real control characters.
    for (int i = 0; i < text.GetLength(); ++i) {
        const unsigned char c = (unsigned char)text[i];
        // Bytes below 0x20 and DEL count as control characters.
        if (c < 0x20 || c == 0x7F) return TRUE;
    }
    return FALSE;
}

void PasteFiltered(CEdit& edit, const FormatSpec& spec, PasteKind kind)
{
    if (!AfxEditCanRun(edit.m_hWnd, WM_PASTE)) return;
    // If the clipboard cannot be opened nothing happens; once it is open, every path below reaches
    // CloseClipboard.
    if (!OpenClipboard(edit.GetSafeHwnd())) return;
    CString clip;
    if (IsClipboardFormatAvailable(CF_TEXT) && AfxGetClipboardText(clip)) {
        if (kind == PasteKind::Field) {
            // Example: "2.5\r\n3" becomes "2.5"; a clipboard that starts with a line break becomes
            // empty and is refused.
            const int lineEnd = clip.FindOneOf("\r\n");
            if (lineEnd >= 0) clip = clip.Left(lineEnd);
        }
        int start = 0, end = 0;
        edit.GetSel(start, end);
        // A tab or another control character cannot be typed into a field (Tab moves on): a
        // spreadsheet row pasted whole would otherwise carry it into a name and the report.
        if (!clip.IsEmpty() && !HoldsControlCharacter(clip) && spec.AcceptsPaste(EditCandidate(edit, clip))) {
            const int after = start + clip.GetLength();
            // Example: pasting "12" at caret 3 leaves the caret at 5 for a Field, or 3 to 5
            // selected for a Cell.
            AfxEditUserChange(edit.m_hWnd, start, end, clip, kind == PasteKind::Cell ? start : after, after);
        }
    }
    CloseClipboard();
}
