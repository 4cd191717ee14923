#pragma once
// A generation whose ceilings come from a schedule of its own, not from the New rules' tables: the window
// gives them through ScheduleCeilings and ORCeilingOfRuv (common::HasOwnSchedule), and every shared step
// that reads a ceiling asks it. The schedule is the test's (per member type), and the window keeps what it
// was asked, so a test sees which member type, case and RUV the shared steps read the ceilings for.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "OneFrameGeneration.h"
#include "compute/common/ComputeGrid.h"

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

} // namespace computetest
