#pragma once
// The main window over the demo hospital with the program's own windows registered and the suite's
// components connected, signed in as the supervisor: the settings and master-file windows are reached
// from the main window's commands, as the clerk reaches them.
#include <gtest/gtest.h>

#include <string>

#include "app/AppFixture.h"
#include "shell/MainWindowFixture.h"
#include "shell/WindowCatalogue.h"

namespace admintest {

class AdminFixture : public shelltest::MainWindowFixture {
protected:
    AdminFixture() { connectSuite_ = true; }
    void SetUp() override {
        MainWindowFixture::SetUp();
        shell::RegisterWindows(); // the fixture emptied the catalogue
    }
    // The number of rows a query counts.
    int Count(const std::string& sql) { return std::stoi("0" + Scalar(sql)); }
};

} // namespace admintest
