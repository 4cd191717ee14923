// The doctors' frame of the older out-patient window on its demo visits (what both out-patient windows do
// alike, the grid and its specialization hint, "&Add", the RVU fee of each role, the menu's check marks, FENRAX's fees of the roles, the
// RVS taken away, is BothOutPatientWindowsDoctorsTest.cpp's):
// the specialization hint showing the code
// alone, the roles P, S, A and their second doctors with their messages, the surgeons' and
// anesthesiologists' fees from the RUV priced by the older schedule (Medic_GetRVUPts: units x PCF 40) under
// the out-patient rule, FENRAX's fees of the roles, and "&RVS" from the suite's RVS list before 1 April 2009
// and from the RVS window from that day, a picker closed without a choice changing nothing.
//
// The demo (OlderOutPatientDemoTest.cpp): 08000351B AQUINO (03/10/2008), surgeon D003 with a fee of 2,500,
// no RVS; 09000451B HIDALGO (04/01/2009), surgeon D003 with a fee of 3,000, no RVS.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OlderOutPatientFixture.h"
#include "OutPatientDoctorHands.h"
#include "WindowHands.h"
#include "app/Components.h"
#include "compute/common/DoctorGrid.h"
#include "lookup/frmRVS.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/Pickers.h"
#include "support/ProcSpy.h"

