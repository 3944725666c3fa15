// CFileFind: the files of one folder that match a wildcard pattern ("*" and "?"; case is
// ignored, and "*.*" matches every name, as users of the system expect). Names are returned in
// alphabetical order; a name that cannot be represented in CP932 is skipped.
#pragma once

#include <vector>

#include "framework/core/String.h"

class CFileFind {
public:
    CFileFind() = default;
    ~CFileFind() = default;

    // Starts a search; FALSE when nothing matches.
    BOOL FindFile(LPCTSTR pattern = "*.*");
    // Moves to the next match; returns FALSE when the match it moved to is the last one.
    BOOL FindNextFile();
    void Close();

    CString GetFileName() const;
    CString GetFilePath() const;
    CString GetFileTitle() const;
    CString GetRoot() const { return m_folder; }
    BOOL IsDirectory() const;
    BOOL IsDots() const;
    DWORD GetLength() const;

private:
    struct Entry {
        CString name;
        bool directory;
        DWORD length;
    };
    CString m_folder;  // with a trailing "/"
    std::vector<Entry> m_entries;
    int m_current = -1;
};
