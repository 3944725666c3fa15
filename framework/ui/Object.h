// CObject and run-time classes: what lets a document template or a splitter create a view, a
// frame or a document from its class description.
#pragma once

#include "framework/core/Types.h"

class CObject;
class CArchive;

// The description of a class: its name, a factory that is null when the class cannot be created
// from its description, and its base class's description.
struct CRuntimeClass {
    LPCSTR m_lpszClassName;
    CObject* (*m_pfnCreateObject)();
    CRuntimeClass* m_pBaseClass;

    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;
};

class CObject {
public:
    virtual ~CObject() = default;
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual void Serialize(CArchive&) {}
    // Asks the virtual GetRuntimeClass, so the answer follows the object's actual type, not the
    // pointer's static type.
    BOOL IsKindOf(const CRuntimeClass* c) const { return GetRuntimeClass()->IsDerivedFrom(c); }
    static CRuntimeClass classCObject;
};

// RUNTIME_CLASS(CView) expands to &CView::classCView, the static member the DECLARE macros add.
#define RUNTIME_CLASS(c) (&c::class##c)
#define DECLARE_DYNAMIC(c)          \
public:                             \
    static CRuntimeClass class##c;  \
    CRuntimeClass* GetRuntimeClass() const override;
#define DECLARE_DYNCREATE(c) \
    DECLARE_DYNAMIC(c)       \
    static CObject* CreateObject();
// IMPLEMENT_DYNAMIC gives no factory, so CreateObject on such a class returns null;
// IMPLEMENT_DYNCREATE supplies one that news the class, which needs a default constructor.
#define IMPLEMENT_DYNAMIC(c, base)                                   \
    CRuntimeClass c::class##c = {#c, nullptr, RUNTIME_CLASS(base)}; \
    CRuntimeClass* c::GetRuntimeClass() const { return RUNTIME_CLASS(c); }
#define IMPLEMENT_DYNCREATE(c, base)                                     \
    CObject* c::CreateObject() { return new c; }                         \
    CRuntimeClass c::class##c = {#c, c::CreateObject, RUNTIME_CLASS(base)}; \
    CRuntimeClass* c::GetRuntimeClass() const { return RUNTIME_CLASS(c); }
