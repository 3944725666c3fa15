// The input fields of the pages, grouped by page: range, format, hint and refusal of each, read
// by the page, its grid and the recalculation's check of the stored project, so that a project
// the page accepts can be recalculated. A field whose page compares with bounds widened by
// kRangeTolerance carries it, so that every check of that field widens them alike. Where the
// recalculation admits a different range than the page, it has an entry of its own that says why.
#pragma once

#include <cmath>

#include "calc/Enums.h"
#include "calc/RingPitch.h"
#include "model/FieldText.h"
#include "model/InputField.h"
#include "model/ProjectModel.h"
#include "model/Tolerance.h"

// A field whose range and texts follow the unit system: the SI entry or the conventional one.
inline const InputField& ByUnitSystem(int unitSystem, const InputField& si, const InputField& conventional)
{
    return unitSystem == UnitSystem::SI ? si : conventional;
}

// ---- design conditions -----------------------------------------------------------------------

// Plan dimensions D, B and L, m. The hints of B and L name the standard design of the shape as
// well: PlanSizeHint.
inline constexpr InputField kDiameterField = {
    1.0, 99.999, "+6.3f", " 標準設計: 1.2 ～ 6.5 (入力ﾋﾟｯﾁ 0.1m)  特殊設計: 1.0 ～ 99.999",
    "\"立坑直径 Ｄ\" は 1.0 ～ 99.999 の範囲で入力してください。"};
inline constexpr InputField kShortSideField = {
    1.0, 99.999, "+6.3f", nullptr, "\"立坑短径 Ｂ\" は 1.0 ～ 99.999 の範囲で入力してください。"};
inline constexpr InputField kLongSideField = {
    1.0, 99.999, "+6.3f", nullptr, "\"立坑長径 Ｌ\" は 1.0 ～ 99.999 の範囲で入力してください。"};
// The hint of a plan dimension of a shaft of the given shape and corner type (a circular shaft's
// disabled long side keeps the rectangular texts).
inline const char* PlanSizeHint(int shape, int cornerType, bool longSide)
{
    if (shape == ShaftShape::Circular && !longSide) return kDiameterField.hint;
    if (shape == ShaftShape::Oval)
        return longSide ? " 標準設計: 長径－短径＝ (ﾎﾞﾙﾄ孔数 ＠ 0.157)  特殊設計: 1.0 ～ 99.999"
                        : " 標準設計: 1.5 ～ 6.5 (入力ﾋﾟｯﾁ 0.1m)  特殊設計: 1.0 ～ 99.999";
    switch (cornerType) {
    case CornerType::TypeI:
    case CornerType::TypeIV: return " 標準設計: (ﾎﾞﾙﾄ孔数 ＠ 0.157)＋0.066(ｱﾝｸﾞﾙ長)  特殊設計: 1.0 ～ 99.999";
    case CornerType::TypeIII: return " 標準設計: (ﾎﾞﾙﾄ孔数 ＠ 0.157)＋0.080(ｱﾝｸﾞﾙ長)  特殊設計: 1.0 ～ 99.999";
    default: return " 特殊設計: 1.0 ～ 99.999";
    }
}
// Depth of the shaft top Ht, m (negative above the ground).
inline constexpr InputField kTopDepthField = {
    -9.999, 99.999, "6.3f", " 入力範囲 ： -9.999 ～ 99.999",
    "\"立坑上面の深度 Ｈt\" は -9.999 ～ 99.999 の範囲で入力してください。", kRangeTolerance};
// Shaft depth H, m.
inline constexpr InputField kShaftDepthField = {
    0.5, 99.999, "+6.3f", " 入力範囲 ： 0.5 ～ 99.999", "\"立坑深度 Ｈ\" は 0.5 ～ 99.999 の範囲で入力してください。", kRangeTolerance};
// Modulus E, in the unit of either system.
inline constexpr InputField kElasticModulusField = {
    1.0, 9.9, "+5.2f", " 入力範囲 ： 1.0 ～ 9.9 →初期設定可能", "\"ﾔﾝｸﾞ係数 Ｅ\" は 1.0 ～ 9.9 の範囲で入力してください。"};
