#include "framework/qt/QtWidgets.h"

#include <QAbstractItemView>
#include <QActionEvent>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTabBar>
#include <QToolButton>

#include "framework/qt/QtPeer.h"
#include "framework/qt/QtText.h"
#include "framework/core/Paths.h"
#include "framework/ui/FrameWnd.h"
#include "framework/ui/Backend.h"
#include "framework/ui/ControlBar.h"
#include "framework/ui/WindowClasses.h"

QColor AfxQtSysColor(int index)
{
    COLORREF c = ::GetSysColor(index);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

CQtCanvasWidget::CQtCanvasWidget(CQtPeer* peer, QWidget* parent) : QWidget(parent), m_peer(peer)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
}

void CQtCanvasWidget::paintEvent(QPaintEvent* e)
{
    if (m_peer) m_peer->Paint(this, e->region());
}

void CQtTopLevelWidget::closeEvent(QCloseEvent* e)
{
    // The close box asks the window, which decides (a dialog cancels, a frame asks to save).
    e->ignore();
    if (m_peer && AfxIsLiveWindow(m_peer->Window())) ::SendMessage(m_peer->Window(), WM_CLOSE, 0, 0);
}

namespace {

// The local files of a drag, as the framework's names; none when the window takes no files.
std::vector<CString> DroppedFiles(CQtPeer* peer, const QMimeData* data)
{
    std::vector<CString> files;
    HWND h = peer ? peer->Window() : nullptr;
    if (!AfxIsLiveWindow(h) || !(h->exStyle & WS_EX_ACCEPTFILES) || !data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls()) {
        CString path;
        // A name CP932 cannot hold is left out rather than mangled.
        if (url.isLocalFile() && AfxPathFromOs(url.toLocalFile().toStdString(), path)) files.push_back(path);
    }
    return files;
}

}  // namespace

void CQtTopLevelWidget::dragEnterEvent(QDragEnterEvent* e)
{
    if (!DroppedFiles(m_peer, e->mimeData()).empty()) e->acceptProposedAction();
}

void CQtTopLevelWidget::dropEvent(QDropEvent* e)
{
    std::vector<CString> files = DroppedFiles(m_peer, e->mimeData());
    if (files.empty()) return;
    e->acceptProposedAction();
    ::SendMessage(m_peer->Window(), WM_DROPFILES, reinterpret_cast<WPARAM>(AfxMakeDrop(files)), 0);
}

void CQtTopLevelWidget::resizeEvent(QResizeEvent*)
{
    if (!m_peer) return;
    if (QWidget* client = m_peer->Widget()) {
        int menu = m_peer->MenuBarHeight();
        if (auto* bar = findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly)) bar->setGeometry(0, 0, width(), menu);
        client->setGeometry(0, menu, width(), height() - menu);
        if (!m_peer->IsSyncing()) m_peer->ClientResizedByUser(client->size());
    }
}

void CQtTopLevelWidget::moveEvent(QMoveEvent*)
{
    if (m_peer && !m_peer->IsSyncing() && isVisible()) m_peer->MovedByUser(pos());
}

void CQtTopLevelWidget::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && m_peer && !m_peer->IsSyncing())
        m_peer->WindowStateChangedByUser(windowState());
}

QRect CQtPushButton::TextRoom() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

bool CQtPushButton::Wraps() const
{
    const QString plain = AfxQtWithoutMnemonic(text());
    QFontMetrics metrics(font());
    QRect room = TextRoom();
    return metrics.horizontalAdvance(plain) > room.width() && room.height() >= 2 * metrics.height();
}

void CQtPushButton::paintEvent(QPaintEvent* e)
{
    if (!Wraps()) {
        QPushButton::paintEvent(e);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(TextRoom(), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
}

void CQtGroupBox::SetMarkedTitle(const QString& marked)
{
    if (marked == m_marked) return;
    m_marked = marked;
    setTitle(AfxQtWithoutMnemonic(marked));
    update();
}

void CQtGroupBox::paintEvent(QPaintEvent*)
{
    // As QGroupBox paints itself, with the marked title: the style lays the title out without
    // the ampersand and underlines the letter after it.
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.text = m_marked;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

void CQtLabel::SetMarkedText(const QString& marked)
{
    if (marked == m_marked && text() == AfxQtWithoutMnemonic(marked)) return;
    m_marked = marked;
    setText(AfxQtWithoutMnemonic(marked));
    update();
}

void CQtLabel::paintEvent(QPaintEvent* e)
{
    if (m_marked == text()) {
        QLabel::paintEvent(e);
        return;
    }
    // As a plain-text label paints itself (frame, then the text in the contents), with the
    // marked text drawn so that its letter is underlined.
    QFrame::paintEvent(e);
    QPainter painter(this);
    int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextShowMnemonic;
    if (wordWrap()) flags |= Qt::TextWordWrap;
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), m_marked, foregroundRole());
}

bool CQtComboBox::PopupShown() const { return view() && view()->isVisible(); }

void CQtComboBox::showPopup()
{
    // Opened by the mouse: the framework opens its list, and its change shows this one.
    if (AfxIsLiveWindow(m_hwnd) && !m_hwnd->dropped) {
        AfxComboShowList(m_hwnd, TRUE);
        return;
    }
    if (PopupShown()) return;
    QComboBox::showPopup();
    // However the list goes (a click beside it closes the popup without hidePopup), the
    // framework's list closes with it.
    if (QWidget* popup = view() ? view()->window() : nullptr) popup->installEventFilter(this);
    if (view()) view()->installEventFilter(this);
}

bool CQtComboBox::eventFilter(QObject* watched, QEvent* e)
{
    if (!view()) return QComboBox::eventFilter(watched, e);
    if (e->type() == QEvent::Hide && watched == view()->window() && AfxIsLiveWindow(m_hwnd) && m_hwnd->dropped)
        AfxComboShowList(m_hwnd, FALSE);
    if (e->type() == QEvent::KeyPress && watched == view()) {
        // Alt+Up closes the list as Alt+Down and F4 do in Qt's own list: unchanged.
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Up && (k->modifiers() & Qt::AltModifier)) {
            hidePopup();
            return true;
        }
        // With nothing chosen the list shows no highlight, though Qt's cursor stands on the
        // first entry once the list has the focus: Down or Up reaches that first entry, as on
        // the desktop, instead of the one after it.
        const bool step = k->key() == Qt::Key_Down || k->key() == Qt::Key_Up;
        QItemSelectionModel* chosen = view()->selectionModel();
        if (step && !(k->modifiers() & Qt::AltModifier) && chosen && !chosen->hasSelection() && count() > 0) {
            view()->setCurrentIndex(model()->index(0, modelColumn(), rootModelIndex()));
            return true;
        }
    }
    return QComboBox::eventFilter(watched, e);
}

