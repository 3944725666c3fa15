// The grid of shaft shapes and pane sizes the figure pane's labels are checked over (and its
// paint timed over, bench/BenchFigurePane.cpp): ten shapes, with and without rings and with
// four, six and eight joints where a rectangle shows them, at five pane sizes, the shaft's top
// below, at and above the ground, and joints near the corners and far along the sides.
#pragma once

#include <functional>
#include <string>

#include "framework/ui/WinTypes.h"

namespace figure_testing {

// Sets the model for every case of the grid in turn and hands the case's description and pane
// to check. With parts above 1 only every parts-th case from the part-th: a costly check split
// over tests keeps each within the test timeout of the sanitizer build.
void ForEachLabelGridCase(const std::function<void(const std::string&, const CRect&)>& check, int part = 0,
                          int parts = 1);

}  // namespace figure_testing
