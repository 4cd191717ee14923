// The late-submission mark of a claim: what counts as late, whether billing computed the claim, the
// stored mark, and how a failed read reaches the window that asked.
#include <gtest/gtest.h>

#include <string>

#include "app/AppFixture.h"
#include "platform/db/Error.h"
#include "rates/LateSubmission.h"
#include "support/ProcSpy.h"

namespace {

class LateSubmissionTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Seed("DELETE FROM tbMedLateSubmission; DELETE FROM billing.tbBillPHICComputation;");
    }
    std::string Stored(const std::string& idNum) {
        auto rs = conn->engine().Query(
            "SELECT isLateSubmission + 0 FROM main.tbMedLateSubmission WHERE IDNum = ?1", {rt::Value(idNum)});
        return rs.IsEOF() ? "(none)" : rs.Fields(0).Text();
    }
    rates::LateSubmission& late = rates::LateSubmissionObject();
};

struct MarkCase {
    const char* name;
    const char* seed; // the stored mark of 24000150, "" for none
    bool late;
};

class LateSubmissionMark : public LateSubmissionTest, public ::testing::WithParamInterface<MarkCase> {};

// Only a stored 1 is late: no row, 0 and a null mark are not.
TEST_P(LateSubmissionMark, OnlyAStoredOneIsLate) {
    const MarkCase& c = GetParam();
    if (*c.seed)
        Seed(std::string("INSERT INTO tbMedLateSubmission (IDNum, isLateSubmission) VALUES ('24000150', ") +
             c.seed + ")");
    EXPECT_EQ(late.IsLateSubmission("24000150"), c.late);
    // The number is sent trimmed.
    EXPECT_EQ(late.IsLateSubmission("  24000150 "), c.late);
}

INSTANTIATE_TEST_SUITE_P(Marks, LateSubmissionMark,
                         ::testing::Values(MarkCase{"NoRow", "", false}, MarkCase{"One", "1", true},
                                           MarkCase{"Zero", "0", false}, MarkCase{"Null", "NULL", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LateSubmissionTest, StoresExactlyOneOrZeroForTheTrimmedNumber) {
    testsupport::ProcSpy spy("Medic_UpdateLateSubmission");
    late.UpdateLateSubmission(" 24000150 ", true);
    EXPECT_EQ(Stored("24000150"), "1");
    EXPECT_TRUE(late.IsLateSubmission("24000150"));
    late.UpdateLateSubmission("24000150", false);
    EXPECT_EQ(Stored("24000150"), "0");
    EXPECT_FALSE(late.IsLateSubmission("24000150"));
    ASSERT_EQ(spy.calls.size(), 2u);
    EXPECT_EQ(spy.calls[0][0].Text(), "24000150");
    EXPECT_EQ(spy.calls[0][1].Text(), "1");
    EXPECT_EQ(spy.calls[1][1].Text(), "0");
}

TEST_F(LateSubmissionTest, ComputedInBillingWhenBillingHasARowWhateverItHolds) {
    EXPECT_FALSE(late.ComputationInBilling("24000150"));
    Seed("INSERT INTO billing.tbBillPHICComputation (IDNum, LateSubmission) VALUES ('24000150', 0)");
    EXPECT_TRUE(late.ComputationInBilling(" 24000150"));
    EXPECT_FALSE(late.ComputationInBilling("24000152"));
}

// A failed read reaches the caller with the engine's message, named after the operation that asked.
TEST_F(LateSubmissionTest, AFailedReadIsRaisedAgainUnderTheOperationsName) {
    {
        testsupport::ProcSpy spy("Medic_LateSubmissionInfo", "Timeout expired");
        try {
            late.IsLateSubmission("24000150");
            FAIL() << "no error";
        } catch (const db::Error& e) {
            EXPECT_STREQ(e.what(), "Timeout expired");
            EXPECT_EQ(e.Statement().rfind("LateSubmission.LateSubmission", 0), 0u) << e.Statement();
        }
    }
    testsupport::ProcSpy spy("Medic_ComputationInBilling", "Timeout expired");
    try {
        late.ComputationInBilling("24000150");
        FAIL() << "no error";
    } catch (const db::Error& e) {
        EXPECT_STREQ(e.what(), "Timeout expired");
        EXPECT_EQ(e.Statement().rfind("LateSubmission:", 0), 0u) << e.Statement();
    }
}

} // namespace
