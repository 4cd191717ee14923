// The areas' objects of the run: one of each type, created on first use, gone with the shared state.
#include <gtest/gtest.h>

#include <string>

#include "app/Shared.h"

namespace {

struct Counter {
    int value = 0;
};
struct Named {
    std::string name = "fresh";
};

TEST(RunObjects, OneOfEachTypeUntilTheStateIsReset) {
    app::ResetShared();
    EXPECT_EQ(app::FindRunObject<Counter>(), nullptr) << "nothing is made before it is asked for";

    app::RunObject<Counter>().value = 3;
    app::RunObject<Named>().name = "kept";
    EXPECT_EQ(&app::RunObject<Counter>(), app::FindRunObject<Counter>());
    EXPECT_EQ(app::RunObject<Counter>().value, 3);
    EXPECT_EQ(app::RunObject<Named>().name, "kept") << "each type has its own object";

    app::ResetShared();
    EXPECT_EQ(app::FindRunObject<Counter>(), nullptr);
    EXPECT_EQ(app::RunObject<Named>().name, "fresh");
    app::ResetShared();
}

} // namespace
