// Admission, confinement and discharge queries.
#include <limits>
#include <optional>
#include <string>

#include "app/Queries.h"
#include "claims/AdmissionNumber.h"
#include "app/Shared.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace app {

namespace {

// A date column of the first row as "mm/dd/yyyy"; empty for null and for the text a null date gives.
std::string usDate(const rt::Value& v) {
    if (v.IsNull()) return "";
    if (const auto* d = v.AsDate()) return rt::Format(*d, "mm/dd/yyyy");
    if (auto d = rt::DateTime::ParseText(v.Text())) return rt::Format(*d, "mm/dd/yyyy");
    // Text that does not parse goes back unchanged, which keeps the '' that GetAdmissionDate's
    // isnull gives empty.
    return v.Text();
}

// A date column as the general date text; empty for null.
std::string generalDate(const rt::Value& v) {
    if (v.IsNull()) return "";
    if (const auto* d = v.AsDate()) return rt::GeneralDate(*d);
    if (auto d = rt::DateTime::ParseText(v.Text())) return rt::GeneralDate(*d);
    return v.Text();
}

// A date column as a date; the empty date for null or empty text (what isnull(date, '') gives).
rt::DateTime dateOf(const rt::Value& v) {
    if (const auto* d = v.AsDate()) return *d;
    if (auto d = rt::DateTime::ParseText(v.Text())) return *d;
    // Unreadable text ends here too, so a caller cannot tell it from a missing date.
    return rt::DateTime::EmptyDate();
}

// "Patient_Data..tbPatient" for a number, "Patient_Data..tboutPatient" for everything else: the rule the
// discharge queries use.
bool inPatientTable(const std::string& idNum) {
    return claims::KindOfAdmission(idNum) == claims::AdmissionKind::InPatient;
}

// Runs one of the counting procedures, which must return a column named CountPeriod. No row and a
// null both count as 0.
std::int16_t countPeriod(const std::string& sql) {
    auto rs = Connection().Open(sql);
    if (rs.IsEOF() || rs.Fields("CountPeriod").IsNull()) return 0;
    return rt::CInt(rs.Fields("CountPeriod"));
}

} // namespace

// The form of the number picks the table. The three kinds with a table only set the statement and
// share the query at the end; the other two return from inside the switch.
std::string GetAdmissionDate(const std::string& idNum) {
    std::string sql;
    switch (claims::KindOfAdmission(idNum)) {
    case claims::AdmissionKind::InPatient:
        // Style 101 makes the server write mm/dd/yyyy, and isnull turns a missing date into ''.
        // The column therefore arrives as text, and usDate parses it again.
        sql = "Select isnull(Convert(Varchar(10), AdmDate, 101),'') AdmDate from patient_data..tbpatient "
              "where IDNum = " +
              db::Quote(idNum);
        break;
    case claims::AdmissionKind::OutPatient:
        sql = "Select isnull(Convert(Varchar(10), AdmDate, 101),'') AdmDate from patient_data..tboutpatient "
              "where IDNum = " +
              db::Quote(idNum);
        break;
    case claims::AdmissionKind::DirectFiler:
        sql = "Select isnull(Convert(Varchar(10), AdmDate, 101),'') AdmDate from medicare..tbmedpatient "
              "where IDNum = " +
              db::Quote(idNum);
        break;
    case claims::AdmissionKind::New: {
        // The table only supplies a row to carry Getdate(): with several rows the first is read,
        // with none the answer is empty.
        auto rs = Connection().Open("Select Getdate() as AdmDate from Medicare..tbMedHospital");
        return rs.IsEOF() ? "" : generalDate(rs.Fields("AdmDate"));
    }
    case claims::AdmissionKind::Unknown:
        // No table holds such a number: nothing to ask.
        return "";
    }
    auto rs = Connection().Open(sql);
    return rs.IsEOF() ? "" : usDate(rs.Fields("AdmDate"));
}

std::string GetDischargeDate(const std::string& idNum) {
    auto& s = Shared();
    // Cleared before the query, so that a missing row or a database error cannot leave the
    // previous patient's discharge in the shared state.
    s.PatientDischargeDate.clear();
    std::string sql =
        inPatientTable(idNum)
            ? "Select DcrDate From Patient_Data..tbPatient Where IDNum = " + db::Quote(idNum)
            : "Select DcrDate From Patient_Data..tboutPatient Where IDNum = " + db::Quote(idNum);
    auto rs = Connection().Open(sql);
    if (!rs.IsEOF()) s.PatientDischargeDate = generalDate(rs.Fields("DcrDate"));
    return s.PatientDischargeDate;
}

