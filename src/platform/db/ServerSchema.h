#pragma once
// The schema's numbered steps on the database server: the same steps as a data folder's, their SQLite
// statements emitted for the server into the seven schemas, and each schema's last step kept on the server
// (table public.medicare_schema_step) as a database file keeps it in its header.
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Schema.h"
#include "platform/db/SqlType.h"

namespace db {

class ServerBackend;

// The server's statements for one statement of a schema step (SQLite's DDL and DML: CREATE TABLE with
// TEXT COLLATE SQLSRV, BIT, MONEY, DATETIME, FLOAT, INTEGER PRIMARY KEY AUTOINCREMENT; indexes; ALTER TABLE
// ADD COLUMN; triggers; ifnull, rowid, INSERT OR IGNORE). `schema` is the step's database in lower case.
std::vector<std::string> ServerDdl(std::string_view sqliteStatement, const std::string& schema);

// The server's type of a column the program types so (text: bpchar, its collation declared beside it), and of
// a column that numbers its rows (SQLite's INTEGER PRIMARY KEY, an identity).
std::string ServerColumnType(SqlType type);
const char* ServerIdentityType();

// Creates the seven schemas and the SQLSRV collation when missing, then runs each source's steps later than
// the step its schema has reached, all in one transaction (two workstations starting at once upgrade once).
// Throws db::Error naming the database and step, also for a schema at a later step than the program knows.
void ApplyServerSchema(ServerBackend& server, const std::vector<SchemaSource>& sources);

// A scalar function of one query (see RegisterSqlFunction) as the server keeps it.
struct ServerFunction {
    std::string name;
    SqlType result;
    std::vector<SqlType> arguments;
    std::string query; // the procedures' SQL: ?1, ?2, ... the arguments
};

// The server's CREATE FUNCTION of one.
std::string ServerFunctionDdl(const ServerFunction& function);

// Makes (or makes again) each function in the medicare schema, in one transaction under the schema's lock.
void InstallServerFunctions(ServerBackend& server, const std::vector<ServerFunction>& functions);

} // namespace db
