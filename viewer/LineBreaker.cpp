/*
 * Turns a line of inline nodes into measured pieces, lets CLineBreakRule::Lines choose where lines
 * end, and then rebuilds each chosen range of pieces as nodes. Pieces() fills `pieces` and
 * `sources` in step, so index i in one matches index i in the other; Lines returns ranges over
 * that shared index and Assemble maps them back to the input nodes.
 */
#include "viewer/LineBreaker.h"

#include "framework/core/LineBreakRule.h"
#include "viewer/InlineLayout.h"

namespace {

// Where a piece of the line comes from: one character of a run (a surrogate pair counts as
// one), or a whole script group, which stays with the character before it.
struct Source {
    // Index into the `nodes` passed to Pieces, so it is valid only for that same vector.
    size_t node;
    int from = 0;  // characters of the run's text; the whole node when it is not a run
    int length = 0;
};

void Pieces(const std::vector<MarkupNode>& nodes, const TextFace& face, std::vector<CLineBreakRule::Piece>& pieces,
            std::vector<Source>& sources)
{
    for (size_t n = 0; n < nodes.size(); ++n) {
        const MarkupNode& node = nodes[n];
        if (node.kind != MarkupNode::Run) {
            CLineBreakRule::Piece p;
            // A node that is not a run is measured alone as one piece and marked glued, so it is
            // never split and the rule keeps it with the piece before it.
            p.width = CInlineLayout::Measure({node}, face).width;
            p.glued = true;
            pieces.push_back(p);
            sources.push_back(Source{n});
            continue;
        }
        const QString& text = node.text;
        for (int i = 0; i < text.size();) {
            // A high surrogate with a following character takes two code units; a lone one at the
            // end of the text stands as a one-unit piece.
            Source s{n, i, text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1};
            const QString character = text.mid(i, s.length);
            CLineBreakRule::Piece p;
            p.width = CInlineLayout::Advance(character, face);
            p.character = character.toUcs4().value(0);
            p.blank = CLineBreakRule::IsBlank(p.character);
            pieces.push_back(p);
            sources.push_back(s);
            i += s.length;
        }
    }
}

std::vector<MarkupNode> Assemble(const std::vector<MarkupNode>& nodes, const std::vector<Source>& sources, size_t first,
                                 size_t end)
{
    std::vector<MarkupNode> line;
    for (size_t i = first; i < end; ++i) {
        const Source& p = sources[i];
        const MarkupNode& node = nodes[p.node];
        if (node.kind != MarkupNode::Run) {
            line.push_back(node);
            continue;
        }
        const QString part = node.text.mid(p.from, p.length);
        // Neighbouring pieces of the same run join back into one Run node, so a run split at a
        // break gives one node on each line. The new node is built from its kind and text only,
        // not copied from the source run.
        if (i > first && sources[i - 1].node == p.node) line.back().text += part;
        else line.push_back(MarkupNode{MarkupNode::Run, part, {}, {}});
    }
    return line;
}

}  // namespace

std::vector<std::vector<MarkupNode>> CLineBreaker::Break(const std::vector<MarkupNode>& nodes, const TextFace& face,
                                                         double width)
{
    std::vector<CLineBreakRule::Piece> pieces;
    std::vector<Source> sources;
    Pieces(nodes, face, pieces, sources);
    std::vector<std::vector<MarkupNode>> lines;
    // Each pair is a half-open range [first, end) of piece indices, which `sources` shares.
    for (const auto& [first, end] : CLineBreakRule::Lines(pieces, width))
        lines.push_back(Assemble(nodes, sources, first, end));
    return lines;
}
