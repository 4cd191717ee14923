// "Changed since this window read it": two connections on one data folder, each a workstation. A save whose
// record was saved by the other since it was read is refused with the message that names the record; a save
// rolled back keeps the stamp it read; every kind of record keeps its stamp where the rule says.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DbFixture.h"
#include "platform/db/Connection.h"
#include "platform/db/DataFolder.h"
#include "platform/db/RecordStamp.h"
#include "support/ServerWorkstation.h"

namespace {

namespace fs = std::filesystem;
using db::RecordStamps;
using db::StampedRecord;

// Two workstations on one store: a data folder, or a database of the tests' own server.
class RecordStampFolder {
protected:
    // Opens both; gives why the case cannot run ("" when it can).
    std::string Start(dbtest::Backend backend) {
        if (backend == dbtest::Backend::Server) {
            auto* pg = testsupport::PgCluster::Shared();
            if (!pg) return testsupport::PgCluster::WhyNot();
            const auto address = testsupport::LaidDownDatabase(*pg);
            a = db::Connection::OpenServer(address);
            b = db::Connection::OpenServer(address);
            try {
                a->Execute("SELECT 1");
            } catch (const db::Error& e) {
                return std::string("the program's statements do not run on the server yet: ") + e.what();
            }
        } else {
            std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
            for (auto& c : name)
                if (c == '/') c = '_'; // a case of a parameter
            root_ = fs::temp_directory_path() / ("medicare-stamp-" + std::to_string(::getpid()) + "-" + name);
            fs::remove_all(root_);
            fs::create_directories(root_ / "seed");
            a = db::OpenDataFolder(root_ / "data", root_ / "seed");
            b = db::OpenDataFolder(root_ / "data");
        }
        a->Execute("Insert into Medicare..tbMedPatient (IDNum) values ('24000701')");
        a->Execute("Insert into Medicare..tbMedForm1 (Idnum) values ('24000701')");
        return "";
    }
    ~RecordStampFolder() {
        a.reset();
        b.reset();
        std::error_code ec;
        if (!root_.empty()) fs::remove_all(root_, ec);
    }

    // One save on a connection: its writes are the stamp's alone. Gives the refusal's message ("" saved).
    static std::string Save(db::Connection& c, RecordStamps& stamps, const StampedRecord& r, bool commit = true) {
        try {
            db::Transaction t(c);
            stamps.Saved(c, r);
            if (commit) t.Commit();
        } catch (const db::ChangedElsewhere& e) {
            return e.what();
        }
        return "";
    }

    fs::path root_;
    std::unique_ptr<db::Connection> a, b;
};

struct Kind {
    const char* name;
    StampedRecord record;
    const char* message;
};

class EveryKind : public ::testing::TestWithParam<std::tuple<dbtest::Backend, Kind>>, protected RecordStampFolder {
protected:
    void SetUp() override {
        if (auto why = Start(std::get<0>(GetParam())); !why.empty()) GTEST_SKIP() << why;
    }
    const Kind& kind() const { return std::get<1>(GetParam()); }
};

// The cases of one record, on both backends.
class Stamps : public ::testing::TestWithParam<dbtest::Backend>, protected RecordStampFolder {
protected:
    void SetUp() override {
        if (auto why = Start(GetParam()); !why.empty()) GTEST_SKIP() << why;
    }
};
INSTANTIATE_TEST_SUITE_P(Backends, Stamps, dbtest::Backends(), dbtest::BackendName);

TEST_P(EveryKind, TheSecondOfTwoSavesFromOneReadingIsRefusedAndTheFirstStands) {
    const StampedRecord& r = kind().record;
    RecordStamps first, second;
    first.Read(*a, r);
    second.Read(*b, r);
    EXPECT_EQ(Save(*b, second, r), "");
    const long afterB = RecordStamps::Current(*a, r);
    EXPECT_EQ(Save(*a, first, r), kind().message);
    EXPECT_EQ(RecordStamps::Current(*a, r), afterB) << "the refused save counted the stamp up";
    // Read again, the first workstation saves; the second, not having read since its save, is refused.
    first.Read(*a, r);
    EXPECT_EQ(Save(*a, first, r), "");
    EXPECT_NE(Save(*b, second, r), "");
}

TEST_P(EveryKind, SavesOneAfterAnotherFromOneReadingGoThrough) {
    const StampedRecord& r = kind().record;
    RecordStamps stamps;
    stamps.Read(*a, r);
    const long before = RecordStamps::Current(*a, r);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Save(*a, stamps, r), "") << i;
    EXPECT_EQ(RecordStamps::Current(*a, r), std::max(before, 0L) + 3);
}

