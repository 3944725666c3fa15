#include "framework/qt/QtInput.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVariant>
#include <QWheelEvent>

#include "framework/core/Cp932.h"
#include "framework/qt/QtPeer.h"
#include "framework/qt/QtText.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/SplitterWnd.h"
#include "framework/ui/WindowClasses.h"

namespace {

// The property of a window opened by a key until it shows.
const char kOpenedByKey[] = "zelkoraOpenedByKey";

UINT VirtualKey(const QKeyEvent* k)
{
    int key = k->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return VK_F1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    default: return 0;
    }
}

BOOL IsEditPeer(const CQtPeer* p)
{
    return p->GetKind() == CQtPeer::Edit || p->GetKind() == CQtPeer::ComboEdit || p->GetKind() == CQtPeer::MultiEdit;
}

UINT MouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods)
{
    UINT k = 0;
    if (buttons & Qt::LeftButton) k |= MK_LBUTTON;
    if (buttons & Qt::RightButton) k |= MK_RBUTTON;
    if (mods & Qt::ShiftModifier) k |= MK_SHIFT;
    if (mods & Qt::ControlModifier) k |= MK_CONTROL;
    return k;
}

// Reads the selection a mouse made in an edit widget back into the framework's edit.
void SelectionBack(CQtPeer* peer)
{
    HWND h = peer->Window();
    if (!AfxIsLiveWindow(h)) return;
    int start = 0, end = 0;
    if (auto* e = qobject_cast<QLineEdit*>(peer->Widget())) {
        // The anchor first, the caret second: Shift and an arrow go on from where the mouse left off.
        int caret = e->cursorPosition(), anchor = caret;
        if (e->hasSelectedText()) {
            anchor = e->selectionStart();
            if (anchor == caret) anchor = e->selectionEnd();
        }
        start = AfxQtByteOfIndex(h->text, anchor);
        end = AfxQtByteOfIndex(h->text, caret);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(peer->Widget())) {
        QTextCursor c = m->textCursor();
        QString plain = m->toPlainText();
        auto bytes = [&](int index) {
            QString before = plain.left(index);
            before.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
            CString b;
            return AfxQtFromString(before, b) ? b.GetLength() : h->text.GetLength();
        };
        start = bytes(c.anchor());
        end = bytes(c.position());
    } else {
        return;
    }
    if (start != h->selStart || end != h->selEnd) ::SendMessage(h, EM_SETSEL, (WPARAM)start, (LPARAM)end);
}

}  // namespace

void CQtInput::ShowFocusFrames(QWidget* window)
{
    // The style draws a button's or a check box's focus frame only in a window marked as one
    // the keyboard works in; a mouse user sees none, as on the desktop. Once the keyboard has
    // been used the frames stay, whatever the mouse does after.
    if (!window || window->testAttribute(Qt::WA_KeyboardFocusChange)) return;
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == window) focus->update();
}

void CQtInput::WindowOpened(QWidget* window)
{
    if (window && window->isWindow() && m_keyboardLast) window->setProperty(kOpenedByKey, true);
}

void CQtInput::Register(QWidget* widget, CQtPeer* peer)
{
    if (widget) m_peers.insert(widget, peer);
}

void CQtInput::Unregister(CQtPeer* peer)
{
    for (auto it = m_peers.begin(); it != m_peers.end();) {
        if (it.value() == peer) it = m_peers.erase(it);
        else ++it;
    }
}

CQtPeer* CQtInput::PeerFor(QObject* object, QWidget** direct) const
{
    *direct = nullptr;
    for (QObject* o = object; o; o = o->parent()) {
        if (qobject_cast<QMenu*>(o) || qobject_cast<QMenuBar*>(o)) return nullptr;  // menus are Qt's own
        auto it = m_peers.find(o);
        if (it != m_peers.end()) {
            *direct = (o == object) ? static_cast<QWidget*>(o) : nullptr;
            return it.value();
        }
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w->isWindow()) return nullptr;  // a popup or a Qt dialog of its own
    }
    return nullptr;
}

bool CQtInput::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        // Qt clears a window's mark while it makes the window for the screen: a window opened
        // by a key is marked once it shows.
        auto* w = qobject_cast<QWidget*>(object);
        if (w && w->isWindow() && w->property(kOpenedByKey).toBool()) {
            w->setProperty(kOpenedByKey, QVariant());
            ShowFocusFrames(w);
        }
        return false;
    }
    if (event->type() == QEvent::ContextMenu) {
        // Qt's own menus (a line edit's, the one a combo box borrows from its line edit) would
        // change the text behind the framework: an edit opens the framework's menu instead.
        QWidget* direct = nullptr;
        return PeerFor(object, &direct) != nullptr;
    }
    switch (event->type()) {
    case QEvent::KeyPress: case QEvent::KeyRelease: case QEvent::InputMethod: case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: case QEvent::MouseButtonDblClick: case QEvent::MouseMove: case QEvent::Wheel:
    case QEvent::Paint:
        break;
    default: return false;
    }
    // What the last input posted is handled before the next input, as the window system's queue
    // hands out posted messages first: a press that posts its own follow-up (the grid's press on
    // another list cell) must see it done before its release arrives, however fast the release.
    if (event->type() != QEvent::Paint) AfxPumpMessages();
    QWidget* direct = nullptr;
    CQtPeer* peer = PeerFor(object, &direct);
    if (!peer || !AfxIsLiveWindow(peer->Window())) return false;
    if (event->type() == QEvent::Paint) {
        // A label the program paints: its WM_PAINT draws instead of the label.
        if (!direct || !peer->PaintsItself()) return false;
        peer->Paint(direct, static_cast<QPaintEvent*>(event)->region());
        return true;
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease || event->type() == QEvent::InputMethod)
        return Key(peer, event);
    QWidget* receiver = qobject_cast<QWidget*>(object);
    // Mouse events of a canvas's own scroll bars are the scroll bars' business.
    if (peer->IsCustom() && !direct) return false;
    return receiver ? Mouse(peer, receiver, event) : false;
}

