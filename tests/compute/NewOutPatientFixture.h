#pragma once
// The New-rules out-patient computation window over the demo hospital (its New-rules out-patients
// 12000651B to 12000662B, and 11000365B, 11000367B, 13000615B, 13000617B: demo/README.md,
// tests/compute/NewOutPatientDemoTest.cpp), with the clerk validated as sign-in leaves it and the demo
// hospital's benefits date (packages change the grid only for visits after it):
//
//   frmMedComputationOPNew& w = OpenOn("12000651B");   // IdNum set, the window loaded
//   frmMedComputationOPNew& w = ShowOn("12000652B");   // ... and shown: the notices placed, the warnings asked
//   ChooseNewOutPatientCaseType(w, "I");               // the clerk's click on a case type
//   SignInAnotherClerk(conn, "SUPER", "super");        // another clerk at the same workstation
//
// NewOutPatientRoad opens the same window as the clerk does, from the main window's Out-Patient list, and
// has the clerk's hands on the tagging window and the commands the other parts of the window wire.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/ComputeShared.h"
#include "compute/MainWindowRoad.h"
#include "compute/common/ComputeGrid.h"
#include "compute/newrules/frmMedComputationOPNew.h"
#include "compute/tagging/frmSlashing.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Text.h"
#include "support/WindowFixture.h"

namespace computetest {

using compute::frmMedComputationOPNew;

// What every gesture of a case ends with: the grid and the computation agree, and neither breaks its rules.
inline void ExpectNewOutPatientSound(frmMedComputationOPNew& w, const std::string& after) {
    ExpectComputationSound(w, after);
}

// The case-type option of "O", "I", "C" or "D".
inline ui::OptionButton& CaseTypeOption(frmMedComputationOPNew& w, const std::string& letter) {
    if (letter == "I") return w.optIntensive;
    if (letter == "C") return w.optCatastrophic;
    if (letter == "D") return w.optD;
    return w.optOrdinary;
}

// The clerk clicks the case type of `letter`; the grid and the computation agree after it.
inline void ChooseNewOutPatientCaseType(frmMedComputationOPNew& w, const std::string& letter) {
    ASSERT_TRUE(CaseTypeOption(w, letter).UserClick()) << letter;
    ExpectNewOutPatientSound(w, "case type " + letter);
}

// Another clerk signs in at the same workstation (the window's next opening is theirs).
inline void SignInAnotherClerk(std::shared_ptr<db::Connection> conn, const std::string& user, const std::string& password) {
    app::Shared().CurrentUser = testsupport::SignedInUser(std::move(conn), user, password);
}

// A column of geCompute, rows 1 to 4 (drugs, X-ray/laboratory/others, O.R., total), as the grid shows it.
inline std::vector<std::string> NewOutPatientColumn(const frmMedComputationOPNew& w, int col) {
    const ui::EditGrid& g = w.geCompute;
    return {g.TextMatrix(1, col), g.TextMatrix(2, col), g.TextMatrix(3, col), g.TextMatrix(4, col)};
}

// The demo hospital as the New-rules out-patient cases find it: its benefits date, and the patient paying
// the rest of each bill.
inline void NewOutPatientHospital() {
    auto& s = app::Shared();
    s.BenefitsImplementationDate = rt::DateTime::FromParts(2011, 9, 1); // the demo hospital's
    s.isAllowPatientAutomaticCompute = true;
}

class NewOutPatientFixture : public ComputationWindowFixture<frmMedComputationOPNew> {
protected:
    void SetUp() override {
        ComputationWindowFixture::SetUp();
        NewOutPatientHospital();
    }

    std::vector<std::string> Column(int col) { return NewOutPatientColumn(Window(), col); }
    void ExpectSound(const std::string& after) { ExpectNewOutPatientSound(Window(), after); }

    // The window opened again on `idNum` after it was closed (as the main window opens it again).
    frmMedComputationOPNew& Reopen(const std::string& idNum) {
        if (Window().IsLoaded()) CloseAsked();
        return ShowOn(idNum);
    }
};

// The clerk's road: the Out-Patient list (past visits) searched by the registration number, its row
// chosen, "Automatic Computation"; `work` runs in the New-rules out-patient window it opens. The hospital
// tags the charges in its first tagging window unless a case says otherwise; the server's day is after the
// demo's visits.
class NewOutPatientRoad : public MainWindowRoad {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        NewOutPatientHospital();
        auto& s = app::Shared();
        s.isAllowSlashing = true;
        s.SlashingForm = "1";
        s.ServerDate = rt::DateTime::FromParts(2014, 2, 3, 9, 0, 0);
    }

    void ComputeNewOutPatient(const std::string& idNum, std::function<void(frmMedComputationOPNew&)> work) {
        ComputeListed<frmMedComputationOPNew>(kOutPatient, idNum, "frmMedComputationOPNew", std::move(work));
    }

    // The same window reached from the Computed list's out-patients (a saved visit opened again).
    void ReopenComputed(const std::string& idNum, std::function<void(frmMedComputationOPNew&)> work) {
        ComputeListed<frmMedComputationOPNew>(kComputed, idNum, "frmMedComputationOPNew", std::move(work), true);
    }

    // "Slashing" through the hospital's first tagging window: every charge line taken, those of
    // `notCompensable` (by item code) tagged not compensable, and left.
    void TagThroughWindow(frmMedComputationOPNew& w, const std::vector<std::string>& notCompensable,
                          const std::string& when) {
        desk.OnModal<compute::tagging::frmSlashing>(
            "frmSlashing", [notCompensable](compute::tagging::frmSlashing& t) { TagEveryLineBut(t, notCompensable); });
        ASSERT_TRUE(w.cmdSlashing.Enabled()) << when << ": Slashing is off";
        ASSERT_TRUE(w.cmdSlashing.UserClick()) << when;
        EXPECT_TRUE(desk.Done()) << when << ": " << desk.Pending();
        ExpectNewOutPatientSound(w, when);
    }

    // "&Save" (F2's command): the window closes when the save ran to its end.
    void SaveThroughWindow(frmMedComputationOPNew& w, const std::string& when) {
        ASSERT_TRUE(w.cmdSave.Enabled()) << when << ": Save is off";
        ASSERT_TRUE(w.cmdSave.UserClick()) << when;
        EXPECT_TRUE(desk.Done()) << when << ": " << desk.Pending();
    }

    // "&Close", answering the question.
    void CloseWindow(frmMedComputationOPNew& w) {
        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        ASSERT_TRUE(w.cmdCancel.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    }
};

} // namespace computetest
