#include "compute/common/NewRulesPackages.h"

#include "app/Queries.h"
#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"

namespace compute::common {

std::string SavedPackageOfClaim(const std::string& admission) {
    auto rs = app::Connection().Open("Select PackageID From Medicare..tbMedActual Where IDNum = " +
                                     db::Quote(admission));
    if (!rs.IsEOF() && !rs.Fields("PackageID").IsNull()) {
        const std::string saved = rt::Trim(rs.Fields("PackageID").Text());
        if (!claims::IsNoPackage(saved) && saved != "0") return saved;
    }
    const std::string first = rt::Trim(app::GetFirstICDRVS(admission));
    return claims::IsNoPackage(first) ? std::string(claims::kNoPackageID) : first;
}

std::string WithdrawnPackageCaption(const std::string& id, const std::optional<claims::Package>& row) {
    return (row ? row->name : rt::Trim(id)) + " (withdrawn)";
}

} // namespace compute::common
