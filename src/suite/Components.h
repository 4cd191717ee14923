#pragma once
// The suite components the program creates at start-up, as the program uses them. Each later feature
// adds the members its windows use.
#include <string>
#include <vector>

#include "platform/db/Recordset.h"
#include "suite/ClaimObject.h"
#include "suite/Component.h"
#include "suite/MemberDataClient.h"
#include "suite/Patient.h"
#include "suite/clsCF4.h"

namespace suite {

class CurrentUser;

// --- Created by name before sign-in -----------------------------------------------------------------

// Patient.clsPatient: admissions and out-patient registrations. Has its own connection.
class PatientComponent {
public:
    PatientComponent() = default;
    PatientComponent(const PatientComponent&) = delete;
    PatientComponent& operator=(const PatientComponent&) = delete;
    virtual ~PatientComponent() = default;
    virtual void OpenConnection(const std::string& connectionString);
    db::Connection* ActiveConnection() const { return conn_.get(); } // null: "empty"
    void CloseConnection();
    // Why the last OpenConnection found no database, as the clerk reads it ("" when it found one).
    const std::string& WhyNotConnected() const { return whyNot_; }

    PatientAdmission clsAdmission{*this};
    PatientOutPatient clsOutPatient{*this};

protected:
    std::shared_ptr<db::Connection> conn_;
    std::string whyNot_;
};

// ICD10.ICDCodeSearch: validates an ICD-10 code against the master list, or lets the person pick one.
struct IcdCode {
    std::string ICDCode;
    std::string Description;
};
class IcdSearch {
public:
    virtual ~IcdSearch() = default;
    // A code on file: True, clsICD describes it. An empty code shows the search window ("frmICDSearch");
    // True when the person chose a code. kind is the caller's purpose ("Diagnosis"); no connection:
    // False.
    bool ValidateICDCode(const std::string& code, const std::string& kind, db::Connection* connection);
    IcdCode clsICD;
};

// CodeSearchForm.clsCodeSearch.
class CodeSearch {
public:
    virtual ~CodeSearch() = default;
    bool SearchMode = false;
    // Listing kind 3: the suite's company accounts. A code on file (blanks around it ignored): True, and
    // CompanyRecord describes it. An empty code shows the listing ("frmCompanyList"): True when the person
    // chose an account. Anything else: False, CompanyRecord emptied. Works on Connection.
    struct Company {
        std::string AccountNumber;
        std::string CompanyName;
    };
    bool SearchListing(const std::string& code, int kind);
    Company CompanyRecord;
    void Initialize_Classes() { initialized_ = true; }
    db::Connection* Connection = nullptr;
    bool Initialized() const { return initialized_; }

private:
    bool initialized_ = false;
};

// ORVANEClasses.clsORVANE: the suite's class library.
class SuiteClasses {
public:
    explicit SuiteClasses(CurrentUser* owner = nullptr) : owner_(owner) {}
    virtual ~SuiteClasses() = default;
    bool UseClasses = false;
    void InitWithDB() { initWithDb_ = true; }
    bool InitializedWithDB() const { return initWithDb_; }
    std::string Exepath;
    CurrentUser* OrvaneUser = nullptr;
    // The Claim Form 4 entry: a new object on each use, on the connection of the user the library belongs to.
    std::unique_ptr<suite::clsCF4> clsCF4() const;

private:
    CurrentUser* owner_ = nullptr;
    bool initWithDb_ = false;
};

// --- Connected at start-up, in this order -------------------------------------------------------------

// 1 "ClassMedicare": the claim object, in ClaimObject.h.

class DoctorRecord : public Component {
public:
    // True when the code (blanks around it ignored) is on file; the members then describe that doctor.
    // False empties them.
    bool LoadDoctor(const std::string& code);
    std::string DoctorCode;
    std::string DoctorName; // "LAST, FIRST MIDDLE"
    std::string DoctorTIN;
    std::string AccreditationNo;
};

// 3 "PRJDOCTORLISTDLL": the doctor list ("frmDoctorList"); the chosen code, "" when closed without one.
class DoctorPicker : public Component {
public:
    std::string PickDoctor(const std::string& searchText);
};

// 4 "ZipCodes"
class ZipCodes : public Component {
public:
    // True when the zip code (blanks around it ignored) is on file; False empties the members.
    bool FindZip(const std::string& zipCode);
    std::string ZipCode;
    std::string Town;
    std::string Province;
};

// 5 "ZipCodeList": the zip-code list ("frmZipCodeList").
class ZipCodePicker : public Component {
public:
    std::string PickZip(const std::string& searchText);
};

// 6 "MedicareType": the member types; list position p is type code p (from 1).
struct MemberType {
    std::string TypeCode;
    std::string TypeName;
};
class MemberTypeList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    const MemberType& Item(int k) const; // from 1
    std::vector<MemberType> items_;
};
// The older benefit schedule (admissions before 5 April 2009) of one case class of a member type.
class clsBenefitSchedule {
public:
    double RoomRate = 0;      // room and board per confinement day
    double DrugsCeiling = 0;  // drugs and medicines, per confinement
    double OthersCeiling = 0; // X-ray, laboratory and others, per confinement
};
// The flat O.R. rates of a member type's older schedule, by case number (1 ordinary to 4 super
// catastrophic).
struct ORRate {
    int CaseNumber = 0;
    double Rate = 0;
};
class ORRateList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    bool Contains(int caseNumber) const;
    const ORRate& Item(int caseNumber) const; // throws std::out_of_range for a case number without a rate
    std::vector<ORRate> items_;
};
class MedicareType : public Component {
public:
    bool Connect(const std::string& connectionString) override; // also loads the list
    const MemberTypeList& MemberTypes() const { return list_; }

