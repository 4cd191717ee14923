// The claim object: a saved claim read back member by member, the save of a new and of an existing claim
// as one unit, the member and employer look-ups and the collections' argument orders.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/db/Connection.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "suite/ClaimObject.h"
#include "support/DemoDatabase.h"

namespace {

using rt::DateTime;
using rt::Money;

// Exercises suite::ClaimObject end to end against the demo database: a claim is seeded by SQL or
// filled member by member, saved, and then read back through a second object or by direct SQL on
// its rows. The fixture's connection and the claim's work on the same database, so seeds, saves
// and checks see one another's rows. The cases depend on the order connect, OpenClaim, change
// members, Save, because OpenClaim replaces whatever the members held. The last part needs no
// database and checks how ClaimCharges takes over the shares of a ClaimComputation.
Money Cur(double v) {
    return Money::FromDouble(v);
}

// Members initialise in the order they are declared, and user is built from conn, so conn has to
// stay above it.
class ClaimObjectTest : public ::testing::Test {
protected:
    std::shared_ptr<db::Connection> conn = testsupport::DemoConnection();
    std::unique_ptr<suite::CurrentUser> user = testsupport::SignedInUser(conn);
    suite::ClaimObject claim;

    // A fatal failure in SetUp makes googletest skip the test body, so no case runs on a claim
    // that did not connect.
    void SetUp() override { ASSERT_TRUE(claim.Connect(conn->ConnectionString())); }

    // Count and One read through conn->Open, which takes the Medicare.. form of the table names,
    // while Seed is given SQLite statements with bare table names.
    long Count(const std::string& sql) { return conn->Open(sql).RecordCount(); }
    std::string One(const std::string& sql) {
        auto rs = conn->Open(sql);
        return rs.IsEOF() || rs.Fields(0).IsNull() ? std::string("<none>") : rs.Fields(0).Text();
    }

    // A saved claim with every part filled: diagnoses 1, 2 and 4 (3 has no row), doctors in the slots
    // P, P2, S2 and A, a cardiologist that is not the claim object's, charges and a computation.
    void SeedFullClaim() {
        // The values are picked so that a mix-up shows. The charges run from 1 to 14 in column
        // order and end with 15.25, the patient and the member share a last name but not a first
        // name, and the doctor type s2 is in lower case to show that the slot is found whatever
        // the case.
        testsupport::Seed(*conn, R"(
INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, MemberNumber, MemberType, LastName, FirstName,
    MiddleName, Street, Barangay, ZipCode, Province, Age, Sex, Relationship, PatientCondition, CaseType, isPTB,
    AdmDiagnosis, ClaimDate, UserID, PaymentDenied, TotalRefunded)
VALUES ('77000001', '007700', '2024-03-01 08:15:00.000', '2024-03-05 14:30:00.000', '19-000765432-1', '3',
    'PEÑARANDA', 'ROSA', 'O''NEIL', '45 P. NOVAL ST.', 'SAMPALOC', '1008', 'METRO MANILA', '34', 'F', 'S', 'D', 'I',
    1, 'FEVER 3 DAYS', '2024-03-06 09:00:00.000', 'CLERK', 1, 250);
INSERT INTO tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode, RVSCode, Laterality) VALUES
    ('77000001', '1', 'DENGUE FEVER', 'A90', NULL, NULL),
    ('77000001', '2', 'O''BRIEN SYNDROME', 'Z00.0', NULL, NULL),
    ('77000001', '4', 'APPENDICITIS', 'K35.8', '44950', 'L');
INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, PatientPF, ServicePerformed, DatePerformed,
    DoctorName, DoctorTIN, AccreditationNo) VALUES
    ('77000001', 'D001', 'P', 5000, 3000, 2000, 'DAILY VISIT', '2024-03-01 00:00:00.000', 'SANTOS, ANA', '123-456', 'ACC-1'),
    ('77000001', 'D002', 'P2', 1500, 0, 1500, 'CONSULT', '1900-01-01 00:00:00.000', 'CRUZ, BEN', '', 'ACC-2'),
    ('77000001', 'D003', 's2', 12000, 8000, 4000, 'APPENDECTOMY', '2024-03-02 00:00:00.000', 'LIM, CARL', '', 'ACC-3'),
    ('77000001', 'D004', 'A', 4000, 2400, 1600, 'ANESTHESIA', '2024-03-02 00:00:00.000', 'TAN, DINA', '', 'ACC-4'),
    ('77000001', 'D005', 'C', 900, 0, 900, 'ECG', '2024-03-03 00:00:00.000', 'GO, ED', '', 'ACC-5');
INSERT INTO tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside,
    HospitalClaimRoomBoard, HospitalClaimDrug, HospitalClaimOthers, HospitalClaimOR, HospitalClaimOutside,
    PatientClaimRoomBoard, PatientClaimDrug, PatientClaimOthers, PatientClaimOR, PatientClaimOutside) VALUES
    ('77000001', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15.25);
