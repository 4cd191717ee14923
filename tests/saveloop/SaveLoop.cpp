// Saves demo claims over and over from the entry, the computation and the tagging windows, headless, on a
// data folder or on the database server a medicare.conf names: the child the crash, two-workstation and
// server load tests start and kill. Each save marks what it writes with its number n: the entry save puts
// "G<n>" in the illness code (Medicare) and a member number ending in n on the patient record (Patient_Data),
// the computation save puts 1000 + n in the room-and-board actual charge (its insurer part 1000, the patient
// n), the tagging save tags every taggable line of the claim's bill when n is odd and none when it is even.
// So a save kept only in part shows.
//
//   medicare_save_loop <data> <kinds> <saves> [pause] [claims] [workstation]
//
// data: a data folder, or a file medicare.conf that the program reads as it does beside itself (its Server
// lines: the database server), the clerk signing in through the sign-in's own opening of it.
// kinds: entry, compute or tag, or several joined by commas, taken in turn ("both": entry,compute), each
// on the claims in turn or on the one it names ("tag:24000162"); or check:
// each claim's computation opened once and the claims rule's money checks run over its stored rows.
// saves: how many (0: without end), or for how long with an s ("60s": saves begun within sixty seconds).
// pause: at most that many milliseconds (a random time) between two saves, as a clerk types the next one.
// claims: one claim (24000098 unless named) or several joined by commas, taken in turn.
// workstation: a number from 1 to 99 that makes each save's n unique among the workstations (the workstation
// times 100000, plus the save's count); without it n is the claim's last-saved stamp plus one.
//
// Prints "ready" when signed in, then "saved <kind> <n> <claim> <began> <ended>" after each save that went
// through (its start and end on the machine's steady clock, in microseconds, which every process shares),
// "asked <text>" for a routine question the clerk answered, "message <text>" for each other message box the
// clerk would have seen (the save was refused), "fault <text>" for
// each rule of the computation or of the claim's money found broken, "escaped <text>" for a failure other
// than the database's that no window caught, and "checked <claim>" after a check.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/AppFixture.h"
#include "app/QueriesPayment.h"
#include "app/Shared.h"
#include "compute/ModelFromControls.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/common/ComputationModel.h"
#include "compute/tagging/TaggingGrid.h"
#include "compute/tagging/frmNewSlashing.h"
#include "entry/acr/frmEntryACR.h"
#include "platform/db/DataFolder.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Transactions.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/Ui.h"
#include "procs/Procedures.h"
#include "shell/WindowCatalogue.h"
#include "suite/CurrentUser.h"
#include "support/DemoDatabase.h"

namespace {

using rt::DateTime;

std::string kClaim = "24000098";

// A text as one line of the child's output (a server's message may hold line breaks).
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    return text;
}

// The desktop of a clerk who answers the windows' routine questions as the saves need (each said as "asked
// <text>"); every other message box is the scripted desktop's, expected or a refusal.
class ClerkDesktop : public ui::ScriptedDesktop {
public:
    int ShowMessage(const std::string& text, int style, const std::string& title) override {
        // The tagging window's word that its save went through (whatever its window does after it).
        if (text == "Data saved successfully!") {
            ++savedSaid;
            return ui::vbOK;
        }
        // A saved claim's computation opened under the case type the clerk gives: yes, computed under it.
        // A claim whose items another user posted: tagged afresh under the clerk's own code, not viewed.
        // A tagging window left after its save was refused: not saved now (the clerk opens the claim again).
        const int answer = text.starts_with("Do you want to compute under ")           ? ui::vbYes
                           : text.starts_with("Items already been post by ")         ? ui::vbNo
                           : text == "Changes have been made! Do you want to save it?" ? ui::vbNo
                                                                                       : 0;
        if (answer == 0) return ui::ScriptedDesktop::ShowMessage(text, style, title);
        std::cout << "asked " << OneLine(text) << std::endl;
        if (rt::TransactionOpen()) std::cout << "fault asked inside a save's transaction: " << OneLine(text) << std::endl;
        return answer;
    }
    int savedSaid = 0;
};

