// What a report figure drew, read from the recording component as boxes and lines for the
// shared label check: the texts that stand on one another or end to end, or that a line, a face
// or the ground hatching runs through. By default a text is as wide as the viewer sets it (half
// its height per byte) and its height tall above its baseline; a test may measure it otherwise
// (with the fonts the viewer draws in). At 90 degrees a text reads upwards, its top facing -x.
#pragma once

#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/core/String.h"
#include "tests/support/LabelCheck.h"

namespace figure_check {

// Where a text of this height covers, from the left end of its baseline as the component was
// given it: along the baseline from `from` to `to`, across it from `below` (down) to `above`.
struct TextExtent {
    double from, to, below, above;
};

// A CP932 text of a height (drawing units) to its extent.
using TextMeasure = std::function<TextExtent(const std::string& text, double height)>;

// Blanks at either end of a text print nothing: they are left out of what it covers.
inline TextExtent ModelExtent(const std::string& text, double height)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return TextExtent{0, 0, 0, height};
    const size_t end = text.find_last_not_of(' ') + 1;
    return TextExtent{first * height / 2, end * height / 2, 0, height};
}

// The recorded calls as what the label check reads.
inline label_check::Drawn ReadDrawing(const std::vector<std::string>& calls, const TextMeasure& measure = ModelExtent)
{
    label_check::Drawn d;
    double angle = 0;
    std::vector<std::pair<double, double>> polyline;
    for (const std::string& c : calls) {
        std::istringstream in(c);
        std::string word;
        in >> word;
        if (word == "line") {
            label_check::Segment l;
            in >> l.x1 >> l.y1 >> l.x2 >> l.y2;
            d.lines.push_back(l);
        } else if (word == "arc") {
            label_check::Arc a;
            in >> a.x >> a.y >> a.r >> a.a >> a.b;
            d.arcs.push_back(a);
        } else if (word == "circle") {
            label_check::Arc a{0, 0, 0, 0, 360};
            in >> a.x >> a.y >> a.r;
            d.arcs.push_back(a);
        } else if (word == "face") {
            std::vector<double> v;
            for (std::string s; in >> s;)
                if (s != "missing") v.push_back(std::atof(s.c_str()));
            label_check::Box f{v[0], v[1], v[0], v[1]};
            for (size_t i = 0; i + 1 < v.size(); i += 2) {
                f.left = std::min(f.left, v[i]), f.right = std::max(f.right, v[i]);
                f.low = std::min(f.low, v[i + 1]), f.high = std::max(f.high, v[i + 1]);
            }
            d.faces.push_back(f);
        } else if (word == "ground" || word == "ground2") {
            double x, y, w, h;
            if (in >> x >> y >> w >> h) d.faces.push_back(label_check::Box{x, y - h, x + w, y});
        } else if (word == "angle") {
            in >> angle;
        } else if (word == "pbegin") {
            polyline.clear();
        } else if (word == "pvertex") {
            double x, y;
            in >> x >> y;
            if (!polyline.empty())
                d.lines.push_back(label_check::Segment{polyline.back().first, polyline.back().second, x, y});
            polyline.emplace_back(x, y);
        } else if (word == "text") {
            double x, y, h;
            in >> x >> y >> h;
            std::string text;
            std::getline(in, text);
            if (!text.empty()) text = text.substr(1);
            if (text.empty() || h <= 0) continue;
            const TextExtent e = measure(text, h);
            if (e.to <= e.from) continue;
            label_check::Text t;
            t.upright = angle == 90;
            t.box = t.upright ? label_check::Box{x - e.above, y + e.from, x + e.below, y + e.to}
                              : label_check::Box{x + e.from, y - e.below, x + e.to, y + e.above};
            t.name = CString(text.c_str()).ToUtf8();
            t.cell = h / 2;  // the viewer's half-width cell
            d.texts.push_back(t);
        }
    }
    return d;
}

inline std::vector<std::string> LabelConflicts(const std::vector<std::string>& calls,
                                               const TextMeasure& measure = ModelExtent,
                                               label_check::EndToEnd endToEnd = label_check::EndToEnd::Checked)
{
    return label_check::Conflicts(ReadDrawing(calls, measure), endToEnd);
}

}  // namespace figure_check
