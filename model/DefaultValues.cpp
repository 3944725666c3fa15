/*
 * Reads and writes the six input defaults in a one-line text file in the program folder, choosing
 * the file by the current unit system. ReadDefaultValues copies only after every parsed number is
 * finite. A non-finite value brings up a message and counts as a missing file.
 */
#include "model/DefaultValues.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "model/ProjectModel.h"
#include "framework/core/MessageBox.h"
#include "framework/core/Paths.h"

const char* const g_DefaultsFileNames[2] = {"zelkomc_j.def", "zelkosi_j.def"};

namespace {

const char kIgnoredDefaultsMessage[] = "入力初期値ファイルに数値でない値があるため、このファイルを使用しません。\n%s";

CString DefaultsPath()
{
    // 0 and 1 follow the order of g_DefaultsFileNames: conventional, then SI.
    int index = g_UnitSystem == UnitSystem::Conventional ? 0 : 1;
    return AfxGetProgramFolder() + g_DefaultsFileNames[index];
}

FILE* OpenOsFile(const CString& path, const char* mode)
{
    std::string os;
    // A path that cannot be converted gives nullptr, so callers treat it as a file that does not
    // open.
    if (!AfxPathToOs(path, os))
        return nullptr;
    return std::fopen(os.c_str(), mode);
}

}  // namespace

char* GetExeDirectory(char* buffer, int size)
{
    if (!buffer || size <= 0)
        return buffer;
    CString folder = AfxGetProgramFolder();
    std::strncpy(buffer, folder, static_cast<size_t>(size) - 1);
    // strncpy leaves no terminator when the folder fills size - 1 bytes, so one is written here.
    buffer[size - 1] = '\0';
    return buffer;
}

BOOL ReadDefaultValues(double values[6])
{
    const CString path = DefaultsPath();
    FILE* file = OpenOsFile(path, "r");
    if (!file)
        return FALSE;
    char line[256] = {};
    double read[6];
    int n = 0;
    // n is how many leading numbers parsed. An empty file or line gives n ≤ 0: nothing is copied,
    // yet the result is TRUE.
    if (std::fgets(line, sizeof line, file))
        n = std::sscanf(line, "%lf %lf %lf %lf %lf %lf", &read[0], &read[1], &read[2], &read[3], &read[4],
                        &read[5]);
    std::fclose(file);
    // A value that is no finite number ("nan", "inf") would go into every new project: the file
    // is ignored as if it were missing, and the user learns which one.
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(read[i])) {
            CString text;
            text.Format(kIgnoredDefaultsMessage, static_cast<LPCTSTR>(path));
            AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
            return FALSE;
        }
    }
    for (int i = 0; i < n && i < 6; ++i)
        values[i] = read[i];
    return TRUE;
}

BOOL WriteDefaultValues(const double values[6])
{
    FILE* file = OpenOsFile(DefaultsPath(), "w");
    if (!file)
        return FALSE;
    int written = std::fprintf(file, "%10.3lf %10.3lf %10.3lf %10.3lf %10.3lf %10.3lf\n", values[0],
                               values[1], values[2], values[3], values[4], values[5]);
    bool ok = written > 0;
    // Buffered output is flushed at fclose, so its failure counts as a failed write.
    if (std::fclose(file) != 0)
        ok = false;
    return ok ? TRUE : FALSE;
}
