// The main window's print commands of the selected claim, from the menu item or toolbar button through the
// real viewer to the PDF: each page carries the selected claim's values and none of the claim printed
// before, also while a viewer another command left open is still showing the earlier claim.
#include <gtest/gtest.h>

#include <QString>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "platform/qt/ReportPainter.h"
#include "suite/frmCF4Entry.h"
#include "print/ClaimDoctorPages.h"
#include "print/ClaimForm2.h"
#include "print/MainWindowPrintFixture.h"
#include "print/frmView.h"
#include "shell/MainWindowFixture.h"
#include "shell/frmMedicare.h"
#include "support/Command.h"
#include "support/ListSearch.h"
#include "support/ServerProgram.h"

namespace printtest {
namespace {

namespace fs = std::filesystem;
using print::DoctorPageLayout;
using print::PagesOfDoctors;

// ---- The pages of a claim's doctors (the rule) ------------------------------------------------------

std::vector<std::vector<std::string>> Positions(const print::DoctorPages& p) {
    std::vector<std::vector<std::string>> out;
    for (const auto& page : p.Pages)
        out.push_back({page.DocCount, page.SurCount, page.Anecount, page.Sur2Count});
    return out;
}

TEST(DoctorPages, EachPageShowsPositionsNoEarlierPageShowed) {
    struct Case {
        const char* label;
        std::vector<print::ClaimDoctorRow> doctors;
        DoctorPageLayout layout;
        std::vector<std::vector<std::string>> pages;
        std::vector<std::string> notFitted;
    } cases[] = {
        {"no doctor: one page", {}, DoctorPageLayout::AllCaseRate, {{"1", "2", "3", ""}}, {}},
        {"other roles do not count", {{"C", "CARDIO"}, {"P", "DOC"}}, DoctorPageLayout::AllCaseRate,
         {{"1", "2", "3", ""}}, {}},
        {"three surgeons: three pages",
         {{"P", "A"}, {"P2", "B"}, {"S", "C"}, {"S2", "D"}, {"S3", "E"}},
         DoctorPageLayout::AllCaseRate,
         {{"1", "2", "3", ""}, {"4", "5", "6", ""}, {"9", "10", "11", ""}},
         {}},
        {"a fifth surgeon has no line: named, never a page repeating the fourth",
         {{"S", "A"}, {"S2", "B"}, {"S3", "C"}, {"S4", "D"}, {"S5", "LAST, FIFTH"}},
         DoctorPageLayout::AllCaseRate,
         {{"1", "2", "3", ""}, {"4", "5", "6", ""}, {"9", "10", "11", ""}, {"13", "14", "15", ""}},
         {"LAST, FIFTH (SURGEON 5)"}},
        {"signature form: two physicians, two pages", {{"P", "A"}, {"p2", "B"}}, DoctorPageLayout::SignatureForm,
         {{"1", "2", "3", "5"}, {"4", "10", "6", "14"}}, {}},
        {"signature form: two surgeons a page", {{"S", "A"}, {"S2", "B"}, {"S3", "C"}},
         DoctorPageLayout::SignatureForm, {{"1", "2", "3", "5"}, {"4", "10", "6", "14"}}, {}},
        {"signature form: a third anesthesiologist gets a page without surgeons",
         {{"A", "A"}, {"A2", "B"}, {"A3", "C"}, {"S", "D"}, {"S2", "E"}, {"S3", "F"}, {"S4", "G"}},
         DoctorPageLayout::SignatureForm,
         {{"1", "2", "3", "5"}, {"4", "10", "6", "14"}, {"9", "0", "11", "0"}},
         {}},
        {"signature form: a fifth surgeon or physician is named",
         {{"S5", "S FIVE"}, {"P5", "P FIVE"}},
         DoctorPageLayout::SignatureForm,
         {{"1", "2", "3", "5"}},
         {"S FIVE (SURGEON 5)", "P FIVE (PHYSICIAN 5)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto pages = PagesOfDoctors(c.doctors, c.layout);
        EXPECT_EQ(Positions(pages), c.pages);
        EXPECT_EQ(pages.NotFitted, c.notFitted);
        EXPECT_EQ(print::NotFittedMessage(pages).empty(), c.notFitted.empty());
    }
}

// ---- The commands ----------------------------------------------------------------------------------

// The main window's prints on the embedded demo and on a database server holding it.
class MainWindowPrintsRoad : public testsupport::OnBothBackends<MainWindowPrints> {};

// Parts 3 and 4 of claim A, then of claim B, with and without A's summary left open: each page is its own
// claim's, with its own doctors, room and patient.
TEST_P(MainWindowPrintsRoad, AllCaseRatePartsThreeAndFourCarryTheSelectedClaimOnly) {
    for (bool leftOpen : {false, true}) {
        SCOPED_TRACE(leftOpen ? "a summary left open" : "no viewer open");
        auto& f = Main();
        files.clear();
        texts.clear();
        if (leftOpen) LeaveSummaryOpen(f, "24000150");
        ExpectViewers(2);
        SelectInPatient(f, "24000150", "CASTRO, ELENA");
        f.mnuACRFormat.Click();
        SelectInPatient(f, "24000161", "SORIANO-LIM, BEATRIZ");
        f.mnuACRFormat.Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(files, (std::vector<std::string>{"Part3And4ACR.rpt", "Part3And4ACR.rpt"}));
        for (const char* a : {"24000150", "CASTRO", "DELA CRUZ"})
            EXPECT_TRUE(Has(texts[0], a)) << a << "\n" << texts[0];
        for (const char* b : {"24000161", "SORIANO-LIM", "O'NEIL-PEÑA"})
            EXPECT_TRUE(Has(texts[1], b)) << b << "\n" << texts[1];
        for (const char* a : {"24000150", "CASTRO", "DELA CRUZ"})
            EXPECT_FALSE(Has(texts[1], a)) << a << " of the claim printed before\n" << texts[1];
        EXPECT_EQ(f.sbMedicare.Panels(1).Text(), "");
        EXPECT_EQ(ui::desktop().MousePointer(), ui::vbDefault);
    }
}

// Claim B's three surgeons and a fifth: three pages of its own positions (none repeating), the fifth
// named to the clerk, whatever claim the claim object last opened.
TEST_P(MainWindowPrintsRoad, AllCaseRatePagesComeFromTheClaimsOwnDoctors) {
    Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, DoctorName) VALUES "
         "('24000161', 'D001', 'S2', 1000, 0, 'DELA CRUZ, JUAN M.'), "
         "('24000161', 'D004', 'S3', 1000, 0, 'VILLAREAL, PEDRO'), "
         "('24000161', 'D005', 'S5', 1000, 0, 'MAGSAYSAY, LUIS')");
    auto& f = Main();
    SelectInPatient(f, "24000161", "SORIANO-LIM, BEATRIZ");
    desk.ExpectMsgBox("The form has room for only four doctors of each role; these doctors were not printed:\n"
                      "MAGSAYSAY, LUIS (SURGEON 5)",
                      ui::vbOK);
    std::vector<std::string> surgeons;
    for (int i = 0; i < 3; ++i)
        desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
            surgeons.push_back(v.SurCount);
            ASSERT_TRUE(v.Report) << v.LastFailure;
            texts.push_back(Pdf(*v.Report));
            v.Unload();
        });
    f.mnuACRFormat.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(surgeons, (std::vector<std::string>{"2", "5", "10"}));
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_TRUE(Has(texts[1], "DELA CRUZ")) << texts[1];
    EXPECT_TRUE(Has(texts[2], "VILLAREAL")) << texts[2];
    EXPECT_FALSE(Has(texts[2], "MAGSAYSAY")) << texts[2];
}

