// A run whose every case was skipped says so in one line, which ctest takes for a skipped test: a suite's
// cases run in one process, so ctest sees the run, not each case. A run with a case that passed is a passed
// run (its skipped cases are named in its output); one with a case that failed is a failed one.
#include <gtest/gtest.h>

#include <cstdio>

namespace {

class EverySkippedRunListener : public ::testing::EmptyTestEventListener {
    void OnTestProgramEnd(const ::testing::UnitTest& run) override {
        if (run.skipped_test_count() > 0 && run.successful_test_count() == 0 &&
            run.failed_test_count() == 0 && !run.ad_hoc_test_result().Failed())
            std::printf("[ NOT RUN  ] Every case of this run was skipped\n");
        std::fflush(stdout);
    }
};

// Appended before main() reads the command line: the listener list is GoogleTest's own from the start.
const bool kEverySkippedRunListenerAppended = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new EverySkippedRunListener);
    return true;
}();

} // namespace
