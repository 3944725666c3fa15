// CUnitLabel: a static control for a unit such as "kgf/cm^2": the one character after the
// first "^" (a digit or a sign; a full-width character is kept whole) stands raised in a
// smaller font, the rest is plain. The text it shows is the one
// last set with SetWindowText (WM_SETTEXT); the window's own text stays as it was.
#pragma once

#include <memory>

#include "framework/core/String.h"
#include "framework/ui/GdiObject.h"
#include "framework/ui/Static.h"

class CUnitLabel : public CStatic {
public:
    CUnitLabel();
    ~CUnitLabel() override;

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    LRESULT OnSetText(WPARAM, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CString m_strText;
    std::unique_ptr<CFont> m_pRaisedFont;  // made on the first paint
};
