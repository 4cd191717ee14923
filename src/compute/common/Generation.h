#pragma once
// What sets one generation of computation window apart where the shared parts differ. Each window holds
// one as `kGeneration`; the shared parts read it instead of carrying a copy per generation.
#include <string>

namespace compute::common {

struct Generation {
    // The window's part as the supervisor's verification names it ("IP Computation" -> "IP Computation -
    // Save", "IP Computation - Print Part 3 and 4").
    const char* VerificationPart;
    // The patient type the tagging windows and the case-rate picker are opened with ("INPATIENT",
    // "OUTPATIENT").
    const char* TaggingPatientType;
    // The grid prices a room-and-board ceiling by the days (in-patient); an out-patient has no room.
    bool RoomAndBoard;
    // The admission's row (hospital number, room) for the prints: the in-patient or out-patient table.
    const char* PatientTable;
    // The header labels (elements of lblPatInfo) that show the admission number and the admission date.
    int NumberLabel;
    int DateLabel;
    int AgeLabel;
    // The computation grid's heading and number of columns.
    const char* GridFormat;
    int GridCols;
    // The patient's shares follow the bill only under the "Hosp Claim" choice and its setting (in-patient);
    // otherwise under the setting alone.
    bool HospClaimDecidesShares;
    // With a first case rate chosen, the insurer's share the clerk types into a row is that row's "Actual"
    // amount too (the window's own steps draw the column themselves).
    bool ActualFollowsInsurer;
    // The O.R. ceiling of an RUV is read at the case type's bracket (in-patient), else at type "1".
    bool ORRateByCaseType;
    // A case type other than the saved one, on a claim with a saved computation, is computed afresh only
    // when the clerk says so (after the first such change, which shows the saved amounts).
    bool AsksBeforeRecomputing;
    // The kind of patient the computation row stores (1 in-patient, 2 out-patient), and with it the
    // admission's own rules of the save: the operation types and the package's statement of account of
    // an in-patient, the hemodialysis mark and bill lines of an out-patient's registration.
    int PatientKind = 1;

