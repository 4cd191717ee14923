// Claim Form 3 (the window of the older layout, the main window's two commands, the viewer's four
// layouts rendered to PDF) and the statement foot note: loaded once per opening, stored exactly as typed,
// and printed on the statement of account.
#include <regex>
#include <string>
#include <vector>

#include "print/RenderFixture.h"
#include "print/frmClaimForm3.h"
#include "print/frmMedSOAFooter.h"
#include "print/frmViewCatalogue.h"
#include "shell/MainWindowFixture.h"
#include "support/ServerProgram.h"

namespace printtest {
namespace {

// Each test queues a handler for a window before the action that opens it modally, because the
// handler is what reads, edits and closes that window while the opening call waits. Results are
// copied into locals of the test and checked once that call has returned. The tests then compare
// what the window or viewer held, the text read back from the PDF and the value in the claim's
// row.
class ClaimForm3Test : public RenderTest {
protected:
    // Plain copies of the viewer's values, because the viewer is already unloaded when the test
    // checks them.
    struct Shown {
        int whatReport, reportType;
        std::string idNum, file, text;
    };
    // The next showing of the viewer, its report read back from PDF.
    void ExpectViewer(std::vector<Shown>& shown) {
        // One call answers one showing, so a test that prints twice calls this twice, and before
        // the clicks. The vector is captured by reference and must outlive the showing.
        desk.OnModal<print::frmView>("frmView", [this, &shown](print::frmView& v) {
            // The size is read before the new entry is added, so the first PDF is named CF3-0 and
            // the second CF3-1. A missing report gives an empty name and text, so the test fails
            // on its comparisons and not on a null pointer.
            shown.push_back({v.WhatReport, v.ReportType, v.IdNum, v.Report ? v.Report->Name() : "",
                             v.Report ? PdfText(*v.Report, "CF3-" + std::to_string(shown.size())) : ""});
            v.Unload();
        });
    }
    // Returns the stored note, or a marker in angle brackets when the claim has no row or the
    // column is null. The markers keep three cases apart that would otherwise all look like an
    // empty string.
    std::string StoredFooter(const std::string& idNum) {
        auto rs =
            conn->Open("Select SOAFooter, SOAFooter is null as IsNull From Medicare..tbMedPatient Where "
                       "IDNum = '" +
                       idNum + "'");
        if (rs.IsEOF()) return "<no row>";
        // The null flag comes from the query itself, since the text alone need not tell a null
        // from a stored empty note.
        return rs.Fields("IsNull").ToLong() ? "<null>" : rs.Fields("SOAFooter").Text();
    }
};

TEST_F(ClaimForm3Test, WindowShowsTheClaimAndPrintsFrontThenBack) {
    auto& w = ui::Forms::Get<print::frmClaimForm3>();
    // The blanks around the number are deliberate. The heading puts one more blank before the
    // value as given, so " 24000061 " shows as "  24000061 ", while the viewer must receive the
    // trimmed "24000061".
    w.IdNum = " 24000061 ";
    w.PatientName = "FERNANDEZ, MIGUEL ROSALES";
    w.DCRDate = "";
    w.Load();
    EXPECT_EQ(w.lblHeading(4).Caption(), "  24000061 ");
    EXPECT_EQ(w.lblHeading(5).Caption(), " FERNANDEZ, MIGUEL ROSALES");
    EXPECT_EQ(w.lblHeading(6).Caption(), " ") << "an empty value leaves the blank";
    std::vector<Shown> shown;
    // Two handlers for two prints. They are used in order, so the first entry belongs to
    // cmdPrint(0), report type 1, and the second to cmdPrint(1), report type 2.
    ExpectViewer(shown);
    ExpectViewer(shown);
    w.cmdPrint(0).Click();
    w.cmdPrint(1).Click();
    EXPECT_TRUE(w.IsLoaded()) << "the window stays open for the other side";
    // Fatal on purpose: the lines below index both entries, which would read past the end if a
    // print had opened no viewer.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].reportType, 1);
    EXPECT_EQ(shown[1].reportType, 2);
    for (const auto& s : shown) {
        EXPECT_EQ(s.whatReport, 64);
        EXPECT_EQ(s.idNum, "24000061");
        EXPECT_TRUE(Has(s.text, "PATIENT'S CLINICAL RECORD")) << s.text;
        EXPECT_TRUE(Has(s.text, "24000061")) << s.text;
    }
    EXPECT_EQ(shown[0].file, "NewClaimForm3_Front.rpt");
    EXPECT_TRUE(Has(shown[0].text, "PNEUMONIA, MODERATE RISK")) << shown[0].text;
    EXPECT_EQ(shown[1].file, "NewClaimForm3_Back.rpt");
    EXPECT_TRUE(Has(shown[1].text, "Course in the ward")) << shown[1].text;
}

TEST_F(ClaimForm3Test, EachVariantOpensItsLayout) {
    struct Case {
        int reportType;
        std::string file, marker;
    };
    // Types 1 to 4 each have a layout of their own. Type 9 stands for a value outside that range
    // and is expected to open the back page, the same as type 2.
    const std::vector<Case> cases = {
        {1, "NewClaimForm3_Front.rpt", "Front"},
        {2, "NewClaimForm3_Back.rpt", "Back"},
        {3, "NewClaimForm3MCP.rpt", "PRENATAL CONSULTATIONS"},
        {4, "NewClaimForm3NonMCP.rpt", "Non-Maternity Care Package"},
        {9, "NewClaimForm3_Back.rpt", "Back"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reportType);
        auto& v = Window();
        v.WhatReport = 64;
        v.ReportType = static_cast<int16_t>(c.reportType);
        v.IdNum = "24000066";
        std::string text;
        Open([&](print::frmView& f) {
            EXPECT_EQ(f.Caption(), "Claim Form 3");
            EXPECT_EQ(f.Report->Name(), c.file);
            text = PdfText(*f.Report, "CF3-" + std::to_string(c.reportType));
        });
        EXPECT_TRUE(Has(text, c.marker)) << text;
        EXPECT_TRUE(Has(text, "24000066")) << text;
    }
}

TEST_F(ClaimForm3Test, FootNoteIsStoredExactlyAsTypedAndLoadedForItsClaimOnly) {
    auto& f = ui::Forms::Get<print::frmMedSOAFooter>();
    // Apostrophes, a semicolon, a double hyphen, a letter outside ASCII and a line break are the
    // characters most easily altered on the way to the database. Comparing the whole string shows
    // that none was doubled, dropped or converted.
    const std::string typed = "O'BRIEN'S ACCOUNT: PEÑARANDA\r\nPAY AT THE CASHIER; -- NOT ' OR 1=1";
    desk.OnModal<print::frmMedSOAFooter>("frmMedSOAFooter", [&](print::frmMedSOAFooter& w) {
        EXPECT_EQ(w.txtFootNotes.Text(), "");
        w.txtFootNotes.Text(typed);
        w.cmdOK.Click();
    });
    f.IdNum = "24000061";
    f.Show(ui::vbModal);
    // The note leaves the editor by two ways, the Footer field for the caller and the claim's row
    // in the database, so both are checked.
    EXPECT_EQ(f.Footer, typed);
    EXPECT_EQ(StoredFooter("24000061"), typed);
    EXPECT_EQ(StoredFooter("24000066"), "<null>") << "no other row changed";

    // Opened again for the same claim, then for another claim, then for an admission without a claim row.
    struct Case {
        std::string idNum, shown;
    };
    // The order matters, because the same form object serves every showing. The claim with a note
    // comes first, so text left over from it would show up in the next two, which must open empty.
    for (const Case& c : std::vector<Case>{{"24000061", typed}, {"24000066", ""}, {"99999999", ""}}) {
        SCOPED_TRACE(c.idNum);
        desk.OnModal<print::frmMedSOAFooter>("frmMedSOAFooter", [&](print::frmMedSOAFooter& w) {
            EXPECT_EQ(w.txtFootNotes.Text(), c.shown);
            w.Unload(); // the close box: nothing stored
        });
        // The number has to be set before Show, since the note is loaded during the opening.
        f.IdNum = c.idNum;
        f.Show(ui::vbModal);
        EXPECT_EQ(f.Footer, c.shown);
    }
    EXPECT_EQ(StoredFooter("24000061"), typed);
}

TEST_F(ClaimForm3Test, AnEmptyFootNoteIsStoredAsEmptyAndTheCloseBoxKeepsTheStoredOne) {
    Seed("UPDATE tbMedPatient SET SOAFooter = 'PREVIOUS NOTE' WHERE IDNum = '24000061'");
    auto& f = ui::Forms::Get<print::frmMedSOAFooter>();
    f.IdNum = "24000061";
    desk.OnModal<print::frmMedSOAFooter>("frmMedSOAFooter", [&](print::frmMedSOAFooter& w) {
        w.txtFootNotes.Text("EDITED BUT NOT CONFIRMED");
        w.Unload();
    });
    f.Show(ui::vbModal);
    // After the close box Footer holds the note as loaded, not the edited text, so a caller still
    // gets what is stored.
    EXPECT_EQ(f.Footer, "PREVIOUS NOTE");
    EXPECT_EQ(StoredFooter("24000061"), "PREVIOUS NOTE");

    desk.OnModal<print::frmMedSOAFooter>("frmMedSOAFooter", [&](print::frmMedSOAFooter& w) {
        w.txtFootNotes.Text("");
        w.cmdOK.Click();
    });
    // IdNum is still the one set above, so this second showing works on the same claim, this time
    // confirmed with OK.
    f.Show(ui::vbModal);
    EXPECT_EQ(StoredFooter("24000061"), "") << "stored as the empty text, not as null";
}

TEST_F(ClaimForm3Test, ReactivatingTheEditorKeepsWhatWasTyped) {
    Seed("UPDATE tbMedPatient SET SOAFooter = 'STORED' WHERE IDNum = '24000061'");
    auto& f = ui::Forms::Get<print::frmMedSOAFooter>();
    f.IdNum = "24000061";
    desk.OnModal<print::frmMedSOAFooter>("frmMedSOAFooter", [&](print::frmMedSOAFooter& w) {
        EXPECT_EQ(w.txtFootNotes.Text(), "STORED");
        w.txtFootNotes.Text("TYPED, THEN A WINDOW CAME OVER IT");
        // Activation happens again whenever the user returns to the window. If the note were
        // loaded on each activation, "STORED" would replace the typed text here and OK would then
        // save the old note.
        w.Activate(); // back from another window
        EXPECT_EQ(w.txtFootNotes.Text(), "TYPED, THEN A WINDOW CAME OVER IT");
        w.cmdOK.Click();
    });
    f.Show(ui::vbModal);
    EXPECT_EQ(StoredFooter("24000061"), "TYPED, THEN A WINDOW CAME OVER IT");
}

TEST_F(ClaimForm3Test, TheStatementOfAccountPrintsTheConfirmedFootNote) {
    conn->Execute("Billing..sp_VORA_LoadSOA '24000061','','Y','CLERK'");
    // The test never shows the editor itself: opening report 21 brings it up, so its handler must
    // be queued before Open.
    desk.OnModal<print::frmMedSOAFooter>("frmMedSOAFooter", [&](print::frmMedSOAFooter& w) {
        w.txtFootNotes.Text("PLEASE SETTLE YOUR ACCOUNT AT THE CASHIER.");
        w.cmdOK.Click();
    });
    auto& v = Window();
    v.WhatReport = 21;
    v.ReportType = 0;
    v.IdNum = "24000061";
    v.UserID = "CLERK";
    std::string text;
    Open([&](print::frmView& f) {
        EXPECT_EQ(f.Caption(), "Statement of Account Patients Ledger");
        EXPECT_EQ(f.Report->Name(), "SOACompleteMedicare.rpt");
        // The note is followed through each stage: the report's FOOTER parameter, the printed page
        // and, at the end, the claim's row.
        EXPECT_EQ(Param(*f.Report, "FOOTER"), "PLEASE SETTLE YOUR ACCOUNT AT THE CASHIER.");
        text = PdfText(*f.Report, "SOA");
    });
    EXPECT_TRUE(Has(text, "STATEMENT OF ACCOUNT")) << text;
    EXPECT_TRUE(Has(text, "PLEASE SETTLE YOUR ACCOUNT AT THE CASHIER.")) << text;
    EXPECT_EQ(StoredFooter("24000061"), "PLEASE SETTLE YOUR ACCOUNT AT THE CASHIER.");
}

// The patient ledger of the demo claim 24000150 (CASTRO, admitted 03/01/2024 09:20 AM to room 310-A,
// discharged 03/05/2024 11:00 AM, four days of room at 4,000.00): the account, patient and stay come from
// the patient-information routine, and the account's hospital bill and medical fees are its sub-reports.
TEST_F(ClaimForm3Test, TheLedgerCarriesThePatientAndTheAccountsBillAndFees) {
    // Indexed by report type: 0, 1 and 2 pick the first, second and third name.
    const char* const files[] = {"SOACompleteMedicare.rpt", "SOACompleteSummarized.rpt",
                                 "SOA_CompleteDepartmental.rpt"};
    for (int type : {0, 1, 2}) {
        SCOPED_TRACE(type);
        // Drops the forms of the previous pass, so each type starts with a fresh viewer and
        // editor. It must come before Window(), whose reference would otherwise point to a
        // discarded form.
        ui::Forms::Reset();
        desk.OnModal<print::frmMedSOAFooter>("frmMedSOAFooter", [&](print::frmMedSOAFooter& w) { w.cmdOK.Click(); });
        auto& v = Window();
        v.WhatReport = 21;
        v.ReportType = static_cast<int16_t>(type);
        v.IdNum = "24000150";
        v.UserID = "CLERK";
        std::string text;
        Open([&](print::frmView& f) {
            EXPECT_EQ(f.Caption(), "Statement of Account Patients Ledger");
            EXPECT_EQ(f.Report->Name(), files[type == 0 ? 0 : type]);
            // The rate is per day: 1,000.00 for four days gives the 4,000.00 looked for in the
            // printed text below. The account number is expected under three names, and COMPANY
            // must be empty.
            const std::pair<const char*, const char*> expected[] = {
                {"@IDNUM", "24000150"},  {"@ACCOUNTNUM", "000135"},        {"ACCOUNTNUM", "000135"},
                {"HOSPNUM", "000135"},   {"PXNAME", "CASTRO, ELENA BAUTISTA"}, {"ADMDATE", "03/01/2024"},
                {"ADMTIME", "09:20 AM"}, {"DCRDATE", "03/05/2024"},        {"DCRTIME", "11:00 AM"},
                {"ROOM", "310-A"},       {"RATE", "1,000.00"},             {"COMPANY", ""}};
            for (const auto& [name, value] : expected)
                EXPECT_EQ(Param(*f.Report, name), value) << name;
            EXPECT_NE(Param(*f.Report, "ADDRESS"), "<none>");
            EXPECT_NE(Param(*f.Report, "BILLNGDATE"), "");
            // A failure here leaves only this lambda, not the test. It protects the two
            // dereferences below; text then stays empty and the checks after Open fail as well.
            ASSERT_TRUE(f.SubReport && f.subReport2);
            // The two sub-reports are keyed differently, the first by the account number and the
            // second by the admission number, so swapping them would be caught here.
            EXPECT_EQ(Param(*f.SubReport, "@ACCOUNTNUM"), "000135");
            EXPECT_EQ(Param(*f.subReport2, "@IDNUM"), "24000150");
            text = PdfText(*f.Report, "SOA-" + std::to_string(type));
        });
        for (const char* shown : {"CASTRO, ELENA BAUTISTA", "310-A", "HOSPITAL BILL", "TOTAL HOSPITAL BILL",
                                  "4,000.00", "MEDICAL FEES", "18,000.00", "TOTAL MEDICAL FEES"})
            EXPECT_TRUE(Has(text, shown)) << shown << " in " << text;
    }
}

// An admission the hospital does not know has no ledger: the viewer says so and shows nothing.
TEST_F(ClaimForm3Test, NoPatientRecordNoLedger) {
    desk.OnModal<print::frmMedSOAFooter>("frmMedSOAFooter", [&](print::frmMedSOAFooter& w) { w.cmdOK.Click(); });
    auto& v = Window();
    v.WhatReport = 21;
    v.ReportType = 0;
    v.IdNum = "99999999";
    OpenFails("There is no patient record of admission 99999999");
}

// The main window's two Claim Form 3 commands, on the claim selected on the list in view.
class ClaimForm3Commands : public shelltest::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // The program folder is shared by all viewers, not held by one, so TearDown has to clear
        // it again for the tests that follow.
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
        using print::frmClaimForm3;
        // Ties the window's name and its three property names to the form's fields, so that the
        // main window's commands can open it by name and hand it the claim.
        shell::WindowCatalogue::Register(shell::WindowOf<frmClaimForm3>("frmClaimForm3")
                                             .Property("IdNum", &frmClaimForm3::IdNum)
                                             .Property("PatientName", &frmClaimForm3::PatientName)
                                             .Property("DCRDate", &frmClaimForm3::DCRDate));
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        MainWindowFixture::TearDown();
    }
    // The Computed list with two claims, the given one current, as a click on its row leaves it.
    void ClickComputed(shell::frmMedicare& f, int current) {
        f.ssTabMed.Tab(3);
        // The admission number is in the second column and the date of computation in the fourth.
        // Row 1 is 24000061 and row 2 is 24000098.
        FillGrid(f.flexMSHList(3), 7,
                 {{"FERNANDEZ, MIGUEL", "24000061", "ACC-1", "03/02/2024", "CLERK", "000119", "False"},
                  {"PEÑARANDA, MA. LOURDES", "24000098", "ACC-2", "03/09/2024", "CLERK", "000102", "False"}},
                 current);
        f.flexMSHList(3).UserClickCell(current, 1);
    }
    // The claim the next showing of the older window or the viewer was given.
    struct Given {
        std::string window, idNum, name, date;
        int reportType = 0;
    };
    void ExpectShown(const std::string& window, Given& given) {
        // The handler is registered by name and receives the base form, so the casts decide what
        // to read. The viewer gives the raw number, while the older window gives its headings,
        // which begin with a blank.
        desk.OnModal(window, [&given](ui::Form& w) {
            given.window = w.Name();
            if (auto* v = dynamic_cast<print::frmView*>(&w)) {
                given.idNum = v->IdNum;
                given.reportType = v->ReportType;
                EXPECT_EQ(v->WhatReport, 64);
            } else if (auto* cf3 = dynamic_cast<print::frmClaimForm3*>(&w)) {
                given.idNum = cf3->lblHeading(4).Caption();
                given.name = cf3->lblHeading(5).Caption();
                given.date = cf3->lblHeading(6).Caption();
            }
            w.Unload();
        });
    }
};

