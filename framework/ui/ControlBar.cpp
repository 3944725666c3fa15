/*
 * Implements the control bars of a frame window. CControlBar shows fly-by status prompts.
 * CWnd::RepositionBars stacks the visible bars along the top and bottom of a client area and gives
 * the rest to one leftover child. The status bar keeps its panes as items of its window record;
 * the toolbar keeps its buttons in m_buttons. Both bars fill in CCmdUI records and pass them to
 * DoUpdate, so command handlers can enable panes and buttons or set pane text, and both report
 * changes to the backend with WindowChanged.
 */
#include "framework/ui/ControlBar.h"

#include "framework/ui/Backend.h"
#include "framework/ui/DC.h"
#include "framework/ui/FrameWnd.h"
#include "framework/ui/Resource.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)
IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)
IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

CSize CControlBar::CalcFixedLayout(BOOL, BOOL) { return CSize(0, 0); }

void CControlBar::SetStatusText(INT_PTR nHit)
{
    // Acts only for bars with CBRS_FLYBY, and only when the hovered command changes. m_nHitLast
    // holds the id last shown, or -1 for none.
    if (!(m_dwStyle & CBRS_FLYBY) || nHit == m_nHitLast) return;
    // Leaving the bar's empty parts keeps whatever another part of the program put there.
    if (nHit == -1 && m_nHitLast == -1) return;
    m_nHitLast = nHit;
    // Leaving a button brings back the idle prompt (AFX_IDS_IDLEMESSAGE). Entering a button shows
    // the prompt stored under its command id.
    if (CFrameWnd* frame = GetParentFrame()) frame->SetMessageText(nHit == -1 ? (UINT)AFX_IDS_IDLEMESSAGE : (UINT)nHit);
}

// Bars take their fixed heights from the current edges, in the order of the parent's children. For
// example, a client area 600 high with a 28-high toolbar on top and a 20-high status bar at the
// bottom leaves 28..580 for the leftover window.
void CWnd::RepositionBars(UINT idFirst, UINT idLast, UINT idLeftOver, UINT flag, LPRECT rectParam, LPCRECT rectClient,
                          BOOL stretch)
{
    if (!IsWindow()) return;
    CRect area;
    if (rectClient) area = *rectClient;
    else GetClientRect(&area);
    HWND leftOver = nullptr;
    // The loop runs over a copy, so it is unaffected if moving a bar changes the parent's
    // children.
    for (HWND c : std::vector<HWND>(m_hWnd->children)) {
        if (!AfxIsLiveWindow(c)) continue;
        // The leftover child is matched by id among all children, including those outside the bar
        // range.
        if (c->id == idLeftOver) leftOver = c;
        if (c->id < idFirst || c->id > idLast) continue;
        CControlBar* bar = dynamic_cast<CControlBar*>(c->pWnd);
        // Hidden bars and children that are not control bars take no space.
        if (!bar || !(c->style & WS_VISIBLE)) continue;
        CSize size = bar->CalcFixedLayout(stretch, TRUE);
        CRect r;
        // Any bar without the bottom alignment bit is stacked at the top.
        if (bar->GetBarStyle() & CBRS_ALIGN_BOTTOM) {
            r = CRect(area.left, area.bottom - size.cy, area.right, area.bottom);
            area.bottom -= size.cy;
        } else {
            r = CRect(area.left, area.top, area.right, area.top + size.cy);
            area.top += size.cy;
        }
        if (flag != reposQuery) bar->MoveWindow(&r);
    }
    // reposQuery moves nothing. It only reports the area left over, into rectParam when one is
    // given.
    if (flag == reposQuery) {
        if (rectParam) *rectParam = area;
        return;
    }
    // The leftover window is moved only when a child with that id exists and has a CWnd.
    if (leftOver && leftOver->pWnd) leftOver->pWnd->MoveWindow(&area);
}

// ---- status bar ------------------------------------------------------------------------------

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id) { return CreateEx(parent, 0, style, id); }

