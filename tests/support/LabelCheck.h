// The one judge of whether a figure's labels read clearly, for the screen figures and the report
// figures alike: each side reads back what it drew (texts as boxes, lines, arcs, filled faces)
// and hands it here. A label is at fault when another text stands on it, a line, an arc or a
// face runs through it, or another text stands end to end with it in their reading direction
// closer than a character's width (of the wider characters of the two), so that the two read
// as one ("0.5000.500"). Texts side by side need only not overlap. Boxes may be given y up or
// y down: every test is symmetric in y.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "framework/core/BoxGeometry.h"

namespace label_check {

struct Box {
    double left = 0, low = 0, right = 0, high = 0;  // low < high whichever way y runs
};

struct Text {
    Box box;
    std::string name;     // the text as UTF-8, for messages
    bool upright = false;  // turned by 90 degrees: reads along y
    double cell = 0;      // the width of one half-width character along its reading direction
};

struct Segment {
    double x1, y1, x2, y2;
};

// centre, radius, start and end angle (a circle: 0 to 360)
struct Arc {
    double x, y, r, a, b;
};

struct Drawn {
    std::vector<Text> texts;
    std::vector<Segment> lines;
    std::vector<Arc> arcs;
    std::vector<Box> faces;
};

inline std::string Describe(const Text& t)
{
    std::ostringstream o;
    o << '"' << t.name << "\" at " << t.box.left << "," << t.box.low << "-" << t.box.right << "," << t.box.high;
    return o.str();
}

// The room between two texts that read the same way and stand on one line, along that line;
// negative when they do not stand end to end (side by side, on one another, or turned apart).
inline double EndToEndGap(const Text& a, const Text& b)
{
    if (a.upright != b.upright) return -1;
    // Along the reading direction and across it.
    const double aFrom = a.upright ? a.box.low : a.box.left, aTo = a.upright ? a.box.high : a.box.right;
    const double bFrom = b.upright ? b.box.low : b.box.left, bTo = b.upright ? b.box.high : b.box.right;
    const double aLow = a.upright ? a.box.left : a.box.low, aHigh = a.upright ? a.box.right : a.box.high;
    const double bLow = b.upright ? b.box.left : b.box.low, bHigh = b.upright ? b.box.right : b.box.high;
    if (!(aLow < bHigh && bLow < aHigh)) return -1;  // not on one line
    return std::max(bFrom - aTo, aFrom - bTo);
}

// Whether texts end to end are held to a character's width apart, or only kept off one another.
enum class EndToEnd { Checked, NotChecked };

inline std::vector<std::string> Conflicts(const Drawn& d, EndToEnd endToEnd = EndToEnd::Checked)
{
    std::vector<std::string> faults;
    for (size_t i = 0; i < d.texts.size(); ++i) {
        const Text& t = d.texts[i];
        const Box& a = t.box;
        for (size_t j = i + 1; j < d.texts.size(); ++j) {
            const Text& u = d.texts[j];
            const Box& b = u.box;
            if (BoxesOverlap(a.left, a.low, a.right, a.high, b.left, b.low, b.right, b.high)) {
                faults.push_back(Describe(t) + " overlaps " + Describe(u));
                continue;
            }
            if (endToEnd == EndToEnd::NotChecked) continue;
            const double gap = EndToEndGap(t, u);
            if (gap >= 0 && gap < std::max(t.cell, u.cell)) {
                std::ostringstream o;
                o << Describe(t) << " and " << Describe(u) << " stand end to end " << gap << " apart";
                faults.push_back(o.str());
            }
        }
        for (const Box& f : d.faces)
            if (BoxesOverlap(a.left, a.low, a.right, a.high, f.left, f.low, f.right, f.high))
                faults.push_back(Describe(t) + " on a face");
        for (const Segment& l : d.lines) {
            if (SegmentCrossesBox(l.x1, l.y1, l.x2, l.y2, a.left, a.low, a.right, a.high)) {
                std::ostringstream o;
                o << "line " << l.x1 << "," << l.y1 << "-" << l.x2 << "," << l.y2 << " runs through " << Describe(t);
                faults.push_back(o.str());
            }
        }
        for (const Arc& c : d.arcs) {
            if (ArcCrossesBox(c.x, c.y, c.r, c.a, c.b, a.left, a.low, a.right, a.high)) {
                std::ostringstream o;
                o << "arc " << c.x << "," << c.y << " r " << c.r << " " << c.a << "-" << c.b << " runs through "
                  << Describe(t);
                faults.push_back(o.str());
            }
        }
    }
    return faults;
}

}  // namespace label_check
