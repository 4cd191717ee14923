// The out-patient computation's availment rules as the clerk meets them after "Search": the hemodialysis
// allotment and the same case rate within 90 days, with their refusals; the notices of earlier visits and
// the late submission; the doctors' grid with its roles and the shares from the RUV.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/ComputeShared.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/common/Buttons.h"
#include "compute/common/DoctorGrid.h"
#include "lookup/frmRVS.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "suite/Pickers.h"
#include "rates/frmLookUp.h"
#include "support/WindowFixture.h"

namespace computetest {
namespace {

using compute::frmMedComputationOPACR;

class OutPatientRulesTest : public testsupport::WindowFixture<frmMedComputationOPACR> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        HospitalThatDoesNotTag();
        app::Shared().UserValidated = true;
        app::Shared().HemodialysisDaysValidation = "90"; // the demo hospital's allotment
    }

    // The picker's write-back of a pick that passed its own rules, as it does it; then it closes.
    void PickerPicks(int index, const std::string& code, const std::string& packageId) {
        desk.OnModal("frmLookUp", [=, this](ui::Form& f) {
            auto& w = Window();
            auto& picker = dynamic_cast<rates::frmLookUp&>(f);
            EXPECT_EQ(picker.strPatType, "OUTPATIENT");
            EXPECT_EQ(picker.strCase, index == 0 ? "1" : "2");
            w.CaseRateMultiplier(index, 1);
            w.ShowCaseRate(index, code, code, packageId);
            w.ComputePackage(static_cast<std::int16_t>(index), std::to_string(std::stoi(packageId) - 1));
            w.EnableCaseRateSearch(1, true);
            f.Unload();
            w.EnableSave(true);
        });
    }

    // An earlier claim of TOLENTINO (000170, registered 15 April 2024) under `code`, discharged `days`
    // before that day.
    void EarlierClaimOfTolentino(const std::string& code, int days) {
        const std::string dcr =
            rt::DateTime::FromParts(2024, 4, 15).AddDays(-days).ToIso().substr(0, 10) + " 16:00:00";
        Seed("INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, FirstICDRVS, SecondICDRVS) VALUES "
             "('24000400B', '000170', '" + dcr + "', '" + dcr + "', '" + code + "', '')");
    }
};

// ---- Availment after "Search" ---------------------------------------------------------------------------

// The demo out-patients (demo/*.sql), the yearly allotment 90 sessions:
//   24000573B VILLANUEVA: 8 sessions on 24000572B and this visit = 9, below 90: 90935 may be claimed.
//   24000575B GARCIA: 90 sessions on 24000574B and this visit = 91: the allotment is used up.
//   P24000577 MENDOZA: A09 claimed on P24000576, 36 days before: refused as first and as second case rate.
//   24000570B TOLENTINO with an earlier A09 claim 90 days before (refused) or 91 (claimed).
struct AvailmentCase {
    const char* name;
    const char* idNum;
    const char* earlierA09Days; // an earlier A09 claim of TOLENTINO so many days before, "" for none
    std::vector<std::vector<std::string>> picks; // per Search: index, code, package ID
    const char* message;                         // "" when nothing is refused
};

class OutPatientAvailmentTest : public OutPatientRulesTest, public ::testing::WithParamInterface<AvailmentCase> {};

