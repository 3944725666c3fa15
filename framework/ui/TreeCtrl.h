// CTreeCtrl: a tree of texts with images. Items are handles (HTREEITEM) that stay valid until
// the item is deleted.
#pragma once

#include "framework/ui/Wnd.h"

struct AfxTreeNode;
typedef AfxTreeNode* HTREEITEM;
#define TVI_ROOT (reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x10000)))
#define TVI_FIRST (reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x0FFFF)))
#define TVI_LAST (reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x0FFFE)))
enum : UINT { TVE_COLLAPSE = 1, TVE_EXPAND = 2, TVE_TOGGLE = 3 };
enum : UINT { TVGN_ROOT = 0, TVGN_NEXT = 1, TVGN_PREVIOUS = 2, TVGN_PARENT = 3, TVGN_CHILD = 4, TVGN_CARET = 9 };

class CImageList;

class CTreeCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    HTREEITEM InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM insertAfter = TVI_LAST);
    HTREEITEM InsertItem(LPCTSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM insertAfter = TVI_LAST);
    BOOL DeleteItem(HTREEITEM item);
    BOOL DeleteAllItems();
    BOOL Expand(HTREEITEM item, UINT code);
    BOOL IsExpanded(HTREEITEM item) const;
    BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);
    BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
    CString GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, LPCTSTR text);
    BOOL SetItemData(HTREEITEM item, uintptr_t data);
    uintptr_t GetItemData(HTREEITEM item) const;
    HTREEITEM GetSelectedItem() const;
    BOOL SelectItem(HTREEITEM item);
    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    HTREEITEM GetNextItem(HTREEITEM item, UINT code) const;
    UINT GetCount() const;
    CImageList* SetImageList(CImageList* list, int kind);
    CImageList* GetImageList(int kind) const;
    // The height of one row: the taller of the font's line and the images, so that the keys
    // page by as many rows as the window shows in every backend.
    int GetItemHeight() const;
    // What a user's double click on an item does: selects it and sends NM_DBLCLK.
    void AfxUserDoubleClick(HTREEITEM item);
    // What a user's choice of an item does, by a click or a key: selects it and, when the
    // selection moved, tells the owner with TVN_SELCHANGED.
    BOOL AfxUserSelect(HTREEITEM item);
    // A key pressed while the tree has the focus: Up, Down, Home, End, PageUp and PageDown move
    // the selection through the rows shown; Right expands (or goes to the first child of an
    // expanded item), Left collapses (or goes to the parent); Enter sends NM_RETURN.
    void AfxUserKey(UINT vk);
};

// The tree control behind a window of the tree class (a CTreeCtrl, or a CTreeView's own); null
// for any other window.
CTreeCtrl* AfxTreeCtrlOf(HWND h);
