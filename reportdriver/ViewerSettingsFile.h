// The viewer's settings file beside a report (qorin.ini, copied from beside the program) and
// what the report command adds to it: the project's name (物件名), by which the viewer names
// the report (a PDF's title, a print job) where the report holds none, having neither cover nor
// input data. The settings are the viewer's own; the command line stays as it is.
#pragma once

#include "framework/core/String.h"

class CViewerSettingsFile {
public:
    // Sets "ProjectName" of section "Report" in the file (made when it is missing), in UTF-8 and
    // in double quotes as the viewer's settings reader takes a text; an earlier value goes and
    // the rest of the file stays as it is. An empty name writes nothing. FALSE when the file
    // cannot be read or written.
    static BOOL WriteProjectName(LPCTSTR path, LPCTSTR projectName);
};