INSERT INTO tbMedActual (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, MedDrug, MedOthers,
    MedOR, PatRoomBoard, PatDrug, PatOthers, PatOR, RUV, RVS) VALUES
    ('77000001', 100, 200, 300, 400, 10, 20, 30, 40, 90, 180, 270, 360, 1.5, '44950');
)");
    }

    // A claim built as the entry window builds it, for the number given.
    void FillNewClaim(const std::string& id) {
        // Opening first empties what an earlier claim left in the members. For a number without a
        // saved claim OpenClaim clears IDNumber as well, so the number has to be set after the
        // call and not before it. Its result is ignored because false is the usual answer here.
        claim.OpenClaim(id);
        claim.IDNumber = id;
        claim.HospitalNumber = "000199";
        claim.LastName = "O'BRIEN";
        claim.FirstName = "JOSÉ";
        claim.MiddleName = "PEÑARANDA";
        claim.Street = "1 SAN ISIDRO";
        claim.Barangay = "STO. NIÑO";
        claim.ZipCode = "1000";
        claim.Province = "METRO MANILA";
        claim.Age = "41";
        claim.Sex = "M";
        claim.Relationship = "C";
        claim.Condition = "E";
        claim.CaseType = "C";
        claim.PTB = true;
        claim.AdmissionDate = DateTime::FromParts(2024, 6, 1, 23, 45, 10);
        // The discharge date is held as text, unlike the admission date. Save reads it as a date
        // and throws when it is none.
        claim.DischargeDate = "06/04/2024 10:00:00 AM";
        claim.UserStamp.User.UserID = "CLERK";
        claim.History.AdmittingDiagnosis = "R/O DENGUE";
        claim.Member.MemberNumber = "19-555555555-5";
        claim.Member.MemberType = "2";
        claim.Member.LastName = "PEÑARANDA";
        claim.Member.FirstName = "MARÍA";
        claim.Member.MiddleName = "D'ANGELO";
        claim.Member.Street = "9 O'DONNELL ST.";
        claim.Member.Barangay = "SAN ROQUE";
        claim.Member.ZipCode = "1008";
        claim.Member.BirthDate = DateTime::FromParts(1980, 2, 29);
        claim.Member.Employer.Number = "30-1";
        claim.Member.Employer.Name = "O'HARA & SONS";
        claim.Member.Employer.Address = "PASIG";
        // Add returns a reference to the stored item, so the code can be filled in afterwards.
        // Item 2 stays empty: the save has to skip it and still store item 3 under number 3.
        claim.History.Diagnoses.Add(1, "DENGUE O'NYONG", "").ICDCode = "A90";
        claim.History.Diagnoses.Add(2, "", "");
        claim.History.Diagnoses.Add(3, "ANEMIA", "D64.9");
        claim.Amounts.Charges.HospitalClaimRoomBoard = Cur(1234.5);
        claim.Amounts.Charges.PatientClaimOutside = Cur(99.99);
        claim.Amounts.Charges.ActualOR = Cur(15000);
        // Physicians take the name before the code and Money amounts; the surgeons and
        // anesthesiologists below take the code first and plain numbers. Name and code are both
        // strings, so the compiler does not notice when they are swapped.
        claim.Doctors.Physicians.Add(1, "DR. NUÑEZ", "D001", "DAILY VISIT", DateTime::EmptyDate(), Cur(5000),
                                     Cur(3500.75), Cur(1499.25), "111-222", "ACC-1", "");
        claim.Doctors.Physicians.Add(2, "", "", "", DateTime::EmptyDate(), {}, {}, {}, "", "", "");
        claim.Doctors.Surgeons.Add(1, "D003", "DR. O'CONNOR", "REPAIR", DateTime::FromParts(2024, 6, 2),
                                   8000.5, 6000, 2000.5, "333", "ACC-3", "");
        // The blank slot comes before the filled one here, the reverse of the physicians above.
        // The save must write no row for slot 1 and must not move D004 down into it.
        claim.Doctors.Anesthesiologists.Add(1, "", "", "", DateTime::ZeroDate(), 0, 0, 0, "", "", "");
        claim.Doctors.Anesthesiologists.Add(2, "D004", "DR. TAN", "GA", DateTime::FromParts(2024, 6, 2), 3000,
                                            0, 3000, "", "ACC-4", "");
    }
};

// --- Reading ------------------------------------------------------------------------------------------

TEST_F(ClaimObjectTest, OpensADemoClaimWithItsMemberEmployerAndCharges) {
    ASSERT_TRUE(claim.OpenClaim("24000123"));
    EXPECT_EQ(claim.IDNumber, "24000123");
    EXPECT_EQ(claim.HospitalNumber, "000101");
    EXPECT_EQ(claim.DischargeDate, "01/01/1900"); // no discharge date on the header
    // 01/01/1900 is how the text shows that there is no discharge, so the time is empty and not
    // 00:00:00.
    EXPECT_EQ(claim.DischargeTime(), "");
    EXPECT_EQ(claim.Member.MemberNumber, "19-000123456-7");
    EXPECT_EQ(claim.Member.MemberType, "1");
    EXPECT_EQ(claim.Member.LastName, "O'BRIEN");
    EXPECT_EQ(claim.Member.MemberName(), "O'BRIEN, JOHN PAUL REYES");
    EXPECT_EQ(claim.Member.BirthDate, DateTime::FromParts(1968, 7, 21));
    EXPECT_EQ(claim.Member.Employer.Number, "20-123456789-0");
    EXPECT_EQ(claim.Member.Employer.Name, "D'ORO TRADING CORPORATION");
    EXPECT_EQ(claim.Amounts.Charges.ActualRoomBoard, Cur(1600));
    EXPECT_EQ(claim.Amounts.Charges.ActualDrug, Cur(1350.5));
    EXPECT_EQ(claim.Amounts.Charges.HospitalClaimRoomBoard, Money()); // null column reads 0
    EXPECT_EQ(claim.Hospital.Name, "SAN LORENZO RUIZ GENERAL HOSPITAL");
    EXPECT_EQ(claim.History.Diagnoses.Count(), 0);
    EXPECT_EQ(claim.Doctors.Physicians.Count(), 0);
}

