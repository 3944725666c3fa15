/*
 * Keeps the process's settings in an INI file that is parsed into a list of lines on every call. A
 * read loads the file, finds the first entry matching section and key, and unescapes its value. A
 * write loads the lines, edits a copy through Put or by dropping a section, and goes through
 * SaveIfChanged, which rewrites the file by a temporary file and a rename only when the text
 * differs. Each line is stored verbatim and only tagged with its section and key, so comments and
 * layout survive edits. The file's location comes from the globals set by AfxSetProfileName and
 * AfxSetProfileRoot.
 */
#include "framework/core/Profile.h"

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>
#include <fstream>
#include <sstream>
#include <vector>

#include "framework/core/Paths.h"

namespace {

// Read afresh by GetFilePath on every call, so a new name or root takes effect on the next read or
// write.
CString g_registryKey;
CString g_appName;
CString g_root;

// One stored line, written back unchanged unless Put replaces it; section and key only serve
// lookups.
struct Line {
    std::string section;  // the section the line belongs to
    std::string key;      // empty for section headers and lines that are not entries
    std::string text;     // the whole line as stored
};

// A null string converts as an empty one.
std::string ToUtf8(LPCTSTR s)
{
    std::string out;
    AfxPathToOs(s ? s : "", out);
    return out;
}

// Values may hold any byte but line ends: "\" and line ends are escaped.
std::string Escape(const std::string& v)
{
    std::string out;
    for (char c : v) {
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

// Undoes Escape: "\n" and "\r" become line ends, any other escaped byte stands for itself ("\\"
// gives "\"), and a lone trailing "\" is kept.
std::string Unescape(const std::string& v)
{
    std::string out;
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] == '\\' && i + 1 < v.size()) {
            char n = v[++i];
            out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else {
            out += v[i];
        }
    }
    return out;
}

// Strips spaces, tabs and CR at both ends; an all-blank string gives an empty one.
std::string Trim(const std::string& s)
{
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return std::string();
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Byte by byte ignoring case, so "Window" and "WINDOW" name the same section or key.
bool SameName(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// An empty path makes every read return its default and every write return FALSE.
std::string OsPath()
{
    CString path = CProfile::GetFilePath();
    return path.IsEmpty() ? std::string() : ToUtf8(path);
}

// A file that cannot be opened gives no lines. Lines before the first header carry an empty
// section, and a header line carries the section it opens. Lines starting with ';' or holding no
// '=' keep an empty key and are never found or replaced.
std::vector<Line> Load(const std::string& path)
{
    std::vector<Line> lines;
    std::ifstream in(path);
    std::string text, section;
    while (std::getline(in, text)) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        Line line{section, std::string(), text};
        std::string t = Trim(text);
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            section = t.substr(1, t.size() - 2);
            line.section = section;
        } else if (size_t eq = t.find('='); eq != std::string::npos && !t.empty() && t[0] != ';') {
            line.key = Trim(t.substr(0, eq));
        }
        lines.push_back(line);
    }
    return lines;
}

// The first matching line wins. Its value is the text after the first '=', trimmed and then
// unescaped, so "  Size = 12 " gives "12", and blanks around a value are not kept.
bool Find(const std::vector<Line>& lines, const std::string& section, const std::string& key, std::string& value)
{
    for (const Line& l : lines) {
        if (!l.key.empty() && SameName(l.section, section) && SameName(l.key, key)) {
            std::string t = Trim(l.text);
            value = Unescape(Trim(t.substr(t.find('=') + 1)));
            return true;
        }
    }
    return false;
}

// Writes the whole file beside its place and renames it over the old one.
bool Save(const std::string& path, const std::vector<Line>& lines)
{
    // Create the folders that lead to the file.
    for (size_t p = path.find('/', 1); p != std::string::npos; p = path.find('/', p + 1))
        ::mkdir(path.substr(0, p).c_str(), 0777);
    // Folders are made one prefix at a time, and mkdir failures, existing folders included, are
    // ignored until opening the temporary fails. The temporary sits in the same folder, so the
    // rename replaces the old file in one step.
    std::string temp = path + ".new";
    {
        std::ofstream out(temp, std::ios::trunc);
        if (!out) return false;
        for (const Line& l : lines) out << l.text << '\n';
        out.flush();
        // Checking after the flush turns a failed write into FALSE before the rename, leaving the
        // old file intact.
        if (!out) return false;
    }
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

// Sets (or, with a null value, removes) one entry of a section in the lines of the file; a new
// entry follows the section's last line, a new section goes at the end.
void Put(std::vector<Line>& lines, const std::string& sec, const std::string& key, LPCTSTR value)
{
    std::vector<Line> out;
    bool done = false;
    // The key keeps the caller's spelling, and only the value is escaped.
    Line newLine{sec, key, key + "=" + Escape(ToUtf8(value ? value : ""))};
    int lastOfSection = -1;
    for (const Line& l : lines) {
        // The first match is replaced in place; later duplicates of the key are dropped, and with
        // a null value every match is dropped.
        if (!l.key.empty() && SameName(l.section, sec) && SameName(l.key, key)) {
            if (value && !done) out.push_back(newLine);
            done = true;
            continue;
        }
        out.push_back(l);
        // Blank lines don't count, so a new entry follows the section's last non-blank line (at
        // least its header) and not the blank lines before the next header.
        if (SameName(l.section, sec) && !Trim(l.text).empty()) lastOfSection = static_cast<int>(out.size()) - 1;
    }
    if (!done && value) {
        if (lastOfSection < 0) {
            // A missing section gets a header and the entry appended at the end of the file.
            out.push_back(Line{sec, std::string(), "[" + sec + "]"});
            out.push_back(newLine);
        } else {
            out.insert(out.begin() + lastOfSection + 1, newLine);
        }
    }
    lines.swap(out);
}

// Writes the file only when its text changes: a write that changes nothing (the same value
// again, the removal of an entry that is not there) leaves the file alone.
bool SaveIfChanged(const std::string& path, const std::vector<Line>& before, const std::vector<Line>& after)
{
    // Only the texts are compared, so a rewrite that yields the same lines saves nothing and
    // reports success.
    bool same = before.size() == after.size() &&
                std::equal(before.begin(), before.end(), after.begin(),
                           [](const Line& a, const Line& b) { return a.text == b.text; });
    return same || Save(path, after);
}

}  // namespace

CString CProfile::GetFilePath()
{
    if (g_appName.IsEmpty()) return CString();
    CString root = g_root;
    if (root.IsEmpty()) {
        const char* xdg = std::getenv("XDG_CONFIG_HOME");
        const char* home = std::getenv("HOME");
        if (xdg && *xdg) AfxPathFromOs(xdg, root);
        else if (home && *home) AfxPathFromOs(std::string(home) + "/.config", root);
        else root = "/tmp";
    }
    // With no root, XDG_CONFIG_HOME unset, HOME "/home/u", key "K" and name "A", the path is
    // "/home/u/.config/K/A.ini"; with an empty key it is "/home/u/.config/A.ini".
    if (root.Right(1) != "/") root += "/";
    if (!g_registryKey.IsEmpty()) root += g_registryKey + "/";
    return root + g_appName + ".ini";
}

UINT CProfile::GetInt(LPCTSTR section, LPCTSTR entry, int defaultValue)
{
    std::string value;
    std::string path = OsPath();
    // strtol reads leading decimal digits, so "12px" gives 12 and text without a number gives 0.
    if (path.empty() || !Find(Load(path), ToUtf8(section), ToUtf8(entry), value)) return static_cast<UINT>(defaultValue);
    return static_cast<UINT>(std::strtol(value.c_str(), nullptr, 10));
}

CString CProfile::GetString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue)
{
    std::string value;
    std::string path = OsPath();
    CString result;
    // A value that FromUtf8 cannot convert also falls back to the default.
    if (path.empty() || !Find(Load(path), ToUtf8(section), ToUtf8(entry), value) || !CString::FromUtf8(value, result))
        return CString(defaultValue);
    return result;
}

