// Opening the out-patient computation window on one registration: its fresh state, the loading in its
// fixed order, activation, the keyboard and closing.
#include <exception>
#include <string>

#include "app/ClaimStamp.h"
#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/ReadSnapshot.h"
#include "app/Shared.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/common/CaseRateChecks.h"
#include "compute/common/CaseRates.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/CreditMemo.h"
#include "compute/common/DoctorGrid.h"
#include "compute/common/OpenComputation.h"
#include "compute/common/Opening.h"
#include "compute/common/OutPatientWindow.h"
#include "compute/common/Save.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "suite/Patient.h"

namespace compute {

// This window's own fresh state (common::ResetComputationState resets the rest); an unticked credit memo
// clears its number.
void frmMedComputationOPACR::ResetWindowState() {
    chkCM.Value(0);
    CaseTypeComputed = false;
    FirstCaseTypeLoad = true;
    Loading = true;
}

void frmMedComputationOPACR::Form_Load() {
    common::OpenOrUnload(*this, closeWithoutAsking_);
    // The opening is over: a tick of the credit memo from here on is the clerk's, and asks, even in a
    // window that was never activated (shown beside another clerk's on a second workstation).
    Loading = false;
}

// The registration number the header shows drives the saved choices; a registration that is not found
// shows none, and the claim's own number stands in for it, so that the saved case rates and member type
// are still the claim's own (a save would write them back).
std::string frmMedComputationOPACR::LoadPatientHeader() {
    return common::LoadOutPatientHeader(*this);
}

// The saved case type and credit memo. A saved memo is ticked without the question, and holds the
// insurer amounts it was saved with, so that saving again keeps them.
void frmMedComputationOPACR::LoadSavedClassification() {
    db::Recordset rs = app::Connection().Open("Medicare..Medic_GetMemberCaseType " + db::Quote(idNum_));
    if (rs.IsEOF()) return;
    SavedCaseType = rs.Fields("CaseType").Text();
    common::SelectCaseType(*this, SavedCaseType);
    const std::string cm = rs.Fields("CMNumber").Text();
    if (cm.empty()) return;
    if (const auto memo = common::SavedCreditMemo(idNum_)) {
        CreditMemoDrugs = memo->drugs;
        CreditMemoOthers = memo->others;
        CreditMemoOR = memo->operatingRoom;
        CreditMemo.issued = true;
        common::ModelIssuesCreditMemo(*this);
    }
    chkCM.Value(1);
    txtCM.Text(cm);
}

void frmMedComputationOPACR::LayoutDoctors() {
    if (app::Shared().isallowSplitCaserate) txtTotalActualPF.Text("0");
    common::InitGridDoctor(*this);
}

// The boxes and buttons of the settings; a saved computation with a PTB flag opens the PTB box where the
// hospital tags. The first recalculation and the claim's RVS come here, before the case type is computed
// again.
void frmMedComputationOPACR::ArrangeBySettings(const std::string& admission) {
    auto& s = app::Shared();
    if (s.isAllowSlashing) Claim.PtbOnRecord(!app::LoadPTBFlag(admission));
    geCompute_AfterUpdate();
    common::LoadAutomaticRUVWhenNone(*this, idNum_);
    Frame7.Visible(app::profile::AllocatesManually());
    common::ArrangeOutPatientCommands(*this);
}

// Late submission is decided once, when the claim is read.
void frmMedComputationOPACR::PresetLateSubmission() {
    common::PresetOutPatientLateSubmission(*this, CaseTypeComputed);
}

// ---- Activation, keyboard, closing ----------------------------------------------------------------------

// A return to the window (after a picker, a tagging window, a preview) leaves "&Late Submission" as the
// clerk set it: the opening decided it once. The RVS stays as the clerk left it: the automatic one is the
// opening's, for a claim without any.
void frmMedComputationOPACR::Form_Activate() {
    Loading = false;
}

void frmMedComputationOPACR::Form_KeyDown(int& KeyCode, int Shift) {
    (void)Shift;
    common::ComputationKeyDown(*this, KeyCode);
}

void frmMedComputationOPACR::Form_QueryUnload(int& Cancel, int UnloadMode) {
    (void)UnloadMode;
    // A save that stayed open does not end the question: anything changed since asks again.
    if (common::ClosingMayAskNothing(*this) || closeWithoutAsking_) return;
    if (ui::MsgBox("Are you sure to exit this window?", ui::vbYesNo | ui::vbQuestion) == ui::vbNo) Cancel = 1;
}

} // namespace compute
