#include "viewer/DxfTextHeights.h"

#include <QByteArrayView>
#include <QFile>
#include <cmath>
#include <cstring>
#include <set>

namespace {

// The lines of the file as views into it (no copies: a report may hold hundreds of figures),
// without their line ends and the blanks around them.
class Lines {
public:
    explicit Lines(const QByteArray& bytes) : m_at(bytes.constData()), m_end(bytes.constData() + bytes.size()) {}

    bool Next(QByteArrayView& line)
    {
        if (m_at >= m_end) return false;
        const char* stop = static_cast<const char*>(std::memchr(m_at, '\n', static_cast<size_t>(m_end - m_at)));
        if (!stop) stop = m_end;
        line = QByteArrayView(m_at, stop - m_at).trimmed();
        m_at = stop + 1;
        return true;
    }

private:
    const char* m_at;
    const char* m_end;
};

bool Is(QByteArrayView value, const char* name)
{
    const size_t n = std::strlen(name);
    return static_cast<size_t>(value.size()) == n && qstrnicmp(value.data(), name, n) == 0;
}

}  // namespace

double CDxfTextHeights::Smallest(const QByteArray& bytes)
{
    enum Section { Other, Tables, Entities };
    enum Record { None, SectionStart, Layer, Text };
    Lines lines(bytes);
    QByteArrayView codeLine, value;
    Section section = Other;
    Record record = None;
    std::set<QByteArray> layersOff;
    QByteArray name;          // of the layer or the text's layer, upper case
    int layerColour = 7;
    double height = 0;
    bool hasText = false;
    double smallest = 0;
    // Closes the record that a "0" group ends.
    auto close = [&] {
        if (record == Layer && section == Tables && layerColour < 0) layersOff.insert(name);
        if (record == Text && section == Entities && hasText && height > 0 && !layersOff.count(name) &&
            (smallest == 0 || height < smallest))
            smallest = height;
    };
    while (lines.Next(codeLine) && lines.Next(value)) {
        bool ok = false;
        const int code = codeLine.toInt(&ok);
        if (!ok) break;
        if (code == 0) {
            close();
            record = Is(value, "SECTION") ? SectionStart : Is(value, "LAYER") ? Layer : Is(value, "TEXT") ? Text : None;
            name = "0";
            layerColour = 7;
            height = 0;
            hasText = false;
            if (Is(value, "EOF")) break;
            if (Is(value, "ENDSEC")) section = Other;
            continue;
        }
        switch (record) {
        case SectionStart:
            if (code == 2) section = Is(value, "TABLES") ? Tables : Is(value, "ENTITIES") ? Entities : Other;
            break;
        case Layer:
            if (code == 2) name = value.toByteArray().toUpper();
            else if (code == 62) layerColour = value.toInt();
            break;
        case Text:
            if (code == 8) {
                name = value.toByteArray().toUpper();
            } else if (code == 1) {
                hasText = !value.isEmpty();
            } else if (code == 40) {
                const double h = value.toDouble(&ok);
                height = ok && std::isfinite(h) ? h : 0;
            }
            break;
        case None:
            break;
        }
    }
    return smallest;
}

double CDxfTextHeights::SmallestInFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    return Smallest(file.readAll());
}
