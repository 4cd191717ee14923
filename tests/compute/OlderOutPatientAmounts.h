#pragma once
// What the tests of the older out-patient window's amounts read and seed: the clerk's tagging of a visit
// (what is compensable of its drugs, laboratory and O.R.), the model's insurer shares of the three
// categories, and the check after every gesture (the grid and the model agree, every message the one
// expected).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComputeShared.h"
#include "OlderOutPatientFixture.h"
#include "compute/common/ComputeGrid.h"

namespace computetest {

class OlderOutPatientAmountsTest : public OlderOutPatientFixture {
protected:
    void Tag(const std::string& idNum, const std::vector<double>& tagged) {
        Seed("DELETE FROM Medic_DumpCompensable WHERE IDNum = '" + idNum + "';" +
             TaggingRows(idNum, "CLERK", {0, tagged[0], tagged[1], tagged[2]}));
    }
    // The model's insurer share of the drugs, the others and the O.R.
    std::vector<rt::Money> Insurer() {
        std::vector<rt::Money> v;
        for (int category = compute::common::kDrugs; category <= compute::common::kOR; ++category)
            v.push_back(Window().Model.Insurer(category));
        return v;
    }
    void ExpectSoundAndTold(const std::string& after) {
        ExpectSound(after);
        EXPECT_TRUE(desk.Done()) << after << ": " << desk.Pending();
    }
};

} // namespace computetest