// A direct filer's claim has no hospital bill: its own record stands for it, and its page is the direct
// layout with its own hospital number.
TEST_P(MainWindowPrintsRoad, DirectFilersGetTheirPartsThreeAndFourAndPartsFourAndFive) {
    auto& f = Main();
    f.ssTabMed.Tab(4);
    FillGrid(f.flexMSHList(4), 5, {{"ABAD, TEST", "", "", "", "24000001D"}});
    ExpectViewers(1);
    f.mnuACRFormat.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0], "Part3And4ACR_Direct.rpt");
    EXPECT_TRUE(Has(texts[0], "24000001D")) << texts[0];
    auto& view = ui::Forms::Get<print::frmView>();
    EXPECT_EQ(view.RoomID, "DIRECT");
    EXPECT_FALSE(view.HospNum.empty());

    // The signature form's Parts IV and V of the same claim, from the Out-Patient list's row.
    SelectOutPatient(f, "24000001D", "ABAD, TEST");
    ExpectViewers(1);
    f.mnuCSF_4.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[1], "CSFPartIVandV.rpt");
    EXPECT_EQ(view.RoomID, "DIRECT");
    EXPECT_FALSE(view.HospNum.empty());
}

// No bill: the clerk is told, and the pointer and status text are back.
TEST_P(MainWindowPrintsRoad, AClaimWithoutABillSaysSoAndLeavesNoHourglass) {
    auto& f = Main();
    SelectInPatient(f, "24000123", "O'BRIEN, JOHN PAUL");
    Seed("DELETE FROM tbBillDailyBill WHERE IDNum = '24000123'");
    desk.ExpectMsgBox("No bill was found for admission 24000123, so there is nothing to print.", ui::vbOK);
    f.mnuACRFormat.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(f.sbMedicare.Panels(1).Text(), "");
    EXPECT_EQ(ui::desktop().MousePointer(), ui::vbDefault);
}

