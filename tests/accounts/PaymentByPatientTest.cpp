// Payment status by patient: the claims of a period by how the insurer paid them, listed from the working
// table per user, ticked and printed claim by claim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accounts/FollowUpFixture.h"
#include "accounts/frmMedPaymentByPatient.h"
#include "platform/runtime/DateTime.h"
#include "support/ProcSpy.h"

namespace {

using accounts::frmMedPaymentByPatient;

class PaymentByPatientTest : public accountstest::FollowUpFixture<frmMedPaymentByPatient> {
protected:
    frmMedPaymentByPatient& Open(const std::string& type) {
        auto& w = Window();
        w.ReportType = type;
        w.FromReport = false;
        w.Load();
        w.dpStart.Value(rt::DateTime::FromParts(2023, 1, 1));
        w.dpEnd.Value(rt::DateTime::FromParts(2024, 12, 31));
        return w;
    }
    static std::vector<std::string> Listed(frmMedPaymentByPatient& w) {
        std::vector<std::string> ids;
        for (int r = 1; r < w.grdMedPayment.Rows(); ++r)
            if (!w.grdMedPayment.TextMatrix(r, 1).empty()) ids.push_back(w.grdMedPayment.TextMatrix(r, 1));
        return ids;
    }
    static int RowOf(frmMedPaymentByPatient& w, const std::string& id) {
        for (int r = 1; r < w.grdMedPayment.Rows(); ++r)
            if (w.grdMedPayment.TextMatrix(r, 1) == id) return r;
        return -1;
    }
};

// Each kind calls its procedure with its arguments (the member type left out for all member types) and
// lists the claims of that kind.
TEST_F(PaymentByPatientTest, EachKindListsItsClaims) {
    struct Case {
        const char* type;
        bool all;
        const char* procedure;
        std::vector<std::string> args;
        const char* listed;     // an admission the list holds
        const char* notListed;  // one it does not
    };
    const Case cases[] = {
        {"1", true, "MedicRep_GetPaymentUnderPaidAll", {"01/01/2023", "12/31/2024", "1", "CLERK"}, "24000010B", "23004410"},
        {"2", true, "MedicRep_GetPaymentOverPaidAll", {"01/01/2023", "12/31/2024", "1", "CLERK"}, "23004410", "24000010B"},
        {"5", true, "MedicRep_GetPaymentOverPaidAllByIndividual", {"01/01/2023", "12/31/2024", "1", "CLERK"}, "23004410", "24000010B"},
        {"4", false, "MedicRep_GetPaymentUnderPaidByIndividual", {"01/01/2023", "12/31/2024", "7", "CLERK", "1"}, "24000010B", "23004410"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        testsupport::ProcSpy spy(c.procedure);
        auto& w = Open(c.type);
        w.chkViewAll.Value(c.all ? ui::vbChecked : ui::vbUnchecked);
        if (!c.all) w.cmbType.ListIndex(6);
        EXPECT_EQ(w.ProcedureName(), c.procedure);
        w.cmdsearch.Click();
        ASSERT_EQ(spy.calls.size(), 1u);
        std::vector<std::string> args;
        for (const auto& v : spy.calls[0]) args.push_back(v.Text());
        EXPECT_EQ(args, c.args);
        const auto ids = Listed(w);
        EXPECT_NE(std::find(ids.begin(), ids.end(), c.listed), ids.end());
        EXPECT_EQ(std::find(ids.begin(), ids.end(), c.notListed), ids.end());
        w.Unload();
    }
}

// The amounts are shown with their two decimals, and an underpaid claim's balance is its claim less what
// was paid.
TEST_F(PaymentByPatientTest, TheAmountsShowTwoDecimalsAndTheBalanceIsTheClaimLessThePayments) {
    auto& w = Open("1");
    w.chkViewAll.Value(ui::vbChecked);
    w.cmdsearch.Click();
    ASSERT_FALSE(Listed(w).empty());
    for (int r = 1; r < w.grdMedPayment.Rows(); ++r) {
        if (w.grdMedPayment.TextMatrix(r, 1).empty()) continue;
        SCOPED_TRACE(w.grdMedPayment.TextMatrix(r, 1));
        for (int c : {3, 4, 5}) {
            const std::string t = w.grdMedPayment.TextMatrix(r, c);
            ASSERT_GE(t.size(), 4u) << t;
            EXPECT_EQ(t[t.size() - 3], '.') << t;
        }
        const double claim = std::stod(w.grdMedPayment.TextMatrix(r, 3)),
                     paid = std::stod(w.grdMedPayment.TextMatrix(r, 4)),
                     balance = std::stod(w.grdMedPayment.TextMatrix(r, 5));
        EXPECT_NEAR(claim - paid, balance, 0.005);
    }
}

// Two users listing at once: each sees and prints only the claims of their own list.
TEST_F(PaymentByPatientTest, EachUserListsOnlyTheirOwnRows) {
    auto& w = Open("2");
    w.chkViewAll.Value(ui::vbChecked);
    w.cmdsearch.Click();
    ASSERT_NE(RowOf(w, "23004410"), -1);
    // Another user fills the underpaid claims meanwhile.
    conn->Execute("MedicRep_GetPaymentUnderPaidAll '01/01/2023','12/31/2024','1','OTHER'");
    w.cmdsearch.Click();
    EXPECT_EQ(RowOf(w, "24000010B"), -1);
    EXPECT_EQ(Sql("SELECT count(*) FROM Medic_Underpaid WHERE UserID = 'OTHER' AND IDnum = '24000010B'"), "1");
}

// Ticks print one report per ticked claim, in list order; a search that finds nothing empties the list,
// so an earlier tick prints nothing.
TEST_F(PaymentByPatientTest, TicksPrintAndAnEmptySearchEmptiesTheList) {
    auto& w = Open("2");
    w.chkViewAll.Value(ui::vbChecked);
    w.cmdsearch.Click();
    const int r = RowOf(w, "23004410");
    ASSERT_NE(r, -1);
    w.grdMedPayment.Row(r);
    w.grdMedPayment.Click();
    EXPECT_EQ(w.grdMedPayment.TextMatrix(r, 9), "1");
    std::string printed;
    ExpectViewer(55, [&printed](print::frmView& v) { printed += v.IdNum + ";"; });
    w.cmdPrint.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(ui::Forms::Get<print::frmView>().IdNum, "23004410");
    if (ViewerKnows(55)) {
        EXPECT_EQ(printed, "23004410;");
    }

    w.dpStart.Value(rt::DateTime::FromParts(2024, 6, 1));
    w.cmdsearch.Click();
    EXPECT_TRUE(Listed(w).empty());
    w.cmdPrint.Click(); // nothing ticked is left: no viewer
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Opened by the patient-type report with its settings: the list shows what the report left, the pickers go
// no later than the dates given.
TEST_F(PaymentByPatientTest, FromTheReportTheSettingsAreTakenAndTheListShown) {
    conn->Execute("MedicRep_GetPaymentOverPaidAll '01/01/2023','12/31/2024','1','CLERK'");
    auto& w = Window();
    w.ReportType = "2";
    w.FromReport = true;
    w.MedType = "0";
    w.PatientType = "1";
    w.StartDate = rt::DateTime::FromParts(2023, 1, 1);
    w.EndDate = rt::DateTime::FromParts(2024, 12, 31);
    w.ViewAll = true;
    w.Load();
    EXPECT_EQ(w.Caption(), "Overpaid Claims");
    EXPECT_EQ(w.cmbPatientType.Text(), "INPATIENT");
    EXPECT_EQ(w.dpEnd.MaxDate(), rt::DateTime::FromParts(2024, 12, 31));
    EXPECT_EQ(w.chkViewAll.Value(), ui::vbChecked);
    EXPECT_NE(RowOf(w, "23004410"), -1);
}

} // namespace
