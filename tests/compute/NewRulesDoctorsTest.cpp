// The doctors' frame of the New-rules window on the demo claims, from the main window's Discharge list:
// the RVS picked in the real picker, the surgeons' and anesthesiologists' fees from the New-rules amount of
// the units (Medic_GetNewRVUPts) beside the amount shown (Medic_GetRVUPts), a doctor added and looked up by
// Tab, the roles given through the right-click menu (cardiologists included), and nothing brought back to
// the insurer under a credit memo.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "compute/MainWindowRoad.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/DoctorGrid.h"
#include "compute/newrules/frmMedComputationNew.h"
#include "compute/tagging/frmSlashing.h"
#include "lookup/frmRVS.h"
#include "print/frmView.h"
#include "platform/db/Engine.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Text.h"

namespace computetest {
namespace {

using compute::frmMedComputationNew;

// The New-rules amount of the units as a hospital's server may give it, apart from the PCF of 40 that
// Medic_GetRVUPts multiplies by in the demo: `perUnit` a unit, no row for units that are no positive number.
// The server's procedure comes back when the case ends.
class NewRulesRvuRate {
public:
    explicit NewRulesRvuRate(double perUnit) {
        if (const db::Procedure* p = db::FindProcedure(kName)) original_ = *p;
        db::RegisterProcedure(kName, [perUnit](db::Engine&, const db::ProcArgs& a) {
            const std::string units = a.empty() ? std::string() : rt::Trim(a[0].Text());
            if (!rt::IsNumeric(units) || rt::CDbl(units) <= 0) return db::Recordset();
            return db::Recordset({{"Amount", db::SqlType::Money}},
                                 {{rt::Value(rt::Money::FromDouble(rt::CDbl(units) * perUnit))}});
        });
    }
    ~NewRulesRvuRate() { db::RegisterProcedure(kName, original_); }
    NewRulesRvuRate(const NewRulesRvuRate&) = delete;
    NewRulesRvuRate& operator=(const NewRulesRvuRate&) = delete;

private:
    static constexpr const char* kName = "Medic_GetNewRVUPts";
    db::Procedure original_;
};

class NewRulesDoctorsTest : public MainWindowRoad {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        // Every demo doctor's accreditation runs well beyond today: no reminder unless a case asks.
        Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
    }

