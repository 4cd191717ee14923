// The report work-table procedures, run as the windows send them, on the program's schema.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/runtime/Format.h"

namespace {

// Runs the procedures that fill and clear the statement work table, then reads that table back to
// check its lines. SetUp seeds in-patient and out-patient bills, one exam description and one
// admission. The filling calls copy a bill into tbMedRepCharges under an admission and a user, and
// Rows turns the stored lines into strings for comparison. The last test differs: its procedure
// returns its facts directly as a recordset.
class ReportTables : public ::testing::Test {
protected:
    void SetUp() override {
        c = db::Connection::OpenInMemory();
        // The LB002 charge is a day older than the others but is inserted after them, so the
        // numbered lines cannot simply follow insertion order.
        c->engine().Exec("INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, "
                         "TransDate) VALUES "
                         "('24000030', 'PH', 'MED1', 120.50, 2, '2024-01-10 09:00:00'), "
                         "('24000030', 'LB', 'LB001', 350, 1, '2024-01-10 10:00:00'), "
                         "('24000030', 'LB', 'LB002', 99, 1, '2024-01-09 10:00:00'), "
                         "('24000031', 'PH', 'MED9', 10, 1, '2024-01-10 09:00:00')");
        c->engine().Exec(
            "INSERT INTO billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, Amount, Quantity) VALUES "
            "('24000501B', 'XR', 'XR9', 480, 1)");
        // Only LB001 gets a description; the other items show their ItemID in its place.
        c->engine().Exec("INSERT INTO build_file.tbCoLabExam (LabExamID, Description, RevenueID) VALUES "
                         "('LB001', 'COMPLETE BLOOD COUNT', 'LB')");
        c->engine().Exec(
            "INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID) "
            "VALUES ('24000030', 'H1', '2024-01-09 08:05:00', NULL, 'ACC-1', '301-A')");
    }
    // IDNum, UserID, LineNum, RevenueID, ItemID, Description, Quantity, Amount of the statement rows.
    std::vector<std::string> Rows(const std::string& where = "1 = 1") {
        // The condition is pasted into the statement as it stands, and the fixed ordering makes
        // whole lists comparable. A row reads like 24000030|CLERK|3|MED1|MED1|120.50.
        auto rs = c->Open("select * from Medicare..tbMedRepCharges where " + where +
                          " order by IDNum, UserID, LineNum");
        std::vector<std::string> rows;
        for (; !rs.IsEOF(); rs.MoveNext())
            rows.push_back(rs.Fields("IDNum").Text() + "|" + rs.Fields("UserID").Text() + "|" +
                           rs.Fields("LineNum").Text() + "|" + rs.Fields("ItemID").Text() + "|" +
                           rs.Fields("Description").Text() + "|" + rt::Format(rs.Fields("Amount"), "0.00"));
        return rows;
    }
    std::shared_ptr<db::Connection> c;
};

// LB001 comes before MED1 although it was charged an hour later, so the order is not by time
// alone. MED1 keeps its billed 120.50 and is not multiplied by its quantity of 2.
TEST_F(ReportTables, ChargesPatientFillsTheStatementInItsOrderForTheUser) {
    c->Execute("Medicare..Medic_ChargesPatient '24000030','CLERK'");
    // The padded number must still find the bill, and this fill must leave CLERK's lines in place.
    c->Execute("Medic_ChargesPatient ' 24000030 ','SUPER'");
    EXPECT_EQ(Rows("UserID = 'CLERK'"),
              (std::vector<std::string>{"24000030|CLERK|1|LB002|LB002|99.00",
                                        "24000030|CLERK|2|LB001|COMPLETE BLOOD COUNT|350.00",
                                        "24000030|CLERK|3|MED1|MED1|120.50"}));
    EXPECT_EQ(Rows("UserID = 'SUPER'").size(), 3u);
    // A second fill replaces the user's lines instead of adding to them.
    c->Execute("Medicare..Medic_ChargesPatient '24000030','CLERK'");
    EXPECT_EQ(Rows("UserID = 'CLERK'").size(), 3u);
}

TEST_F(ReportTables, ClearTableEmptiesOnlyThatAdmissionAndUser) {
    c->Execute("Medicare..Medic_ChargesPatient '24000030','CLERK'");
    c->Execute("Medicare..Medic_ChargesPatient '24000030','SUPER'");
    c->Execute("Medicare..Medic_ChargesPatient '24000031','CLERK'");
    // The two other fills differ from this call in one key each, the user or the admission, so
    // clearing by a single key would fail a check below.
    c->Execute("Medicare..Medic_ChargesClearTable '24000030','CLERK'");
    EXPECT_TRUE(Rows("IDNum = '24000030' and UserID = 'CLERK'").empty());
    EXPECT_EQ(Rows("IDNum = '24000030' and UserID = 'SUPER'").size(), 3u);
    EXPECT_EQ(Rows("IDNum = '24000031'").size(), 1u);
}

TEST_F(ReportTables, ChargesPatientOPReadsTheOutPatientBill) {
    c->Execute("Medic_ChargesPatientOP '24000501B','CLERK'");
    // Rows is called without a filter, so this also proves that nothing else was written to the
    // table.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"24000501B|CLERK|1|XR9|XR9|480.00"}));
}

TEST_F(ReportTables, AddInfoPart34ReadsTheAdmissionsFacts) {
    auto rs = c->Open("Medicare..MedicRep_AddInfo_Part34 '24000030'");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.Fields("Confinement").Text(), "301-A");
    EXPECT_EQ(rs.Fields("AccountNumber").Text(), "ACC-1");
    EXPECT_EQ(rt::Format(rs.Fields("AdmDate"), "MM/dd/yyyy hh:mm am/pm"), "01/09/2024 08:05 am");
    EXPECT_TRUE(rs.Fields("DCRDate").IsNull());
    // This number exists only in the out-patient bill and has no admission row, so the result is
    // empty.
    EXPECT_TRUE(c->Open("Medicare..MedicRep_AddInfo_Part34 '24000501B'").IsEOF());
}

} // namespace
