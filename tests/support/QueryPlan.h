#pragma once
// Records the SQLite statements a connection runs while a recorder lives (the stored procedures' own
// statements included), and reads the query plan of each: which tables it walks from end to end.
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Engine.h"

namespace testsupport {

// One step of a query plan: its own id, the id of the step it hangs under, and its text.
struct PlanStep {
    int id = 0;
    int parent = 0;
    std::string detail;
};

inline std::vector<PlanStep> QueryPlan(sqlite3* db, const std::string& sql) {
    std::vector<PlanStep> steps;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + sql).c_str(), -1, &st, nullptr) != SQLITE_OK) {
        steps.push_back({-1, 0, std::string("cannot explain: ") + sqlite3_errmsg(db)});
        return steps;
    }
    while (sqlite3_step(st) == SQLITE_ROW)
        steps.push_back({sqlite3_column_int(st, 0), sqlite3_column_int(st, 1),
                         reinterpret_cast<const char*>(sqlite3_column_text(st, 3))});
    sqlite3_finalize(st);
    return steps;
}

// "SCAN P" or "SCAN tbPatient": the walked name (a table or its alias in the statement), or "".
inline std::string ScannedName(const std::string& detail) {
    if (detail.rfind("SCAN ", 0) != 0) return "";
    std::string rest = detail.substr(5);
    if (rest.rfind("CONSTANT ROW", 0) == 0 || rest.rfind("SUBQUERY", 0) == 0) return "";
    return rest.substr(0, rest.find(' '));
}

// The table an alias of the statement stands for ("P" in "tbPatient P", "tbPatient AS P"), or the name
// itself when it is no alias. Case-insensitive, as SQLite's names are.
inline std::string TableOf(const std::string& sql, const std::string& name) {
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    const std::string text = lower(sql), alias = lower(name);
    auto isName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (std::size_t at = text.find(alias); at != std::string::npos; at = text.find(alias, at + 1)) {
        if ((at > 0 && isName(text[at - 1])) ||
            (at + alias.size() < text.size() && isName(text[at + alias.size()])))
            continue;
        // Walk back over blanks and an AS to the word before the alias.
        std::size_t end = at;
        while (end > 0 && text[end - 1] == ' ')
            --end;
        if (end >= 2 && text.compare(end - 2, 2, "as") == 0 && (end < 3 || !isName(text[end - 3]))) {
            end -= 2;
            while (end > 0 && text[end - 1] == ' ')
                --end;
        }
        std::size_t begin = end;
        while (begin > 0 && (isName(text[begin - 1]) || text[begin - 1] == '.'))
            --begin;
        std::string word = text.substr(begin, end - begin);
        if (auto dot = word.rfind('.'); dot != std::string::npos) word = word.substr(dot + 1);
        if (word.rfind("tb", 0) == 0) return word;
    }
    return alias;
}

// A table walked from end to end by a statement, and whether the walk runs inside another loop (once per
// row of an outer table or per call of a correlated subquery) or is the statement's one driving walk.
struct Scan {
    std::string sql;
    std::string table; // lower case
    bool nested = false;
};

inline std::vector<Scan> ScansOf(sqlite3* db, const std::string& sql) {
    std::vector<Scan> scans;
    auto plan = QueryPlan(db, sql);
    // A step is nested when a SCAN or SEARCH of a table precedes it under the same parent (a join's inner
    // loop) or when it hangs under a correlated subquery.
    std::map<int, bool> loopSeen; // parent id -> a table loop already opened there
    std::map<int, int> parentOf;
    std::map<int, bool> correlated;
    for (const auto& s : plan) {
        parentOf[s.id] = s.parent;
        correlated[s.id] = s.detail.rfind("CORRELATED", 0) == 0;
    }
    auto underCorrelated = [&](int id) {
        for (int p = parentOf.count(id) ? parentOf[id] : 0; p != 0; p = parentOf.count(p) ? parentOf[p] : 0)
            if (correlated[p]) return true;
        return false;
    };
    for (const auto& s : plan) {
        const bool tableLoop = s.detail.rfind("SCAN ", 0) == 0 || s.detail.rfind("SEARCH ", 0) == 0;
        std::string name = ScannedName(s.detail);
        if (!name.empty()) {
            std::string table = TableOf(sql, name);
            if (auto dot = table.rfind('.'); dot != std::string::npos) table = table.substr(dot + 1);
            scans.push_back({sql, table, loopSeen[s.parent] || underCorrelated(s.id)});
        }
        if (tableLoop) loopSeen[s.parent] = true;
    }
    return scans;
}

