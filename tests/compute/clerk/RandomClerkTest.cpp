// The random clerk on the two all-case-rate computation windows, the New-rules one and the older schedule's
// in-patient and out-patient windows (see RandomClerk.h):
// seeded sequences of a clerk's gestures, from the main window's "Automatic Computation" through the real
// picker, package list, tagging and allocation windows, with the claim's money and its stored rows checked
// after every step.
//
// CTest plays a fixed set of seeds on each window (some seconds). For a long run:
//   MEDICARE_RANDOM_CLERK_SEQUENCES=5000   sequences per window (default 40)
//   MEDICARE_RANDOM_CLERK_SEED=1000        the first seed (default 1); seed s plays claim kind s mod kinds
//   MEDICARE_RANDOM_CLERK_VALID_AMOUNTS=1  only amounts within the bill are typed
//   MEDICARE_RANDOM_CLERK_STRICT=1         the known faults not mended yet (KnownFaults()) fail too
//   MEDICARE_RANDOM_CLERK_GRID_IS_MODEL=1  every share shown is compared with the computation's
// e.g. MEDICARE_RANDOM_CLERK_SEQUENCES=3000 ./build/tests/test_compute --gtest_filter='RandomClerk.*'
// A printed sequence plays again from a file, with its trace:
//   MEDICARE_RANDOM_CLERK_REPLAY=seq.txt MEDICARE_RANDOM_CLERK_KIND=ip-second ... --gtest_filter='*.ReplayFromFile'
// Every distinct failure is printed once, with its seed and the shortest sequence that still fails, as
// text that clerktest::Replay plays again.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <fstream>
#include <iostream>
#include <sstream>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "compute/clerk/RandomClerk.h"

namespace clerktest {
namespace {

// Faults of the program the random clerk finds that are not mended yet, each with the DISABLED_ test that
// plays it: reported by PlayMany as known, not failed (MEDICARE_RANDOM_CLERK_STRICT=1 fails them too).
struct KnownFault {
    const char* test;
    std::function<bool(const Failure&, const std::vector<Step>&)> is;
};
const std::vector<KnownFault>& KnownFaults() {
    static const std::vector<KnownFault> faults = {}; // none known now
    return faults;
}
const char* KnownFaultOf(const Failure& f, const std::vector<Step>& steps) {
    if (EnvNumber("MEDICARE_RANDOM_CLERK_STRICT", 0) != 0) return nullptr;
    for (const auto& k : KnownFaults())
        if (k.is(f, steps)) return k.test;
    return nullptr;
}

// Plays `count` sequences on the kinds of one window from `first`; reports each distinct failure once.
void PlayMany(Window window, std::uint64_t first, long count) {
    std::vector<const Kind*> kinds;
    for (const auto& k : Kinds())
        if (k.window == window) kinds.push_back(&k);
    std::map<std::string, std::size_t> found;                      // failure -> shortest length
    std::map<std::string, std::string> reports;                    // failure -> its report
    std::map<std::string, std::map<std::string, int>> seenOn;      // failure -> claim kind -> times
    long played = 0, failed = 0;
    std::map<std::string, int> knownFaults; // the DISABLED_ test of a known fault -> times found
    const auto started = std::chrono::steady_clock::now();
    for (long i = 0; i < count; ++i) {
        const std::uint64_t seed = first + static_cast<std::uint64_t>(i);
        const Kind& kind = *kinds[seed % kinds.size()];
        const std::vector<Step> steps = Generate(kind, seed);
        Outcome o = Play(kind, steps);
        ++played;
        if (!o.failure) continue;
        ++failed;
        if (const char* known = KnownFaultOf(*o.failure, steps)) {
            ++knownFaults[known];
            continue;
        }
        const std::string& key = o.failure->key;
        seenOn[key][kind.name]++;
        // A rule broken on a claim kind already reported is reported again only when the new sequence
        // is much shorter (a clearer example).
        if (found.count(key) && steps.size() + 4 > found[key]) continue;
        const std::vector<Step> shortest = Shrink(kind, steps, key, count > 100 ? 400 : 120);
        if (found.count(key) && shortest.size() >= found[key]) continue;
        found[key] = shortest.size();
        reports[key] = Report(kind, seed, steps.size(), shortest);
    }
    for (const auto& [key, report] : reports) {
        std::string kinds;
        for (const auto& [name, n] : seenOn[key])
            kinds += (kinds.empty() ? "" : ", ") + name + " x" + std::to_string(n);
        ADD_FAILURE() << report << "Seen on: " << kinds << "\n";
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "[random clerk] " << played << " sequences from seed " << first << ", " << failed
              << " failed, " << found.size() << " distinct failures, " << seconds << " s\n";
    for (const auto& [key, length] : found)
        std::cout << "[random clerk]   " << key << " (shortest " << length << " steps, seen "
                  << seenOn[key].size() << " claim kinds)\n";
    for (const auto& [test, times] : knownFaults)
        std::cout << "[random clerk]   known fault, not mended yet: " << test << " (" << times << " sequences)\n";
}

TEST(RandomClerk, InPatientWindow) {
    PlayMany(Window::InPatient, static_cast<std::uint64_t>(EnvNumber("MEDICARE_RANDOM_CLERK_SEED", 1)),
             EnvNumber("MEDICARE_RANDOM_CLERK_SEQUENCES", 40));
}

TEST(RandomClerk, OutPatientWindow) {
    PlayMany(Window::OutPatient, static_cast<std::uint64_t>(EnvNumber("MEDICARE_RANDOM_CLERK_SEED", 1)),
             EnvNumber("MEDICARE_RANDOM_CLERK_SEQUENCES", 40));
}

TEST(RandomClerk, NewRulesWindow) {
    PlayMany(Window::NewRules, static_cast<std::uint64_t>(EnvNumber("MEDICARE_RANDOM_CLERK_SEED", 1)),
             EnvNumber("MEDICARE_RANDOM_CLERK_SEQUENCES", 40));
}

TEST(RandomClerk, OlderScheduleWindow) {
    PlayMany(Window::Older, static_cast<std::uint64_t>(EnvNumber("MEDICARE_RANDOM_CLERK_SEED", 1)),
             EnvNumber("MEDICARE_RANDOM_CLERK_SEQUENCES", 40));
}

TEST(RandomClerk, OlderOutPatientWindow) {
    PlayMany(Window::OlderOutPatient, static_cast<std::uint64_t>(EnvNumber("MEDICARE_RANDOM_CLERK_SEED", 1)),
             EnvNumber("MEDICARE_RANDOM_CLERK_SEQUENCES", 40));
}

TEST(RandomClerk, NewRulesOutPatientWindow) {
    PlayMany(Window::NewRulesOutPatient, static_cast<std::uint64_t>(EnvNumber("MEDICARE_RANDOM_CLERK_SEED", 1)),
             EnvNumber("MEDICARE_RANDOM_CLERK_SEQUENCES", 40));
}

// Plays the sequence of the file named by MEDICARE_RANDOM_CLERK_REPLAY on the claim kind named by
// MEDICARE_RANDOM_CLERK_KIND and prints its trace; skipped without them.
TEST(RandomClerk, ReplayFromFile) {
    const char* file = std::getenv("MEDICARE_RANDOM_CLERK_REPLAY");
    const char* kind = std::getenv("MEDICARE_RANDOM_CLERK_KIND");
    if (!file || !kind) GTEST_SKIP() << "no sequence to replay";
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const Outcome o = Replay(kind, text.str());
    for (const auto& line : o.trace)
        std::cout << line << "\n";
    EXPECT_FALSE(o.failure) << o.failure->key << ": " << o.failure->detail;
}

// ---- The harness itself ----------------------------------------------------------------------------------

// Every gesture prints as a line that reads back as the same gesture.
TEST(RandomClerkHarness, PrintedSequencesReadBackAsTheSameGestures) {
    for (const auto& kind : Kinds())
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            const std::vector<Step> steps = Generate(kind, seed);
            const std::string text = Format(steps);
            EXPECT_EQ(Format(ParseAll(text)), text) << kind.name << " seed " << seed;
        }
    const std::vector<Step> written = ParseAll("// a comment\n"
                                               "open as CLERK #7\n"
                                               "  search 2 pick 3 x2 #8\n"
                                               "type row 2 \"1O0.00\" #9\n"
                                               "type row 1 35% of bill #10\n"
                                               "case type C #11\n");
    ASSERT_EQ(written.size(), 5u);
    EXPECT_EQ(written[1].op, Op::Search);
    EXPECT_EQ(written[1].a, 1);
    EXPECT_EQ(written[1].b, 3);
    EXPECT_EQ(written[1].c, 2);
    EXPECT_EQ(written[2].text, "1O0.00");
    EXPECT_EQ(written[3].b, 35);
    EXPECT_EQ(written[4].a, 2);
}

// Seeds give the same sequences every time, and different seeds different ones.
TEST(RandomClerkHarness, SequencesFollowTheirSeed) {
    const Kind& kind = KindNamed("ip-second");
    EXPECT_EQ(Format(Generate(kind, 42)), Format(Generate(kind, 42)));
    EXPECT_NE(Format(Generate(kind, 42)), Format(Generate(kind, 43)));
    EXPECT_EQ(Generate(kind, 42).front().op, Op::Open);
}

// The clerk opens the window from the main window, chooses A09 from the list and closes without saving:
// the window showed A09's 4,200 spread over the bill and nothing was stored.
TEST(RandomClerkHarness, AQuietRoadPassesEveryCheck) {
    const Outcome o = Replay("op-icd", "open as CLERK #1\n"
                                       "list 1 entry 1 #2\n"
                                       "leave grid #3\n");
    EXPECT_FALSE(o.failure) << o.failure->key << ": " << o.failure->detail;
    ASSERT_GE(o.trace.size(), 3u);
    EXPECT_NE(o.trace[1].find("chose"), std::string::npos) << o.trace[1];
}

// A claim saved with room and board's compensable 1,800.00 in place of its bill (below the ceiling of 7
// days) opens for another clerk with that bill, as it was saved: the random clerk takes the saved room and
// board as a bill the window may show, not as a bill other than billing's.
TEST(RandomClerkHarness, AReopenedRoomAndBoardAsSavedIsABillTheWindowMayShow) {
    const Outcome o = Replay("ip-tentative", "open as SUPER #20563\nupdate charges 2 #17498\ndays 7 #11498\n"
                                             "save #31129\nopen as CLERK #64105\n");
    EXPECT_FALSE(o.failure) << o.failure->key << ": " << o.failure->detail;
}

// A gesture that cannot be made is passed over and said so: Save with the window closed.
TEST(RandomClerkHarness, GesturesOfAClosedWindowArePassedOver) {
    const Outcome o = Replay("ip-icd", "save #1\n");
    EXPECT_FALSE(o.failure);
    ASSERT_EQ(o.trace.size(), 1u);
    EXPECT_NE(o.trace[0].find("passed over"), std::string::npos) << o.trace[0];
}

// A column of the claim's computation row changed behind the window right after the save (step `saveStep`
// of `steps`): each is reported as a saved field other than the window's, naming the column and its value.
struct StoredFieldChange {
    const char* set;   // "Column = value"
    const char* shows; // in the failure's detail
};
void ExpectStoredFieldsReported(const char* kind, const std::string& steps, int saveStep, const char* idNum,
                                const std::string& window, const std::vector<StoredFieldChange>& cases) {
    for (const auto& c : cases) {
        const Outcome o = Play(KindNamed(kind), ParseAll(steps), [&c, saveStep, idNum](ui::Form&, int step) {
            if (step == saveStep)
                app::Connection().Execute(std::string("Update Medicare..tbMedActual set ") + c.set +
                                          " where IDNum = '" + idNum + "'");
        });
        ASSERT_TRUE(o.failure) << kind << ": " << c.set;
        EXPECT_EQ(o.failure->key, window + "the saved case rates or case type differ from the window's (after save)")
            << c.set << ": " << o.failure->detail;
        EXPECT_NE(o.failure->detail.find(c.shows), std::string::npos) << c.set << ": " << o.failure->detail;
    }
}

// ---- The New-rules window ---------------------------------------------------------------------------------

// Its sequences make only the gestures the window has: one package list (any of its packages), no Search,
// "Allocate Over Case", "Allocate Actual" nor QTRV's twin; the RVS taken away reads back as itself.
TEST(RandomClerkHarness, NewRulesSequencesMakeTheWindowsOwnGestures) {
    for (const auto& kind : Kinds()) {
        if (kind.window != Window::NewRules) continue;
        for (std::uint64_t seed = 1; seed <= 60; ++seed)
            for (const Step& s : Generate(kind, seed)) {
                EXPECT_NE(s.op, Op::Search) << kind.name << " seed " << seed;
                EXPECT_NE(s.op, Op::OverCase) << kind.name << " seed " << seed;
                EXPECT_NE(s.op, Op::AllocateActual) << kind.name << " seed " << seed;
                EXPECT_NE(s.op, Op::QtrvAllocate) << kind.name << " seed " << seed;
                if (s.op == Op::List) EXPECT_EQ(s.a, 0) << kind.name << " seed " << seed;
            }
    }
    const std::vector<Step> steps = ParseAll("rvs remove #4\nrvs 0 #5\nrvs 12 #6\n");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].op, Op::RvsRemove);
    EXPECT_EQ(steps[1].op, Op::Rvs);
    EXPECT_EQ(steps[2].a, 12);
    EXPECT_EQ(Format(steps), "rvs remove #4\nrvs 0 #5\nrvs 12 #6\n");
}

