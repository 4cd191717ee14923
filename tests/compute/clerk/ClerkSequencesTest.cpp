// Sequences of a clerk's gestures the random clerk once found broken, played again through the real windows
// (main window, picker, tagging window, credit memo, save and reopen). Each must now keep every rule the
// random clerk checks after every step; where the sound amounts are known they are asserted too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compute/clerk/RandomClerk.h"
#include "platform/runtime/Convert.h"

namespace clerktest {
namespace {

struct Sequence {
    const char* what;
    const char* kind;
    const char* steps;
};

void ExpectSound(const Sequence& s) {
    const Outcome o = Replay(s.kind, s.steps);
    std::string trace;
    for (const auto& line : o.trace)
        trace += line + "\n";
    EXPECT_FALSE(o.failure) << s.what << " (" << s.kind << "): " << o.failure->key << ": " << o.failure->detail
                            << "\n" << trace;
}

// The grid texts (rows 1 to the TOTAL row, columns 1 to 3) after the last step of a sequence.
std::vector<std::vector<std::string>> GridAfter(const std::string& kind, const std::string& steps) {
    const std::vector<Step> parsed = ParseAll(steps);
    std::vector<std::vector<std::string>> grid;
    const int last = static_cast<int>(parsed.size()) - 1;
    Play(KindNamed(kind), parsed, [&grid, last](ui::Form& f, int step) {
        if (step != last) return;
        ui::EditGrid* g = nullptr;
        if (auto* in = dynamic_cast<compute::frmMedComputationACR*>(&f)) g = &in->geCompute;
        if (auto* out = dynamic_cast<compute::frmMedComputationOPACR*>(&f)) g = &out->geCompute;
        if (auto* nr = dynamic_cast<compute::frmMedComputationNew*>(&f)) g = &nr->geCompute;
        if (auto* older = dynamic_cast<compute::frmMedComputation*>(&f)) g = &older->geCompute;
        if (auto* olderVisit = dynamic_cast<compute::frmMedComputationOP*>(&f)) g = &olderVisit->geCompute;
        if (auto* newVisit = dynamic_cast<compute::frmMedComputationOPNew*>(&f)) g = &newVisit->geCompute;
        if (!g) return;
        grid.clear();
        for (int r = 1; r < g->Rows(); ++r)
            grid.push_back({g->TextMatrix(r, 1), g->TextMatrix(r, 2), g->TextMatrix(r, 3)});
    });
    return grid;
}

// At a hospital that does not tag, nothing tagged is no limit: 12000652B (O.R. bill 4,000, nobody's tagging
// but CLERK's) opened by SUPER, the RVS 96413 of 12 units picked and the intensive case chosen gives the
// O.R. its bracket's 1,200.00, within the bill.
TEST(ClerkSequences, WhereNobodyTagsTheORTakesItsBracketWithinTheBill) {
    const std::string steps =
        "open as SUPER #52338\ntype row 2 37% of bill #50359\nrvs 38 #10787\ncase type I #27245\n";
    ExpectSound({"the RVS and the case type where nobody tags", "nop-notag", steps.c_str()});
    const auto grid = GridAfter("nop-notag", steps);
    ASSERT_GE(grid.size(), 3u);
    EXPECT_EQ(rt::AmountOrZero(grid[2][1]), 1200);
    EXPECT_EQ(rt::AmountOrZero(grid[2][0]), 4000);
}

// The senior-citizen/PWD discount holds after tagging, after a case rate and after a case-type change: no
// insurer share above the discounted bill, and the bill's TOTAL is the sum of the discounted bills.
TEST(ClerkSequences, TheDiscountHoldsAfterEveryGesture) {
    const Sequence cases[] = {
        {"tagging without a case rate", "ip-senior", "open as CLERK #95394\ntag 1 #29065\n"},
        {"a case rate picked after tagging", "ip-pwd", "open as CLERK #20598\ntag 2 #85981\nsearch 1 pick 2 x1 #6743\n"},
        {"a case rate at twice its amount after tagging", "ip-senior",
         "open as CLERK #28579\ntag 3 #27894\nsearch 1 pick 5 x2 #63563\n"},
        {"a case type after tagging", "ip-pwd", "open as CLERK #70806\ntag 2 #34459\ncase type I #66921\n"},
    };
    for (const auto& c : cases)
        ExpectSound(c);
}

// The senior claim's drugs after tagging: the ceiling share is cut to the discounted bill (2,560 of 3,200).
TEST(ClerkSequences, ADiscountedBillCapsTheCeilingShare) {
    const auto grid = GridAfter("ip-senior", "open as CLERK #95394\ntag 1 #29065\n");
    ASSERT_GE(grid.size(), 5u);
    EXPECT_EQ(grid[1][0], "2560.00");
    EXPECT_LE(rt::Val(grid[1][1]), 2560.0);
    EXPECT_EQ(rt::Val(grid[1][1]) + rt::Val(grid[1][2]), 2560.0);
}

// A saved senior claim opened again shows what was saved (the random clerk compares every shown share with
// the stored row), its bill discounted as when it was saved.
TEST(ClerkSequences, AReopenedDiscountedClaimShowsWhatWasSaved) {
    const Sequence cases[] = {
        {"senior claim saved after tagging", "ip-senior",
         "open as CLERK #43160\ntag 2 #30009\nsave #42745\nopen as CLERK #32490\n"},
        {"senior claim saved after tagging, reopened and left", "ip-senior",
         "open as CLERK #43160\ntag 2 #30009\nsave #42745\nopen as CLERK #32490\nleave grid #1\n"},
    };
    for (const auto& c : cases)
        ExpectSound(c);
    const auto grid = GridAfter(
        "ip-senior", "open as CLERK #43160\ntag 2 #30009\nsave #42745\nopen as CLERK #32490\nleave grid #1\n");
    ASSERT_GE(grid.size(), 5u);
    // Room and board tagged in full is priced by its ceiling, as a pick of the case type prices it.
    EXPECT_EQ(grid[0], (std::vector<std::string>{"4800.00", "4800.00", "0.00"}));
    EXPECT_EQ(grid[1], (std::vector<std::string>{"2560.00", "0.00", "2560.00"}));
}

// Unticking a credit memo gives the shares of the case rates as they stand then, whatever was chosen while
// the memo stood.
TEST(ClerkSequences, UntickingACreditMemoFollowsTheCaseRatesChosenSince) {
    const Sequence cases[] = {
        {"a second case rate (J18.9) chosen under the memo", "op-icd",
         "open as CLERK #1\ntag 1 #5\nlist 1 entry 1 #2\ncredit memo #1\nlist 2 entry 0 #87480\ncredit memo #34496\n"},
        {"a second case rate (A91) chosen under the memo", "op-cm",
         "open as CLERK #1\ntag 1 #5\nlist 1 entry 1 #2\ncredit memo #1\nlist 2 entry 4 #85475\ncredit memo #82988\n"},
        {"the grid left under the memo", "op-cm",
         "open as CLERK #1\ntag 1 #5\nlist 1 entry 1 #2\ncredit memo #1\nleave grid #27257\ncredit memo #1585\n"},
        {"in-patient: the grid left under the memo", "ip-icd",
         "open as CLERK #1\ntag 1 #5\nsearch 1 pick 1 x1 #2\ncredit memo #1\nleave grid #27257\ncredit memo #1585\n"},
        {"in-patient: a second case rate chosen under the memo", "ip-icd",
         "open as CLERK #1\ntag 1 #5\nsearch 1 pick 1 x1 #2\ncredit memo #1\nlist 2 entry 1 #87480\ncredit memo #34496\n"},
    };
    for (const auto& c : cases)
        ExpectSound(c);
}

// With a case rate chosen, a change of member type, case type or days keeps the case rate's shares.
TEST(ClerkSequences, MemberAndCaseTypeKeepTheCaseRateShares) {
    const Sequence cases[] = {
        {"member type after Search", "ip-icd", "open as CLERK #1\ntag 1 #5\nsearch 1 pick 1 x1 #2\nmember type 2 #5183\n"},
        {"another member type after Search", "ip-cm", "open as CLERK #1\ntag 1 #5\nsearch 1 pick 1 x1 #2\nmember type 6 #27248\n"},
        {"case type D after a list choice", "op-icd", "open as CLERK #1\ntag 1 #5\nlist 1 entry 1 #2\ncase type D #3\n"},
        {"case type of a saved claim opened by another clerk", "ip-twoclerks",
         "open as SUPER #1\ntag 1 #5\nsearch 1 pick 1 x1 #2\nsave #3\nopen as CLERK #34942\ncase type C #55813\n"},
        {"out-patient: case type of a saved claim opened by another clerk", "op-twoclerks",
         "open as SUPER #1\ntag 1 #5\nlist 1 entry 1 #2\nsave #3\nopen as CLERK #33061\ncase type I #45682\n"},
        {"case type C after Search", "ip-icd", "open as CLERK #1\ntag 1 #5\nsearch 1 pick 1 x1 #2\ncase type C #3\n"},
        {"member type after Search on the owner's saved claim without a case rate", "op-icd",
         "open as CLERK #96333\ntag 1 #66115\ntag 1 #72701\nsave #36450\nopen as CLERK #97276\n"
         "search 1 pick 5 x1 #37982\nmember type 3 #69050\n"},
    };
    for (const auto& c : cases)
        ExpectSound(c);
    // J18.9's 10,500 stays after the member type changes (the ceilings would give 12,400.50).
    const auto grid = GridAfter("ip-icd", "open as CLERK #1\ntag 1 #5\nsearch 1 pick 1 x1 #2\nmember type 2 #5183\n");
    ASSERT_GE(grid.size(), 5u);
    EXPECT_EQ(rt::Val(grid[4][1]), 10500.0);
}

// A save made in the window (Part 3 and 4, Distribute) is the claim's saved computation from then on: a
// credit memo saved with zero shares and then withdrawn gives the case rate's shares back, and a later
// change of member type keeps them rather than bringing back the zeros saved under the memo.
TEST(ClerkSequences, WhatTheWindowSavedIsTheSavedComputation) {
    const Sequence cases[] = {
        {"Part 3 and 4 under a credit memo, withdrawn", "op-cm",
         "open as CLERK #1\ntag 1 #5\nlist 1 entry 1 #2\ncredit memo #1\nprint part 3 and 4 #74910\n"
         "credit memo #86142\nmember type 6 #47524\n"},
        {"Distribute under a credit memo, withdrawn", "op-cm",
         "open as CLERK #1\ntag 1 #5\nlist 1 entry 1 #2\ncredit memo #1\ndistribute #74910\n"
         "credit memo #86142\nmember type 6 #47524\n"},
        {"in-patient: Part 3 and 4 under a credit memo, withdrawn", "ip-cm",
         "open as CLERK #1\ntag 1 #5\nsearch 1 pick 1 x1 #2\ncredit memo #1\nprint part 3 and 4 #74910\n"
         "credit memo #86142\nmember type 6 #47524\n"},
    };
    for (const auto& c : cases)
        ExpectSound(c);
    // A09's 4,200 over the 8,000 bill, not the zero shares saved under the memo.
    const auto grid = GridAfter("op-cm", cases[0].steps);
    ASSERT_GE(grid.size(), 4u);
    EXPECT_EQ(rt::Val(grid[3][1]), 4200.0);
    EXPECT_EQ(rt::Val(grid[3][2]), 8000.0 - 4200.0);
}

// Without a case rate, the shares held by a withdrawn memo stand after a change of member type: the zeros
// saved under the memo do not come back.
TEST(ClerkSequences, AWithdrawnMemoWithoutACaseRateKeepsItsShares) {
    const char* steps = "open as CLERK #1\ntag 1 #5\ncredit memo #1\nprint part 3 and 4 #74910\n"
                        "credit memo #86142\n";
    const auto withdrawn = GridAfter("op-cm", steps);
    const auto after = GridAfter("op-cm", std::string(steps) + "member type 6 #47524\n");
    ASSERT_GE(withdrawn.size(), 4u);
    ASSERT_GE(after.size(), 4u);
    EXPECT_GT(rt::Val(withdrawn[3][1]), 0.0);
    EXPECT_EQ(after[3], withdrawn[3]);
    ExpectSound({"member type after the memo", "op-cm", (std::string(steps) + "member type 6 #47524\n").c_str()});
}

// A second case rate is priced only beside a first: on a claim opened without a first case rate the
// second "Search" is off (it once priced the second at its first-case price, and a later change of member
// type gave it nothing), and the grid keeps no case-rate share.
TEST(ClerkSequences, NoSecondCaseRateWithoutAFirst) {
    for (const char* kind : {"op-hemo", "op-icd", "ip-icd"}) {
        const std::string steps = "open as CLERK #1\ntag 1 #5\nsearch 2 pick 1 x1 #2\nmember type 3 #3\n";
        const Outcome o = Replay(kind, steps);
        ASSERT_FALSE(o.failure) << kind << ": " << o.failure->key << ": " << o.failure->detail;
        ASSERT_GE(o.trace.size(), 3u) << kind;
        std::string searched;
        for (const auto& line : o.trace)
            if (line.rfind("search 2", 0) == 0) searched = line;
        EXPECT_NE(searched.find("(the control is off)"), std::string::npos) << kind << ": " << searched;
    }
    // With a first case rate chosen the second "Search" opens.
    const Outcome o = Replay("op-icd", "open as CLERK #1\ntag 1 #5\nlist 1 entry 1 #2\nsearch 2 pick 1 x1 #3\n");
    ASSERT_FALSE(o.failure) << o.failure->key << ": " << o.failure->detail;
    std::string searched;
    for (const auto& line : o.trace)
        if (line.rfind("search 2", 0) == 0) searched = line;
    EXPECT_EQ(searched.find("(the control is off)"), std::string::npos) << searched;
}

// After Distribute saved the claim and left the window open, a share typed above its ceiling is lowered back
// to the saved one as the clerk leaves the grid: nothing is left unsaved, and closing asks nothing.
TEST(ClerkSequences, AChangeUndoneSinceTheSaveLeavesNothingToAskAbout) {
    ExpectSound({"a typed share lowered back to its ceiling after Distribute", "op-icd",
                 "open as CLERK #66673\ntag 2 #83900\ndistribute #48586\ntype row 2 18% of bill #96120\n"
                 "recompute #32752\nclose #58076\n"});
}

// An issued credit memo holds the insurer's shares: whatever is computed under it (tagging again, a case
// rate from the picker or a list, a case type, a member type) the insurer pays nothing and the patient every
// bill until it is withdrawn; withdrawn, the computation underneath is shown.
TEST(ClerkSequences, AnIssuedCreditMemoHoldsTheSharesWhateverIsComputedUnderIt) {
    const Sequence cases[] = {
        {"tagging again under the memo", "op-cm", "open as CLERK #1\ntag 1 #5\nlist 1 entry 1 #2\ncredit memo #1\ntag 1 #7\n"},
        {"a second case rate under the memo", "op-cm",
         "open as CLERK #1\ntag 1 #5\nlist 1 entry 1 #2\ncredit memo #1\nlist 2 entry 1 #3\n"},
        {"in-patient: a case rate picked under the memo", "ip-cm",
         "open as CLERK #1\ntag 1 #5\ncredit memo #1\nsearch 1 pick 1 x1 #2\n"},
        {"in-patient: a case type under the memo", "ip-cm", "open as CLERK #1\ntag 1 #5\ncredit memo #1\ncase type C #3\n"},
        {"in-patient: a member type under the memo", "ip-cm",
         "open as CLERK #1\ntag 1 #5\ncredit memo #1\nmember type 2 #3\n"},
    };
    for (const auto& c : cases) {
        ExpectSound(c);
        const auto grid = GridAfter(c.kind, c.steps);
        ASSERT_GE(grid.size(), 4u) << c.what;
        for (std::size_t r = 0; r < grid.size(); ++r) {
            EXPECT_EQ(rt::AmountOrZero(grid[r][1]), 0.0) << c.what << ": row " << r + 1 << " insurer";
            EXPECT_EQ(rt::AmountOrZero(grid[r][2]), rt::AmountOrZero(grid[r][0]))
                << c.what << ": row " << r + 1 << " patient";
        }
        // Withdrawn, the computation underneath stands again.
        ExpectSound({c.what, c.kind, (std::string(c.steps) + "credit memo #9\n").c_str()});
    }
}

// The New-rules window under a member type the New rates give no ceilings for (or a claim admitted before
// any New rates): tagging leaves the drugs and others shares as shown, typed or not, and the computation
// holds them as shown (it once kept the ceilings of the member type chosen before, or nothing where the
// clerk had typed a share).
TEST(ClerkSequences, NewRulesTaggingWithoutCeilingsKeepsTheSharesShown) {
    const Sequence cases[] = {
        {"a filed claim tagged again through Update Charges", "nr-filed",
         "open as SUPER #34703\nmember type 4 #42657\nupdate charges 5 #38091\n"},
        {"NONE chosen, then tagged", "nr-cataract",
         "open as CLERK #80052\nmember type 4 #84755\nno case rate #66918\ntag 2 #6513\n"},
        {"a share typed on a claim of 2011, then tagged", "nr-2011",
         "open as CLERK #90563\ntag 2 #84522\ntype row 3 40% of bill #98093\ntag 1 #76501\n"},
        {"a share typed on a claim of 2011, then Update Charges", "nr-2011",
         "open as CLERK #63760\ntag 3 #11323\ntype row 2 5% of bill #59443\nupdate charges 1 #49765\n"},
    };
    for (const auto& c : cases)
        ExpectSound(c);
}

// Sequences on the New-rules window that keep every rule: the clerk's own cataract choice stands while the
// same package is chosen again; a Save that was off saves nothing, so closing once the shares are back as
// saved asks nothing; an allocation by hand on a reopened claim leaves room and board the package's own
// share and spreads the allocation over the other categories, and is not open to another clerk.
TEST(ClerkSequences, NewRulesPackageCataractSaveAndAllocation) {
    const Sequence cases[] = {
        {"cataract Yes, then the same package again", "nr-chosen",
         "open as CLERK #1\ntag 1 #5\nlist 1 entry 6 #2\ncataract yes #53879\nlist 1 entry 6 #53967\n"},
        {"Save off after Part 3 and 4, the shares back as saved, closed", "nr-chosen",
         "open as CLERK #1\ntag 1 #5\nlist 1 entry 6 #2\nupdate charges 2 #71404\nprint part 3 and 4 #85345\n"
         "list 1 entry 5 #85941\nlist 1 entry 6 #60679\nsave #35553\nupdate charges 4 #2571\nclose #82565\n"},
        {"an allocation by hand on the reopened claim", "nr-manual-chosen",
         "open as CLERK #1\ntag 1 #5\nlist 1 entry 4 #2\nmanual 3 #76969\nsave #95260\nopen as CLERK #49979\n"
         "allocate by hand 150% #25363\n"},
        // Another clerk opening the claim saved with a package without tagging allocates nothing by hand.
        {"another clerk's allocation by hand", "nr-manual-chosen",
         "open as CLERK #1\ntag 1 #5\nlist 1 entry 4 #2\nallocate by hand 100% #6790\nsave #17320\n"
         "open as SUPER #70120\nallocate by hand 150% #45383\n"},
    };
    for (const auto& c : cases)
        ExpectSound(c);
}

// Found by the random clerk, and mended: the older catastrophic claim 08000303 (O.R. bill 7,000.00, its
// operation 42820 at 45 units) tagged, its RVS taken away, GSIS chosen and saved: the O.R. is priced by GSIS's
// flat catastrophic rate, 4,800.00. Opened again, the claim shows its operation's 45 units (a computation
// saved without an RVS shows the claim's), but the computation kept the flat rate as the O.R. ceiling, and
// tagging again gave the O.R. 4,800.00 beside the 45 units, whose catastrophic bracket (31 to 80) pays
// 4,000.00. The O.R. ceiling follows the RUV the opening shows.
TEST(ClerkSequences, AReopenedOlderClaimSavedWithoutItsRvsPaysTheORByTheBracketOfTheRvsShown) {
    const std::string saved = "open as CLERK #80448\ntag 3 #78570\nrvs remove #67171\nmember type 1 #57182\n"
                              "save #44837\n";
    const auto atSave = GridAfter("old-c", saved);
    ASSERT_GE(atSave.size(), 5u);
    EXPECT_EQ(rt::AmountOrZero(atSave[3][1]), 4800.0) << "GSIS's flat O.R. rate of a catastrophic case";
    const std::string reopened = saved + "open as CLERK #50933\ntag 1 #2257\n";
    ExpectSound({"tagged again after the reopening", "old-c", reopened.c_str()});
    const auto grid = GridAfter("old-c", reopened);
    ASSERT_GE(grid.size(), 5u);
    EXPECT_EQ(rt::AmountOrZero(grid[3][1]), 4000.0) << "the bracket of 45 units of a catastrophic case";
}

// Found by the random clerk, and mended: on 08000303 "Update Charges" allows 1,500.00 of the 3,000.00 room and
// board, below SSS's catastrophic ceiling, so 1,500.00 becomes the room-and-board bill (insurer 1,500.00,
// patient 0.00); then the clerk chooses member type 3, which has no schedule (told, the amounts stand), and
// saves. Opened again, the window showed billing's 3,000.00 with the patient paying 1,500.00: the bill the
// computation was saved on was replaced again only under a ceiling, and member type 3 has none. Likewise on
// 08000302 with INDIGENT chosen after the bill was replaced under SSS's intensive ceiling (4 days at 400.00):
// INDIGENT's 4 days at 350.00 are below the 1,500.00 tagged, and the reopened claim showed 3,000.00 beside
// the saved 1,400.00 and 100.00. The saved bill is shown as saved, whatever the ceilings say now.
TEST(ClerkSequences, AReopenedOlderClaimShowsTheRoomBillItWasSavedOnWhateverTheMemberTypesCeilings) {
    ExpectSound({"INDIGENT after the bill was replaced", "old-distribute",
                 "open as CLERK #37385\nupdate charges 2 #84322\nmember type 3 #99933\nsave #49496\n"
                 "open as SUPER #3511\n"});
    const std::string steps = "open as CLERK #45970\nupdate charges 2 #59988\nmember type 2 #90704\nsave #63109\n"
                              "open as CLERK #69824\n";
    ExpectSound({"reopened", "old-charges", steps.c_str()});
    const auto grid = GridAfter("old-charges", steps + "leave grid #1\n");
    ASSERT_GE(grid.size(), 5u);
    // The older schedule lowers only the insurer's share to what was tagged: the bill saved is billing's.
    EXPECT_EQ(rt::AmountOrZero(grid[0][0]), 3000.0);
    EXPECT_EQ(rt::AmountOrZero(grid[0][1]), 1500.0);
    EXPECT_EQ(rt::AmountOrZero(grid[0][2]), 1500.0);
}

// Found by the random clerk, and mended: on 13000501 (tagged in the item tagging window) a PWD discount of
// 800.00 posted on the statement, then "&Recompute" tags every line afresh; opened again, the drugs were
// priced at their ceiling of 4,200.00 on the undiscounted bill of 4,800.00, and the discount lowered the bill
// to 4,000.00 under a share left at 4,200.00 (the patient paying -200.00). The discounted bill holds the share.
TEST(ClerkSequences, ADiscountAfterTheOpeningsComputationHoldsTheShareToTheBill) {
    const std::string steps = "open as CLERK #1\npost discount pwd 800 #99564\nrecompute #43838\nopen as CLERK #44396\n";
    ExpectSound({"a PWD discount, the charges tagged afresh, opened again", "nr-form2", steps.c_str()});
    const auto grid = GridAfter("nr-form2", steps + "leave grid #1\n");
    ASSERT_GE(grid.size(), 5u);
    EXPECT_EQ(rt::AmountOrZero(grid[1][0]), 4000.0);
    EXPECT_LE(rt::AmountOrZero(grid[1][1]), 4000.0);
    EXPECT_GE(rt::AmountOrZero(grid[1][2]), 0.0);
}

// Found by the random clerk, a fault of its check: at a hospital that allocates by hand, CLERK allocates the
// malaria package, "Part 3 and 4" saves the claim, then CLERK allocates it again (the allocation window stores
// its statement at once) and closes without saving. SUPER opens the claim: the computation CLERK saved is
// shown as saved, its shares those of the allocation it was saved with, not of the one stored since.
TEST(ClerkSequences, ASavedComputationShownKeepsTheAllocationItWasSavedWith) {
    ExpectSound({"an allocation stored after the save", "nr-manual-chosen",
                 "open as CLERK #1\ntag 1 #5\nlist 1 entry 4 #2\nmanual 3 #86404\nprint part 3 and 4 #92740\n"
                 "allocate by hand 50% #34161\nclose #89893\nopen as SUPER #77690\n"});
}

} // namespace
} // namespace clerktest

