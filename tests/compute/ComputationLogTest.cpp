// The computation log's remark for a save over a computation the comparison takes for another user's: it
// names the clerk who saved the computation replaced (a directly filed claim is compared with its encoder,
// who may be nobody), by the code where the user file has no name for it; never an empty name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Queries.h"
#include "compute/ComputeShared.h"
#include "compute/OlderOutPatientFixture.h"
#include "compute/common/Save.h"

namespace computetest {
// Named, not unnamed: the unity build puts this file beside others in one translation unit.
namespace computationlog {

struct LogCase {
    const char* label;
    const char* idNum;   // "...D": a directly filed claim, compared with its encoder
    const char* savedBy; // the computation's clerk
    const char* encoder; // tbMedPatient.ClaimUserID
    const char* named;   // the user the remark names
};

const LogCase kLogCases[] = {
    {"DirectClaimWithoutEncoder", "24990777D", "CLERK", "", "CLERK"},
    {"DirectClaimOfAnEncoder", "24990778D", "CLERK", "ENCODER", "CLERK"},
    {"SavedByAUserWithoutName", "24990779", "BILLING", "", "BILLING"},
};

class ComputationLogTest : public OlderOutPatientFixture, public ::testing::WithParamInterface<LogCase> {};

TEST_P(ComputationLogTest, TheRecomputeRemarkNamesTheClerkOfTheComputationReplaced) {
    const LogCase& c = GetParam();
    Seed(std::string("INSERT INTO tbMedActual (IDNum, UserID) VALUES ('") + c.idNum + "', '" + c.savedBy +
         "')");
    Seed(std::string("INSERT INTO tbMedPatient (IDNum, ClaimUserID) VALUES ('") + c.idNum + "', '" +
         c.encoder + "')");
    compute::common::WriteComputationLog(c.idNum, false);
    std::string name = app::GetUserName(c.named);
    if (name.empty()) name = c.named;
    EXPECT_EQ(ComputedLogOf(*conn, c.idNum),
              std::vector<std::string>{"CLERK: Recompute from the last computation of " + name + "!"});
}

INSTANTIATE_TEST_SUITE_P(Cases, ComputationLogTest, ::testing::ValuesIn(kLogCases),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace computationlog
} // namespace computetest
