/*
 * A menu is a tree of Items, each owning its popup as a separate CMenu; its HMENU is its own
 * address, set by CreateMenu and cleared by DestroyMenu. Calls taking an id or a position go
 * through Locate, which indexes this menu directly or searches popups depth-first for a command
 * id. AfxMenuSelect and AfxMenuClosed report menu activity to an owner as WM_MENUSELECT, and
 * CAcceleratorTable maps keys to command ids.
 */
#include "framework/ui/Menu.h"

#include "framework/ui/Wnd.h"

BOOL CMenu::CreateMenu()
{
    m_items.clear();
    m_hMenu = this;
    return TRUE;
}

BOOL CMenu::DestroyMenu()
{
    m_items.clear();
    m_hMenu = nullptr;
    return TRUE;
}

void CMenu::Build(const std::vector<AfxMenuItemTemplate>& items)
{
    for (const AfxMenuItemTemplate& t : items) {
        Item item;
        item.text = t.text ? t.text : "";
        item.id = t.id;
        item.flags = t.flags;
        // A null text makes a separator whatever flags the template gives.
        if (!t.text) item.flags |= MF_SEPARATOR;
        // An item with child items, or with text and id 0, becomes a popup; the second case gives
        // an empty popup.
        if (!t.popup.empty() || (t.text && t.id == 0)) {
            item.flags |= MF_POPUP;
            item.popup = std::make_unique<CMenu>();
            item.popup->CreateMenu();
            item.popup->Build(t.popup);
        }
        m_items.push_back(std::move(item));
    }
}

BOOL CMenu::LoadMenu(UINT id)
{
    const AfxMenuTemplate* t = AfxFindMenuTemplate(id);
    if (!t) return FALSE;
    // CreateMenu clears the old items, so loading replaces the menu's contents.
    CreateMenu();
    Build(t->items);
    return TRUE;
}

UINT CMenu::GetMenuItemID(int pos) const
{
    if (pos < 0 || pos >= (int)m_items.size()) return (UINT)-1;
    const Item& item = m_items[(size_t)pos];
    // The popup test comes first, so a popup reports -1 even with separator flags.
    if (item.popup) return (UINT)-1;
    if (item.flags & MF_SEPARATOR) return 0;
    return item.id;
}

CMenu* CMenu::GetSubMenu(int pos) const
{
    if (pos < 0 || pos >= (int)m_items.size()) return nullptr;
    return m_items[(size_t)pos].popup.get();
}

BOOL CMenu::Locate(UINT idOrPos, UINT flags, CMenu*& menu, size_t& index) const
{
    CMenu* self = const_cast<CMenu*>(this);
    if (flags & MF_BYPOSITION) {
        // By position only this menu's own items count; popups are not entered.
        if (idOrPos >= m_items.size()) return FALSE;
        menu = self;
        index = idOrPos;
        return TRUE;
    }
    for (size_t i = 0; i < m_items.size(); ++i) {
        const Item& item = m_items[i];
        if (!item.popup && !(item.flags & MF_SEPARATOR) && item.id == idOrPos) {
            menu = self;
            index = i;
            return TRUE;
        }
        // Returns the first match in item order, searching each popup before the items after it;
        // popup titles are never matched by id.
        if (item.popup && item.popup->Locate(idOrPos, flags, menu, index)) return TRUE;
    }
    return FALSE;
}

int CMenu::GetMenuString(UINT idOrPos, CString& text, UINT flags) const
{
    CMenu* m;
    size_t i;
    text.Empty();
    if (!Locate(idOrPos, flags, m, i)) return 0;
    text = m->m_items[i].text;
    return text.GetLength();
}

UINT CMenu::GetMenuState(UINT idOrPos, UINT flags) const
{
    CMenu* m;
    size_t i;
    if (!Locate(idOrPos, flags, m, i)) return (UINT)-1;
    const Item& item = m->m_items[i];
    UINT state = item.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP);
    // A popup's item count goes into bits 8 and up: a grayed popup of 3 items gives 0x1 | 0x10 |
    // 0x300 = 0x311.
    if (item.popup) state |= item.popup->GetMenuItemCount() << 8;
    return state;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrPopup, LPCTSTR text)
{
    return InsertMenu((UINT)m_items.size(), flags | MF_BYPOSITION, idOrPopup, text);
}

