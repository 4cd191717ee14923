#pragma once
// The hospital's benefit packages (Medicare..tbMedPackage) as the New-rules computation offers them: one
// package row, the list of packages the clerk chooses from, and what a chosen package decides (no package,
// cataract, the hospital part the computation spreads over the bill).
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Money.h"
#include "platform/runtime/Value.h"

namespace claims {

// The package code that stands for "no package": what a claim without a package carries.
inline constexpr std::string_view kNoPackageID = "1";

// One row of the package file.
struct Package {
    std::string id;                   // PackageID, trimmed ("1" when null)
    std::string name;                 // Package ("1" when null, as the list has always shown it)
    rt::Money amount;                 // Amount (null reads as nothing)
    std::optional<rt::Money> pf;      // PF; none when null
    std::array<rt::Money, 4> split{}; // MedRoomBoard, MedDrugs, MedOthers, MedOR (null reads as nothing)
    bool active = false, allowsTagging = false, zBenefit = false; // Status, IsAllowSlashing, isZBenefit
};

// A yes/no column read whatever form it is stored in: a bit or boolean, a number (not 0 is yes), the texts
// "True"/"False", "Y"/"N", "Yes"/"No" or a number (any case, blanks around ignored). Null, the empty text
// and any other text are no, so a flag nobody set never switches anything on.
bool StoredFlag(const rt::Value& v);

// One package row, its columns read by name through `field` (the caller's recordset row). An amount that
// is null or blank reads as nothing; one that is not a number fails with rt::ConversionError, as any
// unreadable amount does.
Package PackageFrom(const std::function<rt::Value(const char* column)>& field);

// The packages the clerk chooses from: the active ones, ordered by their code as text without regard to
// case ("1" < "10" < "2"), whatever order the rows came in, so a position in the list always names the
// same package.
std::vector<Package> PackageList(std::vector<Package> rows);

// Whether the code names no package: "1", or no code at all (blanks around it do not count).
bool IsNoPackage(std::string_view id);

// Whether the package is the cataract one (priced whole, no tagging of charges). No column marks it and
// its code is the hospital's own, so its name decides: "CATARACT" as a word of it, in any case. The
// no-package row never is.
bool IsCataractPackage(const Package& p);

// The hospital part of a package, what the computation spreads over the bill: the amount less the
// doctors' part, to the centavo. Never below nothing (a PF above the amount) nor above the amount (a
// negative PF); a null PF leaves the whole amount. The no-package row has none, whatever it holds.
rt::Money PackageHospitalPart(const Package& p);
// The doctors' part of a package, what its doctors' shares divide: the rest of the amount after the hospital
// part, so that the two parts make the amount (its PF within nothing and the amount). The no-package row
// has none.
rt::Money PackageProfessionalFee(const Package& p);

// The insurer's shares of the four categories (room and board, drugs, X-ray/lab/others, O.R.) that the
// package gives a bill of those `bills`: its hospital part spread over them in proportion (SpreadOverBills),
// never more than the bills. The no-package row gives nothing.
std::vector<rt::Money> PackageSplit(const Package& p, const std::vector<rt::Money>& bills);

} // namespace claims
