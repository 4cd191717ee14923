// The transmittal letter printed from a member type and a date, and the transmittal-number box.
#include <gtest/gtest.h>

#include <string>

#include "print/frmView.h"
#include "support/WindowFixture.h"
#include "transmittal/frmTransmittalList.h"

namespace {

using transmittal::frmTransmittalList;
using transmittal::frmTransmittalNumEntry;

class TransmittalList : public testsupport::WindowFixture<frmTransmittalList> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        WindowFixture::TearDown();
    }
};

// "Print" heads the ordinary letter with the member type's letter texts and the date, counting from 0.
TEST_F(TransmittalList, PrintShowsTheLetterOfTheMemberTypeAndDate) {
    frmTransmittalList& w = Window();
    w.Load();
    w.MedType = "1";
    w.TransDate = "10/20/2023";
    print::frmView* seen = nullptr;
    std::string title, address1, date, start;
    int report = 0;
    desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
        seen = &v;
        report = v.WhatReport;
        title = v.Title;
        address1 = v.Address1;
        date = v.DateSigned;
        start = v.StartCount;
        v.Unload();
    });
    w.cmdPrint.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(report, 3);
    EXPECT_EQ(start, "0");
    EXPECT_EQ(date, "10/20/2023");
    EXPECT_EQ(address1, "PhilHealth Regional Office NCR - Central");
    EXPECT_NE(title.find("Transmittal Letter ("), std::string::npos);
    EXPECT_NE(title.find(" Members)"), std::string::npos);
}

// A date that is no date prints nothing and says so.
TEST_F(TransmittalList, ADateThatIsNoDatePrintsNothing) {
    frmTransmittalList& w = Window();
    w.Load();
    w.MedType = "1";
    w.TransDate = "";
    desk.ExpectMsgBox("The transmittal date is not a date.", ui::vbOK, "Transmittal List");
    w.cmdPrint.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

class TransmittalNumEntry : public testsupport::WindowFixture<frmTransmittalNumEntry> {};

// Enter or OK hands back the trimmed number; Esc hands back none, also after an earlier number.
TEST_F(TransmittalNumEntry, EnterGivesTheTrimmedNumberAndEscNone) {
    frmTransmittalNumEntry& w = Window();
    w.Show();
    w.Activate();
    w.txtTransmittalNum.Text("  T2023-0012 ");
    w.PressKey(ui::vbKeyReturn, 0, ui::vbKeyReturn);
    EXPECT_EQ(w.TransmittalNum(), "T2023-0012");

    w.Show();
    w.Activate();
    w.txtTransmittalNum.Text("T2023-0013");
    w.PressKey(ui::vbKeyEscape, 0, ui::vbKeyEscape);
    EXPECT_EQ(w.TransmittalNum(), "");

    w.Show();
    w.Activate();
    w.txtTransmittalNum.Text("T2023-0014");
    w.btnOK.UserClick();
    EXPECT_EQ(w.TransmittalNum(), "T2023-0014");
}

} // namespace
