// Manual allocation of a package's hospital amount to the items of revenue centres: the items the server
// lists, storing one item and a whole centre within the package, 0.00 giving up a stored amount, one item
// charged at two locations, a save the database refuses, the package-change question, and the reset.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Convert.h"

#include "rates/frmManualComputation.h"
#include "support/WindowFixture.h"

namespace {

using rates::frmManualComputation;

const char* const kChanges = "Changes have been made! Do you want to save it?";

// Admission 24009941, tagged by CLERK: pharmacy D1 charged 500 at P1 and 300 at P2, D2 200 at P1;
// laboratory L1 1,000; an X-ray item tagged not compensable. The revenue centres list LABORATORY,
// PHARMACY, X-RAY in that order.
class ManualAllocation : public testsupport::WindowFixture<frmManualComputation> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Seed("INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, LocationID) VALUES "
             "('24009941', 'PH', 'D1', 500, 1, 'P1'), ('24009941', 'PH', 'D1', 300, 1, 'P2'), "
             "('24009941', 'PH', 'D2', 200, 1, 'P1'), ('24009941', 'LB', 'L1', 1000, 1, 'L'), "
             "('24009941', 'XR', 'X9', 700, 1, 'X');"
             "INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, "
             "isCompensable) VALUES "
             "('24009941', 'CLERK', 'D1', 'PH', 'P1', 500, 0), ('24009941', 'CLERK', 'D1', 'PH', 'P2', 300, 0), "
             "('24009941', 'CLERK', 'D2', 'PH', 'P1', 200, 0), ('24009941', 'CLERK', 'L1', 'LB', 'L', 1000, 0), "
             "('24009941', 'CLERK', 'X9', 'XR', 'X', 700, 1);");
    }

    frmManualComputation& Open(double packageAmount = 1500, const std::string& packageID = "1") {
        auto& w = Window();
        w.IdNum = "24009941";
        w.PackageID = packageID;
        w.Package = "PNEUMONIA";
        w.PackageAmount = packageAmount;
        w.PatientType = "INPATIENT";
        w.Load();
        return w;
    }

    static constexpr int kLaboratory = 1, kPharmacy = 2, kXRay = 3;
    // Pharmacy rows: D1 at P1, D1 at P2, D2 at P1.
    static constexpr int kD1AtP1 = 1, kD1AtP2 = 2, kD2 = 3;

    void ChooseCentre(int row) { ASSERT_TRUE(Window().grdRevenueCenters.UserClickCell(row, 0)); }

    // Types the amount into the PHIC Amount cell of the row and presses Enter.
    void Enter(int row, const std::string& amount) {
        auto& w = Window();
        ASSERT_TRUE(w.grdManualAllocation.UserClickCell(row, frmManualComputation::colPHIC));
        ASSERT_TRUE(w.txtPHICAmount.Visible());
        w.txtPHICAmount.Text(amount);
        w.Type("\r");
    }

    std::vector<std::string> Column(int col) {
        auto& g = Window().grdManualAllocation;
        std::vector<std::string> v;
        for (int r = 1; r < g.Rows(); ++r)
            v.push_back(g.TextMatrix(r, col));
        return v;
    }

    // The statement of account: "revenue/item@location:amount".
    std::vector<std::string> Stored() {
        auto rs = conn->engine().Query("SELECT RevenueID || '/' || ItemID || '@' || LocationID || ':' || "
                                       "(PHICAmount + 0) FROM main.tbMedSOA WHERE IDNum = '24009941' "
                                       "ORDER BY RevenueID, ItemID, LocationID");
        std::vector<std::string> v;
        for (; !rs.IsEOF(); rs.MoveNext())
            v.push_back(rs.Fields(0).Text());
        return v;
    }
};

