#include "suite/CurrentUser.h"

#include <unistd.h>

#include <filesystem>

#include "platform/db/DataFolder.h"
#include "platform/db/Engine.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"
#include "suite/Cipher.h"
#include "suite/Components.h"
#include "suite/frmLogin.h"
#include "platform/ui/Control.h"
#include "platform/ui/Forms.h"

namespace suite {

namespace fs = std::filesystem;

namespace {

CurrentUser::ConnectionSource& Source() {
    static CurrentUser::ConnectionSource source;
    return source;
}

std::string& Folder() {
    static std::string folder;
    return folder;
}

// The folder of the running program, where medicare.conf, data/ and demo/ live.
std::string RunningProgramFolder() {
    std::error_code ec;
    auto exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !exe.empty()) return exe.parent_path().string();
    return fs::current_path(ec).string();
}

// A data folder's engine runs on this machine: its name is the server's name.
std::string MachineName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) == 0 && name[0] != '\0') return rt::UCase(name);
    return "LOCAL";
}

std::shared_ptr<db::Connection> OpenFromSource() {
    if (Source()) return Source()();
    const fs::path program = CurrentUser::ProgramFolder();
    // A Server line makes the workstation one of several sharing the database server it names.
    if (auto server = db::ConfiguredServer(program))
        return std::shared_ptr<db::Connection>(db::Connection::OpenServer(*server));
    // A fresh machine has no data folder yet: its first start builds the default one with the demo hospital
    // shipped beside the program. A folder named in medicare.conf is never made up: when it is missing
    // (an unmounted share, a typing error) the start stops and says so.
    const bool configured = db::DataFolderConfigured(program);
    return std::shared_ptr<db::Connection>(
        db::OpenDataFolder(db::DataFolderFor(program), configured ? fs::path() : program / "demo"));
}

// "MARIA ROSARIO L. PEÑARANDA": first name, middle initial and last name, as a signature reads.
std::string DisplayName(const std::string& last, const std::string& first, const std::string& initial) {
    std::string name = rt::Trim(first);
    std::string mi = rt::Trim(initial);
    if (!mi.empty()) {
        if (mi.back() != '.') mi += '.';
        name += (name.empty() ? "" : " ") + mi;
    }
    std::string ln = rt::Trim(last);
    if (!ln.empty()) name += (name.empty() ? "" : " ") + ln;
    return name;
}

} // namespace

CurrentUser::CurrentUser() = default;
CurrentUser::~CurrentUser() {
    if (actionWatch_) ui::StopWatchingSettled(actionWatch_);
}

std::string CurrentUser::DataFolderProblem() {
    if (Source()) return "";
    // A medicare.conf whose server lines are wrong stops the start before anything is built.
    try {
        if (db::ConfiguredServer(ProgramFolder())) return ""; // the server keeps the data, not a folder here
    } catch (const db::Error& e) {
        return e.what();
    }
    return db::UnwritableDataFolder(db::DataFolderFor(ProgramFolder()));
}

std::string CurrentUser::ServerSecretsWarning() {
    if (Source()) return "";
    return db::ServerSecretsWarning(ProgramFolder());
}

void CurrentUser::SetConnectionSource(ConnectionSource source) {
    Source() = std::move(source);
}

void CurrentUser::SetProgramFolder(const std::string& folder) {
    Folder() = folder;
}

const std::string& CurrentUser::ProgramFolder() {
    if (Folder().empty()) Folder() = RunningProgramFolder();
    return Folder();
}

void CurrentUser::ShowMain() {
    auto& login = ui::Forms::Get<frmLogin>();
    login.User = this;
    try {
        login.Show(ui::vbModal);
    } catch (...) {
        login.User = nullptr;
        pending_.reset();
        throw;
    }
    login.User = nullptr;
    // The tries are over: a connection opened only for them is not kept.
    pending_.reset();
}

bool CurrentUser::Connected() const {
    return conn_ && conn_->State() == 1 && !employeeCode_.empty();
}

db::Connection& CurrentUser::SQLConnection() {
    if (!conn_) throw db::Error("No user is signed in.", {});
    return *conn_;
}

