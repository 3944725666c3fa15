/*
 * Saves a file by writing a uniquely named temporary ".save-" file in the target's folder and
 * moving it over the target only in Commit. Open creates the temporary, gives it the target's
 * permissions and opens it for writing through File(). If the object is destroyed without a
 * successful Commit, the temporary is aborted and deleted, so the target keeps its earlier
 * content.
 */
#include "framework/core/ReplacingFile.h"

#include <sys/stat.h>

#include <string>

#include "framework/core/Paths.h"

CReplacingFile::CReplacingFile(LPCTSTR target) : m_target(target) {}

CReplacingFile::~CReplacingFile()
{
    if (m_committed || m_temp.IsEmpty())
        return;
    m_file.Abort();
    AfxDeleteFile(m_temp);
}

BOOL CReplacingFile::Open(CFileException* error)
{
    int slash = m_target.ReverseFind('/');
    // A target without a '/' gets its temporary in the current folder.
    CString folder = slash >= 0 ? m_target.Left(slash + 1) : CString("./");
    if (!AfxCreateTempFile(folder, ".save-", m_temp)) {
        m_temp.Empty();
        if (error) {
            int e = AfxGetLastError();
            error->m_cause = CFileException::OsErrorToCause(e, m_target);
            error->m_lOsError = e;
            // The error names the target, not the temporary file, because that is the file the
            // caller asked for.
            error->m_strFileName = m_target;
        }
        return FALSE;
    }
    KeepPermissions();
    if (!m_file.Open(m_temp, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary, error)) {
        AfxDeleteFile(m_temp);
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
        mode = existing.st_mode & 07777;
    } else {
        // umask can only be read by setting it, so it is set to 0 and put back at once; with a
        // umask of 022 a new file gets 0644.
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::chmod(temp.c_str(), mode);
}

void CReplacingFile::Commit()
{
    m_file.Close();
    if (!AfxReplaceFile(m_temp, m_target)) {
        int e = AfxGetLastError();
        AfxThrowFileException(CFileException::OsErrorToCause(e), e, m_target);
    }
    // Set only after the replace succeeds, so a throw leaves the destructor to remove the
    // temporary.
    m_committed = true;
}
