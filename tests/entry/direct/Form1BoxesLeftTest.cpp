// Claim Form 1's look-up boxes keep their rule however the clerk leaves them (Enter, Tab, a click on another
// box, a click on "&Save/Check MDR", the window's close): the employer number shows its own employer before
// anything is saved, and the member number brings the member's recorded type. The save writes the boxes into
// the member's and the employer's master records, so a box left stale would overwrite another's record.
#include <gtest/gtest.h>

#include <string>

#include "entry/direct/Form1Fixture.h"

namespace form1test {
namespace {

enum class Form1Leave { Enter, Tab, ClickBox, ClickSave, Close };
const char* Form1LeaveName(Form1Leave l) {
    static const char* names[] = {"Enter", "Tab", "a click on another box", "a click on Save", "the window's close"};
    return names[static_cast<int>(l)];
}

class Form1BoxesLeft : public Form1Fixture {
protected:
    // MAÑALAC's form, SELF, with his member chosen from the member picker (type SSS-RETIREE, the fifth).
    entry::frmForm1Entry& Ready() {
        auto& w = OpenOnAdmission(kUnsaved);
        EXPECT_TRUE(w.optRelative(0).UserClick());
        EXPECT_TRUE(w.cmbType.UserSelect(4));
        MemberPickerAnswers(kUnsavedMember);
        EXPECT_TRUE(w.cmdMemberList.UserClick());
        return w;
    }
    // Leaves the focused box the way `l` says; a click lands on the contact number. Save and close are
    // answered as a clerk answers them.
    void LeaveBy(entry::frmForm1Entry& w, Form1Leave l) {
        switch (l) {
        case Form1Leave::Enter:
            w.Type("\r");
            break;
        case Form1Leave::Tab:
            w.Type("\t");
            break;
        case Form1Leave::ClickBox:
            ASSERT_TRUE(w.txtEmpContactNum.UserClick());
            break;
        case Form1Leave::ClickSave:
            Save(w);
            break;
        case Form1Leave::Close:
            desk.ExpectMsgBox("Are you sure to close this form?", ui::vbYes, "Medicare");
            EXPECT_TRUE(w.UserClose());
            break;
        }
    }
    void Save(entry::frmForm1Entry& w) {
        desk.ExpectMsgBox("Form 1 entry has been successfully saved..", ui::vbOK);
        ASSERT_TRUE(w.cmdCheckMDR.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    }
    std::string Employer(const std::string& number) {
        return Scalar("SELECT EmployerName + ' / ' + EmployerAddress FROM tbMedEmployer WHERE EmployerNum = '" +
                      number + "'");
    }
};

// The boxes show D'ORO TRADING (picked); the clerk types BAYANIHAN's number over it and leaves: the boxes
// show BAYANIHAN, the form is saved under it and neither employer's record takes the other's name.
TEST_F(Form1BoxesLeft, AnEmployerNumberTypedShowsItsOwnEmployerBeforeTheSave) {
    const std::string bayanihan = Employer("20-200000001-1");
    const std::string doro = Employer("20-123456789-0");
    ASSERT_EQ(bayanihan, "BAYANIHAN SHIPPING LINES, INC. / PIER 4, NORTH HARBOR, TONDO, MANILA");
    for (Form1Leave l : {Form1Leave::Enter, Form1Leave::Tab, Form1Leave::ClickBox, Form1Leave::ClickSave, Form1Leave::Close}) {
        SCOPED_TRACE(Form1LeaveName(l));
        Seed("DELETE FROM tbMedForm1 WHERE Idnum = '" + std::string(kUnsaved) + "'");
        auto& w = Ready();
        EmployerPickerAnswers("20-123456789-0");
        ASSERT_TRUE(w.cmdEmployerList.UserClick());
        ASSERT_EQ(w.txtMember(14).Text(), "D'ORO TRADING CORPORATION");
        ASSERT_TRUE(w.txtEmplrNumber.SetFocus());
        w.txtEmplrNumber.Text("");
        w.Type("20-200000001-1");
        LeaveBy(w, l);
        if (l == Form1Leave::Enter || l == Form1Leave::Tab || l == Form1Leave::ClickBox) {
            EXPECT_EQ(w.txtMember(14).Text(), "BAYANIHAN SHIPPING LINES, INC.");
            EXPECT_EQ(w.txtMember(13).Text(), "PIER 4, NORTH HARBOR, TONDO, MANILA");
            Save(w);
        }
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(Employer("20-200000001-1"), bayanihan);
        EXPECT_EQ(Employer("20-123456789-0"), doro);
        if (l != Form1Leave::Close)
            EXPECT_EQ(Scalar("SELECT employernum FROM tbMedForm1 WHERE Idnum = '" + std::string(kUnsaved) + "'"),
                      "20-200000001-1");
        else
            EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedForm1 WHERE Idnum = '" + std::string(kUnsaved) + "'"), "0");
    }
}

// A number the employer file does not hold empties the boxes for the clerk to type its employer: the name
// of the employer shown before is not carried over to it.
TEST_F(Form1BoxesLeft, AnUnknownEmployerNumberEmptiesTheBoxesHoweverItIsLeft) {
    for (Form1Leave l : {Form1Leave::Enter, Form1Leave::Tab, Form1Leave::ClickBox}) {
        SCOPED_TRACE(Form1LeaveName(l));
        auto& w = Ready();
        EmployerPickerAnswers("20-123456789-0");
        ASSERT_TRUE(w.cmdEmployerList.UserClick());
        ASSERT_TRUE(w.txtEmplrNumber.SetFocus());
        w.txtEmplrNumber.Text("");
        w.Type("20-555000111-2");
        LeaveBy(w, l);
        EXPECT_EQ(w.txtMember(14).Text(), "");
        EXPECT_EQ(w.txtMember(13).Text(), "");
        desk.ExpectMsgBox("Are you sure to close this form?", ui::vbYes, "Medicare");
        EXPECT_TRUE(w.UserClose());
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// SELF, member number 19-000200779-3 (VILLANUEVA, SSS-RETIREE in the member file) typed and left: the type
// shown is her recorded one, not the list's first, and the save keeps it in her record and the form.
TEST_F(Form1BoxesLeft, AMemberNumberTypedBringsTheMembersRecordedType) {
    for (Form1Leave l : {Form1Leave::Enter, Form1Leave::Tab, Form1Leave::ClickBox, Form1Leave::ClickSave}) {
        SCOPED_TRACE(Form1LeaveName(l));
        Seed("DELETE FROM tbMedForm1 WHERE Idnum = '" + std::string(kUnsaved) + "'");
        auto& w = OpenOnAdmission(kUnsaved);
        ASSERT_TRUE(w.optRelative(0).UserClick());
        ASSERT_EQ(w.cmbType.ListIndex(), 0) << "the list starts at its first type";
        ASSERT_TRUE(w.txtMemNumber.SetFocus());
        w.Type("19-000200779-3");
        LeaveBy(w, l);
        if (l != Form1Leave::ClickSave) {
            EXPECT_EQ(w.txtMember(12).Text(), "VILLANUEVA");
            EXPECT_EQ(w.cmbType.ListIndex(), 4) << w.cmbType.Text();
            Save(w);
        }
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(Scalar("SELECT MemberType FROM tbMedMember WHERE MemberNumber = '19-000200779-3'"), "5");
        EXPECT_EQ(Scalar("SELECT LastName FROM tbMedMember WHERE MemberNumber = '19-000200779-3'"), "VILLANUEVA");
        EXPECT_EQ(Scalar("SELECT MemberType FROM tbMedForm1 WHERE Idnum = '" + std::string(kUnsaved) + "'"), "5");
    }
}

// A type the clerk chooses after the look-up is the clerk's: the save stores it.
TEST_F(Form1BoxesLeft, ATypeChosenAfterTheLookUpIsSaved) {
    auto& w = OpenOnAdmission(kUnsaved);
    ASSERT_TRUE(w.optRelative(0).UserClick());
    ASSERT_TRUE(w.txtMemNumber.SetFocus());
    w.Type("19-000200779-3\t");
    ASSERT_EQ(w.cmbType.ListIndex(), 4);
    ASSERT_TRUE(w.cmbType.UserSelect(1));
    Save(w);
    EXPECT_EQ(Scalar("SELECT MemberType FROM tbMedMember WHERE MemberNumber = '19-000200779-3'"), "2");
}

} // namespace
} // namespace form1test
