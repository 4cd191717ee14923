// A hospital's data folder moved into a server database: whole, or not at all.
#include <gtest/gtest.h>

#include "DbFixture.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/db/Busy.h"
#include "platform/db/CopyToServer.h"
#include "platform/db/DataFolder.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "platform/runtime/Text.h"
#include "support/DemoDatabase.h"

namespace {

using Counts = std::map<std::string, std::int64_t>; // "schema.table" -> rows

std::int64_t copyTestCount(const db::Recordset& rs) {
    return rs.IsEOF() ? -1 : static_cast<std::int64_t>(rs.Fields(0).ToDouble());
}

// The rows of every table of the seven schemas on the server.
Counts ServerCounts(db::Engine& server) {
    Counts counts;
    auto tables = server.Query("SELECT table_schema, table_name FROM information_schema.tables WHERE table_type = "
                               "'BASE TABLE' AND table_schema IN ('medicare', 'billing', 'patient_data', "
                               "'build_file', 'password', 'station', 'inventory') ORDER BY 1, 2");
    for (; !tables.IsEOF(); tables.MoveNext()) {
        const std::string name = tables.Fields(0).Text() + "." + tables.Fields(1).Text();
        counts[name] = copyTestCount(server.Query("SELECT count(*) FROM " + tables.Fields(0).Text() + ".\"" +
                                                  tables.Fields(1).Text() + "\""));
    }
    return counts;
}

class CopyToServer : public ::testing::Test {
protected:
    void SetUp() override {
        pg_ = testsupport::PgCluster::Shared();
        if (!pg_) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
        testsupport::DemoDataFolder(folder_.path());
        address_ = pg_->FreshDatabase();
    }

    // Runs SQLite statements on the data folder (unqualified names are Medicare's).
    void InFolder(const std::string& sql) {
        auto c = db::OpenDataFolder(folder_.path());
        c->engine().Exec(sql);
    }

    const std::filesystem::path& folder() const { return folder_.path(); }

