/*
 * Buffers a CFile into a binary stream: writes gather in m_buffer until it fills or Flush, Close
 * or the destructor sends them on, and reads refill it from the file as it empties. The typed
 * operators turn each value into little-endian bytes through PutLE and GetLE. Get turns any short
 * read into an endOfFile exception, so the typed operators never hand back a partial value.
 */
#include "framework/core/Archive.h"

#include <algorithm>
#include <cstring>

// Sizes of 16 or less fall back to 4096 bytes, and the caller's buffer pointer is not used.
CArchive::CArchive(CFile* file, UINT mode, int bufferSize, void*)
    : m_file(file), m_mode(mode), m_buffer(bufferSize > 16 ? bufferSize : 4096)
{
}

CArchive::~CArchive()
{
    // A destructor must not throw, so a failed final flush is caught and its heap exception is
    // deleted.
    if (!m_closed && IsStoring() && !(m_mode & bNoFlushOnDelete)) {
        try {
            Flush();
        } catch (CException* e) {
            e->Delete();
        }
    }
}

void CArchive::Flush()
{
    if (IsStoring() && m_pos > 0) {
        size_t n = m_pos;
        // The position is cleared before writing, so if the file's Write throws, a later flush
        // does not send the same bytes again.
        m_pos = 0;
        m_file->Write(m_buffer.data(), static_cast<UINT>(n));
    }
}

void CArchive::Close()
{
    if (m_closed) return;
    Flush();
    m_closed = true;
}

void CArchive::Abort()
{
    m_pos = m_end = 0;
    m_closed = true;
}

void CArchive::Write(const void* buffer, UINT count)
{
    if (IsLoading()) AfxThrowArchiveException(CArchiveException::readOnly, m_file->GetFilePath());
    const char* p = static_cast<const char*>(buffer);
    while (count > 0) {
        // A full buffer is sent on before more is copied: with 4096 bytes and 4000 held, a
        // 200-byte write copies 96, flushes, then copies 104.
        if (m_pos == m_buffer.size()) Flush();
        size_t n = std::min<size_t>(count, m_buffer.size() - m_pos);
        std::memcpy(m_buffer.data() + m_pos, p, n);
        m_pos += n;
        p += n;
        count -= static_cast<UINT>(n);
    }
}

void CArchive::FillBuffer()
{
    m_pos = 0;
    m_end = m_file->Read(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
}

UINT CArchive::Read(void* buffer, UINT count)
{
    if (IsStoring()) AfxThrowArchiveException(CArchiveException::writeOnly, m_file->GetFilePath());
    char* p = static_cast<char*>(buffer);
    UINT done = 0;
    while (done < count) {
        if (m_pos == m_end) {
            FillBuffer();
            // A refill of zero bytes means the end of the file, so the count read so far is
            // returned short.
            if (m_end == 0) break;
        }
        size_t n = std::min<size_t>(count - done, m_end - m_pos);
        std::memcpy(p + done, m_buffer.data() + m_pos, n);
        m_pos += n;
        done += static_cast<UINT>(n);
    }
    return done;
}

CArchive& CArchive::Put(const void* p, UINT n)
{
    Write(p, n);
    return *this;
}

CArchive& CArchive::Get(void* p, UINT n)
{
    if (Read(p, n) != n) AfxThrowArchiveException(CArchiveException::endOfFile, m_file->GetFilePath());
    return *this;
}

template <typename T>
CArchive& CArchive::PutLE(T v)
{
    unsigned char bytes[sizeof(T)];
    // Byte i holds bits 8i to 8i+7, so 0x12345678 is stored as 78 56 34 12.
    for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<unsigned char>(static_cast<uint64_t>(v) >> (8 * i));
    return Put(bytes, sizeof(T));
}

template <typename T>
T CArchive::GetLE()
{
    unsigned char bytes[sizeof(T)];
    Get(bytes, sizeof(T));
    uint64_t v = 0;
    for (size_t i = 0; i < sizeof(T); ++i) v |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    return static_cast<T>(v);
}

CArchive& CArchive::operator<<(int16_t v) { return PutLE(static_cast<uint16_t>(v)); }
CArchive& CArchive::operator<<(uint16_t v) { return PutLE(v); }
CArchive& CArchive::operator<<(int32_t v) { return PutLE(static_cast<uint32_t>(v)); }
CArchive& CArchive::operator<<(uint32_t v) { return PutLE(v); }

CArchive& CArchive::operator<<(float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return PutLE(bits);
}

CArchive& CArchive::operator<<(double v)
{
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return PutLE(bits);
}

CArchive& CArchive::operator<<(const CString& s)
{
    const uint32_t n = static_cast<uint32_t>(s.GetLength());
    // A length of 254 is the one byte FE; 300 is FF 2C 01; 70000 is FF FF FF 70 11 01 00.
    if (n < 0xFF) {
        *this << static_cast<BYTE>(n);
    } else if (n < 0xFFFE) {
        *this << static_cast<BYTE>(0xFF) << static_cast<uint16_t>(n);
    } else {
        *this << static_cast<BYTE>(0xFF) << static_cast<uint16_t>(0xFFFF) << n;
    }
    return Put(static_cast<LPCTSTR>(s), n);
}

// Signed values travel as their unsigned bits: -1 is stored as FF FF and reads back as 0xFFFF,
// which the cast turns into -1 again.
CArchive& CArchive::operator>>(int16_t& v) { v = static_cast<int16_t>(GetLE<uint16_t>()); return *this; }
CArchive& CArchive::operator>>(uint16_t& v) { v = GetLE<uint16_t>(); return *this; }
CArchive& CArchive::operator>>(int32_t& v) { v = static_cast<int32_t>(GetLE<uint32_t>()); return *this; }
CArchive& CArchive::operator>>(uint32_t& v) { v = GetLE<uint32_t>(); return *this; }

CArchive& CArchive::operator>>(float& v)
{
    uint32_t bits = GetLE<uint32_t>();
    std::memcpy(&v, &bits, sizeof v);
    return *this;
}

CArchive& CArchive::operator>>(double& v)
{
    uint64_t bits = GetLE<uint64_t>();
    std::memcpy(&v, &bits, sizeof v);
    return *this;
}

CArchive& CArchive::operator>>(CString& s)
{
    uint32_t n = GetLE<uint8_t>();
    if (n == 0xFF) {
        n = GetLE<uint16_t>();
        // 0xFFFE would announce wide characters, which this program never writes.
        if (n == 0xFFFE) AfxThrowArchiveException(CArchiveException::badSchema, m_file->GetFilePath());
        if (n == 0xFFFF) n = GetLE<uint32_t>();
    }
    // Read in pieces so a corrupt length cannot make us allocate gigabytes before the end shows.
    std::string bytes;
    char chunk[4096];
    while (bytes.size() < n) {
        UINT want = static_cast<UINT>(std::min<size_t>(sizeof chunk, n - bytes.size()));
        // Get throws endOfFile as soon as the file ends short of the announced length.
        Get(chunk, want);
        bytes.append(chunk, want);
    }
    s = CString(bytes);
    return *this;
}
