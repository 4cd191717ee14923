// The TB-DOTS transmittal window: the TB-DOTS claims of a transmittal date, claims typed onto the list
// after their checks, taken off their transmittal, and the transmittal generated for the listed claims.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "platform/qt/ReportPainter.h"
#include "print/frmView2.h"
#include "support/Command.h"
#include "support/WindowFixture.h"
#include "transmittal/frmTransmittalTBDots.h"

namespace {

using transmittal::frmTransmittalTBDots;

namespace fs = std::filesystem;

class TBDots : public testsupport::WindowFixture<frmTransmittalTBDots> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
        app::Shared().HospitalName = "SAN LORENZO RUIZ GENERAL HOSPITAL";
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        WindowFixture::TearDown();
    }
    // The next letter's text as printed, read while the second viewer is open, with what it was given.
    void ReadLetter(std::string& text, std::string& seen) {
        desk.OnModal<print::frmView2>("frmView2", [&](print::frmView2& v) {
            static int argc = 1;
            static char name[] = "test_transmittal";
            static char* argv[] = {name, nullptr};
            if (!QApplication::instance()) new QApplication(argc, argv);
            seen = std::to_string(v.WhatReport) + "|" + v.Caption() + "|" + v.Title + "|" + v.UserID;
            const fs::path pdf = fs::temp_directory_path() / ("tbdots-" + std::to_string(::getpid()) + ".pdf");
            qtui::WriteReportPdf(v.Report->Render(), QString::fromStdString(pdf.string()));
            text = testsupport::PdfText(pdf);
            fs::remove(pdf);
            v.Unload();
        });
    }
    frmTransmittalTBDots& Open() {
        frmTransmittalTBDots& w = Window();
        w.Load();
        return w;
    }
    static std::vector<std::string> Listed(const frmTransmittalTBDots& w) {
        std::vector<std::string> ids;
        for (int r = 1; r < w.flexMSHEntry.Rows(); ++r)
            if (!w.flexMSHEntry.TextMatrix(r, 1).empty()) ids.push_back(w.flexMSHEntry.TextMatrix(r, 1));
        return ids;
    }
    // Generates, the letter closed unread.
    void Generate(frmTransmittalTBDots& w) {
        desk.OnModal("frmView2", [](ui::Form& f) { f.Unload(); });
        w.cmdGenerate_Click();
    }
    static void Type(frmTransmittalTBDots& w, const std::string& id) {
        w.txtAdmNum.Text(id);
        w.cmdAdd_Click();
    }
};

TEST_F(TBDots, OpensOnTodaysTBDotsClaimsWithAnEntryRow) {
    frmTransmittalTBDots& w = Open();
    EXPECT_EQ(w.dpTransDate.MaxDate(), w.dpTransDate.Value());
    EXPECT_TRUE(Listed(w).empty());
    EXPECT_EQ(w.flexMSHEntry.Rows(), 2);
    EXPECT_EQ(w.flexMSHEntry.TextMatrix(0, 3), "Member Name");
    EXPECT_EQ(w.flexMSHEntry.TextMatrix(1, 0), "1");
    EXPECT_FALSE(w.cmdDelete.Enabled());
}

struct TBDotsRefusalCase {
    const char* name;
    const char* typed;
    const char* message;
};

class TBDotsRefusal : public TBDots, public ::testing::WithParamInterface<TBDotsRefusalCase> {};

