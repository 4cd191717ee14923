// The database server of a ctest run: started by the run's first test (the fixture every server case
// requires) and stopped by its last, so that the run's programs share one server rather than each making
// its own.
//   medicare_test_server start|stop <info file>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "support/PgCluster.h"

int main(int argc, char** argv) {
    const std::string command = argc == 3 ? argv[1] : "";
    if (command == "stop") {
        testsupport::PgCluster::StopForRun(argv[2]);
        return 0;
    }
    if (command != "start") {
        std::fprintf(stderr, "usage: %s start|stop <info file>\n", argv[0]);
        return 2;
    }
    // ctest is the parent: should it be killed, the server goes with it.
    std::string why;
    if (!testsupport::PgCluster::StartForRun(argv[2], static_cast<int>(::getppid()), why)) {
        std::printf("The tests' database server could not start: %s\n", why.c_str());
        // Outside CI the server cases skip, each saying why; under CI they must run.
        return testsupport::PgCluster::MustStart() ? 1 : 0;
    }
    std::printf("The tests' database server is ready.\n");
    return 0;
}
