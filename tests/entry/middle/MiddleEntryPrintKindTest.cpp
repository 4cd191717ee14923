// The print kind the entry windows' print panel chooses: printed or pre-printed, form "#1" to "#3", and
// the maternity package for form "#1" only.
#include <gtest/gtest.h>

#include "entry/common/ClaimPrint.h"

namespace {

TEST(PrintKind, ThePanelsOptionsChooseTheKind) {
    struct Case {
        bool preprinted;
        int form;
        bool maternity;
        int kind;
    } cases[] = {{true, 1, true, 6},  {true, 1, false, 4},  {true, 2, true, 9},   {true, 2, false, 9},
                 {true, 3, true, 11}, {true, 3, false, 11}, {false, 1, true, 5},  {false, 1, false, 3},
                 {false, 2, true, 10}, {false, 2, false, 10}, {false, 3, true, 12}, {false, 3, false, 12}};
    for (const Case& c : cases)
        EXPECT_EQ(entry::common::PrintKind(c.preprinted, c.form, c.maternity), c.kind)
            << c.preprinted << " #" << c.form << " " << c.maternity;
}

} // namespace
