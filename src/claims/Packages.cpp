/*
 * Builds a Package from the columns of a stored row, picks and orders the active ones, and divides
 * a package's amount between hospital and professional fee. PackageFrom puts the no-package code
 * where the code is null, and IsNoPackage later turns that code or a blank one into zero parts.
 * The hospital part is worked out first and the fee is what remains, so the two add up to the
 * amount, with a negative amount counted as 0.
 */
#include "claims/Packages.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "claims/Spread.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace claims {

namespace {

// A text column of the package file: trimmed, with the program's stand-in when it is null.
std::string PackageColumnText(const rt::Value& v, std::string_view whenNull) {
    if (v.IsNull()) return std::string(whenNull);
    return rt::Trim(v.Text());
}

// Null and blank text both mean that no amount was given, which keeps a missing PF apart from a
// stored 0.
bool IsBlankPackageAmount(const rt::Value& v) {
    if (v.IsNull()) return true;
    const std::string* t = v.AsText();
    return t && rt::Trim(*t).empty();
}

std::optional<rt::Money> PackageColumnAmount(const rt::Value& v) {
    if (IsBlankPackageAmount(v)) return std::nullopt;
    return v.ToMoney();
}

bool IsPackageNameLetter(char c) {
    // Bytes of UTF-8 letters (ñ, é) belong to the word they stand in.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || static_cast<unsigned char>(c) >= 0x80;
}

// Whether `word` stands in `text` as a whole word (both already in upper case).
bool PackageNameHasWord(const std::string& text, std::string_view word) {
    // The search goes on one character after a failed match: in "CATARACTS CATARACT" the first hit
    // runs into an S, the second is a whole word.
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const bool startsWord = at == 0 || !IsPackageNameLetter(text[at - 1]);
        const std::size_t end = at + word.size();
        const bool endsWord = end == text.size() || !IsPackageNameLetter(text[end]);
        if (startsWord && endsWord) return true;
    }
    return false;
}

} // namespace

bool StoredFlag(const rt::Value& v) {
    switch (v.kind()) {
    case rt::Value::Kind::Boolean:
        return *v.AsBoolean();
    case rt::Value::Kind::Integer:
        return *v.AsInteger() != 0;
    case rt::Value::Kind::Double:
        // NaN compares unequal to 0, so without the second test it would count as set.
        return *v.AsDouble() != 0 && !std::isnan(*v.AsDouble());
    case rt::Value::Kind::Money:
        return v.AsMoney()->Units() != 0;
    case rt::Value::Kind::Text: {
        const std::string t = rt::UCase(rt::Trim(*v.AsText()));
        if (t == "TRUE" || t == "Y" || t == "YES") return true;
        if (t.empty() || t == "FALSE" || t == "N" || t == "NO") return false;
        // Numbers stored as text follow the numeric rule: "-1" is set, "0.0" is not. Text that is
        // neither a known word nor a number is not set.
        if (rt::IsNumeric(t)) {
            const double d = rt::CDbl(t);
            return d != 0 && !std::isnan(d);
        }
        return false;
    }
    default:
        return false;
    }
}

Package PackageFrom(const std::function<rt::Value(const char* column)>& field) {
    Package p;
    p.id = PackageColumnText(field("PackageID"), kNoPackageID);
    p.name = PackageColumnText(field("Package"), kNoPackageID);
    p.amount = PackageColumnAmount(field("Amount")).value_or(rt::Money());
    p.pf = PackageColumnAmount(field("PF"));
    // The order of these names fixes which category each position of p.split holds; changing it
    // would move amounts between categories.
    constexpr const char* kSplitColumns[] = {"MedRoomBoard", "MedDrugs", "MedOthers", "MedOR"};
    for (std::size_t i = 0; i < p.split.size(); ++i)
        p.split[i] = PackageColumnAmount(field(kSplitColumns[i])).value_or(rt::Money());
    p.active = StoredFlag(field("Status"));
    p.allowsTagging = StoredFlag(field("IsAllowSlashing"));
    p.zBenefit = StoredFlag(field("isZBenefit"));
    return p;
}

std::vector<Package> PackageList(std::vector<Package> rows) {
    std::erase_if(rows, [](const Package& p) { return !p.active; });
    // The code is the key; the key compares without regard to case, and the plain bytes settle the rest so
    // the order never depends on the order the rows came in.
    std::stable_sort(rows.begin(), rows.end(), [](const Package& a, const Package& b) {
        const std::string ka = rt::UCase(a.id), kb = rt::UCase(b.id);
        return ka != kb ? ka < kb : a.id < b.id;
    });
    return rows;
}

bool IsNoPackage(std::string_view id) {
    const std::string code = rt::Trim(id);
    return code.empty() || code == kNoPackageID;
}

bool IsCataractPackage(const Package& p) {
    // Both sides are in upper case because PackageNameHasWord compares bytes as they are.
    return !IsNoPackage(p.id) && PackageNameHasWord(rt::UCase(p.name), "CATARACT");
}

rt::Money PackageHospitalPart(const Package& p) {
    if (IsNoPackage(p.id)) return {};
    // The amount is raised to at least 0 first because std::clamp needs its lower bound not above
    // its upper one. A PF of 20000.00 on an amount of 16000.00 is held at 16000.00, which leaves
    // the hospital 0.00.
    const rt::Money amount = std::max(rt::Money(), p.amount);
    const rt::Money pf = std::clamp(p.pf.value_or(rt::Money()), rt::Money(), amount);
    return (amount - pf).Rounded(2, rt::Money::Halves::AwayFromZero);
}

rt::Money PackageProfessionalFee(const Package& p) {
    if (IsNoPackage(p.id)) return {};
    // Taken as the remainder instead of from p.pf, so the limits and rounding of the hospital part
    // carry over: in the case of 16000.00 with a PF of 20000.00 the fee is 16000.00.
    return std::max(rt::Money(), p.amount) - PackageHospitalPart(p);
}

std::vector<rt::Money> PackageSplit(const Package& p, const std::vector<rt::Money>& bills) {
    return SpreadOverBills(PackageHospitalPart(p), bills);
}

} // namespace claims
