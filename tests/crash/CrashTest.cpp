// All-or-nothing saves on a data folder: a child process saving claims from the entry and the computation
// windows is killed at random moments, and afterwards every database is sound and the claim is wholly the
// last save that went through, audit rows included; and two workstations saving the same claim at once
// wait for each other instead of refusing the clerk.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "SaveLoopChild.h"
#include "platform/db/Busy.h"
#include "platform/db/Connection.h"
#include "platform/db/DataFolder.h"
#include "platform/db/Engine.h"
#include "platform/db/Schema.h"
#include "support/DemoDatabase.h"

namespace {

namespace fs = std::filesystem;
using crashtest::SaveLoopChild;

class SavesOnAFolder : public ::testing::Test {
protected:
    SavesOnAFolder() {
        static int n = 0;
        root = fs::temp_directory_path() /
               ("medicare-crash-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
        fs::remove_all(root);
        fs::create_directories(root);
        folder = root / "data";
        testsupport::DemoDataFolder(folder);
        auto conn = db::OpenDataFolder(folder);
        // Each computation save is an adjustment the account's endorsement allows.
        conn->Execute("Update Patient_Data..tbPatient set isAdjust = 1 where IDNum = '24000098'");
    }
    ~SavesOnAFolder() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    long Number(db::Connection& c, const std::string& sql) {
        auto rs = c.Open(sql);
        return rs.IsEOF() || rs.Fields(0).IsNull() ? 0 : static_cast<long>(rs.Fields(0).ToDouble());
    }
    std::string Text(db::Connection& c, const std::string& sql) {
        auto rs = c.Open(sql);
        return rs.IsEOF() ? std::string() : rs.Fields(0).Text();
    }

    // The claim as the saves left it: every database sound, and each part of it from the same last save.
    // Returns the claim's stamp (the saves that went through).
    long CheckClaim(const std::string& claim = "24000098") {
        auto c = db::OpenDataFolder(folder);
        for (const auto& name : db::DatabaseNames()) {
            std::string schema = name == "Medicare" ? "main" : name;
            std::transform(schema.begin(), schema.end(), schema.begin(), ::tolower);
            EXPECT_EQ(c->engine().Query("PRAGMA " + schema + ".integrity_check").Fields(0).Text(), "ok")
                << name;
        }
        const long stamp =
            Number(*c, "Select LastSavedStamp from Medicare..tbMedPatient where IDNum = '" + claim + "'");
        long entries = Number(*c, "Select count(*) from Medicare..tbMedLogs where IDNum = '" + claim +
                                      "' and "
                                      "Remarks like 'Data Entry/CF2: Save%'");
        long infoRows = Number(*c, "Select count(*) from Patient_Data..tbAdmPatientInfoUpdate where IDNum = "
                                   "'" +
                                       claim + "' and Remarks like 'Update Used_PHICMemberNumber:%'");
        long computations =
            Number(*c, "Select count(*) from Medicare..tbMedComputedLog where IDNum = '" + claim + "'");
        const Counts& before = baseline[claim];
        entries -= before.entries;
        infoRows -= before.infoRows;
        computations -= before.computations;
        EXPECT_EQ(infoRows, entries) << "the patient record's audit rows and the claim's disagree";
        EXPECT_EQ(stamp, entries + computations) << "a save's stamp, audit or log row is missing";
        if (entries > 0) {
            // The last entry save, in both databases.
            const std::string code =
                Text(*c, "Select IllnessCode from Medicare..tbMedPatient where IDNum = '" + claim + "'");
            const std::string member =
                Text(*c, "Select Used_PHICMemberNumber from Patient_Data..tbPatient where IDNum = '" + claim +
                             "'");
            EXPECT_EQ(code.substr(0, 1), "G");
            const long n = std::atol(code.c_str() + 1);
            EXPECT_GE(n, 1);
            EXPECT_LE(n, stamp);
            char expected[32];
            std::snprintf(expected, sizeof expected, "19%09ld1", n);
            EXPECT_EQ(member, expected) << "Medicare holds save " << n << ", Patient_Data another";
            EXPECT_EQ(Text(*c, "Select Remarks from Patient_Data..tbAdmPatientInfoUpdate where IDNum = "
                               "'" +
                                   claim +
                                   "' and Remarks like 'Update Used_PHICMemberNumber:%' order by rowid desc"),
                      std::string("Update Used_PHICMemberNumber: ") + expected);
        }
        if (computations > 0) {
            const long actual =
                Number(*c, "Select ActualRoomBoard from Medicare..tbMedActual where IDNum = '" + claim + "'");
            EXPECT_GT(actual, 1000);
            EXPECT_LE(actual - 1000, stamp);
        }
        return stamp;
    }

    // The audit and log rows a demo claim has before any save of the test.
    struct Counts {
        long entries = 0, infoRows = 0, computations = 0;
    };
    void RememberClaim(const std::string& claim) {
        auto c = db::OpenDataFolder(folder);
        baseline[claim] = {
            Number(*c, "Select count(*) from Medicare..tbMedLogs where IDNum = '" + claim +
                           "' and Remarks like 'Data Entry/CF2: Save%'"),
            Number(*c, "Select count(*) from Patient_Data..tbAdmPatientInfoUpdate where IDNum = '" + claim +
                           "' and Remarks like 'Update Used_PHICMemberNumber:%'"),
            Number(*c, "Select count(*) from Medicare..tbMedComputedLog where IDNum = '" + claim + "'")};
    }

    fs::path root, folder;
    std::map<std::string, Counts> baseline;
};

TEST_F(SavesOnAFolder, AKilledSaveLeavesTheClaimWhollyOldOrWhollyNew) {
    const char* env = std::getenv("MEDICARE_CRASH_KILLS");
    const int kills = env ? std::max(1, std::atoi(env)) : 50;
    std::mt19937 random(20240315u);
    std::uniform_int_distribution<int> moment(0, 150); // milliseconds after sign-in: inside the loop of saves
    long last = 0;
    for (int k = 0; k < kills; ++k) {
        {
            SaveLoopChild child(folder, "both", 0);
            ASSERT_EQ(child.Line(), "ready") << "kill " << k;
            // Every other kill waits for a first save, so that kills fall among saves however slow the
            // machine is; the others may fall before it.
            if (k % 2 == 1) {
                const std::string first = child.Line();
                ASSERT_EQ(first.rfind("saved ", 0), 0u) << "kill " << k << ": " << first;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
            child.Kill();
            for (const auto& line : child.Rest()) {
                if (line != "ready") {
                    EXPECT_EQ(line.rfind("saved ", 0), 0u) << "kill " << k << ": " << line;
                }
            }
        }
        const long stamp = CheckClaim();
        EXPECT_GE(stamp, last) << "kill " << k << ": a save that went through was lost";
        last = stamp;
        if (HasFailure()) break;
    }
    // The kills fell among saves, not only before the first one.
    EXPECT_GE(last, kills / 5);
}

TEST_F(SavesOnAFolder, TwoWorkstationsOnOneClaimWaitForEachOther) {
    // Entry saves on one workstation and computation saves on another, on the same claim, and entry saves of
    // another claim on a third, for about two seconds, each clerk taking a moment between two saves.
    RememberClaim("24000150");
    SaveLoopChild entry(folder, "entry", 0, 60);
    SaveLoopChild computation(folder, "compute", 0, 60);
    SaveLoopChild other(folder, "entry", 0, 60, "24000150");
    for (auto* child : {&entry, &computation, &other})
        ASSERT_EQ(child->Line(), "ready");
    std::this_thread::sleep_for(std::chrono::seconds(2));
    // A clerk whose save finds the claim saved on the other workstation since the window opened is told so
    // and tries again; on a busy machine the computation clerk, slower than the entry clerk, may be told so
    // for every save of the two seconds. So each clerk goes on until a save of theirs went through (within
    // a bound): what counts is that both clerks get their saves in, not how many fit in two seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (auto* child : {&entry, &computation, &other}) {
        auto saved = [child] {
            return std::any_of(child->Lines().begin(), child->Lines().end(),
                               [](const std::string& l) { return l.rfind("saved ", 0) == 0; });
        };
        while (!saved() && std::chrono::steady_clock::now() < deadline)
            if (child->Line().empty()) break; // the child ended
    }
    long saves[3] = {0, 0, 0};
    long refusedAsSavedElsewhere = 0;
    std::string said;
    int i = 0;
    for (auto* child : {&entry, &computation, &other}) {
        child->Kill();
        for (const auto& line : child->Rest()) {
            said += line + "\n";
            if (line == "ready")
                continue;
            else if (line.rfind("saved ", 0) == 0)
                ++saves[i];
            else if (line.find("was saved on another workstation") != std::string::npos && i < 2)
                ++refusedAsSavedElsewhere;
            else
                ADD_FAILURE() << "the clerk saw: " << line;
            EXPECT_EQ(line.find("locked"), std::string::npos) << line;
            EXPECT_EQ(line.find(db::BusyMessage), std::string::npos) << line;
        }
        ++i;
    }
    EXPECT_GT(saves[0], 0) << said;
    EXPECT_GT(saves[1], 0) << said;
    EXPECT_GT(saves[2], 0) << said;
    // The second clerk on the claim was told (or the saves happened not to overlap).
    RecordProperty("refused", static_cast<int>(refusedAsSavedElsewhere));
    EXPECT_GE(CheckClaim(), saves[0] + saves[1]);
    EXPECT_GE(CheckClaim("24000150"), saves[2]);
}

// A full disk: a small file system of its own (a tmpfs mounted in a mount namespace of the child's) holding
// a copy of the folder, filled up to a few sizes of free room. The save is refused with the engine's message
// and the claim is wholly as it was.
TEST_F(SavesOnAFolder, AFullDiskRefusesTheWholeSave) {
    if (std::system("unshare -m true >/dev/null 2>&1") != 0 &&
        std::system("unshare -rm true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "this machine allows no mount namespace, so no small file system can be made";
    std::uintmax_t size = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        size += entry.file_size();
    int refused = 0;
    for (int freeKb : {0, 8, 24, 64}) {
        SCOPED_TRACE("free room " + std::to_string(freeKb) + " KB");
        const fs::path mount = root / "small";
        const fs::path out = root / "after";
        fs::remove_all(out);
        fs::create_directories(mount);
        const std::string script =
            "set -e; mount -t tmpfs -o size=" + std::to_string(size / 1024 + 512) + "k tmpfs '" +
            mount.string() + "'; cp -a '" + folder.string() + "' '" + mount.string() +
            "/data'; dd if=/dev/zero of='" + mount.string() +
            "/filler' bs=1k 2>/dev/null || true; truncate -s -" + std::to_string(freeKb) + "K '" +
            mount.string() + "/filler' 2>/dev/null || true; '" SAVE_LOOP "' '" + mount.string() +
            "/data' entry 1 > '" + (root / "said").string() + "' || true; rm -f '" + mount.string() +
            "/filler'; cp -a '" + mount.string() + "/data' '" + out.string() + "'";
        const std::string command =
            "unshare -m sh -c \"" + script + "\" 2>/dev/null || unshare -rm sh -c \"" + script + "\"";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream said(root / "said");
        std::string all, line;
        while (std::getline(said, line))
            all += line + "\n";
        if (all.find("saved entry") != std::string::npos) continue; // that much room was enough for it
        // Refused with the engine's message, whichever step of the save met the full disk first (the
        // claim's footer remarks or the save proper).
        EXPECT_TRUE(all.find("message ERROR : database or disk is full") != std::string::npos ||
                    all.find("message Error occured while saving Footer remarks. database or disk is full") !=
                        std::string::npos)
            << all;
        ++refused;
        const fs::path kept = folder;
        folder = out;
        EXPECT_EQ(CheckClaim(), 0) << "a part of the refused save was kept";
        folder = kept;
    }
    EXPECT_GT(refused, 0) << "no room was small enough to refuse the save";
}

} // namespace
