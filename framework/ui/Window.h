// The state of one window, kept in plain C++. A window handle (HWND) points here; the C++ object
// attached to it (CWnd or a subclass) is the one messages are dispatched to. Subclassing moves a
// window to another C++ object without touching this state, as a real window keeps its state
// when a new object takes it over. A backend may attach a peer (a real widget) that mirrors it.
#pragma once

#include <memory>
#include <vector>

#include "framework/ui/WinTypes.h"
#include "framework/core/String.h"

class CFont;
class CImageList;

// One item of a list box, combo box, tab control or status bar pane.
struct AfxItem {
    CString text;
    uintptr_t data = 0;
    BOOL selected = FALSE;  // list box selection
    int check = 0;          // check list box
    int image = -1;         // tab image
    UINT id = 0;            // status pane indicator id
    UINT style = 0;         // status pane style
    int width = 0;          // status pane width
};

// One node of a tree control.
struct AfxTreeNode {
    CString text;
    int image = 0;
    int selectedImage = 0;
    uintptr_t data = 0;
    AfxTreeNode* parent = nullptr;
    std::vector<std::unique_ptr<AfxTreeNode>> children;
    BOOL expanded = FALSE;
};

struct AfxScrollBar {
    SCROLLINFO info{sizeof(SCROLLINFO), 0, 0, 0, 0, 0, 0};
    BOOL shown = FALSE;
    BOOL enabled = TRUE;
};

struct AfxWindow {
    CWnd* pWnd = nullptr;       // the object messages go to
    BOOL autoDelete = FALSE;    // the framework made pWnd (template controls) and deletes it
    CString className;          // "#32770", "Edit", "Button", "Static", "ComboBox", "ListBox", ...
    UINT id = 0;
    CString text;
    DWORD style = 0;
    DWORD exStyle = 0;
    CRect rect;                 // window rectangle in the parent's client coordinates (top level: screen)
    CRect normalRect;           // placement when restored
    int showState = SW_SHOWNORMAL;
    HWND parent = nullptr;
    HWND owner = nullptr;
    std::vector<HWND> children; // z-order, top first (also the tab order)
    WNDPROC wndProc = nullptr;
    CFont* font = nullptr;
    HMENU menu = nullptr;
    AfxScrollBar scroll[3];     // SB_HORZ, SB_VERT, SB_CTL
    BOOL needsPaint = FALSE;
    CRect invalid;
    BOOL destroyed = FALSE;
    void* peer = nullptr;       // the backend's widget

    // Edit (and the edit child of a drop-down combo).
    int selStart = 0, selEnd = 0;
    int limitText = 0;          // bytes; 0 = the default limit
    BOOL modified = FALSE;
    int leftMargin = 0, rightMargin = 0;
    // The single undo step: the text, selection and modified mark before the last change (after
    // an undo, the ones it took back). Setting the text empties it.
    BOOL canUndo = FALSE;
    CString undoText;
    int undoSelStart = 0, undoSelEnd = 0;
    BOOL undoModified = FALSE;
    // Keys typed in one place are one change: the text and caret the last typed key left,
    // while nothing else has changed them.
    BOOL typing = FALSE;
    CString typedText;
    int typedCaret = 0;

    // List box, combo box, tab control, status bar, check list box.
    std::vector<AfxItem> items;
    int curSel = -1;
    int anchor = -1;
    int caret = -1;
    int dropHeight = 0;
    // The list of a drop-down combo box is open, with the entry its keys have moved to (the
    // choice itself changes only when the list is closed with Enter).
    BOOL dropped = FALSE;
    int dropSel = -1;

    // Button.
    int check = BST_UNCHECKED;
    BOOL pushed = FALSE;

    // Tree control.
    AfxTreeNode treeRoot;
    AfxTreeNode* treeSel = nullptr;
    CImageList* imageList = nullptr;
};

// TRUE while the handle names a window that has not been destroyed.
BOOL AfxIsLiveWindow(HWND hWnd);
