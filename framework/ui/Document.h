// CDocument: the data a frame's views show. It is read and written through Serialize and the
// archive; saving writes a temporary file beside the target and replaces the target only when
// everything was written, so a failed save never leaves a half-written project.
#pragma once

#include <vector>

#include "framework/ui/CmdTarget.h"

class CView;
class CFrameWnd;
class CDocTemplate;
class CException;
typedef intptr_t POSITION;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    ~CDocument() override;

    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(LPCTSTR path);
    virtual BOOL OnSaveDocument(LPCTSTR path);
    virtual void OnCloseDocument();
    virtual void DeleteContents() {}
    // Asks whether to save a modified document: FALSE when the user cancels or the save failed.
    virtual BOOL SaveModified();
    virtual BOOL CanCloseFrame(CFrameWnd* frame);
    // Saves under path, or asks for a name when path is null or empty; replace makes the new
    // name the document's own.
    virtual BOOL DoSave(LPCTSTR path, BOOL replace = TRUE);
    BOOL DoFileSave();
    virtual void ReportSaveLoadException(LPCTSTR path, CException* e, BOOL saving, UINT defaultPromptId);

    virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }
    virtual BOOL IsModified() { return m_bModified; }
    const CString& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(LPCTSTR path, BOOL addToMru = TRUE);
    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCTSTR title);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    void AddView(CView* view);
    void RemoveView(CView* view);
    POSITION GetFirstViewPosition() const { return m_views.empty() ? 0 : 1; }
    CView* GetNextView(POSITION& pos) const;
    void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);
    void SendInitialUpdate();
    void UpdateFrameCounts() {}

protected:
    void OnFileSave();
    void OnFileSaveAs();
    void OnFileClose();

    CString m_strPathName;
    CString m_strTitle;
    BOOL m_bModified = FALSE;
    BOOL m_bAutoDelete = TRUE;
    CDocTemplate* m_pDocTemplate = nullptr;
    std::vector<CView*> m_views;
    friend class CDocTemplate;
    friend class CSingleDocTemplate;

    DECLARE_MESSAGE_MAP()
};