TEST_F(ClaimObjectTest, OpensEveryMemberOfASavedClaim) {
    SeedFullClaim();
    ASSERT_TRUE(claim.OpenClaim("77000001 ")); // trailing blank of a text box
    EXPECT_EQ(claim.IDNumber, "77000001");
    EXPECT_EQ(claim.HospitalNumber, "007700");
    EXPECT_EQ(claim.LastName, "PEÑARANDA");
    EXPECT_EQ(claim.FirstName, "ROSA");
    EXPECT_EQ(claim.MiddleName, "O'NEIL");
    EXPECT_EQ(claim.PatientName(), "PEÑARANDA, ROSA O'NEIL");
    EXPECT_EQ(claim.Street, "45 P. NOVAL ST.");
    EXPECT_EQ(claim.Barangay, "SAMPALOC");
    EXPECT_EQ(claim.ZipCode, "1008");
    EXPECT_EQ(claim.Province, "METRO MANILA");
    EXPECT_EQ(claim.Age, "34");
    EXPECT_EQ(claim.Sex, "F");
    EXPECT_EQ(claim.Relationship, "S");
    EXPECT_EQ(claim.Condition, "D");
    EXPECT_EQ(claim.CaseType, "I");
    EXPECT_TRUE(claim.PTB);
    // IsDenied comes from PaymentDenied, seeded as 1, and IsRefunded from TotalRefunded, seeded as
    // the amount 250.
    EXPECT_TRUE(claim.IsDenied);
    EXPECT_TRUE(claim.IsRefunded);
    EXPECT_EQ(claim.AdmissionDate, DateTime::FromParts(2024, 3, 1, 8, 15));
    // The expected text is built with GeneralDate because DischargeDate holds the moment in that
    // format. DischargeTime gives the same moment on the 24-hour clock, 14:30:00.
    EXPECT_EQ(claim.DischargeDate, rt::GeneralDate(DateTime::FromParts(2024, 3, 5, 14, 30)));
    EXPECT_EQ(claim.DischargeTime(), "14:30:00");
    EXPECT_EQ(claim.ClaimDate, DateTime::FromParts(2024, 3, 6, 9));
    EXPECT_EQ(claim.UserStamp.User.UserID, "CLERK");
    EXPECT_EQ(claim.History.AdmittingDiagnosis, "FEVER 3 DAYS");

    // The claim's member type stands; the member's data comes from the member record.
    EXPECT_EQ(claim.Member.MemberType, "3");
    EXPECT_EQ(claim.Member.LastName, "PEÑARANDA");
    // The header's patient is ROSA, so ROBERTO can only come from the record of member
    // 19-000765432-1. The last name is the same in both and would not tell the two sources apart.
    EXPECT_EQ(claim.Member.FirstName, "ROBERTO");
    EXPECT_EQ(claim.Member.Employer.Number, "");

    // Diagnosis k is item k; the missing number 3 reads as an empty item.
    ASSERT_EQ(claim.History.Diagnoses.Count(), 4);
    struct Dx {
        int k;
        const char* text;
        const char* code;
    } dx[] = {{1, "DENGUE FEVER", "A90"},
              {2, "O'BRIEN SYNDROME", "Z00.0"},
              {3, "", ""},
              {4, "APPENDICITIS", "K35.8"}};
    for (const auto& d : dx) {
        SCOPED_TRACE(d.k);
        EXPECT_EQ(claim.History.Diagnoses.Item(d.k).DiagID, d.k);
        EXPECT_EQ(claim.History.Diagnoses.Item(d.k).DiagnosisText, d.text);
        EXPECT_EQ(claim.History.Diagnoses.Item(d.k).ICDCode, d.code);
    }

    // Doctors by slot: P and P2, S2 (S1 empty), A; the cardiologist is not the claim object's.
    ASSERT_EQ(claim.Doctors.Physicians.Count(), 2);
    const auto& p1 = claim.Doctors.Physicians.Item(1);
    EXPECT_EQ(p1.DoctorCode, "D001");
    EXPECT_EQ(p1.DoctorName, "SANTOS, ANA");
    EXPECT_EQ(p1.DoctorTIN, "123-456");
    EXPECT_EQ(p1.AccreditationNo, "ACC-1");
    EXPECT_EQ(p1.ActualPF, Cur(5000));
    EXPECT_EQ(p1.MedicarePF, Cur(3000));
    EXPECT_EQ(p1.PatientPF, Cur(2000));
    EXPECT_EQ(p1.ServicePerformed, "DAILY VISIT");
    EXPECT_EQ(p1.DatePerformed, DateTime::FromParts(2024, 3, 1));
    // P2 was seeded with 1900-01-01, which reads back as the empty date and not as a day of
    // service.
    EXPECT_TRUE(claim.Doctors.Physicians.Item(2).DatePerformed.IsEmptyDate());
    // Only s2 was seeded, yet the count is 2: slot 1 is filled with a blank item so that the
    // surgeon keeps position 2.
    ASSERT_EQ(claim.Doctors.Surgeons.Count(), 2);
    EXPECT_EQ(claim.Doctors.Surgeons.Item(1).DoctorCode, "");
    EXPECT_EQ(claim.Doctors.Surgeons.Item(2).DoctorCode, "D003");
    // The table has one date column, DatePerformed; for a surgeon it is also read as
    // OperationDate.
    EXPECT_EQ(claim.Doctors.Surgeons.Item(2).OperationDate, DateTime::FromParts(2024, 3, 2));
    ASSERT_EQ(claim.Doctors.Anesthesiologists.Count(), 1);
    EXPECT_EQ(claim.Doctors.Anesthesiologists.Item(1).MedicarePF, Cur(2400));

    const auto& ch = claim.Amounts.Charges;
    // Listed in the order of the seeded columns, whose values are 1 to 14, so element i has to be
    // i + 1 and two crossed columns show up by their index. Keep this order when adding a charge.
    // The fifteenth, 15.25, is checked apart because it breaks the series.
    Money charges[] = {ch.ActualRoomBoard,       ch.ActualDrug,
                       ch.ActualOthers,          ch.ActualOR,
                       ch.ActualOutside,         ch.HospitalClaimRoomBoard,
                       ch.HospitalClaimDrug,     ch.HospitalClaimOthers,
                       ch.HospitalClaimOR,       ch.HospitalClaimOutside,
                       ch.PatientClaimRoomBoard, ch.PatientClaimDrug,
                       ch.PatientClaimOthers,    ch.PatientClaimOR};
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(charges[i], Cur(i + 1)) << i;
    EXPECT_EQ(ch.PatientClaimOutside, Cur(15.25));

    const auto& co = claim.Amounts.Computation;
    // The Insurer members are read from the Med columns and the Patient members from the Pat
    // columns. In each category the two shares add up to the actual charge, for example 10 + 90 =
    // 100 for room and board.
    double computed[] = {co.ActualRoomBoard,  co.ActualDrug,  co.ActualOthers,  co.ActualOR,
                         co.InsurerRoomBoard, co.InsurerDrug, co.InsurerOthers, co.InsurerOR,
                         co.PatientRoomBoard, co.PatientDrug, co.PatientOthers, co.PatientOR};
    double expected[] = {100, 200, 300, 400, 10, 20, 30, 40, 90, 180, 270, 360};
    for (int i = 0; i < 12; ++i)
        EXPECT_DOUBLE_EQ(computed[i], expected[i]) << i;
    EXPECT_DOUBLE_EQ(co.RUV, 1.5);
    EXPECT_EQ(co.RVSCode, "44950");
    // The total adds the insurer's four shares, 10 + 20 + 30 + 40 = 100. The actual charges would
    // give 1000.
    EXPECT_DOUBLE_EQ(co.TotalHospitalClaim(), 100);
}

TEST_F(ClaimObjectTest, AnUnknownNumberEmptiesTheClaimLoadedBefore) {
    SeedFullClaim();
    ASSERT_TRUE(claim.OpenClaim("77000001"));
    // A number that is not found still clears the members. Otherwise the data of 77000001 would
    // stay on display under the number just asked for, and a save could write it there.
    EXPECT_FALSE(claim.OpenClaim("99999999"));
    EXPECT_EQ(claim.IDNumber, "");
    EXPECT_EQ(claim.LastName, "");
    EXPECT_EQ(claim.Member.MemberNumber, "");
    EXPECT_EQ(claim.History.Diagnoses.Count(), 0);
    EXPECT_EQ(claim.Doctors.Physicians.Count(), 0);
    EXPECT_EQ(claim.Amounts.Charges.ActualRoomBoard, Money());
    // The cleared discharge date is the text 01/01/1900 and not an empty string, the same as for a
    // claim without a discharge.
    EXPECT_EQ(claim.DischargeDate, "01/01/1900");
    EXPECT_FALSE(claim.OpenClaim(""));
    EXPECT_EQ(claim.Hospital.Name, "SAN LORENZO RUIZ GENERAL HOSPITAL"); // not the claim's
}

