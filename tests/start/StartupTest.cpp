// Start-up driven headless: sign-in, the splash while the components connect, settings, the main window;
// and the stand-by window of a locked program.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Settings.h"
#include "app/Shared.h"
#include "start/Startup.h"
#include "app/frmSplash.h"
#include "app/frmStandBy.h"
#include "platform/db/Connection.h"
#include "platform/db/DataFolder.h"
#include "platform/db/Error.h"
#include "suite/Components.h"
#include "suite/CurrentUser.h"
#include "suite/frmLogin.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/Ui.h"
#include "shell/frmMedicare.h"
#include "support/DemoDatabase.h"

namespace {

using app::frmSplash;

// Components that answer False, and ones that fail outright (as one that is not installed).
template <class Base> struct Refusing : Base {
    // Keeps the rest of the base component, so the start meets a normal object whose Connect
    // simply answers no.
    bool Connect(const std::string&) override { return false; }
};
template <class Base> struct Broken : Base {
    // Throws where Refusing answers False, because the splash treats the two differently: a
    // refusal stops it with the bar showing, an exception hides the bar and names the component.
    bool Connect(const std::string&) override { throw std::runtime_error("Class not registered"); }
};
// OpenConnection returns nothing, so this component cannot answer False. Doing nothing leaves it
// without an active connection, and that is what the start has to notice.
struct PatientWithoutConnection : suite::PatientComponent {
    void OpenConnection(const std::string&) override {}
};
struct BrokenPatient : suite::PatientComponent {
    void OpenConnection(const std::string&) override { throw std::runtime_error("Class not registered"); }
};

// A test first scripts the answers on desk, then calls start::Main(), which runs through the
// sign-in and the splash with those answers and returns. What is left is then read from the
// windows, the shared state and the desktop's record of what was shown.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    void TearDown() override {
        ui::Forms::Reset();
        app::ResetShared();
    }
    // Also called between the cases of a loop. It renews the windows and the shared state but not
    // conn or desk, so the desktop's records and any unused answers carry on to the next case.
    void Fresh() {
        ui::Forms::Reset();
        app::ResetShared();
    }

    // The person signs in at the suite's login window.
    void SignInAs(const std::string& code, const std::string& password) {
        // Only registers the answer, so it has to come before the window is shown. Code and
        // password are captured by value because the handler runs later, when the arguments are
        // gone.
        desk.OnModal<suite::frmLogin>("frmLogin", [code, password](suite::frmLogin& f) {
            f.txtUserCode.Text(code);
            f.txtPassword.Text(password);
            f.cmdOK.UserClick();
        });
    }
    void CancelSignIn() {
        desk.OnModal<suite::frmLogin>("frmLogin", [](suite::frmLogin& f) { f.cmdCancel.UserClick(); });
    }

    // A window that is loaded but hidden does not count. No visible window after start::Main()
    // means that the program has ended.
    static bool AnyWindowShown() {
        for (ui::Form* f : ui::Forms::Loaded())
            if (f->Visible()) return true;
        return false;
    }

    // The order of the members matters: source is built from conn and is taken down before it.
    std::shared_ptr<db::Connection> conn = testsupport::DemoConnection();
    testsupport::ConnectionSourceScope source{conn};
    ui::ScriptedDesktop desk;
};

TEST_F(StartupTest, RefusedSignInEndsWithoutAWindow) {
    CancelSignIn();
    start::Main();
    EXPECT_FALSE(AnyWindowShown());
    EXPECT_FALSE(ui::Forms::Exists<frmSplash>()) << "no splash before a sign-in";
    EXPECT_FALSE(ui::Forms::Exists<shell::frmMedicare>());
    EXPECT_TRUE(desk.ModelessShown().empty());
    EXPECT_TRUE(desk.MessageBoxes().empty()) << "the program says nothing of its own";
    // The department code is set on the user even though the sign-in was given up.
    EXPECT_EQ(app::Shared().CurrentUser->PasswordDeptCode(), "8");
    EXPECT_TRUE(desk.Done());
}

