// Nothing the clerk types or the claim holds is lost or stored wrongly by the entry window: the payers and
// outside purchases of a claim not computed yet, the package of a case rate taken out of use, everything
// typed before a print, the admission's own member number, the PTB answer of each claim, the times of
// admission and discharge, and the fields that are refused (at the box or cell, and at Save) instead of
// being stored as something else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntryFixture.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "platform/db/Error.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "suite/Pickers.h"

namespace {

using entrytest::EntryFixture;
using entrytest::frmEntryACR;
using rt::DateTime;

// The demo's saved in-patient claim without a computation row: PEÑARANDA, 10 to 14 February 2024.
using entrytest::kSavedClaim;

class EntryKeeps : public EntryFixture {
protected:
    void SetUp() override {
        EntryFixture::SetUp();
        saved_ = frmEntryACR::ClaimForm2Printer;
        frmEntryACR::ClaimForm2Printer = [this](const std::string& id, int16_t, bool) { printed.push_back(id); };
    }
    void TearDown() override {
        frmEntryACR::ClaimForm2Printer = saved_;
        EntryFixture::TearDown();
    }

    std::string Claim(const std::string& column, const std::string& id = kSavedClaim) {
        return Scalar("select " + column + " from tbMedPatient where IDNum = '" + id + "'");
    }
    std::string Computation(const std::string& column, const std::string& id = kSavedClaim) {
        return Scalar("select " + column + " from tbMedActual where IDNum = '" + id + "'");
    }
    // Presses Save; a save that went through closes the window.
    void Save(frmEntryACR& w) { ASSERT_TRUE(w.cmdSave.UserClick()); }
    void Print(frmEntryACR& w) { ASSERT_TRUE(w.cmdPrintClaim.UserClick()); }

    // A new admission of the demo's patient 000102, discharged, with no claim yet; `set` adjusts it.
    void Admission(const std::string& id, const std::string& set = "") {
        Seed("INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, Condition, DoctorID, Used_PHICMemberNumber) "
             "VALUES ('" +
             id + "', '000102', '2024-03-01 09:20:00', '2024-03-04 23:40:00', '1', 'D001', '19-000765432-1');" +
             (set.empty() ? "" : "UPDATE tbPatient SET " + set + " WHERE IDNum = '" + id + "';"));
    }