TEST_P(EveryKind, ASaveRolledBackKeepsTheStampItReadSoItsNextTryGoesThrough) {
    const StampedRecord& r = kind().record;
    RecordStamps stamps;
    stamps.Read(*a, r);
    const long before = RecordStamps::Current(*a, r);
    EXPECT_EQ(Save(*a, stamps, r, false), "");
    EXPECT_EQ(RecordStamps::Current(*a, r), before);
    EXPECT_EQ(Save(*a, stamps, r), "");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EveryKind,
    ::testing::Combine(dbtest::Backends(), ::testing::Values(
        Kind{"Claim", StampedRecord::Claim("24000701"),
             "This claim was saved on another workstation after you opened it, and nothing of your save was kept. "
             "Close the window, open the claim again to see that save, and enter your changes again."},
        Kind{"ClaimForm1", StampedRecord::Form1("24000701"),
             "This Claim Form 1 was saved or deleted on another workstation after you opened it, and nothing of "
             "your save was kept. Close the window, open the form again to see that save, and enter your changes "
             "again."},
        Kind{"Payment", StampedRecord::Payment("24000701", 1, "OR-900101"),
             "This payment under OR # OR-900101 of claim 24000701 was saved on another workstation after you "
             "opened it, and nothing of your save was kept. Close the window, open the payment again to see that "
             "save, and enter your changes again."},
        Kind{"UserRights", StampedRecord::UserRights("E001"),
             "The rights of user E001 were saved on another workstation after you opened it, and nothing of "
             "your save was kept. Close the window, open the user's rights again to see that save, and enter "
             "your changes again."},
        // Read when the program starts: a new start shows the other save.
        Kind{"HospitalSettings", StampedRecord::HospitalSettings(),
             "The hospital settings were saved on another workstation after this program read them, and nothing "
             "of your save was kept. Close the program, start it again to see that save, and enter your changes "
             "again."},
        Kind{"ChargeTagging", StampedRecord::ChargeTagging("24000701", "CLERK"),
             "The tagging of the charges of claim 24000701 was saved on another workstation after you opened it, "
             "and nothing of your save was kept. Close the window, open the claim again to see that save, and "
             "enter your changes again."})),
    [](const auto& info) {
        return std::string(std::get<1>(info.param).name) +
               (std::get<0>(info.param) == dbtest::Backend::Server ? "_Server" : "_Embedded");
    });

TEST_P(Stamps, EachKindKeepsItsStampWhereTheRuleSays) {
    RecordStamps s;
    ASSERT_EQ(Save(*a, s, StampedRecord::Claim("24000701")), "");
    ASSERT_EQ(Save(*a, s, StampedRecord::Form1("24000701")), "");
    ASSERT_EQ(Save(*a, s, StampedRecord::Payment("24000701", 2, "OR-1")), "");
    auto one = [&](const std::string& sql) { return a->Open(sql).Fields(0).Text(); };
    EXPECT_EQ(one("Select LastSavedStamp from Medicare..tbMedPatient where IDNum = '24000701'"), "1");
    EXPECT_EQ(one("Select SavedStamp from Medicare..tbMedForm1 where Idnum = '24000701'"), "1");
    EXPECT_EQ(one("Select Stamp from Medicare..tbRecordStamp where RecordKind = 'payment' and RecordKey = "
                  "'24000701/2'"),
              "1");
}

