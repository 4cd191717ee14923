// The claim procedures of the entry window, run as the window sends them, on the program's schema.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/DataFolder.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Format.h"

namespace {

// Each test fills tables of an in-memory database, sends a procedure call as text and checks the
// rows it returns or leaves behind. Setup and read-back go straight to the engine in SQLite's SQL,
// while calls go through the connection's Open for results and Execute for writes, so the
// server-style text is exercised as well. The doctor slot tests extend this fixture with a doctor
// master, and small builders put together the calls with long argument lists. The closing test
// leaves the fixture aside and runs the same procedures on the demo data. Calls within one test
// share its database, so their order often matters.
class ClaimProcs : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so a connection is opened per test and
    // the rows seeded by one are not counted on by another. A derived fixture has to run this
    // before it seeds, since Seed goes through c.
    void SetUp() override { c = db::Connection::OpenInMemory(); }
    // Goes to the engine and not through c->Execute, so the text is in the engine's own SQL:
    // schemas are written as build_file.table here, where the window's statements say
    // Medicare..name. Tests also use it for the UPDATE and DELETE steps between calls.
    void Seed(const std::string& sql) { c->engine().Exec(sql); }
    // The first column of every row of a SQLite query, as text ("NULL" for null).
    std::vector<std::string> Column(const std::string& sql) {
        // Rows come back in the order of the query, so a test that compares several of them needs
        // an ORDER BY. Queries that join columns with || give "NULL" for the whole row as soon as
        // one part is null.
        auto rs = c->engine().Query(sql);
        std::vector<std::string> out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out.push_back(rs.Fields(0).IsNull() ? "NULL" : rs.Fields(0).Text());
        return out;
    }
    // "<no row>" keeps an empty result apart from a null ("NULL") and from an empty text. Further
    // rows are ignored, which is why tests that care about duplicates ask for count(*) separately.
    std::string One(const std::string& sql) {
        auto v = Column(sql);
        return v.empty() ? "<no row>" : v.front();
    }
    std::shared_ptr<db::Connection> c;
};

// --- Member, status, footer, admitting member type ------------------------------------------------------

TEST_F(ClaimProcs, MemberInfoGivesTheMemberWithTheProvinceOfTheZipWhenTheMemberHasNone) {
    // Both members below live in zip 4000. The first has an empty province and must get LAGUNA
    // from this row; the second has CAVITE of his own, which must win over the zip's.
    Seed("INSERT INTO build_file.tbcoZipCode (ZipCode, Town, Province) VALUES ('4000', 'CALAMBA', 'LAGUNA')");
    Seed("INSERT INTO tbMedMember (MemberNumber, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, "
         "Province, EmployerNum, BirthDate) VALUES "
         "('19-1', 'PEÑA', 'JOSÉ', 'D''CRUZ', '1 RIZAL ST.', 'PARIAN', '4000', '', 'E-1', '1970-02-03 "
         "00:00:00'), "
         "('19-2', 'CRUZ', 'ANA', NULL, NULL, NULL, '4000', 'CAVITE', NULL, NULL)");
    // The number is sent with a blank on each side and two spaces after the procedure name. Member
    // 19-1 must still be found, so the lookup has to ignore blanks around the number.
    auto rs = c->Open("Medicare..Medic_MemberInfo  ' 19-1 '");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.Fields("LastName").Text(), "PEÑA");
    EXPECT_EQ(rs.Fields("MiddleName").Text(), "D'CRUZ");
    EXPECT_EQ(rs.Fields("HouseStreet").Text(), "1 RIZAL ST.");
    EXPECT_EQ(rs.Fields("Barangay").Text(), "PARIAN");
    EXPECT_EQ(rs.Fields("ZipCode").Text(), "4000");
    EXPECT_EQ(rs.Fields("Province").Text(), "LAGUNA");
    // Formatting the field as a date checks that BirthDate comes back as something the date format
    // understands, whatever the text form in which it was seeded.
    EXPECT_EQ(rt::Format(rs.Fields("BirthDate"), "mm/dd/yyyy"), "02/03/1970");
    EXPECT_EQ(rs.Fields("EmployerNumber").Text(), "E-1");
    EXPECT_EQ(c->Open("Medicare..Medic_MemberInfo  '19-2'").Fields("Province").Text(), "CAVITE");
    EXPECT_TRUE(c->Open("Medicare..Medic_MemberInfo  '19-9'").IsEOF());
}

TEST_F(ClaimProcs, FiledStatusAndMemberSexWriteOnlyTheirRow) {
    Seed("INSERT INTO tbMedPatient (IDNum, isFiled) VALUES ('24000123', 0), ('24000124', 1)");
    Seed("INSERT INTO tbMedMember (MemberNumber, MemberSex) VALUES ('19-1', 'F'), ('19-2', 'F')");
    // Expected values of both claims after the statement has run, so each case checks the row it
    // writes and the row it must leave alone.
    struct Case {
        const char* statement;
        const char* filed123;
        const char* filed124;
    };
    // The cases build on each other and cannot be reordered. The claims start at 0 and 1; the
    // first call gives 1 and 1, the second clears only 24000124 for 1 and 0, the third clears
    // 24000123 for 0 and 0. The first call also carries a trailing blank in the number.
    for (const Case& k : std::vector<Case>{
             {"Medicare..Medic_UpdatePatientFiledStatus '24000123 ', 1", "1", "1"},
             {"Medicare..Medic_UpdatePatientFiledStatus '24000124', 0", "1", "0"},
             {"Medicare..Medic_UpdatePatientFiledStatus '24000123', 0", "0", "0"},
         }) {
        c->Execute(k.statement);
        // Adding 0 turns the flag into a plain numeric expression without the column's declared
        // type, so it is compared as the text 1 or 0 however the engine presents a flag column.
        EXPECT_EQ(One("SELECT isFiled + 0 FROM tbMedPatient WHERE IDNum = '24000123'"), k.filed123)
            << k.statement;
        EXPECT_EQ(One("SELECT isFiled + 0 FROM tbMedPatient WHERE IDNum = '24000124'"), k.filed124)
            << k.statement;
    }
    // A claim not saved yet gets no row from its filed box.
    c->Execute("Medicare..Medic_UpdatePatientFiledStatus '24000999', 1");
    EXPECT_EQ(One("SELECT count(*) FROM tbMedPatient"), "2");

    c->Execute("Medicare..Medic_UpdateMemberSex  '19-1','M'");
    EXPECT_EQ(Column("SELECT MemberSex FROM tbMedMember ORDER BY MemberNumber"),
              (std::vector<std::string>{"M", "F"}));
}

