// The row marks of the Computed and Posted lists and the Claim Form 1 mark of the In-Patient list, read
// with the listed rows: each row gets the answer the one-claim look-ups give for its number, whatever the
// flags and dates hold, and follows every write of them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ListColors.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "platform/db/Quote.h"
#include "suite/Components.h"
#include "platform/ui/ScriptedDesktop.h"
#include "shell/ListMarks.h"
#include "shell/ListStatements.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/DemoDatabase.h"

namespace {

using shell::frmMedicare;

using shelltest::kLightRed, shelltest::kYellow, shelltest::kPaleBlue;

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

// A write of a claim's flags or forms and the mark its row then carries.
struct MarkStep {
    const char* sql;
    shell::RowMark mark;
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

    // The mark of each row of the whole Computed (3) or Posted (4) list, every kind of patient, by the number
    // it shows.
    std::map<std::string, shell::RowMark> ListedMarks(int tab) {
        return MarksById(conn->Open(tab == 3 ? shell::ComputedListStatement("", 1, 0, 0)
                                             : shell::PostedListStatement("", "ALL", 0, 0, 0)));
    }
    // Each listed row's mark by the number it shows.
    static std::map<std::string, shell::RowMark> MarksById(db::Recordset rows) {
        const auto marks = shell::ListRowMarks(rows);
        EXPECT_EQ(marks.size(), static_cast<std::size_t>(rows.RecordCount()));
        std::map<std::string, shell::RowMark> out;
        for (std::size_t i = 0; !rows.IsEOF() && i < marks.size(); rows.MoveNext(), ++i)
            out[rows.Fields("IDNum").Text()] = marks[i];
        return out;
    }
    // The Claim Form 1 mark of each row of the whole In-Patient list, by the number it shows.
    std::map<std::string, shell::RowMark> ConfinedMarks() {
        return MarksById(app::Shared().ClassMedicareObject->ListConfined(""));
    }
    // The one-claim look-up of a Claim Form 1: a form row for the admission's number.
    shell::RowMark ExpectedForm1Mark(const std::string& id) {
        return conn->Open("Select IDNum from Medicare..tbMedForm1 where IDNum = " + db::Quote(id)).IsEOF()
                   ? shell::RowMark::None
                   : shell::RowMark::Form1;
    }
    // The mark the one-claim look-ups give: the tag wins over the filed flag.
    static shell::RowMark ExpectedMark(const std::string& id) {
        if (!shell::GetTransmittalTagDate(id).empty()) return shell::RowMark::Tagged;
        return shell::IsClaimFiled(id) ? shell::RowMark::Filed : shell::RowMark::None;
    }

