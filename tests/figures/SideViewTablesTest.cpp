// The plate bands and ring marks both side views are drawn from: a side view 1000 units high
// at 100 units per metre, marks on x 105.
#include <gtest/gtest.h>

#include <string>

#include "figures/RoundTol.h"
#include "figures/SideViewTables.h"

namespace {

OuterFrame Section(int plate, int ring, double pitch, double top, double bottom)
{
    return OuterFrame{plate, ring, pitch, top, bottom, bottom - top};
}

struct Mark {
    BOOL runStart;
    int ring;
    double span;
    int y;
};

// The marks on x 105.
void ExpectMarks(const std::vector<Mark>& expected, const RingMarks& rings, const char* name)
{
    ASSERT_EQ(expected.size(), rings.marks.size()) << name;
    for (size_t i = 0; i < expected.size(); ++i) {
        const RingMark& m = rings.marks[i];
        EXPECT_EQ(expected[i].runStart, m.runStart) << name << " mark " << i;
        EXPECT_EQ(expected[i].ring, m.ringSection) << name << " mark " << i;
        EXPECT_DOUBLE_EQ(expected[i].span, m.span) << name << " mark " << i;
        EXPECT_EQ(CPoint(105, expected[i].y), m.position) << name << " mark " << i;
    }
}

TEST(SideViewTablesTest, RingMarksStartRunsAtRingChangesAndEndOnTheBottomLine)
{
    struct Case {
        const char* name;
        std::vector<OuterFrame> frames;
        double depth;  // H, the shaft top at the ground
        std::vector<Mark> marks;
        BOOL endsWithoutRings;
    } cases[] = {
        {"same plate, new ring member at 3 m",
         {Section(0, 0, 1.0, 0, 3), Section(0, 1, 1.0, 3, 6)},
         6,
         {{TRUE, 0, 0, 0}, {FALSE, 0, 1, 100}, {FALSE, 0, 1, 200}, {TRUE, 1, 1, 300}, {FALSE, 1, 1, 400},
          {FALSE, 1, 1, 500}, {FALSE, 1, 1, 1000}},
         FALSE},
        {"last section not a whole number of pitches",
         {Section(0, 0, 1.0, 0, 2.5)},
         2.5,
         {{TRUE, 0, 0, 0}, {FALSE, 0, 1, 100}, {FALSE, 0, 1, 200}, {FALSE, 0, 0.5, 1000}},
         FALSE},
        {"starts without rings",
         {Section(0, -1, 0, 0, 2), Section(0, 0, 1.0, 2, 4)},
         4,
         {{TRUE, 0, 2, 200}, {FALSE, 0, 1, 300}, {FALSE, 0, 1, 1000}},
         FALSE},
        {"ends without rings",
         {Section(0, 0, 1.0, 0, 2), Section(1, -1, 0, 2, 5)},
         5,
         {{TRUE, 0, 0, 0}, {FALSE, 0, 1, 100}, {FALSE, 0, 1, 200}},
         TRUE},
        {"a ring section without a pitch: its top ring and one on the bottom",
         {Section(0, 0, 0, 0, 2)},
         2,
         {{TRUE, 0, 0, 0}, {FALSE, 0, 2, 1000}},
         FALSE},
    };
    const CRect side(0, 0, 100, 1000);
    for (const Case& c : cases) {
        // Shaft bottom at 1000 whatever the depth: the scale only places the marks above it.
        RingMarks rings = BuildRingMarks(c.frames.data(), (int)c.frames.size(), side, 100, 0, c.depth, 105);
        ExpectMarks(c.marks, rings, c.name);
        EXPECT_EQ(c.endsWithoutRings, rings.endsWithoutRings) << c.name;
    }
}

TEST(SideViewTablesTest, AShaftWithMoreRingsThanAnyPageAdmitsGetsNoMarks)
{
    // The deepest shaft the pages admit, from 9.999 m above the ground to 99.999 m below, at the
    // finest stored pitch keeps every ring; a pitch finer than any page admits, read from a
    // file, gives none rather than a ring per fraction of a device unit.
    struct Case {
        const char* name;
        std::vector<OuterFrame> frames;
        size_t marks;
    } cases[] = {
        {"109.998 m at 0.001 m", {Section(0, 0, 0.001, -9.999, 99.999)}, 109999},
        {"two sections at 0.001 m", {Section(0, 0, 0.001, -9.999, 50), Section(0, 1, 0.001, 50, 99.999)}, 109999},
        {"99.999 m at 0.0005 m", {Section(0, 0, 0.0005, 0, 99.999)}, 0},
        {"a pitch of the smallest double", {Section(0, 0, 4.9e-324, 0, 10)}, 0},
        {"a section 1e308 m long", {Section(0, 0, 1.0, 0, 10), Section(0, 0, 1.0, 10, 1e308)}, 0},
        {"rings beyond the cap in a section without a ring",
         {Section(0, -1, 0.0005, 0, 99.999), Section(0, 0, 1.0, 99.999, 101.999)}, 3},
    };
    for (const Case& c : cases) {
        RingMarks rings = BuildRingMarks(c.frames.data(), (int)c.frames.size(), CRect(0, 0, 100, 1000), 0.01,
                                         c.frames[0].zTop, c.frames.back().zBottom - c.frames[0].zTop, 105);
        EXPECT_EQ(c.marks, rings.marks.size()) << c.name;
    }
}

TEST(SideViewTablesTest, MarksOnOneRowOfTheDeviceAreDrawnOnceKeepingRunStartsAndTheBottomMark)
{
    // Marks given as they come from BuildRingMarks: run start, ring section, span, y.
    struct Case {
        const char* name;
        std::vector<Mark> given;
        std::vector<Mark> kept;
    } cases[] = {
        {"marks apart stay as they are",
         {{TRUE, 0, 0, 0}, {FALSE, 0, 1, 1}, {FALSE, 0, 1, 2}},
         {{TRUE, 0, 0, 0}, {FALSE, 0, 1, 1}, {FALSE, 0, 1, 2}}},
        {"marks on the row of the one kept before go; their spans go to the next one kept",
         {{TRUE, 0, 0, 0}, {FALSE, 0, 0.25, 0}, {FALSE, 0, 0.25, 0}, {FALSE, 0, 0.25, 1}, {FALSE, 0, 0.25, 1},
          {FALSE, 0, 0.25, 2}, {FALSE, 0, 0.25, 3}},
         {{TRUE, 0, 0, 0}, {FALSE, 0, 0.75, 1}, {FALSE, 0, 0.5, 2}, {FALSE, 0, 0.25, 3}}},
        {"a run start takes the place of the mark on its row",
         {{TRUE, 0, 0, 0}, {FALSE, 0, 0.25, 1}, {FALSE, 0, 0.25, 1}, {TRUE, 1, 0.25, 1}, {FALSE, 1, 0.25, 1},
          {FALSE, 1, 1, 5}},
         {{TRUE, 0, 0, 0}, {TRUE, 1, 0.75, 1}, {FALSE, 1, 1.25, 5}}},
        {"the lowest mark takes the place of the mark on its row",
         {{TRUE, 0, 0, 0}, {FALSE, 0, 1, 4}, {FALSE, 0, 0.25, 5}, {FALSE, 0, 0.25, 5}, {FALSE, 0, 0.25, 5}},
         {{TRUE, 0, 0, 0}, {FALSE, 0, 1, 4}, {FALSE, 0, 0.75, 5}}},
        {"run starts on one row both stay, and so does the lowest mark on theirs",
         {{TRUE, 0, 0, 3}, {TRUE, 1, 0.25, 3}, {FALSE, 1, 0.25, 3}},
         {{TRUE, 0, 0, 3}, {TRUE, 1, 0.25, 3}, {FALSE, 1, 0.25, 3}}},
        {"one mark", {{TRUE, 0, 1, 7}}, {{TRUE, 0, 1, 7}}},
        {"no marks", {}, {}},
    };
    for (const Case& c : cases) {
        RingMarks rings;
        for (const Mark& m : c.given) rings.marks.push_back(RingMark{m.runStart, m.ring, m.span, CPoint(105, m.y)});
        KeepMarksApart(rings);
        ExpectMarks(c.kept, rings, c.name);
    }
}

// The figure lets marks go as it makes them: what it keeps must be what keeping them apart after
// making them all keeps, spans added exactly the same way, at scales where rows hold one ring, a
// few and thousands, across run changes, a short last section and a shaft ending without rings.
TEST(SideViewTablesTest, MarksLetGoAsTheyAreMadeAreThoseKeptApartAfterwards)
{
    const struct Case {
        const char* name;
        std::vector<OuterFrame> frames;
    } cases[] = {
        {"one run, a whole number of pitches", {Section(0, 0, 0.5, 0, 10)}},
        {"runs changing at a boundary and after a section without rings",
         {Section(0, 0, 0.3, 0, 2.2), Section(0, 1, 0.25, 2.2, 4), Section(1, -1, 0, 4, 5.5),
          Section(1, 1, 0.25, 5.5, 7.3)}},
        {"a last section without rings", {Section(0, 0, 0.4, 0, 3), Section(1, -1, 0, 3, 5)}},
        {"sections without rings first", {Section(0, -1, 0, 0, 1.5), Section(0, 0, 0.2, 1.5, 4.1)}},
        {"no rings at all", {Section(0, -1, 0, 0, 3)}},
        {"a pitch far finer than a unit", {Section(0, 0, 0.001, 0, 60), Section(0, 1, 0.001, 60, 99.999)}},
        {"beyond the cap", {Section(0, 0, 0.0005, 0, 99.999)}},
    };
    for (const Case& c : cases)
        for (double scale : {100.0, 7.0, 0.5, 0.01}) {
            const int n = (int)c.frames.size();
            const double depth = c.frames.back().zBottom;
            const CRect side(0, 0, 100, ToDevice(depth * scale));
            RingMarks all = BuildRingMarks(c.frames.data(), n, side, scale, 0, depth, 105);
            KeepMarksApart(all);
            const RingMarks kept = BuildRingMarksKeptApart(c.frames.data(), n, side, scale, 0, depth, 105);
            const std::string what = std::string(c.name) + " at " + std::to_string(scale);
            EXPECT_EQ(all.endsWithoutRings, kept.endsWithoutRings) << what;
            ASSERT_EQ(all.marks.size(), kept.marks.size()) << what;
            for (size_t i = 0; i < all.marks.size(); ++i) {
                EXPECT_EQ(all.marks[i].runStart, kept.marks[i].runStart) << what << " mark " << i;
                EXPECT_EQ(all.marks[i].ringSection, kept.marks[i].ringSection) << what << " mark " << i;
                EXPECT_EQ(all.marks[i].span, kept.marks[i].span) << what << " mark " << i;
                EXPECT_EQ(all.marks[i].position, kept.marks[i].position) << what << " mark " << i;
            }
        }
}

TEST(SideViewTablesTest, PlateBandsMergeSectionsOfOnePlate)
{
    const OuterFrame frames[] = {Section(0, 0, 1.0, 1, 3), Section(0, 1, 1.0, 3, 6), Section(2, -1, 0, 6, 8.5)};
    // Side from the ground (0) to the bottom (950); the shaft top 1 m down (ht 100).
    std::vector<PlateBand> bands = BuildPlateBands(frames, 3, CRect(10, 0, 110, 950), 100, 100, 1);
    ASSERT_EQ(3u, bands.size());
    EXPECT_EQ(CPoint(10, 100), bands[0].boundary);
    EXPECT_EQ(0, bands[1].linerPlate);
    EXPECT_DOUBLE_EQ(5.0, bands[1].length);
    EXPECT_EQ(CPoint(10, 600), bands[1].boundary);
    EXPECT_EQ(2, bands[2].linerPlate);
    EXPECT_EQ(CPoint(10, 950), bands[2].boundary) << "the last band ends on the bottom line";
    EXPECT_EQ(1u, BuildPlateBands(frames, 0, CRect(10, 0, 110, 950), 0, 100, 0).size());
}

// Each band's boundary stands where its own depth scales to, as the supports and ring marks do:
// lengths scaled and cut one by one lost up to a unit each, and a run of bands a few units
// thin stood higher and higher above their depths, the last stretched to the bottom line.
TEST(SideViewTablesTest, PlateBandsStandAtTheirOwnDepths)
{
    struct Case {
        const char* name;
        double top;     // Ht: the ground at y 0
        double scale;   // units a metre
        double length;  // of each of six sections, alternating plates
    } cases[] = {{"3.75 units a band from the ground", 0, 10, 0.375},
                 {"3.3 units a band from 1.25 m down", 1.25, 10, 0.33},
                 {"4.9 units a band, the top 0.5 m above the ground", -0.5, 7, 0.7}};
    for (const Case& c : cases) {
        OuterFrame frames[6];
        for (int i = 0; i < 6; ++i)
            frames[i] = Section(i % 2, -1, 0, c.top + i * c.length, c.top + (i + 1) * c.length);
        const int ht = (int)(c.top * c.scale), bottom = (int)((c.top + 6 * c.length) * c.scale);
        const std::vector<PlateBand> bands = BuildPlateBands(frames, 6, CRect(10, 0, 110, bottom), ht, c.scale, c.top);
        ASSERT_EQ(7u, bands.size()) << c.name;
        for (size_t j = 1; j + 1 < bands.size(); ++j)
            EXPECT_EQ(CPoint(10, (int)((c.top + double(j) * c.length) * c.scale)), bands[j].boundary)
                << c.name << " band " << j;
        EXPECT_EQ(CPoint(10, bottom), bands.back().boundary) << c.name;
    }
}

// A project saved with its inputs only holds every section's top (and length) 0: each section
// still draws the stretch from where the page derives its top (the bottom above, the first the
// shaft's top), not bottom less a top of 0 (which would stack 4, 8 and 12 m sections into 24 m,
// or with the shaft's top 1 m below the ground draw the first 5 m and run 1 m past the bottom).
TEST(SideViewTablesTest, SectionsWhoseTopsWereNeverDerivedDrawTheStretchFromWhereEachBegins)
{
    struct Case {
        const char* name;
        double top;  // Ht: the ground at y 0, 100 units a metre
    } cases[] = {{"the shaft's top at the ground", 0}, {"the shaft's top 1 m below the ground", 1},
                 {"the shaft's top 2.5 m below the ground", 2.5}, {"the shaft's top 1 m above the ground", -1}};
    for (const Case& c : cases) {
        const double t = c.top;
        const OuterFrame frames[] = {OuterFrame{0, 0, 1.0, 0, t + 4, 0}, OuterFrame{1, 0, 1.0, 0, t + 8, 0},
                                     OuterFrame{2, -1, 0, 0, t + 12, 0}};
        const int ht = (int)(t * 100), bottom = ht + 1200;
        const std::vector<PlateBand> bands = BuildPlateBands(frames, 3, CRect(10, 0, 110, bottom), ht, 100, t);
        ASSERT_EQ(4u, bands.size()) << c.name;
        for (size_t j = 1; j < bands.size(); ++j) EXPECT_DOUBLE_EQ(4.0, bands[j].length) << c.name << " band " << j;
        EXPECT_EQ(CPoint(10, ht + 400), bands[1].boundary) << c.name;
        EXPECT_EQ(CPoint(10, ht + 800), bands[2].boundary) << c.name;

        const RingMarks rings = BuildRingMarks(frames, 3, CRect(10, 0, 110, bottom), 100, t, 12, 105);
        ASSERT_EQ(9u, rings.marks.size()) << c.name << ": a ring at the top and one per metre down 8 m";
        EXPECT_EQ(CPoint(105, ht), rings.marks.front().position) << c.name;
        EXPECT_EQ(CPoint(105, ht + 800), rings.marks.back().position) << c.name;
        EXPECT_TRUE(rings.endsWithoutRings) << c.name;
    }
}

}  // namespace
