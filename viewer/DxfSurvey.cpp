#include "viewer/DxfSurvey.h"

#include <QByteArrayView>
#include <QFile>
#include <QtMath>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "framework/core/Cp932.h"
#include "viewer/DxfDrawing.h"
#include "viewer/DxfLines.h"
#include "viewer/DxfTextBox.h"

namespace {

bool Is(QByteArrayView value, const char* name)
{
    const size_t n = std::strlen(name);
    return static_cast<size_t>(value.size()) == n && qstrnicmp(value.data(), name, n) == 0;
}

// A number of the drawing, FALSE where it does not read as a finite one. Most read at once
// without Qt's general conversion: a figure holds thousands.
bool ReadNumber(QByteArrayView value, double& v)
{
    const char* first = value.data();
    const char* const last = first + value.size();
    if (first != last && *first == '+') ++first;
    const std::from_chars_result r = std::from_chars(first, last, v);
    if (r.ec == std::errc() && r.ptr == last) return std::isfinite(v);
    bool ok = false;
    v = value.toDouble(&ok);
    return ok && std::isfinite(v);
}

// A number as the full reader takes it: 0 where it does not read or is not finite.
double Number(QByteArrayView value)
{
    double v = 0;
    return ReadNumber(value, v) ? v : 0.0;
}

// The bounds of what is drawn, y upwards.
class Bounds {
public:
    void Add(QPointF p)
    {
        if (!m_any) {
            m_left = m_right = p.x();
            m_bottom = m_top = p.y();
            m_any = true;
            return;
        }
        m_left = std::min(m_left, p.x());
        m_right = std::max(m_right, p.x());
        m_bottom = std::min(m_bottom, p.y());
        m_top = std::max(m_top, p.y());
    }
    void Add(const QRectF& r)
    {
        Add(r.topLeft());
        Add(r.bottomRight());
    }
    // An arc counter-clockwise from `start` through `sweep` degrees: its ends and the points
    // where it crosses an axis through its centre.
    void AddArc(QPointF centre, double radius, double start, double sweep)
    {
        auto at = [&](double degrees) {
            const double a = qDegreesToRadians(degrees);
            Add(QPointF(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a)));
        };
        at(start);
        at(start + sweep);
        for (int k = 0; k < 4; ++k)
            if (std::fmod(90.0 * k - start + 720.0, 360.0) <= sweep) at(90.0 * k);
    }
    // The part of a polyline from a to b whose bulge is tan(quarter of the included angle).
    void AddBulge(QPointF a, QPointF b, double bulge)
    {
        Add(b);
        const double theta = 4 * std::atan(bulge);
        const double chord = std::hypot(b.x() - a.x(), b.y() - a.y());
        if (chord <= 0 || std::abs(theta) < 1e-9) return;
        const double radius = chord / (2 * std::sin(std::abs(theta) / 2));
        const double h = std::sqrt(std::max(0.0, radius * radius - chord * chord / 4)) * (std::abs(theta) > M_PI ? -1 : 1);
        const QPointF dir((b.x() - a.x()) / chord, (b.y() - a.y()) / chord);
        const QPointF left(-dir.y(), dir.x());
        const QPointF centre = (a + b) / 2 + left * (bulge > 0 ? h : -h);
        // Counter-clockwise from a for a positive bulge, from b for a negative one.
        const QPointF from = bulge > 0 ? a : b;
        const double start = qRadiansToDegrees(std::atan2(from.y() - centre.y(), from.x() - centre.x()));
        AddArc(centre, radius, start, qRadiansToDegrees(std::abs(theta)));
    }
    QRectF Rect() const
    {
        if (!m_any) return QRectF();
        const QRectF r(QPointF(m_left, m_bottom), QPointF(m_right, m_top));
        return std::isfinite(r.width()) && std::isfinite(r.height()) ? r : QRectF();
    }

private:
    bool m_any = false;
    double m_left = 0, m_right = 0, m_bottom = 0, m_top = 0;
};

// A polyline's vertices with their bulges, drawn when it has two at least.
struct Vertices {
    std::vector<QPointF> points;
    std::vector<double> bulges;
    bool closed = false;

    void AddTo(Bounds& bounds) const
    {
        const size_t n = points.size();
        if (n < 2) return;
        bounds.Add(points[0]);
        for (size_t k = 0; k + 1 < n || (closed && k < n); ++k) bounds.AddBulge(points[k], points[(k + 1) % n], bulges[k]);
    }
};

