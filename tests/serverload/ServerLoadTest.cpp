// Workstations sharing one database server: the demo hospital copied onto the tests' own server, and save-loop
// processes (tests/saveloop) signing in through a medicare.conf that names it, entering, computing and tagging
// claims through the real windows. Eight of them for a minute, on claims of their own and on the same claims;
// one killed mid-save; the server restarted mid-save. Afterwards no clerk was told anything but the designed
// "another workstation" messages (and, where the server went away, that the connection was lost), nothing is
// half-saved, and every claim is as its last save that went through left it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "compute/common/ComputationModel.h"
#include "crash/SaveLoopChild.h"
#include "platform/db/Busy.h"
#include "platform/db/Connection.h"
#include "platform/db/CopyToServer.h"
#include "platform/db/Engine.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "support/DemoDatabase.h"
#include "support/PgCluster.h"

namespace serverload {
namespace {

namespace fs = std::filesystem;
using crashtest::SaveLoopChild;

// One save that went through, as its workstation reported it.
struct SaveDone {
    std::string kind, claim;
    long n = 0;
    long long began = 0, ended = 0; // microseconds on the machine's steady clock
    long long Micros() const { return ended - began; }
};

// What one workstation did and what its clerk was told, from its lines.
struct Account {
    std::vector<SaveDone> saves;
    std::vector<std::string> messages; // every message box
    std::vector<std::string> faults;   // broken rules, failures no window caught, the loop's own failure
    bool ready = false;
};

Account Read(const std::vector<std::string>& lines) {
    Account a;
    for (const auto& line : lines) {
        if (line == "ready") {
            a.ready = true;
        } else if (line.starts_with("saved ")) {
            std::istringstream in(line.substr(6));
            SaveDone s;
            if (in >> s.kind >> s.n >> s.claim >> s.began >> s.ended) a.saves.push_back(s);
            else a.faults.push_back("an unreadable line: " + line);
        } else if (line.starts_with("message ")) {
            a.messages.push_back(line.substr(8));
        } else if (line.starts_with("asked ")) {
            // a routine question of the windows, answered as the clerk does
        } else if (!line.empty()) {
            a.faults.push_back(line);
        }
    }
    return a;
}

// The messages of the design for two workstations meeting: the record was saved on another workstation since
// the window read it, or another workstation held the saves for longer than the wait.
bool AnotherWorkstation(const std::string& message) {
    // A tagging window told, at its close, of lines another workstation tagged while it showed them.
    return message.find("on another workstation after you") != std::string::npos ||
           message.find("on another workstation while this window showed them") != std::string::npos ||
           message.find(db::BusyMessage) != std::string::npos;
}
// The connection lost in a save or while reading, as a save was committed (then the save may have been kept), or
// while reading after it (then it was kept).
bool LostConnection(const std::string& message) {
    return message.find(db::LostConnectionMessage) != std::string::npos ||
           message.find(db::LostReadingMessage) != std::string::npos ||
           message.find(db::LostAtCommitMessage) != std::string::npos ||
           message.find(db::LostAfterSaveMessage) != std::string::npos;
}
// While the server restarts, an action finds no server to connect to, and says so.
bool NoServer(const std::string& message) {
    return message.find("Cannot connect to the database server") != std::string::npos;
}

// The taggable lines of the claims the workstations tag (drugs, laboratory and X-ray; room and board is only
// shown).
const std::map<std::string, std::set<std::string>>& TaggableLines() {
    static const std::map<std::string, std::set<std::string>> lines = {
        {"24000160", {"LB001", "MED0160", "XR001"}}, {"24000162", {"LB001", "MED0162", "XR001"}},
        {"24000164", {"LB001", "MED0164"}},          {"24000165", {"LB001", "MED0165", "XR001"}},
        {"24000166", {"LB001", "MED0166"}},
    };
    return lines;
}

// The saves whose transaction is open on the server: each holds the one lock every save takes.
const char* const kOpenSaves = "SELECT count(*) FROM pg_catalog.pg_locks WHERE locktype = 'advisory' AND granted";

class ServerWorkstations : public ::testing::Test {
protected:
    void SetUp() override {
        pg_ = testsupport::PgCluster::Shared();
        if (!pg_) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
        address_ = pg_->FreshDatabase();
        static int n = 0;
        root_ = fs::temp_directory_path() /
                ("medicare-serverload-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
        fs::remove_all(root_);
        fs::create_directories(root_ / "program");
        testsupport::DemoDataFolder(root_ / "data");
        db::CopyFolderToServer(root_ / "data", address_);
        // The workstations' program folder: its medicare.conf names the server, as on a clerk's machine.
        conf_ = root_ / "program" / "medicare.conf";
        std::ofstream(conf_) << "Server=" << address_.host << "\nPort=" << address_.port
                             << "\nDatabase=" << address_.database << "\nServer User=" << address_.user << "\n";
        server_ = db::Connection::OpenServer(address_);
    }
    void TearDown() override {
        server_.reset();
        std::error_code ec;
        if (!root_.empty()) fs::remove_all(root_, ec);
    }

    std::unique_ptr<SaveLoopChild> Start(const std::string& kinds, const std::string& count, int pause,
                                         const std::string& claims, int workstation) {
        return std::make_unique<SaveLoopChild>(std::vector<std::string>{
            conf_.string(), kinds, count, std::to_string(pause), claims, std::to_string(workstation)});
    }

    // Every line of every child until they end, read side by side (a child whose pipe is full waits).
    static std::vector<Account> Collect(std::vector<std::unique_ptr<SaveLoopChild>>& children) {
        std::vector<std::thread> readers;
        for (auto& child : children)
            readers.emplace_back([&child] { child->Rest(); });
        for (auto& r : readers)
            r.join();
        std::vector<Account> accounts;
        for (auto& child : children) {
            const int status = child->Wait();
            accounts.push_back(Read(child->Lines()));
            // A workstation that ended otherwise than by its own end (it crashed) failed its clerk.
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                accounts.back().faults.push_back("the workstation ended with status " + std::to_string(status));
        }
        return accounts;
    }

    std::string Text(const std::string& sql) {
        auto rs = server_->Open(sql);
        return rs.IsEOF() || rs.Fields(0).IsNull() ? std::string() : rt::Trim(rs.Fields(0).Text());
    }
    long Number(const std::string& sql) {
        auto rs = server_->Open(sql);
        return rs.IsEOF() || rs.Fields(0).IsNull() ? 0 : static_cast<long>(rs.Fields(0).ToDouble());
    }

    // What a claim holds of the saves' marks and records, to compare before and after.
    struct Trail {
        long stamp = 0, computations = 0;
        std::vector<std::string> entries; // the member numbers of the entry saves' audit rows, in order
    };
    Trail TrailOf(const std::string& claim) {
        Trail t;
        t.stamp = Number("Select LastSavedStamp from Medicare..tbMedPatient where IDNum = '" + claim + "'");
        t.computations = Number("Select count(*) from Medicare..tbMedComputedLog where IDNum = '" + claim + "'");
        auto rs = server_->Open("Select Remarks from Patient_Data..tbAdmPatientInfoUpdate where IDNum = '" + claim +
                                "' and Remarks like 'Update Used_PHICMemberNumber:%' order by rowid");
        for (; !rs.IsEOF(); rs.MoveNext()) {
            std::string remark = rs.Fields(0).Text();
            t.entries.push_back(rt::Trim(remark.substr(remark.find(':') + 1)));
        }
        return t;
    }
    void RememberClaims(const std::vector<std::string>& claims) {
        for (const auto& claim : claims)
            before_[claim] = TrailOf(claim);
    }

    static std::string MemberNumberOf(long n) {
        char number[32];
        std::snprintf(number, sizeof number, "19%09ld1", n);
        return number;
    }

    // The claim is wholly what the saves that went through left it, the last of each kind last: the entry in
    // both databases from one save, the computation's room and board from one, the tagging of every line from
    // one; each save that went through left its stamp and its audit row and no other save did. `cut`: saves
    // may have been cut after their commit and before their workstation said so (a kill, a lost
    // connection), so the claim may hold more saves than were reported, never fewer.
    void CheckClaim(const std::string& claim, const std::vector<Account>& accounts, bool cut) {
        SCOPED_TRACE("claim " + claim);
        std::map<std::string, std::vector<SaveDone>> saves; // by kind
        for (const auto& a : accounts)
            for (const auto& s : a.saves)
                if (s.claim == claim) saves[s.kind].push_back(s);
        const Trail& was = before_[claim];
        const Trail now = TrailOf(claim);
        const std::vector<std::string> entries(now.entries.begin() + static_cast<long>(was.entries.size()),
                                               now.entries.end());
        const long computations = now.computations - was.computations;
        EXPECT_EQ(now.stamp - was.stamp, static_cast<long>(entries.size()) + computations)
            << "a save's stamp, audit row or log row is missing";

        // Entries: every reported save left its audit row, and the last audit row is what both databases hold.
        std::multiset<std::string> reported, audited(entries.begin(), entries.end());
        for (const auto& s : saves["entry"])
            reported.insert(MemberNumberOf(s.n));
        if (cut) {
            EXPECT_TRUE(std::includes(audited.begin(), audited.end(), reported.begin(), reported.end()))
                << "an entry save reported as saved left no audit row";
        } else {
            EXPECT_EQ(audited, reported) << "the audit rows are not the entry saves that went through";
        }
        if (!entries.empty()) {
            const std::string member =
                Text("Select Used_PHICMemberNumber from Patient_Data..tbPatient where IDNum = '" + claim + "'");
            const std::string code = Text("Select IllnessCode from Medicare..tbMedPatient where IDNum = '" + claim + "'");
            EXPECT_EQ(member, entries.back()) << "the patient record is not the last entry save's";
            ASSERT_TRUE(code.starts_with("G")) << code;
            EXPECT_EQ(MemberNumberOf(std::atol(code.c_str() + 1)), member)
                << "Medicare holds one entry save and Patient_Data another";
        }

        // The computation: its room and board from one save, that save the last that went through.
        if (computations > 0) {
            const long actual = Number("Select ActualRoomBoard from Medicare..tbMedActual where IDNum = '" + claim + "'");
            const long patient = Number("Select PatRoomBoard from Medicare..tbMedActual where IDNum = '" + claim + "'");
            const long n = actual - 1000;
            EXPECT_EQ(patient, n) << "the room and board's actual charge and patient share are from two saves";
            const auto& done = saves["compute"];
            const auto mine = std::find_if(done.begin(), done.end(), [n](const SaveDone& s) { return s.n == n; });
            if (mine == done.end()) {
                EXPECT_TRUE(cut) << "the computation holds save " << n << ", which no workstation saved";
            } else {
                for (const auto& s : done)
                    EXPECT_FALSE(s.began > mine->ended)
                        << "save " << s.n << " went through after save " << n << ", which the claim holds";
            }
            if (!cut) {
                EXPECT_EQ(computations, static_cast<long>(done.size()));
            }
        } else {
            EXPECT_TRUE(saves["compute"].empty()) << "a computation save went through and left no log row";
        }

        for (const auto& fault : StoredComputationFaults(claim))
            ADD_FAILURE() << "the stored computation breaks a rule: " << fault;

        // The tagging: every line from one save (all taggable lines tagged for an odd save, none for an even
        // one), each line's allowance as its tag says, and that save the last that went through.
        const auto& tags = saves["tag"];
        if (tags.empty()) return;
        std::set<std::string> tagged;
        auto rs = server_->Open("Select Code, isCompensable, AmountAllowed, Amount from Medicare..Medic_DumpCompensable "
                                "where IDNum = '" + claim + "' and UserID = 'CLERK'");
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const std::string code = rt::Trim(rs.Fields(0).Text());
            const bool isTagged = rs.Fields(1).ToDouble() != 0;
            if (isTagged) tagged.insert(code);
            EXPECT_EQ(rs.Fields(2).ToDouble(), isTagged ? 0.0 : rs.Fields(3).ToDouble())
                << code << ": the allowance is not the tag's";
        }
        const auto& taggable = TaggableLines().at(claim);
        ASSERT_TRUE(tagged.empty() || tagged == taggable) << "the lines' tags are from more than one save";
        const long parity = tagged.empty() ? 0 : 1;
        bool candidate = false; // a save of that parity not followed by another save that went through
        for (const auto& s : tags) {
            const bool followed = std::any_of(tags.begin(), tags.end(),
                                              [&](const SaveDone& o) { return o.began > s.ended; });
            if (!followed && s.n % 2 == parity) candidate = true;
        }
        EXPECT_TRUE(candidate || cut) << "the tagging is not the last tagging save's";
    }