TEST_P(TBDotsRefusal, LeavesTheListAsItWas) {
    const TBDotsRefusalCase& c = GetParam();
    frmTransmittalTBDots& w = Open();
    Type(w, "11000234");
    desk.ExpectMsgBox(c.message, ui::vbOK, std::string("MESSAGE"));
    Type(w, c.typed);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Listed(w), (std::vector<std::string>{"11000234"}));
    EXPECT_EQ(w.txtAdmNum.Text(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Checks, TBDotsRefusal,
    ::testing::Values(
        TBDotsRefusalCase{"AlreadyListed", "11000234", "11000234 is already in line number 1."},
        TBDotsRefusalCase{"Transmitted", "24000066", "Patients already transmitted.! 02/01/2024"},
        TBDotsRefusalCase{"NotTBDots", "24000070", "Record does not belong to TBDots Patient! "},
        TBDotsRefusalCase{"NoClaimRow", "99999999", "Record does not belong to TBDots Patient! "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TBDots, AClaimWithoutMemberDataIsRefused) {
    Seed("UPDATE tbMedPatient SET isTBDotsPatient = 1 WHERE IDNum = '24000070'");
    Seed("UPDATE tbMedPatient SET MemberNumber = '' WHERE IDNum = '24000070'");
    frmTransmittalTBDots& w = Open();
    desk.ExpectMsgBox("You have not yet entered data for member.", ui::vbOK, std::string("MESSAGE"));
    Type(w, "24000070");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(Listed(w).empty());
}

// Generating records every listed claim on the day's transmittal as one unit; generated again, the claim
// is handed to the letter once, not twice.
TEST_F(TBDots, GeneratingRecordsTheTransmittalOnce) {
    frmTransmittalTBDots& w = Open();
    desk.ExpectMsgBox("There are not entries.", ui::vbOK, std::string("MESSAGE"));
    w.cmdGenerate_Click();
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedTransmittalLetter"), "0");
    Type(w, "11000234");
    EXPECT_EQ(w.flexMSHEntry.TextMatrix(1, 2), "SALAZAR, DANILO GUEVARRA");
    EXPECT_EQ(w.flexMSHEntry.TextMatrix(1, 3), ""); // filled only from the database
    std::string first, second, seen;
    ReadLetter(first, seen);
    w.cmdGenerate_Click();
    ReadLetter(second, seen);
    w.cmdGenerate_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(seen, "13|TRANSMITTAL REPORT|Transmittal Letter|CLERK");
    // The letter lists the claim once, the second time too, signed by the signatory.
    for (const std::string& text : {first, second}) {
        EXPECT_NE(text.find("11000234"), std::string::npos) << text;
        EXPECT_NE(text.find("SALAZAR, DANILO GUEVARRA"), std::string::npos) << text;
        EXPECT_NE(text.find("Total number of claims: 1"), std::string::npos) << text;
        EXPECT_NE(text.find("TB-DOTS"), std::string::npos) << text;
    }
    // The hand-over to the letter is emptied once it is printed.
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedTransmittalLetter"), "0");
    EXPECT_EQ(Scalar("SELECT convert(varchar, TagTransmittal) + '/' + convert(varchar, TransBatch) + '/' + "
                     "BatchType + '/' + TransUserID + '/' + isnull(TransmittalNum, 'no number') FROM tbMedPatient "
                     "WHERE IDNum = '11000234'"),
              "1/1/O/CLERK/no number");
    EXPECT_EQ(Scalar("SELECT convert(varchar, TransDate, 101) FROM tbMedPatient WHERE IDNum = '11000234'"),
              w.dpTransDate.Text());
    // The day's list now reads it back, with the member's name.
    w.LoadList(w.dpTransDate.Value());
    EXPECT_EQ(Listed(w), (std::vector<std::string>{"11000234"}));
    EXPECT_EQ(w.flexMSHEntry.TextMatrix(1, 3), "SALAZAR, DANILO GUEVARRA");
}

// A claim refused half-way takes the claims recorded before it back off the transmittal and the letter.
TEST_F(TBDots, AFailingClaimUndoesTheWholeGeneration) {
    Seed("UPDATE tbMedPatient SET isTBDotsPatient = 1 WHERE IDNum = '24000070'");
    Seed("CREATE TRIGGER refuse BEFORE UPDATE OF TagTransmittal ON tbMedPatient WHEN NEW.IDNum = '24000070' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    frmTransmittalTBDots& w = Open();
    Type(w, "11000234");
    Type(w, "24000070");
    desk.ExpectMsgBox("ERROR : refused", ui::vbOK, std::string("MESSAGE"), ui::vbCritical);
    w.cmdGenerate_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Scalar("SELECT isnull(convert(varchar, TagTransmittal), 'null') FROM tbMedPatient WHERE IDNum = "
                     "'11000234'"),
              "0");
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedTransmittalLetter"), "0");
    EXPECT_EQ(Listed(w), (std::vector<std::string>{"11000234", "24000070"}));
}

// A claim on the day's transmittal cannot be replaced on screen only: it would stay transmitted, off the
// letter. A claim typed in but not generated can.
TEST_F(TBDots, ChangeReplacesOnlyATypedClaim) {
    Seed("UPDATE tbMedPatient SET isTBDotsPatient = 1 WHERE IDNum IN ('24000070', '13000456')");
    frmTransmittalTBDots& w = Open();
    Type(w, "11000234");
    Generate(w);
    w.LoadList(w.dpTransDate.Value());
    Type(w, "24000070");
    w.flexMSHEntry.Row(1);
    w.cmdAdd.Caption("&Change");
    desk.ExpectMsgBox("Delete the claim first.", ui::vbOK, std::string("MESSAGE"));
    Type(w, "13000456");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Listed(w), (std::vector<std::string>{"11000234", "24000070"}));
    w.flexMSHEntry.Row(2);
    Type(w, "13000456");
    EXPECT_EQ(Listed(w), (std::vector<std::string>{"11000234", "13000456"}));
}

// Taking a claim off the transmittal asks what every transmittal window asks: the right, a supervisor and
// the clerk's Yes.
TEST_F(TBDots, DeleteTakesTheClaimOffWithTheRightAndASupervisor) {
    app::Shared().RightDeleteTransmittal = true;
    frmTransmittalTBDots& w = Open();
    Type(w, "11000234");
    Generate(w);
    w.LoadList(w.dpTransDate.Value());
    w.flexMSHEntry.Row(1);
    auto supervisor = [&] {
        desk.OnModal("frmTransaction_UserValidation", [](ui::Form& f) {
            auto& v = dynamic_cast<app::frmTransaction_UserValidation&>(f);
            v.txtUserID.Text("SUPER");
            v.txtAccessCode.Text("super");
            v.cmdOK.UserClick();
        });
    };
    supervisor();
    desk.ExpectMsgBox("Are you sure to delete?", ui::vbNo, std::string("MESSAGE"));
    w.cmdDelete_Click();
    EXPECT_EQ(Scalar("SELECT convert(varchar, TagTransmittal) FROM tbMedPatient WHERE IDNum = '11000234'"), "1");
    supervisor();
    desk.ExpectMsgBox("Are you sure to delete?", ui::vbYes, std::string("MESSAGE"));
    w.cmdDelete_Click();
    EXPECT_EQ(Scalar("SELECT Remarks FROM tbMedTransmittalLogs WHERE IDNum = '11000234'"), "Deleted from transmittal");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Scalar("SELECT convert(varchar, TagTransmittal) + '/' + isnull(convert(varchar, TransDate, 101), "
                     "'null') FROM tbMedPatient WHERE IDNum = '11000234'"),
              "0/null");
    EXPECT_TRUE(Listed(w).empty());
    EXPECT_EQ(w.flexMSHEntry.TextMatrix(1, 0), "1");
}

TEST_F(TBDots, DeleteWithARefusedValidationChangesNothing) {
    app::Shared().isAllowUserVerification = true;
    app::Shared().RightDeleteTransmittal = true;
    frmTransmittalTBDots& w = Open();
    Type(w, "11000234");
    Generate(w);
    w.flexMSHEntry.Row(1);
    desk.OnModal("frmTransaction_UserValidation", [](ui::Form& f) { f.Unload(); });
    w.cmdDelete_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Scalar("SELECT convert(varchar, TagTransmittal) FROM tbMedPatient WHERE IDNum = '11000234'"), "1");
    EXPECT_EQ(Listed(w), (std::vector<std::string>{"11000234"}));
}

// A claim typed in and put on another transmittal meanwhile (on another workstation) is not moved onto this
// date's: the generation is refused, naming it, and nothing is written.
TEST_F(TBDots, AClaimTransmittedElsewhereSinceItWasTypedIsNotMoved) {
    frmTransmittalTBDots& w = Open();
    Type(w, "11000234");
    Seed("UPDATE tbMedPatient SET TransmittalNum = '17', TransDate = '2024-03-15 10:00:00', TagTransmittal = 1 "
         "WHERE IDNum = '11000234'");
    desk.ExpectMsgBox("ERROR : These claims are already on a transmittal: 11000234.", ui::vbOK, std::string("MESSAGE"));
    w.cmdGenerate_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Scalar("SELECT TransmittalNum + '|' + convert(varchar(10), TransDate, 101) FROM tbMedPatient WHERE "
                     "IDNum = '11000234'"),
              "17|03/15/2024");
}

TEST_F(TBDots, TypedLettersBecomeCapitals) {
    frmTransmittalTBDots& w = Open();
    w.txtAdmNum.SetFocus();
    w.Type("p24000521");
    EXPECT_EQ(w.txtAdmNum.Text(), "P24000521");
}

} // namespace
