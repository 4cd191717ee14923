// What a save locks on a data folder: the Medicare file from its start (so saves, and single writes outside
// a save, run one at a time), and besides only the files it writes; only the files it changed are rewritten
// by its commit, which is still one commit over all of them.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/Busy.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Schema.h"
#include "support/OtherProgram.h"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

class SaveLocks : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = fs::temp_directory_path() / ("medicare-savelocks-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        db::Connection::OpenFolder(folder_); // lays the schema down once
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    void SetUp() override {
        here = db::Connection::OpenFolder(folder_);
        elsewhere = db::Connection::OpenFolder(folder_);
        elsewhere->SetCommandTimeout(0);
        here->Execute("Delete from Medicare..tbMedLogs");
        here->Execute("Delete from Billing..tbBillDailyBill");
    }

    // Each database file's change counter (bytes 24-27 of its header): a commit that changed the file
    // counts it up, one that left it alone does not.
    static std::map<std::string, unsigned long> Counters() {
        std::map<std::string, unsigned long> out;
        for (const auto& name : db::DatabaseNames()) {
            std::ifstream in(folder_ / (name + ".db"), std::ios::binary);
            unsigned char b[28] = {};
            in.read(reinterpret_cast<char*>(b), sizeof b);
            out[name] = (static_cast<unsigned long>(b[24]) << 24) | (b[25] << 16) | (b[26] << 8) | b[27];
        }
        return out;
    }
    static Names Changed(const std::map<std::string, unsigned long>& before) {
        Names names;
        const auto now = Counters();
        for (const auto& name : db::DatabaseNames())
            if (now.at(name) != before.at(name)) names.push_back(name);
        return names;
    }
    static std::string Failure(const std::function<void()>& run) {
        try {
            run();
        } catch (const db::Error& e) {
            return e.what();
        }
        return "";
    }

    static inline fs::path folder_;
    std::unique_ptr<db::Connection> here, elsewhere;
};

