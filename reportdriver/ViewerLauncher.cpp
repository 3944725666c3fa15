/*
 * Finds the report viewer below the Common Files folder, checks that the document, any settings
 * file and the viewer exist, builds a quoted command line and starts the viewer. It also makes the
 * temporary report folder and copies files into it. Each failure shows its own message and returns
 * an empty text or FALSE.
 */
#include "reportdriver/ViewerLauncher.h"

#include <cstdlib>

#include "framework/core/FileFind.h"
#include "framework/core/MessageBox.h"
#include "framework/core/Paths.h"

const char* const kViewerRelativePath = "/Murel/Ondami/qorin";

namespace {

const char* const kCommonFilesVariable = "ZELKORA_COMMON_FILES";

CString Quoted(LPCTSTR text) { return CString("\"") + text + "\""; }

CString WithoutTrailingSlash(CString folder)
{
    // A lone "/" is kept, so the root never becomes an empty text.
    if (folder.GetLength() > 1 && folder.Right(1) == "/") folder = folder.Left(folder.GetLength() - 1);
    return folder;
}

}  // namespace

BOOL FileExists(LPCTSTR path)
{
    return path && *path && (AfxFileExists(path) || AfxFolderExists(path));
}

CString GetCommonFilesFolder()
{
    const char* variable = std::getenv(kCommonFilesVariable);
    // A set variable takes precedence over the program folder even when it names a folder without
    // the viewer; BuildCommandLine then reports the viewer as missing.
    if (variable && *variable) {
        CString folder;
        // A name the program cannot hold is no folder it can use.
        if (!AfxPathFromOs(variable, folder)) return CString();
        return WithoutTrailingSlash(folder);
    }
    return WithoutTrailingSlash(AfxGetProgramFolder());
}

CString CViewerLauncher::BuildCommandLine(LPCTSTR document, LPCTSTR settings)
{
    if (!document) {
        AfxMessageBox("ﾄﾞｷｭﾒﾝﾄが指定されていません。Q-Orinの起動に失敗しました。");
        return CString();
    }
    if (!FileExists(document)) {
        AfxMessageBox(Quoted(document) + "のﾌｧｲﾙが見つかりません。Q-Orinの起動に失敗しました。");
        return CString();
    }
    // The settings file is checked only when one is given; the viewer is checked last.
    if (settings && !FileExists(settings)) {
        AfxMessageBox(Quoted(settings) + "のﾌｫﾙﾀﾞが見つかりません。Q-Orinの起動に失敗しました。");
        return CString();
    }
    const CString viewer = GetCommonFilesFolder() + kViewerRelativePath;
    if (!FileExists(viewer)) {
        AfxMessageBox(Quoted(viewer) + "の位置にQ-Orinの実行ﾌｧｲﾙが見つかりません。Q-Orinの起動に失敗しました。");
        return CString();
    }
    // Every path is quoted so spaces stay within one argument, and "/ini" is followed directly by
    // the quoted settings path.
    if (settings) return Quoted(viewer) + " /ini" + Quoted(settings) + " " + Quoted(document);
    return Quoted(viewer) + " " + Quoted(document);
}

BOOL CViewerLauncher::Launch(LPCTSTR document)
{
    // No settings file is passed, so the command line has no /ini part.
    const CString commandLine = BuildCommandLine(document, nullptr);
    if (commandLine.IsEmpty()) return FALSE;
    if (!AfxStartProcess(commandLine)) {
        AfxMessageBox("Qorinの起動に失敗しました。", MB_ICONSTOP);
        return FALSE;
    }
    return TRUE;
}

CString CViewerLauncher::CreateTempFolder()
{
    CString folder;
    if (!AfxCreateTempFolder(AfxGetTempFolder(), "VXR", folder)) return CString();
    return folder;
}

void CViewerLauncher::CopyFiles(LPCTSTR pattern, LPCTSTR folder)
{
    if (!folder || !*folder) return;
    CString target(folder);
    if (target.Right(1) != "/") target += '/';
    CFileFind find;
    BOOL more = find.FindFile(pattern);
    while (more) {
        // FindNextFile moves to the entry read below and returns whether another follows, so the
        // last match is still copied before the loop ends.
        more = find.FindNextFile();
        // Subfolders are skipped, so the copy is never recursive.
        if (find.IsDots() || find.IsDirectory()) continue;
        // A copy that fails is skipped: the report goes on without that figure.
        AfxCopyFile(find.GetFilePath(), target + find.GetFileName(), FALSE);
    }
}
