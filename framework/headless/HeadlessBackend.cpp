/*
 * Implements the headless UI backend, a single static instance installed as the framework's
 * backend. Tests queue dialog scripts and answers for message boxes, file dialogs, print dialogs
 * and popup menus. Each backend call takes its answer from the front of its queue and records what
 * was shown. HeadlessSurface records every drawing call with its window, id and page. Text and
 * font metrics depend only on the font height, and a missing answer fails the test with
 * ADD_FAILURE and falls back to cancel or a default, unless AnswerUnforeseen supplied handlers.
 */
#include "framework/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include "framework/headless/DialogDriver.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Menu.h"
#include "framework/ui/Wnd.h"

namespace {

// Null until the first Install, which Get also triggers.
CHeadlessBackend* g_instance = nullptr;

int FontHeight(const LOGFONT& f)
{
    // Negative and positive heights both give their magnitude, e.g. -16 gives 16; zero gives 12.
    if (f.lfHeight < 0) return -f.lfHeight;
    if (f.lfHeight > 0) return f.lfHeight;
    return 12;
}

class HeadlessSurface : public CDrawSurface {
public:
    HeadlessSurface(CHeadlessBackend* backend, HWND window, int page) : m_backend(backend), m_window(window), m_page(page) {}

    // The AfxDrawCall part is copied by assigning to the base. A window that is no longer live is
    // recorded as null with id 0.
    void Draw(const AfxDrawCall& call) override
    {
        RecordedDrawCall r;
        static_cast<AfxDrawCall&>(r) = call;
        r.window = AfxIsLiveWindow(m_window) ? m_window : nullptr;
        r.windowId = r.window ? r.window->id : 0;
        r.page = m_page;
        m_backend->Record(r);
    }
    CSize TextExtent(const LOGFONT& font, const char*, int length) override
    {
        // The bytes themselves are ignored; only the count matters.
        return CHeadlessBackend::MeasureText(font, length);
    }
    void Metrics(const LOGFONT& font, TEXTMETRIC& tm) override { CHeadlessBackend::MeasureFont(font, tm); }
    int DeviceCaps(int index) override
    {
        switch (index) {
        // Printer surfaces (nonzero page) report 600 dpi and 4960 by 7016 pixels. Screen surfaces
        // report a fixed 96 dpi and 1024 by 768, whatever SetScreenSize set.
        case LOGPIXELSX: case LOGPIXELSY: return m_page ? 600 : 96;
        case HORZRES: return m_page ? 4960 : 1024;
        case VERTRES: return m_page ? 7016 : 768;
        case BITSPIXEL: return 24;
        default: return 0;
        }
    }
    void EndPage() override
    {
        // Window and memory surfaces stay at page 0.
        if (m_page) ++m_page;
    }

private:
    CHeadlessBackend* m_backend;
    HWND m_window;
    int m_page;
};

}  // namespace

CHeadlessBackend& CHeadlessBackend::Install()
{
    // The static local means every Install returns the same object. Reset wipes the queues and
    // records left by earlier tests before registering it with AfxSetBackend.
    static CHeadlessBackend instance;
    instance.Reset();
    g_instance = &instance;
    AfxSetBackend(&instance);
    return instance;
}

CHeadlessBackend& CHeadlessBackend::Get()
{
    if (!g_instance) return Install();
    // The backend a test installed itself wins over the shared one.
    if (auto* installed = dynamic_cast<CHeadlessBackend*>(AfxGetBackend())) return *installed;
    return *g_instance;
}

void CHeadlessBackend::Reset()
{
    m_scripts.clear();
    m_unscripted.clear();
    // Assigning nullptr empties the functions, so unscripted dialogs and unanswered boxes fail
    // again.
    m_unforeseenDialog = nullptr;
    m_unforeseenBox = nullptr;
    m_boxAnswers.clear();
    m_boxes.clear();
    m_fileAnswers.clear();
    m_files.clear();
    m_printAnswers.clear();
    m_printDialogs = 0;
    m_popupAnswers.clear();
    m_popups.clear();
    m_drawing.clear();
    m_keys.clear();
    m_clipboard.Empty();
    m_hasClipboard = FALSE;
    m_screen = CSize(1024, 768);
    m_waitCursor = FALSE;
    m_waitCursorShown = 0;
    m_refuseMemoryDCs = FALSE;
}

