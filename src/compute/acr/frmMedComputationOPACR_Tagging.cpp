// The out-patient claim's charges handed to others: the tagging window, the server's recompute of the
// tagging, the distribution of the insurer's amount over the items and the manual allocation of a case
// rate, each brought back into the computation grid.
#include <algorithm>
#include <string>

#include "app/AuditLog.h"
#include "app/Queries.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/common/CaseRates.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/Generation.h"
#include "compute/common/Save.h"
#include "compute/common/TaggingHandOff.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "rates/frmManualComputation.h"
#include "rates/frmPHICAmountNew.h"

namespace compute {

void frmMedComputationOPACR::WireSaveTaggingAndPrints() {
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdSlashing.Click = [this] { cmdSlashing_Click(); };
    cmdRecompute.Click = [this] { cmdRecompute_Click(); };
    cmdDistribute.Click = [this] { cmdDistribute_Click(); };
    cmdManual.Click = [this] { cmdManual_Click(); };
    cmdAllocateOverCase.Click = [this] { cmdAllocateOverCase_Click(); };
    cmdPrint34.Click = [this] { cmdPrint34_Click(); };
    cmdCharges.Click = [this] { cmdCharges_Click(); };
    cmdTentative.Click = [this] { cmdTentative_Click(); };
    cmdMedItems.Click = [this] { cmdMedItems_Click(); };
    cmdDx.Click = [this] { cmdDx_Click(); };
    cmdOP.Click = [this] { cmdOP_Click(); };
}

// The case type chosen at tagging time is the one the case-type step compares with afterwards.
void frmMedComputationOPACR::cmdSlashing_Click() {
    const std::string chosen = GetCase();
    if (!chosen.empty()) SavedCaseType = chosen;
    common::OpenTagging(*this);
}

// The server tags the registration's charges afresh, and the window closes on it: the next computation
// starts from the new tagging. It closes without asking, so no window is left with its codes emptied.
void frmMedComputationOPACR::cmdRecompute_Click() {
    common::Generation recompute = kGeneration;
    recompute.VerificationPart = "Computation";
    if (!common::Verified(recompute, "Recompute")) return;
    const std::string shown = rt::Trim(lblPatInfo(kGeneration.NumberLabel).Caption());
    app::Connection().Execute("Medicare..Medic_ReSlashing " + db::Quote(shown.empty() ? rt::Trim(IdNum()) : shown) +
                              "," + db::Quote(app::EmployeeCode()));
    ui::MsgBox("Patient Recompute Slashing Successfully Done..!", ui::vbOKOnly | ui::vbInformation, "Message");
    app::InsertLog(app::EmployeeCode(), "Adm#: " + IdNum() + " - Click Recompute", rt::Trim(IdNum()));
    ClearCaseRateCodes();
    closeWithoutAsking_ = true;
    Unload();
}

// The insurer's amounts are distributed as stored: only a save that ran to its end opens the distribution.
void frmMedComputationOPACR::cmdDistribute_Click() {
    CloseAfterSave = false;
    if (!common::SaveComputation(*this)) return;
    auto& window = ui::Forms::Get<rates::frmPHICAmountNew>();
    window.IdNum(IdNum());
    window.Show(ui::vbModal);
}

// The case-rate amount the clerk may allocate by hand is at most the registration's bill.
void frmMedComputationOPACR::cmdManual_Click() {
    std::string shown = rt::LTrim(lblPatInfo(kGeneration.NumberLabel).Caption());
    if (rt::Trim(shown).empty()) shown = rt::Trim(IdNum());
    if (!common::AccountMayBeAdjusted(shown)) return;

    auto& window = ui::Forms::Get<rates::frmManualComputation>();
    window.PackageID = cmbPackageID(0).Text();
    const bool second = lblCaseRates(1).Caption() != "NONE";
    window.PackageIDSecondary = second ? cmbPackageID(1).Text() : std::string();
    const double total = rt::AmountOrZero(txtTotalPackageAmount(0).Text()) +
                         rt::AmountOrZero(txtTotalPackageAmount(1).Text());
    double bill = 0;
    for (int r = common::Rows<frmMedComputationOPACR>().first; r <= common::Rows<frmMedComputationOPACR>().last; ++r)
        bill += common::GridAmount(geCompute, r, common::kActualHB);
    window.PackageAmount = std::min(bill, total);
    window.Package = lblCaseRates(0).Caption() +
                     (rt::UCase(lblCaseRates(1).Caption()) != "NONE" ? " and " + lblCaseRates(1).Caption() : "");
    window.PatientType = kGeneration.TaggingPatientType;
    window.IdNum = IdNum();
    window.Show(ui::vbModal);

    GetCompensableTotal();
    AllowSaveAndPrint(true, true);
}

// The clerk's tagged total spread over the categories in proportion to their bills (at most the bill).
void frmMedComputationOPACR::GetCompensableTotal() {
    common::GetCompensableTotalLessRA(*this);
}

void frmMedComputationOPACR::cmdAllocateOverCase_Click() {
    common::cmdAllocateOverCase_Click(*this);
}

} // namespace compute
