// A file written beside its final name and moved into place only once it is complete, so a
// failed or interrupted save leaves the earlier file as it was and never a half-written one.
#pragma once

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