bool CurrentUser::SignIn(const std::string& userCode, const std::string& password) {
    const std::string code = rt::Trim(userCode);
    if (code.empty() || deptCode_.empty()) return false;
    if (!pending_) pending_ = OpenFromSource();
    if (!pending_) throw db::Error("No database connection could be opened.", {});

    const std::string enciphered = EncryptDecrypt("E", PasswordKey, password);
    // The password is compared by the one function that may read it (on a server the workstations' user may
    // not read the column itself). Its cipher goes as a bound value, never in the statement's text: every
    // workstation signs in to the server as the same user and could read the others' statements there.
    auto user = pending_->Open("Select EmployeeID, Right_Code1, Right_Code2, LastName "
                               "from Password..tbPasswordMain where EmployeeID = " +
                                   db::Quote(code) + " and DepartmentID = " + db::Quote(deptCode_) +
                                   " and Medicare.dbo.fn_PasswordMatches(EmployeeID, ?) = 1",
                               {rt::Value(enciphered)});
    if (user.IsEOF()) {
        // A server database whose schema was laid down but into which no hospital was copied has no users:
        // no code or password is wrong there, and the clerk is told what is.
        if (pending_->engine().OnServer() &&
            pending_->Open("Select count(*) from Password..tbPasswordMain").Fields(0).ToDouble() == 0) {
            const auto server = pending_->engine().serverAddress();
            throw db::Error("The database " + server.database + " on the server " + server.host +
                                " holds no hospital yet. Copy one in with medicare-copy-to-server, run by whoever "
                                "owns the database (see the README's section on several workstations), then "
                                "start again.",
                            "Password..tbPasswordMain");
        }
        return false;
    }

    employeeCode_ = user.Fields("EmployeeID").Text();
    right1_ = rt::Trim(user.Fields("Right_Code1").Text());
    right2_ = rt::Trim(user.Fields("Right_Code2").Text());
    auto master = pending_->Open("Select LastName, FirstName, Initial from Password..tbPasswordMaster "
                                 "where EmployeeID = " +
                                 db::Quote(employeeCode_));
    if (!master.IsEOF()) {
        initial_ = rt::Trim(master.Fields("Initial").Text());
        employeeName_ =
            DisplayName(master.Fields("LastName").Text(), master.Fields("FirstName").Text(), initial_);
    } else {
        initial_.clear();
        employeeName_ = rt::Trim(user.Fields("LastName").Text());
    }
    if (employeeName_.empty()) employeeName_ = employeeCode_;

    conn_ = std::move(pending_);
    pending_.reset();
    PublishConnection(conn_);
    // The clerk's actions end where each gesture settles: a connection lost after a save is told by the
    // action that saved (the save kept), not by what the program was doing when it broke off.
    if (actionWatch_) ui::StopWatchingSettled(actionWatch_);
    actionWatch_ = ui::WatchSettled([c = std::weak_ptr<db::Connection>(conn_)] {
        if (auto connection = c.lock()) connection->ActionEnded();
    });
    conn_->ActionEnded(); // the sign-in's own action
    // The status bar names the database server the workstation works on; a data folder's engine is this machine.
    serverName_ = conn_->ServerHost();
    if (serverName_.empty()) serverName_ = MachineName();
    database_ = "Medicare";
    // The embedded engine has no server log-on of its own: reports log on as the signed-in user and need
    // no password. The user's password is never handed out.
    userId_ = employeeCode_;
    serverPassword_.clear();
    return true;
}

bool CurrentUser::CheckUserSettings() const {
    // Only a signed-in user who holds the administration right may change users' rights.
    return Connected() && Have_Rights("A");
}

bool CurrentUser::Have_Rights(const std::string& code) const {
    const std::string wanted = rt::UCase(rt::Trim(code));
    if (wanted.empty() || employeeCode_.empty()) return false;
    return rt::UCase(right1_) == wanted || rt::UCase(right2_) == wanted;
}

SuiteClasses& CurrentUser::ORVANEClasses() {
    if (!classes_) classes_ = std::make_unique<SuiteClasses>(this);
    return *classes_;
}

} // namespace suite
