// The Computed, Posted and In-Patient lists' kept rows (tbMedListed) on the embedded engine and on the server: the
// triggers keep them through every write in the writing transaction, the first opening fills them once, and
// what they hold is always what a fill from scratch gives.
#include <gtest/gtest.h>

#include <future>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DbFixture.h"
#include "platform/db/Connection.h"
#include "platform/db/CopyToServer.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "platform/db/Schema.h"

namespace {

class ListsKept : public dbtest::BothBackends {
protected:
    std::unique_ptr<db::Connection> OpenProgram() { return Open(db::EmbeddedSchema()); }

    // The claims of the Computed (3) and Posted (4) lists in their order: "3 100 ONE,ANA; ...".
    static std::string Listed(db::Engine& e) {
        auto rs = e.Query("SELECT List, IDNum, coalesce(LastName, '-'), coalesce(FirstName, '-') FROM main.tbMedListed "
                          "WHERE List IN (3, 4) ORDER BY List, coalesce(LastName, ''), coalesce(FirstName, ''), IDNum");
        std::string out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out += (out.empty() ? "" : "; ") + rs.Fields(0).Text() + " " + rs.Fields(1).Text() + " " +
                   rs.Fields(2).Text() + "," + rs.Fields(3).Text();
        return out;
    }

    // The In-Patient list's kept admissions in its order, each with its Claim Form 1 mark: "100 ONE,ANA 1; ...".
    static std::string Confined(db::Engine& e) {
        auto rs = e.Query("SELECT IDNum, LastName, FirstName, HasForm1 FROM main.tbMedListed WHERE List = 1 "
                          "ORDER BY LastName, FirstName, IDNum");
        std::string out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out += (out.empty() ? "" : "; ") + rs.Fields(0).Text() + " " + rs.Fields(1).Text() + "," +
                   rs.Fields(2).Text() + " " + rs.Fields(3).Text();
        return out;
    }

    // Every kept row, every column, in the key's order.
    static std::string Kept(db::Engine& e) {
        auto rs = e.Query("SELECT * FROM main.tbMedListed ORDER BY List, IDNum, Kind");
        std::string out;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            for (int k = 0; k < rs.FieldCount(); ++k)
                out += (rs.Fields(k).IsNull() ? std::string("-") : rs.Fields(k).Text()) + "|";
            out += "\n";
        }
        return out;
    }

    // The row versions of the kept rows (the server's): "3 100 1|<version>" a line.
    std::map<std::string, std::string> Versions(db::Engine& e) {
        std::map<std::string, std::string> out;
        if (!OnServer()) return out;
        for (auto rs = e.Query("SELECT List, IDNum, Kind, CAST(xmin AS text) FROM main.tbMedListed");
             !rs.IsEOF(); rs.MoveNext())
            out[rs.Fields(1).Text() + " " + rs.Fields(0).Text() + " " + rs.Fields(2).Text()] =
                rs.Fields(3).Text();
        return out;
    }
    // The claims whose kept rows were written (or newly kept) since `before`, in order: "100 101".
    std::string WrittenSince(db::Engine& e, const std::map<std::string, std::string>& before) {
        std::set<std::string> claims;
        for (const auto& [row, version] : Versions(e)) {
            auto was = before.find(row);
            if (was == before.end() || was->second != version) claims.insert(row.substr(0, row.find(' ')));
        }
        std::string out;
        for (const auto& id : claims)
            out += (out.empty() ? "" : " ") + id;
        return out;
    }

    // What a fill from scratch keeps, as the first opening after the table was made fills it (another
    // workstation opening now).
    std::string FilledFromScratch(db::Engine& e) {
        e.Exec("INSERT INTO main.tbMedListedFill (FillPending) VALUES (1)");
        auto other = OpenProgram();
        EXPECT_TRUE(other->engine().Query("SELECT 1 FROM main.tbMedListedFill").IsEOF());
        return Kept(other->engine());
    }
};

