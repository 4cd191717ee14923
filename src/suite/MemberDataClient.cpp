/*
 * Posts a claim's figures as a URL-encoded form to the configured service and reads the tracking
 * number from the Name=value lines of the answer. The caller sets the session and the public claim
 * fields first, then calls ClientTrackingNumber, which builds the form with RequestBody and blocks
 * until the transfer ends or times out. A failure is returned as an empty string with its reason
 * in lastError_, which the next call clears.
 */
#include "suite/MemberDataClient.h"

#include <curl/curl.h>

#include <mutex>
#include <sstream>

#include "platform/db/DataFolder.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "suite/CurrentUser.h"

namespace suite {

namespace {

// libcurl's global set-up must come before its handles are used and should not run twice at once;
// call_once lets both request methods ask for it freely.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The answer is a few short lines: one larger than this is no answer, and its reading stops there.
constexpr std::size_t kLargestAnswer = 64 * 1024;

// libcurl may deliver the answer in several pieces, not null-terminated, so the length is size *
// count. With 60000 bytes held, a piece of 6000 would make 66000, over the 65536 allowed, and is
// refused whole.
size_t Collect(char* data, size_t size, size_t count, void* target) {
    auto& answer = *static_cast<std::string*>(target);
    if (answer.size() + size * count > kLargestAnswer) return 0; // ends the transfer (a write error)
    answer.append(data, size * count);
    return size * count;
}

// Escaping keeps a value from breaking the form: "A&B" becomes "A%26B", so its "&" does not start
// another field. The escaped text belongs to libcurl and is released with curl_free after the
// copy.
std::string Encode(CURL* curl, const std::string& value) {
    char* e = curl_easy_escape(curl, value.c_str(), static_cast<int>(value.size()));
    std::string out = e ? e : "";
    curl_free(e);
    return out;
}

// The value of a `Name=value` line of the answer (the name without regard to case), or nothing.
bool AnswerField(const std::string& body, const std::string& name, std::string& value) {
    std::istringstream lines(body);
    std::string line;
    while (std::getline(lines, line)) {
        // getline leaves the carriage return of a line that ends in CR LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Only the first "=" separates name from value, so "TrackingNumber=12=3" gives "12=3". The
        // first line with the wanted name wins, and value is left untouched when none has it.
        auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        if (rt::UCase(rt::Trim(line.substr(0, eq))) != rt::UCase(name)) continue;
        value = rt::Trim(line.substr(eq + 1));
        return true;
    }
    return false;
}

long ConfiguredTimeout(const std::string& folder) {
    auto text = db::ConfigValue(folder, "MemberDataTimeout");
    if (!text) return MemberDataClient::kDefaultTimeout;
    const double seconds = rt::Val(*text);
    // Fractions are cut off, so 45.9 gives 45. Anything below 1 takes the default, because it
    // would be cut to 0, which libcurl reads as no time limit.
    return seconds >= 1 ? static_cast<long>(seconds) : MemberDataClient::kDefaultTimeout;
}

} // namespace

MemberDataClient::MemberDataClient()
    : MemberDataClient(db::ConfigValue(CurrentUser::ProgramFolder(), "MemberDataService").value_or(""),
                       ConfiguredTimeout(CurrentUser::ProgramFolder())) {}

MemberDataClient::MemberDataClient(std::string serviceAddress, long timeoutSeconds)
    : address_(rt::Trim(serviceAddress)), timeout_(timeoutSeconds > 0 ? timeoutSeconds : kDefaultTimeout) {}

void MemberDataClient::SetSession(CurrentUser& user) {
    // The code is copied, so a later sign-in by someone else needs another call.
    user_ = user.EmployeeCode();
}

std::string MemberDataClient::RequestBody() const {
    GlobalInit();
    // This handle is only for curl_easy_escape; nothing is sent with it.
    CURL* curl = curl_easy_init();
    if (!curl) return {};
    const std::pair<const char*, std::string> fields[] = {
        {"User", user_},
        {"MemberPIN", MemberPIN},
        {"MemberPINDigits", MemberPINDigits},
        {"TotalActualCharges", rt::PlainNumber(TotalActualCharges)},
        {"TotalClaimAmount", rt::PlainNumber(TotalClaimAmount)},
        {"ClaimKind", std::to_string(ClaimKind)},
        {"HCICode", HCICode},
        {"HCIName", HCIName},
    };
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += std::string(name) + "=" + Encode(curl, value);
    }
    curl_easy_cleanup(curl);
    return body;
}

std::string MemberDataClient::ClientTrackingNumber() {
    lastError_.clear();
    if (!Configured()) {
        lastError_ = "No member-data service is set in medicare.conf (MemberDataService=).";
        return {};
    }
    GlobalInit();
    CURL* curl = curl_easy_init();
    if (!curl) {
        lastError_ = "The connection to the member-data service could not be prepared.";
        return {};
    }
    const std::string body = RequestBody();
    std::string answer;
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
    curl_easy_setopt(curl, CURLOPT_URL, address_.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // libcurl keeps only a pointer to this text, so body must live until the transfer has ended.
    // The header list is likewise freed only after it.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeout_);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, timeout_);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L); // no alarm signals: the window's thread waits
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    const CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);

    if (rc == CURLE_WRITE_ERROR) {
        lastError_ = "The member-data service at " + address_ + " sent an answer larger than " +
                     std::to_string(kLargestAnswer / 1024) + " KB: it is no tracking number.";
        return {};
    }
    if (rc != CURLE_OK) {
        // The library's fixed text of the failure ("Couldn't connect to server", "Timeout was reached"):
        // the detailed one carries timings that say nothing to the clerk.
        lastError_ = "The member-data service at " + address_ + " did not answer: " + curl_easy_strerror(rc) + ".";
        return {};
    }
    // Read before the status is judged, because both a refusal and an answer without a number
    // quote it.
    std::string message;
    AnswerField(answer, "Message", message);
    // An HTTP error still counts as a completed transfer for libcurl, so the status is checked
    // separately. Redirects are not followed, so a 302 also ends here.
    if (status < 200 || status > 299) {
        lastError_ = "The member-data service refused the check (HTTP " + std::to_string(status) + ")" +
                     (message.empty() ? "." : ": " + message);
        return {};
    }
    std::string tracking;
    if (!AnswerField(answer, "TrackingNumber", tracking) || tracking.empty()) {
        lastError_ = "The member-data service gave no tracking number" + (message.empty() ? "." : ": " + message);
        return {};
    }
    return tracking;
}

} // namespace suite
