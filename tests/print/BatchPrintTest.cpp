// Batch printing of sections III and IV: the lists of computed and filed claims, picking rows, and the
// run that prints each picked claim through the main viewer (rendered to PDF and read back), marking a
// claim printed only once the viewer printed it.
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/db/Error.h"
#include "platform/db/Quote.h"
#include "print/RenderFixture.h"
#include "shell/UserSetting.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "print/frmContinuousPrint.h"
#include "print/frmFiledClaimsPrint.h"
#include "support/ProcSpy.h"
#include "support/ServerProgram.h"

namespace printtest {
namespace {

using print::BatchPrintWindow;

// The three computed claims of January 2024 that the searches below find.
const std::vector<std::string> kClaims = {"24000061", "24000066", "24000070"};

// A test opens a batch window, picks rows, queues the viewer showings it expects and only then
// clicks Print, because the whole run happens inside that click.
class BatchPrintTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        app::Shared().ClientName = "KV"; // prints sections III and IV on the newer forms
        // Every claim starts at zero, so the counts the tests expect do not depend on the demo
        // data. A test that needs another count seeds it after this.
        Seed("UPDATE tbMedActual SET CountPrinting = 0");
    }
    void TearDown() override {
        // The printer is set for the whole program, not for one viewer, so a failing one left in
        // place would reach the next test.
        ui::ReportViewer::SetPrinter(nullptr);
        RenderTest::TearDown();
    }

    // Loads the window without showing it and calls the search button's handler directly. The text
    // has to be set first, since the search reads it.
    template <class W> W& Open(const std::string& search) {
        auto& w = ui::Forms::Get<W>();
        w.Load();
        w.txtSearch.Text(search);
        w.cmdSearch.Click();
        return w;
    }
    // Row 0 holds the headings. A claim not listed records a failure without stopping the test,
    // and the 0 returned then points callers at the heading row.
    static int RowOf(BatchPrintWindow& w, const std::string& idNum) {
        for (int r = 1; r < w.grdPrint.Rows(); ++r)
            if (rt::Trim(w.grdPrint.TextMatrix(r, BatchPrintWindow::kAdmission)) == idNum) return r;
        ADD_FAILURE() << idNum << " is not listed";
        return 0;
    }
    // A click turns the pick over, so a second Pick of the same claim unpicks it.
    static void Pick(BatchPrintWindow& w, const std::string& idNum) {
        EXPECT_TRUE(w.grdPrint.UserClickCell(RowOf(w, idNum), 2));
    }
    // The state is a text: "2" for a picked row, and for one not picked "1" when the claim reads
    // as printed and "0" when it does not.
    static std::string State(BatchPrintWindow& w, const std::string& idNum) {
        return w.grdPrint.TextMatrix(RowOf(w, idNum), BatchPrintWindow::kState);
    }
    // A null count reads as 0, while a claim without a row gives -1, so a missing claim cannot
    // pass for an unprinted one.
    int CountPrinting(const std::string& idNum) {
        auto rs = conn->Open("Select isnull(CountPrinting,0) n from Medicare..tbMedActual where IDNum = '" +
                             idNum + "'");
        return rs.IsEOF() ? -1 : static_cast<int>(rs.Fields("n").ToLong());
    }

    // What one showing of the viewer saw.
    struct Shown {
        // Copies rather than references, because the viewer is unloaded before the test looks at
        // them.
        std::string idNum, report, text, status, totalDeduction, userId, hospNum, roomId;
        int whatReport = 0, reportType = 0;
    };
    // The next `count` showings of the viewer: each one's report read back from PDF, then `act` (print it,
    // or not). A showing beyond them fails the test.
    void Viewer(std::vector<Shown>& shown, std::function<void(print::frmView&)> act, int count) {
        // Each handler serves one showing. It keeps a reference to the caller's vector, which must
        // therefore live until Print has been clicked, and its own copy of act.
        for (int i = 0; i < count; ++i)
            desk.OnModal<print::frmView>("frmView", [this, &shown, act](print::frmView& v) {
                // The values are matched to the members by position, so this list has to keep the
                // order in which Shown declares them. The status text is read here because the run
                // clears it at its end.
                Shown s{v.IdNum,
                        v.Report ? v.Report->Name() : "",
                        v.Report ? PdfText(*v.Report, "Part34-" + v.IdNum) : "",
                        ui::desktop().StatusText(1),
                        v.TotalDeduction,
                        v.UserID,
                        v.HospNum,
                        v.RoomID,
                        v.WhatReport,
                        v.ReportType};
                shown.push_back(s);
                // Recorded first, since act may print and close the viewer. One that act leaves
                // open is unloaded on the next line, so the run can go on to the next claim.
                if (act) act(v);
                if (v.IsLoaded()) v.Unload();
            });
    }
    static void PrintIt(print::frmView& v) { v.cmdPrint.Click(); }
};