enum Section { Other, Header, Tables, Entities };
enum Record { None, SectionStart, Layer, Line, Arc, Circle, Solid, Face, Text, LwPolyline, Polyline, Vertex };

Record KindOf(QByteArrayView type)
{
    static const struct {
        const char* name;
        Record record;
    } kinds[] = {{"SECTION", SectionStart}, {"LAYER", Layer},   {"LINE", Line},           {"ARC", Arc},
                 {"CIRCLE", Circle},        {"SOLID", Solid},   {"3DFACE", Face},         {"TEXT", Text},
                 {"LWPOLYLINE", LwPolyline}, {"POLYLINE", Polyline}, {"VERTEX", Vertex}};
    for (const auto& k : kinds)
        if (Is(type, k.name)) return k.record;
    return None;
}

// The groups of one record that the pass reads: the first of each code, as the full reader
// takes them, read as numbers only where the record needs them, and the text raw.
struct Groups {
    static constexpr int kCodes = 80;
    QByteArrayView raw[kCodes];
    unsigned stamp[kCodes] = {};  // == record: given in this record
    unsigned record = 1;
    QByteArrayView layer = "0";
    QByteArrayView text;
    bool hasText = false;
    Vertices lw;  // an LWPOLYLINE's vertices

    void Clear()
    {
        ++record;
        layer = "0";
        text = QByteArrayView();
        hasText = false;
        lw.points.clear();
        lw.bulges.clear();
    }
    bool Seen(int code) const { return stamp[code] == record; }
    void Set(int code, QByteArrayView value)
    {
        if (Seen(code)) return;
        raw[code] = value;
        stamp[code] = record;
    }
    double Get(int code, double fallback = 0.0) const { return Seen(code) ? Number(raw[code]) : fallback; }
    QPointF Point(int code) const { return QPointF(Get(code), Get(code + 10)); }
    // A 16-bit group; the full reader refuses a drawing where one holds more.
    int Integer(int code) const { return static_cast<int>(std::lround(std::clamp(Get(code), -32768.0, 32767.0))); }
};

}  // namespace

