// The print commands that hand a claim to Claim Form 2 printing or to the report viewer: the entry
// window's "Print Form 2" (the claim written first, the print options into the shared state), the
// computation window's sections 3 and 4, charges and insurer-covered items (the viewer's report and
// properties), and the main window's Claim Form 2 commands (enabled on the Posted tab, the print type,
// the diagnosis lines, the user recorded afterwards).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>
#include <variant>

#include "app/Components.h"
#include "app/UserConfig.h"
#include "app/frmTransaction_UserValidation.h"
#include "compute/ComputeFixture.h"
#include "entry/EntryFixture.h"
#include "platform/db/Error.h"
#include "platform/runtime/Convert.h"
#include "suite/ClaimObject.h"
#include "print/ClaimForm2.h"
#include "print/RenderFixture.h"
#include "print/frmView.h"
#include "shell/MainWindowFixture.h"
#include "support/Command.h"
#include "support/ProcSpy.h"
#include "support/ServerProgram.h"

namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::vector<std::string>>;

// What Claim Form 2 printing was given, and the shared print state it found.
struct PrintCall {
    // The first three fields are the arguments of the printer call. The others are copied from
    // shared state, the window and the claim object at the moment of the call, because the window
    // may clear or change them once printing returns. The status text, for one, is empty again by
    // the time a test can look.
    std::string idNum;
    int printType = 0;
    bool hideDoctor = false;
    std::string currentIdNum;
    bool preprinted = false;
    bool maternity = false;
    bool expired = false;
    std::string payTo, payOrService, transactionDates, deathDateTime;
    std::string status; // the progress text shown while printing
    int diagnoses = 0;  // final-diagnosis lines of the claim object
};

// Puts a recorder in place of Claim Form 2 printing for one case; `status` reads the progress text, `fail`
// makes the print fail the way a report or database failure would.
class PrintRecorder {
public:
    using Printer = std::function<void(const std::string&, int16_t, bool)>;
    // The slot's present function is copied before the recorder goes in, so the destructor can put
    // it back. The lambda holds this recorder's address, so the object must stay where it is while
    // the slot points at it, which is why copying is deleted further down.
    PrintRecorder(Printer& slot, std::function<std::string()> status)
        : slot_(slot), saved_(slot), status_(std::move(status)) {
        // Runs in place of the real printing, inside the window's print command. It draws nothing
        // and only takes the snapshot that the tests compare.
        slot_ = [this](const std::string& id, int16_t type, bool hide) {
            const auto& s = app::Shared();
            PrintCall c;
            c.idNum = id;
            c.printType = type;
            c.hideDoctor = hide;
            c.currentIdNum = s.CurrentIDNum;
            c.preprinted = s.PrintPreprinted;
            c.maternity = s.PrintMaternityPackage;
            c.expired = s.PatientExpired;
            c.payTo = s.PayToOption;
            c.payOrService = s.PayOrService;
            c.transactionDates = s.TransactionDates;
            c.deathDateTime = s.DeathDateTime;
            c.status = status_ ? status_() : "";
            c.diagnoses = app::ClaimObject().History.Diagnoses.Count();
            // The call is stored before the failure is thrown, so a print made to fail still
            // counts as one that was reached. A test can therefore tell a failed print from one
            // that was stopped earlier and left the list empty.
            calls.push_back(c);
            if (!fail.empty()) throw db::Error(fail, "report");
        };
    }
    // Restores the slot to what it held before the recorder, whatever stands in it now. Tests that
    // assign the real printing to the slot themselves rely on this and do no clean-up of their
    // own.
    ~PrintRecorder() { slot_ = saved_; }
    PrintRecorder(const PrintRecorder&) = delete;
    PrintRecorder& operator=(const PrintRecorder&) = delete;

    std::vector<PrintCall> calls;
    // Empty lets the print succeed. Any other text becomes the message of the database error
    // thrown at the window, so a test sets it before pressing the button.
    std::string fail;

private:
    // A reference to the window's own printer slot and not a copy, since the replacement has to be
    // seen by the window. The slot must outlive the recorder; the tests pass static members of the
    // windows.
    Printer& slot_;
    Printer saved_;
    std::function<std::string()> status_;
};

// The options of "4. Patient Disposition" ticked on the first page of a rendered all-case-rate Claim Form 2
// (standard or pre-printed: both draw the boxes at the same places of their detail section, which starts
// below the 176-point report header inside the 0.3-inch margin), as the letters the claim stores.
std::string TickedDispositions(const report::Document& doc) {
    // Offsets in points from the top left of the detail section. The four options of the first row
    // stand at 127, the other two one row of 13 points lower each. A form whose boxes are moved
    // needs its new places here, or every option reads as unticked.
    struct Box {
        char letter;
        double x, y;
    } boxes[] = {{'I', 20, 127}, {'R', 100, 127}, {'H', 180, 127}, {'A', 360, 127}, {'E', 20, 140}, {'T', 20, 153}};
    // Turns the 0.3-inch margin into points at 72 to the inch, 21.6, and adds the 176-point header
    // vertically. The "I" box is thus looked for at x 21.6 + 20 = 41.6 and y 21.6 + 176 + 127 =
    // 324.6.
    const double left = 0.3 * 72, top = 0.3 * 72 + 176;
    std::string ticked;
    if (doc.pages.empty()) return ticked;
    // Each "X" found near a box adds that box's letter, in the order of the table, so a form with
    // two options ticked gives two letters and fails a comparison with one. The tolerance of 2.5
    // points vertically is well under the 13 points between rows, so a tick cannot be taken for
    // its neighbour's.
    for (const auto& b : boxes)
        for (const auto& item : doc.pages[0].items)
            if (const auto* t = std::get_if<report::TextItem>(&item))
                if (t->text == "X" && std::abs(t->box.x - (left + b.x)) < 0.5 &&
                    std::abs(t->box.y - (top + b.y)) < 2.5)
                    ticked += b.letter;
    return ticked;
}

// Lets the real Claim Form 2 printing run, with its preview replaced by a recorder of what reached it: the
// report file opened, the admission and sheet, the shared admission number the preview reads, and for the
// all-case-rate layouts the disposition the form ticks.
class RealPrintScope {
public:
    // The hook fills these fields by position in one brace list, so a field added or moved here
    // must be added or moved there as well.
    struct Preview {
        int whatReport;
        std::string idNum;
        int sheet;
        std::string currentIdNum;
        bool formOpen;
        std::string file;        // the definition's file name
        std::string dispositions; // the disposition boxes ticked on an all-case-rate layout
        std::string referred;     // what the form was given for "referred by another institution"
    };
    // Keeps a copy of all the hooks but replaces only the preview, so the rest of the printing
    // runs as it would in the program. The program folder is set to the source tree because the
    // printing opens its report definitions from there.
    RealPrintScope() : saved_(print::Form2Hooks()) {
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
        print::Form2Hooks().ShowPreview = [this](int16_t what, const std::string& id, int16_t index,
                                                 int16_t) {
            // A reference into the shared print state, not a copy, so the reset at the end of this
            // hook releases the report that the printing opened.
            auto& form = print::Form2State().Form2Report;
            // Whether a form is open has to be noted here, before the reset below empties the
            // pointer.
            Preview p{what, id, index, app::Shared().CurrentIDNum, form != nullptr, "", "", ""};
            // Rendering happens only for tests that ask for it. For the others the file name, the
            // dispositions and the referral value stay empty, which means not looked at and not
            // that the form had none.
            if (form && renderDispositions) {
                if (auto* referred = form->FindParameter("IsPatientReferred")) p.referred = referred->Value().Text();
                // The rendered document is held by reference, so its name and ticks are read
                // before the form that produced it is released.
                const report::Document& doc = form->Render();
                p.file = doc.name;
                p.dispositions = TickedDispositions(doc);
            }
            previews.push_back(p);
            form.reset();
        };
    }
    // The hooks go back first, since the replaced preview holds this object's address. The shared
    // print state and the program folder are then cleared, so the next test does not start with
    // this one's form or report folder.
    ~RealPrintScope() {
        print::Form2Hooks() = saved_;
        print::ResetForm2State();
        print::frmView::SetProgramFolder("");
    }
    RealPrintScope(const RealPrintScope&) = delete;
    RealPrintScope& operator=(const RealPrintScope&) = delete;
    std::vector<Preview> previews;
    bool renderDispositions = false;

private:
    print::ClaimForm2Hooks saved_;
};