TEST_F(BatchPrintTest, ListsFindClaimsByAdmissionNumberOrLastNameAsTyped) {
    struct Case {
        std::string statement;
        std::vector<std::string> expected; // admission numbers, in list order; empty: no row
    };
    // Filing a claim adds it to the filed list without taking it off the computed one: 24000066 is
    // expected in both.
    Seed("UPDATE tbMedPatient SET isForm2Printed = 1 WHERE IDNum = '24000066'");
    Seed("UPDATE tbMedActual SET CountPrinting = 1 WHERE IDNum = '24000070'");
    // The second argument chooses the search: '2' by admission number, '1' by last name. The start
    // of a number is enough, so 2400006 finds 24000061 and 24000066 but not 24000070. The doubled
    // quote is one quote inside the SQL text.
    const std::vector<Case> cases = {
        {"Medicare..Medic_GetComputedClaims '2400006','2'", {"24000061", "24000066"}},
        {"Medicare..Medic_GetComputedFiledClaims '2400006', '2'", {"24000066"}},
        {"Medicare..Medic_GetComputedClaims 'O''NO-SUCH','1'", {}},
        {"Medicare..Medic_GetComputedClaims '24000070','2'", {"24000070"}},
    };
    for (const auto& c : cases) {
        auto rs = conn->Open(c.statement);
        std::vector<std::string> got;
        for (; !rs.IsEOF(); rs.MoveNext())
            got.push_back(rs.Fields("IDNum").Text());
        EXPECT_EQ(got, c.expected) << c.statement;
    }
    auto rs = conn->Open("Medicare..Medic_GetComputedClaims '24000070','2'");
    ASSERT_EQ(rs.Columns().size(), 9u) << "the list binds nine columns by position";
    EXPECT_EQ(rs.Fields("Printed").Text(), "1");
    EXPECT_EQ(rs.Fields("UserID").Text(), "CLERK");
    EXPECT_EQ(rs.Fields("ConfinementPeriod").Text(), "01/14/2024 - 01/18/2024");
    // A last name searched from its start: every claim of the patient of 24000061, whoever it is.
    auto one = conn->Open("Medicare..Medic_GetComputedClaims '24000061','2'");
    // The name is taken from the data and cut to four characters, so the test does not depend on
    // who the patient is.
    const std::string last = one.Fields("PatientName").Text().substr(0, 4);
    auto byName = conn->Open("Medicare..Medic_GetComputedClaims " + db::Quote(last) + ",'1'");
    // Two things are checked: each row found starts with the four characters, and the claim they
    // were taken from is among the rows.
    bool found = false;
    for (; !byName.IsEOF(); byName.MoveNext()) {
        EXPECT_EQ(byName.Fields("PatientName").Text().substr(0, 4), last);
        found = found || byName.Fields("IDNum").Text() == "24000061";
    }
    EXPECT_TRUE(found);
}

