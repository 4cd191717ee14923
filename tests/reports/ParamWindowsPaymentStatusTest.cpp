// The payment-status window: the statement each variant sends, the report and values each hands to its
// viewer, the user's work rows filled for the report and cleared after it, and a failure said with the
// window put back.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "app/Shared.h"
#include "platform/report/Report.h"
#include "print/frmView.h"
#include "print/frmView2.h"
#include "reports/DoctorChoice.h"
#include "reports/ParamWindowsFixture.h"
#include "reports/frmReport.h"
#include "support/ProcSpy.h"
#include "support/ReportText.h"

namespace reportstest {
namespace {

using reports::frmReport;

class PaymentStatusWindow : public ParamWindowFixture<frmReport> {
protected:
    frmReport& Open(int16_t type, bool updated = false, std::string patientType = "") {
        auto& w = Window();
        w.ReportType = type;
        w.isUpdated = updated;
        w.PatientType = std::move(patientType);
        w.DescriptionType = 34;
        w.Load();
        w.period.dpStart.Value(Day(2023, 10, 1));
        w.period.dpEnd.Value(Day(2024, 3, 31));
        return w;
    }
};

// What one Generate sends and hands over, by variant, hospital, "Updated" and "View All Member Type" (the
// second member type, GSIS, chosen).
struct Case {
    int16_t type;
    bool updated;
    bool viewAll;
    const char* client;
    const char* statement; // "" when none is sent
    const char* viewer;
    int16_t whatReport;
    int16_t handedType;
    const char* agency;
    const char* medicType;
    bool clearsRows;
};

class PaymentStatusVariants : public PaymentStatusWindow, public ::testing::WithParamInterface<Case> {};

TEST_P(PaymentStatusVariants, SendsTheFillAndHandsTheReportOver) {
    const Case& c = GetParam();
    app::Shared().ClientName = c.client;
    auto& w = Open(c.type, c.updated, "I");
    w.type.cmbType.UserSelect(1);
    if (c.viewAll) w.type.chkViewAll.UserClick();
    bool shown = false;
    auto look = [&](print::frmView& v) {
        shown = true;
        EXPECT_EQ(v.WhatReport, c.whatReport);
        if (c.whatReport != 17) {
            EXPECT_EQ(v.ReportType, c.handedType);
        }
        EXPECT_EQ(v.StartDate, "10/01/2023");
        EXPECT_EQ(v.EndDate, "03/31/2024");
        EXPECT_EQ(v.Agency, c.agency);
        EXPECT_EQ(v.MedicType, c.medicType);
    };
    if (std::string(c.viewer) == "frmView2")
        ExpectViewer<print::frmView2>("frmView2", look);
    else
        ExpectViewer<print::frmView>("frmView", look);
    w.buttons.cmdGenerate.UserClick();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    std::vector<std::string> expected;
    if (*c.statement) expected.push_back(c.statement);
    if (c.clearsRows) expected.push_back("MedicRep_DeleteUnderPaid 'CLERK'");
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(w.ReportType, c.type) << "the variant stays as the opener set it";
}

INSTANTIATE_TEST_SUITE_P(
    ByVariant, PaymentStatusVariants,
    ::testing::Values(
        Case{1, false, false, "DEMO", "MedicRep_GetUnderPaid '10/01/2023','03/31/2024','2','CLERK'", "frmView", 5, 1,
             "GSIS", "2", true},
        Case{1, false, true, "DEMO", "MedicRep_GetUnderPaidAll '10/01/2023','03/31/2024','2','CLERK'", "frmView", 5, 1,
             "ALL", "0", true},
        // The fully-paid list and the Updated lists have no form for every member type: they are sent "0",
        // every type, so their rows are those the viewer heads "ALL".
        Case{3, false, true, "DEMO", "MedicRep_GetFullyPaid '10/01/2023','03/31/2024','0','CLERK'", "frmView", 5, 3,
             "ALL", "0", true},
        Case{2, true, true, "DEMO", "MedicRep_GetOverPaidUpdated '10/01/2023','03/31/2024','0','CLERK'", "frmView", 5, 2,
             "ALL", "0", true},
        Case{4, true, false, "DEMO", "MedicRep_GetUnPaidUpdated '10/01/2023','03/31/2024','2','CLERK'", "frmView", 5, 4,
             "GSIS", "2", true},
        Case{4, false, false, "DUQ", "MedicRep_GetUnPaid '10/01/2023','03/31/2024','2','CLERK'", "frmView2", 6, 4,
             "GSIS", "2", true},
        // Every member type is "0" at the six hospitals too.
        Case{1, false, true, "RUJ", "MedicRep_GetUnderPaidAll '10/01/2023','03/31/2024','2','CLERK'", "frmView", 5, 1,
             "ALL", "0", true},
        // Denied claims: every member type is its own list; nothing filled, nothing cleared.
        Case{6, false, false, "DEMO", "", "frmView", 5, 6, "GSIS", "2", false},
        Case{6, false, true, "DEMO", "", "frmView", 5, 8, "ALL", "0", false},
        Case{7, false, false, "DEMO", "", "frmView", 5, 7, "GSIS", "2", true},
        // The receivable has no member-type choice (its period lies over it): the first type stays.
        Case{9, false, false, "DEMO", "", "frmView", 5, 9, "SSS", "1", false},
        Case{14, false, false, "YQB", "", "frmView2", 8, 14, "GSIS", "2", false},
        Case{15, false, true, "GEBA", "", "frmView2", 9, 15, "ALL", "0", false},
        // The main viewer has no report of these at any hospital: the second viewer's lists serve all.
        Case{14, false, false, "DEMO", "", "frmView2", 8, 14, "GSIS", "2", false},
        Case{20, false, true, "DEMO", "", "frmView2", 25, 20, "ALL", "0", false},
        Case{19, false, false, "TOLVA", "", "frmView2", 24, 19, "GSIS", "2", false},
        Case{16, false, false, "DEMO", "", "frmView2", 17, 0, "GSIS", "2", false}));

TEST_F(PaymentStatusWindow, DoctorsReceivablePassesTheDoctorOnlyWhenPerDoctorIsTicked) {
    auto& w = Open(11, false, "I");
    EXPECT_TRUE(w.chkPerDoctor.Visible());
    EXPECT_FALSE(w.txtDoctorID.Enabled());
    ExpectViewer<print::frmView>("frmView", [](print::frmView& v) {
        EXPECT_EQ(v.DoctorID, "0");
        EXPECT_EQ(v.Category, "2");
        EXPECT_EQ(v.PatientName, "I");
        // "0" is every doctor: the receivable lists them.
        ASSERT_TRUE(v.Report) << v.LastFailure;
        EXPECT_NE(testsupport::PageText(v.Report->Render()).find("DELA CRUZ"), std::string::npos)
            << testsupport::PageText(v.Report->Render());
    });
    w.buttons.cmdGenerate.UserClick();

    w.chkPerDoctor.UserClick();
    ASSERT_TRUE(w.txtDoctorID.Enabled());
    w.txtDoctorID.Text("D001");
    w.cmdDoctor.UserClick();
    EXPECT_EQ(w.txtDoctor.Text().substr(0, 9), "DELA CRUZ");
    ExpectViewer<print::frmView>("frmView", [](print::frmView& v) {
        EXPECT_EQ(v.DoctorID, "D001");
        EXPECT_EQ(v.Category, "1");
    });
    w.buttons.cmdGenerate.UserClick();

    // A code typed after the look-up that names no doctor: said, and no report for another doctor.
    w.txtDoctorID.Text("D999");
    desk.ExpectMsgBox(reports::kNoSuchDoctorMessage, ui::vbOK);
    const auto shownBefore = desk.ModalShown().size();
    w.buttons.cmdGenerate.UserClick();
    EXPECT_EQ(desk.ModalShown().size(), shownBefore);
    EXPECT_EQ(w.txtDoctor.Text(), "");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(PaymentStatusWindow, CaptionAndControlsFollowTheVariant) {
    EXPECT_EQ(Open(1).Caption(), "UnderPaid Report");
    Window().Unload();
    auto& w = Open(16);
    EXPECT_EQ(w.Caption(), "Patient List With Tracking Number");
    EXPECT_FALSE(w.type.chkViewAll.Enabled());
    EXPECT_FALSE(w.chkPerDoctor.Visible());
    w.Unload();
    EXPECT_EQ(Open(9).period.Period.Top(), 120);
}

// The user's rows are there while the report is shown and gone once it closes; another clerk's rows
// stay.
TEST_F(PaymentStatusWindow, WorkRowsLiveWhileTheReportIsShown) {
    conn->Execute("MedicRep_GetOverPaidAll '10/01/2023','03/31/2024','1','SUPER'");
    auto& w = Open(4);
    w.type.cmbType.UserSelect(5); // type 6: 23004598 and 24000066 unpaid
    int during = -1;
    ExpectViewer<print::frmView>("frmView", [&](print::frmView& v) {
        during = Rows("tbMedRepPaymentStatus", "CLERK");
        EXPECT_TRUE(v.Report) << v.LastFailure;
    });
    w.buttons.cmdGenerate.UserClick();
    EXPECT_EQ(during, 2);
    EXPECT_EQ(Rows("tbMedRepPaymentStatus", "CLERK"), 0);
    EXPECT_EQ(Rows("tbMedRepPaymentStatus", "SUPER"), 2);
}

TEST_F(PaymentStatusWindow, AFailedFillIsSaidAndTheWindowIsPutBack) {
    testsupport::ProcSpy spy("MedicRep_GetUnderPaid", "the work table is locked");
    auto& w = Open(1);
    desk.ExpectMsgBox(std::string(reports::ReportParameterFrame::kFailurePrefix) + "the work table is locked", ui::vbOK);
    w.buttons.cmdGenerate.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(desk.ModalShown().empty()) << "no report after a failed fill";
    EXPECT_EQ(ui::desktop().MousePointer(), ui::vbDefault);
    EXPECT_TRUE(w.buttons.cmdGenerate.Enabled());
    EXPECT_TRUE(w.buttons.cmdClose.Enabled());
}

TEST_F(PaymentStatusWindow, APeriodEndingBeforeItStartsSendsNothing) {
    auto& w = Open(2);
    w.period.dpStart.Value(Day(2024, 3, 31));
    w.period.dpEnd.Value(Day(2024, 3, 1));
    desk.ExpectMsgBox(reports::ReportParameterFrame::kPeriodMessage, ui::vbOK);
    w.buttons.cmdGenerate.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(desk.ModalShown().empty());
}

TEST_F(PaymentStatusWindow, TypingInTheMemberTypeChangesNothing) {
    auto& w = Open(1);
    w.type.cmbType.UserSelect(2);
    int key = 'X';
    w.type.cmbType.KeyPress(key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(w.type.cmbType.ListIndex(), 2);
}

} // namespace
} // namespace reportstest
