// CGridDropList: the small bordered list the grid opens below a list cell, with its scroll bar
// CGridDropListScrollBar when the entries do not all fit. The grid drives it: it opens and closes
// it, moves its highlight by keys and applies the chosen entry; the list reports the mouse.
#pragma once

#include <vector>

#include "framework/ui/ScrollBar.h"
#include "framework/ui/Wnd.h"

class CFont;
class CInputGrid;

class CGridDropListScrollBar : public CScrollBar {
public:
    explicit CGridDropListScrollBar(CInputGrid* grid) : m_pGrid(grid) {}
    CInputGrid* m_pGrid;

protected:
    void OnLButtonDown(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()
};

class CGridDropList : public CWnd {
public:
    CGridDropList(CFont* font, CString items, CInputGrid* grid, int align, int cellType);
    ~CGridDropList() override;

    BOOL SetHighlight(int index);
    int GetHighlight() const { return m_nHighlight; }
    BOOL GetChosenText(CString& out) const;
    // Scrolls to the first entry that begins with text (either case); with complete, the text
    // becomes the whole entry and the entry is highlighted. FALSE, without a highlight, when
    // none begins with it or the text is empty.
    BOOL SelectMatching(CString& text, BOOL complete);
    // The first entry that begins with text (either case), or -1.
    int FindPrefix(const CString& text) const;
    // Scrolls so that the entry is the top row, as far as the scroll range allows.
    void ScrollToTop(int index);
    void EnsureHighlightVisible();
    void GetItemArea(RECT* out) const;
    int GetCount() const { return m_nCount; }
    int GetVisibleCount() const { return m_nVisibleCount; }
    int GetItemHeight() const { return m_nItemHeight; }
    int GetTopIndex() const;
    const CString& GetEntry(int i) const { return m_entries[(size_t)i]; }
    CGridDropListScrollBar* GetScrollBarCtrl() const { return m_pScrollBar; }

    int m_nCount = 0;
    int m_nWinMajor = 4;
    int m_nWinPlatform = 2;
    int m_nCellType = 0;
    int m_nAlign = 0;
    CInputGrid* m_pGrid = nullptr;
    int m_nPressed = -1;
    int m_nVisibleCount = 0;
    int m_nHighlight = -1;
    int m_nItemAreaRight = 0;
    CGridDropListScrollBar* m_pScrollBar = nullptr;
    int m_nItemHeight = 0;
    std::vector<CString> m_entries;
    CFont* m_pFont = nullptr;

    int OnCreate(LPCREATESTRUCT cs);
    void OnPaint();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar);

protected:
    void SetTopIndex(int top);
    void InvalidateEntry(int index);
    DECLARE_MESSAGE_MAP()
};
