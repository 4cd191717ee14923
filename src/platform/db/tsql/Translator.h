#pragma once
// The dialect layer: the T-SQL text the program sends, translated once per distinct text into the backend's
// SQL (SQLite's or PostgreSQL's) with SQL Server's meaning (typed `+`, isnull typing, date literals,
// collation, TOP, ...).
// A construct it does not know fails with db::Error naming it; nothing runs half translated.
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/db/Error.h"
#include "platform/db/SqlType.h"
#include "platform/db/tsql/Dialect.h"
#include "platform/runtime/Value.h"

namespace db::tsql {

struct ColumnInfo {
    std::string name;
    SqlType type = SqlType::Unknown;
    bool identity = false; // numbered by the table (IDENTITY; SQLite's INTEGER PRIMARY KEY)
};

// What the translator knows of the schema; the engine answers from the attached databases.
class Catalogue {
public:
    virtual ~Catalogue() = default;
    // The canonical (attached) name of a database, or nullopt when there is none by that name.
    virtual std::optional<std::string> database(std::string_view name) const = 0;
    // The columns of a table or view in schema order, or nullopt when it does not exist.
    virtual std::optional<std::vector<ColumnInfo>> table(std::string_view database,
                                                         std::string_view table) const = 0;
    // The result type of a registered scalar user function, or nullopt when there is none.
    virtual std::optional<SqlType> function(std::string_view name) const = 0;
    // The declared types of a registered scalar user function's arguments; none when they are not known.
    virtual std::vector<SqlType> functionArguments(std::string_view) const { return {}; }
    // The columns of a temporary table (#name) of this connection, identity marked; nullopt when it has none
    // by that name.
    virtual std::optional<std::vector<ColumnInfo>> temporaryTable(std::string_view) const { return std::nullopt; }
    // The identity column of a stored table (asked of the tables a statement inserts into), or nullopt.
    virtual std::optional<std::string> identityColumn(std::string_view, std::string_view) const {
        return std::nullopt;
    }
};

struct Translation;

// One step of an IF [NOT] EXISTS (...) BEGIN ... END [ELSE BEGIN ... END] batch.
struct BatchStep {
    std::shared_ptr<const Translation> statement; // a plain step (when condition is null)
    std::shared_ptr<const Translation> condition; // the EXISTS query of an IF step
    bool negate = false;                          // IF NOT EXISTS
    std::vector<BatchStep> thenSteps, elseSteps;
};

struct Translation {
    enum class Kind {
        Query,   // returns rows: sql + columnTypes
        Command, // INSERT / UPDATE / DELETE: sql
        Call,    // stored procedure: procedure + arguments
        Batch,   // IF EXISTS batch: steps; its result is that of the last query it ran
    };
    Kind kind = Kind::Query;
    std::string sql;                  // the backend's SQL text (Query, Command)
    std::vector<SqlType> columnTypes; // one per result column (Query)
    std::string procedure;            // name without database or owner (Call)
    std::vector<rt::Value> arguments; // text, whole number, double or boolean; '' stays "" (Call)
    std::vector<int> argumentParams;  // per argument, the bound value it takes (from 1), 0 when written (Call)
    std::vector<BatchStep> steps;     // (Batch)
    // A Command that makes or drops a temporary table: the server cannot plan it without running it, and
    // the statements after it in its batch name a table that exists only once it has run.
    bool definesTable = false;
    // Run when the Command fails part way: SELECT ... INTO makes its table and then fills it, and a failure
    // of the filling must not leave the table made (as SQL Server leaves none).
    std::string undo;
    // Names a temporary table: translated afresh each time, as the table may since have been made again
    // with other columns, or be gone with the connection that made it.
    bool temporary = false;
};

class Translator {
public:
    // The cache keeps the `cacheSize` texts used most recently: the program splices values into its
    // statements, so a day's work sends ever new texts and an unbounded cache would only grow.
    // dialect: the backend's (SqliteDialect() or PostgresDialect()), chosen by the engine.
    Translator(const Catalogue& catalogue, const Dialect& dialect, std::string defaultDatabase = "medicare",
               std::size_t cacheSize = 2048);
    // Translates a statement text; the same text is translated once while it stays cached. Throws db::Error.
    std::shared_ptr<const Translation> Translate(std::string_view tsql);
    // Forget cached translations (after the schema changed).
    void ClearCache();
    std::size_t CachedCount();

private:
    std::shared_ptr<const Translation> translateUncached(std::string_view tsql);

    const Catalogue& catalogue_;
    const Dialect& dialect_;
    std::string defaultDatabase_;
    std::size_t cacheSize_;
    std::mutex mutex_;
    // Most recently used first.
    using Entry = std::pair<std::string, std::shared_ptr<const Translation>>;
    std::list<Entry> recent_;
    std::unordered_map<std::string_view, std::list<Entry>::iterator> cache_;
};

} // namespace db::tsql
