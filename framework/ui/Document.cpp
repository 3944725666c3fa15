/*
 * Implements the document's lifecycle. Opening reads a file through an archive into Serialize, and
 * saving writes through a replacing file that is committed only after Serialize and Close have
 * succeeded; both report failures in a message box. SaveModified asks before edits are discarded
 * and routes a Yes to DoFileSave, which falls back to DoSave's file dialog when the document has
 * no path or its file is gone. The view list and each view's m_pDocument are kept matching by
 * AddView, RemoveView and the destructor. SetTitle refreshes the frame caption of every view that
 * has a window.
 */
#include "framework/ui/Document.h"

#include <algorithm>

#include "framework/core/Archive.h"
#include "framework/core/Exception.h"
#include "framework/core/Paths.h"
#include "framework/core/ReplacingFile.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/DocTemplate.h"
#include "framework/ui/FileDialog.h"
#include "framework/ui/FrameWnd.h"
#include "framework/ui/View.h"
#include "framework/ui/WinApp.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
END_MESSAGE_MAP()

namespace {

// The file name of a path, as titles show it.
CString FileNameOf(const CString& path)
{
    // Only '/' counts as a separator: "dir/a.prj" gives "a.prj", and a path without a slash comes
    // back whole.
    int slash = path.ReverseFind('/');
    return slash >= 0 ? path.Mid(slash + 1) : path;
}

}  // namespace

