#include "app/ZelkoAppShell.h"

#include <unistd.h>

#include <fstream>
#include <iterator>

#include "app/AboutDlg.h"
#include "app/CommandIds.h"
#include "app/DesktopIntegration.h"
#include "app/MainFrame.h"
#include "app/ZelkoView.h"
#include "document/ZelkoDoc.h"
#include "framework/core/Paths.h"
#include "framework/ui/DocTemplate.h"
#include "framework/ui/FileDialog.h"
#include "framework/ui/Resource.h"

const char* const CZelkoAppShell::kTitle = "Zelkora";

BEGIN_MESSAGE_MAP(CZelkoAppShell, CAppShell)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE1 + 3, OnFileMru)
END_MESSAGE_MAP()

namespace {

// The running application: theApp in the program, a test's own in a test.
CZelkoApp& App()
{
    CZelkoApp* app = dynamic_cast<CZelkoApp*>(AfxGetApp());
    return app ? *app : theApp;
}

void RebuildMenuOfMainFrame()
{
    if (CMainFrame* frame = GetMainFrame()) frame->RebuildConditionsMenu();
}

// The desktop entry, the project files' MIME types and the icon; a failure costs nothing but
// the registration.
void RegisterProgramWithDesktop()
{
    char exe[4096];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return;
    std::string icon;
    std::string iconPath;
    if (AfxPathToOs(AfxGetResourceFolder() + "zelkora.png", iconPath)) {
        std::ifstream in(iconPath, std::ios::binary);
        if (in) icon.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    RegisterWithDesktop(std::string(exe, (size_t)n), icon);
}

// The folder of the most recent file becomes the current folder; without one it stays.
void EnterFolderOfRecentFile()
{
    if (!App().m_pRecentFileList || App().m_pRecentFileList->GetCount() == 0) return;
    CString folder = AfxFolderOf((*App().m_pRecentFileList)[0]);
    if (!folder.IsEmpty()) AfxSetCurrentFolder(folder);
}

}  // namespace

BOOL CZelkoAppShell::InitInstance()
{
    CZelkoApp& app = App();
    app.SetAppName(kTitle);
    app.Enable3dControls();
    app.SetRegistryKey("Korvane");
    app.LoadStdProfileSettings(4);

    app.AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CZelkoDoc), RUNTIME_CLASS(CMainFrame),
                                              RUNTIME_CLASS(CZelkoView)));
    app.EnableShellOpen();
    app.RegisterShellFileTypes(FALSE);
    if (m_bRegisterWithDesktop) RegisterProgramWithDesktop();

    // A project named on the command line that cannot be opened ends the program, after the
    // message that says why. Its stored results are judged once the catalogues are loaded.
    app.AwaitCatalogues();
    CCommandLineInfo info;
    app.ParseCommandLine(info);
    if (info.m_nShellCommand == CCommandLineInfo::FileOpen) {
        if (!app.OpenDocumentFile(info.m_strFileName)) return FALSE;
    } else if (!app.ProcessShellCommand(info)) {
        return FALSE;
    }
    if (!app.m_pMainWnd) return FALSE;

    RebuildMenuOfMainFrame();
    app.LoadCatalogues();
    app.m_nAppliedStandards = app.LoadAppliedStandards();
    app.m_pMainWnd->DragAcceptFiles(TRUE);
    EnterFolderOfRecentFile();
    if (app.GetProfileInt("PrintSetting", "coverpage", 10) == 10) app.WriteProfileInt("PrintSetting", "coverpage", 0);
    return TRUE;
}

// Called before the message about a catalogue that could not be read, so that the box stands
// over the state as judged.
void CZelkoAppShell::OnStoredResultsJudged()
{
    CMainFrame* frame = GetMainFrame();
    if (auto* view = frame ? dynamic_cast<CZelkoView*>(frame->GetSplitter().GetPane(0, 0)) : nullptr)
        view->RefreshTreeState();
}

void CZelkoAppShell::OnFileNew()
{
    App().CWinApp::OnFileNew();
    RebuildMenuOfMainFrame();
}

void CZelkoAppShell::OnFileOpen()
{
    CFileDialog dlg(TRUE, "zkr", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    "ＳＩ単位 Data Files (*.zkr)|*.zkr|従来単位 Data Files (*.zkq)|*.zkq||", AfxGetMainWnd());
    if (dlg.DoModal() != IDOK) return;
    if (CZelkoDoc* doc = GetZelkoDocument()) doc->DropBeforeOpen();
    App().OpenDocumentFile(dlg.GetPathName());
    RebuildMenuOfMainFrame();
}

void CZelkoAppShell::OnFileMru(UINT id)
{
    if (CZelkoDoc* doc = GetZelkoDocument()) doc->DropBeforeOpen();
    App().OnOpenRecentFile(id);
    RebuildMenuOfMainFrame();
}

void CZelkoAppShell::OnAppAbout()
{
    CAboutDlg dlg;
    dlg.m_nVersionCtrlId = IDC_ABOUT_VERSION;
    dlg.DoModal();
}
