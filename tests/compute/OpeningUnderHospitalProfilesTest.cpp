// The six computation windows opened from the main window's lists as a clerk opens them, at the hospital
// the program loads (its settings row read by start-up's own loaders) and under each hospital setting their
// opening branches on: no tagging, tagging in the default window (form "1") or in the item tagging window
// (form "2"), the hospital whose tagged charges do not open Save (QTRV) and the one that allocates packages
// by hand (YQB); and in each state of a claim: never computed, saved by this clerk, saved by another clerk,
// a saved cataract case, no charges at all, charges tagged on an earlier day, charges tagged now in the
// window (and, for the older in-patient window, whose opening follows the clerk's tagging rather than who
// saved, the clerk's own computation with the clerk's charges tagged). What Save, "Part 3 and 4", "Slashing" and the computation frames show at the opening, and after
// the clerk's first choice of a case type; each row names the rule it follows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/Shared.h"
#include "compute/MainWindowRoad.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/common/Buttons.h"
#include "compute/newrules/frmMedComputationNew.h"
#include "compute/newrules/frmMedComputationOPNew.h"
#include "compute/older/frmMedComputation.h"
#include "compute/older/frmMedComputationOP.h"
#include "compute/tagging/frmSlashing.h"
#include "compute/tagging/frmSlashingNew.h"
#include "platform/db/Quote.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Text.h"

