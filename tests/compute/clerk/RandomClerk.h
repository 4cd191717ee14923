#pragma once
// The random clerk: seeded sequences of a clerk's gestures on the two all-case-rate computation windows, the
// New-rules in-patient window and the older schedule's in-patient and out-patient windows, played on the
// scripted desktop from
// the main window's "Automatic Computation" through the real pickers, package list, tagging and allocation
// windows, with the claim's money checked after every step against what the window shows and what is
// stored. A failing sequence is shrunk (steps dropped, each try from a fresh demo database) and printed as
// text that Replay() plays again. Kinds with two clerks play "B:" steps on a second workstation beside the first: both windows open
// on one claim (or two), gestures interleaved.
//
//   clerktest::Kinds()                           // the claims it plays on, by window and kind
//   clerktest::Generate(kind, seed)              // a sequence
//   clerktest::Run(kind, steps)                  // plays it on a fresh database: the first failure, if any
//   clerktest::Shrink(kind, steps, failure)      // the shortest sequence found that fails the same way
//   clerktest::Replay("ip-second", text)         // plays a printed sequence ("nr-..." kinds: New rules,
//                                                //   "old-..." the older schedule, "oop-..." its
//                                                //   out-patient window)
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "app/ClaimStamp.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Settings.h"
#include "app/Shared.h"
#include "claims/ChargeCategory.h"
#include "claims/Discount.h"
#include "claims/Packages.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/common/Buttons.h"
#include "compute/common/ComputeGrid.h"
#include "compute/newrules/frmMedComputationNew.h"
#include "compute/newrules/frmMedComputationOPNew.h"
#include "compute/older/frmMedComputation.h"
#include "compute/older/frmMedComputationOP.h"
#include "compute/tagging/frmNewSlashing.h"
#include "compute/tagging/frmOverMedicationNew.h"
#include "compute/tagging/frmSlashing.h"
#include "compute/tagging/frmSlashingNew.h"
#include "lookup/frmRVS.h"
#include "platform/db/Connection.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Transactions.h"
#include "suite/Pickers.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/Ui.h"
#include "print/frmView.h"
#include "rates/frmLookUp.h"
#include "rates/frmManualComputation.h"
#include "rates/frmPHICAmountNew.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/DemoDatabase.h"
#include "support/RandomPlayer.h"

namespace clerktest {

// ---- Claims --------------------------------------------------------------------------------------------

enum class Window { InPatient, OutPatient, NewRules, Older, OlderOutPatient, NewRulesOutPatient };

struct Kind {
    std::string name;        // short name, used by Replay
    std::string description; // what the claim shows
    Window window;
    std::string idNum;
    std::string client = "DEMO";        // the hospital's client code
    std::string setup;                  // SQLite statements over the demo database, before the run
    std::vector<std::string> prologue;  // steps every sequence of the kind starts with
    bool twoClerks = false;             // a second workstation works beside the first ("B:" steps)
    std::string otherIdNum;             // the claim the second workstation may open instead
    bool patientTyped = false;          // the clerk enters the patient's shares: some typing goes there
};

// The hospital's case-rate tables hold "NONE" as the case rate of ID and code "1" (what the lists offer
// to take a case rate away); the demo tables leave it out, so every kind adds it.
// The hospitals of the newer kinds let the tagging window's "Update Charges" edit the charges.
constexpr const char* kUpdateCharges = "UPDATE tbMedHospital SET isAllowUpdateSlashingCharges = 1;";

// The New-rules demo claims already saved are claimed by the hospital itself.
constexpr const char* kNewRulesClaimed = "UPDATE tbMedActual SET isPTB = 'Y' WHERE IDNum LIKE '130005%';";

constexpr const char* kNoneCaseRate =
    "INSERT INTO tbMedPackage_New (PackageID, Code, Package, PF, Amount, Status, Type, isAllowSlashing, "
    "MedRoomBoard, isallowSecondCR, isACR, canMultiple, PFPercentage, CaseRatePercentage, HCIPercentage, "
    "isAllowFistCR, isAllowBothCR, isValidate90Days, isZBenefit, IsHemodialysis) VALUES ('1', '1', 'NONE', 0, 0, "
    "1, 'M', 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0);"
    "INSERT INTO tbmedpackage_New_2_14_2024 SELECT * FROM tbMedPackage_New WHERE PackageID = '1';";

inline Kind MakeKind(std::string name, std::string description, Window window, std::string idNum,
                     std::string client = "DEMO", std::string setup = "", std::vector<std::string> prologue = {}) {
    return Kind{std::move(name), std::move(description), window, std::move(idNum), std::move(client),
                kNoneCaseRate + std::move(setup), std::move(prologue)};
}

// A hospital where the clerk enters the patient's shares (neither setting works them out): the clerk types
// into the patient's column too.
constexpr const char* kPatientSharesTyped =
    "UPDATE tbMedHospital SET isAllowPatientAutomaticCompute = 0, isAllowDirectAutomaticCompute = 0;";
inline Kind PatientTyped(Kind k) {
    k.setup += kPatientSharesTyped;
    k.patientTyped = true;
    return k;
}

inline Kind TwoClerks(Kind k, std::string otherIdNum) {
    k.twoClerks = true;
    k.otherIdNum = std::move(otherIdNum);
    return k;
}

// An older-schedule claim not computed yet opens with its computation and doctors closed until the clerk
// tags its charges: most of its kinds start there, so that their sequences reach the rest.
inline const std::vector<std::string> kOlderTagged = {"open as CLERK #1", "tag 3 #5"};
// A billed visit of the older out-patient window opens without a case type, and is tagged under one: the
// clerk chooses "Ordinary" first.
inline const std::vector<std::string> kOlderVisitTagged = {"open as CLERK #1", "case type O #2", "tag 3 #5"};

// A hospital that tags in the item tagging window (form "2"): its tagging is not saved from the
// computation window, and stays from one opening to the next.
constexpr const char* kItemTagging = "UPDATE tbMedHospital SET SlashingForm = '2';";

// A claim of an older-schedule window as a kind: its name, what it shows, the hospital and its settings, and
// whether the clerk tags its charges first (kOlderTagged).
struct OlderClaim {
    const char *name, *idNum, *what, *client;
    std::string setup;
    bool tagsFirst;
};
inline std::vector<Kind> OlderKinds(Window window, const std::string& schedule,
                                    const std::vector<OlderClaim>& claims) {
    std::vector<Kind> kinds;
    for (const auto& c : claims)
        kinds.push_back(MakeKind(c.name, schedule + c.what + (c.tagsFirst ? ", tagged at once" : ""), window,
                                 c.idNum, c.client, c.setup,
                                 !c.tagsFirst                          ? std::vector<std::string>{}
                                 : window == Window::OlderOutPatient ? kOlderVisitTagged
                                                                       : kOlderTagged));
    for (Kind& k : kinds)
        k.patientTyped = k.setup.find(kPatientSharesTyped) != std::string::npos;
    return kinds;
}

// The setup of a hospital that distributes the insurer's amount.
inline std::string DistributingHospital() {
    return std::string(kUpdateCharges) + "UPDATE tbMedHospital SET isAllowDistributeSlashing = 1;";
}

// The older schedule's in-patient window on the demo's admissions before 5 April 2009 (the RVS from the
// suite's RVS list before 1 April 2009, from the RVS window after).
inline std::vector<Kind> OlderScheduleKinds() {
    std::vector<Kind> kinds = OlderKinds(Window::Older, "older schedule: ", {
        {"old-o", "08000301", "ordinary case, not computed", "DEMO", "", false},
        {"old-i", "08000302", "intensive case", "DEMO", "", true},
        {"old-patient", "08000302", "intensive case, at a hospital where the clerk enters the patient's shares",
         "DEMO", kPatientSharesTyped, true},
        {"old-c", "08000303", "catastrophic case with an O.R. bill, surgeon and anesthesiologist", "DEMO", "", true},
        {"old-d", "08000304", "super catastrophic case", "DEMO", "", true},
        {"old-saved", "08000305", "saved under the intensive case type by CLERK", "DEMO", "", false},
        {"old-twoclerks", "08000306", "saved by another clerk (SUPER)", "DEMO", "", false},
        {"old-noschedule", "08000307", "a member type without a schedule of its own", "DEMO", "", true},
        {"old-noflat", "08000308", "no flat O.R. rates, an O.R. bill and no RVS", "DEMO", "", true},
        {"old-tagged", "08000309", "tagged by the clerk, not saved", "DEMO", "", false},
        {"old-unclaimed", "08000310", "saved with Hosp Claim No and Maximize", "DEMO", "", false},
        {"old-endorsed", "08000311", "the account endorsed", "DEMO", "", false},
        {"old-late", "08000312", "50 days, billing closed long before: late", "DEMO", "", false},
        {"old-90days", "08000314", "within 90 days of an earlier discharge", "DEMO", "", false},
        {"old-april", "09000401", "admitted 2 April 2009, the RVS from the RVS window", "DEMO", "", true},
        {"old-rvs", "09000402", "saved with the breast biopsy by RVS, surgeon and anesthesiologist", "DEMO", "", false},
        {"old-charges", "08000303", "catastrophic, where the tagging window updates the charges", "DEMO",
         kUpdateCharges, true},
        {"old-qtrv", "08000303", "at QTRV: the doctors' bill lines taken off", "QTRV", kUpdateCharges, true},
        {"old-distribute", "08000302", "intensive, at a hospital that distributes the insurer's amount", "DEMO",
         DistributingHospital(), true},
        {"old-form2", "08000302", "intensive, tagged in the item tagging window (form \"2\")", "DEMO", kItemTagging,
         true},
        {"old-form2-earlier", "08000309", "tagged by the clerk in an earlier session, form \"2\"", "DEMO",
         kItemTagging, false},
    });
    kinds.push_back(TwoClerks(MakeKind("old-race", "older schedule: two clerks at once on two workstations (or the "
                                       "second on 08000302)", Window::Older, "08000301", "DEMO", kUpdateCharges),
                              "08000302"));
    kinds.push_back(TwoClerks(MakeKind("old-race-form2", "older schedule, tagged in the item tagging window (form "
                                       "\"2\"): two clerks at once on two workstations (or the second on 08000302)",
                                       Window::Older, "08000301", "QTRV", std::string(kUpdateCharges) + kItemTagging),
                              "08000302"));
    return kinds;
}

// The older schedule's out-patient window on the demo's visits registered before 5 April 2009 (the RVS from
// the suite's RVS list before 1 April 2009, from the RVS window after; the O.R. at the flat rate of the
// case whatever the RUV).
inline std::vector<Kind> OlderOutPatientKinds() {
    std::vector<Kind> kinds = OlderKinds(Window::OlderOutPatient, "older out-patient: ", {
        {"oop-o", "08000351B", "not computed, an O.R. bill and a surgeon", "DEMO", "", false},
        {"oop-or", "08000351B", "not computed, an O.R. bill and a surgeon", "DEMO", "", true},
        {"oop-saved", "08000352B",
         "saved under the intensive case type by CLERK with RVS 19101, surgeon and anesthesiologist", "DEMO",
         "", false},
        {"oop-twoclerks", "08000353B", "saved by another clerk (SUPER)", "DEMO", "", false},
        {"oop-below", "08000354B", "saved by CLERK below the ceilings, a confinement in another hospital",
         "DEMO", "", false},
        {"oop-notice", "08000355B", "not computed, the notice of a confinement in another hospital", "DEMO",
         "", true},
        {"oop-nobill", "08000356B", "no bill lines", "DEMO", "", false},
        {"oop-late", "08000357B", "billing closed long before: late", "DEMO", "", false},
        {"oop-tagged", "08000358B", "tagged by the clerk, not saved", "DEMO", "", false},
        {"oop-april", "09000451B", "registered 1 April 2009, the RVS from the RVS window, a surgeon", "DEMO",
         "", true},
        {"oop-april-nodoc", "09000452B", "registered 3 April 2009, no doctor", "DEMO", "", true},
        {"oop-charges", "08000351B", "where the tagging window updates the charges", "DEMO", kUpdateCharges,
         true},
        {"oop-distribute", "08000351B", "at a hospital that distributes the insurer's amount", "DEMO",
         DistributingHospital(), true},
        {"oop-notag", "08000351B", "at a hospital that does not tag", "DEMO",
         "UPDATE tbMedHospital SET isAllowSlashing = 0;", false},
        {"oop-form2", "08000351B", "not computed, tagged in the item tagging window (form \"2\")", "DEMO",
         kItemTagging, true},
        {"oop-form2-earlier", "08000358B", "tagged by the clerk in an earlier session, form \"2\"", "DEMO",
         kItemTagging, false},
    });
    kinds.push_back(TwoClerks(MakeKind("oop-race",
                                       "older out-patient: two clerks at once on two workstations (or the "
                                       "second on 08000355B)",
                                       Window::OlderOutPatient, "08000351B", "DEMO", kUpdateCharges),
                              "08000355B"));
    return kinds;
}

// The New-rules out-patient window's claims (demo/README.md, 12000651B to 12000658B), each kind at the
// demo hospital but where it says otherwise.
inline std::vector<Kind> NewOutPatientKinds() {
    constexpr Window w = Window::NewRulesOutPatient;
    return {
        MakeKind("nop-o", "New-rules out-patient: ordinary visit, not computed, nothing tagged", w, "12000651B"),
        MakeKind("nop-package", "New-rules out-patient: saved with the maternity care package", w, "12000654B"),
        MakeKind("nop-cataract", "New-rules out-patient: saved as a cataract case under the cataract package", w,
                 "12000655B"),
        MakeKind("nop-cm", "New-rules out-patient: saved with a credit memo", w, "12000656B"),
        MakeKind("nop-rvu", "New-rules out-patient: appendectomy by RVU, surgeon and anesthesiologist, tagged", w,
                 "12000657B"),
        MakeKind("nop-manual", "New-rules out-patient at a hospital that allocates a package by hand", w,
                 "12000653B", "YQB"),
        TwoClerks(MakeKind("nop-twoclerks",
                           "New-rules out-patient: another clerk's computation, two workstations (or the second "
                           "on 12000652B)", w, "12000658B"),
                  "12000652B"),
        TwoClerks(MakeKind("nop-race-form2",
                           "New-rules out-patient tagged in the item tagging window (form \"2\"): two clerks at "
                           "once on two workstations (or the second on 12000652B)", w, "12000651B", "DEMO",
                           kItemTagging),
                  "12000652B"),
        MakeKind("nop-notag", "New-rules out-patient at a hospital that does not tag charges", w, "12000652B",
                 "DEMO", "UPDATE tbMedHospital SET isAllowSlashing = 0;"),
        MakeKind("nop-form2", "New-rules out-patient: ordinary visit tagged in the item tagging window (form \"2\")",
                 w, "12000651B", "DEMO", kItemTagging),
        MakeKind("nop-form2-earlier", "New-rules out-patient: tagged in full by the clerk in an earlier session, "
                 "form \"2\"", w, "12000657B", "DEMO", kItemTagging),
    };
}

inline std::vector<Kind> Joined(std::vector<Kind> kinds, std::vector<Kind> more) {
    for (Kind& k : more)
        kinds.push_back(std::move(k));
    return kinds;
}

inline const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = Joined({
        MakeKind("ip-icd", "in-patient, pneumonia J18.9: a case rate by ICD", Window::InPatient, "24000160"),
        MakeKind("ip-second", "in-patient, cholecystectomy 47562 by RVS and A09 as second case rate", Window::InPatient,
         "24000161"),
        MakeKind("ip-hemo", "in-patient hemodialysis 90935", Window::InPatient, "24000162"),
        MakeKind("ip-90day", "in-patient A09 again within 90 days", Window::InPatient, "24000164"),
        MakeKind("ip-senior", "in-patient senior citizen with the senior discount", Window::InPatient, "24000165"),
        MakeKind("ip-pwd", "in-patient person with disability, dengue A91", Window::InPatient, "24000166"),
        MakeKind("ip-late", "in-patient late submission, priced on the older schedule", Window::InPatient, "24000167"),
        MakeKind("ip-cm", "in-patient, a credit memo issued on J18.9", Window::InPatient, "24000160", "DEMO", "",
                 {"open as CLERK #1", "tag 1 #5", "search 1 pick 1 x1 #2", "credit memo #1"}),
        MakeKind("ip-nobill", "in-patient without bill lines", Window::InPatient, "24000160", "DEMO",
         "DELETE FROM tbBillDailyBill WHERE IDNum = '24000160';"),
        MakeKind("ip-manual", "in-patient at a hospital that allocates the case amount by hand", Window::InPatient,
         "24000160", "YQB"),
        MakeKind("ip-twoclerks", "in-patient computed and saved by another clerk first", Window::InPatient, "24000160",
         "DEMO", "", {"open as SUPER #1", "tag 1 #5", "search 1 pick 1 x1 #2", "save #3"}),
        PatientTyped(MakeKind("ip-patient", "in-patient, pneumonia J18.9, at a hospital where the clerk enters the "
                              "patient's shares", Window::InPatient, "24000160")),
        // Billing gives the PWD discount after the clerk saved: every bill comes down under the saved shares.
        PatientTyped(MakeKind("ip-patient-discount", "in-patient saved with a case rate at a hospital where the clerk "
                              "enters the patient's shares, then billing's PWD discount", Window::InPatient,
                              "24000160", "DEMO", "",
                              {"open as CLERK #1", "tag 1 #5", "search 1 pick 1 x1 #2", "save #3",
                               "post discount pwd 1000 #4"})),
        // A bill of drugs, laboratory and room alone: the allocation by hand lists no revenue centre.
        // The hospital claims the doctors' part with its own: its share may hold the fee, the surgeon's bill
        // being above the case rates.
        MakeKind("ip-kv", "in-patient cholecystectomy at a hospital whose case amount holds the doctors' part",
                 Window::InPatient, "24000161", "KV"),
        MakeKind("op-kv", "out-patient A09 at a hospital whose case amount holds the doctors' part", Window::OutPatient,
                 "24000570B", "KV"),
        MakeKind("ip-manual-empty", "in-patient person with disability at a hospital that allocates the case amount "
                 "by hand, a bill with no revenue centre to allocate to", Window::InPatient, "24000166", "YQB"),
        MakeKind("op-icd", "out-patient A09 case rate by ICD", Window::OutPatient, "24000570B"),
        MakeKind("op-second", "out-patient J18.9 with A09 as second case rate", Window::OutPatient, "P24000571"),
        MakeKind("op-er", "out-patient night at the emergency room", Window::OutPatient, "P24000572"),
        MakeKind("op-hemo", "out-patient hemodialysis session", Window::OutPatient, "24000530B"),
        MakeKind("op-cm", "out-patient, a credit memo issued on A09", Window::OutPatient, "24000570B", "DEMO", "",
                 {"open as CLERK #1", "tag 1 #5", "list 1 entry 1 #2", "credit memo #1"}),
        MakeKind("op-nobill", "out-patient without bill lines", Window::OutPatient, "24000570B", "DEMO",
         "DELETE FROM tbBillOPDailyOut WHERE IDNum = '24000570B';"),
        MakeKind("op-manual", "out-patient at a hospital that allocates the case amount by hand", Window::OutPatient,
         "24000570B", "YQB"),
        MakeKind("op-twoclerks", "out-patient computed and saved by another clerk first", Window::OutPatient, "24000570B",
         "DEMO", "", {"open as SUPER #1", "tag 1 #5", "list 1 entry 1 #2", "save #3"}),
        MakeKind("ip-wez", "in-patient senior citizen where the hospital allocates the discounted bill (Allocate Actual)",
                 Window::InPatient, "24000165", "WEZ", kUpdateCharges),
        MakeKind("ip-package", "in-patient where the clerk ticks the package box", Window::InPatient, "24000161", "ZALF",
                 kUpdateCharges),
        // The in-patient window's tentative print is off from its design and no step turns it on: here its
        // gesture finds it off, and the kind plays the hospital without distribution.
        MakeKind("ip-tentative", "in-patient at a hospital without distribution: the tentative print",
                 Window::InPatient, "24000161", "DEMO",
                 std::string(kUpdateCharges) + "UPDATE tbMedHospital SET isAllowDistributeSlashing = 0;"),
        MakeKind("op-tentative", "out-patient at a hospital without distribution: the tentative print",
                 Window::OutPatient, "P24000571", "DEMO",
                 std::string(kUpdateCharges) + "UPDATE tbMedHospital SET isAllowDistributeSlashing = 0;"),
        MakeKind("ip-latecharges", "in-patient tagged in the late-charge window, a charge posted after its save",
                 Window::InPatient, "24000160", "DEMO", std::string(kUpdateCharges) + "UPDATE tbMedHospital SET SlashingForm = '3';",
                 {"open as CLERK #1", "tag 1 #5", "search 1 pick 1 x1 #2", "save #3", "post late charge 800 #4"}),
        MakeKind("op-latecharges", "out-patient tagged in the late-charge window, a charge posted after its save",
                 Window::OutPatient, "24000570B", "DEMO", std::string(kUpdateCharges) + "UPDATE tbMedHospital SET SlashingForm = '3';",
                 {"open as CLERK #1", "tag 1 #5", "list 1 entry 1 #2", "save #3", "post late charge 800 #4"}),
        // QTRV bills room and board as charged, distributes nothing from the computation and keeps Save for
        // the hand allocation's twin; the twin's frame is never shown.
        MakeKind("ip-qtrv", "in-patient at QTRV: room and board as billed, no Distribute, the hand allocation's twin",
                 Window::InPatient, "24000161", "QTRV", kUpdateCharges),
        MakeKind("op-qtrv", "out-patient at QTRV: no Distribute", Window::OutPatient, "P24000571", "QTRV",
                 kUpdateCharges),
        TwoClerks(MakeKind("ip-race", "in-patient, two clerks at once on two workstations (or the second on 24000161)",
                           Window::InPatient, "24000160", "DEMO", kUpdateCharges),
                  "24000161"),
        // The New-rules in-patient window on the demo's claims of 2013 (and one of 2011, before any New
        // rates). The hospital claims the saved ones itself (Hosp Claim "Yes"), as the window's own tests
        // have them.
        MakeKind("nr-o", "New rules: ordinary case, not computed", Window::NewRules, "13000501", "DEMO",
                 kNewRulesClaimed),
        MakeKind("nr-i", "New rules: intensive case, not computed", Window::NewRules, "13000502", "DEMO",
                 kNewRulesClaimed),
        MakeKind("nr-c", "New rules: catastrophic case, not computed", Window::NewRules, "13000503", "DEMO",
                 kNewRulesClaimed),
        MakeKind("nr-d", "New rules: super catastrophic case, not computed", Window::NewRules, "13000504", "DEMO",
                 kNewRulesClaimed),
        MakeKind("nr-saved", "New rules: saved under the intensive case type", Window::NewRules, "13000505", "DEMO",
                 kNewRulesClaimed),
        MakeKind("nr-package", "New rules: saved with the pneumonia package", Window::NewRules, "13000506", "DEMO",
                 kNewRulesClaimed),
        MakeKind("nr-cataract", "New rules: saved as a cataract case under the cataract package", Window::NewRules,
                 "13000507", "DEMO", kNewRulesClaimed),
        MakeKind("nr-cm", "New rules: saved with a credit memo", Window::NewRules, "13000508", "DEMO",
                 kNewRulesClaimed),
        MakeKind("nr-rvu", "New rules: appendectomy by RVU with surgeon and anesthesiologist", Window::NewRules,
                 "13000509", "DEMO", kNewRulesClaimed),
        MakeKind("nr-filed", "New rules: not computed, with a filed line", Window::NewRules, "13000510", "DEMO",
                 kNewRulesClaimed),
        MakeKind("nr-twoclerks", "New rules: computed and saved by another clerk", Window::NewRules, "13000511",
                 "DEMO", kNewRulesClaimed),
        MakeKind("nr-tagged", "New rules: tagged by the clerk, not saved", Window::NewRules, "13000512", "DEMO",
                 kNewRulesClaimed),
        PatientTyped(MakeKind("nr-patient", "New rules: ordinary case, not computed, at a hospital where the clerk "
                              "enters the patient's shares", Window::NewRules, "13000501", "DEMO", kNewRulesClaimed)),
        MakeKind("nr-2011", "New rules: admitted in 2011, before any New rates", Window::NewRules, "11000512",
                 "DEMO", kNewRulesClaimed),
        MakeKind("nr-form2", "New rules: ordinary case, tagged in the item tagging window (form \"2\")",
                 Window::NewRules, "13000501", "DEMO", std::string(kNewRulesClaimed) + kItemTagging,
                 {"open as CLERK #1", "tag 1 #5"}),
        MakeKind("nr-form2-earlier", "New rules: tagged by the clerk in an earlier session, form \"2\"",
                 Window::NewRules, "13000512", "DEMO", std::string(kNewRulesClaimed) + kItemTagging),
        MakeKind("nr-chosen", "New rules: the pneumonia package chosen after tagging", Window::NewRules, "13000501",
                 "DEMO", kNewRulesClaimed, {"open as CLERK #1", "tag 1 #5", "list 1 entry 6 #2"}),
        MakeKind("nr-distribute", "New rules: not computed, at a hospital that distributes the insurer's amount",
                 Window::NewRules, "13000501", "DEMO",
                 std::string(kNewRulesClaimed) + kUpdateCharges + "UPDATE tbMedHospital SET isAllowDistributeSlashing = 1;"),
        MakeKind("nr-distribute-package", "New rules: saved with a package, at a hospital that distributes",
                 Window::NewRules, "13000506", "DEMO",
                 std::string(kNewRulesClaimed) + "UPDATE tbMedHospital SET isAllowDistributeSlashing = 1;"),
        MakeKind("nr-manual", "New rules: at a hospital that allocates the package's amount by hand", Window::NewRules,
                 "13000501", "YQB", kNewRulesClaimed),
        MakeKind("nr-manual-chosen", "New rules: a package without tagging chosen at a hospital that allocates by hand",
                 Window::NewRules, "13000501", "YQB",
                 kNewRulesClaimed,
                 {"open as CLERK #1", "tag 1 #5", "list 1 entry 4 #2"}),
        MakeKind("nr-latecharges", "New rules: tagged in the late-charge window, a charge posted after its save",
                 Window::NewRules, "13000501", "DEMO",
                 std::string(kNewRulesClaimed) + kUpdateCharges + "UPDATE tbMedHospital SET SlashingForm = '3';",
                 {"open as CLERK #1", "tag 1 #5", "save #3", "post late charge 800 #4"}),
        TwoClerks(MakeKind("nr-race", "New rules: two clerks at once on two workstations (or the second on 13000502)",
                           Window::NewRules, "13000501", "DEMO", kNewRulesClaimed),
                  "13000502"),
        TwoClerks(MakeKind("op-race", "out-patient, two clerks at once on two workstations (or the second on "
                           "P24000571)", Window::OutPatient, "24000570B", "DEMO", kUpdateCharges),
                  "P24000571"),
        // Two workstations at hospitals of other profiles, as kinds of their own: a stale workstation's
        // gestures under each hospital's settings.
        TwoClerks(MakeKind("ip-race-qtrv", "in-patient at QTRV, tagged in the item tagging window (form \"2\"): two "
                           "clerks at once on two workstations (or the second on 24000161)",
                           Window::InPatient, "24000160", "QTRV", std::string(kUpdateCharges) + kItemTagging),
                  "24000161"),
        TwoClerks(MakeKind("ip-race-manual", "in-patient at a hospital that allocates the case amount by hand: two "
                           "clerks at once on two workstations (or the second on 24000161)",
                           Window::InPatient, "24000160", "YQB"),
                  "24000161"),
        TwoClerks(MakeKind("op-race-qtrv", "out-patient at QTRV, tagged in the item tagging window (form \"2\"): "
                           "two clerks at once on two workstations (or the second on P24000571)",
                           Window::OutPatient, "24000570B", "QTRV", std::string(kUpdateCharges) + kItemTagging),
                  "P24000571"),
        TwoClerks(MakeKind("nr-race-latecharges", "New rules, tagged in the late-charge window (form \"3\"): two "
                           "clerks at once on two workstations (or the second on 13000502)",
                           Window::NewRules, "13000501", "DEMO",
                           std::string(kNewRulesClaimed) + kUpdateCharges + "UPDATE tbMedHospital SET SlashingForm = '3';"),
                  "13000502"),
    }, Joined(Joined(OlderScheduleKinds(), OlderOutPatientKinds()), NewOutPatientKinds()));
    return kinds;
}