CDxfSurvey CDxfSurvey::Of(const QByteArray& bytes)
{
    CDxfSurvey survey;
    CDxfLines lines(bytes.constData(), bytes.size());
    QByteArrayView codeLine, raw;
    Section section = Other;
    Record record = None;
    std::set<QByteArray> layersOff;
    QByteArray name;  // of a layer of the tables, upper case
    int layerColour = 7;
    Groups g;
    g.Clear();
    Bounds bounds;
    Vertices polyline;  // an old-style POLYLINE gathering its VERTEX records
    bool inPolyline = false;
    bool sectionNamed = false;
    // The header's $EXTMIN and $EXTMAX: x, y.
    int variable = -1;
    double extents[2][2] = {{0, 0}, {0, 0}};
    bool extentsSeen[2] = {false, false};
    bool headerDamaged = false;

    // Closes the record that a "0" group ends.
    auto close = [&] {
        if (record == Layer && section == Tables && layerColour < 0) layersOff.insert(name);
        if (section != Entities || record == None || record == SectionStart || record == Layer) return;
        if (record == Vertex) {
            if (inPolyline) {
                polyline.points.push_back(g.Point(10));
                polyline.bulges.push_back(g.Get(42));
            }
            return;
        }
        const bool visible = layersOff.empty() || !layersOff.count(g.layer.toByteArray().toUpper());
        switch (record) {
        case Line:
            if (!visible) break;
            bounds.Add(g.Point(10));
            bounds.Add(g.Point(11));
            break;
        case Arc:
        case Circle: {
            const double radius = g.Get(40);
            if (!visible || radius <= 0) break;
            double sweep = 360;
            if (record == Arc) {
                sweep = std::fmod(g.Get(51) - g.Get(50) + 720.0, 360.0);
                if (sweep <= 1e-9) sweep = 360;
            }
            bounds.AddArc(g.Point(10), radius, record == Arc ? g.Get(50) : 0, sweep);
            break;
        }
        case Solid:
        case Face:
            if (!visible) break;
            for (int k = 0; k < 3; ++k) bounds.Add(g.Point(10 + k));
            if (g.Seen(13)) bounds.Add(g.Point(13));
            break;
        case Text: {
            const double height = g.Get(40);
            if (!visible || !g.hasText || !(height > 0)) break;
            if (survey.smallestText == 0 || height < survey.smallestText) survey.smallestText = height;
            DxfShape s;
            s.kind = DxfShape::Text;
            const std::string utf8 = cp932::ToUtf8Lossy(std::string(g.text.data(), static_cast<size_t>(g.text.size())));
            s.text = CDxfDrawing::DecodeText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
            s.height = height;
            s.rotation = g.Get(50);
            s.widthFactor = g.Get(41, 1.0);
            if (s.widthFactor <= 0) s.widthFactor = 1.0;
            s.hAlign = g.Integer(72);
            s.vAlign = g.Integer(73);
            s.points = {g.Point(10)};
            s.alignPoint = (s.hAlign != 0 || s.vAlign != 0) && !g.Seen(11) ? s.points[0] : g.Point(11);
            bounds.Add(CDxfTextBox::Bounds(s));
            break;
        }
        case LwPolyline:
            if (!visible) break;
            g.lw.closed = (g.Integer(70) & 1) != 0;
            g.lw.AddTo(bounds);
            break;
        case Polyline:
            inPolyline = visible;
            polyline = Vertices();
            polyline.closed = (g.Integer(70) & 1) != 0;
            return;
        default:
            break;
        }
    };
    // Any record but a vertex ends the polyline before it.
    auto endPolyline = [&] {
        if (inPolyline) polyline.AddTo(bounds);
        inPolyline = false;
    };

    while (lines.NextUntrimmed(codeLine) && lines.NextUntrimmed(raw)) {
        int code = 0;
        if (!CDxfLines::Code(codeLine.trimmed(), code)) break;
        const QByteArrayView value = raw.trimmed();
        if (code == 0) {
            close();
            record = KindOf(value);
            sectionNamed = false;
            if (record != Vertex) endPolyline();
            name = "0";
            layerColour = 7;
            g.Clear();
            if (Is(value, "EOF")) break;
            if (Is(value, "ENDSEC")) section = Other;
            continue;
        }
        if (record == SectionStart) {
            if (!sectionNamed && code == 2) {
                section = Is(value, "HEADER")     ? Header
                          : Is(value, "TABLES")   ? Tables
                          : Is(value, "ENTITIES") ? Entities
                                                  : Other;
                sectionNamed = true;
            } else if (section == Header && code == 9) {
                variable = Is(value, "$EXTMIN") ? 0 : Is(value, "$EXTMAX") ? 1 : -1;
            } else if (section == Header && variable >= 0 && (code == 10 || code == 20)) {
                // A value that does not read leaves the header without extents.
                double v = 0;
                if (!ReadNumber(value, v)) headerDamaged = true;
                extents[variable][code == 10 ? 0 : 1] = v;
                extentsSeen[variable] = true;
            }
            continue;
        }
        if (record == Layer) {
            if (code == 2) name = value.toByteArray().toUpper();
            else if (code == 62) layerColour = value.toInt();
            continue;
        }
        if (record == None || section != Entities) continue;
        if (code == 8) {
            g.layer = value;
        } else if (code == 1) {
            g.text = raw;
            g.hasText = !raw.isEmpty();
        } else if (record == LwPolyline && (code == 10 || code == 20 || code == 42)) {
            if (code == 10) {
                g.lw.points.emplace_back(Number(value), 0.0);
                g.lw.bulges.push_back(0.0);
            } else if (!g.lw.points.empty()) {
                if (code == 20) g.lw.points.back().setY(Number(value));
                else g.lw.bulges.back() = Number(value);
            }
        } else if (code >= 0 && code < Groups::kCodes) {
            g.Set(code, value);
        }
    }
    close();
    endPolyline();
    survey.drawn = bounds.Rect();
    // Extents whose size overflows a double give nothing to scale to.
    const double width = extents[1][0] - extents[0][0], height = extents[1][1] - extents[0][1];
    if (extentsSeen[0] && extentsSeen[1] && !headerDamaged && width > 0 && height > 0 && std::isfinite(width) &&
        std::isfinite(height))
        survey.declared = QRectF(QPointF(extents[0][0], extents[0][1]), QPointF(extents[1][0], extents[1][1]));
    return survey;
}

CDxfSurvey CDxfSurvey::OfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return CDxfSurvey();
    return Of(file.readAll());
}
