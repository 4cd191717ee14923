// The demo hospital's patients of the automatic computation: each is there with what its rule needs, as
// the computation window and its procedures find it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "support/DemoDatabase.h"

namespace {

// Runs its tests on one database connection, opened before the first test and shared by them all,
// so data changed by one test would be seen by those after it. Expected values are plain strings
// because First flattens a row to text.
class DemoComputation : public ::testing::Test {
protected:
    static void SetUpTestSuite() { conn = testsupport::DemoConnection(); }
    // The static pointer would otherwise hold this suite's reference until the program ends.
    static void TearDownTestSuite() { conn.reset(); }
    // The first row of a statement, its columns as text joined by "|".
    static std::string First(const std::string& statement) {
        // Only the first row is read, so a statement that can return several needs an order by to
        // give a fixed answer.
        auto rs = conn->Open(statement);
        // The marker keeps an empty result apart from a row whose single column is empty text,
        // which gives "".
        if (rs.IsEOF()) return "<no row>";
        std::string line;
        // The bar goes before each column but the first, and NULL is spelled out so that it
        // differs from empty text: 1, NULL and '' give "1|NULL|".
        for (int i = 0; i < rs.FieldCount(); ++i)
            line += (i ? "|" : "") + (rs.Fields(i).IsNull() ? std::string("NULL") : rs.Fields(i).Text());
        return line;
    }
    static std::shared_ptr<db::Connection> conn;
};

std::shared_ptr<db::Connection> DemoComputation::conn;

TEST_F(DemoComputation, EachPatientHasAnAdmissionAClaimABillAndItsCaseRates) {
    struct Case {
        const char* idNum;
        const char* first;
        const char* second;
    };
    // An empty second code means the claim has no second case rate.
    for (const Case& k : std::vector<Case>{{"24000160", "J18.9", ""},
                                           {"24000161", "47562", "A09"},
                                           {"24000162", "90935", ""},
                                           {"24000164", "A09", ""},
                                           {"24000165", "J18.9", ""},
                                           {"24000166", "A91", ""},
                                           {"24000167", "J18.9", ""}}) {
        std::string id = k.idNum;
        // The count must be exactly 1, so a missing admission, a duplicate or one without a
        // discharge date fails.
        EXPECT_EQ(First("Select count(*) from Patient_Data..tbPatient where IDNum = '" + id +
                        "' and DcrDate is not null and AdmDate > '01/01/2014'"),
                  "1")
            << id;
        // isnull turns a missing second code into empty text, so the expected row for 24000160 is
        // "J18.9|", with the bar kept.
        EXPECT_EQ(
            First("Select FirstICDRVS, isnull(SecondICDRVS, '') from Medicare..tbMedPatient where IDNum = '" +
                  id + "'"),
            std::string(k.first) + "|" + k.second)
            << id;
        // The hospital bill has room and board and drugs at least; the case rate is an active one of the
        // admission's schedule, priced by the computation's procedure.
        EXPECT_EQ(First("Select count(distinct RevenueID) from Billing..tbBillDailyBill where IDNum = '" +
                        id + "' and RevenueID in ('RA', 'PH')"),
                  "2")
            << id;
        // Only the presence of a row is checked here, for the first code alone; later tests
        // compare amounts.
        EXPECT_NE(First(std::string("Medicare..Medic_CaseRateComputation_New '") + k.first + "',1,'1', '" +
                        id + "'"),
                  "<no row>")
            << id;
        EXPECT_NE(First("Medic_GetDoctorPF '" + id + "'"), "<no row>") << id;
    }
    // Together the bills cover the four categories: the cholecystectomy has the operating room.
    EXPECT_EQ(
        First("Select count(*) from Billing..tbBillDailyBill where IDNum = '24000161' and RevenueID = 'OR'"),
        "1");
}

// The first three columns are total, PF and hospital share: PF 9610 + 900 = 10510, hospital 21390
// + 4200 = 25590, and together 36100.
TEST_F(DemoComputation, FirstAndSecondCaseRatesPriceTogether) {
    // 47562: 31000 less PF 9610 = 21390; A09 as second: 70% of 6000 = 4200, PF half of 6000 x 30% = 900.
    EXPECT_EQ(First("Medicare..Medic_CaseRateComputation_New_SecondCase '47562','A09',1,1,'104','102', "
                    "'24000161'"),
              "36100|10510|25590|0|0|0");
}

TEST_F(DemoComputation, HemodialysisMayNotBeTheSecondCaseRate) {
    // isnull makes a flag left NULL read as not allowed, the same as a stored 0.
    EXPECT_EQ(First("Select isnull(isAllowSecondCR, 0), IsHemodialysis from Medicare..tbMedPackage_New "
                    "where Code = '90935'"),
              "False|True");
}

// The look-back counts up to GETDATE(), so the fixed 41 holds only while the demo discharge date
// moves along with the current day.
TEST_F(DemoComputation, TheReadmissionFallsWithinTheNinetyDaysOfTheSameCaseRate) {
    EXPECT_EQ(First("Select isValidate90Days from MEDICARE..tbMedPackage_NEW where Code =  'A09'"), "True");
    // The window's look-back: the earlier claim with the same first case rate, discharged 41 days ago.
    EXPECT_EQ(
        First("Select top 1 B.Hospnum, datediff(day,max(B.DcrDate), max(GETDATE())) DaysDiffer "
              "from ( Select FirstICDRVS,SecondICDRVS , DcrDate ,HospNum,AdmDate from MEDICARE..tbMedPatient "
              "where HospNum = '000163'  and FirstICDRVS = 'A09' and idnum <> '24000164')B "
              "group by B.HospNum,B.DcrDate order by B.DcrDate desc  "),
        "000163|41");
    EXPECT_EQ(First("Medicare..Medic_GetConfinedDaysDiffer '000163','24000164'"), "35");
    // Nine characters are the eight digits and the bar, which proves that the first column ends
    // there and leaves the rest of the row out of the comparison.
    EXPECT_EQ(First("Medicare..Medic_GetBenefitsList '000163','24000164'").substr(0, 9), "24000163|");
}

TEST_F(DemoComputation, TheSeniorAndThePWDPatientHaveTheirDiscounts) {
    // 2024 - 1948 is 76, but the November birthday has not come by May 2, so the age is 75.
    EXPECT_EQ(First("Select Patient_data.dbo.Fn_GetAge('11/20/1948','05/02/2024') As Age"), "75");
    EXPECT_EQ(First("Select Medicare.dbo.fn_DiscountAmount('24000165', 1) as Discount"), "1200");
    EXPECT_EQ(First("Medicare..Medic_isPWD '24000166'"), "1");
    EXPECT_EQ(First("Select Medicare.dbo.fn_DiscountAmount('24000166', 2) as Discount"), "720");
    // The senior is the counter-example: the procedure answers him with a row holding 0, not with
    // an empty result.
    EXPECT_EQ(First("Medicare..Medic_isPWD '24000165'"), "0");
}

TEST_F(DemoComputation, TheLateClaimsBillWasClosedLongAgoAndItIsPricedOnTheEarlierSchedule) {
    // Style 101 writes mm/dd/yyyy, which fills the ten characters exactly and drops any time of
    // day.
    EXPECT_EQ(First("Select convert(varchar(10), BillingDate, 101) from Patient_Data..tbPatient "
                    "where IDNum = '24000167'"),
              "01/27/2024");
    EXPECT_EQ(First("Select Medicare.dbo.fn_isPxACRIncCirc20240001('24000167') as x"), "False");
    // The PF of 4500 is 30% of 15000, and the remaining 10500 is the hospital share.
    EXPECT_EQ(First("Medicare..Medic_CaseRateComputation_New 'J18.9',1,'101', '24000167'"),
              "15000|4500|10500|0|0|0");
}

TEST_F(DemoComputation, TheCeilingsAndTermsOfTheScheduleAreThere) {
    // AppliedDate is matched by equality, so the ceilings must be stored under exactly this date.
    EXPECT_EQ(
        First("Select Isnull(RoomAndBoard,0) RoomAndBoard, Isnull(Drugs,0) Drugs, Isnull(Others,0) Others "
              "From Medicare..tbMedNewRates Where Type = '1' And Category = 'O' And AppliedDate  = "
              "'01/01/2024'"),
        "1000|5000|4000");
    EXPECT_EQ(
        First(
            "Select count(*) from Medicare..tbMedNewORRates where Type = '1' and AppliedDate = '01/01/2024'"),
        "4");
    EXPECT_EQ(First("Medicare..Medic_CaseRateCondition 'J18.9', '3'"), "48");
}

} // namespace
