/*
 * Finds the height of the smallest text a DXF drawing shows, in one pass over pairs of trimmed
 * code and value lines. Layers of the tables section with a negative colour are gathered as off.
 * Each TEXT record of the entities section is judged by close when the next 0 group ends it. It
 * counts only with a non-empty text, a height above zero and a layer not already gathered as off.
 */
#include "viewer/DxfTextHeights.h"

#include <QByteArrayView>
#include <QFile>
#include <cmath>
#include <cstring>
#include <set>

#include "viewer/DxfLines.h"

namespace {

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
    CDxfLines lines(bytes.constData(), bytes.size());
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
    // Both lines are trimmed, so a text of blanks counts as empty; a code line that is not an
    // integer stops the pass with what it has found so far.
    while (lines.Next(codeLine) && lines.Next(value)) {
        int code = 0;
        if (!CDxfLines::Code(codeLine, code)) break;
        if (code == 0) {
            close();
            // These defaults mean a text without group 8 sits on layer 0 and a layer without group
            // 62 stays on.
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
                // Layer names are upper-cased on both sides, so they match regardless of case.
                name = value.toByteArray().toUpper();
            } else if (code == 1) {
                hasText = !value.isEmpty();
            } else if (code == 40) {
                bool ok = false;
                const double h = value.toDouble(&ok);
                // A height that does not read or is not finite becomes 0, which leaves the text
                // out.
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
    // 0 here, as for a drawing without texts.
    if (!file.open(QIODevice::ReadOnly)) return 0;
    return Smallest(file.readAll());
}
