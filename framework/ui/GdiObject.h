// Pens, brushes, fonts and bitmaps: plain descriptions that a device context resolves when it
// draws. Handles (HGDIOBJ) are the objects' own addresses.
#pragma once

#include "framework/ui/Gdi.h"

class CDC;

class CGdiObject {
public:
    virtual ~CGdiObject() = default;
    HGDIOBJ GetSafeHandle() const { return m_created ? (HGDIOBJ)this : nullptr; }
    operator HGDIOBJ() const { return GetSafeHandle(); }
    BOOL DeleteObject();
    static CGdiObject* FromHandle(HGDIOBJ h) { return static_cast<CGdiObject*>(h); }

protected:
    BOOL m_created = FALSE;
};

class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
    BOOL CreatePen(int style, int width, COLORREF color);
    const AfxPen& Desc() const { return m_pen; }

private:
    AfxPen m_pen;
    friend CGdiObject* AfxStockObject(int);
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    BOOL CreateSolidBrush(COLORREF color);
    BOOL CreateHatchBrush(int index, COLORREF color);
    BOOL CreateSysColorBrush(int index);
    const AfxBrush& Desc() const { return m_brush; }

private:
    AfxBrush m_brush;
    friend CGdiObject* AfxStockObject(int);
};

class CFont : public CGdiObject {
public:
    BOOL CreateFontIndirect(const LOGFONT* lf);
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                    BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                    BYTE pitchAndFamily, LPCTSTR faceName);
    // Size in tenths of a point on a 96-dots-per-inch screen.
    BOOL CreatePointFont(int pointSize10, LPCTSTR faceName, CDC* dc = nullptr);
    int GetLogFont(LOGFONT* lf) const;
    int GetObject(int size, void* out) const { return size >= (int)sizeof(LOGFONT) ? GetLogFont(static_cast<LOGFONT*>(out)) : 0; }
    // The font behind a handle (a CFont's own, or a stock font's).
    static CFont* FromHandle(HFONT h) { return static_cast<CFont*>(static_cast<CGdiObject*>(h)); }

private:
    LOGFONT m_lf;
    friend CGdiObject* AfxStockObject(int);
};

class CBitmap : public CGdiObject {
public:
    // Loads a bitmap resource (an image file under res/); FALSE when there is none.
    BOOL LoadBitmap(UINT id);
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    CSize GetSize() const { return m_size; }
    // The resource's file, or empty for a drawn bitmap.
    const CString& GetName() const { return m_name; }

private:
    CSize m_size;
    CString m_name;
};

HGDIOBJ GetStockObject(int index);
CGdiObject* AfxStockObject(int index);
// Reads the pixel size of a PNG or BMP file; FALSE when it is neither.
BOOL AfxReadImageSize(const CString& path, CSize& size);