TEST_F(BatchPrintTest, PrintsEachPickedClaimInListOrderAndMarksItPrinted) {
    auto& w = Open<print::frmContinuousPrint>("240000");
    for (const auto& id : kClaims)
        Pick(w, id);
    std::vector<Shown> shown;
    // Three showings are queued for three picks; a fourth would fail the test, and one too few
    // shows in the size checked below.
    Viewer(shown, PrintIt, 3);
    w.cmdPrint.Click();

    ASSERT_EQ(shown.size(), kClaims.size());
    for (std::size_t i = 0; i < kClaims.size(); ++i) {
        SCOPED_TRACE(kClaims[i]);
        EXPECT_EQ(shown[i].idNum, kClaims[i]);
        EXPECT_EQ(shown[i].whatReport, 2);
        EXPECT_EQ(shown[i].report, "Part3And4.rpt");
        EXPECT_TRUE(Has(shown[i].text, "PART III")) << shown[i].text;
        EXPECT_TRUE(Has(shown[i].text, kClaims[i])) << shown[i].text;
        // The charges add up across the line: 3,200.00 and 1,600.00 make the 4,800.00 before them.
        EXPECT_TRUE(Has(shown[i].text, "Room and Board +4,800.00 +3,200.00 +1,600.00")) << shown[i].text;
        EXPECT_EQ(shown[i].status,
                  "Printing Part 3 and 4 of " + kClaims[i] + " (" + std::to_string(i + 1) + " of 3)...");
        EXPECT_EQ(CountPrinting(kClaims[i]), 1);
        EXPECT_EQ(State(w, kClaims[i]), "2") << "a printed row stays picked";
    }
    // The index follows the list: 0 is 24000061 and 1 is 24000066. Different users are expected
    // within one run, so a user carried over from the claim before would be noticed.
    EXPECT_EQ(shown[0].userId, "CLERK");
    EXPECT_EQ(shown[1].userId, "SUPER") << "each claim prints for the user recorded with it";
    EXPECT_EQ(shown[0].hospNum, "000119");
    // The run leaves nothing behind: the progress text is cleared and the list draws again.
    EXPECT_EQ(ui::desktop().StatusText(1), "");
    EXPECT_TRUE(w.grdPrint.Redraw());
    EXPECT_EQ(CountPrinting("08000190"), 0) << "an unpicked claim is untouched";
}

TEST_F(BatchPrintTest, OnlyClaimsTheViewerPrintedAreMarked) {
    // Seeded with 3 rather than 0, so that both a count raised by one and a count set to 1 would
    // show up as a change.
    Seed("UPDATE tbMedActual SET CountPrinting = 3 WHERE IDNum = '24000066'");
    auto& w = Open<print::frmContinuousPrint>("240000");
    for (const auto& id : kClaims)
        Pick(w, id);
    std::vector<Shown> shown;
    // The second preview is closed without printing.
    Viewer(
        shown,
        [&](print::frmView& v) {
            // For 24000066 nothing is done here, and the handler that Viewer queued then closes
            // the preview.
            if (v.IdNum != "24000066") PrintIt(v);
        },
        3);
    w.cmdPrint.Click();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(CountPrinting("24000061"), 1);
    EXPECT_EQ(CountPrinting("24000066"), 3) << "closed unprinted: not marked";
    EXPECT_EQ(CountPrinting("24000070"), 1);
}

TEST_F(BatchPrintTest, AFailingPrintStopsTheRunMarksNothingAndSaysWhy) {
    auto& w = Open<print::frmContinuousPrint>("240000");
    for (const auto& id : kClaims)
        Pick(w, id);
    // The printer is handed only the viewer, so it learns which claim is printing from the
    // report's IDNUM parameter, whose name is compared in capitals. It throws for 24000066 and
    // answers true, meaning printed, for the others.
    ui::ReportViewer::SetPrinter([](ui::ReportViewer& v) -> bool {
        if (v.ReportSource() && v.ReportSource()->ParameterFields().Count() > 0)
            for (auto& p : v.ReportSource()->ParameterFields())
                if (rt::UCase(p.ParameterFieldName()) == "IDNUM" && p.HasCurrentValue() &&
                    p.CurrentValues().back().Text() == "24000066")
                    throw std::runtime_error("The printer is out of paper.");
        return true;
    });
    std::vector<Shown> shown;
    // Two showings for three picks: the failure comes while the second is open, and a third would
    // fail the test.
    Viewer(shown, PrintIt, 2);
    desk.ExpectMsgBox("ERROR : The printer is out of paper. (Adm. # 24000066)", ui::vbOK);
    w.cmdPrint.Click();
    EXPECT_EQ(shown.size(), 2u) << "the run stops at the claim that failed";
    // The claim printed before the failure keeps its mark; the one that failed and the one never
    // reached stay at 0.
    EXPECT_EQ(CountPrinting("24000061"), 1);
    EXPECT_EQ(CountPrinting("24000066"), 0);
    EXPECT_EQ(CountPrinting("24000070"), 0);
    // A failure skips the normal end of a run, yet the list, the mouse pointer and the viewer must
    // all be left as after a good one.
    EXPECT_TRUE(w.grdPrint.Redraw()) << "the list draws again";
    EXPECT_EQ(ui::desktop().MousePointer(), ui::vbDefault);
    EXPECT_FALSE(ui::Forms::Get<print::frmView>().IsLoaded());
}

