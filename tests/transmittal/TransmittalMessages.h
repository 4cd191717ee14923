#pragma once
// Messages of the transmittal window that more than one test file expects.

namespace transmittaltest {

// A claim typed into a transmittal of another member type (or with no member data).
inline constexpr const char* kNotInGroup =
    "Record does not belong in this group or you have not entered data for member.";

} // namespace transmittaltest