// Each save is sent twice for one admission with different values. Reading back the second value
// shows that the later save wins, and the row count of 1 shows that it replaced the first row and
// did not leave it beside the new one.
TEST_F(ClaimProcs, FooterAndAdmittingMemberTypeAreReplacedNotAdded) {
    EXPECT_TRUE(c->Open("Medicare..Medic_SearchFooterRemarks '24000123'").IsEOF());
    c->Execute("Medicare..Medic_SaveFooterRemarks '24000123', " + db::Quote("FOR REFILING"));
    // The value goes through db::Quote because the apostrophe in it would otherwise end the SQL
    // literal early. It must read back with a single apostrophe.
    c->Execute("Medicare..Medic_SaveFooterRemarks '24000123', " + db::Quote("PEÑA'S CLAIM"));
    EXPECT_EQ(c->Open("Medicare..Medic_SearchFooterRemarks '24000123'").Fields("FooterRemarks").Text(),
              "PEÑA'S CLAIM");
    EXPECT_EQ(One("SELECT count(*) FROM tbMedFooterRemarks"), "1");

    // Only SSS is given a description. The IND saved first therefore could not supply one, and
    // "EMPLOYED PRIVATE" below has to come from the code of the second save.
    Seed("INSERT INTO tbAdmPHICTable (PHICCode, PHICDescription) VALUES ('SSS', 'EMPLOYED PRIVATE')");
    EXPECT_TRUE(c->Open("Medicare..Medic_GetAdmMedicareType '24000123' ").IsEOF());
    // Sent without the Medicare.. prefix, unlike the reading call next to it. Both spellings have
    // to reach the same data.
    c->Execute("Medic_UpdateAdmMedicareType '24000123', 'IND'");
    c->Execute("Medic_UpdateAdmMedicareType '24000123', 'SSS'");
    auto rs = c->Open("Medicare..Medic_GetAdmMedicareType '24000123' ");
    EXPECT_EQ(rs.Fields("code").Text(), "SSS");
    EXPECT_EQ(rs.Fields("Description").Text(), "EMPLOYED PRIVATE");
    EXPECT_EQ(One("SELECT count(*) FROM tbMedAdmMedicareType"), "1");
    // A code the table does not know still reads back, without a description.
    c->Execute("Medic_UpdateAdmMedicareType '24000123', ''");
    rs = c->Open("Medicare..Medic_GetAdmMedicareType '24000123' ");
    EXPECT_EQ(rs.Fields("code").Text(), "");
    EXPECT_TRUE(rs.Fields("Description").IsNull());
}

TEST_F(ClaimProcs, DeathInfoAndHemoDiagnosisKeepOneRowPerPatient) {
    // The time arrives as twelve-hour text and is stored as a 24-hour timestamp with milliseconds:
    // 03/06/2014 01:15 AM becomes 2014-03-06 01:15:00.000. The second call for the same patient
    // must overwrite the evening time of the first.
    c->Execute("Medicare..Medic_Save_DeathInfo '000101','03/05/2014 09:30 PM'");
    c->Execute("Medicare..Medic_Save_DeathInfo '000101','03/06/2014 01:15 AM'");
    // Joining an empty text makes the column a text expression, so the comparison is with the
    // exact stored form and not with a date rendered by the reader.
    EXPECT_EQ(Column("SELECT DeathTime || '' FROM patient_data.tbMasterDeathCertificate"),
              (std::vector<std::string>{"2014-03-06 01:15:00.000"}));
    // A text that is no date is refused and the stored time stays.
    EXPECT_THROW(c->Execute("Medicare..Medic_Save_DeathInfo '000101','NOT A DATE'"), db::Error);
    EXPECT_EQ(One("SELECT DeathTime || '' FROM patient_data.tbMasterDeathCertificate"),
              "2014-03-06 01:15:00.000");

    c->Execute("Medicare..Medic_SaveHemoDiagnosis '000101'," + db::Quote("CKD STAGE 5"));
    c->Execute("Medicare..Medic_SaveHemoDiagnosis '000101'," + db::Quote("END-STAGE RENAL DISEASE, O'NEIL"));
    EXPECT_EQ(Column("SELECT Diagnosis FROM tbMed_HemoDiagnosis"),
              (std::vector<std::string>{"END-STAGE RENAL DISEASE, O'NEIL"}));
}

TEST_F(ClaimProcs, QualityObjectiveRecordsEachStageWithItsUser) {
    // The third argument picks the stage and with it the columns filled: 1 writes Form1By and
    // Form1Date, 3 writes EntryBy and EntryDate, 2 writes ComputeBy. The calls come out of numeric
    // order on purpose of the check: all three must land in one row and none may clear what
    // another stage wrote.
    c->Execute("Medicare..sp_Medic_UpdateQualityObjective '24000123','MARIA SANTOS', '1', '19-1','CLERK'");
    c->Execute("Medicare..sp_Medic_UpdateQualityObjective '24000123','JUAN CRUZ', '3', '19-1','SUPER'");
    c->Execute("Medicare..sp_Medic_UpdateQualityObjective '24000123','JUAN CRUZ', '2', '','SUPER'");
    auto rs = c->engine().Query("SELECT * FROM tbQualityObjective");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields("Form1By").Text(), "MARIA SANTOS");
    EXPECT_EQ(rs.Fields("EntryBy").Text(), "JUAN CRUZ");
    EXPECT_EQ(rs.Fields("ComputeBy").Text(), "JUAN CRUZ");
    EXPECT_FALSE(rs.Fields("Form1Date").IsNull());
    EXPECT_FALSE(rs.Fields("EntryDate").IsNull());
    EXPECT_EQ(rs.Fields("MemberNumber").Text(), "19-1"); // the computation stage sends none
    // The user belongs to the row and not to a stage, so the CLERK of the first call has given way
    // to the SUPER of the later ones.
    EXPECT_EQ(rs.Fields("UserID").Text(), "SUPER");
}

// The number is looked for in three places: the admissions, the out-patient visits and, for a
// claim with neither, the claim table itself. Each of the three seeded numbers exists in just one
// of them, so an answer proves that its source was read. A number found in none gives no row.
TEST_F(ClaimProcs, Form1PatientInfoReadsTheAdmissionTheVisitOrTheDirectFilersClaim) {
    Seed("INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate) VALUES "
         "('000101', 'O''BRIEN', 'JOHN', 'REYES', '1968-07-21 00:00:00'), "
         "('000109', 'GARCIA', 'LORNA', 'MATEO', '1969-08-08 00:00:00')");
    Seed("INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, RoomID) VALUES "
         "('24000123', '000101', '2024-03-05 08:30:00', '2024-03-08 10:00:00', '301-A')");
    Seed("INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, AdmDate) VALUES "
         "('24000501B', '000109', '2024-03-12 08:00:00')");
    Seed("INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate) VALUES ('24000001D', '000109', '2024-01-03')");
    Seed("INSERT INTO tbMedAdmMedicareType (IDNum, MemberType) VALUES ('24000123', 'SSS')");

    auto rs = c->Open("Medicare..Medic_GetForm1PatientInfo '24000123'");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.Fields("Patient Name").Text(), "O'BRIEN, JOHN REYES");
    // Built from the admission and discharge timestamps with their times dropped, as one text
    // joined by " - ".
    EXPECT_EQ(rs.Fields("Confinement").Text(), "03/05/2024 - 03/08/2024");
    EXPECT_EQ(rt::Format(rs.Fields("BirthDate"), "mm/dd/yyyy"), "07/21/1968");
    // The patient was born on 07/21/1968 and admitted on 03/05/2024, before the birthday of that
    // year: 2024 - 1968 = 56, less one is 55. A fixed expectation holds only because the age is
    // counted at the confinement and not at today's date.
    EXPECT_EQ(rs.Fields("Age").Text(), "55");
    EXPECT_EQ(rs.Fields("RoomID").Text(), "301-A");
    EXPECT_EQ(rs.Fields("MedicareType").Text(), "SSS");
    EXPECT_EQ(c->Open("Medicare..Medic_GetForm1PatientInfo '24000501B'").Fields("HospNum").Text(), "000109");
    EXPECT_EQ(c->Open("Medicare..Medic_GetForm1PatientInfo '24000001D'").Fields("IdNum").Text(), "24000001D");
    EXPECT_TRUE(c->Open("Medicare..Medic_GetForm1PatientInfo '99999999'").IsEOF());
}

