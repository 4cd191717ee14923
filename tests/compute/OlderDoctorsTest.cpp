// The doctors' frame of the older-schedule window on its demo claims: the grid as this schedule lays it
// out (no case shares; the "Medicare" share typed by the clerk and held within the doctor's fee), a typed
// share that survives Enter and a dismissed role menu, "&RVS" from the suite's RVS list for an admission
// before 1 April 2009 and from the RVS window from that day, both pickers closed without a choice, the
// surgeons' and anesthesiologists' fees priced by Medic_GetRVUPts, the roles and their messages, and the
// FENRAX fees of the roles.
//
// The demo's fee per unit (PCF) is 40. 08000303 ENRIQUEZ (admitted 04/07/2008, 4 days) shows at its
// opening the tonsillectomy 42820 (45 units: 45 x 40 = 1,800.00) and its claim-entry doctors in this
// order: surgeon D003 (fee 8000), anesthesiologist D002 (fee 3000), physician D001 (fee 3000), no share
// saved. The RVU rule at the opening, A = 1800:
//   D003 "S": fee 8000 >= A, no share yet: A, "1800.00" (the surgeons' limit 16000 - 1800);
//   D002 "A": fee 3000 >= 0.3 x A = 540, no share yet: "540.00";
//   D001 "P": a physician, untouched ("0.00").
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/Components.h"
#include "compute/MainWindowRoad.h"
#include "compute/OlderFixture.h"
#include "compute/WindowHands.h"
#include "compute/common/DoctorGrid.h"
#include "lookup/frmRVS.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "suite/Components.h"
#include "suite/Pickers.h"
#include "support/ProcSpy.h"

namespace computetest {
namespace older_doctors_test {

namespace common = compute::common;
using Texts = std::vector<std::string>;

class OlderDoctorsTest : public OlderFixture {
protected:
    void SetUp() override {
        OlderFixture::SetUp();
        // Every demo doctor's accreditation runs well beyond today: no reminder unless a case asks.
        Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
    }