inline const Kind& KindNamed(const std::string& name) {
    for (const auto& k : Kinds())
        if (k.name == name) return k;
    throw std::invalid_argument("no claim kind " + name);
}

// ---- Gestures ------------------------------------------------------------------------------------------

enum class Op {
    Open,         // "Automatic Computation" on the main window's list, as `user`
    Close,        // "&Close", its question answered from the step
    Search,       // "Search" of case rate `a`, row `b` of the picker (0: "&Close" the picker), `c` times
    List,         // entry `b` of package list `a` (entry 0 is NONE in the second list)
    Type,         // text into the insurer cell of row `a` (`text`, or `b` per cent of the row's bill); into
                  // its patient cell with `c` 3
    LeaveGrid,    // the focus leaves the computation grid
    DoctorFee,    // `b` typed as the actual fee of doctor row `a`, then the focus leaves the grid
    Tag,          // "Slashing": activate, tag or untag `a` lines, close
    Manual,       // "Manual Allocation": auto-allocate and store (by `a`), exit
    CaseType,     // case-type option `a` (0 ordinary .. 3 D)
    MemberType,   // member-type entry `a`
    Rvs,          // "RVS/RUV": node `a` of the scale (0: closed without a choice)
    HospClaim,    // "Hosp Claim" `a` (1 Yes, 0 No)
    CreditMemo,   // "Credit Memo" ticked or unticked (a number typed when ticked)
    Cataract,     // cataract option `a` (0 Yes, 1 No)
    Late,         // "Late Submission" ticked or unticked
    Recompute,    // "&Recompute"
    Distribute,   // "&Distribute" (saves, then the distribution window: closed at once or after Distribute)
    Save,         // "&Save"
    Print34,      // "Part 3 and 4"
    Days,         // the days of the stay (in-patient): `b` 0 typed as `a`, 1 the arrow up, 2 the arrow down
    Operation,    // operation type `a` (0 minor, 1 medium, 2 major; in-patient)
    NoCaseRate,   // NONE chosen in the first package list (else the second): no case rate, the ceilings hold
    OverCase,     // "Allocate Over Case": the insurer takes the tagged amounts
    AllocateActual, // "Allocate Actual" (in-patient, where the hospital allocates the senior discount)
    PackageBox,   // the "Package" box ticked or unticked (in-patient, where the hospital offers it)
    Tentative,    // "Tentative Part 3 and 4": the report shown and closed
    DoctorLookUp, // the look-up on doctor row `a`: row `b` of the doctor list chosen (0: the list cancelled)
    DoctorRole,   // right-click on doctor row `a`: item `b` of the roles menu (0: the menu dismissed)
    UpdateCharges, // "Slashing", then "Update Charges": `b` typed as the allowed quantity of one line, saved
    Esc,          // Esc: on the window (`a` 0) or in the window a gesture opens (1 Search, 2 Slashing,
                  // 3 RVS/RUV, 4 the doctor list, 5 Manual Allocation)
    PostCharge,   // billing posts a drug line of `b` pesos to the claim (a late charge), window open or not
    PostDiscount, // billing puts the senior-citizen (`a` 1) or PWD (`a` 2) discount of `b` pesos on the claim's
                  // statement, or takes it off (`a` 0), window open or not
    HandAllocate, // "Manual Allocation": one item of one revenue centre given `b` per cent of its charge by hand
                  // in the item grid (Enter stores it), exit
    QtrvAllocate, // the hand allocation's twin of QTRV (in-patient)
    RvsRemove,    // the RVS taken away (a double click on it, the question answered from the step)
    DoctorShare,  // `b` typed as the share of doctor row `a` (a grid without case shares), the grid left
};

struct Step {
    Op op = Op::Open;
    int a = 0, b = 0, c = 1;
    std::string text; // Type: the literal text; Open: the user
    std::uint32_t u = 0; // the answers to the step's questions and its small choices
    int ws = 0;          // the workstation: 0 the first, 1 the second ("B:")
};

inline std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// Where an Esc step presses the key (its `a`).
inline const char* const* EscPlaces() {
    static const char* const places[] = {"window", "search", "slashing", "rvs", "doctors", "manual"};
    return places;
}

inline std::string Format(const Step& s) {
    std::ostringstream o;
    if (s.ws == 1) o << "B: ";
    switch (s.op) {
    case Op::Open: o << "open as " << s.text << (s.a == 1 ? " other claim" : ""); break;
    case Op::Close: o << "close"; break;
    case Op::Search:
        o << "search " << s.a + 1;
        if (s.b == 0) o << " cancel";
        else o << " pick " << s.b << " x" << s.c;
        break;
    case Op::List: o << "list " << s.a + 1 << " entry " << s.b; break;
    case Op::Type:
        o << "type " << (s.c == 3 ? "patient " : "") << "row " << s.a << " ";
        if (s.text.empty()) o << s.b << "% of bill";
        else o << Quoted(s.text);
        break;
    case Op::LeaveGrid: o << "leave grid"; break;
    case Op::DoctorFee: o << "doctor fee row " << s.a << " " << s.b; break;
    case Op::DoctorShare: o << "doctor share row " << s.a << " " << s.b; break;
    case Op::Tag: o << "tag " << s.a; break;
    case Op::Manual: o << "manual " << s.a; break;
    case Op::CaseType: o << "case type " << "OICD"[s.a % 4]; break;
    case Op::MemberType: o << "member type " << s.a; break;
    case Op::Rvs: o << "rvs " << s.a; break;
    case Op::HospClaim: o << "hosp claim " << (s.a ? "yes" : "no"); break;
    case Op::CreditMemo: o << "credit memo"; break;
    case Op::Cataract: o << "cataract " << (s.a ? "no" : "yes"); break;
    case Op::Late: o << "late submission"; break;
    case Op::Recompute: o << "recompute"; break;
    case Op::Distribute: o << "distribute"; break;
    case Op::Save: o << "save"; break;
    case Op::Print34: o << "print part 3 and 4"; break;
    case Op::Days:
        o << "days ";
        if (s.b == 1) o << "up";
        else if (s.b == 2) o << "down";
        else o << s.a;
        break;
    case Op::Operation: o << "operation " << (s.a == 0 ? "minor" : s.a == 1 ? "medium" : "major"); break;
    case Op::NoCaseRate: o << "no case rate"; break;
    case Op::OverCase: o << "allocate over case"; break;
    case Op::AllocateActual: o << "allocate actual"; break;
    case Op::PackageBox: o << "package box"; break;
    case Op::Tentative: o << "tentative print"; break;
    case Op::DoctorLookUp:
        o << "doctor look-up row " << s.a;
        if (s.b == 0) o << " cancel";
        else o << " pick " << s.b;
        break;
    case Op::DoctorRole:
        o << "doctor role row " << s.a;
        if (s.b == 0) o << " dismiss";
        else o << " item " << s.b;
        break;
    case Op::UpdateCharges: o << "update charges " << s.b; break;
    case Op::Esc: o << "esc" << (s.a > 0 ? std::string(" in ") + EscPlaces()[s.a % 6] : std::string()); break;
    case Op::PostCharge: o << "post late charge " << s.b; break;
    case Op::PostDiscount:
        o << "post discount " << (s.a == 1 ? "senior" : s.a == 2 ? "pwd" : "none");
        if (s.a != 0) o << " " << s.b;
        break;
    case Op::HandAllocate: o << "allocate by hand " << s.b << "%"; break;
    case Op::QtrvAllocate: o << "qtrv allocation"; break;
    case Op::RvsRemove: o << "rvs remove"; break;
    }
    o << " #" << s.u;
    return o.str();
}

// The gesture's kind, as a failure names it ("search (pick)", "type (invalid amount)", ...).
inline std::string GestureName(const Step& s) {
    switch (s.op) {
    case Op::Open: return "open";
    case Op::Close: return "close";
    case Op::Search: return s.b == 0 ? "search (cancel)" : "search (pick)";
    case Op::List: return "list";
    case Op::Type:
        return std::string(s.c == 3 ? "type patient" : "type") +
               (s.text.empty() || s.text == "0" ? " (amount within the bill)" : " " + Quoted(s.text));
    case Op::LeaveGrid: return "leave grid";
    case Op::DoctorFee: return "doctor fee";
    case Op::DoctorShare: return "doctor share";
    case Op::Tag: return "tag";
    case Op::Manual: return "manual";
    case Op::CaseType: return "case type";
    case Op::MemberType: return "member type";
    case Op::Rvs: return s.a == 0 ? "rvs (closed)" : "rvs (chosen)";
    case Op::HospClaim: return "hosp claim";
    case Op::CreditMemo: return "credit memo";
    case Op::Cataract: return "cataract";
    case Op::Late: return "late submission";
    case Op::Recompute: return "recompute";
    case Op::Distribute: return "distribute";
    case Op::Save: return "save";
    case Op::Print34: return "print part 3 and 4";
    case Op::Days: return "days";
    case Op::Operation: return "operation type";
    case Op::NoCaseRate: return "no case rate";
    case Op::OverCase: return "allocate over case";
    case Op::AllocateActual: return "allocate actual";
    case Op::PackageBox: return "package box";
    case Op::Tentative: return "tentative print";
    case Op::DoctorLookUp: return s.b == 0 ? "doctor look-up (cancel)" : "doctor look-up (pick)";
    case Op::DoctorRole: return s.b == 0 ? "doctor role (dismissed)" : "doctor role";
    case Op::UpdateCharges: return "update charges";
    case Op::Esc: return std::string("esc in ") + EscPlaces()[s.a % 6];
    case Op::PostCharge: return "post late charge";
    case Op::PostDiscount: return s.a == 0 ? "post discount (none)" : "post discount";
    case Op::HandAllocate: return "allocate by hand";
    case Op::QtrvAllocate: return "qtrv allocation";
    case Op::RvsRemove: return "rvs (removed)";
    }
    return "";
}

inline std::string Format(const std::vector<Step>& steps) {
    std::string out;
    for (const auto& s : steps)
        out += Format(s) + "\n";
    return out;
}

// One line as Format writes it; lines starting with "//" and empty lines are skipped by ParseAll.
inline Step Parse(const std::string& line) {
    Step s;
    std::string body = line;
    if (body.rfind("B: ", 0) == 0) {
        s.ws = 1;
        body = body.substr(3);
    }
    const auto hash = body.rfind(" #");
    if (hash != std::string::npos) {
        s.u = static_cast<std::uint32_t>(std::stoul(body.substr(hash + 2)));
        body = body.substr(0, hash);
    }
    std::istringstream in(body);
    std::string w;
    in >> w;
    auto bad = [&] { return std::invalid_argument("not a gesture: " + line); };
    if (w == "open") {
        std::string as, other;
        in >> as >> s.text;
        if (in >> other && other == "other") s.a = 1;
        s.op = Op::Open;
    } else if (w == "close") {
        s.op = Op::Close;
    } else if (w == "search") {
        std::string what;
        in >> s.a >> what;
        --s.a;
        s.op = Op::Search;
        if (what == "pick") {
            std::string times;
            in >> s.b >> times;
            s.c = std::stoi(times.substr(1));
        } else if (what != "cancel") {
            throw bad();
        }
    } else if (w == "list") {
        std::string entry;
        in >> s.a >> entry >> s.b;
        --s.a;
        s.op = Op::List;
    } else if (w == "type") {
        std::string row;
        in >> row;
        if (row == "patient") {
            s.c = 3;
            in >> row;
        }
        in >> s.a;
        s.op = Op::Type;
        std::string rest;
        std::getline(in, rest);
        rest = rest.substr(rest.find_first_not_of(' '));
        if (!rest.empty() && rest[0] == '"') s.text = rest.substr(1, rest.rfind('"') - 1);
        else s.b = std::stoi(rest);
    } else if (w == "doctor") {
        std::string what, row;
        in >> what >> row >> s.a;
        if (what == "fee" || what == "share") {
            in >> s.b;
            s.op = what == "fee" ? Op::DoctorFee : Op::DoctorShare;
        } else if (what == "look-up" || what == "role") {
            s.op = what == "role" ? Op::DoctorRole : Op::DoctorLookUp;
            std::string choice;
            in >> choice;
            if (choice == "pick" || choice == "item") in >> s.b;
            else if (choice != "cancel" && choice != "dismiss") throw bad();
        } else {
            throw bad();
        }
    } else if (w == "allocate") {
        std::string which;
        in >> which;
        s.op = which == "actual" ? Op::AllocateActual : Op::OverCase;
        if (which == "by") {
            std::string hand, percent;
            in >> hand >> percent;
            s.op = Op::HandAllocate;
            s.b = std::stoi(percent);
        }
    } else if (w == "package") {
        s.op = Op::PackageBox;
    } else if (w == "tentative") {
        s.op = Op::Tentative;
    } else if (w == "update") {
        std::string charges;
        in >> charges >> s.b;
        s.op = Op::UpdateCharges;
    } else if (w == "esc") {
        s.op = Op::Esc;
        std::string inWord, place;
        if (in >> inWord >> place) {
            for (int i = 0; i < 6; ++i)
                if (place == EscPlaces()[i]) s.a = i;
        }
    } else if (w == "post") {
        std::string what;
        in >> what;
        if (what == "discount") {
            std::string kind;
            in >> kind;
            s.op = Op::PostDiscount;
            s.a = kind == "senior" ? 1 : kind == "pwd" ? 2 : 0;
            if (s.a != 0) in >> s.b;
        } else {
            std::string charge;
            in >> charge >> s.b;
            s.op = Op::PostCharge;
        }
    } else if (w == "leave") {
        s.op = Op::LeaveGrid;
    } else if (w == "tag") {
        s.op = Op::Tag;
        in >> s.a;
    } else if (w == "manual") {
        s.op = Op::Manual;
        in >> s.a;
    } else if (w == "case") {
        std::string type, letter;
        in >> type >> letter;
        s.op = Op::CaseType;
        s.a = static_cast<int>(std::string("OICD").find(letter[0]));
    } else if (w == "member") {
        std::string type;
        in >> type >> s.a;
        s.op = Op::MemberType;
    } else if (w == "rvs") {
        std::string node;
        in >> node;
        s.op = node == "remove" ? Op::RvsRemove : Op::Rvs;
        if (s.op == Op::Rvs) s.a = std::stoi(node);
    } else if (w == "hosp") {
        std::string claim, yes;
        in >> claim >> yes;
        s.op = Op::HospClaim;
        s.a = yes == "yes" ? 1 : 0;
    } else if (w == "cataract") {
        std::string yes;
        in >> yes;
        s.op = Op::Cataract;
        s.a = yes == "yes" ? 0 : 1;
    } else if (w == "late") {
        s.op = Op::Late;
    } else if (w == "credit") {
        s.op = Op::CreditMemo;
    } else if (w == "recompute") {
        s.op = Op::Recompute;
    } else if (w == "distribute") {
        s.op = Op::Distribute;
    } else if (w == "save") {
        s.op = Op::Save;
    } else if (w == "print") {
        s.op = Op::Print34;
    } else if (w == "days") {
        std::string days;
        in >> days;
        s.op = Op::Days;
        if (days == "up") s.b = 1;
        else if (days == "down") s.b = 2;
        else s.a = std::stoi(days);
    } else if (w == "operation") {
        std::string type;
        in >> type;
        s.op = Op::Operation;
        s.a = type == "minor" ? 0 : type == "medium" ? 1 : 2;
    } else if (w == "no") {
        s.op = Op::NoCaseRate;
    } else if (w == "qtrv") {
        s.op = Op::QtrvAllocate;
    } else {
        throw bad();
    }
    return s;
}

inline std::vector<Step> ParseAll(const std::string& text) {
    std::vector<Step> steps;
    for (const std::string& line : testsupport::StepLines(text))
        steps.push_back(Parse(line));
    return steps;
}

// The New-rules window has one package list and no "Search", "Allocate Over Case", "Allocate Actual" nor
// QTRV's twin: a list choice goes to its one list (any of its packages), the others take the RVS away.
template <class Pick> void NewRulesGesture(Step& s, Pick& pick) {
    switch (s.op) {
    case Op::Search:
    case Op::List:
        s.op = Op::List;
        s.a = 0;
        s.b = pick(13);
        s.c = 1;
        break;
    case Op::OverCase:
    case Op::AllocateActual:
    case Op::QtrvAllocate: s.op = Op::RvsRemove; break;
    default: break;
    }
}

