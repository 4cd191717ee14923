// The computation windows' main roads as a clerk walks them on the demo hospital: the main window's list
// searched for the claim, "Automatic Computation", the case rate found and chosen in the real case-rate
// picker (or the picker closed without a choice), Save, the rows stored, and the claim opened again from
// the Computed list showing what was saved.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/ComputeShared.h"
#include "compute/MainWindowRoad.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/common/ComputeGrid.h"
#include "compute/tagging/frmSlashing.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"
#include "lookup/frmRVS.h"
#include "rates/frmLookUp.h"
#include "shell/UserSetting.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/WindowFixture.h"

namespace computetest {
namespace {

using compute::frmMedComputationACR;
using compute::frmMedComputationOPACR;

class JourneyTest : public MainWindowRoad {
protected:
    // The window's insurer, patient and "Actual" columns, the case rates and their amounts: what the clerk
    // sees, to compare with what the next opening shows.
    template <class W> std::vector<std::string> Shown(W& w) {
        std::vector<std::string> v;
        for (int r = 1; r < w.geCompute.Rows(); ++r)
            for (int c : {2, 3})
                v.push_back(w.geCompute.TextMatrix(r, 0) + " " + std::to_string(c) + ": " +
                            rt::Format(rt::Val(w.geCompute.TextMatrix(r, c)), "0.00"));
        v.push_back("first " + rt::Trim(w.txtIcdCode1.Text()) + " " + w.lblCaseRates(0).Caption());
        v.push_back("second " + rt::Trim(w.txtIcdCode2.Text()) + " " + w.lblCaseRates(1).Caption());
        v.push_back("case rates " + w.lblPackageAmount.Caption() + " PF " + w.lblPF.Caption());
        return v;
    }

    // The insurer's shares stored: "MedRoomBoard|MedDrug|MedOthers|MedOR|FirstICDRVS|SecondICDRVS|CaseType".
    std::string Stored(const std::string& idNum) {
        auto rs =
            conn->engine().Query("SELECT MedRoomBoard, MedDrug, MedOthers, MedOR, FirstICDRVS, SecondICDRVS, "
                                 "CaseType FROM main.tbMedActual WHERE IDNum = '" +
                                 idNum + "'");
        if (rs.IsEOF()) return "<none>";
        std::string row;
        for (int i = 0; i < rs.FieldCount(); ++i)
            row += (i ? "|" : "") + rs.Fields(i).Text();
        return row;
    }

