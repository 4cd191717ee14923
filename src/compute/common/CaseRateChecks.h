#pragma once
// The package lists of the case-rate frames and the checks that go with a chosen case rate: a case rate
// without an amount, the 90-day rule, the hemodialysis allotment, the earlier confinements and the
// benefits list.
//
// The templates use the window's txtIcdCode1, txtIcdCode2, cmbPackage, cmbPackageSlashing, cmbPackageID,
// lblCaseRates, txtTotalPackageAmount, txtPF, lblPackageAmount, lblPF, lblPatInfo and grdBenefits; its
// members CaseRateLists, FirstProcMultiplier, SecondProcMultiplier, PatientHospNum,
// HemodialysisSessionCount and ApplyButtons.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ReadSnapshot.h"
#include "app/Shared.h"
#include "claims/Availment.h"
#include "compute/common/CaseRateFrames.h"
#include "compute/common/CaseRates.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"
#include "platform/ui/Ui.h"
#include "rates/CaseRateWindow.h"
#include "rates/SameCaseRate.h"

namespace compute::common {

// What the package lists hold beside their combos.
struct CaseRateLists {
    // The hospital part (Amount - PF) of each entry of cmbPackage(i), in step with its list positions.
    std::vector<std::string> amounts[2];
    std::vector<std::string> codes[2]; // the case-rate code of each entry, likewise
    // The loaders write the list combos without running their handler.
    bool loading = false;
};

// The patient's computed confinements (a computation with a share above 0) as earlier claims: the
// admissions, or the out-patient registrations (`visits`; a visit without a discharge ends the day it began).
std::vector<claims::EarlierClaim> ComputedConfinements(const std::string& hospNum, bool visits = false);
// The days between this admission and the patient's last confinement, as the procedure counts them
// (Medic_GetConfinedDaysDiffer, or Medic_GetOPConfinedDaysDiffer for `visits`); no count reads 0 (within
// 90 days).
std::int16_t ConfinedDaysDiffer(const std::string& hospNum, const std::string& idNum, bool visits = false);
// The same count where the patient has an earlier confinement; none where the procedure finds none (an
// admission whose other confinements all come after it).
std::optional<std::int16_t> DaysSinceEarlierConfinement(const std::string& hospNum, const std::string& idNum,
                                                        bool visits = false);
// The patient's hemodialysis sessions before the claim `idNum` in its own year, as the server counts them
// (never the claim's own, whatever its admission's flag says), and whether the claim's sessions go above
// the hospital's allotment; none without a count, or without an allotment (an empty or 0 allotment sets no
// limit, and the sessions need no counting).
struct HemodialysisCount {
    std::int64_t sessions = 0;
    bool reached = false;
};
std::optional<HemodialysisCount> HemodialysisSessions(const std::string& hospNum, const std::string& idNum);
// The patient's hemodialysis sessions before the claim when the claim goes above the hospital's allotment;
// none within it or without an allotment.
std::optional<std::int64_t> HemodialysisSessionsOverAllotment(const std::string& hospNum, const std::string& idNum);
// The confinements whose benefits the patient has used, as grdBenefits shows them (by `procedure`); none
// without a row.
std::optional<ui::Table> BenefitsList(const std::string& procedure, const std::string& hospNum,
                                      const std::string& idNum);
// The 90-day rule of the case-rate picker for this admission: the same code on another claim of the
// patient discharged 90 days or less before it.
bool SameCaseRateWithin90Days(const std::string& hospNum, const std::string& idNum, const std::string& code);
// The same look-back with what it read (another claim with the code at all).
rates::SameCaseRateLookBack LookBackSameCaseRate(const std::string& hospNum, const std::string& idNum,
                                                 const std::string& code);

// ---- The package lists ---------------------------------------------------------------------------------

template <class W> void LoadCaseRateList(W& w, int index) {
    const std::vector<CaseRateListEntry> rows = CaseRateList(index);
    auto& lists = w.CaseRateLists;
    lists.loading = true;
    ui::ComboBox &names = w.cmbPackage(index), &flags = w.cmbPackageSlashing(index), &ids = w.cmbPackageID(index);
    names.Clear();
    flags.Clear();
    ids.Clear();
    lists.amounts[index].clear();
    lists.codes[index].clear();
    for (const CaseRateListEntry& r : rows) {
        names.AddItem(r.package);
        flags.AddItem(r.allowSlashing);
        ids.AddItem(r.packageId);
        lists.amounts[index].push_back(r.hospitalPart);
        lists.codes[index].push_back(r.code);
    }
    lists.loading = false;
    if (rows.empty()) w.lblCaseRates(index).Caption("NONE");
}

// The saved case-rate codes of the admission ("1" for none, and without a saved computation).
template <class W> void LoadSavedCaseRateCodes(W& w, const std::string& admission) {
    auto rs = app::Connection().Open(
        "Select isnull(FirstICDRVS,'1') FirstICDRVS, isnull(SecondICDRVS,'1') SecondICDRVS From "
        "medicare..tbMedActual Where idNum = " +
        db::Quote(admission));
    w.txtIcdCode1.Text(rs.IsEOF() ? "1" : rs.Fields("FirstICDRVS").Text());
    if constexpr (W::kGeneration.CaseRateFrames >= 2)
        w.txtIcdCode2.Text(rs.IsEOF() ? "1" : rs.Fields("SecondICDRVS").Text());
}

// The saved case rate `code` into the frames of case rate `index`, at the window's multiplier, and chosen
// in the model priced for its place (a code without a schedule row is no case rate: package ID "1").
template <class W> void LoadCaseRateByCode(W& w, int index, const std::string& code) {
    const std::optional<CaseRateByCode> c = CaseRateOfCode(index, code, W::kGeneration.PatientKind == 1);
    if (!c) {
        // No case rate: its package ID says so ("1"), so that nothing takes the empty ID for a choice.
        w.lblCaseRates(index).Caption("NONE");
        w.cmbPackageID(index).Text("1");
        ChooseCaseRateInModel(w, index, rt::Money(), rt::Money());
        return;
    }
    w.CaseRateLists.loading = true;
    w.cmbPackageID(index).Text(c->packageId);
    w.cmbPackage(index).Text(c->package);
    w.CaseRateLists.loading = false;
    w.lblCaseRates(index).Caption(c->package);
    w.cmbPackageSlashing(index).Text(c->allowSlashing);
    ChooseCaseRateInModel(w, index, c->hospitalPart, c->pf);
}

// The saved case rates at opening: the multipliers and codes of the admission's computation, the package
// lists, the saved codes chosen in them; the second list and its Search open once a first case rate is
// chosen. A generation with one package list has the first only.
template <class W> void LoadSavedCaseRates(W& w, const std::string& admission) {
    LoadFirstMultiplier(w, admission);
    if constexpr (W::kGeneration.CaseRateFrames >= 2) LoadSecondMultiplier(w, admission);
    LoadSavedCaseRateCodes(w, admission);
    LoadCaseRateList(w, 0);
    LoadCaseRateByCode(w, 0, app::GetFirstICDRVS(admission));
    if constexpr (W::kGeneration.CaseRateFrames >= 2) {
        LoadCaseRateList(w, 1);
        LoadCaseRateByCode(w, 1, app::GetSecondICDRVS(admission));
    }
    // A claim without a saved first case rate has none chosen, and a second one is priced only beside a
    // first (the second-case price needs it): the Search buttons and the second list follow the saved case
    // rates.
    w.ApplyButtons();
}

// ---- The checks of a choice ----------------------------------------------------------------------------

// Counted to the admission the header shows (the window's own number when the header has none), so that
// the claim being computed is never its own earlier claim.
template <class W> std::string LookBackAdmission(const W& w) {
    std::string admission = rt::Trim(ShownNumber(w));
    if (admission.empty()) admission = rt::Trim(w.IdNum());
    return admission;
}

template <class W> bool SameCaseRateWithin90Days(const W& w, const std::string& code) {
    return SameCaseRateWithin90Days(w.PatientHospNum, LookBackAdmission(w), code);
}

// The hemodialysis allotment reached; the count is left in HemodialysisSessionCount for the message.
template <class W> bool HemodialysisAllotmentReached(W& w) {
    const std::optional<std::int64_t> count = HemodialysisSessionsOverAllotment(w.PatientHospNum, w.IdNum());
    if (count) w.HemodialysisSessionCount = rt::PlainNumber(*count);
    return count.has_value();
}

// The message for a chosen case rate (a code other than "1") that has no amount, index `first` checked
// first; "" when every chosen case rate has one. It would be claimed at 0.00.
template <class W> std::string UnpricedCaseRate(const W& w, int first) {
    const std::string codes[2] = {rt::Trim(w.Model.CaseRateAt(0).code), rt::Trim(w.Model.CaseRateAt(1).code)};
    for (int i : {first, 1 - first}) {
        const std::string& code = codes[i];
        if (code.empty() || code == "1") continue;
        if (LoadCaseRateAmounts(w, i)) continue;
        // Named as the schedule names it: the description label may still show an earlier choice.
        const std::string description = CaseRateDescription(code);
        const std::string name = description.empty() ? code : description + " (" + code + ")";
        return "No amount was found for the " + std::string(i == 0 ? "first" : "second") + " case rate " +
               name + ". Please choose a case rate that has an amount.";
    }
    return {};
}

// The message of the first refusal among the chosen case rates (index `first` checked first), "" when
// none; `passedOnRecord` (when given) tells whether a check of case rate `first` read a record that let it
// pass: a session count below the allotment, or another claim with the code outside the 90 days. A check
// that finds no record passes without saying anything for the claim.
// `hoursOfStay` false leaves out the hours of stay (after the picker, which told that refusal itself).
template <class W>
std::string CaseRateRefusal(W& w, int first, bool* passedOnRecord, bool hoursOfStay = true) {
    if (passedOnRecord) *passedOnRecord = false;
    if (std::string unpriced = UnpricedCaseRate(w, first); !unpriced.empty()) return unpriced;
    const std::string codes[2] = {rt::Trim(w.Model.CaseRateAt(0).code), rt::Trim(w.Model.CaseRateAt(1).code)};
    for (int i : {first, 1 - first}) {
        const std::string& code = codes[i];
        if (code.empty() || code == "1") continue; // no case rate in this place
        bool onRecord = false;
        if (CaseRateFlag("IsHemodialysis", code)) {
            const std::optional<HemodialysisCount> count = HemodialysisSessions(w.PatientHospNum, w.IdNum());
            if (count && count->reached) {
                w.HemodialysisSessionCount = rt::PlainNumber(count->sessions);
                return "This patient has " + w.HemodialysisSessionCount + " sessions and  allotted only " +
                       app::Shared().HemodialysisDaysValidation +
                       " session per year for HemoDialysis Case Rate";
            }
            onRecord = count.has_value();
        }
        if (CaseRateFlag("isValidate90Days", code)) {
            const rates::SameCaseRateLookBack back =
                LookBackSameCaseRate(w.PatientHospNum, LookBackAdmission(w), code);
            if (back.within)
                return "This patient has previous confinement w/in 90 days and has same Case Rate";
            onRecord = onRecord || back.found;
        }
        if (i == first && passedOnRecord) *passedOnRecord = onRecord;
    }
    // The hours of stay the first case rate requires, as the picker refuses them: a first case rate
    // refused there and left in the window is not saved.
    if constexpr (W::kGeneration.PatientKind == 1) {
        if (!hoursOfStay || codes[0].empty() || codes[0] == "1") return {};
        rates::CaseRateAdmission admission;
        admission.AdmissionDate = rt::Trim(ShownDate(w));
        admission.AdmissionNumber = rt::Trim(ShownNumber(w));
        admission.Age = rt::Trim(ShownAge(w));
        if (std::string hours = rates::HoursOfStayRefusal(codes[0], admission); !hours.empty()) return hours;
    }
    return {};
}

// The checks after a look-up. A refusal is derived from every case rate now chosen, the one just looked
// up first: a pick that passes does not lift the refusal of the other case rate. A refusal holds back Save
// and Parts 3 and 4, and is told. A check that passes only finds no refusal: the buttons stay as the
// window's state has them (it computes nothing, so it turns nothing on that another refusal, the picker's
// hours of stay or a pending tagging holds back).
template <class W> void CheckChosenCaseRate(W& w) {
    const int lookedUp = app::Shared().CaseRateLookupActive ? 0 : 1;
    // The picker told its own refusal of the hours of stay; the buttons still hold it back.
    const std::string refusal = CaseRateRefusal(w, lookedUp, nullptr, false);
    w.ApplyButtons();
    if (!refusal.empty()) {
        app::ReadSnapshot::EndBeforeDialog();
        ui::MsgBox(refusal, ui::vbInformation, "Message");
    }
}

// A case rate chosen from a package list: when a chosen case rate may not be claimed (no amount, the
// hemodialysis allotment, the 90-day rule), the clerk is told why Save and Parts 3 and 4 stay off, in the
// words the Search road uses; the one just chosen is checked first.
template <class W> void TellCaseRateRefusal(W& w, int Index) {
    const std::string refusal = CaseRateRefusal(w, Index, nullptr);
    if (refusal.empty()) return;
    w.ApplyButtons();
    app::ReadSnapshot::EndBeforeDialog();
    ui::MsgBox(refusal, ui::vbInformation, "Message");
}

// Before a save or a print: false, with the reason shown, when a chosen case rate is refused.
template <class W> bool CaseRatesMayBeClaimed(W& w) {
    const std::string refusal = CaseRateRefusal(w, 0, nullptr);
    if (refusal.empty()) return true;
    w.ApplyButtons();
    app::ReadSnapshot::EndBeforeDialog();
    ui::MsgBox(refusal, ui::vbInformation, "Message");
    return false;
}

// ---- Earlier confinements ------------------------------------------------------------------------------

// The registration the header's patient came from: the admission, or the out-patient registration (a
// generation without room and board).
template <class W> std::pair<std::string, std::string> RegisteredPatient(const W&) {
    const auto& patient = *app::Shared().PatientObject;
    if constexpr (W::kGeneration.RoomAndBoard)
        return {patient.clsAdmission.HospitalNumber, patient.clsAdmission.IDNumber};
    else
        return {patient.clsOutPatient.HospitalNumber, patient.clsOutPatient.IDNumber};
}

// Another computed confinement of the patient whose benefits were used, discharged in this admission's
// year or within 90 days before it (the admission date as the header shows it).
template <class W> bool CheckOtherConfinement(const W& w) {
    const auto [hospNum, idNum] = RegisteredPatient(w);
    const auto admitted = rt::DateTime::ParseText(rt::Trim(ShownDate(w)));
    if (!admitted) return false;
    return claims::ConfinedThisYearOrWithin90Days(ComputedConfinements(hospNum, !W::kGeneration.RoomAndBoard),
                                                  {idNum, *admitted});
}

template <class W> std::int16_t GetDaysDiffer(const W& w) {
    const auto [hospNum, idNum] = RegisteredPatient(w);
    return ConfinedDaysDiffer(hospNum, W::kGeneration.RoomAndBoard ? idNum : w.IdNum(), !W::kGeneration.RoomAndBoard);
}

// The benefits list of an admission (three columns) or of an out-patient registration (eight: the shares
// of each category, the days and the case type).
template <class W> void LoadBenefitsList(W& w) {
    const auto [hospNum, idNum] = RegisteredPatient(w);
    constexpr bool admission = W::kGeneration.RoomAndBoard;
    if (auto table = BenefitsList(admission ? "Medicare..Medic_GetBenefitsList" : "Medicare..Medic_GetBenefitsListOP",
                                  hospNum, admission ? idNum : w.IdNum())) {
        w.grdBenefits.Enabled(true);
        w.grdBenefits.FixedCols(0); // the columns of the result, no row headings
        w.grdBenefits.DataSource(*table);
    }
    if constexpr (admission) {
        w.grdBenefits.FormatString("<IDNum |<Confinement |<ICD-Code");
        w.grdBenefits.ColWidth(0, 1000);
        w.grdBenefits.ColWidth(1, 2500);
        w.grdBenefits.ColWidth(2, 1000);
    } else {
        w.grdBenefits.FormatString("<IDNum |<Confinement |<Room |<Drugs |<Others |<OR    |<Days    |<Type");
        w.grdBenefits.ColWidth(0, 1000);
        w.grdBenefits.ColWidth(1, 2000);
        for (int c = 2; c <= 6; ++c)
            w.grdBenefits.ColWidth(c, 1000);
        w.grdBenefits.ColWidth(7, 1500);
    }
}

} // namespace compute::common
