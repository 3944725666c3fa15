// CViewerLauncher: makes the fresh folder that receives one report, copies the figure and
// settings files into it, and starts the report viewer on the report file without waiting.
//
// The viewer is installed in the Common Files folder at Murel/Ondami/qorin. The Common Files
// folder is the folder named by the environment variable ZELKORA_COMMON_FILES, or, when that is
// not set or empty, the program folder (README: "Report output").
#pragma once

#include "framework/core/String.h"

class CViewerLauncher {
public:
    CViewerLauncher() = default;
    virtual ~CViewerLauncher() = default;

    // Starts the viewer on the document. FALSE when it cannot be started; the reason has been
    // shown then.
    BOOL Launch(LPCTSTR document);
    // The viewer's command line: "viewer" "document", or with a settings file
    // "viewer" /ini"settings" "document". Empty, after a message saying why, when the document,
    // the settings file or the viewer is missing.
    CString BuildCommandLine(LPCTSTR document, LPCTSTR settings);
    // A new, empty folder in the temporary folder, made atomically (name "VXR" + a unique part),
    // without a trailing separator; empty when it cannot be made.
    CString CreateTempFolder();
    // Copies every file matching the pattern (a folder and a wildcard name, "*" and "?") into
    // the folder, overwriting. An empty folder copies nothing: it never means the root.
    void CopyFiles(LPCTSTR pattern, LPCTSTR folder);
};

// TRUE when a path is given, is not empty and names an existing file or folder.
BOOL FileExists(LPCTSTR path);
// The Common Files folder without a trailing separator.
CString GetCommonFilesFolder();
// The viewer's place below the Common Files folder.
extern const char* const kViewerRelativePath;
