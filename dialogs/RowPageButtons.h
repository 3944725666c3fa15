// CRowPageButtons: the buttons every input page with a table of rows has — OK, Cancel, ≫, ≪,
// 行挿入, 行削除 and 行複写 — each saying in the hint pane what it does. A page holds one and
// binds it in its DoDataExchange.
#pragma once

#include "framework/ui/Dialog.h"
#include "ui/HelpButtons.h"

class CRowPageButtons {
public:
    void Bind(CDataExchange* pDX);

private:
    COkHelpButton m_btnOk;
    CCancelHelpButton m_btnCancel;
    CNextHelpButton m_btnNext;
    CPrevHelpButton m_btnPrev;
    CInsertRowHelpButton m_btnInsert;
    CDeleteRowHelpButton m_btnDelete;
    CCopyRowHelpButton m_btnCopy;
};
