// The middle-period entry window's printouts as the clerk gets them, read back from their PDFs: Claim
// Form 2 of the period (the real printing, from "&Print Form 2" of the window opened on a saved claim)
// and the statement of charges ("Print &Charges").
#include <gtest/gtest.h>

#include <QString>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "entry/middle/MiddleEntryFixture.h"
#include "platform/qt/ReportPainter.h"
#include "print/ClaimForm2.h"
#include "print/HandOver.h"
#include "print/RenderFixture.h"
#include "print/frmView.h"
#include "support/Command.h"

namespace {

namespace fs = std::filesystem;
using middletest::frmEntry;
using middletest::kSavedIn;

class MiddleEntryPdf : public middletest::MiddleEntryFixture {
protected:
    void SetUp() override {
        MiddleEntryFixture::SetUp();
        printtest::QtApp();
        print::ResetForm2State();
        print::Form2Hooks() = {};
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
        app::Shared().UserValidated = true;
        folder = fs::temp_directory_path() / ("middle-pdf-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        print::Form2Hooks() = {};
        print::ResetForm2State();
        std::error_code ec;
        fs::remove_all(folder, ec);
        MiddleEntryFixture::TearDown();
    }
    std::string PdfText(report::Report& r, const std::string& name) {
        const fs::path pdf = folder / (name + ".pdf");
        qtui::WriteReportPdf(r.Render(), QString::fromStdString(pdf.string()));
        if (const char* keep = std::getenv("MEDICARE_KEEP_PDF")) {
            std::error_code ec;
            fs::copy_file(pdf, fs::path(keep) / pdf.filename(), fs::copy_options::overwrite_existing, ec);
        }
        return testsupport::PdfText(pdf);
    }
    fs::path folder;
};

TEST_F(MiddleEntryPdf, PrintForm2PrintsTheClaimFormOfThePeriodWithTheClaimAsShown) {
    std::vector<std::string> files, texts;
    print::Form2Hooks().ShowPreview = [&](int16_t, const std::string&, int16_t index, int16_t) {
        auto& report = print::Form2State().Form2Report;
        ASSERT_TRUE(report);
        texts.push_back(PdfText(*report, "middle-cf2-" + std::to_string(index)));
        report.reset();
    };
    frmEntry& w = OpenOn(kSavedIn);
    w.txtAdmDx.Text("COMMUNITY-ACQUIRED PNEUMONIA, HIGH RISK");
    ASSERT_TRUE(w.cmdPrintClaim.UserClick());
    ASSERT_TRUE(w.cmdPrint.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_EQ(texts.size(), 1u) << "two diagnoses: one sheet";
    const std::string& text = texts[0];
    // The patient and member with their "Ñ", what the clerk typed before printing, and the confinement.
    for (const char* shown : {"DEL ROSARIO-PEÑAFLOR", "MA. TERESA", "19-000400610-1",
                              "COMMUNITY-ACQUIRED PNEUMONIA, HIGH RISK", "J18.9", "I10", "05/06/2013", "05/10/2013",
                              "DAILY VISIT 05/06/2013-05/10/2013"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << " in\n" << text.substr(0, 3000);
    EXPECT_FALSE(w.fraPrint.Visible());
    CloseQuietly(w);
}

// The form prints the case the clerk chose (the window's letters A to D), never the code the claim stores
// for it (O, I, C, D): each choice printed, the claim printed again after another choice.
TEST_F(MiddleEntryPdf, PrintForm2PrintsTheCaseLetterTheClerkChose) {
    std::vector<std::string> texts;
    print::Form2Hooks().ShowPreview = [&](int16_t, const std::string&, int16_t index, int16_t) {
        auto& report = print::Form2State().Form2Report;
        ASSERT_TRUE(report);
        texts.push_back(PdfText(*report, "middle-case-" + std::to_string(index)));
        report.reset();
    };
    static const char* const kLetters[] = {"A", "B", "C", "D"};
    static const char* const kCodes[] = {"O", "I", "C", "D"};
    frmEntry& w = OpenOn(kSavedIn);
    for (int i : {1, 0, 3, 2, 1}) {
        SCOPED_TRACE(kLetters[i]);
        w.optCase(i).Value(true);
        ASSERT_TRUE(w.cmdPrintClaim.UserClick());
        ASSERT_TRUE(w.cmdPrint.UserClick());
        ASSERT_FALSE(texts.empty());
        const std::string& text = texts.back();
        EXPECT_NE(text.find(std::string("Case type: ") + kLetters[i]), std::string::npos) << text.substr(0, 3000);
        EXPECT_EQ(Scalar(std::string("select CaseType from Medicare..tbMedPatient where IDNum = '") + kSavedIn + "'"),
                  kCodes[i]);
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    CloseQuietly(w);
}

TEST_F(MiddleEntryPdf, PrintChargesShowsTheAdmissionsStatementOfAccounts) {
    std::string text;
    desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
        ASSERT_TRUE(v.Report) << v.LastFailure;
        text = PdfText(*v.Report, "middle-charges");
        v.Unload();
    });
    frmEntry& w = OpenOn(kSavedIn);
    ASSERT_TRUE(w.cmdCharges.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    for (const char* shown : {"STATEMENT OF ACCOUNT", "DEL ROSARIO-PEÑAFLOR", "13000610", "TOTAL HOSPITAL CHARGES", "9,170.50"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << " in\n" << text.substr(0, 3000);
    CloseQuietly(w);
}

// "Print &Charges" while the statement of another claim is still showing (the main window leaves its
// statements and ledgers open): that viewer is closed, and the statement comes up for this window's claim
// with nothing of the other one.
TEST_F(MiddleEntryPdf, PrintChargesReplacesAViewerLeftOpenOnAnotherClaim) {
    auto& earlier = print::HandOver();
    earlier.WhatReport = 1;
    earlier.IdNum = "24000150";
    earlier.UserID = "CLERK";
    earlier.PatientName = "CASTRO, ELENA";
    earlier.ReportType = 2;
    earlier.Show(ui::vbModeless);
    ASSERT_TRUE(earlier.IsLoaded()) << earlier.LastFailure;
    std::string text, idNum, patient;
    desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
        idNum = v.IdNum;
        patient = v.PatientName;
        EXPECT_EQ(v.ReportType, 0);
        ASSERT_TRUE(v.Report) << v.LastFailure;
        text = PdfText(*v.Report, "middle-charges-after-open");
        v.Unload();
    });
    frmEntry& w = OpenOn(kSavedIn);
    ASSERT_TRUE(w.cmdCharges.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(idNum, kSavedIn);
    EXPECT_EQ(patient, "");
    for (const char* shown : {"DEL ROSARIO-PEÑAFLOR", "13000610"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << " in\n" << text.substr(0, 3000);
    for (const char* other : {"24000150", "CASTRO"})
        EXPECT_EQ(text.find(other), std::string::npos) << other << " in\n" << text.substr(0, 3000);
    CloseQuietly(w);
}

} // namespace
