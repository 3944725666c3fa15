// Window-system types and constants of the framework: handles, geometry, messages, styles and
// notification codes, with the names and values the system's code is written against.
#pragma once

#include <cstdint>

#include "framework/core/Geometry.h"
#include "framework/core/MessageBox.h"
#include "framework/core/Types.h"

class CWnd;
class CMenu;
struct AfxWindow;

// Message parameters are pointer-sized, so either can carry a pointer; WPARAM is unsigned and
// LPARAM signed.
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef intptr_t LONG_PTR;
typedef AfxWindow* HWND;   // the window's own state; see framework/ui/Window.h
// A menu handle is the CMenu object itself, so no lookup stands between them.
typedef CMenu* HMENU;
// HPEN, HBRUSH, HFONT and HBITMAP are all the same type as HGDIOBJ, so the compiler cannot tell
// them apart and no function can be overloaded on them.
typedef void* HGDIOBJ;
typedef HGDIOBJ HPEN;
typedef HGDIOBJ HBRUSH;
typedef HGDIOBJ HFONT;
typedef HGDIOBJ HBITMAP;
// CWinApp::LoadIcon returns a found image template through this untyped handle.
typedef void* HICON;
typedef void* HCURSOR;
typedef void* HDROP;
typedef DWORD COLORREF;
typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);

// Red fills the low byte, green the next and blue bits 16 to 23: RGB(0x12, 0x34, 0x56) is
// 0x00563412, and the three Get macros take those bytes back.
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r)) | ((WORD)((BYTE)(g)) << 8) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(c) ((BYTE)(c))
#define GetGValue(c) ((BYTE)(((WORD)(c)) >> 8))
#define GetBValue(c) ((BYTE)((c) >> 16))
// Both keep 16 bits after any shift, so even on a 64-bit value HIWORD gives bits 16 to 31 only:
// HIWORD(0x12345678) is 0x1234.
#define LOWORD(l) ((WORD)(((uintptr_t)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((uintptr_t)(l)) >> 16) & 0xffff))
// Low word first, each part masked to 16 bits before packing: MAKELONG(0x1234, 0xABCD) holds the
// bits 0xABCD1234.
#define MAKELONG(a, b) ((LONG)(((WORD)(((uintptr_t)(a)) & 0xffff)) | ((DWORD)((WORD)(((uintptr_t)(b)) & 0xffff))) << 16))
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
// Only the low 16 bits of the id survive: MAKEINTRESOURCE(0x12345) carries 0x2345 as its pointer
// value.
#define MAKEINTRESOURCE(i) ((LPCTSTR)((uintptr_t)((WORD)(i))))


class CSize : public SIZE {
public:
    CSize() { cx = cy = 0; }
    CSize(int x, int y) { cx = x; cy = y; }
    CSize(SIZE s) { cx = s.cx; cy = s.cy; }
    bool operator==(const SIZE& s) const { return cx == s.cx && cy == s.cy; }
    bool operator!=(const SIZE& s) const { return !(*this == s); }
};

class CPoint : public POINT {
public:
    CPoint() { x = y = 0; }
    CPoint(int ix, int iy) { x = ix; y = iy; }
    CPoint(POINT p) { x = p.x; y = p.y; }
    void Offset(int dx, int dy) { x += dx; y += dy; }
    bool operator==(const POINT& p) const { return x == p.x && y == p.y; }
    bool operator!=(const POINT& p) const { return !(*this == p); }
    CPoint operator+(const SIZE& s) const { return CPoint(x + s.cx, y + s.cy); }
    CPoint operator-(const SIZE& s) const { return CPoint(x - s.cx, y - s.cy); }
    // Point minus size is a moved point, point minus point the size between them: CPoint(5, 7) -
    // CPoint(2, 3) is CSize(3, 4).
    CSize operator-(const POINT& p) const { return CSize(x - p.x, y - p.y); }
};

