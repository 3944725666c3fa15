// What a screen figure drew, read back from the recording device context as boxes and lines for
// the shared label check. The boxes are the headless text measure (a CP932 byte half the font
// height wide) unless a real one is given; a text in a font turned by 90 degrees reads upwards
// from its reference point.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/headless/HeadlessBackend.h"
#include "tests/support/LabelCheck.h"

namespace figure_testing {

struct DrawnText {
    CRect box;
    CString text;
    bool upright = false;  // in a font turned by 90 degrees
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
        texts.push_back(DrawnText{box, c.text, c.font.lfEscapement == 900});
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
                                      const TextMeasure& measure = HeadlessMeasure)
{
    label_check::Drawn d;
    for (const DrawnText& t : DrawnTexts(calls, measure)) {
        label_check::Text text;
        text.box = label_check::Box{double(t.box.left), double(t.box.top), double(t.box.right), double(t.box.bottom)};
        text.name = t.text.ToUtf8();
        text.upright = t.upright;
        // One byte of the text is one half-width character.
        text.cell = double(t.upright ? t.box.Height() : t.box.Width()) / t.text.GetLength();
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
                                               const TextMeasure& measure = HeadlessMeasure,
                                               label_check::EndToEnd endToEnd = label_check::EndToEnd::Checked)
{
    return label_check::Conflicts(ReadDrawing(calls, measure), endToEnd);
}

}  // namespace figure_testing
