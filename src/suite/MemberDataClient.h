#pragma once
// The on-line member check: hands the member's number and the claim's totals to the insurer's member
// database and takes back the tracking number it assigns to the claim. The insurer's database is reached
// through the hospital's member-data service, whose address is the `MemberDataService=` line of the
// medicare.conf beside the program (README, "On-line member check"). One client serves the whole run.
#include <string>

#include "platform/runtime/Money.h"

namespace suite {

class CurrentUser;

class MemberDataClient {
public:
    // The address and time-out of medicare.conf beside the program (no address: not set up).
    MemberDataClient();
    explicit MemberDataClient(std::string serviceAddress, long timeoutSeconds = kDefaultTimeout);

    static constexpr long kDefaultTimeout = 30;

    // Whether a service address is set: without one no check can be made.
    bool Configured() const { return !address_.empty(); }
    const std::string& ServiceAddress() const { return address_; }
    long TimeoutSeconds() const { return timeout_; }

    // The signed-in user on whose behalf the check is made.
    void SetSession(CurrentUser& user);

    // The claim to check.
    std::string MemberPIN;       // as typed, "/" removed
    std::string MemberPINDigits; // digits only
    rt::Money TotalActualCharges;
    rt::Money TotalClaimAmount;
    int ClaimKind = 0; // 1 entry windows, 0 Claim Form 1
    std::string HCICode;
    std::string HCIName;

    // Sends the claim above and returns the tracking number the insurer's database assigned to it, as the
    // service wrote it. "" when there is no answer (not set up, no connection, time-out, an HTTP error) or
    // the answer carries no number: LastError() then says why.
    std::string ClientTrackingNumber();
    const std::string& LastError() const { return lastError_; }

    // The request's body as it is sent (form fields, URL-encoded), for the service's own tests.
    std::string RequestBody() const;

private:
    std::string address_;
    long timeout_ = kDefaultTimeout;
    std::string user_;
    std::string lastError_;
};

} // namespace suite
