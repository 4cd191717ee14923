// The codes that group claims into one transmittal.
#include <gtest/gtest.h>

#include <string>

#include "claims/TransmittalCodes.h"
#include "support/DemoDatabase.h"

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

// A claim is on a transmittal by its ordinary tag, or by the refiled tag with the refiled day; the refiled
// mark alone puts it on none. Run as the windows run it, on the claim header with and without an alias.
TEST(TransmittalCodes, OnTransmittalCondition) {
    struct Case {
        const char* columns; // TagTransmittal, TagRefiled, RefiledDate
        bool on;
    };
    const Case cases[] = {
        {"NULL, NULL, NULL", false},
        {"0, 0, NULL", false},
        {"1, 0, NULL", true},
        {"0, 1, NULL", false},
        {"0, 1, '2024-03-10 00:00:00'", true},
        {"0, 0, '2024-03-10 00:00:00'", false},
        {"1, 1, '2024-03-10 00:00:00'", true},
    };
    auto conn = testsupport::DemoConnection();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        const std::string v = c.columns;
        const auto first = v.find(','), second = v.find(',', first + 1);
        testsupport::Seed(*conn, "UPDATE tbMedPatient SET TagTransmittal = " + v.substr(0, first) +
                                     ", TagRefiled = " + v.substr(first + 1, second - first - 1) +
                                     ", RefiledDate = " + v.substr(second + 1) + " WHERE IDNum = '24000098'");
        EXPECT_EQ(!conn->Open("Select IDNum from Medicare..tbMedPatient where IDNum = '24000098' and " +
                              claims::OnTransmittalCondition())
                       .IsEOF(),
                  c.on);
        EXPECT_EQ(!conn->Open("Select MP.IDNum from Medicare..tbMedPatient MP where MP.IDNum = '24000098' and " +
                              claims::OnTransmittalCondition("MP."))
                       .IsEOF(),
                  c.on);
    }
}

} // namespace
