/*
 * Reads an ASCII DXF drawing, decoded from CP932, into a flat list of drawable shapes and their
 * extents. LoadBytes splits the file into code/value groups and walks them by SECTION. It collects
 * LAYER and LTYPE entries as TABLES arrives, then turns the supported entities into DxfShape
 * through EntityReader, which resolves colour and dashes from those tables. An entity read before
 * the tables falls back to the default layer. ReadHeaderExtents reads only the header's $EXTMIN
 * and $EXTMAX, building no shapes.
 */
#include "viewer/DxfDrawing.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <string>

#include "framework/core/Cp932.h"
#include "viewer/DxfLines.h"

namespace {

// One code/value pair. The value keeps its spaces, apart from a trailing carriage return that
// LoadBytes removes.
struct Group {
    int code;
    QString value;
};

// These defaults apply to any layer the tables never name: colour 7 and a solid line.
struct Layer {
    int colour = 7;
    QString lineType = "CONTINUOUS";
};

// Blank, unparsable or infinite text reads as 0, so a bad coordinate puts a point at the origin
// instead of failing the load.
double Number(const QString& value)
{
    bool ok = false;
    double v = value.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

// The groups the reader takes as integers (colour, polyline flags, text alignment). DXF gives
// them 16 bits; LoadBytes refuses a drawing where one holds anything else, so that the cast
// below never sees a value outside int.
bool IsIntegerGroup(int code) { return code == 62 || code == 70 || code == 72 || code == 73; }

// The value is parsed as a trimmed double, so " 7" and "7.0" pass; the accepted range is that of a
// signed 16-bit value.
bool IsSixteenBitInteger(const QString& value)
{
    bool ok = false;
    const double v = value.trimmed().toDouble(&ok);
    return ok && v >= -32768.0 && v <= 32767.0;
}

// Rounds to the nearest integer; for example, "2.6" gives 3.
int Integer(const QString& value) { return static_cast<int>(std::lround(Number(value))); }

// "%%c", "%%d" and "%%p" are the diameter, degree and plus-minus signs of DXF texts.
QString DecodeText(QString text)
{
    // Matching ignores case, so "%%C" is replaced as well.
    text.replace(QLatin1String("%%c"), QString::fromUtf8(u8"⌀"), Qt::CaseInsensitive);
    text.replace(QLatin1String("%%d"), QString::fromUtf8(u8"°"), Qt::CaseInsensitive);
    text.replace(QLatin1String("%%p"), QString::fromUtf8(u8"±"), Qt::CaseInsensitive);
    text.replace(QLatin1String("%%%"), QLatin1String("%"));
    return text;
}

// Resolves the properties shared by every entity kind. It holds references to LoadBytes's maps, so
// it sees entries added while reading and must not outlive them.
class EntityReader {
public:
    EntityReader(const std::map<QString, Layer>& layers, const std::map<QString, QVector<qreal>>& lineTypes)
        : m_layers(layers), m_lineTypes(lineTypes)
    {
    }

    // One entity from its groups (the "0" group first); FALSE when it is on a layer that is off.
    bool Common(const std::vector<Group>& groups, DxfShape& shape) const
    {
        // These defaults hold when the entity names none: layer "0", line type BYLAYER, and colour
        // 256, which means by layer.
        QString layerName = "0", lineType = "BYLAYER";
        int colour = 256;
        for (const Group& g : groups) {
            if (g.code == 8) layerName = g.value.trimmed();
            else if (g.code == 6) lineType = g.value.trimmed();
            else if (g.code == 62) colour = Integer(g.value);
        }
        Layer layer;
        // The lookup is upper-cased to match the keys that the TABLES pass stores; an unknown
        // layer takes Layer's defaults.
        auto it = m_layers.find(layerName.toUpper());
        if (it != m_layers.end()) layer = it->second;
        // A negative layer colour marks the layer as off, so its entities are skipped.
        if (layer.colour < 0) return false;  // a layer that is off
        // Colour 0 is drawn as 7. A negative entity colour is made positive below; for example, -3
        // gives 3.
        if (colour == 256) colour = layer.colour;
        else if (colour == 0) colour = 7;
        shape.colour = std::abs(colour);
        if (lineType.toUpper() == "BYLAYER") lineType = layer.lineType;
        auto lt = m_lineTypes.find(lineType.toUpper());
        // An unknown line type, or one whose pattern was not stored, leaves shape.dashes
        // untouched.
        if (lt != m_lineTypes.end()) shape.dashes = lt->second;
        return true;
    }

private:
    const std::map<QString, Layer>& m_layers;
    const std::map<QString, QVector<qreal>>& m_lineTypes;
};

// The first group with the code wins. The fallback applies only when no such group exists, so a
// present but bad value still reads 0.
double Value(const std::vector<Group>& groups, int code, double fallback = 0.0)
{
    for (const Group& g : groups)
        if (g.code == code) return Number(g.value);
    return fallback;
}

int IntegerValue(const std::vector<Group>& groups, int code)
{
    for (const Group& g : groups)
        if (g.code == code) return Integer(g.value);
    return 0;
}

bool Has(const std::vector<Group>& groups, int code)
{
    for (const Group& g : groups)
        if (g.code == code) return true;
    return false;
}

}  // namespace

bool CDxfDrawing::ReadHeaderExtents(const QString& path, QRectF& extents)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // Read as far as the header's end (the first section's "ENDSEC" line), not further.
    QByteArray bytes;
    // Reads 4 KB, then 16 KB, 64 KB and so on. It stops once "ENDSEC" and a newline after it are
    // in hand, or when the file runs out.
    for (qint64 chunk = 4096;; chunk *= 4) {
        const QByteArray more = file.read(chunk);
        bytes += more;
        const qsizetype end = bytes.indexOf("ENDSEC");
        if (more.isEmpty() || (end >= 0 && bytes.indexOf('\n', end) >= 0)) break;
    }
    CDxfLines lines(bytes.constData(), bytes.size());
    QByteArrayView codeLine, value;
    int which = -1;                           // of the variable the groups belong to
    double values[2][2] = {{0, 0}, {0, 0}};  // $EXTMIN, $EXTMAX: x, y
    bool seen[2] = {false, false};
    for (;;) {
        // A file that ends before the header's ENDSEC yields no extents.
        if (!lines.Next(codeLine) || !lines.Next(value)) return false;
        int code = 0;
        if (!CDxfLines::Code(codeLine, code)) return false;
        if (code == 0 && value == "ENDSEC") break;  // the end of the header: no need to read on
        if (code == 9) {
            // Each 9 group starts a variable, and the groups of any other variable are skipped.
            which = value == "$EXTMIN" ? 0 : value == "$EXTMAX" ? 1 : -1;
            continue;
        }
        if (which < 0 || (code != 10 && code != 20)) continue;
        bool ok = false;
        const double v = value.toDouble(&ok);
        if (!ok || !std::isfinite(v)) return false;
        // A later 10 or 20 group overwrites an earlier one. Either coordinate sets seen, so a
        // variable with only x keeps y at 0.
        values[which][code == 10 ? 0 : 1] = v;
        seen[which] = true;
    }
    // Extents whose size overflows a double give nothing to scale to.
    if (!seen[0] || !seen[1] || !(values[1][0] - values[0][0] > 0) || !(values[1][1] - values[0][1] > 0) ||
        !std::isfinite(values[1][0] - values[0][0]) || !std::isfinite(values[1][1] - values[0][1]))
        return false;
    extents = QRectF(QPointF(values[0][0], values[0][1]), QPointF(values[1][0], values[1][1]));
    return true;
}