// A failing statement is said once, with the pointer and status text put back.
TEST_P(MainWindowPrintsRoad, AFailingPrintIsSaidOnceAndRestoresThePointer) {
    auto& f = Main();
    SelectInPatient(f, "24000150", "CASTRO, ELENA");
    // The workstations' server user may not drop a table: the database's owner does it there.
    if (OnServer())
        db::Engine(OwnerAddress()).Exec("DROP TABLE tbMedDoctors");
    else
        Seed("DROP TABLE tbMedDoctors");
    // The first statement that fails is the one the clerk hears of.
    std::string why;
    for (const char* sql : {"Medic_GetDeductionAndPF '24000150'",
                            "Select DocType from Medicare..tbMedDoctors where IDNum = '24000150'"}) {
        try {
            conn->Open(sql);
        } catch (const std::exception& e) {
            why = e.what();
            break;
        }
    }
    ASSERT_FALSE(why.empty());
    desk.ExpectMsgBox("ERROR : " + why, ui::vbOK);
    f.mnuCSF_4.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(f.sbMedicare.Panels(1).Text(), "");
    EXPECT_EQ(ui::desktop().MousePointer(), ui::vbDefault);
}

// The toolbar's itemized statement: the number trimmed once, so the statement holds the claim's charges;
// then claim B's statement holds none of A's.
TEST_P(MainWindowPrintsRoad, ItemizedStatementOfTheSelectedClaim) {
    auto& f = Main();
    f.Show();
    AllRights(true);
    for (bool leftOpen : {false, true}) {
        SCOPED_TRACE(leftOpen ? "a summary left open" : "no viewer open");
        files.clear();
        texts.clear();
        if (leftOpen) LeaveSummaryOpen(f, "24000161");
        SelectInPatient(f, " 24000150", "CASTRO, ELENA");
        f.EnableDisableOptions(0);
        ExpectViewers(2);
        EXPECT_TRUE(f.tbMedicare.UserClickButton(kSoaButton));
        SelectInPatient(f, "24000161", "SORIANO-LIM, BEATRIZ");
        EXPECT_TRUE(f.tbMedicare.UserClickButton(kSoaButton));
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_TRUE(Has(texts[0], "8,650.75")) << texts[0];
        EXPECT_TRUE(Has(texts[1], "9,850.25")) << texts[1];
        EXPECT_FALSE(Has(texts[1], "8,650.75")) << texts[1];
        EXPECT_FALSE(Has(texts[1], "CASTRO")) << texts[1];
        // The work rows are the clerk's own and go once the viewer closes.
        EXPECT_EQ(Scalar("Select count(*) from Medicare..tbMedRepCharges where IDNum in ('24000150', '24000161')"), "0");
    }
}