TEST_F(BatchPrintTest, AFailingStatementStopsTheRunBeforeTheViewer) {
    auto& w = Open<print::frmContinuousPrint>("24000061");
    Pick(w, "24000061");
    // Given a message, the spy makes the procedure fail with it; without one, as in the tests
    // below, it records the calls.
    testsupport::ProcSpy charges("Medic_AutoComputeCharges", "the bill is locked");
    // No viewer is expected: one shown fails the test.
    desk.ExpectMsgBox("ERROR : the bill is locked (Adm. # 24000061)", ui::vbOK);
    w.cmdPrint.Click();
    EXPECT_EQ(CountPrinting("24000061"), 0);
}

TEST_F(BatchPrintTest, PrintWithNothingPickedDoesNothing) {
    auto& w = Open<print::frmContinuousPrint>("240000");
    // The spy shows that the run ends before its first work rows are made, not merely before the
    // viewer.
    testsupport::ProcSpy create("Medic_CreateTempTable");
    w.cmdPrint.Click(); // no viewer is expected: an unexpected one fails the test
    EXPECT_TRUE(create.calls.empty());
}

TEST_F(BatchPrintTest, ComputedClaimsAreHandedTheirTotalsAndTheSignedInUserWhenNoneIsRecorded) {
    // With no user recorded on the claim, the run has to fall back on the employee code of whoever
    // is signed in.
    Seed("UPDATE tbMedActual SET UserID = NULL WHERE IDNum = '24000061'");
    // The doctor's 1050.5 has to reach the printed page as 1,050.50, which is looked for below.
    Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF) VALUES ('24000061', "
         "'D001', "
         "'1', 3000, 1050.5)");
    auto& w = Open<print::frmContinuousPrint>("24000061");
    Pick(w, "24000061");
    testsupport::ProcSpy create("Medic_CreateTempTable");
    std::vector<Shown> shown;
    Viewer(shown, PrintIt, 1);
    w.cmdPrint.Click();
    ASSERT_EQ(shown.size(), 1u);
    const std::string clerk = app::EmployeeCode();
    EXPECT_EQ(shown[0].userId, clerk);
    ASSERT_EQ(create.calls.size(), 1u);
    // The arguments count from 0, so this is the procedure's second one.
    EXPECT_EQ(create.calls[0][1].Text(), clerk) << "the work rows and the report name the same user";
    EXPECT_EQ(shown[0].totalDeduction, "6,200.00");
    EXPECT_TRUE(Has(shown[0].text, "1,050.50")) << shown[0].text;
}

TEST_F(BatchPrintTest, AnOutPatientClaimUsesTheOutPatientChargesAndRoom) {
    auto& w = Open<print::frmContinuousPrint>(""); // a "P..." number is searched by name
    Pick(w, "P24000521");
    // One name is the beginning of the other, so both are watched: a call of the out-patient
    // procedure must not be counted as one of the in-patient procedure.
    testsupport::ProcSpy op("Medic_AutoComputeChargesOP"), ip("Medic_AutoComputeCharges");
    std::vector<Shown> shown;
    Viewer(shown, PrintIt, 1);
    w.cmdPrint.Click();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(op.calls.size(), 1u);
    EXPECT_TRUE(ip.calls.empty()) << "a \"P...\" number is no in-patient admission";
    EXPECT_EQ(shown[0].roomId, "OPD");
}

TEST_F(BatchPrintTest, PickingAndUnpickingShowsWhetherAClaimWasPrinted) {
    struct Case {
        std::string idNum;
        int countPrinting;
        std::string listed, afterUnpick;
    };
    // The last two texts are the state before the pick and after it is taken back. They are equal
    // in each case, so unpicking restores what was listed and does not simply write "0".
    const std::vector<Case> cases = {
        {"24000061", 1, "1", "1"},
        {"24000066", 0, "0", "0"},
        {"24000070", 2, "0", "0"}, // printed twice elsewhere: only a count of 1 reads as printed
    };
    // Seeded before the window opens, because the states are filled in by the search.
    for (const auto& c : cases)
        Seed("UPDATE tbMedActual SET CountPrinting = " + std::to_string(c.countPrinting) +
             " WHERE IDNum = '" + c.idNum + "'");
    auto& w = Open<print::frmContinuousPrint>("240000");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idNum);
        EXPECT_EQ(State(w, c.idNum), c.listed);
        Pick(w, c.idNum);
        EXPECT_EQ(State(w, c.idNum), "2");
        // CellPicture answers for the current cell. The click left the claim's row current, so
        // only the column has to move to the one with the tick.
        w.grdPrint.Col(0);
        EXPECT_EQ(w.grdPrint.CellPicture(), w.imgPrint.Picture());
        Pick(w, c.idNum);
        EXPECT_EQ(State(w, c.idNum), c.afterUnpick);
        EXPECT_EQ(w.CheckAlreadyPrinted(), c.afterUnpick == "1");
    }
}

