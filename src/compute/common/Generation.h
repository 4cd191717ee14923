#pragma once
// What sets one generation of computation window apart where the shared parts differ. Each window holds
// one as `kGeneration`; the shared parts read it instead of carrying a copy per generation.
namespace compute::common {

struct Generation {
    // The window's part as the supervisor's verification names it ("IP Computation" -> "IP Computation -
    // Save", "IP Computation - Print Part 3 and 4").
    const char* VerificationPart;
    // The patient type the tagging windows are opened with ("INPATIENT", "OUTPATIENT").
    const char* TaggingPatientType;
};

} // namespace compute::common
