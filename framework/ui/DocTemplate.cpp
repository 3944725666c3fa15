#include "framework/ui/DocTemplate.h"

#include "framework/core/Paths.h"
#include "framework/ui/Document.h"
#include "framework/ui/FrameWnd.h"
#include "framework/ui/Resource.h"
#include "framework/ui/View.h"
#include "framework/ui/WinApp.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CDocTemplate::CDocTemplate(UINT idResource, CRuntimeClass* docClass, CRuntimeClass* frameClass, CRuntimeClass* viewClass)
    : m_nIDResource(idResource), m_pDocClass(docClass), m_pFrameClass(frameClass), m_pViewClass(viewClass)
{
    AfxLoadString(idResource, m_strDocStrings);
}

BOOL CDocTemplate::GetDocString(CString& text, DocStringIndex index) const
{
    text.Empty();
    CString rest = m_strDocStrings;
    for (int i = 0; i < (int)index; ++i) {
        int nl = rest.Find('\n');
        if (nl < 0) return FALSE;
        rest = rest.Mid(nl + 1);
    }
    int nl = rest.Find('\n');
    text = nl >= 0 ? rest.Left(nl) : rest;
    return !text.IsEmpty();
}

CDocument* CDocTemplate::CreateNewDocument()
{
    CDocument* doc = m_pDocClass ? dynamic_cast<CDocument*>(m_pDocClass->CreateObject()) : nullptr;
    if (doc) doc->m_pDocTemplate = this;
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* doc, CFrameWnd*)
{
    CCreateContext context;
    context.m_pCurrentDoc = doc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    CFrameWnd* frame = m_pFrameClass ? dynamic_cast<CFrameWnd*>(m_pFrameClass->CreateObject()) : nullptr;
    if (!frame) return nullptr;
    // A frame whose creation failed has destroyed its window, and with it itself.
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) return nullptr;
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible)
{
    if (frame) frame->InitialUpdateFrame(doc, makeVisible);
}

void CDocTemplate::SetDefaultTitle(CDocument* doc)
{
    CString title;
    if (!GetDocString(title, docName) || title.IsEmpty()) title = "無題";
    doc->SetTitle(title);
}

CSingleDocTemplate::~CSingleDocTemplate() { delete m_pOnlyDoc; }

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR name, BOOL makeVisible)
{
    // The document keeps the full path: a relative name (from the command line) would name
    // another file once the current folder changes, and its recent-file entry would not match
    // the same file opened through a dialog.
    const CString fullPath = AfxFullPath(name);
    LPCTSTR path = name ? (LPCTSTR)fullPath : nullptr;
    CDocument* doc = m_pOnlyDoc;
    CFrameWnd* frame = nullptr;
    BOOL created = FALSE, frameMade = FALSE;
    if (doc) {
        if (!doc->SaveModified()) return nullptr;
        POSITION pos = doc->GetFirstViewPosition();
        if (CView* v = doc->GetNextView(pos)) frame = v->GetParentFrame();
    } else {
        doc = CreateNewDocument();
        if (!doc) return nullptr;
        m_pOnlyDoc = doc;
        created = TRUE;
    }
    if (!frame) {
        frame = CreateNewFrame(doc, nullptr);
        if (!frame) {
            if (created) {
                m_pOnlyDoc = nullptr;
                delete doc;
            }
            return nullptr;
        }
        frameMade = TRUE;
        if (CWinApp* app = AfxGetApp())
            if (!app->m_pMainWnd) app->m_pMainWnd = frame;
    }
    if (!path || !*path) {
        SetDefaultTitle(doc);
        if (!doc->OnNewDocument()) return nullptr;
    } else {
        // A document marks itself modified once it starts reading; a file that could not even
        // be opened (gone, no permission) leaves it as it was, edits and name included.
        const BOOL wasModified = doc->IsModified();
        doc->SetModifiedFlag(FALSE);
        if (!doc->OnOpenDocument(path)) {
            if (!created && !doc->IsModified()) {
                doc->SetModifiedFlag(wasModified);
                return nullptr;
            }
            // The failed read may have emptied the document; it becomes a fresh one rather
            // than a half-read one, and every view is set up for it as for a new document: a
            // view that builds its contents only in its initial update would otherwise go on
            // showing the document that was there before. A frame made for this open and not
            // shown yet stays hidden: its caller decides what follows the failure.
            SetDefaultTitle(doc);
            doc->OnNewDocument();
            InitialUpdateFrame(frame, doc, makeVisible && !frameMade);
            return nullptr;
        }
        doc->SetPathName(path);
    }
    InitialUpdateFrame(frame, doc, makeVisible);
    return doc;
}
