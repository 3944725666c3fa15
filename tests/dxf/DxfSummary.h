// Runs the ezdxf audit script on a DXF file: its output (UTF-8) and exit status.
#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "framework/core/Paths.h"

struct DxfSummary {
    int status = -1;
    std::string output;  // "VERSION AC1015 cp932" and one line per entity, or the audit's findings
};

inline DxfSummary SummarizeDxf(const CString& path)
{
    DxfSummary result;
    std::string os;
    AfxPathToOs(path, os);
    // Debian's interpreter, where Debian's python3-ezdxf is installed.
    std::string command = "/usr/bin/python3 " ZELKORA_SOURCE_DIR "/tests/dxf/dxf_summary.py '" + os + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
    int rc = pclose(pipe);
    result.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return result;
}
