// The codes that group claims into one transmittal.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "claims/TransmittalCodes.h"
#include "platform/db/Connection.h"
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

// What the claim entry stores: "Employed" and "Pensioner" whatever the member type; the third option as the
// transmittal windows letter it.
TEST(TransmittalCodes, StoredTransmittalCategory) {
    const SubType cases[] = {
        {"SSS-RETIREE", 0, "E"}, {"SSS-RETIREE", 1, "P"}, {"SSS-RETIREE", 2, ""}, {"OWWA", 0, "E"},
        {"OWWA", 1, "P"},        {"SSS", 2, "S"},         {"GSIS", 2, "I"},       {"EMPLOYED GOVERNMENT", 2, "I"},
        {"EMPLOYED PRIVATE", 2, "S"}, {"SSS", -1, ""},
    };
    for (const SubType& c : cases)
        EXPECT_EQ(claims::StoredTransmittalCategory(c.memberType, c.option), c.letter)
            << c.memberType << " " << c.option;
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

// Claim `id`, its header's columns set by `set`, meets `condition` or not: run as the windows run it, on the
// claim header with and without an alias.
void ExpectMeets(db::Connection& conn, const std::string& id, const std::string& set,
                 std::string (*condition)(std::string_view), bool on) {
    SCOPED_TRACE(set);
    testsupport::Seed(conn, "UPDATE tbMedPatient SET " + set + " WHERE IDNum = '" + id + "'");
    EXPECT_EQ(!conn.Open("Select IDNum from Medicare..tbMedPatient where IDNum = '" + id + "' and " + condition(""))
                   .IsEOF(),
              on);
    EXPECT_EQ(!conn.Open("Select MP.IDNum from Medicare..tbMedPatient MP where MP.IDNum = '" + id + "' and " +
                         condition("MP."))
                   .IsEOF(),
              on);
}

struct ConditionCase {
    const char* set; // the columns
    bool on;
};

// A claim is on a transmittal by its ordinary tag, or by the refiled tag with the refiled day; the refiled
// mark alone puts it on none.
TEST(TransmittalCodes, OnTransmittalCondition) {
    const ConditionCase cases[] = {
        {"TagTransmittal = NULL, TagRefiled = NULL, RefiledDate = NULL", false},
        {"TagTransmittal = 0, TagRefiled = 0, RefiledDate = NULL", false},
        {"TagTransmittal = 1, TagRefiled = 0, RefiledDate = NULL", true},
        {"TagTransmittal = 0, TagRefiled = 1, RefiledDate = NULL", false},
        {"TagTransmittal = 0, TagRefiled = 1, RefiledDate = '2024-03-10 00:00:00'", true},
        {"TagTransmittal = 0, TagRefiled = 0, RefiledDate = '2024-03-10 00:00:00'", false},
        {"TagTransmittal = 1, TagRefiled = 1, RefiledDate = '2024-03-10 00:00:00'", true},
    };
    auto conn = testsupport::DemoConnection();
    for (const ConditionCase& c : cases)
        ExpectMeets(*conn, "24000098", c.set, claims::OnTransmittalCondition, c.on);
}

// A claim waits for a refiled transmittal when it was transmitted and is denied and not refiled yet, or was
// returned to the hospital and not refiled since its return (so a claim refiled and returned again waits
// again); a claim never transmitted, or transmitted and neither denied nor returned, does not.
TEST(TransmittalCodes, ReadyForRefilingCondition) {
    const std::string sent = "TagTransmittal = 1, TransDate = '2024-01-10 00:00:00', ";
    const std::string none = "PaymentDenied = 0, istagrth = 0, TagRefiled = 0, RefiledDate = NULL, RTHDate = NULL";
    const struct {
        std::string set;
        bool ready, returned;
    } cases[] = {
        {"TagTransmittal = 0, TransDate = NULL, " + none, false, false},
        {sent + none, false, false},
        {sent + "PaymentDenied = 1, istagrth = 0, TagRefiled = 0, RefiledDate = NULL, RTHDate = NULL", true, false},
        {sent + "PaymentDenied = 1, istagrth = 0, TagRefiled = 1, RefiledDate = '2024-02-01 00:00:00', RTHDate = NULL",
         false, false},
        {sent + "PaymentDenied = 0, istagrth = 1, TagRefiled = 0, RefiledDate = NULL, RTHDate = '2024-01-20 00:00:00'",
         true, true},
        // Returned with a blank return date (the empty date) and never refiled: it waits.
        {sent + "PaymentDenied = 0, istagrth = 1, TagRefiled = 0, RefiledDate = NULL, RTHDate = '1900-01-01 00:00:00'",
         true, true},
        // Refiled after its return: done, also on the day of the return.
        {sent + "PaymentDenied = 0, istagrth = 1, TagRefiled = 1, RefiledDate = '2024-02-01 00:00:00', RTHDate = "
                "'2024-01-20 00:00:00'",
         false, false},
        {sent + "PaymentDenied = 0, istagrth = 1, TagRefiled = 1, RefiledDate = '2024-02-01 00:00:00', RTHDate = "
                "'2024-02-01 00:00:00'",
         false, false},
        // Returned again after its refiling: it waits again.
        {sent + "PaymentDenied = 0, istagrth = 1, TagRefiled = 1, RefiledDate = '2024-02-01 00:00:00', RTHDate = "
                "'2024-02-15 00:00:00'",
         true, true},
        // On its refiled transmittal only (the first tag never written), returned after it.
        {"TagTransmittal = 0, TransDate = '2024-01-10 00:00:00', PaymentDenied = 0, istagrth = 1, TagRefiled = 1, "
         "RefiledDate = '2024-02-01 00:00:00', RTHDate = '2024-02-15 00:00:00'",
         true, true},
        // Returned but never on a transmittal: not a refiling.
        {"TagTransmittal = 0, TransDate = NULL, PaymentDenied = 0, istagrth = 1, TagRefiled = 0, RefiledDate = NULL, "
         "RTHDate = '2024-01-20 00:00:00'",
         false, true},
        // The return's own mark decides where the claim has one, whatever the days: returned again on the day
        // of its refiling, it waits; refiled on a day before the return's typed day, it is done.
        {sent + "PaymentDenied = 0, istagrth = 1, TagRefiled = 1, RefiledDate = '2024-02-01 00:00:00', RTHDate = "
                "'2024-02-01 00:00:00', RTHWaiting = 1",
         true, true},
        {sent + "PaymentDenied = 0, istagrth = 1, TagRefiled = 1, RefiledDate = '2024-02-01 00:00:00', RTHDate = "
                "'2024-02-15 00:00:00', RTHWaiting = 0",
         false, false},
        {sent + "PaymentDenied = 0, istagrth = 0, TagRefiled = 0, RefiledDate = NULL, RTHDate = NULL, RTHWaiting = 1",
         false, false},
    };
    auto conn = testsupport::DemoConnection();
    for (const auto& c : cases) {
        ExpectMeets(*conn, "24000098", c.set, claims::ReadyForRefilingCondition, c.ready);
        ExpectMeets(*conn, "24000098", c.set, claims::ReturnedNotRefiledCondition, c.returned);
    }
}

// A claim is on a TB-DOTS transmittal when it is a TB-DOTS claim carrying the transmittal tag and no number;
// numbered, untagged or not a TB-DOTS claim, it is not.
TEST(TransmittalCodes, OnTBDotsTransmittalCondition) {
    const ConditionCase cases[] = {
        {"isTBDotsPatient = 1, TagTransmittal = 1, TransmittalNum = NULL", true},
        {"isTBDotsPatient = 1, TagTransmittal = 1, TransmittalNum = ''", true},
        {"isTBDotsPatient = 1, TagTransmittal = 1, TransmittalNum = '  '", true},
        {"isTBDotsPatient = 1, TagTransmittal = 1, TransmittalNum = '16'", false},
        {"isTBDotsPatient = 1, TagTransmittal = 0, TransmittalNum = NULL", false},
        {"isTBDotsPatient = 1, TagTransmittal = NULL, TransmittalNum = NULL", false},
        {"isTBDotsPatient = 0, TagTransmittal = 1, TransmittalNum = NULL", false},
        {"isTBDotsPatient = NULL, TagTransmittal = 1, TransmittalNum = NULL", false},
    };
    auto conn = testsupport::DemoConnection();
    for (const ConditionCase& c : cases)
        ExpectMeets(*conn, "11000234", c.set, claims::OnTBDotsTransmittalCondition, c.on);
}

} // namespace
