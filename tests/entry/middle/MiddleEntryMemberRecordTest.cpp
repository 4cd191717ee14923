// The middle-period entry window's member page as it reaches the shared records: a member type the list no
// longer holds is kept by the save, and another member's number looked up with No keeps only what the clerk
// typed, so that the save writes nothing of the member shown before into that member's record.
#include <gtest/gtest.h>

#include <string>

#include "entry/middle/MiddleEntryFixture.h"

namespace middletest {
namespace {

using MiddleEntryMemberRecord = MiddleEntryFromMain;

TEST_F(MiddleEntryMemberRecord, AStoredMemberTypeTheListDoesNotHoldIsKeptBySave) {
    Seed("UPDATE tbMedPatient SET MemberType = '9' WHERE IDNum = '13000610'");
    ASSERT_TRUE(OpenFromComputedList(kSavedIn, [&](frmEntry& w) {
        EXPECT_EQ(w.cmbType.ListIndex(), -1) << "no type of the list is shown as the claim's";
        ASSERT_TRUE(w.cmdSave.UserClick());
    }));
    EXPECT_FALSE(Window().IsLoaded());
    EXPECT_EQ(Column("Medicare..tbMedPatient", "MemberType", kSavedIn), "9");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(MiddleEntryMemberRecord, NoToTheOtherMembersRecordKeepsOnlyWhatTheClerkTyped) {
    const std::string other = "19-000123456-7";
    auto record = [this](const std::string& number) {
        return Scalar("select LastName + '|' + FirstName + '|' + Street + '|' + EmployerNum from "
                      "Medicare..tbMedMember where MemberNumber = '" +
                      number + "'");
    };
    const std::string ownBefore = record("19-000400610-1");
    ASSERT_EQ(record(other), "O'BRIEN|JOHN PAUL|12 MABINI ST.|20-123456789-0");
    ASSERT_TRUE(OpenFromComputedList(kSavedIn, [&](frmEntry& w) {
        ASSERT_TRUE(w.stMed.UserSelectTab(0));
        ASSERT_EQ(w.txtMemNumber.Text(), "19-000400610-1");
        ASSERT_TRUE(w.txtMember(1).UserClick());
        w.Type("99 typed st.");
        ASSERT_TRUE(w.txtMemNumber.UserClick());
        desk.ExpectMsgBox("Replace the member information typed with the member record of " + other + "?",
                          ui::vbNo, "Medicare");
        w.Type(other + "\r");
        EXPECT_EQ(w.txtMember(0).Text(), "O'BRIEN");
        EXPECT_EQ(w.txtMember(1).Text(), "99 TYPED ST.");
        EXPECT_EQ(w.txtEmplrNumber.Text(), "20-123456789-0");
        ASSERT_TRUE(w.cmdSave.UserClick());
    }));
    EXPECT_FALSE(Window().IsLoaded());
    EXPECT_EQ(Column("Medicare..tbMedPatient", "MemberNumber", kSavedIn), other);
    EXPECT_EQ(record(other), "O'BRIEN|JOHN PAUL|99 TYPED ST.|20-123456789-0");
    EXPECT_EQ(record("19-000400610-1"), ownBefore);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace middletest