TEST_F(SaveLocks, ASaveLocksAndRewritesOnlyTheFilesItWrites) {
    // Medicare is locked by every save, and rewritten only when the save changed it.
    struct Case {
        const char* name;
        std::vector<const char*> statements;
        Names locked, changed;
    } cases[] = {
        {"Medicare only",
         {"Insert into Medicare..tbMedLogs (UserID, Remarks, IDNum) values ('A', 'a', '1')"},
         {"Medicare"},
         {"Medicare"}},
        {"Billing only",
         {"Insert into Billing..tbBillDailyBill (IDNum, Amount) values ('1', 10)"},
         {"Medicare", "Billing"},
         {"Billing"}},
        {"Medicare and Billing",
         {"Insert into Medicare..tbMedLogs (UserID, Remarks, IDNum) values ('A', 'b', '1')",
          "Insert into Billing..tbBillDailyBill (IDNum, Amount) values ('2', 20)"},
         {"Medicare", "Billing"},
         {"Medicare", "Billing"}},
        {"a read of Patient_Data and Billing, a write of Billing",
         {"Select count(*) from Patient_Data..tbPatient", "Select count(*) from Billing..tbBillDailyBill",
          "Insert into Billing..tbBillDailyBill (IDNum, Amount) values ('3', 30)"},
         {"Medicare", "Billing"},
         {"Billing"}},
        {"nothing written", {"Select count(*) from Medicare..tbMedLogs"}, {"Medicare"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = Counters();
        db::Transaction save(*here);
        for (const char* sql : c.statements)
            here->Execute(sql);
        save.Commit();
        EXPECT_EQ(here->LastSaveLocked(), c.locked);
        EXPECT_EQ(Changed(before), c.changed);
    }
}

// Saves run one at a time, and a single write outside a save is a save of its own: both wait for the open
// save (refused here only because this workstation may not wait at all). A write that took its file's lock
// on its own would make the open save, which read that file, fail at once when it writes it.
TEST_F(SaveLocks, WhileOneSaveIsOpenOtherWritesWaitAndReadsGoOn) {
    db::Transaction save(*here);
    here->Execute("Insert into Medicare..tbMedLogs (UserID, Remarks, IDNum) values ('A', 'open', '1')");
    here->Execute("Select count(*) from Billing..tbBillDailyBill");
    EXPECT_EQ(Failure([&] { db::Transaction other(*elsewhere); }), db::BusyMessage);
    EXPECT_EQ(Failure([&] { elsewhere->Execute("Insert into Billing..tbBillDailyBill (IDNum, Amount) values ('5', 5)"); }),
              db::BusyMessage);
    EXPECT_FALSE(elsewhere->InTransaction());
    EXPECT_EQ(elsewhere->Open("Select count(*) from Billing..tbBillDailyBill").Fields(0).ToLong(), 0);
    // The open save writes the file it read: no other writer holds it.
    here->Execute("Insert into Billing..tbBillDailyBill (IDNum, Amount) values ('6', 6)");
    save.Commit();
    // Afterwards the other workstation writes as usual.
    elsewhere->Execute("Insert into Billing..tbBillDailyBill (IDNum, Amount) values ('3', 30)");
    EXPECT_EQ(elsewhere->Open("Select count(*) from Billing..tbBillDailyBill").Fields(0).ToLong(), 2);
}

// A writer of one file alone, outside the Medicare lock: a workstation dying mid-save lets go of its files
// one at a time, and another program of the suite may write its own file.
using OneFileWriter = testsupport::OtherProgram;

// The open save read Billing while the other writer held Billing's lock; its write of Billing waits for
// the lock to be let go rather than failing at once.
TEST_F(SaveLocks, ASavesWriteOfAFileItReadWaitsForALockLetGoMeanwhile) {
    OneFileWriter going(folder_ / "Billing.db");
    ASSERT_EQ(going.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
    db::Transaction save(*here);
    here->Execute("Insert into Medicare..tbMedLogs (UserID, Remarks, IDNum) values ('A', 'waits', '1')");
    here->Execute("Select count(*) from Billing..tbBillDailyBill");
    auto letGo = std::async(std::launch::async, [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return going.Exec("ROLLBACK");
    });
    EXPECT_EQ(Failure([&] { here->Execute("Insert into Billing..tbBillDailyBill (IDNum, Amount) values ('7', 7)"); }),
              "");
    EXPECT_EQ(letGo.get(), SQLITE_OK);
    save.Commit();
    EXPECT_EQ(elsewhere->Open("Select count(*) from Billing..tbBillDailyBill").Fields(0).ToLong(), 1);
    EXPECT_EQ(elsewhere->Open("Select count(*) from Medicare..tbMedLogs").Fields(0).ToLong(), 1);
}

// The other writer commits and so waits for the open save's read lock, while the save waits for its write
// lock: the save gives up after a short while, nothing of it kept, and the other writer's commit goes through.
TEST_F(SaveLocks, ASaveAndAWriterWaitingOnEachOtherEndWithTheSaveRefusedAndTheWriterKept) {
    OneFileWriter other(folder_ / "Billing.db");
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
    ASSERT_EQ(other.Exec("INSERT INTO tbBillDailyBill (IDNum, Amount) VALUES ('8', 8)"), SQLITE_OK);
    std::future<int> committed;
    {
        db::Transaction save(*here);
        here->Execute("Insert into Medicare..tbMedLogs (UserID, Remarks, IDNum) values ('A', 'refused', '1')");
        here->Execute("Select count(*) from Billing..tbBillDailyBill");
        committed = std::async(std::launch::async, [&] { return other.Exec("COMMIT"); });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(Failure([&] { here->Execute("Insert into Billing..tbBillDailyBill (IDNum, Amount) values ('9', 9)"); }),
                  db::BusyMessage);
    }
    EXPECT_EQ(committed.get(), SQLITE_OK);
    EXPECT_FALSE(here->InTransaction());
    EXPECT_EQ(elsewhere->Open("Select IDNum from Billing..tbBillDailyBill").Fields(0).Text(), "8");
    EXPECT_EQ(elsewhere->Open("Select count(*) from Billing..tbBillDailyBill").Fields(0).ToLong(), 1);
    EXPECT_EQ(elsewhere->Open("Select count(*) from Medicare..tbMedLogs").Fields(0).ToLong(), 0);
}

// Several files in one save still commit as one: a save that fails after writing two files keeps neither.
TEST_F(SaveLocks, ASaveOverTwoFilesIsKeptWholeOrNotAtAll) {
    {
        db::Transaction save(*here);
        here->Execute("Insert into Medicare..tbMedLogs (UserID, Remarks, IDNum) values ('A', 'half', '1')");
        here->Execute("Insert into Billing..tbBillDailyBill (IDNum, Amount) values ('4', 40)");
        EXPECT_THROW(here->Execute("Insert into Billing..NoSuchTable values (1)"), db::Error);
    }
    EXPECT_EQ(elsewhere->Open("Select count(*) from Medicare..tbMedLogs").Fields(0).ToLong(), 0);
    EXPECT_EQ(elsewhere->Open("Select count(*) from Billing..tbBillDailyBill").Fields(0).ToLong(), 0);
}

} // namespace
