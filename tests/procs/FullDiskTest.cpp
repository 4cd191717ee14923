// A save that meets a full disk: SQLite then rolls the whole transaction back on its own. The clerk reads
// the engine's "database or disk is full", never what undoing an already undone savepoint says, and nothing
// of the save is kept, not even the statements that follow the failure inside the same save.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/db/Connection.h"
#include "platform/db/Engine.h"

namespace {

const char* const kFull = "database or disk is full";

class FullDisk : public ::testing::Test {
protected:
    void SetUp() override {
        c = db::Connection::OpenInMemory();
        c->Execute("Insert into Medicare..tbMedPayment (IdNum, PaymentOrder, ORNumber, Amount, Tax) values "
                   "('24000701', 1, 'OR-1', 6076, 124)");
    }
    // The Medicare database may grow no further than it is now.
    void FillTheDisk() {
        const long pages = Number("PRAGMA main.page_count");
        c->engine().Exec("PRAGMA main.max_page_count = " + std::to_string(pages));
    }
    void MakeRoom() { c->engine().Exec("PRAGMA main.max_page_count = 1073741823"); }
    long Number(const std::string& sql) { return c->engine().Query(sql).Fields(0).ToLong(); }
    long Payments() { return Number("SELECT count(*) FROM main.tbMedPayment WHERE IdNum = '24000701'"); }
    std::string Remarks() {
        auto rs = c->engine().Query("SELECT ifnull(max(Remarks), '') FROM main.tbMedLogs WHERE IDNum = '24000701'");
        return rs.Fields(0).Text();
    }
    // A payment whose receipt text needs pages of its own.
    static std::string InsertPayment(const std::string& receipt) {
        return "Medicare..Medic_InsertPayment '24000701', 3300, '01/02/2025', '" + receipt + "', 'CLERK', 0";
    }
    static std::string LongReceipt() { return "OR-" + std::string(40000, '9'); }
    // The message of the failure `run` throws, or "" when it throws none.
    template <class Run> static std::string Failure(Run&& run) {
        try {
            run();
        } catch (const db::Error& e) {
            return e.what();
        }
        return "";
    }
    std::unique_ptr<db::Connection> c;
};

TEST_F(FullDisk, APaymentOnItsOwnSaysTheDiskIsFull) {
    FillTheDisk();
    EXPECT_EQ(Failure([&] { c->Execute(InsertPayment(LongReceipt())); }), kFull);
    EXPECT_FALSE(c->InTransaction());
    EXPECT_EQ(Payments(), 1);
    // Once there is room the same payment goes through.
    MakeRoom();
    c->Execute(InsertPayment(LongReceipt()));
    EXPECT_EQ(Payments(), 2);
}

TEST_F(FullDisk, InsideASaveNothingAfterTheFailureIsKept) {
    FillTheDisk();
    std::string failed, after, commit;
    {
        db::Transaction save(*c);
        c->Execute("Insert into Medicare..tbMedLogs (UserID, Remarks, IDNum) values ('CLERK', 'before', "
                   "'24000701')");
        failed = Failure([&] { c->Execute(InsertPayment(LongReceipt())); });
        // A window that went on after the failure: the save is gone, so what follows is refused with the
        // same failure rather than written one statement at a time.
        after = Failure([&] {
            c->Execute("Insert into Medicare..tbMedLogs (UserID, Remarks, IDNum) values ('CLERK', 'after', "
                       "'24000701')");
        });
        std::string nested = Failure([&] {
            db::Transaction inner(*c);
            c->Execute("Insert into Medicare..tbMedLogs (UserID, Remarks, IDNum) values ('CLERK', 'inner', "
                       "'24000701')");
            inner.Commit();
        });
        EXPECT_EQ(nested, kFull);
        commit = Failure([&] { save.Commit(); });
    }
    EXPECT_EQ(failed, kFull);
    EXPECT_EQ(after, kFull);
    EXPECT_EQ(commit, kFull);
    EXPECT_FALSE(c->InTransaction());
    EXPECT_EQ(Payments(), 1);
    EXPECT_EQ(Remarks(), "");

    // The next save starts clean.
    MakeRoom();
    {
        db::Transaction save(*c);
        c->Execute(InsertPayment("OR-2"));
        save.Commit();
    }
    EXPECT_EQ(Payments(), 2);
}

// A save that gives up on its own after the engine undid it: the rollback is no second failure.
TEST_F(FullDisk, RollingBackAnUndoneSaveIsQuiet) {
    FillTheDisk();
    c->BeginTrans();
    EXPECT_EQ(Failure([&] { c->Execute(InsertPayment(LongReceipt())); }), kFull);
    EXPECT_EQ(Failure([&] { c->RollbackTrans(); }), "");
    MakeRoom();
    c->BeginTrans();
    c->Execute(InsertPayment("OR-3"));
    c->CommitTrans();
    EXPECT_EQ(Payments(), 2);
}

} // namespace
