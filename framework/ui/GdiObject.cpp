/*
 * Pens, brushes and fonts only record a description (AfxPen, AfxBrush, LOGFONT) and set m_created;
 * nothing is allocated, and a device context reads the description when it draws. A created
 * object's handle is its own address, so GetStockObject and FromHandle pass objects through it.
 * DeleteObject only clears the flag behind that handle. Bitmaps keep a size read from the image
 * file's header and the resource file name. Stock objects are built on the first AfxStockObject
 * call and live for the whole program.
 */
#include "framework/ui/GdiObject.h"

#include <cstring>
#include <fstream>

#include "framework/core/Paths.h"
#include "framework/ui/Backend.h"
#include "framework/ui/Resource.h"

BOOL CGdiObject::DeleteObject()
{
    // Returns whether the object had been created; the description stays, but GetSafeHandle now
    // gives null.
    BOOL was = m_created;
    m_created = FALSE;
    return was;
}

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    m_pen = AfxPen{style, width, color};
    m_created = TRUE;
    return TRUE;
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    m_brush = AfxBrush{BS_SOLID_BRUSH, color, 0};
    m_created = TRUE;
    return TRUE;
}

BOOL CBrush::CreateHatchBrush(int index, COLORREF color)
{
    m_brush = AfxBrush{BS_HATCHED_BRUSH, color, index};
    m_created = TRUE;
    return TRUE;
}

// The system colour is read once here; the brush keeps that value and does not follow later
// changes.
BOOL CBrush::CreateSysColorBrush(int index) { return CreateSolidBrush(GetSysColor(index)); }

BOOL CFont::CreateFontIndirect(const LOGFONT* lf)
{
    if (!lf) return FALSE;
    m_lf = *lf;
    // Forces a terminator into the last byte, so a face name that fills the array loses its final
    // character.
    m_lf.lfFaceName[sizeof m_lf.lfFaceName - 1] = '\0';
    m_created = TRUE;
    return TRUE;
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                       BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                       BYTE pitchAndFamily, LPCTSTR faceName)
{
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = outPrecision;
    lf.lfClipPrecision = clipPrecision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitchAndFamily;
    if (faceName) std::strncpy(lf.lfFaceName, faceName, sizeof lf.lfFaceName - 1);
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreatePointFont(int pointSize10, LPCTSTR faceName, CDC*)
{
    LOGFONT lf;
    // Screen fonts: 96 dots per inch, 72 points per inch, rounded as the window system does.
    lf.lfHeight = -((pointSize10 * 96 + 360) / 720);
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    if (faceName) std::strncpy(lf.lfFaceName, faceName, sizeof lf.lfFaceName - 1);
    return CreateFontIndirect(&lf);
}

int CFont::GetLogFont(LOGFONT* lf) const
{
    // Returns 0 for a font never created or since deleted, else the number of bytes copied.
    if (!lf || !m_created) return 0;
    *lf = m_lf;
    return (int)sizeof(LOGFONT);
}

BOOL AfxReadImageSize(const CString& path, CSize& size)
{
    std::string os;
    if (!AfxPathToOs(path, os)) return FALSE;
    std::ifstream in(os, std::ios::binary);
    unsigned char h[32] = {0};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    std::streamsize got = in.gcount();
    // A PNG starts with 0x89 and the letters PNG; its width and height follow as big-endian 32-bit
    // values at offsets 16 and 20.
    if (got >= 24 && h[0] == 0x89 && h[1] == 'P' && h[2] == 'N' && h[3] == 'G') {
        size.cx = (h[16] << 24) | (h[17] << 16) | (h[18] << 8) | h[19];
        size.cy = (h[20] << 24) | (h[21] << 16) | (h[22] << 8) | h[23];
        return TRUE;
    }
    // A BMP stores width and height little-endian at offsets 18 and 22; a negative height marks a
    // top-down image, so its absolute value is kept.
    if (got >= 26 && h[0] == 'B' && h[1] == 'M') {
        size.cx = h[18] | (h[19] << 8) | (h[20] << 16) | (h[21] << 24);
        int cy = h[22] | (h[23] << 8) | (h[24] << 16) | (h[25] << 24);
        size.cy = cy < 0 ? -cy : cy;
        return TRUE;
    }
    return FALSE;
}

BOOL CBitmap::LoadBitmap(UINT id)
{
    // Only an image registered as a bitmap under this id counts; an icon with the same id is not
    // found.
    const AfxImageTemplate* image = AfxFindImage(id, AFX_IMAGE_BITMAP);
    if (!image) return FALSE;
    CSize size;
    // On a missing entry or an unreadable file the bitmap keeps its previous state.
    if (!AfxReadImageSize(AfxGetResourceFolder() + image->file, size)) return FALSE;
    m_size = size;
    m_name = image->file;
    m_created = TRUE;
    return TRUE;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height)
{
    m_size = CSize(width, height);
    m_name.Empty();
    m_created = TRUE;
    return TRUE;
}

CGdiObject* AfxStockObject(int index)
{
    static CPen pens[3];
    static CBrush brushes[6];
    static CFont fonts[3];
    static bool made = false;
    if (!made) {
        made = true;
        const COLORREF greys[5] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128), RGB(64, 64, 64), RGB(0, 0, 0)};
        for (int i = 0; i < 5; ++i) brushes[i].CreateSolidBrush(greys[i]);
        brushes[5].CreateSolidBrush(0);
        brushes[5].m_brush.style = BS_NULL_BRUSH;
        pens[0].CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
        pens[1].CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
        pens[2].CreatePen(PS_NULL, 1, 0);
        fonts[0].CreatePointFont(90, "System");
        fonts[1].CreatePointFont(90, "ＭＳ ゴシック");
        fonts[2].CreatePointFont(90, "ＭＳ Ｐゴシック");
    }
    switch (index) {
    // The brush constants index the array directly, so WHITE_BRUSH to BLACK_BRUSH must be 0 to 4
    // and NULL_BRUSH 5.
    case WHITE_BRUSH: case LTGRAY_BRUSH: case GRAY_BRUSH: case DKGRAY_BRUSH: case BLACK_BRUSH: case NULL_BRUSH:
        return &brushes[index];
    case WHITE_PEN: return &pens[0];
    case BLACK_PEN: return &pens[1];
    case NULL_PEN: return &pens[2];
    case SYSTEM_FONT: return &fonts[0];
    case ANSI_FIXED_FONT: return &fonts[1];
    case ANSI_VAR_FONT: case DEFAULT_GUI_FONT: return &fonts[2];
    default: return nullptr;
    }
}

HGDIOBJ GetStockObject(int index)
{
    CGdiObject* o = AfxStockObject(index);
    return o ? o->GetSafeHandle() : nullptr;
}