// The claim forms that are filled from a claim: claim A, then claim B, each with its own values; with no
// row they print nothing (only the Claim Form 1 template prints blank).
TEST_P(MainWindowPrintsRoad, ClaimFormsOfTheSelectedClaimAndNoneWithoutOne) {
    auto& f = Main();
    struct Case {
        ui::Menu shell::frmMedicare::*item;
        const char* file;
        bool blank;
        const char* path; // the command as the clerk finds it in the menus
    } cases[] = {{&shell::frmMedicare::mnu_CF1_Complete, "ClaimForm1Complete.rpt", false, "Claim Form I > Complete"},
                 {&shell::frmMedicare::mnuClaimForm3_NewPCR, "NewClaimForm3PCR_2013.rpt", false,
                  "Claim Form 3 > Claim Form 3 - Rev 2013 > Prt I. Patient's Clinical Record"},
                 {&shell::frmMedicare::mnu_CourseWard, "CourseInTheWard_CF4.rpt", false,
                  "Claim Form 4 > IV. Course In The Ward"},
                 {&shell::frmMedicare::mnuCF4Page1, "ClaimForm4Page1.rpt", false, "Claim Form 4 > CF4 Page 1"},
                 {&shell::frmMedicare::mnu_CF1_Template, "ClaimForm1.rpt", true, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        files.clear();
        texts.clear();
        ExpectViewers(2);
        SelectInPatient(f, "24000150", "CASTRO, ELENA");
        (f.*c.item).Click();
        SelectOutPatient(f, "24000530B", "LOPEZ, RICARDO");
        (f.*c.item).Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ASSERT_EQ(files.size(), 2u);
        EXPECT_EQ(files[1], c.file);
        if (!c.blank) {
            EXPECT_TRUE(Has(texts[0], "CASTRO")) << texts[0];
            EXPECT_TRUE(Has(texts[1], "LOPEZ")) << texts[1];
            EXPECT_FALSE(Has(texts[1], "CASTRO")) << texts[1];
        }
        // The Posted list hands over no claim, though a row is selected there: the template prints blank, a
        // filled form says which lists it works from.
        f.ssTabMed.Tab(4);
        FillGrid(f.flexMSHList(4), 5, {{"PASCUAL", "", "", "", "23004410"}});
        if (c.blank)
            ExpectViewers(1);
        else
            desk.ExpectMsgBox("\"" + std::string(c.path) +
                                  "\" works on a claim of the In-Patient, Out-Patient, Discharge or Computed list: "
                                  "choose the claim's row there first.",
                              ui::vbOK, "Medicare");
        (f.*c.item).Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        // A list it works from, without a row: the clerk is asked for one.
        f.ssTabMed.Tab(0);
        FillGrid(f.flexMSHList(0), 5, {});
        if (c.blank)
            ExpectViewers(1);
        else
            desk.ExpectMsgBox("Please select a patient from the list first.", ui::vbOK);
        (f.*c.item).Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
}

// Claim Form 1 "Complete" of a confined patient who has no claim yet: the member and employer the Claim Form
// 1 entry stored and the admission's patient; once a claim names another member, the claim's.
TEST_P(MainWindowPrintsRoad, ClaimFormOneCompletePrintsWhatTheFormOneEntryStored) {
    auto& f = Main();
    Seed("DELETE FROM tbMedPatient WHERE IDNum = '24000150';"
         "DELETE FROM tbMedRelationship WHERE IDNum = '24000150';"
         "DELETE FROM tbMedForm1 WHERE Idnum = '24000150';"
         "INSERT INTO tbMedForm1 (Idnum, MemberNumber, MemberType, Form1User, employernum) "
         "VALUES ('24000150', '19-000123456-7', '1', 'CLERK', '')");
    ExpectViewers(1);
    SelectInPatient(f, "24000150", "CASTRO, ELENA");
    f.mnu_CF1_Complete.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_EQ(texts.size(), 1u);
    for (const char* shown : {"19-000123456-7", "O'BRIEN, JOHN PAUL REYES", "12 MABINI ST.", "CASTRO", "20-123456789-0"})
        EXPECT_TRUE(Has(texts[0], shown)) << shown << " in " << texts[0];
}

// "Part 4 and 5" of the selected claim with its own insurer's totals, as numbers the report reads whole.
TEST_P(MainWindowPrintsRoad, PartFourAndFiveCarriesTheSelectedClaimsTotals) {
    auto& f = Main();
    app::Shared().CurrentIDNum = "24000161"; // the last claim entered is not the one selected
    SelectInPatient(f, "24000150", "CASTRO, ELENA");
    ExpectViewers(1);
    f.mnuPart4and5.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    auto& view = ui::Forms::Get<print::frmView>();
    EXPECT_EQ(view.IdNum, "24000150");
    EXPECT_EQ(view.TotalPF.find(','), std::string::npos) << view.TotalPF;
    EXPECT_GT(std::stod(view.TotalPF), 1000) << view.TotalPF;
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(Has(texts[0], "24000150")) << texts[0];
}

// Claim Form 2 printing follows an all-case-rate form with Parts 3 and 4 of the claim it printed, not of
// the row the main window shows.
TEST_P(MainWindowPrintsRoad, ClaimFormTwoFollowsWithPartsThreeAndFourOfItsOwnClaim) {
    auto& f = Main();
    SelectInPatient(f, "24000161", "SORIANO-LIM, BEATRIZ");
    ExpectViewers(1);
    ASSERT_TRUE(print::Form2Hooks().PrintACRFormat);
    print::Form2Hooks().PrintACRFormat(" 24000150");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(Has(texts[0], "CASTRO")) << texts[0];
    EXPECT_FALSE(Has(texts[0], "SORIANO-LIM")) << texts[0];
}

// The New and Old layouts: one page of the selected claim each, claim A then claim B; the New layout's
// tables are prepared for the claim; nothing from the Posted list.
TEST_P(MainWindowPrintsRoad, NewAndOldLayoutsPrintTheSelectedClaim) {
    auto& f = Main();
    struct Case {
        ui::Menu shell::frmMedicare::*item;
        int16_t whatReport;
    } cases[] = {{&shell::frmMedicare::mnuNewFormat, 2}, {&shell::frmMedicare::mnuOldFormat, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.whatReport);
        files.clear();
        texts.clear();
        std::vector<int16_t> reports;
        for (int i = 0; i < 2; ++i)
            desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
                reports.push_back(v.WhatReport);
                ASSERT_TRUE(v.Report) << v.LastFailure;
                texts.push_back(Pdf(*v.Report));
                v.Unload();
            });
        SelectInPatient(f, "24000150", "CASTRO, ELENA");
        (f.*c.item).Click();
        SelectOutPatient(f, "24000530B", "LOPEZ, RICARDO");
        (f.*c.item).Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(reports, (std::vector<int16_t>{c.whatReport, c.whatReport}));
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_TRUE(Has(texts[0], "24000150")) << texts[0];
        EXPECT_TRUE(Has(texts[1], "24000530B")) << texts[1];
        EXPECT_FALSE(Has(texts[1], "24000150")) << texts[1];
        // The Posted list's claim is printed by the all-case-rate layout only: no viewer, and the clerk is told
        // which lists the layout works from.
        f.ssTabMed.Tab(4);
        FillGrid(f.flexMSHList(4), 5, {{"PASCUAL", "", "", "", "23004410"}});
        desk.ExpectMsgBox(std::string("\"Form III and IV > ") + (c.whatReport == 2 ? "New" : "Old") +
                              " Format\" works on a claim of the In-Patient, Out-Patient, Discharge or Computed list: "
                              "choose the claim's row there first.",
                          ui::vbOK, "Medicare");
        (f.*c.item).Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
    EXPECT_NE(Scalar("Select count(*) from Medicare..tbMedRepPart34Charges where IDNum = '24000150'"), "0")
        << "the New layout reads the claim's prepared charges";
}

// The viewer's print log names the claim printed from the main window, not the admission entered last.
TEST_P(MainWindowPrintsRoad, ThePrintLogNamesTheClaimPrinted) {
    auto& f = Main();
    app::Shared().CurrentIDNum = "24000161";
    SelectInPatient(f, "24000150", "CASTRO, ELENA");
    Seed("DELETE FROM tbMedLogs");
    desk.OnModal<print::frmView>("frmView", [](print::frmView& v) {
        ASSERT_TRUE(v.Report) << v.LastFailure;
        (void)v.CRViewer1.UserPrintButton();
        v.Unload();
    });
    f.mnuCF4Page2.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    const auto logs = Logs();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0][1], "Print Claim Form 4 Page 2");
    EXPECT_EQ(logs[0][2], "24000150");
}

