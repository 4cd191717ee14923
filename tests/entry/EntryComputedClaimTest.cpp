// The entry windows on a claim as the clerk reaches them from the main window, computed or not: the outside
// purchases' row reopens as saved, the days box takes days only where the hospital keeps them, a computed
// claim's case-rate packages are the computation's, and the older newborn frame only shows its package.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "entry/acr/frmEntryACR.h"
#include "entry/common/ChargesGrid.h"
#include "entry/first/frmOldEntry.h"
#include "entry/middle/frmEntry.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Text.h"
#include "print/ClaimForm2.h"
#include "print/ClaimForm2Printer.h"
#include "shell/frmMedicare.h"
#include "support/ComputedList.h"
#include "support/EntryWindowFixture.h"

namespace {

using entry::frmEntryACR;

// A computed claim of each generation: all case rates (A09, package 102), middle, first.
constexpr const char* kAcrComputed = "24000163";
constexpr const char* kMiddleComputed = "13000610";
constexpr const char* kFirstComputed = "11000361";
// A saved all-case-rate claim nobody computed, on the Discharge list (hospital number 000102).
constexpr const char* kAcrNotComputed = "24000098";

// The main window over the demo hospital (with the report folder), from which every entry window is opened.
struct AcrWindow : testsupport::EntryWindowFixture<frmEntryACR> {
    static constexpr const char* kWindowName = "frmEntryACR";
};

class EntryOnComputedClaim : public testsupport::EntryFromMain<AcrWindow, frmEntryACR> {
protected:
    void SetUp() override {
        EntryFromMain::SetUp();
        printer_ = frmEntryACR::ClaimForm2Printer;
        frmEntryACR::ClaimForm2Printer = [this](const std::string& id, int16_t, bool) { printed.push_back(id); };
    }
    void TearDown() override {
        frmEntryACR::ClaimForm2Printer = printer_;
        EntryFromMain::TearDown();
    }

public:
    using EntryFromMain::Main;
    using EntryFromMain::Column;
    using EntryFromMain::desk;

    // The hospital's row says whether the clerk edits the confinement days, and so does the setting read
    // from it.
    void DaysEditable(bool editable) {
        Seed(std::string("UPDATE tbMedHospital SET IsAllowEditPatientDays = ") + (editable ? "1" : "0"));
        app::Shared().IsAllowEditPatientDays = editable;
    }

    // "Medicare Data Entry" on the claim's row of the Computed list; `work` is what the clerk does in the
    // window, which is closed after (its question answered Yes) unless a save closed it.
    template <class W> void Enter(const char* window, const std::string& idNum, const std::function<void(W&)>& work) {
        const bool opened = testsupport::OpenFromComputedList<W>(Main(), desk, window, idNum, [&](W& w) {
            work(w);
            CloseAsked(w);
        });
        ASSERT_TRUE(opened) << idNum << " did not open in " << window;
    }

    // "Direct Filing" on the admission's row of the Discharge list, found by the patient's hospital number.
    void DirectFiling(const std::string& hospNum, const std::string& idNum, const std::function<void(frmEntryACR&)>& work) {
        constexpr int kDischarge = 2;
        auto& f = Main();
        ASSERT_TRUE(f.ssTabMed.UserSelectTab(kDischarge));
        ASSERT_TRUE(f.txtSearch(kDischarge).UserSetText(hospNum));
        if (f.cmdSearch(kDischarge).Enabled()) {
            ASSERT_TRUE(f.cmdSearch(kDischarge).UserClick());
        }
        bool clicked = false;
        for (int r = 1; r < f.flexMSHSubList.Rows() && !clicked; ++r)
            if (rt::Trim(f.flexMSHSubList.TextMatrix(r, 3)) == idNum) clicked = f.flexMSHSubList.UserClickCell(r, 0);
        ASSERT_TRUE(clicked) << idNum << " is not on the Discharge list";
        bool opened = false;
        desk.OnModal<frmEntryACR>("frmEntryACR", [&](frmEntryACR& w) {
            opened = true;
            work(w);
            CloseAsked(w);
        });
        ASSERT_TRUE(f.mnuDirect.UserClick());
        ASSERT_TRUE(opened);
    }