TEST_F(ManualAllocation, OpensOnTheFirstRevenueCentre) {
    auto& w = Open();
    EXPECT_EQ(w.Caption(), "Manual Computation");
    ASSERT_EQ(w.grdRevenueCenters.Rows(), 4);
    EXPECT_EQ(w.grdRevenueCenters.TextMatrix(kLaboratory, 0), "LB");
    EXPECT_EQ(w.grdRevenueCenters.TextMatrix(kPharmacy, 1), "PHARMACY");
    EXPECT_EQ(Column(frmManualComputation::colItemID), (std::vector<std::string>{"L1"}));
    EXPECT_EQ(Column(frmManualComputation::colPHIC), (std::vector<std::string>{"0.00"}));
    EXPECT_EQ(Column(frmManualComputation::colAmount), (std::vector<std::string>{"1000"}));
    EXPECT_EQ(w.lblPackageName.Caption(), "PNEUMONIA");
    EXPECT_EQ(w.lblPackageAmount.Caption(), "1500");
    EXPECT_EQ(w.lblAllocatableAmount.Caption(), "1500.00");
    EXPECT_FALSE(w.lblSenior.Visible());
    EXPECT_FALSE(w.txtPHICAmount.Visible());
    EXPECT_EQ(w.grdManualAllocation.ColWidth(frmManualComputation::colLocation), 0);

    ChooseCentre(kPharmacy);
    EXPECT_EQ(Column(frmManualComputation::colItemID), (std::vector<std::string>{"D1", "D1", "D2"}));
    EXPECT_EQ(Column(frmManualComputation::colLocation), (std::vector<std::string>{"P1", "P2", "P1"}));
}

// The centres together may take the package to the centavo, never beyond: a refused save stores nothing.
TEST_F(ManualAllocation, AllocationBalancesToThePackageAndIsRefusedAbove) {
    auto& w = Open();
    ChooseCentre(kPharmacy);
    w.cmdAutoAllocate.UserClick();
    EXPECT_EQ(w.lblTotalAmount.Caption(), "1000.00");
    w.cmdSave.UserClick();
    EXPECT_EQ(Stored(), (std::vector<std::string>{"PH/D1@P1:500", "PH/D1@P2:300", "PH/D2@P1:200"}));
    EXPECT_EQ(w.lblAllocatableAmount.Caption(), "500.00");

    ChooseCentre(kLaboratory);
    w.cmdAutoAllocate.UserClick();
    desk.ExpectMsgBox("Insufficient allocatable amount!", ui::vbOK, "MESSAGE");
    w.cmdSave.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Stored().size(), 3u);

    // Exactly what is left passes.
    Enter(1, "500");
    EXPECT_EQ(Stored().back(), "PH/D2@P1:200");
    EXPECT_EQ(Stored().front(), "LB/L1@L:500");
    EXPECT_EQ(w.lblAllocatableAmount.Caption(), "0.00");
    EXPECT_FALSE(w.txtPHICAmount.Visible());

    // One centavo more: refused, the cell shows what is stored.
    desk.ExpectMsgBox("Insufficient allocatable amount!", ui::vbOK, "MESSAGE");
    Enter(1, "500.01");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.grdManualAllocation.TextMatrix(1, frmManualComputation::colPHIC), "500");
    EXPECT_EQ(Stored().front(), "LB/L1@L:500");
}

// One item charged at two locations: each line keeps its own row, by Enter and by the centre's save, and
// each counts against the package with the other.
TEST_F(ManualAllocation, TwoLocationsOfOneItemKeepTheirOwnRows) {
    auto& w = Open(650);
    ChooseCentre(kPharmacy);
    Enter(kD1AtP1, "400");
    Enter(kD1AtP2, "250");
    EXPECT_EQ(Stored(), (std::vector<std::string>{"PH/D1@P1:400", "PH/D1@P2:250"}));
    // 400 + 250 is the whole package: the other line's 400 counts against 260.
    desk.ExpectMsgBox("Insufficient allocatable amount!", ui::vbOK, "MESSAGE");
    Enter(kD1AtP2, "260");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.grdManualAllocation.TextMatrix(kD1AtP2, frmManualComputation::colPHIC), "250");

    w.grdManualAllocation.TextMatrix(kD1AtP1, frmManualComputation::colPHIC, "300");
    w.cmdSave.UserClick();
    EXPECT_EQ(Stored(), (std::vector<std::string>{"PH/D1@P1:300", "PH/D1@P2:250"}));
}

