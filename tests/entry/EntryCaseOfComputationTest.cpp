// The case type of a claim whose computation was saved again after the entry, under another case: the
// entry windows of the three periods, opened from the Computed list, show the computation's case type, and
// a save with nothing changed leaves it in the computation (the amounts stored beside it are computed for
// it); a case the clerk changes here is written.
//
// Demo claims, each entered and computed: 24000061 (all-case-rate entry), 13000610 (middle period),
// 11000361 (first period). The entry stored case A ("O"); the computation was then saved with C.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "entry/acr/frmEntryACR.h"
#include "entry/first/frmOldEntry.h"
#include "entry/middle/frmEntry.h"
#include "shell/UserSetting.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/ComputedList.h"
#include "support/WindowFixture.h"

namespace {

class EntryCaseOfComputation : public testsupport::WindowFixture<shell::frmMedicare> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        shell::RegisterWindows();
        shell::UserSettings().Load_UserSetting();
        Main().Load();
    }
    shell::frmMedicare& Main() { return ui::Forms::Get<shell::frmMedicare>(); }

    // The entry stored "O", the computation saved since "C".
    void ComputedAgainUnderC(const std::string& idNum) {
        Seed("UPDATE tbMedPatient SET CaseType = 'O' WHERE IDNum = '" + idNum + "'");
        Seed("UPDATE tbMedActual SET CaseType = 'C' WHERE IDNum = '" + idNum + "'");
    }
    // "computation/claim" case types stored.
    std::string Stored(const std::string& idNum) {
        return Scalar("select CaseType from Medicare..tbMedActual where IDNum = '" + idNum + "'") + "/" +
               Scalar("select CaseType from Medicare..tbMedPatient where IDNum = '" + idNum + "'");
    }

    // The claim opened from the Computed list in `window`; the case the options show (the option's index,
    // -1 for none), then `change` (the clerk's gesture, if any) and Save.
    template <class W>
    int OpenChangeAndSave(const char* window, const std::string& idNum, const std::function<void(W&)>& change) {
        int shown = -2;
        EXPECT_TRUE(testsupport::OpenFromComputedList<W>(Main(), desk, window, idNum, [&](W& w) {
            shown = -1;
            for (int i = 0; i < 4; ++i)
                if (w.optCase(i).Value()) shown = i;
            if (change) change(w);
            EXPECT_TRUE(w.cmdSave.UserClick());
            EXPECT_FALSE(w.IsLoaded()) << "the save closes the window";
        }));
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        return shown;
    }
};

TEST_F(EntryCaseOfComputation, AllCaseRateEntryShowsAndKeepsTheComputationsCase) {
    ComputedAgainUnderC("24000061");
    EXPECT_EQ(OpenChangeAndSave<entry::frmEntryACR>("frmEntryACR", "24000061", {}), 2) << "case C shown";
    EXPECT_EQ(Stored("24000061"), "C/C");
}

TEST_F(EntryCaseOfComputation, MiddleEntryShowsAndKeepsTheComputationsCase) {
    ComputedAgainUnderC("13000610");
    EXPECT_EQ(OpenChangeAndSave<entry::frmEntry>("frmEntry", "13000610", {}), 2);
    EXPECT_EQ(Stored("13000610"), "C/C");
}

TEST_F(EntryCaseOfComputation, FirstPeriodEntryShowsAndKeepsTheComputationsCase) {
    ComputedAgainUnderC("11000361");
    EXPECT_EQ(OpenChangeAndSave<entry::frmOldEntry>("frmOldEntry", "11000361", {}), 2);
    EXPECT_EQ(Stored("11000361"), "C/C");
}

// The clerk's own change of the case is the claim's and the computation's.
TEST_F(EntryCaseOfComputation, ACaseChangedInTheEntryIsWritten) {
    // A hospital whose packages fix the case from 2014 on: 13000610 (2013, saved with a package) keeps its case
    // open to the clerk. At the demo (packages from 09/2011) its package fixes the case.
    app::Shared().BenefitsImplementationDate = rt::DateTime::FromParts(2014, 1, 1);
    ComputedAgainUnderC("13000610");
    EXPECT_EQ(OpenChangeAndSave<entry::frmEntry>("frmEntry", "13000610",
                                                 [](entry::frmEntry& w) { EXPECT_TRUE(w.optCase(3).UserClick()); }),
              2);
    EXPECT_EQ(Stored("13000610"), "D/D");
    ComputedAgainUnderC("11000361");
    EXPECT_EQ(OpenChangeAndSave<entry::frmOldEntry>(
                  "frmOldEntry", "11000361", [](entry::frmOldEntry& w) { EXPECT_TRUE(w.optCase(1).UserClick()); }),
              2);
    EXPECT_EQ(Stored("11000361"), "I/I");
}

// A claim whose computation holds no case type yet takes the entry's, as before.
TEST_F(EntryCaseOfComputation, AComputationWithoutACaseTakesTheEntrys) {
    Seed("UPDATE tbMedPatient SET CaseType = 'I' WHERE IDNum = '13000610'");
    Seed("UPDATE tbMedActual SET CaseType = NULL WHERE IDNum = '13000610'");
    EXPECT_EQ(OpenChangeAndSave<entry::frmEntry>("frmEntry", "13000610", {}), 1);
    EXPECT_EQ(Stored("13000610"), "I/I");
}

} // namespace
