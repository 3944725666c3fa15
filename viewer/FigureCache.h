// The DXF figures of one report, each read once: the layout asks for their proportions, every
// drawing of a page for their entities.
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

private:
    std::map<QString, std::unique_ptr<Entry>> m_entries;
};
