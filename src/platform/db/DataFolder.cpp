#include "platform/db/DataFolder.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/db/Engine.h"
#include "platform/db/Schema.h"
#include "platform/runtime/Text.h"

namespace db {

namespace fs = std::filesystem;

fs::path DataFolderFor(const fs::path& programFolder) {
    std::ifstream conf(programFolder / "medicare.conf");
    std::string line;
    while (std::getline(conf, line)) {
        auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        if (rt::UCase(rt::Trim(line.substr(0, eq))) != "DATAFOLDER") continue;
        fs::path folder = rt::Trim(line.substr(eq + 1));
        if (folder.empty()) break;
        return folder.is_absolute() ? folder : programFolder / folder;
    }
    return programFolder / "data";
}

static std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Error("Cannot read " + file.string(), "");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::unique_ptr<Connection> OpenDataFolder(const fs::path& folder, const fs::path& seedFolder) {
    const bool isNew = !fs::exists(folder / "Medicare.db");
    auto conn = Connection::OpenFolder(folder);
    if (!isNew || seedFolder.empty() || !fs::is_directory(seedFolder)) return conn;

    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(seedFolder))
        if (entry.path().extension() == ".sql") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    try {
        Transaction tx(*conn);
        for (const auto& file : files) {
            try {
                conn->engine().Exec(readFile(file));
            } catch (const Error& e) {
                throw Error(file.filename().string() + ": " + e.what(), e.Statement());
            }
        }
        tx.Commit();
    } catch (...) {
        // Remove only the database files this start created: the folder may hold other things.
        conn.reset();
        std::error_code ignored;
        for (const auto& name : DatabaseNames())
            for (const char* suffix : {".db", ".db-wal", ".db-shm"})
                fs::remove(folder / (name + suffix), ignored);
        throw;
    }
    return conn;
}

} // namespace db
