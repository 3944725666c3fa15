#include "dxf/DxfOutput.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "framework/core/Paths.h"

void DxfWriteGroup(CStdioFile& file, int code, LPCTSTR value)
{
    // The code right-aligned in three places ("%3d"), the value, each on its line, composed on
    // the stack without printf's cost: every line of a drawing goes through here.
    char line[512];
    char digits[16];
    std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, code);
    const size_t width = static_cast<size_t>(r.ptr - digits);
    const size_t pad = width < 3 ? 3 - width : 0;
    const size_t length = std::strlen(value);
    if (pad + width + length + 2 > sizeof line) {
        std::string text(pad, ' ');
        text.append(digits, width);
        text += '\n';
        text += value;
        text += '\n';
        file.Write(text.data(), static_cast<UINT>(text.size()));
        return;
    }
    size_t n = 0;
    for (size_t i = 0; i < pad; ++i) line[n++] = ' ';
    std::memcpy(line + n, digits, width);
    n += width;
    line[n++] = '\n';
    std::memcpy(line + n, value, length);
    n += length;
    line[n++] = '\n';
    file.Write(line, static_cast<UINT>(n));
}

void DxfWriteReal(CStdioFile& file, int code, double value)
{
    // The same digits as "%.14lf" (to_chars rounds as printf does), without printf's cost: a
    // large drawing writes some hundred thousand reals.
    char text[400];
    char* end;
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        // A whole number (every coordinate of a report figure is one): its digits and fourteen
        // zeros, as printf writes them, negative zero included.
        end = text;
        if (std::signbit(value)) *end++ = '-';
        end = std::to_chars(end, text + sizeof text - 16, static_cast<long long>(std::fabs(value))).ptr;
        std::memcpy(end, ".00000000000000", 15);
        end += 15;
    } else {
        end = std::to_chars(text, text + sizeof text - 1, value, std::chars_format::fixed, 14).ptr;
    }
    *end = '\0';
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
    const std::string_view all(bytes);
    size_t start = 0;
    while (start < all.size()) {
        size_t end = start;
        while (end < all.size() && all[end] != '\r' && all[end] != '\n') ++end;
        const std::string_view line = all.substr(start, end - start);
        bool replaced = false;
        if (!line.empty() && line[0] == '$') {
            for (const Placeholder& p : placeholders) {
                if (line == p.line) {
                    char number[400];
                    std::snprintf(number, sizeof number, "%.14lf", p.value);
                    out += number;
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) out.append(line.data(), line.size());
        out += '\n';
        start = end;
        if (start < all.size()) start += (all[start] == '\r' && start + 1 < all.size() && all[start + 1] == '\n') ? 2 : 1;
    }
    file.Write(out.data(), static_cast<UINT>(out.size()));
    cause = CFileException::none;
    return TRUE;
}