BOOL CMenu::InsertMenu(UINT idOrPos, UINT flags, UINT_PTR idOrPopup, LPCTSTR text)
{
    CMenu* target = this;
    // By command id the new item goes in front of the located item, inside whichever menu holds
    // it; by position it lands here.
    size_t index = m_items.size();
    if (flags & MF_BYPOSITION) {
        // A position past the end appends.
        if (idOrPos < m_items.size()) index = idOrPos;
    } else if (!Locate(idOrPos, flags, target, index)) {
        return FALSE;
    }
    Item item;
    item.flags = flags & ~MF_BYPOSITION;
    item.text = text ? text : "";
    if (flags & MF_POPUP) {
        // The new item takes the popup over; it must be a menu of its own.
        CMenu* popup = reinterpret_cast<CMenu*>(idOrPopup);
        if (!popup) return FALSE;
        item.popup = std::make_unique<CMenu>();
        item.popup->CreateMenu();
        // Moves the items out of the caller's menu into a fresh one; the caller's CMenu object
        // stays the caller's, left empty.
        item.popup->m_items = std::move(popup->m_items);
        popup->m_items.clear();
    } else {
        item.id = (UINT)idOrPopup;
    }
    target->m_items.insert(target->m_items.begin() + (long)index, std::move(item));
    return TRUE;
}

BOOL CMenu::ModifyMenu(UINT idOrPos, UINT flags, UINT_PTR idOrPopup, LPCTSTR text)
{
    CMenu* m;
    size_t i;
    if (!Locate(idOrPos, flags, m, i)) return FALSE;
    Item& item = m->m_items[i];
    // Any popup of the item is destroyed with its items and MF_POPUP is dropped, so the item
    // becomes a plain command with idOrPopup as its id.
    item.flags = flags & ~(MF_BYPOSITION | MF_POPUP);
    item.text = text ? text : "";
    item.id = (UINT)idOrPopup;
    item.popup.reset();
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT idOrPos, UINT flags)
{
    CMenu* m;
    size_t i;
    if (!Locate(idOrPos, flags, m, i)) return FALSE;
    // Erasing destroys the item's popup with it.
    m->m_items.erase(m->m_items.begin() + (long)i);
    return TRUE;
}

UINT CMenu::EnableMenuItem(UINT idOrPos, UINT flags)
{
    CMenu* m;
    size_t i;
    if (!Locate(idOrPos, flags, m, i)) return (UINT)-1;
    Item& item = m->m_items[i];
    UINT old = item.flags & (MF_GRAYED | MF_DISABLED);
    // MF_ENABLED is 0, so it clears both bits: an item that was MF_GRAYED | MF_DISABLED returns
    // 0x3 and becomes enabled.
    item.flags = (item.flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    return old;
}

UINT CMenu::CheckMenuItem(UINT idOrPos, UINT flags)
{
    CMenu* m;
    size_t i;
    if (!Locate(idOrPos, flags, m, i)) return (UINT)-1;
    Item& item = m->m_items[i];
    UINT old = item.flags & MF_CHECKED;
    item.flags = (item.flags & ~MF_CHECKED) | (flags & MF_CHECKED);
    return old;
}

void AfxMenuSelect(HWND owner, CMenu* menu, UINT pos)
{
    if (!AfxIsLiveWindow(owner) || !menu || pos >= menu->GetMenuItemCount()) return;
    const CMenu::Item& item = menu->Items()[pos];
    UINT flags = item.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR);
    if (item.popup) flags |= MF_POPUP;
    // A popup reports its position in place of an id, a separator 0.
    UINT id = (flags & MF_POPUP) ? pos : (flags & MF_SEPARATOR) ? 0 : item.id;
    ::SendMessage(owner, WM_MENUSELECT, MAKEWPARAM(id, flags), reinterpret_cast<LPARAM>(menu));
}

void AfxMenuClosed(HWND owner)
{
    if (AfxIsLiveWindow(owner)) ::SendMessage(owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
}

BOOL CAcceleratorTable::Load(UINT id)
{
    const AfxAcceleratorTemplate* t = AfxFindAcceleratorTemplate(id);
    if (!t) return FALSE;
    // Copies the keys, replacing any table loaded before.
    m_keys = t->keys;
    return TRUE;
}

UINT CAcceleratorTable::Translate(UINT vk, BOOL shift, BOOL control, BOOL alt) const
{
    for (const ACCEL& a : m_keys) {
        // Only virtual-key entries count, and each modifier must match exactly: an entry for
        // Ctrl+S does not fire for Ctrl+Shift+S. The first match in table order wins.
        if (a.key != vk || !(a.fVirt & FVIRTKEY)) continue;
        if (((a.fVirt & FSHIFT) != 0) != (shift != 0)) continue;
        if (((a.fVirt & FCONTROL) != 0) != (control != 0)) continue;
        if (((a.fVirt & FALT) != 0) != (alt != 0)) continue;
        return a.cmd;
    }
    return 0;
}
