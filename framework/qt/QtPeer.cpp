/*
 * Mirrors one framework window (its HWND record) as a Qt widget and keeps the two in step in both
 * directions. The constructor picks a kind from the window's class and style, and Create builds
 * the matching widget, plus a real top-level window holding a menu bar and the client area for
 * windows that are not children. Sync pushes the parts of the window that changed into the widget
 * under a CQtSyncGuard, and the widget's signals check IsSyncing so that what Sync itself sets is
 * never reported back as the user's doing. What the user does in a widget goes to the framework as
 * its messages or calls, after which Sync shows what the framework made of it. Top windows follow
 * the user's moves, resizes and state changes through m_followingUser, and canvases paint through
 * WM_PAINT into an off-screen picture that Paint copies to the screen.
 */
#include "framework/qt/QtPeer.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>
#include <functional>

#include "framework/core/Paths.h"
#include "framework/qt/QtImages.h"
#include "framework/qt/QtMenu.h"
#include "framework/qt/QtText.h"
#include "framework/qt/QtWidgets.h"
#include "framework/ui/Backend.h"
#include "framework/ui/ControlBar.h"
#include "framework/ui/Edit.h"
#include "framework/ui/GdiObject.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/Resource.h"
#include "framework/ui/ListBox.h"
#include "framework/ui/Menu.h"
#include "framework/ui/SplitterWnd.h"
#include "framework/ui/TabCtrl.h"
#include "framework/ui/TreeCtrl.h"
#include "framework/ui/View.h"
#include "framework/ui/WindowClasses.h"

// Raises the peer's m_syncing count for as long as it lives. The handlers in this file test
// IsSyncing and return early while a Sync, a layout or a focus change is under way.
class CQtSyncGuard {
public:
    // A count rather than a flag, so guards may nest: Sync reaching LayoutTop, which makes its own
    // guard, drops back to one when the inner guard ends, not to zero.
    explicit CQtSyncGuard(CQtPeer* peer) : m_peer(peer) { ++m_peer->m_syncing; }
    // Runs on every way out of the guarded scope, early returns included, so the count comes back
    // to what it was.
    ~CQtSyncGuard() { --m_peer->m_syncing; }

private:
    CQtPeer* m_peer;
};

namespace {

// The peer of a window still alive and still attached to the same peer, else null: a widget's
// signal can come late, after its window has gone.
CQtPeer* Alive(HWND h, CQtPeer* peer) { return AfxIsLiveWindow(h) && h->peer == peer ? peer : nullptr; }

// Any class not listed here, such as frames, views and dialogs, becomes a Canvas, which the
// framework paints itself.
CQtPeer::Kind KindOf(HWND h)
{
    const CString& c = h->className;
    // An edit whose parent is a combo box is that combo's field; otherwise ES_MULTILINE decides
    // between one line and many.
    if (c == AFX_WC_EDIT) {
        if (h->parent && h->parent->className == AFX_WC_COMBOBOX) return CQtPeer::ComboEdit;
        return (h->style & ES_MULTILINE) ? CQtPeer::MultiEdit : CQtPeer::Edit;
    }
    if (c == AFX_WC_BUTTON) return (h->style & BS_TYPEMASK) == BS_GROUPBOX ? CQtPeer::GroupBox : CQtPeer::Button;
    if (c == AFX_WC_STATIC) return CQtPeer::Static;
    if (c == AFX_WC_COMBOBOX) return CQtPeer::Combo;
    if (c == AFX_WC_LISTBOX) return CQtPeer::List;
    if (c == AFX_WC_SCROLLBAR) return CQtPeer::ScrollBar;
    if (c == AFX_WC_TABCONTROL) return CQtPeer::Tab;
    if (c == AFX_WC_TREEVIEW) return CQtPeer::Tree;
    if (c == AFX_WC_STATUSBAR) return CQtPeer::StatusBar;
    if (c == AFX_WC_TOOLBAR) return CQtPeer::ToolBar;
    return CQtPeer::Canvas;
}

// A list is treated as a check list only when both styles are set; its rows then get check boxes
// in SyncItems and SyncSelection.
BOOL IsCheckList(HWND h) { return (h->style & LBS_OWNERDRAWFIXED) && (h->style & LBS_HASSTRINGS); }

// SyncItems stores each node's address in the item's UserRole, and this reads it back; a null item
// gives a null node.
AfxTreeNode* NodeOf(QTreeWidgetItem* item)
{
    return item ? reinterpret_cast<AfxTreeNode*>(item->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

// Sends a scroll action of a scroll bar as the window system does: to the parent for a
// scroll-bar control, to the window itself for its own bars.
void SendScroll(HWND target, BOOL vertical, UINT code, int pos, HWND control)
{
    // The handler of an earlier scroll message may have destroyed the window, so each message
    // checks again.
    if (AfxIsLiveWindow(target))
        ::SendMessage(target, vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, pos), reinterpret_cast<LPARAM>(control));
}

// h and peer are the window the bar belongs to and its peer; target receives the messages, and
// control goes as their lParam (the scroll-bar control itself, or null for a window's own bars).
void ConnectScrollBar(QScrollBar* bar, HWND h, CQtPeer* peer, HWND target, BOOL vertical, HWND control)
{
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [=](int action) {
        // A position that Sync sets must not go back to the framework as if the user had scrolled.
        if (!Alive(h, peer) || peer->IsSyncing()) return;
        UINT code;
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
        case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
        case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
        case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
        case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
        case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
        // A drag sends SB_THUMBTRACK without SB_ENDSCROLL, since it goes on; sliderReleased ends
        // it with SB_THUMBPOSITION and SB_ENDSCROLL.
        case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; break;
        default: return;
        }
        // At this signal the slider position already holds where the action leads, while the value
        // has not moved yet.
        SendScroll(target, vertical, code, bar->sliderPosition(), control);
        if (code != SB_THUMBTRACK) SendScroll(target, vertical, SB_ENDSCROLL, 0, control);
        // Sets the bar back to whatever the framework decided, which may differ from where Qt's
        // action would have left it; checked again because the handlers may have destroyed the
        // window.
        if (Alive(h, peer)) peer->Sync(AFX_CHANGED_SCROLL);
    });
    QObject::connect(bar, &QAbstractSlider::sliderReleased, bar, [=] {
        if (!Alive(h, peer)) return;
        SendScroll(target, vertical, SB_THUMBPOSITION, bar->sliderPosition(), control);
        SendScroll(target, vertical, SB_ENDSCROLL, 0, control);
        if (Alive(h, peer)) peer->Sync(AFX_CHANGED_SCROLL);
    });
}

