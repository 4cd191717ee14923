/*
 * Gives the shared availment window what it needs to show one patient's account: the procedures,
 * headings and column widths held in PatientKind. Form_Load expects HospNum to be set and searches
 * with it at once; a key chosen later replaces it and searches again. Printing passes the start
 * date and the current key to a viewer by name.
 */
#include "accounts/frmPatientAccount.h"

#include "platform/runtime/DateTime.h"
#include "app/WindowRequests.h"
#include "platform/ui/Ui.h"

namespace accounts {

namespace {
// One width for each of the eleven headings in PatientKind, in the same order. The sixth, 0, hides
// Diagnosis, so a column added or moved there must be matched here.
const int kPatientWidths[] = {1000, 1000, 1200, 1200, 800, 0, 1500, 1500, 1500, 1500, 1500};
const AvailmentWindow::Kind& PatientKind();
} // namespace

frmPatientAccount::frmPatientAccount() : AvailmentWindow(PatientKind()) {
    Caption("Patient Account");
    Width(13900);
    Height(6100);
    cmdPrint.Caption("&Print");
    cmdPrint.Move(10920, 5280, 1335, 420);
    cmdExit.Caption("&Close");
    cmdExit.Move(12360, 5280, 1335, 420);
    cmdExit.Cancel(true);
    cmdSearch.Click = [this] { Search(true); };
    cmdPrint.Click = [this] { cmdPrint_Click(); };
    cmdExit.Click = [this] { Unload(); };
}

namespace {
const AvailmentWindow::Kind& PatientKind() {
    static const AvailmentWindow::Kind kind{
        "frmPatientAccount",
        "grdPatientAccountList",
        "Hospital #",
        "Medicare..Medic_SearchPatientAccount",
        "Medicare..Medic_GetPatientAccount",
        "^Adm. No. |<Hospital No. |^Adm. Date |^Dcr. Date |^PERIOD   |>Diagnosis  |>Room and Board |>Medicine and "
        "Drugs |>Others |>OR |>Outside Med",
        kPatientWidths,
        "Patient",
        false};
    return kind;
}
} // namespace

void frmPatientAccount::Form_Load() {
    cmbSearch.Clear();
    cmbSearch.AddItem("Last Name");
    cmbSearch.AddItem("Adm. #");
    cmbSearch.AddItem("Hospital #");
    // Position 2 is "Hospital #", the kind of number HospNum holds.
    cmbSearch.ListIndex(2);
    AccountList().Clear();
    AccountList().Rows(2);
    initGridPatient();
    const rt::DateTime today = rt::DateTime::Now();
    dtpStartDate.Value(rt::DateTime::FromParts(today.Year(), 1, 1));
    txtSearch.Text(HospNum);
    SearchPatientAccount(HospNum);
}

void frmPatientAccount::KeyChosen(const std::string& key) {
    // Kept so that the next load starts from the patient last chosen.
    HospNum = key;
    SearchPatientAccount(key);
}

void frmPatientAccount::cmdPrint_Click() {
    app::ShowWindowByName("frmView3", {{"WhatReport", 15}, {"StartDate", StartDateText()}, {"HospNum", CurrentKey()}});
    ui::SetMousePointer(ui::vbDefault);
}

} // namespace accounts
