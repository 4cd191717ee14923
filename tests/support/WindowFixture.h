#pragma once
// A window of the program over the demo hospital, one case at a time: a fresh shared state, window
// registry, timers and window catalogue; a clerk signed in on the demo database (every sign-in of the case
// uses it too); the suite components connected as start-up connects them; the demo hospital's settings
// row; a scripted desktop; and the window reached through the registry.
//
//   class EntryTest : public testsupport::WindowFixture<entry::frmEntryACR> {};
//   auto& w = OpenOn("24000098");                 // IdNum set, the window loaded (its opening has run)
//   desk.ExpectMsgBox("Are you sure to close this form?", ui::vbNo, "Medicare");
//
// Another user, another hospital, or no suite components: set user_/password_, client_ or connectSuite_ in
// the derived fixture's constructor (before SetUp runs). Other settings: in the derived fixture's SetUp, after this one's.
// The hospital's own settings row is read as the program's start reads it (its flags as the demo hospital
// has them): a case varies the settings it walks under from there, in its fixture's SetUp or the case. A suite
// about a hospital with every flag off sets hospitalRow_ false in its constructor and says so.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "app/Settings.h"
#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/runtime/DateTime.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/Ui.h"
#include "shell/WindowCatalogue.h"
#include "support/DemoDatabase.h"

namespace testsupport {

// The scripted desktop of the window tests. A message box shown while the shared connection holds a
// transaction open is a failure: the clerk reading it would keep every other workstation's saves waiting.
class WindowDesktop : public ui::ScriptedDesktop {
public:
    explicit WindowDesktop(std::shared_ptr<db::Connection> c) : conn_(std::move(c)) {}
    // The case goes on over another connection.
    void Watch(std::shared_ptr<db::Connection> c) { conn_ = std::move(c); }

    // While set, answers every message box itself (a run that cannot know which messages come, as two
    // workstations saving at will): what it gives is the person's answer; nothing leaves it to the script.
    std::function<std::optional<int>(const std::string& text)> answer;

protected:
    int ShowMessage(const std::string& text, int style, const std::string& title) override {
        if (conn_->InTransaction()) ADD_FAILURE() << "a message box inside a transaction: " << text;
        if (answer)
            if (const std::optional<int> a = answer(text)) return *a;
        return ui::ScriptedDesktop::ShowMessage(text, style, title);
    }

private:
    std::shared_ptr<db::Connection> conn_;
};

template <class W> class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ui::Forms::Reset();
        ui::Timers::Reset();
        app::ResetShared();
        shell::WindowCatalogue::Reset();
        auto& s = app::Shared();
        s.CurrentUser = SignedInUser(conn, user_, password_);
        // After the sign-in above, whose own scope puts the default source back when it ends.
        source = std::make_unique<ConnectionSourceScope>(conn);
        if (connectSuite_) {
            ASSERT_TRUE(apptest::ConnectSuiteComponents());
        }
        // The clock and the forms' dates the cases count from; the hospital's row then read as start-up
        // reads it (its own dates among them).
        s.FormsImplementationDate = rt::DateTime::FromParts(2012, 1, 1);
        s.ACRFormsImplementationDate = rt::DateTime::FromParts(2014, 1, 1);
        s.BenefitsImplementationDate = rt::DateTime::FromParts(2014, 1, 1);
        s.ServerDate = rt::DateTime::FromParts(2024, 3, 15, 14, 5, 9);
        s.ClientName = client_;
        if (hospitalRow_) LoadHospitalRow();
    }

    // The hospital's settings row read by the start-up's own loaders, in their order; the case's clock
    // stays (its dates count from it), and the hospital is client_ where the case names another.
    void LoadHospitalRow() {
        for (void (*step)() : {app::LoadPCF, app::LoadHospitalFlags, app::LoadHospitalSettings, app::LoadHospitalInfo,
                               app::LoadBuildFileSetting, app::LoadPhaseSettings})
            step();
        if (client_ != "DEMO") app::Shared().ClientName = client_;
    }
    void TearDown() override {
        ui::Forms::Reset();
        shell::WindowCatalogue::Reset();
        app::ResetShared();
    }

    // The rest of the case runs over another connection (a data folder on disk that a second workstation
    // opens too): the case is set up again on it, signed in as before.
    void Reconnect(std::shared_ptr<db::Connection> c) {
        TearDown();
        source.reset();
        conn = std::move(c);
        desk.Watch(conn);
        SetUp();
    }

    // The window's single instance.
    W& Window() { return ui::Forms::Get<W>(); }

    // Sets IdNum as the main window does and loads the window (loading has run; not shown, so neither
    // the resize layout nor the activation has run yet).
    W& OpenOn(const std::string& idNum) {
        W& w = Window();
        w.IdNum(idNum);
        w.Load();
        return w;
    }

    // SQLite statements on the demo database (unqualified table names).
    void Seed(const std::string& sql) { testsupport::Seed(*conn, sql); }

    // The first column of the first row of a query on the shared connection ("" for null or no row).
    std::string Scalar(const std::string& sql) {
        auto rs = conn->Open(sql);
        if (rs.IsEOF() || rs.Fields(0).IsNull()) return "";
        return rs.Fields(0).Text();
    }

    // The audit rows: userid, remarks, idnum, in insert order.
    std::vector<std::vector<std::string>> Logs() { return apptest::AuditRows(*conn); }

    std::string user_ = "CLERK";
    std::string password_ = "clerk";
    bool connectSuite_ = true;
    bool hospitalRow_ = true; // the hospital's settings row as start-up loads it (LoadHospitalRow)
    std::string client_ = "DEMO"; // the hospital (ClientName) whose windows the case walks

    std::shared_ptr<db::Connection> conn = DemoConnection();
    std::unique_ptr<ConnectionSourceScope> source;
    WindowDesktop desk{conn};
};

} // namespace testsupport