namespace computetest {
namespace {

using namespace compute;

// Names the window under test at run time; the test body turns each value into the matching window
// class and its name. ClaimOf and one NameOf overload switch on it too, so a new window needs a
// case in all three places. The switch in the test body has no default: a value without a case
// there would call no Play and check nothing.
enum class Win { OlderIn, NewIn, AcrIn, OlderOut, NewOut, AcrOut };
// The hospital setting a row runs under. Demo takes its tagging from the settings row, while the
// other five have it written by SetUp. Qtrv and Yqb get the same tagging values as FormOne and
// differ from it only in the client code the constructor sets, so a difference between their rows
// and the FormOne rows comes from that code.
enum class Profile { Demo, NoTagging, FormOne, FormTwo, Qtrv, Yqb };
// How the claim stands when the window shows it. All states but TaggedNow are made before the
// window opens, by the demo data with or without seed statements; TaggedNow is made by Play
// clicking through the tagging window, and it starts from the same claim as NeverComputed wherever
// a window has both. SavedTagged has a claim for the older in-patient window only.
enum class State { NeverComputed, SavedHere, SavedTagged, SavedByAnother, Cataract, NoCharges, TaggedEarlier, TaggedNow };

// The three NameOf overloads supply the parts of each test's name and of the text gtest prints for
// a row. gtest accepts only letters, digits and underscores in a parameter name, so these texts
// must stay free of spaces and punctuation, and they must differ within one enum or two rows would
// end up with the same name.
const char* NameOf(Win w) {
    switch (w) {
    case Win::OlderIn: return "OlderIn";
    case Win::NewIn: return "NewIn";
    case Win::AcrIn: return "AcrIn";
    case Win::OlderOut: return "OlderOut";
    case Win::NewOut: return "NewOut";
    case Win::AcrOut: return "AcrOut";
    }
    // Reached only for a value outside the enumerators, since each case returns. With no default
    // in the switch, a compiler that warns about unhandled enumerators can point here when Win
    // grows.
    return "";
}
// Picked by argument type: scoped enums do not convert to each other or to int, so a Profile can't
// land in the overload for Win or State by mistake.
const char* NameOf(Profile p) {
    switch (p) {
    case Profile::Demo: return "Demo";
    case Profile::NoTagging: return "NoTagging";
    case Profile::FormOne: return "FormOne";
    case Profile::FormTwo: return "FormTwo";
    case Profile::Qtrv: return "Qtrv";
    case Profile::Yqb: return "Yqb";
    }
    return "";
}
// Gives the last part of a name. A row of AcrIn, FormTwo and TaggedNow is named
// AcrIn_FormTwo_TaggedNow in the test list and printed as AcrIn/FormTwo/TaggedNow by PrintTo.
const char* NameOf(State s) {
    switch (s) {
    case State::NeverComputed: return "NeverComputed";
    case State::SavedHere: return "SavedHere";
    case State::SavedTagged: return "SavedTagged";
    case State::SavedByAnother: return "SavedByAnother";
    case State::Cataract: return "Cataract";
    case State::NoCharges: return "NoCharges";
    case State::TaggedEarlier: return "TaggedEarlier";
    case State::TaggedNow: return "TaggedNow";
    }
    return "";
}

// What the clerk sees: Save, "Part 3 and 4", "Slashing", the computation frames (the hospital computation
// and the doctors).
struct Seen {
    // The rows fill these four by position, so {true, false, true, false} means Save and Slashing
    // open, with Part 3 and 4 and the frames closed. As all four are bool, changing their order
    // would still compile and would silently change the meaning of every row, and of the value
    // SeenIn returns.
    bool save, print34, slashing, frames;
    bool operator==(const Seen&) const = default;
};
// Turns the flags into a list of what is open. Play compares these texts rather than the structs,
// so a failing row reads as names instead of four booleans. The names differ and come in a fixed
// order, so two texts are equal exactly when the four flags are equal.
std::string Describe(const Seen& s) {
    std::string t;
    // Appends to t through a reference, putting the separator in front of a name only when one is
    // already there. For {true, false, true, false} the first call gives "Save", the second adds
    // nothing, the third finds t filled and gives "Save, Slashing", and the fourth leaves it so.
    auto add = [&t](bool on, const char* name) {
        if (!on) return;
        if (!t.empty()) t += ", ";
        t += name;
    };
    add(s.save, "Save");
    add(s.print34, "Part 3 and 4");
    add(s.slashing, "Slashing");
    add(s.frames, "frames");
    // A window with everything closed gets a word of its own, so that a failure message never
    // shows a blank where the expected or the actual state should be.
    return t.empty() ? "none" : t;
}

// One test parameter, filled by position in kRows. The first three fields choose the window class,
// the set-up and the claim, and together they form the test's name, so no two rows may share all
// three. The last two are the expected results, compared separately.
struct Row {
    Win win;
    Profile profile;
    State state;
    // Points to a string literal, which lives as long as the program, so the copies gtest makes of
    // a Row stay valid. Play prints it when either comparison fails; it has no effect on what is
    // run or expected.
    const char* rule; // the rule the row follows
    Seen opened;      // at the opening (for a claim tagged now: once the tagging window has closed)
    // Read even when the clerk has nothing to choose, in which case it equals the opening. Where
    // the choice matters the two differ: a saved cataract case in the all-case-rate in-patient
    // window at the demo hospital goes from frames only, {false, false, false, true}, to Slashing
    // and frames, {false, false, true, true}.
    Seen chosen;      // after the clerk's first choice of a case type
};

// gtest finds this function through the namespace of its argument, so it has to stay in the same
// namespace as Row. Without it gtest would print the parameter of a failing test as the raw bytes
// of the struct.
void PrintTo(const Row& r, std::ostream* os) {
    *os << NameOf(r.win) << "/" << NameOf(r.profile) << "/" << NameOf(r.state);
}

// Whether the package file lets the charges of the claim's stored package be tagged: the package the
// computation was saved with, "no package" ("1", a row of the file too) when none was.
bool StoredPackageTags(const std::string& idNum) {
    // The starting value stands for "no package" and survives in three cases: the claim has no
    // saved computation, the saved package is null or blank, or it is "0".
    std::string package = "1";
    // isnull turns a null package into an empty text in the query itself, so the code below has
    // one blank case to test instead of two.
    db::Recordset saved = app::Connection().Open(
        "Select isnull(PackageID,'') PackageID From Medicare..tbMedActual Where IDNum = " + db::Quote(idNum));
    // A claim that was never computed has no row here. It skips the block and is judged by package
    // "1", which is how the never computed claims reach an answer at all.
    if (!saved.IsEOF()) {
        const std::string id = rt::Trim(saved.Fields("PackageID").Text());
        // Replaces the default only with a real package number. A stored "12" with spaces around
        // it is trimmed first and becomes "12"; a stored "0" or a text of spaces leaves "1" in
        // place.
        if (!id.empty() && id != "0") package = id;
    }
    // The second query looks up the flag of the package found above. It runs for package "1" as
    // well, so the package file must hold a row for that number too.
    db::Recordset row = app::Connection().Open(
        "Select IsAllowSlashing From Medicare..tbMedPackage Where PackageID = " + db::Quote(package));
    // An EXPECT and not an ASSERT, because the fatal macros return without a value and so can't be
    // used in a function that returns bool. The message names the package and the claim, which
    // tells whether the claim's seed or the package file is to be looked at.
    EXPECT_FALSE(row.IsEOF()) << "package " << package << " of " << idNum << " is in the package file";
    // The failure is already recorded above, so this only keeps the flag from being read out of an
    // empty recordset. The false returned is a placeholder, not an answer about the package.
    if (row.IsEOF()) return false;
    const rt::Value& flag = row.Fields("IsAllowSlashing");
    // Only a flag that is present, can be read as a boolean and is true counts as tagged; null and
    // unreadable values count as not tagged. The order of the tests matters: the first two guard
    // the dereference in the third.
    return !flag.IsNull() && flag.AsBoolean() && *flag.AsBoolean();
}

// The claim of each window in each state, and what makes it so on the demo data.
struct Claim {
    // An empty number marks a combination for which there is no claim. Play refuses it with a
    // fatal failure, so a row added to kRows for such a combination fails by name instead of
    // opening some other claim.
    const char* idNum;
    // Only the in-patient branch of Play reads this, as the text for the list's search. The
    // out-patient entries repeat the visit's number here, and Play hands idNum itself to the list,
    // so changing this field alone has no effect for them.
    const char* search; // the patient's last name (in-patients), the visit's number (out-patients)
    // Statements Play runs in this order before the window is opened. An empty list means that the
    // demo data already holds the claim in the wanted state.
    std::vector<std::string> seed;
};

// Chooses by window first and by state second. Several states share one claim and differ only in
// the seeds: 24000160 is used untouched for NeverComputed and loses its bill rows for NoCharges.
// The rows therefore need each test to start from the unchanged demo data; seeds left behind by
// one test would turn one state into another for the next.
Claim ClaimOf(Win w, State s) {
    // Makes a saved computation belong to the given user. It is an UPDATE, so it changes who saved
    // a computation but can't create one: the claim must already have a row in tbMedActual, or the
    // state would quietly stay "never computed". CLERK is the name used for the clerk at the
    // window, SUPER for another one.
    auto owner = [](const char* id, const char* user) {
        return "UPDATE tbMedActual SET UserID = '" + std::string(user) + "' WHERE IDNum = '" + id + "'";
    };
    // Empties the claim's charges from one table. The table is a parameter because in-patient
    // charges are deleted from tbBillDailyBill and out-patient ones from tbBillOPDailyOut; with
    // the wrong table the claim would keep its charges and the row would test another state.
    auto noBill = [](const char* id, const char* table) {
        return "DELETE FROM " + std::string(table) + " WHERE IDNum = '" + id + "'";
    };
    // Two statements, since the state needs both: the computation has to be the clerk's own and
    // has to carry the cataract flag. Without the first the window could treat it as another
    // clerk's, whose rows expect Save and the frames closed whatever the case. Both only update,
    // so a saved computation must exist.
    auto cataract = [&owner](const char* id) {
        return std::vector<std::string>{owner(id, "CLERK"),
                                        "UPDATE tbMedActual SET isCataract = 1 WHERE IDNum = '" + std::string(id) + "'"};
    };
    // Each inner switch returns for all eight states, so the breaks after them are passed only by
    // a value outside the enumerators. States a window does not have return an empty claim
    // explicitly, which keeps the gaps visible in the table.
    switch (w) {
    case Win::OlderIn:
        switch (s) {
        case State::NeverComputed:
        // Both states begin with the same untouched claim. What separates them is Play, which for
        // TaggedNow clicks through the tagging window before it takes the first reading.
        case State::TaggedNow: return {"08000304", "FLORES", {}};
        // The claim already has a saved computation in the demo data; the seed only makes the
        // clerk its owner. None of the clerk's charges are tagged under it, which is why this
        // window's rows expect Save closed here wherever the hospital tags.
        case State::SavedHere: return {"08000305", "GUEVARRA", {owner("08000305", "CLERK")}};
        // The clerk's own computation with the clerk's charges tagged (LUCERO's tagging, made this claim's).
        case State::SavedTagged:
            // Starts from the SavedHere claim and copies the tagged rows of 08000309 onto it. The
            // two column lists run in parallel, with two replaced values: the claim number in the
            // first place and 'I' as CaseType in the second to last. UserID is copied as it
            // stands, so the source rows must be the clerk's own. The source is also the
            // TaggedEarlier claim, so a change to its demo tagging affects both states.
            return {"08000305",
                    "GUEVARRA",
                    {owner("08000305", "CLERK"),
                     "INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, LocationID, Amount, "
                     "isCompensable, QtyAllowed, AmountAllowed, isHMO, SlashedDate, Description, Quantity, Position, "
                     "ItemType, CaseType, MedType) SELECT '08000305', UserID, Code, RevenueID, RefNum, LocationID, "
                     "Amount, isCompensable, QtyAllowed, AmountAllowed, isHMO, SlashedDate, Description, Quantity, "
                     "Position, ItemType, 'I', MedType FROM Medic_DumpCompensable WHERE IDNum = '08000309'"}};
        // A different claim from SavedHere, set to a user other than the clerk. The rows expect
        // its frames closed under every hospital setting, with only Slashing open where the
        // hospital tags.
        case State::SavedByAnother: return {"08000306", "HERNANDEZ", {owner("08000306", "SUPER")}};
        case State::Cataract: return {"", "", {}}; // the older in-patient window has no cataract case
        // Removing the bill matters to this window in particular: where the hospital tags, its
        // rows expect Save to go from closed, as in NeverComputed, to open, because nothing is
        // left that would have to be tagged first.
        case State::NoCharges: return {"08000302", "DELOS SANTOS", {noBill("08000302", "tbBillDailyBill")}};
        // Needs no seed, since the demo data holds this claim's tagging already. Which form the
        // hospital uses decides the outcome: the form 1 rows expect only Slashing open, the form 2
        // row expects Save, Part 3 and 4, Slashing and the frames.
        case State::TaggedEarlier: return {"08000309", "LUCERO", {}};
        }
        break;
    case Win::NewIn:
        switch (s) {
        case State::NeverComputed:
        // As in the older window, the claim is left untouched for both states and only Play's
        // tagging step tells them apart.
        case State::TaggedNow: return {"13000501", "ALCANTARA", {}};
        // SavedByAnother below uses this same claim with SUPER in place of CLERK. The owner is
        // therefore the only thing that differs between the two, and any difference between their
        // rows is due to it.
        case State::SavedHere: return {"13000505", "ESGUERRA", {owner("13000505", "CLERK")}};
        // No claim for a computation both saved and tagged: the state is there for the older
        // in-patient window, whose Save follows the tagging. The empty number makes Play stop if a
        // row asks for it.
        case State::SavedTagged: return {"", "", {}};
        case State::SavedByAnother: return {"13000505", "ESGUERRA", {owner("13000505", "SUPER")}};
        // A saved claim of its own, not the one used for SavedHere. The rows expect the cataract
        // flag to close Slashing and open Save and Part 3 and 4 where the hospital tags, except
        // where packages are allocated by hand.
        case State::Cataract: return {"13000507", "GATCHALIAN", cataract("13000507")};
        // Another claim than the one for NeverComputed, with its charges removed. Unlike the older
        // in-patient window, this one is expected to open the same way with or without charges:
        // {false, false, true, false} where the hospital tags by form 1 or 2.
        case State::NoCharges: return {"13000502", "BALTAZAR", {noBill("13000502", "tbBillDailyBill")}};
        case State::TaggedEarlier: return {"13000512", "QUISUMBING", {}};
        }
        break;
    case Win::AcrIn:
        switch (s) {
        case State::NeverComputed:
        case State::TaggedNow: return {"24000160", "VILLAROMAN", {}};
        // The three saved states of this window all use this claim and set its owner explicitly
        // each time. The Cataract entry adds the flag to the same ownership, so comparing its rows
        // with the SavedHere rows shows the effect of the flag alone.
        case State::SavedHere: return {"24000070", "ROXAS", {owner("24000070", "CLERK")}};
        case State::SavedTagged: return {"", "", {}};
        case State::SavedByAnother: return {"24000070", "ROXAS", {owner("24000070", "SUPER")}};
        case State::Cataract: return {"24000070", "ROXAS", cataract("24000070")};
        // The NeverComputed claim without its bill rows. The two states have the same expected
        // results in this window under every setting, so these rows show that an empty bill does
        // not open Save here.
        case State::NoCharges: return {"24000160", "VILLAROMAN", {noBill("24000160", "tbBillDailyBill")}};
        // No claim in the demo stands like this for the window, and none is made by seeds. The
        // empty number has to stay in step with kRows, which has no such row.
        case State::TaggedEarlier: return {"", "", {}};
        }
        break;
    case Win::OlderOut:
        switch (s) {
        // Stands alone, unlike in the other windows, because TaggedNow has no claim here. The
        // visit opens without a case type, so the rows expect even Slashing to be closed at the
        // opening where the hospital tags, and to open once a case type is chosen.
        case State::NeverComputed: return {"08000351B", "08000351B", {}};
        // Tagged only under a case type, which a billed visit opens without: the earlier day's rows show
        // the hand-off.
        case State::TaggedNow: return {"", "", {}};
        // The clerk's own saved visit. Where the hospital tags, the rows expect Save open and Part
        // 3 and 4 closed, the opposite treatment from the older in-patient window, whose own but
        // untagged computation opens with Save closed.
        case State::SavedHere: return {"08000352B", "08000352B", {owner("08000352B", "CLERK")}};
        case State::SavedTagged: return {"", "", {}};
        case State::SavedByAnother: return {"08000353B", "08000353B", {owner("08000353B", "SUPER")}};
        // The SavedHere visit with the cataract flag added. With tagging on, the flag turns {true,
        // false, true, true} into {true, true, false, true} at the opening; choosing a case type
        // then brings Slashing back and gives {true, true, true, true}.
        case State::Cataract: return {"08000352B", "08000352B", cataract("08000352B")};
        // This visit has no bill in the demo data, so nothing is deleted. It starts on a case
        // type, unlike a billed visit, and so its rows expect the same result before and after the
        // clerk's choice.
        case State::NoCharges: return {"08000356B", "08000356B", {}};
        // The demo data holds the tagging. It shows only after the case type is chosen, and only
        // under form 2: that row goes from {false, false, false, false} to all four open, while
        // the form 1 rows gain Slashing alone.
        case State::TaggedEarlier: return {"08000358B", "08000358B", {}};
        }
        break;
    case Win::NewOut:
        switch (s) {
        case State::NeverComputed:
        // Untouched for both states. Unlike the older out-patient window, this one is expected to
        // offer Slashing at the opening, so TagNow can click it before any case type has been
        // chosen.
        case State::TaggedNow: return {"12000651B", "12000651B", {}};
        // Where the hospital tags and does not allocate by hand, the rows expect all four open for
        // the clerk's own visit, while the New-rules in-patient window keeps Save and Part 3 and 4
        // closed in the same state. The two windows must not be given each other's rows.
        case State::SavedHere: return {"12000653B", "12000653B", {owner("12000653B", "CLERK")}};
        case State::SavedTagged: return {"", "", {}};
        case State::SavedByAnother: return {"12000658B", "12000658B", {owner("12000658B", "SUPER")}};
        case State::Cataract: return {"12000655B", "12000655B", cataract("12000655B")};
        // The NeverComputed visit with its charges deleted from the out-patient table. It is
        // expected to open exactly as it does with charges.
        case State::NoCharges: return {"12000651B", "12000651B", {noBill("12000651B", "tbBillOPDailyOut")}};
        case State::TaggedEarlier: return {"12000652B", "12000652B", {}};
        }
        break;
    case Win::AcrOut:
        switch (s) {
        case State::NeverComputed:
        // Shared by both states and, with its bill rows deleted, by NoCharges as well. One visit
        // thus serves three states, which works only as long as each test starts with the demo
        // data restored.
        case State::TaggedNow: return {"24000570B", "24000570B", {}};
        case State::SavedHere: return {"24000520B", "24000520B", {owner("24000520B", "CLERK")}};
        case State::SavedTagged: return {"", "", {}};
        case State::SavedByAnother: return {"24000520B", "24000520B", {owner("24000520B", "SUPER")}};
        // One visit for SavedHere, SavedByAnother and Cataract. At a hospital that tags by form 1
        // or 2 the flag takes Slashing away at the opening, {true, false, false, true}, and the
        // choice of a case type brings it back, {true, false, true, true}.
        case State::Cataract: return {"24000520B", "24000520B", cataract("24000520B")};
        case State::NoCharges: return {"24000570B", "24000570B", {noBill("24000570B", "tbBillOPDailyOut")}};
        case State::TaggedEarlier: return {"", "", {}};
        }
        break;
    }
    // Reached only by a window or state outside the enumerators. It gives the same empty claim as
    // the explicit gaps above, so Play stops on it in the same way.
    return {"", "", {}};
}

// Runs one row from set-up to comparison. The constructor prepares what the base class holds,
// SetUp puts the hospital setting in place, and Play seeds the claim, opens the window through the
// main window's lists and reads it twice through SeenIn. The helpers are templates because the six
// windows are separate classes whose controls are reached by the same names; where one lacks a
// control or differs, the choice is made at compile time.
class OpeningUnderHospitalProfiles : public MainWindowRoad, public ::testing::WithParamInterface<Row> {
protected:
    // These members are set in the constructor because gtest runs it before SetUp, so they are
    // already in place when MainWindowRoad::SetUp starts. gtest makes the parameter available
    // before it builds the fixture, which is why GetParam can be called here.
    OpeningUnderHospitalProfiles() {
        hospitalRow_ = true; // the hospital the program loads; each row varies it from there
        // Only two settings change the client code; the other four keep whatever the base class
        // starts with. SetUp later gives these two the same tagging values as FormOne.
        if (GetParam().profile == Profile::Qtrv) client_ = "QTRV";
        if (GetParam().profile == Profile::Yqb) client_ = "YQB";
    }