// The recalculation admits a stored E up to 99.9, ten times the page's bound: keep the two apart.
inline constexpr InputField kStoredElasticModulusField = {1.0, 99.9, nullptr, nullptr, nullptr};
// Allowable stresses σLa (σca), σHa (σsa) and τa: 10 up to 900 N/mm² in SI units, 9000 kgf/cm²
// in conventional units.
inline constexpr InputField kSigmaLaFieldSI = {
    10.0, 900.0, "+3.0f", " 入力範囲 ： 10 ～ 900  選択肢 120 or 180 →初期設定可能",
    "\"σca\" は 10 ～ 900 の範囲で入力してください。", kRangeTolerance};
inline constexpr InputField kSigmaLaFieldConventional = {
    10.0, 9000.0, "+4.0f", " 入力範囲 ： 10 ～ 9000  選択肢 1200 or 1800 →初期設定可能",
    "\"σca\" は 10 ～ 9000 の範囲で入力してください。", kRangeTolerance};
inline constexpr InputField kSigmaHaFieldSI = {
    10.0, 900.0, "+3.0f", " 入力範囲 ： 10 ～ 900 選択肢 140 or 210 →初期設定可能",
    "\"σsa\" は 10 ～ 900 の範囲で入力してください。", kRangeTolerance};
inline constexpr InputField kSigmaHaFieldConventional = {
    10.0, 9000.0, "+4.0f", " 入力範囲 ： 10 ～ 9000  選択肢 1400 or 2100 →初期設定可能",
    "\"σsa\" は 10 ～ 9000 の範囲で入力してください。", kRangeTolerance};
inline constexpr InputField kTauAFieldSI = {
    10.0, 900.0, "+3.0f", " 入力範囲 ： 10 ～ 900  →初期設定可能", "\"τa\" は 10 ～ 900 の範囲で入力してください。", kRangeTolerance};
inline constexpr InputField kTauAFieldConventional = {
    10.0, 9000.0, "+4.0f", " 入力範囲 ： 10 ～ 9000  →初期設定可能", "\"τa\" は 10 ～ 9000 の範囲で入力してください。", kRangeTolerance};
inline const InputField& SigmaLaField(int unitSystem)
{
    return ByUnitSystem(unitSystem, kSigmaLaFieldSI, kSigmaLaFieldConventional);
}
inline const InputField& SigmaHaField(int unitSystem)
{
    return ByUnitSystem(unitSystem, kSigmaHaFieldSI, kSigmaHaFieldConventional);
}
inline const InputField& TauAField(int unitSystem) { return ByUnitSystem(unitSystem, kTauAFieldSI, kTauAFieldConventional); }

// ---- groundwater ------------------------------------------------------------------------------

// Depths of the groundwater's top Hwu and bottom Hwd, m.
inline constexpr InputField kGroundWaterTopField = {
    0.0, 99.999, "+6.3f", " 入力範囲 ： 0.000 ～ 99.999",
    "\"地下水位の深度開始面 Ｈwu\" は 0.000 ～ 99.999 の範囲で入力してください。"};
inline constexpr InputField kGroundWaterBottomField = {
    0.0, 99.999, "+6.3f", " 入力範囲 ： 0.000 ～ 99.999",
    "\"地下水位の深度終了面 Ｈwd\" は 0.000 ～ 99.999 の範囲で入力してください。"};
// Unit weight of water γw: kN/m^3 in SI units, tf/m^3 in conventional units.
inline constexpr InputField kWaterUnitWeightFieldSI = {
    0.1, 20.0, "+6.3f", " 入力範囲 ： 0.1 ～ 20.0 →初期設定可能",
    "\"水の単位体積重量 γw\" は 0.1 ～ 20.0 の範囲で入力してください。"};
inline constexpr InputField kWaterUnitWeightFieldConventional = {
    0.1, 2.0, "+6.3f", " 入力範囲 ： 0.1 ～ 2.0 →初期設定可能",
    "\"水の単位体積重量 γw\" は 0.1 ～ 2.0 の範囲で入力してください。"};
