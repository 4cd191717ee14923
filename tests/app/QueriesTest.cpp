// Admission, confinement and discharge queries against a small fixture.
#include <gtest/gtest.h>

#include <string>

#include "QueriesFixture.h"
#include "app/Queries.h"
#include "claims/AdmissionNumber.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"

namespace {

using namespace app;

class AdmissionQueries : public apptest::QueriesFixture {
protected:
    void SetUp() override {
        QueriesFixture::SetUp();
        Seed("INSERT INTO tbMedHospital (HospitalCode) VALUES ('H1')");
        Seed(
            "INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, BirthDate) VALUES "
            "('000101', 'O''BRIEN', 'JOHN', '1968-07-21 00:00:00'), "
            "('000102', 'PEÑARANDA', 'MA. LOURDES', '1990-11-03 00:00:00'), ('000103', 'CRUZ', 'ANA', NULL)");
        Seed("INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES "
             "('24000123', '000101', '2024-03-05 08:30:00', NULL), "
             "('24000098', '000102', '2024-02-10 14:15:00', '2024-02-14 10:00:00'), "
             "('24000050', '000103', NULL, NULL), "
             "('24000077', '000101', '2024-04-01 09:00:00', '2024-04-01 09:00:00')");
        Seed("INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES "
             "('OP24001B', '000102', '2024-05-02 07:45:10', '2024-05-02 15:00:00'), "
             "('P24002', '000101', '2024-05-03 10:00:00', NULL), "
             "('P24003B', '000101', '2024-05-04 10:00:00', NULL), "
             "('P24009D', '000101', '2024-06-15 10:00:00', NULL)");
        // P24003B and P24009D are in two tables each, with different dates: which one answers shows the rule.
        Seed("INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, PatientDays, MemberNumber, MemberType) "
             "VALUES "
             "('24000123', '000101', NULL, 0, '19-2', '1'), ('24000098', '000102', NULL, 4, '', '2'), "
             "('P24009D', '000101', '2024-06-01 00:00:00', 3, '19-1', '3'), "
             "('P24003B', '000101', '2024-07-07 00:00:00', 0, '', '1'), "
             "('O''NEIL-1D', '000101', '2024-01-09 00:00:00', 2, '', '1')");
    }
};

TEST_F(AdmissionQueries, AdmissionDateFollowsTheFormOfTheNumber) {
    struct Case {
        const char* id;
        const char* date;
    } cases[] = {
        {"24000123", "03/05/2024"}, // digits: in-patient
        {"OP24001B", "05/02/2024"}, // last "B": out-patient
        {"P24002", "05/03/2024"},   // first "P": out-patient
        {"P24003B", "05/04/2024"},  // "B" is tested first: out-patient, not the claim
        {"P24009D", "06/01/2024"},  // "D" before "P": the direct filer's claim
        {"O'NEIL-1D", "01/09/2024"},
        {"24000050", ""}, // admission date null
        {"99999999", ""}, // no such admission
        {"p24002", ""},   // the tests are case-sensitive
        {"new", ""},
        {"", ""},
    };
    for (const auto& k : cases)
        EXPECT_EQ(GetAdmissionDate(k.id), k.date) << k.id;
}

TEST_F(AdmissionQueries, ANewRecordIsDatedNow) {
    auto before = rt::Now();
    auto text = GetAdmissionDate("NEW");
    auto d = rt::DateTime::ParseText(text);
    ASSERT_TRUE(d.has_value()) << text;
    EXPECT_GE(*d, before.AddDays(-1).DatePart());
    EXPECT_LE(*d, rt::Now());
    EXPECT_EQ(claims::KindOfAdmission("NEW"), claims::AdmissionKind::New);
}

TEST_F(AdmissionQueries, DischargeDateIsKeptAndClearedOnEveryCall) {
    struct Case {
        const char* id;
        const char* date;
    } cases[] = {
        {"24000098", "2/14/2024 10:00:00 AM"},
        {"OP24001B", "5/2/2024 3:00:00 PM"},
        {"24000123", ""}, // still confined
        {"P24009D", ""},  // not a number: looked up among out-patients only
    };
    for (const auto& k : cases) {
        Shared().PatientDischargeDate = "stale";
        EXPECT_EQ(GetDischargeDate(k.id), k.date) << k.id;
        EXPECT_EQ(Shared().PatientDischargeDate, k.date) << k.id;
    }
}

TEST_F(AdmissionQueries, ConfinementPeriodDependsOnTheKindOfTheAdmissionAsked) {
    // The shared current number holds an admission of the other kind: it must not decide the rule.
    struct Case {
        const char* current;
        const char* id;
        const char* period;
    } cases[] = {
        {"OP24001B", "24000077", ""}, // in-patient: a discharge at the minute of admission is not after it
        {"OP24001B", "24000098", "2/14/2024 10:00:00 AM"},
        {"OP24001B", "24000123", ""}, // not discharged
        {"OP24001B", "24000050", ""}, // no dates at all
        {"24000077", "OP24001B", "5/2/2024 3:00:00 PM"},
        {"24000077", "NOSUCH", ""},
    };
    for (const auto& k : cases) {
        Shared().CurrentIDNum = k.current;
        EXPECT_EQ(GetConfinementPeriod(k.id), k.period) << k.current << " / " << k.id;
        EXPECT_EQ(Shared().CurrentIDNum, k.current);
    }
}

TEST_F(AdmissionQueries, DischargeAfterAdmission) {
    auto adm = rt::DateTime::FromParts(2024, 3, 5, 14, 0);
    struct Case {
        const char* id;
        rt::DateTime discharge;
        bool after;
    } cases[] = {
        {"24000123", adm.AddDays(0), false},
        {"24000123", rt::DateTime::FromParts(2024, 3, 5, 14, 1), true},
        {"OP24001B", rt::DateTime::FromParts(2024, 3, 5, 0, 0), true},
        {"OP24001B", rt::DateTime::FromParts(2024, 3, 4, 23, 59), false},
        {"", rt::DateTime::FromParts(2024, 3, 5, 8, 0), true},
    };
    for (const auto& k : cases) {
        // The opposite kind in the shared current number changes nothing.
        Shared().CurrentIDNum = std::string(k.id) == "24000123" ? "OP24001B" : "24000123";
        EXPECT_EQ(IsDateAfter(k.discharge, adm, k.id), k.after)
            << k.id << " " << rt::GeneralDate(k.discharge);
    }
}

TEST_F(AdmissionQueries, AdmissionTimeInTwentyFourHours) {
    EXPECT_EQ(GetAdmissionTime("24000123"), "08:30:00");
    EXPECT_EQ(GetAdmissionTime("24000098"), "14:15:00");
    EXPECT_EQ(GetAdmissionTime("OP24001B"), "07:45:10");
    EXPECT_EQ(GetAdmissionTime("24000050"), "");
    EXPECT_EQ(GetAdmissionTime("NOSUCH"), "");
}

TEST_F(AdmissionQueries, HoursDaysAndOperationDate) {
    EXPECT_EQ(GetConfinementHours("24000098"), 91); // 10 Feb 14:15 to 14 Feb 10:00
    EXPECT_EQ(GetConfinementHours("NOSUCH"), 0);
    EXPECT_EQ(GetPatientDays(" 24000098 "), 4);
    EXPECT_EQ(GetPatientDays("OP24001B"), 0);
    // More days than the field holds (the days from 01/01/1900 some saves stored) are none: the claim opens.
    Seed("UPDATE tbMedPatient SET PatientDays = 45358 WHERE IDNum = '24000098'");
    EXPECT_EQ(GetPatientDays("24000098"), 0);
    Seed("UPDATE tbMedPatient SET PatientDays = 4 WHERE IDNum = '24000098'");
    Seed("INSERT INTO station.tbNurseDischargeNotice (IDNum, OperationDate) VALUES "
         "('24000098', '2024-02-11 13:00:00'), ('24000123', NULL)");
    EXPECT_EQ(GetOperationDate("24000098"), "02/11/2024");
    EXPECT_EQ(GetOperationDate("24000123"), "");
    EXPECT_EQ(GetOperationDate("NOSUCH"), "");
}

TEST_F(AdmissionQueries, OutPatientServiceDates) {
    Seed("INSERT INTO tbMedicOutDischarges (IDNum, OrderNum, DateDischarges) VALUES "
         "('OP24001B', 1, '2024-05-02 00:00:00'), ('OP24001B', 2, '2024-05-09 10:30:00'), "
         "('P24003B', 1, NULL)");
    EXPECT_TRUE(HasOPDischarges("OP24001B"));
    EXPECT_TRUE(HasOPDischargeRows("OP24001B"));
    EXPECT_EQ(GetFirstOPDischarge("OP24001B"), "5/2/2024");
    EXPECT_EQ(GetLastOPDischarge("OP24001B"), "5/9/2024 10:30:00 AM");

    EXPECT_FALSE(HasOPDischarges("P24002"));
    EXPECT_FALSE(HasOPDischargeRows("P24002"));
    EXPECT_EQ(GetFirstOPDischarge("P24002"), "");
    EXPECT_EQ(GetLastOPDischarge("P24002"), "");

    // A service row without a date counts as now for the first date, and gives no last date.
    EXPECT_EQ(GetLastOPDischarge("P24003B"), "");
    auto first = rt::DateTime::ParseText(GetFirstOPDischarge("P24003B"));
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->DatePart(), rt::Today());
}

