/*
 * Base-class loading first; the flat style is added only after success.
 */
#include "app/FlatToolBar.h"

IMPLEMENT_DYNAMIC(CFlatToolBar, CToolBar)

BOOL CFlatToolBar::LoadToolBar(UINT id)
{
    if (!CToolBar::LoadToolBar(id)) return FALSE;
    ModifyStyle(0, TBSTYLE_FLAT);
    return TRUE;
}
