/*
 * Fetches a claim's saved package code and words the caption for a withdrawn package.
 */
#include "compute/common/NewRulesPackages.h"

#include "app/Queries.h"
#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"

namespace compute::common {

std::string SavedPackageOfClaim(const std::string& admission) {
    return app::SavedPackageOfClaim(admission);
}

std::string WithdrawnPackageCaption(const std::string& id, const std::optional<claims::Package>& row) {
    // Without a row the trimmed code stands in for the name: " 12 " gives "12 (withdrawn)".
    return (row ? row->name : rt::Trim(id)) + " (withdrawn)";
}

} // namespace compute::common
