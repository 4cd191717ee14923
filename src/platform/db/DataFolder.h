#pragma once
// Where the program's databases live, and the first start of a new data folder.
#include <filesystem>
#include <memory>

#include "platform/db/Connection.h"

namespace db {

// The data folder named by `DataFolder=` in the medicare.conf beside the program, else data/ beside it.
// A relative folder in the file is taken from the program's folder.
std::filesystem::path DataFolderFor(const std::filesystem::path& programFolder);

// Opens the data folder, creating it with the schema when it is new. A new folder is then seeded with
// every *.sql file of seedFolder (SQLite statements, file names in order), all or nothing: when a file
// fails the new folder's database files are removed again and the failure is raised. An existing folder is
// only brought to the current schema.
std::unique_ptr<Connection> OpenDataFolder(const std::filesystem::path& folder,
                                           const std::filesystem::path& seedFolder);

} // namespace db
