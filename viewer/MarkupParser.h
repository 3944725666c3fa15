// Reads a report file into records. The file is CP932 text; a character that is not CP932 is
// shown as the replacement mark and its line listed in the document's undecodable lines, so the
// caller can report it once (a file with a NUL is no text and refused). A record that cannot be read is kept as plain text and
// its line is listed in the document's malformed lines, so the caller can report it once; so is
// a record whose margin or offset would place it beyond the text area of the sheet, except a
// line of text that fits the line itself: that one is set to end at the area's right edge.
#pragma once

#include <QByteArray>
#include <QString>

#include "viewer/MarkupRecord.h"
#include "viewer/ReportSettings.h"

class CMarkupParser {
public:
    // FALSE, with the reason in `error`, when the bytes are not text (they hold a NUL).
    static bool Parse(const QByteArray& bytes, MarkupDocument& document, QString* error,
                      const CReportSettings& sheet = CReportSettings());
    // As Parse, for a file; FALSE also when it cannot be read.
    static bool ParseFile(const QString& path, MarkupDocument& document, QString* error,
                          const CReportSettings& sheet = CReportSettings());
};
