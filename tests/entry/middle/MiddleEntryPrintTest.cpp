// "&Print Form 2" of the middle-period entry window: the panel, the print kind its options choose, the
// save's checks before anything is written, the claim written with the clerk who printed it, the
// unprinted list left only once the form printed, and the closing question after a print (none while the
// window shows what was written; asked again after a change or a failed write).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "MiddleEntryFixture.h"
#include "app/UserConfig.h"
#include "app/frmTransaction_UserValidation.h"
#include "platform/db/Error.h"
#include "print/ClaimForm2Printer.h"

namespace {

namespace fs = std::filesystem;
using middletest::frmEntry;
using middletest::kSavedIn;
using middletest::ProcSpy;

// Drives the entry window through its print panel against a test database, with the real Claim
// Form 2 printing swapped for a recorder. A fixture opens a saved claim, clicks through the panel
// and lets the window save; the recorder then notes the arguments, the shared print options and
// the status line as they stood at the moment of printing. Tests compare those records with the
// stored columns, the user setting file and the message boxes queued on the desk. Expected boxes
// have to be queued before the click that raises them. The last test takes the same path from the
// main window.
struct Printed {
    std::string idNum;
    int kind;
    bool hideDoctor, preprinted, maternity;
    std::string payTo, payOrService, transactionDates, status;
};

// Claim Form 2 printing replaced by a recorder for one case; `fail` makes it fail as a report would.
class Recorder {
public:
    // ClaimForm2Printer() hands out a replaceable function, so the present one is kept and put
    // back by the destructor; otherwise later tests would call into a dead recorder. The window is
    // taken as a reference to a pointer because it is opened only after the recorder exists, and
    // the pointer is read anew at each print.
    explicit Recorder(frmEntry*& window) : saved_(print::ClaimForm2Printer()) {
        print::ClaimForm2Printer() = [this, &window](const std::string& id, int16_t kind, bool hide) {
            // The panel's options reach the printer through shared state, not as arguments, so
            // they are copied here, during the call. The status caption has to be caught now too,
            // since the window clears it after printing.
            const auto& s = app::Shared();
            calls.push_back({id, kind, hide, s.PrintPreprinted, s.PrintMaternityPackage, s.PayToOption,
                             s.PayOrService, s.TransactionDates, window ? window->lblStatus.Caption() : ""});
            // Thrown after the call is recorded, so a failed print still counts in `calls`.
            if (!fail.empty()) throw db::Error(fail, "report");
        };
    }
    ~Recorder() { print::ClaimForm2Printer() = saved_; }
    // A copy would restore the saved function a second time, while the installed lambda would
    // still point at the first recorder.
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    std::vector<Printed> calls;
    std::string fail;

private:
    print::ClaimForm2PrintFunction saved_;
};

constexpr const char* kClose = "Are you sure to close this form?";

class MiddleEntryPrint : public middletest::MiddleEntryFixture {
protected:
    void SetUp() override {
        MiddleEntryFixture::SetUp();
        app::Shared().UserValidated = true; // as sign-in leaves it
        // The process number in the name keeps test processes running at the same time from
        // sharing one settings file. Any leftover of that name is removed so that a test reads
        // only what its own print stored.
        settings = fs::temp_directory_path() / ("middle-print-" + std::to_string(::getpid()) + ".ini");
        fs::remove(settings);
        app::SetUserConfigFile(settings.string());
    }
    void TearDown() override {
        app::SetUserConfigFile("");
        std::error_code ec;
        // The error_code form reports a failed removal without throwing, so the base TearDown
        // still runs.
        fs::remove(settings, ec);
        MiddleEntryFixture::TearDown();
    }
    // Keeps the window's address for the recorder. A print made without it would record an empty
    // status.
    frmEntry& Open() {
        window = &OpenOn(kSavedIn);
        return *window;
    }
    // Two clicks: the first shows the panel, the second saves and prints. A failed ASSERT here
    // leaves only this helper, not the calling test, so callers still check the outcome
    // themselves.
    void Print(frmEntry& w) {
        ASSERT_TRUE(w.cmdPrintClaim.UserClick());
        ASSERT_TRUE(w.fraPrint.Visible());
        ASSERT_TRUE(w.cmdPrint.UserClick());
    }
    std::string Tracking() { return app::GetSetting("ORVANE", "MEDICARE", "printTrackingNumberForm2"); }
    std::string Printed() { return FlagColumn("Medicare..tbMedPatient", "isForm2Printed", kSavedIn); }