// =======================================================================================================
// The entry window's "Print Form 2"
// =======================================================================================================

using entrytest::EntryFixture;
using entrytest::frmEntryACR;

constexpr const char* kClaim = "24000098"; // PEÑARANDA, saved, 10 to 14 February 2024
constexpr const char* kDenied =
    "Warning! Patient is tag as DENIED do you wish to continue? If YES phic computation will be reset";

class EntryPrint : public EntryFixture {
protected:
    void SetUp() override {
        // The base fixture comes first because the seeding below needs its database. The
        // computation row must exist before a print, as the tests later read the case rates and
        // the package back from it.
        EntryFixture::SetUp();
        // The claim's computation row, which the print writes the case rates and packages into.
        Seed("INSERT INTO tbMedActual (IDNum, UserID) VALUES ('24000098', 'CLERK')");
        app::Shared().UserValidated = true; // as sign-in leaves it
        // The process number in the name keeps test programs running side by side from sharing one
        // settings file. A file left by an earlier process with the same number is deleted, so the
        // tracking-number setting starts out unset.
        settings = fs::temp_directory_path() / ("cf2cmd-settings-" + std::to_string(::getpid()) + ".ini");
        fs::remove(settings);
        app::SetUserConfigFile(settings.string());
    }
    void TearDown() override {
        // The program is taken off the temporary file before it is deleted. The form of remove
        // that takes an error code is used so that a file that cannot be deleted does not throw
        // out of the clean-up.
        app::SetUserConfigFile("");
        std::error_code ec;
        fs::remove(settings, ec);
        EntryFixture::TearDown();
    }
    std::string TrackingSetting() {
        return app::GetSetting("ORVANE", "MEDICARE", "printTrackingNumberForm2");
    }

    // Opens the window on the claim with its days filled in, since an empty days box stops the
    // print with a message. Tests about that box overwrite the 4 afterwards.
    frmEntryACR& Open(const std::string& idNum = kClaim) {
        frmEntryACR& w = OpenOn(idNum);
        w.txtDays.Text("4");
        return w;
    }
    // A failed assertion here leaves only this helper and the calling test goes on. Callers
    // therefore check the recorded calls for themselves before they use the first one.
    void Press(frmEntryACR& w) { ASSERT_TRUE(w.cmdPrintClaim.UserClick()); }

    // Reads the stored claim and not the window's boxes, so it shows what a print really wrote or
    // left alone. The claim number can be given for tests that open another claim than the usual
    // one.
    std::string Claim(const std::string& column, const std::string& id = kClaim) {
        return Scalar("select " + column + " from Medicare..tbMedPatient where IDNum = '" + id + "'");
    }
    std::string Computation(const std::string& column) {
        return Scalar(std::string("select ") + column + " from Medicare..tbMedActual where IDNum = '" +
                      kClaim + "'");
    }

    fs::path settings;
    // As a member of the fixture the recorder is in the slot before SetUp runs and leaves it after
    // TearDown. The window is looked up only when a print happens, so no window has to be open
    // when the recorder is made.
    PrintRecorder printer{frmEntryACR::ClaimForm2Printer, [this] { return Window().lblStatus.Caption(); }};
};

