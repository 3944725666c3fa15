// The application profile: settings by section and entry that survive a restart. It stands in
// for the per-user registry key of the application and is kept as an INI file (UTF-8) in
// $XDG_CONFIG_HOME (default ~/.config), under the registry key's folder, named after the
// application: for example ~/.config/Korvane/Zelkora.ini.
//
// There is one profile per process, chosen by the application at start-up; the program and the
// calculation library read the same one.
#pragma once

#include <vector>

#include "framework/core/String.h"

class CProfile {
public:
    // The file of the process's profile; empty until AfxSetProfileName has chosen one.
    static CString GetFilePath();

    static UINT GetInt(LPCTSTR section, LPCTSTR entry, int defaultValue);
    static CString GetString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue = nullptr);
    static BOOL WriteInt(LPCTSTR section, LPCTSTR entry, int value);
    // A null value removes the entry; a null entry removes the whole section. A write that
    // changes nothing (the same value again, the removal of what is not there) leaves the file
    // untouched.
    static BOOL WriteString(LPCTSTR section, LPCTSTR entry, LPCTSTR value);

    // Several entries of one section written at once, with one write of the file.
    struct Entry {
        CString name;
        CString value;
        BOOL remove = FALSE;  // TRUE: the entry goes
    };
    static BOOL WriteEntries(LPCTSTR section, const std::vector<Entry>& entries);
};

// Chooses the profile of this process: registry key (folder) and application name (file).
void AfxSetProfileName(LPCTSTR registryKey, LPCTSTR appName);
// The relative folder that names this process's own files in a per-user folder, as the profile
// is named: "Korvane/Zelkora/"; empty until AfxSetProfileName has chosen an application name.
CString AfxGetProfileFolderName();
// Puts the profile folder somewhere else than the user's configuration folder (tests do).
// An empty root returns to the default.
void AfxSetProfileRoot(LPCTSTR root);

UINT AfxGetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue);
CString AfxGetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue = nullptr);
BOOL AfxWriteProfileInt(LPCTSTR section, LPCTSTR entry, int value);
BOOL AfxWriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value);
