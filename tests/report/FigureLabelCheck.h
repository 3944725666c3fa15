// What a report figure drew, read from the recording component as boxes and lines: the texts
// that stand on one another, or that a line, a face or the ground hatching runs through. A text
// is as wide as the viewer sets it (half its height per byte) and its height tall above its
// baseline; at 90 degrees it reads upwards, its top facing -x. An arc or a circle runs through
// a text as finely as its chords follow it (ArcCrossesBox).
#pragma once

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "framework/core/BoxGeometry.h"

namespace figure_check {

struct Box {
    double l, b, r, t;
};

// centre, radius, start and end angle (a circle: 0 to 360)
struct Arc {
    double x, y, r, a, b;
};

inline std::vector<std::string> LabelConflicts(const std::vector<std::string>& calls)
{
    std::vector<std::pair<Box, std::string>> texts;
    std::vector<Box> faces;
    std::vector<Box> lines;  // x1, y1, x2, y2
    std::vector<Arc> arcs;
    double angle = 0;
    std::vector<std::pair<double, double>> polyline;
    for (const std::string& c : calls) {
        std::istringstream in(c);
        std::string word;
        in >> word;
        if (word == "line") {
            Box l;
            in >> l.l >> l.b >> l.r >> l.t;
            lines.push_back(l);
        } else if (word == "arc") {
            Arc a;
            in >> a.x >> a.y >> a.r >> a.a >> a.b;
            arcs.push_back(a);
        } else if (word == "circle") {
            Arc a{0, 0, 0, 0, 360};
            in >> a.x >> a.y >> a.r;
            arcs.push_back(a);
        } else if (word == "face") {
            std::vector<double> v;
            for (std::string s; in >> s;)
                if (s != "missing") v.push_back(std::atof(s.c_str()));
            Box f{v[0], v[1], v[0], v[1]};
            for (size_t i = 0; i + 1 < v.size(); i += 2) {
                f.l = std::min(f.l, v[i]), f.r = std::max(f.r, v[i]);
                f.b = std::min(f.b, v[i + 1]), f.t = std::max(f.t, v[i + 1]);
            }
            faces.push_back(f);
        } else if (word == "ground" || word == "ground2") {
            double x, y, w, h;
            if (in >> x >> y >> w >> h) faces.push_back(Box{x, y - h, x + w, y});
        } else if (word == "angle") {
            in >> angle;
        } else if (word == "pbegin") {
            polyline.clear();
        } else if (word == "pvertex") {
            double x, y;
            in >> x >> y;
            if (!polyline.empty()) lines.push_back(Box{polyline.back().first, polyline.back().second, x, y});
            polyline.emplace_back(x, y);
        } else if (word == "text") {
            double x, y, h;
            in >> x >> y >> h;
            std::string text;
            std::getline(in, text);
            if (!text.empty()) text = text.substr(1);
            const double w = text.size() * h / 2;
            if (w <= 0) continue;
            texts.emplace_back(angle == 90 ? Box{x - h, y, x, y + w} : Box{x, y, x + w, y + h}, text);
        }
    }
    std::vector<std::string> faults;
    auto name = [](const std::pair<Box, std::string>& t) {
        std::ostringstream o;
        o << '"' << t.second << "\" at " << t.first.l << "," << t.first.b << "-" << t.first.r << "," << t.first.t;
        return o.str();
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        const Box& a = texts[i].first;
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const Box& b = texts[j].first;
            if (BoxesOverlap(a.l, a.b, a.r, a.t, b.l, b.b, b.r, b.t))
                faults.push_back(name(texts[i]) + " overlaps " + name(texts[j]));
        }
        for (const Box& f : faces)
            if (BoxesOverlap(a.l, a.b, a.r, a.t, f.l, f.b, f.r, f.t)) faults.push_back(name(texts[i]) + " on a face");
        for (const Box& l : lines) {
            if (SegmentCrossesBox(l.l, l.b, l.r, l.t, a.l, a.b, a.r, a.t)) {
                std::ostringstream o;
                o << "line " << l.l << "," << l.b << "-" << l.r << "," << l.t << " runs through " << name(texts[i]);
                faults.push_back(o.str());
            }
        }
        for (const Arc& c : arcs) {
            if (ArcCrossesBox(c.x, c.y, c.r, c.a, c.b, a.l, a.b, a.r, a.t)) {
                std::ostringstream o;
                o << "arc " << c.x << "," << c.y << " r " << c.r << " " << c.a << "-" << c.b << " runs through "
                  << name(texts[i]);
                faults.push_back(o.str());
            }
        }
    }
    return faults;
}

}  // namespace figure_check
