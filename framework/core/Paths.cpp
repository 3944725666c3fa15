/*
 * Wraps POSIX file, folder and process calls for CP932 paths: each function converts its names to
 * UTF-8 with cp932::ToUtf8, makes the system call, and converts any returned name back with
 * CString::FromUtf8. A failure returns FALSE and leaves its error number in a thread-local
 * variable that AfxGetLastError reads, so it must be read on the failing thread. The program, work
 * and user data folders are found by probing the file system on each call.
 */
#include "framework/core/Paths.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <thread>
#include <vector>

#include "framework/core/Cp932.h"
#include "framework/core/Profile.h"

extern char** environ;

namespace {

// Set only on failure, so a success leaves the previous error in place.
thread_local int g_lastError = 0;

BOOL Fail(int error)
{
    g_lastError = error;
    return FALSE;
}

bool ToOs(LPCTSTR path, std::string& os)
{
    if (!path) return false;
    std::string err;
    if (!cp932::ToUtf8(path, os, &err)) {
        g_lastError = EINVAL;
        return false;
    }
    return true;
}

CString WithSlash(CString folder)
{
    if (folder.IsEmpty() || folder.Right(1) != "/") folder += "/";
    return folder;
}

}  // namespace

BOOL AfxPathToOs(LPCTSTR path, std::string& osPath, std::string* error)
{
    return cp932::ToUtf8(path ? path : "", osPath, error) ? TRUE : FALSE;
}

BOOL AfxPathFromOs(const std::string& osPath, CString& path, std::string* error)
{
    return CString::FromUtf8(osPath, path, error);
}

namespace {

CString g_programFolder;  // set by AfxSetProgramFolder; empty: the executable's folder

}  // namespace

void AfxSetProgramFolder(LPCTSTR folder)
{
    g_programFolder = folder ? folder : "";
    if (!g_programFolder.IsEmpty()) g_programFolder = WithSlash(g_programFolder);
}

CString AfxGetProgramFolder()
{
    if (!g_programFolder.IsEmpty()) return g_programFolder;
    char buffer[PATH_MAX + 1];
    // readlink does not terminate the buffer, so its byte count n builds the string. The final
    // slash is kept, which gives the folder with a trailing "/".
    ssize_t n = readlink("/proc/self/exe", buffer, PATH_MAX);
    if (n <= 0) return CString("./");
    std::string exe(buffer, static_cast<size_t>(n));
    std::string folder = exe.substr(0, exe.rfind('/') + 1);
    CString result;
    if (!AfxPathFromOs(folder, result)) return CString("./");
    return result;
}

CString AfxGetTempFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    CString folder;
    // An unset, empty or non-CP932 TMPDIR falls back to /tmp.
    if (!tmp || !*tmp || !AfxPathFromOs(tmp, folder)) folder = "/tmp";
    return WithSlash(folder);
}

std::string AfxGetXdgFolder(const char* variable, const char* underHome)
{
    std::string folder;
    const char* xdg = std::getenv(variable);
    const char* home = std::getenv("HOME");
    // A relative value is ignored. Trailing slashes are stripped, but a lone "/" stays, so
    // "/home/u/.cache//" gives "/home/u/.cache".
    if (xdg && xdg[0] == '/') folder = xdg;
    else if (home && home[0] == '/') folder = std::string(home) + "/" + underHome;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

namespace {

// A base folder of the user's as CP932 with a trailing "/"; empty when unknown or not CP932.
CString XdgFolder(const char* variable, const char* underHome)
{
    const std::string os = AfxGetXdgFolder(variable, underHome);
    CString folder;
    if (os.empty() || !AfxPathFromOs(os, folder)) return CString();
    return WithSlash(folder);
}

}  // namespace

CString AfxGetCacheFolder() { return XdgFolder("XDG_CACHE_HOME", ".cache"); }

CString AfxGetDataFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }

namespace {

// TRUE when this process may make and remove files in the folder.
bool MayWriteInto(const std::string& folder) { return access(folder.c_str(), W_OK | X_OK) == 0; }

// An installed program's folder belongs to root: each user gets a folder of their own in the
// base folder, named as the profile is; `fallback` when the base or that name is not known.
CString OwnFolderIn(const CString& base, const CString& fallback)
{
    const CString own = AfxGetProfileFolderName();
    if (base.IsEmpty() || own.IsEmpty()) return fallback;
    return base + own;
}

}  // namespace

CString AfxGetWorkFolder()
{
    const CString program = AfxGetProgramFolder();
    const CString beside = program + "Tmp/";
    std::string besideOs, programOs;
    if (ToOs(beside, besideOs) && ToOs(program, programOs)) {
        struct stat st;
        // An existing Tmp must be a folder this process may write into. A missing one needs a
        // writable program folder, so that AfxCreateFolders can make it there. Any other stat
        // error, or a Tmp that fails the test, leads to the cache folder.
        if (stat(besideOs.c_str(), &st) == 0) {
            if (S_ISDIR(st.st_mode) && MayWriteInto(besideOs)) return beside;
        } else if (errno == ENOENT && MayWriteInto(programOs)) {
            return beside;
        }
    }
    return OwnFolderIn(AfxGetCacheFolder(), beside);
}