TEST_F(ClaimProcs, ReSlashingTagsEveryBillLineAgainInTheUsersName) {
    // The first admission has two lines and the second has one, so the run for 24000123 can be
    // checked both for what it writes and for what it must not touch.
    Seed("INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, RefNum, "
         "LocationID) "
         "VALUES ('24000123', 'PH', 'MED1', 120.5, 2, 'R1', '20'), ('24000123', 'LB', 'LB001', 350, 1, 'R2', "
         "'30'), "
         "('24000124', 'LB', 'LB001', 350, 1, 'R3', '30')");
    // Out-patient charges are held in a table of their own. The last call of this test has to find
    // this line for 24000501B there, as nothing for that number is in the daily bill.
    Seed("INSERT INTO billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, Amount, Quantity, RefNum) VALUES "
         "('24000501B', 'XR', 'XR1', 480, 1, 'R9')");
    // The old row of 24000123 belongs to SUPER and is tagged 1. Retagging by CLERK has to remove
    // it although the user differs, or MED1 would appear twice in the result.
    Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, isCompensable) VALUES "
         "('24000123', 'SUPER', 'MED1', 1), ('24000124', 'SUPER', 'LB001', 1)");
    Seed("INSERT INTO Medic_Compensable (IDNum, Code) VALUES ('24000123', 'MED1'), ('24000124', 'LB001')");

    c->Execute("Medicare..Medic_ReSlashing '24000123','CLERK'");
    // New rows start with isCompensable 0 and the full amount allowed. MED1 has quantity 2 and
    // amount 120.5 and still gives 120.5, so the line's amount is taken as its total and is not
    // multiplied by the quantity.
    EXPECT_EQ(Column("SELECT UserID || '|' || Code || '|' || isCompensable || '|' || AmountAllowed FROM "
                     "Medic_DumpCompensable WHERE IDNum = '24000123' ORDER BY Code"),
              (std::vector<std::string>{"CLERK|LB001|0|350", "CLERK|MED1|0|120.5"}));
    EXPECT_EQ(One("SELECT count(*) FROM Medic_Compensable WHERE IDNum = '24000123'"), "0");
    // Another admission's tags stay as they were.
    EXPECT_EQ(One("SELECT isCompensable FROM Medic_DumpCompensable WHERE IDNum = '24000124'"), "1");
    EXPECT_EQ(One("SELECT count(*) FROM Medic_Compensable WHERE IDNum = '24000124'"), "1");

    c->Execute("Medicare..Medic_ReSlashing '24000501B','CLERK'");
    EXPECT_EQ(Column("SELECT Code FROM Medic_DumpCompensable WHERE IDNum = '24000501B'"),
              (std::vector<std::string>{"XR1"}));
}

// Doctors' fee lines (MD, FD, or a centre of group F) are no hospital charge: retagging leaves them out,
// and the tagged totals by category and over all categories do not count them.
TEST_F(ClaimProcs, FeeLinesAreNeitherTaggedNorCounted) {
    // The groups are chosen to separate the two rules. PF is a fee only because its group is F,
    // while MD is listed here under group S and must still be treated as a fee because of its
    // code.
    Seed("INSERT INTO build_file.tbcoRevenueCode (RevenueID, ItemName, LGRP) VALUES ('PF', 'FEES', 'F'), "
         "('PH', 'PHARMACY', 'D'), ('MD', 'MEDICAL SUPPLIES', 'S')");
    // 'fd' is in lower case, so the code has to be matched regardless of case. LB has no row in
    // the revenue code table and must survive: a centre without a known group is an ordinary
    // charge, which a plain comparison on a null group would lose.
    Seed("INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity) VALUES "
         "('24000123', 'PH', 'MED1', 120, 1), ('24000123', 'MD', 'D001', 1000, 1), "
         "('24000123', 'fd', 'D002', 800, 1), ('24000123', 'PF', 'D003', 600, 1), "
         "('24000123', 'LB', 'LB001', 350, 1)");
    c->Execute("Medicare..Medic_ReSlashing '24000123','CLERK'");
    EXPECT_EQ(Column("SELECT Code FROM Medic_DumpCompensable WHERE IDNum = '24000123' ORDER BY Code"),
              (std::vector<std::string>{"LB001", "MED1"}));

    // Fee lines tagged as the tagging window once did: in no category's total, nor in the whole.
    Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, Amount, isCompensable) VALUES "
         "('24000123', 'CLERK', 'D001', 'MD', 1000, 0), ('24000123', 'CLERK', 'D002', 'FD', 800, 0), "
         "('24000123', 'CLERK', 'D003', 'PF', 600, 0)");
    // A category without lines gives no row at all, which the text "<no row>" keeps distinct from
    // a total of 0.00.
    auto total = [&](const std::string& proc, const char* category) {
        auto rs = c->Open("Medicare.." + proc + " '" + category + "','24000123','CLERK'");
        return rs.IsEOF() ? std::string("<no row>") : rt::Format(rs.Fields("Total"), "0.00");
    };
    // Only the PH line falls in category 2 and only the LB line in category 3. The whole is 120 +
    // 350 = 470; had the three fee lines of 1000, 800 and 600 been counted it would be 2870.
    EXPECT_EQ(total("Medic_GetTempActualMedAmounts", "2"), "120.00");
    EXPECT_EQ(total("Medic_GetTempActualMedAmounts", "3"), "350.00");
    EXPECT_EQ(total("Medic_GetTempActualMedAmounts", "1"), "<no row>");
    EXPECT_EQ(total("Medic_GetTempActualAmounts", "5"), "470.00");
}

TEST_F(ClaimProcs, IcdDescriptionComesFromTheMaster) {
    Seed("INSERT INTO build_file.tbIcdDiagMain (Code, Description) VALUES ('J18.9', 'PNEUMONIA, "
         "UNSPECIFIED')");
    // The code is sent in lower case with a trailing blank and must still match the master's
    // J18.9.
    EXPECT_EQ(c->Open("Medicare..Medic_GetICDDescription 'j18.9 '").Fields("Description").Text(),
              "PNEUMONIA, UNSPECIFIED");
    EXPECT_TRUE(c->Open("Medicare..Medic_GetICDDescription 'X99'").IsEOF());
}

// --- Doctors --------------------------------------------------------------------------------------------

std::vector<std::string> doctorList(db::Connection& c, const std::string& statement) {
    // Entries read as role and doctor, such as "P:D1", and stay in the order the procedure
    // returned them. Nothing is sorted here, so comparing the list checks the order as well as the
    // content.
    std::vector<std::string> out;
    for (auto rs = c.Open(statement); !rs.IsEOF(); rs.MoveNext())
        out.push_back(rs.Fields("DocType").Text() + ":" + rs.Fields("DoctorID").Text());
    return out;
}

TEST_F(ClaimProcs, ListActualDoctorGivesEachRoleInRankOrder) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> stored; // DocType, DocCode in insertion order
        std::vector<std::string> listed;
    };
    // In the first case S2 is stored first and listed last: P, S and C are all of the first rank
    // and come in that role order, then P2 and S2 follow as the second rank. Sorting by the type
    // text alone would put C first and S2 directly after S.
    const std::vector<Case> cases = {
        // Ranks first, then roles: the grid's counters see each role's doctors in rank order.
        {{{"S2", "D2"}, {"P", "D1"}, {"S", "D3"}, {"C", "D4"}, {"P2", "D5"}},
         {"P:D1", "S:D3", "C:D4", "P2:D5", "S2:D2"}},
        // A fourth surgeon recorded without its digit comes after the third.
        {{{"S", "D1"}, {"S", "D4"}, {"S2", "D2"}, {"S3", "D3"}}, {"S:D1", "S2:D2", "S3:D3", "S:D4"}},
        // Rows without a doctor code are no doctors.
        {{{"P", ""}, {"A", "D6"}, {"P2", "  "}}, {"A:D6"}},
        {{}, {}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The cases share one admission number, so the doctors of the case before have to go
        // first.
        Seed("DELETE FROM tbMedDoctors");
        for (const auto& [type, code] : cases[i].stored)
            Seed("INSERT INTO tbMedDoctors (IDNum, DocType, DocCode) VALUES ('24000123', '" + type + "', '" +
                 code + "')");
        EXPECT_EQ(doctorList(*c, "Medic_ListActualDoctor '24000123'"), cases[i].listed) << "case " << i;
    }
}