TEST_P(OutPatientAvailmentTest, SearchAppliesTheAvailmentRules) {
    const AvailmentCase& c = GetParam();
    if (*c.earlierA09Days) EarlierClaimOfTolentino("A09", std::stoi(c.earlierA09Days));
    frmMedComputationOPACR& w = OpenOn(c.idNum);
    for (std::size_t i = 0; i < c.picks.size(); ++i) {
        const int index = std::stoi(c.picks[i][0]);
        PickerPicks(index, c.picks[i][1], c.picks[i][2]);
        if (i + 1 == c.picks.size() && *c.message)
            desk.ExpectMsgBox(c.message, ui::vbOK, "Message", ui::vbInformation);
        ASSERT_TRUE(w.cmdLookPackage(index).UserClick()) << c.picks[i][1];
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(desk.MessageBoxes().size(), *c.message ? 1u : 0u);
    // A refusal undoes nothing: the case rate stays chosen and spread; it holds Save and Parts 3 and 4.
    EXPECT_EQ(w.txtIcdCode1.Text(), c.picks[0][1]);
    EXPECT_EQ(w.cmdSave.Enabled(), !*c.message);
    EXPECT_EQ(w.cmdPrint34.Enabled(), !*c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutPatientAvailmentTest,
    ::testing::Values(
        AvailmentCase{"HemodialysisWithinTheAllotment", "24000573B", "", {{"0", "90935", "106"}}, ""},
        AvailmentCase{"HemodialysisBeyondTheAllotment", "24000575B", "", {{"0", "90935", "106"}},
                      // the 90 sessions before the visit: the visit itself would be the 91st
                      "This patient has 90 sessions and  allotted only 90 session per year for HemoDialysis "
                      "Case Rate"},
        AvailmentCase{"SameFirstCaseRateWithin90Days", "P24000577", "", {{"0", "A09", "102"}}, kSameCaseRate},
        AvailmentCase{"SameCaseRateAsTheSecond", "P24000577", "", {{"0", "J18.9", "101"}, {"1", "A09", "102"}},
                      kSameCaseRate},
        AvailmentCase{"ExactlyNinetyDaysBefore", "24000570B", "90", {{"0", "A09", "102"}}, kSameCaseRate},
        AvailmentCase{"NinetyOneDaysBefore", "24000570B", "91", {{"0", "A09", "102"}}, ""},
        AvailmentCase{"AnotherCodeWithin90Days", "P24000577", "", {{"0", "J18.9", "101"}}, ""}),
    [](const ::testing::TestParamInfo<AvailmentCase>& i) { return i.param.name; });

// A second pick that passes does not lift the refusal of the first case rate.
TEST_F(OutPatientRulesTest, ASecondCaseRateThatPassesKeepsTheFirstsRefusal) {
    frmMedComputationOPACR& w = OpenOn("P24000577");
    PickerPicks(0, "A09", "102");
    desk.ExpectMsgBox(kSameCaseRate, ui::vbOK, "Message", ui::vbInformation);
    ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
    // The pick passes; the first case rate's refusal is told again and stands.
    PickerPicks(1, "J18.9", "101");
    desk.ExpectMsgBox(kSameCaseRate, ui::vbOK, "Message", ui::vbInformation);
    ASSERT_TRUE(w.cmdLookPackage(1).UserClick());
    EXPECT_FALSE(w.cmdSave.Enabled());
    EXPECT_FALSE(w.cmdPrint34.Enabled());
    // The save and the print ask again.
    desk.ExpectMsgBox(kSameCaseRate, ui::vbOK, "Message", ui::vbInformation);
    EXPECT_FALSE(w.CaseRatesMayBeClaimed());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The claim being computed is never its own earlier claim: a saved A09 computation of this very visit
// may be computed again.
TEST_F(OutPatientRulesTest, TheClaimItselfIsNoEarlierClaim) {
    Seed("INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, FirstICDRVS, SecondICDRVS) VALUES "
         "('24000570B', '000170', '2024-04-15 08:00:00', '2024-04-15 16:00:00', 'A09', '')");
    frmMedComputationOPACR& w = OpenOn("24000570B");
    PickerPicks(0, "A09", "102");
    ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
    EXPECT_TRUE(desk.MessageBoxes().empty());
    EXPECT_TRUE(w.cmdSave.Enabled());
}

// ---- Earlier visits and the late submission --------------------------------------------------------------

// MENDOZA's A09 visit 36 days before P24000577 is an earlier computed visit within 90 days: the notice
// and its benefits list (that visit: drugs 2,400, others 1,800, 36 days, case type "O"); nothing in other
// hospitals, so only the previous-confinement notice takes its band (435 and 45 after it) under the case
// rates, and the computation frame and everything below it move down by 480.
TEST_F(OutPatientRulesTest, AnEarlierVisitWithin90DaysBringsTheNoticeAndItsBenefitsList) {
    frmMedComputationOPACR& w = OpenOn("P24000577");
    EXPECT_TRUE(w.CheckOtherConfinement());
    EXPECT_EQ(w.GetDaysDiffer(), 36);
    w.UserResize(w.Width(), w.Height());
    EXPECT_EQ(w.Height(), 9300 + 480);
    EXPECT_TRUE(w.Picture1.Visible());
    EXPECT_EQ(w.Picture1.Top(), 3120);
    EXPECT_FALSE(w.Picture2.Visible());
    EXPECT_EQ(w.Frame2.Top(), 3120 + 480);
    EXPECT_EQ(w.cmdSave.Top(), 7440 + 480);
    EXPECT_EQ(w.chkLate.Top(), 4140 + 480);
    ASSERT_EQ(w.grdBenefits.Rows(), 2);
    EXPECT_EQ(w.grdBenefits.TextMatrix(1, 0), "P24000576");
    EXPECT_EQ(w.grdBenefits.TextMatrix(1, 6), "36");
    EXPECT_EQ(w.grdBenefits.TextMatrix(1, 7), "O");
    EXPECT_EQ(w.grdBenefits.Cols(), 8);
    ASSERT_TRUE(w.cmdDetails.UserClick());
    EXPECT_TRUE(w.fraBenefitsLeft.Visible());
    ASSERT_TRUE(w.cmdDetails.UserClick());
    EXPECT_FALSE(w.fraBenefitsLeft.Visible());
}

TEST_F(OutPatientRulesTest, AFirstVisitKeepsTheDesignedLayout) {
    frmMedComputationOPACR& w = OpenOn("24000570B");
    const int height = w.Height();
    EXPECT_FALSE(w.CheckOtherConfinement());
    w.UserResize(w.Width(), height);
    EXPECT_EQ(w.Height(), height);
    EXPECT_FALSE(w.Picture1.Visible());
    EXPECT_FALSE(w.Picture2.Visible());
}

// BAUTISTA's bill was closed on 11 April, the day after the visit: late, with the warning, once, when the
// window opens; a return to the window leaves the box as the clerk set it. A bill still open is on time;
// an unknown registration is not on time (ComputeOK) and is told at opening.
TEST_F(OutPatientRulesTest, ABillClosedBeforeTodayTicksLateSubmission) {
    desk.ExpectMsgBox("Patient's bill was closed last 4/11/2024 9:00:00 AM. Please make sure that LATE "
                      "SUBMISSION option is checked.",
                      ui::vbOK, std::nullopt, ui::vbOKOnly | ui::vbExclamation);
    frmMedComputationOPACR& w = OpenOn("24000578B");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.chkLate.Value(), 1);
    w.chkLate.Value(0);
    w.Activate();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.chkLate.Value(), 0);
}

TEST_F(OutPatientRulesTest, AnOpenBillIsOnTimeAndAnUnknownOneLate) {
    frmMedComputationOPACR& w = OpenOn("24000570B");
    EXPECT_EQ(w.chkLate.Value(), 0);
    w.chkLate.Value(1);
    w.Activate();
    EXPECT_EQ(w.chkLate.Value(), 1);
    EXPECT_TRUE(w.ComputeOK());
    Seed("DELETE FROM tbOutPatient WHERE IDNum = '24000570B'");
    EXPECT_FALSE(w.ComputeOK());
    EXPECT_TRUE(desk.MessageBoxes().empty());
}

// ---- Doctors' grid ---------------------------------------------------------------------------------------

class OutPatientDoctorsTest : public OutPatientRulesTest {
protected:
    // Doctor rows: name, actual fee, PhilHealth share, role.
    void Rows(frmMedComputationOPACR& w, const std::vector<std::vector<std::string>>& rows) {
        w.geDoctor.Rows(static_cast<int>(rows.size()) + 1);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            w.geDoctor.TextMatrix(r, 0, "D00" + std::to_string(r));
            w.geDoctor.TextMatrix(r, 1, rows[i][0]);
            w.geDoctor.TextMatrix(r, 2, rows[i][1]);
            w.geDoctor.TextMatrix(r, 3, rows[i][2]);
            w.geDoctor.TextMatrix(r, 6, rows[i][3]);
        }
    }
    std::string Share(int row) { return Window().geDoctor.TextMatrix(row, 3); }
};

