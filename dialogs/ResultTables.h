// The column tables that a result page and the overview of all results share: widths and
// headers in both unit systems (each sets the formats of its own values).
#pragma once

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
