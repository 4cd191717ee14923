// A save's transaction, its guards and savepoints, and two workstations saving at once, the same on the
// embedded engine and on the server; and on the server, a connection lost in the middle of a save.
#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "DbFixture.h"
#include "platform/db/Busy.h"
#include "platform/db/RecordStamp.h"
#include "support/TcpRelay.h"

namespace {

using rt::Value;

class Saves : public dbtest::BothBackends {
protected:
    void SetUp() override {
        BothBackends::SetUp();
        if (IsSkipped()) return;
        c = Open();
        for (const char* name : {"ALPHA", "BRAVO", "CHARLIE"})
            c->engine().Exec("INSERT INTO tbPeople (Name, Visits) VALUES (?1, 1)", {Value(name)});
    }
    long Count(db::Connection& on) { return static_cast<long>(on.engine().Query("SELECT count(*) FROM tbPeople").Fields(0).ToDouble()); }
    long Count() { return Count(*c); }
    void Add(db::Connection& on, const char* name) {
        on.engine().Exec("INSERT INTO tbPeople (Name) VALUES (?1)", {Value(name)});
    }
    static std::string Failure(const std::function<void()>& run) { return dbtest::Failure(run); }
    std::unique_ptr<db::Connection> c;
};
INSTANTIATE_TEST_SUITE_P(Backends, Saves, dbtest::Backends(), dbtest::BackendName);

TEST_P(Saves, ACommitKeepsAndARollbackUndoes) {
    c->BeginTrans();
    EXPECT_TRUE(c->InTransaction());
    c->engine().Exec("DELETE FROM tbPeople");
    EXPECT_EQ(Count(), 0);
    c->RollbackTrans();
    EXPECT_FALSE(c->InTransaction());
    EXPECT_EQ(Count(), 3);

    c->BeginTrans();
    EXPECT_THROW(c->BeginTrans(), db::Error); // no silent nesting
    Add(*c, "DELTA");
    c->CommitTrans();
    EXPECT_EQ(Count(), 4);
    EXPECT_THROW(c->CommitTrans(), db::Error);
    EXPECT_THROW(c->RollbackTrans(), db::Error);
}

// A statement the engine refuses inside a save undoes itself only; the save goes on and decides.
TEST_P(Saves, AFailedStatementInsideASaveUndoesOnlyItself) {
    {
        db::Transaction t(*c);
        Add(*c, "DELTA");
        EXPECT_THROW(Add(*c, "alpha"), db::Error); // the key, without regard to case
        EXPECT_THROW(c->engine().Query("SELECT Nothing FROM tbPeople"), db::Error);
        Add(*c, "ECHO");
        t.Commit();
    }
    EXPECT_EQ(Count(), 5);
    // A guard left without its commit after a failure leaves nothing of its save.
    try {
        db::Transaction t(*c);
        c->engine().Exec("UPDATE tbPeople SET Visits = 9");
        Add(*c, "Bravo");
        t.Commit();
    } catch (const db::Error&) {
    }
    EXPECT_FALSE(c->InTransaction());
    EXPECT_EQ(c->engine().Query("SELECT count(*) FROM tbPeople WHERE Visits = 9").Fields(0).ToDouble(), 0);
}

TEST_P(Saves, AnInnerGuardUndoesOnlyItsOwnStatements) {
    {
        db::Transaction outer(*c);
        Add(*c, "DELTA");
        {
            db::Transaction inner(*c);
            Add(*c, "ECHO");
            inner.Commit();
        }
        {
            db::Transaction inner(*c);
            Add(*c, "FOXTROT");
        }
        EXPECT_TRUE(c->InTransaction());
        outer.Commit();
    }
    EXPECT_EQ(Count(), 5);
    EXPECT_EQ(c->engine().Query("SELECT Name FROM tbPeople WHERE Name = 'foxtrot'").RecordCount(), 0);
}

// Saves run one at a time: a second workstation's save waits for the first within its time-out, and past it
// is told another workstation is saving; once the first is done it saves.
TEST_P(Saves, ASecondWorkstationsSaveWaitsAndIsToldSo) {
    auto other = Open();
    // The time-out set inside a save that is rolled back stays set.
    other->BeginTrans();
    other->SetCommandTimeout(0);
    other->RollbackTrans();
    if (OnServer()) {
        other->BeginTrans();
        EXPECT_EQ(other->engine().Query("SHOW lock_timeout").Fields(0), Value("1ms"));
        other->RollbackTrans();
    }
    c->BeginTrans();
    Add(*c, "DELTA");
    EXPECT_EQ(Failure([&] { other->BeginTrans(); }), db::BusyMessage);
    EXPECT_FALSE(other->InTransaction());
    c->CommitTrans();
    other->BeginTrans();
    Add(*other, "ECHO");
    other->CommitTrans();
    EXPECT_EQ(Count(*other), 5);
}

// Two workstations save one record: the second save, begun on a stamp read before the first one's save,
// is refused with the message naming the record, and nothing of it is kept.
TEST_P(Saves, TwoWorkstationsSavingOneRecordMeetTheStampRefusal) {
    if (auto why = StatementsMissing(*c); !why.empty()) FAIL() << why;
    auto other = Open(dbtest::SmallSchema());
    c->engine().Exec("CREATE TABLE IF NOT EXISTS tbRecordStamp (RecordKind TEXT, RecordKey TEXT, Stamp INTEGER)");
    const auto record = db::StampedRecord::Of("person", "ALPHA", "person", "Person ALPHA");
    db::RecordStamps here, there;
    here.Read(*c, record);
    there.Read(*other, record);
    {
        db::Transaction t(*c);
        here.Saved(*c, record);
        t.Commit();
    }
    std::string refused;
    try {
        db::Transaction t(*other);
        other->engine().Exec("UPDATE tbPeople SET Visits = 7 WHERE Name = 'ALPHA'");
        there.Saved(*other, record);
        t.Commit();
    } catch (const db::ChangedElsewhere& e) {
        refused = e.what();
    }
    EXPECT_NE(refused.find("Person ALPHA was saved on another workstation"), std::string::npos) << refused;
    EXPECT_EQ(c->engine().Query("SELECT Visits FROM tbPeople WHERE Name = 'ALPHA'").Fields(0), Value(std::int64_t{1}));
}

// ---- the server only ----------------------------------------------------------------------------------

class ServerSaves : public Saves {
protected:
    // Ends the server's process of a connection, as a restart or a network failure would, and waits until it
    // is gone.
    void Kill(double pid) {
        pg_->Admin("SELECT pg_terminate_backend(" + std::to_string(static_cast<long long>(pid)) + ", 10000)");
    }
};
INSTANTIATE_TEST_SUITE_P(Backends, ServerSaves, ::testing::Values(dbtest::Backend::Server), dbtest::BackendName);

// The server ends the workstation's connection in the middle of a save (a restart, a network failure):
// nothing of the save is kept, the clerk is told, the save's end is refused as undone, and the next action
// connects again.
TEST_P(ServerSaves, AConnectionLostInTheMiddleOfASaveLeavesNothingAndTheNextActionReconnects) {
    const auto pid = c->engine().Query("SELECT pg_backend_pid()").Fields(0).ToDouble();
    c->BeginTrans();
    Add(*c, "DELTA");
    c->engine().Exec("UPDATE tbPeople SET Visits = 5");
    Kill(pid);
    EXPECT_EQ(Failure([&] { Add(*c, "ECHO"); }), db::LostConnectionMessage);
    EXPECT_FALSE(c->InTransaction());
    // Whatever runs next inside the undone save is refused, up to its end.
    EXPECT_EQ(Failure([&] { c->engine().Query("SELECT 1"); }), db::LostConnectionMessage);
    EXPECT_FALSE(Failure([&] { c->CommitTrans(); }).empty());

    auto other = Open();
    EXPECT_EQ(Count(*other), 3) << "nothing of the save was kept";
    EXPECT_EQ(other->engine().Query("SELECT count(*) FROM tbPeople WHERE Visits = 5").Fields(0).ToDouble(), 0);

    // The next action connects again.
    EXPECT_EQ(Count(), 3);
    EXPECT_NE(c->engine().Query("SELECT pg_backend_pid()").Fields(0).ToDouble(), pid);
    db::Transaction t(*c);
    Add(*c, "DELTA");
    t.Commit();
    EXPECT_EQ(Count(*other), 4);
}

// The loss found by a statement the connection does not run itself (a cursor's page, the engine's own
// statement): what follows inside the undone save, and its end, are told as the connection lost, not as a save
// the database undid for no reason given.
TEST_P(ServerSaves, ALossFoundBelowTheConnectionIsToldAsTheConnectionLostUpToTheSavesEnd) {
    const auto pid = c->engine().Query("SELECT pg_backend_pid()").Fields(0).ToDouble();
    c->BeginTrans();
    Add(*c, "DELTA");
    Kill(pid);
    EXPECT_EQ(Failure([&] { c->engine().Exec("UPDATE tbPeople SET Visits = 5"); }), db::LostConnectionMessage);
    EXPECT_EQ(Failure([&] { Add(*c, "ECHO"); }), db::LostConnectionMessage);
    EXPECT_EQ(Failure([&] { c->CommitTrans(); }), db::LostConnectionMessage);
    EXPECT_FALSE(c->InTransaction());
    EXPECT_EQ(Count(), 3) << "nothing of the save was kept, and the next action connects again";
}

// The server ends the connection while the save is being committed (here a check the commit runs ends it,
// so the server keeps nothing): the clerk is told the save may have been kept, not that nothing was, and the
// next action connects again. A single write outside a save, committed on its own, is told so too.
TEST_P(ServerSaves, AConnectionLostWhileCommittingSaysTheSaveMayHaveBeenKept) {
    c->engine().Exec("CREATE FUNCTION cut_at_commit() RETURNS trigger LANGUAGE plpgsql AS "
                     "'BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); RETURN NULL; END'");
    c->engine().Exec("CREATE CONSTRAINT TRIGGER cut_at_commit AFTER INSERT ON tbPeople DEFERRABLE INITIALLY "
                     "DEFERRED FOR EACH ROW EXECUTE FUNCTION cut_at_commit()");
    c->BeginTrans();
    Add(*c, "DELTA");
    EXPECT_EQ(Failure([&] { c->CommitTrans(); }), db::LostAtCommitMessage);
    EXPECT_FALSE(c->InTransaction());
    // Nothing is left to end: the next action is not refused as inside a lost save, it connects again (and
    // its own commit is cut the same way).
    EXPECT_EQ(Failure([&] { Add(*c, "ECHO"); }), db::LostAtCommitMessage);

    auto other = Open();
    EXPECT_EQ(Count(*other), 3);
    other->engine().Exec("DROP TRIGGER cut_at_commit ON tbPeople");
    // The next action connects again.
    db::Transaction t(*c);
    Add(*c, "FOXTROT");
    t.Commit();
    EXPECT_EQ(Count(*other), 4);
}

// A workstation cut off the network in the middle of a save (nothing passes any more, and neither end is
// told, as when a cable is pulled): the server undoes its save and frees the save lock within half a minute,
// so the other workstations' saves go through; once the connection's end reaches the cut workstation it is
// told that nothing of its save was kept.
TEST_P(ServerSaves, AWorkstationGoneSilentInASaveFreesTheSaveLockWithinHalfAMinute) {
    testsupport::TcpRelay network(address_.port);
    auto throughNetwork = address_;
    throughNetwork.port = network.port();
    auto cut = db::Connection::Adopt(std::make_unique<db::Engine>(throughNetwork, dbtest::SmallSchema()));
    cut->BeginTrans();
    Add(*cut, "DELTA");
    network.Silence();
    const auto silenced = std::chrono::steady_clock::now();
    // The cut workstation sends its save's next statement into the silence and waits on it.
    auto told = std::async(std::launch::async, [&] { return Failure([&] { Add(*cut, "ECHO"); }); });
    struct Reconnect {
        testsupport::TcpRelay& network;
        ~Reconnect() { network.Close(); } // whatever the case found, the waiting workstation is let go
    } reconnect{network};

    auto other = Open();
    other->SetCommandTimeout(60); // a wait past the bound is told as busy rather than waited out
    EXPECT_EQ(Failure([&] { other->BeginTrans(); }), "");
    const auto waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - silenced).count();
    EXPECT_LT(waited, 30) << "the save lock was held " << waited << " s by a workstation gone silent";
    ASSERT_TRUE(other->InTransaction());
    Add(*other, "FOXTROT");
    other->CommitTrans();
    EXPECT_EQ(Count(*other), 4);
    EXPECT_EQ(other->engine().Query("SELECT count(*) FROM tbPeople WHERE Name IN ('DELTA', 'ECHO')").Fields(0).ToDouble(), 0)
        << "nothing of the cut workstation's save is kept";

