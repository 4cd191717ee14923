#pragma once
// Values several test files of the computation windows share (one definition for the whole test program).
#include "platform/runtime/Money.h"

namespace computetest {

// An amount as the computation model holds it.
inline rt::Money M(double v) {
    return rt::Money::FromDouble(v);
}

// The admission the grid, model-road and new-tagging tests seed for themselves.
inline constexpr const char* kAdmission = "24990101";

// 24000098 PEÑARANDA, MA. LOURDES (hospital number 000102): discharged 02/14/2024, not computed yet, her
// account endorsed (invoice INV-24-00451).
inline constexpr const char* kClaim = "24000098";

// The notice of an earlier confinement within 90 days on the same case rate.
inline constexpr const char* kSameCaseRate =
    "This patient has previous confinement w/in 90 days and has same Case Rate";

// The lists of the main window (the tabs of ssTabMed).
enum Tab { kInPatient = 0, kOutPatient = 1, kDischarge = 2, kComputed = 3 };

} // namespace computetest
