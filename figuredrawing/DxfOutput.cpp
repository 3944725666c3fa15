#include "figuredrawing/DxfOutput.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "framework/core/Paths.h"

void DxfWriteGroup(CStdioFile& file, int code, LPCTSTR value)
{
    char head[16];
    std::snprintf(head, sizeof head, "%3d\n", code);
    std::string text(head);
    text += value;
    text += '\n';
    file.Write(text.data(), static_cast<UINT>(text.size()));
}

void DxfWriteReal(CStdioFile& file, int code, double value)
{
    // The same digits as "%.14lf" (to_chars rounds as printf does), without printf's cost: a
    // large drawing writes some hundred thousand reals.
    char text[400];
    std::to_chars_result r = std::to_chars(text, text + sizeof text - 1, value, std::chars_format::fixed, 14);
    *r.ptr = '\0';
    DxfWriteGroup(file, code, text);
}

BOOL DxfCopyTemplate(CStdioFile& file, LPCTSTR templateName, double width, double height, double scale, int& cause)
{
    CFile source;
    CFileException error;
    if (!source.Open(AfxGetProgramFolder() + templateName, CFile::modeRead, &error)) {
        cause = error.m_cause;
        return FALSE;
    }
    std::string bytes;
    char chunk[4096];
    for (UINT n; (n = source.Read(chunk, sizeof chunk)) > 0;) bytes.append(chunk, n);
    source.Close();
    // A NUL would end the written text early and glue the next line on: the group codes after
    // it would shift and the drawing would be malformed, so such a template is refused.
    if (bytes.find('\0') != std::string::npos) {
        cause = kDxfTemplateDamaged;
        return FALSE;
    }

    struct Placeholder {
        const char* line;
        double value;
    } const placeholders[] = {
        {"$EXTMAXWIDTH", width * scale},
        {"$EXTMAXHEIGHT", height * scale},
        {"$LIMMAXWIDTH", width},
        {"$LIMMAXHEIGHT", height},
    };
    // Lines end in CR LF, LF or CR alike; a last line without a line end is a line too.
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        CString line(bytes.substr(start, end - start));
        for (const Placeholder& p : placeholders) {
            if (line == p.line) {
                line.Format("%.14lf", p.value);
                break;
            }
        }
        file.WriteString(line + "\n");
        start = end;
        if (start < bytes.size()) start += (bytes[start] == '\r' && start + 1 < bytes.size() && bytes[start + 1] == '\n') ? 2 : 1;
    }
    cause = CFileException::none;
    return TRUE;
}