namespace computetest {
namespace olderopdoctors {

namespace common = compute::common;
using Texts = std::vector<std::string>;

// 08000351B AQUINO with the case's doctors (OutPatientDoctorHands.h: the visit's doctors, the grid's
// columns, the role menu, the check after every gesture).
class OlderOutPatientDoctorsTest : public OutPatientDoctorHands<OlderOutPatientFixture> {
protected:
    void DoctorsOf351(const std::vector<VisitDoctor>& doctors) { DoctorsOf("08000351B", doctors); }
};

// ---- The grid ----------------------------------------------------------------------------------------------

// ---- The RVU fee ---------------------------------------------------------------------------------------------

// The surgeons' and anesthesiologists' fees are priced by the older schedule's procedure, never the New
// rules'.
TEST_F(OlderOutPatientDoctorsTest, TheUnitsArePricedByTheOlderSchedule) {
    testsupport::ProcSpy older("Medic_GetRVUPts"), newer("Medic_GetNewRVUPts");
    frmMedComputationOP& w = OpenOn("08000351B");
    w.lblRUV.Caption(" 45");
    w.ComputeRVUProfessionalFee();
    EXPECT_EQ(Shares(), Texts{"1800.00"}) << "45 x 40 = 1800, below the fee of 2500";
    EXPECT_EQ(w.lblAmt.Caption(), "1,800.00");
    EXPECT_TRUE(newer.calls.empty());
    EXPECT_FALSE(older.calls.empty());
    ExpectDoctorsSound("45 units");
    Closed();
}

// ---- Roles -------------------------------------------------------------------------------------------------

// The role menu on 08000351B (rows D003 "S", D002 and D001 without a role), one step after another: what each
// item writes into the role column, and what it shows when refused. A first role another row holds is
// refused; a second role needs its first role on another row, and neither on its own row nor held twice.
TEST_F(OlderOutPatientDoctorsTest, TheRoleMenuGivesOneRoleARowAndTellsWhyItRefuses) {
    DoctorsOf351({{"D003", "S", 2500, 0}, {"D002", "", 1500, 0}, {"D001", "", 800, 0}});
    OpenOn("08000351B");
    const std::vector<RoleStep> steps = {
        {2, "mnuAnes", nullptr, {"S", "A", ""}},
        {3, "mnuSurgeon", "This item is already tag!", {"S", "A", ""}},
        {3, "mnuPhysician2", "Physician is still available!", {"S", "A", ""}}, // no physician yet
        {3, "mnuPhysician", nullptr, {"S", "A", "P"}},
        {3, "mnuPhysician", nullptr, {"S", "A", "P"}},                         // its own role again
        {3, "mnuPhysician2", "Physician is still available!", {"S", "A", "P"}}, // the row is the physician
        {2, "mnuSurgeon2", nullptr, {"S", "S2", "P"}},
        {3, "mnuAnes2", "Anesthesiologist is still available!", {"S", "S2", "P"}}, // no "A" left
        {1, "mnuBlank", nullptr, {"", "S2", "P"}},                                 // cleared without a check
        {1, "mnuSurgeon2", "Surgeon is still available!", {"", "S2", "P"}},        // held by row 2
        {1, "mnuAnes", nullptr, {"A", "S2", "P"}},
        {3, "mnuAnes2", nullptr, {"A", "S2", "A2"}},
    };
    PlayRoleSteps(desk, Window(), steps, [this](const std::string& after) { ExpectDoctorsSound(after); });
    Closed();
}

// ---- "&RVS" ----------------------------------------------------------------------------------------------

// The visit's day decides the picker: 03/10/2008 the suite's RVS list (19101 at 12.6 units, 504.00, the
// surgeon's fee of 2,500 reaching it: 504.00), 04/01/2009 the RVS window (44950 at 90 units, 3,600.00, the
// surgeon's fee of 3,000 below it: the fee).
TEST_F(OlderOutPatientDoctorsTest, TheVisitsDayChoosesThePicker) {
    OpenOn("08000351B");
    ClickRvsWithHand<suite::frmRVSList>(desk, Window(), [](suite::frmRVSList& f) { ChooseInRvsList(f, "19101"); });
    EXPECT_EQ(Labels(), (Texts{" 19101", " 12.6", "504.00"}));
    EXPECT_EQ(Shares(), Texts{"504.00"});
    ExpectDoctorsSound("suite list");
    Closed();

    OpenOn("09000451B");
    ClickRvsWithHand<lookup::frmRVS>(desk, Window(), [](lookup::frmRVS& f) { ChooseInRvsTree(f, "|44950_53"); });
    EXPECT_EQ(Labels(), (Texts{" 44950", " 90", "3,600.00"}));
    EXPECT_EQ(rt::AmountOrZero(Shares()[0]), 3000);
    ExpectDoctorsSound("RVS window");
    Closed();
}

// Both pickers keep their last choice (another claim's: 19101 in the list, 30520 at 70 points in the
// window). Closed without a choice, each way a clerk closes them, the visit keeps its RVS (or none), its
// units, their amount and the doctors' shares.
TEST_F(OlderOutPatientDoctorsTest, APickerClosedWithoutAChoiceChangesNothing) {
    LeaveRvsPickersWithAnotherClaimsChoice(desk);
    auto sound = [this](const std::string& after) { ExpectDoctorsSound(after); };
    // 08000351B without an RVS.
    OpenOn("08000351B");
    ExpectRvsClosingsChangeNothing(desk, Window(), SuiteRvsListClosings(), sound);
    EXPECT_EQ(Labels(), (Texts{"", "", ""}));
    Closed();
    // 09000451B over a code picked in the RVS window first.
    OpenOn("09000451B");
    ClickRvsWithHand<lookup::frmRVS>(desk, Window(), [](lookup::frmRVS& f) { ChooseInRvsTree(f, "|42820_51"); });
    ASSERT_EQ(Labels(), (Texts{" 42820", " 45", "1,800.00"}));
    ExpectRvsClosingsChangeNothing(desk, Window(), RvsWindowClosings(), sound);
    Closed();
}

// ---- The clerk's road --------------------------------------------------------------------------------------

class OlderOutPatientDoctorsRoad : public OlderOutPatientRoad {
protected:
    void SetUp() override {
        OlderOutPatientRoad::SetUp();
        if (HasFatalFailure()) return;
        Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
    }
    void ExpectDoctorsSound(frmMedComputationOP& w, const char* after) {
        ExpectOlderOutPatientSound(w, after);
        ExpectDoctorSharesSound(w, after);
        EXPECT_TRUE(desk.Done()) << after << ": " << desk.Pending();
    }
};

// From the Out-Patient list, 08000351B AQUINO (03/10/2008): "&RVS" opens the suite's RVS list, the clerk
// types 19101 and Enter: 12.6 units, 504.00, and the surgeon D003 (fee 2,500) takes 504.00. "&Add", D002
// typed into the new row's code and Enter: the anesthesiologist SANTOS without a fee on the visit. A right
// click on her name, "Anesthesiologist": 0.3 x 504 = 151.20, which becomes her fee too. A right click on the
// surgeon, "Surgeon 2": refused, he is the surgeon. "&RVS" again, the list closed by Esc: nothing changes.
TEST_F(OlderOutPatientDoctorsRoad, TheClerkPicksTheRvsAddsTheAnesthesiologistAndGivesHerRole) {
    ComputeOlderOutPatient("08000351B", [&](frmMedComputationOP& w) {
        ASSERT_EQ(w.IdNum(), "08000351B");
        ExpectDoctorsSound(w, "opening");

        desk.OnModal<suite::frmRVSList>("frmRVSList", [](suite::frmRVSList& f) { f.Type("19101\r"); });
        ASSERT_TRUE(w.cmdRUV.UserClick());
        EXPECT_EQ(w.lblRVS.Caption(), " 19101");
        EXPECT_EQ(w.lblRUV.Caption(), " 12.6");
        EXPECT_EQ(w.lblAmt.Caption(), "504.00");
        EXPECT_EQ(DoctorColumn(w, common::colPhilHealth), Texts{"504.00"});
        ExpectDoctorsSound(w, "RVS picked");

        ASSERT_TRUE(w.cmdAdd.UserClick());
        ASSERT_EQ(w.geDoctor.Rows(), 3);
        ASSERT_TRUE(w.geDoctor.UserClickCell(2, common::colCode));
        w.Type("D002\r");
        EXPECT_EQ(DoctorColumn(w, common::colCode), (Texts{"D003", "D002"}));
        EXPECT_EQ(rt::Trim(w.geDoctor.TextMatrix(2, common::colName)).empty(), false);
        ExpectDoctorsSound(w, "anesthesiologist added");

        desk.ExpectPopup("mnuDoctors", "mnuAnes");
        ASSERT_TRUE(w.geDoctor.UserClickCell(2, common::colName, ui::vbRightButton));
        EXPECT_EQ(DoctorColumn(w, common::colSpec), (Texts{"S", "A"}));
        EXPECT_EQ(DoctorColumn(w, common::colPhilHealth), (Texts{"504.00", "151.20"}));
        EXPECT_EQ(rt::AmountOrZero(w.geDoctor.TextMatrix(2, common::colActual)), 151.2);
        ExpectDoctorsSound(w, "Anesthesiologist");

        desk.ExpectPopup("mnuDoctors", "mnuSurgeon2");
        desk.ExpectMsgBox("Surgeon is still available!", ui::vbOK);
        ASSERT_TRUE(w.geDoctor.UserClickCell(1, common::colName, ui::vbRightButton));
        EXPECT_EQ(DoctorColumn(w, common::colSpec), (Texts{"S", "A"}));
        ExpectDoctorsSound(w, "Surgeon 2 refused");

        desk.OnModal<suite::frmRVSList>("frmRVSList", [](suite::frmRVSList& f) { f.Type("\x1b"); });
        ASSERT_TRUE(w.cmdRUV.UserClick());
        EXPECT_EQ(w.lblRVS.Caption(), " 19101");
        EXPECT_EQ(w.lblRUV.Caption(), " 12.6");
        EXPECT_EQ(DoctorColumn(w, common::colPhilHealth), (Texts{"504.00", "151.20"}));
        ExpectDoctorsSound(w, "list closed");

        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        ASSERT_TRUE(w.cmdCancel.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace olderopdoctors
} // namespace computetest