TEST_P(Stamps, ARecordWithoutARowWhenReadMayBeMadeByTheSaveItself) {
    // A claim not saved yet: the save makes its row (stamp 0), then checks; another workstation's save of it
    // would have counted the stamp up.
    const StampedRecord r = StampedRecord::Claim("24000799");
    RecordStamps stamps, other;
    stamps.Read(*a, r);
    other.Read(*b, r);
    {
        db::Transaction t(*a);
        a->Execute("Insert into Medicare..tbMedPatient (IDNum) values ('24000799')");
        stamps.Saved(*a, r);
        t.Commit();
    }
    EXPECT_EQ(RecordStamps::Current(*a, r), 1);
    EXPECT_NE(Save(*b, other, r), "") << "the second workstation's save of the claim made meanwhile went through";
}

TEST_P(Stamps, ARecordWithoutARowAtBothEndsIsNoChangeAndOneDeletedMeanwhileIs) {
    // Claim Form 1 of a patient who has no claim yet: the claim has no row when read nor when saved.
    const StampedRecord none = StampedRecord::Claim("26000861");
    RecordStamps stamps;
    stamps.Read(*a, none);
    EXPECT_EQ(Save(*a, stamps, none), "");
    EXPECT_EQ(RecordStamps::Current(*a, none), -1);
    // A form deleted on the other workstation since it was read.
    const StampedRecord form = StampedRecord::Form1("24000701");
    stamps.Read(*a, form);
    b->Execute("Delete from Medicare..tbMedForm1 where Idnum = '24000701'");
    EXPECT_NE(Save(*a, stamps, form), "");
}

// A claim purged on the other workstation (its stamp kept by the routine that deletes it) while this one has it
// open: this one's save, which makes the claim's row again before it checks, is refused and says the claim may
// have been deleted; a window that opened the claim after the purge saves it as a claim never saved; a save
// that only writes on the claim (a payment) is refused over the purge but not over a plain save of it; and
// the claim's other records read before the purge are refused too.
TEST_P(Stamps, ARecordDeletedMeanwhileIsNotMadeAgainUnseen) {
    const StampedRecord claim = StampedRecord::Claim("24000701");
    RecordStamps open, paying, voucher;
    open.Read(*a, claim);
    paying.Read(*a, claim);
    voucher.Read(*a, StampedRecord::PettyCash("24000701"));
    // Saved elsewhere first: the payment, which does not save the claim, goes on.
    RecordStamps elsewhere;
    elsewhere.Read(*b, claim);
    EXPECT_EQ(Save(*b, elsewhere, claim), "");
    EXPECT_NO_THROW(paying.NotDeleted(*a, claim));
    // Purged on the other workstation.
    {
        db::Transaction t(*b);
        RecordStamps::ClaimDeleting(b->engine(), "24000701");
        b->Execute("Delete from Medicare..tbMedPatient where IDNum = '24000701'");
        t.Commit();
    }
    EXPECT_LT(RecordStamps::Current(*a, claim), 0) << "no row: no record";
    const std::string purged = "This claim was saved or deleted on another workstation after you opened it, and "
                               "nothing of your save was kept. Close the window, open the claim again to see that "
                               "save, and enter your changes again.";
    try {
        db::Transaction t(*a);
        a->Execute("Insert into Medicare..tbMedPatient (IDNum) values ('24000701')");
        open.Saved(*a, claim);
        t.Commit();
        ADD_FAILURE() << "the save made the purged claim again";
    } catch (const db::ChangedElsewhere& e) {
        EXPECT_EQ(std::string(e.what()), purged);
        EXPECT_TRUE(e.Deleted());
    }
    EXPECT_LT(RecordStamps::Current(*a, claim), 0) << "nothing of the refused save was kept";
    try {
        paying.NotDeleted(*a, claim);
        ADD_FAILURE() << "a payment went on a purged claim";
    } catch (const db::ChangedElsewhere& e) {
        EXPECT_TRUE(e.Deleted());
    }
    EXPECT_NE(Save(*a, voucher, StampedRecord::PettyCash("24000701")), "") << "a voucher read before the purge";
    // Opened after the purge, one by one or in a list: a claim not saved yet, which its save makes.
    RecordStamps after, listed;
    after.Read(*a, claim);
    listed.Read(*b, std::vector<StampedRecord>{claim});
    {
        db::Transaction t(*a);
        a->Execute("Insert into Medicare..tbMedPatient (IDNum) values ('24000701')");
        after.Saved(*a, claim);
        t.Commit();
    }
    EXPECT_NO_THROW(after.NotDeleted(*a, claim));
    EXPECT_NE(Save(*b, listed, claim), "") << "the list read the claim before the other save made it";
    // A second purge: the stamps kept only ever grow.
    const long before = RecordStamps::Current(*a, claim);
    RecordStamps::ClaimDeleting(a->engine(), "24000701");
    a->Execute("Delete from Medicare..tbMedPatient where IDNum = '24000701'");
    a->Execute("Insert into Medicare..tbMedPatient (IDNum) values ('24000701')");
    EXPECT_GT(RecordStamps::Current(*a, claim), before);
}

