// The doctors' frame of the New-rules out-patient window, where it is its own (what both out-patient windows
// do alike is BothOutPatientWindowsDoctorsTest.cpp's): the roles P, S, C, A and their second doctors with
// their messages, the claim's limits shared by two surgeons and two anesthesiologists, the units priced by
// the New rules (Medic_GetNewRVUPts: units x the hospital's PCF, 40 in the demo), "&RVS" from the RVS window
// whatever the visit's date, a picker closed without a choice changing nothing, no fee under a credit memo,
// and the clerk's road from the main window.
//
// The RVU rule at a PCF of 40: the RUV amount A is the units x 40, the anesthesiologist's 0.3 x A; a surgeon
// with a fee takes A, or the fee when it is below A, lowering the claim's 16,000; one without a fee takes A
// within what is left of it; an anesthesiologist the same with 0.3 x A and 5,000.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "NewOutPatientFixture.h"
#include "OutPatientDoctorHands.h"
#include "WindowHands.h"
#include "app/Components.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/DoctorGrid.h"
#include "lookup/frmRVS.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/Pickers.h"
#include "support/ProcSpy.h"

namespace computetest {
namespace newopdoctors {

namespace common = compute::common;
using compute::frmMedComputationOPNew;
using Texts = std::vector<std::string>;

// 12000651B ABELLA with the case's doctors and no RVS of its own (the RVS is the case's; the hands are
// OutPatientDoctorHands.h's).
class NewOutPatientDoctorsTest : public OutPatientDoctorHands<NewOutPatientFixture> {
protected:
    static constexpr const char* kVisit = "12000651B";

