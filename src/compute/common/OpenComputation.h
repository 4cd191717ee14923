#pragma once
// The opening of a computation window on one claim: one sequence for every generation, in its fixed order,
// calling the window's own steps (its hooks) where the generations differ. What a generation lacks (case
// rates, a Search button) it says in its kGeneration, and the sequence leaves that step out.
//
// The window's hooks, in the order the sequence calls them:
//   ResetWindowState()                    the window's own fresh state (ResetComputationState then resets
//                                         what every generation holds: the model, the buttons, ...)
//   std::string LoadPatientHeader()       the header and the days; gives the admission number the saved
//                                         choices are read by
//   LoadSavedCaseRates(admission)         the saved case rates or package, and their lists (only with case
//                                         rates: kGeneration.CaseRateFrames above 0)
//   int BillPatientKind()                 optional: the bill's patient kind, else kGeneration.PatientKind
//   LoadSavedClassification()             the saved case type, credit memo and the generation's own choices
//   LayoutDoctors()                       the doctors' grid and its totals box, before the saved doctors
//   ArrangeBySettings(admission)          the generation's own controls by the settings and the saved flags
//   AfterOpeningAmounts()                 optional: the generation's own step on the amounts the claim opens
//                                         with (a hospital's own allocation rule, for example)
//   PresetLateSubmission()                once, when the claim is read: the late-submission preset
// Everything else is common to all generations, with the differences the generation states as data.
#include <algorithm>
#include <exception>
#include <iterator>
#include <string>

#include "app/ClaimStamp.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/ReadSnapshot.h"
#include "app/Shared.h"
#include "compute/common/Buttons.h"
#include "compute/common/CaseRates.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/CreditMemo.h"
#include "compute/common/DoctorGrid.h"
#include "compute/common/Opening.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "platform/ui/Ui.h"