    // Loads the type of that code (trimmed text): the texts of its transmittal letter (addressed to the
    // insurer's office of the hospital's region; empty for a code not in the list) and its older benefit
    // schedule. True when the type has a schedule of all three case classes; otherwise the schedule reads
    // nothing (every amount 0, no O.R. rates), never the type loaded before.
    bool LoadType(const std::string& typeCode);
    const std::string& LetterAddress1() const { return letterAddress1_; }
    const std::string& LetterAddress2() const { return letterAddress2_; }
    const std::string& LetterTypeName() const { return letterTypeName_; }

    // The schedule of the type last loaded, by case class, and its flat O.R. rates.
    const clsBenefitSchedule& Ordinary() const { return ordinary_; }
    const clsBenefitSchedule& Intensive() const { return intensive_; }
    const clsBenefitSchedule& Catastrophic() const { return catastrophic_; }
    const ORRateList& ORRates() const { return orRates_; }

private:
    bool LoadSchedule(const std::string& code);

    MemberTypeList list_;
    std::string letterAddress1_;
    std::string letterAddress2_;
    std::string letterTypeName_;
    clsBenefitSchedule ordinary_, intensive_, catastrophic_;
    ORRateList orRates_;
};

// 8 "PRJLISTMEMBERS": the member list ("frmMemberList"), of one member type when a code is given.
class MemberPicker : public Component {
public:
    std::string PickMember(const std::string& searchText, const std::string& memberTypeCode);
};

// 9 "PRJLISTEMPLOYERS": the employer list ("frmEmployerList").
class EmployerPicker : public Component {
public:
    std::string PickEmployer();
};
// 10 "PRJMEDBUILDFILES": one section object per section of the charge master (clsBuildFileSection).
class BuildFiles;
class BuildFileSection {
public:
    BuildFileSection(BuildFiles& owner, std::string code) : owner_(owner), code_(std::move(code)) {}
    // The section's items whose code begins with, or whose description holds, the search text: code,
    // description, M, NM, RB, PH, OT, OR, A, B, C, D ("X" marks).
    db::Recordset ListItems(const std::string& searchText);
    // Stores a value as the item's Medicare classification: "1".."4" its type, "A".."D" its category; the
    // item becomes a Medicare item (an empty value changes nothing else).
    void MarkItem(const std::string& itemCode, const std::string& value);
    const std::string& Code() const { return code_; }

private:
    BuildFiles& owner_;
    std::string code_;
};
class BuildFiles : public Component {
public:
    BuildFileSection Ultrasound{*this, "US"};
    BuildFileSection Xray{*this, "XR"};
    BuildFileSection Respiratory{*this, "PA"};
    BuildFileSection PhysicalTherapy{*this, "PT"};
    BuildFileSection NuclearMedicine{*this, "NU"};
    BuildFileSection Laboratory{*this, "LB"};
    BuildFileSection HeartStation{*this, "HS"};
    BuildFileSection Drugs{*this, "INV"};
    BuildFileSection CTScan{*this, "CT"};
    BuildFileSection Others{*this, "OT"};
    BuildFileSection RevenueCenters{*this, "RC"};
    db::Connection& Db() { return connection(); }
};
// 11 "RVSOrvane": the RVS list of the older schedule ("frmRVSList": code, description and the units of
// tbMedRVS, searched by the code's start or any word of the description).
class RvsPicker : public Component {
public:
    // True when the person chose a code: RVSCode() and RUV() then describe it. Closed without a choice:
    // False, and both still describe the last choice made (an empty code and 0 before any), which the
    // caller must not take for this pick.
    bool PickRVS(const std::string& searchText = "");
    const std::string& RVSCode() const { return code_; }
    double RUV() const { return units_; } // the older schedule's units, fractions kept; 0 for a code without

private:
    std::string code_;
    double units_ = 0;
};

} // namespace suite