    std::vector<std::string> printed;

private:
    print::ClaimForm2PrintFunction saved_;
};

// ---- Item: a claim not computed yet keeps its payers and outside purchases ---------------------------

TEST_F(EntryKeeps, PayersAndOutsidePurchasesOfAClaimWithoutComputationAreStored) {
    // Saved by the Save button and by the print, each on a claim that has no computation row.
    for (bool byPrint : {false, true}) {
        SCOPED_TRACE(byPrint ? "print" : "save");
        ui::Forms::Reset();
        Seed("DELETE FROM tbMedActual WHERE IDNum = '24000098'");
        ASSERT_EQ(Computation("count(*)"), "0");
        frmEntryACR& w = OpenOn(kSavedClaim);
        w.optPaidBy(0).Value(ui::vbChecked);
        w.optPaidBy(2).Value(ui::vbChecked);
        w.optDocPaidBy(1).Value(ui::vbChecked);
        w.txtTotalDrugs.Text("1,250.50");
        w.txtTotalLab.Text("300");
        if (byPrint)
            Print(w);
        else
            Save(w);
        EXPECT_TRUE(desk.Done()) << desk.Pending();

        EXPECT_EQ(Computation("PaidBy"), "MBO");
        EXPECT_EQ(Computation("DocPaidBy"), "AHC");
        EXPECT_EQ(rt::CDbl(Computation("DrugsOutside")), 1250.5);
        EXPECT_EQ(rt::CDbl(Computation("LabOutside")), 300);
        EXPECT_EQ(Computation("HospNum"), "000102");
        // No clerk's name on it: nobody's computation yet, so the computing clerk may still compute it.
        EXPECT_EQ(Computation("isnull(UserID,'')"), "");
        EXPECT_FALSE(app::HasActualRecord(kSavedClaim));
        // Nor is the claim on the Computed list.
        EXPECT_TRUE(conn->Open("Medicare..Medic_PatientComputedListInOutByID '24000098', '1', '0', '0'").IsEOF());

        // And they come back at the next opening.
        ui::Forms::Reset();
        frmEntryACR& again = OpenOn(kSavedClaim);
        EXPECT_EQ(again.optPaidBy(0).Value(), ui::vbChecked);
        EXPECT_EQ(again.optPaidBy(1).Value(), ui::vbUnchecked);
        EXPECT_EQ(again.optDocPaidBy(1).Value(), ui::vbChecked);
        EXPECT_EQ(rt::CDbl(again.txtTotalDrugs.Text()), 1250.5);
    }
}

TEST_F(EntryKeeps, AComputedClaimKeepsItsComputationRowAsItWas) {
    Seed("INSERT INTO tbMedActual (IDNum, UserID, HospNum, MedDrug, isPTB) VALUES ('24000098', 'SUPER', '000102', "
         "2140, 'Y')");
    frmEntryACR& w = OpenOn(kSavedClaim);
    w.optPaidBy(1).Value(ui::vbChecked);
    Save(w);
    EXPECT_EQ(Computation("count(*)"), "1");
    EXPECT_EQ(Computation("UserID"), "SUPER");
    EXPECT_EQ(rt::CDbl(Computation("MedDrug")), 2140);
    EXPECT_EQ(Computation("PaidBy"), "AHC");
    EXPECT_TRUE(app::HasActualRecord(kSavedClaim));
}

// ---- Item: the package of a case rate taken out of use -------------------------------------------------

TEST_F(EntryKeeps, APackageTakenOutOfUseIsShownAndPrintedAsStored) {
    Seed("INSERT INTO tbMedActual (IDNum, UserID, HospNum, FirstICDRVS, PackageID, PackageIDSecondary) VALUES "
         "('24000098', 'CLERK', '000102', '44950', '103', '1');"
         "UPDATE tbMedPackage_New SET Status = 0 WHERE PackageID = '103';");
    frmEntryACR& w = OpenOn(kSavedClaim);
    EXPECT_EQ(w.cmbPackageID(0).Text(), "103");
    EXPECT_EQ(w.cmbPackage(0).Text(), "APPENDECTOMY");
    Print(w);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(Computation("PackageID"), "103");

    // A list that shows no package never writes an empty one over the stored.
    w.cmbPackageID(0).Text("");
    Print(w);
    EXPECT_EQ(Computation("PackageID"), "103");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- Item: what was typed before a print is stored by the print ----------------------------------------

TEST_F(EntryKeeps, APrintStoresEverythingASaveStores) {
    app::Shared().ClientName = "YQB"; // the hospital that keeps a transmittal category
    frmEntryACR& w = OpenOn(kSavedClaim);
    w.txtPatInfo(10).Text("01-234567890-1");
    w.optPat(1).Value(true); // the member's sex: female
    w.chkNewbornCP(2).Value(ui::vbChecked);
    w.chkNHSTRightEarP.Value(ui::vbChecked);
    w.txtNHSRegCardNo.Text("NHS-77");
    w.optRepresentativeRel(1).Value(true); // consent signed by a child
    w.cmbType.ListIndex(0);
    w.fraTrans.Visible(true);
    w.optOptions(1).Value(true); // pensioner
    Print(w);
    ASSERT_EQ(printed.size(), 1u);
    // Nothing changed since the print: closing asks nothing, and loses nothing.
    ASSERT_TRUE(w.cmdCancel.UserClick());
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    EXPECT_EQ(Scalar("select Own_PHICMemberNumber from tbMaster where HospNum = '000102'"), "012345678901");
    EXPECT_EQ(Scalar("select MemberSex from tbMedMember where MemberNumber = '19-000765432-1'"), "F");
    EXPECT_EQ(Scalar("select NewbornHearingScreeningTestRightEar from tbMedConfinementInfo where IDNum = "
                     "'24000098'"),
              "P");
    EXPECT_EQ(Scalar("select NewbornHearingScreeningRegistryCardNo from tbMedConfinementInfo where IDNum = "
                     "'24000098'"),
              "NHS-77");
    EXPECT_EQ(Claim("AprRelCode"), "C");
    EXPECT_NE(Claim("isnull(TransMemberType,'')"), "E"); // the demo's "E" gave way to the chosen category
}

// A print that fails once the claim is written (the form's report would not open) tells the clerk the claim
// was saved, as the other entry windows tell it; the typing is stored, and closing asks nothing.
TEST_F(EntryKeeps, APrintThatFailsAfterTheWriteSaysTheClaimWasSaved) {
    frmEntryACR::ClaimForm2Printer = [](const std::string&, int16_t, bool) {
        throw db::Error("The report could not be opened.", "");
    };
    frmEntryACR& w = OpenOn(kSavedClaim);
    w.txtNHSRegCardNo.Text("NHS-78");
    desk.ExpectMsgBox("The claim was saved, but Claim Form 2 was not printed.\r\nERROR : The report could not be "
                      "opened.",
                      ui::vbOK);
    Print(w);
    EXPECT_EQ(Scalar("select NewbornHearingScreeningRegistryCardNo from tbMedConfinementInfo where IDNum = "
                     "'24000098'"),
              "NHS-78");
    ASSERT_TRUE(w.cmdCancel.UserClick());
    EXPECT_FALSE(w.IsLoaded()) << "everything shown is stored: closing asks nothing";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- Item: the admission's own member number stays ------------------------------------------------------

TEST_F(EntryKeeps, AMemberNumberNotOnFileStaysWithTheNewClaim) {
    Admission("24900301", "Used_PHICMemberNumber = '19-999999999-9'");
    frmEntryACR& w = OpenOn("24900301");
    EXPECT_EQ(w.txtMemNumber.Text(), "19-999999999-9");
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(w.txtMember(i).Text(), "") << i;
    w.optRel(1).Value(true);
    Save(w);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Scalar("select Used_PHICMemberNumber from tbPatient where IDNum = '24900301'"), "199999999999");
    EXPECT_EQ(Claim("MemberNumber", "24900301"), "19-999999999-9");
}

// ---- Item: each claim's PTB answer is its own -----------------------------------------------------------

TEST_F(EntryKeeps, APtbAnswerDoesNotPassToTheNextClaim) {
    Admission("24900301");
    Admission("24900302");
    Seed("INSERT INTO tbMedActual (IDNum, UserID, HospNum, isPTB) VALUES ('24900301', 'CLERK', '000102', 'N')");
    {
        frmEntryACR& w = OpenOn("24900301");
        EXPECT_TRUE(w.optPTBYes.Value());
        w.CloseWithoutAsking = true;
        w.Unload();
    }
    frmEntryACR& w = OpenOn("24900302");
    EXPECT_TRUE(w.optPTBNo.Value());
    EXPECT_FALSE(w.optPTBYes.Value());
    w.optRel(0).Value(true);
    Save(w);
    EXPECT_EQ(Claim("isPTB", "24900302"), "False");
}

// ---- Item: the times of admission and discharge -------------------------------------------------------

TEST_F(EntryKeeps, TheTimesShownAreTheTimesStoredAtEveryHospital) {
    for (const char* client : {"DEMO", "ZALF", "PWB"}) {
        SCOPED_TRACE(client);
        ui::Forms::Reset();
        Seed("DELETE FROM tbMedPatient WHERE IDNum = '24900311'; DELETE FROM tbPatient WHERE IDNum = '24900311';");
        app::Shared().ClientName = client;
        Admission("24900311");
        // A new claim shows the admission record's times and its first save stores them.
        frmEntryACR& w = OpenOn("24900311");
        EXPECT_EQ(rt::Format(w.dpAdmTime.Value(), "hh:nn"), "09:20");
        EXPECT_EQ(rt::Format(w.dpDcrTime.Value(), "hh:nn"), "23:40");
        w.optRel(0).Value(true);
        Save(w);
        EXPECT_EQ(Claim("AdmDate", "24900311"), "3/1/2024 9:20:00 AM");
        EXPECT_EQ(Claim("DcrDate", "24900311"), "3/4/2024 11:40:00 PM");

        // Reopened, the stored times show; a time the clerk changes is the one stored.
        frmEntryACR& again = OpenOn("24900311");
        EXPECT_EQ(rt::Format(again.dpDcrTime.Value(), "hh:nn"), "23:40");
        again.dpDcrTime.Value(DateTime::FromParts(2024, 3, 4, 18, 5));
        Save(again);
        EXPECT_EQ(Claim("DcrDate", "24900311"), "3/4/2024 6:05:00 PM");
    }
}

// ---- Items: refused fields, at Save -------------------------------------------------------------------------

struct SaveRefusal {
    const char* name;
    void (*type)(frmEntryACR&);
    const char* message;
};

const std::string kLongCode(300, 'K');

const SaveRefusal kSaveRefusals[] = {
    {"age", [](frmEntryACR& w) { w.txtPatInfo(7).Text("abc"); },
     "Age: \"abc\" is not an age (years, or months and days as 5M or 12D)."},
    {"member number", [](frmEntryACR& w) { w.txtMemNumber.Text("abc"); },
     "Philhealth #: \"abc\" is not a PhilHealth number (12 digits, as 12-345678901-2)."},
    {"patient PIN with a letter", [](frmEntryACR& w) { w.txtPatInfo(10).Text("12-34567890A-2"); },
     "Patient PIN: \"12-34567890A-2\" is not a PhilHealth number (12 digits, as 12-345678901-2)."},
    {"no relationship",
     [](frmEntryACR& w) {
         for (int i = 0; i <= 3; ++i)
             w.optRel(i).Value(false);
     },
     "Relationship: choose the patient's relationship to the member (Self, Spouse, Child or Parent)."},
    {"ICD-10 code too long", [](frmEntryACR& w) { w.geDx.TextMatrix(1, 2, kLongCode); },
     "ICD-10 Code of row 1: \"KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK...\" is longer than an ICD-10 code (at most 10 "
     "characters)."},
    {"procedure date not in the calendar", [](frmEntryACR& w) { w.geDx.TextMatrix(1, 5, "02/30/2024"); },
     "Date of Operation of row 1: \"02/30/2024\" is not a date (MM/DD/YYYY)."},
    {"doctor not on file", [](frmEntryACR& w) { w.geDoctors.TextMatrix(2, 1, "ZZZ"); },
     "Code of Surgeon 1: \"ZZZ\" is not in the doctors' file."},
    {"cardiologist date not in the calendar",
     [](frmEntryACR& w) {
         w.geDoctors.TextMatrix(3, 1, "D001");
         w.geDoctors.TextMatrix(3, 7, "02/30/2024");
     },
     "Date Performed of Cardiologist 1: \"02/30/2024\" is not a date (MM/DD/YYYY)."},
};

class EntrySaveRefuses : public EntryKeeps, public ::testing::WithParamInterface<SaveRefusal> {};

TEST_P(EntrySaveRefuses, NamingTheFieldAndWritingNothing) {
    const SaveRefusal& c = GetParam();
    for (bool byPrint : {false, true}) {
        SCOPED_TRACE(byPrint ? "print" : "save");
        ui::Forms::Reset();
        frmEntryACR& w = OpenOn(kSavedClaim);
        w.txtPatInfo(2).Text("CHANGED");
        c.type(w);
        desk.ExpectMsgBox(c.message, ui::vbOK, "MESSAGE");
        if (byPrint)
            Print(w);
        else
            Save(w);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_TRUE(w.IsLoaded());
        EXPECT_TRUE(printed.empty());
        EXPECT_EQ(Claim("LastName"), "PEÑARANDA");
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, EntrySaveRefuses, ::testing::ValuesIn(kSaveRefusals),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST_F(EntryKeeps, AcceptableFieldsPassTheChecks) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    w.txtPatInfo(7).Text("5M");
    w.txtPatInfo(10).Text("012345678901");
    w.txtMemNumber.Text("19-000765432-1");
    w.geDx.TextMatrix(1, 2, "S72.001A");
    w.geDx.TextMatrix(1, 5, "02/29/2024");
    w.geDx.TextMatrix(2, 5, "N/A");
    Save(w);
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Claim("Age"), "0"); // months: under a year
}

// ---- Items: refused fields, where they are typed ---------------------------------------------------------

TEST_F(EntryKeeps, ABoxRefusesWhatItCannotHoldAndKeepsTheFocus) {
    struct {
        ui::TextBox& (*box)(frmEntryACR&);
        const char* typed;
        const char* message;
    } cases[] = {
        {[](frmEntryACR& w) -> ui::TextBox& { return w.txtPatInfo(7); }, "abc",
         "Age: \"ABC\" is not an age (years, or months and days as 5M or 12D)."},
        {[](frmEntryACR& w) -> ui::TextBox& { return w.txtPatInfo(10); }, "12-34567890A-2",
         "Patient PIN: \"12-34567890A-2\" is not a PhilHealth number (12 digits, as 12-345678901-2)."},
        {[](frmEntryACR& w) -> ui::TextBox& { return w.txtMemNumber; }, "abc",
         "Philhealth #: \"ABC\" is not a PhilHealth number (12 digits, as 12-345678901-2)."},
    };
    frmEntryACR& w = OpenOn(kSavedClaim);
    w.Show();
    for (const auto& c : cases) {
        ui::TextBox& box = c.box(w);
        ASSERT_TRUE(w.MoveFocus(&box));
        box.Text("");
        w.Type(c.typed);
        desk.ExpectMsgBox(c.message, ui::vbOK, "MESSAGE");
        w.Type("\t");
        EXPECT_EQ(w.ActiveControl(), &box) << c.typed;
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        box.Text("");
    }
}

TEST_F(EntryKeeps, AGridCellRefusesWhatItCannotHoldAndTakesItsTextBack) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    w.Show();
    // A date of procedure that is no day of the calendar.
    w.stMed.Tab(1);
    ASSERT_TRUE(w.MoveFocus(&w.geDx));
    w.geDx.TextMatrix(1, 3, "44950");
    w.geDx.TextMatrix(1, 4, "APPENDECTOMY");
    w.geDx.TextMatrix(1, 5, "02/11/2024");
    w.geDx.Row(1);
    w.geDx.Col(5);
    desk.ExpectMsgBox("Date of Operation of row 1: \"02/30/2024\" is not a date (MM/DD/YYYY).", ui::vbOK, "MESSAGE");
    w.Type("02/30/2024\r");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.geDx.TextMatrix(1, 5), "02/11/2024");
    EXPECT_EQ(w.geDx.Col(), 5);

