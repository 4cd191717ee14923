// The doctors' frame of the older out-patient window on its demo visits: the grid as the out-patient
// windows lay it out (no case shares, the "Medicare" share typed), the specialization hint showing the code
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
#include "WindowHands.h"
#include "app/Components.h"
#include "compute/common/DoctorGrid.h"
#include "lookup/frmRVS.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/suite/Pickers.h"
#include "support/ProcSpy.h"

namespace computetest {
namespace olderopdoctors {

namespace common = compute::common;
using Texts = std::vector<std::string>;

// The clerk's doctors of a case: code, role, actual fee and share on file.
struct VisitDoctor {
    const char* code;
    const char* role;
    double actual;
    double share;
};

class OlderOutPatientDoctorsTest : public OlderOutPatientFixture {
protected:
    void SetUp() override {
        OlderOutPatientFixture::SetUp();
        if (HasFatalFailure()) return;
        // Every demo doctor's accreditation runs well beyond today: no reminder unless a case asks.
        Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
    }

    // 08000351B's doctors replaced by the case's.
    void DoctorsOf351(const std::vector<VisitDoctor>& doctors) {
        std::string sql = "DELETE FROM tbMedDoctors WHERE IDNum = '08000351B';";
        for (const VisitDoctor& d : doctors)
            sql += "INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF) VALUES ('08000351B', '" +
                   std::string(d.code) + "', '" + d.role + "', " + rt::PlainNumber(d.actual) + ", " +
                   rt::PlainNumber(d.share) + ");";
        Seed(sql);
    }

    ui::EditGrid& g() { return Window().geDoctor; }
    Texts Column(int c) { return DoctorColumn(Window(), c); }
    Texts Shares() { return Column(common::colPhilHealth); }
    Texts Roles() { return Column(common::colSpec); }
    Texts Labels() { return RvsLabels(Window()); }

