// Reading the wale and strut chapters of a report against the report's own input tables: every
// block must name the member of the row it checks.
#pragma once

#include <string>

namespace member_blocks {

// Every block of the strut chapter (the wale chapter when `wale`) of the report's bytes names,
// for its step and row number, the depth and the member (catalogue name and stack) that the
// report's construction-step and wale-and-strut tables give that row: the k-th strut row of the
// strut depths is the k-th row of the member table. Fails the running test where one does not.
void ExpectEveryBlockNamesItsRowsMember(const std::string& report, bool wale);

}  // namespace member_blocks
