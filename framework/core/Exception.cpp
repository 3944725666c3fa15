/*
 * Turns the framework's error codes into Japanese sentences for the user, and throws the
 * exceptions. OsErrorToCause maps a system error number to a CFileException cause. The
 * GetErrorMessage of each exception class picks a sentence for its cause and puts the file's name
 * above it through WithFileName, and the buffer form of GetErrorMessage copies that text out.
 */
#include "framework/core/Exception.h"

#include <cerrno>
#include <cstring>

#include "framework/core/Paths.h"

namespace {

// The file's name on a line of its own above the sentence, when the name is known.
CString WithFileName(const CString& fileName, const char* what)
{
    // With no file name the sentence stands alone, with no empty line above it.
    if (fileName.IsEmpty()) return CString(what);
    CString text;
    text.Format("%s\n%s", static_cast<LPCTSTR>(fileName), what);
    return text;
}

}  // namespace

BOOL CException::GetErrorMessage(LPTSTR buffer, UINT maxLength, UINT* helpContext) const
{
    if (helpContext) *helpContext = 0;
    // Nothing is written without a buffer of at least one byte; otherwise the text is cut to
    // maxLength - 1 bytes and always ends in NUL.
    if (!buffer || maxLength == 0) return FALSE;
    CString text = GetErrorMessage();
    std::strncpy(buffer, text, maxLength - 1);
    buffer[maxLength - 1] = '\0';
    return TRUE;
}

int CFileException::OsErrorToCause(int error, LPCTSTR creating)
{
    switch (error) {
    case 0: return none;
    case ENOENT: {
        // Without a created path, a missing entry is the file itself.
        if (!creating) return fileNotFound;
        CString path(creating);
        int slash = path.ReverseFind('/');
        // The folder is what comes before the last slash: /tmp/a.dat gives /tmp, /a.dat gives /,
        // and a.dat, with no slash, gives the current folder.
        CString folder = slash > 0 ? path.Left(slash) : slash == 0 ? CString("/") : CString(".");
        // A folder that exists but refused the new entry is told apart from one that is absent.
        return AfxFolderExists(folder) ? folderRefusesFile : folderNotFound;
    }
    case ENOTDIR:
    case ELOOP: return badPath;
    case ENAMETOOLONG: return nameTooLong;
    case EINVAL:
    case EILSEQ: return badName;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM: return accessDenied;
    case EROFS: return readOnlyFolder;
    case EISDIR: return isFolder;
    case EEXIST: return alreadyExists;
    case ENOSPC:
    case EDQUOT: return diskFull;
    case EIO: return hardIO;
    case EBUSY:
    case ETXTBSY: return sharingViolation;
    // Any error number not listed here becomes generic.
    default: return generic;
    }
}

CString CFileException::GetErrorMessage() const
{
    const char* what = nullptr;
    switch (m_cause) {
    case none: what = "エラーはありません。"; break;
    case fileNotFound: what = "ファイルが見つかりません。"; break;
    case badPath: what = "パスが正しくありません。"; break;
    case tooManyOpenFiles: what = "開いているファイルが多すぎます。"; break;
    case accessDenied: what = "アクセスが拒否されました。"; break;
    case invalidFile: what = "ファイルが不正です。"; break;
    case removeCurrentDir: what = "カレントフォルダは削除できません。"; break;
    case directoryFull: what = "フォルダがいっぱいです。"; break;
    case badSeek: what = "ファイル位置の設定に失敗しました。"; break;
    case hardIO: what = "入出力エラーが発生しました。"; break;
    case sharingViolation: what = "共有違反が発生しました。"; break;
    case lockViolation: what = "ロック違反が発生しました。"; break;
    case diskFull: what = "ディスクがいっぱいです。"; break;
    case endOfFile: what = "ファイルの終わりを越えて読み込もうとしました。"; break;
    case badName: what = "ファイル名に使用できない文字が含まれています。"; break;
    case folderNotFound: what = "保存先のフォルダが見つかりません。"; break;
    case folderRefusesFile: what = "このフォルダにはファイルを作成できません。"; break;
    case readOnlyFolder: what = "読み取り専用の場所のため書き込めません。"; break;
    case isFolder: what = "ファイルではなくフォルダです。"; break;
    case alreadyExists: what = "同じ名前のファイルが既にあります。"; break;
    case nameTooLong: what = "ファイル名が長すぎます。"; break;
    default: what = "ファイルの処理中にエラーが発生しました。"; break;
    }
    return WithFileName(m_strFileName, what);
}

CString CArchiveException::GetErrorMessage() const
{
    const char* what = nullptr;
    switch (m_cause) {
    case endOfFile: what = "ファイルの終わりを越えて読み込もうとしました。"; break;
    case readOnly: what = "読み込み用のアーカイブに書き込もうとしました。"; break;
    case writeOnly: what = "書き込み用のアーカイブから読み込もうとしました。"; break;
    // The three format causes share one sentence.
    case badIndex:
    case badClass:
    case badSchema: what = "ファイルの形式が正しくありません。"; break;
    default: what = "ファイルの読み書き中にエラーが発生しました。"; break;
    }
    return WithFileName(m_strFileName, what);
}

void AfxThrowFileException(int cause, LONG osError, LPCTSTR fileName)
{
    // Thrown as a heap pointer: the catcher gets a CException* and must call Delete.
    throw new CFileException(cause, osError, fileName);
}

void AfxThrowArchiveException(int cause, LPCTSTR fileName)
{
    throw new CArchiveException(cause, fileName);
}