// The New-rules gestures on the demo's claims keep every rule: packages chosen, changed and taken away,
// case and member type, days, tagging, the credit memo ticked and unticked, the RVS picked and taken
// away, Part 3 and 4, Distribute, save and reopen, and another clerk's saved claim.
TEST(RandomClerkHarness, TheNewRulesGesturesPassEveryCheck) {
    struct Case {
        const char* kind;
        const char* steps;
        const char* expect; // in the trace of the last step ("" when nothing particular)
    } cases[] = {
        {"nr-o", "open as CLERK #1\ntag 1 #5\nlist 1 entry 6 #2\ntag 1 #5\nsave #3\nopen as CLERK #4\n", ""},
        {"nr-chosen", "open as CLERK #1\ntag 1 #5\nlist 1 entry 6 #2\nlist 1 entry 7 #3\nno case rate #4\n",
         "chose NONE"},
        {"nr-i", "open as CLERK #1\ntag 1 #5\ncase type C #2\nmember type 2 #3\ndays 6 #4\ndays up #5\n", ""},
        {"nr-saved", "open as CLERK #1\ncredit memo #1\ncredit memo #2\nprint part 3 and 4 #3\n", ""},
        {"nr-rvu", "open as CLERK #1\nrvs remove #5\n", "took it away"}, // "Yes" to its question
        {"nr-rvu", "open as CLERK #1\nrvs remove #6\n", "kept it"},       // "No"
        {"nr-rvu", "open as CLERK #1\nrvs 5 #2\ndistribute #3\n", ""},
        {"nr-twoclerks", "open as CLERK #1\ntag 1 #2\nsave #3\nclose #4\n", ""},
        {"nr-race", "open as CLERK #1\nB: open as SUPER #2\ntag 1 #3\nsave #4\nB: save #5\n", ""},
        {"nr-distribute", "open as CLERK #1\ntag 1 #5\nlist 1 entry 6 #2\ntag 1 #5\ndistribute #3\n", "(stored)"},
        // A package without tagging allocated by hand at YQB is saved without tagging.
        {"nr-manual", "open as CLERK #1\ntag 1 #5\nlist 1 entry 4 #2\nmanual 3 #4\nallocate by hand 50% #5\nsave #7\n",
         "(stored)"},
    };
    for (const auto& c : cases) {
        const Outcome o = Replay(c.kind, c.steps);
        std::string trace;
        for (const auto& line : o.trace)
            trace += line + "\n";
        EXPECT_FALSE(o.failure) << c.kind << ": " << o.failure->key << ": " << o.failure->detail << "\n" << trace;
        if (*c.expect) EXPECT_NE(trace.find(c.expect), std::string::npos) << c.kind << ":\n" << trace;
    }
}

// The checks catch a wrong New-rules window as they catch the others: a share planted above its bill after
// a package was chosen, and a package stored other than the one shown.
TEST(RandomClerkHarness, ThePlantedFaultsOfTheNewRulesWindowAreReported) {
    const Outcome above = Play(KindNamed("nr-o"), ParseAll("open as CLERK #1\ntag 1 #5\nlist 1 entry 6 #2\n"),
                               [](ui::Form& f, int step) {
                                   if (step != 2) return;
                                   dynamic_cast<compute::frmMedComputationNew&>(f).geCompute.TextMatrix(2, 2, "99999.00");
                               });
    ASSERT_TRUE(above.failure);
    EXPECT_EQ(above.failure->key, "new rules: an insurer share above the bill (after list)") << above.failure->detail;
    ExpectStoredFieldsReported("nr-o", "open as CLERK #1\ntag 1 #5\nlist 1 entry 6 #2\ntag 1 #5\nsave #3\n", 4,
                               "13000501", "new rules: ",
                               {{"PackageID = '506'", "PackageID stored \"506\""},
                                {"isCataract = 1", "isCataract stored \"1\""},
                                {"CaseType = 'D'", "CaseType stored \"D\""}});
}

// The checks catch a wrong window: each planted fault in the out-patient grid (rows 1-3 and TOTAL 4,
// columns 1 bill, 2 insurer, 3 patient) after the clerk left the grid is reported by its rule.
TEST(RandomClerkHarness, ThePlantedFaultsAreReportedByTheirRule) {
    struct Case {
        const char* what;
        int row, col;
        const char* text; // "" adds 1.00 to the cell
        const char* rule;
    } cases[] = {
        {"insurer above the bill", 1, 2, "99999.00", "an insurer share above the bill"},
        {"negative insurer", 2, 2, "-1.00", "an insurer share below 0"},
        {"patient one peso off", 1, 3, "", "insurer + patient differ from the bill"},
        {"TOTAL one peso off", 4, 1, "", "the TOTAL row is not the sum of its column"},
        {"letter O in an amount", 3, 3, "1O0.00", "a grid cell does not hold an amount"},
    };
    for (const auto& c : cases) {
        const Outcome o = Play(KindNamed("op-icd"), ParseAll("open as CLERK #1\nleave grid #2\n"),
                               [&c](ui::Form& f, int step) {
                                   if (step != 1) return;
                                   auto& w = dynamic_cast<compute::frmMedComputationOPACR&>(f);
                                   std::string text = c.text;
                                   if (text.empty())
                                       text = Money(Amount(w.geCompute.TextMatrix(c.row, c.col)).value_or(0) + 1);
                                   w.geCompute.TextMatrix(c.row, c.col, text);
                               });
        ASSERT_TRUE(o.failure) << c.what;
        EXPECT_EQ(o.failure->key, std::string("out-patient: ") + c.rule + " (after leave grid)")
            << c.what << ": " << o.failure->detail;
        EXPECT_EQ(o.failure->step, 1) << c.what;
    }
}

// A computation saved by SUPER and opened by CLERK: a stored row that changes while CLERK works is
// reported with the field that changed, as it was and as it is.
TEST(RandomClerkHarness, AStoredRowChangedUnderAnotherClerkIsReported) {
    const std::string sequence = "open as SUPER #1\ntag 1 #5\nlist 1 entry 1 #2\nsave #3\nopen as CLERK #4\n"
                                 "leave grid #5\n";
    const Outcome quiet = Replay("op-twoclerks", sequence);
    ASSERT_FALSE(quiet.failure) << quiet.failure->key << ": " << quiet.failure->detail;
    ASSERT_NE(quiet.trace[3].find("(stored)"), std::string::npos) << quiet.trace[3];

    const Outcome o = Play(KindNamed("op-twoclerks"), ParseAll(sequence), [](ui::Form&, int step) {
                               if (step == 5)
                                   app::Connection().Execute("Update Medicare..tbMedActual set MedDrug = 1 "
                                                             "where IDNum = '24000570B'");
                           });
    ASSERT_TRUE(o.failure);
    EXPECT_EQ(o.failure->key, "out-patient: a clerk who does not own the saved computation changed what is stored "
                              "(after leave grid)");
    EXPECT_EQ(o.failure->step, 5);
    EXPECT_EQ(o.failure->detail, "CLERK after the gesture: tbMedActual MedDrug 2100 -> 1");
}

// ---- Sequences the random clerk found
// ----------------------------------------------------------------------

// SUPER tagged and saved the claim; CLERK opens it from the main window, declines to view SUPER's items in
// the tagging window and tries to tag: the window only shows them, and nothing stored changes (the
// compensable items once became CLERK's rebuild).
TEST(RandomClerkFound, DecliningToViewAnotherClerksItemsTagsNothing) {
    for (const char* kind : {"ip-twoclerks", "op-twoclerks"}) {
        const Outcome o = Replay(kind, "open as SUPER #1\n"
                                       "tag 1 #5\n"
                                       "save #3\n"
                                       "open as CLERK #48468\n"
                                       "tag 2 #82842\n"
                                       "tag 3 #7\n"
                                       "save #8\n");
        EXPECT_FALSE(o.failure) << kind << ": " << o.failure->key << ": " << o.failure->detail;
        std::string trace;
        for (const auto& line : o.trace)
            trace += line + "\n";
        EXPECT_NE(trace.find("shown for viewing only"), std::string::npos) << kind << "\n" << trace;
    }
}


// The ceilings without a case rate, as a clerk reaches them: no case rate chosen (the in-patient window's
// package lists stay hidden: its case rates come from Search) or one taken away again from the list
// (out-patient), the days of the stay changed by typing and by the arrows, an operation type, a share
// typed over the bill, another case type, a save; every check holds after each, and the saved shares are
// those shown.
TEST(RandomClerkHarness, TheCeilingGesturesPassEveryCheck) {
    const std::string rest = "days 7 #4\n"
                             "days up #6\n"
                             "operation major #7\n"
                             "type row 2 \"99999.00\" #8\n"
                             "leave grid #9\n"
                             "case type I #10\n"
                             "days down #11\n"
                             "save #12\n";
    const struct {
        const char* kind;
        const char* start;
        const char* shows; // in the trace
    } cases[] = {
        {"ip-icd", "open as CLERK #1\ntag 1 #5\n", "typed 7"},
        {"ip-senior", "open as CLERK #1\ntag 1 #5\n", "typed 7"},
        {"op-icd", "open as CLERK #1\ntag 1 #5\nlist 1 entry 1 #2\nno case rate #3\n", "chose NONE"},
    };
    for (const auto& c : cases) {
        const Outcome o = Replay(c.kind, c.start + rest);
        EXPECT_FALSE(o.failure) << c.kind << ": " << o.failure->key << ": " << o.failure->detail;
        std::string trace;
        for (const auto& line : o.trace)
            trace += line + "\n";
        EXPECT_NE(trace.find(c.shows), std::string::npos) << c.kind << "\n" << trace;
        EXPECT_NE(trace.find("(stored)"), std::string::npos) << c.kind << "\n" << trace;
    }
}