BOOL CStatusBar::CreateEx(CWnd* parent, DWORD, DWORD style, UINT id)
{
    // Without any alignment bit the status bar goes to the bottom. Only the low word of style is
    // kept as the bar style; the high word becomes the window style.
    m_dwStyle = (style & CBRS_ALIGN_ANY) ? (style & 0xFFFF) : (DWORD)CBRS_BOTTOM;
    CRect r;
    if (parent) parent->GetClientRect(&r);
    // The bar starts 20 pixels high at the parent's bottom edge. At layout, CalcFixedLayout
    // supplies the real height.
    r.top = r.bottom - 20;
    return CWnd::Create(AFX_WC_STATUSBAR, "", (style & ~0xFFFFu) | WS_CHILD, r, parent, id);
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count)
{
    // A count of 0 just removes every pane.
    if (!IsWindow() || (count > 0 && !ids)) return FALSE;
    m_hWnd->items.clear();
    BOOL allFound = TRUE;
    CClientDC dc(this);
    if (GetFont()) dc.SelectObject(GetFont());
    for (int i = 0; i < count; ++i) {
        AfxItem pane;
        pane.id = ids[i];
        if (ids[i] != ID_SEPARATOR) {
            CString text;
            // A missing string leaves that pane empty and makes the result FALSE, but the
            // remaining panes are still built.
            if (!AfxLoadString(ids[i], text)) allFound = FALSE;
            // A string's first line is the pane's text; its width sizes the pane.
            int nl = text.Find('\n');
            if (nl >= 0) text = text.Left(nl);
            pane.text = text;
            pane.width = dc.GetTextExtent(text).cx;
        } else {
            // A separator becomes a borderless pane of width 0 that stretches.
            pane.style = SBPS_NOBORDERS | SBPS_STRETCH;
            pane.width = 0;
        }
        m_hWnd->items.push_back(pane);
    }
    AfxGetBackend()->WindowChanged(m_hWnd, AFX_CHANGED_ITEMS);
    return allFound;
}

void CStatusBar::SetPaneInfo(int index, UINT id, UINT style, int width)
{
    if (!IsWindow() || index < 0 || index >= (int)m_hWnd->items.size()) return;
    AfxItem& p = m_hWnd->items[(size_t)index];
    p.id = id;
    p.style = style;
    p.width = width;
    AfxGetBackend()->WindowChanged(m_hWnd, AFX_CHANGED_ITEMS);
}

void CStatusBar::GetPaneInfo(int index, UINT& id, UINT& style, int& width) const
{
    id = style = 0;
    width = 0;
    if (!IsWindow() || index < 0 || index >= (int)m_hWnd->items.size()) return;
    const AfxItem& p = m_hWnd->items[(size_t)index];
    id = p.id;
    style = p.style;
    width = p.width;
}

UINT CStatusBar::GetPaneStyle(int index) const
{
    UINT id, style;
    int width;
    GetPaneInfo(index, id, style, width);
    return style;
}

void CStatusBar::SetPaneStyle(int index, UINT style)
{
    if (!IsWindow() || index < 0 || index >= (int)m_hWnd->items.size()) return;
    m_hWnd->items[(size_t)index].style = style;
    AfxGetBackend()->WindowChanged(m_hWnd, AFX_CHANGED_ITEMS);
}

BOOL CStatusBar::SetPaneText(int index, LPCTSTR text, BOOL update)
{
    if (!IsWindow() || index < 0 || index >= (int)m_hWnd->items.size()) return FALSE;
    CString t = text ? text : "";
    AfxItem& p = m_hWnd->items[(size_t)index];
    // The same text returns early, with no notification and no repaint.
    if (p.text == t) return TRUE;
    p.text = t;
    AfxGetBackend()->WindowChanged(m_hWnd, AFX_CHANGED_TEXT);
    Invalidate();
    if (update) UpdateWindow();
    return TRUE;
}