TEST_F(BatchPrintTest, FiledClaimsPrintWithoutTotalsAndGoBackToUnpicked) {
    // Two filed claims match 2400006, which with the heading makes the three rows expected below.
    Seed("UPDATE tbMedPatient SET isForm2Printed = 1 WHERE IDNum IN ('24000061', '24000066')");
    auto& w = Open<print::frmFiledClaimsPrint>("2400006");
    ASSERT_EQ(w.grdPrint.Rows(), 3) << "the filed claims only";
    EXPECT_EQ(w.Caption(), "Printing of Part 3 and  4  (Filed Claims)");
    Pick(w, "24000061");
    Pick(w, "24000066");
    std::vector<Shown> shown;
    Viewer(shown, PrintIt, 2);
    w.cmdPrint.Click();
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& s : shown)
        EXPECT_EQ(s.totalDeduction, "");
    // Unlike the computed list, where a printed row stays at "2", this one sets its rows back to
    // "0", even though the claim's count is now 1.
    EXPECT_EQ(State(w, "24000061"), "0");
    EXPECT_EQ(State(w, "24000066"), "0");
    EXPECT_EQ(CountPrinting("24000066"), 1);
}

// The list shows what the last search found: nothing found, nothing listed, and no pick of the previous
// search left to be printed unseen.
TEST_F(BatchPrintTest, ASearchThatFindsNothingEmptiesTheListAndItsPicks) {
    auto& w = Open<print::frmFiledClaimsPrint>("2400006");
    // Filed only after the first search, so the second one has to read the claims afresh. One
    // claim and the heading make two rows.
    Seed("UPDATE tbMedPatient SET isForm2Printed = 1 WHERE IDNum = '24000061'");
    w.cmdSearch.Click();
    ASSERT_EQ(w.grdPrint.Rows(), 2);
    Pick(w, "24000061");
    w.txtSearch.Text("O'NOBODY");
    w.cmdSearch.Click();
    EXPECT_EQ(w.grdPrint.Rows(), 1) << "the headings alone";
    w.cmdPrint.Click(); // no viewer is expected: an unexpected one fails the test
    // Still 0, which shows that the pick went with the row and was not kept somewhere out of
    // sight.
    EXPECT_EQ(CountPrinting("24000061"), 0);
}

TEST_F(BatchPrintTest, TypingFindsTheFirstMatchingRowOnlyInAListOfSixOrMore) {
    auto& w = Open<print::frmContinuousPrint>("");
    ASSERT_GE(w.grdPrint.Rows(), 8) << "every computed claim";
    // The last row but one: with 8 rows, numbered 0 to 7, that is row 6. It lies well below row 1,
    // where the search by typing starts.
    const int target = w.grdPrint.Rows() - 2;
    const std::string prefix = w.grdPrint.TextMatrix(target, BatchPrintWindow::kPatientName).substr(0, 3);
    int first = 0;
    // Another patient higher up may share the three letters, so the expected row is looked up. 0
    // serves as "not found yet", being the heading row, and the target itself guarantees a match.
    for (int r = 1; r < w.grdPrint.Rows() && !first; ++r)
        if (w.grdPrint.TextMatrix(r, BatchPrintWindow::kPatientName).substr(0, 3) == prefix) first = r;
    w.grdPrint.Row(1);
    // Setting the text is enough to move the list; no search is run.
    w.txtSearch.Text(prefix);
    EXPECT_EQ(w.grdPrint.Row(), first);
    EXPECT_EQ(w.grdPrint.TopRow(), first);

    // Enter searches; a typed letter is taken in capitals.
    w.txtSearch.Text("2400006");
    // KeyPress takes the key by reference and may change it. Enter comes back as 0, so it is used
    // up, and 'x' comes back as 'X'.
    int enter = 13, letter = 'x';
    w.txtSearch.KeyPress(enter);
    EXPECT_EQ(enter, 0);
    ASSERT_EQ(w.grdPrint.Rows(), 3);
    w.txtSearch.KeyPress(letter);
    EXPECT_EQ(letter, 'X');
    // Two found: typing moves nothing (the count of the last search that found claims decides).
    w.grdPrint.Row(1);
    w.txtSearch.Text("24000066");
    EXPECT_EQ(w.grdPrint.Row(), 1);
}

