// One input field as its page, the page's grid and the recalculation's check of the stored
// project know it, so that each of them reads the same range and the same texts.
#pragma once

struct InputField {
    double min, max;      // inclusive at both ends
    const char* format;   // the page's format for the value (nullptr: not an edit of its own)
    const char* hint;     // written into the status bar while the field has the focus
    const char* refusal;  // the message that refuses a value outside the range
    // How far beyond either bound a value still passes: 0 for a plain comparison,
    // kRangeTolerance (model/Tolerance.h) where the page widens the bounds, or the tolerance of
    // the list a value is picked from (a ring pitch).
    double tolerance = 0.0;
};

// The one range test of a field, for the page, its grid and the recalculation alike.
inline bool IsInRange(double v, const InputField& f) { return v >= f.min - f.tolerance && v <= f.max + f.tolerance; }
