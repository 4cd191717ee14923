// The older, typed-in statistics window (nothing in the program opens it): its sixteen lines saved and
// shown again for their period, apostrophes kept, a change of date showing the new period's figures.
#include <gtest/gtest.h>

#include "app/Shared.h"
#include "platform/db/RecordStamp.h"
#include "reports/ReportFixture.h"
#include "statistics/frmStatistics.h"

namespace statisticstest {
namespace {

using rt::DateTime;
using statistics::frmStatistics;

class OlderStatisticsTest : public reportstest::ReportFixture<frmStatistics> {};

TEST_F(OlderStatisticsTest, SixteenLinesSavedAndShownAgainForTheirPeriod) {
    auto& w = Window();
    w.Load();
    EXPECT_EQ(w.geDelivery.TextMatrix(1, 0), "TOTAL NUMBER OF DELIVERIES");
    ASSERT_TRUE(w.dpStart.UserSetValue(DateTime::FromParts(2020, 2, 1)));
    ASSERT_TRUE(w.dpEndDate.UserSetValue(DateTime::FromParts(2020, 2, 29)));
    ASSERT_TRUE(w.geDelivery.UserEditCell(1, 1, "12"));
    ASSERT_TRUE(w.geAdverseDrug.UserEditCell(1, 1, "CO-TRIMOXAZOLE"));
    ASSERT_TRUE(w.geAdverseDrug.UserEditCell(1, 3, "2"));
    ASSERT_TRUE(w.geReferrals.UserEditCell(2, 1, "DOCTOR'S ADVICE"));
    w.SaveStatisticsReport();
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedStatisticsReport WHERE StartDate = '2020-02-01 00:00:00.000' AND "
                     "EndDate = '2020-02-29 00:00:00.000'"),
              "16");
    EXPECT_EQ(Scalar("SELECT Description FROM tbMedStatisticsReport WHERE TransType = 'D' AND LineNumber = 2 AND "
                     "StartDate = '2020-02-01 00:00:00.000'"),
              "DOCTOR`S ADVICE");
    // Another period shows its own (none), and February again shows what was saved.
    ASSERT_TRUE(w.dpEndDate.UserSetValue(DateTime::FromParts(2020, 3, 31)));
    EXPECT_EQ(w.geAdverseDrug.TextMatrix(1, 1), "");
    EXPECT_EQ(w.geDelivery.TextMatrix(1, 1), "");
    ASSERT_TRUE(w.dpEndDate.UserSetValue(DateTime::FromParts(2020, 2, 29)));
    EXPECT_EQ(w.geDelivery.TextMatrix(1, 1), "12");
    EXPECT_EQ(w.geAdverseDrug.TextMatrix(1, 1), "CO-TRIMOXAZOLE");
    EXPECT_EQ(w.geAdverseDrug.TextMatrix(1, 2), ""); // a saved 0 shows empty
    EXPECT_EQ(w.geReferrals.TextMatrix(2, 1), "DOCTOR'S ADVICE");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The period's report saved on another workstation after this window showed it (the mandatory report's
// window saves the same lines): this save would replace those lines unseen, and is refused whole.
TEST_F(OlderStatisticsTest, APeriodSavedElsewhereSinceItWasShownIsNotReplaced) {
    auto& w = Window();
    w.Load();
    ASSERT_TRUE(w.dpStart.UserSetValue(DateTime::FromParts(2020, 2, 1)));
    ASSERT_TRUE(w.dpEndDate.UserSetValue(DateTime::FromParts(2020, 2, 29)));
    ASSERT_TRUE(w.geDelivery.UserEditCell(1, 1, "12"));
    Seed("INSERT INTO tbMedStatisticsReport (StartDate, EndDate, TransType, Description, NHIP, NONNHIP, LineNumber) "
         "VALUES ('2020-02-01 00:00:00.000', '2020-02-29 00:00:00.000', 'A', 'TOTAL NUMBER OF DELIVERIES', 7, 0, 1)");
    db::RecordStamps::CountUp(*conn, db::StampedRecord::StatisticsReport("02/01/2020", "02/29/2020"));
    EXPECT_THROW(w.SaveStatisticsReport(), db::ChangedElsewhere);
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedStatisticsReport WHERE StartDate = '2020-02-01 00:00:00.000'"), "1");
    EXPECT_EQ(Scalar("SELECT NHIP FROM tbMedStatisticsReport WHERE StartDate = '2020-02-01 00:00:00.000'"), "7");
    EXPECT_EQ(w.geDelivery.TextMatrix(1, 1), "12") << "what was typed stays";
    // Shown again, the period's lines as saved elsewhere are this window's to change.
    ASSERT_TRUE(w.dpEndDate.UserSetValue(DateTime::FromParts(2020, 3, 31)));
    ASSERT_TRUE(w.dpEndDate.UserSetValue(DateTime::FromParts(2020, 2, 29)));
    EXPECT_EQ(w.geDelivery.TextMatrix(1, 1), "7");
    ASSERT_TRUE(w.geDelivery.UserEditCell(1, 1, "12"));
    w.SaveStatisticsReport();
    EXPECT_EQ(Scalar("SELECT NHIP FROM tbMedStatisticsReport WHERE StartDate = '2020-02-01 00:00:00.000' AND "
                     "TransType = 'A'"),
              "12");
}

} // namespace
} // namespace statisticstest
