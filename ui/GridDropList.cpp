/*
 * A popup list that splits a newline-separated string into entries and paints them itself inside a
 * one-pixel border. It gets a vertical scroll bar child only when more entries exist than fit.
 * Creation trims the window to a whole number of rows. The scroll position is the top index, and
 * the highlighted entry is drawn selected. Mouse presses and moves set m_nPressed and the
 * highlight, a release is posted to the grid, and the grid reads the result with GetChosenText.
 * m_nWinPlatform and m_nWinMajor choose the scroll-range style and whether a move without a button
 * highlights.
 */
#include "ui/GridDropList.h"

#include <algorithm>

#include "framework/ui/Backend.h"
#include "framework/ui/DC.h"
#include "ui/InputGrid.h"

namespace {

// The list draws its own one-pixel border; entries begin inside it.
const int kBorder = 1;

// Client positions handed to the list are those inside its border.
CPoint Inner(CPoint p) { return CPoint(p.x - kBorder, p.y - kBorder); }

}  // namespace

BEGIN_MESSAGE_MAP(CGridDropListScrollBar, CScrollBar)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void CGridDropListScrollBar::OnLButtonDown(UINT, CPoint)
{
    Default();
    // After its own tracking the bar gives the mouse back, so that a press outside the list
    // still reaches the grid.
    if (m_pGrid && m_pGrid->IsWindow()) m_pGrid->SetCapture();
}

BEGIN_MESSAGE_MAP(CGridDropList, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

CGridDropList::CGridDropList(CFont* font, CString items, CInputGrid* grid, int align, int cellType)
    : m_nCellType(cellType), m_nAlign(align), m_pGrid(grid), m_pFont(font)
{
    // Each '\n' ends an entry, and the text after the last one is always an entry too: "a\nb\n"
    // gives three entries, the last empty.
    int start = 0;
    for (;;) {
        int nl = items.Find('\n', start);
        if (nl < 0) {
            m_entries.push_back(items.Mid(start));
            break;
        }
        m_entries.push_back(items.Mid(start, nl - start));
        start = nl + 1;
    }
    m_nCount = (int)m_entries.size();
}

CGridDropList::~CGridDropList()
{
    // The window goes first, which also destroys the scroll bar window as its child; only then is
    // the bar's C++ object freed.
    if (IsWindow()) DestroyWindow();
    delete m_pScrollBar;
}

int CGridDropList::OnCreate(LPCREATESTRUCT)
{
    Default();
    SetFont(m_pFont, FALSE);
    {
        CClientDC dc(this);
        CFont* old = dc.SelectObject(m_pFont);
        TEXTMETRIC tm{};
        dc.GetTextMetrics(&tm);
        dc.SelectObject(old);
        // At least 1, so the divisions by the item height below and in the mouse handlers never
        // divide by zero.
        m_nItemHeight = std::max(1, (int)tm.tmHeight);
    }
    CRect client;
    GetClientRect(&client);
    int inner = client.Height() - 2 * kBorder;
    // Example: a client height of 100 and an item height of 16 give an inner height of 98 and 6
    // rows, and the window is reset to 6 * 16 + 2 = 98 pixels high.
    m_nVisibleCount = std::max(0, inner / m_nItemHeight);
    SetWindowPos(nullptr, 0, 0, client.Width(), m_nItemHeight * m_nVisibleCount + 2 * kBorder,
                 SWP_NOMOVE | SWP_NOZORDER);
    GetClientRect(&client);
    int innerRight = client.right - kBorder;
    if (m_nVisibleCount < m_nCount) {
        // The height of a horizontal scroll bar serves as the vertical bar's width.
        int width = ::GetSystemMetrics(SM_CYHSCROLL);
        m_pScrollBar = new CGridDropListScrollBar(m_pGrid);
        CRect bar(innerRight - width, kBorder, innerRight, client.bottom - kBorder);
        m_pScrollBar->Create(WS_CHILD | WS_VISIBLE | SBS_VERT, bar, this, 0);
        if (m_nWinPlatform == 0) {
            // Both styles end at the same last top index. With 10 entries and 6 rows, a range of
            // 0..4 here matches a range of 0..9 with a page of 6 below.
            m_pScrollBar->SetScrollRange(0, m_nCount - m_nVisibleCount, FALSE);
        } else {
            SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, m_nCount - 1, (UINT)m_nVisibleCount, 0, 0};
            m_pScrollBar->SetScrollInfo(&si, FALSE);
        }
        m_pScrollBar->SetScrollPos(0);
        // The entries stop one border short of the bar.
        m_nItemAreaRight = bar.left - kBorder;
    } else {
        // Without a bar, the entries reach the inner right edge.
        m_nItemAreaRight = innerRight - kBorder + 1;
    }
    ShowWindow(SW_SHOW);
    return 0;
}

int CGridDropList::GetTopIndex() const { return m_pScrollBar ? m_pScrollBar->GetScrollPos() : 0; }