// Qt's maximum is the highest value the start of the page can take, while the framework's nMax is
// the last unit of the whole range. With nMin 0, nMax 99 and nPage 10, max is 99 - 9 = 90: range
// 0..90 with a page step of 10. With nPage 0 the range is 0..99 and the page step 1; qMax keeps
// the range from ending below nMin.
void ApplyScrollInfo(QScrollBar* bar, const AfxScrollBar& s)
{
    int page = (int)s.info.nPage;
    int max = s.info.nMax - (page > 0 ? page - 1 : 0);
    bar->setRange(s.info.nMin, qMax(s.info.nMin, max));
    bar->setPageStep(qMax(1, page));
    // The slider position too: Qt applies it after the action a handler has just answered.
    bar->setSliderPosition(s.info.nPos);
    // The value follows the slider position so that both hold the framework's position.
    bar->setValue(s.info.nPos);
    bar->setEnabled(s.enabled);
}

}  // namespace

// The window points at its peer before the widget exists: the Alive checks in Create's handlers
// compare h->peer with this peer.
CQtPeer::CQtPeer(HWND window, CQtPeer* parent) : m_hwnd(window)
{
    m_hwnd->peer = this;
    m_kind = KindOf(window);
    // Creates the widget, then Sync with every bit set pushes the whole state of the window into
    // it once.
    Create(parent);
    Sync(~0u);
}

// Release can run before this too; a second call finds nothing left and does nothing.
CQtPeer::~CQtPeer() { Release(); }

// Detaches from the window only if the window still points at this peer, and clears the
// back-pointers of the canvas and top-level widgets so that their late events no longer reach a
// peer that is going.
void CQtPeer::Release()
{
    if (m_hwnd && m_hwnd->peer == this) m_hwnd->peer = nullptr;
    m_hwnd = nullptr;
    if (auto* c = dynamic_cast<CQtCanvasWidget*>(m_widget.data())) c->m_peer = nullptr;
    if (auto* t = dynamic_cast<CQtTopLevelWidget*>(m_top.data())) t->m_peer = nullptr;
    // Only the real top window or a widget the peer made goes; a combo's line edit belongs to its
    // combo. Qt deletes the child widgets with their parent.
    QWidget* goes = m_top ? m_top.data() : (m_ownsWidget ? m_widget.data() : nullptr);
    if (goes) {
        goes->hide();
        // Not deleted at once: the window may go inside one of its own widget's event handlers.
        goes->deleteLater();
    }
    // Both pointers are emptied, so a later Release, Sync or Paint finds no widget.
    m_widget.clear();
    m_top.clear();
}

// Only an owned child widget without a real top window moves, and only under a parent that has a
// widget; otherwise FALSE and nothing changes.
BOOL CQtPeer::Reparent(CQtPeer* parent)
{
    if (m_top || !m_ownsWidget || !m_widget || !parent || !parent->Widget() || !(m_hwnd->style & WS_CHILD)) return FALSE;
    // The widget keeps its children (the window's own children's widgets) on the way.
    m_widget->setParent(parent->Widget());
    // Qt hides a widget whose parent changes, and its coordinates now count from the new parent:
    // style brings the visibility back, rect places it again.
    Sync(AFX_CHANGED_RECT | AFX_CHANGED_STYLE);
    return TRUE;
}

