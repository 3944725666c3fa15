#include "app/ZelkoAppShell.h"

#include <unistd.h>

#include <fstream>
#include <iterator>

#include "app/AboutDlg.h"
#include "app/CommandIds.h"
#include "app/DesktopIntegration.h"
#include "app/MainFrame.h"
#include "app/ZelkoView.h"
#include "doc/ZelkoDoc.h"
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
    if (!theApp.m_pRecentFileList || theApp.m_pRecentFileList->GetCount() == 0) return;
    CString recent = (*theApp.m_pRecentFileList)[0];
    int slash = recent.ReverseFind('/');
    if (slash < 0) return;
    AfxSetCurrentFolder(slash == 0 ? CString("/") : recent.Left(slash));
}

}  // namespace

BOOL CZelkoAppShell::InitInstance()
{
    theApp.SetAppName(kTitle);
    theApp.Enable3dControls();
    theApp.SetRegistryKey("Korvane");
    theApp.LoadStdProfileSettings(4);

    theApp.AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CZelkoDoc), RUNTIME_CLASS(CMainFrame),
                                                 RUNTIME_CLASS(CZelkoView)));
    theApp.EnableShellOpen();
    theApp.RegisterShellFileTypes(FALSE);
    if (m_bRegisterWithDesktop) RegisterProgramWithDesktop();

    // A project named on the command line that cannot be opened ends the program, after the
    // message that says why.
    CCommandLineInfo info;
    theApp.ParseCommandLine(info);
    if (info.m_nShellCommand == CCommandLineInfo::FileOpen) {
        if (!theApp.OpenDocumentFile(info.m_strFileName)) return FALSE;
    } else if (!theApp.ProcessShellCommand(info)) {
        return FALSE;
    }
    if (!theApp.m_pMainWnd) return FALSE;

    RebuildMenuOfMainFrame();
    theApp.LoadCatalogues();
    theApp.m_nAppliedStandards = theApp.LoadAppliedStandards();
    theApp.m_pMainWnd->DragAcceptFiles(TRUE);
    EnterFolderOfRecentFile();
    if (theApp.GetProfileInt("PrintSetting", "coverpage", 10) == 10) theApp.WriteProfileInt("PrintSetting", "coverpage", 0);
    return TRUE;
}

void CZelkoAppShell::OnFileNew()
{
    theApp.CWinApp::OnFileNew();
    RebuildMenuOfMainFrame();
}

void CZelkoAppShell::OnFileOpen()
{
    CFileDialog dlg(TRUE, "zkr", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    "ＳＩ単位 Data Files (*.zkr)|*.zkr|従来単位 Data Files (*.zkq)|*.zkq||", AfxGetMainWnd());
    if (dlg.DoModal() != IDOK) return;
    if (CZelkoDoc* doc = GetZelkoDocument()) doc->DropBeforeOpen();
    theApp.OpenDocumentFile(dlg.GetPathName());
    RebuildMenuOfMainFrame();
}

void CZelkoAppShell::OnFileMru(UINT id)
{
    if (CZelkoDoc* doc = GetZelkoDocument()) doc->DropBeforeOpen();
    theApp.OnOpenRecentFile(id);
    RebuildMenuOfMainFrame();
}

void CZelkoAppShell::OnAppAbout()
{
    CAboutDlg dlg;
    dlg.m_nVersionCtrlId = IDC_ABOUT_VERSION;
    dlg.DoModal();
}