void CGridDropList::SetTopIndex(int top)
{
    if (!m_pScrollBar) return;
    // The largest top index that still fills the last page; the requested top is clamped to
    // 0..limit.
    int limit = m_nWinPlatform == 0 ? m_nCount - m_nVisibleCount : m_pScrollBar->GetScrollLimit();
    top = std::max(0, std::min(top, limit));
    // An unchanged top causes no repaint.
    if (top == GetTopIndex()) return;
    m_pScrollBar->SetScrollPos(top);
    Invalidate();
}

void CGridDropList::ScrollToTop(int index) { SetTopIndex(index); }

void CGridDropList::GetItemArea(RECT* out) const
{
    CRect client;
    GetClientRect(&client);
    *out = CRect(0, 0, m_nItemAreaRight, client.Height() - 2 * kBorder);
}

void CGridDropList::InvalidateEntry(int index)
{
    // row is the entry's place among the shown rows; -1 and entries scrolled out of view
    // invalidate nothing.
    int row = index - GetTopIndex();
    if (index < 0 || row < 0 || row >= m_nVisibleCount) return;
    CRect r(kBorder, kBorder + row * m_nItemHeight, kBorder + m_nItemAreaRight, kBorder + (row + 1) * m_nItemHeight);
    InvalidateRect(&r);
}

BOOL CGridDropList::SetHighlight(int index)
{
    // -1 clears the highlight. Any other index outside the entries is refused with FALSE, and the
    // highlight stays as it was.
    if (index != -1 && (index < 0 || index >= m_nCount)) return FALSE;
    if (index == m_nHighlight) return TRUE;
    // Both the old and the new row are repainted, so only two lines redraw.
    InvalidateEntry(m_nHighlight);
    m_nHighlight = index;
    InvalidateEntry(m_nHighlight);
    return TRUE;
}

BOOL CGridDropList::GetChosenText(CString& out) const
{
    // A highlight wins; without one, the entry last pressed by the mouse is the choice.
    int i = m_nHighlight >= 0 ? m_nHighlight : m_nPressed;
    if (i < 0 || i >= m_nCount) return FALSE;
    out = m_entries[(size_t)i];
    return TRUE;
}

int CGridDropList::FindPrefix(const CString& text) const
{
    if (text.IsEmpty()) return -1;
    for (int i = 0; i < m_nCount; ++i) {
        const CString& entry = m_entries[(size_t)i];
        // Comparison ignores case, and the first match in list order wins.
        if (entry.GetLength() >= text.GetLength() && entry.Left(text.GetLength()).CompareNoCase(text) == 0) return i;
    }
    return -1;
}

BOOL CGridDropList::SelectMatching(CString& text, BOOL complete)
{
    int i = FindPrefix(text);
    if (i < 0) {
        // Without a match the highlight is cleared and the list scrolls back to the top.
        SetHighlight(-1);
        SetTopIndex(0);
        return FALSE;
    }
    // Without complete the entry is only scrolled to, and the text and the highlight stay as they
    // were.
    if (complete) {
        text = m_entries[(size_t)i];
        SetHighlight(i);
    }
    SetTopIndex(i);
    return TRUE;
}

void CGridDropList::EnsureHighlightVisible()
{
    if (!m_pScrollBar) return;
    int top = GetTopIndex();
    // Example: top 3, 5 rows shown, highlight 9: the top becomes 9 - 5 + 1 = 5, so 9 is the last
    // visible row.
    if (m_nHighlight < 0) SetTopIndex(0);
    else if (m_nHighlight < top) SetTopIndex(m_nHighlight);
    else if (m_nHighlight >= top + m_nVisibleCount) SetTopIndex(m_nHighlight - m_nVisibleCount + 1);
}

void CGridDropList::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&dc.m_ps.rcPaint, ::GetSysColor(COLOR_WINDOW));
    CFont* old = dc.SelectObject(m_pFont);
    dc.SetBkMode(TRANSPARENT);
    CRect inner(kBorder, kBorder, client.right - kBorder, client.bottom - kBorder);
    // Centred and right-aligned text keep S, the scroll bar width, free whether or not the bar
    // exists.
    int S = ::GetSystemMetrics(SM_CYHSCROLL);
    int top = GetTopIndex();
    for (int row = 0; row < m_nVisibleCount && top + row < m_nCount; ++row) {
        int index = top + row;
        const CString& text = m_entries[(size_t)index];
        int y = inner.top + row * m_nItemHeight;
        int width = dc.GetTextExtent(text).cx;
        // Example: inner 1..99, text 40 wide, S 16: centred x = (1 + 99 - 40 - 16) / 2 = 22, right
        // x = 99 - 40 - 16 - 2 = 41, and left x is always 4.
        int x = m_nAlign == GridAlign::Center ? (inner.left + inner.right - width - S) / 2
                : m_nAlign == GridAlign::Right ? inner.right - width - S - 2
                                               : inner.left + 3;
        CRect line(inner.left, y, inner.left + m_nItemAreaRight, y + m_nItemHeight);
        if (index == m_nHighlight) {
            dc.FillSolidRect(&line, ::GetSysColor(COLOR_HIGHLIGHT));
            dc.SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
            // Only List cells add a focus rectangle around the highlighted entry.
            if (m_nCellType == GridCellType::List) dc.DrawFocusRect(&line);
        } else {
            dc.SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
        }
        // ETO_CLIPPED keeps long entries inside their own line.
        dc.ExtTextOut(x, y, ETO_CLIPPED, &line, text);
    }
    CBrush border(::GetSysColor(COLOR_WINDOWTEXT));
    // The border is drawn last, over any entry pixels on the edge.
    dc.FrameRect(&client, &border);
    dc.SelectObject(old);
}

