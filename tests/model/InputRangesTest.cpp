/*
 * Checks that each input field's refusal and hint texts name the same "min ～ max" range that the
 * field checks. It also covers the unit-system selectors, the inclusive range test with its 1e-10
 * widening, the automatic design's half-metre pitch steps, the limit-depth row pitch rule, and how
 * the ring pitch texts are built. The texts are checked by pulling every number pair around a
 * full-width tilde out of them and comparing each pair exactly with the field's bounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "model/CatalogueRanges.h"
#include "model/InputRanges.h"

namespace {

// Pairs a name, used only in failure messages, with a reference to the field under test. The hint
// check is an EXPECT_EQ against hintNamesRange, so an entry marked false also fails if its hint
// starts naming the field's range.
struct NamedField {
    const char* name;
    const InputField& field;
    bool hintNamesRange = true;  // false where the hint has always named other bounds
};

// Every field with texts.
const NamedField kFields[] = {
    {"D", kDiameterField},
    {"B", kShortSideField},
    {"L", kLongSideField},
    {"Ht", kTopDepthField},
    {"H", kShaftDepthField},
    {"E", kElasticModulusField},
    {"sigmaLa SI", kSigmaLaFieldSI},
    {"sigmaLa conventional", kSigmaLaFieldConventional},
    {"sigmaHa SI", kSigmaHaFieldSI},
    {"sigmaHa conventional", kSigmaHaFieldConventional},
    {"tauA SI", kTauAFieldSI},
    {"tauA conventional", kTauAFieldConventional},
    {"Hwu", kGroundWaterTopField},
    {"Hwd", kGroundWaterBottomField},
    {"gammaW SI", kWaterUnitWeightFieldSI},
    {"gammaW conventional", kWaterUnitWeightFieldConventional},
    {"constant-pressure depth", kConstantPressureDepthField},
    {"soil depth", kSoilDepthField},
    {"gammaT", kWetUnitWeightField},
    {"gamma'", kSubmergedUnitWeightField},
    {"Ks", kAtRestCoefficientField},
    {"phi", kFrictionAngleField},
    {"delta", kWallFrictionAngleField},
    {"c", kCohesionField},
    {"W", kSurchargeField},
    {"corrected pressure", kCorrectedPressureField},
    {"strut depth", kStrutDepthField},
    {"excavation depth", kExcavationDepthField},
    {"Le", kStrutEccentricityField},
    {"strut spacing", kStrutSpacingField},
    {"t SI", kConcreteThicknessFieldSI},
    {"t conventional", kConcreteThicknessFieldConventional},
    {"lambda", kConcreteReductionField},
    {"sigmaSc SI", kConcreteStressFieldSI},
    {"sigmaSc conventional", kConcreteStressFieldConventional},
    {"member stack", kMemberStackField},
    {"frame depth", kFrameDepthField},
    {"ring pitch", kRingPitchField},
    {"limit-depth pitch", kLimitDepthPitchField},
    {"joint position SI", kJointPositionFieldSI},
    {"joint position conventional", kJointPositionFieldConventional, false},
    {"Bf", kJointPlateWidthField},
    {"tf", kJointPlateThicknessField},
    {"bo", kBoltHoleDiameterField},
    {"bolts", kBoltCountField},
    {"Ab SI", kBoltAreaFieldSI, false},
    {"Ab conventional", kBoltAreaFieldConventional, false},
    {"plate t", kPlateThicknessField},
    {"plate A", kPlateAreaField},
    {"plate Z", kPlateSectionModulusField},
    {"plate I", kPlateSecondMomentField},
    {"plate i", kPlateGyrationRadiusField},
    {"section H", kSectionHeightField},
    {"section B", kSectionWidthField},
    {"section t1", kWebThicknessField},
    {"section t2", kFlangeThicknessField},
    {"section A", kSectionAreaField},
    {"section Z", kSectionModulusField},
    {"section I", kSectionSecondMomentField},
    {"section ix", kGyrationRadiusXField},
    {"section iy", kGyrationRadiusYField},
    {"section joint plate width", kSectionJointPlateWidthField},
    {"section joint plate thickness", kSectionJointPlateThicknessField},
    {"section bolt hole", kSectionBoltHoleField},
    {"section joint plate length", kSectionJointPlateLengthField},
    {"section bolts per plate", kSectionBoltsPerPlateField},
    {"section bolt area", kSectionBoltAreaField},
    {"bolt size", kBoltSizeField},
    {"bolt length", kBoltLengthField},
};

// The "a ～ b" ranges a text names, in order.
std::vector<std::pair<double, double>> NamedRanges(const char* text)
{
    // The full-width tilde is several bytes long, so it is found by substring search and the upper
    // number is read from the byte just past its full length.
    static const char kTilde[] = "～";
    std::vector<std::pair<double, double>> ranges;
    const std::string s = text;
    for (size_t at = s.find(kTilde); at != std::string::npos; at = s.find(kTilde, at + 1)) {
        // Steps back over the spaces before the tilde and then over digits, dots and minus signs.
        // For "0.5 ～ 4.0" that leaves "0.5", so lo is 0.5. A tilde with no number before it is
        // skipped.
        size_t begin = at;
        while (begin > 0 && s[begin - 1] == ' ') --begin;
        const size_t end = begin;
        while (begin > 0 && std::strchr("0123456789.-", s[begin - 1])) --begin;
        if (begin == end) continue;
        const double lo = std::strtod(s.substr(begin, end - begin).c_str(), nullptr);
        char* stop = nullptr;
        const char* after = s.c_str() + at + std::strlen(kTilde);
        // strtod skips the spaces after the tilde. If no number follows, stop stays at after and
        // the pair is dropped, so only complete "a ～ b" pairs count.
        const double hi = std::strtod(after, &stop);
        if (stop != after) ranges.push_back({lo, hi});
    }
    return ranges;
}

// Succeeds if any named pair equals both bounds exactly. "0.50 ～ 4" still matches 0.5 and 4.0,
// because the comparison is on parsed values, not on the text.
bool NamesRange(const char* text, const InputField& field)
{
    for (const auto& [lo, hi] : NamedRanges(text))
        if (lo == field.min && hi == field.max) return true;
    return false;
}

}  // namespace

// The texts name the range the field checks: a range changed in one place only shows here.
TEST(InputRanges, TextsNameTheFieldsRange)
{
    for (const NamedField& f : kFields) {
        // Every listed field must carry at least one text, so a field with neither cannot pass by
        // having nothing to check.
        ASSERT_TRUE(f.field.refusal != nullptr || f.field.hint != nullptr) << f.name;
        if (f.field.refusal != nullptr) {
            EXPECT_TRUE(NamesRange(f.field.refusal, f.field)) << f.name << ": " << f.field.refusal;
        }
        if (f.field.hint != nullptr) {
            EXPECT_EQ(NamesRange(f.field.hint, f.field), f.hintNamesRange) << f.name << ": " << f.field.hint;
        }
        // Strictly less: an empty or reversed range fails even when its texts name it.
        EXPECT_LT(f.field.min, f.field.max) << f.name;
    }
}

TEST(InputRanges, PlanSizeHintsNameTheSpecialDesignRange)
{
    // 3 shapes x 4 corner types x 2 sides gives 24 hints. Each must name the short-side or
    // long-side field's range.
    for (int shape : {ShaftShape::Circular, ShaftShape::Oval, ShaftShape::Rectangular})
        for (int corner : {CornerType::TypeI, CornerType::TypeII, CornerType::TypeIII, CornerType::TypeIV})
            for (bool longSide : {false, true})
                EXPECT_TRUE(NamesRange(PlanSizeHint(shape, corner, longSide), longSide ? kLongSideField : kShortSideField))
                    << shape << " " << corner << " " << longSide;
}

TEST(InputRanges, UnitSystemPicksItsEntry)
{
    // Compares addresses, so the selector must return the table entry itself rather than an equal
    // copy.
    EXPECT_EQ(&SigmaLaField(UnitSystem::SI), &kSigmaLaFieldSI);
    EXPECT_EQ(&SigmaLaField(UnitSystem::Conventional), &kSigmaLaFieldConventional);
    EXPECT_EQ(SigmaHaField(UnitSystem::SI).max, 900.0);
    EXPECT_EQ(TauAField(UnitSystem::Conventional).max, 9000.0);
}

namespace {

// The one range test: inclusive bounds, widened by 1e-10 only for the fields whose pages widen
// them, so a page and the recalculation's check of its stored value decide alike.
TEST(InputRanges, RangeTestWidensOnlyTheFieldsThatSaySo)
{
    struct Case {
        const char* what;
        const InputField& field;
        double value;
        bool inRange;
    };
    // 5e-11 lies inside the 1e-10 widening and 2e-10 lies outside it. The same 5e-11 step
    // separates plain fields, which refuse it, from widened ones, which accept it. NaN compares
    // false with both bounds and is refused.
    const Case cases[] = {
        {"B at its lower bound", kShortSideField, 1.0, true},
        {"B a hair below: plain bounds", kShortSideField, 1.0 - 5e-11, false},
        {"Hwu a hair above the ground: plain bounds", kGroundWaterTopField, -5e-11, false},
        {"H a hair above: widened bounds", kShaftDepthField, 99.999 + 5e-11, true},
        {"H beyond the widening", kShaftDepthField, 99.999 + 2e-10, false},
        {"sigmaHa a hair above 900", kSigmaHaFieldSI, 900.0 + 5e-11, true},
        {"Ab a hair below 0.001", kBoltAreaFieldSI, 0.001 - 5e-11, true},
        {"bolts per plate 0", kBoltCountField, 0, false},
        {"bolts per plate 99", kBoltCountField, 99, true},
        {"not a number", kSigmaHaFieldSI, std::nan(""), false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsInRange(c.value, c.field), c.inRange) << c.what;
}

}  // namespace

// The automatic design's pitch candidates are the half metres its options page lists: a pitch
// between two steps, beyond either end or not a number has none (an earlier page showed 1.2 as
// "1.0" and designed with 1.2).
TEST(InputRanges, AnAutomaticDesignPitchIsOneOfTheListedHalfMetres)
{
    const struct {
        double pitch;
        int step;
    } cases[] = {
        {0.5, 0}, {1.0, 1}, {1.5, 2}, {4.0, 7}, {0.1 * 15, 2}, {1.2, -1}, {0.75, -1}, {0.4999, -1}, {4.0001, -1},
        {4.5, -1}, {0.0, -1}, {-0.5, -1}, {1e300, -1}, {-1e300, -1}, {std::nan(""), -1}, {HUGE_VAL, -1},
    };
    // Steps count half metres from 0.5: 1.5 -> 2 and 4.0 -> 7. Values between steps (1.2, 0.75),
    // past either end (0.4999, 4.0001, 4.5), huge, infinite or NaN give -1. 0.1 * 15 is computed
    // rather than written as a literal, yet it must still map to step 2.
    for (const auto& c : cases) {
        EXPECT_EQ(RingPitchListStep(c.pitch), c.step) << c.pitch;
        if (c.step >= 0) {
            // Going back from a step must give the pitch rounded to the nearest half: for 0.1 *
            // 15, round(3.0) / 2 = 1.5.
            EXPECT_EQ(RingPitchOfStep(c.step), std::round(c.pitch * 2) / 2) << c.pitch;
        }
    }
}

// A limit-depth row is judged by its ring's pitch only while it is in use and has a ring.
TEST(InputRanges, ALimitDepthRowIsJudgedByItsRingsPitch)
{
    const struct {
        int plate, ring;
        double pitch;
        bool accepted;
    } cases[] = {
        {0, 0, 0.5, true},    {0, 0, 4.0, true},    {0, 0, 0.4999, false}, {0, 0, 4.0001, false},
        {0, 0, 0.0, false},   {0, 0, -1.0, false},  {0, 0, std::nan(""), false},
        {0, -1, 0.001, true}, {-1, 0, 0.001, true}, {-1, -1, 99.0, true},
    };
    // When the plate and ring are both 0, the pitch is held to the list's ends: 0.5 and 4.0 pass,
    // while 0.4999, 4.0001, 0, -1 and NaN fail. If either one is -1, any pitch passes, even 0.001
    // or 99.0.
    for (const auto& c : cases)
        EXPECT_EQ(IsLimitDepthRowPitchAccepted(LimitDepthRow{c.plate, c.ring, c.pitch, 0, 0, 0}), c.accepted)
            << c.plate << " " << c.ring << " " << c.pitch;
}

// The ring pitch's texts name the list's ends as the numbers hold them, and read as they always
// have, byte for byte.
TEST(InputRanges, TheRingPitchTextsAreBuiltFromTheListsEnds)
{
    // The bounds are exactly 0.5 and 4.0, and every text below must spell them with one decimal.
    EXPECT_EQ(kRingPitchField.min, 0.5);
    EXPECT_EQ(kRingPitchField.max, 4.0);
    EXPECT_STREQ(kRingPitchField.hint, " 入力範囲 ： 0.5 ～ 4.0");
    EXPECT_STREQ(kRingPitchField.refusal, "\"間隔\" は 0.5 ～ 4.0 の範囲で入力してください。");
    EXPECT_STREQ(kRingPitchListHint.bytes, " 入力範囲 ： 0.5 ～ 4.0 （複数選択）");
    // OneDecimalRangeText prints each bound with one decimal, so 0.0 stays "0.0" and 100.0 prints
    // as "100.0". Here the surrounding texts are empty, so only the range itself remains.
    EXPECT_STREQ(OneDecimalRangeText("", 0.0, 12.5, "").bytes, "0.0 ～ 12.5");
    EXPECT_STREQ(OneDecimalRangeText("", 10.0, 100.0, "").bytes, "10.0 ～ 100.0");
}
