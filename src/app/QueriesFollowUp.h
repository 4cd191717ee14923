#pragma once
// Shared queries of the windows that follow a claim after its transmittal.
#include <string>

namespace app {

// True when the claim has a transmittal date (Medicare..tbMedPatient.TransDate set and not the empty date).
bool IsTransmitted(const std::string& idNum);

} // namespace app
