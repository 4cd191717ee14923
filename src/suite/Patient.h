#pragma once
// The admitting module's records as the patient component hands them out: one in-patient admission
// (clsAdmission) or one out-patient registration (clsOutPatient) at a time. Opening a number reads the
// record afresh; the last one opened stays readable until the next open.
#include <string>

#include "platform/runtime/DateTime.h"

namespace suite {

class PatientComponent;

// "LAST, FIRST MIDDLE" from the parts that are there (a missing part leaves no stray comma or blank).
std::string FullName(const std::string& last, const std::string& first, const std::string& middle);

struct PatientAddress {
    std::string HouseStreet;
    std::string Barangay;
    std::string ZipCode;
    std::string Province; // from the zip code; empty for a zip code that is not on file
};

struct PatientPerson {
    std::string LastName;
    std::string FirstName;
    std::string MiddleName;
    std::string Sex;     // "F" or "M" as the record holds it
    std::string Age;     // at admission: years ("45"), or "7M" / "12D" under one year; "" without birth date
    std::string SSSGSIS; // the PhilHealth number the admission was filed under, else the patient's own
    PatientAddress Address;
};

struct PatientHistoryRecord {
    std::string AdmittingDiagnosis;
};

struct AttendingDoctor {
    std::string code;
    std::string CompleteName; // "LAST, FIRST MIDDLE"; "" for a code that is not on file
};

struct PatientAccount {
    std::string AccountNumber;
    std::string Company; // the company the account is charged to
};

// What an admission and an out-patient registration share. Every text is "" when the column is null.
class PatientRecord {
public:
    PatientRecord(const PatientRecord&) = delete;
    PatientRecord& operator=(const PatientRecord&) = delete;

    bool Found = false;
    std::string IDNumber;
    std::string HospitalNumber;
    rt::DateTime AdmissionDate; // the zero date (12/30/1899) when none
    rt::DateTime DischargeDate; // the zero date when not discharged yet
    std::string Condition;      // discharge condition code; "4" expired
    PatientAccount Account;
    PatientPerson Patient;
    PatientHistoryRecord History;
    AttendingDoctor AttendingDoctor1;

protected:
    explicit PatientRecord(PatientComponent& owner) : owner_(owner) {}
    void Reset();
    // Reads the record of idNum from the admissions table (in-patient) or the registrations table.
    bool Read(const std::string& idNum, bool outPatient);

private:
    PatientComponent& owner_;
};

class PatientAdmission : public PatientRecord {
public:
    explicit PatientAdmission(PatientComponent& owner) : PatientRecord(owner) {}
    // True (and Found) when the admission exists. Raises db::Error without a connection.
    bool OpenAdmission(const std::string& idNum);
};

class PatientOutPatient : public PatientRecord {
public:
    explicit PatientOutPatient(PatientComponent& owner) : PatientRecord(owner) {}
    bool OpenOutPatient(const std::string& idNum);
};

} // namespace suite
