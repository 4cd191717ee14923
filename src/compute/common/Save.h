#pragma once
// Saving a computation, shared by the computation windows.
//
// The statements of a save, from the computation log to the audit row, run back to back in one
// transaction: a statement the server refuses, or an amount cell that is not a number, leaves the
// claim's previous computation exactly as it was, and the clerk sees "ERROR : " and the reason with the
// window still open. The guards (endorsed account, unpaid bill) run before the transaction: they stop the
// save with their message and nothing written.
//
// The computation's values (the bills, the insurer's and the patient's shares, the case rates' codes,
// package IDs, multipliers, amounts and professional fees) are the window's Model's, as it derived them:
// what the clerk sees is drawn from the same model, and a grid cell or a label is never read for them.
// Where the hospital has the clerk enter the patient's shares (they do not follow the bill) those are the
// clerk's entries in the grid. A generation that stores its package alone (kGeneration.AllCaseRateSave
// off) looks at its package list only to tell a list that shows no entry from NONE (PackageIdToStore).
//
// The templates read the window's other controls by their names (lblPatInfo, optPTB, chkLate, chkCM,
// txtCM, chkPackage, chkMaximize, optCataract, optMinor/optMedium/optMajor, cmbType, lblRUV, lblRVS,
// geDoctor, txtTotalActualPF) and use its members Model, IdNum, SavedEntry, CaseRatesMayBeClaimed,
// GetCase, CheckisDistribute, IsERCase, ClearCaseRateCodes, the credit-memo amounts,
// RefreshSlashedItems, SaveCompleted, SavedState, Claim (its owner and late mark), CloseAfterSave and its
// kGeneration. A window without the credit memo, the cataract choice, the operation types, the fees' total
// box, the emergency-room case or case-rate codes has no member of that name, and the save neither reads
// nor writes what it would hold (the older schedule's window has none of them).
//
// A computation saved by another clerk is theirs: the save refuses it, whichever button or route asked for
// it, before the supervisor is asked and again inside its transaction.
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/AuditLog.h"
#include "app/ClaimStamp.h"
#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "app/Utilities.h"
#include "claims/CaseRates.h"
#include "claims/EClaimsForms.h"
#include "compute/common/CaseRateFrames.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/CreditMemo.h"
#include "compute/common/DoctorGrid.h"
#include "compute/common/Generation.h"
#include "compute/common/Print.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "suite/Components.h"
#include "suite/Patient.h"
#include "platform/ui/Ui.h"
#include "rates/LateSubmission.h"

