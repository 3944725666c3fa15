// The lines of a DXF file as views into its bytes, and the group codes they hold: what the
// quick passes need that read a figure without reading it for display (a report may hold
// hundreds of figures, each read before its first page shows).
#pragma once

#include <QByteArrayView>
#include <climits>
#include <cstring>

class CDxfLines {
public:
    CDxfLines(const char* data, qsizetype size) : m_at(data), m_end(data + size) {}

    // The next line as it stands but for its line end: a text's own blanks are part of it.
    bool NextUntrimmed(QByteArrayView& line)
    {
        if (m_at >= m_end) return false;
        const char* stop = static_cast<const char*>(std::memchr(m_at, '\n', static_cast<size_t>(m_end - m_at)));
        if (!stop) stop = m_end;
        line = QByteArrayView(m_at, stop - m_at);
        if (line.endsWith('\r')) line.chop(1);
        m_at = stop + 1;
        return true;
    }

    // The next line without its line end and the blanks around it; false at the end.
    bool Next(QByteArrayView& line)
    {
        if (!NextUntrimmed(line)) return false;
        line = line.trimmed();
        return true;
    }

    // A line read as a group code: an integer with an optional sign, nothing else.
    static bool Code(QByteArrayView line, int& code)
    {
        qsizetype i = 0;
        const bool negative = !line.isEmpty() && line[0] == '-';
        if (!line.isEmpty() && (line[0] == '-' || line[0] == '+')) ++i;
        if (i >= line.size()) return false;
        long long value = 0;
        for (; i < line.size(); ++i) {
            const char c = line[i];
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
            if (value > static_cast<long long>(INT_MAX) + 1) return false;
        }
        if (negative) value = -value;
        if (value > INT_MAX || value < INT_MIN) return false;
        code = static_cast<int>(value);
        return true;
    }

private:
    const char* m_at;
    const char* m_end;
};
