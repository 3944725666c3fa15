// Comparing a written report with its golden file in tests/chapters/golden/ (UTF-8 text with
// line feeds, checked by hand once, see golden/PROVENANCE.md).
//
// A missing golden is written when ZELKORA_WRITE_MISSING_GOLDEN is set, and the check fails
// until it has been checked and committed; an existing golden is never rewritten.
#pragma once

#include <string>

namespace chapter_testing {

void ExpectMatchesGolden(const std::string& goldenName, const std::string& written);

}  // namespace chapter_testing
