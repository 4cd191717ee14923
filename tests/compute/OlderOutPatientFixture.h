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
#include "compute/tagging/frmSlashing.h"
#include "platform/runtime/Convert.h"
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
    // What the window handed the tagging window.
    struct HandedToTagging {
        std::string idNum, caseType, medType, patientType;
        bool operator==(const HandedToTagging&) const = default;
    };

    // The clerk in the first tagging window: takes every charge line, tags the lines of `notCompensable` (by
    // item code) not compensable and leaves. What the window was handed is kept.
    static void TagInFirstWindow(ui::ScriptedDesktop& desk, HandedToTagging& handed,
                                 std::vector<std::string> notCompensable) {
        desk.OnModal<compute::tagging::frmSlashing>(
            "frmSlashing", [&handed, notCompensable](compute::tagging::frmSlashing& t) {
                handed = {t.IdNum, t.CaseType, rt::Trim(t.MedType), t.PatientType};
                TagEveryLineBut(t, notCompensable);
            });
    }

    // Column `col` of the grid, rows 1 to 4 (drugs, others, O.R., total), as amounts; the "Actual" column.
    static std::vector<double> AmountColumn(frmMedComputationOP& w, int col) {
        std::vector<double> column;
        for (int r = 1; r <= 4; ++r)
            column.push_back(compute::common::GridAmount(w.geCompute, r, col));
        return column;
    }
    static std::vector<double> ActualColumn(frmMedComputationOP& w) {
        return AmountColumn(w, compute::common::kActual);
    }

    // The bills and shares the window shows, as the save writes amounts (room and board 0).
    static std::vector<std::string> ShownAmounts(frmMedComputationOP& w) {
        std::vector<std::string> v;
        for (int col : {compute::common::kActualHB, compute::common::kMedicare, compute::common::kPatient}) {
            v.push_back("0");
            for (int r = 1; r <= 3; ++r)
                v.push_back(rt::PlainNumber(rt::AmountOrZero(w.geCompute.TextMatrix(r, col))));
        }
        return v;
    }

    // The same twelve amounts as stored in the visit's computation row (none without one).
    static std::vector<std::string> StoredAmounts(db::Connection& c, const std::string& idNum) {
        const std::vector<std::string> columns{"ActualRoomBoard", "ActualDrug", "ActualOthers", "ActualOR",
                                               "MedRoomBoard",    "MedDrug",    "MedOthers",    "MedOR",
                                               "PatRoomBoard",    "PatDrug",    "PatOthers",    "PatOR"};
        auto row = ComputationRow(c, idNum, columns);
        std::vector<std::string> v;
        for (const std::string& column : columns)
            v.push_back(row[column]);
        return v;
    }

    void ComputeOlderOutPatient(const std::string& idNum, std::function<void(frmMedComputationOP&)> work) {
        ComputeListed<frmMedComputationOP>(kOutPatient, idNum, "frmMedComputationOP", std::move(work));
    }
};

} // namespace computetest
