// The column tables that a result page and the overview of all results share (the joint input
// page too): widths and headers in both unit systems. Where a table names no data format, each
// page writes its values with formats of its own. Where a page shows a table wider or narrower
// than another, the table takes the widths of its value columns.
#pragma once

#include <array>

#include "ui/GridLayout.h"

// The vertical beams per construction step.
inline constexpr GridColumn kVerticalBeamColumns[5] = {
    {4, {"施工\nNo"}},
    {10, {"支点反力\nＲSmax(kN)", "支点反力\nＲSmax(tf)"}},
    {12, {"曲げﾓｰﾒﾝﾄ\nＭSmax(kN･m)", "曲げﾓｰﾒﾝﾄ\nＭSmax(tf･m)"}},
    {12, {"発生応力度\nσs(N/mm^2)", "発生応力度\nσs(kgf/cm^2)"}},
    {13, {"許容応力度\nσsa(N/mm^2)", "許容応力度\nσsa(kgf/cm^2)"}},
};

// The levelling concrete per construction step that has it.
inline constexpr GridColumn kLevellingConcreteColumns[5] = {
    {4, {"施工\nNo"}},
    {10, {"軸力\nＮs(kN)", "軸力\nＮs(tf)"}},
    {10, {"断面積\nＡc(mm^2)", "断面積\nＡc(cm^2)"}},
    {14, {"発生圧縮応力度\nσs(N/mm^2)", "発生圧縮応力度\nσs(kgf/cm^2)"}},
    {14, {"許容圧縮応力度\nσsc(N/mm^2)", "許容圧縮応力度\nσsc(kgf/cm^2)"}},
};

// ---- wales and struts, a row per strut level under two header rows -----------------------------

// The columns that open both tables: No (numbered in numberFormat), depth, and under "使用部材"
// the member's name, designation and count.
constexpr int kLevelColumns = 5;
constexpr std::array<GridColumn, kLevelColumns> LevelColumns(const char* numberFormat)
{
    return {{{2, {"No"}, GridAlign::Right, numberFormat},
             {6, {"深度\n(m)"}, GridAlign::Right, "+6.3f"},
             {22, {"鋼材名"}, GridAlign::Center, "s", {"使用部材"}},
             {5, {"呼称"}, GridAlign::Right, "s", {"使用部材"}},
             {4, {"本数"}, GridAlign::Right, "+1d", {"使用部材"}}}};
}

// The wale's reaction, moment and stresses after the level columns.
constexpr std::array<GridColumn, 4> WaleColumns(const int (&chars)[4])
{
    return {{{chars[0], {"支点反力\nＲLmax(kN)", "支点反力\nＲLmax(tf)"}, GridAlign::Right, "+8.3f"},
             {chars[1], {"曲げﾓｰﾒﾝﾄ\nＭLmax(kN･m)", "曲げﾓｰﾒﾝﾄ\nＭLmax(tf･m)"}, GridAlign::Right, "+8.3f"},
             {chars[2], {"発生応力度\nσs(N/mm^2)", "発生応力度\nσs(kgf/cm^2)"}, GridAlign::Right, "+10.1f"},
             {chars[3], {"許容応力度\nσsa(N/mm^2)", "許容応力度\nσsa(kgf/cm^2)"}, GridAlign::Right, "+10.1f"}}};
}

// The strut's axial force and stresses after the level columns.
constexpr std::array<GridColumn, 3> StrutColumns(const int (&chars)[3])
{
    return {{{chars[0], {"軸力\nＮs(kN)", "軸力\nＮs(tf)"}, GridAlign::Right, "+8.3f"},
             {chars[1], {"発生圧縮応力度\nσs(N/mm^2)", "発生圧縮応力度\nσs(kgf/cm^2)"}, GridAlign::Right, "+10.1f"},
             {chars[2], {"許容圧縮応力度\nσsb(N/mm^2)", "許容圧縮応力度\nσsb(kgf/cm^2)"}, GridAlign::Right, "+10.1f"}}};
}

// ---- outer-frame sections, after their section columns (SectionColumns.h) ----------------------

inline constexpr GridColumn kBucklingColumns[2] = {
    {10, {"許容外圧\nｑa(kN/m^2)", "許容外圧\nｑa(tf/m^2)"}},
    {10, {"設計側圧\nｐh(kN/m^2)", "設計側圧\nｐh(tf/m^2)"}},
};