    // The stored computation held to the computation model's rules: each category's actual charge taken as its
    // bill and the stored insurer share as the clerk's amount, that share must stand as stored (within the
    // bill), the model's rules hold, and the stored patient share is the bill less the insurer's.
    std::vector<std::string> StoredComputationFaults(const std::string& claim) {
        auto rs = server_->Open(
            "Select ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, MedDrug, MedOthers, MedOR, "
            "PatRoomBoard, PatDrug, PatOthers, PatOR from Medicare..tbMedActual where IDNum = '" + claim + "'");
        std::vector<std::string> faults;
        if (rs.IsEOF()) return faults;
        auto money = [&](int field) {
            return rs.Fields(field).IsNull() ? rt::Money() : rs.Fields(field).ToMoney();
        };
        compute::common::ComputationModel model(true);
        for (int c = 1; c <= 4; ++c)
            model.SetBill(c, money(c - 1));
        for (int c = 1; c <= 4; ++c)
            if (model.TypeInsurer(c, money(c + 3)) != money(c + 3))
                faults.push_back("category " + std::to_string(c) + ": the insurer share " + rt::PlainNumber(money(c + 3)) +
                                 " is not within the actual charge " + rt::PlainNumber(money(c - 1)));
        model.Derive();
        for (const auto& rule : model.Violations())
            faults.push_back(rule);
        for (int c = 1; c <= 4; ++c)
            if (model.Patient(c) != money(c + 7))
                faults.push_back("category " + std::to_string(c) + ": the patient share " + rt::PlainNumber(money(c + 7)) +
                                 " and the insurer's do not make the actual charge " + rt::PlainNumber(money(c - 1)));
        return faults;
    }

