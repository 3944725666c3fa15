/*
 * Layers a C stdio stream over the descriptor that CFile::Open leaves in m_fd. From then on every
 * read, write, seek and close goes through m_pStream. Closing the stream also closes the
 * descriptor, which is why m_fd is only reset to -1. In text mode Write turns each "\n" into
 * "\r\n", and both ReadString forms turn "\r\n" into a plain line end.
 */
#include "framework/core/StdioFile.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

CStdioFile::CStdioFile(LPCTSTR fileName, UINT openFlags)
{
    CFileException error;
    if (!Open(fileName, openFlags, &error)) AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CStdioFile::~CStdioFile()
{
    // Closes without reporting errors, unlike Close, which throws.
    if (m_pStream) std::fclose(m_pStream);
    m_pStream = nullptr;
    m_fd = -1;
}

BOOL CStdioFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error)
{
    if (m_pStream) Close();
    if (!CFile::Open(fileName, openFlags, error)) return FALSE;
    const char* mode = "rb";
    // The low two bits of the flags give the access; write with modeNoTruncate opens for
    // appending, so every write lands at the end of the file.
    if ((openFlags & 3) == modeWrite) mode = (openFlags & modeNoTruncate) ? "ab" : "wb";
    else if ((openFlags & 3) == modeReadWrite) mode = "r+b";
    m_pStream = fdopen(m_fd, mode);
    if (!m_pStream) {
        int e = errno;
        // fdopen failed, so the descriptor is still open and CFile::Abort closes it.
        CFile::Abort();
        if (error) {
            error->m_cause = CFileException::OsErrorToCause(e);
            error->m_lOsError = e;
            error->m_strFileName = fileName;
        }
        return FALSE;
    }
    m_text = !(openFlags & typeBinary);
    return TRUE;
}

void CStdioFile::Close()
{
    if (!m_pStream) return;
    int rc = std::fclose(m_pStream);
    // errno is saved before anything else can change it, and the stream is cleared before the
    // throw so a second Close does nothing.
    int e = errno;
    m_pStream = nullptr;
    m_fd = -1;
    if (rc != 0) AfxThrowFileException(CFileException::OsErrorToCause(e), e, m_strFileName);
}

void CStdioFile::Abort()
{
    if (m_pStream) std::fclose(m_pStream);
    m_pStream = nullptr;
    m_fd = -1;
}

UINT CStdioFile::Read(void* buffer, UINT count)
{
    if (!m_pStream) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    size_t n = std::fread(buffer, 1, count, m_pStream);
    // A short read at the end of the file just returns fewer bytes; only a stream error throws.
    if (n < count && std::ferror(m_pStream)) AfxThrowFileException(CFileException::hardIO, errno, m_strFileName);
    return static_cast<UINT>(n);
}

void CStdioFile::Write(const void* buffer, UINT count)
{
    if (!m_pStream) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    const char* p = static_cast<const char*>(buffer);
    bool ok = true;
    if (m_text) {
        // The text with its line ends as CR LF goes out in one write; short texts (a line of a
        // drawing) are converted on the stack.
        char local[1024];
        std::string heap;
        char* out = local;
        // Each byte becomes at most two, so 2 * count always suffices; a count of 600 needs 1200
        // bytes, more than the 1024 on the stack, and uses the heap.
        if (2 * static_cast<size_t>(count) > sizeof local) {
            heap.resize(2 * static_cast<size_t>(count));
            out = &heap[0];
        }
        size_t n = 0;
        for (UINT i = 0; i < count; ++i) {
            if (p[i] == '\n') out[n++] = '\r';
            out[n++] = p[i];
        }
        // The stream belongs to this object alone, so it is written without the stream lock.
        ok = fwrite_unlocked(out, 1, n, m_pStream) == n;
    } else {
        ok = std::fwrite(p, 1, count, m_pStream) == count;
    }
    if (!ok) AfxThrowFileException(CFileException::OsErrorToCause(errno), errno, m_strFileName);
}

LONG CStdioFile::Seek(LONG offset, UINT from)
{
    int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    if (!m_pStream || std::fseek(m_pStream, offset, whence) != 0)
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    // Returns the new offset from the start of the file.
    return static_cast<LONG>(std::ftell(m_pStream));
}

void CStdioFile::Flush()
{
    if (m_pStream && std::fflush(m_pStream) != 0)
        AfxThrowFileException(CFileException::OsErrorToCause(errno), errno, m_strFileName);
}

DWORD CStdioFile::GetLength() const
{
    if (!m_pStream) return 0;
    // Buffered writes are flushed first so the size from fstat includes them.
    std::fflush(m_pStream);
    struct stat st;
    return fstat(fileno(m_pStream), &st) == 0 ? static_cast<DWORD>(st.st_size) : 0;
}

DWORD CStdioFile::GetPosition() const
{
    long pos = m_pStream ? std::ftell(m_pStream) : 0;
    // A failing ftell reports position 0.
    return pos < 0 ? 0 : static_cast<DWORD>(pos);
}

BOOL CStdioFile::ReadString(CString& line)
{
    line.Empty();
    if (!m_pStream) return FALSE;
    std::string bytes;
    int c;
    bool any = false;
    while ((c = std::fgetc(m_pStream)) != EOF) {
        // Tells an empty line apart from the end of the file: "a\n" yields "a" and then FALSE, and
        // a last line without "\n" is still returned.
        any = true;
        if (c == '\n') break;
        bytes += static_cast<char>(c);
    }
    if (std::ferror(m_pStream)) AfxThrowFileException(CFileException::hardIO, errno, m_strFileName);
    if (!any) return FALSE;
    // Only one trailing CR is removed.
    if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
    line = CString(bytes);
    return TRUE;
}

LPTSTR CStdioFile::ReadString(LPTSTR buffer, UINT maxCount)
{
    if (!m_pStream || !buffer || maxCount == 0) return nullptr;
    UINT n = 0;
    int c = EOF;
    // Stops after maxCount - 1 bytes to leave room for the NUL; with maxCount 4 and "abcdef" it
    // returns "abc" and leaves "def" for the next call.
    while (n + 1 < maxCount && (c = std::fgetc(m_pStream)) != EOF) {
        if (c == '\r') {
            // A CR followed by LF is stored as one "\n"; any other next byte is pushed back and
            // the CR kept.
            int next = std::fgetc(m_pStream);
            if (next == '\n') c = '\n';
            else if (next != EOF) std::ungetc(next, m_pStream);
        }
        buffer[n++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    buffer[n] = '\0';
    if (std::ferror(m_pStream)) AfxThrowFileException(CFileException::hardIO, errno, m_strFileName);
    return n == 0 ? nullptr : buffer;
}

void CStdioFile::WriteString(LPCTSTR text)
{
    // A null text writes nothing; text goes through Write, so text mode's CR LF rule applies.
    if (text) Write(text, static_cast<UINT>(std::strlen(text)));
}
