// What the search for the labels' order found already: the same labels about a label, in any
// order, with the same chain, ask the same question; anything else that stands otherwise asks
// another.
#include <gtest/gtest.h>

#include "figures/LabelPlaceMemo.h"

namespace {

// Both leader points default to CPoint(), and the "no leader" case relies on that default.
CDimensionLabelPlacer::Place At(int along, int across, CPoint from = CPoint(), CPoint to = CPoint())
{
    return CDimensionLabelPlacer::Place{along, across, from, to};
}

}  // namespace

// Two memos given the same two labels in swapped order must give equal keys. Each case then
// changes one input from that baseline and expects another key.
TEST(LabelPlaceMemoTest, TheSameLabelsInAnyOrderAskTheSameQuestionAndAnythingPlacedOtherwiseAnother)
{
    DimensionLabelChain chain;
    chain.count = 2;
    chain.lastFrom = 10;
    chain.lastTo = 40;
    // Every field is set away from its default, so each copy below differs from this chain in one
    // field only.
    chain.lastEndToEnd = TextEndToEnd{5, 9};

    CLabelPlaceMemo inOrder, exchanged;
    inOrder.Placed(0, true, At(10, 20), true);
    inOrder.Placed(1, false, At(30, 20, CPoint(30, 5), CPoint(60, 5)), true);
    // Label 1 is recorded before label 0, the reverse of inOrder.
    exchanged.Placed(1, false, At(30, 20, CPoint(30, 5), CPoint(60, 5)), true);
    exchanged.Placed(0, true, At(10, 20), true);
    const CLabelPlaceMemo::Key question = inOrder.Question(2, false, chain);
    EXPECT_EQ(question, exchanged.Question(2, false, chain));

    // Each of these stands otherwise, and the placer may answer otherwise.
    struct Case {
        const char* what;
        size_t dimension;
        bool withFirst;
        DimensionLabelChain chain;
        CDimensionLabelPlacer::Place second;
        bool secondDrawn;
    };
    // Each copy changes one field: lastFlipped set, lastTo 40 to 41, wanted room 9 to 9.5, count 2
    // to 3.
    DimensionLabelChain flipped = chain, longer = chain, wider = chain, counted = chain;
    flipped.lastFlipped = true;
    longer.lastTo = 41;
    wider.lastEndToEnd.wanted = 9.5;
    counted.count = 3;
    const Case cases[] = {
        {"another dimension", 3, false, chain, At(30, 20, CPoint(30, 5), CPoint(60, 5)), true},
        {"its first extension line", 2, true, chain, At(30, 20, CPoint(30, 5), CPoint(60, 5)), true},
        {"the previous label flipped", 2, false, flipped, At(30, 20, CPoint(30, 5), CPoint(60, 5)), true},
        {"the previous label longer", 2, false, longer, At(30, 20, CPoint(30, 5), CPoint(60, 5)), true},
        {"the previous label's room", 2, false, wider, At(30, 20, CPoint(30, 5), CPoint(60, 5)), true},
        {"the chain's count", 2, false, counted, At(30, 20, CPoint(30, 5), CPoint(60, 5)), true},
        {"a label along", 2, false, chain, At(31, 20, CPoint(30, 5), CPoint(60, 5)), true},
        {"a label across", 2, false, chain, At(30, 21, CPoint(30, 5), CPoint(60, 5)), true},
        {"a leader's start", 2, false, chain, At(30, 20, CPoint(30, 6), CPoint(60, 5)), true},
        {"a leader's end", 2, false, chain, At(30, 20, CPoint(30, 5), CPoint(61, 5)), true},
        {"no leader", 2, false, chain, At(30, 20), true},
        {"a label left out", 2, false, chain, At(30, 20, CPoint(30, 5), CPoint(60, 5)), false},
    };
    // A fresh memo per case records label 0 as the baseline did, so only the case's own change can
    // alter the key.
    for (const Case& c : cases) {
        CLabelPlaceMemo memo;
        memo.Placed(0, true, At(10, 20), true);
        memo.Placed(1, false, c.second, c.secondDrawn);
        EXPECT_NE(question, memo.Question(c.dimension, c.withFirst, c.chain)) << c.what;
    }
}

// Answer gives null for a key nothing was remembered under. Placed adds labels, which changes
// later questions, and Truncate(0) drops them again.
TEST(LabelPlaceMemoTest, AnAnswerIsFoundForItsQuestionOnlyAndLabelsForgottenAskAsBefore)
{
    DimensionLabelChain chain;
    CLabelPlaceMemo memo;
    // No labels are placed yet, so this key rests only on the dimension, the flag and the default
    // chain.
    const CLabelPlaceMemo::Key first = memo.Question(0, true, chain);
    EXPECT_EQ(nullptr, memo.Answer(first));
    memo.Remember(first, CLabelPlaceMemo::PlacedLabel{At(4, 5), 3});
    ASSERT_NE(nullptr, memo.Answer(first));
    EXPECT_EQ(4, memo.Answer(first)->place.along);
    EXPECT_EQ(3, memo.Answer(first)->seen);

    // A label placed since asks another question; forgotten again (the trial rewound), the
    // first one stands.
    memo.Placed(0, true, At(4, 5), true);
    EXPECT_EQ(1u, memo.Size());
    const CLabelPlaceMemo::Key second = memo.Question(1, false, chain);
    EXPECT_NE(first, second);
    EXPECT_EQ(nullptr, memo.Answer(second));
    // Truncating to zero labels restores the state the first question was asked in, so asking
    // again gives the same key.
    memo.Truncate(0);
    EXPECT_EQ(first, memo.Question(0, true, chain));
}
