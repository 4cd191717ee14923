// Claim record queries.
#include <string>

#include "app/Queries.h"
#include "app/Shared.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Ui.h"

namespace app {

// A claim without a row and a claim whose number is null both give an empty text, so the caller
// cannot tell them apart.
std::string GetTrackingNumber(const std::string& idNum) {
    auto rs = Connection().Open(
        "Select Isnull(TrackingNumber,'') TrackingNumber From Medicare..tbMedPatient where IDNum = " +
        db::Quote(idNum));
    return rs.IsEOF() ? std::string() : rs.Fields("TrackingNumber").Text();
}

namespace {
// A stored date as "MM/dd/yyyy"; a null or an empty text is no date.
std::string DateText(const rt::Value& v) {
    // Both tests come before the conversion, so CDate is reached only with a value that is neither
    // null nor an empty text.
    if (v.IsNull() || (v.AsText() && v.AsText()->empty())) return "";
    return rt::UsDate(rt::CDate(v));
}
} // namespace

std::string GetTransmittalTagDate(const std::string& idNum) {
    auto rs = Connection().Open("Medic_PatientTagForTransmittal " + db::Quote(idNum));
    return rs.IsEOF() ? std::string() : DateText(rs.Fields("TransDate"));
}

// Besides answering, it tells the user the date in a message box when the claim has one. A missing
// row or an empty date answers false without a message.
bool IsAlreadyTransmitted(const std::string& idNum) {
    auto rs = Connection().Open("Select TransDate From Medicare..tbMedPatient Where Idnum = " + db::Quote(idNum));
    if (rs.IsEOF()) return false;
    const std::string date = DateText(rs.Fields("TransDate"));
    if (date.empty()) return false;
    ui::MsgBox("Patients already transmitted (" + date + ").", ui::vbInformation);
    return true;
}

// The result is true when there is no flag to load, and Shared().PTBFlag then keeps its earlier
// value; false means the flag was set.
bool LoadPTBFlag(const std::string& idNum) {
    auto rs = Connection().Open("Select isnull(isPTB, '') as PTB  from Medicare..tbMedActual where IDNum = " +
                                db::Quote(idNum));
    if (rs.IsEOF()) return true;
    std::string ptb = rs.Fields("PTB").IsNull() ? std::string() : rs.Fields("PTB").Text();
    if (ptb.empty()) return true;
    // Only an exact "N" is kept as "N"; any other text that is not empty becomes "Y".
    Shared().PTBFlag = ptb == "N" ? "N" : "Y";
    return false;
}

} // namespace app
