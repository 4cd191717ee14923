// The member-type list of the receipt lists, the payment status by patient and the nearly elapsed claims:
// one list of the suite's member types by name, in order, whose chosen entry goes to the server as its
// position from 1; a caller hands the payment status its choice counted from 0. And the receipt lists'
// payment summary takes the receipt's amount by the rule every payment window uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accounts/FollowUpFixture.h"
#include "accounts/frmMedPaymentByPatient.h"
#include "accounts/frmNearlyElapsedClaims.h"
#include "accounts/frmORList.h"
#include "suite/Components.h"
#include "suite/MemberTypeChoice.h"
#include "support/ProcSpy.h"

namespace {

// The demo's member types, in code order.
const std::vector<std::string> kDemoTypes = {"SSS",         "GSIS",         "OWWA",         "INDIGENT",
                                              "SSS-RETIREE", "GSIS-RETIREE", "SELF-EMPLOYED"};

std::vector<std::string> Names(const ui::ComboBox& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.ListCount(); ++i)
        out.push_back(list.List(i));
    return out;
}

// The suite's own rules of the list, on a combo box of a bare form.
class MemberTypeChoiceTest : public accountstest::FollowUpFixture<accounts::frmORList> {};

TEST_F(MemberTypeChoiceTest, NamesInOrderCodesFromOneAndHandedPositionsFromZero) {
    ui::Form form("frmBare");
    ui::ComboBox list{form, "cmbType"};
    suite::FillMemberTypeList(list, app::Shared().MedicareTypeList.get());
    EXPECT_EQ(Names(list), kDemoTypes);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(suite::MemberTypeCode(list), ""); // nothing chosen: no type, never "0"
    list.ListIndex(3);
    EXPECT_EQ(suite::MemberTypeCode(list), "4");
    struct Case {
        const char* handed;
        int index;
    };
    for (const Case& c : {Case{"0", 0}, Case{" 3 ", 3}, Case{"6", 6}, Case{"7", -1}, Case{"-1", -1}, Case{"", -1},
                          Case{"2.5", -1}, Case{"ALL", -1}}) {
        SCOPED_TRACE(c.handed);
        EXPECT_EQ(suite::MemberTypeListIndex(list, c.handed), c.index);
    }
    // No component: an empty list, whatever it held.
    suite::FillMemberTypeList(list, nullptr);
    EXPECT_EQ(list.ListCount(), 0);
}

// Each window lists the same names and sends the chosen one's position from 1.
TEST_F(MemberTypeChoiceTest, EveryWindowSendsThePositionOfTheChosenType) {
    {
        SCOPED_TRACE("receipt lists");
        testsupport::ProcSpy spy("Medic_ORList");
        auto& w = ui::Forms::Get<accounts::frmORList>();
        w.ReportType = 2;
        w.Load();
        w.Activate();
        EXPECT_EQ(Names(w.cmbType), kDemoTypes);
        spy.calls.clear();
        w.cmbType.ListIndex(3);
        w.cmbType.Click();
        ASSERT_FALSE(spy.calls.empty());
        EXPECT_EQ(spy.calls.back()[0].Text(), "4");
        w.Unload();
    }
    {
        SCOPED_TRACE("nearly elapsed claims");
        testsupport::ProcSpy spy("Medic_CheckNearlyElapsedClaims");
        auto& w = ui::Forms::Get<accounts::frmNearlyElapsedClaims>();
        w.Load();
        EXPECT_EQ(Names(w.cmbType), kDemoTypes);
        w.cmbType.ListIndex(6);
        w.cmbType.Click();
        ASSERT_FALSE(spy.calls.empty());
        EXPECT_EQ(spy.calls.back()[0].Text(), "7");
        EXPECT_EQ(w.strtype, "7");
        w.Unload();
    }
    {
        SCOPED_TRACE("payment status by patient, handed its choice from 0");
        struct Case {
            const char* handed;
            const char* sent;
            const char* shown;
        };
        for (const Case& c : {Case{"3", "4", "INDIGENT"}, Case{"0", "1", "SSS"}, Case{"9", "", ""}}) {
            SCOPED_TRACE(c.handed);
            testsupport::ProcSpy spy("MedicRep_GetPaymentUnderPaid");
            auto& w = ui::Forms::Get<accounts::frmMedPaymentByPatient>();
            w.ReportType = "1";
            w.FromReport = true;
            w.MedType = c.handed;
            w.PatientType = "0";
            w.StartDate = rt::DateTime::FromParts(2023, 1, 1);
            w.EndDate = rt::DateTime::FromParts(2024, 12, 31);
            w.ViewAll = false;
            w.Load();
            EXPECT_EQ(Names(w.cmbType), kDemoTypes);
            EXPECT_EQ(w.cmbType.Text(), c.shown);
            ASSERT_TRUE(w.cmdsearch.UserClick());
            ASSERT_EQ(spy.calls.size(), 1u);
            EXPECT_EQ(spy.calls[0][2].Text(), c.sent);
            w.Unload();
        }
    }
}

// At the hospital that prints the receipt's payment summary, the receipt's amount is the one the payment
// windows take for it (the number as the cashier keeps it), and the member type goes by its code. A payment
// posted under another spelling of the receipt ("777") is the same receipt: listed once, under the cashier's
// number.
TEST_F(MemberTypeChoiceTest, ThePaymentSummaryTakesTheReceiptByTheSharedRule) {
    app::Shared().ClientName = "GEBA";
    Seed("UPDATE patient_data.tbHospitalInfo SET ClientName = 'GEBA'");
    Seed("INSERT INTO billing.tbCashORMaster (RefNum, RevenueID, IDNum, CheckAmount, Amount) VALUES "
         "('OR777N', 'CP', 'PHIC', 5000.50, 1)");
    Seed("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax) VALUES "
         "('24000702', 2, 'OR777N', '2024-05-02', 100, 0), ('24000703', 2, '777', '2024-05-03', 50, 0)");
    Seed("UPDATE tbMedPatient SET MemberType = '4' WHERE IDNum IN ('24000702', '24000703')");
    auto& w = ui::Forms::Get<accounts::frmORList>();
    w.ReportType = 2;
    w.Load();
    w.Activate();
    w.cmbType.ListIndex(3);
    w.cmbType.Click();
    int row = -1;
    for (int r = 1; r < w.flexMSHORList.Rows(); ++r) {
        EXPECT_NE(w.flexMSHORList.TextMatrix(r, 0), "777") << "a spelling listed as a receipt of its own";
        if (w.flexMSHORList.TextMatrix(r, 0) == "OR777N") row = r;
    }
    ASSERT_NE(row, -1) << "receipt not listed";
    w.flexMSHORList.Row(row);
    double total = -1;
    std::string type, number;
    desk.OnModal("frmView3", [&](ui::Form& f) {
        total = shell::WindowCatalogue::Get("frmView3", "TotalORAmount").ToDouble();
        type = shell::WindowCatalogue::Get("frmView3", "MemberType").Text();
        number = shell::WindowCatalogue::Get("frmView3", "ORNumber").Text();
        f.Unload();
    });
    w.cmdGenerate.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_DOUBLE_EQ(total, 5000.50);
    EXPECT_EQ(type, "4"); // INDIGENT is the fourth type, whatever its name
    EXPECT_EQ(number, "OR777N");
    w.Unload();
}

} // namespace