// Found by the random clerk. An operation type's fixed O.R. amount is a ceiling: beside a chosen case
// rate it changed the O.R. share, and the shares no longer made the case amount (9,250.08 for 16,560.00).
// "No" to another case type after the clerk withdrew the credit memo a computation was saved under
// brought back the memo's zero shares beside a chosen case rate (0.00 for 10,500.00).
TEST(RandomClerkFound, CeilingGesturesKeepTheCaseRatesShares) {
    const struct {
        const char* kind;
        const char* steps;
    } cases[] = {
        {"ip-second", "open as SUPER #52894\n"
                      "tag 3 #40551\n"
                      "search 1 pick 3 x1 #94530\n"
                      "operation medium #59517\n"
                      "save #5\n"},
        {"ip-cm", "open as CLERK #1\n"
                  "tag 1 #5\n"
                  "search 1 pick 1 x1 #2\n"
                  "credit memo #1\n"
                  "save #68176\n"
                  "open as CLERK #32936\n"
                  "credit memo #72067\n"
                  "case type I #14923\n"
                  "save #5\n"},
    };
    for (const auto& c : cases) {
        const Outcome o = Replay(c.kind, c.steps);
        EXPECT_FALSE(o.failure) << c.kind << ": " << o.failure->key << ": " << o.failure->detail;
    }
}


// One peso moved from the insurer to the patient in row `row` (TOTAL row 5 too): every rule of the grid
// still holds, only the split of the case amount is off.
void OnePesoToThePatient(compute::frmMedComputationACR& w, int row) {
    for (int r : {row, 5}) {
        w.geCompute.TextMatrix(r, 2, Money(Amount(w.geCompute.TextMatrix(r, 2)).value_or(0) - 1));
        w.geCompute.TextMatrix(r, 3, Money(Amount(w.geCompute.TextMatrix(r, 3)).value_or(0) + 1));
    }
}

// The split of the case amount is checked again once a gesture computes the claim after the clerk typed
// an amount (another case rate) or the model holds no typed amount any more; while the typed
// amount stands it is not.
TEST(RandomClerkHarness, TheCaseRateSplitIsCheckedAgainAfterATypedAmount) {
    const std::string steps = "open as CLERK #1\ntag 1 #5\nsearch 1 pick 1 x1 #2\ntype row 2 40% of bill #3\n"
                              "search 1 pick 2 x1 #4\ntype row 3 30% of bill #6\n";
    const Outcome quiet = Replay("ip-icd", steps);
    ASSERT_FALSE(quiet.failure) << quiet.failure->key << ": " << quiet.failure->detail;
    const struct {
        int step;         // the step after which the grid is put off by a peso
        const char* rule; // "" nothing reported
    } cases[] = {
        {2, "in-patient: the insurer's shares do not add up to the case amount (after search (pick))"},
        // The typed amount stands, but the grid then shows a peso the computation does not hold.
        {3, "in-patient: the grid breaks a rule of the computation (after type (amount within the bill))"},
        {4, "in-patient: the insurer's shares do not add up to the case amount (after search (pick))"},
        // The drugs' share is the case rate's still (the typed amount is the others'): the grid differs from
        // the computation, whatever the split.
        {5, "in-patient: the grid breaks a rule of the computation (after type (amount within the bill))"},
    };
    for (const auto& c : cases) {
        const Outcome o = Play(KindNamed("ip-icd"), ParseAll(steps), [&c](ui::Form& f, int step) {
            if (step == c.step) OnePesoToThePatient(dynamic_cast<compute::frmMedComputationACR&>(f), 2);
        });
        if (std::string(c.rule).empty()) {
            EXPECT_FALSE(o.failure) << "step " << c.step << ": " << o.failure->key << ": " << o.failure->detail;
        } else {
            ASSERT_TRUE(o.failure) << "step " << c.step;
            EXPECT_EQ(o.failure->key, c.rule) << "step " << c.step << ": " << o.failure->detail;
            EXPECT_EQ(o.failure->step, c.step);
        }
    }
}

// A save stores the case rates, their amounts, the professional fee, the multipliers, the case type and
// "Hosp Claim" as the window holds them: a stored field that differs is reported with the window's value.
TEST(RandomClerkHarness, ASavedFieldOtherThanTheWindowsIsReported) {
    const std::string steps = "open as CLERK #1\ntag 1 #5\nlist 1 entry 1 #2\nsave #3\n";
    const Outcome quiet = Replay("op-icd", steps);
    ASSERT_FALSE(quiet.failure) << quiet.failure->key << ": " << quiet.failure->detail;
    ASSERT_NE(quiet.trace[3].find("(stored)"), std::string::npos) << quiet.trace[3];
    ExpectStoredFieldsReported("op-icd", steps, 3, "24000570B", "out-patient: ",
                               {{"FirstICDRVS = 'J18.9'", "FirstICDRVS stored \"J18.9\""},
                                {"PackageID = '1'", "PackageID stored \"1\""},
                                {"FirstICDRVSAmount = '1.00'", "FirstICDRVSAmount stored \"1.00\""},
                                {"FPAmount = '1'", "FPAmount stored \"1\""},
                                {"FirstMultiplier = '2'", "FirstMultiplier stored \"2\""},
                                {"CaseType = 'D'", "CaseType stored \"D\""}});
}

// ---- Faults the random clerk found ----------------------------------------------------------------------
// Each plays the shortest sequence found. One not mended yet stands as a DISABLED_ test with its entry in
// KnownFaults(); once mended, DISABLED_ and the entry go.

// Found by the random clerk, and mended: a credit memo issued, then billing gives the senior discount while
// the window is open and the clerk takes a day off (room and board becomes the discounted 2,880.00); the
// memo withdrawn, the patient's cell came back as it was at the issue (3,600.00) beside an insurer share of
// nothing, and the parts no longer made the bill. A like sequence at QTRV (the PWD discount, one day) too.
TEST(RandomClerkFound, AWithdrawnCreditMemoLeavesThePartsMakingTheBillAsItNowStands) {
    const struct {
        const char* kind;
        const char* steps;
    } cases[] = {
        {"ip-second", "open as CLERK #87845\ncredit memo #60126\npost discount senior 1400 #55359\n"
                      "days down #48538\ncredit memo #62935\n"},
        {"ip-qtrv", "open as CLERK #1\ncredit memo #2\npost discount pwd 1400 #3\ndays 1 #4\ncredit memo #5\n"},
    };
    for (const auto& c : cases) {
        const Outcome o = Replay(c.kind, c.steps);
        EXPECT_FALSE(o.failure) << c.kind << ": " << o.failure->key << ": " << o.failure->detail;
    }
}

// Found by the random clerk, and mended: after "Allocate Over Case" the room-and-board share is the tagged
// 4,000.00 (a clerk's amount, above the ceiling of 3 days at 1,000.00). Tagging again (here through "Update
// Charges", likewise "Slashing") computes the claim again: the computation goes back to the ceiling,
// 3,000.00, but the window leaves the room-and-board cell at 4,000.00, and the save stores the cell. The
// insurer pays room and board above the ceiling of the schedule in force.
TEST(RandomClerkFound, RetaggingHoldsRoomAndBoardToItsCeilingAfterAllocateOverCase) {
    for (const char* steps : {"open as CLERK #84112\ntag 1 #53878\ndays 3 #44407\nallocate over case #92145\n"
                              "update charges 3 #18461\n",
                              "open as CLERK #84112\ntag 1 #53878\ndays 3 #44407\nallocate over case #92145\n"
                              "tag 1 #68840\n"}) {
        const Outcome o = Replay("ip-90day", steps);
        EXPECT_FALSE(o.failure) << o.failure->key << ": " << o.failure->detail;
    }
}

// Found by the random clerk, and mended: a senior claim saved, then billing posts a late drug charge;
// opened again, the in-patient window shows the drugs' new (discounted) bill 3,040.00 beside the saved
// insurer 2,560.00, and the patient pays the difference (the patient's share stayed at the saved 0.00, and
// the parts no longer made the bill), as on the out-patient window.
TEST(RandomClerkFound, AReopenedClaimWhoseBillGrewGivesThePatientTheDifference) {
    const Outcome o = Replay("ip-senior", "open as CLERK #82340\ntag 3 #38667\npost late charge 600 #93092\n"
                                          "save #22398\nopen as CLERK #637\n");
    EXPECT_FALSE(o.failure) << o.failure->key << ": " << o.failure->detail;
}

// Found by the random clerk, and mended: a claim saved (the insurer taking the others' whole 1,900.00), then
// billing gives the PWD discount; opened again, the others' bill is 1,520.00 and the saved share of 1,900.00
// stood above it, the patient paying -380.00. The saved share is held to the bill that came down. The same
// on the out-patient window (drugs 4,000.00 saved over a bill of 3,200.00).
TEST(RandomClerkFound, AReopenedClaimWhoseBillCameDownHoldsTheInsurerToTheBill) {
    const struct {
        const char* kind;
        const char* steps;
    } cases[] = {
        {"ip-icd", "open as SUPER #49620\ntag 1 #63188\npost discount pwd 1300 #58792\nsave #52046\nopen as CLERK #75261\n"},
        {"op-cm", "open as CLERK #1\ntag 1 #5\npost discount pwd 700 #56913\nsave #85433\nopen as CLERK #21441\n"},
    };
    for (const auto& c : cases) {
        const Outcome o = Replay(c.kind, c.steps);
        EXPECT_FALSE(o.failure) << c.kind << ": " << o.failure->key << ": " << o.failure->detail;
    }
}

// Found by the random clerk, and mended: at QTRV the room-and-board bill is billing's room charges again on
// every computation under the case type, and its patient share was not worked out again. "Update Charges"
// allows nothing of the room charges, so room and board's compensable 0.00 becomes its bill (insurer and
// patient 0.00); a change of member type brought the bill back to 3,600.00 with the patient's share still
// 0.00: the parts no longer made the bill. The shares follow the bill billing gave again.
TEST(RandomClerkFound, QtrvRoomChargesBilledAgainAreSharedByInsurerAndPatient) {
    const Outcome o = Replay("ip-qtrv", "post late charge 2900 #82976\nopen as CLERK #59372\nupdate charges 0 #98992\n"
                                        "member type 2 #51186\n");
    EXPECT_FALSE(o.failure) << o.failure->key << ": " << o.failure->detail;
}

// Found by the random clerk, and mended: one clerk on two workstations; the second opens the claim, then the
// first; the second looks at the tagging, and the first takes a day off: the computation took the others'
// share of 1,900.00 from what was tagged meanwhile while the grid showed 0.00. A change of days takes in room
// and board's tagging alone; the grid and the computation stay together.
TEST(RandomClerkFound, DaysAfterTheOtherWorkstationsTaggingKeepTheGridAndComputationTogether) {
    const Outcome o = Replay("ip-race", "B: open as CLERK #88626\nopen as CLERK #68092\nB: tag 3 #78419\n"
                                        "days down #23456\n");
    EXPECT_FALSE(o.failure) << o.failure->key << ": " << o.failure->detail;
}