    // After every gesture: the computation grid and the model, the doctors' fee rules and every doctor's
    // share within the doctor's actual fee, and every message the one expected.
    void ExpectDoctorsSound(const std::string& after) {
        ExpectSound(after);
        ExpectDoctorSharesSound(Window(), after);
        EXPECT_TRUE(desk.Done()) << after << ": " << desk.Pending();
    }
    // The clerk closes the window, asked first.
    void Closed() {
        CloseAsked();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
    void GiveRole(int row, const std::string& item) { GiveRoleByMenu(desk, Window(), row, item); }
};

// ---- The grid ----------------------------------------------------------------------------------------------

// Five columns a clerk sees: code, name, actual fee, the "Medicare" share, the role without heading; the
// case columns hidden. The share is typed; the actual fee only where the hospital lets its doctors' fees be
// updated. The visit opens with its surgeon as filed.
TEST_F(OlderOutPatientDoctorsTest, TheGridShowsTheOutPatientColumns) {
    for (const bool mayUpdate : {false, true}) {
        SCOPED_TRACE(mayUpdate ? "fees may be updated" : "fees as billed");
        app::Shared().isAllowUpdateDoctorPF = mayUpdate;
        OpenOn("08000351B");
        ExpectDoctorGridWithoutCaseShares(g(), mayUpdate);
        EXPECT_EQ(Column(common::colCode), Texts{"D003"});
        EXPECT_EQ(Roles(), Texts{"S"});
        EXPECT_EQ(Labels(), (Texts{"", "", ""}));
        ExpectDoctorsSound("opening");
        Closed();
    }
}

// The hint beside the grid shows a doctor's specialization code alone (12 points), or tells that the doctor
// has none (9 points); it shows only in the code column.
TEST_F(OlderOutPatientDoctorsTest, TheSpecializationHintShowsTheCodeAlone) {
    DoctorsOf351({{"D003", "S", 2500, 0}, {"D001", "P", 800, 0}});
    Seed("UPDATE tbcoDoctor SET PMCC = '' WHERE DoctorID = 'D001'");
    frmMedComputationOP& w = OpenOn("08000351B");
    ASSERT_TRUE(g().UserClickCell(1, common::colCode));
    EXPECT_TRUE(w.fraDocSpec.Visible());
    EXPECT_EQ(w.lblDocSpec.Caption(), "1100-0345678-9");
    EXPECT_EQ(w.lblDocSpec.FontSize(), 12);
    ASSERT_TRUE(g().UserClickCell(2, common::colCode));
    EXPECT_EQ(w.lblDocSpec.Caption(), "No Doctor's Specialization! Contact EDP for more assistance!");
    EXPECT_EQ(w.lblDocSpec.FontSize(), 9);
    ASSERT_TRUE(g().UserClickCell(2, common::colActual));
    EXPECT_FALSE(w.fraDocSpec.Visible());
    ExpectDoctorsSound("hint");
    Closed();
}

// "&Add" on a grid whose only row is empty asks for a doctor first; after a doctor it adds one row with the
// cursor in its code cell, and none while that row is still empty.
TEST_F(OlderOutPatientDoctorsTest, AddAppendsARowAfterTheLastDoctor) {
    DoctorsOf351({});
    frmMedComputationOP& w = OpenOn("08000351B");
    ASSERT_EQ(g().Rows(), 2);
    desk.ExpectMsgBox("Please enter at least one doctor.", ui::vbOK, "TITLE", ui::vbInformation);
    ASSERT_TRUE(w.cmdAdd.UserClick());
    EXPECT_EQ(g().Rows(), 2);
    ExpectDoctorsSound("no doctor yet");
    ASSERT_TRUE(g().UserClickCell(1, common::colCode));
    w.Type("D003\r");
    EXPECT_EQ(Column(common::colCode), Texts{"D003"});
    ASSERT_TRUE(w.cmdAdd.UserClick());
    EXPECT_EQ(g().Rows(), 3);
    EXPECT_EQ(g().Row(), 2);
    EXPECT_EQ(g().Col(), common::colCode);
    ASSERT_TRUE(w.cmdAdd.UserClick());
    EXPECT_EQ(g().Rows(), 3) << "an empty row is never followed by another";
    ExpectDoctorsSound("rows added");
    Closed();
}

// A code the doctor file does not have, typed over the surgeon and Enter: the doctor list opens on it; closed
// without a choice, the row keeps its doctor, fees and role, and the clerk is told.
TEST_F(OlderOutPatientDoctorsTest, AnUnknownCodeKeepsTheRowsDoctor) {
    frmMedComputationOP& w = OpenOn("08000351B");
    const Texts before{g().TextMatrix(1, 0), g().TextMatrix(1, 1), g().TextMatrix(1, 2), g().TextMatrix(1, 3),
                       g().TextMatrix(1, 4)};
    ASSERT_TRUE(g().UserClickCell(1, common::colCode));
    desk.OnModal<suite::frmDoctorList>("frmDoctorList", [](suite::frmDoctorList& f) {
        EXPECT_EQ(f.txtSearch.Text(), "ZZ9");
        f.cmdCancel.Click();
    });
    desk.ExpectMsgBox("No doctor has the code \"ZZ9\". The row keeps D003 (" + rt::Trim(before[1]) + ").");
    w.Type("ZZ9\r");
    EXPECT_EQ((Texts{g().TextMatrix(1, 0), g().TextMatrix(1, 1), g().TextMatrix(1, 2), g().TextMatrix(1, 3),
                     g().TextMatrix(1, 4)}),
              before);
    ExpectDoctorsSound("unknown code");
    Closed();
}

// ---- The RVU fee ---------------------------------------------------------------------------------------------

// The fee rule with PCF 40, one doctor at a time: the RUV amount A is the units x 40, the anesthesiologist's
// 30% of it; a surgeon with a fee takes A (or the fee when it is below A), one without takes A within the
// claim's 16,000; an anesthesiologist the same with 0.3 x A and 5,000; second surgeons and anesthesiologists
// and physicians are left as they stand. Worked by hand from the out-patient rule.
TEST_F(OlderOutPatientDoctorsTest, TheRvuFeeOfEachRole) {
    struct Case {
        VisitDoctor doctor;
        const char* ruv;
        const char* share; // after the rule
        const char* why;
    } cases[] = {
        {{"D003", "S", 500, 0}, "10", "400.00", "fee 500 reaches A = 400: A"},
        {{"D003", "S", 300, 0}, "10", "300.00", "fee 300 below A = 400: the fee"},
        {{"D003", "S", 0, 0}, "10", "400.00", "no fee: A within 16000"},
        {{"D002", "A", 500, 0}, "10", "120.00", "fee 500 reaches 0.3 x 400 = 120"},
        {{"D002", "A", 100, 0}, "10", "100.00", "fee 100 below 120: the fee"},
        {{"D002", "A", 0, 0}, "10", "120.00", "no fee: 120 within 5000"},
        {{"D003", "S2", 500, 0}, "10", "0.00", "a second surgeon: untouched"},
        {{"D002", "A2", 500, 0}, "10", "0.00", "a second anesthesiologist: untouched"},
        {{"D001", "P", 800, 0}, "10", "0.00", "a physician: untouched"},
        {{"D003", "S", 0, 0}, "500", "16000.00", "no fee, A = 20000: the claim's 16000"},
        {{"D003", "S", 25000, 0}, "500", "20000.00", "fee 25000 reaches A = 20000: A, past the 16000"},
        {{"D002", "A", 0, 0}, "500", "5000.00", "no fee, 0.3 x 20000 = 6000: the claim's 5000"},
        {{"D003", "S", 2500, 0}, "", "0.00", "no RUV: A = 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.doctor.role) + " at " + c.ruv + " units: " + c.why);
        DoctorsOf351({c.doctor});
        frmMedComputationOP& w = OpenOn("08000351B");
        w.lblRUV.Caption(c.ruv);
        w.ComputeRVUProfessionalFee();
        EXPECT_EQ(rt::AmountOrZero(Shares()[0]), rt::AmountOrZero(c.share)) << Shares()[0];
        ExpectDoctorsSound("the fee rule");
        Closed();
    }
}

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

// The menu shows the row's role checked and no other: a second surgeon's row "Surgeon 2" alone, a row
// without a role none.
TEST_F(OlderOutPatientDoctorsTest, TheMenuChecksTheRowsRole) {
    DoctorsOf351({{"D003", "S", 2500, 0}, {"D002", "S2", 1500, 0}, {"D001", "", 800, 0}});
    frmMedComputationOP& w = OpenOn("08000351B");
    ui::Menu* const items[] = {&w.mnuPhysician, &w.mnuSurgeon, &w.mnuAnes, &w.mnuPhysician2, &w.mnuSurgeon2,
                               &w.mnuAnes2};
    auto checked = [&] {
        Texts v;
        for (ui::Menu* m : items)
            if (m->Checked()) v.push_back(m->Name());
        return v;
    };
    GiveRole(2, "");
    EXPECT_EQ(checked(), Texts{"mnuSurgeon2"});
    GiveRole(3, "");
    EXPECT_EQ(checked(), Texts{});
    GiveRole(1, "");
    EXPECT_EQ(checked(), Texts{"mnuSurgeon"});
    ExpectDoctorsSound("menus dismissed");
    Closed();
}

// A first role given computes the fees again: with 10 units (A = 400) the anesthesiologist without a fee
// takes 120.00, which then becomes the fee too (a doctor without a fee takes the share as the fee once the
// menu closes).
TEST_F(OlderOutPatientDoctorsTest, AFirstRoleGivenComputesTheFeesAgain) {
    DoctorsOf351({{"D003", "S", 2500, 0}, {"D002", "", 0, 0}});
    frmMedComputationOP& w = OpenOn("08000351B");
    w.lblRUV.Caption(" 10");
    GiveRole(2, "mnuAnes");
    EXPECT_EQ(Roles(), (Texts{"S", "A"}));
    EXPECT_EQ(rt::AmountOrZero(Shares()[0]), 400);
    EXPECT_EQ(rt::AmountOrZero(Shares()[1]), 120);
    EXPECT_EQ(rt::AmountOrZero(Column(common::colActual)[1]), 120);
    ExpectDoctorsSound("anesthesiologist given");
    Closed();
}

// At FENRAX the first physician, surgeon and anesthesiologist are paid by the schedule when the menu gives
// the role: the physician 250.00 for the visit, the surgeon 40 a unit, the anesthesiologist 30% of it; with
// 10 units 400.00 and 120.00, with no RUV shown both 0.00.
TEST_F(OlderOutPatientDoctorsTest, FenraxPaysTheFirstDoctorsByTheScheduleWhenTheMenuGivesTheRole) {
    app::Shared().ClientName = "FENRAX";
    struct Case {
        const char* ruv;
        Texts shares; // surgeon, anesthesiologist, physician
    } cases[] = {{" 10", {"400.00", "120.00", "250.00"}}, {"", {"0.00", "0.00", "250.00"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("RUV '") + c.ruv + "'");
        DoctorsOf351({{"D003", "", 2500, 0}, {"D002", "", 1500, 0}, {"D001", "", 800, 0}});
        frmMedComputationOP& w = OpenOn("08000351B");
        w.lblRUV.Caption(c.ruv);
        GiveRole(1, "mnuSurgeon");
        GiveRole(2, "mnuAnes");
        GiveRole(3, "mnuPhysician");
        Texts shares;
        for (const std::string& s : Shares())
            shares.push_back(rt::Format(rt::AmountOrZero(s), "0.00"));
        EXPECT_EQ(shares, c.shares);
        ExpectDoctorsSound("FENRAX roles");
        Closed();
    }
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

// A click on the RVS asks; "No" changes nothing; "Yes" empties the code, the units and the amount and
// leaves the shares the RUV gave until the rule runs again.
TEST_F(OlderOutPatientDoctorsTest, AClickOnTheRvsRemovesItOnlyWhenTheClerkSaysYes) {
    frmMedComputationOP& w = OpenOn("08000351B");
    ClickRvsWithHand<suite::frmRVSList>(desk, Window(), [](suite::frmRVSList& f) { ChooseInRvsList(f, "19101"); });
    const Texts labels = Labels(), shares = Shares();
    desk.ExpectMsgBox("Are you sure to delete RUV?", ui::vbNo);
    ASSERT_TRUE(w.lblRVS.UserClick());
    EXPECT_EQ(Labels(), labels);
    desk.ExpectMsgBox("Are you sure to delete RUV?", ui::vbYes);
    ASSERT_TRUE(w.lblRVS.UserClick());
    EXPECT_EQ(Labels(), (Texts{"", "", ""}));
    EXPECT_EQ(Shares(), shares);
    ExpectDoctorsSound("RVS removed");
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
