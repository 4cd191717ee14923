// The row marks of the Computed and Posted lists and the Claim Form 1 mark of the In-Patient list, read
// for the whole list at once: each row gets the answer the one-claim look-ups give for its number,
// whatever the flags and dates hold, and a failure is told once.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "platform/suite/Components.h"
#include "platform/ui/ScriptedDesktop.h"
#include "shell/ListMarks.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/DemoDatabase.h"

namespace {

using shell::frmMedicare;

constexpr ui::Color kLightRed = 12632319, kYellow = 0x80FFFF, kPaleBlue = 16373706;

// Claims whose flags and dates take every form a stored value can take. Each has a computation row (the
// Computed list's source) and a transmittal number (so the Posted list shows it too).
struct Claim {
    const char* id;       // as the claim record stores it
    const char* actualId; // as the computation row stores it (the Computed list shows this one)
    const char* isFiled;  // SQL literal
    const char* tag;      // TagTransmittal, SQL literal
    const char* transDate;
};
const Claim kClaims[] = {
    {"24000901", "24000901", "1", "1", "'2024-03-05 00:00:00'"},      // tagged and filed
    {"24000902", "24000902", "1", "0", "'2024-03-05 00:00:00'"},      // filed only: a date alone is no tag
    {"24000903", "24000903", "0", "1", "NULL"},                       // tagged without a date: no tag
    {"24000904", "24000904", "NULL", "1", "''"},                      // tagged with an empty date: no tag
    {"24000905", "24000905", "'True'", "1", "'1900-01-01 00:00:00'"}, // the zero date is a date
    {"24000906", "24000906", "2", "NULL", "'2024-01-01 00:00:00'"},
    {"24000907", "24000907", "-1", "'1'", "0"},
    {"24000908", "24000908", "0.0", "0", "NULL"},
    {"24000909", "24000909", "'0'", "NULL", "NULL"},
    {"2400091B", "2400091b", "1", "1", "'2024-02-02 00:00:00'"}, // numbers differing in case
    {"24000911", "24000911 ", "1", "0", "NULL"},                 // a trailing blank
};

class ListMarks : public ::testing::Test {
protected:
    void SetUp() override {
        ui::Forms::Reset();
        app::ResetShared();
        shell::WindowCatalogue::Reset();
        for (const char* t : {"tbMedPatient", "tbMedActual", "tbMedForm1", "tbMedComputedLog", "tbMedCM"})
            testsupport::Seed(*conn, std::string("DELETE FROM ") + t);
        std::string sql;
        for (const auto& c : kClaims) {
            sql += std::string("INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate) "
                               "VALUES ('") +
                   c.id + "', 'H900', '2024-01-01 08:00:00', '2024-01-03 08:00:00');";
            sql += std::string("INSERT INTO tbMedActual (IDNum, UserID) VALUES ('") + c.actualId +
                   "', 'CLERK');";
            sql +=
                std::string("INSERT INTO tbMedPatient (IDNum, HospNum, MemberType, isFiled, TagTransmittal, "
                            "TransDate, TransmittalNum) VALUES ('") +
                c.id + "', 'H900', '1', " + c.isFiled + ", " + c.tag + ", " + c.transDate + ", 'T1');";
        }
        testsupport::Seed(*conn,
                          "INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, Sex) VALUES "
                          "('H900', 'MARKS', 'MARIA', 'F');" +
                              sql);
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

    frmMedicare& Main() {
        auto& f = ui::Forms::Get<frmMedicare>();
        f.Show();
        return f;
    }

    std::shared_ptr<db::Connection> conn = testsupport::DemoConnection();
    ui::ScriptedDesktop desk;
};

TEST_F(ListMarks, EveryListedClaimGetsTheOneClaimLookUpsAnswer) {
    for (int tab : {3, 4}) {
        // Computed lists the claims not yet posted to a transmittal, Posted the posted ones.
        testsupport::Seed(*conn, tab == 3 ? "UPDATE tbMedPatient SET TransmittalNum = NULL"
                                          : "UPDATE tbMedPatient SET TransmittalNum = 'T1'");
        const shell::ListMarks marks = shell::ReadListMarks(tab);
        int tagged = 0, filed = 0;
        for (const auto& c : kClaims) {
            const std::string id = tab == 3 ? c.actualId : c.id;
            const bool tag = !shell::GetTransmittalTagDate(id).empty();
            EXPECT_EQ(marks.tagged.count(id) == 1, tag) << "tab " << tab << ", " << id;
            EXPECT_EQ(marks.filed.count(id) == 1, shell::IsClaimFiled(id)) << "tab " << tab << ", " << id;
            tagged += tag;
            filed += shell::IsClaimFiled(id);
        }
        // The table holds claims on both sides of each mark.
        EXPECT_GT(tagged, 1);
        EXPECT_LT(tagged, static_cast<int>(std::size(kClaims)));
        EXPECT_GT(filed, 1);
        EXPECT_LT(filed, static_cast<int>(std::size(kClaims)));
    }
}

TEST_F(ListMarks, TheListsColourEachRowByItsOwnClaim) {
    auto& f = Main();
    f.chkRecent.Value(ui::vbUnchecked);
    // Every patient type (the case-differing number reads as an out-patient's).
    for (int i = 0; i < 3; ++i)
        f.optPT(i).Value(false);
    for (int tab : {3, 4}) {
        // Computed lists the claims not yet posted to a transmittal, Posted the posted ones.
        testsupport::Seed(*conn, tab == 3 ? "UPDATE tbMedPatient SET TransmittalNum = NULL"
                                          : "UPDATE tbMedPatient SET TransmittalNum = 'T1'");
        f.ssTabMed.Tab(tab);
        f.LoadLists(tab);
        const auto& g = f.flexMSHList(tab);
        const int idCol = tab == 3 ? 1 : 4;
        ASSERT_EQ(g.Rows() - 1, static_cast<int>(std::size(kClaims))) << "tab " << tab;
        for (int r = 1; r < g.Rows(); ++r) {
            const std::string id = g.TextMatrix(r, idCol);
            const std::optional<ui::Color> expected =
                !shell::GetTransmittalTagDate(id).empty() ? std::optional<ui::Color>(kLightRed)
                : shell::IsClaimFiled(id)                 ? std::optional<ui::Color>(kYellow)
                                                          : std::nullopt;
            for (int c = 0; c < g.Cols(); c += 3)
                EXPECT_EQ(g.Cell(r, c).backColor, expected)
                    << "tab " << tab << ", " << id << ", column " << c;
        }
        EXPECT_EQ(g.Row(), 1);
    }
}

TEST_F(ListMarks, AnAdmissionListedTwiceIsMarkedOnBothRows) {
    // An admission number found among the admissions and among the visits is listed once for each.
    testsupport::Seed(*conn, "INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, AdmDate) VALUES "
                             "('24000901', 'H900', '2024-01-01 08:00:00');"
                             "UPDATE tbMedPatient SET TransmittalNum = NULL WHERE IDNum = '24000901'");
    auto& f = Main();
    f.chkRecent.Value(ui::vbUnchecked);
    f.optInOut(0).Value(false);
    f.optInOut(1).Value(false);
    f.ssTabMed.Tab(3);
    f.LoadLists(3);
    const auto& g = f.flexMSHList(3);
    std::vector<int> rows;
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, 1) == "24000901") rows.push_back(r);
    ASSERT_EQ(rows.size(), 2u);
    for (int r : rows)
        EXPECT_EQ(g.Cell(r, 0).backColor, std::optional<ui::Color>(kLightRed)) << r;
}

