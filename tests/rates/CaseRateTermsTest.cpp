// The case-rate terms window as the builder's user meets it: adding, numbering, editing and deleting the
// terms of one case rate, and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/WindowFixture.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "rates/frmCaserateTerms.h"

namespace {

using rates::frmCaserateTerms;
using Rows = std::vector<std::vector<std::string>>;

// Drives the terms window through simulated clicks and typing, then compares three results: the
// rows in the table, the log entries and what the window's controls show. A test opens the window
// with a code and a type, works the controls, and reads the table back through Stored() instead of
// trusting the screen. Dialogs are scripted on the shared desk, so an expected message box or
// modal handler has to be queued before the click that raises it. The closing check of desk.Done()
// then shows that nothing queued was left unused.
class CaseRateTermsTest : public testsupport::WindowFixture<frmCaserateTerms> {
protected:
    // gtest constructs the fixture before it calls SetUp, so the flag already has its value when
    // WindowFixture::SetUp runs.
    CaseRateTermsTest() { connectSuite_ = false; }
    void SetUp() override {
        WindowFixture::SetUp();
        // Starting from an empty table lets the tests expect literal term numbers from 1 and
        // compare the whole result of Stored().
        Seed("DELETE FROM tbMed_CaseRateTerms");
    }

    frmCaserateTerms& Open(const std::string& code = "J18.9", const std::string& type = "ICD") {
        auto& w = Window();
        // Code and type go in before Load, since the captions and the list are checked straight
        // after it.
        w.CCode(code);
        w.CaseType(type);
        w.Load();
        return w;
    }

    // The stored terms: TermNum, Age, Terms, Hours, Status.
    Rows Stored(const std::string& code = "J18.9") {
        // The fixed order by TermNum makes whole-vector comparisons possible. Fields are compared
        // as text, so Status reads back as "True" or "False" and Terms as its number.
        auto rs = conn->Open("Select TermNum, Age, Terms, Hours, Status from Medicare..tbMed_CaseRateTerms "
                             "where CRCode = '" +
                             code + "' order by TermNum");
        Rows rows;
        for (; !rs.IsEOF(); rs.MoveNext())
            rows.push_back({rs.Fields(0).Text(), rs.Fields(1).Text(), rs.Fields(2).Text(),
                            rs.Fields(3).Text(), rs.Fields(4).Text()});
        return rows;
    }

    // "Add", the fields, then the save button.
    void AddTerm(frmCaserateTerms& w, const std::string& word, const std::string& age,
                 const std::string& hours, bool active = true) {
        // While browsing, the save button is disabled, so this click has to come before the fields
        // are filled and saved.
        w.cmdGo.UserClick();
        w.cmbOption.Text(word);
        w.txtAge.Text(age);
        w.txtHours.Text(hours);
        w.chkAllowTerms.Value(active ? ui::vbChecked : ui::vbUnchecked);
        // Only for entries that will be accepted: a refused one raises another message, so the
        // refusal test spells out these steps itself.
        desk.ExpectMsgBox("Successfully Added!");
        w.cmdAdd.UserClick();
    }

    // The supervisor signs in on the validation window.
    void ExpectSupervisor() {
        // This only registers the handler; it runs when the delete click opens the window, so call
        // it before that click.
        desk.OnModal<app::frmTransaction_UserValidation>("frmTransaction_UserValidation",
                                                         [](app::frmTransaction_UserValidation& f) {
                                                             EXPECT_EQ(f.Remarks, "Delete Term/Condition");
                                                             // Typing goes to the focused box: the first Enter
                                                             // moves on from the user ID, so the second text
                                                             // lands in the password.
                                                             f.txtUserID.SetFocus();
                                                             f.Type("SUPER\r");
                                                             f.Type("super\r");
                                                         });
    }