namespace compute::common {

// The fresh state every opening starts from (the window's own fields reset by its ResetWindowState first):
// nothing of the claim opened before stays, the computation model included.
template <class W> void ResetComputationState(W& w) {
    w.SavedEntry(false);
    w.SaveCompleted = false;
    w.CloseAfterSave = true;
    w.RefreshSlashedItems = false;
    w.SavedCaseType.clear();
    w.Model.Reset(W::kGeneration.RoomAndBoard); // the computation of this claim only
    // Where the hospital does not tag, nothing tagged is no reason to pay nothing.
    w.Model.SetTagsCharges(app::Shared().isAllowSlashing);
    // Under the all-case-rate rules the bill nobody tagged is paid by the case rates or not at all.
    w.Model.SetPaidByCaseRates(PaidByCaseRates(W::kGeneration));
    w.Claim.Reset();                            // its owner, its filing, what was done to it
    w.IsMaximize = w.IsCataract = false;
    w.SavedComputationFound = w.SavedComputationLoaded = w.SavedAmountsLoaded = false;
    w.SavedComputation.reset();
    w.CeilingsAwaitRuv = true;
    w.PatientHospNum.clear();
    std::fill(std::begin(w.LoadedActualPF), std::end(w.LoadedActualPF), 0.0);
    if constexpr (W::kGeneration.CaseRateFrames >= 1) w.FirstProcMultiplier = 1;
    if constexpr (W::kGeneration.CaseRateFrames >= 2) w.SecondProcMultiplier = 1;
    if constexpr (requires { w.CreditMemo; }) {
        w.CreditMemoRoomBoard = w.CreditMemoDrugs = w.CreditMemoOthers = w.CreditMemoOR = 0;
        w.CreditMemo = CreditMemoState();
    }
    if constexpr (W::kGeneration.RoomAndBoard) w.RoomBoardAmount = 0;
    w.SpreadRunningTotal = rt::Money();
    w.CeilingsMissingTold.clear();
    w.ORRangeMissingTold.clear();
    w.SavedState.clear();
    w.HemodialysisSessionCount.clear();
    w.DoctorPHICExpiry.clear();
}

// The claim's bill per category into the model; the grid's bill column is drawn from it. True when the
// claim object found the bill.
template <class W> bool LoadOpeningBill(W& w) {
    ComputeStatus("Computing Actual Charges...");
    int kind = W::kGeneration.PatientKind;
    if constexpr (requires { w.BillPatientKind(); }) kind = w.BillPatientKind();
    suite::ClaimObject& claim = ClaimObject();
    bool found = false;
    claim.Bill.LoadBill(w.IdNum(), app::EmployeeCode(), kind, found);
    if (found) LoadBillsIntoModel(w, claim.Bill);
    return found;
}

// What the opening finds to print: the first case rate the claim was opened with. A generation without the
// Search has it from its tagging: a cataract case needs none, a hospital that does not tag computes at once,
// and elsewhere the clerk's charges tagged under a case type (in-patient: where the hospital profile says
// tagging does).
template <class W> bool PrintableAtOpening(W& w) {
    if constexpr (W::kGeneration.CaseRateSearch) {
        return w.Model.CaseRateChosen(0);
    } else {
        if (w.IsCataract || !app::Shared().isAllowSlashing) return true;
        if (!w.CheckCompensable() || GetCase(w).empty()) return false;
        return !W::kGeneration.TaggingSaveByProfile || app::profile::TaggingEnablesSave();
    }
}

// The saved computation's flags: "Hosp Claim", "Maximize" and cataract. A cataract case needs no tagging;
// the option's own step says so too, but it runs only when the option changes, and the window may hold the
// previous claim's choice.
template <class W> void LoadSavedFlags(W& w) {
    const bool hospitalClaim = w.GetPTB() != "N";
    w.Claim.HospitalClaim(hospitalClaim);
    w.optPTB(hospitalClaim ? 1 : 0).Value(true);
    w.chkMaximize.Value(w.IsMaximize ? 1 : 0);
    // A generation without the cataract option has no cataract case.
    if constexpr (requires { w.optCataract; }) {
        if (w.IsCataract) {
            w.optCataract(0).Value(true);
            w.Claim.WithoutTagging(true);
            w.ApplyButtons();
        } else {
            w.optCataract(1).Value(true);
        }
    }
}

// Without a first case rate there is nothing to print and the patient pays the bill. Tagging and the hand
// allocation follow the first case rate by the buttons' function (the generation's rule where the hospital
// allocates by hand).
template <class W> void AllowByFirstCaseRate(W& w) {
    w.ApplyButtons();
    if (!w.Model.CaseRateChosen(0)) ClearInsurerShares(w);
}

// The amounts the claim opens with: the case type's computation (the saved one, or the ceilings), the
// tagged amounts, the recalculation, the claim's RVS when it shows none, and the senior-citizen/PWD
// discount where the settings allow it (a bill rule of the later schedules).
// True when a saved computation was spread again over a bill that changed under it.
template <class W> bool ComputeOpeningAmounts(W& w) {
    const auto& s = app::Shared();
    const std::string& idNum = w.IdNum();
    // The claim's RVS before its ceilings: the O.R.'s is the bracket of the RUV shown. (A saved computation
    // shows its own RVS, and brings back its amounts rather than computing ceilings.)
    if (!w.SavedComputation) LoadAutomaticRUVWhenNone(w, idNum);
    w.CeilingsAwaitRuv = false;
    ComputeUnderCaseType(w, false);
    TaggedIntoActualColumn(w);
    RecalculateGrid(w);
    // A saved computation stored without an RVS shows the claim's (its O.R. bracket follows, as data while
    // the saved computation is shown).
    LoadAutomaticRUVWhenNone(w, idNum);
    // A claim not computed yet whose bill carries an amount already filed opens without shares, last: the
    // computation under the case type and the tagged amounts (untagged charges count whole where the
    // hospital does not tag) must not give them back.
    if constexpr (W::kGeneration.FiledClaimOpensWithoutShares)
        if (!app::HasActualRecord(idNum) && app::GetCFAmount(idNum) > 0) ClearInsurerShares(w);
    bool discountAllowed = W::kGeneration.PatientKind == 1 ? s.isAlloSeniorDiscountPhic || s.isAllowPWDDiscountPhic
                                                           : s.isAlloSeniorDiscountPhicOut;
    if constexpr (!W::kGeneration.LaterBillRules) discountAllowed = false;
    if (discountAllowed && (app::GetDiscountByFunction(idNum, 1) > 0 || app::GetDiscountByFunction(idNum, 2) > 0))
        LoadActual_Less_Senior(w);
    return SpreadSavedCaseRatesOverChangedBill(w);
}

// The opening in its fixed order: the schedule and the fresh state, the tagging work tables, then (reading
// one state of the claim) the bill, the header, the saved choices, the doctors, what the settings and the
// saved flags allow, who owns the computation, the computation itself; the clerk is told of an endorsed
// account and of a bill changed since its charges were tagged, and the late-submission preset runs last.
template <class W> void OpenComputation(W& w) {
    struct UnderWay {
        bool& opening;
        explicit UnderWay(bool& flag) : opening(flag) { opening = true; }
        ~UnderWay() { opening = false; }
        UnderWay(const UnderWay&) = delete;
        UnderWay& operator=(const UnderWay&) = delete;
    } underWay(w.Opening);
    PrepareCaseRateSchedule(w.IdNum());
    w.ResetWindowState();
    ResetComputationState(w);
    ClearUnsavedTagging(w);

    // From here on the opening only reads: one state of the claim, though another workstation may be
    // saving it meanwhile. The claim's stamp is of that same state, so a save made since is told.
    app::ReadSnapshot snapshot;
    app::ClaimOpened(rt::Trim(w.IdNum()));
    // The tagged amounts the computation starts from are of that state too.
    w.TaggingRead.Read(app::Connection(), db::StampedRecord::ChargeTagging(w.IdNum(), app::EmployeeCode()));
    // The saved computation of that state is the one the window goes by (its own saves aside).
    ReadSavedComputation(w);

    ComputeStatus("Loading Automatic Computation...");
    ClaimObject().Bill.PrepareBill(w.IdNum(), app::EmployeeCode());
    LayoutComputeGrid(w.geCompute, W::kGeneration);
    const std::string admission = w.LoadPatientHeader();

    if constexpr (W::kGeneration.CaseRateFrames > 0) w.LoadSavedCaseRates(admission);
    LoadMemberTypes(w, admission);
    LoadLateSubmission(w, admission);
    const bool billFound = LoadOpeningBill(w);

    if (app::profile::DefaultsToOrdinaryCase() && !(W::kGeneration.OrdinaryOnlyWithoutBill && billFound))
        w.optOrdinary.Value(true);
    w.LoadSavedClassification();
    w.Claim.RecomputeRight(app::HasUserMenuSetting("211"));
    ComputeStatus("");

    w.LayoutDoctors();
    const std::vector<std::string> savedShares = LoadSavedDoctors(w);
    // A saved credit memo read before the doctors' grid was laid out locks it too.
    if (CreditMemoHeld(w)) w.geDoctor.AllowEdit(false);

    LoadSavedFlags(w);
    w.ArrangeBySettings(admission);
    if constexpr (W::kGeneration.CaseRateSearch) AllowByFirstCaseRate(w);

    // Only the clerk who saved the computation works on it. What the opening found to print and to save
    // (the owner's computation as it stands, or a claim nobody has computed at a hospital that does not
    // tag, where the generation opens with Save for them; any claim at a hospital that does not tag, where
    // Save follows the tagging state); what its own steps did before stands for nothing.
    LoadOwnership(w);
    bool toSave = false;
    bool toPrint = PrintableAtOpening(w);
    if constexpr (W::kGeneration.SaveOpenForOwner)
        toSave = w.IsOwnComputation() || (!app::HasActualRecord(w.IdNum()) && !app::Shared().isAllowSlashing);
    if constexpr (W::kGeneration.SaveOpenByTaggingState) toSave = !app::Shared().isAllowSlashing;
    // A claim with no charges at all, neither tagged nor billed, has nothing to tag first: there is a
    // computation to save, and nothing charged to print.
    if constexpr (requires { w.CheckChargesExist(); }) {
        if (!w.CheckChargesExist()) {
            toSave = true;
            if constexpr (W::kGeneration.SaveOpenByTaggingState) toPrint = false;
        }
    }
    w.Claim.Opened(toPrint, toSave);
    FindTaggingOnRecord(w);
    w.ApplyButtons();

    const bool respread = ComputeOpeningAmounts(w);
    if constexpr (requires { w.AfterOpeningAmounts(); }) w.AfterOpeningAmounts();
    if (!app::profile::DistributesFromComputation()) w.cmdDistribute.Visible(false);

    // The saved case-rate amounts; the window opens with nothing to add, and, unless the generation opens
    // with Save for the owner, with nothing to save whatever its amounts computed (there to print).
    if constexpr (W::kGeneration.CaseRateFrames > 0) LoadA_CaseRateAmount(w, w.IdNum());
    if constexpr (!W::kGeneration.SaveOpenForOwner && !W::kGeneration.SaveOpenByTaggingState)
        w.Claim.OpensWithNothingToSave();
    if constexpr (W::kGeneration.SaveOpenWithoutTagging)
        if ((!app::Shared().isAllowSlashing || w.IsCataract) && !app::profile::AllocatesManually())
            w.Claim.OpensToSave();
    // What is stored no longer fits the bill billing changed under it: the computation spread again over the
    // bill as it stands is there to save (the buttons still follow the owner and the refusals).
    if (respread) w.Claim.OpensToSave();

    // The doctors as the computation opened: under a chosen case rate each share is his case shares. A share
    // saved otherwise is told (below), and what the window shows is there to save (the buttons still follow
    // the owner and the refusals), so that saved = shown once the clerk saves. A share saved without its
    // split is split over the case rates now that their fees are known, and that split is there to save.
    if (SplitSavedShares(w)) w.Claim.OpensToSave();
    if (DoctorsFromGrid(w).SharesAreCaseShares()) ShowTotalActualPF(w);
    const std::string sharesSavedOtherwise = DoctorSharesShownOtherThanSaved(w, savedShares);
    if (!sharesSavedOtherwise.empty()) w.Claim.OpensToSave();

    // The claim is read: the clerk is told of an endorsed account, and the preset may warn.
    snapshot.End();
    if (!sharesSavedOtherwise.empty()) ui::MsgBox(sharesSavedOtherwise, ui::vbInformation, "MESSAGE");
    w.Claim.Endorsed(TellEndorsedAccount(w));
    TellBillChangedSinceTagging(w.IdNum());
    w.ApplyButtons();
    w.PresetLateSubmission();
}

// The window's Form_Load: the opening; a step that fails leaves a half-filled window, so the clerk is told
// why and the window does not stay loaded on it (the next opening starts afresh and nothing half loaded can
// be saved over the claim's computation).
template <class W> void OpenOrUnload(W& w, bool& closeWithoutAsking) {
    closeWithoutAsking = false;
    try {
        OpenComputation(w);
    } catch (const std::exception& e) {
        w.CeilingsAwaitRuv = false;
        ComputeStatus("");
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbOKOnly | ui::vbCritical, "Medicare");
        closeWithoutAsking = true;
        w.Unload();
    }
}

} // namespace compute::common
