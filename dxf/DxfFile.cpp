/*
 * Wraps a shape drawing in its DXF envelope. Open creates the file and copies the header template,
 * the caller then writes its records, and Close ends the section, copies the footer and closes the
 * file. Both templates go through CopyTemplate, which shows the message for the cause that
 * DxfCopyTemplate reports. A failed copy discards the partial file.
 */
#include "dxf/DxfFile.h"

#include "framework/core/Exception.h"
#include "framework/core/MessageBox.h"
#include "dxf/DxfOutput.h"
#include "framework/core/Paths.h"

namespace {

// Closes and deletes a drawing that could not be completed.
void DiscardDrawing(CStdioFile& file)
{
    CString path = file.GetFilePath();
    // The path is read before Abort closes the file, so the closed file can still be deleted.
    file.Abort();
    AfxDeleteFile(path);
}

}  // namespace

CString DxfFile::TemplateFailureMessage(int cause)
{
    static const char* const messages[] = {
        "ERROR: エラーなし\n",
        "ERROR: 未定義エラー\n",
        "ERROR: ファイル未定義\n",
        "ERROR: 不正パス\n",
        "ERROR: オープン ファイル数超過\n",
        "ERROR: ファイル アクセス禁止\n",
        "ERROR: 不正ファイル ハンドル使用\n",
        "ERROR: 作業中のカレント ディレクトリの削除不可\n",
        "ERROR: ディレクトリ\n",
        "ERROR: ファイル ポインタ設定エラー\n",
        "ERROR: ハードウェア エラー\n",
        "ERROR: SHARE.EXE 未ロードまたは共有領域ロック済み\n",
        "ERROR: ロック済み領域のロック要求\n",
        "ERROR: ディスク フル\n",
        "ERROR: ファイルの終わりに到達\n",
    };
    // The damaged-template cause lies outside the file exception's causes, so it is tested before
    // the table.
    if (cause == kDxfTemplateDamaged) return CString("ERROR: テンプレート ファイルの内容が正しくありません\n");
    return (cause >= 0 && cause <= 14) ? CString(messages[cause]) : CString();
}

BOOL DxfFile::Open(CStdioFile& file, LPCTSTR path, double width, double height, double scale)
{
    CFileException error;
    // With modeCreate, an existing drawing at path is truncated.
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText, &error)) {
        // The file and the system's reason, so that the user can put it right.
        AfxMessageBox(CString("ＤＸＦファイル作成に失敗しました。\n\n") + error.GetErrorMessage());
        return FALSE;
    }
    if (!CopyTemplate(file, "Header.dx$", width, height, scale)) {
        DiscardDrawing(file);
        return FALSE;
    }
    return TRUE;
}

BOOL DxfFile::CopyTemplate(CStdioFile& file, LPCTSTR templateName, double width, double height, double scale)
{
    int cause = 0;
    if (DxfCopyTemplate(file, templateName, width, height, scale, cause)) return TRUE;
    CString message = TemplateFailureMessage(cause);
    // A cause outside the table gives an empty message, and the call then fails without showing
    // anything.
    if (!message.IsEmpty()) AfxMessageBox(message);
    return FALSE;
}

BOOL DxfFile::Close(CStdioFile& file)
{
    // The header leaves the ENTITIES section open; this closes it before the footer follows.
    DxfWriteGroup(file, 0, "ENDSEC");
    if (!CopyTemplate(file, "Footer.dx$", 0.0, 0.0, 0.0)) {
        DiscardDrawing(file);
        return FALSE;
    }
    file.Close();
    return TRUE;
}