    // The order matters: the base class goes first, and the setting is then written over what it
    // left in the shared state. Done the other way round, the base set-up could overwrite the
    // row's setting. Everything here happens before Play opens a window.
    void SetUp() override {
        MainWindowRoad::SetUp();
        // A fatal assertion inside the base set-up only leaves that function, so it has to be
        // looked for here. Going on would write settings and seed data on top of a half-built
        // set-up and bury the first failure under later ones.
        if (HasFatalFailure()) return;
        // A reference to the program's shared state, not a copy: what is assigned below is what
        // the windows find when they open, and what TagNow reads to know which tagging window to
        // expect.
        auto& s = app::Shared();
        switch (GetParam().profile) {
        // The one setting whose tagging comes from data. Its rows expect the same as the FormOne
        // rows, that is, tagging on with form "1"; if the demo's settings row changed, the Demo
        // rows would have to change with it.
        case Profile::Demo: LoadHospitalRow(); break; // as loaded, its tagging too (the road walks none)
        // Leaves SlashingForm as it was. Nothing in the test reads the form under this setting,
        // because only TagNow looks at it and no NoTagging row is in the TaggedNow state.
        case Profile::NoTagging: s.isAllowSlashing = false; break;
        case Profile::FormOne:
        // Three settings share these values on purpose, so the client code is the only variable
        // left. For the older in-patient window's SavedTagged claim the FormOne row expects all
        // four open, while the Qtrv row expects only Slashing and the frames.
        case Profile::Qtrv:
        case Profile::Yqb:
            s.isAllowSlashing = true;
            // Set explicitly and not left to the loaded row, so these settings hold whatever form
            // the demo hospital uses. It is a text, and TagNow compares it as one.
            s.SlashingForm = "1";
            break;
        case Profile::FormTwo:
            s.isAllowSlashing = true;
            // Sends TagNow to the other tagging window. It also changes what an earlier day's
            // tagging does: form 2 rows expect such charges to be found again, form 1 rows expect
            // a claim not computed yet to open without them.
            s.SlashingForm = "2";
            break;
        }
        // No accreditation reminder on the way.
        Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
        // Whatever the window asks on the way (the yearly days, a late bill, the exit question) is answered
        // yes and kept, to be shown with a row that fails.
        desk.answer = [this](const std::string& text) -> std::optional<int> {
            // Questions are kept in the order they are asked, from the opening up to the exit
            // question. Play prints them only with a failing comparison, where an unexpected
            // question often explains a different state.
            asked.push_back(text);
            // The same answer for every question, so no message can hold the test up, and the exit
            // question lets the window close. A row can't exercise what happens after a "no".
            return ui::vbYes;
        };
    }

    // Reads the window as the clerk sees it and checks two things on the way, so both checks run
    // at the opening and again after the case type. It uses EXPECT because it returns a value, and
    // because a mismatch here should not hide the comparison with the row that follows in Play.
    template <class W> Seen SeenIn(W& w) {
        const compute::common::EnabledButtons b = compute::common::ShownButtons(w);
        // Compares what the controls actually show with what the button rule computes from the
        // window's own state. They part when a control was set directly or not refreshed after the
        // state changed. That is a different failure from a row's, where both may agree and still
        // not be what the rule demands.
        EXPECT_EQ(compute::common::Describe(b), compute::common::Describe(compute::common::Buttons(w.ButtonState())))
            << "the window shows what the claim's state gives";
        // Seen has one flag for two frames, and the value returned is taken from Grid alone. This
        // check is what makes that valid: if the doctors' frame were closed while the grid was
        // open, the row's comparison could not show it.
        EXPECT_EQ(b.Grid, b.Doctors) << "the computation and doctors' frames open together";
        // Filled by position in the order of Seen's fields: Save, Part 3 and 4, Slashing, frames.
        // The last value stands for both frames, as checked above.
        return {b.Save, b.Print34, b.Slashing, b.Grid};
    }

    // The clerk tags the claim's charges in the hospital's tagging window: "Activate", then "Close".
    template <class W> void TagNow(W& w) {
        // Stops before the click if the window does not offer tagging, so the failure names the
        // cause. This is also why no row asks for TaggedNow in the older out-patient window, which
        // opens a billed visit with Slashing closed.
        ASSERT_TRUE(w.cmdSlashing.Enabled()) << "the claim is offered for tagging";
        // The form decides which of two window classes will open, and the handler must be for the
        // right one. Any text other than "2" is taken as the default window.
        if (app::Shared().SlashingForm == "2") {
            // Only registers what to do when the tagging window opens; nothing is clicked yet. It
            // has to come before the click on Slashing, because the modal window opens and must be
            // closed again within that click, leaving no later point at which to act on it.
            desk.OnModal<compute::tagging::frmSlashingNew>("frmSlashingNew", [](compute::tagging::frmSlashingNew& t) {
                // Activate comes before the exit, since the exit closes the window and ends the
                // chance to tag. A fatal assertion in this lambda leaves only the lambda, so a
                // failed Activate also means that the exit is not pressed here.
                ASSERT_TRUE(t.cmdActivate.UserClick());
                ASSERT_TRUE(t.cmdExit.UserClick());
            });
        } else {
            // The same two clicks in the default window. The lambda is written out again because
            // the two tagging windows are unrelated types to this code and the handler's parameter
            // has to name one of them.
            desk.OnModal<compute::tagging::frmSlashing>("frmSlashing", [](compute::tagging::frmSlashing& t) {
                ASSERT_TRUE(t.cmdActivate.UserClick());
                ASSERT_TRUE(t.cmdExit.UserClick());
            });
        }
        // The click returns after the handler has run and the tagging window has closed, so the
        // next SeenIn reads the computation window with the tagging's result in it.
        ASSERT_TRUE(w.cmdSlashing.UserClick());
    }

    // The first case type the clerk chooses: another than the one shown. A window that keeps its case type
    // beyond its right edge (the all-case-rate in-patient window) puts the claim under a case type only
    // through the first case rate's "Search": the clerk presses it and closes the picker without a choice.
    template <class W> void ChooseCaseType(W& w) {
        // Decided at compile time: windows without a cmdLookPackage array drop the whole block,
        // which would not compile for them. Windows that have it still need the test at run time
        // below, because having the button does not mean that the case type is off the screen.
        if constexpr (requires { w.cmdLookPackage(0); }) {
            // The frame counts as hidden when its left edge is at or past the window's inner
            // width, so a Left equal to ScaleWidth is already out of sight. A clerk could not
            // click an option there, and the test must not do so either.
            if (w.fraCompute(0).Left() >= w.ScaleWidth()) {
                // The empty text stands for no choice: the picker is opened and closed again, and
                // the press alone brings the case type. A claim that leaves the button closed,
                // such as another clerk's, is passed over, and its second reading then equals the
                // first.
                if (w.cmdLookPackage(0).Usable()) Search(w, 0, "", "INPATIENT");
                // Returns whether or not the button could be pressed, so the code never falls
                // through to click an option that the clerk can't see.
                return;
            }
        }
        if (!w.fraCompute(0).Enabled()) return; // closed to this clerk: nothing to choose
        // Makes sure that the click is a change: if intensive is selected, catastrophic is taken,
        // and in any other case intensive is. A visit that starts on Ordinary therefore moves to
        // intensive. Clicking the option already selected would not be a first choice, and the
        // second reading would prove nothing.
        ui::OptionButton& option = w.optIntensive.Value() ? w.optCatastrophic : w.optIntensive;
        ASSERT_TRUE(option.UserClick());
    }

    // Where packages are allocated by hand, the New-rules windows (in- and out-patient) open with the word
    // of the claim's stored package last: tagging offered and the hand allocation closed when the package's
    // charges are tagged, the other way round when they are not (another clerk's computation is never
    // allocated).
    template <class W> void CheckPackageWord(W& w, const std::string& idNum, const Seen& opened) {
        // The expected value is read from the database and not from the row, so this check and the
        // row's own Slashing flag come from two sources. A never computed claim has no stored
        // package and is judged by package "1".
        const bool tags = StoredPackageTags(idNum);
        // The rows for this setting in the two New-rules windows all expect Slashing open, so the
        // packages stored with their claims must allow tagging. If a package's flag is changed in
        // the demo data, both this check and the row have to be looked at again.
        EXPECT_EQ(opened.slashing, tags)
            << "the package of " << idNum << " says whether its charges are tagged";
        // w.Claim is the window's own claim state, not the Claim struct of this test. Tagging and
        // hand allocation exclude each other: a package whose flag is true needs cmdManual closed,
        // and one whose flag is false needs it open. Another clerk's computation is skipped
        // because it is never allocated, so a closed button there says nothing about the package.
        if (!w.Claim.SavedByAnother())
            EXPECT_EQ(w.cmdManual.Enabled(), !tags)
                << "the package of " << idNum << " says whether it is allocated";
    }

