// The helpers are inline in the header, so both test programs use them without a build line of
// their own; this unit, which the offscreen tests compile, checks that the header stands alone.
#include "tests/dialogs/StrutProject.h"
