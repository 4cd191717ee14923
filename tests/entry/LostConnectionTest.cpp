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
#include "entry/first/frmOldEntry.h"
#include "entry/middle/frmEntry.h"
#include "entry/acr/frmEntryACR.h"
#include "print/frmView.h"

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

// The first-period and the middle-period windows.
class OldEntryWindow : public testsupport::EntryWindowFixture<entry::frmOldEntry> {
protected:
    static constexpr const char* kWindowName = "frmOldEntry";
};
class MiddleEntryWindow : public testsupport::EntryWindowFixture<entry::frmEntry> {
protected:
    static constexpr const char* kWindowName = "frmEntry";
};

// The clerk saves a claim in an entry window of each period opened from the main window (the Computed list,
// "Medicare Data Entry"): the street and the footer remark typed over, then Save, which closes the window once saved, or
// "Print Claim Form 2" and Print, which saves the claim and then reads it for the form. The first save goes
// through with the server up. On the second, the server goes away at the first statement the program sends
// after the save committed: the print's reading of the claim; the save's action reads nothing more (the window
// closes), and the server goes away at its commit. Whatever the clerk is told says the save was kept (never
// that nothing was being saved), and the claim holds both edits.
template <class Base, class W>
class LostAfterSaveFixture : public LostConnectionFixture<testsupport::EntryFromMain<Base, W>> {
protected:
    void SetUp() override {
        LostConnectionFixture<testsupport::EntryFromMain<Base, W>>::SetUp();
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
    }

    void SaveCutAfterItsCommit(const std::string& idNum, bool print) {
        SCOPED_TRACE(print ? "Print Claim Form 2" : "Save");
        auto stored = [&] {
            return rt::Trim(this->Scalar("SELECT Street FROM Medicare..tbMedPatient WHERE IDNum = '" + idNum + "'")) +
                   "|" +
                   rt::Trim(this->Scalar("SELECT Remarks FROM Medicare..tbMedFooterRemarks WHERE IDNum = '" + idNum +
                                         "'"));
        };
        // `arm` runs just before the click that saves.
        auto save = [&](const std::string& text, const std::function<void()>& arm) {
            bool opened = false;
            this->Gesture([&] {
                opened = this->OpenFromComputedList(idNum, [&](W& w) {
                    ASSERT_TRUE(w.txtPatInfo(3).UserClick());
                    w.txtPatInfo(3).SelectAll();
                    w.Type(text);
                    ASSERT_TRUE(w.stMed.UserSelectTab(2));
                    ASSERT_TRUE(w.txtFooter.UserClick());
                    w.txtFooter.SelectAll();
                    w.Type(text);
                    if (print) {
                        // The all-case-rate window prints at once, the first-period window asks the form's
                        // kind first.
                        arm();
                        ASSERT_TRUE(w.cmdPrintClaim.UserClick());
                        if (w.fraPrint.Visible()) (void)w.cmdPrint.UserClick();
                    } else {
                        arm();
                        (void)w.cmdSave.UserClick();
                    }
                    if (w.IsLoaded()) {
                        if constexpr (requires { w.CloseWithoutAsking; }) w.CloseWithoutAsking = true;
                        else if constexpr (requires { w.CloseWithoutPrompt; }) w.CloseWithoutPrompt = true;
                        else w.isSaved = true;
                        w.Unload();
                    }
                });
            });
            ASSERT_TRUE(opened) << idNum << " is not on the Computed list";
        };
        const bool printing = print;
        print = false;
        save("STREET 0", [] {});
        print = printing;
        ASSERT_TRUE(this->told.empty()) << this->Joined(this->told);
        ASSERT_EQ(stored(), "STREET 0|STREET 0") << "the save with the server up did not go through";

        db::Connection& c = *this->conn;
        bool committed = false;
        std::string cutAt;
        std::size_t toldBefore = 0;
        save("AFTER THE COMMIT", [&] {
            toldBefore = this->told.size();
            c.SetStatementObserver([&, seen = c.SavesBegun()](std::string_view statement) mutable {
                if (!cutAt.empty()) return;
                if (committed) {
                    cutAt = std::string(statement.substr(0, 120));
                    this->ServerDown();
                    return;
                }
                if (!c.InTransaction() || c.SavesBegun() == seen) return;
                seen = c.SavesBegun();
                c.OnCommit([&] {
                    committed = true;
                    if (!print) {
                        cutAt = "the commit";
                        this->ServerDown();
                    }
                });
            });
        });
        c.SetStatementObserver(nullptr);
        ASSERT_TRUE(committed) << "the save committed nothing; told: " << this->Joined(this->told);
        ASSERT_FALSE(cutAt.empty()) << "nothing was sent after the save committed";
        const std::vector<std::string> told(this->told.begin() + static_cast<long>(toldBefore), this->told.end());
        if (print) {
            // The print's reading is lost, and the server takes no new connection: the clerk is told the claim
            // was saved and the form not printed, for the connection's failure.
            ASSERT_EQ(told.size(), 1u) << "cut at " << cutAt << "\n" << this->Joined(told);
            EXPECT_EQ(told[0].rfind("The claim was saved, but Claim Form 2 was not printed.\r\nERROR : ", 0), 0u)
                << told[0];
            EXPECT_TRUE(this->SaysConnectionFailed(told[0])) << told[0];
        } else {
            EXPECT_TRUE(told.empty()) << "the save's action reads nothing after its commit: " << this->Joined(told);
        }
        for (const auto& t : told)
            EXPECT_EQ(t.find("nothing was"), std::string::npos) << t;
        this->ServerBack();
        this->told.clear();
        EXPECT_EQ(stored(), "AFTER THE COMMIT|AFTER THE COMMIT") << "the save was kept whole";
    }
};

