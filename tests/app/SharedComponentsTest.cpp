// The shared components as the windows reach them (app/Components.h): one that cannot connect raises the
// reason, never comes back unconnected (its look-ups would answer "not on file"), and the next use connects
// once the database can be had again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/Components.h"
#include "app/Shared.h"
#include "platform/db/DataFolder.h"
#include "platform/db/Error.h"
#include "suite/Components.h"
#include "support/DemoDatabase.h"

namespace {

namespace fs = std::filesystem;

class SharedComponents : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(folder);
        testsupport::DemoDataFolder(folder);
        conn = std::shared_ptr<db::Connection>(db::OpenDataFolder(folder));
        app::ResetShared();
        app::Shared().CurrentUser = testsupport::SignedInUser(conn);
    }
    void TearDown() override {
        app::ResetShared();
        conn.reset();
        fs::remove_all(folder);
    }
    fs::path folder = fs::temp_directory_path() / ("medicare-shared-components-" + std::to_string(::getpid()));
    std::shared_ptr<db::Connection> conn;
};

TEST_F(SharedComponents, OneThatCannotConnectRaisesWhyAndTheNextUseConnectsOnceTheDatabaseIsBack) {
    struct Use {
        const char* name;
        std::function<void()> use;
    };
    const Use uses[] = {
        {"doctor", [] { app::DoctorObject().LoadDoctor("D001"); }},
        {"doctor list", [] { app::DoctorSearch(); }},
        {"zip code", [] { app::ZipCodes().FindZip("1000"); }},
        {"zip code list", [] { app::ZipCodeList(); }},
        {"member types", [] { app::MedicareTypeList(); }},
        {"claim", [] { app::ClaimObject().Member.FindMember("19-000123456-7"); }},
        {"patient", [] { app::PatientObject(); }},
        {"member list", [] { app::MemberSearch(); }},
        {"employer list", [] { app::EmployerSearch(); }},
        {"RVS list", [] { app::RVSObject(); }},
        {"build files", [] { app::BuildFilesObject(); }},
    };
    // The workstation's connection is gone and the share holding the data folder is out of reach.
    conn->Close();
    const fs::path medicare = db::DatabaseFile(folder, "Medicare");
    fs::rename(medicare, folder / "away.db");
    for (const auto& u : uses) {
        SCOPED_TRACE(u.name);
        std::string why;
        try {
            u.use();
        } catch (const db::Error& e) {
            why = e.what();
        }
        EXPECT_NE(why.find("is missing from the data folder. If the folder is on a drive or share, connect it"),
                  std::string::npos)
            << why;
    }
    auto& s = app::Shared();
    EXPECT_FALSE(s.DoctorObject && s.DoctorObject->IsConnected());

    // The share is back: the next use connects, and the look-up finds what is on file.
    fs::rename(folder / "away.db", medicare);
    for (const auto& u : uses) {
        SCOPED_TRACE(u.name);
        EXPECT_NO_THROW(u.use());
    }
    EXPECT_TRUE(app::DoctorObject().LoadDoctor("D001"));
    EXPECT_FALSE(app::DoctorObject().LoadDoctor("NOBODY"));
}

// With no database to name (an in-memory one whose connection was closed), the reason says that no
// connection is open, rather than the component's later "not connected".
TEST(SharedComponentsInMemory, AClosedConnectionIsToldAsNoneOpen) {
    auto conn = testsupport::DemoConnection();
    app::ResetShared();
    app::Shared().CurrentUser = testsupport::SignedInUser(conn);
    conn->Close();
    std::string why;
    try {
        app::DoctorObject();
    } catch (const db::Error& e) {
        why = e.what();
    }
    EXPECT_EQ(why, "No connection to the database is open.");
    app::ResetShared();
}

} // namespace
