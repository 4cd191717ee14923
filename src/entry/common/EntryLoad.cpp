/*
 * Supplies the claim loaders with the computed case type, guarded picker values, a code's leading
 * number and the patient record to load from.
 */
#include "entry/common/EntryLoad.h"

#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"

namespace entry::common {

std::string ComputedCaseType(const std::string& idNum) {
    db::Recordset rs = app::Connection().Open(
        "Select Isnull(CaseType,'') CaseType from Medicare..tbMedActual where IDNum = " + db::Quote(rt::Trim(idNum)));
    // No row and a null or blank case type all give "", on which ShowCaseOfComputation leaves the
    // claim's own case showing.
    return rs.IsEOF() ? std::string() : rt::Trim(rs.Fields("CaseType").Text());
}

void SetPicker(ui::DatePicker& picker, const std::string& text) {
    auto d = rt::DateTime::ParseText(text);
    if (d && *d >= picker.MinDate()) picker.Value(*d);
}

void SetPicker(ui::DatePicker& picker, rt::DateTime d) {
    if (d >= picker.MinDate()) picker.Value(d);
}

int LeadingNumber(const std::string& text) {
    const std::string t = rt::Trim(text);
    int n = 0;
    for (char c : t) {
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
        // Ends a long run of digits before int can overflow: "1234567" stops at 123456.
        if (n > 100000) break;
    }
    return n;
}

const suite::PatientRecord* OpenPatientRecord(const std::string& idNum, bool outPatient) {
    auto& patients = app::PatientObject();
    if (outPatient) return patients.clsOutPatient.OpenOutPatient(idNum) ? &patients.clsOutPatient : nullptr;
    patients.clsAdmission.OpenAdmission(idNum);
    // The pointer is into the patient component, so the caller must not delete it.
    return patients.clsAdmission.Found ? &patients.clsAdmission : nullptr;
}

} // namespace entry::common
