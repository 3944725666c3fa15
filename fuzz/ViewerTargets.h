// The report viewer's readers as fuzzing entries: the report markup (read, laid out and drawn),
// a figure's DXF drawing (read and drawn) and the viewer's settings file qorin.ini. The rules:
// a refused input was refused with a reason; an accepted one drew only finite coordinates, and
// its damaged records were shown as text and listed once.
#pragma once

#include <QString>
#include <string>

#include "fuzz/ReaderCheck.h"

namespace fuzz {

Verdict ReadViewerReport(const std::string& bytes);
Verdict ReadViewerFigure(const std::string& bytes);
Verdict ReadViewerSettings(const std::string& bytes);

// The same rules over a report file where it lies (its figures beside it) and over a figure's
// bytes, for the files the program writes itself.
Verdict CheckViewerReport(const QString& path);
Verdict CheckViewerFigure(const std::string& bytes);

}  // namespace fuzz
