#pragma once
// A generation without case rates whose save and bills follow the older schedule's rules, laid over the
// controls of frmNoCaseRateComputation: the save stores neither a package nor the all-case-rate columns,
// a claim the hospital does not claim (or that the insurer pays nothing on) loses its statement of
// account, the doctors' fee lines the save takes off the bill are the 'MF' ones, no hospital's rule
// deletes the claim's doctors before the save, and the bills are the claim object's as loaded (no
// senior-citizen/PWD discount, no room-and-board bill read again from billing's room lines).
#include "OneFrameGeneration.h"

namespace computetest {

constexpr common::Generation OlderRulesGenerationOf() {
    common::Generation g = TestGenerationOf(0, 0);
    g.AgeLabel = -1;
    g.AllCaseRateSave = false;
    g.DeletesStatementWhenUnclaimed = true;
    g.DoctorsBillRevenue = "MF";
    g.LaterBillRules = false;
    return g;
}

class frmOlderRulesComputation : public TestGeneration<frmOlderRulesComputation> {
public:
    static constexpr common::Generation kGeneration = OlderRulesGenerationOf();

    frmOlderRulesComputation() : TestGeneration("frmOlderRulesComputation") { Wire(); }
};

} // namespace computetest