TEST_F(ClaimProcs, ListActualDoctorFallsBackToTheComputationsDoctorsUntilTheClaimHasItsOwn) {
    // The computation's row without a type is listed as a physician. It also moves ahead of the
    // surgeon although it was inserted after him, so the role order applies to this source too.
    Seed("INSERT INTO tbMedActualDoctor (IDNum, DoctorID, ActualPF, DocType) VALUES "
         "('24000501B', 'D3', 1000, 'S'), ('24000501B', 'D1', 500, NULL)");
    EXPECT_EQ(doctorList(*c, "Medicare..Medic_ListActualDoctor '24000501B'"),
              (std::vector<std::string>{"P:D1", "S:D3"}));
    // A single doctor on the claim is enough to switch the source. The two lists are not merged:
    // D1 and D3 of the computation disappear and D9 stands alone.
    Seed("INSERT INTO tbMedDoctors (IDNum, DocType, DocCode) VALUES ('24000501B', 'P', 'D9')");
    EXPECT_EQ(doctorList(*c, "Medicare..Medic_ListActualDoctor '24000501B'"),
              (std::vector<std::string>{"P:D9"}));
}

TEST_F(ClaimProcs, DoctorFeesComeFromTheClaimThenTheComputationThenTheBill) {
    // D1 has a fee here and another in the computation below, so 3000 against 9999 shows which
    // source wins. D2 is on the claim without a fee, which has to answer 0 and not go looking
    // elsewhere.
    Seed("INSERT INTO tbMedDoctors (IDNum, DocType, DocCode, ActualPF, MedicarePF) VALUES "
         "('24000123', 'P', 'D1', 3000, 1200), ('24000123', 'S', 'D2', NULL, NULL)");
    Seed("INSERT INTO tbMedActualDoctor (IDNum, DoctorID, ActualPF) VALUES ('24000123', 'D1', 9999), "
         "('24000123', 'D3', 1500)");
    // D4 is named only on the bill, under both fee centres, and gets their sum: 800 + 200 = 1000.
    // The D5 line is of PH, which is no fee centre, so D5 has no row.
    Seed("INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount) VALUES "
         "('24000123', 'FD', 'D4', 800), ('24000123', 'MD', 'D4', 200), ('24000123', 'PH', 'D5', 50)");
    struct Case {
        const char* statement;
        const char* amount; // "" for no row
    };
    // Medic_GetPF goes through all three sources, but the Medicare fee is answered from the claim
    // alone: D3, who has a computation row, gives no row there.
    for (const Case& k : std::vector<Case>{
             {"Medic_GetPF '24000123','D1'", "3000.00"},
             {"Medic_GetPF '24000123','D2'", "0.00"}, // on the claim with no fee: 0, never null
             {"Medic_GetPF '24000123','D3'", "1500.00"},
             {"Medic_GetPF '24000123','D4'", "1000.00"},
             {"Medic_GetPF '24000123','D5'", ""},
             {"Medic_GetMedicarePF '24000123','D1'", "1200.00"},
             {"Medic_GetMedicarePF '24000123','D2'", "0.00"},
             {"Medic_GetMedicarePF '24000123','D3'", ""},
         }) {
        auto rs = c->Open(k.statement);
        // An empty text stands for no row, so a doctor who is unknown and a doctor whose fee is
        // 0.00 cannot be mistaken for each other.
        std::string got = rs.IsEOF() ? "" : rt::Format(rt::Value(rs.Fields("Amount").ToDouble()), "0.00");
        EXPECT_EQ(got, k.amount) << k.statement;
    }
}

// A doctor who serves in two roles has a fee for each: given the doctor type, each procedure answers that
// role's; the bill, which knows no roles, answers only for a doctor the claim and computation do not name.
TEST_F(ClaimProcs, DoctorFeesOfOneRoleWhenTheTypeIsGiven) {
    // The same doctor is stored twice with different fees. A lookup by doctor alone would find
    // either row, so only the type can tell 3000 from 18600.
    Seed("INSERT INTO tbMedDoctors (IDNum, DocType, DocCode, ActualPF, MedicarePF) VALUES "
         "('24000123', 'P', 'D1', 3000, 1200), ('24000123', 'S', 'D1', 18600, 7440)");
    Seed("INSERT INTO tbMedActualDoctor (IDNum, DoctorID, ActualPF, DocType) VALUES "
         "('24000124', 'D2', 2500, NULL), ('24000124', 'D2', 9000, 'S2')");
    // D1 also has a bill line of 800. It must stay unused when D1 is asked for as 'A', because the
    // claim already names that doctor in other roles; D4 is on the bill only and gets 700 whatever
    // role is asked for.
    Seed("INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount) VALUES "
         "('24000123', 'FD', 'D1', 800), ('24000123', 'FD', 'D4', 700)");
    struct Case {
        const char* statement;
        const char* amount; // "" for no row
    };
    // The type may come in lower case. Without a type the physician's row answers for D1, 3000.00
    // and 1200.00, the same as when 'P' is given.
    for (const Case& k : std::vector<Case>{
             {"Medic_GetPF '24000123','D1','P'", "3000.00"},
             {"Medic_GetPF '24000123','D1','S'", "18600.00"},
             {"Medic_GetPF '24000123','D1','s'", "18600.00"},
             {"Medic_GetPF '24000123','D1','A'", ""}, // on the claim, not in that role: not the bill's
             {"Medic_GetPF '24000123','D1'", "3000.00"},
             {"Medic_GetPF '24000123','D4','S'", "700.00"},  // named nowhere else: the bill
             {"Medic_GetPF '24000124','D2','P'", "2500.00"}, // the computation's untyped row: a physician
             {"Medic_GetPF '24000124','D2','S2'", "9000.00"},
             {"Medic_GetMedicarePF '24000123','D1','P'", "1200.00"},
             {"Medic_GetMedicarePF '24000123','D1','S'", "7440.00"},
             {"Medic_GetMedicarePF '24000123','D1','A'", ""},
             {"Medic_GetMedicarePF '24000123','D1'", "1200.00"},
         }) {
        auto rs = c->Open(k.statement);
        std::string got = rs.IsEOF() ? "" : rt::Format(rt::Value(rs.Fields("Amount").ToDouble()), "0.00");
        EXPECT_EQ(got, k.amount) << k.statement;
    }
}

