// Claim record queries.
#include <string>

#include "app/Queries.h"
#include "app/Shared.h"
#include "platform/db/Quote.h"

namespace app {

std::string GetTrackingNumber(const std::string& idNum) {
    auto rs = Connection().Open(
        "Select Isnull(TrackingNumber,'') TrackingNumber From Medicare..tbMedPatient where IDNum = " +
        db::Quote(idNum));
    return rs.IsEOF() ? std::string() : rs.Fields("TrackingNumber").Text();
}

bool LoadPTBFlag(const std::string& idNum) {
    auto rs = Connection().Open("Select isnull(isPTB, '') as PTB  from Medicare..tbMedActual where IDNum = " +
                                db::Quote(idNum));
    if (rs.IsEOF()) return true;
    std::string ptb = rs.Fields("PTB").IsNull() ? std::string() : rs.Fields("PTB").Text();
    if (ptb.empty()) return true;
    Shared().PTBFlag = ptb == "N" ? "N" : "Y";
    return false;
}

} // namespace app
