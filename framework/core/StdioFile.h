// CStdioFile: a buffered file read and written in lines. Text mode (the default) writes each
// "\n" as "\r\n", as the files of the system are laid out; reading accepts "\r\n" and "\n".
#pragma once

#include <cstdio>

#include "framework/core/File.h"

class CStdioFile : public CFile {
public:
    CStdioFile() = default;
    CStdioFile(LPCTSTR fileName, UINT openFlags);
    ~CStdioFile() override;

    BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
    void Close() override;
    void Abort() override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    LONG Seek(LONG offset, UINT from) override;
    void Flush() override;
    DWORD GetLength() const override;
    DWORD GetPosition() const override;

    // Reads one line without its line end; FALSE at the end of the file.
    BOOL ReadString(CString& line);
    // Reads at most maxCount - 1 bytes of one line, keeping "\n"; nullptr at the end of the file.
    LPTSTR ReadString(LPTSTR buffer, UINT maxCount);
    void WriteString(LPCTSTR text);

private:
    FILE* m_pStream = nullptr;
    bool m_text = true;
};
