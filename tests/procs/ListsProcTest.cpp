// The procedures behind the main window's Computed and Posted lists, their row marks and the deletion of a
// direct filer's claim, run as the window sends them, on the program's schema.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/db/DbFixture.h"
#include "platform/db/Connection.h"
#include "platform/db/DataFolder.h"
#include "platform/db/Engine.h"

namespace {

using Ids = std::set<std::string>;

class ListProcedures : public ::testing::Test {
protected:
    void SetUp() override {
        c = db::Connection::OpenInMemory();
        seed("INSERT INTO password.tbPasswordMaster (EmployeeID, LastName, FirstName) VALUES "
             "('CLERK', 'O''BRIEN', 'JOSEFINA')");
        seed("INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) VALUES "
             "('H1', 'O''BRIEN', 'JOHN', 'REYES', 'M'), ('H2', 'PEÑARANDA', 'LOURDES', NULL, 'F'), "
             "('H3', 'CRUZ', 'ANA', 'LIM', 'F'), ('H4', 'REYES', 'JOSE', '', 'M')");
        seed("INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum) VALUES "
             "('24000030', 'H4', '2024-01-10 08:00:00', '2024-01-12 08:00:00', 'ACC-H4'), "
             "('24000020', 'H3', '2024-02-01 08:00:00', '2024-02-05 08:00:00', 'H3'), "
             "('24000040', 'H1', '2023-05-01 08:00:00', '2023-05-03 08:00:00', 'H1'), "
             "('24000060', 'H2', '2023-07-01 08:00:00', '2023-07-03 08:00:00', 'H2')");
        seed("INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES "
             "('24000501B', 'H2', '2024-02-01 08:00:00', NULL), ('P24000502', 'H1', '2024-02-02 08:00:00', "
             "NULL)");
        // Computed: 24000030 (today, credit memo), 24000020 (long ago), 24000501B (out-patient, unknown
        // user); posted: 24000040 (with a payment), 24000060 (without); 24000050D a direct filer.
        seed("INSERT INTO tbMedActual (IDNum, UserID) VALUES ('24000030', 'CLERK'), ('24000020', 'CLERK'), "
             "('24000501B', 'NURSE9'), ('24000040', 'CLERK'), ('24000060', 'CLERK')");
        seed("INSERT INTO tbMedComputedLog (IDNum, UserID, TransDate) VALUES "
             "('24000030', 'CLERK', '2023-12-01 08:00:00'), "
             "('24000030', 'CLERK', strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')), "
             "('24000020', 'CLERK', '2024-02-10 09:00:00'), ('24000501B', 'NURSE9', '2024-02-03 09:00:00')");
        seed("INSERT INTO tbMedCM (IDNum) VALUES ('24000030')");
        seed("INSERT INTO tbMedPatient (IDNum, HospNum, MemberNumber, MemberType, TagTransmittal, TransDate, "
             "TransmittalNum, RefiledNum, AdmDate, DcrDate) VALUES "
             "('24000030', 'H4', 'M4', '1', 0, NULL, NULL, NULL, NULL, NULL), "
             "('24000020', 'H3', 'M3', '2', 1, '2024-03-01 00:00:00', '', NULL, NULL, NULL), "
             "('24000040', 'H1', 'M1', '1', 0, '2023-06-10 00:00:00', 'T2023-1', 'R2024-2', NULL, NULL), "
             "('24000060', 'H2', 'M2', '3', 0, '2023-07-20 00:00:00', 'T2023-2', NULL, NULL, NULL), "
             "('24000050D', 'H3', 'M3', '2', 0, NULL, NULL, NULL, '2024-01-03 00:00:00', '2024-01-06 "
             "00:00:00')");
        seed("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, Amount) VALUES ('24000040', 1, 'OR1', "
             "100)");
    }
    void seed(const std::string& sql) { c->engine().Exec(sql); }
    db::Recordset open(const std::string& sql) { return c->Open(sql); }
    // The values of one column, as a set.
    static Ids column(db::Recordset rs, const std::string& name) {
        Ids ids;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            ids.insert(rs.Fields(name).Text());
        return ids;
    }
    std::unique_ptr<db::Connection> c;
};

TEST_F(ListProcedures, ComputedListColumnsInTheOrderTheWindowReadsThem) {
    auto rs = open("Medicare..Medic_PatientComputedListInOutByID '24000030', '1', '1', '0'");
    ASSERT_EQ(rs.RecordCount(), 1);
    ASSERT_GE(rs.FieldCount(), 7);
    EXPECT_EQ(rs.Fields(0).Text(), "REYES, JOSE");
    EXPECT_EQ(rs.Fields(1).Text(), "24000030");
    EXPECT_EQ(rs.Fields(2).Text(), "ACC-H4");
    EXPECT_EQ(rs.Fields(3).Text().size(), 10u); // today, the latest of its two computations
    EXPECT_NE(rs.Fields(3).Text(), "12/01/2023");
    EXPECT_EQ(rs.Fields(4).Text(), "O'BRIEN, JOSEFINA");
    EXPECT_EQ(rs.Fields(5).Text(), "H4");
    EXPECT_EQ(rs.Fields(6).Text(), "True"); // credit memo
}

TEST_F(ListProcedures, ComputedListFilters) {
    struct Case {
        std::string call;
        Ids ids;
    } cases[] = {
        // Posted claims leave the list; patient type 1 in-patients, 2 out-patients, 0 both.
        {"Medic_PatientComputedInOutList '', '1', '1', '0'", {"24000030", "24000020"}},
        {"Medic_PatientComputedInOutList '', '1', '2', '0'", {"24000501B"}},
        {"Medic_PatientComputedInOutList '', '1', '0', '0'", {"24000030", "24000020", "24000501B"}},
        // Sex: 2 male, 3 female, 0 counts as everybody.
        {"Medic_PatientComputedInOutList '', '2', '0', '0'", {"24000030"}},
        {"Medic_PatientComputedInOutList '', '3', '0', '0'", {"24000020", "24000501B"}},
        {"Medic_PatientComputedInOutList '', '0', '1', '0'", {"24000030", "24000020"}},
        // Computed today only.
        {"Medic_PatientComputedInOutList '', '1', '0', '1'", {"24000030"}},
        // By name (a blank stands for the apostrophe the search box cannot hold) and by number; the window
        // passes a leading blank as typed.
        {"Medic_PatientComputedInOutList 'CR', '1', '0', '0'", {"24000020"}},
        {"Medic_PatientComputedInOutList 'pe', '1', '0', '0'", {"24000501B"}},
        {"Medic_PatientComputedListInOutByID ' 2400002', '1', '0', '0'", {"24000020"}},
        {"Medic_PatientComputedListInOutByID '2400050', '1', '0', '0'", {"24000501B"}},
        {"Medic_PatientComputedListInOutByID 'CRUZ', '1', '0', '0'", {}},
    };
    for (const auto& k : cases)
        EXPECT_EQ(column(open("Medicare.." + k.call), "IDNum"), k.ids) << k.call;
}

TEST_F(ListProcedures, ComputedByShowsTheCodeOfAnUnknownUser) {
    auto rs = open("Medicare..Medic_PatientComputedInOutList '', '1', '2', '0'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields(4).Text(), "NURSE9");
    EXPECT_EQ(rs.Fields(3).Text(), "02/03/2024");
    EXPECT_EQ(rs.Fields(6).Text(), "False");
}

TEST_F(ListProcedures, PostedListColumnsAndFilters) {
    auto rs = open("Medicare..Medic_PatientPostedListIPByID '24000040', 2, '1','1',0");
    ASSERT_EQ(rs.RecordCount(), 1);
    // The seven columns the list shows, then its row marks.
    ASSERT_EQ(rs.FieldCount(), 9);
    EXPECT_EQ(rs.FieldName(7), "TagDate");
    EXPECT_EQ(rs.FieldName(8), "isFiled");
    EXPECT_EQ(rs.Fields(0).Text(), "O'BRIEN, JOHN REYES");
    EXPECT_EQ(rs.Fields(1).Text(), "M1");
    EXPECT_EQ(rs.Fields(2).Text(), "05/01/2023");
    EXPECT_EQ(rs.Fields(3).Text(), "05/03/2023");
    EXPECT_EQ(rs.Fields(4).Text(), "24000040");
    EXPECT_EQ(rs.Fields(5).Text(), "T2023-1");
    EXPECT_EQ(rs.Fields(6).Text(), "R2024-2");

    struct Case {
        std::string call;
        Ids ids;
    } cases[] = {
        // The window's "ALL" form: bare numbers for the selector and the payments flag.
        {"Medic_PatientPostedIPList '',1 ,'' ,'1',0", {"24000040", "24000060"}},
        {"Medic_PatientPostedIPList '',1 ,'' ,'2',0", {}},
        // Direct filers show whether transmitted or not, with the dates of their claim record.
        {"Medic_PatientPostedIPList '',1 ,'' ,'3',0", {"24000050D"}},
        {"Medic_PatientPostedIPList '',1 ,'' ,'0',0", {"24000040", "24000060", "24000050D"}},
        // One member type by its position.
        {"Medic_PatientPostedIPList '', 2, '3','1',0", {"24000060"}},
        {"Medic_PatientPostedIPList '', 2, '2','3',0", {"24000050D"}},
        // Only claims with a posted payment.
        {"Medic_PatientPostedIPList '',1 ,'' ,'1',1", {"24000040"}},
        // Search by name or number.
        {"Medic_PatientPostedIPList 'O B',1 ,'' ,'1',0", {"24000040"}},
        {"Medic_PatientPostedIPList 'O''B',1 ,'' ,'1',0", {"24000040"}},
        {"Medic_PatientPostedIPList 'PEÑ',1 ,'' ,'1',0", {"24000060"}},
        {"Medic_PatientPostedListIPByID '2400006',1 ,'' ,'1',0", {"24000060"}},
    };
    for (const auto& k : cases)
        EXPECT_EQ(column(open("Medicare.." + k.call), "IDNum"), k.ids) << k.call;

    auto direct = open("Medicare..Medic_PatientPostedIPList 'CRUZ',1 ,'' ,'3',0");
    ASSERT_EQ(direct.RecordCount(), 1);
    EXPECT_EQ(direct.Fields(2).Text(), "01/03/2024");
    EXPECT_EQ(direct.Fields(5).Text(), "");
}

TEST_F(ListProcedures, TagForTransmittalAnswersTheDateOfATaggedClaimOnly) {
    auto tagged = open("Medic_PatientTagForTransmittal '24000020'");
    ASSERT_EQ(tagged.RecordCount(), 1);
    EXPECT_EQ(tagged.Fields("TransDate"), rt::Value(rt::DateTime::FromParts(2024, 3, 1)));
    // Transmitted but not tagged, and unknown numbers: no row.
    EXPECT_EQ(open("Medic_PatientTagForTransmittal '24000040'").RecordCount(), 0);
    EXPECT_EQ(open("Medic_PatientTagForTransmittal 'NOSUCH'").RecordCount(), 0);
}

TEST_F(ListProcedures, DeleteDirectFilingRemovesTheClaimAndWhatHangsOnIt) {
    seed("INSERT INTO tbMedClaim (IDNum) VALUES ('24000050D'), ('24000040')");
    seed("INSERT INTO tbMedDiagnosis (IDNum, DiagID) VALUES ('24000050D', 1)");
    seed("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber) VALUES ('24000050D', 1, 'OR9')");
    c->Execute("Medicare..Medic_DeleteDirectFiling ' 24000050D '");
    EXPECT_EQ(open("Select IDNum from Medicare..tbMedPatient where IDNum = '24000050D'").RecordCount(), 0);
    EXPECT_EQ(open("Select IDNum from Medicare..tbMedClaim where IDNum = '24000050D'").RecordCount(), 0);
    EXPECT_EQ(open("Select IDNum from Medicare..tbMedDiagnosis where IDNum = '24000050D'").RecordCount(), 0);
    // Money received stays on record; other claims are untouched.
    EXPECT_EQ(open("Select IdNum from Medicare..tbMedPayment where IdNum = '24000050D'").RecordCount(), 1);
    EXPECT_EQ(open("Select IDNum from Medicare..tbMedClaim where IDNum = '24000040'").RecordCount(), 1);
}

TEST_F(ListProcedures, DeleteDirectFilingLeavesEveryOtherClaimAlone) {
    for (const char* id : {"24000040", "24000501B", "24000050d", ""})
        c->Execute(std::string("Medicare..Medic_DeleteDirectFiling '") + id + "'");
    EXPECT_EQ(open("Select IDNum from Medicare..tbMedPatient").RecordCount(), 5);
}

// A new data folder still seeds from demo/, and the demo fills the two procedure-backed lists.
TEST(DemoHospital, NewDataFolderSeedsAndFillsTheLists) {
    dbtest::TempFolder folder;
    auto demo = std::filesystem::path(__FILE__)
                    .parent_path()
                    .parent_path()
                    .parent_path() /
                "demo";
    auto conn = db::OpenDataFolder(folder.path(), demo);
    EXPECT_GT(conn->Open("Medicare..Medic_PatientComputedInOutList '', '1', '0', '0'").RecordCount(), 5);
    EXPECT_GE(conn->Open("Medicare..Medic_PatientComputedInOutList '', '1', '0', '1'").RecordCount(), 1);
    EXPECT_GT(conn->Open("Medicare..Medic_PatientPostedIPList '',1 ,'' ,'1',0").RecordCount(), 3);
    EXPECT_GE(conn->Open("Medicare..Medic_PatientPostedIPList '',1 ,'' ,'3',0").RecordCount(), 2);
    EXPECT_GE(conn->Open("Medicare..Medic_PatientPostedIPList '',1 ,'' ,'1',1").RecordCount(), 2);
    // The two rows other tests rely on are still there.
    EXPECT_EQ(conn->Open("Select IDNum from Patient_Data..tbPatient where IDNum in ('24000123', '24000098')")
                  .RecordCount(),
              2);
}

} // namespace
