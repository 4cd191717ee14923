// A top-level menu with no items of its own is a command chosen from the bar itself (the main window's
// "Reports And Logbooks"): choosing it runs its Click; its rights switch its place on the bar.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>

#include "QtFixture.h"

namespace {

class frmWithCommand : public ui::Form {
public:
    frmWithCommand() : ui::Form("frmWithCommand") {
        Caption("Commands");
        Move(0, 0, 4000, 3000);
        mnuFile.Caption("&File");
        mnuExit.Caption("E&xit");
        mnuReports.Caption("&Reports And Logbooks");
        mnuReports.Click = [this] { ++opened; };
    }
    ui::Menu mnuFile{*this, "mnuFile"};
    ui::Menu mnuExit{mnuFile, "mnuExit"};
    ui::Menu mnuReports{*this, "mnuReports"};
    int opened = 0;
};

class TopLevelCommand : public qttest::QtFixture {};

TEST_F(TopLevelCommand, ChosenFromTheBarRunsTheCommand) {
    auto& f = ui::Forms::Get<frmWithCommand>();
    f.Show();
    QCoreApplication::processEvents();
    QAction* act = Window(f).ActionFor(f.mnuReports);
    ASSERT_NE(act, nullptr);
    EXPECT_EQ(act->menu(), nullptr); // not an empty drop-down
    act->trigger();
    EXPECT_EQ(f.opened, 1);
    // A right withheld: the bar's command is off and does nothing.
    f.mnuReports.Enabled(false);
    EXPECT_FALSE(act->isEnabled());
    act->trigger();
    EXPECT_EQ(f.opened, 1);
    f.Unload();
}

} // namespace
