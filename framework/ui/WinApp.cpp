#include "framework/ui/WinApp.h"

#include <algorithm>

#include "framework/core/Paths.h"
#include "framework/core/Profile.h"
#include "framework/ui/Backend.h"
#include "framework/ui/DocTemplate.h"
#include "framework/ui/Document.h"
#include "framework/ui/FileDialog.h"
#include "framework/ui/FrameWnd.h"
#include "framework/ui/Menu.h"
#include "framework/ui/Resource.h"

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

namespace {
CWinApp* g_app = nullptr;
}

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecentFile)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

CWinApp* AfxGetApp() { return g_app; }
CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }
LPCTSTR AfxGetAppName() { return g_app && g_app->m_pszAppName ? g_app->m_pszAppName : ""; }

void AfxIdle()
{
    if (!g_app) return;
    for (LONG count = 0; g_app->OnIdle(count); ++count) {
    }
}

CWinApp::CWinApp(LPCTSTR appName)
{
    if (appName) {
        m_strAppName = appName;
        m_pszAppName = m_strAppName;
    }
    g_app = this;
}

CWinApp::~CWinApp()
{
    if (g_app == this) g_app = nullptr;
    for (CDocTemplate* t : m_templates) delete t;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance()
{
    SaveStdProfileSettings();
    return 0;
}

BOOL CWinApp::OnIdle(LONG count)
{
    if (count > 0) return FALSE;
    if (CFrameWnd* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd)) frame->OnIdleUpdateCmdUI();
    return FALSE;
}

int CWinApp::Run()
{
    if (!InitInstance()) {
        if (m_pMainWnd && m_pMainWnd->IsWindow()) m_pMainWnd->DestroyWindow();
        ExitInstance();
        return 1;
    }
    AfxGetBackend()->RunMainLoop();
    return ExitInstance();
}

void CWinApp::SetCommandLine(int argc, char** argv)
{
    m_arguments.clear();
    for (int i = 1; i < argc; ++i) {
        CString arg;
        if (!CString::FromUtf8(argv[i], arg)) arg = CString::FromUtf8OrEmpty(argv[i]);
        m_arguments.push_back(arg);
    }
}

void CCommandLineInfo::ParseParam(LPCTSTR param, BOOL flag, BOOL)
{
    if (flag) return;  // the program has no switches of its own
    if (m_strFileName.IsEmpty()) {
        m_strFileName = param;
        m_nShellCommand = FileOpen;
    }
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info)
{
    for (size_t i = 0; i < m_arguments.size(); ++i) {
        const CString& a = m_arguments[i];
        BOOL flag = a.GetLength() > 1 && a[0] == '-';
        info.ParseParam(flag ? (LPCTSTR)a + 1 : (LPCTSTR)a, flag, i + 1 == m_arguments.size());
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info)
{
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        OnFileNew();
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        // A file that cannot be opened leaves the program with a new document.
        if (!OpenDocumentFile(info.m_strFileName)) {
            if (!m_pMainWnd) OnFileNew();
        }
        return m_pMainWnd != nullptr;
    default: return TRUE;
    }
}

void CWinApp::SetRegistryKey(LPCTSTR key)
{
    m_strRegistryKey = key ? key : "";
    m_pszRegistryKey = m_strRegistryKey;
    m_pszProfileName = m_pszAppName;
    AfxSetProfileName(m_pszRegistryKey, m_pszAppName ? m_pszAppName : "");
}

UINT CWinApp::GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue)
{
    return AfxGetProfileInt(section, entry, defaultValue);
}

CString CWinApp::GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue)
{
    return AfxGetProfileString(section, entry, defaultValue);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value) { return AfxWriteProfileInt(section, entry, value); }

BOOL CWinApp::WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value)
{
    return AfxWriteProfileString(section, entry, value);
}

void CWinApp::LoadStdProfileSettings(UINT maxMru)
{
    if (maxMru == 0) return;
    m_pRecentFileList = std::make_unique<CRecentFileList>(0, "Recent File List", "File%d", (int)maxMru);
    m_pRecentFileList->ReadList();
}

void CWinApp::SaveStdProfileSettings()
{
    if (m_pRecentFileList) m_pRecentFileList->WriteList();
}

void CWinApp::AddDocTemplate(CDocTemplate* docTemplate)
{
    if (docTemplate) m_templates.push_back(docTemplate);
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR path)
{
    CDocTemplate* t = GetFirstDocTemplate();
    return t ? t->OpenDocumentFile(path) : nullptr;
}

void CWinApp::AddToRecentFileList(LPCTSTR path)
{
    if (m_pRecentFileList && path && *path) m_pRecentFileList->Add(path);
}

BOOL CWinApp::SaveAllModified()
{
    for (CDocTemplate* t : m_templates)
        if (CDocument* d = t->GetOnlyDocument())
            if (!d->SaveModified()) return FALSE;
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL)
{
    for (CDocTemplate* t : m_templates)
        if (CDocument* d = t->GetOnlyDocument()) d->OnCloseDocument();
}

HICON CWinApp::LoadIcon(UINT id) const
{
    const AfxImageTemplate* image = AfxFindImage(id, AFX_IMAGE_ICON);
    return image ? const_cast<AfxImageTemplate*>(image) : nullptr;
}