inline const InputField& WaterUnitWeightField(int unitSystem)
{
    return ByUnitSystem(unitSystem, kWaterUnitWeightFieldSI, kWaterUnitWeightFieldConventional);
}
// The recalculation checks a stored γw against the SI bound in either unit system: keep it apart.
inline constexpr InputField kStoredWaterUnitWeightField = {0.1, 20.0, nullptr, nullptr, nullptr};

// ---- soil conditions --------------------------------------------------------------------------

// Depth below which the earth pressure stays constant, m.
inline constexpr InputField kConstantPressureDepthField = {
    0.001, 99.999, "+6.3f", " 入力範囲 ： 0.001 ～ 99.999",
    "\"土圧が一定となる深度\" は 0.001 ～ 99.999 の範囲で入力してください。"};

// ---- soil layers --------------------------------------------------------------------------------

// Bottom depth of a layer, m.
inline constexpr InputField kSoilDepthField = {
    0.001, 99.999, "+6.3f", " 入力範囲 ： 0.001 ～ 99.999", "\"深度\" は 0.001 ～ 99.999 の範囲で入力してください。"};
// Wet and submerged unit weights γt and γ'.
inline constexpr InputField kWetUnitWeightField = {
    0.1, 30.0, "+6.3f", " 入力範囲 ： 0.1 ～ 30.0", "\"湿潤単位体積重量 γt\" は 0.1 ～ 30.0 の範囲で入力してください。"};
inline constexpr InputField kSubmergedUnitWeightField = {
    0.1, 30.0, "+6.3f", " 入力範囲 ： 0.1 ～ 30.0", "\"水中単位体積重量 γ'\" は 0.1 ～ 30.0 の範囲で入力してください。"};
// At-rest coefficient Ks.
inline constexpr InputField kAtRestCoefficientField = {
    0.0, 1.0, "+5.3f", " 入力範囲 ： 0.0 ～ 1.0", "\"静止土圧係数 Ｋs\" は 0.0 ～ 1.0 の範囲で入力してください。"};
// Friction angles φ and δ, degrees.
inline constexpr InputField kFrictionAngleField = {
    0.0, 45.0, "+5.2f", " 入力範囲 ： 0.0 ～ 45.0", "\"内部摩擦角 φ\" は 0.0 ～ 45.0 の範囲で入力してください。"};
inline constexpr InputField kWallFrictionAngleField = {
    0.0, 45.0, "+5.2f", " 入力範囲 ： 0.0 ～ 45.0", "\"壁面摩擦角 δ\" は 0.0 ～ 45.0 の範囲で入力してください。"};
// Cohesion c.
inline constexpr InputField kCohesionField = {
    0.0, 9999.0, "+8.3f", " 入力範囲 ： 0.0 ～ 9999.0", "\"粘着力 Ｃ\" は 0.0 ～ 9999.0 の範囲で入力してください。"};
// Surcharge W.
inline constexpr InputField kSurchargeField = {
    0.0, 9999.0, "+8.3f", " 入力範囲 ： 0.0 ～ 9999.0", "\"上載荷重 Ｗ\" は 0.0 ～ 9999.0 の範囲で入力してください。"};

// ---- earth-pressure correction ----------------------------------------------------------------

// A corrected earth pressure at the top or bottom of a segment.
inline constexpr InputField kCorrectedPressureField = {
    0.0, 999.999, nullptr, " 入力範囲 ： 0.0 ～ 999.999", "\"土圧強度の修正値\" は 0.0 ～ 999.999 の範囲で入力してください。"};

// ---- outer frame and limit depths ---------------------------------------------------------------

// Bottom depth of an outer-frame section, m, for the page, its grid and the recalculation alike:
// a shaft whose top stands above the ground (Ht < 0) may have a section that ends at the ground,
// 0.000, as the automatic design proposes it.
inline constexpr InputField kFrameDepthField = {
    0.0, 99.999, "+6.3f", " 入力範囲 ： 0.000 ～ 99.999", "\"深度\" は 0.000 ～ 99.999 の範囲で入力してください。"};
