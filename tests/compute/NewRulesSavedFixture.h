#pragma once
// The New-rules window over the demo hospital, with what its saves leave behind read back: the claim's
// computation row, the computation log and the audit rows of the saves and verifications.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "compute/ComputeShared.h"
#include "compute/NewRulesFixture.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"

namespace computetest {

class NewRulesSavedFixture : public NewRulesFixture {
protected:
    void SetUp() override {
        NewRulesFixture::SetUp();
        // The demo claims are dated 2013: the server's day is after their discharge.
        app::Shared().ServerDate = rt::DateTime::FromParts(2014, 2, 3, 9, 0, 0);
    }

    // "column=value" of the claim's computation row, for the columns asked; empty without a row.
    std::map<std::string, std::string> Actual(const std::string& idNum, const std::vector<std::string>& columns) {
        return ComputationRow(*conn, idNum, columns);
    }

    // The first column of every row of a query on the demo database.
    std::vector<std::string> Rows(const std::string& sql) { return FirstColumnOf(*conn, sql); }

    std::vector<std::string> ComputedLog(const std::string& idNum) {
        return Rows("SELECT UserID || ': ' || Remarks FROM main.tbMedComputedLog WHERE IDNum = '" + idNum +
                    "' ORDER BY rowid");
    }
    // The audit rows of saves and of the supervisor's verifications, in order.
    std::vector<std::string> SaveAndVerificationAudits() {
        return Rows("SELECT userid || ': ' || remarks FROM main.tbMedLogs WHERE remarks LIKE '%Save Computation' "
                    "OR remarks LIKE 'IP Computation - %' ORDER BY rowid");
    }

    // The insurer's and the patient's shares of the four categories as stored.
    std::vector<std::string> StoredShares(const std::string& idNum) {
        const auto row = Actual(idNum, {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR", "PatRoomBoard", "PatDrug",
                                        "PatOthers", "PatOR"});
        std::vector<std::string> v;
        for (const char* c : {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR", "PatRoomBoard", "PatDrug", "PatOthers",
                              "PatOR"}) {
            const auto it = row.find(c);
            v.push_back(it == row.end() ? "" : it->second);
        }
        return v;
    }
    // The same shares as the window's grid shows them, as the save writes amounts ("2625", "12.5").
    std::vector<std::string> ShownShares() {
        std::vector<std::string> v;
        for (int col : {compute::common::kMedicare, compute::common::kPatient})
            for (int r = 1; r <= 4; ++r)
                v.push_back(rt::PlainNumber(rt::CDbl(Window().geCompute.TextMatrix(r, col))));
        return v;
    }
};

} // namespace computetest