namespace compute::common {

// An out-patient registration ("...B" or "P..."), kept in the out-patient table; blanks around allowed.
bool IsOutPatientNumber(const std::string& number);
// An amount as a save stores it: to the cent as the grid shows it, in plain decimal text ("1234.5").
std::string SavedAmountText(rt::Money amount);
// The guards. An endorsed account may be adjusted only once VORA allowed it (isAdjust); the patient must
// have settled the bill, unless a package or a company pays for it. False with their message shown.
bool AccountMayBeAdjusted(const std::string& admission);
// The account is endorsed and VORA has not allowed an adjustment (isAdjust): what AccountMayBeAdjusted
// refuses, asked without a message.
bool IsEndorsed(const std::string& admission);
// The message of an endorsed account.
void TellEndorsed();
// The clerk who saved the claim's computation, none when no computation is saved; and the same as text
// ("" when none is saved).
std::optional<std::string> ComputationSavedBy(const std::string& idNum);
std::string SavedBy(const std::string& idNum);
// The claim's computation is saved by a clerk other than the signed-in one.
bool SavedByAnother(const std::string& idNum);
// The message of a computation another clerk saved: nothing is saved over it.
std::string NotOwnComputationMessage(const std::string& idNum);
// The code the computation row stores for the filing: 2 for a late submission (where the hospital
// files late submissions); an out-patient registration the hospital does not claim is filed as 2 too.
int FilingCode(bool lateSubmissionsFiled, bool lateTicked, bool hospitalClaims, bool registration);
bool BillSettled(const std::string& idNum, bool package);
// The computation log: a first computation, or a recomputation by the same or another user.
void WriteComputationLog(const std::string& idNum, bool refreshed);
// The claim's compensable items, built again from the saver's tagging (hospitals that tag, but not with
// the third tagging form).
void WriteCompensableItems(const std::string& idNum);
// One row per doctor of the doctors' fees with a code; the cells go as the model holds them. With
// `splitRows` (split case rates) each doctor's package row too, with the totals. With `caseShares` (a grid
// with "1st Case" and "2nd Case") each doctor's split of his share over the case rates, whatever the
// hospital's setting: the reopened window shows the split the clerk saved.
struct DoctorTotals {
    std::string TotalActualPF, FirstCasePF, SecondCasePF;
};
// `memoStands`: a credit memo stands, the insurer pays no doctor, and no case holds a share of a doctor.
void WriteDoctors(const DoctorFeeModel& doctors, const std::string& idNum, const DoctorTotals& totals,
                  bool splitRows, bool caseShares, bool memoStands = false);
// The late-submission rule: false (with a warning) when billing closed the bill before today, false
// without a warning when the admission is unknown.
// `procedure` reads the bill's closing date (the out-patient registration's: "Medic_GetBillingDateAndSysDateOP").
bool ComputeOK(const std::string& idNum,
               const std::string& procedure = "Medicare..Medic_GetBillingDateAndSysDate");
// The same rule with its three answers: the bill is still open or was closed today; it was closed before
// today (the clerk warned, as ComputeOK warns); billing has no bill of the claim (nothing said).
enum class BillingCheck { OnTime, Late, NoBill };
BillingCheck CheckBillingDate(const std::string& idNum,
                              const std::string& procedure = "Medicare..Medic_GetBillingDateAndSysDate");

namespace save_detail {

inline bool Ticked(const ui::CheckBox& c) {
    return c.Value() == ui::vbChecked;
}

// The admission number as the window's header shows it (the age: common::ShownAge).
template <class W> std::string Shown(const W& w) {
    return w.lblPatInfo(W::kGeneration.NumberLabel).Caption();
}
constexpr bool kInPatient(const Generation& g) {
    return g.PatientKind == 1;
}
// The split case rates' rows and procedures: the all-case-rate save's, where the hospital splits them.
template <class W> bool SplitsCaseRates() {
    return W::kGeneration.AllCaseRateSave && app::Shared().isallowSplitCaserate;
}
// Sets a patient row's mark `column` of `table` to `value` (0 or 1) for the registration `idNum`. A mark
// that already holds the value is not written again: even an update that changes no row would lock the
// patients' file and make the save's commit one over two files.
void SetPatientMark(const std::string& table, const std::string& column, const std::string& value,
                    const std::string& idNum);

} // namespace save_detail

// The refusals a window checks before anything is saved or printed: a chosen case rate that may not be
// claimed, a credit memo without its number. A window without such a check refuses nothing here.
template <class W> bool MayBeSavedOrPrinted(W& w) {
    if constexpr (requires { w.CaseRatesMayBeClaimed(); })
        if (!w.CaseRatesMayBeClaimed()) return false;
    return true;
}
// Where the hospital allocates a case rate by hand, a computation whose allocation left the charges outside
// room and board nothing (no revenue centre listed to allocate to, or none given an amount, and nothing
// there to claim instead) is saved with a hospital share of nothing there only once the clerk has been told
// and says so.
template <class W> bool HandAllocationMayBeSaved(W& w) {
    if constexpr (!requires { w.cmdManual; }) {
        return true;
    } else {
        const ComputationModel& m = w.Model;
        if (!app::profile::AllocatesManually() || !m.AnyCaseRateChosen() || !m.ManualAllocation() ||
            m.CreditMemoIssued())
            return true;
        for (int c = kDrugs; c <= kOR; ++c)
            if (m.SourceOf(c) != ComputationModel::Source::Allocation || m.Insurer(c) != rt::Money()) return true;
        const std::string told =
            W::kGeneration.NothingAllocatedSpreadsCompensable
                ? "Nothing of the case rates could be allocated to this claim's charges outside room and board: "
                  "the allocation by hand gave them nothing, and nothing there is compensable."
                : "Nothing of the package was allocated to this claim's charges outside room and board.";
        app::ReadSnapshot::EndBeforeDialog();
        return ui::MsgBox(told + " The hospital's share there would be saved as 0.00.\n\nSave the computation as "
                                 "it is?",
                          ui::vbYesNo | ui::vbQuestion, "MESSAGE") == ui::vbYes;
    }
}

// Where the claim goes to the insurer by its case rates, the eClaims file refuses one whose hospital's and
// doctors' shares come to more than the case rates claimed (nothing, where no case rate is chosen): the
// clerk is told so by the save that would store it, in words; "" when the file takes it (or the generation
// files no case rates, or a credit memo holds every share).
template <class W> std::string RefusedByEClaimsFile(W& w) {
    if constexpr (!W::kGeneration.AllCaseRateSave) {
        return {};
    } else {
        const ComputationModel& m = w.Model;
        if (m.CreditMemoIssued() || (!m.AnyCaseRateChosen() && !PaidByCaseRates(W::kGeneration))) return {};
        // The case rates as claimed: their hospital parts and their doctors' parts (nothing without one).
        const rt::Money hospital = m.TotalInsurer(), doctors = DoctorsFromGrid(w).TotalShare(),
                        claimed = m.TotalCaseRateAmount() + m.TotalProfessionalFee();
        if (!claims::BenefitsAboveCaseRates(hospital, doctors, claimed)) return {};
        auto amount = [](rt::Money a) { return rt::Format(a, "###,###,##0.00"); };
        // Without a case rate no share is paid: the shares would be stored as the insurer's all the same.
        if (!m.AnyCaseRateChosen())
            return "No case rate is chosen: the hospital's share of " + amount(hospital) +
                   " and the doctors' shares of " + amount(doctors) +
                   " are paid by no case rate, and the eClaims file will refuse this claim until a case rate is "
                   "chosen in this window.";
        return "The hospital's share of " + amount(hospital) + " and the doctors' shares of " + amount(doctors) +
               " come to " + amount(hospital + doctors) + ", more than the case rates claimed come to (" +
               amount(claimed) + "): the eClaims file will refuse this claim until the shares are lowered in this "
               "window.";
    }
}

template <class W> bool MayBeSaved(W& w) {
    if (!MayBeSavedOrPrinted(w)) return false;
    // The amounts the save stores, as the entry window checks its own: a cell that is no amount is named.
    constexpr GridRows rows = RowsOf(W::kGeneration);
    if (!app::GridAmountsAreValid(w.geCompute, rows.first, rows.last, 1, 3)) return false;
    if (!HandAllocationMayBeSaved(w)) return false;
    // The doctors' fees and the file's refusal in one question: what a Yes stores, and what it will meet.
    if (!DoctorFeesMayBeSaved(w, RefusedByEClaimsFile(w))) return false;
    // Every window with a credit memo: one ticked without its number would be stored without it.
    if constexpr (requires { w.chkCM; w.txtCM; })
        if (!CreditMemoMayBeSaved(w)) return false;
    return true;
}

// A place without a case rate is stored as the lists store NONE ("1"), also where the generation has no
// frame for it and nothing was ever chosen there.
inline std::string StoredPackageId(const ComputationModel::CaseRate& rate) {
    const std::string id = rt::Trim(rate.packageId);
    return id.empty() ? "1" : id;
}
// A case rate's multiplier as stored: where none is chosen in that place, the generation's own
// (MultiplierWithoutCaseRate), whatever the window still holds of an earlier pick.
inline std::string StoredMultiplier(const ComputationModel& m, int index, const Generation& g) {
    return db::Quote(rt::PlainNumber(m.CaseRateChosen(index) ? m.CaseRateAt(index).multiplier
                                                             : g.MultiplierWithoutCaseRate));
}
// The package a save without the all-case-rate columns stores: the model's first case rate; else the
// package the list shows (NONE as "1"; a package chosen for an admission before the benefits date, which
// the computation does not price, is still the claim's package). Where the list shows no entry at all, it
// could not show the claim's package (one no longer active) and the clerk chose nothing since: nothing is
// stored, and the claim keeps its package rather than the list's empty text.
template <class W> std::optional<std::string> PackageIdToStore(const W& w) {
    const ComputationModel::CaseRate& first = w.Model.CaseRateAt(0);
    if (first.Chosen()) return rt::Trim(first.packageId);
    const std::string shown = rt::Trim(PackageIdText(w, 0));
    if (shown.empty()) return std::nullopt;
    return shown;
}

// ---- The guards ----------------------------------------------------------------------------------------

// They only read, and run before the save's transaction opens.
template <class W> bool SaveAllowed(W& w) {
    // An unknown registration shows no number: the claim's own number stands for it.
    std::string shown = rt::LTrim(save_detail::Shown(w));
    if (rt::Trim(shown).empty()) shown = rt::Trim(w.IdNum());
    if (!AccountMayBeAdjusted(shown)) return false;
    if constexpr (save_detail::kInPatient(W::kGeneration)) {
        if (w.Claim.HospitalClaim()) return true;
        return BillSettled(w.IdNum(), w.chkPackage.Value() == 1);
    } else {
        return true; // a registration's bill is settled at the clinic
    }
}

// ---- The steps that write, in their order --------------------------------------------------------------

// The twelve amounts a save stores (room and board, drugs, others, O.R. of the bill, the insurer's share and
// the patient's share), each to the cent, from the model; a generation without room and board gives 0 for it.
template <class W> std::vector<std::string> SavedAmounts(const W& w) {
    const ComputationModel& m = w.Model;
    const bool patientFollowsBill = PatientFollowsBill(w);
    std::vector<std::string> amounts;
    for (int col = kActualHB; col <= kPatient; ++col)
        for (int category = 1; category <= ComputationModel::kCategories; ++category) {
            if (!W::kGeneration.RoomAndBoard && category == 1) {
                amounts.push_back("0");
                continue;
            }
            rt::Money amount = col == kActualHB ? m.Bill(category) : col == kMedicare ? m.Insurer(category)
                                                                                       : m.Patient(category);
            // The clerk's own patient shares, where the hospital has them entered rather than computed.
            if (col == kPatient && !patientFollowsBill)
                amount = GridMoney(w.geCompute, Row<W>(category), kPatient);
            amounts.push_back(SavedAmountText(amount));
        }
    return amounts;
}

// The case rates' amounts as the procedures store them ("0" for a place without one).
template <class W> std::string SavedCaseRateAmount(const W& w, int index) {
    return rt::PlainNumber(w.Model.CaseRateAmount(index));
}

// An out-patient registration's computation row, through the claim object (room and board 0), and with
// split case rates also the package row with the two case-rate amounts.
template <class W> void WriteRegistrationRow(W& w, const std::string& lateCode) {
    const std::vector<std::string> amounts = SavedAmounts(w);
    std::vector<double> v;
    for (const auto& a : amounts)
        v.push_back(rt::CDbl(a));
    const std::string idNum = rt::Trim(w.IdNum());
    // The patient of the registration the window opened: the suite's patient component may hold another
    // registration by now (a window opened meanwhile reads its own into it).
    std::string hospNum;
    if constexpr (requires { w.PatientHospNum; }) hospNum = w.PatientHospNum;
    else hospNum = app::PatientObject().clsOutPatient.HospitalNumber;
    const double ruv = rt::Val(w.lblRUV.Caption());
    const std::string rvs = w.lblRVS.Caption();
    app::ClaimObject().Amounts.Computation.SaveComputation(
        idNum, hospNum, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11],
        app::EmployeeCode(), std::stoi(lateCode), W::kGeneration.PatientKind, ruv, rvs, true);
    if (!save_detail::SplitsCaseRates<W>()) return;
    std::string args = db::Quote(idNum) + "," + db::Quote(hospNum);
    for (const auto& a : amounts)
        args += "," + db::Quote(a);
    app::Connection().Execute(
        "Medic_SaveActualComputation_New_Package " + args + "," + db::Quote(app::EmployeeCode()) + "," +
        db::Quote(lateCode) + "," + db::Quote(rt::PlainNumber(W::kGeneration.PatientKind)) + "," +
        db::Quote(rt::PlainNumber(ruv)) + "," + db::Quote(rvs) + ", " +
        db::Quote(SavedCaseRateAmount(w, 0)) + "," + db::Quote(SavedCaseRateAmount(w, 1)));
}

