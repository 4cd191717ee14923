#pragma once
// The entry window over the demo hospital: a signed-in clerk, the suite components connected as start-up
// connects them, the hospital's dates set, a scripted desktop, and a fresh shared state, window registry
// and window catalogue per case.
//
//   frmEntryACR& w = OpenEntry("24000098");   // IdNum set, the window loaded (its opening has run)
//   desk.ExpectMsgBox("Are you sure to close this form?", ui::vbNo, "Medicare");
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "app/Shared.h"
#include "entry/acr/frmEntryACR.h"
#include "platform/db/Connection.h"
#include "platform/runtime/DateTime.h"
#include "platform/suite/Components.h"
#include "platform/suite/CurrentUser.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/Ui.h"
#include "shell/WindowCatalogue.h"
#include "support/DemoDatabase.h"

namespace entrytest {

using entry::frmEntryACR;

class EntryFixture : public ::testing::Test {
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
        // The demo hospital's settings row, as start-up reads it.
        s.FormsImplementationDate = rt::DateTime::FromParts(2012, 1, 1);
        s.ACRFormsImplementationDate = rt::DateTime::FromParts(2014, 1, 1);
        s.BenefitsImplementationDate = rt::DateTime::FromParts(2014, 1, 1);
        s.ServerDate = rt::DateTime::FromParts(2024, 3, 15, 14, 5, 9);
        s.ClientName = "DEMO";
    }
    void TearDown() override {
        ui::Forms::Reset();
        shell::WindowCatalogue::Reset();
        app::ResetShared();
    }

    // The window's single instance.
    frmEntryACR& Window() { return ui::Forms::Get<frmEntryACR>(); }

    // Sets IdNum as the main window does and runs the opening (the window is loaded, not shown).
    frmEntryACR& OpenEntry(const std::string& idNum) {
        frmEntryACR& w = Window();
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

    // Sign in as another user (before SetUp runs: set in the derived fixture's constructor).
    std::string user_ = "CLERK";
    std::string password_ = "clerk";

    std::shared_ptr<db::Connection> conn = testsupport::DemoConnection();
    std::unique_ptr<testsupport::ConnectionSourceScope> source;
    ui::ScriptedDesktop desk;
};

} // namespace entrytest
