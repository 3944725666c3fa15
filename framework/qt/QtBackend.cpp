#include "framework/qt/QtBackend.h"

#include <clocale>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <cstdio>
#include <cstdlib>

#include "framework/qt/QtInput.h"
#include "framework/qt/QtMenu.h"
#include "framework/qt/QtPeer.h"
#include "framework/qt/QtStyle.h"
#include "framework/qt/QtSurface.h"
#include "framework/qt/QtText.h"
#include "framework/qtlocale/JapaneseFileModel.h"
#include "framework/qtlocale/QtTranslations.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/FileDialog.h"
#include "framework/ui/View.h"
#include "framework/ui/WinApp.h"
#include "framework/ui/WindowClasses.h"

namespace {

CQtBackend* g_backend = nullptr;

// The pixels a framework rectangle covers (right and bottom edges excluded).
QRect PixelsOf(const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// What a message box takes beside its icon and text: its margins and the gap between them.
constexpr int kMessageBoxChrome = 64;

// A message box without Cancel has no answer for Escape or its close box: they do nothing, so
// a stray Escape never answers "No" to a question such as whether to save.
class CNoEscape : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) return true;
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        return false;
    }
};

QWidget* OwnerWidget(HWND owner)
{
    for (HWND h = owner; h; h = (h->style & WS_CHILD) ? h->parent : nullptr)
        if (!(h->style & WS_CHILD))
            if (CQtPeer* p = CQtPeer::Of(h)) return p->TopWidget();
    if (CDialog* modal = CDialog::GetActiveModal())
        if (CQtPeer* p = CQtPeer::Of(modal->m_hWnd)) return p->TopWidget();
    if (CWnd* main = AfxGetMainWnd())
        if (CQtPeer* p = CQtPeer::Of(main->m_hWnd)) return p->TopWidget();
    return nullptr;
}

// "name|*.a;*.b|name|*.c||" as Qt's "name (*.a *.b);;name (*.c)".
QStringList NameFilters(const CString& filter)
{
    QStringList parts = AfxQtString(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) break;
        QString name = parts[i].trimmed();
        int paren = name.lastIndexOf('(');
        if (paren > 0 && name.endsWith(')')) name = name.left(paren).trimmed();
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        out << QStringLiteral("%1 (%2)").arg(name, patterns);
    }
    return out;
}

}  // namespace

CQtBackend::CQtBackend() : m_input(std::make_unique<CQtInput>())
{
    qApp->installEventFilter(m_input.get());
}

CQtBackend::~CQtBackend()
{
    if (qApp) qApp->removeEventFilter(m_input.get());
    if (g_backend == this) g_backend = nullptr;
}

CQtBackend& CQtBackend::Get()
{
    ASSERT(g_backend != nullptr);
    return *g_backend;
}

BOOL AfxQtHasDisplay()
{
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* v = std::getenv(name);
        if (v && *v) return TRUE;
    }
    return FALSE;
}

CQtBackend& AfxQtInitialize(int& argc, char** argv)
{
    if (!QApplication::instance()) {
        new QApplication(argc, argv);
        // Qt adopts the user's locale for the C library when it starts; the program's numbers
        // (files, reports, drawings, edits) are always written and read with a decimal point.
        std::setlocale(LC_NUMERIC, "C");
        // One look everywhere, also offscreen, so that grabs compare across machines.
        QApplication::setStyle(new CQtStyle);
        QFont font(QStringLiteral("IPAPGothic"));
        font.setPixelSize(12);
        QApplication::setFont(font);
        AfxQtLoadJapanese(qApp);
    }
    if (!g_backend) g_backend = new CQtBackend;
    if (const char* folder = std::getenv("ZELKORA_GRAB_DIR")) {
        CString f;
        if (AfxQtFromString(QString::fromLocal8Bit(folder), f)) g_backend->SetGrabFolder(f);
    }
    AfxSetBackend(g_backend);
    return *g_backend;
}

// ---- windows -------------------------------------------------------------------------------

void CQtBackend::WindowCreated(HWND h)
{
    CQtPeer* parent = (h->style & WS_CHILD) ? CQtPeer::Of(h->parent) : nullptr;
    auto* peer = new CQtPeer(h, parent);
    m_input->Register(peer->Widget(), peer);
    if (peer->TopWidget() != peer->Widget()) m_input->Register(peer->TopWidget(), peer);
    m_input->WindowOpened(peer->TopWidget());
}

