// CDocTemplate and CSingleDocTemplate: which document, frame and view classes belong together,
// with the resource id of the frame's menu, icon and the document string
// ("title\ndocName\nfileNewName\nfilterName\nfilterExt\nregFileTypeId\nregFileTypeName").
#pragma once

#include "framework/ui/CmdTarget.h"

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)
public:
    // Position of a field in the newline-separated document string: GetDocString skips this many
    // newlines, so the order here must match the field order of the resource string.
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };

    CDocTemplate(UINT idResource, CRuntimeClass* docClass, CRuntimeClass* frameClass, CRuntimeClass* viewClass);
    virtual BOOL GetDocString(CString& text, DocStringIndex index) const;
    virtual CDocument* OpenDocumentFile(LPCTSTR path, BOOL makeVisible = TRUE) = 0;
    virtual CDocument* GetOnlyDocument() const = 0;
    CDocument* CreateNewDocument();
    CFrameWnd* CreateNewFrame(CDocument* doc, CFrameWnd* other);
    void InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible = TRUE);
    virtual void SetDefaultTitle(CDocument* doc);
    UINT GetResourceId() const { return m_nIDResource; }

protected:
    UINT m_nIDResource;
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;
    // The whole document string, loaded in the constructor from the same resource id as the frame.
    CString m_strDocStrings;
};

class CSingleDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CSingleDocTemplate)
public:
    using CDocTemplate::CDocTemplate;
    ~CSingleDocTemplate() override;
    // A null or empty path gives a fresh untitled document. The result is null when the user
    // cancels saving, or when the frame cannot be made or the file cannot be read.
    CDocument* OpenDocumentFile(LPCTSTR path, BOOL makeVisible = TRUE) override;
    CDocument* GetOnlyDocument() const override { return m_pOnlyDoc; }

private:
    // Owned by the template and deleted in its destructor; every later OpenDocumentFile reuses
    // this one object.
    CDocument* m_pOnlyDoc = nullptr;
};
