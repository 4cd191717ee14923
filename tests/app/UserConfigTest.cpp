// The per-user settings store: values kept beside each other, and two programs of one user saving at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "app/UserConfig.h"

namespace {

class UserConfigStore : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("medicare-userconfig-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        app::SetUserConfigFile((dir_ / "settings.ini").string());
    }
    void TearDown() override {
        app::SetUserConfigFile("");
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
};

TEST_F(UserConfigStore, AValueSavedIsReadBackAndTheOthersAreKept) {
    EXPECT_EQ(app::GetSetting("MEDICARE", "Print", "Tracking", "none"), "none");
    app::SaveSetting("MEDICARE", "Print", "Tracking", "1");
    app::SaveSetting("MEDICARE", "Print", "Copies", "2");
    app::SaveSetting("MEDICARE", "Print", "Tracking", "0");
    EXPECT_EQ(app::GetSetting("MEDICARE", "Print", "Tracking"), "0");
    EXPECT_EQ(app::GetSetting("MEDICARE", "Print", "Copies"), "2");
}

// Two programs of one user save at once: each save goes through, none is told the file cannot be written
// (they once wrote and renamed one file beside it, and the second rename found it gone).
TEST_F(UserConfigStore, TwoProgramsSavingAtOnceAreEachToldNothingFailed) {
    constexpr int kSaves = 200;
    const pid_t other = ::fork();
    ASSERT_NE(other, -1);
    int failures = 0;
    for (int i = 0; i < kSaves; ++i) {
        try {
            app::SaveSetting("MEDICARE", other == 0 ? "Child" : "Parent", "Count", std::to_string(i));
        } catch (const std::exception&) {
            ++failures;
        }
    }
    if (other == 0) ::_exit(failures == 0 ? 0 : 1);
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    EXPECT_EQ(failures, 0) << "this program's saves failed";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other program's saves failed";
    for (const auto& e : std::filesystem::directory_iterator(dir_))
        EXPECT_EQ(e.path().filename(), "settings.ini") << "a file left beside the settings";
}

} // namespace
