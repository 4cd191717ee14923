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
#include "entry/first/frmOldEntry.h"
#include "entry/middle/frmEntry.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Text.h"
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
