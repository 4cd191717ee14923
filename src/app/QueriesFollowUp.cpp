/*
 * Reads a claim's TransDate to tell whether it was transmitted; a missing row, a null, the empty
 * date and the zero date all answer false.
 */
#include "app/QueriesFollowUp.h"

#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"

namespace app {

bool IsTransmitted(const std::string& idNum) {
    auto rs = Connection().Open("Select TransDate From Medicare..tbMedPatient Where IDNum = " + db::Quote(idNum));
    if (rs.IsEOF() || rs.Fields("TransDate").IsNull()) return false;
    const rt::DateTime d = rs.Fields("TransDate").ToDate();
    return !d.IsEmptyDate() && d != rt::DateTime::ZeroDate();
}

} // namespace app
