#pragma once
// The two-workstation fixture of the save tests: the window roads both workstations take, one save routine
// tried on two workstations (TwoWorkstationCase), and two workstations saving one record at will.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "PaymentRoad.h"
#include "admin/frmPurging.h"
#include "entry/direct/frmForm1Entry.h"
#include "print/frmView.h"
#include "platform/runtime/Text.h"
#include "rates/frmLookUp.h"
#include "shell/frmUserSetting.h"
#include "support/MainWindowRoads.h"
#include "support/ServerProgram.h"
#include "support/TwoWorkstations.h"

namespace savestest {

// ---- Two workstations ------------------------------------------------------------------------------------

enum class Role { First, Second }; // First saves first (the other workstation); Second saves last and is refused

class AllSaves : public accountstest::PaymentRoad {
public:
    // The cases' gestures are free functions of the case table: they reach the fixture through these.
    using PaymentRoad::BatchPayment;
    using PaymentRoad::DeletePassword;
    using PaymentRoad::Payment;
    using PaymentRoad::PaymentCount;
    using PaymentRoad::PaymentList;
    using PaymentRoad::TypeInto;
    using PaymentRoad::Main;
    using PaymentRoad::OverPayment;
    using WindowFixture::desk;
    using WindowFixture::Scalar;

protected:
    AllSaves() {
        user_ = "SUPER";
        password_ = "super";
    }
    // The printouts after a save open the project's report definitions.
    void SetUp() override {
        PaymentRoad::SetUp();
        // The saves' roads walk a hospital that computes without tagging the bill first and checks no
        // attending doctor's accreditation before Claim Form 1 is saved: the gestures are the saves' own.
        app::Shared().isAllowSlashing = false;
        app::Shared().EnablePFPHICValidCF1 = false;
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        PaymentRoad::TearDown();
    }

public:

    // The clerk finds the patient on the In-Patient list, selects the row and chooses Claim Form 1; `work`
    // runs in the window, which is closed after without a question.
    void Form1(const std::string& name, const std::function<void(entry::frmForm1Entry&)>& work) {
        testsupport::Form1FromInPatientList(Main(), name);
        auto& w = ui::Forms::Get<entry::frmForm1Entry>();
        ASSERT_TRUE(w.IsLoaded()) << "Claim Form 1 was not opened";
        work(w);
        if (w.IsLoaded()) {
            desk.ExpectMsgBox("Are you sure to close this form?", ui::vbYes, "Medicare");
            w.cmdClose.UserClick();
        }
    }

    // "&User Setting" of the Options menu, the employee found by typing; `work` runs in the editor.
    void UserRights(const std::function<void(shell::frmUserSetting&)>& work) {
        bool opened = false;
        desk.OnModal<shell::frmUserSetting>("frmUserSetting", [&](shell::frmUserSetting& w) {
            opened = true;
            w.txtSearch.SetFocus();
            w.Type("o'b");
            w.PressKey(ui::vbKeyDown);
            w.PressKey(ui::vbKeyReturn);
            ASSERT_EQ(w.SelectedEmployeeID, "CLERK");
            work(w);
            if (w.IsLoaded()) w.cmdClose.UserClick();
        });
        ASSERT_TRUE(Main().mnuUserSetting.UserClick());
        EXPECT_TRUE(opened) << "the rights editor was not opened";
    }
    static void Toggle(shell::frmUserSetting& w, int group, const std::string& code) {
        ASSERT_TRUE(w.tabMenu.UserSelectTab(group));
        auto& g = w.RightsGrid(group);
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 1) == code) {
                ASSERT_TRUE(g.UserClickCell(r, 0));
                return;
            }
        FAIL() << code << " is not on tab " << group;
    }

    // "Automatic Computation" on the row the clerk selected in the main window; `work` runs in computation
    // window `W` (`name`), which is left (Yes to the question) when it is still open afterwards.
    template <class W> void AutomaticComputation(const std::string& name, const std::function<void(W&)>& work) {
        bool opened = false;
        desk.OnModal<W>(name, [&](W& w) {
            opened = true;
            work(w);
            if (w.IsLoaded()) {
                desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
                ASSERT_TRUE(w.cmdCancel.UserClick());
            }
        });
        ASSERT_TRUE(Main().mnuAutomaticComputation.UserClick());
        EXPECT_TRUE(opened) << name << " was not opened";
    }

    // The payment of the claim's first row, changed in "Medicare Payment Entry".
    void EditPayment(const std::string& idNum, const std::function<void(accounts::frmPayment&)>& work) {
        PaymentList(idNum, [&](accounts::frmPaymentList& list) {
            ASSERT_TRUE(list.lvPayment.UserClickItem(1));
            bool opened = false;
            desk.OnModal<accounts::frmPayment>("frmPayment", [&](accounts::frmPayment& p) {
                opened = true;
                work(p);
                if (p.IsLoaded()) p.cmdCancel.UserClick();
            });
            ASSERT_TRUE(list.cmdEdit.UserClick());
            EXPECT_TRUE(opened);
        });
    }
};

