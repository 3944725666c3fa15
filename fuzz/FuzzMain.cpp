// The fuzzing program: runs one reader over one file and aborts when a rule is broken, so that
// a coverage-guided engine counts it as a crash.
//
//   zelkora_fuzz READER FILE     READER: project, liner-plates, steel, standards, defaults,
//                                dxf-template, plate-division, report, figure, viewer-settings,
//                                project-report (a project through to its report read back)
//                                and project-drawing (a project through to its drawings)
//   zelkora_fuzz --seeds FOLDER  writes sound files of every reader to start a campaign from
//
// Built by afl++ (ZELKORA_FUZZ_LOOP), the program starts once: the engine's fork server forks it
// after the start-up and a first run, and each forked process reads FILE again for up to
// kInputsPerProcess inputs, which the engine writes there one after another. Every reader puts
// back what it changed (the refusal rule checks it), so one input does not colour the next.
// zelkora_fuzz_single, the same program without the loop, starts a process per input.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/core/Paths.h"
#include "fuzz/ReaderTargets.h"
#include "fuzz/SeedFiles.h"
#ifdef ZELKORA_FUZZ_PIPELINE
#include "fuzz/ProjectPipeline.h"
#endif

namespace {

#ifdef ZELKORA_FUZZ_LOOP
// Inputs a forked process runs before the next fork: the fork and what the new process then
// touches for the first time cost as much as many thousands of a small reader's inputs, so it is
// paid once per this many; what a reader leaks stays bounded.
const int kInputsPerProcess = 100000;
#endif

fuzz::ReaderEntry FindEntry(const std::string& name)
{
#ifdef ZELKORA_FUZZ_PIPELINE
    if (name == fuzz::kProjectPipelineName) return fuzz::RunProjectPipeline;
    if (name == fuzz::kProjectDrawingName) return fuzz::RunProjectDrawing;
#endif
    return fuzz::FindReader(name);
}

// One input through the reader; aborts when a rule is broken.
int Run(const char* name, fuzz::ReaderEntry reader, const char* path)
{
    std::string bytes;
    if (!fuzz::ReadOsFile(path, bytes)) {
        std::fprintf(stderr, "zelkora_fuzz: cannot read %s\n", path);
        return 2;
    }
    fuzz::Verdict verdict = reader(bytes);
    if (!verdict.broken.empty()) {
        std::fprintf(stderr, "zelkora_fuzz: %s: %s\n", name, verdict.broken.c_str());
        std::abort();
    }
    return 0;
}

}  // namespace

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
    fuzz::ReaderEntry reader = FindEntry(argv[1]);
    if (!reader) {
        std::fprintf(stderr, "zelkora_fuzz: no reader named %s\n", argv[1]);
        return 2;
    }
#ifdef ZELKORA_FUZZ_LOOP
    // A first run over an empty input before the fork: what the reader builds once (code pages,
    // tables, fonts) is then built in every forked process already.
    reader(std::string());
    __AFL_INIT();
    int status = 0;
    while (__AFL_LOOP(kInputsPerProcess) && status == 0) status = Run(argv[1], reader, argv[2]);
    return status;
#else
    return Run(argv[1], reader, argv[2]);
#endif
}
