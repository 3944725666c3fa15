#include "framework/qt/QtMenu.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include "framework/qt/QtText.h"
#include "framework/ui/Menu.h"
#include "framework/ui/Wnd.h"

namespace {

// What a popup tells its owner beyond Qt's signals: the mouse resting on a separator (Qt
// highlights none) and the end of the whole menu, once no popup of it stays open. The end is
// told as the last popup hides, before the command of a chosen item runs, so that what the
// command puts on the message line stays there.
class CPopupWatcher : public QObject {
public:
    CPopupWatcher(QMenu* qmenu, CMenu* menu, HWND owner) : QObject(qmenu), m_menu(menu), m_owner(owner)
    {
        qmenu->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        auto* qmenu = qobject_cast<QMenu*>(watched);
        if (qmenu && e->type() == QEvent::MouseMove) {
            QAction* at = qmenu->actionAt(static_cast<QMouseEvent*>(e)->position().toPoint());
            int pos = at && at->isSeparator() ? (int)qmenu->actions().indexOf(at) : -1;
            if (pos >= 0) AfxMenuSelect(m_owner, m_menu, (UINT)pos);
        } else if (qmenu && e->type() == QEvent::Hide && !QApplication::activePopupWidget()) {
            AfxMenuClosed(m_owner);
        }
        return QObject::eventFilter(watched, e);
    }

private:
    CMenu* m_menu;
    HWND m_owner;
};

// Fills a menu from the framework's menu; a popup refreshes itself from the framework each time
// it opens, after WM_INITMENUPOPUP has let the owner update it.
void FillMenu(QMenu* qmenu, CMenu* menu, HWND owner);

// The item at a position of menu, added to a popup (qmenu) or to the menu bar. Highlighting an
// item, opening a popup and closing the whole menu reach the owner as WM_MENUSELECT.
QAction* AddItem(QMenu* qmenu, QMenuBar* bar, CMenu* menu, const CMenu::Item& item, int pos, HWND owner)
{
    if (item.flags & MF_SEPARATOR) return qmenu ? qmenu->addSeparator() : nullptr;
    QString text = AfxQtString(item.text);
    if (item.flags & MF_POPUP) {
        QMenu* sub = qmenu ? qmenu->addMenu(text) : bar->addMenu(text);
        CMenu* popup = item.popup.get();
        QObject::connect(sub, &QMenu::aboutToShow, sub, [=] {
            if (!AfxIsLiveWindow(owner)) return;
            ::SendMessage(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(pos, FALSE));
            FillMenu(sub, popup, owner);
            AfxMenuSelect(owner, menu, (UINT)pos);
        });
        // The title of a submenu inside a popup; the menu bar's titles count once their popup opens.
        if (qmenu)
            QObject::connect(sub->menuAction(), &QAction::hovered, sub, [=] { AfxMenuSelect(owner, menu, (UINT)pos); });
        new CPopupWatcher(sub, popup, owner);
        FillMenu(sub, popup, owner);
        sub->menuAction()->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
        return sub->menuAction();
    }
    QAction* action = qmenu ? qmenu->addAction(text) : bar->addAction(text);
    UINT id = item.id;
    action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
    action->setCheckable((item.flags & MF_CHECKED) != 0);
    action->setChecked((item.flags & MF_CHECKED) != 0);
    QObject::connect(action, &QAction::triggered, action, [owner, id] {
        if (AfxIsLiveWindow(owner)) ::SendMessage(owner, WM_COMMAND, MAKEWPARAM(id, 0), 0);
    });
    if (qmenu) QObject::connect(action, &QAction::hovered, action, [=] { AfxMenuSelect(owner, menu, (UINT)pos); });
    return action;
}

void FillMenu(QMenu* qmenu, CMenu* menu, HWND owner)
{
    // The popups of the previous filling go with their actions.
    for (QMenu* old : qmenu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) old->deleteLater();
    qmenu->clear();
    if (!menu) return;
    int pos = 0;
    for (const CMenu::Item& item : menu->Items()) AddItem(qmenu, nullptr, menu, item, pos++, owner);
}

}  // namespace

void AfxQtFillMenuBar(QMenuBar* bar, CMenu* menu, HWND owner)
{
    for (QMenu* old : bar->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) old->deleteLater();
    bar->clear();
    if (!menu) return;
    int pos = 0;
    for (const CMenu::Item& item : menu->Items()) AddItem(nullptr, bar, menu, item, pos++, owner);
}

UINT AfxQtTrackPopupMenu(CMenu* menu, const QPoint& at)
{
    QMenu popup;
    for (const CMenu::Item& item : menu->Items()) {
        if (item.flags & MF_SEPARATOR) {
            popup.addSeparator();
            continue;
        }
        QAction* action = popup.addAction(AfxQtString(item.text));
        action->setData(item.id);
        action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
    }
    QAction* chosen = popup.exec(at);
    return chosen ? chosen->data().toUInt() : 0u;
}
