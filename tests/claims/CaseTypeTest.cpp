/*
 * Checks the letter given for each stored case code against a table.
 */
#include <gtest/gtest.h>

#include "claims/CaseType.h"

namespace {

TEST(CaseType, LetterOfEachStoredCode) {
    struct Case {
        const char* code;
        // Empty unless the code matches exactly: "o" and "OI" give no letter.
        const char* letter;
    } cases[] = {{"O", "A"}, {"I", "B"}, {"C", "C"}, {"D", "D"}, {"", ""}, {"o", ""}, {"X", ""}, {"OI", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(claims::CaseLetter(c.code), c.letter) << c.code;
}

} // namespace
