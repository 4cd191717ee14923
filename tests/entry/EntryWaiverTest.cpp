// The waiver frame of the entry window: shown by "Print waiver", closed without storing, and "&Save /
// Print", which checks every amount first, stores the three values on the claim row in one transaction
// and prints the waiver with the claim amount of the first four charge categories and every doctor's fee.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EntryFixture.h"
#include "print/frmView.h"
#include "print/frmViewExport.h"

namespace {

using entrytest::EntryFixture;
using entrytest::frmEntryACR;

// The demo's saved in-patient claim (not a direct filer's).
using entrytest::kSavedClaim;

class EntryWaiver : public EntryFixture {
protected:
    void SetUp() override {
        EntryFixture::SetUp();
        print::frmView::SetProgramFolder(
            std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().string());
        Seed("UPDATE tbMedPatient SET WaiverRamarks = 'OLD', WaiverORnumber = 'OR-1', WaiverORAmount = 10 "
             "WHERE IDNum = '24000098'");
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        EntryFixture::TearDown();
    }
    std::string Stored() {
        return Scalar("SELECT WaiverRamarks + '|' + WaiverORnumber + '|' + cast(WaiverORAmount as varchar(20)) "
                      "FROM Medicare..tbMedPatient WHERE IDNum = '24000098'");
    }
    // The window on the claim, with known names, dates, charges and doctors' fees.
    frmEntryACR& Open() {
        frmEntryACR& w = OpenOn(kSavedClaim);
        w.txtPatInfo(2).Text("O'BRIEN");
        w.txtPatInfo(8).Text("ANA");
        w.txtPatInfo(9).Text("REYES");
        w.dtpAdm.Value("02/10/2024");
        w.dtpDcr.Value("02/14/2024");
        const char* claims[] = {"1,000.00", "2,500.50", "300.00", "1,200.00", "999.00"}; // rows 1-5
        for (int r = 1; r <= 5; ++r)
            w.geCharges.TextMatrix(r, 2, claims[r - 1]);
        for (int r = 1; r <= 16; ++r)
            w.geDoctors.TextMatrix(r, 3, "");
        w.geDoctors.TextMatrix(1, 3, "5,000.00"); // physician 1
        w.geDoctors.TextMatrix(3, 3, "750.00");   // cardiologist 1
        w.geDoctors.TextMatrix(5, 3, "4,000.00"); // physician 2
        w.cmdWaiver.Click();
        w.txtMember(9).Text("  paid in full, see O.R.  ");
        w.txtWaiverORNumber.Text(" 0012345 ");
        w.txtWaiverORAmount.Text(" 10,750.50 ");
        return w;
    }
};

TEST_F(EntryWaiver, PrintWaiverShowsTheFrameAndCloseStoresNothing) {
    frmEntryACR& w = Open();
    EXPECT_TRUE(w.frmWaiverRemarks.Visible());
    w.cmdCloseWaiver.Click();
    EXPECT_FALSE(w.frmWaiverRemarks.Visible());
    EXPECT_EQ(Stored(), "OLD|OR-1|10.00");
}

TEST_F(EntryWaiver, SaveStoresTheThreeValuesTrimmedAndPrintsTheWaiver) {
    frmEntryACR& w = Open();
    bool shown = false;
    desk.OnModal<print::frmViewExport>("frmViewExport", [&](print::frmViewExport& v) {
        shown = true;
        EXPECT_EQ(v.WhatReport, "45");
        EXPECT_EQ(v.Caption(), "PHIC DIRECT FILLING WAIVER");
        EXPECT_EQ(v.LastFailure, "");
        EXPECT_NE(v.ShownReport(), nullptr);
        EXPECT_EQ(v.strPatientName, "O'BRIEN , ANA  REYES");
        EXPECT_EQ(v.strConfinement, "02/10/2024 - 02/14/2024");
        // 1,000 + 2,500.50 + 300 + 1,200 (row 5 left out) + 5,000 + 750 + 4,000 (physician 2 too).
        EXPECT_DOUBLE_EQ(v.dblAmount, 14750.5);
        EXPECT_EQ(v.strWaiverOrnumber, "0012345");
        EXPECT_EQ(v.strWaiverRemarks, "paid in full, see O.R.");
        EXPECT_DOUBLE_EQ(v.dblWaiverOrAmount, 10750.5);
        v.Unload();
    });
    w.cmdSaveWaiver.Click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(Stored(), "paid in full, see O.R.|0012345|10750.50");
    EXPECT_TRUE(w.frmWaiverRemarks.Visible());
    EXPECT_EQ(desk.MousePointer(), ui::vbDefault);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The amount the patient signs for is what the claim stores: the hospital claim of the four categories and
// the actual fee of every doctor, two physicians and a doctor serving in two roles included.
TEST_F(EntryWaiver, TheClaimAmountIsTheStoredHospitalClaimAndEveryDoctorsFee) {
    Seed("DELETE FROM tbMedDoctors WHERE IDNum = '24000098'");
    Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, PatientPF) VALUES "
         "('24000098', 'D001', 'P', 1000, 400, 600), ('24000098', 'D004', 'P2', 3000, 1200, 1800), "
         "('24000098', 'D001', 'S', 7000, 2800, 4200), ('24000098', 'D002', 'A', 2500, 1000, 1500)");
    const double stored =
        std::stod(Scalar("SELECT HospitalClaimRoomBoard + HospitalClaimDrug + HospitalClaimOthers + "
                         "HospitalClaimOR FROM Medicare..tbMedClaim WHERE IDNum = '24000098'")) +
        std::stod(Scalar("SELECT sum(ActualPF) FROM Medicare..tbMedDoctors WHERE IDNum = '24000098'"));
    ASSERT_DOUBLE_EQ(stored, 16560.0 + 13500.0);