std::string GetConfinementPeriod(const std::string& idNum) {
    std::string table = inPatientTable(idNum) ? "Patient_Data..tbPatient" : "Patient_Data..tboutPatient";
    // For a datetime column SQL Server turns the '' into 01/01/1900. A patient not yet discharged
    // thus gets a date before any real admission, and the IsDateAfter test below answers empty
    // without a null check on DcrDate.
    auto rs = Connection().Open("Select isnull(AdmDate,'') AdmDate, isnull(DcrDate,'') DcrDate from " +
                                table + " where IDNum = " + db::Quote(idNum));
    if (rs.IsEOF()) return "";
    const auto& adm = rs.Fields("AdmDate");
    if (adm.IsNull() || adm.Text().empty()) return "";
    rt::DateTime admitted = dateOf(adm), discharged = dateOf(rs.Fields("DcrDate"));
    if (!IsDateAfter(discharged, admitted, idNum)) return "";
    return rt::GeneralDate(discharged);
}

bool IsDateAfter(rt::DateTime first, rt::DateTime second, const std::string& idNum) {
    if (claims::KindOfAdmission(idNum) == claims::AdmissionKind::InPatient) return first > second;
    // Dropping the admission's time lets a discharge stored without one count. Admitted 03/05
    // 14:00 and discharged 03/05 00:00, an out-patient passes because 00:00 is not before the
    // day's midnight; an in-patient fails the strict test above, since 00:00 is not later than
    // 14:00.
    return first >= second.DatePart();
}

std::string GetAdmissionTime(const std::string& idNum) {
    // Both tables are asked in one statement, so the form of the number plays no part here, unlike
    // in the functions that pick a table by its kind. Only the first row is read.
    auto rs = Connection().Open(
        "Select AdmDate from Patient_Data..tbPatient where IDNum = " + db::Quote(idNum) + " " + "UNION ALL " +
        "Select AdmDate from Patient_Data..tbOutPatient where IDNum = " + db::Quote(idNum));
    if (rs.IsEOF() || rs.Fields("AdmDate").IsNull()) return "";
    return rt::Format(dateOf(rs.Fields("AdmDate")), "hh:mm:ss");
}

std::int32_t GetConfinementHours(const std::string& idNum) {
    auto rs = Connection().Open("Medicare..Medic_GetConfinementHours " + db::Quote(idNum));
    if (rs.IsEOF() || rs.Fields("hours").IsNull()) return 0;
    return rt::CLng(rs.Fields("hours"));
}

std::int16_t GetPatientDays(const std::string& idNum) {
    auto rs = Connection().Open(
        "Select IsNull(PatientDays,0) PatientDays From Medicare..tbMedPatient Where IDNum = " +
        db::Quote(rt::Trim(idNum)));
    if (rs.IsEOF() || rs.Fields("PatientDays").IsNull()) return 0;
    // A count beyond what the days field holds is no stay (the days from 01/01/1900 that claims saved over
    // the computation's header carried): none, so that the days between the dates show and the claim opens.
    const double days = rt::Val(rs.Fields("PatientDays").Text());
    // The range is tested on the double, before CInt has to fit the value into 16 bits: 32767
    // passes, while 45000 gives 0.
    if (days > std::numeric_limits<std::int16_t>::max() || days < std::numeric_limits<std::int16_t>::min())
        return 0;
    return rt::CInt(rs.Fields("PatientDays"));
}

std::string GetOperationDate(const std::string& idNum) {
    auto rs = Connection().Open("Select OperationDate from Station..tbNurseDischargeNotice where IDNum = " +
                                db::Quote(idNum));
    return rs.IsEOF() ? "" : usDate(rs.Fields("OperationDate"));
}

bool HasOPDischarges(const std::string& idNum) {
    return !Connection()
                .Open("Select * from Medicare..tbMedicOutDischarges where IDNum = " + db::Quote(idNum))
                .IsEOF();
}

bool HasOPDischargeRows(const std::string& idNum) {
    auto rows =
        Connection().Open("Select * from Medicare..tbMedicOutDischarges where IDNum = " + db::Quote(idNum));
    return rows.RecordCount() > 0;
}

std::string GetLastOPDischarge(const std::string& idNum) {
    if (!HasOPDischarges(idNum)) return "";
    // An aggregate without GROUP BY returns one row even when nothing matches, with a null in it,
    // so IsEOF alone does not show that dates are missing. generalDate turns that null into empty
    // text.
    auto rs = Connection().Open(
        "Select max(DateDischarges) Discharge from Medicare..tbMedicOutDischarges where IDNum = " +
        db::Quote(idNum));
    return rs.IsEOF() ? "" : generalDate(rs.Fields("Discharge"));
}

