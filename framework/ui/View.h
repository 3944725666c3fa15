// CView: a window that shows a document. CTreeView is a view whose window is a tree control.
#pragma once

#include "framework/ui/TreeCtrl.h"
#include "framework/ui/Wnd.h"

class CDocument;
class CDC;
class CFrameWnd;

// Carries a job's page range and progress from CView::OnFilePrint through each printing override,
// which may change them.
class CPrintInfo {
public:
    void SetMinPage(UINT page) { m_nMinPage = page; }
    void SetMaxPage(UINT page) { m_nMaxPage = page; }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }
    UINT GetFromPage() const { return m_nFromPage; }
    UINT GetToPage() const { return m_nToPage; }

    // Pages print from m_nFromPage to the smaller of m_nToPage and m_nMaxPage, so the defaults
    // give page 1 alone.
    UINT m_nMinPage = 1, m_nMaxPage = 0xFFFF;
    UINT m_nFromPage = 1, m_nToPage = 1;
    UINT m_nCurPage = 1;
    BOOL m_bContinuePrinting = TRUE;
    BOOL m_bDirect = FALSE;
    CRect m_rectDraw;
    CString m_strPrinter;  // chosen by the print dialog; a file name when printing to PDF
};

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CDocument* GetDocument() const { return m_pDocument; }
    BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                void* createParams = nullptr) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // Every paint ends here, and so does every printed page unless OnPrint is overridden.
    virtual void OnDraw(CDC* dc) = 0;
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
    // Called with no print info before painting and with it before each printed page.
    virtual void OnPrepareDC(CDC*, CPrintInfo* = nullptr) {}
    virtual void OnActivateView(BOOL activate, CView* activated, CView* deactivated);

    // Printing.
    virtual BOOL OnPreparePrinting(CPrintInfo* info);
    // Not virtual: hands the print info to the backend's print dialog and returns its answer.
    BOOL DoPreparePrinting(CPrintInfo* info);
    virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info);
    virtual void OnPrint(CDC* dc, CPrintInfo* info);
    virtual void OnEndPrinting(CDC* dc, CPrintInfo* info);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    CFrameWnd* GetParentFrame() const { return CWnd::GetParentFrame(); }

protected:
    int OnCreate(LPCREATESTRUCT cs);
    void OnDestroy();
    void OnPaint();
    void OnFilePrint();
    LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);
    void PostNcDestroy() override;

    // Left for CDocument, the friend below, to set; OnDestroy and OnCmdMsg test it for null before
    // use.
    CDocument* m_pDocument = nullptr;
    friend class CDocument;

    DECLARE_MESSAGE_MAP()
};

class CTreeView : public CView {
    DECLARE_DYNCREATE(CTreeView)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    CTreeCtrl& GetTreeCtrl() const;
    void OnDraw(CDC*) override {}

private:
    mutable CTreeCtrl m_tree;  // a second handle on the view's own window
};