// A data folder that lost a database (a half-restored backup): the start stops at the sign-in with a message
// naming the file and what to do, and the folder keeps every file it had.
TEST_F(StartupTest, ADataFolderMissingADatabaseStopsTheStartNamingTheFile) {
    namespace fs = std::filesystem;
    // The process number in the name keeps test runs going on at the same time out of each other's
    // folder; a leftover of an earlier run is removed first.
    const fs::path program = fs::temp_directory_path() / ("medicare-startup-" + std::to_string(::getpid()));
    fs::remove_all(program);
    testsupport::DemoDataFolder(program / "data");
    fs::remove(program / "data" / "Patient_Data.db");
    // The program folder is a process-wide setting, so it is kept here and put back after the
    // start for the tests that follow.
    const std::string previous = suite::CurrentUser::ProgramFolder();
    suite::CurrentUser::SetProgramFolder(program.string());
    // Takes the fixture's demo connection out of the way; otherwise the sign-in would use it and
    // not look at the data folder.
    suite::CurrentUser::SetConnectionSource(nullptr);

    const std::string file = (program / "data" / "Patient_Data.db").string();
    // The sign-in has to be scripted here because the missing file comes to light only once a
    // person signs in. A folder that cannot be written is told earlier, before the sign-in.
    SignInAs("CLERK", "clerk");
    desk.ExpectMsgBox(
        "The database cannot be opened.\n\nThe database file " + file +
        " is missing from the data folder. If the folder is on a drive or share, connect it; else "
        "restore the data folder from its backup. Then start again.");
    start::Main();
    suite::CurrentUser::SetProgramFolder(previous);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(AnyWindowShown());
    EXPECT_FALSE(fs::exists(file)) << "the missing database was made up empty";
    // Together with the check above: the lost file was not recreated and the six other databases
    // were left in place.
    int files = 0;
    for (const auto& entry : fs::directory_iterator(program / "data"))
        files += entry.path().extension() == ".db";
    EXPECT_EQ(files, 6);
    fs::remove_all(program);
}

// A medicare.conf beside the program with the server's lines (the case's text), in a program folder of the
// case's own; the folder it would have built the demo in is data/ there.
class ServerLinesAtStart : public StartupTest {
protected:
    void UseConf(const std::string& conf) {
        std::filesystem::remove_all(program);
        std::filesystem::create_directories(program);
        // The stream is a temporary, so the text is written and the file closed at the end of this
        // statement, before the program folder points to it.
        std::ofstream(program / "medicare.conf") << conf;
        previous = suite::CurrentUser::ProgramFolder();
        suite::CurrentUser::SetProgramFolder(program.string());
        // Without this the fixture's demo connection would answer and medicare.conf would not
        // decide where to connect.
        suite::CurrentUser::SetConnectionSource(nullptr);
    }
    void TearDown() override {
        suite::CurrentUser::SetProgramFolder(previous);
        std::filesystem::remove_all(program);
        StartupTest::TearDown();
    }
    std::filesystem::path program =
        std::filesystem::temp_directory_path() / ("medicare-serverlines-" + std::to_string(::getpid()));
    std::string previous;
};

// Server lines without a usable Server= line stop the start with one message naming the line, before the
// sign-in: no demo hospital is built in a data folder of the workstation's own.
TEST_F(ServerLinesAtStart, WithoutAUsableServerLineTheStartStopsAndBuildsNothing) {
    // Two ways to have no server: the line is there but its value is empty, or its name is
    // misspelt and so unknown. The message quotes the line as written, so the second one must show
    // "Sever=".
    const struct {
        const char* conf;
        const char* line;
    } cases[] = {
        {"Server=\nPort=5432\nServer User=clerk\n", "The line \"Server=\" in medicare.conf beside the program names no server."},
        {"Sever=db.hospital.local\nPort=5432\nServer User=clerk\n",
         "The line \"Sever=db.hospital.local\" in medicare.conf beside the program is not one the program knows: the "
         "server is named by a line Server=."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.conf);
        Fresh();
        UseConf(c.conf);
        desk.ExpectMsgBox(std::string(c.line) +
                              " Correct it (or remove the server's lines to keep to the data folder), and start again.",
                          ui::vbOK, std::nullopt, ui::vbCritical);
        start::Main();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        // No sign-in is scripted for these cases. The message box just expected does not appear in
        // this list, so an empty list means that the sign-in window was not reached.
        EXPECT_TRUE(desk.ModalShown().empty()) << "the sign-in was shown";
        EXPECT_FALSE(AnyWindowShown());
        EXPECT_FALSE(std::filesystem::exists(program / "data")) << "a data folder was built";
    }
}