// A window is a child only when it has WS_CHILD and a parent peer; otherwise it gets a real
// top-level window, and its widget becomes that window's client area.
void CQtPeer::Create(CQtPeer* parent)
{
    HWND h = m_hwnd;
    CQtPeer* self = this;
    BOOL child = (h->style & WS_CHILD) && parent;
    QWidget* host = child ? parent->Widget() : nullptr;
    if (!child) {
        // A top-level window: the real window holds the menu bar and the client area.
        CQtPeer* owner = CQtPeer::Of(h->owner ? h->owner : h->parent);
        BOOL dialog = h->className == AFX_WC_DIALOG;
        Qt::WindowFlags flags = dialog ? Qt::Dialog : Qt::Window;
        // CustomizeWindowHint turns off the default decorations, leaving a dialog its title and
        // close button only.
        if (dialog) flags |= Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
        auto* top = new CQtTopLevelWidget(this, owner ? owner->TopWidget() : nullptr, flags);
        // Every dialog of the framework is modal; the other windows wait until it ends.
        if (dialog) top->setWindowModality(Qt::ApplicationModal);
        // A close from the title bar hides the window without deleting it; the widget goes only in
        // Release.
        top->setAttribute(Qt::WA_DeleteOnClose, false);
        m_top = top;
        host = top;
    }
    switch (m_kind) {
    case Edit: {
        auto* e = new QLineEdit(host);
        e->setContextMenuPolicy(Qt::NoContextMenu);  // its paste would bypass the framework
        // Dragging text out of the field or dropping into it would also change the text without
        // the framework.
        e->setDragEnabled(false);
        e->setAcceptDrops(false);
        m_widget = e;
        break;
    }
    case MultiEdit: {
        auto* e = new QPlainTextEdit(host);
        e->setContextMenuPolicy(Qt::NoContextMenu);
        e->setAcceptDrops(false);
        // Tab does not leave the field in Qt's own way.
        e->setTabChangesFocus(false);
        m_widget = e;
        break;
    }
    // The combo box holds the field, so the peer must not delete, hide or place it (m_ownsWidget
    // is FALSE); without a combo widget to borrow from, the edit gets a line edit of its own.
    case ComboEdit: {
        // The edit field of a drop-down combo box is the combo's own line edit.
        auto* combo = parent ? qobject_cast<QComboBox*>(parent->Widget()) : nullptr;
        if (combo) {
            if (!combo->isEditable()) combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
            m_widget = combo->lineEdit();
            m_ownsWidget = FALSE;
        } else {
            m_widget = new QLineEdit(host);
        }
        break;
    }
    case Button: {
        UINT type = h->style & BS_TYPEMASK;
        QAbstractButton* b;
        if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE) {
            auto* c = new QCheckBox(host);
            // Only the two 3-state styles can show the indeterminate state.
            c->setTristate(type == BS_3STATE || type == BS_AUTO3STATE);
            b = c;
        } else if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) {
            auto* r = new QRadioButton(host);
            r->setAutoExclusive(false);  // the framework clears the group
            b = r;
        } else {
            auto* p = new CQtPushButton(host);
            // Left on, Qt would make whichever push button has the focus the default, while the
            // framework chooses it from BS_DEFPUSHBUTTON in SyncStyle.
            p->setAutoDefault(false);
            b = p;
        }
        // Qt has already toggled a check box or radio button by the time clicked arrives; BM_CLICK
        // lets the framework decide, and Sync then shows whatever check state the framework holds,
        // overriding Qt's toggle.
        QObject::connect(b, &QAbstractButton::clicked, b, [h, self] {
            if (!Alive(h, self) || self->IsSyncing()) return;
            ::SendMessage(h, BM_CLICK, 0, 0);
            if (Alive(h, self)) self->Sync(AFX_CHANGED_SELECTION);
        });
        m_widget = b;
        break;
    }
    case GroupBox: {
        auto* g = new CQtGroupBox(host);
        // Drawn under the controls it frames, which are its siblings.
        g->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_widget = g;
        break;
    }
    case Static: {
        auto* l = new CQtLabel(host);
        l->setTextFormat(Qt::PlainText);
        UINT type = h->style & SS_TYPEMASK;
        // Frames are drawn around controls that lie under them on screen, so clicks go through the
        // frame to those controls.
        if (type == SS_BLACKFRAME || type == SS_GRAYFRAME || type == SS_ETCHEDFRAME)
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_widget = l;
        break;
    }
    case Combo: {
        auto* c = new CQtComboBox(h, host);
        // Only a drop-down combo has a field to type into; a drop-list shows its choice only.
        c->setEditable(AfxIsDropDownCombo(h));
        // Left at Qt's default, Enter in the field would add the typed text as a new item behind
        // the framework's item list.
        if (c->isEditable()) c->setInsertPolicy(QComboBox::NoInsert);
        // activated comes only from the user's choice, not from setCurrentIndex in SyncSelection.
        // Choosing also changes the field's text, so that is synced as well.
        QObject::connect(c, QOverload<int>::of(&QComboBox::activated), c, [h, self](int index) {
            if (!Alive(h, self) || self->IsSyncing()) return;
            AfxComboSelect(h, index, TRUE);
            if (Alive(h, self)) self->Sync(AFX_CHANGED_SELECTION | AFX_CHANGED_TEXT);
        });
        m_widget = c;
        break;
    }
    case List: {
        auto* l = new QListWidget(host);
        // The whole selection as the widget now shows it goes to the framework, which decides what
        // stays selected.
        QObject::connect(l, &QListWidget::itemSelectionChanged, l, [h, self, l] {
            if (!Alive(h, self) || self->IsSyncing()) return;
            std::vector<int> rows;
            for (int i = 0; i < l->count(); ++i)
                if (l->item(i)->isSelected()) rows.push_back(i);
            // Kept before AfxListUserSelect, which may move the anchor.
            const int anchor = h->anchor;
            AfxListUserSelect(h, rows);
            if (!Alive(h, self)) return;
            // Shift+click extends from the anchor, which stays where it was (see itemPressed).
            if ((h->style & LBS_EXTENDEDSEL) && (::GetKeyState(VK_SHIFT) & 0x8000)) h->anchor = anchor;
            // The caret is the row the mouse is on, not the last one chosen (a drag upwards).
            const int current = l->currentRow();
            if ((h->style & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) && current >= 0 && current < (int)h->items.size())
                h->caret = current;
            self->Sync(AFX_CHANGED_SELECTION);
        });
        // Only lists that allow several rows: a single-selection list needs no anchor or caret of
        // its own.
        QObject::connect(l, &QListWidget::itemPressed, l, [h, self, l](QListWidgetItem* item) {
            if (!Alive(h, self) || self->IsSyncing() || !(h->style & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL))) return;
            const int row = l->row(item);
            if (row < 0 || row >= (int)h->items.size()) return;
            const BOOL shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0, control = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
            // Extends only with Shift alone, in an extended-selection list, and only from an
            // anchor that is a real row.
            const BOOL extend = (h->style & LBS_EXTENDEDSEL) && shift && !control && h->anchor >= 0 &&
                                h->anchor < (int)h->items.size();
            if (extend) {
                // Shift+click extends from the anchor the keys left as well as from a click.
                std::vector<int> range;
                // Every row between the anchor and the pressed row, both included: anchor 2 and a
                // press on row 5 give {2, 3, 4, 5}, whichever way round the two lie.
                for (int i = std::min(h->anchor, row); i <= std::max(h->anchor, row); ++i) range.push_back(i);
                std::vector<int> shown;
                for (int i = 0; i < (int)h->items.size(); ++i)
                    if (h->items[(size_t)i].selected) shown.push_back(i);
                // When the framework already shows exactly that range, nothing is sent. Otherwise
                // the range goes to the framework and the anchor is put back where it was, since
                // AfxListUserSelect may move it.
                if (shown != range) {
                    const int anchor = h->anchor;
                    AfxListUserSelect(h, range);
                    if (!Alive(h, self)) return;
                    h->anchor = anchor;
                }
            }
            // The keys go on from the pressed row: the caret is there, and a click without Shift
            // makes it the anchor.
            h->caret = row;
            if ((h->style & LBS_EXTENDEDSEL) && !extend) h->anchor = row;
            self->Sync(AFX_CHANGED_SELECTION);
        });
        QObject::connect(l, &QListWidget::itemDoubleClicked, l, [h, self] {
            // The owner hears of a double click only when the list asked for notifications with
            // LBS_NOTIFY.
            if (Alive(h, self) && (h->style & LBS_NOTIFY)) AfxNotifyParent(h, LBN_DBLCLK);
        });
        // Also arrives when SyncItems sets an item's text or check; IsSyncing leaves those out. In
        // a check list a user's check goes to the framework as SetCheck and CLBN_CHKCHANGE.
        QObject::connect(l, &QListWidget::itemChanged, l, [h, self, l](QListWidgetItem* item) {
            if (!Alive(h, self) || self->IsSyncing()) return;
            auto* list = dynamic_cast<CCheckListBox*>(h->pWnd);
            if (list) {
                list->SetCheck(l->row(item), item->checkState() == Qt::Checked ? 1 : 0);
                if (Alive(h, self)) AfxNotifyParent(h, CLBN_CHKCHANGE);
            }
            if (Alive(h, self)) self->Sync(AFX_CHANGED_SELECTION);
        });
        m_widget = l;
        break;
    }
    case ScrollBar: {
        auto* s = new QScrollBar((h->style & SBS_VERT) ? Qt::Vertical : Qt::Horizontal, host);
        s->setFocusPolicy(Qt::NoFocus);
        // A scroll-bar control tells its parent and names itself as the control in lParam, as the
        // window system does.
        ConnectScrollBar(s, h, this, h->parent, (h->style & SBS_VERT) != 0, h);
        m_widget = s;
        break;
    }
    case Tab: {
        auto* t = new CQtTabWidget(host);
        // The framework's tab control takes the user's choice; the selection it then holds is
        // shown again.
        QObject::connect(t->m_bar, &QTabBar::currentChanged, t, [h, self](int index) {
            if (!Alive(h, self) || self->IsSyncing()) return;
            if (auto* tab = dynamic_cast<CTabCtrl*>(h->pWnd)) tab->AfxUserSelect(index);
            if (Alive(h, self)) self->Sync(AFX_CHANGED_SELECTION);
        });
        m_widget = t;
        break;
    }
    case Tree: {
        auto* t = new QTreeWidget(host);
        t->setHeaderHidden(true);
        // The delegate takes its row height from the tree control (see SyncItems), and uniform
        // rows let Qt skip measuring every row.
        t->setItemDelegate(new CQtTreeRows(t));
        t->setUniformRowHeights(true);
        QObject::connect(t, &QTreeWidget::currentItemChanged, t, [h, self](QTreeWidgetItem* item) {
            if (!Alive(h, self) || self->IsSyncing()) return;
            // A click chooses as the keys do, and the owner hears of it.
            if (CTreeCtrl* tree = AfxTreeCtrlOf(h)) {
                // With no item left current the tree is told to select nothing.
                if (item) tree->AfxUserSelect(NodeOf(item));
                else tree->SelectItem(nullptr);
            }
        });
        QObject::connect(t, &QTreeWidget::itemDoubleClicked, t, [h, self](QTreeWidgetItem* item) {
            if (!Alive(h, self)) return;
            if (CTreeCtrl* tree = AfxTreeCtrlOf(h)) tree->AfxUserDoubleClick(NodeOf(item));
        });
        // Qt has already expanded or collapsed the item; the framework's tree is told so. The
        // IsSyncing check keeps setExpanded in SyncItems from coming back as the user's doing.
        auto expand = [h, self](QTreeWidgetItem* item, UINT code) {
            if (!Alive(h, self) || self->IsSyncing()) return;
            if (CTreeCtrl* tree = AfxTreeCtrlOf(h)) tree->Expand(NodeOf(item), code);
        };
        QObject::connect(t, &QTreeWidget::itemExpanded, t, [expand](QTreeWidgetItem* i) { expand(i, TVE_EXPAND); });
        QObject::connect(t, &QTreeWidget::itemCollapsed, t, [expand](QTreeWidgetItem* i) { expand(i, TVE_COLLAPSE); });
        m_widget = t;
        break;
    }
    case StatusBar: m_widget = new CQtStatusBarWidget(h, host); break;
    case ToolBar: {
        auto* t = new CQtToolBar(h, host);
        t->setFocusPolicy(Qt::NoFocus);
        t->setMovable(false);
        m_widget = t;
        break;
    }
    case Canvas: m_widget = new CQtCanvasWidget(this, host); break;
    }
    // Frames, labels, bars and tabs never take the focus. Other controls take it only from a
    // click, so Qt's own Tab chain never reaches them and keyboard moves go through the framework
    // and SyncFocus. Canvases and scroll bars keep the focus policy they were given.
    if (m_kind == GroupBox || m_kind == Static || m_kind == StatusBar || m_kind == ToolBar || m_kind == Tab)
        m_widget->setFocusPolicy(Qt::NoFocus);
    else if (m_kind != Canvas && m_kind != ScrollBar)
        m_widget->setFocusPolicy(Qt::ClickFocus);
    // A top window's client widget is shown at once, since the visibility of the whole is the top
    // window's (see SyncStyle).
    if (m_top) {
        m_widget->show();
        if (h->menu) SyncMenu();
    }
}