// The claims and their names follow every write, as a fill from scratch would keep them; a write undone
// takes its kept rows with it.
TEST_P(ListsKept, TheListedClaimsAndTheirNamesFollowEveryWrite) {
    auto c = OpenProgram();
    auto& e = c->engine();
    e.Exec("INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName) VALUES ('H1', 'ONE', 'ANA'), "
           "('H2', 'TWO', 'BEN');"
           "INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate) VALUES ('100', 'H1', '2024-01-01');"
           "INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, AdmDate) VALUES ('200B', 'H2', '2024-01-01')");
    struct Step {
        const char* sql;
        const char* listed;
    } steps[] = {
        // A computation row no clerk saved is no computation yet.
        {"INSERT INTO main.tbMedActual (IDNum, UserID) VALUES ('100', '')", ""},
        {"UPDATE main.tbMedActual SET UserID = 'CLERK', LastComputed = '2024-01-03 08:00:00' WHERE IDNum = '100'",
         "3 100 ONE,ANA"},
        {"INSERT INTO main.tbMedActual (IDNum, UserID) VALUES ('200B', 'CLERK')", "3 100 ONE,ANA; 3 200B TWO,BEN"},
        // A computation of no admission or visit is listed nowhere.
        {"INSERT INTO main.tbMedActual (IDNum, UserID) VALUES ('999', 'CLERK')", "3 100 ONE,ANA; 3 200B TWO,BEN"},
        // Saved by the entry: the claim record alone lists nothing more.
        {"INSERT INTO main.tbMedPatient (IDNum, HospNum) VALUES ('100', 'H1')", "3 100 ONE,ANA; 3 200B TWO,BEN"},
        // Tagged and filed: the marks follow (the rows stay).
        {"UPDATE main.tbMedPatient SET TagTransmittal = 1, TransDate = '2024-01-04', isFiled = 1 WHERE IDNum = '100'",
         "3 100 ONE,ANA; 3 200B TWO,BEN"},
        // Posted: from the Computed list to the Posted list, and back when the posting is undone.
        {"UPDATE main.tbMedPatient SET TransmittalNum = 'T1' WHERE IDNum = '100'", "3 200B TWO,BEN; 4 100 ONE,ANA"},
        {"UPDATE main.tbMedPatient SET TransmittalNum = '' WHERE IDNum = '100'", "3 100 ONE,ANA; 3 200B TWO,BEN"},
        {"UPDATE main.tbMedPatient SET TransmittalNum = 'T1' WHERE IDNum = '100'", "3 200B TWO,BEN; 4 100 ONE,ANA"},
        // The patient renamed: his claims move in the order.
        {"UPDATE patient_data.tbMaster SET LastName = 'ZED' WHERE HospNum = 'H1'", "3 200B TWO,BEN; 4 100 ZED,ANA"},
        // The admission moved to another patient.
        {"UPDATE patient_data.tbPatient SET HospNum = 'H2' WHERE IDNum = '100'", "3 200B TWO,BEN; 4 100 TWO,BEN"},
        // A direct filer's claim is on the Posted list from the start, under its own hospital number.
        {"INSERT INTO main.tbMedPatient (IDNum, HospNum) VALUES ('300D', 'H1')",
         "3 200B TWO,BEN; 4 100 TWO,BEN; 4 300D ZED,ANA"},
        {"DELETE FROM main.tbMedActual WHERE IDNum = '200B'", "4 100 TWO,BEN; 4 300D ZED,ANA"},
        // A patient's record removed and written again.
        {"DELETE FROM patient_data.tbMaster WHERE HospNum = 'H2'", "4 100 -,-; 4 300D ZED,ANA"},
        {"INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName) VALUES ('H2', 'ABE', 'CID')",
         "4 100 ABE,CID; 4 300D ZED,ANA"},
        {"UPDATE main.tbMedPatient SET IDNum = '301D' WHERE IDNum = '300D'", "4 100 ABE,CID; 4 301D ZED,ANA"},
        {"DELETE FROM main.tbMedPatient WHERE IDNum = '301D'", "4 100 ABE,CID"},
        // Without its admission the claim is named by its own hospital number.
        {"DELETE FROM patient_data.tbPatient WHERE IDNum = '100'", "4 100 ZED,ANA"},
    };
    for (const auto& s : steps) {
        e.Exec(s.sql);
        EXPECT_EQ(Listed(e), s.listed) << s.sql;
        // Every column of every kept row as a fill from scratch gives it (the marks, the dates, the names).
        EXPECT_EQ(Kept(e), FilledFromScratch(e)) << s.sql;
    }

    // A save undone takes its kept rows with it.
    const std::string before = Kept(e);
    c->BeginTrans();
    e.Exec("UPDATE main.tbMedPatient SET TransmittalNum = '' WHERE IDNum = '100'");
    e.Exec("INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate) VALUES ('100', 'H2', '2024-01-01')");
    EXPECT_EQ(Listed(e), "3 100 ABE,CID");
    c->RollbackTrans();
    EXPECT_EQ(Kept(e), before);
    EXPECT_EQ(Listed(e), "4 100 ZED,ANA");
}

