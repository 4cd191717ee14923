#pragma once
// A generation whose ceilings come from a schedule of its own, not from the New rules' tables: the window
// gives them through ScheduleCeilings and ORCeilingOfRuv (common::HasOwnSchedule), and every shared step
// that reads a ceiling asks it. The schedule is the test's (per member type), and the window keeps what it
// was asked, so a test sees which member type, case and RUV the shared steps read the ceilings for.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ComputeShared.h"
#include "OneFrameGeneration.h"
#include "compute/common/ComputeGrid.h"
#include "support/WindowFixture.h"

namespace computetest {

class frmOwnScheduleComputation : public TestGeneration<frmOwnScheduleComputation> {
public:
    static constexpr common::Generation kGeneration = TestGenerationOf(0, 0);

    frmOwnScheduleComputation() : TestGeneration("frmOwnScheduleComputation") {
        Wire();
        // The whole computation follows a member type chosen, as it follows a case type.
        cmbType.Click = [this] { common::ComputeUnderCaseType(*this, false); };
    }

    // The schedule by member type (a type not in it has none), and the O.R. of an RUV by case number (an
    // RUV not in it has no bracket).
    std::map<int, common::CaseTypeCeilings> Schedule;
    std::map<std::string, rt::Money> RuvBrackets;

    struct Asked {
        std::string caseLetter;
        int memberType = 0;
        bool tell = false;
    };
    std::vector<Asked> CeilingsAsked;
    std::vector<std::string> RuvAsked; // "ruv|case"

    // After tagging: drugs and others held to the ceilings over what is now compensable.
    void LoadTypeFixedAmount() { common::LoadTypeFixedAmount(*this); }

    std::optional<common::CaseTypeCeilings> ScheduleCeilings(const std::string& caseLetter, int memberType,
                                                             bool tell) {
        CeilingsAsked.push_back({caseLetter, memberType, tell});
        const auto at = Schedule.find(memberType);
        if (at == Schedule.end()) return std::nullopt;
        return at->second;
    }
    rt::Money ORCeilingOfRuv(const std::string& ruv, int caseNumber, std::string& /*told*/) {
        const std::string key = ruv + "|" + std::to_string(caseNumber);
        RuvAsked.push_back(key);
        const auto at = RuvBrackets.find(key);
        return at == RuvBrackets.end() ? rt::Money() : at->second;
    }
};

// A test generation W on a seeded test admission (ComputeShared.h: its bill, TaggingRows), opened by a
// clerk whose saves need no supervisor, and what its tests read after each gesture.
template <class W> class ScheduleGenerationTest : public testsupport::WindowFixture<W> {
protected:
    void SetUp() override {
        testsupport::WindowFixture<W>::SetUp();
        HospitalThatDoesNotTag();
        if (this->HasFatalFailure()) return;
        app::Shared().UserValidated = true;
        app::Shared().isAllowPatientAutomaticCompute = true;
    }

    W& Open(const std::string& idNum) {
        W& w = this->OpenOn(idNum);
        EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
        return w;
    }

    // The model's insurer share of each category.
    std::vector<rt::Money> Insurer() {
        std::vector<rt::Money> v;
        for (int category = 1; category <= 4; ++category)
            v.push_back(this->Window().Model.Insurer(category));
        return v;
    }

    // The model's rules and the grid drawn from it hold, and every message was the one expected.
    void ExpectSound(const std::string& after) {
        W& w = this->Window();
        EXPECT_EQ(w.Model.Violations(), std::vector<std::string>{}) << after;
        EXPECT_EQ(common::GridViolations(w), std::vector<std::string>{}) << after;
        EXPECT_TRUE(this->desk.Done()) << after << ": " << this->desk.Pending();
    }
};

} // namespace computetest
