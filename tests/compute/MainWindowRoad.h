#pragma once
// The clerk's road into the computation windows from the main window: the list searched for the claim,
// "Automatic Computation" on its row, and the case rate found and chosen in the real case-rate picker.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/Shared.h"
#include "compute/ComputeShared.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "rates/frmLookUp.h"
#include "shell/UserSetting.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/WindowFixture.h"

namespace computetest {

class MainWindowRoad : public testsupport::WindowFixture<shell::frmMedicare> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        HospitalThatDoesNotTag();
        auto& s = app::Shared();
        s.UserValidated = true;
        // As the settings loader leaves them.
        s.isAllowNewSearchingCaseRate = true;
        s.isAllowPatientAutomaticCompute = true;
        shell::RegisterWindows();
        shell::UserSettings().Load_UserSetting(); // the signed-in clerk's rights, as start-up reads them
        main_ = &ui::Forms::Get<shell::frmMedicare>();
        main_->Load();
    }

    shell::frmMedicare& Main() { return *main_; }

    // A hospital that tags charges in the tagging window of `form`, every demo doctor's accreditation running
    // well beyond today (no reminder on the way).
    void TaggingHospital(const char* form) {
        app::Shared().isAllowSlashing = true;
        app::Shared().SlashingForm = form;
        Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
    }

    // The clerk goes to a list, types the search text and presses "&Search"; the first row is current.
    // On the Computed list the clerk lists the in-patients ("I.P.") or the out-patients ("O.P").
    void Find(Tab tab, const std::string& text, bool outPatient = false) {
        shell::frmMedicare& f = Main();
        ASSERT_TRUE(f.ssTabMed.UserSelectTab(tab));
        if (tab == kOutPatient) {
            ASSERT_TRUE(f.optPast.UserClick()); // the visits already discharged
        }
        if (tab == kComputed) {
            ASSERT_TRUE(f.optInOut(outPatient ? 1 : 0).UserClick());
        }
        ASSERT_TRUE(f.txtSearch(tab).UserSetText(text));
        if (f.cmdSearch(tab).Enabled()) {
            ASSERT_TRUE(f.cmdSearch(tab).UserClick());
        }
    }

    // "Automatic Computation" on the current row; `work` runs in the computation window it opens.
    template <class W> void Compute(const std::string& window, std::function<void(W&)> work) {
        bool opened = false;
        desk.OnModal<W>(window, [&](W& w) {
            opened = true;
            work(w);
        });
        ASSERT_TRUE(Main().mnuAutomaticComputation.Enabled());
        ASSERT_TRUE(Main().mnuAutomaticComputation.UserClick());
        EXPECT_TRUE(opened) << window << " was not opened";
    }

    // The row of `idNum` (column 1) on a list searched for it, or for `search` (the Computed list is
    // searched by name; its out-patients with `outPatient`), chosen, then "Automatic Computation"; `work`
    // runs in window `window` it opens.
    template <class W>
    void ComputeListed(Tab tab, const std::string& idNum, const std::string& window, std::function<void(W&)> work,
                       bool outPatient = false, const std::string& search = "") {
        Find(tab, search.empty() ? idNum : search, outPatient);
        ui::ListGrid& list = Main().flexMSHList(tab);
        int row = 0;
        for (int r = 1; r < list.Rows(); ++r)
            if (rt::Trim(list.TextMatrix(r, 1)) == idNum) row = r;
        ASSERT_GT(row, 0) << idNum << " is not listed";
        ASSERT_TRUE(list.UserClickCell(row, 0));
        Compute<W>(window, std::move(work));
    }

    // "Search" of case rate `index` in window `w`; in the picker the clerk searches by ICD-10 code (or by
    // RVS code, `kind` 2), clicks the row of the code and presses "&Select" (or, with an empty code, presses
    // "&Close").
    template <class W>
    void Search(W& w, int index, const std::string& code, const char* patType, int kind = 1) {
        desk.OnModal<rates::frmLookUp>("frmLookUp", [=](rates::frmLookUp& p) {
            EXPECT_EQ(p.strPatType, patType);
            PickCaseRate(p, code, kind);
            EXPECT_FALSE(p.IsLoaded()) << "the choice passed: the picker closes";
        });
        ASSERT_TRUE(w.cmdLookPackage(index).UserClick());
    }

    // The clerk finds `name` on the Discharge list and clicks the row of admission `idNum` in its lower list.
    void ChooseDischarged(const std::string& name, const std::string& idNum) {
        Find(kDischarge, name);
        ui::ListGrid& list = Main().flexMSHSubList;
        int row = 0;
        for (int r = 1; r < list.Rows(); ++r)
            if (rt::Trim(list.TextMatrix(r, 3)) == idNum) row = r;
        ASSERT_GT(row, 0) << idNum << " is not listed";
        ASSERT_TRUE(list.UserClickCell(row, 0));
    }

    bool Listed(Tab tab, int col, const std::string& idNum) {
        ui::ListGrid& g = tab == kDischarge ? Main().flexMSHSubList : Main().flexMSHList(tab);
        for (int r = 1; r < g.Rows(); ++r)
            if (rt::Trim(g.TextMatrix(r, col)) == idNum) return true;
        return false;
    }

protected:
    shell::frmMedicare* main_ = nullptr;
};

} // namespace computetest