TEST_F(EntryPrint, DefaultOptionsWriteTheClaimThenPrintPlainFirstSheetWithoutDoctors) {
    frmEntryACR& w = Open();
    // The blanks around this code and around the footer remark below must be gone once stored. The
    // apostrophe in the remark must survive, so a write that put the text unescaped between quotes
    // would fail here.
    w.txtIllnessCode.Text(" K35 ");
    w.txtRVS.Text("44950");
    w.txtICDFirst.Text("K35.8");
    w.txtICDSecond.Text("44950");
    w.txtICDFirstAdd.Text("A1");
    w.txtFooter.Text("  PAID BY D'ORO TRADING  ");
    w.cmbPackageID(0).Text("12");
    Press(w);

    ASSERT_EQ(printer.calls.size(), 1u);
    const PrintCall& c = printer.calls[0];
    EXPECT_EQ(c.idNum, kClaim);
    // With no option touched the print is type 3, the plain first sheet without maternity, and the
    // doctors are hidden. The parameterised test further down changes these defaults one
    // combination at a time.
    EXPECT_EQ(c.printType, 3);
    EXPECT_TRUE(c.hideDoctor);
    EXPECT_EQ(c.currentIdNum, kClaim);
    EXPECT_FALSE(c.preprinted);
    EXPECT_FALSE(c.maternity);
    EXPECT_EQ(c.payTo, "Pay to the Doctor");
    EXPECT_EQ(c.payOrService, "Pay");
    EXPECT_EQ(c.transactionDates, "");
    EXPECT_EQ(c.status, "Generating Form II...");
    EXPECT_EQ(TrackingSetting(), "1");
    // Only the length is compared, 19 characters for a date and time in this layout. The test does
    // not fix which moment the window puts there.
    EXPECT_EQ(c.deathDateTime.size(), std::string("mm/dd/yyyy hh:mm AM").size()) << c.deathDateTime;

    // Everything written before the form was printed.
    EXPECT_EQ(Claim("IllnessCode"), "K35");
    EXPECT_EQ(Claim("FirstICDRVS"), "K35.8");
    // The first code and its add-on go into both the claim row and the computation row, so both
    // are read. A change that wrote only one of them would leave the two tables disagreeing.
    EXPECT_EQ(Computation("FirstICDRVS"), "K35.8");
    EXPECT_EQ(Computation("SecondICDRVS"), "44950");
    EXPECT_EQ(Computation("FirstICDRVSAddOn"), "A1");
    EXPECT_EQ(Claim("FirstICDRVSAddOn"), "A1");
    EXPECT_EQ(Computation("PackageID"), "12");
    EXPECT_EQ(Claim("ClaimUserID"), "CLERK");
    EXPECT_EQ(Claim("PaymentDenied"), "False");
    EXPECT_EQ(w.GetFooterRemarks(kClaim), "PAID BY D'ORO TRADING");

    // The window stays open and shows nothing left over.
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_FALSE(w.CloseWithoutAsking);
    EXPECT_EQ(w.lblStatus.Caption(), "");
    EXPECT_EQ(ui::desktop().MousePointer(), ui::vbDefault);
    EXPECT_FALSE(w.fraPrint.Visible());
    // The print writes what the save writes, so its writes are audited as the save's are.
    int saveRows = 0;
    // Rows of other actions are passed over. Exactly one row must carry the save's text for this
    // claim, so a print that saved twice, or saved without its audit line, fails.
    for (const auto& row : Logs())
        if (row[1] == std::string("Data Entry/CF2: Save ") + kClaim + " Data") ++saveRows;
    EXPECT_EQ(saveRows, 1);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Two rounds on the same claim. In the first nothing is edited after the print, and the close
// button shuts the window without a question. In the second one box is edited after the print, so
// the close must ask, and the answer No must leave both the window and the edit.
TEST_F(EntryPrint, ClosingAfterAPrintAsksOnceSomethingChanged) {
    // Unchanged since the print wrote it: nothing to lose, no question.
    {
        frmEntryACR& w = Open();
        Press(w);
        ASSERT_TRUE(w.cmdCancel.UserClick());
        EXPECT_FALSE(w.IsLoaded());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
    // Changed after the print: the question comes back, and No keeps the edit in the open window.
    frmEntryACR& w = Open();
    Press(w);
    w.txtIllnessCode.Text("Z99");
    desk.ExpectMsgBox("Are you sure to close this form?", ui::vbNo, "Medicare");
    ASSERT_TRUE(w.cmdCancel.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(w.txtIllnessCode.Text(), "Z99");
}

struct PrintOption {
    const char* name;
    bool preprinted;
    int sheet; // 0 "#1", 1 "#2", 2 "#3"
    bool maternity;
    // The print type that the window has to work out from the three choices above.
    int type;
};

class EntryPrintType : public EntryPrint, public ::testing::WithParamInterface<PrintOption> {};

TEST_P(EntryPrintType, OptionsGiveThePrintTypeAndPaper) {
    const PrintOption& p = GetParam();
    frmEntryACR& w = Open();
    // Option 0 is the pre-printed paper and option 1 the plain one.
    w.OptPrint(p.preprinted ? 0 : 1).Value(true);
    w.optHemo(p.sheet).Value(true);
    w.chkMaternity.Value(p.maternity ? ui::vbChecked : ui::vbUnchecked);
    // These settings are the opposite of what the default print uses: doctors shown, the chief
    // paid, service instead of pay, and no tracking number. A window that ignored one of them and
    // passed its default would fail in every row of the table.
    w.chkHideDoctor.Value(ui::vbUnchecked);
    w.optDC(1).Value(true);
    w.optPS(1).Value(true);
    w.chkprintTrackingNumberForm2.Value(ui::vbUnchecked);
    Press(w);
    ASSERT_EQ(printer.calls.size(), 1u);
    const PrintCall& c = printer.calls[0];
    EXPECT_EQ(c.printType, p.type);
    EXPECT_EQ(c.preprinted, p.preprinted);
    EXPECT_FALSE(c.hideDoctor);
    EXPECT_EQ(c.payTo, "Pay to the Chief");
    EXPECT_EQ(c.payOrService, "Service");
    EXPECT_EQ(TrackingSetting(), "0");
}

// On the first sheet the maternity box changes the type: 4 becomes 6 on pre-printed paper and 3
// becomes 5 on plain. The second and third sheets have one type for each paper, 9 and 11
// pre-printed, 10 and 12 plain. Two of those four rows tick maternity and two do not, and the type
// expected is the sheet's own.
INSTANTIATE_TEST_SUITE_P(Options, EntryPrintType,
                         ::testing::Values(PrintOption{"PreprintedMaternity", true, 0, true, 6},
                                           PrintOption{"PreprintedFirst", true, 0, false, 4},
                                           PrintOption{"PreprintedSecond", true, 1, true, 9},
                                           PrintOption{"PreprintedThird", true, 2, false, 11},
                                           PrintOption{"PlainMaternity", false, 0, true, 5},
                                           PrintOption{"PlainFirst", false, 0, false, 3},
                                           PrintOption{"PlainSecond", false, 1, false, 10},
                                           PrintOption{"PlainThird", false, 2, true, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three prints from one window. The first sheet with maternity ticked sets the shared flag. The
// second sheet is printed with the box unticked, yet the flag stays set. Only the next first
// sheet, still unticked, clears it.
TEST_F(EntryPrint, SecondSheetKeepsTheMaternityChoiceOfTheLastFirstSheet) {
    frmEntryACR& w = Open();
    w.chkMaternity.Value(ui::vbChecked);
    Press(w);
    w.optHemo(1).Value(true);
    w.chkMaternity.Value(ui::vbUnchecked);
    Press(w);
    w.optHemo(0).Value(true);
    Press(w);
    ASSERT_EQ(printer.calls.size(), 3u);
    EXPECT_TRUE(printer.calls[0].maternity);
    EXPECT_TRUE(printer.calls[1].maternity) << "a #2 sheet leaves the package flag alone";
    EXPECT_FALSE(printer.calls[2].maternity);
}

TEST_F(EntryPrint, DeniedClaimAsksFirst) {
    {
        // The No round. The edit and the denied tick stay in the window, but neither may reach the
        // claim row, so the question has to come before any write.
        frmEntryACR& w = Open();
        w.chkDenied.Value(ui::vbChecked);
        w.txtIllnessCode.Text("Z99");
        desk.ExpectMsgBox(kDenied, ui::vbNo, "Message");
        Press(w);
        EXPECT_TRUE(printer.calls.empty());
        EXPECT_EQ(Claim("PaymentDenied"), "False");
        EXPECT_NE(Claim("IllnessCode"), "Z99");
    }
    // Put in place only for the Yes round, where the denial must reset the computation through
    // this procedure, called once with the claim's number.
    testsupport::ProcSpy reslash("Medic_ReSlashing");
    // The same window as above, still open with its denied tick and its edit, so the test presses
    // again without entering anything.
    frmEntryACR& w = Window();
    desk.ExpectMsgBox(kDenied, ui::vbYes, "Message");
    Press(w);
    ASSERT_EQ(printer.calls.size(), 1u);
    EXPECT_EQ(Claim("PaymentDenied"), "True");
    EXPECT_EQ(reslash.FirstArguments(), std::vector<std::string>{kClaim});
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(EntryPrint, OnlyAnEmptyDaysBoxStopsThePrint) {
    frmEntryACR& w = Open();
    w.txtDays.Text("");
    w.txtIllnessCode.Text("Z99");
    desk.ExpectMsgBox("Unable to proceed no confinement days..", ui::vbOK, "Message");
    Press(w);
    EXPECT_TRUE(printer.calls.empty());
    EXPECT_NE(Claim("IllnessCode"), "Z99");

    // Two blanks are not an empty box: the check does not trim, and the print goes through without
    // a message. The single recorded call is this one, since the first press printed nothing.
    w.txtDays.Text("  ");
    Press(w);
    EXPECT_EQ(printer.calls.size(), 1u);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(EntryPrint, RefusedValidationPrintsNothing) {
    app::Shared().isAllowUserVerification = true;
    frmEntryACR& w = Open();
    // The answer has to be lined up before the button is pressed, because the dialog is modal and
    // the press does not return until it has closed. Each "\r" is the Enter key.
    desk.OnModal<app::frmTransaction_UserValidation>("frmTransaction_UserValidation",
                                                     [](app::frmTransaction_UserValidation& f) {
                                                         EXPECT_EQ(f.Remarks, "Print CF2");
                                                         f.txtUserID.SetFocus();
                                                         f.Type("CLERK\r");
                                                         f.Type("clerk\r");
                                                     });
    desk.ExpectMsgBox("Unauthorized User on this department", ui::vbOK, "Message");
    Press(w);
    EXPECT_TRUE(printer.calls.empty());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(EntryPrint, RefusedWriteLeavesTheClaimAndPrintsNothing) {
    // The second argument makes the procedure fail with that text. The hemodialysis box is ticked
    // further down so that the print calls this procedure.
    testsupport::ProcSpy hemo("Medic_SaveHemoDiagnosis", "disk full");
    frmEntryACR& w = Open();
    w.txtIllnessCode.Text("Z99");
    w.chkHemoDiagnosis.Value(ui::vbChecked);
    desk.ExpectMsgBox("ERROR : disk full", ui::vbOK);
    Press(w);
    EXPECT_TRUE(printer.calls.empty());
    // The new illness code must not remain although the failure came from another write of the
    // same print. If the writes were split into separate transactions, a claim could keep half of
    // a print that was refused.
    EXPECT_NE(Claim("IllnessCode"), "Z99") << "the print's writes go as one unit";
    EXPECT_EQ(w.lblStatus.Caption(), "");
    EXPECT_EQ(ui::desktop().MousePointer(), ui::vbDefault);
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The footer remark is one of the print's writes: when it cannot be stored nothing is kept or printed, and
// the clerk gets the remark's own message.
TEST_F(EntryPrint, ARemarkThatCannotBeStoredPrintsNothing) {
    // The failing procedure is the one that stores the footer, so the test fills the footer in.
    // The expected box has its own wording and title, unlike the plain "ERROR : disk full" of the
    // other refused write.
    testsupport::ProcSpy remark("Medic_SaveFooterRemarks", "disk full");
    frmEntryACR& w = Open();
    w.txtIllnessCode.Text("Z99");
    w.txtFooter.Text("FOR REFILING");
    desk.ExpectMsgBox("Error occured while saving Footer remarks. disk full", ui::vbOK, "Error");
    Press(w);
    EXPECT_TRUE(printer.calls.empty());
    EXPECT_NE(Claim("IllnessCode"), "Z99");
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(EntryPrint, FailedPrintIsReportedAndKeepsTheWrites) {
    // Makes the recorder throw once it has noted the call, which is after the window has written
    // the claim. The write therefore stays, and the message must say so, or the clerk might enter
    // everything again.
    printer.fail = "no Claim Form 2 definition";
    frmEntryACR& w = Open();
    w.txtIllnessCode.Text("K35");
    // The claim was written before the form failed: the clerk is told it was kept.
    desk.ExpectMsgBox("The claim was saved, but Claim Form 2 was not printed.\r\nERROR : no Claim Form 2 definition",
                      ui::vbOK);
    Press(w);
    EXPECT_EQ(Claim("IllnessCode"), "K35");
    EXPECT_EQ(w.lblStatus.Caption(), "");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Hospital-specific writes: PWB's unprinted list, TANIB's admission diagnosis.
TEST_F(EntryPrint, UnprintedListQuestionAtPWB) {
    app::Shared().ClientName = "PWB";
    const char* question = "Do you want to delete this patient to the Unprinted List";
    frmEntryACR& w = Open();
    // Three presses in one window. No leaves the claim on the list, Yes marks it printed, and the
    // third press finds the mark and asks nothing. The form is printed all three times, so the
    // answer governs the list and not the print.
    desk.ExpectMsgBox(question, ui::vbNo, "OPTION");
    Press(w);
    EXPECT_EQ(Claim("isForm2Printed"), "False");
    desk.ExpectMsgBox(question, ui::vbYes, "OPTION");
    Press(w);
    EXPECT_EQ(Claim("isForm2Printed"), "True");
    Press(w); // marked printed: no more question
    EXPECT_EQ(printer.calls.size(), 3u);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The question about the unprinted list is not expected here, only the failure message. It must
// come after a print that succeeded, or a claim whose form never came out could be taken off the
// list.
TEST_F(EntryPrint, FailedPrintAtPWBStaysOnTheUnprintedList) {
    app::Shared().ClientName = "PWB";
    printer.fail = "printer offline";
    frmEntryACR& w = Open();
    desk.ExpectMsgBox("The claim was saved, but Claim Form 2 was not printed.\r\nERROR : printer offline", ui::vbOK);
    Press(w);
    EXPECT_EQ(Claim("isForm2Printed"), "False");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(EntryPrint, TanibKeepsOnlyTheLastPrintedAdmissionDiagnosis) {
    app::Shared().ClientName = "TANIB";
    // Two older rows are put in so that the test can tell replacing from adding: afterwards one
    // row must be left, the new text, trimmed and with its apostrophe.
    Seed("INSERT INTO tbPHIC_AdmDiagnosis VALUES ('OLD'), ('OLDER')");
    frmEntryACR& w = Open();
    w.txtAdmDx.Text("  ACUTE APPENDICITIS, R/O MCBURNEY'S POINT ");
    Press(w);
    auto rs = conn->Open("select AdmDiagnosis from Medicare..tbPHIC_AdmDiagnosis");
    Rows rows;
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back({rs.Fields(0).Text()});
    EXPECT_EQ(rows, (Rows{{"ACUTE APPENDICITIS, R/O MCBURNEY'S POINT"}}));
}

TEST_F(EntryPrint, DirectFilerClaimWritesItsWaiverBeforePrinting) {
    frmEntryACR& w = Open("24000001D");
    w.txtMember(9).Text("WAIVED BY THE DIRECTOR");
    w.txtWaiverORNumber.Text("OR-1234");
    w.txtWaiverORAmount.Text("500.00");
    Press(w);
    ASSERT_EQ(printer.calls.size(), 1u);
    EXPECT_EQ(printer.calls[0].idNum, "24000001D");
    EXPECT_EQ(Claim("WaiverRamarks", "24000001D"), "WAIVED BY THE DIRECTOR");
    EXPECT_EQ(Claim("WaiverORnumber", "24000001D"), "OR-1234");
    // Compared as a number, because the stored amount may come back with other decimals than the
    // "500.00" typed.
    EXPECT_EQ(rt::CDbl(Claim("WaiverORAmount", "24000001D")), 500.0);
}

TEST_F(EntryPrint, ReachesTheClaimForm2PreviewThroughTheRealPrinting) {
    RealPrintScope real;
    // Takes the recorder out of the slot for this test, so its list stays empty and the preview
    // hook does the observing. The recorder's destructor still puts back what was there before
    // both.
    frmEntryACR::ClaimForm2Printer = print::PrintClaimForm2;
    frmEntryACR& w = Open();
    desk.ExpectMsgBox("Is it Hospital Claim?", ui::vbYes);
    Press(w);
    ASSERT_EQ(real.previews.size(), 1u)
        << (desk.MessageBoxes().empty() ? "" : desk.MessageBoxes().back().text);
    EXPECT_EQ(real.previews[0].idNum, kClaim);
    EXPECT_EQ(real.previews[0].currentIdNum, kClaim);
    EXPECT_EQ(real.previews[0].sheet, 1);
    EXPECT_TRUE(real.previews[0].formOpen);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The entry window's print ticks the disposition the clerk chose, at a hospital that prints the package
// fee (ZALF) as at any other, on the standard and the pre-printed form; a second print of the same claim
// with another choice ticks that one alone.
TEST_F(EntryPrint, FormTicksTheChosenDispositionAtEveryHospital) {
    RealPrintScope real;
    real.renderDispositions = true;
    frmEntryACR::ClaimForm2Printer = print::PrintClaimForm2;
    // Position i is the letter stored for disposition option i, in the same order as the table of
    // boxes. Option 3, for instance, must store "A" and tick the box at 360.
    static const char kLetters[] = "IRHAET";
    for (const char* client : {"ZALF", "GEBA", "DEMO"})
        for (bool preprinted : {false, true}) {
            SCOPED_TRACE(std::string(client) + (preprinted ? " pre-printed" : " standard"));
            // Set before the window is opened, so that loading and printing both happen under the
            // same hospital.
            app::Shared().ClientName = client;
            frmEntryACR& w = Open();
            for (int i = 0; i < 6; ++i) {
                w.optDisposition(i).Value(true);
                w.OptPrint(preprinted ? 0 : 1).Value(true);
                // One question is lined up for each print, 36 in all: three hospitals, two papers,
                // six options. Had a print not asked, its answer would be left over and the check
                // at the end would fail.
                desk.ExpectMsgBox("Is it Hospital Claim?", ui::vbYes);
                const std::size_t before = real.previews.size();
                Press(w);
                ASSERT_EQ(real.previews.size(), before + 1)
                    << (desk.MessageBoxes().empty() ? "" : desk.MessageBoxes().back().text);
                const auto& p = real.previews.back();
                EXPECT_EQ(p.file, preprinted ? "NewClaimForm2_Preprinted.rpt" : "NewClaimForm2ACR.rpt");
                EXPECT_EQ(p.dispositions, std::string(1, kLetters[i]));
                EXPECT_EQ(p.referred, "False");
                EXPECT_EQ(Scalar("select PatientDisposition from Medicare..tbMedConfinementInfo where idnum = '" +
                                 std::string(kClaim) + "'"),
                          std::string(1, kLetters[i]));
            }
            // Closes the window so that the next hospital or paper starts from a freshly loaded
            // claim and not from the last option chosen here.
            w.Unload();
        }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Covers the three answers: a claim before it has a transaction date, the same claim once the date
// is stored, and a number that has no claim, which counts as no date and is not an error.
TEST_F(EntryPrint, HasTransDate) {
    frmEntryACR& w = Open();
    EXPECT_FALSE(w.HasTransDate(kClaim));
    Seed("UPDATE tbMedPatient SET TransDate = '2024-03-01 00:00:00' WHERE IDNum = '24000098'");
    EXPECT_TRUE(w.HasTransDate(kClaim));
    EXPECT_FALSE(w.HasTransDate("NO-SUCH"));
}

// =======================================================================================================
// The computation window's prints through the viewer
// =======================================================================================================

using computetest::ComputeFixture;
using computetest::frmMedComputationACR;

constexpr const char* kComputed = "24000061"; // computed by CLERK

// The viewer's properties as the print left them when the viewer was shown.
struct ViewerCall {
    // Filled by position from the viewer's properties in ExpectViewer, so the order here and there
    // must stay the same. They are copied while the viewer is up, because the handler unloads it
    // straight afterwards.
    int whatReport = 0;
    std::string idNum, userID, patientName, totalDeduction, totalPF, hospNum, roomID;
};

class ComputePrint : public ComputeFixture {
protected:
    void SetUp() override {
        ComputeFixture::SetUp();
        // Each test gets its own folder, named after the process and the test, so tests running
        // side by side cannot delete each other's reports. What an earlier run left behind is
        // removed first, and only the report definitions are copied in.
        folder =
            fs::temp_directory_path() / ("cf2cmd-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "Reports");
        for (const auto& e : fs::directory_iterator(fs::path(MEDICARE_SOURCE_DIR) / "Reports"))
            if (e.path().extension() == ".rpt")
                fs::copy_file(e.path(), folder / "Reports" / e.path().filename());
        print::frmView::SetProgramFolder(folder.string());
    }
    void TearDown() override {
        // The viewer is taken off the folder before the folder is deleted, so it does not go on
        // pointing at a path that no longer exists.
        print::frmView::SetProgramFolder("");
        ComputeFixture::TearDown();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    // The next viewer showing records its properties and closes.
    void ExpectViewer() {
        // To be called before the click that shows the viewer, once for each showing, since the
        // click does not return until the viewer has closed.
        desk.OnModal<print::frmView>("frmView", [this](print::frmView& v) {
            viewer.push_back({v.WhatReport, v.IdNum, v.UserID, v.PatientName, v.TotalDeduction, v.TotalPF,
                              v.HospNum, v.RoomID});
            // Read while the viewer is up, because the window clears this text when the command
            // ends.
            statusWhileShown = ui::desktop().StatusText(1);
            if (v.IsLoaded()) v.Unload();
        });
    }

    fs::path folder;
    std::vector<ViewerCall> viewer;
    std::string statusWhileShown;
};

TEST_F(ComputePrint, Parts34ShowReport2WithTheClaimsTotalsAndRoom) {
    // Only one of the four amounts is not zero, so the total deduction is 1234567.5 and must
    // arrive as "1,234,567.50" with both separators. With the doctor rows deleted as well the
    // professional fee total is zero, which tests the empty text.
    Seed("UPDATE tbMedActual SET MedRoomBoard = 1234567.5, MedDrug = 0, MedOthers = 0, MedOR = 0 "
         "WHERE IDNum = '24000061'");
    Seed("DELETE FROM tbMedDoctors WHERE IDNum = '24000061'");
    frmMedComputationACR& w = OpenOn(kComputed);
    // Set beforehand so that the test can see the print clear it.
    w.CloseAfterSave = true;
    const std::string name = w.lblPatInfo(0).Caption();
    ExpectViewer();
    w.cmdPrint34.Click();
    ASSERT_EQ(viewer.size(), 1u);
    const ViewerCall& v = viewer[0];
    EXPECT_EQ(v.whatReport, 2);
    EXPECT_EQ(v.idNum, kComputed);
    EXPECT_EQ(v.userID, "CLERK");
    EXPECT_EQ(v.patientName, name);
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(v.totalDeduction, "1,234,567.50");
    EXPECT_EQ(v.totalPF, "") << "a zero total is left empty, not 0.00";
    EXPECT_EQ(v.hospNum, Scalar("select HospNum from Patient_Data..tbPatient where IDNum = '24000061'"));
    EXPECT_EQ(v.roomID, Scalar("select RoomID from Patient_Data..tbPatient where IDNum = '24000061'"));
    EXPECT_FALSE(w.CloseAfterSave) << "a later save keeps the window open";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(ComputePrint, Parts34PrintTheClaimsDataAndTotals) {
    // The Qt application has to exist before the report is written as a PDF.
    printtest::QtApp();
    Seed("UPDATE tbMedActual SET MedRoomBoard = 1234567.5, MedDrug = 0, MedOthers = 0, MedOR = 0 "
         "WHERE IDNum = '24000061'");
    frmMedComputationACR& w = OpenOn(kComputed);
    std::string text;
    desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
        ASSERT_TRUE(v.Report) << v.LastFailure;
        const fs::path pdf = folder / "parts34.pdf";
        qtui::WriteReportPdf(v.Report->Render(), QString::fromStdString(pdf.string()));
        // The folder holding the PDF is deleted after the test. When this variable names a
        // directory a copy is kept there to look at, and a copy that fails is ignored, so it
        // cannot change the result.
        if (const char* keep = std::getenv("MEDICARE_KEEP_PDF")) {
            std::error_code ec;
            fs::copy_file(pdf, fs::path(keep) / "parts34-computation.pdf",
                          fs::copy_options::overwrite_existing, ec);
        }
        text = testsupport::PdfText(pdf);
        v.Unload();
    });
    w.cmdPrint34.Click();
    EXPECT_NE(text.find("1,234,567.50"), std::string::npos) << text;
    EXPECT_NE(text.find(kComputed), std::string::npos) << text;
    EXPECT_NE(text.find(w.lblPatInfo(0).Caption()), std::string::npos) << text;
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The menu command must follow the button's state although it is clicked directly. The first click
// is made with the button disabled and no viewer lined up; the second, with the button enabled,
// must reach report 2.
TEST_F(ComputePrint, Parts34ThroughTheMenuOnlyWhileTheButtonIsEnabled) {
    frmMedComputationACR& w = OpenOn(kComputed);
    w.cmdPrint34.Enabled(false);
    w.mnuPart34.Click();
    EXPECT_TRUE(viewer.empty());
    w.cmdPrint34.Enabled(true);
    ExpectViewer();
    w.mnuPart34.Click();
    ASSERT_EQ(viewer.size(), 1u);
    EXPECT_EQ(viewer[0].whatReport, 2);
}

TEST_F(ComputePrint, RefusedValidationPrintsNothingAndKeepsCloseAfterSave) {
    app::Shared().isAllowUserVerification = true;
    frmMedComputationACR& w = OpenOn(kComputed);
    w.CloseAfterSave = true;
    desk.OnModal<app::frmTransaction_UserValidation>(
        "frmTransaction_UserValidation", [](app::frmTransaction_UserValidation& f) {
            EXPECT_EQ(f.Remarks, "IP Computation - Print Part 3 and 4");
            f.txtUserID.SetFocus();
            f.Type("CLERK\r");
            f.Type("clerk\r");
        });
    desk.ExpectMsgBox("Unauthorized User on this department", ui::vbOK, "Message");
    w.cmdPrint34.Click();
    EXPECT_TRUE(viewer.empty());
    // An accepted print clears this flag, so finding it still set shows that the user is checked
    // before the window's state is touched.
    EXPECT_TRUE(w.CloseAfterSave);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(ComputePrint, ChargesFillTheWorkTableThenShowReport1) {
    // Without a failure text the spies only record the calls. Both steps must happen exactly once:
    // the work table is cleared, then filled under the user's ID, which is the second argument.
    testsupport::ProcSpy clear("Medic_ChargesClearTable");
    testsupport::ProcSpy fill("Medic_ChargesPatient");
    frmMedComputationACR& w = OpenOn(kComputed);
    ExpectViewer();
    w.cmdCharges.Click();
    ASSERT_EQ(viewer.size(), 1u);
    EXPECT_EQ(viewer[0].whatReport, 1);
    EXPECT_EQ(viewer[0].idNum, kComputed);
    EXPECT_EQ(viewer[0].userID, "CLERK");
    EXPECT_EQ(statusWhileShown, "Generating Report");
    ASSERT_EQ(clear.calls.size(), 1u);
    ASSERT_EQ(fill.calls.size(), 1u);
    EXPECT_EQ(fill.calls[0][1].Text(), "CLERK");
    EXPECT_EQ(ui::desktop().StatusText(1), "");
    EXPECT_EQ(ui::desktop().MousePointer(), ui::vbDefault);
}

// The statement is filled from the bill the admission number points to: the in-patient bill for an
// admission, the out-patient bill for the emergency-room out-patient GEBA computes here.
TEST_F(ComputePrint, ChargesComeFromTheBillOfTheAdmissionsKind) {
    struct Case {
        const char* client;
        const char* idNum;
        bool outPatientBill;
    } cases[] = {{"DEMO", "24000098", false}, {"GEBA", "24000502B", true}};
    // Gives the out-patient admission a bill line of its own, so that its statement has something
    // to show when the work table is counted below.
    Seed("INSERT INTO billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, Amount, Quantity, TransDate) "
         "VALUES ('24000502B', 'PH', 'MED0530', 450.00, 2, '2024-03-12 10:00:00')");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idNum);
        app::Shared().ClientName = c.client;
        // Both spies are made anew for each case, so the calls of the first admission are not
        // counted for the second.
        testsupport::ProcSpy inPatient("Medic_ChargesPatient");
        testsupport::ProcSpy outPatient("Medic_ChargesPatientOP");
        frmMedComputationACR& w = OpenOn(c.idNum);
        ExpectViewer();
        w.cmdCharges.Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        // Whole lists are compared, so the right procedure must run once with this admission and
        // the other not at all. For 24000502B the in-patient list must be empty and the
        // out-patient list must hold that one number.
        EXPECT_EQ(inPatient.FirstArguments(),
                  c.outPatientBill ? std::vector<std::string>{} : std::vector<std::string>{c.idNum});
        EXPECT_EQ(outPatient.FirstArguments(),
                  c.outPatientBill ? std::vector<std::string>{c.idNum} : std::vector<std::string>{});
        // The statement is not empty.
        EXPECT_NE(Scalar(std::string("Select count(*) from Medicare..tbMedRepCharges where IDNum = '") +
                         c.idNum + "'"),
                  "0");
        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        w.Unload();
    }
}

TEST_F(ComputePrint, RefusedChargesStatementGivesThePointerBack) {
    testsupport::ProcSpy fill("Medic_ChargesPatient", "deadlock");
    frmMedComputationACR& w = OpenOn(kComputed);
    // The error is not turned into a message here but leaves the click. The status text and the
    // pointer must still be put back on the way out, or the program would go on looking busy.
    EXPECT_THROW(w.cmdCharges.Click(), db::Error);
    EXPECT_TRUE(viewer.empty());
    EXPECT_EQ(ui::desktop().StatusText(1), "");
    EXPECT_EQ(ui::desktop().MousePointer(), ui::vbDefault);
}

TEST_F(ComputePrint, InsurerCoveredItemsAskTheViewerForReport66) {
    frmMedComputationACR& w = OpenOn(kComputed);
    // The viewer has no definition of that report yet: it says so itself; the window's part is the
    // report number and the properties it handed over.
    if (!print::frmView::HasEntry(66))
        desk.ExpectMsgBox(print::frmView::OpenFailureText, ui::vbOK);
    else
        ExpectViewer();
    w.cmdMedItems.Click();
    // Read from the viewer itself and not from the recorded calls, because nothing is recorded in
    // the branch where the viewer only reports that it could not open the report.
    const print::frmView& v = ui::Forms::Get<print::frmView>();
    EXPECT_EQ(v.WhatReport, 66);
    EXPECT_EQ(v.IdNum, kComputed);
    EXPECT_EQ(v.UserID, "CLERK");
    EXPECT_EQ(v.PatientName, w.lblPatInfo(0).Caption());
    EXPECT_EQ(ui::desktop().StatusText(1), "");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// =======================================================================================================
// The main window's Claim Form 2 commands
// =======================================================================================================

using shelltest::MainWindowFixture;

// The index of the Posted tab and of its list. The claim's number stands in the column of the same
// index, but that is a separate number, so changing this one does not move the column.
constexpr int kPosted = 4;

class MainForm2 : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(apptest::ConnectSuiteComponents());
        shelltest::RegisterAllFakes();
        shell::WindowCatalogue::Register(shell::WindowOf<shelltest::Fake<0>>("frmViewForm2")
                                             .Property("IdNum", &shelltest::Fake<0>::IdNum));
        AllRights(true);
    }
    // The main window on the Posted tab with the claim in the current row (column 4).
    shell::frmMedicare& OnPosted(const std::string& idNum) {
        shell::frmMedicare& f = Main();
        f.ssTabMed.Tab(kPosted);
        FillGrid(f.flexMSHList(kPosted), 6, {{"", "", "", "", idNum, ""}});
        return f;
    }
    std::string ClaimUser(const std::string& id) {
        auto rs = conn->Open("select ClaimUserID from Medicare..tbMedPatient where IDNum = '" + id + "'");
        return rs.IsEOF() ? "<none>" : rs.Fields(0).Text();
    }

    // The main window shows its progress in the desktop's status bar and not in a label of its
    // own, so the recorder reads it there.
    PrintRecorder printer{shell::frmMedicare::ClaimForm2Printer, [] { return ui::desktop().StatusText(1); }};
};

struct Form2Command {
    const char* name;
    // A pointer to the menu member, so that the table can name a command before any window exists.
    // The test applies it to the window it has opened.
    ui::Menu shell::frmMedicare::*item;
    int type;
    const char* status;
};

class MainForm2Command : public testsupport::CasesOnBothBackends<MainForm2, Form2Command> {};

TEST_P(MainForm2Command, PrintsThePostedClaimInItsLayoutAndRecordsTheUser) {
    const Form2Command& p = Case();
    // The blanks around the number stand for what a grid cell may hold. The number must arrive
    // trimmed, both as the printer's argument and in the shared state.
    shell::frmMedicare& f = OnPosted(" 24000061 ");
    ui::Menu& item = f.*p.item;
    EXPECT_TRUE(item.Enabled());
    EXPECT_TRUE(f.mnuMedicareClaim.Enabled());
    ASSERT_TRUE(item.UserClick());
    ASSERT_EQ(printer.calls.size(), 1u);
    const PrintCall& c = printer.calls[0];
    EXPECT_EQ(c.idNum, "24000061");
    EXPECT_EQ(c.currentIdNum, "24000061");
    EXPECT_EQ(c.printType, p.type);
    EXPECT_FALSE(c.hideDoctor);
    EXPECT_EQ(c.status, p.status);
    EXPECT_EQ(c.diagnoses, 5) << "the form's five diagnosis lines";
    EXPECT_EQ(ClaimUser("24000061"), "SUPER");
    EXPECT_EQ(ui::desktop().StatusText(1), "");
}

// Every command is run on every database backend. Types 3, 4 and 5 are the same numbers that the
// entry window uses for its first sheets, while 1 and 2 belong to the two old layouts, which the
// entry window's table does not have.
INSTANTIATE_TEST_SUITE_P(
    Commands, MainForm2Command,
    ::testing::Combine(
        dbtest::Backends(),
        ::testing::Values(
            Form2Command{"PreprintedNew", &shell::frmMedicare::mnuPPFNew, 4, "Generating Form II (Pre-printed)..."},
            Form2Command{"StandardNew", &shell::frmMedicare::mnuSFNew, 3, "Generating Form II..."},
            Form2Command{"Maternity", &shell::frmMedicare::mnuMaternity, 5, "Generating Form II (Pre-printed)..."},
            Form2Command{"PreprintedOld", &shell::frmMedicare::mnuPPFormOld, 2, "Generating Form II..."},
            Form2Command{"StandardOld", &shell::frmMedicare::mnuStandardForm2, 1, "Generating Form II..."})),
    testsupport::RowOnBackendName<Form2Command>([](const Form2Command& c) { return std::string(c.name); }));

// Claim Form 2 from the main window on the embedded demo and on a database server holding it.
class MainForm2Road : public testsupport::OnBothBackends<MainForm2> {};

TEST_P(MainForm2Road, StandardNewStaysTheStandardFormOnceTheNewFormsAreInUse) {
    // The day before the forms come into use, the day itself and a day long after. The type must
    // be 3 on each, so the date must not move this command to another layout.
    for (int daysAfter : {-1, 0, 400}) {
        app::Shared().ServerDate = app::Shared().FormsImplementationDate.AddDays(daysAfter);
        shell::frmMedicare& f = OnPosted("24000061");
        ASSERT_TRUE(f.mnuSFNew.UserClick());
    }
    ASSERT_EQ(printer.calls.size(), 3u);
    for (const PrintCall& c : printer.calls)
        EXPECT_EQ(c.printType, 3);
}

TEST_P(MainForm2Road, ReachesTheClaimForm2PreviewThroughTheRealPrinting) {
    RealPrintScope real;
    shell::frmMedicare::ClaimForm2Printer = print::PrintClaimForm2;
    shell::frmMedicare& f = OnPosted("24000061");
    ASSERT_TRUE(f.mnuSFNew.UserClick());
    ASSERT_EQ(real.previews.size(), 1u)
        << (desk.MessageBoxes().empty() ? "" : desk.MessageBoxes().back().text);
    EXPECT_EQ(real.previews[0].idNum, "24000061");
    EXPECT_EQ(real.previews[0].currentIdNum, "24000061");
    EXPECT_TRUE(real.previews[0].formOpen);
    EXPECT_EQ(ClaimUser("24000061"), "SUPER");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Reports > "Medicare Claim (Form II)", standard and pre-printed, ticks the stored disposition of the
// claim at ZALF (which prints the package fee) and GEBA (which prints its extras) as at any other hospital, whether or not the claim has a
// package; walked twice, the second print follows the record as it stands then.
TEST_P(MainForm2Road, FormTicksTheStoredDispositionAtEveryHospital) {
    RealPrintScope real;
    real.renderDispositions = true;
    shell::frmMedicare::ClaimForm2Printer = print::PrintClaimForm2;
    // Replaces whatever computation the claim had by one row with a package and a case rate, so
    // that the forms are printed for a claim with a package.
    Seed("DELETE FROM tbMedActual WHERE IDNum = '24000061'");
    Seed("INSERT INTO tbMedActual (IDNum, UserID, PackageID, FirstICDRVS) VALUES ('24000061', 'CLERK', '104', "
         "'47562')");
    for (const char* client : {"ZALF", "TOLVA", "GEBA"})
        for (auto item : {&shell::frmMedicare::mnuSFNew, &shell::frmMedicare::mnuPPFNew})
            for (const char* d : {"I", "R", "H", "A", "E", "T"}) {
                const bool preprinted = item == &shell::frmMedicare::mnuPPFNew;
                SCOPED_TRACE(std::string(client) + (preprinted ? " pre-printed " : " standard ") + d);
                app::Shared().ClientName = client;
                // The stored record is changed before each print, so a print that reused what it
                // had loaded for the previous one would tick the old box and fail.
                Seed(std::string("UPDATE tbMedConfinementInfo SET PatientDisposition = '") + d +
                     "' WHERE idnum = '24000061'");
                shell::frmMedicare& f = OnPosted("24000061");
                const std::size_t before = real.previews.size();
                desk.ExpectMsgBox("Is it Hospital Claim?", ui::vbYes);
                ASSERT_TRUE((f.*item).UserClick());
                ASSERT_EQ(real.previews.size(), before + 1)
                    << (desk.MessageBoxes().empty() ? "" : desk.MessageBoxes().back().text);
                EXPECT_EQ(real.previews.back().file,
                          preprinted ? "NewClaimForm2_Preprinted.rpt" : "NewClaimForm2ACR.rpt");
                EXPECT_EQ(real.previews.back().dispositions, d);
                // The claim was not referred: no hospital's extras stand in the referral's place.
                EXPECT_EQ(real.previews.back().referred, "False");
            }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// At PWB a doctor's services too long for the form print "SEE ATTACHED" on it, and the attachment that
// follows the form prints them whole within their column, the date and fees beside them legible; printed
// again, the same.
TEST_P(MainForm2Road, PwbAttachesLongServicesWrappedWithinTheirColumn) {
    RealPrintScope real;
    shell::frmMedicare::ClaimForm2Printer = print::PrintClaimForm2;
    app::Shared().ClientName = "PWB";
    const std::string services =
        "GENERAL ENDOTRACHEAL ANESTHESIA WITH RAPID SEQUENCE INDUCTION, ARTERIAL LINE INSERTION, "
        "POSTOPERATIVE PAIN MANAGEMENT AND PACU CARE.";
    // Guards the premise of the test: the text has to stay too long for the form. Someone who
    // shortens it is stopped here and not by a puzzling failure further down.
    ASSERT_EQ(services.size(), 132u);
    Seed("UPDATE tbMedDoctors SET ServicePerformed = '" + services + "' WHERE IDNum = '24000802' AND DocType = 'A'");
    // The second pass catches anything the first leaves in the shared print state that would drop
    // the attachment or change it.
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        int attachments = 0;
        desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
            ASSERT_TRUE(v.Report) << v.LastFailure;
            if (v.WhatReport == 56) {
                // Other reports may pass through the viewer too, so only report 56, the
                // attachment, is counted and examined. The count must be one in each pass.
                ++attachments;
                const report::Document& doc = v.Report->Render();
                printtest::ExpectNoTextOverflowsOrOverlaps(doc);
                // The wrapped lines are separate text items that share one left edge, at 0.5 * 72
                // + 274 = 310 points. Joining them with blanks, without the column's heading, must
                // give back the whole sentence, so a line that is cut or lost shows up.
                std::string services56;
                for (const auto& item : doc.pages.at(0).items)
                    if (const auto* t = std::get_if<report::TextItem>(&item))
                        if (std::abs(t->box.x - (0.5 * 72 + 274)) < 0.01 && t->text != "SERVICES PERFORMED")
                            services56 += (services56.empty() ? "" : " ") + t->text;
                EXPECT_NE(services56.find(services), std::string::npos) << services56;
            }
            v.Unload();
        });
        shell::frmMedicare& f = OnPosted("24000802");
        ASSERT_TRUE(f.mnuSFNew.UserClick());
        EXPECT_EQ(attachments, 1);
        EXPECT_TRUE(print::Form2State().ServicesSeeAttached);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
}

TEST_P(MainForm2Road, OtherTabsDoNothing) {
    shell::frmMedicare& f = OnPosted("24000061");
    const std::string user = ClaimUser("24000061");
    // Tabs 0 to 3 are those before the Posted tab. The claim is still in the Posted list while
    // they are tried, so it is the current tab and not an empty list that must stop the commands.
    for (int tab = 0; tab < kPosted; ++tab) {
        f.ssTabMed.Tab(tab);
        f.mnuPPFNew.Click();
        f.mnuStandardForm2.Click();
    }
    EXPECT_TRUE(printer.calls.empty());
    EXPECT_EQ(ClaimUser("24000061"), user);
}

TEST_P(MainForm2Road, UnsavedClaimOrEmptyListPrintsNothingAndSaysNothing) {
    for (const char* id : {"NO-SUCH", ""}) {
        shell::frmMedicare& f = OnPosted(id);
        f.mnuPPFNew.Click();
        EXPECT_EQ(ui::desktop().StatusText(1), "");
    }
    EXPECT_TRUE(printer.calls.empty());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_P(MainForm2Road, DiagnosisLinesCompletedToFiveButNeverCut) {
    Seed("DELETE FROM tbMedDiagnosis WHERE IDNum = '24000066'");
    shell::frmMedicare& f = OnPosted("24000066");
    // The first print finds no diagnosis rows and must still hand over five lines. The rows added
    // next make six, which the second print must hand over uncut, so the claim has to be loaded
    // again for each print.
    f.mnuSFNew.Click();
    for (int k = 1; k <= 6; ++k)
        Seed("INSERT INTO tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES ('24000066', '" +
             std::to_string(k) + "', 'DX " + std::to_string(k) + "', 'A0" + std::to_string(k) + "')");
    f.mnuSFNew.Click();
    ASSERT_EQ(printer.calls.size(), 2u);
    EXPECT_EQ(printer.calls[0].diagnoses, 5) << "no diagnoses: five empty lines";
    EXPECT_EQ(printer.calls[1].diagnoses, 6) << "six diagnoses: nothing added";
    // Only the loaded claim got the lines.
    auto rs = conn->Open("select count(*) from Medicare..tbMedDiagnosis where IDNum = '24000066'");
    // Six and not eleven: the five empty lines of the first print were not written to the table.
    EXPECT_EQ(rs.Fields(0).Text(), "6");
}

TEST_P(MainForm2Road, FailedPrintIsReportedAndRecordsNoUser) {
    // A user other than the one signed in is stored first. A print that succeeds records SUPER, so
    // CLERK still standing there shows that the failed one wrote nothing.
    Seed("UPDATE tbMedPatient SET ClaimUserID = 'CLERK' WHERE IDNum = '24000061'");
    printer.fail = "no Claim Form 2 definition";
    shell::frmMedicare& f = OnPosted("24000061");
    desk.ExpectMsgBox("ERROR : no Claim Form 2 definition", ui::vbOK);
    f.mnuPPFNew.Click();
    EXPECT_EQ(ClaimUser("24000061"), "CLERK");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// What an entry window hands to the printing comes, for the main window's commands, from the claim being
// printed and the command: never from the claim an entry window printed before.
TEST_P(MainForm2Road, HandOverValuesComeFromThePrintedClaim) {
    // The patient counts as expired when either the condition or the stored disposition is "E".
    // The date of death is passed on only then: the first row has a certificate but no "E" and
    // gives an empty text, while in the fourth the disposition alone is enough and 23:05 becomes
    // "11:05 PM".
    struct Case {
        const char* condition;
        const char* disposition; // nullptr: no confinement record
        const char* death;       // nullptr: no death certificate
        bool expired;
        const char* deathText;
    } cases[] = {
        {"D", nullptr, "2024-01-15 09:30:00", false, ""},
        {"E", nullptr, "2024-01-15 09:30:00", true, "01/15/2024 09:30 AM"},
        {"E", nullptr, nullptr, true, ""},
        {"D", "E", "2024-01-14 23:05:00", true, "01/14/2024 11:05 PM"},
        {"D", "I", nullptr, false, ""},
    };
    for (const auto& k : cases) {
        Seed(std::string("UPDATE tbMedPatient SET PatientCondition = '") + k.condition +
             "' WHERE IDNum = '24000061'");
        Seed("DELETE FROM tbMedConfinementInfo WHERE idnum = '24000061'");
        if (k.disposition)
            Seed(std::string(
                     "INSERT INTO tbMedConfinementInfo (idnum, PatientDisposition) VALUES ('24000061', '") +
                 k.disposition + "')");
        // Certificates are stored by the patient's hospital number and not by the claim's number.
        // The old one is deleted in each round, so a row without a certificate does not pick up
        // the previous row's.
        Seed("DELETE FROM patient_data.tbMasterDeathCertificate WHERE Hospnum = '000119'");
        if (k.death)
            Seed(std::string("INSERT INTO patient_data.tbMasterDeathCertificate (Hospnum, DeathTime) VALUES "
                             "('000119', '") +
                 k.death + "')");
        // An entry window printed another claim before.
        auto& s = app::Shared();
        // Set to the opposite of what the round expects, so a command that left the flag alone
        // would fail in every row. The values below are likewise ones that no row expects.
        s.PatientExpired = !k.expired;
        s.DeathDateTime = "03/07/2012 02:15 PM";
        s.PayOrService = "Service";
        s.PayToOption = "Pay to the Chief";
        s.TransactionDates = "03/01 & 03/08/2024";
        s.PrintPreprinted = true;
        s.PrintMaternityPackage = true;

        shell::frmMedicare& f = OnPosted("24000061");
        ASSERT_TRUE(f.mnuSFNew.UserClick());
        ASSERT_FALSE(printer.calls.empty());
        // The recorder collects the calls of all rounds, so the latest one belongs to this round.
        const PrintCall& c = printer.calls.back();
        EXPECT_EQ(c.expired, k.expired) << k.condition;
        EXPECT_EQ(c.deathDateTime, k.deathText) << k.condition;
        EXPECT_EQ(c.payOrService, "");
        EXPECT_EQ(c.payTo, "");
        EXPECT_EQ(c.transactionDates, "");
        EXPECT_FALSE(c.preprinted);
        EXPECT_FALSE(c.maternity);
    }
    // The command's own layout sets the paper and the maternity box.
    shell::frmMedicare& f = OnPosted("24000061");
    ASSERT_TRUE(f.mnuPPFNew.UserClick());
    EXPECT_TRUE(printer.calls.back().preprinted);
    EXPECT_FALSE(printer.calls.back().maternity);
    ASSERT_TRUE(f.mnuMaternity.UserClick());
    EXPECT_FALSE(printer.calls.back().preprinted);
    EXPECT_TRUE(printer.calls.back().maternity);
}

TEST_P(MainForm2Road, CommandsNeedThePostedTabAndTheForm2Right) {
    shell::frmMedicare& f = OnPosted("24000061");
    f.EnableDisableOptions(kPosted);
    EXPECT_TRUE(f.mnuMedicareClaim.Enabled());
    EXPECT_TRUE(f.tbMedicare.Buttons(11).Enabled());
    EXPECT_TRUE(f.CommandBuilt(f.mnuStandardForm2));
    app::Shared().RightForm2 = false;
    // The commands are worked out again only when this is called, so each change of a right or a
    // tab below is followed by it before the state is read.
    f.EnableDisableOptions(kPosted);
    EXPECT_FALSE(f.mnuMedicareClaim.Enabled());
    // The toolbar's "Medicare Claim ( Form II )" prints the same form: the same right.
    EXPECT_FALSE(f.tbMedicare.Buttons(11).Enabled());
    EXPECT_FALSE(f.tbMedicare.UserClickButton(11));
    EXPECT_TRUE(printer.calls.empty());
    app::Shared().RightForm2 = true;
    // Any tab but the Posted one would do here. The right has just been given back, so the tab
    // alone must be what disables the menu.
    f.EnableDisableOptions(3);
    EXPECT_FALSE(f.mnuMedicareClaim.Enabled());
    // Without the Claim Form 2 preview nothing can print.
    shell::WindowCatalogue::Unregister("frmViewForm2");
    EXPECT_FALSE(f.CommandBuilt(f.mnuPPFNew));
}

// =======================================================================================================
// One printer for every window
// =======================================================================================================

// Whatever window asks, Claim Form 2 goes through the one printer: a recorder put in its place sees every
// window's prints, and by default it is the real printing.
TEST(ClaimForm2Seam, EveryWindowPrintsThroughTheOnePrinter) {
    // Addresses are compared and not contents: the windows must refer to one and the same object.
    // Two slots that merely held the same function would part as soon as a recorder replaced one
    // of them.
    EXPECT_EQ(&frmEntryACR::ClaimForm2Printer, &print::ClaimForm2Printer());
    EXPECT_EQ(&shell::frmMedicare::ClaimForm2Printer, &print::ClaimForm2Printer());
    using Print = void (*)(const std::string&, int16_t, bool);
    // The function object gives its target only for the exact type it holds, and null for any
    // other, such as a recorder's lambda left behind. Null is ruled out first because the pointer
    // is dereferenced below.
    const Print* real = print::ClaimForm2Printer().target<Print>();
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(*real, &print::PrintClaimForm2);
}

// The tests of this suite run only through this line, once for each database backend.
INSTANTIATE_TEST_SUITE_P(Backends, MainForm2Road, dbtest::Backends(), dbtest::BackendName);

} // namespace
