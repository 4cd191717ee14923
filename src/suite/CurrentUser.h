#pragma once
// The suite's current-user component (ORVANE_User.clsCurrentUser): signs the user in through its own
// login window and owns the one database connection of the program.
#include <functional>
#include <memory>
#include <string>

#include "platform/db/Connection.h"

namespace suite {

class SuiteClasses;

class CurrentUser {
public:
    CurrentUser();
    ~CurrentUser();

    // The department whose users may sign in ("8" for this module).
    void PasswordDeptCode(std::string code) { deptCode_ = std::move(code); }
    const std::string& PasswordDeptCode() const { return deptCode_; }
    // The login window, modal; returns when the user signed in or gave up.
    void ShowMain();

    bool Connected() const;
    db::Connection& SQLConnection(); // throws db::Error when not connected
    std::shared_ptr<db::Connection> SharedConnection() const { return conn_; }

    const std::string& EmployeeCode() const { return employeeCode_; }
    const std::string& EmployeeName() const { return employeeName_; }
    const std::string& Initial() const { return initial_; }
    const std::string& ServerName() const { return serverName_; }
    const std::string& UserID() const { return userId_; }
    const std::string& ServerPassword() const { return serverPassword_; }
    const std::string& Database() const { return database_; }

    // Whether the user may open the rights editor, and whether the user holds a right code.
    bool CheckUserSettings() const;
    bool Have_Rights(const std::string& code) const;

    SuiteClasses& ORVANEClasses();

    // Where the connection comes from: by default the data folder named in medicare.conf beside the
    // program (see SetProgramFolder). Tests put an in-memory connection here.
    using ConnectionSource = std::function<std::shared_ptr<db::Connection>()>;
    static void SetConnectionSource(ConnectionSource source);
    static void SetProgramFolder(const std::string& folder);
    static const std::string& ProgramFolder();
    // Why the data folder the sign-in will open cannot be saved into, or why medicare.conf's server lines
    // cannot be used ("" when it can, or when the connection comes from a source of its own): the start-up
    // asks before the sign-in, so nothing is built for a start that cannot go on.
    static std::string DataFolderProblem();
    // What the start warns of and goes on: the server's password readable by every user of the computer.
    static std::string ServerSecretsWarning();

    // Signs in without the window (the window's OK runs this): true when the code (blanks around it
    // ignored, letter case as the database compares it) and the password as typed belong to a user of
    // the department. The connection is taken from the connection source at the first try (a failure to
    // open it is thrown) and kept for the user on success, when it is also published for the components.
    bool SignIn(const std::string& userCode, const std::string& password);

private:
    std::string deptCode_;
    std::shared_ptr<db::Connection> conn_;
    std::shared_ptr<db::Connection> pending_; // opened for the tries, not yet the user's
    std::string employeeCode_, employeeName_, initial_;
    std::string serverName_, userId_, serverPassword_, database_;
    std::string right1_, right2_;
    std::unique_ptr<SuiteClasses> classes_;
    int actionWatch_ = 0; // tells the connection each time the clerk's gesture settled
};

} // namespace suite
