/*
 * Ties a view window to its document and frame: creation registers the view with the document in
 * the create context, destruction clears the frame's active view and unregisters it, and the
 * object deletes itself once its window is gone. Painting and printing each call OnPrepareDC and
 * then the subclass's OnDraw. Commands the window leaves unhandled go on to the document.
 */
#include "framework/ui/View.h"

#include "framework/ui/Backend.h"
#include "framework/ui/DC.h"
#include "framework/ui/Document.h"
#include "framework/ui/FrameWnd.h"
#include "framework/ui/WindowClasses.h"

IMPLEMENT_DYNAMIC(CView, CWnd)
IMPLEMENT_DYNCREATE(CTreeView, CView)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
END_MESSAGE_MAP()

BOOL CView::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                   void* createParams)
{
    return CWnd::Create(className, windowName, style, rect, parent, id, createParams);
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs)
{
    // Only an unset class is filled, so the class CTreeView sets before calling here is kept.
    if (!cs.lpszClass) cs.lpszClass = AFX_WC_FRAME;
    return TRUE;
}

int CView::OnCreate(LPCREATESTRUCT cs)
{
    CCreateContext* context = static_cast<CCreateContext*>(cs->lpCreateParams);
    // With no context, or no current document in it, the view is left without a document.
    if (context && context->m_pCurrentDoc) context->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy()
{
    // The frame drops its active-view pointer before the document lets go of the view.
    if (CFrameWnd* frame = GetParentFrame())
        if (frame->GetActiveView() == this) frame->SetActiveView(nullptr, FALSE);
    if (m_pDocument) m_pDocument->RemoveView(this);
    Default();
}

// Views must be created with new, because the window's teardown ends the object.
void CView::PostNcDestroy() { delete this; }

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM)
{
    OnInitialUpdate();
    return 0;
}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView* sender, LPARAM, CObject*)
{
    // Only the sender is skipped; a null sender, as from OnInitialUpdate, repaints this view too.
    if (sender != this) Invalidate();
}

void CView::OnActivateView(BOOL, CView*, CView*) {}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CView::OnPreparePrinting(CPrintInfo* info) { return DoPreparePrinting(info); }

BOOL CView::DoPreparePrinting(CPrintInfo* info) { return AfxGetBackend()->PrintDialog(*info); }

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}
void CView::OnEndPrinting(CDC*, CPrintInfo*) {}
void CView::OnPrint(CDC* dc, CPrintInfo*) { OnDraw(dc); }

void CView::OnFilePrint()
{
    CPrintInfo info;
    if (!OnPreparePrinting(&info)) return;
    CPrinterDC dc;
    if (!dc.StartPrinting(info)) return;
    OnBeginPrinting(&dc, &info);
    // With the defaults, m_nToPage 1 and m_nMaxPage 0xFFFF, only page 1 prints.
    UINT last = info.m_nToPage < info.m_nMaxPage ? info.m_nToPage : info.m_nMaxPage;
    for (info.m_nCurPage = info.m_nFromPage; info.m_nCurPage <= last && info.m_bContinuePrinting; ++info.m_nCurPage) {
        dc.StartPage();
        OnPrepareDC(&dc, &info);
        // OnPrepareDC may clear m_bContinuePrinting to end the job before this page is drawn.
        if (!info.m_bContinuePrinting) break;
        OnPrint(&dc, &info);
        dc.EndPage();
    }
    OnEndPrinting(&dc, &info);
    dc.EndPrinting();
}

BOOL CTreeView::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.lpszClass = AFX_WC_TREEVIEW;
    return CView::PreCreateWindow(cs);
}

CTreeCtrl& CTreeView::GetTreeCtrl() const
{
    // Refreshed on every call, so the control always wraps the view's current handle.
    m_tree.m_hWnd = m_hWnd;
    return m_tree;
}