std::string GetFirstOPDischarge(const std::string& idNum) {
    if (!HasOPDischarges(idNum)) return "";
    // A row without a date counts as the server's current time. If no row has a date the answer is
    // therefore now, whereas GetLastOPDischarge gives empty, because max skips nulls.
    auto rs = Connection().Open(
        "Select min(isnull(DateDischarges,getdate())) Admitted from Medicare..tbMedicOutDischarges "
        "where IDNum = " +
        db::Quote(idNum));
    return rs.IsEOF() ? "" : generalDate(rs.Fields("Admitted"));
}

std::int16_t GetPatientConfinementCount(const std::string& hospNum, const std::string& startDate, bool owwa) {
    // The trailing blank in both names separates the procedure from its first argument in the
    // statement built below.
    std::string proc = owwa ? "Medicare..Medic_PatientCountConfinementNoticeOWWA "
                            : "Medicare..Medic_PatientCountConfinementNotice ";
    return countPeriod(proc + db::Quote(hospNum) + ", " + db::Quote(startDate));
}

std::int16_t GetMemberConfinementCount(const std::string& memberNumber, const std::string& startDate) {
    return countPeriod("Medicare..Medic_MemberCountConfinementNotice " + db::Quote(memberNumber) + "," +
                       db::Quote(startDate));
}

bool HasConfinementInOtherHospital(const std::string& idNum) {
    // The procedure is named without a database, so it is looked up in the connection's current
    // one, unlike the Medicare.. calls above. Any returned row means yes; its columns are not
    // read.
    return !Connection().Open("Medic_ConfinementinOtherHospital " + db::Quote(idNum)).IsEOF();
}

std::string GetBirthDate(const std::string& hospNum) {
    auto& s = Shared();
    auto rs =
        Connection().Open("Select * from Patient_Data..tbMaster where Hospnum  = " + db::Quote(hospNum));
    // Assigned whether or not the patient is found, so a failed lookup replaces the birth date of
    // the patient asked about before.
    s.PatientBirthDate = rs.IsEOF() ? "" : usDate(rs.Fields("BirthDate"));
    return s.PatientBirthDate;
}

std::string GetAge(const std::string& birthDate, const std::string& asOfDate) {
    // Without an as-of date the result depends on the shared ServerDate, which must be set by
    // then. The age itself is worked out by the database function, and its null becomes empty
    // text.
    const std::string asOf = rt::Trim(asOfDate).empty() ? rt::Format(Shared().ServerDate, "mm/dd/yyyy") : asOfDate;
    auto rs = Connection().Open("Select isnull(Patient_data.dbo.Fn_GetAge(" + db::Quote(birthDate) + "," +
                                db::Quote(asOf) + "),'') As Age");
    return rs.IsEOF() ? "" : rs.Fields("Age").Text();
}

namespace {

// A text date; nullopt for the empty text, the empty mask and anything that is not a date.
std::optional<rt::DateTime> textDate(const std::string& text) {
    // The empty mask needs its own test, since its slashes survive trimming.
    if (rt::Trim(text).empty() || text == "  /  /    ") return std::nullopt;
    return rt::DateTime::ParseText(text);
}

} // namespace

std::string GetAgeMonths(const std::string& birthDate, const std::string& asOfDate) {
    rt::DateTime today = rt::Today();
    // Text that is not a date falls back to today just as empty text does, for the birth date and
    // the as-of date alike.
    rt::DateTime birth = textDate(birthDate).value_or(today);
    rt::DateTime asOf = textDate(asOfDate).value_or(today);
    int by = birth.Year(), bm = birth.Month();
    // An unfinished month does not count: count from the as-of day of the month after the birth month
    // (only the month boundaries matter, so that date's day need not be fixed up for short months).
    if (asOf.Day() < birth.Day() && ++bm > 12) {
        // A December birth carries into January of the next year. Born 12/25/2022, as of
        // 01/10/2024: the start becomes 01/2023, which gives 12 months and 1 year, so "0M".
        bm = 1;
        ++by;
    }
    // Born 03/20/2020, as of 01/10/2024: day 10 is before 20, so counting starts at 04/2020. That
    // gives 4 * 12 + (1 - 4) = 45 months; the years are 4, less one because April is after
    // January, and 45 - 36 leaves "9M".
    int months = (asOf.Year() - by) * 12 + (asOf.Month() - bm);
    int years = asOf.Year() - by;
    // Must use the shifted birth month, the same one the month count uses. The year difference
    // then cancels out and the result stays within 0 to 11, even for an as-of date before the
    // birth.
    if (bm > asOf.Month()) --years;
    return std::to_string(months - 12 * years) + "M";
}

} // namespace app
