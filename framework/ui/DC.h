// CDC: a device context. It keeps its state (selected pen, brush, font and bitmap, colours,
// modes, current position, clip) and hands every drawing call, with that state, to the
// backend's surface. CPaintDC paints a window's invalid area; CClientDC draws on a window
// at any time; CreateCompatibleDC makes a memory DC for bitmaps.
#pragma once

#include <memory>
#include <vector>

#include "framework/ui/GdiObject.h"
#include "framework/ui/WinTypes.h"

class CWnd;
typedef CDC* HDC;

struct PAINTSTRUCT { HDC hdc; BOOL fErase; RECT rcPaint; };

class CDC {
public:
    CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC();

    HDC m_hDC = nullptr;
    HDC GetSafeHdc() const { return m_hDC; }
    static CDC* FromHandle(HDC hdc) { return hdc; }

    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();

    int SaveDC();
    BOOL RestoreDC(int saved);  // a saved level, or -1 for the last one

    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    CGdiObject* SelectObject(CGdiObject* object);
    CGdiObject* SelectStockObject(int index);
    CPen* GetCurrentPen() const { return m_state.pen; }
    CBrush* GetCurrentBrush() const { return m_state.brush; }
    CFont* GetCurrentFont() const { return m_state.font; }
    CBitmap* GetCurrentBitmap() const { return m_state.bitmap; }

    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_state.textColor; }
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_state.bkColor; }
    int SetBkMode(int mode);
    int GetBkMode() const { return m_state.bkMode; }
    UINT SetTextAlign(UINT flags);
    UINT GetTextAlign() const { return m_state.textAlign; }
    int SetArcDirection(int direction);

    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
    CPoint GetCurrentPosition() const { return m_state.pos; }
    BOOL Polyline(const POINT* points, int count);
    BOOL Rectangle(int l, int t, int r, int b);
    BOOL Rectangle(LPCRECT rect) { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }
    BOOL Ellipse(int l, int t, int r, int b);
    BOOL Ellipse(LPCRECT rect) { return Ellipse(rect->left, rect->top, rect->right, rect->bottom); }
    // From the start point counter-clockwise to the end point (unless SetArcDirection says clockwise).
    BOOL Arc(int l, int t, int r, int b, int x3, int y3, int x4, int y4);
    BOOL Arc(LPCRECT rect, POINT start, POINT end);
    void FillSolidRect(LPCRECT rect, COLORREF color);  // leaves the background colour set to color
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void FillRect(LPCRECT rect, CBrush* brush);
    void FrameRect(LPCRECT rect, CBrush* brush);
    void DrawFocusRect(LPCRECT rect);
    BOOL DrawEdge(LPRECT rect, UINT edge, UINT flags);
    BOOL TextOut(int x, int y, LPCTSTR text, int count);
    BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text, text.GetLength()); }
    BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCTSTR text, UINT count, const int* dx = nullptr);
    BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, const CString& text, const int* dx = nullptr)
    {
        return ExtTextOut(x, y, options, rect, text, (UINT)text.GetLength(), dx);
    }
    CSize GetTextExtent(LPCTSTR text, int count) const;
    CSize GetTextExtent(const CString& text) const { return GetTextExtent(text, text.GetLength()); }
    BOOL GetTextMetrics(LPTEXTMETRIC tm) const;
    // The widths of the characters first to last (a double-byte character as lead * 256 + trail).
    BOOL GetCharABCWidths(UINT first, UINT last, LPABC abc) const;

    int IntersectClipRect(int l, int t, int r, int b);
    int IntersectClipRect(LPCRECT rect) { return IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom); }
    int SelectClipRgn(void* region);  // null: no clipping
    int GetClipBox(LPRECT rect) const;
    BOOL ScrollDC(int dx, int dy, LPCRECT scroll, LPCRECT clip, void* regionUpdate, LPRECT update);
    int GetDeviceCaps(int index) const;
    BOOL BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop);

    // The window this DC draws on (null for a memory DC).
    CWnd* GetWindow() const { return m_pWnd; }

protected:
    void Attach(CWnd* wnd);
    void Emit(AfxDrawCall& call);

    struct State {
        CPen* pen = nullptr;
        CBrush* brush = nullptr;
        CFont* font = nullptr;
        CBitmap* bitmap = nullptr;
        COLORREF textColor = RGB(0, 0, 0);
        COLORREF bkColor = RGB(255, 255, 255);
        int bkMode = OPAQUE;
        UINT textAlign = TA_LEFT | TA_TOP;
        int arcDirection = AD_COUNTERCLOCKWISE;
        CPoint pos;
        CRect clip;           // empty: none
        BOOL clipped = FALSE;
    };
    State m_state;
    std::vector<State> m_saved;
    std::unique_ptr<CDrawSurface> m_surface;
    CWnd* m_pWnd = nullptr;
};

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC() override;
    PAINTSTRUCT m_ps;
};

class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* wnd);
};

typedef CClientDC CWindowDC;

class CPrintInfo;

// The device context of a print job (OnBeginPrinting, OnPrint, OnEndPrinting).
class CPrinterDC : public CDC {
public:
    BOOL StartPrinting(const CPrintInfo& info);
    void StartPage() {}
    void EndPage();
    void EndPrinting();
};
