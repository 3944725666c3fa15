/*
 * Keeps pen, brush, font, bitmap, colours, modes, current position and clip in m_state and turns
 * each drawing call into an AfxDrawCall that Emit completes from that state for the backend
 * surface. Without a surface, drawing is dropped and measuring returns zero. SaveDC and RestoreDC
 * stack copies of the state. CPaintDC limits drawing to the window's invalid area and sends
 * WM_ERASEBKGND first, while CPrinterDC swaps in a printer surface for the length of a print job.
 */
#include "framework/ui/DC.h"

#include <utility>

#include "framework/ui/Backend.h"
#include "framework/ui/Wnd.h"

namespace {

// Selecting nothing keeps the current object; the previous one is returned either way.
template <typename T>
T* Select(T*& slot, T* object)
{
    T* old = slot;
    if (object) slot = object;
    return old;
}

}  // namespace

CDC::~CDC() = default;

// Every attach starts over from the defaults: black pen, white brush, system font, no bitmap and
// no clip. Since HDC is a CDC pointer, m_hDC is the object itself. The stack of saved states is
// kept as it was.
void CDC::Attach(CWnd* wnd)
{
    m_pWnd = wnd;
    m_surface = AfxGetBackend()->CreateSurface(wnd ? wnd->m_hWnd : nullptr);
    m_hDC = this;
    m_state = State();
    m_state.pen = static_cast<CPen*>(AfxStockObject(BLACK_PEN));
    m_state.brush = static_cast<CBrush*>(AfxStockObject(WHITE_BRUSH));
    m_state.font = static_cast<CFont*>(AfxStockObject(SYSTEM_FONT));
}

// The reference DC is not read; a memory DC is a surface with no window. If the backend gives no
// surface, the call fails and GetSafeHdc returns null.
BOOL CDC::CreateCompatibleDC(CDC*)
{
    Attach(nullptr);
    if (m_surface) return TRUE;
    m_hDC = nullptr;
    return FALSE;
}

BOOL CDC::DeleteDC()
{
    m_surface.reset();
    m_hDC = nullptr;
    return TRUE;
}

int CDC::SaveDC()
{
    m_saved.push_back(m_state);
    return (int)m_saved.size();
}

BOOL CDC::RestoreDC(int saved)
{
    // A negative level counts back from the newest, so with three saved, -1 means 3. Restoring a
    // level also drops it and every level above it, so RestoreDC(2) leaves one saved state. A
    // level of 0, or one past the top, fails and changes nothing.
    if (saved < 0) saved = (int)m_saved.size() + 1 + saved;
    if (saved < 1 || saved > (int)m_saved.size()) return FALSE;
    m_state = m_saved[(size_t)saved - 1];
    m_saved.resize((size_t)saved - 1);
    return TRUE;
}

CPen* CDC::SelectObject(CPen* pen) { return Select(m_state.pen, pen); }

CBrush* CDC::SelectObject(CBrush* brush) { return Select(m_state.brush, brush); }

CFont* CDC::SelectObject(CFont* font) { return Select(m_state.font, font); }

CBitmap* CDC::SelectObject(CBitmap* bitmap) { return Select(m_state.bitmap, bitmap); }

CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    if (auto* p = dynamic_cast<CPen*>(object)) return SelectObject(p);
    if (auto* b = dynamic_cast<CBrush*>(object)) return SelectObject(b);
    if (auto* f = dynamic_cast<CFont*>(object)) return SelectObject(f);
    if (auto* m = dynamic_cast<CBitmap*>(object)) return SelectObject(m);
    return nullptr;
}

CGdiObject* CDC::SelectStockObject(int index) { return SelectObject(AfxStockObject(index)); }

COLORREF CDC::SetTextColor(COLORREF color) { return std::exchange(m_state.textColor, color); }

COLORREF CDC::SetBkColor(COLORREF color) { return std::exchange(m_state.bkColor, color); }

int CDC::SetBkMode(int mode) { return std::exchange(m_state.bkMode, mode); }

UINT CDC::SetTextAlign(UINT flags) { return std::exchange(m_state.textAlign, flags); }

int CDC::SetArcDirection(int direction) { return std::exchange(m_state.arcDirection, direction); }

// The call is completed in place. The selected brush is not added to FillRect or FrameRect calls,
// which carry the brush their caller gave or none. A pen or brush without a handle is left out,
// and the clip is set only while one is active.
void CDC::Emit(AfxDrawCall& call)
{
    if (!m_surface) return;
    if (m_state.pen && m_state.pen->GetSafeHandle()) call.pen = m_state.pen->Desc();
    if (m_state.brush && m_state.brush->GetSafeHandle() && call.op != AfxDrawCall::FillRect && call.op != AfxDrawCall::FrameRect)
        call.brush = m_state.brush->Desc();
    if (m_state.font) m_state.font->GetLogFont(&call.font);
    call.textColor = m_state.textColor;
    call.bkColor = m_state.bkColor;
    call.bkMode = m_state.bkMode;
    call.textAlign = m_state.textAlign;
    if (m_state.clipped) call.clip = m_state.clip;
    m_surface->Draw(call);
}

