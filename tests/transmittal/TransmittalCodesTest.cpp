// The codes that group claims into one transmittal.
#include <gtest/gtest.h>

#include <string>

#include "claims/TransmittalCodes.h"

namespace {

struct SubType {
    const char* memberType;
    int option;
    const char* letter;
};

TEST(TransmittalCodes, MemberSubTypeLetter) {
    const SubType cases[] = {
        {"SSS", 0, "E"},
        {"SSS", 1, "P"},
        {"SSS", 2, "S"},
        {"GSIS", 2, "I"},
        {"EMPLOYED GOVERNMENT", 2, "I"},
        {"EMPLOYED PRIVATE", 2, "S"},
        {"GSIS", -1, ""},
        {"OWWA", 0, ""},
        {"sss", 0, ""}, // the list's text as it stands
    };
    for (const SubType& c : cases)
        EXPECT_EQ(claims::MemberSubTypeLetter(c.memberType, c.option), c.letter) << c.memberType << " " << c.option;
}

TEST(TransmittalCodes, BatchLetterFollowsTheOptionsPosition) {
    const char* byOption[] = {"H", "C", "R", "O", "T"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(claims::BatchLetter(false, i), byOption[i]) << i;
        EXPECT_EQ(claims::BatchLetter(true, i), "D") << i;
    }
    EXPECT_EQ(claims::BatchLetter(false, -1), "O");
}

TEST(TransmittalCodes, ViewCode) {
    const int codes[] = {1, 1, 2, 3, 4, 1}; // none, All, I.P., O.P., Case Rate, Fee For Service
    for (int option = -1; option <= 4; ++option)
        EXPECT_EQ(claims::ViewCode(option), codes[option + 1]) << option;
}

TEST(TransmittalCodes, OnlyPackageOneIsFeeForService) {
    EXPECT_TRUE(claims::IsFeeForServicePackage("1"));
    EXPECT_FALSE(claims::IsFeeForServicePackage(""));
    EXPECT_FALSE(claims::IsFeeForServicePackage("J18.9"));
}

} // namespace
