// The older-schedule out-patient window as a clerk walks it on the demo hospital (a hospital that tags the
// charges in its first tagging window), from the main window's "Automatic Computation" on the Out-Patient
// list: the visit tagged in the real tagging window, its case type chosen, the RVS searched by typing in the
// suite's RVS list and the list closed with Esc once, then an RVS typed and taken, a share typed, Save with
// the window closing; the visit found again on the Computed list's out-patients opening as it was saved,
// "Part 3 and 4" saving it again and printing what it stored, and the window closing without a question.
// After every gesture the grid agrees with the computation; every stored row is checked against what the
// window showed.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "app/Shared.h"
#include "compute/ComputeShared.h"
#include "compute/OlderOutPatientFixture.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/DoctorGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/Pickers.h"
#include "print/frmView.h"
#include "shell/WindowCatalogue.h"

namespace computetest {
namespace older_outpatient_journey {

namespace common = compute::common;
using Texts = std::vector<std::string>;

class OlderOutPatientJourney : public OlderOutPatientRoad {
protected:
    void SetUp() override {
        OlderOutPatientRoad::SetUp();
        if (HasFatalFailure()) return;
        app::Shared().isAllowSlashing = true;
        app::Shared().SlashingForm = "1";
        // Every demo doctor's accreditation runs well beyond today: no reminder on the way.
        Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
    }

    // After every gesture: the grid as the model derives it (GridViolations adds the model's own rules), the
    // model itself, the doctors' fee rules and the claim's state; nothing left unanswered.
    void ExpectSound(frmMedComputationOP& w, const std::string& after) {
        ExpectOlderOutPatientSound(w, after);
        EXPECT_EQ(w.DoctorFees.Violations(), Texts{}) << after;
        EXPECT_EQ(w.Claim.Violations(), Texts{}) << after;
        EXPECT_TRUE(desk.Done()) << after << ": " << desk.Pending();
    }