    std::shared_ptr<db::Connection> conn = testsupport::DemoConnection();
    ui::ScriptedDesktop desk;
};

TEST_F(ListMarks, EveryListedClaimGetsTheOneClaimLookUpsAnswer) {
    for (int tab : {3, 4}) {
        // Computed lists the claims not yet posted to a transmittal, Posted the posted ones.
        testsupport::Seed(*conn, tab == 3 ? "UPDATE tbMedPatient SET TransmittalNum = NULL"
                                          : "UPDATE tbMedPatient SET TransmittalNum = 'T1'");
        const auto marks = ListedMarks(tab);
        ASSERT_EQ(marks.size(), std::size(kClaims)) << "tab " << tab;
        std::map<shell::RowMark, int> seen;
        for (const auto& c : kClaims) {
            const std::string id = tab == 3 ? c.actualId : c.id;
            ASSERT_EQ(marks.count(id), 1u) << "tab " << tab << ", " << id;
            EXPECT_EQ(marks.at(id), ExpectedMark(id)) << "tab " << tab << ", " << id;
            ++seen[ExpectedMark(id)];
        }
        // The table holds claims of each mark.
        EXPECT_GT(seen[shell::RowMark::Tagged], 1);
        EXPECT_GT(seen[shell::RowMark::Filed], 1);
        EXPECT_GT(seen[shell::RowMark::None], 1);
    }
}

// The marks follow every write of the flags and dates they come from, in the writing transaction.
TEST_F(ListMarks, AListedClaimsMarkFollowsTheWritesOfItsClaim) {
    testsupport::Seed(*conn, "UPDATE tbMedPatient SET TransmittalNum = 'T1'");
    const std::string id = "24000908"; // neither tagged nor filed
    const MarkStep steps[] = {
        {"UPDATE tbMedPatient SET isFiled = 1 WHERE IDNum = '24000908'", shell::RowMark::Filed},
        {"UPDATE tbMedPatient SET TagTransmittal = 1 WHERE IDNum = '24000908'", shell::RowMark::Filed},
        {"UPDATE tbMedPatient SET TransDate = '2024-05-06' WHERE IDNum = '24000908'", shell::RowMark::Tagged},
        {"UPDATE tbMedPatient SET isFiled = 0, TagTransmittal = 0 WHERE IDNum = '24000908'", shell::RowMark::None},
    };
    for (const auto& step : steps) {
        conn->Execute(step.sql);
        EXPECT_EQ(ListedMarks(4).at(id), step.mark) << step.sql;
        EXPECT_EQ(ExpectedMark(id), step.mark) << step.sql;
    }
    // Taken off its transmittal, the claim is on the Computed list with the marks it carries.
    conn->Execute("UPDATE tbMedPatient SET isFiled = 1, TransmittalNum = NULL WHERE IDNum = '24000908'");
    EXPECT_EQ(ListedMarks(4).count(id), 0u);
    EXPECT_EQ(ListedMarks(3).at(id), shell::RowMark::Filed);
    // A write undone takes the mark with it.
    conn->BeginTrans();
    conn->Execute("UPDATE tbMedPatient SET TagTransmittal = 1, TransDate = '2024-05-06' WHERE IDNum = '24000908'");
    EXPECT_EQ(ListedMarks(3).at(id), shell::RowMark::Tagged);
    conn->RollbackTrans();
    EXPECT_EQ(ListedMarks(3).at(id), shell::RowMark::Filed);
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
    const auto computed = ListedMarks(3);
    EXPECT_EQ(computed.count("24000901"), 0u); // posted: on the Posted list only
    EXPECT_EQ(computed.at("24000902"), shell::RowMark::Filed);
    const auto posted = ListedMarks(4);
    EXPECT_EQ(posted.at("24000901"), shell::RowMark::Tagged);
    EXPECT_EQ(posted.count("24000902"), 0u);
    // The In-Patient list holds the confined admission only, marked; the discharged one's form is not read.
    const auto confined = ConfinedMarks();
    EXPECT_EQ(confined.count("24000901"), 0u);
    EXPECT_EQ(confined.at("24000902"), shell::RowMark::Form1);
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

// The marks come with the listed rows, kept as the claims were written: a list reads no claim record to
// mark its rows, so a claim table it cannot read at that moment takes no mark away and says nothing.
TEST_F(ListMarks, AListIsMarkedWithoutReadingTheClaimRecords) {
    auto& f = Main();
    f.chkRecent.Value(ui::vbUnchecked);
    testsupport::Seed(*conn, "ALTER TABLE tbMedPatient RENAME TO tbMedPatientAway");
    CountingDesktop counting;
    f.ssTabMed.Tab(4);
    f.LoadLists(4);
    EXPECT_TRUE(counting.texts.empty()) << counting.texts.front();
    const auto& g = f.flexMSHList(4);
    ASSERT_GT(g.Rows(), 2);
    std::map<std::optional<ui::Color>, int> colours;
    for (int r = 1; r < g.Rows(); ++r)
        ++colours[g.Cell(r, 0).backColor];
    EXPECT_GT(colours[kLightRed], 0);
    EXPECT_GT(colours[kYellow], 0);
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
    EXPECT_EQ(ConfinedMarks().at("24000902"), shell::RowMark::Form1);
    // A search that finds nobody: the one empty row stays unmarked.
    f.txtSearch(0).Text("ZZZ");
    f.LoadLists(0);
    ASSERT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cell(1, 0).backColor, std::nullopt);
}

// Each confined admission is marked as the one-claim look-up of its Claim Form 1 answers, whatever form the
// stored numbers take and whether the form was cancelled.
TEST_F(ListMarks, EveryConfinedAdmissionGetsTheOneClaimLookUpsForm1Answer) {
    struct Form {
        const char* admission; // of kClaims, confined for the case
        const char* stored;    // the form's number as stored; nullptr: no form
        const char* cancelled;
    } forms[] = {
        {"24000901", "24000901", "NULL"},
        {"24000902", "24000902", "'1'"},    // a cancelled form is still a form entered
        {"24000903", nullptr, "NULL"},
        {"24000904", "24000904 ", "NULL"},  // a trailing blank
        {"2400091B", "2400091b", "NULL"},   // differing in case
        {"24000905", "240009050", "NULL"},  // a longer number is another admission's
        {"24000906", "2400090", "NULL"},    // and so is a shorter one
    };
    // The admissions of the table are the confined ones.
    std::string sql = "UPDATE patient_data.tbPatient SET DcrDate = CASE WHEN IDNum IN (SELECT IDNum FROM "
                      "tbMedPatient) THEN NULL ELSE '2024-01-01 00:00:00' END;";
    for (const auto& f : forms)
        if (f.stored)
            sql += std::string("INSERT INTO tbMedForm1 (Idnum, Cancelled) VALUES ('") + f.stored + "', " +
                   f.cancelled + ");";
    testsupport::Seed(*conn, sql);
    const auto marks = ConfinedMarks();
    ASSERT_EQ(marks.size(), std::size(kClaims));
    std::map<shell::RowMark, int> seen;
    for (const auto& c : kClaims) {
        ASSERT_EQ(marks.count(c.id), 1u) << c.id;
        EXPECT_EQ(marks.at(c.id), ExpectedForm1Mark(c.id)) << c.id;
        ++seen[marks.at(c.id)];
    }
    EXPECT_EQ(marks.at("24000901"), shell::RowMark::Form1);
    EXPECT_EQ(marks.at("24000902"), shell::RowMark::Form1);
    EXPECT_EQ(marks.at("24000903"), shell::RowMark::None);
    EXPECT_EQ(marks.at("24000905"), shell::RowMark::None);
    EXPECT_EQ(marks.at("24000906"), shell::RowMark::None);
    EXPECT_GT(seen[shell::RowMark::Form1], 1);
    EXPECT_GT(seen[shell::RowMark::None], 1);
}

// The Claim Form 1 mark follows the writes of the forms, in the writing transaction, on the list the main
// window shows.
TEST_F(ListMarks, AConfinedAdmissionsForm1MarkFollowsTheWritesOfItsForm) {
    testsupport::Seed(*conn, "UPDATE patient_data.tbPatient SET DcrDate = NULL");
    const std::string id = "24000907";
    auto& f = Main();
    auto shownMark = [&] {
        f.LoadLists(0);
        const auto& g = f.flexMSHList(0);
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 4) == id)
                return g.Cell(r, 0).backColor == std::optional<ui::Color>(kPaleBlue) ? shell::RowMark::Form1
                                                                                     : shell::RowMark::None;
        ADD_FAILURE() << id << " is not listed";
        return shell::RowMark::None;
    };
    const MarkStep steps[] = {
        {"INSERT INTO tbMedForm1 (Idnum, Form1User) VALUES ('24000907', 'CLERK')", shell::RowMark::Form1},
        {"UPDATE tbMedForm1 SET Cancelled = '1' WHERE Idnum = '24000907'", shell::RowMark::Form1},
        {"UPDATE tbMedForm1 SET Idnum = '24000908' WHERE Idnum = '24000907'", shell::RowMark::None},
        {"UPDATE tbMedForm1 SET Idnum = '24000907' WHERE Idnum = '24000908'", shell::RowMark::Form1},
        {"DELETE FROM tbMedForm1 WHERE Idnum = '24000907'", shell::RowMark::None},
    };
    for (const auto& step : steps) {
        conn->Execute(step.sql);
        EXPECT_EQ(ConfinedMarks().at(id), step.mark) << step.sql;
        EXPECT_EQ(ExpectedForm1Mark(id), step.mark) << step.sql;
        EXPECT_EQ(shownMark(), step.mark) << step.sql;
    }
    // A write undone takes the mark with it.
    conn->BeginTrans();
    conn->Execute("INSERT INTO tbMedForm1 (Idnum) VALUES ('24000907')");
    EXPECT_EQ(ConfinedMarks().at(id), shell::RowMark::Form1);
    conn->RollbackTrans();
    EXPECT_EQ(ConfinedMarks().at(id), shell::RowMark::None);
    EXPECT_EQ(shownMark(), shell::RowMark::None);
}

} // namespace
