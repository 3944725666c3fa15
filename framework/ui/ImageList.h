// CImageList: a list of small images (icons) by index, drawn by trees and tabs.
#pragma once

#include <vector>

#include "framework/ui/Gdi.h"

enum : UINT { ILC_MASK = 0x1, ILC_COLOR = 0x0, ILC_COLOR4 = 0x4, ILC_COLOR8 = 0x8, ILC_COLOR24 = 0x18 };
enum : int { TVSIL_NORMAL = 0, TVSIL_STATE = 2 };

class CImageList {
public:
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    BOOL DeleteImageList();
    // Adds an icon (from LoadIcon); returns its index, or -1.
    int Add(HICON icon);
    int GetImageCount() const { return (int)m_images.size(); }
    CSize GetImageSize() const { return CSize(m_cx, m_cy); }
    // The resource name each image came from, for tests and peers.
    CString GetImageName(int image) const;
    HGDIOBJ GetSafeHandle() const { return m_created ? (HGDIOBJ)this : nullptr; }

private:
    BOOL m_created = FALSE;
    int m_cx = 0, m_cy = 0;
    std::vector<CString> m_images;
};