// Scripts queue per template id and are taken first in, first out.
void CHeadlessBackend::OnDialog(UINT templateId, Script script) { m_scripts[templateId].push_back(std::move(script)); }

int CHeadlessBackend::DropPendingScripts()
{
    const int pending = PendingScripts();
    m_scripts.clear();
    return pending;
}

int CHeadlessBackend::PendingScripts() const
{
    int n = 0;
    for (const auto& s : m_scripts) n += (int)s.second.size();
    return n;
}

void CHeadlessBackend::RunModalLoop(CDialog* dialog)
{
    UINT id = dialog->GetTemplateId();
    auto it = m_scripts.find(id);
    Script script;
    if (it != m_scripts.end() && !it->second.empty()) {
        script = std::move(it->second.front());
        it->second.pop_front();
    } else {
        // The id is listed even when the unforeseen handler takes over.
        m_unscripted.push_back(id);
        if (!m_unforeseenDialog) {
            CString caption;
            dialog->GetWindowText(caption);
            ADD_FAILURE() << "dialog " << id << " (" << caption << ") was shown without a script; it ends with Cancel";
            dialog->EndDialog(IDCANCEL);
            return;
        }
        script = m_unforeseenDialog;
    }
    CDialogDriver driver(dialog);
    // Messages posted while the dialog opened are delivered first; the script is skipped if that
    // pump already ended the dialog.
    driver.Pump();
    if (!dialog->IsModalEnded()) script(driver);
    if (!dialog->IsModalEnded() && dialog->IsWindow()) driver.Pump();
    // A script that leaves its dialog open closes it as the close box would: Cancel.
    if (!dialog->IsModalEnded()) dialog->EndDialog(IDCANCEL);
}

int CHeadlessBackend::MessageBox(const AfxMessageBoxRequest& request)
{
    RecordedMessageBox box;
    box.text = request.text;
    box.caption = request.caption;
    box.type = request.type;
    box.owner = request.owner;
    // The allowed answers follow the button set; the default case covers abort/retry/ignore and
    // any unknown set.
    UINT buttons = request.type & MB_TYPEMASK;
    auto allowed = [buttons](int a) {
        switch (buttons) {
        case MB_OK: return a == IDOK;
        case MB_OKCANCEL: return a == IDOK || a == IDCANCEL;
        case MB_YESNO: return a == IDYES || a == IDNO;
        case MB_YESNOCANCEL: return a == IDYES || a == IDNO || a == IDCANCEL;
        case MB_RETRYCANCEL: return a == IDRETRY || a == IDCANCEL;
        default: return a == IDABORT || a == IDRETRY || a == IDIGNORE;
        }
    };
    static const int firsts[] = {IDOK, IDOK, IDABORT, IDYES, IDYES, IDRETRY};
    static const int seconds[] = {IDOK, IDCANCEL, IDRETRY, IDNO, IDNO, IDCANCEL};
    int fallback = IDOK;
    // Only MB_DEFBUTTON2 picks the second button; any other default gives the first. For example,
    // MB_YESNO with MB_DEFBUTTON2 falls back to seconds[MB_YESNO], IDNO. Button sets of 6 or more
    // fall back to IDOK.
    if (buttons < 6) fallback = (request.type & MB_DEFMASK) == MB_DEFBUTTON2 ? seconds[buttons] : firsts[buttons];
    // A queued answer is used first, even for an OK-only box; a wrong one fails and is replaced by
    // the fallback.
    if (!m_boxAnswers.empty()) {
        box.answer = m_boxAnswers.front();
        m_boxAnswers.pop_front();
        if (!allowed(box.answer)) {
            ADD_FAILURE() << "answer " << box.answer << " is not a button of the message box \"" << box.text << "\"";
            box.answer = fallback;
        }
    } else if (buttons == MB_OK) {
        box.answer = IDOK;
    } else if (m_unforeseenBox) {
        box.answer = m_unforeseenBox(box);
        // A wrong answer from the handler is replaced silently.
        if (!allowed(box.answer)) box.answer = fallback;
    } else {
        ADD_FAILURE() << "message box \"" << box.text << "\" asked without a queued answer";
        box.answer = fallback;
    }
    m_boxes.push_back(box);
    return box.answer;
}

