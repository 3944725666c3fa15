// What a screen figure drew, read back from the recording device context as boxes and lines for
// the shared label check. A text's box is either measured from its reference point (the headless
// text measure, a CP932 byte half the font height wide, unless a real one is given; a text in a
// font turned by 90 degrees reads upwards from its reference point), as the placer measured it,
// or the ink the Qt backend paints for it (PaintedTexts.h), as the screen shows it.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "figures/DimensionLabelPlacer.h"
#include "framework/core/BoxGeometry.h"
#include "framework/core/FigureLabelRules.h"
#include "framework/headless/HeadlessBackend.h"
#include "tests/figures/PaintedTexts.h"
#include "tests/support/LabelCheck.h"

namespace figure_testing {

struct DrawnText {
    CRect box;
    CString text;
    bool upright = false;  // in a font turned by 90 degrees
    double cell = 0;       // what it keeps from a text end to end (FigureLabelRules.h)
};

// The size of a text in a font as drawn unturned.
using TextMeasure = std::function<CSize(const LOGFONT&, const CString&)>;

inline CSize HeadlessMeasure(const LOGFONT& font, const CString& text)
{
    return CHeadlessBackend::MeasureText(font, text.GetLength());
}

// How a drawn text is read: measured from its reference point, or as painted.
class TextReading {
public:
    // The headless measure.
    TextReading() : TextReading(HeadlessMeasure) {}
    // Measured from the reference point: the box the placer works with; a character's width is
    // the text's width over its bytes.
    template <typename Measure, typename = std::enable_if_t<std::is_invocable_r_v<CSize, Measure, const LOGFONT&,
                                                                                   const CString&>>>
    TextReading(Measure measure)
        : m_read([measure](const RecordedDrawCall& c) {
              const CSize size = measure(c.font, c.text);
              const CPoint p = c.points[0];
              const bool upright = c.font.lfEscapement == 900;
              const CRect box = upright ? CRect(p.x, p.y - size.cx, p.x + size.cy, p.y)
                                        : CRect(p.x, p.y, p.x + size.cx, p.y + size.cy);
              return DrawnText{box, c.text, upright, double(size.cx) / c.text.GetLength()};
          })
    {
    }
    // As the screen shows it: the ink the Qt backend leaves, keeping end to end the least room
    // its character's width and its own word spaces ask.
    explicit TextReading(CPaintedTexts& painted)
        : m_read([&painted](const RecordedDrawCall& c) {
              const PaintedText p = painted.Of(c);
              const double cell = TextEndToEndRoom(double(p.advance.cx) / c.text.GetLength(), p.innerWhite).least;
              return DrawnText{p.ink, c.text, c.font.lfEscapement == 900, cell};
          })
    {
    }
    DrawnText operator()(const RecordedDrawCall& text) const { return m_read(text); }

private:
    std::function<DrawnText(const RecordedDrawCall&)> m_read;
};

inline std::vector<DrawnText> DrawnTexts(const std::vector<RecordedDrawCall>& calls,
                                         const TextReading& read = TextReading())
{
    std::vector<DrawnText> texts;
    for (const RecordedDrawCall& c : calls) {
        if (c.op != AfxDrawCall::Text || c.text.IsEmpty() || c.points.empty()) continue;
        texts.push_back(read(c));
    }
    return texts;
}

// Lines, polylines and rectangle outlines as segments.
inline std::vector<std::pair<CPoint, CPoint>> DrawnSegments(const std::vector<RecordedDrawCall>& calls)
{
    std::vector<std::pair<CPoint, CPoint>> lines;
    for (const RecordedDrawCall& c : calls) {
        if ((c.op == AfxDrawCall::Line || c.op == AfxDrawCall::Polyline) && c.points.size() >= 2) {
            for (size_t i = 0; i + 1 < c.points.size(); ++i) lines.emplace_back(c.points[i], c.points[i + 1]);
        } else if (c.op == AfxDrawCall::Rectangle) {
            // The rectangle's right and bottom edges lie one unit inside its bounds.
            const CRect& r = c.rect;
            const CPoint a(r.left, r.top), b(r.right - 1, r.top), d(r.right - 1, r.bottom - 1), e(r.left, r.bottom - 1);
            lines.emplace_back(a, b);
            lines.emplace_back(b, d);
            lines.emplace_back(d, e);
            lines.emplace_back(e, a);
        }
    }
    return lines;
}

// What the shared label check reads of the drawing calls: the texts measured as given, the
// lines, polylines and rectangle outlines as segments.
inline label_check::Drawn ReadDrawing(const std::vector<RecordedDrawCall>& calls,
                                      const TextReading& measure = TextReading())
{
    label_check::Drawn d;
    for (const DrawnText& t : DrawnTexts(calls, measure)) {
        label_check::Text text;
        text.box = label_check::Box{double(t.box.left), double(t.box.top), double(t.box.right), double(t.box.bottom)};
        text.name = t.text.ToUtf8();
        text.upright = t.upright;
        text.cell = t.cell;
        d.texts.push_back(text);
    }
    for (const auto& l : DrawnSegments(calls))
        d.lines.push_back(label_check::Segment{double(l.first.x), double(l.first.y), double(l.second.x),
                                               double(l.second.y)});
    return d;
}

// One line per fault: two labels that overlap or stand end to end closer than a character's
// width, or a line through a label. Texts that are not labels of the figure (the frame's title)
// are checked the same.
inline std::vector<std::string> LabelConflicts(const std::vector<RecordedDrawCall>& calls,
                                               const TextReading& measure = TextReading(),
                                               label_check::EndToEnd endToEnd = label_check::EndToEnd::Checked)
{
    return label_check::Conflicts(ReadDrawing(calls, measure), endToEnd);
}


using Segment = std::pair<CPoint, CPoint>;

inline bool IsLineCall(const RecordedDrawCall& c) { return c.op == AfxDrawCall::Line && c.points.size() == 2; }

// The dimension line a label was drawn for: of the lines drawn since the text before it, the
// last one along the label's reading that follows its extension line, a line square to it
// through its second end and beyond (an extension line overshoots its dimension line). None
// for a text that labels no dimension (a title, a member's name at the end of its bracket).
// A label is drawn right after its lines, their arrowheads and its own leader's pieces between:
// a dimension drawn further back whose label gave way (the plan's last dimension, the side
// view's lines following it) labels none of the texts drawn after.
inline constexpr size_t kCallsFromLineToLabel = 8;
inline std::optional<Segment> DimensionLineOf(const std::vector<RecordedDrawCall>& calls, size_t text, bool alongX)
{
    auto horizontal = [](const RecordedDrawCall& c) { return c.points[0].y == c.points[1].y; };
    auto vertical = [](const RecordedDrawCall& c) { return c.points[0].x == c.points[1].x; };
    size_t from = text;
    while (from > 0 && calls[from - 1].op != AfxDrawCall::Text) --from;
    std::optional<Segment> found;
    for (size_t i = std::max(from + 1, text > kCallsFromLineToLabel ? text - kCallsFromLineToLabel : 0); i < text; ++i) {
        const RecordedDrawCall &ext = calls[i - 1], &line = calls[i];
        if (!IsLineCall(ext) || !IsLineCall(line)) continue;
        const bool along = alongX ? horizontal(line) : vertical(line);
        const bool square = alongX ? vertical(ext) : horizontal(ext);
        const CPoint end = line.points[1];
        const int at = alongX ? end.y : end.x;
        const int a = alongX ? ext.points[0].y : ext.points[0].x, b = alongX ? ext.points[1].y : ext.points[1].x;
        const bool through = (alongX ? ext.points[0].x == end.x : ext.points[0].y == end.y) && std::min(a, b) < at &&
                             at < std::max(a, b);
        if (along && square && through) found = Segment(line.points[0], line.points[1]);
    }
    return found;
}

// How far a point is from a segment, squared.
inline double SquaredDistanceTo(double x, double y, const Segment& s)
{
    return SquaredDistanceToSegment(x, y, s.first.x, s.first.y, s.second.x, s.second.y);
}

// One line per label that does not read as its own span's: its middle as near another
// dimension line as its own (or nearer), or its box not wholly inside the pane.
inline std::vector<std::string> SpanFaults(const std::vector<RecordedDrawCall>& calls, const CRect& pane,
                                           const TextReading& measure = TextReading())
{
    struct Labelled {
        DrawnText text;
        Segment line;
    };
    std::vector<Labelled> labels;
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].op != AfxDrawCall::Text || calls[i].text.IsEmpty()) continue;
        const DrawnText text = DrawnTexts({calls[i]}, measure).front();
        if (const auto line = DimensionLineOf(calls, i, !text.upright)) labels.push_back(Labelled{text, *line});
    }
    auto name = [](const Labelled& l) {
        const CRect& b = l.text.box;
        return "\"" + l.text.text.ToUtf8() + "\" at " + std::to_string(b.left) + "," + std::to_string(b.top) + "-" +
               std::to_string(b.right) + "," + std::to_string(b.bottom);
    };
    auto line = [](const Segment& s) {
        return std::to_string(s.first.x) + "," + std::to_string(s.first.y) + "-" + std::to_string(s.second.x) + "," +
               std::to_string(s.second.y);
    };
    std::vector<std::string> faults;
    for (const Labelled& l : labels) {
        const CRect& b = l.text.box;
        if (b.left < pane.left || b.top < pane.top || b.right > pane.right || b.bottom > pane.bottom)
            faults.push_back(name(l) + " is cut by the pane's edge");
        // A dimension of no length on the screen (a part of a shaft shorter than a unit at the
        // scale) ends where the next begins: no place stands nearer it than that one.
        if (l.line.first == l.line.second) continue;
        const double x = (b.left + b.right) / 2.0, y = (b.top + b.bottom) / 2.0;
        const double own = SquaredDistanceTo(x, y, l.line);
        for (const Labelled& other : labels) {
            if (other.line == l.line) continue;
            if (SquaredDistanceTo(x, y, other.line) <= own) {
                faults.push_back(name(l) + " of the line " + line(l.line) + " stands as near the line " +
                                 line(other.line) + " of " + name(other));
                break;
            }
        }
    }
    return faults;
}