// A server that cannot be reached is told once, as the connection failure it is, and the start ends.
TEST_F(ServerLinesAtStart, AServerThatCannotBeReachedIsToldOnce) {
    // Port 1 on the machine itself: the attempt is expected to fail without needing any network.
    UseConf("Server=127.0.0.1\nPort=1\nServer User=clerk\n");
    std::string why;
    try {
        // Connects once by hand with the same medicare.conf, to learn the exact text that the
        // start must show.
        db::Connection::OpenServer(*db::ConfiguredServer(program));
    } catch (const db::Error& e) {
        why = e.what();
    }
    // Makes sure that the attempt failed for the expected reason; an empty or different text would
    // make the box expected below meaningless.
    ASSERT_NE(why.find("Cannot connect to the database server"), std::string::npos) << why;
    SignInAs("CLERK", "clerk");
    desk.ExpectMsgBox("The database cannot be opened.\n\n" + why);
    start::Main();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(desk.MessageBoxes().size(), 1u);
    EXPECT_FALSE(AnyWindowShown());
    EXPECT_FALSE(std::filesystem::exists(program / "data")) << "a data folder was built";
}

// A data folder the user may not change is told at the start, before the sign-in: which folder, which
// file and what to do; no window is left. A folder the user may change goes on to the sign-in. Each case
// runs in a process of its own as an ordinary user (a superuser may write anything).
struct FolderCase {
    const char* name;
    // The empty string and null mean different things here: "" makes the folder itself read-only,
    // null leaves everything writable.
    const char* readOnly; // "" the folder itself, a database's file name, nullptr none
    const char* told;     // the message, "" none
};

class DataFolderAtStart : public StartupTest, public ::testing::WithParamInterface<FolderCase> {};

// Answers every message and keeps what it said.
class TellingDesktop : public ui::ScriptedDesktop {
public:
    std::vector<std::string> told;

protected:
    // Takes any message without a script. It runs in the child process, where a failed expectation
    // would not reach the parent, so the texts are collected and compared by the parent instead.
    int ShowMessage(const std::string& text, int, const std::string&) override {
        told.push_back(text);
        return ui::vbOK;
    }
};

