// The DXF text format shared by every DXF file the program writes (the shape drawings and the
// drawing component's figures): group lines and the envelope templates Header.dx$ and
// Footer.dx$ that lie beside the program.
#pragma once

#include "framework/core/StdioFile.h"

// A record's handle is its number plus this base, so that the handles of the entity records start
// above every handle of the envelope templates.
const int kDxfHandleBase = 0x400000;

// A group: the code right-aligned in three characters on one line, the value on the next.
void DxfWriteGroup(CStdioFile& file, int code, LPCTSTR value);
// A real value, fixed point with 14 decimals ("%.14lf").
void DxfWriteReal(CStdioFile& file, int code, double value);

// The cause DxfCopyTemplate gives for a template that cannot be copied as it stands.
const int kDxfTemplateDamaged = 100;

// Copies the template of that name line by line into file. A line that is exactly one of
// "$EXTMAXWIDTH", "$EXTMAXHEIGHT", "$LIMMAXWIDTH", "$LIMMAXHEIGHT" becomes width × scale,
// height × scale, width or height ("%.14lf"); every other line is copied unchanged. Lines are
// read without their line ends, whatever line end the template has, and written with one.
// FALSE, with the file exception's cause, when the template cannot be opened, or with
// kDxfTemplateDamaged when it holds a NUL byte (a line the writer could not write whole);
// nothing is written then.
BOOL DxfCopyTemplate(CStdioFile& file, LPCTSTR templateName, double width, double height, double scale, int& cause);
