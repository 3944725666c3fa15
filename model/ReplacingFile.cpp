/*
 * Saves through a CReplacingFile for the given path. The caller's callback writes into a store
 * archive, which is then closed and committed. A failure to open, or any CException while writing,
 * shows a message box and returns FALSE.
 */
#include "model/ReplacingFile.h"

#include "framework/core/Archive.h"
#include "framework/core/MessageBox.h"

BOOL WriteFileReplacing(LPCTSTR path, const std::function<void(CArchive&)>& write)
{
    CReplacingFile file(path);
    CFileException openError;
    if (!file.Open(&openError)) {
        AfxMessageBox(openError.GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    try {
        CArchive ar(&file.File(), CArchive::store, 4096);
        write(ar);
        // Close flushes the archive's buffer into the file, so it must come before Commit.
        ar.Close();
        file.Commit();
    } catch (CException* e) {
        // Name the file the user saves, not the one written beside it.
        if (auto* fileError = dynamic_cast<CFileException*>(e))
            fileError->m_strFileName = path;
        else if (auto* archiveError = dynamic_cast<CArchiveException*>(e))
            archiveError->m_strFileName = path;
        AfxMessageBox(e->GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
        e->Delete();
        return FALSE;
    }
    return TRUE;
}