// Found by the random clerk, and mended: one doctor on two rows of the fee grid (D001 as physician, and again
// as cardiologist from the roles menu); the claim saved with the second row's actual fee typed as 5,250.00,
// then opened again and saved with a second case rate: the physician's row was stored with 5,250.00 where
// the window held 5,000.00 (the doctor's actual fee, sent without a role, went to every row of the doctor).
// Each row is stored with its own fee, and read back so.
TEST(RandomClerkFound, OneDoctorOnTwoRowsIsSavedAsEachRowHoldsIt) {
    const Outcome o = Replay("ip-hemo", "open as CLERK #11905\ntag 3 #99609\ndoctor role row 2 item 4 #43457\n"
                                        "search 1 pick 6 x1 #27931\ndoctor fee row 2 5250 #9936\nsave #29618\n"
                                        "open as CLERK #56044\nsearch 2 pick 4 x1 #14949\nsave #77924\n");
    EXPECT_FALSE(o.failure) << o.failure->key << ": " << o.failure->detail;
}

// Found by the random clerk, and kept as the fee rules have it: on the out-patient hemodialysis claim the
// doctor holds 350.00 of the case rate's fee as the first case's share; made Surgeon, the RUV amount (400.00)
// is written over the share, and the next cell the clerk enters (the code cell of a doctor look-up left with
// Esc) sums the case shares into it again, as every cell entered does: the last writer wins
// (ComputeDoctorsTest.SharesPerRoleFromBothCaseRatesThenTheRvuRuleForTheSurgeon). The random clerk takes that
// sum as the rules' own step; any other change on a gesture that chose nothing is still a failure.
TEST(RandomClerkFound, EnteringADoctorsCellSumsItsCaseSharesOverTheRuvAmount) {
    const Outcome o = Replay("op-hemo", "open as SUPER #13065\nupdate charges 5 #63174\ndoctor role row 1 item 11 #86020\n"
                                        "esc in doctors #58534\n");
    EXPECT_FALSE(o.failure) << o.failure->key << ": " << o.failure->detail;
}

// Found by the random clerk, and mended: on the second workstation the clerk allows only part of room and
// board ("Update Charges"), so its compensable 1,200.00 becomes the room-and-board bill, chooses A91 and
// saves (room and board 1,200.00 / 0.00). The first workstation, the same clerk, then recomputes the
// claim's tagging ("Recompute"). Opened again, the window showed billing's 4,800.00 and spread A91 again
// over it: the replaced bill was rebuilt from the saving clerk's tagging, which the recompute had redone.
// It is rebuilt from the bill the save stored.
TEST(RandomClerkFound, ARecomputeAfterTheSaveLeavesTheRoomAndBoardBillItWasSavedOn) {
    const Outcome o = Replay("ip-race", "open as CLERK #41704\nB: open as CLERK #71546\nB: update charges 1 #23226\n"
                                        "B: search 1 pick 5 x1 #53479\nB: save #28693\nrecompute #6760\n"
                                        "open as CLERK #80687\n");
    EXPECT_FALSE(o.failure) << o.failure->key << ": " << o.failure->detail;
}

// Found by the random clerk, and mended: the same clerk on two workstations; the first tags the others, the
// second tags drugs, the first opens the case-rate picker and closes it without a choice, then types
// 99,999.00 as the others' insurer share. The closed picker had read the second workstation's tagging into
// the computation unseen, so the typing brought the drugs' share to 4,000.00 while the grid showed 0.00. A
// picker closed without a choice reads nothing.
TEST(RandomClerkFound, TypingADrugsShareAfterTheOtherWorkstationsTaggingAndACancelledPicker) {
    const Outcome o = Replay("op-race", "open as CLERK #26529\nB: open as CLERK #17933\ntag 3 #18822\n"
                                        "B: tag 1 #80496\nsearch 1 cancel #64025\ntype row 2 \"99999.00\" #56956\n");
    EXPECT_FALSE(o.failure) << o.failure->key << ": " << o.failure->detail;
}

// Found by the random clerk, and mended: at QTRV (room and board billed as charged) "Update Charges" allows
// 1,800.00 of the 3,600.00 room and board; below its ceiling that becomes the room-and-board bill (insurer
// 1,800.00, patient 0.00), and the save stores it so. Opened again, the computation under the saved case
// type read billing's room charges again (3,600.00) and the window showed the patient paying 1,800.00 that
// was not saved. The saved computation shown as stored keeps the bill it was worked out on.
TEST(RandomClerkFound, AReopenedQtrvClaimShowsTheRoomBillItsTaggingReplaced) {
    const Outcome o = Replay("ip-qtrv", "open as CLERK #81432\nupdate charges 2 #16013\nsave #91209\n"
                                        "open as CLERK #51817\n");
    EXPECT_FALSE(o.failure) << o.failure->key << ": " << o.failure->detail;
}

// Found by the random clerk: after "Part 3 and 4", a change of days, a save and a credit memo, the days
// changed under the memo (5 to 6); the memo withdrawn, the computation held room and board to the ceiling
// of the days before (5,000.00) where the days give 6,000.00. A change of days under the memo, which
// shows the saved computation, takes the case type's ceilings in as well.
TEST(RandomClerkFound, ADaysChangeUnderACreditMemoReachesTheCeilingsOnceItIsWithdrawn) {
    for (const char* days : {"days 5 #3\nsave #4\ncredit memo #1\ndays 6 #7\n", "days up #3\nsave #4\ncredit memo #1\ndays up #7\n",
                             "days down #3\nsave #4\ncredit memo #1\ndays up #7\n"}) {
        const Outcome o = Replay("ip-hemo", std::string("open as CLERK #1\ntag 3 #5\nprint part 3 and 4 #2\n") + days +
                                                "credit memo #8\n");
        EXPECT_FALSE(o.failure) << days << o.failure->key << ": " << o.failure->detail;
    }
}

// Found by the random clerk, and mended: hemodialysis (2,250.00) chosen on an out-patient claim without
// bill lines, billing posts a charge of 700.00, the clerk saves (the window's bill is still nothing, so the
// insurer's shares are 0.00). Opened again, the bill is 700.00 and the window showed the saved 0.00, and
// Distribute stored it: the insurer paid nothing of a case rate above the bill. The saved spread is of
// another bill; the case rate is spread again over the bill as it stands, and the insurer pays the 700.00.
TEST(RandomClerkFound, AReopenedClaimWhoseBillOutgrewItsSavedCaseRateSpreadIsSpreadAgain) {
    const Outcome o = Replay("op-nobill", "open as CLERK #45385\ntag 3 #90377\nlist 1 entry 5 #93355\n"
                                          "post late charge 700 #23760\nsave #14662\nopen as CLERK #49199\n"
                                          "distribute #51386\n");
    EXPECT_FALSE(o.failure) << o.failure->key << ": " << o.failure->detail;
}

// Found by the random clerk, and mended: the second workstation's window, never activated, took the
// clerk's credit-memo tick as the opening's: no question, the grids locked and no share held; the save
// that followed stored the case rate's shares, and the claim opened again showed other amounts than were
// saved. The opening is over once the window is loaded, and the clerk's tick asks.
TEST(RandomClerkFound, TheCreditMemoTickOfAWindowNotYetActivatedAsks) {
    const Outcome o = Replay("op-race", "open as CLERK #76196\nB: open as CLERK #3317\nB: distribute #37595\n"
                                        "B: credit memo #16099\nB: list 1 entry 2 #22808\nB: save #24199\n"
                                        "B: open as CLERK #13730\n");
    EXPECT_FALSE(o.failure) << o.failure->key << ": " << o.failure->detail;
}

// Found by the random clerk. "Allocate Over Case" where a category has nothing tagged (the tagging window
// closed with Esc; another clerk's computation, whose items this clerk did not tag) emptied the insurer's
// cell and left the computation holding its own share (2,700.00 for room and board, the saved 10,500.00):
// what the window showed was no computation it held. Nothing tagged pays nothing there, and the computation
// holds it.
TEST(RandomClerkFound, AllocateOverCaseWithNothingTaggedKeepsTheComputationInStep) {
    const struct {
        const char* kind;
        const char* steps;
    } cases[] = {
        {"ip-hemo", "open as CLERK #38822\nesc in slashing #4762\nsearch 1 pick 3 x1 #69018\n"
                    "type row 3 43% of bill #5089\nallocate over case #56076\nsave #7\n"},
        {"ip-twoclerks", "open as SUPER #1\ntag 1 #5\nsearch 1 pick 1 x1 #2\nsave #3\nopen as CLERK #10190\n"
                         "allocate over case #53587\n"},
    };
    for (const auto& c : cases) {
        const Outcome o = Replay(c.kind, c.steps);
        EXPECT_FALSE(o.failure) << c.kind << ": " << o.failure->key << ": " << o.failure->detail;
    }
}

// Found by the random clerk (two workstations, one clerk): the claim is open on B, then on A, where the clerk
// tags 5,000.00 of drugs. Back on B the clerk lowers the days: B's window took the tagging rows of every
// category into its computation again (the clerk's rows, which A's tagging had changed), though a change of
// days draws room and board alone; its computation gave drugs 5,000.00 while its grid kept 0.00, and a save
// stores the computation. A change of days takes in room and board's tagging alone, the other categories'
// stay as this window took them.
TEST(RandomClerkFound, AChangeOfDaysTakesInNoOtherCategorysTaggingFromAnotherWorkstation) {
    const Outcome o = Replay("ip-race", "B: open as CLERK #12975\nopen as CLERK #61218\nupdate charges 5 #66287\n"
                                        "B: days down #27820\n");
    EXPECT_FALSE(o.failure) << o.failure->key << ": " << o.failure->detail;
}

// Found by the random clerk (two workstations): SUPER opens out-patient 24000570B, not yet computed, on one
// workstation; on another, SUPER opens it too and saves it through Distribute (no case rate: the insurer
// pays nothing). Back on the first, SUPER tags, chooses J18.9 (10,500.00 over a bill of 8,000.00) and
// changes the member type: the window brought back "the saved amounts" it found in the database, the other
// workstation's 0.00, beside its own chosen J18.9. The saved amounts a change brings back are the ones this
// window showed (read at its opening, or stored by its own save); this one showed none, so its case rate
// is spread again.
TEST(RandomClerkFound, AChangeOfMemberTypeBringsBackOnlyASavedComputationThisWindowShowed) {
    const Outcome o = Replay("op-race", "open as SUPER #10190\nB: open as SUPER #41955\nB: distribute #33359\n"
                                        "update charges 4 #82755\nsearch 1 pick 1 x1 #14065\nmember type 2 #90998\n");
    EXPECT_FALSE(o.failure) << o.failure->key << ": " << o.failure->detail;
}

// Found by the random clerk. Tagging without a case rate re-checks drugs and others alone: room and board
// keeps the 0.00 shown, where the ceilings would give more. That kept share is the computation's as the
// rules keep it: the computation holds it, and the grid shows what it holds (and the save stores it).
TEST(RandomClerkFound, TaggingKeepsTheRoomAndBoardShareShownAndTheComputationHoldsIt) {
    ASSERT_TRUE(GridIsModelChecked());
    const Outcome o = Replay("ip-icd", "open as CLERK #1\ntag 2 #37949\nsave #2\n");
    EXPECT_FALSE(o.failure) << o.failure->key << ": " << o.failure->detail;
}

