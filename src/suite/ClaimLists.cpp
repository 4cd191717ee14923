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

// LAST, FIRST MIDDLE of a row (aliased `a`) with a patient's names.
std::string Name(const char* a) {
    const std::string p = std::string(a) + ".";
    return "LTRIM(RTRIM(ISNULL(" + p + "LastName,'') + ', ' + ISNULL(" + p + "FirstName,'') + ' ' + ISNULL(" + p +
           "MiddleName,''))) as PatientName";
}

// The name's (of the row aliased `a`) or the number's start matches the search text. An empty search
// matches every name (an absent one reads as empty), so it asks nothing of the rows.
std::string Matches(const std::string& search, const std::string& numberColumn, const char* a = "M") {
    if (search.empty()) return "1 = 1";
    std::string name = search;
    for (char& ch : name)
        if (ch == '\'') ch = ' ';
    // The search's own %, _ and [ stand for themselves.
    return "(REPLACE(ISNULL(" + std::string(a) + ".LastName,''),'''',' ') LIKE " +
           db::Quote(db::LikeEscape(name) + "%") + " OR " + numberColumn + " LIKE " +
           db::Quote(db::LikeEscape(search) + "%") + ")";
}

// The sex code of the lists' filters: 2 male, 3 female, anything else everybody.
std::string SexFilter(const std::string& sex) {
    if (sex == "2") return " AND M.Sex = 'M'";
    if (sex == "3") return " AND M.Sex = 'F'";
    return "";
}

} // namespace

// In-Patient: admissions not discharged yet whose patient is on file, each with its Claim Form 1 mark after
// the columns the list shows (hasForm1: 1 when a Claim Form 1 is entered for the admission). The list's rows
// are kept in its order as admissions, patients and forms are written (tbMedListed, List 1): the list is one
// walk of their index, which holds all it shows.
db::Recordset ClaimObject::ListConfined(const std::string& search) {
    return OpenConfined(search).ReadAll();
}
db::Cursor ClaimObject::OpenConfined(const std::string& search) {
    // What the suite's other programs wrote since the rows were kept is followed first (a data folder's rows
    // are kept by this program's own writes; see the routine).
    connection().Execute("Medicare..Medic_ListsFollowWrites");
    std::string sql = "Select " + Name("K") +
                      ", Convert(Varchar(10), K.AdmDate, 101) as Admitted, "
                      "ISNULL(Convert(Varchar(10), K.DcrDate, 101),'') as Discharged, "
                      "ISNULL(K.AccountNum,'') as AccountNum, K.IDNum as IDNum, K.HasForm1 as hasForm1 "
                      "from Medicare..tbMedListed K where K.List = 1 and " +
                      Matches(search, "K.IDNum", "K") + " order by K.LastName, K.FirstName, K.IDNum";
    return connection().OpenCursor(sql);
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
        "Select " + Name("M") +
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
    // The patient's latest discharged admission is kept on his row as admissions are written, and so are
    // his name and birth date as the list shows them (Name() and the date's text): the list is one walk of
    // the patients that have one, in name order, reading them from the walked index.
    std::string sql =
        "Select M.ListName as PatientName, M.ListBirthDate as BirthDate, M.HospNum as HospNum, "
        "M.LastDischargedIDNum as IDNum "
        "from Patient_Data..tbMaster M "
        "where M.LastDischargedIDNum is not null and " +
        Matches(search, "M.HospNum") + SexFilter(sex) + " order by M.LastName, M.FirstName, M.HospNum";
    return connection().OpenCursor(sql);
}

// The admissions of one patient, the latest first; the admission number is column 3.
db::Recordset ClaimObject::ListConfinements(const std::string& hospNum) {
    std::string sql =
        "Select " + Name("M") +
        ", ISNULL(Convert(Varchar(10), P.DcrDate, 101),'') as Discharged, "
        "ISNULL(P.AccountNum,'') as AccountNum, P.IDNum as IDNum "
        "from Patient_Data..tbPatient P inner join Patient_Data..tbMaster M on M.HospNum = P.HospNum "
        "where P.HospNum = " +
        db::Quote(hospNum) + " order by P.AdmDate desc, P.IDNum desc";
    return connection().Open(sql);
}

} // namespace suite
