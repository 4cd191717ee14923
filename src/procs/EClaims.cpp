// The eClaims reporting procedures: the claims of one transmittal with every value of the insurer's upload
// file (one row per claim, in writing order), and each claim's lists (diagnosis codes, procedures, doctors,
// case rates, drugs and medicines).
//
// Values are written in the insurer's forms (claims/EClaimsForms.h): dates MM-DD-YYYY, times hh:mm:ssAM,
// flags Y/N, amounts with two decimals, PhilHealth numbers as their digits. A coded value the records do not
// hold is left empty, never guessed: the file's check then names it. The hospital's accreditation number (the
// file's pHospitalCode and the head of its XML number) is the settings row's (tbMedHospital), as Hospital
// Information keeps it; the file's other settings (the service's user name and password, the e-mail and the
// address of the hosted documents) are the one row of tbMedEClaims.
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "claims/AdmissionNumber.h"
#include "claims/ChargeCategory.h"
#include "claims/ClaimMoney.h"
#include "claims/Discount.h"
#include "claims/EClaimsForms.h"
#include "claims/TransmittalCodes.h"
#include "platform/db/Engine.h"
#include "platform/db/Quote.h"
#include "procs/CaseRateTable.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace db {

namespace {

using procsupport::Trimmed;

std::string Text(const rt::Value& v) {
    return v.IsNull() ? std::string() : v.Text();
}

std::optional<rt::DateTime> DateOf(const rt::Value& v) {
    if (v.IsNull()) return std::nullopt;
    if (const auto* d = v.AsDate()) return *d;
    const std::string t = rt::Trim(v.Text());
    if (t.empty()) return std::nullopt;
    if (t.size() >= 10 && t[4] == '-') return rt::DateTime::FromIso(t);
    return rt::DateTime::ParseText(t);
}

std::string Date(const rt::Value& v) {
    auto d = DateOf(v);
    if (!d || *d == rt::DateTime::EmptyDate()) return {};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", d->Month(), d->Day(), d->Year());
    return buf;
}

std::string Time(const rt::Value& v) {
    auto d = DateOf(v);
    if (!d || *d == rt::DateTime::EmptyDate()) return {};
    int h = d->Hour() % 12;
    if (h == 0) h = 12;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d%s", h, d->Minute(), d->Second(), d->Hour() < 12 ? "AM" : "PM");
    return buf;
}

std::string Amount(rt::Money m) {
    return claims::EClaimsAmount(m);
}

rt::Money MoneyOf(const rt::Value& v) {
    return v.IsNull() ? rt::Money() : rt::CCur(v);
}

// Columns of the claims query for the discount in the actual charges: per charge category, the actual
// charges the computation (SavedX1..4, of X) and the entry window (SavedE1..4, of the claim's entry row C)
// saved. The bill they are read
// against is TransmittalBills'.
std::string ChargesDiscountColumnsSql() {
    static const char* const kSaved[] = {"ActualRoomBoard", "ActualDrug", "ActualOthers", "ActualOR"};
    std::string sql;
    for (claims::ChargeCategory category : claims::kChargeCategories) {
        const std::string n = claims::Code(category);
        const std::string column = kSaved[claims::Index(category)];
        sql += "X." + column + " AS SavedX" + n + ", C." + column + " AS SavedE" + n + ", ";
    }
    return sql;
}

// The bill of every claim of the transmittal per charge category, as billing holds it: an admission's from
// its in-patient bill, an out-patient registration's from its out-patient bill. Each charge line of the
// claims is read once, with its category, and summed here, rather than each claim's lines read and sorted
// into categories again for every category.
class TransmittalBills {
public:
    // `ofTheClaims`: the condition on a line's admission number that picks the transmittal's claims.
    TransmittalBills(Engine& e, const std::string& ofTheClaims, const std::vector<rt::Value>& params) {
        for (const bool admissions : {true, false}) {
            Recordset rs = e.Query("SELECT B.IDNum, " + claims::CategoryCodeSql("B") + " AS Category, B.Amount FROM " +
                                       (admissions ? "billing.tbBillDailyBill" : "billing.tbBillOPDailyOut") +
                                       " B WHERE B.IDNum" + ofTheClaims,
                                   params);
            for (; !rs.IsEOF(); rs.MoveNext()) {
                if (rs.Fields(1).IsNull()) continue; // a doctor's fee: no charge category
                sums_[{admissions, Key(rs.Fields(0))}][Text(rs.Fields(1))] += MoneyOf(rs.Fields(2));
            }
        }
    }
    // The claim's bill in the category (numbered 1..4), nothing where it has no line of it.
    rt::Money Of(const std::string& idNum, const std::string& category) const {
        auto claim = sums_.find({claims::IsAllDigitsNumber(idNum), Key(rt::Value(idNum))});
        if (claim == sums_.end()) return {};
        auto sum = claim->second.find(category);
        return sum == claim->second.end() ? rt::Money() : sum->second;
    }

private:
    // An admission number as the database matches it: its case and surrounding blanks aside.
    static std::string Key(const rt::Value& id) { return rt::UCase(rt::Trim(Text(id))); }
    std::map<std::pair<bool, std::string>, std::map<std::string, rt::Money>> sums_;
};

// The senior-citizen/PWD discount the claim's actual charges were saved less of (the computation's, or the
// entry window's where `fromEntry`): per charge category, the bill read against the amount saved. None
// where the charges were saved whole.
template <class Field>
rt::Money DiscountInTheCharges(Field field, const TransmittalBills& bills, const std::string& idNum, bool fromEntry) {
    const std::string saved = fromEntry ? "SavedE" : "SavedX";
    rt::Money taken;
    for (claims::ChargeCategory category : claims::kChargeCategories) {
        const std::string n = claims::Code(category);
        taken += claims::SeniorDiscountTaken(bills.Of(idNum, n), MoneyOf(field((saved + n).c_str())));
    }
    return taken;
}

// The insurer's membership type of a member type, by the member type's name in the member-type table (its
// position in the list differs between hospitals); nothing for a name the insurer has no type for.
std::string MembershipType(const std::string& typeName) {
    static const std::pair<const char*, const char*> kTypes[] = {
        {"SSS", "S"},           {"EMPLOYED PRIVATE", "S"},      {"GSIS", "G"},
        {"EMPLOYED GOVERNMENT", "G"}, {"OWWA", "NO"},           {"OFW", "NO"},
        {"INDIGENT", "I"},      {"SPONSORED", "I"},             {"SSS-RETIREE", "PS"},
        {"SSS RETIREE", "PS"},  {"SSS PENSIONER", "PS"},        {"GSIS-RETIREE", "PG"},
        {"GSIS RETIREE", "PG"}, {"GSIS PENSIONER", "PG"},       {"SELF-EMPLOYED", "NS"},
        {"SELF EMPLOYED", "NS"}, {"INDIVIDUALLY PAYING", "NS"}, {"VOLUNTARY", "NS"},
        {"LIFETIME", "P"},      {"LIFETIME MEMBER", "P"}};
    const std::string t = rt::UCase(rt::Trim(typeName));
    for (const auto& [name, code] : kTypes)
        if (t == name) return code;
    return {};
}

// Who the patient is to the member: M (the member), S, C or P. No relationship recorded means the member
// only when the records say the patient is the member (selfMember); otherwise nothing is known.
std::string PatientIs(const std::string& relationship, bool selfMember) {
    const std::string r = rt::UCase(rt::Trim(relationship));
    if (r.empty()) return selfMember ? "M" : "";
    static const std::pair<const char*, const char*> kWords[] = {
        {"M", "M"},      {"MEMBER", "M"},   {"SELF", "M"},   {"S", "S"},      {"SPOUSE", "S"},
        {"WIFE", "S"},   {"HUSBAND", "S"},  {"C", "C"},      {"CHILD", "C"},  {"SON", "C"},
        {"DAUGHTER", "C"}, {"P", "P"},      {"PARENT", "P"}, {"FATHER", "P"}, {"MOTHER", "P"}};
    for (const auto& [word, code] : kWords)
        if (r == word) return code;
    return {};
}

std::string Sex(const std::string& s) {
    const std::string t = rt::UCase(rt::Trim(s));
    if (t == "M" || t == "MALE") return "M";
    if (t == "F" || t == "FEMALE") return "F";
    return {};
}

// The disposition letter of the confinement record; nothing when none is recorded.
std::string Disposition(const std::string& s) {
    const std::string t = rt::UCase(rt::Trim(s));
    if (t.size() == 1 && std::string("IRHAET").find(t[0]) != std::string::npos) return t;
    return {};
}

// A flag of the confinement record: set when it holds 1 (or True).
bool RecordFlag(const rt::Value& v) {
    if (v.IsNull()) return false;
    const std::string t = rt::UCase(rt::Trim(v.Text()));
    return t == "1" || t == "TRUE" || t == "Y";
}

std::string YN(bool b) {
    return b ? "Y" : "N";
}

// A date kept as text by the entry windows (MM/dd/yyyy or MM-dd-yyyy) in the insurer's form; a text that is
// no date is returned as kept, for the check to name.
std::string DateText(std::string_view kept) {
    std::string t = rt::Trim(std::string(kept));
    if (t.empty()) return {};
    std::string slashed = t;
    for (char& c : slashed)
        if (c == '-') c = '/';
    if (auto d = rt::DateTime::ParseText(slashed); d && !d->IsEmptyDate()) return Date(rt::Value(*d));
    return t;
}

// Which transmittal: its number, its day and its series. The series is "T" (a transmittal, the default) or
// "R" (a refiled transmittal), followed by "F" or "C" where fee-for-service and case-rate claims are numbered
// by separate counters (so the same number can stand for two transmittals of one day).
struct Series {
    bool refiled = false;
    char package = 0; // 'F', 'C' or none
    std::string Mark() const {
        std::string m = refiled ? "R" : "";
        if (package) m += package;
        return m;
    }
};

Series SeriesOf(const std::string& text) {
    Series s;
    const std::string t = rt::UCase(rt::Trim(text));
    std::size_t i = 0;
    if (i < t.size() && (t[i] == 'T' || t[i] == 'R')) s.refiled = t[i++] == 'R';
    if (i < t.size() && (t[i] == 'F' || t[i] == 'C')) s.package = t[i];
    return s;
}

// The hospital's accreditation number as Hospital Information keeps it; empty when there is no settings row.
std::string HospitalAccreditation(Engine& e) {
    Recordset h = e.Query("SELECT AccreditationNum FROM main.tbMedHospital LIMIT 1");
    return h.IsEOF() ? std::string() : rt::Trim(Text(h.Fields("AccreditationNum")));
}

// The number the file carries (pHospitalTransmittalNo): the transmittal's day as yyMMdd, the series mark and
// the transmittal number. Unique per hospital, since a number is unique within its series and day.
std::string TransmittalNumber(const rt::Value& transDate, const Series& series, const std::string& number) {
    auto d = DateOf(transDate);
    if (!d) return {};
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d%02d%02d", d->Year() % 100, d->Month(), d->Day());
    return buf + series.Mark() + number;
}

// A doctor's discount as stored on the claim's doctor row: what neither the insurer nor the patient pays of
// the doctor's actual fee (the fee less the insurer's and the patient's shares, never below nothing); none
// where the patient's share was never recorded. `alias` names the tbMedDoctors row.
std::string DoctorDiscountSql(const std::string& alias) {
    const std::string d = alias + ".";
    const std::string rest =
        "coalesce(" + d + "ActualPF, 0) - coalesce(" + d + "MedicarePF, 0) - " + d + "PatientPF";
    return "CASE WHEN " + d + "PatientPF IS NULL OR " + rest + " < 0 THEN 0 ELSE " + rest + " END";
}

const char* const kClaimColumns[] = {
    "UserName", "UserPassword", "HospitalCode", "HospitalEmail", "XMLNum", "TotalClaims", "ClaimNumber",
    "TrackingNumber", "PhilhealthClaimType", "PatientType", "IsEmergency", "MemberNumber", "MemberLastName",
    "MemberFirstName", "MemberMiddleName", "MemberBirthDate", "MembershipType", "MailingAddress", "ZipCode",
    "MemberSex", "LandlineNo", "MobileNo", "EmailAddress", "PatientIs", "PatientPIN", "PatientLastName",
    "PatientFirstName", "PatientMiddleName", "PatientBirthDate", "PatientSex", "PEN", "EmployerName",
    "PatientReferred", "ReferredIHCPAccreCode", "AdmissionDate", "AdmissionTime", "DischargeDate", "DischargeTime",
    "Disposition", "ExpiredDate", "ExpiredTime", "ReferralIHCPAccreCode", "ReferralReasons", "AccommodationType",
    "TotalHCIFees", "TotalProfFees", "GrandTotal", "HCITotalActualCharges", "HCIDiscount", "HCIPhilhealthBenefit",
    "HCIMemberPatient", "HCIHMO", "HCIOthers", "PFTotalActualCharges", "PFDiscount", "PFPhilhealthBenefit",
    "PFMemberPatient", "PFHMO", "PFOthers", "DrugsMedicinesSupplies", "DMSTotalAmount", "Examinations",
    "ExamTotalAmount", "PxID", "AdmissionDiagnosis", "FirstDischargeDiagnosis", "SecondDischargeDiagnosis",
    "EnoughBenefitsHCI", "EnoughBenefitsPF", "CataractPreAuth",
    // The packages of the claim (SPECIAL and ZBENEFIT of the file); empty where the claim has none.
    "MCPCheckUpDate1", "MCPCheckUpDate2", "MCPCheckUpDate3", "MCPCheckUpDate4", "TBType", "NTPCardNo", "ABPDay0ARV",
    "ABPDay3ARV", "ABPDay7ARV", "ABPRIG", "ABPOthers", "ABPSpecify", "NCPEssentialNewbornCare",
    "NCPHearingScreeningTest", "NCPScreeningTest", "NCPFilterCardNo", "NCPDrying", "NCPSkinToSkin", "NCPCordClamping",
    "NCPProphylaxis", "NCPWeighing", "NCPVitaminK", "NCPBCG", "NCPNonSeparation", "NCPHepatitisB",
    "HIVLaboratoryNumber", "LeftEyeIOLStickerNumber", "LeftEyeIOLExpiryDate", "RightEyeIOLStickerNumber",
    "RightEyeIOLExpiryDate", "ZBenefitCode", "ZPreAuthDate",
    // "N" when the member number has no row in the member file (the member's values then are the patient's).
    "MemberFound",
    // "Y" where the patient's names (and sex) are the hospital's patient record's, the admission's date and
    // time and the discharge's the admission record's (Patient_Data), not the claim's as entered: where the
    // clerk mends them.
    "PatientFromRecord", "PatientSexFromRecord", "AdmissionFromRecord", "DischargeFromRecord"};

// The claims of one transmittal: the condition on the claim row P (its computation X joined) and its values.
// Arguments from `first`: the transmittal number; the transmittal's day (MM/dd/yyyy; any day when not
// given); the series (see Series; "T" when not given). None without a number.
struct TransmittalClaims {
    std::string where;
    std::vector<rt::Value> params;
    std::string dateColumn;
};

std::optional<TransmittalClaims> TransmittalOf(Engine& e, const ProcArgs& a, std::size_t first, const char* procedure) {
    const std::string number = Trimmed(a, first);
    const std::string dayText = Trimmed(a, first + 1);
    const Series series = SeriesOf(Trimmed(a, first + 2));
    if (number.empty()) return std::nullopt;
    std::optional<rt::DateTime> day;
    if (!dayText.empty()) {
        day = rt::DateTime::ParseText(dayText);
        if (!day) throw Error(std::string(procedure) + ": '" + dayText + "' is no date", procedure);
    }
    TransmittalClaims t;
    const std::string numberColumn = series.refiled ? "P.RefiledNum" : "P.TransmittalNum";
    t.dateColumn = series.refiled ? "P.RefiledDate" : "P.TransDate";
    t.where = "WHERE " + numberColumn + " = ?1";
    t.params.push_back(rt::Value(number));
    if (day) {
        // The whole day, whatever the time of day stored.
        char iso[16];
        std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", day->Year(), day->Month(), day->Day());
        t.where += " AND " + e.dialect().SameDay(t.dateColumn, "?2");
        t.params.push_back(rt::Value(std::string(iso)));
    }
    // The series of the eClaims window's list and of the transmittal's number: one rule for all three.
    if (series.package) t.where += " AND " + claims::FeeForServicePackageCondition("X.PackageID", series.package == 'F');
    return t;
}

// One row per claim of the transmittal, admission number order. Arguments: the transmittal number; the
// transmittal's day (MM/dd/yyyy; any day when not given); the series (see Series; "T" when not given).
Recordset PatientXML(Engine& e, const ProcArgs& a) {
    std::vector<Column> cols;
    for (const char* c : kClaimColumns) cols.push_back({c, SqlType::Text});
    std::vector<Recordset::Row> rows;
    const auto transmittal = TransmittalOf(e, a, 0, "MedicRep_PatientXML");
    if (!transmittal) return Recordset(std::move(cols), {});

    Recordset s = e.Query("SELECT UserName, UserPassword, HospitalEmail FROM main.tbMedEClaims LIMIT 1");
    // The hospital's accreditation number is the one Hospital Information keeps, whatever the eClaims row holds.
    const std::string hospitalCode = HospitalAccreditation(e);
    const std::string number = Trimmed(a, 0);
    const Series series = SeriesOf(Trimmed(a, 2));
    const std::string& dateColumn = transmittal->dateColumn;
    const std::string& where = transmittal->where;
    const std::vector<rt::Value>& params = transmittal->params;

    Recordset claims = e.Query(
        "SELECT P.IDNum, P.HospNum, P.TrackingNumber, P.MemberNumber, P.MemberType, P.Relationship, " +
            dateColumn +
            " AS TheDate, P.LastName AS PLast, P.FirstName AS PFirst, P.MiddleName AS PMiddle, P.Street, P.Barangay, "
            "P.Province, P.ZipCode AS PZip, P.Sex AS PSex, P.AdmDiagnosis AS PAdmDx, P.AdmDate AS PAdm, "
            "P.DcrDate AS PDcr, M.LastName AS MLast, M.FirstName AS MFirst, M.MiddleName AS MMiddle, "
            "M.BirthDate AS MBirth, M.MemberSex AS MSex, M.Street AS MStreet, M.Barangay AS MBarangay, "
            "M.Province AS MProvince, M.ZipCode AS MZip, M.HospNum AS MHospNum, T.LastName AS TLast, "
            "T.FirstName AS TFirst, T.MiddleName AS TMiddle, T.BirthDate AS TBirth, T.Sex AS TSex, T.ContactNum, "
            "T.Own_PHICMemberNumber, E.EmployerNum, E.EmployerName, A.AdmDate, A.DcrDate, Hx.AdmDiagnosis, "
            "Hx.FinalDiagnosis, CI.*, D.DeathTime, "
            "(SELECT Name FROM main.tbMedType WHERE CAST(Code AS TEXT) = trim(P.MemberType)) AS MemberTypeName, "
            "EXISTS (SELECT 1 FROM patient_data.tbOutPatient O WHERE O.IDNum = P.IDNum AND "
            "        trim(coalesce(O.ERNum, '')) <> '') AS ThroughER, "
            "X.ActualRoomBoard + X.ActualDrug + X.ActualOthers + X.ActualOR AS HCIActual, "
            "X.MedRoomBoard + X.MedDrug + X.MedOthers + X.MedOR AS HCIBenefit, X.IDNum AS ComputedID, "
            "trim(coalesce(X.UserID, '')) AS ComputedBy, "
            "CASE WHEN trim(coalesce(X.FirstICDRVS, '')) NOT IN ('', '1') AND X.MedRoomBoard IS NOT NULL THEN 1 "
            "END AS ComputedCaseRate, "
            // The entry's row (C, one a claim at most) is joined once rather than looked up for each column.
            "CASE WHEN C.IDNum IS NOT NULL THEN coalesce(C.ActualRoomBoard, 0) + coalesce(C.ActualDrug, 0) + "
            "        coalesce(C.ActualOthers, 0) + coalesce(C.ActualOR, 0) END AS EntryActual, "
            "CASE WHEN C.IDNum IS NOT NULL THEN coalesce(C.HospitalClaimRoomBoard, 0) + "
            "        coalesce(C.HospitalClaimDrug, 0) + coalesce(C.HospitalClaimOthers, 0) + "
            "        coalesce(C.HospitalClaimOR, 0) END AS EntryBenefit, "
            "(SELECT sum(coalesce(ActualPF, 0)) FROM main.tbMedDoctors WHERE IDNum = P.IDNum) AS PFActual, "
            "(SELECT sum(coalesce(MedicarePF, 0)) FROM main.tbMedDoctors WHERE IDNum = P.IDNum) AS PFBenefit, "
            "(SELECT sum(" + DoctorDiscountSql("G") + ") FROM main.tbMedDoctors G WHERE G.IDNum = P.IDNum) "
            "AS PFDiscountAmount, "
            "(SELECT sum(coalesce(Amount, 0)) FROM main.tbMedSOADiscount WHERE IDNum = P.IDNum) AS HCIDiscountAmount, " +
            ChargesDiscountColumnsSql() +
            "coalesce(X.DrugsOutside, 0) AS DrugsOutside, coalesce(X.LabOutside, 0) AS LabOutside "
            "FROM main.tbMedPatient P "
            "LEFT JOIN main.tbMedMember M ON M.MemberNumber = P.MemberNumber "
            "LEFT JOIN patient_data.tbMaster T ON T.HospNum = P.HospNum "
            "LEFT JOIN main.tbMedEmployer E ON E.EmployerNum = M.EmployerNum "
            "LEFT JOIN patient_data.tbPatient A ON A.IDNum = P.IDNum "
            "LEFT JOIN patient_data.tbPatientHistory Hx ON Hx.IDNum = P.IDNum "
            "LEFT JOIN main.tbMedConfinementInfo CI ON CI.idnum = P.IDNum "
            "LEFT JOIN patient_data.tbMasterDeathCertificate D ON D.Hospnum = P.HospNum "
            "LEFT JOIN main.tbMedActual X ON X.IDNum = P.IDNum "
            "LEFT JOIN main.tbMedClaim C ON C.IDNum = P.IDNum " +
            where + " ORDER BY P.IDNum",
        params);

    const TransmittalBills bills(e,
                                 " IN (SELECT P.IDNum FROM main.tbMedPatient P LEFT JOIN main.tbMedActual X ON "
                                 "X.IDNum = P.IDNum " + where + ")",
                                 params);
    const std::string total = std::to_string(claims.RecordCount());
    for (; !claims.IsEOF(); claims.MoveNext()) {
        auto f = [&](const char* n) { return Text(claims.Fields(n)); };
        auto v = [&](const char* n) { return claims.Fields(n); };
        const std::string id = f("IDNum");
        const bool hasMember = !claims.Fields("MLast").IsNull();
        const std::string memberPin = claims::EClaimsDigits(rt::Trim(f("MemberNumber")));
        const std::string ownPin = claims::EClaimsDigits(rt::Trim(f("Own_PHICMemberNumber")));
        // The patient is the member when the member's record is the patient's, or when there is no member
        // record apart from the patient's own number.
        const bool selfMember = hasMember ? rt::Trim(f("MHospNum")) == rt::Trim(f("HospNum"))
                                          : (ownPin.empty() || ownPin == memberPin);
        const std::string patientIs = PatientIs(f("Relationship"), selfMember);
        const std::string memberLast = hasMember ? f("MLast") : f("PLast");
        const std::string memberFirst = hasMember ? f("MFirst") : f("PFirst");
        const std::string memberMiddle = hasMember ? f("MMiddle") : f("PMiddle");
        const rt::Value& memberBirth = hasMember ? claims.Fields("MBirth") : claims.Fields("TBirth");
        const std::string memberSex = Sex(hasMember ? f("MSex") : f("PSex"));
        std::string address = rt::Trim(hasMember ? f("MStreet") : f("Street"));
        for (const char* part : {hasMember ? "MBarangay" : "Barangay", hasMember ? "MProvince" : "Province"}) {
            const std::string p = rt::Trim(f(part));
            if (!p.empty()) address += (address.empty() ? "" : ", ") + p;
        }
        const std::string zip = rt::Trim(hasMember ? f("MZip") : f("PZip"));
        const bool inPatient = !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
            return c >= '0' && c <= '9';
        });
        const rt::Value& adm = claims.Fields("AdmDate").IsNull() ? claims.Fields("PAdm") : claims.Fields("AdmDate");
        const rt::Value& dcr = claims.Fields("DcrDate").IsNull() ? claims.Fields("PDcr") : claims.Fields("DcrDate");
        const std::string disposition = Disposition(f("PatientDisposition"));
        const bool expired = disposition == "E";
        const bool transferred = disposition == "T";
        const std::string stay = rt::UCase(rt::Trim(f("AccomodationType")));
        const std::string accommodation = stay == "P" || stay == "PRIVATE" ? "P"
                                          : stay == "N" || rt::Left(stay, 3) == "NON" || stay == "CHARITY" ||
                                                    stay == "SERVICE"
                                              ? "N"
                                              : "";
        const bool referred = RecordFlag(v("isPatientReferred"));
        // The hospital's charges and benefit: the computation's wherever one was saved, a share of nothing
        // too (what the clerk saved is what the claim claims); the charges the entry window saved only where
        // no computation was (a direct filer, a row the entry started, which carries no clerk, or one that
        // keeps neither a bill, a share nor a case rate, which only marks a package), as the claim object
        // takes them. A clerk's case rate over a visit billed nothing is the claim's: it claims nothing.
        const bool entered = !v("EntryActual").IsNull();
        const bool computed =
            !v("ComputedID").IsNull() && claims::HoldsTheClaim({!f("ComputedBy").empty(), MoneyOf(v("HCIActual")),
                                                                MoneyOf(v("HCIBenefit")), !v("ComputedCaseRate").IsNull()});
        const bool fromEntry = entered && !computed;
        const rt::Money hciBenefit = MoneyOf(fromEntry ? v("EntryBenefit") : v("HCIBenefit"));
        // Where the charges were saved less the senior-citizen/PWD discount, that discount is the claim's: the
        // actual charges are the bill before it, so the discount is taken off once. Otherwise the discount is
        // the statement's, held to what the benefit leaves of the charges: a discount spares the patient's
        // part and no more, and the clerk has no window to change billing's statement.
        const rt::Money discountTaken = DiscountInTheCharges(v, bills, id, fromEntry);
        const rt::Money hciActual = MoneyOf(fromEntry ? v("EntryActual") : v("HCIActual")) + discountTaken;
        const rt::Money leftAfterBenefit = std::max(rt::Money(), hciActual - hciBenefit);
        const rt::Money hciDiscount = discountTaken != rt::Money()
                                          ? discountTaken
                                          : std::min(MoneyOf(v("HCIDiscountAmount")), leftAfterBenefit);
        const rt::Money pfActual = MoneyOf(v("PFActual"));
        const rt::Money pfBenefit = MoneyOf(v("PFBenefit"));
        const rt::Money pfDiscount = MoneyOf(v("PFDiscountAmount"));
        const rt::Money drugs = MoneyOf(v("DrugsOutside"));
        const rt::Money labs = MoneyOf(v("LabOutside"));
        // The benefit covers the hospital when nothing is left to the patient after the discount and nothing
        // was bought outside; the doctors when no fee exceeds its benefit. "ABC" stands for "not enough" in
        // the two columns the writer reads.
        const bool hciEnough = hciActual - hciDiscount <= hciBenefit && drugs == rt::Money() && labs == rt::Money();
        const bool pfEnough = pfActual - pfDiscount <= pfBenefit;
        std::string admDx = rt::Trim(f("AdmDiagnosis"));
        if (admDx.empty()) admDx = rt::Trim(f("PAdmDx"));
        std::string finalDx = f("FinalDiagnosis");
        std::string secondDx;
        if (auto semi = finalDx.find(';'); semi != std::string::npos) {
            secondDx = rt::Trim(finalDx.substr(semi + 1));
            finalDx = finalDx.substr(0, semi);
        }
        finalDx = rt::Trim(finalDx);
        if (finalDx.empty()) finalDx = admDx;

