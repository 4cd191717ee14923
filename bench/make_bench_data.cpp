// make_bench_data <folder> <N> [--without-history]: fills a data folder with N made-up admissions for the
// benchmarks, with the history years of claims work leave (unless asked without).
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "bench/Generator.h"
#include "procs/Procedures.h"

// Exit codes tell a calling script what went wrong: 2 for bad arguments, before the folder is
// opened, and 1 when opening or generating throws.
int main(int argc, char** argv) {
    db::RegisterAllProcedures();
    // False only for exactly three arguments ending in the exact flag, so the check below lets
    // through two arguments or that flag. A misspelt flag leaves history true with argc 4 and gets
    // the usage text.
    const bool history = !(argc == 4 && std::string(argv[3]) == "--without-history");
    if (argc != 3 && history) {
        std::fprintf(stderr, "usage: %s <folder> <N> [--without-history]\n", argv[0]);
        return 2;
    }
    long n = 0;
    try {
        std::size_t used = 0;
        n = std::stol(argv[2], &used);
        // stol stops at the first character it can't use: "12x" gives 12 with used at 2, where 'x'
        // is not the terminator. The throw joins stol's own errors in one catch.
        if (argv[2][used] != '\0' || n < 1) throw std::invalid_argument("N");
    } catch (const std::exception&) {
        std::fprintf(stderr, "N must be a whole number of at least 1, not \"%s\"\n", argv[2]);
        return 2;
    }
    try {
        // The clock starts before the folder is opened, so the printed seconds include that.
        auto start = std::chrono::steady_clock::now();
        auto conn = db::Connection::OpenFolder(argv[1]);
        auto c = bench::Generate(*conn, n, history);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf(
            "%s: %ld patients, %ld admissions (%ld confined), %ld claims, %ld computed, %ld charge lines, "
            "%ld claim doctors, %ld visits (%ld open); history: %ld computation log, %ld audit, %ld Claim "
            "Form 1, %ld diagnoses, %ld payments, %ld tagged; in %.2f s\n",
            argv[1], c.patients, c.admissions, c.confined, c.claims, c.computed, c.charges, c.doctors,
            c.outPatients, c.currentOutPatients, c.computedLog, c.audit, c.form1, c.diagnoses, c.payments,
            c.tagged, seconds);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
