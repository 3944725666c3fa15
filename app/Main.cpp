// The program's entry point: the framework with real windows (the Qt backend), the application
// and its main window. Without a display the program says so and ends instead of waiting.
//
//   Zelkora [project file]
//   Zelkora --grab picture.png   shows the main window, saves what it shows as PNG and ends
//                                (with QT_QPA_PLATFORM=offscreen no display is needed)
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/ProgramResources.h"
#include "doc/ZelkoApp.h"
#include "framework/qt/QtBackend.h"
#include "framework/ui/FrameWnd.h"
#include "framework/ui/WinApp.h"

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
            ++i;
            continue;
        }
        args.push_back(argv[i]);
    }
    count = (int)args.size();
    args.push_back(nullptr);
    AfxQtInitialize(count, args.data());
    RegisterProgramResources();

    CWinApp app("Zelkora");
    app.SetCommandLine(count, args.data());
    auto* frame = new CFrameWnd;  // deletes itself with its window
    if (!frame->LoadFrame(0, WS_OVERLAPPEDWINDOW)) {
        std::fputs("Zelkora: the main window could not be created.\n", stderr);
        return 1;
    }
    app.m_pMainWnd = frame;
    frame->ShowWindow(SW_SHOW);
    frame->UpdateWindow();

    int code = 0;
    if (!grabPath.IsEmpty()) {
        if (!AfxQtGrabWindow(frame, grabPath)) {
            std::fprintf(stderr, "Zelkora: the picture could not be saved as %s.\n", grabPath.ToUtf8().c_str());
            code = 1;
        }
        frame->SendMessage(WM_CLOSE);
        app.ExitInstance();
    } else {
        code = app.Run();
    }
    theApp.ExitInstance();
    return code;
}
