// The library's unit system: it computes in the units of the project (SI, else conventional
// units), and is told them whenever they may have changed: a project read, the shaft-type and
// design-condition pages, the recalculation.
#pragma once

// SetUnit with the project's unit system.
void TellLibraryTheUnitSystem();