// Left and top lie inside the rectangle, right and bottom just outside; PtInRect, Width and
// IsRectEmpty all rest on this.
class CRect : public RECT {
public:
    CRect() { left = top = right = bottom = 0; }
    CRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    CRect(const RECT& r) { left = r.left; top = r.top; right = r.right; bottom = r.bottom; }
    CRect(LPCRECT r) { *this = *r; }
    CRect(POINT p, SIZE s) { left = p.x; top = p.y; right = p.x + s.cx; bottom = p.y + s.cy; }
    CRect& operator=(const RECT& r) { left = r.left; top = r.top; right = r.right; bottom = r.bottom; return *this; }
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    // Integer division truncates toward zero: the centre of CRect(0, 0, 5, 5) is (2, 2), and that
    // of CRect(-5, -5, 0, 0) is (-2, -2).
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    // Zero or negative width or height counts as empty, so an inverted rectangle stays empty until
    // NormalizeRect.
    BOOL IsRectEmpty() const { return right <= left || bottom <= top; }
    BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // Half-open: CRect(0, 0, 10, 10) contains (9, 9) but not (10, 10).
    BOOL PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    void SetRectEmpty() { left = top = right = bottom = 0; }
    void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
    void OffsetRect(POINT p) { OffsetRect(p.x, p.y); }
    void InflateRect(int dx, int dy) { left -= dx; right += dx; top -= dy; bottom += dy; }
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    void NormalizeRect();
    BOOL IntersectRect(LPCRECT a, LPCRECT b);
    BOOL UnionRect(LPCRECT a, LPCRECT b);
    bool operator==(const RECT& r) const { return left == r.left && top == r.top && right == r.right && bottom == r.bottom; }
    bool operator!=(const RECT& r) const { return !(*this == r); }
};

inline void CRect::NormalizeRect()
{
    // Swaps edges that are out of order: CRect(10, 0, 0, 5) becomes (0, 0, 10, 5).
    if (left > right) { LONG t = left; left = right; right = t; }
    if (top > bottom) { LONG t = top; top = bottom; bottom = t; }
}
inline BOOL CRect::IntersectRect(LPCRECT a, LPCRECT b)
{
    // Each edge reads its inputs before it is written, so a or b may point to this rectangle.
    left = a->left > b->left ? a->left : b->left;
    top = a->top > b->top ? a->top : b->top;
    right = a->right < b->right ? a->right : b->right;
    bottom = a->bottom < b->bottom ? a->bottom : b->bottom;
    // A result with no area becomes the all-zero rectangle and returns FALSE: (0, 0, 10, 10) and
    // (10, 0, 20, 10) share only an edge.
    if (IsRectEmpty()) { SetRectEmpty(); return FALSE; }
    return TRUE;
}
inline BOOL CRect::UnionRect(LPCRECT a, LPCRECT b)
{
    // The inputs are copied first, so either may be this rectangle.
    CRect ra(*a), rb(*b);
    // An empty input adds nothing and the result is the other one; FALSE comes back only when both
    // are empty.
    if (ra.IsRectEmpty()) { *this = rb; return !IsRectEmpty(); }
    if (rb.IsRectEmpty()) { *this = ra; return TRUE; }
    // The bounding box may cover area in neither input: (0, 0, 1, 1) and (5, 5, 6, 6) give (0, 0,
    // 6, 6).
    left = ra.left < rb.left ? ra.left : rb.left;
    top = ra.top < rb.top ? ra.top : rb.top;
    right = ra.right > rb.right ? ra.right : rb.right;
    bottom = ra.bottom > rb.bottom ? ra.bottom : rb.bottom;
    return TRUE;
}

// CView::OnCreate reads lpCreateParams as a CCreateContext, and CView::PreCreateWindow fills
// lpszClass when it is left null.
struct CREATESTRUCT {
    void* lpCreateParams;
    HMENU hMenu;
    HWND hwndParent;
    int cy, cx, y, x;
    LONG style;
    LPCTSTR lpszName;
    LPCTSTR lpszClass;
    DWORD dwExStyle;
};
typedef CREATESTRUCT* LPCREATESTRUCT;

struct MINMAXINFO { POINT ptReserved; POINT ptMaxSize; POINT ptMaxPosition; POINT ptMinTrackSize; POINT ptMaxTrackSize; };

struct WINDOWPLACEMENT {
    UINT length; UINT flags; UINT showCmd;
    POINT ptMinPosition; POINT ptMaxPosition; RECT rcNormalPosition;
};

struct SCROLLINFO { UINT cbSize; UINT fMask; int nMin; int nMax; UINT nPage; int nPos; int nTrackPos; };
typedef SCROLLINFO* LPSCROLLINFO;