CString CStatusBar::GetPaneText(int index) const
{
    if (!IsWindow() || index < 0 || index >= (int)m_hWnd->items.size()) return CString();
    return m_hWnd->items[(size_t)index].text;
}

int CStatusBar::CommandToIndex(UINT id) const
{
    if (!IsWindow()) return -1;
    for (size_t i = 0; i < m_hWnd->items.size(); ++i)
        if (m_hWnd->items[i].id == id) return (int)i;
    return -1;
}

UINT CStatusBar::GetItemID(int index) const
{
    if (!IsWindow() || index < 0 || index >= (int)m_hWnd->items.size()) return 0;
    return m_hWnd->items[(size_t)index].id;
}

CSize CStatusBar::CalcFixedLayout(BOOL, BOOL)
{
    CClientDC dc(this);
    if (GetFont()) dc.SelectObject(GetFont());
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    // Text height plus the pane borders, and the top border unless the bar has none.
    int height = tm.tmHeight + 4 + ((m_dwStyle & CBRS_BORDER_TOP) ? 2 : 0);
    CRect r;
    if (GetParent()) GetParent()->GetClientRect(&r);
    return CSize(r.Width(), height);
}

// The status line pane 0 shows a command's prompt; the panes with ids ask their handlers.
void CStatusBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler)
{
    if (!IsWindow()) return;
    for (size_t i = 0; i < m_hWnd->items.size(); ++i) {
        UINT id = m_hWnd->items[i].id;
        if (id == ID_SEPARATOR) continue;
        CCmdUI ui;
        ui.m_nID = id;
        ui.m_nIndex = (UINT)i;
        ui.m_pOther = this;
        ui.DoUpdate(target, disableIfNoHandler);
        // A handler may destroy the bar or remove panes, so the loop stops once the window or this
        // pane is gone.
        if (!IsWindow() || i >= m_hWnd->items.size()) return;
        // Text goes through SetPaneText without an immediate update. The enable state is written
        // into the pane style directly, without WindowChanged.
        if (ui.m_bTextChanged) SetPaneText((int)i, ui.m_strText, FALSE);
        if (ui.m_bEnableChanged) {
            UINT style = m_hWnd->items[i].style;
            style = ui.m_bEnabled ? (style & ~SBPS_DISABLED) : (style | SBPS_DISABLED);
            m_hWnd->items[i].style = style;
        }
    }
}

// ---- toolbar -----------------------------------------------------------------------------------

BOOL CToolBar::Create(CWnd* parent, DWORD style, UINT id) { return CreateEx(parent, 0, style, CRect(), id); }

BOOL CToolBar::CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, CRect, UINT id)
{
    // Without an alignment bit the toolbar goes to the top.
    m_dwStyle = (style & CBRS_ALIGN_ANY) ? (style & 0xFFFF) : (DWORD)CBRS_TOP;
    CRect r;
    if (parent) parent->GetClientRect(&r);
    r.bottom = r.top + 28;
    // TBSTYLE_FLAT is the only control style carried into the window style.
    return CWnd::CreateEx(0, AFX_WC_TOOLBAR, "", (style & ~0xFFFFu) | WS_CHILD | (ctrlStyle & TBSTYLE_FLAT), r, parent, id);
}

BOOL CToolBar::LoadToolBar(UINT id)
{
    const AfxToolBarTemplate* t = AfxFindToolBarTemplate(id);
    if (!t || !IsWindow()) return FALSE;
    m_buttons.clear();
    for (UINT cmd : t->commands) m_buttons.push_back(Button{cmd, TRUE, 0});
    // Each button cell is the template's button size plus 7 by 6 pixels. For example, 16x15
    // buttons give 23x21 cells.
    m_sizeButton = CSize(t->buttonWidth + 7, t->buttonHeight + 6);
    m_image = t->image ? t->image : "";
    AfxGetBackend()->WindowChanged(m_hWnd, AFX_CHANGED_ITEMS);
    return TRUE;
}

