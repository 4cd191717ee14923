// The member page: member and employer found by number or picker, zip codes bringing their provinces, the
// typing rules of the boxes, the focus moves, "Self" copying the patient, and the transmittal category.
#include <string>
#include <vector>

#include "entry/EntryFixture.h"

namespace entrytest {
namespace {

// Fixture for the tests of the member page, which start with that page in front. The helpers read
// and write the scattered member and employer boxes as two vectors in one fixed order, so that a
// whole record is compared in a single expectation. A test registers the message boxes and pick
// lists it expects on desk first, then sends the key or the click, because the answers are taken
// while that key or click is being handled; afterwards it checks boxes, focus and that nothing
// expected is left over.
class Member : public EntryShown {
protected:
    void SetUp() override {
        EntryShown::SetUp();
        w().stMed.Tab(0);
    }
    // The member boxes 0, 7, 8, 1, 2, 3, 4 (last, first, middle name, street, barangay, zip, province).
    std::vector<std::string> MemberBoxes() {
        std::vector<std::string> v;
        // The indices follow the reading order of a record and not their numeric order: the three
        // names are 0, 7 and 8, the address 1 to 4. FillBoxes, kObrien and the typed vectors of
        // the tests use the same order, so a change here has to be made in all of them.
        for (int i : {0, 7, 8, 1, 2, 3, 4})
            v.push_back(w().txtMember(i).Text());
        return v;
    }
    // Only the employer number has a box of its own; name and address are elements 5 and 6 of the
    // member box array, which is why the loops over the member's own boxes leave those two out.
    // The result has the order of kDoro: number, name, address.
    std::vector<std::string> EmployerBoxes() {
        return {w().txtEmplrNumber.Text(), w().txtMember(5).Text(), w().txtMember(6).Text()};
    }
    void Enter(ui::TextBox& box) {
        // KeyPress takes the key by reference so that the handler can change or swallow it, hence
        // a variable and not the constant itself. The box is not given the focus first; a test for
        // which the starting focus matters has to set it.
        int key = ui::vbKeyReturn;
        box.KeyPress(key);
    }
    // Needs seven member values and three employer values, since the subscripts are not checked
    // against the size. The zip code is written before the province: a new zip text brings its own
    // province, and the explicit province written after it is the one that stays.
    void FillBoxes(const std::vector<std::string>& member, const std::vector<std::string>& employer) {
        int k = 0;
        for (int i : {0, 7, 8, 1, 2, 3, 4})
            w().txtMember(i).Text(member[k++]);
        w().txtEmplrNumber.Text(employer[0]);
        w().txtMember(5).Text(employer[1]);
        w().txtMember(6).Text(employer[2]);
    }
    // Picks a code in a suite pick list: narrows the list by the search text, then Enter.
    void PickIn(const std::string& window, const std::string& search) {
        // The search text is captured by value because the handler runs only when the window
        // opens, after this function has returned; a reference could by then point to a temporary
        // string of the caller that is gone.
        desk.OnModal<suite::frmPickList>(window, [search](suite::frmPickList& f) {
            f.txtSearch.Text(search);
            f.Type("\r");
        });
    }
    void CancelIn(const std::string& window) {
        desk.OnModal<suite::frmPickList>(window, [](suite::frmPickList& f) { f.Type("\x1b"); });
    }

