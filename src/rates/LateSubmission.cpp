/*
 * Reads and writes a claim's late-submission state through stored procedures on the shared
 * connection. Each call trims and quotes the admission's number into the statement text and goes
 * to the database anew, as nothing is cached here. The two reads rethrow database errors under
 * their own name, while the write lets them pass unchanged.
 */
#include "rates/LateSubmission.h"

#include <exception>

#include "app/Shared.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace rates {

namespace {

// A failed read reaches the caller as the same error, named after the operation that asked.
[[noreturn]] void Reraise(const db::Error& e, const std::string& source) {
    throw db::Error(e.what(), source + ": " + e.Statement());
}

} // namespace

bool LateSubmission::IsLateSubmission(const std::string& idNum) {
    try {
        auto rs = app::Connection().Open("Medicare..Medic_LateSubmissionInfo " + db::Quote(rt::Trim(idNum)));
        if (rs.IsEOF()) return false;
        const rt::Value& v = rs.Fields("LateSubmission");
        // A value that is not numeric counts as not late; the test comes first so that CDbl is not
        // given such text.
        return rt::IsNumeric(v) && rt::CDbl(v) == 1;
    } catch (const db::Error& e) {
        Reraise(e, "LateSubmission.LateSubmission");
    }
}

bool LateSubmission::ComputationInBilling(const std::string& idNum) {
    try {
        auto rs =
            app::Connection().Open("Medicare..Medic_ComputationInBilling " + db::Quote(rt::Trim(idNum)));
        // Only the presence of a row matters; its columns are not read.
        return !rs.IsEOF();
    } catch (const db::Error& e) {
        Reraise(e, "LateSubmission");
    }
}

void LateSubmission::UpdateLateSubmission(const std::string& idNum, bool late) {
    app::Connection().Execute("Medicare..Medic_UpdateLateSubmission " + db::Quote(rt::Trim(idNum)) + "," +
                              db::Quote(late ? "1" : "0"));
}

LateSubmission& LateSubmissionObject() {
    static LateSubmission object;
    return object;
}

} // namespace rates