// The In-Patient list's admissions follow every write of an admission, of its patient and of its Claim Form
// 1, as a fill from scratch would keep them: an admission is listed while it is not discharged and its patient
// is on file (found without regard to case, as the patients' file is searched).
TEST_P(ListsKept, TheInPatientListFollowsEveryWriteOfAnAdmissionItsPatientAndItsForm) {
    auto c = OpenProgram();
    auto& e = c->engine();
    e.Exec("INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName) VALUES ('H1', 'ONE', 'ANA'), "
           "('H2', 'TWO', 'BEN');"
           "INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES "
           "('100', 'H1', '2024-01-01', NULL), ('101', 'H2', '2024-01-02', NULL), "
           "('102', 'H1', '2023-05-01', '2023-05-04')");
    ASSERT_EQ(Confined(e), "100 ONE,ANA 0; 101 TWO,BEN 0");
    struct Step {
        const char* sql;
        const char* confined;
    } steps[] = {
        // Admitted before the patient is on file: listed once he is.
        {"INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate) VALUES ('103', 'H9', '2024-01-03')",
         "100 ONE,ANA 0; 101 TWO,BEN 0"},
        {"INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName) VALUES ('H9', 'ALDA', 'CY')",
         "103 ALDA,CY 0; 100 ONE,ANA 0; 101 TWO,BEN 0"},
        // The Claim Form 1 entered, moved to another admission, removed.
        {"INSERT INTO main.tbMedForm1 (IDNum, Form1User) VALUES ('100', 'CLERK')",
         "103 ALDA,CY 0; 100 ONE,ANA 1; 101 TWO,BEN 0"},
        {"UPDATE main.tbMedForm1 SET IDNum = '101' WHERE IDNum = '100'", "103 ALDA,CY 0; 100 ONE,ANA 0; 101 TWO,BEN 1"},
        {"UPDATE main.tbMedForm1 SET Form1User = 'OTHER'", "103 ALDA,CY 0; 100 ONE,ANA 0; 101 TWO,BEN 1"},
        {"DELETE FROM main.tbMedForm1", "103 ALDA,CY 0; 100 ONE,ANA 0; 101 TWO,BEN 0"},
        // A form for an admission already discharged marks nothing.
        {"INSERT INTO main.tbMedForm1 (IDNum) VALUES ('102'), ('103')", "103 ALDA,CY 1; 100 ONE,ANA 0; 101 TWO,BEN 0"},
        // Discharged, and the discharge undone.
        {"UPDATE patient_data.tbPatient SET DcrDate = '2024-01-09' WHERE IDNum IN ('101', '103')", "100 ONE,ANA 0"},
        {"UPDATE patient_data.tbPatient SET DcrDate = NULL WHERE IDNum IN ('101', '102', '103')",
         "103 ALDA,CY 1; 100 ONE,ANA 0; 102 ONE,ANA 1; 101 TWO,BEN 0"},
        // The account and the admission date follow (the fill's comparison below sees them).
        {"UPDATE patient_data.tbPatient SET AccountNum = 'A-100', AdmDate = '2024-01-05' WHERE IDNum = '100'",
         "103 ALDA,CY 1; 100 ONE,ANA 0; 102 ONE,ANA 1; 101 TWO,BEN 0"},
        // The patient renamed: his admissions move in the order.
        {"UPDATE patient_data.tbMaster SET LastName = 'ZED' WHERE HospNum = 'H1'",
         "103 ALDA,CY 1; 101 TWO,BEN 0; 100 ZED,ANA 0; 102 ZED,ANA 1"},
        // An admission's patient number written in another case is the same patient.
        {"UPDATE patient_data.tbPatient SET HospNum = 'h9' WHERE IDNum = '103'",
         "103 ALDA,CY 1; 101 TWO,BEN 0; 100 ZED,ANA 0; 102 ZED,ANA 1"},
        // The patient's number changed on his record: his admissions are no longer his.
        {"UPDATE patient_data.tbMaster SET HospNum = 'H8' WHERE HospNum = 'H9'",
         "101 TWO,BEN 0; 100 ZED,ANA 0; 102 ZED,ANA 1"},
        {"UPDATE patient_data.tbPatient SET HospNum = 'H8' WHERE IDNum = '103'",
         "103 ALDA,CY 1; 101 TWO,BEN 0; 100 ZED,ANA 0; 102 ZED,ANA 1"},
        // An admission moved to another patient, renumbered, removed; a patient's record removed.
        {"UPDATE patient_data.tbPatient SET HospNum = 'H2' WHERE IDNum = '100'",
         "103 ALDA,CY 1; 100 TWO,BEN 0; 101 TWO,BEN 0; 102 ZED,ANA 1"},
        {"UPDATE patient_data.tbPatient SET IDNum = '104' WHERE IDNum = '102'",
         "103 ALDA,CY 1; 100 TWO,BEN 0; 101 TWO,BEN 0; 104 ZED,ANA 0"},
        {"DELETE FROM patient_data.tbPatient WHERE IDNum = '104'", "103 ALDA,CY 1; 100 TWO,BEN 0; 101 TWO,BEN 0"},
        {"DELETE FROM patient_data.tbMaster WHERE HospNum = 'H2'", "103 ALDA,CY 1"},
    };
    for (const auto& s : steps) {
        e.Exec(s.sql);
        EXPECT_EQ(Confined(e), s.confined) << s.sql;
        EXPECT_EQ(Kept(e), FilledFromScratch(e)) << s.sql;
    }

    // A save undone takes its kept rows with it.
    const std::string before = Kept(e);
    c->BeginTrans();
    e.Exec("UPDATE patient_data.tbPatient SET DcrDate = '2024-02-01'");
    e.Exec("INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName) VALUES ('H2', 'TWO', 'BEN')");
    EXPECT_EQ(Confined(e), "");
    c->RollbackTrans();
    EXPECT_EQ(Kept(e), before);
    EXPECT_EQ(Confined(e), "103 ALDA,CY 1");
}