TEST_F(AdmissionQueries, ConfinementCountsAndOtherHospitals) {
    Seed("INSERT INTO tbMedType (Code, Name) VALUES (1, 'SSS'), (3, 'OWWA')");
    EXPECT_EQ(GetPatientConfinementCount("000102", "01/01/2024", false), 4);
    EXPECT_EQ(GetPatientConfinementCount("000101", "01/01/2024", true), 3); // the OWWA direct filer
    EXPECT_EQ(GetPatientConfinementCount("000102", "01/01/2025", false), 0);
    EXPECT_EQ(GetPatientConfinementCount("O'BRIEN", "01/01/2024", false), 0);
    EXPECT_EQ(GetMemberConfinementCount("19-1", "06/01/2024"), 3);
    EXPECT_EQ(GetMemberConfinementCount("NOBODY", "01/01/2024"), 0);

    Seed("INSERT INTO tbPHICOtherHospital (MemberNumber, OrderNum, HospitalName) VALUES ('19-1', 1, 'PGH')");
    EXPECT_TRUE(HasConfinementInOtherHospital("P24009D"));
    EXPECT_FALSE(HasConfinementInOtherHospital("24000123")); // another member
    EXPECT_FALSE(HasConfinementInOtherHospital("24000098")); // no member number
}

