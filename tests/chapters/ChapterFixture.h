// Shared set-up of the chapter tests: a project model filled with stored inputs and results of
// one scenario, the unit labels of its report, the recording drawing component in place of the
// real one, and a report file in a temporary folder whose lines the tests read back as UTF-8.
#pragma once

#include <string>
#include <vector>

#include "report/QorinFile.h"
#include "report/chapters/ChapterColumns.h"
#include "tests/report/RecordingDrawing.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/TestSupport.h"

namespace chapter_testing {

enum class Units { SI, Conventional };

// Circular shaft D 4.0 m, H 10 m, at-rest soil in two layers, groundwater from 3 m; outer-frame
// section 1 (0-5 m) without ring passing every check, section 2 (5-10 m) with a ring whose
// liner plate passes and whose ring fails. `sections` 1 keeps only the first.
void SetUpCircular(Units units, int sections);
// Oval shaft 3.0 × 5.0 m without vertical beams, Coulomb soil, no groundwater; section 1 without
// ring passing, section 2 with a ring; compression check mode `mode` (0, 1 or 2) with the
// results that mode stores. In modes 0 and 1 the ring of section 2 fails and its liner plate
// passes; in mode 2 every interaction check passes.
void SetUpOval(Units units, int mode);

// Oval shaft 3.0 m wide on n vertical beams per straight side (2 to 14) spaced 1.2 m, solved by
// the calculation library: section 1 (0.5-4 m, 8 kN/m²) without ring, section 2 (4-8 m,
// 15 kN/m²) with a ring; compression check mode `mode` (0, 1 or 2).
void SetUpOvalBeams(Units units, int n, int mode);
// Rectangular shaft 3.0 × 5.0 m with `beams` vertical beams per long side (0, 1 or 2), the
// first at `cornerDistance` m from the corner (0: the calculation's default, the middle for
// one beam and a third for two), solved by the calculation library; the sections of
// SetUpOvalBeams.
void SetUpRect(Units units, int beams, double cornerDistance);

// The stored outer-frame sections solved again by the calculation library, in the unit system
// it was set to, on the stored design pressures (after a scenario changed a catalogue row).
void SolveOuterFrames();

// A report being written into a temporary folder with the driver's styles.
class ReportUnderTest {
public:
    ReportUnderTest();
    ~ReportUnderTest();
    CQorinFile& File() { return m_file; }
    const ChapterColumns& Columns() const { return m_columns; }
    // Closes the file and returns its lines as UTF-8, line ends removed.
    std::vector<std::string> Lines();
    // The same joined with "\n" after every line.
    std::string Text();

private:
    testing_support::TempFolder m_folder;
    RecordingScope m_drawing;
    testing_support::MessageBoxRecorder m_messages;
    CQorinFile m_file;
    ChapterColumns m_columns;
    CString m_path;
    bool m_closed = false;
};

// The CP932 bytes of a UTF-8 text, for comparing with what the writer holds.
std::string Cp932(const char* utf8);
// How often `needle` (UTF-8) occurs in the lines.
int CountLines(const std::vector<std::string>& lines, const std::string& needle);

}  // namespace chapter_testing