// Statements of many rows (a transmittal's numbering, a patient's admissions moved, claims deleted together)
// keep every claim they touched, as a fill from scratch would; a statement of other columns keeps nothing
// again. On the server, where a trigger runs once for each statement, the kept rows written are those of the
// claims touched alone.
TEST_P(ListsKept, StatementsOfManyRowsKeepEveryClaimTheyTouch) {
    auto c = OpenProgram();
    auto& e = c->engine();
    e.Exec(
        "INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName) VALUES ('H1', 'ONE', 'ANA'), "
        "('H2', 'TWO', 'BEN'), ('H3', 'THREE', 'CAL');"
        "INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate) VALUES ('100', 'H1', '2024-01-01'), "
        "('101', 'H2', '2024-01-02'), ('102', 'H3', '2024-01-03'), ('103', 'H1', '2024-01-04');"
        "INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, AdmDate) VALUES ('200B', 'H2', '2024-01-05');"
        "INSERT INTO main.tbMedActual (IDNum, UserID) VALUES ('100', 'CLERK'), ('101', 'CLERK'), "
        "('102', 'CLERK'), ('103', 'CLERK'), ('200B', 'CLERK');"
        "INSERT INTO main.tbMedPatient (IDNum, HospNum) VALUES ('100', 'H1'), ('101', 'H2'), ('102', 'H3'), "
        "('103', 'H1'), ('200B', 'H2')");
    ASSERT_EQ(Listed(e), "3 100 ONE,ANA; 3 103 ONE,ANA; 3 102 THREE,CAL; 3 101 TWO,BEN; 3 200B TWO,BEN");
    struct Step {
        const char* sql;
        const char* listed;
        const char* written; // the claims whose kept rows the server's triggers write (nullptr: not asked)
    } steps[] = {
        // Numbered on a transmittal together.
        {"UPDATE main.tbMedPatient SET TransmittalNum = 'T1', TransDate = '2024-06-14 00:00:00', "
         "TagTransmittal = 1 "
         "WHERE IDNum IN ('100', '101', '102')",
         "3 103 ONE,ANA; 3 200B TWO,BEN; 4 100 ONE,ANA; 4 102 THREE,CAL; 4 101 TWO,BEN", "100 101 102"},
        // Other columns of every claim: nothing is kept again.
        {"UPDATE main.tbMedPatient SET Street = '1 RIZAL ST.', Barangay = 'POBLACION'",
         "3 103 ONE,ANA; 3 200B TWO,BEN; 4 100 ONE,ANA; 4 102 THREE,CAL; 4 101 TWO,BEN", ""},
        {"UPDATE patient_data.tbPatient SET DoctorID = 'D0001'",
         "3 103 ONE,ANA; 3 200B TWO,BEN; 4 100 ONE,ANA; 4 102 THREE,CAL; 4 101 TWO,BEN", ""},
        // A watched column written for three claims, changed for one of them.
        {"UPDATE main.tbMedPatient SET TagTransmittal = 1 WHERE IDNum IN ('100', '101', '103')",
         "3 103 ONE,ANA; 3 200B TWO,BEN; 4 100 ONE,ANA; 4 102 THREE,CAL; 4 101 TWO,BEN", "103"},
        // Two admissions moved to another patient.
        {"UPDATE patient_data.tbPatient SET HospNum = 'H3' WHERE IDNum IN ('100', '103')",
         "3 103 THREE,CAL; 3 200B TWO,BEN; 4 100 THREE,CAL; 4 102 THREE,CAL; 4 101 TWO,BEN", "100 103"},
        // Two claim records renumbered: the old numbers go back to the Computed list, the new ones are
        // posted.
        {"UPDATE main.tbMedPatient SET IDNum = IDNum || 'R' WHERE IDNum IN ('101', '102')",
         "3 102 THREE,CAL; 3 103 THREE,CAL; 3 101 TWO,BEN; 3 200B TWO,BEN; 4 100 THREE,CAL; 4 102R "
         "THREE,CAL; "
         "4 101R TWO,BEN",
         "101 101R 102 102R"},
        // Two patients renamed.
        {"UPDATE patient_data.tbMaster SET LastName = LastName || 'S' WHERE HospNum IN ('H2', 'H3')",
         "3 102 THREES,CAL; 3 103 THREES,CAL; 3 101 TWOS,BEN; 3 200B TWOS,BEN; 4 100 THREES,CAL; "
         "4 102R THREES,CAL; 4 101R TWOS,BEN",
         "100 101 101R 102 102R 103 200B"},
        // Their first names' case changed, and back: the lists show names as written.
        {"UPDATE patient_data.tbMaster SET FirstName = lower(FirstName) WHERE HospNum IN ('H2', 'H3')",
         "3 102 THREES,cal; 3 103 THREES,cal; 3 101 TWOS,ben; 3 200B TWOS,ben; 4 100 THREES,cal; "
         "4 102R THREES,cal; 4 101R TWOS,ben",
         "100 101 101R 102 102R 103 200B"},
        {"UPDATE patient_data.tbMaster SET FirstName = upper(FirstName) WHERE HospNum IN ('H2', 'H3')",
         "3 102 THREES,CAL; 3 103 THREES,CAL; 3 101 TWOS,BEN; 3 200B TWOS,BEN; 4 100 THREES,CAL; "
         "4 102R THREES,CAL; 4 101R TWOS,BEN",
         "100 101 101R 102 102R 103 200B"},
        // A claim record's number changed in case alone.
        {"UPDATE main.tbMedPatient SET IDNum = lower(IDNum) WHERE IDNum = '102R'",
         "3 102 THREES,CAL; 3 103 THREES,CAL; 3 101 TWOS,BEN; 3 200B TWOS,BEN; 4 100 THREES,CAL; "
         "4 102r THREES,CAL; 4 101R TWOS,BEN",
         "102r"},
        // The computations deleted: the admissions of two of them are kept again on the In-Patient list.
        {"DELETE FROM main.tbMedActual WHERE IDNum IN ('101', '102', '200B')",
         "3 103 THREES,CAL; 4 100 THREES,CAL; 4 102r THREES,CAL; 4 101R TWOS,BEN", "101 102"},
        {"INSERT INTO main.tbMedActual (IDNum, UserID) VALUES ('101', 'CLERK'), ('200B', 'CLERK')",
         "3 103 THREES,CAL; 3 101 TWOS,BEN; 3 200B TWOS,BEN; 4 100 THREES,CAL; 4 102r THREES,CAL; 4 101R "
         "TWOS,BEN",
         "101 200B"},
        {"DELETE FROM main.tbMedPatient WHERE IDNum IN ('101R', '102R')",
         "3 103 THREES,CAL; 3 101 TWOS,BEN; 3 200B TWOS,BEN; 4 100 THREES,CAL", ""},
        {"DELETE FROM patient_data.tbMaster WHERE HospNum IN ('H2', 'H3')",
         "3 101 -,-; 3 103 -,-; 3 200B -,-; 4 100 -,-", "100 101 103 200B"},
    };
    for (const auto& s : steps) {
        const auto before = Versions(e);
        e.Exec(s.sql);
        EXPECT_EQ(Listed(e), s.listed) << s.sql;
        if (OnServer() && s.written) {
            EXPECT_EQ(WrittenSince(e, before), s.written) << s.sql;
        }
        EXPECT_EQ(Kept(e), FilledFromScratch(e)) << s.sql;
    }

    // A statement of many rows undone takes its kept rows with it.
    const std::string before = Kept(e);
    c->BeginTrans();
    e.Exec("UPDATE main.tbMedPatient SET TransmittalNum = 'T2', TagTransmittal = 1");
    e.Exec("DELETE FROM main.tbMedActual");
    EXPECT_EQ(Listed(e), "4 100 -,-; 4 103 -,-; 4 200B -,-");
    c->RollbackTrans();
    EXPECT_EQ(Kept(e), before);
    EXPECT_EQ(Kept(e), FilledFromScratch(e));
}

