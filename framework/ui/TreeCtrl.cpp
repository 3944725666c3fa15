/*
 * Keeps a tree of items on the window's data, each node owning its children, and hands out raw
 * node pointers as item handles. Most calls that take an item first check with Contains that the
 * item is in this tree, and refuse it otherwise. Changes to the items or the selection are
 * reported to the backend. The AfxUser methods act out a user's clicks and keys: they move the
 * selection through SelectItem and tell the owner with WM_NOTIFY. AfxTreeCtrlOf maps a window of
 * the tree class back to its control.
 */
#include "framework/ui/TreeCtrl.h"

#include <algorithm>

#include "framework/ui/Backend.h"
#include "framework/ui/DC.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/View.h"
#include "framework/ui/WindowClasses.h"

namespace {

// Depth-first search below root, not counting root itself; its cost grows with the whole tree, and
// each call that checks an item pays it.
bool Contains(const AfxTreeNode* root, const AfxTreeNode* node)
{
    for (const auto& c : root->children)
        if (c.get() == node || Contains(c.get(), node)) return true;
    return false;
}

// Counts every descendant but not n itself: a root with two children, one of which has three of
// its own, gives 5.
UINT Count(const AfxTreeNode* n)
{
    UINT k = 0;
    for (const auto& c : n->children) k += 1 + Count(c.get());
    return k;
}

// The rows the tree shows, top to bottom: every item whose parents are all expanded.
void AddRows(const AfxTreeNode* n, std::vector<HTREEITEM>& rows)
{
    for (const auto& c : n->children) {
        // A collapsed item is still a row; only its children are left out.
        rows.push_back(c.get());
        if (c->expanded) AddRows(c.get(), rows);
    }
}

// A notification to the owner, or to the tree's own class when it has no parent.
void Notify(HWND h, UINT code)
{
    NMHDR nm{h, h->id, code};
    if (h->parent) ::SendMessage(h->parent, WM_NOTIFY, h->id, reinterpret_cast<LPARAM>(&nm));
    else if (h->pWnd) {
        LRESULT r = 0;
        h->pWnd->OnChildNotify(WM_NOTIFY, reinterpret_cast<WPARAM>(&r), reinterpret_cast<LPARAM>(&nm), &r);
    }
}

}  // namespace

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(AFX_WC_TREEVIEW, "", style, rect, parent, id);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, HTREEITEM parent, HTREEITEM insertAfter)
{
    return InsertItem(text, 0, 0, parent, insertAfter);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent, HTREEITEM insertAfter)
{
    if (!IsWindow()) return nullptr;
    // TVI_ROOT and null both mean the top level; any other parent must be in this tree.
    AfxTreeNode* p = (parent == TVI_ROOT || parent == nullptr) ? &m_hWnd->treeRoot : parent;
    if (p != &m_hWnd->treeRoot && !Contains(&m_hWnd->treeRoot, p)) return nullptr;
    auto node = std::make_unique<AfxTreeNode>();
    node->text = text;
    node->image = image;
    node->selectedImage = selectedImage;
    node->parent = p;
    // The raw pointer is taken before the move empties node; it is the handle returned.
    AfxTreeNode* raw = node.get();
    auto& kids = p->children;
    if (insertAfter == TVI_FIRST) kids.insert(kids.begin(), std::move(node));
    else if (insertAfter == TVI_LAST || insertAfter == nullptr) kids.push_back(std::move(node));
    else {
        auto it = std::find_if(kids.begin(), kids.end(), [&](const auto& c) { return c.get() == insertAfter; });
        // An insertAfter that is not one of p's children appends at the end instead of failing.
        kids.insert(it == kids.end() ? kids.end() : it + 1, std::move(node));
    }
    AfxGetBackend()->WindowChanged(m_hWnd, AFX_CHANGED_ITEMS);
    return raw;
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item)
{
    if (!IsWindow() || !item) return FALSE;
    if (item == TVI_ROOT) return DeleteAllItems();
    if (!Contains(&m_hWnd->treeRoot, item)) return FALSE;
    // A selection on the item or inside its subtree is cleared first, so treeSel is not left
    // pointing at a node freed here.
    if (m_hWnd->treeSel && (m_hWnd->treeSel == item || Contains(item, m_hWnd->treeSel))) m_hWnd->treeSel = nullptr;
    auto& kids = item->parent->children;
    // Erasing the owning pointer frees the item together with its whole subtree.
    kids.erase(std::remove_if(kids.begin(), kids.end(), [&](const auto& c) { return c.get() == item; }), kids.end());
    AfxGetBackend()->WindowChanged(m_hWnd, AFX_CHANGED_ITEMS);
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems()
{
    if (!IsWindow()) return FALSE;
    m_hWnd->treeRoot.children.clear();
    m_hWnd->treeSel = nullptr;
    AfxGetBackend()->WindowChanged(m_hWnd, AFX_CHANGED_ITEMS);
    return TRUE;
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code)
{
    if (!IsWindow() || !item || !Contains(&m_hWnd->treeRoot, item)) return FALSE;
    // Any other code changes nothing but still returns TRUE and is reported to the backend.
    if (code == TVE_EXPAND) item->expanded = TRUE;
    else if (code == TVE_COLLAPSE) item->expanded = FALSE;
    else if (code == TVE_TOGGLE) item->expanded = !item->expanded;
    AfxGetBackend()->WindowChanged(m_hWnd, AFX_CHANGED_ITEMS);
    return TRUE;
}

BOOL CTreeCtrl::IsExpanded(HTREEITEM item) const { return item && IsWindow() && Contains(&m_hWnd->treeRoot, item) && item->expanded; }

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage)
{
    if (!IsWindow() || !item || !Contains(&m_hWnd->treeRoot, item)) return FALSE;
    item->image = image;
    item->selectedImage = selectedImage;
    AfxGetBackend()->WindowChanged(m_hWnd, AFX_CHANGED_ITEMS);
    return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const
{
    if (!IsWindow() || !item || !Contains(&m_hWnd->treeRoot, item)) return FALSE;
    image = item->image;
    selectedImage = item->selectedImage;
    return TRUE;
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const
{
    return (IsWindow() && item && Contains(&m_hWnd->treeRoot, item)) ? item->text : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCTSTR text)
{
    if (!IsWindow() || !item || !Contains(&m_hWnd->treeRoot, item)) return FALSE;
    item->text = text;
    AfxGetBackend()->WindowChanged(m_hWnd, AFX_CHANGED_ITEMS);
    return TRUE;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, uintptr_t data)
{
    if (!IsWindow() || !item || !Contains(&m_hWnd->treeRoot, item)) return FALSE;
    item->data = data;
    // Unlike the other setters, no backend change is reported.
    return TRUE;
}

uintptr_t CTreeCtrl::GetItemData(HTREEITEM item) const
{
    return (IsWindow() && item && Contains(&m_hWnd->treeRoot, item)) ? item->data : 0;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const { return IsWindow() ? m_hWnd->treeSel : nullptr; }

BOOL CTreeCtrl::SelectItem(HTREEITEM item)
{
    if (!IsWindow()) return FALSE;
    // Null is accepted and clears the selection.
    if (item && !Contains(&m_hWnd->treeRoot, item)) return FALSE;
    m_hWnd->treeSel = item;
    AfxGetBackend()->WindowChanged(m_hWnd, AFX_CHANGED_SELECTION);
    return TRUE;
}

HTREEITEM CTreeCtrl::GetRootItem() const
{
    // Returns the first top-level item, not the hidden root node.
    return (IsWindow() && !m_hWnd->treeRoot.children.empty()) ? m_hWnd->treeRoot.children.front().get() : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const
{
    if (!IsWindow()) return nullptr;
    // TVI_ROOT or null gives the first top-level item, the same as GetRootItem.
    AfxTreeNode* n = (item == TVI_ROOT || !item) ? &m_hWnd->treeRoot : item;
    return n->children.empty() ? nullptr : n->children.front().get();
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const
{
    // A top-level item's parent is the hidden root node, so top-level items have siblings too.
    if (!IsWindow() || !item || !item->parent) return nullptr;
    auto& kids = item->parent->children;
    for (size_t i = 0; i + 1 < kids.size(); ++i)
        if (kids[i].get() == item) return kids[i + 1].get();
    return nullptr;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const
{
    // Top-level items report no parent instead of the hidden root.
    if (!IsWindow() || !item || item->parent == &m_hWnd->treeRoot) return nullptr;
    return item->parent;
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const
{
    switch (code) {
    case TVGN_ROOT: return GetRootItem();
    case TVGN_NEXT: return GetNextSiblingItem(item);
    case TVGN_PARENT: return GetParentItem(item);
    case TVGN_CHILD: return GetChildItem(item);
    case TVGN_CARET: return GetSelectedItem();
    case TVGN_PREVIOUS:
        if (item && item->parent) {
            auto& kids = item->parent->children;
            // Starts from the second child, so the first child gets null.
            for (size_t i = 1; i < kids.size(); ++i)
                if (kids[i].get() == item) return kids[i - 1].get();
        }
        return nullptr;
    default: return nullptr;
    }
}

UINT CTreeCtrl::GetCount() const { return IsWindow() ? Count(&m_hWnd->treeRoot) : 0; }

// The kind argument is ignored: the tree holds one list, which GetImageList returns for any kind.
CImageList* CTreeCtrl::SetImageList(CImageList* list, int)
{
    if (!IsWindow()) return nullptr;
    CImageList* old = m_hWnd->imageList;
    m_hWnd->imageList = list;
    AfxGetBackend()->WindowChanged(m_hWnd, AFX_CHANGED_ITEMS);
    return old;
}

CImageList* CTreeCtrl::GetImageList(int) const { return IsWindow() ? m_hWnd->imageList : nullptr; }

int CTreeCtrl::GetItemHeight() const
{
    if (!IsWindow()) return 0;
    CClientDC dc(const_cast<CTreeCtrl*>(this));
    // The control's font, when set, is selected so the metrics match it, and the old font is put
    // back afterwards.
    CFont* old = GetFont() ? dc.SelectObject(GetFont()) : nullptr;
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    if (old) dc.SelectObject(old);
    // For example, a 16-pixel font gives 20; 16x16 images need 18, so the row stays 20.
    int height = (int)tm.tmHeight + 4;
    if (m_hWnd->imageList) height = std::max(height, (int)m_hWnd->imageList->GetImageSize().cy + 2);
    // Kept at least 1, so the page size in AfxUserKey does not divide by zero.
    return std::max(height, 1);
}

void CTreeCtrl::AfxUserDoubleClick(HTREEITEM item)
{
    if (!IsWindow()) return;
    // SelectItem sends no TVN_SELCHANGED here, unlike AfxUserSelect.
    if (item) SelectItem(item);
    // The window is checked again after SelectItem, before the notification is built from m_hWnd.
    if (IsWindow()) Notify(m_hWnd, NM_DBLCLK);
}

BOOL CTreeCtrl::AfxUserSelect(HTREEITEM item)
{
    // Reselecting the current item is refused, so TVN_SELCHANGED goes out only when the selection
    // moves.
    if (!IsWindow() || !item || item == m_hWnd->treeSel || !Contains(&m_hWnd->treeRoot, item)) return FALSE;
    // The handle is copied so that the check after SelectItem tests the window this call started
    // with.
    HWND h = m_hWnd;
    SelectItem(item);
    if (AfxIsLiveWindow(h)) Notify(h, TVN_SELCHANGED);
    return TRUE;
}

void CTreeCtrl::AfxUserKey(UINT vk)
{
    if (!IsWindow()) return;
    HWND h = m_hWnd;
    if (vk == VK_RETURN) {
        // Enter only notifies the owner; it needs no rows and moves nothing.
        Notify(h, NM_RETURN);
        return;
    }
    std::vector<HTREEITEM> rows;
    AddRows(&h->treeRoot, rows);
    if (rows.empty()) return;
    const int last = (int)rows.size() - 1;
    // An item inside a collapsed one stands at the row of the item that hides it.
    HTREEITEM sel = h->treeSel;
    // at ends as the row of the selection or of its nearest shown ancestor, and stays -1 when
    // nothing is selected.
    int at = -1;
    for (HTREEITEM n = sel; n && n != &h->treeRoot && at < 0; n = n->parent) {
        auto it = std::find(rows.begin(), rows.end(), n);
        if (it != rows.end()) at = (int)(it - rows.begin());
    }
    CRect client;
    GetClientRect(&client);
    // A page goes on from the row it starts at to the last row of a window full.
    const int page = std::max(1, client.Height() / GetItemHeight() - 1);
    // For example, a 200-pixel window with 20-pixel rows gives 200 / 20 - 1 = 9, so PageDown from
    // row 3 goes to row 12.
    HTREEITEM target = nullptr;
    switch (vk) {
    // With no selection, Up and PageUp go to the first row, just as Down and PageDown do.
    case VK_UP: target = rows[(size_t)std::max(at - 1, 0)]; break;
    case VK_DOWN: target = rows[(size_t)(at < 0 ? 0 : std::min(at + 1, last))]; break;
    case VK_HOME: target = rows.front(); break;
    case VK_END: target = rows.back(); break;
    case VK_PRIOR: target = rows[(size_t)std::max(at - page, 0)]; break;
    case VK_NEXT: target = rows[(size_t)(at < 0 ? 0 : std::min(at + page, last))]; break;
    case VK_LEFT:
        if (!sel) return;
        // Left on an expanded item with children collapses it; otherwise Left moves to the parent,
        // and a top-level item stays put.
        if (sel->expanded && !sel->children.empty()) {
            Expand(sel, TVE_COLLAPSE);
            return;
        }
        target = sel->parent != &h->treeRoot ? sel->parent : nullptr;
        break;
    case VK_RIGHT:
        if (!sel || sel->children.empty()) return;
        // Right on a collapsed item only expands it; a second Right moves to the first child.
        if (!sel->expanded) {
            Expand(sel, TVE_EXPAND);
            return;
        }
        target = sel->children.front().get();
        break;
    default: return;
    }
    // Moves go through AfxUserSelect, so the owner gets TVN_SELCHANGED, and a target that is
    // already selected does nothing.
    if (target) AfxUserSelect(target);
}

CTreeCtrl* AfxTreeCtrlOf(HWND h)
{
    // Only live windows of the tree class qualify; a CTreeView hands back its own GetTreeCtrl(),
    // and any other object must itself be a CTreeCtrl.
    if (!AfxIsLiveWindow(h) || h->className != AFX_WC_TREEVIEW) return nullptr;
    if (auto* view = dynamic_cast<CTreeView*>(h->pWnd)) return &view->GetTreeCtrl();
    return dynamic_cast<CTreeCtrl*>(h->pWnd);
}
