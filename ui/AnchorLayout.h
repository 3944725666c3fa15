// The resizing protocol of the resizable pages. In OnInitDialog a page records its layout
// (client rectangle, window size, the size of 8 dialog units) and each control it moves with
// its AnchorMode; on WM_SIZE the hint bar goes back along the bottom and every control moves
// by its mode; on WM_GETMINMAXINFO the recorded window size is the smallest the page can be.
// Before the layout is recorded nothing moves and nothing is limited.
#pragma once

#include <vector>

#include "framework/ui/WinTypes.h"

class CWnd;

class CAnchorLayout {
public:
    // Records the dialog's layout as it is now.
    void Record(CWnd* dialog);
    // Records a control of the dialog (after Record) to be moved by mode (AnchorMode).
    void Add(int controlId, int mode);
    // A layout counts as recorded once the size of 8 dialog units is known.
    BOOL IsRecorded() const { return m_sizeDlgUnits.cx != 0 || m_sizeDlgUnits.cy != 0; }
    CSize GetDlgUnits8() const { return m_sizeDlgUnits; }
    // The dialog's client area is now cx × cy: bars along their edges, controls anchored.
    void Resize(int cx, int cy);
    // The smallest tracking size becomes the window size recorded.
    void LimitTracking(MINMAXINFO* info) const;

private:
    struct Anchored {
        int id;
        int mode;
        CRect rect;
    };
    CWnd* m_pDialog = nullptr;
    CSize m_sizeDlgUnits;
    CRect m_rectInitClient;
    CSize m_sizeInitWindow;
    std::vector<Anchored> m_anchored;
};
