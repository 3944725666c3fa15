/*
 * Lays out markup nodes left to right on one baseline, with y growing downwards. Layout places
 * each node at the running x and widens the line's ascent and descent to its tallest node. Node
 * sets out a single node and calls Layout again for the node's content. Measure passes a null
 * output, so only boxes come back; Emit passes a vector that receives text and line items.
 * Fractions, roots and brackets first measure their content without output and then lay it out
 * again at the place that measurement gives.
 */
#include "viewer/InlineLayout.h"

#include <algorithm>

#include "viewer/TextCells.h"

namespace {

// Geometry of the fraction, root and bracket forms, in ems of the base face.
const double kAxis = 0.3;        // height of the fraction bar above the baseline
const double kGap = 0.12;        // between the bar and numerator or denominator
const double kSubDrop = 0.2;     // a subscript's baseline below the base line
const double kSupRise = 0.42;    // a superscript's baseline above it
const double kRootWidth = 0.6;   // the radical sign
const double kBracketWidth = 0.35;
const double kRuleWidth = 0.05;  // lines of bars, roots and brackets

// Only the size changes; the width scale and other face settings are copied unchanged.
TextFace Scaled(const TextFace& face, double factor)
{
    TextFace f = face;
    f.size = face.size * factor;
    return f;
}

// Lays out and, when `out` is given, emits; returns the box.
InlineBox Layout(const std::vector<MarkupNode>& nodes, const TextFace& face, QPointF origin, const QColor& colour,
                 std::vector<PageItem>* out);

// `previous` is the box of the preceding sibling, or an empty box for the first; only scripts use
// it.
InlineBox Node(const MarkupNode& node, const TextFace& face, QPointF o, const QColor& colour, std::vector<PageItem>* out,
               const InlineBox& previous)
{
    const double em = face.size;
    Stroke rule;
    rule.width = kRuleWidth * em;
    rule.colour = colour;
    // While measuring (`out` null), strokes are skipped, but the geometry around them is still
    // computed.
    auto line = [&](QPointF a, QPointF b) {
        if (!out) return;
        PageItem item;
        item.kind = PageItem::Line;
        item.from = a;
        item.to = b;
        item.stroke = rule;
        out->push_back(item);
    };
    InlineBox box;
    switch (node.kind) {
    case MarkupNode::Run: {
        box.width = CInlineLayout::Advance(node.text, face);
        box.ascent = CInlineLayout::kAscent * em;
        box.descent = CInlineLayout::kDescent * em;
        // An empty run emits no item, but its ascent and descent still count toward the line.
        if (out && !node.text.isEmpty()) {
            PageItem item;
            item.kind = PageItem::Text;
            item.face = face;
            item.from = o;
            item.text = node.text;
            item.advance = box.width;
            item.stroke.colour = colour;
            out->push_back(item);
        }
        break;
    }
    case MarkupNode::Sub:
    case MarkupNode::Sup: {
        TextFace small = Scaled(face, CInlineLayout::kScriptSize);
        // A script after a tall group (a bracket pair) sits at that group's top or bottom.
        double shift = node.kind == MarkupNode::Sub ? std::max(kSubDrop * em, previous.descent - 0.3 * em)
                                                    : -std::max(kSupRise * em, previous.ascent - 0.4 * em);
        InlineBox inner = Layout(node.first, small, QPointF(o.x(), o.y() + shift), colour, out);
        box.width = inner.width;
        // These are measured from the outer baseline: a raised script (negative shift) adds its
        // rise to its ascent.
        box.ascent = std::max(0.0, inner.ascent - shift);
        box.descent = std::max(0.0, inner.descent + shift);
        break;
    }
    case MarkupNode::Frac: {
        // Both parts are measured first so that each can be centred over the wider one; a 0.15 em
        // pad lies on either side.
        InlineBox num = Layout(node.first, face, QPointF(), colour, nullptr);
        InlineBox den = Layout(node.second, face, QPointF(), colour, nullptr);
        const double pad = 0.15 * em;
        box.width = std::max(num.width, den.width) + 2 * pad;
        const double bar = o.y() - kAxis * em;
        // The numerator's baseline sits high enough that its descent clears the bar by the gap;
        // the denominator's sits low enough that its ascent clears it.
        const double numBase = bar - kGap * em - num.descent;
        const double denBase = bar + kGap * em + den.ascent;
        Layout(node.first, face, QPointF(o.x() + (box.width - num.width) / 2, numBase), colour, out);
        Layout(node.second, face, QPointF(o.x() + (box.width - den.width) / 2, denBase), colour, out);
        line(QPointF(o.x() + pad / 2, bar), QPointF(o.x() + box.width - pad / 2, bar));
        box.ascent = o.y() - (numBase - num.ascent);
        box.descent = denBase + den.descent - o.y();
        break;
    }
    case MarkupNode::Sqrt: {
        InlineBox inner = Layout(node.first, face, QPointF(), colour, nullptr);
        const double sign = kRootWidth * em;
        // The overbar lies a gap above the content's ascent; the sign's foot reaches the content's
        // descent.
        const double top = o.y() - inner.ascent - kGap * em;
        const double bottom = o.y() + inner.descent;
        Layout(node.first, face, QPointF(o.x() + sign, o.y()), colour, out);
        // The radical: a short rise, the long stroke down to the foot, up to the bar.
        const double mid = o.y() - 0.25 * em;
        line(QPointF(o.x() + 0.05 * em, mid + 0.05 * em), QPointF(o.x() + 0.2 * em, mid));
        line(QPointF(o.x() + 0.2 * em, mid), QPointF(o.x() + 0.35 * em, bottom));
        line(QPointF(o.x() + 0.35 * em, bottom), QPointF(o.x() + sign - 0.05 * em, top));
        line(QPointF(o.x() + sign - 0.05 * em, top), QPointF(o.x() + sign + inner.width + 0.05 * em, top));
        // The bar runs 0.05 em past the content, and the width adds another 0.05 em of space.
        box.width = sign + inner.width + 0.1 * em;
        box.ascent = o.y() - top + rule.width;
        box.descent = inner.descent;
        break;
    }
    case MarkupNode::Bracket: {
        InlineBox inner = Layout(node.first, face, QPointF(), colour, nullptr);
        const double w = kBracketWidth * em;
        // A bracket is never shorter than a plain line, even around smaller content.
        const double top = o.y() - std::max(inner.ascent, CInlineLayout::kAscent * em);
        const double bottom = o.y() + std::max(inner.descent, CInlineLayout::kDescent * em);
        const double arm = 0.2 * em;
        const double leftX = o.x() + 0.1 * em;
        line(QPointF(leftX + arm, top), QPointF(leftX, top));
        line(QPointF(leftX, top), QPointF(leftX, bottom));
        line(QPointF(leftX, bottom), QPointF(leftX + arm, bottom));
        Layout(node.first, face, QPointF(o.x() + w, o.y()), colour, out);
        // The right bracket mirrors the left, sitting 0.1 em inside the far edge of its width.
        const double rightX = o.x() + w + inner.width + w - 0.1 * em;
        line(QPointF(rightX - arm, top), QPointF(rightX, top));
        line(QPointF(rightX, top), QPointF(rightX, bottom));
        line(QPointF(rightX, bottom), QPointF(rightX - arm, bottom));
        box.width = 2 * w + inner.width;
        box.ascent = o.y() - top;
        box.descent = bottom - o.y();
        break;
    }
    }
    return box;
}

InlineBox Layout(const std::vector<MarkupNode>& nodes, const TextFace& face, QPointF origin, const QColor& colour,
                 std::vector<PageItem>* out)
{
    // An empty node list still yields a box one plain line tall with zero width.
    InlineBox total, previous;
    total.ascent = CInlineLayout::kAscent * face.size;
    total.descent = CInlineLayout::kDescent * face.size;
    double x = origin.x();
    for (const MarkupNode& node : nodes) {
        InlineBox b = Node(node, face, QPointF(x, origin.y()), colour, out, previous);
        x += b.width;
        total.ascent = std::max(total.ascent, b.ascent);
        total.descent = std::max(total.descent, b.descent);
        previous = b;
    }
    total.width = x - origin.x();
    return total;
}

}  // namespace

double CInlineLayout::Advance(const QString& text, const TextFace& face)
{
    // The width is cells × size × scale / 2. Example: 4 cells at size 10 and scale 1 give 20
    // points.
    return CTextCells::Of(text) * face.size * face.scale / 2.0;
}

InlineBox CInlineLayout::Measure(const std::vector<MarkupNode>& nodes, const TextFace& face)
{
    // The colour has no effect here, since nothing is emitted.
    return Layout(nodes, face, QPointF(), Qt::black, nullptr);
}

void CInlineLayout::Emit(const std::vector<MarkupNode>& nodes, const TextFace& face, QPointF origin, const QColor& colour,
                         std::vector<PageItem>& out)
{
    Layout(nodes, face, origin, colour, &out);
}
