#include "start/Startup.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/Settings.h"
#include "app/Shared.h"
#include "app/frmSplash.h"
#include "suite/Components.h"
#include "suite/CurrentUser.h"
#include "platform/ui/Ui.h"
#include "shell/UserSetting.h"
#include "shell/frmMedicare.h"

namespace start {

namespace {

// Names the component of each step, for the splash when one fails (0: the sign-in check).
const char* const ComponentNames[12] = {
    "CurrentUser",  "ClassMedicare", "PRJDOCTORDLL",   "PRJDOCTORLISTDLL", "ZipCodes",         "ZipCodeList",
    "MedicareType", "PatientClass",  "PRJLISTMEMBERS", "PRJLISTEMPLOYERS", "PRJMEDBUILDFILES", "RVSOrvane",
};

// A component object that is missing cannot be connected: the same as one that is not installed.
template <class T> T& Present(const std::unique_ptr<T>& p) {
    if (!p) throw std::runtime_error("component not created");
    return *p;
}

bool ConnectStep(int step, const std::string& cs) {
    auto& s = app::Shared();
    switch (step) {
    case 1:
        return Present(s.ClassMedicareObject).Connect(cs);
    case 2:
        return Present(s.DoctorObject).Connect(cs);
    case 3:
        return Present(s.DoctorSearch).Connect(cs);
    case 4:
        return Present(s.ZipCodes).Connect(cs);
    case 5:
        return Present(s.ZipCodeList).Connect(cs);
    case 6:
        return Present(s.MedicareTypeList).Connect(cs);
    case 7: {
        auto& patient = Present(s.PatientObject);
        patient.OpenConnection(cs);
        return patient.ActiveConnection() != nullptr;
    }
    case 8:
        return Present(s.MemberSearch).Connect(cs);
    case 9:
        return Present(s.EmployerSearch).Connect(cs);
    case 10:
        return Present(s.BuildFilesObject).Connect(cs);
    case 11:
        return Present(s.RVSObject).Connect(cs);
    }
    return false;
}

// Settings, menus or the main window could not be had: say why and leave no window behind, so the
// program ends instead of running half started.
void StopStartUp(const std::string& reason) {
    ui::MsgBox("ERROR : " + reason, ui::vbCritical);
    if (ui::Forms::IsLoaded<app::frmSplash>()) ui::Forms::Get<app::frmSplash>().Unload();
}

} // namespace

bool ConnectSuiteComponents() {
    auto& splash = ui::Forms::Get<app::frmSplash>();
    try {
        auto& s = app::Shared();
        if (!s.CurrentUser || !s.CurrentUser->Connected()) return false;
        const std::string cs = s.CurrentUser->SQLConnection().ConnectionString();
        for (int step = 1; step <= 11; ++step) {
            splash.pb.Value(splash.pb.Value() + 1);
            ui::DoEvents();
            if (!ConnectStep(step, cs)) return false;
        }
        splash.pb.Value(splash.pb.Value() + 1);
        return true;
    } catch (const std::exception&) {
        splash.pb.Visible(false);
        const int at = static_cast<int>(splash.pb.Value());
        splash.lblLoad.Caption(std::string(ComponentNames[at >= 0 && at < 12 ? at : 0]) +
                               ".dll was not able to connect to server.");
        return false;
    }
}

void Main() {
    auto& s = app::Shared();
    // The suite objects (a test may have put its own in first).
    s.CreateSuiteObjects();

    // A data folder this user cannot save into is said before the sign-in, not at the first save, when
    // the clerk would lose the claim just typed.
    if (const std::string problem = suite::CurrentUser::DataFolderProblem(); !problem.empty()) {
        ui::MsgBox(problem, ui::vbCritical);
        return; // no window is open: the program ends
    }
    if (const std::string warning = suite::CurrentUser::ServerSecretsWarning(); !warning.empty())
        ui::MsgBox(warning, ui::vbExclamation);

    suite::CurrentUser& user = *s.CurrentUser;
    user.PasswordDeptCode("8");
    user.ShowMain();
    ui::DoEvents();
    if (!user.Connected()) return; // no window is open: the program ends

    try {
        db::Connection& conn = user.SQLConnection();
        s.CodeSearch->SearchMode = true;
        s.CodeSearch->Initialize_Classes();
        s.CodeSearch->Connection = &conn;
        user.ORVANEClasses().UseClasses = true;
        user.ORVANEClasses().InitWithDB();
        s.SuiteClasses->OrvaneUser = &user;
        user.ORVANEClasses().Exepath = suite::CurrentUser::ProgramFolder();

        auto& splash = ui::Forms::Get<app::frmSplash>();
        splash.Show();
        splash.Refresh();
        ui::DoEvents();

        conn.SetDefaultDatabase("Medicare");
        conn.SetCommandTimeout(120);

        if (!ConnectSuiteComponents()) {
            // The splash stays with EXIT as the only way on.
            splash.cmdExit.Visible(true);
            return;
        }

        // The splash stays painted while the settings load (each step lets the screen catch up).
        for (void (*step)() :
             {app::LoadPCF, app::LoadHospitalFlags, app::LoadHospitalSettings, app::GetServerDate,
              app::LoadHospitalInfo, app::LoadBuildFileSetting, app::LoadPhaseSettings}) {
            step();
            ui::DoEvents();
        }

        // The first of these loads the main window (its own load runs here, before menus and rights).
        shell::UserSetting& settings = shell::UserSettings();
        settings.Initialize_MenuVisibility();
        settings.Load_MenuSetting();
        ui::DoEvents();
        settings.Initialize_Menu();
        settings.Load_UserSetting();
        ui::DoEvents();

        auto& main = ui::Forms::Get<shell::frmMedicare>();
        main.EnableDisableOptions(0);
        main.Load();
        splash.Unload();
        main.Show();
    } catch (const std::exception& e) {
        StopStartUp(e.what());
    }
}

} // namespace start
