#pragma once
// The random cashier: seeded sequences of a cashier's gestures on the payment windows, played on the
// scripted desktop from the main window's commands through the real payment list, single-claim and batch
// payment windows, the receipt picker, the delete password, the petty-cash voucher and the denial tag,
// with the money rules checked after every gesture against the database and what the windows show. A
// failing sequence is shrunk (steps dropped, each try on a fresh demo database) and printed as text that
// Replay() plays again.
//
//   cashiertest::Generate(seed)            // a sequence
//   cashiertest::Play(steps)               // plays it on a fresh database: the first failure, if any
//   cashiertest::Shrink(steps, key)        // the shortest sequence found that fails the same way
//   cashiertest::Replay(text)              // plays a printed sequence
//
// A step is one line: "<op> <claim> <receipt> <way> <amounts> <text> u=<answers seed>", e.g.
//   post 24000704 OR-900303 typed split 3200 u=17
// op: post, edit, delete, refund, batch, batch-update, batch-delete, deny, doctor; way: how the receipt is
// given (typed, picked, cancelled = the picker closed without a choice and the receipt typed); amounts:
// auto, split, payment, over (an over-payment typed in the batch window), zero, negative, text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "accounts/frmDenied.h"
#include "accounts/frmDoctorListPatient.h"
#include "accounts/frmPayment.h"
#include "accounts/frmPaymentBatchEntry.h"
#include "accounts/frmPaymentList.h"
#include "accounts/frmPettyCash.h"
#include "accounts/frmSearchOR.h"
#include "app/AppFixture.h"
#include "app/QueriesPayment.h"
#include "app/Shared.h"
#include "app/frmDeletePassword.h"
#include "claims/ClaimMoney.h"
#include "platform/db/Connection.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Transactions.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/Ui.h"
#include "print/frmView.h"
#include "shell/UserSetting.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/DemoDatabase.h"
#include "support/RandomPlayer.h"

