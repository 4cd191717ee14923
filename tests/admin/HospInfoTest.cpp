// "Hospital Info" from the Options menu: every setting the window edits is stored, read back by the
// start-up loaders and the claim object, and shown again when the window is reopened.
#include <gtest/gtest.h>

#include <string>

#include "admin/AdminFixture.h"
#include "admin/frmHospInfo.h"
#include "app/Settings.h"
#include "app/Shared.h"
#include "print/frmView.h"
#include "suite/ClaimObject.h"
#include "suite/Components.h"
#include "suite/Pickers.h"
#include "support/ReportText.h"
#include "transmittal/EClaimsDocument.h"
#include "transmittal/frmXML.h"

namespace {

// Queued just before each save that should succeed, and left out where a save should be refused.
constexpr const char* kSaved =
    "Settings has been successfully saved.  Restart module in order for new settings to take effect.";

// The boxes are addressed by index: 0 name, 1 address, 2 accreditation number, 3 beds, 4 category,
// 5 PCF, 6 account code, 7 account name, 8 package name, 9 package code, 10 administrator, 11
// administrator's title, and 12 the name GetMSSD returns.
class HospInfo : public admintest::AdminFixture {
protected:
    // Opens the window from the menu and lets `act` work in it.
    void Open(std::function<void(admin::frmHospInfo&)> act) {
        desk.OnModal<admin::frmHospInfo>("frmHospInfo", std::move(act));
        ASSERT_TRUE(Main().mnuHospitalInfo.UserClick());
    }
    // Types a new text into a box as the clerk does: focus, select all, type, leave.
    static void Retype(admin::frmHospInfo& w, int box, const std::string& text) {
        // Fails when the box left behind keeps the focus, as the account box does with an unknown
        // code. The focus stays here after typing, so this box's own check on leaving runs only
        // when something else takes the focus.
        ASSERT_TRUE(w.txtHospInfo(box).SetFocus());
        w.txtHospInfo(box).SelectAll();
        // Typing an empty string would leave the selected text in place; a backspace erases it.
        w.Type(text.empty() ? std::string("\b") : text);
    }
};

TEST_F(HospInfo, EverySettingRoundTripsThroughTheStartUpLoaders) {
    // Gives code NB01 a package to be looked up, so that box 8 can show its name.
    Seed("INSERT INTO tbMedPackage (PackageID, Package) VALUES ('NB01', 'NEWBORN CARE PACKAGE')");
    Open([&](admin::frmHospInfo& w) {
        EXPECT_EQ(w.Caption(), "Hospital Info");
        EXPECT_EQ(w.txtHospInfo(0).Text(), "SAN LORENZO RUIZ GENERAL HOSPITAL");
        EXPECT_EQ(w.txtHospInfo(5).Text(), "40.00");
        EXPECT_EQ(w.txtHospInfo(7).Text(), "PHILIPPINE HEALTH INSURANCE CORPORATION")
            << "the stored account's name";
        // The apostrophe is deliberate: the row stores it as a backquote while the claim object in
        // memory keeps it, so the two can be told apart below.
        Retype(w, 0, "ST. JUDE'S MEDICAL CENTER");
        Retype(w, 1, "88 TAFT AVENUE, MANILA");
        Retype(w, 2, "H99000001");
        Retype(w, 3, "199");
        // The spinner steps from the text just typed, 199 to 200, so the stored 200 covers both
        // the typing and the step.
        ASSERT_TRUE(w.upBeds.UserUp()); // 200
        Retype(w, 4, "3");
        Retype(w, 5, "45.5");
        Retype(w, 6, "maxi"); // typed lower case, upper-cased as typed
        Retype(w, 9, "NB01");
        Retype(w, 10, "DR. JOSE RIZAL");
        Retype(w, 11, "CHIEF OF HOSPITAL");
        Retype(w, 12, "MA. CLARA DE LOS SANTOS");
        EXPECT_EQ(w.txtHospInfo(7).Text(), "MAXICARE HEALTHCARE CORPORATION")
            << "leaving the account box looked it up";
        EXPECT_EQ(w.txtHospInfo(8).Text(), "NEWBORN CARE PACKAGE");
        ASSERT_TRUE(w.dtpFormsDate.UserSetValue(rt::DateTime::FromParts(2013, 2, 1)));
        ASSERT_TRUE(w.dtpBenefitsDate.UserSetValue(rt::DateTime::FromParts(2012, 7, 15)));
        ASSERT_TRUE(w.chkPhase1(0).UserClick());
        ASSERT_TRUE(w.chkPhase1(1).UserClick());
        ASSERT_TRUE(w.chkReportDescription.UserClick()); // on in the demo: now off
        desk.ExpectMsgBox(kSaved, ui::vbOK);
        // The account, package and other boxes have all been left by now, so the save sees the
        // looked-up values.
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded()) << "a good save closes the window";
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    // Stored: the quote of the name as the hospital's records keep it.
    EXPECT_EQ(Scalar("SELECT HospitalName FROM tbMedHospital"), "ST. JUDE`S MEDICAL CENTER");
    EXPECT_EQ(Scalar("SELECT NewBornPackageID FROM tbMedHospital"), "NB01");
    EXPECT_EQ(Scalar("SELECT Beds FROM tbMedHospital"), "200");

    // The shared state refreshed at once ...
    auto& s = app::Shared();
    // Checked before the reset, so these values come from the save itself and not from a loader.
    EXPECT_DOUBLE_EQ(s.PCF, 45.5);
    EXPECT_EQ(s.Administrator, "DR. JOSE RIZAL");
    EXPECT_TRUE(s.ActivatePhase1);
    EXPECT_EQ(s.ClassMedicareObject->Hospital.Name, "ST. JUDE'S MEDICAL CENTER")
        << "the claim object keeps the name as typed until the program closes";

    // ... and a new start-up reads every value back.
    app::ResetShared();
    // The state has been reset, so a value that matches below must have been read from the
    // database.
    auto& n = app::Shared();
    // The user and the suite components are set up again before the loaders run, since the claim
    // object is read further down.
    n.CurrentUser = testsupport::SignedInUser(conn, "SUPER", "super");
    ASSERT_TRUE(apptest::ConnectSuiteComponents());
    // The loaders all take and return nothing, so a list of function pointers can run them in
    // order. A setting read by another loader needs that loader added here.
    for (void (*step)() :
         {app::LoadPCF, app::LoadHospitalFlags, app::LoadHospitalSettings, app::GetServerDate,
          app::LoadHospitalInfo, app::LoadBuildFileSetting, app::LoadPhaseSettings})
        step();
    EXPECT_DOUBLE_EQ(n.PCF, 45.5);
    EXPECT_EQ(n.AccountNum, "MAXI");
    EXPECT_EQ(n.Administrator, "DR. JOSE RIZAL");
    EXPECT_EQ(n.AdminTitle, "CHIEF OF HOSPITAL");
    EXPECT_EQ(n.FormsImplementationDate, rt::DateTime::FromParts(2013, 2, 1));
    EXPECT_EQ(n.BenefitsImplementationDate, rt::DateTime::FromParts(2012, 7, 15));
    EXPECT_TRUE(n.ActivatePhase1);
    EXPECT_TRUE(n.ActivatePhase1_2);
    EXPECT_FALSE(n.isAllowShowReportDescription);
    EXPECT_EQ(app::GetMSSD(), "MA. CLARA DE LOS SANTOS");
    const suite::ClaimHospital& h = n.ClassMedicareObject->Hospital;
    // The name now comes from the row, so it carries the backquote where the claim object had the
    // apostrophe before the reset.
    EXPECT_EQ(h.Name, "ST. JUDE`S MEDICAL CENTER");
    EXPECT_EQ(h.Street, "88 TAFT AVENUE, MANILA");
    EXPECT_EQ(h.AccreditationNo, "H99000001");
    EXPECT_EQ(h.Beds, "200");
    EXPECT_EQ(h.Category, "3");

    // Reopened, the window shows what was saved.
    Open([&](admin::frmHospInfo& w) {
        // The amount typed as 45.5 is shown with two decimals.
        EXPECT_EQ(w.txtHospInfo(5).Text(), "45.50");
        EXPECT_EQ(w.txtHospInfo(6).Text(), "MAXI");
        EXPECT_EQ(w.txtHospInfo(9).Text(), "NB01");
        EXPECT_EQ(w.txtHospInfo(12).Text(), "MA. CLARA DE LOS SANTOS");
        EXPECT_EQ(w.dtpFormsDate.Value(), rt::DateTime::FromParts(2013, 2, 1));
        EXPECT_EQ(w.chkPhase1(1).Value(), ui::vbChecked);
        EXPECT_EQ(w.chkReportDescription.Value(), ui::vbUnchecked);
        ASSERT_TRUE(w.UserClose());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A hospital that renames itself in Hospital Information: the transmittal letter, the report headings and the
// eClaims file name it with what the clerk typed, at once and after the next start.
TEST_F(HospInfo, TheNameAndAccreditationTypedAreOnTheLetterTheReportsAndTheEClaimsFile) {
    Open([&](admin::frmHospInfo& w) {
        Retype(w, 0, "ST. JUDE MEDICAL CENTER");
        Retype(w, 1, "88 TAFT AVENUE, MANILA");
        Retype(w, 2, "H99000001");
        desk.ExpectMsgBox(kSaved, ui::vbOK);
        ASSERT_TRUE(w.cmdSave.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    // This is a static setting of frmView, so it serves every report printed below and is set
    // again at the end of the test.
    print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
    // What the viewer prints for a report number, as its pages' texts.
    auto printed = [&](int whatReport, int reportType, const std::function<void(print::frmView&)>& set) {
        // Filled by the handler while Show is running and returned afterwards. It stays empty when
        // no report was made, and then the searches for the hospital's name fail.
        std::string text;
        desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
            if (v.Report) text = testsupport::PageText(v.Report->Render());
            // Unloading ends the modal Show. The check is there because the viewer may already be
            // unloaded.
            if (v.IsLoaded()) v.Unload();
        });
        // The fields are set on the form before Show, which makes the report from them; they are
        // 16 bits wide, hence the casts.
        auto& v = ui::Forms::Get<print::frmView>();
        v.WhatReport = static_cast<int16_t>(whatReport);
        v.ReportType = static_cast<int16_t>(reportType);
        set(v);
        // An error while the report is made becomes a test failure carrying the viewer's own
        // message, and the remaining reports are still tried.
        try {
            v.Show(ui::vbModal);
        } catch (const ui::ScriptError& e) {
            ADD_FAILURE() << e.what() << ": " << v.LastFailure;
        }
        return text;
    };
    // Run twice, after the save and after the reload; the trace tells which run failed.
    auto letterAndLogBook = [&](const char* when) {
        SCOPED_TRACE(when);
        const std::string letter = printed(3, 0, [](print::frmView& v) {
            v.Address1 = "ROXAS BOULEVARD";
            v.DateSigned = "06/20/2024";
            v.MedicType = "SSS";
        });
        EXPECT_NE(letter.find("ST. JUDE MEDICAL CENTER"), std::string::npos) << letter;
        EXPECT_NE(letter.find("88 TAFT AVENUE, MANILA"), std::string::npos) << letter;
        const std::string logBook = printed(6, 1, [](print::frmView& v) {
            v.StartDate = "01/01/2024";
            v.EndDate = "12/31/2024";
        });
        EXPECT_NE(logBook.find("ST. JUDE MEDICAL CENTER"), std::string::npos) << logBook;
        // The demo hospital's name must also be gone, since a heading could otherwise carry both
        // names.
        EXPECT_EQ(logBook.find("SAN LORENZO"), std::string::npos) << logBook;
    };
    letterAndLogBook("at once");

    // The eClaims file sends the accreditation number typed, and its name begins with it.
    auto d = transmittal::BuildClaimsXML(*conn, {"T2024-0012", "03/04/2024", "T"}, "https://files.example/soa.enc");
    // Stops here on a null document, because the next line dereferences it.
    ASSERT_NE(d.xml, nullptr);
    EXPECT_NE(d.xml->Text().find("pHospitalCode='H99000001'"), std::string::npos) << d.xml->Text().substr(0, 300);
    // The window is never shown: its fields are filled and its list loaded directly, which is what
    // GetXMLNumber is given to work from.
    auto& x = ui::Forms::Get<transmittal::frmXML>();
    x.TransmittalNum = "T2024-0012";
    x.TransDate = "03/04/2024";
    x.LoadPatientList();
    // rfind with position 0 tests for a prefix: H99000001 followed by the transmittal date
    // 03/04/2024 as year, month and day, 240304.
    EXPECT_EQ(x.GetXMLNumber().rfind("H99000001240304", 0), 0u) << x.GetXMLNumber();

    // After the next start, the same name, from the same row.
    app::Shared().HospitalName = app::Shared().HospitalAddress = "";
    // Both texts were blanked just before, so the name found afterwards can only have come from
    // this loader.
    app::LoadHospitalInfo();
    EXPECT_EQ(app::Shared().HospitalName, "ST. JUDE MEDICAL CENTER");
    letterAndLogBook("after a start");
    print::frmView::SetProgramFolder("");
}

TEST_F(HospInfo, AnUnknownAccountIsRefusedAndAClearedOneSavesEmpty) {
    Open([&](admin::frmHospInfo& w) {
        Retype(w, 6, "NOSUCH");
        desk.ExpectMsgBox("Account Code does not exist...", ui::vbOK);
        // The result is not asserted because this move is meant to fail: leaving the box checks
        // the code, raises the message and takes the focus back.
        w.txtHospInfo(10).SetFocus();
        EXPECT_TRUE(w.txtHospInfo(6).HasFocus()) << "the focus stays in the account box";
        w.txtHospInfo(6).SelectAll();
        w.Type("\b");
        // An empty code may be left without a message, so none is queued for this move.
        w.txtHospInfo(10).SetFocus();
        EXPECT_EQ(w.txtHospInfo(7).Text(), "") << "the name goes with the code";
        desk.ExpectMsgBox(kSaved, ui::vbOK);
        ASSERT_TRUE(w.cmdSave.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Scalar("SELECT AccountNum FROM tbMedHospital"), "");
}

TEST_F(HospInfo, TheAccountListingPicksAndClosingItChangesNothing) {
    Open([&](admin::frmHospInfo& w) {
        // Registered by form name alone, as closing needs nothing beyond ui::Form; the second
        // handler names the concrete type to reach its search box and OK button.
        desk.OnModal("frmCompanyList", [](ui::Form& f) { f.UserClose(); });
        ASSERT_TRUE(w.cmdAccountSearch.UserClick());
        EXPECT_EQ(w.txtHospInfo(6).Text(), "PHIC") << "closed without a choice";
        desk.OnModal<suite::frmPickList>("frmCompanyList", [](suite::frmPickList& f) {
            f.txtSearch.UserSetText("PCSO");
            f.cmdOK.UserClick();
        });
        ASSERT_TRUE(w.cmdAccountSearch.UserClick());
        // Picking fills both the code and its name, without the box having to be typed in or left.
        EXPECT_EQ(w.txtHospInfo(6).Text(), "PCSO");
        EXPECT_EQ(w.txtHospInfo(7).Text(), "PHILIPPINE CHARITY SWEEPSTAKES OFFICE");
        ASSERT_TRUE(w.UserClose());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    // The window held PCSO when it was closed, yet the row still has the old code, because only
    // cmdSave writes.
    EXPECT_EQ(Scalar("SELECT AccountNum FROM tbMedHospital"), "PHIC") << "closing saves nothing";
}

TEST_F(HospInfo, BedsUpDown) {
    Open([&](admin::frmHospInfo& w) {
        Retype(w, 3, "0");
        // The click itself is accepted at the lower limit; the number simply stays at 0.
        ASSERT_TRUE(w.upBeds.UserDown());
        EXPECT_EQ(w.txtHospInfo(3).Text(), "0") << "no beds below zero";
        w.txtHospInfo(3).SetFocus();
        w.txtHospInfo(3).SelectAll();
        w.Type("\b");
        // An empty beds box counts as zero, so one step up gives 1.
        ASSERT_TRUE(w.upBeds.UserUp());
        EXPECT_EQ(w.txtHospInfo(3).Text(), "1");
        ASSERT_TRUE(w.UserClose());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// One entry the save must refuse: the box, the text typed into it, and the message that names the
// field.
struct WrongEntry {
    int box;
    const char* text;
    const char* message;
};

TEST_F(HospInfo, WrongEntriesAreNamedAndNothingIsSent) {
    // Each entry has to be valid as a whole: the first begins like a number but goes on as SQL,
    // 1O0 contains a letter O, and 40.001 is refused even though it would round to 40.00.
    const WrongEntry cases[] = {
        {5, "12.5,0); delete from tbMedSignatory; --", "Invalid PCF! Please enter an amount."},
        {5, "", "Invalid PCF! Please enter an amount."},
        {5, "-3", "Invalid PCF! Please enter an amount."},
        {5, "40.125", "Invalid PCF! Please enter an amount."}, // a third decimal is no amount shown
        {5, "40.001", "Invalid PCF! Please enter an amount."},
        {4, "4", "Invalid Category! Please enter 1 - Primary, 2 - Secondary or 3 - Tertiary."},
        {3, "1O0", "Invalid number of Beds! Please verify."},
        {3, "12.5", "Invalid number of Beds! Please verify."},
    };
    // One window serves all the cases, because a refused save leaves it open.
    Open([&](admin::frmHospInfo& w) {
        for (const WrongEntry& c : cases) {
            SCOPED_TRACE(c.text);
            // The old text is put back after each case, so only one box is wrong at a time and the
            // message can only be about that one.
            const std::string before = w.txtHospInfo(c.box).Text();
            Retype(w, c.box, c.text);
            desk.ExpectMsgBox(c.message, ui::vbOK, "Message");
            ASSERT_TRUE(w.cmdSave.UserClick());
            // A refused save also moves the focus to the box that has to be corrected.
            EXPECT_TRUE(w.txtHospInfo(c.box).HasFocus());
            Retype(w, c.box, before);
        }
        // A PCF written with grouping is still an amount.
        Retype(w, 5, "1,250.75");
        desk.ExpectMsgBox(kSaved, ui::vbOK);
        ASSERT_TRUE(w.cmdSave.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    // The grouping comma is dropped on the way to the row: 1,250.75 is stored as 1250.75.
    EXPECT_EQ(Scalar("SELECT PCF FROM tbMedHospital"), "1250.75");
    // The signatory row is still there, so the SQL typed into the PCF box was never run.
    EXPECT_EQ(Count("SELECT count(*) FROM tbMedSignatory"), 1);
}

// The PCF stored is the one the window shows and the computations use, from the save on and after the
// next start: trailing zeros after the centavos are no third decimal.
TEST_F(HospInfo, ThePcfStoredIsThePcfShown) {
    // Follows one amount through its forms: 40.1 is stored as 40.1, shown as 40.10 and used as
    // 40.1. Blanks around the digits and zeros after the centavos are dropped, so " 38 " is stored
    // as 38 and 40.120 as 40.12.
    struct Case {
        const char* typed;
        const char* stored;
        const char* shown;
        double used;
    } cases[] = {
        {"40.120", "40.12", "40.12", 40.12}, {"40.1", "40.1", "40.10", 40.1}, {" 38 ", "38", "38.00", 38}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Open([&](admin::frmHospInfo& w) {
            Retype(w, 5, c.typed);
            desk.ExpectMsgBox(kSaved, ui::vbOK);
            ASSERT_TRUE(w.cmdSave.UserClick());
        });
        EXPECT_EQ(Scalar("SELECT PCF FROM tbMedHospital"), c.stored);
        EXPECT_DOUBLE_EQ(app::Shared().PCF, c.used) << "used from the save on";
        // Reads the PCF from the row again, as the start-up does, so the shared value no longer
        // depends on what the save left in memory.
        app::LoadPCF();
        EXPECT_DOUBLE_EQ(app::Shared().PCF, c.used) << "and after the next start";
        // Reopened and saved for something else, the PCF stays what it was.
        Open([&](admin::frmHospInfo& w) {
            EXPECT_EQ(w.txtHospInfo(5).Text(), c.shown);
            Retype(w, 11, "CHIEF OF HOSPITAL");
            desk.ExpectMsgBox(kSaved, ui::vbOK);
            ASSERT_TRUE(w.cmdSave.UserClick());
        });
        // The second save started from the shown text, for instance 40.10, and must still store
        // 40.1; otherwise a save for another setting would alter the PCF row.
        EXPECT_EQ(Scalar("SELECT PCF FROM tbMedHospital"), c.stored);
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(HospInfo, WithVerificationOnARefusedSupervisorSavesNothing) {
    // With this flag on, the save has to pass the validation window before anything is written.
    app::Shared().isAllowUserVerification = true;
    Open([&](admin::frmHospInfo& w) {
        Retype(w, 10, "NOBODY");
        // Closing the validation window counts as a refusal. No message box is queued, and the
        // hospital window stays open with the typed name unsaved.
        desk.OnModal("frmTransaction_UserValidation", [](ui::Form& f) { f.UserClose(); });
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(w.IsLoaded()) << "the window stays open";
        ASSERT_TRUE(w.UserClose());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    // The administrator from the demo data is still stored, so the typed NOBODY never reached the
    // row.
    EXPECT_EQ(Scalar("SELECT Administrator FROM tbMedHospital"), "DR. ANTONIO DELA CRUZ");
}

} // namespace
