#pragma once
// The payment windows reached as the clerk reaches them: the main window over the demo hospital, its menu
// commands, and the real windows they open modally on the scripted desktop.
//
//   class MyTest : public accountstest::PaymentRoad {};
//   PaymentList("24000704", [&](accounts::frmPaymentList& w) { ... w.cmdNew.UserClick(); ... });
//
// The demo's payments: receipt OR-900101 (7576.00) pays 24000701 (6076.00 net of 124.00 tax) and its
// physician D001 (1500.00); OR-900202 (18000.00) pays 24000702 (6076.00) and 24000703 (9000.00, over-paid,
// 800.00 refunded on a voucher); OR-900303 (6076.00) pays nothing yet; 24000704 is unpaid.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "accounts/frmDoctorListPatient.h"
#include "accounts/frmPayment.h"
#include "accounts/frmPaymentBatchEntry.h"
#include "accounts/frmPaymentList.h"
#include "accounts/frmPettyCash.h"
#include "accounts/frmSearchOR.h"
#include "app/QueriesPayment.h"
#include "app/Shared.h"
#include "claims/ClaimMoney.h"
#include "app/frmDeletePassword.h"
#include "app/frmTransaction_UserValidation.h"
#include "platform/ui/ScriptedDesktop.h"
#include "print/frmView.h"
#include "print/frmViewExport.h"
#include "shell/UserSetting.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/ReportText.h"
#include "support/WindowFixture.h"