void CQtBackend::WindowDestroyed(HWND h)
{
    CQtPeer* peer = CQtPeer::Of(h);
    if (!peer) return;
    m_input->Unregister(peer);
    delete peer;
}

void CQtBackend::WindowChanged(HWND h, UINT what)
{
    CQtPeer* peer = CQtPeer::Of(h);
    if (!peer) return;
    if (what & AFX_CHANGED_PARENT) {
        CQtPeer* parent = (h->style & WS_CHILD) ? CQtPeer::Of(h->parent) : nullptr;
        if (peer->Reparent(parent)) return;
        // A window that leaves or joins the top level is made again.
        WindowDestroyed(h);
        WindowCreated(h);
        return;
    }
    peer->Sync(what);
}

void CQtBackend::WindowInvalidated(HWND h)
{
    CQtPeer* peer = CQtPeer::Of(h);
    QWidget* w = peer ? peer->Widget() : nullptr;
    if (!w) return;
    // A painted window's picture is in client coordinates: only its invalid part is shown
    // again, so a cell that changes does not repaint the window's scroll bars and the rest.
    if (peer->IsCustom()) peer->ShowDrawing(h->invalid.IsRectEmpty() ? QRect() : PixelsOf(h->invalid));
    else w->update();
}

std::unique_ptr<CDrawSurface> CQtBackend::CreateSurface(HWND window)
{
    CQtPeer* peer = CQtPeer::Of(window);
    if (peer && peer->IsCustom() && peer->Widget()) {
        BOOL painting = peer->IsPainting();
        // Only the part drawn on is shown again (a paint DC's invalid part; anywhere for a client DC).
        return std::make_unique<CQtSurface>(&peer->Buffer(), [window, peer, painting](const QRect& drawn) {
            if (!painting && AfxIsLiveWindow(window) && CQtPeer::Of(window) == peer) peer->ShowDrawing(drawn);
        });
    }
    return std::make_unique<CQtSurface>(QSize(16, 16));
}

CSize CQtBackend::DialogBaseUnits(const LOGFONT& font) { return AfxQtDialogBaseUnits(font); }

// ---- loops ---------------------------------------------------------------------------------

