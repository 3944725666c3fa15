// What the user does with the keyboard and the mouse in a framework window, turned into the
// framework's messages in the order the window system sends them: keys through AfxPressKey
// (pre-translation, accelerators, dialog keys) and then WM_CHAR, a click first moves the focus,
// custom-painted windows get their mouse messages. Characters without a CP932 form are refused.
#pragma once

#include <QHash>
#include <QObject>

#include "framework/ui/WinTypes.h"

class CQtPeer;
class QWidget;

class CQtInput : public QObject {
public:
    void Register(QWidget* widget, CQtPeer* peer);
    void Unregister(CQtPeer* peer);
    // The modifier keys of the last input event (GetKeyState).
    Qt::KeyboardModifiers Modifiers() const { return m_modifiers; }
    // A new top-level window: opened while the last key or button pressed was a key (a menu
    // command chosen by keys, Enter on a button), it shows its focus frame from the start.
    void WindowOpened(QWidget* window);
    // From now on the controls of window show the focus frame when they have the focus.
    static void ShowFocusFrames(QWidget* window);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    CQtPeer* PeerFor(QObject* object, QWidget** direct) const;
    bool Key(CQtPeer* peer, QEvent* event);
    void TypeText(const QString& text);
    bool Mouse(CQtPeer* peer, QWidget* receiver, QEvent* event);
    // Dragging the bar between two columns of a static splitter resizes them.
    bool SplitterMouse(CQtPeer* peer, QWidget* receiver, QEvent* event);

    QHash<const QObject*, CQtPeer*> m_peers;
    Qt::KeyboardModifiers m_modifiers;
    BOOL m_keyboardLast = FALSE;
    HWND m_dragSplitter = nullptr;
    int m_dragColumn = -1;
    int m_dragOffset = 0;
};