TEST_F(ClaimObjectTest, DoctorsSavedWithoutTheirIdentityTakeItFromTheDoctorsFile) {
    // Takes whichever doctor the file lists first instead of a fixed code, so the test needs no
    // more than one doctor in the demo data.
    auto rs = conn->Open("Select DoctorID, LastName, PhilHealthNum from Build_File..tbcoDoctor");
    ASSERT_FALSE(rs.IsEOF());
    const std::string code = rs.Fields("DoctorID").Text();
    // The row holds a code but no name or accreditation number, which forces the look-up in the
    // doctors file. Type A3 with nothing in the first two slots also gives a count of 3.
    testsupport::Seed(*conn,
                      "INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate) VALUES ('77000002', '1', '2024-03-01');"
                      "INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF) VALUES ('77000002', '" +
                          code + "', 'A3', 10)");
    ASSERT_TRUE(claim.OpenClaim("77000002"));
    ASSERT_EQ(claim.Doctors.Anesthesiologists.Count(), 3);
    const auto& a3 = claim.Doctors.Anesthesiologists.Item(3);
    // rfind with position 0 matches only at the start of the text, so this checks that the name
    // begins with the last name and a comma. What follows is left open.
    EXPECT_EQ(a3.DoctorName.rfind(rs.Fields("LastName").Text() + ", ", 0), 0u) << a3.DoctorName;
    EXPECT_EQ(a3.AccreditationNo, rs.Fields("PhilHealthNum").Text());
}

// --- Collections --------------------------------------------------------------------------------------

TEST_F(ClaimObjectTest, AddTakesThePhysiciansNameFirstAndTheSpecialistsCodeFirst) {
    auto& p = claim.Doctors.Physicians.Add(1, "NAME", "CODE", "SVC", DateTime::FromParts(2024, 1, 2), Cur(3),
                                           Cur(2), Cur(1), "TIN", "ACC", "");
    EXPECT_EQ(p.DoctorName, "NAME");
    EXPECT_EQ(p.DoctorCode, "CODE");
    // Surgeons and anesthesiologists share one collection type, so a single loop checks the
    // argument order for both.
    for (auto* list : {&claim.Doctors.Surgeons, &claim.Doctors.Anesthesiologists}) {
        auto& s = list->Add(1, "CODE", "NAME", "SVC", DateTime::FromParts(2024, 1, 2), 3.255, 2, 1.245, "TIN",
                            "ACC", "");
        EXPECT_EQ(s.DoctorCode, "CODE");
        EXPECT_EQ(s.DoctorName, "NAME");
        EXPECT_EQ(s.ServicePerformed, "SVC");
        EXPECT_EQ(s.DatePerformed, DateTime::FromParts(2024, 1, 2));
        // Money keeps four decimals and FromUnits counts in ten-thousandths: 3.255 is 32550 units
        // and 1.245 is 12450. A third decimal therefore survives instead of being rounded to
        // cents.
        EXPECT_EQ(s.ActualPF, Money::FromUnits(32550));
        EXPECT_EQ(s.PatientPF, Money::FromUnits(12450));
        EXPECT_EQ(s.DoctorTIN, "TIN");
        EXPECT_EQ(s.AccreditationNo, "ACC");
        // Comparing addresses shows that Add returned the stored item itself. With a copy, changes
        // made through the reference would be lost.
        EXPECT_EQ(&list->Item(1), &s);
    }
    auto& d = claim.History.Diagnoses.Add(1, "TEXT", "");
    d.ICDCode = "A00";
    claim.History.Diagnoses.Add(2, "SECOND", "B00"); // the first item's reference stays valid
    EXPECT_EQ(claim.History.Diagnoses.Item(1).ICDCode, "A00");
    EXPECT_EQ(claim.History.Diagnoses.Item(2).DiagID, 2);
}

// Positions run from 1 to the count. With one diagnosis both 0 and 2 throw, an empty collection
// already throws for 1, and Add refuses position 0 too. Callers therefore have to check Count
// before they ask for an item.
TEST_F(ClaimObjectTest, ItemOutsideOneToCountThrows) {
    claim.History.Diagnoses.Add(1, "X", "");
    EXPECT_THROW(claim.History.Diagnoses.Item(0), std::out_of_range);
    EXPECT_THROW(claim.History.Diagnoses.Item(2), std::out_of_range);
    EXPECT_THROW(claim.Doctors.Surgeons.Item(1), std::out_of_range);
    EXPECT_THROW(claim.History.Diagnoses.Add(0, "", ""), std::out_of_range);
}

// --- Member and employer look-ups ---------------------------------------------------------------------

TEST_F(ClaimObjectTest, FindMemberLoadsAKnownMemberAndLeavesTheFieldsOtherwise) {
    // One call loads the member and, through the employer number on the member's record, the
    // employer as well.
    ASSERT_TRUE(claim.Member.FindMember("19-000123456-7"));
    EXPECT_EQ(claim.Member.LastName, "O'BRIEN");
    EXPECT_EQ(claim.Member.FirstName, "JOHN PAUL");
    EXPECT_EQ(claim.Member.Street, "12 MABINI ST.");
    EXPECT_EQ(claim.Member.ZipCode, "1000");
    EXPECT_EQ(claim.Member.Province, "METRO MANILA");
    EXPECT_EQ(claim.Member.Employer.Name, "D'ORO TRADING CORPORATION");
    EXPECT_EQ(claim.Member.Employer.Address, "88 ONGPIN ST., BINONDO, MANILA");

    // A failed look-up here leaves the fields alone, unlike OpenClaim, which clears them. The last
    // text would match every member if it were pasted into the statement as it is, so it has to be
    // treated as a plain value.
    for (const char* unknown : {"", "   ", "00-000000000-0", "' OR 1=1 --"}) {
        SCOPED_TRACE(unknown);
        EXPECT_FALSE(claim.Member.FindMember(unknown));
        EXPECT_EQ(claim.Member.LastName, "O'BRIEN");
        EXPECT_EQ(claim.Member.Employer.Number, "20-123456789-0");
    }

    // A member without an employer empties the employer found before.
    ASSERT_TRUE(claim.Member.FindMember("19-000765432-1"));
    EXPECT_EQ(claim.Member.LastName, "PEÑARANDA");
    EXPECT_EQ(claim.Member.Employer.Number, "");
    EXPECT_EQ(claim.Member.Employer.Name, "");
}

TEST_F(ClaimObjectTest, FindEmployerLoadsAKnownEmployerOnly) {
    auto& e = claim.Member.Employer;
    EXPECT_FALSE(e.FindEmployer(""));
    EXPECT_FALSE(e.FindEmployer("NO-SUCH"));
    EXPECT_EQ(e.Name, "");
    // Blanks around the number are dropped before the search, and Number then holds the stored
    // form without them.
    ASSERT_TRUE(e.FindEmployer(" 20-123456789-0 "));
    EXPECT_EQ(e.Number, "20-123456789-0");
    EXPECT_EQ(e.Name, "D'ORO TRADING CORPORATION");
    EXPECT_FALSE(e.FindEmployer("NO-SUCH"));
    EXPECT_EQ(e.Name, "D'ORO TRADING CORPORATION");
}

