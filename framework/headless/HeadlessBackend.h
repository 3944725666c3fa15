// The headless backend: windows exist only as the framework's own state, nothing is shown.
// Modal dialogs run the script a test registered for their template id; message boxes, file
// dialogs and the print dialog are answered from queues and recorded; every drawing call is
// recorded with its device-context state; text is measured deterministically (every CP932 byte
// is half the font height wide, a line is the font height high).
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "framework/ui/Backend.h"
#include "framework/ui/View.h"

class CDialogDriver;
class CMenu;

struct RecordedMessageBox {
    CString text;
    CString caption;
    UINT type = 0;
    HWND owner = nullptr;
    int answer = 0;
    UINT Buttons() const { return type & MB_TYPEMASK; }
    UINT Icon() const { return type & MB_ICONMASK; }
    UINT DefaultButton() const { return type & MB_DEFMASK; }
};

struct RecordedFileDialog {
    AfxFileDialogRequest request;
    BOOL answered = FALSE;
    CString path;
};

struct RecordedPopupMenu {
    struct Entry {
        CString text;  // as the menu shows it, with its marked letter ("コピー(&C)")
        UINT id = 0;
        BOOL grayed = FALSE;
    };
    HWND owner = nullptr;
    std::vector<Entry> entries;  // separators left out
    UINT chosen = 0;             // 0: the menu was left without a choice
    // The entry of a command; nullptr when the menu has none.
    const Entry* Find(UINT id) const;
};

struct RecordedDrawCall : AfxDrawCall {
    HWND window = nullptr;  // null: a memory DC or the printer
    UINT windowId = 0;
    int page = 0;           // printing: 1-based page, else 0
};

class CHeadlessBackend : public CUiBackend {
public:
    using Script = std::function<void(CDialogDriver&)>;

    // Installs a fresh headless backend for the process (queues and records empty) and returns it.
    static CHeadlessBackend& Install();
    static CHeadlessBackend& Get();

    // One script per DoModal of the template, in order. A dialog without a script ends with
    // Cancel and is listed in UnscriptedDialogs (and fails the running test).
    void OnDialog(UINT templateId, Script script);
    const std::vector<UINT>& UnscriptedDialogs() const { return m_unscripted; }
    int PendingScripts() const;
    // Forgets the scripts of dialogs that did not open (a generated action whose command was
    // not enabled); returns how many there were.
    int DropPendingScripts();
    // For a test that drives the program by generated actions, where the next dialog or box is
    // not known beforehand: a dialog without a script runs `dialog`, a box without a queued
    // answer gets what `box` chooses, neither failing the test (both are still recorded).
    // Empty functions make them failures again.
    void AnswerUnforeseen(Script dialog, std::function<int(const RecordedMessageBox&)> box)
    {
        m_unforeseenDialog = std::move(dialog);
        m_unforeseenBox = std::move(box);
    }

    // Answers for the next message boxes (IDOK, IDCANCEL, IDYES, IDNO), in order. A box without
    // a queued answer gets IDOK when it has only an OK button, else fails the test and gets
    // its default button.
    void AnswerMessageBox(int answer) { m_boxAnswers.push_back(answer); }
    const std::vector<RecordedMessageBox>& MessageBoxes() const { return m_boxes; }
    int PendingMessageBoxAnswers() const { return (int)m_boxAnswers.size(); }

    // Answers for the next file dialogs: a path (CP932), a cancel, or Enter on what the dialog
    // proposes (its initial name in its initial folder).
    void AnswerFileDialog(LPCTSTR path) { m_fileAnswers.push_back(CString(path)); }
    void CancelFileDialog() { m_fileAnswers.push_back(CString("\x01")); }
    void AcceptProposedFile() { m_fileAnswers.push_back(CString("\x02")); }
    const std::vector<RecordedFileDialog>& FileDialogs() const { return m_files; }
    int PendingFileDialogAnswers() const { return (int)m_fileAnswers.size(); }

