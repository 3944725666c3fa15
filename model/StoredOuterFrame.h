// What the open holds a project's stored outer frame against besides its pages' checks
// (StoredInputsPass): the values the outer-frame store and the recalculation derive from the
// inputs, which a file touched by hand, or written where a store left them behind, may hold out of
// line with those inputs. Either verdict marks the stored results not valid, as a value a page
// refuses does; the values themselves stay as read, and the recalculation sets them anew.
//
// A value derived again from the values it was stored with is the same number: it is compared
// within kStoredResultTolerance of the larger magnitude (at least 1), which leaves room for the
// last bits another build may round otherwise and for nothing a page could enter.
#pragma once

#include "model/ProjectModel.h"

// Whether a stored value is the one derived again (both finite, within kStoredResultTolerance).
bool IsStoredAsDerived(double stored, double derived);

// Whether every section's stored length is its bottom less its top (SectionLength).
bool SectionLengthsInLine(const ProjectModel& m);

// The limit-depth table a model gives with its stored settings, into rows (kLimitDepthRows),
// leaving the model as it stands: ComputedLimitDepthRows of the stages, which the model does not
// call itself.
using LimitDepthRowsOf = void(const ProjectModel& m, LimitDepthRow* rows);

// Whether every row in use of the limit-depth table (from the first down to the first without a
// plate) holds the three outputs its own plate, ring and pitch give with the stored settings, in
// the project's unit system: not those of other members or other settings, nor a row never
// computed (outputs left as entered where its members give others, or the page's "not computed"
// mark -1). False for a table the limit-depth page
// refuses (CheckLimitDepthRows), which is not computed. Rows not in use are not read.
bool StoredLimitDepthsHold(const ProjectModel& m, LimitDepthRowsOf& computedRows);
