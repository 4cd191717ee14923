/*
 * Runs T-SQL through the translator on one of two backends and brings the results into one text
 * form, so that a test can compare them with the same literals. SetUp opens the connection chosen
 * by backend_, creates the tables, and only then builds the catalogue, which reads column types
 * over that connection, and the translator on top of it. run() translates a statement and passes
 * it to runTranslation(), which ends in query() or exec(), or in runSteps() for a batch. A test
 * that needs the server is skipped when the server cannot start; the helpers then find both
 * connections null.
 */
#pragma once
// An in-memory SQLite with a few attached databases, the dialect functions registered, and a
// catalogue answered from the tables' declared types: enough to run translated statements.
// OnBothBackends<F> runs a fixture's tests on SQLite and again on a database of the server (the same tables
// as schemas of one database, the translator writing the server's dialect), so that both give the same
// answers.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdlib>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "platform/db/tsql/Dialect.h"
#include "platform/db/tsql/Functions.h"
#include "platform/db/tsql/Tokenizer.h"
#include "platform/db/tsql/Translator.h"
#include "support/PgCluster.h"

namespace tsqltest {

using db::SqlType;
using db::tsql::ColumnInfo;
using db::tsql::Translation;

inline SqlType typeOfDeclared(const std::string& decl) {
    return db::TypeFromDeclaration(decl);
}

// The fixture's four databases and the scalar user functions a test declares; the tables are each backend's.
class FixtureCatalogue : public db::tsql::Catalogue {
public:
    // Answers with the spelling in the list, not the caller's: "Medicare" gives "medicare". On the
    // server that matters, because ServerCatalogue compares table_schema exactly.
    std::optional<std::string> database(std::string_view name) const override {
        for (auto d : {"medicare", "patient_data", "billing", "build_file"})
            if (db::tsql::EqualsNoCase(name, d)) return std::string(d);
        return std::nullopt;
    }
    std::optional<SqlType> function(std::string_view name) const override {
        for (auto& [n, t] : functions)
            if (db::tsql::EqualsNoCase(n, name)) return t;
        return std::nullopt;
    }
    // Keys keep the spelling they were declared with, which is why function() goes through them
    // ignoring case instead of using find().
    std::map<std::string, SqlType> functions;
};

class SqliteCatalogue : public FixtureCatalogue {
public:
    explicit SqliteCatalogue(sqlite3* db) : db_(db) {}
    std::optional<std::vector<ColumnInfo>> table(std::string_view database,
                                                 std::string_view table) const override {
        std::string sql = "PRAGMA " + std::string(database) + ".table_info(\"" + std::string(table) + "\")";
        sqlite3_stmt* st = nullptr;
        // An unknown database already fails here, while an unknown table prepares well and yields
        // no rows; both end as nullopt.
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return std::nullopt;
        std::vector<ColumnInfo> cols;
        while (sqlite3_step(st) == SQLITE_ROW) {
            // table_info gives the column's name in field 1 and its declared type in field 2. The
            // type is the word used in CREATE TABLE, such as MONEY, and the column's SqlType is
            // derived from it.
            auto decl = sqlite3_column_text(st, 2);
            cols.push_back({reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                            typeOfDeclared(decl ? reinterpret_cast<const char*>(decl) : "")});
        }
        sqlite3_finalize(st);
        if (cols.empty()) return std::nullopt;
        return cols;
    }

private:
    // Borrowed from the fixture, which closes it in TearDown.
    sqlite3* db_;
};

// A stand-in for the server engine's catalogue, read from information_schema: schemas in lower case, columns
// typed by their server types (text columns are bpchar, dates timestamp, money numeric, bits smallint).
class ServerCatalogue : public FixtureCatalogue {
public:
    explicit ServerCatalogue(PGconn* pg) : pg_(pg) {}
    std::optional<std::vector<ColumnInfo>> table(std::string_view database,
                                                 std::string_view table) const override {
        // A string_view need not end in a null character, but libpq reads its parameters as C
        // strings, hence the copies. They must outlive the call below.
        const std::string db(database), name(table);
        const char* values[] = {db.c_str(), name.c_str()};
        PGresult* r = PQexecParams(pg_,
                                   "SELECT column_name, data_type FROM information_schema.columns WHERE "
                                   "table_schema = $1 AND table_name = lower($2) ORDER BY ordinal_position",
                                   2, nullptr, values, nullptr, nullptr, 0);
        std::vector<ColumnInfo> cols;
        // The status is tested in the loop condition, so a failed query adds no columns and ends
        // as nullopt, like an unknown table.
        for (int i = 0; PQresultStatus(r) == PGRES_TUPLES_OK && i < PQntuples(r); ++i) {
            const std::string t = PQgetvalue(r, i, 1);
            // data_type leaves out precision, so timestamp(3) reads "timestamp without time zone"
            // and numeric(19,4) reads "numeric". The names here match the types ServerDdl writes;
            // a type added there needs a branch here, or its columns become Unknown.
            cols.push_back({PQgetvalue(r, i, 0), t == "character"                     ? SqlType::Text
                                                 : t == "timestamp without time zone" ? SqlType::DateTime
                                                 : t == "numeric"                     ? SqlType::Money
                                                 : t == "double precision"            ? SqlType::Float
                                                 : t == "smallint"                    ? SqlType::Bit
                                                 : t == "bigint"                      ? SqlType::Integer
                                                                                      : SqlType::Unknown});
        }
        PQclear(r);
        if (cols.empty()) return std::nullopt;
        return cols;
    }

private:
    PGconn* pg_;
};

// One row of a result as texts ("NULL" for null), integers in their digits, reals via %g, dates as the
// embedded engine's ISO text.
using Row = std::vector<std::string>;

enum class Backend { Sqlite, Server };

// GoogleTest wants parameter names that are unique and made of letters, digits and underscores.
inline std::string BackendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Sqlite ? "Sqlite" : "Server";
}

