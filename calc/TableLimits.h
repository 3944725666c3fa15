// Sizes of the fixed tables the program owns and hands to the library. The library never checks
// a count against them (the program validates its input first); they size the program's arrays
// and the library's own working copies.
#pragma once

constexpr int kMaxSoilLayers = 10;
constexpr int kMaxPressureSegments = 14;
constexpr int kMaxStrutDepths = 15;
constexpr int kMaxConstructionSteps = 10;
constexpr int kMaxWaleStrutLevels = 15;
constexpr int kMaxOuterFrames = 10;
constexpr int kLimitDepthRows = 10;
constexpr int kMaxLinerPlates = 50;
constexpr int kMaxSteelSections = 100;
// Parts of one vertical-beam span and spans of one vertical beam.
constexpr int kMaxSpanParts = 15;
constexpr int kMaxVerticalBeamSpans = 15;
// Section forces of one outer-frame section for a unit pressure: a frame on vertical beams
// (the layout of SlopeDeflectionResult) and a free frame (that of ClosedFormFrameForces).
constexpr int kSlopeDeflectionTermCount = 64;
constexpr int kClosedFormTermCount = 5;
