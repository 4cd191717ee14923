// The default charge-tagging window ("SLASHING OF ITEMS") as the in-patient computation window opens it,
// and on its own.
//
// The test patient: hospital number 099111, admission 24990111, admitted 03/01/2024, discharged
// 03/04/2024, ordinary case ("O"), member type 1. Bill: room and board RA/RM301 3000, drugs PH/PH001
// 1500 and PH/PH002 2500 (4000), laboratory LB/LB001 2500, O.R. OR/OR1 5000; 14500 in all.
// Ceilings of 01/01/2024 for type 1 "O": drugs 2000, others 1500.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Queries.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "compute/ComputeFixture.h"
#include "compute/tagging/frmOverMedicationNew.h"
#include "compute/tagging/frmSlashing.h"
#include "platform/ui/Ui.h"
#include "support/ProcSpy.h"

namespace computetest {
namespace {

using compute::tagging::frmSlashing;
using Column = std::vector<std::string>;

const char* const kSlashedAdmission = "24990111";
const char* const kOtherAdmission = "24990112";

class SlashingTest : public ComputeFixture {
protected:
    void SetUp() override {
        ComputeFixture::SetUp();
        if (HasFatalFailure()) return;
        Seed("INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex) VALUES "
             "('099111', 'REYES', 'ANA', 'CRUZ', '1960-02-01 00:00:00.000', 'F');"
             "INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID) VALUES "
             "('24990111', '099111', '2024-03-01 08:00:00.000', '2024-03-04 10:00:00.000', '099111', "
             "'301-A');"
             "INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity) VALUES "
             "('24990111', 'RA', 'RM301', 'R1', 3000, 3), ('24990111', 'PH', 'PH001', 'R2', 1500, 1), "
             "('24990111', 'PH', 'PH002', 'R3', 2500, 1), ('24990111', 'LB', 'LB001', 'R4', 2500, 1), "
             "('24990111', 'OR', 'OR1', 'R5', 5000, 1);");
        Seed("DELETE FROM tbMedNewRates; DELETE FROM tbMedNewORRates;"
             "INSERT INTO tbMedNewRates (Type, Category, AppliedDate, RoomAndBoard, Drugs, Others) VALUES "
             "('1', 'O', '2024-01-01 00:00:00.000', 500, 2000, 1500);"
             "INSERT INTO tbMedNewORRates (Type, FromRUV, ToRUV, RUVRate, AppliedDate) VALUES "
             "('1', 0, 500, 1000, '2024-01-01 00:00:00.000');");
        auto& s = app::Shared();
        s.isAllowSlashing = true;
        s.SlashingForm = "1";
    }

    frmSlashing& Tagging() { return ui::Forms::Get<frmSlashing>(); }

    // The first field of the first row of a query in the engine's own dialect ("" for null or no row).
    std::string Raw(const std::string& sql) {
        auto rs = conn->engine().Query(sql);
        if (rs.IsEOF() || rs.Fields(0).IsNull()) return "";
        return rs.Fields(0).Text();
    }

    // The tagging window on its own (no opener), loaded on an admission.
    frmSlashing& LoadAlone(const std::string& idNum) {
        frmSlashing& t = Tagging();
        t.IdNum = idNum;
        t.PatientType = "INPATIENT";
        t.CaseType = "O";
        t.MedType = "1";
        t.NewCircularPatient = true;
        t.Caller = nullptr;
        t.Load();
        return t;
    }

    // The grid row of an item code (0 when not listed).
    static int RowOf(frmSlashing& t, const std::string& code) {
        for (int r = 1; r < t.grdCompensable.Rows(); ++r)
            if (t.grdCompensable.TextMatrix(r, 1) == code) return r;
        return 0;
    }

