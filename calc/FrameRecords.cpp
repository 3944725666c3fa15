#include <cstring>

#include "calc/FrameTerms.h"

static_assert(sizeof(SlopeDeflectionResult) == kSlopeDeflectionTermCount * sizeof(double));
static_assert(sizeof(ClosedFormFrameForces) == kClosedFormTermCount * sizeof(double));

// The records are plain groups of doubles without padding, so a byte copy maps index k of the
// array to the k-th double of the record.
void SlopeRecordToArray(const SlopeDeflectionResult& record, double* values)
{
    std::memcpy(values, &record, sizeof record);
}

void SlopeArrayToRecord(const double* values, SlopeDeflectionResult* record)
{
    std::memcpy(record, values, sizeof *record);
}

void ClosedFormRecordFromTerms(const double* terms, double pressure, ClosedFormFrameForces* record)
{
    record->momentA = terms[0] * pressure;
    record->momentB = terms[1] * pressure;
    record->momentC = terms[2] * pressure;
    record->axialForce1 = terms[3] * pressure;
    record->axialForce2 = terms[4] * pressure;
}