long Stamp(db::Connection& c) {
    auto rs = c.Open("Select LastSavedStamp from Medicare..tbMedPatient where IDNum = '" + kClaim + "'");
    return rs.IsEOF() ? 0 : static_cast<long>(rs.Fields(0).ToDouble());
}

std::string Digits(long n) {
    std::string s = std::to_string(n);
    return std::string(9 - std::min<std::size_t>(9, s.size()), '0') + s;
}

void SaveEntry(long n) {
    auto& w = ui::Forms::Get<entry::frmEntryACR>();
    w.IdNum(kClaim);
    w.Load();
    if (kClaim == "24000098") {
        w.dtpAdm.Value(DateTime::FromParts(2024, 2, 10, 14, 15));
        w.dpAdmTime.Value(DateTime::FromParts(2024, 2, 10, 14, 15));
        w.dtpDcr.Value(DateTime::FromParts(2024, 2, 14, 10, 0));
        w.dpDcrTime.Value(DateTime::FromParts(2024, 2, 14, 10, 0));
        w.txtDays.Text("4");
        w.optRel(1).Value(true);
        w.optCondition(0).Value(true);
        w.optCase(1).Value(true);
        w.optPTBNo.Value(true);
        w.cmbType.ListIndex(1);
    }
    w.txtMemNumber.Text("19-" + Digits(n) + "-1");
    w.txtAdmDx.Text("ACUTE APPENDICITIS");
    w.txtIllnessCode.Text("G" + std::to_string(n));
    w.txtRVS.Text("44950");
    w.cmdSave.UserClick();
}

// The computation window on the claim, opened as the clerk opens it.
compute::frmMedComputationACR& OpenComputation() {
    auto& w = ui::Forms::Get<compute::frmMedComputationACR>();
    w.IdNum(kClaim);
    w.Load();
    return w;
}

