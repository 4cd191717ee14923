// The New-rules out-patient window's visit handed on: to tagging ("Slashing", from the main window's
// Out-Patient list, through the hospital's tagging window of each form: what the window hands over, the
// tagged amounts back in "Actual" and the shares, the save storing what the window shows, the visit opened
// again as stored), viewing another clerk's items computing nothing; to the distribution of the insurer's
// amount (after a completed save only); to the manual allocation (YQB: what the allocation window is
// handed, an endorsed account and another clerk's computation refused); and to the server's re-tagging
// ("&Recompute": asked, refused on another clerk's computation). Demo visits: demo/README.md; after every
// gesture the grid and the computation agree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Queries.h"
#include "app/Shared.h"
#include "compute/ComputeShared.h"
#include "compute/NewOutPatientFixture.h"
#include "compute/OutPatientRows.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/Save.h"
#include "compute/common/TaggingHandOff.h"
#include "compute/tagging/frmNewSlashing.h"
#include "compute/tagging/frmSlashing.h"
#include "compute/tagging/frmSlashingNew.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "rates/frmManualComputation.h"
#include "rates/frmPHICAmountNew.h"
#include "support/ProcSpy.h"

namespace computetest {
namespace {

using compute::common::kActual;
using compute::common::kMedicare;

// What the window handed the tagging window.
struct HandedOver {
    std::string idNum, caseType, medType, patientType;
    bool newCircular = false;
    bool operator==(const HandedOver&) const = default;
};

std::vector<double> NewOpColumn(frmMedComputationOPNew& w, int col) {
    std::vector<double> column;
    for (int r = 1; r <= 4; ++r)
        column.push_back(compute::common::GridAmount(w.geCompute, r, col));
    return column;
}

class NewOutPatientTaggingRoad : public NewOutPatientRoad {};

// 12000651B ABELLA, not computed, nothing tagged: bills 1,500 / 1,200 (laboratory 800, X-ray 400) / 3,000,
// "Ordinary" at the opening. Save waits for the tagging. In the first tagging window (handed the
// registration, its case type, member type 1, as an out-patient of the New rules) the clerk takes every line
// and tags the X-ray not compensable: "Actual" 1,500 / 800 / 3,000, the drugs and others paid in full within
// the ordinary ceilings (4,200 and 3,200). Save opens, stores what the window shows and closes it; the log
// says it was computed. Opened again from the Computed list, the visit shows what was stored.
TEST_F(NewOutPatientTaggingRoad, TheTaggedAmountsComeBackAndTheVisitIsSavedAsShown) {
    std::vector<std::string> shown;
    ComputeNewOutPatient("12000651B", [&](frmMedComputationOPNew& w) {
        ExpectNewOutPatientSound(w, "the opening");
        EXPECT_FALSE(w.cmdSave.Enabled());
        ASSERT_TRUE(w.cmdSlashing.Enabled());
        HandedOver handed;
        desk.OnModal<compute::tagging::frmSlashing>("frmSlashing", [&handed](compute::tagging::frmSlashing& t) {
            handed = {t.IdNum, t.CaseType, rt::Trim(t.MedType), t.PatientType, t.NewCircularPatient};
            TagEveryLineBut(t, {"XR001"});
        });
        ASSERT_TRUE(w.cmdSlashing.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(handed, (HandedOver{"12000651B", "O", "1", "OUTPATIENT", true}));
        EXPECT_EQ(NewOpColumn(w, kActual), (std::vector<double>{1500, 800, 3000, 5300}));
        EXPECT_EQ(compute::common::GridAmount(w.geCompute, 1, kMedicare), 1500);
        EXPECT_EQ(compute::common::GridAmount(w.geCompute, 2, kMedicare), 800);
        ExpectNewOutPatientSound(w, "tagged");

        ASSERT_TRUE(w.cmdSave.Enabled());
        ASSERT_TRUE(w.cmdPrint34.Enabled());
        shown = ShownOutPatientAmounts(w.geCompute);
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(StoredOutPatientAmounts(*conn, "12000651B"), shown);
    EXPECT_EQ(ComputedLogOf(*conn, "12000651B"), std::vector<std::string>{"CLERK: Computed!"});

    ReopenComputed("12000651B", "ABELLA", [&](frmMedComputationOPNew& w) {
        ExpectNewOutPatientSound(w, "the reopening");
        EXPECT_EQ(ShownOutPatientAmounts(w.geCompute), shown);
        EXPECT_TRUE(w.cmdSave.Enabled());
        w.SaveCompleted = true;
        w.Unload();
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Each tagging form is handed the registration as an out-patient of the New rules, with its case type and
// member type (GSIS, 2, for 12000653B); the second form also the billing department and whether the clerk
// asked to refresh the items. Closed without a change, the clerk's tagging of the visit, in full, comes back
// into "Actual" as it was.
TEST_F(NewOutPatientTaggingRoad, EveryTaggingFormIsHandedTheVisit) {
    for (const char* form : {"1", "2", "3"}) {
        SCOPED_TRACE(std::string("form ") + form);
        app::Shared().SlashingForm = form;
        ComputeNewOutPatient("12000653B", [&](frmMedComputationOPNew& w) {
            ExpectNewOutPatientSound(w, "the opening");
            HandedOver handed;
            std::string department;
            if (std::string(form) == "2") {
                desk.OnModal<compute::tagging::frmSlashingNew>(
                    "frmSlashingNew", [&](compute::tagging::frmSlashingNew& t) {
                        handed = {t.IdNum, t.CaseType, rt::Trim(t.MedType), t.PatientType, t.NewCircularPatient};
                        department = t.Department + (t.Refreshed ? " refreshed" : "");
                        EXPECT_TRUE(t.cmdExit.UserClick());
                        if (t.IsLoaded()) t.Unload();
                    });
            } else if (std::string(form) == "3") {
                desk.OnModal<compute::tagging::frmNewSlashing>(
                    "frmNewSlashing", [&](compute::tagging::frmNewSlashing& t) {
                        handed = {t.IdNum, t.CaseType, rt::Trim(t.MedType), t.PatientType, t.NewCircularPatient};
                        EXPECT_TRUE(t.cmdExit.UserClick());
                        if (t.IsLoaded()) t.Unload();
                    });
            } else {
                desk.OnModal<compute::tagging::frmSlashing>(
                    "frmSlashing", [&](compute::tagging::frmSlashing& t) {
                        handed = {t.IdNum, t.CaseType, rt::Trim(t.MedType), t.PatientType, t.NewCircularPatient};
                        EXPECT_TRUE(t.cmdActivate.UserClick());
                        EXPECT_TRUE(t.cmdExit.UserClick());
                    });
            }
            ASSERT_TRUE(w.cmdSlashing.Enabled());
            ASSERT_TRUE(w.cmdSlashing.UserClick());
            EXPECT_TRUE(desk.Done()) << desk.Pending();
            EXPECT_EQ(handed, (HandedOver{"12000653B", "I", "2", "OUTPATIENT", true}));
            EXPECT_EQ(department, std::string(form) == "2" ? "BILLING" : "");
            EXPECT_EQ(NewOpColumn(w, kActual), (std::vector<double>{6000, 3000, 5000, 14000}));
            ExpectNewOutPatientSound(w, "back from tagging");
            w.SaveCompleted = true;
            w.Unload();
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
}

// 12000658B HERNANDEZ, SUPER's computation: CLERK may look at its tagged items (the tagging window asks,
// and shows them for viewing only), but nothing is computed: the grid keeps SUPER's shares, and Save, "Part
// 3 and 4" and Distribute stay off.
TEST_F(NewOutPatientTaggingRoad, ViewingAnotherClerksItemsComputesNothing) {
    app::Shared().isAllowDistributeSlashing = true;
    Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, LocationID, Amount, "
         "isCompensable, QtyAllowed, AmountAllowed, Quantity, Position) VALUES "
         "('12000658B', 'SUPER', 'MED658', 'PH', 'PH-000658', '20', 5000, 0, 10, 5000, 10, '2')");
    ComputeNewOutPatient("12000658B", [&](frmMedComputationOPNew& w) {
        ExpectNewOutPatientSound(w, "the opening");
        const std::vector<std::string> before = ShownOutPatientAmounts(w.geCompute);
        ASSERT_TRUE(w.cmdSlashing.Enabled());
        desk.ExpectMsgBox("Items already been post by " + app::GetUserName("SUPER") + ". Do you want to view?",
                          ui::vbYes, "Notice");
        desk.OnModal<compute::tagging::frmSlashing>("frmSlashing", [](compute::tagging::frmSlashing& t) {
            EXPECT_TRUE(t.ViewingOnly);
            EXPECT_TRUE(t.cmdExit.UserClick());
        });
        ASSERT_TRUE(w.cmdSlashing.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(ShownOutPatientAmounts(w.geCompute), before);
        EXPECT_FALSE(w.cmdSave.Enabled());
        EXPECT_FALSE(w.cmdPrint34.Enabled());
        EXPECT_FALSE(w.cmdDistribute.Enabled());
        ExpectNewOutPatientSound(w, "the viewing");
        CloseWindow(w);
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Scalar("SELECT UserID FROM tbMedActual WHERE IDNum = '12000658B'"), "SUPER");
}

// ---- Distribute, the manual allocation, the recompute ------------------------------------------------------

class NewOutPatientHandOn : public NewOutPatientFixture {
protected:
    std::vector<std::string> distributed; // the distribution window's claim and stored drugs, each opening
    void CatchDistribution() {
        desk.OnModal<rates::frmPHICAmountNew>("frmPHICAmountNew", [this](rates::frmPHICAmountNew& d) {
            distributed.push_back(d.IdNum() + " " +
                                  Scalar("SELECT MedDrug FROM tbMedActual WHERE IDNum = '" + d.IdNum() + "'"));
            d.Unload();
        });
    }
};

// As the owner (12000653B), where the hospital distributes: Distribute stands where the tentative print
// would; it saves first, the distribution opens on what was stored, and the window stays open. As another
// clerk (12000658B) it is off.
TEST_F(NewOutPatientHandOn, TheOwnerDistributesWhatTheSaveStored) {
    app::Shared().isAllowSlashing = true;
    app::Shared().isAllowDistributeSlashing = true;
    frmMedComputationOPNew& other = OpenOn("12000658B");
    EXPECT_TRUE(other.cmdDistribute.Visible());
    EXPECT_FALSE(other.cmdDistribute.Enabled());
    other.SaveCompleted = true;
    other.Unload();

    frmMedComputationOPNew& w = OpenOn("12000653B");
    ExpectSound("the opening");
    EXPECT_TRUE(w.cmdDistribute.Visible());
    EXPECT_FALSE(w.cmdTentative.Visible());
    CatchDistribution();
    ASSERT_TRUE(w.cmdDistribute.Enabled());
    ASSERT_TRUE(w.cmdDistribute.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(distributed, std::vector<std::string>{"12000653B 6000"});
    EXPECT_EQ(ComputedLogOf(*conn, "12000653B").size(), 2u);
    EXPECT_TRUE(w.SavedEntry());
    EXPECT_TRUE(w.IsLoaded());
    ExpectSound("the distribution");
    w.SaveCompleted = true;
}

// At YQB "Manual &Allocation" is shown, and offered for a package that is not tagged. The owner's claim
// (12000653B, saved under the malaria package 503: 7,000 less a PF of 2,000) hands the allocation window the
// registration as an out-patient's and the package's hospital part to allocate; once it closes Save and
// "Part 3 and 4" follow. Another clerk's computation (12000658B) keeps it off; an endorsed account is refused before the
// allocation window opens.
TEST_F(NewOutPatientHandOn, TheManualAllocationAsOwnerAndAsAnotherClerk) {
    app::Shared().ClientName = "YQB";
    frmMedComputationOPNew& other = OpenOn("12000658B");
    EXPECT_TRUE(other.cmdManual.Visible());
    EXPECT_FALSE(other.cmdManual.Enabled());
    other.SaveCompleted = true;
    other.Unload();

    Seed("UPDATE tbMedActual SET PackageID = '503' WHERE IDNum = '12000653B'");
    frmMedComputationOPNew& w = OpenOn("12000653B");
    ExpectSound("the opening");
    ASSERT_TRUE(w.cmdManual.Visible());
    ASSERT_TRUE(w.cmdManual.Enabled());
    std::string handed;
    double amount = -1;
    desk.OnModal<rates::frmManualComputation>("frmManualComputation", [&](rates::frmManualComputation& m) {
        handed = m.IdNum + " " + m.PatientType;
        amount = m.PackageAmount;
        m.Unload();
    });
    ASSERT_TRUE(w.cmdManual.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(handed, "12000653B OUTPATIENT");
    EXPECT_EQ(amount, 5000);
    EXPECT_TRUE(w.cmdSave.Enabled());
    EXPECT_TRUE(w.cmdPrint34.Enabled());
    ExpectSound("the allocation");
    w.SaveCompleted = true;
    w.Unload();

    Seed("UPDATE patient_data.tbOutPatient SET InvoiceNumber = 'INV-653', isAdjust = 0 WHERE IDNum = '12000653B'");
    const char* endorsed = "You cannot make any adjustments in this account because its already been endorsed. "
                           "Kindly asked permission from VORA to Adjust the Account.";
    desk.ExpectMsgBox(endorsed, ui::vbOK, "MESSAGE");
    frmMedComputationOPNew& again = OpenOn("12000653B");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    const std::vector<std::string> before = ShownOutPatientAmounts(again.geCompute);
    const std::size_t shownBefore = desk.ModalShown().size();
    desk.ExpectMsgBox(endorsed, ui::vbOK, "MESSAGE");
    again.cmdManual_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(desk.ModalShown().size(), shownBefore) << "no allocation window opens";
    EXPECT_EQ(ShownOutPatientAmounts(again.geCompute), before);
    again.SaveCompleted = true;
}

// "&Recompute" (for a clerk with the right): asked first; No changes nothing; Yes has the server tag the
// registration afresh in the clerk's name and closes the window without the exit question. On another
// clerk's computation it is off, and refused when that clerk saved it meanwhile.
TEST_F(NewOutPatientHandOn, RecomputeIsAskedAndRefusedOnAnotherClerksComputation) {
    testsupport::ProcSpy reslashing("Medic_ReSlashing");
    frmMedComputationOPNew& other = OpenOn("12000658B");
    EXPECT_FALSE(other.cmdRecompute.Enabled());
    other.SaveCompleted = true;
    other.Unload();

    // Asked, and answered No: the window stays as it was, nothing is sent.
    frmMedComputationOPNew& w = OpenOn("12000652B");
    ExpectSound("the opening");
    ASSERT_TRUE(w.cmdRecompute.Enabled());
    desk.ExpectMsgBox(compute::common::RecomputeQuestion(), ui::vbNo, "Message");
    ASSERT_TRUE(w.cmdRecompute.UserClick() && w.IsLoaded());
    EXPECT_TRUE(desk.Done() && reslashing.calls.empty()) << desk.Pending();

    Seed("INSERT INTO tbMedActual (IDNum, UserID, HospNum, PatientKind) VALUES ('12000652B', 'SUPER', '000942', 2)");
    desk.ExpectMsgBox("This computation was saved by " + rt::Trim(app::GetUserName("SUPER")) +
                          ". Only the clerk who saved it can recompute its tagging.",
                      ui::vbOK, "MESSAGE");
    ASSERT_TRUE(w.cmdRecompute.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(reslashing.calls.empty());
    Seed("DELETE FROM tbMedActual WHERE IDNum = '12000652B'");

    desk.ExpectMsgBox(compute::common::RecomputeQuestion(), ui::vbYes, "Message");
    desk.ExpectMsgBox("Patient Recompute Slashing Successfully Done..!", ui::vbOK, "Message");
    ASSERT_TRUE(w.cmdRecompute.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(w.IsLoaded());
    ASSERT_EQ(reslashing.calls.size(), 1u);
    EXPECT_EQ(reslashing.calls[0][0].Text(), "12000652B");
    EXPECT_EQ(reslashing.calls[0][1].Text(), "CLERK");
}

} // namespace
} // namespace computetest
