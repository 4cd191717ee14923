// Lays down the demo hospital's data folder once per build, as the program's first start lays it down (the
// schema, then every file of demo/): the tests copy it rather than building the schema and seeding the demo
// again in each of their processes, which took about a second each time.
//
//   medicare_demo_template <demo folder> <template folder>
#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <system_error>

#include "platform/db/DataFolder.h"
#include "procs/Procedures.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: medicare_demo_template <demo folder> <template folder>\n";
        return 2;
    }
    const std::filesystem::path demo = argv[1], folder = argv[2];
    db::RegisterAllProcedures(); // as the program does before its first start lays the folder down
    try {
        // An earlier template is replaced whole; the first start builds beside the place and moves in only
        // when complete, so an interrupted build never leaves half a template.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        if (ec) throw std::runtime_error("cannot remove the earlier template " + folder.string());
        db::OpenDataFolder(folder, demo);
    } catch (const std::exception& e) {
        std::cerr << "medicare_demo_template: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