// Found by the random clerk, and mended: a share typed over the bill showed the bill (6,000.00) while the
// computation held it at the ceiling (4,000.00), so the grid showed what the computation did not hold. The
// clerk's share is held by the bill and shows as the computation holds it until the grid is left; there
// the ceilings check it: above what is compensable it comes down (and the clerk is told), not above it, it
// stands as the clerk's. Saved, it is stored as shown.
TEST(RandomClerkFound, ATypedShareShowsWhatTheComputationHoldsUntilTheGridIsLeft) {
    ASSERT_TRUE(GridIsModelChecked());
    for (const char* after : {"", "leave grid #3\n", "save #4\n", "leave grid #3\nsave #4\n"}) {
        const Outcome o =
            Replay("op-second", std::string("open as CLERK #1\ntag 1 #5\ntype row 2 \"99999.00\" #87782\n") + after);
        EXPECT_FALSE(o.failure) << after << o.failure->key << ": " << o.failure->detail;
    }
}


std::string TraceOf(const Outcome& o) {
    std::string trace;
    for (const auto& line : o.trace)
        trace += line + "\n";
    return trace;
}

// A sequence a harness test plays on a claim kind, and what its trace must show ("" nothing particular).
struct ShownSequence {
    const char* kind;
    const char* steps;
    const char* shows;
};
// Each sequence keeps every check and its trace shows what it says; `afterPrologue`: played after the
// kind's prologue.
void ExpectEachSequencePasses(const std::vector<ShownSequence>& sequences, bool afterPrologue) {
    for (const auto& c : sequences) {
        std::string steps;
        if (afterPrologue)
            for (const auto& line : KindNamed(c.kind).prologue)
                steps += line + "\n";
        const Outcome o = Replay(c.kind, steps + c.steps);
        EXPECT_FALSE(o.failure) << c.kind << ": " << o.failure->key << ": " << o.failure->detail << "\n" << TraceOf(o);
        if (*c.shows) {
            EXPECT_NE(TraceOf(o).find(c.shows), std::string::npos) << c.kind << "\n" << TraceOf(o);
        }
    }
}

// A fault planted in the window (or behind it) after one step of a sequence, and the rule that reports it.
struct PlantedFault {
    const char* what;
    const char* kind;
    const char* steps;
    int step; // the step after which the fault is planted
    std::function<void(ui::Form&, int)> plant;
    const char* key;
};
// Each planted fault is reported by its rule; unplanted, each sequence passes.
void ExpectEachPlantedFaultReported(const std::vector<PlantedFault>& cases) {
    for (const auto& c : cases) {
        const auto plant = c.plant;
        const int at = c.step;
        const Outcome o = Play(KindNamed(c.kind), ParseAll(c.steps), [plant, at](ui::Form& f, int step) {
            if (step == at) plant(f, step);
        });
        ASSERT_TRUE(o.failure) << c.what << "\n" << TraceOf(o);
        EXPECT_EQ(o.failure->key, c.key) << c.what << ": " << o.failure->detail << "\n" << TraceOf(o);
    }
    for (const auto& c : cases) {
        const Outcome o = Replay(c.kind, c.steps);
        EXPECT_FALSE(o.failure) << c.what << ": " << o.failure->key << ": " << o.failure->detail << "\n" << TraceOf(o);
    }
}

// Every new gesture prints as a line that reads back as itself, the second workstation's steps too.
TEST(RandomClerkHarness, TheNewGesturesReadBackAsThemselves) {
    const std::string text = "allocate over case #1\n"
                             "allocate actual #2\n"
                             "package box #3\n"
                             "tentative print #4\n"
                             "doctor look-up row 2 pick 3 #5\n"
                             "doctor look-up row 1 cancel #6\n"
                             "doctor role row 1 item 4 #7\n"
                             "doctor role row 3 dismiss #8\n"
                             "update charges 5 #9\n"
                             "esc #10\n"
                             "esc in rvs #11\n"
                             "post late charge 700 #12\n"
                             "B: open as SUPER other claim #13\n"
                             "B: save #14\n";
    const std::vector<Step> steps = ParseAll(text);
    ASSERT_EQ(steps.size(), 14u);
    EXPECT_EQ(Format(steps), text);
    EXPECT_EQ(steps[4].op, Op::DoctorLookUp);
    EXPECT_EQ(steps[4].a, 2);
    EXPECT_EQ(steps[4].b, 3);
    EXPECT_EQ(steps[7].b, 0);
    EXPECT_EQ(steps[10].a, 3);
    EXPECT_EQ(steps[11].b, 700);
    EXPECT_EQ(steps[12].ws, 1);
    EXPECT_EQ(steps[12].a, 1);
    EXPECT_EQ(steps[13].op, Op::Save);
    EXPECT_EQ(steps[13].ws, 1);
}

// Billing's discount, the allocation by hand and QTRV's twin print as lines that read back as themselves.
TEST(RandomClerkHarness, TheDiscountAndAllocationGesturesReadBackAsThemselves) {
    const std::string text = "post discount senior 1200 #1\n"
                             "post discount pwd 720 #2\n"
                             "post discount none #3\n"
                             "allocate by hand 150% #4\n"
                             "allocate by hand 0% #5\n"
                             "qtrv allocation #6\n"
                             "B: post discount pwd 100 #7\n";
    const std::vector<Step> steps = ParseAll(text);
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_EQ(Format(steps), text);
    EXPECT_EQ(steps[0].op, Op::PostDiscount);
    EXPECT_EQ(steps[0].a, 1);
    EXPECT_EQ(steps[0].b, 1200);
    EXPECT_EQ(steps[1].a, 2);
    EXPECT_EQ(steps[2].a, 0);
    EXPECT_EQ(steps[3].op, Op::HandAllocate);
    EXPECT_EQ(steps[3].b, 150);
    EXPECT_EQ(steps[4].b, 0);
    EXPECT_EQ(steps[5].op, Op::QtrvAllocate);
    EXPECT_EQ(steps[6].ws, 1);
    EXPECT_EQ(GestureName(steps[2]), "post discount (none)");
}

// The new gestures as a clerk makes them, each through its window, keep every check: Allocate Actual at a
// hospital that allocates the discounted bill, the package box, the tentative print, the doctor look-up and
// roles, Update Charges, Esc on the window's dialogs, a late charge tagged in the late-charge window.
TEST(RandomClerkHarness, TheNewGesturesPassEveryCheck) {
    ExpectEachSequencePasses({
        {"ip-wez", "open as CLERK #1\ntag 1 #5\nallocate actual #2\nsave #3\n", "(stored)"},
        {"ip-package", "open as CLERK #1\ntag 1 #5\nsearch 1 pick 1 x1 #2\npackage box #3\nsave #4\n", "(stored)"},
        {"op-tentative", "open as CLERK #1\ntag 1 #5\nlist 1 entry 1 #2\ntentative print #3\n", "frmView"},
        {"ip-icd", "open as CLERK #1\ntag 1 #5\ndoctor look-up row 1 pick 2 #2\ndoctor role row 1 item 1 #3\nsave #4\n",
         "frmDoctorList"},
        {"op-tentative", "open as CLERK #1\nupdate charges 2 #5\nlist 1 entry 1 #2\nsave #3\n", "frmOverMedicationNew"},
        {"ip-wez", "open as CLERK #1\nupdate charges 3 #5\nsave #3\n", "frmOverMedicationNew"},
        {"ip-icd", "open as CLERK #1\ntag 1 #5\nallocate over case #2\nsave #3\n", "(stored)"},
        {"ip-icd", "open as CLERK #1\nesc in slashing #2\nesc in search #3\nesc in rvs #4\nesc in doctors #5\n",
         "Esc in"},
        {"ip-latecharges", "tag 2 #9\nsave #10\n", "frmNewSlashing"},
        {"op-latecharges", "tag 2 #9\nsave #10\n", "frmNewSlashing"},
        // Billing's discount before the opening, taken off and given again while the window is open, then
        // reopened on the saved claim.
        {"ip-icd",
         "post discount senior 1200 #1\nopen as CLERK #2\ntag 1 #5\nsearch 1 pick 1 x1 #3\npost discount none #4\n"
         "case type I #6\nsave #7\npost discount pwd 300 #8\nopen as CLERK #9\ndays up #10\n",
         "put the PWD discount"},
        {"op-icd", "post discount senior 900 #1\nopen as CLERK #2\ntag 1 #5\nlist 1 entry 1 #3\nsave #4\n",
         "(stored)"},
        // One item allocated by hand, then more than its charge.
        {"ip-manual",
         "open as CLERK #1\ntag 1 #5\nsearch 1 pick 1 x1 #2\nallocate by hand 50% #3\nallocate by hand 150% #4\n"
         "save #6\n",
         "on XR001 of XR"},
        // QTRV's twin of the hand allocation lies in a frame never shown.
        {"ip-qtrv", "open as CLERK #1\ntag 1 #5\nsearch 1 pick 1 x1 #2\nqtrv allocation #3\nsave #4\n",
         "qtrv allocation #3   // (the control is off)"},
    }, true);
}