// LabelConflicts without the lines that cross a crowded label. A label longer than its own span
// with a unit of white each side may have no place clear of the lines about its span that still
// reads as its own: standing over its span, the lines there may cross it; standing out on a
// leader, its leader may cross another text. Texts on texts, or end to end, stay faults.
inline std::vector<std::string> LabelConflictsBesideCrowdedSpans(const std::vector<RecordedDrawCall>& calls,
                                                                 const TextReading& measure = TextReading())
{
    auto number = [](double v) {
        std::ostringstream o;
        o << v;
        return o.str();
    };
    std::vector<std::string> crossedLabels, crossingLeaders;
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].op != AfxDrawCall::Text || calls[i].text.IsEmpty()) continue;
        const DrawnText text = DrawnTexts({calls[i]}, measure).front();
        const auto line = DimensionLineOf(calls, i, !text.upright);
        if (!line) continue;
        const CRect& b = text.box;
        const bool alongX = !text.upright;
        const int lo = alongX ? std::min(line->first.x, line->second.x) : std::min(line->first.y, line->second.y);
        const int hi = alongX ? std::max(line->first.x, line->second.x) : std::max(line->first.y, line->second.y);
        const int length = alongX ? b.Width() : b.Height();
        const double middle = alongX ? (b.left + b.right) / 2.0 : (b.top + b.bottom) / 2.0;
        if (!WithoutWhiteBetweenItsEnds(length, lo, hi)) continue;
        label_check::Text t;
        t.box = label_check::Box{double(b.left), double(b.top), double(b.right), double(b.bottom)};
        t.name = text.text.ToUtf8();
        if (middle >= lo && middle <= hi) crossedLabels.push_back(" runs through " + label_check::Describe(t));
        // The leader is drawn right before its label, square to its line or along it.
        const RecordedDrawCall& before = calls[i - 1];
        if (IsLineCall(before) && Segment(before.points[0], before.points[1]) != *line &&
            (before.points[0].x == before.points[1].x || before.points[0].y == before.points[1].y)) {
            const CPoint a = before.points[0], e = before.points[1];
            crossingLeaders.push_back("line " + number(a.x) + "," + number(a.y) + "-" + number(e.x) + "," +
                                      number(e.y) + " runs through ");
        }
    }
    std::vector<std::string> faults;
    for (const std::string& f : LabelConflicts(calls, measure)) {
        auto endsWith = [&f](const std::string& tail) {
            return f.size() >= tail.size() && f.compare(f.size() - tail.size(), tail.size(), tail) == 0;
        };
        const bool line = f.rfind("line ", 0) == 0;
        const bool crowded = line && (std::any_of(crossedLabels.begin(), crossedLabels.end(), endsWith) ||
                                      std::any_of(crossingLeaders.begin(), crossingLeaders.end(),
                                                  [&f](const std::string& head) { return f.rfind(head, 0) == 0; }));
        if (!crowded) faults.push_back(f);
    }
    return faults;
}

