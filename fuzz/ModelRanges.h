// The documented range of every value of the project model that a project file sets, checked
// after a file was accepted: counts within their tables, enumerations among their values,
// catalogue indices -1 or a row of their table, input numbers finite, the values later stages
// use before any check within their page's range, and no result marked valid beside a value the
// recalculation would refuse.
#pragma once

#include <string>

namespace fuzz {

// "" when every value lies in its range, else the first one that does not.
std::string ModelOutOfRange();

}  // namespace fuzz