bool CQtInput::Key(CQtPeer* peer, QEvent* event)
{
    if (event->type() == QEvent::InputMethod) {
        // Text still being composed shows in the widget; composed text arrives whole and goes
        // to the framework as characters.
        auto* im = static_cast<QInputMethodEvent*>(event);
        if (im->commitString().isEmpty()) return false;
        HWND h = peer->Window();
        QPointer<QWidget> target = peer->Widget();
        TypeText(im->commitString());
        // The characters' handlers may have closed the window.
        if (target && AfxIsLiveWindow(h) && CQtPeer::Of(h) == peer) {
            // The widget still clears what it showed while composing, without taking the text.
            QInputMethodEvent rest(im->preeditString(), im->attributes());
            QApplication::sendEvent(target, &rest);
        }
        return true;
    }
    auto* k = static_cast<QKeyEvent*>(event);
    m_modifiers = k->modifiers();
    if (event->type() == QEvent::KeyRelease) return true;
    // Before the key moves the focus, so that the control it lands on shows it at once.
    m_keyboardLast = TRUE;
    if (QWidget* w = peer->Widget()) ShowFocusFrames(w->window());
    UINT vk = VirtualKey(k);
    if (vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU) return true;
    if (k->key() == Qt::Key_Backtab) m_modifiers |= Qt::ShiftModifier;
    BOOL reached = vk ? AfxPressKey(vk) : TRUE;
    if (!reached) return true;
    CWnd* focus = CWnd::GetFocus();
    if (!focus) return true;
    BOOL control = (m_modifiers & Qt::ControlModifier) != 0, alt = (m_modifiers & Qt::AltModifier) != 0;
    // System keys and Ctrl keys make no characters; an edit's copy, cut, paste and undo keys
    // reached it as key-downs.
    if (alt || control) return true;
    switch (vk) {
    case VK_BACK: case VK_TAB: case VK_RETURN: case VK_ESCAPE:
        focus->SendMessage(WM_CHAR, vk, 1);
        return true;
    default: break;
    }
    TypeText(k->text());
    return true;
}

void CQtInput::TypeText(const QString& text)
{
    QString printable;
    for (QChar c : text)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F) printable += c;
    if (printable.isEmpty()) return;
    CString bytes;
    if (!AfxQtFromString(printable, bytes)) {
        // No CP932 form: the character is refused rather than stored as something else.
        QApplication::beep();
        return;
    }
    const std::string s = (LPCTSTR)bytes;
    for (size_t i = 0; i < s.size();) {
        CWnd* focus = CWnd::GetFocus();
        if (!focus) return;
        size_t n = cp932::CharLength(s.data(), i, s.size());
        UINT ch = (unsigned char)s[i];
        if (n == 2) ch = (ch << 8) | (unsigned char)s[i + 1];
        focus->SendMessage(WM_CHAR, ch, 1);
        i += n;
    }
}

