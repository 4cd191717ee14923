#include "compute/common/Buttons.h"

namespace compute::common {

EnabledButtons Buttons(const ButtonInputs& in) {
    const bool refused = in.caseRateRefused || (in.taggingPending && !in.cataract);
    // Whatever writes the claim's computation.
    const bool mayWrite = !in.savedByAnother && !in.endorsed;
    EnabledButtons b;
    b.Save = in.saveAllowed && !refused && mayWrite;
    b.Print34 = in.printAllowed && !refused && (!in.printSaves || mayWrite);
    b.Distribute = in.distributeAllowed && mayWrite;
    // The server's re-tagging drops the claim's compensable items, which the saved computation stands on.
    b.Recompute = in.recomputeRight && !in.savedByAnother;
    b.Slashing = in.slashingAllowed;
    return b;
}

std::string Describe(const EnabledButtons& b) {
    std::string s;
    auto add = [&s](bool on, const char* name) {
        if (!on) return;
        if (!s.empty()) s += ", ";
        s += name;
    };
    add(b.Save, "Save");
    add(b.Print34, "Part 3 and 4");
    add(b.Distribute, "Distribute");
    add(b.Recompute, "Recompute");
    add(b.Slashing, "Slashing");
    return s.empty() ? "none" : s;
}

} // namespace compute::common
