// The waiver frame: the remarks, O.R. number and O.R. amount of a direct filer's waiver, stored on the
// claim row and printed as "PHIC DIRECT FILLING WAIVER". "&Save / Print" stores them for any claim; the
// save and the print action of the window store them for direct filers only.
#include <optional>

#include "app/ClaimStamp.h"
#include "app/Shared.h"
#include "entry/acr/frmEntryACR.h"
#include "entry/common/ClaimSave.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "print/frmViewExport.h"

namespace entry {

namespace {

// The sum of rows 1 to lastRow of a grid column, or nothing when a cell is no amount; an empty cell counts
// 0 where `emptyIsZero` (the doctors' fees), and is no amount elsewhere (the hospital claim).
std::optional<double> SumOfRows(ui::EditGrid& grid, int col, int lastRow, bool emptyIsZero) {
    double sum = 0;
    for (int row = 1; row <= lastRow && row < grid.Rows(); ++row) {
        const std::string cell = rt::Trim(grid.TextMatrix(row, col));
        if (cell.empty() && !emptyIsZero) return std::nullopt;
        auto v = rt::ReadAmount(cell);
        if (!v) return std::nullopt;
        sum += *v;
    }
    return sum;
}

} // namespace

void frmEntryACR::WireWaiver() {
    cmdWaiver.Click = [this] { cmdWaiver_Click(); };
    cmdSaveWaiver.Click = [this] { cmdSaveWaiver_Click(); };
    cmdCloseWaiver.Click = [this] { cmdCloseWaiver_Click(); };
}

void frmEntryACR::cmdWaiver_Click() {
    frmWaiverRemarks.Visible(true);
}

void frmEntryACR::cmdCloseWaiver_Click() {
    frmWaiverRemarks.Visible(false);
}

void frmEntryACR::cmdSaveWaiver_Click() {
    // Every amount is read before anything is stored: a waiver that cannot be printed is not half saved,
    // and the O.R. amount goes into a money column, never as text that is no amount.
    const std::string orAmountText = rt::Trim(txtWaiverORAmount.Text());
    const auto orAmount = rt::ReadAmount(orAmountText);
    if (orAmountText.empty() || !orAmount) {
        ui::MsgBox("Unable to save. Please check (OR Amount)!", ui::vbInformation, "MESSAGE");
        return;
    }
    // The claim amount: the hospital claim of the four charge categories and the actual fee of every
    // doctor on the claim, whatever the role and rank (the patient signs for the whole amount).
    const auto hospitalClaim = SumOfRows(geCharges, 2, 4, false);
    if (!hospitalClaim) {
        ui::MsgBox("Unable to save. Please check (Hospital Claim) of the charges!", ui::vbInformation, "MESSAGE");
        return;
    }
    const auto doctorsFees = SumOfRows(geDoctors, 3, geDoctors.Rows() - 1, true);
    if (!doctorsFees) {
        ui::MsgBox("Unable to save. Please check (Actual) of the doctors' fees!", ui::vbInformation, "MESSAGE");
        return;
    }

    // The three values are stored together or not at all, on the claim row as this window read it: not over
    // a save of the claim on another workstation since (which may have stored another waiver).
    try {
        db::Transaction t(app::Connection());
        common::WriteWaiver(*this);
        app::ClaimSaved(IdNum());
        t.Commit();
    } catch (const std::exception& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return;
    }

    // A claim not saved yet has no row to take the values: the waiver still prints, and the clerk knows.
    if (app::Connection()
            .Open("select IDNum from Medicare..tbMedPatient where IDNum = " + db::Quote(rt::Trim(IdNum())))
            .IsEOF())
        ui::MsgBox("The claim is not saved yet: the waiver prints, but its remarks and O.R. are not stored. "
                   "Save the claim, then save the waiver again.",
                   ui::vbInformation, "MESSAGE");

    ui::SetMousePointer(ui::vbHourglass);
    auto& view = ui::Forms::Get<print::frmViewExport>();
    view.WhatReport = "45";
    view.strPatientName = txtPatInfo(2).Text() + " , " + txtPatInfo(8).Text() + "  " + txtPatInfo(9).Text();
    view.strConfinement = rt::Format(dtpAdm.Value(), "MM/dd/yyyy") + " - " + rt::Format(dtpDcr.Value(), "MM/dd/yyyy");
    view.dblAmount = *hospitalClaim + *doctorsFees;
    view.strWaiverOrnumber = rt::Trim(txtWaiverORNumber.Text());
    view.strWaiverRemarks = rt::Trim(txtMember(9).Text());
    view.dblWaiverOrAmount = *orAmount;
    try {
        view.Show(ui::vbModal);
    } catch (...) {
        ui::SetMousePointer(ui::vbDefault);
        throw;
    }
    ui::SetMousePointer(ui::vbDefault);
}

} // namespace entry
