#pragma once
// The older-schedule out-patient computation window over the demo hospital (its older out-patients
// 08000351B to 08000358B, 09000451B and 09000452B: demo/README.md, tests/compute/OlderOutPatientDemoTest.cpp),
// with the clerk validated as sign-in leaves it:
//
//   frmMedComputationOP& w = OpenOn("08000351B");   // IdNum set, the window loaded
//   frmMedComputationOP& w = ShowOn("08000352B");   // ... and shown: the notice placed, the warnings asked
//
// OlderOutPatientRoad opens the same window as the clerk does, from the main window's Out-Patient list.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/ComputeShared.h"
#include "compute/MainWindowRoad.h"
#include "compute/common/ComputeGrid.h"
#include "compute/older/frmMedComputationOP.h"
#include "support/WindowFixture.h"

namespace computetest {

using compute::frmMedComputationOP;

// What every gesture of a case ends with: the grid and the computation agree.
inline void ExpectOlderOutPatientSound(frmMedComputationOP& w, const std::string& after) {
    ExpectComputationSound(w, after);
}

class OlderOutPatientFixture : public ComputationWindowFixture<frmMedComputationOP> {
protected:
    // A column of geCompute, rows 1 to 4 (drugs, X-ray/laboratory/others, O.R., total).
    std::vector<std::string> Column(int col) {
        const ui::EditGrid& g = Window().geCompute;
        return {g.TextMatrix(1, col), g.TextMatrix(2, col), g.TextMatrix(3, col), g.TextMatrix(4, col)};
    }

    void ExpectSound(const std::string& after) { ExpectOlderOutPatientSound(Window(), after); }
};

// The clerk's road: the Out-Patient list (past visits) searched by the registration number, its row
// chosen, "Automatic Computation"; `work` runs in the older out-patient window it opens.
class OlderOutPatientRoad : public MainWindowRoad {
protected:
    void ComputeOlderOutPatient(const std::string& idNum, std::function<void(frmMedComputationOP&)> work) {
        ComputeListed<frmMedComputationOP>(kOutPatient, idNum, "frmMedComputationOP", std::move(work));
    }
};

} // namespace computetest
