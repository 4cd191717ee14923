// The random cashier on the payment windows (see RandomCashier.h): seeded sequences of payment gestures
// from the main window's commands, with the money rules checked after every gesture.
//
// CTest plays a fixed set of seeds (some seconds). For a long run:
//   MEDICARE_RANDOM_CASHIER_SEQUENCES=1000   sequences (default 12)
//   MEDICARE_RANDOM_CASHIER_SEED=500         the first seed (default 1)
// e.g. MEDICARE_RANDOM_CASHIER_SEQUENCES=1000 ./build/tests/test_accounts --gtest_filter='RandomCashier.*'
// A printed sequence plays again from a file, with its trace:
//   MEDICARE_RANDOM_CASHIER_REPLAY=seq.txt ./build/tests/test_accounts --gtest_filter='*.ReplayFromFile'
// Every distinct failure is printed once, with its seed and the shortest sequence that still fails.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "accounts/cashier/RandomCashier.h"

namespace cashiertest {
namespace {

TEST(RandomCashier, SequencesOfPaymentGesturesKeepTheMoneyRules) {
    const auto first = static_cast<std::uint64_t>(EnvNumber("MEDICARE_RANDOM_CASHIER_SEED", 1));
    const long count = EnvNumber("MEDICARE_RANDOM_CASHIER_SEQUENCES", 12);
    std::map<std::string, std::uint64_t> seen; // failure key -> first seed
    long steps = 0;
    for (long i = 0; i < count; ++i) {
        const std::uint64_t seed = first + static_cast<std::uint64_t>(i);
        const auto sequence = Generate(seed);
        steps += static_cast<long>(sequence.size());
        const Outcome o = Play(sequence);
        if (!o.failure || seen.count(o.failure->key)) continue;
        seen[o.failure->key] = seed;
        ADD_FAILURE() << Report(seed, sequence.size(), Shrink(sequence, o.failure->key));
    }
    std::cout << "[ cashier  ] " << count << " sequences, " << steps << " gestures, " << seen.size()
              << " distinct failures\n";
}

TEST(RandomCashier, ReplayFromFile) {
    const char* file = std::getenv("MEDICARE_RANDOM_CASHIER_REPLAY");
    if (!file) GTEST_SKIP() << "MEDICARE_RANDOM_CASHIER_REPLAY names no sequence";
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const Outcome o = Replay(text.str());
    for (const auto& line : o.trace)
        std::cout << line << "\n";
    EXPECT_FALSE(o.failure) << o.failure->key << ": " << o.failure->detail;
}

} // namespace
} // namespace cashiertest
