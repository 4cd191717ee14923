// The claim's status flags and the frames of the special benefit packages: what a click shows, unlocks,
// locks, clears or, for "Already Filed", writes at once. Setting these controls from code runs the same
// handlers, so the opening's loading order decides the states the window ends in; what the opening
// loads is the claim as stored, so it neither writes the filed mark nor resets the essential-care items.
#include <string>

#include "app/HospitalProfile.h"
#include "app/Shared.h"
#include "entry/acr/frmEntryACR.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace entry {

namespace {

constexpr ui::Color kNavy = 8388608; // &H800000

// One ear of the hearing test: a ticked box clears the other two of the same ear.
void OnlyOneTicked(ui::CheckBox& clicked, ui::CheckBox& other1, ui::CheckBox& other2) {
    if (clicked.Value() != ui::vbChecked) return;
    other1.Value(ui::vbUnchecked);
    other2.Value(ui::vbUnchecked);
}

} // namespace

// ---- Status flags -------------------------------------------------------------------------------------

void frmEntryACR::chkDenied_Click() {
    if (chkDenied.Value() == ui::vbChecked) {
        frmDenied.Visible(true);
        Label1(1).Caption("Reason of Denial");
        Label1(4).Caption("Date of Denial");
        txtReasonForDenial.Visible(true);
        dptDenied.Visible(true);
        frmDenied.Caption("Denied Details");
        txtRTHRemarks.Visible(false);
        dptRTH.Visible(false);
    } else {
        frmDenied.Visible(false);
        txtReasonForDenial.Visible(false);
        dptDenied.Visible(false);
    }
}

void frmEntryACR::chkRTH_Click() {
    if (chkRTH.Value() == ui::vbChecked) {
        frmDenied.Visible(true);
        Label1(1).Caption("Reason of RTH");
        Label1(4).Caption("Date of RTH");
        txtRTHRemarks.Visible(true);
        dptRTH.Visible(true);
        frmDenied.Caption("RTH Details");
        txtReasonForDenial.Visible(false);
        dptDenied.Visible(false);
    } else {
        frmDenied.Visible(false);
        txtRTHRemarks.Visible(false);
        dptRTH.Visible(false);
    }
}

void frmEntryACR::chkFiled_Click() {
    // Written at once, before any save: the filed status is not part of the claim the save writes. Only
    // the clerk's click writes; the opening shows the stored mark and must not write it back.
    if (opening_) return;
    const std::string flag = chkFiled.Value() == ui::vbChecked ? "1" : "0";
    try {
        app::Connection().Execute("Medicare..Medic_UpdatePatientFiledStatus " + db::Quote(IdNum()) + ", " +
                                  flag);
    } catch (const db::Error& e) {
        // The box keeps what the clerk gave it; the clerk learns that the status was not stored.
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
    }
}

// ---- Newborn care package -----------------------------------------------------------------------------

void frmEntryACR::chkNewbornCP_Click(int Index) {
    // Whichever box was clicked, the fields of the three are applied in order.
    if (chkNewbornCP(1).Value() == ui::vbChecked) {
        txtFilterCardNo.Enabled(true);
    } else {
        txtFilterCardNo.Text("");
        txtFilterCardNo.Enabled(false);
    }

    ui::CheckBox* hearing[] = {&chkNHSTRightEarP, &chkNHSTRightEarR, &chkNHSTRightEarNP,
                               &chkNHSTLeftEarP,  &chkNHSTLeftEarR,  &chkNHSTLeftEarNP};
    if (chkNewbornCP(2).Value() == ui::vbChecked) {
        txtNHSRegCardNo.Enabled(true);
        for (auto* box : hearing)
            box->Enabled(true);
    } else {
        txtNHSRegCardNo.Text("");
        txtNHSRegCardNo.Enabled(false);
        for (auto* box : hearing) {
            box->Enabled(false);
            box->Value(ui::vbUnchecked);
        }
    }

    // The nine essential-care items follow "Essential Newborn Care" only when the clerk clicks that box
    // itself: a click on another package, or the opening loading the saved package, keeps the items as
    // they stand (a saved partial selection stays partial).
    if (Index != 0 || opening_) return;
    const int essential = chkNewbornCP(0).Value() == ui::vbChecked ? ui::vbChecked : ui::vbUnchecked;
    for (int i = 0; i <= 8; ++i)
        chkEssentialNBCare(i).Value(essential);
}

