/*
 * Tests the standard-size rules: circle, oval and rectangle sizes against a height, plate
 * thickness and ring member against the shaft diameter, and the ranged and millimetre comparisons.
 * The size rules read shared globals (g_CornerType, g_DesignConditions.shortSide, the liner-plate
 * and steel-section catalogues), so each case sets them just before its call. The catalogue helper
 * overwrites the first entry and the count of both catalogues, and these tests leave them that
 * way. The bad-section out parameter starts at a sentinel, so a case can tell a failure that names
 * a section from a success that leaves it alone.
 */
#include <gtest/gtest.h>

#include "model/ProjectModel.h"
#include "model/StandardRange.h"

TEST(StandardRange, CircleOval)
{
    // Each case gives b, l and h; l is read only by the oval rule, because IsStandardCircle takes
    // just b and h.
    struct Case {
        double b, l, h;
        bool oval;
        BOOL expected;
    } cases[] = {
        {2.0, 0, 10.0, false, TRUE},  {2.0, 0, 10.2, false, FALSE}, {2.05, 0, 10.0, false, FALSE},
        {6.5, 0, 0.5, false, TRUE},   {1.1, 0, 5.0, false, FALSE},  {1.2, 0, 5.0, false, TRUE},
        {6.6, 0, 5.0, false, FALSE},  {3.7, 0, 12.5, false, TRUE},  // 3.7 built by adding 0.1
        {2.0, 2.157, 6.0, true, TRUE}, {2.0, 2.0, 6.0, true, TRUE}, {2.0, 2.1, 6.0, true, FALSE},
        {1.4, 1.4, 6.0, true, FALSE}, {6.5, 6.5 + 1.57, 3.0, true, TRUE},
        {2.0, 2.157, 6.3, true, FALSE},
    };
    for (const Case& c : cases) {
        BOOL result = c.oval ? IsStandardOval(c.b, c.l, c.h) : IsStandardCircle(c.b, c.h);
        EXPECT_EQ(result, c.expected) << c.b << " " << c.l << " " << c.h;
    }
}

TEST(StandardRange, RectangleByCornerType)
{
    struct Case {
        int corner;
        double b, l, h;
        BOOL expected;
    } cases[] = {
        {3, 1.650, 1.964, 7.5, TRUE},   // 1570 + 80 and 1884 + 80 mm
        {2, 1.650, 1.964, 7.5, FALSE},  // type II is never standard
        {1, 1.636, 1.950, 7.5, TRUE},   // 1570 + 66 and 1884 + 66 mm
        {4, 1.636, 1.950, 7.5, TRUE},
        {1, 1.650, 1.964, 7.5, FALSE},
        {3, 1.650, 1.964, 7.4, FALSE},
        {5, 1.650, 1.964, 7.5, FALSE},
    };
    for (const Case& c : cases) {
        g_CornerType = c.corner;
        EXPECT_EQ(IsStandardRect(c.b, c.l, c.h), c.expected) << "corner " << c.corner << " " << c.b;
    }
    // Sets the corner type back to 3 so that later tests are not left with the last case's 5.
    g_CornerType = 3;
}

namespace {

// One section with the given plate thickness or ring, on a shaft of diameter d (m).
struct SectionCheck {
    // Metres; it becomes g_DesignConditions.shortSide, the size the rules read as the diameter.
    double diameter;
    double plateThickness;  // mm, 0 for none
    double ringH, ringB;    // mm, 0 for no ring
};

// Replaces both catalogues with a single entry each. The section points at plate 0, and at ring 0
// only when a ring height is given, otherwise at -1.
void SetUpCatalogue(const SectionCheck& c, OuterFrame& section)
{
    g_DesignConditions.shortSide = c.diameter;
    g_LinerPlateCount = 1;
    g_LinerPlates[0] = LinerPlate{c.plateThickness, 1, 1, 1, 1};
    g_SteelSectionCount = 1;
    g_SteelSections[0] = SteelSection{};
    g_SteelSections[0].height = c.ringH;
    g_SteelSections[0].width = c.ringB;
    section = OuterFrame{0, c.ringH > 0 ? 0 : -1, 1.0, 0, 1, 1};
}

}  // namespace

