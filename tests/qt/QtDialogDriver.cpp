/*
 * Works a CDialog's controls through real Qt input. Each control is found by the headless driver's
 * id lookup and mapped to its Qt widget by AfxQtWidget, so ids mean the same thing on both
 * backends. Type clicks the control so that it takes the focus; TypeChars and Key then send their
 * events to whatever widget has the focus. An open popup takes the place of that widget. Each
 * action returns FALSE without sending anything when the widget is missing or disabled.
 */
#include "tests/qt/QtDialogDriver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QtTest/QTest>

#include "framework/headless/DialogDriver.h"
#include "framework/qt/QtBackend.h"
#include "framework/qt/QtText.h"
#include "framework/ui/WindowClasses.h"

namespace {

// Windows virtual-key codes to Qt keys. Letters and digits share their codes with ASCII, so 'C'
// becomes Key_A + 2 = Key_C. F1 to F12 map by offset: VK_F1 + 3 gives Key_F4. Any other code gives
// Key_unknown.
Qt::Key QtKey(UINT vk)
{
    if (vk >= 'A' && vk <= 'Z') return Qt::Key(Qt::Key_A + (vk - 'A'));
    if (vk >= '0' && vk <= '9') return Qt::Key(Qt::Key_0 + (vk - '0'));
    switch (vk) {
    case VK_BACK: return Qt::Key_Backspace;
    case VK_TAB: return Qt::Key_Tab;
    case VK_RETURN: return Qt::Key_Return;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_SPACE: return Qt::Key_Space;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    case VK_END: return Qt::Key_End;
    case VK_HOME: return Qt::Key_Home;
    case VK_LEFT: return Qt::Key_Left;
    case VK_UP: return Qt::Key_Up;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_DOWN: return Qt::Key_Down;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_DELETE: return Qt::Key_Delete;
    default: return vk >= VK_F1 && vk < VK_F1 + 12 ? Qt::Key(Qt::Key_F1 + (vk - VK_F1)) : Qt::Key_unknown;
    }
}

}  // namespace

CWnd* CQtDialogDriver::Item(int id) const
{
    // The lookup of the headless driver: a child first, else any descendant.
    return CWindowDriver(m_dialog).Item(id);
}

CString CQtDialogDriver::Text(int id) const
{
    CString text;
    if (CWnd* w = Item(id)) w->GetWindowText(text);
    return text;
}

QWidget* CQtDialogDriver::Widget(int id) const { return AfxQtWidget(Item(id)); }

BOOL CQtDialogDriver::Type(int id, LPCTSTR text)
{
    QWidget* w = Widget(id);
    if (!w || !w->isEnabled()) return FALSE;
    // A click 2 pixels in from the left edge at half the height gives the control the focus, since
    // TypeChars types into the focused widget.
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(2, w->height() / 2));
    TypeChars(text);
    return TRUE;
}

void CQtDialogDriver::TypeChars(LPCTSTR text)
{
    QString chars = AfxQtString(CString(text));
    CWnd* focus = CWnd::GetFocus();
    QWidget* target = AfxQtWidget(focus);
    if (!target) return;
    for (QChar c : chars) {
        // Key code 0 with the character as the event's text: the widget gets the text alone, as an
        // input method would deliver it.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
}

BOOL CQtDialogDriver::Click(int id)
{
    QWidget* w = Widget(id);
    // Unlike Type and Pick, a hidden control counts as a failure here.
    if (!w || !w->isEnabled() || !w->isVisible()) return FALSE;
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(6, w->height() / 2));
    return TRUE;
}

BOOL CQtDialogDriver::Pick(int id, int index)
{
    QWidget* w = Widget(id);
    if (!w || !w->isEnabled()) return FALSE;
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QTest::mouseClick(combo, Qt::LeftButton);
        QAbstractItemView* list = combo->view();
        // The popup did not open, so the keys below would go nowhere.
        if (!list->isVisible()) return FALSE;
        // A click at once after the list opened is ignored by Qt; the keys choose.
        QTest::keyClick(list, Qt::Key_Home);
        // Home first, so the count runs from the top. Index 2 gives Home, Down, Down, Return,
        // which picks the third item. An index of 0 or less picks the first.
        for (int i = 0; i < index; ++i) QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        return TRUE;
    }
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        // Out of range is refused here; visualItemRect of a missing item would give no place to
        // click.
        if (index < 0 || index >= list->count()) return FALSE;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(index)).center());
        return TRUE;
    }
    return FALSE;
}

void CQtDialogDriver::Key(UINT vk, BOOL shift, BOOL control, BOOL alt)
{
    QWidget* target = AfxQtWidget(CWnd::GetFocus());
    if (!target) target = AfxQtWidget(m_dialog);
    // An open popup (a combo box's list) has the keyboard, as the window system gives it.
    if (QWidget* popup = QApplication::activePopupWidget()) target = popup->focusWidget() ? popup->focusWidget() : popup;
    Qt::KeyboardModifiers mods;
    if (shift) mods |= Qt::ShiftModifier;
    if (control) mods |= Qt::ControlModifier;
    if (alt) mods |= Qt::AltModifier;
    Qt::Key key = QtKey(vk);
    // Qt reports Shift+Tab as Key_Backtab, and focus chains move backwards on that key, not on Tab
    // with Shift.
    if (key == Qt::Key_Tab && shift) key = Qt::Key_Backtab;
    QTest::keyClick(target, key, mods);
}

void CQtDialogDriver::Close()
{
    if (QWidget* w = AfxQtWidget(m_dialog)) w->close();
}
