// The document's file commands: open and recent file 1 ask to save a named project first;
// saving goes through Save As whenever the file's extension does not fit the unit system.
#include "document/ZelkoDoc.h"

#include "document/ZelkoApp.h"
#include "framework/core/Paths.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/FileDialog.h"
#include "framework/ui/WinApp.h"
#include "model/ProjectModel.h"

IMPLEMENT_DYNCREATE(CZelkoDoc, CDocument)

BEGIN_MESSAGE_MAP(CZelkoDoc, CDocument)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_COMMAND(ID_FILE_MRU_FILE1, OnFileMru1)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

namespace {

// Extension and Save As filter of the project files of each unit system.
const char* const kExtensions[] = {"zkr", "zkq"};
const char* const kFilters[] = {"Data Files (*.zkr)|*.zkr||", "Data Files (*.zkq)|*.zkq||"};

// 0 for SI, 1 for conventional units.
int ExtensionIndex() { return g_UnitSystem == UnitSystem::Conventional ? 1 : 0; }

// The last three characters of a name, lower-cased.
CString ExtensionOf(const CString& name)
{
    CString ext = name.GetLength() >= 3 ? name.Right(3) : name;
    ext.MakeLower();
    return ext;
}

// The application's own open commands.
void RunApplicationCommand(UINT id)
{
    CZelkoApp* app = dynamic_cast<CZelkoApp*>(AfxGetApp());
    if (!app) {
        if (AfxGetApp()) AfxGetApp()->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
        return;
    }
    if (id == ID_FILE_OPEN) app->OnFileOpen();
    else app->OnFileMru(id);
}

}  // namespace

BOOL CZelkoDoc::AskSaveBeforeOpen()
{
    m_bDropOnOpen = FALSE;
    if (!IsModified() || GetPathName().IsEmpty()) return TRUE;
    CString prompt;
    prompt.Format("%s への変更を保存しますか?", (LPCTSTR)GetPathName());
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDYES:
        // A project that could not be saved is not given up for another one.
        return OnSaveDocument(GetPathName());
    case IDNO: m_bDropOnOpen = TRUE; return TRUE;
    default: return FALSE;
    }
}

void CZelkoDoc::DropBeforeOpen()
{
    if (!m_bDropOnOpen) return;
    m_bDropOnOpen = FALSE;
    SetModifiedFlag(FALSE);
    CString title = GetTitle();
    SetPathName(title, FALSE);
}

void CZelkoDoc::OnFileOpen()
{
    if (!AskSaveBeforeOpen()) return;
    RunApplicationCommand(ID_FILE_OPEN);
    m_bDropOnOpen = FALSE;
}

void CZelkoDoc::OnFileMru1()
{
    if (!AskSaveBeforeOpen()) return;
    RunApplicationCommand(ID_FILE_MRU_FILE1);
    m_bDropOnOpen = FALSE;
}

void CZelkoDoc::OnFileSaveAs() { SaveAsForUnitSystem(); }

BOOL CZelkoDoc::SaveAsForUnitSystem()
{
    const int i = ExtensionIndex();
    // Propose the name with the extension of the unit system when it carries the other one.
    CString name = GetTitle();
    if (ExtensionOf(name) == kExtensions[1 - i] && name.GetLength() >= 4)
        name = name.Left(name.GetLength() - 4) + "." + kExtensions[i];
    CFileDialog dlg(FALSE, kExtensions[i], name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilters[i], AfxGetMainWnd());
    // A project that has a file is proposed in its own folder, wherever the current folder is,
    // so that Enter writes it where it was and never makes a second copy elsewhere. An
    // untitled project, or one whose folder has gone, starts in the current folder.
    CString folder = AfxFolderOf(GetPathName());
    if (!folder.IsEmpty() && AfxFolderExists(folder)) dlg.m_ofn.lpstrInitialDir = folder;
    if (dlg.DoModal() != IDOK) return FALSE;
    CString path = dlg.GetPathName();
    if (!OnSaveDocument(path)) return FALSE;
    SetPathName(path, TRUE);
    SetDataChanged(1);
    return TRUE;
}

BOOL CZelkoDoc::DoSave(LPCTSTR path, BOOL replace)
{
    CString ext = path ? ExtensionOf(CString(path)) : CString();
    if (!path || ext != kExtensions[ExtensionIndex()]) return SaveAsForUnitSystem();
    return CDocument::DoSave(path, replace);
}
