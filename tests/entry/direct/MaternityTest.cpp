// The maternity care package window: a new record and its stored form, a record saved and loaded back
// (lists, flags, dates and the times of day with their half of the day), a record that cannot be read
// whole, and the list separator kept out of the list elements.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/frmTransaction_UserValidation.h"
#include "entry/direct/frmMaternity.h"
#include "platform/runtime/Convert.h"
#include "print/frmView2.h"
#include "support/WindowFixture.h"

namespace directtest {
namespace {

using entry::frmMaternity;
using rt::DateTime;

constexpr const char* kRecord = "24000888"; // MAGBANUA's record, delivered at 02:30 at night

// This fixture opens the maternity window directly on an admission number, without the main
// window, so a test can look at the values passed to the save as well as at the stored row.
class Maternity : public testsupport::WindowFixture<frmMaternity> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // Four steps up from this source file lead through direct, entry and tests to the project
        // folder. Moving the file to another depth means changing the number of steps.
        print::frmView::SetProgramFolder(
            std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().string());
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        WindowFixture::TearDown();
    }
    std::string Stored(const std::string& column, const std::string& idNum = kRecord) {
        return Scalar("select " + column + " from Medicare..tbMedMaternity where IDNum = '" + idNum + "'");
    }
    // "Save And Print": the message, then the maternity claim form's viewer (closed at once).
    void SaveAndPrint(frmMaternity& w, const std::string& idNum) {
        desk.ExpectMsgBox("Saved successfully!", ui::vbOK);
        // The number is copied out of the viewer because the viewer is gone when the click
        // returns. It stays empty if no viewer opened, and the comparison below then fails.
        std::string printed;
        desk.OnModal<print::frmView2>("frmView2", [&](print::frmView2& v) {
            printed = v.IdNum;
            EXPECT_EQ(v.WhatReport, 4);
            v.Unload();
        });
        w.cmdSave.Click();
        EXPECT_EQ(printed, idNum);
    }
};

