// The work tables of the receivable reports over the demo hospital: which claims each fill lists, that a
// fill replaces only the signed-in user's rows, and the company and user lists of the company report.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/runtime/Text.h"
#include "support/DemoDatabase.h"

namespace reportstest {
namespace {

class ReceivableFillers : public ::testing::Test {
protected:
    std::shared_ptr<db::Connection> conn = testsupport::DemoConnection();

    std::set<std::string> Column(const std::string& sql) {
        std::set<std::string> out;
        for (auto rs = conn->Open(sql); !rs.IsEOF(); rs.MoveNext())
            out.insert(rs.Fields(0).Text());
        return out;
    }
    std::set<std::string> PaymentRows(const std::string& user) {
        return Column("Select IDNum from Medicare..tbMedRepPaymentStatus where UserID = '" + user + "'");
    }
    std::set<std::string> DailyRows(const std::string& user) {
        return Column("Select IDNum from Medicare..tbMedRepDaily where UserID = '" + user + "'");
    }
};

// Transmitted from October 2023 to March 2024: 23004410 (SSS, 6,200.00 claimed, 12,500.00 paid on
// 12/15/2023), 23004502 (GSIS, nothing paid), 23004598 and 24000066 (type 6, nothing paid), 24000010B
// (type 7, 1,450.00 paid on 03/01/2024), and on 03/01/2024 the SSS claims 24000701 and 24000702 (paid in
// full in March), 24000703 (9,000.00 paid) and 24000704 (nothing paid). 09000123 (transmitted March 2009,
// SSS) was paid its 6,200.00 in full in June 2009.
struct StatusCase {
    const char* statement;
    std::set<std::string> listed;
};

class PaymentStatusFill : public ReceivableFillers, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(PaymentStatusFill, ListsTheClaimsOfThatStatusForTheUser) {
    conn->Execute(GetParam().statement);
    EXPECT_EQ(PaymentRows("CLERK"), GetParam().listed) << GetParam().statement;
}

INSTANTIATE_TEST_SUITE_P(
    DemoPeriods, PaymentStatusFill,
    ::testing::Values(
        StatusCase{"MedicRep_GetOverPaidAll '10/01/2023','03/31/2024','1','CLERK'", {"23004410", "24000703"}},
        StatusCase{"MedicRep_GetUnderPaidAll '10/01/2023','03/31/2024','1','CLERK'", {"24000010B"}},
        StatusCase{"MedicRep_GetUnPaidAll '10/01/2023','03/31/2024','1','CLERK'",
                   {"23004502", "23004598", "24000066", "24000704", "24000801", "24000802"}},
        StatusCase{"MedicRep_GetFullyPaidAll '10/01/2023','03/31/2024','1','CLERK'", {"24000701", "24000702"}},
        // In January the March payment was not there yet.
        StatusCase{"MedicRep_GetUnderPaidAll '01/01/2024','01/31/2024','1','CLERK'", {}},
        // One member type: its position in the list (GSIS is the second).
        StatusCase{"MedicRep_GetUnPaid '10/01/2023','03/31/2024','2','CLERK'", {"23004502"}},
        StatusCase{"MedicRep_GetUnPaid '10/01/2023','03/31/2024','6','CLERK'", {"23004598", "24000066"}},
        StatusCase{"MedicRep_GetUnderPaid '10/01/2023','03/31/2024','7','CLERK'", {"24000010B"}},
        StatusCase{"MedicRep_GetFullyPaid '03/01/2024','03/31/2024','1','CLERK'", {"24000701", "24000702"}},
        StatusCase{"MedicRep_GetFullyPaid '03/01/2009','03/31/2009','1','CLERK'", {}},
        StatusCase{"MedicRep_GetFullyPaidUpdated '03/01/2009','03/31/2009','1','CLERK'", {"09000123"}},
        // Position 0: every member type.
        StatusCase{"MedicRep_GetUnPaidUpdated '10/01/2023','03/31/2024','0','CLERK'",
                   {"23004502", "23004598", "24000066", "24000704", "24000801", "24000802"}},
        // As the claims stood at the end of October 2023 (the payment came in December) and as they stand
        // now.
        StatusCase{"MedicRep_GetOverPaid '10/01/2023','10/31/2023','1','CLERK'", {}},
        StatusCase{"MedicRep_GetUnPaid '10/01/2023','10/31/2023','1','CLERK'", {"23004410"}},
        StatusCase{"MedicRep_GetOverPaidUpdated '10/01/2023','10/31/2023','1','CLERK'", {"23004410"}},
        StatusCase{"MedicRep_GetUnPaidUpdated '10/01/2023','10/31/2023','1','CLERK'", {}}));

TEST_F(ReceivableFillers, PaymentStatusRowCarriesClaimPaymentsAndBalance) {
    conn->Execute("MedicRep_GetUnderPaidAll '01/01/2024','03/31/2024','1','CLERK'");
    auto rs = conn->Open("Select HospitalClaim, Payments, Balance, Status, Confinement, PatientName from "
                         "Medicare..tbMedRepPaymentStatus where UserID = 'CLERK'");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_DOUBLE_EQ(rs.Fields("HospitalClaim").ToDouble(), 6200.0);
    EXPECT_DOUBLE_EQ(rs.Fields("Payments").ToDouble(), 1450.0);
    EXPECT_DOUBLE_EQ(rs.Fields("Balance").ToDouble(), 4750.0);
    EXPECT_EQ(rs.Fields("Status").Text(), "UNDERPAID");
    EXPECT_EQ(rs.Fields("Confinement").Text(), "01/05/2024 - 01/05/2024");
}

// Two clerks at once: each fill and each clean-up touches only its own user's rows, and a second fill
// (also after a run whose clean-up never came) shows nothing of the first.
TEST_F(ReceivableFillers, TwoUsersNeverSeeEachOthersRows) {
    conn->Execute("MedicRep_GetUnPaidAll '10/01/2023','03/31/2024','1','CLERK'");
    conn->Execute("MedicRep_GetOverPaidAll '10/01/2023','03/31/2024','1','SUPER'");
    EXPECT_EQ(PaymentRows("CLERK"), (std::set<std::string>{"23004502", "23004598", "24000066", "24000704", "24000801", "24000802"}));
    EXPECT_EQ(PaymentRows("SUPER"), (std::set<std::string>{"23004410", "24000703"}));

    conn->Execute("MedicRep_GetUnderPaidAll '10/01/2023','03/31/2024','1','CLERK'");
    EXPECT_EQ(PaymentRows("CLERK"), (std::set<std::string>{"24000010B"}));
    EXPECT_EQ(PaymentRows("SUPER"), (std::set<std::string>{"23004410", "24000703"}));

    conn->Execute("MedicRep_DeleteUnderPaid 'CLERK'");
    EXPECT_TRUE(PaymentRows("CLERK").empty());
    EXPECT_EQ(PaymentRows("SUPER"), (std::set<std::string>{"23004410", "24000703"}));

    conn->Execute("Medicare..MedicRep_DailyMedicareNew '01/01/2024','03/31/2024','CLERK'");
    conn->Execute("Medicare..MedicRep_IPDailyMedicareNew '01/01/2024','03/31/2024','SUPER'");
    const auto clerk = DailyRows("CLERK");
    conn->Execute("Medicare..MedicRep_OPDailyMedicareNew '01/01/2024','03/31/2024','CLERK'");
    EXPECT_NE(DailyRows("CLERK"), clerk);
    for (const auto& id : DailyRows("CLERK"))
        EXPECT_NE(id.find_first_not_of("0123456789"), std::string::npos) << id << " is not a registration";
    for (const auto& id : DailyRows("SUPER"))
        EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos) << id << " is not an admission";
}

// A fill refused (a period that is not a date, no user) changes nothing of what the user had.
TEST_F(ReceivableFillers, RefusedFillKeepsTheTableAsItWas) {
    conn->Execute("MedicRep_GetUnPaidAll '10/01/2023','03/31/2024','1','CLERK'");
    EXPECT_THROW(conn->Execute("MedicRep_GetOverPaidAll '13/45/2023','03/31/2024','1','CLERK'"), db::Error);
    EXPECT_THROW(conn->Execute("MedicRep_GetOverPaidAll '10/01/2023','03/31/2024','1',''"), db::Error);
    EXPECT_THROW(conn->Execute("Medicare..MedicRep_DailyMedicareNew '','03/31/2024','CLERK'"), db::Error);
    EXPECT_EQ(PaymentRows("CLERK"), (std::set<std::string>{"23004502", "23004598", "24000066", "24000704", "24000801", "24000802"}));
}

// The in-patients and the out-patients of a period make up all its discharges, and every row's total is
// its deductions and fees.
TEST_F(ReceivableFillers, DailyDeductionsSplitIntoInAndOutPatients) {
    conn->Execute("Medicare..MedicRep_DailyMedicareNew '01/01/2024','06/30/2024','CLERK'");
    const auto all = DailyRows("CLERK");
    ASSERT_FALSE(all.empty());
    EXPECT_TRUE(all.count("24000150")) << "discharged 03/05/2024";
    EXPECT_TRUE(all.count("24000530B")) << "seen 03/04/2024";
    EXPECT_FALSE(all.count("24000123")) << "still confined";
    conn->Execute("Medicare..MedicRep_IPDailyMedicareNew '01/01/2024','06/30/2024','CLERK'");
    auto both = DailyRows("CLERK");
    conn->Execute("Medicare..MedicRep_OPDailyMedicareNew '01/01/2024','06/30/2024','CLERK'");
    for (const auto& id : DailyRows("CLERK"))
        EXPECT_TRUE(both.insert(id).second) << id << " is both in- and out-patient";
    EXPECT_EQ(both, all);

    auto rs = conn->Open("Select count(*) from Medicare..tbMedRepDaily where abs(Total - (RoomBoard + Drugs + "
                         "Others + ORFee + PF)) > 0.001");
    EXPECT_EQ(rs.Fields(0).ToDouble(), 0);
}

// Each entry of the company list: the name in its first 100 characters, the account number after them
// (whole, even when it is longer than 10 characters).
TEST_F(ReceivableFillers, CompanyEntriesSplitIntoNameAndAccount) {
    std::vector<std::string> entries;
    for (auto rs = conn->Open("Medic_GetMedicareCompanyWithPHICUnderPaid '', ''"); !rs.IsEOF(); rs.MoveNext())
        entries.push_back(rs.Fields("Company").Text());
    ASSERT_FALSE(entries.empty());
    bool bayanihan = false;
    for (const auto& e : entries) {
        ASSERT_GE(e.size(), 110u) << e;
        if (rt::Trim(e.substr(0, 100)) == "BAYANIHAN SHIPPING LINES, INC.") {
            bayanihan = true;
            EXPECT_EQ(rt::Trim(e.substr(100)), "20-200000001-1");
        }
    }
    EXPECT_TRUE(bayanihan) << "CASTRO's claim (03/2024) is not paid";

    // A period with no discharge of a member with an employer lists nobody.
    auto none = conn->Open("Medic_GetMedicareCompanyWithPHICUnderPaid '01/01/2001', '01/31/2001'");
    EXPECT_TRUE(none.IsEOF());
    EXPECT_FALSE(conn->Open("Medic_GetMedicareCompany").IsEOF());
}

TEST_F(ReceivableFillers, UserListHoldsTheClaimsOfficeOnly) {
    std::set<std::string> names = Column("Medic_GetMedicareUser");
    bool clerk = false;
    for (const auto& n : names) {
        if (n.find("O'BRIEN") != std::string::npos) clerk = true;
        EXPECT_EQ(n.find("DIZON"), std::string::npos) << "a nurse is listed";
        EXPECT_EQ(n.find("LIM"), std::string::npos) << "a billing clerk is listed";
    }
    EXPECT_TRUE(clerk);
}

} // namespace
} // namespace reportstest
