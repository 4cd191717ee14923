#pragma once
// "E-Claims", the on-line member check of an entry window: the member's number and the claim's totals go
// to the insurer's member database through the suite's member-data client; the tracking number that
// comes back is stored on the claim, and "&Print Form 2" takes the button's place. Nothing is stored, and
// the buttons stay as they were, unless a tracking number came back and the claim row took it. Templated
// on the window: it reads txtMemNumber, txtPatInfo(0) and the charges grid's total row, and sets
// cmdChkMDR, cmdPrintClaim and fraWait. The window checks its confinement days first.
#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "app/Components.h"
#include "app/Shared.h"
#include "app/Utilities.h"
#include "claims/EClaimsForms.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "suite/Components.h"
#include "suite/CurrentUser.h"
#include "suite/MemberDataClient.h"
#include "platform/ui/Ui.h"

namespace entry::common {

constexpr const char* kOnlineCheckTitle = "MESSAGE";

// The wait frame, the hourglass and the disabled button for as long as the check runs, put back on
// every way out of it.
template <class Window> class CheckInProgress {
public:
    explicit CheckInProgress(Window& w) : w_(w) {
        ui::SetMousePointer(ui::vbHourglass);
        w_.fraWait.Visible(true);
        w_.cmdChkMDR.Enabled(false);
    }
    ~CheckInProgress() {
        w_.fraWait.Visible(false);
        w_.cmdChkMDR.Enabled(true);
        ui::SetMousePointer(ui::vbDefault);
    }
    CheckInProgress(const CheckInProgress&) = delete;
    CheckInProgress& operator=(const CheckInProgress&) = delete;

private:
    Window& w_;
};

// The check is made with what the window shows, and its tracking number is stored on the saved claim: the
// window must show the saved claim's member number and charges, or the insurer would be told of one claim
// and the claim filed another. False, after telling the clerk what differs, when it does not. A claim
// not saved at all is left to the check, which says so.
template <class Window> bool ShowsSavedClaim(Window& w) {
    const std::string idNum = rt::Trim(w.txtPatInfo(0).Text());
    db::Connection& c = app::Connection();
    db::Recordset claim = c.Open("select isnull(MemberNumber, '') MemberNumber from Medicare..tbMedPatient "
                                 "where IDNum = " +
                                 db::Quote(idNum));
    if (claim.IsEOF()) return true;
    std::string differs;
    // The number as the insurer reads it: dashes, slashes and blanks are how it is written, not what it is.
    auto digits = [](const std::string& number) {
        std::string out;
        for (char ch : number)
            if (ch != '-' && ch != '/' && ch != ' ') out += ch;
        return out;
    };
    if (digits(claim.Fields("MemberNumber").Text()) != digits(w.txtMemNumber.Text())) differs = "Philhealth #";

    db::Recordset charges = c.Open("select * from Medicare..tbMedClaim where IDNum = " + db::Quote(idNum));
    static const char* const kCategories[] = {"RoomBoard", "Drug", "Others", "OR", "Outside"};
    static const char* const kColumns[] = {"Actual", "HospitalClaim"};
    for (int r = 1; r <= 5 && differs.empty(); ++r)
        for (int col = 1; col <= 2 && differs.empty(); ++col) {
            double stored = 0;
            if (!charges.IsEOF()) {
                const rt::Value& v = charges.Fields(std::string(kColumns[col - 1]) + kCategories[r - 1]);
                stored = v.IsNull() ? 0 : v.ToDouble();
            }
            const double shown = rt::ReadAmount(rt::Trim(w.geCharges.TextMatrix(r, col))).value_or(0);
            if (std::llround(stored * 100) != std::llround(shown * 100))
                differs = rt::Trim(w.geCharges.TextMatrix(0, col)) + " of " + rt::Trim(w.geCharges.TextMatrix(r, 0));
        }
    if (differs.empty()) return true;
    ui::MsgBox("Please save the claim first: " + differs +
                   " is not as saved, and the insurer must be told of the claim as it is saved.",
               ui::vbInformation, kOnlineCheckTitle);
    return false;
}

// The check itself, once the window's own checks passed. True when a tracking number was stored.
template <class Window> bool CheckMemberOnline(Window& w) {
    constexpr const char* kTitle = kOnlineCheckTitle;
    auto& s = app::Shared();
    if (!s.MemberDataClient) s.MemberDataClient = std::make_unique<suite::MemberDataClient>();
    suite::MemberDataClient& client = *s.MemberDataClient;
    if (!client.Configured()) {
        ui::MsgBox("The on-line member check is not set up on this workstation: medicare.conf beside the "
                   "program names no member-data service (MemberDataService=). Nothing was sent or changed.",
                   ui::vbInformation, kTitle);
        return false;
    }

    // The totals as the charges grid shows them ("1,500.00"); a cell that is empty or no amount stops the
    // check before anything is sent.
    auto total = [&w](int col) -> std::optional<double> {
        const std::string cell = rt::Trim(w.geCharges.TextMatrix(6, col));
        if (cell.empty()) return std::nullopt;
        return rt::ReadAmount(cell);
    };
    const auto actual = total(1);
    const auto claimed = total(2);
    if (!actual || !claimed) {
        ui::MsgBox("Please check the charges: the Actual Charges and Hospital Claim totals must be amounts.",
                   ui::vbInformation, kTitle);
        return false;
    }

    // The tracking number belongs on the claim row: a claim not saved yet has none to take it.
    const std::string idNum = rt::Trim(w.txtPatInfo(0).Text());
    db::Recordset saved = app::Connection().Open(
        "select isnull(TrackingNumber, '') TrackingNumber, isnull(TagTransmittal, 0) TagTransmittal, "
        "isnull(TransmittalNum, '') TransmittalNum from Medicare.dbo.tbMedPatient where idnum = " +
        db::Quote(idNum));
    if (saved.IsEOF()) {
        ui::MsgBox("Please save the claim first: the tracking number is kept on the saved claim.",
                   ui::vbInformation, kTitle);
        return false;
    }
    // The insurer already knows the claim by its tracking number: on a transmittal it stays (the file
    // made again from the transmittal must carry the number the insurer saw), and otherwise it is
    // replaced only when the clerk says so.
    const std::string stored = rt::Trim(saved.Fields("TrackingNumber").Text());
    if (!stored.empty()) {
        const std::string transmittal = rt::Trim(saved.Fields("TransmittalNum").Text());
        bool tagged = false;
        try {
            tagged = saved.Fields("TagTransmittal").ToBool();
        } catch (const std::exception&) {
        }
        if (tagged || !transmittal.empty()) {
            ui::MsgBox("This claim is on transmittal " + (transmittal.empty() ? std::string("(no number)") : transmittal) +
                           " with the tracking number " + stored + ": the tracking number is kept.",
                       ui::vbInformation, kTitle);
            return false;
        }
        if (ui::MsgBox("This claim already has the tracking number " + stored +
                           ". Check on-line again and replace it with the new one?",
                       ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, kTitle) != ui::vbYes)
            return false;
    }

    std::string tracking, failure;
    {
        if (s.CurrentUser) client.SetSession(*s.CurrentUser);
        CheckInProgress<Window> wait(w);
        std::string pin = rt::Trim(w.txtMemNumber.Text());
        app::ReplaceNoCase(pin, "/", "");
        client.MemberPIN = pin;
        app::ReplaceNoCase(pin, "-", "");
        client.MemberPINDigits = pin;
        client.TotalActualCharges = rt::Money::FromDouble(*actual);
        client.TotalClaimAmount = rt::Money::FromDouble(*claimed);
        client.ClaimKind = 1;
        client.HCICode = s.HospitalCode;
        client.HCIName = app::ClaimObject().Hospital.Name;

        tracking = client.ClientTrackingNumber();
        app::ReplaceNoCase(tracking, "-", "");
        tracking = rt::Trim(tracking);
        if (tracking.empty()) {
            failure = client.LastError();
        } else if (!claims::IsEClaimsTrackingDigits(tracking)) {
            // Only the insurer's number is kept: anything else would go on the claim form's barcode and
            // into the eClaims file as if the insurer had given it.
            failure = "The member-data service's answer is not a tracking number (16 digits, as "
                      "2024-0042-7700-0001).";
            tracking.clear();
        } else {
            try {
                app::Connection().Execute("update Medicare.dbo.tbMedPatient set TrackingNumber = " +
                                          db::Quote(tracking) + " where idnum = " + db::Quote(idNum));
            } catch (const std::exception& e) {
                failure = std::string("The tracking number ") + tracking + " could not be stored: " + e.what();
                tracking.clear();
            }
        }
    }

    if (tracking.empty()) {
        ui::MsgBox("The on-line member check gave no tracking number; nothing was stored.\r\n" +
                       (failure.empty() ? std::string("The insurer's database sent an empty answer.") : failure),
                   ui::vbExclamation, kTitle);
        return false;
    }
    w.cmdChkMDR.Visible(false);
    w.cmdPrintClaim.Visible(true);
    return true;
}

} // namespace entry::common