// Pitch of the reinforcing rings, m: picked from the list or typed, one of its steps
// (RingPitchListStep; the page and the recalculation alike, CheckRingPitches), the list's ends
// its range.
constexpr double kRingPitchMin = RingPitchOfStep(0);
constexpr double kRingPitchMax = RingPitchOfStep(kRingPitchListSteps - 1);
inline constexpr FieldText kRingPitchHint = OneDecimalRangeText(" 入力範囲 ： ", kRingPitchMin, kRingPitchMax, "");
inline constexpr FieldText kRingPitchRefusal =
    OneDecimalRangeText("\"間隔\" は ", kRingPitchMin, kRingPitchMax, " の範囲で入力してください。");
// The hint of the automatic design's list of pitch candidates, where several are picked.
inline constexpr FieldText kRingPitchListHint =
    OneDecimalRangeText(" 入力範囲 ： ", kRingPitchMin, kRingPitchMax, " （複数選択）");
// A pitch a hair beyond an end of the list is that end, as RingPitchListStep reads a pitch a hair
// off any of its steps: the ends are widened by the same step tolerance, in metres, so that a
// section's pitch and a limit-depth row's are read alike by the pages, the open and the
// recalculation.
constexpr double kRingPitchRangeTolerance = kRingPitchStepTolerance * kRingPitchStep;
inline constexpr InputField kRingPitchField = {kRingPitchMin, kRingPitchMax, "+4.1f", kRingPitchHint.bytes,
                                               kRingPitchRefusal.bytes, kRingPitchRangeTolerance};
// Pitch of a limit-depth row's ring, m: picked from the same list or typed, any length within its
// ends (no half-metre steps: the table only informs). The page, its grid, the open and the
// recalculation read this one entry; a row computed from a pitch outside it would print an
// allowable pressure of a ring spread over nothing.
inline constexpr InputField kLimitDepthPitchField = kRingPitchField;
// Whether a limit-depth row may be computed and reported: a row not in use (no plate) or without a
// ring has no pitch to judge.
inline bool IsLimitDepthRowPitchAccepted(const LimitDepthRow& row)
{
    return row.linerPlate < 0 || row.ringSection < 0 || IsInRange(row.ringPitch, kLimitDepthPitchField);
}

// Vertical beams per side, picked from the list: an oval shaft 0 or 2 to 14, a rectangular one
// 0, 1 or 2.
inline constexpr InputField kOvalBeamsPerSideField = {0, kMaxVerticalBeamsPerSide, nullptr, " 入力範囲 ： 0 及び 2 ～ 14", nullptr};
inline constexpr InputField kRectBeamsPerSideField = {0, 2, nullptr, " 入力範囲 :  0, 1, 2", nullptr};
// Whether the outer-frame page of an oval or rectangular shaft lists the count. An oval's beams
// part its straight length into n − 1 spacings, so one beam per side is not listed; a circular
// shaft lists none.
inline bool IsListedBeamsPerSide(int shape, int n)
{
    switch (shape) {
    case ShaftShape::Oval: return n != 1 && IsInRange(n, kOvalBeamsPerSideField);
    case ShaftShape::Rectangular: return IsInRange(n, kRectBeamsPerSideField);
    default: return false;
    }
}

// ---- strut depths, construction steps, strut positions --------------------------------------------

// Depth of a strut or of the levelling concrete, m.
inline constexpr InputField kStrutDepthField = {
    0.0, 99.999, "+6.3f", " 入力範囲 ： 0.0 ～ 99.999", "\"深度\" は 0.0 ～ 99.999 の範囲で入力してください。"};
// Excavation depth of a construction step, m.
inline constexpr InputField kExcavationDepthField = {
    0.001, 99.999, "+6.3f", " 入力範囲 ： 0.001 ～ 99.999", "\"掘削深\" は 0.001 ～ 99.999 の範囲で入力してください。"};
