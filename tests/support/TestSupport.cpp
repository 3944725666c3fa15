/*
 * Helpers for tests that touch files, the profile and the environment: each guard class undoes its
 * change on destruction, and the free functions convert paths and read, write or show bytes.
 */
#include "tests/support/TestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "framework/core/Paths.h"
#include "framework/core/Profile.h"

namespace testing_support {

TempFolder::TempFolder()
{
    CString path;
    if (!AfxCreateTempFolder(AfxGetTempFolder(), "zelko-test-", path)) throw std::runtime_error("cannot create a temporary folder");
    // The trailing slash lets callers append a file name directly.
    m_path = path + "/";
}

TempFolder::~TempFolder()
{
    std::string os;
    // Only a converted path longer than five characters is removed, so an empty or root-like path
    // never reaches remove_all; failures are swallowed through ec.
    if (AfxPathToOs(m_path, os) && os.size() > 5) {
        std::error_code ec;
        std::filesystem::remove_all(os, ec);
    }
}

ProfileSandbox::ProfileSandbox(LPCTSTR appName)
{
    // m_folder is built before this body runs, so the folder exists when the profile root points
    // at it.
    AfxSetProfileRoot(m_folder.Path());
    AfxSetProfileName("Korvane", appName);
}

ProfileSandbox::~ProfileSandbox()
{
    AfxSetProfileRoot("");
    AfxSetProfileName("", "");
}

EnvironmentOverride::EnvironmentOverride(const char* name, const CString& value) : m_name(name)
{
    const char* before = std::getenv(name);
    m_wasSet = before != nullptr;
    if (before) m_before = before;
    std::string os;
    AfxPathToOs(value, os);
    setenv(name, os.c_str(), 1);
}

EnvironmentOverride::~EnvironmentOverride()
{
    if (m_wasSet) setenv(m_name.c_str(), m_before.c_str(), 1);
    else unsetenv(m_name.c_str());
}

std::string Hex(const std::string& bytes)
{
    std::string out;
    char piece[4];
    for (unsigned char c : bytes) {
        // Two upper-case digits a byte, spaced: bytes 0x0A and 0xFF give "0A FF"; piece holds both
        // digits and the terminator.
        std::snprintf(piece, sizeof piece, "%02X", c);
        if (!out.empty()) out += ' ';
        out += piece;
    }
    return out;
}

std::string OsPath(const CString& path)
{
    std::string os;
    AfxPathToOs(path, os);
    return os;
}

std::string ReadFileBytes(const CString& path)
{
    std::string os;
    AfxPathToOs(path, os);
    std::ifstream in(os, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> TextLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Dropping a trailing carriage return makes CRLF and LF text give the same lines.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

void WriteFileBytes(const CString& path, const std::string& bytes)
{
    std::string os;
    AfxPathToOs(path, os);
    std::ofstream out(os, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace testing_support