// Without a connection the look-ups answer false, while opening or saving a claim throws. A caller
// can treat the first as not found but has to catch the second.
TEST(ClaimObjectUnconnected, ReadsAndSavesNothing) {
    suite::ClaimObject claim;
    EXPECT_FALSE(claim.Member.FindMember("19-000123456-7"));
    EXPECT_FALSE(claim.Amounts.Charges.LoadCharges("24000123"));
    EXPECT_THROW(claim.OpenClaim("24000123"), db::Error);
    // Save also refuses a claim without a number, so one is set here to make the missing
    // connection the reason for the throw.
    claim.IDNumber = "1";
    EXPECT_THROW(claim.Save(), db::Error);
}

// --- Saving -------------------------------------------------------------------------------------------

TEST_F(ClaimObjectTest, ANewClaimSavesAndLoadsBackIntact) {
    FillNewClaim("88000001");
    claim.Save();
    // The first save stamps the claim with the current moment. Only the day is compared, since the
    // time has moved on by the time of the check.
    EXPECT_EQ(claim.ClaimDate.DatePart(), rt::DateTime::Now().DatePart());

    // A second object has to fetch everything from the database. Reading the same one back would
    // also pass for members that were never written.
    suite::ClaimObject fresh;
    ASSERT_TRUE(fresh.Connect(conn->ConnectionString()));
    ASSERT_TRUE(fresh.OpenClaim("88000001"));
    EXPECT_EQ(fresh.HospitalNumber, "000199");
    EXPECT_EQ(fresh.LastName, "O'BRIEN");
    EXPECT_EQ(fresh.FirstName, "JOSÉ");
    EXPECT_EQ(fresh.MiddleName, "PEÑARANDA");
    EXPECT_EQ(fresh.Barangay, "STO. NIÑO");
    EXPECT_EQ(fresh.Street, "1 SAN ISIDRO");
    EXPECT_EQ(fresh.ZipCode, "1000");
    EXPECT_EQ(fresh.Province, "METRO MANILA");
    EXPECT_EQ(fresh.Age, "41");
    EXPECT_EQ(fresh.Sex, "M");
    EXPECT_EQ(fresh.Relationship, "C");
    EXPECT_EQ(fresh.Condition, "E");
    EXPECT_EQ(fresh.CaseType, "C");
    EXPECT_TRUE(fresh.PTB);
    EXPECT_EQ(fresh.AdmissionDate, DateTime::FromParts(2024, 6, 1, 23, 45, 10));
    // The text 06/04/2024 is read month first, as 4 June, and comes back in the GeneralDate format
    // and not as it was typed.
    EXPECT_EQ(fresh.DischargeDate, rt::GeneralDate(DateTime::FromParts(2024, 6, 4, 10)));
    EXPECT_EQ(fresh.UserStamp.User.UserID, "CLERK");
    EXPECT_EQ(fresh.History.AdmittingDiagnosis, "R/O DENGUE");

    // The member and the employer have records of their own, apart from the claim's header, and
    // the save has to write those too, or these fields would come back empty.
    EXPECT_EQ(fresh.Member.MemberNumber, "19-555555555-5");
    EXPECT_EQ(fresh.Member.MemberType, "2");
    EXPECT_EQ(fresh.Member.LastName, "PEÑARANDA");
    EXPECT_EQ(fresh.Member.FirstName, "MARÍA");
    EXPECT_EQ(fresh.Member.MiddleName, "D'ANGELO");
    EXPECT_EQ(fresh.Member.Street, "9 O'DONNELL ST.");
    EXPECT_EQ(fresh.Member.BirthDate, DateTime::FromParts(1980, 2, 29));
    EXPECT_EQ(fresh.Member.Employer.Number, "30-1");
    EXPECT_EQ(fresh.Member.Employer.Name, "O'HARA & SONS");
    EXPECT_EQ(fresh.Member.Employer.Address, "PASIG");

    // The empty second diagnosis is not stored; the third keeps its number.
    EXPECT_EQ(Count("Select * from Medicare..tbMedDiagnosis where IDNum = '88000001'"), 2);
    // Two rows, numbered 1 and 3, read back as three items with a blank one in the middle.
    ASSERT_EQ(fresh.History.Diagnoses.Count(), 3);
    EXPECT_EQ(fresh.History.Diagnoses.Item(1).DiagnosisText, "DENGUE O'NYONG");
    EXPECT_EQ(fresh.History.Diagnoses.Item(1).ICDCode, "A90");
    EXPECT_EQ(fresh.History.Diagnoses.Item(2).DiagnosisText, "");
    EXPECT_EQ(fresh.History.Diagnoses.Item(3).ICDCode, "D64.9");

    EXPECT_EQ(fresh.Amounts.Charges.HospitalClaimRoomBoard, Cur(1234.5));
    EXPECT_EQ(fresh.Amounts.Charges.PatientClaimOutside, Cur(99.99));
    EXPECT_EQ(fresh.Amounts.Charges.ActualOR, Cur(15000));
    // This charge was not set by FillNewClaim and reads as 0.
    EXPECT_EQ(fresh.Amounts.Charges.ActualDrug, Money());

    // Empty doctor slots are not stored; the others keep their slot.
    EXPECT_EQ(Count("Select * from Medicare..tbMedDoctors where IDNum = '88000001'"), 3);
    // Two physicians were added, but the blank one came last and leaves no trace, so the count
    // falls to 1. The anesthesiologists keep a count of 2 because their blank slot lies before the
    // filled one.
    ASSERT_EQ(fresh.Doctors.Physicians.Count(), 1);
    const auto& p = fresh.Doctors.Physicians.Item(1);
    EXPECT_EQ(p.DoctorName, "DR. NUÑEZ");
    EXPECT_EQ(p.MedicarePF, Cur(3500.75));
    EXPECT_EQ(p.PatientPF, Cur(1499.25));
    EXPECT_EQ(p.DoctorTIN, "111-222");
    EXPECT_TRUE(p.DatePerformed.IsEmptyDate());
    ASSERT_EQ(fresh.Doctors.Surgeons.Count(), 1);
    EXPECT_EQ(fresh.Doctors.Surgeons.Item(1).DoctorName, "DR. O'CONNOR");
    EXPECT_EQ(fresh.Doctors.Surgeons.Item(1).ActualPF, Cur(8000.5));
    EXPECT_EQ(fresh.Doctors.Surgeons.Item(1).OperationDate, DateTime::FromParts(2024, 6, 2));
    ASSERT_EQ(fresh.Doctors.Anesthesiologists.Count(), 2);
    EXPECT_EQ(fresh.Doctors.Anesthesiologists.Item(1).DoctorCode, "");
    EXPECT_EQ(fresh.Doctors.Anesthesiologists.Item(2).DoctorCode, "D004");
    EXPECT_EQ(One("Select DocType from Medicare..tbMedDoctors where IDNum = '88000001' and DocCode = 'D004'"),
              "A2");
}

