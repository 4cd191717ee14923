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

// The database owner's work (the copy tool, its upgrade command): creates the seven schemas and the SQLSRV
// collation when missing, then runs each source's steps later than the step its schema has reached, all in
// one transaction (two owners' commands at once upgrade once). Throws db::Error naming the database and
// step, also for a schema at a later step than the program knows.
void ApplyServerSchema(ServerBackend& server, const std::vector<SchemaSource>& sources);

// A workstation's start: it lays nothing down (its server user may only read and write rows) but reads the
// step each schema has reached and the mark of the server's functions, and refuses a server that is not at
// this program's steps or holds other functions. The message says what the hospital's IT person runs (the
// copy tool, its upgrade command) or which program to start. Throws db::Error.
void CheckServerSchema(ServerBackend& server, const std::vector<SchemaSource>& sources,
                       const std::string& functionsMark);

// One text of the steps the server's schemas are at and the mark of its functions, as the query
// ServerSchemaMarkQuery() answers it: a save compares it with the one its program started on.
const char* ServerSchemaMarkQuery();

// A scalar function of one query (see RegisterSqlFunction) as the server keeps it.
struct ServerFunction {
    std::string name;
    SqlType result;
    std::vector<SqlType> arguments;
    std::string query; // the procedures' SQL: ?1, ?2, ... the arguments
    bool ownersRights = false; // SECURITY DEFINER: it reads with the rights of the owner who made it
};

// The server's CREATE FUNCTION of one.
std::string ServerFunctionDdl(const ServerFunction& function);

// The mark of a set of functions (with the helpers every translated statement calls): the same text for the
// same functions, another for any function changed, added or gone.
std::string ServerFunctionsMark(const std::vector<ServerFunction>& functions);

// Makes (or makes again) each function in the medicare schema, in one transaction under the schema's lock,
// and keeps their mark on the server (public.medicare_server_code) for the workstations' starts to check.
void InstallServerFunctions(ServerBackend& server, const std::vector<ServerFunction>& functions);

} // namespace db
