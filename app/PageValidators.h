// The recalculation's checks of the stored project, one per input page. Each check reads only
// the project model (never a dialog); when its page passes it runs the page's calculation at
// once and sets the page's completion flags, when it fails it clears them and says which page
// holds the fault: "[条件][<page>] ﾀﾞｲｱﾛｸﾞﾎﾞｯｸｽに不正な入力があります。". Every check returns
// 1 (valid, calculated) or 0 (invalid, the user has been told).
//
// A catalogue index is checked against the catalogue loaded now, so that a project saved with a
// longer catalogue never hands the library a row it does not hold.
#pragma once

#include <functional>

#include "framework/core/Types.h"

class CWnd;
class CZelkoDoc;

// The special-design question about an outer-frame section outside the standard range: mode 0
// for its liner-plate thickness (value: the thickness, mm), mode 1 for its ring member (value:
// the member's height H, mm); zTop and zBottom are the section's depths (m). Returns 1 when the
// user accepts the special design, 2 when not. The special-design dialog installs it.
using SpecialDesignQuestion = std::function<int(int mode, double zTop, double zBottom, double value)>;
void SetSpecialDesignQuestion(SpecialDesignQuestion ask);

class CPageValidators {
public:
    // owner: the window that owns the message boxes (the input tree), null without windows.
    // doc: the document whose special-section flag the outer-frame check reads and sets.
    CPageValidators(CWnd* owner, CZelkoDoc* doc) : m_owner(owner), m_doc(doc) {}

    int ValidateProjectName();
    int ValidateDesignConditions();
    int ValidateGroundWater();
    int ValidateSoilConditions();
    int ValidateSoilLayers();
    int ValidateEarthPressureCorrection();
    int ValidateOuterFrame();
    // The limit-depth table, once the outer frame passed: its results are the outer frame's, and
    // its page opens from the outer frame's. A table the page refuses is named by the row the
    // page marks.
    int ValidateLimitDepths();
    int ValidateJointPositions();
    int ValidateReinforcementJoints();
    int ValidateStrutDepths();
    int ValidateConstructionSteps();
    int ValidateVerticalBeam();
    int ValidateWales();
    int ValidateStruts();
    int ValidateLevellingConcrete();

private:
    // Shows the page's message; returns 0.
    int Invalid(const char* pageText);
    int Ask(const char* text, const char* caption, UINT type);
    // Asks the special-design question when a section falls outside the standard range; FALSE
    // when the user refused it.
    BOOL AcceptNonStandardSections();

    CWnd* m_owner;
    CZelkoDoc* m_doc;
    // Set by the soil-layer check when stored corrected pressures did not fit the segments it
    // computed: the correction check then fails, so that the user confirms them on their page.
    BOOL m_bPressuresToConfirm = FALSE;
};