// Adds two doctors to the master and a compact view of the claim's doctor rows. A slot is a role
// with its rank, such as P3, worked out from the grid row number that ends each save call. In the
// grid of four rows per rank, physicians are in rows 1, 5, 9 and 13 and cardiologists in 3, 7, 11
// and 15.
class DoctorSlots : public ClaimProcs {
protected:
    void SetUp() override {
        ClaimProcs::SetUp();
        Seed("INSERT INTO build_file.tbcoDoctor (DoctorID, LastName, FirstName, MiddleName, PhilHealthNum, "
             "TIN) "
             "VALUES ('D1', 'DELA CRUZ', 'JUAN', 'M', '1100-1', '111-222'), "
             "('D3', 'O''NEIL-PEÑA', 'RAMON', 'G', '1100-3', '333-444')");
    }
    // DocType|DocCode|ActualPF|MedicarePF|PatientPF|ServicePerformed|DatePerformed of the claim's rows.
    std::vector<std::string> Slots() {
        // The rows are sorted by the type as text, so C2 precedes P3 whatever the order of saving.
        // The date alone is guarded with ifnull; a null in any of the other columns would turn the
        // whole line into "NULL" and fail the comparison.
        return Column(
            "SELECT DocType || '|' || DocCode || '|' || ActualPF || '|' || MedicarePF || '|' || PatientPF "
            "|| '|' || ServicePerformed || '|' || ifnull(substr(DatePerformed, 1, 10), 'NULL') FROM "
            "tbMedDoctors WHERE IDNum = '24000123' ORDER BY DocType");
    }
};

TEST_F(DoctorSlots, EachSlotRowKeepsOneDoctorOfItsRankAndAnEmptyCodeRemovesIt) {
    // Row 9 is the third physician: (9 - 1) / 4 = 2 full ranks before it, so P3. In the same way
    // row 7 is the second cardiologist: (7 - 3) / 4 = 1, so C2.
    c->Execute(
        "Medicare..Medic_SavePhysicianInfo '24000123','D1','DAILY VISIT','03/05/2024',3000,1200,1800,9");
    // An empty code for a slot that holds nothing is accepted and leaves no row. The grid can
    // therefore send its blank rows along with the filled ones.
    c->Execute("Medicare..Medic_SavePhysicianInfo '24000123','','','01/01/1900',0,0,0,13");
    c->Execute("Medicare..Medic_SaveCardiologistInfo '24000123','D3','ECG','01/01/1900',2500.5,0,2500.5,7");
    EXPECT_EQ(Slots(), (std::vector<std::string>{"C2|D3|2500.5|0|2500.5|ECG|1900-01-01",
                                                 "P3|D1|3000|1200|1800|DAILY VISIT|2024-03-05"}));
    // Saving the slot again replaces it and keeps the doctor's payment; an empty code takes it away.
    Seed("UPDATE tbMedDoctors SET OrNumber = 'OR-1' WHERE DocType = 'P3'");
    c->Execute("Medicare..Medic_SavePhysicianInfo '24000123','D3','ROUNDS','03/06/2024',4000,1500,2500,9");
    c->Execute("Medicare..Medic_SaveCardiologistInfo '24000123','','','01/01/1900',0,0,0,7");
    EXPECT_EQ(Slots(), (std::vector<std::string>{"P3|D3|4000|1500|2500|ROUNDS|2024-03-06"}));
    // Name, TIN and accreditation number are not arguments of the call. They must be those of D3
    // in the doctor master, so replacing D1 has to refresh them while OrNumber, which belongs to
    // the slot, stays.
    EXPECT_EQ(One("SELECT OrNumber || '|' || DoctorName || '|' || DoctorTIN || '|' || AccreditationNo FROM "
                  "tbMedDoctors"),
              "OR-1|O'NEIL-PEÑA, RAMON G|333-444|1100-3");
}

TEST_F(DoctorSlots, RefusedCallsWriteNothing) {
    // Two of the amounts contain the letter O in place of zeros. They must be refused as a whole;
    // reading only the leading digits would store 5 for '5OOO'.
    for (const char* statement : {
             "Medicare..Medic_SavePhysicianInfo '24000123','D1','','01/01/1900',0,0,0,3",    // a cardiologist
                                                                                             // row
             "Medicare..Medic_SaveCardiologistInfo '24000123','D1','','01/01/1900',0,0,0,9", // a physician
                                                                                             // row
             "Medicare..Medic_SavePhysicianInfo '24000123','D1','','01/01/1900',0,0,0,17",   // past the grid
             "Medicare..Medic_SavePhysicianInfo '24000123','D1','','13/45/2024',0,0,0,9",    // no date
             "Medicare..Medic_SavePhysicianInfo '24000123','D1','','01/01/1900','ABC',0,0,9",
             "Medicare..Medic_SavePhysicianInfo '24000123','D1','','01/01/1900','5OOO',0,0,9",
             "Medicare..Medic_SavePhysicianInfo '24000123','D1','','01/01/1900',0,'1,5OO.5O',0,9",
             "Medicare..Medic_SavePhysicianInfo '24000123','D1','','01/01/1900',0,0,9", // an argument short
         }) {
        EXPECT_THROW(c->Execute(statement), db::Error) << statement;
    }
    // Checked once after all the calls, as a row left by any one of them would still be there.
    EXPECT_TRUE(Slots().empty());
}

TEST_F(DoctorSlots, AmountsSentAsTextAreReadWhole) {
    // Thousands separators and outer blanks are dropped before the amounts are read: '3,000.00'
    // gives 3000 and ' 1,200.50 ' gives 1200.5. A reader that stopped at the comma would store 3
    // and 1.
    c->Execute(
        "Medicare..Medic_SavePhysicianInfo '24000123','D1','VISIT','03/05/2024','3,000.00',' 1,200.50 ',"
        "'1799.5',9");
    EXPECT_EQ(Slots(), (std::vector<std::string>{"P3|D1|3000|1200.5|1799.5|VISIT|2024-03-05"}));
}

TEST_F(DoctorSlots, DoctorInfoGivesTheRolesDoctorsWithTheirMasterData) {
    // The third cardiologist (row 11) is saved before the first (row 3), and D1 is saved once more
    // as a physician. The answer for 'C' must have the first rank first and leave the physician's
    // row out, hence two rows starting with D1.
    c->Execute("Medicare..Medic_SaveCardiologistInfo '24000123','D3','ECG','02/01/2024',2000,800,1200,11");
    c->Execute("Medicare..Medic_SaveCardiologistInfo '24000123','D1','2D ECHO','02/02/2024',1000,400,600,3");
    c->Execute("Medicare..Medic_SavePhysicianInfo '24000123','D1','VISIT','01/01/1900',1,0,1,9");
    auto rs = c->Open("Medicare..Medic_DoctorInfo '24000123','C'");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.Fields("DocCode").Text(), "D1");
    EXPECT_EQ(rs.Fields("DoctorName").Text(), "DELA CRUZ, JUAN M");
    EXPECT_EQ(rs.Fields("ServicePerformed").Text(), "2D ECHO");
    EXPECT_EQ(rt::Format(rs.Fields("DatePerformed"), "mm/dd/yyyy"), "02/02/2024");
    EXPECT_EQ(rs.Fields("ActualPF").ToDouble(), 1000);
    EXPECT_EQ(rs.Fields("MedicarePF").ToDouble(), 400);
    EXPECT_EQ(rs.Fields("PatientPF").ToDouble(), 600);
    // The procedure returns the master's TIN and PhilHealth number under names of its own,
    // TinNumber and PHICNumber.
    EXPECT_EQ(rs.Fields("TinNumber").Text(), "111-222");
    EXPECT_EQ(rs.Fields("PHICNumber").Text(), "1100-1");
    rs.MoveNext();
    EXPECT_EQ(rs.Fields("DocCode").Text(), "D3");
    // A role that nobody holds on the claim gives an empty result and no error.
    EXPECT_TRUE(c->Open("Medicare..Medic_DoctorInfo '24000123','A'").IsEOF());
}