void CWinApp::OnFileNew()
{
    if (CDocTemplate* t = GetFirstDocTemplate()) t->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen()
{
    CDocTemplate* t = GetFirstDocTemplate();
    CString ext, filter;
    if (t) {
        t->GetDocString(ext, CDocTemplate::filterExt);
        t->GetDocString(filter, CDocTemplate::filterName);
    }
    if (ext.Left(1) == ".") ext = ext.Mid(1);
    CString spec = (!filter.IsEmpty() && !ext.IsEmpty()) ? filter + "|*." + ext + "||" : CString();
    CFileDialog dlg(TRUE, ext.IsEmpty() ? nullptr : (LPCTSTR)ext, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                    spec.IsEmpty() ? nullptr : (LPCTSTR)spec, m_pMainWnd);
    if (dlg.DoModal() == IDOK) OpenDocumentFile(dlg.GetPathName());
}

BOOL CWinApp::OnOpenRecentFile(UINT id)
{
    if (!m_pRecentFileList) return FALSE;
    int index = (int)(id - ID_FILE_MRU_FILE1);
    if (index < 0 || index >= m_pRecentFileList->GetCount()) return FALSE;
    CString path = (*m_pRecentFileList)[index];
    // The open document is let go first. When its save question is cancelled or its save
    // fails, the file is never tried and keeps its place. After No the edits are given up
    // here, so the open does not ask a second time.
    for (CDocTemplate* t : m_templates)
        if (CDocument* d = t->GetOnlyDocument()) {
            if (!d->SaveModified()) return TRUE;
            d->SetModifiedFlag(FALSE);
        }
    // A file that cannot be opened (it has gone, it is damaged) is taken off the list.
    if (!OpenDocumentFile(path)) m_pRecentFileList->Remove(index);
    return TRUE;
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* ui)
{
    if (m_pRecentFileList) m_pRecentFileList->UpdateMenu(ui);
    else ui->Enable(FALSE);
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd) m_pMainWnd->SendMessage(WM_CLOSE);
}

// ---- recent files ------------------------------------------------------------------------------

CRecentFileList::CRecentFileList(UINT start, LPCTSTR section, LPCTSTR entryFormat, int size)
    : m_start(start), m_section(section), m_entryFormat(entryFormat), m_size(size > 16 ? 16 : size)
{
}

void CRecentFileList::Add(LPCTSTR path)
{
    // Full paths only, so that a file named relatively once and fully once is one entry. The
    // names of this system tell capitals from small letters: "A.zkr" and "a.zkr" are two files.
    const CString p = AfxFullPath(path);
    m_files.erase(std::remove(m_files.begin(), m_files.end(), p), m_files.end());
    m_files.insert(m_files.begin(), p);
    if ((int)m_files.size() > m_size) m_files.resize((size_t)m_size);
}

void CRecentFileList::Remove(int index)
{
    if (index >= 0 && index < (int)m_files.size()) m_files.erase(m_files.begin() + index);
}

CString CRecentFileList::operator[](int index) const
{
    return (index >= 0 && index < (int)m_files.size()) ? m_files[(size_t)index] : CString();
}

void CRecentFileList::ReadList()
{
    m_files.clear();
    for (int i = 0; i < m_size; ++i) {
        CString entry;
        entry.Format(m_entryFormat, i + 1);
        // A list an older run kept may hold a relative name (taken from the current folder, as
        // the open would take it) and so name one file twice: the newer entry stays.
        CString f = AfxFullPath(AfxGetProfileString(m_section, entry, ""));
        if (!f.IsEmpty() && std::find(m_files.begin(), m_files.end(), f) == m_files.end()) m_files.push_back(f);
    }
}

void CRecentFileList::WriteList() const
{
    // The whole list in one write of the profile (none when it has not changed).
    std::vector<CProfile::Entry> entries;
    for (int i = 0; i < m_size; ++i) {
        CProfile::Entry e;
        e.name.Format(m_entryFormat, i + 1);
        if (i < (int)m_files.size()) e.value = m_files[(size_t)i];
        else e.remove = TRUE;
        entries.push_back(e);
    }
    CProfile::WriteEntries(m_section, entries);
}

void CRecentFileList::UpdateMenu(CCmdUI* ui)
{
    CMenu* menu = ui->m_pMenu;
    if (!menu) {
        ui->Enable(!m_files.empty());
        return;
    }
    // Drop the placeholder or the list shown last time, then insert the current one.
    int pos = (int)ui->m_nIndex;
    for (UINT id = ID_FILE_MRU_FILE1; id <= ID_FILE_MRU_FILE16; ++id) menu->DeleteMenu(id, MF_BYCOMMAND);
    if (m_files.empty()) {
        CString none;
        if (!AfxLoadString(ID_FILE_MRU_FILE1, none)) none = "最近使ったファイル";
        menu->InsertMenu((UINT)pos, MF_BYPOSITION | MF_STRING | MF_GRAYED, ID_FILE_MRU_FILE1, none);
        ui->m_bEnableChanged = FALSE;
        return;
    }
    auto nameOf = [](const CString& path) { return path.Mid(path.ReverseFind('/') + 1); };
    for (size_t i = 0; i < m_files.size(); ++i) {
        // The file name alone, unless another entry has the same one: then the whole path, so
        // that the user can tell which file opens (and is saved over).
        const CString name = nameOf(m_files[i]);
        bool shared = false;
        for (size_t j = 0; j < m_files.size(); ++j)
            if (j != i && nameOf(m_files[j]) == name) shared = true;
        CString text;
        text.Format("&%d %s", (int)i + 1, (LPCTSTR)(shared ? m_files[i] : name));
        menu->InsertMenu((UINT)pos + (UINT)i, MF_BYPOSITION | MF_STRING, ID_FILE_MRU_FILE1 + (UINT)i, text);
    }
    ui->m_bEnableChanged = FALSE;
}
