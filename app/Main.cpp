// The program's entry point: the framework with real windows (the Qt backend), the application
// and its main window. Without a display the program says so and ends instead of waiting.
//
//   Zelkora [project file]
//   Zelkora [project file] --grab picture.png
//                                shows the main window, saves what it shows as PNG and ends
//                                (with QT_QPA_PLATFORM=offscreen no display is needed); nothing
//                                waits for a user: every message goes to standard error and
//                                takes its default answer, a project refused at open ends
//                                the program with exit 1, and the recent-file list stays as
//                                it was
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/CommandTable.h"
#include "app/ProgramResources.h"
#include "app/ZelkoAppShell.h"
#include "document/ZelkoApp.h"
#include "framework/core/Paths.h"
#include "framework/qt/QtBackend.h"
#include "framework/ui/Wnd.h"

#if defined(__SANITIZE_ADDRESS__)
// The font configuration library keeps caches for the life of the process; in a sanitizer
// build they are not reported as leaks of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

int main(int argc, char** argv)
{
    if (!AfxQtHasDisplay()) {
        std::fputs("Zelkora: no display. Zelkora is a desktop program and needs a graphical session "
                   "(DISPLAY or WAYLAND_DISPLAY);\nto run it without a screen, set QT_QPA_PLATFORM=offscreen.\n",
                   stderr);
        return 1;
    }
    // Qt keeps argc and argv for the life of the program.
    static std::vector<char*> args;
    static int count = 0;
    CString grabPath;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--grab") == 0) {
            if (i + 1 >= argc || !CString::FromUtf8(argv[i + 1], grabPath) || grabPath.IsEmpty()) {
                std::fputs("Zelkora: --grab needs the name of a PNG file (characters of CP932 only).\n", stderr);
                return 2;
            }
            // A name on the command line is the current folder's, as in every command-line
            // program: opening a project moves the current folder to the project's.
            grabPath = AfxFullPath(grabPath);
            ++i;
            continue;
        }
        args.push_back(argv[i]);
    }
    count = (int)args.size();
    args.push_back(nullptr);
    CQtBackend& backend = AfxQtInitialize(count, args.data());
    backend.SetUnattended(!grabPath.IsEmpty());
    RegisterProgramResources();
    RegisterProgramCommands();

    CZelkoAppShell shell;
    theApp.SetShell(&shell);
    theApp.SetCommandLine(count, args.data());
    if (grabPath.IsEmpty()) return theApp.Run();

    // The picture of the main window as it starts, then the program ends as it would. A
    // project refused at open still leaves the window it was to be shown in.
    int code = 0;
    if (!theApp.InitInstance()) {
        std::fputs("Zelkora: the program did not start.\n", stderr);
        code = 1;
    }
    if (!theApp.m_pMainWnd || !theApp.m_pMainWnd->IsWindow()) {
        code = 1;
    } else if (!AfxQtGrabWindow(theApp.m_pMainWnd, grabPath)) {
        std::fprintf(stderr, "Zelkora: the picture could not be saved as %s.\n", grabPath.ToUtf8().c_str());
        code = 1;
    }
    if (theApp.m_pMainWnd) theApp.m_pMainWnd->SendMessage(WM_CLOSE);
    // A grab is a scripted run, not a user opening a file: the recent-file list is left as the
    // profile holds it.
    theApp.m_pRecentFileList.reset();
    theApp.ExitInstance();
    return code;
}
