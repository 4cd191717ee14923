// The charges page and the benefit package of the middle-period entry window: the patient claim and the
// totals after every edit the clerk makes, a hospital claim above its charges asked about before the
// save writes anything, the claim's package kept and a chosen one stored, and the statement of charges.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "MiddleEntryFixture.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace {

using middletest::frmEntry;
using middletest::kSavedIn;
using middletest::kSavedOut;
using middletest::ProcSpy;

// Drives the charges grid, the package combos and the statement button of the entry window the way
// a clerk would, then checks the cells, the stored columns or the recorded procedure calls. Three
// fixtures derive from the common one. The charges fixture turns the automatic rule on, the
// package fixture reseeds the package table, and the statement fixture adds nothing. A test
// registers the message box or modal window it expects before the click that raises it, and
// desk.Done() afterwards confirms that it came up. Stored values are read back from the database,
// so they show what a save wrote and not what the grid displays.
class MiddleEntryCharges : public middletest::MiddleEntryFixture {
protected:
    void SetUp() override {
        MiddleEntryFixture::SetUp();
        app::Shared().isAllowEntryAutomaticCompute = true;
        // The charges as the clerk enters them (a computed claim's take no typing).
        ComputationClaimsNothing(kSavedIn);
    }
    // Amounts are compared as whole cents, so "99.99" becomes 9999 and binary fractions can't
    // upset an equality. Blank text, or text that doesn't read as an amount, counts as 0, which is
    // how an emptied cell enters the sums.
    static long Cents(const std::string& text) {
        return std::lround(rt::ReadAmount(rt::Trim(text)).value_or(0) * 100);
    }
    // Patient claim = actual - hospital claim in rows a. to d.; every total the sum of its column.
    void ExpectInvariants(frmEntry& w, const std::string& after) {
        // Row 5 is left out of the difference check because its patient claim is the clerk's own,
        // yet it still belongs to the column totals in row 6 checked below.
        const ui::EditGrid& g = w.geCharges;
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(Cents(g.TextMatrix(r, 3)), Cents(g.TextMatrix(r, 1)) - Cents(g.TextMatrix(r, 2)))
                << "row " << r << " after " << after;
        for (int c = 1; c <= 3; ++c) {
            long sum = 0;
            for (int r = 1; r <= 5; ++r)
                sum += Cents(g.TextMatrix(r, c));
            EXPECT_EQ(Cents(g.TextMatrix(6, c)), sum) << "total of column " << c << " after " << after;
            EXPECT_EQ(g.TextMatrix(6, c).find(','), std::string::npos) << "totals are written without grouping";
        }
    }
    std::string Stored(const char* column) { return Column("Medicare..tbMedClaim", column, kSavedIn); }
};

TEST_F(MiddleEntryCharges, ThePatientClaimAndTheTotalsHoldAfterEveryEdit) {
    frmEntry& w = OpenOn(kSavedIn);
    ASSERT_TRUE(w.stMed.UserSelectTab(2));
    // The fixed seed replays the same 60 edits on every run, so a failure can be reproduced from
    // the gesture it names.
    std::mt19937 random(35);
    const char* texts[] = {"0", "1500", "1,250.50", "99.99", "", "300.00", "7000.1", "0.01"};
    for (int gesture = 0; gesture < 60; ++gesture) {
        // Rows 1 to 5 and columns 1 to 3 are edited, never the totals in row 6. The patient claim
        // column is included, so typing over a computed cell is exercised too.
        const int row = 1 + static_cast<int>(random() % 5);
        const int col = 1 + static_cast<int>(random() % 3);
        const std::string text = texts[random() % (sizeof texts / sizeof *texts)];
        const std::string what = "row " + std::to_string(row) + " col " + std::to_string(col) + " = \"" + text + "\"";
        ASSERT_TRUE(w.geCharges.UserEditCell(row, col, text)) << what;
        // Edits pile up on the same window, so checking after each one ties a broken total to the
        // gesture that caused it.
        ExpectInvariants(w, what);
    }
    // A patient claim typed into rows a. to d. is replaced at once; one typed into row e. stays.
    ASSERT_TRUE(w.geCharges.UserEditCell(2, 3, "5"));
    EXPECT_EQ(Cents(w.geCharges.TextMatrix(2, 3)), Cents(w.geCharges.TextMatrix(2, 1)) - Cents(w.geCharges.TextMatrix(2, 2)));
    ASSERT_TRUE(w.geCharges.UserEditCell(5, 3, "5"));
    // Compared as raw text: the typed "5" must stay as it is, neither recomputed nor reformatted
    // to "5.00".
    EXPECT_EQ(w.geCharges.TextMatrix(5, 3), "5");
    CloseQuietly(w);
}

