/*
 * Reads a window's font into a LOGFONT, or the stock system font when there is no live window or
 * it has no font. Then recreates a caller-owned CFont from it, optionally with a scaled height.
 */
#include "ui/DialogFont.h"

#include "framework/ui/GdiObject.h"
#include "framework/ui/Wnd.h"

namespace {

void WindowLogFont(CWnd* window, LOGFONT* lf)
{
    CFont* source = (window && window->IsWindow()) ? window->GetFont() : nullptr;
    if (!source) source = static_cast<CFont*>(AfxStockObject(SYSTEM_FONT));
    source->GetLogFont(lf);
}

void Recreate(CFont* font, const LOGFONT& lf)
{
    // Releases whatever the CFont held before, so the same CFont can be recreated repeatedly.
    font->DeleteObject();
    font->CreateFontIndirect(&lf);
}

}  // namespace

void CopyWindowFont(CWnd* window, CFont* font, LOGFONT* lf)
{
    WindowLogFont(window, lf);
    Recreate(font, *lf);
}

void CreateScaledFont(CWnd* window, CFont* font, double scale)
{
    LOGFONT lf;
    WindowLogFont(window, &lf);
    // Example: lfHeight -12 with scale 1.5 gives -18.
    lf.lfHeight = (LONG)(lf.lfHeight * scale);
    Recreate(font, lf);
}
