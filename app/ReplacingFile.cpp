/*
 * Writes go to a temporary file in the target's folder. Commit closes it and replaces the target;
 * until Commit succeeds, the destructor aborts and deletes it. WriteFileReplacing drives Open, the
 * archive writing and Commit in that order, and turns each failure into a message box.
 */
#include "app/ReplacingFile.h"

#include <sys/stat.h>

#include <string>

#include "app/AppMessage.h"
#include "framework/core/Archive.h"
#include "framework/core/Paths.h"

CReplacingFile::CReplacingFile(LPCTSTR target) : m_target(target) {}

CReplacingFile::~CReplacingFile()
{
    // There is nothing to clean up once committed, or when Open left no temporary name.
    if (m_committed || m_temp.IsEmpty())
        return;
    m_file.Abort();
    AfxDeleteFile(m_temp);
}

BOOL CReplacingFile::Open(CFileException* error)
{
    int slash = m_target.ReverseFind('/');
    // A target without a '/' gets its temporary file in the current folder.
    CString folder = slash >= 0 ? m_target.Left(slash + 1) : CString("./");
    if (!AfxCreateTempFile(folder, ".save-", m_temp)) {
        m_temp.Empty();
        if (error) {
            int e = AfxGetLastError();
            error->m_cause = CFileException::OsErrorToCause(e);
            error->m_lOsError = e;
            error->m_strFileName = m_target;
        }
        return FALSE;
    }
    // Runs once the temporary file exists and before it is opened for writing.
    KeepPermissions();
    if (!m_file.Open(m_temp, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary, error)) {
        AfxDeleteFile(m_temp);
        // Clearing the name keeps the destructor from aborting a file that was never opened.
        m_temp.Empty();
        if (error)
            error->m_strFileName = m_target;
        return FALSE;
    }
    return TRUE;
}

void CReplacingFile::KeepPermissions()
{
    // A unique temporary file is created readable by its owner only; the finished file gets
    // the permissions of the file it replaces, or those of any new file.
    std::string temp, target;
    if (!AfxPathToOs(m_temp, temp) || !AfxPathToOs(m_target, target))
        return;
    struct stat existing;
    mode_t mode;
    if (::stat(target.c_str(), &existing) == 0) {
        // Masking with 07777 keeps the permission, set-id and sticky bits and drops the file-type
        // bits.
        mode = existing.st_mode & 07777;
    } else {
        // umask can only be read by setting it, so it is set to 0 and restored at once. With a
        // mask of 022 the mode is 0666 & ~022 = 0644.
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::chmod(temp.c_str(), mode);
}

void CReplacingFile::Commit()
{
    m_file.Close();
    // On failure m_committed stays false, so the destructor deletes the temporary file.
    if (!AfxReplaceFile(m_temp, m_target)) {
        int e = AfxGetLastError();
        AfxThrowFileException(CFileException::OsErrorToCause(e), e, m_target);
    }
    m_committed = true;
}

BOOL WriteFileReplacing(LPCTSTR path, const std::function<void(CArchive&)>& write)
{
    CReplacingFile file(path);
    CFileException openError;
    if (!file.Open(&openError)) {
        AppMessageBox(openError.GetErrorMessage(), kAppMsgOk | kAppMsgIconExclamation);
        return FALSE;
    }
    try {
        CArchive ar(&file.File(), CArchive::store, 4096);
        write(ar);
        // The archive must be flushed and closed before Commit closes the file beneath it.
        ar.Close();
        file.Commit();
    } catch (CException* e) {
        // Name the file the user saves, not the one written beside it.
        if (auto* fileError = dynamic_cast<CFileException*>(e))
            fileError->m_strFileName = path;
        else if (auto* archiveError = dynamic_cast<CArchiveException*>(e))
            archiveError->m_strFileName = path;
        AppMessageBox(e->GetErrorMessage(), kAppMsgOk | kAppMsgIconExclamation);
        // The catcher owns the heap exception and frees it here; the destructor then removes the
        // temporary file.
        e->Delete();
        return FALSE;
    }
    return TRUE;
}