    // The case rates the window offers, each with its own controls by the system's names (the first:
    // txtIcdCode1, cmbPackage(0) and its parallel lists cmbPackageID(0), txtTotalPackageAmount(0), txtPF(0);
    // the second: txtIcdCode2 and element 1 of those lists): 2 for the all-case-rate windows, 1 for a
    // window with one package list, 0 for a window without case rates. The shared parts touch no
    // case-rate control the generation does not have.
    int CaseRateFrames = 2;
    // Each case rate has a "Search" button (cmdLookPackage) that opens the case-rate picker.
    bool CaseRateSearch = true;
    // The element of fraCompute that holds the case rates (opened and closed with the other frames).
    int CaseRateFrame = 5;
    // The opening, where the generations decide differently (common::OpenComputation):
    // - tagging as the first case rate leaves it: the in-patient rule (a hospital that allocates by hand
    //   tags only without a first case rate, elsewhere tagging stays as the cataract option left it) or the
    //   out-patient rule (closed where the hospital allocates by hand, open elsewhere);
    enum class OpeningTagging { InPatient, OutPatient };
    OpeningTagging TaggingAtOpening = OpeningTagging::InPatient;
    // - tagged charges give "Part 3 and 4" something to print at opening (a generation without the Search)
    //   only where the hospital profile says so (in-patient), or wherever the charges are tagged
    //   (out-patient);
    bool TaggingSaveByProfile = true;
    // - the window opens with Save for the clerk who owns the computation (or for anyone on a claim not
    //   computed yet at a hospital that does not tag), rather than with Save closed;
    bool SaveOpenForOwner = false;
    // - a window that opens without Save for the owner opens with it all the same where the hospital does
    //   not tag (no tagging would ever come to open it) and for a saved cataract case (computed without
    //   tagging), but not where packages are allocated by hand (the package's tagging or allocation
    //   decides there): the New rules' in-patient window;
    bool SaveOpenWithoutTagging = false;
    // - a claim not computed yet with an amount already filed (GetCFAmount) opens with no insurer shares.
    bool FiledClaimOpensWithoutShares = false;
    // The manual allocation covers the charges outside room and board only: the stored allocation's total
    // (the statement of account, tbMedSOA) leaves out the room line 'RA' an earlier save may have stored.
    bool AllocationLeavesOutRoom = false;
    // After the allocation window the charges outside room and board take what is compensable there,
    // spread over their bills, where the clerk's allocation gave them nothing (the all-case-rate windows);
    // otherwise they take what was allocated (the New rules: the statement's sum).
    bool NothingAllocatedSpreadsCompensable = true;
    // The save (common::SaveComputation), where the generations store differently:
    // - the all-case-rate save: the two case rates' codes (FirstICDRVS, SecondICDRVS), amounts and fee
    //   (FirstICDRVSAmount, SecondICDRVSAmount, FPAmount), both packages and multipliers, the split case
    //   rates' rows and procedures where the hospital splits them, the senior/PWD forms of the statement of
    //   account and the hemodialysis mark of a hemodialysis case rate. Without it (the New rules) the save
    //   stores the first case rate's package alone (PackageID; where the window holds none, the claim keeps
    //   the package stored before) and leaves the case-rate columns as they are: the opening reads the
    //   claim's package back from them.
    bool AllCaseRateSave = true;
    // - a claim the hospital does not claim, or that the insurer pays nothing on, loses the statement of
    //   account saved before (tbMedSOA), rather than keeping its insurer amounts.
    bool DeletesStatementWhenUnclaimed = false;
    // - the doctors' fee lines of the bill that the save removes where the hospital has it remove them
    //   (QTRV): their revenue code ("MD" under the later schedules, "MF" under the older schedule).
    const char* DoctorsBillRevenue = "MD";
    // The bill rules of the later schedules: the senior-citizen/PWD discount taken off the bills (at the
    // opening, and on room and board at each computation under a case type), and at a hospital that bills
    // room and board as charged, the room-and-board bill read again from billing's room lines at each
    // computation under a case type. Without them (the older schedule) the bills are the claim object's as
    // loaded.
    bool LaterBillRules = true;
    // A chosen case rate is a package whose hospital part is its amount less the doctors' part already:
    // the case amount spread over the bill never holds the doctors' part, whatever the hospital claims with
    // it (ClaimsFeesWithHospitalPart); the doctors' shares divide that part as they divide a case rate's.
    bool HospitalPartLessFee = false;
    // Where the hospital starts a claim on "Ordinary", it does so only for a claim whose bill was not found
    // (the older out-patient window: a billed registration waits for the clerk's case type).
    bool OrdinaryOnlyWithoutBill = false;
    // Whether the clerk "has tagged" a claim saved under a package is answered by the clerk's lines of its
    // statement of account (tbMedSOA), as the in-patient and all-case-rate windows do; without it (the
    // out-patient windows of the older schedule and the New rules) always by the clerk's tagging lines,
    // package or not: a later re-tag or recompute leaves the statement in place, so it says nothing of the
    // tagging.
    bool TaggedByStatementUnderPackage = true;
    // The package chosen from the list (a generation with one package list) has the last word on whether
    // its charges wait for tagging: one without tagging is saved and printed at once, one with tagging waits
    // for it where the hospital tags (the out-patient rule); otherwise the cataract option the choice
    // selects decides, as for any claim (the in-patient rule).
    bool PackageDecidesTagging = false;
    // A visit is computed only under a case type (the out-patient windows of the older schedule and the New
    // rules): without one, and without a package that computes it, there is nothing to save or print (its
    // shares would be stored as nothing beside an empty case type).
    bool SavesUnderCaseTypeOnly = false;
    // The tagging is opened only under a chosen case type (the older out-patient window).
    bool TagsUnderCaseTypeOnly = false;
    // The processing option "&FP" takes the insurer's shares as compensable only while billing has not
    // computed the claim (the out-patient rule); otherwise only while no saved computation was found (the
    // in-patient rule).
    bool ProcessingUntilBillingComputes = false;
    // Under a room-and-board ceiling above what was tagged, the tagged amount becomes the room-and-board
    // bill, so the patient pays no room (the all-case-rate rule). Without it (the older schedule and the New
    // rules) only the insurer's share is lowered to what was tagged, and the patient pays the bill less it.
    bool TaggedRoomReplacesBill = true;
    // Where "Actual" follows the insurer's share, a credit memo writes the shares it holds into "Actual" (the
    // out-patient windows). Without it (the New-rules in-patient window) "Actual" keeps the tagged amounts,
    // and the held shares live in the memo alone.
    bool CreditMemoHeldInActual = true;
    // The multiplier the all-case-rate save stores for a case rate not chosen: nothing (0) where the
    // window's multipliers start at nothing (in-patient), 1 where they start at one and a claim without a
    // saved case rate reads as one (out-patient).
    int MultiplierWithoutCaseRate = 0;
    // The opening, as SaveOpenForOwner: the window opens with Save by the claim's tagging state alone,
    // whoever owns the computation (the older in-patient window): a claim with no charges to tag (Save
    // only), a hospital that does not tag (Save and "Part 3 and 4"), or the clerk's charges found tagged
    // under a case type (FindTaggingOnRecord); what the opening computed besides stands as it does for
    // SaveOpenForOwner.
    bool SaveOpenByTaggingState = false;
};

// The claim is paid by its case rates (the all-case-rate windows, with their two): without one, only what
// was tagged counts under the ceilings (ComputationModel::SetPaidByCaseRates), and a save that stores an
// insurer's share no case rate pays tells the clerk first.
constexpr bool PaidByCaseRates(const Generation& g) {
    return g.CaseRateFrames == 2;
}

// The rows of a generation's computation grid: its charge categories from `first` to `last`, then the
// totals. The categories keep the codes of the tagged amounts (kRoomBoard "1" to kOR "4"); a generation
// without room and board starts its grid with drugs.
struct GridRows {
    int first, last, total;
};
constexpr GridRows RowsOf(const Generation& g) {
    return g.RoomAndBoard ? GridRows{1, 4, 5} : GridRows{1, 3, 4};
}
// The grid row of a category code, and the category code of a grid row.
constexpr int RowOfCategory(const Generation& g, int code) {
    return g.RoomAndBoard ? code : code - 1;
}
constexpr int CategoryOfRow(const Generation& g, int row) {
    return g.RoomAndBoard ? row : row + 1;
}

// The opening of a window of any generation (OpenComputation.h); a window lets it call its own steps.
template <class W> void OpenComputation(W& w);

// The supervisor's verification of one action of the window ("Save"), when the hospital asks for it: true
// when the action may go on. Without verification nothing is asked, so a refusal earlier in the run does
// not block this action.
bool Verified(const Generation& generation, const std::string& action);

} // namespace compute::common
