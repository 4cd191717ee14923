// Which buttons and frames of a computation window are on, as one function of the computation's state and
// the clerk: what the window's steps allow, held back by another clerk's computation, an endorsed account,
// a refused case rate, a listed case rate that waits for tagging, a tagging that only viewed another
// user's items and a hospital that does not tag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compute/common/Buttons.h"

namespace computetest {
namespace {

using compute::common::ButtonAllowance;
using compute::common::ButtonInputs;
using compute::common::Buttons;
using compute::common::Describe;
using compute::common::EnabledButtons;

// Every step allows every button and the frames are open; the case changes one or two inputs.
ButtonInputs AllAllowed() {
    ButtonInputs in;
    in.saveAllowed = in.printAllowed = in.distributeAllowed = in.slashingAllowed = in.recomputeRight = true;
    in.framesOpened = true;
    return in;
}

constexpr const char* kFrames = "case rates, computation, doctors, case type, member type";

struct ButtonCase {
    const char* name;
    void (*change)(ButtonInputs&);
    std::string expected; // Describe of what is on
};

std::string With(const std::string& buttons, const std::string& frames = kFrames) {
    if (buttons.empty()) return frames.empty() ? "none" : frames;
    return frames.empty() ? buttons : buttons + ", " + frames;
}

const ButtonCase kCases[] = {
    {"AllAllowed", [](ButtonInputs&) {}, With("Save, Part 3 and 4, Distribute, Recompute, Slashing")},
    {"NothingAllowed", [](ButtonInputs& in) { in = ButtonInputs(); }, With("", "case type, member type")},
    // Another clerk's computation: nothing that writes it, and no frame of its stored inputs. The
    // in-patient print reads the stored computation and stays; tagging (viewing the other clerk's items)
    // stays.
    {"SavedByAnother", [](ButtonInputs& in) { in.savedByAnother = true; }, With("Part 3 and 4, Slashing", "")},
    {"SavedByAnotherPrintSaves",
     [](ButtonInputs& in) {
         in.savedByAnother = true;
         in.printSaves = true;
     },
     With("Slashing", "")},
    {"OwnPrintSaves", [](ButtonInputs& in) { in.printSaves = true; },
     With("Save, Part 3 and 4, Distribute, Recompute, Slashing")},
    // An endorsed account: nothing that saves; the server's re-tagging writes no computation, and the
    // clerk may still work the claim out (the save tells why it refuses).
    {"Endorsed", [](ButtonInputs& in) { in.endorsed = true; }, With("Part 3 and 4, Recompute, Slashing")},
    {"EndorsedPrintSaves",
     [](ButtonInputs& in) {
         in.endorsed = true;
         in.printSaves = true;
     },
     With("Recompute, Slashing")},
    // A refused case rate holds back Save and the print, not the rest.
    {"CaseRateRefused", [](ButtonInputs& in) { in.caseRateRefused = true; }, With("Distribute, Recompute, Slashing")},
    {"TaggingPending", [](ButtonInputs& in) { in.taggingPending = true; }, With("Distribute, Recompute, Slashing")},
    {"TaggingPendingCataract",
     [](ButtonInputs& in) {
         in.taggingPending = true;
         in.cataract = true;
     },
     With("Save, Part 3 and 4, Distribute, Recompute, Slashing")},
    // A cataract case lifts no other refusal, and no ownership.
    {"CataractCaseRateRefused",
     [](ButtonInputs& in) {
         in.cataract = true;
         in.caseRateRefused = true;
     },
     With("Distribute, Recompute, Slashing")},
    {"CataractSavedByAnother",
     [](ButtonInputs& in) {
         in.cataract = true;
         in.savedByAnother = true;
     },
     With("Part 3 and 4, Slashing", "")},
    // Tagging that only showed another user's items: nothing is computed to save, print or distribute.
    {"ViewedOnly", [](ButtonInputs& in) { in.viewedOnly = true; }, With("Recompute, Slashing")},
    // A hospital that does not tag has no tagging button, whatever a step allowed.
    {"HospitalDoesNotTag", [](ButtonInputs& in) { in.tagsCharges = false; },
     With("Save, Part 3 and 4, Distribute, Recompute")},
    // The frames: closed until the clerk may work on the claim; the case type closed while a case rate is
    // chosen.
    {"FramesNotOpened", [](ButtonInputs& in) { in.framesOpened = false; },
     With("Save, Part 3 and 4, Distribute, Recompute, Slashing", "case type, member type")},
    {"CaseRateChosen", [](ButtonInputs& in) { in.caseTypeAllowed = false; },
     With("Save, Part 3 and 4, Distribute, Recompute, Slashing", "case rates, computation, doctors, member type")},
    // A step that does not allow a button keeps it off whatever else holds.
    {"SaveNotAllowed", [](ButtonInputs& in) { in.saveAllowed = false; },
     With("Part 3 and 4, Distribute, Recompute, Slashing")},
    {"PrintNotAllowed", [](ButtonInputs& in) { in.printAllowed = false; },
     With("Save, Distribute, Recompute, Slashing")},
    {"DistributeNotAllowed", [](ButtonInputs& in) { in.distributeAllowed = false; },
     With("Save, Part 3 and 4, Recompute, Slashing")},
    {"NoRecomputeRight", [](ButtonInputs& in) { in.recomputeRight = false; },
     With("Save, Part 3 and 4, Distribute, Slashing")},
    {"SlashingNotAllowed", [](ButtonInputs& in) { in.slashingAllowed = false; },
     With("Save, Part 3 and 4, Distribute, Recompute")},
};

class ButtonsTable : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonsTable, FollowTheStateAndTheClerk) {
    const ButtonCase& c = GetParam();
    ButtonInputs in = AllAllowed();
    c.change(in);
    EXPECT_EQ(Describe(Buttons(in)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonsTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever the other inputs, a computation saved by another clerk or an endorsed account never has Save or
// Distribute on, another clerk's computation never has Recompute or a frame of its stored inputs open,
// and nothing comes on that no step allowed.
TEST(Buttons, NoInputTurnsOnWhatWritesAnotherClerksOrAnEndorsedComputation) {
    for (unsigned bits = 0; bits < (1u << 15); ++bits) {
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
        in.viewedOnly = bit(11);
        in.tagsCharges = bit(12);
        in.framesOpened = bit(13);
        in.caseTypeAllowed = bit(14);
        const EnabledButtons b = Buttons(in);
        SCOPED_TRACE(bits);
        if (in.savedByAnother || in.endorsed || in.viewedOnly) {
            EXPECT_FALSE(b.Save);
            EXPECT_FALSE(b.Distribute);
            if (in.printSaves) {
                EXPECT_FALSE(b.Print34);
            }
        }
        if (in.savedByAnother) {
            EXPECT_FALSE(b.Recompute);
            EXPECT_FALSE(b.CaseRates || b.Grid || b.Doctors || b.CaseType || b.MemberType);
        }
        EXPECT_LE(b.Save, in.saveAllowed);
        EXPECT_LE(b.Print34, in.printAllowed);
        EXPECT_LE(b.Distribute, in.distributeAllowed);
        EXPECT_LE(b.Slashing, in.slashingAllowed && in.tagsCharges);
        EXPECT_LE(b.Recompute, in.recomputeRight);
        EXPECT_LE(b.Grid, in.framesOpened);
        EXPECT_LE(b.CaseType, in.caseTypeAllowed);
    }
}

// The allowances a window keeps go into the function as they are; the opening starts from the design.
TEST(Buttons, AllowancesAreTheFunctionsInputs) {
    ButtonAllowance a;
    a.save = true;
    a.print = false;
    a.distribute = false;
    a.framesOpened = true;
    a.caseType = false;
    a.savedByAnother = true;
    a.endorsed = true;
    a.viewedOnly = true;
    const ButtonInputs in = compute::common::AllowedInputs(a);
    EXPECT_TRUE(in.saveAllowed);
    EXPECT_FALSE(in.printAllowed);
    EXPECT_FALSE(in.distributeAllowed);
    EXPECT_TRUE(in.slashingAllowed);
    EXPECT_TRUE(in.recomputeRight);
    EXPECT_TRUE(in.framesOpened);
    EXPECT_FALSE(in.caseTypeAllowed);
    EXPECT_TRUE(in.savedByAnother);
    EXPECT_TRUE(in.endorsed);
    EXPECT_TRUE(in.viewedOnly);

    compute::common::StartButtons(a);
    EXPECT_EQ(Describe(Buttons(compute::common::AllowedInputs(a))),
              "Distribute, Recompute, Slashing, case type, member type");
}

// The other controls a step once switched, as one function of the same inputs.
struct ControlsCase {
    const char* name;
    void (*set)(ButtonInputs&);
    const char* expected; // Describe of what is on
};

const ControlsCase kControls[] = {
    // No case rate: the first Search only; Manual Allocation as the window starts it, Late Submission open.
    {"nothing_chosen", [](ButtonInputs&) {}, "first Search, Late Submission, Hosp Claim"},
    // A first case rate opens the second Search.
    {"first_chosen", [](ButtonInputs& in) { in.firstCaseRateChosen = true; }, "first Search, second Search, Late Submission, Hosp Claim"},
    // A second one locks the first Search.
    {"both_chosen",
     [](ButtonInputs& in) {
         in.firstCaseRateChosen = true;
         in.secondCaseRateChosen = true;
     },
     "second Search, Late Submission, Hosp Claim"},
    // A second without a first opens nothing.
    {"second_alone", [](ButtonInputs& in) { in.secondCaseRateChosen = true; }, "Late Submission, Hosp Claim"},
    // The hospital that allocates by hand shows Manual Allocation; the picker's word enables it.
    {"allocates_by_hand",
     [](ButtonInputs& in) {
         in.allocatesManually = true;
         in.manualAllowed = true;
         in.qtrvAllocateAllowed = true;
     },
     "first Search, Manual shown, Manual, QTRV allocation, Late Submission, Hosp Claim"},
    // The credit memo's number frame only while the box is ticked; billing's computation closes Late
    // Submission; the package box as offered and opened; Hosp Claim as the hospital asks it.
    {"memo_billing_package",
     [](ButtonInputs& in) {
         in.creditMemoTicked = true;
         in.lateAllowed = false;
         in.packageOffered = true;
         in.packageAllowed = true;
         in.hospitalClaimAllowed = false;
     },
     "first Search, credit memo number, Package shown, Package"},
};

TEST(ControlsOf, EachControlIsOneFunctionOfTheState) {
    for (const ControlsCase& c : kControls) {
        ButtonInputs in;
        in.manualAllowed = false;
        c.set(in);
        EXPECT_EQ(Describe(compute::common::ControlsOf(in)), c.expected) << c.name;
    }
    // The allowances of a fresh opening: Manual Allocation as designed, Late Submission open, the package
    // box closed, QTRV allocation off.
    ButtonAllowance a;
    compute::common::StartButtons(a);
    EXPECT_EQ(Describe(compute::common::ControlsOf(compute::common::AllowedInputs(a))),
              "first Search, Manual, Late Submission, Hosp Claim");
}

} // namespace
} // namespace computetest
