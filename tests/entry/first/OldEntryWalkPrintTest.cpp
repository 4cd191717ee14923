// "&Print Form 2" of the first-period entry window as the clerk reaches it from the Computed list: the
// form prints this claim's own death details whatever was printed before, and a print that went through
// is told as printed when only the unprinted-list mark cannot be stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/first/OldEntryFixture.h"
#include "print/ClaimForm2Printer.h"

namespace oldentrytest {
namespace {

// Claim Form 2 printing replaced for one case: what the printer was handed for each form.
class PrintedForms {
public:
    PrintedForms() : kept_(print::ClaimForm2Printer()) {
        print::ClaimForm2Printer() = [this](const std::string& id, int16_t, bool) {
            const auto& s = app::Shared();
            printed.push_back(id + (s.PatientExpired ? " expired " : " living ") + s.DeathDateTime);
        };
    }
    ~PrintedForms() { print::ClaimForm2Printer() = kept_; }
    PrintedForms(const PrintedForms&) = delete;
    PrintedForms& operator=(const PrintedForms&) = delete;
    std::vector<std::string> printed;

private:
    print::ClaimForm2PrintFunction kept_;
};

using OldEntryWalkPrint = OldEntryFromMain;

// What an earlier print of another claim left behind (an expired patient, his death certificate's time)
// is not this claim's: a living patient's form says so, and a patient the clerk marks expired gets his own
// certificate's time.
TEST_F(OldEntryWalkPrint, TheFormCarriesThisClaimsDeathDetailsNotThoseOfTheClaimPrintedBefore) {
    Seed("INSERT INTO tbMasterDeathCertificate (Hospnum, DeathTime) VALUES ('000361', '2011-03-21 11:30:00')");
    PrintedForms forms;
    for (const bool expired : {false, true}) {
        SCOPED_TRACE(expired);
        app::Shared().PatientExpired = true;
        app::Shared().DeathDateTime = "03/02/2009 10:15 PM";
        ASSERT_TRUE(OpenFromComputedList(kSavedIn, [&](frmOldEntry& w) {
            if (expired) {
                ASSERT_TRUE(w.optCondition(1).UserClick());
            }
            ASSERT_TRUE(w.cmdPrintClaim.UserClick());
            ASSERT_TRUE(w.cmdPrint.UserClick());
            EXPECT_FALSE(w.fraPrint.Visible());
            ASSERT_TRUE(w.cmdCancel.UserClick());
        }));
        EXPECT_FALSE(Window().IsLoaded()) << "nothing changed since the print: closed without a question";
    }
    EXPECT_EQ(forms.printed, (std::vector<std::string>{"11000361 living ", "11000361 expired 03/21/2011 11:30 AM"}));
    EXPECT_EQ(Column("Medicare..tbMedPatient", "PatientCondition", kSavedIn), "E");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// At the hospital that keeps the unprinted list: the form printed, the clerk says Yes to taking the claim
// off the list, and that mark cannot be stored. The clerk is told the form printed and the mark did not
// go through; the panel closes as after any print, and the claim stays on the list.
TEST_F(OldEntryWalkPrint, AGoodPrintWhoseUnprintedListMarkFailsIsToldAsPrinted) {
    app::Shared().ClientName = "PWB";
    Seed("UPDATE tbMedPatient SET isForm2Printed = 0 WHERE IDNum = '11000361'");
    Seed("CREATE TRIGGER refuse_printed_mark BEFORE UPDATE OF isForm2Printed ON tbMedPatient "
         "BEGIN SELECT RAISE(ABORT, 'database is locked'); END");
    PrintedForms forms;
    ASSERT_TRUE(OpenFromComputedList(kSavedIn, [&](frmOldEntry& w) {
        ASSERT_TRUE(w.cmdPrintClaim.UserClick());
        desk.ExpectMsgBox("Do you want to delete this patient to the Unprinted List", ui::vbYes, "OPTION");
        desk.ExpectMsgBox("Claim Form 2 was printed, but the claim could not be taken off the unprinted list.\r\n"
                          "ERROR : database is locked");
        ASSERT_TRUE(w.cmdPrint.UserClick());
        EXPECT_FALSE(w.fraPrint.Visible()) << "no second print invited";
        ASSERT_TRUE(w.cmdCancel.UserClick());
    }));
    EXPECT_EQ(forms.printed.size(), 1u);
    EXPECT_EQ(Scalar("select case when isnull(isForm2Printed,0) = 1 then '1' else '0' end from "
                     "Medicare..tbMedPatient where IDNum = '11000361'"),
              "0");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace oldentrytest
