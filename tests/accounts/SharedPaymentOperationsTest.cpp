// The shared payment operations on the demo's receipts: a doctor who serves in two roles is paid on the
// role's own row, a receipt's use keeps its doctors' payments while a hospital payment is changed, and the
// receipt prefix is the cashier's capital "OR".
#include <gtest/gtest.h>

#include <string>

#include "MoneyOf.h"
#include "accounts/frmSearchOR.h"
#include "app/AdditionalClass.h"
#include "app/QueriesPayment.h"
#include "app/Shared.h"
#include "platform/runtime/Convert.h"
#include "support/WindowFixture.h"

namespace {

using accountstest::M;  // amounts as plain numbers
using rt::Money;

class SharedPaymentOperations : public testsupport::WindowFixture<accounts::frmSearchOR> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // D001 is 24000701's physician (paid 1500 under OR-900101) and also its second surgeon.
        Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, MedicarePF) VALUES ('24000701', 'D001', 'S2', 4000)");
    }
    std::string RoleField(const char* docType, const char* column) {
        return Scalar(std::string("SELECT isnull(") + column + ", '') FROM tbMedDoctors WHERE IDNum = '24000701' "
                      "AND DocCode = 'D001' AND DocType = '" + docType + "'");
    }
};

TEST_F(SharedPaymentOperations, ADoctorInTwoRolesIsPaidOnTheRolesRowOnly) {
    ASSERT_TRUE(app::AdditionalObject().SavePaymentDoctor("24000701", "OR-900101", "D001", M(2000), "03/20/2024", 10,
                                                          M(1800), "CLERK", "S2"));
    EXPECT_EQ(RoleField("S2", "Payment"), "2000");
    EXPECT_EQ(RoleField("S2", "Net"), "1800");
    EXPECT_EQ(RoleField("P", "Payment"), "1500"); // the physician's payment stays
    EXPECT_EQ(RoleField("P", "Net"), "1366.07");
    // Each role's payment counts once: the claim's doctors were paid 3500, the receipt used 6076 + 3500.
    EXPECT_EQ(app::GetDoctorsPaymentTotal("24000701"), M(3500));
    EXPECT_EQ(app::GetORPaymentTotal("OR-900101"), M(9576));
    // A role the doctor does not hold on the claim writes nothing.
    EXPECT_FALSE(app::AdditionalObject().SavePaymentDoctor("24000701", "OR-900101", "D001", M(1), "03/20/2024", 10,
                                                           M(1), "CLERK", "A"));
    EXPECT_EQ(app::GetDoctorsPaymentTotal("24000701"), M(3500));
}

TEST_F(SharedPaymentOperations, WithoutARoleEveryRowOfTheDoctorTakesThePaymentAsBefore) {
    ASSERT_TRUE(app::AdditionalObject().SavePaymentDoctor("24000701", "OR-900101", "D001", M(700), "03/20/2024", 0,
                                                          M(700), "CLERK"));
    EXPECT_EQ(RoleField("S2", "Payment"), "700");
    EXPECT_EQ(RoleField("P", "Payment"), "700");
}

TEST_F(SharedPaymentOperations, TheDoctorListNamesEachRoleOfADoctor) {
    auto rs = app::Connection().Open("Medicare.dbo.Medic_DoctorList_Patient '24000701', '1', ''");
    std::string roles;
    for (; !rs.IsEOF(); rs.MoveNext())
        roles += rs.Fields("DoctorID").Text() + ":" + rs.Fields("DocType").Text() + " ";
    EXPECT_EQ(roles, "D001:P D001:S2 ");
}

TEST_F(SharedPaymentOperations, ChangingAHospitalPaymentLeavesTheDoctorsPaymentsUnderTheReceiptCounted) {
    // OR-900101: 24000701's payment 6076.00 and its physician's 1500.00.
    struct Case {
        const char* excludeIdNum;
        int order;
        double used;
    } cases[] = {
        {"", 0, 6076 + 1500},        // a new payment: everything under the receipt
        {"24000701", 1, 1500},       // changing payment 1: it alone is left out
        {"24000701", 0, 1500},       // changing with no order known: the claim's hospital payments only
        {" 24000701 ", 2, 6076 + 1500}, // another order of the claim leaves nothing out
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::GetORPaymentTotal("OR-900101", c.excludeIdNum, c.order), M(c.used))
            << "'" << c.excludeIdNum << "' " << c.order;
}

TEST_F(SharedPaymentOperations, OnlyTheCapitalPrefixCountsAsTheReceiptsOwn) {
    std::string typed = "or-900101";
    EXPECT_FALSE(app::ValidateORNumber(typed));
    EXPECT_EQ(typed, "ORor-900101");
    EXPECT_EQ(app::Shared().ORAmount, "0");
    typed = "OR-900101";
    EXPECT_TRUE(app::ValidateORNumber(typed));
    EXPECT_EQ(app::Shared().ORAmount, "7576.00");
}

} // namespace
