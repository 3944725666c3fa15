// The target that goes past the reader: a project file opened, judged and recalculated by the
// program's own recalculation, its shape drawings (A1, A4) and its report folder written into a
// scratch folder, and the report and each drawing read back by the report viewer's readers. The
// rules: a refusal at any stage says why (a message); the accepted model is in range; the report
// holds no number that is not finite and the viewer reads it and draws only finite coordinates;
// nothing is written outside the scratch folder (the program's data files and the working folder
// are unchanged).
#pragma once

#include <string>

#include "fuzz/ReaderCheck.h"

namespace fuzz {

// The name zelkora_fuzz and the corpus know this target by.
extern const char kProjectPipelineName[];

Verdict RunProjectPipeline(const std::string& bytes);

// The last stage an input went through: a refusal ends the pipeline at its stage.
enum class PipelineStage { None, Opened, Recalculated, Drawn, Reported, ReadBack };
Verdict RunProjectPipelineTo(const std::string& bytes, PipelineStage& reached);

// The same project taken only as far as its drawings: opened, judged, recalculated and its A1
// and A4 drawings written, with the same rules (a refusal says why, the model in range, no number
// in a drawing that is not finite, nothing written outside the scratch folder). The report and the
// viewer reading everything back take most of the pipeline's time; without them a campaign runs
// many more mutants of a project through the drawings.
extern const char kProjectDrawingName[];
Verdict RunProjectDrawing(const std::string& bytes);
Verdict RunProjectDrawingTo(const std::string& bytes, PipelineStage& reached);

}  // namespace fuzz