// An amount of 0.00 gives up the item's stored row, by Enter and by the centre's save alike, so the stored
// total is what the check counted.
TEST_F(ManualAllocation, ZeroRemovesTheStoredRow) {
    for (bool bySave : {false, true}) {
        SCOPED_TRACE(bySave ? "save" : "enter");
        Seed("DELETE FROM tbMedSOA WHERE IDNum = '24009941';"
             "INSERT INTO tbMedSOA (RevenueID, PHICAmount, IDNum, ItemID, TransDate, LocationID, UserID) VALUES "
             "('PH', 200, '24009941', 'D2', '2024-03-10 00:00:00', 'P1', 'CLERK'), "
             "('PH', 100, '24009941', 'D1', '2024-03-10 00:00:00', 'P2', 'CLERK')");
        auto& w = Open(1000);
        ChooseCentre(kPharmacy);
        EXPECT_EQ(Column(frmManualComputation::colPHIC), (std::vector<std::string>{"0.00", "100", "200"}));
        if (bySave) {
            w.grdManualAllocation.TextMatrix(kD2, frmManualComputation::colPHIC, "");
            w.cmdSave.UserClick();
        } else {
            Enter(kD2, "0");
        }
        EXPECT_EQ(Stored(), (std::vector<std::string>{"PH/D1@P2:100"}));
        EXPECT_EQ(w.lblAllocatableAmount.Caption(), "900.00");
        w.Unload();
    }
}

// An amount above the item's charge is lowered to the charge before the package is measured: typed 900 on
// a 500 item, the centre holds 500 + 300 + 200, exactly the package.
TEST_F(ManualAllocation, AnAmountAboveTheChargeIsCappedBeforeTheCheck) {
    auto& w = Open(1000);
    ChooseCentre(kPharmacy);
    w.cmdAutoAllocate.UserClick();
    w.grdManualAllocation.TextMatrix(kD1AtP1, frmManualComputation::colPHIC, "900");
    w.cmdSave.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Stored(), (std::vector<std::string>{"PH/D1@P1:500", "PH/D1@P2:300", "PH/D2@P1:200"}));
    EXPECT_EQ(w.grdManualAllocation.TextMatrix(kD1AtP1, frmManualComputation::colPHIC), "500");
}

// The database refuses one row of the centre's save: none of it is kept.
TEST_F(ManualAllocation, AFailedSaveStoresNothing) {
    Seed("INSERT INTO tbMedSOA (RevenueID, PHICAmount, IDNum, ItemID, TransDate, LocationID, UserID) VALUES "
         "('PH', 100, '24009941', 'D1', '2024-03-10 00:00:00', 'P1', 'CLERK');"
         "CREATE TRIGGER refuse_d2 BEFORE INSERT ON tbMedSOA WHEN NEW.ItemID = 'D2' "
         "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END;");
    auto& w = Open();
    ChooseCentre(kPharmacy);
    w.cmdAutoAllocate.UserClick();
    desk.ExpectMsgBox("ERROR : disk I/O error");
    w.cmdSave.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Stored(), (std::vector<std::string>{"PH/D1@P1:100"}));
    EXPECT_EQ(w.lblAllocatableAmount.Caption(), "1400.00");
}

// A centre whose items the server does not list shows none: nothing of the centre shown before can be
// stored under it.
TEST_F(ManualAllocation, ACentreWithoutItemsClearsTheItemGrid) {
    auto& w = Open();
    ChooseCentre(kPharmacy);
    w.cmdAutoAllocate.UserClick();
    desk.ExpectMsgBox(kChanges, ui::vbNo);
    ChooseCentre(kXRay);
    EXPECT_EQ(w.grdRevenueCenters.TextMatrix(kXRay, 0), "XR");
    EXPECT_TRUE(Column(frmManualComputation::colItemID).empty() ||
                Column(frmManualComputation::colItemID) == std::vector<std::string>{""});
    EXPECT_EQ(w.lblTotalAmount.Caption(), "0.00");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    w.cmdAutoAllocate.UserClick();
    w.cmdSave.UserClick();
    w.cmdExit.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(Stored().empty());
    EXPECT_FALSE(w.IsLoaded());
}