// The checks of the new gestures catch a planted fault, each by its rule.
TEST(RandomClerkHarness, ThePlantedFaultsOfTheNewGesturesAreReported) {
    auto moveAPeso = [](int row) {
        return [row](ui::Form& f, int) {
            auto& w = dynamic_cast<compute::frmMedComputationACR&>(f);
            for (int r : {row, 5}) {
                w.geCompute.TextMatrix(r, 2, Money(Amount(w.geCompute.TextMatrix(r, 2)).value_or(0) - 1));
                w.geCompute.TextMatrix(r, 3, Money(Amount(w.geCompute.TextMatrix(r, 3)).value_or(0) + 1));
            }
        };
    };
    ExpectEachPlantedFaultReported({
        {"Allocate Actual short of the bill", "ip-wez", "open as CLERK #1\ntag 1 #5\nallocate actual #2\n", 2,
         moveAPeso(2), "in-patient: Allocate Actual left an insurer share other than the bill (after allocate actual)"},
        {"a tentative print that stores", "op-tentative", "open as CLERK #1\ntag 1 #5\ntentative print #3\n", 2,
         [](ui::Form&, int) {
             app::Connection().Execute("Insert into Medicare..tbMedSOA (IDNum, PHICAmount) values ('P24000571', 1)");
         },
         "out-patient: the tentative print changed what is stored (after tentative print)"},
        {"drugs above the schedule's ceiling", "ip-icd", "open as CLERK #1\ntag 1 #5\ncase type I #2\nleave grid #3\n", 3,
         [](ui::Form& f, int) {
             // The drugs' ceiling of an intensive case is 16,000.00: the bill taken whole, and one peso more
             // on a bill a peso larger.
             auto& w = dynamic_cast<compute::frmMedComputationACR&>(f);
             const double bill = 16001;
             const double old = Amount(w.geCompute.TextMatrix(2, 1)).value_or(0);
             w.geCompute.TextMatrix(2, 1, Money(bill));
             w.geCompute.TextMatrix(2, 2, Money(bill));
             w.geCompute.TextMatrix(2, 3, "0.00");
             auto total = [&w](int c) { double t = 0; for (int r = 1; r <= 4; ++r) t += Amount(w.geCompute.TextMatrix(r, c)).value_or(0); return t; };
             (void)old;
             for (int c : {1, 2, 3})
                 w.geCompute.TextMatrix(5, c, Money(total(c)));
         },
         "in-patient: an insurer share above the ceiling of the schedule in force (after leave grid)"},
        {"the computation on another schedule's ceiling", "ip-icd",
         "open as CLERK #1\ntag 1 #5\ncase type I #2\nleave grid #3\n", 3,
         [](ui::Form&, int) {
             app::Connection().Execute("Update Medicare..tbMedNewRates set Drugs = 1000000 where Type = '1' and "
                                       "Category = 'I' and AppliedDate >= '2024-01-01'");
         },
         "in-patient: the computation took a ceiling other than the schedule's (after leave grid)"},
        {"a senior citizen's drugs shown undiscounted", "ip-senior", "open as CLERK #1\ntag 1 #5\nleave grid #2\n", 2,
         [](ui::Form& f, int) {
             // Drugs as billed (3,200.00, discounted 2,560.00), the patient paying the difference.
             auto& w = dynamic_cast<compute::frmMedComputationACR&>(f);
             const double more = 3200 - Amount(w.geCompute.TextMatrix(2, 1)).value_or(0);
             for (int r : {2, 5})
                 for (int c : {1, 3})
                     w.geCompute.TextMatrix(r, c, Money(Amount(w.geCompute.TextMatrix(r, c)).value_or(0) + more));
         },
         "in-patient: a bill shown is not the bill less the senior/PWD discount (after leave grid)"},
        {"an allocation by hand given to other lines", "ip-manual",
         "open as CLERK #1\ntag 1 #5\nsearch 1 pick 1 x1 #2\nallocate by hand 100% #3\n", 3,
         [](ui::Form& f, int) {
             // Five pesos of the others' share (all the allocation went to an X-ray line) moved to the drugs':
             // the shares still make the allocation.
             auto& w = dynamic_cast<compute::frmMedComputationACR&>(f);
             for (auto [r, by] : {std::pair{2, 5.0}, std::pair{3, -5.0}}) {
                 w.geCompute.TextMatrix(r, 2, Money(Amount(w.geCompute.TextMatrix(r, 2)).value_or(0) + by));
                 w.geCompute.TextMatrix(r, 3, Money(Amount(w.geCompute.TextMatrix(r, 3)).value_or(0) - by));
             }
         },
         "in-patient: the allocation by hand is not what the category's lines were given (after allocate by "
         "hand)"},
        {"a save over the other workstation's later save", "ip-race",
         "open as CLERK #1\nB: open as CLERK #2\ntag 1 #3\nsave #4\nB: tag 1 #5\nB: save #6\n", 4,
         // The first workstation's save leaves no trace in the claim's stamp: the second's is not refused.
         [](ui::Form&, int) {
             app::Connection().Execute("Update Medicare..tbMedPatient set LastSavedStamp = LastSavedStamp - 1 "
                                       "where IDNum = '24000160'");
         },
         "in-patient: a save overwrote the other workstation's later save (after save)"},
    });
}

// Two clerks at once on two workstations, the claim open on both, their gestures interleaved: the second
// saver is told and nothing of that save is kept; what is stored is the first saver's whole computation
// (the random clerk compares every stored field with that clerk's window).
TEST(RandomClerkHarness, TwoWorkstationsTheSecondSaverIsTold) {
    const struct {
        const char* steps;
        const char* told;
    } cases[] = {
        {"open as CLERK #1\nB: open as CLERK #2\ntag 1 #5\nsearch 1 pick 1 x1 #2\nB: tag 1 #6\n"
         "B: search 1 pick 2 x1 #7\nsave #3\nB: save #8\n",
         "saved on another workstation after you opened it"},
        {"open as CLERK #1\nB: open as SUPER #2\ntag 1 #5\nsearch 1 pick 1 x1 #2\nB: tag 1 #6\n"
         "B: search 1 pick 1 x1 #7\nsave #3\nB: save #8\n",
         "Only the clerk who saved it can change it"},
        {"open as CLERK #1\nB: open as SUPER other claim #2\ntag 1 #5\nB: tag 1 #6\nsave #3\nB: save #8\n",
         "(stored) [B saved]"},
    };
    for (const auto& c : cases) {
        const Outcome o = Replay("ip-race", c.steps);
        EXPECT_FALSE(o.failure) << o.failure->key << ": " << o.failure->detail << "\n" << TraceOf(o);
        EXPECT_NE(TraceOf(o).find(c.told), std::string::npos) << TraceOf(o);
    }
}


// Beside the computation row a save stores the member type and the late mark as the window holds them: a
// stored one that differs is reported with the window's.
TEST(RandomClerkHarness, ASavedMemberTypeOrLateMarkOtherThanTheWindowsIsReported) {
    const std::string steps = "open as CLERK #1\ntag 1 #5\nlist 1 entry 1 #2\nsave #3\n";
    const struct {
        const char* statement;
        const char* shows;
    } cases[] = {
        {"Update Medicare..tbMedPatient set MemberType = '9' where IDNum = '24000570B'", "MemberType stored \"9\""},
        {"Update Medicare..tbMedLateSubmission set isLateSubmission = 1 where IDNum = '24000570B'",
         "isLateSubmission stored \"1\""},
    };
    for (const auto& c : cases) {
        const Outcome o = Play(KindNamed("op-icd"), ParseAll(steps), [&c](ui::Form&, int step) {
            if (step == 3) app::Connection().Execute(c.statement);
        });
        ASSERT_TRUE(o.failure) << c.statement;
        EXPECT_EQ(o.failure->key, "out-patient: the saved case rates or case type differ from the window's (after save)");
        EXPECT_NE(o.failure->detail.find(c.shows), std::string::npos) << o.failure->detail;
    }
}


// Found by the random clerk. "Allocate Actual" and a credit memo, in either order: the memo holds the
// insurer's shares at nothing, and the computation's own rules still asked for the whole bill (every
// test holding the windows failed on it).
TEST(RandomClerkFound, AllocateActualUnderACreditMemoKeepsTheComputationsRules) {
    for (const char* steps : {"open as CLERK #51538\ncredit memo #33364\nallocate actual #93413\n",
                              "open as CLERK #98422\nallocate actual #60661\ncredit memo #49868\n"}) {
        const Outcome o = Replay("ip-wez", steps);
        EXPECT_FALSE(o.failure) << o.failure->key << ": " << o.failure->detail;
    }
}

// Found by the random clerk, and mended: the doctor look-up left with Esc (no doctor chosen) changes no
// doctor's fee. A credit memo issued and the charges updated, the doctors' PhilHealth shares stay 0.00 (the
// look-up computed the RUV's 4,960.00 and 1,488.00 again, the memo standing); a saved claim whose second
// doctor was given the blank role, opened again, keeps that doctor at nothing; under a memo, entering a
// doctor's cell gives no share back from the case shares (the out-patient doctor got 350.00).
TEST(RandomClerkFound, ACancelledDoctorLookUpChangesNoDoctorsShare) {
    const struct {
        const char* kind;
        const char* steps;
    } cases[] = {
        {"ip-tentative", "open as CLERK #2602\ncredit memo #62389\nupdate charges 2 #84215\nesc in doctors #1199\n"},
        {"ip-tentative", "open as CLERK #29561\nupdate charges 5 #93503\ndoctor role row 2 item 1 #4734\n"
                         "save #34156\nopen as CLERK #67005\nesc in doctors #45772\n"},
        // The out-patient window likewise: under a credit memo the doctor's PhilHealth share 0.00 becomes 350.00.
        {"op-hemo", "open as CLERK #16424\ntag 3 #67721\ncredit memo #93231\nesc in doctors #16939\n"},
    };
    for (const auto& c : cases) {
        const Outcome o = Replay(c.kind, c.steps);
        EXPECT_FALSE(o.failure) << c.kind << ": " << o.failure->key << ": " << o.failure->detail;
    }
}

// Found by the random clerk, and mended: a claim saved with 4 days of room and board; the clerk changes the
// days (3, or 9) and tags again: the computation keeps the room-and-board ceiling of the 4 days (4,000.00)
// where the schedule gives 3,000.00 (or 9,000.00) for the days shown.
TEST(RandomClerkFound, TheRoomAndBoardCeilingFollowsTheDaysOfASavedClaim) {
    const struct {
        const char* kind;
        const char* steps;
    } cases[] = {
        {"ip-late", "open as CLERK #4552\ntag 2 #95583\nprint part 3 and 4 #87656\nsave #67052\ndays down #79049\n"
                    "tag 3 #72077\n"},
        {"ip-second", "open as SUPER #20460\ntag 2 #15951\nprint part 3 and 4 #94055\nsave #51502\ndays 9 #23685\n"
                      "update charges 3 #85912\n"},
    };
    for (const auto& c : cases) {
        const Outcome o = Replay(c.kind, c.steps);
        EXPECT_FALSE(o.failure) << c.kind << ": " << o.failure->key << ": " << o.failure->detail;
    }
}


// Found by the random clerk, and mended: "Update Charges" allows 0 of the room-and-board line; under the
// ceilings of an intensive case the room and board tagged compensable (0.00) becomes the room-and-board
// bill, and the save stores room and board as 0.00 insurer and 0.00 patient. Opened again, the window
// showed billing's bill of 3,600.00 with the patient paying it all: not what was saved. The replaced bill
// is not stored; the opening replaces it again by the same rule, from what the clerk who saved the claim
// had tagged and the ceiling of the saved case type, whoever opens it. The same with a case rate chosen
// after the bill was replaced (J18.9 at x2, spread over room and board's 0.00): opened again, the bill stood
// at billing's 4,800.00, the saved spread no longer fitted it, and the case rate was spread again over it.
TEST(RandomClerkFound, AReopenedClaimShowsTheRoomAndBoardBillItsCompensableReplaced) {
    for (const char* reopen : {"open as SUPER #83740\n", "open as CLERK #83740\n"}) {
        const Outcome o = Replay("ip-tentative", std::string("open as CLERK #33137\nupdate charges 0 #73003\n"
                                                             "case type I #80170\nsave #23151\n") +
                                                     reopen);
        EXPECT_FALSE(o.failure) << reopen << o.failure->key << ": " << o.failure->detail;
    }
    const Outcome o = Replay("ip-wez", "open as CLERK #43043\nupdate charges 0 #85938\nsearch 1 pick 1 x2 #1057\n"
                                       "save #47323\nopen as SUPER #88384\n");
    EXPECT_FALSE(o.failure) << "with a case rate: " << o.failure->key << ": " << o.failure->detail;
}


// Found by the random clerk, and mended: A09 at twice its amount (8,400.00), the clerk types 18% of the
// drugs' bill (1,040.40), then takes NONE from the second case rate's Search at x2: the drugs' share becomes
// the whole drugs bill (5,780.00) as if the clerk had typed it, and the insurer's shares come to 9,980.00,
// above the case amount.
TEST(RandomClerkFound, NoneAsTheSecondCaseRateKeepsTheClerksTypedShare) {
    const Outcome o = Replay("ip-late", "open as CLERK #21873\nupdate charges 1 #6714\nsearch 1 pick 2 x2 #48460\n"
                                        "type row 2 18% of bill #16436\nsearch 2 pick 6 x2 #13213\n");
    EXPECT_FALSE(o.failure) << o.failure->key << ": " << o.failure->detail;
}


