// The DXF figures of one report, each read once: the layout asks for their proportions and
// their smallest text, every drawing of a page for their entities.
#pragma once

#include <QString>
#include <map>
#include <memory>

#include "viewer/DxfDrawing.h"
#include "viewer/DxfSurvey.h"

class CFigureCache {
public:
    enum State { Ready, Missing, Damaged };
    struct Entry {
        State state = Missing;
        CDxfDrawing drawing;
        QString error;
    };
    // A figure is laid out by what it draws where that is under this share of the extents its
    // drawing declares in width or height: a sheet declared much larger than its drawing would
    // leave white beside or under it and shrink its lettering.
    static constexpr double kDrawnShare = 0.9;

    // The figure at that full path, read on first use.
    const Entry& Get(const QString& path);
    // The figure if it has been read, else nullptr.
    const Entry* Find(const QString& path) const;
    // The part of the drawing a figure shows: ShownExtents of the extents its file's header
    // declares and of what it draws, both found without reading the drawing for display; empty
    // for a figure that is missing or draws nothing.
    QRectF Extents(const QString& path);
    // The height of its smallest text in drawing units, 0 when it has none (or cannot be read).
    double SmallestText(const QString& path);

    // What it draws where that is under kDrawnShare of the declared extents in width or height
    // (or where the drawing declares none), else the declared extents. A drawn extent without
    // width or height gives nothing to lay out by.
    static QRectF ShownExtents(const QRectF& declared, const QRectF& drawn);

private:
    const CDxfSurvey& Survey(const QString& path);

    std::map<QString, std::unique_ptr<Entry>> m_entries;
    std::map<QString, QRectF> m_extents;
    std::map<QString, CDxfSurvey> m_surveys;
};
