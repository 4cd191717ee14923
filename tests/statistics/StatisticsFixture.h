#pragma once
// The statistics windows from where the clerk starts: the main window after start-up (rights applied), the
// window catalogue filled, the viewers opening the project's report definitions; a report's pages written
// to PDF through Qt (offscreen) and read back with pdftotext.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QString>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/qt/ReportPainter.h"
#include "platform/report/Report.h"
#include "reports/MainWindowReportFixture.h"
#include "reports/frmReportList.h"
#include "shell/UserSetting.h"
#include "shell/frmMedicare.h"
#include "support/Command.h"

namespace statisticstest {

class StatisticsRoadTest : public reportstest::MainWindowReportFixture {
protected:
    // "Reports And Logbooks", the item, the window: `act` runs in it, then it and the reports window close.
    template <class W> void FromReportsWindow(const char* item, const char* window, const std::function<void(W&)>& act) {
        auto& main = StartUp();
        desk.OnModal("frmReportList", [&](ui::Form& f) {
            auto& list = dynamic_cast<reports::frmReportList&>(f);
            desk.OnModal<W>(window, [&](W& w) {
                act(w);
                if (w.IsLoaded()) w.PressKey(ui::vbKeyEscape);
            });
            ASSERT_TRUE(list.Item(item).UserClick());
            f.UserClose();
        });
        ASSERT_TRUE(main.mnuReportAndLogBooks.UserClick());
    }
    // The text of the report's pages as printed.
    std::string PrintedText(report::Report& r, const std::string& name) {
        static int argc = 1;
        static char app[] = "test_statistics";
        static char* argv[] = {app, nullptr};
        if (!qApp) new QApplication(argc, argv);
        // Cases run side by side, each in a process of its own.
        const auto pdf = std::filesystem::temp_directory_path() /
                         ("h-stat-" + std::to_string(::getpid()) + "-" + name + ".pdf");
        qtui::WriteReportPdf(r.Render(), QString::fromStdString(pdf.string()));
        std::string text = testsupport::PdfText(pdf);
        if (const char* keep = std::getenv("MEDICARE_KEEP_PDF")) {
            std::error_code ec;
            std::filesystem::copy_file(pdf, std::filesystem::path(keep) / pdf.filename(),
                                       std::filesystem::copy_options::overwrite_existing, ec);
        }
        std::filesystem::remove(pdf);
        return text;
    }
    std::string PeriodRows(const std::string& start, const std::string& end, const std::string& more = "") {
        return Scalar("SELECT count(*) FROM tbMedStatisticsReport WHERE StartDate = '" + start +
                      " 00:00:00.000' AND EndDate = '" + end + " 00:00:00.000'" + more);
    }
};

} // namespace statisticstest