// The demo's fee per RUV point is 40. With an RUV of 250 the surgeon's fee is 10,000 and the
// anesthesiologist's 30 per cent of it, 3,000; their limits are 16,000 and 5,000 for one pass.
//   Row 1 S, actual 12,000 >= 10,000: share 10,000; the surgeon limit 16,000 - 10,000 = 6,000.
//   Row 2 A, actual 900 < 3,000: the share is the actual text "900.00"; the limit 5,000 - 900 = 4,100.
//   Row 3 S2 (a second surgeon) and row 4 P: not the RUV's; they keep their shares.
// With an RUV of 500 (fee 20,000, anesthesiologist 6,000) and no actual fee, the surgeon gets the limit
// 16,000 and the anesthesiologist the limit 5,000, both below their fees.
TEST_F(OutPatientDoctorsTest, TheRuvGivesSurgeonAndAnesthesiologistTheirSharesWithinTheLimits) {
    frmMedComputationOPACR& w = OpenOn("24000570B");
    Rows(w, {{"DR. SANTOS", "12000.00", "0.00", "S"},
             {"DR. REYES", "900.00", "0.00", "A"},
             {"DR. LIM", "0.00", "123.00", "S2"},
             {"DR. CRUZ", "500.00", "77.00", "P"}});
    w.lblRUV.Caption(" 250");
    w.ComputeRVUProfessionalFee();
    EXPECT_EQ(Share(1), "10000.00");
    EXPECT_EQ(Share(2), "900.00");
    EXPECT_EQ(Share(3), "123.00");
    EXPECT_EQ(Share(4), "77.00");

    Rows(w, {{"DR. SANTOS", "0.00", "", "S"}, {"DR. REYES", "", "", "A"}});
    w.lblRUV.Caption(" 500");
    w.ComputeRVUProfessionalFee();
    EXPECT_EQ(Share(1), "16000.00");
    EXPECT_EQ(Share(2), "5000.00");
    EXPECT_EQ(w.SumDoctorPF(), 21000);
}

