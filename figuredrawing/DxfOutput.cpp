#include "figuredrawing/DxfOutput.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "framework/core/Paths.h"

void DxfWriteGroup(CStdioFile& file, int code, LPCTSTR value)
{
    // The code right-aligned in three places ("%3d"), without printf's cost: every line of a
    // drawing goes through here.
    char digits[16];
    std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, code);
    const size_t width = static_cast<size_t>(r.ptr - digits);
    std::string text(width < 3 ? 3 - width : 0, ' ');
    text.append(digits, width);
    text += '\n';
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
    // Lines end in CR LF, LF or CR alike; a last line without a line end is a line too. The
    // whole template goes out in one write.
    std::string out;
    out.reserve(bytes.size() + 64);
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        const std::string line = bytes.substr(start, end - start);
        bool replaced = false;
        for (const Placeholder& p : placeholders) {
            if (line == p.line) {
                char number[400];
                std::snprintf(number, sizeof number, "%.14lf", p.value);
                out += number;
                replaced = true;
                break;
            }
        }
        if (!replaced) out += line;
        out += '\n';
        start = end;
        if (start < bytes.size()) start += (bytes[start] == '\r' && start + 1 < bytes.size() && bytes[start + 1] == '\n') ? 2 : 1;
    }
    file.Write(out.data(), static_cast<UINT>(out.size()));
    cause = CFileException::none;
    return TRUE;
}