namespace clerktest {
namespace {

// Where the clerk enters the patient's shares (13000501 under the New rules, the hospital's own claim), a
// patient's share typed stands when another cell is typed and the grid is left, and the save stores the
// shares shown (the random clerk compares the stored row with the grid after every save).
TEST(ClerkSequences, ATypedPatientsShareStandsAndIsSavedAsShown) {
    const std::string typed = "open as CLERK #1\ntag 1 #5\nhosp claim yes #1\ntype patient row 2 \"500\" #1\n"
                              "type row 3 \"0\" #2\nleave grid #1\n";
    ExpectSound({"a patient's share typed, another cell typed, the grid left", "nr-patient", typed.c_str()});
    const auto grid = GridAfter("nr-patient", typed);
    ASSERT_GE(grid.size(), 5u);
    EXPECT_EQ(rt::AmountOrZero(grid[1][2]), 500) << "the drugs' patient's share typed";
    const std::string saved = typed + "save #3\n";
    ExpectSound({"... then saved", "nr-patient", saved.c_str()});
}

} // namespace
} // namespace clerktest

namespace clerktest {
namespace {

// Where the clerk enters the patient's shares (24000160 VILLAROMAN), a case rate saved, then billing's PWD
// discount: reopened, every bill is less a fifth and no insurer share stands above its bill (the saved spread
// is spread again over the bills as they now stand), Save is there for it, and a save stores what is shown (the random clerk checks
// every share against its bill and the stored row against the grid after every step).
TEST(ClerkSequences, ABillDiscountedAfterTheSaveHoldsEveryShareWhereTheClerkEntersThePatientsShares) {
    const std::string saved = "open as CLERK #1\ntag 1 #5\nsearch 1 pick 1 x1 #2\nsave #3\n";
    const std::string reopened = saved + "post discount pwd 1000 #4\nopen as CLERK #6\n";
    ExpectSound({"a PWD discount after the save, opened again", "ip-patient", reopened.c_str()});
    // (The grid is read at a gesture in the open window.)
    const auto before = GridAfter("ip-patient", saved + "open as CLERK #6\nleave grid #1\n");
    const auto grid = GridAfter("ip-patient", reopened + "leave grid #1\n");
    ASSERT_GE(grid.size(), 5u);
    ASSERT_GE(before.size(), 5u);
    double insurer = 0;
    for (int r = 0; r < 4; ++r) {
        EXPECT_NEAR(rt::AmountOrZero(grid[r][0]), rt::AmountOrZero(before[r][0]) * 0.8, 0.005) << "row " << r + 1;
        EXPECT_LE(rt::AmountOrZero(grid[r][1]), rt::AmountOrZero(grid[r][0])) << "row " << r + 1;
        insurer += rt::AmountOrZero(before[r][1]);
    }
    EXPECT_GT(insurer, 0) << "the case rate was saved with shares";
    // Save is on for the claim whose bill changed under it.
    bool saveOn = false;
    const std::vector<Step> steps = ParseAll(reopened + "leave grid #1\n");
    const int last = static_cast<int>(steps.size()) - 1;
    Play(KindNamed("ip-patient"), steps, [&saveOn, last](ui::Form& f, int step) {
        if (step != last) return;
        if (auto* w = dynamic_cast<compute::frmMedComputationACR*>(&f)) saveOn = w->cmdSave.Enabled();
    });
    EXPECT_TRUE(saveOn) << "a claim whose bill changed under it can be saved again";
    ExpectSound({"... saved as it shows", "ip-patient", (reopened + "save #7\nopen as CLERK #8\n").c_str()});
    // The case rate chosen again and saved from there: what is stored is what is shown.
    const std::string savedAgain = reopened + "search 1 pick 1 x1 #7\nsave #8\nopen as CLERK #9\n";
    ExpectSound({"... saved again and opened", "ip-patient", savedAgain.c_str()});
}

} // namespace
} // namespace clerktest
