/*
 * Builds a fixed-pitch, draft-quality Shift-JIS font sized to the device: the constructor sets the
 * fixed fields once, and each CreateSpecialFont call sets size, weight, direction and face, then
 * makes the font again.
 */
#include "figures/SpecialFont.h"

#include <cstring>

CRuntimeClass CSpecialFont::classCSpecialFont = {"CSpecialFont", nullptr, nullptr};

CSpecialFont::CSpecialFont()
{
    m_logFont = LOGFONT();
    m_logFont.lfCharSet = SHIFTJIS_CHARSET;
    m_logFont.lfOutPrecision = 3;   // stroke precision
    m_logFont.lfClipPrecision = 2;  // stroke precision
    m_logFont.lfQuality = 1;        // draft
    m_logFont.lfPitchAndFamily = FIXED_PITCH | FF_ROMAN;
}

void CSpecialFont::CreateSpecialFont(CDC* dc, LPCTSTR faceName, int size, int weight, BOOL horizontal)
{
    // A negative height asks for the character height: at 96 dpi, a size of 120 gives -(96 x 120 /
    // 720) = -16.
    m_logFont.lfHeight = -(LONG)(dc->GetDeviceCaps(LOGPIXELSY) * size / 720);
    m_logFont.lfWeight = weight;
    if (!horizontal) m_logFont.lfEscapement = m_logFont.lfOrientation = 900;
    std::strncpy(m_logFont.lfFaceName, faceName ? faceName : "", sizeof m_logFont.lfFaceName - 1);
    m_logFont.lfFaceName[sizeof m_logFont.lfFaceName - 1] = '\0';
    DeleteObject();
    CreateFontIndirect(&m_logFont);
}
