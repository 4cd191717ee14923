// The entry window's Claim Form 2 print: the window is written to the database as the save writes it
// (by the same routine, with a few writes of its own), the print options go into the shared state, and
// Claim Form 2 printing takes over. The window stays open afterwards; closing it asks its question again
// once anything changed since the print wrote it.
#include <exception>
#include <string>

#include "app/ClaimStamp.h"
#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "entry/acr/frmEntryACR.h"
#include "entry/common/ClaimPrint.h"
#include "entry/common/EntryOpen.h"
#include "entry/common/EntryState.h"
#include "entry/common/ClaimSave.h"
#include "entry/common/EntryChecks.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "print/ClaimForm2.h"
#include "print/frmForm2.h"

namespace entry {

print::ClaimForm2PrintFunction& frmEntryACR::ClaimForm2Printer = print::ClaimForm2Printer();

void frmEntryACR::WirePrint() {
    cmdPrintClaim.Click = [this] { cmdPrintClaim_Click(); };
    cmdPrint.Click = [this] { cmdPrint_Click(); };
}

void frmEntryACR::cmdPrintClaim_Click() {
    if (common::Ticked(chkDenied) &&
        ui::MsgBox("Warning! Patient is tag as DENIED do you wish to continue? If YES phic computation will "
                   "be reset",
                   ui::vbYesNo | ui::vbQuestion, "Message") == ui::vbNo)
        return;
    cmdPrint_Click();
}

int frmEntryACR::PrintType() const {
    return common::PrintKind(*this);
}

void frmEntryACR::cmdPrint_Click() {
    app::SharedState& s = app::Shared();
    IdNum(txtPatInfo(0).Text());
    s.TransactionDates = "";
    if (!common::HasAdmissionNumber(*this)) return;

    // Without verification nothing is asked, so an earlier refusal elsewhere must not block this print.
    const bool validated = app::ValidatedWhenAsked("Print CF2");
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
    if (!EmployerComplete() || !AmountsAreValid() || !common::EntryFieldsValid(*this) ||
        !DischargeAfterAdmission() || !DoctorDatesValid())
        return;
    ConfirmDefaultDischarge();

    // The print writes what the save writes (the same routine, so that nothing typed before the print is
    // lost when the window closes after it), then its own statements, all as one unit: a refused write
    // leaves the claim as it was, prints nothing, and the window keeps what was typed.
    common::SetPayOptions(*this);
    if (!common::WriteOrReport(*this, [this] { common::WriteClaim(*this, [this] { WritePrintStatements(); }); }))
        return;
    // Everything shown is stored: closing loses nothing until the clerk changes something again. A print
    // that fails from here is told as one after the claim was saved, as in the other entry windows.
    printedState_ = EntryState();
    common::PrintWrittenClaim(*this);
}

// What the clerk can change in the window, as one text (each field by its name): the same text after a
// print means nothing changed since the print wrote the window.
std::string frmEntryACR::EntryState() const {
    return common::EntryState(*this);
}

// The print's writes beyond the save's: the case-rate codes on the computation record, the admitting
// diagnosis one hospital keeps for its form, who printed the claim, and the chosen case-rate packages.
void frmEntryACR::WritePrintStatements() {
    db::Connection& c = app::Connection();
    const std::string id = db::Quote(rt::Trim(IdNum()));
    const std::string where = " where IDNum = " + id;
    auto text = [](const ui::TextBox& box) { return db::Quote(rt::Trim(box.Text())); };

    c.Execute("Update Medicare..tbmedActual set FirstICDRVS = " + text(txtICDFirst) +
              ", SecondICDRVS = " + text(txtICDSecond) + where);
    if (app::profile::StoresAdmittingDiagnosis()) {
        c.Execute("delete Medicare..tbPHIC_AdmDiagnosis");
        c.Execute("Insert into Medicare..tbPHIC_AdmDiagnosis values(" + text(txtAdmDx) + ")");
    }
    app::ClaimObject().RecordClaimUser(IdNum(), app::EmployeeCode());
    WriteCaseRatePackages();
}

// The case-rate packages the clerk chose, stored by the save as by the print (a choice that only a print
// stored was lost by a Save). The packages of computed case rates are the computation's, stored with it. A
// package list that shows no package leaves the stored one as it is: an empty ID is no choice.
void frmEntryACR::WriteCaseRatePackages() {
    if (computedCaseRates_) return;
    db::Connection& c = app::Connection();
    const std::string where = " where IDNum = " + db::Quote(rt::Trim(IdNum()));
    std::string packages;
    const char* columns[] = {"PackageID", "PackageIDSecondary"};
    for (int i = 0; i <= 1; ++i) {
        const std::string package = rt::Trim(cmbPackageID(i).Text());
        if (package.empty()) continue;
        if (!packages.empty()) packages += ", ";
        packages += std::string(columns[i]) + " = " + db::Quote(package);
    }
    if (!packages.empty()) c.Execute("Update Medicare..tbMedActual set " + packages + where);
}

bool frmEntryACR::HasTransDate(const std::string& idNum) {
    db::Recordset rs = app::Connection().Open(
        "Select isnull(TransDate,'') TransDate from medicare..tbmedpatient where IDnum = " +
        db::Quote(idNum) + " and isnull(TransDate,'') <> ''");
    return !rs.IsEOF();
}

} // namespace entry
