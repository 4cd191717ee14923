/*
 * Gives the main window's tests a stage on which its commands can run without the real target
 * windows. Each name in kTargets gets its own form type, and registration binds that type's
 * members as catalogue properties, so a command that sets or reads a property by name reaches a
 * plain field the test can inspect. A test chooses shared state, registers fakes, loads the window
 * through the fixture, queues a handler for each modal it expects and then triggers the command.
 * The form registry, the window catalogue and app::Shared are global, so fakes go in after SetUp
 * and before the command that needs them.
 */
#pragma once
// The main window over the demo hospital (see support/WindowFixture.h), signed in as the supervisor, with
// fake target windows that the test registers in the window catalogue by name.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/Shared.h"
#include "app/frmStandBy.h"
#include "platform/runtime/DateTime.h"
#include "suite/frmLogin.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/Ui.h"
#include "shell/UserSetting.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/WindowFixture.h"

namespace shelltest {

// Every window the main window's commands may open.
inline constexpr std::array<const char*, 46> kTargets = {"frmEntryACR",
                                                         "frmEntry",
                                                         "frmOldEntry",
                                                         "frmDirect",
                                                         "frmMedComputation",
                                                         "frmMedComputationNew",
                                                         "frmMedComputationACR",
                                                         "frmMedComputationOP",
                                                         "frmMedComputationOPNew",
                                                         "frmMedComputationOPACR",
                                                         "frmCancellation",
                                                         "frmViewTransmittal",
                                                         "frmPurging",
                                                         "frmDeleteMember",
                                                         "frmPettyCash",
                                                         "frmPaymentBatchEntry",
                                                         "frmContinuousPrint",
                                                         "frmFiledClaimsPrint",
                                                         "frmMemberAccount",
                                                         "frmPatientAccount",
                                                         "frmReport",
                                                         "frmReportOthers",
                                                         "frmTransmittalReport",
                                                         "frmTransmittalTBDots",
                                                         "frmMandatory",
                                                         "frmBuildFilesNew",
                                                         "frmBuildFiles",
                                                         "frmBuildFileLogs",
                                                         "frmBuildCaseRate",
                                                         "frmBuildFilePHICDoc",
                                                         "frmVwCompenseMed",
                                                         "frmHospInfo",
                                                         "frmSignatory",
                                                         "frmRecompute",
                                                         "frmReportList",
                                                         "frmUserSetting",
                                                         "frmView",
                                                         "frmView3",
                                                         "frmPaymentList",
                                                         "frmNearlyElapsedClaims",
                                                         "frmRTHList",
                                                         "frmForm1Entry",
                                                         "frmMaternity",
                                                         "frmClaimForm3",
                                                         "frmReason",
                                                         "frmSlashingInfo"};

// A target window: the public properties the commands set and read, and the patient-type frame of the
// report window.
template <std::size_t N> class Fake : public ui::Form {
public:
    // The index makes each fake a distinct type, so forms that are looked up by type stay apart
    // although their members are the same. The name doubles as the caption.
    Fake() : ui::Form(kTargets[N]) { Caption(kTargets[N]); }
    std::string IdNum;
    bool SavedEntry = false;
    std::string ViewType;
    bool DeleteType = false;
    int DescriptionType = 0;
    int ReportType = 0;
    int WhatReport = 0;
    // Declared before its option buttons because members are built in declaration order and each
    // button takes this frame as its parent.
    ui::Frame fraType{*this, "fraType"};
    ui::OptionButton optAll{fraType, "optAll"};
    ui::OptionButton optOut{fraType, "optOut"};
    ui::OptionButton optOptIn{fraType, "optOptIn"};
};

// Every fake offers the same seven properties, whichever of them the real window has, so one
// registration serves all the names. The keys are the strings that commands and ExpectWindow pass
// to the catalogue; renaming one here breaks those lookups, not the build.
template <std::size_t N> void RegisterFakeAt() {
    using F = Fake<N>;
    shell::WindowCatalogue::Register(shell::WindowOf<F>(kTargets[N])
                                         .Property("IdNum", &F::IdNum)
                                         .Property("SavedEntry", &F::SavedEntry)
                                         .Property("ViewType", &F::ViewType)
                                         .Property("DeleteType", &F::DeleteType)
                                         .Property("DescriptionType", &F::DescriptionType)
                                         .Property("ReportType", &F::ReportType)
                                         .Property("WhatReport", &F::WhatReport));
}

// Turns a name known at run time into the compile-time index that Fake needs.
template <std::size_t... I> void RegisterFakeByName(std::string_view name, std::index_sequence<I...>) {
    // Compares the name by content with each target in turn; the comma expression registers the
    // match and yields true, and || stops there. For "frmEntry", index 0 ("frmEntryACR") gives
    // false, index 1 registers Fake<1>, and the rest are not tried.
    bool found = ((name == kTargets[I] ? (RegisterFakeAt<I>(), true) : false) || ...);
    // A fatal assertion only returns from this helper: the test is marked failed, but its body
    // goes on unless it checks for that.
    ASSERT_TRUE(found) << "no fake window named " << name;
}

// Registers the fake window of that name.
inline void RegisterFake(std::string_view name) {
    // The sequence follows the size of kTargets, so a new window needs only its name and a larger
    // array length.
    RegisterFakeByName(name, std::make_index_sequence<kTargets.size()>{});
}
inline void RegisterAllFakes() {
    // The declared length of kTargets must equal the number of names: a longer array would end in
    // null pointers, which cannot become a string_view.
    for (const char* n : kTargets)
        RegisterFake(n);
}

class MainWindowFixture : public testsupport::WindowFixture<shell::frmMedicare> {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so these values are in place when
    // WindowFixture::SetUp runs.
    MainWindowFixture() {
        user_ = "SUPER";
        password_ = "super";
        connectSuite_ = false; // the main window connects none of them
    }
    // The base goes first, so nothing it does to the shared state can overwrite the two dates. A
    // derived fixture that overrides this must call it before registering windows, because the
    // catalogue is empty afterwards.
    void SetUp() override {
        WindowFixture::SetUp();
        auto& s = app::Shared();
        s.FormsImplementationDate = rt::DateTime::FromParts(2012, 6, 1);
        s.ACRFormsImplementationDate = rt::DateTime::FromParts(2014, 9, 1);
    }

