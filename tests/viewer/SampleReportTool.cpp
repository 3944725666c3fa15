// Writes the sample report into a folder, for a look at it in the viewer:
//   viewer_sample OUTDIR [CHAPTERS] [title]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/core/Paths.h"
#include "tests/viewer/SampleReport.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: viewer_sample OUTDIR [CHAPTERS] [title]\n");
        return 2;
    }
    sample_report::Options options;
    if (argc > 2) options.chapters = std::atoi(argv[2]);
    if (argc > 3 && std::string(argv[3]) == "title") options.titlePage = true;
    CString folder(argv[1]);
    if (folder.Right(1) != "/") folder += "/";
    CString path = sample_report::Write(folder, options);
    if (path.IsEmpty()) return 1;
    std::printf("%s\n", static_cast<const char*>(path));
    return 0;
}