// The marks are read for the claims a list can show: the Computed list's marks leave out the claims posted
// to a transmittal (the history's tagged and filed claims), and the In-Patient list's the Claim Form 1 of
// discharged admissions.
TEST_F(ListMarks, MarksAreReadForTheListedClaimsOnly) {
    testsupport::Seed(*conn, "UPDATE tbMedPatient SET TransmittalNum = NULL WHERE IDNum <> '24000901';"
                             "UPDATE patient_data.tbPatient SET DcrDate = NULL WHERE IDNum = '24000902';"
                             "INSERT INTO tbMedForm1 (Idnum) VALUES ('24000901'), ('24000902')");
    const shell::ListMarks computed = shell::ReadListMarks(3);
    EXPECT_EQ(computed.tagged.count("24000901"), 0u); // posted: on the Posted list only
    EXPECT_EQ(computed.filed.count("24000901"), 0u);
    EXPECT_EQ(computed.filed.count("24000902"), 1u);
    const shell::ListMarks posted = shell::ReadListMarks(4);
    EXPECT_EQ(posted.tagged.count("24000901"), 1u);
    EXPECT_EQ(posted.filed.count("24000901"), 1u);
    EXPECT_EQ(shell::ReadForm1Admissions(), std::set<std::string>{"24000902"});
}

// Answers every message box with OK and keeps its text.
class CountingDesktop : public ui::ScriptedDesktop {
public:
    std::vector<std::string> texts;

protected:
    int ShowMessage(const std::string& text, int, const std::string&) override {
        texts.push_back(text);
        return ui::vbOK;
    }
};

TEST_F(ListMarks, AFailingFiledReadingIsToldOnceAndMarksNoRowFiled) {
    auto& f = Main();
    f.chkRecent.Value(ui::vbUnchecked);
    testsupport::Seed(*conn, "ALTER TABLE tbMedPatient RENAME COLUMN isFiled TO isFiledGone");
    CountingDesktop counting;
    f.ssTabMed.Tab(4);
    f.LoadLists(4);
    ASSERT_EQ(counting.texts.size(), 1u);
    EXPECT_EQ(counting.texts[0].rfind("ERROR : ", 0), 0u) << counting.texts[0];
    const auto& g = f.flexMSHList(4);
    ASSERT_GT(g.Rows(), 2);
    for (int r = 1; r < g.Rows(); ++r)
        EXPECT_NE(g.Cell(r, 0).backColor, std::optional<ui::Color>(kYellow)) << r;
    // The tag marks still stand.
    int red = 0;
    for (int r = 1; r < g.Rows(); ++r)
        red += g.Cell(r, 0).backColor == std::optional<ui::Color>(kLightRed);
    EXPECT_GT(red, 0);
}

TEST_F(ListMarks, InPatientsWithAClaimForm1AreMarkedAndAnEmptyListReadsNothing) {
    testsupport::Seed(*conn, "UPDATE patient_data.tbPatient SET DcrDate = NULL WHERE IDNum IN ('24000901', "
                             "'24000902');"
                             "INSERT INTO tbMedForm1 (Idnum, Form1User) VALUES ('24000902', 'CLERK')");
    auto& f = Main();
    f.LoadLists(0);
    const auto& g = f.flexMSHList(0);
    for (int r = 1; r < g.Rows(); ++r) {
        const bool form1 = g.TextMatrix(r, 4) == "24000902";
        EXPECT_EQ(g.Cell(r, 0).backColor == std::optional<ui::Color>(kPaleBlue), form1) << g.TextMatrix(r, 4);
    }
    EXPECT_EQ(shell::ReadForm1Admissions().count("24000902"), 1u);
    // A search that finds nobody: the one empty row stays unmarked.
    f.txtSearch(0).Text("ZZZ");
    f.LoadLists(0);
    ASSERT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cell(1, 0).backColor, std::nullopt);
}

} // namespace
