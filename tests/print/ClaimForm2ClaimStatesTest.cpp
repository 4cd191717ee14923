// Claim Form 2 from the main window's Posted list, printed for real, on claims in the states the entry
// windows leave them: computed but never saved from an entry window (Part III from the computation), saved
// without doctors (the attending doctor the eClaims file sends), and a surgical claim at a hospital that
// counts cash medicines (the date of operation stays the date).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/Components.h"
#include "app/Settings.h"
#include "app/Shared.h"
#include "print/ClaimForm2.h"
#include "print/Form2Parameters.h"
#include "print/ClaimForm2Printer.h"
#include "print/frmView.h"
#include "platform/runtime/Format.h"
#include "shell/MainWindowFixture.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"

namespace {

constexpr int kPostedListTab = 4;

class Form2ClaimStates : public shelltest::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(apptest::ConnectSuiteComponents());
        AllRights(true);
        shell::RegisterWindows(); // the program's own windows: the Claim Form 2 viewer among them
        saved_ = shell::frmMedicare::ClaimForm2Printer;
        shell::frmMedicare::ClaimForm2Printer = print::PrintClaimForm2;
        print::ResetForm2State();
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
        print::Form2Hooks().ShowPreview = [this](int16_t, const std::string&, int16_t, int16_t) {
            form = printtest::OpenForm2Parameters();
            ++previews;
            print::Form2State().Form2Report.reset();
        };
        print::Form2Hooks().ShowCopies = [](bool, bool, int16_t) {};
    }
    void TearDown() override {
        shell::frmMedicare::ClaimForm2Printer = saved_;
        print::Form2Hooks() = {};
        print::ResetForm2State();
        print::frmView::SetProgramFolder("");
        MainWindowFixture::TearDown();
    }
    // The hospital's settings row changed and read again, as start-up reads it.
    void Hospital(const std::string& assignments) {
        Seed("UPDATE tbMedHospital SET " + assignments);
        app::LoadHospitalSettings();
    }
    // "Standard Form (New)" on the claim's row of the Posted list.
    void PrintFromPostedList(const std::string& idNum) {
        form.clear();
        previews = 0;
        shell::frmMedicare& f = Main();
        f.ssTabMed.Tab(kPostedListTab);
        FillGrid(f.flexMSHList(kPostedListTab), 6, {{"", "", "", "", idNum, ""}});
        ASSERT_TRUE(f.mnuSFNew.UserClick());
        ASSERT_EQ(previews, 1) << (desk.MessageBoxes().empty() ? "" : desk.MessageBoxes().back().text);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
    std::string F(int position) const {
        auto it = form.find(position);
        return it == form.end() ? "<none>" : it->second;
    }

    std::map<int, std::string> form;
    int previews = 0;

private:
    print::ClaimForm2PrintFunction saved_;
};

// 24000061 was computed (9,430.75 of charges, 6,200.00 claimed) and never saved from an entry window.
TEST_F(Form2ClaimStates, PartThreeOfAClaimNeverSavedFromAnEntryWindowIsItsComputation) {
    ASSERT_EQ(Scalar("Select count(*) from Medicare..tbMedClaim where IDNum = '24000061'"), "0");
    PrintFromPostedList("24000061");
    EXPECT_EQ(F(45), "9,430.75");
    EXPECT_EQ(F(46), "6,200.00");
    EXPECT_EQ(F(47), "3,230.75");
    // Each category as computed, the outside column empty.
    auto rs = conn->Open("Select ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, MedDrug, "
                         "MedOthers, MedOR from Medicare..tbMedActual where IDNum = '24000061'");
    ASSERT_FALSE(rs.IsEOF());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(F(30 + i), rt::Format(rs.Fields(i), "###,###,##0.00")) << 30 + i;
        EXPECT_EQ(F(35 + i), rt::Format(rs.Fields(4 + i), "##,###,##0.00")) << 35 + i;
    }
    EXPECT_EQ(F(34), "0.00");
    EXPECT_EQ(F(39), "0.00");
}

// A claim without doctor rows names the attending doctor of its admission, as its eClaims file does, with no
// fee claimed; a claim with doctor rows names them and nobody else.
TEST_F(Form2ClaimStates, AClaimWithoutDoctorRowsNamesItsAttendingDoctor) {
    ASSERT_EQ(Scalar("Select count(*) from Medicare..tbMedDoctors where IDNum = '24000061'"), "0");
    const std::string attending = Scalar("Select DoctorID from Patient_Data..tbPatient where IDNum = '24000061'");
    ASSERT_FALSE(attending.empty());
    const std::string accreditation =
        Scalar("Select PhilHealthNum from Build_File..tbcoDoctor where DoctorID = '" + attending + "'");
    const std::string tin = Scalar("Select TIN from Build_File..tbcoDoctor where DoctorID = '" + attending + "'");
    const std::string lastName =
        Scalar("Select LastName from Build_File..tbcoDoctor where DoctorID = '" + attending + "'");
    PrintFromPostedList("24000061");
    EXPECT_EQ(F(54), accreditation);
    EXPECT_EQ(F(55), tin);
    EXPECT_EQ(F(53).rfind(lastName, 0), 0u) << F(53);
    EXPECT_EQ(F(57), "0.00");
    EXPECT_EQ(F(58), "0.00");
    EXPECT_EQ(F(59), "0.00");
    EXPECT_EQ(F(60), "n/a"); // no surgeon
    EXPECT_EQ(F(67), "n/a"); // no anesthesiologist

    // Without an attending doctor on record: n/a, as before.
    Seed("UPDATE patient_data.tbPatient SET DoctorID = NULL WHERE IDNum = '24000061'");
    PrintFromPostedList("24000061");
    EXPECT_EQ(F(53), "n/a");
    EXPECT_EQ(F(54), "n/a");

    // 13000509 has its surgeon and anesthesiologist and no physician row: no attending doctor is added.
    PrintFromPostedList("13000509");
    EXPECT_EQ(F(53), "n/a");
    EXPECT_NE(F(60), "n/a");
}

// 13000509 IBARRA, appendectomy of 10/07/2013 (the New-rules form): the date of operation is printed at
// every value of the cash-medicines setting, never the flag.
TEST_F(Form2ClaimStates, TheDateOfOperationIsNeverTheCashMedicinesFlag) {
    for (int allow : {0, 1})
        for (int ticked : {0, 1}) {
            SCOPED_TRACE("isAllowCashMeds " + std::to_string(allow) + ", ticked " + std::to_string(ticked));
            Hospital("isAllowCashMeds = " + std::to_string(allow) + ", IsAllowShowPerformedDate = 1");
            Seed("UPDATE tbMedPatient SET isCashMeds = " + std::to_string(ticked) + " WHERE IDNum = '13000509'");
            PrintFromPostedList("13000509");
            EXPECT_EQ(F(93), "10/07/2013");
        }
}

} // namespace
