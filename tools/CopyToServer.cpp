// medicare-copy-to-server: moves a hospital's data folder into a database server the workstations share.
//
//   medicare-copy-to-server DATA_FOLDER [Server=host] [Port=5432] [Database=medicare] ["Server User=name"]
//                           ["Server Password=..." | "Server Password File=file"]
//   medicare-copy-to-server --demo [server lines]
//   medicare-copy-to-server --upgrade [server lines]
//
// Without server lines the server is the one medicare.conf beside this program names. The copy is all or
// nothing, and refused when the server database already holds claims. --demo creates the server database
// when it is missing and loads the demo hospital (demo/ beside this program) into it. --upgrade brings the
// server's schema, functions and triggers to this version, its rows kept. Each is run by the database's
// owner: the workstations' server user only reads and writes rows.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/db/CopyToServer.h"
#include "platform/db/DataFolder.h"
#include "procs/Procedures.h"

namespace fs = std::filesystem;

namespace {

fs::path copyProgramFolder(const char* argv0) {
    std::error_code ec;
    auto self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(argv0);
    return self.parent_path();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
        std::cerr << "Usage: medicare-copy-to-server DATA_FOLDER [Server=host] [Port=5432] [Database=medicare]\n"
                     "       [\"Server User=name\"] [\"Server Password=...\" | \"Server Password File=file\"]\n"
                     "       medicare-copy-to-server --demo [server lines]\n"
                     "       medicare-copy-to-server --upgrade [server lines]\n"
                     "Copies every table of the data folder into the server database, all or nothing. Without\n"
                     "server lines, the server named by medicare.conf beside this program. --demo creates the\n"
                     "server database when it is missing and loads the demo hospital into it. --upgrade brings\n"
                     "the server's schema and functions to this version, keeping its rows. Run as the\n"
                     "database's owner.\n";
        return 2;
    }
    try {
        // The server's functions of one query are made when the engine opens on it.
        db::RegisterAllProcedures();
        const fs::path folder = argv[1];
        const bool demo = folder == "--demo";
        const bool upgrade = folder == "--upgrade";
        const fs::path program = copyProgramFolder(argv[0]);
        std::vector<std::string> lines(argv + 2, argv + argc);
        auto server = lines.empty() ? db::ConfiguredServer(program)
                                    : db::ServerFromLines(lines, fs::current_path(), "the command's server lines");
        if (!server) {
            std::cerr << "medicare-copy-to-server: no server named: give its Server= line (and the others), or "
                         "a medicare.conf beside the program that names one.\n";
            return 2;
        }
        if (lines.empty())
            if (const std::string warning = db::ServerSecretsWarning(program); !warning.empty())
                std::cerr << "medicare-copy-to-server: warning: " << warning << "\n";
        for (const auto& line : lines)
            if (db::LineValue({line}, "Server Password"))
                std::cerr << "medicare-copy-to-server: warning: a password on the command line is seen by every "
                             "user of this computer (ps); give it by \"Server Password File=\" or medicare.conf.\n";
        if (upgrade) {
            std::cout << "Upgrading " << server->Describe() << "\n";
            db::UpgradeServer(*server);
            std::cout << "The server's schema and functions are this version's.\n";
            return 0;
        }
        std::cout << (demo ? std::string("Loading the demo hospital") : "Copying " + folder.string()) << " to "
                  << server->Describe() << "\n";
        const auto copy =
            demo ? db::LoadDemoOnServer(program / "demo", *server) : db::CopyFolderToServer(folder, *server);
        // A workstation still pointed at the folder is told where the data went instead of saving beside it.
        if (!demo) db::MarkFolderMoved(folder, *server);
        for (const auto& table : copy.tables)
            std::cout << "  " << table.database << "." << table.table << ": " << table.rows << "\n";
        std::cout << "Copied " << copy.tables.size() << " tables, " << copy.rows << " rows.\n";
        if (!demo)
            std::cout << "The folder is marked as moved (" << db::MovedMarkFile(folder).string()
                      << "): the program no longer opens it.\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "medicare-copy-to-server: " << e.what() << "\n";
        return 1;
    }
}
