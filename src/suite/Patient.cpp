/*
 * Loads one admission or out-patient visit, with its patient, address and doctor, into a
 * PatientRecord. OpenAdmission and OpenOutPatient differ only in the flag they give Read, which
 * resets the record, runs one joined query on the owner's active connection and fills the fields
 * from the first row. A missing connection throws; a blank or unknown number returns false with
 * the record empty.
 */
#include "suite/Patient.h"

#include "platform/db/Quote.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"
#include "suite/SuiteSupport.h"

namespace suite {

namespace {

using support::text;

// ZeroDate stands for "no date" throughout the record, and AgeAt and Read test for it.
rt::DateTime date(const db::Recordset& rs, const char* field) {
    const rt::Value& v = rs.Fields(field);
    if (v.IsNull()) return rt::DateTime::ZeroDate();
    try {
        return v.ToDate();
    } catch (const std::exception&) {
        return rt::DateTime::ZeroDate(); // a text that is not a date: as if none was recorded
    }
}

// The age the admitting clerk would write: whole years, or months ("7M") and days ("12D") for a baby.
std::string AgeAt(rt::DateTime birth, rt::DateTime at) {
    if (birth == rt::DateTime::ZeroDate() || at < birth) return {};
    // Counts completed months: from 20 March 2020 to 10 March 2021 is 12, less 1 because the 20th
    // is not reached, so the age is "11M".
    int months = (at.Year() - birth.Year()) * 12 + (at.Month() - birth.Month());
    if (at.Day() < birth.Day()) --months;
    if (months >= 12) return std::to_string(months / 12);
    if (months >= 1) return std::to_string(months) + "M";
    // The time of day is dropped before subtracting, so the count is of calendar days: 25 January
    // to 3 February gives "9D", and the day of birth itself "0D".
    const auto days = (at.DatePart().Milliseconds() - birth.DatePart().Milliseconds()) / 86400000LL;
    return std::to_string(days) + "D";
}

} // namespace

// The parts are joined first and stray commas and blanks then cut from both ends, so missing parts
// leave none there: with only the first name "ANA", ", ANA " becomes "ANA". When all parts are
// empty the result is empty.
std::string FullName(const std::string& last, const std::string& first, const std::string& middle) {
    std::string s = last + ", " + first + " " + middle;
    size_t b = s.find_first_not_of(", ");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(", ");
    return s.substr(b, e - b + 1);
}

void PatientRecord::Reset() {
    Found = false;
    IDNumber.clear();
    HospitalNumber.clear();
    AdmissionDate = rt::DateTime::ZeroDate();
    DischargeDate = rt::DateTime::ZeroDate();
    Condition.clear();
    Account = {};
    Patient = {};
    History = {};
    AttendingDoctor1 = {};
}

bool PatientRecord::Read(const std::string& idNum, bool outPatient) {
    // Done before anything can fail, so neither a throw nor a false return leaves the previous
    // patient's data in the record.
    Reset();
    db::Connection* conn = owner_.ActiveConnection();
    if (!conn) throw db::Error("The patient component has no open connection.", {});
    const std::string id = rt::Trim(idNum);
    if (id.empty()) return false;

    std::string sql =
        "Select A.IDNum, A.HospNum, A.AdmDate, A.DcrDate, A.Used_PHICMemberNumber, A.DoctorID, "
        "M.LastName, M.FirstName, M.MiddleName, M.Sex, M.BirthDate, M.Own_PHICMemberNumber, "
        "M.Address, M.Barangay, M.ZipCode, Z.Province, "
        "D.LastName as DocLastName, D.FirstName as DocFirstName, D.MiddleName as DocMiddleName, ";
    // The out-patient query supplies empty texts under the names the admission query uses, so the
    // reading code below serves both. A column added to one branch and read below must be added to
    // the other.
    if (outPatient)
        sql += "'' as Condition, '' as AccountNum, '' as AdmDiagnosis "
               "from Patient_Data..tbOutPatient A ";
    else
        sql += "A.Condition, A.AccountNum, H.AdmDiagnosis "
               "from Patient_Data..tbPatient A "
               "left outer join Patient_Data..tbPatientHistory H on H.IDNum = A.IDNum ";
    // Outer joins keep the visit when its master, zip code or doctor row is absent; inner joins
    // would report such a visit as not found.
    sql += "left outer join Patient_Data..tbMaster M on M.HospNum = A.HospNum "
           "left outer join Build_File..tbcoZipCode Z on Z.ZipCode = M.ZipCode "
           "left outer join Build_File..tbcoDoctor D on D.DoctorID = A.DoctorID "
           "where A.IDNum = " +
           db::Quote(id);
    db::Recordset rs = conn->Open(sql);
    if (rs.IsEOF()) return false;

    Found = true;
    IDNumber = text(rs, "IDNum");
    HospitalNumber = text(rs, "HospNum");
    AdmissionDate = date(rs, "AdmDate");
    DischargeDate = date(rs, "DcrDate");
    Condition = text(rs, "Condition");
    Account.AccountNumber = text(rs, "AccountNum");
    Patient.LastName = text(rs, "LastName");
    Patient.FirstName = text(rs, "FirstName");
    Patient.MiddleName = text(rs, "MiddleName");
    Patient.Sex = text(rs, "Sex");
    // The age is the one at admission, not today's; the present date serves only when no admission
    // date could be read.
    const rt::DateTime at = AdmissionDate == rt::DateTime::ZeroDate() ? rt::DateTime::Now() : AdmissionDate;
    Patient.Age = AgeAt(date(rs, "BirthDate"), at);
    // The number the admission was filed under names the member (the patient or a relative); a patient
    // without one falls back to the patient's own number.
    Patient.SSSGSIS = rt::Trim(text(rs, "Used_PHICMemberNumber"));
    if (Patient.SSSGSIS.empty()) Patient.SSSGSIS = rt::Trim(text(rs, "Own_PHICMemberNumber"));
    Patient.Address.HouseStreet = text(rs, "Address");
    Patient.Address.Barangay = text(rs, "Barangay");
    Patient.Address.ZipCode = text(rs, "ZipCode");
    Patient.Address.Province = text(rs, "Province");
    History.AdmittingDiagnosis = text(rs, "AdmDiagnosis");
    AttendingDoctor1.code = text(rs, "DoctorID");
    // Without a doctor code on the visit, the name stays empty as Reset left it.
    if (!AttendingDoctor1.code.empty())
        AttendingDoctor1.CompleteName =
            FullName(text(rs, "DocLastName"), text(rs, "DocFirstName"), text(rs, "DocMiddleName"));
    return true;
}

bool PatientAdmission::OpenAdmission(const std::string& idNum) {
    return Read(idNum, false);
}

bool PatientOutPatient::OpenOutPatient(const std::string& idNum) {
    return Read(idNum, true);
}

} // namespace suite