// Two pharmacy items auto-allocated and left unstored beside a third stored by Enter: leaving the centre
// (Exit or another centre) asks; Yes stores them, No drops them; a store the package refuses keeps the
// window and the centre with the clerk's amounts.
TEST_F(ManualAllocation, LeavingACentreWithUnstoredAmountsAsks) {
    struct Case {
        const char* label;
        bool byExit; // else by choosing the laboratory
        int answer;
        double package;
        bool refused;
        std::vector<std::string> stored;
    };
    const std::vector<std::string> all{"PH/D1@P1:500", "PH/D1@P2:300", "PH/D2@P1:200"};
    const std::vector<std::string> enteredOnly{"PH/D2@P1:200"};
    const Case cases[] = {
        {"Exit, Yes", true, ui::vbYes, 1500, false, all},
        {"Exit, No", true, ui::vbNo, 1500, false, enteredOnly},
        {"another centre, Yes", false, ui::vbYes, 1500, false, all},
        {"another centre, No", false, ui::vbNo, 1500, false, enteredOnly},
        {"Exit, Yes, above the package", true, ui::vbYes, 700, true, enteredOnly},
        {"another centre, Yes, above the package", false, ui::vbYes, 700, true, enteredOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Seed("DELETE FROM tbMedSOA WHERE IDNum = '24009941'");
        auto& w = Open(c.package);
        ChooseCentre(kPharmacy);
        w.cmdAutoAllocate.UserClick();
        Enter(kD2, "200");
        ASSERT_EQ(Stored(), enteredOnly);
        desk.ExpectMsgBox(kChanges, c.answer);
        if (c.refused) desk.ExpectMsgBox("Insufficient allocatable amount!", ui::vbOK, "MESSAGE");
        if (c.byExit)
            w.cmdExit.UserClick();
        else
            ChooseCentre(kLaboratory);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(Stored(), c.stored);
        if (c.refused) {
            ASSERT_TRUE(w.IsLoaded());
            EXPECT_EQ(w.grdRevenueCenters.Row(), kPharmacy);
            EXPECT_EQ(Column(frmManualComputation::colPHIC), (std::vector<std::string>{"500", "300", "200"}));
            // Dropping them closes.
            desk.ExpectMsgBox(kChanges, ui::vbNo);
            w.cmdExit.UserClick();
            EXPECT_TRUE(desk.Done()) << desk.Pending();
        } else if (!c.byExit) {
            EXPECT_EQ(Column(frmManualComputation::colItemID), (std::vector<std::string>{"L1"}));
            w.cmdExit.UserClick();
        }
        EXPECT_FALSE(w.IsLoaded());
    }
}

struct PackageCase {
    const char* name;
    int answer;
    const char* shown;
    const char* allocatable;
    std::size_t rowsKept;
};

class ManualAllocationPackage : public ManualAllocation, public ::testing::WithParamInterface<PackageCase> {};

// The claim was allocated under another package: Yes removes the earlier allocation, No keeps it and shows
// the earlier package, measured against the new amount.
TEST_P(ManualAllocationPackage, AnotherPackageAsksWhetherToRemoveTheEarlierAllocation) {
    const PackageCase& c = GetParam();
    Seed("INSERT INTO tbMedActual (IDNum, UserID, PackageID) VALUES ('24009941', 'CLERK', 'P-OLD');"
         "INSERT INTO tbMedPackage (PackageID, Package, Amount, PF) VALUES ('P-OLD', 'OLD PACKAGE', 5000, 1000);"
         "INSERT INTO tbMedSOA (RevenueID, PHICAmount, IDNum, ItemID, TransDate, LocationID, UserID) VALUES "
         "('PH', 100, '24009941', 'D1', '2024-03-10 00:00:00', 'P1', 'CLERK');");
    desk.ExpectMsgBox("The type of package has been changed. Do you want to delete previous allocations?",
                      c.answer);
    auto& w = Open();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.lblPackageName.Caption(), c.shown);
    EXPECT_EQ(w.lblAllocatableAmount.Caption(), c.allocatable);
    EXPECT_EQ(Stored().size(), c.rowsKept);
}