// The clerk's road of Claim Form 4: from "CF4 Entry" on a row the clerk searched and clicked, through the
// suite's entry window (typed, saved, closed), to what was stored and to the Claim Form 4 pages, which carry
// what was saved on their clinical lines; an admission with nothing saved prints them blank.
TEST_P(MainWindowPrintsRoad, WhatTheClerkSavesInTheClaimForm4EntryIsStoredAndPrinted) {
    auto& f = StartUp();
    auto clickInPatient = [&](const std::string& search, const std::string& idNum) {
        testsupport::SearchList(f, 0, search);
        ui::ListGrid& g = f.flexMSHList(0);
        for (int r = 1; r < g.Rows(); ++r)
            if (rt::Trim(g.TextMatrix(r, 4)) == idNum) return g.UserClickCell(r, 4);
        return false;
    };
    auto printed = [&](ui::Menu& item) {
        texts.clear();
        ExpectViewers(1);
        EXPECT_TRUE(item.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        return texts.empty() ? std::string() : texts[0];
    };
    ASSERT_TRUE(clickInPatient("O'BRIEN", "24000123"));
    const std::string blank = printed(f.mnuCF4Page1);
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

    const std::string page1 = printed(f.mnuCF4Page1);
    for (const char* saved : {"COUGH AND FEVER OF 3 DAYS", "PRODUCTIVE COUGH SINCE MONDAY", "HYPERTENSIVE FOR 10 YEARS",
                              "DYSPNEA ON EXERTION", "CRACKLES RIGHT LOWER LUNG"}) {
        EXPECT_TRUE(Has(page1, saved)) << saved << "\n" << page1;
        EXPECT_FALSE(Has(blank, saved));
    }
    const std::string page2 = printed(f.mnuCF4Page2);
    EXPECT_TRUE(Has(page2, "IV ANTIBIOTICS, AFEBRILE ON DAY 3")) << page2;

    // Another admission has nothing saved: its lines stay blank.
    ASSERT_TRUE(clickInPatient("SANTOS", "24000131"));
    const std::string other = printed(f.mnuCF4Page1);
    EXPECT_TRUE(Has(other, "SANTOS")) << other;
    EXPECT_FALSE(Has(other, "COUGH AND FEVER")) << other;
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(Backends, MainWindowPrintsRoad, dbtest::Backends(), dbtest::BackendName);

} // namespace
} // namespace printtest
