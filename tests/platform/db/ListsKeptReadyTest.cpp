// What the main window's lists read of the whole history is kept ready as it is written: a patient's latest
// discharged admission (the Discharge list) and a computation's latest log row (the Computed list), in the
// same statement's transaction as the write, and filled in for a data folder that held data before.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DbFixture.h"
#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/db/Schema.h"
#include "support/OtherProgram.h"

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

// The claims the Computed (3) and Posted (4) lists hold, in the lists' order: "3 100 ONE,ANA; ...".
std::string Listed(db::Engine& e) {
    auto rs = e.Query("SELECT List, IDNum, ifnull(LastName, '-'), ifnull(FirstName, '-') FROM main.tbMedListed "
                      "INDEXED BY ix_tbMedListed_Order WHERE List IN (3, 4) ORDER BY List, LastName, FirstName, IDNum");
    std::string out;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        if (!out.empty()) out += "; ";
        out += rs.Fields(0).Text() + " " + rs.Fields(1).Text() + " " + rs.Fields(2).Text() + "," + rs.Fields(3).Text();
    }
    return out;
}

// How the listed claims and their names follow every write: ListsKeptOnBothBackendsTest.cpp, on both backends.

// The Computed and Posted lists walk the kept claims in their order: no sort of the whole list before the
// first row, whatever the search and filters.
TEST(ListsKeptReady, TheComputedAndPostedListsAreOneWalkInTheirOrder) {
    auto c = db::Connection::OpenInMemory();
    auto& e = c->engine();
    struct Case {
        const char* proc;
        db::ProcArgs args;
    } cases[] = {
        {"Medic_PatientComputedInOutList", {rt::Value(""), rt::Value("1"), rt::Value("1"), rt::Value("0")}},
        {"Medic_PatientComputedInOutList", {rt::Value("DE"), rt::Value("3"), rt::Value("2"), rt::Value("1")}},
        {"Medic_PatientComputedListInOutByID", {rt::Value("12"), rt::Value("1"), rt::Value("1"), rt::Value("0")}},
        {"Medic_PatientPostedIPList", {rt::Value(""), rt::Value("1"), rt::Value(""), rt::Value("0"), rt::Value("0")}},
        {"Medic_PatientPostedIPList", {rt::Value("DE"), rt::Value("2"), rt::Value("3"), rt::Value("3"), rt::Value("1")}},
        {"Medic_PatientPostedListIPByID", {rt::Value("12"), rt::Value("1"), rt::Value(""), rt::Value("1"), rt::Value("0")}},
    };
    for (const auto& k : cases) {
        const auto* proc = db::FindQueryProcedure(k.proc);
        ASSERT_NE(proc, nullptr) << k.proc;
        auto q = (*proc)(e, k.args);
        auto plan = e.Query("EXPLAIN QUERY PLAN " + q.sql, q.params);
        std::string steps;
        for (; !plan.IsEOF(); plan.MoveNext())
            steps += plan.Fields("detail").Text() + "\n";
        EXPECT_EQ(steps.find("TEMP B-TREE"), std::string::npos) << k.proc << "\n" << steps;
        EXPECT_NE(steps.find("ix_tbMedListed_Order"), std::string::npos) << k.proc << "\n" << steps;
    }
}

// A data folder written by a program whose schema ended before `step` ("-- step 25"): `sql` is written with
// that schema, and the folder is closed.
void WriteOlderFolder(const std::filesystem::path& folder, const char* step, const std::string& sql) {
    std::vector<db::SchemaSource> older = db::EmbeddedSchema();
    for (auto& s : older)
        if (auto at = s.text.find(step); at != std::string::npos) s.text.erase(at);
    db::Engine e(folder, older);
    e.Exec(sql);
}

