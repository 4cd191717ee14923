// What the main window's lists read of the whole history is kept ready as it is written: a patient's latest
// discharged admission (the Discharge list) and a computation's latest log row (the Computed list), in the
// same statement's transaction as the write, and filled in for a data folder that held data before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DbFixture.h"
#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/db/Schema.h"

namespace {

std::string One(db::Engine& e, const std::string& sql) {
    auto rs = e.Query(sql);
    if (rs.IsEOF()) return "<no row>";
    return rs.Fields(0).IsNull() ? "NULL" : rs.Fields(0).Text();
}

std::string LastDischarged(db::Engine& e, const char* hospNum) {
    return One(e, std::string("SELECT LastDischargedIDNum FROM patient_data.tbMaster WHERE HospNum = '") + hospNum +
                      "'");
}

std::string LastComputed(db::Engine& e, const char* idNum) {
    return One(e, std::string("SELECT substr(LastComputed, 1, 16) FROM main.tbMedActual WHERE IDNum = '") + idNum +
                      "'");
}

TEST(ListsKeptReady, APatientsLatestDischargedAdmissionFollowsEveryWrite) {
    auto c = db::Connection::OpenInMemory();
    auto& e = c->engine();
    e.Exec("INSERT INTO patient_data.tbMaster (HospNum, LastName) VALUES ('H1', 'ONE'), ('H2', 'TWO')");
    struct Step {
        const char* sql;
        const char* h1;
        const char* h2;
    } steps[] = {
        // Confined: no discharged admission yet.
        {"INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate) VALUES ('100', 'H1', '2024-01-01')", "NULL",
         "NULL"},
        {"UPDATE patient_data.tbPatient SET DcrDate = '2024-01-05 10:00:00' WHERE IDNum = '100'", "100", "NULL"},
        // A later admission, discharged later, is the latest; the same discharge date: the higher number.
        {"INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES ('101', 'h1', '2024-02-01', "
         "'2024-02-03 09:00:00')",
         "101", "NULL"},
        {"INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES ('099', 'H1', '2024-02-01', "
         "'2024-02-03 09:00:00')",
         "101", "NULL"},
        // Discharge undone: back to the one before.
        {"UPDATE patient_data.tbPatient SET DcrDate = NULL WHERE IDNum = '101'", "099", "NULL"},
        // An admission moved to the other patient: both follow.
        {"UPDATE patient_data.tbPatient SET HospNum = 'H2' WHERE IDNum = '099'", "100", "099"},
        {"DELETE FROM patient_data.tbPatient WHERE IDNum = '100'", "NULL", "099"},
        // A patient registered after his admission was written.
        {"INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES ('200', 'H3', '2024-03-01', "
         "'2024-03-02')",
         "NULL", "099"},
    };
    for (const auto& s : steps) {
        e.Exec(s.sql);
        EXPECT_EQ(LastDischarged(e, "H1"), s.h1) << s.sql;
        EXPECT_EQ(LastDischarged(e, "H2"), s.h2) << s.sql;
    }
    e.Exec("INSERT INTO patient_data.tbMaster (HospNum, LastName) VALUES ('H3', 'THREE')");
    EXPECT_EQ(LastDischarged(e, "H3"), "200");
    // A write undone takes its kept value with it.
    c->BeginTrans();
    e.Exec("UPDATE patient_data.tbPatient SET DcrDate = NULL WHERE IDNum = '200'");
    EXPECT_EQ(LastDischarged(e, "H3"), "NULL");
    c->RollbackTrans();
    EXPECT_EQ(LastDischarged(e, "H3"), "200");
}

TEST(ListsKeptReady, AComputationsLastComputedDateFollowsItsLog) {
    auto c = db::Connection::OpenInMemory();
    auto& e = c->engine();
    e.Exec("INSERT INTO main.tbMedActual (IDNum, UserID) VALUES ('100', 'CLERK')");
    struct Step {
        const char* sql;
        const char* last;
    } steps[] = {
        {"INSERT INTO main.tbMedComputedLog (IDNum, TransDate) VALUES ('100', '2024-01-05 10:00:00')",
         "2024-01-05 10:00"},
        {"INSERT INTO main.tbMedComputedLog (IDNum, TransDate) VALUES ('100', '2024-01-03 08:00:00')",
         "2024-01-05 10:00"},
        {"INSERT INTO main.tbMedComputedLog (IDNum, TransDate) VALUES ('100', '2024-02-01 07:30:00')",
         "2024-02-01 07:30"},
        {"DELETE FROM main.tbMedComputedLog WHERE TransDate >= '2024-02-01'", "2024-01-05 10:00"},
        {"UPDATE main.tbMedComputedLog SET IDNum = '999' WHERE TransDate = '2024-01-05 10:00:00'",
         "2024-01-03 08:00"},
        // A save writes the computation row again: it finds its log.
        {"DELETE FROM main.tbMedActual WHERE IDNum = '100'", "<no row>"},
        {"INSERT INTO main.tbMedActual (IDNum, UserID) VALUES ('100', 'CLERK')", "2024-01-03 08:00"},
        {"DELETE FROM main.tbMedComputedLog", "NULL"},
    };
    for (const auto& s : steps) {
        e.Exec(s.sql);
        EXPECT_EQ(LastComputed(e, "100"), s.last) << s.sql;
    }
}

// A data folder written before the kept values existed gets them when it is opened by this program.
TEST(ListsKeptReady, AnOlderDataFolderIsFilledInWhenItUpgrades) {
    std::vector<db::SchemaSource> older = db::EmbeddedSchema();
    for (auto& s : older)
        if (auto at = s.text.find("-- step 25"); at != std::string::npos) s.text.erase(at);
    dbtest::TempFolder folder;
    {
        db::Engine e(folder.path(), older);
        e.Exec("INSERT INTO patient_data.tbMaster (HospNum, LastName) VALUES ('H1', 'ONE'), ('H2', 'TWO')");
        e.Exec("INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES "
               "('100', 'H1', '2024-01-01', '2024-01-02'), ('101', 'H1', '2024-02-01', '2024-02-09'), "
               "('102', 'H1', '2024-03-01', NULL), ('200', 'H2', '2024-03-01', NULL)");
        e.Exec("INSERT INTO main.tbMedActual (IDNum, UserID) VALUES ('100', 'CLERK'), ('101', 'CLERK')");
        e.Exec("INSERT INTO main.tbMedComputedLog (IDNum, TransDate) VALUES ('100', '2024-01-03 08:00:00'), "
               "('100', '2024-01-04 09:00:00')");
    }
    db::Engine e(folder.path());
    EXPECT_EQ(LastDischarged(e, "H1"), "101");
    EXPECT_EQ(LastDischarged(e, "H2"), "NULL");
    EXPECT_EQ(LastComputed(e, "100"), "2024-01-04 09:00");
    EXPECT_EQ(LastComputed(e, "101"), "NULL");
}

} // namespace