// Whether a click first moves the framework's focus to this control; frames, labels, bars, tabs,
// scroll bars and canvases do not take it that way.
BOOL CQtPeer::TakesFocusOnClick() const
{
    switch (m_kind) {
    case Edit: case MultiEdit: case ComboEdit: case Button: case Combo: case List: case Tree: return TRUE;
    default: return FALSE;
    }
}

// A label paints itself when its CWnd's message map has an entry for WM_PAINT; its Paint events
// then go through WM_PAINT and the buffer instead of QLabel.
BOOL CQtPeer::PaintsItself() const
{
    if (m_kind != Static || !m_hwnd || !m_hwnd->pWnd) return FALSE;
    return CCmdTarget::FindMessageEntry(m_hwnd->pWnd->GetMessageMapForDispatch(), WM_PAINT, 0, 0) != nullptr;
}

// 0 when the window has no menu bar.
int CQtPeer::MenuBarHeight() const { return m_menuBar ? m_menuBar->sizeHint().height() : 0; }

// The framework's rectangle is the client area; the real window also holds the menu bar above it.
// A client of 640 x 480 under a menu bar 24 high makes a window of 640 x 504, the bar at (0, 0,
// 640, 24) and the client widget at (0, 24, 640, 480).
void CQtPeer::LayoutTop()
{
    if (!m_top || !m_hwnd) return;
    // The resize and move below raise events that must not come back as the user's changes
    // (FollowTop returns while syncing).
    CQtSyncGuard guard(this);
    int menu = MenuBarHeight();
    QSize client(m_hwnd->rect.Width(), m_hwnd->rect.Height());
    QSize whole(client.width(), client.height() + menu);
    // A maximised or minimised window has the place the window manager gave it; a change the
    // user made is not answered by moving the window back to where the framework had it.
    BOOL normal = !(m_top->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    // Dialogs keep the size their template gives; frames can be resized within their limits.
    if (m_hwnd->className == AFX_WC_DIALOG && !(m_hwnd->style & WS_THICKFRAME)) {
        // setFixedSize sets both limits, and only when either differs.
        if (m_top->minimumSize() != whole || m_top->maximumSize() != whole) m_top->setFixedSize(whole);
    } else {
        // Qt keeps a resize within the minimum size, so the minimum is set first: a window
        // shrinking below its old minimum still gets its new size.
        KeepMinimumSize(menu);
        if (normal && m_top->size() != whole) m_top->resize(whole);
    }
    QPoint place(m_hwnd->rect.left, m_hwnd->rect.top);
    // A move the framework makes because it follows the user (m_followingUser above zero) does not
    // move the real window again.
    if (normal && !m_followingUser && m_top->pos() != place) m_top->move(place);
    if (m_menuBar) m_menuBar->setGeometry(0, 0, whole.width(), menu);
    m_widget->setGeometry(0, menu, client.width(), client.height());
}

void CQtPeer::KeepMinimumSize(int menu)
{
    // The window manager is told the smallest size the window answers to, so that dragging a
    // border stops there instead of cutting off what the window would not shrink.
    MINMAXINFO mm = AfxQueryMinMaxInfo(m_hwnd);
    // ptMinTrackSize is a client size; the menu bar's height is added because Qt's size includes
    // the bar. Negative values count as 0.
    QSize least(qMax(0, (int)mm.ptMinTrackSize.x), qMax(0, (int)mm.ptMinTrackSize.y) + menu);
    if (m_top->minimumSize() != least) m_top->setMinimumSize(least);
}

void CQtPeer::ShowTop(BOOL visible)
{
    if (!visible) {
        m_top->setVisible(false);
        return;
    }
    // A fixed dialog has its limits set by LayoutTop; every other window gets its minimum before
    // it shows.
    if (m_hwnd->className != AFX_WC_DIALOG || (m_hwnd->style & WS_THICKFRAME)) KeepMinimumSize(MenuBarHeight());
    Qt::WindowStates wanted = m_hwnd->showState == SW_SHOWMAXIMIZED   ? Qt::WindowMaximized
                              : m_hwnd->showState == SW_SHOWMINIMIZED ? Qt::WindowMinimized
                                                                      : Qt::WindowNoState;
    // Only maximised and minimised are compared; another state bit of the window is kept as it is
    // by the mask below.
    Qt::WindowStates now = m_top->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized);
    // When the state comes from the user (WindowStateChangedByUser), the real window already has
    // it.
    if (now != wanted && !m_followingUser) {
        m_top->setWindowState((m_top->windowState() & ~now) | wanted);
        // The window system places the window in its new state; the framework follows then.
        QPointer<QWidget> top = m_top;
        QMetaObject::invokeMethod(
            top, [top] {
                // The QPointer is empty once the window is deleted, and m_peer is null after
                // Release: a late call reaches no peer.
                if (auto* t = dynamic_cast<CQtTopLevelWidget*>(top.data()); t && t->m_peer) t->m_peer->FollowTop();
            },
            Qt::QueuedConnection);
    }
    if (!m_top->isVisible()) m_top->setVisible(true);
}