// What the Computed and Posted lists show of each claim besides its patient: who computed it (his name from the
// users' file, else his code), its credit-memo mark and, posted, the kind of its number; "List IDNum by|memo|kind"
// in the key's order.
std::string Shown(db::Engine& e) {
    auto rs = e.Query("SELECT List, IDNum, coalesce(ComputedBy, '-'), coalesce(CAST(CreditMemo AS TEXT), '-'), "
                      "coalesce(CAST(ClaimKind AS TEXT), '-') FROM main.tbMedListed WHERE List IN (3, 4) "
                      "ORDER BY List, IDNum, Kind");
    std::string out;
    for (; !rs.IsEOF(); rs.MoveNext())
        out += (out.empty() ? "" : "; ") + rs.Fields(0).Text() + " " + rs.Fields(1).Text() + " " +
               rs.Fields(2).Text() + "|" + rs.Fields(3).Text() + "|" + rs.Fields(4).Text();
    return out;
}

// They are kept with the claim, and follow every write of the users' file, of the credit memos and of the claims,
// as a fill from scratch would keep them.
TEST_P(ListsKept, TheClerksNameTheCreditMemoAndTheKindFollowEveryWrite) {
    auto c = OpenProgram();
    auto& e = c->engine();
    e.Exec("INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName) VALUES ('H1', 'ONE', 'ANA');"
           "INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate) VALUES ('100', 'H1', '2024-01-01'), "
           "('101', 'H1', '2024-02-01');"
           "INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, AdmDate) VALUES ('200B', 'H1', '2024-01-05');"
           "INSERT INTO password.tbPasswordMaster (EmployeeID, LastName, FirstName) VALUES ('CLERK', 'CRUZ', 'ANA')");
    struct Step {
        const char* sql;
        const char* shown;
    } steps[] = {
        {"INSERT INTO main.tbMedActual (IDNum, UserID) VALUES ('100', 'CLERK'), ('101', 'NOBODY'), ('200B', 'clerk')",
         "3 100 CRUZ, ANA|0|-; 3 101 NOBODY|0|-; 3 200B CRUZ, ANA|0|-"},
        // The clerk renamed, the unknown user put on file, then taken off it again.
        {"UPDATE password.tbPasswordMaster SET LastName = 'DE LA CRUZ' WHERE EmployeeID = 'CLERK'",
         "3 100 DE LA CRUZ, ANA|0|-; 3 101 NOBODY|0|-; 3 200B DE LA CRUZ, ANA|0|-"},
        {"INSERT INTO password.tbPasswordMaster (EmployeeID, LastName, FirstName) VALUES ('NOBODY', 'REYES', 'BO')",
         "3 100 DE LA CRUZ, ANA|0|-; 3 101 REYES, BO|0|-; 3 200B DE LA CRUZ, ANA|0|-"},
        {"DELETE FROM password.tbPasswordMaster WHERE EmployeeID = 'NOBODY'",
         "3 100 DE LA CRUZ, ANA|0|-; 3 101 NOBODY|0|-; 3 200B DE LA CRUZ, ANA|0|-"},
        // Computed by another clerk.
        {"UPDATE main.tbMedActual SET UserID = 'NOBODY' WHERE IDNum = '100'",
         "3 100 NOBODY|0|-; 3 101 NOBODY|0|-; 3 200B DE LA CRUZ, ANA|0|-"},
        // A credit memo entered, moved to another claim (its number in another case), removed.
        {"INSERT INTO main.tbMedCM (IDNum, CMNumber) VALUES ('101', 'CM1')",
         "3 100 NOBODY|0|-; 3 101 NOBODY|1|-; 3 200B DE LA CRUZ, ANA|0|-"},
        {"UPDATE main.tbMedCM SET IDNum = '200b' WHERE CMNumber = 'CM1'",
         "3 100 NOBODY|0|-; 3 101 NOBODY|0|-; 3 200B DE LA CRUZ, ANA|1|-"},
        {"DELETE FROM main.tbMedCM", "3 100 NOBODY|0|-; 3 101 NOBODY|0|-; 3 200B DE LA CRUZ, ANA|0|-"},
        // Posted: the kind of each number; a direct filer's claim.
        {"INSERT INTO main.tbMedPatient (IDNum, HospNum, TransmittalNum) VALUES ('100', 'H1', 'T1'), "
         "('200B', 'H1', 'T1'), ('300D', 'H1', NULL), ('P400', 'H1', 'T1')",
         "3 101 NOBODY|0|-; 4 100 -|-|1; 4 200B -|-|2; 4 300D -|-|3; 4 P400 -|-|2"},
    };
    for (const auto& st : steps) {
        e.Exec(st.sql);
        EXPECT_EQ(Shown(e), st.shown) << st.sql;
        EXPECT_EQ(Kept(e), FilledFromScratch(e)) << st.sql;
    }
}