    testsupport::PgCluster* pg_ = nullptr;
    dbtest::TempFolder folder_;
    db::ServerAddress address_;
};

TEST_F(CopyToServer, TheDemoFolderArrivesWholeWithItsValues) {
    // A code kept with its trailing blanks, as the old server's fixed-width columns kept them.
    InFolder("UPDATE tbMedPatient SET HospNum = '000101  ' WHERE IDNum = '24000123'");

    const auto copy = db::CopyFolderToServer(folder(), address_);

    auto source = db::OpenDataFolder(folder());
    db::Engine& f = source->engine();
    db::Engine server(address_);
    // Every table of every database, each with the folder's number of rows.
    std::size_t folderTables = 0;
    for (const auto& database : db::DatabaseNames()) {
        const std::string alias = database == "Medicare" ? "main" : rt::LCase(database);
        folderTables += static_cast<std::size_t>(copyTestCount(
            f.Query("SELECT count(*) FROM " + alias + ".sqlite_master WHERE type = 'table' AND substr(name, 1, 7) "
                    "<> 'sqlite_'")));
    }
    EXPECT_EQ(copy.tables.size(), folderTables);
    long sum = 0;
    for (const auto& t : copy.tables) {
        const std::string alias = t.database == "Medicare" ? "main" : rt::LCase(t.database);
        const auto inFolder = copyTestCount(f.Query("SELECT count(*) FROM " + alias + ".\"" + t.table + "\""));
        const auto onServer = copyTestCount(
            server.Query("SELECT count(*) FROM " + rt::LCase(t.database) + ".\"" + rt::LCase(t.table) + "\""));
        EXPECT_EQ(t.rows, inFolder) << t.database << "." << t.table;
        EXPECT_EQ(onServer, inFolder) << t.database << "." << t.table;
        sum += t.rows;
    }
    EXPECT_EQ(copy.rows, sum);
    EXPECT_EQ(copyTestCount(server.Query("SELECT count(*) FROM medicare.tbMedPatient")), 106);

    // A claim's amounts, a date, a name with Ñ, and the blank-padded code, as the folder holds them.
    auto here = f.Query("SELECT ActualDrug, MedDrug, LastComputed FROM main.tbMedActual WHERE IDNum = '24000061'");
    auto there = server.Query("SELECT ActualDrug, MedDrug, LastComputed FROM medicare.tbMedActual WHERE IDNum = "
                              "'24000061'");
    ASSERT_FALSE(there.IsEOF());
    ASSERT_NE(there.Fields(0).AsMoney(), nullptr);
    EXPECT_EQ(there.Fields(0).AsMoney()->Units(), 33507500);
    EXPECT_EQ(there.Fields(0).Text(), here.Fields(0).Text());
    EXPECT_EQ(there.Fields(1).Text(), here.Fields(1).Text());
    ASSERT_NE(there.Fields(2).AsDate(), nullptr);
    EXPECT_EQ(there.Fields(2).Text(), here.Fields(2).Text());

    auto patient = server.Query("SELECT LastName, AdmDate FROM medicare.tbMedPatient WHERE LastName = 'peñaranda'");
    ASSERT_FALSE(patient.IsEOF()) << "found without regard to case";
    EXPECT_EQ(patient.Fields(0).Text(), "PEÑARANDA");
    ASSERT_NE(patient.Fields(1).AsDate(), nullptr);
    EXPECT_EQ(patient.Fields(1).AsDate()->ToIso().substr(0, 16), "2024-02-10 14:15");

    auto padded = server.Query("SELECT HospNum FROM medicare.tbMedPatient WHERE HospNum = '000101'");
    ASSERT_FALSE(padded.IsEOF()) << "trailing blanks ignored when compared";
    EXPECT_EQ(padded.Fields(0).Text(), "000101  ");

    // The rows keep the folder's order, and the server numbers new rows after the copied ones.
    auto order = f.Query("SELECT IDNum FROM main.tbMedPatient ORDER BY rowid");
    auto serverOrder = server.Query("SELECT IDNum FROM medicare.tbMedPatient ORDER BY rowid");
    std::vector<std::string> a, b;
    for (; !order.IsEOF(); order.MoveNext())
        a.push_back(order.Fields(0).Text());
    for (; !serverOrder.IsEOF(); serverOrder.MoveNext())
        b.push_back(serverOrder.Fields(0).Text());
    EXPECT_EQ(a, b);
    const auto lastRow = copyTestCount(f.Query("SELECT max(rowid) FROM main.tbMedPatient"));
    server.Exec("INSERT INTO medicare.tbMedPatient (IDNum) VALUES ('99000001')");
    EXPECT_GT(copyTestCount(server.Query("SELECT rowid FROM medicare.tbMedPatient WHERE IDNum = '99000001'")),
              lastRow);
}

// Vacuumed and analyzed: every one of `tables`, by a VACUUM run on it (not autovacuum's).
void ExpectVacuumedAndAnalyzed(db::Engine& server, const std::vector<const char*>& tables) {
    for (const char* table : tables) {
        auto stats = server.Query("SELECT last_vacuum IS NOT NULL, last_analyze IS NOT NULL FROM "
                                  "pg_stat_user_tables WHERE relid = '" + std::string(table) + "'::regclass");
        ASSERT_FALSE(stats.IsEOF()) << table;
        EXPECT_TRUE(stats.Fields(0).ToBool()) << table << " vacuumed";
        EXPECT_TRUE(stats.Fields(1).ToBool()) << table << " analyzed";
        // Which pages the vacuum could mark all-visible depends on the server's other work at the time (an
        // autovacuum worker's snapshot taken while the copy ran holds them back): not asked here.
        auto pages = server.Query("SELECT relpages, reltuples FROM pg_class WHERE oid = '" + std::string(table) +
                                  "'::regclass");
        EXPECT_GT(pages.Fields(0).ToDouble(), 0) << table;
        EXPECT_EQ(pages.Fields(1).ToDouble(),
                  copyTestCount(server.Query("SELECT count(*) FROM " + std::string(table))))
            << table << " rows counted";
    }
}

// The copy ends with the tables vacuumed and their statistics gathered, not left to autovacuum's own time:
// the lists planned on the first day know the tables' sizes, and a list read from an index holding its
// columns reads none of the table's pages.
TEST_F(CopyToServer, TheCopiedTablesAreVacuumedAndAnalyzedBeforeAnyWorkstationOpensThem) {
    db::CopyFolderToServer(folder(), address_);
    db::Engine server(address_);
    ExpectVacuumedAndAnalyzed(server, {"patient_data.tbmaster", "patient_data.tbpatient", "medicare.tbmedpatient",
                                       "medicare.tbmedform1", "medicare.tbmedlisted"});
}

// The owner's upgrade may write tables again whole (the lists' kept rows filled again): it ends with them
// vacuumed and analyzed too.
TEST_F(CopyToServer, TheUpgradeLeavesTheTablesVacuumedAndAnalyzed) {
    db::CopyFolderToServer(folder(), address_);
    db::Engine server(address_);
    server.Exec("INSERT INTO medicare.tbMedListedFill (FillPending) VALUES (1)");
    const char* const lastVacuum =
        "SELECT CAST(last_vacuum AS text), CAST(last_analyze AS text) FROM pg_stat_user_tables "
        "WHERE relid = 'medicare.tbmedlisted'::regclass";
    auto copied = server.Query(lastVacuum);
    const std::string vacuumed = copied.Fields(0).Text(), analyzed = copied.Fields(1).Text();
    db::UpgradeServer(address_);
    EXPECT_TRUE(server.Query("SELECT 1 FROM medicare.tbMedListedFill").IsEOF()) << "filled again";
    auto upgraded = server.Query(lastVacuum);
    EXPECT_NE(upgraded.Fields(0).Text(), vacuumed);
    EXPECT_NE(upgraded.Fields(1).Text(), analyzed);
    ExpectVacuumedAndAnalyzed(server, {"medicare.tbmedlisted", "patient_data.tbmaster"});
}

TEST_F(CopyToServer, ASecondCopyIsRefusedAndChangesNothing) {
    db::CopyFolderToServer(folder(), address_);
    Counts before;
    {
        db::Engine server(address_);
        before = ServerCounts(server);
    }
    // The folder changed since: none of it reaches the server.
    InFolder("DELETE FROM tbMedPatient WHERE IDNum = '24000123'");
    try {
        db::CopyFolderToServer(folder(), address_);
        FAIL() << "a server database holding claims took a second copy";
    } catch (const db::Error& e) {
        EXPECT_NE(std::string(e.what()).find("already holds 106 claims"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("nothing was copied"), std::string::npos) << e.what();
    }
    db::Engine server(address_);
    EXPECT_EQ(ServerCounts(server), before);
}

// A copy that fails on its way leaves the server as it was: no claims, the schema's own rows only.
struct MidwayFailure {
    const char* name;
    const char* planted; // SQLite statements run on the folder first
    const char* message; // part of the message
};

class CopyToServerFails : public CopyToServer, public ::testing::WithParamInterface<MidwayFailure> {};

TEST_P(CopyToServerFails, LeavesTheServerAsItWas) {
    InFolder(GetParam().planted);
    Counts before;
    {
        // The schema laid down by the owner, as the copy lays it.
        db::Engine server(address_, db::EmbeddedSchema(), db::Engine::ServerRole::Owner);
        before = ServerCounts(server);
    }
    try {
        db::CopyFolderToServer(folder(), address_);
        FAIL() << "the copy went through";
    } catch (const db::Error& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Nothing was copied"), std::string::npos) << e.what();
    }
    db::Engine server(address_);
    EXPECT_EQ(copyTestCount(server.Query("SELECT count(*) FROM medicare.tbMedPatient")), 0);
    EXPECT_EQ(ServerCounts(server), before);
    // The triggers the copy turned off for its rows are on again.
    auto off = server.Query("SELECT count(*) FROM pg_trigger WHERE NOT tgisinternal AND tgenabled = 'D'");
    EXPECT_EQ(copyTestCount(off), 0);
}

const MidwayFailure kMidwayFailures[] = {
    {"TableTheServerLacks", "CREATE TABLE inventory.tbLocalNotes (Code TEXT, Note TEXT); "
                            "INSERT INTO inventory.tbLocalNotes VALUES ('A', 'kept here only')",
     "has no table tbLocalNotes"},
    {"ValueTheServerRefuses", "INSERT INTO station.tbORMasterFile (OperationDate) VALUES ('sometime in May')",
     "Station.tbORMasterFile"},
    {"NumberTheServerRefuses", "INSERT INTO patient_data.tbPatientDiagnosis (IDNum, DiagOrder) VALUES "
                               "('24000123', 'first')",
     "Patient_Data.tbPatientDiagnosis"},
    // Another program wrote a name holding a NUL character: the server would keep it cut short.
    {"TextWithANulCharacter", "UPDATE patient_data.tbMaster SET LastName = 'DELA' || char(0) || ' CRUZ' "
                              "WHERE HospNum = (SELECT min(HospNum) FROM patient_data.tbMaster)",
     "NUL character"},
};

INSTANTIATE_TEST_SUITE_P(Cases, CopyToServerFails, ::testing::ValuesIn(kMidwayFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// A NUL character another program wrote into a table of the folder: the copy is refused naming the table,
// the row and the column it was written to, even where the program keeps a copy of the value in a list's
// rows (the patient's and the claim's names are kept in tbMedListed, which would otherwise be named).
struct NulWritten {
    const char* name;
    const char* written; // SQLite statement run on the folder (through the program, so kept rows follow)
    const char* says;    // the message's naming of the row
};

class CopyRefusesNul : public CopyToServer, public ::testing::WithParamInterface<NulWritten> {};

TEST_P(CopyRefusesNul, NamingTheTableAndRowItWasWrittenTo) {
    InFolder(GetParam().written);
    try {
        db::CopyFolderToServer(folder(), address_);
        FAIL() << "the copy went through";
    } catch (const db::Error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find(GetParam().says), std::string::npos) << what;
        EXPECT_EQ(what.find("tbMedListed"), std::string::npos) << what;
        EXPECT_NE(what.find("Nothing was copied"), std::string::npos) << what;
    }
    db::Engine server(address_);
    EXPECT_EQ(copyTestCount(server.Query("SELECT count(*) FROM medicare.tbMedPatient")), 0);
}

const NulWritten kNulsWritten[] = {
    {"PatientsName", "UPDATE patient_data.tbMaster SET LastName = 'DELA' || char(0) || ' CRUZ' WHERE HospNum = '000103'",
     "Copying Patient_Data.tbMaster to the database server failed: In the data folder, the row of HospNum "
     "'000103' of Patient_Data.tbMaster holds a NUL character (code 0) in LastName"},
    {"ClaimsName", "UPDATE tbMedPatient SET FirstName = 'JUAN' || char(0) WHERE IDNum = '24000123'",
     "Medicare.tbMedPatient holds a NUL character (code 0) in FirstName"},
    {"Admission", "UPDATE patient_data.tbPatient SET RoomID = 'W' || char(0) || '1' WHERE IDNum = '24000123'",
     "the row of IDNum '24000123' of Patient_Data.tbPatient holds a NUL character (code 0) in RoomID"},
    {"BillingLine", "UPDATE billing.tbBillDailyBill SET RefNum = 'R' || char(0) WHERE rowid = "
                    "(SELECT min(rowid) FROM billing.tbBillDailyBill)",
     "of Billing.tbBillDailyBill holds a NUL character (code 0) in RefNum"},
    {"Doctor", "UPDATE build_file.tbcoDoctor SET PMCC = 'X' || char(0) WHERE DoctorID = 'D009'",
     "the row of DoctorID 'D009' of Build_File.tbcoDoctor holds a NUL character (code 0) in PMCC"},
    {"User", "UPDATE password.tbPasswordMaster SET FirstName = 'ANA' || char(0) WHERE EmployeeID = 'CLERK'",
     "the row of EmployeeID 'CLERK' of Password.tbPasswordMaster holds a NUL character (code 0) in FirstName"},
};

INSTANTIATE_TEST_SUITE_P(Cases, CopyRefusesNul, ::testing::ValuesIn(kNulsWritten),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ServerLines, ReadAsMedicareConfIsRead) {
    auto server = db::ServerFromLines({"Server=db.hospital.local", "Port = 6543", "Server User=clerk"}, ".",
                                      "the command's server lines");
    ASSERT_TRUE(server.has_value());
    EXPECT_EQ(server->host, "db.hospital.local");
    EXPECT_EQ(server->port, 6543);
    EXPECT_EQ(server->database, "medicare");
    EXPECT_EQ(server->user, "clerk");
    EXPECT_FALSE(db::ServerFromLines({"DataFolder=/srv/medicare", "MemberDataTimeout=30"}, ".",
                                     "the command's server lines")
                     .has_value())
        << "no server line: the data folder";
    try {
        db::ServerFromLines({"Server=x", "Port=none"}, ".", "the command's server lines");
        FAIL() << "a port that is no number was taken";
    } catch (const db::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Port=none in the command's server lines is no port number. Correct it, "
                                         "and start again.");
    }
}

struct UnusableServerLines {
    const char* name;
    std::vector<std::string> lines;
    const char* says; // the whole message
};

// Server lines without a usable Server= line would be ignored, and the workstation would build and use a
// demo hospital of its own: they are refused, the message naming the line.
TEST(ServerLines, WithoutAUsableServerLineTheyAreRefusedNamingTheLine) {
    const UnusableServerLines cases[] = {
        {"empty Server", {"Server=", "Port=5432", "Server User=clerk"},
         "The line \"Server=\" in medicare.conf names no server. Correct it (or remove the server's lines to keep "
         "to the data folder), and start again."},
        {"blank Server", {"Server =   ", "Database=medicare"},
         "The line \"Server =\" in medicare.conf names no server. Correct it (or remove the server's lines to "
         "keep to the data folder), and start again."},
        {"misspelt Server", {"Sever=db.hospital.local", "Port=5432", "Server User=clerk"},
         "The line \"Sever=db.hospital.local\" in medicare.conf is not one the program knows: the server is named "
         "by a line Server=. Correct it (or remove the server's lines to keep to the data folder), and start "
         "again."},
        {"misspelt alone", {"SERVRE=db.hospital.local"},
         "The line \"SERVRE=db.hospital.local\" in medicare.conf is not one the program knows: the server is "
         "named by a line Server=. Correct it (or remove the server's lines to keep to the data folder), and "
         "start again."},
        {"no Server", {"DataFolder=data", "Port=5432", "Server User=clerk"},
         "The line \"Port=5432\" in medicare.conf is one of a database server's, but no line Server= names the "
         "server. Correct it (or remove the server's lines to keep to the data folder), and start again."},
        {"password alone", {"Server Password File=/etc/medicare/server.pass"},
         "The line \"Server Password File=/etc/medicare/server.pass\" in medicare.conf is one of a database "
         "server's, but no line Server= names the server. Correct it (or remove the server's lines to keep to "
         "the data folder), and start again."},
        {"unknown SSL mode", {"Server=db", "SSL Mode=always"},
         "SSL Mode=always in medicare.conf is not one of disable, allow, prefer, require, verify-ca, "
         "verify-full. Correct it, and start again."},
        {"certificate alone", {"SSL Root Certificate=/etc/medicare/root.crt"},
         "The line \"SSL Root Certificate=/etc/medicare/root.crt\" in medicare.conf is one of a database "
         "server's, but no line Server= names the server. Correct it (or remove the server's lines to keep to "
         "the data folder), and start again."},
        {"certificate missing", {"Server=db", "SSL Mode=verify-full", "SSL Root Certificate=/nowhere/root.crt"},
         "The certificate file /nowhere/root.crt named by SSL Root Certificate= in medicare.conf cannot be read. "
         "Put the hospital's certificate authority's file there (readable by the workstation's users), or "
         "correct the line, and start again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            db::ServerFromLines(c.lines, ".", "medicare.conf");
            ADD_FAILURE() << "taken";
        } catch (const db::Error& e) {
            EXPECT_EQ(std::string(e.what()), c.says);
        }
    }
    EXPECT_EQ(db::ServerFromLines({"Server=db", "SSL Mode=Verify-Full"}, ".", "medicare.conf")->sslMode,
              "verify-full");
}

// The certificate authority's file of verify-full named once for the workstation in medicare.conf (a relative
// path from the program's folder), and handed to the client library: a connection that cannot verify the
// server says so once, without a sentence's full stop doubled.
TEST(ServerLines, TheCertificateAuthoritysFileIsNamedInTheConf) {
    dbtest::TempFolder program;
    std::filesystem::create_directories(program.path());
    std::ofstream(program.path() / "root.crt") << "-----BEGIN CERTIFICATE-----\n";
    const auto server = db::ServerFromLines({"Server=127.0.0.1", "Port=1", "SSL Mode=verify-full",
                                             "SSL Root Certificate=root.crt"},
                                            program.path(), "medicare.conf");
    ASSERT_TRUE(server);
    EXPECT_EQ(server->sslRootCertificate, (program.path() / "root.crt").string());
    const std::string message = db::CannotConnectMessage("Server=db", "the certificate cannot be verified.\n");
    EXPECT_EQ(message.find(".."), std::string::npos) << message;
    EXPECT_NE(message.find("the certificate cannot be verified. Check the server's lines"), std::string::npos)
        << message;
}

} // namespace
