// CScrollBar: a scroll bar control; its range and position are those of SB_CTL.
#pragma once

#include "framework/ui/Wnd.h"

// Each scroll call passes SB_CTL to the matching CWnd call, so it acts on this control's own bar.
class CScrollBar : public CWnd {
public:
    // Creates a window of the scroll-bar class with empty text.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetScrollPos() const { return CWnd::GetScrollPos(SB_CTL); }
    int SetScrollPos(int pos, BOOL redraw = TRUE) { return CWnd::SetScrollPos(SB_CTL, pos, redraw); }
    void GetScrollRange(int* minPos, int* maxPos) const { CWnd::GetScrollRange(SB_CTL, minPos, maxPos); }
    void SetScrollRange(int minPos, int maxPos, BOOL redraw = TRUE) { CWnd::SetScrollRange(SB_CTL, minPos, maxPos, redraw); }
    BOOL SetScrollInfo(LPSCROLLINFO info, BOOL redraw = TRUE) { return CWnd::SetScrollInfo(SB_CTL, info, redraw); }
    // The mask defaults to SIF_ALL, asking for every field the SCROLLINFO can report.
    BOOL GetScrollInfo(LPSCROLLINFO info, UINT mask = SIF_ALL) const { return CWnd::GetScrollInfo(SB_CTL, info, mask); }
    int GetScrollLimit() const { return CWnd::GetScrollLimit(SB_CTL); }
    // Shows or hides the whole control window; show only picks between SW_SHOW and SW_HIDE.
    void ShowScrollBar(BOOL show = TRUE) { ShowWindow(show ? SW_SHOW : SW_HIDE); }
};