// The first opening fills the kept claims once; two workstations opening at once fill them once between them,
// and what is kept afterwards is the triggers' work alone.
TEST_P(ListsKept, TheFirstOpeningFillsTheKeptClaimsOnce) {
    auto c = OpenProgram();
    auto& e = c->engine();
    e.Exec("INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName) VALUES ('H1', 'ONE', 'ANA');"
           "INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate) VALUES ('100', 'H1', '2024-01-01'), "
           "('101', 'H1', '2024-02-01');"
           "INSERT INTO main.tbMedActual (IDNum, UserID) VALUES ('100', 'CLERK'), ('101', 'CLERK');"
           "INSERT INTO main.tbMedPatient (IDNum, HospNum, TransmittalNum) VALUES ('101', 'H1', 'T1')");
    // Kept rows lost (as a folder of a program before them would be), and the fill asked for.
    e.Exec("DELETE FROM main.tbMedListed; INSERT INTO main.tbMedListedFill (FillPending) VALUES (1)");
    auto open = [&] { return OpenProgram(); };
    auto a = std::async(std::launch::async, open);
    auto b = std::async(std::launch::async, open);
    auto first = a.get();
    auto second = b.get();
    EXPECT_EQ(Listed(e), "3 100 ONE,ANA; 4 101 ONE,ANA");
    EXPECT_TRUE(e.Query("SELECT 1 FROM main.tbMedListedFill").IsEOF());
    // Filled once: a kept row taken away stays away on the next opening.
    e.Exec("DELETE FROM main.tbMedListed WHERE IDNum = '100'");
    auto third = OpenProgram();
    EXPECT_EQ(Listed(third->engine()), "4 101 ONE,ANA");
    // Every workstation's writes are kept, whichever opened first.
    first->engine().Exec("UPDATE patient_data.tbMaster SET FirstName = 'EVA' WHERE HospNum = 'H1'");
    EXPECT_EQ(Listed(e), "4 101 ONE,EVA");
}

