// The input fields of the pages, grouped by page: range, format, hint and refusal of each, read
// by the page, its grid and the recalculation's check of the stored project, so that a project
// the page accepts can be recalculated. Where the recalculation admits a different range than
// the page, it has an entry of its own that says why.
#pragma once

#include "calc/Enums.h"
#include "model/InputField.h"
#include "model/ProjectModel.h"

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
    "\"立坑上面の深度 Ｈt\" は -9.999 ～ 99.999 の範囲で入力してください。"};
// Shaft depth H, m.
inline constexpr InputField kShaftDepthField = {
    0.5, 99.999, "+6.3f", " 入力範囲 ： 0.5 ～ 99.999", "\"立坑深度 Ｈ\" は 0.5 ～ 99.999 の範囲で入力してください。"};
// Modulus E, in the unit of either system.
inline constexpr InputField kElasticModulusField = {
    1.0, 9.9, "+5.2f", " 入力範囲 ： 1.0 ～ 9.9 →初期設定可能", "\"ﾔﾝｸﾞ係数 Ｅ\" は 1.0 ～ 9.9 の範囲で入力してください。"};
// The recalculation admits a stored E up to 99.9, ten times the page's bound: keep the two apart.
inline constexpr InputField kStoredElasticModulusField = {1.0, 99.9, nullptr, nullptr, nullptr};
// Allowable stresses σLa (σca), σHa (σsa) and τa: 10 up to 900 N/mm² in SI units, 9000 kgf/cm²
// in conventional units.
inline constexpr InputField kSigmaLaFieldSI = {
    10.0, 900.0, "+3.0f", " 入力範囲 ： 10 ～ 900  選択肢 120 or 180 →初期設定可能",
    "\"σca\" は 10 ～ 900 の範囲で入力してください。"};
inline constexpr InputField kSigmaLaFieldConventional = {
    10.0, 9000.0, "+4.0f", " 入力範囲 ： 10 ～ 9000  選択肢 1200 or 1800 →初期設定可能",
    "\"σca\" は 10 ～ 9000 の範囲で入力してください。"};
inline constexpr InputField kSigmaHaFieldSI = {
    10.0, 900.0, "+3.0f", " 入力範囲 ： 10 ～ 900 選択肢 140 or 210 →初期設定可能",
    "\"σsa\" は 10 ～ 900 の範囲で入力してください。"};
inline constexpr InputField kSigmaHaFieldConventional = {
    10.0, 9000.0, "+4.0f", " 入力範囲 ： 10 ～ 9000  選択肢 1400 or 2100 →初期設定可能",
    "\"σsa\" は 10 ～ 9000 の範囲で入力してください。"};
inline constexpr InputField kTauAFieldSI = {
    10.0, 900.0, "+3.0f", " 入力範囲 ： 10 ～ 900  →初期設定可能", "\"τa\" は 10 ～ 900 の範囲で入力してください。"};
inline constexpr InputField kTauAFieldConventional = {
    10.0, 9000.0, "+4.0f", " 入力範囲 ： 10 ～ 9000  →初期設定可能", "\"τa\" は 10 ～ 9000 の範囲で入力してください。"};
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

// ---- reinforcement joints and the outer frame's beams ----------------------------------------

// Positions of the reinforcement joints along a side: mm in SI units, cm in conventional units
// (the same lengths in both systems).
inline double JointPositionMin(int unitSystem) { return unitSystem == 1 ? 1.0 : 0.1; }
inline double JointPositionMax(int unitSystem) { return unitSystem == 1 ? 9999.9 : 999.99; }
// Distance of a rectangular shaft's vertical beams from the corner, m: more than zero and at most
// half the long side, each within this tolerance.
constexpr double kBeamDistanceTolerance = 0.000001;
inline bool IsBeamDistanceTooSmall(double d) { return !(d >= kBeamDistanceTolerance); }
inline bool IsBeamDistanceTooLarge(double d, double longSide) { return d > longSide / 2 + kBeamDistanceTolerance; }