CString AfxGetUserDataFolder()
{
    const CString program = AfxGetProgramFolder();
    std::string programOs;
    if (ToOs(program, programOs) && MayWriteInto(programOs)) return program;
    return OwnFolderIn(AfxGetDataFolder(), program);
}

BOOL AfxCreateTempFile(LPCTSTR folder, LPCTSTR prefix, CString& path)
{
    std::string os;
    // mkstemps replaces the six X's and keeps the 4-character suffix ".tmp". The descriptor is
    // closed at once, so only the new empty file and its name remain.
    if (!ToOs(WithSlash(folder) + prefix + "XXXXXX.tmp", os)) return FALSE;
    std::vector<char> name(os.begin(), os.end());
    name.push_back('\0');
    int fd = mkstemps(name.data(), 4);
    if (fd < 0) return Fail(errno);
    close(fd);
    return AfxPathFromOs(name.data(), path);
}

BOOL AfxCreateTempFolder(LPCTSTR folder, LPCTSTR prefix, CString& path)
{
    std::string os;
    // mkdtemp needs the X's at the very end, so the folder name has no suffix.
    if (!ToOs(WithSlash(folder) + prefix + "XXXXXX", os)) return FALSE;
    std::vector<char> name(os.begin(), os.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) return Fail(errno);
    return AfxPathFromOs(name.data(), path);
}