    ui::EditGrid& g() { return Window().geDoctor; }
    // The clerk closes the window, asked first; nothing else was left to answer.
    void Closed() {
        CloseAsked();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
    Texts Column(int c) { return DoctorColumn(Window(), c); }
    Texts Shares() { return Column(common::colPhilHealth); }
    Texts Roles() { return Column(common::colSpec); }
    Texts Labels() { return RvsLabels(Window()); }

    // After every gesture: the computation grid and the model, the doctors' fee rules, and every doctor's
    // share within the doctor's actual fee (never below 0).
    void ExpectDoctorsSound(const std::string& after) {
        ExpectSound(after);
        ExpectDoctorSharesSound(Window(), after);
    }

    // A right click on the row's name and the item chosen in the pop-up ("" dismisses it).
    void GiveRole(int row, const std::string& item) { GiveRoleByMenu(desk, Window(), row, item); }
    // The clerk types into a cell and leaves it by the key given ("\r" Enter, "\t" Tab).
    void TypeInto(int row, int col, const std::string& text, const char* leave = "\r") {
        ASSERT_TRUE(g().UserClickCell(row, col));
        Window().Type(text + leave);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
    // "&RVS" with the clerk's hand in the picker the admission's date opens.
    void ClickRvsInSuiteList(std::function<void(suite::frmRVSList&)> hand) {
        ClickRvsWithHand(desk, Window(), std::move(hand));
    }
    void ClickRvsInRvsWindow(std::function<void(lookup::frmRVS&)> hand) {
        ClickRvsWithHand(desk, Window(), std::move(hand));
    }
    static void ChooseInList(suite::frmRVSList& f, const std::string& code) { ChooseInRvsList(f, code); }
    static void ChooseInTree(lookup::frmRVS& f, const std::string& node) { ChooseInRvsTree(f, node); }
};

// ---- The grid --------------------------------------------------------------------------------------------

// Five columns a clerk sees, sharing the grid's width (the "Actual" column a fifth of it less 75): code,
// name, actual fee, "Medicare" share, the role without heading; the case columns and the base fee hidden.
// The share is typed; the actual fee only where the hospital lets its doctors' fees be updated.
TEST_F(OlderDoctorsTest, TheGridShowsTheOlderSchedulesColumns) {
    for (const bool mayUpdate : {false, true}) {
        SCOPED_TRACE(mayUpdate ? "fees may be updated" : "fees as billed");
        app::Shared().isAllowUpdateDoctorPF = mayUpdate;
        OpenOn("08000301");
        EXPECT_EQ(g().Cols(), common::kDoctorCols);
        ExpectDoctorGridWithoutCaseShares(g(), mayUpdate);
        ExpectDoctorsSound("opening");
        Closed();
    }
}

// 08000303 at its opening: the automatic RVS with a blank before the code and the units, the amount of
// 45 units, and the RVU rule priced by Medic_GetRVUPts (never the New rules' procedure).
TEST_F(OlderDoctorsTest, TheOpeningsRvsGivesTheSurgeonsAndAnesthesiologistsFeesByTheOlderPrice) {
    testsupport::ProcSpy older("Medic_GetRVUPts"), newer("Medic_GetNewRVUPts");
    OpenOn("08000303");
    EXPECT_EQ(Labels(), (Texts{" 42820", " 45", "1,800.00"}));
    EXPECT_EQ(Column(common::colCode), (Texts{"D003", "D002", "D001"}));
    EXPECT_EQ(Roles(), (Texts{"S", "A", "P"}));
    EXPECT_EQ(Shares(), (Texts{"1800.00", "540.00", "0.00"}));
    EXPECT_EQ(Column(common::colFirstCase), (Texts{"", "", ""}));
    EXPECT_TRUE(newer.calls.empty());
    EXPECT_FALSE(older.calls.empty());
    ExpectDoctorsSound("opening");
    Closed();
}

// The RVU rule at the opening by the hospital: the first surgeon and anesthesiologist take A and 30% of it
// where their share is empty; YQB and FENRAX leave an empty share empty when the fee reaches the amount;
// PWB changes no row.
TEST_F(OlderDoctorsTest, TheOpeningsRvuFeeFollowsTheHospitalsRule) {
    struct Case {
        const char* client;
        Texts shares;
    } cases[] = {{"DEMO", {"1800.00", "540.00", "0.00"}},
                 {"YQB", {"0.00", "0.00", "0.00"}},
                 {"FENRAX", {"0.00", "0.00", "0.00"}},
                 {"PWB", {"0.00", "0.00", "0.00"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.client);
        app::Shared().ClientName = c.client;
        OpenOn("08000303");
        EXPECT_EQ(Shares(), c.shares);
        ExpectDoctorsSound("opening");
        Closed();
    }
}

// A double click on the RVS asks; "Yes" empties the code, the units and the amount and leaves the shares
// the RUV gave; "No" changes nothing.
TEST_F(OlderDoctorsTest, ADoubleClickOnTheRvsRemovesItOnlyWhenTheClerkSaysYes) {
    frmMedComputation& w = OpenOn("08000303");
    EXPECT_EQ(w.lblRVS.ToolTipText(), "Double click to remove RUV");
    const Texts shares = Shares();
    desk.ExpectMsgBox("Are you sure to delete RUV?", ui::vbNo);
    ASSERT_TRUE(w.lblRVS.UserDblClick());
    EXPECT_EQ(Labels(), (Texts{" 42820", " 45", "1,800.00"}));
    desk.ExpectMsgBox("Are you sure to delete RUV?", ui::vbYes);
    ASSERT_TRUE(w.lblRVS.UserDblClick());
    EXPECT_EQ(Labels(), (Texts{"", "", ""}));
    EXPECT_EQ(Shares(), shares);
    ExpectDoctorsSound("RVS removed");
    Closed();
}

// ---- Typed shares ------------------------------------------------------------------------------------------

// 08000303: the clerk types the surgeon's share, 1500, below what the RUV gave. Enter, Enter again, a
// click on another cell, a dismissed role menu, Enter on the name and on the row's own doctor's code (no
// look-up that would put the fee and share on file back) keep it; a share
// typed above the fee of 8000 is held at the fee, one below 0 at 0.
TEST_F(OlderDoctorsTest, ATypedShareSurvivesEnterAndADismissedRoleMenu) {
    frmMedComputation& w = OpenOn("08000303");
    TypeInto(1, common::colPhilHealth, "1500");
    EXPECT_EQ(Shares(), (Texts{"1500", "540.00", "0.00"}));
    ExpectDoctorsSound("typed, Enter");
    const std::function<void()> gestures[] = {
        [&] { TypeInto(1, common::colPhilHealth, "", "\r"); },   // Enter again on the cell
        [&] { ASSERT_TRUE(g().UserClickCell(2, common::colActual)); },
        [&] { GiveRole(1, ""); },                               // the menu dismissed
        [&] { GiveRole(2, ""); },
        [&] { TypeInto(1, common::colName, "", "\r"); },         // Enter on the name
        [&] { TypeInto(1, common::colCode, "", "\r"); },         // Enter on the row's own doctor
    };
    for (const auto& gesture : gestures) {
        gesture();
        EXPECT_EQ(Shares(), (Texts{"1500", "540.00", "0.00"}));
        ExpectDoctorsSound("after a gesture");
    }
    EXPECT_EQ(common::SumDoctorPF(w), 2040);
    TypeInto(1, common::colPhilHealth, "9000", "\t");
    EXPECT_EQ(Shares()[0], "8000.00");
    ExpectDoctorsSound("above the fee");
    TypeInto(1, common::colPhilHealth, "-20", "\t");
    EXPECT_EQ(Shares()[0], "0.00");
    ExpectDoctorsSound("below 0");
    Closed();
}

// ---- A doctor's code typed ---------------------------------------------------------------------------------

// 08000303: the clerk types D004 over the physician D001 (fee 3000) and leaves the cell without Enter: the
// code is looked up as the cell is committed, so the row is D004's with D004's own fees on this claim (none:
// 0.00), never D001's fee under D004's code. An unknown code typed over the anesthesiologist D002 (the
// doctor list opens on it and is closed without a choice) puts D002 back with his fee and share, and the
// clerk is told.
TEST_F(OlderDoctorsTest, ADoctorCodeLeftWithoutEnterIsLookedUp) {
    const std::function<void()> leaves[] = {
        [&] { Window().Type("\t"); },
        [&] { ASSERT_TRUE(g().UserClickCell(1, common::colPhilHealth)); },
        [&] { ASSERT_TRUE(Window().geCompute.UserClickCell(1, common::kMedicare)); },
    };
    for (const auto& leave : leaves) {
        frmMedComputation& w = OpenOn("08000303");
        ASSERT_TRUE(g().UserClickCell(3, common::colCode));
        w.Type("D004");
        leave();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(Column(common::colCode), (Texts{"D003", "D002", "D004"}));
        EXPECT_NE(g().TextMatrix(3, common::colName), "");
        EXPECT_EQ(g().TextMatrix(3, common::colActual), "0.00");
        EXPECT_EQ(g().TextMatrix(3, common::colPhilHealth), "0.00");
        ExpectDoctorsSound("another doctor's code");
        Closed();
    }
    frmMedComputation& w = OpenOn("08000303");
    ASSERT_TRUE(g().UserClickCell(2, common::colCode));
    w.Type("ZZ9");
    desk.OnModal<suite::frmDoctorList>("frmDoctorList", [](suite::frmDoctorList& f) { f.cmdCancel.Click(); });
    desk.ExpectMsgBox("No doctor has the code \"ZZ9\". The row keeps D002 (" + g().TextMatrix(2, common::colName) +
                      ").");
    w.Type("\t");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Column(common::colCode), (Texts{"D003", "D002", "D001"}));
    EXPECT_EQ(Shares(), (Texts{"1800.00", "540.00", "0.00"}));
    ExpectDoctorsSound("an unknown code");
    Closed();
}

// A doctor of the saved claim whose code the doctor file no longer has: Save refuses the row by its number
// before anything is written.
TEST_F(OlderDoctorsTest, SaveRefusesARowWhoseCodeNamesNoDoctor) {
    Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF) VALUES "
         "('08000305', 'D777', 'S', 1000, 0)");
    frmMedComputation& w = OpenOn("08000305");
    const std::string stored = Scalar("SELECT MedRoomBoard FROM tbMedActual WHERE IDNum = '08000305'");
    const std::string logged = Scalar("SELECT count(*) FROM tbMedComputedLog WHERE IDNum = '08000305'");
    ASSERT_EQ(Column(common::colCode).back(), "D777");
    desk.ExpectMsgBox("Code of row " + std::to_string(g().Rows() - 1) +
                      ": \"D777\" names no doctor. Look the doctor up, or empty the row.");
    ASSERT_TRUE(w.cmdSave.Enabled());
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(Scalar("SELECT MedRoomBoard FROM tbMedActual WHERE IDNum = '08000305'"), stored);
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedComputedLog WHERE IDNum = '08000305'"), logged);
    Closed();
}

// ---- "&RVS" -----------------------------------------------------------------------------------------------

// The admission's day decides the picker: 31 March 2009 the suite's RVS list (the older units, fractions
// kept: 19101 at 12.6 units, 12.6 x 40 = 504.00), 1 April 2009 the RVS window (44950, 90 units, 3,600.00).
TEST_F(OlderDoctorsTest, TheAdmissionDayChoosesThePicker) {
    struct Case {
        const char* idNum;
        const char* admitted;
        bool suiteList;
    } cases[] = {{"08990331", "2009-03-31", true}, {"09990401", "2009-04-01", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.admitted);
        OlderAdmission a;
        a.idNum = c.idNum;
        a.admitted = c.admitted;
        a.discharged = "";
        Admit(a, "A");
        OpenOn(c.idNum);
        if (c.suiteList) {
            ClickRvsInSuiteList([](suite::frmRVSList& f) { ChooseInList(f, "19101"); });
            EXPECT_EQ(Labels(), (Texts{" 19101", " 12.6", "504.00"}));
        } else {
            ClickRvsInRvsWindow([](lookup::frmRVS& f) { ChooseInTree(f, "|44950_53"); });
            EXPECT_EQ(Labels(), (Texts{" 44950", " 90", "3,600.00"}));
        }
        ExpectDoctorsSound("RVS picked");
        Closed();
    }
}

// An admission whose day is not found picks from the suite's RVS list, as one before 1 April 2009 does.
TEST_F(OlderDoctorsTest, AnAdmissionOfNoKnownDayPicksFromTheSuitesList) {
    frmMedComputation& w = OpenOn("08000301");
    w.IdNum("99999999"); // the one step on its own: no such admission
    desk.OnModal<suite::frmRVSList>("frmRVSList", [](suite::frmRVSList& f) { ChooseInList(f, "19101"); });
    const common::PickedRvs picked = w.PickRvs();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->first, "19101");
    EXPECT_DOUBLE_EQ(picked->second, 12.6);
    w.IdNum("08000301");
    Closed();
}

// Both pickers keep their last choice (another claim's: 19101 in the list, 30520 at 70 points in the
// window). Closed without a choice, each way a clerk closes them, the claim keeps its RVS, its units, their
// amount and the doctors' shares; nothing is computed again.
TEST_F(OlderDoctorsTest, BothPickersClosedWithoutAChoiceKeepTheRvsAndTheShares) {
    LeaveRvsPickersWithAnotherClaimsChoice(desk);
    auto sound = [this](const std::string& after) { ExpectDoctorsSound(after); };
    // 08000303 (2008): the suite's list, over the opening's 42820.
    OpenOn("08000303");
    ExpectRvsClosingsChangeNothing(desk, Window(), SuiteRvsListClosings(), sound);
    Closed();

    // 09000401 (2 April 2009): the RVS window, over a code picked there first.
    OpenOn("09000401");
    ClickRvsInRvsWindow([](lookup::frmRVS& f) { ChooseInTree(f, "|42820_51"); });
    ASSERT_EQ(Labels(), (Texts{" 42820", " 45", "1,800.00"}));
    ExpectRvsClosingsChangeNothing(desk, Window(), RvsWindowClosings(), sound);
    Closed();
}

// ---- Roles ------------------------------------------------------------------------------------------------

// The role menu on 08000303 (rows: D003 "S", D002 "A", D001 "P"), one step after another: what each item
// writes into the role column, and what it shows when refused. A role given computes the RVU shares again
// (a second surgeon without a fee takes A = 1800 within what is left of the limit); a refused one changes
// nothing.
TEST_F(OlderDoctorsTest, TheRoleMenuGivesOneRoleARowAndTellsWhyItRefuses) {
    OpenOn("08000303");
    const std::vector<RoleStep> steps = {
        {3, "mnuPhysician", nullptr, {"S", "A", "P"}},                            // its own role again
        {1, "mnuPhysician", "This item is already tagged!", {"S", "A", "P"}},
        {1, "mnuAnes", "This item is already tag!", {"S", "A", "P"}},
        {3, "mnuPhysician2", "Physician is still available!", {"S", "A", "P"}},  // the row is the physician
        {2, "mnuAnes2", "Anesthesiologist is still available!", {"S", "A", "P"}}, // no other row holds "A"
        {3, "mnuSurgeon4", nullptr, {"S", "A", "P"}},                             // no "S3": nothing at all
        {3, "mnuSurgeon2", nullptr, {"S", "A", "S2"}},
        {3, "mnuPhysician3", "Physician/Physician2 is  still available!", {"S", "A", "S2"}},
        {1, "mnuBlank", nullptr, {"", "A", "S2"}},                                // cleared without a check
        {3, "mnuSurgeon3", "Surgeon/Surgeon2 is still Available!", {"", "A", "S2"}},
    };
    PlayRoleSteps(desk, Window(), steps, [this](const std::string& after) { ExpectDoctorsSound(after); });
    Closed();
}

// At FENRAX the first physician, surgeon and anesthesiologist are paid by the schedule when the menu gives
// the role (the physician 250 a day up to 1000, the surgeon 40 a unit, the anesthesiologist 30% of it),
// and the row's actual fee becomes that share plus the fee the row was loaded with (one decimal). 08000303,
// 4 days, 45 units:
//   "Physician" on D001 (loaded fee 3000): 4 x 250 = 1000.00; actual 1000 + 3000 = "4000.0"
//   "Surgeon" on D003 (loaded fee 8000): 45 x 40 = 1800.00; actual "9800.0"
//   "Anesthesiologist" on D002 (loaded fee 3000): 45 x 40 x 0.3 = 540.00; actual "3540.0"
// With 3 days the physician's is 750.00, with 5 days 1000.00 (at most).
TEST_F(OlderDoctorsTest, FenraxPaysTheFirstDoctorsByTheScheduleWhenTheMenuGivesTheRole) {
    app::Shared().ClientName = "FENRAX";
    frmMedComputation& w = OpenOn("08000303");
    GiveRole(3, "mnuPhysician");
    GiveRole(1, "mnuSurgeon");
    GiveRole(2, "mnuAnes");
    EXPECT_EQ(Shares(), (Texts{"1800.00", "540.00", "1000.00"}));
    EXPECT_EQ(Column(common::colActual), (Texts{"9800.0", "3540.0", "4000.0"}));
    ExpectDoctorsSound("FENRAX roles");
    for (const auto& [days, fee] : {std::pair{"3", "750.00"}, std::pair{"5", "1000.00"}}) {
        SCOPED_TRACE(days);
        w.txtDays.Text(days);
        GiveRole(3, "mnuPhysician");
        EXPECT_EQ(Shares()[2], fee);
        ExpectDoctorsSound("FENRAX physician");
    }
    Closed();
}

// ---- The clerk's road --------------------------------------------------------------------------------------

class OlderDoctorsRoad : public MainWindowRoad {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        SeedCeilingsOf2008([this](const std::string& sql) { Seed(sql); });
        Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
    }
    static Texts Shares(const frmMedComputation& w) {
        Texts v;
        for (int r = 1; r < w.geDoctor.Rows(); ++r)
            v.push_back(w.geDoctor.TextMatrix(r, common::colPhilHealth));
        return v;
    }
    static void ExpectDoctorsSound(frmMedComputation& w, const char* after) {
        EXPECT_EQ(common::GridViolations(w), Texts{}) << after;
        EXPECT_EQ(w.DoctorFees.Violations(), Texts{}) << after;
    }
};

