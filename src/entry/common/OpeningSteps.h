#pragma once
// The opening steps the Claim Form 2 entry windows take alike, each as the window's opening names it.
// Templated on the window; a step reads and writes the window's controls by their system names.
#include <algorithm>

#include "app/HospitalProfile.h"
#include "app/Shared.h"
#include "claims/TransmittalCodes.h"
#include "entry/common/EntryOpen.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"
#include "platform/ui/Ui.h"

namespace entry::common {

// The on-line claims switch: Claim Form 2 carries the tracking number, and printing waits for the on-line
// member check, whose button takes the print button's place.
template <class Window> void ShowOnlineCheck(Window& w) {
    w.chkprintTrackingNumberForm2.Value(ui::vbChecked);
    w.chkprintTrackingNumberForm2.Enabled(false);
    w.cmdPrintClaim.Visible(false);
    w.cmdChkMDR.Visible(true);
    w.lblTrackingNumber.Visible(true);
}

// The window centred across the top of the screen.
template <class Window> void CentreAtTop(Window& w) {
    const int screenWidth = ui::HasDesktop() ? ui::desktop().ScreenWidth() : 1366 * 15;
    w.Top(0);
    w.Left(std::max(0, screenWidth / 2 - w.ScaleWidth() / 2));
}

// The window centred across the top of the screen, its wait panel at its place.
template <class Window> void PlaceAtTop(Window& w) {
    CentreAtTop(w);
    w.fraWait.Move(2730, 2940);
}

// The member types into cmbType, the first selected (which runs the member-type handler).
template <class Window> void FillMemberTypes(Window& w) {
    auto& s = app::Shared();
    if (!s.MedicareTypeList) return;
    const suite::MemberTypeList& types = s.MedicareTypeList->MemberTypes();
    for (int k = 1; k <= types.Count(); ++k)
        w.cmbType.AddItem(types.Item(k).TypeName);
    if (types.Count() > 0) {
        w.cmbType.Text(types.Item(1).TypeName);
        w.cmbType.ListIndex(0);
    }
}

// The days box takes days only where the hospital lets them be edited: the save stores them there alone.
// Elsewhere it shows the days between the dates, locked, so that days typed are never dropped unseen.
template <class Window> void LockDaysUnlessEditable(Window& w) {
    w.txtDays.Locked(!app::Shared().IsAllowEditPatientDays);
}

// ---- The opening of the first- and middle-period windows -------------------------------------------------

// The diagnosis, charges and doctors grids set up afresh, the member types listed anew (the first selected),
// and the medical-records diagnoses offered only where the records hold some for the admission.
template <class Window> void SetUpGridsAndLists(Window& w, const std::string& idNum) {
    w.InitDiagnosisGrid();
    w.InitChargesGrid();
    w.DoctorsGrid_Init();
    w.cmbType.Clear();
    FillMemberTypes(w);
    w.cmdMedDiag.Enabled(w.GetDiagnosis(idNum));
}

// After the claim is loaded: its stored filed mark (shown, not written back: the window's click handler
// leaves it while the opening runs), its footer remark and the admitting member type.
template <class Window> void ShowFiledFooterAndAdmittingType(Window& w, const std::string& idNum) {
    w.chkFiled.Value(IsClaimFiled(idNum) ? ui::vbChecked : ui::vbUnchecked);
    w.txtFooter.Text(w.GetFooterRemarks(idNum));
    w.LoadAdmMedicareType();
}

// The "Tag Refiled" mark of a claim on a transmittal is the transmittal's: it is put on a refiled
// transmittal, or taken off one, in the transmittal windows (with their right and log), so here the box
// only shows it.
template <class Window> void LockRefiledMarkOnTransmittal(Window& w, const std::string& idNum) {
    const bool on = !app::Connection()
                         .Open("select IDNum from Medicare..tbMedPatient where IDNum = " + db::Quote(idNum) +
                               " and " + claims::OnTransmittalCondition())
                         .IsEOF();
    w.chkrefile.Enabled(!on);
    w.chkrefile.ToolTipText(on ? "The claim is on a transmittal: the transmittal windows refile it or take it off."
                               : "");
}

// ---- The hospital's options, at the end of every Claim Form 2 window's opening ----------------------------

// Without cash medicines the mark is hidden and the PTB options take its line.
template <class Window> void HideCashMedsUnlessAllowed(Window& w) {
    if (app::Shared().isAllowCashMeds) return;
    w.chkCashMeds.Visible(false);
    w.optPTBNo.Top(370);
    w.optPTBYes.Top(370);
}

// The SSS transmittal category, for the hospitals that record it: read for the claim and its member type,
// and shown. False for the others.
template <class Window> bool ShowTransmittalCategory(Window& w) {
    if (!app::profile::RecordsTransmittalCategory()) return false;
    w.Medic_GetTransmittalCategory(rt::Trim(w.IdNum()), rt::Trim(w.cmbType.Text()));
    w.fraTrans.Visible(true);
    return true;
}

} // namespace entry::common
