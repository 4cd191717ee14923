// The payment entry's typed boxes keep their rule however the clerk leaves them (Enter, Tab, a click on
// another box, a click on Save): the receipt number is checked and the withholding tax worked out alike, at
// each hospital whose payments the window branches on (the demo's; GRUX, which withholds no tax; RUJ, which
// posts the tax with the payment).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PaymentRoad.h"
#include "accounts/MoneyEntry.h"
#include "app/QueriesPayment.h"
#include "claims/PaymentAllocation.h"

namespace {

using accounts::frmPayment;
using accounts::frmPaymentList;

enum class PaymentLeave { Enter, Tab, ClickBox, ClickSave };
const char* PaymentLeaveName(PaymentLeave l) {
    static const char* names[] = {"Enter", "Tab", "a click on another box", "a click on Save"};
    return names[static_cast<int>(l)];
}

class PaymentBoxesLeft : public accountstest::PaymentRoad, public ::testing::WithParamInterface<const char*> {
protected:
    PaymentBoxesLeft() { client_ = GetParam(); }
    bool Withholds() const { return client_ != "GRUX"; }

    // "&New" in the list of 24000704 (unpaid); `work` runs in the payment window.
    void NewPayment(const std::function<void(frmPayment&)>& work) {
        Seed("DELETE FROM tbMedPayment WHERE IdNum = '24000704'");
        PaymentList("24000704", [&](frmPaymentList& list) {
            desk.OnModal<frmPayment>("frmPayment", [&](frmPayment& p) {
                work(p);
                if (p.IsLoaded()) p.cmdCancel.UserClick();
            });
            ASSERT_TRUE(list.cmdNew.UserClick());
        });
    }
    // The box is left the way `l` says; `other` is the box a click lands on.
    static void LeaveBy(frmPayment& p, PaymentLeave l, ui::TextBox& other) {
        switch (l) {
        case PaymentLeave::Enter:
            p.Type("\r");
            break;
        case PaymentLeave::Tab:
            p.Type("\t");
            break;
        case PaymentLeave::ClickBox:
            other.UserClick();
            break;
        case PaymentLeave::ClickSave:
            p.cmdSave.UserClick();
            break;
        }
    }
};

// 250.00 typed as the O.R. share: the payment is its parts less 2 % (245.00 and 5.00) where the hospital
// withholds tax, 250.00 and no tax where it does not; the figures shown are the figures stored, and the
// net and the tax make the parts, whichever way the box was left.
TEST_P(PaymentBoxesLeft, TheTaxIsWorkedOutHoweverTheORShareIsLeft) {
    const rt::Money gross = rt::Money::FromDouble(250);
    const rt::Money tax = claims::PaymentTax(gross, Withholds());
    for (PaymentLeave l : {PaymentLeave::Enter, PaymentLeave::Tab, PaymentLeave::ClickBox, PaymentLeave::ClickSave}) {
        SCOPED_TRACE(PaymentLeaveName(l));
        NewPayment([&](frmPayment& p) {
            TypeInto(p, p.txtPayment, "OR-900303", true);
            TypeInto(p, p.txtORAmt, "250");
            LeaveBy(p, l, p.txtAPVNum);
            if (l != PaymentLeave::ClickSave) {
                EXPECT_EQ(accounts::BoxAmount(p.txtTax.Text()), tax);
                EXPECT_EQ(accounts::BoxAmount(p.txtEntry.Text()), gross - tax);
                EXPECT_EQ(p.txtORAmount.Text(), rt::Format(rt::Money::FromDouble(6076) - (gross - tax), "#######0.00"))
                    << "the receipt's balance after the net payment";
                ASSERT_TRUE(p.cmdSave.UserClick());
            }
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ASSERT_EQ(PaymentCount("24000704"), 1);
        EXPECT_EQ(rt::Money::FromDouble(std::stod(Payment("24000704", 1, "Amount"))), gross - tax);
        EXPECT_EQ(rt::Money::FromDouble(std::stod(Payment("24000704", 1, "Tax"))), tax);
        EXPECT_EQ(rt::Money::FromDouble(std::stod(Payment("24000704", 1, "ORAmt"))), gross);
    }
}

// 50.00 typed in Room and Board and the other boxes tabbed through, the OR share untouched: leaving the OR box
// works the tax out from the four parts as Enter there does (1.00 where the hospital withholds tax), however
// it is left; the payment stored is the net, with its tax. A tax the clerk types once past the OR box stands.
TEST_P(PaymentBoxesLeft, TheTaxIsWorkedOutWhenTheORShareIsTabbedThroughUntouched) {
    const rt::Money gross = rt::Money::FromDouble(50);
    const rt::Money tax = claims::PaymentTax(gross, Withholds());
    for (PaymentLeave l : {PaymentLeave::Enter, PaymentLeave::Tab, PaymentLeave::ClickBox, PaymentLeave::ClickSave}) {
        SCOPED_TRACE(PaymentLeaveName(l));
        NewPayment([&](frmPayment& p) {
            TypeInto(p, p.txtPayment, "OR-900303", true);
            TypeInto(p, p.txtRoomBoard, "50");
            p.Type("\t\t\t");
            ASSERT_EQ(p.ActiveControl(), &p.txtORAmt) << "tabbed through Drugs and Xray/Lab/Others";
            EXPECT_EQ(p.txtORAmt.Text(), "");
            LeaveBy(p, l, p.txtAPVNum);
            if (l != PaymentLeave::ClickSave) {
                EXPECT_EQ(accounts::BoxAmount(p.txtTax.Text()), tax);
                EXPECT_EQ(accounts::BoxAmount(p.txtEntry.Text()), gross - tax);
                ASSERT_TRUE(p.cmdSave.UserClick());
            }
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ASSERT_EQ(PaymentCount("24000704"), 1);
        EXPECT_EQ(rt::Money::FromDouble(std::stod(Payment("24000704", 1, "Amount"))), gross - tax);
        EXPECT_EQ(rt::Money::FromDouble(std::stod(Payment("24000704", 1, "Tax"))), tax);
        EXPECT_EQ(rt::Money::FromDouble(std::stod(Payment("24000704", 1, "RoomBoardAmt"))), gross);
    }
    if (!Withholds()) return;
    // Past the OR box the clerk types a tax of his own: it stands, and is stored.
    NewPayment([&](frmPayment& p) {
        TypeInto(p, p.txtPayment, "OR-900303", true);
        TypeInto(p, p.txtRoomBoard, "50");
        p.Type("\t\t\t");
        TypeInto(p, p.txtTax, "0.50");
        p.Type("\t");
        EXPECT_EQ(p.txtTax.Text(), "0.50");
        EXPECT_EQ(accounts::BoxAmount(p.txtEntry.Text()), rt::Money::FromDouble(49.5));
        ASSERT_TRUE(p.cmdSave.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(rt::Money::FromDouble(std::stod(Payment("24000704", 1, "Tax"))), rt::Money::FromDouble(0.5));
    EXPECT_EQ(rt::Money::FromDouble(std::stod(Payment("24000704", 1, "Amount"))), rt::Money::FromDouble(49.5));
}

// "OR-12345", a receipt the cashier never issued, is refused with the reason however the box is left; the
// clerk stays in the box, told once. Nothing can be posted under it: Save stays off once amounts are typed,
// and no balance of it is shown (it has none).
TEST_P(PaymentBoxesLeft, AnUnknownReceiptIsRefusedWithItsReasonHoweverTheBoxIsLeft) {
    for (PaymentLeave l : {PaymentLeave::Enter, PaymentLeave::Tab, PaymentLeave::ClickBox}) {
        SCOPED_TRACE(PaymentLeaveName(l));
        NewPayment([&](frmPayment& p) {
            TypeInto(p, p.txtPayment, "OR-12345");
            EXPECT_FALSE(p.cmdSave.Enabled()) << "no Save to click while the receipt is typed";
            desk.ExpectMsgBox(app::UnknownReceiptMessage("OR-12345"), ui::vbOK);
            LeaveBy(p, l, p.txtDrugs);
            EXPECT_TRUE(desk.Done()) << desk.Pending();
            EXPECT_EQ(p.ActiveControl(), &p.txtPayment);
            EXPECT_FALSE(p.cmdSave.Enabled());
            // The clerk goes on regardless: no second message, and still nothing to post.
            ASSERT_TRUE(p.txtRoomBoard.UserClick());
            TypeInto(p, p.txtRoomBoard, "1000", true);
            EXPECT_FALSE(p.cmdSave.Enabled());
            EXPECT_EQ(p.txtORAmount.Text(), "") << "no balance for a receipt nobody issued";
            // Corrected: the receipt is taken and Save comes on.
            TypeInto(p, p.txtPayment, "OR-900303");
            LeaveBy(p, l == PaymentLeave::Enter ? PaymentLeave::Enter : PaymentLeave::Tab, p.txtDrugs);
            EXPECT_EQ(p.txtORAmount.Text(), "5076.00");
            EXPECT_TRUE(p.cmdSave.Enabled());
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(PaymentCount("24000704"), 0);
    }
}

// A receipt the claim already has a payment under is asked about however the box is left; No keeps the
// clerk in the box, Yes takes the receipt with its balance.
TEST_P(PaymentBoxesLeft, AReceiptAlreadyOnTheClaimIsAskedAboutHoweverTheBoxIsLeft) {
    const char* question = "OR # already exists. Do you want to insert the new payment with the same OR #";
    for (PaymentLeave l : {PaymentLeave::Enter, PaymentLeave::Tab, PaymentLeave::ClickBox}) {
        SCOPED_TRACE(PaymentLeaveName(l));
        Seed("DELETE FROM tbMedPayment WHERE IdNum = '24000704'");
        Seed("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax, RoomBoardAmt, DrugAmt, "
             "OthersAmt, ORAmt) VALUES ('24000704', 1, 'OR-900303', '2024-03-14 00:00:00', 1000, 0, 1000, 0, 0, 0)");
        PaymentList("24000704", [&](frmPaymentList& list) {
            desk.OnModal<frmPayment>("frmPayment", [&](frmPayment& p) {
                TypeInto(p, p.txtPayment, "OR-900303");
                desk.ExpectMsgBox(question, ui::vbNo, "MESSAGE");
                LeaveBy(p, l, p.txtDrugs);
                EXPECT_EQ(p.ActiveControl(), &p.txtPayment) << "No: the clerk stays on the receipt";
                TypeInto(p, p.txtPayment, "OR-900303");
                desk.ExpectMsgBox(question, ui::vbYes, "MESSAGE");
                LeaveBy(p, l, p.txtDrugs);
                EXPECT_NE(p.ActiveControl(), &p.txtPayment);
                EXPECT_EQ(p.txtORAmount.Text(), "5076.00");
                EXPECT_TRUE(p.cmdSave.Enabled());
                if (p.IsLoaded()) p.cmdCancel.UserClick();
            });
            ASSERT_TRUE(list.cmdNew.UserClick());
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
}

INSTANTIATE_TEST_SUITE_P(Hospitals, PaymentBoxesLeft, ::testing::Values("DEMO", "GRUX", "RUJ"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
