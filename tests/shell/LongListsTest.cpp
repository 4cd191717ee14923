// The main window's lists on a hospital's worth of rows: a list of 200,000 admissions is whole when its
// load ends (first and last rows, count, marks, search), a desktop that draws gets the first page, marked,
// while the rest is read, and a list the clerk leaves lets its rows go and is read again when shown.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ListColors.h"
#include "app/Shared.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"
#include "platform/ui/ScriptedDesktop.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/DemoDatabase.h"

namespace {

using shell::frmMedicare;

using shelltest::kPaleBlue; // Claim Form 1 entered
constexpr int kAdmissions = 200000;

// A desktop that draws: it records what the list showed each time it was asked to paint.
class DrawingDesktop : public ui::ScriptedDesktop {
public:
    struct Painted {
        int rows = 0;
        std::string first, last;
        std::optional<ui::Color> firstBack;
    };
    std::vector<Painted> painted;
    // Runs after each paint (a test's fault put in while the rest of a list is read).
    std::function<void()> afterPaint;
    bool DrawsOnScreen() const override { return true; }
    void PaintNow(const ui::Control& control) override {
        const auto& g = dynamic_cast<const ui::ListGrid&>(control);
        painted.push_back({g.Rows(), g.TextMatrix(1, 4), g.TextMatrix(g.Rows() - 1, 4), g.Cell(1, 0).backColor});
        if (afterPaint) afterPaint();
    }
};

class LongLists : public ::testing::Test {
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
    }
    void TearDown() override {
        ui::Forms::Reset();
        app::ResetShared();
        shell::WindowCatalogue::Reset();
    }
    // 200,000 confined admissions of as many patients, named in admission order ("AAA000000" first); the
    // demo's own confined patients are discharged out of the way.
    void SeedConfined(int count = kAdmissions) {
        testsupport::Seed(*conn,
                          "UPDATE patient_data.tbPatient SET DcrDate = '2024-01-01 00:00:00' WHERE DcrDate IS NULL;"
                          "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                              std::to_string(count - 1) +
                              ") INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, Sex) "
                              "SELECT printf('L%06d', i), printf('AAA%06d', i), 'ANA', 'F' FROM n;"
                              "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                              std::to_string(count - 1) +
                              ") INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, AccountNum) "
                              "SELECT printf('9%07d', i), printf('L%06d', i), '2024-05-01 08:00:00', "
                              "printf('AC%06d', i) FROM n;"
                              // Claim Form 1 for the first and the last admission of the list.
                              "INSERT INTO tbMedForm1 (Idnum, Form1User) VALUES ('90000000', 'CLERK'), ('9" +
                              std::to_string(count - 1 + 10000000).substr(1) + "', 'CLERK')");
    }
    frmMedicare& Main() {
        auto& f = ui::Forms::Get<frmMedicare>();
        f.Show();
        return f;
    }
    std::shared_ptr<db::Connection> conn = testsupport::DemoConnection();
};

TEST_F(LongLists, AListOf200000AdmissionsIsWholeMarkedAndSearched) {
    SeedConfined();
    DrawingDesktop desk;
    auto& f = Main();
    f.vkCommand1.Click();
    f.cmdSearch(0).Enabled(true);
    ASSERT_TRUE(f.cmdSearch(0).UserClick());
    const auto& g = f.flexMSHList(0);
    const std::string last = "9" + std::to_string(kAdmissions - 1 + 10000000).substr(1);

    // The first page was on the screen, marked, before the rest was read.
    ASSERT_EQ(desk.painted.size(), 1u);
    EXPECT_EQ(desk.painted[0].rows, 101);
    EXPECT_EQ(desk.painted[0].first, "90000000");
    EXPECT_EQ(desk.painted[0].last, "90000099");
    EXPECT_EQ(desk.painted[0].firstBack, std::optional<ui::Color>(kPaleBlue));

    // The whole list when the load ends.
    ASSERT_EQ(g.Rows() - 1, kAdmissions);
    EXPECT_EQ(g.TextMatrix(1, 0), "AAA000000, ANA");
    EXPECT_EQ(g.TextMatrix(1, 4), "90000000");
    EXPECT_EQ(g.TextMatrix(kAdmissions, 0), "AAA" + std::to_string(kAdmissions - 1 + 1000000).substr(1) + ", ANA");
    EXPECT_EQ(g.TextMatrix(kAdmissions, 4), last);
    EXPECT_EQ(g.TextMatrix(kAdmissions, 3), "AC199999");
    // Marks stand on the last row as on the first, and on no row between.
    EXPECT_EQ(g.Cell(1, 0).backColor, std::optional<ui::Color>(kPaleBlue));
    EXPECT_EQ(g.Cell(kAdmissions, 2).backColor, std::optional<ui::Color>(kPaleBlue));
    EXPECT_EQ(g.Cell(kAdmissions / 2, 0).backColor, std::nullopt);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(f.GetIDNUM(), "90000000");

    // The clerk goes to the last row and opens its menu there.
    ASSERT_TRUE(const_cast<ui::ListGrid&>(g).UserClickCell(kAdmissions, 0));
    EXPECT_EQ(f.GetIDNUM(), last);

    // A search within the list: the ten names that start so.
    f.txtSearch(0).Text("AAA19999");
    ASSERT_TRUE(f.cmdSearch(0).UserClick());
    ASSERT_EQ(g.Rows() - 1, 10);
    EXPECT_EQ(g.TextMatrix(1, 0), "AAA199990, ANA");
    EXPECT_EQ(g.TextMatrix(10, 4), last);
    EXPECT_EQ(g.Cell(10, 0).backColor, std::optional<ui::Color>(kPaleBlue));
    // A short list is shown once, whole: no first page of its own.
    EXPECT_EQ(desk.painted.size(), 1u);
}