TEST(StandardRange, PlateThicknessByDiameter)
{
    struct Case {
        SectionCheck check;
        BOOL expected;
    } cases[] = {
        {{1.400, 4.5, 0, 0}, FALSE}, {{1.401, 4.5, 0, 0}, TRUE},  {{1.400, 4.0, 0, 0}, TRUE},
        {{1.600, 5.3, 0, 0}, FALSE}, {{1.601, 5.3, 0, 0}, TRUE},  {{2.400, 6.0, 0, 0}, FALSE},
        {{2.401, 7.0, 0, 0}, TRUE},  {{2.000, 3.5, 0, 0}, FALSE},  // not a standard thickness
        {{2.400, 5.3, 0, 0}, TRUE},
    };
    for (const Case& c : cases) {
        OuterFrame sections[2];
        SetUpCatalogue(c.check, sections[0]);
        // The second section also uses plate 0, so both sections carry the thickness under test.
        sections[1] = OuterFrame{0, -1, 0, 1, 2, 1};
        // -7 is a sentinel: a passing check must leave it, and a failing one must set it to the
        // failing section, here section 0.
        int bad = -7;
        EXPECT_EQ(CheckStandardPlateThickness(sections, 2, &bad), c.expected)
            << c.check.diameter << " " << c.check.plateThickness;
        EXPECT_EQ(bad, c.expected ? -7 : 0);
    }
}

// At 2.500 m an H-100x100 ring is refused and H-125x125 accepted, but H-150x125 is not. A section
// without a ring passes at any diameter.
TEST(StandardRange, RingMemberByDiameter)
{
    struct Case {
        SectionCheck check;
        BOOL expected;
    } cases[] = {
        {{2.500, 2.7, 100, 100}, FALSE}, {{2.499, 2.7, 100, 100}, TRUE}, {{1.999, 2.7, 100, 100}, FALSE},
        {{2.500, 2.7, 125, 125}, TRUE},  {{2.500, 2.7, 150, 125}, FALSE}, {{5.100, 2.7, 150, 150}, TRUE},
        {{6.501, 2.7, 150, 150}, FALSE}, {{3.000, 2.7, 200, 200}, FALSE},
        {{1.500, 2.7, 0, 0}, TRUE},      // no ring: nothing to check
    };
    for (const Case& c : cases) {
        OuterFrame sections[1];
        SetUpCatalogue(c.check, sections[0]);
        int bad = -7;
        EXPECT_EQ(CheckStandardRingMember(sections, 1, &bad), c.expected)
            << c.check.diameter << " H-" << c.check.ringH << "x" << c.check.ringB;
        EXPECT_EQ(bad, c.expected ? -7 : 0);
    }
}

TEST(StandardRange, SectionWithoutACatalogueEntryFails)
{
    // A section whose plate or ring index lies outside the catalogue is not standard; it must
    // not be looked up.
    g_DesignConditions.shortSide = 2.0;
    // The first section has no plate (-1); the second names ring 100 while the catalogue holds
    // only one section.
    OuterFrame sections[] = {{-1, -1, 0, 0, 1, 1}, {0, 100, 1, 1, 2, 1}};
    int bad = -1;
    EXPECT_FALSE(CheckStandardPlateThickness(sections, 1, &bad));
    EXPECT_EQ(bad, 0);
    // bad is not checked again here; only the refusal itself is expected.
    EXPECT_FALSE(CheckStandardRingMember(sections + 1, 1, &bad));
}

TEST(StandardRange, RangeAndMillimetreComparison)
{
    // The upper bound gives way by 5e-11 but not by 2e-10.
    EXPECT_TRUE(IsInRangeTol(0.001, 0.001, 99.999));
    EXPECT_TRUE(IsInRangeTol(99.999 + 5e-11, 0.001, 99.999));
    EXPECT_FALSE(IsInRangeTol(99.999 + 2e-10, 0.001, 99.999));
    EXPECT_FALSE(IsInRangeTol(0.0009, 0.001, 99.999));

    struct Case {
        double a, b;
        int expected;
    } cases[] = {
        {1.0004, 1.0, 0}, {1.0011, 1.0, 1}, {1.0, 1.0011, -1}, {1.001, 1.0, 1},
        {-1.0, -1.0009, 0}, {0.0, 0.0, 0},
    };
    // Differences under a millimetre compare as equal: 1.0004 against 1.0 gives 0, and 1.001
    // against 1.0 already gives 1.
    for (const Case& c : cases)
        EXPECT_EQ(CompareMm(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}
