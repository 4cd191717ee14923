#pragma once
// Rendering the viewer's reports to PDF (through Qt, offscreen) and reading the text back with poppler's
// pdftotext. Set MEDICARE_KEEP_PDF to a folder to keep the PDFs for a look.
#include <QApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "platform/qt/ReportPainter.h"
#include "print/ViewerFixture.h"
#include "support/Command.h"

namespace printtest {

inline void QtApp() {
    static int argc = 1;
    static char name[] = "test_print";
    static char* argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

using testsupport::RunCommand;

// Whether the regular expression `pattern` matches somewhere in `text` (a report's text read back).
inline bool Has(const std::string& text, const std::string& pattern) {
    return std::regex_search(text, std::regex(pattern));
}

class RenderTest : public ViewerTest {
protected:
    void SetUp() override {
        ViewerTest::SetUp();
        QtApp();
    }
    // Writes the report's pages to <name>.pdf and answers the text pdftotext reads from it (-layout).
    std::string PdfText(report::Report& r, const std::string& name) {
        fs::path pdf = folder / (name + ".pdf");
        qtui::WriteReportPdf(r.Render(), QString::fromStdString(pdf.string()));
        if (const char* keep = std::getenv("MEDICARE_KEEP_PDF")) {
            std::error_code ec;
            fs::copy_file(pdf, fs::path(keep) / pdf.filename(), fs::copy_options::overwrite_existing, ec);
        }
        return RunCommand("pdftotext -layout '" + pdf.string() + "' - 2>&1");
    }
    int Pages(report::Report& r) { return static_cast<int>(r.Render().pages.size()); }
};

} // namespace printtest