TEST_F(LongLists, AListTheClerkLeavesLetsItsRowsGoAndIsReadAgainWhenShown) {
    ui::ScriptedDesktop desk;
    auto& f = Main();
    f.vkCommand4.Click();
    f.chkRecent.Value(ui::vbUnchecked);
    f.LoadLists(3);
    auto& computed = f.flexMSHList(3);
    ASSERT_GT(computed.Rows(), 2);
    std::vector<std::string> shown;
    for (int r = 1; r < computed.Rows(); ++r)
        shown.push_back(computed.TextMatrix(r, 1));

    f.vkCommand5.Click();
    EXPECT_EQ(computed.Rows(), 2);
    EXPECT_EQ(computed.TextMatrix(1, 1), "");
    EXPECT_EQ(rt::Trim(computed.TextMatrix(0, 0)), "Patient Name");

    f.vkCommand4.Click();
    ASSERT_EQ(computed.Rows() - 1, static_cast<int>(shown.size()));
    for (int r = 1; r < computed.Rows(); ++r)
        EXPECT_EQ(computed.TextMatrix(r, 1), shown[static_cast<std::size_t>(r - 1)]) << r;
    // An empty list has nothing to let go: it is not read again.
    f.txtSearch(4).Text("ZZZZ");
    f.vkCommand5.Click();
    f.LoadLists(4);
    ASSERT_EQ(f.flexMSHList(4).Rows(), 2);
    f.vkCommand4.Click();
    f.vkCommand5.Click();
    EXPECT_EQ(f.flexMSHList(4).Rows(), 2);
}

// A reading that fails after the first page was shown puts back the list the clerk had, marks and all, and
// the failure reaches the clerk; it never leaves a half list or an empty one in its place.
TEST_F(LongLists, AReadingThatFailsAfterTheFirstPagePutsTheListBack) {
    SeedConfined(150);
    DrawingDesktop desk;
    // Once the first page is on the screen the database stops the reading of the rest.
    desk.afterPaint = [this] { sqlite3_interrupt(conn->engine().handle()); };
    auto& f = Main();
    f.vkCommand1.Click();
    f.txtSearch(0).Text("AAA00000");
    f.LoadLists(0);
    auto& g = f.flexMSHList(0);
    ASSERT_EQ(g.Rows() - 1, 10);
    ASSERT_TRUE(desk.painted.empty());

    f.txtSearch(0).Text("");
    EXPECT_THROW(f.LoadLists(0), db::Error);
    // The first page was on the screen; the list before the load is back.
    ASSERT_EQ(desk.painted.size(), 1u);
    EXPECT_EQ(desk.painted[0].rows, 101);
    ASSERT_EQ(g.Rows() - 1, 10);
    EXPECT_EQ(g.TextMatrix(1, 4), "90000000");
    EXPECT_EQ(g.TextMatrix(10, 4), "90000009");
    EXPECT_EQ(g.Cell(1, 0).backColor, std::optional<ui::Color>(kPaleBlue));
    EXPECT_EQ(g.Cell(2, 0).backColor, std::nullopt);
    EXPECT_TRUE(g.Redraw());

    // A list that was empty before stays empty, with its heading, not a half list.
    f.txtSearch(0).Text("ZZZ");
    f.LoadLists(0);
    ASSERT_EQ(g.Rows(), 2);
    f.txtSearch(0).Text("");
    EXPECT_THROW(f.LoadLists(0), db::Error);
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.TextMatrix(1, 4), "");
    EXPECT_EQ(rt::Trim(g.TextMatrix(0, 0)), "Patient Name");
}

} // namespace