// Eccentricity Le of the struts to the vertical beams, m.
inline constexpr InputField kStrutEccentricityField = {
    -5.0, 9.999, "-5.3f", " 入力範囲 ： -5.0 ～ 9.999", "\"縦梁と切梁の芯ずれ Ｌe\" は -5.0 ～ 9.999 の範囲で入力してください。"};
// Spacing of the struts in plan, m.
inline constexpr InputField kStrutSpacingField = {
    0.001, 99.999, "+7.4f", " 入力範囲 ： 0.001 ～ 99.999", "\"切梁間隔\" は 0.001 ～ 99.999 の範囲で入力してください。"};

// Struts in plan, picked from the list.
inline constexpr InputField kStrutsInPlanField = {kMinStrutsInPlan, kMaxStrutsInPlan, nullptr, " 入力範囲 ： 2 ～ 5", nullptr};

// Members stacked at one level, wales and struts alike: picked, not typed.
inline constexpr InputField kMemberStackField = {1, kMaxMemberStack, nullptr, " 入力範囲 ： 1 ～ 3", nullptr};

// ---- levelling concrete ------------------------------------------------------------------------

// Thickness t: mm in SI units, cm in conventional units.
inline constexpr InputField kConcreteThicknessFieldSI = {
    1.0, 999.0, "+3.0f", " 入力範囲 ： 1 ～ 999", "\"均しｺﾝｸﾘｰﾄ厚 ｔ\" は 1 ～ 999 の範囲で入力してください。"};
inline constexpr InputField kConcreteThicknessFieldConventional = {
    0.1, 99.9, "+5.1f", " 入力範囲 ： 0.1 ～ 99.9", "\"均しｺﾝｸﾘｰﾄ厚 ｔ\" は 0.1 ～ 99.9 の範囲で入力してください。"};
inline const InputField& ConcreteThicknessField(int unitSystem)
{
    return ByUnitSystem(unitSystem, kConcreteThicknessFieldSI, kConcreteThicknessFieldConventional);
}
// The recalculation admits one range for both unit systems, spanning the two pages' ranges.
inline constexpr InputField kStoredConcreteThicknessField = {0.1, 999.9, nullptr, nullptr, nullptr};
// Reduction factor λ.
inline constexpr InputField kConcreteReductionField = {
    0.1, 1.0, "+3.1f", " 入力範囲 ： 0.1 ～ 1.0", "\"低減係数 λ\" は 0.1 ～ 1.0 の範囲で入力してください。"};
// Allowable stress σsc: N/mm^2 in SI units, kgf/cm^2 in conventional units.
inline constexpr InputField kConcreteStressFieldSI = {
    0.1, 9.9, "+3.1f", " 入力範囲 ： 0.1 ～ 9.9 選択肢 5.5, 6.5, 7.5, 8.5 →初期設定可能",
    "\"許容応力度 σsc\" は 0.1 ～ 9.9 の範囲で入力してください。"};
inline constexpr InputField kConcreteStressFieldConventional = {
    1.0, 99.0, "+3.0f", " 入力範囲 ： 1 ～ 99 選択肢 55, 65, 75, 85 →初期設定可能",
    "\"許容応力度 σsc\" は 1 ～ 99 の範囲で入力してください。"};
inline const InputField& ConcreteStressField(int unitSystem)
{
    return ByUnitSystem(unitSystem, kConcreteStressFieldSI, kConcreteStressFieldConventional);
}
// The recalculation admits one range for both unit systems, spanning the two pages' ranges.
inline constexpr InputField kStoredConcreteStressField = {0.1, 99.9, nullptr, nullptr, nullptr};

// ---- reinforcement joints and the outer frame's beams ----------------------------------------

// Positions of the reinforcement joints along a side: mm in SI units, cm in conventional units
// (the same lengths in both systems; the grid names the SI range in both).
inline constexpr InputField kJointPositionFieldSI = {
    1.0, 9999.9, "+6.1f", " 入力範囲 ： 1.0 ～ 9999.9", "継手位置は 1.0 ～ 9999.9 の範囲で入力してください。", kRangeTolerance};
