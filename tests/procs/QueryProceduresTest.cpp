// The procedures the shared query library calls, run as the program sends them, on the program's schema.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "platform/runtime/DateTime.h"

namespace {

using rt::Value;

// Runs the procedures by their call text on an in-memory database and checks the recordsets that
// come back. Each test starts with SetUp, which opens the connection and seeds one shared set of
// patients, admissions and claims; several tests then add rows of their own before calling. Rows
// go straight to the engine through seed, while procedure calls go through the connection by open,
// and count wraps open for the day-count procedures. The expected figures are worked out from the
// seeded dates, so a changed seed row can shift results in several tests.
class QueryProcedures : public ::testing::Test {
protected:
    void SetUp() override {
        c = db::Connection::OpenInMemory();
        seed("INSERT INTO tbMedType (Code, Name) VALUES (1, 'SSS'), (2, 'GSIS'), (3, 'OWWA')");
        seed("INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, isPWD) VALUES "
             "('000101', 'O''BRIEN', 'JOHN', 1), ('000102', 'PEÑARANDA', 'LOURDES', NULL), "
             "('000103', 'CRUZ', 'ANA', 0)");
        // 000101: five days in March, a stay across the new year (4 days in 2023, 2 in 2024), a same-day
        // stay under OWWA, a direct filer's three days under OWWA, an admission without a claim and an
        // out-patient claim (neither counts).
        seed("INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum) VALUES "
             "('24000001', '000101', '2024-03-05 08:00:00', '2024-03-10 10:00:00', '000101'), "
             "('23000002', '000101', '2023-12-28 22:00:00', '2024-01-03 09:00:00', '000101'), "
             "('24000004', '000101', '2024-07-01 08:00:00', '2024-07-01 17:00:00', '000101'), "
             "('24000003', '000101', '2024-08-01 08:00:00', '2024-08-11 08:00:00', '000101'), "
             "('24000005', '000102', '2024-04-01 08:00:00', '2024-04-08 08:00:00', 'ACME-CORP')");
        // The stay lasts 59 minutes, which is why ConfinementHoursRunToTheDischarge expects 0
        // hours for it: a part of an hour is not rounded up.
        seed("INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES "
             "('OP1B', '000101', '2024-03-05 08:00:00', '2024-03-05 08:59:00')");
        // Five of the six claims leave their dates NULL, so the dates must come from the admission
        // or out-patient row with the same IDNum. 2400050D has no such row; it carries its own
        // AdmDate, and its 3 days come from PatientDays.
        seed("INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, PatientDays, MemberNumber, "
             "MemberType) "
             "VALUES ('24000001', '000101', NULL, NULL, 5, 'M1', '1'), "
             "('23000002', '000101', NULL, NULL, 6, 'M1', '1'), "
             "('24000004', '000101', NULL, NULL, 1, 'M1', '3'), "
             "('2400050D', '000101', '2024-06-01 00:00:00', NULL, 3, 'M1', '3'), "
             "('OP1B', '000101', NULL, NULL, 0, 'M1', '1'), "
             "('24000005', '000102', NULL, NULL, 7, '', NULL)");
        // The claim 24000005 has an empty MemberNumber, so this row is its one link to M1. Without
        // it the member's count would fall from 18 to 11, and the claim would find no other
        // hospitals.
        seed("INSERT INTO tbMedRelationship (IDNum, Membernumber, Relationship) VALUES ('24000005', 'M1', "
             "'S')");
    }
    void seed(const char* sql) { c->engine().Exec(sql); }
    db::Recordset open(const std::string& sql) { return c->Open(sql); }
    // The row check is non-fatal because gtest's ASSERT macros cannot be used in a function that
    // returns a value. With no row it returns -1, which no test expects, so the caller's
    // comparison fails as well.
    long count(const std::string& sql) {
        auto rs = open(sql);
        EXPECT_EQ(rs.RecordCount(), 1) << sql;
        return rs.IsEOF() ? -1 : rs.Fields("CountPeriod").ToLong();
    }
    std::unique_ptr<db::Connection> c;
};

// The count window opens on the given date and closes with that date's year, so a December 2023
// start takes in none of the 2024 stays. OWWA alone gives 1 + 3 = 4, and the member's 18 is his
// own 11 plus 7. An unknown or empty patient number still answers one row, holding 0.
TEST_F(QueryProcedures, ConfinementDaysCountFromTheStartDateToTheEndOfItsYear) {
    struct Case {
        const char* statement;
        long days;
    } cases[] = {
        // 5 (March) + 2 (January part) + 1 (same day) + 3 (direct filer)
        {"Medicare..Medic_PatientCountConfinementNotice '000101', '01/01/2024'", 11},
        // from 7 March: 3 days of the March stay
        {"Medicare..Medic_PatientCountConfinementNotice '000101', '03/07/2024'", 7},
        // only the December part of the stay across the new year
        {"Medicare..Medic_PatientCountConfinementNotice '000101', '12/01/2023'", 4},
        {"Medicare..Medic_PatientCountConfinementNoticeOWWA '000101', '01/01/2024'", 4},
        {"Medicare..Medic_PatientCountConfinementNotice '000999', '01/01/2024'", 0},
        {"Medicare..Medic_PatientCountConfinementNotice '', '01/01/2024'", 0},
        // the member's own claims and the spouse's 7 days
        {"Medicare..Medic_MemberCountConfinementNotice 'M1','01/01/2024'", 18},
        {"Medicare..Medic_MemberCountConfinementNotice 'M2','01/01/2024'", 0},
    };
    for (const auto& k : cases)
        EXPECT_EQ(count(k.statement), k.days) << k.statement;
}

TEST_F(QueryProcedures, AnEmptyStartDateCountsThisYear) {
    // The year is taken from the clock so that the expected count holds whenever the test runs.
    int year = rt::DateTime::Now().Year();
    std::string y = std::to_string(year);
    // T1 covers 2 days of this year and T0 19 days of last year. A result of 21 would mean the
    // empty date had set no lower limit.
    c->engine().Exec("INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES "
                     "('T1', '000103', ?1, ?2), ('T0', '000103', ?3, ?4)",
                     {Value(y + "-01-01 06:00:00"), Value(y + "-01-03 06:00:00"),
                      Value(std::to_string(year - 1) + "-05-01 06:00:00"),
                      Value(std::to_string(year - 1) + "-05-20 06:00:00")});
    // Both stays need a claim row, since an admission without a claim adds no days; otherwise T0
    // would be left out for the wrong reason.
    seed("INSERT INTO tbMedPatient (IDNum, HospNum, MemberType) VALUES ('T1', '000103', '1'), ('T0', "
         "'000103', '1')");
    EXPECT_EQ(count("Medicare..Medic_PatientCountConfinementNotice '000103', ''"), 2);
}

TEST_F(QueryProcedures, AStillOpenConfinementCountsToToday) {
    auto today = rt::DateTime::Now().DatePart();
    // On 5 January the stay begins on the 1st and all four days fall in this year. A day earlier
    // it would begin on 31 December, and the count from the start of the year would be 3.
    if (today.Month() == 1 && today.Day() < 5) GTEST_SKIP() << "needs four days of this year behind";
    // DcrDate is left out and so stays NULL, which is what marks the confinement as still open.
    c->engine().Exec(
        "INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate) VALUES ('T2', '000103', ?1)",
        {Value(today.AddDays(-4).ToIso())});
    seed("INSERT INTO tbMedPatient (IDNum, HospNum) VALUES ('T2', '000103')");
    EXPECT_EQ(count("Medicare..Medic_PatientCountConfinementNotice '000103', ''"), 4);
}

// Only an empty date falls back to the current year. Text that cannot be read as a date must make
// the call itself throw, as the test reads nothing from the recordset.
TEST_F(QueryProcedures, AStartDateThatIsNoDateIsAnError) {
    EXPECT_THROW(open("Medicare..Medic_PatientCountConfinementNotice '000101', 'soon'"), db::Error);
}

// 5 March 08:00 to 10 March 10:00 is 5 x 24 + 2 = 122 hours, and 08:00 to 17:00 on one day is 9.
// An unknown number gives no row, unlike the day counts, which answer 0.
TEST_F(QueryProcedures, ConfinementHoursRunToTheDischarge) {
    struct Case {
        const char* id;
        long rows;
        long hours;
    } cases[] = {{"24000001", 1, 122}, {"24000004", 1, 9}, {"OP1B", 1, 0}, {"NOSUCH", 0, 0}};
    for (const auto& k : cases) {
        auto rs = open(std::string("Medicare..Medic_GetConfinementHours '") + k.id + "'");
        // This check is fatal so that the hours are not read from a recordset with an unexpected
        // number of rows.
        ASSERT_EQ(rs.RecordCount(), k.rows) << k.id;
        if (k.rows) {
            EXPECT_EQ(rs.Fields("hours").ToLong(), k.hours) << k.id;
        }
    }
    // Without a discharge the hours run to the present. The limit of 26,280 hours is three years
    // of 365 days, which a stay begun in 2020 passed at the end of 2022.
    seed("INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate) VALUES ('OPEN', '000103', "
         "'2020-01-01 00:00:00')");
    EXPECT_GT(open("Medicare..Medic_GetConfinementHours 'OPEN'").Fields("hours").ToLong(), 24 * 365 * 3);
}

TEST_F(QueryProcedures, OtherHospitalsAreTheMemberOfTheClaimsInTheirOrder) {
    // OrderNum 2 is inserted before 1, so a result in insertion order would fail. The row with an
    // empty MemberNumber is there to be matched by mistake if a missing member number were
    // compared as an empty one.
    seed("INSERT INTO tbPHICOtherHospital (MemberNumber, OrderNum, ConfinementPeriod, HospitalName, "
         "RoomAndBoard, Drugs, Others, ORFee) VALUES "
         "('M1', 2, '02/01/2024-02/03/2024', 'ST. LUKE''S', '1000', '500', '200', '0'), "
         "('M1', 1, '01/05/2024-01/06/2024', 'PGH', '800', '0', '0', '0'), "
         "('', 1, 'stray', 'NONE', '', '', '', '')");
    auto rs = open("Medicare..Medic_ConfinementinOtherHospital '24000001'");
    ASSERT_EQ(rs.RecordCount(), 2);
    // Columns are read by position here, so their order is checked too: member number, confinement
    // period, hospital name.
    EXPECT_EQ(rs.FieldName(0), "MemberNumber");
    EXPECT_EQ(rs.Fields(2).Text(), "PGH");
    rs.MoveNext();
    EXPECT_EQ(rs.Fields(2).Text(), "ST. LUKE'S");
    EXPECT_EQ(rs.Fields(1).Text(), "02/01/2024-02/03/2024");
    EXPECT_EQ(rs.FieldCount(), 7);
    // The spouse's claim is under the member through the relationship row.
    EXPECT_EQ(open("Medic_ConfinementinOtherHospital '24000005'").RecordCount(), 2);
    // No claim and no member number: nothing, not the rows without a member number.
    EXPECT_EQ(open("Medic_ConfinementinOtherHospital '24000003'").RecordCount(), 0);
}

// A claim whose MemberType is NULL still gives a row in both procedures, read as type 0 in one and
// as a null Category in the other. The category text is the tbMedType name for the claim's code, 3
// giving OWWA.
TEST_F(QueryProcedures, MemberTypeAndCategoryOfTheClaim) {
    auto type = [&](const char* id) {
        return open(std::string("Medicare..Medic_GetMemberType '") + id + "'");
    };
    EXPECT_EQ(type("24000004").Fields("MemberType").ToLong(), 3);
    EXPECT_EQ(type("24000005").Fields("MemberType").ToLong(), 0);
    EXPECT_EQ(type("NOCLAIM").RecordCount(), 0);
    EXPECT_EQ(open("Medicare.dbo.Medic_GetMedicareCategory '2400050D'").Fields("Category").Text(), "OWWA");
    EXPECT_TRUE(open("Medicare.dbo.Medic_GetMedicareCategory '24000005'").Fields("Category").IsNull());
}

// The flag is found through the HospNum of either an admission or an out-patient registration. A
// NULL isPWD reads as 0, while an unknown number gives no row at all.
TEST_F(QueryProcedures, PWDFollowsThePatientOfTheAdmission) {
    EXPECT_EQ(open("Medicare..Medic_isPWD '24000001'").Fields("PWD").Text(), "1");
    EXPECT_EQ(open("Medicare..Medic_isPWD 'OP1B'").Fields("PWD").Text(), "1");
    EXPECT_EQ(open("Medicare..Medic_isPWD '24000005'").Fields("PWD").Text(), "0");
    EXPECT_EQ(open("Medicare..Medic_isPWD 'NOSUCH'").RecordCount(), 0);
}

TEST_F(QueryProcedures, CompanyAccounts) {
    struct Case {
        const char* key;
        bool company;
    } cases[] = {
        {"24000005", true},    // admission charged to ACME-CORP
        {"24000001", false},   // the patient's own account
        {"ACME-CORP", true},   // an account number itself
        {"UNKNOWN-CO", false}, // no admission is charged to it
        {"OP1B", false},       // an out-patient registration carries no account
        {"2400050D", false},   // nor does a direct filer's claim
        {"000101", false},     {"", false},
    };
    // The answer is whether a row comes back, not what it holds.
    for (const auto& k : cases)
        EXPECT_EQ(
            open(std::string("Patient_Data..SP_AOPD_CheckCompanyAccount '") + k.key + "'").RecordCount() > 0,
            k.company)
            << k.key;
}

// What counts is the net amount, not whether lines exist: 24000004 has 100 and -100, which cancel
// out, and 24000005 has only a NULL amount, so neither gives a row.
TEST_F(QueryProcedures, HMOAccountsCarryPartOfTheBill) {
    seed("INSERT INTO billing.tbBillHMOChargesDetailed (IDNum, ItemID, RevenueID, HMO) VALUES "
         "('24000001', 'X1', 'LB', 500), ('24000004', 'X1', 'LB', 100), ('24000004', 'X1', 'LB', -100), "
         "('24000005', 'X2', 'LB', NULL)");
    EXPECT_EQ(open("Medicare..Medic_CheckIfHMOAccount '24000001'").RecordCount(), 1);
    EXPECT_EQ(open("Medicare..Medic_CheckIfHMOAccount '24000004'").RecordCount(), 0);
    EXPECT_EQ(open("Medicare..Medic_CheckIfHMOAccount '24000005'").RecordCount(), 0);
}

// The lower-case 'clerk' must find CLERK. With first name and initial NULL, the comma and blanks
// are dropped too, leaving just the last name.
TEST_F(QueryProcedures, UserNames) {
    seed("INSERT INTO password.tbPasswordMaster (EmployeeID, LastName, FirstName, Initial) VALUES "
         "('CLERK', 'O''BRIEN', 'JOSEFINA', 'M'), ('SUPER', 'PEÑARANDA', NULL, NULL)");
    EXPECT_EQ(open("Medic_GetUserName 'clerk'").Fields("UserName").Text(), "O'BRIEN, JOSEFINA M");
    EXPECT_EQ(open("Medic_GetUserName 'SUPER'").Fields("UserName").Text(), "PEÑARANDA");
    EXPECT_EQ(open("Medic_GetUserName 'NOBODY'").RecordCount(), 0);
}

} // namespace

