// The period windows of deductions and receivables: the daily deductions and the other reports of the
// "Medicare Logbook" window, the lists by patient type, the possible benefits, the underpayment by
// company and the claims register summary.
#include <gtest/gtest.h>

#include "app/Shared.h"
#include "print/frmView.h"
#include "print/frmView2.h"
#include "print/frmView3.h"
#include "reports/ParamWindowsFixture.h"
#include "reports/PatientTypeChoice.h"
#include "reports/frmReportCompany.h"
#include "reports/frmReportMonthMember.h"
#include "reports/frmReportNew.h"
#include "reports/frmReportOthersNew.h"
#include "reports/frmReportWPatienttype.h"
#include "support/ProcSpy.h"

namespace reportstest {
namespace {

using namespace reports;

// ---- "Medicare Logbook": fifteen reports ----

struct OthersCase {
    // The report the opener picks, 1 to 15. It must be in ReportType before Load.
    int16_t type;
    const char* viewer;
    // The number has a meaning only together with the viewer: 11 is expected of frmView2 for
    // reports 9 to 11 and of frmView3 for report 14.
    int16_t whatReport;
    const char* fill; // procedure sent before the viewer ("" for none)
    // An empty title means that the title is not checked, not that the viewer must have none.
    const char* title;
};

class OthersNewWindow : public ParamWindowFixture<frmReportOthersNew>, public ::testing::WithParamInterface<OthersCase> {
protected:
    frmReportOthersNew& Open(int16_t type) {
        auto& w = Window();
        w.ReportType = type;
        w.Load();
        w.period.dpStart.Value(Day(2024, 1, 1));
        w.period.dpEnd.Value(Day(2024, 3, 31));
        return w;
    }
};

TEST_P(OthersNewWindow, HandsThePeriodToItsReport) {
    const OthersCase& c = GetParam();
    auto& w = Open(c.type);
    // Row 2 is the third member type, handed on as "3" by reports 12 and 15. It is chosen for the
    // other reports too, although their frame is disabled, so that report 7 can prove it still
    // hands over "0" and "ALL".
    w.type.cmbType.UserSelect(2);
    EXPECT_EQ(w.type.Frame.Enabled(), c.type == 12 || c.type == 15);
    int rowsShown = -1;
    // Holds what the three viewers have in common. It runs while the viewer is open, inside the
    // click on cmdGenerate, so the viewer has to be announced to the desk before that click.
    auto look = [&](print::frmView& v) {
        EXPECT_EQ(v.WhatReport, c.whatReport);
        EXPECT_EQ(v.StartDate, "01/01/2024");
        EXPECT_EQ(v.EndDate, "03/31/2024");
        if (*c.title) {
            EXPECT_EQ(v.Title, c.title);
        }
        if (c.type <= 6) {
            EXPECT_EQ(v.UserID, "CLERK");
            EXPECT_EQ(v.ReportType, c.type);
            // The rows must be counted here, while the viewer is up: by the time the click returns
            // the window has deleted them and the count would be 0.
            rowsShown = Rows("tbMedRepDaily", "CLERK");
        }
        if (c.type == 7) {
            EXPECT_EQ(v.MedicType, "0") << "every member type, not an earlier report's";
            EXPECT_EQ(v.Agency, "ALL");
        }
        // Reports 9, 10 and 11 share viewer report 11 and are told apart by ReportType alone: 9
        // gives 1, 10 gives 2, 11 gives 3.
        if (c.type >= 9 && c.type <= 11) {
            EXPECT_EQ(v.ReportType, c.type - 8);
        }
        if (c.type == 12) {
            EXPECT_EQ(v.MedicType, "3");
        }
    };
    // Copied into a std::string so that == compares the text; on two const char* it would compare
    // addresses.
    const std::string viewer = c.viewer;
    if (viewer == "frmView2")
        ExpectViewer<print::frmView2>("frmView2", look);
    else if (viewer == "frmView3")
        ExpectViewer<print::frmView3>("frmView3", [&](print::frmView3& v) {
            look(v);
            // Aging by year takes a year instead of relying on the dates alone: January to March
            // 2024 gives 2024. The third member type goes into MemberType here, where report 12
            // uses MedicType.
            if (c.type == 15) {
                EXPECT_EQ(v.strYear, 2024);
                EXPECT_EQ(v.MemberType, "3");
                EXPECT_EQ(v.ReportType, 1);
            }
        });
    else
        ExpectViewer<print::frmView>("frmView", look);
    w.buttons.cmdGenerate.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    if (*c.fill) {
        // Comparing the whole vector fixes the order as well as the content: one fill, then one
        // clean-up for the same user, and no other recorded procedure call between or after them.
        EXPECT_EQ(sent, (std::vector<std::string>{std::string(c.fill) + " '01/01/2024','03/31/2024','CLERK'",
                                                  "Medicare..MedicRep_DeleteDailyMedicare 'CLERK'"}));
        // rowsShown starts at -1, so this fails both when the fill produced nothing and when the
        // viewer callback never ran.
        EXPECT_GT(rowsShown, 0) << "the report was shown over the user's rows";
        EXPECT_EQ(Rows("tbMedRepDaily", "CLERK"), 0) << "cleared once the viewer closed";
    } else {
        // The fixture records procedure calls by their prefix, so this says that no such call was
        // sent; plain queries of the report are not covered.
        EXPECT_TRUE(sent.empty());
    }
}

// Reports 1 to 6 share viewer report 29 and differ in ReportType and fill: 1 and 2 take all
// patients, 3 and 5 the in-patients, 4 and 6 the out-patients. The remaining nine send no fill and
// therefore expect no clean-up.
INSTANTIATE_TEST_SUITE_P(
    Reports, OthersNewWindow,
    ::testing::Values(OthersCase{1, "frmView", 29, "Medicare..MedicRep_DailyMedicareNew", ""},
                      OthersCase{2, "frmView", 29, "Medicare..MedicRep_DailyMedicareNew", ""},
                      OthersCase{3, "frmView", 29, "Medicare..MedicRep_IPDailyMedicareNew", ""},
                      OthersCase{4, "frmView", 29, "Medicare..MedicRep_OPDailyMedicareNew", ""},
                      OthersCase{5, "frmView", 29, "Medicare..MedicRep_IPDailyMedicareNew", ""},
                      OthersCase{6, "frmView", 29, "Medicare..MedicRep_OPDailyMedicareNew", ""},
                      OthersCase{7, "frmView", 13, "", ""},
                      OthersCase{8, "frmView2", 10, "", "Claims Payment Performance"},
                      OthersCase{9, "frmView2", 11, "", "UNPAID REPORT BY DISCHARGED DATE"},
                      OthersCase{10, "frmView2", 11, "", "UNDERPAID REPORT BY DISCHARGED DATE"},
                      OthersCase{11, "frmView2", 11, "", "UNALLOCATED PAYMENT REPORT"},
                      OthersCase{12, "frmView2", 18, "", "REPORT ON UNCLAIMED REFUNDS"},
                      OthersCase{13, "frmView2", 27, "", "UNPRINTED CLAIM FORM 2"},
                      OthersCase{14, "frmView3", 11, "", "UNPAID CLAIMS REPORT(New Format)"},
                      OthersCase{15, "frmView3", 17, "", "AGING BY YEAR"}));

// Kept apart from the parameterised fixture, so these checks run once and not for each of the
// fifteen reports.
class OthersNewChecks : public ParamWindowFixture<frmReportOthersNew> {};

TEST_F(OthersNewChecks, AgingByYearRefusesAPeriodOverTwoYears) {
    auto& w = Window();
    w.ReportType = 15;
    w.Load();
    w.period.dpStart.Value(Day(2023, 1, 1));
    w.period.dpEnd.Value(Day(2024, 12, 31));
    // Both ends are valid dates in the right order; it is the change of year, 2023 to 2024, that
    // is refused. The accepted counterpart is case 15 above, which stays within 2024.
    desk.ExpectMsgBox(frmReportOthersNew::kOneYearMessage, ui::vbOK);
    w.buttons.cmdGenerate.UserClick();
    EXPECT_TRUE(desk.ModalShown().empty());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(OthersNewChecks, UnknownReportDoesNothingAndTheMemberTypeIsPickOnly) {
    auto& w = Window();
    w.ReportType = 0;
    w.Load();
    EXPECT_EQ(w.Caption(), "Medicare Logbook");
    EXPECT_FALSE(w.type.Frame.Enabled());
    w.buttons.cmdGenerate.UserClick();
    EXPECT_TRUE(desk.ModalShown().empty());
    // KeyPress takes the key by reference, and setting it to 0 swallows the keystroke. Text set as
    // a whole is refused separately below, and the selection stays on the first row.
    int key = 'Z';
    w.type.cmbType.KeyPress(key);
    EXPECT_EQ(key, 0);
    EXPECT_FALSE(w.type.cmbType.UserSetText("GSIS-X"));
    EXPECT_EQ(w.type.cmbType.ListIndex(), 0);
}

TEST_F(OthersNewChecks, AFailedFillIsSaidAndShowsNoReport) {
    // The spy is given the bare procedure name, although the window sends it with the "Medicare.."
    // prefix. Its text must reach the user unchanged after the common failure prefix.
    testsupport::ProcSpy spy("MedicRep_IPDailyMedicareNew", "deadlock");
    auto& w = Window();
    w.ReportType = 3;
    w.Load();
    desk.ExpectMsgBox(std::string(ReportParameterFrame::kFailurePrefix) + "deadlock", ui::vbOK);
    w.buttons.cmdGenerate.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(desk.ModalShown().empty());
    EXPECT_TRUE(w.buttons.cmdGenerate.Enabled());
}

// ---- The lists by patient type ----

struct ListCase {
    // From list 5 on, the window also asks the individual question, which the test has to answer.
    int list;
    bool viewAll;
    const char* statement;
};

class PatientTypeLists : public ParamWindowFixture<frmReportWPatienttype>, public ::testing::WithParamInterface<ListCase> {};

// GSIS (second member type) and in-patients: "2" to the server, "1" to the viewer.
TEST_P(PatientTypeLists, SendsTheListsStatementAndHandsReport54Over) {
    const ListCase& c = GetParam();
    auto& w = Window();
    // This window keeps its list number as text, while the viewer receives it as a number, as
    // checked below.
    w.ReportType = std::to_string(c.list);
    w.isUpdated = false;
    w.Load();
    w.period.dpStart.Value(Day(2023, 10, 1));
    w.period.dpEnd.Value(Day(2024, 3, 31));
    w.type.cmbType.UserSelect(1);
    w.patient.cmbPatientType.UserSelect(1);
    if (c.viewAll) w.type.chkViewAll.UserClick();
    ExpectViewer<print::frmView>("frmView", [&](print::frmView& v) {
        EXPECT_EQ(v.WhatReport, 54);
        EXPECT_EQ(v.ReportType, c.list);
        // Title carries the patient type to the viewer, not a heading.
        EXPECT_EQ(v.Title, "1");
        EXPECT_EQ(v.MedicType, c.viewAll ? "ALL" : "GSIS") << "the member type the list covers, as printed";
    });
    if (c.list >= 5) desk.ExpectMsgBox(frmReportWPatienttype::kIndividualQuestion, ui::vbNo);
    w.buttons.cmdGenerate.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    // Exactly one statement is expected: unlike the payment-status window, this one sends no
    // clean-up call after the viewer closes.
    EXPECT_EQ(sent, std::vector<std::string>{c.statement});
    EXPECT_TRUE(w.IsLoaded()) << "No keeps the window open";
}

// The pair for list 12 shows the rule: one member type sends the patient type '2' as a fifth
// argument, while the All form drops it. The All forms still send the chosen member type '2'.
// Lists 1 and 4 send no patient type in either position.
INSTANTIATE_TEST_SUITE_P(
    Lists, PatientTypeLists,
    ::testing::Values(
        ListCase{1, false, "MedicRep_GetUnPaid '10/01/2023','03/31/2024','2','CLERK'"},
        ListCase{4, true, "MedicRep_GetOverPaidAll '10/01/2023','03/31/2024','2','CLERK'"},
        ListCase{5, false, "MedicRep_GetPaymentUnderPaid '10/01/2023','03/31/2024','2','CLERK','2'"},
        ListCase{10, true, "MedicRep_GetPaymentFullyPaidAllByIndividual '10/01/2023','03/31/2024','2','CLERK'"},
        ListCase{12, false, "MedicRep_GetPaymentOverPaidByCompany '10/01/2023','03/31/2024','2','CLERK','2'"},
        ListCase{12, true, "MedicRep_GetPaymentOverPaidAllByCompany '10/01/2023','03/31/2024','2','CLERK'"}));

TEST(PatientTypeListStatements, UpdatedListsUseTheUpdatedProcedures) {
    // The 29 characters include the space after the name, which proves that the name ends there
    // and gets no "All" suffix even with both flags set.
    EXPECT_EQ(frmReportWPatienttype::FillStatement(2, true, true, "a", "b", "3", "1").substr(0, 29),
              "MedicRep_GetUnderPaidUpdated ");
    // An empty string means there is no statement to send: list 7 has no Updated form, and 14 is
    // not a list with a fill.
    EXPECT_EQ(frmReportWPatienttype::FillStatement(7, true, false, "a", "b", "3", "1"), "");
    EXPECT_EQ(frmReportWPatienttype::FillStatement(14, false, false, "a", "b", "3", "1"), "");
}

// ---- The possible benefits of a period ----

class PossibleBenefitWindow : public ParamWindowFixture<frmReportNew> {};

TEST_F(PossibleBenefitWindow, DirectFilersOfEveryMemberTypeAreRefusedNotWidened) {
    auto& w = Window();
    w.Load();
    w.patient.cmbPatientType.UserSelect(3);
    w.type.chkViewAll.UserClick();
    EXPECT_FALSE(w.type.Frame.Enabled());
    desk.ExpectMsgBox(kDirectFilersOfAllTypesMessage, ui::vbOK);
    w.buttons.cmdGenerate.UserClick();
    EXPECT_TRUE(desk.ModalShown().empty());

    w.patient.cmbPatientType.UserSelect(2);
    // Row 4 is handed over as "5", its position counted from one, although View All was ticked
    // above and is not clicked again.
    w.type.cmbType.ListIndex(4);
    ExpectViewer<print::frmView>("frmView", [](print::frmView& v) {
        EXPECT_EQ(v.WhatReport, 53);
        EXPECT_EQ(v.Title, "6");
        EXPECT_EQ(v.MedicType, "5");
        EXPECT_TRUE(v.Report) << v.LastFailure;
    });
    w.buttons.cmdGenerate.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- Underpayment by company ----

class CompanyWindow : public ParamWindowFixture<frmReportCompany> {
protected:
    frmReportCompany& Open(int16_t type) {
        auto& w = Window();
        w.ReportType = type;
        w.Load();
        w.period.dpStart.Value(Day(2024, 3, 1));
        w.period.dpEnd.Value(Day(2024, 3, 31));
        return w;
    }
};

TEST_F(CompanyWindow, OneCompanyOfThePeriodReachesReport22Whole) {
    auto& w = Open(2);
    EXPECT_EQ(w.Caption(), "PHIC Underpayment");
    EXPECT_GT(w.cboPrepared.ListCount(), 0);
    // The company list is loaded on request for the period set in Open, whereas the preparers are
    // already there after Load.
    w.cmdLoad.UserClick();
    ASSERT_GT(w.cboCompany.ListCount(), 0);
    // The box starts ticked, so this click unticks it and thereby enables the company list.
    w.chkAll.UserClick();
    ASSERT_TRUE(w.cboCompany.Enabled());
    // The row is looked up by name because its place depends on the other companies of the period;
    // -1 marks it as not found and stops the test before a wrong row is selected.
    int bayanihan = -1;
    for (int k = 0; k < w.cboCompany.ListCount(); ++k)
        if (frmReportCompany::SplitCompany(w.cboCompany.List(k)).first == "BAYANIHAN SHIPPING LINES, INC.") bayanihan = k;
    ASSERT_GE(bayanihan, 0);
    w.cboCompany.UserSelect(bayanihan);
    w.cboPrepared.UserSelect(0);
    ExpectViewer<print::frmView>("frmView", [&](print::frmView& v) {
        EXPECT_EQ(v.WhatReport, 22);
        EXPECT_EQ(v.Company, "BAYANIHAN SHIPPING LINES, INC.");
        EXPECT_EQ(v.CompanyID, "20-200000001-1") << "the account number is not cut to ten characters";
        EXPECT_EQ(v.PrepareBy, w.cboPrepared.List(0));
        EXPECT_EQ(v.StartDate, "03/01/2024");
        ASSERT_TRUE(v.Report) << v.LastFailure;
    });
    w.buttons.cmdGenerate.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(CompanyWindow, AllCompaniesAndTheHospitalNumberCheck) {
    auto& w = Open(2);
    ExpectViewer<print::frmView>("frmView", [](print::frmView& v) {
        EXPECT_EQ(v.Company, "");
        EXPECT_EQ(v.CompanyID, "");
    });
    // With the all-companies box still ticked and nothing loaded, empty strings stand for all
    // companies.
    w.buttons.cmdGenerate.UserClick();
    w.chkAll.UserClick();
    // The selected row and the text are cleared separately, so that neither can still supply a
    // company.
    w.cboCompany.ListIndex(-1);
    w.cboCompany.Text("");
    desk.ExpectMsgBox(frmReportCompany::kChooseCompany, ui::vbOK, "Message");
    w.buttons.cmdGenerate.UserClick();
    w.chkPersonal.UserClick();
    EXPECT_TRUE(w.txtHospNum.Enabled());
    // Blanks alone count as no number. No company is chosen at this point either, yet the message
    // expected is the one about the hospital number.
    w.txtHospNum.Text("   ");
    desk.ExpectMsgBox(frmReportCompany::kTypeHospitalNumber, ui::vbOK, "Message");
    w.buttons.cmdGenerate.UserClick();
    // Of the three clicks on Generate, just the first one opened a viewer.
    EXPECT_EQ(desk.ModalShown().size(), 1u);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(CompanyWindow, RefundVariantLooksThePatientUp) {
    auto& w = Open(1);
    EXPECT_EQ(w.Caption(), "ReportCompany");
    w.chkPersonal.UserClick();
    w.txtHospNum.Text("999999");
    desk.ExpectMsgBox(frmReportCompany::kPatientNotFound, ui::vbOK);
    w.buttons.cmdGenerate.UserClick();
    w.txtHospNum.Text("000102");
    w.chkRefunded.UserClick();
    ExpectViewer<print::frmView>("frmView", [](print::frmView& v) {
        EXPECT_EQ(v.WhatReport, 18);
        // For a single patient the company fields are reused: CompanyID holds the hospital number
        // and Company the patient's name. The unknown number before it must stop at the message
        // without a viewer.
        EXPECT_EQ(v.CompanyID, "000102");
        EXPECT_EQ(v.Company.rfind("PEÑARANDA", 0), 0u) << v.Company;
        EXPECT_EQ(v.ReportType, 2);
    });
    w.buttons.cmdGenerate.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST(CompanyEntries, NameAndAccountByPosition) {
    const std::string name = "D'ORO TRADING CORPORATION";
    // The 25 characters of the name are padded with 75 blanks, so the account starts at index 100.
    // The padding must not come back as part of the name.
    const std::string entry = name + std::string(100 - name.size(), ' ') + "20-123456789-0";
    EXPECT_EQ(frmReportCompany::SplitCompany(entry), (std::pair<std::string, std::string>{name, "20-123456789-0"}));
    // An empty entry needs its own handling, since std::string::substr(100) throws
    // std::out_of_range on a string shorter than 100 characters.
    EXPECT_EQ(frmReportCompany::SplitCompany(""), (std::pair<std::string, std::string>{"", ""}));
}

// ---- Claims register summary ----

class MonthMemberWindow : public ParamWindowFixture<frmReportMonthMember> {};

TEST_F(MonthMemberWindow, HandsTheMonthsAndTheMemberType) {
    auto& w = Window();
    w.Load();
    int key = 'Q';
    w.type.cmbType.KeyPress(key);
    EXPECT_EQ(key, 0) << "a member type is picked, never typed";
    w.type.cmbType.UserSelect(3);
    // The start day lies after the end day, but both are in March 2024 and the window works in
    // whole months, so this is accepted and both ends become "03/2024".
    w.period.dpStart.Value(Day(2024, 3, 20));
    w.period.dpEnd.Value(Day(2024, 3, 1));
    ExpectViewer<print::frmView2>("frmView2", [&](print::frmView2& v) {
        EXPECT_EQ(v.WhatReport, 16);
        EXPECT_EQ(v.StartDate, "03/2024");
        EXPECT_EQ(v.EndDate, "03/2024");
        EXPECT_EQ(v.MedicType, "4");
        EXPECT_EQ(v.Agency, w.type.cmbType.List(3));
    });
    w.buttons.cmdGenerate.UserClick();
    // Now the start month, April, lies after the end month, March, and the period is refused; the
    // count of one viewer below is the one from the first click.
    w.period.dpStart.Value(Day(2024, 4, 1));
    desk.ExpectMsgBox(ReportParameterFrame::kPeriodMessage, ui::vbOK);
    w.buttons.cmdGenerate.UserClick();
    EXPECT_EQ(desk.ModalShown().size(), 1u);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace reportstest
