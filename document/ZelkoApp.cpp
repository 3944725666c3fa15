/*
 * Implements the application object: it owns the list of applied standards read from a file beside
 * the program (one file per unit system), reads and writes that list, loads the member catalogues
 * through the document, and routes start-up and file commands to an installed shell before the
 * framework's own handlers. LoadAppliedStandards only returns the count, and the caller stores it.
 * m_nAppliedStandardsUnit records which unit system the list in memory was read for.
 * SyncAppliedStandards and SaveAppliedStandards use it so that a list is only reread, or written,
 * for its own system. Free helpers give the program and work folders, creating a missing folder
 * with a reported reason.
 */
#include "document/ZelkoApp.h"

#include <memory>

#include "model/ProjectModel.h"
#include "model/ReplacingFile.h"
#include "framework/core/Exception.h"
#include "framework/core/Paths.h"
#include "framework/core/MessageBox.h"
#include "document/ZelkoDoc.h"
#include "framework/ui/DocTemplate.h"

CZelkoApp theApp;

namespace {

// Smallest record of the file: a one-byte name prefix and three doubles.
constexpr DWORD kMinStandardRecordBytes = 1 + 3 * 8;

// Conventional maps to index 0 and every other value to 1; the index selects the entry in
// g_AppliedStandardFileNames.
int UnitIndex(int unitSystem)
{
    return unitSystem == UnitSystem::Conventional ? 0 : 1;
}

}  // namespace

CZelkoApp::CZelkoApp() : CWinApp(nullptr) {}

CZelkoApp::~CZelkoApp()
{
    FreeAppliedStandards();
}

CString CZelkoApp::GetExeFolder() const { return AfxGetProgramFolder(); }

CString CZelkoApp::AppliedStandardPath(int unitSystem) const
{
    return GetExeFolder() + g_AppliedStandardFileNames[UnitIndex(unitSystem)];
}

void CZelkoApp::FreeAppliedStandards()
{
    delete[] m_pAppliedStandards;
    m_pAppliedStandards = nullptr;
    m_nAppliedStandards = 0;
}