bool CDxfDrawing::Load(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    return LoadBytes(file.readAll(), error);
}

bool CDxfDrawing::LoadBytes(const QByteArray& bytes, QString* error)
{
    // LoadBytes clears the previous contents first, so a failed LoadBytes leaves an empty drawing.
    m_shapes.clear();
    m_extents = QRectF();
    // The decoding is lossy, so bytes that are not valid CP932 do not stop the load.
    std::string utf8 = cp932::ToUtf8Lossy(std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
    // Splitting on '\n' leaves a '\r' on CRLF lines; the code line is trimmed below and the value
    // line is chopped.
    QStringList lines = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).split('\n');
    std::vector<Group> groups;
    groups.reserve(static_cast<size_t>(lines.size() / 2));
    // Lines pair up as code then value, and an odd last line is ignored.
    for (int i = 0; i + 1 < lines.size(); i += 2) {
        bool ok = false;
        int code = lines[i].trimmed().toInt(&ok);
        if (!ok) {
            if (error) *error = QStringLiteral("line %1: not a group code").arg(i + 1);
            return false;
        }
        QString value = lines[i + 1];
        if (value.endsWith('\r')) value.chop(1);
        if (IsIntegerGroup(code) && !IsSixteenBitInteger(value)) {
            if (error) *error = QStringLiteral("line %1: group %2 is not a 16-bit integer").arg(i + 2).arg(code);
            return false;
        }
        groups.push_back(Group{code, value});
    }
    // The first group must start a record (code 0) or be a comment (999).
    if (groups.empty() || (groups[0].code != 0 && groups[0].code != 999)) {
        if (error) *error = QStringLiteral("not a DXF drawing");
        return false;
    }

    std::map<QString, Layer> layers;
    std::map<QString, QVector<qreal>> lineTypes;
    QPointF extMin, extMax;
    bool haveMin = false, haveMax = false, sawEof = false;
    QString section;
    size_t i = 0;
    const size_t n = groups.size();
    // The groups of one record: from a "0" group to the next.
    auto record = [&](size_t& at) {
        std::vector<Group> out{groups[at]};
        for (++at; at < n && groups[at].code != 0; ++at) out.push_back(groups[at]);
        return out;
    };
    EntityReader reader(layers, lineTypes);
    // Points into m_shapes. It stays valid because every entity that can push a shape clears it
    // first.
    DxfShape* polyline = nullptr;  // an old-style POLYLINE gathering its VERTEX records

    while (i < n) {
        // Groups that do not start a record are either header variables in HEADER or stray groups,
        // which are skipped.
        if (groups[i].code != 0) {
            // Header variables: "9 $NAME" followed by their value groups.
            if (section == "HEADER" && groups[i].code == 9) {
                QString name = groups[i].value.trimmed();
                size_t j = i + 1;
                double x = 0, y = 0;
                // A variable's groups run up to the next 9 or 0 group. The last 10 and 20 groups
                // win, and missing ones stay 0.
                for (; j < n && groups[j].code != 9 && groups[j].code != 0; ++j) {
                    if (groups[j].code == 10) x = Number(groups[j].value);
                    if (groups[j].code == 20) y = Number(groups[j].value);
                }
                if (name == "$EXTMIN") extMin = QPointF(x, y), haveMin = true;
                if (name == "$EXTMAX") extMax = QPointF(x, y), haveMax = true;
                i = j;
                continue;
            }
            ++i;
            continue;
        }
        QString type = groups[i].value.trimmed().toUpper();
        if (type == "SECTION") {
            // The section name comes from the 2 group right after. Without one, the section is
            // empty and nothing inside it is read.
            section = (i + 1 < n && groups[i + 1].code == 2) ? groups[i + 1].value.trimmed().toUpper() : QString();
            i += 2;
            continue;
        }
        if (type == "ENDSEC") {
            section.clear();
            ++i;
            continue;
        }
        // EOF ends the reading, and any groups after it are ignored.
        if (type == "EOF") {
            sawEof = true;
            break;
        }
        // From here on, i has moved past this record.
        std::vector<Group> g = record(i);
        if (section == "TABLES") {
            QString name;
            for (const Group& gg : g)
                if (gg.code == 2) name = gg.value.trimmed().toUpper();
            if (type == "LAYER") {
                Layer layer;
                for (const Group& gg : g) {
                    if (gg.code == 62) layer.colour = Integer(gg.value);
                    if (gg.code == 6) layer.lineType = gg.value.trimmed();
                }
                // A later entry with the same name replaces the earlier one.
                layers[name] = layer;
            } else if (type == "LTYPE") {
                QVector<qreal> dashes;
                for (const Group& gg : g)
                    if (gg.code == 49) dashes << Number(gg.value);
                bool drawn = false;
                for (qreal d : dashes) drawn = drawn || d != 0;
                // Only patterns of at least two lengths with some non-zero length are kept. Any
                // other pattern, or none, leaves lines of that type solid.
                if (dashes.size() >= 2 && drawn) lineTypes[name] = dashes;
            }
            continue;
        }
        if (section != "ENTITIES") continue;

        // A VERTEX with no open POLYLINE falls through and, since no case below matches it, is
        // dropped.
        if (type == "VERTEX" && polyline) {
            polyline->points.emplace_back(Value(g, 10), Value(g, 20));
            polyline->bulges.push_back(Value(g, 42));
            continue;
        }
        if (type == "SEQEND") {
            // The polyline is still the last shape, because nothing has been pushed since its
            // POLYLINE record.
            if (polyline && polyline->points.size() < 2) m_shapes.pop_back();
            polyline = nullptr;
            continue;
        }
        // Any other entity closes an open polyline before it may push, so the pointer never
        // outlives a reallocation.
        polyline = nullptr;
        DxfShape s;
        // Entities on layers that are off are dropped here.
        if (!reader.Common(g, s)) continue;
        if (type == "LINE") {
            s.kind = DxfShape::Line;
            s.points = {QPointF(Value(g, 10), Value(g, 20)), QPointF(Value(g, 11), Value(g, 21))};
        } else if (type == "CIRCLE" || type == "ARC") {
            s.kind = type == "ARC" ? DxfShape::Arc : DxfShape::Circle;
            s.points = {QPointF(Value(g, 10), Value(g, 20))};
            s.radius = Value(g, 40);
            if (s.kind == DxfShape::Arc) {
                s.start = Value(g, 50);
                s.end = Value(g, 51);
            }
            if (s.radius <= 0) continue;
        } else if (type == "TEXT") {
            s.kind = DxfShape::Text;
            s.points = {QPointF(Value(g, 10), Value(g, 20))};
            s.alignPoint = QPointF(Value(g, 11), Value(g, 21));
            s.height = Value(g, 40);
            s.rotation = Value(g, 50);
            // A missing width factor and a non-positive one both come out as 1.
            s.widthFactor = Value(g, 41, 1.0);
            if (s.widthFactor <= 0) s.widthFactor = 1.0;
            s.hAlign = IntegerValue(g, 72);
            s.vAlign = IntegerValue(g, 73);
            for (const Group& gg : g)
                if (gg.code == 1) s.text = DecodeText(gg.value);
            // The last 1 group supplies the text. Texts with no height or no characters are
            // dropped.
            if (s.height <= 0 || s.text.isEmpty()) continue;
            // Without its alignment point an aligned text stands at its insertion point.
            if ((s.hAlign != 0 || s.vAlign != 0) && !Has(g, 11)) s.alignPoint = s.points[0];
        } else if (type == "SOLID" || type == "3DFACE") {
            s.kind = DxfShape::Solid;
            QPointF c[4];
            // Missing corner groups read as 0.
            for (int k = 0; k < 4; ++k) c[k] = QPointF(Value(g, 10 + k), Value(g, 20 + k));
            // A three-corner shape repeats its third corner as the fourth.
            if (!Has(g, 13)) c[3] = c[2];
            // A solid lists its corners zigzag, a face round its edge.
            s.points = type == "SOLID" ? std::vector<QPointF>{c[0], c[1], c[3], c[2]}
                                       : std::vector<QPointF>{c[0], c[1], c[2], c[3]};
        } else if (type == "LWPOLYLINE") {
            s.kind = DxfShape::Polyline;
            // Bit 1 of group 70 marks a closed polyline: 1 or 129 close it, and 128 does not.
            s.closed = (IntegerValue(g, 70) & 1) != 0;
            for (const Group& gg : g) {
                // Each 10 group starts a vertex with bulge 0. The 20 and 42 groups that follow
                // fill that vertex, and any that come before the first 10 are ignored.
                if (gg.code == 10) {
                    s.points.emplace_back(Number(gg.value), 0.0);
                    s.bulges.push_back(0.0);
                } else if (gg.code == 20 && !s.points.empty()) {
                    s.points.back().setY(Number(gg.value));
                } else if (gg.code == 42 && !s.bulges.empty()) {
                    s.bulges.back() = Number(gg.value);
                }
            }
            if (s.points.size() < 2) continue;
        } else if (type == "POLYLINE") {
            s.kind = DxfShape::Polyline;
            s.closed = (IntegerValue(g, 70) & 1) != 0;
            // The header is pushed at once with no points, so the VERTEX records can append to it
            // in place.
            m_shapes.push_back(std::move(s));
            polyline = &m_shapes.back();
            continue;
        } else {
            continue;  // blocks, dimensions and the like are not part of the report's figures
        }
        m_shapes.push_back(std::move(s));
    }
    // A POLYLINE that no SEQEND closed (another entity, the section's end or the file's end came
    // first) may hold fewer than two vertices: nothing to draw, and nothing a renderer may index.
    m_shapes.erase(std::remove_if(m_shapes.begin(), m_shapes.end(),
                                  [](const DxfShape& s) { return s.kind == DxfShape::Polyline && s.points.size() < 2; }),
                   m_shapes.end());
    if (!sawEof) {
        // A file cut short is damaged: what it held may be half of the figure.
        m_shapes.clear();
        if (error) *error = QStringLiteral("the drawing ends without EOF");
        return false;
    }

    // Header extents are used only when both are present and increase on both axes; otherwise the
    // extents are computed from the shapes.
    if (haveMin && haveMax && extMax.x() > extMin.x() && extMax.y() > extMin.y()) {
        m_extents = QRectF(extMin, extMax);
    } else {
        QRectF bounds;
        for (const DxfShape& s : m_shapes) {
            QRectF r;
            // Circles and arcs take the full circle's box, even for a short arc.
            if (s.kind == DxfShape::Arc || s.kind == DxfShape::Circle)
                r = QRectF(s.points[0] - QPointF(s.radius, s.radius), QSizeF(2 * s.radius, 2 * s.radius));
            else
                for (const QPointF& p : s.points) r = r.united(QRectF(p, QSizeF(1e-9, 1e-9)));
            // The first box starts the bounds, and a drawing with no shapes leaves a null
            // rectangle.
            bounds = bounds.isNull() ? r : bounds.united(r);
        }
        m_extents = bounds;
    }
    // Extents whose size overflows a double give nothing to scale to: no extents.
    if (!std::isfinite(m_extents.width()) || !std::isfinite(m_extents.height())) m_extents = QRectF();
    return true;
}
