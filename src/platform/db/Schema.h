#pragma once
// The schema of the seven databases: one text per database, a list of numbered steps ("-- step N" lines).
// A database records the last step it ran (PRAGMA user_version) and runs only later ones, so an existing
// data folder upgrades in place.
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace db {

struct SchemaSource {
    std::string database; // "Medicare", "Billing", ...
    std::string text;
};

struct SchemaStep {
    int number = 0;
    std::string sql;
};

// The seven databases in their canonical spelling; each is attached under its lower-case name.
const std::vector<std::string>& DatabaseNames();

// The schema files built into the program (src/platform/db/schema/*.sql).
const std::vector<SchemaSource>& EmbeddedSchema();

// Splits a schema text into its steps, in order. Throws db::Error for statements before the first step,
// a malformed step line or step numbers that do not increase.
std::vector<SchemaStep> SchemaSteps(const SchemaSource& source);

// Runs the steps later than the database's PRAGMA user_version on `db` (the database as main), all in one
// transaction that also records the last number. Returns the version reached. Throws db::Error, also for a
// database at a later step than the schema knows (written by a newer version of the program).
int ApplySchema(sqlite3* db, const SchemaSource& source);

} // namespace db