namespace cashiertest {

// ---- Steps -------------------------------------------------------------------------------------------

inline const std::vector<std::string>& Claims() {
    static const std::vector<std::string> c = {"24000701", "24000702", "24000703", "24000704", "24000061"};
    return c;
}
inline const std::vector<std::string>& Receipts() {
    static const std::vector<std::string> r = {"OR-900101", "OR-900202", "OR-900303", "OR-900505"};
    return r;
}
inline const std::vector<std::string>& Ops() {
    static const std::vector<std::string> o = {"post",         "edit",         "delete", "refund", "batch",
                                               "batch-update", "batch-delete", "deny",   "doctor"};
    return o;
}

struct Step {
    std::string op, claim, receipt, way, amounts, text;
    std::uint32_t u = 0; // seeds the answers to the step's questions
};

inline std::string Format(const Step& s) {
    return s.op + " " + s.claim + " " + s.receipt + " " + s.way + " " + s.amounts + " " +
           (s.text.empty() ? "-" : s.text) + " u=" + std::to_string(s.u);
}
inline std::string Format(const std::vector<Step>& steps) {
    std::string out;
    for (const Step& s : steps)
        out += Format(s) + "\n";
    return out;
}
inline std::vector<Step> ParseAll(const std::string& text) {
    std::vector<Step> steps;
    for (std::string line : testsupport::StepLines(text)) {
        const auto comment = line.find("//");
        if (comment != std::string::npos) line = rt::Trim(line.substr(0, comment));
        std::istringstream w(line);
        Step s;
        std::string u;
        w >> s.op >> s.claim >> s.receipt >> s.way >> s.amounts >> s.text >> u;
        if (s.text == "-") s.text.clear();
        if (u.rfind("u=", 0) == 0) s.u = static_cast<std::uint32_t>(std::stoul(u.substr(2)));
        steps.push_back(s);
    }
    return steps;
}

inline std::vector<Step> Generate(std::uint64_t seed, int length = 0) {
    std::mt19937_64 r(seed * 7919 + 17);
    auto pick = [&r](const std::vector<std::string>& v) { return v[r() % v.size()]; };
    if (length == 0) length = 3 + static_cast<int>(r() % 8);
    static const std::vector<std::string> amounts = {"100",  "500",  "1,000.00", "2500",
                                                     "3200", "6076", "9000",     "0.01"};
    std::vector<Step> steps;
    // One hospital in five withholds no tax on the insurer's payments.
    if (r() % 5 == 0) steps.push_back(Step{"client", "GRUX", "-", "-", "-", "", 0});
    for (int i = 0; i < length; ++i) {
        Step s;
        // Posting is the common gesture; the others follow it.
        const unsigned k = static_cast<unsigned>(r() % 20);
        s.op = k < 6 ? "post" : k < 10 ? "batch" : Ops()[r() % Ops().size()];
        s.claim = pick(Claims());
        s.receipt = pick(Receipts());
        const unsigned w = static_cast<unsigned>(r() % 10);
        s.way = w < 5 ? "typed" : w < 8 ? "picked" : w < 9 ? "cancelled" : "nodeduct";
        const unsigned a = static_cast<unsigned>(r() % 20);
        s.amounts = a < 6    ? "auto"
                    : a < 11 ? "split"
                    : a < 13 ? "payment"
                    : a < 15 ? "over"
                    : a < 17 ? "zero"
                    : a < 19 ? "negative"
                             : "text";
        s.text = pick(amounts);
        s.u = static_cast<std::uint32_t>(r());
        steps.push_back(s);
    }
    return steps;
}

using testsupport::EnvNumber;

// ---- What a run found ----------------------------------------------------------------------------------

using Failure = testsupport::PlayFailure;
using Outcome = testsupport::PlayOutcome;
struct StopRun {};

// Answers every message box by the step's seed (the questions a cashier may answer either way) and runs
// the handler of each modal window; an error box or a box shown inside a transaction is a fault.
class CashierDesktop : public ui::ScriptedDesktop {
public:
    std::function<void(ui::Form&)> onModal;
    std::function<void(const std::string&, const std::string&)> onFault;
    std::function<void(const std::string&)> onOverdrawn; // the cashier agreed to take a receipt below zero
    std::mt19937 answers;
    std::vector<std::string>* notes = nullptr;

protected:
    int ShowMessage(const std::string& text, int style, const std::string& title) override {
        if (rt::TransactionOpen() && onFault)
            onFault("a message box inside a transaction", "box \"" + text + "\" inside a transaction");
        int answer = ui::vbOK;
        const bool yes = answers() % 4 != 0;
        if ((style & 7) == ui::vbYesNo || (style & 7) == ui::vbYesNoCancel) {
            // Re-labelling every payment of a day moves other claims' payments between receipts: never.
            if (text.rfind("Do you want to update all payments with date", 0) == 0)
                answer = ui::vbNo;
            else if (text.rfind("Pls make sure that the ORNumber", 0) == 0 ||
                     text.rfind("Do you want to update this patient?", 0) == 0)
                answer = ui::vbYes;
            else
                answer = yes ? ui::vbYes : ui::vbNo;
            if (answer == ui::vbYes && text.find("takes it below zero") != std::string::npos && onOverdrawn) {
                const auto at = text.find("OR # ") + 5;
                onOverdrawn(text.substr(at, text.find(' ', at) - at));
            }
        }
        if (notes)
            notes->push_back("box \"" + text + "\" (" + title + ") -> " +
                             (answer == ui::vbYes  ? "Yes"
                              : answer == ui::vbNo ? "No"
                                                   : "OK"));
        if (onFault && (title == "Error" || text.rfind("ERROR", 0) == 0))
            onFault("error box", "the cashier was shown \"" + text + "\"");
        return answer;
    }
    void RunModal(ui::Form& form) override {
        if (notes) notes->push_back("window " + form.Name() + " shown");
        if (onModal) onModal(form);
        if (form.IsLoaded() && form.Visible()) form.Unload();
    }
};

// ---- One run -------------------------------------------------------------------------------------------

class Run {
public:
    // `atEnd` looks at the database the sequence left, before the run's world is taken down.
    explicit Run(std::vector<Step> steps, std::function<void(db::Connection&)> atEnd = {})
        : steps_(std::move(steps)), atEnd_(std::move(atEnd)) {}

