// A dialog that shows the program's product version: the text of one of its statics is the
// format ("Version %d.%02d") filled with the major and minor version.
#pragma once

#include "framework/ui/Dialog.h"

class CVersionDlg : public CDialog {
public:
    CVersionDlg(UINT templateId, CWnd* parent);
    BOOL OnInitDialog() override;

    // The static whose text is the version format.
    UINT m_nVersionCtrlId = 0;
};