// A data folder written before the kept values existed gets them when it is opened by this program.
TEST(ListsKeptReady, AnOlderDataFolderIsFilledInWhenItUpgrades) {
    dbtest::TempFolder folder;
    WriteOlderFolder(folder.path(), "-- step 25",
                     "INSERT INTO patient_data.tbMaster (HospNum, LastName) VALUES ('H1', 'ONE'), ('H2', 'TWO');"
                     "INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES "
                     "('100', 'H1', '2024-01-01', '2024-01-02'), ('101', 'H1', '2024-02-01', '2024-02-09'), "
                     "('102', 'H1', '2024-03-01', NULL), ('200', 'H2', '2024-03-01', NULL);"
                     "INSERT INTO main.tbMedActual (IDNum, UserID) VALUES ('100', 'CLERK'), ('101', 'CLERK');"
                     "INSERT INTO main.tbMedComputedLog (IDNum, TransDate) VALUES ('100', '2024-01-03 08:00:00'), "
                     "('100', '2024-01-04 09:00:00')");
    db::Engine e(folder.path());
    EXPECT_EQ(LastDischarged(e, "H1"), "101");
    EXPECT_EQ(LastDischarged(e, "H2"), "NULL");
    EXPECT_EQ(LastComputed(e, "100"), "2024-01-04 09:00");
    EXPECT_EQ(LastComputed(e, "101"), "NULL");
}

// A data folder written before the lists' claims were kept gets them on its first opening, once.
TEST(ListsKeptReady, TheListedClaimsAreFilledInWhenAnOlderFolderIsOpened) {
    dbtest::TempFolder folder;
    WriteOlderFolder(
        folder.path(), "-- step 76",
        "INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName) VALUES ('H1', 'ONE', 'ANA'), "
        "('H2', 'TWO', 'BEN');"
        "INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate) VALUES ('100', 'H1', '2024-01-01'), "
        "('101', 'H2', '2024-01-01'), ('102', 'H2', '2024-02-01');"
        "INSERT INTO main.tbMedActual (IDNum, UserID) VALUES ('100', 'CLERK'), ('101', 'CLERK'), ('102', NULL);"
        "INSERT INTO main.tbMedPatient (IDNum, HospNum, TransmittalNum) VALUES ('101', 'H2', 'T1'), "
        "('102', 'H2', ''), ('500D', 'H1', NULL)");
    {
        db::Engine e(folder.path());
        EXPECT_EQ(Listed(e), "3 100 ONE,ANA; 4 500D ONE,ANA; 4 101 TWO,BEN");
        // Filled once: what is kept from now on is the triggers' work.
        e.Exec("DELETE FROM main.tbMedListed WHERE IDNum = '100'");
    }
    db::Engine e(folder.path());
    EXPECT_EQ(Listed(e), "4 500D ONE,ANA; 4 101 TWO,BEN");
}

// The In-Patient list's admissions with their patients' names: "100 ONE,ANA; ...".
std::string Confined(db::Engine& e) {
    auto rs = e.Query("SELECT IDNum, ifnull(LastName, '-'), ifnull(FirstName, '-') FROM main.tbMedListed WHERE "
                      "List = 1 ORDER BY LastName, FirstName, IDNum");
    std::string out;
    for (; !rs.IsEOF(); rs.MoveNext())
        out += (out.empty() ? "" : "; ") + rs.Fields(0).Text() + " " + rs.Fields(1).Text() + "," + rs.Fields(2).Text();
    return out;
}

// The writes the files hold notes of, not yet followed by the program's lists (a note blanked once followed
// names nothing).
std::string Notes(db::Engine& e) {
    return One(e, "SELECT (SELECT count(*) FROM patient_data.tbWrittenPatients WHERE IDNum IS NOT NULL OR HospNum IS "
                  "NOT NULL) || '+' || (SELECT count(*) FROM password.tbWrittenUsers WHERE EmployeeID IS NOT NULL)");
}

// A data folder laid down by a first opening, then opened again as the program opens it.
std::unique_ptr<db::Engine> LaidDownAndOpened(const dbtest::TempFolder& folder) {
    {
        db::Engine first(folder.path()); // lays the folder down
    }
    return std::make_unique<db::Engine>(folder.path());
}

