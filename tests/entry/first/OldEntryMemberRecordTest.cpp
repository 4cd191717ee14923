// The first-period entry window's member page as it reaches the shared records: the claim's member type
// when the list no longer holds it, another member's number looked up over what the clerk typed, and
// another employer's number left with Tab. What the save writes into the member and employer files is
// what the clerk chose, never what the window still showed of someone else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/first/OldEntryFixture.h"

namespace oldentrytest {
namespace {

class OldEntryMemberRecord : public OldEntryFromMain {
protected:
    // A member's stored record: names, street, barangay, employer number.
    std::vector<std::string> MemberRecord(const std::string& number) {
        std::vector<std::string> v;
        auto rs = conn->Open("select LastName, FirstName, MiddleName, Street, Barangay, EmployerNum from "
                             "Medicare..tbMedMember where MemberNumber = '" +
                             number + "'");
        if (rs.IsEOF()) return v;
        for (const char* f : {"LastName", "FirstName", "MiddleName", "Street", "Barangay", "EmployerNum"})
            v.push_back(rs.Fields(f).Text());
        return v;
    }
    std::vector<std::string> EmployerRecord(const std::string& number) {
        auto rs = conn->Open("select EmployerName, EmployerAddress from Medicare..tbMedEmployer where EmployerNum = '" +
                             number + "'");
        if (rs.IsEOF()) return {};
        return {rs.Fields("EmployerName").Text(), rs.Fields("EmployerAddress").Text()};
    }
    // The clerk clicks into a box (which selects its text) and types over it.
    static void TypeInto(frmOldEntry& w, ui::TextBox& box, const std::string& keys) {
        ASSERT_TRUE(box.UserClick());
        ASSERT_EQ(w.ActiveControl(), &box);
        w.Type(keys);
    }
};

// The member type of a saved claim: code k selects item k; "0", an empty and a non-numeric code the first
// item (and the save stores it); a code the list does not hold selects none and the save keeps it.
TEST_F(OldEntryMemberRecord, AStoredMemberTypeTheListDoesNotHoldIsKeptBySave) {
    struct Case {
        const char* stored;
        int shown; // cmbType.ListIndex
        const char* saved;
    } cases[] = {{"9", -1, "9"}, {"2", 1, "2"}, {"0", 0, "1"}, {"", 0, "1"}, {"X", 0, "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("stored \"") + c.stored + "\"");
        Seed(std::string("UPDATE tbMedPatient SET MemberType = '") + c.stored + "' WHERE IDNum = '11000361'");
        ASSERT_TRUE(OpenFromComputedList(kSavedIn, [&](frmOldEntry& w) {
            EXPECT_EQ(w.cmbType.ListIndex(), c.shown);
            ASSERT_TRUE(w.cmdSave.UserClick());
        }));
        EXPECT_FALSE(Window().IsLoaded());
        EXPECT_EQ(Column("Medicare..tbMedPatient", "MemberType", kSavedIn), c.saved);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
}

// The clerk corrects the street of the claim's member, then types another member's number and keeps what he
// typed (No): the street is his, everything else is the other member's record, and the save leaves the
// other member's names and employer as they were. Yes takes the other member's record whole.
TEST_F(OldEntryMemberRecord, AnotherMembersNumberKeepsOnlyWhatTheClerkTyped) {
    const std::string other = "19-000123456-7";
    const std::vector<std::string> otherBefore = MemberRecord(other);
    ASSERT_EQ(otherBefore, (std::vector<std::string>{"O'BRIEN", "JOHN PAUL", "REYES", "12 MABINI ST.", "ERMITA",
                                                     "20-123456789-0"}));
    const std::vector<std::string> ownBefore = MemberRecord("03-1036101-5");
    struct Case {
        int answer;
        const char* street;
    } cases[] = {{ui::vbNo, "99 TYPED ST."}, {ui::vbYes, "12 MABINI ST."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer == ui::vbNo ? "No" : "Yes");
        ASSERT_TRUE(OpenFromComputedList(kSavedIn, [&](frmOldEntry& w) {
            ASSERT_TRUE(w.stMed.UserSelectTab(0));
            ASSERT_EQ(w.txtMemNumber.Text(), "03-1036101-5");
            TypeInto(w, w.txtMember(1), "99 typed st.");
            desk.ExpectMsgBox("Replace the member information typed with the member record of " + other + "?",
                              c.answer, "Medicare");
            TypeInto(w, w.txtMemNumber, other + "\r");
            EXPECT_EQ(w.txtMember(0).Text(), "O'BRIEN");
            EXPECT_EQ(w.txtMember(7).Text(), "JOHN PAUL");
            EXPECT_EQ(w.txtMember(8).Text(), "REYES");
            EXPECT_EQ(w.txtMember(1).Text(), c.street);
            EXPECT_EQ(w.txtMember(2).Text(), "ERMITA");
            EXPECT_EQ(w.txtEmplrNumber.Text(), "20-123456789-0");
            EXPECT_EQ(w.txtMember(5).Text(), "D'ORO TRADING CORPORATION");
            EXPECT_EQ(w.dtpBday.Value(), rt::DateTime::FromParts(1968, 7, 21));
            ASSERT_TRUE(w.cmdSave.UserClick());
        }));
        EXPECT_FALSE(Window().IsLoaded());
        EXPECT_EQ(Column("Medicare..tbMedPatient", "MemberNumber", kSavedIn), other);
        std::vector<std::string> expected = otherBefore;
        expected[3] = c.street;
        EXPECT_EQ(MemberRecord(other), expected) << "the other member's record keeps his names and employer";
        EXPECT_EQ(MemberRecord("03-1036101-5"), ownBefore);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        Seed("UPDATE tbMedPatient SET MemberNumber = '03-1036101-5' WHERE IDNum = '11000361'");
        Seed("UPDATE tbMedMember SET Street = '12 MABINI ST.' WHERE MemberNumber = '" + other + "'");
    }
}

// Another employer's number left with Tab is looked up as with Enter: the boxes show that employer, and the
// save does not rename him to the employer the boxes showed before.
TEST_F(OldEntryMemberRecord, AnotherEmployersNumberLeftWithTabIsLookedUp) {
    const std::string other = "20-200000001-1";
    const std::vector<std::string> otherBefore = EmployerRecord(other);
    ASSERT_EQ(otherBefore[0], "BAYANIHAN SHIPPING LINES, INC.");
    const std::vector<std::string> ownBefore = EmployerRecord("20-200000002-2");
    ASSERT_TRUE(OpenFromComputedList(kSavedIn, [&](frmOldEntry& w) {
        ASSERT_TRUE(w.stMed.UserSelectTab(0));
        ASSERT_EQ(w.txtEmplrNumber.Text(), "20-200000002-2");
        ASSERT_EQ(w.txtMember(5).Text(), ownBefore[0]);
        TypeInto(w, w.txtEmplrNumber, other + "\t");
        EXPECT_NE(w.ActiveControl(), &w.txtEmplrNumber);
        EXPECT_EQ(w.txtMember(5).Text(), otherBefore[0]);
        EXPECT_EQ(w.txtMember(6).Text(), otherBefore[1]);
        // Leaving the box again with the same number keeps what the clerk typed since.
        TypeInto(w, w.txtMember(6), "PIER 5, NORTH HARBOR\t");
        ASSERT_TRUE(w.txtEmplrNumber.UserClick());
        w.Type("\t");
        EXPECT_EQ(w.txtMember(6).Text(), "PIER 5, NORTH HARBOR");
        ASSERT_TRUE(w.cmdSave.UserClick());
    }));
    EXPECT_FALSE(Window().IsLoaded());
    EXPECT_EQ(Scalar("select EmployerNum from Medicare..tbMedMember where MemberNumber = '03-1036101-5'"), other);
    EXPECT_EQ(EmployerRecord(other), (std::vector<std::string>{otherBefore[0], "PIER 5, NORTH HARBOR"}));
    EXPECT_EQ(EmployerRecord("20-200000002-2"), ownBefore);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace oldentrytest
