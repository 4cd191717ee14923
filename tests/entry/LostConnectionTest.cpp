// The entry window on a database server that goes away in the middle of the clerk's work: whatever the clerk
// was doing is told once, as the connection failure it is (never as a doctor not on file, never one box per
// statement that failed after it), nothing half-read stays on screen, and once the server is back the same
// gesture goes through.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "entry/EntryFixture.h"
#include "entry/LostConnectionFixture.h"
#include "support/EntryWindowFixture.h"
#include "support/ListSearch.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"

namespace {

using entrytest::LostConnectionFixture;

class LostConnection : public LostConnectionFixture<entrytest::EntryLoaded> {};

// A doctor code typed as the clerk types it (the code cell clicked, the code and Enter) while the server is
// down is told once as the connection failure, not as a code missing from the doctors' file; the code stays
// typed, and once the server is back leaving the cell brings the doctor.
TEST_P(LostConnection, ADoctorCodeTypedWhileTheServerIsDownIsToldOnceAndTakenWhenItIsBack) {
    auto& f = Window();
    f.IdNum(kIdNum);
    f.Show();
    ASSERT_TRUE(f.IsLoaded()) << Joined(told);
    ASSERT_TRUE(f.stMed.UserSelectTab(3)); // the doctors' page
    ui::EditGrid& g = f.geDoctors;
    int row = 0;
    for (int r = 1; r < g.Rows() && !row; ++r)
        if (rt::Trim(g.TextMatrix(r, 1)).empty() && !rt::Trim(g.TextMatrix(r, 0)).empty()) row = r;
    ASSERT_GT(row, 0) << "the claim has no empty doctor row";
    std::string name;
    {
        suite::DoctorRecord d;
        ASSERT_TRUE(d.Connect(conn->ConnectionString()));
        ASSERT_TRUE(d.LoadDoctor("D001"));
        name = d.DoctorName;
    }
    ASSERT_TRUE(told.empty()) << Joined(told);

    ASSERT_TRUE(g.UserClickCell(row, 1));
    ServerDown();
    Gesture([&] { f.Type("D001\r"); });
    ASSERT_EQ(told.size(), 1u) << Joined(told);
    EXPECT_TRUE(SaysConnectionFailed(told[0])) << told[0];
    EXPECT_EQ(told[0].find("doctors' file"), std::string::npos) << told[0];
    EXPECT_EQ(rt::Trim(g.TextMatrix(row, 2)), "") << "no doctor was read";
    EXPECT_TRUE(f.IsLoaded()) << "the window stays for the clerk to go on";
    EXPECT_EQ(g.Text(), "D001") << "what the clerk typed stays in the cell";

    told.clear();
    ServerBack();
    // The clerk leaves the cell (a click on the next row): the code still typed in it is looked up now.
    ASSERT_LT(row + 1, g.Rows());
    Gesture([&] { ASSERT_TRUE(g.UserClickCell(row + 1, 1)); });
    EXPECT_TRUE(told.empty()) << Joined(told);
    EXPECT_EQ(g.TextMatrix(row, 1), "D001");
    EXPECT_EQ(g.TextMatrix(row, 2), name) << "the doctor's name was not brought";
}

// The connection lost while the window reads the claim (here as it reads the patient's own PIN, one of its last
// steps): the opening is told once and the window closes, rather than a box for each step that failed after
// it and a half-read claim left open to be saved over the whole. Opened again with the server back, it opens.
TEST_P(LostConnection, AnOpeningThatLosesTheConnectionIsToldOnceAndLeavesNoHalfReadWindow) {
    bool downSeen = false;
    conn->SetStatementObserver([&](std::string_view statement) {
        if (downSeen || statement.find("Own_PHICMemberNumber") == std::string_view::npos) return;
        downSeen = true;
        ServerDown();
    });
    auto& f = Window();
    Gesture([&] {
        f.IdNum(kIdNum);
        f.Load();
    });
    conn->SetStatementObserver(nullptr);
    ASSERT_TRUE(downSeen) << "the opening did not reach the patient's own PIN";
    ASSERT_EQ(told.size(), 1u) << Joined(told);
    EXPECT_TRUE(SaysConnectionFailed(told[0])) << told[0];
    // An opening saves nothing: the clerk is not told that a save was lost.
    EXPECT_EQ(told[0].find(db::LostConnectionMessage), std::string::npos) << told[0];
    EXPECT_FALSE(f.IsLoaded()) << "a half-read claim stays open";

    told.clear();
    ServerBack();
    Gesture([&] {
        f.IdNum(kIdNum);
        f.Load();
    });
    EXPECT_TRUE(told.empty()) << Joined(told);
    ASSERT_TRUE(f.IsLoaded());
    EXPECT_EQ(rt::Trim(f.txtPatInfo(0).Text()), kIdNum);
}

INSTANTIATE_TEST_SUITE_P(Backends, LostConnection, ::testing::Values(dbtest::Backend::Server), dbtest::BackendName);

// The all-case-rate entry window as the clerk reaches it: the main window's Computed list and "Medicare Data
// Entry".
class EntryACRWindow : public testsupport::EntryWindowFixture<entry::frmEntryACR> {
protected:
    static constexpr const char* kWindowName = "frmEntryACR";
};

class LostAfterSave : public LostConnectionFixture<testsupport::EntryFromMain<EntryACRWindow, entry::frmEntryACR>> {};

// The clerk saves a claim in the entry window opened from the main window, and the server goes away the moment
// the save committed, before what the action reads after it: whatever the clerk is told says the save was kept
// (never that nothing was being saved), and the claim holds the edit.
TEST_P(LostAfterSave, AConnectionLostAfterTheSaveCommittedSaysTheSaveWasKept) {
    // The Computed list's first claim.
    testsupport::SearchList(Main(), 3, "");
    const std::string idNum = rt::Trim(Main().flexMSHList(3).TextMatrix(1, 1));
    ASSERT_FALSE(idNum.empty()) << "the Computed list is empty";
    auto storedStreet = [&] {
        return rt::Trim(Scalar("SELECT Street FROM Medicare..tbMedPatient WHERE IDNum = '" + idNum + "'"));
    };
    // "Medicare Data Entry" on the claim, the street typed over and Save; the window closes itself once saved.
    auto saveStreet = [&](const std::string& street) {
        bool opened = false;
        Gesture([&] {
            opened = OpenFromComputedList(idNum, [&](entry::frmEntryACR& w) {
                ASSERT_TRUE(w.txtPatInfo(3).UserClick());
                w.txtPatInfo(3).SelectAll();
                w.Type(street);
                (void)w.cmdSave.UserClick();
                if (w.IsLoaded()) {
                    w.CloseWithoutAsking = true;
                    w.Unload();
                }
            });
        });
        ASSERT_TRUE(opened) << idNum << " is not on the Computed list";
    };
    saveStreet("STREET 0");
    ASSERT_TRUE(told.empty()) << Joined(told);
    ASSERT_EQ(storedStreet(), "STREET 0") << "the save with the server up did not go through";
    // The server goes away the moment the claim's save has committed: whatever the action reads after it.
    bool cut = false;
    conn->SetStatementObserver([&, seen = conn->SavesBegun()](std::string_view) mutable {
        if (cut || !conn->InTransaction() || conn->SavesBegun() == seen) return;
        seen = conn->SavesBegun();
        conn->OnCommit([&] {
            if (cut) return;
            cut = true;
            ServerDown();
        });
    });
    saveStreet("AFTER THE COMMIT");
    conn->SetStatementObserver(nullptr);
    ASSERT_TRUE(cut) << "the save committed nothing";
    for (const auto& t : told) {
        EXPECT_TRUE(SaysTheSaveWasKeptOrMayBe(t)) << t;
        EXPECT_EQ(t.find("nothing was being saved"), std::string::npos) << t;
    }
    // On this road nothing is read between the commit and the end of the action; where something is (the
    // database layer's own case), it is told as a reading after the save kept.
    EXPECT_LE(told.size(), 1u) << Joined(told);
    // The main window reads its lists again: with the server still away that is a reading of its own.
    ServerBack();
    told.clear();
    EXPECT_EQ(storedStreet(), "AFTER THE COMMIT") << "the save was kept";
}

INSTANTIATE_TEST_SUITE_P(Backends, LostAfterSave, ::testing::Values(dbtest::Backend::Server), dbtest::BackendName);

} // namespace