struct WINDOWPOS { HWND hwnd; HWND hwndInsertAfter; int x, y, cx, cy; UINT flags; };

struct MSG { HWND hwnd; UINT message; WPARAM wParam; LPARAM lParam; };

// Header of a WM_NOTIFY payload: the sending window, its id and a code such as NM_CLICK.
struct NMHDR { HWND hwndFrom; UINT_PTR idFrom; UINT code; };

struct HELPINFO { UINT cbSize; int iContextType; int iCtrlId; HWND hItemHandle; uintptr_t dwContextId; POINT MousePos; };

// Window messages.
enum : UINT {
    WM_NULL = 0x0000, WM_CREATE = 0x0001, WM_DESTROY = 0x0002, WM_MOVE = 0x0003, WM_SIZE = 0x0005,
    WM_SETFOCUS = 0x0007, WM_KILLFOCUS = 0x0008, WM_ENABLE = 0x000A, WM_SETTEXT = 0x000C,
    WM_GETTEXT = 0x000D, WM_GETTEXTLENGTH = 0x000E, WM_PAINT = 0x000F, WM_CLOSE = 0x0010,
    WM_ERASEBKGND = 0x0014, WM_SHOWWINDOW = 0x0018, WM_GETMINMAXINFO = 0x0024, WM_NEXTDLGCTL = 0x0028,
    WM_SETFONT = 0x0030, WM_GETFONT = 0x0031, WM_WINDOWPOSCHANGING = 0x0046, WM_NOTIFY = 0x004E,
    WM_HELP = 0x0053, WM_GETDLGCODE = 0x0087, WM_KEYDOWN = 0x0100, WM_KEYUP = 0x0101, WM_CHAR = 0x0102,
    WM_CONTEXTMENU = 0x007B, WM_SYSKEYDOWN = 0x0104, WM_INITDIALOG = 0x0110, WM_COMMAND = 0x0111, WM_HSCROLL = 0x0114,
    WM_VSCROLL = 0x0115, WM_INITMENUPOPUP = 0x0117, WM_MENUSELECT = 0x011F, WM_CTLCOLORSTATIC = 0x0138,
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201, WM_LBUTTONUP = 0x0202, WM_LBUTTONDBLCLK = 0x0203, WM_RBUTTONDBLCLK = 0x0206,
    WM_DROPFILES = 0x0233, WM_MOUSELEAVE = 0x02A3, WM_CUT = 0x0300, WM_COPY = 0x0301, WM_PASTE = 0x0302,
    WM_CLEAR = 0x0303, WM_UNDO = 0x0304, WM_SETMESSAGESTRING = 0x0362,
    // WM_USER and WM_APP start the ranges above the standard messages listed here, and
    // WM_REFLECT_BASE lies inside the WM_APP range.
    WM_IDLEUPDATECMDUI = 0x0363, WM_USER = 0x0400,
    WM_APP = 0x8000,
    // Notifications reflected back to the control that sent them.
    WM_REFLECT_BASE = 0xBC00,
};

// WM_SIZE types, WM_ACTIVATE codes.
enum : UINT { SIZE_RESTORED = 0, SIZE_MINIMIZED = 1, SIZE_MAXIMIZED = 2 };

// Control notifications (WM_COMMAND high word, WM_NOTIFY code).
enum : UINT {
    // Codes repeat across control kinds (BN_CLICKED and STN_CLICKED are both 0, CBN_SELCHANGE and
    // LBN_SELCHANGE both 1), so a code means something only together with the control that sent
    // it.
    BN_CLICKED = 0, BN_SETFOCUS = 6, BN_KILLFOCUS = 7,
    EN_SETFOCUS = 0x0100, EN_KILLFOCUS = 0x0200, EN_CHANGE = 0x0300, EN_UPDATE = 0x0400,
    CBN_SELCHANGE = 1, CBN_DBLCLK = 2, CBN_SETFOCUS = 3, CBN_KILLFOCUS = 4, CBN_EDITCHANGE = 5,
    CBN_EDITUPDATE = 6, CBN_DROPDOWN = 7, CBN_CLOSEUP = 8,
    LBN_SELCHANGE = 1, LBN_DBLCLK = 2, LBN_SETFOCUS = 4, LBN_KILLFOCUS = 5,
    STN_CLICKED = 0,
};
enum : UINT {
    // Negative codes are stored as unsigned: NM_CLICK is (UINT)-2, that is 0xFFFFFFFE, the same
    // type as NMHDR::code, so the two compare directly.
    NM_CLICK = (UINT)-2, NM_DBLCLK = (UINT)-3, NM_RETURN = (UINT)-4, NM_RCLICK = (UINT)-5,
    TCN_SELCHANGE = (UINT)-551, TCN_SELCHANGING = (UINT)-552,
    TVN_SELCHANGED = (UINT)-402, TVN_ITEMEXPANDED = (UINT)-406,
};

