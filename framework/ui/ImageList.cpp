/*
 * An image list keeps a cell size and, for each image, the resource file name of the icon it came
 * from; no pixels are held.
 */
#include "framework/ui/ImageList.h"

#include "framework/ui/Resource.h"

BOOL CImageList::Create(int cx, int cy, UINT, int, int)
{
    m_cx = cx;
    m_cy = cy;
    m_images.clear();
    m_created = TRUE;
    return TRUE;
}

BOOL CImageList::DeleteImageList()
{
    m_images.clear();
    m_created = FALSE;
    return TRUE;
}

int CImageList::Add(HICON icon)
{
    if (!m_created || !icon) return -1;
    // An icon handle is the address of its image-table entry.
    const AfxImageTemplate* image = static_cast<const AfxImageTemplate*>(icon);
    m_images.push_back(image->file);
    return (int)m_images.size() - 1;
}

CString CImageList::GetImageName(int image) const
{
    return (image >= 0 && image < (int)m_images.size()) ? m_images[(size_t)image] : CString();
}
