// The tentative transmittal letter prints the work list and records nothing on the claims: another
// workstation generating the real transmittal while the preview is open keeps its transmittal, and a
// workstation that stops while the preview is open leaves every claim on the work list; on a data folder and
// on a server database alike.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "app/AppFixture.h"
#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/DataFolder.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Text.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/Ui.h"
#include "print/frmView.h"
#include "shell/WindowCatalogue.h"
#include "support/DemoDatabase.h"
#include "support/ServerProgram.h"
#include "support/TwoWorkstations.h"
#include "transmittal/TransmittalRoad.h"
#include "transmittal/frmTransmittalReport.h"

namespace {

namespace fs = std::filesystem;
using transmittal::frmTransmittalReport;

// On the embedded engine (a data folder) and on the tests' own database server (one database the
// workstations connect to; skipped, saying why, when the cluster cannot start).
class TentativeLetter : public ::testing::TestWithParam<dbtest::Backend> {
protected:
    void SetUp() override {
        store = testsupport::SharedStore(GetParam());
        if (!store) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
        root = store->Root();
        // Seeded, and the seeding connection closed, before any workstation's process is forked.
        testsupport::Seed(
            *store->Open(), "INSERT INTO Medic_DumpTransmittal (IDNum, PatientName, MemberName, PackageID, "
                            "TrackingNumber, isRefiled, MemberType) VALUES ('23004410', 'X', '', '1', '', '0', '1');"
                            "UPDATE tbMedPatient SET TransmittalNum = NULL, TransDate = NULL, TagTransmittal = 0 "
                            "WHERE IDNum = '23004410'");
    }

    void Mark(const std::string& name) { std::ofstream(root / name).put('1'); }
    bool WaitFor(const std::string& name) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!fs::exists(root / name))
            if (std::chrono::steady_clock::now() > until) return false;
            else std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return true;
    }

    // One workstation in a process of its own: signs in on its own connection to the data folder, opens the
    // transmittal window from the main window on the SSS fee-for-service work list of 03/15/2024 and does
    // `work` there. Gives what went wrong, if anything, through the file `out`.
    pid_t Workstation(const std::string& user, const std::string& password, const std::string& out,
                      const std::function<void(frmTransmittalReport&, ui::ScriptedDesktop&)>& work) {
        const pid_t pid = ::fork();
        if (pid != 0) return pid;
        std::ostringstream said;
        {
            ui::Forms::Reset();
            ui::Timers::Reset();
            app::ResetShared();
            shell::WindowCatalogue::Reset();
            std::shared_ptr<db::Connection> conn = store->Open();
            auto& s = app::Shared();
            s.CurrentUser = testsupport::SignedInUser(conn, user, password);
            testsupport::ConnectionSourceScope source(conn);
            if (!apptest::ConnectSuiteComponents()) said << "not connected;";
            s.FormsImplementationDate = rt::DateTime::FromParts(2012, 1, 1);
            s.ACRFormsImplementationDate = rt::DateTime::FromParts(2014, 1, 1);
            s.BenefitsImplementationDate = rt::DateTime::FromParts(2014, 1, 1);
            s.ServerDate = rt::DateTime::FromParts(2024, 3, 15, 14, 5, 9);
            s.ClientName = "DEMO";
            s.isAllowTentativeTransmittal = true;
            print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
            ui::ScriptedDesktop desk;
            try {
                auto& main = transmittaltest::OpenMainWindow();
                transmittaltest::TransmittalReport(main, desk, [&](frmTransmittalReport& w) {
                    w.dpTransDate.UserSetValue(rt::DateTime::FromParts(2024, 3, 15));
                    w.cmbType.UserSelect(0);
                    w.optTransType(1).UserClick();
                    work(w, desk);
                });
                if (!desk.Done()) said << "left: " << desk.Pending() << ";";
            } catch (const std::exception& e) {
                said << "failed: " << e.what() << ";";
            }
        }
        std::ofstream(root / out) << said.str();
        ::_exit(0);
    }

    // Waits for a workstation's process; gives what it reported ("" when all went as scripted), or the
    // exit code it stopped with.
    std::string Finished(pid_t pid, const std::string& out) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return "stopped with " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        std::ifstream in(root / out);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Where each claim of the work list stands: number, day, tag, and whether it waits on the work list.
    std::string Claims() {
        auto conn = store->Open();
        std::string s;
        for (const char* id : {"24000061", "23004410"}) {
            auto rs = conn->Open(std::string("SELECT isnull(TransmittalNum,''), isnull(convert(varchar(10), TransDate, 101),''), "
                                             "isnull(TagTransmittal,0), (SELECT count(*) FROM Medic_DumpTransmittal "
                                             "W WHERE W.IDNum = P.IDNum) FROM tbMedPatient P WHERE IDNum = '") +
                                 id + "'");
            s += std::string(id) + ":" + rs.Fields(0).Text() + "|" + rs.Fields(1).Text() + "|" + rs.Fields(2).Text() +
                 "|" + rs.Fields(3).Text() + ";";
        }
        auto rs = conn->Open("SELECT TransNum FROM tbMedIndexNumber");
        return s + "counter " + rs.Fields(0).Text();
    }

    std::unique_ptr<testsupport::SharedFolder> store;
    fs::path root;
};

TEST_P(TentativeLetter, AnotherWorkstationGeneratingWhileThePreviewIsOpenKeepsItsTransmittal) {
    const pid_t tentative = Workstation("CLERK", "clerk", "clerk", [&](frmTransmittalReport& w, ui::ScriptedDesktop& desk) {
        desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
            Mark("preview-open");
            WaitFor("generated");
            v.Unload();
        });
        w.cmdGenerateNew.UserClick();
    });
    ASSERT_TRUE(WaitFor("preview-open"));
    const pid_t generating = Workstation("SUPER", "super", "super", [&](frmTransmittalReport& w, ui::ScriptedDesktop& desk) {
        desk.ExpectMsgBox("Do you want to create Transmittal Number?", ui::vbYes);
        desk.OnModal<print::frmView>("frmView", [](print::frmView& v) { v.Unload(); });
        w.cmdGenerate.UserClick();
    });
    EXPECT_EQ(Finished(generating, "super"), "");
    Mark("generated");
    EXPECT_EQ(Finished(tentative, "clerk"), "");
    EXPECT_EQ(Claims(), "24000061:16|03/15/2024|True|0;23004410:16|03/15/2024|True|0;counter 17");
}

TEST_P(TentativeLetter, AWorkstationStoppingWhileThePreviewIsOpenLeavesTheClaimsOnTheWorkList) {
    const std::string before = Claims();
    const pid_t tentative = Workstation("CLERK", "clerk", "clerk", [&](frmTransmittalReport& w, ui::ScriptedDesktop& desk) {
        desk.OnModal<print::frmView>("frmView", [](print::frmView&) { ::_exit(3); }); // the power goes off
        w.cmdGenerateNew.UserClick();
    });
    EXPECT_EQ(Finished(tentative, "clerk"), "stopped with 3");
    EXPECT_EQ(Claims(), before);
    EXPECT_EQ(before, "24000061:||False|1;23004410:||False|1;counter 16");
}

INSTANTIATE_TEST_SUITE_P(Backends, TentativeLetter, dbtest::Backends(), dbtest::BackendName);

} // namespace