    // The claims' computations opened in the computation window (the computation's rules checked as every
    // gesture checks them) and the claims rule's money checks over their stored rows, on the server.
    void CheckRules(const std::string& claims) {
        SaveLoopChild check(std::vector<std::string>{conf_.string(), "check", "1", "0", claims});
        const Account a = Read(check.Rest());
        EXPECT_EQ(check.Wait(), 0);
        std::string said;
        for (const auto& line : check.Lines())
            said += line + "\n";
        const long claimsCount = static_cast<long>(std::count(claims.begin(), claims.end(), ',')) + 1;
        EXPECT_EQ(std::count_if(check.Lines().begin(), check.Lines().end(),
                                [](const std::string& l) { return l.starts_with("checked "); }),
                  claimsCount)
            << said;
        for (const auto& f : a.faults)
            if (!f.starts_with("checked ")) ADD_FAILURE() << "a broken rule: " << f;
        EXPECT_TRUE(a.messages.empty()) << said;
    }

    // Every claim of a run as CheckClaim says, no save left open, and the claims' rules as CheckRules says.
    void CheckAfterwards(const std::vector<std::string>& claims, const std::vector<Account>& accounts, bool cut) {
        for (const auto& claim : claims)
            CheckClaim(claim, accounts, cut);
        EXPECT_EQ(OpenSaves(), 0);
        std::string list;
        for (const auto& claim : claims)
            list += (list.empty() ? "" : ",") + claim;
        CheckRules(list);
    }

