// The case-rate corner of the computation window (the Search buttons, the multipliers and the pricing of
// a choice are the shared case-rate frames of compute/common/CaseRates.h): the package lists, restoring
// the saved choice at opening; and the checks that go with a choice (the 90-day rule, the hemodialysis
// allotment), the earlier-confinement notices with the benefits list, and the "Hosp Claim" choice.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/ReadSnapshot.h"
#include "app/Shared.h"
#include "claims/Availment.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/common/CaseRates.h"
#include "lookup/frmDiagnosis.h"
#include "lookup/frmListOtherHospital.h"
#include "lookup/frmProcedures.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/suite/Components.h"
#include "platform/suite/Patient.h"
#include "rates/SameCaseRate.h"
#include "rates/frmLookUp.h"

namespace compute {

namespace {

constexpr const char* kCell = common::kCaseRateCell;
constexpr const char* kShown = common::kCaseRateShown;
constexpr int kFirstCategory = common::kRoomBoard, kLastCategory = common::kOR;
constexpr int kInsurerCol = common::kMedicare, kActualCol = common::kActual;

// A flag column as text ("True", "1", ...); null, empty and anything else that is no flag read False.
bool FlagText(const std::string& text) {
    if (rt::Trim(text).empty()) return false;
    try {
        return rt::Value(text).ToBool();
    } catch (const rt::ConversionError&) {
        return false;
    }
}

} // namespace

void frmMedComputationACR::WireCaseRateControls() {
    cmbPackage.On(&ui::ComboBox::Click, [this](int Index) { cmbPackage_Click(Index); });
    lblCaseRates.On(&ui::Label::Click, [this](int Index) { lblCaseRates_Click(Index); });
    cmdDetails.Click = [this] { cmdDetails_Click(); };
    cmdBenefitsExit.Click = [this] { cmdBenefitsExit_Click(); };
    cmdHide.Click = [this] { cmdHide_Click(); };
    cmdlist.Click = [this] { cmdlist_Click(); };
    cmdOP.Click = [this] { cmdOP_Click(); };
    cmdDx.Click = [this] { cmdDx_Click(); };
    optPTB.On(&ui::OptionButton::Click, [this](int Index) { optPTB_Click(Index); });
}

// ---- The multipliers and the admission number --------------------------------------------------------

void frmMedComputationACR::setFirstProcMultiplier(std::int16_t n) {
    FirstProcMultiplier = n;
}

void frmMedComputationACR::setSecondProcMultiplier(std::int16_t n) {
    SecondProcMultiplier = n;
}

std::string frmMedComputationACR::CaseRateTableSuffix() {
    return ui::Forms::Get<rates::frmLookUp>().txtOld.Text();
}

// ---- Choosing a case rate ------------------------------------------------------------------------------

// The checks after a look-up. A refusal is derived from every case rate now chosen, the one just looked
// up first: a pick that passes does not lift the refusal of the other case rate. A refusal disables Save
// and Parts 3 and 4; when the case rate looked up was under a check that passed, both are allowed, as a
// passing check always did, and come on unless something else still refuses them.
void frmMedComputationACR::CheckChosenCaseRate() {
    const int lookedUp = app::Shared().CaseRateLookupActive ? 0 : 1;
    bool checked = false;
    const std::string refusal = CaseRateRefusal(lookedUp, &checked);
    if (!refusal.empty()) {
        UpdateSaveAndPrint();
        app::ReadSnapshot::EndBeforeDialog();
        ui::MsgBox(refusal, ui::vbInformation, "Message");
    } else if (checked) {
        AllowSaveAndPrint(true, true);
    }
}

void frmMedComputationACR::AllowSaveAndPrint(std::optional<bool> save, std::optional<bool> print) {
    if (save) saveAllowed_ = *save;
    if (print) printAllowed_ = *print;
    UpdateSaveAndPrint();
}

void frmMedComputationACR::UpdateSaveAndPrint() {
    const bool refused = !SaveAndPrintRefusal().empty();
    saveShown_ = saveAllowed_ && !refused;
    printShown_ = printAllowed_ && !refused;
    cmdSave.Enabled(saveShown_);
    cmdPrint34.Enabled(printShown_);
}

void frmMedComputationACR::TakeOverSaveAndPrint() {
    AllowSaveAndPrint(cmdSave.Enabled() != saveShown_ ? std::optional<bool>(cmdSave.Enabled()) : std::nullopt,
                      cmdPrint34.Enabled() != printShown_ ? std::optional<bool>(cmdPrint34.Enabled())
                                                          : std::nullopt);
}

std::string frmMedComputationACR::SaveAndPrintRefusal() {
    if (std::string refusal = CaseRateRefusal(0, nullptr); !refusal.empty()) return refusal;
    // A cataract case needs no charge tagging.
    if (taggingPending_ && !optCataract(0).Value()) return "The charges must be tagged first.";
    return {};
}

// A chosen case rate (a code other than "1") whose procedure gives no row would be claimed at 0.00.
std::string frmMedComputationACR::UnpricedCaseRate(int first) {
    const std::string codes[2] = {rt::Trim(txtIcdCode1.Text()), rt::Trim(txtIcdCode2.Text())};
    for (int i : {first, 1 - first}) {
        const std::string& code = codes[i];
        if (code.empty() || code == "1") continue;
        if (common::LoadCaseRateAmounts(*this, i)) continue;
        // Named as the schedule names it: the description label may still show an earlier choice.
        auto rs = app::Connection().Open("Select isnull(Package,'') Package from medicare..tbmedpackage_New" +
                                         CaseRateTableSuffix() + " Where Code = " + db::Quote(code));
        const std::string description = rs.IsEOF() ? std::string() : rt::Trim(rs.Fields("Package").Text());
        const std::string name = description.empty() ? code : description + " (" + code + ")";
        return "No amount was found for the " + std::string(i == 0 ? "first" : "second") + " case rate " +
               name + ". Please choose a case rate that has an amount.";
    }
    return {};
}

std::string frmMedComputationACR::CaseRateRefusal(int first, bool* checked) {
    if (std::string unpriced = UnpricedCaseRate(first); !unpriced.empty()) {
        if (checked) *checked = true;
        return unpriced;
    }
    const std::string codes[2] = {rt::Trim(txtIcdCode1.Text()), rt::Trim(txtIcdCode2.Text())};
    for (int i : {first, 1 - first}) {
        const std::string& code = codes[i];
        if (code.empty() || code == "1") continue; // no case rate in this place
        const bool hemodialysis = CaseRateFlag("IsHemodialysis", code);
        const bool ninetyDays = CaseRateFlag("isValidate90Days", code);
        if (i == first && checked) *checked = hemodialysis || ninetyDays;
        if (hemodialysis && GetFirstHemoCaseRateDaysDiffer())
            return "This patient has " + HemodialysisSessionCount + " sessions and  allotted only " +
                   app::Shared().HemodialysisDaysValidation + " session per year for HemoDialysis Case Rate";
        if (ninetyDays && SameCaseRateWithin90Days(code))
            return "This patient has previous confinement w/in 90 days and has same Case Rate";
    }
    return {};
}

bool frmMedComputationACR::CaseRatesMayBeClaimed() {
    const std::string refusal = CaseRateRefusal(0, nullptr);
    if (refusal.empty()) return true;
    UpdateSaveAndPrint();
    app::ReadSnapshot::EndBeforeDialog();
    ui::MsgBox(refusal, ui::vbInformation, "Message");
    return false;
}

// ---- Choosing from the lists ---------------------------------------------------------------------------

void frmMedComputationACR::cmbPackage_Click(int Index) {
    if (loadingCaseRates_) return;
    const bool afterBenefitsDate = common::AfterBenefitsDate(IdNum());

    const int position = cmbPackage(Index).ListIndex();
    cmbPackageSlashing(Index).ListIndex(position < cmbPackageSlashing(Index).ListCount() ? position : -1);
    cmbPackageID(Index).ListIndex(position < cmbPackageID(Index).ListCount() ? position : -1);
    const auto& amounts = packageAmounts_[Index];
    if (position >= 0 && position < static_cast<int>(amounts.size()))
        txtTotalPackageAmount(Index).Text(amounts[position]);
    // The code goes with the package, so that the spread prices the case rate chosen here.
    const auto& codes = packageCodes_[Index];
    if (position >= 0 && position < static_cast<int>(codes.size()))
        (Index == 0 ? txtIcdCode1 : txtIcdCode2).Text(codes[position]);

    if (Index == 1) PlaceHidePackageBoxes();

    if (afterBenefitsDate) {
        if (cmbPackageID(Index).Text() != "1") {
            fraCompute(0).Enabled(false);
            common::SpreadCaseRateOverCategories(*this);
        } else {
            if (app::profile::AllocatesManually() && app::GetCFAmount(IdNum()) > 0) ClearInsurerShares();
            fraCompute(0).Enabled(true);
            LoadSavedCategoryAmounts(IdNum());
        }
        geCompute_AfterEdit();
    }

    // The first case rate decides whether the charges must be tagged before saving and printing.
    if (app::profile::CaseRateDecidesButtons()) {
        const bool mustTag = FlagText(cmbPackageSlashing(0).Text());
        taggingPending_ = mustTag;
        cmdSlashing.Enabled(mustTag);
        AllowSaveAndPrint(true, true); // held back while the charges wait for tagging
    } else {
        UpdateSaveAndPrint();
    }
    // A case rate without an amount is never claimed, whatever the list offered.
    if (const std::string unpriced = UnpricedCaseRate(Index); !unpriced.empty()) {
        app::ReadSnapshot::EndBeforeDialog();
        ui::MsgBox(unpriced, ui::vbInformation, "Message");
    }

    if (Index == 0) common::SelectCataractAndSecondList(*this);
}

void frmMedComputationACR::PlaceHidePackageBoxes() {
    geCompute.Col(kInsurerCol);
    if (cmbPackageID(0).Text() == "1") {
        for (int k = 0; k < 4; ++k)
            txtHidePackage(k).Visible(false);
        return;
    }
    for (int k = 0; k < 4; ++k) {
        geCompute.Row(k + 1);
        ui::TextBox& box = txtHidePackage(k);
        box.Move(geCompute.Left() + geCompute.CellLeft(), geCompute.Top() + geCompute.CellTop(),
                 geCompute.CellWidth(), geCompute.CellHeight());
        box.Visible(true);
    }
}

void frmMedComputationACR::LoadSavedCategoryAmounts(const std::string& IdNum) {
    auto rs = app::Connection().Open("Select isnull(MedRoomBoard, 0)MedRoomBoard, isnull(MedDrug, 0)MedDrug, "
                                     "isnull(MedOthers,0)MedOthers, "
                                     "isnull(medOR,0) MedOR from Medicare..tbMedActual where idnum =  " +
                                     db::Quote(IdNum));
    if (rs.IsEOF()) return;
    const char* fields[] = {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR"};
    for (int row = kFirstCategory; row <= kLastCategory; ++row)
        geCompute.TextMatrix(row, kInsurerCol, rt::Format(rs.Fields(fields[row - 1]), kCell));
    for (int row = kFirstCategory; row <= kLastCategory; ++row)
        geCompute.TextMatrix(row, kActualCol, app::GetTempActualAmount(IdNum, std::to_string(row)));
}

// ---- The saved choice at opening -----------------------------------------------------------------------

void frmMedComputationACR::LoadSavedCaseRateCodes() {
    auto rs = app::Connection().Open(
        "Select isnull(FirstICDRVS,'1') FirstICDRVS, isnull(SecondICDRVS,'1') SecondICDRVS From "
        "medicare..tbMedActual Where idNum = " +
        db::Quote(rt::Trim(lblPatInfo(3).Caption())));
    if (rs.IsEOF()) {
        txtIcdCode1.Text("1");
        txtIcdCode2.Text("1");
        return;
    }
    txtIcdCode1.Text(rs.Fields("FirstICDRVS").Text());
    txtIcdCode2.Text(rs.Fields("SecondICDRVS").Text());
}

namespace {

// The active all-case-rate rows into the package lists of one case rate.
void FillCaseRateLists(ui::ComboBox& names, ui::ComboBox& flags, ui::ComboBox& ids,
                       std::vector<std::string>& amounts, std::vector<std::string>& codes, db::Recordset rs) {
    names.Clear();
    flags.Clear();
    ids.Clear();
    amounts.clear();
    codes.clear();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        names.AddItem(rs.Fields("Package").Text());
        flags.AddItem(rs.Fields("IsAllowSlashing").Text());
        ids.AddItem(rs.Fields("PackageID").Text());
        amounts.push_back(rt::PlainNumber(rs.Fields("Amount").ToMoney() - rs.Fields("PF").ToMoney()));
        codes.push_back(rs.Fields("Code").Text());
    }
}

} // namespace

void frmMedComputationACR::LoadFirstCaseRateList() {
    auto rs = app::Connection().Open(
        "Select IsNull(Package,'1') Package, isnull(PackageID,'1') PackageID, isnull(Amount,0) Amount, "
        "isnull(PF,0) PF, IsAllowSlashing, isZBenefit, isnull(Code,'') Code From medicare..tbmedpackage_New" +
        CaseRateTableSuffix() + " Where Status = 1 and isACR = 1 ");
    const bool none = rs.IsEOF();
    loadingCaseRates_ = true;
    FillCaseRateLists(cmbPackage(0), cmbPackageSlashing(0), cmbPackageID(0), packageAmounts_[0],
                      packageCodes_[0], std::move(rs));
    loadingCaseRates_ = false;
    if (none) lblCaseRates(0).Caption("NONE");
}

void frmMedComputationACR::LoadFirstCaseRateByCode(const std::string& code) {
    auto rs = app::Connection().Open(
        "Select IsNull(Package,'1') Package, isnull(PackageID,'1') PackageID, isnull(Amount,0) Amount, "
        "isnull(PF,0) PF, IsAllowSlashing, isnull(isZBenefit,0) isZBenefit From medicare..tbmedpackage_New" +
        CaseRateTableSuffix() + " Where Status = 1 And Code = " + db::Quote(rt::Trim(code)) +
        " and isACR = 1");
    if (rs.IsEOF()) {
        lblCaseRates(0).Caption("NONE");
        return;
    }
    const std::string package = rs.Fields("Package").Text();
    loadingCaseRates_ = true;
    cmbPackageID(0).Text(rs.Fields("PackageID").Text());
    cmbPackage(0).Text(package);
    loadingCaseRates_ = false;
    lblCaseRates(0).Caption(package);
    cmbPackageSlashing(0).Text(rs.Fields("IsAllowSlashing").Text());
    const rt::Money amount = rs.Fields("Amount").ToMoney(), pf = rs.Fields("PF").ToMoney();
    txtTotalPackageAmount(0).Text(rt::PlainNumber((amount - pf).ToDouble() * FirstProcMultiplier));
    lblPackageAmount.Caption(rt::Format(rt::Val(txtTotalPackageAmount(0).Text()), kShown));
    txtPF(0).Text(rt::PlainNumber(pf.ToDouble() * FirstProcMultiplier));
    lblPF.Caption(rt::Format(rt::Val(txtPF(0).Text()), kShown));
}

void frmMedComputationACR::LoadSecondCaseRateList() {
    auto rs = app::Connection().Open(
        "Select IsNull(Package,'1') Package, isnull(PackageID,'1') PackageID, isnull(Amount,0) Amount, "
        "isnull(PF,0) PF, IsAllowSlashing, isZBenefit, isnull(Code,'') Code From medicare..tbmedpackage_New" +
        CaseRateTableSuffix() + " Where Status = 1 and isACR = 1 and isallowsecondcr = 1 ");
    const bool none = rs.IsEOF();
    loadingCaseRates_ = true;
    FillCaseRateLists(cmbPackage(1), cmbPackageSlashing(1), cmbPackageID(1), packageAmounts_[1],
                      packageCodes_[1], std::move(rs));
    loadingCaseRates_ = false;
    if (none) lblCaseRates(1).Caption("NONE");
}

void frmMedComputationACR::LoadSecondCaseRateByCode(const std::string& code) {
    auto rs = app::Connection().Open(
        "Select IsNull(Package,'1') Package, isnull(PackageID,'1') PackageID, case HCIPercentage when '100' "
        "then  cast(isnull(MedRoomBoard, 0) * (isnull(HCIPercentage, 0) / 100) AS float) Else cast(isnull("
        "Amount, 0) * (isnull(HCIPercentage, 0) / 100) AS float)  end [Hospital], case PFPercentage when "
        "'100' then  cast(isnull(PF, 0) * (isnull(PFPercentage, 0) / 100) AS float) Else  round(cast(("
        "isnull(Amount, 0) * .5)* (isnull(PFPercentage, 0) / 100) AS float), 0)  end [PF],  IsAllowSlashing, "
        "isnull(isZBenefit,0) isZBenefit From medicare..tbmedpackage_New" +
        CaseRateTableSuffix() + " Where Status = 1 And Code = " + db::Quote(rt::Trim(code)) +
        " and isACR = 1");
    if (rs.IsEOF()) {
        lblCaseRates(1).Caption("NONE");
        return;
    }
    const std::string package = rs.Fields("Package").Text();
    loadingCaseRates_ = true;
    cmbPackageID(1).Text(rs.Fields("PackageID").Text());
    cmbPackage(1).Text(package);
    loadingCaseRates_ = false;
    lblCaseRates(1).Caption(package);
    cmbPackageSlashing(1).Text(rs.Fields("IsAllowSlashing").Text());
    txtTotalPackageAmount(1).Text(rt::PlainNumber(rs.Fields("Hospital").ToDouble() * SecondProcMultiplier));
    lblPackageAmount.Caption(rt::Format(
        rt::Val(txtTotalPackageAmount(1).Text()) + rt::Val(txtTotalPackageAmount(0).Text()), kShown));
    txtPF(1).Text(rt::PlainNumber(rs.Fields("PF").ToDouble() * SecondProcMultiplier));
    lblPF.Caption(rt::Format(rt::Val(txtPF(1).Text()) + rt::Val(txtPF(0).Text()), kShown));
}

void frmMedComputationACR::lblCaseRates_Click(int Index) {
    fraDescription.Left(1200);
    fraDescription.Visible(true);
    lblDescription.Caption(lblCaseRates(Index).Caption());
}

void frmMedComputationACR::cmdHide_Click() {
    fraDescription.Left(6990);
    fraDescription.Visible(false);
}

void frmMedComputationACR::cmdDetails_Click() {
    fraBenefitsLeft.Visible(!fraBenefitsLeft.Visible());
}

void frmMedComputationACR::cmdBenefitsExit_Click() {
    fraBenefitsLeft.Visible(false);
}

void frmMedComputationACR::optPTB_Click(int) {
    // A claim the hospital does not file itself may carry a package.
    chkPackage.Enabled(optPTB(0).Value());
}

// ---- Confinement checks --------------------------------------------------------------------------------

// Another computed confinement of the patient whose benefits were used, discharged in this admission's
// year or within 90 days before it.
bool frmMedComputationACR::CheckOtherConfinement() {
    const auto& adm = app::Shared().PatientObject->clsAdmission;
    const auto admitted = rt::DateTime::ParseText(rt::Trim(lblPatInfo(1).Caption()));
    if (!admitted) return false;
    auto rs = app::Connection().Open(
        "Select a.IDNum, a.AdmDate, a.DcrDate from Patient_Data..tbPatient A Inner Join "
        "Medicare..tbMedActual c "
        "On c.IDNum = a.IDNum where cast((isnull(c.MedRoomBoard, 0) + isnull(c.MedDrug, 0) + "
        "isnull(c.MedOthers, 0) + isnull(c.MedOR, 0)) as money) > 0 AND A.Hospnum = " +
        db::Quote(adm.HospitalNumber));
    std::vector<claims::EarlierClaim> earlier;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        claims::EarlierClaim c;
        c.idNum = rs.Fields("IDNum").Text();
        if (!rs.Fields("AdmDate").IsNull()) c.admitted = rs.Fields("AdmDate").ToDate();
        if (!rs.Fields("DcrDate").IsNull()) c.discharged = rs.Fields("DcrDate").ToDate();
        earlier.push_back(std::move(c));
    }
    return claims::ConfinedThisYearOrWithin90Days(earlier, {adm.IDNumber, *admitted});
}

