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

// What the walk says to the user: a message box's text, caption and type, answered as a message
// box is (IDOK, IDYES, IDNO). The recalculation shows them; the verdict on stored results
// (StoredResultsVerdict.h) answers them without a word.
using RecalculationPrompt = std::function<int(const char* text, const char* caption, UINT type)>;

// The special-design question about an outer-frame section outside the standard range: mode 0
// for its liner-plate thickness (value: the thickness, mm), mode 1 for its ring member (value:
// the member's height H, mm); zTop and zBottom are the section's depths (m). Returns 1 when the
// user accepts the special design, 2 when not. The special-design dialog installs it.
using SpecialDesignQuestion = std::function<int(int mode, double zTop, double zBottom, double value)>;
void SetSpecialDesignQuestion(SpecialDesignQuestion ask);
// The question installed (empty: nothing asks).
const SpecialDesignQuestion& InstalledSpecialDesignQuestion();

class CPageValidators {
public:
    // prompt: what shows the walk's messages and asks its questions. specialSections: the
    // document's special-section flag, which the outer-frame check reads and sets (null: none).
    // special: the special-design question; empty, no section is asked about.
    CPageValidators(RecalculationPrompt prompt, int* specialSections, SpecialDesignQuestion special)
        : m_prompt(std::move(prompt)), m_specialSections(specialSections), m_special(std::move(special))
    {
    }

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

    RecalculationPrompt m_prompt;
    int* m_specialSections;
    SpecialDesignQuestion m_special;
    // Set by the soil-layer check when stored corrected pressures did not fit the segments it
    // computed: the correction check then fails, so that the user confirms them on their page.
    BOOL m_bPressuresToConfirm = FALSE;
};
