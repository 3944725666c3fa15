// One drawing call of a laid-out page, kept so that a page is drawn again (on screen, on a
// printer, into a PDF) without laying the report out again.
#pragma once

#include <QRectF>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "viewer/PageCanvas.h"

struct PageItem {
    enum Kind {
        Text,            // face, origin, text, advance
        Line,            // from, to, stroke
        Figure,          // a DXF file drawn into rect
    };
    Kind kind = Text;
    TextFace face;
    QPointF from;
    QPointF to;
    QString text;        // Text: the text; Figure: the file's full path
    double advance = 0;
    Stroke stroke;
    QRectF rect;
    QString label;       // Figure: the name the record gave (shown when the file is missing)
    size_t record = SIZE_MAX;  // index of the record it was laid out for; SIZE_MAX: a page number
};

struct ReportPage {
    std::vector<PageItem> items;
    int number = 0;           // printed page number; 0 for the cover and the contents
    bool titlePage = false;
    bool overflow = false;    // begun where the page before it was full (a break the layout chose)
};

// A heading as the contents lists it.
struct ContentsEntry {
    int level = 1;
    QString text;
    int page = 0;             // index of the page holding the heading
};