TEST_F(BatchPrintTest, AfterTheDistributionTheDistributedSectionsPrint) {
    struct Case {
        std::string client, firstCaseRate;
        int whatReport, reportType;
        std::string file; // "" not looked at
    };
    const std::vector<Case> cases = {
        {"DEMO", "1", 61, 0, "Part3And4New.rpt"},
        {"QTRV", "4", 2, 1, ""},
        {"QTRV", "1", 61, 0, ""},
    };
    // These settings belong to the whole program, so they are in place before a window is opened.
    auto& s = app::Shared();
    s.isAllowDistributeSlashing = true;
    s.FormsImplementationDate = rt::DateTime::FromParts(2025, 1, 1); // the claims are of the older forms
    // Only 24000061 gets a distribution row. 24000066, printed next in the same run, must not
    // inherit its choice of report.
    Seed(
        "INSERT INTO Medic_Compensable (IDNum, isCompensable, Position, isDistribute) VALUES ('24000061', 0, "
        "'2', 1)");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.client + " " + c.firstCaseRate);
        s.ClientName = c.client;
        // The client and the first case rate decide together: for QTRV, "4" gives report 2 of type
        // 1, while "1" gives report 61 of type 0, as it does for DEMO.
        Seed("UPDATE tbMedActual SET FirstICDRVS = '" + c.firstCaseRate + "' WHERE IDNum = '24000061'");
        auto& w = Open<print::frmContinuousPrint>("240000");
        Pick(w, "24000061");
        Pick(w, "24000066");
        std::vector<Shown> shown;
        Viewer(shown, PrintIt, 2);
        w.cmdPrint.Click();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].whatReport, c.whatReport);
        EXPECT_EQ(shown[0].reportType, c.reportType);
        if (!c.file.empty()) {
            EXPECT_EQ(shown[0].report, c.file);
            EXPECT_TRUE(Has(shown[0].text, "PART III")) << shown[0].text;
        }
        EXPECT_EQ(shown[1].whatReport, 2) << "the next claim is chosen for itself";
        EXPECT_EQ(shown[1].reportType, 0);
        // Closed so that the next case opens the window anew under its own client.
        w.Unload();
    }
}

} // namespace
} // namespace printtest

// ---- From the main window's "Reprinting Part 3 and 4" -------------------------------------------------------

namespace printtest {
namespace {

// One row of the parameterized tests. The menu item is a pointer to a member because the main
// window does not exist yet when the rows are listed; each test applies it to its own main_.
struct Twin {
    const char* name;
    ui::Menu shell::frmMedicare::*item;
    const char* window;
};

class MainWindowOpen : public testsupport::WindowFixture<shell::frmMedicare> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        shell::RegisterWindows();
        shell::UserSettings().Load_UserSetting();
        // Borrowed from the form registry; the fixture does not own the window.
        main_ = &ui::Forms::Get<shell::frmMedicare>();
        main_->Load();
    }

    shell::frmMedicare* main_ = nullptr;
};