    network.Close();
    ASSERT_EQ(told.wait_for(std::chrono::seconds(30)), std::future_status::ready) << "the cut workstation is frozen";
    EXPECT_EQ(told.get(), db::LostConnectionMessage);
    EXPECT_EQ(Count(*other), 4);
}

// A connection lost inside a read transaction (a window reading a claim as the server restarts): the read is
// refused with the message that says so (no save was under way), its end finds no transaction open (and so ends nothing, as the windows' reads do),
// and the next action connects again instead of being refused as if a save were still to be ended.
TEST_P(ServerSaves, AConnectionLostInsideAReadIsMadeAgainByTheNextAction) {
    const auto pid = c->engine().Query("SELECT pg_backend_pid()").Fields(0).ToDouble();
    c->BeginRead();
    EXPECT_EQ(Count(), 3);
    Kill(pid);
    EXPECT_EQ(Failure([&] { Count(); }), db::LostReadingMessage);
    EXPECT_FALSE(c->InTransaction());
    EXPECT_EQ(Count(), 3);
    EXPECT_NE(c->engine().Query("SELECT pg_backend_pid()").Fields(0).ToDouble(), pid);
    db::Transaction t(*c);
    Add(*c, "DELTA");
    t.Commit();
    EXPECT_EQ(Count(), 4);
}