// A second surgeon after a first whose fee overdrew the limit gets nothing below 0: RUV 500 (fee
// 20,000), the first surgeon's actual 25,000 takes 20,000 of the 16,000, and an "S" row further down
// without an actual fee (loaded so) gets what is left, 0.00, not -4,000.
TEST_F(OutPatientDoctorsTest, AnOverdrawnLimitLeavesNothingRatherThanANegativeShare) {
    frmMedComputationOPACR& w = OpenOn("24000570B");
    Rows(w, {{"DR. SANTOS", "25000.00", "0.00", "S"}, {"DR. LIM", "0.00", "", "S"}});
    w.lblRUV.Caption(" 500");
    w.ComputeRVUProfessionalFee();
    EXPECT_EQ(Share(1), "20000.00");
    EXPECT_EQ(Share(2), "0.00");
}

// The role menu: rows P (1) and S (2).
struct RoleCase {
    const char* name;
    int row;
    const char* item; // the menu item clicked
    const char* row4; // what row 4 holds before, "" for nothing
    const char* message;
    const char* role; // the row's role afterwards
};

class OutPatientRoleTest : public OutPatientDoctorsTest, public ::testing::WithParamInterface<RoleCase> {};

TEST_P(OutPatientRoleTest, TheRoleMenuKeepsEachRoleOnOneRow) {
    const RoleCase& c = GetParam();
    frmMedComputationOPACR& w = OpenOn("24000570B");
    Rows(w, {{"DR. A", "100.00", "0.00", "P"},
             {"DR. B", "100.00", "0.00", "S"},
             {"DR. C", "100.00", "0.00", ""},
             {"DR. D", "100.00", "0.00", c.row4}});
    w.geDoctor.Row(c.row);
    ui::Menu* items[] = {&w.mnuSurgeon, &w.mnuSurgeon2, &w.mnuPhysician, &w.mnuAnes2, &w.mnuBlank};
    const char* names[] = {"Surgeon", "Surgeon 2", "Physician", "Anesthesiologist 2", "blank"};
    if (*c.message) desk.ExpectMsgBox(c.message, ui::vbOK);
    for (int i = 0; i < 5; ++i)
        if (std::string(names[i]) == c.item) items[i]->Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.geDoctor.TextMatrix(c.row, 6), c.role);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutPatientRoleTest,
    ::testing::Values(RoleCase{"FirstRoleTaken", 3, "Surgeon", "", "This item is already tag!", ""},
                      RoleCase{"SecondSurgeon", 3, "Surgeon 2", "", "", "S2"},
                      RoleCase{"SecondOnTheFirstsRow", 2, "Surgeon 2", "", "Surgeon is still available!", "S"},
                      RoleCase{"SecondAlreadyGiven", 3, "Surgeon 2", "S2", "Surgeon is still available!", ""},
                      RoleCase{"SecondWithoutAFirst", 3, "Anesthesiologist 2", "",
                               "Anesthesiologist is still available!", ""},
                      RoleCase{"SameRoleAgain", 1, "Physician", "", "", "P"},
                      RoleCase{"Blank", 2, "blank", "", "", ""}),
    [](const ::testing::TestParamInfo<RoleCase>& i) { return i.param.name; });

