/*
 * Wraps a POSIX file descriptor as CFile: Open converts the name and opens it, and Read and Write
 * loop until the whole count has moved. Read, Write, Seek, Close and Flush turn a failed call into
 * a thrown CFileException. A closed CFile holds m_fd -1, which Read and Write refuse as
 * invalidFile.
 */
#include "framework/core/File.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/core/Paths.h"

CFile::CFile(LPCTSTR fileName, UINT openFlags)
{
    CFileException error;
    // Open fills in the cause, the error number and the name, and the throw passes them on.
    if (!Open(fileName, openFlags, &error)) AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CFile::~CFile()
{
    if (m_fd >= 0) ::close(m_fd);
}

int CFile::OpenDescriptor(LPCTSTR fileName, UINT openFlags, int& error)
{
    std::string os;
    // A name that cannot be converted, or that converts to nothing, is reported as EINVAL, which
    // OsErrorToCause calls badName.
    if (!AfxPathToOs(fileName, os) || os.empty()) {
        error = EINVAL;
        return -1;
    }
    int flags = O_CLOEXEC;
    // The low two bits choose the access; any value other than write or read-write opens the file
    // read only.
    switch (openFlags & 3) {
    case modeWrite: flags |= O_WRONLY; break;
    case modeReadWrite: flags |= O_RDWR; break;
    default: flags |= O_RDONLY; break;
    }
    if (openFlags & modeCreate) {
        flags |= O_CREAT;
        // Creating without modeNoTruncate empties a file that already exists.
        if (!(openFlags & modeNoTruncate)) flags |= O_TRUNC;
    }
    int fd = ::open(os.c_str(), flags, 0666);
    error = fd < 0 ? errno : 0;
    if (fd >= 0) {
        struct stat st;
        // Opening a folder read-only succeeds, so a descriptor for a folder is closed and reported
        // as EISDIR.
        if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
            ::close(fd);
            error = EISDIR;
            return -1;
        }
    }
    return fd;
}

BOOL CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error)
{
    if (m_fd >= 0) Close();
    int e = 0;
    m_fd = OpenDescriptor(fileName, openFlags, e);
    if (m_fd < 0) {
        if (error) {
            // The name goes along only when creating, so that ENOENT is laid on the file's folder.
            error->m_cause = CFileException::OsErrorToCause(e, (openFlags & modeCreate) ? fileName : nullptr);
            error->m_lOsError = e;
            error->m_strFileName = fileName;
        }
        return FALSE;
    }
    m_strFileName = fileName;
    return TRUE;
}

void CFile::Close()
{
    if (m_fd < 0) return;
    int rc = ::close(m_fd);
    // The descriptor is dropped before any throw, so the destructor does not close it a second
    // time.
    m_fd = -1;
    if (rc != 0) AfxThrowFileException(CFileException::OsErrorToCause(errno), errno, m_strFileName);
}

void CFile::Abort()
{
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

UINT CFile::Read(void* buffer, UINT count)
{
    if (m_fd < 0) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    UINT done = 0;
    // Interrupted calls are retried, and fewer bytes than count come back only at the end of the
    // file.
    while (done < count) {
        ssize_t n = ::read(m_fd, static_cast<char*>(buffer) + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) AfxThrowFileException(CFileException::OsErrorToCause(errno), errno, m_strFileName);
        if (n == 0) break;
        done += static_cast<UINT>(n);
    }
    return done;
}

void CFile::Write(const void* buffer, UINT count)
{
    if (m_fd < 0) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    UINT done = 0;
    while (done < count) {
        ssize_t n = ::write(m_fd, static_cast<const char*>(buffer) + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) AfxThrowFileException(CFileException::OsErrorToCause(errno), errno, m_strFileName);
        done += static_cast<UINT>(n);
    }
}

LONG CFile::Seek(LONG offset, UINT from)
{
    int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    off_t pos = ::lseek(m_fd, offset, whence);
    if (pos < 0) AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return static_cast<LONG>(pos);
}

void CFile::Flush()
{
    // fsync fails with EINVAL on descriptors that cannot be synced, such as pipes, and that is not
    // treated as an error here.
    if (m_fd >= 0 && ::fsync(m_fd) != 0 && errno != EINVAL)
        AfxThrowFileException(CFileException::OsErrorToCause(errno), errno, m_strFileName);
}

DWORD CFile::GetLength() const
{
    struct stat st;
    if (m_fd < 0 || fstat(m_fd, &st) != 0) return 0;
    return static_cast<DWORD>(st.st_size);
}

DWORD CFile::GetPosition() const
{
    off_t pos = m_fd < 0 ? 0 : ::lseek(m_fd, 0, SEEK_CUR);
    return pos < 0 ? 0 : static_cast<DWORD>(pos);
}

CString CFile::GetFileName() const
{
    int slash = m_strFileName.ReverseFind('/');
    // With no slash, ReverseFind gives -1 and Mid(0) keeps the whole name.
    return m_strFileName.Mid(slash + 1);
}

CString CFile::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Left(dot) : name;
}

void CFile::Rename(LPCTSTR oldName, LPCTSTR newName)
{
    if (!AfxReplaceFile(oldName, newName))
        AfxThrowFileException(CFileException::OsErrorToCause(AfxGetLastError()), AfxGetLastError(), oldName);
}

void CFile::Remove(LPCTSTR fileName)
{
    if (!AfxDeleteFile(fileName))
        AfxThrowFileException(CFileException::OsErrorToCause(AfxGetLastError()), AfxGetLastError(), fileName);
}