BOOL CProfile::WriteInt(LPCTSTR section, LPCTSTR entry, int value)
{
    CString text;
    // Stored as decimal text, read back by GetInt through strtol.
    text.Format("%d", value);
    return WriteString(section, entry, text);
}

BOOL CProfile::WriteString(LPCTSTR section, LPCTSTR entry, LPCTSTR value)
{
    std::string path = OsPath();
    if (path.empty() || !section) return FALSE;
    std::string sec = ToUtf8(section);
    std::vector<Line> lines = Load(path);
    std::vector<Line> out;
    if (!entry) {
        // Remove the section with its entries.
        for (const Line& l : lines)
            if (!SameName(l.section, sec)) out.push_back(l);
    } else {
        out = lines;
        Put(out, sec, ToUtf8(entry), value);
    }
    return SaveIfChanged(path, lines, out) ? TRUE : FALSE;
}

BOOL CProfile::WriteEntries(LPCTSTR section, const std::vector<Entry>& entries)
{
    std::string path = OsPath();
    if (path.empty() || !section) return FALSE;
    std::string sec = ToUtf8(section);
    std::vector<Line> lines = Load(path);
    std::vector<Line> out = lines;
    // Edits apply in order on one copy, so a later entry of the same name overrides an earlier
    // one, and the file is written at most once.
    for (const Entry& e : entries) Put(out, sec, ToUtf8(e.name), e.remove ? nullptr : (LPCTSTR)e.value);
    return SaveIfChanged(path, lines, out) ? TRUE : FALSE;
}

void AfxSetProfileName(LPCTSTR registryKey, LPCTSTR appName)
{
    g_registryKey = registryKey;
    g_appName = appName;
}

void AfxSetProfileRoot(LPCTSTR root) { g_root = root; }

CString AfxGetProfileFolderName()
{
    if (g_appName.IsEmpty()) return CString();
    // Key "K" and name "A" give "K/A/", and an empty key gives "A/".
    return (g_registryKey.IsEmpty() ? CString() : g_registryKey + "/") + g_appName + "/";
}

UINT AfxGetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue) { return CProfile::GetInt(section, entry, defaultValue); }
CString AfxGetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue) { return CProfile::GetString(section, entry, defaultValue); }
BOOL AfxWriteProfileInt(LPCTSTR section, LPCTSTR entry, int value) { return CProfile::WriteInt(section, entry, value); }
BOOL AfxWriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value) { return CProfile::WriteString(section, entry, value); }