    // A doctor code nobody is filed under, and the picker closed without a choice.
    w.stMed.Tab(3);
    ASSERT_TRUE(w.MoveFocus(&w.geDoctors));
    w.geDoctors.Row(2);
    w.geDoctors.Col(1);
    desk.OnModal<suite::frmDoctorList>("frmDoctorList", [](suite::frmDoctorList& f) { f.cmdCancel.Click(); });
    desk.ExpectMsgBox("Code of Surgeon 1: \"ZZZ\" is not in the doctors' file.", ui::vbOK, "MESSAGE");
    const std::string before = w.geDoctors.TextMatrix(2, 1);
    w.Type("ZZZ\r");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.geDoctors.TextMatrix(2, 1), before);
    EXPECT_EQ(w.geDoctors.Row(), 2);
    EXPECT_EQ(w.geDoctors.Col(), 1);
}

} // namespace

namespace {

TEST_F(EntryKeeps, ANewClaimWithoutAdmissionNumberIsNeverStoredUnderNew) {
    for (bool byPrint : {false, true}) {
        ui::Forms::Reset();
        frmEntryACR& w = OpenOn("NEW");
        w.txtPatInfo(2).Text("FIRSTPATIENT");
        w.optRel(0).Value(true);
        desk.ExpectMsgBox("Admission No.: a new claim has no admission number to be saved under. Choose the "
                          "patient's admission or out-patient visit in a list, then Direct Filing.",
                          ui::vbOK, "MESSAGE");
        if (byPrint)
            Print(w);
        else
            Save(w);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(Scalar("select count(*) from tbMedPatient where IDNum = 'NEW'"), "0");
        EXPECT_TRUE(printed.empty());
    }
}

} // namespace
