// CMenu: a menu bar or popup menu, built from a menu template or item by item. A menu owns its
// popups; positions count from 0 and include separators.
#pragma once

#include <memory>
#include <vector>

#include "framework/ui/Resource.h"

class CMenu {
public:
    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;
    operator HMENU() const { return m_hMenu; }
    static CMenu* FromHandle(HMENU h) { return h; }
    HMENU GetSafeHmenu() const { return m_hMenu; }

    BOOL LoadMenu(UINT id);
    BOOL CreateMenu();
    BOOL CreatePopupMenu() { return CreateMenu(); }
    BOOL DestroyMenu();

    UINT GetMenuItemCount() const { return (UINT)m_items.size(); }
    // The command id at a position: -1 (all bits set) for a popup, 0 for a separator.
    UINT GetMenuItemID(int pos) const;
    CMenu* GetSubMenu(int pos) const;
    int GetMenuString(UINT idOrPos, CString& text, UINT flags) const;
    UINT GetMenuState(UINT idOrPos, UINT flags) const;
    BOOL AppendMenu(UINT flags, UINT_PTR idOrPopup = 0, LPCTSTR text = nullptr);
    BOOL InsertMenu(UINT idOrPos, UINT flags, UINT_PTR idOrPopup = 0, LPCTSTR text = nullptr);
    BOOL ModifyMenu(UINT idOrPos, UINT flags, UINT_PTR idOrPopup = 0, LPCTSTR text = nullptr);
    BOOL DeleteMenu(UINT idOrPos, UINT flags);
    BOOL RemoveMenu(UINT idOrPos, UINT flags) { return DeleteMenu(idOrPos, flags); }
    // Returns the previous state (MF_ENABLED, MF_GRAYED | MF_DISABLED) or -1 when there is no such item.
    UINT EnableMenuItem(UINT idOrPos, UINT flags);
    UINT CheckMenuItem(UINT idOrPos, UINT flags);

    struct Item {
        UINT flags = 0;
        UINT id = 0;
        CString text;
        std::unique_ptr<CMenu> popup;
    };
    const std::vector<Item>& Items() const { return m_items; }

private:
    // The menu holding the item and its index there; searches popups for a command id.
    BOOL Locate(UINT idOrPos, UINT flags, CMenu*& menu, size_t& index) const;
    void Build(const std::vector<AfxMenuItemTemplate>& items);
    std::vector<Item> m_items;
};

// What a backend or a test driver tells a menu's owner while the user works in an open menu:
// the item at a position of a menu became highlighted (by the mouse or by keys; an opened
// popup highlights its own title), or the whole menu closed. Both are WM_MENUSELECT, whose
// word parameters are the item's command id (a popup's position) and its MF_ flags, or 0xFFFF
// flags and no menu when the menu closed.
void AfxMenuSelect(HWND owner, CMenu* menu, UINT pos);
void AfxMenuClosed(HWND owner);

// The key table of a window: keys to command ids.
class CAcceleratorTable {
public:
    BOOL Load(UINT id);
    // The command of a key with the current modifier state; 0 when none.
    UINT Translate(UINT virtualKey, BOOL shift, BOOL control, BOOL alt) const;

private:
    std::vector<ACCEL> m_keys;
};