    // The clerk types `text` into a box as a clerk does: the box focused, its text selected, the keys.
    static void TypeInto(ui::Form& w, ui::TextBox& box, const std::string& text) {
        ASSERT_TRUE(box.SetFocus());
        box.SelectAll();
        w.Type(text);
    }

    std::vector<std::string> printed;

private:
    void CloseAsked(ui::Form& w) {
        if (!w.IsLoaded()) return;
        desk.answer = [](const std::string& text) -> std::optional<int> {
            if (text == "Are you sure to close this form?" || text == "Are you sure to exit?") return ui::vbYes;
            return std::nullopt;
        };
        w.Unload();
        desk.answer = nullptr;
    }

    print::ClaimForm2PrintFunction printer_;
};

// The charges grid's totals row adds up its five rows, column by column.
void ExpectTotalsAddUp(ui::EditGrid& g, const std::string& after) {
    for (int c = 1; c <= 3; ++c) {
        rt::Money sum;
        for (int r = 1; r <= 5; ++r)
            sum += rt::CCur(g.TextMatrix(r, c).empty() ? std::string("0") : g.TextMatrix(r, c));
        EXPECT_EQ(rt::CCur(g.TextMatrix(6, c)), sum) << "column " << c << " after " << after;
    }
}

// ---- The outside purchases' row -------------------------------------------------------------------------

// Typed 700 / 400 / 300 and saved, the row reopens as typed, and a second Save that types nothing keeps the
// hospital's claim: the computation has no such row, so it never moves the hospital's claim to the patient.
template <class W> void OutsideRowKept(EntryOnComputedClaim& t, const char* window, const char* idNum,
                                       const std::function<void(const std::string&)>& check) {
    SCOPED_TRACE(window);
    t.template Enter<W>(window, idNum, [&](W& w) {
        ASSERT_TRUE(w.stMed.UserSelectTab(2)); // "&3. Charges"
        const char* typed[] = {"700", "400", "300"};
        for (int c = 1; c <= 3; ++c) {
            ASSERT_TRUE(w.geCharges.UserEditCell(5, c, typed[c - 1]));
            ExpectTotalsAddUp(w.geCharges, "typing row 5, column " + std::to_string(c));
        }
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded()) << "a good save closes the window";
    });
    check("the first save");
    for (int pass = 0; pass < 2; ++pass)
        t.template Enter<W>(window, idNum, [&](W& w) {
            EXPECT_EQ(w.geCharges.TextMatrix(5, 1), "700.00");
            EXPECT_EQ(w.geCharges.TextMatrix(5, 2), "400.00");
            EXPECT_EQ(w.geCharges.TextMatrix(5, 3), "300.00");
            ExpectTotalsAddUp(w.geCharges, "opening");
            if (pass == 0) {
                ASSERT_TRUE(w.cmdSave.UserClick());
                EXPECT_FALSE(w.IsLoaded());
            }
        });
    check("a second save with nothing typed");
}

