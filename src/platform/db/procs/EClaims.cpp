// The eClaims reporting procedures: the claims of one transmittal with every value of the insurer's upload
// file (one row per claim, in writing order), and each claim's lists (diagnosis codes, procedures, doctors,
// case rates, drugs and medicines).
//
// Values are written in the insurer's forms: dates MM-DD-YYYY, times hh:mm:ssAM, flags Y/N, amounts plain
// decimal. The hospital's settings for the file (its accreditation code at the head of the XML number, the
// service's user name and password, e-mail and the address of the hosted documents) are the one row of
// tbMedEClaims.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Engine.h"
#include "platform/db/procs/ProcSupport.h"
#include "platform/db/procs/Procedures.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace db {

namespace {

using procsupport::Trimmed;

// Null becomes empty text here, so the string helpers below (trim, upper case, first letter) never
// have to test for it.
std::string Text(const rt::Value& v) {
    return v.IsNull() ? std::string() : v.Text();
}

// Brings a column's value to a date from whichever form it has: a date value as it is, text by its
// shape. Null and blank text give no date, which Date, Time and XMLNumber each turn into empty
// text.
std::optional<rt::DateTime> DateOf(const rt::Value& v) {
    if (v.IsNull()) return std::nullopt;
    if (const auto* d = v.AsDate()) return *d;
    const std::string t = rt::Trim(v.Text());
    if (t.empty()) return std::nullopt;
    // A dash at the fifth place marks year-first text such as "2024-03-05"; text such as
    // "03/05/2024" goes to the general parser. The length is tested first so that t[4] is not read
    // past the end of a short text.
    if (t.size() >= 10 && t[4] == '-') return rt::DateTime::FromIso(t);
    return rt::DateTime::ParseText(t);
}

// The month comes first: 5 March 2024 gives "03-05-2024". No date, and the runtime's empty date,
// both give empty text, so that a placeholder date is not written to the upload as a real one.
std::string Date(const rt::Value& v) {
    auto d = DateOf(v);
    if (!d || *d == rt::DateTime::EmptyDate()) return {};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", d->Month(), d->Day(), d->Year());
    return buf;
}

// Twelve-hour clock made from the 24-hour value: 00:05:09 gives "12:05:09AM", 12:00:00 gives
// "12:00:00PM" and 13:05:09 gives "01:05:09PM". Returns empty text in the same cases as Date.
std::string Time(const rt::Value& v) {
    auto d = DateOf(v);
    if (!d || *d == rt::DateTime::EmptyDate()) return {};
    // The remainder is 0 at midnight and at noon, which this clock writes as 12; AM or PM below is
    // still taken from the full hour.
    int h = d->Hour() % 12;
    if (h == 0) h = 12;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d%s", h, d->Minute(), d->Second(), d->Hour() < 12 ? "AM" : "PM");
    return buf;
}

// Unlike the dates, a null amount is written as "0" and not as empty text. A caller that wants a
// blank for a missing case rate has to choose it itself, as the second case rate does.
std::string Amount(const rt::Value& v) {
    if (v.IsNull()) return "0";
    return rt::PlainNumber(rt::CCur(v));
}

// The insurer's membership type of a member-type code of the member-type list.
std::string MembershipType(const std::string& code) {
    // Indexed by the code's digit less one: "3" takes index 2, "NO". The range test below admits
    // '1' to '7', one for each entry, so a change in the table's length must change the test too.
    static const char* kTypes[] = {"S", "G", "NO", "I", "PS", "PG", "NS"};
    const std::string t = rt::Trim(code);
    if (t.size() == 1 && t[0] >= '1' && t[0] <= '7') return kTypes[t[0] - '1'];
    return "S";
}

// Who the patient is to the member: M (the member), S, C or P.
std::string PatientIs(const std::string& relationship) {
    const std::string r = rt::UCase(rt::Trim(relationship));
    // The whole words are tested before the first letters because "SELF" would otherwise be caught
    // by the 'S' of the next test and come out as a spouse. A blank relationship also means the
    // member.
    if (r.empty() || r == "M" || r == "MEMBER" || r == "SELF") return "M";
    if (r[0] == 'S' || r[0] == 'W' || r[0] == 'H') return "S"; // spouse, wife, husband
    if (r[0] == 'C' || r[0] == 'D') return "C";                // child, son/daughter
    if (r[0] == 'P' || r[0] == 'F') return "P";                // parent, father/mother
    return "M";
}

// Only a text starting with F, in either case, gives "F"; blank and everything else gives "M", so
// the column is never empty.
std::string Sex(const std::string& s) {
    const std::string t = rt::UCase(rt::Trim(s));
    return !t.empty() && t[0] == 'F' ? "F" : "M";
}

// The disposition letter of the confinement record (improved unless recorded otherwise).
std::string Disposition(const std::string& s) {
    const std::string t = rt::UCase(rt::Trim(s));
    // Only the first letter counts: "Expired" gives "E", "transferred" gives "T". PatientXML tests
    // the result for "E" to decide whether the time of death is written.
    if (!t.empty() && std::string("IRHAET").find(t[0]) != std::string::npos) return t.substr(0, 1);
    return "I";
}

// The XML number of a transmittal: the accreditation code, then the transmittal date as yyMMdd, then the
// transmittal number as stored. The eClaims window names the file with the same number.
std::string XMLNumber(const std::string& accreCode, const rt::Value& transDate, const std::string& number) {
    // Without a date the whole number is empty, not a number with its middle part left out. With
    // code "H01", 5 March 2024 and transmittal "17" the result is "H0124030517": the parts are
    // joined with no separator or padding.
    auto d = DateOf(transDate);
    if (!d) return {};
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d%02d%02d", d->Year() % 100, d->Month(), d->Day());
    return accreCode + buf + number;
}

// The order is a contract with the row built in PatientXML, whose values carry no names: the value
// at each place belongs to the name at the same place here. A column added, removed or moved must
// change in both.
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
    "EnoughBenefitsHCI", "EnoughBenefitsPF", "CataractPreAuth"};