        // Packages.
        const std::string tb = rt::UCase(rt::Trim(f("TBDotsPackge")));
        const std::string tbType = tb == "I" || tb == "M" ? tb : "";
        std::string newborn = rt::UCase(rt::Trim(f("NewbornCarePackge")));
        if (newborn == "ABC") newborn.clear(); // the entry's "none"
        const bool ncp = !newborn.empty() || RecordFlag(v("isNewBornCareHearingTest"));
        const bool essential = newborn.find('E') != std::string::npos;
        const char* const care[] = {"ENewbornCareIDON", "ENewbornCareEStSC",      "ENewbornCareTCC",
                                    "ENewbornCareEP",   "ENewbornCareWotN",       "ENewbornCareVkA",
                                    "ENewbornCareBCGV", "ENewbornCareNsoMBfEBFI", "ENewbornCareHepaB"};
        auto ncpFlag = [&](bool on) { return rt::Value(ncp ? YN(on) : std::string()); };
        const std::string zCode = rt::UCase(rt::Trim(f("ZBPCode")));
        auto optionalColumn = [&](const char* n) {
            return claims.Fields(n).IsNull() ? rt::Value(std::string()) : claims.Fields(n);
        };

        Recordset::Row r{
            s.IsEOF() ? rt::Value() : s.Fields("UserName"),
            s.IsEOF() ? rt::Value() : s.Fields("UserPassword"),
            rt::Value(hospitalCode),
            s.IsEOF() ? rt::Value() : s.Fields("HospitalEmail"),
            rt::Value(TransmittalNumber(claims.Fields("TheDate"), series, number)),
            rt::Value(total),
            rt::Value(id),
            rt::Value(claims::EClaimsTrackingNumber(rt::Trim(f("TrackingNumber")))),
            rt::Value(std::string(zCode.empty() ? "ALL-CASE-RATE" : "Z-BENEFIT")),
            rt::Value(std::string(inPatient ? "I" : "O")),
            rt::Value(YN(RecordFlag(v("ThroughER")))),
            rt::Value(memberPin),
            rt::Value(memberLast),
            rt::Value(memberFirst),
            rt::Value(memberMiddle),
            rt::Value(Date(memberBirth)),
            rt::Value(MembershipType(f("MemberTypeName"))),
            rt::Value(address),
            rt::Value(zip),
            rt::Value(memberSex),
            rt::Value(std::string()),
            claims.Fields("ContactNum"),
            rt::Value(std::string()),
            rt::Value(patientIs),
            rt::Value(patientIs == "M" ? memberPin : ownPin),
            rt::Value(claims.Fields("TLast").IsNull() ? f("PLast") : f("TLast")),
            rt::Value(claims.Fields("TFirst").IsNull() ? f("PFirst") : f("TFirst")),
            rt::Value(claims.Fields("TMiddle").IsNull() ? f("PMiddle") : f("TMiddle")),
            rt::Value(Date(claims.Fields("TBirth"))),
            rt::Value(Sex(claims.Fields("TSex").IsNull() ? f("PSex") : f("TSex"))),
            rt::Value(claims::EClaimsDigits(rt::Trim(f("EmployerNum")))),
            claims.Fields("EmployerName"),
            rt::Value(YN(referred)),
            // The referring facility only for a referred patient, as the transfer's codes only for a transfer.
            referred ? optionalColumn("pReferredIHCPAccreCode") : rt::Value(std::string()),
            rt::Value(Date(adm)),
            rt::Value(Time(adm)),
            rt::Value(Date(dcr)),
            rt::Value(Time(dcr)),
            rt::Value(disposition),
            rt::Value(expired ? Date(claims.Fields("DeathTime")) : std::string()),
            rt::Value(expired ? Time(claims.Fields("DeathTime")) : std::string()),
            rt::Value(transferred ? rt::Trim(f("ReferralIHCPAccreCode")) : std::string()),
            rt::Value(transferred ? rt::Trim(f("ReferralReason")) : std::string()),
            rt::Value(accommodation),
            rt::Value(Amount(hciBenefit)),
            rt::Value(Amount(pfBenefit)),
            rt::Value(Amount(hciBenefit + pfBenefit)),
            rt::Value(Amount(hciActual)),
            rt::Value(Amount(hciDiscount)),
            rt::Value(Amount(hciBenefit)),
            rt::Value(YN(hciActual - hciDiscount > hciBenefit)),
            rt::Value(std::string("N")),
            rt::Value(std::string("N")),
            rt::Value(Amount(pfActual)),
            rt::Value(Amount(pfDiscount)),
            rt::Value(Amount(pfBenefit)),
            rt::Value(YN(pfActual - pfDiscount > pfBenefit)),
            rt::Value(std::string("N")),
            rt::Value(std::string("N")),
            rt::Value(YN(drugs > rt::Money())),
            rt::Value(drugs > rt::Money() ? Amount(drugs) : std::string()),
            rt::Value(YN(labs > rt::Money())),
            rt::Value(labs > rt::Money() ? Amount(labs) : std::string()),
            rt::Value(id),
            rt::Value(admDx),
            rt::Value(finalDx),
            rt::Value(secondDx),
            hciEnough ? rt::Value(std::string("Y")) : rt::Value(std::string("ABC")),
            pfEnough ? rt::Value(std::string("Y")) : rt::Value(std::string("ABC")),
            claims.Fields("CataractPreAuth"),
            rt::Value(Date(v("MCPPackageFirst"))),
            rt::Value(Date(v("MCPPackageSecond"))),
            rt::Value(Date(v("MCPPackageThird"))),
            rt::Value(Date(v("MCPPackageFourth"))),
            rt::Value(tbType),
            rt::Value(tb.empty() ? std::string() : rt::Trim(f("NTPCardNo"))),
            rt::Value(Date(v("ABPackageDayZero"))),
            rt::Value(Date(v("ABPackageDayThree"))),
            rt::Value(Date(v("ABPackageDaySeven"))),
            rt::Value(Date(v("ABPackageRIG"))),
            rt::Value(Date(v("ABPackageOthers"))),
            rt::Value(std::string()),
            ncpFlag(essential),
            ncpFlag(newborn.find('H') != std::string::npos || RecordFlag(v("isNewBornCareHearingTest"))),
            ncpFlag(newborn.find('N') != std::string::npos),
            rt::Value(ncp ? rt::Trim(f("NCPFilterCardNo")) : std::string()),
            ncpFlag(RecordFlag(v(care[0]))),
            ncpFlag(RecordFlag(v(care[1]))),
            ncpFlag(RecordFlag(v(care[2]))),
            ncpFlag(RecordFlag(v(care[3]))),
            ncpFlag(RecordFlag(v(care[4]))),
            ncpFlag(RecordFlag(v(care[5]))),
            ncpFlag(RecordFlag(v(care[6]))),
            ncpFlag(RecordFlag(v(care[7]))),
            ncpFlag(RecordFlag(v(care[8]))),
            rt::Value(rt::Trim(f("LaboratoryNumber"))),
            rt::Value(rt::Trim(f("LeftEyeIOLStickerNumber"))),
            rt::Value(Date(v("LeftEyeIOLExpiryDate"))),
            rt::Value(rt::Trim(f("RightEyeIOLStickerNumber"))),
            rt::Value(Date(v("RightEyeIOLExpiryDate"))),
            rt::Value(zCode),
            rt::Value(Date(v("ZBPPreAuthDate"))),
            rt::Value(YN(hasMember)),
            rt::Value(YN(!claims.Fields("TLast").IsNull())),
            rt::Value(YN(!claims.Fields("TSex").IsNull())),
            rt::Value(YN(!claims.Fields("AdmDate").IsNull())),
            rt::Value(YN(!claims.Fields("DcrDate").IsNull())),
        };
        rows.push_back(std::move(r));
    }
    return Recordset(std::move(cols), std::move(rows));
}

