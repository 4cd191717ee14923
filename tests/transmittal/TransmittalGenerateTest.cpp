// Generating a transmittal from the window: the number on the claims and the letter's PDF, the tentative
// letter that leaves nothing stored, refusals, and a failure half-way that leaves no claim numbered; then
// the batch window: reprint, exclusion and renumbering.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "platform/qt/ReportPainter.h"
#include "print/frmView.h"
#include "support/Command.h"
#include "support/WindowFixture.h"
#include "transmittal/frmTransmittalBatch.h"
#include "transmittal/frmTransmittalReport.h"

namespace {

namespace fs = std::filesystem;
using transmittal::frmTransmittalByBatch;
using transmittal::frmTransmittalReport;

// Builds the one QApplication of the process on the first call; later calls find the static
// pointer set and do nothing. argc, name and argv are static because QApplication keeps referring
// to them for as long as it lives, and it is never deleted here.
void QtApp() {
    static int argc = 1;
    static char name[] = "test_transmittal";
    static char* argv[] = {name, nullptr};
    // Qt picks its platform plugin while QApplication is constructed, so the variable has to be
    // set before that. A platform already chosen in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

// Fixture for the generating window. The program folder and the shared settings are global to the
// process, so they are set after the base fixture is up and before a test asks for its window.
class Generate : public testsupport::WindowFixture<frmTransmittalReport> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
        app::Shared().HospitalName = "SAN LORENZO RUIZ GENERAL HOSPITAL";
    }
    // The program folder is static and would otherwise carry over into the next test.
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        WindowFixture::TearDown();
    }
    // The fee-for-service work list of SSS with a second waiting claim.
    frmTransmittalReport& OpenOnWorkList() {
        // Adds the second row to the work list under member type 1, not refiled; 24000061 is
        // already waiting there in the demo data.
        Seed("INSERT INTO Medic_DumpTransmittal (IDNum, PatientName, MemberName, PackageID, TrackingNumber, "
             "isRefiled, MemberType) VALUES ('23004410', 'X', '', '1', '', '0', '1')");
        // In the demo data this claim is already on transmittal T2023-0012. Clearing number, date
        // and tag makes it a claim that still waits, to match its new work list row.
        Seed("UPDATE tbMedPatient SET TransmittalNum = NULL, TransDate = NULL, TagTransmittal = 0 WHERE IDNum = "
             "'23004410'");
        frmTransmittalReport& w = Window();
        w.Load();
        w.dpTransDate.Value(rt::DateTime::FromParts(2024, 3, 15));
        w.cmbType.ListIndex(0);
        w.optTransType(1).Value(true);
        return w;
    }
    // The letter's text as printed, read while the viewer is open.
    void ReadLetter(std::string& text, std::string& number) {
        // The window opens inside the later click, so this only registers the handler. It fills
        // the caller's own variables by reference: they must still be alive at the click, and they
        // stay empty if no letter opens.
        desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
            QtApp();
            number = v.TransmittalNum;
            // The process number in the file name keeps test programs running side by side from
            // overwriting each other's PDF.
            const fs::path pdf = fs::temp_directory_path() / ("letter-" + std::to_string(::getpid()) + ".pdf");
            // The report belongs to the open viewer, so it is rendered before Unload, which also
            // ends the modal window and lets the click return.
            qtui::WriteReportPdf(v.Report->Render(), QString::fromStdString(pdf.string()));
            text = testsupport::PdfText(pdf);
            fs::remove(pdf);
            v.Unload();
        });
    }
    std::string Number(const std::string& id) {
        return Scalar("SELECT TransmittalNum FROM tbMedPatient WHERE IDNum = '" + id + "'");
    }
    // Flattens what a generation may change into one string, so that two calls can be compared:
    // the transmittal columns of every patient, the work list, and the number counter. Both
    // queries are sorted by IDNum, as otherwise row order alone could make equal data differ. A
    // waiting, not refiled 23004410 adds "230044100;" from the work list.
    std::string Snapshot() {
        std::string s;
        auto rs = conn->Open("SELECT IDNum, isnull(TransmittalNum,''), isnull(TransDate,''), isnull(TagTransmittal,''), "
                             "isnull(BatchType,''), isnull(TransUserID,''), isnull(IndexNumber,'') FROM tbMedPatient "
                             "ORDER BY IDNum");
        for (; !rs.IsEOF(); rs.MoveNext())
            for (int i = 0; i < 7; ++i)
                s += rs.Fields(i).Text() + "|";
        for (auto w = conn->Open("SELECT IDNum, isRefiled FROM Medic_DumpTransmittal ORDER BY IDNum"); !w.IsEOF();
             w.MoveNext())
            s += w.Fields(0).Text() + w.Fields(1).Text() + ";";
        return s + Scalar("SELECT TransNum FROM tbMedIndexNumber");
    }
};