CDocument::~CDocument()
{
    // Views that outlive the document are left with a null document pointer rather than a dangling
    // one.
    for (CView* v : m_views) v->m_pDocument = nullptr;
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR path)
{
    CFile file;
    CFileException fe;
    // The file is opened before DeleteContents, so a file that cannot be opened leaves the
    // contents and the modified flag as they were. OpenDocumentFile tells this case apart by the
    // flag.
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &fe)) {
        ReportSaveLoadException(path, &fe, FALSE, 0);
        return FALSE;
    }
    DeleteContents();
    SetModifiedFlag(TRUE);  // partly read contents are not the file
    try {
        CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        ar.m_pDocument = this;
        Serialize(ar);
        ar.Close();
    } catch (CException* e) {
        // After a failed read the contents are cleared but the flag stays TRUE, telling the caller
        // that the document was emptied.
        file.Abort();
        DeleteContents();
        ReportSaveLoadException(path, e, FALSE, 0);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR path)
{
    // Written beside the target first, so that the old file stays whole until the new one is.
    CReplacingFile file(path);
    CFileException fe;
    // Nothing has been written yet, so the target file is untouched.
    if (!file.Open(&fe)) {
        ReportSaveLoadException(path, &fe, TRUE, 0);
        return FALSE;
    }
    try {
        CArchive ar(&file.File(), CArchive::store | CArchive::bNoFlushOnDelete);
        ar.m_pDocument = this;
        Serialize(ar);
        ar.Close();
        // Commit runs after Close, so everything is flushed into the file beside the target before
        // it takes the target's place. An exception thrown earlier skips it.
        file.Commit();
    } catch (CException* e) {
        // Name the file the user saves, not the one written beside it.
        if (auto* fileError = dynamic_cast<CFileException*>(e)) fileError->m_strFileName = path;
        else if (auto* archiveError = dynamic_cast<CArchiveException*>(e)) archiveError->m_strFileName = path;
        ReportSaveLoadException(path, e, TRUE, 0);
        e->Delete();
        return FALSE;
    }
    // Only a committed save clears the modified flag; a failure leaves it set.
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::ReportSaveLoadException(LPCTSTR path, CException* e, BOOL saving, UINT)
{
    CString text;
    if (e) text = e->GetErrorMessage();
    // The fallback text is used when there is no exception or it has no message; the path is then
    // shown on the line above.
    if (text.IsEmpty()) {
        text = saving ? "ファイルを保存できませんでした。" : "ファイルを開けませんでした。";
        if (path) text = CString(path) + "\n" + text;
    }
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

void CDocument::OnCloseDocument()
{
    // The loop walks a copy, so it is not disturbed if m_views changes while a frame's active view
    // is reset.
    std::vector<CView*> views = m_views;
    for (CView* v : views) {
        if (!v->IsWindow()) continue;
        if (CFrameWnd* f = v->GetParentFrame())
            if (f->GetActiveView() == v) f->SetActiveView(nullptr, FALSE);
    }
    // The template keeps the object for the next document; it holds nothing of this one.
    DeleteContents();
    // The object itself is not deleted; the path and flag are reset so that the next open starts
    // clean.
    m_strPathName.Empty();
    m_bModified = FALSE;
}

BOOL CDocument::SaveModified()
{
    if (!IsModified()) return TRUE;
    // An untitled document is named by its title, a saved one by the file name of its path.
    CString name = m_strPathName.IsEmpty() ? m_strTitle : FileNameOf(m_strPathName);
    CString prompt;
    prompt.Format("%s への変更を保存しますか?", (LPCTSTR)name);
    // Any answer other than Cancel or Yes lets the caller go on without saving.
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDCANCEL: return FALSE;
    case IDYES: return DoFileSave();
    default: return TRUE;
    }
}

BOOL CDocument::CanCloseFrame(CFrameWnd*) { return SaveModified(); }

BOOL CDocument::DoFileSave()
{
    // A path whose file no longer exists goes through the dialog instead of being written again
    // silently.
    if (m_strPathName.IsEmpty() || !AfxFileExists(m_strPathName)) return DoSave(nullptr);
    return DoSave(m_strPathName);
}

BOOL CDocument::DoSave(LPCTSTR path, BOOL replace)
{
    CString name = path ? path : "";
    if (name.IsEmpty()) {
        CString ext, filter, fileName = m_strTitle;
        if (m_pDocTemplate) {
            m_pDocTemplate->GetDocString(ext, CDocTemplate::filterExt);
            m_pDocTemplate->GetDocString(filter, CDocTemplate::filterName);
        }
        // Example: filterExt ".prj" with filterName "Projects" gives the default extension "prj"
        // and the filter "Projects|*.prj||". If either string is missing, the dialog gets no
        // filter.
        if (ext.Left(1) == ".") ext = ext.Mid(1);
        CString filterSpec;
        if (!filter.IsEmpty() && !ext.IsEmpty()) filterSpec = filter + "|*." + ext + "||";
        CFileDialog dlg(FALSE, ext.IsEmpty() ? nullptr : (LPCTSTR)ext, fileName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                        filterSpec.IsEmpty() ? nullptr : (LPCTSTR)filterSpec, AfxGetMainWnd());
        if (dlg.DoModal() != IDOK) return FALSE;
        name = dlg.GetPathName();
    }
    if (!OnSaveDocument(name)) return FALSE;
    // With replace FALSE the file is written as a copy, and the document keeps its old path and
    // title.
    if (replace) SetPathName(name);
    return TRUE;
}

void CDocument::SetPathName(LPCTSTR path, BOOL addToMru)
{
    m_strPathName = path;
    SetTitle(FileNameOf(m_strPathName));
    // The recent-file entry is skipped when no application object exists.
    if (addToMru && AfxGetApp()) AfxGetApp()->AddToRecentFileList(m_strPathName);
}

void CDocument::SetTitle(LPCTSTR title)
{
    m_strTitle = title;
    // A frame holding several views of this document refreshes its caption once for each of them.
    for (CView* v : m_views)
        if (v->IsWindow())
            if (CFrameWnd* f = v->GetParentFrame()) f->OnUpdateFrameTitle(TRUE);
}

void CDocument::AddView(CView* view)
{
    // Null and duplicate views are ignored, so each view appears in the list once.
    if (!view || std::find(m_views.begin(), m_views.end(), view) != m_views.end()) return;
    m_views.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view)
{
    // A view that is not in the list still has its document pointer cleared.
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
    if (view) view->m_pDocument = nullptr;
}

CView* CDocument::GetNextView(POSITION& pos) const
{
    // A POSITION is a 1-based index, and 0 means the end. With two views: pos 1 returns views[0]
    // and becomes 2, then pos 2 returns views[1] and becomes 0.
    if (pos <= 0 || pos > (POSITION)m_views.size()) {
        pos = 0;
        return nullptr;
    }
    CView* v = m_views[(size_t)pos - 1];
    pos = pos < (POSITION)m_views.size() ? pos + 1 : 0;
    return v;
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject)
{
    // The loop runs over a copy, and the sender is not notified.
    for (CView* v : std::vector<CView*>(m_views))
        if (v != sender && v->IsWindow()) v->OnUpdate(sender, hint, hintObject);
}

void CDocument::SendInitialUpdate()
{
    for (CView* v : std::vector<CView*>(m_views))
        if (v->IsWindow()) v->SendMessage(WM_INITIALUPDATE, 0, 0);
}

void CDocument::OnFileSave() { DoFileSave(); }
void CDocument::OnFileSaveAs() { DoSave(nullptr); }

void CDocument::OnFileClose()
{
    // The document is closed only when the user did not cancel and any save requested succeeded.
    if (SaveModified()) OnCloseDocument();
}
