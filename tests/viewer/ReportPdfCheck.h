// A report file checked through the viewer as a user would read it: converted to PDF by
// `qorin --pdf`, read back by poppler's pdftotext. Shared by the tests that write whole reports
// (the end-to-end batch run among them); needs no Qt.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "framework/core/Cp932.h"

namespace report_pdf_check {

inline int Shell(const std::string& command, std::string& output)
{
    output.clear();
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    const int rc = pclose(pipe);
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

inline std::string WithoutBlanks(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t' && c != '\f') out += c;
    return out;
}

// Converts the report (an operating-system path) to PDF beside it with the viewer and reads it
// back: the PDF must have at least one page more than the report has page feeds before its
// last record (feeds with nothing shown since the one before, empty lines at most, count once:
// they leave no empty page), and hold every heading of the report in the report's order (in the contents,
// when the report has them, and again in the body). Empty when all holds, else what failed.
inline std::string Check(const std::string& qorin, const std::string& report)
{
    std::string bytes, output;
    {
        FILE* f = std::fopen(report.c_str(), "rb");
        if (!f) return "cannot read " + report;
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
        std::fclose(f);
    }
    std::string utf8;
    if (!cp932::ToUtf8(bytes, utf8)) return "the report is not CP932 text";
    std::vector<std::string> headings;
    int feeds = 0;
    bool shown = false;  // something other than empty lines since the last feed
    bool contents = false;
    size_t start = 0;
    while (start < utf8.size()) {
        size_t end = utf8.find('\n', start);
        if (end == std::string::npos) end = utf8.size();
        std::string line = utf8.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "@f;") {
            if (shown && end + 1 < utf8.size()) ++feeds;
            shown = false;
        } else if (!line.empty() && (line.size() < 5 || line.compare(line.size() - 5, 5, "Text=") != 0)) {
            shown = true;
        }
        if (line.rfind("@Contents_Begin;", 0) == 0) contents = true;
        if (line.rfind("@Title;", 0) == 0) {
            std::string text = line.substr(line.find("Text=") + 5);
            if (!text.empty() && text.back() == ';') text.pop_back();
            std::string plain;  // without script markup, as the page shows it
            for (size_t i = 0; i < text.size(); ++i) {
                if (text.compare(i, 3, "@_{") == 0 || text.compare(i, 3, "@^{") == 0) i += 2;
                else if (text[i] != '}') plain += text[i];
            }
            headings.push_back(WithoutBlanks(plain));
        }
        start = end + 1;
    }
    const std::string pdf = report + ".pdf";
    if (Shell("'" + qorin + "' --pdf '" + pdf + "' '" + report + "'", output) != 0) return "qorin failed: " + output;
    if (Shell("pdftotext '" + pdf + "' -", output) != 0) return "pdftotext failed: " + output;
    int pages = 0;
    for (char c : output) pages += c == '\f';
    if (pages < feeds + 1)
        return "the PDF has " + std::to_string(pages) + " pages for " + std::to_string(feeds) + " page feeds";
    const std::string text = WithoutBlanks(output);
    size_t at = 0;
    for (int pass = contents ? 2 : 1; pass > 0; --pass) {
        for (const std::string& h : headings) {
            const size_t next = text.find(h, at);
            if (next == std::string::npos) return "heading missing or out of order in the PDF: " + h;
            at = next + h.size();
        }
    }
    return std::string();
}

}  // namespace report_pdf_check