// Reads the client's size and the window's position back into the framework. Returns during a
// sync, where LayoutTop is what moved the window.
void CQtPeer::FollowTop()
{
    if (!m_top || !m_widget || IsSyncing()) return;
    ClientResizedByUser(m_widget->size());
    // Checked again: the resize's handlers may have destroyed the window.
    if (AfxIsLiveWindow(m_hwnd) && m_top) MovedByUser(m_top->pos());
}

void CQtPeer::ClientResizedByUser(const QSize& size)
{
    HWND h = m_hwnd;
    // An unchanged size sends nothing, which stops a resize answering itself over and over.
    if (!h || (h->rect.Width() == size.width() && h->rect.Height() == size.height())) return;
    CWnd* wnd = h->pWnd;
    if (!wnd) return;
    MINMAXINFO mm = AfxQueryMinMaxInfo(h);
    // The framework gets at least its minimum track size: a user's 300 px against a minimum of 400
    // gives 400.
    int cx = qMax(size.width(), (int)mm.ptMinTrackSize.x);
    int cy = qMax(size.height(), (int)mm.ptMinTrackSize.y);
    // While the count is above zero, any layout this leads to leaves the real window's position
    // and state alone.
    ++m_followingUser;
    wnd->SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER);
    --m_followingUser;
}

