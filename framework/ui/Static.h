// CStatic: labels, frames, placeholders and owner-painted areas.
#pragma once

#include "framework/ui/Wnd.h"

class CStatic : public CWnd {
public:
    BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = (UINT)IDC_STATIC);
};
