// Two workstations generating a transmittal from the transmittal window at the same moment, on one data
// folder or one server database: every claim ends on one transmittal, and two transmittals never share a
// number or an index number.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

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
#include "transmittal/frmTransmittalReport.h"

namespace {

namespace fs = std::filesystem;
using transmittal::frmTransmittalReport;

// The clerk's desktop: answers Yes to the numbering question, closes the letter, and keeps every other
// message as what the clerk was told.
class ClerkDesktop : public ui::ScriptedDesktop {
public:
    std::vector<std::string> told;

protected:
    int ShowMessage(const std::string& text, int, const std::string&) override {
        if (text == "Do you want to create Transmittal Number?") return ui::vbYes;
        told.push_back(text);
        return ui::vbOK;
    }
    void RunModal(ui::Form& form) override {
        if (form.Name() == "frmView") letters.push_back(static_cast<print::frmView&>(form).TransmittalNum);
        form.Unload();
    }

public:
    std::vector<std::string> letters;
};

struct Workstation {
    const char* user;
    const char* password;
    int memberTypeIndex; // the member type's list position
};

struct Case {
    const char* name;
    Workstation first, second;
};

// On the embedded engine (a data folder) and on the tests' own database server (one database both
// workstations connect to; skipped, saying why, when the cluster cannot start).
class TwoWorkstationsGenerate : public ::testing::TestWithParam<std::tuple<dbtest::Backend, Case>> {
protected:
    void SetUp() override {
        store = testsupport::SharedStore(std::get<0>(GetParam()));
        if (!store) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
        root = store->Root();
        // The SSS work list holds two claims: 24000061 and 23004410 (taken off its earlier transmittal). The
        // seeding connection is closed before the second workstation's process is forked.
        testsupport::Seed(
            *store->Open(), "INSERT INTO Medic_DumpTransmittal (IDNum, PatientName, MemberName, PackageID, "
                            "TrackingNumber, isRefiled, MemberType) VALUES ('23004410', 'X', '', '1', '', '0', '1');"
                            "UPDATE tbMedPatient SET TransmittalNum = NULL, TransDate = NULL, TagTransmittal = 0 "
                            "WHERE IDNum = '23004410'");
    }

