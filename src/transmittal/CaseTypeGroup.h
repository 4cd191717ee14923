#pragma once
// Where the transmittal windows list case types rather than member types (profile
// ListsTransmittalsByCaseType), the box's code is a case-type group: 1 no operation, 2 an operation (but not
// a member-type-5 fee-for-service claim), any other an operation on a member-type-5 fee-for-service claim.
// The claims of a group are chosen by this condition, never by comparing the code with the member type.
#include <string>

namespace transmittal {

// The statement condition of a group over the claim header `patient` (tbMedPatient) and its computation
// header `actual` (tbMedActual), given by their aliases.
std::string CaseTypeGroupCondition(const std::string& group, const std::string& patient, const std::string& actual);

} // namespace transmittal
