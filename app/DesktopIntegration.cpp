#include "app/DesktopIntegration.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "app/DesktopTools.h"

namespace {

const char kDesktopEntryPath[] = "applications/zelkora.desktop";
const char kMimePath[] = "mime/packages/zelkora.xml";
const char kIconPath[] = "icons/hicolor/32x32/apps/zelkora.png";
const char kLauncherPath[] = "zelkora/Zelkora";

std::string DesktopEntry(const std::string& programPath)
{
    return std::string(u8"[Desktop Entry]\n"
                       u8"Type=Application\n"
                       u8"Version=1.0\n"
                       u8"Name=Zelkora\n"
                       u8"GenericName=Shaft design\n"
                       u8"GenericName[ja]=立坑設計\n"
                       u8"Comment=Design calculation of vertical shafts lined with liner plates\n"
                       u8"Comment[ja]=ライナープレートによる立坑の設計計算\n"
                       u8"Exec=") +
           DesktopExecArgument(programPath) +
           u8" %f\n"
           u8"Icon=zelkora\n"
           u8"Terminal=false\n"
           u8"Categories=Science;Engineering;\n"
           u8"MimeType=application/x-zelkora-si;application/x-zelkora-conventional;\n";
}

const char kMimeTypes[] =
    u8"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    u8"<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
    u8"  <mime-type type=\"application/x-zelkora-si\">\n"
    u8"    <comment>Zelkora project (SI units)</comment>\n"
    u8"    <comment xml:lang=\"ja\">Zelkora 立坑データ (ＳＩ単位)</comment>\n"
    u8"    <icon name=\"zelkora\"/>\n"
    u8"    <glob pattern=\"*.zkr\"/>\n"
    u8"  </mime-type>\n"
    u8"  <mime-type type=\"application/x-zelkora-conventional\">\n"
    u8"    <comment>Zelkora project (conventional units)</comment>\n"
    u8"    <comment xml:lang=\"ja\">Zelkora 立坑データ (従来単位)</comment>\n"
    u8"    <icon name=\"zelkora\"/>\n"
    u8"    <glob pattern=\"*.zkq\"/>\n"
    u8"  </mime-type>\n"
    u8"</mime-info>\n";

bool ReadWhole(const std::string& path, std::string& content)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Writes beside the target and renames, so the desktop never reads half a file.
bool WriteReplacing(const std::string& path, const std::string& content)
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (ec) return false;
    std::string temp = path + ".XXXXXX";
    int fd = mkstemp(&temp[0]);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < content.size()) {
        ssize_t n = write(fd, content.data() + done, content.size() - done);
        if (n <= 0) break;
        done += (size_t)n;
    }
    bool ok = done == content.size() && fchmod(fd, 0644) == 0;
    ok = close(fd) == 0 && ok;
    if (ok && std::rename(temp.c_str(), path.c_str()) == 0) return true;
    unlink(temp.c_str());
    return false;
}

// A path a desktop entry can name: absolute, without control characters.
bool CanStandInEntry(const std::string& path)
{
    for (unsigned char c : path)
        if (c < 0x20 || c == 0x7F) return false;
    return !path.empty() && path[0] == '/';
}

// Makes `link` a symbolic link to `target` (made beside it and renamed over it) unless it is
// one already. FALSE when it cannot be made; `made` tells whether it had to be.
bool LinkTo(const std::string& link, const std::string& target, bool& made)
{
    made = false;
    std::vector<char> current(target.size() + 2);
    ssize_t n = readlink(link.c_str(), current.data(), current.size());
    if (n >= 0 && std::string(current.data(), (size_t)n) == target) return true;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(link).parent_path(), ec);
    if (ec) return false;
    std::string temp = link + "." + std::to_string(getpid()) + ".new";
    unlink(temp.c_str());
    if (symlink(target.c_str(), temp.c_str()) != 0) return false;
    if (std::rename(temp.c_str(), link.c_str()) != 0) {
        unlink(temp.c_str());
        return false;
    }
    made = true;
    return true;
}

// Takes away a link made for an earlier place of the program (never anything else).
void RemoveLink(const std::string& link)
{
    struct stat st;
    if (lstat(link.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) unlink(link.c_str());
}

}  // namespace

std::string DesktopExecArgument(const std::string& path)
{
    // Quoted only where the desktop-entry rules demand it, for a path holding one of their
    // reserved characters: the generic xdg-open takes the first word of Exec, quotes and all,
    // as the program's name. Inside the quotes '"', '`', '$' and '\' take a backslash; then
    // the escape rule of every string value doubles each backslash. "%" starts a field code,
    // quoted or not, so it is doubled.
    const bool quote = path.find_first_of(" \t\n\"'\\<>~|&;$*?#()`") != std::string::npos;
    std::string escaped;
    for (char c : path) {
        if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) escaped += '\\';
        escaped += c;
    }
    std::string result = quote ? "\"" : "";
    for (char c : escaped) {
        if (c == '\\') result += "\\\\";
        else if (c == '%') result += "%%";
        else result += c;
    }
    return quote ? result + "\"" : result;
}

std::vector<DesktopFile> DesktopIntegrationFiles(const std::string& programPath, const std::string& iconPng)
{
    if (!CanStandInEntry(programPath)) return {};
    std::vector<DesktopFile> files = {{kDesktopEntryPath, DesktopEntry(programPath)}, {kMimePath, kMimeTypes}};
    if (!iconPng.empty()) files.push_back({kIconPath, iconPng});
    return files;
}

std::vector<std::string> RegisterWithDesktop(const std::string& programPath, const std::string& iconPng)
{
    std::vector<std::string> written;
    std::string data = XdgDataHome();
    if (data.empty()) return written;
    try {
        // The generic xdg-open (a desktop without its own opener) splits Exec at blanks and
        // keeps quotes, so a program whose path must be quoted is named there by a link to it
        // in the data folder, whose own path is plain. Without that link, the quoted path.
        std::string exec = programPath;
        const std::string launcher = data + "/" + kLauncherPath;
        if (CanStandInEntry(programPath) && DesktopExecArgument(programPath) != programPath &&
            DesktopExecArgument(launcher) == launcher) {
            bool made = false;
            if (LinkTo(launcher, programPath, made)) exec = launcher;
            if (made) written.push_back(kLauncherPath);
        } else {
            RemoveLink(launcher);
        }
        for (const DesktopFile& f : DesktopIntegrationFiles(exec, iconPng)) {
            std::string path = data + "/" + f.relativePath;
            std::string old;
            if (ReadWhole(path, old) && old == f.content) continue;
            if (WriteReplacing(path, f.content)) written.push_back(f.relativePath);
        }
    } catch (const std::exception&) {
        // An odd folder (or no memory) costs the registration, never the start.
    }
    for (const std::string& w : written) {
        if (w == kMimePath) RunDesktopTool({"update-mime-database", data + "/mime"});
        if (w == kDesktopEntryPath) RunDesktopTool({"update-desktop-database", data + "/applications"});
    }
    return written;
}