int CZelkoApp::LoadAppliedStandards()
{
    FreeAppliedStandards();
    // The unit is recorded before the file is checked, so a missing file still marks the empty
    // list as the current system's, and SyncAppliedStandards does not retry it on every call.
    m_nAppliedStandardsUnit = UnitIndex(g_UnitSystem);
    CString path = AppliedStandardPath(g_UnitSystem);
    if (!AfxFileExists(path))
        return 0;

    CFile file;
    CFileException openError;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary, &openError)) {
        AfxMessageBox(openError.GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }

    int count = 0;
    bool damaged = false;
    try {
        CArchive ar(&file, CArchive::load, 4096);
        ar >> count;
        // A count the file cannot hold is as broken as a file that ends early; refusing it
        // here also keeps a corrupt count from allocating a huge array.
        if (count < 0 || static_cast<DWORD>(count) > (file.GetLength() - 4) / kMinStandardRecordBytes) {
            damaged = true;
        } else if (count > 0) {
            m_pAppliedStandards = new CAppliedStandard[count];
            // A stress that is not finite is as broken as a file that ends early.
            for (int i = 0; i < count && !damaged; ++i) {
                m_pAppliedStandards[i].Serialize(ar);
                damaged = !m_pAppliedStandards[i].HasFiniteStresses();
            }
        }
    } catch (CArchiveException* e) {
        // Only an early end of the file counts as damage; other archive errors are shown as the
        // framework words them.
        if (e->m_cause == CArchiveException::endOfFile) {
            damaged = true;
        } else {
            AfxMessageBox(e->GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
        }
        e->Delete();
    } catch (CFileException* e) {
        AfxMessageBox(e->GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
        e->Delete();
    }

    if (damaged) {
        // The array is freed before the question, so a partly read list never stays in memory.
        FreeAppliedStandards();
        int answer = AfxMessageBox("基準データファイルが壊れています\nこのファイルを削除しますか？",
                                   MB_YESNO | MB_ICONQUESTION);
        // The file is closed first so that the deletion can remove it.
        file.Abort();
        if (answer == IDYES)
            AfxDeleteFile(path);
        return 0;
    }
    return count;
}

BOOL CZelkoApp::SaveAppliedStandards()
{
    // Before any read (-1), the list goes to the file of the current unit system.
    int unit = m_nAppliedStandardsUnit >= 0 ? m_nAppliedStandardsUnit : UnitIndex(g_UnitSystem);
    BOOL saved = WriteFileReplacing(AppliedStandardPath(unit), [this](CArchive& ar) {
        // A null array is written as an empty list.
        int count = m_pAppliedStandards ? m_nAppliedStandards : 0;
        ar << count;
        for (int i = 0; i < count; ++i)
            m_pAppliedStandards[i].Serialize(ar);
    });
    if (saved)
        m_nAppliedStandardsUnit = unit;
    return saved;
}

void CZelkoApp::SyncAppliedStandards()
{
    // The list is reloaded only when the unit system has changed since it was read.
    if (m_nAppliedStandardsUnit == UnitIndex(g_UnitSystem))
        return;
    int count = LoadAppliedStandards();
    m_nAppliedStandards = count;
}

int CZelkoApp::ExitInstance()
{
    FreeAppliedStandards();
    return CWinApp::ExitInstance();
}

// Without a shell, start-up fails and the program ends.
BOOL CZelkoApp::InitInstance() { return m_pShell ? m_pShell->InitInstance() : FALSE; }

CDocument* CZelkoApp::OpenDocumentFile(LPCTSTR path) { return CWinApp::OpenDocumentFile(path); }

BOOL CZelkoApp::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    if (m_pShell && m_pShell->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return CWinApp::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CZelkoApp::RunShellCommand(UINT id)
{
    return m_pShell && m_pShell->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
}

void CZelkoApp::OnFileNew()
{
    // The framework's handler runs when there is no shell or the shell has no handler for the
    // command.
    if (!RunShellCommand(ID_FILE_NEW)) CWinApp::OnFileNew();
}

void CZelkoApp::OnFileOpen()
{
    if (!RunShellCommand(ID_FILE_OPEN)) CWinApp::OnFileOpen();
}

void CZelkoApp::OnFileMru(UINT id)
{
    if (!RunShellCommand(id)) OnOpenRecentFile(id);
}

void CZelkoApp::OnAppAbout() { RunShellCommand(ID_APP_ABOUT); }

void CZelkoApp::SetAppName(LPCTSTR name)
{
    m_strAppName = name ? name : "";
    // m_pszAppName points into the member string, which lives as long as the application; a null
    // name becomes "".
    m_pszAppName = m_strAppName;
}

BOOL CZelkoApp::LoadCatalogues()
{
    CDocTemplate* docTemplate = GetFirstDocTemplate();
    CZelkoDoc* doc = docTemplate ? dynamic_cast<CZelkoDoc*>(docTemplate->GetOnlyDocument()) : nullptr;
    BOOL plates = doc && doc->LoadLinerPlateCatalogue();
    // Both catalogues are attempted even when the first fails; without a document, both count as
    // failed.
    BOOL steel = doc && doc->LoadSteelCatalogue();
    // Judged against what could be read: a check that needs a catalogue that failed refuses.
    if (m_bCataloguesAwaited && doc) {
        doc->JudgeStoredResults();
        if (m_pShell) m_pShell->OnStoredResultsJudged();
    }
    // The wait ends whatever the outcome.
    m_bCataloguesAwaited = FALSE;
    if (plates && steel) return TRUE;
    static const char* const kMessages[] = {
        "部材ﾌｧｲﾙがｵｰﾌﾟﾝできません。",
        "部材ﾌｧｲﾙ(鋼材)がｵｰﾌﾟﾝできません。",
        "部材ﾌｧｲﾙ(ﾗｲﾅｰﾌﾟﾚｰﾄ)がｵｰﾌﾟﾝできません。",
    };
    // Plates read but steel failed gives index 1 (the steel message); steel read but plates failed
    // gives 2 (the liner-plate message); both failed gives 0.
    AfxMessageBox(kMessages[(plates ? 1 : 0) + 2 * (steel ? 1 : 0)], MB_OK);
    return FALSE;
}

CString GetModuleFolder() { return AfxGetProgramFolder(); }

BOOL EnsureFolder(LPCTSTR folder)
{
    if (AfxFolderExists(folder)) return TRUE;
    if (AfxCreateFolders(folder)) return TRUE;
    // The folder and the system's reason, so that the user can put it right.
    const int error = AfxGetLastError();
    const CFileException reason(CFileException::OsErrorToCause(error), error, folder);
    CString text;
    text.Format("Error No %d\n\nフォルダの作成に失敗しました。\n\n%s", error,
                static_cast<LPCTSTR>(reason.GetErrorMessage()));
    AfxMessageBox(text, MB_OK);
    return FALSE;
}

CString GetWorkFolder()
{
    CString folder = AfxGetWorkFolder();
    // An empty string signals that the folder could not be made.
    return EnsureFolder(folder) ? folder : CString();
}
