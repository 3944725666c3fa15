/*
 * Starts a helper program with posix_spawnp. Its stdin and stderr go to /dev/null, and its stdout
 * goes either to /dev/null or to a pipe that fills the caller's string. One deadline, taken right
 * after the spawn, bounds both the reading and the wait for exit. A tool that stalls or never
 * closes its output is therefore killed rather than holding the caller. The data-folder lookup is
 * handed to the framework's XDG helper.
 */
#include "app/DesktopTools.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "framework/core/Paths.h"

extern char** environ;

namespace {

// Waits for the child without blocking longer than the time left; kills it at the end.
BOOL Reap(pid_t pid, std::chrono::steady_clock::time_point deadline)
{
    int status = 0;
    for (;;) {
        pid_t done = waitpid(pid, &status, WNOHANG);
        // Success needs a normal exit with status 0; a death by signal counts as failure.
        if (done == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        // A failing waitpid gives FALSE without killing anything.
        if (done < 0) return FALSE;
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            // The blocking wait after the kill collects the child, so no zombie process is left.
            waitpid(pid, &status, 0);
            return FALSE;
        }
        // Polls every 2 ms instead of blocking, so the deadline is checked between tries.
        usleep(2000);
    }
}

}  // namespace

BOOL RunDesktopTool(const std::vector<std::string>& argv, std::string* output, int timeoutMs)
{
    if (argv.empty() || argv[0].empty()) return FALSE;
    std::vector<char*> words;
    for (const std::string& w : argv) words.push_back(const_cast<char*>(w.c_str()));
    words.push_back(nullptr);

    int pipeFds[2] = {-1, -1};
    // O_CLOEXEC keeps both pipe ends out of the child; only the copy that dup2 places on fd 1
    // survives the exec.
    if (output && pipe2(pipeFds, O_CLOEXEC) != 0) return FALSE;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (output) posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    else posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // rc is the spawn's error number; the PATH lookup of words[0] happens inside this call.
    int rc = posix_spawnp(&pid, words[0], &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end is closed at once, so read sees end-of-file once the child, the only
    // writer left, closes its output.
    if (output) close(pipeFds[1]);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    if (rc != 0) {
        if (output) close(pipeFds[0]);
        return FALSE;
    }
    if (output) {
        output->clear();
        char buffer[4096];
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            pollfd p{pipeFds[0], POLLIN, 0};
            // A poll timeout or error ends the reading; what was read so far is kept, and Reap
            // then kills the child if time is up.
            if (poll(&p, 1, (int)left.count()) <= 0) break;
            ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
            // Zero is end-of-file; a read error also ends the loop.
            if (n <= 0) break;
            output->append(buffer, (size_t)n);
        }
        close(pipeFds[0]);
    }
    return Reap(pid, deadline);
}

std::string XdgDataHome() { return AfxGetXdgFolder("XDG_DATA_HOME", ".local/share"); }