// The computation row: all amounts quoted when the hospital claims, bare when it does not. In the GEBA
// emergency-room case the out-patient's own numbers stand for the admission's.
template <class W> void WriteComputationRow(W& w, bool hospitalClaims, const std::string& lateCode) {
    app::SharedState& s = app::Shared();
    if constexpr (!save_detail::kInPatient(W::kGeneration)) {
        WriteRegistrationRow(w, lateCode);
    } else {
    db::Connection& c = app::Connection();
    bool er = false;
    if constexpr (requires { w.IsERCase(); }) er = w.IsERCase();
    const std::vector<std::string> amounts = SavedAmounts(w);
    const std::string user = db::Quote(app::EmployeeCode());
    const std::string ruv = rt::PlainNumber(rt::Val(w.lblRUV.Caption()));
    suite::PatientRecord& patient = er ? static_cast<suite::PatientRecord&>(s.PatientObject->clsOutPatient)
                                       : static_cast<suite::PatientRecord&>(s.PatientObject->clsAdmission);
    const std::string adm = db::Quote(er ? patient.IDNumber : rt::Trim(w.IdNum()));
    const std::string hosp = db::Quote(patient.HospitalNumber);

    if (hospitalClaims) {
        // This procedure takes the amounts, the late code and the RUV as texts.
        std::string args = adm + "," + hosp;
        for (const auto& a : amounts)
            args += "," + db::Quote(a);
        const std::string tail = "," + user + "," + db::Quote(lateCode) + ",";
        const std::string rvs = "," + db::Quote(ruv) + "," + db::Quote(rt::Trim(w.lblRVS.Caption()));
        c.Execute("Medicare..Medic_SaveActualComputation_New " + args + tail + (er ? "'2'" : "'1'") + rvs);
        if (!er && save_detail::SplitsCaseRates<W>()) {
            std::string split = db::Quote(rt::Trim(w.lblPatInfo(3).Caption())) + "," +
                                db::Quote(s.PatientObject->clsAdmission.HospitalNumber);
            for (const auto& a : amounts)
                split += "," + db::Quote(a);
            c.Execute("Medicare..Medic_SaveActualComputation_New_Package " + split + tail + "'1'" + rvs +
                      ", " + db::Quote(SavedCaseRateAmount(w, 0)) + "," + db::Quote(SavedCaseRateAmount(w, 1)));
        }
    } else {
        std::string args = adm + "," + hosp;
        for (const auto& a : amounts)
            args += "," + a;
        c.Execute("Medicare..Medic_SaveActualComputationNew " + args + "," + user + "," + ruv + "," +
                  db::Quote(w.lblRVS.Caption()));
    }
    }
}