// An RVS picked at 12.5 units with 40 pesos a point: " 12.5" and 500.00. Closing the picker without a new
// choice leaves the RVS as it was; one click on it and Yes removes all three labels, the shares stay.
TEST_F(OutPatientDoctorsTest, RvsPickedKeptAndRemoved) {
    frmMedComputationOPACR& w = OpenOn("24000570B");
    Rows(w, {{"DR. SANTOS", "0.00", "777.00", "P"}});
    desk.OnModal("frmRVS", [](ui::Form& f) {
        auto& rvs = dynamic_cast<lookup::frmRVS&>(f);
        rvs.RVSCode = "19120";
        rvs.RVSPoints = 12.5;
        rvs.TheresSelection = true;
        f.Unload();
    });
    ASSERT_TRUE(w.cmdRUV.UserClick());
    EXPECT_EQ(w.lblRVS.Caption(), " 19120");
    EXPECT_EQ(w.lblRUV.Caption(), " 12.5");
    EXPECT_EQ(w.lblAmt.Caption(), "500.00");

    desk.OnModal("frmRVS", [](ui::Form& f) { f.Unload(); });
    ASSERT_TRUE(w.cmdRUV.UserClick());
    EXPECT_EQ(w.lblRVS.Caption(), " 19120");
    EXPECT_EQ(w.lblRUV.Caption(), " 12.5");

    desk.ExpectMsgBox("Are you sure to delete RUV?", ui::vbYes);
    w.lblRVS.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.lblRVS.Caption(), "");
    EXPECT_EQ(w.lblRUV.Caption(), "");
    EXPECT_EQ(w.lblAmt.Caption(), "");
    EXPECT_EQ(Share(1), "777.00");
}

// "&Add": no row before the first doctor; a row after a filled one; none while the new one is empty.
TEST_F(OutPatientDoctorsTest, AddAppendsARowAfterTheLastDoctor) {
    frmMedComputationOPACR& w = OpenOn("24000570B");
    w.geDoctor.Rows(2);
    w.geDoctor.TextMatrix(1, 0, "");
    desk.ExpectMsgBox("Please enter at least one doctor.", ui::vbOK, "TITLE", ui::vbInformation);
    w.cmdAdd.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.geDoctor.Rows(), 2);
    w.geDoctor.TextMatrix(1, 0, "D001");
    w.cmdAdd.Click();
    EXPECT_EQ(w.geDoctor.Rows(), 3);
    EXPECT_EQ(w.geDoctor.Row(), 2);
    EXPECT_EQ(w.geDoctor.Col(), 0);
    w.cmdAdd.Click();
    EXPECT_EQ(w.geDoctor.Rows(), 3);
}

// The accreditation reminder only reminds: Enter on a doctor whose accreditation is about to expire shows
// the reminder and leaves Save as the computation's state has it, off while the registration still waits
// for its charges to be tagged and off for a computation another clerk saved.
struct ReminderCase {
    const char* name;
    const char* setup; // statements over the demo database before the window opens
};

class OutPatientReminderTest : public OutPatientDoctorsTest,
                               public ::testing::WithParamInterface<ReminderCase> {};

TEST_P(OutPatientReminderTest, TheReminderLeavesSaveOff) {
    app::Shared().isAllowSlashing = true;
    Seed(GetParam().setup);
    Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
    const std::string expiry = rt::UsDate(rt::Today().AddDays(10));
    Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + expiry + "' WHERE DoctorID = 'D001'");
    frmMedComputationOPACR& w = OpenOn("24000570B");
    w.Frame3.Enabled(true);
    ASSERT_FALSE(w.cmdSave.Enabled());
    w.geDoctor.Rows(2);
    w.geDoctor.TextMatrix(1, 0, "D001");
    suite::DoctorRecord doctor;
    doctor.Connect(app::Connection().ConnectionString());
    ASSERT_TRUE(doctor.LoadDoctor("D001"));
    desk.ExpectMsgBox(
        std::string(compute::common::DoctorRulesOf<frmMedComputationOPACR>().accreditationLicense) +
            rt::Trim(doctor.DoctorName) + " will expired on : " + expiry,
        ui::vbOK, "REMINDERS!!", ui::vbExclamation);
    w.geDoctor.Row(1);
    w.geDoctor.Col(0);
    int enter = 13;
    w.geDoctor.KeyPress(enter);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(w.cmdSave.Enabled());
    EXPECT_FALSE(compute::common::Buttons(w.ButtonState()).Save);
    w.SaveCompleted = true;
}

INSTANTIATE_TEST_SUITE_P(
    States, OutPatientReminderTest,
    ::testing::Values(ReminderCase{"WaitingForTagging", "SELECT 1"},
                      ReminderCase{"AnotherClerksComputation",
                                   "INSERT INTO tbMedActual (IDNum, UserID) VALUES ('24000570B', 'SUPER')"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace computetest