    fs::path settings;
    // Must stay declared before `printer`, which binds to it: members are initialised in the order
    // of declaration.
    frmEntry* window = nullptr;
    Recorder printer{window};
};

TEST_F(MiddleEntryPrint, PrintWritesTheClaimWithItsClerkAndPrintsTheTrimmedAdmissionNumber) {
    // Another clerk's name is stored first, so finding CLERK afterwards proves that this print
    // wrote it.
    Seed("UPDATE tbMedPatient SET ClaimUserID = 'OTHER' WHERE IDNum = '13000610'");
    frmEntry& w = Open();
    w.txtIllnessCode.Text("J18");
    w.txtPatInfo(0).Text(" 13000610 ");
    Print(w);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_EQ(printer.calls.size(), 1u);
    const auto& p = printer.calls[0];
    EXPECT_EQ(p.idNum, "13000610");
    // Kind 3 is printed, form "#1", no maternity package: what the panel gives when no option is
    // touched.
    EXPECT_EQ(p.kind, 3);
    EXPECT_TRUE(p.hideDoctor);
    EXPECT_FALSE(p.preprinted);
    EXPECT_FALSE(p.maternity);
    EXPECT_EQ(p.payTo, "Pay to the Doctor");
    EXPECT_EQ(p.payOrService, "Pay");
    EXPECT_EQ(p.transactionDates, "");
    // The caption seen during the print; after it, the panel is hidden and the caption is empty
    // again.
    EXPECT_EQ(p.status, "Generating Form II...");
    EXPECT_FALSE(w.fraPrint.Visible());
    EXPECT_EQ(w.lblStatus.Caption(), "");
    EXPECT_EQ(Column("Medicare..tbMedPatient", "IllnessCode", kSavedIn), "J18");
    EXPECT_EQ(Column("Medicare..tbMedPatient", "ClaimUserID", kSavedIn), "CLERK");
    EXPECT_EQ(Tracking(), "1");
    // Nothing changed since the print wrote the window: closing asks nothing.
    ASSERT_TRUE(w.cmdCancel.UserClick());
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(MiddleEntryPrint, ThePanelsOptionsChooseTheKindAndTheFlags) {
    // `print` and `form` are control indexes: OptPrint 0 is pre-printed and 1 printed, while
    // optHemo 0 to 2 stand for forms "#1" to "#3". In {1, 1, true, 10, false, false} the maternity
    // box is ticked, but form "#2" ignores it, so the kind is 10 and the flag stays false.
    struct Case {
        int print, form;
        bool maternity;
        int kind;
        bool preprinted, maternityFlag;
    } cases[] = {{1, 0, false, 3, false, false}, {1, 0, true, 5, false, true}, {0, 0, true, 6, true, true},
                 {0, 0, false, 4, true, false},  {1, 1, true, 10, false, false}, {0, 2, false, 11, true, false},
                 {1, 2, true, 12, false, false}};
    frmEntry& w = Open();
    // One window serves all the cases, so each sets all three controls rather than inherit the
    // choices of the case before. The recorder keeps adding calls, which is why the last one is
    // examined.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        w.OptPrint(c.print).Value(true);
        w.optHemo(c.form).Value(true);
        w.chkMaternity.Value(c.maternity ? ui::vbChecked : ui::vbUnchecked);
        // Forms "#2" and "#3" leave the maternity flag as the print before left it.
        app::Shared().PrintMaternityPackage = false;
        Print(w);
        ASSERT_FALSE(printer.calls.empty());
        EXPECT_EQ(printer.calls.back().kind, c.kind);
        EXPECT_EQ(printer.calls.back().preprinted, c.preprinted);
        EXPECT_EQ(printer.calls.back().maternity, c.maternityFlag);
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    CloseQuietly(w);
}

// The setting is written by the print but not read back at opening: after "0" is stored, the next
// window still starts ticked, and printing from it stores "1".
TEST_F(MiddleEntryPrint, TheTrackingNumberChoiceIsStoredForTheUserAndLockedOnWithTheOnlineCheck) {
    frmEntry& w = Open();
    w.chkprintTrackingNumberForm2.Value(ui::vbUnchecked);
    Print(w);
    EXPECT_EQ(Tracking(), "0");
    CloseQuietly(w);
    frmEntry& again = Open();
    EXPECT_EQ(again.chkprintTrackingNumberForm2.Value(), ui::vbChecked) << "each opening starts ticked";
    Print(again);
    EXPECT_EQ(Tracking(), "1");
    CloseQuietly(again);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(MiddleEntryPrint, WhatTheSaveRefusesThePrintRefusesBeforeWritingOrPrinting) {
    struct Case {
        const char* days;
        const char* message;
    } cases[] = {{"", "Unable to save. Please check (Confinement Days)!"},
                 {"4.5", "Unable to save. Please check (Confinement Days)!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        frmEntry& w = Open();
        w.txtDays.Text(c.days);
        // A marker in a field that is itself valid: if anything were written before the days are
        // checked, it would turn up in the database.
        w.txtIllnessCode.Text("CHANGED");
        desk.ExpectMsgBox(c.message, ui::vbOK, "MESSAGE");
        Print(w);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_TRUE(printer.calls.empty());
        EXPECT_EQ(Column("Medicare..tbMedPatient", "PatientDays", kSavedIn), "4");
        EXPECT_NE(Column("Medicare..tbMedPatient", "IllnessCode", kSavedIn), "CHANGED");
        EXPECT_TRUE(w.fraPrint.Visible()) << "the panel stays for another try";
        // Answering No keeps the window open, which shows both that the question came and that the
        // typed text is still held.
        desk.ExpectMsgBox(kClose, ui::vbNo, "Medicare");
        ASSERT_TRUE(w.cmdCancel.UserClick());
        EXPECT_TRUE(w.IsLoaded()) << "what was typed is not stored: closing asks";
        CloseQuietly(w);
    }
}

TEST_F(MiddleEntryPrint, ARefusedValidationPrintsNothing) {
    app::Shared().isAllowUserVerification = true;
    frmEntry& w = Open();
    // The handler is registered before the print because the dialog is modal and has to be
    // answered while the click is still running.
    desk.OnModal<app::frmTransaction_UserValidation>(
        "frmTransaction_UserValidation", [](app::frmTransaction_UserValidation& f) {
            EXPECT_EQ(f.Remarks, "Print CF2");
            f.txtUserID.SetFocus();
            f.Type("CLERK\r");
            f.Type("clerk\r");
        });
    desk.ExpectMsgBox("Unauthorized User on this department", ui::vbOK, "Message");
    Print(w);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(printer.calls.empty());
    EXPECT_TRUE(w.fraPrint.Visible());
    CloseQuietly(w);
}

// At the hospital that keeps the unprinted list, a claim leaves it only once its form printed.
TEST_F(MiddleEntryPrint, TheUnprintedListIsLeftOnlyAfterTheFormPrinted) {
    app::Shared().ClientName = "PWB";
    const std::string question = "Do you want to delete this patient to the Unprinted List";
    // `printed` and `after` are the stored isForm2Printed flag around the print. The question
    // comes only when the flag was "0" and the form printed: Yes turns it to "1", No leaves "0".
    // With "1" beforehand, or after a failed print, no box is queued for it and the flag keeps its
    // value.
    struct Case {
        const char* name;
        const char* printed;  // before
        const char* fail;     // the print fails with this
        int answer;           // 0: not asked
        const char* after;
    } cases[] = {{"Yes", "0", "", ui::vbYes, "1"},
                 {"No", "0", "", ui::vbNo, "0"},
                 {"AlreadyOff", "1", "", 0, "1"},
                 {"PrintFailed", "0", "The report could not be opened.", 0, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seed(std::string("UPDATE tbMedPatient SET isForm2Printed = ") + c.printed + " WHERE IDNum = '13000610'");
        // Set for every case, so the text of one case does not make the next one fail.
        printer.fail = c.fail;
        frmEntry& w = Open();
        if (*c.fail)
            desk.ExpectMsgBox(std::string("The claim was saved, but Claim Form 2 was not printed.\r\nERROR : ") + c.fail);
        if (c.answer) desk.ExpectMsgBox(question, c.answer, "OPTION");
        Print(w);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(Printed(), c.after);
        CloseQuietly(w);
    }
}

// A print whose write failed stored nothing: what was typed is asked about at closing. A write that went
// through and a print that failed after it: the claim is stored as shown, closing loses nothing.
TEST_F(MiddleEntryPrint, TheClosingQuestionFollowsWhatTheLastWriteStored) {
    {
        frmEntry& w = Open();
        w.txtIllnessCode.Text("LOST?");
        // The failure is raised inside the save, so the printer is never reached and the illness
        // code typed above must not remain in the database.
        ProcSpy failing("Medic_SavePhysicianInfo", "The physician could not be saved.");
        desk.ExpectMsgBox("ERROR : The physician could not be saved.");
        Print(w);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_TRUE(printer.calls.empty());
        EXPECT_NE(Column("Medicare..tbMedPatient", "IllnessCode", kSavedIn), "LOST?") << "all rolled back";
        desk.ExpectMsgBox(kClose, ui::vbNo, "Medicare");
        ASSERT_TRUE(w.cmdCancel.UserClick());
        EXPECT_TRUE(w.IsLoaded());
        EXPECT_EQ(w.txtIllnessCode.Text(), "LOST?");
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        CloseQuietly(w);
    }
    {
        // Here the save succeeds and only the printing throws, so the window matches the stored
        // claim and closes without a question.
        printer.fail = "The report could not be opened.";
        frmEntry& w = Open();
        w.txtIllnessCode.Text("KEPT");
        desk.ExpectMsgBox("The claim was saved, but Claim Form 2 was not printed.\r\nERROR : The report could not be opened.");
        Print(w);
        EXPECT_EQ(Column("Medicare..tbMedPatient", "IllnessCode", kSavedIn), "KEPT");
        ASSERT_TRUE(w.cmdCancel.UserClick());
        EXPECT_FALSE(w.IsLoaded());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
    {
        // The recorder lives as long as the test, so the failure set in the block above has to be
        // cleared.
        printer.fail.clear();
        frmEntry& w = Open();
        Print(w);
        // Typed after the write, so the window differs from the stored claim again and closing
        // asks.
        w.txtIllnessCode.Text("AFTER THE PRINT");
        desk.ExpectMsgBox(kClose, ui::vbYes, "Medicare");
        ASSERT_TRUE(w.cmdCancel.UserClick());
        EXPECT_FALSE(w.IsLoaded());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
}

TEST_F(MiddleEntryPrint, CancelHidesThePanel) {
    frmEntry& w = Open();
    ASSERT_TRUE(w.cmdPrintClaim.UserClick());
    ASSERT_TRUE(w.fraPrint.Visible());
    ASSERT_TRUE(w.Command3.UserClick());
    EXPECT_FALSE(w.fraPrint.Visible());
    EXPECT_TRUE(printer.calls.empty());
    CloseQuietly(w);
}

// From the main window: the clerk opens the claim with the data-entry command, prints Claim Form 2 and
// closes the window without a question.
class MiddleEntryPrintRoad : public middletest::MiddleEntryFromMain {};

TEST_F(MiddleEntryPrintRoad, TheClerkPrintsClaimForm2FromTheDataEntryCommand) {
    frmEntry* window = nullptr;
    Recorder printer(window);
    app::Shared().UserValidated = true;
    // The clicks sit in the callback because they need the window while it is open. An ASSERT
    // failing there ends only the callback, so the recorded calls are checked again afterwards.
    ASSERT_TRUE(OpenFromComputedList(kSavedIn, [&](frmEntry& w) {
        window = &w;
        ASSERT_TRUE(w.cmdPrintClaim.UserClick());
        ASSERT_TRUE(w.OptPrint(0).UserClick());
        ASSERT_TRUE(w.cmdPrint.UserClick());
        ASSERT_TRUE(w.cmdCancel.UserClick());
    }));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_EQ(printer.calls.size(), 1u);
    EXPECT_EQ(printer.calls[0].idNum, kSavedIn);
    // Choosing OptPrint(0) makes it pre-printed; with form "#1" and no maternity package that is
    // kind 4, not the untouched panel's 3.
    EXPECT_EQ(printer.calls[0].kind, 4);
    EXPECT_EQ(Column("Medicare..tbMedPatient", "ClaimUserID", kSavedIn), "CLERK");
}

} // namespace
