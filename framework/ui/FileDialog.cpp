/*
 * Runs the file dialog through the backend, then applies on the caller's side the default
 * extension, the overwrite question and the move of the current folder. The dialog repeats in a
 * loop: a refused overwrite shows it again with the chosen name, in the folder the user had
 * reached. After OK, the getters split the stored path at its last '/' and last '.'.
 */
#include "framework/ui/FileDialog.h"

#include "framework/core/Paths.h"
#include "framework/ui/Backend.h"
#include "framework/ui/WinApp.h"

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defaultExt, LPCTSTR fileName, DWORD flags, LPCTSTR filter,
                         CWnd* parent)
    : m_bOpen(openFileDialog), m_defExt(defaultExt), m_fileName(fileName), m_filter(filter), m_pParent(parent)
{
    // OFN_EXPLORER is added to whatever flags the caller passes.
    m_ofn.Flags = flags | OFN_EXPLORER;
}

INT_PTR CFileDialog::DoModal()
{
    // Kept outside the loop, so a repeated dialog can start in the folder chosen last time round.
    CString folder = m_ofn.lpstrInitialDir ? CString(m_ofn.lpstrInitialDir) : AfxGetCurrentFolder();
    for (;;) {
        AfxFileDialogRequest request;
        request.open = m_bOpen;
        // The owner is the parent's top-level window, else the active modal dialog, else the main
        // window; with none of these the request has no owner.
        CWnd* owner = m_pParent ? m_pParent->GetTopLevelParent() : nullptr;
        if (!owner) owner = CDialog::GetActiveModal();
        if (!owner) owner = AfxGetMainWnd();
        request.owner = owner ? owner->m_hWnd : nullptr;
        request.title = m_ofn.lpstrTitle;
        request.filter = m_filter;
        request.filterIndex = (int)m_ofn.nFilterIndex;
        request.defaultExt = m_defExt;
        request.initialName = m_fileName;
        request.initialDir = folder;
        request.flags = m_ofn.Flags;
        CString path;
        if (!AfxGetBackend()->FileDialog(request, path) || path.IsEmpty()) return IDCANCEL;
        // The user's filter choice is written back, so the caller and a later DoModal see it.
        m_ofn.nFilterIndex = (DWORD)request.filterIndex;
        // A name typed without an extension gets the default one.
        int slash = path.ReverseFind('/');
        if (!m_defExt.IsEmpty() && path.Mid(slash + 1).Find('.') < 0) path += "." + m_defExt;
        const CString chosenFolder = AfxFolderOf(path);
        // The overwrite question is asked only when saving, only with OFN_OVERWRITEPROMPT, and
        // only for an existing file.
        if (!m_bOpen && (m_ofn.Flags & OFN_OVERWRITEPROMPT) && AfxFileExists(path)) {
            CString text;
            text.Format("%s は既に存在します。\n上書きしますか?", (LPCTSTR)path.Mid(slash + 1));
            CString caption = request.title.IsEmpty() ? CString("名前を付けて保存") : request.title;
            if (AfxShowMessageBox(owner, text, caption, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
                // Back to the dialog in the folder the user had gone to, as the window
                // system's dialog does.
                m_fileName = path.Mid(slash + 1);
                if (!chosenFolder.IsEmpty()) folder = chosenFolder;
                continue;
            }
        }
        m_path = path;
        // The folder of the chosen file becomes the current folder, so that the next dialog
        // starts where the user last worked.
        if (!(m_ofn.Flags & OFN_NOCHANGEDIR) && !chosenFolder.IsEmpty()) AfxSetCurrentFolder(chosenFolder);
        return IDOK;
    }
}

// A path with no '/' is all file name.
CString CFileDialog::GetFileName() const
{
    int slash = m_path.ReverseFind('/');
    return m_path.Mid(slash + 1);
}

CString CFileDialog::GetFileExt() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    // Only the last dot counts: "a.tar.gz" gives "gz"; a name without a dot gives an empty
    // extension.
    return dot >= 0 ? name.Mid(dot + 1) : CString();
}

CString CFileDialog::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    // "a.tar.gz" gives "a.tar"; a name without a dot is returned whole.
    return dot >= 0 ? name.Left(dot) : name;
}

CString CFileDialog::GetFolderPath() const { return AfxFolderOf(m_path); }