// The counter holds the next number to give: it stands at 16, both claims receive 16, and it moves
// on to 17.
TEST_F(Generate, NumbersEveryListedClaimAndPrintsTheLetter) {
    frmTransmittalReport& w = OpenOnWorkList();
    // Message boxes and windows come up while UserClick is running, so their answers are scripted
    // before it.
    desk.ExpectMsgBox("Do you want to create Transmittal Number?", ui::vbYes);
    std::string text, number;
    ReadLetter(text, number);
    w.cmdGenerate.UserClick();
    EXPECT_EQ(number, "16");
    EXPECT_EQ(Number("24000061"), "16");
    EXPECT_EQ(Number("23004410"), "16");
    EXPECT_EQ(Scalar("SELECT TransNum FROM tbMedIndexNumber"), "17");
    EXPECT_EQ(Scalar("SELECT count(*) FROM Medic_DumpTransmittal WHERE MemberType = '1'"), "0");
    // The hand-over to the letter is emptied once it is printed.
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedTransmittalLetter"), "0");
    EXPECT_NE(text.find("24000061"), std::string::npos) << text;
    EXPECT_NE(text.find("23004410"), std::string::npos) << text;
    EXPECT_NE(text.find("Total number of claims: 2"), std::string::npos) << text;
    // Addressed to the member type's office.
    EXPECT_NE(text.find("PhilHealth Regional Office NCR - Central"), std::string::npos) << text;
    EXPECT_NE(text.find("1000 Quezon Avenue, Quezon City"), std::string::npos) << text;
    EXPECT_EQ(transmittal::Flags().TransmittalTransType, transmittal::ViewTransmitted);
    // Done holds only when every scripted box and window was used; Pending names those that were
    // not, so a question that never came fails the test.
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(Generate, AFailureHalfWayLeavesNoClaimNumberedAndSaysSo) {
    frmTransmittalReport& w = OpenOnWorkList();
    // Taken after the seeding, so that the second waiting claim is part of the state to come back
    // to.
    const std::string before = Snapshot();
    int handed = 0;
    conn->SetStatementObserver([&](std::string_view sql) {
        // The count goes up only for statements naming Medic_InsertTransmittal, because && stops
        // at the first false part. The first of them throws and later ones would pass.
        if (sql.find("Medic_InsertTransmittal") != std::string_view::npos && ++handed == 1)
            throw db::Error("injected failure", std::string(sql));
    });
    desk.ExpectMsgBox("Do you want to create Transmittal Number?", ui::vbYes);
    desk.ExpectMsgBox("ERROR : injected failure");
    w.cmdGenerate.UserClick();
    // The observer refers to the local counter, so it is removed before that goes out of scope.
    conn->SetStatementObserver(nullptr);
    // The snapshot includes TransNum, so this also shows that the failed run used up no number.
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(Generate, AnEmptyNewBatchTakesNoNumber) {
    frmTransmittalReport& w = Window();
    w.Load();
    w.cmbType.ListIndex(1);
    w.optTransType(1).Value(true);
    // Without this check the refusal below could come from a list in another mode and prove
    // nothing about a new batch.
    ASSERT_EQ(w.ListMode(), "NEW");
    desk.ExpectMsgBox("There are not entries.", ui::vbOK, "MESSAGE");
    w.cmdGenerate.UserClick();
    // The refusal comes before a number is drawn: no question about creating one is scripted, and
    // the counter stays at 16.
    EXPECT_EQ(Scalar("SELECT TransNum FROM tbMedIndexNumber"), "16");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(Generate, TheTentativeLetterLeavesNothingStored) {
    app::Shared().isAllowTentativeTransmittal = true;
    frmTransmittalReport& w = OpenOnWorkList();
    ASSERT_TRUE(w.cmdGenerateNew.Visible());
    const std::string before = Snapshot();
    std::string text, number;
    ReadLetter(text, number);
    // No message box is scripted here, since the tentative letter does not ask whether to create a
    // number.
    w.cmdGenerateNew.UserClick();
    EXPECT_EQ(number, "");
    EXPECT_NE(text.find("24000061"), std::string::npos) << text;
    EXPECT_EQ(text.find("Transmittal No."), std::string::npos) << text;
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedTransmittalLetter"), "0");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- The batch window ---------------------------------------------------------------------------------

class Batch : public testsupport::WindowFixture<frmTransmittalByBatch> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
        app::Shared().isAllowNewTransmital = true;
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        WindowFixture::TearDown();
    }
    // The SSS transmittal of 10/20/2023 (T2023-0012) with a second claim, and a claim of the day still
    // without a number.
    frmTransmittalByBatch& OpenOnTheDay() {
        // 23004410 is on T2023-0012 already, so this makes 24000061 the second claim of that
        // batch.
        Seed("UPDATE tbMedPatient SET TransDate = '2023-10-20 09:00:00', TagTransmittal = 1, TransBatch = 1, "
             "BatchType = 'O', MemberType = '1', TransmittalNum = 'T2023-0012' WHERE IDNum = '24000061'");
        // Moves 23004502 from its own member type to type 1 and takes its number away, so it falls
        // under the unnumbered claims of the same day.
        Seed("UPDATE tbMedPatient SET TransDate = '2023-10-20 10:00:00', TagTransmittal = 1, TransBatch = 1, "
             "BatchType = 'O', MemberType = '1', TransmittalNum = NULL WHERE IDNum = '23004502'");
        frmTransmittalByBatch& w = Window();
        w.Load();
        w.cmbType.ListIndex(0);
        w.dpTransDate.Value(rt::DateTime::FromParts(2023, 10, 20));
        return w;
    }
    // Row 0 holds the headings, so reading starts at 1. Blank rows are kept: a grid with one
    // emptied row gives {""}, and one with headings only gives an empty vector.
    static std::vector<std::string> Column1(const ui::ListGrid& g) {
        std::vector<std::string> v;
        for (int r = 1; r < g.Rows(); ++r)
            v.push_back(g.TextMatrix(r, 1));
        return v;
    }
};

// The demo hospital's own transmittal of 10/20/2023, as the batch window finds it: one batch per member type
// with the claims of that type.
TEST_F(Batch, ListsTheDemoTransmittalWithItsClaims) {
    frmTransmittalByBatch& w = Window();
    w.Load();
    w.dpTransDate.Value(rt::DateTime::FromParts(2023, 10, 20));
    struct Expected {
        int type;
        const char* claim;
    };
    // The box counts from 0 and the stored member types from 1, so entry 0 is type 1. Both types
    // carry the same number, which shows that the claims are picked by type as well as by number.
    for (const Expected& e : {Expected{0, "23004410"}, Expected{1, "23004502"}}) {
        SCOPED_TRACE(e.claim);
        w.cmbType.ListIndex(e.type);
        EXPECT_EQ(Column1(w.grdBatch), (std::vector<std::string>{"T2023-0012"}));
        EXPECT_EQ(Column1(w.grdTransmittalList), (std::vector<std::string>{e.claim}));
    }
}

TEST_F(Batch, ListsTheDaysBatchesAndReprintsTheTickedOne) {
    frmTransmittalByBatch& w = OpenOnTheDay();
    EXPECT_EQ(Column1(w.grdBatch), (std::vector<std::string>{"T2023-0012"}));
    // Nothing was clicked yet: the batch is ticked by the listing itself, and the reprint below
    // relies on that.
    EXPECT_TRUE(frmTransmittalByBatch::Ticked(w.grdBatch, 1, 2));
    EXPECT_EQ(Column1(w.grdTransmittalList), (std::vector<std::string>{"24000061", "23004410"}));
    EXPECT_EQ(Column1(w.grdTransmittalList2), (std::vector<std::string>{"23004502"}));
    const std::string counter = Scalar("SELECT TransNum FROM tbMedIndexNumber");
    std::string number, date;
    desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
        number = v.TransmittalNum;
        date = v.TransDate;
        v.Unload();
    });
    w.cmdGenerate.UserClick();
    EXPECT_EQ(number, "T2023-0012");
    EXPECT_EQ(date, "10/20/2023");
    EXPECT_EQ(Scalar("SELECT TransNum FROM tbMedIndexNumber"), counter); // a reprint takes no number
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(Batch, RenumberingGivesTheTickedClaimsTheTickedBatch) {
    frmTransmittalByBatch& w = OpenOnTheDay();
    // The tick that grdBatch has from the start does not count here; renumbering wants one in
    // grdBatch2.
    desk.ExpectMsgBox("Tick a batch number first.");
    w.cmdUpdate.UserClick();
    // The click handler works on the current row, so Row is set before each call.
    w.grdTransmittalList2.Row(1);
    w.grdTransmittalList2_Click();
    w.grdBatch2.Row(1);
    w.grdBatch2_Click();
    w.cmdUpdate.UserClick();
    EXPECT_EQ(Scalar("SELECT TransmittalNum FROM tbMedPatient WHERE IDNum = '23004502'"), "T2023-0012");
    EXPECT_EQ(Column1(w.grdTransmittalList), (std::vector<std::string>{"23004502", "24000061", "23004410"})); // by patient name
    EXPECT_FALSE(w.tabTransmittal.TabEnabled(1)); // nothing left without a number
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(Batch, ExcludingAPatientTakesItOffTheTransmittal) {
    app::Shared().IsAllowDeleteTransmittal = true;
    app::Shared().RightDeleteTransmittal = true; // as every road that takes a claim off: the right, a supervisor
    // Scripts one passing of the validation window. It is called again before each exclusion, as
    // each one asks for a supervisor anew.
    auto supervisor = [&] {
        desk.OnModal("frmTransaction_UserValidation", [](ui::Form& f) {
            // The handler receives a plain Form; the cast to a reference throws if another kind of
            // window was opened.
            auto& v = dynamic_cast<app::frmTransaction_UserValidation&>(f);
            v.txtUserID.Text("SUPER");
            v.txtAccessCode.Text("super");
            v.cmdOK.UserClick();
        });
    };
    frmTransmittalByBatch& w = OpenOnTheDay();
    // Row 2 is 23004410, since the list runs 24000061, 23004410.
    w.grdTransmittalList.Row(2);
    supervisor();
    desk.ExpectMsgBox("Are you sure you want to exclude this patient?", ui::vbNo, "WARNING");
    w.grdTransmittalList_Click();
    // Answering No leaves the claim ticked; the tick is in column 6 of this grid, but in column 2
    // of the batch grid.
    EXPECT_TRUE(frmTransmittalByBatch::Ticked(w.grdTransmittalList, 2, 6));
    supervisor();
    desk.ExpectMsgBox("Are you sure you want to exclude this patient?", ui::vbYes, "WARNING");
    w.grdTransmittalList_Click();
    EXPECT_EQ(Scalar("SELECT isnull(TransmittalNum,'') FROM tbMedPatient WHERE IDNum = '23004410'"), "");
    EXPECT_EQ(Scalar("SELECT Remarks FROM tbMedTransmittalLogs WHERE IDNum = '23004410'"), "Deleted from transmittal");
    EXPECT_EQ(Column1(w.grdTransmittalList), (std::vector<std::string>{"24000061"}));
    // Row 1 is emptied rather than removed, and an empty row asks nothing.
    w.grdTransmittalList.Row(1);
    supervisor();
    desk.ExpectMsgBox("Are you sure you want to exclude this patient?", ui::vbYes, "WARNING");
    w.grdTransmittalList_Click();
    EXPECT_EQ(Column1(w.grdTransmittalList), (std::vector<std::string>{""}));
    // Neither a supervisor nor an answer is scripted for this click on the emptied row.
    w.grdTransmittalList_Click();
    desk.ExpectMsgBox("No transmittal to reprint.");
    w.cmdGenerate.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
