// The hospital's own master files: the settings row as the settings window writes it, the signatories,
// the doctors' accreditation, the purge of claims marked for it and the member and employer look-ups of
// their deletion.
#include "claims/ClaimMoney.h"
#include "platform/db/Engine.h"
#include "platform/db/Quote.h"
#include "platform/db/RecordStamp.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"

namespace db {

namespace {

using procsupport::DateArg;
using procsupport::DateValue;
using procsupport::ExpectArguments;
using procsupport::NumberArg;
using procsupport::TextArg;
using procsupport::Trimmed;

rt::Value Flag(const ProcArgs& a, std::size_t i) {
    return rt::Value(static_cast<std::int64_t>(NumberArg(a, i) != 0 ? 1 : 0));
}

// ---- Hospital settings ----

// Medic_UpdateHospitalInfo(name, address, accreditation, beds, category, pcf, account, newborn package,
// administrator, position, forms date, benefits date, phase 1, phase 1.2, report description, MSSD): the
// columns the settings window edits. The row is created when the table has none, so that the readers
// that need it (the server date itself is read through it) find it afterwards.
Recordset UpdateHospitalInfo(Engine& e, const ProcArgs& a) {
    static const char* const proc = "Medic_UpdateHospitalInfo";
    ExpectArguments(a, 16, proc);
    const std::vector<rt::Value> p = {rt::Value(TextArg(a, 0)),
                                      rt::Value(TextArg(a, 1)),
                                      rt::Value(TextArg(a, 2)),
                                      rt::Value(TextArg(a, 3)),
                                      rt::Value(TextArg(a, 4)),
                                      rt::Value(NumberArg(a, 5)),
                                      rt::Value(Trimmed(a, 6)),
                                      rt::Value(Trimmed(a, 7)),
                                      rt::Value(TextArg(a, 8)),
                                      rt::Value(TextArg(a, 9)),
                                      DateValue(DateArg(a, 10, proc)),
                                      DateValue(DateArg(a, 11, proc)),
                                      Flag(a, 12),
                                      Flag(a, 13),
                                      Flag(a, 14),
                                      rt::Value(TextArg(a, 15))};
    procsupport::Atomically(e, "update_hospital_info", [&] {
        if (e.Query("SELECT 1 FROM main.tbMedHospital LIMIT 1").IsEOF())
            e.Exec("INSERT INTO main.tbMedHospital (HospitalName) VALUES (NULL)");
        e.Exec(
            "UPDATE main.tbMedHospital SET HospitalName = ?1, HospitalAddress = ?2, AccreditationNum = ?3, "
            "Beds = ?4, Category = ?5, PCF = ?6, AccountNum = ?7, NewBornPackageID = ?8, Administrator = ?9, "
            "AdminTitle = ?10, FormsImplementationDate = ?11, BenefitsImplementationDate = ?12, "
            "ActivatePhase1 = ?13, ActivatePhase1_2 = ?14, isAllowShowReportDescription = ?15, MSSD = ?16",
            p);
    });
    return Recordset();
}

// ---- Signatories ----

// Medic_SignatoryList: name, official capacity, "X" for an active one, code, "YES" for one who signs the
// transmittals; by code.
Recordset SignatoryList(Engine& e, const ProcArgs&) {
    return e.Query("SELECT coalesce(Name, '') AS Name, coalesce(OfficialCapacity, '') AS OfficialCapacity, "
                   "CASE WHEN coalesce(Status, 0) <> 0 THEN 'X' ELSE '' END AS Status, Code, "
                   "CASE WHEN coalesce(isTransmittal, 0) <> 0 THEN 'YES' ELSE '' END AS TransSig "
                   "FROM main.tbMedSignatory ORDER BY Code");
}

// A signatory's code as the windows send it (blanks around it, or a text that is no number: no signatory).
rt::Value CodeArg(const ProcArgs& a, std::size_t i) {
    const std::string text = Trimmed(a, i);
    if (text.empty() || !rt::IsNumeric(text)) return rt::Value(static_cast<std::int64_t>(-1));
    return rt::Value(static_cast<std::int64_t>(rt::Val(text)));
}

// Medic_SignatoryAdd(name, official capacity, code, transmittal flag): a new signatory is active.
Recordset SignatoryAdd(Engine& e, const ProcArgs& a) {
    ExpectArguments(a, 4, "Medic_SignatoryAdd");
    const rt::Value code = CodeArg(a, 2);
    if (code.ToLong() < 0) throw Error("A signatory's code must be a number.", "Medic_SignatoryAdd");
    if (!e.Query("SELECT 1 FROM main.tbMedSignatory WHERE Code = ?1", {code}).IsEOF())
        throw Error("Violation of PRIMARY KEY constraint: the signatory code " + Trimmed(a, 2) +
                        " is already taken. Please save again.",
                    "Medic_SignatoryAdd");
    e.Exec("INSERT INTO main.tbMedSignatory (Code, Name, OfficialCapacity, Status, isTransmittal) "
           "VALUES (?1, ?2, ?3, 1, ?4)",
           {code, rt::Value(TextArg(a, 0)), rt::Value(TextArg(a, 1)), Flag(a, 3)});
    return Recordset();
}

// Medic_SignatoryEdit(name, official capacity, code, status flag, transmittal flag).
Recordset SignatoryEdit(Engine& e, const ProcArgs& a) {
    ExpectArguments(a, 5, "Medic_SignatoryEdit");
    e.Exec("UPDATE main.tbMedSignatory SET Name = ?2, OfficialCapacity = ?3, Status = ?4, isTransmittal = ?5 "
           "WHERE Code = ?1",
           {CodeArg(a, 2), rt::Value(TextArg(a, 0)), rt::Value(TextArg(a, 1)), Flag(a, 3), Flag(a, 4)});
    return Recordset();
}

// Medic_SignatoryDelete(code).
Recordset SignatoryDelete(Engine& e, const ProcArgs& a) {
    e.Exec("DELETE FROM main.tbMedSignatory WHERE Code = ?1", {CodeArg(a, 0)});
    return Recordset();
}

// Medic_SignatoryUpdate(code): an active signatory becomes inactive and the other way round.
Recordset SignatoryUpdate(Engine& e, const ProcArgs& a) {
    e.Exec("UPDATE main.tbMedSignatory SET Status = CASE WHEN coalesce(Status, 0) <> 0 THEN 0 ELSE 1 END "
           "WHERE Code = ?1",
           {CodeArg(a, 0)});
    return Recordset();
}

// Medic_LoadSignatory(search text, field): code, name, official capacity, status and transmittal mark of
// the signatories whose name (field "Name") holds the text, or whose code (field "Code") begins with it;
// the active ones first, then by name.
Recordset LoadSignatory(Engine& e, const ProcArgs& a) {
    const std::string search = Trimmed(a, 0);
    const bool byCode = rt::UCase(Trimmed(a, 1)) == "CODE";
    const SqlDialect& d = e.dialect();
    const std::string where =
        byCode ? d.Like("CAST(Code AS TEXT)", "?1 || '%'") : d.Like("coalesce(Name, '')", "'%' || ?1 || '%'");
    return e.Query(
        "SELECT Code, coalesce(Name, '') AS Name, coalesce(OfficialCapacity, '') AS \"Official Capacity\", "
        "CASE WHEN coalesce(Status, 0) <> 0 THEN 'ACTIVE' ELSE 'INACTIVE' END AS Status, "
        "CASE WHEN coalesce(isTransmittal, 0) <> 0 THEN 'YES' ELSE '' END AS TransSig "
        "FROM main.tbMedSignatory WHERE " +
            where + " ORDER BY coalesce(Status, 0) DESC, Name",
        {rt::Value(search)});
}

// ---- Doctors' accreditation ----

// Medic_LoadDoctors(search, mode): the doctors whose code (mode "Code") begins with the text, or whose
// name (mode "Name") holds it; with no mode, either. Code first.
Recordset LoadDoctors(Engine& e, const ProcArgs& a) {
    const std::string search = Trimmed(a, 0);
    const std::string mode = rt::UCase(Trimmed(a, 1));
    const std::string name =
        "coalesce(LastName, '') || ', ' || coalesce(FirstName, '') || ' ' || coalesce(MiddleName, '')";
    const SqlDialect& d = e.dialect();
    const std::string byCode = d.Like("DoctorID", "?1 || '%'"), byName = d.Like(name, "'%' || ?1 || '%'");
    std::string where;
    if (mode == "CODE")
        where = byCode;
    else if (mode == "NAME")
        where = byName;
    else
        where = "(" + byCode + " OR " + byName + ")";
    return e.Query(
        "SELECT DoctorID AS Code, " + name +
            " AS \"Doctor's Name\", coalesce(PhilHealthNum, '') AS \"Accreditation No.\", "
            "coalesce(PHICExpireDate, '') AS \"Valid Until\", coalesce(Specialization, '') AS Specialization "
            "FROM build_file.tbcoDoctor WHERE " +
            where + " ORDER BY " + name,
        {rt::Value(search)});
}

// A validity date as the doctors' file keeps it (text): 1/1/1900 when it is not set or not a date.
rt::Value ValidityDate(const rt::Value& v) {
    if (!v.IsNull()) {
        if (const auto* d = v.AsDate()) return rt::Value(*d);
        if (auto d = rt::DateTime::ParseText(rt::Trim(v.Text()))) return rt::Value(*d);
    }
    return rt::Value(rt::DateTime::EmptyDate());
}

// Medic_LoadDoctorsInfo(doctor code): the accreditation number, the validity period, name, specialization
// and code of one doctor.
Recordset LoadDoctorsInfo(Engine& e, const ProcArgs& a) {
    auto rs = e.Query(
        "SELECT coalesce(PhilHealthNum, '') AS PHICNum, PHICValidFrom, PHICExpireDate, "
        "coalesce(LastName, '') || ', ' || coalesce(FirstName, '') || ' ' || coalesce(MiddleName, '') AS DocName, "
        "coalesce(Specialization, '') AS Specialization, DoctorID AS code "
        "FROM build_file.tbcoDoctor WHERE DoctorID = ?1",
        {rt::Value(Trimmed(a, 0))});
    std::vector<std::vector<rt::Value>> rows;
    if (!rs.IsEOF())
        rows.push_back({rs.Fields("PHICNum"), ValidityDate(rs.Fields("PHICValidFrom")),
                        ValidityDate(rs.Fields("PHICExpireDate")), rs.Fields("DocName"),
                        rs.Fields("Specialization"), rs.Fields("code")});
    return Recordset({{"PHICNum", SqlType::Text},
                      {"PHICValidFrom", SqlType::DateTime},
                      {"PHICValidTo", SqlType::DateTime},
                      {"DocName", SqlType::Text},
                      {"Specialization", SqlType::Text},
                      {"code", SqlType::Text}},
                     std::move(rows));
}

// ---- Members and employers ----

// Medic_MembersList(search): the members whose number or name (last, first) begins with the text.
Recordset MembersList(Engine& e, const ProcArgs& a) {
    const SqlDialect& d = e.dialect();
    return e.Query("SELECT MemberNumber AS \"Member #\", "
                   "coalesce(LastName, '') || ', ' || coalesce(FirstName, '') || ' ' || coalesce(MiddleName, '') "
                   "AS \"Name of Member\" "
                   "FROM main.tbMedMember WHERE " + d.Like("MemberNumber", "?1 || '%'") + " OR " +
                       d.Like(d.Replace("MemberNumber", "'-'", "''"), "?1 || '%'") + " OR " +
                       d.Like("coalesce(LastName, '')", "?1 || '%'") + " OR " +
                       d.Like("coalesce(FirstName, '')", "?1 || '%'") + " ORDER BY LastName, FirstName",
                   {rt::Value(TextArg(a, 0))});
}

// Medic_EmployersList(search): the employers whose number or name begins with the text.
Recordset EmployersList(Engine& e, const ProcArgs& a) {
    const SqlDialect& d = e.dialect();
    return e.Query("SELECT EmployerNum AS \"Employer #\", coalesce(EmployerName, '') AS \"Name of Employer\" "
                   "FROM main.tbMedEmployer WHERE " + d.Like("EmployerNum", "?1 || '%'") + " OR " +
                       d.Like(d.Replace("EmployerNum", "'-'", "''"), "?1 || '%'") + " OR " +
                       d.Like("coalesce(EmployerName, '')", "?1 || '%'") + " ORDER BY EmployerName",
                   {rt::Value(TextArg(a, 0))});
}

// ---- Purging ----

// Medic_PatientLoadForPurging(start, end, kind, last name): the claims of the kind confined within the
// dates (by discharge, or admission while not discharged): mark ("*" when marked), admission number,
// hospital number, full name and confinement. Kinds: 1 fully paid, 2 refundable (paid beyond the claim),
// 3 underpaid, 4 denied, 5 every claim marked for purging whatever its dates. What a claim is worth and
// what was paid on it, and so whether it is paid in full, are the claims rule's, to the centavo as the
// payment windows show them: a sum of shares that differs from the payment only beyond the centavo is
// paid in full, not refundable.
Recordset PatientLoadForPurging(Engine& e, const ProcArgs& a) {
    static const char* const proc = "Medic_PatientLoadForPurging";
    const auto start = DateArg(a, 0, proc);
    const auto end = DateArg(a, 1, proc);
    const std::string kind = Trimmed(a, 2);
    const std::string name = TextArg(a, 3);
    const std::string paid = "fn_ClaimPaid(P.IDNum) > 0";
    const auto status = [](claims::PaymentStatus s) {
        return "fn_ClaimStatus(P.IDNum) = " + Quote(claims::StatusCaption(s));
    };
    std::string kindWhere;
    if (kind == "1")
        kindWhere = paid + " AND " + status(claims::PaymentStatus::FullyPaid);
    else if (kind == "2")
        kindWhere = status(claims::PaymentStatus::OverPaid);
    else if (kind == "3")
        kindWhere = paid + " AND " + status(claims::PaymentStatus::UnderPaid);
    else if (kind == "4")
        kindWhere = "coalesce(P.PaymentDenied, 0) <> 0";
    else
        kindWhere = "trim(coalesce(P.ForPurging, '')) = '1'";
    const SqlDialect& d = e.dialect();
    std::string dateWhere = " AND 1 = 1";
    std::vector<rt::Value> params = {rt::Value(rt::Trim(name))};
    if (kind != "5" && start && end) {
        dateWhere = " AND " + d.Day("coalesce(P.DcrDate, P.AdmDate)") + " BETWEEN " + d.Day("?2") + " AND " +
                    d.Day("?3");
        params.push_back(rt::Value(*start));
        params.push_back(rt::Value(*end));
    }
    return e.Query("SELECT CASE WHEN trim(coalesce(P.ForPurging, '')) = '1' THEN '*' ELSE '' END AS Marked, "
                   "P.IDNum AS \"ADM #\", "
                   "coalesce(P.HospNum, '') AS \"Hosp #\", "
                   "coalesce(P.LastName, '') || ', ' || coalesce(P.FirstName, '') || ' ' || coalesce(P.MiddleName, "
                   "'') AS \"Full Name\", "
                   + d.DateText("P.AdmDate") + " || ' - ' || coalesce(" + d.DateText("P.DcrDate") + ", '') "
                   "AS Confinement "
                   "FROM main.tbMedPatient P WHERE " +
                       d.Like("coalesce(P.LastName, '')", "?1 || '%'") + dateWhere + " AND (" + kindWhere +
                       ") ORDER BY P.LastName, P.IDNum",
                   params);
}

// The tables that hold a claim's rows, by the column that names the admission. Purging removes them all, so
// that a claim computed again for the admission starts empty: no refund voucher, doctors' visit dates,
// underpayment letter, waiver, milestones or tagging work of the purged one is read as the new claim's.
// What the purge keeps of the admission on purpose is logs (tbMedLogs, tbMedComputedLog, the transmittal
// logs and letters of transmittals already sent), the stamps of its records (tbRecordStamp, which only ever
// count up), and the report windows' work rows, each remade whole when its report runs.
const std::vector<std::pair<const char*, const char*>>& ClaimTables() {
    static const std::vector<std::pair<const char*, const char*>> tables = {
        {"tbMedActual", "IdNum"},
        {"tbMedActual_Package", "IdNum"},
        {"tbMedActualDoctor", "IdNum"},
        {"tbMedClaim", "IDNum"},
        {"tbMedDiagnosis", "IDNum"},
        {"tbMedDoctors", "IDNum"},
        {"tbMedDoctors_Package", "IDNum"},
        {"tbMedSOA", "IDNum"},
        {"tbMedSOADiscount", "IDNum"},
        {"tbMedPayment", "IDNum"},
        {"tbMedForm1", "Idnum"},
        {"tbMedRelationship", "IDNum"},
        {"tbMedConfinementInfo", "IDNum"},
        {"tbMedMaternity", "IDNum"},
        {"tbMedOtherDiagnosis", "IDNum"},
        {"tbMedFooterRemarks", "IDNum"},
        {"tbMedPatientCase", "IDNum"},
        {"tbMedAdmMedicareType", "IDNum"},
        {"tbMedLateSubmission", "IDNum"},
        {"tbMedCM", "IDNum"},
        {"Medic_DumpTransmittal", "IDNum"},
        {"Medic_DumpCompensable", "IDNum"},
        {"Medic_DumpActual", "IDNum"},
        {"Medic_Compensable", "IDNum"},
        {"Medic_DumpCharges", "IDNum"},
        {"medic_dumptable", "idnum"},
        {"tbMedPettyCash", "idnum"},
        {"tbMedicOutDischarges", "IDNum"},
        {"tbMedLetterOfUnderpaid", "Idnum"},
        {"tbMedWaiver", "IDNum"},
        {"tbQualityObjective", "IDNum"},
        {"tbMedPatient", "IDNum"}};
    return tables;
}

// Medic_PurgeMarkedPermanently(admission number, employee code): removes the claim of the admission from
// every claim table, in one unit with an audit row, but only while the claim is still marked for purging
// when the purge runs: a claim untagged in the meantime stays whole. One row back: Purged 1 or 0.
Recordset PurgeMarkedPermanently(Engine& e, const ProcArgs& a) {
    ExpectArguments(a, 2, "Medic_PurgeMarkedPermanently");
    const rt::Value idNum(Trimmed(a, 0));
    const rt::Value user(Trimmed(a, 1));
    bool purged = false;
    procsupport::Atomically(e, "purge_marked", [&] {
        if (e.Query("SELECT 1 FROM main.tbMedPatient WHERE IDNum = ?1 AND trim(coalesce(ForPurging, '')) = '1'",
                    {idNum})
                .IsEOF())
            return;
        // A window that opened the claim, its Claim Form 1 or any record of it before the purge is refused
        // its save, which would make the claim again or write on a claim that is gone.
        RecordStamps::ClaimDeleting(e, idNum.Text());
        for (const auto& [table, column] : ClaimTables()) {
            // A table a folder lacks has nothing to purge.
            if (e.Query(e.dialect().TableExists("?1"),
                        {rt::Value(std::string(table))})
                    .IsEOF())
                continue;
            e.Exec(std::string("DELETE FROM main.") + table + " WHERE " + column + " = ?1", {idNum});
        }
        e.Exec("INSERT INTO main.tbMedLogs (userid, remarks, loginperiod, idnum) "
               "VALUES (?1, 'Purged claim ' || ?2, " + e.dialect().LocalNow() + ", ?2)",
               {user, idNum});
        purged = true;
    });
    std::vector<std::vector<rt::Value>> rows{{rt::Value(static_cast<std::int64_t>(purged ? 1 : 0))}};
    return Recordset({{"Purged", SqlType::Integer}}, std::move(rows));
}

} // namespace

void RegisterAdminProcedures() {
    RegisterProcedure("Medic_UpdateHospitalInfo", UpdateHospitalInfo);
    RegisterProcedure("Medic_SignatoryList", SignatoryList);
    RegisterProcedure("Medic_SignatoryAdd", SignatoryAdd);
    RegisterProcedure("Medic_SignatoryEdit", SignatoryEdit);
    RegisterProcedure("Medic_SignatoryDelete", SignatoryDelete);
    RegisterProcedure("Medic_SignatoryUpdate", SignatoryUpdate);
    RegisterProcedure("Medic_LoadSignatory", LoadSignatory);
    RegisterProcedure("Medic_LoadDoctors", LoadDoctors);
    RegisterProcedure("Medic_LoadDoctorsInfo", LoadDoctorsInfo);
    RegisterProcedure("Medic_MembersList", MembersList);
    RegisterProcedure("Medic_EmployersList", EmployersList);
    RegisterProcedure("Medic_PatientLoadForPurging", PatientLoadForPurging);
    RegisterProcedure("Medic_PurgeMarkedPermanently", PurgeMarkedPermanently);
}

} // namespace db
