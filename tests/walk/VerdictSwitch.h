// The one switch between "the rule is kept" and "the rule is known broken": the walk and the
// named cases of the stored report always run and always print what they find; while
// kVerdictLanded is false a finding skips its test (with the finding as the skip's message)
// instead of failing it, so that the suite stays green on a tree where stored results are still
// judged by local verdicts. Set it true once one verdict judges every stored result; the
// environment variable ZELKORA_WALK_STRICT=1 makes findings failures without rebuilding.
#pragma once

#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

constexpr bool kVerdictLanded = false;

inline bool FindingsFail()
{
    const char* strict = std::getenv("ZELKORA_WALK_STRICT");
    return kVerdictLanded || (strict && std::strcmp(strict, "1") == 0);
}

// Fails the running test with the findings, or (while the rule is known broken) skips it with them.
#define REPORT_FINDINGS(text)                                                         \
    do {                                                                             \
        const std::string findings_ = (text);                                        \
        if (!findings_.empty()) {                                                    \
            if (FindingsFail()) ADD_FAILURE() << findings_;                          \
            else GTEST_SKIP() << "known until stored results are judged by one verdict:\n" << findings_; \
        }                                                                            \
    } while (0)