// The stresses of the liner and of the ring, with their allowable stresses.
constexpr std::array<GridColumn, 4> FrameStressColumns(const int (&chars)[4])
{
    return {{{chars[0], {"発生応力度\nσ_L(N/mm^2)", "発生応力度\nσ_L(kgf/cm^2)"}, GridAlign::Right, nullptr, {"ﾗｲﾅｰ"}},
             {chars[1], {"許容応力度\nσca(N/mm^2)", "許容応力度\nσca(kgf/cm^2)"}, GridAlign::Right, nullptr, {"ﾗｲﾅｰ"}},
             {chars[2], {"発生応力度\nσ_H(N/mm^2)", "発生応力度\nσ_H(kgf/cm^2)"}, GridAlign::Right, nullptr, {"補強材"}},
             {chars[3], {"許容応力度\nσsa(N/mm^2)", "許容応力度\nσsa(kgf/cm^2)"}, GridAlign::Right, nullptr, {"補強材"}}}};
}

// The judgement values of a rectangular frame, per side.
inline constexpr GridColumn kRectJudgementColumns[4] = {
    {6, {"ﾗｲﾅｰ\n判定値\n(短辺)"}},
    {6, {"ﾗｲﾅｰ\n判定値\n(長辺)"}},
    {6, {"補強材\n判定値\n(短辺)"}},
    {6, {"補強材\n判定値\n(長辺)"}},
};

// The judgement values of an oval frame checked with bending.
inline constexpr GridColumn kOvalJudgementColumns[2] = {{6, {"ﾗｲﾅｰ\n判定値"}}, {6, {"補強材\n判定値"}}};

// ---- reinforcement-ring joints, a row per outer-frame section under two header rows -------------

// The columns that open every joint table: No (numbered in numberFormat) and depth.
constexpr std::array<GridColumn, 2> JointSectionColumns(const char* numberFormat)
{
    return {{{2, {"No"}, GridAlign::Right, numberFormat}, {6, {"深度\n(m)"}, GridAlign::Right, "+6.3f"}}};
}

// The joint plate: its width and thickness under "継手板", and the bolt holes' diameter.
inline constexpr GridColumn kJointPlateColumns[3] = {
    {7, {"幅\nＢf(mm)", "幅\nＢf(cm)"}, GridAlign::Right, nullptr, {"継手板"}},
    {7, {"板厚\nｔf(mm)", "板厚\nｔf(cm)"}, GridAlign::Right, nullptr, {"継手板"}},
    {8, {"ﾎﾞﾙﾄ孔径\nｂo(mm)", "ﾎﾞﾙﾄ孔径\nｂo(cm)"}},
};

// The joint's axial force, moment and judgement value on the long side, then the short side.
inline constexpr GridColumn kJointForceColumns[6] = {
    {9, {"軸力\nＮ_J(kN)", "軸力\nＮ_J(tf)"}, GridAlign::Right, nullptr, {"長辺"}},
    {9, {"曲げﾓｰﾒﾝﾄ\nＭ_J(kN･m)", "曲げﾓｰﾒﾝﾄ\nＭ_J(tf･m)"}, GridAlign::Right, nullptr, {"長辺"}},
    {6, {"判定値\n"}, GridAlign::Right, nullptr, {"長辺"}},
    {9, {"軸力\nＮ_J(kN)", "軸力\nＮ_J(tf)"}, GridAlign::Right, nullptr, {"短辺"}},
    {9, {"曲げﾓｰﾒﾝﾄ\nＭ_J(kN･m)", "曲げﾓｰﾒﾝﾄ\nＭ_J(tf･m)"}, GridAlign::Right, nullptr, {"短辺"}},
    {6, {"判定値\n"}, GridAlign::Right, nullptr, {"短辺"}},
};

// The joint bolts of a plate: how many and their effective area (areaChars wide).
constexpr std::array<GridColumn, 2> JointBoltColumns(int areaChars)
{
    return {{{10, {"負担本数\n(本)"}}, {areaChars, {"有効断面積\nＡb(mm^2/本)", "有効断面積\nＡb(cm^2/本)"}}}};
}

// The bolts' forces and shear stresses on the long and the short side, and the allowable one.
inline constexpr GridColumn kBoltStressColumns[5] = {
    {8, {"長辺\nＰ_J(kN)", "長辺\nＰ_J(tf)"}, GridAlign::Right, nullptr, {"作用力"}},
    {8, {"短辺\nＰ_J(kN)", "短辺\nＰ_J(tf)"}, GridAlign::Right, nullptr, {"作用力"}},
    {16, {"長辺\nτ(N/mm^2)", "長辺\nτ(kgf/cm^2)"}, GridAlign::Right, nullptr, {"発生せん断応力度"}},
    {16, {"短辺\nτ(N/mm^2)", "短辺\nτ(kgf/cm^2)"}, GridAlign::Right, nullptr, {"発生せん断応力度"}},
    {16, {"許容せん断応力度\nτa(N/mm^2)", "許容せん断応力度\nτa(kgf/cm^2)"}},
};

// The ring's deflection and the deflection it is allowed.
inline constexpr GridColumn kDeflectionColumns[2] = {{12, {"たわみ量\n(mm)"}}, {17, {"許容たわみ量\n(mm)"}}};