std::int16_t frmMedComputationACR::GetDaysDiffer() {
    const auto& adm = app::Shared().PatientObject->clsAdmission;
    auto rs = app::Connection().Open("Medicare..Medic_GetConfinedDaysDiffer " +
                                     db::Quote(adm.HospitalNumber) + "," + db::Quote(adm.IDNumber));
    // No day count is read as no known earlier confinement: 0, which counts as "within 90 days".
    if (rs.IsEOF() || rs.Fields("DaysDiffer").IsNull()) return 0;
    return rs.Fields("DaysDiffer").ToInt();
}

// The 90-day rule of the case-rate picker, for this admission: the same code on another claim of the
// patient, discharged 90 days or less before this admission.
bool frmMedComputationACR::SameCaseRateWithin90Days(const std::string& code) {
    return rates::SameCaseRateWithin90Days(PatientHospNum, rt::Trim(lblPatInfo(3).Caption()), code)
        .has_value();
}

bool frmMedComputationACR::GetFirstCaseRateDaysDiffer() {
    return SameCaseRateWithin90Days(txtIcdCode1.Text());
}

bool frmMedComputationACR::GetSecondCaseRateDaysDiffer() {
    return SameCaseRateWithin90Days(txtIcdCode2.Text());
}

bool frmMedComputationACR::CaseRateFlag(const std::string& flag, const std::string& code) {
    auto rs = app::Connection().Open("Select " + flag + " from MEDICARE..tbMedPackage_NEW" +
                                     CaseRateTableSuffix() + " where Code =  " + db::Quote(rt::Trim(code)));
    if (rs.IsEOF()) return false;
    const rt::Value& v = rs.Fields(flag);
    return !v.IsNull() && FlagText(v.Text());
}

