#pragma once
// Where the program's databases live, and the checks and the first start of a data folder.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/ServerAddress.h"
#include "platform/runtime/DateTime.h"

namespace db {

// The data folder named by `DataFolder=` in the medicare.conf beside the program, else data/ beside it.
// A relative folder in the file is taken from the program's folder.
std::filesystem::path DataFolderFor(const std::filesystem::path& programFolder);
// Whether medicare.conf beside the program names the data folder (else it is the default data/).
bool DataFolderConfigured(const std::filesystem::path& programFolder);

// The value of a `Name=value` line of the medicare.conf beside the program (the name without regard to
// case, blanks around both trimmed); nothing when the file, the line or the value is missing. The one
// reader of that file.
std::optional<std::string> ConfigValue(const std::filesystem::path& programFolder, const std::string& name);

// The database server the medicare.conf beside the program names: `Server=` (no line: the embedded data
// folder, as without the file), `Port=` (5432), `Database=` (medicare), `Server User=` and `Server Password=`,
// or `Server Password File=` naming a file whose first line is the password (a relative one taken from the
// program's folder; without either, the client library's own password file), `SSL Mode=` (the client
// library's sslmode), `SSL Root Certificate=` (the file of the certificate authority that verify-full checks
// the server's certificate against, shared by every user of the workstation; a relative path is taken from the
// program's folder). Throws db::Error naming the line that is wrong, also for server lines without a
// usable `Server=` (empty, or misspelt as `Sever=`): the program would otherwise start on a data folder of
// its own.
std::optional<ServerAddress> ConfiguredServer(const std::filesystem::path& programFolder);
// What the user is warned of at the start: medicare.conf holding a server password, or the password file
// it names, readable by every user of the computer ("" when neither is).
std::string ServerSecretsWarning(const std::filesystem::path& programFolder);
// The same read from `Name=value` lines of the caller's (a command's arguments); `where` names them in the
// messages, and a relative password file is taken from `folder`.
std::optional<ServerAddress> ServerFromLines(const std::vector<std::string>& lines,
                                             const std::filesystem::path& folder, const std::string& where);
// The value of the `Name=value` line among `lines`, read as ConfigValue reads medicare.conf's.
std::optional<std::string> LineValue(const std::vector<std::string>& lines, const std::string& name);

// Opens a data folder. A folder that does not exist is an error, unless seedFolder is given: then it is a
// first start, and the folder is built whole beside its place (schema, then every *.sql file of seedFolder,
// laid down by LaySeed) and moved into place only when complete. An existing folder must
// hold every database, none of them empty nor written by a newer version; one at an older version is
// copied beside the folder (see BackupFolderFor) and then upgraded in place. The messages name the folder or
// file and what to do. Nothing of an existing folder is ever deleted.
std::unique_ptr<Connection> OpenDataFolder(const std::filesystem::path& folder,
                                           const std::filesystem::path& seedFolder = {});

// The seed's dates that count from the day the data is laid down, written in the seed files as markers and
// made literal SQL text here, from `now` (the workstation's local clock), so that the seed runs alike on
// either backend:
//   {{now}}                   the moment itself, 'yyyy-MM-dd HH:mm:ss.fff'
//   {{day N hh:mm:ss.fff}}    that time of the day N days from today (N signed), 'yyyy-MM-dd hh:mm:ss.fff'
//   {{usdate N days}}, {{usdate N years}}, {{usdate start of year}}   'MM/dd/yyyy'
//   {{age yyyy-MM-dd N}}      the whole years of one born that day, N days from today, as text ('57')
// Throws db::Error naming a marker it does not know.
std::string ExpandSeedDates(std::string_view seed, const rt::DateTime& now);

// Lays the seed down on an engine (a new data folder's, or a database server's): every *.sql file of
// `seedFolder` in file-name order, its dates expanded, in the caller's transaction. A failure names the file.
void LaySeed(Engine& engine, const std::filesystem::path& seedFolder);

// Why this user cannot save into the data folder, "" when it can (or when the folder or a file is missing,
// which opening it reports): the folder must take new files (each save's rollback journal is made there)
// and every database file must be writable. The message names the folder and the file and says what to do.
// A folder found read-only only at the first save would cost the clerk the claim just typed.
std::string UnwritableDataFolder(const std::filesystem::path& folder);

// A data folder whose hospital was copied onto a database server (by the copy tool) is marked so: a file
// naming the server, which the folder's opening reads and refuses, saying where the data went, so that no
// workstation still pointed at the folder saves beside the server. Throws db::Error when it cannot be
// written.
void MarkFolderMoved(const std::filesystem::path& folder, const ServerAddress& server);
std::filesystem::path MovedMarkFile(const std::filesystem::path& folder);

// The files of a data folder (one per database).
std::filesystem::path DatabaseFile(const std::filesystem::path& folder, const std::string& database);

} // namespace db
