// Scenarios of the member and reinforcement-ring chapters: the whole-project scenarios of
// SummaryFixture.h with the member and joint results computed by the calculation library
// (vertical beams, wales and struts per construction step; joint positions, joint plates,
// joint bolts and the ring's deflection), and the fixed figures those chapters embed.
#pragma once

#include <string>
#include <vector>

#include "tests/chapters/GoldenFile.h"
#include "tests/chapters/SummaryFixture.h"
#include "tests/support/TestSupport.h"

namespace chapter_testing {

// SetUpOvalBeamsProject with a lateral pressure from 5 to 21 kN/m² over the shaft, the
// vertical beam hanging free below its last strut, steps 1 and 3 chosen for the report, and the
// member results of the library.
void SetUpOvalMembers(Units units);
// SetUpRectRingsProject with corner type 1 and the joint results of the library.
void SetUpRectRings(Units units);
// SetUpRectBeamsProject (no wales) with the lateral pressure and report steps of
// SetUpOvalMembers, the beam propped at the excavation level, and the library's member results.
void SetUpRectMembers(Units units);

// The lines (UTF-8) of one chapter written alone.
std::vector<std::string> WriteChapter(Chapter chapter);
// TRUE when a line holds `needle`.
bool HasLine(const std::vector<std::string>& lines, const std::string& needle);

// A program folder whose CmnDxf holds the fixed figures (Tugite.dxf and beam.dxf) when
// `present`, or nothing; the executable's own folder again at the end.
class FixedFigureFolder {
public:
    explicit FixedFigureFolder(bool present = true);
    ~FixedFigureFolder();

private:
    testing_support::TempFolder m_folder;
};

}  // namespace chapter_testing
