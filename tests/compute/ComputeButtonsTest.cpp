// Which buttons of a computation window are on, as one function of the computation's state and the clerk:
// what the window's steps allow, held back by another clerk's computation, an endorsed account, a refused
// case rate and a listed case rate that waits for tagging.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compute/common/Buttons.h"

namespace computetest {
namespace {

using compute::common::ButtonInputs;
using compute::common::Buttons;
using compute::common::Describe;
using compute::common::EnabledButtons;

// Every step allows every button; the case changes one or two inputs.
ButtonInputs AllAllowed() {
    ButtonInputs in;
    in.saveAllowed = in.printAllowed = in.distributeAllowed = in.slashingAllowed = in.recomputeRight = true;
    return in;
}

struct ButtonCase {
    const char* name;
    void (*change)(ButtonInputs&);
    EnabledButtons expected; // Save, Print34, Distribute, Recompute, Slashing
};

const ButtonCase kCases[] = {
    {"AllAllowed", [](ButtonInputs&) {}, {true, true, true, true, true}},
    {"NothingAllowed", [](ButtonInputs& in) { in = ButtonInputs(); }, {false, false, false, false, false}},
    // Another clerk's computation: nothing that writes it. The in-patient print reads the stored
    // computation and stays; tagging (viewing the other clerk's items) stays.
    {"SavedByAnother", [](ButtonInputs& in) { in.savedByAnother = true; }, {false, true, false, false, true}},
    {"SavedByAnotherPrintSaves",
     [](ButtonInputs& in) {
         in.savedByAnother = true;
         in.printSaves = true;
     },
     {false, false, false, false, true}},
    {"OwnPrintSaves", [](ButtonInputs& in) { in.printSaves = true; }, {true, true, true, true, true}},
    // An endorsed account: nothing that saves; the server's re-tagging writes no computation.
    {"Endorsed", [](ButtonInputs& in) { in.endorsed = true; }, {false, true, false, true, true}},
    {"EndorsedPrintSaves",
     [](ButtonInputs& in) {
         in.endorsed = true;
         in.printSaves = true;
     },
     {false, false, false, true, true}},
    // A refused case rate holds back Save and the print, not the rest.
    {"CaseRateRefused", [](ButtonInputs& in) { in.caseRateRefused = true; }, {false, false, true, true, true}},
    {"TaggingPending", [](ButtonInputs& in) { in.taggingPending = true; }, {false, false, true, true, true}},
    {"TaggingPendingCataract",
     [](ButtonInputs& in) {
         in.taggingPending = true;
         in.cataract = true;
     },
     {true, true, true, true, true}},
    // A cataract case lifts no other refusal, and no ownership.
    {"CataractCaseRateRefused",
     [](ButtonInputs& in) {
         in.cataract = true;
         in.caseRateRefused = true;
     },
     {false, false, true, true, true}},
    {"CataractSavedByAnother",
     [](ButtonInputs& in) {
         in.cataract = true;
         in.savedByAnother = true;
     },
     {false, true, false, false, true}},
    // A step that does not allow a button keeps it off whatever else holds.
    {"SaveNotAllowed", [](ButtonInputs& in) { in.saveAllowed = false; }, {false, true, true, true, true}},
    {"PrintNotAllowed", [](ButtonInputs& in) { in.printAllowed = false; }, {true, false, true, true, true}},
    {"DistributeNotAllowed", [](ButtonInputs& in) { in.distributeAllowed = false; }, {true, true, false, true, true}},
    {"NoRecomputeRight", [](ButtonInputs& in) { in.recomputeRight = false; }, {true, true, true, false, true}},
    {"SlashingNotAllowed", [](ButtonInputs& in) { in.slashingAllowed = false; }, {true, true, true, true, false}},
};

class ButtonsTable : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonsTable, FollowTheStateAndTheClerk) {
    const ButtonCase& c = GetParam();
    ButtonInputs in = AllAllowed();
    c.change(in);
    EXPECT_EQ(Describe(Buttons(in)), Describe(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonsTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever the other inputs, a computation saved by another clerk or an endorsed account never has Save or
// Distribute on, and another clerk's computation never has Recompute on.
TEST(Buttons, NoInputTurnsOnWhatWritesAnotherClerksOrAnEndorsedComputation) {
    for (unsigned bits = 0; bits < (1u << 11); ++bits) {
        auto bit = [bits](int i) { return ((bits >> i) & 1u) != 0; };
        ButtonInputs in;
        in.savedByAnother = bit(0);
        in.endorsed = bit(1);
        in.caseRateRefused = bit(2);
        in.taggingPending = bit(3);
        in.cataract = bit(4);
        in.printSaves = bit(5);
        in.saveAllowed = bit(6);
        in.printAllowed = bit(7);
        in.distributeAllowed = bit(8);
        in.slashingAllowed = bit(9);
        in.recomputeRight = bit(10);
        const EnabledButtons b = Buttons(in);
        SCOPED_TRACE(bits);
        if (in.savedByAnother || in.endorsed) {
            EXPECT_FALSE(b.Save);
            EXPECT_FALSE(b.Distribute);
            if (in.printSaves) {
                EXPECT_FALSE(b.Print34);
            }
        }
        if (in.savedByAnother) {
            EXPECT_FALSE(b.Recompute);
        }
        // Nothing comes on that no step allowed.
        EXPECT_LE(b.Save, in.saveAllowed);
        EXPECT_LE(b.Print34, in.printAllowed);
        EXPECT_LE(b.Distribute, in.distributeAllowed);
        EXPECT_LE(b.Slashing, in.slashingAllowed);
        EXPECT_LE(b.Recompute, in.recomputeRight);
    }
}

} // namespace
} // namespace computetest