class LostAfterSave : public LostAfterSaveFixture<EntryACRWindow, entry::frmEntryACR> {};

// The Computed list's first claim of the all-case-rate period.
TEST_P(LostAfterSave, AConnectionLostAfterTheSaveCommittedSaysTheSaveWasKept) {
    testsupport::SearchList(Main(), 3, "");
    const std::string idNum = rt::Trim(Main().flexMSHList(3).TextMatrix(1, 1));
    ASSERT_FALSE(idNum.empty()) << "the Computed list is empty";
    for (bool print : {false, true})
        SaveCutAfterItsCommit(idNum, print);
}

INSTANTIATE_TEST_SUITE_P(Backends, LostAfterSave, ::testing::Values(dbtest::Backend::Server), dbtest::BackendName);

// ESTRELLA-MAÑALAC's 11000361, of the first period.
class LostAfterSaveFirstPeriod : public LostAfterSaveFixture<OldEntryWindow, entry::frmOldEntry> {};

TEST_P(LostAfterSaveFirstPeriod, AConnectionLostAfterTheSaveCommittedSaysTheSaveWasKept) {
    for (bool print : {false, true})
        SaveCutAfterItsCommit("11000361", print);
}

INSTANTIATE_TEST_SUITE_P(Backends, LostAfterSaveFirstPeriod, ::testing::Values(dbtest::Backend::Server),
                         dbtest::BackendName);

// 13000610, of the middle period.
class LostAfterSaveMiddlePeriod : public LostAfterSaveFixture<MiddleEntryWindow, entry::frmEntry> {};

TEST_P(LostAfterSaveMiddlePeriod, AConnectionLostAfterTheSaveCommittedSaysTheSaveWasKept) {
    for (bool print : {false, true})
        SaveCutAfterItsCommit("13000610", print);
}

INSTANTIATE_TEST_SUITE_P(Backends, LostAfterSaveMiddlePeriod, ::testing::Values(dbtest::Backend::Server),
                         dbtest::BackendName);

} // namespace