namespace accountstest {

class PaymentRoad : public testsupport::WindowFixture<shell::frmMedicare> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        shell::RegisterWindows();
        // The main window's load (the rights touch it first) runs the nearly-elapsed check where the hospital
        // has it, as the demo does, which reads the server's day: the case keeps its own clock.
        const rt::DateTime clock = app::Shared().ServerDate;
        shell::UserSettings().Load_UserSetting();
        main_ = &ui::Forms::Get<shell::frmMedicare>();
        main_->Load();
        app::Shared().ServerDate = clock;
    }

    shell::frmMedicare& Main() { return *main_; }

    // The claim's row of the Posted list becomes the current one.
    void SelectPosted(const std::string& idNum, int patientType = 0) {
        auto& m = Main();
        m.ssTabMed.Tab(4);
        if (patientType) {
            ASSERT_TRUE(m.optPT(patientType).UserClick());
        }
        m.LoadLists(4);
        auto& g = m.flexMSHList(4);
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 4) == idNum) {
                ASSERT_TRUE(g.UserClickCell(r, 4));
                return;
            }
        FAIL() << idNum << " is not on the Posted list";
    }

    // "&Payment Entry" on the Posted list's claim; `work` runs in the payment list, which is then closed.
    void PaymentList(const std::string& idNum, const std::function<void(accounts::frmPaymentList&)>& work) {
        SelectPosted(idNum);
        bool opened = false;
        desk.OnModal<accounts::frmPaymentList>("frmPaymentList", [&](accounts::frmPaymentList& w) {
            opened = true;
            work(w);
            if (w.IsLoaded()) w.cmdClose.UserClick();
        });
        ASSERT_TRUE(Main().mnuPaymentEntry.Enabled());
        ASSERT_TRUE(Main().mnuPaymentEntry.UserClick());
        EXPECT_TRUE(opened) << "the payment list was not opened";
    }

    // "&New" in the payment list; `work` runs in the payment window, which is closed afterwards when still
    // open.
    void NewPayment(accounts::frmPaymentList& list, const std::function<void(accounts::frmPayment&)>& work) {
        bool opened = false;
        desk.OnModal<accounts::frmPayment>("frmPayment", [&](accounts::frmPayment& p) {
            opened = true;
            work(p);
            if (p.IsLoaded()) p.cmdCancel.UserClick();
        });
        ASSERT_TRUE(list.cmdNew.UserClick());
        EXPECT_TRUE(opened);
    }

    // "&Batch Payment Entry" of the main window.
    void BatchPayment(const std::function<void(accounts::frmPaymentBatchEntry&)>& work) {
        bool opened = false;
        desk.OnModal<accounts::frmPaymentBatchEntry>("frmPaymentBatchEntry", [&](accounts::frmPaymentBatchEntry& w) {
            opened = true;
            work(w);
            if (w.IsLoaded()) w.cmdCancel.UserClick();
        });
        ASSERT_TRUE(Main().mnuBatchPayment.UserClick());
        EXPECT_TRUE(opened) << "the batch payment window was not opened";
    }

    // The batch window's "Print Doc" at a hospital that asks for the list's summary by doctor (TANIB) and at
    // one that does not (the demo's): `road` runs once for each, told whether the summary belongs.
    void ForPrintDocHospitals(const std::function<void(bool summary)>& road) {
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
        for (const char* client : {"TANIB", "DEMO"}) {
            SCOPED_TRACE(client);
            app::Shared().ClientName = client;
            road(std::string(client) == "TANIB");
        }
        print::frmView::SetProgramFolder("");
    }
    // "Print Doc" clicked: the text of the list the viewer shows, `look` run on the viewer first ("" when the
    // viewer did not show it).
    std::string PrintDoc(accounts::frmPaymentBatchEntry& w,
                         const std::function<void(print::frmViewExport&)>& look = {}) {
        std::string text;
        bool shown = false;
        desk.OnModal<print::frmViewExport>("frmViewExport", [&](print::frmViewExport& v) {
            shown = true;
            EXPECT_TRUE(v.ShownReport()) << v.LastFailure;
            if (look) look(v);
            if (v.ShownReport()) text = testsupport::PageText(v.ShownReport()->Render());
            v.Unload();
        });
        EXPECT_TRUE(w.cmdPrintDoctor.UserClick());
        EXPECT_TRUE(shown) << "the viewer did not open the list";
        return text;
    }
    // How often `part` is in `text`.
    static int Times(const std::string& text, const std::string& part) {
        int n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }

    // "Over Payment Entry" of the main window.
    void OverPayment(const std::function<void(accounts::frmPettyCash&)>& work) {
        bool opened = false;
        desk.OnModal<accounts::frmPettyCash>("frmPettyCash", [&](accounts::frmPettyCash& w) {
            opened = true;
            work(w);
            if (w.IsLoaded()) w.cmdClose.UserClick();
        });
        ASSERT_TRUE(Main().mnuPettyCashVoucher.UserClick());
        EXPECT_TRUE(opened) << "the over-payment window was not opened";
    }

    // The supervisor passes (or fails) the validation the next time it is shown; remarks receives its remark.
    void Supervisor(bool passes, std::string* remarks = nullptr) {
        desk.OnModal<app::frmTransaction_UserValidation>("frmTransaction_UserValidation",
                                                         [passes, remarks](app::frmTransaction_UserValidation& v) {
                                                             if (remarks) *remarks = v.Remarks;
                                                             if (!passes) {
                                                                 v.Unload();
                                                                 return;
                                                             }
                                                             v.txtUserID.Text("SUPER");
                                                             v.txtAccessCode.Text("super");
                                                             v.cmdOK.UserClick();
                                                         });
    }

    // The delete password: the supervisor's, or cancelled.
    void DeletePassword(bool accepted) {
        desk.OnModal<app::frmDeletePassword>("frmDeletePassword", [accepted](app::frmDeletePassword& p) {
            if (!accepted) {
                p.Unload();
                return;
            }
            p.txtUserID.Text("SUPER");
            p.txtPassword.Text("super");
            p.cmdEnter.UserClick();
        });
    }

    // Types into a box as the clerk does (focus, keys), then Enter when asked.
    static void TypeInto(ui::Form& f, ui::TextBox& box, const std::string& text, bool enter = false) {
        box.SetFocus();
        box.Text("");
        f.Type(text);
        if (enter) f.Type("\r");
    }

    // What the database holds.
    std::string Payment(const std::string& idNum, int order, const std::string& column) {
        return Scalar("SELECT " + column + " FROM tbMedPayment WHERE IdNum = '" + idNum +
                      "' AND PaymentOrder = " + std::to_string(order));
    }
    int PaymentCount(const std::string& idNum) {
        return std::stoi(Scalar("SELECT count(*) FROM tbMedPayment WHERE IdNum = '" + idNum + "'"));
    }
    // Every stored payment and every doctor's payment, one line each in a fixed order: what a change is
    // compared by, row for row, before and after.
    std::vector<std::string> PaymentRows() {
        std::vector<std::string> rows;
        auto add = [&](const std::string& kind, const std::string& sql) {
            for (auto rs = conn->Open(sql); !rs.IsEOF(); rs.MoveNext()) {
                std::string line = kind;
                for (int i = 0; i < rs.FieldCount(); ++i)
                    line += "|" + (rs.Fields(i).IsNull() ? std::string("null") : rs.Fields(i).Text());
                rows.push_back(line);
            }
        };
        add("payment", "SELECT IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax, RoomBoardAmt, DrugAmt, OthersAmt, "
                       "ORAmt, RefundAmount FROM tbMedPayment ORDER BY IdNum, PaymentOrder");
        add("doctor", "SELECT IDNum, DocCode, MedicarePF, OrNumber, DatePaid, Payment, WTax, Net FROM tbMedDoctors "
                      "ORDER BY IDNum, DocCode");
        return rows;
    }
    // After a delete of the claim's payments: every row as it was `before` but the claim's payments, its
    // doctors' payments kept whole and its balance by the claims rule `balance`.
    void ExpectOnlyThePaymentsGone(const std::vector<std::string>& before, const std::string& idNum,
                                   double balance) {
        std::vector<std::string> expected;
        for (const auto& row : before)
            if (row.rfind("payment|" + idNum + "|", 0) != 0) expected.push_back(row);
        EXPECT_EQ(PaymentRows(), expected);
        EXPECT_EQ(claims::Balance(app::ReadClaimMoney(idNum)), rt::Money::FromDouble(balance));
        EXPECT_TRUE(app::ClaimMoneyFaults(idNum).empty());
    }
    // The claim's payment rows as stored, and putting them back so (each case of a table starts from them).
    db::Recordset KeptPayments(const std::string& idNum) {
        return conn->Open("SELECT * FROM Medicare..tbMedPayment WHERE IdNum = '" + idNum + "'");
    }
    void PutBack(const std::string& idNum, db::Recordset kept) {
        conn->Execute("DELETE FROM Medicare..tbMedPayment WHERE IdNum = '" + idNum + "'");
        for (kept.MoveFirst(); !kept.IsEOF(); kept.MoveNext()) {
            std::string columns, marks;
            std::vector<rt::Value> values;
            for (int i = 0; i < kept.FieldCount(); ++i) {
                columns += (i ? ", " : "") + kept.FieldName(i);
                marks += i ? ", ?" : "?";
                values.push_back(kept.Fields(i));
            }
            conn->Execute("INSERT INTO Medicare..tbMedPayment (" + columns + ") VALUES (" + marks + ")", values);
        }
    }
    // Receipt balance, exact: cashier's amount less the payments' Amount and the doctors' payments.
    double ReceiptLeft(const std::string& orNumber) {
        return std::stod(Scalar("SELECT (SELECT Amount FROM billing.tbCashORMaster WHERE RefNum = '" + orNumber +
                                "') - isnull((SELECT sum(Amount) FROM tbMedPayment WHERE ORNumber = '" + orNumber +
                                "'), 0) - isnull((SELECT sum(Payment) FROM tbMedDoctors WHERE OrNumber = '" + orNumber +
                                "'), 0)"));
    }

private:
    shell::frmMedicare* main_ = nullptr;
};

} // namespace accountstest