// The older schedule's window has no case rates (no Search, package lists or NONE), no credit memo, cataract
// option, operation types, manual allocation (nor its twins) or Recompute, and its doctors' shares are typed
// in their own column: a Search becomes an RVS picked from the picker of the admission's date (or the picker
// closed), a package list a doctor's share typed, the others a case or member type, a change of days, the
// RVS taken away or the tentative print.
template <class Pick> void OlderGesture(Step& s, Pick& pick) {
    switch (s.op) {
    case Op::Search:
        s.op = Op::Rvs;
        s.a = pick(4) == 0 ? 0 : 1 + pick(40);
        s.b = 0;
        s.c = 1;
        break;
    case Op::List:
    case Op::HandAllocate:
        s.op = Op::DoctorShare;
        s.a = 1 + pick(3);
        // Now and then more than a doctor's fee (the grid holds it to the fee).
        s.b = pick(9) * 500 + pick(2) * 125;
        break;
    case Op::Manual: s.op = Op::MemberType; s.a = pick(7); break;
    case Op::CreditMemo:
    case Op::Cataract:
    case Op::QtrvAllocate: s.op = Op::RvsRemove; break;
    case Op::Operation:
    case Op::NoCaseRate:
        s.op = Op::CaseType;
        s.a = pick(4);
        break;
    case Op::OverCase:
    case Op::AllocateActual:
        s.op = Op::Days;
        s.b = pick(3);
        s.a = s.b == 0 ? pick(12) : 0;
        break;
    case Op::Recompute: s.op = Op::Tentative; break;
    default: break;
    }
}

// The older schedule's out-patient window has what its in-patient window has, less the days, and with the
// cataract option: the days become the cataract option now and then, else a case or member type.
template <class Pick> void OlderOutPatientGesture(Step& s, Pick& pick) {
    if (s.op == Op::Cataract) return;
    OlderGesture(s, pick);
    if (s.op == Op::Days) {
        const int choice = pick(3);
        s.op = choice == 0 ? Op::Cataract : choice == 1 ? Op::CaseType : Op::MemberType;
        s.a = choice == 0 ? pick(2) : choice == 1 ? pick(4) : pick(7);
        s.b = 0;
    }
    if (s.op == Op::PackageBox) s.op = Op::LeaveGrid;
}

// The New-rules out-patient window: one package list as the New rules' in-patient window, no days, operation
// types or package box: those become a case or member type, or the tentative print.
template <class Pick> void NewOutPatientGesture(Step& s, Pick& pick) {
    NewRulesGesture(s, pick);
    switch (s.op) {
    case Op::Days:
    case Op::Operation:
        s.op = Op::CaseType;
        s.a = pick(4);
        break;
    case Op::PackageBox: s.op = Op::Tentative; break;
    case Op::UpdateCharges: s.op = Op::MemberType; s.a = pick(7); break;
    default: break;
    }
}

// A sequence of `length` gestures (after the kind's prologue) from `seed`. The generator follows whether
// the window is open only roughly (a save may or may not close it): a gesture that cannot be made when
// it comes (the window closed, or open already) is passed over by the run.
inline std::vector<Step> Generate(const Kind& kind, std::uint64_t seed, int length = 0) {
    std::mt19937 rng(static_cast<std::uint32_t>(seed * 2654435761u + 17));
    auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<std::uint32_t>(n)); };
    if (length == 0) length = 8 + pick(22);
    std::vector<Step> steps;
    for (const auto& line : kind.prologue)
        steps.push_back(Parse(line));
    const int rows = kind.window == Window::OutPatient || kind.window == Window::OlderOutPatient ||
                             kind.window == Window::NewRulesOutPatient
                         ? 3
                         : 4;
    bool firstOpen = false;
    static const char* const kTyped[] = {"-500.00", "99999.00", "1O0.00", "0", "", "", ""};
    // MEDICARE_RANDOM_CLERK_VALID_AMOUNTS=1: only amounts within the bill are typed (the refusals of the
    // others then hide no later fault).
    const char* validOnly = std::getenv("MEDICARE_RANDOM_CLERK_VALID_AMOUNTS");
    const bool onlyValid = validOnly && *validOnly && *validOnly != '0';
    // Weights of the gestures made in an open window.
    static const std::pair<Op, int> kWeights[] = {
        {Op::Search, 16}, {Op::List, 9},       {Op::Type, 12},       {Op::LeaveGrid, 6},  {Op::DoctorFee, 4},  {Op::Tag, 6},
        {Op::Manual, 4},  {Op::CaseType, 4},   {Op::MemberType, 4},  {Op::Rvs, 3},        {Op::HospClaim, 3},
        {Op::CreditMemo, 2}, {Op::Cataract, 2}, {Op::Late, 2}, {Op::Recompute, 1}, {Op::Distribute, 3}, {Op::Save, 10},     {Op::Print34, 4},
        {Op::Close, 6}, {Op::Days, 4}, {Op::Operation, 3}, {Op::NoCaseRate, 3},
        {Op::OverCase, 3}, {Op::AllocateActual, 3}, {Op::PackageBox, 2}, {Op::Tentative, 2}, {Op::DoctorLookUp, 3},
        {Op::DoctorRole, 3}, {Op::UpdateCharges, 2}, {Op::Esc, 4}, {Op::PostCharge, 1},
        {Op::PostDiscount, 1}, {Op::HandAllocate, 3}, {Op::QtrvAllocate, 1}};
    int total = 0;
    for (const auto& w : kWeights)
        total += w.second;
    bool otherOpen = false; // the second workstation's window, as roughly as the first's
    while (static_cast<int>(steps.size()) < static_cast<int>(kind.prologue.size()) + length) {
        Step s;
        s.u = rng() % 100000;
        // With two workstations each step is made on either; the second opens its window when it comes.
        s.ws = kind.twoClerks && pick(2) == 1 ? 1 : 0;
        bool& open = s.ws == 1 ? otherOpen : firstOpen;
        if (!open) {
            s.op = Op::Open;
            s.text = pick(4) == 0 ? "SUPER" : "CLERK";
            if (s.ws == 1) {
                s.text = pick(2) == 0 ? "SUPER" : "CLERK";
                if (!kind.otherIdNum.empty() && pick(4) == 0) s.a = 1;
            }
            open = true;
            steps.push_back(s);
            // The older schedule's window opens a claim not computed with its grids closed until the clerk
            // tags (the opening clears the clerk's earlier tagging): often the clerk tags first.
            if ((kind.window == Window::Older || kind.window == Window::OlderOutPatient) && pick(2) == 0) {
                Step tag;
                tag.op = Op::Tag;
                tag.a = 1 + pick(3);
                tag.u = rng() % 100000;
                tag.ws = s.ws;
                steps.push_back(tag);
            }
            continue;
        }
        int r = pick(total);
        for (const auto& w : kWeights) {
            if (r < w.second) {
                s.op = w.first;
                break;
            }
            r -= w.second;
        }
        switch (s.op) {
        case Op::Search:
            s.a = pick(3) == 0 ? 1 : 0;
            s.b = pick(5) == 0 ? 0 : 1 + pick(6);
            s.c = pick(5) == 0 ? 2 : 1;
            break;
        case Op::List: s.a = pick(2); s.b = pick(7); break;
        case Op::Type:
            s.a = 1 + pick(rows);
            s.text = kTyped[pick(7)];
            if (onlyValid) s.text.clear();
            if (s.text.empty()) s.b = pick(101);
            // Where the clerk enters the patient's shares, every other typing goes into the patient's column.
            if (kind.patientTyped && s.u % 2 == 1) s.c = 3;
            break;
        case Op::Tag: s.a = 1 + pick(3); break;
        case Op::DoctorFee: s.a = 1 + pick(3); s.b = pick(6) * 1000 + pick(2) * 250; break;
        case Op::Manual: s.a = pick(4); break;
        case Op::CaseType: s.a = pick(4); break;
        case Op::MemberType: s.a = pick(7); break;
        case Op::Rvs: s.a = pick(4) == 0 ? 0 : 1 + pick(40); break;
        case Op::HospClaim: s.a = pick(2); break;
        case Op::Cataract: s.a = pick(2); break;
        case Op::Days: s.b = pick(3); s.a = s.b == 0 ? pick(12) : 0; break;
        case Op::Operation: s.a = pick(3); break;
        case Op::DoctorLookUp: s.a = 1 + pick(3); s.b = pick(4) == 0 ? 0 : 1 + pick(8); break;
        case Op::DoctorRole: s.a = 1 + pick(3); s.b = pick(5) == 0 ? 0 : 1 + pick(12); break;
        case Op::UpdateCharges: s.b = pick(6); break;
        case Op::Esc: s.a = pick(6); break;
        case Op::PostCharge: s.b = 100 * (1 + pick(30)); break;
        case Op::PostDiscount:
            s.a = pick(3);
            s.b = s.a == 0 ? 0 : 100 * (1 + pick(20));
            break;
        // Now and then more than the item's charge (the window holds it to the charge).
        case Op::HandAllocate: s.b = pick(5) == 0 ? 150 : 10 * pick(11); break;
        default: break;
        }
        if (kind.window == Window::NewRules) NewRulesGesture(s, pick);
        if (kind.window == Window::Older) OlderGesture(s, pick);
        if (kind.window == Window::OlderOutPatient) OlderOutPatientGesture(s, pick);
        if (kind.window == Window::NewRulesOutPatient) NewOutPatientGesture(s, pick);
        steps.push_back(s);
        if (s.op == Op::Close || s.op == Op::Recompute) open = pick(3) == 0; // the clerk may say No
        if (s.op == Op::Esc && s.a == 0) open = pick(3) == 0;
        if (s.op == Op::Save && pick(2) == 0) open = false;
    }
    return steps;
}

using testsupport::EnvNumber;

// Whether every share shown is compared with the computation's after each step (see CheckWindow); on unless
// MEDICARE_RANDOM_CLERK_GRID_IS_MODEL=0.
inline bool& GridIsModelCheckedFlag() {
    static bool on = EnvNumber("MEDICARE_RANDOM_CLERK_GRID_IS_MODEL", 1) != 0;
    return on;
}
inline bool GridIsModelChecked() {
    return GridIsModelCheckedFlag();
}

// ---- What a run found ------------------------------------------------------------------------------------

using Failure = testsupport::PlayFailure;
using Outcome = testsupport::PlayOutcome;

// ---- The desktop of the random clerk -----------------------------------------------------------------

// Answers every message box from the current step's answers (a question at random, a notice with OK), runs
// the handler of each modal window, and records what a clerk would call a fault: an error box, a dialog
// shown while a transaction is open.
class ClerkDesktop : public ui::ScriptedDesktop {
public:
    std::function<void(ui::Form&)> onModal;
    std::function<void(const std::string&, const std::string&)> onFault; // key, detail
    std::mt19937* answers = nullptr;
    std::vector<std::string>* notes = nullptr;
    int boxesThisStep = 0;
    int windowsThisStep = 0; // windows shown modally by the step's gesture
    // The questions the step's gesture asked, each by its text: one gesture asks a question once, and the
    // clerk's first answer stands (asked again, a second answer could undo the first).
    std::map<std::string, int> questionsThisStep;
    // The clerk said Yes to the save's question about the case rates' professional fees in this step.
    bool feeQuestionYes = false;

    std::optional<std::string> FileDialog(const ui::FileDialogRequest&) override {
        Note("file dialog cancelled");
        return std::nullopt;
    }
    bool PrinterSetup() override {
        Note("printer set-up cancelled");
        return false;
    }
    std::function<ui::Menu*(ui::Menu&)> onPopup; // the item the step chooses; none: dismissed
    ui::Menu* PopupMenu(ui::Form&, ui::Menu& menu) override {
        ui::Menu* chosen = onPopup ? onPopup(menu) : nullptr;
        Note("pop-up menu " + menu.Name() + (chosen ? " -> " + Quoted(chosen->Caption()) : std::string(" dismissed")));
        return chosen;
    }
    std::string InputBox(const std::string& prompt, const std::string&, const std::string&) override {
        Note("input box " + Quoted(prompt) + " left empty");
        return "";
    }

protected:
    int ShowMessage(const std::string& text, int style, const std::string& title) override {
        ++boxesThisStep;
        if (rt::TransactionOpen() && onFault)
            onFault("a message box inside a transaction", "box " + Quoted(text) + " inside a transaction");
        int answer = ui::vbOK;
        const std::uint32_t r = answers ? (*answers)() : 0;
        switch (style & 7) {
        case ui::vbYesNo: answer = r % 2 ? ui::vbYes : ui::vbNo; break;
        case ui::vbYesNoCancel: answer = r % 3 == 0 ? ui::vbYes : r % 3 == 1 ? ui::vbNo : ui::vbCancel; break;
        case ui::vbOKCancel: answer = r % 2 ? ui::vbOK : ui::vbCancel; break;
        case ui::vbRetryCancel: answer = ui::vbCancel; break;
        case ui::vbAbortRetryIgnore: answer = ui::vbAbort; break;
        default: answer = ui::vbOK;
        }
        // A clerk computing a claim without a case rate means to store its shares: the save's word on the
        // shares no case rate pays is answered Yes, so that the sequences play as they always have.
        if (text.rfind("No case rate is chosen", 0) == 0) answer = ui::vbYes;
        static const std::map<int, const char*> names = {{ui::vbOK, "OK"},       {ui::vbYes, "Yes"},
                                                         {ui::vbNo, "No"},       {ui::vbCancel, "Cancel"},
                                                         {ui::vbAbort, "Abort"}};
        Note("box " + Quoted(text) + " (" + title + ") -> " + names.at(answer));
        if (answer == ui::vbYes && text.find("professional fee of") != std::string::npos) feeQuestionYes = true;
        const int buttons = style & 7;
        if ((buttons == ui::vbYesNo || buttons == ui::vbYesNoCancel || buttons == ui::vbOKCancel) &&
            ++questionsThisStep[text] == 2 && onFault)
            onFault("a gesture asked one question twice", "the clerk was asked " + Quoted(text) + " again");
        // The refusal of a save after another workstation's (the second saver is told) is no fault: another
        // save of the claim, or of the tagging of its charges the computation was made from.
        const bool savedElsewhere =
            text.find(app::ClaimSavedElsewhere().what()) != std::string::npos ||
            (text.find("The tagging of the charges of claim ") != std::string::npos &&
             text.find(" was saved on another workstation after you opened it") != std::string::npos);
        if (onFault && !savedElsewhere &&
            (text.rfind("ERROR", 0) == 0 || text.find("Type mismatch") != std::string::npos ||
             text.find("Run-time") != std::string::npos))
            onFault("error box " + Quoted(text.substr(0, std::min<std::size_t>(text.size(), 60))),
                    "the clerk was shown " + Quoted(text));
        return answer;
    }
    void RunModal(ui::Form& form) override {
        ++windowsThisStep;
        Note("window " + form.Name() + " shown");
        if (onModal) onModal(form);
        if (form.IsLoaded() && form.Visible()) {
            Note("window " + form.Name() + " left open by the gesture: unloaded");
            form.Unload();
        }
    }

private:
    void Note(const std::string& s) {
        if (notes) notes->push_back(s);
    }
};

// The run was stopped at its first failure.
struct StopRun {};

// ---- Reading the window and the database ----------------------------------------------------------------

// A cell as an amount ("12,345.60", "-500", "" as 0); nothing when it is not one.
inline std::optional<double> Amount(std::string text) {
    std::string t;
    for (char ch : text)
        if (ch != ',' && ch != ' ') t += ch;
    if (t.empty()) return 0.0;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (end == nullptr || *end != '\0') return std::nullopt;
    return v;
}

