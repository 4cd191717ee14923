// "Has the clerk tagged this claim?" (CheckCompensable), which opens Save and "Part 3 and 4" at the opening
// of a hospital that tags. The out-patient windows of the older schedule and the New rules answer by the
// clerk's tagging lines whatever package the claim was saved under; the in-patient and all-case-rate
// windows answer by the clerk's statement-of-account lines for a claim saved under a numbered package.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComputeShared.h"
#include "OlderOutPatientFixture.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/common/ComputeGrid.h"
#include "compute/newrules/frmMedComputationNew.h"
#include "compute/older/frmMedComputation.h"
#include "compute/older/frmMedComputationOP.h"

namespace computetest {

namespace tagged_check {

struct TaggedCheckCase {
    const char* name;
    const compute::common::Generation* generation;
    const char* packageId; // saved in tbMedActual
    bool statementLines;   // the clerk's rows of tbMedSOA
    bool taggingLines;     // the clerk's rows of Medic_DumpCompensable
    bool tagged;           // what the check answers
};

constexpr const compute::common::Generation* kOlderOP = &compute::frmMedComputationOP::kGeneration;
constexpr const compute::common::Generation* kOlderIP = &compute::frmMedComputation::kGeneration;
constexpr const compute::common::Generation* kNewIP = &compute::frmMedComputationNew::kGeneration;
constexpr const compute::common::Generation* kAcrOP = &compute::frmMedComputationOPACR::kGeneration;

const TaggedCheckCase kTaggedCheckCases[] = {
    // Out-patient of the older schedule: the tagging lines, package or not.
    {"OlderOutPatientNumberedPackageStatementOnly", kOlderOP, "505", true, false, false},
    {"OlderOutPatientNumberedPackageTaggingOnly", kOlderOP, "505", false, true, true},
    {"OlderOutPatientNamedPackageTaggingOnly", kOlderOP, "MCP", false, true, true},
    {"OlderOutPatientNoPackageTaggingOnly", kOlderOP, "1", false, true, true},
    {"OlderOutPatientNothing", kOlderOP, "505", false, false, false},
    // In-patient and all-case-rate windows keep their rule: a numbered package asks the statement.
    {"OlderInPatientNumberedPackageStatementOnly", kOlderIP, "505", true, false, true},
    {"OlderInPatientNumberedPackageTaggingOnly", kOlderIP, "505", false, true, false},
    {"NewInPatientNumberedPackageStatementOnly", kNewIP, "505", true, false, true},
    {"NewInPatientNamedPackageTaggingOnly", kNewIP, "MCP", false, true, true},
    {"NewInPatientNoPackageStatementOnly", kNewIP, "1", true, false, false},
    {"AllCaseRateOutPatientNumberedPackageStatementOnly", kAcrOP, "505", true, false, true},
};

} // namespace tagged_check

class TaggedCheckTest : public OlderOutPatientFixture,
                        public ::testing::WithParamInterface<tagged_check::TaggedCheckCase> {};

TEST_P(TaggedCheckTest, AnswersByTheGenerationsLines) {
    const tagged_check::TaggedCheckCase& c = GetParam();
    const std::string id = "08000399B", user = app::EmployeeCode();
    Seed("INSERT INTO tbMedActual (IDNum, UserID, PackageID, CaseType) VALUES ('" + id + "', '" + user +
         "', '" + c.packageId + "', 'O')");
    if (c.statementLines)
        Seed("INSERT INTO tbMedSOA (RevenueID, PHICAmount, IDNum, ItemID, LocationID, UserID) VALUES ('PH', "
             "300, '" +
             id + "', 'PH1', '20', '" + user + "')");
    if (c.taggingLines)
        Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, "
             "isCompensable) "
             "VALUES ('" +
             id + "', '" + user + "', 'PH1', 'PH', '20', 300, 0)");
    // Another clerk's lines never count.
    Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, "
         "isCompensable) "
         "VALUES ('" +
         id + "', 'SOMEONE', 'LB1', 'LB', '30', 200, 0)");
    EXPECT_EQ(compute::common::CheckCompensable(id, *c.generation), c.tagged);
}

INSTANTIATE_TEST_SUITE_P(Generations, TaggedCheckTest, ::testing::ValuesIn(tagged_check::kTaggedCheckCases),
                         [](const ::testing::TestParamInfo<tagged_check::TaggedCheckCase>& i) {
                             return std::string(i.param.name);
                         });

// The road: a visit saved under a numbered package, tagged again by the clerk (its statement of an earlier
// save gone), opens in the older out-patient window with Save and "Part 3 and 4", as its tagging says.
TEST_F(OlderOutPatientFixture, AVisitSavedUnderAPackageOpensByItsTagging) {
    app::Shared().isAllowSlashing = true;
    app::Shared().SlashingForm = "2";
    const std::string user = app::EmployeeCode();
    Seed("UPDATE tbMedActual SET PackageID = '505', UserID = '" + user +
         "', CaseType = 'O' WHERE IDNum = '08000354B'");
    Seed("DELETE FROM tbMedSOA WHERE IDNum = '08000354B'");
    Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, "
         "isCompensable) "
         "VALUES ('08000354B', '" +
         user + "', 'PH1', 'PH', '20', 300, 0)");
    frmMedComputationOP& w = OpenOn("08000354B");
    EXPECT_TRUE(w.CheckCompensable());
    EXPECT_TRUE(w.cmdSave.Enabled());
    EXPECT_TRUE(w.cmdPrint34.Enabled());
}

} // namespace computetest
