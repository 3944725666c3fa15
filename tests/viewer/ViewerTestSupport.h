// Helpers of the viewer tests: report lines as the writer writes them (CP932, CR LF), read back.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <initializer_list>
#include <ostream>

#include "framework/core/Cp932.h"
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

// A golden report (UTF-8, line feeds) as the writer writes it: CP932 with CR LF; empty when
// the file cannot be read or converted.
inline QByteArray AsWritten(const QString& goldenPath)
{
    QFile file(goldenPath);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    std::string cp932;
    const QByteArray utf8 = file.readAll();
    if (!cp932::FromUtf8(std::string(utf8.constData(), static_cast<size_t>(utf8.size())), cp932)) return QByteArray();
    QByteArray bytes(cp932.data(), static_cast<qsizetype>(cp932.size()));
    bytes.replace("\n", "\r\n");
    return bytes;
}

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// A path of the program's (CP932) as Qt takes it.
inline QString Path(const CString& path) { return QString::fromUtf8(path.Bytes().c_str()); }

}  // namespace viewer_test

// GoogleTest prints Unicode texts readably.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