// One row per claim of the transmittal, admission number order. Argument: the transmittal number.
Recordset PatientXML(Engine& e, const ProcArgs& a) {
    // Every column is declared as text, since the values are for the most part already formatted
    // in the insurer's forms.
    std::vector<Column> cols;
    for (const char* c : kClaimColumns) cols.push_back({c, SqlType::Text});
    const std::string number = Trimmed(a, 0);
    std::vector<Recordset::Row> rows;
    // A blank number is answered before any query is run: the columns without rows, so that a
    // caller can still read the headings.
    if (number.empty()) return Recordset(std::move(cols), {});

    // The settings may have no row. Each later read of s therefore tests IsEOF first, and the
    // claims are still listed, with the settings' columns null or empty.
    Recordset s = e.Query("SELECT AccreCode, UserName, UserPassword, HospitalEmail FROM main.tbMedEClaims LIMIT 1");
    const std::string accre = s.IsEOF() ? std::string() : rt::Trim(Text(s.Fields("AccreCode")));
    const std::string hospitalCode = accre;

    // The outer joins keep a claim in the list when its member, employer, master, history or
    // computation record is missing; their columns are then null and the fallbacks below apply.
    // Columns that several tables share are given aliases (PAdm beside AdmDate, MLast beside
    // PLast) so that both can be read by name. The doctors' fees are summed in subqueries because
    // joining the doctor rows would repeat the claim once for each doctor.
    Recordset claims = e.Query(
        "SELECT P.IDNum, P.TrackingNumber, P.MemberNumber, P.MemberType, P.Relationship, P.TransDate, "
        "P.LastName AS PLast, P.FirstName AS PFirst, P.MiddleName AS PMiddle, P.Street, P.Barangay, P.Province, "
        "P.ZipCode AS PZip, P.Sex AS PSex, P.AdmDiagnosis AS PAdmDx, P.AdmDate AS PAdm, P.DcrDate AS PDcr, "
        "M.LastName AS MLast, M.FirstName AS MFirst, M.MiddleName AS MMiddle, M.BirthDate AS MBirth, "
        "M.MemberSex AS MSex, M.Street AS MStreet, M.Barangay AS MBarangay, M.Province AS MProvince, "
        "M.ZipCode AS MZip, T.LastName AS TLast, T.FirstName AS TFirst, T.MiddleName AS TMiddle, "
        "T.BirthDate AS TBirth, T.Sex AS TSex, T.ContactNum, T.Own_PHICMemberNumber, "
        "E.EmployerNum, E.EmployerName, A.AdmDate, A.DcrDate, Hx.AdmDiagnosis, Hx.FinalDiagnosis, "
        "CI.isPatientReferred, CI.pReferredIHCPAccreCode, CI.PatientDisposition, CI.AccomodationType, "
        "CI.ReferralReason, CI.CataractPreAuth, D.DeathTime, "
        "X.ActualRoomBoard + X.ActualDrug + X.ActualOthers + X.ActualOR AS HCIActual, "
        "X.MedRoomBoard + X.MedDrug + X.MedOthers + X.MedOR AS HCIBenefit, "
        "(SELECT sum(ifnull(ActualPF, 0)) FROM main.tbMedDoctors WHERE IDNum = P.IDNum) AS PFActual, "
        "(SELECT sum(ifnull(MedicarePF, 0)) FROM main.tbMedDoctors WHERE IDNum = P.IDNum) AS PFBenefit, "
        "ifnull(X.DrugsOutside, 0) AS DrugsOutside, ifnull(X.LabOutside, 0) AS LabOutside "
        "FROM main.tbMedPatient P "
        "LEFT JOIN main.tbMedMember M ON M.MemberNumber = P.MemberNumber "
        "LEFT JOIN patient_data.tbMaster T ON T.HospNum = P.HospNum "
        "LEFT JOIN main.tbMedEmployer E ON E.EmployerNum = M.EmployerNum "
        "LEFT JOIN patient_data.tbPatient A ON A.IDNum = P.IDNum "
        "LEFT JOIN patient_data.tbPatientHistory Hx ON Hx.IDNum = P.IDNum "
        "LEFT JOIN main.tbMedConfinementInfo CI ON CI.idnum = P.IDNum "
        "LEFT JOIN patient_data.tbMasterDeathCertificate D ON D.Hospnum = P.HospNum "
        "LEFT JOIN main.tbMedActual X ON X.IDNum = P.IDNum "
        "WHERE P.TransmittalNum = ?1 ORDER BY P.IDNum",
        {rt::Value(number)});

    // The count is the same in every row: a transmittal of three claims has "3" in TotalClaims
    // three times.
    const std::string total = std::to_string(claims.RecordCount());
    for (; !claims.IsEOF(); claims.MoveNext()) {
        // Reads the cursor's current row, so a value changes with MoveNext. Null comes back as
        // empty text; where null itself decides a fallback, the code tests Fields directly
        // instead.
        auto f = [&](const char* n) { return Text(claims.Fields(n)); };
        const std::string id = f("IDNum");
        // The member's last name stands for the whole member record: when it is null, the names,
        // birth date, sex, address and zip code are all taken from the patient's side together. A
        // record is thus not mixed from two persons field by field.
        const bool hasMember = !claims.Fields("MLast").IsNull();
        const std::string patientIs = PatientIs(f("Relationship"));
        const std::string memberLast = hasMember ? f("MLast") : f("PLast");
        const std::string memberFirst = hasMember ? f("MFirst") : f("PFirst");
        const std::string memberMiddle = hasMember ? f("MMiddle") : f("PMiddle");
        const rt::Value& memberBirth = hasMember ? claims.Fields("MBirth") : claims.Fields("TBirth");
        const std::string memberSex = Sex(hasMember ? f("MSex") : f("PSex"));
        std::string address = rt::Trim(hasMember ? f("MStreet") : f("Street"));
        // Blank parts are skipped and the comma is put only between parts that exist: street "12
        // Main", no barangay and province "Cebu" give "12 Main, Cebu"; with no street the text
        // starts at the first part present.
        for (const char* part : {hasMember ? "MBarangay" : "Barangay", hasMember ? "MProvince" : "Province"}) {
            const std::string p = rt::Trim(f(part));
            if (!p.empty()) address += (address.empty() ? "" : ", ") + p;
        }
        const std::string zip = rt::Trim(hasMember ? f("MZip") : f("PZip"));
        // The kind of patient is read from the admission number's form: digits alone, as in
        // "20451", make the claim "I"; any other character, as in "20451B", makes it "O". The test
        // for empty is needed because all_of is true for an empty text.
        const bool inPatient = !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
            return c >= '0' && c <= '9';
        });
        // The patient record's dates come before those kept on the claim, each decided by itself:
        // an admission date may come from one and the discharge date from the other.
        const rt::Value& adm = claims.Fields("AdmDate").IsNull() ? claims.Fields("PAdm") : claims.Fields("AdmDate");
        const rt::Value& dcr = claims.Fields("DcrDate").IsNull() ? claims.Fields("PDcr") : claims.Fields("DcrDate");
        // Worked out once, since the letter is both a column of its own and the switch for
        // ExpiredDate and ExpiredTime: a recorded death time is left out unless the disposition is
        // "E".
        const std::string disposition = Disposition(f("PatientDisposition"));
        const bool expired = disposition == "E";
        // Only a text starting with P gives "P"; blank or anything else gives "N". Taking
        // substr(0, 1) of an empty text is allowed and gives an empty text, so no test is needed
        // before it.
        const std::string accommodation = rt::UCase(rt::Trim(f("AccomodationType"))).substr(0, 1) == "P" ? "P" : "N";
        const bool referred = claims.Fields("isPatientReferred").IsNull() ? false
                                                                         : rt::Val(f("isPatientReferred")) != 0;
        // A sum in SQL is null when one of its terms is, and all four terms are null for a claim
        // without a computation row; either way the figure counts as 0 here. As Money the figures
        // are compared and added as amounts, not as binary fractions.
        const rt::Money hciActual = rt::CCur(claims.Fields("HCIActual").IsNull() ? rt::Value(0.0)
                                                                                 : claims.Fields("HCIActual"));
        const rt::Money hciBenefit = rt::CCur(claims.Fields("HCIBenefit").IsNull() ? rt::Value(0.0)
                                                                                   : claims.Fields("HCIBenefit"));
        // The subquery's sum is null, not 0, when the claim has no doctor rows, although ifnull
        // guards each fee inside it.
        const rt::Money pfActual = rt::CCur(claims.Fields("PFActual").IsNull() ? rt::Value(0.0)
                                                                               : claims.Fields("PFActual"));
        const rt::Money pfBenefit = rt::CCur(claims.Fields("PFBenefit").IsNull() ? rt::Value(0.0)
                                                                                 : claims.Fields("PFBenefit"));
        // No null test is needed for these two: the query already gives 0 for them.
        const rt::Money drugs = rt::CCur(claims.Fields("DrugsOutside"));
        const rt::Money labs = rt::CCur(claims.Fields("LabOutside"));
        // The benefit covers everything when nothing is left to the patient and nothing was bought outside:
        // "ABC" stands for "not enough" in the two columns the writer reads.
        const bool hciEnough = hciActual <= hciBenefit && drugs == rt::Money() && labs == rt::Money();
        // Purchases outside do not count against the doctors' side. With fees of 5000 and a
        // benefit of 5000 this is true; with a benefit of 4999 it is false and the column gets
        // "ABC".
        const bool pfEnough = pfActual <= pfBenefit;
        // The admission diagnosis of the history record comes first, then the one on the claim. It
        // is settled before the final diagnosis, which falls back on it.
        std::string admDx = rt::Trim(f("AdmDiagnosis"));
        if (admDx.empty()) admDx = rt::Trim(f("PAdmDx"));
        std::string finalDx = f("FinalDiagnosis");
        std::string secondDx;
        // Splits at the first semicolon only: "Pneumonia; Asthma; Anemia" gives "Pneumonia" as the
        // first diagnosis and "Asthma; Anemia" as the second. The second part is cut out before
        // finalDx is shortened, or its text would be lost.
        if (auto semi = finalDx.find(';'); semi != std::string::npos) {
            secondDx = rt::Trim(finalDx.substr(semi + 1));
            finalDx = finalDx.substr(0, semi);
        }
        finalDx = rt::Trim(finalDx);
        if (finalDx.empty()) finalDx = admDx;

        // Values stand in the order of kClaimColumns. The benefit figures fill two places each,
        // once in the totals and once in the breakdown. The amounts bought outside are blank, not
        // "0", when their flag is "N". PatientPIN is the claim's member number when the patient is
        // the member, else the patient's own.
        Recordset::Row r{
            s.IsEOF() ? rt::Value() : s.Fields("UserName"),
            s.IsEOF() ? rt::Value() : s.Fields("UserPassword"),
            rt::Value(hospitalCode),
            s.IsEOF() ? rt::Value() : s.Fields("HospitalEmail"),
            rt::Value(accre.empty() ? std::string() : XMLNumber(accre, claims.Fields("TransDate"), number)),
            rt::Value(total),
            rt::Value(id),
            claims.Fields("TrackingNumber"),
            rt::Value(std::string("ALL-CASE-RATE")),
            rt::Value(std::string(inPatient ? "I" : "O")),
            rt::Value(std::string("N")),
            claims.Fields("MemberNumber"),
            rt::Value(memberLast),
            rt::Value(memberFirst),
            rt::Value(memberMiddle),
            rt::Value(Date(memberBirth)),
            rt::Value(MembershipType(f("MemberType"))),
            rt::Value(address),
            rt::Value(zip),
            rt::Value(memberSex),
            rt::Value(std::string()),
            claims.Fields("ContactNum"),
            rt::Value(std::string()),
            rt::Value(patientIs),
            rt::Value(patientIs == "M" ? f("MemberNumber") : f("Own_PHICMemberNumber")),
            rt::Value(claims.Fields("TLast").IsNull() ? f("PLast") : f("TLast")),
            rt::Value(claims.Fields("TFirst").IsNull() ? f("PFirst") : f("TFirst")),
            rt::Value(claims.Fields("TMiddle").IsNull() ? f("PMiddle") : f("TMiddle")),
            rt::Value(Date(claims.Fields("TBirth"))),
            rt::Value(Sex(claims.Fields("TSex").IsNull() ? f("PSex") : f("TSex"))),
            claims.Fields("EmployerNum"),
            claims.Fields("EmployerName"),
            rt::Value(std::string(referred ? "Y" : "N")),
            claims.Fields("pReferredIHCPAccreCode"),
            rt::Value(Date(adm)),
            rt::Value(Time(adm)),
            rt::Value(Date(dcr)),
            rt::Value(Time(dcr)),
            rt::Value(disposition),
            rt::Value(expired ? Date(claims.Fields("DeathTime")) : std::string()),
            rt::Value(expired ? Time(claims.Fields("DeathTime")) : std::string()),
            rt::Value(std::string()),
            claims.Fields("ReferralReason"),
            rt::Value(accommodation),
            rt::Value(rt::PlainNumber(hciBenefit)),
            rt::Value(rt::PlainNumber(pfBenefit)),
            rt::Value(rt::PlainNumber(hciBenefit + pfBenefit)),
            rt::Value(rt::PlainNumber(hciActual)),
            rt::Value(std::string("0")),
            rt::Value(rt::PlainNumber(hciBenefit)),
            rt::Value(std::string(hciActual > hciBenefit ? "Y" : "N")),
            rt::Value(std::string("N")),
            rt::Value(std::string("N")),
            rt::Value(rt::PlainNumber(pfActual)),
            rt::Value(std::string("0")),
            rt::Value(rt::PlainNumber(pfBenefit)),
            rt::Value(std::string(pfActual > pfBenefit ? "Y" : "N")),
            rt::Value(std::string("N")),
            rt::Value(std::string("N")),
            rt::Value(std::string(drugs > rt::Money() ? "Y" : "N")),
            rt::Value(drugs > rt::Money() ? rt::PlainNumber(drugs) : std::string()),
            rt::Value(std::string(labs > rt::Money() ? "Y" : "N")),
            rt::Value(labs > rt::Money() ? rt::PlainNumber(labs) : std::string()),
            rt::Value(id),
            rt::Value(admDx),
            rt::Value(finalDx),
            rt::Value(secondDx),
            hciEnough ? rt::Value(std::string("Y")) : rt::Value(std::string("ABC")),
            pfEnough ? rt::Value(std::string("Y")) : rt::Value(std::string("ABC")),
            claims.Fields("CataractPreAuth"),
        };
        rows.push_back(std::move(r));
    }
    return Recordset(std::move(cols), std::move(rows));
}

