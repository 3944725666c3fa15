// The About box (ﾊﾞｰｼﾞｮﾝ情報, template 100): the program's icon, its name and version. A right
// double click switches the cover-page style of the calculation report between the two kinds
// the report driver knows (the profile entry "coverpage" of "PrintSetting").
#pragma once

#include "app/VersionDlg.h"

class CAboutDlg : public CVersionDlg {
public:
    CAboutDlg();
    BOOL OnInitDialog() override;

protected:
    void OnRButtonDblClk(UINT flags, CPoint point);
    void OnPaint();
    DECLARE_MESSAGE_MAP()
};
