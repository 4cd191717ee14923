// The claim's values on Claim Form 2: hospital, member, patient, confinement, charges, signatory,
// diagnoses with their details and case-rate codes, and the hospital-specific extras, each to its
// parameter position of the open form.
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/QueriesRecords.h"
#include "app/Shared.h"
#include "claims/AdmissionNumber.h"
#include "claims/CaseType.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "suite/CurrentUser.h"
#include "print/ClaimForm2.h"

namespace print {

namespace {

// ---- Carried values and the clock -----------------------------------------------------------------

std::unique_ptr<Form2Carried>& carried() {
    static std::unique_ptr<Form2Carried> c = std::make_unique<Form2Carried>();
    return c;
}

std::function<rt::DateTime()>& todaySource() {
    static std::function<rt::DateTime()> f;
    return f;
}

rt::DateTime Today() {
    auto& f = todaySource();
    return f ? f() : rt::DateTime::Now().DatePart();
}

// ---- Reading rows ----------------------------------------------------------------------------------

// Null reads as the empty text; a date column as "mm/dd/yyyy" (with the time when it has one).
std::string text(const rt::Value& v) {
    if (v.IsNull()) return {};
    if (const auto* d = v.AsDate())
        return rt::Format(*d, d->HasTime() ? "mm/dd/yyyy hh:nn AM/PM" : "mm/dd/yyyy");
    return v.Text();
}

// A flag column: null reads as false (an unanswered check box), any non-zero number as true.
bool flag(const rt::Value& v) {
    if (v.IsNull()) return false;
    if (const auto* t = v.AsText()) {
        const std::string s = rt::Trim(*t);
        if (s.empty()) return false;
        if (rt::IsNumeric(s)) return rt::Val(s) != 0;
    }
    return v.ToBool();
}

// A date column as a date; null, an empty text, a text that is no date and the empty date 01/01/1900
// are no date.
std::optional<rt::DateTime> dateOf(const rt::Value& v) {
    if (v.IsNull()) return std::nullopt;
    std::optional<rt::DateTime> d;
    if (const auto* date = v.AsDate())
        d = *date;
    else
        d = rt::DateTime::ParseText(rt::Trim(v.Text()));
    if (!d || d->DatePart().IsEmptyDate()) return std::nullopt;
    return d;
}

// ---- Formats ---------------------------------------------------------------------------------------

constexpr const char* kColumnAmount = "###,###,##0.00";
constexpr const char* kAmount = "##,###,##0.00";

std::string amount(rt::Money m) {
    return rt::Format(m, kAmount);
}
std::string amount(double d) {
    return rt::Format(d, kAmount);
}

// A date held as text is read first; a text that is no date prints unchanged.
std::string dateText(const std::string& s, const char* pattern) {
    auto d = rt::DateTime::ParseText(s);
    return d ? rt::Format(*d, pattern) : s;
}

// "1,234.50" as the number the form's total subtracts; 0 for the empty text or no amount.
double number(const std::string& s) {
    return rt::AmountOrZero(s);
}

// ---- Queries of the shared library ------------------------------------------------------------------

using app::GetBloodBagCount;
using app::GetBloodComponentTag;
using app::GetDiscountAmount;
using app::GetDoctorsActualPF;
using app::GetHMOAmount;
using app::GetPackageName;
using app::GetSessionCount;
using app::GetTotalPF;
using app::HasEACharges;
using app::LoadClaimRVSAndIllness;
using app::LoadPackageAmounts;

// ---- The positions named -----------------------------------------------------------------------------

// The all-case-rate form's use of each position, 1..203 (index 0 unused).
const char* const kPositionNames[Form2PositionCount + 1] = {
    "",
    // 1-8 hospital
    "HospitalAccreditationNo",
    "HospitalCategory",
    "HospitalName",
    "HospitalStreet",
    "HospitalOtherAddress",
    "HospitalMunicipality",
    "HospitalProvince",
    "HospitalZipCode",
    // 9-17 member
    "MemberLastName",
    "MemberFirstName",
    "MemberMiddleName",
    "MemberNumber",
    "MemberStreet",
    "MemberBarangay",
    "MemberProvince",
    "MemberOtherAddress",
    "MemberZipCode",
    // 18-29 patient and confinement
    "PatientLastName",
    "PatientFirstName",
    "PatientMiddleName",
    "PatientAge",
    "PatientSex",
    "AdmittingDiagnosis",
    "AdmissionDate",
    "DischargeDate",
    "AdmissionTime",
    "DischargeTime",
    "ConfinementDays",
    "DateOfDeath",
    // 30-47 charges
    "ActualRoomBoard",
    "ActualDrugs",
    "ActualOthers",
    "ActualOR",
    "ActualOutside",
    "HospitalClaimRoomBoard",
    "HospitalClaimDrugs",
    "HospitalClaimOthers",
    "HospitalClaimOR",
    "HospitalClaimOutside",
    "PatientClaimRoomBoard",
    "PatientClaimDrugs",
    "PatientClaimOthers",
    "PatientClaimOR",
    "PatientClaimOutside",
    "TotalActualCharges",
    "TotalHospitalClaim",
    "TotalPatientClaim",
    // 48-52 signatory, final diagnosis, case type
    "SignatoryName",
    "DateSigned",
    "SignatoryCapacity",
    "FinalDiagnosis",
    "CaseType",
    // 53-73 physician, surgeon, anesthesiologist
    "PhysicianName",
    "PhysicianAccreditationNo",
    "PhysicianTIN",
    "PhysicianServices",
    "PhysicianActualPF",
    "PhysicianInsurerPF",
    "PhysicianPatientPF",
    "SurgeonName",
    "SurgeonAccreditationNo",
    "SurgeonTIN",
    "SurgeonServices",
    "SurgeonActualPF",
    "SurgeonInsurerPF",
    "SurgeonPatientPF",
    "AnesthesiologistName",
    "AnesthesiologistAccreditationNo",
    "AnesthesiologistTIN",
    "AnesthesiologistServices",
    "AnesthesiologistActualPF",
    "AnesthesiologistInsurerPF",
    "AnesthesiologistPatientPF",
    // 74-83 diagnoses 1-5
    "Diagnosis1Text",
    "Diagnosis2Text",
    "Diagnosis3Text",
    "Diagnosis4Text",
    "Diagnosis5Text",
    "Diagnosis1Code",
    "Diagnosis2Code",
    "Diagnosis3Code",
    "Diagnosis4Code",
    "Diagnosis5Code",
    // 84-100
    "MaternityCaption",
    "HospitalClaimFlag",
    "IDNum",
    "Diagnosis6Text",
    "Diagnosis7Text",
    "Diagnosis6Code",
    "Diagnosis7Code",
    "DiagnosisCount",
    "MembershipName",
    "OperationDate",
    "PhysicianFeeCaption",
    "ClaimRVS",
    "IllnessCode",
    "RoomClass",
    "PatientBirthDate",
    "SurgeonDate",
    "AnesthesiologistDate",
    // 101-107 cardiologist
    "CardiologistName",
    "CardiologistAccreditationNo",
    "CardiologistServices",
    "CardiologistActualPF",
    "CardiologistInsurerPF",
    "CardiologistPatientPF",
    "CardiologistDate",
    // 108-109
    "HasPackage",
    "TrackingBarcode",
    // 110-153 confinement
    "PatientDisposition",
    "IsPatientReferred",
    "ReferralHCIName",
    "ReferralAddress",
    "ReferralReason",
    "AccommodationType",
    "IsHemoProcedure",
    "IsPDProcedure",
    "IsRLINACProcedure",
    "IsRCOBALTProcedure",
    "IsBTProcedure",
    "IsBrachyProcedure",
    "IsChemoProcedure",
    "IsSDProcedure",
    "HemoProcedureDates",
    "PDProcedureDates",
    "RLINACProcedureDates",
    "RCOBALTProcedureDates",
    "BTProcedureDates",
    "BrachyProcedureDates",
    "ChemoProcedureDates",
    "SDProcedureDates",
    "ZBenefitCode",
    "AnimalBiteDay0",
    "AnimalBiteDay3",
    "AnimalBiteDay7",
    "AnimalBiteRIG",
    "AnimalBiteOthers",
    "NewbornImmediateDrying",
    "NewbornSkinToSkin",
    "NewbornCordClamping",
    "NewbornEyeProphylaxis",
    "NewbornWeighing",
    "NewbornVitaminK",
    "NewbornBCG",
    "NewbornNonSeparation",
    "NewbornHepatitisB",
    "TBDotsPackage",
    "NewbornCarePackage",
    "LaboratoryNumber",
    "MCPCheckUp1",
    "MCPCheckUp2",
    "MCPCheckUp3",
    "MCPCheckUp4",
    // 154-193 per-diagnosis details, each group followed by one unused position
    "Diagnosis1Laterality",
    "Diagnosis2Laterality",
    "Diagnosis3Laterality",
    "Diagnosis4Laterality",
    "Diagnosis5Laterality",
    "Diagnosis6Laterality",
    "Diagnosis7Laterality",
    "Diagnosis8Laterality",
    "Diagnosis9Laterality",
    "Unused163",
    "Diagnosis1RelatedOperation",
    "Diagnosis2RelatedOperation",
    "Diagnosis3RelatedOperation",
    "Diagnosis4RelatedOperation",
    "Diagnosis5RelatedOperation",
    "Diagnosis6RelatedOperation",
    "Diagnosis7RelatedOperation",
    "Diagnosis8RelatedOperation",
    "Diagnosis9RelatedOperation",
    "Unused173",
    "Diagnosis1RVSCode",
    "Diagnosis2RVSCode",
    "Diagnosis3RVSCode",
    "Diagnosis4RVSCode",
    "Diagnosis5RVSCode",
    "Diagnosis6RVSCode",
    "Diagnosis7RVSCode",
    "Diagnosis8RVSCode",
    "Diagnosis9RVSCode",
    "Unused183",
    "Diagnosis1OperationDate",
    "Diagnosis2OperationDate",
    "Diagnosis3OperationDate",
    "Diagnosis4OperationDate",
    "Diagnosis5OperationDate",
    "Diagnosis6OperationDate",
    "Diagnosis7OperationDate",
    "Diagnosis8OperationDate",
    "Diagnosis9OperationDate",
    "Unused193",
    // 194-203
    "FirstCaseRate",
    "SecondCaseRate",
    "SheetNumber",
    "Diagnosis8Text",
    "Diagnosis9Text",
    "Diagnosis8Code",
    "Diagnosis9Code",
    "NewbornHearingTest",
    "ConfinementMCP",
    "ConfinementLMP",
};

} // namespace

// ---- Carried values, slots -----------------------------------------------------------------------------

Form2Carried& Form2Carry() {
    return *carried();
}

void ResetForm2Carry() {
    carried() = std::make_unique<Form2Carried>();
}

std::string& Form2DiagnosisText(int k) {
    if (k < 1 || k > 20) throw std::out_of_range("Diagnosis slot " + std::to_string(k) + " is not 1 to 20.");
    return k <= 5 ? Form2Carry().DiagnosisText[k] : app::Shared().Form2Diagnosis[k - 5];
}

std::string& Form2DiagnosisCode(int k) {
    if (k < 1 || k > 20) throw std::out_of_range("Diagnosis slot " + std::to_string(k) + " is not 1 to 20.");
    return k <= 5 ? Form2Carry().DiagnosisCode[k] : app::Shared().Form2ICDCode[k - 5];
}

void SetForm2Today(std::function<rt::DateTime()> today) {
    todaySource() = std::move(today);
}

const char* Form2PositionName(int position) {
    if (position < 1 || position > Form2PositionCount) return "";
    return kPositionNames[position];
}

std::string Form2OptionsFormula(bool showTracking) {
    const auto& s = app::Shared();
    // These layouts take the switch as first written, without the trailing " as boolean" that the
    // formula language cannot read (it would stop the print).
    if (app::profile::UsesOlderTrackingSwitch() || s.PrintPreprinted)
        return std::string("BooleanVar ShowTrackingNumber:= ") + (showTracking ? "True" : "False");
    return showTracking ? "BooleanVar ShowTrackingNumber:=true" : "BooleanVar ShowTrackingNumber:=false";
}

Form2Sink Form2ReportSink() {
    return [](int position, const rt::Value& value, bool twoArgument) {
        auto& report = Form2State().Form2Report;
        if (!report) throw report::Error("No Claim Form 2 is open.");
        auto& field = report->ParameterFields().Item(position);
        if (twoArgument)
            field.SetCurrentValue(value, 0);
        else
            field.AddCurrentValue(value);
    };
}

// ---- Confinement, diagnosis details, case-rate codes ----------------------------------------------------

void Form2ConfinementValues(const std::string& IDNum, const Form2Sink& sink) {
    auto rs = app::Connection().Open("Medicare..Medic_GetConfinementInfo " + db::Quote(rt::Trim(IDNum)));
    auto& c = Form2Carry();
    // A claim without a record prints these empty, never the last claim's.
    c.NewbornHearingTest = false;
    c.ConfinementMCP.clear();
    c.ConfinementLMP.clear();
    if (rs.IsEOF()) return;
    auto put = [&](int position, const char* column) {
        sink(position, rt::Value(text(rs.Fields(column))), false);
    };
    auto putFlag = [&](int position, const char* column) {
        sink(position, rt::Value(flag(rs.Fields(column))), false);
    };
    // Animal-bite and maternity-package dates print with dashes: 03-15-2014. The entry window stores
    // every date box of a package frame, filled or not, and an unfilled box holds the day it was saved:
    // a package whose dates all fall on that one day was never given (its doses and check-ups are days
    // apart), so none of them prints. An unset date prints empty.
    auto packageDates = [&](const char* const* columns, int n) {
        std::vector<std::optional<rt::DateTime>> dates;
        bool allOneDay = true;
        for (int i = 0; i < n; ++i) {
            dates.push_back(dateOf(rs.Fields(columns[i])));
            if (!dates.back() ||
                dates.back()->DatePart() != dates.front().value_or(rt::DateTime()).DatePart())
                allOneDay = false;
        }
        if (allOneDay && n > 1)
            for (auto& d : dates)
                d.reset();
        return dates;
    };
    auto putDashed = [&](int position, const std::optional<rt::DateTime>& d) {
        sink(position, rt::Value(d ? rt::Format(*d, "mm-dd-yyyy") : std::string()), false);
    };

    putFlag(111, "isPatientReferred");
    put(112, "NameOfReferralHCI");
    put(113, "ReferralAddress");
    put(114, "ReferralReason");
    put(115, "AccomodationType");
    static const char* const flags[] = {"isHemoProcedure",    "isPDProcedure", "isRLINACProcedure",
                                        "isRCOBALTProcedure", "isBTProcedure", "isBrachyProcedure",
                                        "isChemoProcedure",   "isSDProcedure"};
    static const char* const dates[] = {"HemoProcedureDates",    "PDProcedureDates", "RLINACProcedureDates",
                                        "RCOBALTProcedureDates", "BTProcedureDates", "BrachyProcedureDates",
                                        "ChemoProcedureDates",   "SDProcedureDates"};
    for (int i = 0; i < 8; ++i)
        putFlag(116 + i, flags[i]);
    for (int i = 0; i < 8; ++i)
        put(124 + i, dates[i]);
    put(132, "ZBPCode");
    static const char* const bite[] = {"ABPackageDayZero", "ABPackageDayThree", "ABPackageDaySeven",
                                       "ABPackageRIG", "ABPackageOthers"};
    const auto biteDates = packageDates(bite, 5);
    for (int i = 0; i < 5; ++i)
        putDashed(133 + i, biteDates[static_cast<std::size_t>(i)]);
    static const char* const mcp[] = {"MCPPackageFirst", "MCPPackageSecond", "MCPPackageThird",
                                      "MCPPackageFourth"};
    const auto mcpDates = packageDates(mcp, 4);
    for (int i = 0; i < 4; ++i)
        putDashed(150 + i, mcpDates[static_cast<std::size_t>(i)]);
    static const char* const newborn[] = {"ENewbornCareIDON", "ENewbornCareEStSC",      "ENewbornCareTCC",
                                          "ENewbornCareEP",   "ENewbornCareWotN",       "ENewbornCareVkA",
                                          "ENewbornCareBCGV", "ENewbornCareNsoMBfEBFI", "ENewbornCareHepaB",
                                          "TBDotsPackge",     "NewbornCarePackge",      "LaboratoryNumber"};
    for (int i = 0; i < 12; ++i)
        put(138 + i, newborn[i]);
    put(110, "PatientDisposition");

    c.NewbornHearingTest = flag(rs.Fields("isNewBornCareHearingTest"));
    c.ConfinementMCP = text(rs.Fields("MCP"));
    // A last menstrual period comes before the admission; one on or after it is the date box's default.
    const auto lmp = dateOf(rs.Fields("LMP"));
    const auto admitted = rt::DateTime::ParseText(app::GetAdmissionDate(rt::Trim(IDNum)));
    if (lmp && (!admitted || lmp->DatePart() < admitted->DatePart()))
        c.ConfinementLMP = text(rs.Fields("LMP"));
}

void SetForm2ConfinementFormulas(const std::string& IDNum) {
    Form2ConfinementValues(IDNum, Form2ReportSink());
}

std::string GetDiagnosisDetails(const std::string& IDNum, const std::string& DiagID, int16_t row) {
    auto rs = app::Connection().Open(
        "Select isnull(Laterality,'') Laterality, isnull(RelatedOperation,'') RelatedOperation, "
        " isnull(DateOfOperation,'') DateOfOperation, isnull(RVSCode,'') RVSCode from "
        "Medicare..tbMedDiagnosis  where IDNum = " +
        db::Quote(rt::Trim(IDNum)) + " and DiagID = " + db::Quote(DiagID));
    if (row < 1 || row > 9) return "";
    auto& c = Form2Carry();
    c.DiagnosisLaterality[row].clear();
    c.DiagnosisRelatedOperation[row].clear();
    c.DiagnosisRVSCode[row].clear();
    c.DiagnosisOperationDate[row].clear();
    if (rs.IsEOF()) return "";
    c.DiagnosisLaterality[row] = text(rs.Fields("Laterality"));
    c.DiagnosisRelatedOperation[row] = text(rs.Fields("RelatedOperation"));
    c.DiagnosisRVSCode[row] = text(rs.Fields("RVSCode"));
    c.DiagnosisOperationDate[row] = text(rs.Fields("DateOfOperation"));
    return "";
}

std::string GetICDRVSCodes(const std::string& IDNum) {
    auto rs = app::Connection().Open(
        "Select isnull(FirstICDRVS,'') FirstICDRVS, isnull(SecondICDRVS,'') "
        "SecondICDRVS,isnull(FirstICDRVSAddOn,'') FirstICDRVSAddOn , isnull(SecondICDRVSAddOn,'') "
        "SecondICDRVSAddOn  from Medicare..tbMedPatient where IDNum = " +
        db::Quote(rt::Trim(IDNum)));
    auto& c = Form2Carry();
    c.FirstCaseRateCodes.clear();
    c.SecondCaseRateCodes.clear();
    if (rs.IsEOF()) return "";
    c.FirstCaseRateCodes = text(rs.Fields("FirstICDRVS")) + "   " + text(rs.Fields("FirstICDRVSAddOn"));
    c.SecondCaseRateCodes = text(rs.Fields("SecondICDRVS")) + "   " + text(rs.Fields("SecondICDRVSAddOn"));
    return "";
}

// A case rate the clerk chose in the all-case-rate entry window for a claim not computed is stored as its
// package alone (tbMedActual's PackageID, PackageIDSecondary): where the claim holds no case-rate code, the
// form prints the chosen package's code instead of a blank.
namespace {
void PrintChosenCaseRatePackages(const std::string& IDNum) {
    auto rs = app::Connection().Open(
        "Select isnull(p.FirstICDRVS,'') FirstICDRVS, isnull(p.SecondICDRVS,'') SecondICDRVS, "
        "isnull(a.PackageID,'') PackageID, isnull(a.PackageIDSecondary,'') PackageIDSecondary From "
        "Medicare..tbMedPatient p inner join Medicare..tbMedActual a on a.IDNum = p.IDNum Where p.IDNum = " +
        db::Quote(rt::Trim(IDNum)));
    if (rs.IsEOF()) return;
    auto& c = Form2Carry();
    const struct {
        const char* code;
        const char* package;
        std::string& printed;
    } rates[] = {{"FirstICDRVS", "PackageID", c.FirstCaseRateCodes},
                 {"SecondICDRVS", "PackageIDSecondary", c.SecondCaseRateCodes}};
    for (const auto& rate : rates) {
        const std::string package = rt::Trim(text(rs.Fields(rate.package)));
        if (!rt::Trim(text(rs.Fields(rate.code))).empty() || package.empty() || package == "1") continue;
        auto code = app::Connection().Open(
            "Select isnull(Code,'') Code From medicare..tbmedpackage_New Where PackageID = " + db::Quote(package) +
            " and isacr = 1 Order By Status Desc");
        if (!code.IsEOF() && !rt::Trim(text(code.Fields("Code"))).empty())
            rate.printed = rt::Trim(text(code.Fields("Code")));
    }
}
} // namespace

// ---- The claim values ------------------------------------------------------------------------------------

namespace {

// What the steps of one claim's values share: the claim, where the values go, and what an earlier
// step read that a later one prints or decides by.
struct ClaimRun {
    ClaimRun(app::SharedState& shared, suite::ClaimObject& claimObject, const Form2Sink& values)
        : s(shared), claim(claimObject), sink(values) {}

