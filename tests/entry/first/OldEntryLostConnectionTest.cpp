// The first-period entry window on a database server that goes away while the clerk saves an edited claim (as
// while it restarts): the clerk is told once that the connection failed, whatever statement of the save it
// failed at, the window stays with what was typed, and once the server is back the same Save goes through.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "entry/LostConnectionFixture.h"
#include "entry/first/OldEntryFixture.h"
#include "platform/runtime/Text.h"

namespace oldentrytest {
namespace {

class OldEntryLostConnection : public entrytest::LostConnectionFixture<OldEntryFixture> {
protected:
    // The clerk's edit before each save: the patient's street typed over.
    static void Edit(frmOldEntry& w, const std::string& street) {
        ASSERT_TRUE(w.txtPatInfo(3).UserClick());
        w.Type(street);
    }
};

// The save's statements counted with the server up; then, for statements spread over the save (its first, its
// last, between), the server goes away just as that statement is sent: one message, the connection's, and the
// window with the edit still typed. With the server back, Save saves.
TEST_P(OldEntryLostConnection, ASaveThatLosesTheConnectionAtAnyStatementIsToldOnce) {
    int sent = 0;
    {
        frmOldEntry& w = OpenOn(kSavedIn);
        Edit(w, "STREET 0");
        ASSERT_TRUE(told.empty()) << Joined(told);
        conn->SetStatementObserver([&](std::string_view) { ++sent; });
        Gesture([&] { ASSERT_TRUE(w.cmdSave.UserClick()); });
        conn->SetStatementObserver(nullptr);
        ASSERT_FALSE(w.IsLoaded()) << "the save with the server up did not go through: " << Joined(told);
        told.clear();
    }
    ASSERT_GT(sent, 4);
    for (int at = 1; at <= sent; ++at) {
        SCOPED_TRACE("lost at statement " + std::to_string(at) + " of " + std::to_string(sent));
        const std::string street = "STREET " + std::to_string(at);
        frmOldEntry& w = OpenOn(kSavedIn);
        Edit(w, street);
        if (HasFatalFailure()) return;
        told.clear();
        std::string lostAt;
        LoseServerAtStatement(at, lostAt);
        Gesture([&] { (void)w.cmdSave.UserClick(); });
        conn->SetStatementObserver(nullptr);
        ASSERT_TRUE(ServerIsDown()) << "the save sent fewer statements this time";
        EXPECT_EQ(told.size(), 1u) << "at " << lostAt << "\n" << Joined(told);
        if (!told.empty()) {
            EXPECT_TRUE(SaysConnectionFailed(told[0])) << told[0];
        }
        ServerBack();
        told.clear();
        if (!w.IsLoaded()) {
            // Lost while the save was being committed: the clerk was told it may have been kept.
            continue;
        }
        EXPECT_EQ(rt::Trim(w.txtPatInfo(3).Text()), street) << "what the clerk typed stays";
        Gesture([&] { (void)w.cmdSave.UserClick(); });
        EXPECT_FALSE(w.IsLoaded()) << "with the server back the same Save saves: " << Joined(told);
        frmOldEntry& again = OpenOn(kSavedIn);
        EXPECT_EQ(rt::Trim(again.txtPatInfo(3).Text()), street) << "the save was kept whole";
        CloseQuietly(again);
        told.clear();
    }
}

// The clerk opens the claim again after a refused save while the server is still away or goes away as the
// window reads the claim: the opening is told once and the window closes, rather than a box for each step
// that failed after it and a half-read claim left open (whose save would then say it could not be read).
TEST_P(OldEntryLostConnection, AnOpeningThatLosesTheConnectionAtAnyStatementIsToldOnce) {
    int sent = 0;
    conn->SetStatementObserver([&](std::string_view) { ++sent; });
    CloseQuietly(OpenOn(kSavedIn));
    conn->SetStatementObserver(nullptr);
    ASSERT_TRUE(told.empty()) << Joined(told);
    ASSERT_GT(sent, 4);
    for (int at = 1; at <= sent; ++at) {
        SCOPED_TRACE("lost at statement " + std::to_string(at) + " of " + std::to_string(sent));
        told.clear();
        std::string lostAt;
        LoseServerAtStatement(at, lostAt);
        frmOldEntry* w = nullptr;
        Gesture([&] { w = &OpenOn(kSavedIn); });
        conn->SetStatementObserver(nullptr);
        ASSERT_TRUE(ServerIsDown()) << "the opening sent fewer statements this time";
        EXPECT_EQ(told.size(), 1u) << "at " << lostAt << "\n" << Joined(told);
        if (!told.empty()) {
            EXPECT_TRUE(SaysConnectionFailed(told[0])) << told[0];
        }
        EXPECT_FALSE(Window().IsLoaded()) << "a half-read claim stays open";
        ServerBack();
        told.clear();
        if (Window().IsLoaded()) CloseQuietly(Window());
        (void)w;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, OldEntryLostConnection, ::testing::Values(dbtest::Backend::Server),
                         dbtest::BackendName);

} // namespace
} // namespace oldentrytest