// A list's result: the claim's admission number (PxID), then the named columns.
Recordset Columns(std::initializer_list<const char*> names, std::vector<Recordset::Row> rows) {
    std::vector<Column> cols{{"PxID", SqlType::Text}};
    for (const char* n : names) cols.push_back({n, SqlType::Text});
    return Recordset(std::move(cols), std::move(rows));
}

// The claims a list is read for: a condition on a list table's admission-number column and its values; one
// claim, or every claim of a transmittal read by one statement per list rather than several per claim.
struct ClaimKeys {
    std::string match; // " = ?1" or " IN (SELECT ...)"
    std::vector<rt::Value> params;
    std::string On(const std::string& column) const { return column + match; }
};

// A list of the claims of `keys`, its first column PxID the admission number of the row's claim; each claim's
// rows in the claim's own order. Kinds: 1 diagnosis codes, 2 procedures, 3 doctors, 4 case rates, 5 sessions
// of repetitive procedures, 6 drugs and medicines.
Recordset ClaimLists(Engine& e, const ClaimKeys& keys, const std::string& kind, const char* procedure) {
    const std::vector<rt::Value>& params = keys.params;
    std::vector<Recordset::Row> rows;
    const std::string byDiagnosis = e.dialect().LeadingInteger("DiagID") + ", DiagID";
    if (kind == "1") {
        Recordset r = e.Query("SELECT IDNum, ICDCode FROM main.tbMedDiagnosis WHERE " + keys.On("IDNum") +
                                  " AND trim(coalesce(ICDCode, '')) <> '' ORDER BY IDNum, " + byDiagnosis,
                              params);
        for (; !r.IsEOF(); r.MoveNext()) rows.push_back({r.Fields("IDNum"), r.Fields("ICDCode")});
        return Columns({"ICDCode"}, std::move(rows));
    }
    if (kind == "2") {
        Recordset r = e.Query("SELECT IDNum, RelatedOperation, RVSCode, DateOfOperation, Laterality FROM "
                              "main.tbMedDiagnosis WHERE " + keys.On("IDNum") + " ORDER BY IDNum, " + byDiagnosis,
                              params);
        for (; !r.IsEOF(); r.MoveNext()) {
            // As recorded: a missing side is not "not applicable".
            std::string side = rt::UCase(rt::Trim(Text(r.Fields("Laterality"))));
            rows.push_back({r.Fields("IDNum"), r.Fields("RelatedOperation"), r.Fields("RVSCode"),
                            rt::Value(Date(r.Fields("DateOfOperation"))), rt::Value(side)});
        }
        return Columns({"RelatedProcedure", "RVSCode", "ProcedureDate", "Laterality"}, std::move(rows));
    }
    if (kind == "3") {
        // The claim's doctors, by code; a claim without doctor rows has its attending doctor, of the admission
        // or of the out-patient visit.
        Recordset r = e.Query(
            "SELECT D.IDNum AS PxID, 0 AS Part, D.DocCode, C.DoctorID, C.PhilHealthNum, C.LastName, C.FirstName, "
            "C.MiddleName, D.ActualPF, D.MedicarePF, " + DoctorDiscountSql("D") + " AS Discount, D.DatePerformed "
            "FROM main.tbMedDoctors D LEFT JOIN build_file.tbcoDoctor C ON C.DoctorID = D.DocCode WHERE " +
                keys.On("D.IDNum") + " UNION ALL "
                "SELECT A.IDNum, 1, A.DoctorID, C.DoctorID, C.PhilHealthNum, C.LastName, C.FirstName, "
                "C.MiddleName, 0, 0, 0, A.DcrDate "
                "FROM (SELECT IDNum, DoctorID, DcrDate FROM patient_data.tbPatient WHERE " + keys.On("IDNum") +
                " UNION ALL SELECT IDNum, DoctorID, DcrDate FROM patient_data.tbOutPatient WHERE " +
                keys.On("IDNum") + ") A "
                "JOIN build_file.tbcoDoctor C ON C.DoctorID = A.DoctorID "
                "WHERE NOT EXISTS (SELECT 1 FROM main.tbMedDoctors G WHERE G.IDNum = A.IDNum) "
                "ORDER BY 1, 2, 3, 12",
            params);
        for (; !r.IsEOF(); r.MoveNext()) {
            const rt::Money actual = MoneyOf(r.Fields("ActualPF"));
            const rt::Money benefit = MoneyOf(r.Fields("MedicarePF"));
            const rt::Money discount = MoneyOf(r.Fields("Discount"));
            // What the patient is left to pay the doctor: the fee less the discount and the benefit.
            const bool coPay = actual - discount > benefit;
            // A doctor of the claim missing from the doctors' file stays on the list, known by code only.
            rows.push_back({r.Fields("PxID"), rt::Value(claims::EClaimsAccreditation(Text(r.Fields("PhilHealthNum")))),
                            r.Fields("LastName"), r.Fields("FirstName"), r.Fields("MiddleName"), rt::Value(YN(coPay)),
                            rt::Value(coPay ? Amount(actual - discount - benefit) : std::string()),
                            rt::Value(Date(r.Fields("DatePerformed"))), r.Fields("DocCode"),
                            rt::Value(YN(!r.Fields("DoctorID").IsNull())),
                            rt::Value(YN(rt::CDbl(r.Fields("Part")) != 0))});
        }
        // AttendingOnly "Y": the attending doctor standing in for a claim without doctor rows (Claim Form 2
        // prints the same doctor).
        return Columns({"DoctorAccreCode", "Doctorlastname", "DoctorFirstName", "DoctorMiddleName", "WithCoPay",
                        "DoctorCoPay", "DoctorSignDate", "DoctorCode", "DoctorFound", "AttendingOnly"},
                       std::move(rows));
    }
    if (kind == "4") {
        // The first and second case rates of the computation, each only when chosen ("1" and nothing are the
        // computation's "none"): a claim computed without a case rate claims none. A medical case rate
        // carries its ICD-10 code, a procedure case rate its RVS code; its code and amount are the
        // insurer's, as the case-rate table the claim is priced on keeps them; what it is claimed for is its
        // price at its place (the second at its second-case share) as many times as the computation claims
        // it, the computation's own rule. A case rate is read from its table once for all the claims.
        Recordset r = e.Query("SELECT X.IDNum, X.FirstICDRVS, X.SecondICDRVS, X.FirstMultiplier, X.SecondMultiplier, "
                              "fn_isPxACRIncCirc20240001(X.IDNum) AS OnCurrentTable FROM main.tbMedActual X WHERE " +
                                  keys.On("X.IDNum") + " ORDER BY X.IDNum",
                              params);
        struct TableRow {
            std::string packageId;
            bool rvs = false;
            std::optional<claims::CaseRateSchedule> row;
            bool found = false;
        };
        std::map<std::pair<std::string, std::string>, TableRow> read; // (table, code) -> its row
        auto tableRow = [&](const std::string& table, const std::string& icdRvs) -> const TableRow& {
            auto [at, added] = read.try_emplace({table, icdRvs});
            if (!added) return at->second;
            Recordset t = e.Query("SELECT PackageID, Type, EXISTS (SELECT 1 FROM main.tbMed_Procedures WHERE "
                                  "RVSCode = ?1) AS IsRVS FROM " + table +
                                      " WHERE Code = ?1 AND Status = 1 AND isACR = 1 LIMIT 1",
                                  {rt::Value(icdRvs)});
            at->second.row = procsupport::FindCaseRate(e, table, icdRvs, "");
            if (!t.IsEOF()) {
                at->second.found = true;
                at->second.packageId = rt::Trim(Text(t.Fields("PackageID")));
                at->second.rvs = rt::UCase(rt::Trim(Text(t.Fields("Type")))) == "S" || RecordFlag(t.Fields("IsRVS"));
            }
            return at->second;
        };
        std::string last;
        for (; !r.IsEOF(); r.MoveNext()) {
            // One computation a claim: a second row of the same claim is not its case rates.
            const std::string id = rt::Trim(Text(r.Fields("IDNum")));
            if (!last.empty() && rt::UCase(id) == rt::UCase(last)) continue;
            last = id;
            struct CaseRate {
                std::string code, icd, rvs, amount, claimed;
            };
            const std::string table = procsupport::CaseRateTableOf(r.Fields("OnCurrentTable"));
            const bool inPatient = claims::IsAllDigitsNumber(id);
            auto caseRate = [&](const std::string& icdRvs, bool second, const rt::Value& multiplier) {
                CaseRate c;
                if (icdRvs.empty() || icdRvs == "1") return c;
                const TableRow& t = tableRow(table, icdRvs);
                bool rvs = false;
                if (t.found && t.row) {
                    c.code = t.packageId;
                    rvs = t.rvs;
                    c.amount = Amount(t.row->amount);
                    const double times = multiplier.IsNull() ? 1 : rt::CDbl(multiplier);
                    const claims::CaseRatePrice price = claims::Times(
                        second ? claims::PriceAsSecondCase(*t.row, inPatient) : claims::PriceAsFirstCase(*t.row),
                        static_cast<std::int64_t>(times));
                    c.claimed = Amount(price.hospital + price.pf);
                } else {
                    // Not in the table: an RVS code is all digits, anything else an ICD-10 code.
                    rvs = std::all_of(icdRvs.begin(), icdRvs.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
                }
                (rvs ? c.rvs : c.icd) = icdRvs;
                return c;
            };
            const CaseRate first = caseRate(rt::Trim(Text(r.Fields("FirstICDRVS"))), false, r.Fields("FirstMultiplier"));
            const CaseRate second =
                caseRate(rt::Trim(Text(r.Fields("SecondICDRVS"))), true, r.Fields("SecondMultiplier"));
            auto value = [](const std::string& t) { return rt::Value(t); };
            rows.push_back({r.Fields("IDNum"), value(first.code), value(first.icd), value(first.rvs),
                            value(first.amount), value(first.claimed), value(second.code), value(second.icd),
                            value(second.rvs), value(second.amount), value(second.claimed)});
        }
        return Columns({"ACRCaseRateCode1", "ACRICDCode1", "ACRRVSCode1", "ACRCaseRateAmount1", "ACRCaseRateClaimed1",
                        "ACRCaseRateCode2", "ACRICDCode2", "ACRRVSCode2", "ACRCaseRateAmount2", "ACRCaseRateClaimed2"},
                       std::move(rows));
    }
    if (kind == "5") {
        // The sessions of repetitive procedures, one row per session, in the file's order of procedures: the
        // element the procedure is written as, and the session's date (as kept when it is no date).
        Recordset r = e.Query("SELECT * FROM main.tbMedConfinementInfo WHERE " + keys.On("idnum") + " ORDER BY idnum",
                              params);
        std::string last;
        for (; !r.IsEOF(); r.MoveNext()) {
            // One confinement record a claim.
            const std::string id = rt::Trim(Text(r.Fields("idnum")));
            if (!last.empty() && rt::UCase(id) == rt::UCase(last)) continue;
            last = id;
            struct Procedure {
                const char* element;
                const char* flag;
                const char* dates;
            };
            static const Procedure kProcedures[] = {
                {"HEMODIALYSIS", "isHemoProcedure", "HemoProcedureDates"},
                {"PERITONEAL", "isPDProcedure", "PDProcedureDates"},
                {"LINAC", "isRLINACProcedure", "RLINACProcedureDates"},
                {"COBALT", "isRCOBALTProcedure", "RCOBALTProcedureDates"},
                {"TRANSFUSION", "isBTProcedure", "BTProcedureDates"},
                {"BRACHYTHERAPHY", "isBrachyProcedure", "BrachyProcedureDates"},
                {"CHEMOTHERAPY", "isChemoProcedure", "ChemoProcedureDates"},
                {"DEBRIDEMENT", "isSDProcedure", "SDProcedureDates"},
                {"IMRT", "isIMRTProcedure", "IMRTProcedureDates"},
            };
            for (const Procedure& p : kProcedures) {
                const std::string dates = Text(r.Fields(p.dates));
                std::vector<std::string> sessions;
                std::string piece;
                for (char ch : dates + ",") {
                    if (ch == ',' || ch == ';' || ch == '\n') {
                        if (!rt::Trim(piece).empty()) sessions.push_back(DateText(piece));
                        piece.clear();
                    } else {
                        piece += ch;
                    }
                }
                // A procedure ticked without a session date still names itself, with an empty date.
                if (sessions.empty() && RecordFlag(r.Fields(p.flag))) sessions.emplace_back();
                for (const std::string& d : sessions)
                    rows.push_back({r.Fields("idnum"), rt::Value(std::string(p.element)), rt::Value(d)});
            }
        }
        return Columns({"Procedure", "SessionDate"}, std::move(rows));
    }
    if (kind == "6") {
        // Drugs and medicines the patient bought are not itemised by the claims office: none.
        return Columns({"PurchaseDate", "DrugCode", "PNDFCode", "GenericName", "BrandName", "Preparation",
                        "DRGQuantity"},
                       {});
    }
    throw Error(std::string(procedure) + ": unknown list kind '" + kind + "'", procedure);
}

// The lists of a claim. Arguments: the claim's key (its admission number) and the kind of list (ClaimLists).
Recordset PatientXMLMultiple(Engine& e, const ProcArgs& a) {
    const Recordset all = ClaimLists(e, {" = ?1", {rt::Value(Trimmed(a, 0))}}, Trimmed(a, 1),
                                     "MedicRep_PatientXML_Multiple");
    // Without the claim's key: the list as it always was.
    std::vector<Column> cols(all.Columns().begin() + 1, all.Columns().end());
    std::vector<Recordset::Row> rows;
    for (const auto& row : all.Rows())
        rows.emplace_back(row.begin() + 1, row.end());
    return Recordset(std::move(cols), std::move(rows));
}

// The lists of every claim of a transmittal at once, each row with its claim's admission number (PxID).
// Arguments: the transmittal as MedicRep_PatientXML takes it (number, day, series), and the kind of list.
Recordset PatientXMLLists(Engine& e, const ProcArgs& a) {
    const std::string kind = Trimmed(a, 3);
    const auto transmittal = TransmittalOf(e, a, 0, "MedicRep_PatientXML_Lists");
    if (!transmittal)
        return ClaimLists(e, {" IN (SELECT P.IDNum FROM main.tbMedPatient P WHERE FALSE)", {}}, kind,
                          "MedicRep_PatientXML_Lists");
    return ClaimLists(e,
                      {" IN (SELECT P.IDNum FROM main.tbMedPatient P LEFT JOIN main.tbMedActual X ON X.IDNum = "
                       "P.IDNum " + transmittal->where + ")",
                       transmittal->params},
                      kind, "MedicRep_PatientXML_Lists");
}

} // namespace

void RegisterEClaimsProcedures() {
    RegisterProcedure("MedicRep_PatientXML", PatientXML);
    RegisterProcedure("MedicRep_PatientXML_Multiple", PatientXMLMultiple);
    RegisterProcedure("MedicRep_PatientXML_Lists", PatientXMLLists);
}

} // namespace db
