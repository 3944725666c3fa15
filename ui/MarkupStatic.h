// CMarkupStatic: a static control that paints its window text with a small markup, for unit
// labels such as "N/mm^2" or "×10^5". Each of five characters switches the mode of the text
// after it, up to the next one:
//   `  normal text            ^  superscript (small font, raised a quarter line)
//   _  subscript (small font, bottom on the line's bottom)
//   &  the first character underlined with "_"
//   ~  a fraction "numerator/denominator", drawn stacked with a line between
// The five characters cannot be shown themselves. The markup is painted transparently; a
// disabled label looks engraved.
#pragma once

#include "framework/core/String.h"
#include "framework/ui/GdiObject.h"
#include "framework/ui/Static.h"

class CDC;

class CMarkupStatic : public CStatic {
public:
    CMarkupStatic();
    // Sets the label's text, hiding the control meanwhile so the old markup is erased.
    void SetText(LPCTSTR text);

protected:
    void OnPaint();
    void OnEnable(BOOL enable);
    DECLARE_MESSAGE_MAP()

private:
    void DrawPiece(CDC& dc, int x, int y, const CString& text);

    CFont* m_pNormalFont = nullptr;  // set on the first paint
    CFont m_fontSmall;
    CFont m_fontNormal;
    double m_dSmallScale;
};