BOOL AfxFileExists(LPCTSTR path)
{
    std::string os;
    struct stat st;
    return ToOs(path, os) && stat(os.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

BOOL AfxFolderExists(LPCTSTR path)
{
    std::string os;
    struct stat st;
    return ToOs(path, os) && stat(os.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

BOOL AfxCreateFolder(LPCTSTR path)
{
    std::string os;
    if (!ToOs(path, os)) return FALSE;
    return mkdir(os.c_str(), 0777) == 0 ? TRUE : Fail(errno);
}

BOOL AfxCreateFolders(LPCTSTR path)
{
    std::string os;
    if (!ToOs(path, os)) return FALSE;
    while (os.size() > 1 && os.back() == '/') os.pop_back();
    // Trailing slashes are stripped (a lone "/" is kept), so only an empty path is left empty, and
    // it fails with ENOENT.
    if (os.empty()) return Fail(ENOENT);
    // From the top down, so that the first folder that cannot be made names the failure.
    for (size_t end = os.find('/', 1);; end = os.find('/', end + 1)) {
        // The search starts at 1, so an absolute path's leading slash gives no empty prefix. For
        // "/a/b" the loop checks "/a", then "/a/b", and stops after the part with no further
        // slash.
        const std::string folder = os.substr(0, end);
        struct stat st;
        // An existing non-folder stops with ENOTDIR. A failed mkdir stops the loop unless it
        // failed with EEXIST, as when another process made the folder between stat and mkdir.
        if (stat(folder.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) return Fail(ENOTDIR);
        } else if (mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) {
            return Fail(errno);
        }
        if (end == std::string::npos) break;
    }
    // Catches a name that became a file between stat and mkdir (the EEXIST case).
    return AfxFolderExists(path) ? TRUE : Fail(ENOTDIR);
}

BOOL AfxRemoveFolder(LPCTSTR path)
{
    std::string os;
    if (!ToOs(path, os)) return FALSE;
    return rmdir(os.c_str()) == 0 ? TRUE : Fail(errno);
}

BOOL AfxDeleteFile(LPCTSTR path)
{
    std::string os;
    if (!ToOs(path, os)) return FALSE;
    return unlink(os.c_str()) == 0 ? TRUE : Fail(errno);
}

BOOL AfxReplaceFile(LPCTSTR source, LPCTSTR target)
{
    std::string from, to;
    if (!ToOs(source, from) || !ToOs(target, to)) return FALSE;
    return rename(from.c_str(), to.c_str()) == 0 ? TRUE : Fail(errno);
}

BOOL AfxCopyFile(LPCTSTR source, LPCTSTR target, BOOL failIfExists)
{
    std::string from, to;
    if (!ToOs(source, from) || !ToOs(target, to)) return FALSE;
    if (failIfExists && access(to.c_str(), F_OK) == 0) return Fail(EEXIST);
    int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return Fail(errno);
    // The partial copy lies in the target's own folder, so the final link or rename stays on one
    // file system.
    std::string partial = to + ".partXXXXXX";
    std::vector<char> name(partial.begin(), partial.end());
    name.push_back('\0');
    int out = mkstemp(name.data());
    if (out < 0) {
        int e = errno;
        close(in);
        return Fail(e);
    }
    char buffer[65536];
    int error = 0;
    for (;;) {
        ssize_t n = read(in, buffer, sizeof buffer);
        // Interrupted reads and writes are retried, and the inner loop goes on after a short
        // write.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) { error = errno; break; }
        if (n == 0) break;
        for (ssize_t done = 0; done < n;) {
            ssize_t w = write(out, buffer + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) { error = errno; break; }
            done += w;
        }
        if (error) break;
    }
    close(in);
    struct stat st;
    // mkstemp creates the file with mode 0600, so the source's permission bits are copied over,
    // without the set-id and sticky bits.
    if (!error && stat(from.c_str(), &st) == 0) fchmod(out, st.st_mode & 0777);
    // A failing close may report a write error held back until then, so it counts as a failure.
    if (close(out) != 0 && !error) error = errno;
    // With failIfExists, link fails with EEXIST if the target appeared after the access check, so
    // an existing file is never replaced; on success the partial name is a second name and is
    // removed below. Without it, rename replaces any target in one step.
    if (!error && failIfExists && link(name.data(), to.c_str()) != 0) error = errno;
    if (!error && !failIfExists && rename(name.data(), to.c_str()) != 0) error = errno;
    if (failIfExists || error) unlink(name.data());
    return error ? Fail(error) : TRUE;
}

CString AfxGetCurrentFolder()
{
    char buffer[PATH_MAX + 1];
    CString result;
    if (getcwd(buffer, sizeof buffer)) AfxPathFromOs(buffer, result);
    return result;
}

BOOL AfxSetCurrentFolder(LPCTSTR path)
{
    std::string os;
    if (!ToOs(path, os)) return FALSE;
    return chdir(os.c_str()) == 0 ? TRUE : Fail(errno);
}

CString AfxFolderOf(LPCTSTR path)
{
    CString p(path);
    int slash = p.ReverseFind('/');
    // "/a/b" gives "/a", "/b" gives "/", and "b" gives empty.
    if (slash < 0) return CString();
    return slash == 0 ? CString("/") : p.Left(slash);
}

namespace {

// An absolute path without "." and ".." parts or doubled slashes, by its text alone.
std::string TidyAbsolutePath(const std::string& path)
{
    std::vector<std::string> parts;
    size_t start = 0;
    // The <= makes the part after the last slash count too. For example, "/a/./b/../c//d" keeps
    // the parts a, c and d, which gives "/a/c/d"; a ".." at the root is dropped.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        std::string part = path.substr(start, slash - start);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = slash + 1;
    }
    std::string tidy;
    for (const std::string& part : parts) tidy += "/" + part;
    return tidy.empty() ? "/" : tidy;
}

// The folder part as the system resolves it, then the last name; empty when the folder is not
// there. A path ending in "/", "." or ".." names a folder and is resolved whole.
std::string ResolvedPath(const std::string& absolute)
{
    std::string folder = absolute, name;
    size_t slash = absolute.rfind('/');
    std::string last = absolute.substr(slash + 1);
    // "/home/u/link/p.prj" resolves "/home/u/link/" and then appends "p.prj", so a link named last
    // keeps its name. "/x/y/.." is resolved whole.
    if (!last.empty() && last != "." && last != "..") {
        folder = absolute.substr(0, slash + 1);
        name = last;
    }
    char* real = realpath(folder.c_str(), nullptr);
    if (!real) return std::string();
    std::string resolved = real;
    std::free(real);
    if (name.empty()) return resolved;
    return resolved == "/" ? "/" + name : resolved + "/" + name;
}

}  // namespace

CString AfxFullPath(LPCTSTR path)
{
    const CString given = path ? path : "";
    std::string os;
    if (given.IsEmpty() || !ToOs(given, os)) return given;
    // A relative path is first joined to the current folder, because ResolvedPath and
    // TidyAbsolutePath both need an absolute one.
    if (os[0] != '/') {
        char folder[PATH_MAX + 1];
        if (!getcwd(folder, sizeof folder)) return given;
        os = std::string(folder) + "/" + os;
    }
    // A folder resolved to a name outside CP932 (through a link) is kept by its text instead.
    CString full;
    std::string resolved = ResolvedPath(os);
    if (!resolved.empty() && AfxPathFromOs(resolved, full)) return full;
    // Reached when the folder does not exist (realpath failed) or when its resolved name is not
    // CP932.
    if (AfxPathFromOs(TidyAbsolutePath(os), full)) return full;
    return given;
}

int AfxGetLastError() { return g_lastError; }

BOOL AfxStartProcess(LPCTSTR commandLine)
{
    std::string os;
    if (!ToOs(commandLine, os)) return FALSE;
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, inWord = false;
    // A double quote toggles quoting, is dropped and still marks a word, so "" gives an empty
    // word. For example, viewer "My File.pdf" -x gives the three words viewer, My File.pdf and -x.
    for (char c : os) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (c == ' ' && !quoted) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    if (words.empty()) return Fail(EINVAL);
    std::vector<char*> argv;
    // argv points into the strings held in words, which must stay alive until posix_spawnp
    // returns.
    for (auto& w : words) argv.push_back(&w[0]);
    argv.push_back(nullptr);
    pid_t pid;
    // posix_spawnp searches PATH for the first word and returns its error number instead of
    // setting errno.
    int rc = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (rc != 0) return Fail(rc);
    // The program runs on its own; a thread of its own waits for its end, so it never stays
    // behind as a zombie, whenever it ends.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return TRUE;
}
