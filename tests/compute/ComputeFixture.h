#pragma once
// The computation window over the demo hospital: a signed-in clerk, the suite components connected as
// start-up connects them, the hospital's dates and settings, a scripted desktop, and a fresh shared state,
// window registry and window catalogue per case.
//
//   auto& s = app::Shared(); s.isAllowSlashing = true;      // settings first, then
//   frmMedComputationACR& w = OpenComputation("24000101");  // IdNum set, the window loaded
//   desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbNo);
//
// Another user: set user_/password_ in the derived fixture's constructor (before SetUp runs).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "app/Shared.h"
#include "compute/acr/frmMedComputationACR.h"
#include "platform/db/Connection.h"
#include "platform/runtime/DateTime.h"
#include "platform/suite/Components.h"
#include "platform/suite/CurrentUser.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/Ui.h"
#include "shell/WindowCatalogue.h"
#include "support/DemoDatabase.h"

namespace computetest {

using compute::frmMedComputationACR;

// The scripted desktop of these cases. A message box shown while the shared connection holds a
// transaction open is a failure: the clerk reading it would keep every other workstation's saves waiting.
class ComputeDesktop : public ui::ScriptedDesktop {
public:
    explicit ComputeDesktop(std::shared_ptr<db::Connection> c) : conn_(std::move(c)) {}

protected:
    int ShowMessage(const std::string& text, int style, const std::string& title) override {
        if (conn_->InTransaction()) ADD_FAILURE() << "a message box inside a transaction: " << text;
        return ui::ScriptedDesktop::ShowMessage(text, style, title);
    }

private:
    std::shared_ptr<db::Connection> conn_;
};

class ComputeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ui::Forms::Reset();
        ui::Timers::Reset();
        app::ResetShared();
        shell::WindowCatalogue::Reset();
        auto& s = app::Shared();
        s.CurrentUser = testsupport::SignedInUser(conn, user_, password_);
        source = std::make_unique<testsupport::ConnectionSourceScope>(conn);
        ASSERT_TRUE(apptest::ConnectSuiteComponents());
        // The demo hospital's settings row, as start-up reads it; the flags stay off unless a case sets
        // them.
        s.FormsImplementationDate = rt::DateTime::FromParts(2012, 1, 1);
        s.ACRFormsImplementationDate = rt::DateTime::FromParts(2014, 1, 1);
        s.BenefitsImplementationDate = rt::DateTime::FromParts(2014, 1, 1);
        s.ServerDate = rt::DateTime::FromParts(2024, 3, 15, 14, 5, 9);
        s.ClientName = "DEMO";
        s.UserValidated = true; // as sign-in leaves it
    }
    void TearDown() override {
        ui::Forms::Reset();
        shell::WindowCatalogue::Reset();
        app::ResetShared();
    }

    // The window's single instance.
    frmMedComputationACR& Window() { return ui::Forms::Get<frmMedComputationACR>(); }

    // Sets IdNum as the main window does and loads the window (loading has run; not shown, so neither
    // the resize layout nor the activation has run yet).
    frmMedComputationACR& OpenComputation(const std::string& idNum) {
        frmMedComputationACR& w = Window();
        w.IdNum(idNum);
        w.Load();
        return w;
    }

    // SQLite statements on the demo database (unqualified table names).
    void Seed(const std::string& sql) { testsupport::Seed(*conn, sql); }

    // The first column of the first row of a query on the shared connection ("" when none).
    std::string Scalar(const std::string& sql) {
        auto rs = conn->Open(sql);
        return rs.IsEOF() ? std::string() : rs.Fields(0).Text();
    }

    // The audit rows: userid, remarks, idnum, in insert order.
    std::vector<std::vector<std::string>> Logs() {
        auto rs = conn->Open("Select userid, remarks, idnum from Medicare..tbMedLogs");
        std::vector<std::vector<std::string>> rows;
        for (; !rs.IsEOF(); rs.MoveNext())
            rows.push_back(
                {rs.Fields("userid").Text(), rs.Fields("remarks").Text(), rs.Fields("idnum").Text()});
        return rows;
    }

    // A column of geCompute, rows 1 to 5.
    std::vector<std::string> ComputeColumn(int col) {
        std::vector<std::string> v;
        for (int r = 1; r <= 5; ++r)
            v.push_back(Window().geCompute.TextMatrix(r, col));
        return v;
    }

    std::string user_ = "CLERK";
    std::string password_ = "clerk";

    std::shared_ptr<db::Connection> conn = testsupport::DemoConnection();
    std::unique_ptr<testsupport::ConnectionSourceScope> source;
    ComputeDesktop desk{conn};
};

} // namespace computetest