    Outcome Play() {
        SetUpWorld();
        try {
            Check("the demo database");
            for (current_ = 0; current_ < static_cast<int>(steps_.size()); ++current_) {
                notes_.clear();
                desk_->answers.seed(steps_[current_].u);
                result_.clear();
                try {
                    PlayStep(steps_[current_]);
                } catch (const StopRun&) {
                    throw;
                } catch (const std::exception& e) {
                    Record("an exception left the gesture", e.what());
                }
                CheckFault();
                Check(steps_[current_].op);
                EndStep();
            }
        } catch (const StopRun&) {
        }
        if (atEnd_) atEnd_(*conn_);
        TearDownWorld();
        return std::move(out_);
    }

private:
    // ---- the world ----
    void SetUpWorld() {
        conn_ = testsupport::DemoConnection();
        desk_ = std::make_unique<CashierDesktop>();
        ui::Forms::Reset();
        ui::Timers::Reset();
        app::ResetShared();
        shell::WindowCatalogue::Reset();
        auto& s = app::Shared();
        s.CurrentUser = testsupport::SignedInUser(conn_, "CLERK", "clerk");
        source_ = std::make_unique<testsupport::ConnectionSourceScope>(conn_);
        EXPECT_TRUE(apptest::ConnectSuiteComponents());
        s.FormsImplementationDate = rt::DateTime::FromParts(2012, 1, 1);
        s.ACRFormsImplementationDate = rt::DateTime::FromParts(2014, 1, 1);
        s.BenefitsImplementationDate = rt::DateTime::FromParts(2014, 1, 1);
        s.ServerDate = rt::DateTime::FromParts(2024, 3, 15, 14, 5, 9);
        s.ClientName = "DEMO";
        shell::RegisterWindows();
        shell::UserSettings().Load_UserSetting();
        desk_->notes = &notes_;
        desk_->onModal = [this](ui::Form& f) { OnModal(f); };
        desk_->onFault = [this](const std::string& key, const std::string& detail) {
            if (!pendingFault_) pendingFault_ = Failure{key, detail, current_};
        };
        desk_->onOverdrawn = [this](const std::string& receipt) { overdrawn_.insert(receipt); };
        // A doctor on the over-paid claim, not paid yet and with no share claimed: the doctors' window can
        // pay, and then lower, what was paid beyond the claim after a voucher refunded some of it.
        testsupport::Seed(*conn_,
                          "INSERT INTO main.tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, "
                          "PatientPF, DoctorName) VALUES ('24000703', 'D002', 'A', 3000, 0, 3000, "
                          "'SANTOS, ANA L.')");
        // A receipt with room for several claims.
        testsupport::Seed(
            *conn_, "INSERT INTO billing.tbCashORMaster (RefNum, RevenueID, IDNum, CheckAmount, Amount, "
                    "TransDate) VALUES ('OR-900505', 'CP', 'PHIC', 30000, 30000, '2024-03-15 00:00:00.000')");
        previousProgramFolder_ = print::frmView::ProgramFolder();
#ifdef MEDICARE_SOURCE_DIR
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR); // Reports/ of the source tree
#endif
        main_ = &ui::Forms::Get<shell::frmMedicare>();
        main_->Load();
    }
    void TearDownWorld() {
        print::frmView::SetProgramFolder(previousProgramFolder_);
        ui::Forms::Reset();
        shell::WindowCatalogue::Reset();
        app::ResetShared();
        desk_.reset();
        source_.reset();
        conn_.reset();
    }

    // ---- recording ----
    void Record(const std::string& key, const std::string& detail) {
        if (!out_.failure) {
            const std::string after = current_ >= 0 && current_ < static_cast<int>(steps_.size())
                                          ? " (after " + steps_[current_].op + ")"
                                          : "";
            out_.failure = Failure{key + after, detail, current_};
            result_ += (result_.empty() ? "" : "; ") + std::string("FAILED: ") + key + ": " + detail;
            EndStep();
        }
        throw StopRun{};
    }
    void CheckFault() {
        if (pendingFault_) {
            const Failure f = *pendingFault_;
            pendingFault_.reset();
            Record(f.key, f.detail);
        }
    }
    void EndStep() {
        std::string line =
            (current_ >= 0 && current_ < static_cast<int>(steps_.size()) ? Format(steps_[current_])
                                                                         : std::string("(start)")) +
            (result_.empty() ? "" : "   // " + result_);
        for (const auto& n : notes_)
            line += "\n      // " + n;
        notes_.clear();
        out_.trace.push_back(line);
    }
    void Note(const std::string& s) {
        notes_.push_back(s);
    }

    std::string Sql(const std::string& sql) {
        auto rs = conn_->Open(sql);
        if (rs.IsEOF() || rs.Fields(0).IsNull()) return "";
        return rs.Fields(0).Text();
    }
    double SqlNumber(const std::string& sql) {
        return rt::AmountOrZero(Sql(sql));
    }