bool CQtInput::Mouse(CQtPeer* peer, QWidget* receiver, QEvent* event)
{
    HWND h = peer->Window();
    if (event->type() == QEvent::Wheel) {
        if (!peer->IsCustom()) return false;
        // The window's own vertical bar, else a vertical scroll-bar control it holds (the grid's
        // drop list): the wheel scrolls as that bar's arrows do.
        HWND control = nullptr;
        if (!h->scroll[SB_VERT].shown) {
            for (HWND k : h->children)
                if (k->className == AFX_WC_SCROLLBAR && (k->style & SBS_VERT) && (k->style & WS_VISIBLE)) control = k;
            if (!control) return false;
        }
        auto* w = static_cast<QWheelEvent*>(event);
        int steps = w->angleDelta().y() / 40;
        LPARAM from = reinterpret_cast<LPARAM>(control);
        for (int i = 0; i < std::abs(steps) && AfxIsLiveWindow(h); ++i)
            ::SendMessage(h, WM_VSCROLL, MAKEWPARAM(steps > 0 ? SB_LINEUP : SB_LINEDOWN, 0), from);
        if (AfxIsLiveWindow(h)) ::SendMessage(h, WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), from);
        return true;
    }
    auto* m = static_cast<QMouseEvent*>(event);
    m_modifiers = m->modifiers();
    if (event->type() == QEvent::MouseButtonPress) m_keyboardLast = FALSE;
    if (event->type() == QEvent::MouseButtonPress && !(h->style & WS_DISABLED)) {
        // A click focuses the control first; the focus change may already answer (a check
        // on leaving a field), and the click goes on only if the control is still there.
        if (peer->TakesFocusOnClick() && h->pWnd && CWnd::GetFocus() != h->pWnd) h->pWnd->SetFocus();
        if (!AfxIsLiveWindow(h) || CQtPeer::Of(h) != peer) return true;
    }
    if (!peer->IsCustom()) {
        if (IsEditPeer(peer) && (m->button() == Qt::RightButton || (m->buttons() & Qt::RightButton))) {
            // The right button is the framework's: on its release the edit opens its menu, once
            // the release is handled, and the widget sees neither.
            if (event->type() == QEvent::MouseButtonRelease && m->button() == Qt::RightButton) {
                const QPoint at = m->globalPosition().toPoint();
                QMetaObject::invokeMethod(
                    receiver,
                    [h, at] {
                        if (AfxIsLiveWindow(h))
                            ::SendMessage(h, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(h), MAKELPARAM(at.x(), at.y()));
                    },
                    Qt::QueuedConnection);
            }
            return true;
        }
        if (IsEditPeer(peer) &&
            (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick ||
             (event->type() == QEvent::MouseMove && (m->buttons() & Qt::LeftButton)))) {
            // After the widget has moved its cursor.
            QPointer<QWidget> w = peer->Widget();
            QMetaObject::invokeMethod(
                receiver, [w, h, peer] { if (w && AfxIsLiveWindow(h) && CQtPeer::Of(h) == peer) SelectionBack(peer); },
                Qt::QueuedConnection);
        }
        return false;
    }
    if (SplitterMouse(peer, receiver, event)) return true;
    // A window that captured the mouse gets it wherever it is.
    HWND target = h;
    QPoint pos = m->position().toPoint();
    if (CWnd* capture = CWnd::GetCapture())
        if (capture->m_hWnd != h)
            if (CQtPeer* cp = CQtPeer::Of(capture->m_hWnd); cp && cp->Widget()) {
                target = capture->m_hWnd;
                pos = cp->Widget()->mapFromGlobal(m->globalPosition().toPoint());
            }
    UINT message = 0;
    Qt::MouseButtons buttons = m->buttons();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (m->button() == Qt::LeftButton) message = WM_LBUTTONDOWN;
        break;
    case QEvent::MouseButtonRelease:
        if (m->button() == Qt::LeftButton) message = WM_LBUTTONUP;
        break;
    case QEvent::MouseButtonDblClick:
        message = m->button() == Qt::LeftButton ? (UINT)WM_LBUTTONDBLCLK : m->button() == Qt::RightButton ? (UINT)WM_RBUTTONDBLCLK : 0u;
        break;
    case QEvent::MouseMove: message = WM_MOUSEMOVE; break;
    default: break;
    }
    if (message && AfxIsLiveWindow(target))
        ::SendMessage(target, message, MouseKeys(buttons, m_modifiers), MAKELPARAM(pos.x(), pos.y()));
    return true;
}

namespace {

// The column whose right edge borders the gap at x, or -1.
int SplitterGapAt(CSplitterWnd* splitter, int x)
{
    for (int c = 0; c + 1 < splitter->GetColumnCount(); ++c) {
        CWnd* left = splitter->GetPane(0, c);
        CWnd* right = splitter->GetPane(0, c + 1);
        if (!left || !right) continue;
        if (x >= left->m_hWnd->rect.right && x < right->m_hWnd->rect.left) return c;
    }
    return -1;
}

}  // namespace

bool CQtInput::SplitterMouse(CQtPeer* peer, QWidget* receiver, QEvent* event)
{
    auto* splitter = dynamic_cast<CSplitterWnd*>(peer->Window()->pWnd);
    if (!splitter) return false;
    auto* m = static_cast<QMouseEvent*>(event);
    int x = m->position().toPoint().x();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        int c = m->button() == Qt::LeftButton ? SplitterGapAt(splitter, x) : -1;
        if (c < 0) return false;
        m_dragSplitter = peer->Window();
        m_dragColumn = c;
        m_dragOffset = x - splitter->GetPane(0, c)->m_hWnd->rect.right;
        return true;
    }
    case QEvent::MouseMove: {
        if (m_dragSplitter != peer->Window()) {
            // The bar shows that it can be dragged.
            if (SplitterGapAt(splitter, x) >= 0) receiver->setCursor(Qt::SplitHCursor);
            else receiver->unsetCursor();
            return false;
        }
        splitter->TrackColumnSize(x - m_dragOffset, m_dragColumn);
        splitter->RecalcLayout();
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (m_dragSplitter != peer->Window()) return false;
        m_dragSplitter = nullptr;
        m_dragColumn = -1;
        return true;
    default: return false;
    }
}
