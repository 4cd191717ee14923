// The benefit packages of the New-rules computation: a package row read whatever form its columns are stored
// in, the list the clerk chooses from, and what a chosen package decides (no package, cataract, the hospital
// part and its split over the bill).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "MoneyText.h"
#include "claims/Packages.h"

namespace {

using claims::Package;
using claimstest::M;

// ---- Stored flags ----------------------------------------------------------------------------------------

struct StoredFlagCase {
    const char* name;
    rt::Value stored;
    bool flag;
};

TEST(PackageFlagsTest, ReadWhateverFormTheyAreStoredIn) {
    const StoredFlagCase cases[] = {
        {"null", rt::Value(), false},
        {"bit on", rt::Value(true), true},
        {"bit off", rt::Value(false), false},
        {"number 1", rt::Value(1), true},
        {"number 0", rt::Value(0), false},
        {"the old runtime's True", rt::Value(-1), true},
        {"double", rt::Value(1.0), true},
        {"double 0", rt::Value(0.0), false},
        {"money", rt::Value(M("1")), true},
        {"money 0", rt::Value(M("0")), false},
        {"True", rt::Value("True"), true},
        {"true with blanks", rt::Value(" true "), true},
        {"False", rt::Value("False"), false},
        {"Y", rt::Value("Y"), true},
        {"y", rt::Value("y"), true},
        {"N", rt::Value("N"), false},
        {"Yes", rt::Value("Yes"), true},
        {"No", rt::Value("NO"), false},
        {"text 1", rt::Value("1"), true},
        {"text 0", rt::Value("0"), false},
        // The list once added a null flag as the empty text, which the old runtime read as True: an unset
        // flag must never allow tagging or make a Z benefit.
        {"empty text", rt::Value(""), false},
        {"blanks", rt::Value("   "), false},
        {"some other text", rt::Value("ALLOW"), false},
    };
    for (const StoredFlagCase& c : cases)
        EXPECT_EQ(claims::StoredFlag(c.stored), c.flag) << c.name;
}

// ---- A package row ---------------------------------------------------------------------------------------

// A recordset row by column name; a column it lacks reads as null.
using PackageColumns = std::map<std::string, rt::Value>;

Package PackageOf(const PackageColumns& row) {
    return claims::PackageFrom([&row](const char* column) {
        const auto it = row.find(column);
        return it == row.end() ? rt::Value() : it->second;
    });
}

TEST(PackageRowTest, EveryColumnByItsName) {
    const Package p = PackageOf({{"PackageID", rt::Value(" 105 ")},
                                 {"Package", rt::Value("MATERNITY CARE PACKAGE")},
                                 {"Amount", rt::Value(M("6500"))},
                                 {"PF", rt::Value(M("2000"))},
                                 {"MedRoomBoard", rt::Value(M("1500"))},
                                 {"MedDrugs", rt::Value(M("1200.50"))},
                                 {"MedOthers", rt::Value(M("800"))},
                                 {"MedOR", rt::Value(M("999.50"))},
                                 {"Status", rt::Value(true)},
                                 {"IsAllowSlashing", rt::Value("True")},
                                 {"isZBenefit", rt::Value(0)}});
    EXPECT_EQ(p.id, "105") << "the code is trimmed";
    EXPECT_EQ(p.name, "MATERNITY CARE PACKAGE");
    EXPECT_EQ(p.amount, M("6500"));
    ASSERT_TRUE(p.pf.has_value());
    EXPECT_EQ(*p.pf, M("2000"));
    EXPECT_EQ(p.split, (std::array<rt::Money, 4>{M("1500"), M("1200.50"), M("800"), M("999.50")}));
    EXPECT_TRUE(p.active);
    EXPECT_TRUE(p.allowsTagging);
    EXPECT_FALSE(p.zBenefit);
}

TEST(PackageRowTest, NullColumnsReadAsTheListHasAlwaysShownThem) {
    // Every column null: the code and the name list as "1" (no package), the amounts as nothing, the PF
    // as none, every flag off.
    const Package p = PackageOf({});
    EXPECT_EQ(p.id, "1");
    EXPECT_EQ(p.name, "1");
    EXPECT_EQ(p.amount, rt::Money());
    EXPECT_FALSE(p.pf.has_value());
    EXPECT_EQ(p.split, (std::array<rt::Money, 4>{}));
    EXPECT_FALSE(p.active);
    EXPECT_FALSE(p.allowsTagging);
    EXPECT_FALSE(p.zBenefit);
}

TEST(PackageRowTest, AmountsStoredAsNumbersOrTextReadTheSame) {
    const Package asText = PackageOf({{"Amount", rt::Value("15,000.00")}, {"PF", rt::Value(" 3000 ")}});
    EXPECT_EQ(asText.amount, M("15000"));
    EXPECT_EQ(asText.pf, M("3000"));
    const Package asNumbers = PackageOf({{"Amount", rt::Value(15000.0)}, {"PF", rt::Value(3000)}});
    EXPECT_EQ(asNumbers.amount, M("15000"));
    EXPECT_EQ(asNumbers.pf, M("3000"));
    // A blank PF is no PF at all, not a PF of nothing written somewhere.
    EXPECT_FALSE(PackageOf({{"PF", rt::Value("  ")}}).pf.has_value());
    // An amount nobody can read stops the reading rather than pricing the package at nothing.
    EXPECT_THROW(PackageOf({{"Amount", rt::Value("15OOO")}}), rt::ConversionError);
}

// ---- The list the clerk chooses from ---------------------------------------------------------------------

Package ListedPackage(const char* id, const char* name, bool active = true) {
    Package p;
    p.id = id;
    p.name = name;
    p.active = active;
    return p;
}

std::vector<std::string> IdsOf(const std::vector<Package>& list) {
    std::vector<std::string> ids;
    for (const Package& p : list)
        ids.push_back(p.id);
    return ids;
}

TEST(PackageListTest, ActiveOnesOrderedByTheirCodeWhateverOrderTheRowsCameIn) {
    const std::vector<Package> asReturned = {
        ListedPackage("2", "APPENDECTOMY"),
        ListedPackage("10", "TB-DOTS PACKAGE"),
        ListedPackage("3", "WITHDRAWN PACKAGE", false),
        ListedPackage("NCP", "NEWBORN CARE PACKAGE"),
        ListedPackage("1", "NONE"),
        ListedPackage("abc", "LOWER-CASE CODE"),
        ListedPackage("ABP", "ANIMAL BITE PACKAGE"),
    };
    // As the key sorts: as text ("10" before "2"), letters without regard to case ("abc" before "ABP").
    const std::vector<std::string> expected = {"1", "10", "2", "abc", "ABP", "NCP"};
    EXPECT_EQ(IdsOf(claims::PackageList(asReturned)), expected);
    std::vector<Package> reversed(asReturned.rbegin(), asReturned.rend());
    EXPECT_EQ(IdsOf(claims::PackageList(reversed)), expected);
    EXPECT_TRUE(claims::PackageList({ListedPackage("5", "OFF", false)}).empty());
    EXPECT_TRUE(claims::PackageList({}).empty());
}

// ---- What a chosen package decides -----------------------------------------------------------------------

TEST(NoPackageTest, TheCodeOneOrNoCode) {
    const std::pair<const char*, bool> cases[] = {{"1", true},   {" 1 ", true}, {"", true},     {"   ", true},
                                                  {"10", false}, {"01", false}, {"NCP", false}, {"2", false}};
    for (const auto& [id, none] : cases)
        EXPECT_EQ(claims::IsNoPackage(id), none) << "\"" << id << "\"";
}

TEST(CataractPackageTest, DecidedByItsNameAsAWord) {
    const std::pair<const char*, bool> cases[] = {
        {"CATARACT PACKAGE", true},
        {"Cataract Surgery with IOL", true},
        {"PHACOEMULSIFICATION (CATARACT)", true},
        {"SENILE CATARACT, ONE EYE", true},
        {"cataract", true},
        {"CATARACTS", false},
        {"NONCATARACT SURGERY", false},
        {"MATERNITY CARE PACKAGE", false},
        {"", false},
    };
    for (const auto& [name, cataract] : cases)
        EXPECT_EQ(claims::IsCataractPackage(ListedPackage("CAT", name)), cataract) << name;
    // The no-package row never is, whatever it is called.
    EXPECT_FALSE(claims::IsCataractPackage(ListedPackage("1", "CATARACT")));
}

TEST(CataractPackageTest, TheSamePackageWhereverItStandsInTheList) {
    // The list used to decide cataract by the seventh place. Here the cataract package sorts second and
    // an ordinary package stands seventh: only the cataract package is the cataract one.
    const std::vector<Package> list = claims::PackageList({
        ListedPackage("1", "NONE"),
        ListedPackage("CAT", "CATARACT PACKAGE"),
        ListedPackage("MCP", "MATERNITY CARE PACKAGE"),
        ListedPackage("NCP", "NEWBORN CARE PACKAGE"),
        ListedPackage("NCP-NBS", "NEWBORN CARE PACKAGE WITH NEWBORN SCREENING"),
        ListedPackage("ABP", "ANIMAL BITE PACKAGE"),
        ListedPackage("TBDOTS", "TB-DOTS PACKAGE"),
    });
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(list[6].id, "TBDOTS");
    EXPECT_FALSE(claims::IsCataractPackage(list[6]));
    const auto cataract = std::find_if(list.begin(), list.end(), claims::IsCataractPackage);
    ASSERT_NE(cataract, list.end());
    EXPECT_EQ(cataract->id, "CAT");
    EXPECT_EQ(std::count_if(list.begin(), list.end(), claims::IsCataractPackage), 1);
}

Package PricedPackage(const char* id, const char* amount, std::optional<const char*> pf) {
    Package p = ListedPackage(id, "PACKAGE");
    p.amount = M(amount);
    if (pf) p.pf = M(*pf);
    return p;
}

struct HospitalPartCase {
    const char* name;
    Package package;
    const char* hospitalPart;
    const char* professionalFee;
};

TEST(PackageHospitalPartTest, TheAmountLessThePFNeverBelowNothing) {
    const HospitalPartCase cases[] = {
        {"amount less the PF", PricedPackage("105", "15000", "3000"), "12000", "3000"},
        {"maternity", PricedPackage("MCP", "6500", "2000"), "4500", "2000"},
        {"a null PF leaves the whole amount", PricedPackage("NCP", "1750", std::nullopt), "1750", "0"},
        {"a PF of nothing", PricedPackage("ABP", "3000", "0"), "3000", "0"},
        {"centavos", PricedPackage("X", "10000.75", "2500.50"), "7500.25", "2500.50"},
        // A PF above the amount would spread negative shares over the bill: the doctors have the whole
        // package.
        {"a PF above the amount", PricedPackage("X", "3000", "5000"), "0", "3000"},
        {"a PF equal to the amount", PricedPackage("X", "3000", "3000"), "0", "3000"},
        // A negative PF would pay the hospital more than the package.
        {"a negative PF", PricedPackage("X", "3000", "-500"), "3000", "0"},
        {"a negative amount", PricedPackage("X", "-100", std::nullopt), "0", "0"},
        {"no amount", PricedPackage("X", "0", "500"), "0", "0"},
        {"the no-package row", PricedPackage("1", "5000", "1000"), "0", "0"},
    };
    for (const HospitalPartCase& c : cases) {
        EXPECT_EQ(claims::PackageHospitalPart(c.package), M(c.hospitalPart)) << c.name;
        // The doctors' part is the rest of the package: the two parts make its amount (never below nothing).
        EXPECT_EQ(claims::PackageProfessionalFee(c.package), M(c.professionalFee)) << c.name;
    }
}

struct PackageSplitCase {
    const char* name;
    Package package;
    std::vector<const char*> bills; // room and board, drugs, X-ray/lab/others, O.R.
    std::vector<const char*> shares;
};

std::vector<rt::Money> SplitAmounts(const std::vector<const char*>& texts) {
    std::vector<rt::Money> v;
    for (const char* t : texts)
        v.push_back(M(t));
    return v;
}

TEST(PackageSplitTest, TheHospitalPartSpreadOverTheBill) {
    const PackageSplitCase cases[] = {
        // 100 over 60/30/10/0: the ratios 0.6, 0.3, 0.1, 0 at two decimals; complete at once.
        {"in proportion",
         PricedPackage("P", "100", std::nullopt),
         {"60", "30", "10", "0"},
         {"60", "30", "10", "0"}},
        // 500 over a bill of 300: never more than the bill (0.33 gives 99 three times, then 99.90, 99.99 and
        // at five decimals 100 each, 300 in all).
        {"more than the bill",
         PricedPackage("P", "500", std::nullopt),
         {"100", "100", "100", "0"},
         {"100", "100", "100", "0"}},
        // 15000 - 3000 = 12000 over 40000: halves, quarters, 15 and 10 per cent.
        {"the PF is not spread",
         PricedPackage("P", "15000", "3000"),
         {"20000", "10000", "6000", "4000"},
         {"6000", "3000", "1800", "1200"}},
        // 100 over three equal bills never comes out even: 33.33 each leaves a centavo, which goes to the
        // earliest part (SpreadOverBills).
        {"a centavo left over",
         PricedPackage("P", "100", std::nullopt),
         {"100", "100", "100", "0"},
         {"33.34", "33.33", "33.33", "0"}},
        {"a PF above the amount spreads nothing",
         PricedPackage("P", "3000", "5000"),
         {"1000", "500", "200", "0"},
         {"0", "0", "0", "0"}},
        {"a bill of nothing",
         PricedPackage("P", "3000", std::nullopt),
         {"0", "0", "0", "0"},
         {"0", "0", "0", "0"}},
        {"no package",
         PricedPackage("1", "3000", std::nullopt),
         {"1000", "500", "200", "0"},
         {"0", "0", "0", "0"}},
    };
    for (const PackageSplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<rt::Money> shares = claims::PackageSplit(c.package, SplitAmounts(c.bills));
        EXPECT_EQ(shares, SplitAmounts(c.shares));
        // The shares add up to the hospital part, or to the bill where that is less, and none passes its
        // own bill or goes below nothing.
        rt::Money sum, bill;
        for (std::size_t i = 0; i < shares.size(); ++i) {
            sum += shares[i];
            bill += M(c.bills[i]);
            EXPECT_GE(shares[i], rt::Money());
            EXPECT_LE(shares[i], M(c.bills[i]));
        }
        EXPECT_EQ(sum, std::min(claims::PackageHospitalPart(c.package), bill));
    }
}

} // namespace
