#include "viewer/DxfTextHeights.h"

#include <QFile>
#include <cmath>
#include <cstring>
#include <set>

namespace {

// One line of the file, without its line end and the blanks around it.
class Lines {
public:
    explicit Lines(const QByteArray& bytes) : m_at(bytes.constData()), m_end(bytes.constData() + bytes.size()) {}

    bool Next(QByteArray& line)
    {
        if (m_at >= m_end) return false;
        const char* stop = static_cast<const char*>(std::memchr(m_at, '\n', static_cast<size_t>(m_end - m_at)));
        if (!stop) stop = m_end;
        line = QByteArray::fromRawData(m_at, static_cast<qsizetype>(stop - m_at)).trimmed();
        m_at = stop + 1;
        return true;
    }

private:
    const char* m_at;
    const char* m_end;
};

struct Text {
    QByteArray layer = "0";
    double height = 0;
    bool hasText = false;
};

}  // namespace

double CDxfTextHeights::Smallest(const QByteArray& bytes)
{
    Lines lines(bytes);
    QByteArray codeLine, value, section, record;
    std::set<QByteArray> layersOff;
    QByteArray layerName;
    int layerColour = 7;
    Text text;
    double smallest = 0;
    // Closes the record that a "0" group ends.
    auto close = [&] {
        if (record == "LAYER" && section == "TABLES" && layerColour < 0) layersOff.insert(layerName);
        if (record == "TEXT" && section == "ENTITIES" && text.hasText && text.height > 0 &&
            !layersOff.count(text.layer) && (smallest == 0 || text.height < smallest))
            smallest = text.height;
    };
    while (lines.Next(codeLine) && lines.Next(value)) {
        bool ok = false;
        const int code = codeLine.toInt(&ok);
        if (!ok) break;
        if (code == 0) {
            close();
            record = value.toUpper();
            layerName.clear();
            layerColour = 7;
            text = Text();
            if (record == "EOF") break;
            if (record == "ENDSEC") section.clear();
            continue;
        }
        if (record == "SECTION" && code == 2) section = value.toUpper();
        else if (record == "LAYER" && code == 2) layerName = value.toUpper();
        else if (record == "LAYER" && code == 62) layerColour = value.toInt();
        else if (record == "TEXT" && code == 8) text.layer = value.toUpper();
        else if (record == "TEXT" && code == 1) text.hasText = !value.isEmpty();
        else if (record == "TEXT" && code == 40) {
            const double h = value.toDouble(&ok);
            text.height = ok && std::isfinite(h) ? h : 0;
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