// The "Hosp Claim", maximize and cataract flags with the chosen packages and their multipliers. Without
// the all-case-rate save: the flags the window has (the cataract choice only where it offers one) and the
// first package alone, where the generation has case rates.
template <class W> void WriteFlags(W& w, char isPTB) {
    const std::string caption = db::Quote(rt::Trim(w.IdNum()));
    const ComputationModel& m = w.Model;
    if constexpr (!W::kGeneration.AllCaseRateSave) {
        std::string sql = "Update Medicare..tbMedActual set isPTB = " + db::Quote(std::string(1, isPTB));
        if (app::Shared().isAllowMaximize)
            sql += std::string(", isMaximize = ") + (w.chkMaximize.Value() != ui::vbUnchecked ? "1" : "0");
        if constexpr (requires { w.optCataract; })
            sql += std::string(", isCataract = ") + (w.optCataract(0).Value() ? "1" : "0");
        if constexpr (W::kGeneration.CaseRateFrames > 0)
            if (const std::optional<std::string> package = PackageIdToStore(w))
                sql += ", PackageID = " + db::Quote(*package);
        app::Connection().Execute(sql + " where IDNum = " + caption);
    } else {
        const std::string cataract = w.optCataract(0).Value() ? "1" : "0";
        const std::string first = db::Quote(StoredPackageId(m.CaseRateAt(0)));
        const std::string second = db::Quote(StoredPackageId(m.CaseRateAt(1)));
        const std::string multipliers = StoredMultiplier(m, 0, W::kGeneration);
        const std::string secondMultiplier = StoredMultiplier(m, 1, W::kGeneration);
        const std::string head =
            "Update Medicare..tbMedActual set isPTB = " + db::Quote(std::string(1, isPTB)) + ", ";
        std::string sql;
        if (app::Shared().isAllowMaximize)
            sql = head + "isMaximize = " + (w.chkMaximize.Value() != ui::vbUnchecked ? "1" : "0") + ", " +
                  " isCataract = " + cataract + ", PackageID = " + first + ", " +
                  " PackageIDSecondary = " + second + ", FirstMultiplier = " + multipliers + ", " +
                  " SecondMultiplier = " + secondMultiplier + " where IDNum = " + caption;
        else
            sql = head + "isCataract = " + cataract + ", " + " PackageID = " + first +
                  ", PackageIDSecondary = " + second + ", " + " FirstMultiplier = " + multipliers +
                  ", SecondMultiplier = " + secondMultiplier + " " + " where IDNum = " + caption;
        app::Connection().Execute(sql);
    }
}

