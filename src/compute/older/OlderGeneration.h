#pragma once
// What the older schedule's computation windows (admissions and visits before 5 April 2009) tell the shared
// parts, in one place for the in-patient and the out-patient window: no case rates; the first change of a
// saved claim's case type asked; a save that stores no case-rate data, drops the statement of account of a
// claim the hospital does not claim, takes the doctors' 'MF' lines off the bill and deletes no doctors first;
// the bills as the claim object loads them (no senior/PWD discount); a header without the age; under the
// room-and-board ceiling only the insurer's share is lowered to what was tagged, the bill stands.
//
// Where the two differ: the in-patient grid prices room and board, reads the O.R. of an RUV at the case
// type's bracket, shows the admission number in lblPatInfo(3) and its date in (1), and has its patient's
// shares follow "Hosp Claim", and it opens with Save by the claim's tagging state alone (no charges to tag, a
// hospital that does not tag, the clerk's charges tagged under a case type where the hospital lets that open
// Save), whoever saved the computation; an out-patient window opens with Save for the clerk's own computation
// and, at a hospital that does not tag, for a claim nobody computed (with no case rate to choose, nothing
// else would ever open it there); an out-patient registration has no room and board, its number in (2) and
// its date in (3), and, without a saved case type, starts on "Ordinary" only when its bill was not found; a
// visit is saved, printed and tagged only under a chosen case type.
#include "compute/common/Generation.h"

namespace compute::older {

constexpr common::Generation OlderScheduleGeneration(bool outPatient) {
    common::Generation g{};
    g.GridFormat = "<Category |>Actual HB |>Medicare |>Patient |>Actual";
    g.GridCols = 5;
    g.AgeLabel = -1;
    g.ActualFollowsInsurer = false;
    g.AsksBeforeRecomputing = true;
    g.CaseRateFrames = 0;
    g.CaseRateSearch = false;
    g.SaveOpenForOwner = outPatient;
    g.SaveOpenByTaggingState = !outPatient;
    g.FiledClaimOpensWithoutShares = false;
    g.AllCaseRateSave = false;
    g.DeletesStatementWhenUnclaimed = true;
    g.DoctorsBillRevenue = "MF";
    g.LaterBillRules = false;
    g.TaggedRoomReplacesBill = false;

    g.VerificationPart = outPatient ? "OP Computation" : "IP Computation";
    g.TaggingPatientType = outPatient ? "OUTPATIENT" : "INPATIENT";
    g.RoomAndBoard = !outPatient;
    g.PatientTable = outPatient ? "Patient_Data..tbOutPatient" : "Patient_Data..tbPatient";
    g.NumberLabel = outPatient ? 2 : 3;
    g.DateLabel = outPatient ? 3 : 1;
    g.HospClaimDecidesShares = !outPatient;
    g.ORRateByCaseType = !outPatient;
    g.PatientKind = outPatient ? 2 : 1;
    g.TaggingAtOpening =
        outPatient ? common::Generation::OpeningTagging::OutPatient : common::Generation::OpeningTagging::InPatient;
    g.TaggingSaveByProfile = !outPatient;
    g.OrdinaryOnlyWithoutBill = outPatient;
    g.TaggedByStatementUnderPackage = !outPatient;
    g.SavesUnderCaseTypeOnly = outPatient;
    g.TagsUnderCaseTypeOnly = outPatient;
    return g;
}

} // namespace compute::older
