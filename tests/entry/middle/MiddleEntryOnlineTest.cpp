// "E-Claims" of the middle-period entry window, against a local member-data service: the saved claim's
// member and totals sent, the tracking number stored without dashes and "&Print Form 2" shown in the
// button's place; a claim not saved, one whose window shows other values than were saved, blank days, an
// empty answer and a claim on a transmittal store nothing and keep "E-Claims".
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MiddleEntryFixture.h"
#include "suite/MemberDataClient.h"
#include "support/LocalHttpServer.h"

namespace {

using middletest::frmEntry;
using middletest::kNewIn;
using middletest::kSavedIn;
using testsupport::LocalHttpServer;

// Replaces the one client the program shares and destroys the previous one, so it also takes
// effect for a window that is already open: the "no service address" case below swaps in an empty
// address after the opening.
void UseService(const std::string& address) {
    app::Shared().MemberDataClient = std::make_unique<suite::MemberDataClient>(address, 5);
}

class MiddleEntryOnline : public middletest::MiddleEntryFixture {
protected:
    // The base SetUp comes first, and the settings and the seed are laid over what it prepares.
    // The tracking number is cleared because a claim that already has one is asked about replacing
    // it, and the tests here expect to start without that question.
    void SetUp() override {
        MiddleEntryFixture::SetUp();
        app::Shared().ActivatePhase1_2 = true;
        app::Shared().HospitalCode = "H92006789";
        Seed("UPDATE tbMedPatient SET TrackingNumber = NULL WHERE IDNum = '13000610'");
    }
    // An empty result stands for a NULL column as well as for a claim that has no saved row, such
    // as kNewIn.
    std::string StoredTracking(const std::string& id = kSavedIn) {
        return Column("Medicare..tbMedPatient", "TrackingNumber", id);
    }
    // Nothing stored, the buttons as the opening left them, the wait over.
    void ExpectUnchanged(frmEntry& w, const std::string& tracking = "") {
        EXPECT_TRUE(w.cmdChkMDR.Visible());
        EXPECT_TRUE(w.cmdChkMDR.Enabled());
        EXPECT_FALSE(w.cmdPrintClaim.Visible());
        EXPECT_FALSE(w.fraWait.Visible());
        EXPECT_EQ(desk.MousePointer(), ui::vbDefault);
        // Reads kSavedIn whichever claim is open, so a case on another claim needs its own check
        // of the stored number.
        EXPECT_EQ(StoredTracking(), tracking);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
};

TEST_F(MiddleEntryOnline, TheOpeningOffersTheCheckInPlaceOfPrinting) {
    frmEntry& w = OpenOn(kSavedIn);
    EXPECT_TRUE(w.cmdChkMDR.Visible());
    EXPECT_FALSE(w.cmdPrintClaim.Visible());
    EXPECT_TRUE(w.lblTrackingNumber.Visible());
    // Ticked but disabled: the clerk sees the choice and cannot change it.
    EXPECT_EQ(w.chkprintTrackingNumberForm2.Value(), ui::vbChecked);
    EXPECT_FALSE(w.chkprintTrackingNumberForm2.Enabled());
    CloseQuietly(w);
}

TEST_F(MiddleEntryOnline, RefusalsBeforeAnythingIsSent) {
    // The server would answer with a usable number, so a refusal that let the request through
    // would show up both as a received body and as a stored 999.
    LocalHttpServer server(200, "TrackingNumber=999\n");
    struct Refusal {
        const char* name;
        const char* idNum;
        // Runs after the window has opened, so what it changes in the boxes or the grid differs
        // from the saved claim and is not yet stored.
        void (*arrange)(frmEntry&);
        const char* message;
    } cases[] = {
        {"blank days", kSavedIn, [](frmEntry& w) { w.txtDays.Text(""); }, "Please check (Confinement Days)!"},
        {"claim not saved", kNewIn, [](frmEntry&) {},
         "Please save the claim first: the tracking number is kept on the saved claim."},
        // The insurer is told of the claim as it is saved, not of changes not saved yet.
        {"member number changed", kSavedIn, [](frmEntry& w) { w.txtMemNumber.Text("19-000400999-9"); },
         "Please save the claim first: Philhealth # is not as saved, and the insurer must be told of the claim "
         "as it is saved."},
        {"charges changed", kSavedIn, [](frmEntry& w) { w.geCharges.TextMatrix(2, 2, "3,500.00"); },
         "Please save the claim first: Hospital Claim of b. Drugs & Medicines is not as saved, and the insurer "
         "must be told of the claim as it is saved."},
        {"no service address", kSavedIn, [](frmEntry&) { UseService(""); },
         "The on-line member check is not set up on this workstation: medicare.conf beside the program names "
         "no member-data service (MemberDataService=). Nothing was sent or changed."},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again in each pass, because a case may replace the client; the cases then do not
        // depend on their order.
        UseService(server.Address());
        frmEntry& w = OpenOn(c.idNum);
        c.arrange(w);
        // Announced before the click, since the message comes up while UserClick is still running.
        desk.ExpectMsgBox(c.message, ui::vbOK, "MESSAGE");
        ASSERT_TRUE(w.cmdChkMDR.UserClick());
        ExpectUnchanged(w);
        CloseQuietly(w);
    }
    server.Stop();
    // One server serves all the passes, so a single empty list proves that no case sent anything.
    EXPECT_TRUE(server.Bodies().empty());
    EXPECT_EQ(StoredTracking(kNewIn), "");
}

// Two ways to get no number: nothing after the equals sign, and "---", which is not empty as sent
// but has nothing left once its dashes are dropped. Each has its own reason in the message.
TEST_F(MiddleEntryOnline, AnAnswerWithoutATrackingNumberStoresNothing) {
    struct Answer {
        int status;
        const char* body;
        const char* reason;
    } answers[] = {{200, "TrackingNumber=\n", "The member-data service gave no tracking number."},
                   {200, "TrackingNumber=---\n", "The insurer's database sent an empty answer."}};
    for (const Answer& a : answers) {
        SCOPED_TRACE(a.body);
        Seed("UPDATE tbMedPatient SET TrackingNumber = NULL WHERE IDNum = '13000610'");
        // A new server for each answer, so the count of one body below belongs to this pass alone.
        LocalHttpServer server(a.status, a.body);
        UseService(server.Address());
        frmEntry& w = OpenOn(kSavedIn);
        desk.ExpectMsgBox(std::string("The on-line member check gave no tracking number; nothing was stored.\r\n") +
                              a.reason,
                          ui::vbOK, "MESSAGE");
        ASSERT_TRUE(w.cmdChkMDR.UserClick());
        ExpectUnchanged(w);
        EXPECT_EQ(server.Bodies().size(), 1u);
        CloseQuietly(w);
    }
}

TEST_F(MiddleEntryOnline, ATrackingNumberTheInsurerHoldsIsKeptOnATransmittalAndReplacedOnlyOnYes) {
    LocalHttpServer server(200, "TrackingNumber=5555-5555-5555-5555\n");
    const char* replace =
        "This claim already has the tracking number OLD123. Check on-line again and replace it with the new one?";
    struct Case {
        const char* name;
        const char* seed;
        const char* message;
        int answer;
        const char* stored;
    } cases[] = {{"kept", "", replace, ui::vbNo, "OLD123"},
                 {"on a transmittal", "TagTransmittal = 1, TransmittalNum = 'T-2013-010'",
                  "This claim is on transmittal T-2013-010 with the tracking number OLD123: the tracking number is "
                  "kept.",
                  ui::vbOK, "OLD123"},
                 {"replaced", "", replace, ui::vbYes, "5555555555555555"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the pass before: without it the "replaced" case would still be on transmittal
        // T-2013-010 and would be refused instead of asked. It has to come before the window is
        // opened on the claim.
        Seed("UPDATE tbMedPatient SET TrackingNumber = 'OLD123', TagTransmittal = 0, TransmittalNum = NULL "
             "WHERE IDNum = '13000610'");
        // An empty seed is skipped, as it would leave an UPDATE with nothing to set.
        if (*c.seed) Seed(std::string("UPDATE tbMedPatient SET ") + c.seed + " WHERE IDNum = '13000610'");
        UseService(server.Address());
        frmEntry& w = OpenOn(kSavedIn);
        desk.ExpectMsgBox(c.message, c.answer, "MESSAGE");
        ASSERT_TRUE(w.cmdChkMDR.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(StoredTracking(), c.stored);
        // Printing is offered only after a check that stored a new number; a claim that merely
        // keeps OLD123 still shows "E-Claims".
        EXPECT_EQ(w.cmdPrintClaim.Visible(), std::string(c.stored) == "5555555555555555");
        CloseQuietly(w);
    }
}

// From the main window: the clerk opens the saved claim with the data-entry command and runs the check; the
// number is stored without its dashes and "&Print Form 2" takes the button's place until the window closes.
class MiddleEntryOnlineRoad : public middletest::MiddleEntryFromMain {};

TEST_F(MiddleEntryOnlineRoad, TheCheckStoresTheTrackingNumberAndOffersPrinting) {
    // This fixture does not derive from MiddleEntryOnline, so the settings and the cleared
    // tracking number are repeated here.
    app::Shared().ActivatePhase1_2 = true;
    app::Shared().HospitalCode = "H92006789";
    Seed("UPDATE tbMedPatient SET TrackingNumber = NULL WHERE IDNum = '13000610'");
    LocalHttpServer server(200, "TrackingNumber=2013-0610-7700-0001\n");
    UseService(server.Address());
    ASSERT_TRUE(OpenFromComputedList(kSavedIn, [&](frmEntry& w) {
        ASSERT_TRUE(w.cmdChkMDR.UserClick());
        EXPECT_FALSE(w.cmdChkMDR.Visible());
        EXPECT_TRUE(w.cmdPrintClaim.Visible());
        EXPECT_FALSE(w.fraWait.Visible());
        CloseQuietly(w);
    }));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Column("Medicare..tbMedPatient", "TrackingNumber", kSavedIn), "2013061077000001");
    server.Stop();
    // Must stop the test when it fails, because the next line takes the first body.
    ASSERT_EQ(server.Bodies().size(), 1u);
    const std::string body = server.Bodies()[0];
    // Each field is looked for with the "&" that follows it, so a longer value cannot pass:
    // "TotalClaimAmount=66000" does not match "TotalClaimAmount=6600&". A field sent last in the
    // body would not be found this way. The member number goes out twice, as typed and as digits
    // only (19-000400610-1 becomes 190004006101), and amounts go without trailing zeros, 9170.50
    // as 9170.5.
    for (const std::string field :
         {"MemberPIN=19-000400610-1", "MemberPINDigits=190004006101", "TotalActualCharges=9170.5",
          "TotalClaimAmount=6600", "ClaimKind=1", "HCICode=H92006789", "User=CLERK"})
        EXPECT_NE(body.find(field + "&"), std::string::npos) << field << " in " << body;

    // The next opening offers the check again.
    ASSERT_TRUE(OpenFromComputedList(kSavedIn, [&](frmEntry& w) {
        // The number stored by the first visit does not bring the print button back: the swap
        // lasts only as long as the window in which the check was run.
        EXPECT_TRUE(w.cmdChkMDR.Visible());
        EXPECT_FALSE(w.cmdPrintClaim.Visible());
        CloseQuietly(w);
    }));
}

} // namespace
