#pragma once
// Shared queries of the windows that follow a claim after its transmittal.
#include <string>

namespace app {

// True when the claim has a transmittal date (Medicare..tbMedPatient.TransDate set and not the empty date).
bool IsTransmitted(const std::string& idNum);

} // namespace app

namespace app {

// What the insurer paid on the claim: the payments posted on it with their withheld tax (0 when none).
double ClaimTotalPaid(const std::string& idNum);

} // namespace app
