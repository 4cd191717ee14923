// A direct filer's claim as the clerk works it: from the main window's Posted list ("Direct Filer") through
// "Medicare Data Entry" into the direct filer's window; entered (a doctor chosen in the picker) and saved,
// opened again as saved, and printed: Claim Form 2 and the chemotherapy waiver, read back from their PDFs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "DirectFixture.h"
#include "app/Components.h"
#include "entry/EntryQtApp.h"
#include "platform/qt/ReportPainter.h"
#include "suite/ClaimObject.h"
#include "suite/Pickers.h"
#include "print/ClaimForm2.h"
#include "print/frmView3.h"
#include "print/frmForm2.h"
#include "print/frmViewForm2.h"
#include "shell/UserSetting.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/Command.h"

namespace directtest {
namespace {

namespace fs = std::filesystem;

using entrytest::QtApp;

class DirectRoad : public testsupport::WindowFixture<shell::frmMedicare> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        QtApp();
        app::Shared().ClientName = "KV"; // the hospital whose Posted list opens direct filers here
        shell::RegisterWindows();
        shell::UserSettings().Load_UserSetting();
        print::InstallClaimForm2Windows();
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
        folder = fs::temp_directory_path() / ("direct-road-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        Main().Load();
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        std::error_code ec;
        fs::remove_all(folder, ec);
        WindowFixture::TearDown();
    }
    shell::frmMedicare& Main() { return ui::Forms::Get<shell::frmMedicare>(); }

    // The clerk lists the posted direct filers and clicks the claim's row.
    void SelectDirectFiler(const std::string& idNum) {
        auto& f = Main();
        ASSERT_TRUE(f.ssTabMed.UserSelectTab(4));
        ASSERT_TRUE(f.optPT(2).UserClick());
        ASSERT_TRUE(f.txtSearch(4).UserSetText("DELA"));
        if (f.cmdSearch(4).Enabled()) {
            ASSERT_TRUE(f.cmdSearch(4).UserClick());
        }
        auto& g = f.flexMSHList(4);
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            if (g.TextMatrix(r, 4) == idNum) {
                ASSERT_TRUE(g.UserClickCell(r, 4));
                return;
            }
        std::string listed;
        for (int r = 0; r < g.Rows(); ++r)
            listed += g.TextMatrix(r, 0) + "|" + (g.Cols() > 4 ? g.TextMatrix(r, 4) : "") + "\n";
        FAIL() << idNum << " is not on the Posted list of direct filers:\n" << listed;
    }
    // The report's pages as PDF, read back as text.
    std::string PdfText(report::Report& r, const std::string& name) {
        const fs::path pdf = folder / (name + ".pdf");
        qtui::WriteReportPdf(r.Render(), QString::fromStdString(pdf.string()));
        if (const char* keep = std::getenv("MEDICARE_KEEP_PDF")) {
            std::error_code ec;
            fs::copy_file(pdf, fs::path(keep) / pdf.filename(), fs::copy_options::overwrite_existing, ec);
        }
        return testsupport::PdfText(pdf);
    }
    std::string Claim(const std::string& column) {
        return Scalar("select " + column + " from Medicare..tbMedPatient where IDNum = '24000777D'");
    }

