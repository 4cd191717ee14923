// The payment rows and the receipts: posting answers the row's own order, every writer names its row by claim,
// receipt and order, and a receipt's balance has one rule.
#include <gtest/gtest.h>

#include <string>

#include "MoneyOf.h"
#include "accounts/MoneyEntry.h"
#include "accounts/frmSearchOR.h"
#include "app/QueriesPayment.h"
#include "app/Shared.h"
#include "platform/db/Error.h"
#include "platform/runtime/Convert.h"
#include "suite/ClaimObject.h"
#include "support/WindowFixture.h"

namespace {

using accounts::frmSearchOR;
using accountstest::M;  // amounts as plain numbers
using rt::Money;

class PaymentRecords : public testsupport::WindowFixture<frmSearchOR> {
protected:
    db::Connection& C() { return app::Connection(); }
    std::string Post(const std::string& idNum, double amount, const std::string& orNumber) {
        auto order = app::Shared().ClassMedicareObject->Payments.AddPayment(idNum, M(amount),
                                                                           rt::DateTime::FromParts(2024, 3, 14),
                                                                           orNumber, "CLERK");
        return std::to_string(order);
    }
};

TEST_F(PaymentRecords, PostingAnswersTheOrderOfTheRowItPostedEvenBesideAnEqualAmount) {
    EXPECT_EQ(Post("24000704", 3000, "OR-900303"), "1");
    EXPECT_EQ(Post("24000704", 3000, "OR-900303"), "2");
    // The split of the second lands on the second, not on the first of the same amount.
    app::PaymentSplit s;
    s.IdNum = "24000704";
    s.ORNumber = "OR-900303";
    s.RoomBoard = M(3000);
    s.Tax = M(60);
    s.DatePaid = rt::DateTime::FromParts(2024, 3, 14);
    s.EmployeeCode = "CLERK";
    s.PaymentOrder = 2;
    s.APVNum = "apv-2";
    app::UpdatePayment(s);
    EXPECT_EQ(Scalar("SELECT RoomBoardAmt FROM tbMedPayment WHERE IdNum = '24000704' AND PaymentOrder = 1"), "0");
    EXPECT_EQ(Scalar("SELECT RoomBoardAmt FROM tbMedPayment WHERE IdNum = '24000704' AND PaymentOrder = 2"), "3000");
    EXPECT_EQ(Scalar("SELECT APVNum FROM tbMedPayment WHERE IdNum = '24000704' AND PaymentOrder = 2"), "APV-2");
    // A split for a row that is not there is refused, never written elsewhere.
    s.PaymentOrder = 7;
    EXPECT_THROW(app::UpdatePayment(s), db::Error);
}

TEST_F(PaymentRecords, EditAndDeleteChangeTheOneRowOfTheirOrder) {
    Post("24000704", 3000, "OR-900303");
    Post("24000704", 3000, "OR-900303");
    auto rs = C().Open("Medicare..Medic_EditPayment '24000704', 2500, '03/14/2024', 'OR-900303', 'OR-900303', 'CLERK', '2'");
    EXPECT_EQ(rs.Fields("RowsChanged").Text(), "1");
    EXPECT_EQ(Scalar("SELECT Amount FROM tbMedPayment WHERE IdNum = '24000704' AND PaymentOrder = 1"), "3000");
    EXPECT_EQ(Scalar("SELECT Amount FROM tbMedPayment WHERE IdNum = '24000704' AND PaymentOrder = 2"), "2500");
    // The wrong previous receipt changes nothing, and says so.
    rs = C().Open("Medicare..Medic_EditPayment '24000704', 1, '03/14/2024', 'OR-X', 'OR-900101', 'CLERK', '1'");
    EXPECT_EQ(rs.Fields("RowsChanged").Text(), "0");
    // The list deletes the chosen payment; the batch's two-argument call removes all of the claim's on the receipt.
    rs = C().Open("Medicare..Medic_DeletePayments '24000704', 'OR-900303', '1'");
    EXPECT_EQ(rs.Fields("RowsChanged").Text(), "1");
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedPayment WHERE IdNum = '24000704'"), "1");
    EXPECT_EQ(Scalar("SELECT PaymentOrder FROM tbMedPayment WHERE IdNum = '24000704'"), "2");
    C().Execute("Medicare..Medic_DeletePayments '24000704', 'OR-900303'");
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedPayment WHERE IdNum = '24000704'"), "0");
}

TEST_F(PaymentRecords, AReceiptIsFoundByTheHospitalsFormOfItsNumber) {
    struct Case {
        const char* client;
        std::string typed, normalised;
        bool found;
        const char* amount;
    } cases[] = {
        {"DEMO", "-900101", "OR-900101", true, "7576.00"}, // "OR" put in front of a copy
        {"DEMO", "OR-900202", "OR-900202", true, "18000.00"},
        {"DEMO", "OR-999999", "OR-999999", false, "0"},
        {"QTRV", "-900101", "-900101", false, "0"},        // taken as typed
        {"GEBA", "OR-900101", "OR-900101N", false, "0"},    // receipts end in "N"
    };
    for (const auto& c : cases) {
        app::Shared().ClientName = c.client;
        std::string n = c.typed;
        EXPECT_EQ(app::ValidateORNumber(n), c.found) << c.client << " " << c.typed;
        EXPECT_EQ(n, c.normalised) << c.client;
        EXPECT_EQ(app::Shared().ORAmount, c.amount) << c.client << " " << c.typed;
    }
}

TEST_F(PaymentRecords, AReceiptsBalanceIsItsAmountLessThePaymentsAndTheDoctorsPaymentsUnderIt) {
    // OR-900101: 7576.00 less 6076.00 (the payment's net) less 1500.00 (the physician).
    EXPECT_EQ(app::ReceiptBalance(M(7576), "OR-900101"), Money());
    // OR-900202: 18000.00 less 6076.00 and 9000.00.
    EXPECT_EQ(app::ReceiptBalance(M(18000), "OR-900202"), M(2924));
    // Changing 24000703's payment: it is not counted against itself.
    EXPECT_EQ(app::ReceiptBalance(M(18000), "OR-900202", "24000703", 1), M(11924));
    // The tax is not taken off a second time.
    EXPECT_EQ(app::GetORPaymentTotal("OR-900101"), M(7576));
    // WEZ counts the payments net of its deductions (0.02 per cent and 0.2 per cent), in centavos.
    app::Shared().ClientName = "WEZ";
    Seed("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, Amount, Tax) VALUES ('24000704', 1, 'OR-W', 500, 0);"
         "UPDATE tbMedDoctors SET OrNumber = 'OR-W', Payment = 100 WHERE IDNum = '24000150' AND DocCode = 'D001'");
    EXPECT_EQ(app::ReceiptBalance(M(700), "OR-W"), M(100.30));
}

TEST_F(PaymentRecords, TheMoneyBoxesTakeOnlyAmounts) {
    ui::Form f("frm");
    ui::TextBox box(f, "box");
    box.MaxLength(10);
    auto key = [&](const std::string& text, int caret, char k) {
        box.Text(text);
        box.SelStart(caret);
        int a = k;
        accounts::StrictAmountKey(box, a);
        return a;
    };
    EXPECT_EQ(key("12.34", 5, '5'), 0);   // a third decimal
    EXPECT_EQ(key("1.5", 1, '0'), '0');   // before the point
    EXPECT_EQ(key("1.5", 3, '.'), 0);     // a second point
    EXPECT_EQ(key("1", 1, 'x'), 0);
    EXPECT_EQ(key("1234567890", 10, '1'), 0); // full
    EXPECT_EQ(accounts::BoxAmount("1,500.00"), M(1500));
    EXPECT_EQ(accounts::BoxAmount("1,5OO"), Money());
    desk.ExpectMsgBox("\"1,5OO\" in Room and Board is not an amount. Please type the amount again.", ui::vbOK, "MESSAGE");
    box.Text("1,5OO");
    EXPECT_FALSE(accounts::ReadBoxAmount(box, "Room and Board"));
    box.Text("1,500.00");
    EXPECT_EQ(*accounts::ReadBoxAmount(box, "Room and Board"), M(1500));
}

// ---- The receipt picker --------------------------------------------------------------------------------

TEST_F(PaymentRecords, ThePickerListsTheReceiptsOfThePeriodAndHandsOneBack) {
    auto& w = Window();
    w.Load();
    ASSERT_TRUE(w.dpStart.UserSetValue(rt::DateTime::FromParts(2024, 3, 1)));
    ASSERT_TRUE(w.dpEnd.UserSetValue(rt::DateTime::FromParts(2024, 3, 12)));
    // OR-900101 and OR-900202 (its two lines summed) up to the last moment of the end day.
    ASSERT_EQ(w.grdOR.Rows(), 3);
    EXPECT_EQ(w.grdOR.TextMatrix(1, 1), "OR-900101");
    EXPECT_EQ(w.grdOR.TextMatrix(2, 1), "OR-900202");
    EXPECT_EQ(w.grdOR.TextMatrix(2, 2), "03/12/2024");
    EXPECT_EQ(rt::AmountOrZero(w.grdOR.TextMatrix(2, 3)), 18000);
    ASSERT_TRUE(w.grdOR.UserDblClickCell(2, 1));
    EXPECT_TRUE(w.OK);
    EXPECT_EQ(w.ORNumber, "OR-900202");
    EXPECT_EQ(w.ORAmount, M(18000));
    EXPECT_FALSE(w.IsLoaded());
}

TEST_F(PaymentRecords, AReceiptWithoutAmountsIsPickedAsZeroAndAnEmptyPeriodLeavesNothingToPick) {
    Seed("INSERT INTO billing.tbBillOPDailyOut (IDNum, RevenueID, RefNum, TransDate, Amount) VALUES "
         "('PHIC', 'CP', 'OR-NULL', '2024-03-20 08:00:00', NULL)");
    auto& w = Window();
    w.Load();
    ASSERT_TRUE(w.dpStart.UserSetValue(rt::DateTime::FromParts(2024, 3, 20)));
    ASSERT_TRUE(w.dpEnd.UserSetValue(rt::DateTime::FromParts(2024, 3, 31)));
    ASSERT_EQ(w.grdOR.Rows(), 2);
    EXPECT_EQ(w.grdOR.TextMatrix(1, 1), "OR-NULL");
    ASSERT_TRUE(w.grdOR.UserDblClickCell(1, 1));
    EXPECT_TRUE(w.OK);
    EXPECT_EQ(w.ORAmount, Money());

    w.Load();
    ASSERT_TRUE(w.dpStart.UserSetValue(rt::DateTime::FromParts(2020, 1, 1)));
    ASSERT_TRUE(w.dpEnd.UserSetValue(rt::DateTime::FromParts(2020, 1, 2)));
    EXPECT_EQ(w.grdOR.TextMatrix(1, 1), "");
    w.grdOR.Row(1);
    w.lblSelect.Click();
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_FALSE(w.OK);
    w.lblCancel.Click();
    EXPECT_FALSE(w.OK);
}

TEST_F(PaymentRecords, AStartAfterTheEndIsRefused) {
    auto& w = Window();
    w.Load();
    // Both pickers open on today; a start after today is refused and the start goes back to today.
    desk.ExpectMsgBox("Invalid Date! Start date must be lower than the end date.", ui::vbOK, "OR LIST");
    ASSERT_TRUE(w.dpStart.UserSetValue(rt::Today().AddDays(1)));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.dpStart.Value(), rt::Today());
    ASSERT_TRUE(w.dpStart.UserSetValue(rt::DateTime::FromParts(2024, 3, 1)));
    desk.ExpectMsgBox("Invalid Date! End date must be higher than the start date.", ui::vbOK, "OR LIST");
    ASSERT_TRUE(w.dpEnd.UserSetValue(rt::DateTime::FromParts(2024, 2, 1)));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.dpEnd.Value(), rt::Today());
}

} // namespace