BOOL CHeadlessBackend::FileDialog(AfxFileDialogRequest& request, CString& path)
{
    RecordedFileDialog rec;
    rec.request = request;
    if (m_fileAnswers.empty()) {
        ADD_FAILURE() << "file dialog \"" << request.title << "\" shown without a queued answer; it is cancelled";
    } else {
        CString a = m_fileAnswers.front();
        m_fileAnswers.pop_front();
        // For the accept marker, an initial name containing '/' is used as it is; otherwise it is
        // joined to the folder, e.g. "/data" and "a.txt" give "/data/a.txt". With no initial name
        // the marker stays and counts as cancel.
        if (a == "\x02") {
            if (request.initialName.IsEmpty()) ADD_FAILURE() << "Enter in a file dialog that proposes no name";
            else if (request.initialName.Find('/') >= 0) a = request.initialName;
            else a = request.initialDir + (request.initialDir.Right(1) == "/" ? "" : "/") + request.initialName;
        }
        if (a != "\x01" && a != "\x02") {
            rec.answered = TRUE;
            rec.path = a;
        }
    }
    m_files.push_back(rec);
    // A cancelled or unanswered dialog is recorded with answered FALSE and sets path to empty.
    path = rec.path;
    return rec.answered;
}

void CHeadlessBackend::AnswerPrintDialog(BOOL ok, UINT fromPage, UINT toPage)
{
    m_printAnswers.push_back(PrintAnswer{ok, fromPage, toPage});
}

BOOL CHeadlessBackend::PrintDialog(CPrintInfo& info)
{
    // Every call counts. With no queued answer the dialog is cancelled without failing the test.
    ++m_printDialogs;
    if (m_printAnswers.empty()) return FALSE;
    PrintAnswer a = m_printAnswers.front();
    m_printAnswers.pop_front();
    if (!a.ok) return FALSE;
    info.m_nFromPage = a.from;
    info.m_nToPage = a.to;
    info.m_strPrinter = "headless";
    return TRUE;
}

std::unique_ptr<CDrawSurface> CHeadlessBackend::CreateSurface(HWND window)
{
    // Only memory DCs (null window) are refused; window surfaces are always made.
    if (!window && m_refuseMemoryDCs) return nullptr;
    return std::make_unique<HeadlessSurface>(this, window, 0);
}

std::unique_ptr<CDrawSurface> CHeadlessBackend::CreatePrinterSurface(const CPrintInfo&)
{
    return std::make_unique<HeadlessSurface>(this, nullptr, 1);
}

int CHeadlessBackend::RunMainLoop()
{
    // Delivers the posted messages once and returns 0 instead of looping.
    AfxPumpMessages();
    return 0;
}

std::vector<RecordedDrawCall> CHeadlessBackend::DrawingOf(const CWnd* window) const
{
    std::vector<RecordedDrawCall> out;
    for (const auto& c : m_drawing)
        if (window && c.window == window->m_hWnd) out.push_back(c);
    return out;
}

CSize CHeadlessBackend::MeasureText(const LOGFONT& font, int bytes)
{
    int h = FontHeight(font);
    // Width is bytes * height / 2, multiplied first: a 13-high font with 3 bytes gives 19 by 13.
    return CSize(bytes * h / 2, h);
}