// A grid of three rows per rank (physician, surgeon, anesthesiologist; five ranks) says so after the row:
// its physicians 3 to 5 sit in rows 7, 10 and 13 and are stored as P3 to P5; the four-rows calls keep
// their slots.
TEST_F(DoctorSlots, ThreeRowsPerRankStoresPhysiciansThreeToFiveInTheirOwnSlots) {
    // The row and the rows per rank are kept as SQL text and pasted into the call. An empty
    // perRank leaves the argument out altogether, which means four rows per rank; 'X' carries its
    // own quotes.
    struct Case {
        const char* row;
        const char* perRank;
        const char* type; // "" refused
    } cases[] = {
        {"7", "3", "P3"},  {"10", "3", "P4"}, {"13", "3", "P5"}, {"9", "", "P3"},  {"13", "", "P4"},
        {"13", "4", "P4"}, {"1", "3", "P"},   {"4", "3", "P2"},  {"16", "3", ""},  {"9", "3", ""},
        {"2", "3", ""},    {"7", "", ""},     {"10", "", ""},    {"7", "5", ""},   {"7", "'X'", ""},
    };
    // With three rows per rank a physician's row leaves no remainder in (row - 1) / 3: row 13
    // gives 4, so P5, while row 9 leaves 2 and is refused. Row 13 without the extra argument gives
    // (13 - 1) / 4 = 3, so P4. Row 16 fits the pattern but would be a sixth rank. Sizes other than
    // 3 and 4 are refused.
    for (const Case& k : cases) {
        // Clears the slot of the case before, so that a refused call can be checked by finding no
        // rows at all.
        Seed("DELETE FROM tbMedDoctors");
        std::string call = std::string("Medicare..Medic_SavePhysicianInfo '24000123','D1','VISIT','03/05/2024',") +
                           "3000,1200,1800," + k.row + (*k.perRank ? std::string(",") + k.perRank : "");
        if (!*k.type) {
            EXPECT_THROW(c->Execute(call), db::Error) << call;
            EXPECT_TRUE(Slots().empty()) << call;
            continue;
        }
        c->Execute(call);
        EXPECT_EQ(Slots(), (std::vector<std::string>{std::string(k.type) + "|D1|3000|1200|1800|VISIT|2024-03-05"}))
            << call;
    }
    // The three-rows grid has no cardiologist rows.
    EXPECT_THROW(c->Execute("Medicare..Medic_SaveCardiologistInfo '24000123','D1','','01/01/1900',0,0,0,3,3"),
                 db::Error);
    // An empty code empties the fifth physician's slot as any other.
    c->Execute("Medicare..Medic_SavePhysicianInfo '24000123','D3','','01/01/1900',0,0,0,13,3");
    // The date that goes with an empty code differs from the 01/01/1900 of the other blank calls.
    // It must be accepted too, as the call only has to remove the row.
    c->Execute("Medicare..Medic_SavePhysicianInfo '24000123','','','12/30/1899',0,0,0,13,3");
    EXPECT_TRUE(Slots().empty());
}

// The order window numbers the fifth rank too: P5, S5, A5 are orders 13, 14, 15.
TEST_F(DoctorSlots, DoctorTypeOrdersReachTheFifthRank) {
    // Here an order is three times the ranks before it plus 1 for P, 2 for S or 3 for A: S4 is 3 *
    // 3 + 2 = 11, P5 is 4 * 3 + 1 = 13 and A5 is 15. The rows are inserted in another order, so
    // the list also shows that the result is sorted by this number.
    Seed("INSERT INTO tbMedDoctors (IDNum, DocType, DocCode) VALUES ('24000123', 'A5', 'D1'), "
         "('24000123', 'P5', 'D3'), ('24000123', 'S4', 'D1')");
    auto rs = c->Open("Medicare..Medic_GetDoctorType '24000123'");
    std::vector<std::string> orders;
    for (; !rs.IsEOF(); rs.MoveNext())
        orders.push_back(rs.Fields("DoctorID").Text() + ":" + rs.Fields("OrderNum").Text());
    EXPECT_EQ(orders, (std::vector<std::string>{"D1:11", "D3:13", "D1:15"}));
}

// --- Diagnoses ------------------------------------------------------------------------------------------

// The call the window sends: the admission number and 30 texts, every value quoted.
std::string saveDiagnosisCall(const std::string& idNum, const std::vector<std::string>& values) {
    // The number of arguments follows the vector, which lets a test send a call that is one value
    // short. Quoting each value keeps apostrophes and commas inside their own argument.
    std::string sql = "Medicare..Medic_SaveDiagnosis " + db::Quote(idNum);
    for (const auto& v : values)
        sql += "," + db::Quote(v);
    return sql;
}

TEST_F(ClaimProcs, SaveDiagnosisPutsEachOfTheThirtyValuesInItsColumn) {
    // The order is not a simple alternation: ten diagnoses (6 to 15), their ten codes, then five
    // diagnoses (16 to 20) and their five codes. So values[10] is ICDCode6, values[20] is
    // Diagnosis16 and values[25] is ICDCode16. Distinct texts make a value in the wrong column
    // show up.
    std::vector<std::string> values;
    for (int n = 6; n <= 15; ++n)
        values.push_back("DX" + std::to_string(n));
    for (int n = 6; n <= 15; ++n)
        values.push_back("C" + std::to_string(n));
    for (int n = 16; n <= 20; ++n)
        values.push_back("DX" + std::to_string(n));
    for (int n = 16; n <= 20; ++n)
        values.push_back("C" + std::to_string(n));
    // Replaces DX6, the value for Diagnosis6, to send apostrophes and an Ñ through the call. This
    // is why the loop over the diagnoses below starts at 7.
    values[0] = "O'BRIEN'S NIÑO SYNDROME";
    c->Execute(saveDiagnosisCall("24000123", values));
    auto rs = c->engine().Query("SELECT * FROM tbMedOtherDiagnosis WHERE IDNum = '24000123'");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.Fields("Diagnosis6").Text(), "O'BRIEN'S NIÑO SYNDROME");
    for (int n = 7; n <= 20; ++n)
        EXPECT_EQ(rs.Fields("Diagnosis" + std::to_string(n)).Text(), "DX" + std::to_string(n));
    for (int n = 6; n <= 20; ++n)
        EXPECT_EQ(rs.Fields("ICDCode" + std::to_string(n)).Text(), "C" + std::to_string(n));

    // Every save sends all thirty; empty values clear what was there.
    c->Execute(saveDiagnosisCall("24000123", std::vector<std::string>(30, "")));
    EXPECT_EQ(One("SELECT count(*) FROM tbMedOtherDiagnosis"), "1");
    // Looks at the first and the last of the thirty values together. A null in either would make
    // the joined text null, so the columns have to hold empty texts after the save.
    EXPECT_EQ(One("SELECT Diagnosis6 || ICDCode20 FROM tbMedOtherDiagnosis"), "");

    // With a value missing, the ones after the gap could not be matched to their columns, so the
    // call has to fail and not fill in the rest.
    EXPECT_THROW(c->Execute(saveDiagnosisCall("24000123", std::vector<std::string>(29, ""))), db::Error);
}

