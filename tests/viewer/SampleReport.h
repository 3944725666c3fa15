// A report written through the program's own report writer and drawing component, holding
// every kind of record the writer has: the cover and its contents block, headings of three
// levels, texts with scripts, aligned columns, equations with fractions, roots and brackets,
// tables with spans, partial rules, alignments and a figure in a cell, figures drawn by the
// drawing component and by the shape-drawing writer, a figure that is missing and one that is
// damaged, blank lines and page feeds.
#pragma once

#include <string>
#include <vector>

#include "framework/core/String.h"

namespace sample_report {

struct Options {
    int chapters = 2;
    bool cover = true;
    bool titlePage = false;   // the cover as a title page ("coverpage" not 0)
    int textLines = 30;       // plain text lines of each chapter's last section
    int extraFigures = 0;     // figures of the drawing component added to every chapter
};

// Writes "ZELKOSI.OUT" and its figures into folder (which ends in "/"); the report's path.
// The DXF templates are read from the program's folder, as the program reads them.
CString Write(const CString& folder, const Options& options);

// The headings the report holds, in order, as UTF-8.
std::vector<std::string> Headings(const Options& options);

}  // namespace sample_report
