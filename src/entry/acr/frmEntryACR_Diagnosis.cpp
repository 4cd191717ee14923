// The diagnosis grid geDx of "Medicare Data Entry" and the code boxes of its page: the grid and its rules
// are the entry windows' shared diagnosis grid, over this window's controls of the same names.
#include <string>

#include "entry/acr/frmEntryACR.h"
#include "entry/common/EntryChecks.h"
#include "entry/common/DiagnosisGrid.h"

namespace entry {

void frmEntryACR::SplitDiagnosisText(std::string& text) {
    common::SplitDiagnosisText(*this, text);
}

void frmEntryACR::SplitDiagnosisWithCodes(std::string& text) {
    common::SplitDiagnosisWithCodes(*this, text);
}

bool frmEntryACR::WithICDCode() {
    return common::WithICDCode(*this);
}

std::string frmEntryACR::GetDiagnosisLaterality(const std::string& id, const std::string& diagId, int row) {
    return common::GetDiagnosisLaterality(*this, id, diagId, row);
}

void frmEntryACR::GetPatientHistory() {
    common::GetPatientHistory(*this);
}

std::string frmEntryACR::GetCaseType() {
    return common::GetCaseType(*this);
}

void frmEntryACR::GetRVSInfo(bool& found) {
    common::GetRVSInfo(*this, found);
}

void frmEntryACR::GetICDRVSInfo() {
    common::GetICDRVSInfo(*this);
}

void frmEntryACR::SaveDiagnosis() {
    common::SaveDiagnosis(*this);
}

void frmEntryACR::geDx_KeyPress(int& KeyAscii) {
    common::geDx_KeyPress(*this, KeyAscii);
}

void frmEntryACR::geDx_ValidateCell(int& a0) {
    // An over-long code or a date that is not one goes back to what the cell held.
    if (common::DiagnosisCellRefused(*this)) return;
    common::geDx_ValidateCell(*this, a0);
}

void frmEntryACR::geDx_EnterCell() {
    common::geDx_EnterCell(*this);
}

void frmEntryACR::geDx_Click() {
    common::geDx_Click(*this);
}

void frmEntryACR::cmdICDSearch_Click() {
    common::IcdSearchIntoGrid(*this);
}

void frmEntryACR::cmdMedDiag_Click() {
    common::MedicalRecordsDiagnosis(*this);
}

std::string frmEntryACR::GetICDDescription(const std::string& code) {
    return common::GetICDDescription(code);
}

void frmEntryACR::Command1_Click() {
    common::ShowMedicalRecordsProcedures(*this);
}

void frmEntryACR::WireDiagnosisLookUps() {
    cmdICDSearch.Click = [this] { cmdICDSearch_Click(); };
    cmdMedDiag.Click = [this] { cmdMedDiag_Click(); };
}

void frmEntryACR::InitDiagnosisGrid() {
    common::InitDiagnosisGrid(*this);
}

void frmEntryACR::LoadSavedDiagnoses(int limit) {
    common::LoadSavedDiagnoses(*this, limit);
}

} // namespace entry
