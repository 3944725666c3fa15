#include "framework/qt/QtImages.h"

#include <QHash>

#include "framework/qt/QtText.h"
#include "framework/ui/Resource.h"

const QPixmap& AfxQtPixmap(const CString& name)
{
    static QHash<QString, QPixmap> cache;
    QString key = AfxQtString(name);
    auto it = cache.constFind(key);
    if (it != cache.constEnd()) return *it;
    QString path = key.startsWith('/') ? key : AfxQtString(AfxGetResourceFolder()) + key;
    return *cache.insert(key, QPixmap(path));
}

QIcon AfxQtIcon(const CString& name)
{
    // An icon made from a file name reads the file again whenever it is drawn at a size it has
    // not kept; one made from the kept picture never reads.
    static QHash<QString, QIcon> cache;
    QString key = AfxQtString(name);
    auto it = cache.constFind(key);
    if (it != cache.constEnd()) return *it;
    const QPixmap& pixmap = AfxQtPixmap(name);
    return *cache.insert(key, pixmap.isNull() ? QIcon() : QIcon(pixmap));
}