// A connection lost between two actions outside a save (the server restarted overnight): the next read, the
// next write and the next save connect again on their own.
TEST_P(ServerSaves, AConnectionLostBetweenActionsIsMadeAgainByTheNextAction) {
    struct Case {
        const char* what;
        std::function<void()> action;
    };
    const Case cases[] = {
        {"a read", [&] { EXPECT_EQ(Count(), 3); }},
        {"a write alone", [&] { c->engine().Exec("UPDATE tbPeople SET Visits = Visits + 1"); }},
        {"a save", [&] {
             db::Transaction t(*c);
             c->engine().Exec("UPDATE tbPeople SET Visits = Visits + 1");
             t.Commit();
         }},
        {"a read transaction", [&] {
             c->BeginRead();
             EXPECT_EQ(Count(), 3);
             c->CommitTrans();
         }},
    };
    for (const auto& cs : cases) {
        const auto pid = c->engine().Query("SELECT pg_backend_pid()").Fields(0).ToDouble();
        Kill(pid);
        EXPECT_EQ(Failure(cs.action), "") << cs.what;
        EXPECT_NE(c->engine().Query("SELECT pg_backend_pid()").Fields(0).ToDouble(), pid) << cs.what;
    }
    EXPECT_EQ(c->engine().Query("SELECT Visits FROM tbPeople WHERE Name = 'ALPHA'").Fields(0), Value(std::int64_t{3}));
}

