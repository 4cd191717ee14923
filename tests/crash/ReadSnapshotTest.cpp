// A window's opening reads the claim inside a read snapshot: another workstation's save that commits while
// the opening reads is seen wholly after it, never half (one column before the save, the next after).
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/AppFixture.h"
#include "app/ReadSnapshot.h"
#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/DataFolder.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/Ui.h"
#include "support/DemoDatabase.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class ReadSnapshotOnAFolder : public ::testing::Test {
protected:
    ReadSnapshotOnAFolder() {
        static int n = 0;
        root = fs::temp_directory_path() /
               ("medicare-snapshot-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
        fs::remove_all(root);
        fs::create_directories(root);
        testsupport::DemoDataFolder(root / "data");
        here = db::OpenDataFolder(root / "data");
        elsewhere = db::OpenDataFolder(root / "data");
        source.emplace(here);
        ui::Forms::Reset();
        app::ResetShared();
        app::Shared().CurrentUser = testsupport::SignedInUser(here, "CLERK", "clerk");
    }
    ~ReadSnapshotOnAFolder() override {
        ui::Forms::Reset();
        app::ResetShared();
        source.reset();
        here.reset();
        elsewhere.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // What this workstation reads of the claim: its illness code (Medicare) and its member number (Patient
    // Data), which one save of the other workstation changes together.
    std::string Claim() {
        auto code = here->Open("Select IllnessCode from Medicare..tbMedPatient where IDNum = '24000098'");
        auto member =
            here->Open("Select Used_PHICMemberNumber from Patient_Data..tbPatient where IDNum = '24000098'");
        return (code.IsEOF() ? std::string() : code.Fields(0).Text()) + "|" +
               (member.IsEOF() ? std::string() : member.Fields(0).Text());
    }

    // The other workstation's save, on a thread of its own: it waits for the write lock as long as this
    // workstation holds the folder's read lock.
    std::thread SaveElsewhere() {
        return std::thread([this] {
            db::Transaction save(*elsewhere);
            elsewhere->Execute("Update Medicare..tbMedPatient set IllnessCode = 'G9' where IDNum = '24000098'");
            elsewhere->Execute(
                "Update Patient_Data..tbPatient set Used_PHICMemberNumber = '190000000091' where IDNum = "
                "'24000098'");
            save.Commit();
            committed = true;
        });
    }

    fs::path root;
    std::shared_ptr<db::Connection> here, elsewhere;
    std::optional<testsupport::ConnectionSourceScope> source;
    ui::ScriptedDesktop desk;
    std::atomic<bool> committed{false};
};

const std::string kAfter = "G9|190000000091";

TEST_F(ReadSnapshotOnAFolder, ASaveCommittedMeanwhileIsSeenOnlyOnceTheSnapshotEnds) {
    std::string first, second;
    std::thread save;
    {
        app::ReadSnapshot snapshot;
        ASSERT_TRUE(snapshot.IsOpen());
        first = Claim();
        ASSERT_NE(first, kAfter);
        save = SaveElsewhere();
        // Time enough for the save to commit, were it not held off.
        std::this_thread::sleep_for(300ms);
        second = Claim();
        EXPECT_FALSE(committed) << "the other workstation committed while the snapshot was open";
    }
    save.join();
    EXPECT_EQ(second, first) << "the opening saw a part of the other workstation's save";
    EXPECT_TRUE(committed);
    EXPECT_EQ(Claim(), kAfter);
}

// Without the snapshot the same reads straddle the save: the mix the snapshot exists for.
TEST_F(ReadSnapshotOnAFolder, WithoutItTheReadsSeeTheSaveBetweenThem) {
    const std::string first = Claim();
    std::thread save = SaveElsewhere();
    save.join();
    EXPECT_NE(Claim(), first);
}

TEST_F(ReadSnapshotOnAFolder, EndingBeforeADialogLetsTheOtherSaveThrough) {
    app::ReadSnapshot snapshot;
    Claim();
    std::thread save = SaveElsewhere();
    app::ReadSnapshot::EndBeforeDialog();
    EXPECT_FALSE(snapshot.IsOpen());
    EXPECT_FALSE(here->InTransaction());
    // The other workstation's save goes through before any dialog is shown (held by the snapshot, it would
    // wait here). It runs in this process, so it is awaited before the message box: the scripted desktop
    // refuses a message box while any transaction of the process is open, its own or the other's.
    save.join();
    EXPECT_TRUE(committed);
    desk.ExpectMsgBox("No O.R. ceiling covers RUV 90. The O.R. Medicare amount is 0.00.");
    ui::MsgBox("No O.R. ceiling covers RUV 90. The O.R. Medicare amount is 0.00.", ui::vbExclamation);
    EXPECT_EQ(Claim(), kAfter);
}

// Inside a save the statements already see one state of the folder: the snapshot neither nests nor ends
// the save's transaction.
TEST_F(ReadSnapshotOnAFolder, InsideASaveItLeavesTheSaveAlone) {
    db::Transaction save(*here);
    {
        app::ReadSnapshot snapshot;
        EXPECT_FALSE(snapshot.IsOpen());
        here->Execute("Update Medicare..tbMedPatient set IllnessCode = 'G7' where IDNum = '24000098'");
    }
    EXPECT_TRUE(here->InTransaction());
    save.Commit();
    auto rs = elsewhere->Open("Select IllnessCode from Medicare..tbMedPatient where IDNum = '24000098'");
    EXPECT_EQ(rs.Fields(0).Text(), "G7");
}

} // namespace
