// The line a headless level run prints when it ends: what a player reads, so one
// star is "1 star", and practice, which rates nothing, shows no stars.
#include <gtest/gtest.h>

#include "content/scenes/DirectStart.h"

namespace {

using content::RunOutcome;
using End = RunOutcome::End;

TEST(RunOutcome, DescribesTheEndInWords) {
    const struct {
        RunOutcome outcome;
        const char* line;
    } cases[] = {
        {{End::Won, 1, 2400, 22}, "won, 1 star, score 2400, 22 s"},
        {{End::Won, 3, 3900, 31}, "won, 3 stars, score 3900, 31 s"},
        {{End::Lost, 0, 1700, 27}, "lost, 0 stars, score 1700, 27 s"},
        {{End::Running, 0, 0, 0}, "undecided, 0 stars, score 0, 0 s"},
        {{End::Won, 0, 2400, 22, true}, "won, practice, score 2400, 22 s"},
        {{End::Lost, 0, 1700, 27, true}, "lost, practice, score 1700, 27 s"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.outcome.Describe(), c.line);
}

}  // namespace