// Command ids.
enum : UINT {
    IDC_STATIC = (UINT)-1,
    ID_FILE_NEW = 0xE100, ID_FILE_OPEN = 0xE101, ID_FILE_CLOSE = 0xE102, ID_FILE_SAVE = 0xE103,
    ID_FILE_SAVE_AS = 0xE104, ID_FILE_PRINT = 0xE107, ID_FILE_PRINT_PREVIEW = 0xE109,
    // The recent-file ids form one run of 16, from 0xE110 to 0xE11F. CWinApp maps a command to
    // entry id - ID_FILE_MRU_FILE1, the menu update deletes every id in the run, and
    // CRecentFileList keeps at most 16 files.
    ID_FILE_MRU_FILE1 = 0xE110, ID_FILE_MRU_FILE16 = 0xE11F, ID_APP_ABOUT = 0xE140, ID_APP_EXIT = 0xE141,
    AFX_IDW_STATUS_BAR = 0xE801, AFX_IDW_TOOLBAR = 0xE800, AFX_IDW_PANE_FIRST = 0xE900,
    AFX_IDW_PANE_LAST = 0xE9FF, AFX_IDS_IDLEMESSAGE = 0xE001, ID_SEPARATOR = 0,
};

// Window styles.
enum : DWORD {
    // Style bits combine with |, but several families reuse the same low bits, so a style means
    // something only with its window class: ES_CENTER, BS_DEFPUSHBUTTON, SS_CENTER, CBS_SIMPLE and
    // LBS_NOTIFY are all 0x1.
    WS_OVERLAPPED = 0x00000000, WS_POPUP = 0x80000000, WS_CHILD = 0x40000000, WS_VISIBLE = 0x10000000,
    WS_DISABLED = 0x08000000, WS_CLIPSIBLINGS = 0x04000000, WS_CLIPCHILDREN = 0x02000000,
    // WS_CAPTION is WS_BORDER | WS_DLGFRAME (0x00800000 | 0x00400000 is 0x00C00000), so a test for
    // a caption needs both bits, not either one.
    WS_CAPTION = 0x00C00000, WS_BORDER = 0x00800000, WS_DLGFRAME = 0x00400000, WS_VSCROLL = 0x00200000,
    WS_HSCROLL = 0x00100000, WS_SYSMENU = 0x00080000, WS_THICKFRAME = 0x00040000, WS_GROUP = 0x00020000,
    // The minimize and maximize boxes share bits with WS_GROUP and WS_TABSTOP, so a style test
    // alone cannot tell them apart.
    WS_TABSTOP = 0x00010000, WS_MINIMIZEBOX = 0x00020000, WS_MAXIMIZEBOX = 0x00010000,
    // The caption (0x00C00000), system menu (0x00080000), thick frame (0x00040000) and both boxes
    // (0x00030000) together give 0x00CF0000.
    WS_OVERLAPPEDWINDOW = 0x00CF0000,
    WS_EX_TOOLWINDOW = 0x00000080, WS_EX_CLIENTEDGE = 0x00000200, WS_EX_ACCEPTFILES = 0x00000010,
    DS_MODALFRAME = 0x80, DS_SETFONT = 0x40, DS_CENTER = 0x0800,
    ES_LEFT = 0x0000, ES_CENTER = 0x0001, ES_RIGHT = 0x0002, ES_MULTILINE = 0x0004, ES_AUTOVSCROLL = 0x0040,
    ES_AUTOHSCROLL = 0x0080, ES_READONLY = 0x0800, ES_WANTRETURN = 0x1000, ES_NUMBER = 0x2000,
    BS_PUSHBUTTON = 0x0, BS_DEFPUSHBUTTON = 0x1, BS_CHECKBOX = 0x2, BS_AUTOCHECKBOX = 0x3, BS_RADIOBUTTON = 0x4,
    // Button kinds are values in the low four bits, not flags: BS_AUTOCHECKBOX (0x3) also holds
    // the bits of BS_DEFPUSHBUTTON and BS_CHECKBOX, so mask with BS_TYPEMASK and compare for
    // equality.
    BS_3STATE = 0x5, BS_AUTO3STATE = 0x6, BS_GROUPBOX = 0x7, BS_AUTORADIOBUTTON = 0x9, BS_OWNERDRAW = 0xB,
    BS_TYPEMASK = 0xF, BS_NOTIFY = 0x4000,
    SS_LEFT = 0x0, SS_CENTER = 0x1, SS_RIGHT = 0x2, SS_BLACKFRAME = 0x7, SS_GRAYFRAME = 0x8,
    SS_ETCHEDFRAME = 0x12, SS_OWNERDRAW = 0xD, SS_BITMAP = 0xE, SS_SUNKEN = 0x1000, SS_NOTIFY = 0x0100,
    SS_TYPEMASK = 0x1F,
    CBS_SIMPLE = 0x1, CBS_DROPDOWN = 0x2, CBS_DROPDOWNLIST = 0x3, CBS_AUTOHSCROLL = 0x40, CBS_SORT = 0x100,
    CBS_HASSTRINGS = 0x200,
    LBS_NOTIFY = 0x1, LBS_SORT = 0x2, LBS_OWNERDRAWFIXED = 0x10, LBS_HASSTRINGS = 0x40,
    LBS_MULTIPLESEL = 0x8, LBS_EXTENDEDSEL = 0x800, LBS_NOINTEGRALHEIGHT = 0x100,
    SBS_HORZ = 0x0, SBS_VERT = 0x1,
    TVS_HASBUTTONS = 0x1, TVS_HASLINES = 0x2, TVS_LINESATROOT = 0x4, TVS_SHOWSELALWAYS = 0x20,
    TCS_TABS = 0x0,
    CBRS_ALIGN_TOP = 0x1000, CBRS_ALIGN_BOTTOM = 0x4000, CBRS_ALIGN_ANY = 0xF000, CBRS_TOOLTIPS = 0x0010,
    CBRS_FLYBY = 0x0020, CBRS_SIZE_DYNAMIC = 0x0040, CBRS_BORDER_LEFT = 0x0100, CBRS_BORDER_TOP = 0x0200,
    CBRS_BORDER_RIGHT = 0x0400, CBRS_BORDER_BOTTOM = 0x0800,
    CBRS_GRIPPER = 0x00400000,
};

