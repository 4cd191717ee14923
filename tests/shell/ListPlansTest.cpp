// The query plans of the main window's lists: filling a list (with its row marks) and following the
// Discharge row walk no admission or claim table from end to end where an index serves, whatever the
// search. The statements checked are the ones SQLite ran, as the engine translated them.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <string>

#include "app/Shared.h"
#include "platform/db/Engine.h"
#include "suite/Components.h"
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

// The In-Patient and Discharge lists read what each row shows from the index they walk in their order (its
// name and dates as the list shows them, its marks), whatever the search and the sex asked for: no row of the
// kept claims or of the patients' file is looked up for the walk, and nothing is sorted.
TEST_F(ListPlans, TheInPatientAndDischargeListsReadTheirWalkedIndexAlone) {
    struct Case {
        int tab;
        const char* search;
        bool women;
        const char* walked; // what the list's statement names, lower case (the Discharge list's fill reads the
                            // first patient's confinements too)
    } cases[] = {
        {0, "", false, "tbmedlisted"},
        {0, "CRUZ", false, "tbmedlisted"},
        {0, "2400", false, "tbmedlisted"},
        {2, "", false, "lastdischargedidnum"},
        {2, "CRUZ", false, "lastdischargedidnum"},
        {2, "H", false, "lastdischargedidnum"},
        {2, "", true, "lastdischargedidnum"},
    };
    for (const auto& c : cases) {
        frm->txtSearch(c.tab).Text(c.search);
        if (c.tab == 2) (c.women ? frm->optFemale(1) : frm->optAll(1)).Value(true);
        testsupport::StatementRecorder rec(*conn);
        frm->LoadLists(c.tab);
        int walks = 0;
        for (const auto& sql : rec.statements()) {
            std::string lower = sql;
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
            if (lower.rfind("select", 0) != 0 || lower.find(c.walked) == std::string::npos) continue;
            ++walks;
            std::string steps;
            for (const auto& step : testsupport::QueryPlan(rec.handle(), sql))
                steps += step.detail + "\n";
            EXPECT_NE(steps.find("USING COVERING INDEX"), std::string::npos)
                << "tab " << c.tab << ", search '" << c.search << "':\n" << steps << "  in " << sql;
            EXPECT_EQ(steps.find("TEMP B-TREE"), std::string::npos) << steps << "  in " << sql;
        }
        EXPECT_EQ(walks, 1) << "tab " << c.tab << ", search '" << c.search << "'";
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

// The claim tables that hold the history of every claim (a list shows its rows through the kept claims).
bool IsClaimHistoryTable(const std::string& table) {
    for (const char* t : {"tbmedpatient", "tbmedactual", "tbmedcomputedlog", "tbmedform1", "tbmedpayment",
                          "tbmedlogs", "tbmeddiagnosis"})
        if (table == t) return true;
    return false;
}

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

// A desktop that draws: at its first paint it keeps how many rows each statement had given by then.
class FirstPaintDesktop : public ui::ScriptedDesktop {
public:
    explicit FirstPaintDesktop(db::Connection& c) : db_(c.engine().handle()) {
        sqlite3_trace_v2(db_, SQLITE_TRACE_ROW, &FirstPaintDesktop::onRow, this);
    }
    ~FirstPaintDesktop() override { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
    bool DrawsOnScreen() const override { return true; }
    void PaintNow(const ui::Control&) override {
        if (!painted) atFirstPaint = rows;
        painted = true;
    }
    std::map<std::string, int> rows, atFirstPaint; // statement text -> rows given
    bool painted = false;

private:
    static int onRow(unsigned, void* self, void* stmt, void*) {
        if (const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(stmt)))
            ++static_cast<FirstPaintDesktop*>(self)->rows[sql];
        return 0;
    }
    sqlite3* db_;
};

// A statement that reads Claim Form 1 rows (the engine's look-ups of a table's columns read none).
bool ReadsForm1(std::string sql) {
    std::transform(sql.begin(), sql.end(), sql.begin(), [](unsigned char c) { return std::tolower(c); });
    return sql.rfind("pragma", 0) != 0 && sql.find("tbmedform1") != std::string::npos;
}

// The In-Patient list's first page comes with its Claim Form 1 marks and waits for no other: its rows are
// kept in its order with their marks, so the fill is one walk of their index (nothing sorted first, no form
// read), and by its first paint it has read no more of them than the page shows, though every confined
// admission has a form.
TEST_F(ListPlans, TheInPatientListIsOneWalkOfItsKeptRowsAndTheirMarks) {
    constexpr int kConfined = 1000;
    const std::string n = "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                          std::to_string(kConfined - 1) + ") ";
    testsupport::Seed(*conn,
                      "UPDATE patient_data.tbPatient SET DcrDate = '2024-01-01 00:00:00' WHERE DcrDate IS NULL;" + n +
                          "INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, Sex) "
                          "SELECT printf('L%06d', i), printf('AAA%06d', i), 'ANA', 'F' FROM n;" +
                          n +
                          "INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate) "
                          "SELECT printf('9%07d', i), printf('L%06d', i), '2024-05-01 08:00:00' FROM n;" +
                          n + "INSERT OR REPLACE INTO tbMedForm1 (Idnum) SELECT printf('9%07d', i) FROM n;");
    FirstPaintDesktop drawing(*conn);
    frm->LoadLists(0);
    ASSERT_TRUE(drawing.painted);
    const auto& g = frm->flexMSHList(0);
    ASSERT_EQ(g.Rows() - 1, kConfined);
    EXPECT_EQ(g.Cell(kConfined, 0).backColor, std::optional<ui::Color>(16373706));

    int listed = 0, listedAtPaint = 0;
    for (const auto& [sql, given] : drawing.rows) {
        EXPECT_FALSE(ReadsForm1(sql)) << sql;
        std::string lower = sql;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (lower.rfind("pragma", 0) == 0 || lower.find("tbmedlisted") == std::string::npos) continue;
        ++listed;
        listedAtPaint = drawing.atFirstPaint.count(sql) ? drawing.atFirstPaint.at(sql) : 0;
        std::string steps;
        for (const auto& step : testsupport::QueryPlan(conn->engine().handle(), sql))
            steps += step.detail + "\n";
        EXPECT_EQ(steps.find("TEMP B-TREE"), std::string::npos) << steps << "  in " << sql;
        EXPECT_NE(steps.find("USING COVERING INDEX ix_tbMedListed_"), std::string::npos) << steps << "  in " << sql;
    }
    EXPECT_EQ(listed, 1);
    // The first page (and the one row read to see that more follow).
    EXPECT_LE(listedAtPaint, 101);
    EXPECT_GE(listedAtPaint, 100);
}

} // namespace