// The case rate `code` taken in the picker the computation window's "Search" opens next: the clerk clicks it
// on the list the picker shows and takes it.
inline void PickCaseRateNext(ui::ScriptedDesktop& desk, const std::string& code) {
    desk.OnModal<rates::frmLookUp>("frmLookUp", [code](rates::frmLookUp& p) {
        int row = -1;
        for (int r = 1; r < p.flxPackage.Rows(); ++r)
            if (rt::Trim(p.flxPackage.TextMatrix(r, 1)) == code) row = r;
        ASSERT_GT(row, 0) << code << " is not listed";
        ASSERT_TRUE(p.flxPackage.UserClickCell(row, 1));
        ASSERT_TRUE(p.cmdOptions(1).UserClick());
    });
}

// The row of claim `idNum` in the purging window's list (-1: not listed).
inline int PurgingRowOf(admin::frmPurging& w, const std::string& idNum) {
    for (int r = 1; r < w.gridPurging.Rows(); ++r)
        if (w.gridPurging.TextMatrix(r, 2) == idNum) return r;
    return -1;
}

// One save routine on two workstations.
struct TwoWorkstationCase {
    const char* name;
    // Seeds the shared folder (SQLite statements, unqualified names) before either workstation opens it.
    const char* seed;
    // The whole gesture of a workstation: opens the window from the main window, types the role's change,
    // calls `beforeSave` (the second workstation lets the first one save meanwhile), saves and checks what
    // its clerk was told and what the window kept.
    std::function<void(AllSaves&, Role, const std::function<void()>& beforeSave)> gesture;
    // What the folder holds after both: the first one's change, and none of the second one's.
    std::function<void(AllSaves&)> kept;
};

// Save on a workstation: the first one's window closes as after any save; the last one is refused with
// `refusal` (titled `title`), and its window stays open.
inline void SaveAs(AllSaves& t, Role role, ui::Form& w, ui::CommandButton& save, const std::string& refusal,
            const std::string& title) {
    if (role == Role::Second) t.desk.ExpectMsgBox(refusal, ui::vbOK, title);
    ASSERT_TRUE(save.UserClick());
    EXPECT_EQ(w.IsLoaded(), role == Role::Second) << (role == Role::Second ? "the refused window closed" : "");
}

inline void PrintTo(const TwoWorkstationCase& c, std::ostream* os) {
    *os << c.name;
}

// The demo hospital both workstations share: a data folder, or a database of the tests' own cluster (none
// when the cluster cannot start: the case is skipped).
using testsupport::SharedStore;

// The case of a parameter: the case itself (on the embedded engine), or the case of a (backend, case) pair.
inline const TwoWorkstationCase& CaseOf(const TwoWorkstationCase& c) { return c; }
inline const TwoWorkstationCase& CaseOf(const std::tuple<dbtest::Backend, TwoWorkstationCase>& p) {
    return std::get<1>(p);
}
inline dbtest::Backend BackendOf(const TwoWorkstationCase&) { return dbtest::Backend::Embedded; }
using testsupport::BackendOf;

