// Helpers shared by the test programs.
#pragma once

#include <string>
#include <vector>

#include "framework/core/String.h"

namespace testing_support {

// A fresh folder under the temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    // The folder with a trailing "/" (CP932).
    const CString& Path() const { return m_path; }
    CString File(LPCTSTR name) const { return m_path + name; }

private:
    CString m_path;
};

// Points the process's profile at a temporary folder for the life of the object.
class ProfileSandbox {
public:
    explicit ProfileSandbox(LPCTSTR appName = "ZelkoraTest");
    ~ProfileSandbox();
    const TempFolder& Folder() const { return m_folder; }

private:
    TempFolder m_folder;
};

// Sets an environment variable (a CP932 path or text) for the life of the object, then puts
// back what was there before.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char* name, const CString& value);
    ~EnvironmentOverride();
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    std::string m_name;
    std::string m_before;
    bool m_wasSet;
};

// The bytes of a string as hex pairs ("95 5C"), for byte-exact assertions.
std::string Hex(const std::string& bytes);
inline std::string Hex(const CString& s) { return Hex(s.Bytes()); }

// The operating system's form of a path (UTF-8), for calls outside the framework.
std::string OsPath(const CString& path);

// Whole file content as bytes; empty when it cannot be read.
std::string ReadFileBytes(const CString& path);
void WriteFileBytes(const CString& path, const std::string& bytes);
// The lines of a text, without their line ends (CR LF or LF).
std::vector<std::string> TextLines(const std::string& text);

}  // namespace testing_support