TEST_F(ClaimObjectTest, AnUpdateRewritesTheClaimAndKeepsWhatOthersStoredOnItsRows) {
    SeedFullClaim();
    // OrNumber and TrackingNumber are set beside the claim object. They survive only if Save
    // updates the rows in place; deleting and inserting the claim again would lose them.
    testsupport::Seed(*conn, "UPDATE tbMedDoctors SET OrNumber = 'OR-9' WHERE IDNum = '77000001';"
                             "UPDATE tbMedPatient SET TrackingNumber = 'T-1' WHERE IDNum = '77000001'");
    ASSERT_TRUE(claim.OpenClaim("77000001"));
    claim.LastName = "DELA CRUZ";
    claim.DischargeDate = "01/01/1900"; // no discharge any more
    claim.CaseType = "O";
    claim.PTB = false;
    claim.History.Diagnoses.Item(2).DiagnosisText = ""; // emptied: the row goes
    claim.History.Diagnoses.Item(2).ICDCode = "";
    claim.History.Diagnoses.Item(4).DiagnosisText = ""; // emptied, but its procedure stays recorded
    claim.History.Diagnoses.Item(4).ICDCode = "";
    claim.Doctors.Physicians.Item(1).ActualPF = Cur(6000);   // same doctor: the row is updated
    claim.Doctors.Physicians.Item(2).DoctorCode = "D009";    // another doctor: a new row
    claim.Doctors.Anesthesiologists.Item(1).DoctorCode = ""; // emptied: the row goes
    claim.Amounts.Charges.ActualRoomBoard = Cur(2500);
    claim.Save();

    EXPECT_EQ(Count("Select * from Medicare..tbMedPatient where IDNum = '77000001'"), 1);
    EXPECT_EQ(One("Select TrackingNumber from Medicare..tbMedPatient where IDNum = '77000001'"), "T-1");
    EXPECT_EQ(One("Select DcrDate from Medicare..tbMedPatient where IDNum = '77000001'"), "<none>");
    // The claim date stays 6 March 2024, since a later save does not stamp it again. The column
    // reads as month/day/year without leading zeros, so the date takes up exactly the first eight
    // characters.
    EXPECT_EQ(One("Select ClaimDate from Medicare..tbMedPatient where IDNum = '77000001'").substr(0, 8),
              "3/6/2024");
    // Number 2 had no text, code or procedure left, so its row is deleted. Number 4 still carries
    // RVSCode 44950, so its row stays with an empty text, and the count read back further down
    // remains 4.
    EXPECT_EQ(Count("Select * from Medicare..tbMedDiagnosis where IDNum = '77000001' and DiagID = '2'"), 0);
    EXPECT_EQ(One("Select RVSCode from Medicare..tbMedDiagnosis where IDNum = '77000001' and DiagID = '4'"),
              "44950");
    // Slot P still holds D001, so its row and the OR-9 on it are kept. In P2 the doctor changed
    // from D002 to D009, and the new row must not inherit what was stored for D002.
    EXPECT_EQ(One("Select OrNumber from Medicare..tbMedDoctors where IDNum = '77000001' and DocType = 'P'"),
              "OR-9");
    EXPECT_EQ(One("Select OrNumber from Medicare..tbMedDoctors where IDNum = '77000001' and DocType = 'P2'"),
              "<none>");
    EXPECT_EQ(Count("Select * from Medicare..tbMedDoctors where IDNum = '77000001' and DocType = 'A'"), 0);
    // The cardiologist is not loaded into any of the claim's lists, so Save cannot tell a removed
    // one from one it never read. It has to leave rows of type C alone.
    EXPECT_EQ(One("Select DocCode from Medicare..tbMedDoctors where IDNum = '77000001' and DocType = 'C'"),
              "D005");

    suite::ClaimObject fresh;
    ASSERT_TRUE(fresh.Connect(conn->ConnectionString()));
    ASSERT_TRUE(fresh.OpenClaim("77000001"));
    EXPECT_EQ(fresh.LastName, "DELA CRUZ");
    EXPECT_EQ(fresh.DischargeDate, "01/01/1900");
    EXPECT_EQ(fresh.CaseType, "O");
    EXPECT_FALSE(fresh.PTB);
    ASSERT_EQ(fresh.History.Diagnoses.Count(), 4);
    EXPECT_EQ(fresh.History.Diagnoses.Item(1).DiagnosisText, "DENGUE FEVER");
    EXPECT_EQ(fresh.History.Diagnoses.Item(4).DiagnosisText, "");
    EXPECT_EQ(fresh.Doctors.Physicians.Item(1).ActualPF, Cur(6000));
    EXPECT_EQ(fresh.Doctors.Physicians.Item(2).DoctorCode, "D009");
    EXPECT_EQ(fresh.Doctors.Anesthesiologists.Count(), 0);
    EXPECT_EQ(fresh.Amounts.Charges.ActualRoomBoard, Cur(2500));
    // A charge the test did not touch is written back as it was read, so changing one amount does
    // not reset the others to 0.
    EXPECT_EQ(fresh.Amounts.Charges.PatientClaimOutside, Cur(15.25));
}

TEST_F(ClaimObjectTest, AnEmployerNameLeftBlankDoesNotWipeTheEmployerRecord) {
    ASSERT_TRUE(claim.OpenClaim("24000123"));
    // The name is blank but the address is not. The blank name is left out of the update while the
    // address still goes through, so a blank does not stop the rest of the record from being
    // saved.
    claim.Member.Employer.Name = "";
    claim.Member.Employer.Address = "NEW ADDRESS";
    claim.Save();
    EXPECT_EQ(One("Select EmployerName from Medicare..tbMedEmployer where EmployerNum = '20-123456789-0'"),
              "D'ORO TRADING CORPORATION");
    EXPECT_EQ(One("Select EmployerAddress from Medicare..tbMedEmployer where EmployerNum = '20-123456789-0'"),
              "NEW ADDRESS");
}