    // The RVS, its units and their fee as the labels show them.
    static Texts Rvs(frmMedComputationOP& w) {
        return {rt::Trim(w.lblRVS.Caption()), rt::Trim(w.lblRUV.Caption()), w.lblAmt.Caption()};
    }
    // The doctors' rows "code role share of actual", as shown.
    static Texts ShownDoctors(frmMedComputationOP& w) {
        Texts v;
        for (int r = 1; r < w.geDoctor.Rows(); ++r) {
            const std::string code = rt::Trim(w.geDoctor.TextMatrix(r, common::colCode));
            if (code.empty()) continue;
            v.push_back(code + " " + rt::Trim(w.geDoctor.TextMatrix(r, common::RoleColumn<std::remove_cvref_t<decltype(w)>>())) + " " +
                        rt::Format(common::GridAmount(w.geDoctor, r, common::colPhilHealth), "0.00") +
                        " of " + rt::Format(common::GridAmount(w.geDoctor, r, common::colActual), "0.00"));
        }
        return v;
    }
    Texts StoredFeeRows(const std::string& idNum) {
        return FirstColumnOf(
            *conn, "SELECT DoctorID || ' ' || DocType || ' ' || printf('%.2f', MedicarePF) || "
                   "' of ' || printf('%.2f', ActualPF) FROM main.tbMedActualDoctor WHERE IDNum = '" +
                       idNum + "' ORDER BY rowid");
    }
    // The RVS, its units and the case type as stored.
    Texts StoredRvsAndCase(const std::string& idNum) {
        const auto row = ComputationRow(*conn, idNum, {"RVS", "RUV", "CaseType"});
        if (row.empty()) return {};
        return {rt::Trim(row.at("RVS")), rt::PlainNumber(rt::Val(row.at("RUV"))),
                rt::Trim(row.at("CaseType"))};
    }
    // The codes the RVS list shows.
    static Texts ListedCodes(const suite::frmRVSList& f) {
        Texts codes;
        for (int r = 1; r < f.grdList.Rows(); ++r)
            if (!f.grdList.TextMatrix(r, 0).empty()) codes.push_back(f.grdList.TextMatrix(r, 0));
        return codes;
    }
};

// 08000351B AQUINO (03/10/2008), SSS (type 1), not computed: bills 1,500 / 1,200 (laboratory 800, X-ray 400)
// / 3,000; the surgeon D003 with a fee of 2,500. At a hospital that tags, Save waits for the tagging. Tagged
// (the window hands the registration as an out-patient with member type 1), the X-ray not compensable:
// "Actual" 1,500 / 800 / 3,000 (5,300).
// Case type "A" (ordinary), SSS: drugs 2,700, others 1,800, the O.R. the flat rate of the ordinary case,
// 1,000. Each share the lowest of ceiling, tagged and bill: 1,500 / 800 / 1,000 (3,300); the patient 0 / 400
// / 2,000.
// "&RVS": the clerk types "breast" in the suite's RVS list (19101 and 19120 listed) and presses Esc: nothing
// changes. "&RVS" again, "19101" and Enter: 12.6 units at 40 = 504.00, which the surgeon takes; the O.R.
// stays at its flat rate whatever the units.
// The clerk types the others' Medicare share, 600 (below the ceiling and the tagged amount): the patient
// 600 (insurer 3,100, patient 2,600).
// Save stores what the window shows and closes it. Found on the Computed list's out-patients, the visit
// shows it all again; "Part 3 and 4" saves it again and prints report 2 of the visit as stored, which is
// what the window shows; the window stays open and then closes without a question.
TEST_F(OlderOutPatientJourney, TaggedRvsPickedSavedReopenedAndPrinted) {
    Texts shown, shownRvs, shownDoctors;
    ComputeOlderOutPatient("08000351B", [&](frmMedComputationOP& w) {
        ASSERT_EQ(w.IdNum(), "08000351B");
        ExpectSound(w, "the opening");
        EXPECT_EQ(AmountColumn(w, common::kActualHB), (std::vector<double>{1500, 1200, 3000, 5700}));
        EXPECT_FALSE(w.cmdSave.Enabled()) << "the charges are tagged first";
        EXPECT_FALSE(w.cmdSlashing.Enabled()) << "a billed visit is tagged under its case type";
        ASSERT_TRUE(w.optOrdinary.UserClick());
        ASSERT_TRUE(w.cmdSlashing.Enabled());

        const int memberType = w.cmbType.ListIndex();
        HandedToTagging handed;
        TagInFirstWindow(desk, handed, {"XR001"});
        ASSERT_TRUE(w.cmdSlashing.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(handed, (HandedToTagging{"08000351B", w.GetCase(), "1", "OUTPATIENT"}));
        EXPECT_EQ(w.cmbType.ListIndex(), memberType);
        EXPECT_EQ(ActualColumn(w), (std::vector<double>{1500, 800, 3000, 5300}));
        ExpectSound(w, "tagged");
        ASSERT_TRUE(w.cmdSave.Enabled());
        ASSERT_TRUE(w.cmdPrint34.Enabled());

        ASSERT_TRUE(w.optOrdinary.UserClick());
        ExpectSound(w, "case type A");
        EXPECT_EQ(w.GetCase(), "O");
        EXPECT_EQ(AmountColumn(w, common::kMedicare), (std::vector<double>{1500, 800, 1000, 3300}));
        EXPECT_EQ(AmountColumn(w, common::kPatient), (std::vector<double>{0, 400, 2000, 2400}));

        const Texts rvsBefore = Rvs(w), doctorsBefore = ShownDoctors(w);
        const std::vector<double> sharesBefore = AmountColumn(w, common::kMedicare);
        desk.OnModal<suite::frmRVSList>("frmRVSList", [](suite::frmRVSList& f) {
            EXPECT_EQ(f.ActiveControl(), &f.txtSearch);
            f.Type("breast");
            EXPECT_EQ(ListedCodes(f), (Texts{"19101", "19120"}));
            f.PressKey(ui::vbKeyDown);
            f.Type("\x1b");
        });
        ASSERT_TRUE(w.cmdRUV.UserClick());
        ExpectSound(w, "the RVS list closed with Esc");
        EXPECT_EQ(Rvs(w), rvsBefore) << "the list closed without a choice changes nothing";
        EXPECT_EQ(ShownDoctors(w), doctorsBefore);
        EXPECT_EQ(AmountColumn(w, common::kMedicare), sharesBefore);

        desk.OnModal<suite::frmRVSList>("frmRVSList", [](suite::frmRVSList& f) { f.Type("19101\r"); });
        ASSERT_TRUE(w.cmdRUV.UserClick());
        ExpectSound(w, "RVS picked");
        EXPECT_EQ(Rvs(w), (Texts{"19101", "12.6", "504.00"}));
        EXPECT_EQ(ShownDoctors(w), (Texts{"D003 S 504.00 of 2500.00"}));
        EXPECT_EQ(AmountColumn(w, common::kMedicare), (std::vector<double>{1500, 800, 1000, 3300}))
            << "the O.R. keeps the flat rate of the case whatever the units";

        ASSERT_TRUE(w.geCompute.UserClickCell(2, common::kMedicare));
        w.Type("600\r");
        ExpectSound(w, "the others' share typed");
        EXPECT_EQ(AmountColumn(w, common::kMedicare), (std::vector<double>{1500, 600, 1000, 3100}));
        EXPECT_EQ(AmountColumn(w, common::kPatient), (std::vector<double>{0, 600, 2000, 2600}));

        shown = ShownAmounts(w);
        shownRvs = Rvs(w);
        shownDoctors = ShownDoctors(w);
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded()) << "a completed save closes the window";
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(shell::WindowCatalogue::Get("frmMedComputationOP", "SavedEntry").ToBool());
    EXPECT_EQ(StoredAmounts(*conn, "08000351B"), shown);
    EXPECT_EQ(StoredRvsAndCase("08000351B"), (Texts{"19101", "12.6", "O"}));
    EXPECT_EQ(StoredFeeRows("08000351B"), shownDoctors);
    EXPECT_EQ(ComputedLogOf(*conn, "08000351B"), (Texts{"CLERK: Computed!"}));

    // Found again on the Computed list's out-patients: the visit opens as it was saved, and it is the clerk's
    // to save again.
    ReportsOfTheSourceTree reports;
    Find(kComputed, "AQUINO", true);
    ASSERT_TRUE(Listed(kComputed, 1, "08000351B"));
    Compute<frmMedComputationOP>("frmMedComputationOP", [&](frmMedComputationOP& w) {
        ExpectSound(w, "the reopening");
        EXPECT_EQ(ShownAmounts(w), shown) << "the visit opens as it was saved";
        EXPECT_EQ(Rvs(w), shownRvs);
        EXPECT_EQ(ShownDoctors(w), shownDoctors);
        EXPECT_EQ(w.GetCase(), "O");
        ASSERT_TRUE(w.cmdSave.Enabled());
        ASSERT_TRUE(w.cmdPrint34.Enabled());

        Texts storedWhenPrinted;
        std::string report;
        desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
            report = std::to_string(v.WhatReport);
            EXPECT_EQ(v.IdNum, "08000351B");
            storedWhenPrinted = StoredAmounts(*conn, "08000351B");
            v.Unload();
        });
        ASSERT_TRUE(w.cmdPrint34.UserClick());
        ExpectSound(w, "Part 3 and 4");
        EXPECT_EQ(report, "2");
        EXPECT_EQ(storedWhenPrinted, shown) << "the print reads the visit as the window shows it";
        EXPECT_TRUE(w.IsLoaded()) << "the print keeps the window open";
        ASSERT_TRUE(w.cmdCancel.UserClick());
        EXPECT_FALSE(w.IsLoaded()) << "saved as shown: closing asks nothing";
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(StoredAmounts(*conn, "08000351B"), shown);
    EXPECT_EQ(StoredRvsAndCase("08000351B"), (Texts{"19101", "12.6", "O"}));
    // The second save took the clerk's tagging as it stood.
    EXPECT_EQ(ComputedLogOf(*conn, "08000351B"),
              (Texts{"CLERK: Computed!", "CLERK: Recompute without refreshing the Slashed Items!"}));
}

// 08000351B AQUINO saved once without a case type (by CLERK, the insurer nothing) at a hospital that does not
// tag. Opened again, the clerk's first case type, "A", computes the visit under it, as on a visit never
// saved: drugs 1,500, others 1,200, the O.R. the ordinary flat rate 1,000 (3,700), the model's case type
// the one chosen; Save stores "O" beside those shares.
TEST_F(OlderOutPatientJourney, TheFirstCaseTypeOnAVisitSavedWithoutOneComputesIt) {
    app::Shared().isAllowSlashing = false;
    Seed("INSERT INTO tbMedActual (IDNum, UserID, HospNum, MedRoomBoard, MedDrug, MedOthers, MedOR, isPTB, CaseType, "
         "ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, PatientKind, PatRoomBoard, PatDrug, PatOthers, PatOR) "
         "VALUES ('08000351B', 'CLERK', '000921', 0, 0, 0, 0, 'Y', '', 0, 1500, 1200, 3000, 2, 0, 1500, 1200, 3000)");
    Texts shown;
    ComputeOlderOutPatient("08000351B", [&](frmMedComputationOP& w) {
        ExpectSound(w, "the opening");
        ASSERT_EQ(w.GetCase(), "");
        EXPECT_EQ(AmountColumn(w, common::kMedicare), (std::vector<double>{0, 0, 0, 0}));
        ASSERT_TRUE(w.optOrdinary.UserClick());
        ExpectSound(w, "case type A");
        EXPECT_EQ(w.Model.CaseType(), "O");
        EXPECT_EQ(AmountColumn(w, common::kMedicare), (std::vector<double>{1500, 1200, 1000, 3700}));
        EXPECT_EQ(AmountColumn(w, common::kPatient), (std::vector<double>{0, 0, 2000, 2000}));
        shown = ShownAmounts(w);
        ASSERT_TRUE(w.cmdSave.Enabled());
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded()) << "a completed save closes the window";
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(StoredAmounts(*conn, "08000351B"), shown);
    EXPECT_EQ(ComputationRow(*conn, "08000351B", {"CaseType"}).at("CaseType"), "O");
}

} // namespace older_outpatient_journey
} // namespace computetest
