// DxfFile: the envelope of a shape drawing. Open creates the file and copies the header
// template Header.dx$ (which ends inside the ENTITIES section); the figure routines then write
// their records; Close ends the section and copies the footer template Footer.dx$.
//
// A drawing that cannot be completed is not left behind: when a template is missing the
// partial file is removed and the call fails after its message.
#pragma once

#include "framework/core/StdioFile.h"

class DxfFile {
public:
    // Opens path for writing in text mode and copies the header with the sheet width and
    // height (mm) and the drawing scale. FALSE after a message when the file cannot be
    // created or the header cannot be read.
    static BOOL Open(CStdioFile& file, LPCTSTR path, double width, double height, double scale);
    // Copies the named template from the template folder (the program's folder) into file,
    // filling its placeholders. FALSE after the message of the file exception's cause.
    static BOOL CopyTemplate(CStdioFile& file, LPCTSTR templateName, double width, double height, double scale);
    // Ends the ENTITIES section, copies the footer and closes the file. FALSE when the footer
    // cannot be read: the file is then removed, since a DXF without its end is unreadable.
    static BOOL Close(CStdioFile& file);
    // The message shown for a template that cannot be opened, by the file exception's cause;
    // empty for a cause outside 0-14.
    static CString TemplateFailureMessage(int cause);
};
