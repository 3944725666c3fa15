// The Qt widgets behind one framework window. A peer only mirrors the window's state (Sync);
// what the user does to it goes back to the framework as messages (QtBackend.cpp), and the
// framework's answer comes back as state to mirror, so a widget never changes on its own.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "framework/ui/Window.h"

class QMenuBar;
class QScrollBar;

class CQtPeer {
public:
    enum Kind { Canvas, Edit, MultiEdit, Button, GroupBox, Static, Combo, ComboEdit, List, ScrollBar, Tab, Tree,
                StatusBar, ToolBar };

    // Makes the widgets of a new window under its parent's peer (null for a top-level window).
    CQtPeer(HWND window, CQtPeer* parent);
    ~CQtPeer();
    CQtPeer(const CQtPeer&) = delete;
    CQtPeer& operator=(const CQtPeer&) = delete;

    static CQtPeer* Of(HWND window) { return window ? static_cast<CQtPeer*>(window->peer) : nullptr; }

    // Follows the window's state; what says which parts changed (AFX_CHANGED_ bits).
    void Sync(UINT what);
    void SyncFocus();
    // Detaches from the window, which is being destroyed: the widgets go once Qt is back in its loop.
    void Release();
    // Moves a child window's widget under its new parent's widget; FALSE when the peer must be
    // made again (a top-level window, or a parent without widgets).
    BOOL Reparent(CQtPeer* parent);

    HWND Window() const { return m_hwnd; }
    Kind GetKind() const { return m_kind; }
    // The widget mirroring the window (for a top-level window: its client area).
    QWidget* Widget() const { return m_widget; }
    // The real window of a top-level framework window (frame, caption, menu bar), else the widget.
    QWidget* TopWidget() const { return m_top ? m_top.data() : m_widget.data(); }
    // TRUE while the peer itself changes its widgets: their signals are not the user's.
    BOOL IsSyncing() const { return m_syncing > 0; }
    BOOL TakesFocusOnClick() const;
    BOOL IsCanvas() const { return m_kind == Canvas; }
    // A static control taken over by a class that paints it (a label drawn by the program):
    // painted and clicked like a canvas, though its widget is a label.
    BOOL PaintsItself() const;
    BOOL IsCustom() const { return IsCanvas() || PaintsItself(); }

    // Canvas windows paint through their WM_PAINT into this image, which the widget shows.
    QImage& Buffer();
    BOOL IsPainting() const { return m_painting; }
    // The picture changed (a DC drew on it outside the widget's paint event, or the window was
    // invalidated): the area given, or all of it, shows again, except under the window's own
    // scroll bars.
    void ShowDrawing(const QRect& area = QRect());
    void Paint(QWidget* on, const QRegion& area);
    // The user (or the window manager) resized, moved, maximised, minimised or restored the real
    // window: the framework's window follows, and the peer does not push its old place back.
    void ClientResizedByUser(const QSize& size);
    void MovedByUser(const QPoint& position);
    void WindowStateChangedByUser(Qt::WindowStates states);
    // The framework's window takes the real window's size and place.
    void FollowTop();
    int MenuBarHeight() const;

private:
    void Create(CQtPeer* parent);
    void SyncGeometry();
    void SyncText();
    void SyncItems();
    void SyncSelection();
    void SyncStyle();
    void SyncScrollBars();
    void SyncMenu();
    void SyncZOrder();
    void LayoutTop();
    // A resizable window: the smallest size its WM_GETMINMAXINFO allows, as the real window's minimum.
    void KeepMinimumSize(int menu);
    // Shows, maximises, minimises or restores the real window as the framework's show state says.
    void ShowTop(BOOL visible);

    HWND m_hwnd;
    Kind m_kind = Canvas;
    QPointer<QWidget> m_widget;
    QPointer<QWidget> m_top;
    QPointer<QMenuBar> m_menuBar;
    QPointer<QScrollBar> m_scroll[2];
    BOOL m_ownsWidget = TRUE;
    int m_syncing = 0;
    int m_followingUser = 0;  // inside a change the user made to the real window
    BOOL m_painting = FALSE;
    QImage m_buffer;
    BOOL m_bufferFresh = FALSE;  // made or resized since the last WM_PAINT
    friend class CQtSyncGuard;
};
