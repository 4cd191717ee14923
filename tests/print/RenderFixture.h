#pragma once
// Rendering the viewer's reports to PDF (through Qt, offscreen) and reading the text back with poppler's
// pdftotext. Set MEDICARE_KEEP_PDF to a folder to keep the PDFs for a look.
#include <QApplication>
#include <QString>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "platform/qt/ReportPainter.h"
#include "platform/report/PageModel.h"
#include "platform/report/TextMetrics.h"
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

// The ink of a printed text: where its letters fall on the page, by its alignment within its box.
inline report::Rect Ink(const report::TextItem& t) {
    const double w = report::TextWidth(t.text, t.font);
    const double x = t.align == report::Align::Left    ? t.box.x
                     : t.align == report::Align::Right ? t.box.x + t.box.w - w
                                                       : t.box.x + (t.box.w - w) / 2;
    return {x, t.box.y, w, t.font.size};
}

// Every text of each page stays within its own box and no two texts' letters fall on each other.
inline void ExpectNoTextOverflowsOrOverlaps(const report::Document& doc) {
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        std::vector<report::TextItem> texts;
        for (const auto& item : doc.pages[p].items)
            if (const auto* t = std::get_if<report::TextItem>(&item)) texts.push_back(*t);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const report::Rect a = Ink(texts[i]);
            EXPECT_LE(a.w, texts[i].box.w + 0.01) << "page " << p + 1 << ": \"" << texts[i].text << "\" is wider than its box";
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const report::Rect b = Ink(texts[j]);
                const bool apart = a.x + a.w <= b.x + 0.01 || b.x + b.w <= a.x + 0.01 || a.y + a.h <= b.y + 0.01 ||
                                   b.y + b.h <= a.y + 0.01;
                EXPECT_TRUE(apart) << "page " << p + 1 << ": \"" << texts[i].text << "\" runs over \"" << texts[j].text
                                   << "\"";
            }
        }
    }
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
