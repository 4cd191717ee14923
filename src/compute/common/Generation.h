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
};

// The supervisor's verification of one action of the window ("Save"), when the hospital asks for it: true
// when the action may go on. Without verification nothing is asked, so a refusal earlier in the run does
// not block this action.
bool Verified(const Generation& generation, const std::string& action);

} // namespace compute::common
