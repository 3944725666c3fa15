// Sound files to start a fuzzing campaign from: a project of each shape with a few rows in
// every table, as the program saves it, and the other readers' files as the build lays them
// out beside the program.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/String.h"

namespace fuzz {

// Sets the project model to a sound project of the shape with one or two rows in each table.
void FillProject(int shape);

// Sets the project model to a sound circular project as wide as the drawings' plate-division
// table goes, whose recalculation, drawings and report complete.
void FillWideCircularProject();

// The last double of a diameter the drawings draw from the plate-division table's row (counted
// from its first, past the table's end too): the next one up is drawn from the row after it.
double LastDiameterOfDivisionRow(int row);

// The last double of a diameter the drawings' plate-division table holds: the next one up is
// drawn from the row past the table.
double WidestDivisionTableDiameter();

// The wide circular project as wide as WidestDivisionTableDiameter.
void FillWideCircularProjectAtTableEnd();

// The wide circular project with every row of its limit-depth table in use; with
// lastPlateBeyond the last row's plate is one past the shipped catalogue.
void FillWideCircularFullLimitDepthProject(bool lastPlateBeyond);

// Writes the bytes as the file at the path (made anew); FALSE when it cannot be written.
bool WriteSeedFile(const CString& path, const std::string& bytes);
// The bytes of the file at the path; empty when it cannot be read.
std::string ReadSeedFile(const CString& path);

// The little-endian 4-byte integer at the offset of a file's bytes, as the readers store
// counts; 0 where the bytes end before it.
int32_t IntAt(const std::string& bytes, size_t at);
// Writes v there, in the same form; the bytes must reach past it.
void PutInt(std::string& bytes, size_t at, int32_t v);

// Writes the seeds into folder/<reader>/; FALSE when a file could not be written.
bool WriteSeeds(const CString& folder, const CString& programFolder);

}  // namespace fuzz
