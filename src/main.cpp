// The medicare program: starts Qt and the desktop and hands over to the start-up, which signs the user in
// and opens the main window. The program runs while one of its windows is open: a refused sign-in, the
// splash's EXIT after a failed start-up and the main window's shut-down all leave none, and it ends.
#include <exception>
#include <filesystem>
#include <iostream>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "Program.h"
#include "app/Shared.h"
#include "platform/qt/QtDesktop.h"
#include "platform/ui/Ui.h"
#include "procs/Procedures.h"
#include "suite/CurrentUser.h"

namespace fs = std::filesystem;

static fs::path programFolder(const char* argv0) {
    std::error_code ec;
    auto self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(argv0);
    return self.parent_path();
}

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("medicare");
    // The program decides itself when it has ended (see program::AnythingOpen): a message box closing while
    // no window is up yet must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    suite::CurrentUser::SetProgramFolder(programFolder(argv[0]).string());
    // The engine's routines, before the first engine opens (its scalar functions are made then).
    db::RegisterAllProcedures();

    int rc = 0;
    {
        qtui::QtDesktop desk;
        desk.AppTitle("Medicare");
        try {
            if (program::Start()) {
                QTimer watch;
                QObject::connect(&watch, &QTimer::timeout, [&application] {
                    if (!program::AnythingOpen()) application.quit();
                });
                watch.start(200);
                rc = application.exec();
            }
        } catch (const std::exception& e) {
            std::cerr << "medicare: " << e.what() << "\n";
            QMessageBox::critical(nullptr, "Medicare", QString::fromStdString(e.what()));
            rc = 1;
        }
        // Nothing runs any more: the windows and the shared state go without their events.
        ui::Forms::Reset();
        app::ResetShared();
    }
    return rc;
}
