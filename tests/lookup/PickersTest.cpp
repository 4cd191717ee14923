// The pickers the claim windows share: the member-type picker, the discharged-claims pick-list of the
// payment windows, the record picker with the package search, and the Claim Form 1 patient search. Each
// is shown modally as its callers show it; what the clerk does in it runs while it is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Shared.h"
#include "lookup/ListPatients.h"
#include "lookup/frmMedType.h"
#include "lookup/frmSearch.h"
#include "lookup/frmSearcher.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"
#include "support/WindowFixture.h"

namespace lookuptest {
namespace {

// The statements sent on the connection while it lives.
class Sent {
public:
    // The observer captures this object's address, so a Sent must stay where it was built and must
    // not outlive the connection it watches. The lambda copies the text into last_ because a
    // string_view does not own its characters.
    explicit Sent(db::Connection& c) : c_(c) {
        c_.SetStatementObserver([this](std::string_view s) { last_ = std::string(s); });
    }
    // Puts an empty observer in place before last_ goes away; otherwise the next statement on the
    // connection would write through a dangling pointer.
    ~Sent() { c_.SetStatementObserver({}); }
    // Holds one statement, not a history, so a check has to follow the action that sends it before
    // another statement overwrites it.
    const std::string& Last() const { return last_; }

private:
    db::Connection& c_;
    std::string last_;
};

// Reads one column downwards from row 1, leaving out the heading in row 0. A search that finds
// nothing leaves one blank data row, so the result is then {""} and not an empty vector.
std::vector<std::string> Column(const ui::ListGrid& g, int col) {
    std::vector<std::string> out;
    for (int r = 1; r < g.Rows(); ++r)
        out.push_back(g.TextMatrix(r, col));
    return out;
}

// ---- The member-type picker ---------------------------------------------------------------------------

class MedType : public testsupport::WindowFixture<lookup::frmMedType> {
protected:
    // Shows the picker as the entry windows do; `act` runs while it is open.
    void Pick(const std::function<void(lookup::frmMedType&)>& act) {
        // The action has to be registered before Show, because the modal call returns only after
        // the window has closed.
        desk.OnModal<lookup::frmMedType>("frmMedType", act);
        Window().Show(ui::vbModal);
        // Catches a registered action that was never run, so a window that failed to open cannot
        // pass unnoticed.
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
};

TEST_F(MedType, ListsEveryTypeInTheTablesOrderAndNarrowsByTheDescriptionsBeginning) {
    // The added row ties with SSS on Sequence and its description begins with EMPLOYED, so it must
    // turn up second both in the full list and in the EMPLOYED search.
    Seed("INSERT INTO tbAdmPHICTable (PHICCode, PHICDescription, Sequence) VALUES ('ZZ', 'EMPLOYED ABROAD', "
         "1)");
    struct Case {
        const char* search;
        std::vector<std::string> codes;
    };
    // The match is on descriptions: "S" gives SSSR and SELF but leaves out SSS, whose own
    // description begins with EMPLOYED.
    const std::vector<Case> cases = {
        {"", {"SSS", "ZZ", "GSIS", "OWWA", "IND", "SSSR", "GSISR", "SELF"}}, // "ZZ" shares SSS's Sequence
        {"EMPLOYED", {"SSS", "ZZ", "GSIS"}},
        {"S", {"SSSR", "SELF"}},
        {"OWWA", {""}},    // a code is not searched: the header and one empty row
        {" EMP", {""}},    // the blank is part of the pattern
        {"O'BRIEN", {""}}, // a quote is text like any other
    };
    Pick([&](lookup::frmMedType& f) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.search);
            // Setting the text is enough to refill the list; no button is pressed between the text
            // and the checks.
            f.txtSearch.Text(c.search);
            // The check is about which codes appear and in what order, so padding in the cells is
            // trimmed off before comparing.
            auto codes = Column(f.GridMedType, 1);
            for (auto& code : codes)
                code = rt::Trim(code);
            EXPECT_EQ(codes, c.codes);
            // The heading has to survive each refill, including those that find nothing.
            EXPECT_EQ(rt::Trim(f.GridMedType.TextMatrix(0, 1)), "CODE");
        }
        f.cmdCancel.UserClick();
    });
}