// A list takes the stamps of its rows in one statement per kind: the same stamps as one by one, rows never
// saved and keys written in another case included.
TEST_P(Stamps, AListsStampsReadAtOnceAreThoseReadOneByOne) {
    RecordStamps saver;
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(Save(*b, saver, StampedRecord::Payment("24000701", 1, "OR-1")), "");
    ASSERT_EQ(Save(*b, saver, StampedRecord::Form1("24000701")), "");
    ASSERT_EQ(Save(*b, saver, StampedRecord::Payment("24000010B", 1, "OR-2")), "");
    const std::vector<StampedRecord> changing = {
        StampedRecord::Payment("24000701", 1, "OR-1"), StampedRecord::Payment("24000701", 2, "OR-1"),
        StampedRecord::Form1("24000701"), StampedRecord::Payment("24000010b", 1, "OR-2")};
    // A form without a row: no stamp to move.
    std::vector<StampedRecord> listed = changing;
    listed.push_back(StampedRecord::Form1("24000702"));
    RecordStamps list;
    list.Read(*a, listed);
    for (const StampedRecord& r : listed)
        EXPECT_EQ(Save(*a, list, r), "") << r.kind << " " << r.key << ": taken as changed since";
    list.Read(*a, listed);
    for (const StampedRecord& r : changing) {
        RecordStamps other;
        other.Read(*b, r);
        ASSERT_EQ(Save(*b, other, r), "");
        EXPECT_NE(Save(*a, list, r), "") << r.kind << " " << r.key << ": a save since was not seen";
    }
}