    const std::vector<std::string> kObrien = {"O'BRIEN", "JOHN PAUL", "REYES",       "12 MABINI ST.",
                                              "ERMITA",  "1000",      "METRO MANILA"};
    const std::vector<std::string> kDoro = {"20-123456789-0", "D'ORO TRADING CORPORATION",
                                            "88 ONGPIN ST., BINONDO, MANILA"};
};

// Two look-ups run in the same window without clearing it in between. The second one finds a
// member without an employer, so the employer boxes still hold the first member's employer at that
// moment and must be emptied, not merely left unfilled.
TEST_F(Member, ANumberFoundFillsMemberAndEmployerAndGoesOnToTheEmployerNumber) {
    w().txtMemNumber.Text("19-000123456-7");
    Enter(w().txtMemNumber);
    EXPECT_EQ(MemberBoxes(), kObrien);
    EXPECT_EQ(w().dtpBday.Value(), rt::DateTime::FromParts(1968, 7, 21));
    EXPECT_EQ(EmployerBoxes(), kDoro);
    EXPECT_EQ(w().ActiveControl(), &w().txtEmplrNumber);
    EXPECT_TRUE(w().FocusEmployerNumber);
    // A member without employer empties the employer boxes.
    w().txtMemNumber.Text("19-000765432-1");
    Enter(w().txtMemNumber);
    EXPECT_EQ(w().txtMember(0).Text(), "PEÑARANDA");
    EXPECT_EQ(EmployerBoxes(), (std::vector<std::string>{"", "", ""}));
}

TEST_F(Member, ANumberNotFoundLeavesWhatTheClerkTyped) {
    struct Case {
        const char* name;
        int relationship; // option of optRel
        std::vector<std::string> after;
    };
    const std::vector<std::string> typed = {"CRUZ", "ANA", "LIM", "1 RIZAL", "POBLACION", "6000", "CEBU"};
    const std::vector<Case> cases = {
        {"spouse: the name and address typed stay", 1, typed},
        {"self: nothing goes", 0, typed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The relationship is chosen before the boxes are filled, because choosing "Self" copies
        // the patient into empty member boxes. Done the other way round, the boxes would still be
        // full, but the later order keeps the typed values independent of what the option did.
        w().optRel(c.relationship).Value(true);
        FillBoxes(typed, kDoro);
        w().txtMemNumber.Text("19-999999999-9");
        Enter(w().txtMemNumber);
        EXPECT_EQ(MemberBoxes(), c.after);
        EXPECT_EQ(EmployerBoxes(), kDoro);
        // An unknown number sends the focus to the birth date, the next thing to be typed for a
        // new member, whereas a found number goes on to the employer number.
        EXPECT_EQ(w().ActiveControl(), &w().dtpBday);
        EXPECT_TRUE(desk.Done()) << desk.Pending(); // no message
    }
}

TEST_F(Member, ALookUpAsksBeforeReplacingWhatTheClerkTyped) {
    struct Case {
        const char* name;
        int answer;
        std::vector<std::string> after;
    };
    const std::vector<std::string> typed = {"CRUZ", "ANA", "LIM", "1 RIZAL", "POBLACION", "6000", "CEBU"};
    for (const Case& c : {Case{"no: the typed member stays", ui::vbNo, typed},
                          Case{"yes: the member record replaces it", ui::vbYes, kObrien}}) {
        SCOPED_TRACE(c.name);
        FillBoxes(typed, {"", "", ""});
        w().txtMemNumber.Text("19-000123456-7");
        desk.ExpectMsgBox("Replace the member information typed with the member record of 19-000123456-7?",
                          c.answer, "Medicare");
        Enter(w().txtMemNumber);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(MemberBoxes(), c.after);
        // Both answers end on the employer number: the number was found either way, and the
        // question decides only whether the record replaces the typed boxes.
        EXPECT_EQ(w().ActiveControl(), &w().txtEmplrNumber);
    }
}

TEST_F(Member, ThePickerListsTheChosenMemberTypeAndFillsThePickedMember) {
    w().cmbType.ListIndex(1); // GSIS, member-type code 2
    desk.OnModal<suite::frmPickList>("frmMemberList", [this](suite::frmPickList& f) {
        // Row 0 is the heading, so more than two rows means at least two members. Without this
        // check an empty list would pass the loop below with nothing compared. Each listed number
        // is then looked up in the member table, so the filter is checked against the data and not
        // against the list itself.
        ASSERT_GT(f.grdList.Rows(), 2);
        for (int r = 1; r < f.grdList.Rows(); ++r) {
            const std::string code = f.grdList.TextMatrix(r, 0);
            EXPECT_EQ(
                Scalar("Select MemberType from Medicare..tbMedMember where MemberNumber = '" + code + "'"),
                "2")
                << code;
        }
        f.txtSearch.Text("19-0007");
        f.Type("\r");
    });
    ASSERT_TRUE(w().cmdMemberList.UserClick());
    EXPECT_EQ(w().txtMemNumber.Text(), "19-000765432-1");
    EXPECT_EQ(w().txtMember(0).Text(), "PEÑARANDA");
    EXPECT_EQ(w().txtMember(4).Text(), "METRO MANILA");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(Member, APickerClosedWithoutChoiceChangesNothingAndKeepsTheFocusOnItsButton) {
    FillBoxes(kObrien, kDoro);
    w().txtMemNumber.Text("19-000123456-7");
    CancelIn("frmMemberList");
    ASSERT_TRUE(w().cmdMemberList.UserClick());
    EXPECT_EQ(MemberBoxes(), kObrien);
    EXPECT_EQ(w().ActiveControl(), &w().cmdMemberList);

    // No member type chosen: the picker lists every member.
    w().cmbType.ListIndex(-1);
    desk.OnModal<suite::frmPickList>("frmMemberList", [](suite::frmPickList& f) {
        // The heading row is taken off before counting. At least four is asked for, not an exact
        // number, so the demo data may gain members without breaking the test.
        EXPECT_GE(f.grdList.Rows() - 1, 4);
        f.Type("\x1b");
    });
    ASSERT_TRUE(w().cmdMemberList.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(Member, TypingGivesUpperCaseAndTheZipBoxTakesDigitsOnly) {
    w().txtMember(0).Text("");
    ASSERT_TRUE(w().txtMember(0).SetFocus());
    w().Type("peñaranda o'neil");
    EXPECT_EQ(w().txtMember(0).Text(), "PEÑARANDA O'NEIL");

    w().txtMember(3).Text("");
    ASSERT_TRUE(w().txtMember(3).SetFocus());
    // Key by key: 1 stays, a and the dash are dropped, 0 stays, the point is dropped, 0 stays, the
    // backspace removes that last 0, and 8 stays, which leaves 108. The backspace has to pass the
    // digit filter or nothing could be corrected.
    w().Type("1a-0.0\b8");
    EXPECT_EQ(w().txtMember(3).Text(), "108");

    // Leaving a code the zip file lacks opens the zip picker, as Enter does; given up, the code stays.
    bool picked = false;
    desk.OnModal<suite::frmPickList>("frmZipCodeList", [&picked](suite::frmPickList& f) {
        picked = true;
        f.Type("\x1b");
    });
    w().txtMemNumber.Text("");
    ASSERT_TRUE(w().txtMemNumber.SetFocus());
    EXPECT_TRUE(picked);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w().txtMember(3).Text(), "108");
    // The same upper-case rule as in the name boxes, but the dash is kept here, unlike in the zip
    // box, because member numbers are written with dashes.
    w().Type("ab-12");
    EXPECT_EQ(w().txtMemNumber.Text(), "AB-12");

    // The waiver remarks belong to the same box array (on another page): the same rule.
    int key = 'x';
    // The handler is called directly, so the page with this box need not be brought to the front;
    // the result is read from the changed key and not from the text of the box.
    w().txtMember(9).KeyPress(key);
    EXPECT_EQ(key, 'X');
}

TEST_F(Member, TheZipCodeBringsItsProvince) {
    struct Case {
        const char* zip;
        const char* province;
    };
    w().txtMember(4).Text("BEFORE");
    // The cases share one box and run in order. 60 and 9999 expect the very province the case
    // before them left standing, so they show that it is not lost, and moving them would change
    // what they expect. The first case has to overwrite BEFORE, and an empty code has to empty the
    // province.
    for (const Case& c : {Case{"6000", "CEBU"}, Case{"60", "CEBU"}, Case{"1008", "METRO MANILA"},
                          Case{"9999", "METRO MANILA"}, Case{"", ""}}) {
        SCOPED_TRACE(c.zip);
        w().txtMember(3).Text(c.zip);
        EXPECT_EQ(w().txtMember(4).Text(), c.province);
    }
}

TEST_F(Member, EnterInTheZipBoxLooksUpOrPicksThenGoesToTheEmployerNumber) {
    w().txtMember(3).Text("6000");
    Enter(w().txtMember(3));
    EXPECT_EQ(w().txtMember(4).Text(), "CEBU");
    EXPECT_EQ(w().ActiveControl(), &w().txtEmplrNumber);
    EXPECT_TRUE(w().FocusEmployerNumber);

    // 9999 is not in the zip file, so Enter opens the picker instead of moving on at once; the
    // code picked there replaces the typed one, brings its province, and only then does the focus
    // go to the employer number.
    w().txtMember(3).Text("9999");
    PickIn("frmZipCodeList", "sampaloc");
    Enter(w().txtMember(3));
    EXPECT_EQ(w().txtMember(3).Text(), "1008");
    EXPECT_EQ(w().txtMember(4).Text(), "METRO MANILA");
    EXPECT_EQ(w().ActiveControl(), &w().txtEmplrNumber);

    // Enter in the employer address goes on to the diagnosis page.
    Enter(w().txtMember(6));
    EXPECT_EQ(w().stMed.Tab(), 1);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(Member, ThePatientZipPickerSearchesWithThePatientZipAndMovesOnWhenKnown) {
    w().txtPatInfo(5).Text("");
    w().txtPatInfo(6).Text("");
    desk.OnModal<suite::frmPickList>("frmZipCodeList", [](suite::frmPickList& f) {
        f.txtSearch.Text("cebu");
        f.Type("\r");
    });
    ASSERT_TRUE(w().cmdFindZip.UserClick());
    EXPECT_EQ(w().txtPatInfo(5).Text(), "6000");
    EXPECT_EQ(w().txtPatInfo(6).Text(), "CEBU");
    EXPECT_NE(w().ActiveControl(), &w().cmdFindZip); // a Tab moved on

    // The blanks are trimmed for the search text only. When the picker is given up, the box must
    // still hold the text with its blanks, exactly as it was, and the focus stays on the button.
    w().txtPatInfo(5).Text(" 100 ");
    desk.OnModal<suite::frmPickList>("frmZipCodeList", [](suite::frmPickList& f) {
        EXPECT_EQ(f.txtSearch.Text(), "100");
        f.Type("\x1b");
    });
    ASSERT_TRUE(w().cmdFindZip.UserClick());
    EXPECT_EQ(w().txtPatInfo(5).Text(), " 100 ");
    EXPECT_EQ(w().ActiveControl(), &w().cmdFindZip);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(Member, EnterInTheEmployerNumberLooksTheEmployerUp) {
    struct Case {
        const char* number;
        std::vector<std::string> after;
        ui::Control* focus; // nullptr: stays where it was
    };
    // The three outcomes: a known number fills name and address and goes to the address; an
    // unknown one keeps the number, empties the old name and address and goes to the name, which
    // has to be typed; an empty number leaves the old texts and the focus alone.
    const std::vector<Case> cases = {
        {"20-123456789-0", kDoro, &w().txtMember(6)},
        {"99-000000000-0", {"99-000000000-0", "", ""}, &w().txtMember(5)},
        {"", {"", "OLD NAME", "OLD ADDRESS"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        w().txtMember(5).Text("OLD NAME");
        w().txtMember(6).Text("OLD ADDRESS");
        w().txtEmplrNumber.Text(c.number);
        ASSERT_TRUE(w().txtEmplrNumber.SetFocus());
        // Cleared by hand before Enter, so that the expectation below proves that this Enter set
        // the flag and not an earlier pass of the loop.
        w().FocusEmployerName = false;
        Enter(w().txtEmplrNumber);
        EXPECT_EQ(EmployerBoxes(), c.after);
        EXPECT_EQ(w().ActiveControl(), c.focus ? c.focus : &w().txtEmplrNumber);
        EXPECT_TRUE(w().FocusEmployerName);
        // The next arrival on the address goes on to the name, once.
        ASSERT_TRUE(w().txtMemNumber.SetFocus());
        // The result of SetFocus is not asserted, because the focus is sent on to the name and
        // does not end on the address. The flag is used up by that one redirection, so the second
        // arrival stays on the address.
        w().txtMember(6).SetFocus();
        EXPECT_EQ(w().ActiveControl(), &w().txtMember(5));
        EXPECT_FALSE(w().FocusEmployerName);
        w().txtMember(6).SetFocus();
        EXPECT_EQ(w().ActiveControl(), &w().txtMember(6));
    }
}

TEST_F(Member, TheEmployerPickerFillsTheEmployerOrLeavesTheFocusOnItsButton) {
    FillBoxes(kObrien, {"", "", ""});
    PickIn("frmEmployerList", "d'oro");
    ASSERT_TRUE(w().cmdEmployerList.UserClick());
    EXPECT_EQ(EmployerBoxes(), kDoro);

    // Closed without a choice: the focus comes back to the button, which sends it on to the employer number
    // once the member was found.
    w().FocusEmployerNumber = false;
    CancelIn("frmEmployerList");
    ASSERT_TRUE(w().cmdEmployerList.UserClick());
    EXPECT_EQ(w().ActiveControl(), &w().cmdEmployerList);
    EXPECT_EQ(EmployerBoxes(), kDoro);

    // With the flag set, arriving on the button sends the focus on to the employer number. The
    // focus is first put on another box, since the button still holds it from the click before and
    // a new arrival is needed.
    w().FocusEmployerNumber = true;
    ASSERT_TRUE(w().txtMember(0).SetFocus());
    CancelIn("frmEmployerList");
    ASSERT_TRUE(w().cmdEmployerList.UserClick());
    EXPECT_EQ(w().ActiveControl(), &w().txtEmplrNumber) << w().ActiveControl()->FullName();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(Member, SelfCopiesThePatientIntoTheEmptyMemberBoxesOnly) {
    // Patient box indices in the order of the member boxes, so that patient 2 goes to member 0, 8
    // to 7, 9 to 8, and 3 to 6 go to 1 to 4. SOMEWHERE is no real province: it would show up if
    // the patient's province were copied over the one the zip code brings.
    const int patient[] = {2, 8, 9, 3, 4, 5, 6};
    const char* values[] = {"REYES", "ANA", "LIM", "1 RIZAL ST.", "POBLACION", "6000", "SOMEWHERE"};
    for (int k = 0; k < 7; ++k)
        w().txtPatInfo(patient[k]).Text(values[k]);
    w().optRel(1).Value(true);
    FillBoxes({"DELA CRUZ", "", "", "", " ", "", ""}, {"", "", ""});
    w().txtMemNumber.Text("");

    w().optRel(2).Value(true); // not self: nothing is copied
    EXPECT_EQ(MemberBoxes(), (std::vector<std::string>{"DELA CRUZ", "", "", "", " ", "", ""}));

    w().optRel(0).Value(true);
    // The typed last name and the blank barangay stay; the zip brings its own province first.
    EXPECT_EQ(MemberBoxes(),
              (std::vector<std::string>{"DELA CRUZ", "ANA", "LIM", "1 RIZAL ST.", " ", "6000", "CEBU"}));
    EXPECT_EQ(w().txtMemNumber.Text(), "");
    EXPECT_EQ(EmployerBoxes(), (std::vector<std::string>{"", "", ""}));

    // The same on arriving at the options while "Self" is chosen.
    w().txtMember(7).Text("");
    w().optRel(0).GotFocus();
    EXPECT_EQ(w().txtMember(7).Text(), "ANA");
}

TEST_F(Member, TheMemberTypeListTakesTheMouseOnlyAndEnterMovesOn) {
    int key = 'a';
    w().cmbType.KeyPress(key);
    // A key of 0 means the handler swallowed it, so typing cannot put a text into the list that is
    // not one of its types.
    EXPECT_EQ(key, 0);
    ASSERT_TRUE(w().cmbType.SetFocus());
    w().PressKey(ui::vbKeyReturn);
    EXPECT_NE(w().ActiveControl(), &w().cmbType);
}

TEST_F(Member, OneHospitalShowsTheTransmittalCategoryOfSSSAndGSIS) {
    struct Case {
        const char* client;
        const char* type;
        bool shown;
        const char* caption;
        const char* third;
    };
    const std::vector<Case> cases = {
        {"YQB", "SSS", true, "SSS - Transmittal Category", "Self Employed"},
        {"YQB", "GSIS", true, "GSIS - Transmittal Category", "Indigent"},
        {"YQB", "OWWA", false, nullptr, nullptr},
        {"DEMO", "SSS", false, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.client) + " " + c.type);
        app::Shared().ClientName = c.client;
        // The frame is hidden and the list emptied before each case. Otherwise the frame shown by
        // the case before would still be visible, and the cases that expect no frame would fail,
        // or those that expect one would pass without doing anything.
        w().fraTrans.Visible(false);
        w().cmbType.ListIndex(-1);
        w().cmbType.Text(c.type);
        EXPECT_EQ(w().fraTrans.Visible(), c.shown);
        if (c.caption) {
            EXPECT_EQ(w().fraTrans.Caption(), c.caption);
        }
        if (c.third) {
            EXPECT_EQ(w().optOptions(2).Caption(), c.third);
        }
    }
}

TEST_F(Member, TheStoredTransmittalCategorySelectsItsOption) {
    struct Case {
        const char* stored;
        int option; // -1: none
    };
    for (const Case& c : {Case{"E", 0}, Case{"P", 1}, Case{"S", 2}, Case{"I", 2}, Case{"", -1}}) {
        SCOPED_TRACE(c.stored);
        Seed(std::string("UPDATE tbMedPatient SET TransMemberType = '") + c.stored +
             "' WHERE IDNum = '24000098'");
        // Cleared before each case, since a stored code that selects nothing would otherwise leave
        // the option of the case before switched on.
        for (int i = 0; i < 3; ++i)
            w().optOptions(i).Value(false);
        w().cmbType.Text("SSS");
        w().Medic_GetTransmittalCategory("24000098", "SSS");
        EXPECT_TRUE(w().fraTrans.Visible());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(w().optOptions(i).Value(), i == c.option) << i;
    }
    w().cmbType.Text("OWWA");
    w().Medic_GetTransmittalCategory("24000098", "OWWA");
    EXPECT_FALSE(w().fraTrans.Visible());
}

} // namespace
} // namespace entrytest