// A kept list read as the main window reads it: what other programs wrote is followed, then, the list shown,
// the notes followed are removed.
void ReadAKeptList(db::Engine& e) {
    e.RunStatement("Medicare..Medic_ListsFollowWrites");
    e.RunStatement("Medicare..Medic_ListsFollowedNotesRemove");
}

// On a data folder another program's writes of patients, admissions, visits and users are noted by the files'
// own triggers and followed by the lists (here the In-Patient list's and the Computed list's routines) once;
// the program's own writes are kept by its own triggers and leave no note.
TEST(ListsKeptReady, AnotherProgramsWritesAreNotedAndFollowedOnce) {
    dbtest::TempFolder folder;
    auto opened = LaidDownAndOpened(folder);
    db::Engine& e = *opened;
    e.Exec("INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName) VALUES ('H1', 'ONE', 'ANA');"
           "INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate) VALUES ('100', 'H1', '2024-01-01');"
           "INSERT INTO password.tbPasswordMaster (EmployeeID, LastName, FirstName) VALUES ('CLERK', 'CLERK', 'ONE');"
           "INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate) VALUES ('102', 'H1', '2024-01-01');"
           "INSERT INTO main.tbMedActual (IDNum, UserID) VALUES ('102', 'CLERK')");
    EXPECT_EQ(Notes(e), "0+0");
    EXPECT_EQ(Confined(e), "100 ONE,ANA; 102 ONE,ANA");

    {
        testsupport::OtherProgram admissions(folder.path() / "Patient_Data.db");
        ASSERT_EQ(admissions.Exec("INSERT INTO tbMaster (HospNum, LastName, FirstName) VALUES ('H2', 'TWO', 'BEN');"
                                  "INSERT INTO tbPatient (IDNum, HospNum, AdmDate) VALUES ('200', 'H2', '2024-02-01');"
                                  "UPDATE tbPatient SET DcrDate = '2024-02-02' WHERE IDNum = '100';"
                                  "UPDATE tbMaster SET LastName = 'UNO' WHERE HospNum = 'H1'"),
                  SQLITE_OK)
            << admissions.LastError();
        testsupport::OtherProgram users(folder.path() / "Password.db");
        ASSERT_EQ(users.Exec("UPDATE tbPasswordMaster SET LastName = 'RENAMED' WHERE EmployeeID = 'CLERK'"), SQLITE_OK)
            << users.LastError();
    }
    EXPECT_EQ(Notes(e), "6+2");
    e.RunStatement("Medicare..Medic_ListsFollowWrites");
    // The list's first page waits for the kept rows only: the notes go once the list is shown.
    EXPECT_EQ(Notes(e), "6+2");
    EXPECT_EQ(Confined(e), "200 TWO,BEN; 102 UNO,ANA");
    EXPECT_EQ(One(e, "SELECT LastName || '/' || ComputedBy FROM main.tbMedListed WHERE List = 3"), "UNO/RENAMED, ONE");
    e.RunStatement("Medicare..Medic_ListsFollowedNotesRemove");
    EXPECT_EQ(Notes(e), "0+0");

    // The Computed list's routine follows too; with nothing noted it writes nothing.
    {
        testsupport::OtherProgram admissions(folder.path() / "Patient_Data.db");
        ASSERT_EQ(admissions.Exec("UPDATE tbMaster SET FirstName = 'ANNA' WHERE HospNum = 'H1'"), SQLITE_OK);
    }
    const auto* computed = db::FindQueryProcedure("Medic_PatientComputedInOutList");
    ASSERT_NE(computed, nullptr);
    (*computed)(e, {rt::Value(""), rt::Value("1"), rt::Value("0"), rt::Value("0")});
    EXPECT_EQ(One(e, "SELECT FirstName FROM main.tbMedListed WHERE List = 3"), "ANNA");
    e.RunStatement("Medicare..Medic_ListsFollowedNotesRemove");
    EXPECT_EQ(Notes(e), "0+0");
    const std::string changes = One(e, "SELECT total_changes()");
    (*computed)(e, {rt::Value(""), rt::Value("1"), rt::Value("0"), rt::Value("0")});
    e.RunStatement("Medicare..Medic_ListsFollowedNotesRemove");
    EXPECT_EQ(One(e, "SELECT total_changes()"), changes);

    // A noting trigger missing (or made by another version) is laid again by the next opening.
    e.Exec("DROP TRIGGER patient_data.tr_tbMaster_Written_u");
    db::Engine again(folder.path());
    {
        testsupport::OtherProgram admissions(folder.path() / "Patient_Data.db");
        ASSERT_EQ(admissions.Exec("UPDATE tbMaster SET LastName = 'EINS' WHERE HospNum = 'H1'"), SQLITE_OK);
    }
    EXPECT_EQ(Notes(again), "2+0");
}

