// One cashier's receipt behind the spellings its look-up takes: the number it records and every other
// spelling that finds it, by how the hospital's receipts are numbered.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "claims/ReceiptNumber.h"

namespace {

struct SpellingCase {
    const char* name;
    claims::ReceiptNumbering numbering;
    const char* typed;
    const char* recorded;
    std::vector<std::string> spellings;
};

void PrintTo(const SpellingCase& c, std::ostream* os) {
    *os << c.name;
}

class Spellings : public ::testing::TestWithParam<SpellingCase> {};

TEST_P(Spellings, AreEveryNumberTheLookUpTakesForTheReceipt) {
    const SpellingCase& c = GetParam();
    EXPECT_EQ(claims::RecordedReceiptNumber(c.typed, c.numbering), c.recorded);
    const auto spellings = claims::ReceiptSpellings(c.typed, c.numbering);
    EXPECT_EQ(spellings, c.spellings);
    // Each of them finds the same receipt, and so does each spelling's own list.
    for (const std::string& s : spellings) {
        EXPECT_EQ(claims::RecordedReceiptNumber(s, c.numbering), c.recorded) << s;
        auto again = claims::ReceiptSpellings(s, c.numbering);
        EXPECT_EQ(again.size(), spellings.size()) << s;
    }
}

constexpr claims::ReceiptNumbering kPrefixed{true, false};    // the demo, WEZ and most hospitals
constexpr claims::ReceiptNumbering kAsTyped{false, false};    // QTRV
constexpr claims::ReceiptNumbering kPrefixedAndN{true, true}; // GEBA

INSTANTIATE_TEST_SUITE_P(
    Cases, Spellings,
    ::testing::Values(
        SpellingCase{"RecordedNumberTyped", kPrefixed, "OR900707", "OR900707", {"OR900707", "900707"}},
        SpellingCase{"WithoutItsOR", kPrefixed, " 900707 ", "OR900707", {"900707", "OR900707"}},
        SpellingCase{"WithADash", kPrefixed, "OR-900303", "OR-900303", {"OR-900303", "-900303"}},
        SpellingCase{"AsTypedOnly", kAsTyped, "900808", "900808", {"900808"}},
        SpellingCase{"AsTypedWithOR", kAsTyped, "OR900808", "OR900808", {"OR900808"}},
        SpellingCase{"GebaRecorded",
                     kPrefixedAndN,
                     "OR-900606N",
                     "OR-900606N",
                     {"OR-900606N", "-900606N", "OR-900606", "-900606"}},
        SpellingCase{"GebaWithoutN",
                     kPrefixedAndN,
                     "OR-900606",
                     "OR-900606N",
                     {"OR-900606", "OR-900606N", "-900606N", "-900606"}},
        SpellingCase{"GebaWithoutORNorN",
                     kPrefixedAndN,
                     "-900606",
                     "OR-900606N",
                     {"-900606", "OR-900606N", "-900606N", "OR-900606"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