    fs::path folder;
};

TEST_F(DirectRoad, ADirectFilersClaimIsEnteredSavedOpenedAgainAndPrinted) {
    SelectDirectFiler(kClaim);

    // The first opening: the clerk corrects the first name, adds the surgeon through the picker and saves.
    bool opened = false;
    desk.OnModal<frmDirect>("frmDirect", [&](frmDirect& w) {
        opened = true;
        EXPECT_EQ(w.txtPatInfo(2).Text(), "DELA PEÑA");
        ASSERT_TRUE(w.txtPatInfo(8).UserSetText("MA. ROSARIO"));
        ASSERT_TRUE(w.stMed.UserSelectTab(3));
        desk.OnModal<suite::frmDoctorList>("frmDoctorList", [](suite::frmDoctorList& p) {
            for (int r = p.grdList.FixedRows(); r < p.grdList.Rows(); ++r)
                if (p.grdList.TextMatrix(r, 0) == "D003") {
                    p.grdList.Row(r);
                    p.cmdOK.Click();
                    return;
                }
            ADD_FAILURE() << "D003 not in the doctor list";
            p.cmdCancel.Click();
        });
        ASSERT_TRUE(w.geDoctors.UserEditCell(2, 1, "O'NEIL"));
        EXPECT_EQ(w.geDoctors.TextMatrix(2, 1), "D003");
        ASSERT_TRUE(w.geDoctors.UserEditCell(2, 3, "4,500.00"));
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded()) << "the save closes the window";
    });
    ASSERT_TRUE(Main().mnuMedicareDataEntry.UserClick());
    ASSERT_TRUE(opened);
    EXPECT_EQ(Claim("FirstName"), "MA. ROSARIO");
    EXPECT_EQ(Claim("LastName"), "DELA PEÑA");
    EXPECT_EQ(Scalar("select ActualPF from Medicare..tbMedDoctors where IDNum = '24000777D' and DocCode = 'D003'"),
              "4500");