// Another program may write while the lists follow what it wrote before (the follow does not hold its files
// for the whole of its work): what it notes meanwhile is not removed with the notes followed, and the next
// reading follows it.
TEST(ListsKeptReady, NotesWrittenWhileTheListsFollowStayForTheNextReading) {
    dbtest::TempFolder folder;
    auto opened = LaidDownAndOpened(folder);
    db::Engine& e = *opened;
    e.Exec("INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName) VALUES ('H1', 'ONE', 'ANA'), "
           "('H2', 'TWO', 'BEN');"
           "INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate) VALUES ('100', 'H1', '2024-01-01')");
    {
        testsupport::OtherProgram admissions(folder.path() / "Patient_Data.db");
        ASSERT_EQ(admissions.Exec("UPDATE tbMaster SET LastName = 'UNO' WHERE HospNum = 'H1'"), SQLITE_OK)
            << admissions.LastError();
    }
    // Stands for the other program's admission of H2 landing while the kept rows are written: the admission
    // is on file but not kept yet, and its note is written as the follow keeps 100 (the program's own
    // notes, dropped as they are made, are not dropped here: this note stands for another program's).
    e.Exec("INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate) VALUES ('200', 'H2', '2024-02-01')");
    e.Exec("DELETE FROM main.tbMedListed WHERE IDNum = '200'");
    e.Exec("DROP TRIGGER temp.tr_tbWrittenPatients_own");
    e.Exec("CREATE TEMP TRIGGER tr_test_meanwhile AFTER INSERT ON main.tbMedListed WHEN NEW.IDNum = '100' BEGIN "
           "INSERT INTO tbWrittenPatients (IDNum, HospNum) VALUES ('200', NULL); END");

    ReadAKeptList(e);
    EXPECT_EQ(Confined(e), "100 UNO,ANA");
    EXPECT_EQ(Notes(e), "1+0"); // the note written meanwhile
    e.Exec("DROP TRIGGER temp.tr_test_meanwhile");
    ReadAKeptList(e);
    EXPECT_EQ(Notes(e), "0+0");
    EXPECT_EQ(Confined(e), "200 TWO,BEN; 100 UNO,ANA");
}

