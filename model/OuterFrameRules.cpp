/*
 * Walks the outer-frame grid as the page does. First come the rows in use, down to the first empty
 * row, each checked for depth range, plate, pitch and depth order. Then come the rows after it,
 * checked for leftover values. Then the table as a whole is checked, and last its rings through
 * CheckRingPitches. Each fault carries the row, the grid column and the number of sections
 * accepted so far, which a pass reports too.
 */
#include "model/OuterFrameRules.h"

#include <cmath>

#include "model/InputRanges.h"
#include "model/InputRules.h"
#include "model/Tolerance.h"

namespace {

OuterFrameCheck Fault(OuterFrameFault fault, int row, OuterFrameColumn column, int count)
{
    OuterFrameCheck c;
    c.fault = fault;
    c.row = row;
    c.column = column;
    c.sectionCount = count;
    return c;
}

}  // namespace

OuterFrameCheck CheckRingPitches(const OuterFrame* sections, int count, const DesignConditions& dc)
{
    // With a count of 0, last is -1 and neither loop runs, so the check passes.
    const int last = count - 1;
    for (int k = 0; k < last; ++k) {
        const OuterFrame& f = sections[k];
        // The last section is exempt from the length rule. For example, a section from 2.0 m to
        // 5.0 m is 3.0 m long: a pitch of 1.5 m fits twice and passes, while a pitch of 2.0 m
        // fails.
        if (f.ringSection != -1 && !IsWholeMultiple(f.zBottom - SectionTop(sections, k, dc.topDepth), f.ringPitch))
            return Fault(OuterFrameFault::PitchAgainstLength, k, OuterFrameColumn::Depth, count);
    }
    // Range and step are checked only once every length has passed, so a length mismatch is
    // reported before an out-of-range pitch on a later row.
    for (int k = 0; k <= last; ++k) {
        if (sections[k].ringSection == -1) continue;
        // A pitch typed beyond the list, or stored below zero, spreads no ring as the list does.
        if (!IsInRange(sections[k].ringPitch, kRingPitchField))
            return Fault(OuterFrameFault::PitchOutOfRange, k, OuterFrameColumn::Pitch, count);
        // A negative result from RingPitchListStep is taken as a pitch off the steps.
        if (RingPitchListStep(sections[k].ringPitch) < 0)
            return Fault(OuterFrameFault::PitchNotOnStep, k, OuterFrameColumn::Depth, count);
    }
    OuterFrameCheck passed;
    passed.sectionCount = count;
    return passed;
}

OuterFrameCheck CheckOuterFrameRows(const OuterFrame* rows, int rowCount, const DesignConditions& dc)
{
    using C = OuterFrameColumn;
    using F = OuterFrameFault;
    int count = 0;
    int i = 0;
    for (; i < rowCount; ++i) {
        const OuterFrame& f = rows[i];
        // A row with a near-zero depth and pitch and with no plate or ring ends the sections in
        // use.
        if (std::fabs(f.zBottom) < kEnteredFineMagnitude && f.linerPlate == -1 && f.ringSection == -1 &&
            std::fabs(f.ringPitch) < kEnteredFineMagnitude)
            break;
        if (!IsInRange(f.zBottom, kFrameDepthField)) return Fault(F::DepthOutOfRange, i, C::Depth, count);
        if (f.linerPlate == -1) return Fault(F::NoLinerPlate, i, C::Plate, count);
        if (f.ringSection != -1 && std::fabs(f.ringPitch) < kEnteredFineMagnitude)
            return Fault(F::NoRingPitch, i, C::Pitch, count);
        // Depths must strictly increase and lie below Ht. For example, 3.0 m followed by 2.5 m or
        // by 3.0 m is flagged on the second row.
        if (i > 0 && f.zBottom <= rows[i - 1].zBottom) return Fault(F::DepthsNotIncreasing, i, C::Depth, count);
        if (f.zBottom <= dc.topDepth) return Fault(F::DepthNotBelowTop, i, C::Depth, count);
        ++count;
    }
    // Leftovers are tested column by column against kEnteredMagnitude, so the first column holding
    // a value names the fault.
    for (int j = i + 1; j < rowCount; ++j) {
        const OuterFrame& f = rows[j];
        if (std::fabs(f.zBottom) > kEnteredMagnitude) return Fault(F::ValuesAfterEmptyRow, j, C::Depth, count);
        if (f.linerPlate != -1) return Fault(F::ValuesAfterEmptyRow, j, C::Plate, count);
        if (f.ringSection != -1) return Fault(F::ValuesAfterEmptyRow, j, C::Ring, count);
        if (std::fabs(f.ringPitch) > kEnteredMagnitude) return Fault(F::ValuesAfterEmptyRow, j, C::Pitch, count);
    }
    // The table-wide rules run only when no row fault and no leftover was found. Since count is at
    // least 1 here, count - 1 is a valid row.
    if (count == 0) return Fault(F::NoSection, 0, C::Depth, count);
    if (!IsAtShaftBottom(rows[count - 1].zBottom, dc)) return Fault(F::LastNotAtBottom, count - 1, C::Depth, count);
    return CheckRingPitches(rows, count, dc);
}

// Ht and H + Ht are printed in metres to three decimals; None yields an empty string.
CString OuterFrameFaultText(OuterFrameFault fault, const DesignConditions& dc)
{
    CString text;
    switch (fault) {
    case OuterFrameFault::None: break;
    case OuterFrameFault::DepthOutOfRange: text = kFrameDepthField.refusal; break;
    case OuterFrameFault::NoLinerPlate: text = "\"ﾗｲﾅｰ板厚\" が入力されていません。"; break;
    case OuterFrameFault::NoRingPitch: text = "\"間隔\" が入力されていません。"; break;
    case OuterFrameFault::DepthsNotIncreasing: text = "\"深度\" は浅い順に入力してください。"; break;
    case OuterFrameFault::DepthNotBelowTop:
        text.Format("\"深度\" は \"立坑上面の深度 Ｈt\"( %6.3f m ) より大きい値を入力してください。", dc.topDepth);
        break;
    case OuterFrameFault::ValuesAfterEmptyRow: text = "未入力行の後に数値が入力されています。"; break;
    case OuterFrameFault::NoSection: text = "外枠ﾃﾞｰﾀが１件も入力されていません。"; break;
    case OuterFrameFault::LastNotAtBottom:
        text.Format("最終ﾃﾞｰﾀの \"深度\" は \"立坑深度 Ｈ ＋ 立坑上面の深度 Ｈt\"( %6.3f m ) と同じ値を入力してください。",
                    ShaftBottomDepth(dc));
        break;
    case OuterFrameFault::PitchAgainstLength: text = "補強ﾘﾝｸﾞの間隔と区間長に不整合があります。"; break;
    case OuterFrameFault::PitchOutOfRange: text = kRingPitchField.refusal; break;
    case OuterFrameFault::PitchNotOnStep: text = "補強ﾘﾝｸﾞの間隔を50cm間隔で入力してください。"; break;
    }
    return text;
}