// The fixture's SQLite DDL as the server's: the column types of the server's schema, databases as schemas.
inline std::string ServerDdl(const std::string& sqlite) {
    // The replacements work on plain text and match capitals only. What they write is in a form no
    // later pattern matches, so no type is converted twice. exec() sends INSERTs through here too,
    // so a test's data must not hold words such as BIT or TEXT in capitals.
    std::string s =
        std::regex_replace(sqlite, std::regex(R"(ATTACH ':memory:' AS (\w+))"), "CREATE SCHEMA $1");
    // The collation is part of the match, so "TEXT COLLATE SQLSRV" becomes one type with one
    // COLLATE clause, and a bare TEXT gets the same collation.
    s = std::regex_replace(s, std::regex(R"(\bTEXT( COLLATE SQLSRV)?)"), "bpchar COLLATE sqlsrv");
    s = std::regex_replace(s, std::regex(R"(\bDATETIME\b)"), "timestamp(3)");
    s = std::regex_replace(s, std::regex(R"(\bMONEY\b)"), "numeric(19,4)");
    s = std::regex_replace(s, std::regex(R"(\bFLOAT\b)"), "double precision");
    s = std::regex_replace(s, std::regex(R"(\bBIT\b)"), "smallint");
    s = std::regex_replace(s, std::regex(R"(\bINTEGER\b)"), "bigint");
    // names are made unquoted on the server (lower case)
    std::smatch m;
    std::string out;
    // The raw string needs its own delimiter because the pattern itself contains a closing
    // parenthesis followed by a quote.
    std::regex quoted(R"xx("([A-Za-z_][A-Za-z0-9_]*)")xx");
    auto begin = s.cbegin();
    // Copies the text between quoted names unchanged and each name in lower case without its
    // quotes: medicare."Medic_DumpTransmittal" becomes medicare.medic_dumptransmittal, the form
    // ServerCatalogue finds with lower($2).
    while (std::regex_search(begin, s.cend(), m, quoted)) {
        out.append(begin, m[0].first);
        std::string n = m[1];
        for (auto& c : n)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        out += n;
        begin = m[0].second;
    }
    out.append(begin, s.cend());
    return out;
}