// The notes a list's reading followed are removed after its first page: by the window once the page is shown
// (here between the first row read and the rest, the list's statement still open), else by the next reading
// before it follows anything, which then keeps none of those claims again. Another workstation that followed
// and removed the same notes meanwhile frees their row numbers for notes written since: those stay.
TEST(ListsKeptReady, TheNotesFollowedAreRemovedAfterTheFirstPageAndOnlyThose) {
    dbtest::TempFolder folder;
    const std::string patients = "('H1', 'ONE', 'ANA'), ('H2', 'TWO', 'BEN'), ('H3', 'THREE', 'CARL')";
    const std::string admissions = "('100', 'H1', '2024-01-01'), ('200', 'H2', '2024-01-01')";
    auto opened = LaidDownAndOpened(folder);
    db::Engine& e = *opened;
    e.Exec("INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName) VALUES " + patients +
           "; INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate) VALUES " + admissions);
    auto otherProgramWrites = [&](const std::string& sql) {
        testsupport::OtherProgram admissions(folder.path() / "Patient_Data.db");
        ASSERT_EQ(admissions.Exec(sql), SQLITE_OK) << admissions.LastError();
    };

    // Nobody removed them: the next reading does, and does not keep their claims again.
    otherProgramWrites("UPDATE tbMaster SET LastName = 'UNO' WHERE HospNum = 'H1'");
    e.RunStatement("Medicare..Medic_ListsFollowWrites");
    EXPECT_EQ(Confined(e), "200 TWO,BEN; 100 UNO,ANA");
    EXPECT_EQ(Notes(e), "2+0");
    e.Exec("UPDATE main.tbMedListed SET FirstName = 'KEPT' WHERE IDNum = '100'");
    e.RunStatement("Medicare..Medic_ListsFollowWrites");
    EXPECT_EQ(Notes(e), "0+0");
    EXPECT_EQ(Confined(e), "200 TWO,BEN; 100 UNO,KEPT");
    e.RunStatement("Medicare..Medic_ListsFollowedNotesRemove"); // nothing left to remove
    EXPECT_EQ(Notes(e), "0+0");

    // Removed while the list's statement is read: its rows all come, the notes go.
    otherProgramWrites("INSERT INTO tbPatient (IDNum, HospNum, AdmDate) VALUES ('300', 'H3', '2024-02-01')");
    e.RunStatement("Medicare..Medic_ListsFollowWrites");
    {
        db::Cursor rows = e.OpenCursor("SELECT IDNum FROM Medicare..tbMedListed WHERE List = 1 ORDER BY IDNum");
        const db::Recordset first = rows.Read(1);
        ASSERT_EQ(first.RecordCount(), 1);
        e.RunStatement("Medicare..Medic_ListsFollowedNotesRemove");
        const db::Recordset all = rows.ReadAll(); // the first row with the rest
        EXPECT_EQ(all.RecordCount(), 3);
    }
    EXPECT_EQ(Notes(e), "0+0");

    // Another workstation follows and removes the same notes first; a note written since takes a freed row
    // number: this workstation's removal leaves it, and the next reading follows it.
    otherProgramWrites("UPDATE tbMaster SET FirstName = 'BENNY' WHERE HospNum = 'H2'");
    e.RunStatement("Medicare..Medic_ListsFollowWrites");
    {
        db::Engine workstation(folder.path());
        ReadAKeptList(workstation);
    }
    EXPECT_EQ(Notes(e), "0+0");
    otherProgramWrites("UPDATE tbMaster SET FirstName = 'CARLO' WHERE HospNum = 'H3'");
    ASSERT_EQ(Notes(e), "2+0");
    e.RunStatement("Medicare..Medic_ListsFollowedNotesRemove");
    EXPECT_EQ(Notes(e), "2+0");
    ReadAKeptList(e);
    EXPECT_EQ(Notes(e), "0+0");
    EXPECT_EQ(Confined(e), "300 THREE,CARLO; 200 TWO,BENNY; 100 UNO,KEPT");
}

