// The flags beside the out-patient computation grid (credit memo, processing, saved flags) and the
// case-rate lists: a listed choice is spread over the grid or gives the saved insurer amounts back.
#include <optional>
#include <string>

#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/ReadSnapshot.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/common/CaseRateChecks.h"
#include "compute/common/CaseRates.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/CreditMemo.h"
#include "compute/common/Opening.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace compute {

bool frmMedComputationOPACR::CheckCompensable() {
    return common::CheckCompensable(lblPatInfo(2).Caption(), kGeneration);
}

bool frmMedComputationOPACR::HasSavedComputation(const std::string& admission) {
    return app::HasActualRecord(admission);
}

std::string frmMedComputationOPACR::GetPTB() {
    return common::LoadSavedPTB(*this, rt::Trim(idNum_));
}

void frmMedComputationOPACR::chkCM_Click() {
    common::CreditMemoClicked(*this, Loading);
}

// "&FP": the actual amount of each category is the insurer's share, unless billing computed the claim.
void frmMedComputationOPACR::optFP_Click() {
    if (Claim.ComputedInBilling()) return;
    common::TakeInsurerSharesAsCompensable(*this);
}

// ---- Choosing from the lists ----------------------------------------------------------------------------

void frmMedComputationOPACR::LoadSavedCaseRates(const std::string& admission) {
    common::LoadSavedCaseRates(*this, admission);
}

void frmMedComputationOPACR::cmbPackage_Click(int Index) {
    if (CaseRateLists.loading) return;
    const bool afterBenefitsDate = common::AfterBenefitsDate(IdNum());
    common::AlignCaseRateCompanions(*this, Index);
    // The list sets everything the Search road sets.
    common::TakeListedCaseRate(*this, Index);
    PlaceHidePackageBoxes();
    if (afterBenefitsDate) common::SpreadOrRestoreCaseRate(*this, Index);

    // A case rate whose charges are tagged waits for tagging before it is saved or printed.
    if (app::profile::CaseRateDecidesButtons()) {
        const bool mustTag = common::IsFlagSet(cmbPackageSlashing(Index).Text());
        Claim.WantTagging(mustTag);
        Claim.CaseRateTagging(mustTag);
        Claim.Computed(); // held back while the charges wait for tagging
    }
    ApplyButtons();
    common::TellCaseRateRefusal(*this, Index);
    if (Index == 0) common::SelectCataractAndSecondList(*this);
}

void frmMedComputationOPACR::PlaceHidePackageBoxes() {
    common::PlaceHidePackageBoxes(*this);
}

void frmMedComputationOPACR::lblCaseRates_Click(int Index) {
    common::ShowCaseRateDescription(*this, Index, 1320);
}

void frmMedComputationOPACR::cmdHide_Click() {
    common::HideCaseRateDescription(*this);
}

} // namespace compute