void CQtBackend::LoopOnce()
{
    AfxPumpMessages();
    if (AfxPostedMessageCount() > 0) return;
    AfxIdle();
    if (AfxPostedMessageCount() > 0) return;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void CQtBackend::RunModalLoop(CDialog* dialog)
{
    if (CQtPeer* peer = CQtPeer::Of(dialog->m_hWnd)) {
        QWidget* top = peer->TopWidget();
        top->show();
        top->raise();
        top->activateWindow();
    }
    // The dialog is laid out, shown and active before anyone looks at it; the focus the
    // framework gave it in WM_INITDIALOG shows in the widgets.
    QCoreApplication::processEvents();
    if (CQtPeer* focus = CQtPeer::Of(AfxGetFocusHandle())) focus->SyncFocus();
    AfxPumpMessages();
    if (!m_grabFolder.IsEmpty() && dialog->IsWindow()) GrabDialog(dialog);
    if (m_modalHook && !dialog->IsModalEnded()) {
        auto hook = m_modalHook;
        hook(dialog);
    }
    if (m_unattended && !dialog->IsModalEnded() && dialog->IsWindow()) {
        CString caption;
        dialog->GetWindowText(caption);
        std::fprintf(stderr, "Zelkora: the dialog \"%s\" was closed unanswered.\n", caption.ToUtf8().c_str());
        dialog->SendMessage(WM_CLOSE);
        // A dialog that will not be closed so is ended all the same.
        if (!dialog->IsModalEnded()) dialog->EndDialog(IDCANCEL);
    }
    while (!dialog->IsModalEnded() && dialog->IsWindow()) LoopOnce();
}

int CQtBackend::RunMainLoop()
{
    CWnd* main = AfxGetMainWnd();
    if (main && main->IsWindow())
        if (CQtPeer* peer = CQtPeer::Of(main->m_hWnd)) peer->TopWidget()->activateWindow();
    while (AfxGetMainWnd() && AfxGetMainWnd()->IsWindow()) LoopOnce();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}

void CQtBackend::GrabDialog(CDialog* dialog)
{
    QDir().mkpath(AfxQtString(m_grabFolder));
    CString path;
    path.Format("%s/dialog-%u.png", (LPCTSTR)m_grabFolder, dialog->GetTemplateId());
    // A dialog shown again keeps its earlier pictures.
    for (int n = 2; QFile::exists(AfxQtString(path)); ++n)
        path.Format("%s/dialog-%u-%d.png", (LPCTSTR)m_grabFolder, dialog->GetTemplateId(), n);
    if (!AfxQtGrabWindow(dialog, path))
        std::fprintf(stderr, "Zelkora: could not save the window picture %s\n", path.ToUtf8().c_str());
}

QWidget* AfxQtWidget(const CWnd* window)
{
    if (!window || !window->IsWindow()) return nullptr;
    CQtPeer* peer = CQtPeer::Of(window->m_hWnd);
    return peer ? peer->TopWidget() : nullptr;
}

BOOL AfxQtGrabWindow(const CWnd* window, const CString& path)
{
    QWidget* widget = AfxQtWidget(window);
    if (!widget) return FALSE;
    // Lists and trees lay out their items once Qt is back in its loop: what is due now is
    // done first (nothing is waited for).
    QCoreApplication::processEvents();
    QPixmap picture = widget->grab();
    if (picture.isNull()) return FALSE;
    return picture.save(AfxQtString(path), "PNG");
}

// ---- standard dialogs -----------------------------------------------------------------------

int CQtBackend::MessageBox(const AfxMessageBoxRequest& request)
{
    if (m_unattended) return AfxAnswerUnattended(request.text, request.type);
    QMessageBox box(OwnerWidget(request.owner));
    box.setWindowTitle(AfxQtString(request.caption));
    box.setTextFormat(Qt::PlainText);
    switch (request.type & MB_ICONMASK) {
    case MB_ICONHAND: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONASTERISK: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    // Qt's box wraps any line longer than about 500 pixels where its text engine likes, also
    // inside a word. The text comes set in lines instead: a line stays whole up to five eighths
    // of the screen's width (less the icon), and a longer one breaks where Japanese text may
    // break. The label is kept as wide as its longest line, so Qt has nothing left to wrap.
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
    // Beyond this width Qt's box breaks anywhere, even inside a word.
    const int qtHardLimit = screenWidth <= 1024 ? screenWidth : qMin(screenWidth - 480, 1000);
    const int boxWidth = qMin(screenWidth * 5 / 8, qtHardLimit);
    const int textWidth = qMax(boxWidth - box.iconPixmap().width() - kMessageBoxChrome, 120);
    const QString lines = AfxQtBreakLines(AfxQtString(request.text), box.font(), textWidth);
    box.setText(lines);
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        int widest = 0;
        for (const QString& line : lines.split(QLatin1Char('\n')))
            widest = qMax(widest, QFontMetrics(label->font()).horizontalAdvance(line));
        label->setMinimumWidth(widest + 1);
    }

    struct Choice {
        int id;
        const char* text;
        QMessageBox::ButtonRole role;
    };
    static const Choice kOk{IDOK, u8"OK", QMessageBox::AcceptRole};
    static const Choice kCancel{IDCANCEL, u8"キャンセル", QMessageBox::RejectRole};
    static const Choice kYes{IDYES, u8"はい(&Y)", QMessageBox::YesRole};
    static const Choice kNo{IDNO, u8"いいえ(&N)", QMessageBox::NoRole};
    static const Choice kAbort{IDABORT, u8"中止(&A)", QMessageBox::RejectRole};
    static const Choice kRetry{IDRETRY, u8"再試行(&R)", QMessageBox::AcceptRole};
    static const Choice kIgnore{IDIGNORE, u8"無視(&I)", QMessageBox::AcceptRole};
    static const std::vector<Choice> kOkOnly{kOk}, kOkCancel{kOk, kCancel}, kAbortRetryIgnore{kAbort, kRetry, kIgnore},
        kYesNoCancel{kYes, kNo, kCancel}, kYesNo{kYes, kNo}, kRetryCancel{kRetry, kCancel};
    const std::vector<Choice>* table = &kOkOnly;
    switch (request.type & MB_TYPEMASK) {
    case MB_OKCANCEL: table = &kOkCancel; break;
    case MB_ABORTRETRYIGNORE: table = &kAbortRetryIgnore; break;
    case MB_YESNOCANCEL: table = &kYesNoCancel; break;
    case MB_YESNO: table = &kYesNo; break;
    case MB_RETRYCANCEL: table = &kRetryCancel; break;
    default: break;
    }
    const std::vector<Choice>& choices = *table;
    std::vector<QPushButton*> buttons;
    for (const Choice& c : choices) buttons.push_back(box.addButton(Utf8(c.text), c.role));
    size_t def = (request.type & MB_DEFMASK) >> 8;
    if (def >= buttons.size()) def = 0;
    box.setDefaultButton(buttons[def]);
    // Escape answers Cancel where there is one; a lone OK is also what Escape gives.
    QPushButton* escape = nullptr;
    int escapeId = 0;
    for (size_t i = 0; i < choices.size(); ++i)
        if (choices[i].id == IDCANCEL || choices.size() == 1) {
            escape = buttons[i];
            escapeId = choices[i].id;
        }
    CNoEscape noEscape;
    if (escape) {
        box.setEscapeButton(escape);
    } else {
        box.installEventFilter(&noEscape);
        box.setWindowFlag(Qt::WindowCloseButtonHint, false);
    }
    box.exec();
    for (size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return choices[i].id;
    return escape ? escapeId : choices[def].id;
}

BOOL CQtBackend::FileDialog(AfxFileDialogRequest& request, CString& path)
{
    if (m_unattended) {
        std::fprintf(stderr, "Zelkora: the file dialog \"%s\" was cancelled unanswered.\n", request.title.ToUtf8().c_str());
        return FALSE;
    }
    QFileDialog dialog(OwnerWidget(request.owner), AfxQtString(request.title), AfxQtString(request.initialDir));
    // Qt's own dialog: the same on every desktop and usable offscreen.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    CJapaneseFileModel::Install(dialog);
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // CFileDialog asks before an existing file is replaced, after it has added the default
    // extension; Qt's own question would be a second one.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    QStringList filters = NameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        int index = request.filterIndex >= 1 && request.filterIndex <= filters.size() ? request.filterIndex - 1 : 0;
        dialog.selectNameFilter(filters[index]);
    }
    if (!request.defaultExt.IsEmpty()) dialog.setDefaultSuffix(AfxQtString(request.defaultExt));
    if (!request.initialName.IsEmpty()) dialog.selectFile(AfxQtString(request.initialName));
    while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        CString chosen;
        if (AfxQtFromString(dialog.selectedFiles().first(), chosen)) {
            path = chosen;
            request.filterIndex = (int)filters.indexOf(dialog.selectedNameFilter()) + 1;
            if (request.filterIndex < 1) request.filterIndex = 1;
            return TRUE;
        }
        // Every name the program keeps is CP932; a name without that form is refused, not altered.
        QMessageBox::warning(&dialog, AfxQtString(CString(AfxGetAppName())),
                             Utf8(u8"このファイル名には使えない文字が含まれています。\n別の名前を指定してください。"));
    }
    return FALSE;
}