// The admissions, visits and claims: walking one of them from end to end grows with the years of history.
inline bool IsHistoryTable(const std::string& table) {
    return table == "tbpatient" || table == "tboutpatient" || table == "tbmedpatient" ||
           table == "tbmedactual";
}

// The walks of the history tables among `statements` that an index could spare: every one inside a loop,
// and a driving one unless its table is `mayDriveOn` (a list that shows a large share of that table).
inline std::vector<Scan> NeedlessScans(sqlite3* db, const std::vector<std::string>& statements,
                                       const std::string& mayDriveOn = "") {
    std::vector<Scan> found;
    for (const auto& sql : statements)
        for (const auto& s : ScansOf(db, sql))
            if (IsHistoryTable(s.table) && (s.nested || s.table != mayDriveOn)) found.push_back(s);
    return found;
}

inline std::string Describe(sqlite3* db, const std::vector<Scan>& scans) {
    std::string text;
    for (const auto& s : scans) {
        text += (s.nested ? "nested walk of " : "walk of ") + s.table + " in:\n  " + s.sql + "\n";
        for (const auto& p : QueryPlan(db, s.sql))
            text += "    " + p.detail + "\n";
    }
    return text;
}

// Records every distinct statement text SQLite prepares and runs on the connection while it lives.
class StatementRecorder {
public:
    explicit StatementRecorder(db::Connection& c) : db_(c.engine().handle()) {
        sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &StatementRecorder::onTrace, this);
    }
    ~StatementRecorder() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
    StatementRecorder(const StatementRecorder&) = delete;
    StatementRecorder& operator=(const StatementRecorder&) = delete;

    const std::vector<std::string>& statements() const { return order_; }
    sqlite3* handle() const { return db_; }

private:
    static int onTrace(unsigned, void* self, void* stmt, void*) {
        auto* r = static_cast<StatementRecorder*>(self);
        if (const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(stmt))) {
            std::string text = sql;
            if (r->seen_.insert(text).second) r->order_.push_back(text);
        }
        return 0;
    }

    sqlite3* db_;
    std::set<std::string> seen_;
    std::vector<std::string> order_;
};

// Counts the SQLite statements a connection runs while the counter lives, each run once per time it runs,
// with their texts in order.
class StatementCounter {
public:
    explicit StatementCounter(db::Connection& c) : db_(c.engine().handle()) {
        sqlite3_trace_v2(db_, SQLITE_TRACE_PROFILE, &StatementCounter::onTrace, this);
    }
    ~StatementCounter() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
    StatementCounter(const StatementCounter&) = delete;
    StatementCounter& operator=(const StatementCounter&) = delete;

    std::size_t count() const { return run_.size(); }
    const std::vector<std::string>& statements() const { return run_; }
    // The statements the program sent, without those an SQL function ran inside another statement (on a
    // database server those run inside the calling statement too, with no round trip of their own).
    std::size_t sent() const { return sent_; }

private:
    static int onTrace(unsigned, void* self, void* stmt, void*) {
        auto* s = static_cast<sqlite3_stmt*>(stmt);
        auto* counter = static_cast<StatementCounter*>(self);
        const char* sql = sqlite3_sql(s);
        counter->run_.push_back(sql ? sql : "");
        bool inside = false;
        for (sqlite3_stmt* other = sqlite3_next_stmt(counter->db_, nullptr); other && !inside;
             other = sqlite3_next_stmt(counter->db_, other))
            inside = other != s && sqlite3_stmt_busy(other);
        if (!inside) ++counter->sent_;
        return 0;
    }

    sqlite3* db_;
    std::vector<std::string> run_;
    std::size_t sent_ = 0;
};

} // namespace testsupport