namespace {

// The HMO and discount amounts of a claim per charge category, as the claim form asks them ("1" room and
// board .. "4" operating room): every line of the category counts, doctors' fees never.
TEST_F(QueryProcedures, HmoAndDiscountAmountsSumEveryLineOfTheCategory) {
    // The LGRP letter ties a revenue code to a category: R is asked for as 1, D as 2, X as 3 and O
    // as 4. F belongs to none of these, so the 5000 on MD must not show up.
    seed("INSERT INTO build_file.tbcoRevenueCode (RevenueID, LGRP) VALUES ('RB', 'R'), ('PH', 'D'), "
         "('LB', 'X'), ('OR', 'O'), ('MD', 'F')");
    seed("INSERT INTO billing.tbBillHMOChargesDetailed (IDNum, ItemID, RevenueID, HMO) VALUES "
         "('24000001', 'A', 'PH', 1500), ('24000001', 'B', 'PH', 250.50), ('24000001', 'C', 'RB', 800), "
         "('24000001', 'D', 'MD', 5000), ('24000005', 'E', 'PH', 99)");
    // U1 and U2 each hold a copy of the same PH line. The expected discount is 300, not 600, so
    // only one user's copy may be summed. The DISC line has no revenue code row, and its 999 must
    // stay out.
    seed("INSERT INTO billing.tbBillRepSOA (IDNum, UserID, LineNum, RevenueID, Amount, Discount) VALUES "
         "('24000001', 'U1', 1, 'PH', 3000, 300), ('24000001', 'U1', 2, 'LB', 1000, 100), "
         "('24000001', 'U1', 3, 'DISC', 0, 999), ('24000001', 'U2', 1, 'PH', 3000, 300)");
    // A claim with lines, but none in the category asked for, answers a row of 0; a claim without
    // lines answers no row. The blanks around one number check that it is trimmed.
    struct Case {
        const char* call;
        const char* column;
        double amount; // -1: no row
    } cases[] = {
        {"Medicare..Medic_GetHMOAmount '24000001', '2'", "HMO", 1750.50},
        {"Medicare..Medic_GetHMOAmount ' 24000001 ', '1'", "HMO", 800},
        {"Medicare..Medic_GetHMOAmount '24000001', '4'", "HMO", 0},
        {"Medicare..Medic_GetHMOAmount '24000004', '2'", "HMO", -1},
        {"Medicare..Medic_GetDiscountAmount '24000001', '2'", "Discount", 300},
        {"Medicare..Medic_GetDiscountAmount '24000001', '3'", "Discount", 100},
        {"Medicare..Medic_GetDiscountAmount '24000001', '1'", "Discount", 0},
        {"Medicare..Medic_GetDiscountAmount '24000004', '1'", "Discount", -1},
    };
    for (auto& k : cases) {
        auto rs = open(k.call);
        if (k.amount < 0) {
            EXPECT_TRUE(rs.IsEOF()) << k.call;
            continue;
        }
        ASSERT_FALSE(rs.IsEOF()) << k.call;
        EXPECT_DOUBLE_EQ(rs.Fields(k.column).ToDouble(), k.amount) << k.call;
    }
}

} // namespace