// Found by the random clerk, and mended: a claim saved under a credit memo, opened again, took the clerk's
// typing in the computation grid (the drugs at 1,333.60, the O.R. at its bill) while the memo held the
// insurer at nothing: the grid showed a share the computation did not hold. The saved memo locks the grids
// as an issued one does.
TEST(RandomClerkFound, ASavedCreditMemoTakesNoTypingInTheGrid) {
    const struct {
        const char* kind;
        const char* steps;
    } cases[] = {
        {"ip-cm", "open as CLERK #1\ntag 1 #5\ncredit memo #1\nsave #98647\nopen as CLERK #76747\n"
                  "type row 2 21% of bill #92064\n"},
        {"ip-cm", "open as CLERK #1\ntag 1 #5\ncredit memo #1\nsave #5705\nopen as CLERK #84837\n"
                  "type row 1 \"99999.00\" #35014\n"},
        {"op-cm", "open as CLERK #1\ntag 1 #5\ncredit memo #1\nsave #55455\nopen as CLERK #39159\n"
                  "type row 3 \"99999.00\" #42922\n"},
    };
    for (const auto& c : cases) {
        const Outcome o = Replay(c.kind, c.steps);
        EXPECT_FALSE(o.failure) << c.kind << ": " << o.failure->key << ": " << o.failure->detail;
        std::string trace;
        for (const auto& line : o.trace)
            trace += line + "\n";
        EXPECT_NE(trace.find("(the control is off)"), std::string::npos) << c.kind << "\n" << trace;
    }
}


// Found by the random clerk, and mended: a saved out-patient claim, a late charge posted by billing, opened
// again and a credit memo issued over the saved computation shown: the window showed the insurer at nothing
// and the save stored the saved insurer shares (4,000.00 for the drugs). A memo holds the shares of a saved
// computation as of any other.
TEST(RandomClerkFound, ACreditMemoOverASavedComputationSavesWhatItShows) {
    const Outcome o = Replay("op-latecharges", "open as CLERK #1\ntag 1 #5\nsave #3\npost late charge 800 #4\n"
                                               "open as CLERK #23074\ncredit memo #2169\nsave #12332\n");
    EXPECT_FALSE(o.failure) << o.failure->key << ": " << o.failure->detail;
}


// Found by the random clerk, and mended: "Allocate Actual", then another number of days: the days compute
// room and board alone, and the computation dropped the whole bills of the other categories to their
// ceilings (drugs 0.00) while the grid kept showing them (2,560.00). The other categories keep their bills.
TEST(RandomClerkFound, DaysAfterAllocateActualKeepTheOtherCategoriesBills) {
    const Outcome o = Replay("ip-wez", "open as CLERK #73084\nallocate actual #26986\ndays 8 #68552\nsave #5\n");
    EXPECT_FALSE(o.failure) << o.failure->key << ": " << o.failure->detail;
}

// ---- The older schedule's window ---------------------------------------------------------------------------

// Its sequences make only the gestures the window has: no Search, package list, NONE, credit memo, cataract
// option, operation type, allocation or Recompute; a doctor's share typed reads back as itself.
TEST(RandomClerkHarness, OlderScheduleSequencesMakeTheWindowsOwnGestures) {
    const Op absent[] = {Op::Search,   Op::List,     Op::NoCaseRate,     Op::CreditMemo,   Op::Cataract,
                         Op::Operation, Op::Manual,  Op::HandAllocate,   Op::OverCase,     Op::AllocateActual,
                         Op::QtrvAllocate, Op::Recompute};
    int rvs = 0, shares = 0;
    for (const auto& kind : Kinds()) {
        if (kind.window != Window::Older) continue;
        for (std::uint64_t seed = 1; seed <= 60; ++seed)
            for (const Step& s : Generate(kind, seed)) {
                for (Op op : absent)
                    EXPECT_NE(s.op, op) << kind.name << " seed " << seed << ": " << Format(s);
                rvs += s.op == Op::Rvs;
                shares += s.op == Op::DoctorShare;
            }
    }
    EXPECT_GT(rvs, 0);
    EXPECT_GT(shares, 0);
    const std::string text = "doctor share row 2 1625 #4\nB: doctor share row 1 0 #5\n";
    const std::vector<Step> steps = ParseAll(text);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].op, Op::DoctorShare);
    EXPECT_EQ(steps[0].a, 2);
    EXPECT_EQ(steps[0].b, 1625);
    EXPECT_EQ(steps[1].ws, 1);
    EXPECT_EQ(Format(steps), text);
    EXPECT_EQ(GestureName(steps[0]), "doctor share");
}

// The older schedule's gestures on the demo's older claims keep every rule: case and member type (one
// without a schedule of its own, one without flat O.R. rates), days, tagging, the RVS picked, closed without
// a choice and taken away in the suite's RVS list (admitted before 1 April 2009) and in the RVS window (from
// then on), the doctors' roles and typed shares (one above the doctor's fee), typed insurer shares, Hosp
// Claim, save, reopen, Part 3 and 4, Distribute, the tentative print, another clerk's saved claim and two
// workstations at once.
TEST(RandomClerkHarness, TheOlderScheduleGesturesPassEveryCheck) {
    ExpectEachSequencePasses({
        {"old-c", "open as CLERK #1\ntag 3 #2\ncase type I #3\nmember type 1 #4\ndays 7 #5\nsave #6\n", "(stored)"},
        {"old-c", "open as CLERK #1\ntag 1 #9\nrvs 5 #2\nrvs 0 #3\ndoctor share row 1 1500 #4\nsave #5\nopen as CLERK #6\n",
         "window frmRVSList shown"},
        {"old-c", "open as CLERK #1\ntag 1 #9\nrvs 5 #2\nrvs remove #5\nesc in rvs #3\n", "took it away"},
        {"old-april", "open as CLERK #1\ntag 1 #9\nrvs 7 #2\nrvs 0 #3\nesc in rvs #4\nsave #5\n", "window frmRVS shown"},
        {"old-rvs", "open as CLERK #1\ndoctor share row 1 99999 #2\ndoctor role row 1 item 3 #3\nsave #4\n",
         "the share shows \"6000.00\""},
        {"old-i", "open as CLERK #1\ntag 2 #2\ntype row 2 \"99999.00\" #3\nleave grid #4\ntype row 1 40% of bill #5\n"
                  "print part 3 and 4 #6\n",
         "frmView"},
        {"old-noschedule", "open as CLERK #1\ntag 1 #9\nmember type 0 #2\ncase type C #3\nmember type 6 #4\nsave #5\n",
         "(stored)"},
        {"old-noflat", "open as CLERK #1\ntag 1 #9\ncase type D #2\nrvs 3 #3\nsave #4\n", "(stored)"},
        {"old-saved", "open as CLERK #1\ncase type O #2\ndays down #3\ndistribute #4\n", ""},
        {"old-twoclerks", "open as CLERK #1\ntag 1 #2\ncase type I #3\nsave #4\nclose #5\n", ""},
        {"old-unclaimed", "open as CLERK #1\nhosp claim yes #2\nsave #3\nopen as CLERK #4\nhosp claim no #5\nsave #6\n",
         ""},
        {"old-race", "open as CLERK #1\nB: open as SUPER #2\ntag 1 #3\nsave #4\nB: rvs 4 #5\nB: save #6\n", ""},
        {"old-qtrv", "open as CLERK #1\nupdate charges 2 #2\ncase type C #3\ntentative print #4\nsave #5\n", "(stored)"},
    }, false);
}

// The checks catch a wrong older-schedule window by their rules: a drugs share above the older schedule's
// ceiling, a computation on a ceiling other than the schedule's, a doctor's share above the doctor's fee,
// and a save that stored another RVS, RUV or case type than the window held.
TEST(RandomClerkHarness, ThePlantedFaultsOfTheOlderScheduleWindowAreReported) {
    ExpectEachPlantedFaultReported({
        {"drugs above the ceiling of an intensive case", "old-i", "open as CLERK #1\ntag 1 #5\ncase type I #2\n", 2,
         [](ui::Form& f, int) {
             // Member type 1's intensive drugs ceiling is 4,000.00: a peso more, taken from the patient.
             auto& w = dynamic_cast<compute::frmMedComputation&>(f);
             for (int r : {2, 5}) {
                 w.geCompute.TextMatrix(r, 2, Money(Amount(w.geCompute.TextMatrix(r, 2)).value_or(0) + 1));
                 w.geCompute.TextMatrix(r, 3, Money(Amount(w.geCompute.TextMatrix(r, 3)).value_or(0) - 1));
             }
         },
         "older schedule: an insurer share above the ceiling of the schedule in force (after case type)"},
        {"the computation on another schedule's ceiling", "old-i", "open as CLERK #1\ntag 1 #5\ncase type I #2\n", 2,
         [](ui::Form&, int) {
             app::Connection().Execute("Update Medicare..tbMedTypeSchedule set DrugsCeiling = 1000000 where "
                                       "TypeCode = 1 and CaseClass = 'I'");
         },
         "older schedule: the computation took a ceiling other than the schedule's (after case type)"},
        {"a doctor's share above the fee", "old-c", "open as CLERK #1\ntag 1 #5\ndoctor share row 1 100 #2\n", 2,
         [](ui::Form& f, int) {
             auto& w = dynamic_cast<compute::frmMedComputation&>(f);
             const double fee = Amount(w.geDoctor.TextMatrix(1, compute::common::colActual)).value_or(0);
             w.geDoctor.TextMatrix(1, compute::common::colPhilHealth, Money(fee + 1));
         },
         "older schedule: a doctor's share is outside the doctor's fee (after doctor share)"},
    });
    ExpectStoredFieldsReported("old-c", "open as CLERK #1\ntag 1 #9\nrvs 5 #2\ncase type I #3\nsave #4\n", 4, "08000303",
                               "older schedule: ",
                               {{"RVS = '99999'", "RVS stored \"99999\""},
                                {"RUV = 77", "RUV stored \"77.00\""},
                                {"CaseType = 'D'", "CaseType stored \"D\""}});
}

// Found by the random clerk, and mended: a saved claim shown again, then a member type without a schedule of
// its own (or another number of days under one): the clerk was told the amounts were not changed, and the
// grid kept the saved shares, but the computation had dropped them (room and board 1,200.00 shown, 0.00
// computed), so the save would have stored another computation than the one shown. The saved amounts stand.
TEST(RandomClerkFound, AMemberTypeWithoutAScheduleLeavesASavedClaimsAmountsAsShown) {
    for (const auto& [kind, steps] : std::vector<std::pair<const char*, const char*>>{
             {"old-unclaimed", "open as CLERK #20424\nmember type 2 #8157\nsave #3\n"},
             {"old-d", "open as CLERK #1\ntag 3 #5\nmember type 5 #97132\nsave #959\nopen as CLERK #50791\n"
                       "days down #54514\n"},
         }) {
        const Outcome o = Replay(kind, steps);
        EXPECT_FALSE(o.failure) << kind << ": " << o.failure->key << ": " << o.failure->detail << "\n" << TraceOf(o);
    }
}

