// CArchive: the framework's binary stream over a CFile. Encoding: integers little-endian in
// their own size (int 4 bytes), double 8 bytes IEEE, strings with a length prefix of one
// byte (length below 255), 0xFF and 16 bits (below 65534) or 0xFF 0xFFFF and 32 bits, and no
// terminator. Reading past the end raises CArchiveException::endOfFile.
#pragma once

#include <vector>

#include "framework/core/File.h"

class CDocument;

class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2 };

    CArchive(CFile* file, UINT mode, int bufferSize = 4096, void* buffer = nullptr);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;
    ~CArchive();

    BOOL IsLoading() const { return (m_mode & load) != 0; }
    BOOL IsStoring() const { return (m_mode & load) == 0; }
    CFile* GetFile() const { return m_file; }

    UINT Read(void* buffer, UINT count);    // as many bytes as there are, up to count
    void Write(const void* buffer, UINT count);
    void Flush();
    void Close();  // flushes a storing archive; the file stays open
    void Abort();  // drops what is buffered

    CArchive& operator<<(BYTE v) { return Put(&v, 1); }
    CArchive& operator<<(char v) { return Put(&v, 1); }
    CArchive& operator<<(int16_t v);
    CArchive& operator<<(uint16_t v);
    CArchive& operator<<(int32_t v);
    CArchive& operator<<(uint32_t v);
    CArchive& operator<<(float v);
    CArchive& operator<<(double v);
    CArchive& operator<<(const CString& s);
    CArchive& operator<<(LPCTSTR s) { return *this << CString(s); }

    CArchive& operator>>(BYTE& v) { return Get(&v, 1); }
    CArchive& operator>>(char& v) { return Get(&v, 1); }
    CArchive& operator>>(int16_t& v);
    CArchive& operator>>(uint16_t& v);
    CArchive& operator>>(int32_t& v);
    CArchive& operator>>(uint32_t& v);
    CArchive& operator>>(float& v);
    CArchive& operator>>(double& v);
    CArchive& operator>>(CString& s);

    CDocument* m_pDocument = nullptr;

private:
    CArchive& Put(const void* p, UINT n);
    CArchive& Get(void* p, UINT n);  // exactly n bytes or endOfFile
    template <typename T> CArchive& PutLE(T v);
    template <typename T> T GetLE();
    void FillBuffer();

    CFile* m_file;
    UINT m_mode;
    std::vector<char> m_buffer;
    size_t m_pos = 0;  // read position (load) or fill (store)
    size_t m_end = 0;  // bytes held (load)
    bool m_closed = false;
};
