#pragma once
// The two server users of a hospital on the tests' own server (support/PgCluster.h): the database's owner,
// who lays the schema down (the copy tool, its upgrade command), and the workstations' user, who only reads
// and writes rows. The workstations' rights are the GRANT block of the README's section on several
// workstations, run as written there (the hospital's names replaced by the test's).
//
//   const auto owner = testsupport::LaidDownDatabase(*pg);        // a fresh database with the schema
//   auto ws = db::Connection::OpenServer(testsupport::AsWorkstation(*pg, owner));
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "platform/db/CopyToServer.h"
#include "platform/db/Engine.h"
#include "platform/db/ServerAddress.h"
#include "support/PgCluster.h"

namespace testsupport {

// The workstations' server user of the tests' clusters (a cluster's roles serve all its databases).
inline const char* WorkstationRoleName() { return "medicare_workstation"; }

// A fresh database of the cluster with this program's schema, functions and triggers, laid down by its
// owner (the cluster's superuser) as the copy tool's upgrade command lays them.
inline db::ServerAddress LaidDownDatabase(PgCluster& pg) {
    const auto address = pg.FreshDatabase();
    db::UpgradeServer(address);
    return address;
}

// The README's fenced block of SQL that follows `marker` (a line of the section on several workstations).
inline std::string ReadmeBlock(const std::string& marker) {
    std::ifstream in(std::string(MEDICARE_SOURCE_DIR) + "/README.md");
    std::stringstream text;
    text << in.rdbuf();
    const std::string readme = text.str();
    const auto at = readme.find(marker);
    if (at == std::string::npos) return "";
    const auto open = readme.find("```", at);
    const auto start = readme.find('\n', open);
    const auto close = readme.find("\n```", start);
    if (open == std::string::npos || start == std::string::npos || close == std::string::npos) return "";
    return readme.substr(start + 1, close - start - 1);
}

// The README's GRANTs for the workstations' user, with the test's database in place of the hospital's.
inline std::string WorkstationGrants(const std::string& database) {
    std::string sql = ReadmeBlock("The workstations' user gets its rights from the database's owner");
    sql = std::regex_replace(sql, std::regex(R"(\bDATABASE medicare\b)"), "DATABASE " + database);
    return sql;
}

// `owner`'s database (laid down) as the workstations' user signs in to it: the role made in the cluster when
// missing, and given the README's rights in that database.
inline db::ServerAddress AsWorkstation(PgCluster& pg, const db::ServerAddress& owner) {
    pg.Admin(std::string("DO $$ BEGIN CREATE ROLE ") + WorkstationRoleName() +
             " LOGIN; EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL; END $$");
    const std::string grants = WorkstationGrants(owner.database);
    EXPECT_NE(grants, "") << "README.md has no GRANT block for the workstations' user";
    {
        db::Engine asOwner(owner);
        asOwner.Exec(grants);
    }
    db::ServerAddress ws = owner;
    ws.user = WorkstationRoleName();
    return ws;
}

} // namespace testsupport
