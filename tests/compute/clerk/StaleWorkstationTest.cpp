// Two workstations on one claim, the same clerk at both: workstation B has the claim open when workstation A
// saves it (its own case rate, another than B's), has the server tag its charges afresh, tags them again or
// saves the claim from another window (its entry, a transmittal), or billing posts a late charge. B's Save,
// "Part 3 and 4" (which saves first, where it does) and Distribute then either store, over nothing A did
// after B opened the claim, or tell the clerk why they did not: never nothing at all. Every window, under the
// hospital profiles its opening branches on (the demo's tagging, no tagging, the item tagging window "2",
// the late-charge window "3", QTRV, a hospital that allocates packages by hand). The random clerk plays each
// sequence through the real windows and checks all its rules after every step (among them: no save runs
// over the other workstation's later one, and a refused save leaves what is stored as it was).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/clerk/RandomClerk.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/db/RecordStamp.h"

namespace clerktest {
namespace {

// The hospital settings a row's kind adds to its claim's.
constexpr const char* kNoTagging = "UPDATE tbMedHospital SET isAllowSlashing = 0;";
constexpr const char* kLateCharges = "UPDATE tbMedHospital SET SlashingForm = '3';";

struct ClaimWindow {
    const char* name;
    Window window;
    const char* idNum;
    const char* client;
    std::string setup;
    // What each workstation does first, so that its Save is on: A's steps, and B's (with "B: ").
    const char* aReady;
    const char* bReady;
};

// Where another window of A's saved the claim (the entry window, a transmittal), only the claim's stamp
// moves.
struct Stale {
    const char* what;
    const char* aDoes; // A's gestures once A got ready ("" for a save by another window)
    const char* bDoes; // B's gesture, the one checked
    // B gets ready before A acts (tagging that A's act makes stale), rather than after A saved (the same
    // clerk's tagging on B would make A's computation stale, and A's save would be refused instead).
    bool bFirst;
};

const ClaimWindow kWindows[] = {
    {"all-case-rate in-patient", Window::InPatient, "24000160", "DEMO", kUpdateCharges,
     "tag 1 #5\nsearch 1 pick 1 x1 #2\n", "B: tag 1 #6\nB: search 1 pick 2 x1 #7\n"},
    {"all-case-rate in-patient, QTRV", Window::InPatient, "24000160", "QTRV",
     std::string(kUpdateCharges) + kItemTagging, "tag 1 #5\nsearch 1 pick 1 x1 #2\n",
     "B: tag 1 #6\nB: search 1 pick 2 x1 #7\n"},
    {"all-case-rate in-patient, no tagging", Window::InPatient, "24000160", "DEMO", kNoTagging,
     "search 1 pick 1 x1 #2\n", "B: search 1 pick 2 x1 #7\n"},
    {"all-case-rate out-patient", Window::OutPatient, "24000570B", "DEMO", kUpdateCharges,
     "tag 1 #5\nlist 1 entry 1 #2\n", "B: tag 1 #6\nB: list 1 entry 2 #7\n"},
    {"all-case-rate out-patient, QTRV", Window::OutPatient, "24000570B", "QTRV",
     std::string(kUpdateCharges) + kItemTagging, "tag 1 #5\nlist 1 entry 1 #2\n",
     "B: tag 1 #6\nB: list 1 entry 2 #7\n"},
    {"all-case-rate out-patient, no tagging", Window::OutPatient, "24000570B", "DEMO", kNoTagging,
     "list 1 entry 1 #2\n", "B: list 1 entry 2 #7\n"},
    {"older in-patient", Window::Older, "08000301", "DEMO", kUpdateCharges, "tag 3 #5\n", "B: tag 3 #6\n"},
    {"older in-patient, form 2", Window::Older, "08000301", "QTRV",
     std::string(kUpdateCharges) + kItemTagging, "tag 3 #5\n", "B: tag 3 #6\n"},
    {"older in-patient, no tagging", Window::Older, "08000301", "DEMO", kNoTagging, "case type I #2\n",
     "B: case type C #3\n"},
    {"older out-patient", Window::OlderOutPatient, "08000351B", "DEMO", kUpdateCharges,
     "case type O #2\ntag 3 #5\n", "B: case type O #3\nB: tag 3 #6\n"},
    {"New-rules in-patient", Window::NewRules, "13000501", "DEMO",
     std::string(kNewRulesClaimed) + kUpdateCharges, "tag 1 #5\nlist 1 entry 6 #2\ntag 1 #5\n",
     "B: tag 1 #6\nB: list 1 entry 7 #3\n"},
    {"New-rules in-patient, late-charge window", Window::NewRules, "13000501", "DEMO",
     std::string(kNewRulesClaimed) + kUpdateCharges + kLateCharges, "tag 1 #5\n", "B: tag 1 #6\n"},
    {"New-rules in-patient, allocated by hand", Window::NewRules, "13000501", "YQB",
     kNewRulesClaimed,
     "tag 1 #5\nlist 1 entry 4 #2\nmanual 3 #4\nallocate by hand 50% #5\n",
     "B: tag 1 #6\nB: list 1 entry 4 #3\nB: manual 3 #4\nB: allocate by hand 100% #5\n"},
    {"New-rules out-patient", Window::NewRulesOutPatient, "12000651B", "DEMO", "",
     "tag 1 #5\ncase type I #2\n", "B: tag 1 #6\nB: case type C #3\n"},
    {"New-rules out-patient, form 2", Window::NewRulesOutPatient, "12000651B", "DEMO", kItemTagging,
     "tag 1 #5\ncase type I #2\n", "B: tag 1 #6\nB: case type C #3\n"},
    {"New-rules out-patient, no tagging", Window::NewRulesOutPatient, "12000651B", "DEMO", kNoTagging,
     "case type I #2\n", "B: case type C #3\n"},
};

const Stale kStale[] = {
    {"A saved it", "save #11\n", "B: save #12\n", false},
    {"A saved it, then B's Part 3 and 4", "save #11\n", "B: print part 3 and 4 #12\n", false},
    {"A saved it, then B's Distribute", "save #11\n", "B: distribute #12\n", false},
    // Where tagged charges do not open Save (QTRV), "Part 3 and 4" saves.
    {"A saved it with Part 3 and 4", "print part 3 and 4 #11\n", "B: print part 3 and 4 #12\n", false},
    {"A had the server tag it afresh", "recompute #11\n", "B: save #12\n", true},
    {"A tagged its charges again", "tag 2 #11\n", "B: save #12\n", true},
    {"billing posted a late charge", "post late charge 800 #11\n", "B: save #12\n", true},
    {"A saved it from another window", "", "B: save #12\n", true},
    {"A saved it from another window, then B's Part 3 and 4", "", "B: print part 3 and 4 #12\n", true},
    {"A saved it from another window, then B's Distribute", "", "B: distribute #12\n", true},
};

// What the claim's computation row holds, and how many saves its log counts.
std::string StoredRowOf(const std::string& idNum) {
    db::Connection& c = app::Connection();
    std::string out;
    auto rs = c.Open("select MedRoomBoard, MedDrug, MedOthers, MedOR, UserID, PackageID, CaseType from "
                     "Medicare..tbMedActual where IDNum = " +
                     db::Quote(idNum));
    for (; !rs.IsEOF(); rs.MoveNext())
        for (int f = 0; f < 7; ++f)
            out += (rs.Fields(f).IsNull() ? std::string("null") : rs.Fields(f).Text()) + "|";
    auto log = c.Open("select count(*) from Medicare..tbMedComputedLog where IDNum = " + db::Quote(idNum));
    return out + "log " + log.Fields(0).Text();
}

// Another window of A's (the claim's entry, a transmittal) saved the claim: its stamp moves, as every save of
// the claim moves it; a claim never entered gets its header row.
void SavedByAnotherWindow(const std::string& idNum) {
    db::Connection& c = app::Connection();
    const db::StampedRecord claim = db::StampedRecord::Claim(idNum);
    if (db::RecordStamps::Current(c, claim) < 0)
        c.Execute("Insert into Medicare..tbMedPatient (IDNum, LastSavedStamp) values (" + db::Quote(idNum) +
                  ", 1)");
    else
        db::RecordStamps::CountUp(c, claim);
}

TEST(StaleWorkstation, EachGestureStoresOrSaysWhy) {
    for (const ClaimWindow& win : kWindows)
        for (const Stale& stale : kStale) {
            const Kind kind = TwoClerks(MakeKind(std::string("stale ") + win.name, win.name, win.window,
                                                 win.idNum, win.client, win.setup),
                                        "");
            const std::string ready = stale.bFirst ? std::string(win.aReady) + win.bReady + stale.aDoes
                                                   : std::string(win.aReady) + stale.aDoes + win.bReady;
            const std::string steps = "open as CLERK #1\nB: open as CLERK #2\n" + ready + stale.bDoes;
            const std::vector<Step> parsed = ParseAll(steps);
            const int last = static_cast<int>(parsed.size()) - 1;
            std::string before, after;
            const Outcome o = Play(kind, parsed, [&](ui::Form&, int step) {
                if (*stale.aDoes == 0 && step == last - 1) SavedByAnotherWindow(win.idNum);
                if (step == last - 1) before = StoredRowOf(win.idNum);
                if (step == last) after = StoredRowOf(win.idNum);
            });
            std::string trace;
            for (const std::string& line : o.trace)
                trace += line + "\n";
            const std::string context = std::string(win.name) + ", " + stale.what + ":\n" + trace;
            EXPECT_FALSE(o.failure) << o.failure->key << ": " << o.failure->detail << "\n" << context;
            ASSERT_FALSE(o.trace.empty()) << context;
            const std::string& told = o.trace.back();
            const bool said = told.find("box \"") != std::string::npos;
            const bool off = told.find("(the control is off)") != std::string::npos;
            const bool stored = after != before;
            // A print of what is stored (the all-case-rate in-patient window's "Part 3 and 4" saves nothing)
            // shows its preview.
            const bool printed = told.find("window frmView shown") != std::string::npos;
            EXPECT_TRUE(said || off || stored || printed) << "B's gesture stored nothing and said nothing\n"
                                                          << context;
            // The save of another window moved only the claim's stamp, which the random clerk does not see:
            // B's save would run over it.
            if (*stale.aDoes == 0) EXPECT_FALSE(stored) << "B saved over A's later save\n" << context;
        }
}

} // namespace
} // namespace clerktest
