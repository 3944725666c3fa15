#include "ui/UnitLabel.h"

#include <cstdlib>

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
        raised.lfHeight = height < 16 ? -8 : -(height / 2);
        m_pRaisedFont = std::make_unique<CFont>();
        m_pRaisedFont->CreateFontIndirect(&raised);
    }

    // Each piece continues where the previous one ended, from the top left corner.
    dc.SelectObject(&windowFont);
    dc.SetTextAlign(TA_UPDATECP);
    dc.MoveTo(0, 0);
    const int caret = m_strText.FindOneOf("^");
    if (caret < 0) {
        dc.TextOut(0, 0, m_strText);
    } else {
        const CString before = m_strText.Left(caret);
        if (!before.IsEmpty()) dc.TextOut(0, 0, before);
        // One byte is raised: the labels raise digits and signs.
        if (caret + 1 < m_strText.GetLength()) {
            dc.SelectObject(m_pRaisedFont.get());
            dc.TextOut(0, 0, m_strText.Mid(caret + 1, 1));
            dc.SelectObject(&windowFont);
            const CString after = m_strText.Mid(caret + 2);
            if (!after.IsEmpty()) dc.TextOut(0, 0, after);
        }
    }
    dc.RestoreDC(saved);
}
