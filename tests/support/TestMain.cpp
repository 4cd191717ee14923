// The main of the test programs over the database: the engine's routines are registered first, as the
// program registers them at start-up, so that every test finds them (and a test's own stand-in for one
// replaces the real one, never the other way round).
#include <gtest/gtest.h>

#include "procs/Procedures.h"

int main(int argc, char** argv) {
    db::RegisterAllProcedures();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
