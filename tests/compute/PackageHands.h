#pragma once
// The clerk's hand on the package list of a New-rules window (in- or out-patient): where a package stands
// in the list, and its choice with the mouse; and a grid column read as amounts, whatever their writing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compute/common/ComputeGrid.h"
#include "platform/runtime/Convert.h"

namespace computetest {

// The list position of package `code`; fails the test when the list does not hold it.
template <class W> int PackagePositionOf(const W& w, const std::string& code) {
    for (std::size_t i = 0; i < w.Packages.size(); ++i)
        if (w.Packages[i].id == code) return static_cast<int>(i);
    ADD_FAILURE() << "package " << code << " is not listed";
    return -1;
}

// The clerk chooses package `code` in the list with the mouse; false when the list is shut or the choice
// did not take.
template <class W> bool ChoosePackageInList(W& w, const std::string& code) {
    if (!w.cmbPackage(0).Enabled()) {
        ADD_FAILURE() << "the package list is shut";
        return false;
    }
    return w.cmbPackage(0).UserSelect(PackagePositionOf(w, code));
}

// Rows `first` to `last` of a column of the computation grid as amounts ("1,170.00" and "1170" alike).
inline std::vector<double> GridAmounts(const ui::EditGrid& g, int col, int first, int last) {
    std::vector<double> v;
    for (int r = first; r <= last; ++r)
        v.push_back(rt::AmountOrZero(g.TextMatrix(r, col)));
    return v;
}

// A window fixture (its Window() and ExpectSound) with the clerk's hand on the package list.
template <class Fixture> class WithPackageHands : public Fixture {
protected:
    int PositionOf(const std::string& code) { return PackagePositionOf(this->Window(), code); }

    // The clerk chooses package `code` in the list with the mouse; the grid and the computation agree.
    void Choose(const std::string& code) {
        ASSERT_TRUE(ChoosePackageInList(this->Window(), code)) << "package " << code;
        this->ExpectSound("package " + code);
    }

    // Rows 1 to 4 of a column (an out-patient's three categories and the total) as amounts.
    std::vector<double> Amounts(int col) { return GridAmounts(this->Window().geCompute, col, 1, 4); }
};

} // namespace computetest
