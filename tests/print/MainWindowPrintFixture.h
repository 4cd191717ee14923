#pragma once
// The main window over the demo hospital with the program's own windows and the report files of the
// source tree: its print commands go through the real viewer, and each page's PDF text is read back.
#include <gtest/gtest.h>

#include <QString>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "platform/qt/ReportPainter.h"
#include "print/RenderFixture.h"
#include "print/frmView.h"
#include "shell/MainWindowFixture.h"
#include "shell/frmMedicare.h"
#include "support/Command.h"

namespace printtest {

constexpr int kSoaButton = 9;

class MainWindowPrints : public shelltest::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        QtApp();
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
        auto& s = app::Shared();
        s.HospitalName = "SAN LORENZO RUIZ GENERAL HOSPITAL";
        s.HospitalAddress = "1250 RIZAL AVENUE";
        ASSERT_TRUE(apptest::ConnectSuiteComponents());
        shell::RegisterWindows(); // the program's own windows: the commands' viewers among them
        folder = std::filesystem::temp_directory_path() / ("main-prints-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        MainWindowFixture::TearDown();
    }

    // The next modal viewers: the report each opened and the text of its PDF; the viewer then closes.
    void ExpectViewers(int count) {
        for (int i = 0; i < count; ++i)
            desk.OnModal<print::frmView>("frmView", [this](print::frmView& v) {
                EXPECT_TRUE(v.Report) << v.LastFailure;
                if (v.Report) {
                    files.push_back(v.Report->Name());
                    texts.push_back(Pdf(*v.Report));
                }
                v.Unload();
            });
    }
    std::string Pdf(report::Report& r) {
        const std::filesystem::path pdf = folder / ("page-" + std::to_string(++pdfs) + ".pdf");
        qtui::WriteReportPdf(r.Render(), QString::fromStdString(pdf.string()));
        return testsupport::PdfText(pdf);
    }
    // Selects a row of the In-Patient list (admission in column 4).
    void SelectInPatient(shell::frmMedicare& f, const std::string& idNum, const std::string& name) {
        f.ssTabMed.Tab(0);
        FillGrid(f.flexMSHList(0), 5, {{name, "01/01/1970", "", "ACC", idNum}});
    }
    void SelectOutPatient(shell::frmMedicare& f, const std::string& idNum, const std::string& name) {
        f.ssTabMed.Tab(1);
        FillGrid(f.flexMSHList(1), 2, {{name, idNum}});
    }
    // Claim A's summary left open without waiting, as "PHIC Summary" leaves it.
    void LeaveSummaryOpen(shell::frmMedicare& f, const std::string& idNum) {
        SelectInPatient(f, idNum, "CASTRO, ELENA");
        f.mnuPHICSummaryVer1.Click();
        auto& view = ui::Forms::Get<print::frmView>();
        ASSERT_TRUE(view.IsLoaded() && view.Visible()) << view.LastFailure;
        ASSERT_EQ(view.IdNum, idNum);
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    std::filesystem::path folder;
    int pdfs = 0;
    std::vector<std::string> files, texts;
};

} // namespace printtest