TEST_P(DataFolderAtStart, AFolderThatCannotBeWrittenIsToldBeforeTheSignIn) {
    namespace fs = std::filesystem;
    const FolderCase& c = GetParam();
    const fs::path program = fs::temp_directory_path() / ("medicare-readonly-" + std::to_string(::getpid()));
    fs::remove_all(program);
    const fs::path data = program / "data";
    testsupport::DemoDataFolder(data);
    constexpr uid_t kNobody = 65534;
    const bool superuser = ::geteuid() == 0;
    // What the ordinary user may change: everything, unless the case makes one part read-only.
    if (superuser) {
        // A superuser made these files, so they are handed to the ordinary user. The iterator
        // gives the contents of the folder but not the folder itself, which therefore gets its own
        // call below.
        for (const auto& entry : fs::recursive_directory_iterator(data)) {
            ASSERT_EQ(::chown(entry.path().c_str(), kNobody, kNobody), 0);
        }
        ASSERT_EQ(::chown(data.c_str(), kNobody, kNobody), 0);
    }
    if (c.readOnly) {
        // With "Billing.db" the target is that file inside data; with the empty string it is data
        // itself. Just the write permission is taken away, so the files can still be read.
        const fs::path target = *c.readOnly ? data / c.readOnly : data;
        fs::permissions(target, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }

    int pipeFd[2];
    ASSERT_EQ(::pipe(pipeFd), 0);
    // Giving up the superuser's identity cannot be taken back, so it happens in a child process.
    // The child reports in one string through the pipe, and the checks stay in the parent.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFd[0]);
        std::string said;
        // The group has to change first: once the user is no longer the superuser, the process may
        // not change its group any more.
        if (superuser && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) said = "no ordinary user;";
        {
            suite::CurrentUser::SetProgramFolder(program.string());
            suite::CurrentUser::SetConnectionSource(nullptr);
            TellingDesktop child;
            child.OnModal<suite::frmLogin>("frmLogin", [&](suite::frmLogin& f) {
                said += "sign-in;";
                f.cmdCancel.UserClick();
            });
            // An exception must not leave this block: it would climb into the test framework
            // inside the child, which would then carry on with tests of its own.
            try {
                start::Main();
            } catch (const std::exception& e) {
                said += std::string("failed: ") + e.what() + ";";
            }
            for (const std::string& m : child.told)
                said += "told: " + m + ";";
        }
        // The write comes after the inner block, so the child's desktop is already gone and the
        // report is complete. The _exit that follows skips the exit handlers and the outer
        // destructors, which belong to the parent.
        ssize_t ignored = ::write(pipeFd[1], said.data(), said.size());
        (void)ignored;
        ::_exit(0);
    }
    ::close(pipeFd[1]);
    std::string said;
    char buf[4096];
    // Reads until the child's end of the pipe closes. The parent has closed its own writing end
    // before this, or the loop would not end. Reading comes before waitpid so that a long report
    // cannot fill the pipe and leave both processes waiting.
    for (ssize_t n; (n = ::read(pipeFd[0], buf, sizeof buf)) > 0;)
        said.append(buf, static_cast<std::size_t>(n));
    ::close(pipeFd[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Deleting files needs write permission on the folder that holds them, not on the files, so
    // giving it back to data is enough even in the Billing.db case.
    fs::permissions(data, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(program);

    const std::string folder = data.string();
    std::string expected;
    if (*c.told)
        expected = "told: The data folder " + folder + " cannot be written: " + c.told +
                   ". Give the users of this computer the right to change the folder and every file in it (or name "
                   "another data folder with DataFolder= in medicare.conf beside the program), then start again.;";
    else
        expected = "sign-in;";
    // One comparison covers both what was said and what was not: a sign-in shown after the message
    // would add "sign-in;" and fail the case.
    EXPECT_EQ(said, expected);
}

// The lambda makes a case's name part of the test's name, so names may hold letters and digits but
// no blanks.
INSTANTIATE_TEST_SUITE_P(
    Folders, DataFolderAtStart,
    ::testing::Values(FolderCase{"Writable", nullptr, ""},
                      FolderCase{"ReadOnlyDatabase", "Billing.db", "its database file Billing.db is read-only"},
                      FolderCase{"ReadOnlyFolder", "", "no file can be made in it"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, AllComponentsConnectedThenSplashGivesWayToTheMainWindow) {
    SignInAs("CLERK", "clerk");
    std::vector<double> progress;
    auto& splash = ui::Forms::Get<frmSplash>();
    // The observer goes on before the start, on the same splash instance that start::Main() will
    // use. Changes made while the splash is not loaded are left out, so just the steps of
    // connecting are recorded.
    splash.Observe([&](const ui::Change& c) {
        if (c.control == &splash.pb && c.prop == ui::Prop::Value && splash.IsLoaded())
            progress.push_back(splash.pb.Value());
    });

    start::Main();

    // Twelve steps, one value for each: a step skipped, repeated or taken out of order changes the
    // list.
    EXPECT_EQ(progress, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_FALSE(splash.IsLoaded());
    auto& main = ui::Forms::Get<shell::frmMedicare>();
    EXPECT_TRUE(main.IsLoaded());
    EXPECT_TRUE(main.Visible());
    EXPECT_EQ(desk.ModelessShown(), (std::vector<std::string>{"frmSplash", "frmMedicare"}));

    // The signed-in user's objects and connection, and the settings.
    auto& s = app::Shared();
    db::Connection& c = s.CurrentUser->SQLConnection();
    EXPECT_EQ(c.DefaultDatabase(), "Medicare");
    EXPECT_EQ(c.CommandTimeout(), 120);
    EXPECT_TRUE(s.CodeSearch->SearchMode);
    EXPECT_TRUE(s.CodeSearch->Initialized());
    // Compares addresses: the code search has to use the signed-in user's own connection and not a
    // second one.
    EXPECT_EQ(s.CodeSearch->Connection, &c);
    EXPECT_EQ(s.SuiteClasses->OrvaneUser, s.CurrentUser.get());
    EXPECT_TRUE(s.CurrentUser->ORVANEClasses().UseClasses);
    EXPECT_TRUE(s.CurrentUser->ORVANEClasses().InitializedWithDB());
    EXPECT_TRUE(s.PatientObject->ActiveConnection() != nullptr);
    EXPECT_EQ(s.ClientName, "DEMO");
    EXPECT_DOUBLE_EQ(s.PCF, 40.0);
    EXPECT_TRUE(s.UserValidated);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(StartupTest, ConnectingNeedsASignedInUser) {
    ui::Forms::Get<frmSplash>().Load();
    // The suite objects are made first, so that the False below comes from the missing user and
    // not from missing components.
    app::Shared().CreateSuiteObjects();
    EXPECT_FALSE(start::ConnectSuiteComponents());
    EXPECT_EQ(ui::Forms::Get<frmSplash>().pb.Value(), 0);
}

TEST_F(StartupTest, ComponentThatRefusesStopsTheSplashAtItsStep) {
    struct Case {
        // The value at which the progress bar must stop. The bar moves on before the component has
        // answered, so one that refuses at step 6 leaves it at 6 and not at 5.
        int step;
        std::function<void(app::SharedState&)> install;
    };
    const Case cases[] = {
        {1,
         [](app::SharedState& s) {
             s.ClassMedicareObject = std::make_unique<Refusing<suite::ClaimObject>>();
         }},
        {6,
         [](app::SharedState& s) { s.MedicareTypeList = std::make_unique<Refusing<suite::MedicareType>>(); }},
        {7, [](app::SharedState& s) { s.PatientObject = std::make_unique<PatientWithoutConnection>(); }},
        {11, [](app::SharedState& s) { s.RVSObject = std::make_unique<Refusing<suite::RvsPicker>>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        Fresh();
        c.install(app::Shared());
        SignInAs("CLERK", "clerk");
        start::Main();

        auto& splash = ui::Forms::Get<frmSplash>();
        ASSERT_TRUE(splash.IsLoaded());
        EXPECT_TRUE(splash.Visible());
        EXPECT_EQ(splash.pb.Value(), c.step);
        EXPECT_TRUE(splash.pb.Visible());
        EXPECT_EQ(splash.lblLoad.Caption(), "               Loading...");
        EXPECT_TRUE(splash.cmdExit.Visible());
        EXPECT_EQ(splash.cmdExit.Caption(), "EXIT");
        EXPECT_FALSE(ui::Forms::IsLoaded<shell::frmMedicare>()) << "no main window";
        // A refusal is told by the splash itself, which stays open with its EXIT button, and not
        // by a message box.
        EXPECT_TRUE(desk.MessageBoxes().empty());

        // EXIT leaves no window: the program ends.
        EXPECT_TRUE(splash.cmdExit.UserClick());
        EXPECT_FALSE(AnyWindowShown());
    }
    EXPECT_TRUE(desk.Done());
}

// An exception is told differently from a refusal: the bar disappears and the label names the
// library, for example "ClassMedicare.dll was not able to connect to server." EXIT is offered in
// both.
TEST_F(StartupTest, ComponentThatFailsIsNamedOnTheSplash) {
    struct Case {
        const char* name;
        std::function<void(app::SharedState&)> install;
    };
    const Case cases[] = {
        {"ClassMedicare",
         [](app::SharedState& s) { s.ClassMedicareObject = std::make_unique<Broken<suite::ClaimObject>>(); }},
        {"PRJDOCTORDLL",
         [](app::SharedState& s) { s.DoctorObject = std::make_unique<Broken<suite::DoctorRecord>>(); }},
        {"PatientClass", [](app::SharedState& s) { s.PatientObject = std::make_unique<BrokenPatient>(); }},
        {"RVSOrvane",
         [](app::SharedState& s) { s.RVSObject = std::make_unique<Broken<suite::RvsPicker>>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        c.install(app::Shared());
        SignInAs("CLERK", "clerk");
        start::Main();

        auto& splash = ui::Forms::Get<frmSplash>();
        ASSERT_TRUE(splash.IsLoaded());
        EXPECT_FALSE(splash.pb.Visible());
        EXPECT_EQ(splash.lblLoad.Caption(), std::string(c.name) + ".dll was not able to connect to server.");
        EXPECT_TRUE(splash.cmdExit.Visible());
        EXPECT_FALSE(ui::Forms::IsLoaded<shell::frmMedicare>());
    }
    EXPECT_TRUE(desk.Done());
}

// The settings cannot be had: the reason is shown and no window stays, so the program ends.
TEST_F(StartupTest, FailureAfterConnectingStopsWithoutAHalfStartedMainWindow) {
    struct Case {
        const char* why;
        const char* seed;
        const char* failing; // the statement that fails, to learn the engine's message
    };
    const Case cases[] = {
        {"hospital information missing", "DROP TABLE tbHospitalInfo",
         "Select Top 1 * From Patient_Data..tbHospitalInfo"},
        {"menu settings missing", "DROP TABLE tbMedMenu", "Select * from Medicare..tbMedMenu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Fresh();
        // Each case drops a table, so it needs a demo database of its own; the second case must
        // fail on the menu settings and not on the hospital information dropped by the first.
        conn = testsupport::DemoConnection();
        testsupport::ConnectionSourceScope scope(conn);
        testsupport::Seed(*conn, c.seed);
        std::string message;
        try {
            // Runs the statement that the start will fail on, to get the engine's text for the
            // expected box.
            conn->Open(c.failing);
        } catch (const db::Error& e) {
            message = e.what();
        }
        // Without a message the statement did not fail, and the case would not test what it says.
        ASSERT_FALSE(message.empty());
        desk.ExpectMsgBox("ERROR : " + message, ui::vbOK, std::nullopt, ui::vbCritical);
        SignInAs("CLERK", "clerk");
        start::Main();
        EXPECT_FALSE(AnyWindowShown());
        EXPECT_FALSE(ui::Forms::IsLoaded<frmSplash>());
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// --- The stand-by window -----------------------------------------------------------------------------

class StandByTest : public StartupTest {
protected:
    // The base class goes first because it clears the shared state that is filled here. The result
    // is a program already started and signed in as CLERK, without running start::Main().
    void SetUp() override {
        StartupTest::SetUp();
        auto& s = app::Shared();
        // Signed in through the fixture's connection source, which stays in place for the unlock.
        s.CurrentUser = std::make_unique<suite::CurrentUser>();
        s.CurrentUser->PasswordDeptCode("8");
        ASSERT_TRUE(s.CurrentUser->SignIn("CLERK", "clerk"));
        s.CreateSuiteObjects();
        // Both are plain pointers into the current user. When another user takes over and this one
        // is released, they have to be pointed at the new user; the test below checks exactly
        // these two.
        s.SuiteClasses->OrvaneUser = s.CurrentUser.get();
        s.CodeSearch->Connection = &s.CurrentUser->SQLConnection();
    }
};

TEST_F(StandByTest, OnlyASignInLeavesTheWindowAndTheNewUserTakesOver) {
    auto& standBy = ui::Forms::Get<app::frmStandBy>();
    // The handler runs inside the modal Show below and plays the whole locked period: the close
    // box, a sign-in given up, then a successful one.
    desk.OnModal("frmStandBy", [&](ui::Form& f) {
        auto& w = dynamic_cast<app::frmStandBy&>(f);
        EXPECT_FALSE(w.ControlBox());
        EXPECT_EQ(w.vkCmdOK.Caption(), "&Unlock");
        // The close box cannot leave it.
        EXPECT_FALSE(w.UserClose());
        // A sign-in given up keeps the program locked.
        CancelSignIn();
        // The sign-in opens from within this click, so its answer is scripted just before it. Each
        // of the two clicks gets its own.
        w.vkCmdOK.UserClick();
        EXPECT_TRUE(w.IsLoaded());
        EXPECT_EQ(app::EmployeeCode(), "CLERK");
        // Another user signs in.
        SignInAs("SUPER", "super");
        w.vkCmdOK.UserClick();
    });
    // Returns once the window has been left, so the checks below see the state after the second
    // unlock.
    standBy.Show(ui::vbModal);

    EXPECT_FALSE(standBy.IsLoaded());
    auto& s = app::Shared();
    EXPECT_EQ(app::EmployeeCode(), "SUPER");
    EXPECT_EQ(s.SuiteClasses->OrvaneUser, s.CurrentUser.get()) << "no object keeps the released user";
    EXPECT_EQ(s.CodeSearch->Connection, &s.CurrentUser->SQLConnection());
    // The new user's connection must be set up as at the start: the same default database, time
    // limit and department code as for the first user.
    EXPECT_EQ(s.CurrentUser->SQLConnection().DefaultDatabase(), "Medicare");
    EXPECT_EQ(s.CurrentUser->SQLConnection().CommandTimeout(), 120);
    EXPECT_EQ(s.CurrentUser->PasswordDeptCode(), "8");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
