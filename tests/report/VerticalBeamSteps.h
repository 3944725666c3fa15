// Steps of a vertical beam for the figure tests: the model set up for one step, and the grid of
// steps the label tests draw (few and many supports, shallow and deep shafts, negative reactions
// and moments, a step without loads).
#pragma once

#include <functional>
#include <string>
#include <vector>

// One step of a beam on struts at the top and evenly down to depth, propped at the excavation
// level: every span a simple beam under a uniform load q, the reactions as given (cycled). With
// an overhang the first strut stands a quarter span below the beam's top, and the first span
// carries it as its upper piece.
void SetBeamStep(double depth, int spans, double q, const std::vector<double>& reactions, bool overhang);

// The same with spans of the given lengths below a first strut at depth top (0: at the top).
void SetBeamSpans(double top, const std::vector<double>& lengths, double q, const std::vector<double>& reactions);

// Sets the model for every step of the grid in turn and hands its description to check.
void ForEachBeamStep(const std::function<void(const std::string& what)>& check);
