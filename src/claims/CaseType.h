#pragma once
// The case of a claim: the entry windows show it as the letters A to D and store it as a code (O, I, C, D)
// on the claim and its computation; whatever prints the case prints what the clerk chose.
#include <string>
#include <string_view>

namespace claims {

// The letter the entry windows show for a stored case code: O A, I B, C C, D D; any other code "".
std::string CaseLetter(std::string_view code);

} // namespace claims
