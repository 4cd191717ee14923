// The main window's claim documents, statements and ledgers of the Reports menu, from the menu item to the
// printed page: every value the report reads is the selected claim's, never what an earlier print left
// in the shared viewer.
#include <sstream>
#include <string>
#include <variant>

#include "app/Components.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "print/frmView.h"
#include "print/frmViewCatalogue.h"
#include "shell/MainWindowFixture.h"
#include "shell/frmMedicare.h"
#include "support/ServerProgram.h"

namespace printtest {
namespace {

std::string PagesText(report::Report& r) {
    std::ostringstream out;
    for (const auto& page : r.Render().pages)
        for (const auto& item : page.items)
            if (const auto* t = std::get_if<report::TextItem>(&item)) out << t->text << "\n";
    return out.str();
}

class MainWindowReports : public shelltest::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
        auto& s = app::Shared();
        s.HospitalName = "SAN LORENZO RUIZ GENERAL HOSPITAL";
        s.HospitalAddress = "1250 RIZAL AVENUE";
        ASSERT_TRUE(apptest::ConnectSuiteComponents());
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        MainWindowFixture::TearDown();
    }
    // The next modal viewer: the report it opened and the text of its pages.
    void ExpectViewer(std::string& file, std::string& text) {
        desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
            EXPECT_TRUE(v.Report) << v.LastFailure;
            if (v.Report) {
                file = v.Report->Name();
                text = PagesText(*v.Report);
            }
            v.Unload();
        });
    }
    static bool Has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
};

// The main window's reports on the embedded demo and on a database server holding it.
class MainWindowReportsRoad : public testsupport::OnBothBackends<MainWindowReports> {};

// Claim A's Part V printed with its own fees, cash medicines, option and an old signatory; then "Part 4 and
// 5" of claim B from the menu: none of A's values reaches B's paper.
TEST_P(MainWindowReportsRoad, PartFourAndFiveOfAClaimCarriesNoValueOfTheClaimPrintedBefore) {
    auto& f = Main();
    auto& view = ui::Forms::Get<print::frmView>();
    view.MedicType = "2";
    view.IdNum = "11000234";
    view.Title = "N";
    view.TotalPF = "11040";
    view.TotalDeduction = "2500";
    view.Signatory = "JUAN OLD SIGNATORY";
    view.OffCap = "OLD CAPACITY";
    view.WhatReport = 37;
    std::string file, text;
    ExpectViewer(file, text);
    view.Show(ui::vbModal);
    ASSERT_TRUE(Has(text, "11,040.00") && Has(text, "2,500.00") && Has(text, "JUAN OLD SIGNATORY")) << text;
    ASSERT_TRUE(Has(text, "SALAZAR")) << text;

    app::Shared().CurrentIDNum = "11000234"; // the last claim entered; the clerk selected another
    f.ssTabMed.Tab(0);
    FillGrid(f.flexMSHList(0), 5, {{"CASTRO, ELENA", "01/01/1970", "", "ACC", "24000150"}});
    ExpectViewer(file, text);
    f.mnuPart4and5.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(file, "Part4And5.rpt");
    EXPECT_TRUE(Has(text, "24000150")) << text;
    for (const char* leftover : {"11,040.00", "2,500.00", "JUAN OLD SIGNATORY", "OLD CAPACITY", "SALAZAR",
                                 "Benefit claimed by the member"})
        EXPECT_FALSE(Has(text, leftover)) << leftover << " of the claim printed before:\n" << text;
    const auto& signatory = app::ClaimObject().Signatory;
    EXPECT_TRUE(Has(text, rt::UCase(signatory.SignatoryName))) << text;
    EXPECT_TRUE(Has(text, signatory.OfficialCapacity)) << text;
    EXPECT_EQ(view.Title, "") << "24000150 has no computation, so no option";
}

