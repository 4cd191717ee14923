#pragma once
// The program's folder as the build lays it out, for a test that starts the program as main() does: the
// report definitions and the demo hospital beside it in a folder of the test's own, the data folder made on
// the first start, the per-user settings beside it; the shared state, the windows and the program's own
// window catalogue fresh. Undone, with the services the start-up installed, when the case ends.
//
//   root = testsupport::LayProgramFolder("program");   // in SetUp, before the desktop is made
//   testsupport::ClearProgramFolder(root);             // in TearDown, after the desktop is gone
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "app/Shared.h"
#include "app/UserConfig.h"
#include "platform/qt/FormWindow.h"
#include "suite/CurrentUser.h"
#include "platform/ui/ReportViewer.h"
#include "platform/ui/Ui.h"
#include "print/ClaimForm2.h"
#include "shell/WindowCatalogue.h"

namespace testsupport {

inline std::filesystem::path LayProgramFolder(const std::string& what) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("medicare-" + what + "-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "out");
    fs::create_directory_symlink(fs::path(MEDICARE_SOURCE_DIR) / "Reports", root / "Reports");
    fs::create_directory_symlink(fs::path(MEDICARE_SOURCE_DIR) / "demo", root / "demo");
    suite::CurrentUser::SetProgramFolder(root.string());
    app::SetUserConfigFile((root / "settings.ini").string());
    ui::Forms::Reset();
    app::ResetShared();
    // The program's own windows, whatever an earlier case of this process left in the catalogue.
    shell::WindowCatalogue::Reset();
    shell::RegisterWindows();
    return root;
}

// After the case's desktop is gone: the services the start-up installed, the settings and the folder.
inline void ClearProgramFolder(const std::filesystem::path& root) {
    ui::ReportViewer::SetPrinter(nullptr);
    qtui::FormWindow::SetCustomFactory(nullptr);
    print::Form2Hooks() = {};
    suite::CurrentUser::SetProgramFolder("");
    app::SetUserConfigFile("");
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}

} // namespace testsupport