inline std::string Money(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

constexpr double kCent = 0.005;

// ---- One run -------------------------------------------------------------------------------------------

template <class W> class Run {
public:
    // The older schedule's out-patient window: the older schedule's ceilings of a visit, the O.R. at the flat
    // rate of the case whatever the RUV, the cataract option.
    static constexpr bool kOlderOutPatient = std::is_same_v<W, compute::frmMedComputationOP>;
    // The New-rules out-patient window: the New rules' package list and save over an out-patient's grid.
    static constexpr bool kNewOutPatient = std::is_same_v<W, compute::frmMedComputationOPNew>;
    static constexpr bool kInPatient =
        !std::is_same_v<W, compute::frmMedComputationOPACR> && !kOlderOutPatient && !kNewOutPatient;
    // The New-rules windows: one package list (the computation's first case rate, priced from the package
    // file), no Search, and a save that stores the package alone.
    static constexpr bool kNewRules = std::is_same_v<W, compute::frmMedComputationNew> || kNewOutPatient;
    // The older schedule's window: no case rates, its own schedule of ceilings, the RVS from the suite's RVS
    // list before 1 April 2009, the doctors' shares typed without case shares.
    static constexpr bool kOlder = std::is_same_v<W, compute::frmMedComputation> || kOlderOutPatient;
    static constexpr int kRows = kInPatient ? 4 : 3;     // category rows 1..kRows
    static constexpr int kTotalRow = kRows + 1;
    // The stored computation's columns of each category row.
    static std::vector<const char*> Categories() {
        if (kInPatient) return {"RoomBoard", "Drug", "Others", "OR"};
        return {"Drug", "Others", "OR"};
    }

    // `tamper` (tests of the checks only) changes the window after a gesture, before the checks.
    using Tamper = std::function<void(ui::Form&, int step)>;
    Run(const Kind& kind, std::vector<Step> steps, Tamper tamper = {})
        : kind_(kind), steps_(std::move(steps)), tamper_(std::move(tamper)), idNum_(kind.idNum) {}

    Outcome Play() {
        SetUpWorld();
        try {
            TopLevel();
        } catch (const StopRun&) {
        } catch (const std::exception& e) {
            Record("an exception left the window", std::string("exception: ") + e.what(), false);
        }
        TearDownWorld();
        return std::move(out_);
    }

private:
    // ---- the world: a fresh demo database, signed-in clerk, settings, the program's windows ----
    void SetUpWorld() {
        conn_ = testsupport::DemoConnection();
        testsupport::Seed(*conn_, kind_.setup);
        desk_ = std::make_unique<ClerkDesktop>();
        ui::Forms::Reset();
        ui::Timers::Reset();
        app::ResetShared();
        shell::WindowCatalogue::Reset();
        SignIn("CLERK");
        source_ = std::make_unique<testsupport::ConnectionSourceScope>(conn_);
        EXPECT_TRUE(apptest::ConnectSuiteComponents());
        // The demo hospital's settings as start-up reads them; the server's clock held at one moment, so
        // that a sequence plays the same on any day.
        for (void (*load)() : {app::LoadPCF, app::LoadHospitalFlags, app::LoadHospitalSettings,
                               app::LoadHospitalInfo, app::LoadBuildFileSetting, app::LoadPhaseSettings})
            load();
        auto& s = app::Shared();
        s.ServerDate = rt::DateTime::FromParts(2024, 3, 15, 14, 5, 9);
        s.ClientName = kind_.client;
        s.UserValidated = true;
        shell::RegisterWindows();
        desk_->answers = &answers_;
        desk_->notes = &notes_;
        desk_->onModal = [this](ui::Form& f) { OnModal(f); };
        desk_->onPopup = [this](ui::Menu& menu) { return ChooseRole(menu); };
        previousProgramFolder_ = print::frmView::ProgramFolder();
#ifdef MEDICARE_SOURCE_DIR
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR); // Reports/ of the source tree
#endif
        desk_->onFault = [this](const std::string& key, const std::string& detail) {
            if (!pendingFault_) pendingFault_ = Failure{key, detail, current_};
        };
        // The computation's own rules, held after each of its gestures inside the windows: a break is the
        // step's failure (shrunk and replayed like any other).
        compute::common::ComputationModel::SetViolationReporter([this](const std::vector<std::string>& broken) {
            std::string all;
            for (const auto& b : broken)
                all += (all.empty() ? "" : "; ") + b;
            if (!pendingFault_) pendingFault_ = Failure{"the computation broke its rules inside a gesture", all, current_};
        });
    }
    void TearDownWorld() {
        // The second workstation's window goes while the run still hears its rules (a run stopped at its
        // failure leaves it as it was).
        if (SecondOpen()) second_->UnloadWithoutAsking();
        second_.reset();
        // Back to the test program's: a broken rule fails the running test.
        compute::common::ComputationModel::SetViolationReporter([](const std::vector<std::string>& broken) {
            ADD_FAILURE() << "the computation breaks its rules: " << ::testing::PrintToString(broken);
        });
        print::frmView::SetProgramFolder(previousProgramFolder_);
        ui::Forms::Reset();
        shell::WindowCatalogue::Reset();
        app::ResetShared();
        desk_.reset();
        source_.reset();
        conn_.reset();
    }
    void SignIn(const std::string& user) {
        auto& s = app::Shared();
        s.CurrentUser = testsupport::SignedInUser(conn_, user, user == "SUPER" ? "super" : "clerk");
        user_ = user;
    }

    // ---- the steps outside the window: only "open" can be made ----
    void TopLevel() {
        for (current_ = 0; current_ < static_cast<int>(steps_.size());) {
            const Step& s = steps_[current_];
            if (s.ws == 1) {
                OnOtherWorkstation(s);
                continue;
            }
            BeginStep();
            if (s.op == Op::PostCharge || s.op == Op::PostDiscount) {
                EndStep(s.op == Op::PostCharge ? PostLateCharge(s) : PostDiscount(s));
                ++current_;
                continue;
            }
            if (s.op != Op::Open) {
                EndStep("(passed over: the window is closed)");
                ++current_;
                continue;
            }
            if (s.text != user_) SignIn(s.text);
            const std::string before = StoredRows();
            const bool notOwner = NotOwner();
            auto& main = ui::Forms::Get<shell::frmMedicare>();
            if (!main.IsLoaded()) main.Load();
            const int tab = kInPatient ? 0 : 1;
            main.ssTabMed.Tab(tab);
            ui::ListGrid& g = main.flexMSHList(tab);
            g.Clear();
            g.Cols(5);
            g.Rows(2);
            g.TextMatrix(1, kInPatient ? 4 : 1, idNum_);
            g.Row(1);
            sessionStart_ = current_;
            ownerSnapshot_ = notOwner ? std::optional<std::string>(before) : std::nullopt;
            ranSession_ = false;
            main.mnuAutomaticComputation_Click();
            if (!ranSession_) {
                // The window refused to open: the open step ends here.
                EndStep("(the window did not open)");
                ++current_;
            }
            CheckFault();
            CheckOwnerAfter("after the window closed");
        }
    }

    // ---- the window's session: runs inside its modal showing ----
    void OnModal(ui::Form& f) {
        if (auto* w = dynamic_cast<W*>(&f)) {
            Session(*w);
            return;
        }
        const Step* s = current_ < static_cast<int>(steps_.size()) ? &steps_[current_] : nullptr;
        const std::string name = f.Name();
        if (name == "frmLookUp") Picker(dynamic_cast<rates::frmLookUp&>(f), s);
        else if (name == "frmSlashing") Tagging(dynamic_cast<compute::tagging::frmSlashing&>(f), s);
        else if (name == "frmSlashingNew") Tagging(dynamic_cast<compute::tagging::frmSlashingNew&>(f), s);
        else if (name == "frmManualComputation") Manual(dynamic_cast<rates::frmManualComputation&>(f), s);
        else if (name == "frmRVS") RvsPicker(dynamic_cast<lookup::frmRVS&>(f), s);
        else if (name == "frmRVSList") RvsListPicker(dynamic_cast<suite::frmRVSList&>(f), s);
        else if (name == "frmPHICAmountNew") Distribution(dynamic_cast<rates::frmPHICAmountNew&>(f), s);
        else if (name == "frmNewSlashing") LateChargeTagging(dynamic_cast<compute::tagging::frmNewSlashing&>(f), s);
        else if (name == "frmOverMedicationNew")
            OverMedication(dynamic_cast<compute::tagging::frmOverMedicationNew&>(f), s);
        else if (name == "frmDoctorList") DoctorList(dynamic_cast<suite::frmDoctorList&>(f), s);
        else f.Unload(); // report viewers, diagnosis and procedure lists, ...: read and closed
    }

    // An Esc step pressing the key in the window its gesture opened (`place` as EscPlaces() numbers them):
    // true when the key closed it.
    bool EscIn(ui::Form& f, const Step* s, int place) {
        if (!s || s->op != Op::Esc || s->a % 6 != place) return false;
        f.PressKey(ui::vbKeyEscape);
        notes_.push_back("Esc in " + f.Name() + (f.IsLoaded() && f.Visible() ? ": left open" : ": closed"));
        return !(f.IsLoaded() && f.Visible());
    }
    // The roles menu: item `b` of the visible items, counted round.
    ui::Menu* ChooseRole(ui::Menu& menu) {
        const Step* s = current_ < static_cast<int>(steps_.size()) ? &steps_[current_] : nullptr;
        if (!s || s->op != Op::DoctorRole || s->b == 0) return nullptr;
        std::vector<ui::Menu*> items;
        for (ui::Menu* m : menu.Items())
            if (m->Visible() && m->Enabled() && !m->IsSeparator()) items.push_back(m);
        if (items.empty()) return nullptr;
        ui::Menu* chosen = items[static_cast<std::size_t>(s->b - 1) % items.size()];
        pickedCode_ = rt::Trim(chosen->Caption()).empty() ? std::string("the blank item") : chosen->Caption();
        return chosen;
    }
    void DoctorList(suite::frmDoctorList& d, const Step* s) {
        if (EscIn(d, s, 4)) return;
        if (s && s->op == Op::DoctorLookUp && s->b > 0 && d.grdList.Rows() > d.grdList.FixedRows()) {
            const int rows = d.grdList.Rows() - d.grdList.FixedRows();
            const int row = d.grdList.FixedRows() + (s->b - 1) % rows;
            d.grdList.UserClickCell(row, 0);
            pickedCode_ = d.grdList.TextMatrix(row, 0);
            if (d.cmdOK.Usable()) d.cmdOK.UserClick();
        }
        if (d.IsLoaded() && d.cmdCancel.Usable()) d.cmdCancel.UserClick();
    }
    // "Update Charges" of a tagging window: one line's allowed quantity typed and the lines written.
    void OverMedication(compute::tagging::frmOverMedicationNew& m, const Step* s) {
        if (s && s->op == Op::UpdateCharges && m.grdMedication.Rows() > 1) {
            const int row = 1 + static_cast<int>(s->u % static_cast<std::uint32_t>(m.grdMedication.Rows() - 1));
            if (m.grdMedication.UserClickCell(row, 7) && m.txtEntry.Visible()) {
                m.Type(std::to_string(s->b) + "\t");
                if (m.cmdSave.Usable()) m.cmdSave.UserClick();
            }
        }
        if (m.IsLoaded() && m.cmdCancel.Usable()) m.cmdCancel.UserClick();
        if (m.IsLoaded()) m.UserClose();
    }
    // The late-charge tagging window: activate, tag lines, recompute the late charges (asked), save, close.
    void LateChargeTagging(compute::tagging::frmNewSlashing& t, const Step* s) {
        if (EscIn(t, s, 2)) return;
        if (s && (s->op == Op::Tag || s->op == Op::UpdateCharges)) {
            if (t.cmdActivate.Usable()) t.cmdActivate.UserClick();
            if (s->op == Op::UpdateCharges && t.cmdUpdate.Usable()) t.cmdUpdate.UserClick();
            if (s->op == Op::Tag && (s->u & 4) && t.cmdRecompute.Usable()) {
                t.cmdRecompute.UserClick();
                if (t.cmdActivate.Usable()) t.cmdActivate.UserClick();
            }
            const int lines = t.grdCompensable.Rows() - 1;
            std::mt19937 r(s->u);
            for (int i = 0; s->op == Op::Tag && i < s->a && lines > 0; ++i)
                t.grdCompensable.UserDblClickCell(1 + static_cast<int>(r() % static_cast<unsigned>(lines)), 2);
            if (t.cmdSave.Usable()) t.cmdSave.UserClick();
        }
        if (t.IsLoaded() && t.cmdExit.Usable()) t.cmdExit.UserClick();
        if (t.IsLoaded()) t.UserClose();
    }

    // What a session remembers between its steps.
    struct SessionState {
        std::optional<int> lateTick; // the clerk's own "Late Submission" tick, once given
        bool changed = false;        // something shown changed since the last save
        // The grids as the last save that left the window open stored them: a change undone since (a typed
        // share the ceiling lowered back) leaves nothing unsaved.
        std::optional<std::pair<std::vector<std::vector<std::string>>, std::vector<double>>> atSave;
    };

    void Session(W& w) {
        ranSession_ = true;
        win_ = &w;
        OpenedHere(w);
        // The opening step's own checks.
        CheckFault();
        CheckWindow(w);
        CheckOwner("after opening");
        EndStep("");
        ++current_;
        SessionState state;
        while (current_ < static_cast<int>(steps_.size()) && w.IsLoaded() && w.Visible()) {
            const Step& s = steps_[current_];
            if (s.ws == 1) {
                OnOtherWorkstation(s);
                continue;
            }
            BeginStep();
            if (s.op == Op::Open) {
                EndStep("(passed over: the window is open)");
                ++current_;
                continue;
            }
            PlayStep(w, s, state);
            CheckOwner("after the gesture");
            EndStep(stepResult_);
            ++current_;
        }
        if (w.IsLoaded() && w.Visible()) {
            // The sequence ended with the window open: it goes without its question.
            notes_.push_back("end of the sequence: the window closed without asking");
            w.UnloadWithoutAsking();
            if (!out_.trace.empty()) out_.trace.back() += "  [end: window closed without asking]";
        }
        win_ = nullptr;
    }

    // The checks of a window just opened on the workstation in play.
    void OpenedHere(W& w) {
        const bool hadSave = savedInRun_;
        // The opening resets the model: only a saved computation shown may still hold typed amounts.
        typed_ = false;
        chargePostedSinceOpen_ = false;
        openedAtSerial_ = saveSerial_;
        RememberStamp();
        RememberBill(w);
        // A charge posted since the save shows in the bill (and the patient's share) of the reopened claim.
        if (hadSave && !chargePostedSinceSave_)
            CheckShownIsStored(w, "the reopened claim shows other amounts than were saved");
    }

    // One gesture on window `w` and the checks after it; the step's result is left in stepResult_.
    void PlayStep(W& w, const Step& s, SessionState& st) {
        const auto doctorsBefore = Doctors(w);
        const auto gridBefore = Grid(w);
        const std::string storedBefore = StoredComputation();
        const std::string rowsBefore = StoredRows();
        const Frames framesBefore = FramesOf(w);
        const SavedFields fieldsBefore = FieldsOf(w);
        const double allocationBefore = StoredAllocation();
        const long savesBefore = SavesLogged();
        const bool typedBefore = TypedAmountsStand(w);
        const std::string buttonsBefore = compute::common::Describe(compute::common::ShownButtons(w));
        const bool caseRateBefore = w.Model.AnyCaseRateChosen();
        // What the case rates pay the doctors: their fees, less what the hospital's share holds of them where
        // the hospital claims the doctors' part with its own.
        const double feesBefore =
            (w.Model.TotalProfessionalFee() - w.Model.FeeHeldByHospital(0) - w.Model.FeeHeldByHospital(1)).ToDouble();
        const double doctorsShownBefore = ShownDoctorsTotal(w);
        stepResult_.clear();
        std::string result = Gesture(w, s);
        stepResult_ = result;
        if (tamper_) tamper_(w, current_);
        // The hand allocation's twin of QTRV lies in a frame never shown: it does nothing.
        if (s.op == Op::QtrvAllocate && (StoredRows() != rowsBefore || Grid(w) != gridBefore ||
                                         result.rfind("(", 0) != 0))
            Record("the QTRV allocation's twin did something", result.empty() ? "it took the click" : result);
        // A tentative print shows the claim as it stands and stores nothing.
        if (s.op == Op::Tentative && StoredRows() != rowsBefore)
            Record("the tentative print changed what is stored", StoredRowsChange(rowsBefore, StoredRows()));
        CheckFault();
        const bool open = w.IsLoaded() && w.Visible();
        const bool saved = SavesLogged() != savesBefore;
        // What a save stored is what the window held: its shares typed by the clerk or not.
        if (saved) savedWithTyped_ = typedBefore;
        if (saved) allocationAtSave_ = StoredAllocation();
        if (open) TrackTyped(w, s, framesBefore, gridBefore, allocationBefore);
        if ((s.op == Op::Close || (s.op == Op::Esc && s.a % 6 == 0)) && !open && st.changed &&
            desk_->boxesThisStep == 0)
            Record("closing with unsaved changes asked nothing",
                   "the window closed without a question although its amounts or shares changed since "
                   "the last save");
        if (s.op == Op::Save || s.op == Op::Distribute || s.op == Op::Print34) {
            const std::string storedAfter = StoredComputation();
            // (A save that stored the same rows counts; a button that was off saved nothing, whatever an
            // earlier save left in SaveCompleted.)
            const bool ran = result.rfind("(the control is off)", 0) != 0;
            if (storedAfter != storedBefore || (open && ran && w.SaveCompleted)) {
                st.changed = false;
                if (open) st.atSave.emplace(Grid(w), Doctors(w));
            }
            // A save stores the bill as the window read it at its opening.
            if (saved) chargePostedSinceSave_ = chargePostedSinceOpen_;
            if (storedAfter != storedBefore) {
                savedInRun_ = true;
                result += " (stored)";
                const bool asBefore = StoredMatches(gridBefore);
                const bool asAfter = open && StoredMatches(Grid(w));
                if (!asBefore && !asAfter)
                    Record("saved amounts differ from the window's",
                           "stored " + StoredComputation() + " but the window showed " + Show(gridBefore));
            }
            if (saved) CheckStoredFields(open ? &w : nullptr, fieldsBefore);
            if (saved) {
                // The doctors' shares stored are those the grid showed, and no more than the chosen case rates
                // pay the doctors unless the clerk said so to the save's question.
                const double stored = StoredDoctorsTotal();
                if (std::fabs(stored - doctorsShownBefore) > kCent &&
                    (!open || std::fabs(stored - ShownDoctorsTotal(w)) > kCent))
                    Record("the doctors' shares saved are not those shown",
                           "stored " + Money(stored) + ", shown " + Money(doctorsShownBefore));
                if (caseRateBefore && !desk_->feeQuestionYes && stored > feesBefore + kCent)
                    Record("the doctors' shares saved exceed the case rates' professional fees unasked",
                           "stored " + Money(stored) + ", the case rates pay the doctors " + Money(feesBefore));
            }
        }
        // What the clerk can see of the gesture: a window shown or closed, the grids, the buttons, what is stored.
        const bool seen = desk_->windowsThisStep > 0 || !open || Grid(w) != gridBefore || Doctors(w) != doctorsBefore ||
                          compute::common::Describe(compute::common::ShownButtons(w)) != buttonsBefore ||
                          StoredRows() != rowsBefore;
        CheckRace(s, result, saved, rowsBefore, seen);
        if constexpr (kNewRules)
            if (open && s.op == Op::List && FramesOf(w) != framesBefore) CheckCataractFollowsThePackage(w);
        stepResult_ = result;
        if (open) {
            if (s.op != Op::Save && s.op != Op::Distribute && s.op != Op::Print34 &&
                (Grid(w) != gridBefore || Doctors(w) != doctorsBefore))
                st.changed = true;
            if (st.changed && st.atSave && Grid(w) == st.atSave->first && Doctors(w) == st.atSave->second)
                st.changed = false;
            if (s.op == Op::Late) st.lateTick = w.chkLate.Value();
            else if (st.lateTick && w.chkLate.Value() != *st.lateTick)
                Record("the clerk's Late Submission tick was changed",
                       std::string("the clerk left it ") + (*st.lateTick ? "ticked" : "unticked") +
                           ", the gesture turned it " + (w.chkLate.Value() ? "on" : "off"));
            CheckWindow(w);
            if (MadeNoChoice(s) && Doctors(w) != doctorsBefore && !OnlyCaseSharesSummed(doctorsBefore, Doctors(w)))
                Record("a doctor's share changed on a gesture that chose nothing",
                       "doctors' shares " + Show(doctorsBefore) + " became " + Show(Doctors(w)));
        }
    }

    // A package chosen in the New-rules list decides the cataract option by itself, whatever its place in
    // the list.
    void CheckCataractFollowsThePackage(W& w) {
        if constexpr (!requires { w.Packages; }) return;
        else {
        const int chosen = w.cmbPackage(0).ListIndex();
        if (chosen < 0 || chosen >= static_cast<int>(w.Packages.size())) return;
        const claims::Package& package = w.Packages[static_cast<std::size_t>(chosen)];
        const bool cataract = claims::IsCataractPackage(package);
        if (w.optCataract(0).Value() != cataract)
            Record("the cataract option does not follow the package chosen",
                   package.id + " " + Quoted(package.name) + " at place " + std::to_string(chosen) + ": cataract " +
                       (w.optCataract(0).Value() ? "Yes" : "No"));
        }
    }

    // ---- two workstations ----
    // Steps marked "B:" are made on a second workstation: its own clerk and its own computation window,
    // open beside the first one's, on the same claim (or the kind's other claim). The windows of one
    // program are one per kind, so the second workstation's window is a second window object, opened as
    // the main window opens it (its admission number, then shown).
    struct Workstation {
        std::string user, idNum;
        bool typed = false, savedWithTyped = false, chargePostedSinceOpen = false;
        long openedAtSerial = 0;
        long stamp = -2; // the claim's stamp it remembers (kNoStamp)
    };
    void SwitchWorkstation() {
        std::swap(user_, other_.user);
        std::swap(idNum_, other_.idNum);
        std::swap(typed_, other_.typed);
        std::swap(savedWithTyped_, other_.savedWithTyped);
        std::swap(chargePostedSinceOpen_, other_.chargePostedSinceOpen);
        std::swap(openedAtSerial_, other_.openedAtSerial);
        std::swap(stamp_, other_.stamp);
        workstation_ = 1 - workstation_;
        if (!user_.empty()) SignIn(user_);
        RecallStamp();
    }
    // A workstation remembers the claim's last-saved stamp as it was when its window opened the claim (or
    // last saved it there); one program here plays both, so the workstation in play gets its own back: the
    // stamp it remembers is what the program remembers when it opens the claim at that stamp.
    static constexpr long kNoStamp = -2; // nothing remembered (the workstation has opened nothing)
    long ClaimStamp() {
        auto rs = conn_->Open("select LastSavedStamp from Medicare..tbMedPatient where IDNum = " + db::Quote(idNum_));
        if (rs.IsEOF() || rs.Fields(0).IsNull()) return -1;
        return static_cast<long>(rs.Fields(0).ToDouble());
    }
    void RememberStamp() { stamp_ = ClaimStamp(); }
    void RecallStamp() {
        if (stamp_ == kNoStamp || idNum_.empty()) return;
        const long now = ClaimStamp();
        auto set = [this](long v) {
            conn_->Execute("Update Medicare..tbMedPatient set LastSavedStamp = " + std::to_string(v) +
                           " where IDNum = " + db::Quote(idNum_));
        };
        if (now < 0) {
            app::ClaimOpened(idNum_); // no row now, none then
            return;
        }
        set(std::max(stamp_, 0L)); // no row then: any save since counted the stamp up from 0
        app::ClaimOpened(idNum_);
        set(now);
    }
    bool SecondOpen() const { return second_ && second_->IsLoaded() && second_->Visible(); }
    void OnOtherWorkstation(const Step& s) {
        BeginStep();
        if (s.op == Op::PostCharge || s.op == Op::PostDiscount) {
            EndStep(s.op == Op::PostCharge ? PostLateCharge(s) : PostDiscount(s));
            ++current_;
            return;
        }
        if (s.op == Op::Open && SecondOpen()) {
            EndStep("(passed over: the window is open)");
            ++current_;
            return;
        }
        if (s.op != Op::Open && !SecondOpen()) {
            EndStep("(passed over: the window is closed)");
            ++current_;
            return;
        }
        W* const first = win_;
        SwitchWorkstation();
        if (s.op == Op::Open) {
            SignIn(s.text);
            idNum_ = s.a == 1 && !kind_.otherIdNum.empty() ? kind_.otherIdNum : kind_.idNum;
            second_.reset();
            second_ = std::make_unique<W>();
            second_->IdNum(idNum_);
            win_ = second_.get();
            second_->Show(ui::vbModeless);
            // Its own program's active window (here it opens below the first workstation's modal one, which
            // would leave it never activated, still opening as far as it knows).
            if (SecondOpen()) second_->Activate();
            if (SecondOpen()) {
                OpenedHere(*second_);
                CheckFault();
                CheckWindow(*second_);
                stepResult_ = "opened " + idNum_;
            } else {
                CheckFault();
                stepResult_ = "(the window did not open)";
            }
            secondState_ = SessionState{};
        } else {
            win_ = second_.get();
            // A clerk who does not own the saved computation changes nothing stored, on either workstation.
            const std::optional<std::string> notOwned = NotOwner() ? std::optional<std::string>(StoredRows()) : std::nullopt;
            PlayStep(*second_, s, secondState_);
            if (notOwned && StoredRows() != *notOwned)
                Record("a clerk who does not own the saved computation changed what is stored",
                       user_ + " on the second workstation: " + StoredRowsChange(*notOwned, StoredRows()));
        }
        win_ = first;
        SwitchWorkstation();
        // What the owner changed on the other workstation is the owner's to change.
        if (ownerSnapshot_) ownerSnapshot_ = StoredRows();
        EndStep(stepResult_);
        ++current_;
    }

    // The saves of the two workstations: a save that ran is never one over a save the other workstation
    // made after this one opened the claim (that save would be lost); a save that did not run tells the
    // clerk and leaves what is stored as it was; and on a workstation gone stale (the other saved the claim
    // since this one opened it) a Save, Distribute or "Part 3 and 4" the control let through is refused
    // with a word or changes nothing the clerk can see (`seen`).
    void CheckRace(const Step& s, std::string& result, bool saved, const std::string& rowsBefore, bool seen) {
        if (!other_.user.empty() || second_) {
            const bool stale = lastSaver_ == 1 - workstation_ && lastSaveSerial_ > openedAtSerial_ &&
                               idNum_ == lastSavedIdNum_;
            const bool let = result.rfind("(the control is off)", 0) != 0;
            if (!saved && stale && let && (s.op == Op::Save || s.op == Op::Distribute || s.op == Op::Print34) &&
                desk_->boxesThisStep == 0 && seen)
                Record("a stale workstation's gesture did something without a word",
                       GestureName(s) + " after " + other_.user + " saved the claim on the other workstation: " +
                           result);
            if (saved) {
                if (stale)
                    Record("a save overwrote the other workstation's later save",
                           user_ + " opened the claim before " + other_.user + " saved it, and saved over it");
            } else if ((s.op == Op::Save || s.op == Op::Distribute) && let) {
                // ("Part 3 and 4" prints without saving what it may not save.)
                if (desk_->boxesThisStep == 0)
                    Record("a save that did not run told the clerk nothing", GestureName(s) + " stored nothing");
                if (s.op == Op::Save && StoredRows() != rowsBefore)
                    Record("a save that did not run changed what is stored", StoredRowsChange(rowsBefore, StoredRows()));
            }
        }
        if (saved) {
            RememberStamp();
            lastSaver_ = workstation_;
            lastSavedIdNum_ = idNum_;
            lastSaveSerial_ = ++saveSerial_;
            result += workstation_ ? " [B saved]" : "";
        }
    }

    static bool MadeNoChoice(const Step& s) {
        switch (s.op) {
        case Op::Search: return s.b == 0;
        case Op::Rvs: return s.a == 0;
        case Op::Type:
        case Op::LeaveGrid:
        case Op::Tag:
        case Op::Manual:
        case Op::Late:
        case Op::Distribute:
        case Op::Save:
        case Op::Print34:
        case Op::Days:
        case Op::Operation:
        case Op::OverCase:
        case Op::AllocateActual:
        case Op::PackageBox:
        case Op::Tentative:
        case Op::UpdateCharges:
        case Op::Esc:
        case Op::PostCharge:
        case Op::PostDiscount:
        case Op::HandAllocate:
        case Op::QtrvAllocate:
        case Op::Close: return true;
        default: return false;
        }
    }

    // Makes the gesture; answers what it did in a few words.
    // A control the window has but whose part is not in this build yet has no handler: a gesture on it would
    // change what nothing computes, so it is passed over (the window keeps such commands off; the grid cells,
    // options and lists it leaves as they are drawn).
    bool HandledHere(W& w, const Step& s) {
        if constexpr (!kNewOutPatient) {
            return true;
        } else {
            switch (s.op) {
            case Op::Type:
            case Op::LeaveGrid: return static_cast<bool>(w.geCompute.AfterEdit);
            case Op::DoctorFee:
            case Op::DoctorShare:
            case Op::DoctorLookUp:
            case Op::DoctorRole: return static_cast<bool>(w.geDoctor.ValidateCell);
            case Op::CaseType: return static_cast<bool>(w.optOrdinary.Click);
            case Op::MemberType: return static_cast<bool>(w.cmbType.Click);
            case Op::HospClaim: return static_cast<bool>(w.optPTB(1).Click);
            case Op::Cataract: return static_cast<bool>(w.optCataract(0).Click);
            case Op::List:
            case Op::NoCaseRate: return static_cast<bool>(w.cmbPackage(0).Click);
            case Op::CreditMemo: return static_cast<bool>(w.chkCM.Click);
            case Op::Rvs: return static_cast<bool>(w.cmdRUV.Click);
            case Op::RvsRemove: return static_cast<bool>(w.lblRVS.DblClick);
            case Op::Esc:
                if (s.a % 6 == 3) return static_cast<bool>(w.cmdRUV.Click);
                if (s.a % 6 == 4) return static_cast<bool>(w.geDoctor.ValidateCell);
                return true;
            default: return true;
            }
        }
    }

    std::string Gesture(W& w, const Step& s) {
        auto did = [](bool ok) { return std::string(ok ? "" : "(the control is off)"); };
        pickerAccepted_ = false;
        pickedCode_.clear();
        handAllocated_.clear();
        if (!HandledHere(w, s)) return "(nothing handles it in this build)";
        switch (s.op) {
        case Op::Close: return did(w.cmdCancel.UserClick());
        case Op::Search:
            if constexpr (requires { w.cmdLookPackage; }) {
                const bool ok = w.cmdLookPackage(s.a).UserClick();
                if (ok && pickerAccepted_ && w.IsLoaded()) {
                    const std::string shown = (s.a == 0 ? w.txtIcdCode1 : w.txtIcdCode2).Text();
                    if (rt::Trim(shown) != rt::Trim(pickedCode_))
                        Record("the picker's choice did not reach the window",
                               "picked " + pickedCode_ + " for case rate " + std::to_string(s.a + 1) +
                                   ", the window shows " + Quoted(shown));
                }
                return did(ok) + (pickedCode_.empty() ? "" : " picked " + pickedCode_);
            }
            return "(no Search in this window)";
        case Op::List:
            if constexpr (requires { w.cmbPackage; }) {
                ui::ComboBox& list = w.cmbPackage(s.a % w.cmbPackage.Count());
                if (list.ListCount() == 0) return "(the list is empty)";
                const int entry = s.b % list.ListCount();
                const bool ok = list.UserSelect(entry);
                return did(ok) + " chose " + Quoted(list.Text());
            }
            return "(no package list in this window)";
        case Op::Type: {
            std::string text = s.text;
            if (text.empty()) {
                const double bill = Amount(w.geCompute.TextMatrix(s.a, 1)).value_or(0);
                text = Money(std::floor(bill * s.b) / 100.0);
            }
            if (s.c == 3) return did(w.geCompute.UserEditCell(s.a, 3, text)) + " typed " + Quoted(text) + " as the patient's";
            typed_ = true;
            return did(w.geCompute.UserEditCell(s.a, 2, text)) + " typed " + Quoted(text);
        }
        case Op::LeaveGrid: {
            w.geCompute.SetFocus();
            return did(w.cmdCancel.SetFocus());
        }
        case Op::DoctorFee: {
            if (w.geDoctor.Rows() <= 1) return "(no doctor rows)";
            const int row = 1 + (s.a - 1) % (w.geDoctor.Rows() - 1);
            if (rt::Trim(w.geDoctor.TextMatrix(row, 0)).empty()) return "(no doctor on the row)";
            // The actual fee: the PhilHealth share is derived from it (and locked).
            const bool ok = w.geDoctor.UserEditCell(row, 2, std::to_string(s.b) + ".00");
            if (ok) w.cmdCancel.SetFocus();
            return did(ok) + " on " + rt::Trim(w.geDoctor.TextMatrix(row, 0));
        }
        case Op::DoctorShare: {
            if (w.geDoctor.Rows() <= 1) return "(no doctor rows)";
            const int row = 1 + (s.a - 1) % (w.geDoctor.Rows() - 1);
            if (rt::Trim(w.geDoctor.TextMatrix(row, 0)).empty()) return "(no doctor on the row)";
            // Left by Enter (typed key by key) or by the mouse elsewhere, by the step's number.
            const std::string typed = std::to_string(s.b) + ".00";
            const bool byEnter = (s.u & 1) != 0;
            bool ok = false;
            if (byEnter) {
                ok = w.geDoctor.UserClickCell(row, compute::common::colPhilHealth);
                if (ok) w.Type(typed + "\r");
            } else {
                ok = w.geDoctor.UserEditCell(row, compute::common::colPhilHealth, typed);
            }
            if (ok && w.IsLoaded()) w.cmdCancel.SetFocus();
            return did(ok) + (byEnter ? " with Enter" : "") + " on " + rt::Trim(w.geDoctor.TextMatrix(row, 0)) +
                   ", the share shows " + Quoted(rt::Trim(w.geDoctor.TextMatrix(row, compute::common::colPhilHealth)));
        }
        case Op::Tag: return did(w.cmdSlashing.UserClick());
        case Op::Manual:
        case Op::HandAllocate:
            if constexpr (requires { w.cmdManual; }) {
                const std::string result = did(w.cmdManual.UserClick());
                return s.op == Op::HandAllocate ? result + handAllocated_ : result;
            }
            return "(no Manual Allocation in this window)";
        case Op::CaseType: {
            ui::OptionButton* options[] = {&w.optOrdinary, &w.optIntensive, &w.optCatastrophic, &w.optD};
            return did(options[s.a % 4]->UserClick());
        }
        case Op::MemberType: {
            if (w.cmbType.ListCount() == 0) return "(no member types)";
            return did(w.cmbType.UserSelect(s.a % w.cmbType.ListCount()));
        }
        case Op::Rvs: return RvsGesture(w, s);
        case Op::HospClaim: return did(w.optPTB(s.a % 2).UserClick());
        case Op::CreditMemo:
            if constexpr (requires { w.chkCM; }) {
                const bool ok = w.chkCM.UserClick();
                if (ok && w.chkCM.Value() == ui::vbChecked && w.txtCM.Usable()) w.txtCM.UserSetText("CM-2024-0" + std::to_string(s.u % 97));
                return did(ok);
            }
            return "(no credit memo in this window)";
        case Op::Cataract:
            if constexpr (requires { w.optCataract; }) return did(w.optCataract(s.a % 2).UserClick());
            return "(no cataract option in this window)";
        case Op::Late: return did(w.chkLate.UserClick());
        case Op::Recompute:
            if constexpr (requires { w.cmdRecompute; }) return did(w.cmdRecompute.UserClick());
            return "(no Recompute in this window)";
        case Op::Distribute: return did(w.cmdDistribute.UserClick());
        case Op::Save: return did(w.cmdSave.UserClick());
        case Op::Print34: return did(w.cmdPrint34.UserClick());
        case Op::Days:
            if constexpr (requires { w.txtDays; }) {
                if (s.b == 1) return did(w.UpDown.UserUp());
                if (s.b == 2) return did(w.UpDown.UserDown());
                return did(w.txtDays.UserSetText(std::to_string(s.a))) + " typed " + std::to_string(s.a);
            }
            return "(no days on an out-patient)";
        case Op::Operation:
            if constexpr (requires { w.optMajor; }) {
                ui::OptionButton* options[] = {&w.optMinor, &w.optMedium, &w.optMajor};
                return did(options[s.a % 3]->UserClick());
            }
            return "(no operation types on an out-patient)";
        case Op::NoCaseRate:
            if constexpr (requires { w.cmbPackage; })
                for (int list = 0; list < w.cmbPackage.Count(); ++list) {
                    ui::ComboBox& packages = w.cmbPackage(list);
                    for (int i = 0; i < packages.ListCount(); ++i)
                        if (rt::Trim(packages.List(i)) == "NONE")
                            return did(packages.UserSelect(i)) + " chose NONE in list " + std::to_string(list + 1);
                }
            return "(no NONE in the lists)";
        case Op::OverCase:
            if constexpr (requires { w.cmdAllocateOverCase; }) return did(w.cmdAllocateOverCase.UserClick());
            return "(no Allocate Over Case in this window)";
        case Op::RvsRemove:
            if (rt::Trim(w.lblRVS.Caption()).empty()) return "(no RVS to take away)";
            {
                // A click where the window takes the RVS away on one (the out-patient windows), else a double
                // click.
                const bool ok = compute::common::DoctorRulesOf<W>().removesRvsOnClick ? w.lblRVS.UserClick()
                                                                                      : w.lblRVS.UserDblClick();
                return did(ok) + (rt::Trim(w.lblRVS.Caption()).empty() ? " took it away" : " kept it");
            }
        case Op::AllocateActual:
            if constexpr (requires { w.cmdSeniorAllocate; }) return did(w.cmdSeniorAllocate.UserClick());
            return "(no Allocate Actual on an out-patient)";
        case Op::PackageBox:
            if constexpr (requires { w.chkPackage; }) return did(w.chkPackage.UserClick());
            return "(no package box on an out-patient)";
        case Op::Tentative: return did(w.cmdTentative.UserClick());
        case Op::DoctorLookUp: {
            if (w.geDoctor.Rows() <= 1) return "(no doctor rows)";
            const int row = 1 + (s.a - 1) % (w.geDoctor.Rows() - 1);
            // In the code cell as it stands: the look-up opens the doctor list (an emptied code cell would
            // clear the row instead).
            if (!w.geDoctor.UserClickCell(row, 0)) return did(false);
            const bool ok = w.geDoctor.UserLookUp();
            if (ok && w.IsLoaded()) w.cmdCancel.SetFocus();
            return did(ok) + " on row " + std::to_string(row) +
                   (pickedCode_.empty() ? "" : ", picked " + pickedCode_);
        }
        case Op::DoctorRole: {
            if (w.geDoctor.Rows() <= 1) return "(no doctor rows)";
            const int row = 1 + (s.a - 1) % (w.geDoctor.Rows() - 1);
            const bool ok = w.geDoctor.UserClickCell(row, 1, ui::vbRightButton);
            return did(ok) + " on row " + std::to_string(row) +
                   (pickedCode_.empty() ? "" : ", chose " + pickedCode_);
        }
        case Op::UpdateCharges: return did(w.cmdSlashing.UserClick());
        case Op::Esc:
            switch (s.a % 6) {
            case 0: w.PressKey(ui::vbKeyEscape); return "pressed Esc";
            case 1:
                if constexpr (requires { w.cmdLookPackage; }) return did(w.cmdLookPackage(0).UserClick());
                return "(no Search in this window)";
            case 2: return did(w.cmdSlashing.UserClick());
            case 3: return RvsGesture(w, s);
            case 4: {
                if (w.geDoctor.Rows() <= 1) return "(no doctor rows)";
                if (!w.geDoctor.UserClickCell(1, 0)) return did(false);
                const bool ok = w.geDoctor.UserLookUp();
                if (ok && w.IsLoaded()) w.cmdCancel.SetFocus();
                return did(ok);
            }
            default:
                if constexpr (requires { w.cmdManual; }) return did(w.cmdManual.UserClick());
                return "(no Manual Allocation in this window)";
            }
        case Op::PostCharge: return PostLateCharge(s);
        case Op::PostDiscount: return PostDiscount(s);
        case Op::QtrvAllocate:
            if constexpr (requires { w.cmdQtrvManualAllocate; }) return did(w.cmdQtrvManualAllocate.UserClick());
            return "(no QTRV allocation on an out-patient)";
        case Op::Open: break;
        }
        return "";
    }

    // "&RVS": the picker the window opens (the suite's RVS list or the RVS window) chooses entry `a`, or is
    // closed without a choice (Esc in it, too). A choice shows in the window; a picker closed without one
    // changes neither the RVS nor its units, whatever it still holds of an earlier pick.
    std::string RvsGesture(W& w, const Step& s) {
        const std::string rvsBefore = rt::Trim(w.lblRVS.Caption()), ruvBefore = rt::Trim(w.lblRUV.Caption());
        const bool ok = w.cmdRUV.UserClick();
        if (!ok) return "(the control is off)";
        if (!w.IsLoaded()) return "";
        const std::string rvs = rt::Trim(w.lblRVS.Caption()), ruv = rt::Trim(w.lblRUV.Caption());
        if (!pickerAccepted_) {
            if (rvs != rvsBefore || ruv != ruvBefore)
                Record("an RVS picker closed without a choice changed the RVS",
                       "RVS " + Quoted(rvsBefore) + " at " + Quoted(ruvBefore) + " became " + Quoted(rvs) + " at " +
                           Quoted(ruv));
            return "closed without a choice";
        }
        if (rvs != rt::Trim(pickedCode_))
            Record("the picker's choice did not reach the window",
                   "picked RVS " + Quoted(pickedCode_) + ", the window shows " + Quoted(rvs));
        return "picked " + pickedCode_ + " at " + ruv;
    }

    // Billing posts a drug line to the claim after it was tagged: a late charge.
    std::string PostLateCharge(const Step& s) {
        const std::string table = kInPatient ? "tbBillDailyBill" : "tbBillOPDailyOut";
        conn_->Execute("Insert into Billing.." + table +
                       " (IDNum, RevenueID, ItemID, Amount, Quantity, RefNum, TransDate, LocationID, UserID) "
                       "values (" + db::Quote(idNum_) + ", 'PH', 'MED-LATE', " + std::to_string(s.b) +
                       ", 1, " + db::Quote("PH-LATE-" + std::to_string(current_)) +
                       ", '2099-01-01 08:00:00.000', '20', 'PHARMACY')");
        if (savedInRun_) chargePostedSinceSave_ = true;
        // Posted after the opening of every window open now, on either workstation (the first's is in play).
        if (win_) chargePostedSinceOpen_ = true;
        if (SecondOpen()) other_.chargePostedSinceOpen = true;
        return "posted " + std::to_string(s.b) + ".00";
    }

    // Billing puts the senior-citizen or PWD discount on the claim's statement (or takes it off). A window
    // open now keeps the bill it read at its opening; the next opening reads the discount, so a computation
    // saved before shows another bill, as after a late charge.
    std::string PostDiscount(const Step& s) {
        conn_->Execute("Delete from Medicare..tbMedSOADiscount where IDNum = " + db::Quote(idNum_));
        std::string result = "took the discount off the statement";
        if (s.a != 0) {
            conn_->Execute("Insert into Medicare..tbMedSOADiscount (IDNum, LineType, Description, Amount) values (" +
                           db::Quote(idNum_) + ", " + db::Quote(std::to_string(s.a)) + ", " +
                           db::Quote(s.a == 1 ? "SENIOR CITIZEN DISCOUNT" : "PWD DISCOUNT") + ", " +
                           std::to_string(s.b) + ")");
            result = std::string("put the ") + (s.a == 1 ? "senior" : "PWD") + " discount of " + std::to_string(s.b) +
                     ".00 on the statement";
        }
        if (savedInRun_) chargePostedSinceSave_ = true;
        if (win_) chargePostedSinceOpen_ = true;
        if (SecondOpen()) other_.chargePostedSinceOpen = true;
        // Billing's statement is no clerk's computation: the owner's check starts from it.
        if (ownerSnapshot_) ownerSnapshot_ = StoredRows();
        return result;
    }

    // ---- the windows a gesture opens ----
    void Picker(rates::frmLookUp& p, const Step* s) {
        if (EscIn(p, s, 1)) return;
        if (!s || s->op != Op::Search || s->b == 0 || p.flxPackage.Rows() <= 1) {
            p.cmdOptions(0).UserClick();
            return;
        }
        const int row = 1 + (s->b - 1) % (p.flxPackage.Rows() - 1);
        const std::string code = p.flxPackage.TextMatrix(row, 1);
        p.flxPackage.UserClickCell(row, 1);
        p.txtRepitition.Text(std::to_string(s->c));
        const int boxes = desk_->boxesThisStep;
        p.cmdOptions(1).UserClick();
        pickedCode_ = code;
        pickerAccepted_ = !p.IsLoaded() && desk_->boxesThisStep == boxes;
        if (p.IsLoaded()) p.cmdOptions(0).UserClick();
    }
    // A tagging window (the first one, or the item tagging window of form "2", whose tagging stays for the
    // next opening): activate, tag lines, exit.
    template <class T> void Tagging(T& t, const Step* s) {
        if (EscIn(t, s, 2)) return;
        if (s && s->op == Op::UpdateCharges) {
            if (t.cmdActivate.Usable()) t.cmdActivate.UserClick();
            if (t.cmdUpdate.Usable()) t.cmdUpdate.UserClick();
        }
        if (s && s->op == Op::Tag) {
            if (t.cmdActivate.Usable()) t.cmdActivate.UserClick();
            const int lines = t.grdCompensable.Rows() - 1;
            std::mt19937 r(s->u);
            for (int i = 0; i < s->a && lines > 0; ++i)
                t.grdCompensable.UserDblClickCell(1 + static_cast<int>(r() % static_cast<unsigned>(lines)), 2);
        }
        if (t.IsLoaded() && t.cmdExit.Usable()) t.cmdExit.UserClick();
        if (t.IsLoaded()) t.UserClose();
    }
    void Manual(rates::frmManualComputation& m, const Step* s) {
        if (EscIn(m, s, 5)) return;
        manualShown_ = true;
        if (s && s->op == Op::HandAllocate) HandAllocation(m, *s);
        if (s && s->op == Op::Manual) {
            if ((s->a & 1) && m.cmdAutoAllocate.Usable()) m.cmdAutoAllocate.UserClick();
            if ((s->a & 2) && m.cmdSave.Usable()) m.cmdSave.UserClick();
        }
        if (m.IsLoaded() && m.cmdExit.Usable()) m.cmdExit.UserClick();
    }
    // One item by hand: a revenue centre and an item of it chosen by the step's number, `b` per cent of the
    // item's charge typed into its PHIC Amount cell, Enter.
    void HandAllocation(rates::frmManualComputation& m, const Step& s) {
        ui::ListGrid& centres = m.grdRevenueCenters;
        const int fixed = centres.FixedRows();
        if (centres.Rows() <= fixed) {
            handAllocated_ = ", no revenue centre";
            return;
        }
        const int centre = fixed + static_cast<int>(s.u % static_cast<std::uint32_t>(centres.Rows() - fixed));
        centres.UserClickCell(centre, 0);
        ui::ListGrid& items = m.grdManualAllocation;
        if (items.Rows() <= 1 || rt::Trim(items.TextMatrix(1, m.colItemID)).empty()) {
            handAllocated_ = ", no items in " + rt::Trim(centres.TextMatrix(centre, 0));
            return;
        }
        const int item = 1 + static_cast<int>((s.u / 7) % static_cast<std::uint32_t>(items.Rows() - 1));
        const double charge = Amount(items.TextMatrix(item, m.colAmount)).value_or(0);
        const std::string typed = Money(std::floor(charge * s.b) / 100.0);
        if (!items.UserClickCell(item, m.colPHIC) || !m.txtPHICAmount.Visible()) {
            handAllocated_ = ", the amount could not be typed";
            return;
        }
        m.txtPHICAmount.UserSetText("");
        m.Type(typed + "\r");
        handAllocated_ = ", " + typed + " on " + rt::Trim(items.TextMatrix(item, m.colItemID)) + " of " +
                         rt::Trim(centres.TextMatrix(centre, 0));
    }
    void RvsPicker(lookup::frmRVS& f, const Step* s) {
        if (EscIn(f, s, 3)) return;
        if (s && s->op == Op::Rvs && s->a > 0 && f.tvRVS.Count() > 0) {
            const int i = 1 + (s->a - 1) % f.tvRVS.Count();
            f.tvRVS.UserClickNode(f.tvRVS.Nodes(i).Key());
            if (f.cmdOk.Usable()) f.cmdOk.UserClick();
            pickerAccepted_ = f.TheresSelection && !(f.IsLoaded() && f.Visible());
            if (pickerAccepted_) pickedCode_ = f.RVSCode;
        }
        if (f.IsLoaded() && f.cmdExit.Usable()) f.cmdExit.UserClick();
    }
    // The suite's RVS list (admissions before 1 April 2009 in the older schedule's window): row `a` of the
    // list, counted round, chosen with OK; else closed with Cancel.
    void RvsListPicker(suite::frmRVSList& f, const Step* s) {
        if (EscIn(f, s, 3)) return;
        const int fixed = f.grdList.FixedRows(), rows = f.grdList.Rows() - fixed;
        if (s && s->op == Op::Rvs && s->a > 0 && rows > 0) {
            const int row = fixed + (s->a - 1) % rows;
            f.grdList.UserClickCell(row, 0);
            const std::string code = rt::Trim(f.grdList.TextMatrix(row, 0));
            if (f.cmdOK.Usable()) f.cmdOK.UserClick();
            pickerAccepted_ = !(f.IsLoaded() && f.Visible());
            if (pickerAccepted_) pickedCode_ = code;
        }
        if (f.IsLoaded() && f.Visible() && f.cmdCancel.Usable()) f.cmdCancel.UserClick();
    }
    void Distribution(rates::frmPHICAmountNew& d, const Step* s) {
        if (s && (s->u & 1) && d.cmdDistribute.Usable()) {
            d.cmdDistribute.UserClick();
            if (d.IsLoaded() && d.cmdSave.Usable()) d.cmdSave.UserClick();
        }
        if (d.IsLoaded() && d.cmdCancel.Usable()) d.cmdCancel.UserClick();
    }

    // ---- checks ----
    struct Row {
        double bill, insurer, patient, actual;
    };
    std::vector<std::vector<std::string>> Grid(W& w) {
        std::vector<std::vector<std::string>> g;
        for (int r = 1; r <= kTotalRow; ++r)
            g.push_back({w.geCompute.TextMatrix(r, 1), w.geCompute.TextMatrix(r, 2), w.geCompute.TextMatrix(r, 3),
                         w.geCompute.TextMatrix(r, 4)});
        return g;
    }
    std::vector<double> Doctors(W& w) {
        std::vector<double> v;
        for (int r = 1; r < w.geDoctor.Rows(); ++r)
            for (int c = 3; c <= 5; ++c)
                v.push_back(
                    std::round(Amount(w.geDoctor.TextMatrix(r, compute::common::DoctorColumn<W>(c))).value_or(-1) * 100) /
                    100);
        return v;
    }
    // Entering a doctor's cell sums the row's case shares into its share when either holds an amount, over
    // whatever wrote the share last (the RUV rule, a role): the fee rules' own step, not a choice.
    static bool OnlyCaseSharesSummed(const std::vector<double>& before, const std::vector<double>& after) {
        if (before.size() != after.size() || before.size() % 3 != 0) return false;
        for (std::size_t i = 0; i < before.size(); i += 3) {
            if (before[i + 1] != after[i + 1] || before[i + 2] != after[i + 2]) return false;
            if (before[i] == after[i]) continue;
            const double first = std::max(0.0, after[i + 1]), second = std::max(0.0, after[i + 2]);
            if (first + second <= 0 || std::fabs(after[i] - (first + second)) > 0.005) return false;
        }
        return true;
    }
    static std::string Show(const std::vector<double>& v) {
        std::string s = "[";
        for (double d : v)
            s += (s.size() > 1 ? " " : "") + Money(d);
        return s + "]";
    }
    static std::string Show(const std::vector<std::vector<std::string>>& g) {
        std::string s;
        for (std::size_t r = 0; r < g.size(); ++r)
            s += (r ? " | " : "") + g[r][0] + " / " + g[r][1] + " / " + g[r][2];
        return s;
    }

    void CheckWindow(W& w) {
        auto g = Grid(w);
        std::vector<Row> rows;
        for (int r = 0; r < kTotalRow; ++r) {
            Row row{};
            double* cells[] = {&row.bill, &row.insurer, &row.patient, &row.actual};
            for (int c = 0; c < 4; ++c) {
                auto v = Amount(g[r][c]);
                if (!v) {
                    Record("a grid cell does not hold an amount",
                           "row " + std::to_string(r + 1) + " column " + std::to_string(c + 1) + " shows " +
                               Quoted(g[r][c]));
                }
                *cells[c] = *v;
            }
            rows.push_back(row);
        }
        for (int r = 0; r < kRows; ++r) {
            const Row& x = rows[r];
            const std::string where = "row " + std::to_string(r + 1) + ": bill " + Money(x.bill) + ", insurer " +
                                      Money(x.insurer) + ", patient " + Money(x.patient);
            if (x.insurer < -kCent) Record("an insurer share below 0", where);
            if (x.insurer > x.bill + kCent) Record("an insurer share above the bill", where);
            // (Where the clerk enters the patient's shares, the one typed is the clerk's.)
            if (compute::common::PatientFollowsBill(w) && std::fabs(x.insurer + x.patient - x.bill) > kCent)
                Record("insurer + patient differ from the bill", where);
        }
        for (int c = 0; c < 4; ++c) {
            double sum = 0, total = 0;
            for (int r = 0; r < kRows; ++r) {
                const Row& x = rows[r];
                sum += c == 0 ? x.bill : c == 1 ? x.insurer : c == 2 ? x.patient : x.actual;
            }
            const Row& t = rows[kRows];
            total = c == 0 ? t.bill : c == 1 ? t.insurer : c == 2 ? t.patient : t.actual;
            if (std::fabs(sum - total) > 0.01)
                Record("the TOTAL row is not the sum of its column",
                       "column " + std::to_string(c + 1) + ": TOTAL " + Money(total) + ", rows add up to " + Money(sum));
        }
        CheckCaseRates(w, rows);
        // The case type the computation holds is the one the options show (the save stores the options'
        // beside the computation's shares). The all-case-rate windows' case rates take its place.
        if constexpr (!W::kGeneration.CaseRateSearch) {
            const std::string shownCase = compute::common::GetCase(w);
            if (w.Model.CaseType() != shownCase)
                Record("the computation's case type is not the options'",
                       "the options show " + Quoted(shownCase) + ", the computation holds " +
                           Quoted(w.Model.CaseType()));
        }
        // The buttons and frames are the one function of the window's state, whatever gestures led here.
        const std::string shown = compute::common::Describe(compute::common::ShownButtons(w));
        const std::string derived = compute::common::Describe(compute::common::Buttons(w.ButtonState()));
        if (shown != derived) Record("the buttons are not the function of the state", shown + " where " + derived);
        // So are the other controls a step once switched (Search, the hand allocations, the credit-memo number,
        // Late Submission, the package box, Hosp Claim).
        const std::string shownControls = compute::common::Describe(compute::common::ShownControls(w));
        compute::common::EnabledControls controlsOfState = compute::common::ControlsOf(w.ControlState());
        // A command nothing handles in this build stays off, whatever the state says (ApplyButtons).
        if (!w.cmdAdd.Click) controlsOfState.Add = false;
        const std::string derivedControls = compute::common::Describe(controlsOfState);
        if (shownControls != derivedControls)
            Record("the controls are not the function of the state", shownControls + " where " + derivedControls);
        // An issued credit memo: the insurer pays nothing while it stands.
        if constexpr (requires { w.chkCM; })
            if (w.chkCM.Value() == ui::vbChecked && w.CreditMemo.issued && !w.Model.CreditMemoIssued())
                Record("an issued credit memo the computation does not hold", "chkCM ticked");
        // The ceilings of the schedule in force, told before the general rules below, which a share above
        // them may break too.
        CheckCeilings(w, rows);
        // "Allocate Actual": the insurer takes each whole (discounted) bill, but for amounts typed since (told
        // before the general rules below, which a short share breaks too).
        if (w.Model.ActualBillAllocated() && !CreditMemoTicked(w) && !SavedComputationShown(w))
            for (int r = 0; r < kRows; ++r) {
                const int category = kInPatient ? r + 1 : r + 2;
                if (w.Model.Typed(category)) continue;
                if (std::fabs(rows[r].insurer - std::max(0.0, rows[r].bill)) > kCent)
                    Record("Allocate Actual left an insurer share other than the bill",
                           "row " + std::to_string(r + 1) + ": bill " + Money(rows[r].bill) + ", insurer " +
                               Money(rows[r].insurer));
            }
        CheckDiscount(w, rows);
        if (manualShown_) CheckHandAllocation(w);
        // The model's own rules, as it derives the shares the grid draws; and the grid's against the model.
        for (const std::string& broken : w.Model.Violations())
            Record("the computation model breaks a rule", broken);
        for (const std::string& broken : compute::common::GridViolations(w))
            Record("the grid breaks a rule of the computation", broken);
        if (!compute::common::DoctorRulesOf<W>().caseShares) CheckDoctorSharesWithinFees(w);
        else CheckDoctorSharesAreCaseShares(w);
        // Every share the computation derived is the one shown (the grid's own rules compare the case rates'
        // and an allocation's; here the ceilings', the clerk's, "Allocate Actual"'s and a credit memo's). A
        // share the re-checks keep (room and board and the O.R. after tagging, a typed share not above what
        // is compensable) is the computation's too: what is wrong is only a share shown that the
        // computation does not hold.
        if (GridIsModelChecked()) {
            using Source = compute::common::ComputationModel::Source;
            for (int r = 0; r < kRows; ++r) {
                const int category = kInPatient ? r + 1 : r + 2;
                const Source source = w.Model.SourceOf(category);
                if (source != Source::Ceiling && source != Source::SetByClerk && source != Source::ActualBill &&
                    source != Source::CreditMemo)
                    continue;
                const double derived = w.Model.Insurer(category).ToDouble();
                if (std::fabs(rows[r].insurer - derived) > kCent)
                    Record("the grid shows another insurer share than the computation derived",
                           "row " + std::to_string(r + 1) + ": shown " + Money(rows[r].insurer) + ", derived " +
                               Money(derived) + " (source " + std::to_string(static_cast<int>(source)) + ")");
            }
        }
    }

    // A grid with case shares, a case rate chosen and no credit memo holding the shares: each doctor's share
    // is what his case shares give, 0 included (no share the case rates do not pay).
    void CheckDoctorSharesAreCaseShares(W& w) {
        if (!w.Model.AnyCaseRateChosen() || w.Model.CreditMemoIssued()) return;
        using compute::common::colFirstCase, compute::common::colSecondCase, compute::common::colPhilHealth;
        for (int r = 1; r < w.geDoctor.Rows(); ++r) {
            const std::string code = rt::Trim(w.geDoctor.TextMatrix(r, compute::common::colCode));
            if (code.empty()) continue;
            const double share = Amount(w.geDoctor.TextMatrix(r, colPhilHealth)).value_or(-1);
            const double parts = rt::AmountOrZero(w.geDoctor.TextMatrix(r, colFirstCase)) +
                                 rt::AmountOrZero(w.geDoctor.TextMatrix(r, colSecondCase));
            if (std::fabs(share - parts) > kCent)
                Record("a doctor's share under a chosen case rate is not his case shares",
                       "doctor " + code + " on row " + std::to_string(r) + ": share " +
                           Quoted(w.geDoctor.TextMatrix(r, colPhilHealth)) + ", case shares " + Money(parts));
        }
    }
    // The doctors' shares the grid shows (the doctor rows'), and those stored for the claim.
    double ShownDoctorsTotal(W& w) {
        double total = 0;
        for (int r = 1; r < w.geDoctor.Rows(); ++r)
            if (!rt::Trim(w.geDoctor.TextMatrix(r, compute::common::colCode)).empty())
                total += rt::AmountOrZero(w.geDoctor.TextMatrix(r, compute::common::colPhilHealth));
        return total;
    }
    double StoredDoctorsTotal() {
        auto rs = conn_->Open("select sum(isnull(MedicarePF, 0)) from Medicare..tbMedDoctors where IDNum = " +
                              db::Quote(idNum_) + " and rtrim(isnull(DocCode, '')) <> ''");
        if (rs.IsEOF() || rs.Fields(0).IsNull()) return 0;
        return Amount(rs.Fields(0).Text()).value_or(-1);
    }

    // A grid without case shares: each doctor's share, typed by the clerk or given by the RUV or a role, is
    // an amount not below nothing nor above the doctor's actual fee where the fee is known. (The fees take in the clerk's typing as the next
    // gesture or the save reads the grid, so the grid is what is checked.)
    void CheckDoctorSharesWithinFees(W& w) {
        for (int r = 1; r < w.geDoctor.Rows(); ++r) {
            const std::string code = rt::Trim(w.geDoctor.TextMatrix(r, compute::common::colCode));
            if (code.empty()) continue;
            const std::string actualText = w.geDoctor.TextMatrix(r, compute::common::colActual);
            const std::string shareText = w.geDoctor.TextMatrix(r, compute::common::colPhilHealth);
            const auto actual = Amount(actualText), share = Amount(shareText);
            const std::string where = "doctor " + code + " on row " + std::to_string(r) + ": actual fee " +
                                      Quoted(actualText) + ", share " + Quoted(shareText);
            if (!actual || !share) {
                Record("a doctor's fee or share is not an amount", where);
                continue;
            }
            // (A doctor whose fee is not known, none on file, takes the share the clerk gives.)
            if (*share < -kCent || (*actual > 0 && *share > *actual + kCent))
                Record("a doctor's share is outside the doctor's fee", where);
        }
    }

    // ---- the senior-citizen and PWD discount ----
    // The bill as the window read it at its opening, and whether the claim's statement carried the discount
    // then, per window (each workstation's own).
    struct OpeningBill {
        std::array<rt::Money, 4> billed{}; // room and board, drugs, others, O.R., as billing has them
        bool discounted = false;
        std::vector<rt::Money> compensableRoomBoard; // what the "Actual" column showed for it since
    };
    std::map<const W*, OpeningBill> openingBills_;
    // Whether the statement carries a discount of either kind now, at a hospital that gives it in this window.
    bool DiscountOnStatement() {
        const auto& set = app::Shared();
        const bool given = kInPatient ? set.isAlloSeniorDiscountPhic || set.isAllowPWDDiscountPhic
                                      : set.isAlloSeniorDiscountPhicOut || set.isAllowPWDDiscountPhicOut;
        // (The older schedule's bills are billing's as the claim object loads them: no discount.)
        if (!given || !W::kGeneration.LaterBillRules) return false;
        auto rs = conn_->Open("select LineType, sum(Amount) from Medicare..tbMedSOADiscount where IDNum = " +
                              db::Quote(idNum_) + " group by LineType");
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const std::string kind = rt::Trim(rs.Fields(0).Text());
            if ((kind == "1" || kind == "2") && Amount(rs.Fields(1).Text()).value_or(0) > 0) return true;
        }
        return false;
    }
    void RememberBill(W& w) {
        const suite::ClaimBill& bill = app::Shared().ClassMedicareObject->Bill;
        openingBills_[&w] = OpeningBill{{bill.BillRoomBoard.Money(), bill.BillDrugs.Money(), bill.BillOthers.Money(),
                                         bill.BillOR.Money()},
                                        DiscountOnStatement(),
                                        {}};
    }
    // Each bill shown is billing's, less the discount by the claims rule where the statement carried it at
    // the opening. Room and board may show what was compensable in its place (below its ceiling: what the
    // "Actual" column showed at some step since the opening), at QTRV the room charges as billed, and a
    // discount put on the statement since the opening reaches it on the next recomputation of room and
    // board; each of these with the discount or without.
    void CheckDiscount(W& w, const std::vector<Row>& rows) {
        const auto found = openingBills_.find(&w);
        if (found == openingBills_.end()) return;
        OpeningBill& opening = found->second;
        if (const auto compensable = Amount(w.geCompute.TextMatrix(1, 4)); kInPatient && compensable)
            opening.compensableRoomBoard.push_back(rt::Money::FromDouble(*compensable));
        auto shownAs = [](double shown, rt::Money amount) { return std::fabs(shown - amount.ToDouble()) <= kCent; };
        auto net = [](rt::Money amount) { return claims::LessSeniorDiscount(amount); };
        for (int r = 0; r < kRows; ++r) {
            const int category = kInPatient ? r + 1 : r + 2;
            const rt::Money billed = opening.billed[static_cast<std::size_t>(category - 1)];
            const double shown = rows[r].bill;
            if (category != 1) {
                const rt::Money expected = opening.discounted ? net(billed) : billed;
                if (!shownAs(shown, expected))
                    Record(opening.discounted ? "a bill shown is not the bill less the senior/PWD discount"
                                              : "a bill shown is not billing's",
                           "row " + std::to_string(r + 1) + ": billed " + Money(billed.ToDouble()) + ", shown " +
                               Money(shown) + ", expected " + Money(expected.ToDouble()) +
                               (opening.discounted ? " (less the discount)" : ""));
                continue;
            }
            std::vector<rt::Money> allowed = {net(billed)};
            if (!opening.discounted) allowed.push_back(billed);
            allowed.insert(allowed.end(), opening.compensableRoomBoard.begin(), opening.compensableRoomBoard.end());
            if (app::profile::BillsRoomAndBoardAsCharged()) allowed.push_back(RoomChargesBilled());
            // A saved computation shown again: room and board as it was saved (its insurer and patient
            // shares), the compensable amount that replaced the bill at the save, whoever tagged it.
            if (w.Model.SavedShown())
                if (const auto saved = StoredRoomBoard()) allowed.push_back(*saved);
            const std::size_t own = allowed.size();
            for (std::size_t i = 1; i < own; ++i)
                allowed.push_back(net(allowed[i]));
            if (std::none_of(allowed.begin(), allowed.end(), [&](rt::Money a) { return shownAs(shown, a); }))
                Record(opening.discounted ? "a bill shown is not the bill less the senior/PWD discount"
                                          : "a bill shown is not billing's",
                       "room and board: billed " + Money(billed.ToDouble()) + ", shown " + Money(shown) +
                           (opening.discounted ? ", less the discount " + Money(net(billed).ToDouble()) : std::string()) +
                           ", compensable " + Quoted(w.geCompute.TextMatrix(1, 4)));
        }
    }
    rt::Money RoomChargesBilled() {
        auto rs = conn_->Open("select sum(Amount) from Billing..tbBillDailyBill where RevenueID = 'RA' and "
                              "IDNum = " + db::Quote(idNum_));
        if (rs.IsEOF() || rs.Fields(0).IsNull()) return {};
        return rt::Money::FromDouble(Amount(rs.Fields(0).Text()).value_or(0));
    }

    // ---- the allocation by hand ----
    // Where the hospital allocates the case amount by hand, after the allocation window: room and board gets
    // nothing, and each other category takes what the clerk allocated to its lines (the statement of
    // account by revenue centre), held by its bill; together no more than the case amount, else that amount
    // in the proportions allocated.
    void CheckHandAllocation(W& w) {
        if (!app::profile::AllocatesManually() || TypedAmountsStand(w) || CreditMemoTicked(w) ||
            w.optPTB(0).Value() || w.Model.ActualBillAllocated() || SavedComputationShown(w))
            return;
        const auto caseAmount = CaseAmountShown(w);
        if (!caseAmount) return;
        const auto g = Grid(w);
        std::vector<double> bills, shares;
        for (int r = 0; r < kRows; ++r) {
            bills.push_back(Amount(g[r][0]).value_or(0));
            shares.push_back(Amount(g[r][1]).value_or(0));
        }
        const int first = kInPatient ? 1 : 0; // the rows outside room and board
        // (The New-rules window gives room and board the package's own share by the bill, and hands the rest
        // of the package to the allocation: only the other categories take the allocation.)
        if (kInPatient && !kNewRules && std::fabs(shares[0]) > kCent)
            Record("the allocation by hand gave room and board a share",
                   "room and board: insurer " + Money(shares[0]) + " after the allocation");
        const std::array<double, 4> byCategory = StoredAllocationByCategory();
        // What each row's lines were given, held by its bill (a grid without room and board starts at drugs).
        std::vector<double> parts(kRows, 0.0);
        double given = 0, allocated = 0;
        for (int r = first; r < kRows; ++r) {
            const int category = kInPatient ? r : r + 1; // 0-based: 0 room and board, 1 drugs, ...
            parts[r] = std::clamp(byCategory[category], 0.0, std::max(0.0, bills[r]));
            allocated += parts[r];
            given += shares[r];
        }
        const double room = kInPatient ? shares[0] : 0;
        double expected = std::min(allocated, std::max(0.0, caseAmount->amount - room));
        // An allocation that gave those charges nothing leaves the all-case-rate windows what is compensable
        // there (what was tagged; the bill where the hospital does not tag), within their bills and what the
        // case amount leaves after room and board. The New rules' allocation is the statement's sum alone.
        if (allocated <= 0 && !kNewRules) {
            double compensable = 0, billed = 0;
            for (int r = first; r < kRows; ++r) {
                const int category = kInPatient ? r + 1 : r + 2; // 1 room and board, 2 drugs, ...
                const std::string tagged = rt::Trim(app::GetTempActualAmount(idNum_, std::to_string(category)));
                const double bill = std::max(0.0, bills[r]);
                compensable += !tagged.empty()              ? Amount(tagged).value_or(0)
                               : app::Shared().isAllowSlashing ? 0.0
                                                               : bill;
                billed += bill;
            }
            expected = std::min({compensable, billed, std::max(0.0, caseAmount->amount - room)});
        }
        const std::string where = "allocation " + Money(allocated) + ", case amount " +
                                  Money(caseAmount->amount) + ", shares " + ShownShares(w, RowsOf(g));
        if (std::fabs(given - expected) > 0.01)
            Record("the shares after the allocation by hand do not make the allocation",
                   where + " come to " + Money(given) + ", expected " + Money(expected));
        if (allocated <= 0) return;
        // Within the case amount each category is its lines' allocation; above it, its part of the amount in
        // the proportions allocated (to the hundredth of the ratio).
        const double slack = expected * 0.005 + 0.01;
        for (int r = first; r < kRows; ++r)
            if (std::fabs(shares[r] - expected * parts[r] / allocated) > slack)
                Record("the allocation by hand is not what the category's lines were given",
                       "row " + std::to_string(r + 1) + ": bill " + Money(bills[r]) + ", insurer " +
                           Money(shares[r]) + ", its lines' part of " + Money(expected) + " is " +
                           Money(expected * parts[r] / allocated) + " (" + where + ")");
    }
    std::vector<Row> RowsOf(const std::vector<std::vector<std::string>>& g) {
        std::vector<Row> rows;
        for (int r = 0; r < kTotalRow; ++r)
            rows.push_back(Row{Amount(g[r][0]).value_or(0), Amount(g[r][1]).value_or(0), Amount(g[r][2]).value_or(0),
                               Amount(g[r][3]).value_or(0)});
        return rows;
    }

    // ---- the ceilings of the schedule in force ----
    // The benefit ceilings as the schedule tables give them for the claim's admission (or visit) date, the
    // case type shown and the member type chosen, read here from the tables themselves: room and board a
    // day, drugs, x-ray/laboratory/others. None when the tables hold no schedule for them.
    struct Schedule {
        std::string applied;
        double roomBoard = 0, drugs = 0, others = 0;
    };
    std::optional<Schedule> ScheduleInForce(W& w) {
        if constexpr (kOlder) return OlderScheduleInForce(w);
        const char* table = kInPatient ? "Patient_Data..tbPatient" : "Patient_Data..tbOutPatient";
        auto adm = conn_->Open(std::string("select AdmDate from ") + table + " where IDNum = " + db::Quote(idNum_));
        if (adm.IsEOF() || adm.Fields(0).IsNull()) return std::nullopt;
        const std::string admitted = rt::Format(adm.Fields(0).ToDate(), "YYYY-MM-DD") + " 23:59:59";
        auto applied = conn_->Open("select max(AppliedDate) from Medicare..tbMedNewRates where AppliedDate <= " +
                                   db::Quote(admitted));
        if (applied.IsEOF() || applied.Fields(0).IsNull()) return std::nullopt;
        const std::string date = applied.Fields(0).Text();
        const std::string caseType = w.optIntensive.Value() ? "I" : w.optCatastrophic.Value() ? "C" : w.optD.Value() ? "D" : "O";
        std::string type = std::to_string(w.cmbType.ListIndex() + 1);
        // A member type the tables have no ceilings of for the case type is priced as type 1.
        if (conn_->Open("select 1 from Medicare..tbMedNewRates where Type = " + db::Quote(type) +
                        " and Category = " + db::Quote(caseType)).IsEOF())
            type = "1";
        auto rs = conn_->Open("select RoomAndBoard, Drugs, Others from Medicare..tbMedNewRates where Type = " +
                              db::Quote(type) + " and Category = " + db::Quote(caseType) +
                              " and AppliedDate = " + db::Quote(date));
        if (rs.IsEOF()) return std::nullopt;
        auto num = [&](const char* f) { return rs.Fields(f).IsNull() ? 0.0 : Amount(rs.Fields(f).Text()).value_or(0); };
        return Schedule{date, num("RoomAndBoard"), num("Drugs"), num("Others")};
    }
    // The older schedule as its tables hold it, for the member type chosen in the list (the claim's own where
    // none is chosen): ordinary, intensive and catastrophic cases from the member type's schedule (a member
    // type without all three has none), super catastrophic from the one 'D' row of the rates, whatever the
    // member type (which must have a schedule all the same).
    std::string OlderMemberType(W& w) {
        if (w.cmbType.ListIndex() >= 0) return std::to_string(w.cmbType.ListIndex() + 1);
        auto member = conn_->Open("select MemberType from Medicare..tbMedPatient where IDNum = " + db::Quote(idNum_));
        return member.IsEOF() || member.Fields(0).IsNull() ? "1" : rt::Trim(member.Fields(0).Text());
    }
    std::optional<Schedule> OlderScheduleInForce(W& w) {
        const std::string type = OlderMemberType(w);
        const std::string caseType = w.optIntensive.Value() ? "I" : w.optCatastrophic.Value() ? "C" : w.optD.Value() ? "D" : "O";
        auto classes = conn_->Open("select count(distinct CaseClass) from Medicare..tbMedTypeSchedule where "
                                   "CaseClass in ('O', 'I', 'C') and TypeCode = " + db::Quote(type));
        if (classes.IsEOF() || Amount(classes.Fields(0).Text()).value_or(0) < 3) return std::nullopt;
        const std::string applied = "the older schedule of member type " + type;
        auto rs = caseType == "D"
                      ? conn_->Open("select RoomAndBoard, Drugs, Others from Medicare..tbMedRates where Category = 'D' "
                                    "and Type = '1'")
                      : conn_->Open("select RoomRate, DrugsCeiling, OthersCeiling from Medicare..tbMedTypeSchedule "
                                    "where TypeCode = " + db::Quote(type) + " and CaseClass = " + db::Quote(caseType));
        if (rs.IsEOF()) return std::nullopt;
        auto num = [&rs](int i) { return rs.Fields(i).IsNull() ? 0.0 : Amount(rs.Fields(i).Text()).value_or(0); };
        return Schedule{applied, num(0), num(1), num(2)};
    }
    // Without a case rate, a typed amount, a credit memo, "Allocate Actual" or a saved computation shown,
    // the insurer's share of room and board, drugs and x-ray/laboratory/others is within the ceiling the
    // schedule gives (room and board: its daily rate times the days), and where the computation took the
    // ceiling it is the schedule's.
    void CheckCeilings(W& w, const std::vector<Row>& rows) {
        if (TypedAmountsStand(w) || CreditMemoTicked(w) || w.optPTB(0).Value() ||
            w.Model.ActualBillAllocated() || SavedComputationShown(w))
            return;
        for (const std::string& id : PackageIdsShown(w))
            if (!id.empty() && id != "1") return;
        if (!w.optOrdinary.Value() && !w.optIntensive.Value() && !w.optCatastrophic.Value() && !w.optD.Value())
            return; // no case type: the shares stand as they were
        const auto schedule = ScheduleInForce(w);
        if (!schedule) return;
        struct Limit {
            int category;
            double ceiling;
            const char* name;
        };
        std::vector<Limit> limits = {{2, schedule->drugs, "drugs"}, {3, schedule->others, "x-ray/laboratory/others"}};
        if constexpr (kInPatient) {
            const auto days = Amount(rt::Trim(w.txtDays.Text()));
            if (days) limits.push_back({1, schedule->roomBoard * *days, "room and board"});
        }
        for (const Limit& l : limits) {
            const int r = kInPatient ? l.category - 1 : l.category - 2;
            if (w.Model.Typed(l.category)) continue;
            const std::string where = std::string(l.name) + " of the schedule of " + schedule->applied + ": ceiling " +
                                      Money(l.ceiling) + ", insurer " + Money(rows[r].insurer);
            using Source = compute::common::ComputationModel::Source;
            const auto taken = w.Model.Ceiling(l.category);
            if (rows[r].insurer > l.ceiling + kCent)
                Record("an insurer share above the ceiling of the schedule in force",
                       where + " (the computation's ceiling " + (taken ? Money(taken->ToDouble()) : std::string("none")) +
                           ", its share from source " + std::to_string(static_cast<int>(w.Model.SourceOf(l.category))) + ")");
            if (w.Model.SourceOf(l.category) == Source::Ceiling && taken &&
                std::fabs(taken->ToDouble() - l.ceiling) > kCent)
                Record("the computation took a ceiling other than the schedule's",
                       where + ", the computation's ceiling " + Money(taken->ToDouble()));
            CheckUntaggedShare(w, l.category, rows[r], l.ceiling, l.name);
        }
        CheckORCeiling(w, rows, schedule->applied);
    }
    // The O.R. ceiling of the RUV shown, read from the schedule's brackets (tbMedNewORRates): the bracket
    // of the latest schedule applied by the date in force that holds the RUV, of the case type's column
    // (in-patient) or of type 1 (out-patient); no bracket: nothing. Checked where the computation took the
    // ceiling as the O.R.'s share.
    void CheckORCeiling(W& w, const std::vector<Row>& rows, const std::string& applied) {
        using Source = compute::common::ComputationModel::Source;
        if constexpr (kOlderOutPatient) {
            CheckFlatORRate(w, rows);
            return;
        }
        // No RUV: the O.R. has the case type's amount (in-patient) or nothing, not a bracket.
        if (rt::Trim(w.lblRUV.Caption()).empty()) return;
        const auto ruv = Amount(rt::Trim(w.lblRUV.Caption()));
        if (!ruv || w.Model.SourceOf(4) != Source::Ceiling || w.Model.Typed(4)) return;
        const int caseIndex = w.optIntensive.Value() ? 2 : w.optCatastrophic.Value() ? 3 : w.optD.Value() ? 4 : 1;
        const std::string type = std::to_string(kInPatient ? caseIndex : 1);
        // (The older schedule's brackets hold for every admission before it.)
        auto rs = conn_->Open(kOlder ? "select FromRUV, ToRUV, RUVRate, 'older' from Medicare..tbMedORRates where Type = " +
                                           db::Quote(type)
                                     : "select FromRUV, ToRUV, RUVRate, AppliedDate from Medicare..tbMedNewORRates where "
                                       "Type = " + db::Quote(type) + " and AppliedDate <= " + db::Quote(applied));
        std::string latest;
        double ceiling = 0;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            auto num = [&rs](int i) { return rs.Fields(i).IsNull() ? 0.0 : Amount(rs.Fields(i).Text()).value_or(0); };
            const std::string date = rs.Fields(3).IsNull() ? std::string() : rs.Fields(3).Text();
            if (*ruv + 1e-9 < num(0) || *ruv - 1e-9 > num(1) || (!latest.empty() && date <= latest)) continue;
            latest = date;
            ceiling = num(2);
        }
        // Where no bracket holds the RUV the clerk is told and the O.R. gets nothing (the notice's own
        // tests); a schedule without brackets keeps the share as it stood.
        if (latest.empty()) return;
        const auto taken = w.Model.Ceiling(4);
        const int r = kInPatient ? 3 : 2;
        // What is compensable: the tagged amount, or where the hospital does not tag (nobody ever will) the
        // whole bill; a claim paid by its case rates pays nothing nobody tagged.
        const rt::Money untagged = w.Model.TagsCharges() || w.Model.PaidByCaseRates()
                                       ? rt::Money()
                                       : std::max(rt::Money(), w.Model.Bill(4));
        const double expected = std::min(ceiling, w.Model.Compensable(4).value_or(untagged).ToDouble());
        // Only a share above the bracket is reported: the opening loads the claim's RUV after the case
        // type's ceilings, so the computation may still hold the case type's O.R. amount below it.
        if (rows[r].insurer > std::max(0.0, expected) + kCent)
            Record("the O.R. ceiling is not the schedule's bracket of the RUV",
                   "RUV " + rt::Trim(w.lblRUV.Caption()) + ", type " + type + ", schedule of " + applied +
                       ": the bracket gives " + (latest.empty() ? std::string("none") : Money(ceiling)) +
                       ", the computation's ceiling " + (taken ? Money(taken->ToDouble()) : std::string("none")) +
                       ", insurer " + Money(rows[r].insurer));
    }

    // Where the hospital does not tag, nobody tags: a share the ceiling gives is the lowest of the ceiling
    // and the bill, not of the ceiling and a tagging that never comes; under the all-case-rate rules, which
    // pay a claim by its case rates, it is nothing.
    void CheckUntaggedShare(W& w, int category, const Row& row, double ceiling, const std::string& name) {
        using Source = compute::common::ComputationModel::Source;
        // (What was tagged before the hospital stopped tagging still caps the share, as anywhere.)
        if (app::Shared().isAllowSlashing || w.Model.Typed(category) || w.Model.Compensable(category) ||
            w.Model.SourceOf(category) != Source::Ceiling)
            return;
        const double expected = w.Model.PaidByCaseRates() ? 0.0 : std::max(0.0, std::min(ceiling, row.bill));
        if (std::fabs(row.insurer - expected) > kCent)
            Record(w.Model.PaidByCaseRates()
                       ? "without a case rate, an all-case-rate share pays a bill nobody tagged"
                       : "at a hospital that does not tag, a share is not the lowest of ceiling and bill",
                   name + ": ceiling " + Money(ceiling) + ", bill " + Money(row.bill) + ", insurer " +
                       Money(row.insurer));
    }

    // An older-schedule visit's O.R.: the flat rate of the case in the member type's schedule
    // (tbMedTypeORRate), whatever the RUV shown; a schedule without the rate of the case gives it nothing.
    // Checked where the computation took the ceiling as the O.R.'s share.
    void CheckFlatORRate(W& w, const std::vector<Row>& rows) {
        using Source = compute::common::ComputationModel::Source;
        if (w.Model.SourceOf(4) != Source::Ceiling || w.Model.Typed(4)) return;
        const int caseNumber = w.optIntensive.Value()      ? 2
                               : w.optCatastrophic.Value() ? 3
                               : w.optD.Value()            ? 4
                                                           : 1;
        const std::string type = OlderMemberType(w);
        auto rs = conn_->Open("select isnull(Rate, 0) from Medicare..tbMedTypeORRate where TypeCode = " +
                              db::Quote(type) + " and CaseNumber = " + std::to_string(caseNumber));
        const double rate = rs.IsEOF() ? 0.0 : Amount(rs.Fields(0).Text()).value_or(0);
        // (Where the hospital does not tag, the bill is what is compensable.)
        const double compensable = app::Shared().isAllowSlashing
                                       ? w.Model.Compensable(4).value_or(rt::Money()).ToDouble()
                                       : rows[2].bill;
        const double expected = std::min(rate, compensable);
        const auto taken = w.Model.Ceiling(4);
        const std::string where =
            "member type " + type + ", case " + std::to_string(caseNumber) + ": the flat rate " +
            (rs.IsEOF() ? std::string("none") : Money(rate)) + ", the computation's ceiling " +
            (taken ? Money(taken->ToDouble()) : std::string("none")) + ", insurer " + Money(rows[2].insurer) +
            " (RUV " + Quoted(rt::Trim(w.lblRUV.Caption())) + ")";
        if (taken && std::fabs(taken->ToDouble() - rate) > kCent)
            Record("the computation took an O.R. ceiling other than the flat rate of the case", where);
        if (rows[2].insurer > std::max(0.0, expected) + kCent)
            Record("the O.R. share is above the flat rate of the case", where);
        CheckUntaggedShare(w, 4, rows[2], rate, "the O.R.");
    }

    // ---- typed amounts: whether the split of the case amount must hold ----
    // The chosen case rates as the frames show them: another choice computes the claim again.
    struct Frames {
        std::string code[2], package[2];
        int multiplier[2] = {1, 1};
        bool operator==(const Frames&) const = default;
    };
    Frames FramesOf(W& w) {
        Frames f;
        if constexpr (requires { w.cmbPackageID; }) {
            f.code[0] = rt::Trim(w.txtIcdCode1.Text());
            if constexpr (!kNewRules) f.code[1] = rt::Trim(w.txtIcdCode2.Text());
            const std::vector<std::string> ids = PackageIdsShown(w);
            for (std::size_t i = 0; i < ids.size() && i < 2; ++i)
                f.package[i] = ids[i];
            // NONE (code and package "1") is no case rate, as an empty frame.
            for (int i = 0; i < 2; ++i)
                if (f.package[i] == "1" || (f.package[i].empty() && f.code[i] == "1")) f.code[i] = f.package[i] = "";
            f.multiplier[0] = w.FirstProcMultiplier;
            if constexpr (!kNewRules) f.multiplier[1] = w.SecondProcMultiplier;
        }
        return f;
    }
    // The package IDs the case-rate frames show, trimmed; none in a window without case rates.
    static std::vector<std::string> PackageIdsShown(W& w) {
        std::vector<std::string> ids;
        if constexpr (requires { w.cmbPackageID; })
            for (int i = 0; i < w.cmbPackageID.Count(); ++i)
                ids.push_back(rt::Trim(w.cmbPackageID(i).Text()));
        return ids;
    }
    // The credit memo's box ticked; never in a window without one.
    static bool CreditMemoTicked(W& w) {
        if constexpr (requires { w.chkCM; }) return w.chkCM.Value() == ui::vbChecked;
        return false;
    }
    static std::vector<std::string> ActualColumn(const std::vector<std::vector<std::string>>& g) {
        std::vector<std::string> v;
        for (const auto& row : g)
            v.push_back(row[3]);
        return v;
    }
    bool ModelHoldsTyped(W& w) {
        for (int c = 1; c <= compute::common::ComputationModel::kCategories; ++c)
            if (w.Model.Typed(c)) return true;
        return false;
    }
    // The clerk's amounts stand until a gesture computes the claim again: another case rate, new compensable
    // amounts, a stored allocation (seen here from the window and the database, so a window that keeps the
    // amounts typed over an old spread is caught), or any step after which the model holds none (the
    // model's own rules: a saved computation shown, a change of days, ...). A save hands the model the
    // shares as stored: while that computation is shown, what it was typed with stands.
    void TrackTyped(W& w, const Step& s, const Frames& framesBefore, const std::vector<std::vector<std::string>>& gridBefore,
                    double allocationBefore) {
        if (s.op == Op::Type) return;
        // "Allocate Over Case" sets the insurer's shares as a clerk's amounts: the split no longer holds.
        if (s.op == Op::OverCase && ModelHoldsTyped(w)) {
            typed_ = true;
            return;
        }
        const bool computedAgain = FramesOf(w) != framesBefore ||
                                   (s.op == Op::Tag && ActualColumn(Grid(w)) != ActualColumn(gridBefore)) ||
                                   (s.op == Op::Manual && std::fabs(StoredAllocation() - allocationBefore) > kCent);
        if (computedAgain || !ModelHoldsTyped(w)) typed_ = false;
    }
    bool SavedComputationShown(W& w) { return w.Model.SavedShown() && !w.Model.RecomputedSinceSaved(); }
    bool TypedAmountsStand(W& w) { return typed_ || (savedWithTyped_ && SavedComputationShown(w)); }

    // ---- what a save stores beside the shares ----
    // The saves that ran to their end (one log row each, written in the save's transaction).
    long SavesLogged() {
        auto rs = conn_->Open("select count(*) from Medicare..tbMedComputedLog where IDNum = " + db::Quote(idNum_));
        if (rs.IsEOF() || rs.Fields(0).IsNull()) return 0;
        return static_cast<long>(Amount(rs.Fields(0).Text()).value_or(0));
    }
    // The computation row's fields a save writes from the window, as the window holds them; and the case
    // rates as the model holds them.
    struct SavedFields {
        std::vector<std::pair<std::string, std::string>> fields; // column, value
        struct ModelRate {
            bool chosen = false;
            std::string code, package;
            int multiplier = 1;
            double pf = 0;
        } rates[2];
        std::string modelCaseType;
        double modelPF = 0; // the computation's professional fee of its chosen case rates
    };
    static std::string Normal(const std::string& column, const std::string& value) {
        const std::string v = rt::Trim(value);
        if (column == "FirstICDRVSAmount" || column == "SecondICDRVSAmount") {
            const auto a = Amount(v);
            return a ? Money(*a) : v;
        }
        if (column == "FirstMultiplier" || column == "SecondMultiplier") {
            const auto a = Amount(v);
            return a ? std::to_string(static_cast<long>(std::lround(*a))) : v;
        }
        // A bit column reads back as its word.
        if (column == "isCataract") return v == "True" || v == "1" ? "1" : v == "False" || v == "0" ? "0" : v;
        // The RVS's units as a number (none: 0).
        if (column == "RUV") return Money(Amount(v).value_or(-1));
        if (column == "FPAmount") {
            // Stored whole, as "######" writes it.
            const auto a = Amount(v);
            return a ? std::to_string(static_cast<long>(std::lround(*a))) : v;
        }
        return v;
    }
    static std::vector<const char*> SavedColumns() {
        // The New-rules save stores its package alone, with the cataract mark the package gives.
        if (kNewRules) return {"PackageID", "CaseType", "isPTB", "isCataract", "OperationType"};
        // The older schedule's save stores no case rate, package or operation type; the RVS and its units.
        if (kOlderOutPatient) return {"CaseType", "isPTB", "RVS", "RUV", "isCataract"};
        if (kOlder) return {"CaseType", "isPTB", "RVS", "RUV"};
        std::vector<const char*> c = {"FirstICDRVS",        "SecondICDRVS",     "PackageID",  "PackageIDSecondary",
                                      "FirstMultiplier",    "SecondMultiplier", "FirstICDRVSAmount",
                                      "SecondICDRVSAmount", "FPAmount",         "CaseType",   "isPTB"};
        if (kInPatient) c.push_back("OperationType");
        return c;
    }
    SavedFields FieldsOf(W& w) {
        SavedFields f;
        std::map<std::string, std::string> v = {
            {"CaseType", w.GetCase()},
            {"isPTB", w.optPTB(1).Value() ? "Y" : "N"},
            {"RVS", w.lblRVS.Caption()},
            {"RUV", w.lblRUV.Caption()},
        };
        if constexpr (requires { w.optCataract; }) v["isCataract"] = w.optCataract(0).Value() ? "1" : "0";
        if constexpr (requires { w.cmbPackageID; }) {
            v["FirstICDRVS"] = w.txtIcdCode1.Text();
            v["PackageID"] = w.cmbPackageID(0).Text();
            // A place without a case rate stores the generation's multiplier of none.
            v["FirstMultiplier"] = std::to_string(kNewRules || w.Model.CaseRateChosen(0)
                                                      ? w.FirstProcMultiplier
                                                      : W::kGeneration.MultiplierWithoutCaseRate);
            v["FirstICDRVSAmount"] = w.txtTotalPackageAmount(0).Text();
            v["FPAmount"] = w.lblPF.Caption();
            if constexpr (!kNewRules) {
                v["SecondICDRVS"] = w.txtIcdCode2.Text();
                v["PackageIDSecondary"] = w.cmbPackageID(1).Text();
                v["SecondMultiplier"] = std::to_string(w.Model.CaseRateChosen(1) ? w.SecondProcMultiplier
                                                                                 : W::kGeneration.MultiplierWithoutCaseRate);
                v["SecondICDRVSAmount"] = w.txtTotalPackageAmount(1).Text();
            }
        }
        if constexpr (requires { w.optMajor; })
            v["OperationType"] = w.optMinor.Value() ? "1" : w.optMedium.Value() ? "2" : w.optMajor.Value() ? "3" : "";
        for (const char* c : SavedColumns()) {
            // A package list that shows no entry (a saved package withdrawn since) leaves the claim's stored.
            if (kNewRules && std::string(c) == "PackageID" && rt::Trim(v[c]).empty()) continue;
            f.fields.emplace_back(c, Normal(c, v[c]));
        }
        // A member type not in the list keeps the claim's own.
        if (w.cmbType.ListIndex() >= 0) f.fields.emplace_back("MemberType", std::to_string(w.cmbType.ListIndex() + 1));
        f.fields.emplace_back("isLateSubmission", w.chkLate.Value() == ui::vbChecked ? "1" : "0");
        for (int i = 0; i < 2; ++i) {
            const auto& r = w.Model.CaseRateAt(i);
            f.rates[i] = {r.Chosen(), r.code, r.packageId, r.multiplier, r.professionalFee.ToDouble()};
        }
        f.modelCaseType = rt::Trim(w.Model.CaseType());
        f.modelPF = w.Model.TotalProfessionalFee().ToDouble();
        // The doctors' rows a save writes, as the doctors' fees hold them (a code and role given twice is
        // one stored row, the last written). Without case shares a share is the clerk's typing, which the
        // save takes in from the grid: the rows as the grid shows them.
        std::map<std::string, std::string> doctors;
        const auto& d = w.DoctorFees;
        using Cell = compute::common::DoctorFeeModel::Cell;
        const bool typedShares = !compute::common::DoctorRulesOf<W>().caseShares;
        const int rows = typedShares ? w.geDoctor.Rows() - 1 : d.Rows();
        auto cell = [&](int r, Cell c) {
            return rt::Trim(typedShares ? w.geDoctor.TextMatrix(r, compute::common::DoctorColumn<W>(c)) : d.CellAt(r, c));
        };
        for (int r = 1; r <= rows; ++r) {
            const std::string code = cell(r, Cell::Code);
            if (code.empty()) continue;
            doctors[code + "/" + cell(r, Cell::Role)] =
                Money(Amount(cell(r, Cell::Share)).value_or(0)) + " of " + Money(Amount(cell(r, Cell::Actual)).value_or(0));
        }
        f.fields.emplace_back("Doctors", DoctorRowsText(doctors));
        return f;
    }
    std::vector<std::pair<std::string, std::string>> StoredFields() {
        std::string cols;
        for (const char* c : SavedColumns())
            cols += std::string(cols.empty() ? "" : ", ") + c;
        auto rs = conn_->Open("select " + cols + " from Medicare..tbMedActual where IDNum = " + db::Quote(idNum_));
        std::vector<std::pair<std::string, std::string>> out;
        if (rs.IsEOF()) return out;
        for (const char* c : SavedColumns())
            out.emplace_back(c, Normal(c, rs.Fields(c).IsNull() ? std::string() : rs.Fields(c).Text()));
        // The member type and the late mark, kept beside the computation row.
        auto member = conn_->Open("select MemberType from Medicare..tbMedPatient where IDNum = " + db::Quote(idNum_));
        out.emplace_back("MemberType", member.IsEOF() || member.Fields(0).IsNull() ? std::string()
                                                                                  : rt::Trim(member.Fields(0).Text()));
        // The doctors' rows of the saved computation.
        std::map<std::string, std::string> doctors;
        auto doc = conn_->Open("select DoctorID, DocType, MedicarePF, ActualPF from Medicare..tbMedActualDoctor "
                               "where IDNum = " + db::Quote(idNum_));
        auto text = [&doc](int i) { return doc.Fields(i).IsNull() ? std::string() : rt::Trim(doc.Fields(i).Text()); };
        for (; !doc.IsEOF(); doc.MoveNext())
            doctors[text(0) + "/" + text(1)] =
                Money(Amount(text(2)).value_or(0)) + " of " + Money(Amount(text(3)).value_or(0));
        out.emplace_back("Doctors", DoctorRowsText(doctors));
        auto late = conn_->Open("select isLateSubmission from Medicare..tbMedLateSubmission where IDNum = " +
                                db::Quote(idNum_));
        out.emplace_back("isLateSubmission", late.IsEOF() || late.Fields(0).IsNull()
                                                 ? std::string()
                                                 : (late.Fields(0).ToDouble() != 0 ? "1" : "0"));
        return out;
    }
    static std::string DoctorRowsText(const std::map<std::string, std::string>& rows) {
        std::string t;
        for (const auto& [who, fee] : rows)
            t += (t.empty() ? "" : ", ") + who + " " + fee;
        return "[" + t + "]";
    }
    // The differences of the stored row from what the window and its model held ("" when none).
    static std::string Differences(const std::vector<std::pair<std::string, std::string>>& stored, const SavedFields& shown) {
        std::string out;
        auto add = [&out](const std::string& s) { out += (out.empty() ? "" : "; ") + s; };
        std::map<std::string, std::string> st(stored.begin(), stored.end());
        for (const auto& [column, value] : shown.fields)
            if (st[column] != value) add(column + " stored " + Quoted(st[column]) + ", the window held " + Quoted(value));
        // The model's chosen case rates are the ones stored, with their multipliers, and the professional
        // fee stored is the computation's (as the window's, compared above).
        if (!kNewRules && (shown.rates[0].chosen || shown.rates[1].chosen) &&
            st["FPAmount"] != std::to_string(static_cast<long>(std::lround(shown.modelPF))))
            add("FPAmount stored " + Quoted(st["FPAmount"]) + ", the model held " + Money(shown.modelPF));
        const char* codes[] = {"FirstICDRVS", "SecondICDRVS"};
        const char* packages[] = {"PackageID", "PackageIDSecondary"};
        const char* multipliers[] = {"FirstMultiplier", "SecondMultiplier"};
        for (int i = 0; i < 2; ++i) {
            const auto& r = shown.rates[i];
            if (!r.chosen) continue;
            if (kNewRules) {
                // The package is the first case rate; its code and multiplier are not stored.
                if (st["PackageID"] != rt::Trim(r.package))
                    add("the package stored " + Quoted(st["PackageID"]) + ", the model held " + Quoted(r.package));
                continue;
            }
            if (st[codes[i]] != rt::Trim(r.code) || st[packages[i]] != rt::Trim(r.package) ||
                st[multipliers[i]] != std::to_string(r.multiplier))
                add("case rate " + std::to_string(i + 1) + " stored " + st[codes[i]] + "/" + st[packages[i]] + " x" +
                    st[multipliers[i]] + ", the model held " + r.code + "/" + r.package + " x" +
                    std::to_string(r.multiplier));
        }
        if (!shown.modelCaseType.empty() && st["CaseType"] != shown.modelCaseType)
            add("CaseType stored " + Quoted(st["CaseType"]) + ", the model held " + Quoted(shown.modelCaseType));
        return out;
    }
    // After a save that ran: the row holds what the window held as the clerk saved (or, when the save left
    // the window open, what it holds now).
    void CheckStoredFields(W* after, const SavedFields& before) {
        const auto stored = StoredFields();
        if (stored.empty()) {
            Record("a save stored no computation row", "no tbMedActual row after the save");
            return;
        }
        const std::string asBefore = Differences(stored, before);
        if (asBefore.empty()) return;
        if (after && Differences(stored, FieldsOf(*after)).empty()) return;
        Record("the saved case rates or case type differ from the window's", asBefore);
    }

    // With case rates chosen, the insurer's hospital shares add up to the case amount (each at its
    // multiplier, first or second case price from the case-rate table), to the bill where that is smaller,
    // or to a stored manual allocation. Amounts the clerk typed, a credit memo and a claim the hospital does
    // not claim are outside this rule.
    void CheckCaseRates(W& w, const std::vector<Row>& rows) {
        if (TypedAmountsStand(w) || CreditMemoTicked(w) || w.optPTB(0).Value() ||
            w.Model.ActualBillAllocated())
            return;
        // A saved computation shown split the bill as it was before a charge posted since.
        if (chargePostedSinceSave_ && SavedComputationShown(w)) return;
        const auto shownCase = CaseAmountShown(w);
        if (!shownCase) return;
        const double caseAmount = shownCase->amount;
        const std::string& priced = shownCase->priced;
        double insurer = 0, bill = 0, actual = 0;
        for (int r = 0; r < kRows; ++r) {
            insurer += rows[r].insurer;
            bill += rows[r].bill;
            actual += rows[r].actual;
        }
        std::vector<double> allowed = {caseAmount, std::min(caseAmount, bill)};
        if (actual > 0) allowed.push_back(std::min(caseAmount, actual));
        const double allocation = StoredAllocation();
        if (allocation > 0) {
            allowed.push_back(allocation);
            allowed.push_back(std::min(allocation, caseAmount));
        }
        // A saved computation shown as stored was worked out on the allocation stored when it was saved: the
        // allocation window stores the clerk's statement at once, and one made since without a save is not
        // the one the shown shares came from.
        if (SavedComputationShown(w) && allocationAtSave_ && *allocationAtSave_ > 0) {
            allowed.push_back(*allocationAtSave_);
            allowed.push_back(std::min(*allocationAtSave_, caseAmount));
        }
        // Where the case amount is allocated by hand, a case rate chosen waits for the clerk's allocation.
        if (app::profile::AllocatesManually()) allowed.push_back(0);
        // The New rules' in-patient package allocated by hand leaves room and board's insurer share as it
        // stood: the other categories wait for the allocation, then make what it holds outside room and board
        // (at most what the package leaves after the room share).
        if (std::is_same_v<W, compute::frmMedComputationNew> && app::profile::AllocatesManually()) {
            const double room = rows[0].insurer;
            const double outsideRoom = StoredAllocation(" and RevenueID <> 'RA'");
            allowed.push_back(room);
            allowed.push_back(room + outsideRoom);
            allowed.push_back(room + std::min(outsideRoom, std::max(0.0, caseAmount - room)));
            if (SavedComputationShown(w) && allocationAtSave_) allowed.push_back(room + *allocationAtSave_);
        }
        for (double a : allowed)
            if (std::fabs(insurer - a) <= 0.01) return;
        Record("the insurer's shares do not add up to the case amount",
               "case rates " + priced + " come to " + Money(caseAmount) + " (bill " + Money(bill) +
                   (allocation > 0 ? ", allocation " + Money(allocation) : std::string()) + "), the insurer's shares add up to " +
                   Money(insurer) + " (" + ShownShares(w, rows) + ")");
    }
    // The case amount of the case rates the window shows chosen, each at its multiplier, first or second
    // case price from the case-rate table; none without a case rate (or one the table does not price).
    struct ShownCaseAmount {
        double amount = 0;
        std::string priced; // the case rates and their multipliers, in words
    };
    std::optional<ShownCaseAmount> CaseAmountShown(W& w) {
        if constexpr (!requires { w.cmbPackageID; }) {
            return std::nullopt;
        } else {
            const std::string first = rt::Trim(w.cmbPackageID(0).Text());
            std::string second;
            if constexpr (!kNewRules) second = rt::Trim(w.cmbPackageID(1).Text());
            const bool firstChosen = !first.empty() && first != "1";
            const bool secondChosen = !second.empty() && second != "1";
            if (!firstChosen && !secondChosen) return std::nullopt;
            const bool feesWithHospital = !kNewRules && app::profile::ClaimsFeesWithHospitalPart();
            ShownCaseAmount c;
            if (firstChosen) {
                auto p = Price(first);
                if (!p) return std::nullopt;
                c.amount += (p->amount - p->pf) * w.FirstProcMultiplier;
                // Where the hospital claims the doctors' part with its own, the case amount holds it.
                if (feesWithHospital) c.amount += p->pf * w.FirstProcMultiplier;
                c.priced += p->code + " x" + std::to_string(w.FirstProcMultiplier) + " first";
            }
            if constexpr (!kNewRules) {
                if (secondChosen) {
                    auto p = Price(second);
                    if (!p) return std::nullopt;
                    const double hospital = p->hciPercentage == 100 ? p->hci : p->amount * p->hciPercentage / 100;
                    c.amount += std::round(hospital * 100) / 100 * w.SecondProcMultiplier;
                    if (feesWithHospital) {
                        const double pf = p->pfPercentage == 100 ? p->pf
                                          : kInPatient     ? std::round(p->amount * 0.5 * p->pfPercentage / 100)
                                                           : std::round(p->amount * p->pfPercentage) / 100;
                        c.amount += pf * w.SecondProcMultiplier;
                    }
                    c.priced += std::string(c.priced.empty() ? "" : " + ") + p->code + " x" +
                                std::to_string(w.SecondProcMultiplier) + " second";
                }
            }
            return c;
        }
    }

    // The insurer's share of each row, with the computation's source of it ("typed" where the clerk's).
    std::string ShownShares(W& w, const std::vector<Row>& rows) {
        std::string out;
        for (int r = 0; r < kRows; ++r) {
            const int category = kInPatient ? r + 1 : r + 2;
            out += (out.empty() ? "" : ", ") + Money(rows[r].insurer) +
                   (w.Model.Typed(category) ? " typed" : "") + " [" +
                   std::to_string(static_cast<int>(w.Model.SourceOf(category))) + "]";
        }
        return out;
    }

    struct Priced {
        std::string code;
        double amount, pf, hci, hciPercentage, pfPercentage = 0;
    };
    std::optional<Priced> Price(const std::string& packageId) {
        // A benefit package: its hospital part, what is above its professional fee; none when it has none.
        if constexpr (kNewRules) {
            auto rs = conn_->Open("select Amount, isnull(PF, 0) from Medicare..tbMedPackage where PackageID = " +
                                  db::Quote(packageId));
            if (rs.IsEOF()) return std::nullopt;
            const double amount = Amount(rs.Fields(0).Text()).value_or(0), pf = Amount(rs.Fields(1).Text()).value_or(0);
            if (amount - pf <= 0) return std::nullopt;
            return Priced{packageId, amount, pf, 0, 0};
        }
        auto rs = conn_->Open("select Code, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage from "
                              "Medicare..tbMedPackage_New where PackageID = " + db::Quote(packageId));
        if (rs.IsEOF()) return std::nullopt;
        auto num = [&](const char* f) { return rs.Fields(f).IsNull() ? 0.0 : Amount(rs.Fields(f).Text()).value_or(0); };
        return Priced{rs.Fields("Code").Text(), num("Amount"),        num("PF"),
                      num("MedRoomBoard"),      num("HCIPercentage"), num("PFPercentage")};
    }
    // The insurer amounts stored item by item (the manual allocation, or the statement a save wrote).
    double StoredAllocation(const std::string& only = "") {
        auto rs = conn_->Open("select sum(PHICAmount) from Medicare..tbMedSOA where IDNum = " +
                              db::Quote(idNum_) + only);
        if (rs.IsEOF() || rs.Fields(0).IsNull()) return 0;
        return Amount(rs.Fields(0).Text()).value_or(0);
    }
    // The claim's statement of account by charge category (0 room and board ... 3 O.R.): each line by its
    // revenue centre's group, a line of what no item took by its label.
    std::array<double, 4> StoredAllocationByCategory() {
        auto rs = conn_->Open(
            "select S.RevenueID, isnull(R.LGRP, '') as LGRP, sum(S.PHICAmount) as PHICAmount from "
            "Medicare..tbMedSOA S left outer join Build_File..tbcoRevenueCode R on R.RevenueID = "
            "S.RevenueID where S.IDNum = " +
            db::Quote(idNum_) + " group by S.RevenueID, R.LGRP");
        std::array<double, 4> v{};
        for (; !rs.IsEOF(); rs.MoveNext()) {
            if (const auto category =
                    claims::CategoryOfStatementLine(rs.Fields("RevenueID").Text(), rs.Fields("LGRP").Text()))
                v[static_cast<std::size_t>(claims::Index(*category))] +=
                    Amount(rs.Fields("PHICAmount").Text()).value_or(0);
        }
        return v;
    }

    // The stored insurer and patient amounts of the claim by category ("" without a computation).
    // Room and board's stored insurer and patient shares together; nothing without a saved computation.
    std::optional<rt::Money> StoredRoomBoard() {
        auto rs = conn_->Open("select isnull(MedRoomBoard, 0) + isnull(PatRoomBoard, 0) from Medicare..tbMedActual "
                              "where IDNum = " + db::Quote(idNum_));
        if (rs.IsEOF()) return std::nullopt;
        return rt::Money::FromDouble(Amount(rs.Fields(0).Text()).value_or(0));
    }
    std::string StoredComputation() {
        std::string cols;
        for (const char* c : Categories())
            cols += std::string(cols.empty() ? "" : ", ") + "isnull(Med" + c + ", 0), isnull(Pat" + c + ", 0)";
        auto rs = conn_->Open("select " + cols + " from Medicare..tbMedActual where IDNum = " + db::Quote(idNum_));
        if (rs.IsEOF()) return "";
        std::string s;
        for (int i = 0; i < rs.FieldCount(); ++i)
            s += (i ? "/" : "") + Money(Amount(rs.Fields(i).Text()).value_or(-1));
        return s;
    }
    bool StoredMatches(const std::vector<std::vector<std::string>>& g) {
        std::string shown;
        for (int r = 0; r < kRows; ++r)
            for (int c = 1; c <= 2; ++c)
                shown += std::string(shown.empty() ? "" : "/") + Money(Amount(g[r][c]).value_or(-1));
        return shown == StoredComputation();
    }
    void CheckShownIsStored(W& w, const std::string& key) {
        const std::string stored = StoredComputation();
        if (stored.empty()) return;
        if (!StoredMatches(Grid(w))) Record(key, "stored " + stored + ", shown " + Show(Grid(w)));
    }

    // Who owns the saved computation; every stored row of the claim, for the owner's check.
    bool NotOwner() {
        auto rs = conn_->Open("select UserID from Medicare..tbMedActual where IDNum = " + db::Quote(idNum_));
        if (rs.IsEOF() || rs.Fields(0).IsNull() || rt::Trim(rs.Fields(0).Text()).empty()) return false;
        return rt::UCase(rt::Trim(rs.Fields(0).Text())) != rt::UCase(user_);
    }
    std::string StoredRows() {
        static const char* const tables[] = {"tbMedActual",  "tbMedActual_Package", "tbMedActualDoctor",
                                             "tbMedDoctors", "tbMedDoctors_Package", "tbMedCM",
                                             "tbMedSOA",     "tbMedPatientCase",   "tbMedLateSubmission",
                                             "tbMedAdmMedicareType", "tbMedSOADiscount", "Medic_Compensable"};
        std::string all;
        for (const char* t : tables) {
            auto rs = conn_->Open(std::string("select * from Medicare..") + t + " where IDNum = " +
                                  db::Quote(idNum_));
            // Rows in no particular order: rows deleted and written again the same are no change.
            std::vector<std::string> lines;
            for (; !rs.IsEOF(); rs.MoveNext()) {
                std::string line = std::string(t) + ":";
                for (int i = 0; i < rs.FieldCount(); ++i)
                    line += rs.FieldName(i) + "=" + (rs.Fields(i).IsNull() ? std::string("null") : rs.Fields(i).Text()) + "|";
                lines.push_back(line);
            }
            std::sort(lines.begin(), lines.end());
            for (const auto& l : lines)
                all += l + "\n";
        }
        return all;
    }
    // The fields of two snapshot lines ("table:Name=value|...") that differ, as "table.Name a -> b".
    static std::string Difference(const std::string& a, const std::string& b) {
        auto split = [](const std::string& line) {
            std::vector<std::string> parts;
            std::string part;
            for (char ch : line.substr(line.find(':') + 1)) {
                if (ch == '|') {
                    parts.push_back(part);
                    part.clear();
                } else {
                    part += ch;
                }
            }
            return parts;
        };
        const std::string table = a.substr(0, a.find(':'));
        if (table != b.substr(0, b.find(':'))) return "was " + a + ", now " + b;
        const auto pa = split(a), pb = split(b);
        std::string out;
        for (std::size_t i = 0; i < std::min(pa.size(), pb.size()); ++i)
            if (pa[i] != pb[i]) {
                const auto eq = pa[i].find('=');
                out += (out.empty() ? table + " " : std::string(", ")) + pa[i].substr(0, eq) + " " +
                       pa[i].substr(eq + 1) + " -> " + pb[i].substr(pb[i].find('=') + 1);
            }
        return out.empty() ? "was " + a + ", now " + b : out;
    }

    void CheckOwner(const std::string& when) {
        if (!ownerSnapshot_) return;
        const std::string now = StoredRows();
        if (now != *ownerSnapshot_)
            Record("a clerk who does not own the saved computation changed what is stored",
                   user_ + " " + when + ": " + StoredRowsChange(*ownerSnapshot_, now));
    }
    // The first stored row that differs between two snapshots, as its fields that changed.
    static std::string StoredRowsChange(const std::string& before, const std::string& now) {
        std::istringstream a(before), b(now);
        std::string la, lb;
        while (true) {
            const bool ga = static_cast<bool>(std::getline(a, la));
            const bool gb = static_cast<bool>(std::getline(b, lb));
            if (!ga && !gb) break;
            if (la != lb || ga != gb)
                return (ga && gb ? Difference(la, lb)
                                 : (ga ? "was " + la : std::string("none")) + ", now " + (gb ? lb : std::string("none")))
                    .substr(0, 400);
        }
        return "";
    }
    void CheckOwnerAfter(const std::string& when) {
        CheckOwner(when);
        ownerSnapshot_.reset();
    }

    void CheckFault() {
        if (pendingFault_) {
            Failure f = *pendingFault_;
            pendingFault_.reset();
            Record(f.key, f.detail);
        }
    }

    // Records the run's failure and stops the run.
    void Record(const std::string& key, const std::string& detail, bool stop = true) {
        if (!out_.failure) {
            const std::string window = kNewOutPatient     ? "new rules out-patient: "
                                       : kNewRules        ? "new rules: "
                                       : kOlderOutPatient ? "older out-patient: "
                                       : kOlder  ? "older schedule: "
                                       : kInPatient ? "in-patient: "
                                                    : "out-patient: ";
            const std::string after =
                current_ < static_cast<int>(steps_.size()) ? " (after " + GestureName(steps_[current_]) + ")" : "";
            out_.failure = Failure{window + key + after, detail, current_};
            EndStep((stepResult_.empty() ? "" : stepResult_ + "; ") + "FAILED: " + key + ": " + detail);
        }
        if (stop) throw StopRun{};
    }

    void BeginStep() {
        manualShown_ = false;
        notes_.clear();
        stepResult_.clear();
        desk_->boxesThisStep = 0;
        desk_->windowsThisStep = 0;
        desk_->questionsThisStep.clear();
        desk_->feeQuestionYes = false;
        if (current_ < static_cast<int>(steps_.size())) answers_.seed(steps_[current_].u);
    }
    void EndStep(const std::string& result) {
        std::string line = (current_ < static_cast<int>(steps_.size()) ? Format(steps_[current_]) : "") +
                           (result.empty() ? "" : "   // " + result);
        for (const auto& n : notes_)
            line += "\n      // " + n;
        notes_.clear();
        out_.trace.push_back(line);
    }

    const Kind& kind_;
    std::vector<Step> steps_;
    Tamper tamper_;
    Outcome out_;
    std::shared_ptr<db::Connection> conn_;
    std::unique_ptr<testsupport::ConnectionSourceScope> source_;
    std::unique_ptr<ClerkDesktop> desk_;
    std::mt19937 answers_;
    std::vector<std::string> notes_;
    std::string user_;
    int current_ = 0, sessionStart_ = 0;
    W* win_ = nullptr;
    bool ranSession_ = false, savedInRun_ = false, pickerAccepted_ = false;
    // Amounts the clerk typed stand in the computation shown; the last save stored shares so typed.
    bool typed_ = false, savedWithTyped_ = false;
    std::optional<double> allocationAtSave_; // the allocation stored when the claim was last saved in the run
    bool chargePostedSinceSave_ = false, chargePostedSinceOpen_ = false; // billing posted a charge since
    std::string pickedCode_, stepResult_, previousProgramFolder_;
    std::string handAllocated_; // what the hand allocation typed, for the step's result
    bool manualShown_ = false;  // the step showed the allocation window
    // The claim of the workstation in play; the other workstation's state while this one plays; the second
    // workstation's window; the saves that ran, numbered, and which workstation made the last.
    std::string idNum_, lastSavedIdNum_;
    Workstation other_;
    std::unique_ptr<W> second_;
    SessionState secondState_;
    int workstation_ = 0, lastSaver_ = -1;
    long saveSerial_ = 0, lastSaveSerial_ = 0, openedAtSerial_ = 0, stamp_ = kNoStamp;
    std::optional<std::string> ownerSnapshot_;
    std::optional<Failure> pendingFault_;
};

