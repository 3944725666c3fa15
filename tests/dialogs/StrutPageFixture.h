// The fixture of the strut pages (strut depths, construction steps, struts, strut positions,
// strut results): the outer-frame fixture's ground and catalogues, a shaft with vertical beams
// (oval B 3.0 / L 4.57 m with wales on four beams a side, or rectangular B 3.0 / L 4.0 m with
// one beam a side and no wales), 10 m deep, its outer frame computed, and a strut-depth table,
// construction steps and member levels stored as the pages would have them.
#pragma once

#include <functional>
#include <initializer_list>

#include "tests/dialogs/OuterFrameFixture.h"

class StrutPageTest : public OuterFramePageTest {
protected:
    void SetUp() override;

    // The shaft of the shape with its outer frame computed; wales on the oval shaft only.
    static void UseShaft(int shape);
    // The strut-depth table (depth, kind) and one strut level per 切梁 row with the given strut
    // and wale members (wales: section H150, count waleCount).
    struct Depth {
        double depth;
        int kind;
    };
    static void StoreDepths(std::initializer_list<Depth> rows, int strutSection = -1, int strutCount = 1,
                            int waleCount = 2);
    // The construction steps: depth, name, the installed strut-depth rows.
    struct Step {
        double depth;
        const char* name;
        std::initializer_list<int> installed;
    };
    static void StoreSteps(std::initializer_list<Step> steps);
    // The usual table: struts at 2, 5 and 8 m, levelling concrete at 10 m; three steps
    // (4 m: row 1; 7 m: rows 1-2; 10 m: rows 1-4); vertical beam H200; the vertical beam and
    // the wales computed by the library, their results valid.
    static void StoreUsualProject(int shape, int strutSection = -1, int strutCount = 1);
    // The usual table under loads simple enough to work the members out by hand: the outer
    // frame's pressures and reactions replaced (UseHandLoads) before the vertical beam and the
    // wales are computed.
    static void StoreHandLoadedProject(int shape, int strutSection = -1, int strutCount = 1);
    // A lateral pressure of 15 kN/m² from the top to 10 m; the design pressure of every frame
    // section 15 kN/m² and its vertical-beam reaction 30 kN/m, so the load width is 30 / 15 = 2 m
    // and the beam carries q = 15 × 2 = 30 kN/m; the first section's frame reactions at the
    // vertical beams R1 = 15 and R2 = 30 kN/m (a wale takes 0.5 R at its end beams and R at the
    // inner ones); the beam spacing of the oval shaft (L − B) / 3 = 1.57 / 3 m; σHa 210 N/mm².
    static void UseHandLoads();
    static void ComputeEarlierStages();

    template <class Dlg>
    int RunDlg(std::function<void(CDialogDriver&, Dlg&)> script)
    {
        return Run<Dlg>(script);
    }
};

// Chooses a level's member and count in the member table of the wale or strut page as a user
// does (level 0-based; an empty member text clears the member), then moves the focus to OK.
void ChooseMember(CDialogDriver& d, CInputGrid& g, int level, const CString& member, LPCTSTR count);