    // The second opening shows what was saved; Claim Form 2 and the chemotherapy waiver print.
    std::string form2, waiver;
    opened = false;
    desk.OnModal<frmDirect>("frmDirect", [&](frmDirect& w) {
        opened = true;
        EXPECT_EQ(w.txtPatInfo(8).Text(), "MA. ROSARIO");
        EXPECT_EQ(w.geDoctors.TextMatrix(2, 1), "D003");
        EXPECT_EQ(w.geDoctors.TextMatrix(2, 3), "4500");
        desk.OnModal<print::frmViewForm2>("frmViewForm2", [&](print::frmViewForm2& v) {
            ASSERT_NE(print::Form2State().Form2Report, nullptr);
            form2 = PdfText(*print::Form2State().Form2Report, "direct-form2");
            v.Unload();
        });
        ASSERT_TRUE(w.cmdPrintClaim.UserClick());
        ASSERT_TRUE(w.fraPrint.Visible());
        desk.ExpectMsgBox("Is it Hospital Claim?", ui::vbNo);
        ASSERT_TRUE(w.cmdPrint.UserClick());
        EXPECT_TRUE(w.IsLoaded()) << "the window stays open after a print";

        ASSERT_TRUE(w.cmdWaiver.UserClick());
        ASSERT_TRUE(w.optWaiver(1).UserClick());
        EXPECT_EQ(w.txtORNumber.Text(), "OR-770131");
        ASSERT_TRUE(w.stMed.UserSelectTab(5));
        w.lstTransDates.AddItem("04/03/2024");
        desk.OnModal<print::frmView3>("frmView3", [&](print::frmView3& v) {
            ASSERT_TRUE(v.Report) << v.LastFailure;
            waiver = PdfText(*v.Report, "direct-waiver");
            v.Unload();
        });
        ASSERT_TRUE(w.cmdPrintWaiver.UserClick());
        // The waiver's choices changed the window since the Claim Form 2 print: closing asks.
        desk.ExpectMsgBox("Are you sure to exit?", ui::vbYes);
        ASSERT_TRUE(w.cmdCancel.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    });
    ASSERT_TRUE(Main().mnuMedicareDataEntry.UserClick());
    ASSERT_TRUE(opened);
    EXPECT_NE(form2.find("PEÑA"), std::string::npos) << form2;
    EXPECT_NE(waiver.find("CHEMOTHERAPY WAIVER"), std::string::npos) << waiver;
    EXPECT_NE(waiver.find("DELA PEÑA"), std::string::npos) << waiver;
    EXPECT_NE(waiver.find("OR-770131"), std::string::npos) << waiver;
    EXPECT_NE(waiver.find("04/03/2024"), std::string::npos) << waiver;
    EXPECT_EQ(Claim("ClaimUserID"), "CLERK");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The zip codes typed in the direct filer's window show their provinces: the patient's and the member's. Save
// stores each province with its zip code, the window opened again from the main window shows them, and
// Claim Form 2 is printed from a claim whose zip codes stand beside their own provinces.
TEST_F(DirectRoad, TheProvinceOfATypedZipCodeIsSavedWithIt) {
    const std::string member = "select Province from Medicare..tbMedMember where MemberNumber = '19-000200777-5'";
    SelectDirectFiler(kClaim);
    ASSERT_EQ(Claim("Province"), "METRO MANILA");
    ASSERT_EQ(Scalar(member), "METRO MANILA");
    bool opened = false;
    desk.OnModal<frmDirect>("frmDirect", [&](frmDirect& w) {
        opened = true;
        EXPECT_EQ(w.txtPatInfo(6).Text(), "METRO MANILA");
        w.txtPatInfo(5).SetFocus();
        w.txtPatInfo(5).SelectAll();
        w.Type("2600\r");
        EXPECT_EQ(w.txtPatInfo(5).Text(), "2600");
        EXPECT_EQ(w.txtPatInfo(6).Text(), "BENGUET") << "the zip code's province is shown";
        ASSERT_TRUE(w.stMed.UserSelectTab(0));
        ASSERT_TRUE(w.txtMember(3).UserSetText("4200"));
        EXPECT_EQ(w.txtMember(4).Text(), "BATANGAS");
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    });
    ASSERT_TRUE(Main().mnuMedicareDataEntry.UserClick());
    ASSERT_TRUE(opened);
    EXPECT_EQ(Claim("ZipCode"), "2600");
    EXPECT_EQ(Claim("Province"), "BENGUET") << "the province shown is the one saved";
    EXPECT_EQ(Scalar(member), "BATANGAS") << "the member's province shown is the one saved";

    std::string form2;
    opened = false;
    SelectDirectFiler(kClaim);
    desk.OnModal<frmDirect>("frmDirect", [&](frmDirect& w) {
        opened = true;
        EXPECT_EQ(w.txtPatInfo(5).Text(), "2600");
        EXPECT_EQ(w.txtPatInfo(6).Text(), "BENGUET");
        EXPECT_EQ(w.txtMember(3).Text(), "4200");
        EXPECT_EQ(w.txtMember(4).Text(), "BATANGAS");
        desk.OnModal<print::frmViewForm2>("frmViewForm2", [&](print::frmViewForm2& v) {
            ASSERT_NE(print::Form2State().Form2Report, nullptr);
            form2 = PdfText(*print::Form2State().Form2Report, "direct-province-form2");
            v.Unload();
        });
        ASSERT_TRUE(w.cmdPrintClaim.UserClick());
        desk.ExpectMsgBox("Is it Hospital Claim?", ui::vbNo);
        ASSERT_TRUE(w.cmdPrint.UserClick());
        ASSERT_TRUE(w.cmdCancel.UserClick());
    });
    ASSERT_TRUE(Main().mnuMedicareDataEntry.UserClick());
    ASSERT_TRUE(opened);
    // Claim Form 2 printed from the claim as saved: the member's and the patient's zip codes each beside
    // its own province (this form's layout prints neither address; the claim it read holds them).
    EXPECT_NE(form2.find("PEÑA"), std::string::npos) << form2;
    const suite::ClaimObject& printed = app::ClaimObject();
    EXPECT_EQ(printed.IDNumber, kClaim);
    EXPECT_EQ(printed.Member.ZipCode, "4200");
    EXPECT_EQ(printed.Member.Province, "BATANGAS");
    EXPECT_EQ(printed.ZipCode, "2600");
    EXPECT_EQ(printed.Province, "BENGUET");
    EXPECT_EQ(Claim("Province"), "BENGUET");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace directtest
