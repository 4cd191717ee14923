// The benefit packages of the New-rules computation, read from the package file of the demo hospital.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/Queries.h"
#include "claims/Packages.h"
#include "support/QueryPlan.h"

namespace {

class PackageQueries : public apptest::AppTest {};

std::vector<std::string> CodesOf(const std::vector<claims::Package>& list) {
    std::vector<std::string> ids;
    for (const claims::Package& p : list)
        ids.push_back(p.id);
    return ids;
}

TEST_F(PackageQueries, TheDemoPackagesAsTheClerkChoosesThem) {
    const std::vector<claims::Package> list = app::ActivePackages();
    for (const claims::Package& p : list) {
        SCOPED_TRACE(p.id);
        EXPECT_TRUE(p.active);
        EXPECT_FALSE(p.id.empty());
        EXPECT_GE(claims::PackageHospitalPart(p), rt::Money());
    }
    // Already in the list's own order, each code once.
    EXPECT_EQ(CodesOf(claims::PackageList(list)), CodesOf(list));
    const std::vector<std::string> codes = CodesOf(list);
    EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), codes.size());

    // The maternity package of the demo: 6,500 of which 2,000 go to the doctors.
    const auto mcp = app::PackageById("MCP");
    ASSERT_TRUE(mcp.has_value());
    EXPECT_EQ(mcp->name, "MATERNITY CARE PACKAGE");
    EXPECT_EQ(mcp->amount, rt::Money::FromUnits(6500'0000));
    EXPECT_EQ(mcp->pf, rt::Money::FromUnits(2000'0000));
    EXPECT_EQ(claims::PackageHospitalPart(*mcp), rt::Money::FromUnits(4500'0000));
    EXPECT_FALSE(claims::IsCataractPackage(*mcp));
    // Blanks around a code do not count, and the key does not tell cases apart.
    ASSERT_TRUE(app::PackageById(" mcp ").has_value());
    EXPECT_EQ(app::PackageById(" mcp ")->id, "MCP");
    EXPECT_FALSE(app::PackageById("NO SUCH PACKAGE").has_value());
    EXPECT_FALSE(app::PackageById("  ").has_value());
}

TEST_F(PackageQueries, ActiveRowsInTheOrderOfTheirCodesWithTheirFlagsReadSoundly) {
    Seed("DELETE FROM tbMedPackage");
    // Rows as other programs of the suite have stored them: statuses and flags as bits, as text and null.
    Seed(
        "INSERT INTO tbMedPackage (PackageID, Package, Amount, PF, MedRoomBoard, MedDrugs, MedOthers, MedOR, "
        "Status, IsAllowSlashing, isZBenefit) VALUES "
        "('2', 'APPENDECTOMY', 24000, 7000, 3000, 8000, 5000, 8000, 1, 1, 0), "
        "('10', 'Z BENEFIT: BREAST CANCER', 100000, NULL, NULL, NULL, NULL, NULL, 'True', '', 'True'), "
        "('3', 'WITHDRAWN PACKAGE', 5000, 1000, NULL, NULL, NULL, NULL, 0, 1, 0), "
        "('4', 'PACKAGE WITHOUT A STATUS', 5000, 1000, NULL, NULL, NULL, NULL, NULL, 1, 0), "
        "('1', 'NO PACKAGE', 0, 0, NULL, NULL, NULL, NULL, 1, 1, NULL), "
        "('CAT', 'CATARACT PACKAGE', 16000, 3000, NULL, NULL, NULL, NULL, 'Y', NULL, NULL), "
        "('NEG', 'PF ABOVE THE AMOUNT', 3000, 5000, NULL, NULL, NULL, NULL, 1, 0, 0), "
        "('O''B', 'A CODE WITH A QUOTE', 1000, 0, NULL, NULL, NULL, NULL, 0, 0, 0)");

    std::vector<claims::Package> list;
    {
        testsupport::StatementCounter counter(*conn);
        list = app::ActivePackages();
        // One statement for the whole list (the engine's own look-ups of a table's columns aside).
        const auto& run = counter.statements();
        EXPECT_EQ(std::count_if(run.begin(), run.end(),
                                [](const std::string& sql) { return sql.rfind("PRAGMA", 0) != 0; }),
                  1)
            << testing::PrintToString(run);
    }
    EXPECT_EQ(CodesOf(list), (std::vector<std::string>{"1", "10", "2", "CAT", "NEG"}));

    const claims::Package& appendectomy = list[2];
    EXPECT_EQ(appendectomy.amount, rt::Money::FromUnits(24000'0000));
    EXPECT_EQ(claims::PackageHospitalPart(appendectomy), rt::Money::FromUnits(17000'0000));
    EXPECT_EQ(appendectomy.split[1], rt::Money::FromUnits(8000'0000));
    EXPECT_TRUE(appendectomy.allowsTagging);
    EXPECT_FALSE(appendectomy.zBenefit);

    const claims::Package& zBenefit = list[1];
    EXPECT_FALSE(zBenefit.pf.has_value());
    EXPECT_EQ(claims::PackageHospitalPart(zBenefit), rt::Money::FromUnits(100000'0000));
    EXPECT_FALSE(zBenefit.allowsTagging) << "an empty flag is no flag";
    EXPECT_TRUE(zBenefit.zBenefit);

    EXPECT_TRUE(claims::IsCataractPackage(list[3]));
    EXPECT_EQ(claims::PackageHospitalPart(list[4]), rt::Money());
    EXPECT_TRUE(claims::IsNoPackage(list[0].id));

    // By its code, active or not: a claim saved on a package since withdrawn still finds it.
    const auto withdrawn = app::PackageById("3");
    ASSERT_TRUE(withdrawn.has_value());
    EXPECT_FALSE(withdrawn->active);
    EXPECT_EQ(withdrawn->name, "WITHDRAWN PACKAGE");
    const auto quoted = app::PackageById("O'B");
    ASSERT_TRUE(quoted.has_value());
    EXPECT_EQ(quoted->name, "A CODE WITH A QUOTE");
}

} // namespace
