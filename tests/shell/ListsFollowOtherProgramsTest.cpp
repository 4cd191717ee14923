// The main window's lists on a data folder that the suite's other programs write too (its admission module
// writes admissions and patients into Patient_Data, its user module the users into Password): whatever
// program wrote them, each list shows what the files hold, while the program runs, after it is started
// again, and on the server the folder is copied onto.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/CopyToServer.h"
#include "platform/db/DataFolder.h"
#include "platform/db/Engine.h"
#include "support/DemoDatabase.h"
#include "support/OtherProgram.h"
#include "support/PgCluster.h"
#include "EveryListFill.h"

namespace {

namespace fs = std::filesystem;
using testsupport::FillEveryList;
using testsupport::ListFill;

// Another program of the suite writing one file of the folder, with its own statements.
class OtherProgram {
public:
    explicit OtherProgram(const fs::path& file) : file_(file) {}
    void Exec(const std::string& sql) {
        if (writer_.Exec(sql) != SQLITE_OK) ADD_FAILURE() << file_ << ": " << sql << ": " << writer_.LastError();
    }

private:
    fs::path file_;
    testsupport::OtherProgram writer_{file_};
};

class TempDir {
public:
    explicit TempDir(const std::string& name)
        : path_(fs::temp_directory_path() / ("medicare-" + name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(path_);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string One(db::Connection& c, const std::string& sql) {
    auto rs = c.engine().Query(sql);
    return rs.IsEOF() ? std::string() : rs.Fields(0).Text();
}

// The fill of the case named `what`.
const ListFill& FillOf(const std::vector<ListFill>& fills, const std::string& what) {
    for (const auto& f : fills)
        if (f.what == what) return f;
    static const ListFill none;
    ADD_FAILURE() << "no fill " << what;
    return none;
}

// Whether a row of the fill holds every one of the texts.
bool Shows(const ListFill& fill, const std::vector<std::string>& texts) {
    for (const auto& row : fill.rows) {
        bool all = true;
        for (const auto& t : texts)
            all = all && row.find(t) != std::string::npos;
        if (all) return true;
    }
    return false;
}

// What each list shows when its kept rows are made from scratch from what the files of `folder` hold now: a
// copy of the folder whose kept rows are filled again on its opening.
std::vector<ListFill> FilledFromScratch(const fs::path& folder, const fs::path& copy) {
    fs::remove_all(copy);
    fs::copy(folder, copy, fs::copy_options::recursive);
    OtherProgram(copy / "Medicare.db").Exec("INSERT INTO tbMedListedFill (FillPending) VALUES (1)");
    return FillEveryList(std::shared_ptr<db::Connection>(db::OpenDataFolder(copy)));
}

// The Discharge list's rows ("name|birth date|hospital number|admission number|") with each patient's name and
// birth date as the list's statement made them of his row before they were kept on it, in the list's order.
std::vector<std::string> DischargedAsMade(db::Connection& c, bool women) {
    std::vector<std::string> rows;
    auto rs = c.Open(std::string("Select LTRIM(RTRIM(ISNULL(M.LastName,'') + ', ' + ISNULL(M.FirstName,'') + ' ' + "
                                 "ISNULL(M.MiddleName,''))), ISNULL(Convert(Varchar(10), M.BirthDate, 101),''), "
                                 "M.HospNum, M.LastDischargedIDNum from Patient_Data..tbMaster M "
                                 "where M.LastDischargedIDNum is not null") +
                     (women ? " and M.Sex = 'F'" : "") + " order by M.LastName, M.FirstName, M.HospNum");
    for (; !rs.IsEOF(); rs.MoveNext()) {
        std::string row;
        for (int k = 0; k < 4; ++k)
            row += rs.Fields(k).Text() + "|";
        rows.push_back(row);
    }
    return rows;
}

// The Discharge list's fills show every patient as the list's statement made him, whatever program wrote him.
void ExpectDischargedAsMade(const std::vector<ListFill>& fills, db::Connection& c, const char* when) {
    for (const auto& [what, women] : {std::pair<const char*, bool>{"discharged", false}, {"discharged women", true}}) {
        SCOPED_TRACE(std::string(when) + ": " + what);
        const auto& shown = FillOf(fills, what).rows;
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(std::vector<std::string>(shown.begin() + 1, shown.end()), DischargedAsMade(c, women));
    }
}

void ExpectSameLists(const std::vector<ListFill>& got, const std::vector<ListFill>& want, const char* when) {
    ASSERT_EQ(got.size(), want.size()) << when;
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(std::string(when) + ": " + want[i].what);
        EXPECT_EQ(got[i].rows, want[i].rows);
        EXPECT_EQ(got[i].marks, want[i].marks);
    }
}

TEST(ListsFollowOtherPrograms, AdmissionsDischargesAndRenamesReachEveryListWhileRunningAfterARestartAndOnTheServer) {
    TempDir dir("lists-follow");
    const fs::path folder = dir.path() / "data";
    const fs::path scratch = dir.path() / "scratch";
    testsupport::DemoDataFolder(folder);

    auto program = std::shared_ptr<db::Connection>(db::OpenDataFolder(folder));
    // The demo's own claims: an admission still confined, a patient with a claim computed and not posted, one
    // with a posted claim, the clerk who computed a claim.
    const std::string confined = One(*program, "SELECT IDNum FROM main.tbMedListed WHERE List = 1 ORDER BY IDNum");
    const std::string computedPatient =
        One(*program, "SELECT HospNum FROM main.tbMedListed WHERE List = 3 AND HospNum IS NOT NULL ORDER BY IDNum");
    const std::string postedPatient =
        One(*program, "SELECT HospNum FROM main.tbMedListed WHERE List = 4 AND HospNum IS NOT NULL AND HospNum <> '" +
                          computedPatient + "' ORDER BY IDNum");
    const std::string clerk =
        One(*program, "SELECT UserID FROM main.tbMedListed WHERE List = 3 AND UserID IS NOT NULL ORDER BY IDNum");
    ASSERT_FALSE(confined.empty());
    ASSERT_FALSE(computedPatient.empty());
    ASSERT_FALSE(clerk.empty());
    const auto before = FillEveryList(program);
    ASSERT_FALSE(Shows(FillOf(before, "in-patients"), {"FOLLOWED, NEWA"}));
    ASSERT_TRUE(Shows(FillOf(before, "in-patients"), {confined}));

    // While the program runs, the admission module admits a new patient, discharges a confined one and renames
    // two; the user module renames a clerk.
    {
        OtherProgram patients(folder / "Patient_Data.db");
        patients.Exec("INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate) VALUES "
                      "('X900001', 'FOLLOWED', 'NEWA', 'M', 'F', '1990-02-03 00:00:00');"
                      "INSERT INTO tbPatient (IDNum, HospNum, AdmDate, AccountNum) VALUES "
                      "('99000101', 'X900001', '2024-05-01 08:00:00', 'ACC-101')");
        patients.Exec("UPDATE tbPatient SET DcrDate = '2024-05-02 10:00:00' WHERE IDNum = '" + confined + "'");
        patients.Exec("UPDATE tbMaster SET LastName = 'RENAMEDCOMPUTED', BirthDate = '1985-11-30 07:00:00' WHERE "
                      "HospNum = '" + computedPatient + "'");
        if (!postedPatient.empty())
            patients.Exec("UPDATE tbMaster SET LastName = 'RENAMEDPOSTED' WHERE HospNum = '" + postedPatient + "'");
        OtherProgram users(folder / "Password.db");
        users.Exec("UPDATE tbPasswordMaster SET LastName = 'RENAMEDCLERK' WHERE EmployeeID = '" + clerk + "'");
    }
    const auto running = FillEveryList(program);
    EXPECT_TRUE(Shows(FillOf(running, "in-patients"), {"FOLLOWED, NEWA", "99000101", "ACC-101"}));
    EXPECT_FALSE(Shows(FillOf(running, "in-patients"), {confined}));
    EXPECT_TRUE(Shows(FillOf(running, "computed, every kind and day"), {"RENAMEDCOMPUTED"}));
    EXPECT_TRUE(Shows(FillOf(running, "computed, every kind and day"), {"RENAMEDCLERK"}));
    if (!postedPatient.empty()) EXPECT_TRUE(Shows(FillOf(running, "posted, every kind"), {"RENAMEDPOSTED"}));
    ExpectSameLists(running, FilledFromScratch(folder, scratch), "while the program runs");
    ExpectDischargedAsMade(running, *program, "while the program runs");
    // The notes of those writes are removed once the lists are shown: none is followed again.
    EXPECT_EQ(One(*program, "SELECT (SELECT count(*) FROM patient_data.tbWrittenPatients WHERE IDNum IS NOT NULL OR "
                            "HospNum IS NOT NULL) || '+' || (SELECT count(*) FROM password.tbWrittenUsers WHERE "
                            "EmployeeID IS NOT NULL)"),
              "0+0");

    // With the program closed, the admission is discharged and the patient renamed again: the next start
    // follows.
    program.reset();
    OtherProgram(folder / "Patient_Data.db")
        .Exec("UPDATE tbPatient SET DcrDate = '2024-05-04 09:00:00' WHERE IDNum = '99000101';"
              "UPDATE tbMaster SET LastName = 'RENAMEDAGAIN' WHERE HospNum = '" +
              computedPatient + "'");
    auto reopened = std::shared_ptr<db::Connection>(db::OpenDataFolder(folder));
    const auto restarted = FillEveryList(reopened);
    EXPECT_FALSE(Shows(FillOf(restarted, "in-patients"), {"99000101"}));
    EXPECT_TRUE(Shows(FillOf(restarted, "discharged"), {"FOLLOWED, NEWA", "99000101"}));
    EXPECT_TRUE(Shows(FillOf(restarted, "computed, every kind and day"), {"RENAMEDAGAIN"}));
    EXPECT_FALSE(Shows(FillOf(restarted, "computed, every kind and day"), {"RENAMEDCOMPUTED"}));
    ExpectSameLists(restarted, FilledFromScratch(folder, scratch), "after a restart");
    ExpectDischargedAsMade(restarted, *reopened, "after a restart");
    reopened.reset();

    // Written again with the program closed, then the folder copied onto the server: the copy carries lists
    // that match its rows.
    auto* pg = testsupport::PgCluster::Shared();
    if (!pg) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    OtherProgram(folder / "Patient_Data.db")
        .Exec("INSERT INTO tbPatient (IDNum, HospNum, AdmDate, AccountNum) VALUES "
              "('99000102', 'X900001', '2024-06-01 08:00:00', 'ACC-102');"
              "UPDATE tbMaster SET FirstName = 'RENAMEDFIRST' WHERE HospNum = 'X900001'");
    const auto address = pg->FreshDatabase();
    db::CopyFolderToServer(folder, address);
    auto onServer = std::shared_ptr<db::Connection>(db::Connection::OpenServer(address));
    const auto server = FillEveryList(onServer);
    EXPECT_TRUE(Shows(FillOf(server, "in-patients"), {"FOLLOWED, RENAMEDFIRST", "99000102"}));
    ExpectSameLists(server, FilledFromScratch(folder, scratch), "on the server");
    ExpectDischargedAsMade(server, *onServer, "on the server");
}

} // namespace
