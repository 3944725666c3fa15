// Runs the ezdxf audit script on DXF files: each file's output (UTF-8) and status. One
// interpreter reads a whole list, as starting one costs more than reading a drawing: a test that
// checks several drawings writes them all and asks once.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "framework/core/Paths.h"

struct DxfSummary {
    int status = -1;  // 0: read cleanly; -1: the script ended before it reached the file
    std::string output;  // "VERSION AC1015 cp932" and one line per entity, or the audit's findings
};

// The summaries of `paths`, in their order.
inline std::vector<DxfSummary> SummarizeDxfFiles(const std::vector<CString>& paths)
{
    std::vector<DxfSummary> results(paths.size());
    if (paths.empty()) return results;
    // Debian's interpreter, where Debian's python3-ezdxf is installed.
    std::string command = "/usr/bin/python3 " ZELKORA_SOURCE_DIR "/tests/dxf/dxf_summary.py";
    for (const CString& path : paths) {
        std::string os;
        AfxPathToOs(path, os);
        command += " '";
        for (char c : os) command += c == '\'' ? std::string("'\\''") : std::string(1, c);
        command += "'";
    }
    command += " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return results;
    std::string all;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) all.append(buffer, n);
    const int rc = pclose(pipe);
    // Each file's lines end with "#END <status>"; what follows the last such line is the
    // interpreter's own message, given to the file it did not finish.
    size_t file = 0, from = 0;
    while (from < all.size() && file < results.size()) {
        size_t end = all.find('\n', from);
        end = end == std::string::npos ? all.size() : end + 1;
        const std::string line = all.substr(from, end - from);
        if (line.rfind("#END ", 0) == 0) results[file++].status = std::atoi(line.c_str() + 5);
        else results[file].output += line;
        from = end;
    }
    if (file < results.size() && (!WIFEXITED(rc) || WEXITSTATUS(rc) != 0) && results[file].output.empty())
        results[file].output = "the audit script ended with status " + std::to_string(WIFEXITED(rc) ? WEXITSTATUS(rc) : -1);
    return results;
}

inline DxfSummary SummarizeDxf(const CString& path) { return SummarizeDxfFiles({path}).front(); }