    // ---- the money rules, after every gesture ----
    void Check(const std::string& after) {
        (void)after;
        // No payment of 0.00 or less is stored.
        {
            auto rs =
                conn_->Open("SELECT IdNum, PaymentOrder, isnull(Amount, 0), isnull(Tax, 0) FROM tbMedPayment "
                            "WHERE isnull(Amount, 0) <= 0 OR isnull(Amount, 0) + isnull(Tax, 0) <= 0");
            if (!rs.IsEOF())
                Record("a payment of 0.00 or less is stored",
                       rs.Fields(0).Text() + " #" + rs.Fields(1).Text() + " amount " + rs.Fields(2).Text() +
                           " tax " + rs.Fields(3).Text());
        }
        // Every payment row of a claim the cashier works on carries the vouchers' total as its refund stamp.
        {
            auto rs = conn_->Open(
                "SELECT P.IdNum, P.PaymentOrder, isnull(P.RefundAmount, 0), (SELECT "
                "isnull(sum(V.RefundAmount), 0) "
                "FROM tbMedPettyCash V WHERE V.idnum = P.IdNum) FROM tbMedPayment P WHERE "
                "round(isnull(P.RefundAmount, "
                "0), 2) <> round((SELECT isnull(sum(V.RefundAmount), 0) FROM tbMedPettyCash V WHERE V.idnum "
                "= "
                "P.IdNum), 2) AND P.IdNum IN ('24000701', '24000702', '24000703', '24000704', '24000061')");
            if (!rs.IsEOF())
                Record("a refund stamp is not the vouchers' total",
                       rs.Fields(0).Text() + " #" + rs.Fields(1).Text() + " stamp " + rs.Fields(2).Text() +
                           ", vouchers " + rs.Fields(3).Text());
        }
        // What the vouchers refunded never comes to pass what the insurer paid beyond the claim: no voucher
        // refunds more, and no payment changed or deleted leaves less over-paid than was refunded.
        for (const std::string& c : Claims()) {
            const claims::ClaimMoney m = app::ReadClaimMoney(c);
            const bool beyond = m.Refunded > claims::OverPayment(m);
            if (beyond && !beyondBefore_[c])
                Record("more is refunded than the claim is over-paid",
                       c + " refunded " + rt::PlainNumber(m.Refunded) + ", over-paid " +
                           rt::PlainNumber(claims::OverPayment(m)));
            beyondBefore_[c] = beyond;
        }
        // A receipt's payments never pass its amount unless the cashier agreed to it when warned.
        for (const std::string& r : Receipts()) {
            const double left = ReceiptLeft(r);
            if (left < -0.005 && !overdrawn_.count(r))
                Record("a receipt pays more than it holds without the cashier agreeing",
                       r + " left " + rt::PlainNumber(left));
            if (!overdrawn_.count(r))
                for (const auto& f : app::ReceiptMoneyFaults(r))
                    Record("the claims rule's receipt check fails", f);
        }
        // The claims rule's own invariants over each claim's stored rows, and the engine's figures.
        for (const std::string& c : Claims())
            for (const auto& f : app::ClaimMoneyFaults(c))
                Record("the claims rule's invariants fail", f);
    }

    static std::optional<rt::Money> ShownAmount(const std::string& caption) {
        if (rt::Trim(caption).empty()) return std::nullopt;
        const auto v = rt::ReadAmount(rt::Trim(caption));
        if (!v) return std::nullopt;
        return rt::Money::FromDouble(*v);
    }

    // What the payment list shows of the claim is the rule's: its amount, what was paid and the balance.
    void CheckListShown(accounts::frmPaymentList& list, const std::string& claim) {
        claims::ShownMoney shown;
        shown.Claim = ShownAmount(list.lblDetails(0).Caption());
        shown.Paid = ShownAmount(list.lblDetails(1).Caption());
        if (rt::Trim(list.lblDetailsCaption(2).Caption()) == "Balance")
            shown.Balance = ShownAmount(list.lblDetails(2).Caption());
        for (const auto& f : app::ClaimMoneyFaults(claim, shown))
            Record("the payment list shows other figures than the rule", f);
        // What is still to refund (the claim has no refund record of its own here): what the vouchers have
        // not refunded of the over-payment, as the voucher window offers it.
        const claims::ClaimMoney m = app::ReadClaimMoney(claim);
        const bool recorded =
            SqlNumber("SELECT isnull(TotalRefunded, 0) FROM tbMedPatient WHERE IDNum = '" + claim + "'") != 0;
        if (rt::Trim(list.lblDetailsCaption(2).Caption()) == "Refund" && !recorded) {
            const auto refund = ShownAmount(list.lblDetails(2).Caption());
            if (!refund || *refund != -claims::Refundable(m))
                Record("the payment list shows another refund than is still refundable",
                       claim + " shows" + list.lblDetails(2).Caption() + ", refundable " +
                           rt::PlainNumber(claims::Refundable(m)));
        }
        const auto status = claims::StatusOf(m);
        const bool ok = (status == claims::PaymentStatus::UnderPaid && list.optUnder.Value()) ||
                        (status == claims::PaymentStatus::FullyPaid && list.optFull.Value()) ||
                        (status == claims::PaymentStatus::OverPaid && list.optOver.Value());
        if (!ok)
            Record("the payment list shows another status than the rule",
                   claim + " should be " + claims::StatusCaption(status));
    }
    double ReceiptLeft(const std::string& r) {
        return SqlNumber(
            "SELECT (SELECT Amount FROM billing.tbCashORMaster WHERE RefNum = '" + r +
            "') - isnull((SELECT sum(Amount) FROM tbMedPayment WHERE ltrim(rtrim(ORNumber)) = '" + r +
            "'), 0) - isnull((SELECT sum(Payment) FROM tbMedDoctors WHERE ltrim(rtrim(OrNumber)) = '" + r +
            "'), 0)");
    }

