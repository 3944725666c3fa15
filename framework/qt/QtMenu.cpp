#include "framework/qt/QtMenu.h"

#include <QMenu>
#include <QMenuBar>

#include "framework/qt/QtText.h"
#include "framework/ui/Menu.h"
#include "framework/ui/Wnd.h"

namespace {

// Fills a menu from the framework's menu; a popup refreshes itself from the framework each time
// it opens, after WM_INITMENUPOPUP has let the owner update it.
void FillMenu(QMenu* qmenu, CMenu* menu, HWND owner);

QAction* AddItem(QMenu* qmenu, QMenuBar* bar, const CMenu::Item& item, int pos, HWND owner)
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
        });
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
    return action;
}

void FillMenu(QMenu* qmenu, CMenu* menu, HWND owner)
{
    // The popups of the previous filling go with their actions.
    for (QMenu* old : qmenu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) old->deleteLater();
    qmenu->clear();
    if (!menu) return;
    int pos = 0;
    for (const CMenu::Item& item : menu->Items()) AddItem(qmenu, nullptr, item, pos++, owner);
}

}  // namespace

void AfxQtFillMenuBar(QMenuBar* bar, CMenu* menu, HWND owner)
{
    for (QMenu* old : bar->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) old->deleteLater();
    bar->clear();
    if (!menu) return;
    int pos = 0;
    for (const CMenu::Item& item : menu->Items()) AddItem(nullptr, bar, item, pos++, owner);
}
