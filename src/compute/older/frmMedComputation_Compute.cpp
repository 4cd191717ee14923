// The older-schedule window's ceilings: the shared computation under the case type (common::ReadCeilings)
// asks the window for them, for the case type chosen and the member type chosen in the list; the saved
// computation and the ceilings after tagging are the shared steps on them; the member-type list.
#include "compute/older/frmMedComputation.h"

#include "compute/common/ComputeGrid.h"
#include "compute/older/OlderSchedule.h"

namespace compute {

void frmMedComputation::WireCompute() {
    // The member type is chosen with the mouse only; the whole computation follows it, under the case type
    // chosen and on that member type's schedule.
    cmbType.Click = [this] { common::ComputeUnderChangedBasis(*this, false); };
    cmbType.KeyPress = [](int& KeyAscii) { KeyAscii = 0; };
    cmbType.KeyDown = [](int& KeyCode, int) { KeyCode = 0; };
}

std::optional<common::CaseTypeCeilings> frmMedComputation::ScheduleCeilings(const std::string& caseLetter,
                                                                            int memberType, bool tell) {
    // Without an O.R. bill a schedule without flat O.R. rates leaves nothing standing to tell of.
    return older::OlderCeilings(caseLetter, memberType, CeilingsMissingTold, tell,
                                Model.Bill(common::kOR) > rt::Money());
}

rt::Money frmMedComputation::ORCeilingOfRuv(const std::string& ruv, int caseNumber, std::string& told) {
    return older::OlderORCeilingOfRuv(ruv, caseNumber, told);
}

void frmMedComputation::LoadTempActualAmount() {
    common::LoadTempActualAmount(*this);
}

void frmMedComputation::LoadTypeFixedAmount() {
    common::LoadTypeFixedAmount(*this);
}

} // namespace compute