    // What the batch window shows of its receipt is what is stored.
    void CheckBatchShown(accounts::frmPaymentBatchEntry& w) {
        const std::string r = w.ConfirmedReceipt();
        if (r.empty()) return;
        double listed = 0;
        for (int i = 1; i < w.flexMSHList.Rows(); ++i)
            if (!rt::Trim(w.flexMSHList.TextMatrix(i, 1)).empty())
                listed += rt::AmountOrZero(w.flexMSHList.TextMatrix(i, 5));
        const double stored = SqlNumber(
            "SELECT isnull(sum(Amount), 0) FROM tbMedPayment WHERE ltrim(rtrim(ORNumber)) = '" + r + "'");
        if (std::abs(listed - stored) > 0.005 && !w.Updating())
            Record("the receipt's list is not what is stored",
                   r + " lists " + rt::PlainNumber(listed) + ", stored " + rt::PlainNumber(stored));
        if (std::abs(rt::AmountOrZero(w.txtTotalAmount.Text()) - listed) > 0.005 && !w.Updating())
            Record("the receipt's total is not its list",
                   w.txtTotalAmount.Text() + " for " + rt::PlainNumber(listed));
        if (!w.Updating() && std::abs(rt::AmountOrZero(w.txtORAmount.Text()) - ReceiptLeft(r)) > 0.005)
            Record("the receipt's balance shown is not what is left of it",
                   w.txtORAmount.Text() + " for " + rt::PlainNumber(ReceiptLeft(r)));
        // Each listed claim's status is its own by the rule.
        for (int i = 1; i < w.flexMSHList.Rows(); ++i) {
            const std::string c = rt::Trim(w.flexMSHList.TextMatrix(i, 1));
            if (c.empty()) continue;
            const std::string rule = claims::ListStatusCaption(claims::StatusOf(app::ReadClaimMoney(c)));
            if (w.flexMSHList.TextMatrix(i, 7) != rule)
                Record("a listed claim's status is not its own by the rule",
                       c + " shows " + w.flexMSHList.TextMatrix(i, 7) + ", the rule gives " + rule);
        }
    }

    // The claim loaded in the batch window shows what was paid on it and what it is worth by the rule.
    void CheckBatchClaimShown(accounts::frmPaymentBatchEntry& w, const std::string& claim) {
        if (rt::Trim(w.lblPatInfo(0).Caption()).empty() || w.chkRefunded.Value()) return;
        const claims::ClaimMoney m = app::ReadClaimMoney(claim);
        const auto paid = ShownAmount(w.lblPayment(1).Caption());
        if (paid && *paid != claims::Paid(m))
            Record("the batch window shows another paid than the rule",
                   claim + " shows " + w.lblPayment(1).Caption() + ", the rule gives " +
                       rt::PlainNumber(claims::Paid(m)));
        const auto total = ShownAmount(w.lblPayment(3).Caption());
        if (total && *total != claims::Claimed(m))
            Record("the batch window shows another claim than the rule",
                   claim + " shows " + w.lblPayment(3).Caption() + ", the rule gives " +
                       rt::PlainNumber(claims::Claimed(m)));
    }

    // ---- the windows ----
    void OnModal(ui::Form& f) {
        auto it = handlers_.find(f.Name());
        if (it != handlers_.end()) {
            auto h = it->second;
            h(f);
            return;
        }
        if (f.Name() == "frmDeletePassword") {
            auto& p = static_cast<app::frmDeletePassword&>(f);
            if (desk_->answers() % 5 == 0) {
                Note("delete password cancelled");
                p.Unload();
                return;
            }
            p.txtUserID.Text("SUPER");
            p.txtPassword.Text("super");
            p.cmdEnter.UserClick();
            return;
        }
        Note("window " + f.Name() + " closed unused");
        f.Unload();
    }
    void On(const std::string& name, std::function<void(ui::Form&)> h) {
        handlers_[name] = std::move(h);
    }
    void Off(const std::string& name) {
        handlers_.erase(name);
    }

    static void TypeInto(ui::Form& f, ui::TextBox& box, const std::string& text, bool enter = false) {
        box.SetFocus();
        box.Text("");
        f.Type(text);
        if (enter) f.Type("\r");
    }

