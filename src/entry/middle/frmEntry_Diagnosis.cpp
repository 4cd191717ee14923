// The diagnosis page: the admission diagnosis, the diagnosis grid geDx (text and ICD-10 code), the RVS and
// illness-code boxes and the two look-ups, over the entry windows' shared diagnosis grid.
#include <string>

#include "app/Shared.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"
#include "suite/Components.h"
#include "entry/common/DiagnosisGrid.h"
#include "entry/common/EntryChecks.h"
#include "entry/middle/frmEntry.h"

namespace entry {

void frmEntry::SplitDiagnosisText(std::string& text) {
    common::SplitDiagnosisText(*this, text);
}
void frmEntry::SplitDiagnosisWithCodes(std::string& text) {
    common::SplitDiagnosisWithCodes(*this, text);
}
bool frmEntry::WithICDCode() {
    return common::WithICDCode(*this);
}
void frmEntry::GetPatientHistory() {
    common::GetPatientHistory(*this);
}
std::string frmEntry::GetCaseType() {
    return common::GetCaseType(*this);
}
void frmEntry::GetRVSInfo(bool& found) {
    common::GetRVSInfo(*this, found);
}
// Rows 6 to 20 of the grid, which the claim object does not carry.
void frmEntry::SaveDiagnosis() {
    common::SaveExtraDiagnoses(*this);
}
// A code typed into a row without a diagnosis is looked up: Enter takes its description and the code in
// capitals; a code the ICD-10 search does not accept changes nothing.
void frmEntry::geDx_KeyPress(int& KeyAscii) {
    // The written diagnosis is kept in upper case as typed (ñ to Ñ).
    if (geDx.Col() == 1 && KeyAscii > 0 && KeyAscii != 13)
        KeyAscii = static_cast<int>(rt::utf8::Upper(static_cast<char32_t>(KeyAscii)));
    if (KeyAscii != 13 || geDx.Col() != 2) return;
    const int r = geDx.Row();
    if (!rt::Trim(geDx.TextMatrix(r, 1)).empty() || rt::Trim(geDx.TextMatrix(r, 2)).empty()) return;
    auto& icd = *app::Shared().ICDSearch;
    if (icd.ValidateICDCode(rt::UCase(geDx.TextMatrix(r, 2)), "Diagnosis", &app::Connection())) {
        geDx.TextMatrix(r, 1, icd.clsICD.Description);
        geDx.Text(rt::UCase(rt::Trim(geDx.Text())));
    }
}

void frmEntry::geDx_ValidateCell(int& /*unused*/) {
    // An over-long code goes back to what the cell held.
    if (common::DiagnosisCellRefused(*this)) return;
    if (geDx.Col() == 1) {
        // A diagnosis handed over whole (pasted) is upper-cased too.
        const std::string upper = rt::UCase(geDx.Text());
        if (upper != geDx.Text()) geDx.Text(upper);
        return;
    }
    if (geDx.Col() != 2) return;
    const int r = geDx.Row();
    if (!rt::Trim(geDx.TextMatrix(r, 1)).empty() || rt::Trim(geDx.TextMatrix(r, 2)).empty()) return;
    auto& icd = *app::Shared().ICDSearch;
    if (icd.ValidateICDCode(rt::UCase(geDx.TextMatrix(r, 2)), "Diagnosis", &app::Connection()))
        geDx.TextMatrix(r, 1, icd.clsICD.Description);
}

void frmEntry::cmdICDSearch_Click() {
    common::IcdSearchIntoGrid(*this);
}
void frmEntry::cmdMedDiag_Click() {
    common::MedicalRecordsDiagnosis(*this);
}
std::string frmEntry::GetICDDescription(const std::string& code) {
    return common::GetICDDescription(code);
}
std::string frmEntry::GetDiagnosisLaterality(const std::string&, const std::string&, int) {
    return ""; // this window's grid has no laterality
}

void frmEntry::WireDiagnosis() {
    geDx.KeyPress = [this](int& k) { geDx_KeyPress(k); };
    geDx.ValidateCell = [this](int& a) { geDx_ValidateCell(a); };
    cmdICDSearch.Click = [this] { cmdICDSearch_Click(); };
    cmdMedDiag.Click = [this] { cmdMedDiag_Click(); };
    txtAdmDx.GotFocus = [this] { txtAdmDx.SelectAll(); };
    txtAdmDx.KeyDown = [this](int& KeyCode, int) {
        if (KeyCode == ui::vbKeyReturn) MoveFocus(&geDx);
    };
}

} // namespace entry