// The lists filled anew at an opening take in every note; the last note's number stays taken, so a note
// written afterwards never gets the number of one a workstation followed before.
TEST(ListsKeptReady, AFillAtOpeningKeepsTheNotesNumbersTaken) {
    dbtest::TempFolder folder;
    LaidDownAndOpened(folder).reset();
    {
        testsupport::OtherProgram admissions(folder.path() / "Patient_Data.db");
        ASSERT_EQ(admissions.Exec("INSERT INTO tbMaster (HospNum, LastName, FirstName) VALUES ('H1', 'ONE', 'ANA');"
                                  "INSERT INTO tbPatient (IDNum, HospNum, AdmDate) VALUES ('100', 'H1', '2024-01-01')"),
                  SQLITE_OK)
            << admissions.LastError();
        testsupport::OtherProgram medicare(folder.path() / "Medicare.db");
        ASSERT_EQ(medicare.Exec("INSERT INTO tbMedListedFill (FillPending) VALUES (1)"), SQLITE_OK) << medicare.LastError();
    }
    db::Engine e(folder.path());
    EXPECT_EQ(Confined(e), "100 ONE,ANA");
    EXPECT_EQ(Notes(e), "0+0");
    {
        testsupport::OtherProgram admissions(folder.path() / "Patient_Data.db");
        ASSERT_EQ(admissions.Exec("UPDATE tbMaster SET FirstName = 'ANNA' WHERE HospNum = 'H1'"), SQLITE_OK);
    }
    EXPECT_EQ(One(e, "SELECT min(rowid) FROM patient_data.tbWrittenPatients WHERE HospNum IS NOT NULL"), "3");
}

// A data folder whose kept rows went stale before the files noted other programs' writes is set right when
// this program opens it.
TEST(ListsKeptReady, AnOlderFoldersStaleRowsAreSetRightWhenItIsOpened) {
    dbtest::TempFolder folder;
    WriteOlderFolder(folder.path(), "-- step 128",
                     "INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName) VALUES ('H1', 'ONE', 'ANA');"
                     "INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate) VALUES ('100', 'H1', '2024-01-01')");
    {
        testsupport::OtherProgram admissions(folder.path() / "Patient_Data.db");
        ASSERT_EQ(admissions.Exec("INSERT INTO tbPatient (IDNum, HospNum, AdmDate) VALUES ('101', 'H1', '2024-02-01');"
                                  "UPDATE tbMaster SET LastName = 'UNO' WHERE HospNum = 'H1'"),
                  SQLITE_OK)
            << admissions.LastError();
    }
    db::Engine e(folder.path());
    EXPECT_EQ(Confined(e), "100 UNO,ANA; 101 UNO,ANA");
    EXPECT_EQ(Notes(e), "0+0");
}

} // namespace

namespace {

// The row marks kept for each listed claim: "List IDNum tag-date filed", in the lists' order.
std::string KeptMarks(db::Engine& e) {
    auto rs = e.Query("SELECT List, IDNum, ifnull(substr(TagDate, 1, 10), '-'), ifnull(Filed, '-') FROM "
                      "main.tbMedListed WHERE List IN (3, 4) ORDER BY List, IDNum");
    std::string text;
    for (; !rs.IsEOF(); rs.MoveNext())
        text += (text.empty() ? "" : "; ") + rs.Fields(0).Text() + " " + rs.Fields(1).Text() + " " +
                rs.Fields(2).Text() + " " + rs.Fields(3).Text();
    return text;
}

} // namespace

// A data folder whose lists were kept before their row marks were gets the marks on its first opening.
TEST(ListsKeptReady, TheRowMarksAreFilledInWhenAnOlderFolderIsOpened) {
    dbtest::TempFolder folder;
    WriteOlderFolder(folder.path(), "-- step 80",
                     "INSERT INTO patient_data.tbMaster (HospNum, LastName) VALUES ('H1', 'ONE');"
                     "INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate) VALUES ('100', 'H1', "
                     "'2024-01-01'), ('101', 'H1', '2024-02-01'), ('102', 'H1', '2024-03-01');"
                     "INSERT INTO main.tbMedActual (IDNum, UserID) VALUES ('100', 'CLERK'), ('101', 'CLERK');"
                     "INSERT INTO main.tbMedPatient (IDNum, HospNum, TransmittalNum, TagTransmittal, TransDate, "
                     "isFiled) VALUES ('100', 'H1', NULL, 0, '2024-01-05', 1), ('101', 'H1', 'T1', 1, "
                     "'2024-02-05', 0), ('102', 'H1', 'T1', 0, NULL, NULL)");
    db::Engine e(folder.path());
    EXPECT_EQ(KeptMarks(e), "3 100 - 1; 4 101 2024-02-05 -; 4 102 - -");
    // From now on the triggers keep them.
    e.Exec("UPDATE main.tbMedPatient SET isFiled = 1 WHERE IDNum = '102'");
    EXPECT_EQ(KeptMarks(e), "3 100 - 1; 4 101 2024-02-05 -; 4 102 - 1");
}

