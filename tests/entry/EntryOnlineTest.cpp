// "E-Claims", the on-line member check of the entry window, against a local member-data service: the
// tracking number stored without dashes and the buttons swapped; an empty or failed answer, a service
// that is down, a workstation without a service address and an unsaved claim store nothing and leave the
// buttons, the wait frame and the pointer as they were.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "EntryFixture.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Text.h"
#include "suite/MemberDataClient.h"
#include "support/LocalHttpServer.h"

namespace {

using entrytest::EntryFixture;
using entrytest::frmEntryACR;
using testsupport::LocalHttpServer;

// The demo's saved in-patient claim (PEÑARANDA).
using entrytest::kSavedClaim;
// Only the first line of the message: it ends with a line break, and each test appends the reason
// it expects.
constexpr const char* kNoNumber = "The on-line member check gave no tracking number; nothing was stored.\r\n";
// The claim already has a tracking number (OLD123): a new check asks first.
constexpr const char* kReplace =
    "This claim already has the tracking number OLD123. Check on-line again and replace it with the new one?";

// Fixture for the on-line check. A test starts a local server with a fixed answer, points the
// shared client at it with UseService, opens the saved claim, registers the expected message boxes
// on desk and clicks the check button. The outcome is then read from three places: the claim row
// in the database, the window's buttons, and the request bodies the server kept.
class EntryOnline : public EntryFixture {
protected:
    void SetUp() override {
        EntryFixture::SetUp();
        app::Shared().ActivatePhase1_2 = true;
        app::Shared().HospitalCode = "H92006789";
        // A known old number is stored so that "nothing was stored" can be told apart from "the
        // number was emptied": after an unfinished check the column has to hold exactly this text.
        // It also makes the replace question appear, which the tests then have to answer.
        Seed("UPDATE tbMedPatient SET TrackingNumber = 'OLD123' WHERE IDNum = '24000098'");
    }
    // Replaces the shared client, so the address applies to each check made afterwards, also in a
    // window that is already open. An empty address plays the part of a workstation on which no
    // service is set up.
    void UseService(const std::string& address, long timeout = 5) {
        app::Shared().MemberDataClient = std::make_unique<suite::MemberDataClient>(address, timeout);
    }
    std::string StoredTracking(const std::string& id = kSavedClaim) {
        return Scalar("SELECT TrackingNumber FROM Medicare..tbMedPatient WHERE IDNum = '" + id + "'");
    }
    // The button bar and the wait state as an unfinished check must leave them.
    void ExpectUnchanged(frmEntryACR& w) {
        EXPECT_TRUE(w.cmdChkMDR.Visible());
        EXPECT_TRUE(w.cmdChkMDR.Enabled());
        EXPECT_FALSE(w.cmdPrintClaim.Visible());
        EXPECT_FALSE(w.fraWait.Visible());
        EXPECT_EQ(desk.MousePointer(), ui::vbDefault);
        // Compares with the number seeded in SetUp, so this helper suits only the tests that have
        // not changed that number themselves.
        EXPECT_EQ(StoredTracking(), "OLD123");
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
};

TEST_F(EntryOnline, TheTrackingNumberIsStoredWithoutDashesAndPrintForm2TakesTheButtonsPlace) {
    // The member number as the claim stores it; the insurer is told of it and of the saved charges.
    struct Case {
        const char* member;
        const char* pin;
        const char* digits;
    } cases[] = {{"01-234567890-1", "01-234567890-1", "012345678901"},
                 {"01/234567890/1", "012345678901", "012345678901"}};
    // The first number has dashes and goes out as typed, with a digits-only copy beside it; the
    // second is written with slashes, and for it both fields carry the twelve digits. The row is
    // seeded again in each pass because the pass before has replaced OLD123 and the replace
    // question quotes it.
    for (const Case& c : cases) {
        Seed("UPDATE tbMedPatient SET TrackingNumber = 'OLD123', MemberNumber = '" + std::string(c.member) +
             "' WHERE IDNum = '24000098'");
        LocalHttpServer server(200, "TrackingNumber=2024-0042-7700-0001\n");
        UseService(server.Address());
        frmEntryACR& w = OpenOn(kSavedClaim);
        ASSERT_TRUE(w.cmdChkMDR.Visible());
        ASSERT_FALSE(w.cmdPrintClaim.Visible());
        ASSERT_EQ(w.txtMemNumber.Text(), c.member);
        // The expected amounts are read from the totals row before the click and turned into plain
        // numbers, so the test does not depend on the demo's sums or on thousands separators shown
        // in the grid.
        const std::string actual = rt::PlainNumber(rt::Money::FromDouble(*rt::ReadAmount(w.geCharges.TextMatrix(6, 1))));
        const std::string claimed = rt::PlainNumber(rt::Money::FromDouble(*rt::ReadAmount(w.geCharges.TextMatrix(6, 2))));
        desk.ExpectMsgBox(kReplace, ui::vbYes, "MESSAGE");
        w.cmdChkMDR.Click();

        // The three dashes of 2024-0042-7700-0001 are taken out, which leaves the sixteen digits.
        EXPECT_EQ(StoredTracking(), "2024004277000001") << c.member;
        EXPECT_FALSE(w.cmdChkMDR.Visible());
        EXPECT_TRUE(w.cmdPrintClaim.Visible());
        EXPECT_FALSE(w.fraWait.Visible());
        EXPECT_EQ(desk.MousePointer(), ui::vbDefault);
        server.Stop();
        ASSERT_EQ(server.Bodies().size(), 1u);
        const std::string body = server.Bodies()[0];
        // The ampersand is part of the text searched for, so the whole value has to match:
        // ClaimKind=1 is not satisfied by ClaimKind=12. For that reason none of these fields may
        // become the last one of the request.
        for (const std::string& field :
             {std::string("MemberPIN=") + c.pin, std::string("MemberPINDigits=") + c.digits,
              "TotalActualCharges=" + actual, "TotalClaimAmount=" + claimed,
              std::string("ClaimKind=1"), std::string("HCICode=H92006789"), std::string("User=CLERK")})
            EXPECT_NE(body.find(field + "&"), std::string::npos) << field << " in " << body;
        w.CloseWithoutAsking = true;
        w.cmdCancel_Click();
    }
}

// The check tells the insurer of the claim as it is saved: a member number or charges typed and not saved
// are refused before anything is sent, and the saved claim keeps its tracking number and member.
TEST_F(EntryOnline, ValuesNotSavedAreRefusedBeforeAnythingIsSent) {
    LocalHttpServer server(200, "TrackingNumber=2024-0042-7700-0001\n");
    // type makes the unsaved edit in the open window. differs gives the words by which the message
    // names it, and is a function because the charges text is put together from the grid's own
    // column heading and row label, which exist only once the window is open.
    struct Case {
        const char* name;
        std::function<void(frmEntryACR&)> type;
        std::function<std::string(frmEntryACR&)> differs;
    } cases[] = {
        {"member", [](frmEntryACR& w) { w.txtMemNumber.Text("01-234567890-1"); },
         [](frmEntryACR&) { return std::string("Philhealth #"); }},
        {"charges", [](frmEntryACR& w) { w.geCharges.TextMatrix(1, 1, "9,999.00"); },
         [](frmEntryACR& w) {
             return rt::Trim(w.geCharges.TextMatrix(0, 1)) + " of " + rt::Trim(w.geCharges.TextMatrix(1, 0));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseService(server.Address());
        frmEntryACR& w = OpenOn(kSavedClaim);
        c.type(w);
        // Only the refusal is registered and not the replace question: the comparison with the
        // saved claim comes first, so the clerk is not asked about a check that will not take
        // place.
        desk.ExpectMsgBox("Please save the claim first: " + c.differs(w) +
                              " is not as saved, and the insurer must be told of the claim as it is saved.",
                          ui::vbOK, "MESSAGE");
        w.cmdChkMDR.Click();
        ExpectUnchanged(w);
        EXPECT_EQ(Scalar("SELECT MemberNumber FROM tbMedPatient WHERE IDNum = '24000098'"), "19-000765432-1");
        w.CloseWithoutAsking = true;
        w.cmdCancel_Click();
    }
    server.Stop();
    // One server serves both cases, so this single expectation at the end covers them together: no
    // request at all has reached it.
    EXPECT_TRUE(server.Bodies().empty());
}

// Only the insurer's number is a tracking number: any other answer is a failed check, told, and nothing is
// stored (the claim form's barcode and the eClaims file would carry it otherwise).
TEST_F(EntryOnline, AnAnswerThatIsNotATrackingNumberStoresNothing) {
    const std::string notANumber =
        "The member-data service's answer is not a tracking number (16 digits, as 2024-0042-7700-0001).";
    // Each answer misses the rule in another way. The one with blanks has its sixteen digits, so
    // only dashes are accepted between them; the one with a letter has a capital O in place of a
    // zero; the control byte follows fifteen digits, so counting characters without looking at
    // them would let it pass. Sixty and fifteen digits show that the length must match exactly.
    struct Case {
        const char* name;
        std::string body;
    } cases[] = {
        {"one digit", "TrackingNumber=7\n"},
        {"sixty digits", "TrackingNumber=" + std::string(60, '4') + "\n"},
        {"five thousand digits", "TrackingNumber=" + std::string(5000, '4') + "\n"},
        {"blanks inside", "TrackingNumber=2024 0042 7700 0001\n"},
        {"a letter", "TrackingNumber=2024-0042-77O0-0001\n"},
        {"a byte that is no text", "TrackingNumber=2024-0042-7700-000\x01\n"},
        {"fifteen digits", "TrackingNumber=2024-0042-7700-001\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalHttpServer server(200, c.body);
        UseService(server.Address());
        frmEntryACR& w = OpenOn(kSavedClaim);
        desk.ExpectMsgBox(kReplace, ui::vbYes, "MESSAGE");
        desk.ExpectMsgBox(kNoNumber + notANumber, ui::vbOK, "MESSAGE");
        w.cmdChkMDR.Click();
        ExpectUnchanged(w);
        w.CloseWithoutAsking = true;
        w.cmdCancel_Click();
    }
}

// An answer that brings no number. An empty reason stands for the general wording about an empty
// answer, which the test fills in.
struct FailedAnswer {
    const char* name;
    int status;
    const char* body;
    const char* reason;
};
// The answer of dashes only is not empty as it arrives, but nothing is left once the dashes are
// removed, so it ends in the general wording and not in the service's own message. The HTTP error
// shows that the text sent along with a refusal reaches the clerk.
const FailedAnswer kFailedAnswers[] = {
    {"empty number", 200, "TrackingNumber=\n", "The member-data service gave no tracking number."},
    {"only dashes", 200, "TrackingNumber=---\n", ""},
    {"http error", 503, "Message=maintenance\n", "The member-data service refused the check (HTTP 503): maintenance"},
};

TEST_F(EntryOnline, AnAnswerWithoutATrackingNumberStoresNothingAndKeepsTheButtons) {
    for (const FailedAnswer& f : kFailedAnswers) {
        LocalHttpServer server(f.status, f.body);
        UseService(server.Address());
        frmEntryACR& w = OpenOn(kSavedClaim);
        desk.ExpectMsgBox(kReplace, ui::vbYes, "MESSAGE");
        desk.ExpectMsgBox(kNoNumber + std::string(*f.reason ? f.reason : "The insurer's database sent an empty answer."),
                          ui::vbOK, "MESSAGE");
        w.cmdChkMDR.Click();
        SCOPED_TRACE(f.name);
        ExpectUnchanged(w);
        EXPECT_EQ(server.Bodies().size(), 1u);
        w.CloseWithoutAsking = true;
        w.cmdCancel_Click();
    }
}

TEST_F(EntryOnline, AServiceThatIsDownStoresNothing) {
    std::string address;
    {
        // The server lives only inside this block. Once it is destroyed the address is still well
        // formed but nobody listens there, which is how a service that is down looks to the
        // client.
        LocalHttpServer server(200, "TrackingNumber=1\n");
        address = server.Address();
    }
    UseService(address);
    frmEntryACR& w = OpenOn(kSavedClaim);
    desk.ExpectMsgBox(kReplace, ui::vbYes, "MESSAGE");
    desk.ExpectMsgBox(kNoNumber + ("The member-data service at " + address +
                                   " did not answer: Couldn't connect to server."),
                      ui::vbOK, "MESSAGE");
    w.cmdChkMDR.Click();
    ExpectUnchanged(w);
}

TEST_F(EntryOnline, RefusalsBeforeAnythingIsSent) {
    LocalHttpServer server(200, "TrackingNumber=999\n");
    // arrange runs after the window is open and after the working address was set, so the first
    // case can take the address away again. The total that is not an amount is written with the
    // letter O in place of zeros. All cases must be refused without the replace question, since
    // only the refusal is registered.
    struct Refusal {
        const char* name;
        std::function<void(frmEntryACR&)> arrange;
        const char* message;
    } cases[] = {
        {"no service address", [this](frmEntryACR&) { UseService(""); },
         "The on-line member check is not set up on this workstation: medicare.conf beside the program names "
         "no member-data service (MemberDataService=). Nothing was sent or changed."},
        {"blank days", [](frmEntryACR& w) { w.txtDays.Text(""); }, "Please check (Confinement Days)!"},
        {"total not an amount", [](frmEntryACR& w) { w.geCharges.TextMatrix(6, 2, "9,OOO.00"); },
         "Please check the charges: the Actual Charges and Hospital Claim totals must be amounts."},
        {"total empty", [](frmEntryACR& w) { w.geCharges.TextMatrix(6, 1, " "); },
         "Please check the charges: the Actual Charges and Hospital Claim totals must be amounts."},
        {"claim not saved", [](frmEntryACR& w) { w.txtPatInfo(0).Text("24999999"); },
         "Please save the claim first: the tracking number is kept on the saved claim."},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        UseService(server.Address());
        frmEntryACR& w = OpenOn(kSavedClaim);
        c.arrange(w);
        desk.ExpectMsgBox(c.message, ui::vbOK, "MESSAGE");
        w.cmdChkMDR.Click();
        ExpectUnchanged(w);
        w.CloseWithoutAsking = true;
        w.cmdCancel_Click();
    }
    server.Stop();
    EXPECT_TRUE(server.Bodies().empty());
}

TEST_F(EntryOnline, AStoredTrackingNumberIsReplacedOnlyWhenTheClerkSaysSo) {
    LocalHttpServer server(200, "TrackingNumber=5555-5555-5555-5555\n");
    // The cases share one server, and sent is the number of requests it has received since the
    // test began, not those of one case: it stays 0 through the three kept numbers, becomes 1 with
    // the replacement and 2 with the last case. Reordering the cases therefore means recounting.
    struct Case {
        const char* name;
        const char* seed;     // the claim's row before the check
        const char* message;  // asked or told
        int answer;
        const char* stored;   // the tracking number afterwards
        std::size_t sent;     // checks sent to the service
    } cases[] = {
        {"the clerk keeps it", "", kReplace, ui::vbNo, "OLD123", 0},
        {"on a transmittal", "TagTransmittal = 1, TransmittalNum = 'T-2024-007'",
         "This claim is on transmittal T-2024-007 with the tracking number OLD123: the tracking number is kept.",
         ui::vbOK, "OLD123", 0},
        {"tagged without a number", "TagTransmittal = 1",
         "This claim is on transmittal (no number) with the tracking number OLD123: the tracking number is kept.",
         ui::vbOK, "OLD123", 0},
        {"the clerk replaces it", "", kReplace, ui::vbYes, "5555555555555555", 1},
        {"none stored yet", "TrackingNumber = NULL", nullptr, 0, "5555555555555555", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the row back before the case's own change is applied, so that a transmittal mark or
        // a replaced number from the case before does not carry over.
        Seed("UPDATE tbMedPatient SET TrackingNumber = 'OLD123', TagTransmittal = 0, TransmittalNum = NULL "
             "WHERE IDNum = '24000098'");
        if (*c.seed) Seed(std::string("UPDATE tbMedPatient SET ") + c.seed + " WHERE IDNum = '24000098'");
        UseService(server.Address());
        frmEntryACR& w = OpenOn(kSavedClaim);
        // A claim without a stored number is checked without any question, so for it nothing may
        // be registered; a registered message that never came would fail the test.
        if (c.message) desk.ExpectMsgBox(c.message, c.answer, "MESSAGE");
        w.cmdChkMDR.Click();
        EXPECT_EQ(StoredTracking(), c.stored);
        EXPECT_EQ(server.Bodies().size(), c.sent);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        if (c.message && c.answer != ui::vbYes) {
            const auto& shown = desk.MessageBoxes().back();
            if (c.answer == ui::vbNo) {
                // The default button matters because a stray Enter on the question must keep the
                // stored number.
                EXPECT_NE(shown.style & ui::vbDefaultButton2, 0) << "No is the default";
            }
        }
        w.CloseWithoutAsking = true;
        w.cmdCancel_Click();
    }
}

} // namespace