CPoint CDC::MoveTo(int x, int y)
{
    CPoint old = m_state.pos;
    m_state.pos = CPoint(x, y);
    return old;
}

BOOL CDC::LineTo(int x, int y)
{
    AfxDrawCall c;
    c.op = AfxDrawCall::Line;
    c.points = {m_state.pos, CPoint(x, y)};
    Emit(c);
    // Leaving the position at the end point lets consecutive LineTo calls chain into one connected
    // line.
    m_state.pos = CPoint(x, y);
    return TRUE;
}

BOOL CDC::Polyline(const POINT* points, int count)
{
    if (!points || count < 2) return FALSE;
    AfxDrawCall c;
    c.op = AfxDrawCall::Polyline;
    for (int i = 0; i < count; ++i) c.points.push_back(points[i]);
    Emit(c);
    return TRUE;
}

BOOL CDC::Rectangle(int l, int t, int r, int b)
{
    AfxDrawCall c;
    c.op = AfxDrawCall::Rectangle;
    c.rect = CRect(l, t, r, b);
    Emit(c);
    return TRUE;
}

BOOL CDC::Ellipse(int l, int t, int r, int b)
{
    AfxDrawCall c;
    c.op = AfxDrawCall::Ellipse;
    c.rect = CRect(l, t, r, b);
    Emit(c);
    return TRUE;
}

BOOL CDC::Arc(int l, int t, int r, int b, int x3, int y3, int x4, int y4)
{
    AfxDrawCall c;
    c.op = AfxDrawCall::Arc;
    c.rect = CRect(l, t, r, b);
    // Recorded counter-clockwise: a clockwise arc is the same curve from its end to its start.
    if (m_state.arcDirection == AD_CLOCKWISE) c.points = {CPoint(x4, y4), CPoint(x3, y3)};
    else c.points = {CPoint(x3, y3), CPoint(x4, y4)};
    Emit(c);
    return TRUE;
}

BOOL CDC::Arc(LPCRECT rect, POINT start, POINT end)
{
    return Arc(rect->left, rect->top, rect->right, rect->bottom, start.x, start.y, end.x, end.y);
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color)
{
    SetBkColor(color);
    AfxDrawCall c;
    c.op = AfxDrawCall::FillRect;
    c.rect = *rect;
    c.brush = AfxBrush{BS_SOLID_BRUSH, color, 0};
    Emit(c);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    // Width and height become right and bottom, so (10, 20, 30, 40) fills from (10, 20) to (40,
    // 60).
    CRect r(x, y, x + cx, y + cy);
    FillSolidRect(&r, color);
}

void CDC::FillRect(LPCRECT rect, CBrush* brush)
{
    AfxDrawCall c;
    c.op = AfxDrawCall::FillRect;
    c.rect = *rect;
    if (brush) c.brush = brush->Desc();
    Emit(c);
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush)
{
    AfxDrawCall c;
    c.op = AfxDrawCall::FrameRect;
    c.rect = *rect;
    if (brush) c.brush = brush->Desc();
    Emit(c);
}

void CDC::DrawFocusRect(LPCRECT rect)
{
    AfxDrawCall c;
    c.op = AfxDrawCall::FocusRect;
    c.rect = *rect;
    Emit(c);
}

BOOL CDC::DrawEdge(LPRECT rect, UINT edge, UINT flags)
{
    AfxDrawCall c;
    c.op = AfxDrawCall::Edge;
    c.rect = *rect;
    // The edge goes in the high 16 bits and the flags in the low 16, so edge 0x0A with flags 0x0F
    // gives 0x000A000F.
    c.flags = (edge << 16) | (flags & 0xFFFF);
    Emit(c);
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, LPCTSTR text, int count)
{
    return ExtTextOut(x, y, 0, nullptr, text, count < 0 ? 0 : (UINT)count);
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCTSTR text, UINT count, const int*)
{
    // With TA_UPDATECP the given point is ignored and the text starts at the current position.
    // After drawing, the position moves right by the text's width. The spacing array is not used.
    if (m_state.textAlign & TA_UPDATECP) {
        x = m_state.pos.x;
        y = m_state.pos.y;
    }
    AfxDrawCall c;
    c.op = AfxDrawCall::Text;
    c.points = {CPoint(x, y)};
    c.text = CString(text ? text : "", (int)count);
    if (rect) c.rect = *rect;
    c.flags = options;
    Emit(c);
    if (m_state.textAlign & TA_UPDATECP) m_state.pos.x += GetTextExtent(text, (int)count).cx;
    return TRUE;
}

CSize CDC::GetTextExtent(LPCTSTR text, int count) const
{
    if (!m_surface || !text || count <= 0) return CSize(0, 0);
    LOGFONT lf;
    if (m_state.font) m_state.font->GetLogFont(&lf);
    return m_surface->TextExtent(lf, text, count);
}

