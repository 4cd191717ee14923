#pragma once
// The demo hospital with a signed-in clerk, a scripted desktop and a fresh shared state and window registry
// per case.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "suite/Components.h"
#include "suite/CurrentUser.h"
#include "platform/db/Connection.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/Ui.h"
#include "support/DemoDatabase.h"

namespace apptest {

// Creates the suite objects still missing and connects them on the signed-in user's connection, as
// start-up does; false when one refuses.
inline bool ConnectSuiteComponents() {
    auto& s = app::Shared();
    s.CreateSuiteObjects();
    const std::string cs = s.CurrentUser->SQLConnection().ConnectionString();
    bool ok = s.ClassMedicareObject->Connect(cs) && s.DoctorObject->Connect(cs) &&
              s.DoctorSearch->Connect(cs) && s.ZipCodes->Connect(cs) && s.ZipCodeList->Connect(cs) &&
              s.MedicareTypeList->Connect(cs);
    s.PatientObject->OpenConnection(cs);
    return ok && s.PatientObject->ActiveConnection() && s.MemberSearch->Connect(cs) &&
           s.EmployerSearch->Connect(cs) && s.BuildFilesObject->Connect(cs) && s.RVSObject->Connect(cs);
}

// The audit rows of the database: userid, remarks, idnum, in insert order.
inline std::vector<std::vector<std::string>> AuditRows(db::Connection& conn) {
    auto rs = conn.Open("Select userid, remarks, idnum from Medicare..tbMedLogs");
    std::vector<std::vector<std::string>> rows;
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back({rs.Fields("userid").Text(), rs.Fields("remarks").Text(), rs.Fields("idnum").Text()});
    return rows;
}

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::Forms::Reset();
        app::ResetShared();
        app::Shared().CurrentUser = testsupport::SignedInUser(conn, "CLERK", "clerk");
    }
    void TearDown() override {
        ui::Forms::Reset();
        app::ResetShared();
    }

    // Runs SQLite statements on the demo database (unqualified table names).
    void Seed(const std::string& sql) { testsupport::Seed(*conn, sql); }

    // The audit rows: userid, remarks, idnum, in insert order.
    std::vector<std::vector<std::string>> Logs() { return AuditRows(*conn); }

    std::shared_ptr<db::Connection> conn = testsupport::DemoConnection();
    ui::ScriptedDesktop desk;
};

} // namespace apptest
