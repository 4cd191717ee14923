#pragma once
// The program's class of further shared operations (AdditionalObject): the permanent purge of a claim.
#include <string>

namespace app {

class AdditionalClass {
public:
    // Removes the claim of the admission permanently (every claim table, with an audit row under the
    // signed-in user), but only while the claim is still marked for purging when the server runs it.
    // True when it was removed. A failing statement reaches the caller.
    bool PurgeData(const std::string& idNum);
};

// The run's instance, created on first use.
AdditionalClass& AdditionalObject();

} // namespace app