    // A run's figures, in the test's output and its record.
    void Figures(const std::string& figures) {
        std::cout << figures << std::endl;
        RecordProperty("figures", figures);
    }

    // No save may still hold the server's lock of saves (an open save's transaction).
    long OpenSaves() {
        return static_cast<long>(server_->engine().Query(kOpenSaves).Fields(0).ToDouble());
    }
    // Waits until a save's transaction is open on the server (it holds the saves' lock); false after `limit`.
    bool SaveUnderWay(std::chrono::milliseconds limit) {
        db::Engine watch(address_);
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            if (watch.Query(kOpenSaves).Fields(0).ToDouble() > 0) return true;
        }
        return false;
    }

    testsupport::PgCluster* pg_ = nullptr;
    db::ServerAddress address_;
    fs::path root_, conf_;
    std::unique_ptr<db::Connection> server_;
    std::map<std::string, Trail> before_;
};

std::vector<std::string> SplitList(const std::string& claims) {
    std::vector<std::string> out;
    std::stringstream in(claims);
    for (std::string c; std::getline(in, c, ',');)
        out.push_back(c);
    return out;
}

// One workstation of a run: its saves taken in turn, each "kind:claim" (the demo claims on which the save
// loop's entry, computation and tagging go through as a clerk's would).
using Station = const char*;

// The claims of a workstation's saves.
std::vector<std::string> ClaimsOf(Station station) {
    std::vector<std::string> claims;
    for (const auto& step : SplitList(station))
        claims.push_back(step.substr(step.find(':') + 1));
    return claims;
}

// Four workstations on claims of their own, each entering, computing or tagging it in turn, and four on the same
// claims, each taking the same saves in another order: each as fast as its windows go, with a clerk's moment
// of at most 50 ms between two saves.
const Station kStations[] = {
    "entry:24000098,compute:24000098,entry:24000150",
    "compute:24000160,tag:24000160",
    "entry:24000162,tag:24000162",
    "tag:24000165,compute:24000165",
    "entry:24000070,compute:24000164,tag:24000164,compute:24000166,tag:24000166",
    "compute:24000164,tag:24000164,compute:24000166,tag:24000166,entry:24000070",
    "tag:24000166,compute:24000166,entry:24000070,tag:24000164,compute:24000164",
    "compute:24000166,entry:24000070,tag:24000166,compute:24000164,tag:24000164",
};

// The 95th percentile of a run's save times (nearest rank), in microseconds.
long long Percentile95(std::vector<long long> micros) {
    if (micros.empty()) return 0;
    std::sort(micros.begin(), micros.end());
    const std::size_t rank = (micros.size() * 95 + 99) / 100; // ceil(0.95 n), 1-based
    return micros[rank - 1];
}

// Eight workstations by default; MEDICARE_LOAD_WORKSTATIONS=N runs N for the figures of a larger office, the
// ninth and later joining the four on the same claims (taking their saves again, in turn).
TEST_F(ServerWorkstations, EightWorkstationsForAMinuteKeepEveryClaimWhole) {
    const char* env = std::getenv("MEDICARE_LOAD_SECONDS");
    const int seconds = env ? std::max(1, std::atoi(env)) : 60;
    const char* count = std::getenv("MEDICARE_LOAD_WORKSTATIONS");
    // Each workstation holds a connection of the server's 50 (the test holds one more); a save's mark takes
    // the workstation's number below 100.
    const int workstations = count ? std::clamp(std::atoi(count), 1, 40) : 8;
    std::vector<Station> stations;
    constexpr int kOwn = 4; // the first four work on claims of their own
    for (int i = 0; i < workstations; ++i)
        stations.push_back(i < static_cast<int>(std::size(kStations))
                               ? kStations[i]
                               : kStations[kOwn + (i - kOwn) % (static_cast<int>(std::size(kStations)) - kOwn)]);
    std::set<std::string> claimSet;
    for (const auto& st : stations)
        for (const auto& c : ClaimsOf(st))
            claimSet.insert(c);
    const std::vector<std::string> claims(claimSet.begin(), claimSet.end());
    RememberClaims(claims);

    std::vector<std::unique_ptr<SaveLoopChild>> children;
    int w = 0;
    for (const auto& st : stations)
        children.push_back(Start(st, std::to_string(seconds) + "s", 50, "", ++w));
    const auto accounts = Collect(children);

    // The figures: saves per second in all and by kind, the 95th percentile and the slowest save, the refusals.
    std::map<std::string, std::vector<long long>> byKind; // each save's time, microseconds
    std::vector<long long> all;
    long refusals = 0, busy = 0;
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        const Account& a = accounts[i];
        SCOPED_TRACE("workstation " + std::to_string(i + 1));
        EXPECT_TRUE(a.ready) << "the workstation did not sign in";
        for (const auto& f : a.faults)
            ADD_FAILURE() << "workstation " << i + 1 << ": " << f;
        for (const auto& m : a.messages) {
            if (m.find(db::BusyMessage) != std::string::npos) ++busy;
            else if (AnotherWorkstation(m)) ++refusals;
            else ADD_FAILURE() << "workstation " << i + 1 << "'s clerk was told: " << m;
        }
        for (const auto& s : a.saves) {
            all.push_back(s.Micros());
            byKind[s.kind].push_back(s.Micros());
        }
        EXPECT_FALSE(a.saves.empty()) << "the workstation saved nothing in " << seconds << " s";
    }
    // The server's own word for its settings: the run may have joined a server another program started.
    const auto setting = [this](const char* name) {
        return rt::Trim(server_->engine().Query(std::string("SHOW ") + name).Fields(0).Text());
    };
    const auto slowest = [](const std::vector<long long>& micros) {
        return micros.empty() ? 0 : *std::max_element(micros.begin(), micros.end());
    };
    std::ostringstream figures;
    figures << workstations << " workstations, " << seconds << " s on the tests' server (fsync "
            << setting("fsync") << ", synchronous_commit " << setting("synchronous_commit") << ", full_page_writes "
            << setting("full_page_writes") << ", shared_buffers " << setting("shared_buffers") << "): " << all.size()
            << " saves, " << static_cast<double>(all.size()) / seconds << " a second; 95th percentile "
            << Percentile95(all) / 1000 << " ms, slowest " << slowest(all) / 1000 << " ms; " << refusals
            << " refused as saved on another workstation, " << busy << " refused as busy";
    for (const auto& [kind, micros] : byKind)
        figures << "; " << kind << " " << micros.size() << " (" << static_cast<double>(micros.size()) / seconds
                << " a second, 95th percentile " << Percentile95(micros) / 1000 << " ms, slowest "
                << slowest(micros) / 1000 << " ms)";
    Figures(figures.str());
    CheckAfterwards(claims, accounts, false);
}

