// The one QApplication of the test program (offscreen unless the environment names a platform), shared by
// its test files.
#pragma once

#include <QApplication>

namespace testprogram {

inline QApplication& App() {
    static int argc = 1;
    static char name[] = "test_program";
    static char* argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

} // namespace testprogram