// A save of a whole list (a transmittal's claims) checks and counts up the stamps in a few statements: the
// first record of the list that moved refuses it, naming that record, with nothing counted up; else each is
// counted up once (a record listed twice too, under another case), and the new stamps are kept only when the
// save commits.
TEST_P(Stamps, AListSavedAtOnceIsRefusedByItsFirstMovedRecordOrCountedUpOnceEach) {
    for (const char* id : {"24000702", "24000703"})
        a->Execute(std::string("Insert into Medicare..tbMedPatient (IDNum) values ('") + id + "')");
    const std::vector<StampedRecord> claims = {
        StampedRecord::ListedClaim("24000701", "transmittal"), StampedRecord::ListedClaim("24000702", "transmittal"),
        StampedRecord::ListedClaim("24000703", "transmittal"), StampedRecord::ListedClaim("24000704", "transmittal"),
        StampedRecord::ListedClaim("24000701", "transmittal")};
    auto saveList = [](db::Connection& c, RecordStamps& stamps, const std::vector<StampedRecord>& list,
                       bool commit = true) -> std::string {
        try {
            db::Transaction t(c);
            stamps.Saved(c, list);
            if (commit) t.Commit();
        } catch (const db::ChangedElsewhere& e) {
            return e.what();
        }
        return "";
    };
    auto current = [&] {
        std::vector<long> out;
        for (const char* id : {"24000701", "24000702", "24000703", "24000704"})
            out.push_back(RecordStamps::Current(*a, StampedRecord::Claim(id)));
        return out;
    };
    RecordStamps list;
    list.Read(*a, claims);
    // Saved elsewhere meanwhile: the third and the second, the second named (the list's first moved).
    for (const char* id : {"24000703", "24000702"}) {
        RecordStamps other;
        ASSERT_EQ(Save(*b, other, StampedRecord::Claim(id)), "");
    }
    const std::vector<long> before = current();
    EXPECT_EQ(saveList(*a, list, claims),
              "Claim 24000702 was saved on another workstation after you opened it, and nothing of your save was "
              "kept. Close the window, open the transmittal again to see that save, and enter your changes again.");
    EXPECT_EQ(current(), before);
    // Read again: rolled back, nothing counted up and the stamps read still hold; saved, each once.
    list.Read(*a, claims);
    EXPECT_EQ(saveList(*a, list, claims, false), "");
    EXPECT_EQ(current(), before);
    std::vector<StampedRecord> spelled = claims;
    spelled.push_back(StampedRecord::ListedClaim("24000702", "transmittal"));
    EXPECT_EQ(saveList(*a, list, spelled), "");
    EXPECT_EQ(current(), (std::vector<long>{before[0] + 1, before[1] + 1, before[2] + 1, -1}));
    // The new stamps are this workstation's own: its next save of the list goes through, another's is refused.
    RecordStamps stale;
    stale.Read(*b, claims);
    EXPECT_EQ(saveList(*a, list, claims), "");
    EXPECT_NE(saveList(*b, stale, claims), "");
}

TEST_P(Stamps, ASaveOfARecordThatWasNotReadCountsUpWithoutACheck) {
    const StampedRecord r = StampedRecord::Member("19-000765432-1");
    RecordStamps reader;
    reader.Read(*a, r);
    {
        db::Transaction t(*b);
        RecordStamps::CountUp(*b, r);
        t.Commit();
    }
    EXPECT_EQ(RecordStamps::Current(*b, r), 1);
    EXPECT_NE(Save(*a, reader, r), "");
}

// A save that writes what follows from a record it read (a computation from the claim's tagging) checks the
// record's stamp and leaves it as it is: the windows editing the record go on.
TEST_P(Stamps, ACheckOfARecordReadRefusesItOnceChangedAndCountsNothingUp) {
    const StampedRecord tagging = StampedRecord::ChargeTagging("24000701", "CLERK");
    RecordStamps computation, taggingWindow;
    computation.Read(*a, tagging);
    taggingWindow.Read(*b, tagging);
    EXPECT_NO_THROW(computation.Unchanged(*a, tagging));
    EXPECT_EQ(RecordStamps::Current(*a, tagging), 0);
    EXPECT_EQ(Save(*b, taggingWindow, tagging), "") << "the check kept the tagging window from saving";
    EXPECT_THROW(computation.Unchanged(*a, tagging), db::ChangedElsewhere);
    // Each user tags in lines of his own: another user's tagging is another record, and one never read here
    // is no refusal.
    EXPECT_NO_THROW(computation.Unchanged(*a, StampedRecord::ChargeTagging("24000701", "SUPER")));
    EXPECT_EQ(RecordStamps::Current(*a, StampedRecord::ChargeTagging("24000701", "SUPER")), 0);
}

} // namespace