// Names the columns of a list's rows, all as text. The names must follow the order in which the
// caller filled each row; with no rows the result still carries its headings.
Recordset Columns(std::initializer_list<const char*> names, std::vector<Recordset::Row> rows) {
    std::vector<Column> cols;
    for (const char* n : names) cols.push_back({n, SqlType::Text});
    return Recordset(std::move(cols), std::move(rows));
}

// The lists of a claim. Arguments: the claim's key (its admission number) and the kind of list: 1 diagnosis
// codes, 2 procedures, 3 doctors, 4 case rates, 6 drugs and medicines.
Recordset PatientXMLMultiple(Engine& e, const ProcArgs& a) {
    const std::string id = Trimmed(a, 0);
    // The kind is compared as trimmed text, not as a number: " 1 " is accepted, while "01" reaches
    // the error at the end.
    const std::string kind = Trimmed(a, 1);
    const rt::Value key(id);
    std::vector<Recordset::Row> rows;
    if (kind == "1") {
        // The number is compared first, so that a DiagID of "10" comes after "2", which plain text
        // order would reverse; DiagID itself then settles ties between texts of equal number.
        Recordset r = e.Query("SELECT ICDCode FROM main.tbMedDiagnosis WHERE IDNum = ?1 AND "
                              "trim(ifnull(ICDCode, '')) <> '' ORDER BY CAST(DiagID AS INTEGER), DiagID",
                              {key});
        for (; !r.IsEOF(); r.MoveNext()) rows.push_back({r.Fields("ICDCode")});
        return Columns({"ICDCode"}, std::move(rows));
    }
    if (kind == "2") {
        // Reads the same table in the same order as the diagnosis codes but without a filter, so a
        // diagnosis row gives a row here even when its procedure columns are blank.
        Recordset r = e.Query("SELECT RelatedOperation, RVSCode, DateOfOperation, Laterality FROM main.tbMedDiagnosis "
                              "WHERE IDNum = ?1 ORDER BY CAST(DiagID AS INTEGER), DiagID",
                              {key});
        for (; !r.IsEOF(); r.MoveNext()) {
            std::string side = rt::UCase(rt::Trim(Text(r.Fields("Laterality"))));
            // Anything but L, R or B, blank included, is written as "N".
            if (side != "L" && side != "R" && side != "B") side = "N";
            rows.push_back({r.Fields("RelatedOperation"), r.Fields("RVSCode"),
                            rt::Value(Date(r.Fields("DateOfOperation"))), rt::Value(side)});
        }
        return Columns({"RelatedProcedure", "RVSCode", "ProcedureDate", "Laterality"}, std::move(rows));
    }
    if (kind == "3") {
        // The claim's doctors; a claim without doctor rows has its attending doctor.
        Recordset r = e.Query(
            "SELECT C.PhilHealthNum, C.LastName, C.FirstName, C.MiddleName, D.ActualPF, D.MedicarePF, "
            "D.DatePerformed FROM main.tbMedDoctors D JOIN build_file.tbcoDoctor C ON C.DoctorID = D.DocCode "
            "WHERE D.IDNum = ?1 UNION ALL "
            "SELECT C.PhilHealthNum, C.LastName, C.FirstName, C.MiddleName, 0, 0, A.DcrDate "
            "FROM patient_data.tbPatient A JOIN build_file.tbcoDoctor C ON C.DoctorID = A.DoctorID "
            "WHERE A.IDNum = ?1 AND NOT EXISTS (SELECT 1 FROM main.tbMedDoctors WHERE IDNum = ?1)",
            {key});
        // The column names come from the first half of the union, so the attending doctor's
        // discharge date is read as DatePerformed, and the zero fees there give "N" with no
        // co-pay.
        for (; !r.IsEOF(); r.MoveNext()) {
            const rt::Money actual = rt::CCur(r.Fields("ActualPF").IsNull() ? rt::Value(0.0) : r.Fields("ActualPF"));
            const rt::Money benefit =
                rt::CCur(r.Fields("MedicarePF").IsNull() ? rt::Value(0.0) : r.Fields("MedicarePF"));
            // A fee of 5000 against a benefit of 3000 gives "Y" and "2000"; a fee equal to or
            // below the benefit gives "N" and a blank amount, so a negative co-pay is never
            // written.
            const bool coPay = actual > benefit;
            rows.push_back({r.Fields("PhilHealthNum"), r.Fields("LastName"), r.Fields("FirstName"),
                            r.Fields("MiddleName"), rt::Value(std::string(coPay ? "Y" : "N")),
                            rt::Value(coPay ? rt::PlainNumber(actual - benefit) : std::string()),
                            rt::Value(Date(r.Fields("DatePerformed")))});
        }
        return Columns({"DoctorAccreCode", "Doctorlastname", "DoctorFirstName", "DoctorMiddleName", "WithCoPay",
                        "DoctorCoPay", "DoctorSignDate"},
                       std::move(rows));
    }
    if (kind == "4") {
        // The first and second case rates of the computation; a fee-for-service claim is claimed under its
        // first diagnosis at the hospital's benefit.
        Recordset r = e.Query(
            "SELECT X.PackageID, X.FirstICDRVS, X.SecondICDRVS, X.FirstICDRVSAmount, X.SecondICDRVSAmount, "
            "X.MedRoomBoard + X.MedDrug + X.MedOthers + X.MedOR AS Benefit, "
            "(SELECT ICDCode FROM main.tbMedDiagnosis WHERE IDNum = X.IDNum AND trim(ifnull(ICDCode, '')) <> '' "
            " ORDER BY CAST(DiagID AS INTEGER) LIMIT 1) AS FirstICD "
            "FROM main.tbMedActual X WHERE X.IDNum = ?1",
            {key});
        // A claim has one row of case rates at most, both rates side by side; without a
        // computation row the list is empty.
        if (!r.IsEOF()) {
            // Answers the pair (ICD code, RVS code) with the side that does not apply left empty:
            // "47562" gives ("", "47562"), "J18.9" gives ("J18.9", ""), and an empty code gives
            // two empty texts.
            auto code = [](const std::string& icdRvs) {
                // An RVS code is all digits; anything else is an ICD-10 code.
                const bool rvs = !icdRvs.empty() && std::all_of(icdRvs.begin(), icdRvs.end(), [](char c) {
                    return c >= '0' && c <= '9';
                });
                return std::pair<std::string, std::string>{rvs ? std::string() : icdRvs, rvs ? icdRvs : std::string()};
            };
            std::string first = rt::Trim(Text(r.Fields("FirstICDRVS")));
            std::string firstAmount = Amount(r.Fields("FirstICDRVSAmount"));
            // The code and the amount are replaced together: the hospital's benefit belongs to the
            // fallback diagnosis and must not stand beside a case rate's code. If there is no
            // diagnosis code either, first stays empty and its three code columns are blank, while
            // the amount is still written.
            if (first.empty()) {
                first = rt::Trim(Text(r.Fields("FirstICD")));
                firstAmount = Amount(r.Fields("Benefit"));
            }
            const std::string second = rt::Trim(Text(r.Fields("SecondICDRVS")));
            // For a procedure case the ICD column repeats the RVS code: first "47562" gives
            // "CR47562", "47562" and "47562" in the first three columns, while "J18.9" gives
            // "CRJ18.9", "J18.9" and a blank.
            auto [icd1, rvs1] = code(first);
            auto [icd2, rvs2] = code(second);
            // The case is named by its ICD code, or by its RVS code for a procedure case.
            rows.push_back({rt::Value(first.empty() ? std::string() : "CR" + first), rt::Value(first.empty() ? "" : icd1.empty() ? first : icd1),
                            rt::Value(rvs1), rt::Value(firstAmount),
                            rt::Value(second.empty() ? std::string() : "CR" + second),
                            rt::Value(second.empty() ? "" : icd2.empty() ? second : icd2), rt::Value(rvs2),
                            rt::Value(second.empty() ? std::string() : Amount(r.Fields("SecondICDRVSAmount")))});
        }
        return Columns({"ACRCaseRateCode1", "ACRICDCode1", "ACRRVSCode1", "ACRCaseRateAmount1", "ACRCaseRateCode2",
                        "ACRICDCode2", "ACRRVSCode2", "ACRCaseRateAmount2"},
                       std::move(rows));
    }
    // Answered as a list with headings and no rows rather than left to the error below, so a
    // caller asking for this kind is not refused.
    if (kind == "6") {
        // Drugs and medicines the patient bought are not itemised by the claims office: none.
        return Columns({"PurchaseDate", "DrugCode", "PNDFCode", "GenericName", "BrandName", "Preparation",
                        "DRGQuantity"},
                       {});
    }
    // An unknown or blank kind is an error, whereas an unknown admission number just gives a list
    // without rows.
    throw Error("MedicRep_PatientXML_Multiple: unknown list kind '" + kind + "'", "MedicRep_PatientXML_Multiple");
}

} // namespace

// The two are used in turn: PatientXML lists the claims, and the admission number it gives in
// ClaimNumber and PxID is the key PatientXMLMultiple takes, once for each kind of list.
void RegisterEClaimsProcedures() {
    RegisterProcedure("MedicRep_PatientXML", PatientXML);
    RegisterProcedure("MedicRep_PatientXML_Multiple", PatientXMLMultiple);
}

} // namespace db
