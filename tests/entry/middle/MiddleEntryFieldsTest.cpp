// The patient, member and employer fields and the admitting member type of the middle-period entry
// window: upper case as typed, zip codes to provinces, the member looked up by number, the patient as
// member for "Self", the age buttons, and the admitting member type stored at once.
#include <gtest/gtest.h>

#include <string>

#include "entry/middle/MiddleEntryFixture.h"
#include "lookup/frmMedType.h"
#include "suite/Pickers.h"

namespace middletest {
namespace {

class MiddleEntryFields : public MiddleEntryFixture {
protected:
    frmEntry& Shown(const char* id) {
        auto& w = OpenOn(id);
        w.Show();
        return w;
    }
};

TEST_F(MiddleEntryFields, PatientBoxesUpperCaseAsTypedAndZipFillsTheProvince) {
    auto& w = Shown(kNewIn);
    w.txtPatInfo(3).SetFocus();
    w.txtPatInfo(3).Text("");
    w.Type("sta. niño st.");
    EXPECT_EQ(w.txtPatInfo(3).Text(), "STA. NIÑO ST.");
    w.txtPatInfo(5).Text("");
    EXPECT_EQ(w.txtPatInfo(6).Text(), "") << "an erased zip code empties the province";
    w.txtPatInfo(5).Text("1008");
    EXPECT_EQ(w.txtPatInfo(6).Text(), "METRO MANILA");
    CloseQuietly(w);
}

// A member picker or zip picker closed without a choice changes nothing.
TEST_F(MiddleEntryFields, PickersClosedWithoutAChoiceChangeNothing) {
    auto& w = Shown(kSavedIn);
    const std::string zip = w.txtMember(3).Text(), province = w.txtMember(4).Text();
    desk.OnModal<suite::frmPickList>("frmZipCodeList", [](suite::frmPickList& f) { f.Type("\x1b"); });
    ASSERT_TRUE(w.cmdMemFindZip.UserClick());
    EXPECT_EQ(w.txtMember(3).Text(), zip);
    EXPECT_EQ(w.txtMember(4).Text(), province);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    CloseQuietly(w);
}

// A member number the file does not hold: the clerk goes on typing the member by hand; what the boxes already hold stays (nothing typed is lost).
TEST_F(MiddleEntryFields, UnknownMemberNumberGoesOnToTheBirthDate) {
    auto& w = Shown(kSavedIn);
    w.optRel(1).Value(true);
    w.txtMemNumber.SetFocus();
    w.txtMemNumber.Text("19-000999111-5");
    w.Type("\r");
    EXPECT_EQ(w.txtMemNumber.Text(), "19-000999111-5");
    EXPECT_EQ(w.txtMember(0).Text(), "DEL ROSARIO-PEÑAFLOR");
    EXPECT_EQ(w.txtEmplrNumber.Text(), "20-200000002-2");
    CloseQuietly(w);
}

// "Self" copies the patient into the member boxes that are still empty, and only those.
TEST_F(MiddleEntryFields, SelfCopiesThePatientIntoEmptyMemberBoxes) {
    auto& w = Shown(kSavedIn);
    for (int i : {0, 1, 2, 3, 4, 7})
        w.txtMember(i).Text("");
    w.txtMember(8).Text("KEPT");
    ASSERT_TRUE(w.optRel(1).UserClick());
    ASSERT_TRUE(w.optRel(0).UserClick());
    EXPECT_EQ(w.txtMember(0).Text(), "DEL ROSARIO-PEÑAFLOR");
    EXPECT_EQ(w.txtMember(7).Text(), "MA. TERESA");
    EXPECT_EQ(w.txtMember(1).Text(), "22 P. NOVAL ST.");
    EXPECT_EQ(w.txtMember(8).Text(), "KEPT");
    CloseQuietly(w);
}

TEST_F(MiddleEntryFields, AgeButtonsNeverBelowZero) {
    auto& w = Shown(kSavedIn);
    struct Case {
        const char* before;
        int step;
        const char* after;
    } cases[] = {{"0", -1, "0"}, {"", 1, "1"}, {"45", 1, "46"}, {"45", -1, "44"}};
    for (const Case& c : cases) {
        w.txtPatInfo(7).Text(c.before);
        w.UpDownAge_Change(c.step);
        EXPECT_EQ(w.txtPatInfo(7).Text(), c.after) << c.before << " " << c.step;
    }
    CloseQuietly(w);
}

// The admitting member type: a pick is stored at once and confirmed; a picker closed without a choice
// stores nothing.
TEST_F(MiddleEntryFields, AdmittingMemberTypeStoredAtOnce) {
    auto& w = Shown(kSavedIn);
    ASSERT_EQ(w.txtMedCode.Text(), "SSS");
    desk.OnModal<lookup::frmMedType>("frmMedType", [](lookup::frmMedType& p) { p.Unload(); });
    ASSERT_TRUE(w.cmdHelp.UserClick());
    EXPECT_EQ(Scalar("select MemberType from tbMedAdmMedicareType where IDNum = '13000610'"), "SSS");
    desk.OnModal<lookup::frmMedType>("frmMedType", [](lookup::frmMedType& p) {
        p.txtSearch.Text("OVERSEAS");
        p.cmdSelect.UserClick();
    });
    desk.ExpectMsgBox("Membership updated.", ui::vbOK, "MESSAGE");
    ASSERT_TRUE(w.cmdHelp.UserClick());
    EXPECT_EQ(Scalar("select MemberType from tbMedAdmMedicareType where IDNum = '13000610'"), "OWWA");
    EXPECT_EQ(w.txtMedDescription.Text(), "OVERSEAS WORKER");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    CloseQuietly(w);
}

} // namespace
} // namespace middletest