    frmEntryACR& w = OpenOn(kSavedClaim);
    w.cmdWaiver.Click();
    w.txtWaiverORAmount.Text("100");
    double printed = -1;
    desk.OnModal<print::frmViewExport>("frmViewExport", [&](print::frmViewExport& v) {
        printed = v.dblAmount;
        v.Unload();
    });
    w.cmdSaveWaiver.Click();
    EXPECT_DOUBLE_EQ(printed, stored);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(EntryWaiver, AClaimNotSavedYetPrintsItsWaiverAndSaysNothingWasStored) {
    // The admission has no claim row when the window opens it.
    Seed("DELETE FROM tbMedPatient WHERE IDNum = '24000098'");
    frmEntryACR& w = Open();
    desk.ExpectMsgBox("The claim is not saved yet: the waiver prints, but its remarks and O.R. are not stored. "
                      "Save the claim, then save the waiver again.",
                      ui::vbOK, "MESSAGE");
    bool shown = false;
    desk.OnModal<print::frmViewExport>("frmViewExport", [&](print::frmViewExport& v) {
        shown = true;
        EXPECT_EQ(v.strWaiverOrnumber, "0012345");
        v.Unload();
    });
    w.cmdSaveWaiver.Click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(desk.MousePointer(), ui::vbDefault);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(EntryWaiver, RefusalsSayWhatStoppedThem) {
    struct Case {
        const char* name;
        const char* orAmount;
        int chargesRow; // a Hospital Claim cell made no amount (0: none)
        int doctorsRow; // an Actual fee cell made no amount (0: none)
        const char* message;
        const char* stored;
    } cases[] = {
        {"O.R. amount not a number", "1O0", 0, 0, "Unable to save. Please check (OR Amount)!", "OLD|OR-1|10.00"},
        {"O.R. amount empty", "  ", 0, 0, "Unable to save. Please check (OR Amount)!", "OLD|OR-1|10.00"},
        {"hospital claim empty", "0", 4, 0, "Unable to save. Please check (Hospital Claim) of the charges!",
         "OLD|OR-1|10.00"},
        {"doctor's fee not a number", "0", 0, 3, "Unable to save. Please check (Actual) of the doctors' fees!",
         "OLD|OR-1|10.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seed("UPDATE tbMedPatient SET WaiverRamarks = 'OLD', WaiverORnumber = 'OR-1', WaiverORAmount = 10 "
             "WHERE IDNum = '24000098'");
        frmEntryACR& w = Open();
        w.txtWaiverORAmount.Text(c.orAmount);
        if (c.chargesRow) w.geCharges.TextMatrix(c.chargesRow, 2, "");
        if (c.doctorsRow) w.geDoctors.TextMatrix(c.doctorsRow, 3, "abc");
        desk.ExpectMsgBox(c.message, ui::vbOK, "MESSAGE");
        w.cmdSaveWaiver.Click();
        EXPECT_EQ(Stored(), c.stored);
        EXPECT_EQ(desk.MousePointer(), ui::vbDefault);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        w.CloseWithoutAsking = true;
        w.cmdCancel_Click();
    }
}

TEST_F(EntryWaiver, TheThreeValuesAreStoredTogetherOrNotAtAll) {
    frmEntryACR& w = Open();
    // The O.R. amount, the last of the three, is refused by the database.
    Seed("CREATE TRIGGER refuse_amount BEFORE UPDATE OF WaiverORAmount ON tbMedPatient "
         "BEGIN SELECT RAISE(ABORT, 'the amount is refused'); END");
    std::string error;
    try {
        conn->Execute("Update Medicare..tbMedPatient set WaiverORAmount = '10750.5' where IDNum = '24000098'");
    } catch (const std::exception& e) {
        error = e.what();
    }
    ASSERT_FALSE(error.empty());
    w.txtWaiverORAmount.Text("10,750.50");
    desk.ExpectMsgBox("ERROR : " + error, ui::vbOK);
    w.cmdSaveWaiver.Click();
    EXPECT_EQ(Stored(), "OLD|OR-1|10.00");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
