// The letters of a claim the insurer did not pay in full, printed from the windows that write them: the
// denial and return-to-hospital letters from "Denied Claims" (reached from the payment list), and the
// underpayment letter from "Reason for Underpayment". Each is rendered to PDF and read back: it must name
// the patient, the member, the claim, its amounts and the reason as they were saved.
#include <QApplication>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "accounts/PaymentRoad.h"
#include "accounts/frmDenied.h"
#include "accounts/frmReason.h"
#include "platform/qt/ReportPainter.h"
#include "platform/runtime/Text.h"
#include "print/frmView.h"
#include "print/frmView2.h"
#include "support/Command.h"
#include "support/ServerProgram.h"

namespace {

namespace fs = std::filesystem;

void QtApp() {
    static int argc = 1;
    static char name[] = "test_accounts";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

bool Has(const std::string& text, const std::string& pattern) {
    return std::regex_search(text, std::regex(pattern));
}

class LettersTest : public accountstest::PaymentRoad {
protected:
    void SetUp() override {
        PaymentRoad::SetUp();
        QtApp();
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
        folder = fs::temp_directory_path() / ("medicare-letters-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        // The hospital's name and address, as start-up reads them for the reports' headings.
        app::Shared().HospitalName = Scalar("SELECT Company FROM patient_data.tbHospitalInfo");
        app::Shared().HospitalAddress = Scalar("SELECT Address1 FROM patient_data.tbHospitalInfo");
        // A patient and member whose names carry an apostrophe and an "Ñ".
        Seed("UPDATE tbMedPatient SET LastName = 'O''BRIEN-PEÑA', FirstName = 'TOMAS', MiddleName = 'AQUINO' "
             "WHERE IDNum = '24000702'");
        Seed("UPDATE tbMedMember SET LastName = 'DELA PEÑA', FirstName = 'JOSE' WHERE MemberNumber = (SELECT "
             "MemberNumber FROM tbMedPatient WHERE IDNum = '24000702')");
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        std::error_code ec;
        fs::remove_all(folder, ec);
        PaymentRoad::TearDown();
    }

    // The open report's pages written to PDF and read back by pdftotext.
    std::string PdfText(print::frmView& v, const std::string& name) {
        EXPECT_TRUE(v.Report) << "the viewer opened no report";
        if (!v.Report) return {};
        const fs::path pdf = folder / (name + ".pdf");
        qtui::WriteReportPdf(v.Report->Render(), QString::fromStdString(pdf.string()));
        if (const char* keep = std::getenv("MEDICARE_KEEP_PDF")) {
            std::error_code ec;
            fs::copy_file(pdf, fs::path(keep) / pdf.filename(), fs::copy_options::overwrite_existing, ec);
        }
        return testsupport::PdfText(pdf);
    }
    std::string MemberNumber() { return Scalar("SELECT MemberNumber FROM tbMedPatient WHERE IDNum = '24000702'"); }

    fs::path folder;
};

// The letters on the embedded demo and on a database server holding it.
class LettersRoad : public testsupport::OnBothBackends<LettersTest> {};

// "&Denied" ticked and "Enter Details for Denial" on the payment list, the reason typed, "Denied" or "RTH" chosen, "Print": the
// record is saved and the letter of that kind prints it, signed by the clerk.
TEST_P(LettersRoad, TheDenialAndReturnLettersPrintTheRecordAsSaved) {
    struct Case {
        const char* label;
        bool rth;
        const char* file;
        const char* reason;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"denied", false, "DeniedLetter.rpt", "PATIENT'S CF2 NOT SIGNED BY DR. PEÑA",
         {"Re: Request for reconsideration of the denied claim of O'BRIEN-PEÑA, TOMAS AQUINO",
          "Denied on: +03/20/2024", "Reason of denial: +PATIENT'S CF2 NOT SIGNED BY DR. PEÑA",
          "Total Payments: +6,200.00"}},
        {"returned", true, "RTHLetter.rpt", "MISSING OPERATIVE RECORD OF SEÑORA'S CASE",
         {"Re: Claim of O'BRIEN-PEÑA, TOMAS AQUINO returned to the hospital", "Returned on: +03/21/2024",
          "Reason of return: +MISSING OPERATIVE RECORD OF SEÑORA'S CASE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::string text, file;
        PaymentList("24000702", [&](accounts::frmPaymentList& list) {
            desk.OnModal<accounts::frmDenied>("frmDenied", [&](accounts::frmDenied& d) {
                EXPECT_EQ(d.lblPatInfo1.Caption(), "24000702");
                if (c.rth) {
                    ASSERT_TRUE(d.optLetter0.UserClick());
                    ASSERT_TRUE(d.dtRTHDate.UserSetText("03/21/2024"));
                    ASSERT_TRUE(d.txtRTHRemarks.UserSetText(c.reason));
                } else {
                    ASSERT_TRUE(d.optLetter1.UserClick());
                    ASSERT_TRUE(d.dtDenied.UserSetText("03/20/2024"));
                    ASSERT_TRUE(d.txtReasonForDenial.UserSetText(c.reason));
                }
                desk.OnModal<print::frmView2>("frmView2", [&](print::frmView2& v) {
                    EXPECT_EQ(v.Caption(), "Letter");
                    if (v.Report) file = v.Report->Name();
                    text = PdfText(v, std::string("letter-") + c.label);
                    v.Unload();
                });
                ASSERT_TRUE(d.Command1.UserClick());
            });
            // The claim is tagged denied first: only then are its denial details open.
            if (!list.chkDenied.Value()) {
                ASSERT_TRUE(list.chkDenied.UserClick());
            }
            ASSERT_TRUE(list.Command1.UserClick());
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(file, c.file);
        for (const std::string& line : c.expected)
            EXPECT_TRUE(Has(text, line)) << line << "\n" << text;
        // What every letter names: the hospital, the claim, the member and what was claimed, and the clerk.
        for (const std::string& line :
             {std::string("SAN LORENZO RUIZ GENERAL HOSPITAL"), std::string("Admission No.: +24000702"),
              "Member: +DELA PEÑA, JOSE AQUINO \\(" + MemberNumber() + "\\)", std::string("Confinement: +02/06/2024 to 02/10/2024"),
              std::string("Total Hospital Claim: +6,200.00")})
            EXPECT_TRUE(Has(text, line)) << line << "\n" << text;
        EXPECT_TRUE(Has(text, rt::Trim(app::Shared().CurrentUser->EmployeeName()))) << text;
        // Nothing of the other letter's record is printed as this one's reason.
        EXPECT_FALSE(Has(text, c.rth ? "Reason of denial" : "Reason of return")) << text;
    }
}

// "Reason for Underpayment" on the Posted claim: a format picked, the clerk's own words added (an
// apostrophe and an "Ñ"), "Save/Print": the letter printed is the one kept with the claim, under the
// claim's amounts as the window shows them.
TEST_P(LettersRoad, TheUnderpaymentLetterPrintsTheSavedLetterUnderTheClaimsAmounts) {
    Seed("UPDATE tbMedActual SET MedRoomBoard = 7000, MedDrug = 0, MedOthers = 0, MedOR = 0 WHERE IDNum = '24000702'");
    SelectPosted("24000702");
    Main().mnuReason.Enabled(true);
    std::string text, shown;
    desk.OnModal<accounts::frmReason>("frmReason", [&](accounts::frmReason& w) {
        EXPECT_TRUE(w.optUnder.Value());
        shown = w.lblDetails0.Caption() + "|" + w.lblDetails1.Caption() + "|" + w.lblDetails2.Caption();
        w.cboFormat.ListIndex(0);
        ASSERT_TRUE(w.txtLetter.UserSetText(w.txtLetter.Text() + "\nThe member's claim (SEÑOR O'BRIEN) was paid 800.00 short."));
        desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
            EXPECT_EQ(v.Caption(), "Report Document");
            text = PdfText(v, "underpayment");
            v.Unload();
        });
        ASSERT_TRUE(w.cmdNew.UserClick());
        ASSERT_TRUE(w.cmdClose.UserClick());
    });
    ASSERT_TRUE(Main().mnuReason.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(shown, " 7000.00| 6200.00| 800.00");
    for (const std::string& line :
         {std::string("SAN LORENZO RUIZ GENERAL HOSPITAL"),
          std::string("Re: Underpayment of the claim of O'BRIEN-PEÑA, TOMAS AQUINO"),
          std::string("Admission No.: +24000702"), "Member: +DELA PEÑA, JOSE AQUINO \\(" + MemberNumber() + "\\)",
          std::string("Total Hospital Claim: +7,000.00"), std::string("Total Payments: +6,200.00"),
          std::string("Balance: +800.00"), std::string("Dear Sir/Madam: We respectfully ask"),
          std::string("The member's claim \\(SEÑOR O'BRIEN\\) was paid 800.00 short\\.")})
        EXPECT_TRUE(Has(text, line)) << line << "\n" << text;
}

// An over-paid claim's letter says what is to be refunded, not a negative balance.
TEST_P(LettersRoad, AnOverPaidClaimsLetterShowsTheRefund) {
    Seed("UPDATE tbMedActual SET MedRoomBoard = 6000, MedDrug = 0, MedOthers = 0, MedOR = 0 WHERE IDNum = '24000702'");
    Seed("INSERT INTO tbMedLetterOfUnderpaid (Idnum, Document) VALUES ('24000702', 'Kept letter')");
    auto& v = ui::Forms::Get<print::frmView>();
    v.WhatReport = 23;
    v.IdNum = "24000702";
    std::string text;
    desk.OnModal<print::frmView>("frmView", [&](print::frmView& f) {
        text = PdfText(f, "overpaid");
        f.Unload();
    });
    v.Show(ui::vbModal);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(Has(text, "Refund: +200.00")) << text;
    EXPECT_FALSE(Has(text, "Balance:")) << text;
    EXPECT_TRUE(Has(text, "Kept letter")) << text;
}

INSTANTIATE_TEST_SUITE_P(Backends, LettersRoad, dbtest::Backends(), dbtest::BackendName);

} // namespace