// The split case rates' package row, when the hospital claims and splits its case rates.
template <class W> void WriteSplitPackage(W& w) {
    const ComputationModel& m = w.Model;
    app::Connection().Execute(
        "Update Medicare..tbMedActual_Package set PackageID = " +
        db::Quote(StoredPackageId(m.CaseRateAt(0))) + ", " +
        " PackageIDSecondary = " + db::Quote(StoredPackageId(m.CaseRateAt(1))) +
        ", FirstMultiplier = " + StoredMultiplier(m, 0, W::kGeneration) + ", " +
        " SecondMultiplier = " + StoredMultiplier(m, 1, W::kGeneration) +
        ", FirstICDRVS = " + db::Quote(rt::Trim(m.CaseRateAt(0).code)) +
        ", SecondICDRVS = " + db::Quote(rt::Trim(m.CaseRateAt(1).code)) + " " +
        " where IDNum = " + db::Quote(rt::Trim(w.IdNum())));
}

// The case type, the credit memo and the operation type (where the window offers them), the case-rate
// amounts, the member type and the late-submission mark.
template <class W> void WriteClassification(W& w) {
    db::Connection& c = app::Connection();
    const std::string adm = db::Quote(rt::Trim(w.IdNum()));
    const std::string user = db::Quote(app::EmployeeCode());
    if (app::profile::TracksQualityObjective())
        c.Execute("sp_Medic_UpdateQualityObjective " + adm + "," +
                  db::Quote(app::GetUserName(app::EmployeeCode())) + ", '2', '', " + user);
    c.Execute("Medic_UpdateCaseType " + adm + ", " + db::Quote(w.GetCase()));
    if constexpr (requires { w.chkCM; }) {
        if (save_detail::Ticked(w.chkCM))
            c.Execute("Medicare.dbo.Medic_SaveCM " + adm + "," + rt::PlainNumber(w.CreditMemoRoomBoard) + "," +
                      rt::PlainNumber(w.CreditMemoDrugs) + "," + rt::PlainNumber(w.CreditMemoOthers) + "," +
                      rt::PlainNumber(w.CreditMemoOR) + "," + db::Quote(rt::Trim(w.txtCM.Text())) + "," + user);
        else
            c.Execute("Delete Medicare..tbMedCM Where IdNum = " + adm);
    }
    const std::string idNum = db::Quote(w.IdNum());
    if constexpr (save_detail::kInPatient(W::kGeneration) && requires { w.optMinor; }) {
        const std::string operation = w.optMinor.Value()    ? "1"
                                      : w.optMedium.Value() ? "2"
                                      : w.optMajor.Value()  ? "3"
                                                            : "";
        c.Execute("Update Medicare..tbMedActual Set OperationType = " + db::Quote(operation) +
                  " Where IdNum = " + idNum);
    }
    // The professional fee is stored in whole pesos.
    if constexpr (W::kGeneration.AllCaseRateSave)
        c.Execute("Update Medicare..tbMedActual Set FirstICDRVSAmount = " + db::Quote(SavedCaseRateAmount(w, 0)) +
                  ",SecondICDRVSAmount = " + db::Quote(SavedCaseRateAmount(w, 1)) + ", FPAmount = " +
                  db::Quote(rt::Format(w.Model.TotalProfessionalFee().ToDouble(), "######")) +
                  " Where IdNum = " + idNum);
    // No member type chosen (the saved one was not in the list) keeps the claim's own: 0 is none.
    if (w.cmbType.ListIndex() >= 0)
        c.Execute("Medicare..Medic_UpdateMemberType " + adm + ", " +
                  db::Quote(rt::PlainNumber(w.cmbType.ListIndex() + 1)));
    rates::LateSubmissionObject().UpdateLateSubmission(w.IdNum(), w.Claim.Late());
}

