// Resources as code: dialog templates, menus, toolbars, accelerators, the string table and the
// images, written as C++ tables and registered by id. Both backends build windows from these
// tables. Texts are plain literals, so they are CP932 like every other text of the program.
//
// A dialog template, one file per dialog:
//
//     static const AfxDialogTemplate kShaftType = {
//         133, "立坑形式", {0, 0, 250, 160}, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
//         "ＭＳ ゴシック", 9,
//         {
//             {AFX_WC_EDIT, 1001, "", {60, 8, 120, 12}, WS_TABSTOP | ES_AUTOHSCROLL | WS_BORDER},
//             {AFX_WC_COMBOBOX, 1117, "", {60, 28, 80, 60}, WS_TABSTOP | CBS_DROPDOWNLIST, 0,
//              {"従来単位", "ＳＩ単位"}},
//             {AFX_WC_BUTTON, IDOK, "OK", {190, 8, 50, 14}, WS_TABSTOP | BS_DEFPUSHBUTTON | WS_GROUP},
//         }};
//
// Rectangles are in dialog units of the template's font (left, top, right, bottom). Every
// control is a visible child unless its style says WS_DISABLED; add no WS_VISIBLE or WS_CHILD.
// A control with hidden = TRUE is created hidden. The order of the list is the tab order.
//
// Registration is explicit: each folder of the program that has resources lists them in one
// function that registers them (the program calls them all at start-up, before its first
// window; a test calls the ones it needs). No static initialiser registers anything, since a
// linker may drop an object of a static library that nothing refers to. Registering one table
// again is harmless: the first of an id stays.
#pragma once

#include <memory>
#include <vector>

#include "framework/ui/WindowClasses.h"

struct AfxDlgRect { short left, top, right, bottom; };

struct AfxDialogItem {
    const char* className;        // AFX_WC_EDIT, AFX_WC_BUTTON...
    UINT id;
    const char* text;
    AfxDlgRect rect;
    DWORD style = 0;              // without WS_CHILD | WS_VISIBLE
    DWORD exStyle = 0;
    std::vector<const char*> items = {};  // list entries of a combo or list box
    BOOL hidden = FALSE;
};

struct AfxDialogTemplate {
    UINT id;
    const char* caption;
    AfxDlgRect rect;              // size in dialog units (left and top are 0)
    DWORD style;
    const char* fontFace;         // "ＭＳ ゴシック"
    int fontPoints;
    std::vector<AfxDialogItem> items;
};

enum : UINT { MF_STRING = 0x0, MF_ENABLED = 0x0, MF_GRAYED = 0x1, MF_DISABLED = 0x2, MF_CHECKED = 0x8,
              MF_UNCHECKED = 0x0, MF_POPUP = 0x10, MF_SEPARATOR = 0x800, MF_BYCOMMAND = 0x0,
              MF_BYPOSITION = 0x400 };

struct AfxMenuItemTemplate {
    const char* text;             // null for a separator
    UINT id;                      // command id; 0 for a popup or a separator
    std::vector<AfxMenuItemTemplate> popup = {};
    UINT flags = 0;               // MF_GRAYED, MF_CHECKED
};

struct AfxMenuTemplate {
    UINT id;
    std::vector<AfxMenuItemTemplate> items;
};

struct AfxToolBarTemplate {
    UINT id;
    int buttonWidth, buttonHeight;
    std::vector<UINT> commands;   // ID_SEPARATOR (0) for a gap
    const char* image;            // the strip of button images, a file under res/
};

enum : BYTE { FVIRTKEY = 0x1, FSHIFT = 0x4, FCONTROL = 0x8, FALT = 0x10 };
struct ACCEL { BYTE fVirt; WORD key; WORD cmd; };
struct AfxAcceleratorTemplate {
    UINT id;
    std::vector<ACCEL> keys;
};

struct AfxStringTemplate {
    UINT id;
    const char* text;
};

enum : int { AFX_IMAGE_BITMAP = 0, AFX_IMAGE_ICON = 1 };
struct AfxImageTemplate {
    UINT id;
    int kind;
    const char* file;             // relative to res/ beside the program
};

BOOL AfxRegisterDialogTemplate(const AfxDialogTemplate* t);
BOOL AfxRegisterMenuTemplate(const AfxMenuTemplate* t);
BOOL AfxRegisterToolBarTemplate(const AfxToolBarTemplate* t);
BOOL AfxRegisterAcceleratorTemplate(const AfxAcceleratorTemplate* t);
BOOL AfxRegisterStrings(const std::vector<AfxStringTemplate>* table);
BOOL AfxRegisterImages(const std::vector<AfxImageTemplate>* table);

const AfxDialogTemplate* AfxFindDialogTemplate(UINT id);
const AfxMenuTemplate* AfxFindMenuTemplate(UINT id);
const AfxToolBarTemplate* AfxFindToolBarTemplate(UINT id);
const AfxAcceleratorTemplate* AfxFindAcceleratorTemplate(UINT id);
const AfxImageTemplate* AfxFindImage(UINT id, int kind);
// The string of the table; FALSE when there is none.
BOOL AfxLoadString(UINT id, CString& text);

// Every table registered so far, kept to be put back. Since the first of an id stays, a test
// that registers its own tables takes what it registered away again, or a later test with its
// own table of that id would get this one's.
class CResourceRegistryState {
public:
    static CResourceRegistryState Save();
    void Restore() const;

private:
    struct Tables;
    std::shared_ptr<const Tables> m_tables;
};
// The folder the images are read from: res/ in the program folder.
CString AfxGetResourceFolder();

