// The application object: the framework's application with the list of applied standards, the
// member catalogues' loading and the program's folders. Its start-up and its own commands (new,
// open, recent files, version information) need the main frame and the views, which lie above
// this layer: they come from the shell (CAppShell), which the program installs before Run.
#pragma once

#include "framework/ui/WinApp.h"
#include "model/AppliedStandard.h"

// The window side of the application object: the start-up, and command handlers that the
// application asks before its own.
class CAppShell : public CCmdTarget {
public:
    virtual BOOL InitInstance() = 0;
    // The open project's stored results have just been judged anew (start-up, once the
    // catalogues are loaded): the windows show what they enable.
    virtual void OnStoredResultsJudged() {}
};

class CZelkoApp : public CWinApp {
public:
    // No application name yet: start-up sets the program's title.
    CZelkoApp();
    CZelkoApp(const CZelkoApp&) = delete;
    CZelkoApp& operator=(const CZelkoApp&) = delete;
    ~CZelkoApp() override;

    void SetShell(CAppShell* shell) { m_pShell = shell; }
    CAppShell* GetShell() const { return m_pShell; }
    // Start-up: the shell's; FALSE (the program ends) without one.
    BOOL InitInstance() override;
    // Frees the list of applied standards, then the framework's exit step (the recent-file
    // list goes to the profile). Returns the exit code.
    int ExitInstance() override;
    CDocument* OpenDocumentFile(LPCTSTR path) override;
    // The shell's handlers first, then the framework's.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    // Names the application (message-box captions, the profile's subkey).
    void SetAppName(LPCTSTR name);

    // The application's commands, as the shell handles them (the framework's without a shell):
    // new, open, a recent file (57616 to 57619) and the version information.
    void OnFileNew();
    void OnFileOpen();
    void OnFileMru(UINT id);
    void OnAppAbout();

    // Reads both member catalogues through the open document, then has the document judge the
    // stored results it was asked to keep until now (AwaitCatalogues) and the shell show them.
    // FALSE, after a message naming the catalogue that failed, when either could not be read.
    BOOL LoadCatalogues();
    // Start-up opens the project named on the command line before it loads the catalogues, and
    // the checks of a project's stored values read the catalogues. From this call to the next
    // LoadCatalogues a project read keeps its stored result flags and is judged by
    // LoadCatalogues; every other read judges them at once.
    void AwaitCatalogues() { m_bCataloguesAwaited = TRUE; }
    BOOL AreCataloguesAwaited() const { return m_bCataloguesAwaited; }

    // The folder of the data files beside the program, with a trailing "/" (the framework's
    // program folder, which a test may move).
    CString GetExeFolder() const;

    // Reads the applied-standard file of the current unit system into a new array stored in
    // m_pAppliedStandards (any earlier array is freed) and returns the count; the caller
    // stores it in m_nAppliedStandards. A missing file gives 0 silently; a damaged one asks
    // whether to delete it and gives 0.
    int LoadAppliedStandards();
    // Writes the list to the file of the unit system it was read for (see
    // SyncAppliedStandards); FALSE after a reported error.
    BOOL SaveAppliedStandards();
    // Reads the list of the current unit system when the one in memory belongs to the other
    // one, so that a list is only ever shown for, and written to, its own unit system. The
    // dialogs that show or change the list call this first.
    void SyncAppliedStandards();
    CAppliedStandard* m_pAppliedStandards = nullptr;
    int m_nAppliedStandards = 0;
    // Unit system the list in memory was read for; -1 before the first read.
    int m_nAppliedStandardsUnit = -1;

private:
    // A command of the shell's; FALSE when there is no shell or it has no handler.
    BOOL RunShellCommand(UINT id);
    void FreeAppliedStandards();
    CString AppliedStandardPath(int unitSystem) const;

    CAppShell* m_pShell = nullptr;
    BOOL m_bCataloguesAwaited = FALSE;
};

extern CZelkoApp theApp;

// The folder of the running program with its trailing "/".
CString GetModuleFolder();
// Makes the folder and the missing ones above it; FALSE (after a message with the system's error
// number, the folder and the system's reason) when it cannot be made.
BOOL EnsureFolder(LPCTSTR folder);
// The work folder (AfxGetWorkFolder: "Tmp/" beside the program, or the user's own folder when
// the program's folder may not be written), made when it is missing; "" (after a message with
// the system's error number, the folder and the system's reason) when it cannot be made.
CString GetWorkFolder();
