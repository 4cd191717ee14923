// Patient and member queries.
#include <string>

#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "claims/AdmissionNumber.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"
#include "platform/ui/Ui.h"

namespace app {

namespace {

// The first row's column as text; `none` when there is no row.
std::string firstText(const std::string& sql, const char* column, const std::string& none = "") {
    // `none` stands in only for an absent row; when a row exists, its column's own text is
    // returned, even when that is empty.
    auto rs = Connection().Open(sql);
    return rs.IsEOF() ? none : rs.Fields(column).Text();
}

// Only the presence of a row counts, so callers may pass a procedure call as well as a Select,
// whatever columns come back.
bool hasRows(const std::string& sql) {
    return !Connection().Open(sql).IsEOF();
}

// A flag column: null, empty text and 0 are False.
bool flag(const rt::Value& v) {
    if (v.IsNull()) return false;
    // Numeric text is compared as a number, so "0" and "0.00" are both false and "1" is true; text
    // that is not numeric is left to ToBool.
    if (const auto* t = v.AsText()) return rt::IsNumeric(*t) ? rt::CDbl(*t) != 0 : v.ToBool();
    return v.ToBool();
}

} // namespace

// Falls back to type 1 when the procedure gives no row, a null, something not numeric or 0, so
// callers never receive 0. A stored "3" comes back as 3.
std::int16_t GetMemberType(const std::string& idNum) {
    auto rs = Connection().Open("Medicare..Medic_GetMemberType " + db::Quote(rt::Trim(idNum)));
    if (rs.IsEOF()) return 1;
    const auto& v = rs.Fields("MemberType");
    if (v.IsNull() || !rt::IsNumeric(v)) return 1;
    std::int16_t type = rt::CInt(v);
    return type == 0 ? 1 : type;
}

// The claim's own row in tbMedRelationship wins; only when it has none does the batch look for a
// relationship through the hospital number, which can come from another admission of the same
// patient. The text goes into the shared MemberRelationship. When neither look-up gives a row,
// that shared value is not written, so the result has to be tested before it is read.
bool LoadRelationship(const std::string& idNum, const std::string& hospNum) {
    std::string id = db::Quote(rt::Trim(idNum)), hosp = db::Quote(rt::Trim(hospNum));
    auto rs = Connection().Open(
        "if exists(Select isnull(Relationship,'') Relationship from Medicare..tbMedRelationship "
        "where IDNum = " +
        id +
        ") begin "
        "Select isnull(Relationship,'') Relationship from Medicare..tbMedRelationship where IDNum = " +
        id +
        " end else begin Select isnull(F.Relationship,'') "
        "Relationship from medicare..tbMedMember D left outer join Medicare..tbMedRelationship F on "
        "F.Membernumber = D.Membernumber "
        "left outer join Patient_Data..tbpatient A on A.IdNum = F.idnum "
        "left outer join Patient_Data..tbmaster G on G.hospnum = A.hospnum "
        "where A.HospNum = " +
        hosp + " end");
    if (rs.IsEOF()) return false;
    Shared().MemberRelationship = rs.Fields("Relationship").Text();
    return true;
}

// The table is named without a database, so it is looked up in the connection's current one. An
// unknown code gives an empty name.
std::string GetMembershipName(int memberTypeCode) {
    return firstText("select [Name] as Membership from tbmedtype where code = " +
                         rt::PlainNumber(static_cast<std::int64_t>(memberTypeCode)),
                     "Membership");
}

std::string GetMedicareCategory(const std::string& idNum) {
    return firstText("Medicare.dbo.Medic_GetMedicareCategory " + db::Quote(idNum), "Category");
}

std::string GetPatientFullName(const std::string& idNum) {
    return firstText("Select Medicare.dbo.funcGetFullName(" + db::Quote(idNum) + ") as PatientName",
                     "PatientName");
}

namespace {

// Builds " Last, First Middle" with a leading space, each part trimmed. It takes the common
// patient record, so the admission and out-patient branches of the header show names alike.
std::string HeaderName(const suite::PatientRecord& r) {
    return " " + rt::Trim(r.Patient.LastName) + ", " + rt::Trim(r.Patient.FirstName) + " " +
           rt::Trim(r.Patient.MiddleName);
}

} // namespace

// The form of the number picks the branch: all digits opens an admission, anything else an
// out-patient record. Opening works on the shared PatientObject, so its record changes along with
// the labels. When the record does not open, the method returns before any label is written and
// the captions keep what they had.
void FillPatientHeader(const std::string& idNum, const PatientHeader& labels) {
    suite::PatientComponent& patient = *Shared().PatientObject;
    if (claims::IsAllDigitsNumber(idNum)) {
        suite::PatientAdmission& a = patient.clsAdmission;
        if (!a.OpenAdmission(idNum)) return;
        labels.name.Caption(HeaderName(a));
        // A date not later than the zero date is not shown; the label then keeps its earlier
        // caption.
        if (a.AdmissionDate > rt::DateTime::ZeroDate())
            labels.admDate.Caption(" " + rt::Format(a.AdmissionDate, rt::kDateShown));
        // The discharge date comes from the confinement period and not from the opened admission;
        // empty text means there is none to show.
        const std::string discharged = GetConfinementPeriod(idNum);
        if (!discharged.empty()) labels.dcrDate.Caption(" " + rt::Format(discharged, rt::kDateShown));
        labels.idNum.Caption(" " + a.IDNumber);
        // The account label is optional. An admission shows the account number in it, an
        // out-patient the company.
        if (labels.account) labels.account->Caption(" " + a.Account.AccountNumber);
    } else {
        suite::PatientOutPatient& o = patient.clsOutPatient;
        if (!o.OpenOutPatient(idNum)) return;
        labels.name.Caption(HeaderName(o));
        labels.idNum.Caption(o.IDNumber);
        // An out-patient visit has one date here, so the same one fills both the admission and the
        // discharge label.
        labels.admDate.Caption(rt::Format(o.AdmissionDate, rt::kDateShown));
        labels.dcrDate.Caption(rt::Format(o.AdmissionDate, rt::kDateShown));
        if (labels.account) labels.account->Caption(o.Account.Company);
    }
}

std::string GetAdmittingDiagnosis(const std::string& idNum) {
    return firstText("Select isnull(AdmDiagnosis,'') Diagnosis from Patient_Data..tbPatientHistory where "
                     "IDNum = " +
                         db::Quote(rt::Trim(idNum)),
                     "Diagnosis");
}

std::string GetHemoDiagnosis(const std::string& hospNum) {
    return firstText(
        "Select isnull(Diagnosis,'') Diagnosis from Medicare..tbMed_HemoDiagnosis where Hospnum = " +
            db::Quote(rt::Trim(hospNum)),
        "Diagnosis");
}

bool IsHemodialysisPatient(const std::string& idNum) {
    return hasRows("Select * From Patient_data..tboutpatient Where IDNum = " + db::Quote(idNum) +
                   " and   IsHemodialysis =  '1'");
}

// Reads the flag and interprets it here, where IsHemodialysisPatient lets the database compare it
// with '1'. No out-patient row means false.
bool IsHemodialysisOutpatient(const std::string& idNum) {
    auto rs = Connection().Open(
        "Select isnull(isHemoDialysis, 0) isHemoDialysis from Patient_Data..tbOutPatient where "
        "IDNum = " +
        db::Quote(rt::Trim(idNum)));
    return !rs.IsEOF() && flag(rs.Fields("IsHemodialysis"));
}

// The tag text is also a signal: IsEROutPatientCase compares it literally with "W/ ER", so the two
// must change together.
std::string GetERTag(const std::string& idNum) {
    return hasRows("Select * From Patient_data..tboutpatient Where IDNum = " + db::Quote(idNum) +
                   " and isnull(ERNum,'') <> ''")
               ? "W/ ER"
               : "";
}

// For callers that already know whether the patient came through the ER. The hospital's profile
// must also ask for such cases to be computed as in-patients, and the number must be an
// out-patient one.
bool IsEROutPatientCase(const std::string& idNum, bool throughER) {
    return throughER && profile::ComputesEROutPatientsAsInPatients() &&
           claims::KindOfAdmission(rt::Trim(idNum)) == claims::AdmissionKind::OutPatient;
}

bool IsEROutPatientCase(const std::string& idNum) {
    const std::string number = rt::Trim(idNum);
    // The profile and the kind of number are tested before GetERTag, so its query runs only for
    // claims that could still qualify.
    return profile::ComputesEROutPatientsAsInPatients() &&
           claims::KindOfAdmission(number) == claims::AdmissionKind::OutPatient &&
           IsEROutPatientCase(number, GetERTag(number) == "W/ ER");
}

bool IsCashMeds(const std::string& idNum) {
    auto rs = Connection().Open(
        "Select isnull(isCashMeds,0) isCashMeds from Medicare..tbMedPatient where IDNum = " +
        db::Quote(rt::Trim(idNum)));
    return !rs.IsEOF() && flag(rs.Fields("isCashMeds"));
}

bool IsPWD(const std::string& idNum) {
    auto rs = Connection().Open("Medicare..Medic_isPWD " + db::Quote(rt::Trim(idNum)));
    return !rs.IsEOF() && rt::Trim(rs.Fields("PWD").Text()) == "1";
}

bool CheckCompanyAccount(const std::string& idNumOrAccount) {
    return hasRows("Patient_Data..SP_AOPD_CheckCompanyAccount " + db::Quote(rt::Trim(idNumOrAccount)));
}

bool IsHMOAccount(const std::string& idNum) {
    return hasRows("Medicare..Medic_CheckIfHMOAccount " + db::Quote(rt::Trim(idNum)));
}

// Two different answers mean no account: "0" when the patient has no row, and empty text when the
// row's AccountNum is null.
std::string GetAccountNumber(const std::string& idNum) {
    return firstText(
        "select top 1 isnull(AccountNum,'') [AccNum] from Patient_Data..tbpatient where IdNum = " +
            db::Quote(idNum),
        "AccNum", "0");
}

std::string GetRoomClass(const std::string& idNum) {
    return firstText("Select dbo.Fn_GetRoomClass(" + db::Quote(idNum) + ") As RoomClass", "RoomClass");
}

// A numeric number is looked up in tbPatient2 and any other in tbOutPatient, since the two kinds
// of patient are kept in separate tables. The stored PackageID is turned into a name by the
// database function.
std::string PackageOfAdmission(const std::string& idNum) {
    std::string id = rt::Trim(idNum);
    std::string table = rt::IsNumeric(id) ? "Patient_Data..tbPatient2" : "Patient_Data..tbOutPatient";
    return firstText("Select isnull(Patient_data.dbo.fn_GetPackage(PackageID),'') as Package from " + table +
                         " where IDNum = " + db::Quote(id),
                     "Package");
}

// Besides answering, it records the package in the shared state. The name and the flag are set
// together on every call, so a patient without a package clears what the previous one left; use
// PackageOfAdmission where that state must stay untouched.
std::string GetPatientPackage(const std::string& idNum) {
    std::string package = PackageOfAdmission(idNum);
    auto& s = Shared();
    s.PatientPackageName = package;
    s.PatientHasPackage = !package.empty();
    return package;
}

} // namespace app
