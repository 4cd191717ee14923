// The claim object's patient lists for the main window. Each statement gives exactly the columns its list
// shows, in the order the window reads them (the In-Patient list then its row mark). The search text
// matches the start of the last name or of the number the list is searched by; a blank in it also matches
// an apostrophe of the name, because the search boxes turn a typed quote into a blank (O'BRIEN is found
// with "O B", and with "O'B" too).
#include <string>

#include "platform/db/Quote.h"
#include "suite/Components.h"

namespace suite {

namespace {

// LAST, FIRST MIDDLE of a tbMaster row aliased M.
const char* const kName = "LTRIM(RTRIM(ISNULL(M.LastName,'') + ', ' + ISNULL(M.FirstName,'') + ' ' + "
                          "ISNULL(M.MiddleName,''))) as PatientName";

// The name's or the number's start matches the search text. An empty search matches every name (an
// absent one reads as empty), so it asks nothing of the rows.
std::string Matches(const std::string& search, const std::string& numberColumn) {
    if (search.empty()) return "1 = 1";
    std::string name = search;
    for (char& ch : name)
        if (ch == '\'') ch = ' ';
    // The search's own %, _ and [ stand for themselves.
    return "(REPLACE(ISNULL(M.LastName,''),'''',' ') LIKE " + db::Quote(db::LikeEscape(name) + "%") + " OR " +
           numberColumn + " LIKE " + db::Quote(db::LikeEscape(search) + "%") + ")";
}

// The sex code of the lists' filters: 2 male, 3 female, anything else everybody.
std::string SexFilter(const std::string& sex) {
    if (sex == "2") return " AND M.Sex = 'M'";
    if (sex == "3") return " AND M.Sex = 'F'";
    return "";
}

} // namespace

// In-Patient: admissions not discharged yet, each with its Claim Form 1 mark after the columns the list
// shows (hasForm1: 1 when a Claim Form 1 is entered for the admission). The mark is looked up by each row's
// number as the row is read, after the rows are in name order: a list's first page waits for its own
// marks only, never for the forms of the rows below it or of every admission ever made. The admissions
// still open are few beside the patients ever registered: the list is planned whole, so that they are
// found, each one's patient looked up by number, and sorted by name, rather than every patient's open
// admissions looked up in name order.
db::Recordset ClaimObject::ListConfined(const std::string& search) {
    return OpenConfined(search).ReadAll();
}
db::Cursor ClaimObject::OpenConfined(const std::string& search) {
    std::string sql =
        "Select L.PatientName, L.Admitted, L.Discharged, L.AccountNum, L.IDNum, "
        "case when exists (Select 1 from Medicare..tbMedForm1 F where F.IDNum = L.IDNum) then 1 else 0 end "
        "as hasForm1 from (Select " +
        std::string(kName) +
        ", Convert(Varchar(10), P.AdmDate, 101) as Admitted, "
        "ISNULL(Convert(Varchar(10), P.DcrDate, 101),'') as Discharged, "
        "ISNULL(P.AccountNum,'') as AccountNum, P.IDNum as IDNum "
        "from Patient_Data..tbPatient P inner join Patient_Data..tbMaster M on M.HospNum = P.HospNum "
        "where P.DcrDate is null and " +
        Matches(search, "P.IDNum") + " order by M.LastName, M.FirstName, P.IDNum) L";
    return connection().OpenCursor(sql, db::CursorPlan::Whole);
}

// Out-Patient: registrations still open (registration 1) or closed (2), or all.
db::Recordset ClaimObject::ListOutPatients(const std::string& search, const std::string& registration,
                                           const std::string& sex) {
    return OpenOutPatients(search, registration, sex).ReadAll();
}
db::Cursor ClaimObject::OpenOutPatients(const std::string& search, const std::string& registration,
                                        const std::string& sex) {
    std::string reg = registration == "1"   ? " AND O.DcrDate is null"
                      : registration == "2" ? " AND O.DcrDate is not null"
                                            : "";
    std::string sql =
        std::string("Select ") + kName +
        ", O.IDNum as OPDNumber, ISNULL(O.HospNum,'') as AccountNumber, "
        "ISNULL(Convert(Varchar(10), M.BirthDate, 101),'') as BirthDate "
        "from Patient_Data..tbOutPatient O inner join Patient_Data..tbMaster M on M.HospNum = O.HospNum "
        "where " +
        Matches(search, "O.IDNum") + reg + SexFilter(sex) +
        " order by M.LastName, M.FirstName, O.AdmDate desc, O.IDNum desc";
    return connection().OpenCursor(sql);
}

// Discharge: one row per patient with a discharged admission, with the last one discharged.
db::Recordset ClaimObject::ListDischarged(const std::string& search, const std::string& sex) {
    return OpenDischarged(search, sex).ReadAll();
}
db::Cursor ClaimObject::OpenDischarged(const std::string& search, const std::string& sex) {
    // The patient's latest discharged admission is kept on his row as admissions are written: the list is
    // one walk of the patients that have one, in name order.
    std::string sql =
        std::string("Select ") + kName +
        ", ISNULL(Convert(Varchar(10), M.BirthDate, 101),'') as BirthDate, M.HospNum as HospNum, "
        "M.LastDischargedIDNum as IDNum "
        "from Patient_Data..tbMaster M "
        "where M.LastDischargedIDNum is not null and " +
        Matches(search, "M.HospNum") + SexFilter(sex) + " order by M.LastName, M.FirstName, M.HospNum";
    return connection().OpenCursor(sql);
}

// The admissions of one patient, the latest first; the admission number is column 3.
db::Recordset ClaimObject::ListConfinements(const std::string& hospNum) {
    std::string sql =
        std::string("Select ") + kName +
        ", ISNULL(Convert(Varchar(10), P.DcrDate, 101),'') as Discharged, "
        "ISNULL(P.AccountNum,'') as AccountNum, P.IDNum as IDNum "
        "from Patient_Data..tbPatient P inner join Patient_Data..tbMaster M on M.HospNum = P.HospNum "
        "where P.HospNum = " +
        db::Quote(hospNum) + " order by P.AdmDate desc, P.IDNum desc";
    return connection().Open(sql);
}

} // namespace suite
