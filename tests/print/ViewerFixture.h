#pragma once
// The main viewer over the demo hospital (see support/WindowFixture.h): the hospital's name, a program
// folder of its own (its Reports/ a copy of the project's definitions, so a test can put a probe
// definition in place of one), and helpers to open a report number and look at what it opened.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

#include "app/Shared.h"
#include "platform/runtime/Text.h"
#include "print/frmView.h"
#include "print/frmViewCatalogue.h"
#include "support/WindowFixture.h"

namespace printtest {

namespace fs = std::filesystem;

inline fs::path SourceReports() {
    return fs::path(MEDICARE_SOURCE_DIR) / "Reports";
}

class ViewerTest : public testsupport::WindowFixture<print::frmView> {
protected:
    ViewerTest() { connectSuite_ = false; }
    void SetUp() override {
        WindowFixture::SetUp();
        folder =
            fs::temp_directory_path() / ("viewer-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "Reports");
        for (const auto& e : fs::directory_iterator(SourceReports()))
            if (e.path().extension() == ".rpt")
                fs::copy_file(e.path(), folder / "Reports" / e.path().filename());
        print::frmView::SetProgramFolder(folder.string());
        print::frmView::SetToday([] { return rt::DateTime::FromParts(2026, 12, 10); });
        auto& s = app::Shared();
        s.HospitalName = "SAN LORENZO RUIZ GENERAL HOSPITAL";
        s.HospitalAddress = "1200 TAFT AVENUE, MANILA";
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        print::frmView::SetToday(nullptr);
        WindowFixture::TearDown();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    // Writes a definition into the program folder's Reports/ (a probe in place of the real one).
    void Definition(const std::string& file, const std::string& text) {
        std::ofstream(folder / "Reports" / file) << text;
    }

    // Shows the viewer modally; `look` runs while it is open (the report is there), then it closes.
    void Open(const std::function<void(print::frmView&)>& look = {}) {
        bool shown = false;
        desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
            shown = true;
            if (look) look(v);
            if (v.IsLoaded()) v.Unload();
        });
        try {
            Window().Show(ui::vbModal);
        } catch (const ui::ScriptError& e) {
            ADD_FAILURE() << e.what() << ": " << Window().LastFailure;
        }
        EXPECT_TRUE(shown) << "the viewer was not shown: " << Window().LastFailure;
    }
    // Shows the viewer when its loading must fail: the failure message, no window, the pointer back.
    // `why`: a part of the failure's own text.
    void OpenFails(const std::string& why = {}) {
        desk.ExpectMsgBox(print::frmView::OpenFailureText, ui::vbOK);
        Window().Show(ui::vbModal);
        EXPECT_NE(Window().LastFailure.find(why), std::string::npos) << Window().LastFailure;
        EXPECT_FALSE(Window().IsLoaded());
        EXPECT_EQ(ui::desktop().MousePointer(), ui::vbDefault);
    }

    // The value a parameter of the report was given ("<none>" when none).
    static std::string Param(report::Report& r, const std::string& name) {
        for (auto& p : r.ParameterFields())
            if (rt::UCase(rt::Trim(p.ParameterFieldName())) == rt::UCase(name))
                return p.HasCurrentValue() ? p.CurrentValues().back().Text() : "<none>";
        return "<no such parameter>";
    }

    fs::path folder;
};

} // namespace printtest