    // The claim found again on the Computed list opens showing what was saved; Close leaves it.
    template <class W>
    void ExpectReopensAsSaved(const char* window, const std::string& search, bool outPatient,
                              const std::string& idNum, const std::vector<std::string>& shown) {
        Find(kComputed, search, outPatient);
        ASSERT_TRUE(Listed(kComputed, 1, idNum));
        Compute<W>(window, [&](W& w) {
            EXPECT_EQ(Shown(w), shown) << "the claim opens as it was saved";
            desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
            ASSERT_TRUE(w.cmdCancel.UserClick());
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }

};

// In-patient 24000160 VILLAROMAN, pneumonia: found on the Discharge list by name, computed with J18.9 chosen
// in the picker (10,500 for the hospital, 4,500 for the doctors), saved, found on the Computed list and
// opened again as saved.
TEST_F(JourneyTest, InPatientSearchedChosenSavedAndReopened) {
    Find(kDischarge, "VILLAROMAN");
    ASSERT_TRUE(Listed(kDischarge, 3, "24000160"));
    std::vector<std::string> shown;
    Compute<frmMedComputationACR>("frmMedComputationACR", [&](frmMedComputationACR& w) {
        EXPECT_EQ(w.IdNum(), "24000160");
        Search(w, 0, "J18.9", "INPATIENT");
        EXPECT_EQ(w.txtIcdCode1.Text(), "J18.9");
        EXPECT_EQ(w.lblPackageAmount.Caption(), "10,500.00");
        EXPECT_EQ(w.lblPF.Caption(), "4,500.00");
        shown = Shown(w);
        ASSERT_TRUE(w.cmdSave.Enabled());
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded()) << "a completed save closes the window";
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    const std::string stored = Stored("24000160");
    ASSERT_NE(stored, "<none>");
    EXPECT_EQ(stored.substr(stored.find("J18.9")), "J18.9|1|D") << stored;
    // The insurer's shares stored add up to the hospital's part of the case rate.
    {
        auto rs =
            conn->engine().Query("SELECT MedRoomBoard + MedDrug + MedOthers + MedOR FROM main.tbMedActual "
                                 "WHERE IDNum = '24000160'");
        EXPECT_DOUBLE_EQ(rs.Fields(0).ToDouble(), 10500);
    }

    ExpectReopensAsSaved<frmMedComputationACR>("frmMedComputationACR", "24000160", false, "24000160", shown);
}

// In-patient 24000160 VILLAROMAN with two case rates: J18.9 first, and A09 second after a second "Search"
// closed without a choice; the in-patient's second-case PF is half of
// A09's 30% PF (900) and its hospital part 70% of 6,000 (4,200): 14,700 for the hospital, 5,400 for the
// doctors; saved and opened again as saved.
TEST_F(JourneyTest, InPatientTwoCaseRatesSavedAndReopened) {
    Find(kDischarge, "VILLAROMAN");
    ASSERT_TRUE(Listed(kDischarge, 3, "24000160"));
    std::vector<std::string> shown;
    Compute<frmMedComputationACR>("frmMedComputationACR", [&](frmMedComputationACR& w) {
        Search(w, 0, "J18.9", "INPATIENT");
        const std::vector<std::string> afterFirst = Shown(w);
        Search(w, 1, "", "INPATIENT");
        EXPECT_EQ(Shown(w), afterFirst) << "closing the picker chooses nothing";
        Search(w, 1, "A09", "INPATIENT");
        EXPECT_EQ(w.txtPF(1).Text(), "900");
        EXPECT_EQ(w.lblPF.Caption(), "5,400.00");
        EXPECT_EQ(w.lblPackageAmount.Caption(), "14,700.00");
        shown = Shown(w);
        ASSERT_TRUE(w.cmdSave.Enabled());
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    const std::string stored = Stored("24000160");
    EXPECT_NE(stored.find("|J18.9|A09|"), std::string::npos) << stored;

    ExpectReopensAsSaved<frmMedComputationACR>("frmMedComputationACR", "24000160", false, "24000160", shown);
}

// In-patient 24000160 VILLAROMAN with J18.9 chosen (4,500 for the doctors) at a hospital that splits the
// case rates' fees among the doctors: the clerk gives the attending physician 3,000 of the first case rate
// and saves. The clerk is told that 1,500 of the fee is given to no doctor and keeps the window open; with
// the whole 4,500 given the save goes through without a word and stores the doctor's share.
TEST_F(JourneyTest, InPatientDoctorsNotTakingTheWholeFeeAreTold) {
    app::Shared().isallowSplitCaserate = true;
    // The doctors' accreditations run well beyond today: no reminder on Enter.
    Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
    Find(kDischarge, "VILLAROMAN");
    ASSERT_TRUE(Listed(kDischarge, 3, "24000160"));
    Compute<frmMedComputationACR>("frmMedComputationACR", [&](frmMedComputationACR& w) {
        Search(w, 0, "J18.9", "INPATIENT");
        ASSERT_EQ(w.txtPF(0).Text(), "4500");
        ui::EditGrid& g = w.geDoctor;
        if (g.TextMatrix(1, 0).empty()) {
            ASSERT_TRUE(g.UserClickCell(1, 0));
            w.Type("D001\r");
        }
        ASSERT_EQ(g.TextMatrix(1, 0), "D001");
        ASSERT_TRUE(g.UserClickCell(1, 4));
        w.Type("3000\r");
        EXPECT_EQ(g.TextMatrix(1, 3), "3000.00") << "the share is the case shares";

        desk.ExpectMsgBox("The doctors' shares of the first case rate come to 3,000.00 of its professional fee "
                          "of 4,500.00: 1,500.00 is given to no doctor.\n    Dr. DELA CRUZ, JUAN M.: 3,000.00"
                          "\n\nSave the computation as it is?",
                          ui::vbNo, "MESSAGE");
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_TRUE(w.IsLoaded()) << "nothing saved: the clerk gives the rest";
        EXPECT_EQ(Stored("24000160"), "<none>");

        ASSERT_TRUE(g.UserClickCell(1, 4));
        w.Type("4500\r");
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    auto rs = conn->engine().Query(
        "SELECT MedicarePF, FirstCase FROM main.tbMedDoctors WHERE IDNum = '24000160' AND DocCode = 'D001'");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_DOUBLE_EQ(rs.Fields(0).ToDouble(), 4500);
    EXPECT_DOUBLE_EQ(rs.Fields(1).ToDouble(), 4500);
}

// In-patient 24000160 VILLAROMAN, J18.9 first (4,500 for the doctors), D001's actual fee 6,000, at a
// hospital that splits the case rates' fees among the doctors. A doctor's insurer share is never stored
// above his fee or from a case rate the claim does not have: without a second case rate, a "2nd Case"
// share is refused by name; with A09 second (900 for the doctors), case shares whose sum is above the
// actual fee are refused on the PhilHealth share. Nothing is stored until the clerk mends the share; then
// the save stores the share shown.
struct DoctorShareRefusedCase {
    const char* name;
    bool secondCaseRate;
    const char* second;      // typed into "2nd Case"
    const char* refusedCol;  // the column the refusal names
    int refusedAt;           // and the cell it makes current
    const char* why;
    const char* mended;      // the "2nd Case" share that passes
    double stored;           // the share the save then stores
};
class JourneyDoctorShareRefused : public JourneyTest, public ::testing::WithParamInterface<DoctorShareRefusedCase> {};
TEST_P(JourneyDoctorShareRefused, NoShareAboveTheFeeOrOfACaseRateNotChosenIsStored) {
    const DoctorShareRefusedCase& c = GetParam();
    app::Shared().isallowSplitCaserate = true;
    Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
    Find(kDischarge, "VILLAROMAN");
    ASSERT_TRUE(Listed(kDischarge, 3, "24000160"));
    Compute<frmMedComputationACR>("frmMedComputationACR", [&](frmMedComputationACR& w) {
        Search(w, 0, "J18.9", "INPATIENT");
        if (c.secondCaseRate) Search(w, 1, "A09", "INPATIENT");
        ui::EditGrid& g = w.geDoctor;
        if (g.TextMatrix(1, 0).empty()) {
            ASSERT_TRUE(g.UserClickCell(1, 0));
            w.Type("D001\r");
        }
        ASSERT_EQ(g.TextMatrix(1, 0), "D001");
        ASSERT_EQ(rt::AmountOrZero(g.TextMatrix(1, 2)), 6000) << "D001's actual fee";
        ASSERT_TRUE(g.UserClickCell(1, 4));
        w.Type("4500\r");
        ASSERT_TRUE(g.UserClickCell(1, 5));
        w.Type(std::string(c.second) + "\r");
        const std::string shown = g.TextMatrix(1, c.refusedAt);
        desk.ExpectMsgBox(std::string(c.refusedCol) + " of D001: \"" + shown + c.why, ui::vbOK);
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_TRUE(w.IsLoaded()) << "nothing saved";
        EXPECT_EQ(g.Row(), 1);
        EXPECT_EQ(g.Col(), c.refusedAt);
        EXPECT_EQ(Stored("24000160"), "<none>");

        ASSERT_TRUE(g.UserClickCell(1, 5));
        w.Type(std::string(c.mended) + "\r");
        EXPECT_EQ(rt::AmountOrZero(g.TextMatrix(1, 3)), c.stored) << "the share is the case shares";
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_FALSE(w.IsLoaded());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    auto rs = conn->engine().Query(
        "SELECT MedicarePF, ActualPF FROM main.tbMedDoctors WHERE IDNum = '24000160' AND DocCode = 'D001'");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_DOUBLE_EQ(rs.Fields(0).ToDouble(), c.stored);
    EXPECT_LE(rs.Fields(0).ToDouble(), rs.Fields(1).ToDouble()) << "within the doctor's fee";
}
INSTANTIATE_TEST_SUITE_P(
    Shares, JourneyDoctorShareRefused,
    ::testing::Values(DoctorShareRefusedCase{"OfNoSecondCaseRate", false, "700", "2nd Case", 5,
                                             "\" is a share of the second case rate, and none is chosen.", "0",
                                             4500},
                      DoctorShareRefusedCase{"AboveTheActualFee", true, "1600", "PhilHealth", 3,
                                             "\" is more than the doctor's actual fee of 6,000.00.", "900", 5400}),
    [](const auto& info) { return std::string(info.param.name); });

// The picker closed without a choice: the window keeps no case rate and the grid as it was, and nothing
// is stored when the clerk leaves.
TEST_F(JourneyTest, InPatientPickerClosedWithoutAChoice) {
    Find(kDischarge, "VILLAROMAN");
    Compute<frmMedComputationACR>("frmMedComputationACR", [&](frmMedComputationACR& w) {
        const std::vector<std::string> before = Shown(w);
        Search(w, 0, "", "INPATIENT");
        EXPECT_EQ(Shown(w), before);
        EXPECT_EQ(w.lblCaseRates(0).Caption(), "NONE");
        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        ASSERT_TRUE(w.cmdCancel.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Stored("24000160"), "<none>");
    EXPECT_FALSE(ui::Forms::Get<frmMedComputationACR>().SavedEntry());
}

// Out-patient 24000570B TOLENTINO: found on the Out-Patient list (past visits) by its number, A09 chosen
// in the picker: 4,200 spread as 2,100 / 1,302 / 798, the case type left ordinary; saved, and opened again
// from the Computed list as saved.
TEST_F(JourneyTest, OutPatientSearchedChosenSavedAndReopened) {
    Find(kOutPatient, "24000570");
    ASSERT_TRUE(Listed(kOutPatient, 1, "24000570B"));
    std::vector<std::string> shown;
    Compute<frmMedComputationOPACR>("frmMedComputationOPACR", [&](frmMedComputationOPACR& w) {
        EXPECT_EQ(w.IdNum(), "24000570B");
        Search(w, 0, "A09", "OUTPATIENT");
        EXPECT_EQ(w.txtIcdCode1.Text(), "A09");
        EXPECT_EQ(w.GetCase(), "O");
        EXPECT_EQ(w.lblPF.Caption(), "1,800.00");
        EXPECT_EQ(w.geCompute.TextMatrix(1, 2), "2100.00");
        EXPECT_EQ(w.geCompute.TextMatrix(2, 2), "1302.00");
        EXPECT_EQ(w.geCompute.TextMatrix(3, 2), "798.00");
        shown = Shown(w);
        ASSERT_TRUE(w.cmdSave.Enabled());
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Stored("24000570B"), "0|2100|1302|798|A09|1|O");

    ExpectReopensAsSaved<frmMedComputationOPACR>("frmMedComputationOPACR", "24000570B", true, "24000570B", shown);
}

// Out-patient 24000570B at a hospital that tags, no case rate: the charges tagged in the real tagging
// window, the O.R.'s 1,500.00 with them; without an RVS no O.R. bracket holds the claim, so the O.R. is
// 0.00; appendectomy 44950 (90 units, the 81-200 bracket's 6,000.00) picked in the real RVS picker: the O.R.
// is 1,500.00, held to what was tagged, the patient paying nothing of it. Drugs 4,000 and others 2,500 stay
// within the ordinary case's 5,000 and 4,000. Saved as shown, and opened again as saved.
TEST_F(JourneyTest, OutPatientORFollowsTheTaggingAndTheRvsPicked) {
    auto& s = app::Shared();
    s.isAllowSlashing = true;
    s.SlashingForm = "1";
    Find(kOutPatient, "24000570");
    ASSERT_TRUE(Listed(kOutPatient, 1, "24000570B"));
    std::vector<std::string> shown;
    Compute<frmMedComputationOPACR>("frmMedComputationOPACR", [&](frmMedComputationOPACR& w) {
        ASSERT_EQ(w.GetCase(), "O");
        desk.OnModal<compute::tagging::frmSlashing>("frmSlashing", [](compute::tagging::frmSlashing& t) {
            ASSERT_TRUE(t.cmdActivate.UserClick());
            ASSERT_TRUE(t.cmdExit.UserClick());
        });
        ASSERT_TRUE(w.cmdSlashing.UserClick());
        EXPECT_EQ(w.geCompute.TextMatrix(3, 2), "0.00");
        EXPECT_EQ(w.geCompute.TextMatrix(3, 3), "1500.00");
        desk.OnModal<lookup::frmRVS>("frmRVS", [](lookup::frmRVS& f) {
            ASSERT_TRUE(f.tvRVS.UserClickNode("|44950_53"));
            ASSERT_TRUE(f.cmdOk.UserClick());
        });
        ASSERT_TRUE(w.cmdRUV.UserClick());
        EXPECT_EQ(rt::Trim(w.lblRUV.Caption()), "90");
        const std::vector<std::string> insurer = {w.geCompute.TextMatrix(1, 2), w.geCompute.TextMatrix(2, 2),
                                                  w.geCompute.TextMatrix(3, 2)};
        EXPECT_EQ(insurer, (std::vector<std::string>{"4000.00", "2500.00", "1500.00"}));
        EXPECT_EQ(rt::Val(w.geCompute.TextMatrix(3, 3)), 0);
        EXPECT_EQ(compute::common::GridViolations(w), std::vector<std::string>{});
        shown = Shown(w);
        ASSERT_TRUE(w.cmdSave.Enabled());
        // No case rate pays the tagged shares: the clerk is told, and says Yes.
        ExpectNoCaseRateQuestion(desk, w);
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Stored("24000570B").substr(0, 17), "0|4000|2500|1500|");

    ExpectReopensAsSaved<frmMedComputationOPACR>("frmMedComputationOPACR", "24000570B", true, "24000570B", shown);
}

// Out-patient 24000570B TOLENTINO with A09 chosen (1,800 for the doctors): the clerk gives the doctor 1,000
// of it, is told that 800 is given to no doctor, and saves it so; the doctor's share is stored as given.
TEST_F(JourneyTest, OutPatientDoctorsNotTakingTheWholeFeeAreToldAndSavedAsTheClerkSays) {
    app::Shared().isallowSplitCaserate = true;
    Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
    Find(kOutPatient, "24000570");
    ASSERT_TRUE(Listed(kOutPatient, 1, "24000570B"));
    Compute<frmMedComputationOPACR>("frmMedComputationOPACR", [&](frmMedComputationOPACR& w) {
        Search(w, 0, "A09", "OUTPATIENT");
        ASSERT_EQ(w.lblPF.Caption(), "1,800.00");
        ui::EditGrid& g = w.geDoctor;
        if (g.TextMatrix(1, 0).empty()) {
            ASSERT_TRUE(g.UserClickCell(1, 0));
            w.Type("D001\r");
        }
        ASSERT_EQ(g.TextMatrix(1, 0), "D001");
        ASSERT_TRUE(g.UserClickCell(1, 4));
        w.Type("1000\r");
        EXPECT_EQ(g.TextMatrix(1, 3), "1000.00");
        desk.ExpectMsgBox("The doctors' shares of the first case rate come to 1,000.00 of its professional fee "
                          "of 1,800.00: 800.00 is given to no doctor.\n    Dr. DELA CRUZ, JUAN MERCADO: "
                          "1,000.00\n\nSave the computation as it is?",
                          ui::vbYes, "MESSAGE");
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    auto rs = conn->engine().Query(
        "SELECT MedicarePF, FirstCase FROM main.tbMedDoctors WHERE IDNum = '24000570B' AND DocCode = 'D001'");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_DOUBLE_EQ(rs.Fields(0).ToDouble(), 1000);
    EXPECT_DOUBLE_EQ(rs.Fields(1).ToDouble(), 1000);
}

// Out-patient 24000570B TOLENTINO at a hospital that pays its first physician a fee by the role (250.00 a
// visit): the clerk makes the doctor the physician, then gives the doctor the whole 1,800 of A09's fee as the
// first case's share. The share is the case shares, 1,800.00, more than the role's fee: the save tells the
// clerk and asks; "No" stores nothing, "Yes" stores the share as the clerk split it.
TEST_F(JourneyTest, OutPatientCaseSharesAboveTheRolesFeeAreTold) {
    app::Shared().ClientName = "FENRAX";
    app::Shared().isallowSplitCaserate = true;
    Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
    // The doctor's fee on the visit's bill: 3,000.00.
    Seed("INSERT INTO billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, Amount, Quantity, RefNum, TransDate, "
         "LocationID, UserID) VALUES ('24000570B', 'MD', 'D001', 3000, 1, 'PF-D001', '2024-05-02 08:00:00.000', "
         "'20', 'BILLING')");
    Find(kOutPatient, "24000570");
    ASSERT_TRUE(Listed(kOutPatient, 1, "24000570B"));
    Compute<frmMedComputationOPACR>("frmMedComputationOPACR", [&](frmMedComputationOPACR& w) {
        Search(w, 0, "A09", "OUTPATIENT");
        ASSERT_EQ(w.lblPF.Caption(), "1,800.00");
        ui::EditGrid& g = w.geDoctor;
        if (g.TextMatrix(1, 0).empty()) {
            ASSERT_TRUE(g.UserClickCell(1, 0));
            w.Type("D001\r");
        }
        ASSERT_EQ(g.TextMatrix(1, 0), "D001");
        desk.ExpectPopup("mnuDoctors", "mnuPhysician");
        ASSERT_TRUE(g.UserClickCell(1, 1, ui::vbRightButton));
        ASSERT_EQ(g.TextMatrix(1, 6), "P");
        // Under the chosen case rate the share is the doctor's case shares, none yet; the role keeps its fee.
        ASSERT_EQ(g.TextMatrix(1, 3), "0.00") << "no case share yet";
        ASSERT_TRUE(g.UserClickCell(1, 4));
        w.Type("1800\r");
        EXPECT_EQ(g.TextMatrix(1, 3), "1800.00") << "the share is the case shares";
        const std::string doctor = rt::Trim(g.TextMatrix(1, 1));
        const std::string told = "The case shares of Dr. " + doctor +
                                 " come to 1,800.00, more than the fee of 250.00 the hospital pays the role P."
                                 "\n\nSave the computation as it is?";
        desk.ExpectMsgBox(told, ui::vbNo, "MESSAGE");
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_TRUE(w.IsLoaded()) << "nothing saved: the clerk looks at the split again";
        EXPECT_EQ(Stored("24000570B"), "<none>");
        desk.ExpectMsgBox(told, ui::vbYes, "MESSAGE");
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    auto rs = conn->engine().Query(
        "SELECT MedicarePF, FirstCase FROM main.tbMedDoctors WHERE IDNum = '24000570B' AND DocCode = 'D001'");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_DOUBLE_EQ(rs.Fields(0).ToDouble(), 1800);
    EXPECT_DOUBLE_EQ(rs.Fields(1).ToDouble(), 1800);
}

// Out-patient P24000571 SALVADOR with two case rates: J18.9 chosen first; the second Search closed once
// without a choice (nothing changes), then A09 chosen: 14,700 spread as 5,292 / 3,528 / 5,880, the second
// case rate's PF as its list shows it (1,800); saved and shown again.
TEST_F(JourneyTest, OutPatientTwoCaseRatesWithACancelledSearch) {
    Find(kOutPatient, "P24000571");
    ASSERT_TRUE(Listed(kOutPatient, 1, "P24000571"));
    std::vector<std::string> shown;
    Compute<frmMedComputationOPACR>("frmMedComputationOPACR", [&](frmMedComputationOPACR& w) {
        Search(w, 0, "J18.9", "OUTPATIENT");
        const std::vector<std::string> afterFirst = Shown(w);
        Search(w, 1, "", "OUTPATIENT");
        EXPECT_EQ(Shown(w), afterFirst) << "closing the picker chooses nothing";
        Search(w, 1, "A09", "OUTPATIENT");
        EXPECT_EQ(w.txtPF(1).Text(), "1800");
        EXPECT_EQ(w.lblPF.Caption(), "6,300.00");
        EXPECT_EQ(w.GetCase(), "O");
        shown = Shown(w);
        ASSERT_TRUE(w.cmdSave.Enabled());
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Stored("P24000571"), "0|5292|3528|5880|J18.9|A09|O");

    ExpectReopensAsSaved<frmMedComputationOPACR>("frmMedComputationOPACR", "SALVADOR", true, "P24000571", shown);
}

// In-patient 24000161 SORIANO-LIM, her cholecystectomy's RVS 47562 (124 units) on the claim, no case rate
// chosen, an ordinary case (the O.R. bracket 0-30 units: 1,500.00), her O.R. charges of 18,500.00 tagged
// before: the window opens with the O.R. ceiling of the bracket of the RUV it shows, 81-200 units
// (6,000.00), in the grid and in the computation.
TEST_F(JourneyTest, InPatientOpensWithTheORCeilingOfTheRUVItShows) {
    app::Shared().isAllowSlashing = false; // tagged earlier: the opening keeps the clerk's tagging
    Seed("UPDATE tbMedPatient SET FirstICDRVS = '', SecondICDRVS = '' WHERE IDNum = '24000161'");
    Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, isCompensable) "
         "VALUES ('24000161', '" + app::EmployeeCode() + "', 'OR1', 'OR', '10', 18500, 0)");
    Find(kDischarge, "SORIANO");
    ASSERT_TRUE(Listed(kDischarge, 3, "24000161"));
    Compute<frmMedComputationACR>("frmMedComputationACR", [&](frmMedComputationACR& w) {
        EXPECT_EQ(rt::Trim(w.lblRUV.Caption()), "124");
        EXPECT_EQ(w.GetCase(), "O");
        EXPECT_FALSE(w.Model.AnyCaseRateChosen());
        EXPECT_EQ(w.Model.Ceiling(4), rt::CCur("6000"));
        EXPECT_EQ(w.geCompute.TextMatrix(4, 2), "6000.00");
        EXPECT_EQ(w.Model.Insurer(4), rt::CCur("6000"));
        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        ASSERT_TRUE(w.cmdCancel.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The same claim: the clerk picks another RVS in the real picker, septoplasty 30520 (70 units, the 31-80
// bracket, 3,000.00): the O.R. share follows the bracket of the RUV now shown, in the grid and in the
// computation; closing the picker without a choice keeps it; the RUV taken away (double click, "Yes")
// leaves the ordinary case's own amount, the 0-30 bracket (1,500.00). The insurer never pays the O.R. by
// the bracket of an RUV no longer shown.
TEST_F(JourneyTest, InPatientORShareFollowsTheRUVTheClerkChooses) {
    app::Shared().isAllowSlashing = false;
    Seed("UPDATE tbMedPatient SET FirstICDRVS = '', SecondICDRVS = '' WHERE IDNum = '24000161'");
    Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, isCompensable) "
         "VALUES ('24000161', '" + app::EmployeeCode() + "', 'OR1', 'OR', '10', 18500, 0)");
    Find(kDischarge, "SORIANO");
    ASSERT_TRUE(Listed(kDischarge, 3, "24000161"));
    Compute<frmMedComputationACR>("frmMedComputationACR", [&](frmMedComputationACR& w) {
        ASSERT_EQ(w.Model.Insurer(4), rt::CCur("6000"));
        auto orShare = [&](const char* amount) {
            EXPECT_EQ(w.Model.Ceiling(4), rt::CCur(amount));
            EXPECT_EQ(w.Model.Insurer(4), rt::CCur(amount));
            EXPECT_EQ(rt::CCur(w.geCompute.TextMatrix(4, 2)), rt::CCur(amount));
            EXPECT_EQ(compute::common::GridViolations(w), std::vector<std::string>{});
        };
        desk.OnModal<lookup::frmRVS>("frmRVS", [](lookup::frmRVS& f) {
            ASSERT_TRUE(f.tvRVS.UserClickNode("|30520_31"));
            f.cmdOk.Click();
        });
        ASSERT_TRUE(w.cmdRUV.UserClick());
        EXPECT_EQ(rt::Trim(w.lblRUV.Caption()), "70");
        orShare("3000");
        desk.OnModal<lookup::frmRVS>("frmRVS", [](lookup::frmRVS& f) { f.cmdExit.Click(); });
        ASSERT_TRUE(w.cmdRUV.UserClick());
        EXPECT_EQ(rt::Trim(w.lblRUV.Caption()), "70");
        orShare("3000");
        desk.ExpectMsgBox("Are you sure to delete RUV?", ui::vbYes);
        ASSERT_TRUE(w.lblRVS.UserDblClick());
        EXPECT_EQ(rt::Trim(w.lblRUV.Caption()), "");
        orShare("1500");
        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        ASSERT_TRUE(w.cmdCancel.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace computetest