// Found by the random clerk, and mended: every opening of the older window broke the rule that the controls
// are one function of the claim's state: "&Add" was offered to the clerk who may change the computation but
// nothing handled it, so it stood off. It adds a doctor row now.
TEST(RandomClerkFound, TheOlderWindowsAddIsOfferedAndHandled) {
    const Outcome o = Replay("old-o", "open as CLERK #1\ndoctor look-up row 1 pick 2 #2\nsave #3\n");
    EXPECT_FALSE(o.failure) << o.failure->key << ": " << o.failure->detail << "\n" << TraceOf(o);
}

// ---- The older schedule's out-patient window ------------------------------------------------------------

// Its sequences make only the gestures the window has: no Search, package list, NONE, credit memo, days,
// operation type, package box, allocation or Recompute; the cataract option, the RVS and the doctors'
// shares typed in their own column are played.
TEST(RandomClerkHarness, OlderOutPatientSequencesMakeTheWindowsOwnGestures) {
    const Op absent[] = {Op::Search,       Op::List,     Op::NoCaseRate, Op::CreditMemo,     Op::Days,
                         Op::Operation,    Op::Manual,   Op::HandAllocate, Op::OverCase,   Op::AllocateActual,
                         Op::QtrvAllocate, Op::Recompute, Op::PackageBox};
    std::map<Op, int> played;
    for (const auto& kind : Kinds()) {
        if (kind.window != Window::OlderOutPatient) continue;
        for (std::uint64_t seed = 1; seed <= 60; ++seed)
            for (const Step& s : Generate(kind, seed)) {
                for (Op op : absent)
                    EXPECT_NE(s.op, op) << kind.name << " seed " << seed << ": " << Format(s);
                ++played[s.op];
            }
    }
    for (Op op : {Op::Rvs, Op::RvsRemove, Op::DoctorShare, Op::Cataract, Op::CaseType, Op::MemberType, Op::Type,
                  Op::Tag, Op::Save, Op::Print34, Op::Distribute})
        EXPECT_GT(played[op], 0) << GestureName(Step{op});
}

// The older out-patient gestures on the demo's older visits keep every rule: case and member type, tagging
// and tagging again, the cataract option, the RVS picked, closed without a choice and taken away in the
// suite's RVS list (before 1 April 2009) and in the RVS window (from that day), the doctors' roles and typed
// shares (one above the doctor's fee), insurer shares typed within the bill and not, save, reopen, Part 3
// and 4, Distribute, the tentative print, a visit without bill lines, a late visit, another clerk's saved
// visit and two workstations at once.
TEST(RandomClerkHarness, TheOlderOutPatientGesturesPassEveryCheck) {
    ExpectEachSequencePasses({
        {"oop-or", "open as CLERK #1\ncase type O #8\ntag 3 #2\ncase type I #3\nmember type 1 #4\ncase type D #5\nsave #6\n",
         "(stored)"},
        {"oop-or", "open as CLERK #1\ncase type O #8\ntag 1 #9\nrvs 5 #2\nrvs 0 #3\ndoctor share row 1 1500 #4\nsave #5\n"
                   "open as CLERK #6\n",
         "window frmRVSList shown"},
        {"oop-or", "open as CLERK #1\ncase type O #8\ntag 1 #9\nrvs 5 #2\nrvs remove #5\nesc in rvs #3\n", "took it away"},
        {"oop-april", "open as CLERK #1\ncase type O #8\ntag 1 #9\nrvs 7 #2\nrvs 0 #3\nesc in rvs #4\nsave #5\n",
         "window frmRVS shown"},
        {"oop-saved", "open as CLERK #1\ndoctor share row 1 99999 #2\ndoctor role row 1 item 3 #3\nsave #4\n",
         "the share shows \"6000.00\""},
        {"oop-or", "open as CLERK #1\ncase type O #8\ntag 2 #2\ntype row 1 \"99999.00\" #3\nleave grid #4\ntype row 2 40% of bill #5\n"
                   "type row 3 \"1O0.00\" #6\nprint part 3 and 4 #7\n",
         "frmView"},
        {"oop-or", "open as CLERK #1\ncase type O #8\ncataract yes #2\nsave #3\nopen as CLERK #4\ncataract no #5\ntag 2 #6\nsave #7\n",
         "(stored)"},
        {"oop-o", "open as CLERK #1\ncase type O #8\ntag 2 #2\ntag 1 #3\ncase type C #4\ntentative print #5\nsave #6\n", "(stored)"},
        {"oop-saved", "open as CLERK #1\ncase type O #2\ndistribute #3\n", ""},
        {"oop-distribute", "open as CLERK #1\ncase type O #8\ntag 1 #5\ncase type O #2\ndistribute #3\n", ""},
        {"oop-twoclerks", "open as CLERK #1\ntag 1 #2\ncase type I #3\nsave #4\nprint part 3 and 4 #5\nclose #6\n",
         ""},
        {"oop-nobill", "open as CLERK #1\ncase type C #2\nsave #3\n", ""},
        {"oop-late", "open as CLERK #1\ncase type O #8\nlate submission #2\ntag 1 #3\nsave #4\nopen as CLERK #5\n", ""},
        {"oop-race", "open as CLERK #1\ncase type O #8\nB: open as SUPER #2\ntag 1 #3\nsave #4\nB: rvs 4 #5\nB: save #6\n", ""},
    }, false);
}

// The checks catch a wrong older out-patient window by their rules: an O.R. share above the flat rate of the
// case, a computation on a ceiling other than the schedule's, a doctor's share above the doctor's fee, and a
// save that stored another RVS, RUV, case type or cataract mark than the window held.
TEST(RandomClerkHarness, ThePlantedFaultsOfTheOlderOutPatientWindowAreReported) {
    ExpectEachPlantedFaultReported({
        {"the O.R. above the flat rate of an ordinary case", "oop-or", "open as CLERK #1\ntag 1 #5\ncase type O #2\n",
         2,
         [](ui::Form& f, int) {
             // Member type 1's flat O.R. rate of an ordinary case is 1,000.00: a peso more, taken from the
             // patient.
             auto& w = dynamic_cast<compute::frmMedComputationOP&>(f);
             for (int r : {3, 4}) {
                 w.geCompute.TextMatrix(r, 2, Money(Amount(w.geCompute.TextMatrix(r, 2)).value_or(0) + 1));
                 w.geCompute.TextMatrix(r, 3, Money(Amount(w.geCompute.TextMatrix(r, 3)).value_or(0) - 1));
             }
         },
         "older out-patient: the O.R. share is above the flat rate of the case (after case type)"},
        {"the computation on another schedule's ceiling", "oop-or", "open as CLERK #1\ntag 1 #5\ncase type I #2\n", 2,
         [](ui::Form&, int) {
             app::Connection().Execute("Update Medicare..tbMedTypeSchedule set DrugsCeiling = 1000000 where "
                                       "TypeCode = 1 and CaseClass = 'I'");
         },
         "older out-patient: the computation took a ceiling other than the schedule's (after case type)"},
        {"the computation on another flat O.R. rate", "oop-or", "open as CLERK #1\ntag 1 #5\ncase type I #2\n", 2,
         [](ui::Form&, int) {
             app::Connection().Execute("Update Medicare..tbMedTypeORRate set Rate = 100 where TypeCode = 1 and "
                                       "CaseNumber = 2");
         },
         "older out-patient: the computation took an O.R. ceiling other than the flat rate of the case (after case "
         "type)"},
        {"a doctor's share above the fee", "oop-or", "open as CLERK #1\ntag 1 #5\ndoctor share row 1 100 #2\n", 2,
         [](ui::Form& f, int) {
             auto& w = dynamic_cast<compute::frmMedComputationOP&>(f);
             const double fee = Amount(w.geDoctor.TextMatrix(1, compute::common::colActual)).value_or(0);
             w.geDoctor.TextMatrix(1, compute::common::colPhilHealth, Money(fee + 1));
         },
         "older out-patient: a doctor's share is outside the doctor's fee (after doctor share)"},
    });
    ExpectStoredFieldsReported("oop-or", "open as CLERK #1\ncase type I #3\ntag 1 #9\nrvs 5 #2\nsave #4\n", 4,
                               "08000351B", "older out-patient: ",
                               {{"RVS = '99999'", "RVS stored \"99999\""},
                                {"RUV = 77", "RUV stored \"77.00\""},
                                {"CaseType = 'D'", "CaseType stored \"D\""},
                                {"isCataract = 1", "isCataract stored \"1\""}});
}

// Found by the random clerk, and mended in the computation model: at a hospital that does not tag, nobody
// tags, and a visit of 1,500 / 1,200 / 3,000 under the intensive case type (SSS: drugs 4,000, others 3,000,
// the O.R. 2,000 by the flat rate) showed the insurer 0.00 in every category and saved the patient the whole
// bill. Now 1,500 / 1,200 / 2,000, saved and opened again as shown.
TEST(RandomClerkFound, AtAHospitalThatDoesNotTagTheSharesAreTheLowestOfCeilingAndBill) {
    const Outcome o = Replay("oop-notag", "open as CLERK #1\ncase type I #2\nsave #3\nopen as CLERK #4\n");
    EXPECT_FALSE(o.failure) << o.failure->key << ": " << o.failure->detail << "\n" << TraceOf(o);
}

// Found by the random clerk, and mended: a visit saved before a case type was chosen (Part 3 and 4,
// Distribute or Save; shown in the same window or opened again), then one case type chosen and another: the
// first showed the saved computation with its ceilings, the second computed nothing, and a tagging
// afterwards priced the O.R. by the first case type's flat rate: under "Ordinary" (1,000.00) the insurer took
// the whole O.R. bill of 3,000.00 by the super catastrophic rate of 8,000.00. The second case type asks, as
// over a saved case type.
TEST(RandomClerkFound, ASecondCaseTypeOverAComputationSavedWithoutOneAsksAndComputesUnderIt) {
    for (const auto& [kind, steps] : std::vector<std::pair<const char*, const char*>>{
             {"oop-distribute", "open as CLERK #1\ndistribute #90176\ncase type D #70851\ncase type O #11398\n"
                                "update charges 5 #4602\n"},
             {"oop-notice", "open as CLERK #1\ntag 3 #5\nprint part 3 and 4 #17626\ncase type I #34117\n"
                            "case type D #27672\ntag 1 #89703\n"},
             {"oop-april", "open as CLERK #1\ntag 3 #5\nsave #23617\nopen as CLERK #14734\ncase type I #9198\n"
                           "case type D #34790\nupdate charges 0 #50805\n"},
         }) {
        const Outcome o = Replay(kind, steps);
        EXPECT_FALSE(o.failure) << kind << ": " << o.failure->key << ": " << o.failure->detail << "\n" << TraceOf(o);
    }
}

// Found by the random clerk, and mended: the RVS 47610 at 150 units gave the surgeon's row 6,000.00; another
// doctor looked up on it and made "Physician" on the roles menu kept the share, which the doctors' fees
// still held as the surgeon's RVU share, now above the limit of a role other than the surgeon's (5,000.00):
// their rules broke inside the gesture. The share stands as shown, no longer the rule's.
TEST(RandomClerkFound, ASurgeonsRvuShareMadeAPhysiciansStandsAsShown) {
    const Outcome o = Replay("oop-distribute", "open as CLERK #1\ntag 3 #5\nrvs 40 #31898\n"
                                               "doctor look-up row 3 pick 5 #73845\ndoctor role row 1 item 2 #43087\n");
    EXPECT_FALSE(o.failure) << o.failure->key << ": " << o.failure->detail << "\n" << TraceOf(o);
}

} // namespace
} // namespace clerktest