    // Answer for the next print dialogs: pages from-to, or cancel (the default).
    void AnswerPrintDialog(BOOL ok, UINT fromPage = 1, UINT toPage = 1);
    int PrintDialogsShown() const { return m_printDialogs; }

    // The command chosen in the next popup menu (0: the menu is left). A greyed or missing entry
    // cannot be chosen: the menu is left. A popup without a queued answer is left.
    void AnswerPopupMenu(UINT command) { m_popupAnswers.push_back(command); }
    int PendingPopupMenuAnswers() const { return (int)m_popupAnswers.size(); }
    void DropPopupMenuAnswers() { m_popupAnswers.clear(); }
    const std::vector<RecordedPopupMenu>& PopupMenus() const { return m_popups; }

    // Drawing of all device contexts, in order.
    const std::vector<RecordedDrawCall>& Drawing() const { return m_drawing; }
    std::vector<RecordedDrawCall> DrawingOf(const CWnd* window) const;
    void ClearDrawing() { m_drawing.clear(); }

    void SetKeyState(UINT virtualKey, BOOL down);
    void SetScreenSize(int cx, int cy) { m_screen = CSize(cx, cy); }
    // Memory device contexts can no longer be made (CreateCompatibleDC fails), as when the
    // system runs out of them.
    void RefuseMemoryDCs(BOOL refuse) { m_refuseMemoryDCs = refuse; }
    BOOL IsWaitCursorShown() const { return m_waitCursor; }
    int WaitCursorShownCount() const { return m_waitCursorShown; }

    // CUiBackend.
    void RunModalLoop(CDialog* dialog) override;
    int MessageBox(const AfxMessageBoxRequest& request) override;
    BOOL FileDialog(AfxFileDialogRequest& request, CString& path) override;
    BOOL PrintDialog(CPrintInfo& info) override;
    std::unique_ptr<CDrawSurface> CreateSurface(HWND window) override;
    std::unique_ptr<CDrawSurface> CreatePrinterSurface(const CPrintInfo& info) override;
    int RunMainLoop() override;
    CSize DialogBaseUnits(const LOGFONT& font) override;
    int GetSystemMetrics(int index) override;
    COLORREF GetSysColor(int index) override;
    short GetKeyState(int virtualKey) override;
    BOOL SetClipboardText(const CString& text) override;
    BOOL GetClipboardText(CString& text) override;
    void SetWaitCursor(BOOL on) override;
    UINT TrackPopupMenu(CMenu* menu, HWND owner, CPoint screenPoint) override;

    // The deterministic text measure.
    static CSize MeasureText(const LOGFONT& font, int bytes);
    static void MeasureFont(const LOGFONT& font, TEXTMETRIC& tm);
    void Record(const RecordedDrawCall& call) { m_drawing.push_back(call); }

private:
    void Reset();

    std::map<UINT, std::deque<Script>> m_scripts;
    std::vector<UINT> m_unscripted;
    Script m_unforeseenDialog;
    std::function<int(const RecordedMessageBox&)> m_unforeseenBox;
    std::deque<int> m_boxAnswers;
    std::vector<RecordedMessageBox> m_boxes;
    std::deque<CString> m_fileAnswers;
    std::vector<RecordedFileDialog> m_files;
    struct PrintAnswer {
        BOOL ok;
        UINT from, to;
    };
    std::deque<PrintAnswer> m_printAnswers;
    int m_printDialogs = 0;
    std::deque<UINT> m_popupAnswers;
    std::vector<RecordedPopupMenu> m_popups;
    std::vector<RecordedDrawCall> m_drawing;
    std::map<UINT, BOOL> m_keys;
    CString m_clipboard;
    BOOL m_hasClipboard = FALSE;
    CSize m_screen{1024, 768};
    BOOL m_waitCursor = FALSE;
    int m_waitCursorShown = 0;
    BOOL m_refuseMemoryDCs = FALSE;
};
