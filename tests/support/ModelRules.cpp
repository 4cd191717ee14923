// In every test program that holds the program's windows: a computation that breaks its rules after a
// gesture fails the running case, and so does a window that shows a claim's amount, paid or balance other
// than the claims rule gives. The tests run a build without asserts, so this is where the rules are
// held to while the windows are driven.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/QueriesPayment.h"
#include "compute/common/ComputationModel.h"

namespace testsupport {
namespace {

class ModelRules : public ::testing::Environment {
public:
    void SetUp() override {
        compute::common::ComputationModel::SetViolationReporter([](const std::vector<std::string>& broken) {
            ADD_FAILURE() << "the computation breaks its rules: " << ::testing::PrintToString(broken);
        });
        app::SetMoneyFaultReporter([](const std::vector<std::string>& broken) {
            ADD_FAILURE() << "a window shows a claim's money otherwise than the rule: "
                          << ::testing::PrintToString(broken);
        });
    }
    void TearDown() override {
        compute::common::ComputationModel::SetViolationReporter(nullptr);
        app::SetMoneyFaultReporter(nullptr);
    }
};

const ::testing::Environment* const kModelRules = ::testing::AddGlobalTestEnvironment(new ModelRules);

} // namespace
} // namespace testsupport