// The lines a workstation said after it was told the connection was lost, none when it never was.
bool SavedAfterLostConnection(const std::vector<std::string>& lines, bool& told) {
    told = false;
    bool savedAfter = false;
    for (const auto& line : lines) {
        if (line.starts_with("message ") && LostConnection(line)) told = true, savedAfter = false;
        else if (told && line.starts_with("saved ")) savedAfter = true;
    }
    return savedAfter;
}

// A workstation killed (kill -9) while its save's transaction is open on the server: the server undoes it,
// the saves' lock is free again for the others, and the claim is wholly as it was or wholly the save.
TEST_F(ServerWorkstations, AWorkstationKilledMidSaveLeavesNothingHalfSaved) {
    const char* env = std::getenv("MEDICARE_SERVER_KILLS");
    const int kills = env ? std::max(1, std::atoi(env)) : 12;
    const Station saves = "entry:24000098,compute:24000098,tag:24000162";
    const std::vector<std::string> claims = {"24000098", "24000162"};
    RememberClaims(claims);
    std::mt19937 random(20240315u);
    std::vector<Account> accounts;
    int midSave = 0;
    for (int k = 0; k < kills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        // Each kill a workstation of its own, so that each save's mark is its own.
        auto child = Start(saves, "0", 0, "", 10 + k);
        ASSERT_EQ(child->Line(), "ready");
        // Every other kill falls after a save or two went through.
        for (int i = 0; i < k % 2 * 2; ++i)
            ASSERT_TRUE(child->Line().starts_with("saved ")) << child->Lines().back();
        if (SaveUnderWay(std::chrono::seconds(20))) {
            ++midSave;
            std::this_thread::sleep_for(std::chrono::milliseconds(random() % 8));
        }
        child->Kill();
        accounts.push_back(Read(child->Rest()));
        for (const auto& f : accounts.back().faults)
            ADD_FAILURE() << f;
        // The server ends the killed workstation's transaction as soon as it finds the connection gone.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (OpenSaves() > 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_EQ(OpenSaves(), 0) << "the killed workstation's save still holds the saves' lock";
        for (const auto& claim : claims)
            CheckClaim(claim, accounts, true);
        if (HasFailure()) return;
    }
    EXPECT_GE(midSave, kills / 2) << "the kills did not fall inside saves";
    std::cout << kills << " workstations killed, " << midSave << " of them while their save's transaction was open"
              << std::endl;
    // Another workstation saves every kind on both claims afterwards, refused by nothing.
    std::vector<std::unique_ptr<SaveLoopChild>> after;
    after.push_back(Start(saves, "6", 0, "", 99));
    const Account last = Collect(after).front();
    EXPECT_EQ(last.saves.size(), 6u);
    for (const auto& m : last.messages)
        ADD_FAILURE() << "the next workstation's clerk was told: " << m;
    for (const auto& f : last.faults)
        ADD_FAILURE() << f;
    accounts.push_back(last);
    CheckAfterwards(claims, accounts, true);
}

