#pragma once
// What the New-rules out-patient window (visits from 5 April 2009 up to the hospital's all-case-rate date)
// tells the shared parts: an out-patient grid without room and board, the registration number in
// lblPatInfo(2), its date in (3) and the age in (4); while a package is chosen "Actual" shows its split
// and follows the insurer's share typed into a row; the O.R. ceiling of an RUV at type "1"; the first
// change of a saved claim's case type asked; one package list without Search in fraCompute(3), its
// hospital part spread over the bill (its PF taken off already) and its doctors' part divided by the
// doctors' shares; tagging at the opening as an out-patient's; Save open at the opening for the clerk's
// own computation, and at a hospital that does not tag for a claim nobody computed; a filed claim not
// computed yet opens without shares; the manual allocation covers what is outside room and board; the
// save stores the package alone, keeps the statement of an unclaimed claim, takes the doctors' 'MD'
// lines off the bill and deletes the doctors before writing them again where the hospital asks; the bills
// as the claim object loads them (the visit has no senior/PWD step of its own); the package chosen says
// whether its charges wait for tagging; "&FP" takes the shares as compensable until billing computes the
// claim; without a case type or a package the visit is not saved or printed.
#include "compute/common/Generation.h"

namespace compute::newrules {

constexpr common::Generation NewOutPatientGeneration() {
    common::Generation g{};
    g.VerificationPart = "OP Computation";
    g.TaggingPatientType = "OUTPATIENT";
    g.RoomAndBoard = false;
    g.PatientTable = "Patient_Data..tbOutPatient";
    g.NumberLabel = 2;
    g.DateLabel = 3;
    g.AgeLabel = 4;
    g.GridFormat = "<Category |>Actual HB |>Medicare |>Patient |>Actual";
    g.GridCols = 5;
    g.HospClaimDecidesShares = false;
    g.ActualFollowsInsurer = true;
    g.ORRateByCaseType = false;
    g.AsksBeforeRecomputing = true;
    g.PatientKind = 2;
    g.CaseRateFrames = 1;
    g.CaseRateSearch = false;
    g.CaseRateFrame = 3;
    g.TaggingAtOpening = common::Generation::OpeningTagging::OutPatient;
    g.TaggingSaveByProfile = false;
    g.SaveOpenForOwner = true;
    g.FiledClaimOpensWithoutShares = true;
    g.AllocationLeavesOutRoom = true;
    g.NothingAllocatedSpreadsCompensable = false;
    g.AllCaseRateSave = false;
    g.DeletesStatementWhenUnclaimed = false;
    g.DoctorsBillRevenue = "MD";
    g.LaterBillRules = false;
    g.HospitalPartLessFee = true;
    g.OrdinaryOnlyWithoutBill = false;
    g.TaggedByStatementUnderPackage = false;
    g.PackageDecidesTagging = true;
    g.ProcessingUntilBillingComputes = true;
    g.SavesUnderCaseTypeOnly = true;
    return g;
}

} // namespace compute::newrules