TEST_F(AdmissionQueries, BirthDateIsKeptAlsoWhenEmpty) {
    EXPECT_EQ(GetBirthDate("000101"), "07/21/1968");
    EXPECT_EQ(Shared().PatientBirthDate, "07/21/1968");
    EXPECT_EQ(GetBirthDate("000103"), ""); // no birth date recorded
    EXPECT_EQ(GetBirthDate("000101"), "07/21/1968");
    EXPECT_EQ(GetBirthDate("999999"), "");
    EXPECT_EQ(Shared().PatientBirthDate, "");
}

TEST_F(AdmissionQueries, AgeOnTheServerDate) {
    Shared().ServerDate = rt::DateTime::FromParts(2024, 3, 5, 10, 0);
    EXPECT_EQ(GetAge("07/21/1968"), "55");
    EXPECT_EQ(GetAge("03/05/1968"), "56");
    EXPECT_EQ(GetAge(""), "");
}

TEST(AgeMonths, MonthsPartOfTheAge) {
    struct Case {
        const char* birth;
        const char* asOf;
        const char* months;
    } cases[] = {
        {"01/31/2020", "03/30/2021", "1M"}, // counted from 02/29/2020
        {"08/20/2020", "05/10/2021", "8M"},
        {"12/05/2023", "03/15/2024", "3M"},
        {"03/20/2024", "04/10/2024", "0M"},
        {"12/20/2023", "01/10/2024", "0M"}, // December is followed by January
        {"11/25/2022", "01/24/2024", "1M"},
        {"05/10/2023", "05/10/2024", "0M"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(GetAgeMonths(k.birth, k.asOf), k.months) << k.birth << " " << k.asOf;
    std::string today = rt::Format(rt::Today(), "mm/dd/yyyy");
    EXPECT_EQ(GetAgeMonths("", today), "0M");
    EXPECT_EQ(GetAgeMonths("  /  /    ", today), "0M");
}

// The amount billed on revenue 'CF': every line of the admission's own bill, netted, then made positive.
TEST_F(AdmissionQueries, CFAmountTakesEveryLineOfTheAdmissionsBill) {
    Seed("INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount) VALUES "
         "('24000123', 'CF', 'C1', -500), ('24000123', 'CF', 'C2', -250), ('24000123', 'LB', 'L1', 900), "
         "('24000098', 'CF', 'C1', 800), ('24000098', 'CF', 'C1', -800), ('24000077', 'CF', 'C1', NULL)");
    Seed("INSERT INTO billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, Amount) VALUES "
         "('OP24001B', 'CF', 'C1', 300), ('OP24001B', 'CF', 'C1', 200), ('24000123', 'CF', 'C9', 1000)");
    struct Case {
        const char* id;
        double amount;
    } cases[] = {
        {"24000123", 750}, // two credit lines; the out-patient bill's line is not its own
        {"24000098", 0},   // billed and reversed
        {"24000077", 0},   // a null amount
        {"OP24001B", 500}, // its own bill: the out-patient one
        {"24000050", 0},   // no line
    };
    for (const auto& k : cases)
        EXPECT_DOUBLE_EQ(GetCFAmount(k.id), k.amount) << k.id;
}

} // namespace

namespace {

class CompensableQueries : public apptest::QueriesFixture {};

// A claim is distributed only when none of its items that take part is left undistributed: a partly
// distributed claim is not, whichever row the engine happens to return first.
TEST_F(CompensableQueries, DistributedOnlyWhenNoItemIsLeftUndistributed) {
    Seed("INSERT INTO Medic_Compensable (IDNum, Position, isCompensable, isDistribute) VALUES "
         "('24000001', '2', 0, 0), ('24000001', '3', 0, 1), "   // mixed: not distributed
         "('24000002', '2', 0, 0), ('24000002', '3', 0, NULL), " // none distributed
         "('24000003', '1', 0, 1), ('24000003', '2', 1, 1), "   // rows that do not count
         "('24000004', '3', 0, 1), ('24000004', '1', 0, 0), "   // the room's row does not count
         "('24000005', '2', 0, 1), ('24000005', '4', 0, NULL)"); // an unread flag is undistributed
    struct Case {
        const char* id;
        bool distributed;
    } cases[] = {{"24000001", false}, {"24000002", false}, {"24000003", false}, {" 24000004 ", true},
                 {"24000005", false},  {"99999999", false}, {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(app::IsCompensableDistributed(c.id), c.distributed) << c.id;
}

} // namespace
