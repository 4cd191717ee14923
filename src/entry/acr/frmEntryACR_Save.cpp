// The entry window's save: its entry checks, the copy of the window into the claim object, the savers of
// the confinement record, the consent, the footer remark and the transmittal category, and the statements
// that write what the claim object does not carry. Everything the save writes goes in one transaction, so
// a refused statement leaves the claim exactly as it was before the Save button was pressed.
#include <exception>
#include <string>

#include "app/ClaimStamp.h"
#include "app/Components.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "app/Version.h"
#include "app/frmTransaction_UserValidation.h"
#include "entry/acr/frmEntryACR.h"
#include "entry/common/ClaimSave.h"
#include "entry/common/DoctorsGrid.h"
#include "entry/common/EntryChecks.h"
#include "entry/common/EntryOpen.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "suite/Components.h"

namespace entry {

// ---- Wiring -------------------------------------------------------------------------------------------

void frmEntryACR::WireSave() {
    cmdSave.Click = [this] { cmdSave_Click(); };
    txtDays.Change = [this] { txtDays_Change(); };
    txtDays.KeyPress = [this](int& k) { txtDays_KeyPress(k); };
    cmdServicesEntry.Click = [this] { cmdServicesEntry_Click(); };
    txtPatInfo.On(&ui::Control::Validate, [this](int Index, bool& Cancel) { txtPatInfo_Validate(Index, Cancel); });
}

// Leaving the age or the patient's PIN with a text the claim cannot store keeps the focus there.
void frmEntryACR::txtPatInfo_Validate(int Index, bool& Cancel) {
    if (Index == 7) common::CheckBox(txtPatInfo(7), "Age", &common::AgeProblem, Cancel);
    if (Index == 10) common::CheckBox(txtPatInfo(10), "Patient PIN", &common::PhilHealthNumberProblem, Cancel);
}

// ---- The Save button ----------------------------------------------------------------------------------

void frmEntryACR::cmdSave_Click() {
    if (!common::HasAdmissionNumber(*this)) return;

    if (optDisposition(5).Value() &&
        (txtReferringHCI.Text().empty() || txtReferringHCIAddress.Text().empty() ||
         txtReferralReason.Text().empty())) {
        ui::MsgBox("Referred HCI Informations are required!", ui::vbOKOnly);
        return;
    }
    if ((optTBDots(0).Value() || optTBDots(1).Value()) && txtNTPCardNo.Text().empty()) {
        ui::MsgBox("NTP Card No. is required!", ui::vbOKOnly);
        return;
    }
    if (!EmployerComplete()) return;
    if (!AmountsAreValid()) return;
    if (!common::EntryFieldsValid(*this)) return;

    // The validation and the denial question are asked before the days check; their answers count only
    // after it.
    const bool validated = app::ValidatedWhenAsked("Save CF2");
    bool confirmed = true;
    if (common::Ticked(chkDenied))
        confirmed = ui::MsgBox("Warning! Patient is tag as DENIED do you wish to continue? If YES phic "
                               "computation will be reset",
                               ui::vbYesNo | ui::vbQuestion, "Message") == ui::vbYes;
    if (txtDays.Text().empty()) {
        ui::MsgBox("Unable to proceed no confinement days..", ui::vbInformation, "Message");
        return;
    }
    if (!validated || !confirmed) return;

    if (!DischargeAfterAdmission() || !DoctorDatesValid()) return;
    ValidateConfinementDays();
    if (!IsEntryValid) {
        ui::MsgBox("Unable to save. Please check " + InvalidEntryName + "!", ui::vbInformation, "MESSAGE");
        return;
    }
    ConfirmDefaultDischarge();

    if (!common::WriteOrReport(*this, [this] { WriteClaim(); })) return;
    ui::SetMousePointer(ui::vbDefault);
    CloseWithoutAsking = true;
    Unload();
}

void frmEntryACR::WriteClaim() {
    common::WriteClaim(*this, [this] { WriteCaseRatePackages(); });
}

std::string frmEntryACR::HearingCode(int pass, int refer, int notPerformed) {
    std::string code;
    if (pass == ui::vbChecked) code += "P";
    if (refer == ui::vbChecked) code += "R";
    if (notPerformed == ui::vbChecked) code += "X";
    return code;
}

bool frmEntryACR::DischargeAfterAdmission() {
    return common::DischargeAfterAdmission(*this);
}

void frmEntryACR::ConfirmDefaultDischarge() {
    common::ConfirmDefaultDischarge(*this);
}

// ---- The confinement-days box -------------------------------------------------------------------------

void frmEntryACR::ValidateConfinementDays() {
    IsEntryValid = true;
    txtDays_Change();
}

void frmEntryACR::txtDays_Change() {
    // Blank, or not a whole number of days ("." or "2.5" would fail the save or be stored cut short).
    const std::string days = rt::RTrim(txtDays.Text());
    if (days.empty() || !common::WholeDays(days)) {
        Frame3.ForeColor(ui::vbRed);
        lblPatInfo(14).ForeColor(ui::vbRed);
        IsEntryValid = false;
        InvalidEntryName = "(Confinement Days)";
    } else {
        Frame3.ForeColor(ui::vbBlack);
        lblPatInfo(14).ForeColor(ui::vbBlack);
    }
}

void frmEntryACR::txtDays_KeyPress(int& KeyAscii) {
    if (KeyAscii == ui::vbKeyReturn) {
        SendKeys("{TAB}");
        return;
    }
    // Whole days only: no decimal point.
    if ((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == 8 || KeyAscii == 127) return;
    KeyAscii = 0;
}

void frmEntryACR::cmdServicesEntry_Click() {
    common::cmdServicesEntry_Click(*this);
}

// ---- The window into the claim object -----------------------------------------------------------------

void frmEntryACR::LoadSaveInfo() {
    common::LoadSaveInfo(*this);
}

// ---- The confinement record and the outside purchases -------------------------------------------------

void frmEntryACR::SaveConfinementInfo() {
    common::SaveConfinementInfo(*this);
}

// ---- Consent to access the patient's record -----------------------------------------------------------

void frmEntryACR::SaveConsentInfo() {
    common::SaveConsentInfo(*this);
}

// ---- Footer remark ------------------------------------------------------------------------------------

std::string frmEntryACR::GetFooterRemarks(const std::string& idNum) {
    return common::GetFooterRemarks(*this, idNum);
}

void frmEntryACR::SaveFooterRemarks(const std::string& idNum, const std::string& remark) {
    common::SaveFooterRemarks(*this, idNum, remark);
}

void frmEntryACR::ReportFooterFailure() {
    common::ReportFooterFailure(*this);
}

// ---- Transmittal category -----------------------------------------------------------------------------

} // namespace entry