// Each twin on the embedded demo and on a database server holding it.
class BatchPrintRoad : public testsupport::CasesOnBothBackends<MainWindowOpen, Twin> {
protected:
    // The twin opened from its menu item; `work` runs in it, then the clerk presses "Exit".
    void Open(const std::function<void(BatchPrintWindow&)>& work) {
        bool opened = false;
        // Queued before the menu click, since the window is modal and the click returns only after
        // it has closed. For the same reason the handler may use this method's locals by
        // reference.
        desk.OnModal(Case().window, [&](ui::Form& f) {
            opened = true;
            // The cast to a reference throws when the menu opened some other kind of window, so a
            // wrong one cannot go unnoticed.
            work(dynamic_cast<BatchPrintWindow&>(f));
            // The work may have closed the window itself, and then there is no Exit to press.
            if (f.IsLoaded()) dynamic_cast<BatchPrintWindow&>(f).cmdExit.UserClick();
        });
        (main_->*Case().item).Enabled(true);
        ASSERT_TRUE((main_->*Case().item).UserClick());
        EXPECT_TRUE(opened);
    }
    // Goes through the controls as a clerk would, and each step answers whether it was possible. A
    // failed ASSERT leaves only this helper; the calling test goes on.
    static void Search(BatchPrintWindow& w, const std::string& text) {
        ASSERT_TRUE(w.txtSearch.UserSetText(text));
        ASSERT_TRUE(w.cmdSearch.UserClick());
    }
    static std::vector<std::string> Listed(const BatchPrintWindow& w) {
        std::vector<std::string> ids;
        for (int r = 1; r < w.grdPrint.Rows(); ++r)
            ids.push_back(rt::Trim(w.grdPrint.TextMatrix(r, BatchPrintWindow::kAdmission)));
        return ids;
    }
};

// Nothing found empties the list: the claim picked from the previous search is neither shown nor printed.
TEST_P(BatchPrintRoad, AnEmptySearchEmptiesTheListAndPrintsNothing) {
    Seed("UPDATE tbMedPatient SET isForm2Printed = 1 WHERE IDNum = '24000066'");
    // This fixture does not reset the counts as BatchPrintTest does, so the test does it for
    // itself.
    Seed("UPDATE tbMedActual SET CountPrinting = 0");
    Open([&](BatchPrintWindow& w) {
        Search(w, "24000066");
        ASSERT_EQ(Listed(w), std::vector<std::string>{"24000066"});
        ASSERT_TRUE(w.grdPrint.UserClickCell(1, 2));
        // Makes sure the pick took hold. Otherwise the empty print below would prove nothing.
        ASSERT_EQ(w.grdPrint.TextMatrix(1, BatchPrintWindow::kState), BatchPrintWindow::kSelected);
        Search(w, "NO-SUCH-NAME");
        EXPECT_TRUE(Listed(w).empty());
        // Print finds nothing to print (a viewer shown would fail the test).
        EXPECT_TRUE(w.cmdPrint.UserClick());
    });
    EXPECT_EQ(Scalar("SELECT CountPrinting FROM tbMedActual WHERE IDNum = '24000066'"), "0");
    // Also fails when a window or message that was expected never came.
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A failing search says what failed and leaves the list as it was.
TEST_P(BatchPrintRoad, AFailingSearchSaysWhatFailed) {
    Seed("UPDATE tbMedPatient SET isForm2Printed = 1 WHERE IDNum = '24000066'");
    Open([&](BatchPrintWindow& w) {
        Search(w, "24000066");
        ASSERT_EQ(Listed(w), std::vector<std::string>{"24000066"});
        // The fragment occurs in the names of both list procedures, the computed and the filed, so
        // one observer serves both twins. Throwing from it makes the search statement itself fail.
        conn->SetStatementObserver([](std::string_view sql) {
            if (sql.find("Medic_GetComputed") != std::string_view::npos)
                throw db::Error("the server is not reachable", std::string(sql));
        });
        desk.ExpectMsgBox("ERROR : the server is not reachable");
        // A different text from the first search, so a list that stays the same is the old one
        // kept, not the same claim found again.
        Search(w, "240000");
        // Removed while the window is still open, so statements run after this are not stopped.
        conn->SetStatementObserver(nullptr);
        EXPECT_EQ(Listed(w), std::vector<std::string>{"24000066"});
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Combine runs each twin on each backend, and the twin's name becomes part of the test's name.
INSTANTIATE_TEST_SUITE_P(
    Twins, BatchPrintRoad,
    ::testing::Combine(dbtest::Backends(),
                       ::testing::Values(Twin{"ComputedClaims", &shell::frmMedicare::mnuBatchPrinting,
                                              "frmContinuousPrint"},
                                         Twin{"FiledClaims", &shell::frmMedicare::mnuReprintP34,
                                              "frmFiledClaimsPrint"})),
    testsupport::RowOnBackendName<Twin>([](const Twin& t) { return std::string(t.name); }));

} // namespace
} // namespace printtest
