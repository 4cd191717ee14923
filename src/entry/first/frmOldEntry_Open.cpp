// Opening and closing the first-period entry window: IdNum, the opening steps in their order, the
// "Already Filed" box, the member type's caption, the keyboard and the closing question.
#include <algorithm>
#include <exception>
#include <string>

#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "entry/common/ChargesGrid.h"
#include "entry/common/DoctorsGrid.h"
#include "entry/common/EntryHandlers.h"
#include "entry/common/EntryLayout.h"
#include "entry/common/EntryLoad.h"
#include "entry/common/OpeningSteps.h"
#include "entry/common/EntryState.h"
#include "entry/first/frmOldEntry.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"

namespace entry {

// ---- Opening -------------------------------------------------------------------------------------------

void frmOldEntry::Form_Load() {
    // A step that fails closes the window (told) rather than leave half a claim to be saved. The claim-form
    // work tables, for the clerk who encoded the claim, are written before the claim is read.
    common::OpenOrClose(
        *this, isSaved, opening_, [this] { common::PrepareClaimWorkTables(*this); }, [this] { OpenClaim(); });
}

void frmOldEntry::OpenClaim() {
    const std::string id = IdNum();

    // 1.-4. The claim-form work tables (written already, Form_Load); placement.
    common::CentreAtTop(*this);
    // 5. Window state. The PTB answer of the claim opened before is not this claim's.
    isSaved = false;
    isMemberEntered = false;
    isEmployerEntered = false;
    isFirstTabFocus = true;
    isDiagnosisCoded = false;
    PTBText.clear();
    writtenState_.clear();
    filedClicked_ = false;
    dischargeAsked_ = false;
    dischargeConfirmed_ = false;
    dischargeByDefault_ = false;
    footerFailure_.clear();
    lblStatus.Caption("");
    // 6.-10. The grids, the member types (selecting the first captions the member number; so does an empty
    // list) and the medical-records diagnoses.
    common::SetUpGridsAndLists(*this, id);
    cmbType_Click();
    // 11.-12. The claim, and its charges' patient claims and totals.
    LoadInfo(id);
    geCharges_AfterEdit();
    // 13.-15. The stored filed mark (shown without writing it back), footer remark, admitting member type.
    common::ShowFiledFooterAndAdmittingType(*this, id);
    // 16. The first page.
    stMed.Tab(0);
    common::ShowCurrentPage(*this);
    // 17.-18. Cash medicines, the transmittal category.
    common::HideCashMedsUnlessAllowed(*this);
    common::ShowTransmittalCategory(*this);
    // This generation never stores the days: they are the days between the dates, whatever the hospital,
    // and the box only shows them.
    txtDays.Locked(true);
}

int frmOldEntry::LoadPatientDays(const std::string& idNum) {
    return app::GetPatientDays(idNum);
}

void frmOldEntry::InitDiagnosisGrid() {
    geDx.Clear();
    common::ShapeGrid(geDx, 3, 20, "<No. |<Final Diagnosis |<ICD-10 Code");
    geDx.ColWidth(0, 500);
    geDx.ColWidth(1, std::max(1000, geDx.Width() - 2100));
    geDx.ColWidth(2, 1500);
    for (int r = 1; r <= 5; ++r)
        geDx.TextMatrix(r, 0, std::to_string(r));
    geDx.ColMaxLength(1, 250);
    geDx.ColMaxLength(2, 20);
    geDx.ColType(1, 0);
}

void frmOldEntry::InitChargesGrid() {
    common::InitChargesGrid(*this);
    geCharges.TextMatrix(common::kTotalRow, 0, "TOTAL");
}

// ---- "Already Filed" -------------------------------------------------------------------------------------

// The clerk's tick or untick is written at once. A claim not stored yet has no row to carry it: the click
// is kept and the save or print writes it once the claim's row exists. The opening writes nothing.
void frmOldEntry::chkFiled_Click() {
    if (opening_) return;
    const bool stored = !app::Connection()
                             .Open("Select IDNum from Medicare..tbMedPatient where IDNum = " + db::Quote(IdNum()))
                             .IsEOF();
    if (!stored) {
        filedClicked_ = true;
        return;
    }
    try {
        app::Connection().Execute("Medicare..Medic_UpdatePatientFiledStatus " + db::Quote(IdNum()) + ", " +
                                  (chkFiled.Value() == ui::vbChecked ? "1" : "0"));
    } catch (const std::exception& e) {
        // The box keeps the clerk's choice; the clerk learns that it was not stored.
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
    }
}

// ---- Member type ------------------------------------------------------------------------------------------

void frmOldEntry::cmbType_Click() {
    lblMemNum.Caption(cmbType.Text() + " #");
    common::cmbType_Click(*this);
}

// ---- Keyboard ------------------------------------------------------------------------------------------------

void frmOldEntry::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == ui::vbKeyEscape) {
        KeyCode = 0;
        cmdCancel_Click();
        return;
    }
    if (KeyCode == ui::vbKeyReturn && ActiveControl() && ActiveControl()->Kind() == ui::ControlKind::TextBox)
        SendKeys("{TAB}");
}

// ---- Closing -------------------------------------------------------------------------------------------------

void frmOldEntry::MarkWritten() {
    writtenState_ = common::EntryState(*this);
}

bool frmOldEntry::ChangedSinceWritten() const {
    return writtenState_.empty() || common::EntryState(*this) != writtenState_;
}

// After a save the window closes on its own; after a print it closes without asking while nothing changed
// since the print wrote the claim.
void frmOldEntry::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
    if (isSaved || !ChangedSinceWritten()) return;
    if (ui::MsgBox("Are you sure to exit?", ui::vbYesNo | ui::vbQuestion, "Medicare") != ui::vbYes) Cancel = 1;
}

void frmOldEntry::cmdCancel_Click() {
    Unload();
}

} // namespace entry
