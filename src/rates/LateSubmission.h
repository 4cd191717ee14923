#pragma once
// The late-submission mark of a claim, and whether billing already computed the claim. One shared
// instance serves every computation window and the payment list (LateSubmissionObject()). Each operation
// is one call of a server procedure on the signed-in user's connection.
#include <string>

namespace rates {

class LateSubmission {
public:
    // The claim is a late submission: its stored mark is 1. No stored mark: false. (The class's own name
    // cannot name a member function in C++, hence "Is".)
    bool IsLateSubmission(const std::string& idNum);
    // Billing computed the claim (and decided its late-submission status): the server answers a row.
    bool ComputationInBilling(const std::string& idNum);
    // Stores the mark: "1" when late, "0" when not.
    void UpdateLateSubmission(const std::string& idNum, bool late);
};

// The shared instance, created on first use.
LateSubmission& LateSubmissionObject();

} // namespace rates
