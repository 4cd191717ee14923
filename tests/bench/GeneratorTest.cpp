/*
 * Generates benchmark data and checks it from several sides: row counts against the forecast of
 * bench::Expected, links between tables through queries that count offending rows, and T-SQL
 * queries against their hand-written SQLite forms. The GeneratedData tests share one in-memory
 * database filled once, so none of them may leave a change in it. The Generate tests open
 * databases of their own for small sizes and refusals. The GeneratedFolder tests work on disk,
 * where OpenGenerated either reuses a folder or makes it anew, and a row planted by hand shows
 * which it did.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "bench/Generator.h"
#include "bench/Queries.h"
#include "platform/db/Engine.h"

namespace {

// Goes straight to the engine, so the text must be SQLite's own SQL. The first field is
// dereferenced unchecked: pass only queries that surely return an integer, as count(*) does even
// over no rows.
long Scalar(db::Connection& conn, const char* sql) {
    return static_cast<long>(*conn.engine().Query(sql).Fields(0).AsInteger());
}

// Large enough that the in-patient list holds patients of the same surname, so its order is tested.
class GeneratedData : public ::testing::Test {
protected:
    static constexpr long kAdmissions = 600;
    // Runs once before the first test of the suite. The static raw pointer owns the connection
    // from release() until TearDownTestSuite deletes it.
    static void SetUpTestSuite() {
        conn = db::Connection::OpenInMemory().release();
        written = bench::Generate(*conn, kAdmissions);
    }
    static void TearDownTestSuite() {
        delete conn;
        conn = nullptr;
    }
    static inline db::Connection* conn = nullptr;
    static inline bench::DataCounts written;
};

TEST_F(GeneratedData, WritesTheRowsItPromises) {
    EXPECT_EQ(written, bench::Expected(kAdmissions));
    EXPECT_EQ(bench::Count(*conn), written);
    EXPECT_EQ(written.admissions, kAdmissions);
    EXPECT_GT(written.patients, 0);
    EXPECT_LT(written.patients, kAdmissions); // some patients come back
    EXPECT_GT(written.confined, 0);
    EXPECT_GT(written.claims, written.computed);
    // With 600 admissions this asks for at least 4800 charge lines; below, 60 out-patient visits
    // need at least 180.
    EXPECT_GE(written.charges, 8 * kAdmissions);
    EXPECT_EQ(written.outPatients, kAdmissions / 10);
    EXPECT_GE(written.outPatientCharges, 3 * written.outPatients);
}

TEST_F(GeneratedData, EveryRowHangsFromWhatItBelongsTo) {
    // Each query counts the rows that break one rule, so 0 is the passing answer and the failure
    // message shows the query whose rule was broken.
    const char* orphans[] = {
        "SELECT count(*) FROM patient_data.tbPatient A WHERE NOT EXISTS "
        "(SELECT 1 FROM patient_data.tbMaster B WHERE B.HospNum = A.HospNum)",
        "SELECT count(*) FROM main.tbMedPatient C WHERE NOT EXISTS "
        "(SELECT 1 FROM patient_data.tbPatient A WHERE A.IDNum = C.IDNum AND A.HospNum = C.HospNum)",
        "SELECT count(*) FROM main.tbMedActual M WHERE NOT EXISTS "
        "(SELECT 1 FROM main.tbMedPatient C WHERE C.IDNum = M.IDNum)",
        "SELECT count(*) FROM main.tbMedDoctors D WHERE NOT EXISTS "
        "(SELECT 1 FROM main.tbMedPatient C WHERE C.IDNum = D.IDNum)",
        "SELECT count(*) FROM billing.tbBillDailyBill L WHERE NOT EXISTS "
        "(SELECT 1 FROM patient_data.tbPatient A WHERE A.IDNum = L.IDNum)",
        // A computed claim is a discharged one, and no one leaves before coming in.
        "SELECT count(*) FROM main.tbMedActual M JOIN patient_data.tbPatient A ON A.IDNum = M.IDNum "
        "WHERE A.DcrDate IS NULL",
        "SELECT count(*) FROM patient_data.tbPatient WHERE DcrDate < AdmDate",
        // Out-patient visits: of known patients, their bills of known visits, and never numbered as an
        // admission (the program tells the two apart by the number).
        "SELECT count(*) FROM patient_data.tbOutPatient O WHERE NOT EXISTS "
        "(SELECT 1 FROM patient_data.tbMaster B WHERE B.HospNum = O.HospNum)",
        "SELECT count(*) FROM billing.tbBillOPDailyOut L WHERE NOT EXISTS "
        "(SELECT 1 FROM patient_data.tbOutPatient O WHERE O.IDNum = L.IDNum)",
        "SELECT count(*) FROM patient_data.tbOutPatient WHERE IDNum NOT LIKE '%B' OR DcrDate < AdmDate",
    };
    for (const char* sql : orphans)
        EXPECT_EQ(Scalar(*conn, sql), 0) << sql;
}

TEST_F(GeneratedData, ValuesReadBackWithTheProgramsTypes) {
    auto rs = conn->Execute("Select AdmDate, IDNum from Patient_Data..tbPatient where IDNum = '" +
                            bench::AdmissionId(0) + "'");
    ASSERT_EQ(rs.RecordCount(), 1);
    // AsDate gives a pointer, so null here would mean that the column came back as something other
    // than a date. The assertion has to stop the test before the next line dereferences it.
    ASSERT_NE(rs.Fields("AdmDate").AsDate(), nullptr);
    EXPECT_EQ(rs.Fields("AdmDate").AsDate()->Year(), 2019);

    auto money = conn->Execute("Select sum(Amount) Total from Billing..tbBillDailyBill");
    EXPECT_GT(money.Fields("Total").ToDouble(), 0);

    // The name with an Ñ survives the round trip.
    auto names = conn->Execute("Select count(*) N from Patient_Data..tbMaster where LastName = 'PEÑARANDA'");
    EXPECT_GT(names.Fields("N").ToDouble(), 0);
}

// The history years of claims work leave: every claim's Claim Form 1, audit rows and diagnoses, each
// computed claim's computation logged more than once, the transmitted claims tagged and paid; and the
// most recent visits still open.
TEST_F(GeneratedData, WritesTheClaimsHistoryAndOpenVisits) {
    EXPECT_EQ(written.form1, written.claims);
    // Fixed multiples: each claim adds four audit rows and two diagnoses to the totals. The
    // computation log has only a lower bound, since a claim may be computed more than twice.
    EXPECT_EQ(written.audit, 4 * written.claims);
    EXPECT_EQ(written.diagnoses, 2 * written.claims);
    EXPECT_GE(written.computedLog, 2 * written.computed);
    EXPECT_GT(written.payments, 0);
    EXPECT_EQ(written.tagged, written.payments);
    // Both bounds matter: some visits must still be open, yet not the whole out-patient history.
    EXPECT_GT(written.currentOutPatients, 0);
    EXPECT_LT(written.currentOutPatients, written.outPatients);
    // These count offenders too. ifnull makes a missing transmittal number and an empty one the
    // same. IS NOT, unlike <>, also counts a row where just one side is NULL, such as a
    // computation row without any log row but with a LastComputed.
    const char* orphans[] = {
        "SELECT count(*) FROM main.tbMedComputedLog L WHERE NOT EXISTS "
        "(SELECT 1 FROM main.tbMedActual M WHERE M.IDNum = L.IDNum)",
        "SELECT count(*) FROM main.tbMedForm1 F WHERE NOT EXISTS "
        "(SELECT 1 FROM main.tbMedPatient C WHERE C.IDNum = F.Idnum)",
        "SELECT count(*) FROM main.tbMedPayment Y WHERE NOT EXISTS "
        "(SELECT 1 FROM main.tbMedPatient C WHERE C.IDNum = Y.IdNum AND ifnull(C.TransmittalNum, '') <> '')",
        "SELECT count(*) FROM main.tbMedPatient WHERE TagTransmittal = 1 AND ifnull(TransmittalNum, '') = ''",
        // The last computation kept on the computation row is its latest log row.
        "SELECT count(*) FROM main.tbMedActual M WHERE M.LastComputed IS NOT "
        "(SELECT max(L.TransDate) FROM main.tbMedComputedLog L WHERE L.IDNum = M.IDNum)",
    };
    for (const char* sql : orphans)
        EXPECT_EQ(Scalar(*conn, sql), 0) << sql;
}

// Leaving the history out must not shift the rest: claims, computed claims and open visits have to
// match what the same size gives with history. The six history counts are added up, so a single
// row in any of them makes the sum differ from 0.
TEST(Generate, WithoutHistoryTheSameClaimsAndNoHistory) {
    auto conn = db::Connection::OpenInMemory();
    const auto c = bench::Generate(*conn, 60, false);
    EXPECT_EQ(c, bench::Expected(60, false));
    const auto with = bench::Expected(60, true);
    EXPECT_EQ(c.claims, with.claims);
    EXPECT_EQ(c.computed, with.computed);
    EXPECT_EQ(c.currentOutPatients, with.currentOutPatients);
    EXPECT_EQ(c.computedLog + c.audit + c.form1 + c.diagnoses + c.payments + c.tagged, 0);
}

// The refusal must come before anything is written, because this is the shared database and the
// other tests compare it with the counts taken at the start.
TEST_F(GeneratedData, RefusesAFolderThatAlreadyHoldsAdmissions) {
    EXPECT_THROW(bench::Generate(*conn, 5), std::runtime_error);
    EXPECT_EQ(bench::Count(*conn), written); // nothing added
}

// Zero is the nearest size below the smallest allowed. The count afterwards equals a default
// DataCounts, so the refused call left no rows behind.
TEST(Generate, RefusesLessThanOneAdmission) {
    auto conn = db::Connection::OpenInMemory();
    EXPECT_THROW(bench::Generate(*conn, 0), std::runtime_error);
    EXPECT_EQ(bench::Count(*conn), bench::DataCounts{});
}

// The lower boundary of the size. The one patient is still in the hospital, and since a computed
// claim needs a discharge, no claim can be computed.
TEST(Generate, ASingleAdmissionIsAConfinedPatient) {
    auto conn = db::Connection::OpenInMemory();
    auto c = bench::Generate(*conn, 1);
    EXPECT_EQ(c.patients, 1);
    EXPECT_EQ(c.admissions, 1);
    EXPECT_EQ(c.confined, 1);
    EXPECT_EQ(c.computed, 0);
}

// The benchmark compares like with like only when both forms of a query return the same rows.
TEST_F(GeneratedData, BothFormsOfEachQueryReturnTheSameRows) {
    // The hand-written form runs on the engine directly with bound parameters, while the T-SQL
    // form goes through the connection's Execute, which accepts names like
    // Patient_Data..tbPatient.
    auto& engine = conn->engine();
    const std::string id = bench::AdmissionId(kAdmissions / 2);
    struct Case {
        const char* name;
        std::string tsql;
        const char* sqlite;
        std::vector<rt::Value> params;
        std::vector<const char*> columns;
    };
    // The number X'1 holds a quote: the T-SQL builder has to put it into the statement text
    // without ending the literal early, whereas the SQLite form binds it as a parameter.
    const Case cases[] = {
        {"admission date",
         bench::queries::AdmissionDateLookup(id),
         bench::queries::kAdmissionDateLookupSqlite,
         {id},
         {"AdmDate"}},
        {"unknown admission",
         bench::queries::AdmissionDateLookup("X'1"),
         bench::queries::kAdmissionDateLookupSqlite,
         {"X'1"},
         {"AdmDate"}},
        {"charge lines",
         bench::queries::ChargeLines(100),
         bench::queries::kChargeLinesSqlite,
         {std::int64_t{100}},
         {"IDNum", "RevenueID", "ItemID", "Amount", "Quantity", "TransDate"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto translated = conn->Execute(c.tsql);
        auto hand = engine.Query(c.sqlite, c.params);
        // Equal counts are asserted first because the loop below watches only the translated set
        // for its end and moves the other along blindly. Rows are compared in step, so both forms
        // must also agree on the order. Where no row is found, this count is the whole comparison.
        ASSERT_EQ(translated.RecordCount(), hand.RecordCount());
        for (; !translated.IsEOF(); translated.MoveNext(), hand.MoveNext())
            for (const char* col : c.columns)
                EXPECT_EQ(translated.Fields(col).Text(), hand.Fields(col).Text()) << col;
    }
    // The lookup finds its row, so the comparison above means something.
    EXPECT_EQ(conn->Execute(bench::queries::AdmissionDateLookup(id)).RecordCount(), 1);
    EXPECT_EQ(conn->Execute(bench::queries::ChargeLines(100)).RecordCount(), 100);
}

// Gives each test a folder name of its own, from a random number and the test's name, so that runs
// side by side do not meet. SetUp only clears the path; the opening call creates the folder.
// Connections are locals of the test body and so are closed before TearDown deletes the files.
class GeneratedFolder : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("medicare-bench-test-" + std::to_string(std::random_device{}()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

// Each block closes its connection before the folder is opened again. The second opening asks for
// 12 as before and must find the mark; the third asks for 20 and must match the forecast exactly,
// which leftovers of the first 12 admissions would spoil.
TEST_F(GeneratedFolder, IsReusedForTheSameSizeAndRemadeForAnother) {
    {
        auto conn = bench::OpenGenerated(folder, 12);
        EXPECT_EQ(bench::Count(*conn).admissions, 12);
        // A mark that survives only if the folder is reused as it stands.
        conn->engine().Exec("INSERT INTO patient_data.tbMaster (HospNum) VALUES ('MARK')");
    }
    {
        auto conn = bench::OpenGenerated(folder, 12);
        EXPECT_EQ(Scalar(*conn, "SELECT count(*) FROM patient_data.tbMaster WHERE HospNum = 'MARK'"), 1);
    }
    {
        auto conn = bench::OpenGenerated(folder, 20);
        EXPECT_EQ(bench::Count(*conn), bench::Expected(20));
    }
}

TEST_F(GeneratedFolder, AFolderOfAnEarlierLayoutIsMadeAgain) {
    {
        auto conn = bench::OpenGenerated(folder, 12);
        conn->engine().Exec("INSERT INTO patient_data.tbMaster (HospNum) VALUES ('MARK')");
    }
    // Replaces the marker's content with the bare number. The size still matches the 12 asked for,
    // so only the marker's form can give the folder away. The temporary stream closes at the end
    // of this statement, so the text is on file before the next opening reads it.
    std::ofstream(folder / "bench-admissions.txt") << 12 << '\n'; // as the earlier generator marked it
    auto conn = bench::OpenGenerated(folder, 12);
    EXPECT_EQ(Scalar(*conn, "SELECT count(*) FROM patient_data.tbMaster WHERE HospNum = 'MARK'"), 0);
    EXPECT_EQ(bench::Count(*conn), bench::Expected(12));
}

// The size on file equals the size asked for, so counting admissions would not reveal the missing
// marker. The old data must go first, since Generate refuses a database that already holds
// admissions.
TEST_F(GeneratedFolder, AHalfMadeFolderIsMadeAgain) {
    {
        // Data without the marker, as an interrupted run leaves it.
        auto conn = db::Connection::OpenFolder(folder);
        bench::Generate(*conn, 7);
    }
    auto conn = bench::OpenGenerated(folder, 7);
    EXPECT_EQ(bench::Count(*conn), bench::Expected(7));
}

} // namespace
