#pragma once
// Moving a hospital from its data folder onto a database server the workstations share: every table of the
// seven databases copied, in one server transaction, into a server database that holds no claims yet.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/db/ServerAddress.h"

namespace db {

struct CopiedTable {
    std::string database; // "Medicare", "Billing", ...
    std::string table;    // as the data folder spells it
    long rows = 0;
};

struct FolderCopy {
    std::vector<CopiedTable> tables; // in the order of DatabaseNames(), then by name
    long rows = 0;                   // all of them
};

// Opens the data folder (brought to the current schema as any folder is, an older one backed up first) and
// the server (its schema laid down or upgraded as any workstation does), then in one server transaction:
// refuses when the server's Medicare database already holds claims (a row of tbMedPatient), replaces the rows
// the server's schema put in its tables with the folder's, row by row with their types, the row numbers and
// identity values kept and the server's numbering set past them, and checks that every table holds as many
// rows on the server as in the folder. Throws db::Error with the reason; the server's rows are then as they
// were.
FolderCopy CopyFolderToServer(const std::filesystem::path& folder, const ServerAddress& server);

// The database owner's upgrade of a server database (signed in as `server` says): the schema laid down or
// brought to this program's steps in one transaction, then the server's functions and triggers made again,
// as the copy does first. The rows are kept. Throws db::Error with the reason; a failed step leaves the
// schema as it was.
void UpgradeServer(const ServerAddress& server);

// Creates the database `server.database` on the server when there is none of that name (through the server's
// maintenance database, postgres, signed in as `server` says); answers whether it made it. Throws db::Error
// when the server cannot be reached, or the database is missing and the server user may not create it.
bool CreateServerDatabase(const ServerAddress& server);

// The demo hospital in a server database: the database made when missing (CreateServerDatabase), the demo
// laid down as a first start lays a data folder down (the schema, then every *.sql file of `demoFolder`) in a
// temporary folder of its own, that folder copied by CopyFolderToServer (so refused where claims are, and
// all or nothing), and the temporary folder removed whatever happens. Throws db::Error with the reason.
FolderCopy LoadDemoOnServer(const std::filesystem::path& demoFolder, const ServerAddress& server);

} // namespace db
