// "Denied Claims": the denial and return record of a claim. A blank date stays blank and is stored as the
// empty date; the claim's status changes only when the clerk picks it; a refused date or validation
// writes nothing; the letter follows a saved record only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accounts/FollowUpFixture.h"
#include "accounts/frmDenied.h"
#include "print/frmView2.h"
#include "support/ProcSpy.h"

namespace {

using accounts::frmDenied;
constexpr const char* kBlank = frmDenied::kBlankDate;

class DeniedTest : public accountstest::FollowUpFixture<frmDenied> {
protected:
    frmDenied& Open(const std::string& idNum, const std::string& name = "A PATIENT") {
        frmDenied& w = Window();
        w.IdNum = idNum;
        w.PatientName = name;
        w.Load();
        return w;
    }
    // PaymentDenied, istagrth, RTHDate (date part), RTHRemarks.
    std::string Status(const std::string& idNum) {
        return Sql("SELECT ifnull(PaymentDenied, 0) || ',' || ifnull(istagrth, 0) || ',' || ifnull(substr(RTHDate, "
                      "1, 10), '') || ',' || ifnull(RTHRemarks, '') FROM tbMedPatient WHERE IDNum = '" +
                      idNum + "'");
    }
    std::string Dates(const std::string& idNum) {
        return Sql("SELECT ifnull(substr(DateDenied, 1, 10), 'null') || ',' || ifnull(substr(DateAppealMain, 1, "
                      "10), 'null') || ',' || ifnull(substr(DateApproved, 1, 10), 'null') || ',' || "
                      "ifnull(substr(DateDeniedMain, 1, 10), 'null') FROM tbMedPatient WHERE IDNum = '" +
                      idNum + "'");
    }
    // The letter viewer, when it opens: what it was handed, then closed.
    void ExpectLetter(std::string& seen) {
        if (print::frmView2::HasEntry(29))
            desk.OnModal<print::frmView2>("frmView2", [&seen](print::frmView2& v) {
                seen = std::to_string(v.WhatReport) + "|" + std::to_string(v.ReportType) + "|" + v.IdNum;
                v.Unload();
            });
        else
            desk.ExpectMsgBox(print::frmView::OpenFailureText);
    }
    static std::string HandedOver() {
        auto& v = ui::Forms::Get<print::frmView2>();
        return std::to_string(v.WhatReport) + "|" + std::to_string(v.ReportType) + "|" + v.IdNum;
    }
};

// What each claim opens with: its status as stored (neither option for a claim neither denied nor
// returned), and a blank box for every date it has not got.
TEST_F(DeniedTest, OpensOnTheStoredRecordWithBlankBoxesForMissingDates) {
    Seed("UPDATE tbMedPatient SET DateDenied = '2024-01-10 00:00:00', ReasonDenied = 'NO MDR', DateAppealMain = "
         "'1900-01-01 00:00:00' WHERE IDNum = '23004502'");
    struct Case {
        const char* id;
        bool rth, denied;
        const char* denial;
        const char* appeal;
        const char* rthDate;
        const char* remarks;
    };
    const Case cases[] = {
        {"24000150", false, false, kBlank, kBlank, kBlank, ""},
        {"23004502", false, true, "01/10/2024", kBlank, kBlank, ""},
        {"23004598", true, false, kBlank, kBlank, "03/04/2024", "INCOMPLETE ATTACHMENTS: OPERATIVE RECORD"},
        {"99999999", false, false, kBlank, kBlank, kBlank, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        frmDenied& w = Open(c.id);
        EXPECT_EQ(w.lblPatInfo1.Caption(), c.id);
        EXPECT_EQ(w.optLetter0.Value(), c.rth);
        EXPECT_EQ(w.optLetter1.Value(), c.denied);
        EXPECT_EQ(w.dtDenied.Text(), c.denial);
        EXPECT_EQ(w.dtAppeal.Text(), c.appeal);
        EXPECT_EQ(w.dtApproved.Text(), kBlank);
        EXPECT_EQ(w.dtDeniedMan.Text(), kBlank);
        EXPECT_EQ(w.dtRTHDate.Text(), c.rthDate);
        EXPECT_EQ(w.txtRTHRemarks.Text(), c.remarks);
        w.Unload();
    }
}

// A save made only to add a reason keeps the claim's status (a claim both denied and returned stays both)
// and records no appeal, approval or main-office denial that never happened.
TEST_F(DeniedTest, ASaveWithoutAStatusPickedKeepsBothFlagsAndTheBlankDates) {
    Seed("UPDATE tbMedPatient SET PaymentDenied = 1 WHERE IDNum = '23004598'");
    testsupport::ProcSpy reslash("Medic_ReSlashing");
    frmDenied& w = Open("23004598");
    ASSERT_TRUE(w.optLetter0.Value()); // both set: the pair shows one
    w.txtReasonForDenial.Text("NO OPERATIVE RECORD");
    w.cmdSave.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(Status("23004598"), "1,1,2024-03-04,INCOMPLETE ATTACHMENTS: OPERATIVE RECORD");
    EXPECT_EQ(Dates("23004598"), "1900-01-01,1900-01-01,1900-01-01,1900-01-01");
    EXPECT_EQ(Sql("SELECT ReasonDenied FROM tbMedPatient WHERE IDNum = '23004598'"), "NO OPERATIVE RECORD");
    EXPECT_TRUE(reslash.calls.empty());
    EXPECT_EQ(Logged("Save Denial"), std::vector<std::string>{"CLERK: Adm#: 23004598 - Save Denial - Record [23004598]"});

    // Opened again: still blank, and a second save needs no answer to a date warning.
    frmDenied& again = Open("23004598");
    EXPECT_EQ(again.dtAppeal.Text(), kBlank);
    again.cmdSave.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The status the clerk picks is written as it always was: "RTH" returns the claim (with its date and
// remarks) and clears the denial; "Denied" denies it, clears the return and re-tags its charges.
TEST_F(DeniedTest, APickedStatusIsWrittenWithItsColumns) {
    {
        SCOPED_TRACE("RTH");
        testsupport::ProcSpy reslash("Medic_ReSlashing");
        frmDenied& w = Open("23004502");
        ASSERT_TRUE(w.optLetter0.UserClick());
        w.dtRTHDate.Text("04/02/2024");
        w.txtRTHRemarks.Text("  NO CF4  ");
        w.cmdSave.Click();
        EXPECT_EQ(Status("23004502"), "0,1,2024-04-02,NO CF4");
        EXPECT_TRUE(reslash.calls.empty());
    }
    {
        SCOPED_TRACE("Denied");
        testsupport::ProcSpy reslash("Medic_ReSlashing");
        frmDenied& w = Open("23004598");
        ASSERT_TRUE(w.optLetter1.UserClick());
        w.dtDenied.Text("03/20/2024");
        w.cmdSave.Click();
        EXPECT_EQ(Status("23004598"), "1,0,2024-03-04,INCOMPLETE ATTACHMENTS: OPERATIVE RECORD");
        EXPECT_EQ(Dates("23004598"), "2024-03-20,1900-01-01,1900-01-01,1900-01-01");
        ASSERT_EQ(reslash.calls.size(), 1u);
        EXPECT_EQ(reslash.calls[0][0].Text(), "23004598");
        EXPECT_EQ(reslash.calls[0][1].Text(), "CLERK");
    }
    EXPECT_EQ(Logged("Save Denial"),
              (std::vector<std::string>{"CLERK: Adm#: 23004502 - Save Denial - RTH [23004502]",
                                        "CLERK: Adm#: 23004598 - Save Denial - Denied [23004598]"}));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A claim already returned opens on "RTH": a corrected return date and reason are written by Save, and by
// Print before the letter is marked printed, without the clerk clicking "RTH" again.
TEST_F(DeniedTest, AReturnedClaimsCorrectedDateAndReasonAreKept) {
    for (const bool print : {false, true}) {
        SCOPED_TRACE(print ? "Print" : "Save");
        Seed("UPDATE tbMedPatient SET isLetterPrintedRTH = 0, RTHDate = '2024-03-04 00:00:00', RTHRemarks = 'OLD' "
             "WHERE IDNum = '23004598'");
        frmDenied& w = Open("23004598");
        ASSERT_TRUE(w.optLetter0.Value());
        w.dtRTHDate.Text("03/11/2024");
        w.txtRTHRemarks.Text("NO CLAIM FORM 4");
        std::string seen;
        if (print) {
            Validation(true);
            ExpectLetter(seen);
            w.Command1.Click();
        } else {
            w.cmdSave.Click();
        }
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_FALSE(w.IsLoaded());
        EXPECT_EQ(Status("23004598"), "0,1,2024-03-11,NO CLAIM FORM 4");
        EXPECT_EQ(Sql("SELECT count(*) FROM tbMedPatient WHERE isLetterPrintedRTH AND IDNum = '23004598'"),
                  print ? "1" : "0");
    }
}

// A date the window refuses stops the save: nothing is written and the window stays with the box in focus.
TEST_F(DeniedTest, ARefusedDateStopsTheSave) {
    const char* refused[] = {"12/31/1994", "13/45/2010", "03/  /2024", "01/01/1900"};
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        frmDenied& w = Open("23004502");
        w.dtApproved.Text(text);
        desk.ExpectMsgBox("Invalid date!", ui::vbOK);
        w.cmdSave.Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_TRUE(w.IsLoaded());
        EXPECT_EQ(Dates("23004502"), "2024-01-12,null,null,null") << "the demo's denial date is kept";
        w.Unload();
    }
    EXPECT_TRUE(frmDenied::ValidDate("01/01/1995"));
    EXPECT_TRUE(frmDenied::ValidDate(kBlank));
    EXPECT_TRUE(Logged("Save Denial").empty());
}

// Enter in a date box moves on and checks the box; a refused date takes the focus back.
TEST_F(DeniedTest, EnterInADateBoxChecksIt) {
    frmDenied& w = Open("23004502");
    ASSERT_TRUE(w.dtAppeal.SetFocus());
    w.dtAppeal.Text("02/30/2024");
    desk.ExpectMsgBox("Invalid date!", ui::vbOK);
    int key = ui::vbKeyReturn;
    w.dtAppeal.KeyPress(key);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.ActiveControl(), &w.dtAppeal);
    w.dtAppeal.Text("02/29/2024");
    key = ui::vbKeyReturn;
    w.dtAppeal.KeyPress(key);
    EXPECT_EQ(w.ActiveControl(), &w.dtApproved);
}

// A refused supervisor validation writes nothing, prints nothing and marks no letter printed; the window
// stays for another try. The remarks name the action.
TEST_F(DeniedTest, ARefusedValidationWritesAndPrintsNothing) {
    for (bool print : {false, true}) {
        SCOPED_TRACE(print ? "Print" : "Save");
        frmDenied& w = Open("23004502");
        w.txtReasonForDenial.Text("LATE FILING");
        std::string remarks;
        Validation(false, &remarks);
        (print ? w.Command1 : w.cmdSave).Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(remarks, print ? "Print Letter - Denied" : "Save Denial - Denied");
        EXPECT_TRUE(w.IsLoaded());
        EXPECT_EQ(Sql("SELECT ifnull(ReasonDenied, '') || ',' || ifnull(isLetterPrinted, 0) FROM tbMedPatient "
                         "WHERE IDNum = '23004502'"),
                  "CONFINEMENT NOT REQUIRED: MAY BE MANAGED AS AN OUT-PATIENT,0")
            << "the demo's reason is kept";
        EXPECT_FALSE(ui::Forms::IsLoaded<print::frmView2>());
        w.Unload();
    }
}

// Print saves first; only then is the letter marked printed and handed to the viewer: the return letter
// for "RTH", the denial letter otherwise.
TEST_F(DeniedTest, PrintSavesThenMarksAndShowsTheLetter) {
    struct Case {
        const char* id;
        const char* column;
        const char* handed;
    };
    for (const Case& c : {Case{"23004598", "isLetterPrintedRTH", "29|1|23004598"},
                          Case{"23004502", "isLetterPrinted", "29|2|23004502"}}) {
        SCOPED_TRACE(c.id);
        std::string remarks, seen;
        Validation(true, &remarks);
        ExpectLetter(seen);
        frmDenied& w = Open(c.id);
        w.Command1.Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(HandedOver(), c.handed);
        if (print::frmView2::HasEntry(29)) {
            EXPECT_EQ(seen, c.handed);
        }
        EXPECT_EQ(Sql(std::string("SELECT count(*) FROM tbMedPatient WHERE ") + c.column + " AND IDNum = '" + c.id + "'"),
                  "1");
        EXPECT_FALSE(w.IsLoaded());
    }
    EXPECT_EQ(Logged("Adm#"), (std::vector<std::string>{"CLERK: Adm#: 23004598 - Save Denial - Record [23004598]",
                                                        "CLERK: Adm#: 23004598 - Print Letter - RTH [23004598]",
                                                        "CLERK: Adm#: 23004502 - Save Denial - Record [23004502]",
                                                        "CLERK: Adm#: 23004502 - Print Letter - Denied [23004502]"}));
}

// A claim neither denied nor returned has no letter until the clerk says which: Print asks for the status,
// marks nothing and shows nothing; once "Denied" is chosen the letter goes out as for any denied claim.
TEST_F(DeniedTest, PrintOnAClaimWithNoStatusAsksForItFirstAndMarksNothing) {
    const char* ask = "Please choose RTH or Denied before printing the letter.";
    frmDenied& w = Open("24000150");
    ASSERT_FALSE(w.optLetter0.Value());
    ASSERT_FALSE(w.optLetter1.Value());
    desk.ExpectMsgBox(ask, ui::vbOK, "MESSAGE");
    ASSERT_TRUE(w.Command1.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(w.ActiveControl(), &w.optLetter0);
    EXPECT_FALSE(ui::Forms::IsLoaded<print::frmView2>());
    EXPECT_EQ(Sql("SELECT ifnull(isLetterPrinted, 0) || ',' || ifnull(isLetterPrintedRTH, 0) FROM tbMedPatient "
                  "WHERE IDNum = '24000150'"),
              "0,0");
    EXPECT_TRUE(Logged("Adm#").empty());

    std::string seen;
    ExpectLetter(seen);
    ASSERT_TRUE(w.optLetter1.UserClick());
    ASSERT_TRUE(w.Command1.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(HandedOver(), "29|2|24000150");
    EXPECT_EQ(Sql("SELECT ifnull(isLetterPrinted, 0) || ',' || ifnull(PaymentDenied, 0) FROM tbMedPatient WHERE "
                  "IDNum = '24000150'"),
              "1,1");
}

// A save the database refuses is told, leaves the window open and prints nothing.
TEST_F(DeniedTest, AFailedSaveIsToldAndPrintsNothing) {
    testsupport::ProcSpy fail("Medic_UpdateINFODenied", "disk full");
    frmDenied& w = Open("23004502");
    desk.ExpectMsgBox("ERROR : disk full");
    w.Command1.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(Sql("SELECT ifnull(isLetterPrinted, 0) FROM tbMedPatient WHERE IDNum = '23004502'"), "0");
    EXPECT_TRUE(Logged("Denial").empty());
}

// The lists of all denied and all returned claims go through the report-parameter window.
TEST_F(DeniedTest, TheListButtonsAskForTheDeniedOrReturnedList) {
    frmDenied& w = Open("23004502");
    if (!shell::WindowCatalogue::IsRegistered("frmReport")) {
        desk.ExpectMsgBox("The window for this command (frmReport) is not available in this version of the "
                          "program.");
        w.cmdPrintRTH.Click();
        EXPECT_EQ(app::Shared().PrintRTHLetter, "True");
        desk.ExpectMsgBox("The window for this command (frmReport) is not available in this version of the "
                          "program.");
        w.cmdPrintDenied.Click();
    } else {
        std::vector<std::string> seen;
        for (int i = 0; i < 2; ++i)
            desk.OnModal("frmReport", [&seen](ui::Form& f) {
                seen.push_back(f.Caption() + "|" + shell::WindowCatalogue::Get("frmReport", "ReportType").Text());
                f.Unload();
            });
        w.cmdPrintRTH.Click();
        w.cmdPrintDenied.Click();
        EXPECT_EQ(seen, (std::vector<std::string>{"Returned to Hospital|8", "DENIED CLAIMS|6"}));
    }
    EXPECT_EQ(app::Shared().PrintRTHLetter, "False");
    EXPECT_TRUE(w.IsLoaded());
}

} // namespace
