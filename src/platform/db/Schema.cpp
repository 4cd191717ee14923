/*
 * Turns a schema text into numbered steps and brings a SQLite database up to the last of them.
 * ApplySchema has SchemaSteps split and check the whole text before it touches the database, then
 * compares the last step number with the database's user_version. An equal version changes
 * nothing, a higher one is refused, and a lower one runs the remaining steps in a single
 * transaction. Failures are thrown as db::Error with the statement or text concerned.
 */
#include "platform/db/Schema.h"

#include <sqlite3.h>

#include <cctype>

#include "platform/db/Error.h"

namespace db {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

// "-- step 12" gives 12; any other line gives -1; "-- step" without a number is an error.
int stepLine(std::string_view line, const SchemaSource& source) {
    line = trim(line);
    if (!line.starts_with("--")) return -1;
    auto rest = trim(line.substr(2));
    if (!startsWithNoCase(rest, "step")) return -1;
    auto tail = rest.substr(4);
    if (!tail.empty() && !std::isspace(static_cast<unsigned char>(tail.front()))) return -1; // "-- steps ..."
    auto digits = trim(tail);
    int n = 0;
    bool any = false;
    // Only digits may follow the word, so "-- step 3: indexes" throws rather than passing as a
    // plain comment, which would fold its statements into the step before.
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            throw Error("Schema " + source.database + ": malformed step line", std::string(line));
        n = n * 10 + (c - '0');
        any = true;
    }
    if (!any) throw Error("Schema " + source.database + ": step line without a number", std::string(line));
    return n;
}

bool onlyComments(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        auto end = text.find('\n', pos);
        auto line =
            trim(text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
        if (!line.empty() && !line.starts_with("--")) return false;
        if (end == std::string_view::npos) break;
        pos = end + 1;
    }
    return true;
}

void execOrThrow(sqlite3* db, const std::string& sql, const std::string& context) {
    char* msg = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &msg) != SQLITE_OK) {
        // The message is copied before sqlite3_free releases it; when msg is null, the
        // connection's own error text serves.
        std::string text = msg ? msg : sqlite3_errmsg(db);
        sqlite3_free(msg);
        throw Error(context + text, sql);
    }
}

} // namespace

const std::vector<std::string>& DatabaseNames() {
    static const std::vector<std::string> names = {"Medicare", "Billing", "Patient_Data", "Build_File",
                                                   "Password", "Station", "Inventory"};
    return names;
}

std::vector<SchemaStep> SchemaSteps(const SchemaSource& source) {
    std::vector<SchemaStep> steps;
    std::string_view text = source.text;
    std::string preamble;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        auto end = text.find('\n', pos);
        auto line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        int n = stepLine(line, source);
        if (n >= 0) {
            // Numbers must rise from 1 but may skip: 1, 2, 5 is accepted, while 1, 2, 2 or a step
            // 0 throws. ApplySchema relies on this order when it takes the last step as the
            // latest.
            if (n <= 0 || (!steps.empty() && n <= steps.back().number))
                throw Error("Schema " + source.database + ": step " + std::to_string(n) +
                                " does not follow the step before it",
                            std::string(line));
            steps.push_back({n, {}});
        } else if (end == std::string_view::npos && line.empty()) {
            break; // the text ended with a line break
        } else if (steps.empty()) {
            preamble.append(line).append("\n");
        } else {
            steps.back().sql.append(line).append("\n");
        }
        if (end == std::string_view::npos) break;
        pos = end + 1;
    }
    if (!onlyComments(preamble))
        throw Error("Schema " + source.database + ": statements before the first step line", preamble);
    return steps;
}

int ApplySchema(sqlite3* db, const SchemaSource& source) {
    auto steps = SchemaSteps(source);
    int version = 0;
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr) != SQLITE_OK)
            throw Error(sqlite3_errmsg(db), "PRAGMA user_version");
        // A new SQLite database reads 0 here, below the lowest step number allowed, so all its
        // steps run.
        if (sqlite3_step(st) == SQLITE_ROW) version = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    const int latest = steps.empty() ? 0 : steps.back().number;
    if (version > latest) {
        // An in-memory or temporary database has no file name; the message then uses the schema's
        // database name.
        const char* file = sqlite3_db_filename(db, "main");
        std::string where = file && *file ? std::string(file) : "The " + source.database + " database";
        throw Error(where + " was written by a newer version of the program (its schema is at step " +
                        std::to_string(version) + "; this version knows up to step " +
                        std::to_string(latest) +
                        "). Start the newer version of the program, or restore the data folder from a backup "
                        "made with this version.",
                    "PRAGMA user_version");
    }
    if (version == latest) return version;
    // Every step still to run, in one transaction: an upgrade that fails or is cut off leaves the database
    // at the version it had.
    std::string context = "Schema " + source.database + " step ";
    // IMMEDIATE takes the write lock at once, so another writer is met here, before a step has
    // run, and not halfway through.
    execOrThrow(db, "BEGIN IMMEDIATE", context);
    try {
        for (const auto& step : steps) {
            // At version 3 with steps 1 to 5, steps 1 to 3 are skipped and 4 and 5 run.
            if (step.number <= version) continue;
            std::string at = context + std::to_string(step.number) + ": ";
            // A step's text must not begin or commit a transaction itself: SQLite refuses a nested
            // BEGIN, and a COMMIT would keep the steps so far even if a later one fails.
            execOrThrow(db, step.sql, at);
            // user_version is stored in the database and follows the transaction, so a rollback
            // takes the number back together with the tables.
            execOrThrow(db, "PRAGMA user_version = " + std::to_string(step.number), at);
        }
        execOrThrow(db, "COMMIT", context);
    } catch (...) {
        // The result is ignored because SQLite may already have rolled back by itself after some
        // errors; the first error is the one passed on.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    version = latest;
    return version;
}

} // namespace db
