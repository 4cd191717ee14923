// The clerk's road of Claim Form 4: from the main window's "CF4 Entry" on a demo row, through the suite's
// entry window (typed, saved, closed), to what was stored and to Claim Form 4 printed from the Reports menu,
// which carries what was saved where the form has those lines; a claim with nothing saved prints them blank.
#include <gtest/gtest.h>

#include <QString>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/Shared.h"
#include "platform/qt/ReportPainter.h"
#include "platform/suite/frmCF4Entry.h"
#include "print/RenderFixture.h"
#include "print/frmView.h"
#include "shell/MainWindowFixture.h"
#include "shell/frmMedicare.h"
#include "support/Command.h"
#include "support/ListSearch.h"

namespace printtest {
namespace {

namespace fs = std::filesystem;

class CF4Road : public shelltest::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        QtApp();
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
        ASSERT_TRUE(apptest::ConnectSuiteComponents());
        shell::RegisterWindows();
        folder = fs::temp_directory_path() / ("cf4-road-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        std::error_code ec;
        fs::remove_all(folder, ec);
        MainWindowFixture::TearDown();
    }
    // The clerk searches the In-Patient list and clicks the admission's row.
    void ClickInPatient(shell::frmMedicare& f, const std::string& search, const std::string& idNum) {
        testsupport::SearchList(f, 0, search);
        if (HasFatalFailure()) return;
        ui::ListGrid& g = f.flexMSHList(0);
        for (int r = 1; r < g.Rows(); ++r)
            if (rt::Trim(g.TextMatrix(r, 4)) == idNum) {
                ASSERT_TRUE(g.UserClickCell(r, 4));
                return;
            }
        FAIL() << idNum << " is not on the In-Patient list";
    }
    // The report a menu item prints, as PDF text.
    std::string Printed(ui::Menu& item) {
        std::string text;
        desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
            EXPECT_TRUE(v.Report) << v.LastFailure;
            if (v.Report) {
                const fs::path pdf = folder / ("page-" + std::to_string(++pdfs) + ".pdf");
                qtui::WriteReportPdf(v.Report->Render(), QString::fromStdString(pdf.string()));
                text = testsupport::PdfText(pdf, false);
            }
            v.Unload();
        });
        EXPECT_TRUE(item.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        return text;
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    fs::path folder;
    int pdfs = 0;
};

TEST_F(CF4Road, WhatTheClerkSavesIsStoredAndPrintedOnClaimFormFour) {
    auto& f = StartUp();
    ClickInPatient(f, "O'BRIEN", "24000123");
    if (HasFatalFailure()) return;
    const std::string blank = Printed(f.mnuCF4Page1);
    EXPECT_TRUE(Has(blank, "O'BRIEN")) << blank;

    ASSERT_TRUE(f.mnuCF4Entry.UserClick());
    ASSERT_EQ(ui::Forms::All<suite::frmCF4Entry>().size(), 1u);
    suite::frmCF4Entry& w = *ui::Forms::All<suite::frmCF4Entry>()[0];
    ASSERT_TRUE(w.IsLoaded() && w.Visible() && !w.IsModal());
    EXPECT_EQ(w.Caption(), "CF4 Entries - 24000123 O'BRIEN, JOHN PAUL REYES");
    const struct {
        ui::TextBox suite::frmCF4Entry::*box;
        const char* typed;
    } entries[] = {{&suite::frmCF4Entry::txtChiefComplaint, "COUGH AND FEVER OF 3 DAYS"},
                   {&suite::frmCF4Entry::txtPresentIllness, "PRODUCTIVE COUGH SINCE MONDAY"},
                   {&suite::frmCF4Entry::txtPastHistory, "HYPERTENSIVE FOR 10 YEARS"},
                   {&suite::frmCF4Entry::txtSignsSymptoms, "DYSPNEA ON EXERTION"},
                   {&suite::frmCF4Entry::txtPhysicalExam, "CRACKLES RIGHT LOWER LUNG"},
                   {&suite::frmCF4Entry::txtCourseInTheWard, "IV ANTIBIOTICS, AFEBRILE ON DAY 3"}};
    for (const auto& e : entries) {
        (w.*e.box).SetFocus();
        w.Type(e.typed);
    }
    ASSERT_TRUE(w.cmdSave.UserClick());
    ASSERT_TRUE(w.cmdClose.UserClick());
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(Scalar("Select ChiefComplaint from Patient_Data..tbPatientCF4 where IDNum = '24000123'"),
              "COUGH AND FEVER OF 3 DAYS");
    EXPECT_EQ(Scalar("Select UserID from Patient_Data..tbPatientCF4 where IDNum = '24000123'"), "SUPER");

    const std::string page1 = Printed(f.mnuCF4Page1);
    for (const char* saved : {"COUGH AND FEVER OF 3 DAYS", "PRODUCTIVE COUGH SINCE MONDAY", "HYPERTENSIVE FOR 10 YEARS",
                              "DYSPNEA ON EXERTION", "CRACKLES RIGHT LOWER LUNG"}) {
        EXPECT_TRUE(Has(page1, saved)) << saved << "\n" << page1;
        EXPECT_FALSE(Has(blank, saved));
    }
    const std::string page2 = Printed(f.mnuCF4Page2);
    EXPECT_TRUE(Has(page2, "IV ANTIBIOTICS, AFEBRILE ON DAY 3")) << page2;

    // Another admission has nothing saved: its lines stay blank.
    ClickInPatient(f, "SANTOS", "24000131");
    if (HasFatalFailure()) return;
    const std::string other = Printed(f.mnuCF4Page1);
    EXPECT_TRUE(Has(other, "SANTOS")) << other;
    EXPECT_FALSE(Has(other, "COUGH AND FEVER")) << other;
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace printtest
