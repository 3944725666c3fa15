// Pieces the chapters of the members on vertical beams share (vertical beams, wales, struts):
// the steps and levels they print, the step line, the member sentence, and the scaling of a
// bending stress's moment and section modulus.
#pragma once

#include <functional>

#include "framework/core/String.h"

class CQorinFile;
struct ChapterColumns;
struct WaleStrutLevel;

// Construction steps to look at: g_ConstructionStepCount kept within the model's table.
int ConstructionStepCount();
// TRUE when step `step` is chosen for the report.
BOOL IsReportedStep(int step);
// Strut levels installed in step `step`, kept within the model's table.
int InstalledLevelCount(int step);
// The row of g_StrutLevels a stored result names, or null when it names none in use.
const WaleStrutLevel* StrutLevelOf(int level);

// "施工ステップ 2" at the indent and "施工名称：<name>" at the first value column.
void WriteStepLine(CQorinFile& f, const ChapterColumns& columns, int step);
// For every step chosen for the report: a blank line, a page feed before every step after the
// first printed, the step line, then `write`(step).
void WriteReportedSteps(CQorinFile& f, const ChapterColumns& columns, const std::function<void(int step)>& write);

// "2段目　深度　 5.000 m" of level `level` (from 0) installed in step `step`.
CString LevelDepthText(int step, int level);

// "ここで　H-200X200 H-200×200× 8.0×12.0を用いる。": the member of catalogue index `section`
// with its sizes, used `count` times (stacked members: "を2本用いる"). A member not chosen, or
// one the loaded catalogue no longer holds, is named as not chosen instead.
CString MemberSentence(int section, int count);

// A bending stress M/Z as the report shows it: the moment unit turned to the stress unit by a
// power of ten, the section modulus (catalogue cm³) divided to the report's unit.
struct BendingScale {
    CString momentPower;
    CString modulusPower;
    double modulusDivisor;

    static BendingScale ForReport();
};

// The bending stress of a member, σs = M/Z, with its verdict from the stored flag, the legend
// line of Z at `legendMargin` (its text `legendText`, "Ｚ　：鋼材の断面係数" with or without a
// leading blank) and the danger sentence of a failing member. `momentSymbol` is the moment's
// symbol in the fraction ("Ｍ_{smax}"); the section modulus is given in cm³.
void WriteMemberBendingCheck(CQorinFile& f, LPCTSTR momentSymbol, double moment, double modulusCm3, double stress,
                             BOOL passes, int legendMargin, LPCTSTR legendText);
