// The outer-frame stages: the frame's design pressures and section forces, the limit depths of
// the limit-depth table and the automatic frame layout. The outer-frame page and the
// recalculation compute on the stored project; the result dialog computes the frames its opener
// shows into tables of its own.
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

// CalcSwakuLimit on the rows given (every row whose linerPlate is not -1), with the stored
// lateral pressure.
void ComputeLimitDepths(LimitDepthRow* rows, int bendingCheck, int compressionCheck, int beamsPerSide,
                        double beamDistance);
// The limit-depth table of a model computed with the model's stored options and lateral
// pressure, into rows (kLimitDepthRows), leaving the model and the library's state as they stand:
// each row in use gets the outputs its plate, ring and pitch give, a row whose members are not
// loaded, or whose ring has no pitch the page takes, is not handed to the library and gets zero
// outputs, and a row not in use is copied as it stands.
void ComputedLimitDepthRows(const ProjectModel& m, LimitDepthRow* rows);
// The stored limit-depth table computed so (ComputedLimitDepthRows), in place.
void ComputeStoredLimitDepths();

// CalcSwakuAuto with the stored method and candidates: the number of frames written into
// frames (see CalcSwakuAuto for 0 and -1).
int DesignOuterFrame(int bendingCheck, int compressionCheck, int beamsPerSide, double beamDistance, OuterFrame* frames);