    bool SelectPosted(const std::string& idNum) {
        auto& m = *main_;
        m.ssTabMed.Tab(4);
        m.LoadLists(4);
        auto& g = m.flexMSHList(4);
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 4) == idNum) return g.UserClickCell(r, 4);
        return false;
    }

    void PaymentList(const Step& s, const std::function<void(accounts::frmPaymentList&)>& work) {
        if (!SelectPosted(s.claim)) {
            Note(s.claim + " is not on the Posted list");
            return;
        }
        On("frmPaymentList", [&](ui::Form& f) {
            auto& w = static_cast<accounts::frmPaymentList&>(f);
            CheckListShown(w, s.claim);
            work(w);
            if (w.IsLoaded()) {
                CheckListShown(w, s.claim);
                w.cmdClose.UserClick();
            }
        });
        if (!main_->mnuPaymentEntry.UserClick()) Note("payment entry is off");
        Off("frmPaymentList");
    }

    // The receipt as the step gives it: typed and entered, picked in the picker, or the picker closed
    // without a choice and then the receipt typed.
    void GiveReceipt(accounts::frmPayment& p, const Step& s) {
        if (s.way == "typed" || s.way == "nodeduct") {
            TypeInto(p, p.txtPayment, s.receipt, true);
            return;
        }
        const bool choose = s.way == "picked";
        On("frmSearchOR", [this, choose](ui::Form& f) {
            auto& o = static_cast<accounts::frmSearchOR&>(f);
            if (!choose) {
                o.Unload();
                return;
            }
            o.dpStart.UserSetValue(rt::DateTime::FromParts(2024, 3, 1));
            o.dpEnd.UserSetValue(rt::DateTime::FromParts(2024, 3, 31));
            const int rows = o.grdOR.Rows() - 1;
            if (rows < 1) {
                o.Unload();
                return;
            }
            o.grdOR.UserDblClickCell(1 + static_cast<int>(desk_->answers() % rows), 1);
        });
        if (p.cmdsearch.EffectiveEnabled()) p.cmdsearch.UserClick();
        Off("frmSearchOR");
        if (!choose) TypeInto(p, p.txtPayment, s.receipt, true);
    }

    // The amounts as the step gives them, in the single-claim window.
    void GiveAmounts(accounts::frmPayment& p, const Step& s) {
        if (s.amounts == "auto") {
            if (p.cmdAutoAllocate.EffectiveEnabled())
                p.cmdAutoAllocate.UserClick();
            else
                Note("AutoAllocate is off");
        } else if (s.amounts == "split" || s.amounts == "over") {
            TypeInto(p, p.txtRoomBoard, s.text);
            TypeInto(p, p.txtDrugs, "100");
            p.txtORAmt.SetFocus();
            p.Type("\r"); // the tax
        } else if (s.amounts == "payment") {
            TypeInto(p, p.txtEntry, s.text);
        } else if (s.amounts == "zero") {
            TypeInto(p, p.txtEntry, "0");
        } else if (s.amounts == "negative") {
            TypeInto(p, p.txtRoomBoard, "100");
            TypeInto(p, p.txtTax, "200");
        } else {
            p.txtOthers.Text("1.2.3"); // pasted: no key filter saw it
        }
    }

    void PlayStep(const Step& s) {
        if (s.op == "client") {
            app::Shared().ClientName = s.claim;
            return;
        }
        if (s.op == "post") return Post(s);
        if (s.op == "edit") return Edit(s);
        if (s.op == "delete") return Delete(s);
        if (s.op == "refund") return Refund(s);
        if (s.op == "deny") return Deny(s);
        if (s.op == "doctor") return Doctor(s);
        return Batch(s);
    }

    // Save when the window offers it, then leave the window as the cashier does.
    void SaveAndLeave(accounts::frmPayment& p) {
        if (p.cmdSave.EffectiveEnabled())
            p.cmdSave.UserClick();
        else
            Note("Save is off");
        if (p.IsLoaded()) p.cmdCancel.UserClick();
    }

    // The single-claim window the list's `button` opens: the cashier's entry, then Save and leave.
    void InPaymentEntry(ui::CommandButton& button, const std::function<void(accounts::frmPayment&)>& enter) {
        On("frmPayment", [&](ui::Form& f) {
            auto& p = static_cast<accounts::frmPayment&>(f);
            enter(p);
            SaveAndLeave(p);
        });
        button.UserClick();
        Off("frmPayment");
    }

    void Post(const Step& s) {
        PaymentList(s, [&](accounts::frmPaymentList& list) {
            if (!list.cmdNew.EffectiveEnabled()) {
                Note("New is off");
                return;
            }
            InPaymentEntry(list.cmdNew, [&](accounts::frmPayment& p) {
                GiveReceipt(p, s);
                GiveAmounts(p, s);
            });
        });
    }

    void Edit(const Step& s) {
        PaymentList(s, [&](accounts::frmPaymentList& list) {
            const int n = list.lvPayment.Count();
            if (n == 0) {
                Note("no payment to change");
                return;
            }
            list.lvPayment.UserClickItem(1 + static_cast<int>(s.u % static_cast<unsigned>(n)));
            if (!list.cmdEdit.EffectiveEnabled()) {
                Note("Edit is off");
                return;
            }
            InPaymentEntry(list.cmdEdit, [&](accounts::frmPayment& p) { GiveAmounts(p, s); });
        });
    }

    void Delete(const Step& s) {
        PaymentList(s, [&](accounts::frmPaymentList& list) {
            const int n = list.lvPayment.Count();
            if (n == 0) {
                Note("no payment to delete");
                return;
            }
            list.lvPayment.UserClickItem(1 + static_cast<int>(s.u % static_cast<unsigned>(n)));
            if (list.cmdDelete.EffectiveEnabled())
                list.cmdDelete.UserClick();
            else
                Note("Delete is off");
        });
    }

    // The denial tag, and on a denied claim the denial record: saved, its letter printed, or closed.
    void Deny(const Step& s) {
        PaymentList(s, [&](accounts::frmPaymentList& list) {
            if (list.chkDenied.EffectiveEnabled())
                list.chkDenied.UserClick();
            else
                Note("Denied is off");
            if (!list.Command1.EffectiveEnabled()) return;
            On("frmDenied", [this, &s](ui::Form& f) {
                auto& d = static_cast<accounts::frmDenied&>(f);
                const unsigned pick = s.u % 3;
                if (pick == 0)
                    d.cmdSave.UserClick();
                else if (pick == 1)
                    d.Command1.UserClick();
                if (d.IsLoaded()) d.cmdCancel.UserClick();
            });
            list.Command1.UserClick();
            Off("frmDenied");
        });
    }

    void Refund(const Step& s) {
        On("frmPettyCash", [&](ui::Form& f) {
            auto& p = static_cast<accounts::frmPettyCash&>(f);
            TypeInto(p, p.txtSearch, s.claim, true);
            if (!p.cmdSave.EffectiveEnabled()) {
                Note("nothing refundable");
            } else {
                const std::string amount = s.amounts == "zero" ? "0" : s.amounts == "text" ? "1.2.3" : s.text;
                TypeInto(p, p.txtRefund, amount);
                p.cmdSave.UserClick();
            }
            if (p.IsLoaded()) p.cmdClose.UserClick();
        });
        // A search that finds no claim offers the patient list: closed without a choice.
        On("frmListPatients", [](ui::Form& f) { f.Unload(); });
        main_->mnuPettyCashVoucher.UserClick();
        Off("frmPettyCash");
        Off("frmListPatients");
    }

    // "View Doctor" of the batch window on the claim found: the first doctor's payment under the receipt
    // typed (raised, lowered, or not an amount) and saved.
    void Doctor(const Step& s) {
        On("frmPaymentBatchEntry", [&](ui::Form& f) {
            auto& w = static_cast<accounts::frmPaymentBatchEntry&>(f);
            if (!ConfirmReceipt(w, s)) return;
            FindInBatch(w, s.claim);
            if (!w.cmdDoc.EffectiveEnabled()) {
                Note("View Doctor is off");
                return;
            }
            On("frmDoctorListPatient", [&](ui::Form& df) {
                auto& d = static_cast<accounts::frmDoctorListPatient&>(df);
                if (d.gridDoctors.Rows() < 2 || !d.cmdAddPayment.EffectiveEnabled()) {
                    Note("no doctor to pay");
                } else {
                    d.cmdAddPayment.UserClick();
                    const std::string amount = s.amounts == "zero"       ? "0"
                                               : s.amounts == "text"     ? "1.2.3"
                                               : s.amounts == "negative" ? "-100"
                                                                         : s.text;
                    d.txtDocAmount.SelStart(0);
                    d.txtDocAmount.SelLength(static_cast<int>(d.txtDocAmount.Text().size()));
                    d.Type(amount);
                    d.Type("\r");
                    if (d.cmdSave.EffectiveEnabled())
                        d.cmdSave.UserClick();
                    else
                        Note("Save is off");
                }
                if (d.IsLoaded()) d.cmdCancel.UserClick();
            });
            w.cmdDoc.UserClick();
            Off("frmDoctorListPatient");
            CheckBatchShown(w);
        });
        main_->mnuBatchPayment.UserClick();
        Off("frmPaymentBatchEntry");
    }

    // The step's receipt typed in the batch window and confirmed; false when the window took it not.
    bool ConfirmReceipt(accounts::frmPaymentBatchEntry& w, const Step& s) {
        TypeInto(w, w.txtPayment, s.receipt, true);
        if (w.Frame1.EffectiveEnabled()) return true;
        Note("the receipt was not confirmed");
        return false;
    }
    // The claim typed in "Adm. #"; a search that finds none offers the patient list, closed without a choice.
    void FindInBatch(accounts::frmPaymentBatchEntry& w, const std::string& claim) {
        On("frmListPatients", [](ui::Form& lf) { lf.Unload(); });
        TypeInto(w, w.txtSearch, claim, true);
        Off("frmListPatients");
    }

    int ListRow(accounts::frmPaymentBatchEntry& w, const std::string& claim) {
        for (int r = 1; r < w.flexMSHList.Rows(); ++r)
            if (rt::Trim(w.flexMSHList.TextMatrix(r, 1)) == claim) return r;
        return -1;
    }

    void Batch(const Step& s) {
        On("frmPaymentBatchEntry", [&](ui::Form& f) {
            auto& w = static_cast<accounts::frmPaymentBatchEntry&>(f);
            if (!ConfirmReceipt(w, s)) return;
            CheckBatchShown(w);
            if (s.op == "batch" && s.way == "nodeduct") {
                // The patient's data only; Enter in "&HB Payment" saves the amount typed there.
                if (!w.chkRefunded.Value()) w.chkRefunded.UserClick();
                FindInBatch(w, s.claim);
                const std::string amount = s.amounts == "zero" ? "0" : s.amounts == "text" ? "" : s.text;
                TypeInto(w, w.txtEntry, amount, true);
                CheckBatchShown(w);
                return;
            }
            if (s.op == "batch") {
                FindInBatch(w, s.claim);
                CheckBatchClaimShown(w, s.claim);
            } else {
                const int r = ListRow(w, s.claim);
                if (r < 0) {
                    Note(s.claim + " is not on " + s.receipt);
                    return;
                }
                w.flexMSHList.UserClickCell(r, 1);
                if (s.op == "batch-delete") {
                    if (w.cmdDelete.EffectiveEnabled())
                        w.cmdDelete.UserClick();
                    else
                        Note("Delete is off");
                    CheckBatchShown(w);
                    return;
                }
                w.flexMSHList.UserDblClickCell(r, 1);
                CheckBatchClaimShown(w, s.claim);
            }
            if (s.amounts == "split") {
                TypeInto(w, w.txtRoomBoard, s.text, true);
            } else if (s.amounts == "over") {
                TypeInto(w, w.txtOverPayment, s.text, true);
            } else if (s.amounts == "payment" || s.amounts == "zero") {
                for (ui::TextBox* b : {&w.txtRoomBoard, &w.txtDrugs, &w.txtOthers, &w.txtORAmt})
                    TypeInto(w, *b, "", true);
                if (s.amounts == "payment") TypeInto(w, w.txtOverPayment, s.text, true);
            } else if (s.amounts == "negative") {
                for (ui::TextBox* b : {&w.txtRoomBoard, &w.txtDrugs, &w.txtOthers, &w.txtORAmt})
                    TypeInto(w, *b, "", true);
                TypeInto(w, w.txtRoomBoard, "100", true);
                TypeInto(w, w.txtTax, "200", true);
            } else if (s.amounts == "text") {
                w.txtDrugs.Text("1.2.3");
            } else if (w.cmdTaxCompute.EffectiveEnabled() && s.u % 2) {
                w.cmdTaxCompute.UserClick();
                TypeInto(w, w.txtTax, w.txtTax.Text(), true);
            }
            if (w.cmdSave.EffectiveEnabled())
                w.cmdSave.UserClick();
            else
                Note("Save is off");
            if (w.Updating() || w.cmdClear.EffectiveEnabled()) w.cmdClear.UserClick();
            CheckBatchShown(w);
        });
        main_->mnuBatchPayment.UserClick();
        Off("frmPaymentBatchEntry");
    }

    std::vector<Step> steps_;
    std::function<void(db::Connection&)> atEnd_;
    Outcome out_;
    std::shared_ptr<db::Connection> conn_;
    std::unique_ptr<testsupport::ConnectionSourceScope> source_;
    std::unique_ptr<CashierDesktop> desk_;
    shell::frmMedicare* main_ = nullptr;
    std::map<std::string, std::function<void(ui::Form&)>> handlers_;
    std::vector<std::string> notes_;
    std::string result_, previousProgramFolder_;
    std::set<std::string> overdrawn_;
    std::map<std::string, bool> beyondBefore_;
    std::optional<Failure> pendingFault_;
    int current_ = -1;
};

inline Outcome Play(const std::vector<Step>& steps) {
    return Run(steps).Play();
}

// The shortest sequence found that still fails with the same broken rule (each try on a fresh database).
inline std::vector<Step> Shrink(std::vector<Step> steps, const std::string& key, int budget = 200) {
    return testsupport::ShrinkSteps<Step>(std::move(steps), key, budget,
                                          [](const std::vector<Step>& s) { return Play(s); });
}

inline std::string Report(std::uint64_t seed, std::size_t originalLength, const std::vector<Step>& shortest) {
    return testsupport::FailureReport("Random cashier, seed " + std::to_string(seed), Play(shortest),
                                      originalLength, shortest.size(), "cashiertest::Replay(R\"(...)\")",
                                      Format(shortest));
}

inline Outcome Replay(const std::string& text) {
    return Play(ParseAll(text));
}

} // namespace cashiertest