BOOL CQtBackend::PrintDialog(CPrintInfo& info)
{
    if (m_unattended) {
        std::fputs("Zelkora: the print dialog was cancelled unanswered.\n", stderr);
        return FALSE;
    }
    QPrinter printer;
    QPrintDialog dialog(&printer, OwnerWidget(nullptr));
    dialog.setMinMax((int)info.m_nMinPage, (int)qMin(info.m_nMaxPage, 9999u));
    dialog.setFromTo((int)info.m_nMinPage, (int)qMin(info.m_nMaxPage, 9999u));
    if (dialog.exec() != QDialog::Accepted) return FALSE;
    if (printer.printRange() == QPrinter::PageRange) {
        info.m_nFromPage = (UINT)printer.fromPage();
        info.m_nToPage = (UINT)printer.toPage();
    } else {
        info.m_nFromPage = info.m_nMinPage;
        info.m_nToPage = info.m_nMaxPage;
    }
    QString target = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    return AfxQtFromString(target, info.m_strPrinter);
}

std::unique_ptr<CDrawSurface> CQtBackend::CreatePrinterSurface(const CPrintInfo& info)
{
    if (info.m_strPrinter.IsEmpty()) return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QString target = AfxQtString(info.m_strPrinter);
    if (target.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(target);
    } else {
        printer->setPrinterName(target);
    }
    printer->setResolution(600);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setFullPage(false);
    auto surface = std::make_unique<CQtSurface>(std::move(printer));
    if (!surface->IsOpen()) {
        // The print job would otherwise end without a word and without a page.
        CString text;
        text.Format("%s に印刷できません。\nプリンタまたは出力先を確かめてください。", (LPCTSTR)info.m_strPrinter);
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return nullptr;
    }
    return surface;
}