// The insurer's statement of account, when the insurer pays something on a hospital claim. Otherwise a
// generation that says so deletes the one saved before: the claim no longer holds the insurer's amounts.
// Without the all-case-rate save the statement has no senior/PWD or split forms.
template <class W> void WriteStatementOfAccount(W& w) {
    app::SharedState& s = app::Shared();
    constexpr bool inPatient = save_detail::kInPatient(W::kGeneration);
    db::Connection& c = app::Connection();
    if (inPatient && (rt::CCur(SavedAmountText(w.Model.TotalInsurer())) == rt::Money() || !w.Claim.HospitalClaim())) {
        if constexpr (W::kGeneration.DeletesStatementWhenUnclaimed) {
            std::string shown = rt::Trim(save_detail::Shown(w));
            if (shown.empty()) shown = rt::Trim(w.IdNum());
            c.Execute("Delete Medicare..tbMedSOA where IDNum = " + db::Quote(shown));
        }
        return;
    }
    // Where the hospital allocates by hand, a claim whose shares are the clerk's allocation has it as its
    // statement: rebuilt from the category totals, it would lose which items the clerk gave the amounts to.
    // Shares not allocated (nothing allocated, typed over it) have the statement of their totals.
    if (app::profile::AllocatesManually() && w.Model.SharesFollowAllocation()) return;
    const bool split = save_detail::SplitsCaseRates<W>();
    const std::string args = db::Quote(rt::Trim(w.IdNum())) + "," + db::Quote(app::EmployeeCode());
    auto plain = [&] {
        c.Execute("Medic_SavePHICSOA " + args);
        if (split) c.Execute("Medic_SavePHICSOA_Package " + args);
    };
    if (s.SlashingForm == "3") {
        plain();
    } else if (w.CheckisDistribute()) {
        c.Execute("Medic_SavePHICSOANew " + args);
    } else if (W::kGeneration.AllCaseRateSave &&
               (inPatient ? s.isAlloSeniorDiscountPhic || s.isAllowPWDDiscountPhic
                          : s.isAlloSeniorDiscountPhicOut || s.isAllowPWDDiscountPhicOut)) {
        if (app::IsPWD(w.IdNum()) || rt::Val(ShownAge(w)) >= 60) {
            c.Execute("Medic_SavePHICSOA_Senior " + args);
            if (split) c.Execute("Medic_SavePHICSOA_Senior_Package " + args);
        } else {
            plain();
        }
    } else {
        plain();
    }
}

// The chosen case-rate codes are stored whether or not the hospital tags charges: without them a
// reopened computation would show no case rate and could not be saved or printed again.
template <class W> void WriteCaseRateCodes(W& w) {
    app::Connection().Execute(
        "Update Medicare..tbMedActual set FirstICDRVS = " + db::Quote(w.Model.CaseRateAt(0).code) +
        ", SecondICDRVS = " + db::Quote(w.Model.CaseRateAt(1).code) + " " +
        " where IDNum = " + db::Quote(rt::Trim(w.IdNum())));
}

// The patient's account open for adjustment again, and the hemodialysis mark of a hemodialysis case rate
// (a mark of the all-case-rate save, which has the case-rate codes).
template <class W> void WritePatientMarks(W& w) {
    std::string caption = rt::LTrim(save_detail::Shown(w)); // the left-trimmed admission number
    if (rt::Trim(caption).empty()) caption = rt::Trim(w.IdNum());
    save_detail::SetPatientMark(
        IsOutPatientNumber(caption) ? "Patient_Data..tbOutPatient" : "Patient_Data..tbPatient", "isAdjust", "0",
        caption);
    if constexpr (!W::kGeneration.AllCaseRateSave) {
        return;
    } else if constexpr (save_detail::kInPatient(W::kGeneration)) {
        for (int i : {0, 1})
            if (rt::Trim(w.Model.CaseRateAt(i).code) == "90935")
                save_detail::SetPatientMark("Patient_Data..tbPatient", "isHemodialysis", "1", caption);
    } else {
        // A registration is a hemodialysis one when either case rate is a hemodialysis code; the mark is
        // written once, so that one code cannot undo what the other set.
        bool hemodialysis = false;
        for (int i : {0, 1})
            hemodialysis = hemodialysis || claims::IsHemodialysisMarkCode(w.Model.CaseRateAt(i).code);
        save_detail::SetPatientMark("Patient_Data..tbOutPatient", "isHemodialysis", hemodialysis ? "1" : "0",
                                    rt::Trim(w.IdNum()));
    }
}

// Everything a save writes, from the computation log on. Written only for a save that the guards let
// through; throws on a refused statement or an amount cell that is not a number.
template <class W> void WriteComputation(W& w, const std::string& lateCode) {
    app::SharedState& s = app::Shared();
    db::Connection& c = app::Connection();
    const std::string adm = db::Quote(rt::Trim(w.IdNum()));

    WriteComputationLog(w.IdNum(), w.RefreshSlashedItems);

    ui::desktop().StatusText(1, "Saving Medicare Computations...");
    const bool hospitalClaims = w.Claim.HospitalClaim();
    WriteComputationRow(w, hospitalClaims, lateCode);
    WriteFlags(w, hospitalClaims ? 'Y' : 'N');
    if (hospitalClaims && save_detail::SplitsCaseRates<W>()) WriteSplitPackage(w);
    ui::desktop().StatusText(1, "");
    w.SavedEntry(true);

    WriteClassification(w);
    c.Execute("Delete tbMedActualDoctor Where IdNum = " + adm);
    if (s.isAllowSlashing) WriteStatementOfAccount(w);
    if constexpr (W::kGeneration.AllCaseRateSave) WriteCaseRateCodes(w);
    WriteCompensableItems(w.IdNum());
    WritePatientMarks(w);
    constexpr bool inPatient = save_detail::kInPatient(W::kGeneration);
    // The doctors' fee lines of the bill, by the generation's revenue code.
    if (app::profile::RemovesDoctorsBillLines())
        c.Execute(std::string(inPatient ? "Delete Billing..tbBilldailyBill where RevenueID = "
                                        : "Delete Billing..tbBillOPdailyOut where RevenueID = ") +
                  db::Quote(W::kGeneration.DoctorsBillRevenue) + " and IDNum = " + adm);
    // The claim's doctor rows are kept, at every hospital: other windows store on them what the computation
    // never shows (the services and their dates, the doctor's name, TIN and accreditation, the doctor's
    // payment). WriteDoctors changes only the fees and roles, and drops the doctors taken out of the grid.
    WriteDoctors(w.DoctorFees, w.IdNum(),
                 {rt::Format(w.DoctorFees.TotalShare(), "#######0.00"), rt::PlainNumber(w.Model.ProfessionalFee(0)),
                  rt::PlainNumber(w.Model.ProfessionalFee(1))},
                 save_detail::SplitsCaseRates<W>(), DoctorRulesOf<W>().caseShares, w.Model.CreditMemoIssued());
    // The package statement of this claim's patient, asked here: the main window's selected row may be
    // another admission's, or none (the Discharge list's confinements).
    if (inPatient && !app::PackageOfAdmission(w.IdNum()).empty())
        c.Execute("Billing..sp_VORA_LoadSOA_PackagePHIC " + adm);
}