void CGridDropList::OnLButtonDown(UINT flags, CPoint point)
{
    // A point whose x is -1 keeps that x rather than shifting it, so it never counts as on the
    // scroll bar, it sets no pressed entry, and OnMouseMove finds it outside the item area.
    CPoint p = point.x == -1 ? CPoint(-1, point.y - kBorder) : Inner(point);
    // A press beside the entries goes to the bar, converted to the bar's client coordinates.
    if (p.x >= m_nItemAreaRight && m_pScrollBar) {
        CPoint onBar = point;
        ClientToScreen(&onBar);
        m_pScrollBar->ScreenToClient(&onBar);
        m_pScrollBar->PostMessage(WM_LBUTTONDOWN, flags, MAKELPARAM(onBar.x, onBar.y));
        return;
    }
    if (point.x != -1 && p.y >= 0) {
        // Example: item height 16, inner y 40, top 2 gives entry 2 + 40 / 16 = 4; a row past the
        // last entry presses nothing (-1).
        int index = GetTopIndex() + p.y / m_nItemHeight;
        m_nPressed = index < m_nCount ? index : -1;
    }
    // The press is treated as a drag at once, so the entry under it is highlighted before capture
    // starts.
    OnMouseMove(flags | MK_LBUTTON, point);
    SetCapture();
}

void CGridDropList::OnMouseMove(UINT flags, CPoint point)
{
    CPoint p = point.x == -1 ? CPoint(-1, point.y - kBorder) : Inner(point);
    if (p.x >= m_nItemAreaRight) return;
    // With a major version below 4, moving without the button held changes nothing.
    if (m_nWinMajor < 4 && !(flags & MK_LBUTTON)) return;
    CRect items;
    GetItemArea(&items);
    if (m_pScrollBar) {
        // With a bar, each move above or below the entries scrolls one line, which scrolls the
        // list while the mouse is dragged outside it.
        if (p.y < 0) SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEUP, 0), 0);
        else if (p.y >= items.bottom) SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    }
    // Dragging outside the item area clears the highlight, so releasing there chooses nothing.
    if ((flags & MK_LBUTTON) && !items.PtInRect(p)) {
        SetHighlight(-1);
        return;
    }
    if (p.y < 0 || p.y >= items.bottom) return;
    int index = p.y / m_nItemHeight + GetTopIndex();
    if (index < m_nCount && index != m_nHighlight) SetHighlight(index);
}

void CGridDropList::OnLButtonUp(UINT flags, CPoint)
{
    // The release is handed to the grid without a position; the grid reads the choice itself.
    if (m_pGrid && m_pGrid->IsWindow()) m_pGrid->PostMessage(WM_LBUTTONUP, flags, 0);
}

void CGridDropList::OnVScroll(UINT code, UINT pos, CScrollBar*)
{
    // The position arrives as a 16-bit value and is read as signed.
    int position = (int)(short)pos;
    // This combination moves the highlight by a page instead of the view. Example: highlight 8, 6
    // rows, 10 entries: page down gives min(9, 14) = 9. With no highlight, page up goes to 0 and
    // page down to the last entry.
    if (position == 32767 && (code == SB_PAGEUP || code == SB_PAGEDOWN) && m_nWinPlatform != 0) {
        int h = m_nHighlight;
        if (h < 0) h = code == SB_PAGEUP ? 0 : m_nCount - 1;
        else h = code == SB_PAGEUP ? std::max(0, h - m_nVisibleCount) : std::min(m_nCount - 1, h + m_nVisibleCount);
        SetHighlight(h);
        EnsureHighlightVisible();
        return;
    }
    if (!m_pScrollBar) return;
    int top = GetTopIndex(), target = top;
    switch (code) {
    case SB_LINEUP: target = top - 1; break;
    case SB_LINEDOWN: target = top + 1; break;
    case SB_PAGEUP: target = top - m_nVisibleCount; break;
    case SB_PAGEDOWN: target = top + m_nVisibleCount; break;
    case SB_THUMBPOSITION: case SB_THUMBTRACK: target = position; break;
    default: return;
    }
    // Clamped so the last page stays full: with 10 entries and 6 rows, the top never exceeds 4.
    target = std::max(0, std::min(target, m_nCount - m_nVisibleCount));
    SetTopIndex(target);
}
