// CMarkupCell: one cell of the report table being built.
#pragma once

#include "framework/core/String.h"

class CMarkupCell {
public:
    CMarkupCell() = default;
    CMarkupCell(const CMarkupCell&) = default;
    CMarkupCell& operator=(const CMarkupCell&) = default;
    virtual ~CMarkupCell() = default;

    CString text;       // the cell's markup text
    int ruleBelow = 0;  // 1: the lower edge carries a rule
    int ruleLeft = 0;   // 1: the left edge carries a rule
    int colSpan = 0;    // 0: no span, else the number of columns covered
    int rowSpan = 0;    // 0: no span, else the number of rows covered
    int width = 0;      // column width, meaningful in row 0
    int align = 0;      // 0 left, 1 centre, 2 right
};
