// bench_startup: the time from process start to the first painted main window, on the Qt
// backend offscreen, with a project of each shape named on the command line as a user opens it.
// Each start is a process of its own (this program again, with --child): the time runs from just
// before the process is made until the child has painted its main window whole, so loading the
// libraries, the fonts, the resources and the project all count. The profile and the desktop
// folders are a temporary folder's, and a first start of each project, not timed, does what
// only a first start does (registering with the desktop, the profile's first entries).
//
//   bench_startup [runs]     (default 15 starts a project)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include "app/CommandTable.h"
#include "app/ProgramResources.h"
#include "app/ZelkoAppShell.h"
#include "doc/ZelkoApp.h"
#include "framework/qt/QtBackend.h"
#include "framework/ui/Wnd.h"

extern char** environ;

namespace {

// The clock every process of the machine shares.
double NowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The program's start (as app/Main.cpp does it) up to the main window painted whole; prints the
// moment it was.
int RunChild(int argc, char** argv)
{
    static int count = argc;
    AfxQtInitialize(count, argv);
    RegisterProgramResources();
    RegisterProgramCommands();
    CZelkoAppShell shell;
    theApp.SetShell(&shell);
    theApp.SetCommandLine(count, argv);
    if (!theApp.InitInstance() || !theApp.m_pMainWnd) {
        std::fputs("bench_startup: the program did not start\n", stderr);
        return 1;
    }
    AfxPumpMessages();
    AfxPaintInvalidWindows();
    QApplication::processEvents();
    QWidget* window = AfxQtWidget(theApp.m_pMainWnd);
    // What the window shows, rendered whole: every child painted as a screen would get it.
    QPixmap picture = window ? window->grab() : QPixmap();
    double painted = NowMs();
    if (picture.isNull()) {
        std::fputs("bench_startup: the main window could not be painted\n", stderr);
        return 1;
    }
    std::printf("PAINTED %.3f\n", painted);
    std::fflush(stdout);
    theApp.m_pMainWnd->SendMessage(WM_CLOSE);
    theApp.ExitInstance();
    return 0;
}

// One start of the program on a project: the milliseconds to its first painted main window, or
// a negative number when it failed; cpuMs is the processor time the whole start took (a figure
// that a busy machine changes less).
double TimeStart(const std::string& self, const std::string& project, double& cpuMs)
{
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> args = {const_cast<char*>(self.c_str()), const_cast<char*>("--child"),
                               const_cast<char*>(project.c_str()), nullptr};
    double start = NowMs();
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, (size_t)n);
    close(out[0]);
    if (spawned != 0) return -1;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    size_t at = text.find("PAINTED ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) return -1;
    return std::strtod(text.c_str() + at + 8, nullptr) - start;
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0) {
        // The program sees itself started with the project only.
        argv[1] = argv[0];
        return RunChild(argc - 1, argv + 1);
    }
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    namespace fs = std::filesystem;
    std::string self = fs::canonical("/proc/self/exe").string();

    char folderTemplate[] = "/tmp/bench_startup_XXXXXX";
    if (!mkdtemp(folderTemplate)) return 1;
    fs::path folder = folderTemplate;
    setenv("HOME", folder.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);

    const struct {
        const char* name;
        const char* file;
    } kProjects[] = {{"startup_circular", "circular.zkr"},
                     {"startup_oval", "oval_beams.zkr"},
                     {"startup_rectangular", "rectangular_beams.zkr"}};
    int failed = 0;
    std::vector<std::string> lines;
    for (const auto& p : kProjects) {
        fs::path project = folder / p.file;
        std::error_code ec;
        fs::copy_file(fs::path(ZELKORA_SOURCE_DIR) / "tests/batch/fixtures" / p.file, project, ec);
        if (ec) {
            std::fprintf(stderr, "bench_startup: %s could not be copied: %s\n", p.file, ec.message().c_str());
            ++failed;
            continue;
        }
        double cpu = 0;
        TimeStart(self, project.string(), cpu);  // the first start of all
        std::vector<double> times, cpus;
        for (int i = 0; i < runs; ++i) {
            double ms = TimeStart(self, project.string(), cpu);
            if (ms < 0) {
                std::fprintf(stderr, "bench_startup: a start with %s failed\n", p.file);
                ++failed;
                break;
            }
            times.push_back(ms);
            cpus.push_back(cpu);
        }
        if (times.empty()) continue;
        std::printf("%s: %zu starts, fastest %.1f ms, median %.1f ms, slowest %.1f ms; processor time of a whole "
                    "run (to its end) median %.1f ms\n",
                    p.file, times.size(), *std::min_element(times.begin(), times.end()), Median(times),
                    *std::max_element(times.begin(), times.end()), Median(cpus));
        char line[160];
        std::snprintf(line, sizeof line, "BENCH %s median_ms=%.1f goal_ms=150", p.name, Median(times));
        lines.push_back(line);
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    for (const std::string& l : lines) std::puts(l.c_str());
    return failed ? 1 : 0;
}