bool frmMedComputationACR::isValidateFirstCaseRateCode() {
    return CaseRateFlag("isValidate90Days", txtIcdCode1.Text());
}

bool frmMedComputationACR::isValidateSecondCaseRateCode() {
    return CaseRateFlag("isValidate90Days", txtIcdCode2.Text());
}

bool frmMedComputationACR::isValidateHemodialysis() {
    return CaseRateFlag("IsHemodialysis", txtIcdCode1.Text());
}

bool frmMedComputationACR::isValidateHemodialysisSecondCase() {
    return CaseRateFlag("IsHemodialysis", txtIcdCode2.Text());
}

bool frmMedComputationACR::GetFirstHemoCaseRateDaysDiffer() {
    // A hospital without an allotment (0 as the settings load an empty one) has set no limit: nothing is
    // refused, and the sessions need no counting.
    const std::string& allotment = app::Shared().HemodialysisDaysValidation;
    if (!claims::HemodialysisAllotment(allotment)) return false;
    auto rs = app::Connection().Open("Medicare..Medic_PatientCountHemodialysis_ConfinementNotice " +
                                     db::Quote(PatientHospNum));
    if (rs.IsEOF()) return false;
    const double count = rs.Fields("CountPeriod").IsNull() ? 0 : rs.Fields("CountPeriod").ToDouble();
    const bool reached = claims::HemodialysisAllotmentReached(allotment, rt::CLng(count));
    if (reached) HemodialysisSessionCount = rt::PlainNumber(static_cast<std::int64_t>(rt::CLng(count)));
    return reached;
}

