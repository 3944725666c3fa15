// The fuzzing program: runs one reader over one file and aborts when a rule is broken, so that
// a coverage-guided engine counts it as a crash.
//
//   zelkora_fuzz READER FILE     READER: project, liner-plates, steel, standards, defaults,
//                                dxf-template, plate-division, report, figure, viewer-settings
//   zelkora_fuzz --seeds FOLDER  writes sound files of every reader to start a campaign from
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "framework/core/Paths.h"
#include "fuzz/ReaderTargets.h"
#include "fuzz/SeedFiles.h"

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--seeds") {
        CString folder;
        if (!CString::FromUtf8(argv[2], folder)) return 2;
        if (folder.Right(1) != "/") folder += "/";
        return fuzz::WriteSeeds(folder, AfxGetProgramFolder()) ? 0 : 1;
    }
    if (argc != 3) {
        std::fputs("usage: zelkora_fuzz READER FILE\n", stderr);
        return 2;
    }
    fuzz::ReaderEntry reader = fuzz::FindReader(argv[1]);
    if (!reader) {
        std::fprintf(stderr, "zelkora_fuzz: no reader named %s\n", argv[1]);
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "zelkora_fuzz: cannot read %s\n", argv[2]);
        return 2;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fuzz::Verdict verdict = reader(bytes);
    if (!verdict.broken.empty()) {
        std::fprintf(stderr, "zelkora_fuzz: %s: %s\n", argv[1], verdict.broken.c_str());
        std::abort();
    }
    return 0;
}
