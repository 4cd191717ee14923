// The charges page: the patient claim and the totals after each edit, the case-rate packages and the case
// type they lock, the statement of charges, and the outside-purchase boxes.
#include <array>
#include <string>
#include <vector>

#include "entry/EntryFixture.h"
#include "platform/runtime/Convert.h"

namespace entrytest {
namespace {

using Rows = std::array<std::array<const char*, 3>, 5>; // rows 1 to 5: actual, hospital claim, patient claim

// Drives the charges grid, whose columns 1 to 3 hold the actual charges, the hospital claim and
// the patient claim. Rows 1 to 5 are the charge lines and row 6 is their total.
class Charges : public EntryShown {
protected:
    // Puts the rows into the grid, then edits row 3's actual charges as the clerk would, which raises the
    // grid's after-edit event.
    void Enter(const Rows& rows) {
        // The loop writes the cells directly, and only the edit at the end goes through the
        // clerk's path, so the switches a case depends on must be set before this is called.
        auto& g = w().geCharges;
        w().stMed.Tab(2);
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= 3; ++c)
                g.TextMatrix(r, c, rows[r - 1][c - 1]);
        const std::string edited = rows[2][0];
        // Puts a text in the cell that differs from the one about to be typed, so the edit is a
        // real change even when row 3 is meant to be empty, as it is in kTyped.
        g.TextMatrix(3, 1, "x");
        ASSERT_TRUE(g.UserEditCell(3, 1, edited));
    }
    std::vector<std::string> Column(int c) {
        std::vector<std::string> v;
        for (int r = 1; r <= 5; ++r)
            v.push_back(w().geCharges.TextMatrix(r, c));
        return v;
    }
    // Row 6 is read apart from Column, which stops at row 5, so that a wrong total and a wrong
    // patient claim show up as separate failures.
    std::array<std::string, 3> Totals() {
        auto& g = w().geCharges;
        return {g.TextMatrix(6, 1), g.TextMatrix(6, 2), g.TextMatrix(6, 3)};
    }
};

// One setting of the switches with the grid put in and the texts expected back. Cells are compared
// as text, so "75" left as typed and "75.00" written by the computation would not be equal.
struct ClaimCase {
    const char* name;
    bool ptbYes, direct, entry, allowCash, cashTicked;
    const char* client;
    Rows rows;
    std::vector<std::string> patient; // column 3 of rows 1 to 5 afterwards
    std::array<std::string, 3> totals;
};

// Rows that show every rule: a plain row, a text with a thousands separator, an empty row, a hospital
// claim above the actual charges, and the outside purchases (row 5) with a typed patient claim.
const Rows kTyped = {{{"1000", "800", "5"},
                      {"5,000.00", "3250.50", "6"},
                      {"", "", "7"},
                      {"100", "200", "8"},
                      {"300", "0", "75"}}};
// Actual charges less hospital claim for rows 1 to 4: 1000 - 800 = 200.00, 5,000.00 - 3250.50 =
// 1749.50, an empty row gives 0.00, and 100 - 200 stays negative at -100.00. Row 5 would give 300,
// but its typed 75 is kept.
const std::vector<std::string> kComputed = {"200.00", "1749.50", "0.00", "-100.00", "75"};
// Column 3 of kTyped untouched, which is what a case expects when the patient claim is not
// computed.
const std::vector<std::string> kAsTyped = {"5", "6", "7", "8", "75"};

// With PTB no the entry switch decides whether the patient claim is computed, with PTB yes the
// direct switch does, and cash meds both allowed and ticked stop it. The totals are refreshed
// either way: 200 + 1749.50 + 0 - 100 + 75 = 1924.50 when computed, 5 + 6 + 7 + 8 + 75 = 101.00 as
// typed.
TEST_F(Charges, PatientClaimFollowsTheComputeSwitchesAndTotalsAlwaysFollow) {
    // For PWB with cash meds, row 5 drops out of each total: 6400 - 300 = 6100.00 and 101 - 75 =
    // 26.00, while the hospital claim stays at 4250.50 because its row 5 is 0. In the last case
    // "12abc" counts as 0 and not 12, so row 1 gives 12000.50, and 1.006 is totalled as 1.01.
    const std::vector<ClaimCase> cases = {
        {"entry compute on, PTB no",
         false,
         false,
         true,
         false,
         false,
         "DEMO",
         kTyped,
         kComputed,
         {"6400.00", "4250.50", "1924.50"}},
        {"entry compute off",
         false,
         true,
         false,
         false,
         false,
         "DEMO",
         kTyped,
         kAsTyped,
         {"6400.00", "4250.50", "101.00"}},
        {"PTB yes, direct compute off",
         true,
         false,
         true,
         false,
         false,
         "DEMO",
         kTyped,
         kAsTyped,
         {"6400.00", "4250.50", "101.00"}},
        {"PTB yes, direct compute on",
         true,
         true,
         false,
         false,
         false,
         "DEMO",
         kTyped,
         kComputed,
         {"6400.00", "4250.50", "1924.50"}},
        {"cash meds allowed and ticked",
         false,
         false,
         true,
         true,
         true,
         "DEMO",
         kTyped,
         kAsTyped,
         {"6400.00", "4250.50", "101.00"}},
        {"cash meds allowed, not ticked",
         false,
         false,
         true,
         true,
         false,
         "DEMO",
         kTyped,
         kComputed,
         {"6400.00", "4250.50", "1924.50"}},
        {"PWB with cash meds leaves row 5 out of the totals",
         false,
         false,
         true,
         true,
         true,
         "PWB",
         kTyped,
         kAsTyped,
         {"6100.00", "4250.50", "26.00"}},
        {"PWB without cash meds counts row 5",
         false,
         false,
         true,
         true,
         false,
         "PWB",
         kTyped,
         kComputed,
         {"6400.00", "4250.50", "1924.50"}},
        {"cells read as amounts, a text that is none counts nothing",
         false,
         false,
         true,
         false,
         false,
         "DEMO",
         {{{"12,000.50", "12abc", ""},
           {"1,200.00", "abc", ""},
           {"0", "", ""},
           {"", "", ""},
           {"x", "1.006", ""}}},
         {"12000.50", "1200.00", "0.00", "0.00", ""},
         {"13200.50", "1.01", "13200.50"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each switch is assigned on every pass, so no case inherits a setting from the one before
        // it.
        auto& s = app::Shared();
        s.isAllowDirectAutomaticCompute = c.direct;
        s.isAllowEntryAutomaticCompute = c.entry;
        s.isAllowCashMeds = c.allowCash;
        s.ClientName = c.client;
        if (c.ptbYes)
            w().optPTBYes.Value(true);
        else
            w().optPTBNo.Value(true);
        w().chkCashMeds.Value(c.cashTicked ? 1 : 0);
        Enter(c.rows);
        EXPECT_EQ(Column(3), c.patient);
        EXPECT_EQ(Totals(), c.totals);
    }
}

TEST_F(Charges, EditingAnyCellRefreshesTheTotalRow) {
    app::Shared().isAllowEntryAutomaticCompute = true;
    w().optPTBNo.Value(true);
    // The edit made here is in row 3, which stays empty, yet row 1 gets its patient claim: an edit
    // recomputes the other rows too, not just its own.
    Enter({{{"5,000.00", "3,250.50", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""}}});
    EXPECT_EQ(w().geCharges.TextMatrix(1, 3), "1749.50");
    // Row 2 has no hospital claim, so its whole 250.25 falls to the patient, and the totals become
    // 5000 + 250.25 = 5250.25 and 1749.50 + 250.25 = 1999.75.
    ASSERT_TRUE(w().geCharges.UserEditCell(2, 1, "250.25"));
    EXPECT_EQ(w().geCharges.TextMatrix(2, 3), "250.25");
    EXPECT_EQ(Totals(), (std::array<std::string, 3>{"5250.25", "3250.50", "1999.75"}));
}

// ---- Packages ---------------------------------------------------------------------------------------

class Packages : public EntryShown {
protected:
    // Adds the "no package" entry with ID 1, and two rows that each fail one half of the list's
    // filter: X01 is active but not all-case-rate, X02 is all-case-rate but no longer active.
    void SetUp() override {
        EntryShown::SetUp();
        Seed("INSERT INTO tbMedPackage_New (PackageID, Code, Package, Status, isACR) VALUES "
             "('1', 'NONE', 'NO PACKAGE', 1, 1), ('201', 'X01', 'NOT ACR', 1, 0), ('202', 'X02', 'RETIRED', "
             "0, 1)");
    }
    // Finds a package by its exact name, because positions depend on the order the query returns.
    // A missing name is recorded as a failure without stopping the test, and the caller gets -1.
    int Position(int i, const std::string& name) {
        const auto& items = w().cmbPackage(i).Items();
        for (int k = 0; k < static_cast<int>(items.size()); ++k)
            if (items[k] == name) return k;
        ADD_FAILURE() << name << " is not listed";
        return -1;
    }
};

// The window pairs a name list with an ID list by position, so both must hold the same rows in the
// same order. A mismatch would store the ID of another package than the one shown.
TEST_F(Packages, BothListsOfAPairHoldTheActiveAllCaseRatePackagesInTheSameOrder) {
    std::vector<std::string> names, ids;
    for (auto rs =
             conn->Open("Select Package, PackageID From Medicare..tbMedPackage_New Where Status = 1 and "
                        "isACR = 1");
         !rs.IsEOF(); rs.MoveNext()) {
        names.push_back(rs.Fields("Package").Text());
        ids.push_back(rs.Fields("PackageID").Text());
    }
    // The count includes the NO PACKAGE row added in SetUp and excludes the other two. Stopping
    // here also keeps the comparisons below from passing on empty lists.
    ASSERT_EQ(names.size(), 8u); // the demo's case rates, asthma (J45.9) among them
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(w().cmbPackage(i).Items(), names);
        EXPECT_EQ(w().cmbPackageID(i).Items(), ids);
    }
    // Loading again replaces the entries rather than adding to them.
    w().LoadSecondCaseRatePackages();
    EXPECT_EQ(w().cmbPackage(1).Items(), names);
}

// Only an admission later than the benefits date touches the case frame: a real package disables
// it and ID 1 enables it. On the date itself or before it, the frame keeps the state it had, which
// is why the cases start from both states.
TEST_F(Packages, AChoiceLocksTheCaseTypeOnlyForAdmissionsAfterTheBenefitsDate) {
    struct Case {
        const char* name;
        rt::DateTime benefits;
        const char* package;
        bool enabledBefore;
        bool enabledAfter;
    };
    const std::vector<Case> cases = {
        {"package after the benefits date", rt::DateTime::FromParts(2014, 1, 1), "APPENDECTOMY", true, false},
        {"no package (ID 1) frees it again", rt::DateTime::FromParts(2014, 1, 1), "NO PACKAGE", false, true},
        {"admission on the benefits date itself", rt::DateTime::FromParts(2024, 2, 10), "APPENDECTOMY", true,
         true},
        {"admission before the benefits date", rt::DateTime::FromParts(2025, 1, 1), "APPENDECTOMY", false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app::Shared().BenefitsImplementationDate = c.benefits;
        w().fraCase.Enabled(c.enabledBefore);
        // The lists keep their choice between passes, and consecutive cases pick the same package,
        // so the position is cleared first to make each selection a change.
        w().cmbPackage(0).ListIndex(-1);
        ASSERT_TRUE(w().cmbPackage(0).UserSelect(Position(0, c.package)));
        EXPECT_EQ(w().fraCase.Enabled(), c.enabledAfter);
    }
}

TEST_F(Packages, AChoiceFromTheListMovesTheHiddenIdList) {
    ASSERT_TRUE(w().cmbPackage(1).UserSelect(Position(1, "DENGUE HAEMORRHAGIC FEVER")));
    EXPECT_EQ(w().cmbPackageID(1).Text(), "105");
    EXPECT_EQ(w().cmbPackageID(1).ListIndex(), w().cmbPackage(1).ListIndex());
}

// Only a full name match counts: "APPENDIX" begins like "APPENDECTOMY" but matches nothing, and
// the ID list must then drop 103 rather than keep the ID of a package no longer named.
TEST_F(Packages, ATypedNameMovesTheIdListOrLeavesItWithoutPosition) {
    ASSERT_TRUE(w().cmbPackage(0).UserSetText("APPENDECTOMY"));
    EXPECT_EQ(w().cmbPackageID(0).Text(), "103");
    ASSERT_TRUE(w().cmbPackage(0).UserSetText("APPENDIX"));
    EXPECT_EQ(w().cmbPackageID(0).ListIndex(), -1);
}

TEST_F(Packages, ACaseRateCodeSelectsItsPackageWithAmountAndFee) {
    // The blanks around the code are deliberate: the lookup has to find the package in spite of
    // them.
    w().SelectFirstCaseRatePackage(" 44950 ");
    EXPECT_EQ(w().cmbPackage(0).Text(), "APPENDECTOMY");
    EXPECT_EQ(w().cmbPackageID(0).Text(), "103");
    EXPECT_EQ(rt::Val(w().cmbTotalPF(0).Text()), 7440);
    EXPECT_EQ(rt::Val(w().cmbTotalMedicare(0).Text()), 24000);

    w().SelectSecondCaseRatePackage("A91");
    EXPECT_EQ(w().cmbPackage(1).Text(), "DENGUE HAEMORRHAGIC FEVER");
    EXPECT_EQ(w().cmbPackageID(1).Text(), "105");

    // Codes of no package or of one that is not an all-case-rate package change nothing.
    for (const char* code : {"ZZZ", "X01"}) {
        // The earlier choice, ID 103, has to survive each failed lookup, in the name list as well
        // as in the ID list.
        w().SelectFirstCaseRatePackage(code);
        EXPECT_EQ(w().cmbPackageID(0).Text(), "103") << code;
        EXPECT_EQ(w().cmbPackage(0).Text(), "APPENDECTOMY") << code;
    }
    // A package taken out of use since the claim chose it is still the claim's: shown, and listed.
    w().SelectFirstCaseRatePackage("X02");
    EXPECT_EQ(w().cmbPackageID(0).Text(), "202");
    EXPECT_EQ(w().cmbPackage(0).Text(), "RETIRED");
    // Reading the entry at the current position proves that the retired package was really added
    // to the list, since the box's text alone could match without one.
    EXPECT_EQ(w().cmbPackageID(0).List(w().cmbPackageID(0).ListIndex()), "202");
}

TEST_F(Packages, AnAdmissionWithoutADateLeavesTheCaseFrameAsItIs) {
    w().fraCase.Enabled(true);
    // The number is changed after the window has opened, so the choice below finds no date to
    // compare with the benefits date. The frame is left alone, but the ID list still follows the
    // name.
    w().IdNum("99999999"); // no such admission: no admission date
    ASSERT_TRUE(w().cmbPackage(0).UserSelect(Position(0, "APPENDECTOMY")));
    EXPECT_TRUE(w().fraCase.Enabled());
    EXPECT_EQ(w().cmbPackageID(0).Text(), "103");
}

// ---- Statement of charges ----------------------------------------------------------------------------

class StatementOfCharges : public EntryShown {
protected:
    // Counts the work rows of one admission and one user, the pair the fill is called with. Both
    // are fixed here, so it only suits tests that stay on 24000098 as CLERK.
    int WorkRows() {
        return std::stoi(Scalar("Select count(*) from Medicare..tbMedRepCharges where IDNum = '24000098' and "
                                "UserID = 'CLERK'"));
    }
};

TEST_F(StatementOfCharges, FillsTheWorkTableOpensReportOneAndEmptiesItAfterwards) {
    bool shown = false;
    // The checks run inside the viewer's handler because the work rows and the status text exist
    // only while the report is open; both are gone once the click returns.
    desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
        shown = true;
        EXPECT_EQ(v.WhatReport, 1);
        EXPECT_EQ(v.IdNum, "24000098");
        EXPECT_EQ(v.UserID, "CLERK");
        EXPECT_EQ(v.Caption(), "Statement of Accounts");
        EXPECT_EQ(w().lblStatus.Caption(), "Generating Report");
        EXPECT_EQ(WorkRows(), 4); // the four bill lines of the admission
        v.Unload();
    });
    ASSERT_TRUE(w().cmdCharges.UserClick());
    // Without this flag, a viewer that never opened would leave the checks in the handler unrun.
    EXPECT_TRUE(shown) << print::frmView::OpenFailureText;
    EXPECT_EQ(WorkRows(), 0);
    EXPECT_EQ(w().lblStatus.Caption(), "");
    EXPECT_EQ(ui::desktop().MousePointer(), ui::vbDefault);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A number made of digits alone, with or without blanks around it, is an in-patient's; a letter
// before or after the digits makes it an out-patient's.
TEST_F(StatementOfCharges, InPatientNumbersUseTheInPatientFillAndOthersTheOutPatientOne) {
    struct Case {
        const char* idNum;
        bool inPatient;
    };
    for (const Case& c : {Case{"24000098", true}, Case{" 0001234 ", true}, Case{"24000501B", false},
                          Case{"P24000503", false}}) {
        SCOPED_TRACE(c.idNum);
        w(); // opened on 24000098
        w().IdNum(c.idNum);
        // The spies are created anew on each pass, so their call counts start from zero for every
        // number.
        ProcSpy in("Medic_ChargesPatient"), out("Medic_ChargesPatientOP"), clear("Medic_ChargesClearTable");
        desk.OnModal("frmView", [](ui::Form& v) { v.Unload(); });
        ASSERT_TRUE(w().cmdCharges.UserClick());
        // These stop the test on a wrong count, because the first call is indexed just below. The
        // number is then expected exactly as given, blanks included.
        ASSERT_EQ(in.calls.size(), c.inPatient ? 1u : 0u);
        ASSERT_EQ(out.calls.size(), c.inPatient ? 0u : 1u);
        const auto& args = c.inPatient ? in.calls[0] : out.calls[0];
        EXPECT_EQ(args[0].Text(), c.idNum);
        EXPECT_EQ(args[1].Text(), "CLERK");
        EXPECT_EQ(clear.calls.size(), 2u); // before the fill and after the viewer closed
    }
}

// When the fill fails no viewer is expected, only the message. The work table is still cleared a
// second time, and the status text and mouse pointer are restored as after a good run.
TEST_F(StatementOfCharges, AFailingFillIsReportedAndLeavesNoWorkRowsNorHourglass) {
    w();
    ProcSpy clear("Medic_ChargesClearTable");
    ProcSpy fill("Medic_ChargesPatient", "The charges of the admission could not be read.");
    desk.ExpectMsgBox("ERROR : The charges of the admission could not be read.");
    ASSERT_TRUE(w().cmdCharges.UserClick());
    EXPECT_EQ(clear.calls.size(), 2u);
    EXPECT_EQ(w().lblStatus.Caption(), "");
    EXPECT_EQ(ui::desktop().MousePointer(), ui::vbDefault);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- Purchases outside the hospital ------------------------------------------------------------------

TEST_F(Charges, OutsidePurchaseBoxesTakeNumbersOnly) {
    // An amount taken stays in the house amount form; a refused text is emptied, and the empty box is let
    // go (no purchase, which the save writes as 0): the clerk is never held in it.
    struct Case {
        const char* text;
        bool refused;
        const char* shown;
    };
    for (auto* box : {&w().txtTotalDrugs, &w().txtTotalLab}) {
        // Digits mixed with letters are refused whole, including the letter O typed for zero in
        // "5OOO" and the exponent form "1E5". Blank text passes and stays as it is, while a number
        // is rewritten with separators and two decimals, so ".5" becomes "0.50".
        for (const Case& c : {Case{"abc", true, ""}, Case{"", false, ""}, Case{"   ", false, "   "}, Case{"12abc", true, ""},
                              Case{"5OOO", true, ""}, Case{"1E5", true, ""}, Case{"1500", false, "1,500.00"},
                              Case{"-1,200.50", false, "-1,200.50"}, Case{" 0 ", false, "0.00"},
                              Case{"1234567.5", false, "1,234,567.50"}, Case{".5", false, "0.50"}}) {
            SCOPED_TRACE(box->Name() + " '" + c.text + "'");
            box->Text(c.text);
            if (c.refused)
                desk.ExpectMsgBox("Please enter numbers only.", ui::vbOK, desk.AppTitle(), ui::vbInformation);
            // Starts as false so that a true afterwards can only come from Validate.
            bool cancel = false;
            box->Validate(cancel);
            EXPECT_EQ(cancel, c.refused);
            EXPECT_EQ(box->Text(), c.shown);
            EXPECT_TRUE(desk.Done()) << desk.Pending();
        }
    }
}

} // namespace
} // namespace entrytest
