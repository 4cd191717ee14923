// What sets each of the six computation windows apart in the opening, the saving of a visit and the
// processing option: read from the window's own kGeneration, so that a fact given to the wrong generation
// (or shifted onto another field of it) shows here before any window is opened.
#include <gtest/gtest.h>

#include <string>

#include "compute/acr/frmMedComputationACR.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/common/Generation.h"
#include "compute/newrules/frmMedComputationNew.h"
#include "compute/newrules/frmMedComputationOPNew.h"
#include "compute/older/frmMedComputation.h"
#include "compute/older/frmMedComputationOP.h"

namespace computetest {
namespace {

struct Facts {
    bool caseRateSearch;        // the Search opens a claim; without it, charges found tagged open it
    bool taggingSaveByProfile;  // tagging gives Save only where the hospital profile says so
    bool savesUnderCaseTypeOnly;
    bool tagsUnderCaseTypeOnly;
    bool processingUntilBillingComputes;
    bool operator==(const Facts&) const = default;
};

template <class W> constexpr Facts FactsOf() {
    constexpr compute::common::Generation g = W::kGeneration;
    return {g.CaseRateSearch, g.TaggingSaveByProfile, g.SavesUnderCaseTypeOnly, g.TagsUnderCaseTypeOnly,
            g.ProcessingUntilBillingComputes};
}

std::string Describe(const Facts& f) {
    std::string s;
    auto add = [&s](bool on, const char* name) {
        if (on) s += std::string(s.empty() ? "" : ", ") + name;
    };
    add(f.caseRateSearch, "CaseRateSearch");
    add(f.taggingSaveByProfile, "TaggingSaveByProfile");
    add(f.savesUnderCaseTypeOnly, "SavesUnderCaseTypeOnly");
    add(f.tagsUnderCaseTypeOnly, "TagsUnderCaseTypeOnly");
    add(f.processingUntilBillingComputes, "ProcessingUntilBillingComputes");
    return s;
}

struct WindowFacts {
    const char* window;
    Facts actual;
    Facts expected;
};

const WindowFacts kWindows[] = {
    {"all-case-rate in-patient", FactsOf<compute::frmMedComputationACR>(), {true, true, false, false, false}},
    // "&FP" counts until billing computes the visit; a visit without a case type has its case rates.
    {"all-case-rate out-patient", FactsOf<compute::frmMedComputationOPACR>(), {true, false, false, false, true}},
    {"New-rules in-patient", FactsOf<compute::frmMedComputationNew>(), {false, true, false, false, false}},
    {"New-rules out-patient", FactsOf<compute::frmMedComputationOPNew>(), {false, false, true, false, true}},
    {"older in-patient", FactsOf<compute::frmMedComputation>(), {false, true, false, false, false}},
    {"older out-patient", FactsOf<compute::frmMedComputationOP>(), {false, false, true, true, false}},
};

TEST(GenerationFacts, EachWindowHasItsGenerationsOwnRules) {
    for (const WindowFacts& w : kWindows)
        EXPECT_EQ(Describe(w.actual), Describe(w.expected)) << w.window;
}

} // namespace
} // namespace computetest
