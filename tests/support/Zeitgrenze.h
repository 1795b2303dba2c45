// An iteration that cannot settle is ended by its pass limit alone. The tests of such limits run the
// calculation in a child process with an alarm, so that a missing limit fails the test after a few seconds
// instead of hanging the whole run.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

namespace mixtherm::test {

// Passes when `rechnung` returns true within `sekunden` seconds.
template <class Rechnung>
void ErwarteEndeBinnen(unsigned sekunden, Rechnung rechnung) {
    EXPECT_EXIT(
        {
            alarm(sekunden);
            std::_Exit(rechnung() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace mixtherm::test
