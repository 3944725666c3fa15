// The widgets the peers are made of where Qt has none that fits as it is: the client area of a
// window the program paints, the real window around a top-level window, a combo box that tells
// of its list dropping down, the status bar's panes, a toolbar that tells where the mouse rests,
// the tab strip with its page frame and the rows of a tree.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QWidget>

#include "framework/ui/WinTypes.h"

class CQtPeer;
class QTabBar;

// A colour of the window system's scheme (GetSysColor) for Qt.
QColor AfxQtSysColor(int index);

class CQtCanvasWidget : public QWidget {
public:
    CQtCanvasWidget(CQtPeer* peer, QWidget* parent);
    CQtPeer* m_peer;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool focusNextPrevChild(bool) override { return false; }  // Tab belongs to the framework
};

class CQtTopLevelWidget : public QWidget {
public:
    CQtTopLevelWidget(CQtPeer* peer, QWidget* owner, Qt::WindowFlags flags) : QWidget(owner, flags), m_peer(peer)
    {
        setAcceptDrops(true);
    }
    CQtPeer* m_peer;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent*) override;
    // Moved, maximised, minimised or restored by the user through the window manager.
    void moveEvent(QMoveEvent*) override;
    void changeEvent(QEvent* e) override;
    // Files dropped on a window that accepts them (DragAcceptFiles) reach it as WM_DROPFILES.
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool focusNextPrevChild(bool) override { return false; }
};

// A push button whose text is wider than the button but whose height holds two lines shows the
// text in lines, centred, as a multi-line button of the window system does.
class CQtPushButton : public QPushButton {
public:
    explicit CQtPushButton(QWidget* parent) : QPushButton(parent) {}
    // The room the text is drawn in, and whether the text goes there in lines.
    QRect TextRoom() const;
    bool Wraps() const;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A group box shows the letter its title marks ("設計方法(&T)") underlined, as buttons and check
// boxes show theirs. Its title() holds the text without the mark, so that Qt takes no Alt+letter
// of its own: the frame has no Qt children to give the focus to, and the dialog's keys answer it.
class CQtGroupBox : public QGroupBox {
public:
    explicit CQtGroupBox(QWidget* parent) : QGroupBox(parent) {}
    void SetMarkedTitle(const QString& marked);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_marked;
};

// A label shows the letter its text marks ("物件名(&N)") underlined, the same way; its text()
// is the text without the mark (a Qt label would show the ampersand, having no buddy).
class CQtLabel : public QLabel {
public:
    explicit CQtLabel(QWidget* parent) : QLabel(parent) {}
    void SetMarkedText(const QString& marked);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString m_marked;
};

class CQtComboBox : public QComboBox {
public:
    CQtComboBox(HWND h, QWidget* parent) : QComboBox(parent), m_hwnd(h) {}
    HWND m_hwnd;
    // Shows or hides the list as the framework's combo box has it open or closed.
    void FollowDropped();
    bool PopupShown() const;

protected:
    void showPopup() override;
    void hidePopup() override;
    bool eventFilter(QObject* watched, QEvent* e) override;
};

// The status bar: panes with sunken borders, the stretching pane taking the room left.
class CQtStatusBarWidget : public QWidget {
public:
    CQtStatusBarWidget(HWND h, QWidget* parent) : QWidget(parent), m_hwnd(h) {}
    HWND m_hwnd;

protected:
    void paintEvent(QPaintEvent*) override;
};

// The toolbar: one action per framework button, separators included, in the framework's order.
// The mouse entering a button is WM_MOUSEMOVE at that button's place in the framework's bar
// (CToolBar::GetItemRect), leaving it WM_MOUSELEAVE, so the bar shows its fly-by prompts.
class CQtToolBar : public QToolBar {
public:
    CQtToolBar(HWND h, QWidget* parent) : QToolBar(parent), m_hwnd(h) {}
    HWND m_hwnd;

protected:
    void actionEvent(QActionEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
};

// The tab control: the tabs along the top and the page frame under them. The pages are
// sibling windows laid over the frame.
class CQtTabWidget : public QWidget {
public:
    explicit CQtTabWidget(QWidget* parent);
    QTabBar* m_bar;
    // The tabs take their own height, which grows with the first tab.
    void Layout();

protected:
    void resizeEvent(QResizeEvent*) override { Layout(); }
    void paintEvent(QPaintEvent*) override;
};

// The rows of a tree as high as the framework counts them (CTreeCtrl::GetItemHeight), so that a
// page of the keys is the page the window shows.
class CQtTreeRows : public QStyledItemDelegate {
public:
    explicit CQtTreeRows(QObject* parent) : QStyledItemDelegate(parent) {}
    int m_height = 0;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (m_height > 0) size.setHeight(m_height);
        return size;
    }
};