inline Outcome Play(const Kind& kind, const std::vector<Step>& steps,
                    std::function<void(ui::Form&, int)> tamper = {}) {
    if (kind.window == Window::InPatient) return Run<compute::frmMedComputationACR>(kind, steps, tamper).Play();
    if (kind.window == Window::NewRules) return Run<compute::frmMedComputationNew>(kind, steps, tamper).Play();
    if (kind.window == Window::Older) return Run<compute::frmMedComputation>(kind, steps, tamper).Play();
    if (kind.window == Window::OlderOutPatient)
        return Run<compute::frmMedComputationOP>(kind, steps, tamper).Play();
    if (kind.window == Window::NewRulesOutPatient)
        return Run<compute::frmMedComputationOPNew>(kind, steps, tamper).Play();
    return Run<compute::frmMedComputationOPACR>(kind, steps, tamper).Play();
}

// The shortest sequence found that still fails with the same broken rule (each try on a fresh database).
inline std::vector<Step> Shrink(const Kind& kind, std::vector<Step> steps, const std::string& key,
                                int budget = 400) {
    return testsupport::ShrinkSteps<Step>(std::move(steps), key, budget,
                                          [&kind](const std::vector<Step>& s) { return Play(kind, s); });
}

// The report of a failure: the claim, the seed, the shortest sequence as Replay takes it, and its trace.
inline std::string Report(const Kind& kind, std::uint64_t seed, std::size_t originalLength,
                          const std::vector<Step>& shortest) {
    return testsupport::FailureReport("Random clerk on claim " + kind.idNum + " (" + kind.name + ": " +
                                          kind.description + "), seed " + std::to_string(seed),
                                      Play(kind, shortest), originalLength, shortest.size(),
                                      "clerktest::Replay(\"" + kind.name + "\", R\"(...)\")",
                                      Format(shortest));
}

// Plays a printed sequence (lines as Format writes them; "//" lines are skipped) on the named kind.
inline Outcome Replay(const std::string& kindName, const std::string& text) {
    return Play(KindNamed(kindName), ParseAll(text));
}


} // namespace clerktest
