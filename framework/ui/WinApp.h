// CWinApp: the application object. It names the application (message-box captions and the
// profile), keeps the document templates and the recent-file list, parses the command line and
// opens or creates the document. Its profile members forward to the framework core's profile.
#pragma once

#include <memory>
#include <vector>

#include "framework/ui/CmdTarget.h"

class CWnd;
class CDocTemplate;
class CDocument;

class CCommandLineInfo {
public:
    enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppRegister, AppUnregister, FileNothing = -1 };
    virtual ~CCommandLineInfo() = default;
    // One argument (without a leading "-" or "/" when flag is TRUE).
    virtual void ParseParam(LPCTSTR param, BOOL flag, BOOL last);

    int m_nShellCommand = FileNew;
    CString m_strFileName;
    BOOL m_bShowSplash = TRUE;
};

// The most recently opened files, newest first, as full paths (AfxFullPath), one entry per
// file, kept in the profile section "Recent File List" as "File1", "File2"...
class CRecentFileList {
public:
    CRecentFileList(UINT start, LPCTSTR section, LPCTSTR entryFormat, int size);
    void Add(LPCTSTR path);
    void Remove(int index);
    int GetSize() const { return m_size; }
    int GetCount() const { return (int)m_files.size(); }
    CString operator[](int index) const;
    void ReadList();
    void WriteList() const;
    // Replaces the placeholder item (or the previous list) in the menu of the update.
    void UpdateMenu(class CCmdUI* ui);

private:
    UINT m_start;
    CString m_section;
    CString m_entryFormat;
    int m_size;
    std::vector<CString> m_files;
};

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCTSTR appName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    virtual BOOL OnIdle(LONG count);
    // The message loop of the program: InitInstance, the backend's loop, ExitInstance.
    virtual int Run();

    // The program's arguments (UTF-8 from the system, kept as CP932).
    void SetCommandLine(int argc, char** argv);
    void ParseCommandLine(CCommandLineInfo& info);
    BOOL ProcessShellCommand(CCommandLineInfo& info);

    void SetRegistryKey(LPCTSTR key);
    UINT GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue);
    CString GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue = nullptr);
    BOOL WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value);
    BOOL WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value);
    void LoadStdProfileSettings(UINT maxMru = 4);
    void SaveStdProfileSettings();

    void AddDocTemplate(CDocTemplate* docTemplate);
    CDocTemplate* GetFirstDocTemplate() const { return m_templates.empty() ? nullptr : m_templates.front(); }
    virtual CDocument* OpenDocumentFile(LPCTSTR path);
    virtual void AddToRecentFileList(LPCTSTR path);
    BOOL SaveAllModified();
    void CloseAllDocuments(BOOL endSession);

    // Documented no-ops: there are no 3-D control libraries, control containers or shell
    // registrations to set up here.
    BOOL Enable3dControls() { return TRUE; }
    BOOL Enable3dControlsStatic() { return TRUE; }
    void EnableShellOpen() {}
    void RegisterShellFileTypes(BOOL = FALSE) {}

    HICON LoadIcon(UINT id) const;
    HCURSOR LoadStandardCursor(LPCTSTR) const { return nullptr; }

    LPCTSTR m_pszAppName = nullptr;
    LPCTSTR m_pszRegistryKey = nullptr;
    LPCTSTR m_pszProfileName = nullptr;
    LPCTSTR m_pszExeName = nullptr;
    CWnd* m_pMainWnd = nullptr;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    std::vector<CString> m_arguments;

    void OnFileNew();
    void OnFileOpen();
    BOOL OnOpenRecentFile(UINT id);
    void OnAppExit();
    void OnUpdateRecentFileMenu(CCmdUI* ui);

protected:
    CString m_strAppName;
    CString m_strRegistryKey;
    std::vector<CDocTemplate*> m_templates;

    DECLARE_MESSAGE_MAP()
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
LPCTSTR AfxGetAppName();
// Idle work of the message loop: the application's OnIdle (bars, titles) until it has no more.
void AfxIdle();