    app::SharedState& s;
    suite::ClaimObject& claim;
    const Form2Sink& sink;

    std::string membershipName;
    std::string admissionText;
    bool cashMeds = false;
    rt::Money patientClaim[5];
    rt::Money patientSum;
    bool formsPeriod = false;
    bool acrPeriod = false;
    int count = 0;

    // The claim being printed, as the shared state names it once the first step has set it.
    const std::string& id() const { return s.CurrentIDNum; }
    void put(int position, const rt::Value& v) const { sink(position, v, false); }
    void putText(int position, const std::string& v) const { sink(position, rt::Value(v), false); }
};

ClaimRun StartClaimRun(const Form2Sink& sink) {
    auto& s = app::Shared();
    if (!s.ClassMedicareObject) throw std::logic_error("The claim object is not created.");
    return ClaimRun(s, *s.ClassMedicareObject, sink);
}

std::string MembershipNameOf(const suite::ClaimObject& claim) {
    const std::string memberType = rt::Trim(claim.Member.MemberType);
    int typeCode = 1;
    if (!memberType.empty()) {
        if (memberType.find_first_not_of("0123456789") != std::string::npos || memberType.size() > 4)
            throw std::invalid_argument("The member type \"" + memberType +
                                        "\" of the claim is not a number.");
        typeCode = std::stoi(memberType);
    }
    return app::GetMembershipName(typeCode);
}

void PutHospitalAndMember(const ClaimRun& run) {
    const auto& h = run.claim.Hospital;
    const std::string hospital[] = {h.AccreditationNo, h.Category,     h.Name,     h.Street,
                                    h.OtherAddress,    h.Municipality, h.Province, h.ZipCode};
    for (int i = 0; i < 8; ++i)
        run.putText(1 + i, hospital[i]);
    const auto& m = run.claim.Member;
    const std::string member[] = {m.LastName, m.FirstName, m.MiddleName,   m.MemberNumber, m.Street,
                                  m.Barangay, m.Province,  m.OtherAddress, m.ZipCode};
    for (int i = 0; i < 9; ++i)
        run.putText(9 + i, member[i]);
}

void PutPatientAge(const ClaimRun& run, const std::string& birth) {
    const auto& claim = run.claim;
    if (!app::profile::PrintsAgeInYearsOnly()) {
        const double years = rt::IsNumeric(claim.Age) ? rt::Val(claim.Age) : 0.0;
        if (years == 0)
            run.putText(21, app::GetAgeMonths(birth, rt::GeneralDate(claim.AdmissionDate)));
        else
            run.putText(21, claim.Age);
    } else if (claim.Age.find_first_of("MD") != std::string::npos || !rt::IsNumeric(claim.Age)) {
        run.put(21, rt::Value(0));
    } else {
        run.putText(21, claim.Age);
    }
}

void PutPatientAndConfinement(ClaimRun& run) {
    const auto& claim = run.claim;
    run.putText(18, rt::Trim(claim.LastName));
    run.putText(19, claim.FirstName);
    run.putText(20, claim.MiddleName);

    run.s.CurrentIDNum = claim.IDNumber;
    run.admissionText = app::GetAdmissionDate(run.id());

    PutPatientAge(run, app::GetBirthDate(claim.HospitalNumber));
    run.putText(22, claim.Sex);
    run.putText(23, rt::Left(claim.History.AdmittingDiagnosis, 254));
    run.putText(24, rt::Format(claim.AdmissionDate, "mm/dd/yyyy"));
    run.putText(25, dateText(claim.DischargeDate, "mm/dd/yyyy"));
    run.putText(26, rt::Format(claim.AdmissionDate, "hh:mm AMPM"));
    run.putText(27, dateText(claim.DischargeDate, "hh:mm AMPM"));
}

void PutDeathAndDays(ClaimRun& run) {
    const auto& s = run.s;
    const auto& claim = run.claim;
    const std::string& id = run.id();
    if (app::profile::RecordsDeathInfo() && s.PatientExpired)
        run.putText(29, dateText(s.DeathDateTime, "mm/dd/yyyy hh:mm AM/PM"));
    else if (claim.Condition == "E")
        run.putText(29, dateText(claim.DischargeDate, "mm/dd/yyyy"));
    else
        run.putText(29, "n/a");
    run.cashMeds = s.isAllowCashMeds ? app::IsCashMeds(id) : false;
    // Only an out-patient registration has no days of confinement; a direct filer's claim counts its own.
    if (app::profile::CountsNoDaysForOutPatients() &&
        claims::KindOfAdmission(rt::Trim(id)) == claims::AdmissionKind::OutPatient) {
        run.putText(28, "0");
        return;
    }
    const std::int16_t stored = s.IsAllowEditPatientDays ? app::GetPatientDays(id) : 0;
    if (stored > 0) {
        run.putText(28, std::to_string(stored));
        return;
    }
    // Midnights passed between admission and discharge.
    std::int64_t days = 0;
    if (auto discharged = rt::DateTime::ParseText(claim.DischargeDate))
        days = (discharged->DatePart().Milliseconds() - claim.AdmissionDate.DatePart().Milliseconds()) /
               86400000LL;
    run.putText(28, rt::Format(days, "#####"));
}

// Every comparison of the admission date comes from here on.
void ReadAdmissionPeriods(ClaimRun& run) {
    const auto admitted = rt::DateTime::ParseText(run.admissionText);
    if (!admitted)
        throw std::invalid_argument("The admission date of " + run.id() + " (\"" + run.admissionText +
                                    "\") is not a date.");
    run.formsPeriod = *admitted >= run.s.FormsImplementationDate;
    run.acrPeriod = *admitted >= run.s.ACRFormsImplementationDate;
}

std::string ActualTotalText(const ClaimRun& run, rt::Money actualSum) {
    const auto& s = run.s;
    const std::string& id = run.id();
    if (app::profile::LeavesMaternityPackageOutOfTotal() && s.PrintMaternityPackage)
        return amount(actualSum.ToDouble() - number(app::GetTempActualAmount(id, "5")));
    if (app::profile::AddsDoctorsFeesToPackageTotal())
        return app::HasPackage(id) ? amount(actualSum.ToDouble() + GetDoctorsActualPF(id))
                                   : amount(actualSum);
    if (app::profile::AddsBilledFeesToPackageTotal())
        return app::HasPackage(id) ? amount(actualSum.ToDouble() + GetTotalPF(id)) : amount(actualSum);
    return amount(actualSum);
}

// The charges Part III claims: what was computed, never the charges as entered before the computation; a
// computed claim that was never saved from an entry window claims its computation as it stands (as the
// entry window and the eClaims file show it), the outside column empty.
suite::ClaimCharges ClaimedCharges(ClaimRun& run) {
    suite::ClaimCharges ch = run.claim.Amounts.Charges;
    suite::ClaimCharges claimed = ch;
    if (!claimed.LoadClaimedCharges(run.id(), run.claim.Amounts.Computation)) return ch;
    return claimed;
}

void PutCharges(ClaimRun& run) {
    const suite::ClaimCharges ch = ClaimedCharges(run);
    const rt::Money actual[] = {ch.ActualRoomBoard, ch.ActualDrug, ch.ActualOthers, ch.ActualOR,
                                ch.ActualOutside};
    const rt::Money hospitalClaim[] = {ch.HospitalClaimRoomBoard, ch.HospitalClaimDrug,
                                       ch.HospitalClaimOthers, ch.HospitalClaimOR, ch.HospitalClaimOutside};
    const rt::Money patientClaim[] = {ch.PatientClaimRoomBoard, ch.PatientClaimDrug, ch.PatientClaimOthers,
                                      ch.PatientClaimOR, ch.PatientClaimOutside};
    for (int i = 0; i < 5; ++i) {
        run.putText(30 + i, rt::Format(actual[i], kColumnAmount));
        run.patientClaim[i] = patientClaim[i];
    }

    ReadAdmissionPeriods(run);

    // The three totals count the outside purchases (e.) unless the claim's totals leave them out, as the
    // entry window's TOTAL row does: each total row adds up.
    const int counted = app::profile::TotalsLeaveOutsideOut(run.cashMeds, run.formsPeriod) ? 4 : 5;
    rt::Money actualSum, hospitalSum;
    for (int i = 0; i < counted; ++i) {
        actualSum += actual[i];
        hospitalSum += hospitalClaim[i];
        run.patientSum += patientClaim[i];
    }

    run.putText(45, ActualTotalText(run, actualSum));
    for (int i = 0; i < 5; ++i)
        run.putText(35 + i, amount(hospitalClaim[i]));
    // The hospital's claim as the computation saved it, case rate or not: the rate table's amount of the
    // first case rate is no claim (a second case rate, the doctors' share and the categories' ceilings all
    // change what is claimed).
    run.putText(46, amount(hospitalSum));
    if (app::profile::PrintsPatientClaimAmounts()) {
        for (int i = 0; i < 5; ++i)
            run.putText(40 + i, amount(run.patientClaim[i]));
        run.putText(47, amount(run.patientSum));
    }
    Form2State().PatientClaimTotal = number(amount(run.patientSum));
}

void PutSignatory(const ClaimRun& run) {
    const auto& s = run.s;
    if (s.isAllowSignatoryUserAccount && s.CurrentUser)
        run.putText(48, s.CurrentUser->EmployeeName());
    else
        run.putText(48, run.claim.Signatory.SignatoryName);
    run.putText(49, rt::Format(Today(), "mm/dd/yyyy"));
    run.putText(50, run.claim.Signatory.OfficialCapacity);
}

// Every slot this procedure fills is emptied first, so that a claim with fewer diagnoses never shows
// another claim's.
void ClearDiagnosisSlots() {
    for (int k = 1; k <= 10; ++k) {
        Form2DiagnosisText(k).clear();
        Form2DiagnosisCode(k).clear();
    }
    // The details of rows beyond this claim's diagnoses too.
    auto& details = Form2Carry();
    for (int k = 1; k <= 9; ++k) {
        details.DiagnosisLaterality[k].clear();
        details.DiagnosisRelatedOperation[k].clear();
        details.DiagnosisRVSCode[k].clear();
        details.DiagnosisOperationDate[k].clear();
    }
}

void PutDiagnoses(ClaimRun& run) {
    const std::string& id = run.id();
    const auto& dx = run.claim.History.Diagnoses;
    run.count = dx.Count();
    Form2State().ClaimDiagnosisCount = run.count;
    ClearDiagnosisSlots();
    std::string joined;
    for (int k = 1; k <= run.count; ++k) {
        const auto& item = dx.Item(k);
        if (!item.DiagnosisText.empty()) {
            if (!joined.empty()) joined += "; ";
            joined += item.DiagnosisText;
        }
        if (k <= 10) {
            Form2DiagnosisText(k) = item.DiagnosisText;
            Form2DiagnosisCode(k) = item.ICDCode;
        }
        if (run.acrPeriod)
            GetDiagnosisDetails(id, std::to_string(item.DiagID), static_cast<int16_t>(std::min(k, 32767)));
    }
    if (run.acrPeriod) GetICDRVSCodes(id);
    if (run.acrPeriod) PrintChosenCaseRatePackages(id);
    run.putText(51, rt::Left(joined, 254));
}

void PutAcrDiagnosisDetails(const ClaimRun& run) {
    const auto& c = Form2Carry();
    run.putText(197, Form2DiagnosisText(8));
    run.putText(198, Form2DiagnosisText(9));
    run.putText(199, Form2DiagnosisCode(8));
    run.putText(200, Form2DiagnosisCode(9));
    run.sink(201, rt::Value(c.NewbornHearingTest), true);
    run.sink(202, rt::Value(c.ConfinementMCP), true);
    run.sink(203, rt::Value(c.ConfinementLMP), true);
    for (int k = 1; k <= 9; ++k) {
        run.putText(153 + k, c.DiagnosisLaterality[k]);
        run.putText(163 + k, c.DiagnosisRelatedOperation[k]);
        run.putText(173 + k, c.DiagnosisRVSCode[k]);
        run.putText(183 + k, c.DiagnosisOperationDate[k]);
    }
    run.putText(194, c.FirstCaseRateCodes);
    run.putText(195, c.SecondCaseRateCodes);
}

void PutDiagnosisCodes(const ClaimRun& run) {
    const std::string& id = run.id();
    for (int k = 1; k <= 5; ++k) {
        run.putText(73 + k, Form2DiagnosisText(k));
        run.putText(78 + k, Form2DiagnosisCode(k));
    }
    run.putText(89, Form2DiagnosisCode(6));
    run.putText(90, Form2DiagnosisCode(7));
    run.putText(87, Form2DiagnosisText(6));
    run.putText(88, Form2DiagnosisText(7));
    // The case as the entry window showed it to the clerk (A to D), not the code it stores; a code the
    // windows never store prints as it stands.
    const std::string caseCode = rt::Trim(run.claim.CaseType).empty() ? "O" : rt::Trim(run.claim.CaseType);
    const std::string caseLetter = claims::CaseLetter(caseCode);
    run.putText(52, caseLetter.empty() ? caseCode : caseLetter);

    if (run.acrPeriod) PutAcrDiagnosisDetails(run);

    run.putText(86, id);
    run.put(91, rt::Value(run.count));
    if (run.formsPeriod || app::profile::PrintsMembershipBeforeForms()) run.putText(92, run.membershipName);
    // Position 93 is the form's date of operation, which the surgeon's part has written: the cash-medicines
    // flag there would print "True" or "False" in its place. The flag decides the total of actual charges.
    LoadClaimRVSAndIllness(id);
}

// The older form's HMO and discount block; true when it applies, which ends the claim's values.
bool PutOlderHmoBlock(const ClaimRun& run) {
    if (!app::profile::PrintsOlderHmoBlock() || run.formsPeriod) return false;
    const std::string& id = run.id();
    run.putText(197, Form2DiagnosisText(8));
    run.putText(198, Form2DiagnosisText(9));
    for (int k = 10; k <= 14; ++k)
        run.putText(86 + k, Form2DiagnosisText(k));
    run.putText(199, Form2DiagnosisCode(8));
    run.putText(200, Form2DiagnosisCode(9));
    for (int k = 10; k <= 14; ++k)
        run.putText(93 + k, Form2DiagnosisCode(k));
    double hmo[4], discount[4], hmoSum = 0, discountSum = 0;
    for (int i = 0; i < 4; ++i) {
        hmo[i] = GetHMOAmount(id, std::to_string(i + 1));
        run.putText(110 + i, amount(hmo[i]));
        hmoSum += hmo[i];
    }
    run.putText(114, amount(hmoSum));
    for (int i = 0; i < 4; ++i) {
        discount[i] = GetDiscountAmount(id, std::to_string(i + 1));
        run.putText(115 + i, amount(discount[i]));
        discountSum += discount[i];
    }
    run.putText(119, amount(discountSum));
    for (int i = 0; i < 4; ++i)
        run.putText(40 + i, amount(run.patientClaim[i] - rt::Money::FromDouble(hmo[i] + discount[i])));
    run.putText(44, amount(run.patientClaim[4]));
    run.putText(47, amount(run.patientSum - rt::Money::FromDouble(hmoSum + discountSum)));
    return true;
}

void PutRvsAndUser(const ClaimRun& run) {
    const auto& s = run.s;
    run.putText(95, s.ClaimRVS);
    run.putText(96, s.ClaimIllnessCode);
    // Position 97 is the form's room box: the clerk's initials there would read as the room. Before the
    // forms date it stays empty; from then on the room class fills it.
    run.putText(97, "");
    run.putText(98, rt::Trim(s.PatientBirthDate));
}

// The package-fee form; true when the hospital prints it, which ends the claim's values. Position 110
// carries the package's doctors' fee on the forms-period layout only: on the all-case-rate layout it is
// the patient's disposition, which the confinement values have written and the fee must not replace.
bool PutPackageFee(const ClaimRun& run) {
    if (!app::profile::PrintsPackageFee()) return false;
    const std::string& id = run.id();
    const bool package = app::HasPackage(id);
    run.put(108, rt::Value(package));
    LoadPackageAmounts(app::GetFirstICDRVS(id));
    if (!run.acrPeriod) run.putText(110, amount(package ? run.s.PackagePF : 0.0));
    run.putText(97, rt::Trim(app::GetRoomClass(id)));
    return true;
}

void PutForm2Extras(const ClaimRun& run, bool hideDoctor) {
    const auto& s = run.s;
    const std::string& claimId = run.claim.IDNumber;
    run.putText(111, s.PayOrService);
    run.putText(112, s.PayToOption);
    run.put(113, rt::Value(app::IsHemodialysisPatient(claimId)));
    run.putText(114, GetBloodComponentTag(claimId));
    run.putText(115, app::GetERTag(claimId));
    run.putText(116, GetPackageName(claimId));
    run.put(117, rt::Value(HasEACharges(claimId)));
    run.putText(118, s.TransactionDates);
    run.put(119, rt::Value(hideDoctor));
    run.putText(120, GetSessionCount(claimId));
    run.putText(121, GetBloodBagCount(claimId));
}

void PutPackageAndRoomClass(const ClaimRun& run) {
    run.put(108, rt::Value(app::HasPackage(run.id())));
    run.putText(97, rt::Trim(app::GetRoomClass(run.id())));
}

} // namespace

void Form2ClaimValues(bool withICD, bool hideDoctor, const Form2Sink& sink) {
    ClaimRun run = StartClaimRun(sink);
    run.membershipName = MembershipNameOf(run.claim);
    PutHospitalAndMember(run);
    PutPatientAndConfinement(run);
    PutDeathAndDays(run);
    PutCharges(run);
    PutSignatory(run);
    PutDiagnoses(run);
    if (!withICD) return;

    PutDiagnosisCodes(run);
    if (PutOlderHmoBlock(run)) return;
    PutRvsAndUser(run);
    if (!run.formsPeriod) return;
    if (PutPackageFee(run)) return;
    // The hospital's extras take positions 111 to 121 of the forms-period layout; on the all-case-rate
    // layout those are the confinement's referral, accommodation and procedures, which they must not replace.
    if (app::profile::PrintsForm2Extras() && !run.acrPeriod) PutForm2Extras(run, hideDoctor);
    PutPackageAndRoomClass(run);
}

void LoadForm2HandOverValues(const suite::ClaimObject& claim) {
    LoadForm2DeathValues(claim);
    auto& s = app::Shared();
    s.PayOrService.clear();
    s.PayToOption.clear();
    s.TransactionDates.clear();
}

void LoadForm2DeathValues(const suite::ClaimObject& claim) {
    auto& s = app::Shared();
    const std::string id = rt::Trim(claim.IDNumber);
    bool expired = rt::Trim(claim.Condition) == "E";
    if (!expired) {
        auto rs = app::Connection().Open("Select isnull(PatientDisposition,'') PatientDisposition from "
                                         "Medicare..tbMedConfinementInfo where IDNum = " +
                                         db::Quote(id));
        expired = !rs.IsEOF() && rt::Trim(text(rs.Fields("PatientDisposition"))) == "E";
    }
    s.PatientExpired = expired;
    s.DeathDateTime.clear();
    if (expired) {
        auto rs = app::Connection().Open(
            "select DeathTime from patient_Data..tbMasterDeathCertificate where Hospnum = " +
            db::Quote(rt::Trim(claim.HospitalNumber)));
        if (!rs.IsEOF() && !rs.Fields("DeathTime").IsNull())
            s.DeathDateTime = rt::Format(rs.Fields("DeathTime"), "mm/dd/yyyy hh:mm AM/PM");
    }
}

void SetForm2Formulas(bool withICD, bool hideDoctor) {
    Form2ClaimValues(withICD, hideDoctor, Form2ReportSink());
}

// ---- Everything for one claim ---------------------------------------------------------------------------

std::string Form2Values::Text(int position) const {
    auto it = ByPosition.find(position);
    if (it == ByPosition.end() || it->second.IsNull()) return "";
    return it->second.Text();
}

std::optional<Form2Values> ClaimForm2Values(const std::string& IDNum, bool withICD, bool hideDoctor,
                                            bool showTracking) {
    auto& s = app::Shared();
    if (!s.ClassMedicareObject) throw std::logic_error("The claim object is not created.");
    if (!s.ClassMedicareObject->OpenClaim(IDNum)) return std::nullopt;
    Form2Values values;
    Form2Sink record = [&](int position, const rt::Value& v, bool twoArgument) {
        values.ByPosition[position] = v;
        if (twoArgument)
            values.TwoArgument.insert(position);
        else
            values.TwoArgument.erase(position);
    };
    const auto admitted = rt::DateTime::ParseText(app::GetAdmissionDate(IDNum));
    const bool acr = admitted && *admitted >= s.ACRFormsImplementationDate;
    const bool forms = admitted && *admitted >= s.FormsImplementationDate;
    if (acr) Form2ConfinementValues(IDNum, record);
    if (forms && !acr) values.OptionsFormula = Form2OptionsFormula(showTracking);
    Form2ClaimValues(withICD, hideDoctor, record);
    return values;
}

} // namespace print
