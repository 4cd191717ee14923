#pragma once
// Opening a computation window on one claim: the case-rate schedule the picker and the lists read, the
// tagging work of a claim not computed yet, the member types, the late-submission mark, who may work on
// the computation, the amounts a saved credit memo holds, and the window's keys.
//
// The templates use the window's chkRecompute, cmdSlashing, cmdDistribute, cmbType, chkLate, cmdPrint34,
// cmdSave, cmdCancel and lblPatInfo; its members IdNum(), Claim, ApplyButtons and kGeneration. The opening
// itself, one sequence for every generation, is OpenComputation.h.
#include <optional>
#include <string>

#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "claims/Availment.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"
#include "compute/common/Buttons.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/CreditMemo.h"
#include "compute/common/Save.h"
#include "rates/LateSubmission.h"

namespace compute::common {

// The case-rate schedule of the claim into the picker's hidden box: the current one, or the archived one
// for a claim before the current circular.
void PrepareCaseRateSchedule(const std::string& idNum);
// The member types of the suite's component, in its order.
std::vector<std::string> MemberTypeNames();
// The statements that empty a claim's tagging work when nothing is computed yet: this clerk's tagging rows
// only (another clerk may be tagging the same claim), and with tagging form "1" also the claim's
// compensable items, which belong to no one (the save builds them again from the saver's tagging).
void ClearUnsavedTaggingWork(const std::string& idNum);
// The signed-in clerk's tagging work of a claim; another clerk's tagging in progress is theirs. The lines of
// the pharmacy's location ('20') go too only where `pharmacyToo` (the tagging window of form "1" starts
// afresh on all of them; form "2" leaves the pharmacy's own).
void ClearOwnTaggingWork(const std::string& idNum, bool pharmacyToo);
// The first other user with tagging lines on the claim (by the number tagging keys them by), if any: that
// user's tagging is in progress, or done and not saved yet.
std::optional<std::string> TaggingOfAnotherUser(const std::string& idNum);

// The claim's statement of account (tbMedSOA) by charge category, as a manual allocation stored it: each
// line by its revenue centre's category, a line of what no item took by its label; `leavesOutRoom`: the
// room line 'RA' not counted.
ComputationModel::Allocation StoredAllocation(const std::string& idNum, bool leavesOutRoom);

// The insurer amounts a saved credit memo holds; none without a memo.
struct CreditMemoAmounts {
    double roomBoard = 0, drugs = 0, others = 0, operatingRoom = 0;
};
std::optional<CreditMemoAmounts> SavedCreditMemo(const std::string& idNum);

// The insurer amounts a saved credit memo holds, held again as an issued memo holds them (the computation
// gives the insurer nothing while it stands): a save that keeps the memo stores them as they are, rather
// than zeros or another claim's. Nothing without a saved memo.
template <class W> void HoldSavedCreditMemo(W& w) {
    const std::optional<CreditMemoAmounts> memo = SavedCreditMemo(w.IdNum());
    if (!memo) return;
    w.CreditMemoRoomBoard = memo->roomBoard;
    w.CreditMemoDrugs = memo->drugs;
    w.CreditMemoOthers = memo->others;
    w.CreditMemoOR = memo->operatingRoom;
    w.CreditMemo.issued = true;
    ModelIssuesCreditMemo(w);
}

// The clerk's charges of the claim found tagged, whenever and in whichever tagging window they were tagged
// (a generation without the Search, where tagging is what opens a claim): at the opening, and again when
// the window's own tagging returns (the tagging of form "2" is not saved from the window, so what it left
// is found as an earlier session's is). Under a chosen case type (the one the opening selects, or the
// clerk's later) the frames open as after a tagging here, and the claim is there to save and print as the
// generation's opening has it: where the hospital profile lets tagging do so (in-patient) or wherever
// (out-patient), but not where the hospital allocates packages by hand (the package's tagging or
// allocation decides there). Nothing of the opening's later steps takes it back: a computation under
// another case type of such a claim is saved as well.
template <class W> void FindTaggingOnRecord(W& w) {
    if constexpr (!W::kGeneration.CaseRateSearch) {
        if (!app::Shared().isAllowSlashing || !w.CheckCompensable()) return;
        bool saves = !W::kGeneration.TaggingSaveByProfile || app::profile::TaggingEnablesSave();
        if constexpr (W::kGeneration.CaseRateFrames > 0) saves = saves && !app::profile::AllocatesManually();
        w.Claim.TaggedOnRecord(saves);
    }
}

// The tagging work of a claim not computed yet; without tagging its buttons are hidden.
template <class W> void ClearUnsavedTagging(W& w) {
    const auto& s = app::Shared();
    if (!s.isAllowSlashing) {
        w.cmdSlashing.Visible(false);
        w.cmdDistribute.Visible(false);
        w.chkRecompute.Visible(false);
        return;
    }
    ClearUnsavedTaggingWork(w.IdNum());
}

// The case-rate codes go with the window: the next claim opened starts without them.
template <class W> void ClearCaseRateCodes(W& w) {
    if constexpr (W::kGeneration.CaseRateFrames >= 2) w.txtIcdCode2.Text("");
    if constexpr (W::kGeneration.CaseRateFrames >= 1) w.txtIcdCode1.Text("");
    // The descriptions are the picker's, beside its Search buttons.
    if constexpr (W::kGeneration.CaseRateSearch)
        for (int i = 0; i < W::kGeneration.CaseRateFrames; ++i)
            w.lblCaseRates(i).Caption("");
    w.FirstICDRVS("");
    w.SecondICDRVS("");
}

// The saved computation's "Hosp Claim" flag of claim `number` ("Y" where none is stored, "" without a
// saved computation); the window's IsMaximize and IsCataract follow the saved row (false without one).
template <class W> std::string LoadSavedPTB(W& w, const std::string& number) {
    w.IsMaximize = w.IsCataract = false;
    db::Recordset rs = app::Connection().Open(
        "Select isnull(isPTB, 'Y') isPTB, isnull(isMaximize,0) isMaximize, IsNull(isCataract,0) isCataract "
        "from Medicare..tbMedActual where IDNum = " +
        db::Quote(number));
    if (rs.IsEOF()) return {};
    w.IsMaximize = rs.Fields("isMaximize").ToBool();
    w.IsCataract = rs.Fields("isCataract").ToBool();
    return rs.Fields("isPTB").Text();
}

// The saved case type ("O", "I", "C", "D", Medic_GetMemberCaseType) into SavedCaseType and the options;
// a claim without one takes the admission's case letter "A" to "D" (Medic_GetCaseType) as "O", "I", "C",
// "D". Gives the saved row (at its end without one), whose other columns the generation reads.
template <class W> db::Recordset LoadSavedCaseType(W& w) {
    db::Recordset rs = app::Connection().Open("Medicare..Medic_GetMemberCaseType " + db::Quote(w.IdNum()));
    if (rs.IsEOF()) {
        const std::string letter = CaseType(w.IdNum());
        const std::string codes = "OICD";
        if (letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'D')
            SelectCaseType(w, std::string(1, codes[static_cast<std::size_t>(letter[0] - 'A')]));
        return rs;
    }
    w.SavedCaseType = rs.Fields("CaseType").Text();
    SelectCaseType(w, w.SavedCaseType);
    return rs;
}

// The member types, then the claim's (a member type the component does not list selects none).
template <class W> void LoadMemberTypes(W& w, const std::string& admission) {
    for (const std::string& name : MemberTypeNames())
        w.cmbType.AddItem(name);
    const int position = app::GetMemberType(admission) - 1;
    if (position >= 0 && position < w.cmbType.ListCount()) w.cmbType.ListIndex(position);
}

// Late submission, unless billing computed the claim.
template <class W> void LoadLateSubmission(W& w, const std::string& admission) {
    rates::LateSubmission& late = rates::LateSubmissionObject();
    const bool inBilling = late.ComputationInBilling(admission);
    w.Claim.LoadFiling(inBilling, !inBilling && late.IsLateSubmission(admission));
    w.ApplyButtons();
}

// "&Late Submission" ticked or unticked is the clerk's mark on the claim's state; the box shows the mark
// (common::ApplyControls), so a tick that repeats it changes nothing.
template <class W> void WireLateSubmission(W& w) {
    w.chkLate.Click = [&w] {
        const bool ticked = w.chkLate.Value() == 1;
        if (ticked != w.Claim.Late()) w.Claim.TickLate(ticked);
    };
}

// Only the clerk who saved the computation works on it. A claim nobody has computed yet is opened by
// tagging its charges; a hospital that does not tag has no such step, so there the frames are open to
// whoever computes the claim first.
// True when another clerk saved the computation; the window's buttons and frames follow.
template <class W> bool LoadOwnership(W& w) {
    w.Claim.Open(rt::Trim(app::EmployeeCode()), ComputationSavedBy(w.IdNum()));
    w.ApplyButtons();
    return w.Claim.SavedByAnother();
}

// An endorsed account is told when the claim is opened, before the clerk tags and chooses case rates for
// a save that would be refused (the save still checks). True when it is endorsed.
template <class W> bool TellEndorsedAccount(W& w) {
    std::string shown = rt::LTrim(w.lblPatInfo(W::kGeneration.NumberLabel).Caption());
    if (rt::Trim(shown).empty()) shown = rt::Trim(w.IdNum());
    if (!IsEndorsed(shown)) return false;
    TellEndorsed();
    return true;
}

// "&Late Submission" is decided once, when the claim is opened; from then on the box is the clerk's (an
// activation after a picker, a tagging window or a preview changes nothing). A claim whose computation is
// not saved yet and that billing did not compute: a bill closed before today ticks the box (with the
// warning), a bill still open unticks it, and a claim billing has no bill of is told to the clerk, the box
// left as loaded.
template <class W>
void PresetLateSubmission(W& w, bool savedComputation,
                          const std::string& procedure = "Medicare..Medic_GetBillingDateAndSysDate") {
    // A window touched without a claim (its layout read) has no bill to look for.
    if (rt::Trim(w.IdNum()).empty()) return;
    if (!savedComputation && !w.Claim.ComputedInBilling()) {
        switch (CheckBillingDate(w.IdNum(), procedure)) {
        case BillingCheck::OnTime:
            w.Claim.PresetLate(false);
            break;
        case BillingCheck::Late:
            w.Claim.PresetLate(true);
            break;
        case BillingCheck::NoBill:
            w.Claim.PresetLate(std::nullopt);
            ui::MsgBox("No bill of this claim was found in billing, so its late submission could not be checked. "
                       "Please tick LATE SUBMISSION if the claim is filed late.",
                       ui::vbOKOnly | ui::vbExclamation);
            break;
        }
    }
    w.ApplyButtons();
}

// The yearly 45-day warnings of the patient's confinements (OWWA, then PhilHealth), each a Yes/No question;
// false when the clerk stops at one. A window without the patient's hospital number has nothing to count.
// The days are counted from `startDate` ('MM/dd/yyyy') to the end of its year; empty counts the current year.
bool YearlyConfinementMayContinue(const std::string& hospNum, const std::string& startDate);

// The first day the claim's yearly days are counted from: 1 January of the year of the admission (or
// registration) date the header shows (claims::YearlyConfinementCountStart).
template <class W> std::string YearlyConfinementStartOf(const W& w) {
    return claims::YearlyConfinementCountStart(
        rt::DateTime::ParseText(rt::Trim(w.lblPatInfo(W::kGeneration.DateLabel).Caption())));
}

// The yearly warnings are asked once, at the first activation after an opening, before the clerk has done
// any work: a message box, picker, tagging window or preview closing over the window activates it again,
// and asking then would loop on "Yes" or drop the clerk's work on "No". "No" closes the window without the
// exit question. The window resets ConfinementDaysChecked at every opening. The days are those of the
// claim's own year (YearlyConfinementStartOf), in- and out-patient alike.
template <class W> void AskYearlyConfinementOnce(W& w) {
    if (w.ConfinementDaysChecked || !w.IsLoaded()) return;
    w.ConfinementDaysChecked = true;
    if (!YearlyConfinementMayContinue(w.PatientHospNum, YearlyConfinementStartOf(w))) w.UnloadWithoutAsking();
}

// Esc closes (with the closing question), F1 Parts 3 and 4, F2 Save, F3 Close, F4 Slashing: each key runs
// its button only while the button is enabled, and once.
template <class W> void ComputationKeyDown(W& w, int& KeyCode) {
    auto press = [&KeyCode](ui::CommandButton& b) {
        KeyCode = 0;
        if (b.Enabled()) b.Click();
    };
    switch (KeyCode) {
    case ui::vbKeyEscape:
        KeyCode = 0;
        w.Unload();
        break;
    case ui::vbKeyF1:
        press(w.cmdPrint34);
        break;
    case ui::vbKeyF2:
        press(w.cmdSave);
        break;
    case ui::vbKeyF3:
        press(w.cmdCancel);
        break;
    case ui::vbKeyF4:
        press(w.cmdSlashing);
        break;
    default:
        break;
    }
}

// Where the hospital tags charges and billing changed the claim's bill after they were tagged (a line cut
// or raised, a line taken away, a late line): the clerk is told, since the tagged amounts are those of the
// earlier bill until the tagging window of `form` (the hospital's by default) takes the new one; the
// message says how that form takes it.
void TellBillChangedSinceTagging(const std::string& idNum, const std::string& form);
void TellBillChangedSinceTagging(const std::string& idNum);
std::string BillChangedSinceTaggingMessage(const std::string& form);
std::string BillChangedSinceTaggingMessage(); // the hospital's form

} // namespace compute::common
