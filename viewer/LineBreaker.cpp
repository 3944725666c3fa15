#include "viewer/LineBreaker.h"

#include "viewer/InlineLayout.h"

namespace {

// The smallest piece a line is made of: one character of a run (a surrogate pair counts as one),
// or a whole script group, which stays with the character before it.
struct Piece {
    size_t node;
    int from = 0;       // characters of the run's text; the whole node when it is not a run
    int length = 0;
    double width = 0;
    bool word = false;  // a half-width letter, digit or sign: part of a word that stays together
    bool blank = false;
    bool glued = false; // never a break before it
};

bool IsBlank(QChar c) { return c == QChar(' ') || c == QChar(0x3000); }

std::vector<Piece> Pieces(const std::vector<MarkupNode>& nodes, const TextFace& face)
{
    std::vector<Piece> out;
    for (size_t n = 0; n < nodes.size(); ++n) {
        const MarkupNode& node = nodes[n];
        if (node.kind != MarkupNode::Run) {
            Piece p{n};
            p.width = CInlineLayout::Measure({node}, face).width;
            p.glued = true;
            out.push_back(p);
            continue;
        }
        const QString& text = node.text;
        for (int i = 0; i < text.size();) {
            Piece p{n};
            p.from = i;
            p.length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            const QChar c = text[i];
            p.width = CInlineLayout::Advance(text.mid(i, p.length), face);
            p.blank = IsBlank(c);
            p.word = c.unicode() > 0x20 && c.unicode() < 0x7F;
            out.push_back(p);
            i += p.length;
        }
    }
    return out;
}

// A break may come before piece i (0 < i).
bool BreakBefore(const std::vector<Piece>& pieces, size_t i)
{
    return !pieces[i].glued && !(pieces[i].word && pieces[i - 1].word);
}

std::vector<MarkupNode> Assemble(const std::vector<MarkupNode>& nodes, const std::vector<Piece>& pieces, size_t first,
                                 size_t end)
{
    std::vector<MarkupNode> line;
    for (size_t i = first; i < end; ++i) {
        const Piece& p = pieces[i];
        const MarkupNode& node = nodes[p.node];
        if (node.kind != MarkupNode::Run) {
            line.push_back(node);
            continue;
        }
        const QString part = node.text.mid(p.from, p.length);
        if (i > first && pieces[i - 1].node == p.node) line.back().text += part;
        else line.push_back(MarkupNode{MarkupNode::Run, part, {}, {}});
    }
    return line;
}

}  // namespace

std::vector<std::vector<MarkupNode>> CLineBreaker::Break(const std::vector<MarkupNode>& nodes, const TextFace& face,
                                                         double width)
{
    const std::vector<Piece> pieces = Pieces(nodes, face);
    std::vector<std::vector<MarkupNode>> lines;
    const double room = width + 1e-6;
    size_t start = 0;
    while (start < pieces.size()) {
        double used = 0;
        size_t end = start;
        while (end < pieces.size() && (end == start || used + pieces[end].width <= room)) used += pieces[end++].width;
        size_t last = end;
        if (end < pieces.size()) {
            // The line is full: break at the last place it may break, within a word only when
            // the word fills the line by itself.
            size_t at = end;
            while (at > start && !BreakBefore(pieces, at)) --at;
            if (at > start) end = last = at;
            while (last > start + 1 && pieces[last - 1].blank) --last;
        }
        lines.push_back(Assemble(nodes, pieces, start, last));
        start = end;
        while (start < pieces.size() && pieces[start].blank) ++start;
    }
    if (lines.empty()) lines.emplace_back();
    return lines;
}
