// The saved cardiologists of a claim as the entry window and Claim Form 2 read them.
#include <gtest/gtest.h>

#include <string>

#include "suite/clsCardiologist.h"
#include "support/DemoDatabase.h"

namespace {

// Runs suite::clsCardiologist against the demo database. Each case seeds rows into tbMedDoctors,
// sets IdNum on the list, calls LoadCardioInfo and then reads the result through count() and the
// 1-based Item(). IdNum has to be set before the load, because the load is given nothing but the
// connection.
class CardiologistTest : public ::testing::Test {
protected:
    void Seed(const std::string& sql) { testsupport::Seed(*conn, sql); }

    std::shared_ptr<db::Connection> conn = testsupport::DemoConnection();
    suite::clsCardiologist list;
};

TEST_F(CardiologistTest, AClaimWithoutCardiologistsLoadsNone) {
    Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF) VALUES ('24009001', 'D1', 'P', 500)");
    list.IdNum = "24009001";
    EXPECT_FALSE(list.LoadCardioInfo(*conn));
    EXPECT_EQ(list.count(), 0);
}

TEST_F(CardiologistTest, LoadsTheRowsInTheClaimsOrderWithTheirFees) {
    // The C2 row is inserted ahead of the C row, so D3 coming out as Item(1) shows that the order
    // of insertion is not what counts.
    Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, PatientPF, "
         "ServicePerformed, "
         "DatePerformed, DoctorName) VALUES "
         "('24009002', 'D7', 'C2', NULL, NULL, NULL, NULL, NULL, 'PEÑA, ANA'),"
         "('24009002', 'D3', 'C', 2500.5, 1000, 1500.5, 'ECG', '2024-03-05 00:00:00', 'CRUZ, JOSE');");
    list.IdNum = "24009002";
    ASSERT_TRUE(list.LoadCardioInfo(*conn));
    ASSERT_EQ(list.count(), 2);
    const auto& first = list.Item(1);
    EXPECT_EQ(first.DoctorCode, "D3");
    EXPECT_EQ(first.DoctorName, "CRUZ, JOSE");
    EXPECT_EQ(first.ServicePerformed, "ECG");
    EXPECT_EQ(first.DatePerformed, rt::DateTime::FromParts(2024, 3, 5));
    EXPECT_EQ(first.ActualPF, rt::Money::FromDouble(2500.5));
    EXPECT_EQ(first.MedicarePF, rt::Money::FromDouble(1000));
    EXPECT_EQ(first.PatientPF, rt::Money::FromDouble(1500.5));
    // Missing fees read as 0, the name as saved.
    EXPECT_EQ(list.Item(2).DoctorName, "PEÑA, ANA");
    EXPECT_EQ(list.Item(2).ActualPF, rt::Money());
    EXPECT_THROW(list.Item(3), std::out_of_range);
}

TEST_F(CardiologistTest, KeepsAtMostFiveAndReadsAQuotedNumberSafely) {
    std::string rows;
    // Builds seven rows, types C and C2 to C7 with codes D1 to D7. The load stops at five, so the
    // last item is D5. The doubled quote in the SQL literal stores 24'009, the number asked for
    // below.
    for (int n = 1; n <= 7; ++n)
        rows += std::string(rows.empty() ? "" : ",") + "('24''009', 'D" + std::to_string(n) + "', 'C" +
                (n > 1 ? std::to_string(n) : "") + "')";
    Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType) VALUES " + rows);
    list.IdNum = "24'009";
    ASSERT_TRUE(list.LoadCardioInfo(*conn));
    EXPECT_EQ(list.count(), 5);
    EXPECT_EQ(list.Item(5).DoctorCode, "D5");
}

} // namespace
