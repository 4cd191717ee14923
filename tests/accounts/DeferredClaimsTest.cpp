// "Returned to Hopital Claims": a transmitted claim tagged as returned to the hospital, from the main
// window's "Returned to Hospital Claims". A refused validation keeps the window and what was typed.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "accounts/FollowUpFixture.h"
#include "accounts/frmDeferredClaims.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"

namespace {

using accounts::frmDeferredClaims;

class DeferredClaimsTest : public accountstest::FollowUpFixture<frmDeferredClaims> {
protected:
    frmDeferredClaims& Open(const std::string& idNum) {
        frmDeferredClaims& w = Window();
        w.IdNum = idNum;
        w.Load();
        return w;
    }
    std::string Returned(const std::string& idNum) {
        return Sql("SELECT ifnull(istagrth, 0) || ',' || ifnull(substr(RTHDate, 1, 10), '') || ',' || ifnull(RTHRemarks, "
                   "'') FROM tbMedPatient WHERE IDNum = '" +
                   idNum + "'");
    }
};

// The clerk's road: the Posted list, the returned claim found, "Returned to Hospital Claims"; the window
// shows the stored return for an update, the clerk corrects date and remarks and saves.
TEST_F(DeferredClaimsTest, FromThePostedListAReturnedClaimIsUpdated) {
    auto& main = Main();
    FindRow(main, accountstest::kPosted, "DE GUZMAN", "23004598");
    bool shown = false;
    desk.OnModal<frmDeferredClaims>("frmDeferredClaims", [&](frmDeferredClaims& w) {
        shown = true;
        EXPECT_EQ(w.lblName.Caption(), "DE GUZMAN, ARNEL MACAPAGAL");
        EXPECT_EQ(w.lblIDNum.Caption(), "23004598");
        EXPECT_EQ(w.lblAdmDate.Caption(), "11/10/2023");
        // The discharge in the same form as the admission and the return date, without its time.
        EXPECT_TRUE(std::regex_match(w.lblDcrDate.Caption(), std::regex(R"(\d\d/\d\d/\d{4})")))
            << w.lblDcrDate.Caption();
        EXPECT_EQ(w.dtpRTH.Text(), "03/04/2024");
        EXPECT_EQ(w.cmdSave.Caption(), "&Update");
        EXPECT_EQ(rt::Format(w.dtpRTH.Value(), "MM/dd/yyyy"), "03/04/2024");
        EXPECT_EQ(w.txtRTHRemarks.Text(), "INCOMPLETE ATTACHMENTS: OPERATIVE RECORD");
        ASSERT_TRUE(w.dtpRTH.UserSetValue(rt::DateTime::FromParts(2024, 3, 6)));
        ASSERT_TRUE(w.txtRTHRemarks.UserSetText("  NO OPERATIVE RECORD  "));
        ASSERT_TRUE(w.cmdSave.UserClick());
    });
    ASSERT_TRUE(main.mnuRTHClaims.UserClick());
    EXPECT_TRUE(shown);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Returned("23004598"), "1,2024-03-06,NO OPERATIVE RECORD");
    EXPECT_EQ(Logged("Deferred"), std::vector<std::string>{"CLERK: Adm#: 23004598 - Save - Deferred Claims [23004598]"});
}

// A claim not transmitted yet is refused before the window opens.
TEST_F(DeferredClaimsTest, AClaimNotTransmittedIsRefused) {
    auto& main = Main();
    main.chkRecent.Value(ui::vbUnchecked);
    FindRow(main, accountstest::kComputed, "ROXAS", "24000070");
    desk.ExpectMsgBox("Patient claim was not yet transmitted!", ui::vbOK);
    ASSERT_TRUE(main.mnuRTHClaims.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(desk.ModalShown().empty());
}

// A first tag offers today's date and stores it without a time.
TEST_F(DeferredClaimsTest, AFirstTagStoresTodayUnlessChanged) {
    frmDeferredClaims& w = Open("23004502");
    EXPECT_EQ(w.cmdSave.Caption(), "&Save");
    EXPECT_EQ(w.dtpRTH.Value(), rt::DateTime::Now().DatePart());
    w.txtRTHRemarks.Text("NO CF4");
    w.cmdSave.Click();
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(Returned("23004502"), "1," + rt::DateTime::Now().DatePart().ToIso().substr(0, 10) + ",NO CF4");
    EXPECT_EQ(Sql("SELECT substr(RTHDate, 12) FROM tbMedPatient WHERE IDNum = '23004502'"), "00:00:00.000");
}

// A refused validation writes nothing and keeps the window with the date and remarks typed.
TEST_F(DeferredClaimsTest, ARefusedValidationKeepsTheWindowAndWhatWasTyped) {
    frmDeferredClaims& w = Open("23004502");
    w.dtpRTH.Value(rt::DateTime::FromParts(2024, 5, 2));
    w.txtRTHRemarks.Text("NO CF4");
    std::string remarks;
    Validation(false, &remarks);
    w.cmdSave.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(remarks, "Save - Deferred Claims");
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(w.txtRTHRemarks.Text(), "NO CF4");
    EXPECT_EQ(w.dtpRTH.Value(), rt::DateTime::FromParts(2024, 5, 2));
    EXPECT_EQ(Returned("23004502"), "0,,");

    Validation(true);
    w.cmdSave.Click();
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(Returned("23004502"), "1,2024-05-02,NO CF4");
}

} // namespace
