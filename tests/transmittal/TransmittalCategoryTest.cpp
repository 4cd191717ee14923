// The member's transmittal category as the claim entry stores it: "Employed" and "Pensioner" for every member
// type (the frame shows for every one), the third category in the letters the transmittal windows look for,
// and untouched when no category was chosen.
#include <gtest/gtest.h>

#include <string>

#include "app/Shared.h"
#include "claims/TransmittalCodes.h"
#include "entry/acr/frmEntryACR.h"
#include "support/WindowFixture.h"

namespace {

class TransmittalCategory : public testsupport::WindowFixture<entry::frmEntryACR> {
protected:
    std::string Stored() { return Scalar("SELECT TransMemberType FROM tbMedPatient WHERE IDNum = '24000098'"); }
};

TEST_F(TransmittalCategory, IsStoredAsTheTransmittalWindowsLookForIt) {
    struct Case {
        const char* memberType;
        int option; // -1: none chosen
        const char* stored;
    };
    const Case cases[] = {
        {"SSS", 0, "E"},
        {"GSIS", 1, "P"},
        {"SSS", 2, "S"},
        {"GSIS", 2, "I"},
        {"OWWA", 0, "E"}, // "Employed" and "Pensioner" whatever the member type
        {"SSS-RETIREE", 1, "P"},
        {"OWWA", 2, ""}, // no third category for this member type
        {"SSS", -1, "X"}, // nobody chose one: the stored category stays
        {"GSIS", -1, "X"},
    };
    app::Shared().ClientName = "YQB";
    entry::frmEntryACR& w = OpenOn("24000098");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.memberType) + " " + std::to_string(c.option));
        Seed("UPDATE tbMedPatient SET TransMemberType = 'X' WHERE IDNum = '24000098'");
        w.cmbType.Text(c.memberType);
        for (int i = 0; i < 3; ++i)
            w.optOptions(i).Value(false);
        if (c.option >= 0) w.optOptions(c.option).Value(true);
        w.UpdateTransmittalCategory("24000098");
        EXPECT_EQ(Stored(), c.stored);
        // The transmittal window's letter for the same choice is the stored one; for a member type without
        // categories it has none, and takes the claims of every category.
        if (c.option >= 0) {
            const std::string letter = claims::MemberSubTypeLetter(c.memberType, c.option);
            if (!letter.empty()) EXPECT_EQ(letter, c.stored);
        }
    }
}

} // namespace