void frmMedComputationACR::LoadBenefitsList() {
    auto& s = app::Shared();
    const auto& adm = s.PatientObject->clsAdmission;
    s.SharedRecordset = app::Connection().Open("Medicare..Medic_GetBenefitsList " +
                                               db::Quote(adm.HospitalNumber) + "," + db::Quote(adm.IDNumber));
    if (!s.SharedRecordset.IsEOF()) {
        ui::Table table;
        for (const auto& c : s.SharedRecordset.Columns())
            table.columns.push_back(c.Name);
        table.rows = s.SharedRecordset.SharedRows();
        grdBenefits.Enabled(true);
        grdBenefits.FixedCols(0); // the three columns of the result, no row headings
        grdBenefits.DataSource(table);
    }
    s.SharedRecordset = db::Recordset();
    grdBenefits.FormatString("<IDNum |<Confinement |<ICD-Code");
    grdBenefits.ColWidth(0, 1000);
    grdBenefits.ColWidth(1, 2500);
    grdBenefits.ColWidth(2, 1000);
}

// ---- Viewers of other subsystems -----------------------------------------------------------------------

void frmMedComputationACR::cmdlist_Click() {
    auto& w = ui::Forms::Get<lookup::frmListOtherHospital>();
    w.IdNum(IdNum());
    w.Show(ui::vbModal);
}

void frmMedComputationACR::cmdOP_Click() {
    auto& w = ui::Forms::Get<lookup::frmProcedures>();
    w.IdNum(IdNum());
    w.Show(ui::vbModal);
}

void frmMedComputationACR::cmdDx_Click() {
    auto& w = ui::Forms::Get<lookup::frmDiagnosis>();
    w.IdNum(IdNum());
    w.Show(ui::vbModal);
}

} // namespace compute
