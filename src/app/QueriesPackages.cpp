// The benefit packages of the New-rules computation (Medicare..tbMedPackage), read as claims::Package rows.
#include <string>
#include <vector>

#include "app/Queries.h"
#include "app/Shared.h"
#include "claims/Packages.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"

namespace app {

namespace {

constexpr const char* kPackageColumns =
    "Select PackageID, Package, Amount, PF, MedRoomBoard, MedDrugs, MedOthers, MedOR, Status, "
    "IsAllowSlashing, isZBenefit From Medicare..tbMedPackage";

claims::Package PackageOfRow(const db::Recordset& rs) {
    return claims::PackageFrom([&rs](const char* column) { return rs.Fields(column); });
}

} // namespace

std::vector<claims::Package> ActivePackages() {
    // Every row, whatever its status: the claims rule decides which are active and their order, so a
    // status stored as text or a null one is read the one way.
    auto rs = Connection().Open(kPackageColumns);
    std::vector<claims::Package> rows;
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back(PackageOfRow(rs));
    return claims::PackageList(std::move(rows));
}

std::optional<claims::Package> PackageById(const std::string& id) {
    const std::string code = rt::Trim(id);
    if (code.empty()) return std::nullopt;
    auto rs = Connection().Open(std::string(kPackageColumns) + " Where PackageID = " + db::Quote(code));
    if (rs.IsEOF()) return std::nullopt;
    return PackageOfRow(rs);
}

std::string SavedPackageOfClaim(const std::string& admission) {
    auto rs = Connection().Open("Select PackageID From Medicare..tbMedActual Where IDNum = " + db::Quote(admission));
    if (!rs.IsEOF() && !rs.Fields("PackageID").IsNull()) {
        const std::string saved = rt::Trim(rs.Fields("PackageID").Text());
        if (!claims::IsNoPackage(saved) && saved != "0") return saved;
    }
    const std::string first = rt::Trim(GetFirstICDRVS(admission));
    return claims::IsNoPackage(first) ? std::string(claims::kNoPackageID) : first;
}

} // namespace app