    // isCompensable of the clerk's working row of an item of the test admission.
    std::string TagOf(const std::string& code, const std::string& idNum = kSlashedAdmission) {
        return Raw("SELECT group_concat(isCompensable) FROM Medic_DumpCompensable WHERE IDNum = '" + idNum +
                      "' AND UserID = '" + app::EmployeeCode() + "' AND Code = '" + code + "'");
    }
    std::string CompensableItems(const std::string& idNum = kSlashedAdmission) {
        return Raw("SELECT group_concat(Code || ':' || isCompensable, ',') FROM (SELECT Code, isCompensable "
                      "FROM Medic_Compensable WHERE IDNum = '" +
                      idNum + "' ORDER BY Code)");
    }
    std::vector<std::string> Totals(frmSlashing& t) {
        return {t.lblTotal.Caption(), t.lblTotal1.Caption()};
    }
};

// ---- through the computation window ---------------------------------------------------------------

// The clerk activates, tags PH002 (2500) not compensable and closes: the working row and the compensable
// items say so, the window's totals move 2500 from compensable (14,500.00 -> 12,000.00) to not
// compensable; back in the computation window "Actual" drugs is 1500 (PH001 alone), the insurer pays
// the lower of ceiling 2000 and 1500, and with the ordinary case the patient 4000 - 1500 = 2500;
// "&Refresh" unticked.
TEST_F(SlashingTest, TaggingADrugReachesTheComputationOnClose) {
    frmMedComputationACR& win = OpenOn(kSlashedAdmission);
    win.chkRecompute.Value(1);
    std::vector<std::string> before, after, modes;
    bool closeBefore = true, closeAfter = false;
    desk.OnModal<frmSlashing>("frmSlashing", [&](frmSlashing& t) {
        modes.push_back(t.sbSlashing.Panels(3).Text());
        closeBefore = t.cmdExit.Enabled();
        t.cmdActivate.UserClick();
        closeAfter = t.cmdExit.Enabled();
        EXPECT_FALSE(t.cmdActivate.Visible());
        EXPECT_TRUE(t.cmbSearch.Enabled());
        EXPECT_TRUE(t.cmdDx.Visible());
        EXPECT_FALSE(t.cmdUpdate.Visible()); // isAllowUpdateSlashingCharges off
        before = Totals(t);
        const int r = RowOf(t, "PH002");
        ASSERT_GT(r, 0);
        EXPECT_EQ(t.grdCompensable.TextMatrix(r, 7), "0");
        EXPECT_TRUE(t.grdCompensable.UserDblClickCell(r, 2));
        EXPECT_EQ(t.grdCompensable.TextMatrix(r, 7), "1");
        EXPECT_EQ(t.grdCompensable.Row(), r);
        EXPECT_FALSE(t.Untouched());
        after = Totals(t);
        t.cmdExit.UserClick();
    });
    win.cmdSlashing.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(modes, (std::vector<std::string>{"Saving Mode..."}));
    EXPECT_FALSE(closeBefore);
    EXPECT_TRUE(closeAfter);
    EXPECT_EQ(before, (std::vector<std::string>{"0.00", "14,500.00"}));
    EXPECT_EQ(after, (std::vector<std::string>{"2,500.00", "12,000.00"}));
    EXPECT_FALSE(Tagging().IsLoaded());

    EXPECT_EQ(TagOf("PH002"), "1");
    EXPECT_EQ(TagOf("PH001"), "0");
    EXPECT_EQ(CompensableItems(), "LB001:0,OR1:0,PH001:0,PH002:1,RM301:0");
    EXPECT_EQ(win.chkRecompute.Value(), 0);
    EXPECT_EQ(win.geCompute.TextMatrix(2, 4), "1,500.00");
    EXPECT_EQ(win.geCompute.TextMatrix(2, 2), "1500.00");
    EXPECT_TRUE(win.cmdSave.Enabled());
    win.optOrdinary.Click(); // the patient's shares follow the case
    EXPECT_EQ(win.geCompute.TextMatrix(2, 2), "1,500.00");
    EXPECT_EQ(win.geCompute.TextMatrix(2, 3), "2500.00");
}

// Tagging twice gives the line back: compensable again, the insurer pays the ceiling 2000 of the 4000
// drugs, the patient the other 2000.
TEST_F(SlashingTest, TaggingTwiceGivesTheLineBack) {
    frmMedComputationACR& win = OpenOn(kSlashedAdmission);
    std::vector<std::string> totals;
    desk.OnModal<frmSlashing>("frmSlashing", [&](frmSlashing& t) {
        t.cmdActivate.UserClick();
        const int r = RowOf(t, "PH002");
        ASSERT_GT(r, 0);
        t.grdCompensable.UserDblClickCell(r, 2);
        t.grdCompensable.UserDblClickCell(r, 2);
        EXPECT_EQ(t.grdCompensable.TextMatrix(r, 7), "0");
        totals = Totals(t);
        t.cmdExit.UserClick();
    });
    win.cmdSlashing.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(totals, (std::vector<std::string>{"0.00", "14,500.00"}));
    EXPECT_EQ(TagOf("PH002"), "0");
    EXPECT_EQ(CompensableItems(), "LB001:0,OR1:0,PH001:0,PH002:0,RM301:0");
    EXPECT_EQ(win.geCompute.TextMatrix(2, 4), "4,000.00");
    win.optOrdinary.Click();
    EXPECT_EQ(win.geCompute.TextMatrix(2, 2), "2000.00");
    EXPECT_EQ(win.geCompute.TextMatrix(2, 3), "2000.00");
}

// The close box leaves without handing anything back: the total row stays as it was and "&Refresh" stays
// ticked, even after a tag.
TEST_F(SlashingTest, TheCloseBoxWritesNothingBack) {
    frmMedComputationACR& win = OpenOn(kSlashedAdmission);
    win.chkRecompute.Value(1);
    const Column totalRow = {win.geCompute.TextMatrix(5, 2), win.geCompute.TextMatrix(5, 3)};
    Column atClose;
    desk.OnModal<frmSlashing>("frmSlashing", [&](frmSlashing& t) {
        t.cmdActivate.UserClick();
        t.grdCompensable.UserDblClickCell(RowOf(t, "PH002"), 2);
        t.UserClose();
        atClose = {win.geCompute.TextMatrix(5, 2), win.geCompute.TextMatrix(5, 3)};
    });
    win.cmdSlashing.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(atClose, totalRow);
    EXPECT_EQ(win.chkRecompute.Value(), 1);
}

// Another user saved the computation. Viewing: that user's lines, read only (every double-click refused,
// nothing written), Close on; closing leaves the opener's Save, Distribute and Parts 3 and 4 off.
TEST_F(SlashingTest, ViewingAnotherUsersItemsKeepsTheOpenerFromSaving) {
    Seed("INSERT INTO tbMedActual (IDNum, UserID) VALUES ('24990111', 'SUPER');"
         "INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, LocationID, Amount, "
         "Quantity, isCompensable) VALUES ('24990111', 'SUPER', 'PH002', 'PH', 'R3', '20', 2500, 1, 1), "
         "('24990111', 'SUPER', 'LB001', 'LB', 'R4', '10', 2500, 1, 0)");
    frmMedComputationACR& win = OpenOn(kSlashedAdmission);
    desk.ExpectMsgBox("Items already been post by " + app::GetUserName("SUPER") + ". Do you want to view?",
                      ui::vbYes, "Notice");
    desk.OnModal<frmSlashing>("frmSlashing", [&](frmSlashing& t) {
        EXPECT_TRUE(t.ViewingOnly);
        EXPECT_EQ(t.sbSlashing.Panels(3).Text(), "Viewing Mode");
        EXPECT_FALSE(t.fraActivate.Visible());
        EXPECT_TRUE(t.cmdExit.Enabled());
        EXPECT_EQ(t.grdCompensable.Rows(), 3);
        EXPECT_EQ(Totals(t), (std::vector<std::string>{"2,500.00", "2,500.00"}));
        desk.ExpectMsgBox("You are not allowed to slash! This is a Viewing Only!", ui::vbOK, "Slashing Message");
        t.grdCompensable.UserDblClickCell(RowOf(t, "LB001"), 2);
        EXPECT_TRUE(t.Untouched());
        t.cmdExit.UserClick();
    });
    win.cmdSlashing.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Raw("SELECT group_concat(isCompensable, ',') FROM (SELECT isCompensable FROM "
                  "Medic_DumpCompensable WHERE IDNum = '24990111' ORDER BY rowid)"),
              "1,0");
    EXPECT_FALSE(win.cmdSave.Enabled());
    EXPECT_FALSE(win.cmdDistribute.Enabled());
    EXPECT_FALSE(win.cmdPrint34.Enabled());
}

// ---- the window on its own -----------------------------------------------------------------------------

// ACTIVATE again (the clerk's second opening, "Editing Mode..." once the clerk saved): one working row per
// charge line still, the tag given in between kept.
TEST_F(SlashingTest, ActivatingAgainKeepsOneRowPerLineAndItsTag) {
    frmSlashing& t = LoadAlone(kSlashedAdmission);
    t.cmdActivate.UserClick();
    t.grdCompensable.UserDblClickCell(RowOf(t, "PH002"), 2);
    t.cmdExit.UserClick(); // no opener: nothing to hand back
    EXPECT_FALSE(t.IsLoaded());

    Seed("INSERT INTO tbMedActual (IDNum, UserID) VALUES ('24990111', '" + app::EmployeeCode() + "')");
    LoadAlone(kSlashedAdmission);
    EXPECT_EQ(t.sbSlashing.Panels(3).Text(), "Editing Mode...");
    t.cmdActivate.UserClick();
    const std::string mine = "WHERE IDNum = '24990111' AND UserID = '" + app::EmployeeCode() + "'";
    EXPECT_EQ(Scalar("SELECT count(*) FROM Medic_DumpCompensable " + mine), "5");
    EXPECT_EQ(Scalar("SELECT sum(Amount) FROM Medic_DumpCompensable " + mine), "14500");
    EXPECT_EQ(TagOf("PH002"), "1");
    EXPECT_EQ(Totals(t), (std::vector<std::string>{"2,500.00", "12,000.00"}));
    EXPECT_EQ(t.grdCompensable.Rows(), 6);
    t.UserClose();
}

// A rebuild of the compensable items that fails undoes the tag with it: the working row, the claim's
// compensable items, the grid and the totals stay as they were, and the clerk is told.
TEST_F(SlashingTest, AFailedRebuildLeavesTheLineAsItWas) {
    frmSlashing& t = LoadAlone(kSlashedAdmission);
    t.cmdActivate.UserClick();
    const std::string items = CompensableItems();
    ASSERT_EQ(items, "LB001:0,OR1:0,PH001:0,PH002:0,RM301:0");
    const int r = RowOf(t, "PH002");
    {
        testsupport::ProcSpy failing("Medic_AutoComputeCompensable", "the server went away");
        desk.ExpectMsgBox("ERROR : the server went away", ui::vbOK);
        t.grdCompensable.UserDblClickCell(r, 2);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
    EXPECT_EQ(TagOf("PH002"), "0");
    EXPECT_EQ(CompensableItems(), items);
    EXPECT_EQ(t.grdCompensable.TextMatrix(r, 7), "0");
    EXPECT_EQ(Totals(t), (std::vector<std::string>{"0.00", "14,500.00"}));
    t.UserClose();
}

// ACTIVATE takes the lines and builds the compensable items from them as one unit: when the build fails
// no line is left half taken, and the window stays ready for another try.
TEST_F(SlashingTest, AFailedActivationTakesNoLine) {
    frmSlashing& t = LoadAlone(kSlashedAdmission);
    {
        testsupport::ProcSpy failing("Medic_AutoComputeCompensable", "the server went away");
        desk.ExpectMsgBox("ERROR : the server went away", ui::vbOK);
        t.cmdActivate.UserClick();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
    EXPECT_EQ(Scalar("SELECT count(*) FROM Medic_DumpCompensable WHERE IDNum = '24990111'"), "0");
    EXPECT_TRUE(t.cmdActivate.Visible());
    EXPECT_FALSE(t.cmdExit.Enabled());
    t.cmdActivate.UserClick();
    EXPECT_EQ(Scalar("SELECT count(*) FROM Medic_DumpCompensable WHERE IDNum = '24990111'"), "5");
    EXPECT_TRUE(t.cmdExit.Enabled());
    t.UserClose();
}

// An admission without lines: ACTIVATE activates the empty bill as it is (nothing to take) and turns Close
// on, so the clerk leaves by Close, which hands the tagging back, and not only by the close box.
TEST_F(SlashingTest, AnEmptyListIsActivatedAndClosedLikeAnyOther) {
    frmSlashing& empty = LoadAlone("24990199");
    EXPECT_EQ(empty.grdCompensable.Rows(), 2);
    EXPECT_FALSE(empty.cmdExit.Enabled()) << "the clerk activates first";
    empty.cmdActivate.UserClick();
    EXPECT_TRUE(empty.cmdExit.Enabled());
    EXPECT_FALSE(empty.cmdActivate.Visible());
    EXPECT_EQ(Scalar("SELECT count(*) FROM Medic_DumpCompensable WHERE IDNum = '24990199'"), "0");
    EXPECT_TRUE(empty.cmdExit.UserClick());
    EXPECT_FALSE(empty.IsLoaded());
}

// Rows that are no line to tag: the header and the one empty row a search without result leaves. Room
// and board and the operating room are shown only.
TEST_F(SlashingTest, OnlyDrugAndOtherLinesCanBeTagged) {
    frmSlashing& t = LoadAlone(kSlashedAdmission);
    t.cmdActivate.UserClick();
    for (const char* code : {"RM301", "OR1"}) {
        SCOPED_TRACE(code);
        desk.ExpectMsgBox("This item is Viewing only!", ui::vbOK);
        t.grdCompensable.UserDblClickCell(RowOf(t, code), 2);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(TagOf(code), "0");
        EXPECT_EQ(t.grdCompensable.TextMatrix(RowOf(t, code), 7), "0");
    }
    EXPECT_FALSE(t.Untouched());
    EXPECT_EQ(Totals(t), (std::vector<std::string>{"0.00", "14,500.00"}));

    const std::string items = CompensableItems();
    t.cmbSearch.UserSelect(0); // no pharmacy lines on this bill
    ASSERT_EQ(t.grdCompensable.Rows(), 2);
    t.grdCompensable.UserDblClickCell(1, 2); // nothing to tag, nothing said
    t.grdCompensable.UserDblClickCell(0, 2);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Raw("SELECT group_concat(isCompensable, '') FROM Medic_DumpCompensable WHERE IDNum = '24990111'"),
              "00000");
    EXPECT_EQ(CompensableItems(), items);
    t.UserClose();
}

// After ACTIVATE the clerk is in the list: the arrow keys move along its lines (not through the search
// list), Space and Enter tag the current line as a double-click does; another key does not.
TEST_F(SlashingTest, TheKeyboardTagsTheCurrentLine) {
    frmSlashing& t = LoadAlone(kSlashedAdmission);
    t.cmdActivate.UserClick();
    EXPECT_TRUE(t.grdCompensable.HasFocus());
    const int r = RowOf(t, "LB001");
    t.grdCompensable.Row(1);
    for (int i = 1; i < r; ++i)
        t.PressKey(ui::vbKeyDown);
    ASSERT_EQ(t.grdCompensable.Row(), r);
    EXPECT_EQ(t.cmbSearch.ListIndex(), -1);
    t.PressKey('X');
    EXPECT_EQ(TagOf("LB001"), "0");
    t.PressKey(ui::vbKeySpace);
    EXPECT_EQ(TagOf("LB001"), "1");
    EXPECT_EQ(t.grdCompensable.TextMatrix(r, 7), "1");
    EXPECT_EQ(Totals(t), (std::vector<std::string>{"2,500.00", "12,000.00"}));
    t.PressKey(ui::vbKeyReturn);
    EXPECT_EQ(TagOf("LB001"), "0");
    EXPECT_EQ(Totals(t), (std::vector<std::string>{"0.00", "14,500.00"}));
    // The amounts show in one form, whatever form the list holds them in.
    EXPECT_EQ(t.grdCompensable.Cell(r, 3).text, "2,500.00");
    t.UserClose();
}

// The search lists one kind of line ("PHARMACY" sends "2", "ALL" "5"); the totals stay those of the whole
// bill, whatever the search shows.
TEST_F(SlashingTest, SearchListsOneKindOfLineAndTheTotalsStayTheWholeBills) {
    Seed("UPDATE billing.tbBillDailyBill SET LocationID = '20' WHERE IDNum = '24990111' AND RevenueID = 'PH'");
    frmSlashing& t = LoadAlone(kSlashedAdmission);
    t.cmdActivate.UserClick();
    t.grdCompensable.UserDblClickCell(RowOf(t, "PH002"), 2);
    testsupport::ProcSpy search("Medic_GetSearchCompensable");
    struct Case {
        int index;
        const char* code;
        int rows;
        std::vector<std::string> totals;
    };
    for (const Case& c : {Case{0, "2", 3, {"2,500.00", "12,000.00"}}, Case{3, "5", 6, {"2,500.00", "12,000.00"}}}) {
        SCOPED_TRACE(c.code);
        search.calls.clear();
        t.cmbSearch.UserSelect(c.index);
        ASSERT_EQ(search.calls.size(), 1u);
        EXPECT_EQ(search.calls[0][2].Text(), c.code);
        EXPECT_EQ(t.grdCompensable.Rows(), c.rows);
        EXPECT_EQ(Totals(t), c.totals);
    }
    // A tag under the search moves its line between the whole bill's totals.
    t.cmbSearch.UserSelect(0);
    t.grdCompensable.UserDblClickCell(RowOf(t, "PH001"), 2);
    EXPECT_EQ(Totals(t), (std::vector<std::string>{"4,000.00", "10,500.00"}));
    t.UserClose();
}

// "Update Charges" shows where the hospital allows it, and only a supervisor's sign-in lets it on: a
// closed validation changes nothing, a passed one opens the over-medication editor on the clerk's lines,
// then has the compensable items rebuilt and the list read again.
TEST_F(SlashingTest, UpdateChargesNeedsTheSupervisor) {
    auto& s = app::Shared();
    s.isAllowUpdateSlashingCharges = true;
    s.isAllowUserVerification = true;
    frmSlashing& t = LoadAlone(kSlashedAdmission);
    EXPECT_FALSE(t.cmdUpdate.Visible());
    t.cmdActivate.UserClick();
    ASSERT_TRUE(t.cmdUpdate.Visible());
    testsupport::ProcSpy rebuild("Medic_AutoComputeCompensable");

    desk.OnModal<app::frmTransaction_UserValidation>(
        "frmTransaction_UserValidation", [](app::frmTransaction_UserValidation& f) {
            EXPECT_EQ(f.Remarks, "Update Charges");
            f.Unload();
        });
    t.cmdUpdate.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(rebuild.calls.empty());

    desk.OnModal<app::frmTransaction_UserValidation>("frmTransaction_UserValidation",
                                                     [](app::frmTransaction_UserValidation& f) {
                                                         f.txtUserID.SetFocus();
                                                         f.Type("SUPER\r");
                                                         f.Type("super\r");
                                                     });
    std::vector<std::string> editorOpenedOn;
    desk.OnModal<compute::tagging::frmOverMedicationNew>("frmOverMedicationNew",
                                                         [&](compute::tagging::frmOverMedicationNew& f) {
                                                             editorOpenedOn = {f.UserID, f.IdNum};
                                                             f.Unload();
                                                         });
    t.cmdUpdate.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(editorOpenedOn, (std::vector<std::string>{app::EmployeeCode(), kSlashedAdmission}));
    EXPECT_EQ(rebuild.FirstArguments(), std::vector<std::string>{kSlashedAdmission});
    EXPECT_EQ(t.grdCompensable.Rows(), 6);
    t.UserClose();
}

// Without verification nobody is asked, and a check another window refused earlier (UserValidated left
// False) does not hold the editor shut; with verification only this asking's answer counts.
TEST_F(SlashingTest, UpdateChargesTakesOnlyTheAnswerOfItsOwnAsking) {
    struct Case {
        const char* label;
        bool verification;
        bool passes; // the supervisor signs in when asked
        bool opens;
    };
    for (const Case& c : {Case{"no verification, stale refusal", false, false, true},
                          Case{"verification, refused", true, false, false},
                          Case{"verification, passed", true, true, true}}) {
        SCOPED_TRACE(c.label);
        auto& s = app::Shared();
        s.isAllowUpdateSlashingCharges = true;
        s.isAllowUserVerification = c.verification;
        s.UserValidated = true; // a stale answer the other way round must not let the editor open either
        frmSlashing& t = LoadAlone(kSlashedAdmission);
        t.cmdActivate.UserClick();
        ASSERT_TRUE(t.cmdUpdate.Visible());
        if (c.verification)
            desk.OnModal<app::frmTransaction_UserValidation>("frmTransaction_UserValidation",
                                                             [&c](app::frmTransaction_UserValidation& f) {
                                                                 if (!c.passes) {
                                                                     f.Unload();
                                                                     return;
                                                                 }
                                                                 f.txtUserID.SetFocus();
                                                                 f.Type("SUPER\r");
                                                                 f.Type("super\r");
                                                             });
        else
            s.UserValidated = false;
        bool opened = false;
        if (c.opens)
            desk.OnModal<compute::tagging::frmOverMedicationNew>(
                "frmOverMedicationNew", [&](compute::tagging::frmOverMedicationNew& f) {
                    opened = true;
                    f.Unload();
                });
        t.cmdUpdate.UserClick();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(opened, c.opens);
        t.UserClose();
    }
}

// Two clerks on two claims at once: each one's tag and rebuild touch only that claim.
TEST_F(SlashingTest, TwoClerksOnTwoClaimsKeepToTheirOwn) {
    Seed("INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum) VALUES "
         "('24990112', '099111', '2024-02-01 08:00:00.000', '2024-02-03 10:00:00.000', '099111');"
         "INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, LocationID, Amount, "
         "Quantity, isCompensable) VALUES ('24990112', 'OTHER', 'PH002', 'PH', 'R9', '20', 700, 1, 1);"
         "INSERT INTO Medic_Compensable (IDNum, Code, RevenueID, LocationID, Position, isCompensable, "
         "PHICAmount, isDistribute) VALUES ('24990112', 'PH002', 'PH', '20', '2', 1, 0, 0)");
    const std::string otherRows = Raw(
        "SELECT group_concat(UserID || Code || isCompensable) FROM Medic_DumpCompensable WHERE IDNum = '24990112'");
    frmSlashing& t = LoadAlone(kSlashedAdmission);
    t.cmdActivate.UserClick();
    t.grdCompensable.UserDblClickCell(RowOf(t, "PH002"), 2);
    EXPECT_EQ(TagOf("PH002"), "1");
    EXPECT_EQ(Raw("SELECT group_concat(UserID || Code || isCompensable) FROM Medic_DumpCompensable WHERE "
                     "IDNum = '24990112'"),
              otherRows);
    EXPECT_EQ(CompensableItems(kOtherAdmission), "PH002:1");
    t.UserClose();
}

} // namespace
} // namespace computetest