TEST_F(EntryOnComputedClaim, TheOutsidePurchasesRowReopensAsSavedInEveryGeneration) {
    auto stored = [this](const char* idNum) {
        return [this, idNum](const std::string& after) {
            EXPECT_EQ(rt::CDbl(Column("tbMedClaim", "ActualOutside", idNum)), 700) << after;
            EXPECT_EQ(rt::CDbl(Column("tbMedClaim", "HospitalClaimOutside", idNum)), 400) << after;
            EXPECT_EQ(rt::CDbl(Column("tbMedClaim", "PatientClaimOutside", idNum)), 300) << after;
        };
    };
    OutsideRowKept<frmEntryACR>(*this, "frmEntryACR", kAcrComputed, stored(kAcrComputed));
    OutsideRowKept<entry::frmEntry>(*this, "frmEntry", kMiddleComputed, stored(kMiddleComputed));
    OutsideRowKept<entry::frmOldEntry>(*this, "frmOldEntry", kFirstComputed, stored(kFirstComputed));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- A computed claim's charges ---------------------------------------------------------------------------

// Charges a. to d. of a computed claim are the computation's: the window shows them, Claim Form 2 prints them
// and the save stores them. Typing over one (13000456's drugs' hospital claim 2,100 -> 2,000, its X-ray
// actual 1,280 -> 1,500) changes nothing and the clerk is told why, once per cell; what is shown is stored,
// shown again and printed.
template <class W> void ComputedChargesTakeNoTyping(EntryOnComputedClaim& t, const char* window, const char* idNum) {
    SCOPED_TRACE(window);
    using Rows = std::vector<std::vector<std::string>>;
    auto shownRows = [](W& w) {
        Rows v;
        for (int r = 1; r <= 4; ++r)
            v.push_back({w.geCharges.TextMatrix(r, 1), w.geCharges.TextMatrix(r, 2), w.geCharges.TextMatrix(r, 3)});
        return v;
    };
    Rows shown;
    t.template Enter<W>(window, idNum, [&](W& w) {
        ASSERT_TRUE(w.stMed.UserSelectTab(2)); // "&3. Charges"
        shown = shownRows(w);
        // Typed over the drugs' hospital claim and ended with Enter.
        t.desk.ExpectMsgBox(entry::common::kComputedChargesMessage, ui::vbOK, "MESSAGE");
        ASSERT_TRUE(w.geCharges.UserClickCell(2, 2));
        w.Type("2000");
        w.PressKey(ui::vbKeyReturn);
        // A double click on the X-ray actual charge, then typing.
        t.desk.ExpectMsgBox(entry::common::kComputedChargesMessage, ui::vbOK, "MESSAGE");
        ASSERT_TRUE(w.geCharges.UserDblClickCell(3, 1));
        w.Type("1500");
        EXPECT_FALSE(w.geCharges.Editing());
        // The in-place editor of a drawn grid is not opened on them either.
        EXPECT_FALSE(w.geCharges.UserEditCell(3, 2, "99"));
        EXPECT_TRUE(t.desk.Done()) << t.desk.Pending();
        EXPECT_EQ(shownRows(w), shown) << "nothing typed over the computation's charges";
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded()) << "a good save closes the window";
    });
    const char* columns[3][4] = {
        {"ActualRoomBoard", "ActualDrug", "ActualOthers", "ActualOR"},
        {"HospitalClaimRoomBoard", "HospitalClaimDrug", "HospitalClaimOthers", "HospitalClaimOR"},
        {"PatientClaimRoomBoard", "PatientClaimDrug", "PatientClaimOthers", "PatientClaimOR"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(rt::CCur(t.Column("tbMedClaim", columns[c][r], idNum)), rt::CCur(shown[r][c]))
                << columns[c][r] << ": stored is shown";
    t.template Enter<W>(window, idNum, [&](W& w) { EXPECT_EQ(shownRows(w), shown) << "reopened"; });
    app::Shared().CurrentIDNum = idNum;
    const auto form = print::ClaimForm2Values(idNum, true, false);
    ASSERT_TRUE(form);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(rt::CCur(form->Text(30 + r)), rt::CCur(shown[r][0])) << "printed actual charge, row " << r + 1;
        EXPECT_EQ(rt::CCur(form->Text(35 + r)), rt::CCur(shown[r][1])) << "printed hospital claim, row " << r + 1;
    }
}

TEST_F(EntryOnComputedClaim, AComputedClaimsChargesAreTheComputationsInEveryGeneration) {
    ComputedChargesTakeNoTyping<frmEntryACR>(*this, "frmEntryACR", kAcrComputed);
    ComputedChargesTakeNoTyping<entry::frmEntry>(*this, "frmEntry", kMiddleComputed);
    ComputedChargesTakeNoTyping<entry::frmOldEntry>(*this, "frmOldEntry", kFirstComputed);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A claim whose computation claims nothing (a row that only marks a package) keeps its charges as entered:
// they take typing, and what is typed is stored and shown again.
TEST_F(EntryOnComputedClaim, ChargesOfAComputationWithoutSharesStayTheClerks) {
    ComputationClaimsNothing(kMiddleComputed);
    Enter<entry::frmEntry>("frmEntry", kMiddleComputed, [&](entry::frmEntry& w) {
        ASSERT_TRUE(w.stMed.UserSelectTab(2));
        ASSERT_TRUE(w.geCharges.UserEditCell(2, 2, "1000"));
        EXPECT_EQ(rt::CCur(w.geCharges.TextMatrix(2, 2)), rt::CCur("1000"));
        ASSERT_TRUE(w.cmdSave.UserClick());
    });
    EXPECT_EQ(rt::CCur(Column("tbMedClaim", "HospitalClaimDrug", kMiddleComputed)), rt::CCur("1000"));
    Enter<entry::frmEntry>("frmEntry", kMiddleComputed, [&](entry::frmEntry& w) {
        EXPECT_EQ(rt::CCur(w.geCharges.TextMatrix(2, 2)), rt::CCur("1000"));
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- Cash medicines and the TOTAL row -------------------------------------------------------------------------

// Where the hospital keeps cash medicines apart (PWB), a claim paid in cash leaves the outside purchases (e.)
// out of its totals in the windows of the forms' period (middle, all case rates); the first period adds every
// row, at every hospital. One rule per generation: the TOTAL row after each edit, when "Cash Meds." is
// clicked, at the next opening, and Claim Form 2's three totals all add the same rows.
template <class W>
void CashMedsTotals(EntryOnComputedClaim& t, const char* window, const char* idNum, bool leavesOutsideOut) {
    SCOPED_TRACE(std::string(window) + (leavesOutsideOut ? ", outside left out" : ", every row"));
    const int last = leavesOutsideOut ? 4 : 5;
    auto expectTotals = [last](W& w, const std::string& after, int lastRow = 0) {
        for (int c = 1; c <= 3; ++c) {
            rt::Money sum;
            for (int r = 1; r <= (lastRow ? lastRow : last); ++r)
                sum += rt::CCur(w.geCharges.TextMatrix(r, c).empty() ? std::string("0") : w.geCharges.TextMatrix(r, c));
            EXPECT_EQ(rt::CCur(w.geCharges.TextMatrix(6, c)), sum) << "column " << c << " after " << after;
        }
    };
    std::vector<std::string> totals;
    t.template Enter<W>(window, idNum, [&](W& w) {
        ASSERT_TRUE(w.chkCashMeds.Visible());
        ASSERT_TRUE(w.stMed.UserSelectTab(2));
        const char* typed[] = {"700", "400", "300"};
        for (int c = 1; c <= 3; ++c) {
            ASSERT_TRUE(w.geCharges.UserEditCell(5, c, typed[c - 1]));
            expectTotals(w, "typing row 5, column " + std::to_string(c));
        }
        // "Cash Meds." cleared then ticked again: the TOTAL row follows at once.
        ASSERT_TRUE(w.chkCashMeds.UserClick());
        EXPECT_EQ(w.chkCashMeds.Value(), ui::vbUnchecked);
        expectTotals(w, "\"Cash Meds.\" cleared", 5);
        ASSERT_TRUE(w.chkCashMeds.UserClick());
        expectTotals(w, "\"Cash Meds.\" ticked again");
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded()) << "a good save closes the window";
    });
    t.template Enter<W>(window, idNum, [&](W& w) {
        EXPECT_EQ(w.chkCashMeds.Value(), ui::vbChecked);
        expectTotals(w, "opening");
        for (int c = 1; c <= 3; ++c)
            totals.push_back(w.geCharges.TextMatrix(6, c));
    });
    app::Shared().CurrentIDNum = idNum;
    const auto form = print::ClaimForm2Values(idNum, true, false);
    ASSERT_TRUE(form);
    ASSERT_EQ(totals.size(), 3u);
    EXPECT_EQ(rt::CCur(form->Text(45)), rt::CCur(totals[0])) << "the form's actual charges total";
    EXPECT_EQ(rt::CCur(form->Text(46)), rt::CCur(totals[1])) << "the form's hospital claim total";
    EXPECT_EQ(rt::CCur(form->Text(47)), rt::CCur(totals[2])) << "the form's patient claim total";
}

TEST_F(EntryOnComputedClaim, TheTotalRowAddsTheSameRowsOnScreenAtOpeningAndOnTheForm) {
    app::Shared().isAllowCashMeds = true;
    for (const char* client : {"PWB", "DEMO"}) {
        SCOPED_TRACE(client);
        app::Shared().ClientName = client;
        const bool apart = std::string(client) == "PWB";
        for (const char* id : {kAcrComputed, kMiddleComputed, kFirstComputed})
            Seed(std::string("UPDATE tbMedPatient SET isCashMeds = 1 WHERE IDNum = '") + id + "'");
        CashMedsTotals<frmEntryACR>(*this, "frmEntryACR", kAcrComputed, apart);
        CashMedsTotals<entry::frmEntry>(*this, "frmEntry", kMiddleComputed, apart);
        CashMedsTotals<entry::frmOldEntry>(*this, "frmOldEntry", kFirstComputed, false);
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- The days box ----------------------------------------------------------------------------------------

// Days typed are kept where the hospital lets them be edited; elsewhere the box is locked and shows the days
// between the dates. The first generation never keeps days: its box is locked at every hospital.
template <class W> void DaysAsKept(EntryOnComputedClaim& t, const char* window, const char* idNum, bool keeps) {
    std::string dates;
    t.template Enter<W>(window, idNum, [&](W& w) {
        dates = w.txtDays.Text();
        EXPECT_EQ(w.txtDays.Locked(), !keeps);
        EntryOnComputedClaim::TypeInto(w, w.txtDays, "7");
        EXPECT_EQ(w.txtDays.Text(), keeps ? "7" : dates) << "a locked box takes no days";
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded()) << "a good save closes the window";
    });
    t.template Enter<W>(window, idNum, [&](W& w) { EXPECT_EQ(w.txtDays.Text(), keeps ? "7" : dates); });
}

TEST_F(EntryOnComputedClaim, TheDaysBoxTakesDaysOnlyWhereTheyAreKept) {
    for (bool editable : {true, false}) {
        SCOPED_TRACE(editable ? "days editable" : "days not editable");
        DaysEditable(editable);
        {
            SCOPED_TRACE("frmEntryACR");
            DaysAsKept<frmEntryACR>(*this, "frmEntryACR", kAcrComputed, editable);
        }
        {
            SCOPED_TRACE("frmEntry");
            DaysAsKept<entry::frmEntry>(*this, "frmEntry", kMiddleComputed, editable);
        }
        {
            SCOPED_TRACE("frmOldEntry");
            DaysAsKept<entry::frmOldEntry>(*this, "frmOldEntry", kFirstComputed, false);
        }
        if (editable) {
            EXPECT_EQ(Column("tbMedPatient", "PatientDays", kAcrComputed), "7");
        }
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- The case-rate packages --------------------------------------------------------------------------------

// A computed claim's two package lists show the computation's case rates and take no other; its print leaves
// the computation's packages as stored. A claim nobody computed keeps the clerk's choice, which its print
// stores.
TEST_F(EntryOnComputedClaim, AComputedClaimsPackagesAreTheComputations) {
    const std::string firstPackage = Column("tbMedActual", "PackageID", kAcrComputed);
    const std::string secondPackage = Column("tbMedActual", "PackageIDSecondary", kAcrComputed);
    ASSERT_EQ(firstPackage, "102");
    Enter<frmEntryACR>("frmEntryACR", kAcrComputed, [&](frmEntryACR& w) {
        EXPECT_EQ(w.cmbPackageID(0).Text(), "102");
        for (int i = 0; i <= 1; ++i) {
            EXPECT_TRUE(w.cmbPackage(i).Locked()) << i;
            ASSERT_GT(w.cmbPackage(i).ListCount(), 1);
            const int other = (std::max(w.cmbPackage(i).ListIndex(), 0) + 1) % w.cmbPackage(i).ListCount();
            EXPECT_FALSE(w.cmbPackage(i).UserSelect(other)) << i;
        }
        EXPECT_EQ(w.cmbPackageID(0).Text(), "102");
        ASSERT_TRUE(w.cmdPrintClaim.UserClick());
    });
    EXPECT_EQ(printed, std::vector<std::string>{kAcrComputed});
    EXPECT_EQ(Column("tbMedActual", "PackageID", kAcrComputed), firstPackage);
    EXPECT_EQ(Column("tbMedActual", "PackageIDSecondary", kAcrComputed), secondPackage);
    EXPECT_EQ(Column("tbMedActual", "FirstICDRVS", kAcrComputed), "A09");

    std::string chosen;
    DirectFiling("000102", kAcrNotComputed, [&](frmEntryACR& w) {
        EXPECT_FALSE(w.cmbPackage(0).Locked());
        ASSERT_GT(w.cmbPackage(0).ListCount(), 1);
        ASSERT_TRUE(w.cmbPackage(0).UserSelect(1));
        chosen = w.cmbPackageID(0).Text();
        ASSERT_TRUE(w.cmdPrintClaim.UserClick());
    });
    ASSERT_FALSE(chosen.empty());
    EXPECT_EQ(Column("tbMedActual", "PackageID", kAcrNotComputed), chosen);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The "1st Case Rate" a clerk chooses for a claim nobody computed is the claim's from the Save on (not only
// after a print): stored, shown again at the next opening (the claim has no case-rate code to select it by),
// kept by a save with nothing touched, and printed on Claim Form 2. At the hospitals that claim benefit
// packages the total row then names the package.
TEST_F(EntryOnComputedClaim, TheChosenCaseRateOfAClaimNobodyComputedIsSavedShownAndPrinted) {
    for (const char* client : {"DEMO", "YQB"}) {
        SCOPED_TRACE(client);
        app::Shared().ClientName = client;
        Seed("UPDATE tbMedActual SET PackageID = '', PackageIDSecondary = '' WHERE IDNum = '24000098'");
        std::string chosenID, chosenName;
        DirectFiling("000102", kAcrNotComputed, [&](frmEntryACR& w) {
            ASSERT_FALSE(w.cmbPackage(0).Locked());
            ASSERT_GT(w.cmbPackage(0).ListCount(), 1);
            ASSERT_TRUE(w.cmbPackage(0).UserSelect(1));
            chosenID = w.cmbPackageID(0).Text();
            chosenName = w.cmbPackage(0).Text();
            ASSERT_TRUE(w.cmdSave.UserClick());
            EXPECT_FALSE(w.IsLoaded()) << "a good save closes the window";
        });
        ASSERT_FALSE(chosenID.empty());
        EXPECT_EQ(Column("tbMedActual", "PackageID", kAcrNotComputed), chosenID) << "stored by the Save";
        const std::string code =
            Scalar("select Code from tbmedpackage_New where PackageID = '" + chosenID + "' and isacr = 1");
        ASSERT_FALSE(code.empty());

        for (int pass = 0; pass < 2; ++pass)
            DirectFiling("000102", kAcrNotComputed, [&](frmEntryACR& w) {
                EXPECT_EQ(w.cmbPackageID(0).Text(), chosenID) << "pass " << pass;
                EXPECT_EQ(w.cmbPackage(0).Text(), chosenName) << "pass " << pass;
                EXPECT_EQ(w.geCharges.TextMatrix(6, 0), std::string(client) == "YQB" ? "Benefit Package" : "TOTAL");
                if (pass == 0) ASSERT_TRUE(w.cmdSave.UserClick());
            });
        EXPECT_EQ(Column("tbMedActual", "PackageID", kAcrNotComputed), chosenID) << "a save with nothing touched";

        app::Shared().CurrentIDNum = kAcrNotComputed;
        const auto form = print::ClaimForm2Values(kAcrNotComputed, true, false);
        ASSERT_TRUE(form);
        EXPECT_EQ(rt::Trim(form->Text(194)), code) << "the form's First Case Rate";
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
}

// ---- The older newborn frame -----------------------------------------------------------------------------

// The older newborn frame shows the stored package and takes no click (its options were never saved); the
// package is chosen with the newer frame's boxes, and what they show is what is saved.
TEST_F(EntryOnComputedClaim, TheOlderNewbornOptionsOnlyShowThePackage) {
    Enter<frmEntryACR>("frmEntryACR", kAcrComputed, [&](frmEntryACR& w) {
        ASSERT_TRUE(w.stMed.UserSelectTab(4));
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(w.optNewbornCP(i).Enabled()) << i;
            EXPECT_FALSE(w.optNewbornCP(i).UserClick()) << i;
            EXPECT_FALSE(w.optNewbornCP(i).Value()) << i;
        }
        ASSERT_TRUE(w.chkNewbornCP(1).UserClick()); // "Newborn Screening Test"
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    });
    EXPECT_EQ(Column("tbMedConfinementInfo", "NewbornCarePackge", kAcrComputed), "ANC");
    Enter<frmEntryACR>("frmEntryACR", kAcrComputed, [&](frmEntryACR& w) {
        EXPECT_EQ(w.chkNewbornCP(0).Value(), ui::vbUnchecked);
        EXPECT_EQ(w.chkNewbornCP(1).Value(), ui::vbChecked);
        EXPECT_EQ(w.chkNewbornCP(2).Value(), ui::vbUnchecked);
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
