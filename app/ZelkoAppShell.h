// The window side of the application object: the program's start-up (document template, main
// window, command line, catalogues, applied standards, desktop registration, work folder,
// profile defaults) and the application's commands: new, open, the recent files and the
// version information. The program installs it in theApp before Run (CZelkoApp::SetShell).
#pragma once

#include "document/ZelkoApp.h"

class CZelkoAppShell : public CAppShell {
public:
    // The program's title: the application's name, the frame's title, the profile's subkey.
    static const char* const kTitle;

    BOOL InitInstance() override;
    // Refreshes the input tree (its icons, the menus and the toolbar follow).
    void OnStoredResultsJudged() override;

    void OnFileNew();
    void OnFileOpen();
    void OnFileMru(UINT id);
    void OnAppAbout();

    // Start-up's registration with the desktop: off in tests that must not touch the user's
    // data folder.
    BOOL m_bRegisterWithDesktop = TRUE;

protected:
    DECLARE_MESSAGE_MAP()
};
