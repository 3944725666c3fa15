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
// to check.
void ForEachLabelGridCase(const std::function<void(const std::string&, const CRect&)>& check);

}  // namespace figure_testing