// The server restarted (pg_ctl restart -m fast) while a workstation saves, three times: the save is undone
// whole, the clerk is told the connection was lost, and the same workstation's next action connects again and
// saves.
TEST_F(ServerWorkstations, AServerRestartMidSaveTellsTheClerkAndTheNextSaveGoesThrough) {
    const Station stations[] = {"entry:24000098,compute:24000098", "tag:24000162,entry:24000162",
                                "compute:24000160,tag:24000160"};
    const std::vector<std::string> claims = {"24000098", "24000160", "24000162"};
    RememberClaims(claims);
    std::vector<std::unique_ptr<SaveLoopChild>> children;
    int w = 0;
    for (const auto& st : stations)
        children.push_back(Start(st, "20s", 20, "", ++w));
    for (auto& child : children)
        ASSERT_EQ(child->Line(), "ready");
    // Three restarts, each while a save is under way, a few seconds apart.
    for (int restart = 0; restart < 3; ++restart) {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        ASSERT_TRUE(SaveUnderWay(std::chrono::seconds(20))) << "no save was under way";
        const std::string why = pg_->Restart();
        ASSERT_EQ(why, "");
    }
    const auto accounts = Collect(children);

    int told = 0, noServer = 0;
    long saves = 0;
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        saves += static_cast<long>(accounts[i].saves.size());
        noServer += static_cast<int>(std::count_if(accounts[i].messages.begin(), accounts[i].messages.end(), NoServer));
        SCOPED_TRACE("workstation " + std::to_string(i + 1));
        for (const auto& f : accounts[i].faults)
            ADD_FAILURE() << f;
        for (const auto& m : accounts[i].messages)
            EXPECT_TRUE(AnotherWorkstation(m) || LostConnection(m) || NoServer(m)) << "the clerk was told: " << m;
        bool wasTold = false;
        const bool savedAfter = SavedAfterLostConnection(children[i]->Lines(), wasTold);
        if (wasTold) {
            ++told;
            EXPECT_TRUE(savedAfter) << "no save went through after the connection was lost";
        }
        EXPECT_FALSE(accounts[i].saves.empty());
    }
    EXPECT_GE(told, 1) << "no clerk was told that the connection was lost";
    std::ostringstream figures;
    figures << "3 server restarts among 3 workstations: " << told << " told the connection was lost, " << noServer
            << " told the server could not be reached while it restarted, " << saves << " saves in 20 s";
    Figures(figures.str());
    CheckAfterwards(claims, accounts, true);
}

} // namespace
} // namespace serverload