// The faults of a figure's dimension labels as the screen's rule counts them, a label longer than
// its span allowed the lines it cannot help meeting: two labels too close to read apart (end to
// end the width of the wider of their characters, side by side a quarter of the text height:
// framework/core/FigureLabelRules.h), a leader through a text, and a line through a label, unless
// the label is longer than its span and the line is an extension line at one of the span's ends
// (square to the dimension line, across its straight), which crosses it wherever it stays by its
// own span. A face of the figure (the shaft's outline, a member) through a label stays a fault.
inline std::vector<std::string> DimensionLabelFaults(const std::vector<RecordedDrawCall>& calls,
                                                     const TextReading& measure)
{
    struct Labelled {
        DrawnText text;
        Segment line;
        double cell;
    };
    std::vector<Labelled> labels;
    std::vector<Segment> leaders;
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].op != AfxDrawCall::Text || calls[i].text.IsEmpty()) continue;
        const DrawnText text = DrawnTexts({calls[i]}, measure).front();
        const auto line = DimensionLineOf(calls, i, !text.upright);
        if (!line) continue;
        labels.push_back(Labelled{text, *line, text.cell});
        // The leader is drawn right before its label, square to its line or along it.
        const RecordedDrawCall& before = calls[i - 1];
        if (IsLineCall(before) && Segment(before.points[0], before.points[1]) != *line &&
            (before.points[0].x == before.points[1].x || before.points[0].y == before.points[1].y))
            leaders.emplace_back(before.points[0], before.points[1]);
    }
    auto name = [](const DrawnText& t) {
        const CRect& b = t.box;
        return "\"" + t.text.ToUtf8() + "\" at " + std::to_string(b.left) + "," + std::to_string(b.top) + "-" +
               std::to_string(b.right) + "," + std::to_string(b.bottom);
    };
    auto segment = [](const Segment& s) {
        return std::to_string(s.first.x) + "," + std::to_string(s.first.y) + "-" + std::to_string(s.second.x) + "," +
               std::to_string(s.second.y);
    };
    auto crosses = [](const Segment& s, const CRect& b) {
        return SegmentCrossesBox(s.first.x, s.first.y, s.second.x, s.second.y, b.left, b.top, b.right, b.bottom);
    };
    std::vector<std::string> faults;
    for (size_t i = 0; i < labels.size(); ++i) {
        const Labelled& l = labels[i];
        const CRect& b = l.text.box;
        const bool alongX = !l.text.upright;
        for (size_t j = i + 1; j < labels.size(); ++j) {
            const Labelled& o = labels[j];
            const CRect& c = o.text.box;
            if (o.text.upright != l.text.upright) continue;
            // As the later one was placed: its reading, its height's quarter aside.
            const double sideRoom = (alongX ? c.Height() : c.Width()) / 4.0;
            if (TextTooClose(c.left, c.top, c.right, c.bottom, b.left, b.top, b.right, b.bottom, alongX, o.cell, l.cell,
                             sideRoom))
                faults.push_back(name(o.text) + " stands too close to " + name(l.text));
        }
        for (const Segment& leader : leaders)
            if (crosses(leader, b)) faults.push_back("the leader " + segment(leader) + " runs through " + name(l.text));
        // The span along the dimension line and where the line stands across.
        const int lo = alongX ? std::min(l.line.first.x, l.line.second.x) : std::min(l.line.first.y, l.line.second.y);
        const int hi = alongX ? std::max(l.line.first.x, l.line.second.x) : std::max(l.line.first.y, l.line.second.y);
        const int across = alongX ? l.line.first.y : l.line.first.x;
        const bool crowded = WithoutWhiteBetweenItsEnds(alongX ? b.Width() : b.Height(), lo, hi);
        for (const Segment& s : DrawnSegments(calls)) {
            if (!crosses(s, b) || std::find(leaders.begin(), leaders.end(), s) != leaders.end()) continue;
            const int at1 = alongX ? s.first.x : s.first.y, at2 = alongX ? s.second.x : s.second.y;
            const int c1 = alongX ? s.first.y : s.first.x, c2 = alongX ? s.second.y : s.second.x;
            const bool endLine = at1 == at2 && (at1 == lo || at1 == hi) && std::min(c1, c2) <= across &&
                                 across <= std::max(c1, c2);
            if (!(crowded && endLine)) faults.push_back("line " + segment(s) + " runs through " + name(l.text));
        }
    }
    return faults;
}

}  // namespace figure_testing
