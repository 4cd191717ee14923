#pragma once
// Messages of the transmittal window that more than one test file expects.
#include <string>

namespace transmittaltest {

// A claim typed into a transmittal of another member type (or with no member data).
inline constexpr const char* kNotInGroup =
    "Record does not belong in this group or you have not entered data for member.";

// The same refusal with what the clerk is told of the claim: its member type or category and what to choose.
inline std::string NotInGroup(const std::string& why) {
    return std::string(kNotInGroup) + "\n\n" + why;
}

} // namespace transmittaltest
