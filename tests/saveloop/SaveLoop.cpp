// Saves a demo claim (24000098 unless named) over and over from the entry and the computation windows,
// headless, on a data folder: the child the crash and two-workstation tests start and kill. Each save marks
// what it writes with its number n, the claim's last-saved stamp plus one: the entry save puts "G<n>" in the
// illness code (Medicare) and a member number ending in n on the patient record (Patient_Data), the
// computation save puts 1000 + n in the room-and-board actual charge. So a save kept only in part shows.
//
//   medicare_save_loop <data folder> <entry|compute|both> <saves, 0: without end> [pause] [claim]
//
// pause: at most that many milliseconds (a random time) between two saves, as a clerk types the next one.
//
// Prints "ready" when signed in, then "saved entry <n>" / "saved compute <n>" after each save that went
// through, and "message <text>" for each message box the clerk would have seen (the save was refused).
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "app/AppFixture.h"
#include "app/Shared.h"
#include "compute/ModelFromControls.h"
#include "compute/acr/frmMedComputationACR.h"
#include "entry/acr/frmEntryACR.h"
#include "platform/db/DataFolder.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/Ui.h"
#include "procs/Procedures.h"
#include "shell/WindowCatalogue.h"
#include "support/DemoDatabase.h"

namespace {

using rt::DateTime;

std::string kClaim = "24000098";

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

void SaveComputation(long n) {
    auto& w = ui::Forms::Get<compute::frmMedComputationACR>();
    w.IdNum(kClaim);
    w.Load();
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

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: medicare_save_loop <data folder> <entry|compute|both> <saves>\n";
        return 2;
    }
    const std::string kinds = argv[2];
    const long saves = std::atol(argv[3]);
    const int pause = argc > 4 ? std::atoi(argv[4]) : 0;
    if (argc > 5) kClaim = argv[5];
    std::mt19937 random(static_cast<unsigned>(::getpid()));
    db::RegisterAllProcedures();
    try {
        std::shared_ptr<db::Connection> conn = db::OpenDataFolder(argv[1]);
        testsupport::ConnectionSourceScope source(conn);
        ui::ScriptedDesktop desk;
        app::ResetShared();
        auto& s = app::Shared();
        s.CurrentUser = testsupport::SignedInUser(conn, "CLERK", "clerk");
        if (!apptest::ConnectSuiteComponents()) throw std::runtime_error("components refused to connect");
        s.FormsImplementationDate = DateTime::FromParts(2012, 1, 1);
        s.ACRFormsImplementationDate = DateTime::FromParts(2014, 1, 1);
        s.BenefitsImplementationDate = DateTime::FromParts(2014, 1, 1);
        s.ServerDate = DateTime::FromParts(2024, 3, 15, 14, 5, 9);
        s.ClientName = "DEMO";
        s.UserValidated = true;
        std::cout << "ready" << std::endl;

        for (long i = 0; saves == 0 || i < saves; ++i) {
            const bool entrySave = kinds == "entry" || (kinds == "both" && i % 2 == 0);
            const long n = Stamp(*conn) + 1;
            const std::size_t before = desk.MessageBoxes().size();
            try {
                if (entrySave) {
                    SaveEntry(n);
                } else {
                    // Each computation save is an adjustment of the endorsed account that VORA allowed.
                    conn->Execute("Update Patient_Data..tbPatient set isAdjust = 1 where IDNum = '" + kClaim +
                                  "'");
                    SaveComputation(n);
                }
                if (desk.MessageBoxes().size() == before)
                    std::cout << "saved " << (entrySave ? "entry " : "compute ") << n << std::endl;
            } catch (const ui::ScriptError&) {
                // The clerk's message box: the save was refused, as the text says.
            }
            for (std::size_t m = before; m < desk.MessageBoxes().size(); ++m)
                std::cout << "message " << desk.MessageBoxes()[m].text << std::endl;
            ui::Forms::Reset();
            shell::WindowCatalogue::Reset();
            if (pause > 0)
                std::this_thread::sleep_for(
                    std::chrono::milliseconds(random() % static_cast<unsigned>(pause)));
        }
    } catch (const std::exception& e) {
        std::cout << "failed " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
