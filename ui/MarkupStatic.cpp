/*
 * Paints a static control's window text with inline markup, where each markup character sets the
 * mode for the text up to the next one: "^" raises it, "_" lowers it, "&" underlines it, "~" draws
 * "a/b" as a stacked fraction, and "`" returns to plain text. OnPaint splits the text at these
 * characters and draws each run in its mode. After each run, x advances by that run's width. The
 * fonts are made on the first paint: a copy of the window font, and a small font scaled by
 * m_dSmallScale (0.9). Every run goes through DrawPiece, which gives disabled text its engraved
 * look. SetText and OnEnable hide and show the control around the change so that it is painted
 * again.
 */
#include "ui/MarkupStatic.h"

#include <algorithm>

#include "framework/ui/Backend.h"
#include "framework/ui/DC.h"
#include "ui/DialogFont.h"

namespace {

enum class Mode { Normal, Superscript, Subscript, Underline, Fraction };

// The markup characters; the search is double-byte aware, so the trail byte of a full-width
// character ("×" ends in 0x7E, the tilde) never switches the mode.
const char kMarkup[] = "`^_&~";

Mode ModeOf(char c)
{
    switch (c) {
    case '^': return Mode::Superscript;
    case '_': return Mode::Subscript;
    case '&': return Mode::Underline;
    case '~': return Mode::Fraction;
    default: return Mode::Normal;
    }
}

}  // namespace

BEGIN_MESSAGE_MAP(CMarkupStatic, CStatic)
ON_WM_PAINT()
ON_WM_ENABLE()
END_MESSAGE_MAP()

CMarkupStatic::CMarkupStatic() : m_dSmallScale(0.9) {}

void CMarkupStatic::SetText(LPCTSTR text)
{
    // Hidden during the change; showing the control again makes it paint with the new text.
    ShowWindow(SW_HIDE);
    SetWindowText(text);
    ShowWindow(SW_SHOW);
}

void CMarkupStatic::OnEnable(BOOL enable)
{
    ShowWindow(SW_HIDE);
    CStatic::OnEnable(enable);
    ShowWindow(SW_SHOW);
    // RDW_UPDATENOW paints at once rather than waiting for the next paint message.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// One text call when enabled; disabled, white one pixel right and down, then the shadow
// colour on top: the engraved look of disabled text.
void CMarkupStatic::DrawPiece(CDC& dc, int x, int y, const CString& text)
{
    if (text.IsEmpty()) return;
    if (IsWindowEnabled()) {
        dc.TextOut(x, y, text);
        return;
    }
    COLORREF previous = dc.SetTextColor(RGB(255, 255, 255));
    dc.TextOut(x + 1, y + 1, text);
    dc.SetTextColor(GetSysColor(COLOR_BTNSHADOW));
    dc.TextOut(x, y, text);
    dc.SetTextColor(previous);
}

void CMarkupStatic::OnPaint()
{
    CPaintDC dc(this);
    // The fonts are made only on the first paint, when m_pNormalFont is still null.
    if (!m_pNormalFont) {
        LOGFONT lf;
        CopyWindowFont(this, &m_fontNormal, &lf);
        CreateScaledFont(this, &m_fontSmall, m_dSmallScale);
        m_pNormalFont = &m_fontNormal;
    }

    CPoint start = dc.GetCurrentPosition();
    int x = start.x;
    int base = start.y;
    CFont* previousFont = dc.SelectObject(m_pNormalFont);
    dc.SetBkMode(TRANSPARENT);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    const int H = tm.tmHeight;

    CString text;
    GetWindowText(text);
    // Room above the first line for what is raised.
    if (text.FindOneOf("~") >= 0) base += H * 3 / 4;
    else if (text.FindOneOf("^") >= 0) base += H / 4;

    Mode mode = Mode::Normal;
    CString rest = text;
    // Example: "m^2" draws "m" normally, then switches to superscript for "2".
    for (;;) {
        const int next = rest.FindOneOf(kMarkup);
        CString piece = next < 0 ? rest : rest.Left(next);
        CFont* font = m_pNormalFont;
        switch (mode) {
        case Mode::Normal:
            DrawPiece(dc, x, base, piece);
            break;
        case Mode::Superscript:
            font = &m_fontSmall;
            dc.SelectObject(font);
            DrawPiece(dc, x, base - H / 4, piece);
            break;
        case Mode::Subscript:
            font = &m_fontSmall;
            dc.SelectObject(font);
            // The subscript's bottom lines up with the bottom of the normal line.
            DrawPiece(dc, x, base + H - dc.GetTextExtent(piece).cy, piece);
            break;
        case Mode::Underline:
            dc.SelectObject(font);
            // An underscore glyph goes one pixel lower at the run's start, and the run is drawn
            // over it.
            DrawPiece(dc, x, base + 1, "_");
            DrawPiece(dc, x, base, piece);
            break;
        case Mode::Fraction: {
            dc.SelectObject(font);
            const int slash = piece.FindOneOf("/");
            if (slash < 0) {
                DrawPiece(dc, x, base, piece);
                break;
            }
            const CString numerator = piece.Left(slash);
            const CString denominator = piece.Mid(slash + 1);
            const CSize num = dc.GetTextExtent(numerator);
            const CSize den = dc.GetTextExtent(denominator);
            const int h = den.cy;
            const int W = std::max(num.cx, den.cx);
            // The bar spans the wider part plus h, with both parts centred above and below it, h/2
            // in from x.
            dc.MoveTo(x, base + h / 2);
            dc.LineTo(x + W + h, base + h / 2);
            DrawPiece(dc, x + h / 2 + (W - num.cx) / 2, base - 3 * h / 4, numerator);
            DrawPiece(dc, x + h / 2 + (W - den.cx) / 2, base + 3 * h / 4, denominator);
            // The fraction advances by its wider part and two characters more.
            piece = (num.cx >= den.cx ? numerator : denominator) + "$$";
            break;
        }
        }
        // The width is measured in the run's own font.
        dc.SelectObject(font);
        x += dc.GetTextExtent(piece).cx;
        dc.SelectObject(m_pNormalFont);
        if (next < 0) break;
        mode = ModeOf(rest[next]);
        rest = rest.Mid(next + 1);
    }

    dc.SetBkMode(OPAQUE);
    dc.SelectObject(previousFont);
}