    // The main window, loaded.
    shell::frmMedicare& Main() {
        // The form belongs to ui::Forms and the test only borrows it. It is loaded but not shown;
        // shared settings meant to affect loading go in beforehand, as the list tests do with
        // isAllowShowRTHClaims.
        auto& f = ui::Forms::Get<shell::frmMedicare>();
        f.Load();
        return f;
    }

    // The main window as start-up leaves it for the signed-in user: the menu settings and the rights
    // applied, the window shown.
    shell::frmMedicare& StartUp() {
        // Settings are applied to a window that is already loaded, and it is shown only after the
        // last of them.
        auto& f = Main();
        auto& us = shell::UserSettings();
        us.Initialize_MenuVisibility();
        us.Load_MenuSetting();
        us.Initialize_Menu();
        us.Load_UserSetting();
        f.Show();
        return f;
    }
    // "&Lock" (Ctrl+L), and another user signs in at the stand-by window.
    void Lock(shell::frmMedicare& f, const std::string& user, const std::string& password) {
        // Handlers are queued before the action that opens their window, since a modal runs inside
        // that call. The key press opens the stand-by window, whose handler queues the login
        // handler and then clicks OK; the login is answered within that click. When PressKey
        // returns, the new user must already be current.
        desk.OnModal("frmStandBy", [this, user, password](ui::Form& w) {
            desk.OnModal("frmLogin", [user, password](ui::Form& l) {
                auto& login = static_cast<suite::frmLogin&>(l);
                login.txtUserCode.Text(user);
                login.txtPassword.Text(password);
                login.cmdOK.Click();
            });
            static_cast<app::frmStandBy&>(w).vkCmdOK.Click();
        });
        f.PressKey('L', ui::vbCtrlMask);
        ASSERT_EQ(app::Shared().CurrentUser->EmployeeCode(), user);
    }

    // Gives every right flag the same value.
    static void AllRights(bool v) {
        // Covers just the ten flags listed; a right added to the shared state has to join the
        // chain.
        auto& s = app::Shared();
        s.RightDataEntry = s.RightAutoCompute = s.RightPaymentEntry = s.RightSOAComplete = s.RightForm34 =
            s.RightForm2 = s.RightReason = s.RightTagReceived = s.RightForm1Entry = s.RightTransmittalReport =
                v;
    }

    // The next modal showing of `name` records the admission it was given, reports `saved` and closes.
    void ExpectWindow(const std::string& name, bool saved = false) {
        // The window must be registered with IdNum and SavedEntry, as the fakes are. Both are
        // handled before Unload, so the caller finds its result ready when the modal returns. The
        // name and flag are captured by copy because the handler runs after this method has ended.
        desk.OnModal(name, [this, name, saved](ui::Form& f) {
            shownIdNum = shell::WindowCatalogue::Get(name, "IdNum").Text();
            shell::WindowCatalogue::Let(name, "SavedEntry", saved);
            f.Unload();
        });
    }

    // Fills a list grid with a header row and data rows (cells by column), the given row current.
    static void FillGrid(ui::ListGrid& g, int cols, const std::vector<std::vector<std::string>>& rows,
                         int current = 1) {
        g.Clear();
        g.Cols(cols);
        // One header row plus at least one data row: three rows give 4, and no rows give 2,
        // leaving a single blank line as in an empty list of the main window.
        g.Rows(1 + static_cast<int>(std::max<std::size_t>(rows.size(), 1)));
        // Data row 0 lands in grid row 1, so the header text is left unset. cols must cover the
        // longest row given.
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                g.TextMatrix(static_cast<int>(r) + 1, static_cast<int>(c), rows[r][c]);
        g.Row(current);
    }

    // Written by the ExpectWindow handler, so it holds the admission of the latest such window and
    // stays empty until one has been shown.
    std::string shownIdNum;
};

} // namespace shelltest