// From the Discharge list, 08000303 ENRIQUEZ (admitted 04/07/2008) in the older window: "&RVS" opens the
// suite's RVS list; the clerk types 19101 and presses Enter: 12.6 units, 504.00. The shares standing stay
// (the surgeon's 1800.00 and the anesthesiologist's 540.00 are above 0 and their fees reach the amount).
// Right click on the physician D001, "Surgeon 2": a surgeon with a fee of 3000 above A = 504 and no share
// takes A, "504.00". The clerk types the first surgeon's share, 1000, and presses Enter: it stands. "&RVS"
// again, the list closed by Esc: nothing changes.
TEST_F(OlderDoctorsRoad, TheClerkPicksTheRvsFromTheSuitesListAndGivesASecondSurgeon) {
    Find(kDischarge, "000903");
    ASSERT_TRUE(Listed(kDischarge, 3, "08000303"));
    ui::ListGrid& list = Main().flexMSHSubList;
    for (int r = 1; r < list.Rows(); ++r)
        if (rt::Trim(list.TextMatrix(r, 3)) == "08000303") ASSERT_TRUE(list.UserClickCell(r, 0));
    Compute<frmMedComputation>("frmMedComputation", [&](frmMedComputation& w) {
        ASSERT_EQ(w.IdNum(), "08000303");
        EXPECT_EQ(Shares(w), (Texts{"1800.00", "540.00", "0.00"}));
        ExpectDoctorsSound(w, "opening");

        desk.OnModal<suite::frmRVSList>("frmRVSList", [](suite::frmRVSList& f) { f.Type("19101\r"); });
        ASSERT_TRUE(w.cmdRUV.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(w.lblRVS.Caption(), " 19101");
        EXPECT_EQ(w.lblRUV.Caption(), " 12.6");
        EXPECT_EQ(w.lblAmt.Caption(), "504.00");
        EXPECT_EQ(Shares(w), (Texts{"1800.00", "540.00", "0.00"}));
        ExpectDoctorsSound(w, "RVS picked");

        desk.ExpectPopup("mnuDoctors", "mnuSurgeon2");
        ASSERT_TRUE(w.geDoctor.UserClickCell(3, common::colName, ui::vbRightButton));
        EXPECT_EQ(w.geDoctor.TextMatrix(3, common::RoleColumn<std::remove_cvref_t<decltype(w)>>()), "S2");
        EXPECT_EQ(Shares(w), (Texts{"1800.00", "540.00", "504.00"}));
        ExpectDoctorsSound(w, "Surgeon 2");

        ASSERT_TRUE(w.geDoctor.UserClickCell(1, common::colPhilHealth));
        w.Type("1000\r");
        EXPECT_EQ(Shares(w), (Texts{"1000", "540.00", "504.00"}));
        ExpectDoctorsSound(w, "share typed");

        desk.OnModal<suite::frmRVSList>("frmRVSList", [](suite::frmRVSList& f) { f.Type("\x1b"); });
        ASSERT_TRUE(w.cmdRUV.UserClick());
        EXPECT_EQ(w.lblRVS.Caption(), " 19101");
        EXPECT_EQ(w.lblRUV.Caption(), " 12.6");
        EXPECT_EQ(Shares(w), (Texts{"1000", "540.00", "504.00"}));
        ExpectDoctorsSound(w, "list closed");

        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        ASSERT_TRUE(w.cmdCancel.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// "&Add" under the doctors' grid: a row after the last doctor, the cursor in its code cell; pressed again
// before a code is typed it does nothing. (Its button once stood off for good: nothing handled it, though the
// window's controls offer it to the clerk who may change the computation.)
TEST_F(OlderDoctorsTest, AddPutsAnEmptyRowAfterTheLastDoctor) {
    frmMedComputation& w = OpenOn("08000301");
    const int rows = g().Rows();
    ASSERT_FALSE(rt::Trim(g().TextMatrix(rows - 1, common::colCode)).empty());
    ASSERT_TRUE(w.cmdAdd.Enabled());
    ASSERT_TRUE(w.cmdAdd.UserClick());
    EXPECT_EQ(g().Rows(), rows + 1);
    EXPECT_EQ(g().TextMatrix(rows, common::colCode), "");
    EXPECT_EQ(g().Row(), rows);
    EXPECT_EQ(g().Col(), common::colCode);
    ExpectDoctorsSound("a row added");
    ASSERT_TRUE(w.cmdAdd.UserClick());
    EXPECT_EQ(g().Rows(), rows + 1) << "no second empty row";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace older_doctors_test
} // namespace computetest