INSTANTIATE_TEST_SUITE_P(Answers, ManualAllocationPackage,
                         ::testing::Values(PackageCase{"Yes", ui::vbYes, "PNEUMONIA", "1500.00", 0},
                                           PackageCase{"No", ui::vbNo, "OLD PACKAGE", "1400.00", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Under a package the revenue centres are those of the bill as it stands (the work table is filled from it
// at every opening, whatever it held): the X-ray only here, since the drugs' (group D) and the laboratory's
// (group L) centres are not allocated under a package, and an old row of another item goes.
TEST_F(ManualAllocation, UnderAPackageTheCentresAreTheBillsAsItStands) {
    Seed("INSERT INTO medic_dumptable (idnum, Code, RevenueID, Position) VALUES ('24009941', 'OLD', 'OR', '4')");
    auto& w = Open(1500, "503");
    ASSERT_EQ(w.grdRevenueCenters.Rows(), 2);
    EXPECT_EQ(w.grdRevenueCenters.TextMatrix(1, 0), "XR");
    EXPECT_EQ(Column(frmManualComputation::colItemID), (std::vector<std::string>{"X9"}));
    std::vector<std::string> dumped;
    auto rs = conn->engine().Query("SELECT Code || '/' || RevenueID || '/' || Position FROM main.medic_dumptable "
                                   "WHERE idnum = '24009941' ORDER BY Code");
    for (; !rs.IsEOF(); rs.MoveNext())
        dumped.push_back(rs.Fields(0).Text());
    EXPECT_EQ(dumped, (std::vector<std::string>{"D1/PH/2", "D2/PH/2", "L1/LB/3", "X9/XR/3"}));
    // Auto Allocate gives the item its charge, and Save stores it.
    ASSERT_TRUE(w.cmdAutoAllocate.UserClick());
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_EQ(Stored(), (std::vector<std::string>{"XR/X9@X:700"}));
}

// The senior-citizen discount of one item: a double-click takes 20% off the undiscounted amount, a second
// puts it back; an item that came discounted cannot be toggled.
TEST_F(ManualAllocation, DoubleClickTogglesTheSeniorDiscount) {
    auto& w = Open();
    ChooseCentre(kPharmacy);
    auto& g = w.grdManualAllocation;
    ASSERT_TRUE(g.UserDblClickCell(kD1AtP2, frmManualComputation::colItemID));
    EXPECT_EQ(g.TextMatrix(kD1AtP2, frmManualComputation::colSenior), "True");
    EXPECT_EQ(g.TextMatrix(kD1AtP2, frmManualComputation::colPHIC), "240");
    ASSERT_TRUE(g.UserDblClickCell(kD1AtP2, frmManualComputation::colItemID));
    EXPECT_EQ(g.TextMatrix(kD1AtP2, frmManualComputation::colSenior), "False");
    EXPECT_EQ(g.TextMatrix(kD1AtP2, frmManualComputation::colPHIC), "300");
    EXPECT_TRUE(Stored().empty());
}

// The "PHIC Amount" box is the grid's editor: 450 typed over D1 at P1 is stored however the box is left (Enter,
// Tab, a click on another item, a click on another centre, Up or Down, a click on Save), as Enter stores it;
// Esc gives the typing up: the cell and the box take back what the item held, the box hides, and a Save after
// it stores nothing given up.
TEST_F(ManualAllocation, TheAmountBoxIsStoredHoweverItIsLeftAndEscGivesItUp) {
    struct Road {
        const char* name;
        std::function<void(frmManualComputation&)> leave;
        std::vector<std::string> stored;
    };
    const std::vector<std::string> typed{"PH/D1@P1:450"};
    const Road roads[] = {
        {"Enter", [](frmManualComputation& w) { w.Type("\r"); }, typed},
        {"Tab", [](frmManualComputation& w) { w.Type("\t"); }, typed},
        {"a click on another item",
         [](frmManualComputation& w) { w.grdManualAllocation.UserClickCell(kD2, frmManualComputation::colItemID); },
         typed},
        {"a click on another centre", [](frmManualComputation& w) { w.grdRevenueCenters.UserClickCell(kLaboratory, 0); },
         typed},
        {"Down", [](frmManualComputation& w) { w.PressKey(ui::vbKeyDown); }, typed},
        {"Up", [](frmManualComputation& w) { w.PressKey(ui::vbKeyUp); }, typed},
        {"a click on Save", [](frmManualComputation& w) { w.cmdSave.UserClick(); }, typed},
        {"Esc, then Save",
         [](frmManualComputation& w) {
             w.PressKey(ui::vbKeyEscape);
             EXPECT_FALSE(w.txtPHICAmount.Visible());
             EXPECT_EQ(w.txtPHICAmount.Text(), "0.00");
             EXPECT_EQ(w.grdManualAllocation.TextMatrix(kD1AtP1, frmManualComputation::colPHIC), "0.00");
             EXPECT_TRUE(w.grdManualAllocation.HasFocus());
             EXPECT_TRUE(w.IsLoaded()) << "the first Esc gives the typing up, not the window";
             w.cmdSave.UserClick();
         },
         {}},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.name);
        Seed("DELETE FROM tbMedSOA WHERE IDNum = '24009941'");
        auto& w = Open();
        ChooseCentre(kPharmacy);
        ASSERT_TRUE(w.grdManualAllocation.UserClickCell(kD1AtP1, frmManualComputation::colPHIC));
        ASSERT_TRUE(w.txtPHICAmount.HasFocus());
        w.txtPHICAmount.SelectAll();
        w.Type("450");
        r.leave(w);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(Stored(), r.stored);
        // What is stored is what the item shows, once back on the centre.
        if (w.grdRevenueCenters.Row() != kPharmacy) ChooseCentre(kPharmacy);
        EXPECT_EQ(rt::Val(w.grdManualAllocation.TextMatrix(kD1AtP1, frmManualComputation::colPHIC)),
                  r.stored.empty() ? 0 : 450);
        EXPECT_EQ(w.lblAllocatableAmount.Caption(), r.stored.empty() ? "1500.00" : "1050.00");
        w.Unload();
    }
}

// The editor lets through digits and one decimal point only.
TEST_F(ManualAllocation, TheEditorTakesDigitsAndOnePoint) {
    auto& w = Open();
    ASSERT_TRUE(w.grdManualAllocation.UserClickCell(1, frmManualComputation::colPHIC));
    w.txtPHICAmount.Text("");
    w.Type("1a2.-5.0");
    EXPECT_EQ(w.txtPHICAmount.Text(), "12.50");
    EXPECT_EQ(w.grdManualAllocation.TextMatrix(1, frmManualComputation::colPHIC), "12.50");
}

// Recompute removes every allocation of the admission, in every centre, and closes, but only once the clerk
// has said Yes to a question naming the admission; No leaves every row and the window as they were.
struct RecomputeCase {
    const char* name;
    int answer;
    std::size_t rowsKept;
    bool stillOpen;
};

class ManualAllocationRecompute : public ManualAllocation, public ::testing::WithParamInterface<RecomputeCase> {};

TEST_P(ManualAllocationRecompute, AsksBeforeRemovingEveryAllocation) {
    const RecomputeCase& c = GetParam();
    Seed("INSERT INTO tbMedSOA (RevenueID, PHICAmount, IDNum, ItemID, TransDate, LocationID, UserID) VALUES "
         "('PH', 100, '24009941', 'D1', '2024-03-10 00:00:00', 'P1', 'CLERK'), "
         "('LB', 100, '24009941', 'L1', '2024-03-10 00:00:00', 'L', 'CLERK')");
    auto& w = Open();
    desk.ExpectMsgBox("Delete every allocation of admission 24009941, in every revenue centre, and start again?",
                      c.answer);
    w.cmdRecompute.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Stored().size(), c.rowsKept);
    EXPECT_EQ(w.IsLoaded(), c.stillOpen);
}

INSTANTIATE_TEST_SUITE_P(Answers, ManualAllocationRecompute,
                         ::testing::Values(RecomputeCase{"Yes", ui::vbYes, 0, false},
                                           RecomputeCase{"No", ui::vbNo, 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The items the server lists ----------------------------------------------------------------------

struct LoadRevCase {
    const char* name;
    const char* package;
    const char* revenue;
    bool senior;
    std::vector<std::string> rows; // item|location|stored|amount|undiscounted|senior
};

class LoadRevProcedure : public ManualAllocation, public ::testing::WithParamInterface<LoadRevCase> {};

TEST_P(LoadRevProcedure, ListsTheCentresItemsWithWhatIsStored) {
    const LoadRevCase& c = GetParam();
    Seed("INSERT INTO tbMedSOA (RevenueID, PHICAmount, IDNum, ItemID, TransDate, LocationID, UserID) VALUES "
         "('PH', 120, '24009941', 'D1', '2024-03-10 00:00:00', 'P2', 'CLERK');"
         // Another clerk's tagging is not this clerk's allocation.
         "INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, isCompensable) "
         "VALUES ('24009941', 'OTHER', 'D3', 'PH', 'P1', 90, 0);");
    if (c.senior)
        Seed("INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, LocationID) "
             "VALUES ('24009941', 'CF', 'SC', -400, 1, '')");
    auto rs = conn->Open(std::string("Medicare..Medic_GetLoadRev '24009941','CLERK','") + c.revenue + "','" +
                         c.package + "'");
    ASSERT_EQ(rs.FieldCount(), 9);
    std::vector<std::string> rows;
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back(rs.Fields(0).Text() + "|" + rs.Fields(3).Text() + "|" + rs.Fields(2).Text() + "|" +
                       rs.Fields(4).Text() + "|" + rs.Fields(5).Text() + "|" + rs.Fields(7).Text());
    EXPECT_EQ(rows, c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadRevProcedure,
    ::testing::Values(
        LoadRevCase{"TaggedItems", "1", "PH", false, {"D1|P1|0|500|500|False", "D1|P2|120|300|300|False",
                                                      "D2|P1|0|200|200|False"}},
        LoadRevCase{"SeniorDiscounted", "1", "PH", true, {"D1|P1|0|400|500|True", "D1|P2|120|240|300|True",
                                                          "D2|P1|0|160|200|True"}},
        // Tagged not compensable: nothing to allocate to.
        LoadRevCase{"NotCompensable", "1", "XR", false, {}},
        // Under a package the bill's items of the centre.
        LoadRevCase{"PackageFromTheBill", "P-01", "XR", false, {"X9|X|0|700|700|False"}}),
    [](const auto& info) { return std::string(info.param.name); });


// A clerk who tagged nothing allocates over anyone's tagging: a line two clerks tagged counts once, not
// twice (its amount is the cap of the allocation).
TEST_F(ManualAllocation, LoadRevCountsALineTwoClerksTaggedOnce) {
    Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, LocationID, Amount, "
         "isCompensable) VALUES ('24009941', 'OTHER', 'L7', 'LB', 'R1', 'L', 350, 0), "
         "('24009941', 'OTHER2', 'L7', 'LB', 'R1', 'L', 350, 0)");
    auto rs = conn->Open("Medicare..Medic_GetLoadRev '24009941','NOBODY','LB','1'");
    std::vector<std::string> rows;
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back(rs.Fields(0).Text() + "|" + rs.Fields(4).Text());
    EXPECT_EQ(rows, (std::vector<std::string>{"L1|1000", "L7|350"}));
}

} // namespace
