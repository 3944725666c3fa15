/*
 * Every resource kind lives in a process-wide map filled by the register calls and read by the
 * find calls: one map per template type from Table<T>, one for strings, and one for images keyed
 * by id and kind. Templates and image entries are held by pointer, so they must outlive their
 * registration. CResourceRegistryState copies all six maps by value so that a saved state can
 * later replace them whole.
 */
#include "framework/ui/Resource.h"

#include <map>

#include "framework/core/Paths.h"

namespace {

template <typename T>
std::map<UINT, const T*>& Table()
{
    static std::map<UINT, const T*> table;
    return table;
}

std::map<UINT, CString>& Strings()
{
    static std::map<UINT, CString> strings;
    return strings;
}

std::map<std::pair<UINT, int>, const AfxImageTemplate*>& Images()
{
    static std::map<std::pair<UINT, int>, const AfxImageTemplate*> images;
    return images;
}

// Two resources of one kind with one id are a mistake in the resource files; the first stays.
template <typename T>
BOOL Register(const T* t)
{
    if (!t) return FALSE;
    // emplace leaves an existing entry alone and reports FALSE for the duplicate id.
    return Table<T>().emplace(t->id, t).second;
}

template <typename T>
const T* Find(UINT id)
{
    auto it = Table<T>().find(id);
    return it == Table<T>().end() ? nullptr : it->second;
}

}  // namespace

BOOL AfxRegisterDialogTemplate(const AfxDialogTemplate* t) { return Register(t); }
BOOL AfxRegisterMenuTemplate(const AfxMenuTemplate* t) { return Register(t); }
BOOL AfxRegisterToolBarTemplate(const AfxToolBarTemplate* t) { return Register(t); }
BOOL AfxRegisterAcceleratorTemplate(const AfxAcceleratorTemplate* t) { return Register(t); }

BOOL AfxRegisterStrings(const std::vector<AfxStringTemplate>* table)
{
    if (!table) return FALSE;
    // The text is copied; a duplicate id keeps the first text, and the call still returns TRUE.
    for (const auto& s : *table) Strings().emplace(s.id, CString(s.text));
    return TRUE;
}

BOOL AfxRegisterImages(const std::vector<AfxImageTemplate>* table)
{
    if (!table) return FALSE;
    // Stores the address of each vector element, so the vector must stay alive and not be resized;
    // keying by id and kind lets a bitmap and an icon share an id.
    for (const auto& i : *table) Images().emplace(std::make_pair(i.id, i.kind), &i);
    return TRUE;
}

const AfxDialogTemplate* AfxFindDialogTemplate(UINT id) { return Find<AfxDialogTemplate>(id); }
const AfxMenuTemplate* AfxFindMenuTemplate(UINT id) { return Find<AfxMenuTemplate>(id); }
const AfxToolBarTemplate* AfxFindToolBarTemplate(UINT id) { return Find<AfxToolBarTemplate>(id); }
const AfxAcceleratorTemplate* AfxFindAcceleratorTemplate(UINT id) { return Find<AfxAcceleratorTemplate>(id); }

const AfxImageTemplate* AfxFindImage(UINT id, int kind)
{
    auto it = Images().find(std::make_pair(id, kind));
    return it == Images().end() ? nullptr : it->second;
}

BOOL AfxLoadString(UINT id, CString& text)
{
    auto it = Strings().find(id);
    if (it == Strings().end()) {
        // A missing id leaves text empty rather than unchanged.
        text.Empty();
        return FALSE;
    }
    text = it->second;
    return TRUE;
}

struct CResourceRegistryState::Tables {
    std::map<UINT, const AfxDialogTemplate*> dialogs;
    std::map<UINT, const AfxMenuTemplate*> menus;
    std::map<UINT, const AfxToolBarTemplate*> toolBars;
    std::map<UINT, const AfxAcceleratorTemplate*> accelerators;
    std::map<UINT, CString> strings;
    std::map<std::pair<UINT, int>, const AfxImageTemplate*> images;
};

CResourceRegistryState CResourceRegistryState::Save()
{
    CResourceRegistryState state;
    state.m_tables = std::make_shared<const Tables>(Tables{Table<AfxDialogTemplate>(), Table<AfxMenuTemplate>(),
                                                           Table<AfxToolBarTemplate>(),
                                                           Table<AfxAcceleratorTemplate>(), Strings(), Images()});
    return state;
}

void CResourceRegistryState::Restore() const
{
    if (!m_tables) return;
    // Replaces each map whole, so everything registered after Save is dropped; a
    // default-constructed state has no tables and restores nothing.
    Table<AfxDialogTemplate>() = m_tables->dialogs;
    Table<AfxMenuTemplate>() = m_tables->menus;
    Table<AfxToolBarTemplate>() = m_tables->toolBars;
    Table<AfxAcceleratorTemplate>() = m_tables->accelerators;
    Strings() = m_tables->strings;
    Images() = m_tables->images;
}

CString AfxGetResourceFolder() { return AfxGetProgramFolder() + "res/"; }
