/*
 * Converts dialog units and font heights into pixel sizes for grid layout, and keeps controls
 * anchored while a dialog is resized. GetCtrlRect records a control's rectangle in parent client
 * coordinates together with the client size at that time. AnchorCtrl later shifts or stretches
 * that recorded rectangle by how much the client area has changed since.
 */
#include "ui/DialogLayout.h"

#include <cstdlib>

#include "framework/ui/Wnd.h"

CSize DlgUnits8ToPixels(CWnd* dialog)
{
    if (!dialog) return CSize(0, 0);
    CRect r(0, 0, 1000, 1000);
    dialog->MapDialogRect(&r);
    // Example: if 1000 units map to 1500 × 1625 pixels, the result is (12, 13); integer division
    // truncates.
    return CSize(r.Width() * 8 / 1000, r.Height() * 8 / 1000);
}

int ColWidthForChars(LOGFONT font, int chars)
{
    // Example: lfHeight -12 and 10 characters give 12 × 11.5 / 2 = 69 pixels; the sign of lfHeight
    // does not matter.
    return (int)(std::labs(font.lfHeight) * (chars + 1.5) / 2.0);
}

int HeaderRowHeight(const LOGFONT& font, int lines)
{
    // Example: two lines at lfHeight -12 give 2 × 12 + 8 = 32 pixels.
    return lines * (int)std::labs(font.lfHeight) + 8;
}

CRect GetCtrlRect(CWnd* control)
{
    if (!control) return CRect(0, 0, 0, 0);
    WINDOWPLACEMENT placement;
    control->GetWindowPlacement(&placement);
    CRect window;
    control->GetWindowRect(&window);
    // The normal-position top-left is in parent client coordinates; the size comes from the
    // current window rectangle.
    CPoint topLeft(placement.rcNormalPosition.left, placement.rcNormalPosition.top);
    return CRect(topLeft.x, topLeft.y, topLeft.x + window.Width(), topLeft.y + window.Height());
}

namespace {

CRect AnchorRect(const CRect& initRect, const CRect& initClient, int cx, int cy, int mode)
{
    // Growth since recording, negative when the dialog shrank. Example: recorded width 400 and cx
    // 460 give dx 60, so CenterHMoveDown shifts by 30.
    const int dx = cx - initClient.Width();
    const int dy = cy - initClient.Height();
    CRect r = initRect;
    switch (mode) {
    case AnchorMode::MoveRight: r.left += dx; r.right += dx; break;
    case AnchorMode::MoveDown: r.top += dy; r.bottom += dy; break;
    case AnchorMode::MoveRightDown: r.OffsetRect(dx, dy); break;
    case AnchorMode::CenterHMoveDown:
        r.left += dx / 2;
        r.right += dx / 2;
        r.top += dy;
        r.bottom += dy;
        break;
    case AnchorMode::StretchBoth: r.right += dx; r.bottom += dy; break;
    case AnchorMode::StretchH: r.right += dx; break;
    case AnchorMode::StretchHMoveDown: r.right += dx; r.top += dy; r.bottom += dy; break;
    case AnchorMode::StretchV: r.bottom += dy; break;
    case AnchorMode::MoveRightStretchV: r.left += dx; r.right += dx; r.bottom += dy; break;
    default: break;
    }
    return r;
}

}  // namespace

void AnchorCtrl(CWnd* control, CRect initRect, CRect initClient, int cx, int cy, int mode)
{
    if (!control) return;
    CRect r = AnchorRect(initRect, initClient, cx, cy, mode);
    control->MoveWindow(&r, TRUE);
    // Invalidates, erases and repaints at once, so the control appears at its new place
    // immediately.
    control->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}
