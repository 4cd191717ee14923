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

// The shortest sequences that once broke a money rule, each played again on a fresh demo database: every
// rule holds after every gesture.
TEST(RandomCashier, TheSequencesThatOnceBrokeARuleKeepEveryRule) {
    struct Found {
        const char* what;
        const char* sequence;
    };
    const Found found[] = {
        {"the batch save wrote the over-payment box into the refund stamp",
         "batch 24000701 OR-900202 cancelled payment 0.01 u=1602903530"},
        {"a further payment on a refunded claim was left without the refund stamp",
         "post 24000703 OR-900303 picked over 500 u=1811210459"},
        {"the batch window stored a payment of 0.00",
         "batch 24000702 OR-900101 typed zero 9000 u=2261403410"},
        {"the payment list deleted the payment whose over-payment a voucher refunded",
         "delete 24000703 OR-900303 cancelled split 2500 u=430025063"},
        {"the batch window deleted the payment whose over-payment a voucher refunded",
         "batch-delete 24000703 OR-900202 typed auto 2500 u=2469131158"},
        {"the single-claim window changed a refunded payment to less than was refunded",
         "edit 24000703 OR-900303 typed split 2500 u=1619632568"},
        {"the batch window changed a refunded payment to less than was refunded",
         "batch-update 24000703 OR-900202 typed split 1,000.00 u=222787218"},
        {"the batch window showed the receipt's balance from before a doctor's payment",
         "doctor 24000703 OR-900202 picked split 3200 u=204770867"},
        {"the receipt's list kept a claim's status from before its doctor's payment was lowered",
         "doctor 24000701 OR-900101 picked split 1,000.00 u=2936179305"},
        {"a claim whose doctor's payment carries the over-payment lost its last hospital payment",
         "doctor 24000703 OR-900505 typed auto 9000 u=988605874\n"
         "delete 24000703 OR-900202 nodeduct split 9000 u=3896503457"},
    };
    for (const Found& f : found) {
        SCOPED_TRACE(f.what);
        const Outcome o = Replay(f.sequence);
        EXPECT_FALSE(o.failure) << o.failure->key << ": " << o.failure->detail;
    }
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
