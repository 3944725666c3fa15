// CMarkupStyle: the font of one kind of report record (heading, text, table, equation).
#pragma once

#include "framework/core/Types.h"

class CMarkupStyle {
public:
    CMarkupStyle();
    CMarkupStyle(const CMarkupStyle&) = default;
    CMarkupStyle& operator=(const CMarkupStyle&) = default;
    virtual ~CMarkupStyle();

    // Copies a face name into `name`, cut to 127 bytes without splitting a double-byte
    // character, so an over-long name can never overrun the field.
    void SetName(LPCTSTR faceName);

    char name[128];          // font face name; empty = not written
    double fontSize;         // points; written when trunc(fontSize * 10) is not 0
    double scale;            // always written
    int externalLeading;     // extra line spacing; written when above 0
    int underLine;           // 0 or 1
};