// A refused statement anywhere in the save leaves every row of the claim as it was, alone and inside the
// caller's transaction.
TEST_F(ClaimObjectTest, AFailingStatementLeavesThePreviousRowsIntact) {
    // The table decides which statement of the save is refused, and the flag whether the caller
    // already has a transaction open, in which case the save may not roll back the whole of it.
    struct Case {
        const char* table;
        bool outerTransaction;
    } cases[] = {
        {"tbMedDoctors", false}, {"tbMedClaim", false}, {"tbMedClaim", true}, {"tbMedDiagnosis", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + (c.outerTransaction ? " in a transaction" : ""));
        // Each case needs a database of its own: the triggers have fixed names, and SQLite refuses
        // to create a second trigger with the same name. The claim declared here hides the
        // fixture's, which is connected to another database.
        auto connection = testsupport::DemoConnection();
        auto signedIn = testsupport::SignedInUser(connection);
        suite::ClaimObject claim;
        ASSERT_TRUE(claim.Connect(connection->ConnectionString()));
        // The triggers refuse both an update and an insert, so it does not matter which of the two
        // the save uses. RAISE(ABORT) undoes only the statement it stops; what the save wrote
        // before that stays until the save itself takes it back, and that is what is tested.
        testsupport::Seed(*connection, "UPDATE tbMedPatient SET LastName = 'OLD' WHERE IDNum = '24000123';"
                                       "CREATE TRIGGER refuse_claim BEFORE UPDATE ON " +
                                           std::string(c.table) +
                                           " BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;"
                                           "CREATE TRIGGER refuse_claim_insert BEFORE INSERT ON " +
                                           std::string(c.table) +
                                           " BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;");
        ASSERT_TRUE(claim.OpenClaim("24000123"));
        // Something changes in the header, the member, the diagnoses, the doctors and the charges.
        // Whichever table refuses, the save then has a statement for it and changes elsewhere that
        // must not remain.
        claim.LastName = "NEW";
        claim.Member.LastName = "CHANGED";
        claim.History.Diagnoses.Add(1, "NEW DIAGNOSIS", "A00");
        claim.Doctors.Physicians.Add(1, "X", "D001", "", DateTime::EmptyDate(), {}, {}, {}, "", "");
        claim.Amounts.Charges.ActualRoomBoard = Cur(1);

        // Compares the stored rows with their state before the save. It is a lambda because the
        // transaction case runs it twice, before and after the commit.
        auto check = [&] {
            auto one = [&](const std::string& sql) { return connection->Open(sql).Fields(0).Text(); };
            EXPECT_EQ(one("Select LastName from Medicare..tbMedPatient where IDNum = '24000123'"), "OLD");
            EXPECT_EQ(one("Select LastName from Medicare..tbMedMember where MemberNumber = '19-000123456-7'"),
                      "O'BRIEN");
            EXPECT_EQ(one("Select ActualRoomBoard from Medicare..tbMedClaim where IDNum = '24000123'"),
                      "1600");
            EXPECT_TRUE(
                connection->Open("Select * from Medicare..tbMedDiagnosis where IDNum = '24000123'").IsEOF());
        };
        if (!c.outerTransaction) {
            // A try block is used instead of EXPECT_THROW so that the message can be read: it must
            // carry the trigger's text, which proves that the planned refusal caused the failure
            // and that the reason reaches the caller.
            try {
                claim.Save();
                ADD_FAILURE() << "the save went through";
            } catch (const db::Error& e) {
                EXPECT_NE(std::string(e.what()).find("refused by the test"), std::string::npos) << e.what();
            }
            // The save has to close the transaction it opened. Left open, it would take in the
            // caller's next statements too.
            EXPECT_FALSE(connection->InTransaction());
            check();
        } else {
            // With a transaction already open, the failing save must undo its own statements only
            // and leave the outer one usable. The TrackingNumber written first shows whether it
            // went too far.
            db::Transaction outer(*connection);
            connection->Execute(
                "Update Medicare..tbMedPatient set TrackingNumber = 'KEPT' where IDNum = '24000123'");
            EXPECT_THROW(claim.Save(), db::Error);
            check();
            outer.Commit(); // the caller's own statement stands, the claim's do not
            EXPECT_EQ(
                connection->Open("Select TrackingNumber from Medicare..tbMedPatient where IDNum = '24000123'")
                    .Fields(0)
                    .Text(),
                "KEPT");
            // Checked again because the commit would have made permanent anything the failed save
            // had left behind.
            check();
        }
    }
}

TEST_F(ClaimObjectTest, ASaveWithoutANumberOrWithADischargeTextThatIsNoDateIsRefused) {
    claim.OpenClaim("24000123");
    // A number made of blanks counts as no number.
    claim.IDNumber = "  ";
    EXPECT_THROW(claim.Save(), db::Error);
    // Opened again to restore the number blanked above, so that only the discharge text can be the
    // reason for the second refusal.
    ASSERT_TRUE(claim.OpenClaim("24000123"));
    claim.LastName = "NEVER SAVED";
    // There is no month 13 and no day 45. The save must not treat such a text as no discharge,
    // which would silently drop what the clerk typed.
    claim.DischargeDate = "13/45/2024";
    EXPECT_THROW(claim.Save(), db::Error);
    EXPECT_EQ(One("Select LastName from Medicare..tbMedPatient where IDNum = '24000123'"), "O'BRIEN");
}

// A claim computed before anyone entered it: the computation keeps its member type on a header of its own
// (Medic_UpdateMemberType), which holds no patient and no admission date. That header is no saved claim,
// however the data folder came to hold it; neither is one an entry saved from it with 01/01/1900 for the
// admission. The claim's first save over it makes it one, dated as saved.
TEST_F(ClaimObjectTest, AHeaderWithoutAnAdmissionDateIsNoClaimUntilTheEntrySavesOne) {
    // Makes the header the way the computation does. The two ASSERTs below confirm the starting
    // point: the first that the row exists with its member type, the second that its admission
    // date is null.
    conn->Execute("Medicare..Medic_UpdateMemberType '24000152', '2'");
    ASSERT_EQ(One("Select MemberType from Medicare..tbMedPatient where IDNum = '24000152'"), "2");
    ASSERT_EQ(One("Select AdmDate from Medicare..tbMedPatient where IDNum = '24000152'"), "<none>");
    // A full claim is opened first so that there is something to clear. Without it, the empty
    // fields after the refusal would prove nothing.
    ASSERT_TRUE(claim.OpenClaim("24000123"));
    EXPECT_FALSE(claim.OpenClaim("24000152"));
    EXPECT_EQ(claim.IDNumber, "") << "a claim nobody entered starts clean";
    EXPECT_EQ(claim.LastName, "");

    FillNewClaim("24000152");
    claim.HospitalNumber = "000136";
    claim.Member.MemberType = "2";
    claim.Save();
    // The save has to take over the header that is already there, so the count stays at 1. The
    // claim date is still stamped with today, although the row existed before the claim did.
    EXPECT_EQ(Count("Select * from Medicare..tbMedPatient where IDNum = '24000152'"), 1);
    EXPECT_EQ(claim.ClaimDate.DatePart(), rt::DateTime::Now().DatePart()) << "the claim's first save";
    suite::ClaimObject fresh;
    ASSERT_TRUE(fresh.Connect(conn->ConnectionString()));
    ASSERT_TRUE(fresh.OpenClaim("24000152"));
    EXPECT_EQ(fresh.LastName, "O'BRIEN");
    EXPECT_EQ(fresh.AdmissionDate, DateTime::FromParts(2024, 6, 1, 23, 45, 10));
    EXPECT_EQ(fresh.ClaimDate.DatePart(), rt::DateTime::Now().DatePart());
    EXPECT_EQ(fresh.Member.MemberType, "2");

    // Saved from the computation's header with its blanks: admitted on 01/01/1900 (at any hour).
    for (const char* admitted : {"1900-01-01 00:00:00.000", "1900-01-01 23:40:00.000"}) {
        SCOPED_TRACE(admitted);
        // Puts the row saved above into the state described, changing only the admission date
        // between the two passes: midnight, then 23:40 of the same day.
        testsupport::Seed(*conn, std::string("UPDATE tbMedPatient SET AdmDate = '") + admitted +
                                     "', LastName = '', Sex = 'M', ClaimDate = NULL WHERE IDNum = '24000152'");
        EXPECT_FALSE(fresh.OpenClaim("24000152"));
    }
}

