// The entry window's Claim Form 2 print: the window is written to the database much as the save writes
// it (without most of the save's entry checks, with writes of its own), the print options go into the
// shared state, and Claim Form 2 printing takes over. The window stays open afterwards; closing it asks
// its question again once anything changed since the print wrote it.
#include <exception>
#include <string>

#include "app/ClaimStamp.h"
#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "entry/acr/frmEntryACR.h"
#include "entry/common/ClaimSave.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/suite/ClaimObject.h"
#include "print/ClaimForm2.h"
#include "print/frmForm2.h"

namespace entry {

namespace {

bool Ticked(const ui::CheckBox& box) {
    return box.Value() == ui::vbChecked;
}

// The claim was taken off the unprinted list.
bool IsForm2Printed(const std::string& idNum) {
    db::Recordset rs =
        app::Connection().Open("Select Isnull(isForm2Printed,0) isForm2Printed From Medicare..tbMedpatient "
                               "where IDNum = " +
                               db::Quote(idNum));
    return !rs.IsEOF() && rt::CDbl(rs.Fields("isForm2Printed")) != 0;
}

} // namespace

print::ClaimForm2PrintFunction& frmEntryACR::ClaimForm2Printer = print::ClaimForm2Printer();

void frmEntryACR::WirePrint() {
    cmdPrintClaim.Click = [this] { cmdPrintClaim_Click(); };
    cmdPrint.Click = [this] { cmdPrint_Click(); };
}

void frmEntryACR::cmdPrintClaim_Click() {
    if (Ticked(chkDenied) &&
        ui::MsgBox("Warning! Patient is tag as DENIED do you wish to continue? If YES phic computation will "
                   "be reset",
                   ui::vbYesNo | ui::vbQuestion, "Message") == ui::vbNo)
        return;
    cmdPrint_Click();
}

int frmEntryACR::PrintType() const {
    const bool preprinted = OptPrint(0).Value();
    if (optHemo(0).Value()) {
        const bool maternity = Ticked(chkMaternity);
        if (preprinted) return maternity ? 6 : 4;
        return maternity ? 5 : 3;
    }
    if (optHemo(1).Value()) return preprinted ? 9 : 10;
    return preprinted ? 11 : 12;
}

void frmEntryACR::cmdPrint_Click() {
    app::SharedState& s = app::Shared();
    IdNum(txtPatInfo(0).Text());
    s.TransactionDates = "";

    // Without verification nothing is asked, so an earlier refusal elsewhere must not block this print.
    bool validated = true;
    if (s.isAllowUserVerification) {
        auto& validation = ui::Forms::Get<app::frmTransaction_UserValidation>();
        validation.Remarks = "Print CF2";
        validation.Show(ui::vbModal);
        validated = s.UserValidated;
    }
    if (txtDays.Text().empty()) {
        ui::MsgBox("Unable to proceed no confinement days..", ui::vbInformation, "Message");
        return;
    }
    if (!validated) return;
    // What the write cannot store, or would store wrongly, stops the print as it stops the save.
    if (!rt::Trim(txtDays.Text()).empty()) {
        ValidateConfinementDays();
        if (!IsEntryValid) {
            ui::MsgBox("Please check " + InvalidEntryName + "!", ui::vbInformation, "MESSAGE");
            return;
        }
    }
    if (!EmployerComplete() || !DischargeAfterAdmission() || !DoctorDatesValid()) return;
    ConfirmDefaultDischarge();

    try {
        ui::SetMousePointer(ui::vbHourglass);
        lblStatus.Caption("Saving Entries...");
        {
            // The claim goes to the form as one unit: a refused write leaves it as it was and prints
            // nothing.
            db::Transaction transaction(app::Connection());
            LoadSaveInfo();
            s.ClassMedicareObject->Save();
            SavePhysician();
            SaveDiagnosis();
            SaveCardiologist();
            SaveConfinementInfo();
            s.DeathDateTime = rt::Format(dptDateDeath.Value(), "mm/dd/yyyy") + " " +
                              rt::Format(dptTimeDeath.Value(), "hh:mm AM/PM");
            s.PayToOption = optDC(0).Value() ? "Pay to the Doctor" : "Pay to the Chief";
            s.PayOrService = optPS(0).Value() ? "Pay" : "Service";
            WritePrintStatements();
            app::ClaimSaved(IdNum());
            transaction.Commit();
        }

        lblStatus.Caption("Generating Form II...");
        // Claim Form 2 printing reads it from the user's settings: print the tracking number or not.
        print::SaveTrackingNumberSetting(chkprintTrackingNumberForm2.Value() != ui::vbUnchecked);
        s.PrintPreprinted = OptPrint(0).Value();
        if (optHemo(0).Value()) s.PrintMaternityPackage = Ticked(chkMaternity);
        const bool hideDoctor = chkHideDoctor.Value() != ui::vbUnchecked;
        ClaimForm2Printer(rt::Trim(txtPatInfo(0).Text()), static_cast<int16_t>(PrintType()), hideDoctor);
        // Off the unprinted list only once the form has printed: a failed print leaves the claim on it.
        if (app::profile::KeepsUnprintedList() && !IsForm2Printed(IdNum()) &&
            ui::MsgBox("Do you want to delete this patient to the Unprinted List", ui::vbYesNo, "OPTION") ==
                ui::vbYes)
            app::Connection().Execute("Update Medicare..tbMedPatient set isForm2Printed = 1 where IDNum = " +
                                      db::Quote(rt::Trim(IdNum())));
    } catch (const std::exception& e) {
        // The clerk sees why nothing (or not all) was printed, and keeps the window as typed.
        lblStatus.Caption("");
        ui::SetMousePointer(ui::vbDefault);
        common::ReportWriteFailure(*this, e);
        return;
    }
    lblStatus.Caption("");
    ui::SetMousePointer(ui::vbDefault);
    fraPrint.Visible(false);
    printedState_ = EntryState();
}

// What the clerk can change in the window, as one text (each field by its name): the same text after a
// print means nothing changed since the print wrote the window.
std::string frmEntryACR::EntryState() const {
    std::string state;
    auto add = [&state](const ui::Control& c, const std::string& value) {
        state += c.FullName();
        state += '=';
        state += value;
        state += '\n';
    };
    for (const ui::Control* c : Controls()) {
        switch (c->Kind()) {
        case ui::ControlKind::TextBox:
            add(*c, static_cast<const ui::TextBox*>(c)->Text());
            break;
        case ui::ControlKind::CheckBox:
            add(*c, std::to_string(static_cast<const ui::CheckBox*>(c)->Value()));
            break;
        case ui::ControlKind::OptionButton:
            add(*c, static_cast<const ui::OptionButton*>(c)->Value() ? "1" : "0");
            break;
        case ui::ControlKind::ComboBox: {
            const auto* box = static_cast<const ui::ComboBox*>(c);
            add(*c, std::to_string(box->ListIndex()) + ":" + box->Text());
            break;
        }
        case ui::ControlKind::DatePicker:
            add(*c, rt::GeneralDate(static_cast<const ui::DatePicker*>(c)->Value()));
            break;
        case ui::ControlKind::EditGrid: {
            const auto* grid = static_cast<const ui::EditGrid*>(c);
            std::string cells;
            for (int r = 0; r < grid->Rows(); ++r)
                for (int col = 0; col < grid->Cols(); ++col)
                    cells += grid->TextMatrix(r, col) + '\t';
            add(*c, cells);
            break;
        }
        default:
            break;
        }
    }
    return state;
}

void frmEntryACR::WritePrintStatements() {
    app::SharedState& s = app::Shared();
    db::Connection& c = app::Connection();
    const std::string idRaw = db::Quote(IdNum());
    const std::string id = db::Quote(rt::Trim(IdNum()));
    const std::string hosp = db::Quote(rt::Trim(txtPatInfo(1).Text()));
    const std::string where = " where IDNum = " + id;
    auto text = [](const ui::TextBox& box) { return db::Quote(rt::Trim(box.Text())); };

    if (s.isAllowCashMeds)
        c.Execute(std::string("Update Medicare..tbMedPatient set isCashMeds = ") +
                  (Ticked(chkCashMeds) ? "1" : "0") + " where IDNum = " + idRaw);
    c.Execute("Update Medicare..tbMedPatient set IllnessCode = " + text(txtIllnessCode) +
              ", RVS = " + text(txtRVS) + where);
    const std::string caseRates =
        "FirstICDRVS = " + text(txtICDFirst) + ", SecondICDRVS = " + text(txtICDSecond) + where;
    c.Execute("Update Medicare..tbMedPatient set " + caseRates);
    c.Execute("Update Medicare..tbmedActual set " + caseRates);
    common::WriteCodesTagsAndDeath(*this);
    if (app::profile::StoresAdmittingDiagnosis()) {
        c.Execute("delete Medicare..tbPHIC_AdmDiagnosis");
        c.Execute("Insert into Medicare..tbPHIC_AdmDiagnosis values(" + text(txtAdmDx) + ")");
    }
    app::ClaimObject().RecordClaimUser(IdNum(), app::EmployeeCode());
    SaveFooterRemarks(rt::Trim(IdNum()), rt::Trim(txtFooter.Text()));
    c.Execute("Update Medicare..tbMedActual set PackageID = " + db::Quote(rt::Trim(cmbPackageID(0).Text())) +
              ", PackageIDSecondary = " + db::Quote(rt::Trim(cmbPackageID(1).Text())) + where);
    if (s.IsAllowEditPatientDays)
        c.Execute("Update Medicare..tbMedPatient set PatientDays = " + text(txtDays) + where);
    if (Ticked(chkHemoDiagnosis))
        c.Execute("Medicare..Medic_SaveHemoDiagnosis " + hosp + "," + text(txtAdmDx));
    common::WriteDirectFilerWaiver(*this);
}

bool frmEntryACR::HasTransDate(const std::string& idNum) {
    db::Recordset rs = app::Connection().Open(
        "Select isnull(TransDate,'') TransDate from medicare..tbmedpatient where IDnum = " +
        db::Quote(idNum) + " and isnull(TransDate,'') <> ''");
    return !rs.IsEOF();
}

} // namespace entry