TEST_F(MedType, SelectHandsBackTheTrimmedRowAndEveryOtherWayOutHandsBackNothing) {
    // Stores blanks after the code and on both sides of the description, so the "select" case can
    // pass only if both values are trimmed on the way out.
    Seed("UPDATE tbAdmPHICTable SET PHICCode = 'OWWA  ', PHICDescription = ' OVERSEAS WORKER  ' "
         "WHERE PHICCode = 'OWWA'");
    struct Case {
        const char* name;
        std::function<void(lookup::frmMedType&)> act;
        std::string code, description;
    };
    const std::vector<Case> cases = {
        {"select",
         [](lookup::frmMedType& f) {
             // The leading blank is needed: the stored description is now ' OVERSEAS WORKER  ' and
             // the search compares its beginning as it stands. The match leaves OWWA in row 1.
             f.txtSearch.Text(" OVER");
             f.GridMedType.Row(1);
             f.cmdSelect.UserClick();
         },
         "OWWA", "OVERSEAS WORKER"},
        {"double-click", [](lookup::frmMedType& f) { f.GridMedType.UserDblClickCell(2, 1); }, "GSIS",
         "EMPLOYED GOVERNMENT"},
        {"cancel", [](lookup::frmMedType& f) { f.cmdCancel.UserClick(); }, "", ""},
        {"close box", [](lookup::frmMedType& f) { f.UserClose(); }, "", ""},
        {"select on the empty row",
         [](lookup::frmMedType& f) {
             // Leaves the grid with its one blank row, so Select has a current row but nothing in
             // it to hand back.
             f.txtSearch.Text("NO SUCH TYPE");
             f.cmdSelect.UserClick();
         },
         "", ""},
    };
    // The order of the cases matters: "cancel" follows a double-click that chose GSIS, so its
    // empty result shows that an earlier choice does not linger when the window is left without
    // one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pick(c.act);
        EXPECT_EQ(Window().PHICCode(), c.code);
        EXPECT_EQ(Window().PHICDescription(), c.description);
    }
}

TEST_F(MedType, DownArrowGoesToTheListAndUpOnItsFirstRowComesBack) {
    Pick([](lookup::frmMedType& f) {
        f.txtSearch.SetFocus();
        // The first Down moves the focus but not the selection, which is already on row 1; the
        // second Down moves it to row 2.
        f.PressKey(ui::vbKeyDown);
        EXPECT_EQ(f.ActiveControl(), &f.GridMedType);
        EXPECT_EQ(f.GridMedType.Row(), 1);
        f.PressKey(ui::vbKeyDown);
        EXPECT_EQ(f.GridMedType.Row(), 2);
        // From row 2 this Up goes back to row 1 and stays in the list. The next Up starts on row
        // 1, and that is what returns the focus to the search box.
        f.PressKey(ui::vbKeyUp);
        EXPECT_EQ(f.ActiveControl(), &f.GridMedType);
        f.PressKey(ui::vbKeyUp);
        EXPECT_EQ(f.ActiveControl(), &f.txtSearch);
        f.cmdCancel.UserClick();
    });
}

