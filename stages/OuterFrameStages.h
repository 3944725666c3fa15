// The outer-frame stages: the frame's design pressures and section forces, the limit depths of
// the limit-depth table and the automatic frame layout. The outer-frame page and the
// recalculation compute on the stored project; the result dialog computes the frames its opener
// shows into tables of its own, the limit-depth page its rows with its opener's options.
#pragma once

#include "calc/Records.h"

struct ProjectModel;

// What an outer-frame calculation reads besides the stored ground and design conditions.
struct OuterFrameInputs {
    int frameCount;
    OuterFrame* frames;
    int bendingCheck;
    int compressionCheck;
    int beamsPerSide;
};

// Where it writes: design pressure, results, slope-deflection and closed-form forces per frame,
// their terms, and the radius, vertical-beam distance (read too: see CalcSwaku), ratio k and
// half straight length.
struct OuterFrameOutputs {
    double* designPressures;
    OuterFrameResult* results;
    SlopeDeflectionResult* slopeDeflection;
    double* slopeTerms;
    ClosedFormFrameForces* closedForms;
    double* closedTerms;
    double* radius;
    double* beamDistance;
    double* ratioK;
    double* halfStraight;
};

// The stored frames and their options; the stored result tables.
OuterFrameInputs StoredOuterFrameInputs();
OuterFrameOutputs StoredOuterFrameOutputs();

// CalcPhSwaku into the design pressures, then CalcSwaku.
void ComputeOuterFrame(const OuterFrameInputs& in = StoredOuterFrameInputs(),
                       const OuterFrameOutputs& out = StoredOuterFrameOutputs());

// Whether a circular frame's section under its design pressure is at or past the critical pressure
// of its ring, which the outer-frame page and its results warn of: above it the amplified moment
// turns over (a negative one); at it exactly the moment is unbounded (an infinite one), and
// results that hold no number would end the recalculation without a word.
bool CircularFrameMomentTurnsOver(const OuterFrameResult& result, double designPressure);

// What a limit-depth table is computed with besides the model's shape, design conditions and
// lateral pressure: its rows (kLimitDepthRows) and the outer-frame options, the stored ones or
// those of an outer-frame page not stored yet.
struct LimitDepthInputs {
    const LimitDepthRow* rows;
    int bendingCheck;
    int compressionCheck;
    int beamsPerSide;
    double beamDistance;
};

// A model's stored table and options.
LimitDepthInputs StoredLimitDepthInputs(const ProjectModel& m);

// CalcSwakuLimit, the one caller: the rows of in computed with the options of in and the model's
// shape, design conditions and lateral pressure, into rows (kLimitDepthRows, which may be
// in.rows), leaving the model and the library's state as they stand. Each row in use gets the
// outputs its plate, ring and pitch give; a row whose members are not loaded, or whose ring has
// no pitch the page takes, is not handed to the library and gets zero outputs; a row not in use
// is copied as it stands.
void ComputeLimitDepths(const ProjectModel& m, const LimitDepthInputs& in, LimitDepthRow* rows);
// The limit-depth table of a model computed so with its stored options (StoredLimitDepthInputs).
void ComputedLimitDepthRows(const ProjectModel& m, LimitDepthRow* rows);
// The stored limit-depth table computed so, in place.
void ComputeStoredLimitDepths();

// CalcSwakuAuto with the stored method and candidates: the number of frames written into
// frames (see CalcSwakuAuto for 0 and -1).
int DesignOuterFrame(int bendingCheck, int compressionCheck, int beamsPerSide, double beamDistance, OuterFrame* frames);
