#pragma once
// The first-period entry window ("frmOldEntry") over the demo hospital (see support/WindowFixture.h):
//
//   frmOldEntry& w = OpenOn(kSavedIn);   // IdNum set, the window loaded (its opening has run)
//
// The demo admissions of the period (demo/README.md):
//   kSavedIn   11000361 ESTRELLA-MAÑALAC, in-patient, claim saved and computed (six diagnoses, physicians
//              P to P5, one surgeon, one anesthesiologist; member found by the SSS number 03-1036101-5)
//   kNewIn     11000363 in-patient, no claim and no computation (listed doctors P, S, A, S2, P, P, P, P)
//   kSavedOut  11000365B out-patient, claim saved (seven diagnoses)
//   kNewOut    11000367B out-patient, no claim
//
// OldEntryFromMain adds the main window: the clerk finds the claim on the Computed list and gives the
// data-entry command, which opens this window for an admission before the forms date.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/Shared.h"
#include "entry/first/frmOldEntry.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "print/frmView.h"
#include "shell/UserSetting.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/ComputedList.h"
#include "support/EntryWindowFixture.h"

namespace oldentrytest {

using entry::frmOldEntry;

inline constexpr const char* kSavedIn = "11000361";
inline constexpr const char* kNewIn = "11000363";
inline constexpr const char* kSavedOut = "11000365B";
inline constexpr const char* kNewOut = "11000367B";

class OldEntryFixture : public testsupport::EntryWindowFixture<frmOldEntry> {
protected:
    static constexpr const char* kWindowName = "frmOldEntry";

    void CloseQuietly(frmOldEntry& w) {
        if (!w.IsLoaded()) return;
        w.isSaved = true;
        w.Unload();
    }

    // The charges grid's money rules: hospital + patient claim = actual charge in every category row, and
    // the TOTAL row the sum of its column.
    static void ExpectChargesAddUp(const frmOldEntry& w) {
        const ui::EditGrid& g = w.geCharges;
        double sums[4] = {0, 0, 0, 0};
        for (int r = 1; r <= 5; ++r) {
            const double actual = rt::AmountOrZero(g.TextMatrix(r, 1));
            const double hospital = rt::AmountOrZero(g.TextMatrix(r, 2));
            const double patient = rt::AmountOrZero(g.TextMatrix(r, 3));
            EXPECT_NEAR(hospital + patient, actual, 0.005) << "row " << r;
            sums[1] += actual;
            sums[2] += hospital;
            sums[3] += patient;
        }
        for (int c = 1; c <= 3; ++c)
            EXPECT_NEAR(rt::AmountOrZero(g.TextMatrix(6, c)), sums[c], 0.005) << "TOTAL of column " << c;
    }
};

using OldEntryFromMain = testsupport::EntryFromMain<OldEntryFixture, frmOldEntry>;

} // namespace oldentrytest
