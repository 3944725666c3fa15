// Helpers of the viewer tests: report lines as the writer writes them (CP932, CR LF), read back.
#pragma once

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <ostream>

#include "framework/core/String.h"
#include "viewer/MarkupParser.h"

namespace viewer_test {

// The lines (plain literals, so CP932) joined with CR LF, each line ended.
inline QByteArray Lines(std::initializer_list<const char*> lines)
{
    QByteArray bytes;
    for (const char* line : lines) bytes += QByteArray(line) + "\r\n";
    return bytes;
}

inline MarkupDocument Parse(std::initializer_list<const char*> lines)
{
    MarkupDocument doc;
    QString error;
    CMarkupParser::Parse(Lines(lines), doc, &error);
    return doc;
}

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// A path of the program's (CP932) as Qt takes it.
inline QString Path(const CString& path) { return QString::fromUtf8(path.Bytes().c_str()); }

}  // namespace viewer_test

// GoogleTest prints Unicode texts readably.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
