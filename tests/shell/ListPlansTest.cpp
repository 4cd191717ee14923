// The query plans of the main window's lists: filling a list (with its row marks) and following the
// Discharge row walk no admission or claim table from end to end where an index serves, whatever the
// search. The statements checked are the ones SQLite ran, as the engine translated them.
#include <gtest/gtest.h>

#include <string>

#include "app/Shared.h"
#include "platform/suite/Components.h"
#include "platform/ui/ScriptedDesktop.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/DemoDatabase.h"
#include "support/QueryPlan.h"

namespace {

using shell::frmMedicare;

class ListPlans : public ::testing::Test {
protected:
    void SetUp() override {
        ui::Forms::Reset();
        app::ResetShared();
        shell::WindowCatalogue::Reset();
        auto& s = app::Shared();
        s.CurrentUser = testsupport::SignedInUser(conn, "CLERK", "clerk");
        s.ClassMedicareObject = std::make_unique<suite::ClaimObject>();
        ASSERT_TRUE(s.ClassMedicareObject->Connect(conn->ConnectionString()));
        s.MedicareTypeList = std::make_unique<suite::MedicareType>();
        ASSERT_TRUE(s.MedicareTypeList->Connect(conn->ConnectionString()));
        frm = &ui::Forms::Get<frmMedicare>();
        frm->Show();
        frm->chkRecent.Value(ui::vbUnchecked);
    }
    void TearDown() override {
        ui::Forms::Reset();
        app::ResetShared();
        shell::WindowCatalogue::Reset();
    }

    std::shared_ptr<db::Connection> conn = testsupport::DemoConnection();
    ui::ScriptedDesktop desk;
    frmMedicare* frm = nullptr;
};

TEST_F(ListPlans, NoListWalksAllAdmissionsOrClaimsWhereAnIndexServes) {
    struct Case {
        int tab;
        const char* search;
        // The one table the list may walk: the one it shows a large share of (the Computed list its
        // computation rows, the Posted list the claims).
        const char* mayDriveOn;
    } cases[] = {
        {0, "", ""},
        {0, "CRUZ", ""},
        {0, "2400", ""},
        {1, "", ""},
        {1, "CRUZ", ""},
        {2, "", ""},
        {2, "CRUZ", ""},
        {2, "H", ""},
        {3, "", "tbmedactual"},
        {3, "CRUZ", "tbmedactual"},
        {3, "2400", "tbmedactual"},
        {4, "", "tbmedpatient"},
        {4, "CRUZ", "tbmedpatient"},
        {4, "2400", "tbmedpatient"},
    };
    for (const auto& c : cases) {
        frm->txtSearch(c.tab).Text(c.search);
        testsupport::StatementRecorder rec(*conn);
        frm->LoadLists(c.tab);
        ASSERT_FALSE(rec.statements().empty());
        auto scans = testsupport::NeedlessScans(rec.handle(), rec.statements(), c.mayDriveOn);
        EXPECT_TRUE(scans.empty()) << "tab " << c.tab << ", search '" << c.search << "':\n"
                                   << testsupport::Describe(rec.handle(), scans);
    }
}

TEST_F(ListPlans, FollowingADischargeRowSearchesThePatientsConfinements) {
    frm->LoadLists(2);
    auto& g = frm->flexMSHList(2);
    ASSERT_GT(g.Rows(), 2);
    testsupport::StatementRecorder rec(*conn);
    frm->LoadSubReceivableList(g.TextMatrix(2, 2));
    ASSERT_GT(frm->flexMSHSubList.Rows(), 1);
    auto scans = testsupport::NeedlessScans(rec.handle(), rec.statements());
    EXPECT_TRUE(scans.empty()) << testsupport::Describe(rec.handle(), scans);
}

} // namespace

namespace {

// The claim tables that hold the history of every claim (a list shows its rows through the kept claims).
bool IsClaimHistoryTable(const std::string& table) {
    for (const char* t : {"tbmedpatient", "tbmedactual", "tbmedcomputedlog", "tbmedform1", "tbmedpayment",
                          "tbmedlogs", "tbmeddiagnosis"})
        if (table == t) return true;
    return false;
}

} // namespace

// The Computed and Posted lists walk their kept claims only: their row marks come with the rows, so no
// statement of a fill reads the claim history by a walk or a range (the tagged or filed claims of every
// year); a claim table is read only for one claim by its number.
TEST_F(ListPlans, TheComputedAndPostedFillsReadNoClaimHistory) {
    struct Case {
        int tab;
        const char* search;
    } cases[] = {{3, ""}, {3, "CRUZ"}, {3, "2400"}, {4, ""}, {4, "CRUZ"}, {4, "2400"}};
    for (const auto& c : cases) {
        frm->txtSearch(c.tab).Text(c.search);
        testsupport::StatementRecorder rec(*conn);
        frm->LoadLists(c.tab);
        ASSERT_FALSE(rec.statements().empty());
        for (const auto& sql : rec.statements())
            for (const auto& step : testsupport::QueryPlan(rec.handle(), sql)) {
                const bool scan = step.detail.rfind("SCAN ", 0) == 0, search = step.detail.rfind("SEARCH ", 0) == 0;
                if (!scan && !search) continue;
                const std::string name = step.detail.substr(scan ? 5 : 7, step.detail.find(' ', 7) - (scan ? 5 : 7));
                std::string table = testsupport::TableOf(sql, name);
                if (auto dot = table.rfind('.'); dot != std::string::npos) table = table.substr(dot + 1);
                if (!IsClaimHistoryTable(table)) continue;
                // One claim by its number: an equality on the key, nothing else.
                const bool oneClaim = search && step.detail.find("=?)") != std::string::npos &&
                                      step.detail.find('>') == std::string::npos &&
                                      step.detail.find('<') == std::string::npos;
                EXPECT_TRUE(oneClaim) << "tab " << c.tab << ", search '" << c.search << "': " << step.detail
                                      << "\n  in " << sql;
            }
    }
}