void CQtComboBox::hidePopup()
{
    QComboBox::hidePopup();
    // Closed by a click, Enter or Escape in the list: the framework's list closes too.
    if (AfxIsLiveWindow(m_hwnd) && m_hwnd->dropped) AfxComboShowList(m_hwnd, FALSE);
}

void CQtComboBox::FollowDropped()
{
    if (!AfxIsLiveWindow(m_hwnd)) return;
    if (m_hwnd->dropped && !PopupShown()) showPopup();
    else if (!m_hwnd->dropped && PopupShown()) hidePopup();
}

void CQtStatusBarWidget::paintEvent(QPaintEvent*)
{
    constexpr int kStatusGap = 2;
    QPainter p(this);
    p.fillRect(rect(), AfxQtSysColor(COLOR_BTNFACE));
    if (!AfxIsLiveWindow(m_hwnd)) return;
    const auto& panes = m_hwnd->items;
    int fixed = 0, stretch = 0;
    for (const AfxItem& pane : panes) {
        if (pane.style & SBPS_STRETCH) ++stretch;
        else fixed += pane.width + 6;
    }
    int x = 2;
    int room = qMax(0, width() - 4 - fixed);
    for (const AfxItem& pane : panes) {
        int w = (pane.style & SBPS_STRETCH) ? room / qMax(1, stretch) : pane.width + 6;
        // A pane keeps the platform's border of two pixels above and below it, so its lower
        // edge shows also where nothing lies under the bar (a maximised window).
        QRect r(x, kStatusGap, w - 2, height() - 2 * kStatusGap);
        if (!(pane.style & SBPS_NOBORDERS)) {
            p.setPen(AfxQtSysColor(COLOR_BTNSHADOW));
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(AfxQtSysColor(COLOR_BTNHIGHLIGHT));
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
        }
        if (!(pane.style & SBPS_DISABLED)) {
            p.setPen(AfxQtSysColor(COLOR_BTNTEXT));
            // The font's cell may be a pixel taller than the pane's inside, its letters are not:
            // the text is cut at the pane's sides only.
            p.save();
            p.setClipRect(QRect(r.left() + 1, 0, qMax(0, r.width() - 2), height()));
            p.drawText(r.adjusted(3, 1, -2, -1), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextDontClip,
                       AfxQtString(pane.text));
            p.restore();
        }
        x += w;
    }
}

void CQtToolBar::actionEvent(QActionEvent* e)
{
    QToolBar::actionEvent(e);
    if (e->type() != QEvent::ActionAdded) return;
    if (QWidget* button = widgetForAction(e->action())) button->installEventFilter(this);
}

bool CQtToolBar::eventFilter(QObject* watched, QEvent* e)
{
    if ((e->type() == QEvent::Enter || e->type() == QEvent::Leave) && AfxIsLiveWindow(m_hwnd)) {
        auto* button = qobject_cast<QToolButton*>(watched);
        auto* tools = dynamic_cast<CToolBar*>(m_hwnd->pWnd);
        int index = button ? actions().indexOf(button->defaultAction()) : -1;
        if (tools && index >= 0) {
            if (e->type() == QEvent::Leave) {
                ::SendMessage(m_hwnd, WM_MOUSELEAVE, 0, 0);
            } else {
                CRect r;
                tools->GetItemRect(index, &r);
                CPoint centre = r.CenterPoint();
                ::SendMessage(m_hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
            }
        }
    }
    return QToolBar::eventFilter(watched, e);
}

CQtTabWidget::CQtTabWidget(QWidget* parent) : QWidget(parent), m_bar(new QTabBar(this))
{
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    m_bar->setFocusPolicy(Qt::NoFocus);
}

void CQtTabWidget::Layout() { m_bar->setGeometry(0, 0, width(), m_bar->sizeHint().height()); }

void CQtTabWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r(0, m_bar->height() - 1, width() - 1, height() - m_bar->height());
    p.setPen(AfxQtSysColor(COLOR_BTNHIGHLIGHT));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(AfxQtSysColor(COLOR_3DDKSHADOW));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}