// Esc closes without a choice from the search box and from the list; Enter in the search box takes the
// row the list has selected (found by typing, or moved to with the arrows); a search that finds nothing
// keeps the window for another try.
TEST_F(MedType, EscClosesWithoutAChoiceAndEnterTakesTheSelectedRow) {
    struct Case {
        const char* name;
        std::function<void(lookup::frmMedType&)> act;
        std::string code;
    };
    const std::vector<Case> cases = {
        {"Esc in the search box", [](lookup::frmMedType& f) { f.txtSearch.SetFocus(); f.Type("\x1b"); }, ""},
        {"Esc on the list",
         [](lookup::frmMedType& f) {
             f.GridMedType.SetFocus();
             // A row is selected on purpose, so that the empty answer shows Esc ignores the
             // selection.
             f.GridMedType.Row(3);
             f.PressKey(ui::vbKeyEscape);
         },
         ""},
        {"typed, then Enter",
         [](lookup::frmMedType& f) {
             f.txtSearch.SetFocus();
             // Typing SELF narrows the list to that one type, and the carriage return at the end
             // is the Enter that takes it.
             f.Type("SELF\r");
         },
         "SELF"},
        {"arrows, then Enter on the list",
         [](lookup::frmMedType& f) {
             f.txtSearch.SetFocus();
             // Two Downs are needed to reach GSIS: one enters the list on row 1, SSS, and the
             // other moves to row 2.
             f.PressKey(ui::vbKeyDown);
             f.PressKey(ui::vbKeyDown);
             f.PressKey(ui::vbKeyReturn);
         },
         "GSIS"},
        {"nothing found, Enter, then Esc",
         [](lookup::frmMedType& f) {
             f.txtSearch.SetFocus();
             // Enter on the blank row must leave the window loaded, which is checked before Esc
             // closes it.
             f.Type("NO SUCH TYPE\r");
             EXPECT_TRUE(f.IsLoaded());
             f.Type("\x1b");
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pick(c.act);
        // The window is unloaded by now, yet its chosen code can still be read; callers depend on
        // that after Show returns.
        EXPECT_FALSE(Window().IsLoaded());
        EXPECT_EQ(Window().PHICCode(), c.code);
    }
}

// ---- The discharged-claims pick-list ------------------------------------------------------------------

// Two discharged claims of the same week, one of them paid.
class PatientList : public testsupport::WindowFixture<lookup::frmListPatients> {
protected:
    // The base set-up comes first because the seeding relies on what it prepares. A fatal
    // assertion leaves only the function it is in, so a failure there has to be asked for here
    // before going on.
    void SetUp() override {
        testsupport::WindowFixture<lookup::frmListPatients>::SetUp();
        if (HasFatalFailure()) return;
        // Both surnames begin with ZAM, so a search for that cannot tell the two apart. The
        // payment row on 24991002 is what separates them until the payment box is ticked.
        Seed("INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES "
             "('099101', 'ZAMORA', 'LUIS', 'DIAZ'), ('099102', 'ZAMBRANO', 'ROSA', 'LIM');"
             "INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, MemberNumber) VALUES "
             "('24991001', '099101', '2024-02-01 08:00:00.000', '2024-02-03 10:00:00.000', '19-099101001-1'),"
             "('24991002', '099102', '2024-02-02 08:00:00.000', '2024-02-05 15:00:00.000', '19-099102002-2');"
             "INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, Amount) VALUES ('24991002', 1, "
             "'OR-1', 100);");
    }
    // The dates of the week the two were discharged.
    static void Week(lookup::frmListPatients& f) {
        // The discharges on 3 and 5 February both fall inside 1 to 7 February. The window opens on
        // today's date, so without these two lines neither claim would be listed.
        f.DTstart.Value(rt::DateTime::FromParts(2024, 2, 1));
        f.DTend.Value(rt::DateTime::FromParts(2024, 2, 7));
    }
};

TEST_F(PatientList, OpensOnTodayAndFollowsTheDatesThePaymentBoxAndTheSearch) {
    // Stands outside the window's action so that it is already watching when ShowList opens the
    // window and stays valid until the call returns.
    Sent spy(*conn);
    desk.OnModal<lookup::frmListPatients>("frmListPatients", [&](lookup::frmListPatients& f) {
        EXPECT_EQ(f.DTstart.Value(), rt::DateTime::Now().DatePart());
        // The box is ticked and disabled on opening, so the clerk cannot untick it.
        EXPECT_EQ(f.chkRange.Value(), ui::vbChecked);
        EXPECT_FALSE(f.chkRange.Enabled());
        // ShowList is called below with "  ZAM "; the blanks around the text are dropped before it
        // reaches the box.
        EXPECT_EQ(f.txtSearch.Text(), "ZAM");
        EXPECT_FALSE(f.cmdOk.Enabled()); // nobody of that name discharged today
        Week(f);
        // The list followed the new dates by itself. The paid claim 24991002 is in the same week
        // but is left out while the payment box is unticked.
        EXPECT_EQ(Column(f.flexMSHList, 0), std::vector<std::string>{"24991001"});
        EXPECT_EQ(f.flexMSHList.TextMatrix(1, 1), "ZAMORA, LUIS DIAZ");
        // Admission and discharge are shown as month/day/year without their times, here from 08:00
        // on 1 February and 10:00 on 3 February.
        EXPECT_EQ(f.flexMSHList.TextMatrix(1, 2), "02/01/2024 - 02/03/2024");
        f.chkWithOutPayment.UserClick(); // the paid claim too
        // The claim with the later admission and discharge, 24991002, comes first.
        EXPECT_EQ(Column(f.flexMSHList, 0), (std::vector<std::string>{"24991002", "24991001"}));
        // The two dates go to the server as month/day/year text, followed by 1 while the payment
        // box is ticked.
        EXPECT_NE(spy.Last().find("'02/01/2024', '02/07/2024', 1"), std::string::npos) << spy.Last();
        f.txtSearch.SetFocus(); // selects the whole text: type after it
        f.txtSearch.SelStart(3);
        f.txtSearch.SelLength(0);
        // The lower-case letter is turned into a capital and added to ZAM. ZAMB still fits
        // ZAMBRANO but no longer ZAMORA.
        f.Type("b");
        EXPECT_EQ(f.txtSearch.Text(), "ZAMB");
        EXPECT_EQ(Column(f.flexMSHList, 0), std::vector<std::string>{"24991002"});
        f.cmdCancel.UserClick();
    });
    // The checks above run inside this call, which returns once the window has closed. Cancel
    // makes the answer an empty text.
    EXPECT_EQ(lookup::ListPatientsObject().ShowList("  ZAM ", "1"), "");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    // The second argument of ShowList is kept in the window and can still be read after it closes.
    EXPECT_EQ(Window().ListOptions, "1");
}

TEST_F(PatientList, ShowListAnswersTheChosenAdmissionNumberAndNothingOnCancel) {
    struct Case {
        const char* name;
        std::function<void(lookup::frmListPatients&)> act;
        std::string answer;
    };
    const std::vector<Case> cases = {
        {"OK", [](lookup::frmListPatients& f) { f.cmdOk.UserClick(); }, "24991001"},
        {"double-click", [](lookup::frmListPatients& f) { f.flexMSHList.UserDblClickCell(1, 1); },
         "24991001"},
        {"Enter in the list",
         [](lookup::frmListPatients& f) {
             f.txtSearch.SetFocus();
             f.PressKey(ui::vbKeyDown);
             // Enter is meant for the list, so the focus is made certain before it is typed.
             ASSERT_EQ(f.ActiveControl(), &f.flexMSHList);
             f.Type("\r");
         },
         "24991001"},
        {"cancel", [](lookup::frmListPatients& f) { f.cmdCancel.UserClick(); }, ""},
        {"close box", [](lookup::frmListPatients& f) { f.UserClose(); }, ""},
        {"OK on an empty list",
         [](lookup::frmListPatients& f) {
             // With nobody listed OK must not answer an admission number, even though the list
             // held ZAMORA a moment before. Cancel then ends the showing.
             f.txtSearch.Text("NOBODY");
             f.cmdOk.UserClick();
             f.cmdCancel.UserClick();
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A registration serves one showing, so each case registers its own action.
        desk.OnModal<lookup::frmListPatients>("frmListPatients", [&](lookup::frmListPatients& f) {
            // Must come before the case's own step: the list is empty on today's date, and OK or a
            // double-click would have no claim to take.
            Week(f);
            c.act(f);
        });
        EXPECT_EQ(lookup::ListPatientsObject().ShowList("ZAMORA", ""), c.answer);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
}

TEST_F(PatientList, AQuoteInTheSearchIsSearchedNotSpliced) {
    // Inside the SQL literal two quotes stand for one, so the stored surname is O'ZAMORA.
    Seed("UPDATE tbMaster SET LastName = 'O''ZAMORA' WHERE HospNum = '099101'");
    desk.OnModal<lookup::frmListPatients>("frmListPatients", [](lookup::frmListPatients& f) {
        Week(f);
        EXPECT_EQ(Column(f.flexMSHList, 0), std::vector<std::string>{"24991001"});
        f.cmdOk.UserClick();
    });
    // The quote is passed singly, as a clerk would type it, so the window itself has to keep it
    // from ending the SQL literal early. Finding the claim proves that it does.
    EXPECT_EQ(lookup::ListPatientsObject().ShowList("O'ZAM", ""), "24991001");
}

// ---- The package search and the record picker -----------------------------------------------------------

class Packages : public testsupport::WindowFixture<lookup::frmSearcher> {};

TEST_F(Packages, OneMatchAnswersAtOnceNoneIsRefusedSeveralAreChosenFrom) {
    // One object serves the whole test and keeps its last result, so the steps build on each
    // other: MCP has to be found before XYZ is refused, and NCP-NBS chosen before the last search
    // is left with Esc.
    auto& list = lookup::ListPatientsObject();
    // A complete code: its one package, no window.
    ASSERT_TRUE(list.SearchPackage("MCP"));
    EXPECT_EQ(list.code(), "MCP");
    EXPECT_EQ(list.Description(), "MATERNITY CARE PACKAGE");

    // The message box has to be announced before the call that raises it.
    desk.ExpectMsgBox("Invalid Code!", ui::vbOK);
    EXPECT_FALSE(list.SearchPackage("XYZ"));
    EXPECT_EQ(list.code(), "MCP"); // the last result stays

    // "NC" fits both newborn packages: the picker lists them, Enter takes the row the clerk selected.
    desk.OnModal<lookup::frmSearcher>("frmSearcher", [](lookup::frmSearcher& f) {
        EXPECT_EQ(f.Caption(), "Type of Package");
        EXPECT_EQ(f.lblTitle.Caption(), "Type of Package");
        EXPECT_EQ(f.Statement(), "Patient_Data..sp_Adm_SearchPackage 'NC'");
        EXPECT_EQ(Column(f.grdDispWindow, 2), (std::vector<std::string>{"NCP", "NCP-NBS"}));
        // Row 2 is selected and the focus then goes to the search box, so Enter there shows that
        // the selected row is taken and not the first one.
        f.grdDispWindow.Row(2);
        f.txtSearchStr.SetFocus();
        f.Type("\r");
    });
    ASSERT_TRUE(list.SearchPackage("NC"));
    EXPECT_EQ(list.code(), "NCP-NBS");
    EXPECT_EQ(list.Description(), "NEWBORN CARE PACKAGE WITH NEWBORN SCREENING");

    // The "..." of the settings window: every package; Esc answers nothing and keeps the last choice.
    desk.OnModal<lookup::frmSearcher>("frmSearcher", [](lookup::frmSearcher& f) {
        EXPECT_EQ(f.grdDispWindow.Rows(), 15); // the heading and the demo's fourteen packages, withdrawn or not
        f.Type("\x1b");
    });
    EXPECT_FALSE(list.SearchPackage(""));
    // Valid tells whether the last showing ended with a choice. The code alone cannot, because it
    // keeps the earlier one.
    EXPECT_FALSE(Window().Valid());
    EXPECT_EQ(list.code(), "NCP-NBS");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Typing in the search box finds the first package whose description or code begins with the text (in
// capitals, a quote refused) and Enter takes it; a text that fits none chooses nothing.
TEST_F(Packages, TypingSearchesAndEnterTakesWhatWasFound) {
    // "NEWBORN" fits both newborn packages and takes the first, NCP, while "newborn care package
    // w" fits only the longer description. In "ncp-'" the quote is dropped, leaving NCP-, which
    // fits NCP-NBS by its code.
    struct Case {
        const char* typed;
        const char* code; // "" nothing chosen: the picker stays open until Esc
    } cases[] = {
        {"newborn care package w", "NCP-NBS"},
        {"NEWBORN", "NCP"},
        {"ncp-'", "NCP-NBS"},
        {"mat", "MCP"},
        {"tb", "TBDOTS"},
        {"zz", ""},
    };
    auto& list = lookup::ListPatientsObject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Records whether Enter left the window open. After the call this could no longer be seen,
        // since Esc closes it in that case.
        bool stayed = false;
        desk.OnModal<lookup::frmSearcher>("frmSearcher", [&](lookup::frmSearcher& f) {
            f.txtSearchStr.SetFocus();
            // The box opens holding the current row's description, so it is emptied to make the
            // typed text the whole search.
            f.txtSearchStr.Text("");
            f.Type(std::string(c.typed) + "\r");
            stayed = f.IsLoaded();
            if (stayed) {
                EXPECT_EQ(f.txtSearchStr.Text(), rt::UCase(c.typed)) << "what was typed stays";
                f.Type("\x1b");
            }
        });
        // The first character of code is the terminator when nothing should be chosen, so this
        // expects false for "zz" and true for the others.
        EXPECT_EQ(list.SearchPackage(""), *c.code != 0);
        EXPECT_EQ(stayed, *c.code == 0);
        // Without a choice the object still holds the previous case's code, so the code is
        // compared only when one was chosen.
        if (*c.code) {
            EXPECT_EQ(list.code(), c.code);
        }
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
}

TEST_F(Packages, ThePickerShowsTheCurrentRowsDescriptionAndCannotChooseFromNothing) {
    // The window is driven directly here, without SearchPackage, so the query, criteria and
    // caption have to be set before it is shown.
    auto& f = Window();
    f.Query("Patient_Data..sp_Adm_SearchPackage '##'");
    // The criteria contain the placeholder themselves. A second replacement in the finished text
    // would give 'ZZZZZZ##'.
    f.Criteria("ZZZ##");
    f.SearchCaption("Packages");
    EXPECT_EQ(f.Statement(), "Patient_Data..sp_Adm_SearchPackage 'ZZZ##'"); // inserted once, unchanged
    // A quote in the criteria is doubled, so O'X remains one SQL literal.
    f.Criteria("O'X");
    EXPECT_EQ(f.Statement(), "Patient_Data..sp_Adm_SearchPackage 'O''X'");
    f.Query("Select ## as Code");
    // The placeholder stands without quotes here and the value goes in just as bare; any quotes
    // belong to the query's own text.
    f.Criteria("1");
    EXPECT_EQ(f.Statement(), "Select 1 as Code");
    f.Query("Patient_Data..sp_Adm_SearchPackage '##'");
    f.Criteria("ZZZ##");
    desk.OnModal<lookup::frmSearcher>("frmSearcher", [](lookup::frmSearcher& w) {
        EXPECT_FALSE(w.cmdSelect.Enabled());
        w.grdDispWindow.UserDblClickCell(1, 1);
        EXPECT_TRUE(w.IsLoaded());
        w.cmdCancel.UserClick();
    });
    f.Show(ui::vbModal);
    EXPECT_FALSE(f.Valid());

    // The query set above is kept, so new criteria are enough. NCP- fits one package, yet the
    // window still opens: the shortcut for a single match belongs to SearchPackage.
    f.Criteria("NCP-");
    desk.OnModal<lookup::frmSearcher>("frmSearcher", [](lookup::frmSearcher& w) {
        // Row 1 is current on opening, and its description fills the search box.
        EXPECT_EQ(w.txtSearchStr.Text(), "NEWBORN CARE PACKAGE WITH NEWBORN SCREENING");
        w.grdDispWindow.UserDblClickCell(1, 1);
    });
    f.Show(ui::vbModal);
    EXPECT_TRUE(f.Valid());
    EXPECT_EQ(f.code(), "NCP-NBS");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- The Claim Form 1 patient search --------------------------------------------------------------------

class PatientSearch : public testsupport::WindowFixture<lookup::frmSearch> {
protected:
    void SetUp() override {
        testsupport::WindowFixture<lookup::frmSearch>::SetUp();
        if (HasFatalFailure()) return;
        // One patient gets an in-patient admission in tbPatient and a later visit in tbOutPatient,
        // whose number ends in B. Which of the two is listed shows which records a search covered.
        Seed("INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES "
             "('099201', 'YLAGAN', 'PEDRO', 'SY');"
             "INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum) VALUES "
             "('24992001', '099201', '2024-03-01 08:00:00.000', '2024-03-03 09:00:00.000', 'A-099201');"
             "INSERT INTO tbOutPatient (IDNum, HospNum, AdmDate) VALUES "
             "('24992002B', '099201', '2024-03-10 08:00:00.000');");
    }
};

TEST_F(PatientSearch, TheModeAndThePatientTypeGiveTheKindAndTheRows) {
    Sent spy(*conn);
    // Marker values: closing without a choice has to leave both shared fields exactly as they are.
    app::Shared().Form1IdNum = "OLD";
    app::Shared().Form1Key = "OLDKEY";
    auto& w = Window();
    // Given before the window is shown; opening it then runs the search, so the statement can be
    // checked first thing in the action.
    w.Search("YLAG");
    desk.OnModal<lookup::frmSearch>("frmSearch", [&](lookup::frmSearch& f) {
        EXPECT_NE(spy.Last().find("Medic_GetPatientList 'YLAG', '1'"), std::string::npos) << spy.Last();
        EXPECT_EQ(Column(f.grdAdmInfo, 3), (std::vector<std::string>{"24992002B", "24992001"}));
        // Mode and patient type together give the kind sent to the server. The kinds seen here fit
        // mode * 3 + type + 1: mode 0 with type 1 gives 2, mode 1 with type 2 gives 6, and mode 2
        // with type 0 gives 7.
        struct Case {
            int mode, type;
            std::string kind;
            std::vector<std::string> ids;
        };
        for (const Case& c : {Case{0, 1, "'2'", {"24992001"}}, Case{1, 2, "'6'", {""}},
                              Case{2, 0, "'7'", {"24992002B", "24992001"}}}) {
            f.cmbSearch.ListIndex(c.mode);
            // Clicking the type sends the search again, with the mode set just before it.
            f.OptType(c.type).UserClick();
            EXPECT_NE(spy.Last().find(c.kind), std::string::npos) << spy.Last();
            EXPECT_EQ(Column(f.grdAdmInfo, 3), c.ids);
            // Column 7 is hidden by a width of 0, which has to hold after each new search.
            EXPECT_EQ(f.grdAdmInfo.ColWidth(7), 0);
        }
        // Nothing found: a double-click on the empty row chooses nothing and the window stays.
        f.txtSearch.Text("NOBODY");
        f.cmdsearch.UserClick();
        f.grdAdmInfo.UserDblClickCell(1, 1);
        EXPECT_TRUE(f.IsLoaded());
        f.UserClose();
    });
    w.Show(ui::vbModal);
    EXPECT_EQ(app::Shared().Form1IdNum, "OLD"); // closed without a choice
    EXPECT_EQ(app::Shared().Form1Key, "OLDKEY");

    desk.OnModal<lookup::frmSearch>("frmSearch", [&](lookup::frmSearch& f) {
        // The first showing ended in mode 2, so these two checks show that opening starts again
        // from the first mode and type.
        EXPECT_EQ(f.cmbSearch.ListIndex(), 0);
        EXPECT_TRUE(f.OptType(0).Value());
        f.txtSearch.Text("");
        f.txtSearch.SetFocus();
        f.Type("y'l\r"); // the quote becomes a blank; letters capitals
        EXPECT_NE(spy.Last().find("'Y L', '1'"), std::string::npos) << spy.Last();
        f.txtSearch.Text("");
        f.Type("ylagan\r");
        // Row 1 is the out-patient visit of 10 March and row 2 the admission of 1 March, so this
        // chooses 24992001.
        f.grdAdmInfo.UserDblClickCell(2, 2);
    });
    w.Show(ui::vbModal);
    // Despite its name, Form1IdNum receives the patient's hospital number; the admission number
    // goes into Form1Key.
    EXPECT_EQ(app::Shared().Form1IdNum, "099201");
    EXPECT_EQ(app::Shared().Form1Key, "24992001");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Esc closes the search without a choice; Down goes to the list and Enter there takes its selected row.
TEST_F(PatientSearch, EscClosesWithoutAChoiceAndEnterOnTheListTakesItsRow) {
    app::Shared().Form1IdNum = "OLD";
    app::Shared().Form1Key = "OLDKEY";
    auto& w = Window();
    w.Search("YLAG");
    desk.OnModal<lookup::frmSearch>("frmSearch", [](lookup::frmSearch& f) {
        f.txtSearch.SetFocus();
        f.Type("\x1b");
    });
    w.Show(ui::vbModal);
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(app::Shared().Form1Key, "OLDKEY");

    // The search text is not given again, and the second showing still lists the same patient's
    // two records.
    desk.OnModal<lookup::frmSearch>("frmSearch", [](lookup::frmSearch& f) {
        f.txtSearch.SetFocus();
        f.PressKey(ui::vbKeyDown);
        EXPECT_EQ(f.ActiveControl(), &f.grdAdmInfo);
        // The first Down only entered the list on row 1; this one reaches row 2, the admission.
        f.PressKey(ui::vbKeyDown);
        EXPECT_EQ(f.grdAdmInfo.Row(), 2);
        f.PressKey(ui::vbKeyReturn);
    });
    w.Show(ui::vbModal);
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(app::Shared().Form1IdNum, "099201");
    EXPECT_EQ(app::Shared().Form1Key, "24992001");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace lookuptest