    // Runs one row for window class W: find the claim, seed it, open the window from the list,
    // read it, choose a case type, read it again, close it and compare. The comparison waits until
    // the window has closed, so the questions asked on the way out are in the message too. The
    // name passed in must belong to the same window as W.
    template <class W> void Play(const char* window) {
        const Row& row = GetParam();
        const Claim claim = ClaimOf(row.win, row.state);
        // Compared as std::string because both sides would otherwise be pointers to characters,
        // and the comparison would be of addresses. The failure is fatal: with an empty number the
        // search below would have nothing to look for.
        ASSERT_NE(std::string(claim.idNum), "") << "no claim in this state for this window";
        // The seeds run before any list is searched or window opened, since the window takes the
        // claim's state from the database as it opens. Seeding later would leave the window
        // showing the old state.
        for (const std::string& sql : claim.seed)
            Seed(sql);
        // Declared outside the lambda so that the two readings outlive the window. They start with
        // all flags false, and work fills them while the window is open.
        Seen opened{}, chosen{};
        // What is done while the computation window is open. It is handed to the function that
        // opens the window, which calls it with the window itself. It captures Play's locals by
        // reference, so it may run only while Play is still running.
        auto work = [&](W& w) {
            // For this state the tagging comes before the first reading, so "opened" means the
            // window after the tagging has closed, not the window as it first appeared. The state
            // before the tagging is covered by the NeverComputed row of the same claim.
            if (row.state == State::TaggedNow) {
                TagNow(w);
                // A fatal assertion in TagNow returns only from TagNow. Without this test the
                // lambda would go on to read a window that was never tagged and add misleading
                // failures to the real one.
                if (HasFatalFailure()) return;
            }
            opened = SeenIn(w);
            // Limits the package check to the two New-rules windows at compile time. For the other
            // four the call is not instantiated, so they need no cmdManual to compile.
            if constexpr (std::is_same_v<W, frmMedComputationNew> ||
                          std::is_same_v<W, frmMedComputationOPNew>)
                if (row.profile == Profile::Yqb && row.state != State::TaggedNow)
                    CheckPackageWord(w, claim.idNum, opened);
            ChooseCaseType(w);
            // Taken even when ChooseCaseType found nothing to choose, which shows that a closed
            // claim stays as it opened. SeenIn also repeats its check of the controls against the
            // button rule, this time after the change.
            chosen = SeenIn(w);
            // The window is unloaded only if it is still open. Its exit question goes through
            // desk.answer, which says yes and records it.
            if (w.IsLoaded()) w.Unload(); // the exit question answered yes
        };
        // Picks the road by the window's own patient kind at compile time: 1 goes through the
        // discharge list, anything else through the out-patient list. It is taken from the class,
        // so it can't disagree with the window being opened.
        if constexpr (W::kGeneration.PatientKind == 1) {
            // Searches by last name, which may list several patients or several claims of one
            // patient. The number is therefore looked for in the result below instead of taking
            // the first row.
            Find(kDischarge, claim.search);
            ui::ListGrid& list = Main().flexMSHSubList;
            // Zero means not found. That works because the loop starts at row 1, so row 0 can
            // never be a match.
            int at = 0;
            // Column 3 holds the claim number, trimmed before it is compared. If more than one row
            // carried the number, the last one would be taken.
            for (int r = 1; r < list.Rows(); ++r)
                if (rt::Trim(list.TextMatrix(r, 3)) == claim.idNum) at = r;
            // Stops here with the number in the message if the search did not bring the claim up.
            // Otherwise row 0 would be clicked and the failure would appear later as a wrong or
            // missing window.
            ASSERT_GT(at, 0) << claim.idNum << " is not listed";
            // Selects the claim's row as the clerk would, and must come before Compute, which is
            // given the window's name and the work but no claim number.
            ASSERT_TRUE(list.UserClickCell(at, 0));
            Compute<W>(window, work);
        } else {
            // For out-patients the visit's number is enough to find and open it, so finding the
            // row and opening the window are one call and claim.search is not used.
            ComputeListed<W>(kOutPatient, claim.idNum, window, work);
        }
        // Builds one line for each question, each starting with a line break so that it follows
        // the rule in the message. Two questions give two "asked:" lines; if none was asked the
        // text stays empty and the message is the rule alone.
        std::string told;
        for (const std::string& t : asked)
            told += "\n  asked: " + t;
        // Both comparisons are EXPECTs, so a row that is wrong at the opening still reports what
        // it shows after the case type. A reading of {true, false, true, false} against a row of
        // {false, false, true, false} prints as "Save, Slashing" against "Slashing".
        EXPECT_EQ(Describe(opened), Describe(row.opened)) << row.rule << told;
        EXPECT_EQ(Describe(chosen), Describe(row.chosen)) << row.rule << " (after a case type)" << told;
    }

