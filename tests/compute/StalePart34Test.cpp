// "Part 3 and 4" of the all-case-rate in-patient window prints the stored computation. When another
// workstation saved the claim after this window opened it, what is stored is that save and not what the
// window shows: the clerk is told so and nothing prints. A window nobody else saved over prints as before.
//
// Demo claim: in-patient 24000160 VILLAROMAN, computed with J18.9 and saved, then opened again from the
// Computed list.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/Shared.h"
#include "compute/ComputeShared.h"
#include "compute/MainWindowRoad.h"
#include "compute/acr/frmMedComputationACR.h"
#include "print/frmView.h"

namespace computetest {
namespace {

using compute::frmMedComputationACR;

class StalePart34 : public MainWindowRoad {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        print::frmView::SetProgramFolder(
            std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().string());
        // Computed and saved once: the claim is on the Computed list with its computation stored.
        Find(kDischarge, "VILLAROMAN");
        Compute<frmMedComputationACR>("frmMedComputationACR", [&](frmMedComputationACR& w) {
            Search(w, 0, "J18.9", "INPATIENT");
            ASSERT_TRUE(w.cmdSave.UserClick());
        });
        ASSERT_TRUE(desk.Done()) << desk.Pending();
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        MainWindowRoad::TearDown();
    }

    // The claim opened again from the Computed list, another case rate chosen in the picker, then `between`
    // (what another workstation does meanwhile) and "&Part 3 and 4". The report the viewer was asked for
    // (the viewer is awaited only where `prints`); 0 when none opened.
    int PrintAfterOtherCaseRate(const std::function<void()>& between, bool prints) {
        int report = 0;
        if (prints)
            desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
                report = v.WhatReport;
                v.Unload();
            });
        Find(kComputed, "VILLAROMAN");
        Compute<frmMedComputationACR>("frmMedComputationACR", [&](frmMedComputationACR& w) {
            Search(w, 0, "A09", "INPATIENT");
            EXPECT_EQ(w.txtIcdCode1.Text(), "A09");
            between();
            EXPECT_TRUE(w.cmdPrint34.Enabled());
            EXPECT_TRUE(w.cmdPrint34.UserClick());
            EXPECT_TRUE(w.IsLoaded());
            desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
            EXPECT_TRUE(w.cmdCancel.UserClick());
        });
        return report;
    }
};

TEST_F(StalePart34, AnotherWorkstationsSaveIsToldAndNothingPrints) {
    const int report = PrintAfterOtherCaseRate([&] {
        // Another workstation saves the claim with its own case rate.
        conn->Execute("Update Medicare..tbMedActual set FirstICDRVS = 'K35.8' where IDNum = '24000160'");
        conn->Execute(
            "Update Medicare..tbMedPatient set LastSavedStamp = LastSavedStamp + 1 where IDNum = '24000160'");
        desk.ExpectMsgBox("This claim was saved on another workstation after you opened it: Part 3 and 4 "
                          "would print that computation, not the one this window shows, and nothing was "
                          "printed. Close the window and open the claim again to see what prints.",
                          ui::vbOK, "MESSAGE");
    }, false);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(report, 0) << "the other workstation's computation was printed";
}

TEST_F(StalePart34, NobodyElseSavedPrintsTheStoredComputation) {
    const int report = PrintAfterOtherCaseRate([] {}, true);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(report, 2);
}

} // namespace
} // namespace computetest
