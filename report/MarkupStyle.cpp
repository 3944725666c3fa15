/*
 * Holds one report font record and fills its face-name field.
 */
#include "report/MarkupStyle.h"

#include <cstring>

#include "framework/core/Cp932.h"

CMarkupStyle::CMarkupStyle() : fontSize(0.0), scale(1.0), externalLeading(0), underLine(0)
{
    name[0] = '\0';
}

CMarkupStyle::~CMarkupStyle() = default;

void CMarkupStyle::SetName(LPCTSTR faceName)
{
    const char* text = faceName ? faceName : "";
    size_t n = std::strlen(text);
    size_t kept = 0;
    while (kept < n) {
        size_t len = cp932::CharLength(text, kept, n);
        // sizeof name - 1 leaves a byte for the terminator, so a double-byte character that would
        // end at byte 128 is dropped whole; a null faceName gives an empty name.
        if (kept + len > sizeof name - 1) break;
        kept += len;
    }
    std::memcpy(name, text, kept);
    name[kept] = '\0';
}
