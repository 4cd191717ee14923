// Claim record queries.
#include <string>

#include "app/Queries.h"
#include "app/QueryIdiom.h"

namespace app {

using query::open;
using query::q;

std::string GetTrackingNumber(const std::string& idNum) {
    auto rs =
        open("Select Isnull(TrackingNumber,'') TrackingNumber From Medicare..tbMedPatient where IDNum = '" +
             q(idNum) + "'");
    return rs.IsEOF() ? std::string() : rs.Fields("TrackingNumber").Text();
}

bool LoadPTBFlag(const std::string& idNum) {
    auto rs =
        open("Select isnull(isPTB, '') as PTB  from Medicare..tbMedActual where IDNum = '" + q(idNum) + "'");
    if (rs.IsEOF()) return true;
    std::string ptb = rs.Fields("PTB").IsNull() ? std::string() : rs.Fields("PTB").Text();
    if (ptb.empty()) return true;
    Shared().PTBFlag = ptb == "N" ? "N" : "Y";
    return false;
}

} // namespace app