void SaveComputation(long n) {
    auto& w = OpenComputation();
    w.optPTB(1).Value(true);
    w.optIntensive.Value(true);
    w.optMajor.Value(true);
    w.cmbType.ListIndex(1); // the member type the entry saves
    w.chkCM.Value(ui::vbUnchecked);
    w.txtIcdCode1.Text("J18.9");
    w.txtIcdCode2.Text("");
    w.cmbPackageID(0).Text("5");
    w.cmbPackageID(1).Text("1");
    w.txtTotalPackageAmount(0).Text("18000");
    w.lblPF.Caption("5,400.40");
    w.lblRVS.Caption(" 47562 ");
    w.lblRUV.Caption("12.5 units");
    const std::string actual = std::to_string(1000 + n) + ".00";
    const std::string rows[4][3] = {{actual, "1000.00", std::to_string(n) + ".00"},
                                    {"3200.50", "2500.00", "700.50"},
                                    {"0.00", "0.00", "0.00"},
                                    {"15000.00", "9000.00", "6000.00"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            w.geCompute.TextMatrix(r + 1, c + 1, rows[r][c]);
    computetest::TakeShownIntoModel(w); // the save stores the computation, not the cells
    w.cmdSave_Click();
}

// "Slashing" of the computation window (the hospital's tagging window "3"): Activate, every taggable line
// tagged not compensable when n is odd and compensable when it is even, each a double-click as the clerk
// gives it, then Save. `saved`: whether the save went through, also when what followed it failed.
void SaveTagging(ClerkDesktop& desk, long n, bool& saved) {
    auto& s = app::Shared();
    s.isAllowSlashing = true;
    s.SlashingForm = "3";
    s.isAllowUpdateSlashingCharges = true;
    const int said = desk.savedSaid;
    auto& w = OpenComputation();
    desk.OnModal<compute::tagging::frmNewSlashing>(
        "frmNewSlashing", [&](compute::tagging::frmNewSlashing& t) {
            // Closed as the clerk closes it, whatever happened inside.
            auto close = [&] {
                if (t.IsLoaded()) t.Unload();
            };
            try {
                if (t.cmdActivate.Visible()) t.cmdActivate.UserClick();
                const std::string want = n % 2 == 1 ? "1" : "0";
                auto& g = t.grdCompensable;
                for (int r = g.FixedRows(); r < g.Rows(); ++r) {
                    if (!compute::tagging::IsItemRow(g, r)) continue;
                    const auto line = compute::tagging::ReadLine(g, r);
                    if (line.Taggable() && line.tag != want) g.UserDblClickCell(r, 2);
                }
                t.cmdSave.UserClick();
            } catch (const ui::ScriptError&) {
                close();
                throw;
            }
            close();
        });
    // Saved when the window said so, even where what followed failed (the server went away just then).
    struct SaidSaved {
        ClerkDesktop& desk;
        int said;
        bool& saved;
        ~SaidSaved() { saved = desk.savedSaid > said; }
    } note{desk, said, saved};
    w.cmdSlashing.UserClick();
}

// The claim's computation as the window opens it (the model checks its rules), and the claims rule's money
// checks over its stored rows; each broken rule is printed.
void Check(db::Connection& conn) {
    // Opened as the computation saves open it: an adjustment of the endorsed account that VORA allowed.
    conn.Execute("Update Patient_Data..tbPatient set isAdjust = 1 where IDNum = '" + kClaim + "'");
    OpenComputation();
    for (const auto& fault : app::ClaimMoneyFaults(kClaim))
        std::cout << "fault " << OneLine(fault) << std::endl;
    std::cout << "checked " << kClaim << std::endl;
}

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

long long Microseconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: medicare_save_loop <data folder | medicare.conf> <entry|compute|tag|both|check,...> "
                     "<saves | seconds with s> [pause] [claims] [workstation]\n";
        return 2;
    }
    std::vector<std::string> kinds = Split(argv[2] == std::string("both") ? "entry,compute" : argv[2]);
    const std::string count = argv[3];
    const bool timed = !count.empty() && count.back() == 's';
    const long saves = std::atol(count.c_str());
    const int pause = argc > 4 ? std::atoi(argv[4]) : 0;
    const std::vector<std::string> claims = Split(argc > 5 && *argv[5] ? argv[5] : kClaim);
    const long workstation = argc > 6 ? std::atol(argv[6]) : 0;
    if (kinds.empty() || claims.empty()) {
        std::cerr << "no kind of save or no claim named\n";
        return 2;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(timed ? saves : 0);
    std::mt19937 random(static_cast<unsigned>(::getpid()));
    db::RegisterAllProcedures();
    // Every rule of the computation found broken after a gesture is said, as a test program fails it.
    compute::common::ComputationModel::SetViolationReporter([](const std::vector<std::string>& broken) {
        for (const auto& rule : broken)
            std::cout << "fault " << OneLine(rule) << std::endl;
    });
    app::SetMoneyFaultReporter([](const std::vector<std::string>& broken) {
        for (const auto& rule : broken)
            std::cout << "fault " << OneLine(rule) << std::endl;
    });
    try {
        const std::filesystem::path data = argv[1];
        std::shared_ptr<db::Connection> conn;
        std::unique_ptr<suite::CurrentUser> user;
        std::unique_ptr<testsupport::ConnectionSourceScope> source;
        if (data.filename() == "medicare.conf") {
            // The workstation as the program starts it: the sign-in opens what medicare.conf names.
            suite::CurrentUser::SetConnectionSource(nullptr);
            suite::CurrentUser::SetProgramFolder(data.parent_path().string());
            user = std::make_unique<suite::CurrentUser>();
            user->PasswordDeptCode("8");
            if (!user->SignIn("CLERK", "clerk")) throw std::runtime_error("CLERK could not sign in");
            conn = user->SharedConnection();
        } else {
            conn = db::OpenDataFolder(data);
            source = std::make_unique<testsupport::ConnectionSourceScope>(conn);
            user = testsupport::SignedInUser(conn, "CLERK", "clerk");
        }
        ClerkDesktop desk;
        app::ResetShared();
        auto& s = app::Shared();
        s.CurrentUser = std::move(user);
        if (!apptest::ConnectSuiteComponents()) throw std::runtime_error("components refused to connect");
        s.FormsImplementationDate = DateTime::FromParts(2012, 1, 1);
        s.ACRFormsImplementationDate = DateTime::FromParts(2014, 1, 1);
        s.BenefitsImplementationDate = DateTime::FromParts(2014, 1, 1);
        s.ServerDate = DateTime::FromParts(2024, 3, 15, 14, 5, 9);
        s.ClientName = "DEMO";
        s.UserValidated = true;
        std::cout << "ready" << std::endl;

        if (kinds.front() == "check") {
            for (const auto& claim : claims) {
                kClaim = claim;
                try {
                    Check(*conn);
                } catch (const std::exception& e) {
                    std::cout << "fault " << OneLine(e.what()) << std::endl;
                }
                ui::Forms::Reset();
                shell::WindowCatalogue::Reset();
            }
            return 0;
        }
        for (long i = 0; timed ? std::chrono::steady_clock::now() < until : saves == 0 || i < saves; ++i) {
            std::string kind = kinds[static_cast<std::size_t>(i) % kinds.size()];
            kClaim = claims[static_cast<std::size_t>(i / static_cast<long>(kinds.size())) % claims.size()];
            if (const auto colon = kind.find(':'); colon != std::string::npos) {
                kClaim = kind.substr(colon + 1);
                kind.resize(colon);
            }
            const std::size_t before = desk.MessageBoxes().size();
            const long long began = Microseconds();
            bool saved = false;
            long n = 0;
            bool ready = true;
            try {
                n = workstation > 0 ? workstation * 100000 + i + 1 : Stamp(*conn) + 1;
                // Each computation save is an adjustment of the endorsed account that VORA allowed.
                if (kind == "compute")
                    conn->Execute("Update Patient_Data..tbPatient set isAdjust = 1 where IDNum = '" + kClaim +
                                  "'");
            } catch (const db::Error& e) {
                // The loop's own statements, which stand for the clerk's next action, met the failure.
                std::cout << "message " << OneLine(e.what()) << std::endl;
                ready = false;
            }
            try {
                if (!ready) {
                } else if (kind == "entry") {
                    SaveEntry(n);
                    saved = desk.MessageBoxes().size() == before;
                } else if (kind == "compute") {
                    SaveComputation(n);
                    saved = desk.MessageBoxes().size() == before;
                } else if (kind == "tag") {
                    SaveTagging(desk, n, saved);
                } else {
                    std::cerr << "no such kind of save: " << kind << "\n";
                    return 2;
                }
            } catch (const ui::ScriptError&) {
                // The clerk's message box: the save was refused, as the text says.
            } catch (const db::Error& e) {
                // A database failure no window caught: the program's desktop shows it as it shows any failure
                // of a gesture (an opening that found no server to connect to).
                std::cout << "message ERROR : " << OneLine(e.what()) << std::endl;
            } catch (const std::exception& e) {
                // Any other failure no window caught is the program's own fault.
                std::cout << "escaped " << OneLine(e.what()) << std::endl;
            }
            const long long ended = Microseconds();
            if (saved)
                std::cout << "saved " << kind << " " << n << " " << kClaim << " " << began << " " << ended
                          << std::endl;
            for (std::size_t m = before; m < desk.MessageBoxes().size(); ++m)
                std::cout << "message " << OneLine(desk.MessageBoxes()[m].text) << std::endl;
            ui::Forms::Reset();
            shell::WindowCatalogue::Reset();
            if (pause > 0)
                std::this_thread::sleep_for(
                    std::chrono::milliseconds(random() % static_cast<unsigned>(pause)));
        }
    } catch (const std::exception& e) {
        std::cout << "failed " << OneLine(e.what()) << std::endl;
        return 1;
    }
    return 0;
}
