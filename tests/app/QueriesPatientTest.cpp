// Patient and member queries against a small fixture.
#include <gtest/gtest.h>

#include <string>

#include "QueriesFixture.h"
#include "app/Queries.h"

namespace {

using namespace app;

// Runs the lookups for a patient, a claim or a member against rows inserted before each test and
// compares what they return. SetUp first lets the base fixture prepare the database, then fills
// the tables so that a few admissions cover a stored value, an empty one, a null and a missing
// row. HospNum ties an admission to its patient, and IDNum ties it to its claim. The relationship
// and package lookups also leave their result in Shared(), so the order of calls matters in those
// tests.
class PatientQueries : public apptest::QueriesFixture {
protected:
    void SetUp() override {
        QueriesFixture::SetUp();
        Seed("INSERT INTO tbMedType (Code, Name) VALUES (1, 'SSS'), (2, 'GSIS'), (3, 'OWWA')");
        Seed("INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, MiddleName, isPWD) VALUES "
             "('000101', 'O''BRIEN', 'JOHN', 'R', 1), ('000102', 'PEÑARANDA', 'MA. LOURDES', NULL, NULL)");
        // AccountNum decides the company check: 24000123 carries its own hospital number, 24000098
        // a different text, and 24000200 a null, which must stay distinct from having no row at
        // all.
        Seed("INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, AccountNum, RoomID) VALUES "
             "('24000123', '000101', '2024-03-05 08:30:00', '000101', '301-A'), "
             "('24000098', '000102', '2024-02-10 14:15:00', 'ACME-CORP', '205-B'), "
             "('24000200', '000102', '2024-09-01 08:00:00', NULL, NULL)");
        Seed("INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, AdmDate, ERNum, IsHemodialysis, "
             "PackageID) "
             "VALUES ('OP24001B', '000102', '2024-05-02 07:45:10', 'ER-1', 1, 'P1'), "
             "('P24002', '000101', '2024-05-03 10:00:00', '', 0, NULL), "
             "('P24003B', '000101', '2024-05-04 10:00:00', NULL, NULL, NULL)");
        // P24009D has a row here but in neither admission table, so whatever is found for it comes
        // through the claim. The type '0' of 24000098 exercises the fallback to 1.
        Seed("INSERT INTO tbMedPatient (IDNum, HospNum, MemberNumber, MemberType, isCashMeds) VALUES "
             "('24000123', '000101', '19-1', '1', 1), ('24000098', '000102', '19-2', '0', 0), "
             "('P24009D', '000101', '19-1', '3', NULL)");
        Seed("INSERT INTO tbMedMember (MemberNumber, HospNum) VALUES ('19-1', '000101'), ('19-2', '000102')");
        // 24000200 has no row here, but it shares hospital number 000102 with 24000098, whose 'S'
        // it must find.
        Seed("INSERT INTO tbMedRelationship (IDNum, Membernumber, Relationship) VALUES "
             "('24000123', '19-1', ''), ('24000098', '19-2', 'S')");
        Seed("INSERT INTO patient_data.tbPatientHistory (IDNum, AdmDiagnosis) VALUES "
             "('24000123', 'COMMUNITY-ACQUIRED PNEUMONIA'), ('24000098', NULL)");
        Seed("INSERT INTO tbMed_HemoDiagnosis (Hospnum, Diagnosis) VALUES ('000102', 'CKD STAGE 5'), "
             "('000101', NULL)");
        Seed("INSERT INTO tbMedPackage_New (PackageID, Package) VALUES ('P1', 'APPENDECTOMY')");
        // An in-patient's package is linked here, an out-patient's in tbOutPatient.PackageID; both
        // lead to the name in tbMedPackage_New.
        Seed("INSERT INTO patient_data.tbPatient2 (IDNum, PackageID) VALUES ('24000098', 'P1')");
        Seed("INSERT INTO billing.tbBillHMOChargesDetailed (IDNum, ItemID, RevenueID, HMO) VALUES "
             "('24000123', 'X1', 'LB', 500)");
    }
};

TEST_F(PatientQueries, MemberTypeIsNeverZero) {
    struct Case {
        const char* id;
        int type;
    } cases[] = {
        {"24000123", 1}, {"P24009D", 3}, {" P24009D ", 3}, {"24000098", 1}, // stored 0
        {"OP24001B", 1},                                                    // no claim
    };
    for (const auto& k : cases)
        EXPECT_EQ(GetMemberType(k.id), k.type) << k.id;
    EXPECT_EQ(GetMembershipName(3), "OWWA");
    EXPECT_EQ(GetMembershipName(99), "");
    // GetMemberType turns a stored 0 and a missing claim into 1, but the category follows the type
    // as stored. If it used the fallback, 24000098 would give "SSS" below instead of an empty
    // name.
    EXPECT_EQ(GetMedicareCategory("P24009D"), "OWWA");
    EXPECT_EQ(GetMedicareCategory("24000098"), ""); // type 0 has no name
    EXPECT_EQ(GetMedicareCategory("OP24001B"), "");
}

TEST_F(PatientQueries, RelationshipOfThisClaimElseOfAnEarlierOne) {
    EXPECT_TRUE(LoadRelationship(" 24000098 ", "000102"));
    EXPECT_EQ(Shared().MemberRelationship, "S");
    // A row with an empty relationship is still a row.
    EXPECT_TRUE(LoadRelationship("24000123", "000101"));
    // The empty text has to replace the "S" of the call before; otherwise the next check for "S"
    // would pass on a leftover.
    EXPECT_EQ(Shared().MemberRelationship, "");
    // A new admission of the same patient takes the earlier claim's relationship.
    EXPECT_TRUE(LoadRelationship("24000200", "000102"));
    EXPECT_EQ(Shared().MemberRelationship, "S");
    // Nothing found: the last relationship stays.
    EXPECT_FALSE(LoadRelationship("NOSUCH", "O'NEIL"));
    EXPECT_EQ(Shared().MemberRelationship, "S");
}

TEST_F(PatientQueries, NamesDiagnosesAndRoom) {
    // The middle name is added when there is one: 'R' follows JOHN, while the null of 000102
    // leaves no trailing space.
    EXPECT_EQ(GetPatientFullName("24000123"), "O'BRIEN, JOHN R");
    EXPECT_EQ(GetPatientFullName("OP24001B"), "PEÑARANDA, MA. LOURDES");
    EXPECT_EQ(GetPatientFullName("NOSUCH"), "");
    EXPECT_EQ(GetAdmittingDiagnosis(" 24000123"), "COMMUNITY-ACQUIRED PNEUMONIA");
    EXPECT_EQ(GetAdmittingDiagnosis("24000098"), "");
    EXPECT_EQ(GetAdmittingDiagnosis("NOSUCH"), "");
    // This lookup takes the hospital number, not the admission number that the others in this test
    // take.
    EXPECT_EQ(GetHemoDiagnosis("000102 "), "CKD STAGE 5");
    EXPECT_EQ(GetHemoDiagnosis("000101"), "");
    EXPECT_EQ(GetRoomClass("24000123"), "301-A");
    EXPECT_EQ(GetRoomClass("NOSUCH"), "");
}

TEST_F(PatientQueries, OutPatientMarks) {
    struct Case {
        const char* id;
        bool hemo;
        const char* erTag;
    } cases[] = {
        {"OP24001B", true, "W/ ER"},
        {"P24002", false, ""},  // ER number empty
        {"P24003B", false, ""}, // ER number and flag null
        {"24000123", false, ""},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(IsHemodialysisPatient(k.id), k.hemo) << k.id;
        EXPECT_EQ(IsHemodialysisOutpatient(k.id), k.hemo) << k.id;
        EXPECT_EQ(GetERTag(k.id), k.erTag) << k.id;
    }
}

TEST_F(PatientQueries, AccountsAndDiscounts) {
    struct Case {
        const char* id;
        bool cashMeds, pwd, company, hmo;
        const char* account;
    } cases[] = {
        {"24000123", true, true, false, true, "000101"}, {"24000098", false, false, true, false, "ACME-CORP"},
        {"24000200", false, false, false, false, ""}, // account null
        {"P24009D", false, true, false, false, "0"},  // not an in-patient: "0"
        {"NOSUCH", false, false, false, false, "0"},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(IsCashMeds(k.id), k.cashMeds) << k.id;
        // P24009D has no admission row, but its claim carries 000101, whose master row has isPWD
        // 1. The null flag of 000102 counts as false.
        EXPECT_EQ(IsPWD(k.id), k.pwd) << k.id;
        EXPECT_EQ(CheckCompanyAccount(k.id), k.company) << k.id;
        EXPECT_EQ(IsHMOAccount(k.id), k.hmo) << k.id;
        EXPECT_EQ(GetAccountNumber(k.id), k.account) << k.id;
    }
    // The computation saves pass the account number itself.
    EXPECT_TRUE(CheckCompanyAccount("ACME-CORP "));
}

TEST_F(PatientQueries, PackageIsKeptAndClearedOnEveryCall) {
    EXPECT_EQ(GetPatientPackage("24000098"), "APPENDECTOMY");
    EXPECT_EQ(Shared().PatientPackageName, "APPENDECTOMY");
    EXPECT_TRUE(Shared().PatientHasPackage);
    // 24000123 has no package row, so the name and flag of the call before must be cleared, or
    // this patient would show APPENDECTOMY.
    EXPECT_EQ(GetPatientPackage("24000123"), "");
    EXPECT_EQ(Shared().PatientPackageName, "");
    EXPECT_FALSE(Shared().PatientHasPackage);
    EXPECT_EQ(GetPatientPackage("OP24001B"), "APPENDECTOMY"); // out-patients keep theirs on the registration
    EXPECT_TRUE(Shared().PatientHasPackage);
    EXPECT_EQ(GetPatientPackage("P24002"), "");
    EXPECT_FALSE(Shared().PatientHasPackage);
}

} // namespace