// The admission has patient data but no maternity record yet, so what is saved here is purely what
// an untouched window yields.
TEST_F(Maternity, ANewRecordOpensEmptyOnTodayAndSavesItsEmptyForm) {
    const std::string id = "24000098";
    frmMaternity& w = OpenOn(id);
    EXPECT_EQ(w.lblPatInfo(0).Caption(), " PEÑARANDA, MA. LOURDES SANTOS");
    EXPECT_EQ(w.lblPatInfo(3).Caption(), " 24000098");
    EXPECT_EQ(w.lblPatInfo(1).Caption(), " 02/10/2024");
    EXPECT_EQ(w.lblPatInfo(2).Caption(), " 02/14/2024");
    EXPECT_FALSE(w.optYesNo(0).Value());
    EXPECT_FALSE(w.optYesNo(1).Value());
    EXPECT_EQ(w.dtpPrenatalDate.Value().DatePart(), rt::Now().DatePart());
    // An empty visit date shows the blanks and slashes of its mask, so its text is not an empty
    // string.
    EXPECT_EQ(w.txtVisitDate(0).Text(), "  /  /  ");
    SaveAndPrint(w, id);
    const auto& a = w.Arguments();
    // This has to be an ASSERT: the lines below index up to 30, which a shorter list would not
    // have.
    ASSERT_EQ(a.size(), 31u);
    EXPECT_EQ(a[1], "0");
    // A list of n boxes is saved with n - 1 separators even when all are empty, so each entry
    // keeps its place: five ";" for six boxes, ten for eleven, six for seven. Flag texts have one
    // digit per check box, here nine, eleven and seven.
    EXPECT_EQ(a[5], ";;;;;");
    EXPECT_EQ(a[6], "000000000");
    EXPECT_EQ(a[7], "00000000000");
    EXPECT_EQ(a[9], "0");
    EXPECT_EQ(a[11], ";;;;;;;;;;");
    EXPECT_EQ(a[29], "0000000");
    EXPECT_EQ(a[30], ";;;;;;");
    EXPECT_EQ(Stored("ObstetricHist", id), ";;;;;");
    // Neither option was chosen, yet the column holds False and not null.
    EXPECT_EQ(Stored("BenefitsAvailment", id), "False");
    EXPECT_TRUE(w.IsLoaded()) << "the window stays open after the print";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(Maternity, ASavedRecordLoadsBackAsSavedWithTheHalfOfTheDayShown) {
    frmMaternity& w = OpenOn(kRecord);
    EXPECT_EQ(w.dtpDeliveryTime.Text(), "02:30 AM") << "a delivery at night shows its half of the day";
    EXPECT_EQ(w.txtObstetricHist(0).Text(), "2");
    EXPECT_EQ(w.txtVisitDate(1).Text(), "11/06/23");
    EXPECT_EQ(w.txtVisitDate(2).Text(), "  /  /  ");
    EXPECT_EQ(w.txtBP(1).Text(), "110/80");
    EXPECT_EQ(w.chkPostPartum(3).Value(), ui::vbChecked);
    EXPECT_EQ(w.txtPostPartumRemarks(2).Text(), "BREASTFEEDING, NUTRITION");
    EXPECT_EQ(w.txtPostPartumRemarks(6).Text(), "05/29/24");
    EXPECT_TRUE(w.optYesNo(0).Value());

    // 14:30 has the same twelve-hour digits as the 02:30 already stored, so only the half of the
    // day tells them apart. If it were lost on the way, the window would show "02:30 AM" again.
    w.dtpDeliveryTime.Value(DateTime::FromParts(2024, 5, 21, 14, 30));
    EXPECT_EQ(w.dtpDeliveryTime.Text(), "02:30 PM");
    w.txtDeliveryManner.Text("O'BRIEN MANEUVER, PEÑA TECHNIQUE");
    // Index 10 is the last of eleven boxes, so its flag must be the last digit stored. The
    // temperature below also uses index 10, to show that the end of a list survives the save.
    w.chkMedSurg(10).Value(ui::vbChecked);
    w.txtTemperature(10).Text("37.1");
    w.txtVisitDate(2).Text("12/04/23");
    SaveAndPrint(w, kRecord);
    EXPECT_EQ(w.Arguments()[18], "05/21/2024 14:30:00") << "times are stored on a 24-hour clock";
    EXPECT_EQ(Stored("MedSurgRisk"), "00000000001");
    // Unloading first makes the next opening read the record from the database instead of finding
    // the values still in the window.
    w.Unload();

    frmMaternity& again = OpenOn(kRecord);
    EXPECT_EQ(again.dtpDeliveryTime.Value().Hour(), 14);
    EXPECT_EQ(again.dtpDeliveryTime.Text(), "02:30 PM");
    EXPECT_EQ(again.txtDeliveryManner.Text(), "O'BRIEN MANEUVER, PEÑA TECHNIQUE");
    EXPECT_EQ(again.txtTemperature(10).Text(), "37.1");
    EXPECT_EQ(again.txtTemperature(0).Text(), "36.5");
    EXPECT_EQ(again.txtVisitDate(2).Text(), "12/04/23");
    EXPECT_EQ(again.chkMedSurg(10).Value(), ui::vbChecked);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A record that cannot be read whole keeps what did load (its dates among them), sets only the pickers the
// load never reached to today, and the save asks before it replaces the stored record: No writes nothing.
TEST_F(Maternity, ARecordThatCannotBeReadWholeIsReplacedOnlyWhenTheClerkSaysSo) {
    // Two entries are stored where the window has eleven, which makes the load stop at this list.
    Seed("UPDATE tbMedMaternity SET AOG = '10;15' WHERE IDNum = '24000888'");
    desk.ExpectMsgBox("The stored AOG has fewer entries than the window.", ui::vbOK, "ERROR");
    frmMaternity& w = OpenOn(kRecord);
    EXPECT_TRUE(w.LoadIncomplete());
    EXPECT_EQ(w.dtpPrenatalDate.Value().DatePart(), DateTime::FromParts(2023, 9, 4)) << "a loaded date stays";
    EXPECT_EQ(w.dtpDeliveryTime.Text(), "02:30 AM");
    EXPECT_EQ(w.txtDeliveryManner.Text(), "NORMAL SPONTANEOUS DELIVERY");
    EXPECT_EQ(w.txtVisitDate(0).Text(), "10/02/23") << "loaded before the list that failed";

    const std::string question = "The stored maternity record of 24000888 could not be read completely. "
                                 "Replace it with what this window shows?";
    // Only the question is expected. After a No there must be neither a success message nor a
    // viewer.
    desk.ExpectMsgBox(question, ui::vbNo);
    w.cmdSave.Click();
    EXPECT_EQ(Stored("AOG"), "10;15") << "No writes nothing";
    EXPECT_EQ(Stored("DeliveryManner"), "NORMAL SPONTANEOUS DELIVERY");

    w.txtAOG(1).Text("15");
    // Queued before SaveAndPrint adds the success message, because the question is asked first.
    desk.ExpectMsgBox(question, ui::vbYes);
    SaveAndPrint(w, kRecord);
    // Only entry 1, typed above, is filled. Entry 0 is empty although "10" was stored there, so
    // the short list had not been loaded in part, and Yes replaces it with what the window shows.
    EXPECT_EQ(Stored("AOG"), ";15;;;;;;;;;");
    EXPECT_EQ(Stored("PrenatalDate"), "9/4/2023") << "the loaded date was saved back, not today";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A ";" would split a list element at the next opening: typed, it is refused; pasted, it becomes ",".
TEST_F(Maternity, TheListSeparatorStaysOutOfTheListElements) {
    frmMaternity& w = OpenOn("24000098");
    w.Show();
    // The remarks are on this tab, so it is selected before one of them gets the focus. The typing
    // that follows goes to the control with the focus.
    ASSERT_TRUE(w.SSTab1.UserSelectTab(3));
    ASSERT_TRUE(w.txtPostPartumRemarks(2).SetFocus());
    // Only the ";" key is refused and the space after it is accepted, so the two words stay apart.
    w.Type("PILLS; CONDOMS");
    EXPECT_EQ(w.txtPostPartumRemarks(2).Text(), "PILLS CONDOMS");
    // This sets the whole text at once, as pasting does, so there is no single key to refuse and
    // the separator is replaced instead.
    ASSERT_TRUE(w.txtPostPartumRemarks(3).UserSetText("BREASTFEEDING; NUTRITION"));
    EXPECT_EQ(w.txtPostPartumRemarks(3).Text(), "BREASTFEEDING, NUTRITION");
    ASSERT_TRUE(w.txtPostPartumRemarks(4).UserSetText("pills"));
    // Remark 5 is left empty and remark 6 is filled to show a shift: one stray ";" in an earlier
    // remark would move "LAST" out of its box at the next opening.
    w.txtPostPartumRemarks(6).Text("LAST");
    w.txtAdmDiagnosis.Text("G1P0; 38 WEEKS") ; // not a list: kept as typed
    SaveAndPrint(w, "24000098");
    w.Unload();

    frmMaternity& again = OpenOn("24000098");
    EXPECT_EQ(again.txtPostPartumRemarks(2).Text(), "PILLS CONDOMS");
    EXPECT_EQ(again.txtPostPartumRemarks(3).Text(), "BREASTFEEDING, NUTRITION");
    EXPECT_EQ(again.txtPostPartumRemarks(5).Text(), "");
    EXPECT_EQ(again.txtPostPartumRemarks(6).Text(), "LAST") << "the last remark is its own";
    EXPECT_EQ(again.txtAdmDiagnosis.Text(), "G1P0; 38 WEEKS");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// With user verification switched on, the save first opens the check window, and closing that
// window without an answer counts as a refusal. No success message or viewer is expected.
TEST_F(Maternity, ARefusedSupervisorCheckSavesNothing) {
    app::Shared().isAllowUserVerification = true;
    frmMaternity& w = OpenOn(kRecord);
    // The change gives the save something to write: the stored "F" checked below would become "M"
    // if the refusal were ignored.
    w.txtSex.Text("M");
    desk.OnModal<app::frmTransaction_UserValidation>("frmTransaction_UserValidation",
                                                     [](app::frmTransaction_UserValidation& v) { v.Unload(); });
    w.cmdSave.Click();
    EXPECT_EQ(Stored("Sex"), "F");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace directtest