void CHeadlessBackend::MeasureFont(const LOGFONT& font, TEXTMETRIC& tm)
{
    int h = FontHeight(font);
    tm.tmHeight = h;
    // Ascent plus descent always equals the height, e.g. 20 gives 16 and 4.
    tm.tmAscent = h - h / 5;
    tm.tmDescent = h / 5;
    tm.tmInternalLeading = 0;
    tm.tmExternalLeading = 0;
    tm.tmAveCharWidth = h / 2;
    tm.tmMaxCharWidth = h;
    // Weight 0 reads as FW_NORMAL.
    tm.tmWeight = font.lfWeight ? font.lfWeight : FW_NORMAL;
}

CSize CHeadlessBackend::DialogBaseUnits(const LOGFONT& font)
{
    int h = FontHeight(font);
    return CSize(h / 2, h);
}

int CHeadlessBackend::GetSystemMetrics(int index)
{
    switch (index) {
    // The full-screen size equals the screen size, which defaults to 1024 by 768.
    case SM_CXSCREEN: case SM_CXFULLSCREEN: return m_screen.cx;
    case SM_CYSCREEN: case SM_CYFULLSCREEN: return m_screen.cy;
    case SM_CXVSCROLL: case SM_CYHSCROLL: return 16;
    case SM_CYCAPTION: return 19;
    default: return AfxStandardSystemMetric(index);
    }
}

COLORREF CHeadlessBackend::GetSysColor(int index)
{
    switch (index) {
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT: case COLOR_BTNTEXT: return RGB(0, 0, 0);
    case COLOR_BTNFACE: return RGB(212, 208, 200);
    case COLOR_BTNSHADOW: return RGB(128, 128, 128);
    case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
    case COLOR_3DDKSHADOW: return RGB(64, 64, 64);
    case COLOR_3DLIGHT: return RGB(212, 208, 200);
    case COLOR_GRAYTEXT: return RGB(128, 128, 128);
    case COLOR_HIGHLIGHT: return RGB(10, 36, 106);
    case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
    case COLOR_INFOBK: return RGB(255, 255, 225);
    // Every index not listed here gets RGB(192, 192, 192).
    default: return RGB(192, 192, 192);
    }
}

void CHeadlessBackend::SetKeyState(UINT virtualKey, BOOL down) { m_keys[virtualKey] = down; }

short CHeadlessBackend::GetKeyState(int virtualKey)
{
    auto it = m_keys.find((UINT)virtualKey);
    // A down key has the high bit set; keys never set read as up, and no toggle bit is reported.
    return (it != m_keys.end() && it->second) ? (short)0x8000 : 0;
}

BOOL CHeadlessBackend::SetClipboardText(const CString& text)
{
    m_clipboard = text;
    // Setting empty text leaves the clipboard reported as empty, so GetClipboardText returns
    // FALSE.
    m_hasClipboard = !text.IsEmpty();
    return TRUE;
}

BOOL CHeadlessBackend::GetClipboardText(CString& text)
{
    text = m_clipboard;
    return m_hasClipboard;
}

void CHeadlessBackend::SetWaitCursor(BOOL on)
{
    // Only off-to-on changes count, so repeated calls with on count once.
    if (on && !m_waitCursor) ++m_waitCursorShown;
    m_waitCursor = on;
}

const RecordedPopupMenu::Entry* RecordedPopupMenu::Find(UINT id) const
{
    // With duplicate ids, the first entry is returned.
    for (const Entry& e : entries)
        if (e.id == id) return &e;
    return nullptr;
}

UINT CHeadlessBackend::TrackPopupMenu(CMenu* menu, HWND owner, CPoint)
{
    RecordedPopupMenu shown;
    shown.owner = owner;
    for (const CMenu::Item& item : menu->Items())
        if (!(item.flags & MF_SEPARATOR))
            shown.entries.push_back({item.text, item.id, (item.flags & (MF_GRAYED | MF_DISABLED)) != 0});
    if (!m_popupAnswers.empty()) {
        const UINT answer = m_popupAnswers.front();
        // The answer is consumed even when it matches no usable entry, and chosen then stays 0.
        m_popupAnswers.pop_front();
        const RecordedPopupMenu::Entry* entry = shown.Find(answer);
        if (entry && !entry->grayed) shown.chosen = answer;
    }
    m_popups.push_back(shown);
    return shown.chosen;
}
