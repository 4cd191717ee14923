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

} // namespace db
