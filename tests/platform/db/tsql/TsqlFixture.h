#pragma once
// An in-memory SQLite with a few attached databases, the dialect functions registered, and a
// catalogue answered from the tables' declared types: enough to run translated statements.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <string>
#include <vector>

#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "platform/db/tsql/Functions.h"
#include "platform/db/tsql/Tokenizer.h"
#include "platform/db/tsql/Translator.h"

namespace tsqltest {

using db::SqlType;
using db::tsql::ColumnInfo;
using db::tsql::Translation;

inline SqlType typeOfDeclared(const std::string& decl) {
    return db::TypeFromDeclaration(decl);
}

class SqliteCatalogue : public db::tsql::Catalogue {
public:
    explicit SqliteCatalogue(sqlite3* db) : db_(db) {}
    std::optional<std::string> database(std::string_view name) const override {
        for (auto d : {"medicare", "patient_data", "billing", "build_file"})
            if (db::tsql::EqualsNoCase(name, d)) return std::string(d);
        return std::nullopt;
    }
    std::optional<std::vector<ColumnInfo>> table(std::string_view database,
                                                 std::string_view table) const override {
        std::string sql = "PRAGMA " + std::string(database) + ".table_info(\"" + std::string(table) + "\")";
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return std::nullopt;
        std::vector<ColumnInfo> cols;
        while (sqlite3_step(st) == SQLITE_ROW) {
            auto decl = sqlite3_column_text(st, 2);
            cols.push_back({reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                            typeOfDeclared(decl ? reinterpret_cast<const char*>(decl) : "")});
        }
        sqlite3_finalize(st);
        if (cols.empty()) return std::nullopt;
        return cols;
    }
    std::optional<SqlType> function(std::string_view name) const override {
        for (auto& [n, t] : functions)
            if (db::tsql::EqualsNoCase(n, name)) return t;
        return std::nullopt;
    }
    std::map<std::string, SqlType> functions;

private:
    sqlite3* db_;
};

// One row of a result as texts ("NULL" for null), integers in their digits, reals via %g.
using Row = std::vector<std::string>;

class TsqlFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK);
        db::tsql::RegisterFunctions(db_);
        for (auto d : {"medicare", "patient_data", "billing", "build_file"})
            exec(std::string("ATTACH ':memory:' AS ") + d);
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
        catalogue_ = std::make_unique<SqliteCatalogue>(db_);
        translator_ = std::make_unique<db::tsql::Translator>(*catalogue_, db::tsql::SqliteDialect());
    }
    void TearDown() override { sqlite3_close(db_); }

    void exec(const std::string& sql) {
        char* err = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            std::string m = err ? err : "?";
            sqlite3_free(err);
            FAIL() << m << "\n" << sql;
        }
    }

    std::shared_ptr<const Translation> translate(const std::string& tsql) {
        return translator_->Translate(tsql);
    }

    // Runs SQLite text and returns its rows; names receives the result column names.
    std::vector<Row> query(const std::string& sql, std::vector<std::string>* names = nullptr) {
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
                switch (sqlite3_column_type(st, i)) {
                case SQLITE_NULL:
                    r.push_back("NULL");
                    break;
                case SQLITE_INTEGER:
                    r.push_back(std::to_string(sqlite3_column_int64(st, i)));
                    break;
                case SQLITE_FLOAT: {
                    char buf[64];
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
                bool exists = !query(s.condition->sql).empty();
                runSteps(exists != s.negate ? s.thenSteps : s.elseSteps, last, names);
            } else {
                runTranslation(*s.statement, last, names);
            }
        }
    }

    std::string scalar(const std::string& tsql) {
        auto rows = run(tsql);
        if (rows.size() != 1 || rows[0].empty()) {
            ADD_FAILURE() << "expected one value from " << tsql;
            return "";
        }
        return rows[0][0];
    }

    sqlite3* db_ = nullptr;
    std::unique_ptr<SqliteCatalogue> catalogue_;
    std::unique_ptr<db::tsql::Translator> translator_;
    std::string lastError_;
};

} // namespace tsqltest