// ShowWindow commands; SetWindowPos flags and insert-after values.
enum : int { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_NORMAL = 1, SW_SHOWMINIMIZED = 2, SW_SHOWMAXIMIZED = 3,
             // SW_MAXIMIZE is another name for SW_SHOWMAXIMIZED, as SW_NORMAL is for
             // SW_SHOWNORMAL.
             SW_MAXIMIZE = 3, SW_SHOWNOACTIVATE = 4, SW_SHOW = 5, SW_MINIMIZE = 6, SW_SHOWNA = 8, SW_RESTORE = 9 };
enum : UINT { SWP_NOSIZE = 0x1, SWP_NOMOVE = 0x2, SWP_NOZORDER = 0x4, SWP_NOREDRAW = 0x8,
              SWP_NOACTIVATE = 0x10, SWP_SHOWWINDOW = 0x40, SWP_HIDEWINDOW = 0x80 };

// Scroll bars.
enum : int { SB_HORZ = 0, SB_VERT = 1, SB_CTL = 2, SB_BOTH = 3 };
// Vertical and horizontal names share values, so one scroll handler can serve both bars.
enum : UINT { SB_LINEUP = 0, SB_LINELEFT = 0, SB_LINEDOWN = 1, SB_LINERIGHT = 1, SB_PAGEUP = 2, SB_PAGELEFT = 2,
              SB_PAGEDOWN = 3, SB_PAGERIGHT = 3, SB_THUMBPOSITION = 4, SB_THUMBTRACK = 5, SB_TOP = 6,
              SB_BOTTOM = 7, SB_ENDSCROLL = 8 };
