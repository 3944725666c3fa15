// The input fields of the two member catalogues (liner plates and steel sections): range,
// format, hint and refusal of each column, read by the catalogue dialog and its grid.
#pragma once

#include "model/InputField.h"

// ---- liner plates ------------------------------------------------------------------------------

inline constexpr InputField kPlateThicknessField = {
    0.1, 99.9, "+4.1f", " 入力範囲 ： 0.1 ～ 99.9", "\"板厚 ｔ\" は 0.1 ～ 99.9 の範囲で入力してください。"};
// The format's width matches the characters of the upper bound (9999.999 has eight), and its three
// decimals match the lower bound 0.001, so zero is refused.
inline constexpr InputField kPlateAreaField = {
    0.001, 9999.999, "+8.3f", " 入力範囲 ： 0.001 ～ 9999.999", "\"断面積 Ａ\" は 0.001 ～ 9999.999 の範囲で入力してください。"};
inline constexpr InputField kPlateSectionModulusField = {
    0.001, 9999.999, "+8.3f", " 入力範囲 ： 0.001 ～ 9999.999", "\"断面係数 Ｚ\" は 0.001 ～ 9999.999 の範囲で入力してください。"};
// Width ten fits 999999.999 exactly.
inline constexpr InputField kPlateSecondMomentField = {
    0.001, 999999.999, "+10.3f", " 入力範囲 ： 0.001 ～ 999999.999",
    "\"断面二次ﾓｰﾒﾝﾄ Ｉ\" は 0.001 ～ 999999.999 の範囲で入力してください。"};
// 99.999 takes six characters, the same as the format's width.
inline constexpr InputField kPlateGyrationRadiusField = {
    0.001, 99.999, "+6.3f", " 入力範囲 ： 0.001 ～ 99.999", "\"断面二次半径 ｉ\" は 0.001 ～ 99.999 の範囲で入力してください。"};

// ---- steel sections ------------------------------------------------------------------------------

inline constexpr InputField kSectionHeightField = {
    1, 999, "+3d", " 入力範囲 ： 1 ～ 999", "\"H\" は 1 ～ 999 の範囲で入力してください。"};
// Whole millimetres: the lower bound 1 keeps a zero or negative size out.
inline constexpr InputField kSectionWidthField = {
    1, 999, "+3d", " 入力範囲 ： 1 ～ 999", "\"B\" は 1 ～ 999 の範囲で入力してください。"};
inline constexpr InputField kWebThicknessField = {
    0.1, 99.9, "+4.1f", " 入力範囲 ： 0.1 ～ 99.9", "\"t1\" は 0.1 ～ 99.9 の範囲で入力してください。"};
inline constexpr InputField kFlangeThicknessField = {
    0.1, 99.9, "+4.1f", " 入力範囲 ： 0.1 ～ 99.9", "\"t2\" は 0.1 ～ 99.9 の範囲で入力してください。"};
// Seven characters fit 999.999, one digit fewer in the integer part than the plate area allows.
inline constexpr InputField kSectionAreaField = {
    0.001, 999.999, "+7.3f", " 入力範囲 ： 0.001 ～ 999.999", "\"断面積 Ａ\" は 0.001 ～ 999.999 の範囲で入力してください。"};
inline constexpr InputField kSectionModulusField = {
    0.001, 9999.999, "+8.3f", " 入力範囲 ： 0.001 ～ 9999.999", "\"断面係数 Ｚ\" は 0.001 ～ 9999.999 の範囲で入力してください。"};
inline constexpr InputField kSectionSecondMomentField = {
    0.001, 999999.999, "+10.3f", " 入力範囲 ： 0.001 ～ 999999.999",
    "\"断面二次ﾓｰﾒﾝﾄ Ｉ\" は 0.001 ～ 999999.999 の範囲で入力してください。"};
inline constexpr InputField kGyrationRadiusXField = {
    0.001, 99.999, "+6.3f", " 入力範囲 ： 0.001 ～ 99.999", "\"断面二次半径 ｉ\" は 0.001 ～ 99.999 の範囲で入力してください。"};
// Its hint and refusal text are the same as the X radius's, so the message alone does not say
// which column was refused.
inline constexpr InputField kGyrationRadiusYField = {
    0.001, 99.999, "+6.3f", " 入力範囲 ： 0.001 ～ 99.999", "\"断面二次半径 ｉ\" は 0.001 ～ 99.999 の範囲で入力してください。"};
// The joint data serve rectangular shafts only; the grid leaves the pane unchanged on the fields
// without a hint.
inline constexpr InputField kSectionJointPlateWidthField = {
    0.01, 99.99, "+6.2f", " 入力範囲 ： 0.01 ～ 99.99 (矩形立坑時のみ使用)",
    "\"継手板 幅\" は 0.01 ～ 99.99 の範囲で入力してください。"};
// Its hint carries the same rectangular-shaft note as the other joint fields, and its lower bound
// of 0.01 matches two decimals.
inline constexpr InputField kSectionJointPlateThicknessField = {
    0.01, 99.99, "+6.2f", " 入力範囲 ： 0.01 ～ 99.99 (矩形立坑時のみ使用)",
    "\"継手板 板厚\" は 0.01 ～ 99.99 の範囲で入力してください。"};
inline constexpr InputField kSectionBoltHoleField = {
    0.01, 99.99, "+6.2f", " 入力範囲 ： 0.01 ～ 99.99 (矩形立坑時のみ使用)",
    "\"ﾎﾞﾙﾄ孔径\" は 0.01 ～ 99.99 の範囲で入力してください。"};
// With no hint, the grid leaves the pane as the previous field set it.
inline constexpr InputField kSectionJointPlateLengthField = {
    0.01, 99.99, "+6.2f", nullptr, "\"継手板 長さ\" は 0.01 ～ 99.99 の範囲で入力してください。"};
inline constexpr InputField kSectionBoltsPerPlateField = {
    1, 99, "+2d", " 入力範囲 ： 1 ～ 99 (矩形立坑時のみ使用)", "\"ﾎﾞﾙﾄ本数\" は 1 ～ 99 の範囲で入力してください。"};
// Same range as the section area but with a wider format.
inline constexpr InputField kSectionBoltAreaField = {
    0.001, 999.999, "+10.3f", " 入力範囲 ： 0.001 ～ 999.999 (矩形立坑時のみ使用)",
    "\"有効断面積\" は 0.001 ～ 999.999 の範囲で入力してください。"};
// Whole numbers from 1 to 99, two characters wide, and without a hint.
inline constexpr InputField kBoltSizeField = {1, 99, "+2d", nullptr, "\"ﾎﾞﾙﾄｻｲｽﾞ\" は 1 ～ 99 の範囲で入力してください。"};
inline constexpr InputField kBoltLengthField = {1, 99, "+2d", nullptr, "\"ﾎﾞﾙﾄ長さ\" は 1 ～ 99 の範囲で入力してください。"};
