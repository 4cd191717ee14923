// The case-rate picker of the two all-case-rate computation windows as a clerk works it from the keyboard,
// at the demo hospital (its settings as start-up reads them: the case-rate terms in force): the picker opens
// with the focus in its search box, typing searches, Up and Down move in the list from the box, Enter takes
// the selected row; Esc, "&Close" or the close box leave the window as it was, Save included.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Settings.h"
#include "app/Shared.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/ComputeShared.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/tagging/frmSlashing.h"
#include "rates/frmLookUp.h"
#include "support/WindowFixture.h"

namespace pickerkeys {

using compute::frmMedComputationACR;
using compute::frmMedComputationOPACR;

// What tells the two windows apart here: a claim nobody computed yet, and what the picker is told.
template <class W> struct Claim;
template <> struct Claim<frmMedComputationACR> {
    static constexpr const char* idNum = "24000160"; // VILLAROMAN, pneumonia
    static constexpr const char* patType = "INPATIENT";
};
template <> struct Claim<frmMedComputationOPACR> {
    static constexpr const char* idNum = "24000570B";
    static constexpr const char* patType = "OUTPATIENT";
};

template <class W> class CaseRatePickerKeys : public testsupport::WindowFixture<W> {
protected:
    void SetUp() override {
        testsupport::WindowFixture<W>::SetUp();
        computetest::HospitalThatDoesNotTag();
        for (void (*step)() : {app::LoadPCF, app::LoadHospitalFlags, app::LoadHospitalSettings, app::GetServerDate,
                               app::LoadHospitalInfo, app::LoadBuildFileSetting, app::LoadPhaseSettings})
            step();
        auto& s = app::Shared();
        s.UserValidated = true;
        ASSERT_TRUE(s.isAllowCaseRateTerms) << "the demo hospital has the case-rate terms in force";
    }

    // The claim opened; at the demo hospital, which tags its charges, a claim nobody computed waits for its
    // tagging before a case rate may be chosen: every line is tagged compensable.
    W& Open() {
        W& w = this->OpenOn(Claim<W>::idNum);
        if (!w.cmdLookPackage(0).Usable() && w.cmdSlashing.Usable()) {
            this->desk.template OnModal<compute::tagging::frmSlashing>(
                "frmSlashing", [](compute::tagging::frmSlashing& t) { computetest::TagEveryLineBut(t, {}); });
            EXPECT_TRUE(w.cmdSlashing.UserClick());
        }
        EXPECT_TRUE(w.cmdLookPackage(0).Usable());
        return w;
    }

    // "Search" of the first case rate; `keys` runs in the picker, which must open with its search box
    // focused and be closed when `keys` is done.
    void Search(W& w, const std::function<void(rates::frmLookUp&)>& keys) {
        bool shown = false;
        this->desk.template OnModal<rates::frmLookUp>("frmLookUp", [&](rates::frmLookUp& p) {
            shown = true;
            EXPECT_EQ(p.strPatType, Claim<W>::patType);
            EXPECT_EQ(p.ActiveControl(), &p.txtSearch) << "the picker opens with its search box focused";
            keys(p);
            EXPECT_FALSE(p.IsLoaded()) << "the picker is still open";
        });
        ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
        EXPECT_TRUE(shown);
    }

    // What the window shows of its computation: the case rate, the PF, Save, the allocations by hand and
    // the grid's shares.
    static std::vector<std::string> Shown(W& w) {
        std::vector<std::string> v{w.txtIcdCode1.Text(), w.lblCaseRates(0).Caption(), w.lblPF.Caption(),
                                   w.cmdSave.Enabled() ? "Save on" : "Save off",
                                   w.cmdManual.Enabled() ? "Manual on" : "Manual off"};
        if constexpr (requires { w.cmdQtrvManualAllocate; })
            v.push_back(w.cmdQtrvManualAllocate.Enabled() ? "QTRV on" : "QTRV off");
        for (int r = 1; r < w.geCompute.Rows(); ++r)
            for (int c = 1; c < w.geCompute.Cols(); ++c)
                v.push_back(w.geCompute.TextMatrix(r, c));
        return v;
    }
};

using Windows = ::testing::Types<frmMedComputationACR, frmMedComputationOPACR>;
TYPED_TEST_SUITE(CaseRatePickerKeys, Windows);

// Typed letters search by description; Down moves the selection from the search box; Enter takes the row
// selected, never simply the top row of the list.
TYPED_TEST(CaseRatePickerKeys, TypingSearchesArrowsMoveAndEnterTakesTheSelectedRow) {
    struct Case {
        const char* typed;
        int downs;
        const char* code;
    };
    const std::vector<Case> cases = {
        {"PNEU", 0, "J18.9"},
        {"DIARR", 0, "A09"},
        {"deng", 0, "A91"},
        {"A", 1, "J45.9"}, // APPENDECTOMY (44950), then ASTHMA (J45.9)
        {"A", 3, "J45.9"}, // Down stops at the last row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " with " + std::to_string(c.downs) + " Down");
        auto& w = this->Open();
        this->Search(w, [&](rates::frmLookUp& p) {
            p.Type(c.typed);
            EXPECT_EQ(p.txtSearch.Text(), c.typed);
            for (int i = 0; i < c.downs; ++i)
                p.PressKey(ui::vbKeyDown);
            EXPECT_EQ(p.ActiveControl(), &p.txtSearch) << "the typing stays in the search box";
            p.Type("\r");
        });
        EXPECT_EQ(w.txtIcdCode1.Text(), c.code);
        EXPECT_TRUE(w.cmdSave.Enabled());
        EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
        w.SaveCompleted = true; // leave without the exit question
        w.Unload();
    }
}

// A case rate chosen, then the picker opened again and left without a choice (something typed first): the
// window is as it was, Save and the allocation by hand still on (the demo's case-rate terms in force), and
// nothing is said.
TYPED_TEST(CaseRatePickerKeys, LeavingThePickerWithoutAChoiceChangesNothing) {
    const std::vector<std::pair<const char*, std::function<void(rates::frmLookUp&)>>> leaves = {
        {"Esc", [](rates::frmLookUp& p) { p.Type("DIARR\x1b"); }},
        {"&Close", [](rates::frmLookUp& p) {
             p.Type("DIARR");
             ASSERT_TRUE(p.cmdOptions(0).UserClick());
         }},
        {"close box", [](rates::frmLookUp& p) {
             p.Type("DIARR");
             p.UserClose();
         }},
    };
    for (const auto& [name, leave] : leaves) {
        SCOPED_TRACE(name);
        auto& w = this->Open();
        this->Search(w, [](rates::frmLookUp& p) { p.Type("PNEU\r"); });
        ASSERT_EQ(w.txtIcdCode1.Text(), "J18.9");
        ASSERT_TRUE(w.cmdSave.Enabled());
        const std::vector<std::string> before = this->Shown(w);
        this->Search(w, leave);
        EXPECT_EQ(this->Shown(w), before);
        EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
        EXPECT_TRUE(this->desk.MessageBoxes().empty()) << this->desk.MessageBoxes().front().text;
        w.SaveCompleted = true;
        w.Unload();
    }
}

// A search that finds nothing keeps the list's headings and says so on its one line; Enter then takes nothing
// (the window stays as it was), and a search that finds something again lists it.
TYPED_TEST(CaseRatePickerKeys, ASearchThatFindsNothingSaysSo) {
    auto& w = this->Open();
    const std::string caseRate = w.txtIcdCode1.Text();
    this->Search(w, [](rates::frmLookUp& p) {
        const ui::ListGrid& g = p.flxPackage;
        p.Type("ZZQX");
        ASSERT_EQ(g.Rows(), 2);
        EXPECT_EQ(g.TextMatrix(0, 1), "Code  ") << "the headings stay";
        EXPECT_EQ(g.TextMatrix(0, 3), "Description ");
        EXPECT_EQ(g.TextMatrix(1, 3), "No case rate was found.");
        EXPECT_EQ(g.TextMatrix(1, 0), "");
        EXPECT_EQ(g.TextMatrix(1, 1), "");
        p.Type("\r");
        EXPECT_TRUE(p.IsLoaded()) << "nothing to take";
        p.txtSearch.SetFocus();
        p.txtSearch.SelectAll();
        p.Type("PNEU");
        EXPECT_EQ(p.txtSearch.Text(), "PNEU");
        EXPECT_NE(g.TextMatrix(1, 3), "No case rate was found.");
        EXPECT_EQ(g.TextMatrix(1, 1), "J18.9");
        p.Type("\x1b");
    });
    EXPECT_EQ(w.txtIcdCode1.Text(), caseRate) << "nothing was chosen";
    EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
    EXPECT_TRUE(this->desk.MessageBoxes().empty()) << this->desk.MessageBoxes().front().text;
    w.SaveCompleted = true;
    w.Unload();
}

} // namespace pickerkeys
