#pragma once
// The SQL functions and the collation that translated statements rely on, registered on a SQLite
// connection before any schema is created: the SQLSRV collation (case-insensitive, trailing blanks
// ignored), getdate(), tsql_date(), tsql_add() and the other helpers the translator emits.
struct sqlite3;

namespace db::tsql {

void RegisterFunctions(sqlite3* db);

// The letter an accented Latin letter is a form of (Ñ is an N, É an E); other characters stand for
// themselves.
char32_t BaseLetter(char32_t c);

// Two characters in the order a LIKE range uses: by letter first, then by accent.
int CompareLetters(char32_t x, char32_t y);

} // namespace db::tsql