// The cases of a table: this process saves last and is refused; the other workstation saves first. On the
// server both workstations connect to one database of the tests' own cluster holding the demo hospital
// (the case is skipped, saying why, when the cluster cannot start).
template <class Param> class TwoWorkstationsOf : public AllSaves, public ::testing::WithParamInterface<Param> {
protected:
    void RunCase() {
        const TwoWorkstationCase& c = CaseOf(this->GetParam());
        const auto store = SharedStore(BackendOf(this->GetParam()));
        if (!store) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
        const testsupport::SharedFolder& folder = *store;
        // Seeded, and the seeding connection closed, before the other workstation's process is forked.
        if (*c.seed) testsupport::Seed(*folder.Open(), c.seed);
        // The other workstation: saves first, once this one has its window open with its change typed.
        testsupport::OtherWorkstation other(folder, [&] {
            Reconnect(folder.Open());
            c.gesture(*this, Role::First, [] {});
            EXPECT_TRUE(desk.Done()) << desk.Pending();
        });
        Reconnect(folder.Open());
        bool otherSaved = false;
        c.gesture(*this, Role::Second, [&] { otherSaved = other.RunNow(); });
        EXPECT_TRUE(otherSaved) << "the other workstation's save failed (its output is above)";
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        c.kept(*this);
    }
};
using TwoWorkstations = TwoWorkstationsOf<TwoWorkstationCase>;
// A table's cases on the embedded engine and on the server.
using TwoWorkstationsOnBoth = TwoWorkstationsOf<std::tuple<dbtest::Backend, TwoWorkstationCase>>;

// ---- Two workstations saving at will ----------------------------------------------------------------------

// One workstation's saves at will: kept, refused with the message, or met by another workstation's save.
struct ProbeTally {
    int saved = 0, refused = 0, busy = 0, lastSaved = -1;
    std::vector<std::string> other;
    // Each save kept: the APV number its window read, then the one it wrote.
    std::vector<std::pair<std::string, std::string>> kept;
};

