#include "viewer/FigureCache.h"

#include <QFileInfo>

#include "viewer/DxfTextHeights.h"

const CFigureCache::Entry& CFigureCache::Get(const QString& path)
{
    auto it = m_entries.find(path);
    if (it != m_entries.end()) return *it->second;
    auto entry = std::make_unique<Entry>();
    if (!QFileInfo(path).isFile()) {
        entry->state = Missing;
    } else if (!entry->drawing.Load(path, &entry->error) || entry->drawing.Extents().width() <= 0 ||
               entry->drawing.Extents().height() <= 0) {
        // A drawing without extents has nothing to scale to: shown as damaged too.
        entry->state = Damaged;
    } else {
        entry->state = Ready;
    }
    return *m_entries.emplace(path, std::move(entry)).first->second;
}

const CFigureCache::Entry* CFigureCache::Find(const QString& path) const
{
    auto it = m_entries.find(path);
    return it == m_entries.end() ? nullptr : it->second.get();
}

QRectF CFigureCache::Extents(const QString& path)
{
    auto it = m_extents.find(path);
    if (it != m_extents.end()) return it->second;
    QRectF extents;
    if (!CDxfDrawing::ReadHeaderExtents(path, extents)) {
        const Entry& entry = Get(path);
        if (entry.state == Ready) extents = entry.drawing.Extents();
    }
    return m_extents.emplace(path, extents).first->second;
}

double CFigureCache::SmallestText(const QString& path)
{
    auto it = m_smallestText.find(path);
    if (it != m_smallestText.end()) return it->second;
    return m_smallestText.emplace(path, CDxfTextHeights::SmallestInFile(path)).first->second;
}
