#pragma once
// The letters of a claim the insurer did not pay in full, as the second viewer prints them.
#include <string>

namespace accounts {

// The claim's return-to-hospital letter (kind 1) or denial letter (any other kind), in the viewer.
void ShowClaimLetter(int kind, const std::string& idNum);

} // namespace accounts