// "Standard Format" of a claim admitted before the forms date prints its Part V with its own option.
TEST_P(MainWindowReportsRoad, StandardPartVOfAnOlderClaimPrintsItsOwnOption) {
    Seed("UPDATE tbMedActual SET isPTB = 'Y' WHERE IDNum = '11000234'");
    auto& f = Main();
    auto& view = ui::Forms::Get<print::frmView>();
    view.TotalDeduction = "2500";
    f.ssTabMed.Tab(3);
    FillGrid(f.flexMSHList(3), 4, {{"SALAZAR", "11000234", "", ""}});
    std::string file, text;
    ExpectViewer(file, text);
    f.mnuPartVStandard.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(file, "Part5new.rpt");
    EXPECT_TRUE(Has(text, "SALAZAR")) << text;
    EXPECT_FALSE(Has(text, "2,500.00")) << text;
    EXPECT_EQ(view.Title, "Y");
    EXPECT_EQ(app::Shared().CurrentIDNum, "11000234");
}

// The chemotherapy and radiotherapy ledgers cover the admission's own confinement, whatever period another
// report left in the viewer.
TEST_P(MainWindowReportsRoad, LedgersCoverTheAdmissionsOwnConfinement) {
    auto& f = Main();
    auto& view = ui::Forms::Get<print::frmView>();
    struct Case {
        ui::Menu shell::frmMedicare::*item;
        const char* idNum;
        int reportType;
        const char* caption;
    } cases[] = {{&shell::frmMedicare::mnuChemoLedger, "24000147", 3, "CHEMOTHERAPY PATIENT LEDGER"},
                 {&shell::frmMedicare::mnuRadioLedger, "P24000503", 2, "RADIOTHERAPY PATIENT LEDGER"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        view.StartDate = "01/01/2030"; // a period of no session
        view.EndDate = "01/31/2030";
        f.ssTabMed.Tab(0);
        FillGrid(f.flexMSHList(0), 5, {{"PATIENT", "01/01/1970", "", "ACC", c.idNum}});
        (f.*c.item).Click();
        ASSERT_TRUE(view.IsLoaded()) << view.LastFailure;
        EXPECT_EQ(desk.ModelessShown().back(), "frmView");
        EXPECT_EQ(view.Caption(), c.caption);
        EXPECT_EQ(view.ReportType, c.reportType);
        EXPECT_EQ(view.StartDate, app::GetAdmissionDate(c.idNum));
        EXPECT_FALSE(view.EndDate.empty());
        const std::string text = PagesText(*view.Report);
        EXPECT_TRUE(Has(text, c.idNum)) << text;
        EXPECT_TRUE(Has(text, "TOTAL (1 session(s))")) << text;
        view.Unload();
    }
}

// The statement items: each sets its own variant; the maternity statement is the complete one.
TEST_P(MainWindowReportsRoad, StatementItemsSetTheirOwnVariant) {
    auto& f = Main();
    auto& view = ui::Forms::Get<print::frmView>();
    struct Case {
        ui::Menu shell::frmMedicare::*item;
        int reportType;
        bool modal;
        const char* file;
    } cases[] = {{&shell::frmMedicare::mnuPHICSummaryVer2, 5, false, "SOA_Summarized_Columns_PHIC_SPLIT.rpt"},
                 {&shell::frmMedicare::mnuSOAMaternity, 1, true, "SOA_Summarized_Columns_PHIC_New.rpt"},
                 {&shell::frmMedicare::mnu_SOACompleteVer2, 4, true, "SOA_Summarized_Columns_PHIC_New_SPLIT.rpt"},
                 {&shell::frmMedicare::mnuPHICSummaryVer1, 2, false, "SOA_Summarized_Columns_PHIC.rpt"},
                 {&shell::frmMedicare::mnu_SOACompleteVer1, 1, true, "SOA_Summarized_Columns_PHIC_New.rpt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        f.ssTabMed.Tab(0);
        FillGrid(f.flexMSHList(0), 5, {{"PEÑARANDA, MA. LOURDES", "01/01/1970", "", "ACC", "24000098"}});
        std::string file, text;
        if (c.modal) ExpectViewer(file, text);
        (f.*c.item).Click();
        if (!c.modal) {
            ASSERT_TRUE(view.IsLoaded()) << view.LastFailure;
            file = view.Report->Name();
            text = PagesText(*view.Report);
            view.Unload();
        }
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(view.ReportType, c.reportType);
        EXPECT_EQ(file, c.file);
        EXPECT_TRUE(Has(text, "PEÑARANDA")) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, MainWindowReportsRoad, dbtest::Backends(), dbtest::BackendName);

} // namespace
} // namespace printtest
