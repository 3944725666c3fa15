#include "reportdriver/ViewerSettingsFile.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/core/Cp932.h"
#include "framework/core/Paths.h"
#include "framework/core/ReplacingFile.h"

namespace {

std::string Trim(const std::string& s)
{
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return std::string();
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

bool SameName(const std::string& a, const char* b)
{
    std::string lower;
    for (char c : a) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == b;
}

// A text as the settings reader takes it whole: in double quotes (a comma or a semicolon
// would end it otherwise), with its backslashes and quotes escaped, and a leading "@" doubled
// (the reader takes "@" for a type mark).
std::string Quoted(const std::string& utf8)
{
    std::string out = "\"";
    if (!utf8.empty() && utf8[0] == '@') out += '@';
    for (char c : utf8) {
        if (c == '\\' || c == '"') out += '\\';
        if (c == '\n' || c == '\r') continue;
        out += c;
    }
    return out + "\"";
}

}  // namespace

BOOL CViewerSettingsFile::WriteProjectName(LPCTSTR path, LPCTSTR projectName)
{
    if (!projectName || !*projectName) return TRUE;
    std::string osPath;
    if (!path || !AfxPathToOs(path, osPath)) return FALSE;
    // The lines of the file without an earlier name.
    std::vector<std::string> lines;
    {
        std::ifstream in(osPath, std::ios::binary);
        std::string line, section;
        while (std::getline(in, line)) {
            const std::string t = Trim(line);
            if (t.size() >= 2 && t.front() == '[' && t.back() == ']') section = t.substr(1, t.size() - 2);
            const size_t eq = t.find('=');
            if (SameName(section, "report") && eq != std::string::npos && t[0] != ';' &&
                SameName(Trim(t.substr(0, eq)), "projectname"))
                continue;
            lines.push_back(line);
        }
    }
    if (!lines.empty()) lines.push_back("");
    lines.push_back("[Report]");
    lines.push_back(
        "; The project's name, by which the viewer names the report where the report holds none.");
    lines.push_back("ProjectName=" + Quoted(cp932::ToUtf8Replacing(projectName)));
    // Written beside the file and put in its place: a report folder never keeps half a file.
    std::string text;
    for (const std::string& l : lines) text += l + '\n';
    CReplacingFile file(path);
    if (!file.Open(nullptr)) return FALSE;
    try {
        file.File().Write(text.data(), static_cast<UINT>(text.size()));
        file.Commit();
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}
