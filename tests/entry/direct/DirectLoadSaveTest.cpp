// The direct filer's window loads the saved claim (or the admission, or the registration), and its Save
// writes the window back as one unit: what is saved is what was shown.
#include <gtest/gtest.h>

#include <string>

#include "DirectFixture.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"

namespace directtest {
namespace {

using rt::DateTime;

class DirectLoad : public DirectFixture {};

TEST_F(DirectLoad, TheSavedClaimFillsThePatientMemberChargesAndDoctors) {
    frmDirect& w = OpenOn(kClaim);
    EXPECT_TRUE(w.AdmissionFound());
    EXPECT_EQ(w.txtPatInfo(0).Text(), kClaim);
    EXPECT_EQ(w.txtPatInfo(2).Text(), "DELA PEÑA");
    EXPECT_EQ(w.txtPatInfo(9).Text(), "D'ANGELO");
    EXPECT_TRUE(w.optPatFemale.Value());
    EXPECT_TRUE(w.optRel(1).Value()) << "spouse";
    EXPECT_TRUE(w.optCondition(0).Value());
    EXPECT_TRUE(w.optCase(1).Value()) << "case type I shows B";
    EXPECT_EQ(w.txtMemNumber.Text(), "19-000200777-5");
    EXPECT_EQ(w.txtMember(8).Text(), "O'HARA");
    EXPECT_EQ(w.txtMember(5).Text(), "D'ANGELO'S BAKESHOP, STO. NIÑO");
    EXPECT_EQ(w.txtDays.Text(), "3");
    EXPECT_EQ(w.geCharges.TextMatrix(2, 1), "12850.00");
    EXPECT_EQ(w.geCharges.TextMatrix(6, 3), "18500.00") << "the TOTAL row sums its column";
    EXPECT_EQ(w.geDoctors.TextMatrix(1, 1), "D001");
    EXPECT_EQ(w.geDoctors.TextMatrix(1, 3), "3000");
    EXPECT_EQ(w.geDoctors.TextMatrix(1, 4), "") << "a zero fee is not shown";
    EXPECT_EQ(w.geDoctors.TextMatrix(1, 7), "04/03/2024");
    EXPECT_EQ(w.geDx.TextMatrix(1, 2), "C50.9");
    EXPECT_EQ(w.lblMember(0).Caption(), w.cmbType.Text() + " #");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A stored condition other than "D" or "E" (a save with neither chosen stores "") selects neither option,
// and the next save keeps it: the patient is not recorded as expired because the claim was opened twice.
TEST_F(DirectLoad, TheConditionShowsOnlyWhatWasStoredAndASaveKeepsIt) {
    struct Case {
        const char* stored;
        bool discharged, expired;
    };
    for (const Case& c : {Case{"D", true, false}, Case{"E", false, true}, Case{"", false, false},
                          Case{"X", false, false}}) {
        SCOPED_TRACE(std::string("stored '") + c.stored + "'");
        Seed(std::string("UPDATE tbMedPatient SET PatientCondition = '") + c.stored +
             "' WHERE IDNum = '24000777D'");
        frmDirect& w = OpenOn(kClaim);
        EXPECT_EQ(w.optCondition(0).Value(), c.discharged);
        EXPECT_EQ(w.optCondition(1).Value(), c.expired);
        Save(w);
        EXPECT_FALSE(w.IsLoaded());
        const std::string expected = std::string(c.stored) == "X" ? "" : c.stored;
        EXPECT_EQ(Claim("isnull(PatientCondition,'')"), expected);
        ui::Forms::Reset();
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Every saved diagnosis shows, the grid growing past its five rows, and a save without a change keeps them
// all; a seventh typed into the grown grid is saved too.
TEST_F(DirectLoad, EverySavedDiagnosisShowsAndASaveKeepsThemAll) {
    Seed("DELETE FROM tbMedDiagnosis WHERE IDNum = '24000777D'");
    for (int k = 1; k <= 7; ++k)
        Seed("INSERT INTO tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES ('24000777D', " +
             std::to_string(k) + ", 'DIAGNOSIS " + std::to_string(k) + "', 'C5" + std::to_string(k) + "')");
    Seed("DELETE FROM tbMedDiagnosis WHERE IDNum = '24000777D' AND DiagID = 7");
    frmDirect& w = OpenOn(kClaim);
    ASSERT_GE(w.geDx.Rows(), 7);
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(w.geDx.TextMatrix(k, 0), std::to_string(k));
        EXPECT_EQ(w.geDx.TextMatrix(k, 1), "DIAGNOSIS " + std::to_string(k));
        EXPECT_EQ(w.geDx.TextMatrix(k, 2), "C5" + std::to_string(k));
    }
    if (w.geDx.Rows() < 8) w.geDx.Rows(8);
    w.geDx.TextMatrix(7, 1, "DIAGNOSIS 7");
    w.geDx.TextMatrix(7, 2, "C57");
    Save(w);
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(Scalar("select count(*) from tbMedDiagnosis where IDNum = '24000777D'"), "7");
    EXPECT_EQ(Scalar("select Diagnosis from tbMedDiagnosis where IDNum = '24000777D' and DiagID = 6"),
              "DIAGNOSIS 6");
    EXPECT_EQ(Scalar("select ICDCode from tbMedDiagnosis where IDNum = '24000777D' and DiagID = 7"), "C57");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A member the member file no longer holds keeps the claim's number and member data, on screen and after a
// save without a change.
TEST_F(DirectLoad, AMemberTheMemberFileDoesNotHoldKeepsTheClaimsMemberData) {
    Seed("DELETE FROM tbMedMember WHERE MemberNumber = '19-000200777-5'");
    frmDirect& w = OpenOn(kClaim);
    EXPECT_EQ(w.txtMemNumber.Text(), "19-000200777-5");
    // Nobody gave the member's birth date: the box shows none, and none is stored for him.
    EXPECT_TRUE(w.dtpBday.IsBlank()) << w.dtpBday.Text();
    Save(w);
    EXPECT_EQ(Claim("MemberNumber"), "19-000200777-5");
    EXPECT_EQ(Scalar("Select isnull(Convert(Varchar(10), BirthDate, 101), 'none') from Medicare..tbMedMember "
                     "where MemberNumber = '19-000200777-5'"),
              "none");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// An admission number that no source knows (a purged claim picked from a list) shows " NEW", and neither
// Save nor the prints write anything: the window does not number claims.
TEST_F(DirectLoad, ANumberNoSourceFindsIsNotSavedNorPrinted) {
    int prints = 0;
    auto saved = frmDirect::ClaimForm2Printer;
    frmDirect::ClaimForm2Printer = [&](const std::string&, int16_t, bool) { ++prints; };
    for (const char* id : {"99999999D", "NEW"}) {
        SCOPED_TRACE(id);
        frmDirect& w = OpenOn(id);
        EXPECT_FALSE(w.AdmissionFound());
        EXPECT_EQ(w.txtPatInfo(0).Text(), " NEW");
        EXPECT_EQ(w.dtpAdm.Value().DatePart(), rt::Now().DatePart());
        w.txtPatInfo(2).Text("SOMEBODY");
        const std::string refused = std::string("The admission ") + id + " was not found. Nothing was saved.";
        desk.ExpectMsgBox(refused, ui::vbOK);
        Save(w);
        EXPECT_TRUE(w.IsLoaded());
        desk.ExpectMsgBox(refused, ui::vbOK);
        w.cmdPrint.Click();
        desk.ExpectMsgBox(refused, ui::vbOK);
        w.cmdPrintWaiver.Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        w.CloseWithoutAsking = true;
        w.Unload();
    }
    frmDirect::ClaimForm2Printer = saved;
    EXPECT_EQ(prints, 0);
    EXPECT_EQ(Scalar("select count(*) from Medicare..tbMedPatient where IDNum in ('NEW', '99999999D')"), "0");
}

TEST_F(DirectLoad, AnAdmissionWithoutAClaimStartsFromTheAdmissionRecord) {
    const std::string id = Scalar(
        "select top 1 P.IDNum from Patient_Data..tbPatient P where not exists (select 1 from "
        "Medicare..tbMedPatient M where M.IDNum = P.IDNum) and P.DcrDate is not null order by P.IDNum");
    ASSERT_FALSE(id.empty());
    frmDirect& w = OpenOn(id);
    EXPECT_TRUE(w.AdmissionFound());
    EXPECT_EQ(w.txtPatInfo(0).Text(), id);
    EXPECT_FALSE(w.dtpDcr.Enabled());
    EXPECT_TRUE(w.optCase(0).Value());
    EXPECT_FALSE(w.optCondition(0).Value());
    EXPECT_EQ(w.geDoctors.TextMatrix(1, 1), "") << "the grids stay as the opening set them";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

class DirectSave : public DirectFixture {};

TEST_F(DirectSave, WhatIsSavedIsWhatWasShownAndLoadsBack) {
    frmDirect& w = OpenOn(kClaim);
    w.Show();
    ASSERT_TRUE(w.stMed.UserSelectTab(2));
    w.txtPatInfo(8).Text("MA. ROSARIO");
    w.txtMember(1).Text("15 GEN. LUNA ST.");
    w.optCase(3).Value(true);
    ASSERT_TRUE(w.geCharges.UserEditCell(1, 2, "1,500.50"));
    ASSERT_TRUE(w.geCharges.UserEditCell(1, 3, "2099.50"));
    EXPECT_EQ(w.geCharges.TextMatrix(6, 2), "1500.50") << "the total follows every edit";
    w.geDoctors.TextMatrix(2, 1, "D003");
    w.geDoctors.TextMatrix(2, 3, "5000");
    w.geDoctors.TextMatrix(2, 4, "2500");
    w.geDoctors.TextMatrix(2, 7, "04/04/2024");
    w.geDx.TextMatrix(2, 1, "ANEMIA");
    w.geDx.TextMatrix(2, 2, "D64.9");
    Save(w);
    EXPECT_FALSE(w.IsLoaded()) << "a good save closes the window";
    EXPECT_EQ(Claim("FirstName"), "MA. ROSARIO");
    EXPECT_EQ(Claim("LastName"), "DELA PEÑA");
    EXPECT_EQ(Claim("MiddleName"), "D'ANGELO");
    EXPECT_EQ(Claim("CaseType"), "D");
    EXPECT_EQ(Scalar("select HospitalClaimRoomBoard from Medicare..tbMedClaim where IDNum = '24000777D'"), "1500.5")
        << "an amount with a thousands separator is saved whole";
    EXPECT_EQ(Scalar("select Street from Medicare..tbMedMember where MemberNumber = '19-000200777-5'"),
              "15 GEN. LUNA ST.");
    EXPECT_EQ(Scalar("select MiddleName from Medicare..tbMedMember where MemberNumber = '19-000200777-5'"), "O'HARA");

    frmDirect& again = OpenOn(kClaim);
    EXPECT_EQ(again.txtPatInfo(8).Text(), "MA. ROSARIO");
    EXPECT_TRUE(again.optCase(3).Value());
    EXPECT_EQ(again.geCharges.TextMatrix(1, 2), "1500.50");
    EXPECT_EQ(again.geCharges.TextMatrix(6, 3), "16999.50");
    EXPECT_EQ(again.geDoctors.TextMatrix(2, 1), "D003");
    EXPECT_NE(again.geDoctors.TextMatrix(2, 2).find("O'NEIL-PEÑA"), std::string::npos)
        << "the name comes from the doctor master by the code";
    EXPECT_EQ(again.geDoctors.TextMatrix(2, 3), "5000");
    EXPECT_EQ(again.geDoctors.TextMatrix(2, 7), "04/04/2024");
    EXPECT_EQ(again.geDx.TextMatrix(2, 1), "ANEMIA");
    EXPECT_EQ(again.geDx.TextMatrix(1, 2), "C50.9");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// With the hospital's patient-days setting on, the days box must hold a whole number; off, it is not saved
// and not checked.
TEST_F(DirectSave, PatientDaysMustBeAWholeNumberWhenTheyAreSaved) {
    const std::string refused = "Unable to save. Please check (Confinement Days)!";
    struct Case {
        bool setting;
        const char* days;
        bool saves;
        const char* stored;
    };
    for (const Case& c : {Case{true, "3 DAYS", false, "3"}, Case{true, "2.5", false, "3"}, Case{true, "", false, "3"},
                          Case{true, " 5 ", true, "5"}, Case{false, "3 DAYS", true, "5"}}) {
        SCOPED_TRACE(std::string(c.days) + (c.setting ? " (setting on)" : " (setting off)"));
        app::Shared().IsAllowEditPatientDays = c.setting;
        frmDirect& w = OpenOn(kClaim);
        w.txtDays.Text(c.days);
        if (!c.saves) desk.ExpectMsgBox(refused, ui::vbOK);
        Save(w);
        EXPECT_EQ(w.IsLoaded(), !c.saves);
        EXPECT_EQ(Claim("PatientDays"), c.stored);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ui::Forms::Reset();
    }
}

TEST_F(DirectSave, TheTBDotsChoiceIsWrittenWithTheClaim) {
    frmDirect& w = OpenOn(kClaim);
    EXPECT_TRUE(w.optTBDotsNo.Value());
    EXPECT_FALSE(w.stMed.TabEnabled(4)) << "the claim's own flag was read";
    ASSERT_TRUE(w.optTBDotsYes.UserClick());
    EXPECT_FALSE(w.optTBDotsNo.Value());
    Save(w);
    EXPECT_EQ(Claim("isTBDotsPatient"), "True");
    frmDirect& again = OpenOn(kClaim);
    EXPECT_TRUE(again.optTBDotsYes.Value());
}

// Two clerks on one claim: the second save is refused, nothing of it is kept and the window keeps what was
// typed.
TEST_F(DirectSave, TheSecondOfTwoClerksIsToldAndNothingOfHisSaveIsKept) {
    frmDirect& w = OpenOn(kClaim);
    w.txtPatInfo(8).Text("CHANGED HERE");
    conn->Execute("Update Medicare..tbMedPatient set FirstName = 'OTHER', LastSavedStamp = "
                  "isnull(LastSavedStamp,0) + 1 where IDNum = '24000777D'");
    desk.ExpectMsgBox(
        "ERROR : This claim was saved on another workstation after you opened it, and nothing of your save "
        "was "
        "kept. Close the window, open the claim again to see that save, and enter your changes again.",
        ui::vbOK);
    Save(w);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(w.txtPatInfo(8).Text(), "CHANGED HERE");
    EXPECT_EQ(Claim("FirstName"), "OTHER");
    EXPECT_NE(Claim("isTBDotsPatient"), "True");
}

} // namespace
} // namespace directtest

namespace directtest {
namespace {

class DirectReview : public DirectFixture {};

// Passing through the member number without changing it looks nobody up: the claim's member data stays,
// also for a member the member file no longer holds.
TEST_F(DirectReview, LeavingAnUnchangedMemberNumberKeepsTheMemberData) {
    Seed("DELETE FROM tbMedMember WHERE MemberNumber = '19-000200777-5'");
    frmDirect& w = OpenOn(kClaim);
    w.Show();
    w.txtMember(0).Text("DELA PEÑA");
    w.txtMember(1).Text("14 GEN. LUNA ST.");
    ASSERT_TRUE(w.txtMemNumber.SetFocus());
    ASSERT_TRUE(w.txtMember(1).SetFocus());
    EXPECT_EQ(w.txtMemNumber.Text(), "19-000200777-5");
    EXPECT_EQ(w.txtMember(0).Text(), "DELA PEÑA");
    EXPECT_EQ(w.txtMember(1).Text(), "14 GEN. LUNA ST.");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The prints save the patient days as Save does, after the same check.
TEST_F(DirectReview, ThePrintsSaveThePatientDaysAfterTheSameCheck) {
    app::Shared().IsAllowEditPatientDays = true;
    auto saved = frmDirect::ClaimForm2Printer;
    frmDirect::ClaimForm2Printer = [](const std::string&, int16_t, bool) {};
    frmDirect& w = OpenOn(kClaim);
    w.txtDays.Text("6 DAYS");
    desk.ExpectMsgBox("Unable to save. Please check (Confinement Days)!", ui::vbOK);
    w.cmdPrint.Click();
    EXPECT_EQ(Claim("PatientDays"), "3");
    w.txtDays.Text("6");
    w.cmdPrint.Click();
    EXPECT_EQ(Claim("PatientDays"), "6");
    frmDirect::ClaimForm2Printer = saved;
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace directtest
