/*
 * Reads one folder once, in FindFile: each name matching the mask is converted to CP932, checked
 * with stat and kept in a sorted vector, and the cursor m_current then walks that vector. The
 * cursor starts at -1, before the first entry, so a caller must call FindNextFile once before the
 * getters, which until then answer empty, FALSE or 0. FindFile calls Close first, which drops the
 * list and resets the cursor.
 */
#include "framework/core/FileFind.h"

#include <algorithm>
#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include "framework/core/Paths.h"

BOOL CFileFind::FindFile(LPCTSTR pattern)
{
    Close();
    CString full(pattern ? pattern : "*.*");
    int slash = full.ReverseFind('/');
    m_folder = slash >= 0 ? full.Left(slash + 1) : CString("./");
    CString mask = full.Mid(slash + 1);
    // A bare "*" lets "*.*" also match names without a dot, which fnmatch with "*.*" would not.
    if (mask == "*.*") mask = "*";

    std::string osFolder, osMask;
    if (!AfxPathToOs(m_folder, osFolder) || !AfxPathToOs(mask, osMask)) return FALSE;
    DIR* dir = opendir(osFolder.c_str());
    if (!dir) return FALSE;
    while (dirent* e = readdir(dir)) {
        if (fnmatch(osMask.c_str(), e->d_name, FNM_CASEFOLD) != 0) continue;
        Entry entry;
        if (!AfxPathFromOs(e->d_name, entry.name)) continue;
        struct stat st;
        std::string path = osFolder + e->d_name;
        // stat follows symbolic links, so a link to a folder counts as a folder.
        entry.directory = stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        entry.length = entry.directory ? 0 : static_cast<DWORD>(st.st_size);
        m_entries.push_back(entry);
    }
    closedir(dir);
    // readdir returns names in no fixed order, and sorting makes each walk repeatable.
    std::sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return m_entries.empty() ? FALSE : TRUE;
}

BOOL CFileFind::FindNextFile()
{
    // With three entries, the calls move to 0 and 1 (TRUE), then to 2 (FALSE); a fourth call
    // returns FALSE without moving.
    if (m_current + 1 >= static_cast<int>(m_entries.size())) return FALSE;
    ++m_current;
    return m_current + 1 < static_cast<int>(m_entries.size()) ? TRUE : FALSE;
}

void CFileFind::Close()
{
    m_entries.clear();
    m_current = -1;
    m_folder.Empty();
}

CString CFileFind::GetFileName() const
{
    return m_current >= 0 ? m_entries[m_current].name : CString();
}

CString CFileFind::GetFilePath() const
{
    return m_current >= 0 ? m_folder + m_entries[m_current].name : CString();
}

CString CFileFind::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Left(dot) : name;
}

BOOL CFileFind::IsDirectory() const { return m_current >= 0 && m_entries[m_current].directory; }

BOOL CFileFind::IsDots() const
{
    CString name = GetFileName();
    return IsDirectory() && (name == "." || name == "..");
}

DWORD CFileFind::GetLength() const { return m_current >= 0 ? m_entries[m_current].length : 0; }
