/*
 * Runs a reader in a sandbox: a scratch folder is set as the program folder, and a message-box
 * handler records each text shown into one process-wide list and gives the default answer. The
 * constructor clears that list, so Messages holds only what was shown since the latest sandbox.
 * The destructor undoes the handler and the folder and deletes the scratch folder.
 */
#include "fuzz/ReaderCheck.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "framework/core/MessageBox.h"
#include "framework/core/Paths.h"

namespace fuzz {

namespace {

std::vector<CString>& Shown()
{
    // One list shared by every sandbox, because the handler is a plain function with no object to
    // hold it.
    static std::vector<CString> texts;
    return texts;
}

int Record(LPCTSTR text, UINT type)
{
    Shown().push_back(text);
    // Returns the default answer for the box type, so the reader goes on without a user.
    return AfxDefaultMessageBoxAnswer(type);
}

}  // namespace

CString MakeScratchFolder(LPCTSTR prefix)
{
    CString made;
    if (!AfxCreateTempFolder(AfxGetTempFolder(), prefix, made) || made.IsEmpty()) {
        std::fprintf(stderr, "zelkora_fuzz: no scratch folder could be made in %s\n", AfxGetTempFolder().ToUtf8().c_str());
        // Aborts rather than return an empty folder, which would turn every later path into a
        // relative one.
        std::abort();
    }
    // The trailing slash lets names be appended directly to the folder.
    return made.Right(1) == "/" ? made : made + "/";
}

ReaderSandbox::ReaderSandbox() : m_folder(MakeScratchFolder("zelkora-fuzz"))
{
    AfxSetProgramFolder(m_folder);
    Shown().clear();
    AfxSetMessageBoxHandler(&Record);
}

ReaderSandbox::~ReaderSandbox()
{
    AfxSetMessageBoxHandler(nullptr);
    AfxSetProgramFolder("");
    // What the readers left (the files put here, a drawing's scratch folder), found by one
    // listing: deleting each name a reader might have written cost more than a small reader.
    std::string os;
    std::error_code ec;
    // Errors from remove_all go into ec and are ignored.
    if (!m_folder.IsEmpty() && AfxPathToOs(m_folder, os)) std::filesystem::remove_all(os, ec);
}

bool ReaderSandbox::Put(LPCTSTR name, const std::string& bytes) const
{
    std::string path;
    if (!AfxPathToOs(File(name), path)) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The write succeeds only if fwrite wrote every byte and fclose also succeeded.
    return std::fclose(f) == 0 && ok;
}

const std::vector<CString>& ReaderSandbox::Messages() const { return Shown(); }

bool ReadOsFile(const std::string& path, std::string& bytes)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    bytes.clear();
    char chunk[65536];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) bytes.append(chunk, n);
    // A zero count from fread means either the end of the file or an error; ferror tells the two
    // apart.
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

Verdict Refused(const ReaderSandbox& sandbox, const std::string& before, const std::string& after)
{
    Verdict v;
    v.accepted = false;
    // A refusal with no message is reported before any change of state.
    if (sandbox.Messages().empty())
        v.broken = "refused without a message";
    else if (before != after)
        v.broken = "refused, but the state changed";
    return v;
}

}  // namespace fuzz
