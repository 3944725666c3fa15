// The DXF figures of one report, each read once: the layout asks for their proportions and
// their smallest text, every drawing of a page for their entities.
#pragma once

#include <QString>
#include <map>
#include <memory>

#include "viewer/DxfDrawing.h"

class CFigureCache {
public:
    enum State { Ready, Missing, Damaged };
    struct Entry {
        State state = Missing;
        CDxfDrawing drawing;
        QString error;
    };

    // The figure at that full path, read on first use.
    const Entry& Get(const QString& path);
    // The figure if it has been read, else nullptr.
    const Entry* Find(const QString& path) const;
    // Its extents, from the file's header when it gives them (without reading the entities),
    // else from the whole figure; empty for a figure that is missing or cannot be read.
    QRectF Extents(const QString& path);
    // The height of its smallest text in drawing units, 0 when it has none (or cannot be read).
    double SmallestText(const QString& path);

private:
    std::map<QString, std::unique_ptr<Entry>> m_entries;
    std::map<QString, QRectF> m_extents;
    std::map<QString, double> m_smallestText;
};