    // Waits until both workstations have their list on screen.
    void Barrier(const std::string& self) {
        std::ofstream(root / ("ready-" + self)).put('1');
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!(fs::exists(root / "ready-first") && fs::exists(root / "ready-second")) &&
               std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // One workstation: signs in on its own connection, opens the window on its member type's work list
    // and generates a new transmittal. Gives what the clerk was told and the letters' numbers.
    std::string Generate(const Workstation& ws, const std::string& self) {
        ui::Forms::Reset();
        ui::Timers::Reset();
        app::ResetShared();
        shell::WindowCatalogue::Reset();
        std::shared_ptr<db::Connection> conn = store->Open();
        auto& s = app::Shared();
        s.CurrentUser = testsupport::SignedInUser(conn, ws.user, ws.password);
        testsupport::ConnectionSourceScope source(conn);
        std::ostringstream out;
        if (!apptest::ConnectSuiteComponents()) out << "not connected;";
        s.FormsImplementationDate = rt::DateTime::FromParts(2012, 1, 1);
        s.ACRFormsImplementationDate = rt::DateTime::FromParts(2014, 1, 1);
        s.BenefitsImplementationDate = rt::DateTime::FromParts(2014, 1, 1);
        s.ServerDate = rt::DateTime::FromParts(2024, 3, 15, 14, 5, 9);
        s.ClientName = "DEMO";
        s.IsAllowIndexNumber = true;
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
        ClerkDesktop desk;
        try {
            frmTransmittalReport& w = ui::Forms::Get<frmTransmittalReport>();
            w.Load();
            w.dpTransDate.Value(rt::DateTime::FromParts(2024, 3, 15));
            w.cmbType.ListIndex(ws.memberTypeIndex);
            w.optTransType(1).Value(true);
            Barrier(self);
            w.cmdGenerate.UserClick();
        } catch (const std::exception& e) {
            out << "failed: " << e.what() << ";";
        }
        for (const std::string& t : desk.told)
            out << "told: " << t << ";";
        for (const std::string& n : desk.letters)
            out << "letter " << n << ";";
        ui::Forms::Reset();
        app::ResetShared();
        print::frmView::SetProgramFolder("");
        return out.str();
    }

    // Both workstations at once: the second in a process of its own. Gives the two outcomes.
    std::vector<std::string> RunBoth(const Case& c) {
        const fs::path childOut =
            root.parent_path() / ("medicare-generate-child-" + std::to_string(::getpid()));
        const pid_t child = ::fork();
        if (child == 0) {
            std::ofstream(childOut) << Generate(c.second, "second");
            ::_exit(0);
        }
        std::vector<std::string> outcomes{Generate(c.first, "first")};
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        std::ifstream in(childOut);
        outcomes.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        fs::remove(childOut);
        return outcomes;
    }

    std::unique_ptr<testsupport::SharedFolder> store;
    fs::path root;
};

TEST_P(TwoWorkstationsGenerate, EachClaimLandsOnOneTransmittalUnderItsOwnNumber) {
    const Case& c = std::get<1>(GetParam());
    const std::vector<std::string> outcomes = RunBoth(c);
    const bool sameList = c.first.memberTypeIndex == c.second.memberTypeIndex;

    // The letters printed: one per transmittal made, never two with one number.
    std::multiset<std::string> letters;
    for (const std::string& o : outcomes) {
        SCOPED_TRACE(o);
        EXPECT_EQ(o.find("failed"), std::string::npos);
        for (std::size_t at = o.find("letter "); at != std::string::npos; at = o.find("letter ", at + 1))
            letters.insert(o.substr(at + 7, o.find(';', at) - at - 7));
    }
    const std::set<std::string> distinct(letters.begin(), letters.end());
    EXPECT_EQ(distinct.size(), letters.size()) << outcomes[0] << "\n" << outcomes[1];
    EXPECT_EQ(letters.size(), sameList ? 1u : 2u) << outcomes[0] << "\n" << outcomes[1];

    auto conn = store->Open();
    auto scalar = [&](const std::string& sql) {
        auto rs = conn->Open(sql);
        return rs.IsEOF() || rs.Fields(0).IsNull() ? std::string() : rt::Trim(rs.Fields(0).Text());
    };
    // Both SSS claims carry the one number of the letter that listed them.
    const std::string sss = scalar("SELECT TransmittalNum FROM tbMedPatient WHERE IDNum = '24000061'");
    EXPECT_EQ(scalar("SELECT TransmittalNum FROM tbMedPatient WHERE IDNum = '23004410'"), sss);
    EXPECT_TRUE(distinct.count(sss)) << sss;
    const std::string sssIndex = scalar("SELECT IndexNumber FROM tbMedPatient WHERE IDNum = '24000061'");
    EXPECT_EQ(scalar("SELECT IndexNumber FROM tbMedPatient WHERE IDNum = '23004410'"), sssIndex);
    EXPECT_EQ(sssIndex.rfind("20240315-", 0), 0u) << sssIndex;
    if (!sameList) {
        const std::string owwa = scalar("SELECT TransmittalNum FROM tbMedPatient WHERE IDNum = 'P24000521'");
        EXPECT_TRUE(distinct.count(owwa)) << owwa;
        EXPECT_NE(owwa, sss);
        const std::string owwaIndex = scalar("SELECT IndexNumber FROM tbMedPatient WHERE IDNum = 'P24000521'");
        EXPECT_EQ(owwaIndex.rfind("20240315-", 0), 0u) << owwaIndex;
        EXPECT_NE(owwaIndex, sssIndex);
    }
    // The counter moved by exactly the numbers given.
    EXPECT_EQ(scalar("SELECT TransNum FROM tbMedIndexNumber"), std::to_string(16 + letters.size()));
}

INSTANTIATE_TEST_SUITE_P(
    AtOnce, TwoWorkstationsGenerate,
    ::testing::Combine(dbtest::Backends(),
                       ::testing::Values(Case{"OneWorkList", {"CLERK", "clerk", 0}, {"SUPER", "super", 0}},
                                         Case{"TwoMemberTypes", {"CLERK", "clerk", 0}, {"SUPER", "super", 2}})),
    testsupport::RowOnBackendName<Case>([](const Case& c) { return std::string(c.name); }));

} // namespace