    // Filled by the answer lambda of SetUp, which reaches it through this. gtest builds a new
    // fixture for each test, so the list starts empty and holds one row's questions only.
    std::vector<std::string> asked;
};

// Turns the row's enum value into a template argument, which has to be known at compile time;
// hence one call written out for each window. Nothing follows the switch, so a fatal failure
// inside Play, which returns only from Play, needs no further test here.
TEST_P(OpeningUnderHospitalProfiles, SaveAndPrintFollowTheRule) {
    switch (GetParam().win) {
    case Win::OlderIn: Play<frmMedComputation>("frmMedComputation"); break;
    case Win::NewIn: Play<frmMedComputationNew>("frmMedComputationNew"); break;
    case Win::AcrIn: Play<frmMedComputationACR>("frmMedComputationACR"); break;
    case Win::OlderOut: Play<frmMedComputationOP>("frmMedComputationOP"); break;
    case Win::NewOut: Play<frmMedComputationOPNew>("frmMedComputationOPNew"); break;
    case Win::AcrOut: Play<frmMedComputationOPACR>("frmMedComputationOPACR"); break;
    }
}

// One row per window, hospital setting and state of the claim that the window has. Left out: the older
// in-patient window's cataract case (it has no cataract option); the other windows' saved and tagged claim
// (their Save at the opening follows who saved, which the saved claim's rows show); the older out-patient window's tagging in
// the window (a billed visit opens without a case type, and is tagged only under one); the all-case-rate
// out-patient window's tagging at the hospital that allocates packages by hand (no tagging there); the
// all-case-rate windows' charges tagged on an earlier day (no such claim in the demo); the New-rules
// out-patient window's tagging in the window at the hospital that allocates packages by hand (there the hand
// allocation decides, and what the window shows is not yet that rule).
// Each Seen is {Save, Part 3 and 4, Slashing, the frames}.
const Row kRows[] = {
    {Win::OlderIn, Profile::Demo, State::NeverComputed,
     "where the hospital tags, the charges are tagged first: nothing to save or print until then",
     {false, false, true, false}, {false, false, true, false}},
    {Win::OlderIn, Profile::Demo, State::SavedHere,
     "where the hospital tags, Save follows the clerk's tagging, not the ownership: the clerk's own computation with none of the clerk's charges tagged opens its frames only",
     {false, false, true, true}, {false, false, true, true}},
    {Win::OlderIn, Profile::Demo, State::SavedTagged,
     "the clerk's charges found tagged under the saved case type open Save, Part 3 and 4 and the frames",
     {true, true, true, true}, {true, true, true, true}},
    {Win::OlderIn, Profile::Demo, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed; tagging only shows its items",
     {false, false, true, false}, {false, false, true, false}},
    {Win::OlderIn, Profile::Demo, State::NoCharges,
     "a claim with no charges at all has nothing to tag first: Save at the opening",
     {true, false, true, false}, {true, false, true, false}},
    {Win::OlderIn, Profile::Demo, State::TaggedEarlier,
     "form 1 opens a claim not computed yet without its unsaved tagging: the charges are tagged first",
     {false, false, true, false}, {false, false, true, false}},
    {Win::OlderIn, Profile::Demo, State::TaggedNow,
     "a tagging done in the window opens Save, Part 3 and 4 and the frames",
     {true, true, true, true}, {true, true, true, true}},
    {Win::OlderIn, Profile::NoTagging, State::NeverComputed,
     "a hospital that does not tag opens the claim with Save and Part 3 and 4",
     {true, true, false, true}, {true, true, false, true}},
    {Win::OlderIn, Profile::NoTagging, State::SavedHere,
     "a hospital that does not tag opens the claim with Save and Part 3 and 4",
     {true, true, false, true}, {true, true, false, true}},
    {Win::OlderIn, Profile::NoTagging, State::SavedTagged,
     "a hospital that does not tag opens the claim with Save and Part 3 and 4",
     {true, true, false, true}, {true, true, false, true}},
    {Win::OlderIn, Profile::NoTagging, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed",
     {false, false, false, false}, {false, false, false, false}},
    {Win::OlderIn, Profile::NoTagging, State::NoCharges,
     "a claim with no charges at all opens with Save only, whether or not the hospital tags: nothing charged to print",
     {true, false, false, true}, {true, false, false, true}},
    {Win::OlderIn, Profile::NoTagging, State::TaggedEarlier,
     "a hospital that does not tag opens the claim with Save and Part 3 and 4",
     {true, true, false, true}, {true, true, false, true}},
    {Win::OlderIn, Profile::FormOne, State::NeverComputed,
     "where the hospital tags, the charges are tagged first: nothing to save or print until then",
     {false, false, true, false}, {false, false, true, false}},
    {Win::OlderIn, Profile::FormOne, State::SavedHere,
     "where the hospital tags, Save follows the clerk's tagging, not the ownership: the clerk's own computation with none of the clerk's charges tagged opens its frames only",
     {false, false, true, true}, {false, false, true, true}},
    {Win::OlderIn, Profile::FormOne, State::SavedTagged,
     "the clerk's charges found tagged under the saved case type open Save, Part 3 and 4 and the frames",
     {true, true, true, true}, {true, true, true, true}},
    {Win::OlderIn, Profile::FormOne, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed; tagging only shows its items",
     {false, false, true, false}, {false, false, true, false}},
    {Win::OlderIn, Profile::FormOne, State::NoCharges,
     "a claim with no charges at all has nothing to tag first: Save at the opening",
     {true, false, true, false}, {true, false, true, false}},
    {Win::OlderIn, Profile::FormOne, State::TaggedEarlier,
     "form 1 opens a claim not computed yet without its unsaved tagging: the charges are tagged first",
     {false, false, true, false}, {false, false, true, false}},
    {Win::OlderIn, Profile::FormOne, State::TaggedNow,
     "a tagging done in the window opens Save, Part 3 and 4 and the frames",
     {true, true, true, true}, {true, true, true, true}},
    {Win::OlderIn, Profile::FormTwo, State::NeverComputed,
     "where the hospital tags, the charges are tagged first: nothing to save or print until then",
     {false, false, true, false}, {false, false, true, false}},
    {Win::OlderIn, Profile::FormTwo, State::SavedHere,
     "where the hospital tags, Save follows the clerk's tagging, not the ownership: the clerk's own computation with none of the clerk's charges tagged opens its frames only",
     {false, false, true, true}, {false, false, true, true}},
    {Win::OlderIn, Profile::FormTwo, State::SavedTagged,
     "the clerk's charges found tagged under the saved case type open Save, Part 3 and 4 and the frames",
     {true, true, true, true}, {true, true, true, true}},
    {Win::OlderIn, Profile::FormTwo, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed; tagging only shows its items",
     {false, false, true, false}, {false, false, true, false}},
    {Win::OlderIn, Profile::FormTwo, State::NoCharges,
     "a claim with no charges at all has nothing to tag first: Save at the opening",
     {true, false, true, false}, {true, false, true, false}},
    {Win::OlderIn, Profile::FormTwo, State::TaggedEarlier,
     "the clerk's charges tagged on an earlier day open Save, Part 3 and 4 and the frames under the case type",
     {true, true, true, true}, {true, true, true, true}},
    {Win::OlderIn, Profile::FormTwo, State::TaggedNow,
     "a tagging of form 2 done in the window is found when it returns, as one of an earlier day: Save, Part 3 and 4 and the frames",
     {true, true, true, true}, {true, true, true, true}},
    {Win::OlderIn, Profile::Qtrv, State::NeverComputed,
     "where the hospital tags, the charges are tagged first: nothing to save or print until then",
     {false, false, true, false}, {false, false, true, false}},
    {Win::OlderIn, Profile::Qtrv, State::SavedHere,
     "where the hospital tags, Save follows the clerk's tagging, not the ownership: the clerk's own computation with none of the clerk's charges tagged opens its frames only",
     {false, false, true, true}, {false, false, true, true}},
    {Win::OlderIn, Profile::Qtrv, State::SavedTagged,
     "where tagged charges do not open Save, the clerk's tagged and saved claim opens with neither Save nor Part 3 and 4: its frames only",
     {false, false, true, true}, {false, false, true, true}},
    {Win::OlderIn, Profile::Qtrv, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed; tagging only shows its items",
     {false, false, true, false}, {false, false, true, false}},
    {Win::OlderIn, Profile::Qtrv, State::NoCharges,
     "a claim with no charges at all has nothing to tag first: Save at the opening",
     {true, false, true, false}, {true, false, true, false}},
    {Win::OlderIn, Profile::Qtrv, State::TaggedEarlier,
     "form 1 opens a claim not computed yet without its unsaved tagging: the charges are tagged first",
     {false, false, true, false}, {false, false, true, false}},
    {Win::OlderIn, Profile::Qtrv, State::TaggedNow,
     "a tagging done in the window opens Save, Part 3 and 4 and the frames",
     {true, true, true, true}, {true, true, true, true}},
    {Win::OlderIn, Profile::Yqb, State::NeverComputed,
     "where the hospital tags, the charges are tagged first: nothing to save or print until then",
     {false, false, true, false}, {false, false, true, false}},
    {Win::OlderIn, Profile::Yqb, State::SavedHere,
     "where the hospital tags, Save follows the clerk's tagging, not the ownership: the clerk's own computation with none of the clerk's charges tagged opens its frames only",
     {false, false, true, true}, {false, false, true, true}},
    {Win::OlderIn, Profile::Yqb, State::SavedTagged,
     "the clerk's charges found tagged under the saved case type open Save, Part 3 and 4 and the frames",
     {true, true, true, true}, {true, true, true, true}},
    {Win::OlderIn, Profile::Yqb, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed; tagging only shows its items",
     {false, false, true, false}, {false, false, true, false}},
    {Win::OlderIn, Profile::Yqb, State::NoCharges,
     "a claim with no charges at all has nothing to tag first: Save at the opening",
     {true, false, true, false}, {true, false, true, false}},
    {Win::OlderIn, Profile::Yqb, State::TaggedEarlier,
     "form 1 opens a claim not computed yet without its unsaved tagging: the charges are tagged first",
     {false, false, true, false}, {false, false, true, false}},
    {Win::OlderIn, Profile::Yqb, State::TaggedNow,
     "a tagging done in the window opens Save, Part 3 and 4 and the frames",
     {true, true, true, true}, {true, true, true, true}},
    {Win::NewIn, Profile::Demo, State::NeverComputed,
     "where the hospital tags, the charges are tagged first: nothing to save or print until then",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewIn, Profile::Demo, State::SavedHere,
     "where the hospital tags, the clerk's own computation opens its frames and Save waits for the clerk's tagging",
     {false, false, true, true}, {false, false, true, true}},
    {Win::NewIn, Profile::Demo, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed; tagging only shows its items",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewIn, Profile::Demo, State::Cataract,
     "a saved cataract case needs no tagging: Save and Part 3 and 4 at the opening, no tagging",
     {true, true, false, true}, {true, true, false, true}},
    {Win::NewIn, Profile::Demo, State::NoCharges,
     "where the hospital tags, the charges are tagged first: nothing to save or print until then",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewIn, Profile::Demo, State::TaggedEarlier,
     "form 1 opens a claim not computed yet without its unsaved tagging: the charges are tagged first",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewIn, Profile::Demo, State::TaggedNow,
     "a tagging done in the window opens Save, Part 3 and 4 and the frames",
     {true, true, true, true}, {true, true, true, true}},
    {Win::NewIn, Profile::NoTagging, State::NeverComputed,
     "a hospital that does not tag opens the claim with Save and Part 3 and 4",
     {true, true, false, true}, {true, true, false, true}},
    {Win::NewIn, Profile::NoTagging, State::SavedHere,
     "a hospital that does not tag opens the claim with Save and Part 3 and 4",
     {true, true, false, true}, {true, true, false, true}},
    {Win::NewIn, Profile::NoTagging, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed",
     {false, false, false, false}, {false, false, false, false}},
    {Win::NewIn, Profile::NoTagging, State::Cataract,
     "a hospital that does not tag opens the claim with Save and Part 3 and 4",
     {true, true, false, true}, {true, true, false, true}},
    {Win::NewIn, Profile::NoTagging, State::NoCharges,
     "a hospital that does not tag opens the claim with Save and Part 3 and 4",
     {true, true, false, true}, {true, true, false, true}},
    {Win::NewIn, Profile::NoTagging, State::TaggedEarlier,
     "a hospital that does not tag opens the claim with Save and Part 3 and 4",
     {true, true, false, true}, {true, true, false, true}},
    {Win::NewIn, Profile::FormOne, State::NeverComputed,
     "where the hospital tags, the charges are tagged first: nothing to save or print until then",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewIn, Profile::FormOne, State::SavedHere,
     "where the hospital tags, the clerk's own computation opens its frames and Save waits for the clerk's tagging",
     {false, false, true, true}, {false, false, true, true}},
    {Win::NewIn, Profile::FormOne, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed; tagging only shows its items",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewIn, Profile::FormOne, State::Cataract,
     "a saved cataract case needs no tagging: Save and Part 3 and 4 at the opening, no tagging",
     {true, true, false, true}, {true, true, false, true}},
    {Win::NewIn, Profile::FormOne, State::NoCharges,
     "where the hospital tags, the charges are tagged first: nothing to save or print until then",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewIn, Profile::FormOne, State::TaggedEarlier,
     "form 1 opens a claim not computed yet without its unsaved tagging: the charges are tagged first",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewIn, Profile::FormOne, State::TaggedNow,
     "a tagging done in the window opens Save, Part 3 and 4 and the frames",
     {true, true, true, true}, {true, true, true, true}},
    {Win::NewIn, Profile::FormTwo, State::NeverComputed,
     "where the hospital tags, the charges are tagged first: nothing to save or print until then",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewIn, Profile::FormTwo, State::SavedHere,
     "where the hospital tags, the clerk's own computation opens its frames and Save waits for the clerk's tagging",
     {false, false, true, true}, {false, false, true, true}},
    {Win::NewIn, Profile::FormTwo, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed; tagging only shows its items",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewIn, Profile::FormTwo, State::Cataract,
     "a saved cataract case needs no tagging: Save and Part 3 and 4 at the opening, no tagging",
     {true, true, false, true}, {true, true, false, true}},
    {Win::NewIn, Profile::FormTwo, State::NoCharges,
     "where the hospital tags, the charges are tagged first: nothing to save or print until then",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewIn, Profile::FormTwo, State::TaggedEarlier,
     "the clerk's charges tagged on an earlier day open Save, Part 3 and 4 and the frames under the case type",
     {true, true, true, true}, {true, true, true, true}},
    {Win::NewIn, Profile::FormTwo, State::TaggedNow,
     "a tagging of form 2 done in the window is found when it returns, as one of an earlier day: Save, Part 3 and 4 and the frames",
     {true, true, true, true}, {true, true, true, true}},
    {Win::NewIn, Profile::Qtrv, State::NeverComputed,
     "where the hospital tags, the charges are tagged first: nothing to save or print until then",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewIn, Profile::Qtrv, State::SavedHere,
     "where the hospital tags, the clerk's own computation opens its frames and Save waits for the clerk's tagging",
     {false, false, true, true}, {false, false, true, true}},
    {Win::NewIn, Profile::Qtrv, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed; tagging only shows its items",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewIn, Profile::Qtrv, State::Cataract,
     "a saved cataract case needs no tagging: Save and Part 3 and 4 at the opening, no tagging",
     {true, true, false, true}, {true, true, false, true}},
    {Win::NewIn, Profile::Qtrv, State::NoCharges,
     "where the hospital tags, the charges are tagged first: nothing to save or print until then",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewIn, Profile::Qtrv, State::TaggedEarlier,
     "form 1 opens a claim not computed yet without its unsaved tagging: the charges are tagged first",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewIn, Profile::Qtrv, State::TaggedNow,
     "a tagging done in the window opens Save, Part 3 and 4 and the frames",
     {true, true, true, true}, {true, true, true, true}},
    {Win::NewIn, Profile::Yqb, State::NeverComputed,
     "where packages are allocated by hand, the claim opens with Part 3 and 4, which saves first, and Save waits for the package's tagging or allocation",
     {false, true, true, false}, {false, true, true, false}},
    {Win::NewIn, Profile::Yqb, State::SavedHere,
     "where packages are allocated by hand, the claim opens with Part 3 and 4, which saves first, and Save waits for the package's tagging or allocation; the clerk's own computation opens its frames",
     {false, true, true, true}, {false, true, true, true}},
    {Win::NewIn, Profile::Yqb, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed; tagging only shows its items",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewIn, Profile::Yqb, State::Cataract,
     "where packages are allocated by hand the claim's package has the last word, for a saved cataract case too: its charges are tagged (Slashing), and the claim opens with Part 3 and 4, which saves first, while Save waits for the tagging",
     {false, true, true, true}, {false, true, true, true}},
    {Win::NewIn, Profile::Yqb, State::NoCharges,
     "where packages are allocated by hand, the claim opens with Part 3 and 4, which saves first, and Save waits for the package's tagging or allocation",
     {false, true, true, false}, {false, true, true, false}},
    {Win::NewIn, Profile::Yqb, State::TaggedEarlier,
     "where packages are allocated by hand, the claim opens with Part 3 and 4, which saves first, and Save waits for the package's tagging or allocation (form 1 opens a claim not computed yet without its unsaved tagging)",
     {false, true, true, false}, {false, true, true, false}},
    {Win::NewIn, Profile::Yqb, State::TaggedNow,
     "a tagging done in the window opens Save, Part 3 and 4 and the frames",
     {true, true, true, true}, {true, true, true, true}},
    {Win::AcrIn, Profile::Demo, State::NeverComputed,
     "the all-case-rate in-patient window opens with Save closed and Part 3 and 4 waiting for a first case rate; the charges are offered for tagging",
     {false, false, true, false}, {false, false, true, false}},
    {Win::AcrIn, Profile::Demo, State::SavedHere,
     "the all-case-rate in-patient window opens with Save closed and Part 3 and 4 waiting for a first case rate; the frames open for the computation's owner",
     {false, false, true, true}, {false, false, true, true}},
    {Win::AcrIn, Profile::Demo, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed; tagging only shows its items",
     {false, false, true, false}, {false, false, true, false}},
    {Win::AcrIn, Profile::Demo, State::Cataract,
     "the all-case-rate in-patient window opens with Save closed and Part 3 and 4 waiting for a first case rate; a saved cataract case needs no tagging until a case type is chosen",
     {false, false, false, true}, {false, false, true, true}},
    {Win::AcrIn, Profile::Demo, State::NoCharges,
     "the all-case-rate in-patient window opens with Save closed and Part 3 and 4 waiting for a first case rate; the charges are offered for tagging",
     {false, false, true, false}, {false, false, true, false}},
    {Win::AcrIn, Profile::Demo, State::TaggedNow,
     "a tagging done in the window opens Save, Part 3 and 4 and the frames",
     {true, true, true, true}, {true, true, true, true}},
    {Win::AcrIn, Profile::NoTagging, State::NeverComputed,
     "the all-case-rate in-patient window opens with Save closed and Part 3 and 4 waiting for a first case rate; without tagging the frames are open to whoever computes the claim first",
     {false, false, false, true}, {false, false, false, true}},
    {Win::AcrIn, Profile::NoTagging, State::SavedHere,
     "the all-case-rate in-patient window opens with Save closed and Part 3 and 4 waiting for a first case rate; without tagging the frames are open to whoever computes the claim first",
     {false, false, false, true}, {false, false, false, true}},
    {Win::AcrIn, Profile::NoTagging, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed",
     {false, false, false, false}, {false, false, false, false}},
    {Win::AcrIn, Profile::NoTagging, State::Cataract,
     "the all-case-rate in-patient window opens with Save closed and Part 3 and 4 waiting for a first case rate; a saved cataract case needs no tagging until a case type is chosen",
     {false, false, false, true}, {false, false, false, true}},
    {Win::AcrIn, Profile::NoTagging, State::NoCharges,
     "the all-case-rate in-patient window opens with Save closed and Part 3 and 4 waiting for a first case rate; without tagging the frames are open to whoever computes the claim first",
     {false, false, false, true}, {false, false, false, true}},
    {Win::AcrIn, Profile::FormOne, State::NeverComputed,
     "the all-case-rate in-patient window opens with Save closed and Part 3 and 4 waiting for a first case rate; the charges are offered for tagging",
     {false, false, true, false}, {false, false, true, false}},
    {Win::AcrIn, Profile::FormOne, State::SavedHere,
     "the all-case-rate in-patient window opens with Save closed and Part 3 and 4 waiting for a first case rate; the frames open for the computation's owner",
     {false, false, true, true}, {false, false, true, true}},
    {Win::AcrIn, Profile::FormOne, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed; tagging only shows its items",
     {false, false, true, false}, {false, false, true, false}},
    {Win::AcrIn, Profile::FormOne, State::Cataract,
     "the all-case-rate in-patient window opens with Save closed and Part 3 and 4 waiting for a first case rate; a saved cataract case needs no tagging until a case type is chosen",
     {false, false, false, true}, {false, false, true, true}},
    {Win::AcrIn, Profile::FormOne, State::NoCharges,
     "the all-case-rate in-patient window opens with Save closed and Part 3 and 4 waiting for a first case rate; the charges are offered for tagging",
     {false, false, true, false}, {false, false, true, false}},
    {Win::AcrIn, Profile::FormOne, State::TaggedNow,
     "a tagging done in the window opens Save, Part 3 and 4 and the frames",
     {true, true, true, true}, {true, true, true, true}},
    {Win::AcrIn, Profile::FormTwo, State::NeverComputed,
     "the all-case-rate in-patient window opens with Save closed and Part 3 and 4 waiting for a first case rate; the charges are offered for tagging",
     {false, false, true, false}, {false, false, true, false}},
    {Win::AcrIn, Profile::FormTwo, State::SavedHere,
     "the all-case-rate in-patient window opens with Save closed and Part 3 and 4 waiting for a first case rate; the frames open for the computation's owner",
     {false, false, true, true}, {false, false, true, true}},
    {Win::AcrIn, Profile::FormTwo, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed; tagging only shows its items",
     {false, false, true, false}, {false, false, true, false}},
    {Win::AcrIn, Profile::FormTwo, State::Cataract,
     "the all-case-rate in-patient window opens with Save closed and Part 3 and 4 waiting for a first case rate; a saved cataract case needs no tagging until a case type is chosen",
     {false, false, false, true}, {false, false, true, true}},
    {Win::AcrIn, Profile::FormTwo, State::NoCharges,
     "the all-case-rate in-patient window opens with Save closed and Part 3 and 4 waiting for a first case rate; the charges are offered for tagging",
     {false, false, true, false}, {false, false, true, false}},
    {Win::AcrIn, Profile::FormTwo, State::TaggedNow,
     "a tagging of form 2 is not saved from the window: Part 3 and 4 and the frames open, Save waits for a case rate",
     {false, true, true, true}, {false, true, true, true}},
    {Win::AcrIn, Profile::Qtrv, State::NeverComputed,
     "the all-case-rate in-patient window opens with Save closed and Part 3 and 4 waiting for a first case rate; the charges are offered for tagging",
     {false, false, true, false}, {false, false, true, false}},
    {Win::AcrIn, Profile::Qtrv, State::SavedHere,
     "the all-case-rate in-patient window opens with Save closed and Part 3 and 4 waiting for a first case rate; the frames open for the computation's owner",
     {false, false, true, true}, {false, false, true, true}},
    {Win::AcrIn, Profile::Qtrv, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed; tagging only shows its items",
     {false, false, true, false}, {false, false, true, false}},
    {Win::AcrIn, Profile::Qtrv, State::Cataract,
     "the all-case-rate in-patient window opens with Save closed and Part 3 and 4 waiting for a first case rate; a saved cataract case needs no tagging until a case type is chosen",
     {false, false, false, true}, {false, false, true, true}},
    {Win::AcrIn, Profile::Qtrv, State::NoCharges,
     "the all-case-rate in-patient window opens with Save closed and Part 3 and 4 waiting for a first case rate; the charges are offered for tagging",
     {false, false, true, false}, {false, false, true, false}},
    {Win::AcrIn, Profile::Qtrv, State::TaggedNow,
     "a tagging done in the window opens Save, Part 3 and 4 and the frames",
     {true, true, true, true}, {true, true, true, true}},
    {Win::AcrIn, Profile::Yqb, State::NeverComputed,
     "the all-case-rate in-patient window opens with Save closed and Part 3 and 4 waiting for a first case rate; the charges are offered for tagging",
     {false, false, true, false}, {false, false, true, false}},
    {Win::AcrIn, Profile::Yqb, State::SavedHere,
     "the all-case-rate in-patient window opens with Save closed and Part 3 and 4 waiting for a first case rate; the frames open for the computation's owner",
     {false, false, true, true}, {false, false, true, true}},
    {Win::AcrIn, Profile::Yqb, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed; tagging only shows its items",
     {false, false, true, false}, {false, false, true, false}},
    {Win::AcrIn, Profile::Yqb, State::Cataract,
     "the all-case-rate in-patient window opens with Save closed and Part 3 and 4 waiting for a first case rate; a saved cataract case needs no tagging until a case type is chosen",
     {false, false, false, true}, {false, false, true, true}},
    {Win::AcrIn, Profile::Yqb, State::NoCharges,
     "the all-case-rate in-patient window opens with Save closed and Part 3 and 4 waiting for a first case rate; the charges are offered for tagging",
     {false, false, true, false}, {false, false, true, false}},
    {Win::AcrIn, Profile::Yqb, State::TaggedNow,
     "a tagging done in the window opens Save, Part 3 and 4 and the frames",
     {true, true, true, true}, {true, true, true, true}},
    {Win::OlderOut, Profile::Demo, State::NeverComputed,
     "a visit is tagged, saved and printed only under a case type: the tagging comes with it",
     {false, false, false, false}, {false, false, true, false}},
    {Win::OlderOut, Profile::Demo, State::SavedHere,
     "the clerk's own computation opens with Save and its frames; Part 3 and 4 waits for the clerk's tagging",
     {true, false, true, true}, {true, false, true, true}},
    {Win::OlderOut, Profile::Demo, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed; tagging only shows its items",
     {false, false, true, false}, {false, false, true, false}},
    {Win::OlderOut, Profile::Demo, State::Cataract,
     "a saved cataract case opens with Save and Part 3 and 4 and needs no tagging until a case type is chosen",
     {true, true, false, true}, {true, true, true, true}},
    {Win::OlderOut, Profile::Demo, State::NoCharges,
     "a visit without a bill starts on Ordinary: its charges are offered for tagging, Save waits for it",
     {false, false, true, false}, {false, false, true, false}},
    {Win::OlderOut, Profile::Demo, State::TaggedEarlier,
     "form 1 opens a visit not computed yet without its unsaved tagging; the tagging comes with a case type",
     {false, false, false, false}, {false, false, true, false}},
    {Win::OlderOut, Profile::NoTagging, State::NeverComputed,
     "a visit is saved and printed only under a case type; a hospital that does not tag gives them with it",
     {false, false, false, true}, {true, true, false, true}},
    {Win::OlderOut, Profile::NoTagging, State::SavedHere,
     "the clerk's own computation opens with Save, Part 3 and 4 and its frames",
     {true, true, false, true}, {true, true, false, true}},
    {Win::OlderOut, Profile::NoTagging, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed",
     {false, false, false, false}, {false, false, false, false}},
    {Win::OlderOut, Profile::NoTagging, State::Cataract,
     "a saved cataract case opens with Save and Part 3 and 4 and needs no tagging until a case type is chosen",
     {true, true, false, true}, {true, true, false, true}},
    {Win::OlderOut, Profile::NoTagging, State::NoCharges,
     "a visit without a bill starts on Ordinary: where the hospital does not tag, Save and Part 3 and 4 at once",
     {true, true, false, true}, {true, true, false, true}},
    {Win::OlderOut, Profile::NoTagging, State::TaggedEarlier,
     "a visit is saved and printed only under a case type; a hospital that does not tag gives them with it",
     {false, false, false, true}, {true, true, false, true}},
    {Win::OlderOut, Profile::FormOne, State::NeverComputed,
     "a visit is tagged, saved and printed only under a case type: the tagging comes with it",
     {false, false, false, false}, {false, false, true, false}},
    {Win::OlderOut, Profile::FormOne, State::SavedHere,
     "the clerk's own computation opens with Save and its frames; Part 3 and 4 waits for the clerk's tagging",
     {true, false, true, true}, {true, false, true, true}},
    {Win::OlderOut, Profile::FormOne, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed; tagging only shows its items",
     {false, false, true, false}, {false, false, true, false}},
    {Win::OlderOut, Profile::FormOne, State::Cataract,
     "a saved cataract case opens with Save and Part 3 and 4 and needs no tagging until a case type is chosen",
     {true, true, false, true}, {true, true, true, true}},
    {Win::OlderOut, Profile::FormOne, State::NoCharges,
     "a visit without a bill starts on Ordinary: its charges are offered for tagging, Save waits for it",
     {false, false, true, false}, {false, false, true, false}},
    {Win::OlderOut, Profile::FormOne, State::TaggedEarlier,
     "form 1 opens a visit not computed yet without its unsaved tagging; the tagging comes with a case type",
     {false, false, false, false}, {false, false, true, false}},
    {Win::OlderOut, Profile::FormTwo, State::NeverComputed,
     "a visit is tagged, saved and printed only under a case type: the tagging comes with it",
     {false, false, false, false}, {false, false, true, false}},
    {Win::OlderOut, Profile::FormTwo, State::SavedHere,
     "the clerk's own computation opens with Save and its frames; Part 3 and 4 waits for the clerk's tagging",
     {true, false, true, true}, {true, false, true, true}},
    {Win::OlderOut, Profile::FormTwo, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed; tagging only shows its items",
     {false, false, true, false}, {false, false, true, false}},
    {Win::OlderOut, Profile::FormTwo, State::Cataract,
     "a saved cataract case opens with Save and Part 3 and 4 and needs no tagging until a case type is chosen",
     {true, true, false, true}, {true, true, true, true}},
    {Win::OlderOut, Profile::FormTwo, State::NoCharges,
     "a visit without a bill starts on Ordinary: its charges are offered for tagging, Save waits for it",
     {false, false, true, false}, {false, false, true, false}},
    {Win::OlderOut, Profile::FormTwo, State::TaggedEarlier,
     "a visit is tagged only under a case type; the clerk's charges tagged on an earlier day give Save, Part 3 and 4 and the frames with it",
     {false, false, false, false}, {true, true, true, true}},
    {Win::OlderOut, Profile::Qtrv, State::NeverComputed,
     "a visit is tagged, saved and printed only under a case type: the tagging comes with it",
     {false, false, false, false}, {false, false, true, false}},
    {Win::OlderOut, Profile::Qtrv, State::SavedHere,
     "the clerk's own computation opens with Save and its frames; Part 3 and 4 waits for the clerk's tagging",
     {true, false, true, true}, {true, false, true, true}},
    {Win::OlderOut, Profile::Qtrv, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed; tagging only shows its items",
     {false, false, true, false}, {false, false, true, false}},
    {Win::OlderOut, Profile::Qtrv, State::Cataract,
     "a saved cataract case opens with Save and Part 3 and 4 and needs no tagging until a case type is chosen",
     {true, true, false, true}, {true, true, true, true}},
    {Win::OlderOut, Profile::Qtrv, State::NoCharges,
     "a visit without a bill starts on Ordinary: its charges are offered for tagging, Save waits for it",
     {false, false, true, false}, {false, false, true, false}},
    {Win::OlderOut, Profile::Qtrv, State::TaggedEarlier,
     "form 1 opens a visit not computed yet without its unsaved tagging; the tagging comes with a case type",
     {false, false, false, false}, {false, false, true, false}},
    {Win::OlderOut, Profile::Yqb, State::NeverComputed,
     "a visit is tagged, saved and printed only under a case type: the tagging comes with it",
     {false, false, false, false}, {false, false, true, false}},
    {Win::OlderOut, Profile::Yqb, State::SavedHere,
     "the clerk's own computation opens with Save and its frames; Part 3 and 4 waits for the clerk's tagging",
     {true, false, true, true}, {true, false, true, true}},
    {Win::OlderOut, Profile::Yqb, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed; tagging only shows its items",
     {false, false, true, false}, {false, false, true, false}},
    {Win::OlderOut, Profile::Yqb, State::NoCharges,
     "a visit without a bill starts on Ordinary: its charges are offered for tagging, Save waits for it",
     {false, false, true, false}, {false, false, true, false}},
    {Win::OlderOut, Profile::Yqb, State::TaggedEarlier,
     "form 1 opens a visit not computed yet without its unsaved tagging; the tagging comes with a case type",
     {false, false, false, false}, {false, false, true, false}},
    {Win::NewOut, Profile::Demo, State::NeverComputed,
     "where the hospital tags, the charges are tagged first: nothing to save or print until then",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewOut, Profile::Demo, State::SavedHere,
     "the clerk's own computation opens with Save, Part 3 and 4 and its frames",
     {true, true, true, true}, {true, true, true, true}},
    {Win::NewOut, Profile::Demo, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed; tagging only shows its items",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewOut, Profile::Demo, State::Cataract,
     "a saved cataract case needs no tagging: Save and Part 3 and 4 at the opening, no tagging",
     {true, true, false, true}, {true, true, false, true}},
    {Win::NewOut, Profile::Demo, State::NoCharges,
     "where the hospital tags, the charges are tagged first: nothing to save or print until then",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewOut, Profile::Demo, State::TaggedEarlier,
     "form 1 opens a visit not computed yet without its unsaved tagging: the charges are tagged first",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewOut, Profile::Demo, State::TaggedNow,
     "a tagging done in the window opens Save, Part 3 and 4 and the frames",
     {true, true, true, true}, {true, true, true, true}},
    {Win::NewOut, Profile::NoTagging, State::NeverComputed,
     "a hospital that does not tag opens the claim with Save and Part 3 and 4",
     {true, true, false, true}, {true, true, false, true}},
    {Win::NewOut, Profile::NoTagging, State::SavedHere,
     "a hospital that does not tag opens the claim with Save and Part 3 and 4",
     {true, true, false, true}, {true, true, false, true}},
    {Win::NewOut, Profile::NoTagging, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed",
     {false, false, false, false}, {false, false, false, false}},
    {Win::NewOut, Profile::NoTagging, State::Cataract,
     "a hospital that does not tag opens the claim with Save and Part 3 and 4",
     {true, true, false, true}, {true, true, false, true}},
    {Win::NewOut, Profile::NoTagging, State::NoCharges,
     "a hospital that does not tag opens the claim with Save and Part 3 and 4",
     {true, true, false, true}, {true, true, false, true}},
    {Win::NewOut, Profile::NoTagging, State::TaggedEarlier,
     "a hospital that does not tag opens the claim with Save and Part 3 and 4",
     {true, true, false, true}, {true, true, false, true}},
    {Win::NewOut, Profile::FormOne, State::NeverComputed,
     "where the hospital tags, the charges are tagged first: nothing to save or print until then",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewOut, Profile::FormOne, State::SavedHere,
     "the clerk's own computation opens with Save, Part 3 and 4 and its frames",
     {true, true, true, true}, {true, true, true, true}},
    {Win::NewOut, Profile::FormOne, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed; tagging only shows its items",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewOut, Profile::FormOne, State::Cataract,
     "a saved cataract case needs no tagging: Save and Part 3 and 4 at the opening, no tagging",
     {true, true, false, true}, {true, true, false, true}},
    {Win::NewOut, Profile::FormOne, State::NoCharges,
     "where the hospital tags, the charges are tagged first: nothing to save or print until then",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewOut, Profile::FormOne, State::TaggedEarlier,
     "form 1 opens a visit not computed yet without its unsaved tagging: the charges are tagged first",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewOut, Profile::FormOne, State::TaggedNow,
     "a tagging done in the window opens Save, Part 3 and 4 and the frames",
     {true, true, true, true}, {true, true, true, true}},
    {Win::NewOut, Profile::FormTwo, State::NeverComputed,
     "where the hospital tags, the charges are tagged first: nothing to save or print until then",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewOut, Profile::FormTwo, State::SavedHere,
     "the clerk's own computation opens with Save, Part 3 and 4 and its frames",
     {true, true, true, true}, {true, true, true, true}},
    {Win::NewOut, Profile::FormTwo, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed; tagging only shows its items",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewOut, Profile::FormTwo, State::Cataract,
     "a saved cataract case needs no tagging: Save and Part 3 and 4 at the opening, no tagging",
     {true, true, false, true}, {true, true, false, true}},
    {Win::NewOut, Profile::FormTwo, State::NoCharges,
     "where the hospital tags, the charges are tagged first: nothing to save or print until then",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewOut, Profile::FormTwo, State::TaggedEarlier,
     "the clerk's charges tagged on an earlier day open Save, Part 3 and 4 and the frames under the case type",
     {true, true, true, true}, {true, true, true, true}},
    {Win::NewOut, Profile::FormTwo, State::TaggedNow,
     "a tagging of form 2 done in the window is found when it returns, as one of an earlier day: Save, Part 3 and 4 and the frames",
     {true, true, true, true}, {true, true, true, true}},
    {Win::NewOut, Profile::Qtrv, State::NeverComputed,
     "where the hospital tags, the charges are tagged first: nothing to save or print until then",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewOut, Profile::Qtrv, State::SavedHere,
     "the clerk's own computation opens with Save, Part 3 and 4 and its frames",
     {true, true, true, true}, {true, true, true, true}},
    {Win::NewOut, Profile::Qtrv, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed; tagging only shows its items",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewOut, Profile::Qtrv, State::Cataract,
     "a saved cataract case needs no tagging: Save and Part 3 and 4 at the opening, no tagging",
     {true, true, false, true}, {true, true, false, true}},
    {Win::NewOut, Profile::Qtrv, State::NoCharges,
     "where the hospital tags, the charges are tagged first: nothing to save or print until then",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewOut, Profile::Qtrv, State::TaggedEarlier,
     "form 1 opens a visit not computed yet without its unsaved tagging: the charges are tagged first",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewOut, Profile::Qtrv, State::TaggedNow,
     "a tagging done in the window opens Save, Part 3 and 4 and the frames",
     {true, true, true, true}, {true, true, true, true}},
    {Win::NewOut, Profile::Yqb, State::NeverComputed,
     "where the hospital tags, the charges are tagged first: nothing to save or print until then",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewOut, Profile::Yqb, State::SavedHere,
     "where packages are allocated by hand, Save and Part 3 and 4 wait for the allocation",
     {false, false, true, true}, {false, false, true, true}},
    {Win::NewOut, Profile::Yqb, State::Cataract,
     "where packages are allocated by hand the package decides, for a saved cataract case too: Save and Part 3 and 4 wait for the tagging its package allows",
     {false, false, true, true}, {false, false, true, true}},
    {Win::NewOut, Profile::Yqb, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed; tagging only shows its items",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewOut, Profile::Yqb, State::NoCharges,
     "where the hospital tags, the charges are tagged first: nothing to save or print until then",
     {false, false, true, false}, {false, false, true, false}},
    {Win::NewOut, Profile::Yqb, State::TaggedEarlier,
     "form 1 opens a visit not computed yet without its unsaved tagging: the charges are tagged first",
     {false, false, true, false}, {false, false, true, false}},
    {Win::AcrOut, Profile::Demo, State::NeverComputed,
     "Save waits for the clerk's own computation and Part 3 and 4 for a first case rate; the charges are offered for tagging",
     {false, false, true, false}, {false, false, true, false}},
    {Win::AcrOut, Profile::Demo, State::SavedHere,
     "the clerk's own computation opens with Save and its frames; Part 3 and 4 waits for a first case rate",
     {true, false, true, true}, {true, false, true, true}},
    {Win::AcrOut, Profile::Demo, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed; tagging only shows its items",
     {false, false, true, false}, {false, false, true, false}},
    {Win::AcrOut, Profile::Demo, State::Cataract,
     "a saved cataract case needs no tagging until a case type is chosen; Save for its owner, Part 3 and 4 waits for a first case rate",
     {true, false, false, true}, {true, false, true, true}},
    {Win::AcrOut, Profile::Demo, State::NoCharges,
     "Save waits for the clerk's own computation and Part 3 and 4 for a first case rate; the charges are offered for tagging",
     {false, false, true, false}, {false, false, true, false}},
    {Win::AcrOut, Profile::Demo, State::TaggedNow,
     "a tagging done in the window opens Save, Part 3 and 4 and the frames",
     {true, true, true, true}, {true, true, true, true}},
    {Win::AcrOut, Profile::NoTagging, State::NeverComputed,
     "Save for the computation's owner or a claim nobody computed where the hospital does not tag; Part 3 and 4 waits for a first case rate",
     {true, false, false, true}, {true, false, false, true}},
    {Win::AcrOut, Profile::NoTagging, State::SavedHere,
     "Save for the computation's owner or a claim nobody computed where the hospital does not tag; Part 3 and 4 waits for a first case rate",
     {true, false, false, true}, {true, false, false, true}},
    {Win::AcrOut, Profile::NoTagging, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed",
     {false, false, false, false}, {false, false, false, false}},
    {Win::AcrOut, Profile::NoTagging, State::Cataract,
     "a saved cataract case needs no tagging until a case type is chosen; Save for its owner, Part 3 and 4 waits for a first case rate",
     {true, false, false, true}, {true, false, false, true}},
    {Win::AcrOut, Profile::NoTagging, State::NoCharges,
     "Save for the computation's owner or a claim nobody computed where the hospital does not tag; Part 3 and 4 waits for a first case rate",
     {true, false, false, true}, {true, false, false, true}},
    {Win::AcrOut, Profile::FormOne, State::NeverComputed,
     "Save waits for the clerk's own computation and Part 3 and 4 for a first case rate; the charges are offered for tagging",
     {false, false, true, false}, {false, false, true, false}},
    {Win::AcrOut, Profile::FormOne, State::SavedHere,
     "the clerk's own computation opens with Save and its frames; Part 3 and 4 waits for a first case rate",
     {true, false, true, true}, {true, false, true, true}},
    {Win::AcrOut, Profile::FormOne, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed; tagging only shows its items",
     {false, false, true, false}, {false, false, true, false}},
    {Win::AcrOut, Profile::FormOne, State::Cataract,
     "a saved cataract case needs no tagging until a case type is chosen; Save for its owner, Part 3 and 4 waits for a first case rate",
     {true, false, false, true}, {true, false, true, true}},
    {Win::AcrOut, Profile::FormOne, State::NoCharges,
     "Save waits for the clerk's own computation and Part 3 and 4 for a first case rate; the charges are offered for tagging",
     {false, false, true, false}, {false, false, true, false}},
    {Win::AcrOut, Profile::FormOne, State::TaggedNow,
     "a tagging done in the window opens Save, Part 3 and 4 and the frames",
     {true, true, true, true}, {true, true, true, true}},
    {Win::AcrOut, Profile::FormTwo, State::NeverComputed,
     "Save waits for the clerk's own computation and Part 3 and 4 for a first case rate; the charges are offered for tagging",
     {false, false, true, false}, {false, false, true, false}},
    {Win::AcrOut, Profile::FormTwo, State::SavedHere,
     "the clerk's own computation opens with Save and its frames; Part 3 and 4 waits for a first case rate",
     {true, false, true, true}, {true, false, true, true}},
    {Win::AcrOut, Profile::FormTwo, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed; tagging only shows its items",
     {false, false, true, false}, {false, false, true, false}},
    {Win::AcrOut, Profile::FormTwo, State::Cataract,
     "a saved cataract case needs no tagging until a case type is chosen; Save for its owner, Part 3 and 4 waits for a first case rate",
     {true, false, false, true}, {true, false, true, true}},
    {Win::AcrOut, Profile::FormTwo, State::NoCharges,
     "Save waits for the clerk's own computation and Part 3 and 4 for a first case rate; the charges are offered for tagging",
     {false, false, true, false}, {false, false, true, false}},
    {Win::AcrOut, Profile::FormTwo, State::TaggedNow,
     "a tagging of form 2 is not saved from the window: Part 3 and 4 and the frames open, Save waits for a case rate",
     {false, true, true, true}, {false, true, true, true}},
    {Win::AcrOut, Profile::Qtrv, State::NeverComputed,
     "Save waits for the clerk's own computation and Part 3 and 4 for a first case rate; the charges are offered for tagging",
     {false, false, true, false}, {false, false, true, false}},
    {Win::AcrOut, Profile::Qtrv, State::SavedHere,
     "the clerk's own computation opens with Save and its frames; Part 3 and 4 waits for a first case rate",
     {true, false, true, true}, {true, false, true, true}},
    {Win::AcrOut, Profile::Qtrv, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed; tagging only shows its items",
     {false, false, true, false}, {false, false, true, false}},
    {Win::AcrOut, Profile::Qtrv, State::Cataract,
     "a saved cataract case needs no tagging until a case type is chosen; Save for its owner, Part 3 and 4 waits for a first case rate",
     {true, false, false, true}, {true, false, true, true}},
    {Win::AcrOut, Profile::Qtrv, State::NoCharges,
     "Save waits for the clerk's own computation and Part 3 and 4 for a first case rate; the charges are offered for tagging",
     {false, false, true, false}, {false, false, true, false}},
    {Win::AcrOut, Profile::Qtrv, State::TaggedNow,
     "a tagging done in the window opens Save, Part 3 and 4 and the frames",
     {true, true, true, true}, {true, true, true, true}},
    {Win::AcrOut, Profile::Yqb, State::NeverComputed,
     "where packages are allocated by hand, tagging is closed: the frames open without it, and Save waits for the clerk's own computation or the allocation",
     {false, false, false, true}, {false, false, false, true}},
    {Win::AcrOut, Profile::Yqb, State::SavedHere,
     "where packages are allocated by hand, tagging is closed and Save waits for the clerk's own computation or the allocation",
     {true, false, false, true}, {true, false, false, true}},
    {Win::AcrOut, Profile::Yqb, State::SavedByAnother,
     "another clerk's computation is that clerk's: nothing writes it and its frames stay closed; tagging only shows its items",
     {false, false, false, false}, {false, false, false, false}},
    {Win::AcrOut, Profile::Yqb, State::Cataract,
     "where packages are allocated by hand, tagging is closed and Save waits for the clerk's own computation or the allocation",
     {true, false, false, true}, {true, false, false, true}},
    {Win::AcrOut, Profile::Yqb, State::NoCharges,
     "where packages are allocated by hand, tagging is closed: the frames open without it, and Save waits for the clerk's own computation or the allocation",
     {false, false, false, true}, {false, false, false, true}},
};

// Makes one test out of each row. A row added to kRows is picked up without further changes,
// provided that ClaimOf has a claim for it and that its window, setting and state are not already
// taken, since gtest rejects two parameters with the same name.
INSTANTIATE_TEST_SUITE_P(Windows, OpeningUnderHospitalProfiles, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             // Gives names such as OlderIn_Demo_NeverComputed in place of a
                             // running number, so a failure names its row and a filter like *Yqb*
                             // runs one hospital setting. The first part is made a std::string
                             // because two plain character pointers can't be joined with +.
                             return std::string(NameOf(info.param.win)) + "_" + NameOf(info.param.profile) + "_" +
                                    NameOf(info.param.state);
                         });

} // namespace
} // namespace computetest
