#pragma once
// The suite components the program creates at start-up, as the program uses them. Each later feature
// adds the members its windows use.
#include <string>
#include <vector>

#include "platform/db/Recordset.h"
#include "platform/suite/Component.h"

namespace suite {

class CurrentUser;

// --- Created by name before sign-in -----------------------------------------------------------------

// Patient.clsPatient: admissions and out-patient registrations. Has its own connection.
class PatientComponent {
public:
    virtual ~PatientComponent() = default;
    virtual void OpenConnection(const std::string& connectionString);
    db::Connection* ActiveConnection() const { return conn_.get(); } // null: "empty"
    void CloseConnection();

protected:
    std::shared_ptr<db::Connection> conn_;
};

// ICD10.ICDCodeSearch.
class IcdSearch {
public:
    virtual ~IcdSearch() = default;
};

// CodeSearchForm.clsCodeSearch.
class CodeSearch {
public:
    virtual ~CodeSearch() = default;
    bool SearchMode = false;
    void Initialize_Classes() { initialized_ = true; }
    db::Connection* Connection = nullptr;
    bool Initialized() const { return initialized_; }

private:
    bool initialized_ = false;
};

// ORVANEClasses.clsORVANE: the suite's class library.
class SuiteClasses {
public:
    virtual ~SuiteClasses() = default;
    bool UseClasses = false;
    void InitWithDB() { initWithDb_ = true; }
    bool InitializedWithDB() const { return initWithDb_; }
    std::string Exepath;
    CurrentUser* OrvaneUser = nullptr;

private:
    bool initWithDb_ = false;
};

// --- Connected at start-up, in this order -------------------------------------------------------------

// 1 "ClassMedicare": the claim object.
class ClaimObject : public Component {
public:
    // The main window's lists. search: the typed text (upper case); registration and sex: the list's
    // filter codes as the main window passes them.
    db::Recordset ListConfined(const std::string& search);
    db::Recordset ListOutPatients(const std::string& search, const std::string& registration,
                                  const std::string& sex);
    db::Recordset ListDischarged(const std::string& search, const std::string& sex);
    db::Recordset ListConfinements(const std::string& hospNum);
};

class DoctorRecord : public Component {};   // 2 "PRJDOCTORDLL"
class DoctorPicker : public Component {};   // 3 "PRJDOCTORLISTDLL"
class ZipCodes : public Component {};       // 4 "ZipCodes"
class ZipCodePicker : public Component {};  // 5 "ZipCodeList"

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
class MedicareType : public Component {
public:
    bool Connect(const std::string& connectionString) override; // also loads the list
    const MemberTypeList& MemberTypes() const { return list_; }

private:
    MemberTypeList list_;
};

class MemberPicker : public Component {};   // 8 "PRJLISTMEMBERS"
class EmployerPicker : public Component {}; // 9 "PRJLISTEMPLOYERS"
class BuildFiles : public Component {};     // 10 "PRJMEDBUILDFILES"
class RvsPicker : public Component {};      // 11 "RVSOrvane"

// The on-line member-check client, created on first use.
class MemberDataClient {
public:
    virtual ~MemberDataClient() = default;
};

} // namespace suite