BOOL CDC::GetCharABCWidths(UINT first, UINT last, LPABC abc) const
{
    if (!m_surface || !abc || last < first) return FALSE;
    LOGFONT lf;
    if (m_state.font) m_state.font->GetLogFont(&lf);
    // One ABC entry is written for each code from first to last inclusive, so abc needs room for
    // last - first + 1 entries. Codes above 0xFF reach the surface as two bytes, lead then trail
    // (0x1234 as 0x12, 0x34). Other codes go as one byte.
    for (UINT c = first; c <= last; ++c) {
        const char bytes[2] = {char(c > 0xFF ? c >> 8 : c), char(c & 0xFF)};
        *abc++ = c > 0xFF ? m_surface->CharWidths(lf, bytes, 2) : m_surface->CharWidths(lf, bytes + 1, 1);
    }
    return TRUE;
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC tm) const
{
    if (!m_surface || !tm) return FALSE;
    LOGFONT lf;
    if (m_state.font) m_state.font->GetLogFont(&lf);
    m_surface->Metrics(lf, *tm);
    return TRUE;
}

int CDC::IntersectClipRect(int l, int t, int r, int b)
{
    CRect add(l, t, r, b);
    // The first call sets the clip and later calls only narrow it: (0,0,100,100) then
    // (50,50,200,200) leaves (50,50,100,100). A clip that ends up empty reports NULLREGION.
    if (m_state.clipped) m_state.clip.IntersectRect(&m_state.clip, &add);
    else m_state.clip = add;
    m_state.clipped = TRUE;
    return m_state.clip.IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

int CDC::SelectClipRgn(void*)
{
    m_state.clipped = FALSE;
    m_state.clip.SetRectEmpty();
    return SIMPLEREGION;
}

int CDC::GetClipBox(LPRECT rect) const
{
    if (m_state.clipped) *rect = m_state.clip;
    else if (m_pWnd) m_pWnd->GetClientRect(rect);
    else *rect = CRect();
    return CRect(*rect).IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

BOOL CDC::ScrollDC(int dx, int dy, LPCRECT scroll, LPCRECT clip, void*, LPRECT update)
{
    AfxDrawCall c;
    c.op = AfxDrawCall::Scroll;
    c.points = {CPoint(dx, dy)};
    if (scroll) c.rect = *scroll;
    else if (m_pWnd) m_pWnd->GetClientRect(&c.rect);
    Emit(c);
    (void)clip;
    if (update) {
        // What scrolled in and must be painted: the strip the move uncovered.
        CRect r = c.rect;
        // With no scroll rectangle, the whole client area scrolls, and the clip rectangle is not
        // used. The uncovered strip is as wide as the move, on the side it moved away from:
        // scrolling (0,0,100,50) by dx 10 gives (0,0,10,50), and by dy -5 gives rows 45 to 50.
        if (dx > 0) r.right = r.left + dx;
        else if (dx < 0) r.left = r.right + dx;
        if (dy > 0) r.bottom = r.top + dy;
        else if (dy < 0) r.top = r.bottom + dy;
        *update = r;
    }
    return TRUE;
}

int CDC::GetDeviceCaps(int index) const { return m_surface ? m_surface->DeviceCaps(index) : 0; }

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop)
{
    AfxDrawCall c;
    c.op = AfxDrawCall::BitBlt;
    c.rect = CRect(x, y, x + width, y + height);
    c.points = {CPoint(xSrc, ySrc)};
    c.flags = rop;
    // The source is named by the bitmap selected into it, so a source DC without a bitmap gives a
    // call with none. The raster operation travels in flags.
    if (src && src->m_state.bitmap) c.bitmap = src->m_state.bitmap->GetName();
    Emit(c);
    return TRUE;
}

CPaintDC::CPaintDC(CWnd* wnd)
{
    Attach(wnd);
    m_ps.hdc = this;
    m_ps.fErase = FALSE;
    CRect client;
    wnd->GetClientRect(&client);
    m_ps.rcPaint = client;
    if (wnd->IsWindow() && wnd->m_hWnd->needsPaint) {
        // Drawing is limited to the invalid rectangle. The window's invalid state is cleared
        // before the erase message, so the next CPaintDC on this window covers the whole client
        // area unless it is invalidated again.
        m_ps.rcPaint = wnd->m_hWnd->invalid;
        if (m_surface) m_surface->LimitTo(m_ps.rcPaint);
        m_ps.fErase = TRUE;
        wnd->m_hWnd->needsPaint = FALSE;
        wnd->m_hWnd->invalid.SetRectEmpty();
        wnd->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(this), 0);
    }
}

CPaintDC::~CPaintDC() = default;

CClientDC::CClientDC(CWnd* wnd) { Attach(wnd); }

BOOL CPrinterDC::StartPrinting(const CPrintInfo& info)
{
    // Attach resets the state and makes a windowless surface, which the printer surface then
    // replaces. If there is no printer surface, the call fails.
    Attach(nullptr);
    m_surface = AfxGetBackend()->CreatePrinterSurface(info);
    return m_surface != nullptr;
}

void CPrinterDC::EndPage()
{
    if (m_surface) m_surface->EndPage();
}

void CPrinterDC::EndPrinting() { m_surface.reset(); }
