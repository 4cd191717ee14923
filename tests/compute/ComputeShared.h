#pragma once
// Values and steps several test files of the computation windows share (one definition for the whole test
// program).
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/Money.h"
#include "rates/frmLookUp.h"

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

// The clerk in the case-rate picker: searches by `kind` (1: the ICD-10 code) for `code`, clicks its row and
// takes it; "" closes the picker without a choice. Run it inside the picker (desk.OnModal).
inline void PickCaseRate(rates::frmLookUp& p, const std::string& code, int kind = 1) {
    if (code.empty()) {
        ASSERT_TRUE(p.cmdOptions(0).UserClick());
        return;
    }
    ASSERT_TRUE(p.optSearchType(kind).UserClick());
    ASSERT_TRUE(p.txtSearch.UserSetText(code));
    int row = -1;
    for (int r = 1; r < p.flxPackage.Rows() && row < 0; ++r)
        if (p.flxPackage.TextMatrix(r, 1) == code) row = r;
    ASSERT_GT(row, 0) << code << " is not found";
    ASSERT_TRUE(p.flxPackage.UserClickCell(row, 1));
    ASSERT_TRUE(p.cmdOptions(1).UserClick());
}

} // namespace computetest