// ---- What the save stores, as the window shows it --------------------------------------------------------

// Everything of the window that a save reads, as one text: equal texts, nothing to save. A window that
// closes asks first when its computation changed since the last save (SavedState).
template <class W> std::string ShownComputation(W& w) {
    std::string s;
    auto add = [&s](const std::string& text) {
        s += text;
        s += '\x1f';
    };
    auto grid = [&](const ui::EditGrid& g) {
        add(std::to_string(g.Rows()));
        for (int r = 1; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c)
                add(g.TextMatrix(r, c));
    };
    grid(w.geCompute);
    grid(w.geDoctor);
    for (bool on : {!w.Claim.HospitalClaim(), w.Claim.HospitalClaim(), CataractChosen(w)})
        add(on ? "1" : "0");
    for (const ui::CheckBox* box : {&w.chkLate, &w.chkMaximize})
        add(std::to_string(box->Value()));
    if constexpr (requires { w.chkCM; }) add(std::to_string(w.chkCM.Value()));
    if constexpr (requires { w.chkPackage; }) add(std::to_string(w.chkPackage.Value()));
    if constexpr (requires { w.optMinor; })
        add(std::string(w.optMinor.Value() ? "1" : "") + (w.optMedium.Value() ? "2" : "") +
            (w.optMajor.Value() ? "3" : ""));
    add(w.GetCase());
    add(std::to_string(w.cmbType.ListIndex()));
    if constexpr (requires { w.txtCM; }) add(w.txtCM.Text());
    for (int i : {0, 1}) {
        add(PackageIdText(w, i));
        add(PackageAmountText(w, i));
        add(CaseRateFeeText(w, i));
    }
    add(CaseRateCodeText(w, 0));
    add(CaseRateCodeText(w, 1));
    add(std::to_string(MultiplierOf(w, 0)) + "x" + std::to_string(MultiplierOf(w, 1)));
    add(CaseRatesFeeCaption(w));
    add(w.lblRUV.Caption());
    add(w.lblRVS.Caption());
    if constexpr (requires { w.txtTotalActualPF; }) add(w.txtTotalActualPF.Text());
    return s;
}

// Closing asks first unless a save ran to its end and nothing changed since. (A save that closed the
// window leaves no state to compare.)
template <class W> bool ClosingMayAskNothing(W& w) {
    if (!w.SaveCompleted) return false;
    return w.SavedState.empty() || w.SavedState == ShownComputation(w);
}

// ---- The save ------------------------------------------------------------------------------------------

// What a save stored is the claim's saved computation from now on: the model shows it as stored until a
// gesture computes the claim again, so a later step that brings the saved amounts back (a change of case
// or member type) brings back these, not those of the opening. The saved case type goes with them.
template <class W> void ModelKnowsSaved(W& w, const std::vector<std::string>& amounts) {
    ComputationModel::Stored stored;
    for (std::size_t i = 0; i < ComputationModel::kCategories; ++i) {
        stored.insurer[i] = rt::CCur(amounts[ComputationModel::kCategories + i]);
        stored.patient[i] = rt::CCur(amounts[2 * ComputationModel::kCategories + i]);
    }
    stored.patientFollowsBill = PatientFollowsBill(w);
    if (W::kGeneration.RoomAndBoard) stored.roomBoardBill = rt::CCur(amounts[0]);
    w.Model.ShowSaved(stored);
    // The window's saved computation from now on, with the RUV and RVS the save stored beside it.
    w.SavedComputation =
        ComputationClaim::KnownSaved{stored, rt::Val(w.lblRUV.Caption()), rt::Trim(w.lblRVS.Caption())};
    const std::string caseType = w.GetCase();
    if (!caseType.empty()) w.SavedCaseType = caseType;
    w.SavedComputationFound = true;
}

// Refused inside the save's transaction: the claim's computation is another clerk's.
class NotOwnComputation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whether the save checks what it stores and asks the supervisor itself, or runs inside a gesture that has
// done both already (a print that saves first): one question of each kind per gesture, so the clerk is not
// asked twice ("… Save the computation as it is?" answered Yes and then No would save nothing and print
// nothing), and a save the supervisor has just allowed is not refused by a second prompt.
enum class SaveVerification { Ask, AlreadyVerified };

