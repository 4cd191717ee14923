// The suite's pick lists through the scripted desktop: pick, cancel, and the search that narrows the list.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "LookupFixture.h"

namespace {

using testsupport::LookupFixture;

// The codes the list shows (column 0 below the header; the empty row of an empty list gives none).
std::vector<std::string> Codes(const suite::frmPickList& f) {
    std::vector<std::string> codes;
    for (int r = 1; r < f.grdList.Rows(); ++r)
        if (!f.grdList.TextMatrix(r, 0).empty()) codes.push_back(f.grdList.TextMatrix(r, 0));
    return codes;
}

using V = std::vector<std::string>;

// Connects the four pickers to the fixture's database and scripts their windows through one
// desktop.
class PickersTest : public LookupFixture {
protected:
    PickersTest() {
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(doctors.Connect(cs));
        EXPECT_TRUE(zips.Connect(cs));
        EXPECT_TRUE(members.Connect(cs));
        EXPECT_TRUE(employers.Connect(cs));
    }
    ui::ScriptedDesktop desk;
    suite::DoctorPicker doctors;
    suite::ZipCodePicker zips;
    suite::MemberPicker members;
    suite::EmployerPicker employers;
};

// Each list: what it shows for the search text it was given, and for the text typed after that.
TEST_F(PickersTest, SearchNarrowsTheList) {
    // pick is a function and not a result, because the window must not open until its script has
    // been registered in the loop below. The expected codes are in list order, and that is by
    // name, not by code: DELA CRUZ, O'NEIL-PEÑA, ROBLES, SANTOS gives D001, D003, D900, D002. The
    // text may also match a code, so D00 leaves out D900. In the member list the s does not find
    // O'BRIEN, whose middle name is REYES.
    struct Case {
        const char* window;
        std::function<std::string()> pick;
        V shown;           // for the search text handed to the picker
        const char* typed; // replaces the search text
        V narrowed;
    } cases[] = {
        {"frmDoctorList", [&] { return doctors.PickDoctor(""); }, V{"D001", "D003", "D900", "D002"}, "san",
         V{"D002"}},
        {"frmDoctorList", [&] { return doctors.PickDoctor("o'neil"); }, V{"D003"}, "D00",
         V{"D001", "D003", "D002"}},
        {"frmDoctorList", [&] { return doctors.PickDoctor("zz"); }, V{}, "ramon",
         V{"D003"}}, // first names too
        {"frmZipCodeList", [&] { return zips.PickZip("laguna"); }, V{"4000", "4027"}, "40",
         V{"4000", "4027"}},
        {"frmZipCodeList", [&] { return zips.PickZip(""); }, V{"1000", "1008", "4000", "4027", "6000"},
         "sampaloc", V{"1008"}},
        {"frmMemberList", [&] { return members.PickMember("", "1"); }, V{"19-000123456-7", "19-000200103-1"},
         "s", V{"19-000200103-1"}},
        {"frmMemberList", [&] { return members.PickMember("", "2"); }, V{"19-000765432-1", "19-000200104-2"},
         "19-0007", V{"19-000765432-1"}},
        {"frmMemberList", [&] { return members.PickMember("", ""); },
         V{"19-000123456-7", "19-000765432-1", "19-000200104-2", "19-000200103-1"}, "o'b",
         V{"19-000123456-7"}},
        {"frmEmployerList", [&] { return employers.PickEmployer(); },
         V{"20-999888777-6", "20-123456789-0", "20-555000111-2"}, "laguna 100%", V{"20-555000111-2"}},
        {"frmEmployerList", [&] { return employers.PickEmployer(); },
         V{"20-999888777-6", "20-123456789-0", "20-555000111-2"}, "d'oro", V{"20-123456789-0"}},
        {"frmEmployerList", [&] { return employers.PickEmployer(); },
         V{"20-999888777-6", "20-123456789-0", "20-555000111-2"}, "ACME_", V{"20-999888777-6"}},
        {"frmEmployerList", [&] { return employers.PickEmployer(); },
         V{"20-999888777-6", "20-123456789-0", "20-555000111-2"}, "d_oro", V{}}, // "_" is not a wildcard
        {"frmEmployerList", [&] { return employers.PickEmployer(); },
         V{"20-999888777-6", "20-123456789-0", "20-555000111-2"}, "%oro", V{}}, // nor is "%"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.typed);
        // Setting the text is enough to refill the list, without Enter or a button. Escape ends
        // the window, so that the pick call below can return.
        desk.OnModal<suite::frmPickList>(c.window, [&](suite::frmPickList& f) {
            EXPECT_EQ(Codes(f), c.shown);
            f.txtSearch.Text(c.typed);
            EXPECT_EQ(Codes(f), c.narrowed);
            f.Type("\x1b");
        });
        // The script above runs inside this call, and a cancelled window gives an empty code.
        EXPECT_EQ(c.pick(), "");
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Four ways to choose: Enter after a search, the OK button after moving with the arrows, a double
// click, and Enter at once.
TEST_F(PickersTest, EnterOrOkPicksTheSelectedRowAndDoubleClickTheClickedOne) {
    desk.OnModal<suite::frmDoctorList>("frmDoctorList", [](suite::frmDoctorList& f) {
        EXPECT_EQ(f.ActiveControl(), &f.txtSearch); // the person types the search at once
        // ROBLES also has an s and sorts before SANTOS, yet D002 is the answer, so an s inside a
        // last name does not bring a row to the top.
        f.Type("s");
        f.Type("\r");
    });
    EXPECT_EQ(doctors.PickDoctor(""), "D002");

    desk.OnModal<suite::frmDoctorList>("frmDoctorList", [](suite::frmDoctorList& f) {
        // The list opens on its first row, D001. Down goes to D003, down again to D900, and up
        // returns to D003.
        f.PressKey(ui::vbKeyDown); // the arrows walk the list from the search box
        f.PressKey(ui::vbKeyDown);
        f.PressKey(ui::vbKeyUp);
        EXPECT_EQ(f.SelectedCode(), "D003");
        f.cmdOK.UserClick();
    });
    EXPECT_EQ(doctors.PickDoctor(""), "D003");

    // Row 0 is the header, so row 2 is the second of the two Laguna towns, 4027. The click is on
    // column 1, but the answer is still the code from column 0.
    desk.OnModal<suite::frmZipCodeList>("frmZipCodeList",
                                        [](suite::frmZipCodeList& f) { f.grdList.UserDblClickCell(2, 1); });
    EXPECT_EQ(zips.PickZip("laguna"), "4027");

    // The member's type is stored as ' 2 ' and must still count as type 2. O'BRIEN has REYES as
    // middle name but is of type 1 and stays out.
    desk.OnModal<suite::frmMemberList>("frmMemberList", [](suite::frmMemberList& f) { f.Type("reyes\r"); });
    EXPECT_EQ(members.PickMember("", "2"), "19-000200104-2");

    // With nothing typed, Enter takes the first row, which is ACME_PH INC. in order of name.
    desk.OnModal<suite::frmEmployerList>("frmEmployerList", [](suite::frmEmployerList& f) { f.Type("\r"); });
    EXPECT_EQ(employers.PickEmployer(), "20-999888777-6");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A caller cannot tell from the answer how the window was left: Escape, Cancel and closing it all
// give empty text.
TEST_F(PickersTest, ClosingWithoutAChoiceAnswersEmpty) {
    const std::function<void(suite::frmDoctorList&)> closes[] = {
        [](suite::frmDoctorList& f) { f.Type("\x1b"); },
        [](suite::frmDoctorList& f) { f.cmdCancel.UserClick(); },
        [](suite::frmDoctorList& f) { f.UserClose(); },
        [](suite::frmDoctorList& f) {
            f.Type("zzz"); // nothing matches: OK has nothing to pick and the window stays
            EXPECT_TRUE(Codes(f).empty());
            f.Type("\r");
            f.cmdOK.UserClick();
            // Neither Enter nor OK may close the window on an empty list, or the caller would take
            // a failed search for a cancelled one. It takes Escape to leave.
            EXPECT_TRUE(f.Visible());
            f.Type("\x1b");
        },
    };
    for (const auto& close : closes) {
        desk.OnModal<suite::frmDoctorList>("frmDoctorList", close);
        // The seeded doctor codes begin with D, so this search text fills the list. The empty
        // answer therefore comes from the way of closing and not from a lack of rows.
        EXPECT_EQ(doctors.PickDoctor("d"), "");
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The text typed in one showing must not remain in the next: after rob the second window starts
// with SANTOS, the text handed to it, and with the list already narrowed to match.
TEST_F(PickersTest, EachShowingStartsFromItsOwnSearchText) {
    desk.OnModal<suite::frmDoctorList>("frmDoctorList", [](suite::frmDoctorList& f) { f.Type("rob\r"); });
    EXPECT_EQ(doctors.PickDoctor(""), "D900");
    desk.OnModal<suite::frmDoctorList>("frmDoctorList", [](suite::frmDoctorList& f) {
        EXPECT_EQ(f.txtSearch.Text(), "SANTOS");
        EXPECT_EQ(Codes(f), V{"D002"});
        f.Type("\r");
    });
    EXPECT_EQ(doctors.PickDoctor("SANTOS"), "D002");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The fixture's own pickers are connected, so a separate one is made here. The error has to come
// before the window does, or the person would be left with a list that cannot be filled.
TEST_F(PickersTest, PickerWithoutConnectionFailsBeforeShowing) {
    suite::DoctorPicker unconnected;
    EXPECT_THROW(unconnected.PickDoctor(""), db::Error);
    EXPECT_TRUE(desk.ModalShown().empty());
}

} // namespace
