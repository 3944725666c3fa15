// What a record of a report is to the page breaks around it: a line that heads or leads into
// what follows it, a verdict that concludes a check, or neither. The one place that reads a
// line's text for that; the keep rules and the layout ask it.
#pragma once

#include <cstddef>

#include "viewer/MarkupRecord.h"

class CLineClass {
public:
    enum Kind {
        Other,
        Title,       // a chapter or section title (a heading record)
        SubHeading,  // "（２）許容圧縮応力度", "(２) 継手ボルトの検討"
        Step,        // "施工ステップ 4　施工名称：第4段階"
        Level,       // "2段目 深度 4.500 m", "施工深度 6.000 m", " 2.  深度 4.000 m ～ 8.000 m", "A) 短辺"
        LeadIn,      // a line followed, across empty lines, by an equation, a table or a figure
    };

    // The kind of record `at`, as what follows it makes it.
    static Kind Of(const MarkupDocument& document, size_t at);
    // Every kind but Other: a page break never falls right after such a line.
    static bool Heads(Kind kind) { return kind != Other; }

    // A line of text: a text record with text, or a line shown as it stands.
    static bool IsLine(const MarkupRecord& record);
    // An empty line.
    static bool IsBlank(const MarkupRecord& record);
    // A numbered sub-heading on a line of its own: after leading blanks a number of full- or
    // half-width digits in brackets of either width, then a title of at most kShortTitle
    // characters that holds no "＝", "=" or "。" (a value or a sentence that happens to start
    // with a number is not one).
    static bool IsSubHeading(const MarkupRecord& record);
    // A construction-step line: "施工ステップ" and its number.
    static bool IsStep(const MarkupRecord& record);
    // A level or section line: "…段目 深度 …", "施工深度 …", "2.  深度 a m ～ b m", or a letter
    // in a bracket before a short title ("A) 短辺").
    static bool IsLevel(const MarkupRecord& record);
    // A line that concludes a check: it begins with "よって" ("よって安全である。"). Lines that
    // merely hold the word ("…によって算出する。") are not.
    static bool IsVerdict(const MarkupRecord& record);
    // An equation that compares a value with another ("σ_{s} ＝ 3122.0 ＞ σ_{HNa} ＝ 126.2"): one
    // of its lines holds a sign of order (＞, ＜, ≦, ≧ or their narrow forms). A list of symbols
    // set as an equation between a comparison and its verdict is not one.
    static bool IsComparison(const MarkupRecord& record);
    // The first row of a table that holds values, the rows above it being its head: a row with a
    // cell that begins with a number ("1", "-4077.762", " 0.000 ～ 3.000", "1～0"), of either
    // width. -1 for a table without one (and for any other record).
    static int FirstValueRow(const MarkupRecord& record);
    static constexpr int kShortTitle = 20;
};
