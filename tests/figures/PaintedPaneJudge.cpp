#include "tests/figures/PaintedPaneJudge.h"

#include <algorithm>
#include <cmath>

#include "tests/figures/LabelClearance.h"

namespace figure_testing {

namespace {

bool IsLine(const RecordedDrawCall& c) { return c.op == AfxDrawCall::Line && c.points.size() == 2; }
bool Flat(const RecordedDrawCall& c) { return c.points[0].y == c.points[1].y; }
bool Standing(const RecordedDrawCall& c) { return c.points[0].x == c.points[1].x; }

std::string Named(const CString& text, const CRect& ink)
{
    return "\"" + text.ToUtf8() + "\" (ink " + std::to_string(ink.left) + "," + std::to_string(ink.top) + "-" +
           std::to_string(ink.right) + "," + std::to_string(ink.bottom) + ")";
}

// Whether the axis-parallel segment meets the box, its edges included.
bool Meets(CPoint a, CPoint b, const CRect& box)
{
    return std::max(a.x, b.x) >= box.left && std::min(a.x, b.x) <= box.right && std::max(a.y, b.y) >= box.top &&
           std::min(a.y, b.y) <= box.bottom;
}

}  // namespace

std::vector<CPaintedPaneJudge::Face> CPaintedPaneJudge::FacesOf(const std::vector<RecordedDrawCall>& calls,
                                                                const CRect& pane)
{
    std::vector<Face> faces;
    for (const RecordedDrawCall& c : calls)
        if (IsLine(c) && Flat(c) && c.points[0].x != c.points[1].x &&
            (std::min(c.points[0].x, c.points[1].x) == pane.left || std::max(c.points[0].x, c.points[1].x) == pane.right))
            faces.push_back(Face{CPoint(pane.left, c.points[0].y), CPoint(pane.right, c.points[0].y), "the ground line"});
    // The lowest rectangle drawn as four lines in turn: the side view's outline.
    const RecordedDrawCall* outline = nullptr;
    for (size_t i = 0; i + 3 < calls.size(); ++i) {
        const RecordedDrawCall *t = &calls[i], *r = &calls[i + 1], *b = &calls[i + 2], *l = &calls[i + 3];
        if (!IsLine(*t) || !IsLine(*r) || !IsLine(*b) || !IsLine(*l)) continue;
        const CPoint tl = t->points[0], tr = t->points[1];
        if (tl.y != tr.y || tl.x >= tr.x || r->points[0] != tr || r->points[1].x != tr.x ||
            b->points[0] != r->points[1] || b->points[1] != CPoint(tl.x, r->points[1].y) || l->points[0] != b->points[1] ||
            l->points[1] != tl)
            continue;
        if (!outline || r->points[1].y > outline->points[1].y) outline = r;
    }
    if (outline) {
        const CPoint tr = outline->points[0], br = outline->points[1];
        const int left = (&outline[-1])->points[0].x;
        faces.push_back(Face{CPoint(left, tr.y), tr, "the shaft's top"});
        faces.push_back(Face{CPoint(left, tr.y), CPoint(left, br.y), "the left wall"});
        faces.push_back(Face{tr, br, "the right wall"});
        faces.push_back(Face{CPoint(pane.left, br.y), CPoint(pane.right, br.y), "the shaft's bottom line", true});
    }
    // The centre line: the dashes on one x drawn last.
    size_t i = calls.size();
    int top = 0, bottom = 0, x = 0;
    bool any = false;
    while (i > 0 && IsLine(calls[i - 1]) && Standing(calls[i - 1]) && (!any || calls[i - 1].points[0].x == x)) {
        const RecordedDrawCall& c = calls[--i];
        if (!any) {
            x = c.points[0].x;
            top = bottom = c.points[0].y;
            any = true;
        }
        top = std::min({top, c.points[0].y, c.points[1].y});
        bottom = std::max({bottom, c.points[0].y, c.points[1].y});
    }
    // A face of the side view: from the higher of the ground line and the shaft's top down. In the
    // plan a dimension symmetric about it is centred on it, and the line breaks there.
    int sideTop = bottom;
    for (const Face& f : faces)
        if (f.from.y == f.to.y) sideTop = std::min(sideTop, f.from.y);
    if (any && sideTop < bottom) faces.push_back(Face{CPoint(x, sideTop), CPoint(x, bottom), "the centre line"});
    return faces;
}

std::vector<std::string> CPaintedPaneJudge::Faults(const std::vector<RecordedDrawCall>& calls, const CRect& pane)
{
    struct Inked {
        size_t call;
        PaintedText painted;
        bool upright;
    };
    std::vector<Inked> texts;
    for (size_t i = 0; i < calls.size(); ++i) {
        const RecordedDrawCall& c = calls[i];
        if (c.op != AfxDrawCall::Text || c.text.IsEmpty() || c.points.empty()) continue;
        const PaintedText p = m_painted.Of(c);
        if (!p.ink.IsRectEmpty()) texts.push_back(Inked{i, p, c.font.lfEscapement == 900});
    }
    const std::vector<Face> faces = m_faces == Faces::Judged ? FacesOf(calls, pane) : std::vector<Face>();
    std::vector<std::string> faults;
    for (size_t a = 0; a < texts.size(); ++a) {
        const Inked& t = texts[a];
        const CRect& ink = t.painted.ink;
        const CString& text = calls[t.call].text;
        // The ink box's right and bottom are one past its last inked unit.
        const CRect inked(ink.left, ink.top, ink.right - 1, ink.bottom - 1);
        for (const Face& f : faces)
            if (Meets(f.from, f.to, inked)) faults.push_back(Named(text, ink) + " runs across " + f.name);
        if (ink.left <= pane.left || ink.top <= pane.top || ink.right >= pane.right || ink.bottom >= pane.bottom)
            faults.push_back(Named(text, ink) + " is cut by the pane's edge");
        // Its leader: an upright or flat line drawn right before it that is not its dimension line.
        const RecordedDrawCall* before = t.call > 0 ? &calls[t.call - 1] : nullptr;
        const auto line = DimensionLineOf(calls, t.call, !t.upright);
        const bool leader = before && IsLine(*before) && (Flat(*before) || Standing(*before)) &&
                            !(line && line->first == before->points[0] && line->second == before->points[1]);
        if (!leader && line && t.upright && line->first.x == line->second.x) {
            // Beside its line, its ink's middle past the ground line or the shaft's top from its
            // span: it reads as what stands above them.
            const int middle = (ink.top + ink.bottom) / 2;
            const int lo = std::min(line->first.y, line->second.y), hi = std::max(line->first.y, line->second.y);
            const CPoint from(line->first.x, middle < lo ? middle : hi), to(line->first.x, middle < lo ? lo : middle);
            for (const Face& f : faces)
                if ((middle < lo || middle > hi) && f.from.y == f.to.y && !f.openBeyond && Meets(from, to, CRect(f.from.x, f.from.y, f.to.x, f.to.y)))
                    faults.push_back(Named(text, ink) + " stands beside its line past " + f.name);
        }
        if (before && IsLine(*before) && (Flat(*before) || Standing(*before))) {
            const bool isDimensionLine = !leader;
            std::string across;
            int upright = 0;
            for (const Face& f : faces)
                if (!isDimensionLine && f.from.x == f.to.x &&
                    Meets(before->points[0], before->points[1], CRect(f.from.x, f.from.y, f.to.x, f.to.y))) {
                    across += (upright++ ? " and " : "") + std::string(f.name);
                }
            if (upright >= kMostUprightFacesALeaderMeets + 1)
                faults.push_back(Named(text, ink) + " stands on a leader across " + across);
            // A leader square to the ground line or the shaft's top that meets it, even at its
            // end, carries its label beyond the face, among what stands above it and away from
            // the span the label measures. Below the bottom line nothing of the figure stands: a
            // label there on a leader stands alone and reads as its span's (the texts' own rules
            // still hold it clear of others and of the pane's edge). A line on a face (the wall
            // drawn right before a text) is no leader.
            const bool onAFace = std::any_of(faces.begin(), faces.end(), [before](const Face& f) {
                return f.from.x == f.to.x && before->points[0].x == f.from.x && before->points[1].x == f.from.x;
            });
            for (const Face& f : faces)
                if (!isDimensionLine && !onAFace && f.from.y == f.to.y && !f.openBeyond && Standing(*before) &&
                    Meets(before->points[0], before->points[1], CRect(f.from.x, f.from.y, f.to.x, f.to.y)))
                    faults.push_back(Named(text, ink) + " stands on a leader past " + f.name);
        }
        for (size_t b = a + 1; b < texts.size(); ++b) {
            const Inked& u = texts[b];
            const CRect& other = u.painted.ink;
            const std::string both = Named(text, ink) + " and " + Named(calls[u.call].text, other);
            if (t.upright != u.upright) {
                CRect around(ink);
                around.InflateRect(1, 1);
                if (CRect().IntersectRect(&around, &other)) faults.push_back(both + " touch");
                continue;
            }
            // Along the reading and across it; ranges [from, to).
            const int aFrom = t.upright ? ink.top : ink.left, aTo = t.upright ? ink.bottom : ink.right;
            const int bFrom = t.upright ? other.top : other.left, bTo = t.upright ? other.bottom : other.right;
            const int aLow = t.upright ? ink.left : ink.top, aHigh = t.upright ? ink.right : ink.bottom;
            const int bLow = t.upright ? other.left : other.top, bHigh = t.upright ? other.right : other.bottom;
            const int along = std::max(bFrom - aTo, aFrom - bTo), across = std::max(bLow - aHigh, aLow - bHigh);
            if (across < 0 && along < 0) {
                faults.push_back(both + " stand on one another");
            } else if (across < 0) {
                const double height = std::max(aHigh - aLow, bHigh - bLow);
                if (along <= std::max(t.painted.innerWhite, u.painted.innerWhite) ||
                    along < kEndToEndInkHeights * height)
                    faults.push_back(both + " read as one, " + std::to_string(along) + " apart end to end");
            } else if (along < 0 && across < kSideBySideWhite) {
                faults.push_back(both + " stand " + std::to_string(across) + " apart side by side");
            }
        }
    }
    return faults;
}

}  // namespace figure_testing
