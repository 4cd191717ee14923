// What the first-period entry window refuses, asks or keeps: a stored condition it cannot show, a
// hospital claim above its charge, a date performed that is no date on a physician saved by slot, the
// filed mark of a claim not stored yet, the print (its kind, the clerk, the category, the unprinted list,
// the closing question after it) and a number with neither claim nor record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/common/DoctorsGrid.h"
#include "lookup/frmDoctorType.h"
#include "entry/first/OldEntryFixture.h"
#include "platform/db/Error.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "print/ClaimForm2Printer.h"

namespace oldentrytest {
namespace {

using OldEntryRules = OldEntryFixture;

// Claim Form 2 printing replaced for one case: the forms asked for, and a failure when `fail` is set.
struct FormRecorder {
    FormRecorder() : saved(print::ClaimForm2Printer()) {
        print::ClaimForm2Printer() = [this](const std::string& id, int16_t kind, bool hide) {
            forms.push_back(id + "/" + std::to_string(kind) + (hide ? "/hidden" : ""));
            if (!fail.empty()) throw db::Error(fail, "report");
        };
    }
    ~FormRecorder() { print::ClaimForm2Printer() = saved; }
    print::ClaimForm2PrintFunction saved;
    std::vector<std::string> forms;
    std::string fail;
};

TEST_F(OldEntryRules, AStoredConditionOtherThanDischargedOrExpiredSelectsNeitherAndIsKept) {
    Seed("UPDATE tbMedPatient SET PatientCondition = '' WHERE IDNum = '11000361'");
    frmOldEntry& w = OpenOn(kSavedIn);
    EXPECT_FALSE(w.optCondition(0).Value());
    EXPECT_FALSE(w.optCondition(1).Value()) << "a living patient is not shown as expired";
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_EQ(Column("Medicare..tbMedPatient", "PatientCondition", kSavedIn), "");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(OldEntryRules, AHospitalClaimAboveItsChargeIsAskedAboutAndNoWritesNothing) {
    app::Shared().isAllowEntryAutomaticCompute = true;
    ComputationClaimsNothing(kSavedIn); // charges the clerk types (a computed claim's take none)
    frmOldEntry& w = OpenOn(kSavedIn);
    const std::string stored = Column("Medicare..tbMedClaim", "HospitalClaimDrug", kSavedIn);
    const double actual = rt::AmountOrZero(w.geCharges.TextMatrix(2, 1));
    w.geCharges.TextMatrix(2, 2, rt::PlainNumber(actual + 250));
    w.geCharges_AfterEdit();
    ExpectChargesAddUp(w);
    EXPECT_LT(rt::AmountOrZero(w.geCharges.TextMatrix(2, 3)), 0) << "the patient claim stays the difference";
    const std::string question = "b. Drugs & Medicines: the Hospital Claim (" + rt::Format(actual + 250, "#,##0.00") +
                                 ") is more than the Actual Charges (" + rt::Format(actual, "#,##0.00") +
                                 "). Go on anyway?";
    desk.ExpectMsgBox(question, ui::vbNo, "MESSAGE");
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(Column("Medicare..tbMedClaim", "HospitalClaimDrug", kSavedIn), stored);
    desk.ExpectMsgBox(question, ui::vbYes, "MESSAGE");
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_DOUBLE_EQ(rt::AmountOrZero(Column("Medicare..tbMedClaim", "HospitalClaimDrug", kSavedIn)), actual + 250);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(OldEntryRules, ADatePerformedThatIsNoDateIsRefusedOnEveryPhysicianRow) {
    for (int row : {1, 7, 10, 13}) {
        SCOPED_TRACE(row);
        frmOldEntry& w = OpenOn(kSavedIn);
        w.geDoctors.TextMatrix(row, 7, "13/45/2011");
        desk.ExpectMsgBox("Date Performed of " + rt::Trim(w.geDoctors.TextMatrix(row, 0)) +
                              " is not a date: 13/45/2011",
                          ui::vbOK, "MESSAGE");
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(w.IsLoaded()) << "nothing written";
        EXPECT_EQ(w.geDoctors.Row(), row);
        CloseQuietly(w);
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(OldEntryRules, FiledMarkOfAClaimNotStoredYetIsWrittenByTheSave) {
    frmOldEntry& w = OpenOn(kNewIn);
    w.optRel(0).Value(true);
    ASSERT_TRUE(w.chkFiled.UserClick());
    EXPECT_EQ(Scalar("select count(*) from Medicare..tbMedPatient where IDNum = '11000363'"), "0");
    ASSERT_TRUE(w.cmdSave.UserClick());
    ASSERT_FALSE(w.IsLoaded()) << desk.Pending();
    frmOldEntry& again = OpenOn(kNewIn);
    EXPECT_EQ(again.chkFiled.Value(), ui::vbChecked) << "the claim reopens filed";
    // A stored claim's mark is written at the click.
    ASSERT_TRUE(again.chkFiled.UserClick());
    EXPECT_EQ(Scalar("select case when isnull(isFiled,0) = 1 then '1' else '0' end from Medicare..tbMedPatient "
                     "where IDNum = '11000363'"),
              "0");
    CloseQuietly(again);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(OldEntryRules, PrintWritesTheClaimPrintsItsKindAndClosesWithoutAskingUntilSomethingChanges) {
    FormRecorder printer;
    frmOldEntry& w = OpenOn(kSavedIn);
    w.txtFooter.Text("PRINTED FOOTER");
    ASSERT_TRUE(w.cmdPrintClaim.UserClick());
    EXPECT_TRUE(w.fraPrint.Visible());
    ASSERT_TRUE(w.OptPrint(0).UserClick());
    w.chkMaternity.Value(ui::vbChecked);
    ASSERT_TRUE(w.cmdPrint.UserClick());
    EXPECT_EQ(printer.forms, (std::vector<std::string>{"11000361/6"}));
    EXPECT_FALSE(w.fraPrint.Visible());
    EXPECT_EQ(Column("Medicare..tbMedFooterRemarks", "Remarks", kSavedIn), "PRINTED FOOTER");
    // Nothing changed since the print wrote the claim: closing asks nothing.
    ASSERT_TRUE(w.cmdCancel.UserClick());
    EXPECT_FALSE(w.IsLoaded());

    // A change after the print is asked about.
    frmOldEntry& again = OpenOn(kSavedIn);
    ASSERT_TRUE(again.cmdPrintClaim.UserClick());
    ASSERT_TRUE(again.cmdPrint.UserClick());
    again.txtFooter.Text("CHANGED AFTER THE PRINT");
    desk.ExpectMsgBox("Are you sure to exit?", ui::vbNo, "Medicare");
    again.PressKey(ui::vbKeyEscape);
    EXPECT_TRUE(again.IsLoaded());
    CloseQuietly(again);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(OldEntryRules, AFailedPrintLeavesTheClaimOnTheUnprintedList) {
    app::Shared().ClientName = "PWB";
    Seed("UPDATE tbMedPatient SET isForm2Printed = 0 WHERE IDNum = '11000361'");
    FormRecorder printer;
    printer.fail = "The report could not be opened.";
    frmOldEntry& w = OpenOn(kSavedIn);
    ASSERT_TRUE(w.cmdPrintClaim.UserClick());
    desk.ExpectMsgBox("The claim was saved, but Claim Form 2 was not printed.\r\nERROR : The report could not be "
                      "opened.");
    ASSERT_TRUE(w.cmdPrint.UserClick());
    EXPECT_EQ(Scalar("select case when isnull(isForm2Printed,0) = 1 then '1' else '0' end from "
                     "Medicare..tbMedPatient where IDNum = '11000361'"),
              "0");
    EXPECT_TRUE(w.fraPrint.Visible()) << "the panel stays for another try";
    CloseQuietly(w);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(OldEntryRules, ThePrintStoresTheTransmittalCategoryToo) {
    app::Shared().ClientName = "YQB";
    FormRecorder printer;
    frmOldEntry& w = OpenOn(kSavedIn);
    EXPECT_TRUE(w.fraTrans.Visible());
    w.optOptions(1).Value(true);
    ASSERT_TRUE(w.cmdPrintClaim.UserClick());
    ASSERT_TRUE(w.cmdPrint.UserClick());
    EXPECT_EQ(Column("Medicare..tbMedPatient", "TransMemberType", kSavedIn), "P");
    CloseQuietly(w);
}

TEST_F(OldEntryRules, ANumberWithNeitherClaimNorRecordCannotBeSaved) {
    for (const char* id : {"99999999", "P9999999"}) {
        SCOPED_TRACE(id);
        frmOldEntry& w = OpenOn(id);
        desk.ExpectMsgBox(std::string("Admission No. ") + id +
                              ": no saved claim and no admission or out-patient record were found for this "
                              "number. Nothing can be saved.",
                          ui::vbOK, "MESSAGE");
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(w.IsLoaded());
        EXPECT_EQ(Scalar(std::string("select count(*) from Medicare..tbMedPatient where IDNum = '") + id + "'"), "0");
        CloseQuietly(w);
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// "Update Order" reads this grid by its five ranks of three: two physicians swapped move with every cell
// of their rows; the order window closed without an update changes nothing.
TEST_F(OldEntryRules, UpdateOrderMovesThePhysiciansRowsInThisGridsLayout) {
    frmOldEntry& w = OpenOn(kSavedIn);
    ASSERT_TRUE(w.stMed.UserSelectTab(3));
    w.geDoctors.TextMatrix(4, 6, "VISITS OF D006");
    const std::vector<std::string> row4 = entry::common::DoctorRowCells(w, 4);
    const std::vector<std::string> row7 = entry::common::DoctorRowCells(w, 7);
    desk.OnModal<lookup::frmDoctorType>("frmDoctorType", [](lookup::frmDoctorType& f) { f.cmdCancel.Click(); });
    ASSERT_TRUE(w.cmdOrder.UserClick());
    EXPECT_EQ(entry::common::DoctorRowCells(w, 4), row4);

    desk.OnModal<lookup::frmDoctorType>("frmDoctorType", [](lookup::frmDoctorType& f) {
        for (int r = 1; r < f.grdOrder.Rows(); ++r) {
            if (f.grdOrder.TextMatrix(r, 1) == "D006" && f.grdOrder.TextMatrix(r, 5) == "4")
                f.grdOrder.TextMatrix(r, 5, "7");
            else if (f.grdOrder.TextMatrix(r, 1) == "D005" && f.grdOrder.TextMatrix(r, 5) == "7")
                f.grdOrder.TextMatrix(r, 5, "4");
        }
        f.cmdUpdate.Click();
    });
    ASSERT_TRUE(w.cmdOrder.UserClick());
    EXPECT_EQ(entry::common::DoctorRowCells(w, 7), row4);
    EXPECT_EQ(entry::common::DoctorRowCells(w, 4), row7);
    EXPECT_EQ(w.geDoctors.TextMatrix(3, 0), "Anesthesiologist 1") << "no role moved";
    CloseQuietly(w);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The listed doctors of an out-patient: a numbered surgeon or anesthesiologist stays in his role.
TEST(OldEntryListedDoctors, AnOutPatientsNumberedSurgeonIsASurgeon) {
    using namespace entry::common;
    struct Case {
        const char* type;
        int position;
        int row;
    } cases[] = {{"P", 1, 1}, {"S", 1, 2}, {"S2", 2, 5}, {"A3", 1, 3}, {"P2", 5, 13}, {"S", 6, 0}};
    for (const Case& c : cases) {
        Role role;
        ASSERT_TRUE(ThreeRolesRoleOf(c.type, role));
        EXPECT_EQ(ThreeRolesOutPatientRow(c.type, role, c.position), c.row) << c.type << " " << c.position;
    }
    EXPECT_EQ(OutPatientRole("S2"), Surgeon);
    EXPECT_EQ(OutPatientRole("A3"), Anesthesiologist);
    EXPECT_EQ(OutPatientRole("P2"), Physician);
}

// A read of the claim that failed found nothing out: the save says the claim could not be read, never that
// no claim or record exists for a number that has one.
TEST_F(OldEntryRules, AClaimThatCouldNotBeReadIsNotTakenForNone) {
    frmOldEntry& w = SaveAfterAFailedRead(kSavedIn);
    EXPECT_EQ(Scalar("select count(*) from Medicare..tbMedLogs where IDNum = '11000361' and Remarks like '%Save%'"),
              "0");
    CloseQuietly(w);
}

} // namespace
} // namespace oldentrytest
