// The components connected at start-up and the connection broker they share with the current user.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/db/Busy.h"
#include "platform/db/DataFolder.h"
#include "suite/Components.h"
#include "suite/CurrentUser.h"
#include "support/DemoDatabase.h"

namespace {

// A component whose connection the test can look at.
class Probe : public suite::Component {
public:
    db::Connection& Conn() { return connection(); }
    long Count(const std::string& table) {
        return connection().Open("Select count(*) as N from " + table).Fields("N").ToLong();
    }
};

class ComponentsTest : public ::testing::Test {
protected:
    std::shared_ptr<db::Connection> conn = testsupport::DemoConnection();
    std::unique_ptr<suite::CurrentUser> user = testsupport::SignedInUser(conn);
    std::string cs = conn->ConnectionString();
};

TEST_F(ComponentsTest, ConnectTakesTheSignedInUsersConnection) {
    Probe p;
    EXPECT_FALSE(p.IsConnected());
    EXPECT_THROW(p.Conn(), db::Error);
    ASSERT_TRUE(p.Connect(cs));
    EXPECT_TRUE(p.IsConnected());
    EXPECT_EQ(&p.Conn(), conn.get());
}

// Each says why, in the words the clerk reads: the data folder's own message, the unreachable server's, or
// that no connection is open; a later Connect that finds the database forgets it.
TEST_F(ComponentsTest, ConnectFailsWhenNoDatabaseCanBeHad) {
    const struct {
        const char* connectionString;
        std::string why;
    } cases[] = {
        {"", "No connection to the database is open."},
        // no live connection has this string
        {"Data Folder=:memory:;Default Database=Medicare;Other=1", "No connection to the database is open."},
        {"Data Folder=/nonexistent/medicare-data;Default Database=Medicare",
         "The data folder /nonexistent/medicare-data does not exist. If it is on a drive or share, connect it; "
         "else correct DataFolder= in medicare.conf beside the program. Then start again."},
        {"Default Database=Medicare", "No connection to the database is open."},
        // a server's connection that is closed: its password is not in the string, nothing else can be opened
        {"Server=db.hospital.local;Port=5432;Database=medicare;Server User=clerk;Default Database=Medicare",
         db::CannotConnectMessage("Server=db.hospital.local;Port=5432;Database=medicare;Server User=clerk",
                                  "the workstation's connection to it is closed")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.connectionString);
        Probe p;
        EXPECT_FALSE(p.Connect(c.connectionString));
        EXPECT_FALSE(p.IsConnected());
        EXPECT_EQ(p.WhyNotConnected(), c.why);
        std::string why;
        EXPECT_EQ(suite::ConnectionFor(c.connectionString, why), nullptr);
        EXPECT_EQ(why, c.why);
        ASSERT_TRUE(p.Connect(cs));
        EXPECT_EQ(p.WhyNotConnected(), "");
    }
    suite::PatientComponent patient;
    patient.OpenConnection("Data Folder=/nonexistent;Default Database=Medicare");
    EXPECT_NE(patient.WhyNotConnected().find("The data folder /nonexistent does not exist."), std::string::npos)
        << patient.WhyNotConnected();
    patient.OpenConnection(cs);
    EXPECT_EQ(patient.WhyNotConnected(), "");
}

TEST_F(ComponentsTest, AllElevenConnectInTheStartUpOrder) {
    suite::ClaimObject claim;
    suite::DoctorRecord doctor;
    suite::DoctorPicker doctorPicker;
    suite::ZipCodes zip;
    suite::ZipCodePicker zipPicker;
    suite::MedicareType types;
    suite::MemberPicker members;
    suite::EmployerPicker employers;
    suite::BuildFiles buildFiles;
    suite::RvsPicker rvs;
    suite::Component* connected[] = {&claim, &doctor,  &doctorPicker, &zip,        &zipPicker,
                                     &types, &members, &employers,    &buildFiles, &rvs};
    for (auto* c : connected) {
        EXPECT_TRUE(c->Connect(cs));
        EXPECT_TRUE(c->IsConnected());
    }
    suite::PatientComponent patient;
    EXPECT_EQ(patient.ActiveConnection(), nullptr);
    patient.OpenConnection(cs);
    EXPECT_EQ(patient.ActiveConnection(), conn.get());
}

TEST_F(ComponentsTest, PatientComponentLetsGoWithoutClosingTheSharedConnection) {
    suite::PatientComponent patient;
    patient.OpenConnection(cs);
    patient.CloseConnection();
    EXPECT_EQ(patient.ActiveConnection(), nullptr);
    EXPECT_EQ(conn->State(), 1);
    EXPECT_EQ(
        user->SQLConnection().Open("Select count(*) as N from Medicare..tbMedType").Fields("N").ToLong(), 7);

    patient.OpenConnection("Data Folder=/nonexistent;Default Database=Medicare");
    EXPECT_EQ(patient.ActiveConnection(), nullptr); // "empty": start-up stops at this step
}

TEST_F(ComponentsTest, ComponentKeepsItsConnectionAfterANewSignIn) {
    Probe before;
    ASSERT_TRUE(before.Connect(cs));

    // Unlock: the old user goes and another signs in on a different database with the same string.
    auto other = testsupport::DemoConnection();
    testsupport::Seed(*other, "DELETE FROM tbMedType WHERE Code > 2");
    ASSERT_EQ(other->ConnectionString(), cs);
    user.reset();
    auto newUser = testsupport::SignedInUser(other, "SUPER", "super");

    EXPECT_EQ(&before.Conn(), conn.get());
    EXPECT_EQ(before.Count("Medicare..tbMedType"), 7); // still the database it connected to
    Probe after;
    ASSERT_TRUE(after.Connect(cs));
    EXPECT_EQ(&after.Conn(), other.get()); // the newest live connection wins
    EXPECT_EQ(after.Count("Medicare..tbMedType"), 2);
}

TEST_F(ComponentsTest, ClosedOrReleasedConnectionIsNotHandedOut) {
    const std::string s = cs;
    conn->Close();
    Probe p;
    EXPECT_FALSE(p.Connect(s)); // closed: not live, and an in-memory database cannot be reopened
    user.reset();
    conn.reset();
    EXPECT_EQ(suite::ConnectionFor(s), nullptr);
}

// A data folder on disk, created with the demo hospital and removed afterwards.
class DataFolderTest : public ::testing::Test {
protected:
    DataFolderTest() {
        static std::atomic<int> n{0};
        folder = std::filesystem::temp_directory_path() /
                 ("medicare-suitetest-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
        std::filesystem::remove_all(folder);
    }
    ~DataFolderTest() override {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path folder;
};

TEST_F(DataFolderTest, ConnectOpensTheNamedDataFolderWhenNoConnectionIsLive) {
    std::string s;
    {
        testsupport::DemoDataFolder(folder);
        std::shared_ptr<db::Connection> seeded = db::OpenDataFolder(folder);
        s = seeded->ConnectionString();
    }
    Probe p;
    ASSERT_TRUE(p.Connect(s));
    EXPECT_EQ(p.Count("Medicare..tbMedType"), 7);

    // A folder that does not hold the program's databases is not opened (nor created).
    auto empty = folder / "empty";
    std::filesystem::create_directories(empty);
    Probe q;
    EXPECT_FALSE(q.Connect("Data Folder=" + empty.string() + ";Default Database=Medicare"));
    EXPECT_FALSE(std::filesystem::exists(empty / "Medicare.db"));

    // Nor one that lost a database: it is not made up empty.
    auto lost = folder / "lost";
    std::filesystem::create_directories(lost);
    for (const char* name : {"Medicare", "Billing", "Build_File", "Password", "Station", "Inventory"})
        std::filesystem::copy(folder / (std::string(name) + ".db"), lost / (std::string(name) + ".db"));
    Probe r;
    EXPECT_FALSE(r.Connect("Data Folder=" + lost.string() + ";Default Database=Medicare"));
    EXPECT_FALSE(std::filesystem::exists(lost / "Patient_Data.db"));
}

TEST_F(DataFolderTest, DefaultSourceSeedsAFreshDefaultDataFolderWithTheDemo) {
    // The program's folder holds demo/ and no medicare.conf: the first start builds data/ beside it.
    std::filesystem::create_directories(folder);
    std::filesystem::copy(testsupport::DemoFolder(), folder / "demo");
    const std::string previous = suite::CurrentUser::ProgramFolder();
    suite::CurrentUser::SetProgramFolder(folder.string());
    suite::CurrentUser::SetConnectionSource(nullptr);
    suite::CurrentUser u;
    u.PasswordDeptCode("8");
    bool signedIn = u.SignIn("SUPER", "super");
    suite::CurrentUser::SetProgramFolder(previous);
    ASSERT_TRUE(signedIn);
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "Medicare.db"));
    EXPECT_NE(u.SQLConnection().ConnectionString().find("data"), std::string::npos);
}

TEST_F(DataFolderTest, AConfiguredFolderThatIsMissingStopsTheSignInAndIsNotMadeUp) {
    // medicare.conf names a folder (an unmounted share, a typing error): no demo hospital takes its place.
    std::filesystem::create_directories(folder);
    std::filesystem::copy(testsupport::DemoFolder(), folder / "demo");
    {
        std::ofstream conf(folder / "medicare.conf");
        conf << "DataFolder = mydata\n";
    }
    const std::string previous = suite::CurrentUser::ProgramFolder();
    suite::CurrentUser::SetProgramFolder(folder.string());
    suite::CurrentUser::SetConnectionSource(nullptr);
    suite::CurrentUser u;
    u.PasswordDeptCode("8");
    std::string message;
    try {
        u.SignIn("SUPER", "super");
    } catch (const db::Error& e) {
        message = e.what();
    }
    suite::CurrentUser::SetProgramFolder(previous);
    EXPECT_NE(message.find((folder / "mydata").string()), std::string::npos) << message;
    EXPECT_NE(message.find("does not exist"), std::string::npos) << message;
    EXPECT_FALSE(u.Connected());
    EXPECT_FALSE(std::filesystem::exists(folder / "mydata"));
}

// --- Member types ------------------------------------------------------------------------------------

TEST_F(ComponentsTest, MemberTypesAreLoadedByCode) {
    suite::MedicareType types;
    EXPECT_EQ(types.MemberTypes().Count(), 0);
    ASSERT_TRUE(types.Connect(cs));
    const auto& list = types.MemberTypes();
    ASSERT_EQ(list.Count(), 7);
    EXPECT_EQ(list.Item(1).TypeCode, "1");
    EXPECT_EQ(list.Item(1).TypeName, "SSS");
    EXPECT_EQ(list.Item(7).TypeCode, "7");
    EXPECT_EQ(list.Item(7).TypeName, "SELF-EMPLOYED");
}

TEST_F(ComponentsTest, MemberTypePositionIsTheCodeWhateverTheRowOrder) {
    testsupport::Seed(*conn, "DELETE FROM tbMedType; INSERT INTO tbMedType (Code, Name) VALUES "
                             "(3, 'OWWA'), (1, 'SSS'), (2, 'GSIS')");
    suite::MedicareType types;
    ASSERT_TRUE(types.Connect(cs));
    ASSERT_EQ(types.MemberTypes().Count(), 3);
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(types.MemberTypes().Item(p).TypeCode, std::to_string(p));
    EXPECT_EQ(types.MemberTypes().Item(3).TypeName, "OWWA");
}

TEST_F(ComponentsTest, MemberTypeOutOfRangeIsAClearError) {
    suite::MedicareType types;
    ASSERT_TRUE(types.Connect(cs));
    for (int k : {0, -1, 8}) {
        SCOPED_TRACE(k);
        try {
            types.MemberTypes().Item(k);
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Member type " + std::to_string(k) + " is not in the list (1 to 7).");
        }
    }
}

TEST_F(ComponentsTest, MemberTypeConnectReportsAnUnreadableTableAsAnError) {
    testsupport::Seed(*conn, "DROP TABLE tbMedType");
    suite::MedicareType types;
    EXPECT_THROW(types.Connect(cs), db::Error);
    EXPECT_FALSE(types.IsConnected());
    EXPECT_EQ(types.MemberTypes().Count(), 0);
    EXPECT_FALSE(types.Connect("")); // no database: False, and the list stays empty
    EXPECT_EQ(types.MemberTypes().Count(), 0);
}

} // namespace
