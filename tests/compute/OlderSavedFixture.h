#pragma once
// The older-schedule window over the demo hospital, with what its saves leave behind read back: the
// claim's computation row, the computation log, the audit rows of the saves and the doctors' rows; and the
// clerk's gesture that computes the claim afresh (the case type chosen again), after which Save is open.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "compute/ComputeShared.h"
#include "compute/OlderFixture.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"

namespace computetest {

class OlderSavedFixture : public OlderFixture {
protected:
    // The computation log and the audit rows of the saves, oldest first.
    std::vector<std::string> ComputedLog(const std::string& idNum) { return ComputedLogOf(*conn, idNum); }
    std::vector<std::string> SaveAudits() {
        return FirstColumnOf(*conn, "SELECT userid || ': ' || remarks FROM main.tbMedLogs WHERE remarks LIKE "
                                    "'%Save Computation' ORDER BY rowid");
    }
    // Columns of the claim's computation row, by name; empty without a row.
    std::map<std::string, std::string> Actual(const std::string& idNum, const std::vector<std::string>& columns) {
        return ComputationRow(*conn, idNum, columns);
    }
    std::vector<std::string> Rows(const std::string& sql) { return FirstColumnOf(*conn, sql); }

    // The bills and the insurer's and the patient's shares of the four categories as stored ("" without a
    // row), and the same as the window shows them, as the save writes amounts ("2625", "12.5").
    std::vector<std::string> Stored(const std::string& idNum) {
        const std::vector<std::string> columns{"ActualRoomBoard", "ActualDrug", "ActualOthers", "ActualOR",
                                               "MedRoomBoard",    "MedDrug",    "MedOthers",    "MedOR",
                                               "PatRoomBoard",    "PatDrug",    "PatOthers",    "PatOR"};
        const auto row = Actual(idNum, columns);
        std::vector<std::string> v;
        for (const std::string& c : columns) {
            const auto it = row.find(c);
            v.push_back(it == row.end() ? "" : it->second);
        }
        return v;
    }
    std::vector<std::string> Shown() {
        std::vector<std::string> v;
        for (int col : {compute::common::kActualHB, compute::common::kMedicare, compute::common::kPatient})
            for (int r = 1; r <= 4; ++r)
                v.push_back(rt::PlainNumber(rt::CDbl(Window().geCompute.TextMatrix(r, col))));
        return v;
    }

    // The claim's doctors: "code/role actual share".
    std::vector<std::string> ClaimDoctors(const std::string& idNum) {
        return Rows("SELECT DocCode || '/' || ifnull(DocType, '') || ' ' || (ActualPF + 0) || ' ' || (MedicarePF + 0) "
                    "FROM main.tbMedDoctors WHERE IDNum = '" + idNum + "' ORDER BY rowid");
    }

    // The clerk computes the claim under its case type again (the option clicked): what the window shows is
    // a computation to save. On a saved claim the first such change shows the saved amounts.
    void ComputeAgain(frmMedComputation& w) {
        ui::OptionButton* chosen = w.optOrdinary.Value()       ? &w.optOrdinary
                                   : w.optIntensive.Value()    ? &w.optIntensive
                                   : w.optCatastrophic.Value() ? &w.optCatastrophic
                                                               : &w.optD;
        ASSERT_TRUE(chosen->UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ExpectSound("the case type chosen again");
    }

    // A payment that settles the admission's bill (the unpaid-bill guard lets a claim the hospital does not
    // claim through).
    void Settle(const std::string& idNum) {
        Seed("INSERT INTO billing.tbCashORMaster (RefNum, RevenueID, IDNum, CheckAmount) SELECT 'OR-" + idNum +
             "', 'CS', '" + idNum + "', sum(Amount) FROM billing.tbBillDailyBill WHERE IDNum = '" + idNum + "'");
    }
};

} // namespace computetest
