// What a screen figure drew, read back from the recording device context as boxes and lines:
// the labels that stand on one another or that a line runs through. The boxes are the
// headless text measure (a CP932 byte half the font height wide) unless a real one is given; a
// text in a font turned by 90 degrees reads upwards from its reference point.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/BoxGeometry.h"
#include "framework/headless/HeadlessBackend.h"

namespace figure_testing {

struct DrawnText {
    CRect box;
    CString text;
    bool upright = true;  // reads along x; else upwards
    // Its width over its bytes: the room it keeps from a text end to end with it.
    int CharacterWidth() const
    {
        const int n = text.GetLength();
        return n > 0 ? (upright ? box.Width() : box.Height()) / n : 0;
    }
};

// The size of a text in a font as drawn unturned.
using TextMeasure = std::function<CSize(const LOGFONT&, const CString&)>;

inline CSize HeadlessMeasure(const LOGFONT& font, const CString& text)
{
    return CHeadlessBackend::MeasureText(font, text.GetLength());
}

inline std::vector<DrawnText> DrawnTexts(const std::vector<RecordedDrawCall>& calls,
                                         const TextMeasure& measure = HeadlessMeasure)
{
    std::vector<DrawnText> texts;
    for (const RecordedDrawCall& c : calls) {
        if (c.op != AfxDrawCall::Text || c.text.IsEmpty() || c.points.empty()) continue;
        const CSize size = measure(c.font, c.text);
        const CPoint p = c.points[0];
        const CRect box = c.font.lfEscapement == 900 ? CRect(p.x, p.y - size.cx, p.x + size.cy, p.y)
                                                      : CRect(p.x, p.y, p.x + size.cx, p.y + size.cy);
        texts.push_back(DrawnText{box, c.text, c.font.lfEscapement != 900});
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

// Whether two texts reading the same way stand end to end with less than a character's width
// (the narrower of their characters) between them, so that they read as one.
inline bool EndToEndTooClose(const DrawnText& a, const DrawnText& b)
{
    if (a.upright != b.upright) return false;
    const CRect &p = a.box, &q = b.box;
    const int room = std::min(a.CharacterWidth(), b.CharacterWidth());
    if (a.upright) return p.top < q.bottom && q.top < p.bottom && p.left - room < q.right && q.left < p.right + room;
    return p.left < q.right && q.left < p.right && p.top - room < q.bottom && q.top < p.bottom + room;
}

// One line per fault: two labels that overlap or stand end to end closer than a character's
// width, or a line through a label. Texts that are not labels of the figure (the frame's
// title) are checked the same.
inline std::vector<std::string> LabelConflicts(const std::vector<RecordedDrawCall>& calls,
                                               const TextMeasure& measure = HeadlessMeasure)
{
    std::vector<std::string> faults;
    const std::vector<DrawnText> texts = DrawnTexts(calls, measure);
    const auto lines = DrawnSegments(calls);
    auto name = [](const DrawnText& t) {
        return "\"" + std::string(t.text.ToUtf8()) + "\" at " + std::to_string(t.box.left) + "," +
               std::to_string(t.box.top) + "-" + std::to_string(t.box.right) + "," + std::to_string(t.box.bottom);
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        const CRect& a = texts[i].box;
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const CRect& b = texts[j].box;
            if (BoxesOverlap(a.left, a.top, a.right, a.bottom, b.left, b.top, b.right, b.bottom))
                faults.push_back(name(texts[i]) + " overlaps " + name(texts[j]));
            else if (EndToEndTooClose(texts[i], texts[j]))
                faults.push_back(name(texts[i]) + " runs on into " + name(texts[j]));
        }
        for (const auto& l : lines) {
            if (SegmentCrossesBox(l.first.x, l.first.y, l.second.x, l.second.y, a.left, a.top, a.right, a.bottom)) {
                faults.push_back("line " + std::to_string(l.first.x) + "," + std::to_string(l.first.y) + "-" +
                                 std::to_string(l.second.x) + "," + std::to_string(l.second.y) + " runs through " +
                                 name(texts[i]));
            }
        }
    }
    return faults;
}

}  // namespace figure_testing