    void SetUp() override {
        OutPatientDoctorHands::SetUp();
        if (HasFatalFailure()) return;
        Seed("UPDATE tbMedDiagnosis SET RVSCode = '' WHERE IDNum = '12000651B';"
             "UPDATE tbMedPatient SET RVS = '' WHERE IDNum = '12000651B';");
    }
    void DoctorsOf651(const std::vector<VisitDoctor>& doctors) { DoctorsOf(kVisit, doctors); }
};

// ---- The grid ----------------------------------------------------------------------------------------------

// ---- The RVU fee ---------------------------------------------------------------------------------------------

// Two surgeons with fees share the claim's 16,000: at 250 units (A = 10,000) the first with a fee of 12,000
// takes 10,000 and leaves 6,000; the one without a fee takes what is left (6,000). The second anesthesiologist
// row is the first's own allowance: 0.3 x 10,000 = 3,000 for the first, 5,000 - 3,000 = 2,000 left for one
// without a fee.
TEST_F(NewOutPatientDoctorsTest, TheSurgeonsAndAnesthesiologistsShareTheClaimsLimits) {
    DoctorsOf651({{"D003", "S", 12000, 0}, {"D002", "A", 4000, 0}, {"D001", "S", 0, 0}, {"D004", "A", 0, 0}});
    frmMedComputationOPNew& w = OpenOn(kVisit);
    w.lblRUV.Caption("250");
    compute::common::ComputeRVUProfessionalFee(w);
    EXPECT_EQ(Shares(), (Texts{"10000.00", "3000.00", "6000.00", "2000.00"}));
    ExpectDoctorsSound("two of each");
    Closed();
}

// The surgeons' and anesthesiologists' fees are priced by the New rules' procedure, never the older
// schedule's.
TEST_F(NewOutPatientDoctorsTest, TheUnitsArePricedByTheNewRules) {
    DoctorsOf651({{"D003", "S", 2500, 0}});
    testsupport::ProcSpy newer("Medic_GetNewRVUPts");
    frmMedComputationOPNew& w = OpenOn(kVisit);
    w.lblRUV.Caption(" 45");
    compute::common::ComputeRVUProfessionalFee(w);
    EXPECT_EQ(Shares(), Texts{"1800.00"}) << "45 x 40 = 1800, below the fee of 2500";
    ASSERT_FALSE(newer.calls.empty());
    EXPECT_EQ(newer.FirstArguments().back(), "45");
    ExpectDoctorsSound("45 units");
    Closed();
}

// ---- Roles -------------------------------------------------------------------------------------------------

// The role menu on rows D003 "S", D002 and D001 without a role, one step after another: what each item
// writes into the role column, and what it shows when refused. A first role another row holds is refused;
// a second role needs its first role on another row, and neither on its own row nor held twice. The
// cardiologists' items follow the same rules.
TEST_F(NewOutPatientDoctorsTest, TheRoleMenuGivesOneRoleARowAndTellsWhyItRefuses) {
    DoctorsOf651({{"D003", "S", 2500, 0}, {"D002", "", 1500, 0}, {"D001", "", 800, 0}});
    OpenOn(kVisit);
    const std::vector<RoleStep> steps = {
        {2, "mnuAnes", nullptr, {"S", "A", ""}},
        {3, "mnuSurgeon", "This item is already tag!", {"S", "A", ""}},
        {3, "mnuCardio2", "Cardiologist is still available!", {"S", "A", ""}}, // no cardiologist yet
        {3, "mnuCardio", nullptr, {"S", "A", "C"}},
        {3, "mnuCardio", nullptr, {"S", "A", "C"}},                            // its own role again
        {3, "mnuCardio2", "Cardiologist is still available!", {"S", "A", "C"}}, // the row is the cardiologist
        {2, "mnuCardio", "This item is already tag!", {"S", "A", "C"}},
        {2, "mnuCardio2", nullptr, {"S", "C2", "C"}},
        {1, "mnuCardio2", "Cardiologist is still available!", {"S", "C2", "C"}}, // held by row 2
        {1, "mnuPhysician2", "Physician is still available!", {"S", "C2", "C"}},
        {1, "mnuPhysician", nullptr, {"P", "C2", "C"}},
        {3, "mnuBlank", nullptr, {"P", "C2", ""}}, // cleared without a check; row 2 keeps C2
        {3, "mnuPhysician2", nullptr, {"P", "C2", "P2"}},
        {2, "mnuSurgeon", nullptr, {"P", "S", "P2"}},
        {3, "mnuAnes2", "Anesthesiologist is still available!", {"P", "S", "P2"}},
    };
    PlayRoleSteps(desk, Window(), steps, [this](const std::string& after) { ExpectDoctorsSound(after); });
    Closed();
}

// ---- "&RVS" ----------------------------------------------------------------------------------------------

// The RVS window whatever the visit's date (a New-rules visit of 2011 too): 44950 at 90 units, 3,600.00; the
// surgeon's fee of 2,500 below it: the fee; 42820 at 45 units, 1,800.00.
TEST_F(NewOutPatientDoctorsTest, TheRvsWindowPicksOnEveryVisit) {
    DoctorsOf651({{"D003", "S", 2500, 0}});
    OpenOn(kVisit);
    ClickRvsWithHand<lookup::frmRVS>(desk, Window(), [](lookup::frmRVS& f) { ChooseInRvsTree(f, "|44950_53"); });
    EXPECT_EQ(Labels(), (Texts{" 44950", " 90", "3,600.00"}));
    EXPECT_EQ(rt::AmountOrZero(Shares()[0]), 2500);
    ExpectDoctorsSound("44950");
    ClickRvsWithHand<lookup::frmRVS>(desk, Window(), [](lookup::frmRVS& f) { ChooseInRvsTree(f, "|42820_51"); });
    EXPECT_EQ(Labels(), (Texts{" 42820", " 45", "1,800.00"}));
    EXPECT_EQ(rt::AmountOrZero(Shares()[0]), 1800);
    ExpectDoctorsSound("42820");
    Closed();

    desk.ExpectMsgBox("No benefit ceilings were found for case type A, member type 1 on 06/20/2011. The Medicare "
                      "amounts were not changed.",
                      ui::vbOK, "Message");
    OpenOn("12000660B");
    ClickRvsWithHand<lookup::frmRVS>(desk, Window(), [](lookup::frmRVS& f) { ChooseInRvsTree(f, "|42820_51"); });
    EXPECT_EQ(Labels(), (Texts{" 42820", " 45", "1,800.00"}));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    Closed();
}

// The RVS window keeps its last choice (another claim's: 30520 at 70 points). Closed without a choice, each
// way a clerk closes it, the visit keeps its RVS (or none), its units, their amount and the doctors' shares.
TEST_F(NewOutPatientDoctorsTest, APickerClosedWithoutAChoiceChangesNothing) {
    DoctorsOf651({{"D003", "S", 2500, 0}});
    LeaveRvsPickersWithAnotherClaimsChoice(desk);
    auto sound = [this](const std::string& after) { ExpectDoctorsSound(after); };
    OpenOn(kVisit);
    ExpectRvsClosingsChangeNothing(desk, Window(), RvsWindowClosings(), sound);
    EXPECT_EQ(Labels(), (Texts{"", "", ""}));
    ClickRvsWithHand<lookup::frmRVS>(desk, Window(), [](lookup::frmRVS& f) { ChooseInRvsTree(f, "|42820_51"); });
    ASSERT_EQ(Labels(), (Texts{" 42820", " 45", "1,800.00"}));
    ExpectRvsClosingsChangeNothing(desk, Window(), RvsWindowClosings(), sound);
    Closed();
}

// Under a credit memo the insurer pays no doctor: 12000656B FLORES, saved under "O" with memo CM-0656, its
// surgeon D003 (fee 2,000), anesthesiologist D002 (fee 800) and D001 (fee 500) without shares, at FENRAX.
// "&RVS", 44950 (90 units): the RVS and its amount show, the shares stay as they were (without the memo the
// surgeon would take 2,000 and the anesthesiologist 800); the role menu gives D001 the physician's role but
// not FENRAX's 250.00.
TEST_F(NewOutPatientDoctorsTest, UnderACreditMemoTheFeeRuleWritesNothing) {
    app::Shared().ClientName = "FENRAX";
    Seed("DELETE FROM tbMedDoctors WHERE IDNum = '12000656B';"
         "INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF) VALUES "
         "('12000656B', 'D003', 'S', 2000, 0), ('12000656B', 'D002', 'A', 800, 0), ('12000656B', 'D001', '', 500, 0);");
    frmMedComputationOPNew& w = OpenOn("12000656B");
    ASSERT_TRUE(w.Model.CreditMemoIssued());
    const Texts shares = Shares();
    ExpectDoctorsSound("the memo's claim");
    ClickRvsWithHand<lookup::frmRVS>(desk, w, [](lookup::frmRVS& f) { ChooseInRvsTree(f, "|44950_53"); });
    EXPECT_EQ(Labels(), (Texts{" 44950", " 90", "3,600.00"}));
    EXPECT_EQ(Shares(), shares);
    ExpectDoctorsSound("RVS under the memo");
    GiveRole(3, "mnuPhysician");
    EXPECT_EQ(Roles(), (Texts{"S", "A", "P"}));
    EXPECT_EQ(Shares(), shares);
    ExpectDoctorsSound("role under the memo");
    Closed();
}

// ---- The clerk's road --------------------------------------------------------------------------------------

class NewOutPatientDoctorsRoad : public NewOutPatientRoad {
protected:
    void SetUp() override {
        NewOutPatientRoad::SetUp();
        if (HasFatalFailure()) return;
        // A hospital that does not tag: the tagging CLERK left on the visit is what is compensable.
        app::Shared().isAllowSlashing = false;
        Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
    }
    void ExpectDoctorsSound(frmMedComputationOPNew& w, const char* after) {
        ExpectNewOutPatientSound(w, after);
        ExpectDoctorSharesSound(w, after);
        EXPECT_TRUE(desk.Done()) << after << ": " << desk.Pending();
    }
    static Texts Insurer(frmMedComputationOPNew& w) {
        Texts v = NewOutPatientColumn(w, common::kMedicare);
        v.pop_back();
        return v;
    }
};

// From the Out-Patient list, 12000657B GONZAGA (08/05/2013), an appendectomy, at a hospital that does not
// tag (CLERK's lines on the visit say what is compensable: everything): the window opens with the
// claim's RVS 44950 at 90 units (3,600.00), the surgeon D003 (fee 9,000) taking 3,600.00 and the
// anesthesiologist D002 (fee 3,000) 0.3 x 3,600 = 1,080.00; "Ordinary" with everything tagged: drugs 1,200
// and others 800 within 4,200 and 3,200, the O.R. 5,000 (81-200 units) of its 6,000. "&RVS", 42820 chosen in
// the RVS window (45 units, 1,800.00): the surgeon 1,800.00, the anesthesiologist 540.00, the O.R. 2,500
// (31-80 units). "&Add", D001 typed into the new row and Enter, a right click on his name, "Cardiologist":
// the role, and his share (none) becomes his fee. A right click on the surgeon, "Surgeon 2": refused, he is
// the surgeon. "&RVS" again, the window closed by Esc: nothing changes.
TEST_F(NewOutPatientDoctorsRoad, TheClerkPicksTheRvsAddsTheCardiologistAndGivesHisRole) {
    ComputeNewOutPatient("12000657B", [&](frmMedComputationOPNew& w) {
        ASSERT_EQ(w.IdNum(), "12000657B");
        EXPECT_EQ(RvsLabels(w), (Texts{" 44950", " 90", "3,600.00"}));
        EXPECT_EQ(DoctorColumn(w, common::colSpec), (Texts{"S", "A"}));
        EXPECT_EQ(DoctorColumn(w, common::colPhilHealth), (Texts{"3600.00", "1080.00"}));
        EXPECT_EQ(Insurer(w), (Texts{"1200.00", "800.00", "5000.00"}));
        ExpectDoctorsSound(w, "opening");

        desk.OnModal<lookup::frmRVS>("frmRVS", [](lookup::frmRVS& f) { ChooseInRvsTree(f, "|42820_51"); });
        ASSERT_TRUE(w.cmdRUV.UserClick());
        EXPECT_EQ(RvsLabels(w), (Texts{" 42820", " 45", "1,800.00"}));
        EXPECT_EQ(DoctorColumn(w, common::colPhilHealth), (Texts{"1800.00", "540.00"}));
        EXPECT_EQ(Insurer(w), (Texts{"1200.00", "800.00", "2500.00"}));
        ExpectDoctorsSound(w, "RVS picked");

        ASSERT_TRUE(w.cmdAdd.UserClick());
        ASSERT_EQ(w.geDoctor.Rows(), 4);
        ASSERT_TRUE(w.geDoctor.UserClickCell(3, common::colCode));
        w.Type("D001\r");
        EXPECT_EQ(DoctorColumn(w, common::colCode), (Texts{"D003", "D002", "D001"}));
        EXPECT_FALSE(rt::Trim(w.geDoctor.TextMatrix(3, common::colName)).empty());
        ExpectDoctorsSound(w, "cardiologist added");

        desk.ExpectPopup("mnuDoctors", "mnuCardio");
        ASSERT_TRUE(w.geDoctor.UserClickCell(3, common::colName, ui::vbRightButton));
        EXPECT_EQ(DoctorColumn(w, common::colSpec), (Texts{"S", "A", "C"}));
        EXPECT_EQ(DoctorColumn(w, common::colPhilHealth), (Texts{"1800.00", "540.00", "0.00"}));
        EXPECT_EQ(rt::AmountOrZero(w.geDoctor.TextMatrix(3, common::colActual)), 0);
        ExpectDoctorsSound(w, "Cardiologist");

        desk.ExpectPopup("mnuDoctors", "mnuSurgeon2");
        desk.ExpectMsgBox("Surgeon is still available!", ui::vbOK);
        ASSERT_TRUE(w.geDoctor.UserClickCell(1, common::colName, ui::vbRightButton));
        EXPECT_EQ(DoctorColumn(w, common::colSpec), (Texts{"S", "A", "C"}));
        ExpectDoctorsSound(w, "Surgeon 2 refused");

        desk.OnModal<lookup::frmRVS>("frmRVS", [](lookup::frmRVS& f) { f.Type("\x1b"); });
        ASSERT_TRUE(w.cmdRUV.UserClick());
        EXPECT_EQ(RvsLabels(w), (Texts{" 42820", " 45", "1,800.00"}));
        EXPECT_EQ(DoctorColumn(w, common::colPhilHealth), (Texts{"1800.00", "540.00", "0.00"}));
        EXPECT_EQ(Insurer(w), (Texts{"1200.00", "800.00", "2500.00"}));
        ExpectDoctorsSound(w, "RVS window closed");

        CloseWindow(w);
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace newopdoctors
} // namespace computetest