// ---- system services ------------------------------------------------------------------------

int CQtBackend::GetSystemMetrics(int index)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    QRect geometry = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    QStyle* style = QApplication::style();
    switch (index) {
    case SM_CXSCREEN: case SM_CXFULLSCREEN: return geometry.width();
    case SM_CYSCREEN: case SM_CYFULLSCREEN: return geometry.height();
    case SM_CXVSCROLL: case SM_CYHSCROLL: return style ? style->pixelMetric(QStyle::PM_ScrollBarExtent) : 16;
    case SM_CYCAPTION: return style ? style->pixelMetric(QStyle::PM_TitleBarHeight) : 19;
    default: return AfxStandardSystemMetric(index);
    }
}

CRect CQtBackend::WorkAreaAt(CPoint point)
{
    QScreen* screen = QGuiApplication::screenAt(QPoint(point.x, point.y));
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return CUiBackend::WorkAreaAt(point);
    QRect a = screen->availableGeometry();
    return CRect(a.left(), a.top(), a.left() + a.width(), a.top() + a.height());
}

COLORREF CQtBackend::GetSysColor(int index)
{
    QPalette p = QApplication::palette();
    QColor c;
    switch (index) {
    case COLOR_WINDOW: c = p.color(QPalette::Base); break;
    case COLOR_WINDOWTEXT: c = p.color(QPalette::Text); break;
    case COLOR_BTNTEXT: c = p.color(QPalette::ButtonText); break;
    case COLOR_BTNFACE: c = p.color(QPalette::Window); break;
    case COLOR_BTNSHADOW: c = p.color(QPalette::Dark); break;
    case COLOR_BTNHIGHLIGHT: c = p.color(QPalette::Light); break;
    case COLOR_3DDKSHADOW: c = p.color(QPalette::Shadow); break;
    case COLOR_3DLIGHT: c = p.color(QPalette::Midlight); break;
    case COLOR_GRAYTEXT: c = p.color(QPalette::Disabled, QPalette::Text); break;
    case COLOR_HIGHLIGHT: c = p.color(QPalette::Highlight); break;
    case COLOR_HIGHLIGHTTEXT: c = p.color(QPalette::HighlightedText); break;
    case COLOR_INFOBK: c = p.color(QPalette::ToolTipBase); break;
    default: c = p.color(QPalette::Window); break;
    }
    return RGB(c.red(), c.green(), c.blue());
}

short CQtBackend::GetKeyState(int virtualKey)
{
    Qt::KeyboardModifiers mods = m_input->Modifiers();
    BOOL down = (virtualKey == VK_SHIFT && (mods & Qt::ShiftModifier)) ||
                (virtualKey == VK_CONTROL && (mods & Qt::ControlModifier)) ||
                (virtualKey == VK_MENU && (mods & Qt::AltModifier));
    return down ? (short)0x8000 : 0;
}

BOOL CQtBackend::SetClipboardText(const CString& text)
{
    QGuiApplication::clipboard()->setText(AfxQtString(text));
    return TRUE;
}

BOOL CQtBackend::GetClipboardText(CString& text)
{
    QString q = QGuiApplication::clipboard()->text();
    if (q.isEmpty()) return FALSE;
    // Text the program cannot hold is not pasted at all.
    return AfxQtFromString(q, text);
}

UINT CQtBackend::TrackPopupMenu(CMenu* menu, HWND, CPoint at)
{
    // Nothing waits for a user that is not there.
    if (m_unattended || !menu) return 0;
    return AfxQtTrackPopupMenu(menu, QPoint(at.x, at.y));
}

void CQtBackend::SetWaitCursor(BOOL on)
{
    static BOOL shown = FALSE;
    if (on && !shown) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (!on && shown) QGuiApplication::restoreOverrideCursor();
    shown = on;
}