// The server keeps its triggers: an opening that finds them as it would make them writes nothing, and one that
// finds a trigger of other texts (an older program's) makes it again.
class ListsKeptOnServer : public ListsKept {
protected:
    // The catalogue row version of a trigger function: another when the function is made again.
    static std::string Made(db::Engine& e, const char* function) {
        return e.Query(std::string("SELECT CAST(xmin AS text) FROM pg_catalog.pg_proc WHERE proname = '") + function +
                       "'")
            .Fields(0)
            .Text();
    }
};

TEST_P(ListsKeptOnServer, TheTriggersAreMadeAgainOnlyWhenTheyDiffer) {
    auto c = OpenProgram();
    auto& e = c->engine();
    const std::string made = Made(e, "tr_tbmedlisted_1_i");
    OpenProgram();
    EXPECT_EQ(Made(e, "tr_tbmedlisted_1_i"), made);

    e.Exec("INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName) VALUES ('H1', 'ONE', 'ANA');"
           "INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate) VALUES ('100', 'H1', '2024-01-01')");
    // An older program's trigger keeps nothing.
    e.Exec("CREATE OR REPLACE FUNCTION medicare.tr_tbmedlisted_1_i() RETURNS trigger LANGUAGE plpgsql AS "
           "$f$ BEGIN RETURN NULL; END $f$");
    e.Exec("INSERT INTO main.tbMedActual (IDNum, UserID) VALUES ('100', 'CLERK')");
    EXPECT_EQ(Listed(e), "");
    // A workstation may not make triggers: its opening is refused, saying what the owner runs, and leaves
    // the older trigger as it was.
    try {
        OpenProgram();
        ADD_FAILURE() << "a workstation opened over another version's trigger";
    } catch (const db::Error& err) {
        EXPECT_NE(std::string(err.what()).find("medicare-copy-to-server --upgrade"), std::string::npos) << err.what();
    }
    EXPECT_FALSE(e.InTransaction());
    EXPECT_NE(Made(e, "tr_tbmedlisted_1_i"), made);
    const std::string older = Made(e, "tr_tbmedlisted_1_i");
    // The owner's upgrade makes it again.
    db::UpgradeServer(address_);
    EXPECT_NE(Made(e, "tr_tbmedlisted_1_i"), older);
    e.Exec("DELETE FROM main.tbMedActual; INSERT INTO main.tbMedActual (IDNum, UserID) VALUES ('100', 'CLERK')");
    EXPECT_EQ(Listed(e), "3 100 ONE,ANA");
}

