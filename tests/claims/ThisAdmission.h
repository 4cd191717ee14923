#pragma once
// The admission the availment and case-rate rules are weighed for, shared by their tests.
#include "claims/Availment.h"
#include "platform/runtime/DateTime.h"

namespace claimstest {

// This admission: 24000500, 1 March 2024, 8 in the morning.
inline const rt::DateTime kAdmitted = rt::DateTime::FromParts(2024, 3, 1, 8, 0, 0);
inline const claims::Admission kThis{"24000500", kAdmitted};

} // namespace claimstest