TEST_F(ClaimProcs, MedicalRecordsDiagnosesComeInTheirOrderWithDescriptions) {
    Seed("INSERT INTO build_file.tbIcdDiagMain (Code, Description) VALUES ('J18.9', 'PNEUMONIA, "
         "UNSPECIFIED'), "
         "('E11.9', 'TYPE 2 DIABETES MELLITUS WITHOUT COMPLICATIONS')");
    // The three histories serve the check at the end: 24000124 has only a final diagnosis, which
    // is enough for a row, and 24000125 has an empty text and blanks, which count as no diagnosis.
    Seed(
        "INSERT INTO patient_data.tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES "
        "('24000123', 'CAP-MR', 'PNEUMONIA; DIABETES'), ('24000124', NULL, 'FEVER'), ('24000125', '', '  ')");
    // Stored as 2, 1, 3 so that the result can only be right if it follows DiagOrder. Row 2 has a
    // code but no text of its own and must take the master's description; row 1 keeps its own text
    // next to the master's.
    Seed("INSERT INTO patient_data.tbPatientDiagnosis (IDNum, DiagOrder, ICDCode, Diagnosis) VALUES "
         "('24000123', 2, 'E11.9', NULL), ('24000123', 1, 'J18.9', 'COMMUNITY-ACQUIRED PNEUMONIA'), "
         "('24000123', 3, NULL, NULL)");
    // Out-patients have their history in another table with other column names. Findings has to
    // come back as FinalDiagnosis and DiagnosisID1 as ICDCode. A09 is not in the seeded master, so
    // the code must survive a failed description lookup.
    Seed("INSERT INTO patient_data.tbOutPatientHistory (IDNum, Findings, DiagnosisID1) VALUES "
         "('24000501B', 'ACUTE GASTROENTERITIS', 'A09')");

    auto rs = c->Open("Medic_GetDiagnosisNew '24000123 '");
    std::vector<std::string> rows;
    // The admission and final diagnoses belong to the admission and repeat on each row; only the
    // last three columns change from one coded diagnosis to the next.
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back(rs.Fields("AdmDiagnosis").Text() + "|" + rs.Fields("FinalDiagnosis").Text() + "|" +
                       rs.Fields("ICDDiagnosis").Text() + "|" + rs.Fields("ICDCode").Text() + "|" +
                       rs.Fields("ICDDescription").Text());
    EXPECT_EQ(rows,
              (std::vector<std::string>{
                  "CAP-MR|PNEUMONIA; DIABETES|COMMUNITY-ACQUIRED PNEUMONIA|J18.9|PNEUMONIA, UNSPECIFIED",
                  "CAP-MR|PNEUMONIA; DIABETES|TYPE 2 DIABETES MELLITUS WITHOUT COMPLICATIONS|E11.9|TYPE 2 "
                  "DIABETES MELLITUS WITHOUT COMPLICATIONS",
                  "CAP-MR|PNEUMONIA; DIABETES|||", // a row without a code reads as empty texts
              }));
    rs = c->Open("Medic_GetDiagnosisNew '24000501B'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields("ICDCode").Text(), "A09");
    EXPECT_EQ(rs.Fields("FinalDiagnosis").Text(), "ACUTE GASTROENTERITIS");

    struct Case {
        const char* idNum;
        bool has;
    };
    for (const Case& k : std::vector<Case>{
             {"24000123", true}, {"24000124", true}, {"24000125", false}, {"24000501B", true}, {"9", false}})
        EXPECT_EQ(!c->Open(std::string("Medicare..Medic_GetDiagnosis '") + k.idNum + "'").IsEOF(), k.has)
            << k.idNum;
}

// --- Confinement record ---------------------------------------------------------------------------------

// The 57 arguments of the window's call, numbered as it sends them (1 is the admission number).
std::vector<std::string> confinementArguments() {
    // One element more than the arguments, so that an index here equals the argument's number in
    // the call. confinementCall starts at 1 and never sends the first element.
    std::vector<std::string> v(58); // v[0] unused
    v[1] = "24000123";
    v[2] = "1";
    v[3] = "ST. LUKE'S MEDICAL CENTER";
    v[4] = "279 E. RODRIGUEZ SR. AVE.";
    v[5] = " FOR CT SCAN ";
    v[6] = "T";
    v[7] = "N";
    // Only the first flag of this run is set, and in 34 to 42 only the last. With the neighbours
    // at 0, an argument shifted by one place changes a value that the round trip reads.
    for (int i = 8; i <= 15; ++i)
        v[i] = i == 8 ? "1" : "0";
    for (int i = 16; i <= 23; ++i)
        v[i] = i == 16 ? "03-01-2024, 03-04-2024" : "";
    v[24] = "Z001";
    // Nine consecutive days, so that each date names its argument: 25 gives 3/5/2024 and 33 gives
    // 3/13/2024.
    for (int i = 25; i <= 33; ++i)
        v[i] = "3/" + std::to_string(i - 20) + "/2024";
    for (int i = 34; i <= 42; ++i)
        v[i] = i == 42 ? "1" : "0";
    v[43] = "M";
    v[44] = "ABC";
    v[45] = "LAB-77";
    v[46] = "12/30/2023";
    v[47] = "PA-1";
    v[48] = "L-STICKER";
    v[49] = "6/30/2025";
    v[50] = "R-STICKER";
    v[51] = "7/31/2025";
    v[52] = "FC-9";
    v[53] = "03-02-2024";
    v[54] = "1";
    v[55] = "H9876";
    v[56] = "NTP-55";
    v[57] = "PEÑAFRANCIA CLINIC";
    return v;
}

// Sends the arguments as quoted text, flags and dates included, so the procedure has to convert
// them. The text ends in a blank, which the statement reader must put up with.
std::string confinementCall(const std::vector<std::string>& v) {
    std::string sql = "Medicare..Medic_SaveConfinementInfo ";
    for (std::size_t i = 1; i < v.size(); ++i)
        sql += (i > 1 ? ", " : "") + db::Quote(v[i]);
    return sql + " ";
}

TEST_F(ClaimProcs, ConfinementRecordRoundTripsThroughItsTwoProcedures) {
    c->Execute(confinementCall(confinementArguments()));
    // The save writes the hearing columns itself after the procedure; a second save keeps them.
    Seed("UPDATE tbMedConfinementInfo SET NewbornHearingScreeningTestRightEar = 'P'");
    // The second save differs only in the referral flag. The record must show the new 0 and still
    // hold the 'P' written in between, so the save has to update the row in place; deleting and
    // inserting it again would lose that column.
    auto v = confinementArguments();
    v[2] = "0";
    c->Execute(confinementCall(v));
    EXPECT_EQ(One("SELECT count(*) FROM tbMedConfinementInfo"), "1");

    auto rs = c->Open("Medicare..Medic_GetConfinementInfo '24000123' ");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_FALSE(rs.Fields("isPatientReferred").ToBool());
    EXPECT_EQ(rs.Fields("NameOfReferralHCI").Text(), "ST. LUKE'S MEDICAL CENTER");
    EXPECT_EQ(rs.Fields("ReferralReason").Text(), " FOR CT SCAN "); // texts are kept as typed
    EXPECT_EQ(rs.Fields("PatientDisposition").Text(), "T");
    EXPECT_TRUE(rs.Fields("isHemoProcedure").ToBool());
    EXPECT_FALSE(rs.Fields("isSDProcedure").ToBool());
    EXPECT_EQ(rs.Fields("HemoProcedureDates").Text(), "03-01-2024, 03-04-2024");
    EXPECT_EQ(rs.Fields("ZBPCode").Text(), "Z001");
    // Arguments 25 and 33, the two ends of the run of nine dates. If both are right, none between
    // them can have been skipped or doubled without also moving the last one.
    EXPECT_EQ(rt::Format(rs.Fields("ABPackageDayZero"), "mm/dd/yyyy"), "03/05/2024");
    EXPECT_EQ(rt::Format(rs.Fields("MCPPackageFourth"), "mm/dd/yyyy"), "03/13/2024");
    EXPECT_EQ(rs.Fields("ENewbornCareIDON").Text(), "0");
    EXPECT_EQ(rs.Fields("ENewbornCareHepaB").Text(), "1");
    EXPECT_EQ(rs.Fields("TBDotsPackge").Text(), "M");
    EXPECT_EQ(rs.Fields("NewbornCarePackge").Text(), "ABC");
    EXPECT_EQ(rs.Fields("LaboratoryNumber").Text(), "LAB-77");
    // Argument 46 fills two result columns: LMPPackage and LMP both read 12/30/2023.
    EXPECT_EQ(rt::Format(rs.Fields("LMPPackage"), "mm/dd/yyyy"), "12/30/2023");
    EXPECT_EQ(rt::Format(rs.Fields("LMP"), "mm/dd/yyyy"), "12/30/2023");
    EXPECT_EQ(rs.Fields("LeftEyeIOLStickerNumber").Text(), "L-STICKER");
    EXPECT_EQ(rt::Format(rs.Fields("RightEyeIOLExpiryDate"), "mm/dd/yyyy"), "07/31/2025");
    EXPECT_EQ(rs.Fields("NCPFilterCardNo").Text(), "FC-9");
    EXPECT_EQ(rs.Fields("IMRTProcedureDates").Text(), "03-02-2024");
    EXPECT_TRUE(rs.Fields("isIMRTProcedure").ToBool());
    EXPECT_EQ(rs.Fields("pReferredIHCPAccreCode").Text(), "H9876");
    EXPECT_EQ(rs.Fields("NTPCardNo").Text(), "NTP-55");
    EXPECT_EQ(rs.Fields("ReferredByHCIName").Text(), "PEÑAFRANCIA CLINIC");
    EXPECT_EQ(rs.Fields("NewbornHearingScreeningTestRightEar").Text(), "P");
    EXPECT_TRUE(c->Open("Medicare..Medic_GetConfinementInfo '24000124' ").IsEOF());
}

TEST_F(ClaimProcs, ConfinementSaveRefusesAWrongCallAndKeepsTheRecord) {
    c->Execute(confinementCall(confinementArguments()));
    auto bad = confinementArguments();
    // There is no month 31, so the call must fail on this date. The changed flag in argument 2 is
    // the probe: it comes before the bad date in the list, and had anything been written before
    // the refusal, the final check would find 0 and not 1.
    bad[46] = "31/31/2023";
    bad[2] = "0";
    EXPECT_THROW(c->Execute(confinementCall(bad)), db::Error);
    auto shortCall = confinementArguments();
    // Drops the last argument and leaves 56. The call has to be refused for its count alone, since
    // the remaining values are the ones that were accepted above.
    shortCall.pop_back();
    EXPECT_THROW(c->Execute(confinementCall(shortCall)), db::Error);
    EXPECT_EQ(One("SELECT isPatientReferred + 0 FROM tbMedConfinementInfo"), "1");
}

// --- The demo hospital ----------------------------------------------------------------------------------

// A connection seeded with demo/*.sql in name order, as a new data folder is.
std::shared_ptr<db::Connection> demoConnection() {
    auto c = db::Connection::OpenInMemory();
    // The demo folder is found from this source file's own path: three steps up from the file lead
    // past procs and tests to the root. The test therefore needs the source tree to be present at
    // the path used when it was built.
    db::LaySeed(c->engine(), std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "demo");
    return c;
}

TEST(DemoClaims, TheEntryWindowsAdmissionsAnswerTheProcedures) {
    // Uses its own connection with the demo scripts loaded. The expectations below are tied to
    // those scripts, so a change to the demo data for these admissions has to be made here as
    // well.
    auto c = demoConnection();
    // The saved in-patient claim: its four doctors in the grid's order, with fees.
    EXPECT_EQ(doctorList(*c, "Medic_ListActualDoctor '24000150'"),
              (std::vector<std::string>{"P:D001", "S:D003", "C:D006", "A:D002"}));
    EXPECT_EQ(c->Open("Medic_GetPF '24000150','D003'").Fields("Amount").ToDouble(), 18000);
    EXPECT_EQ(c->Open("Medicare..Medic_DoctorInfo '24000150','C'").Fields("TinNumber").Text(),
              "678-901-234-000");
    EXPECT_EQ(c->Open("Medicare..Medic_SearchFooterRemarks '24000150'").Fields("FooterRemarks").Text(),
              "WITH PRE-OP CARDIO-PULMONARY CLEARANCE");
    EXPECT_EQ(c->Open("Medicare..Medic_GetConfinementInfo '24000150' ").Fields("PatientDisposition").Text(),
              "I");
    // The admission without a claim: doctors and fees from its computation, coded diagnoses, the member
    // (apostrophe and Ñ) with an employer and the province of the zip.
    EXPECT_EQ(doctorList(*c, "Medic_ListActualDoctor '24000152'"),
              (std::vector<std::string>{"P:D004", "C:D006"}));
    // With no claim for this admission, the fee has to come from the computation, the same source
    // that supplied the doctors' list above.
    EXPECT_EQ(c->Open("Medic_GetPF '24000152','D004'").Fields("Amount").ToDouble(), 2500);
    auto dx = c->Open("Medic_GetDiagnosisNew '24000152'");
    ASSERT_EQ(dx.RecordCount(), 2);
    EXPECT_EQ(dx.Fields("ICDCode").Text(), "A91");
    dx.MoveNext();
    EXPECT_EQ(dx.Fields("ICDDescription").Text(), "ANAEMIA, UNSPECIFIED");
    auto member = c->Open("Medicare..Medic_MemberInfo  '19-000300152-6'");
    EXPECT_EQ(member.Fields("LastName").Text(), "O'CAMPO-NUÑEZ");
    EXPECT_EQ(member.Fields("EmployerNumber").Text(), "20-200000002-2");
    // A plain SELECT sent through the connection, not a procedure. The server-style name
    // Medicare..tbMedEmployer has to lead to the same table as in the engine's own schema.
    EXPECT_EQ(c->Open("Select * from Medicare..tbMedEmployer where EmployerNum =  '20-200000002-2'")
                  .Fields("EmployerName")
                  .Text(),
              "SANTO NIÑO DE TONDO PARISH SCHOOL");
    EXPECT_EQ(c->Open("Medicare..Medic_GetICDDescription 'K80.2'").Fields("Description").Text(),
              "CALCULUS OF GALLBLADDER WITHOUT CHOLECYSTITIS");
    // A lower bound, so that codes can be added to the demo list without touching the test. It
    // also checks that Build_File.. is resolved in this mixed case.
    EXPECT_GE(c->Open("Select Code from Build_File..tbIcdDiagMain").RecordCount(), 200);
    // The out-patients: the saved hemodialysis claim and the visit without one.
    EXPECT_EQ(doctorList(*c, "Medicare..Medic_ListActualDoctor '24000530B'"),
              (std::vector<std::string>{"P:D001"}));
    // This visit has doctors neither on a claim nor in a computation, so both steps of the
    // doctors' list come up empty. Its diagnosis and patient name must still be found, as they do
    // not depend on a claim.
    EXPECT_TRUE(c->Open("Medicare..Medic_ListActualDoctor 'P24000531'").IsEOF());
    EXPECT_EQ(c->Open("Medic_GetDiagnosisNew 'P24000531'").Fields("ICDCode").Text(), "D24");
    EXPECT_EQ(c->Open("Medicare..Medic_GetForm1PatientInfo 'P24000531'").Fields("Patient Name").Text(),
              "MORALES, GLORIA REYES");
}

} // namespace
