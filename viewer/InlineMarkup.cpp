/*
 * Parses inline markup with a recursive scanner. Nodes gathers characters into runs, and at each
 * position Group tries the tag table. A tag whose groups parse becomes a node; otherwise its first
 * character joins the run and scanning continues at the next character. Braced groups call Nodes
 * again with depth 1, and bracket pairs call it with the bracket flag, so each nested group ends
 * at its own "}" or "@]". ParseText enables only the "@"-prefixed script tags, while ParseFormula
 * enables the full table. PlainText flattens a tree back into text.
 */
#include "viewer/InlineMarkup.h"

namespace {

class Scanner {
public:
    Scanner(const QString& text, bool formula) : m_text(text), m_formula(formula) {}

    // Reads nodes from `at` until the end, a "}" closing the current group (depth > 0) or, in
    // a bracket pair, its "@]".
    std::vector<MarkupNode> Nodes(int& at, int depth, bool inBracket)
    {
        std::vector<MarkupNode> out;
        QString run;
        auto flush = [&] {
            if (!run.isEmpty()) out.push_back(MarkupNode{MarkupNode::Run, run, {}, {}});
            run.clear();
        };
        const int n = m_text.size();
        while (at < n) {
            // The "}" is left unread for Braced to check and step over; at depth 0 a stray "}" is
            // plain text.
            if (depth > 0 && m_text[at] == '}') break;
            if (inBracket && Starts(at, "@]")) break;
            MarkupNode node;
            int next = at;
            // `at` is passed by value, so a failed group consumes nothing. Its characters are then
            // read as text one by one, and tags inside them may still match.
            if (Group(at, next, node)) {
                flush();
                out.push_back(std::move(node));
                at = next;
                continue;
            }
            run += m_text[at++];
        }
        flush();
        return out;
    }

private:
    bool Starts(int at, const char* tag) const { return m_text.mid(at).startsWith(QLatin1String(tag)); }

    // A braced group starting at `at` (which holds "{"): its nodes, `at` moved past "}".
    bool Braced(int& at, std::vector<MarkupNode>& nodes)
    {
        if (at >= m_text.size() || m_text[at] != '{') return false;
        int inner = at + 1;
        nodes = Nodes(inner, 1, false);
        // Reaching the end of the text without a "}" means the group is unclosed, so the whole tag
        // is rejected.
        if (inner >= m_text.size() || m_text[inner] != '}') return false;
        at = inner + 1;
        return true;
    }

    bool Group(int at, int& next, MarkupNode& node)
    {
        struct Tag {
            const char* text;
            MarkupNode::Kind kind;
            bool formulaOnly;
        } static const tags[] = {
            {"@_{", MarkupNode::Sub, false},    {"@^{", MarkupNode::Sup, false},   {"_{", MarkupNode::Sub, true},
            {"^{", MarkupNode::Sup, true},      {"@frac{", MarkupNode::Frac, true}, {"@sqrt{", MarkupNode::Sqrt, true},
            {"@[", MarkupNode::Bracket, true},
        };
        // The first tag that matches decides the outcome: if its groups fail, no later tag is
        // tried at this position.
        for (const Tag& tag : tags) {
            if ((tag.formulaOnly && !m_formula) || !Starts(at, tag.text)) continue;
            int p = at + static_cast<int>(qstrlen(tag.text));
            node = MarkupNode();
            node.kind = tag.kind;
            if (tag.kind == MarkupNode::Bracket) {
                // Bracket content is read at depth 0, so a "}" inside it stays plain text and only
                // "@]" ends it.
                node.first = Nodes(p, 0, true);
                if (!Starts(p, "@]")) return false;
                next = p + 2;
                return true;
            }
            // `p` stands just past the tag's "{", so it steps back for Braced to find the brace.
            --p;  // back on the "{"
            if (!Braced(p, node.first)) return false;
            // A fraction needs its denominator group immediately after the numerator's closing
            // brace.
            if (tag.kind == MarkupNode::Frac && !Braced(p, node.second)) return false;
            next = p;
            return true;
        }
        return false;
    }

    // Only a reference is held, so the text must outlive the scanner; ParseText and ParseFormula
    // use it within a single call.
    const QString& m_text;
    bool m_formula;
};

}  // namespace

std::vector<MarkupNode> CInlineMarkup::ParseText(const QString& text)
{
    int at = 0;
    return Scanner(text, false).Nodes(at, 0, false);
}

std::vector<MarkupNode> CInlineMarkup::ParseFormula(const QString& text)
{
    int at = 0;
    return Scanner(text, true).Nodes(at, 0, false);
}

QString CInlineMarkup::PlainText(const std::vector<MarkupNode>& nodes)
{
    QString out;
    for (const MarkupNode& n : nodes) {
        switch (n.kind) {
        case MarkupNode::Run: out += n.text; break;
        // For example, "@frac{a}{b}" becomes "(a)/(b)".
        case MarkupNode::Frac: out += "(" + PlainText(n.first) + ")/(" + PlainText(n.second) + ")"; break;
        case MarkupNode::Sqrt: out += QString::fromUtf8(u8"√(") + PlainText(n.first) + ")"; break;
        case MarkupNode::Bracket: out += "[" + PlainText(n.first) + "]"; break;
        // Scripts keep their characters without a marker, so "x@^{2}" reads as "x2".
        default: out += PlainText(n.first); break;
        }
    }
    return out;
}
