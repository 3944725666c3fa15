// The framework's exceptions. As in the framework the system is written for, they are thrown
// as pointers to heap objects; the handler calls Delete() when it is done with one.
#pragma once

#include "framework/core/String.h"

class CException {
public:
    virtual ~CException() = default;
    void Delete() { delete this; }
    // A sentence for the user (CP932).
    virtual BOOL GetErrorMessage(LPTSTR buffer, UINT maxLength, UINT* helpContext = nullptr) const;
    virtual CString GetErrorMessage() const = 0;
};

class CFileException : public CException {
public:
    enum {
        none,
        generic,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
        badName,  // the name cannot be represented in CP932 or is not valid
        folderNotFound,    // the folder a new file goes into does not exist
        folderRefusesFile, // the folder exists but takes no new file (a system folder such as /proc)
        readOnlyFolder,    // the file system is mounted read-only
        isFolder,          // the name is a folder's
        alreadyExists,
        nameTooLong,
    };
    explicit CFileException(int cause = none, LONG osError = -1, LPCTSTR fileName = nullptr)
        : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}
    CString GetErrorMessage() const override;
    using CException::GetErrorMessage;
    // The cause of a failed call from its error number. When the call created `creating`, a
    // missing entry is its folder's (missing, or one that takes no new files), not the file's.
    static int OsErrorToCause(int error, LPCTSTR creating = nullptr);

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

class CArchiveException : public CException {
public:
    enum { none, generic, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
    explicit CArchiveException(int cause = none, LPCTSTR fileName = nullptr) : m_cause(cause), m_strFileName(fileName) {}
    CString GetErrorMessage() const override;
    using CException::GetErrorMessage;

    int m_cause;
    CString m_strFileName;
};

[[noreturn]] void AfxThrowFileException(int cause, LONG osError = -1, LPCTSTR fileName = nullptr);
[[noreturn]] void AfxThrowArchiveException(int cause, LPCTSTR fileName = nullptr);