// A read transaction sees the seven schemas as they were when it began, while other workstations save.
TEST_P(ServerSaves, AReadSeesTheDatabaseAsItWasWhenItBegan) {
    auto other = Open();
    c->BeginRead();
    EXPECT_EQ(Count(), 3);
    other->BeginTrans();
    Add(*other, "DELTA");
    other->engine().Exec("INSERT INTO billing.tbBill (IDNum, Amount) VALUES ('DELTA', 5)");
    other->CommitTrans();
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(c->engine().Query("SELECT count(*) FROM billing.tbBill").Fields(0).ToDouble(), 0);
    EXPECT_THROW(Add(*c, "ECHO"), db::Error) << "a read writes nothing";
    c->CommitTrans();
    EXPECT_EQ(Count(), 4);
}

// A read refuses to write to the databases even when nothing changed since it began, but writes the tables of
// its own making: those are the session's, and no save is needed for them.
TEST_P(ServerSaves, AReadWritesOnlyItsOwnTemporaryTables) {
    c->BeginRead();
    EXPECT_THROW(Add(*c, "ECHO"), db::Error);
    EXPECT_THROW(c->engine().Exec("INSERT INTO billing.tbBill (IDNum, Amount) VALUES ('ECHO', 5)"), db::Error);
    c->Execute("CREATE TABLE #seen (IDNum varchar(10))");
    c->Execute("INSERT INTO #seen (IDNum) VALUES ('ECHO')");
    c->Execute("UPDATE #seen SET IDNum = 'FOXTROT'");
    EXPECT_EQ(c->Execute("SELECT IDNum FROM #seen").Fields(0).Text(), "FOXTROT");
    c->Execute("DELETE FROM #seen");
    c->Execute("DROP TABLE #seen");
    c->CommitTrans();
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(c->engine().Query("SELECT count(*) FROM billing.tbBill").Fields(0).ToDouble(), 0);
}