// SIF_ALL is range, page, position and track position (0x1 + 0x2 + 0x4 + 0x10 is 0x17);
// SIF_DISABLENOSCROLL, 0x8, is left out.
enum : UINT { SIF_RANGE = 0x1, SIF_PAGE = 0x2, SIF_POS = 0x4, SIF_DISABLENOSCROLL = 0x8, SIF_TRACKPOS = 0x10,
              SIF_ALL = 0x17 };

// Redraw flags.
enum : UINT { RDW_INVALIDATE = 0x1, RDW_ERASE = 0x4, RDW_NOERASE = 0x20, RDW_ALLCHILDREN = 0x80,
              RDW_UPDATENOW = 0x100, RDW_ERASENOW = 0x200, RDW_FRAME = 0x400 };

// Dialog codes answered to WM_GETDLGCODE.
enum : UINT { DLGC_WANTARROWS = 0x1, DLGC_WANTTAB = 0x2, DLGC_WANTALLKEYS = 0x4, DLGC_WANTMESSAGE = 0x4,
              // DLGC_WANTALLKEYS and DLGC_WANTMESSAGE on the line above are the same bit, 0x4.
              DLGC_HASSETSEL = 0x8, DLGC_DEFPUSHBUTTON = 0x10, DLGC_UNDEFPUSHBUTTON = 0x20,
              DLGC_RADIOBUTTON = 0x40, DLGC_WANTCHARS = 0x80, DLGC_STATIC = 0x100, DLGC_BUTTON = 0x2000 };


// Virtual keys.
enum : UINT {
    // VK_MENU is the Alt key; VK_PRIOR and VK_NEXT are Page Up and Page Down.
    VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11, VK_MENU = 0x12,
    VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24,
    VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_INSERT = 0x2D, VK_DELETE = 0x2E,
    VK_F1 = 0x70, VK_F2 = 0x71, VK_F4 = 0x73, VK_F10 = 0x79,
};
enum : UINT { MK_LBUTTON = 0x1, MK_RBUTTON = 0x2, MK_SHIFT = 0x4, MK_CONTROL = 0x8 };

// System metrics and colours.
enum : int { SM_CXSCREEN = 0, SM_CYSCREEN = 1, SM_CXVSCROLL = 2, SM_CYHSCROLL = 3, SM_CYCAPTION = 4,
             SM_CXBORDER = 5, SM_CYBORDER = 6, SM_CXDLGFRAME = 7, SM_CYDLGFRAME = 8, SM_CYVTHUMB = 9,
             SM_CXHTHUMB = 10, SM_CXICON = 11, SM_CYICON = 12, SM_CYMENU = 15, SM_CXFULLSCREEN = 16,
             SM_CYFULLSCREEN = 17, SM_CXFRAME = 32, SM_CYFRAME = 33,
             SM_CXEDGE = 45, SM_CYEDGE = 46 };
// Colour indices, with the 3-D names as aliases of the button ones: COLOR_3DFACE is COLOR_BTNFACE,
// 15.
enum : int { COLOR_SCROLLBAR = 0, COLOR_BACKGROUND = 1, COLOR_WINDOW = 5, COLOR_WINDOWFRAME = 6,
             COLOR_WINDOWTEXT = 8, COLOR_HIGHLIGHT = 13, COLOR_HIGHLIGHTTEXT = 14, COLOR_BTNFACE = 15,
             COLOR_3DFACE = 15, COLOR_BTNSHADOW = 16, COLOR_3DSHADOW = 16, COLOR_GRAYTEXT = 17,
             COLOR_BTNTEXT = 18, COLOR_BTNHIGHLIGHT = 20, COLOR_3DHILIGHT = 20, COLOR_3DDKSHADOW = 21,
             COLOR_3DLIGHT = 22, COLOR_INFOBK = 24 };

// Check states.
enum : int { BST_UNCHECKED = 0, BST_CHECKED = 1, BST_INDETERMINATE = 2 };

// Combo and list box results.
enum : int { CB_ERR = -1, LB_ERR = -1 };
