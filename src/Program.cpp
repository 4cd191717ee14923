#include "Program.h"

#include "start/Startup.h"
#include "app/UserConfig.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/ReportPreview.h"
#include "platform/ui/Ui.h"
#include "print/frmForm2.h"

namespace program {

namespace {

// Where the last report printed to a PDF file went: the next one is offered the same folder.
constexpr const char* kSettingsApp = "ORVANE";
constexpr const char* kSettingsSection = "MEDICARE";
constexpr const char* kPdfFolderKey = "lastPdfFolder";

} // namespace

void InstallServices() {
    qtui::PdfFolderMemory folders;
    folders.Read = [] { return app::GetSetting(kSettingsApp, kSettingsSection, kPdfFolderKey); };
    folders.Save = [](const std::string& folder) {
        app::SaveSetting(kSettingsApp, kSettingsSection, kPdfFolderKey, folder);
    };
    qtui::InstallReportViewer(std::move(folders));
    // Claim Form 2 printing shows its sheets in the preview windows and reads the per-user setting.
    print::InstallClaimForm2Windows();
}

bool Start() {
    InstallServices();
    start::Main();
    return AnythingOpen();
}

bool AnythingOpen() {
    for (ui::Form* f : ui::Forms::Loaded())
        if (f->Visible()) return true;
    return qtui::AnyWindowShown();
}

} // namespace program
