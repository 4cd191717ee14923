// The package of the New-rules out-patient window: the package list and the claim's package, the choice
// and what going back to none brings back, the processing choice and the credit memo. The package code is
// the one both New-rules windows share (compute/common/NewRulesPackages.h); what the out-patient's differs
// in is its generation's word (the package's tagging flag decides the buttons, "&FP" until billing
// computes the claim).
#include <string>

#include "compute/common/ComputeGrid.h"
#include "compute/common/CreditMemo.h"
#include "compute/common/NewRulesPackages.h"
#include "compute/newrules/frmMedComputationOPNew.h"

namespace compute {

void frmMedComputationOPNew::WirePackages() {
    cmbPackage.On(&ui::ComboBox::Click, [this](int Index) { cmbPackage_Click(Index); });
    chkCM.Click = [this] { chkCM_Click(); };
    // The cataract and processing choices are this part's; the grid's wiring gives them the same handlers.
    common::WireCataractOption(*this);
    common::WireProcessingOption(*this);
}

// The package list, then the claim's saved package shown in it without the choice's handler: an active one
// after the benefits date is the computation's first case rate; one withdrawn since is named beside the
// list as withdrawn, written back unchanged by the save and prices nothing.
void frmMedComputationOPNew::LoadSavedPackage(const std::string& admission) {
    common::LoadSavedPackage(*this, admission);
}

// The clerk's choice of package: the computation's first case rate after the benefits date (its hospital
// part spread over the bill), the kind captions, cataract by the package itself, the buttons by its
// tagging flag; "no package" computes under the case type again.
void frmMedComputationOPNew::cmbPackage_Click(int Index) {
    if (CaseRateLists.loading || Index != 0) return;
    common::PackageChosen(*this);
}

// The credit memo: ticking it (confirmed) holds the insurer's shares, gives the patient the whole bill,
// leaves the doctors without a share and locks both grids; unticking an issued one puts the shares back.
// A tick from the opening asks nothing. The package stays as it is while the memo is ticked.
void frmMedComputationOPNew::chkCM_Click() {
    common::CreditMemoClicked(*this, SkipCreditMemoQuestion);
    common::PackageListFollowsCreditMemo(*this);
}

} // namespace compute
