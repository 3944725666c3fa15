/*
 * Implements runtime class checks, message-map lookup and command dispatch for CCmdTarget, plus a
 * process-wide wait-cursor count and CCmdUI updates. OnCmdMsg finds its entry through
 * FindMessageEntry, which searches a map and then each base map. CCmdUI::DoUpdate calls OnCmdMsg
 * for the update entry first, then again with pHandlerInfo to ask only whether a command handler
 * exists.
 */
#include "framework/ui/CmdTarget.h"

#include "framework/ui/Backend.h"

CRuntimeClass CObject::classCObject = {"CObject", nullptr, nullptr};
CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    // Walks from this class up through its bases, so a class counts as derived from itself.
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
        if (c == base) return TRUE;
    return FALSE;
}

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id)
{
    for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        // Each table ends at the entry with a null pfn. The first match in the most derived map
        // wins, so a derived class's entry hides its base's entry for the same message.
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e) {
            if (e->nMessage != message || e->nCode != code) continue;
            if (message == WM_COMMAND || message == WM_NOTIFY) {
                // Only command and notify entries test the id, and both ends of the range count.
                // Other messages match on message and code alone.
                if (id < e->nID || id > e->nLastID) continue;
            }
            return e;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(GetMessageMap(), WM_COMMAND, (UINT)nCode, nID);
    if (!e) return FALSE;
    if (pHandlerInfo) return TRUE;  // only asked whether someone handles it
    if ((UINT)nCode == CN_UPDATE_COMMAND_UI) {
        e->pfn(this, nID, reinterpret_cast<LPARAM>(pExtra));
        return TRUE;
    }
    LRESULT r = e->pfn(this, nID, 0);
    return r != -1;  // an ON_COMMAND_EX handler may pass the command on
}

static int g_waitCursor = 0;

void CCmdTarget::BeginWaitCursor()
{
    // Nested calls show the cursor only on the first Begin. EndWaitCursor hides it when the count
    // returns to zero and ignores unmatched calls.
    if (g_waitCursor++ == 0) AfxGetBackend()->SetWaitCursor(TRUE);
}

void CCmdTarget::EndWaitCursor()
{
    if (g_waitCursor > 0 && --g_waitCursor == 0) AfxGetBackend()->SetWaitCursor(FALSE);
}

void CCmdTarget::RestoreWaitCursor()
{
    if (g_waitCursor > 0) AfxGetBackend()->SetWaitCursor(TRUE);
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler)
{
    if (!target) return FALSE;
    m_bEnableChanged = FALSE;
    BOOL handled = target->OnCmdMsg(m_nID, (int)CN_UPDATE_COMMAND_UI, this, nullptr);
    if (!handled && disableIfNoHandler && !m_bEnableChanged) {
        // A command nobody handles cannot be chosen.
        if (!target->OnCmdMsg(m_nID, CN_COMMAND, nullptr, &handled)) Enable(FALSE);
    }
    return handled;
}
