// Two workstations on one data folder: while the other workstation saves claims over and over (a child
// process), this one opens the first- and middle-period entry windows again and again. Every opening goes
// through: the opening's work tables wait for the other save's write lock as a save does, instead of being
// refused inside the opening's read snapshot.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <filesystem>
#include <string>
#include <vector>

#include "SaveLoopChild.h"
#include "entry/first/frmOldEntry.h"
#include "entry/middle/frmEntry.h"
#include "platform/db/Connection.h"
#include "platform/db/DataFolder.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/Ui.h"
#include "support/DemoDatabase.h"
#include "support/WindowFixture.h"

namespace {

namespace fs = std::filesystem;
using crashtest::SaveLoopChild;

// The clerk's desktop: every message box is answered OK and kept, to be counted afterwards.
class ListeningDesktop : public ui::ScriptedDesktop {
public:
    std::vector<std::string> said;

protected:
    int ShowMessage(const std::string& text, int, const std::string&) override {
        said.push_back(text);
        return ui::vbOK;
    }
};

// The window fixture's workstation, on a data folder of its own that a second process can open too.
class OpeningWhileSaving : public testsupport::WindowFixture<entry::frmEntry> {
protected:
    OpeningWhileSaving() {
        static int n = 0;
        root = fs::temp_directory_path() /
               ("medicare-opening-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
        fs::remove_all(root);
        fs::create_directories(root);
        folder = root / "data";
        testsupport::DemoDataFolder(folder);
        conn = db::OpenDataFolder(folder);
    }
    ~OpeningWhileSaving() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // Opens the window on the claim as the main window does and closes it again; false when the opening
    // closed it.
    template <class W> bool OpenAndClose(const std::string& idNum, bool W::*closeWithoutAsking) {
        W& w = ui::Forms::Get<W>();
        w.IdNum(idNum);
        w.Load();
        if (!w.IsLoaded()) return false;
        w.*closeWithoutAsking = true;
        w.Unload();
        return true;
    }

    fs::path root, folder;
    ListeningDesktop listening; // in place of the fixture's desktop while the case runs
};

TEST_F(OpeningWhileSaving, EntryWindowsOpenWhileAnotherWorkstationSaves) {
    // The other workstation saves a claim from the entry and the computation windows without a pause: its
    // write lock is held most of the time.
    SaveLoopChild other(folder, "both", 0);
    ASSERT_EQ(other.Line(), "ready");
    const std::string first = other.Line();
    ASSERT_EQ(first.rfind("saved ", 0), 0u) << first;

    // The child's lines are read as they come, so that the openings go on until the other workstation has
    // saved a few times meanwhile, however slowly a loaded machine lets it save.
    std::atomic<long> savedMeanwhile{0};
    std::thread reader([&] {
        for (std::string line = other.Line(); !line.empty(); line = other.Line())
            if (line.rfind("saved ", 0) == 0) ++savedMeanwhile;
    });
    int openings = 0, refused = 0;
    const auto start = std::chrono::steady_clock::now();
    const auto until = start + std::chrono::seconds(2);
    const auto giveUp = start + std::chrono::minutes(2);
    while (std::chrono::steady_clock::now() < giveUp) {
        if (!OpenAndClose<entry::frmEntry>("13000610", &entry::frmEntry::CloseWithoutPrompt)) ++refused;
        if (!OpenAndClose<entry::frmOldEntry>("11000361", &entry::frmOldEntry::isSaved)) ++refused;
        openings += 2;
        const bool enough = savedMeanwhile >= 3 && openings >= 20;
        if (enough && (std::chrono::steady_clock::now() >= until || openings >= 400)) break;
    }
    other.Kill();
    reader.join();
    long saves = 0;
    for (const auto& line : other.Lines()) {
        if (line.rfind("saved ", 0) == 0)
            ++saves;
        else if (line != "ready")
            ADD_FAILURE() << "the other clerk saw: " << line;
    }
    EXPECT_EQ(refused, 0) << "of " << openings << " openings";
    for (const auto& text : listening.said)
        ADD_FAILURE() << "the clerk saw: " << text;
    EXPECT_GE(savedMeanwhile, 3) << "the other workstation saved too little meanwhile";
    RecordProperty("openings", openings);
    RecordProperty("saves", static_cast<int>(saves));
}

// A save of the other workstation that outlasts the wait: the opening says the claim could not be opened
// (nothing was to be saved) and the window closes.
TEST_F(OpeningWhileSaving, AnOpeningThatWaitedInVainSaysTheClaimCouldNotBeOpened) {
    auto elsewhere = db::OpenDataFolder(folder);
    conn->SetCommandTimeout(1);
    elsewhere->BeginTrans();
    EXPECT_FALSE(OpenAndClose<entry::frmEntry>("13000610", &entry::frmEntry::CloseWithoutPrompt));
    EXPECT_FALSE(OpenAndClose<entry::frmOldEntry>("11000361", &entry::frmOldEntry::isSaved));
    elsewhere->RollbackTrans();
    EXPECT_EQ(listening.said,
              (std::vector<std::string>{"Admission No. 13000610 could not be opened: another workstation is saving "
                                        "at this moment. Please open it again.",
                                        "Admission No. 11000361 could not be opened: another workstation is saving "
                                        "at this moment. Please open it again."}));
    // Once the other save is done the claim opens.
    EXPECT_TRUE(OpenAndClose<entry::frmEntry>("13000610", &entry::frmEntry::CloseWithoutPrompt));
}

} // namespace