class TsqlFixture : public ::testing::Test {
protected:
    void SetUp() override {
        if (backend_ == Backend::Server) {
            setUpServer();
            // GTEST_SKIP returns only from setUpServer(), so the null connection is what tells
            // this method to stop as well.
            if (pg_ == nullptr) return;
        } else {
            ASSERT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK);
            // Must come before the tables: their columns name the collation SQLSRV, which is not
            // one of SQLite's built-in ones.
            db::tsql::RegisterFunctions(db_);
        }
        // Written for SQLite and turned into CREATE SCHEMA by exec() on the server. Every ATTACH
        // of ':memory:' opens a separate empty database.
        for (auto d : {"medicare", "patient_data", "billing", "build_file"})
            exec(std::string("ATTACH ':memory:' AS ") + d);
        // The only definition of the tables for both backends. Types must be words that ServerDdl
        // converts, in capitals.
        exec(R"(
CREATE TABLE medicare.tbMedPatient(IDNum TEXT COLLATE SQLSRV, HospNum TEXT COLLATE SQLSRV,
  AdmDate DATETIME, DcrDate DATETIME, TransDate DATETIME, isFiled BIT, PatientDays INTEGER,
  MedRoomBoard MONEY, MedDrug MONEY, HCIPercentage FLOAT, LastName TEXT COLLATE SQLSRV,
  FirstName TEXT COLLATE SQLSRV, RefiledNum TEXT COLLATE SQLSRV, isACR BIT, CountPrinting INTEGER);
CREATE TABLE medicare.tbMedLogs(userid TEXT COLLATE SQLSRV, remarks TEXT COLLATE SQLSRV,
  loginperiod DATETIME, idnum TEXT COLLATE SQLSRV);
CREATE TABLE medicare.tbMedPayment(IDNum TEXT COLLATE SQLSRV, ORNumber TEXT COLLATE SQLSRV,
  Amount MONEY, Tax MONEY, DatePaid DATETIME);
CREATE TABLE medicare.tbMedType(Code INTEGER, Name TEXT COLLATE SQLSRV);
CREATE TABLE medicare."Medic_DumpTransmittal"(IdNum TEXT COLLATE SQLSRV, PatientName TEXT COLLATE SQLSRV,
  Amount MONEY);
CREATE TABLE patient_data.tbMaster(HospNum TEXT COLLATE SQLSRV, LastName TEXT COLLATE SQLSRV,
  FirstName TEXT COLLATE SQLSRV, MiddleName TEXT COLLATE SQLSRV, BirthDate DATETIME);
CREATE TABLE patient_data.tbPatient(IDNum TEXT COLLATE SQLSRV, HospNum TEXT COLLATE SQLSRV,
  AdmDate DATETIME, DcrDate DATETIME);
CREATE TABLE billing.tbBillDailyBill(IdNum TEXT COLLATE SQLSRV, RevenueID TEXT COLLATE SQLSRV,
  Amount MONEY, TransDate DATETIME);
CREATE TABLE build_file.tbcoDoctor(DoctorCode TEXT COLLATE SQLSRV, PHICExpireDate TEXT COLLATE SQLSRV);
)");
        if (backend_ == Backend::Server) {
            auto c = std::make_unique<ServerCatalogue>(pg_);
            // Kept before the move because catalogue_ has the base type, which does not show the
            // functions map that declareFunction() fills.
            fixtureCatalogue_ = c.get();
            catalogue_ = std::move(c);
            translator_ = std::make_unique<db::tsql::Translator>(*catalogue_, db::tsql::PostgresDialect());
        } else {
            auto c = std::make_unique<SqliteCatalogue>(db_);
            fixtureCatalogue_ = c.get();
            catalogue_ = std::move(c);
            translator_ = std::make_unique<db::tsql::Translator>(*catalogue_, db::tsql::SqliteDialect());
        }
    }
    // GoogleTest calls this even after a skipped SetUp, and at most one of the two connections is
    // open, so each is checked.
    void TearDown() override {
        if (db_) sqlite3_close(db_);
        if (pg_) PQfinish(pg_);
    }

    // A database of this test's own on the tests' server, with the collation and the translator's helpers.
    void setUpServer() {
        auto* cluster = testsupport::PgCluster::Shared();
        if (!cluster)
            GTEST_SKIP() << "the database server cannot start: " << testsupport::PgCluster::WhyNot();
        const db::ServerAddress a = cluster->FreshDatabase();
        const std::string conninfo = "host=" + a.host + " port=" + std::to_string(a.port) +
                                     " dbname=" + a.database + " user=" + a.user;
        pg_ = PQconnectdb(conninfo.c_str());
        // PQconnectdb returns an object even when connecting fails, so pg_ is set by now and
        // TearDown still releases it.
        ASSERT_EQ(PQstatus(pg_), CONNECTION_OK) << PQerrorMessage(pg_);
        // Keeps notices, which libpq prints to stderr by default, out of the test output.
        PQclear(PQexec(pg_, "SET client_min_messages = warning"));
        // Runs before any table is made, since ServerDdl gives text columns the collation sqlsrv.
        serverExec(db::tsql::PostgresHelperFunctions());
    }

    // The server's own SQL, as it stands.
    void serverExec(const std::string& sql) {
        PGresult* r = PQexec(pg_, sql.c_str());
        // Read before PQclear frees the result. The error text belongs to the connection and is
        // still there afterwards.
        const auto status = PQresultStatus(r);
        PQclear(r);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            FAIL() << PQerrorMessage(pg_) << "\n" << sql;
    }

    bool onServer() const { return backend_ == Backend::Server; }

    // The registered result type of a scalar user function, on either backend's catalogue.
    void declareFunction(const std::string& name, SqlType type) {
        if (fixtureCatalogue_) fixtureCatalogue_->functions[name] = type;
    }

    // Takes the backend's SQL in SQLite's wording, not T-SQL. FAIL ends only this method: the test
    // is marked failed, but the caller goes on.
    void exec(const std::string& sql) {
        if (!db_ && !pg_) return; // skipped: no server
        if (pg_) return serverExec(ServerDdl(sql));
        char* err = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            // Copied because err is SQLite's memory and is freed before the message is used.
            std::string m = err ? err : "?";
            sqlite3_free(err);
            FAIL() << m << "\n" << sql;
        }
    }

    std::shared_ptr<const Translation> translate(const std::string& tsql) {
        return translator_->Translate(tsql);
    }

    // Runs the backend's SQL text and returns its rows; names receives the result column names.
    std::vector<Row> query(const std::string& sql, std::vector<std::string>* names = nullptr) {
        if (!db_ && !pg_) return {};
        if (pg_) return serverQuery(sql, names);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(db_) << "\n" << sql;
            return {};
        }
        std::vector<Row> rows;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            Row r;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                // Goes by the type of each value, not of its column. An Amount of 7 in a MONEY
                // column is stored as an integer and printed "7"; the server's 7.0000 comes out
                // the same through %g.
                switch (sqlite3_column_type(st, i)) {
                case SQLITE_NULL:
                    r.push_back("NULL");
                    break;
                case SQLITE_INTEGER:
                    r.push_back(std::to_string(sqlite3_column_int64(st, i)));
                    break;
                case SQLITE_FLOAT: {
                    char buf[64];
                    // %g keeps six significant digits, so 1234.5678 reads "1234.57" on both
                    // backends, and differences beyond that do not show.
                    std::snprintf(buf, sizeof buf, "%g", sqlite3_column_double(st, i));
                    r.push_back(buf);
                    break;
                }
                default:
                    r.push_back(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
                }
            }
            rows.push_back(std::move(r));
        }
        // Saved before sqlite3_finalize. A statement can fail after giving some rows; these are
        // still returned, along with a test failure.
        if (rc != SQLITE_DONE) lastError_ = sqlite3_errmsg(db_);
        if (names) {
            names->clear();
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                names->push_back(sqlite3_column_name(st, i));
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) ADD_FAILURE() << lastError_ << "\n" << sql;
        return rows;
    }

    // Translates and runs one statement as the engine would (batches by their steps); returns the rows of
    // the last query run.
    std::vector<Row> run(const std::string& tsql, std::vector<std::string>* names = nullptr) {
        auto t = translate(tsql);
        std::vector<Row> last;
        runTranslation(*t, last, names);
        return last;
    }

    // Only a query replaces last, so a command that follows a SELECT in a batch leaves the rows of
    // that SELECT in place.
    void runTranslation(const Translation& t, std::vector<Row>& last, std::vector<std::string>* names) {
        switch (t.kind) {
        case Translation::Kind::Query:
            last = query(t.sql, names);
            break;
        case Translation::Kind::Command:
            exec(t.sql);
            break;
        case Translation::Kind::Call:
            ADD_FAILURE() << "unexpected call";
            break;
        case Translation::Kind::Batch:
            runSteps(t.steps, last, names);
            break;
        }
    }

    void runSteps(const std::vector<db::tsql::BatchStep>& steps, std::vector<Row>& last,
                  std::vector<std::string>* names) {
        for (auto& s : steps) {
            if (s.condition) {
                // The condition holds when its query returns at least one row. Its rows stay out
                // of last.
                bool exists = !query(s.condition->sql).empty();
                // negate swaps the branches: with rows found and negate set, true != true is false
                // and elseSteps run. IFs inside a branch are handled by the recursion.
                runSteps(exists != s.negate ? s.thenSteps : s.elseSteps, last, names);
            } else {
                runTranslation(*s.statement, last, names);
            }
        }
    }

    // Sends the text to the server as it is, without ServerDdl, so tests can also pass it
    // hand-written server SQL or an EXPLAIN.
    std::vector<Row> serverQuery(const std::string& sql, std::vector<std::string>* names) {
        PGresult* r = PQexec(pg_, sql.c_str());
        std::vector<Row> rows;
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            lastError_ = PQerrorMessage(pg_);
            PQclear(r);
            ADD_FAILURE() << lastError_ << "\n" << sql;
            return rows;
        }
        for (int i = 0; i < PQntuples(r); ++i) {
            Row row;
            for (int k = 0; k < PQnfields(r); ++k)
                row.push_back(PQgetisnull(r, i, k) ? "NULL" : serverText(PQftype(r, k), PQgetvalue(r, i, k)));
            rows.push_back(std::move(row));
        }
        if (names) {
            names->clear();
            for (int k = 0; k < PQnfields(r); ++k)
                names->push_back(PQfname(r, k));
        }
        PQclear(r);
        return rows;
    }

    // A server value written as the SQLite side writes it.
    static std::string serverText(Oid type, const char* value) {
        // Cases are the server's fixed type numbers. Types not listed, such as bigint and bpchar,
        // keep the server's own text, including trailing blanks.
        switch (type) {
        case 700:    // float4
        case 701:    // float8
        case 1700: { // numeric
            char buf[64];
            std::snprintf(buf, sizeof buf, "%g", std::strtod(value, nullptr));
            return buf;
        }
        case 1114: { // timestamp: "yyyy-MM-dd HH:mm:ss[.f]" to three decimals
            std::string t = value;
            auto dot = t.find('.');
            std::string fraction = dot == std::string::npos ? "" : t.substr(dot + 1);
            // With no dot, dot is npos and substr takes the whole text. "2024-03-05 08:30:00" then
            // gets ".000", and a fraction of "5" is filled up to "500".
            t = t.substr(0, dot);
            fraction.resize(3, '0');
            return t + "." + fraction;
        }
        case 16: // bool
            return value[0] == 't' ? "1" : "0";
        default:
            return value;
        }
    }

    // Needs exactly one row and returns its first column. Anything else is a test failure and
    // gives an empty string.
    std::string scalar(const std::string& tsql) {
        auto rows = run(tsql);
        if (rows.size() != 1 || rows[0].empty()) {
            ADD_FAILURE() << "expected one value from " << tsql;
            return "";
        }
        return rows[0][0];
    }

    // The default makes plain TEST_F tests run on SQLite.
    Backend backend_ = Backend::Sqlite;
    sqlite3* db_ = nullptr;
    PGconn* pg_ = nullptr;
    // Declared before translator_, which is built on it, and therefore destroyed after it.
    std::unique_ptr<db::tsql::Catalogue> catalogue_;
    FixtureCatalogue* fixtureCatalogue_ = nullptr;
    std::unique_ptr<db::tsql::Translator> translator_;
    std::string lastError_;
};

// A fixture whose tests run once on each backend (TEST_P; instantiate with BackendsUnderTest()).
template <class Fixture>
class OnBothBackends : public Fixture, public ::testing::WithParamInterface<Backend> {
protected:
    // The backend must be set in the constructor because SetUp, which runs next, already depends
    // on it. this-> is needed since backend_ comes from a base that is a template parameter.
    OnBothBackends() { this->backend_ = GetParam(); }
};

inline auto BackendsUnderTest() {
    return ::testing::Values(Backend::Sqlite, Backend::Server);
}

} // namespace tsqltest
