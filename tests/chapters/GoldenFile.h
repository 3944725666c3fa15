// Comparing a written report with its golden file in tests/chapters/golden/ (UTF-8 text with
// line feeds, checked by hand once, see golden/PROVENANCE.md).
//
// A missing golden is written when ZELKORA_WRITE_MISSING_GOLDEN is set, and the check fails
// until it has been checked and committed; an existing golden is never rewritten.
#pragma once

#include <string>
#include <vector>

#include "report/chapters/ChapterColumns.h"

class CQorinFile;

namespace chapter_testing {

typedef void (*Chapter)(CQorinFile&, const ChapterColumns&);

// The text of chapters written one after another as the driver writes them: a page feed
// before every chapter but the first.
std::string WriteChapters(const std::vector<Chapter>& chapters);

void ExpectMatchesGolden(const std::string& goldenName, const std::string& written);

}  // namespace chapter_testing
