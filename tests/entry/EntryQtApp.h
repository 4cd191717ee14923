#pragma once
// The one QApplication of the entry tests that print to PDF (offscreen unless the environment names a
// platform).
#include <QApplication>

namespace entrytest {

inline void QtApp() {
    static int argc = 1;
    static char name[] = "test_entry";
    static char* argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

} // namespace entrytest
