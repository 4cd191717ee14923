// The claim object's save: the claim of IDNumber written back as one unit.
#include <string>

#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/db/RecordStamp.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "suite/ClaimObjectRows.h"

namespace suite {

namespace rows {

// Writes the claim held in memory back to its tables in one transaction. Save checks the claim
// first, then stores the header, the member with the employer, the diagnoses, the doctors and the
// charges, and commits only when all of them have passed. The steps look up the row they need and
// insert it if it is missing, so the same claim can be saved again. The small helpers at the top
// turn values into SQL literals and translate between a doctor's place in a list and the code
// stored for it: "S4" is the fourth surgeon, "S" the first.
std::optional<std::pair<char, int>> DoctorSlot(const std::string& docType) {
    const std::string t = rt::UCase(rt::Trim(docType));
    if (t.empty()) return std::nullopt;
    const char kind = t[0];
    if (kind != 'P' && kind != 'S' && kind != 'A') return std::nullopt;
    const std::string rest = t.substr(1);
    if (rest.empty()) return std::make_pair(kind, 1);
    // At most three characters, all of them digits, keeps std::stoi from throwing or overflowing:
    // "P12" gives 12, while "P1000" and "P2A" are refused.
    if (rest.size() > 3 || rest.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const int n = std::stoi(rest);
    if (n < 2) return std::nullopt; // "P1" is not a code the tables use; "P" is the first
    return std::make_pair(kind, n);
}

// The reverse of DoctorSlot: item 1 gives the bare letter and item 3 of kind 'S' gives "S3". An
// item below 1 also gives the bare letter, so no code such as "S0" or "S1" is produced.
std::string DocType(char kind, int item) {
    return item <= 1 ? std::string(1, kind) : std::string(1, kind) + std::to_string(item);
}

// Two values stand for no date here, the zero date and the empty date 01/01/1900. The second is
// tested on the date part, so that a time of day on it does not make it pass for a real date.
bool AdmissionDateStorable(rt::DateTime d) {
    return d != rt::DateTime::ZeroDate() && !d.DatePart().IsEmptyDate();
}

// Uses the same rule that Save applies before writing, so a claim that Save accepts is recognised
// as saved when it is read back. A null or blank value has no date and gives false.
bool EntrySaved(const rt::Value& admissionDate) {
    const std::optional<rt::DateTime> d = Date(admissionDate);
    return d && AdmissionDateStorable(*d);
}

std::string Lit(const std::string& text) {
    return db::Quote(text);
}

std::string Lit(rt::Money m) {
    return rt::PlainNumber(m);
}

std::string Bit(bool b) {
    return b ? "1" : "0";
}

// Null is written without quotes, as the keyword; quoted it would be a text.
std::string DateLit(std::optional<rt::DateTime> d) {
    return d ? db::Quote(d->ToIso()) : std::string("Null");
}

} // namespace rows

using namespace rows;

namespace {

bool Exists(db::Connection& c, const std::string& sql) {
    return !c.Open(sql).IsEOF();
}

// A date the claim holds; the zero date is "no date".
std::optional<rt::DateTime> Stored(rt::DateTime d) {
    // Only the zero date turns into Null. The empty date passes through and is written as
    // 01/01/1900, unlike the discharge date in saveHeader, where both become Null.
    if (d == rt::DateTime::ZeroDate()) return std::nullopt;
    return d;
}

// A doctor's date performed as stored: "no date" is always the empty date (01/01/1900), also when a
// caller passed the zero date.
rt::DateTime DatePerformedStored(rt::DateTime d) {
    return d == rt::DateTime::ZeroDate() ? rt::DateTime::EmptyDate() : d;
}

} // namespace

// All checks come before the transaction, so a claim that fails them changes no table. A blank
// discharge date is accepted and means that none is recorded; a blank admission date is not.
void ClaimObject::Save() {
    auto& c = connection();
    const std::string key = Key(IDNumber);
    if (key.empty()) throw db::Error("The claim has no admission number.", {});
    // Checked before anything is written: a discharge text that is no date would otherwise be lost.
    const std::string dcr = rt::Trim(DischargeDate);
    if (!dcr.empty() && !rt::DateTime::ParseText(dcr))
        throw db::Error("The discharge date \"" + DischargeDate + "\" of claim " + key + " is not a date.",
                        {});
    // A claim without its admission date would read back as one nobody entered.
    if (!AdmissionDateStorable(AdmissionDate))
        throw db::Error("Claim " + key + " has no admission date.", {});

    // The steps share this connection and its transaction. An error thrown in any of them skips
    // the commit, so a header is not committed without its doctors or charges.
    db::Transaction unit(c);
    saveHeader(c);
    saveMember(c);
    saveDiagnoses(c);
    saveDoctors(c);
    saveCharges(c);
    unit.Commit();
}

// Besides writing the row, this sets two fields of the object: IDNumber becomes the normalised
// key, and ClaimDate becomes the current time on the claim's first save. A later save leaves
// ClaimDate alone.
void ClaimObject::saveHeader(db::Connection& c) {
    const std::string key = Key(IDNumber);
    std::optional<rt::DateTime> discharged = rt::DateTime::ParseText(rt::Trim(DischargeDate));
    // A text that parses to 01/01/1900 or to the zero date holds no real discharge, so Null is
    // stored for it.
    if (discharged && (discharged->IsEmptyDate() || *discharged == rt::DateTime::ZeroDate()))
        discharged.reset();

    // One assignment list serves both branches below. A new row is inserted with just its key and
    // claim date and then filled by the same update, so a column added here is covered in both
    // cases.
    const std::string values =
        "HospNum = " + Lit(HospitalNumber) + ", AdmDate = " + DateLit(Stored(AdmissionDate)) +
        ", DcrDate = " + DateLit(discharged) + ", MemberNumber = " + Lit(Member.MemberNumber) +
        ", MemberType = " + Lit(Member.MemberType) + ", LastName = " + Lit(LastName) +
        ", FirstName = " + Lit(FirstName) + ", MiddleName = " + Lit(MiddleName) +
        ", Street = " + Lit(Street) + ", Barangay = " + Lit(Barangay) + ", ZipCode = " + Lit(ZipCode) +
        ", Province = " + Lit(Province) + ", Age = " + Lit(Age) + ", Sex = " + Lit(Sex) +
        ", Relationship = " + Lit(Relationship) + ", PatientCondition = " + Lit(Condition) +
        ", CaseType = " + Lit(CaseType) + ", isPTB = " + Bit(PTB) +
        ", AdmDiagnosis = " + Lit(History.AdmittingDiagnosis) + ", UserID = " + Lit(UserStamp.User.UserID);
    // The stored admission date has to be read before the update. The update overwrites it with a
    // real date, after which a header left by the computation could not be told from an entered
    // claim.
    auto header = c.Open("Select AdmDate from Medicare..tbMedPatient where IDNum = " + db::Quote(key));
    if (!header.IsEOF()) {
        // The header the computation kept before the claim was entered: this save is the claim's first.
        std::string first;
        if (!EntrySaved(header.Fields("AdmDate"))) {
            const rt::DateTime now = rt::DateTime::Now();
            first = ", ClaimDate = " + DateLit(now);
            ClaimDate = now;
        }
        c.Execute("Update Medicare..tbMedPatient set " + values + first + " where IDNum = " + db::Quote(key));
    } else {
        const rt::DateTime now = rt::DateTime::Now();
        c.Execute("Insert into Medicare..tbMedPatient (IDNum, ClaimDate) values (" + db::Quote(key) + ", " +
                  DateLit(now) + ")");
        c.Execute("Update Medicare..tbMedPatient set " + values + " where IDNum = " + db::Quote(key));
        ClaimDate = now;
    }
    IDNumber = key;
}

// The member and the employer are saved independently: a blank member number skips the member's
// row but still lets the employer be stored. The member's columns are overwritten with what the
// claim holds, blanks included, while an existing employer takes only the texts that are filled
// in.
void ClaimObject::saveMember(db::Connection& c) {
    const std::string number = rt::Trim(Member.MemberNumber);
    if (!number.empty()) {
        // BirthDate is named only when the claim knows it. Otherwise the column is missing from
        // the update and the date already on the member's record stays.
        const std::string values =
            "MemberType = " + Lit(Member.MemberType) + ", LastName = " + Lit(Member.LastName) +
            ", FirstName = " + Lit(Member.FirstName) + ", MiddleName = " + Lit(Member.MiddleName) +
            ", Street = " + Lit(Member.Street) + ", Barangay = " + Lit(Member.Barangay) +
            ", ZipCode = " + Lit(Member.ZipCode) + ", Province = " + Lit(Member.Province) +
            ", EmployerNum = " + Lit(rt::Trim(Member.Employer.Number)) +
            (Member.BirthDateKnown ? ", BirthDate = " + DateLit(Stored(Member.BirthDate)) : std::string()) +
            ", UserID = " + Lit(UserStamp.User.UserID);
        // HospNum is set only when the member's row is created: the patient's hospital number if
        // Relationship is empty, an empty text otherwise. The update that follows does not name
        // it, so later claims do not change it.
        if (!Exists(c, "Select MemberNumber from Medicare..tbMedMember where MemberNumber = " +
                           db::Quote(number)))
            c.Execute("Insert into Medicare..tbMedMember (MemberNumber, HospNum) values (" +
                      db::Quote(number) + ", " + Lit(Relationship.empty() ? HospitalNumber : std::string()) +
                      ")");
        c.Execute("Update Medicare..tbMedMember set " + values +
                  " where MemberNumber = " + db::Quote(number));
        // A Claim Form 1 open on this member is refused its save, not written over this one; and this save
        // is refused when one was saved since the window read the member.
        const db::StampedRecord member = db::StampedRecord::Member(number);
        // The member's record is counted up on both paths, also when this object carries no
        // stamps, so other windows holding the member can notice the change.
        if (MemberStamps)
            MemberStamps->Saved(c, member);
        else
            db::RecordStamps::CountUp(c, member);
    }

    // The employer record is shared by every member of the employer: a name or an address left blank
    // on this claim (a number typed without looking it up) does not wipe what the record holds.
    const std::string employer = rt::Trim(Member.Employer.Number);
    if (employer.empty()) return;
    if (!Exists(c, "Select EmployerNum from Medicare..tbMedEmployer where EmployerNum = " +
                       db::Quote(employer))) {
        // A new employer is stored with whatever the claim has, even a blank name or address, as
        // there is nothing yet to preserve.
        c.Execute(
            "Insert into Medicare..tbMedEmployer (EmployerNum, EmployerName, EmployerAddress) values (" +
            db::Quote(employer) + ", " + Lit(Member.Employer.Name) + ", " + Lit(Member.Employer.Address) +
            ")");
        return;
    }
    // The list grows only by filled texts, and the comma is added only after a first one. With
    // just an address it is "EmployerAddress = ..."; with neither it stays empty and the update is
    // left out, as it would have no assignment.
    std::string set;
    if (!rt::Trim(Member.Employer.Name).empty()) set += "EmployerName = " + Lit(Member.Employer.Name);
    if (!rt::Trim(Member.Employer.Address).empty())
        set += (set.empty() ? "" : ", ") + std::string("EmployerAddress = ") + Lit(Member.Employer.Address);
    if (!set.empty())
        c.Execute("Update Medicare..tbMedEmployer set " + set +
                  " where EmployerNum = " + db::Quote(employer));
}

// Each diagnosis ends in one of four ways: without a row it is inserted, or skipped when blank;
// with a row it is updated, or deleted when blank and without procedure details. Text and ICD code
// must both be blank for it to count as blank.
void ClaimObject::saveDiagnoses(db::Connection& c) {
    const std::string key = db::Quote(Key(IDNumber));
    for (int k = 1; k <= History.Diagnoses.Count(); ++k) {
        const ClaimDiagnosis& d = History.Diagnoses.Item(k);
        // A diagnosis without an identifier of its own takes its position: the third item with a
        // DiagID of 0 is stored under 3, while one with a DiagID of 7 stays under 7 wherever it
        // stands.
        const std::string id = db::Quote(rt::PlainNumber(d.DiagID > 0 ? d.DiagID : k));
        const std::string where = " where IDNum = " + key + " and DiagID = " + id;
        // These four columns are read only to decide whether the row may be deleted; the
        // statements below never write them.
        auto row = c.Open("Select RVSCode, RelatedOperation, DateOfOperation, Laterality from "
                          "Medicare..tbMedDiagnosis" +
                          where);
        const bool empty = rt::Trim(d.DiagnosisText).empty() && rt::Trim(d.ICDCode).empty();
        if (row.IsEOF()) {
            if (empty) continue;
            c.Execute("Insert into Medicare..tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) values (" +
                      key + ", " + id + ", " + Lit(d.DiagnosisText) + ", " + Lit(d.ICDCode) + ")");
            continue;
        }
        // An emptied diagnosis goes, unless its procedure details are still recorded on the row.
        bool details = false;
        for (const char* column : {"RVSCode", "RelatedOperation", "DateOfOperation", "Laterality"})
            if (!rt::Trim(Text(row.Fields(column))).empty()) details = true;
        if (empty && !details)
            c.Execute("Delete from Medicare..tbMedDiagnosis" + where);
        else
            c.Execute("Update Medicare..tbMedDiagnosis set Diagnosis = " + Lit(d.DiagnosisText) +
                      ", ICDCode = " + Lit(d.ICDCode) + where);
    }
}

// A doctor's position in the list decides the DocType of the row, so moving a doctor to another
// position changes the slot it is saved in. Only positions in the list are visited: to remove a
// doctor's row, the item must stay in its place with a blank code.
void ClaimObject::saveDoctors(db::Connection& c) {
    const std::string key = db::Quote(Key(IDNumber));
    auto save = [&](char kind, const ClaimDoctorList& list) {
        for (int k = 1; k <= list.Count(); ++k) {
            const ClaimDoctor& d = list.Item(k);
            const std::string where =
                " where IDNum = " + key + " and DocType = " + db::Quote(DocType(kind, k));
            const std::string code = rt::Trim(d.DoctorCode);
            auto rows = c.Open("Select DocCode from Medicare..tbMedDoctors" + where);
            // The row is kept only if it is the slot's single one and carries the same doctor
            // code. If a slot has two rows, both are deleted and one is inserted afresh, because
            // the update filters on the slot alone and would write to both.
            bool same =
                !rows.IsEOF() && rows.RecordCount() == 1 && rt::Trim(Text(rows.Fields("DocCode"))) == code;
            // An empty slot holds no doctor; a slot given to another doctor starts a new row (the
            // payments recorded on the old one are that doctor's, not the new one's).
            if (!same && !rows.IsEOF()) c.Execute("Delete from Medicare..tbMedDoctors" + where);
            // This comes after the delete, so that a blanked slot loses its old row before it is
            // passed over.
            if (code.empty()) continue;
            const std::string values =
                "ActualPF = " + Lit(d.ActualPF) + ", MedicarePF = " + Lit(d.MedicarePF) +
                ", PatientPF = " + Lit(d.PatientPF) + ", ServicePerformed = " + Lit(d.ServicePerformed) +
                ", DatePerformed = " + DateLit(DatePerformedStored(d.DatePerformed)) +
                ", DoctorName = " + Lit(d.DoctorName) + ", DoctorTIN = " + Lit(d.DoctorTIN) +
                ", AccreditationNo = " + Lit(d.AccreditationNo);
            // The insert sets only the identifying columns, and the update below fills in the rest
            // for new and kept rows alike. On a kept row, columns the update does not name, such
            // as recorded payments, survive.
            if (!same)
                c.Execute("Insert into Medicare..tbMedDoctors (IDNum, DocCode, DocType) values (" + key +
                          ", " + db::Quote(code) + ", " + db::Quote(DocType(kind, k)) + ")");
            c.Execute("Update Medicare..tbMedDoctors set " + values + where);
        }
    };
    // The letters must be ones DoctorSlot accepts, or the rows could not be assigned to a list
    // again. The second surgeon is saved as "S2", the first anesthesiologist as "A".
    save('P', Doctors.Physicians);
    save('S', Doctors.Surgeons);
    save('A', Doctors.Anesthesiologists);
}

// The claim has one row here, created with just its key when missing, so that the single update
// below serves both the first save and later ones. Every amount is overwritten with what the
// object holds, so the charges must be complete before Save is called.
void ClaimObject::saveCharges(db::Connection& c) {
    const std::string key = db::Quote(Key(IDNumber));
    const ClaimCharges& a = Amounts.Charges;
    if (!Exists(c, "Select IDNum from Medicare..tbMedClaim where IDNum = " + key))
        c.Execute("Insert into Medicare..tbMedClaim (IDNum) values (" + key + ")");
    c.Execute("Update Medicare..tbMedClaim set ActualRoomBoard = " + Lit(a.ActualRoomBoard) +
              ", ActualDrug = " + Lit(a.ActualDrug) + ", ActualOthers = " + Lit(a.ActualOthers) +
              ", ActualOR = " + Lit(a.ActualOR) + ", ActualOutside = " + Lit(a.ActualOutside) +
              ", HospitalClaimRoomBoard = " + Lit(a.HospitalClaimRoomBoard) + ", HospitalClaimDrug = " +
              Lit(a.HospitalClaimDrug) + ", HospitalClaimOthers = " + Lit(a.HospitalClaimOthers) +
              ", HospitalClaimOR = " + Lit(a.HospitalClaimOR) + ", HospitalClaimOutside = " +
              Lit(a.HospitalClaimOutside) + ", PatientClaimRoomBoard = " + Lit(a.PatientClaimRoomBoard) +
              ", PatientClaimDrug = " + Lit(a.PatientClaimDrug) + ", PatientClaimOthers = " +
              Lit(a.PatientClaimOthers) + ", PatientClaimOR = " + Lit(a.PatientClaimOR) +
              ", PatientClaimOutside = " + Lit(a.PatientClaimOutside) + " where IDNum = " + key);
}

} // namespace suite