// The PTB choice decides which setting governs: the entry setting for No, the direct one for Yes.
// Ticked cash meds, where allowed, switch the computation off even with the entry setting on. The
// last column says whether row a. is then computed.
TEST_F(MiddleEntryCharges, WithoutTheAutomaticRuleOnlyTheTotalsFollow) {
    struct Case {
        const char* name;
        bool entryCompute, directCompute, ptb, cashMedsAllowed, cashMeds, computed;
    } cases[] = {{"EntryRule", true, false, false, false, false, true},
                 {"NoRule", false, true, false, false, false, false},
                 {"PTBUsesTheDirectRule", false, true, true, false, false, true},
                 {"PTBWithoutTheDirectRule", true, false, true, false, false, false},
                 {"CashMedsTicked", true, false, false, true, true, false},
                 {"CashMedsUnticked", true, false, false, true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three settings are assigned on every pass and before the window opens, so no case
        // inherits a value from the one before it.
        auto& s = app::Shared();
        s.isAllowEntryAutomaticCompute = c.entryCompute;
        s.isAllowDirectAutomaticCompute = c.directCompute;
        s.isAllowCashMeds = c.cashMedsAllowed;
        frmEntry& w = OpenOn(kSavedIn);
        ASSERT_TRUE(w.stMed.UserSelectTab(2));
        (c.ptb ? w.optPTBYes : w.optPTBNo).Value(true);
        w.chkCashMeds.Value(c.cashMeds ? ui::vbChecked : ui::vbUnchecked);
        // 77.00 is a marker set directly in the cell. The edit of the hospital claim that follows
        // either replaces it with 200.00, the actual charge of 3200.00 less 3000.00, or leaves it
        // standing.
        w.geCharges.TextMatrix(1, 3, "77.00");
        ASSERT_TRUE(w.geCharges.UserEditCell(1, 2, "3000.00"));
        EXPECT_EQ(w.geCharges.TextMatrix(1, 3), c.computed ? "200.00" : "77.00");
        // The total must follow in both outcomes, so the uncomputed 77.00 is summed as well.
        EXPECT_EQ(Cents(w.geCharges.TextMatrix(6, 3)),
                  Cents(w.geCharges.TextMatrix(1, 3)) + Cents(w.geCharges.TextMatrix(2, 3)) +
                      Cents(w.geCharges.TextMatrix(3, 3)) + Cents(w.geCharges.TextMatrix(4, 3)) +
                      Cents(w.geCharges.TextMatrix(5, 3)));
        CloseQuietly(w);
    }
}

TEST_F(MiddleEntryCharges, OneHospitalLeavesTheOutsidePurchasesOutOfTheTotalsWhileMedsArePaidInCash) {
    app::Shared().ClientName = "PWB";
    frmEntry& w = OpenOn(kSavedIn);
    ASSERT_TRUE(w.stMed.UserSelectTab(2));
    ASSERT_TRUE(w.geCharges.UserEditCell(5, 1, "1000.00"));
    const std::string withOutside = w.geCharges.TextMatrix(6, 1);
    w.chkCashMeds.Value(ui::vbChecked);
    // This edit makes the grid total again after the tick. It is in column 2, so the actual
    // charges in column 1 can change only by row e. dropping out: 1000.00, or 100000 cents.
    ASSERT_TRUE(w.geCharges.UserEditCell(5, 2, "0"));
    EXPECT_EQ(Cents(w.geCharges.TextMatrix(6, 1)), Cents(withOutside) - 100000);
    CloseQuietly(w);
}

TEST_F(MiddleEntryCharges, AHospitalClaimAboveItsChargesIsAskedAboutBeforeTheSaveWrites) {
    const std::string question =
        "a. Room and Board: the Hospital Claim (450.25) is more than the Actual Charges (300.00). Go on anyway?";
    // No: nothing is written and the window stays as typed.
    frmEntry& w = OpenOn(kSavedIn);
    ASSERT_TRUE(w.stMed.UserSelectTab(2));
    ASSERT_TRUE(w.geCharges.UserEditCell(1, 1, "300.00"));
    ASSERT_TRUE(w.geCharges.UserEditCell(1, 2, "450.25"));
    EXPECT_EQ(w.geCharges.TextMatrix(1, 3), "-150.25") << "the patient claim stays the difference";
    // The answer has to be queued before the click, because the question is raised while the save
    // runs.
    desk.ExpectMsgBox(question, ui::vbNo, "MESSAGE");
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_TRUE(w.IsLoaded());
    // 2400 is the claim as it stood before the edit. Going through CDbl and PlainNumber keeps the
    // comparison independent of how many decimals the column returns.
    EXPECT_EQ(rt::PlainNumber(rt::CDbl(Stored("HospitalClaimRoomBoard"))), "2400");
    EXPECT_EQ(w.geCharges.TextMatrix(1, 2), "450.25");

    // Yes: the claim is stored as shown.
    desk.ExpectMsgBox(question, ui::vbYes, "MESSAGE");
    // Same window and same typed amounts as after the No, so the question must come up a second
    // time. This save closes the window, hence no CloseQuietly.
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(rt::PlainNumber(rt::CDbl(Stored("HospitalClaimRoomBoard"))), "450.25");
    EXPECT_EQ(rt::PlainNumber(rt::CDbl(Stored("PatientClaimRoomBoard"))), "-150.25");
}

TEST_F(MiddleEntryCharges, AChargeThatIsNoAmountIsNamedBeforeAnythingIsWritten) {
    frmEntry& w = OpenOn(kSavedIn);
    // Written straight into the cell, not through an edit gesture, so the bad text is still there
    // when the save reads the grid.
    w.geCharges.TextMatrix(3, 1, "12abc");
    desk.ExpectMsgBox("Actual Charges of c. Xray/Lab/Others: \"12abc\" is not an amount.");
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(rt::PlainNumber(rt::CDbl(Stored("ActualOthers"))), "1820");
    CloseQuietly(w);
}

class MiddleEntryPackage : public middletest::MiddleEntryFixture {
protected:
    void SetUp() override {
        MiddleEntryFixture::SetUp();
        // These two offered alone: the demo hospital's packages withdrawn (the claim's TBDOTS among them).
        Seed("UPDATE tbMedPackage SET Status = 0");
        Seed("DELETE FROM tbMedPackage WHERE PackageID = '1'");
        // Inserted after the blanket update, which would otherwise withdraw these two as well.
        // Package '1' has no name, so the list also holds an entry with a NULL description.
        Seed("INSERT INTO tbMedPackage (PackageID, Package, Amount, PF, Status) VALUES "
             "('1', NULL, 0, 0, 1), ('NSD', 'NORMAL DELIVERY', 8000, 3000, 1)");
    }
    std::string StoredPackage() { return Column("Medicare..tbMedActual", "PackageID", kSavedIn); }
};

TEST_F(MiddleEntryPackage, TheClaimsPackageNoLongerOfferedIsKeptAndAChosenOneIsStored) {
    frmEntry& w = OpenOn(kSavedIn);
    EXPECT_EQ(w.cmbPackageID.Text(), "TBDOTS") << "the claim's package, though no longer offered";
    EXPECT_EQ(w.cmbPackage.Text(), "TB-DOTS PACKAGE");
    // Offered in the file's order, the claim's own package after them.
    const std::vector<std::string> ids = w.cmbPackageID.Items();
    // Stops here on an empty list, since back() on an empty vector is undefined.
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.back(), "TBDOTS");
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(StoredPackage(), "TBDOTS");

    frmEntry& again = OpenOn(kSavedIn);
    EXPECT_EQ(again.cmbPackageID.Text(), "TBDOTS");
    int nsd = -1;
    for (int k = 0; k < again.cmbPackageID.ListCount(); ++k)
        if (again.cmbPackageID.List(k) == "NSD") nsd = k;
    ASSERT_GE(nsd, 0);
    // The index found in the ID combo is used on the name combo, so both lists must keep the same
    // order. The next check confirms that the ID follows the name chosen.
    ASSERT_TRUE(again.cmbPackage.UserSelect(nsd));
    EXPECT_EQ(again.cmbPackageID.Text(), "NSD");
    ASSERT_TRUE(again.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(StoredPackage(), "NSD");

    frmEntry& third = OpenOn(kSavedIn);
    EXPECT_EQ(third.cmbPackage.Text(), "NORMAL DELIVERY");
    CloseQuietly(third);
}

class MiddleEntryStatement : public middletest::MiddleEntryFixture {};

TEST_F(MiddleEntryStatement, PrintChargesOpensTheStatementOfAccountsForTheAdmission) {
    struct Case {
        const char* idNum;
        const char* fill;
    } cases[] = {{kSavedIn, "Medic_ChargesPatient"}, {kSavedOut, "Medic_ChargesPatientOP"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idNum);
        frmEntry& w = OpenOn(c.idNum);
        // Both spies must exist before the click to record its calls. Which fill procedure is
        // expected depends on the admission opened.
        ProcSpy fill(c.fill), clear("Medic_ChargesClearTable");
        bool shown = false;
        desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
            shown = true;
            EXPECT_EQ(v.WhatReport, 1);
            EXPECT_EQ(v.IdNum, c.idNum);
            EXPECT_EQ(v.UserID, "CLERK");
            EXPECT_EQ(v.Caption(), "Statement of Accounts");
            EXPECT_EQ(w.lblStatus.Caption(), "Generating Report");
            // The viewer is modal, so the click returns only after this unload. The second
            // clearing call and the emptied status caption are therefore checked after it.
            v.Unload();
        });
        ASSERT_TRUE(w.cmdCharges.UserClick());
        EXPECT_TRUE(shown) << print::frmView::OpenFailureText;
        // An assertion, not an expectation, because the next line indexes the first call.
        ASSERT_EQ(fill.calls.size(), 1u);
        EXPECT_EQ(fill.calls[0][0].Text(), c.idNum);
        EXPECT_EQ(clear.calls.size(), 2u) << "before the fill and after the viewer closed";
        EXPECT_EQ(w.lblStatus.Caption(), "");
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        CloseQuietly(w);
    }
}

} // namespace