    // Code, name, actual fee, insurer's share and role of a doctor row.
    static std::vector<std::string> DoctorRow(frmMedComputationNew& w, int r) {
        const ui::EditGrid& g = w.geDoctor;
        return {g.TextMatrix(r, 0), g.TextMatrix(r, 2), g.TextMatrix(r, 3), g.TextMatrix(r, 4)}; // the role in 4
    }
    // The grids and the computation agree after a gesture.
    static void ExpectSound(frmMedComputationNew& w, const char* after) {
        const std::vector<std::string> broken = compute::common::GridViolations(w);
        EXPECT_TRUE(broken.empty()) << after << ": " << (broken.empty() ? "" : broken.front());
        const std::vector<std::string> doctors = w.DoctorFees.Violations();
        EXPECT_TRUE(doctors.empty()) << after << ": " << (doctors.empty() ? "" : doctors.front());
    }
    // "&RVS", and in the real picker the node clicked and "OK".
    void PickRvs(frmMedComputationNew& w, const std::string& node) {
        desk.OnModal<lookup::frmRVS>("frmRVS", [node](lookup::frmRVS& f) {
            ASSERT_TRUE(f.tvRVS.UserClickNode(node));
            ASSERT_TRUE(f.cmdOk.UserClick());
        });
        ASSERT_TRUE(w.cmdRUV.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
    // 13000501 ALCANTARA on a hospital that tags in its first tagging window: every charge tagged, then
    // 505 PNEUMONIA (15,000, PF 4,500) chosen and tagged again, and D001's share of the package's PF typed:
    // 4,000 of it, 500 given to no doctor. `sound` runs after each gesture.
    void GiveD001PartOfThePackageFee(frmMedComputationNew& w, const std::function<void(const char*)>& sound) {
        auto tagEverything = [&] {
            desk.OnModal<compute::tagging::frmSlashing>("frmSlashing", [](compute::tagging::frmSlashing& t) {
                TagEveryLineBut(t, {});
            });
            ASSERT_TRUE(w.cmdSlashing.UserClick());
            EXPECT_TRUE(desk.Done()) << desk.Pending();
        };
        tagEverything();
        sound("tagged");
        int pneumonia = -1;
        for (std::size_t i = 0; i < w.Packages.size(); ++i)
            if (w.Packages[i].id == "505") pneumonia = static_cast<int>(i);
        ASSERT_TRUE(w.cmbPackage(0).UserSelect(pneumonia));
        EXPECT_EQ(w.Model.CaseAmount(), rt::CCur("10500")) << "the hospital part alone is spread";
        EXPECT_EQ(w.Model.TotalInsurer(), rt::CCur("10500"));
        EXPECT_EQ(w.Model.ProfessionalFee(0), rt::CCur("4500"));
        EXPECT_EQ(w.txtPF(0).Text(), "4500");
        EXPECT_EQ(rt::Val(DoctorRow(w, 1)[2]), 0) << "no share of the PF until the clerk gives it";
        sound("package chosen");
        tagEverything();
        EXPECT_EQ(w.Model.TotalInsurer(), rt::CCur("10500")) << "tagging spreads the package again";
        sound("tagged under the package");

        // No case columns in this window: the share is typed into its own column, which the hospital's
        // setting opens.
        ASSERT_TRUE(w.geDoctor.UserClickCell(1, compute::common::colPhilHealth));
        w.Type("4000\r");
        // A typed share stands as typed (no case shares are summed into it any more).
        EXPECT_EQ(DoctorRow(w, 1)[2], "4000");
        sound("D001's part typed");
    }
    static constexpr const char* kPartOfThePackageFeeUngiven =
        "The doctors' shares of the package come to 4,000.00 of its professional fee of 4,500.00: 500.00 is given "
        "to no doctor.\n    Dr. DELA CRUZ, JUAN M.: 4,000.00\n\nSave the computation as it is?";

    // A right click on the row's name and the item chosen in the pop-up ("" dismisses it).
    void GiveRole(frmMedComputationNew& w, int row, const std::string& item) {
        desk.ExpectPopup("mnuDoctors", item);
        ASSERT_TRUE(w.geDoctor.UserClickCell(row, 1, ui::vbRightButton));
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
};

// 13000509 IBARRA, appendectomy 44950 saved under "O" with surgeon D003 (fee 12,000, share 3,600) and
// anesthesiologist D002 (fee 5,000, share 1,080). The hospital's New-rules amount is taken here as 150 a
// unit (the amount shown beside the units stays the PCF's 40 a unit).
//
// "&RVS", 47562 laparoscopic cholecystectomy, 124 units:
//   shown: 124 x 40 = 4,960.00 (Medic_GetRVUPts); fees from A = 124 x 150 = 18,600 (Medic_GetNewRVUPts)
//   surgeon D003: fee 12,000 < A, so the share is the fee: 12000.00; the surgeons' limit 16,000 - 12,000 = 4,000
//   anesthesiologist D002: 0.3 x 18,600 = 5,580 > fee 5,000, so the share is the fee: 5000.00
// "&Add", D004 typed and left by Tab: looked up, no fee on this claim (0.00, 0.00).
// Right click on D004, "Surgeon 2": no fee, and A 18,600 is above what is left of the surgeons' limit,
// so the share is that rest, 4000.00 (the two surgeons together 16,000); a doctor without a fee takes
// the share as the fee, 4000.00.
// Right click on D004, "Cardiologist": a cardiologist keeps the share the row holds whatever the units;
// "Cardiologist 2" on the cardiologist's own row is refused.
TEST_F(NewRulesDoctorsTest, TheRvsPickedGivesTheSurgeonsAndAnesthesiologistsFeesFromTheNewRulesAmount) {
    Find(kDischarge, "IBARRA");
    ASSERT_TRUE(Listed(kDischarge, 3, "13000509"));
    Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
        EXPECT_EQ(rt::Trim(w.lblRVS.Caption()), "44950");
        EXPECT_EQ(w.lblAmt.Caption(), "3,600.00");
        ASSERT_EQ(w.geDoctor.Rows(), 3);
        EXPECT_EQ(DoctorRow(w, 1)[0], "D003");
        EXPECT_EQ(DoctorRow(w, 1)[3], "S");
        EXPECT_EQ(rt::Val(DoctorRow(w, 1)[2]), 3600);
        EXPECT_EQ(DoctorRow(w, 2)[0], "D002");
        EXPECT_EQ(DoctorRow(w, 2)[3], "A");
        EXPECT_EQ(rt::Val(DoctorRow(w, 2)[2]), 1080);
        ExpectSound(w, "opening");

        NewRulesRvuRate rate(150);
        PickRvs(w, "|47562_54");
        EXPECT_EQ(rt::Trim(w.lblRVS.Caption()), "47562");
        EXPECT_EQ(rt::Trim(w.lblRUV.Caption()), "124");
        EXPECT_EQ(w.lblAmt.Caption(), "4,960.00");
        EXPECT_EQ(rt::Val(DoctorRow(w, 1)[2]), 12000);
        EXPECT_EQ(rt::Val(DoctorRow(w, 2)[2]), 5000);
        ExpectSound(w, "RVS picked");

        ASSERT_TRUE(w.cmdAdd.UserClick());
        ASSERT_EQ(w.geDoctor.Rows(), 4);
        ASSERT_TRUE(w.geDoctor.UserClickCell(3, 0));
        w.Type("D004");
        w.Type("\t");
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(w.geDoctor.TextMatrix(3, 0), "D004");
        EXPECT_NE(w.geDoctor.TextMatrix(3, 1).find("VILLAREAL"), std::string::npos) << w.geDoctor.TextMatrix(3, 1);
        EXPECT_EQ(rt::Val(w.geDoctor.TextMatrix(3, 3)), 0);
        ExpectSound(w, "D004 looked up");

        GiveRole(w, 3, "mnuSurgeon2");
        EXPECT_EQ(w.geDoctor.TextMatrix(3, 4), "S2");
        EXPECT_EQ(w.geDoctor.TextMatrix(3, 3), "4000.00");
        EXPECT_EQ(w.geDoctor.TextMatrix(3, 2), "4000.00");
        EXPECT_EQ(rt::Val(DoctorRow(w, 1)[2]), 12000);
        EXPECT_EQ(rt::Val(DoctorRow(w, 2)[2]), 5000);
        ExpectSound(w, "Surgeon 2");

        GiveRole(w, 3, "mnuCardio");
        EXPECT_EQ(w.geDoctor.TextMatrix(3, 4), "C");
        EXPECT_EQ(w.geDoctor.TextMatrix(3, 3), "4000.00");
        desk.ExpectMsgBox("Cardiologist is still available!", ui::vbOK);
        GiveRole(w, 3, "mnuCardio2");
        EXPECT_EQ(w.geDoctor.TextMatrix(3, 4), "C");
        // The menu shows the row's role ticked.
        GiveRole(w, 3, "");
        EXPECT_TRUE(w.mnuCardio.Checked());
        EXPECT_FALSE(w.mnuSurgeon2.Checked());
        ExpectSound(w, "Cardiologist");

        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        ASSERT_TRUE(w.cmdCancel.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The grid as the New-rules window lays it out: code, name, actual fee, "Medicare" share and the role
// without heading; no case columns. The share is typed only where the hospital lets its doctors' fees be
// updated, as is the actual fee.
TEST_F(NewRulesDoctorsTest, TheGridShowsTheShareColumnEditableBySetting) {
    for (const bool mayUpdate : {false, true}) {
        SCOPED_TRACE(mayUpdate ? "fees may be updated" : "fees as billed");
        app::Shared().isAllowUpdateDoctorPF = mayUpdate;
        Find(kDischarge, "IBARRA");
        ASSERT_TRUE(Listed(kDischarge, 3, "13000509"));
        Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
            const ui::EditGrid& g = w.geDoctor;
            const int width = static_cast<int>(rt::Round(g.Width() / 5.0 - 75));
            EXPECT_EQ(g.TextMatrix(0, compute::common::colCode), "Code ");
            EXPECT_EQ(g.TextMatrix(0, compute::common::colName), "Doctor's Name ");
            EXPECT_EQ(g.TextMatrix(0, compute::common::colActual), "Actual ");
            EXPECT_EQ(g.TextMatrix(0, compute::common::colPhilHealth), "Medicare ");
            EXPECT_EQ(g.TextMatrix(0, compute::common::RoleColumn<frmMedComputationNew>()), "");
            EXPECT_EQ(g.ColWidth(compute::common::colPhilHealth), width);
            EXPECT_EQ(g.ColWidth(compute::common::RoleColumn<frmMedComputationNew>()), 500);
            EXPECT_EQ(compute::common::RoleColumn<frmMedComputationNew>(), 4) << "the role in column 4";
            for (int c : {compute::common::colFirstCase, compute::common::colSecondCase,
                          compute::common::colActualCopy}) {
                EXPECT_EQ(g.ColWidth(compute::common::DoctorColumn<frmMedComputationNew>(c)), 0) << c;
                EXPECT_TRUE(g.ColLocked(compute::common::DoctorColumn<frmMedComputationNew>(c))) << c;
            }
            for (int c : {compute::common::colFirstCase, compute::common::colSecondCase})
                EXPECT_EQ(g.TextMatrix(1, compute::common::DoctorColumn<frmMedComputationNew>(c)), "") << "no case share loaded, column " << c;
            EXPECT_EQ(g.ColLocked(compute::common::colPhilHealth), !mayUpdate);
            ExpectSound(w, "opening");
            desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
            ASSERT_TRUE(w.cmdCancel.UserClick());
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
}

// 13000509: the shares the RVS gives (surgeon 12,000, anesthesiologist 5,000 at 150 a unit) stand through
// Enter on the surgeon's row and a click into the anesthesiologist's: nothing puts the saved 3,600 and
// 1,080 back. A share typed (with the setting on) is held between 0 and the doctor's fee.
TEST_F(NewRulesDoctorsTest, TheRvuSharesSurviveEnterAndAClickIntoAnotherRow) {
    app::Shared().isAllowUpdateDoctorPF = true;
    Find(kDischarge, "IBARRA");
    ASSERT_TRUE(Listed(kDischarge, 3, "13000509"));
    Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
        NewRulesRvuRate rate(150);
        PickRvs(w, "|47562_54");
        auto shares = [&] { return std::vector<double>{rt::Val(DoctorRow(w, 1)[2]), rt::Val(DoctorRow(w, 2)[2])}; };
        ASSERT_EQ(shares(), (std::vector<double>{12000, 5000}));
        auto typeInto = [&](int row, int col, const std::string& text, const char* leave) {
            ASSERT_TRUE(w.geDoctor.UserClickCell(row, col));
            w.Type(text + leave);
            EXPECT_TRUE(desk.Done()) << desk.Pending();
        };
        const std::function<void()> gestures[] = {
            [&] { typeInto(1, compute::common::colPhilHealth, "", "\r"); }, // Enter on the surgeon's share
            [&] { typeInto(1, compute::common::colName, "", "\r"); },       // Enter on his name
            [&] { ASSERT_TRUE(w.geDoctor.UserClickCell(2, compute::common::colName)); },
            [&] { ASSERT_TRUE(w.geDoctor.UserClickCell(2, compute::common::colPhilHealth)); },
            [&] { typeInto(1, compute::common::colCode, "", "\r"); },       // Enter on his own code
        };
        int n = 0;
        for (const auto& gesture : gestures) {
            SCOPED_TRACE(n++);
            gesture();
            EXPECT_EQ(shares(), (std::vector<double>{12000, 5000}));
            ExpectSound(w, "after a gesture");
        }
        EXPECT_EQ(compute::common::SumDoctorPF(w), 17000);

        typeInto(2, compute::common::colPhilHealth, "1500", "\r");
        EXPECT_EQ(shares(), (std::vector<double>{12000, 1500}));
        ExpectSound(w, "typed");
        ASSERT_TRUE(w.geDoctor.UserClickCell(1, compute::common::colName));
        EXPECT_EQ(shares(), (std::vector<double>{12000, 1500}));
        typeInto(2, compute::common::colPhilHealth, "9000", "\t");
        EXPECT_EQ(DoctorRow(w, 2)[2], "5000.00");
        ExpectSound(w, "above the fee");
        typeInto(2, compute::common::colPhilHealth, "-20", "\t");
        EXPECT_EQ(DoctorRow(w, 2)[2], "0.00");
        ExpectSound(w, "below 0");

        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        ASSERT_TRUE(w.cmdCancel.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// 13000509 again: the RVS picker closed without a choice leaves the claim's RVS and the doctors' shares
// as they stand, whatever an earlier claim left in the picker.
TEST_F(NewRulesDoctorsTest, TheRvsPickerClosedWithoutAChoiceChangesNothing) {
    Find(kDischarge, "IBARRA");
    Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
        auto& picker = ui::Forms::Get<lookup::frmRVS>();
        picker.RVSCode = "30520";
        picker.RVSPoints = 70;
        const std::string rvs = w.lblRVS.Caption(), ruv = w.lblRUV.Caption();
        const std::vector<std::string> surgeon = DoctorRow(w, 1), anesthesiologist = DoctorRow(w, 2);
        NewRulesRvuRate rate(150);
        desk.OnModal<lookup::frmRVS>("frmRVS", [](lookup::frmRVS& f) {
            ASSERT_TRUE(f.tvRVS.UserClickNode("|47562_54")); // browsed, not chosen
            ASSERT_TRUE(f.cmdExit.UserClick());
        });
        ASSERT_TRUE(w.cmdRUV.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(w.lblRVS.Caption(), rvs);
        EXPECT_EQ(w.lblRUV.Caption(), ruv);
        EXPECT_EQ(w.lblAmt.Caption(), "3,600.00");
        EXPECT_EQ(DoctorRow(w, 1), surgeon);
        EXPECT_EQ(DoctorRow(w, 2), anesthesiologist);
        ExpectSound(w, "picker closed");
        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        ASSERT_TRUE(w.cmdCancel.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// "&Add" is the clerk's on a claim the clerk may compute (13000509, the clerk's own) and adds one row only
// after the last row has a doctor; on another clerk's computation (13000511, SUPER's) it is off.
TEST_F(NewRulesDoctorsTest, AddIsOffOnAnotherClerksComputationAndAddsOneRowAtATime) {
    const struct {
        const char* patient;
        const char* idNum;
        bool offered;
    } cases[] = {{"IBARRA", "13000509", true}, {"LACSAMANA", "13000511", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idNum);
        Find(kDischarge, c.patient);
        ASSERT_TRUE(Listed(kDischarge, 3, c.idNum));
        Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
            EXPECT_EQ(w.cmdAdd.Enabled(), c.offered);
            if (c.offered) {
                const int rows = w.geDoctor.Rows();
                ASSERT_TRUE(w.cmdAdd.UserClick());
                EXPECT_EQ(w.geDoctor.Rows(), rows + 1);
                ASSERT_TRUE(w.cmdAdd.UserClick()); // the new row has no doctor yet: nothing more
                EXPECT_EQ(w.geDoctor.Rows(), rows + 1);
                ExpectSound(w, "Add");
            }
            desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
            ASSERT_TRUE(w.cmdCancel.UserClick());
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
}

// 13000508 HIZON, saved under "O" with credit memo CM-2013-0508: the insurer pays no doctor. Neither the
// RVS picked in the real picker (90 units: 3,600 for a surgeon) nor the role menu ("Surgeon", which at
// FENRAX pays 90 x 40 = 3,600 by the RUV) gives the doctor an insurer's share while the memo stands, and
// "&Add" is off.
TEST_F(NewRulesDoctorsTest, UnderACreditMemoNeitherTheRvsNorTheRoleMenuBringsAFeeBack) {
    for (const char* client : {"", "FENRAX"}) {
        SCOPED_TRACE(client);
        app::Shared().ClientName = client;
        Find(kDischarge, "HIZON");
        ASSERT_TRUE(Listed(kDischarge, 3, "13000508"));
        Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
            ASSERT_EQ(w.chkCM.Value(), 1);
            ASSERT_TRUE(w.Model.CreditMemoIssued());
            ASSERT_EQ(DoctorRow(w, 1)[0], "D001");
            // No doctor is added under the memo either: one looked up would bring back a saved share.
            EXPECT_FALSE(w.cmdAdd.Enabled());
            const std::string shareBefore = w.geDoctor.TextMatrix(1, 3);
            EXPECT_EQ(rt::Val(shareBefore), 0);

            PickRvs(w, "|44950_53");
            EXPECT_EQ(rt::Trim(w.lblRUV.Caption()), "90");
            EXPECT_EQ(w.geDoctor.TextMatrix(1, 3), shareBefore);
            ExpectSound(w, "RVS under the memo");

            GiveRole(w, 1, "mnuSurgeon");
            EXPECT_EQ(w.geDoctor.TextMatrix(1, 4), "S");
            EXPECT_EQ(w.geDoctor.TextMatrix(1, 3), shareBefore);
            EXPECT_EQ(w.DoctorFees.TotalShare(), rt::Money());
            ExpectSound(w, "Surgeon under the memo");

            desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
            ASSERT_TRUE(w.cmdCancel.UserClick());
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
}

// Under a package the doctors' shares divide the package's doctors' part (its PF), as the doctors' case
// shares divide a case rate's. Nothing gives a doctor a share of it by itself: choosing the package leaves
// the doctors' shares as they stood, and the clerk types each doctor's part (the share, Enter). The save
// tells the clerk what of the PF is given to no doctor, and stores the shares shown.
//
// 13000501 ALCANTARA (D001, actual fee 4,000, no share yet) under 505 PNEUMONIA (15,000, PF 4,500): the
// hospital part 10,500 is spread over the bill, the PF 4,500 is no share of the bill. The clerk gives D001
// his whole fee of 4,000 (no more: above his actual fee the save refuses it); 500 is given to no doctor.
TEST_F(NewRulesDoctorsTest, UnderAPackageTheDoctorsSharesDivideItsProfessionalFee) {
    // The demo hospital's benefits date; it tags the charges in its first tagging window.
    auto& s = app::Shared();
    s.BenefitsImplementationDate = rt::DateTime::FromParts(2011, 9, 1);
    s.isAllowSlashing = true;
    s.SlashingForm = "1";
    s.isAllowUpdateDoctorPF = true;
    Find(kDischarge, "ALCANTARA");
    ASSERT_TRUE(Listed(kDischarge, 3, "13000501"));
    const rt::Money packageFee = rt::CCur("4500");
    Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
        // The doctors' shares never come to more than the package pays its doctors.
        auto expectWithinTheFee = [&](const char* after) {
            ExpectSound(w, after);
            if (w.Model.CaseRateChosen(0))
                EXPECT_LE(w.DoctorFees.TotalShare(), w.Model.ProfessionalFee(0)) << after;
        };
        ASSERT_EQ(DoctorRow(w, 1)[0], "D001");
        // Every charge line tagged compensable; the package list opens with the tagged charges, and a package
        // chosen wants its charges tagged again before it is saved.
        GiveD001PartOfThePackageFee(w, expectWithinTheFee);
        EXPECT_EQ(w.Model.ProfessionalFee(0), packageFee);

        ASSERT_TRUE(w.cmdSave.Enabled());
        desk.ExpectMsgBox(kPartOfThePackageFeeUngiven, ui::vbYes, "MESSAGE");
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Scalar("SELECT PackageID FROM main.tbMedActual WHERE IDNum = '13000501'"), "505");
    EXPECT_EQ(Scalar("SELECT count(*) FROM Medicare..tbMedDoctors WHERE IDNum = '13000501'"), "1");
    EXPECT_EQ(Scalar("SELECT MedicarePF FROM Medicare..tbMedDoctors WHERE IDNum = '13000501' AND DocCode = 'D001'"),
              "4000");
    EXPECT_EQ(Scalar("SELECT ActualPF FROM Medicare..tbMedDoctors WHERE IDNum = '13000501' AND DocCode = 'D001'"),
              "4000");
}

} // namespace
} // namespace computetest

namespace computetest {
namespace {

// "Part 3 and 4" saves before it prints, and asks the clerk its question about the PF given to no doctor
// once: the clerk's answer stands for the save and the print together. Yes saves the shares shown and prints
// them; No saves nothing and prints nothing. (The window's "Part 3 and 4" used to ask again inside its save,
// so that Yes then No stored and printed nothing.)
class NewRulesPrintAsksOnce : public NewRulesDoctorsTest, public ::testing::WithParamInterface<int> {
protected:
    ReportsOfTheSourceTree reports_;
};

TEST_P(NewRulesPrintAsksOnce, TheQuestionOfTheUngivenFeeIsAskedOnce) {
    const bool yes = GetParam() == ui::vbYes;
    auto& s = app::Shared();
    s.BenefitsImplementationDate = rt::DateTime::FromParts(2011, 9, 1);
    s.isAllowSlashing = true;
    s.SlashingForm = "1";
    s.isAllowUpdateDoctorPF = true;
    Find(kDischarge, "ALCANTARA");
    ASSERT_TRUE(Listed(kDischarge, 3, "13000501"));
    bool printed = false;
    Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
        GiveD001PartOfThePackageFee(w, [&](const char* after) { ExpectSound(w, after); });
        ASSERT_TRUE(w.cmdPrint34.Enabled());
        desk.ExpectMsgBox(kPartOfThePackageFeeUngiven, GetParam(), "MESSAGE");
        if (yes)
            desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
                printed = true;
                EXPECT_EQ(v.IdNum, "13000501");
                // What the print shows is stored by then.
                EXPECT_EQ(Scalar("SELECT MedicarePF FROM Medicare..tbMedDoctors WHERE IDNum = '13000501' AND "
                                 "DocCode = 'D001'"),
                          "4000");
                v.Unload();
            });
        ASSERT_TRUE(w.cmdPrint34.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending(); // a second question would be unexpected
        ExpectSound(w, "Part 3 and 4");
        if (w.IsLoaded()) w.UnloadWithoutAsking();
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(printed, yes);
    EXPECT_EQ(Scalar("SELECT count(*) FROM Medicare..tbMedDoctors WHERE IDNum = '13000501' AND MedicarePF = 4000"),
              yes ? "1" : "0");
    EXPECT_EQ(Scalar("SELECT count(*) FROM Medicare..tbMedActual WHERE IDNum = '13000501' AND PackageID = '505'"),
              yes ? "1" : "0");
}

INSTANTIATE_TEST_SUITE_P(Answers, NewRulesPrintAsksOnce, ::testing::Values(ui::vbYes, ui::vbNo),
                         [](const auto& info) { return std::string(info.param == ui::vbYes ? "Yes" : "No"); });

} // namespace
} // namespace computetest

namespace computetest {
namespace {

// A package whose professional fee is 0 pays its doctors nothing: a doctor's share kept under it is more
// than it pays, and the save asks as it does under any other package's fee. 13000506 FAJARDO, saved under
// 505 PNEUMONIA with D001's share of 4,500.00, picked again to ABP ANIMAL BITE PACKAGE (PF 0) and, where the
// hospital tags, tagged in its own tagging window: Yes stores the share the clerk was told of, No stores
// nothing and keeps the window. At each hospital whose computation takes another branch (tagging or none;
// the fee kept plus the share; the save's own procedure; allocation by hand) and under each answer.
class NewRulesPackageWithoutFee : public NewRulesDoctorsTest,
                                  public ::testing::WithParamInterface<HospitalAnswering> {};

TEST_P(NewRulesPackageWithoutFee, ADoctorsShareAboveTheFeeOfNothingIsAsked) {
    const HospitalAnswering& c = GetParam();
    const bool yes = c.answer == ui::vbYes;
    auto& s = app::Shared();
    s.BenefitsImplementationDate = rt::DateTime::FromParts(2011, 9, 1);
    s.ClientName = c.client;
    s.isAllowSlashing = c.tags;
    s.SlashingForm = c.tags ? "1" : "";
    Find(kDischarge, "FAJARDO");
    ASSERT_TRUE(Listed(kDischarge, 3, "13000506"));
    std::vector<std::string> asked;
    Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
        ASSERT_EQ(DoctorRow(w, 1)[0], "D001");
        ASSERT_EQ(rt::Val(DoctorRow(w, 1)[2]), 4500);
        int animalBite = -1;
        for (std::size_t i = 0; i < w.Packages.size(); ++i)
            if (w.Packages[i].id == "ABP") animalBite = static_cast<int>(i);
        ASSERT_GE(animalBite, 0);
        ASSERT_TRUE(w.cmbPackage(0).UserSelect(animalBite));
        ExpectSound(w, "ABP chosen");
        EXPECT_EQ(w.Model.ProfessionalFee(0), rt::Money()) << "the package pays its doctors nothing";
        if (c.tags) {
            desk.OnModal<compute::tagging::frmSlashing>("frmSlashing", [](compute::tagging::frmSlashing& t) {
                TagEveryLineBut(t, {});
            });
            ASSERT_TRUE(w.cmdSlashing.UserClick());
        }
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ExpectSound(w, "tagged");
        EXPECT_EQ(rt::Val(DoctorRow(w, 1)[2]), 4500) << "the share stands as the clerk left it";
        ASSERT_TRUE(w.cmdSave.Enabled());
        desk.answer = AnswerTheFeeQuestion(asked, c.answer);
        ASSERT_TRUE(w.cmdSave.UserClick());
        desk.answer = nullptr;
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(w.IsLoaded(), !yes) << "Yes saves and closes; No keeps the window";
        if (w.IsLoaded()) w.UnloadWithoutAsking();
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    int feeQuestions = 0;
    for (const std::string& text : asked)
        if (text.find("professional fee") != std::string::npos) {
            ++feeQuestions;
            EXPECT_EQ(text, "The doctors' shares of the package come to 4,500.00, more than its professional fee "
                            "of 0.00.\n    Dr. DELA CRUZ, JUAN M.: 4,500.00\n\nSave the computation as it is?");
        }
    EXPECT_EQ(feeQuestions, 1) << "Save asks of the share above the package's fee once";
    EXPECT_EQ(rt::Trim(Scalar("SELECT PackageID FROM main.tbMedActual WHERE IDNum = '13000506'")), yes ? "ABP" : "505");
    EXPECT_EQ(Scalar("SELECT MedicarePF FROM Medicare..tbMedDoctors WHERE IDNum = '13000506' AND DocCode = 'D001'"),
              "4500")
        << "what the clerk was told is what is stored";
}

INSTANTIATE_TEST_SUITE_P(Answers, NewRulesPackageWithoutFee, ::testing::ValuesIn(kHospitalsAnswering),
                         HospitalAnsweringName);

} // namespace
} // namespace computetest
