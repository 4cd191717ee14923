// The logbook window: what each report variant hands to its viewer, the daily work table it fills and
// empties, the member-type and patient choices, and a failure on the way.
#include <gtest/gtest.h>

#include <string>

#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "suite/Components.h"
#include "suite/CurrentUser.h"
#include "print/frmView2.h"
#include "print/frmView3.h"
#include "print/frmViewExport.h"
#include "reports/ReportFixture.h"
#include "reports/frmReportOthers.h"
#include "shell/WindowCatalogue.h"
#include "support/ProcSpy.h"

namespace reportstest {
namespace {

using reports::frmReportOthers;

// The tests open one report window for a variant number, press Generate and look at the viewer
// from a handler that desk runs while the viewer is up. That handler runs inside the click, so a
// test registers it, or the message it expects, before UserClick. Afterwards desk.Done() tells
// whether an expected window or message failed to come, and desk.Pending() names it. Window()
// hands back the same window throughout a test, so a test that changes the variant unloads it
// first.
class ReportOthersTest : public ReportFixture<frmReportOthers> {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        shell::RegisterWindows(); // the fixture emptied the catalogue
    }
    // The window opened for a variant, shown, with the demo period March 2024 picked.
    frmReportOthers& OpenFor(int type) {
        auto& w = Window();
        // Set before Show, because loading lays out the caption, the period height and the patient
        // options by this number.
        w.ReportType = static_cast<int16_t>(type);
        w.Show();
        // The picked period is the whole first quarter, 1 January to 31 March 2024. Viewers get it
        // as 01/01/2024 and 03/31/2024; the SQL counts below express it as DcrDate >= '2024-01-01'
        // and < '2024-04-01'.
        EXPECT_TRUE(w.dpStart.UserSetValue(rt::DateTime::FromParts(2024, 1, 1)));
        EXPECT_TRUE(w.dpEnd.UserSetValue(rt::DateTime::FromParts(2024, 3, 31)));
        return w;
    }
    // Scalar answers with text, hence the stoi. The id goes into the SQL as it stands, so it must
    // hold no quote.
    int DailyRows(const std::string& user) {
        return std::stoi(Scalar("SELECT count(*) FROM tbMedRepDaily WHERE UserID = '" + user + "'"));
    }
};

// Variant, viewer, its report number (the export viewer's as digits), and what else it must be given.
struct Handed {
    int Type;
    const char* Viewer;
    int Number;
    int Variant = -1; // the viewer's ReportType; -1 not checked
    // Null leaves the title unchecked, so a row without one passes whatever title the viewer
    // carries. CaptionName works the same way.
    const char* Title = nullptr;
    const char* CaptionName = nullptr;
    bool Period = true;
};

// Several variants share a report number and differ in the rest: 13, 17 and 60 all give frmView
// report 49 with ReportType 3, told apart by the titles "1", "2" and "ALL". Numbers count per
// viewer, so 42 stands under both frmView2 and frmViewExport. The fields are filled by position;
// rows 14 and 28 spell out -1 just to reach the title. Variants that need a fill, a choice or a
// refusal, such as 4, 44 or 48, have tests of their own.
const Handed kHanded[] = {
    {2, "frmView2", 31},
    {3, "frmView", 9},
    {6, "frmView", 16},
    {7, "frmView", 19},
    {8, "frmView", 28},
    {9, "frmView", 32},
    {10, "frmView", 33},
    {11, "frmView", 36},
    {13, "frmView", 49, 3, "1", "UNACTED CLAIMS"},
    {14, "frmView", 47, -1, "UNTAGGED CLAIMS"},
    {15, "frmView", 49, 2, "1", "UNPRINTED CLAIMS"},
    {16, "frmView", 49, 2, "2", "UNPRINTED CLAIMS"},
    {17, "frmView", 49, 3, "2", "UNACTED CLAIMS"},
    {18, "frmView", 50, 3},
    {19, "frmView", 59},
    {20, "frmView", 63},
    {21, "frmView", 68, 1},
    {22, "frmView", 68, 2},
    {23, "frmView", 68, 3},
    {24, "frmView", 70, 1},
    {25, "frmView", 70, 2},
    {26, "frmView", 71},
    {27, "frmView2", 12},
    {28, "frmView2", 5, -1, "UNRECEIVED CLAIMS"},
    {30, "frmView2", 20},
    {32, "frmView3", 1},
    {34, "frmView3", 2},
    {35, "frmView3", 3},
    {36, "frmView3", 4},
    {37, "frmView3", 5},
    {41, "frmView3", 10},
    {45, "frmView", 75},
    {46, "frmView2", 33},
    {47, "frmView2", 34},
    {52, "frmView2", 41},
    {53, "frmView2", 42},
    {54, "frmView2", 43},
    {55, "frmViewExport", 44},
    {56, "frmView2", 45},
    {57, "frmViewExport", 40},
    {58, "frmViewExport", 42},
    {59, "frmViewExport", 46},
    {60, "frmView", 49, 3, "ALL", "UNACTED CLAIMS"},
};

TEST_F(ReportOthersTest, EachVariantHandsItsReportAndPeriodToItsViewer) {
    for (const Handed& h : kHanded) {
        SCOPED_TRACE("ReportType " + std::to_string(h.Type));
        auto& w = OpenFor(h.Type);
        // Tells for this very row whether its viewer came up; desk.Done() is asked just once,
        // after the loop.
        bool shown = false;
        desk.OnModal(h.Viewer, [&](ui::Form& f) {
            shown = true;
            // A cast to a reference throws when the form is no frmView, so this also requires
            // frmView2, frmView3 and the export viewer to be kinds of frmView.
            auto& v = dynamic_cast<print::frmView&>(f);
            // The export viewer has a WhatReport of its own, held as text. It must be read through
            // the derived type: variant 55 expects "44" there, whereas variant 56 expects the
            // number 45 on frmView2.
            if (auto* e = dynamic_cast<print::frmViewExport*>(&f))
                EXPECT_EQ(e->WhatReport, std::to_string(h.Number));
            else
                EXPECT_EQ(v.WhatReport, h.Number);
            EXPECT_EQ(v.StartDate, "01/01/2024");
            EXPECT_EQ(v.EndDate, "03/31/2024");
            if (h.Variant >= 0) {
                EXPECT_EQ(v.ReportType, h.Variant);
            }
            if (h.Title) {
                EXPECT_EQ(v.Title, h.Title);
            }
            if (h.CaptionName) {
                EXPECT_EQ(v.CaptionName, h.CaptionName);
            }
            EXPECT_TRUE(v.LastFailure.empty()) << v.LastFailure;
            // Unloading ends the viewer's turn; the test for IsLoaded spares one that is already
            // gone.
            if (f.IsLoaded()) f.Unload();
        });
        w.cmdGenerate.UserClick();
        EXPECT_TRUE(shown);
        EXPECT_TRUE(w.IsLoaded()); // ready for the next report
        EXPECT_EQ(ui::desktop().MousePointer(), ui::vbDefault);
        // Without this the next row would meet a window still laid out for the previous variant.
        w.Unload();
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(ReportOthersTest, TheMonthlyReportsTakeTheEndDateAsTheirMonth) {
    // The three-month period tells the two dates apart: a month taken from the start date would
    // read 01/01/2024.
    auto& w = OpenFor(21);
    ExpectViewer<print::frmView>("frmView", [](print::frmView& v) { EXPECT_EQ(v.Month, "03/31/2024"); });
    w.cmdGenerate.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Reports that read a member type or a user get them from this run, never from the report before.
TEST_F(ReportOthersTest, ThePaymentSummaryCoversEveryMemberTypeAndTheMachineFeeTheUser) {
    // Forms::Get returns the same viewer the report will show, so these values stand in for
    // leftovers of an earlier run. If the window failed to set its own, the handlers would see
    // "3", "OWWA" and "SUPER" instead of "0", "ALL" and "CLERK".
    auto& view = ui::Forms::Get<print::frmView>();
    view.MedicType = "3";
    view.Agency = "OWWA";
    auto& view2 = ui::Forms::Get<print::frmView2>();
    view2.UserID = "SUPER";
    auto& w = OpenFor(5);
    ExpectViewer<print::frmView>("frmView", [](print::frmView& v) {
        EXPECT_EQ(v.WhatReport, 13);
        EXPECT_EQ(v.MedicType, "0");
        EXPECT_EQ(v.Agency, "ALL");
    });
    w.cmdGenerate.UserClick();
    w.Unload();
    auto& w42 = OpenFor(42);
    ExpectViewer<print::frmView2>("frmView2", [](print::frmView2& v) {
        EXPECT_EQ(v.WhatReport, 32);
        EXPECT_EQ(v.UserID, "CLERK");
    });
    w42.cmdGenerate.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(ReportOthersTest, TheTransmittalListTakesTheMemberTypeShownAndThePatients) {
    auto& w = OpenFor(44);
    w.frmMedType.Visible(true);
    // A type of its own, then the patients.
    ASSERT_TRUE(w.cmbType.UserSelect(3)); // INDIGENT
    ASSERT_TRUE(w.optOptIn.UserClick());
    ExpectViewer<print::frmView>("frmView", [](print::frmView& v) {
        EXPECT_EQ(v.WhatReport, 74);
        EXPECT_EQ(v.strMedicareType, "4");
        EXPECT_EQ(v.strPatientType, "A");
    });
    w.cmdGenerate.UserClick();
    EXPECT_EQ(w.MedicareTypeIndex, 4);

    // A type outside the list's seven: said, and no list of the type picked before.
    Seed("INSERT INTO tbMedType (Code, Name) VALUES (8, 'LIFETIME')");
    auto& s = app::Shared();
    // The box is filled from the shared list, not straight from the table. The new type appears
    // after the list has connected again and the window has been loaded again, hence the Unload
    // and Show that follow.
    ASSERT_TRUE(s.MedicareTypeList->Connect(s.CurrentUser->SQLConnection().ConnectionString()));
    w.Unload();
    w.Show();
    w.frmMedType.Visible(true);
    ASSERT_EQ(w.cmbType.ListCount(), 8);
    // Row 7 is the eighth entry, LIFETIME with code 8.
    ASSERT_TRUE(w.cmbType.UserSelect(7));
    ASSERT_TRUE(w.optOut.UserClick());
    desk.ExpectMsgBox("The Monthly Transmittal List is not kept for the member type \"LIFETIME\".\n"
                      "Please choose another member type.",
                      ui::vbOK);
    w.cmdGenerate.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    // The one viewer counted is that of the INDIGENT report; the refused run added none.
    EXPECT_EQ(desk.ModalShown().size(), 1u);
}

TEST_F(ReportOthersTest, TheMembershipReportsTakeTheChosenTypeAndTheAgingByPeriodEveryType) {
    for (int type : {38, 39, 40}) {
        SCOPED_TRACE(type);
        auto& w = OpenFor(type);
        ASSERT_TRUE(w.frmMedType.Visible());
        ASSERT_TRUE(w.cmbType.UserSelect(2));
        ExpectViewer<print::frmView3>("frmView3", [type](print::frmView3& v) {
            // The three variants follow one another in the viewer too: 38 gives report 6, 39 gives
            // 7 and 40 gives 8. Row 2 of the type box arrives as ReportType 3.
            EXPECT_EQ(v.WhatReport, type - 32);
            EXPECT_EQ(v.ReportType, 3);
        });
        w.cmdGenerate.UserClick();
        w.Unload();
    }
    auto& w = OpenFor(51);
    // With the type frame hidden there is no choice to pass on, and the viewer must get "0" and
    // "ALL", which stand for all types.
    w.frmMedType.Visible(false);
    ExpectViewer<print::frmView2>("frmView2", [](print::frmView2& v) {
        EXPECT_EQ(v.WhatReport, 40);
        EXPECT_EQ(v.strMedicareType, "0");
        EXPECT_EQ(v.strMedNameType, "ALL");
    });
    w.cmdGenerate.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(ReportOthersTest, ThePackageReportsTakeTheTrimmedReferenceAndNoPeriod) {
    for (int type : {48, 49}) {
        SCOPED_TRACE(type);
        auto& w = OpenFor(type);
        w.frmRefnum.Visible(true);
        // A period an earlier report gave the viewer is not this report's: none reaches it.
        auto& v2 = ui::Forms::Get<print::frmView2>();
        // The planted date equals the one OpenFor picks in the window, so the empty StartDate
        // expected below rules out both sources: the viewer's old value and the window's own
        // period.
        v2.StartDate = "01/01/2024";
        // The blanks at both ends must be gone when the reference reaches the viewer.
        w.txtRefnum.Text("  OR-884512 ");
        ExpectViewer<print::frmView2>("frmView2", [type](print::frmView2& v) {
            EXPECT_EQ(v.WhatReport, type == 48 ? 35 : 36);
            EXPECT_EQ(v.mvarPackageRefnum, "OR-884512");
            EXPECT_EQ(v.StartDate, "");
        });
        w.cmdGenerate.UserClick();
        w.Unload();
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(ReportOthersTest, APackageReportWithoutAReferenceIsRefused) {
    for (int type : {48, 49}) {
        auto& w = OpenFor(type);
        w.frmRefnum.Visible(true);
        // Blanks alone count as no reference, which a plain test for an empty text would miss.
        w.txtRefnum.Text("   ");
        desk.ExpectMsgBox("Enter the Refnum/OR number.", ui::vbOK);
        w.cmdGenerate.UserClick();
        w.Unload();
    }
    // Message boxes are not counted among the modal windows, so this stays empty although two
    // boxes were shown.
    EXPECT_TRUE(desk.ModalShown().empty());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(ReportOthersTest, AMembershipReportWithoutMemberTypesIsRefused) {
    Seed("DELETE FROM tbMedType");
    auto& s = app::Shared();
    // The shared list has to be read again after the delete and before the window opens; otherwise
    // the box would still offer the old types.
    ASSERT_TRUE(s.MedicareTypeList->Connect(s.CurrentUser->SQLConnection().ConnectionString()));
    auto& w = OpenFor(38); // opens although the list is empty
    EXPECT_EQ(w.cmbType.ListCount(), 0);
    desk.ExpectMsgBox("Please choose a member type.", ui::vbOK);
    w.cmdGenerate.UserClick();
    EXPECT_TRUE(desk.ModalShown().empty());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(ReportOthersTest, UntransmittedByDateRangeTakesThePatientLetter) {
    struct Pick {
        // A pointer to member lets the table name a button of the window before any window is at
        // hand; w.*p.option below applies it.
        ui::OptionButton frmReportOthers::*option;
        const char* letter;
    } picks[] = {{&frmReportOthers::optOptIn, "A"}, {&frmReportOthers::optOut, "B"}, {&frmReportOthers::optAll, "C"}};
    // Opened once for the three picks, so a letter left from the pick before would show up as a
    // wrong one.
    auto& w = OpenFor(50);
    for (const auto& p : picks) {
        ASSERT_TRUE((w.*p.option).UserClick());
        ExpectViewer<print::frmView2>("frmView2", [&](print::frmView2& v) { EXPECT_EQ(v.strtype, p.letter); });
        w.cmdGenerate.UserClick();
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(ReportOthersTest, TheLedgerAndTheAvailmentsTakeTheOpenersValues) {
    auto& w = Window();
    // Set on the window before it is shown, as an opener would do. The value has to survive
    // loading and reach the viewer.
    w.IdNum = "24000061";
    auto& l = OpenFor(29);
    ExpectViewer<print::frmView2>("frmView2", [](print::frmView2& v) {
        EXPECT_EQ(v.WhatReport, 19);
        EXPECT_EQ(v.IdNum, "24000061");
        EXPECT_EQ(v.strtype, "1");
        EXPECT_EQ(v.Title, "HEMODIALYSIS REPORTS");
    });
    l.cmdGenerate.UserClick();
    l.Unload();
    // Written by window and property name, which needs the catalogue that SetUp fills again. The
    // number 3 must reach the viewer as the text "3".
    shell::WindowCatalogue::Let("frmReportOthers", "PatientType", 3);
    auto& a = OpenFor(43);
    ExpectViewer<print::frmView3>("frmView3", [](print::frmView3& v) {
        EXPECT_EQ(v.WhatReport, 20);
        EXPECT_EQ(v.PatientType, "3");
    });
    a.cmdGenerate.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(ReportOthersTest, ClaimStatusOpensTheListWithThePeriodThenCloses) {
    auto& w = OpenFor(12);
    // This variant shows a window of claims instead of a report viewer, so its period is read back
    // by name from the catalogue while that window is open. The hourglass must be gone by then,
    // since the user works in the list.
    desk.OnModal("frmStatusofClaims", [](ui::Form& f) {
        EXPECT_EQ(shell::WindowCatalogue::Get("frmStatusofClaims", "StartDate").Text(), "01/01/2024");
        EXPECT_EQ(shell::WindowCatalogue::Get("frmStatusofClaims", "EndDate").Text(), "03/31/2024");
        EXPECT_EQ(ui::desktop().MousePointer(), ui::vbDefault);
        f.Unload();
    });
    w.cmdGenerate.UserClick();
    // The other variants leave the window open for the next report; this one closes it.
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(ReportOthersTest, AVariantWithoutAReportDoesNothing) {
    // One number below the table's range, one in a gap inside it and one above it. Generate must
    // pass over them without a viewer or a message.
    for (int type : {0, 33, 61}) {
        auto& w = OpenFor(type);
        w.cmdGenerate.UserClick();
        EXPECT_TRUE(w.IsLoaded());
        w.Unload();
    }
    EXPECT_TRUE(desk.ModalShown().empty());
    EXPECT_TRUE(desk.MessageBoxes().empty());
}

TEST_F(ReportOthersTest, APeriodThatEndsBeforeItStartsGetsAMessageAndNoReport) {
    testsupport::ProcSpy fill("MedicRep_DailyMedicareActual");
    auto& w = OpenFor(4);
    // The end stays at 31 March, so the period is wrong by a single day. The check has to come
    // before the fill, which the spy's empty call list proves.
    ASSERT_TRUE(w.dpStart.UserSetValue(rt::DateTime::FromParts(2024, 4, 1)));
    desk.ExpectMsgBox(reports::ReportParameterFrame::kPeriodMessage, ui::vbOK);
    w.cmdGenerate.UserClick();
    EXPECT_TRUE(fill.calls.empty());
    EXPECT_TRUE(desk.ModalShown().empty());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The daily deductions: the user's rows for the period while the report is shown, none after; another
// user's rows are never touched, and rows an earlier failed run left are replaced.
TEST_F(ReportOthersTest, TheDailyDeductionsFillTheUsersRowsForTheReportOnly) {
    // Two rows with different fates: CLERK's STALE row must be gone when the report is shown, and
    // SUPER's row must still be there at the end.
    Seed("INSERT INTO tbMedRepDaily (UserID, IDNum, Total) VALUES ('SUPER', 'X1', 10), ('CLERK', 'STALE', 99)");
    // The upper bound is the day after the period and is excluded, so a discharge at any hour of
    // 31 March counts.
    const std::string expected = Scalar(
        "SELECT count(*) FROM tbMedPatient C JOIN tbMedActual A ON A.IDNum = C.IDNum "
        "WHERE C.DcrDate >= '2024-01-01' AND C.DcrDate < '2024-04-01'");
    // Guards against an empty demo period, where comparing 0 with 0 would prove nothing.
    ASSERT_GT(std::stoi(expected), 0) << "the demo period has computed claims";
    // isnull keeps a claim with one missing amount in the sum; a null in the addition would make
    // the whole row null, and sum would skip it. Both sides are rounded to two places because they
    // are compared as text.
    const std::string hospitalBill = Scalar(
        "SELECT round(sum(isnull(A.MedRoomBoard,0) + isnull(A.MedDrug,0) + isnull(A.MedOthers,0) + "
        "isnull(A.MedOR,0)), 2) FROM tbMedPatient C JOIN tbMedActual A ON A.IDNum = C.IDNum "
        "WHERE C.DcrDate >= '2024-01-01' AND C.DcrDate < '2024-04-01'");
    // Given just a name, the spy records the calls while the procedure still does its work, as the
    // row counts below show.
    testsupport::ProcSpy fill("MedicRep_DailyMedicareActual");
    testsupport::ProcSpy remove("MedicRep_DeleteDailyMedicare");
    auto& w = OpenFor(4);
    ExpectViewer<print::frmView>("frmView", [&](print::frmView& v) {
        EXPECT_EQ(v.WhatReport, 12);
        EXPECT_EQ(v.UserID, "CLERK");
        // The rows are counted while the viewer is open, since they are deleted once it has
        // closed.
        EXPECT_EQ(std::to_string(DailyRows("CLERK")), expected);
        EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedRepDaily WHERE IDNum = 'STALE'"), "0");
        EXPECT_EQ(Scalar("SELECT round(sum(HospitalBill), 2) FROM tbMedRepDaily WHERE UserID = 'CLERK'"),
                  hospitalBill);
        // Each row's total is its hospital bill and professional fee.
        EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedRepDaily WHERE UserID = 'CLERK' AND "
                         "abs(Total - HospitalBill - PF) > 0.001"),
                  "0");
    });
    w.cmdGenerate.UserClick();
    ASSERT_EQ(fill.calls.size(), 1u);
    EXPECT_EQ(fill.calls[0][0].Text(), "01/01/2024");
    EXPECT_EQ(fill.calls[0][1].Text(), "03/31/2024");
    EXPECT_EQ(fill.calls[0][2].Text(), "CLERK");
    // One call serves the whole run, although CLERK's rows go twice: the stale one before the
    // viewer opens and the report's own afterwards.
    ASSERT_EQ(remove.calls.size(), 1u);
    EXPECT_EQ(remove.calls[0][0].Text(), "CLERK");
    EXPECT_EQ(DailyRows("CLERK"), 0);
    EXPECT_EQ(DailyRows("SUPER"), 1);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(ReportOthersTest, TheDeductionsClaimsReportFillsEveryClaimOfThePeriod) {
    // Counted from tbMedPatient alone, without the join to tbMedActual that the daily deductions
    // use, so a claim with no computed amounts must get its row too.
    const std::string expected = Scalar(
        "SELECT count(*) FROM tbMedPatient WHERE DcrDate >= '2024-01-01' AND DcrDate < '2024-04-01'");
    auto& w = OpenFor(1);
    ExpectViewer<print::frmView2>("frmView2", [&](print::frmView2& v) {
        EXPECT_EQ(v.WhatReport, 31);
        EXPECT_EQ(v.UserID, "CLERK");
        EXPECT_EQ(std::to_string(DailyRows("CLERK")), expected);
    });
    w.cmdGenerate.UserClick();
    EXPECT_EQ(DailyRows("CLERK"), 0);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(ReportOthersTest, AFailedFillIsSaidAndTheWindowIsUsableAgain) {
    // The second argument makes the procedure fail with this text, which must come back in the
    // message after the frame's prefix. The box is titled with the window's caption for variant 4.
    testsupport::ProcSpy fill("MedicRep_DailyMedicareActual", "Lock request time out period exceeded.");
    auto& w = OpenFor(4);
    desk.ExpectMsgBox(std::string(reports::ReportParameterFrame::kFailurePrefix) +
                          "Lock request time out period exceeded.",
                      ui::vbOK, "Daily Medicare Deductions");
    w.cmdGenerate.UserClick();
    EXPECT_TRUE(desk.ModalShown().empty());
    // A failure must restore what Generate changed for the run: the pointer and both buttons.
    EXPECT_EQ(ui::desktop().MousePointer(), ui::vbDefault);
    EXPECT_TRUE(w.cmdGenerate.Enabled());
    EXPECT_TRUE(w.cmdClose.Enabled());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(ReportOthersTest, OpeningLaysTheWindowOutForItsVariant) {
    struct Layout {
        int Type;
        const char* Caption;
        bool ShortPeriod;
    } layouts[] = {{1, "Medicare Deductions/Claims", false}, {4, "Daily Medicare Deductions", false},
                   {13, "Unacted Claims", true},            {14, "Untagged Claims", true},
                   {16, "Unprinted Claims", true},          {28, "Unreceived Claims", true},
                   {60, "Unacted Claims", true},            {19, "Medicare Logbook", false}};
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.Type);
        auto& w = OpenFor(l.Type);
        EXPECT_EQ(w.Caption(), l.Caption);
        EXPECT_EQ(w.Period.Height(), l.ShortPeriod ? frmReportOthers::kShortPeriod : frmReportOthers::kFullPeriod);
        // The window is reused from case to case, so this also shows that loading sets the patient
        // choice back to ALL, letter "C".
        EXPECT_TRUE(w.optAll.Value());
        EXPECT_EQ(w.PatientScopeLetter, "C");
        w.Unload();
    }
}

// IN/OUT/ALL are offered only where the report applies the choice: the daily deductions list every
// patient, so choosing OUT there would print in-patients under it. The type box is read by no variant.
TEST_F(ReportOthersTest, ThePatientOptionsShowOnlyWhereTheReportAppliesThem) {
    struct Case {
        int Type;
        bool Options;
    } cases[] = {{4, false}, {1, false}, {3, false}, {13, false}, {44, true}, {50, true}, {4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type);
        auto& w = OpenFor(c.Type);
        EXPECT_EQ(w.optOptIn.Visible(), c.Options);
        EXPECT_EQ(w.optOut.Visible(), c.Options);
        EXPECT_EQ(w.optAll.Visible(), c.Options);
        EXPECT_FALSE(w.fraType.Visible());
        w.Unload();
    }
}

} // namespace
} // namespace reportstest