// A data folder written before the In-Patient list was kept gets its admissions on its first opening, with
// their Claim Form 1 marks, and the Computed and Posted lists' claims as they were.
TEST(ListsKeptReady, TheInPatientListIsFilledInWhenAnOlderFolderIsOpened) {
    dbtest::TempFolder folder;
    WriteOlderFolder(folder.path(), "-- step 119",
                     "INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName) VALUES ('H1', 'ONE', 'ANA'), "
                     "('H2', 'TWO', 'BEN');"
                     "INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES "
                     "('100', 'H1', '2024-01-01', NULL), ('101', 'H2', '2024-02-01', NULL), "
                     "('102', 'H2', '2024-01-01', '2024-01-05'), ('103', 'H9', '2024-03-01', NULL);"
                     "INSERT INTO main.tbMedForm1 (IDNum) VALUES ('101'), ('102');"
                     "INSERT INTO main.tbMedActual (IDNum, UserID) VALUES ('100', 'CLERK')");
    db::Engine e(folder.path());
    auto rs = e.Query("SELECT List, IDNum, LastName, HasForm1 FROM main.tbMedListed ORDER BY List, IDNum");
    std::string kept;
    for (; !rs.IsEOF(); rs.MoveNext())
        kept += (kept.empty() ? "" : "; ") + rs.Fields(0).Text() + " " + rs.Fields(1).Text() + " " +
                rs.Fields(2).Text() + " " + (rs.Fields(3).IsNull() ? std::string("-") : rs.Fields(3).Text());
    EXPECT_EQ(kept, "1 100 ONE 0; 1 101 TWO 1; 3 100 ONE -");
    EXPECT_TRUE(e.Query("SELECT 1 FROM main.tbMedListedFill").IsEOF());
}

// A data folder written before the Discharge list's names and birth dates were kept gets them on its first
// opening, and the In-Patient list walks the kept rows' index alone (the in-patients' own index is gone).
TEST(ListsKeptReady, TheDischargeListsNamesAreFilledInWhenAnOlderFolderIsOpened) {
    dbtest::TempFolder folder;
    WriteOlderFolder(folder.path(), "-- step 129",
                     "INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate) VALUES "
                     "('H1', 'ONE', 'ANA', 'B', '1980-05-17 00:00:00'), ('H2', 'TWO', NULL, NULL, NULL);"
                     "INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES "
                     "('100', 'H1', '2024-01-01', NULL), ('101', 'H1', '2023-01-01', '2023-01-05'), "
                     "('102', 'H2', '2023-02-01', '2023-02-03');"
                     "INSERT INTO main.tbMedForm1 (IDNum) VALUES ('100')");
    db::Engine e(folder.path());
    EXPECT_EQ(One(e, "SELECT ListName || '|' || ListBirthDate FROM patient_data.tbMaster WHERE HospNum = 'H1'"),
              "ONE, ANA B|05/17/1980");
    EXPECT_EQ(One(e, "SELECT ListName || '|' || ListBirthDate FROM patient_data.tbMaster WHERE HospNum = 'H2'"), "TWO,|");
    EXPECT_EQ(One(e, "SELECT count(*) FROM sqlite_master WHERE name = 'ix_tbMedListed_Confined'"), "0");
    EXPECT_EQ(One(e, "SELECT IDNum || ' ' || HasForm1 FROM main.tbMedListed WHERE List = 1"), "100 1");
}
