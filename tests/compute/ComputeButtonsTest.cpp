// Which buttons and frames of a computation window are on, as one function of the computation's state and
// the clerk: what there is to save and to print, held back by another clerk's computation, an endorsed
// account, a refused case rate, charges that wait for tagging, a case rate that waits for its allocation,
// a tagging that only viewed (or declined) another user's items and a hospital that does not tag; and the
// claim's state those facts come from (ClaimState), with its rules.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "compute/common/Buttons.h"
#include "compute/common/ClaimState.h"
#include "compute/common/ComputationModel.h"

namespace computetest {
namespace {

using compute::common::ButtonInputs;
using compute::common::Buttons;
using compute::common::ClaimState;
using compute::common::Describe;
using compute::common::EnabledButtons;

// A computation to save and to print, the right to recompute and the frames open (tagging is offered: no
// fact withholds it); the case changes one or two inputs.
ButtonInputs AllAllowed() {
    ButtonInputs in;
    in.computationToSave = in.computationToPrint = in.recomputeRight = true;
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
    // Nothing computed: nothing to save, print or distribute (Distribute saves first: it would store a
    // computation of nothing).
    // Tagging is offered while nothing withholds it.
    {"NothingComputed", [](ButtonInputs& in) { in = ButtonInputs(); },
     With("Slashing", "case type, member type")},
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
    // clerk may still work the claim out (the save tells why it refuses). A print that saves first prints
    // the stored computation there without saving it.
    {"Endorsed", [](ButtonInputs& in) { in.endorsed = true; }, With("Part 3 and 4, Recompute, Slashing")},
    {"EndorsedPrintSaves",
     [](ButtonInputs& in) {
         in.endorsed = true;
         in.printSaves = true;
     },
     With("Part 3 and 4, Recompute, Slashing")},
    {"EndorsedAnotherClerksPrintSaves",
     [](ButtonInputs& in) {
         in.endorsed = true;
         in.savedByAnother = true;
         in.printSaves = true;
     },
     With("Slashing", "")},
    // A refused case rate holds back Save, the print and Distribute (which saves first), not the rest.
    {"CaseRateRefused", [](ButtonInputs& in) { in.caseRateRefused = true; }, With("Recompute, Slashing")},
    {"TaggingPending", [](ButtonInputs& in) { in.taggingPending = true; }, With("Recompute, Slashing")},
    // A visit with no case type (where the generation computes it only under one) has nothing to save, print
    // or distribute; where the generation tags under the case type, nothing to tag either.
    {"CaseTypeAwaited", [](ButtonInputs& in) { in.caseTypeAwaited = true; }, With("Recompute, Slashing")},
    {"TaggingAwaitsCaseType", [](ButtonInputs& in) { in.taggingAwaitsCaseType = true; },
     With("Save, Part 3 and 4, Distribute, Recompute")},
    // A case rate waiting for its allocation by hand has no shares to save, print or distribute yet.
    {"AwaitingAllocation", [](ButtonInputs& in) { in.awaitingAllocation = true; },
     With("Recompute, Slashing")},
    // Declining to view another user's tagged items saves nothing over them; the print stays.
    {"TaggingDeclined", [](ButtonInputs& in) { in.taggingDeclined = true; },
     With("Part 3 and 4, Recompute, Slashing")},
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
     With("Recompute, Slashing")},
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
    {"CaseRateChosen", [](ButtonInputs& in) { in.caseRateReplacesCaseType = true; },
     With("Save, Part 3 and 4, Distribute, Recompute, Slashing", "case rates, computation, doctors, member type")},
    // Nothing to save (or to print) keeps the button off whatever else holds.
    {"NothingToSave", [](ButtonInputs& in) { in.computationToSave = false; },
     With("Part 3 and 4, Distribute, Recompute, Slashing")},
    {"NothingToPrint", [](ButtonInputs& in) { in.computationToPrint = false; },
     With("Save, Distribute, Recompute, Slashing")},
    {"NoRecomputeRight", [](ButtonInputs& in) { in.recomputeRight = false; },
     With("Save, Part 3 and 4, Distribute, Slashing")},
    {"ComputedWithoutTagging", [](ButtonInputs& in) { in.withoutTagging = true; },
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
// Distribute on, nor a print that saves first but on an endorsed account of the clerk's own (it prints
// what is stored without saving), another clerk's computation never has Recompute or a frame of its stored inputs open, a
// refusal that stands holds back Save and the print, and nothing comes on without a computation for it.
TEST(Buttons, NoInputTurnsOnWhatWritesAnotherClerksOrAnEndorsedComputation) {
    for (unsigned bits = 0; bits < (1u << 19); ++bits) {
        auto bit = [bits](int i) { return ((bits >> i) & 1u) != 0; };
        ButtonInputs in;
        in.savedByAnother = bit(0);
        in.endorsed = bit(1);
        in.caseRateRefused = bit(2);
        in.taggingPending = bit(3);
        in.cataract = bit(4);
        in.printSaves = bit(5);
        in.computationToSave = bit(6);
        in.computationToPrint = bit(7);
        in.awaitingAllocation = bit(8);
        in.withoutTagging = bit(9);
        in.recomputeRight = bit(10);
        in.viewedOnly = bit(11);
        in.tagsCharges = bit(12);
        in.framesOpened = bit(13);
        in.caseRateReplacesCaseType = bit(14);
        in.taggingDeclined = bit(15);
        in.caseRateRefused = in.caseRateRefused || bit(16);
        in.caseTypeAwaited = bit(17);
        in.taggingAwaitsCaseType = bit(18);
        const EnabledButtons b = Buttons(in);
        SCOPED_TRACE(bits);
        // Distribute saves first: what refuses the save or makes it wait holds it back.
        if (in.caseRateRefused || compute::common::SaveWaits(in)) {
            EXPECT_FALSE(b.Distribute);
        }
        if (in.savedByAnother || in.endorsed || in.viewedOnly) {
            EXPECT_FALSE(b.Save);
            EXPECT_FALSE(b.Distribute);
            if (in.printSaves && (in.savedByAnother || in.viewedOnly)) {
                EXPECT_FALSE(b.Print34);
            }
        }
        if (in.savedByAnother) {
            EXPECT_FALSE(b.Recompute);
            EXPECT_FALSE(b.CaseRates || b.Grid || b.Doctors || b.CaseType || b.MemberType);
        }
        // Charges wait for tagging only where the hospital tags (elsewhere nothing would ever lift the wait).
        if (in.caseRateRefused || in.awaitingAllocation || (in.taggingPending && !in.cataract && in.tagsCharges)) {
            EXPECT_FALSE(b.Save);
            EXPECT_FALSE(b.Print34);
        }
        if (in.taggingDeclined) {
            EXPECT_FALSE(b.Save);
        }
        // A visit under no case type is computed under nothing: nothing saves or prints it.
        if (in.caseTypeAwaited) {
            EXPECT_FALSE(b.Save || b.Print34 || b.Distribute);
        }
        if (in.taggingAwaitsCaseType) {
            EXPECT_FALSE(b.Slashing);
        }
        EXPECT_LE(b.Save, in.computationToSave);
        EXPECT_LE(b.Print34, in.computationToPrint);
        EXPECT_LE(b.Slashing, in.tagsCharges);
        // Charges waiting for their tagging are offered it (under the case type they are tagged under), or
        // nothing could ever be saved.
        if (in.taggingPending && !in.cataract && in.tagsCharges && !in.taggingAwaitsCaseType) {
            EXPECT_TRUE(b.Slashing);
        }
        EXPECT_LE(b.Recompute, in.recomputeRight);
        EXPECT_LE(b.Grid, in.framesOpened);
        EXPECT_LE(b.CaseType, !in.caseRateReplacesCaseType);
    }
}

// The claim's state goes into the function as it is; a fresh claim starts from the design.
TEST(Buttons, TheClaimsStateIsTheFunctionsInput) {
    ClaimState claim;
    claim.Open("CLERK", std::string("SUPER"));
    claim.Endorsed(true);
    claim.ViewedOnly();
    claim.RecomputeRight(true);
    claim.Computed();
    claim.WithoutTagging(true);
    claim.HospitalClaim(false);
    claim.PickerOffersManual(false);
    claim.PickerOffersQtrvAllocation(true);
    ButtonInputs in = compute::common::AllowedInputs(claim, true);
    EXPECT_TRUE(in.computationToSave);
    EXPECT_TRUE(in.computationToPrint);
    EXPECT_TRUE(in.withoutTagging);
    EXPECT_EQ(in.caseRateTagging, std::nullopt);
    EXPECT_FALSE(in.hospitalClaim);
    EXPECT_EQ(in.pickerManual, std::optional<bool>(false));
    EXPECT_EQ(in.pickerQtrv, std::optional<bool>(true));
    EXPECT_TRUE(in.recomputeRight);
    EXPECT_FALSE(in.framesOpened) << "another clerk's computation";
    EXPECT_TRUE(in.savedByAnother);
    EXPECT_TRUE(in.endorsed);
    EXPECT_TRUE(in.viewedOnly);
    // A case rate chosen after the cataract choice speaks last; the clerk's next choice forgets it.
    claim.CaseRateTagging(true);
    EXPECT_EQ(compute::common::AllowedInputs(claim, true).caseRateTagging, std::optional<bool>(true));
    claim.WithoutTagging(false);
    EXPECT_EQ(compute::common::AllowedInputs(claim, true).caseRateTagging, std::nullopt);

    EXPECT_EQ(Describe(Buttons(compute::common::AllowedInputs(ClaimState(), true))),
              "Slashing, case type, member type");
    // A hospital that does not tag opens the frames of a claim nobody has computed.
    EXPECT_EQ(Describe(Buttons(compute::common::AllowedInputs(ClaimState(), false))),
              "case rates, computation, doctors, case type, member type");
}

// Whether tagging is offered, from the facts that decide it: charges waiting for tagging, a cataract case,
// the chosen case rate's word, and at a hospital that allocates by hand the first case rate and the
// generation's rule.
struct TaggingCase {
    const char* name;
    void (*set)(ButtonInputs&);
    bool slashing;
};

const TaggingCase kTagging[] = {
    {"nothing_decided", [](ButtonInputs&) {}, true},
    {"cataract_case", [](ButtonInputs& in) { in.withoutTagging = in.cataract = true; }, false},
    {"picked_case_rate",
     [](ButtonInputs& in) {
         in.firstCaseRateChosen = true;
         in.caseRateTagging = false;
     },
     false},
    {"listed_case_rate_that_tags",
     [](ButtonInputs& in) {
         in.firstCaseRateChosen = true;
         in.caseRateTagging = true;
     },
     true},
    // A case rate on record at the opening has said nothing in this window.
    {"case_rate_on_record", [](ButtonInputs& in) { in.firstCaseRateChosen = true; }, true},
    // The charges wait for their tagging: offered whatever the case rate said...
    {"tagging_pending",
     [](ButtonInputs& in) {
         in.taggingPending = true;
         in.caseRateTagging = false;
         in.allocatesManually = in.firstCaseRateChosen = true;
     },
     true},
    // ...but a cataract case needs none.
    {"tagging_pending_cataract",
     [](ButtonInputs& in) {
         in.taggingPending = true;
         in.withoutTagging = in.cataract = true;
     },
     false},
    {"a_cataract_case_chosen_before_a_listed_case_rate",
     [](ButtonInputs& in) {
         in.withoutTagging = true;
         in.caseRateTagging = true;
     },
     false},
    // Allocating by hand: the in-patient window tags only without a first case rate, the out-patient
    // window not at all, until a choice speaks.
    {"by_hand_without_case_rate", [](ButtonInputs& in) { in.allocatesManually = true; }, true},
    {"by_hand_with_case_rate",
     [](ButtonInputs& in) {
         in.allocatesManually = true;
         in.firstCaseRateChosen = true;
     },
     false},
    {"by_hand_out_patient",
     [](ButtonInputs& in) {
         in.allocatesManually = true;
         in.byHandClosesTagging = true;
     },
     false},
    {"by_hand_listed_case_rate_that_tags",
     [](ButtonInputs& in) {
         in.allocatesManually = in.firstCaseRateChosen = true;
         in.caseRateTagging = true;
     },
     true},
    {"hospital_does_not_tag", [](ButtonInputs& in) { in.tagsCharges = false; }, false},
};

TEST(Buttons, TaggingIsOfferedByTheFacts) {
    for (const TaggingCase& c : kTagging) {
        ButtonInputs in;
        c.set(in);
        EXPECT_EQ(Buttons(in).Slashing, c.slashing) << c.name;
    }
}

// At a hospital that tags and allocates by hand, the out-patient window offers no tagging: no tagging can
// come to open its frames, so they are open without it (the case rate searched, then allocated by hand);
// where a chosen case rate asks for tagging, the tagging is offered and opens them as everywhere. Another
// clerk's computation stays closed.
TEST(Buttons, AWindowWithoutTaggingWhereTheHospitalTagsOpensItsFrames) {
    struct Case {
        const char* name;
        bool byHandClosesTagging, firstCaseRateChosen;
        std::optional<bool> caseRateTagging;
        bool savedByAnother;
        bool slashing, frames;
    };
    const Case cases[] = {
        {"out_patient_opening", true, false, std::nullopt, false, false, true},
        {"out_patient_case_rate_without_tagging", true, true, false, false, false, true},
        {"out_patient_case_rate_that_tags", true, true, true, false, true, false},
        {"out_patient_another_clerks", true, false, std::nullopt, true, false, false},
        {"in_patient_opening_tags", false, false, std::nullopt, false, true, false},
    };
    for (const Case& c : cases) {
        ButtonInputs in;
        in.tagsCharges = true;
        in.allocatesManually = true;
        in.framesOpened = false;
        in.byHandClosesTagging = c.byHandClosesTagging;
        in.firstCaseRateChosen = c.firstCaseRateChosen;
        in.caseRateTagging = c.caseRateTagging;
        in.savedByAnother = c.savedByAnother;
        const EnabledButtons b = Buttons(in);
        EXPECT_EQ(b.Slashing, c.slashing) << c.name;
        EXPECT_EQ(b.CaseRates, c.frames) << c.name;
        EXPECT_EQ(b.Grid, c.frames) << c.name;
        EXPECT_EQ(b.Doctors, c.frames) << c.name;
        if (!c.savedByAnother) EXPECT_TRUE(b.Slashing || b.CaseRates) << c.name << ": the clerk has no way on";
    }
}

// ---- The function over the claim's state ------------------------------------------------------------

// The clerk's gestures on the claim's state, from a claim nobody has computed (the clerk CLERK signed in,
// at a hospital that tags), and the buttons that follow: each gesture records a fact, and no gesture
// turns on what a fact that still stands holds back.
struct StateCase {
    const char* name;
    void (*gestures)(ClaimState&);
    const char* buttons; // Describe of the buttons and frames, the case type and member type left out
};

const StateCase kStates[] = {
    {"Opened", [](ClaimState&) {}, "Slashing"},
    {"OpenedWithACaseRate", [](ClaimState& c) { c.Opened(true, false); }, "Part 3 and 4, Distribute, Slashing"},
    {"OpenedOnTheClerksOwn",
     [](ClaimState& c) {
         c.Open("CLERK", std::string("CLERK"));
         c.Opened(false, true);
     },
     "Save, Distribute, Slashing, case rates, computation, doctors"},
    {"Computed", [](ClaimState& c) { c.Computed(); }, "Save, Part 3 and 4, Distribute, Slashing"},
    // The charges wait for tagging: computing does not lift that, tagging does.
    {"WaitsForTagging",
     [](ClaimState& c) {
         c.WantTagging(true);
         c.Computed();
     },
     "Slashing"},
    {"Tagged",
     [](ClaimState& c) {
         c.WantTagging(true);
         c.TaggingOpened(true);
     },
     "Save, Part 3 and 4, Distribute, Slashing, case rates, computation, doctors"},
    // A tagging that is not saved from the window gives something to print only.
    {"TaggedElsewhere", [](ClaimState& c) { c.TaggingOpened(false); },
     "Part 3 and 4, Distribute, Slashing, case rates, computation, doctors"},
    {"ViewedOnly",
     [](ClaimState& c) {
         c.TaggingOpened(true);
         c.ViewedOnly();
     },
     "Slashing, case rates, computation, doctors"},
    {"Declined",
     [](ClaimState& c) {
         c.TaggingOpened(true);
         c.TaggingDeclined();
     },
     "Part 3 and 4, Slashing, case rates, computation, doctors"},
    // Tagging again decides afresh what a viewing held back.
    {"ViewedThenTagged",
     [](ClaimState& c) {
         c.TaggingOpened(true);
         c.ViewedOnly();
         c.TaggingOpened(true);
     },
     "Save, Part 3 and 4, Distribute, Slashing, case rates, computation, doctors"},
    {"AwaitsAllocation",
     [](ClaimState& c) {
         c.Computed();
         c.AwaitAllocation();
     },
     "Slashing"},
    {"Allocated",
     [](ClaimState& c) {
         c.AwaitAllocation();
         c.Allocated();
     },
     "Save, Part 3 and 4, Distribute, Slashing"},
    // Another clerk's computation: computing and tagging open nothing that writes it.
    {"AnotherClerks",
     [](ClaimState& c) {
         c.Open("CLERK", std::string("SUPER"));
         c.TaggingOpened(true);
         c.Computed();
     },
     "Part 3 and 4, Slashing"},
    {"SavedMeanwhile",
     [](ClaimState& c) {
         c.TaggingOpened(true);
         c.SavedMeanwhile("SUPER");
     },
     "Part 3 and 4, Slashing"},
    {"Endorsed",
     [](ClaimState& c) {
         c.Computed();
         c.Endorsed(true);
     },
     "Part 3 and 4, Slashing"},
    // The clerk's save makes the computation the clerk's: the frames open.
    {"SavedHere",
     [](ClaimState& c) {
         c.Computed();
         c.Saved();
     },
     "Save, Part 3 and 4, Distribute, Slashing, case rates, computation, doctors"},
    // A generation that opens with nothing to save: what the opening computed is there to print.
    {"OpensWithNothingToSave",
     [](ClaimState& c) {
         c.Opened(false, true);
         c.Computed();
         c.OpensWithNothingToSave();
     },
     "Part 3 and 4, Distribute, Slashing"},
    // The opening decides afresh: what its own steps did stands for nothing.
    {"OpeningForgetsItsSteps",
     [](ClaimState& c) {
         c.WantTagging(true);
         c.AwaitAllocation();
         c.Opened(true, false);
     },
     "Part 3 and 4, Distribute, Slashing"},
};

class ButtonsOverTheState : public ::testing::TestWithParam<StateCase> {};

TEST_P(ButtonsOverTheState, FollowTheFactsNotTheLastGesture) {
    const StateCase& c = GetParam();
    ClaimState claim;
    claim.Open("CLERK", std::nullopt);
    c.gestures(claim);
    ButtonInputs in = compute::common::AllowedInputs(claim, true);
    in.caseRateReplacesCaseType = true; // left out of the expectations
    EnabledButtons b = Buttons(in);
    b.MemberType = false;
    EXPECT_EQ(Describe(b), c.buttons);
    EXPECT_EQ(claim.Violations(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(States, ButtonsOverTheState, ::testing::ValuesIn(kStates),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The claim's state: the owner and the filing -------------------------------------------------------

TEST(ClaimState, OwnershipIsTheSaversAgainstTheSignedInClerk) {
    ClaimState c;
    c.Open("CLERK", std::nullopt);
    EXPECT_FALSE(c.Own());
    EXPECT_FALSE(c.SavedByAnother());
    c.Open("CLERK", std::string("SUPER"));
    EXPECT_FALSE(c.Own());
    EXPECT_TRUE(c.SavedByAnother());
    c.Open("SUPER", std::string("SUPER"));
    EXPECT_TRUE(c.Own());
    c.Reset();
    EXPECT_FALSE(c.Own());
    EXPECT_EQ(c.Clerk(), "");
}

// Charges found tagged at the opening stay the claim's through the rest of the opening: what the opening
// then says of its own steps (Opened, nothing to save) takes neither the tagging nor its save back, and
// the tagging the clerk opens afterwards keeps it.
TEST(ClaimState, ChargesTaggedAtOpeningStandThroughTheOpening) {
    for (const bool saves : {true, false}) {
        SCOPED_TRACE(saves);
        ClaimState c;
        c.Open("CLERK", std::nullopt);
        c.Opened(false, false);
        c.TaggedOnRecord(saves);
        c.OpensWithNothingToSave();
        EXPECT_TRUE(c.TaggedAtOpening());
        EXPECT_EQ(c.TaggedToSave(), saves);
        EXPECT_FALSE(c.ComputationToSave()) << "the tagging saves only under a case type (the window's)";
        c.TaggingOpened(false);
        EXPECT_EQ(c.TaggedToSave(), saves);
        c.Reset();
        EXPECT_FALSE(c.TaggedAtOpening() || c.TaggedToSave()) << "the next claim starts afresh";
    }
}

// The late-submission mark: loaded unless billing computed the claim, preset by the rule at opening (no
// bill: the mark stands), the clerk's tick; billing's computation closes it, a saved credit memo marks it
// and opens it.
struct LateCase {
    const char* name;
    void (*gestures)(ClaimState&);
    bool late, open;
};

const LateCase kLate[] = {
    {"OnRecord", [](ClaimState& c) { c.LoadFiling(false, true); }, true, true},
    {"NotOnRecord", [](ClaimState& c) { c.LoadFiling(false, false); }, false, true},
    {"InBilling", [](ClaimState& c) { c.LoadFiling(true, true); }, false, false},
    {"PresetLate",
     [](ClaimState& c) {
         c.LoadFiling(false, false);
         c.PresetLate(true);
     },
     true, true},
    {"PresetOnTime",
     [](ClaimState& c) {
         c.LoadFiling(false, true);
         c.PresetLate(false);
     },
     false, true},
    {"NoBillKeepsTheMark",
     [](ClaimState& c) {
         c.LoadFiling(false, true);
         c.PresetLate(std::nullopt);
     },
     true, true},
    {"PresetIgnoredInBilling",
     [](ClaimState& c) {
         c.LoadFiling(true, false);
         c.PresetLate(true);
     },
     false, false},
    {"ClerkTicks",
     [](ClaimState& c) {
         c.LoadFiling(false, false);
         c.TickLate(true);
     },
     true, true},
    {"CreditMemoInBilling",
     [](ClaimState& c) {
         c.LoadFiling(true, false);
         c.CreditMemoOnRecord();
     },
     true, true},
};

TEST(ClaimState, TheLateSubmissionMark) {
    for (const LateCase& c : kLate) {
        SCOPED_TRACE(c.name);
        ClaimState claim;
        c.gestures(claim);
        EXPECT_EQ(claim.Late(), c.late);
        EXPECT_EQ(claim.LateOpen(), c.open);
        EXPECT_EQ(claim.Violations(), std::vector<std::string>{});
        ButtonInputs in = compute::common::AllowedInputs(claim, true);
        const auto controls = compute::common::ControlsOf(in);
        EXPECT_EQ(controls.LateTicked, c.late);
        EXPECT_EQ(controls.Late, c.open);
    }
}

// The rules a route could break: a late mark on billing's computation, a save in another clerk's name or
// with nobody signed in. Each is told to the model's reporter after the gesture.
TEST(ClaimState, BrokenRulesAreToldAfterTheGesture) {
    std::vector<std::string> told;
    auto before = compute::common::ComputationModel::SetViolationReporter(
        [&told](const std::vector<std::string>& broken) { told.insert(told.end(), broken.begin(), broken.end()); });
    ClaimState inBilling;
    inBilling.LoadFiling(true, false);
    inBilling.TickLate(true); // no clerk can: the box is closed
    ClaimState meanwhile;
    meanwhile.Open("CLERK", std::nullopt);
    meanwhile.Saved();
    meanwhile.SavedMeanwhile("SUPER");
    ClaimState nobody;
    nobody.Saved();
    compute::common::ComputationModel::SetViolationReporter(std::move(before));
    EXPECT_EQ(told, (std::vector<std::string>{"late submission is marked on a claim billing computed",
                                              "the computation saved here is not the signed-in clerk's (saved "
                                              "by SUPER)",
                                              "a computation saved with nobody signed in"}));
}

// The other controls a step once switched, as one function of the same inputs.
struct ControlsCase {
    const char* name;
    void (*set)(ButtonInputs&);
    const char* expected; // Describe of what is on
};

const ControlsCase kControls[] = {
    // No case rate: the first Search only; Manual Allocation as the window starts it, Late Submission open.
    {"nothing_chosen", [](ButtonInputs&) {}, "first Search, Late Submission, Hosp Claim, Refresh"},
    // A first case rate opens the second Search.
    {"first_chosen", [](ButtonInputs& in) { in.firstCaseRateChosen = true; },
     "first Search, second Search, second list, Late Submission, Hosp Claim, Refresh"},
    // A second one locks the first Search.
    {"both_chosen",
     [](ButtonInputs& in) {
         in.firstCaseRateChosen = true;
         in.secondCaseRateChosen = true;
     },
     "second Search, second list, Late Submission, Hosp Claim, Refresh"},
    // A second without a first opens nothing.
    {"second_alone", [](ButtonInputs& in) { in.secondCaseRateChosen = true; }, "Late Submission, Hosp Claim, Refresh"},
    // The hospital that allocates by hand shows Manual Allocation; the picker's word enables it.
    {"allocates_by_hand",
     [](ButtonInputs& in) {
         in.allocatesManually = true;
         in.pickerManual = true;
         in.pickerQtrv = true;
     },
     "first Search, Manual shown, Manual, QTRV allocation, Late Submission, Hosp Claim, Refresh"},
    // Before the picker has spoken: Manual Allocation waits for it where the hospital allocates by hand,
    // and is on as designed elsewhere (where it is not shown); the QTRV allocation is off.
    {"by_hand_before_the_picker",
     [](ButtonInputs& in) {
         in.allocatesManually = true;
         in.pickerManual.reset();
     },
     "first Search, Manual shown, Late Submission, Hosp Claim, Refresh"},
    {"elsewhere_before_the_picker", [](ButtonInputs& in) { in.pickerManual.reset(); },
     "first Search, Manual, Late Submission, Hosp Claim, Refresh"},
    // The picker closed without a choice under the case-rate terms: the allocations are withheld.
    {"picker_withholds",
     [](ButtonInputs& in) {
         in.allocatesManually = true;
         in.pickerManual = false;
         in.pickerQtrv = false;
     },
     "first Search, Manual shown, Late Submission, Hosp Claim, Refresh"},
    // The credit memo's number frame only while the box is ticked; billing's computation closes Late
    // Submission; the package box as offered and edited; Hosp Claim as the hospital asks it.
    {"memo_billing_package",
     [](ButtonInputs& in) {
         in.creditMemoTicked = true;
         in.lateAllowed = false;
         in.packageOffered = true;
         in.packageEditable = true;
         in.hospitalClaimAllowed = false;
     },
     "first Search, credit memo number, Package shown, Package, Refresh"},
    // The package box opens for a claim the hospital does not file itself.
    {"not_the_hospitals_claim",
     [](ButtonInputs& in) {
         in.packageOffered = true;
         in.hospitalClaim = false;
     },
     "first Search, Late Submission, Package shown, Package, Hosp Claim, Refresh"},
    // The late mark as the claim's state has it.
    {"late", [](ButtonInputs& in) { in.late = true; }, "first Search, Late Submission, late, Hosp Claim, Refresh"},
    // The PTB box: a saved PTB flag, at a hospital that tags.
    {"ptb_on_record", [](ButtonInputs& in) { in.ptbOnRecord = true; }, "first Search, Late Submission, Hosp Claim, PTB, Refresh"},
    // The tagging of form "3" offers no "Refresh".
    {"tagging_form_3", [](ButtonInputs& in) { in.refreshOffered = false; }, "first Search, Late Submission, Hosp Claim"},
    {"ptb_without_tagging",
     [](ButtonInputs& in) {
         in.ptbOnRecord = true;
         in.tagsCharges = false;
     },
     "first Search, Late Submission, Hosp Claim, Refresh"},
};

TEST(ControlsOf, EachControlIsOneFunctionOfTheState) {
    for (const ControlsCase& c : kControls) {
        ButtonInputs in;
        in.pickerManual = false;
        c.set(in);
        EXPECT_EQ(Describe(compute::common::ControlsOf(in)), c.expected) << c.name;
    }
    // A fresh claim: Manual Allocation as designed, Late Submission open, the package box closed, QTRV
    // allocation off, "Add" closed.
    EXPECT_EQ(Describe(compute::common::ControlsOf(compute::common::AllowedInputs(ClaimState(), true))),
              "first Search, Manual, Late Submission, Hosp Claim, Refresh");
    // "Hosp Claim" No is the claim's state: the package box opens for it.
    ClaimState notTheHospitals;
    notTheHospitals.HospitalClaim(false);
    ButtonInputs in = compute::common::AllowedInputs(notTheHospitals, true);
    in.packageOffered = true;
    EXPECT_EQ(Describe(compute::common::ControlsOf(in)),
              "first Search, Manual, Late Submission, Package shown, Package, Hosp Claim, Refresh");
}

} // namespace
} // namespace computetest
