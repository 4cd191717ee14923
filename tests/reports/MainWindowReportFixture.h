#pragma once
// A report's road from where the clerk starts: the main window after start-up (the signed-in user's rights
// applied) with the window catalogue filled.
#include "reports/ReportFixture.h"
#include "reports/frmReportList.h"
#include "shell/WindowCatalogue.h"
#include "shell/UserSetting.h"
#include "shell/frmMedicare.h"

namespace reportstest {

class MainWindowReportFixture : public ReportFixture<shell::frmMedicare> {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        shell::RegisterWindows(); // the fixture emptied the catalogue
    }
    void TearDown() override {
        reports::frmReportList::SetMenuRights(nullptr);
        ReportFixture::TearDown();
    }
    // The main window as start-up leaves it for the signed-in user.
    shell::frmMedicare& StartUp() {
        auto& rights = shell::UserSettings();
        rights.Initialize_MenuVisibility();
        rights.Load_MenuSetting();
        rights.Initialize_Menu();
        rights.Load_UserSetting();
        auto& f = Window();
        f.Show();
        return f;
    }
};

} // namespace reportstest