// The Save button: the checks, the supervisor's verification, the guards, then every statement and the
// audit row in one transaction. The window closes afterwards unless Distribute or a print asked it to stay
// open (CloseAfterSave).
// True when the save ran to its end.
template <class W> bool SaveComputation(W& w, SaveVerification verification = SaveVerification::Ask) {
    app::SharedState& s = app::Shared();
    // The header's number; an unknown registration shows none, and the claim's own number stands for it.
    const std::string shown = rt::Trim(save_detail::Shown(w));
    if (!shown.empty()) w.IdNum(shown);
    const std::string idNum = rt::Trim(w.IdNum());
    w.IdNum(idNum);
    if (idNum.empty()) {
        ui::MsgBox("There is no claim number to save the computation under.", ui::vbOKOnly | ui::vbExclamation);
        return false;
    }
    // A refused case rate is never saved, whatever enabled Save. A gesture that verified the save has
    // checked it just before, and its clerk's answers stand.
    if (verification == SaveVerification::Ask && !MayBeSaved(w)) return false;
    // Another clerk's computation is theirs, whichever button or route asked for the save; told before
    // the supervisor is asked for anything.
    if (SavedByAnother(idNum)) {
        ui::MsgBox(NotOwnComputationMessage(idNum), ui::vbOKOnly | ui::vbInformation, "MESSAGE");
        return false;
    }
    const std::string audit = "Adm#: " + idNum + " - Click Save Computation";

    if (verification == SaveVerification::Ask && !Verified(W::kGeneration, "Save")) {
        app::InsertLog(app::EmployeeCode(), audit, rt::Trim(idNum));
        return false;
    }

    const std::string lateCode = std::to_string(FilingCode(s.isAllowLateSubmission, w.Claim.Late(),
                                                           w.Claim.HospitalClaim(),
                                                           !save_detail::kInPatient(W::kGeneration)));
    const bool savedBefore = w.SavedEntry();
    // What this save stores, as the model now derives it; the model shows it as saved afterwards.
    const std::vector<std::string> amounts = SavedAmounts(w);
    try {
        // The guards ask the clerk before anything is written, so no message waits while the save holds
        // the claim, and a refused save leaves no trace of itself.
        if (!SaveAllowed(w)) return false;
        db::Transaction transaction(app::Connection());
        // Read again under the save's lock: another clerk may have saved the claim since the window opened.
        if (SavedByAnother(idNum)) throw NotOwnComputation(NotOwnComputationMessage(idNum));
        WriteComputation(w, lateCode);
        app::ClaimSaved(idNum); // refused when another workstation saved the claim since it was opened
        // Refused when another workstation tagged the claim's charges since the window read the tagged
        // amounts.
        w.TaggingRead.Unchanged(app::Connection(),
                                db::StampedRecord::ChargeTagging(idNum, app::EmployeeCode()));
        // The audit row goes with the save it records.
        app::InsertLog(app::EmployeeCode(), audit, rt::Trim(idNum));
        transaction.Commit();
    } catch (const NotOwnComputation& e) {
        w.SavedEntry(savedBefore);
        ui::desktop().StatusText(1, "");
        ui::MsgBox(e.what(), ui::vbOKOnly | ui::vbInformation, "MESSAGE");
        return false;
    } catch (const std::exception& e) {
        // Nothing of this save was kept (the transaction is rolled back before the message shows): the
        // previous computation stands, and so does the window.
        w.SavedEntry(savedBefore);
        ui::desktop().StatusText(1, "");
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return false;
    }
    w.SaveCompleted = true;
    w.Claim.Saved(); // the computation row is now the clerk's
    ModelKnowsSaved(w, amounts);
    if (w.CloseAfterSave) {
        if constexpr (requires { w.ClearCaseRateCodes(); }) w.ClearCaseRateCodes();
        w.SavedState.clear();
        w.Unload();
    } else {
        // The window stays open: closing asks again once anything changes. Its controls follow the
        // computation's new owner.
        w.SavedState = ShownComputation(w);
        w.ApplyButtons();
    }
    w.CloseAfterSave = true;
    return true;
}

// "Part 3 and 4" of a window whose print saves first: sections 3 and 4 print what is stored, so the save
// runs first and a save refused or failed prints nothing (the form would show another computation than the
// screen's, or none). The supervisor's verification of the print covers the save it runs: one prompt, one
// verification row. What the save would refuse before asking anything is refused before the supervisor is
// troubled. `claimOf()` gives the claim and its report once the save has stored it. The window stays open.
// `action` is the print as the supervisor's verification names it (the out-patient claim form numbers the
// same sections 2 and 3).
// An endorsed account takes no adjustment, so nothing is saved: the clerk is told so, and sections 3 and 4
// print the computation billing endorsed, as stored.
template <class W, class ClaimOf>
bool SaveThenPrintPart34(W& w, ClaimOf claimOf, const char* action = "Print Part 3 and 4") {
    if (std::string shown = rt::Trim(save_detail::Shown(w)); IsEndorsed(shown.empty() ? rt::Trim(w.IdNum()) : shown)) {
        if (!Verified(W::kGeneration, action)) return false;
        w.CloseAfterSave = false;
        TellEndorsed();
        PrintPart34(claimOf(), W::kGeneration);
        return true;
    }
    if (!MayBeSaved(w)) return false;
    if (!Verified(W::kGeneration, action)) return false;
    w.CloseAfterSave = false;
    if (!SaveComputation(w, SaveVerification::AlreadyVerified)) return false;
    PrintPart34(claimOf(), W::kGeneration);
    return true;
}

} // namespace compute::common
