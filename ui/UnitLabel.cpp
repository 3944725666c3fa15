/*
 * Paints a unit label from the text captured through WM_SETTEXT. The text is drawn in the plain
 * font up to the first caret, then one character in a smaller font at the top of the line, then
 * plain again. The smaller font is derived from the window font on the first paint and then kept,
 * so a later font change does not resize it.
 */
#include "ui/UnitLabel.h"

#include <cstdlib>

#include "framework/core/Cp932.h"
#include "framework/ui/DC.h"
#include "ui/DialogFont.h"

BEGIN_MESSAGE_MAP(CUnitLabel, CStatic)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

CUnitLabel::CUnitLabel() = default;

CUnitLabel::~CUnitLabel() = default;

BOOL CUnitLabel::OnEraseBkgnd(CDC* dc) { return CStatic::OnEraseBkgnd(dc); }

LRESULT CUnitLabel::OnSetText(WPARAM, LPARAM lParam)
{
    // Only the member copy changes, because the base handler is not called. Invalidate(TRUE)
    // erases the previous drawing.
    m_strText = reinterpret_cast<LPCTSTR>(lParam);
    Invalidate(TRUE);
    return TRUE;
}

void CUnitLabel::OnPaint()
{
    CPaintDC dc(this);
    const int saved = dc.SaveDC();
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(m_hWnd));

    CFont windowFont;
    LOGFONT lf;
    CopyWindowFont(this, &windowFont, &lf);
    if (!m_pRaisedFont) {
        const LONG height = std::labs(lf.lfHeight);
        LOGFONT raised = lf;
        // Fonts under 16 pixels tall get an 8-pixel font, and taller ones get half their height;
        // for example, lfHeight -24 gives -12.
        raised.lfHeight = height < 16 ? -8 : -(height / 2);
        m_pRaisedFont = std::make_unique<CFont>();
        m_pRaisedFont->CreateFontIndirect(&raised);
    }

    // Each piece continues where the previous one ended, from the top left corner.
    dc.SelectObject(&windowFont);
    // With TA_UPDATECP, TextOut ignores its coordinates, draws at the current position and
    // advances it.
    dc.SetTextAlign(TA_UPDATECP);
    dc.MoveTo(0, 0);
    const int caret = m_strText.FindOneOf("^");
    if (caret < 0) {
        dc.TextOut(0, 0, m_strText);
    } else {
        const CString before = m_strText.Left(caret);
        if (!before.IsEmpty()) dc.TextOut(0, 0, before);
        // One character is raised: the labels raise digits and signs, and a full-width
        // character stays whole rather than losing its second byte to the plain text.
        const int first = caret + 1;
        const int length = m_strText.GetLength();
        if (first < length) {
            // This is the byte length of the single CP932 character at first, bounded by the
            // string's end.
            const int raised = (int)cp932::CharLength(m_strText, (size_t)first, (size_t)length);
            dc.SelectObject(m_pRaisedFont.get());
            dc.TextOut(0, 0, m_strText.Mid(first, raised));
            dc.SelectObject(&windowFont);
            const CString after = m_strText.Mid(first + raised);
            if (!after.IsEmpty()) dc.TextOut(0, 0, after);
        }
    }
    // Restoring the DC undoes the font selection, the text alignment and whatever the parent's
    // colour handler changed.
    dc.RestoreDC(saved);
}