// Both workstations signed in and waiting: each goes on once the other is ready too.
inline void BothReady(const testsupport::SharedFolder& folder, int self) {
    std::ofstream(folder.Root() / ("ready-" + std::to_string(self))).put('1');
    const auto other = folder.Root() / ("ready-" + std::to_string(3 - self));
    for (int i = 0; i < 20000 && !std::filesystem::exists(other); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// ---- Two workstations saving one record at will: Claim Form 4, Claim Form 1, user rights -------------------

// What a save kept read of the record and wrote to it; nothing when the save was not kept.
using KeptSave = std::optional<std::pair<std::string, std::string>>;

class SavingOneRecordAtWill : public AllSaves {
protected:
    // One workstation's `times` gestures on the record, each from a fresh opening: `once(i, pause)` opens
    // the window, types the i-th change of the workstation, waits `pause` ms and saves. Every message is
    // counted: the refusal `refusal`, the busy notice, the `prompts` answered as given (-1: as the road
    // scripts it); any other is kept to fail the test.
    ProbeTally SaveAtWill(int times, const std::string& refusal, const std::map<std::string, int>& prompts,
                          int workstation, const std::function<KeptSave(int i, int pause)>& once) {
        ProbeTally tally;
        std::mt19937 pause(static_cast<unsigned>(workstation));
        desk.answer = [&](const std::string& text) -> std::optional<int> {
            if (text == refusal) {
                ++tally.refused;
                return ui::vbOK;
            }
            if (text.find("Another workstation is saving") != std::string::npos) {
                ++tally.busy;
                return ui::vbOK;
            }
            // A prompt given as -1 is left to the window's road, which scripts it.
            if (const auto it = prompts.find(text); it != prompts.end())
                return it->second < 0 ? std::nullopt : std::optional<int>(it->second);
            tally.other.push_back(text);
            return ui::vbOK;
        };
        for (int i = 0; i < times; ++i)
            if (const KeptSave kept = once(i, static_cast<int>(pause() % 12))) {
                ++tally.saved;
                tally.lastSaved = i;
                tally.kept.push_back(*kept);
            }
        desk.answer = nullptr;
        return tally;
    }

    // Both workstations run `run(workstation)` at once on `folder`; this one ends connected to it.
    std::pair<ProbeTally, ProbeTally> BothAtWill(const testsupport::SharedFolder& folder,
                                                 const std::function<ProbeTally(int workstation)>& run) {
        const auto tallyFile = folder.Root() / "other-tally";
        testsupport::OtherWorkstation other(folder, [&] {
            Reconnect(folder.Open());
            BothReady(folder, 2);
            const ProbeTally t = run(2);
            std::ofstream out(tallyFile);
            out << t.saved << " " << t.refused << " " << t.busy << " " << t.lastSaved << "\n";
            for (const auto& [read, wrote] : t.kept)
                out << read << "\t" << wrote << "\n";
            for (const std::string& o : t.other)
                ADD_FAILURE() << "the other workstation was told: " << o;
        });
        other.Start();
        Reconnect(folder.Open());
        BothReady(folder, 1);
        ProbeTally mine = run(1);
        EXPECT_TRUE(other.Wait()) << "the other workstation failed (its output is above)";
        for (const std::string& o : mine.other)
            ADD_FAILURE() << "this workstation was told: " << o;
        ProbeTally theirs;
        std::ifstream in(tallyFile);
        in >> theirs.saved >> theirs.refused >> theirs.busy >> theirs.lastSaved;
        std::string line;
        std::getline(in, line);
        while (std::getline(in, line)) {
            const auto tab = line.find('\t');
            if (tab != std::string::npos) theirs.kept.emplace_back(line.substr(0, tab), line.substr(tab + 1));
        }
        return {mine, theirs};
    }

    // Nothing written over unseen: every save kept read what the save kept before it wrote, so the saves
    // kept make one chain from what the record held to what it holds now, none two saves from one reading.
    static void ExpectOneChain(const ProbeTally& mine, const ProbeTally& theirs, const std::string& stored) {
        std::map<std::string, std::string> next;
        std::set<std::string> written;
        for (const ProbeTally* tally : {&mine, &theirs})
            for (const auto& [read, wrote] : tally->kept) {
                EXPECT_TRUE(next.emplace(read, wrote).second) << "two saves kept from one reading of " << read;
                written.insert(wrote);
            }
        ASSERT_FALSE(next.empty()) << "no save was kept";
        std::string at;
        int starts = 0;
        for (const auto& [read, wrote] : next)
            if (!written.count(read)) {
                at = read;
                ++starts;
            }
        EXPECT_EQ(starts, 1) << "saves kept that read a record written over since";
        std::size_t steps = 0;
        while (next.count(at) && steps <= next.size()) {
            at = next[at];
            ++steps;
        }
        EXPECT_EQ(steps, next.size()) << "saves kept that read a record written over since";
        EXPECT_EQ(at, stored) << "the chain of saves kept does not end at what is stored";
    }

    void Report(const char* what, int times, const ProbeTally& mine, const ProbeTally& theirs) {
        EXPECT_EQ(mine.saved + mine.refused + mine.busy, times);
        EXPECT_EQ(theirs.saved + theirs.refused + theirs.busy, times);
        EXPECT_GT(mine.saved + theirs.saved, 0);
        RecordProperty("saves", std::to_string(mine.saved) + "+" + std::to_string(theirs.saved));
        RecordProperty("refusals", std::to_string(mine.refused) + "+" + std::to_string(theirs.refused));
        RecordProperty("busy", std::to_string(mine.busy) + "+" + std::to_string(theirs.busy));
        std::cout << "two workstations on " << what << ", " << times << " saves each: kept " << mine.saved << "+"
                  << theirs.saved << ", refused " << mine.refused << "+" << theirs.refused << ", busy " << mine.busy
                  << "+" << theirs.busy << "\n";
    }
};

} // namespace savestest
