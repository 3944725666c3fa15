// The markup inside a text, a table cell or a formula line, read into a tree: plain runs,
// subscripts and superscripts, and in formulas also fractions, roots and bracket pairs.
#pragma once

#include <QString>
#include <vector>

struct MarkupNode {
    enum Kind { Run, Sub, Sup, Frac, Sqrt, Bracket };
    Kind kind = Run;
    QString text;                  // Run
    std::vector<MarkupNode> first; // Sub, Sup, Sqrt, Bracket: the content; Frac: the numerator
    std::vector<MarkupNode> second;// Frac: the denominator
};

class CInlineMarkup {
public:
    // A text or cell: "@_{…}" and "@^{…}"; every other character stands as it is.
    static std::vector<MarkupNode> ParseText(const QString& text);
    // A formula line: "_{…}", "^{…}" (with or without "@"), "@frac{…}{…}", "@sqrt{…}" and
    // "@[ … @]". A group without its closing brace is shown as it stands.
    static std::vector<MarkupNode> ParseFormula(const QString& text);
    // The characters of the tree without its markup, as a text extractor should read them.
    static QString PlainText(const std::vector<MarkupNode>& nodes);
};
