// The operating-room report window and one doctor's patients: the section and date the monthly
// operations report reads back, and the doctor looked up before the report.
#include <gtest/gtest.h>

#include "app/Components.h"
#include "print/frmView.h"
#include "print/frmViewCatalogue.h"
#include "reports/DoctorChoice.h"
#include "reports/ParamWindowsFixture.h"
#include "reports/frmReportOR.h"
#include "reports/frmReportRangeWithDoc.h"

namespace reportstest {
namespace {

using namespace reports;

// The cut falls at the first dash and the space before it goes too: "DELIVERY - DELIVERY ROOM -
// WEST" gives "DELIVERY", not "DELIVERY - DELIVERY ROOM". A text with nothing before the dash, or
// no text at all, gives an empty code.
TEST(OperatingRoomSection, TheCodeIsTheTextBeforeTheDash) {
    EXPECT_EQ(frmReportOR::SectionCode("OR1 - MAJOR OPERATING ROOM"), "OR1");
    EXPECT_EQ(frmReportOR::SectionCode("7 - MINOR OR"), "7");
    EXPECT_EQ(frmReportOR::SectionCode("DELIVERY - DELIVERY ROOM - WEST"), "DELIVERY");
    EXPECT_EQ(frmReportOR::SectionCode(" - NO CODE"), "");
    EXPECT_EQ(frmReportOR::SectionCode(""), "");
}

class OperatingRoomWindow : public ParamWindowFixture<frmReportOR> {};

// The demo hospital's operating room is "OR1": its whole code reaches the report, not "OR".
TEST_F(OperatingRoomWindow, TheReportReadsTheChosenSectionAndDateBack) {
    auto& w = Window();
    // The variant must be set before Load, which fills the section list by it: 1 lists the
    // sections, 0 leaves the list empty.
    w.ReportType = 1;
    w.Load();
    EXPECT_EQ(w.Caption(), "Operations");
    // An empty list ends the test here, before entry 0 is read.
    ASSERT_GT(w.cmbOption.ListCount(), 0);
    EXPECT_EQ(w.cmbOption.List(0), "OR1 - MAJOR OPERATING ROOM");
    w.dtdate.Value(Day(2024, 3, 7));
    // Set up before the click, because the viewer opens while Generate is still running and these
    // checks run inside it.
    ExpectViewer<print::frmView>("frmView", [&](print::frmView& v) {
        EXPECT_EQ(v.WhatReport, 65);
        EXPECT_EQ(w.SectionID, "OR1");
        EXPECT_EQ(w.ReportDate, "03/07/2024");
        // The print side reads the section through this accessor, so a choice kept only in the
        // window would fail here.
        EXPECT_EQ(print::frmReportORValues().SectionID, "OR1");
        EXPECT_TRUE(v.Report) << v.LastFailure;
    });
    w.buttons.cmdGenerate.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(OperatingRoomWindow, AnotherVariantLoadsNoSectionAndShowsNothing) {
    auto& w = Window();
    w.ReportType = 0;
    w.Load();
    EXPECT_EQ(w.cmbOption.ListCount(), 0);
    // With this variant the empty list brings no message, unlike variant 1 without sections, which
    // tells the clerk.
    w.buttons.cmdGenerate.UserClick();
    EXPECT_TRUE(desk.ModalShown().empty());
}

class DoctorsPatientsWindow : public ParamWindowFixture<frmReportRangeWithDoc> {
protected:
    // Both type fields are set before Load. The period is set after it, so the tests do not depend
    // on the dates the window starts with. The doctor is left for each test to enter.
    frmReportRangeWithDoc& Open() {
        auto& w = Window();
        w.ReportType = 1;
        w.DescriptionType = 100;
        w.Load();
        w.period.dpStart.Value(Day(2024, 3, 1));
        w.period.dpEnd.Value(Day(2024, 3, 31));
        return w;
    }
};

TEST_F(DoctorsPatientsWindow, NoDoctorNoReport) {
    auto& w = Open();
    EXPECT_EQ(w.Caption(), "Doctors Report");
    w.buttons.cmdGenerate.UserClick();
    EXPECT_TRUE(desk.ModalShown().empty());
}

TEST_F(DoctorsPatientsWindow, EnterLooksTheDoctorUpAndGenerateHandsHimOver) {
    auto& w = Open();
    w.txtDoctorID.Text("D003");
    int key = ui::vbKeyReturn;
    w.txtDoctorID.KeyPress(key);
    EXPECT_NE(w.txtDoctor.Text().find("O'NEIL"), std::string::npos) << w.txtDoctor.Text();
    ExpectViewer<print::frmView>("frmView", [](print::frmView& v) {
        EXPECT_EQ(v.WhatReport, 31);
        // The doctor's code travels in the viewer's CompanyID.
        EXPECT_EQ(v.CompanyID, "D003");
        EXPECT_EQ(v.StartDate, "03/01/2024");
        EXPECT_EQ(v.EndDate, "03/31/2024");
        EXPECT_TRUE(v.Report) << v.LastFailure;
    });
    w.buttons.cmdGenerate.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// An unknown code opens the doctor list; closed without a choice, both boxes are emptied.
TEST_F(DoctorsPatientsWindow, UnknownCodeAndNoPickEmptiesTheBoxes) {
    auto& w = Open();
    w.txtDoctorID.Text("ZZZ");
    // The handler closes the list without choosing; it has to be in place before the click that
    // opens the list.
    desk.OnModal("frmDoctorList", [](ui::Form& f) { f.Unload(); });
    w.cmdDoctor.UserClick();
    EXPECT_EQ(w.txtDoctorID.Text(), "");
    EXPECT_EQ(w.txtDoctor.Text(), "");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A code edited after the look-up is looked up again: one that names nobody is said, never reported on
// under the earlier doctor's name.
TEST_F(DoctorsPatientsWindow, ACodeThatNamesNoDoctorIsSaidNotReported) {
    auto& w = Open();
    w.txtDoctorID.Text("D001");
    w.cmdDoctor.UserClick();
    // Without a name from this first look-up, the later check for an empty box would prove
    // nothing.
    ASSERT_NE(w.txtDoctor.Text(), "");
    // The new code begins with the valid D001, so a look-up that matched only the beginning would
    // be caught too.
    w.txtDoctorID.Text("D0011");
    desk.ExpectMsgBox(kNoSuchDoctorMessage, ui::vbOK);
    w.buttons.cmdGenerate.UserClick();
    EXPECT_TRUE(desk.ModalShown().empty());
    EXPECT_EQ(w.txtDoctor.Text(), "");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(OperatingRoomWindow, NoSectionIsSaidNotReportedAsEverySection) {
    // The sections are removed before Load, since the list is filled there.
    Seed("DELETE FROM tbCoSection WHERE RevenueID = 'OR'");
    auto& w = Window();
    w.ReportType = 1;
    w.Load();
    desk.ExpectMsgBox(frmReportOR::kNoSectionMessage, ui::vbOK);
    w.buttons.cmdGenerate.UserClick();
    EXPECT_TRUE(desk.ModalShown().empty());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(DoctorsPatientsWindow, APeriodEndingBeforeItStartsIsRefused) {
    auto& w = Open();
    w.txtDoctorID.Text("D001");
    // Open ends the period on March 31, so this start is one day too late. The doctor is a valid
    // one, which leaves the period as the only ground for refusal.
    w.period.dpStart.Value(Day(2024, 4, 1));
    desk.ExpectMsgBox(ReportParameterFrame::kPeriodMessage, ui::vbOK);
    w.buttons.cmdGenerate.UserClick();
    EXPECT_TRUE(desk.ModalShown().empty());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace reportstest