UINT CToolBar::GetItemID(int index) const
{
    return (index >= 0 && index < (int)m_buttons.size()) ? m_buttons[(size_t)index].id : 0;
}

int CToolBar::CommandToIndex(UINT id) const
{
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i].id == id) return (int)i;
    return -1;
}

BOOL CToolBar::IsButtonEnabled(int index) const
{
    return index >= 0 && index < (int)m_buttons.size() && m_buttons[(size_t)index].enabled;
}

CString CToolBar::GetButtonToolTip(int index) const
{
    UINT id = GetItemID(index);
    CString text;
    // The tooltip is the text after the first newline of the command's string. The text before it
    // is the prompt, the part SetIndicators takes for a pane. Separators and strings without a
    // newline give an empty tooltip.
    if (id == ID_SEPARATOR || !AfxLoadString(id, text)) return CString();
    int nl = text.Find('\n');
    return nl >= 0 ? text.Mid(nl + 1) : CString();
}

void CToolBar::GetItemRect(int index, LPRECT rect) const
{
    if (!rect) return;
    *rect = CRect(0, 0, 0, 0);
    if (index < 0 || index >= (int)m_buttons.size()) return;
    int x = 0;
    // Buttons sit left to right without gaps, so x is the sum of the widths before index, with
    // separators counting kSeparatorWidth. For example, after two 23-wide buttons the third starts
    // at x = 46, 3 pixels from the top.
    for (int i = 0; i < index; ++i) x += m_buttons[(size_t)i].id == ID_SEPARATOR ? kSeparatorWidth : m_sizeButton.cx;
    int width = m_buttons[(size_t)index].id == ID_SEPARATOR ? kSeparatorWidth : m_sizeButton.cx;
    *rect = CRect(x, 3, x + width, 3 + m_sizeButton.cy);
}

int CToolBar::HitTest(CPoint point) const
{
    for (int i = 0; i < (int)m_buttons.size(); ++i) {
        // Separators are never hit, and the result is -1 when the point is over no button.
        if (m_buttons[(size_t)i].id == ID_SEPARATOR) continue;
        CRect r;
        GetItemRect(i, &r);
        if (r.PtInRect(point)) return i;
    }
    return -1;
}

void CToolBar::OnMouseMove(UINT, CPoint point)
{
    int index = HitTest(point);
    // Hovering a button passes its command id to SetStatusText. Anywhere else, -1 brings back the
    // idle prompt.
    SetStatusText(index >= 0 ? (INT_PTR)m_buttons[(size_t)index].id : -1);
}

void CToolBar::OnMouseLeave() { SetStatusText(-1); }

CSize CToolBar::CalcFixedLayout(BOOL, BOOL)
{
    CRect r;
    if (GetParent()) GetParent()->GetClientRect(&r);
    // The height is the cell plus 6, covering the 3-pixel offset above each button in GetItemRect
    // and the same below.
    return CSize(r.Width(), m_sizeButton.cy + 6);
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler)
{
    BOOL changed = FALSE;
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i].id == ID_SEPARATOR) continue;
        CCmdUI ui;
        ui.m_nID = m_buttons[i].id;
        ui.m_nIndex = (UINT)i;
        ui.m_pOther = this;
        ui.DoUpdate(target, disableIfNoHandler);
        // The loop stops if a handler has shortened m_buttons.
        if (i >= m_buttons.size()) return;
        // Only a real change of enable state sets changed, so the backend is told once after the
        // loop, and only when something changed.
        if (ui.m_bEnableChanged && m_buttons[i].enabled != ui.m_bEnabled) {
            m_buttons[i].enabled = ui.m_bEnabled;
            changed = TRUE;
        }
    }
    if (changed && IsWindow()) AfxGetBackend()->WindowChanged(m_hWnd, AFX_CHANGED_ITEMS);
}
