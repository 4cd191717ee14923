#pragma once
// The case-rate frames of the computation windows: the two "Search" buttons that open the case-rate
// picker, the multipliers of the chosen case rates, the pricing of a choice (ComputePackage) with the
// spread of its hospital part over the four charge categories, and "Allocate Over Case".
//
// The templates use the window's txtIcdCode1, txtIcdCode2, cmbPackageID, txtTotalPackageAmount,
// lblPackageAmount, lblPatInfo, fraCompute, optD, optCataract, cmbPackage, cmdSlashing, cmdManual,
// cmdLookPackage, cmdAllocateOverCase and geCompute; its members IdNum(), FirstProcMultiplier,
// SecondProcMultiplier, setFirstProcMultiplier, setSecondProcMultiplier, SpreadRunningTotal, Claim,
// ApplyButtons, CheckChosenCaseRate, ClearInsurerShares,
// ServeCaseRatePicker; and kGeneration.TaggingPatientType (the picker's patient type).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "claims/CaseRates.h"
#include "claims/Packages.h"
#include "claims/Spread.h"
#include "compute/common/CaseRateFrames.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/DoctorGrid.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Money.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"
#include "rates/frmLookUp.h"

namespace compute::common {

constexpr const char* kCaseRateCell = "########0.00";
constexpr const char* kCaseRateShown = "###,###,##0.00";

// The chosen case rates as the case-rate procedures take them.
struct CaseRateChoice {
    std::string firstCode, secondCode;
    std::string firstPackage, secondPackage; // "1" (or empty): none
    int firstMultiplier = 1, secondMultiplier = 1;
    std::string admission; // the header's admission number without any blank
};
// The hospital part the case-rate procedure gives for case rate `index` alone; none when it has no row.
std::optional<double> CaseRateHospitalPart(int index, const CaseRateChoice& choice);
// One claim of case rate `index` (whatever its multiplier), priced for its place by the same procedure;
// none when it has no row.
std::optional<rt::Money> OneClaimHospitalPart(int index, CaseRateChoice choice);
// The hospital part of both chosen case rates together (at KV with the doctors' part), as the insurer's
// procedure gives it; 0 without a row. The computation model prices the same by claims::CaseAmount.
rt::Money CaseRateSpreadAmount(const CaseRateChoice& choice);
// The saved multiplier ("FirstMultiplier", "SecondMultiplier") of the claim; none without a computation
// row; a saved 0 counts once.
std::optional<std::int16_t> SavedMultiplier(const std::string& idNum, const char* field);
// The saved case-rate amounts of the claim as lblPackageAmount shows them.
std::string SavedCaseRateAmountText(const std::string& idNum);
// Whether the admission date comes after the benefits date (case rates change the grid only then; an
// admission without a date is not one of them).
bool AfterBenefitsDate(const std::string& idNum);

// A flag column as text ("True", "1", ...); empty and anything else that is no flag read false.
bool IsFlagSet(const std::string& text);
// The schedule the case-rate picker reads (its txtOld): "" for the current table, or an older one's suffix.
std::string CaseRateTableSuffix();
// A flag column of the schedule's row for `code` ("isValidate90Days", "IsHemodialysis"); false without a
// row, for null and for anything that is no flag.
bool CaseRateFlag(const std::string& flag, const std::string& code);
// The schedule's description of `code`, "" without one.
std::string CaseRateDescription(const std::string& code);

// One active all-case-rate row as the package lists show it.
struct CaseRateListEntry {
    std::string package, allowSlashing, packageId;
    std::string hospitalPart; // Amount - PF, as the list keeps it
    std::string code;
};
// The rows of the first list, or of the second (those that allow a second case rate).
std::vector<CaseRateListEntry> CaseRateList(int index);

// The schedule's row for a saved code, priced for case rate `index` (the second at its HCI and PF
// percentages, its PF the in-patient's half or the out-patient's whole amount at the PF percentage); none
// without an active row.
struct CaseRateByCode {
    std::string package, allowSlashing, packageId;
    rt::Money hospitalPart, pf; // one claim of it (claims::PriceAsFirstCase, PriceAsSecondCase)
};
std::optional<CaseRateByCode> CaseRateOfCode(int index, const std::string& code, bool inPatient);

template <class W> void DropSecondCaseRate(W& w);

// The package list of case rate Index shows the entry of the code chosen in the picker (without its handler,
// as the opening shows a saved choice), so that the list never offers the old entry as the one chosen.
template <class W> void ShowChoiceInList(W& w, int Index) {
    const std::string code = rt::Trim(CaseRateCodeText(w, Index));
    const auto& codes = w.CaseRateLists.codes[static_cast<std::size_t>(Index)];
    int entry = -1;
    for (int i = 0; i < static_cast<int>(codes.size()) && entry < 0; ++i)
        if (rt::Trim(codes[static_cast<std::size_t>(i)]) == code) entry = i;
    if (entry < 0 || entry >= w.cmbPackage(Index).ListCount() || entry == w.cmbPackage(Index).ListIndex()) return;
    const bool loading = w.CaseRateLists.loading;
    w.CaseRateLists.loading = true;
    w.cmbPackage(Index).ListIndex(entry);
    w.CaseRateLists.loading = loading;
}

// The chosen case rates as the model holds them: what the checks and the procedures are asked about.
template <class W> CaseRateChoice CaseRateChoiceOf(const W& w) {
    const ComputationModel& m = w.Model;
    return {m.CaseRateAt(0).code,
            m.CaseRateAt(1).code,
            m.CaseRateAt(0).packageId,
            m.CaseRateAt(1).packageId,
            m.CaseRateAt(0).multiplier,
            m.CaseRateAt(1).multiplier,
            rt::Replace(ShownNumber(w), " ", "")};
}

// The choice the clerk has just made in the frames (the picker or a list wrote it), before it goes into the
// model: what it is priced by.
template <class W> CaseRateChoice CaseRateChoiceShown(const W& w) {
    return {CaseRateCodeText(w, 0),
            CaseRateCodeText(w, 1),
            PackageIdText(w, 0),
            PackageIdText(w, 1),
            MultiplierOf(w, 0),
            MultiplierOf(w, 1),
            rt::Replace(ShownNumber(w), " ", "")};
}

template <class W> std::optional<double> LoadCaseRateAmounts(const W& w, int Index) {
    return CaseRateHospitalPart(Index, CaseRateChoiceOf(w));
}

// ---- The chosen case rates in the model ----------------------------------------------------------------

// The case-rate boxes drawn from the model: each case rate's amount and PF at its multiplier, and their
// totals. A place without a case rate shows 0.
template <class W> void DrawCaseRates(W& w) {
    if constexpr (W::kGeneration.CaseRateFrames >= 1) {
        const ComputationModel& m = w.Model;
        for (int i = 0; i < W::kGeneration.CaseRateFrames; ++i) {
            w.txtTotalPackageAmount(i).Text(rt::PlainNumber(m.CaseRateAmount(i)));
            w.txtPF(i).Text(rt::PlainNumber(m.ProfessionalFee(i)));
        }
        w.lblPackageAmount.Caption(rt::Format(m.TotalCaseRateAmount(), kCaseRateShown));
        w.lblPF.Caption(rt::Format(m.TotalProfessionalFee(), kCaseRateShown));
    }
}

// The clerk's choice of case rate `index` into the model at the moment it is made: the code and package
// ID the frames now show, the window's multiplier and one claim's price for its place. NONE (package ID
// "1" or empty) is no case rate. The boxes are drawn from the model.
template <class W> void ChooseCaseRateInModel(W& w, int index, rt::Money hospitalPart, rt::Money pf) {
    ComputationModel::CaseRate rate{CaseRateCodeText(w, index), rt::Trim(PackageIdText(w, index)),
                                    MultiplierOf(w, index), hospitalPart, pf};
    w.Model.SetFeesWithHospitalPart(!W::kGeneration.HospitalPartLessFee && app::profile::ClaimsFeesWithHospitalPart());
    w.Model.ChooseCaseRate(index, rate);
    DrawCaseRates(w);
    DoctorSharesFollowCaseRates(w);
}

// A generation whose one case rate is a benefit package (the New rules, in- and out-patient) gives it to
// the model at the package's own price rather than the all-case-rate procedure's: its hospital part (the
// amount less its doctors' part), which the spread shares over the bill, and its doctors' part, which the
// doctors' shares divide and which never enters the case amount (kGeneration.HospitalPartLessFee). No
// package, or one no longer on file, is no case rate.
template <class W> void ChoosePackageInModel(W& w, const std::optional<claims::Package>& package) {
    static_assert(W::kGeneration.HospitalPartLessFee, "a package's hospital part has its PF taken off");
    ChooseCaseRateInModel(w, 0, package ? claims::PackageHospitalPart(*package) : rt::Money(),
                          package ? claims::PackageProfessionalFee(*package) : rt::Money());
}

// The case amount spread over the categories in proportion to their hospital bills, into the insurer
// and "Actual" cells. Both chosen case rates are spread together, whichever Search button or list was used
// last; without any bill there is nothing to share the amount by, and the insurer cells get nothing. The
// computation model works the shares out.
template <class W> void SpreadCaseRateOverCategories(W& w) {
    SpreadCaseRatesByModel(w);
}

// NONE chosen for a case rate: the case rates still chosen are spread again; with none left the case type
// counts again and its ceilings hold, each no more than what is tagged. The "Actual" column, which showed
// what the case rate covered, shows what is compensable again, also where no ceilings could be read.
template <class W> void CaseRateRemoved(W& w) {
    if (w.Model.AnyCaseRateChosen()) {
        SpreadCaseRateOverCategories(w);
        return;
    }
    w.ApplyButtons(); // the case type counts again
    SpreadCaseRatesByModel(w);
    LoadTempAmounts(w, false);
    DrawCompensable(w, "###,##0.00");
    SetPatientShares(w.geCompute, Rows<W>().first, Rows<W>().last);
}

// Cataract is known by the first case rate's code, wherever its row stands in the list; the second list
// opens once a first case rate is chosen.
template <class W> void SelectCataractAndSecondList(W& w) {
    if (claims::IsCataractCaseRate(w.Model.CaseRateAt(0).code))
        w.optCataract(0).Value(true);
    else
        w.optCataract(1).Value(true);
    w.ApplyButtons(); // the cataract choice decides whether tagging is still wanted; the second list follows
}

// The picker's choice of case rate Index (0 first, 1 second) with its package ID less one: recorded,
// priced and spread over the grid.
template <class W> void ComputePackage(W& w, std::int16_t Index, const std::string& PackageID) {
    const bool afterBenefitsDate = AfterBenefitsDate(w.IdNum());
    w.cmbPackageID(Index).Text(rt::PlainNumber(rt::Val(PackageID) + 1));
    if (Index == 0 && PackageIdText(w, 0) == "1") DropSecondCaseRate(w);
    ShowChoiceInList(w, Index);
    // The choice goes into the model priced for its place: the hospital part as the insurer's procedure
    // prices one claim of it, the PF as the schedule has it until the picker gives the one it showed.
    const std::optional<CaseRateByCode> row =
        CaseRateOfCode(Index, CaseRateCodeText(w, Index), W::kGeneration.PatientKind == 1);
    ChooseCaseRateInModel(w, Index, OneClaimHospitalPart(Index, CaseRateChoiceShown(w)).value_or(rt::Money()),
                          row ? row->pf : rt::Money());

    if (afterBenefitsDate) {
        if (w.Model.CaseRateChosen(Index)) {
            // The hospital that allocates by hand: a case rate from the picker is shared only by its
            // allocation; the patient pays all until then.
            w.Model.SetAllocatesManually(app::profile::AllocatesManually());
            if (app::profile::AllocatesManually()) w.ClearInsurerShares();
            SpreadCaseRateOverCategories(w);
        } else {
            CaseRateRemoved(w);
            // Last: the ceilings computed again (untagged charges count whole where nobody tags) must not
            // give a claim already filed its shares back.
            if (app::profile::AllocatesManually() && app::GetCFAmount(w.IdNum()) > 0) w.ClearInsurerShares();
        }
        RecalculateGrid(w);
    }

    // A first case rate from the picker replaces the listed one and its wish for tagging.
    if (Index == 0) w.Claim.WantTagging(false);
    if (app::profile::AllocatesManually()) {
        // Shared by its allocation only, not by tagging: nothing to save or print until the clerk has
        // allocated it.
        w.Claim.CaseRateTagging(false);
        w.Claim.PickerOffersManual(true);
        w.Claim.AwaitAllocation();
    } else if (app::profile::CaseRateDecidesButtons()) {
        if (Index == 0) w.Claim.CaseRateTagging(false);
        // A case rate the procedure has no amount for is not claimed (refused with the others); the
        // look-up's checks say why.
        w.Claim.Computed();
    }
    w.ApplyButtons();

    if (Index == 0) SelectCataractAndSecondList(w);
}

// ---- Choosing from the package lists ---------------------------------------------------------------------

// The companions of list Index follow its chosen entry: the tagging flag, the ID, the (not multiplied)
// hospital part and the code, so that the spread prices the case rate chosen here.
template <class W> void AlignCaseRateCompanions(W& w, int Index) {
    const int position = w.cmbPackage(Index).ListIndex();
    ui::ComboBox &flags = w.cmbPackageSlashing(Index), &ids = w.cmbPackageID(Index);
    flags.ListIndex(position < flags.ListCount() ? position : -1);
    ids.ListIndex(position < ids.ListCount() ? position : -1);
    const auto& amounts = w.CaseRateLists.amounts[Index];
    if (position >= 0 && position < static_cast<int>(amounts.size()))
        w.txtTotalPackageAmount(Index).Text(amounts[position]);
    const auto& codes = w.CaseRateLists.codes[Index];
    if (position >= 0 && position < static_cast<int>(codes.size()))
        CaseRateCodeBox(w, Index).Text(codes[position]);
}

// NONE as the first case rate takes the second with it: a second case rate is priced only beside a first
// (its second-case price needs one), and left alone it would stand at that price as if it were a second.
// The second list shows NONE (chosen without its handler: the first's choice spreads what remains), and
// its code, amounts, PF and multiplier are cleared. A generation with one frame has no second case rate.
template <class W> void DropSecondCaseRate(W& w) {
    if constexpr (W::kGeneration.CaseRateFrames >= 2) {
        if (!w.Model.CaseRateChosen(1)) return;
        const bool loading = w.CaseRateLists.loading;
        w.CaseRateLists.loading = true;
        const auto& names = w.cmbPackage(1).Items();
        int none = -1;
        for (int i = 0; i < static_cast<int>(names.size()) && none < 0; ++i)
            if (rt::Trim(names[static_cast<std::size_t>(i)]) == "NONE") none = i;
        w.cmbPackage(1).ListIndex(none);
        w.CaseRateLists.loading = loading;
        if (none >= 0) AlignCaseRateCompanions(w, 1);
        w.cmbPackageID(1).Text("1");
        w.txtIcdCode2.Text("");
        w.lblCaseRates(1).Caption("NONE");
        w.setSecondProcMultiplier(1);
        ChooseCaseRateInModel(w, 1, rt::Money(), rt::Money());
    }
}

// A case rate chosen from list Index is the window's case rate as a Search choice makes it: counted once,
// its description, its code, its hospital part priced for its place (a second case rate at its
// second-case price) and its professional fee; the other Search button follows as after a Search.
template <class W> void TakeListedCaseRate(W& w, int Index) {
    // A listed case rate is spread at once, at every hospital.
    w.Model.SetAllocatesManually(false);
    if (Index == 0)
        w.setFirstProcMultiplier(1);
    else if constexpr (W::kGeneration.CaseRateFrames >= 2)
        w.setSecondProcMultiplier(1);
    // The list's package ID is the choice (the list and its companions hold "1" for NONE).
    const std::string packageId = rt::Trim(w.cmbPackageID(Index).Text());
    const bool chosen = !packageId.empty() && packageId != "1";
    if (Index == 0 && !chosen) DropSecondCaseRate(w);
    std::optional<CaseRateByCode> rate;
    if (chosen) rate = CaseRateOfCode(Index, CaseRateCodeText(w, Index), W::kGeneration.PatientKind == 1);
    w.lblCaseRates(Index).Caption(chosen ? (rate ? rate->package : w.cmbPackage(Index).Text()) : "NONE");
    const std::optional<rt::Money> price =
        chosen ? OneClaimHospitalPart(Index, CaseRateChoiceShown(w)) : std::optional<rt::Money>();
    ChooseCaseRateInModel(w, Index, price.value_or(rt::Money()), rate ? rate->pf : rt::Money());
    w.ApplyButtons(); // the Search buttons follow the case rates now chosen
}

// A listed choice of case rate Index after the benefits date: the case rates still chosen are spread over
// the grid (the case type no longer counts); with none left the ceilings of the case type hold again (at
// the manually allocating client the insurer's share of a claim with a CF line is cleared after them).
template <class W> void SpreadOrRestoreCaseRate(W& w, int /*Index*/) {
    if (w.Model.AnyCaseRateChosen()) {
        w.ApplyButtons(); // the case rates replace the case type
        SpreadCaseRateOverCategories(w);
    } else {
        CaseRateRemoved(w);
        if (app::profile::AllocatesManually() && app::GetCFAmount(w.IdNum()) > 0) w.ClearInsurerShares();
    }
    RecalculateGrid(w);
}

// Boxes over the insurer cells of the categories while a first case rate is chosen; the grid's current
// cell is left on the last category's insurer cell.
template <class W> void PlaceHidePackageBoxes(W& w) {
    ui::EditGrid& g = w.geCompute;
    g.Col(kMedicare);
    constexpr GridRows rows = Rows<W>();
    const bool shown = w.Model.CaseRateChosen(0);
    for (int row = rows.first; row <= rows.last; ++row) {
        ui::TextBox& box = w.txtHidePackage(row - rows.first);
        if (shown) {
            g.Row(row);
            box.Move(g.Left() + g.CellLeft(), g.Top() + g.CellTop(), g.CellWidth(), g.CellHeight());
        }
        box.Visible(shown);
    }
}

// A click on a case rate's description shows it whole in the description frame (at `left`); "close"
// hides it again.
template <class W> void ShowCaseRateDescription(W& w, int Index, int left) {
    w.fraDescription.Left(left);
    w.fraDescription.Visible(true);
    w.lblDescription.Caption(w.lblCaseRates(Index).Caption());
}
template <class W> void HideCaseRateDescription(W& w) {
    w.fraDescription.Left(6990);
    w.fraDescription.Visible(false);
}

// "Search" of case rate Index: the picker, served by this window, then the tagged amounts back into the
// "Actual" column (the spread wrote its shares there) and the checks of the choice.
template <class W> void cmdLookPackage_Click(W& w, int Index) {
    auto& s = app::Shared();
    HeldORCeilingNotice orNotice;
    ui::OptionButton* caseTypeBefore = nullptr;
    if (Index == 0) {
        s.CaseRateLookupActive = true;
        // An admission's first case rate is filed under case type D; an out-patient's case type stays as
        // the window set it (its ceilings and the saved type follow it).
        if constexpr (W::kGeneration.PatientKind == 1) {
            for (ui::OptionButton* o : {&w.optOrdinary, &w.optIntensive, &w.optCatastrophic, &w.optD})
                if (o->Value()) caseTypeBefore = o;
            w.optD.Value(true);
        }
    } else {
        s.CaseRateLookupActive = false;
    }

    w.ServeCaseRatePicker();
    auto& picker = ui::Forms::Get<rates::frmLookUp>();
    picker.strCase = Index == 0 ? "1" : "2";
    picker.strPatType = W::kGeneration.TaggingPatientType;
    picker.IdNum(w.IdNum());
    auto chosenRates = [&w] {
        std::vector<std::string> rates;
        for (int i = 0; i < 2; ++i) {
            const ComputationModel::CaseRate& r = w.Model.CaseRateAt(i);
            rates.push_back(r.code + "|" + r.packageId + "|" + std::to_string(r.multiplier) + "|" +
                            rt::Format(r.hospitalPart, "0.00") + "|" + rt::Format(r.professionalFee, "0.00"));
        }
        return rates;
    };
    const std::vector<std::string> ratesBefore = chosenRates();
    picker.Show(ui::vbModal);
    // Closed without a first case rate, the claim goes back to the case type the clerk had: D was only the
    // case rate's filing, and its ceilings are no choice of the clerk's.
    if (Index == 0 && caseTypeBefore && caseTypeBefore != &w.optD && !w.Model.CaseRateChosen(0))
        caseTypeBefore->Value(true);
    // The ceiling counts only if the picker left no case rate chosen.
    if (!w.Model.AnyCaseRateChosen()) orNotice.Show();
    w.ApplyButtons(); // the picker's choice is in the model and the claim's state

    // Only a choice reads the tagging again (its spread wrote the "Actual" column): closed without one, the
    // picker leaves the computation as it was, and tagging redone meanwhile on another workstation of the
    // same clerk does not reach the shares unseen.
    if (chosenRates() != ratesBefore) TaggedIntoActualColumn(w);
    RecalculateGrid(w);

    w.CheckChosenCaseRate();
}

// "Allocate Over Case": the insurer pays the tagged amounts. Nothing tagged in a category (its cell left
// empty) pays nothing there: the computation holds that too, not the share it had.
template <class W> void cmdAllocateOverCase_Click(W& w) {
    for (int row = Rows<W>().first; row <= Rows<W>().last; ++row) {
        w.geCompute.TextMatrix(row, kMedicare,
                               rt::Format(w.geCompute.TextMatrix(row, kActual), kCaseRateCell));
        // A tagged amount above a (discounted) bill: the insurer pays the bill, whatever the ceilings. A
        // category with nothing tagged shows nothing, and the computation holds nothing there either.
        const std::string& text = w.geCompute.TextMatrix(row, kMedicare);
        if (!rt::IsAmount(text)) continue;
        const int category = CategoryOfRow(W::kGeneration, row);
        if (rt::Trim(text).empty()) {
            if (w.Model.Insurer(category) != rt::Money()) w.Model.AllocateOverCase(category, rt::Money());
            continue;
        }
        const rt::Money typed = GridMoney(w.geCompute, row, kMedicare);
        const rt::Money held = w.Model.AllocateOverCase(category, typed);
        if (held != typed) w.geCompute.TextMatrix(row, kMedicare, rt::Format(held, "#########0.00"));
    }
    HonourCreditMemo(w);
    RecalculateGrid(w);
}

// The saved multipliers (the opening loads them with the trimmed admission number).
template <class W> void LoadFirstMultiplier(W& w, const std::string& IdNum) {
    if (const auto n = SavedMultiplier(IdNum, "FirstMultiplier")) w.setFirstProcMultiplier(*n);
}

template <class W> void LoadSecondMultiplier(W& w, const std::string& IdNum) {
    if (const auto n = SavedMultiplier(IdNum, "SecondMultiplier")) w.setSecondProcMultiplier(*n);
}

template <class W> void LoadA_CaseRateAmount(W& w, const std::string& IdNum) {
    w.lblPackageAmount.Caption(SavedCaseRateAmountText(IdNum));
}

// The two Search buttons and "Allocate Over Case" to their actions; run by the window's constructor.
template <class W> void WireCaseRates(W& w) {
    w.cmdLookPackage.On(&ui::CommandButton::Click, [&w](int Index) { cmdLookPackage_Click(w, Index); });
    if constexpr (requires { w.cmdAllocateOverCase; })
        w.cmdAllocateOverCase.Click = [&w] { cmdAllocateOverCase_Click(w); };
}

} // namespace compute::common