// The Claim Form 3 commands on the embedded demo and on a database server holding it.
class ClaimForm3CommandsRoad : public testsupport::OnBothBackends<ClaimForm3Commands> {};

TEST_P(ClaimForm3CommandsRoad, BeforeTheFormsDateTheWindowOpensAndFromItTheCarePackageForm) {
    struct Case {
        rt::DateTime serverDate;
        ui::Menu shell::frmMedicare::*item;
        std::string window;
        int reportType; // of the viewer; 0 for the window
    };
    // The first two cases stand on either side of the change: 31 May 2012 still opens the older
    // window, 1 June 2012 already opens the viewer. The third checks the other command at a much
    // later date.
    const std::vector<Case> cases = {
        {rt::DateTime::FromParts(2012, 5, 31), &shell::frmMedicare::mnuCF3MCP, "frmClaimForm3", 0},
        {rt::DateTime::FromParts(2012, 6, 1), &shell::frmMedicare::mnuCF3MCP, "frmView", 3},
        {rt::DateTime::FromParts(2026, 1, 1), &shell::frmMedicare::mnuCF3NonMCP, "frmView", 4},
    };
    auto& f = Main();
    for (const auto& c : cases) {
        app::Shared().ServerDate = c.serverDate;
        // Selecting a row makes the command available again. The second case depends on it,
        // because the first has just used up the same menu item.
        ClickComputed(f, 1);
        ASSERT_TRUE((f.*c.item).Enabled());
        Given given;
        ExpectShown(c.window, given);
        (f.*c.item).Click();
        EXPECT_FALSE((f.*c.item).Enabled()) << "used once";
        EXPECT_EQ(given.window, c.window);
        if (c.reportType) {
            EXPECT_EQ(given.reportType, c.reportType);
            EXPECT_EQ(given.idNum, "24000061");
        }
    }
    // The full list in order also shows that no further window opened between the cases.
    EXPECT_EQ(desk.ModalShown(), (std::vector<std::string>{"frmClaimForm3", "frmView", "frmView"}));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The older window shows the claim's stored discharge date, not the date the list says it was computed.
TEST_P(ClaimForm3CommandsRoad, TheOlderWindowShowsTheStoredDischargeDate) {
    // The last day on which the older window is used, since only that window shows the date.
    app::Shared().ServerDate = rt::DateTime::FromParts(2012, 5, 31);
    auto& f = Main();
    // Row 2 carries 03/09/2024 in the list, whereas 02/14/2024 is expected below, so the two
    // sources cannot be confused.
    ClickComputed(f, 2);
    Given given;
    ExpectShown("frmClaimForm3", given);
    f.mnuCF3NonMCP.Click();
    EXPECT_EQ(given.idNum, " 24000098");
    EXPECT_EQ(given.name, " PEÑARANDA, MA. LOURDES");
    EXPECT_EQ(given.date, " 02/14/2024");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A row clicked on the Computed list, then another tab brought into view: the claim printed is the one
// selected on the tab the clerk sees; a tab with no row selected says so and uses nothing up.
TEST_P(ClaimForm3CommandsRoad, TheClaimIsTheSelectedRowOfTheTabInView) {
    app::Shared().ServerDate = rt::DateTime::FromParts(2026, 1, 1);
    auto& f = Main();
    struct Case {
        const char* label;
        int tab;
        // The admission number sits in a different column on each tab: the fifth for In-Patient
        // and Posted, the second for Out-Patient.
        std::vector<std::vector<std::string>> rows; // of the tab's list ("" none)
        const char* printed;                        // "" nothing printed
    } cases[] = {
        {"In-Patient", 0, {{"BAUTISTA, ROSA", "01/01/1970", "", "ACC-9", "24000123"}}, "24000123"},
        {"Out-Patient", 1, {{"BAUTISTA, ROSA", "24000530B", "ACC-9", "01/01/1970"}}, "24000530B"},
        {"Posted", 4, {{"BAUTISTA, ROSA", "M-1", "01/01/2020", "", "24000150", "T-1", ""}}, "24000150"},
        {"Posted, empty", 4, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Leaves 24000061 selected on a tab that is then out of view. A command that remembered
        // the last click would print that claim instead of the expected one. The click also makes
        // the command available for this pass.
        ClickComputed(f, 1); // AGUSTIN's row of the Computed list clicked first
        f.ssTabMed.Tab(c.tab);
        // The column count follows the tab: 5, 4 or 7. The last case has no rows, which also
        // clears the row the case before it put in the same list.
        FillGrid(f.flexMSHList(c.tab), c.tab == 4 ? 7 : c.tab == 0 ? 5 : 4, c.rows);
        Given given;
        if (*c.printed) {
            ExpectShown("frmView", given);
        } else {
            desk.ExpectMsgBox("Please select a patient from the list first.", ui::vbOK, "Claim Form 3");
        }
        f.mnuCF3NonMCP.Click();
        // When nothing is printed, Given is untouched and its empty number equals the empty
        // expected value.
        EXPECT_EQ(given.idNum, c.printed);
        EXPECT_EQ(f.mnuCF3NonMCP.Enabled(), !*c.printed) << "used up only by a print";
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
}

// The TEST_P bodies above run only through this instantiation, once for each backend, with the
// backend's name in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, ClaimForm3CommandsRoad, dbtest::Backends(), dbtest::BackendName);

} // namespace
} // namespace printtest