// Every trigger counts in the opening's one look at the catalogue: one missing, the first made or the last, is
// found, the workstation refused, and the owner's upgrade makes it again.
TEST_P(ListsKeptOnServer, AMissingTriggerIsFoundFirstOrLast) {
    auto c = OpenProgram();
    auto& e = c->engine();
    const char* const count = "SELECT count(*) FROM pg_catalog.pg_trigger WHERE tgname LIKE 'tr\\_tbmedlisted\\_%'";
    const std::string made = e.Query(count).Fields(0).Text();
    struct Case {
        const char* what;
        const char* sql;
    } cases[] = {
        {"the first trigger dropped", "DROP TRIGGER tr_tbmedlisted_1_i ON medicare.tbmedactual"},
        {"the last trigger dropped", "DROP TRIGGER tr_tbmedlisted_users_u ON password.tbpasswordmaster"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        e.Exec(k.sql);
        try {
            OpenProgram();
            ADD_FAILURE() << "a workstation opened with " << k.what;
        } catch (const db::Error& err) {
            EXPECT_NE(std::string(err.what()).find("medicare-copy-to-server --upgrade"), std::string::npos)
                << err.what();
        }
        db::UpgradeServer(address_);
        EXPECT_EQ(e.Query(count).Fields(0).Text(), made);
        OpenProgram(); // in place again
    }
}

// A server laid down by an older program keeps the lists with triggers that run for each row: a workstation
// refuses it, and the owner's upgrade puts the statement triggers in their place (none left to run twice).
TEST_P(ListsKeptOnServer, TheUpgradeReplacesTriggersThatRunForEachRow) {
    auto c = OpenProgram();
    auto& e = c->engine();
    const char* const rowLevel =
        "SELECT count(*) FROM pg_catalog.pg_trigger WHERE tgname LIKE 'tr\\_tbmedlisted\\_%' "
        "AND (tgtype & 1) = 1";
    const char* const all =
        "SELECT count(*) FROM pg_catalog.pg_trigger WHERE tgname LIKE 'tr\\_tbmedlisted\\_%'";
    EXPECT_EQ(e.Query(rowLevel).Fields(0).Text(), "0");
    const std::string made = e.Query(all).Fields(0).Text();
    // The older program's trigger: the same name and function, run for each row.
    e.Exec("DROP TRIGGER tr_tbmedlisted_1_i ON medicare.tbmedactual; CREATE TRIGGER tr_tbmedlisted_1_i AFTER "
           "INSERT "
           "ON medicare.tbmedactual FOR EACH ROW EXECUTE FUNCTION medicare.tr_tbmedlisted_1_i()");
    try {
        OpenProgram();
        ADD_FAILURE() << "a workstation opened over a trigger that runs for each row";
    } catch (const db::Error& err) {
        EXPECT_NE(std::string(err.what()).find("medicare-copy-to-server --upgrade"), std::string::npos)
            << err.what();
    }
    db::UpgradeServer(address_);
    EXPECT_EQ(e.Query(rowLevel).Fields(0).Text(), "0");
    EXPECT_EQ(e.Query(all).Fields(0).Text(), made);
    OpenProgram();
    e.Exec("INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName) VALUES ('H1', 'ONE', 'ANA');"
           "INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate) VALUES ('100', 'H1', '2024-01-01'), "
           "('101', 'H1', '2024-01-02');"
           "INSERT INTO main.tbMedActual (IDNum, UserID) VALUES ('100', 'CLERK'), ('101', 'CLERK')");
    EXPECT_EQ(Listed(e), "3 100 ONE,ANA; 3 101 ONE,ANA");
    EXPECT_EQ(Kept(e), FilledFromScratch(e));
}

INSTANTIATE_TEST_SUITE_P(Backends, ListsKept, dbtest::Backends(), dbtest::BackendName);
INSTANTIATE_TEST_SUITE_P(Backends, ListsKeptOnServer, ::testing::Values(dbtest::Backend::Server),
                         dbtest::BackendName);

} // namespace