// What the save stores it can open again: a claim without its admission date (none, or 01/01/1900) is refused
// and nothing of it is written.
TEST_F(ClaimObjectTest, ASaveWithoutAnAdmissionDateIsRefused) {
    // Three forms of no admission date. The last has a time of 08:30, so a comparison with the
    // bare empty date would let it through; the day alone has to decide.
    for (DateTime admitted : {DateTime::ZeroDate(), DateTime::EmptyDate(), DateTime::FromParts(1900, 1, 1, 8, 30)}) {
        SCOPED_TRACE(admitted.ToIso());
        // Filled anew on each pass, because the end of the loop leaves the demo claim in the
        // members.
        FillNewClaim("88000002");
        claim.AdmissionDate = admitted;
        EXPECT_THROW(claim.Save(), db::Error);
        // A refused new claim leaves neither its header nor its diagnoses behind.
        EXPECT_EQ(Count("Select * from Medicare..tbMedPatient where IDNum = '88000002'"), 0);
        EXPECT_EQ(Count("Select * from Medicare..tbMedDiagnosis where IDNum = '88000002'"), 0);
        // The same refusal on a claim that already exists: its row must keep the old last name, so
        // the check has to come before anything is written.
        ASSERT_TRUE(claim.OpenClaim("24000123"));
        claim.LastName = "NEVER SAVED";
        claim.AdmissionDate = admitted;
        EXPECT_THROW(claim.Save(), db::Error);
        EXPECT_EQ(One("Select LastName from Medicare..tbMedPatient where IDNum = '24000123'"), "O'BRIEN");
    }
}

TEST_F(ClaimObjectTest, RecordClaimUserStampsTheClaimHeader) {
    // Takes the number as an argument and works without an opened claim. The trailing blank is
    // dropped and the apostrophe in the user is stored as given.
    claim.RecordClaimUser("24000123 ", "O'HARA");
    EXPECT_EQ(One("Select ClaimUserID from Medicare..tbMedPatient where IDNum = '24000123'"), "O'HARA");
    claim.RecordClaimUser("NO-CLAIM", "CLERK"); // no header: nothing to stamp
    EXPECT_EQ(Count("Select * from Medicare..tbMedPatient where IDNum = 'NO-CLAIM'"), 0);
}

} // namespace

namespace {

// Charges saved before the claim was computed (or computed again) are claimed as computed: the four
// categories take the computation's actual charges and shares (each still adds up), the outside purchases'
// row stays as the clerk saved it; a computation without shares and charges that already agree change
// nothing.
TEST(ClaimChargesTakeComputedShares, TheClaimIsTheComputations) {
    auto M = [](const char* t) { return rt::CCur(std::string(t)); };
    suite::ClaimComputation computed;
    // Every category set here adds up: 4800 = 3255 + 1545, 7490 = 5040 + 2450 and 3250 = 2205 +
    // 1045. The operating room is not set, so it has no part in the result.
    computed.ActualRoomBoard = 4800;
    computed.ActualDrug = 7490;
    computed.ActualOthers = 3250;
    computed.InsurerRoomBoard = 3255;
    computed.InsurerDrug = 5040;
    computed.InsurerOthers = 2205;
    computed.PatientRoomBoard = 1545;
    computed.PatientDrug = 2450;
    computed.PatientOthers = 1045;
    // In the first case the whole 4800 is claimed and becomes 3255. In the second the room already
    // agrees, but the drugs stand at 7490 against a computed 5040, so the call still reports a
    // change. In the third the computation is empty and nothing moves.
    struct Case {
        const char* name;
        const char* hospitalRoom;
        const char* hospitalOutside;
        bool zeroComputation;
        bool changed;
        const char* hospitalRoomAfter;
    } cases[] = {
        {"entered before the computation", "4800", "0", false, true, "3255"},
        {"a hospital claim outside the categories", "3255", "400", false, true, "3255"},
        {"a computation without shares", "4800", "0", true, false, "4800"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        suite::ClaimCharges ch;
        // ActualDrug is left unset on purpose: it turns from 0 into 7490 only if the computation
        // is taken, which makes it a marker for the check further down.
        ch.ActualRoomBoard = M("4800");
        ch.HospitalClaimRoomBoard = M(c.hospitalRoom);
        ch.HospitalClaimDrug = M("7490");
        ch.HospitalClaimOthers = M("3250");
        ch.ActualOutside = M("700");
        ch.HospitalClaimOutside = M(c.hospitalOutside);
        ch.PatientClaimOutside = M("300");
        // A computation as constructed has no shares. If it were taken all the same, the 4800
        // claimed for the room would be overwritten with 0.
        suite::ClaimComputation use = c.zeroComputation ? suite::ClaimComputation() : computed;
        // The result tells whether any amount was changed, so a caller can see from it whether the
        // charges differ from what was saved.
        EXPECT_EQ(ch.TakeComputedShares(use), c.changed);
        EXPECT_EQ(ch.HospitalClaimRoomBoard, M(c.hospitalRoomAfter));
        // The outside purchases' row as saved, whatever the computation did to the categories.
        EXPECT_EQ(ch.ActualOutside, M("700"));
        // In the second case this is 400. It is neither cleared nor moved into a category,
        // although the computation has no amount for outside purchases.
        EXPECT_EQ(ch.HospitalClaimOutside, M(c.hospitalOutside));
        EXPECT_EQ(ch.PatientClaimOutside, M("300"));
        EXPECT_EQ(ch.ActualRoomBoard, M("4800"));
        EXPECT_EQ(ch.ActualDrug, c.changed ? M("7490") : rt::Money());
        // The cases that report a change are those run with computed, so the repeated call inside
        // uses the same computation as the first.
        if (c.changed) {
            EXPECT_EQ(ch.HospitalClaimDrug, M("5040"));
            EXPECT_EQ(ch.PatientClaimDrug, M("2450"));
            // Taken once, the claims agree with the computation: nothing more to take.
            EXPECT_FALSE(ch.TakeComputedShares(computed));
        }
    }
}

} // namespace
