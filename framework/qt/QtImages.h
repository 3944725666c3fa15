// Pictures of files at the edge between the framework and Qt: resource bitmaps, the toolbar's
// button strip and the tree's item images. Each file is read once and kept for the life of the
// program, however often a window repaints or rebuilds its items.
#pragma once

#include <QIcon>
#include <QPixmap>

#include "framework/core/String.h"

// The picture of a file: an absolute path, or a name relative to the resource folder (res/
// beside the program). Null when the file cannot be read (it is not tried again).
const QPixmap& AfxQtPixmap(const CString& name);
// The same picture as an icon (one icon per file, shared by every item that shows it).
QIcon AfxQtIcon(const CString& name);