void frmEntryACR::chkNHSTRightEarP_Click() {
    OnlyOneTicked(chkNHSTRightEarP, chkNHSTRightEarR, chkNHSTRightEarNP);
}
void frmEntryACR::chkNHSTRightEarR_Click() {
    OnlyOneTicked(chkNHSTRightEarR, chkNHSTRightEarP, chkNHSTRightEarNP);
}
void frmEntryACR::chkNHSTRightEarNP_Click() {
    OnlyOneTicked(chkNHSTRightEarNP, chkNHSTRightEarP, chkNHSTRightEarR);
}
void frmEntryACR::chkNHSTLeftEarP_Click() {
    OnlyOneTicked(chkNHSTLeftEarP, chkNHSTLeftEarR, chkNHSTLeftEarNP);
}
void frmEntryACR::chkNHSTLeftEarR_Click() {
    OnlyOneTicked(chkNHSTLeftEarR, chkNHSTLeftEarP, chkNHSTLeftEarNP);
}
void frmEntryACR::chkNHSTLeftEarNP_Click() {
    OnlyOneTicked(chkNHSTLeftEarNP, chkNHSTLeftEarP, chkNHSTLeftEarR);
}

// ---- Repetitive procedures, TB-DOTS ---------------------------------------------------------------------

void frmEntryACR::chkProcedure_Click(int Index) {
    if (chkProcedure(Index).Value() == ui::vbChecked) {
        txtProcedures(Index).Locked(false);
    } else {
        txtProcedures(Index).Locked(true);
        txtProcedures(Index).Text("");
    }
}

void frmEntryACR::optTBDots_Click(int /*Index*/) {
    if (optTBDots(0).Value() || optTBDots(1).Value()) {
        txtNTPCardNo.Enabled(true);
    } else {
        txtNTPCardNo.Text("");
        txtNTPCardNo.Enabled(false);
        Label21.ForeColor(ui::vbBlack);
    }
}

void frmEntryACR::optTBDots_DblClick(int Index) {
    // A double click takes the choice back: no phase stays selected.
    optTBDots(Index).Value(false);
    txtNTPCardNo.Text("");
    txtNTPCardNo.Enabled(false);
    Label21.ForeColor(ui::vbBlack);
}

// ---- Disposition and referral ---------------------------------------------------------------------------

void frmEntryACR::optDisposition_Click(int /*Index*/) {
    auto& s = app::Shared();
    ui::TextBox* referral[] = {&txtReferringHCI, &txtReferringHCIAddress, &txtReferralReason,
                               &txtReferralIHCPAccreCode};
    if (optDisposition(5).Value()) { // Transferred/Referred
        for (auto* box : referral)
            box->Locked(false);
        s.PatientExpired = false;
    } else if (optDisposition(4).Value()) { // Expired
        s.PatientExpired = true;
        // The date and time of death are asked at every hospital: the insurer's file needs them for a
        // patient who died.
        frmDeathInfo.Visible(true);
        auto rs = app::Connection().Open(
            "select DeathTime from patient_Data..tbMasterDeathCertificate where Hospnum =  " +
            db::Quote(rt::Trim(txtPatInfo(1).Text())));
        if (!rs.IsEOF() && !rs.Fields("DeathTime").IsNull()) {
            const std::string date = rt::Format(rs.Fields("DeathTime"), "mm/dd/yyyy");
            const std::string time = rt::Format(rs.Fields("DeathTime"), "hh:mm AM/PM");
            dptDateDeath.Value(date);
            dptTimeDeath.Value(date + " " + time);
        }
    } else {
        for (auto* box : referral) {
            box->Locked(true);
            box->Text("");
        }
        s.PatientExpired = false;
        frmDeathInfo.Visible(false);
    }
}

void frmEntryACR::optReferred_Click(int /*Index*/) {
    // Only the accreditation code opens; the name box shows what the loading put there.
    txtReferredIHCPAccreCode.Enabled(optReferred(0).Value() && !optReferred(1).Value());
}

// ---- The close label of the details frame ---------------------------------------------------------------

void frmEntryACR::Label36_MouseMove() {
    Label36.ForeColor(ui::vbRed);
}

void frmEntryACR::Label36_DragOver(int State) {
    if (State == 1) Label36.ForeColor(kNavy); // the pointer left the label
}

void frmEntryACR::Label36_DragDrop() {
    // Hiding the frame changes no entry: the flags and the details stay and are saved.
    frmDenied.Visible(false);
}

} // namespace entry