// The connection lost while reading after a save committed, in the same action of the clerk's (the window
// reading the claim again after its save): the save was kept, and the message says so, never that nothing was
// being saved. Once the action is over, a reading lost is a reading lost. A write of its own commits a save too.
TEST_P(ServerSaves, AConnectionLostWhileReadingAfterASaveCommittedSaysTheSaveWasKept) {
    auto readAfterKill = [&] {
        const auto pid = c->engine().Query("SELECT pg_backend_pid()").Fields(0).ToDouble();
        c->BeginRead();
        c->Execute("SELECT count(*) FROM tbPeople");
        Kill(pid);
        const std::string told = Failure([&] { c->Execute("SELECT count(*) FROM tbPeople"); });
        EXPECT_FALSE(c->InTransaction());
        return told;
    };
    c->ActionEnded();
    c->BeginTrans();
    Add(*c, "DELTA");
    c->CommitTrans();
    EXPECT_EQ(readAfterKill(), db::LostAfterSaveMessage);
    EXPECT_TRUE(db::IsConnectionFailure(db::Error(db::LostAfterSaveMessage, "")));
    EXPECT_EQ(Count(), 4) << "the save was kept";
    // The next action reads nothing after a save of its own.
    c->ActionEnded();
    EXPECT_EQ(readAfterKill(), db::LostReadingMessage);
    // A write of its own, outside a transaction, is a save committed.
    c->ActionEnded();
    c->Execute("UPDATE tbPeople SET Visits = 7 WHERE Name = 'DELTA'");
    EXPECT_EQ(readAfterKill(), db::LostAfterSaveMessage);
    // A read committed is no save.
    c->ActionEnded();
    c->BeginRead();
    EXPECT_EQ(Count(), 4);
    c->CommitTrans();
    EXPECT_EQ(readAfterKill(), db::LostReadingMessage);
}

} // namespace
