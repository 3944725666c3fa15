// One entry per reader of a file the program reads: bytes in, the real reader over them, then
// the rules every input must keep. A refused input was refused with a message and changed
// nothing (model, catalogues, document); an accepted one left every value in its range. The
// replay test runs each over the corpus, and a coverage-guided engine runs them through
// zelkora_fuzz.
#pragma once

#include <string>
#include <vector>

#include "fuzz/ReaderCheck.h"

namespace fuzz {

Verdict ReadProjectFile(const std::string& bytes);
Verdict ReadLinerPlateCatalogue(const std::string& bytes);
Verdict ReadSteelCatalogue(const std::string& bytes);
Verdict ReadAppliedStandards(const std::string& bytes);
Verdict ReadInputDefaults(const std::string& bytes);
Verdict ReadDxfTemplate(const std::string& bytes);
Verdict ReadPlateDivisionTable(const std::string& bytes);

// The entry for a reader's name ("project", "liner-plates", "steel", "standards", "defaults",
// "dxf-template", "plate-division", and the report viewer's "report", "figure" and
// "viewer-settings"); nullptr for another name.
typedef Verdict (*ReaderEntry)(const std::string& bytes);
ReaderEntry FindReader(const std::string& name);
// Every reader's name, in the order above.
const std::vector<std::string>& ReaderNames();

}  // namespace fuzz