void CQtPeer::MovedByUser(const QPoint& position)
{
    HWND h = m_hwnd;
    if (!h || !h->pWnd || (h->rect.left == position.x() && h->rect.top == position.y())) return;
    ++m_followingUser;
    h->pWnd->SetWindowPos(nullptr, position.x(), position.y(), 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    --m_followingUser;
}

void CQtPeer::WindowStateChangedByUser(Qt::WindowStates states)
{
    HWND h = m_hwnd;
    if (!h || !h->pWnd) return;
    // A minimised window that was maximised carries both flags; minimised is checked first and
    // wins.
    int state = (states & Qt::WindowMinimized)   ? SW_SHOWMINIMIZED
                : (states & Qt::WindowMaximized) ? SW_SHOWMAXIMIZED
                                                 : SW_SHOWNORMAL;
    // The same state sends nothing.
    if (state == h->showState) return;
    ++m_followingUser;
    h->pWnd->ShowWindow(state);
    --m_followingUser;
}

// what is a mask of AFX_CHANGED_ bits. The order matters: items and text come before the
// selection, whose rows and byte offsets must refer to what the widget now holds; style and rect
// come before the scroll bars, which are placed from the widget's size; the menu comes before the
// geometry, as its bar changes the layout.
void CQtPeer::Sync(UINT what)
{
    if (!m_hwnd || !m_widget) return;
    CQtSyncGuard guard(this);
    if (what & (AFX_CHANGED_STYLE | AFX_CHANGED_ENABLED | AFX_CHANGED_VISIBLE | AFX_CHANGED_FONT)) SyncStyle();
    if (what & AFX_CHANGED_ITEMS) SyncItems();
    if (what & AFX_CHANGED_TEXT) SyncText();
    // A hidden or disabled radio button can lose its check without a word: it shows the
    // state again when it comes back.
    if (what & (AFX_CHANGED_SELECTION | AFX_CHANGED_ITEMS | AFX_CHANGED_TEXT | AFX_CHANGED_VISIBLE | AFX_CHANGED_ENABLED))
        SyncSelection();
    if (what & (AFX_CHANGED_SCROLL | AFX_CHANGED_STYLE | AFX_CHANGED_RECT)) SyncScrollBars();
    if (what & AFX_CHANGED_MENU) SyncMenu();
    if (what & (AFX_CHANGED_RECT | AFX_CHANGED_MENU)) SyncGeometry();
    if (what & AFX_CHANGED_ZORDER) SyncZOrder();
    if (what & AFX_CHANGED_FOCUS) SyncFocus();
    // The combo opens or closes its list as the framework's state says.
    if (what & AFX_CHANGED_DROPPED)
        if (auto* combo = dynamic_cast<CQtComboBox*>(m_widget.data())) combo->FollowDropped();
}

void CQtPeer::SyncGeometry()
{
    if (m_top) {
        LayoutTop();
        return;
    }
    // m_ownsWidget is FALSE when the combo box owns the field.
    if (m_kind == ComboEdit && !m_ownsWidget) return;  // placed by its combo box
    const CRect& r = m_hwnd->rect;
    if (m_kind == Combo) {
        // A combo box's rectangle includes its drop-down list; the field is one line high.
        auto* c = static_cast<QComboBox*>(m_widget.data());
        // Rectangle 200 high including the list, size hint 24: the field gets 24. A rectangle
        // lower than the hint keeps its own height.
        int fieldHeight = qMin(r.Height(), c->sizeHint().height());
        c->setGeometry(r.left, r.top, r.Width(), fieldHeight);
        return;
    }
    m_widget->setGeometry(r.left, r.top, r.Width(), r.Height());
    // A canvas's own scroll bars are placed from the widget's new size, and its picture is shown
    // again.
    if (m_kind == Canvas) {
        m_widget->update();
        SyncScrollBars();
    }
}

void CQtPeer::SyncStyle()
{
    HWND h = m_hwnd;
    QWidget* w = m_widget;
    // A field a combo box owns is shown and hidden with the combo.
    if (m_ownsWidget) {
        BOOL visible = (h->style & WS_VISIBLE) != 0;
        if (m_top) ShowTop(visible);
        else w->setVisible(visible);
    }
    w->setEnabled(!(h->style & WS_DISABLED));
    // Disabling a top window's real window also disables its menu bar.
    if (m_top) m_top->setEnabled(!(h->style & WS_DISABLED));
    if (h->font) {
        LOGFONT lf;
        h->font->GetLogFont(&lf);
        QFont font = AfxQtFont(lf);
        if (m_top) m_top->setFont(font);
        w->setFont(font);
    }
    switch (m_kind) {
    case Edit: {
        auto* e = static_cast<QLineEdit*>(w);
        e->setReadOnly((h->style & ES_READONLY) != 0);
        // A frame only with WS_BORDER or WS_EX_CLIENTEDGE.
        e->setFrame((h->style & WS_BORDER) || (h->exStyle & WS_EX_CLIENTEDGE));
        UINT align = h->style & (ES_CENTER | ES_RIGHT);
        e->setAlignment((align == ES_RIGHT ? Qt::AlignRight : align == ES_CENTER ? Qt::AlignHCenter : Qt::AlignLeft) |
                        Qt::AlignVCenter);
        break;
    }
    case MultiEdit: {
        auto* e = static_cast<QPlainTextEdit*>(w);
        e->setReadOnly((h->style & ES_READONLY) != 0);
        e->setVerticalScrollBarPolicy((h->style & WS_VSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        e->setHorizontalScrollBarPolicy((h->style & WS_HSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // No wrapping when the edit scrolls sideways; otherwise lines wrap at the widget's width.
        e->setLineWrapMode((h->style & (ES_AUTOHSCROLL | WS_HSCROLL)) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        break;
    }
    case Button:
        if (auto* p = qobject_cast<QPushButton*>(w)) p->setDefault((h->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        break;
    case Static: {
        auto* l = static_cast<QLabel*>(w);
        UINT type = h->style & SS_TYPEMASK;
        // Reset first, so that a change of type leaves no frame of the old one.
        l->setFrameStyle(QFrame::NoFrame);
        if (type == SS_BLACKFRAME) {
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, Qt::black);
            l->setPalette(p);
        } else if (type == SS_GRAYFRAME) {
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
        } else if (type == SS_ETCHEDFRAME) {
            l->setFrameStyle(QFrame::Box | QFrame::Sunken);
        } else if (h->style & SS_SUNKEN) {
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        }
        Qt::Alignment a = type == SS_CENTER ? Qt::AlignHCenter : type == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
        l->setAlignment(a | Qt::AlignTop);
        // Only the left, centred and right text types wrap words; SS_LEFTNOWORDWRAP and the frame
        // types have larger values.
        l->setWordWrap(type <= SS_RIGHT);
        break;
    }
    case List: {
        auto* l = static_cast<QListWidget*>(w);
        // ExtendedSelection when both LBS_EXTENDEDSEL and LBS_MULTIPLESEL are set.
        l->setSelectionMode((h->style & LBS_EXTENDEDSEL)  ? QAbstractItemView::ExtendedSelection
                            : (h->style & LBS_MULTIPLESEL) ? QAbstractItemView::MultiSelection
                                                           : QAbstractItemView::SingleSelection);
        l->setFrameStyle((h->style & WS_BORDER) || (h->exStyle & WS_EX_CLIENTEDGE) ? QFrame::StyledPanel : QFrame::NoFrame);
        break;
    }
    case Canvas:
        if (m_top) m_top->setWindowTitle(AfxQtString(h->text));
        break;
    default: break;
    }
    // Frame types run from SS_BLACKFRAME up, but SS_OWNERDRAW lies in that range and is not a
    // frame.
    if (m_kind == GroupBox || m_kind == Tab ||
        (m_kind == Static && (h->style & SS_TYPEMASK) >= SS_BLACKFRAME && (h->style & SS_TYPEMASK) != SS_OWNERDRAW))
        w->lower();  // frames stay under the controls they surround
}

void CQtPeer::SyncText()
{
    HWND h = m_hwnd;
    QString text = AfxQtString(h->text);
    switch (m_kind) {
    case Edit: case ComboEdit: {
        auto* e = static_cast<QLineEdit*>(m_widget.data());
        // Setting text clears the selection and the undo history and moves the cursor, so
        // unchanged text is left alone.
        if (e->text() != text) e->setText(text);
        break;
    }
    case MultiEdit: {
        auto* e = static_cast<QPlainTextEdit*>(m_widget.data());
        QString plain = text;
        // The framework stores lines with "\r\n", the widget with "\n": "a\r\nb" becomes "a\nb"
        // before the comparison.
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (e->toPlainText() != plain) e->setPlainText(plain);
        break;
    }
    case Button: static_cast<QAbstractButton*>(m_widget.data())->setText(text); break;
    case GroupBox: static_cast<CQtGroupBox*>(m_widget.data())->SetMarkedTitle(text); break;
    case Static: static_cast<CQtLabel*>(m_widget.data())->SetMarkedText(text); break;
    case Canvas:
        if (m_top) m_top->setWindowTitle(text);
        break;
    // Repainted only; the status bar widget draws from the window it was given.
    case StatusBar: m_widget->update(); break;
    default: break;
    }
}

void CQtPeer::SyncItems()
{
    HWND h = m_hwnd;
    switch (m_kind) {
    case Combo: {
        auto* c = static_cast<QComboBox*>(m_widget.data());
        QStringList texts;
        for (const AfxItem& i : h->items) texts << AfxQtString(i.text);
        QStringList now;
        for (int i = 0; i < c->count(); ++i) now << c->itemText(i);
        // The list is refilled only when some text differs. Clearing and refilling changes the
        // field's text, so the text is kept around it.
        if (now != texts) {
            QString edit = c->isEditable() ? c->lineEdit()->text() : QString();
            c->clear();
            c->addItems(texts);
            if (c->isEditable()) c->lineEdit()->setText(edit);
        }
        break;
    }
    case List: {
        auto* l = static_cast<QListWidget*>(m_widget.data());
        BOOL checks = IsCheckList(h);
        // Rows are made anew only when their count differs; their texts and checks are written in
        // place.
        if (l->count() != (int)h->items.size()) {
            l->clear();
            for (size_t i = 0; i < h->items.size(); ++i) l->addItem(QString());
        }
        for (int i = 0; i < l->count(); ++i) {
            QListWidgetItem* item = l->item(i);
            QString text = AfxQtString(h->items[i].text);
            if (item->text() != text) item->setText(text);
            if (checks) {
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(h->items[i].check ? Qt::Checked : Qt::Unchecked);
            }
        }
        break;
    }
    case Tab: {
        QTabBar* bar = static_cast<CQtTabWidget*>(m_widget.data())->m_bar;
        while (bar->count() > (int)h->items.size()) bar->removeTab(bar->count() - 1);
        for (size_t i = 0; i < h->items.size(); ++i) {
            QString text = AfxQtString(h->items[i].text);
            if ((int)i < bar->count()) bar->setTabText((int)i, text);
            else bar->addTab(text);
        }
        static_cast<CQtTabWidget*>(m_widget.data())->Layout();
        m_widget->update();
        break;
    }
    case Tree: {
        auto* t = static_cast<QTreeWidget*>(m_widget.data());
        if (CTreeCtrl* tree = AfxTreeCtrlOf(h))
            if (auto* rows = dynamic_cast<CQtTreeRows*>(t->itemDelegate())) rows->m_height = tree->GetItemHeight();
        // The tree is rebuilt whole on every item change; the signals raised on the way are
        // ignored under the sync guard.
        t->clear();
        std::function<void(QTreeWidgetItem*, const AfxTreeNode&)> add = [&](QTreeWidgetItem* parent, const AfxTreeNode& n) {
            for (const auto& c : n.children) {
                auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(t);
                item->setText(0, AfxQtString(c->text));
                // The item's image from the tree's image list, a picture of res/.
                CString image = h->imageList ? h->imageList->GetImageName(c->image) : CString();
                if (!image.IsEmpty()) item->setIcon(0, AfxQtIcon(image));
                item->setData(0, Qt::UserRole, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(c.get())));
                add(item, *c);
                // Set after the children are added, so an item has them when it expands.
                item->setExpanded(c->expanded);
            }
        };
        add(nullptr, h->treeRoot);
        break;
    }
    case StatusBar: m_widget->update(); break;
    case ToolBar: {
        auto* bar = static_cast<QToolBar*>(m_widget.data());
        auto* tools = dynamic_cast<CToolBar*>(h->pWnd);
        bar->clear();
        if (!tools) break;
        // The button images are one strip, one square per button that is not a separator.
        const QPixmap& strip = AfxQtPixmap(AfxGetProgramFolder() + tools->GetImageName());
        int buttons = 0;
        for (int i = 0; i < tools->GetCount(); ++i)
            if (tools->GetItemID(i) != ID_SEPARATOR) ++buttons;
        int image = 0;
        // Commands go to the first window up the parents that is not a child, the one with the
        // menu, as menu commands do.
        HWND frame = h;
        while (frame && (frame->style & WS_CHILD) && frame->parent) frame = frame->parent;
        for (int i = 0; i < tools->GetCount(); ++i) {
            UINT id = tools->GetItemID(i);
            if (id == ID_SEPARATOR) {
                bar->addSeparator();
                continue;
            }
            QAction* a = bar->addAction(AfxQtString(tools->GetButtonToolTip(i)));
            if (!strip.isNull() && buttons > 0) {
                int w = strip.width() / buttons;
                a->setIcon(QIcon(strip.copy(image * w, 0, w, strip.height())));
            }
            ++image;
            a->setToolTip(AfxQtString(tools->GetButtonToolTip(i)));
            a->setEnabled(tools->IsButtonEnabled(i));
            QObject::connect(a, &QAction::triggered, a, [frame, id] {
                if (AfxIsLiveWindow(frame)) ::SendMessage(frame, WM_COMMAND, MAKEWPARAM(id, 0), 0);
            });
        }
        break;
    }
    default: break;
    }
}

void CQtPeer::SyncSelection()
{
    HWND h = m_hwnd;
    switch (m_kind) {
    case Edit: case ComboEdit: {
        auto* e = static_cast<QLineEdit*>(m_widget.data());
        // The framework's offsets are bytes of CP932 text; the widget counts characters.
        int a = AfxQtIndexOfByte(h->text, h->selStart), b = AfxQtIndexOfByte(h->text, h->selEnd);
        if (a == b) {
            e->deselect();
            e->setCursorPosition(a);
        } else {
            // selEnd before selStart gives a negative length, which selects backwards and leaves
            // the cursor at selEnd, where SelectionBack reads the caret.
            e->setSelection(a, b - a);
        }
        break;
    }
    case MultiEdit: {
        auto* e = static_cast<QPlainTextEdit*>(m_widget.data());
        // "\r\n" is one character in the widget.
        auto index = [&](int bytes) {
            // Bytes before the offset, with each "\r\n" made one "\n": in "ab\r\ncd" offset 5
            // gives "ab\nc", index 4.
            CString before = h->text.Left(bytes);
            before.Replace("\r\n", "\n");
            return AfxQtIndexOfByte(before, before.GetLength());
        };
        QTextCursor c = e->textCursor();
        c.setPosition(index(h->selStart));
        c.setPosition(index(h->selEnd), QTextCursor::KeepAnchor);
        e->setTextCursor(c);
        break;
    }
    case Button: {
        auto* b = static_cast<QAbstractButton*>(m_widget.data());
        if (auto* c = qobject_cast<QCheckBox*>(b))
            c->setCheckState(h->check == BST_CHECKED ? Qt::Checked : h->check == BST_INDETERMINATE ? Qt::PartiallyChecked : Qt::Unchecked);
        else if (b->isCheckable() || qobject_cast<QRadioButton*>(b)) b->setChecked(h->check == BST_CHECKED);
        // A push button shows the pressed look the framework holds.
        if (auto* p = qobject_cast<QPushButton*>(b)) p->setDown(h->pushed);
        break;
    }
    case Combo: {
        auto* c = static_cast<QComboBox*>(m_widget.data());
        if (c->isEditable()) {
            // The edit child carries the text; the list only marks the choice.
            QString edit = c->lineEdit()->text();
            // Setting the index writes that item's text into the field; the field's text is put
            // back if it changed.
            c->setCurrentIndex(h->curSel);
            if (c->lineEdit()->text() != edit) c->lineEdit()->setText(edit);
        } else {
            c->setCurrentIndex(h->curSel);
        }
        break;
    }
    case List: {
        auto* l = static_cast<QListWidget*>(m_widget.data());
        BOOL multi = (h->style & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) != 0;
        for (int i = 0; i < l->count() && i < (int)h->items.size(); ++i) {
            // A multiple-selection list shows each item's own flag; a single-selection list only
            // curSel.
            BOOL selected = multi ? h->items[i].selected : i == h->curSel;
            if (l->item(i)->isSelected() != (bool)selected) l->item(i)->setSelected(selected);
            if (IsCheckList(h)) l->item(i)->setCheckState(h->items[i].check ? Qt::Checked : Qt::Unchecked);
        }
        int caret = multi ? h->caret : h->curSel;
        // NoUpdate moves the current row without touching the selection just set.
        if (caret >= 0 && caret < l->count()) l->setCurrentRow(caret, QItemSelectionModel::NoUpdate);
        break;
    }
    case Tab: static_cast<CQtTabWidget*>(m_widget.data())->m_bar->setCurrentIndex(h->curSel); break;
    case Tree: {
        auto* t = static_cast<QTreeWidget*>(m_widget.data());
        QTreeWidgetItem* found = nullptr;
        // Looks for the item holding the selected node; when none does, no item becomes current.
        for (QTreeWidgetItemIterator it(t); *it && !found; ++it)
            if (NodeOf(*it) == h->treeSel) found = *it;
        t->setCurrentItem(found);
        break;
    }
    default: break;
    }
}

void CQtPeer::SyncScrollBars()
{
    HWND h = m_hwnd;
    if (m_kind == ScrollBar) {
        ApplyScrollInfo(static_cast<QScrollBar*>(m_widget.data()), h->scroll[SB_CTL]);
        return;
    }
    if (m_kind != Canvas) return;
    // A window's own scroll bars lie along its right and bottom edges.
    int extent = ::GetSystemMetrics(SM_CXVSCROLL);
    for (int bar = SB_HORZ; bar <= SB_VERT; ++bar) {
        const AfxScrollBar& s = h->scroll[bar];
        if (!s.shown) {
            if (m_scroll[bar]) m_scroll[bar]->hide();
            continue;
        }
        if (!m_scroll[bar]) {
            // Made on first need as children of the canvas widget; their messages go to the window
            // itself with no control.
            m_scroll[bar] = new QScrollBar(bar == SB_VERT ? Qt::Vertical : Qt::Horizontal, m_widget);
            m_scroll[bar]->setFocusPolicy(Qt::NoFocus);
            // The style paints every pixel of a bar: the picture beneath need not be painted first.
            m_scroll[bar]->setAttribute(Qt::WA_OpaquePaintEvent);
            ConnectScrollBar(m_scroll[bar], h, this, h, bar == SB_VERT, nullptr);
        }
        QScrollBar* q = m_scroll[bar];
        BOOL both = h->scroll[SB_HORZ].shown && h->scroll[SB_VERT].shown;
        int w = m_widget->width(), ht = m_widget->height();
        // With both bars shown the corner is left to neither: a widget of 400 x 300 with bars 16
        // thick places the vertical bar at (384, 0, 16, 284) and the horizontal one at (0, 284,
        // 384, 16).
        if (bar == SB_VERT) q->setGeometry(w - extent, 0, extent, ht - (both ? extent : 0));
        else q->setGeometry(0, ht - extent, w - (both ? extent : 0), extent);
        ApplyScrollInfo(q, s);
        q->show();
        // Above the widgets of the window's children, which share the canvas as parent.
        q->raise();
    }
}

void CQtPeer::SyncMenu()
{
    if (!m_top) return;
    HWND h = m_hwnd;
    // A window that no longer has a menu loses its bar; LayoutTop then gives the client the whole
    // height.
    if (!h->menu) {
        delete m_menuBar.data();
        m_menuBar.clear();
        return;
    }
    if (!m_menuBar) m_menuBar = new QMenuBar(m_top);
    // Every sync refills the whole bar from the framework's menu.
    AfxQtFillMenuBar(m_menuBar, h->menu, h);
    m_menuBar->show();
}

void CQtPeer::SyncZOrder()
{
    // Children are listed top first.
    const auto& kids = m_hwnd->children;
    // Raised from the bottom one up, so the first in the list ends on top. Widgets a combo box
    // owns are left to it.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (CQtPeer* p = CQtPeer::Of(*it))
            if (p->m_widget && p->m_ownsWidget) p->m_widget->raise();
    // Group boxes and tabs go back under the controls they surround.
    for (HWND k : kids)
        if (CQtPeer* p = CQtPeer::Of(k))
            if (p->m_kind == GroupBox || p->m_kind == Tab) p->m_widget->lower();
}

void CQtPeer::SyncFocus()
{
    // Acts only when the framework's focus is this window and the widget can take it.
    if (!m_widget || !m_hwnd || AfxGetFocusHandle() != m_hwnd) return;
    if (m_widget->focusPolicy() == Qt::NoFocus) return;
    // The focus events of activation and setFocus must not come back as the user's doing.
    CQtSyncGuard guard(this);
    // The focus lives in one window at a time: the window of the focused control comes forward
    // (the main window again when a dialog has ended).
    QWidget* window = m_widget->window();
    if (window->isVisible() && !window->isActiveWindow()) window->activateWindow();
    m_widget->setFocus(Qt::OtherFocusReason);
}

QImage& CQtPeer::Buffer()
{
    // Never empty: a widget without size still gets a picture of 1 x 1.
    QSize size = m_widget ? m_widget->size() : QSize(1, 1);
    if (size.isEmpty()) size = QSize(1, 1);
    // A new size gives a new picture, marked fresh so that the next Paint redraws all of it.
    if (m_buffer.size() != size) {
        // A label the program paints lets through what lies under it where it draws nothing.
        const BOOL seeThrough = PaintsItself();
        m_buffer = QImage(size, seeThrough ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        m_buffer.fill(seeThrough ? Qt::transparent : Qt::white);
        m_bufferFresh = TRUE;
    }
    return m_buffer;
}

void CQtPeer::ShowDrawing(const QRect& area)
{
    if (!m_widget) return;
    // The window's own scroll bars cover the picture's edges and repaint themselves when they
    // change: showing the picture again leaves them be (painting them was a sixth of a grid's
    // repaint).
    QRegion shown(area.isEmpty() ? m_widget->rect() : area);
    for (const QPointer<QScrollBar>& bar : m_scroll)
        if (bar && bar->isVisible()) shown -= bar->geometry();
    m_widget->update(shown);
}

// A fresh picture, or a window the framework marked as needing paint, is redrawn through WM_PAINT
// over the invalid rectangle before the picture is copied into the area on screen.
void CQtPeer::Paint(QWidget* on, const QRegion& area)
{
    HWND h = m_hwnd;
    QImage& buffer = Buffer();
    // The picture stays until the window is invalidated (or new, or resized): what a client
    // DC drew in between stays on screen, as it does on Windows.
    if (h && (m_bufferFresh || h->needsPaint)) {
        CRect client(0, 0, buffer.width(), buffer.height());
        // A fresh picture, or a request without an invalid rectangle, counts the whole client as
        // invalid.
        if (m_bufferFresh || h->invalid.IsRectEmpty()) h->invalid = client;
        h->needsPaint = TRUE;
        m_bufferFresh = FALSE;
        // Dialogs, frames and splitters show the face colour, views and other windows white; a
        // label's picture is cleared to nothing, so the dialog or a group box beneath shows in
        // whatever shade the style gives it, as the face colour matches both on Windows.
        BOOL face = h->className == AFX_WC_DIALOG || m_top || m_kind == Static || dynamic_cast<CSplitterWnd*>(h->pWnd) ||
                    (h->className == AFX_WC_FRAME && !dynamic_cast<CView*>(h->pWnd));
        QPainter erase(&buffer);
        const CRect& r = h->invalid;
        const QRect invalid(r.left, r.top, r.Width(), r.Height());
        if (buffer.hasAlphaChannel()) {
            // Filling with transparent in the default blending mode changes nothing, so the pixels
            // are replaced instead.
            erase.setCompositionMode(QPainter::CompositionMode_Source);
            erase.fillRect(invalid, Qt::transparent);
        } else {
            erase.fillRect(invalid, AfxQtSysColor(face ? COLOR_BTNFACE : COLOR_WINDOW));
        }
        erase.end();
        // Marks that the peer's WM_PAINT is under way while the window draws.
        m_painting = TRUE;
        ::SendMessage(h, WM_PAINT, 0, 0);
        m_painting = FALSE;
    }
    QPainter p(on);
    if (m_buffer.hasAlphaChannel()) {
        // A see-through picture is drawn once over the area's bounding rectangle, blending over
        // what lies beneath.
        p.drawImage(area.boundingRect(), m_buffer, area.boundingRect());
        return;
    }
    // An opaque picture is copied rectangle by rectangle: Qt copies a rectangle's rows straight,
    // while a copy clipped to a region of several rectangles (the picture around the scroll
    // bars) goes through its general blending, spread over threads that a busy machine makes
    // wait.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& r : area) {
        p.setClipRect(r);
        p.drawImage(r, m_buffer, r);
    }
}