inline constexpr InputField kJointPositionFieldConventional = {
    0.1, 999.99, "+6.2f", " 入力範囲 ： 1.0 ～ 9999.9", "継手位置は 0.1 ～ 999.99 の範囲で入力してください。", kRangeTolerance};
inline const InputField& JointPositionField(int unitSystem)
{
    return ByUnitSystem(unitSystem, kJointPositionFieldSI, kJointPositionFieldConventional);
}
// Joint plate width Bf, thickness tf and bolt-hole diameter bo, in the joint positions' unit and
// format (JointPositionField).
inline constexpr InputField kJointPlateWidthField = {
    0.1, 999.9, nullptr, " 入力範囲 ： 0.1 ～ 999.9", "\"継手板幅 Ｂf\" は 0.1 ～ 999.9 の範囲で入力してください。", kRangeTolerance};
inline constexpr InputField kJointPlateThicknessField = {
    0.1, 999.9, nullptr, " 入力範囲 ： 0.1 ～ 999.9", "\"継手板厚 ｔf\" は 0.1 ～ 999.9 の範囲で入力してください。", kRangeTolerance};
inline constexpr InputField kBoltHoleDiameterField = {
    0.1, 999.9, nullptr, " 入力範囲 ： 0.1 ～ 999.9", "\"ﾎﾞﾙﾄ孔径 ｂo\" は 0.1 ～ 999.9 の範囲で入力してください。", kRangeTolerance};
// Joints per ring of a rectangular shaft: 4, 6 or 8, picked from the list.
inline bool IsJointCount(int count) { return count == 4 || count == 6 || count == 8; }
constexpr const char* kJointCountHint = " 入力範囲 ： 4, 6, 8";

// Bolts per plate.
inline constexpr InputField kBoltCountField = {
    1, 99, "+2d", " 入力範囲 ： 1 ～ 99", "\"ﾎﾞﾙﾄ本数\" は 1 ～ 99 の範囲で入力してください。"};
// Effective bolt area Ab: mm^2 in SI units, cm^2 in conventional units, the same bounds in both;
// the hint names 0.1 as the lower bound, the check and its refusal 0.001.
inline constexpr InputField kBoltAreaFieldSI = {
    0.001, 99999.9, "+10.1f", " 入力範囲 ： 0.1 ～ 99999.9", "\"有効断面積 Ａb\" は 0.001 ～ 99999.9 の範囲で入力してください。", kRangeTolerance};
inline constexpr InputField kBoltAreaFieldConventional = {
    0.001, 99999.9, "+10.3f", " 入力範囲 ： 0.1 ～ 99999.9", "\"有効断面積 Ａb\" は 0.001 ～ 99999.9 の範囲で入力してください。", kRangeTolerance};
inline const InputField& BoltAreaField(int unitSystem)
{
    return ByUnitSystem(unitSystem, kBoltAreaFieldSI, kBoltAreaFieldConventional);
}
// Distance of a rectangular shaft's vertical beams from the corner, m: more than zero and at most
// half the long side, each within this tolerance.
constexpr double kBeamDistanceTolerance = 0.000001;
inline bool IsBeamDistanceTooSmall(double d) { return !(d >= kBeamDistanceTolerance); }
inline bool IsBeamDistanceTooLarge(double d, double longSide) { return d > longSide / 2 + kBeamDistanceTolerance; }

// ---- report and drawing options ----------------------------------------------------------------

// Scale of the A1 shape drawing: 0 lets the drawing choose its own.
inline constexpr InputField kDrawingScaleField = {0.0, 999.0, "+3.0f", nullptr, nullptr};
// Thickness of the levelling concrete the drawings show, mm.
inline constexpr InputField kDrawnConcreteThicknessField = {0.0, 999.9, "+5.1f", nullptr, nullptr};
// Bolt holes at each corner of a standard rectangular shaft of corner type III; before drawing
// the page asks for 1 to 10 with a difference of two along each side.
inline constexpr InputField kCornerHoleCountField = {0, 99, "+2d", nullptr, nullptr};
// The counts the page asks for before drawing.
inline constexpr InputField kDrawnCornerHoleCountField = {1, 10, nullptr, nullptr, nullptr};
