#pragma once
// The SQL functions and the collation that translated statements rely on, registered on a SQLite
// connection before any schema is created: the SQLSRV collation (case-insensitive, trailing blanks
// ignored), getdate(), tsql_date(), tsql_add() and the other helpers the translator emits.
struct sqlite3;

namespace db::tsql {

void RegisterFunctions(sqlite3* db);

} // namespace db::tsql