    int RowOfTerm(frmCaserateTerms& w, const std::string& num) {
        // Row 0 holds the headings, so the search starts at 1. Searching by number avoids assuming
        // any list order; -1 means the term is not listed.
        for (int r = 1; r < w.flxCaseRateTerms.Rows(); ++r)
            if (w.flxCaseRateTerms.TextMatrix(r, 1) == num) return r;
        return -1;
    }
};

TEST_F(CaseRateTermsTest, OpensInTheBrowseStateWithTheCodeAndType) {
    auto& w = Open();
    EXPECT_EQ(w.lblCCode.Caption(), "J18.9");
    EXPECT_EQ(w.lblCType.Caption(), "ICD") << "without terms the bare type";
    EXPECT_FALSE(w.FraTerms.Enabled());
    EXPECT_FALSE(w.cmdAdd.Enabled());
    EXPECT_TRUE(w.cmdGo.Enabled());
    EXPECT_FALSE(w.lblTermNum.Visible());
    // The order matters: a word's position counted from 1 is its stored code, so "Above" is 1,
    // "Below" 2, "Only" 3 and "All" 4.
    EXPECT_EQ(w.cmbOption.Items(), (std::vector<std::string>{"Above", "Below", "Only", "All"}));
    EXPECT_EQ(w.flxCaseRateTerms.TextMatrix(0, 1), "No. ");

    AddTerm(w, "All", "", "24");
    // The window was not reopened, so saving a term must itself refresh this caption.
    EXPECT_EQ(w.lblCType.Caption(), ": ICD") << "with terms the type follows \": \"";
    EXPECT_TRUE(desk.Done());
}

TEST_F(CaseRateTermsTest, AllWithoutAnAgeIsStoredAndLogged) {
    auto& w = Open();
    AddTerm(w, "All", "", "24");
    // The server stores the empty age as 0, which reads back as "no age".
    EXPECT_EQ(Stored(), (Rows{{"1", "0", "4", "24", "True"}}));
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was
    // logged.
    ASSERT_FALSE(Logs().empty());
    // The log keeps the age as entered, blank here although the table holds 0, and writes the
    // status as 1 where the table reads back "True".
    EXPECT_EQ(Logs().back(),
              (std::vector<std::string>{
                  "CLERK", "Added Code: J18.9, Term: 4, Hours: 24, Age:, Status: 1, TermNum: 1", ""}));
    // Back to browsing, the combo refilled once, the list showing the term.
    EXPECT_FALSE(w.cmdAdd.Enabled());
    // Refilling without clearing first would give 8 entries.
    EXPECT_EQ(w.cmbOption.ListCount(), 4);
    EXPECT_EQ(w.flxCaseRateTerms.TextMatrix(1, 3), "All");
    EXPECT_EQ(w.flxCaseRateTerms.TextMatrix(1, 5), "Active");
    EXPECT_TRUE(desk.Done());
}

struct Refusal {
    const char* word;
    const char* age;
    const char* hours;
    const char* message;
};

TEST_F(CaseRateTermsTest, IncompleteOrNonNumericTermsAreRefused) {
    // The last row leaves the age blank on purpose: "All" accepts that, so the entry gets past the
    // missing-field check and fails on "1 day".
    const Refusal cases[] = {
        {"Above", "", "24", "Please fill out necessary fields"}, // "Above" needs an age
        {"All", "", "", "Please fill out necessary fields"},
        {"", "5", "24", "Please fill out necessary fields"},
        {"Below", "five", "24", "Age and hours must be whole numbers."},
        {"All", "", "1 day", "Age and hours must be whole numbers."},
    };
    auto& w = Open();
    for (const auto& c : cases) {
        // The same window serves all the cases; setting all three fields again keeps a refused
        // entry from leaking into the next one.
        w.cmdGo.UserClick();
        w.cmbOption.Text(c.word);
        w.txtAge.Text(c.age);
        w.txtHours.Text(c.hours);
        desk.ExpectMsgBox(c.message, ui::vbOK, desk.AppTitle());
        w.cmdAdd.UserClick();
        EXPECT_EQ(w.txtHours.Text(), c.hours) << "the fields keep their values";
    }
    EXPECT_TRUE(Stored().empty());
    EXPECT_TRUE(desk.Done());
}

TEST_F(CaseRateTermsTest, NewTermsAreNumberedAfterTheHighest) {
    auto& w = Open();
    AddTerm(w, "All", "", "24");
    AddTerm(w, "Below", "5", "12");
    AddTerm(w, "Above", "60", "48");

    // Delete term 2: a supervisor validates, then the clerk confirms.
    w.flxCaseRateTerms.UserClickCell(RowOfTerm(w, "2"), 1);
    ExpectSupervisor();
    desk.ExpectMsgBox("Are you sure you want to delete this term or condition?", ui::vbYes, "WARNING",
                      ui::vbCritical | ui::vbYesNo);
    w.cmdDelete.UserClick();

    // Terms 1 and 3 remain, so the new one must be 4. Counting rows would give 3 again, and
    // filling the gap would reuse 2.
    AddTerm(w, "Only", "3", "6");
    EXPECT_EQ(
        Stored(),
        (Rows{{"1", "0", "4", "24", "True"}, {"3", "60", "1", "48", "True"}, {"4", "3", "3", "6", "True"}}));
    EXPECT_EQ(Logs().back()[1], "Added Code: J18.9, Term: 3, Hours: 6, Age:3, Status: 1, TermNum: 4");
    EXPECT_TRUE(desk.Done());
}

// "All" takes no age and shows none; the hours stored are shown as they apply, 0 included, so that the
// term can be saved again as it stands.
TEST_F(CaseRateTermsTest, EditingAnAllTermShowsNoAgeAndSavesTheTerm) {
    // Seeded directly to start from an inactive term with 0 hours.
    Seed("INSERT INTO tbMed_CaseRateTerms (CRCode, Age, Terms, Hours, Status, TermNum) VALUES "
         "('J18.9', 0, 4, 0, 0, 1)");
    auto& w = Open();
    desk.ExpectMsgBox("Do you want to update this Term/Condition?", ui::vbYes, "Message");
    w.flxCaseRateTerms.UserDblClickCell(1, 1);
    EXPECT_EQ(w.txtAge.Text(), "");
    EXPECT_EQ(w.txtHours.Text(), "0");
    EXPECT_EQ(w.cmbOption.Text(), "All");
    EXPECT_EQ(w.chkAllowTerms.Value(), ui::vbUnchecked);
    // One button both adds and updates; its caption tells which, and it returns to "Add" after the
    // update.
    EXPECT_EQ(w.cmdAdd.Caption(), "Save");
    EXPECT_TRUE(w.cmdAdd.Enabled());

    w.txtHours.Text("36");
    w.chkAllowTerms.Value(ui::vbChecked);
    desk.ExpectMsgBox("Successfully Updated!");
    w.cmdAdd.UserClick();
    // A single row still numbered 1 shows that the save changed the term in place and did not add
    // a second.
    EXPECT_EQ(Stored(), (Rows{{"1", "0", "4", "36", "True"}}));
    EXPECT_EQ(Logs().back()[1], "Updates Code: J18.9, Term: 4, Hours: 36, Age:, Status: 1, TermNum: 1");
    EXPECT_EQ(w.cmdAdd.Caption(), "Add");
    EXPECT_TRUE(desk.Done());
}

// A term of age 0 (newborns) is listed and opened with its 0, and any change to it saves: only "All" shows
// no age. The list and the edit boxes show what the terms apply.
TEST_F(CaseRateTermsTest, ATermOfAgeZeroShowsItsZeroAndSavesAgain) {
    struct Case {
        const char* word;
        int terms;
        // The "0" for "Above" checks that zero hours count as filled in, both when adding and when
        // saving again.
        const char* hours;
    } cases[] = {{"Only", 3, "6"}, {"Above", 1, "0"}, {"Below", 2, "12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // SetUp runs once per test, not per pass, so the table is emptied here to make the term
        // number 1 again.
        Seed("DELETE FROM tbMed_CaseRateTerms");
        auto& w = Open();
        AddTerm(w, c.word, "0", c.hours);
        EXPECT_EQ(Stored(), (Rows{{"1", "0", std::to_string(c.terms), c.hours, "True"}}));
        EXPECT_EQ(w.flxCaseRateTerms.TextMatrix(1, 2), "0") << "listed with its age";
        EXPECT_EQ(w.flxCaseRateTerms.TextMatrix(1, 3), c.word);

        desk.ExpectMsgBox("Do you want to update this Term/Condition?", ui::vbYes, "Message");
        w.flxCaseRateTerms.UserDblClickCell(1, 1);
        EXPECT_EQ(w.txtAge.Text(), "0");
        EXPECT_EQ(w.txtHours.Text(), c.hours);
        EXPECT_EQ(w.cmbOption.Text(), c.word);
        // Switched off and saved as it stands otherwise.
        w.chkAllowTerms.Value(ui::vbUnchecked);
        desk.ExpectMsgBox("Successfully Updated!");
        w.cmdAdd.UserClick();
        // Only the status differs from the row checked after adding; age 0 and the hours must
        // survive the round trip through the edit boxes.
        EXPECT_EQ(Stored(), (Rows{{"1", "0", std::to_string(c.terms), c.hours, "False"}}));
        EXPECT_EQ(Logs().back()[1], std::string("Updates Code: J18.9, Term: ") + std::to_string(c.terms) +
                                        ", Hours: " + c.hours + ", Age:0, Status: 0, TermNum: 1");
        // Closing the window makes the next pass load it afresh over the emptied table.
        w.Unload();
    }
    EXPECT_TRUE(desk.Done());
}

TEST_F(CaseRateTermsTest, DeletingWithoutValidationOrSelectionWritesNothing) {
    Seed("INSERT INTO tbMed_CaseRateTerms (CRCode, Age, Terms, Hours, Status, TermNum) VALUES "
         "('J18.9', '', 4, 24, 1, 1)");
    auto& w = Open();
    // The supervisor's password is wrong: the validation window refuses and the delete ends quietly.
    desk.OnModal<app::frmTransaction_UserValidation>(
        "frmTransaction_UserValidation", [this](app::frmTransaction_UserValidation& f) {
            f.txtUserID.SetFocus();
            f.Type("SUPER\r");
            // Queued inside the handler, ahead of the wrong password that raises it while the
            // validation window is still open.
            desk.ExpectMsgBox("Unauthorized User on this department", ui::vbOK, "Message");
            f.Type("wrong\r");
        });
    // No row was clicked and no confirmation is queued, so the delete has to stop at the failed
    // validation.
    w.cmdDelete.UserClick();
    EXPECT_EQ(Stored().size(), 1u);
    EXPECT_TRUE(desk.Done());
}

TEST_F(CaseRateTermsTest, DeletingFromAnEmptyListAsksForARow) {
    auto& w = Open("44950", "RVS");
    // Validation comes before the check for a selected row, so the supervisor signs in even though
    // there is nothing to delete.
    ExpectSupervisor();
    desk.ExpectMsgBox("Please select the data to be deleted.", ui::vbOK, desk.AppTitle(), ui::vbInformation);
    w.cmdDelete.UserClick();
    EXPECT_TRUE(desk.Done());
}

} // namespace
