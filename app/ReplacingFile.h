// A file written beside its final name and moved into place only once it is complete, so a
// failed or interrupted save leaves the earlier file as it was and never a half-written one.
#pragma once

#include <functional>

#include "framework/core/File.h"

class CReplacingFile {
public:
    explicit CReplacingFile(LPCTSTR target);
    CReplacingFile(const CReplacingFile&) = delete;
    CReplacingFile& operator=(const CReplacingFile&) = delete;
    // Removes the unfinished file unless Commit succeeded.
    ~CReplacingFile();

    // Creates the file beside the target; FALSE with the cause in error when that fails.
    BOOL Open(CFileException* error);
    CFile& File() { return m_file; }
    // Closes the file and puts it in place of the target; throws CFileException on failure.
    void Commit();

private:
    void KeepPermissions();

    CString m_target;
    CString m_temp;
    CFile m_file;
    bool m_committed = false;
};

class CArchive;

// Writes the file at path through a storing archive (4096-byte buffer), beside it first and
// then in its place. An error is shown to the user; the result is then FALSE and the earlier
// file is left whole.
BOOL WriteFileReplacing(LPCTSTR path, const std::function<void(CArchive&)>& write);
