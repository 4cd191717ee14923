#include "accounts/frmReason.h"

#include "accounts/MoneyEntry.h"
#include "app/AuditLog.h"
#include "app/Components.h"
#include "app/QueriesFollowUp.h"
#include "app/QueriesPayment.h"
#include "app/ReadSnapshot.h"
#include "claims/ClaimMoney.h"
#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "print/HandOver.h"
#include "print/frmView.h"

namespace accounts {

namespace {
const char* kAmount = "#########0.00";
} // namespace

frmReason::frmReason() : frmReason("frmReason") {
    Caption("@@@@ REASON FOR UNDERPAYMENT @@@@");
    Width(9960);
    Height(7600);
    fraInfo.Move(30, 30, 6195, 2445);
    fraDetails.Move(6240, 30, 3555, 1395);
    fraStatus.Move(6240, 1440, 3555, 1035);
    txtLetter.Move(30, 2520, 9765, 3585);
    fraFormat.Move(30, 6150, 5800, 555);
    cmdNew.Move(6480, 6240, 1575, 735);
    cmdClose.Move(8160, 6240, 1575, 735);
}

frmReason::frmReason(const char* formName) : ui::Form(formName) {
    Build();
}

frmClaimsStatus::frmClaimsStatus() : frmReason("frmClaimsStatus") {
    Caption("Claims Status");
    Width(7635);
    Height(5380);
    fraInfo.Move(0, 0, 7395, 2445);
    fraDetails.Move(2850, 2490, 4275, 1395);
    fraStatus.Move(90, 2490, 2715, 1395);
    // The letter part lies below the window's edge: loaded, never seen.
    txtLetter.Move(0, 8130, 9765, 3585);
    fraFormat.Move(0, 7920, 5800, 555);
    cmdNew.Move(6450, 8010, 1575, 735);
    cmdClose.Move(3000, 4080, 1575, 735);
}

void frmReason::Build() {
    fraInfo.Caption(" Patient Information");
    const char* captions[] = {"Name", "Adm. #", "Confinement", "Member", "Number", "Date of Claim"};
    ui::Label* caps[] = {&Label1_0, &Label1_1, &Label1_2, &Label1_3, &Label1_4, &Label1_5};
    ui::Label* infos[] = {&lblPatInfo0, &lblPatInfo1, &lblPatInfo2, &lblPatInfo3, &lblPatInfo4, &lblPatInfo5};
    for (int i = 0; i < 6; ++i) {
        caps[i]->Caption(captions[i]);
        caps[i]->Move(120, 300 + i * 340, 1335, 255);
        infos[i]->Move(1560, 300 + i * 340, 4455, 255);
    }
    fraDetails.Caption("Details");
    Label1_7.Caption("Total Hospital Claim");
    Label1_7.Move(120, 300, 1700, 255);
    lblDetails0.Move(1900, 300, 1500, 255);
    Label1_8.Caption("Total Payments");
    Label1_8.Move(120, 650, 1700, 255);
    lblDetails1.Move(1900, 650, 1500, 255);
    Label1_6.Caption("Balance");
    Label1_6.Move(120, 1000, 1700, 255);
    lblDetails2.Move(1900, 1000, 1500, 255);
    fraStatus.Caption(" Status ");
    optUnder.Caption("Under Paid");
    optUnder.Move(120, 260, 1500, 255);
    optFull.Caption("Fully Paid");
    optFull.Move(120, 500, 1500, 255);
    optOver.Caption("Over Paid");
    optOver.Move(120, 740, 1500, 255);
    // Display only: the status follows the amounts.
    for (ui::OptionButton* o : {&optUnder, &optFull, &optOver})
        o->Enabled(false);
    Label2.Caption("Format");
    Label2.Move(60, 200, 600, 255);
    // As wide as a format's code and description ("R - REQUEST FOR RECONSIDERATION").
    cboFormat.Move(700, 150, 3500, 315);
    cmdNewFormat.Caption("Save New Format");
    // Its caption takes two lines in the frame's width: as high as they need, within the frame.
    cmdNewFormat.Move(4300, 90, 1395, 435);
    cmdNew.Caption("Save/Print");
    cmdClose.Caption("E&xit");
    cmdClose.Cancel(true);

    lblDetails2.Change = [this] { UpdateSaveButton(); };
    cboFormat.Click = [this] { LoadDefaultDocument(); };
    cmdNew.Click = [this] { cmdNew_Click(); };
    cmdNewFormat.Click = [this] { cmdNewFormat_Click(); };
    cmdClose.Click = [this] { Unload(); };
}

void frmReason::Form_Load() {
    ui::Label* infos[] = {&lblPatInfo0, &lblPatInfo1, &lblPatInfo2, &lblPatInfo3, &lblPatInfo4, &lblPatInfo5};
    for (ui::Label* l : infos)
        l->Caption("");
    txtLetter.Text("");
    loadedLetter_.clear();
    suite::ClaimObject& claim = app::ClaimObject();
    if (claim.OpenClaim(IdNum)) {
        std::string discharged = claim.DischargeDate;
        if (auto d = rt::DateTime::ParseText(claim.DischargeDate)) discharged = rt::Format(*d, "MM/dd/yyyy");
        lblPatInfo0.Caption(" " + claim.PatientName());
        lblPatInfo1.Caption(" " + claim.IDNumber);
        lblPatInfo2.Caption(" " + rt::Format(claim.AdmissionDate, "MM/dd/yyyy") + "-" + discharged);
        lblPatInfo3.Caption(" " + claim.Member.MemberName());
        lblPatInfo4.Caption(" " + claim.Member.MemberNumber);
        lblPatInfo5.Caption(" " + rt::Format(claim.ClaimDate, "MM/dd/yyyy"));
    }
    LoadList();
    LoadCombo();
    LoadSavedDocument();
}

void frmReason::LoadList() {
    lblDetails0.Caption("");
    lblDetails1.Caption("");
    lblDetails2.Caption("");
    optUnder.Value(false);
    optFull.Value(false);
    optOver.Value(false);
    suite::ClaimObject& claim = app::ClaimObject();
    claimOpen_ = !rt::Trim(IdNum).empty() && claim.OpenClaim(IdNum);
    if (!claimOpen_) {
        UpdateSaveButton();
        return;
    }
    // The claim's amount and what was paid, by the claims rule the payment windows and reports share, held to
    // that rule over the same state of the claim (another workstation may post a payment meanwhile).
    app::ReadSnapshot snapshot;
    const claims::ClaimMoney m = app::ReadClaimMoney(rt::Trim(IdNum));
    lblDetails1.Caption(" " + rt::Format(claims::Paid(m), kAmount));
    lblDetails0.Caption(" " + rt::Format(claims::Claimed(m), kAmount));
    app::CheckShownClaimMoney(IdNum, {Shown(lblDetails0.Caption()), Shown(lblDetails1.Caption()), std::nullopt});
    snapshot.End();
    const rt::Money d = Shown(lblDetails0.Caption()) - Shown(lblDetails1.Caption());
    switch (claims::StatusOf(Shown(lblDetails0.Caption()), Shown(lblDetails1.Caption()))) {
    case claims::PaymentStatus::UnderPaid:
        optUnder.Value(true);
        Label1_6.Caption("Balance");
        lblDetails2.Caption(" " + rt::Format(d, kAmount));
        break;
    case claims::PaymentStatus::FullyPaid:
        optFull.Value(true);
        Label1_6.Caption("Balance");
        lblDetails2.Caption(" 0.00 ");
        break;
    case claims::PaymentStatus::OverPaid:
        optOver.Value(true);
        Label1_6.Caption("Refund");
        lblDetails2.Caption(" " + rt::Format(rt::Money() - d, kAmount));
        break;
    }
    UpdateSaveButton();
}

// A fully paid claim needs no letter, and a letter is kept only with a claim that was found.
void frmReason::UpdateSaveButton() {
    const rt::Money c = Shown(lblDetails0.Caption()), p = Shown(lblDetails1.Caption());
    cmdNew.Enabled(claimOpen_ && !(c - p == rt::Money() && c > rt::Money()));
}

void frmReason::LoadCombo() {
    cboFormat.Clear();
    // The formats and their stamps, as of one moment.
    app::ReadSnapshot snapshot;
    formatStamps_.Forget();
    db::Recordset rs = app::Connection().Open("Select * from Medicare..tbMedDefaultDocument");
    for (; !rs.IsEOF(); rs.MoveNext()) {
        cboFormat.AddItem(rs.Fields("code").Text() + " - " + rs.Fields("Description").Text());
        formatStamps_.Read(app::Connection(), db::StampedRecord::LetterFormat(rs.Fields("code").Text()));
    }
}

std::string frmReason::FormatCode() const {
    const std::string text = cboFormat.Text();
    if (text.empty() || text[0] == ' ') return {};
    return text.substr(0, 1);
}

// A pick from the list; the letter being written is kept unless the clerk agrees to replace it.
void frmReason::LoadDefaultDocument() {
    const std::string code = FormatCode();
    // The format's stamp before the format: a save landing in between is taken for a change.
    formatStamps_.Read(app::Connection(), db::StampedRecord::LetterFormat(code));
    db::Recordset rs =
        app::Connection().Open("Select * from Medicare..tbMedDefaultDocument Where code = " + db::Quote(code));
    if (rs.IsEOF()) return;
    if (txtLetter.Text() != loadedLetter_ && !txtLetter.Text().empty() &&
        ui::MsgBox("Replace the letter you are writing with the format \"" + cboFormat.Text() + "\"?",
                   ui::vbYesNo | ui::vbQuestion, "Message") != ui::vbYes)
        return;
    const rt::Value& doc = rs.Fields("Document");
    txtLetter.Text(doc.IsNull() ? std::string() : doc.Text());
    loadedLetter_ = txtLetter.Text();
}

bool frmReason::LoadSavedDocument() {
    // The letter's stamp before the letter: a save landing in between is taken for a change.
    stamps_.Forget();
    stamps_.Read(app::Connection(), db::StampedRecord::UnderpaymentLetter(rt::Trim(IdNum)));
    db::Recordset rs =
        app::Connection().Open("Select * from Medicare..tbMedLetterOfUnderpaid Where Idnum = " + db::Quote(IdNum));
    if (rs.IsEOF()) return false;
    const rt::Value& doc = rs.Fields("Document");
    txtLetter.Text(doc.IsNull() ? std::string() : doc.Text());
    loadedLetter_ = txtLetter.Text();
    return true;
}

// The letter is printed only once it was kept with the claim.
void frmReason::cmdNew_Click() {
    const std::string id = rt::Trim(IdNum);
    if (!claimOpen_ || id.empty()) return;
    try {
        db::Connection& c = app::Connection();
        db::Transaction t(c);
        c.Execute("Medicare..Medic_SaveLetterUnderPayment " + db::Quote(id) + ", " + db::Quote(txtLetter.Text()) +
                  ", " + db::Quote(app::EmployeeCode()));
        app::InsertLog(app::EmployeeCode(), "Adm#: " + id + " - Save Letter of Underpayment", id);
        // Refused when another workstation saved the claim's letter since this window read it.
        stamps_.Saved(c, db::StampedRecord::UnderpaymentLetter(id));
        t.Commit();
    } catch (const db::Error& e) {
        ui::MsgBox(std::string("error : ") + e.what(), ui::vbCritical, "Message");
        return;
    }
    loadedLetter_ = txtLetter.Text();
    auto& v = print::HandOver();
    v.WhatReport = 23;
    v.IdNum = IdNum;
    v.Show(ui::vbModal);
}

// A format is shared by every clerk: it is replaced only when asked, and a code that names none is said.
void frmReason::cmdNewFormat_Click() {
    const std::string code = FormatCode();
    db::Connection& c = app::Connection();
    try {
        db::Recordset rs = c.Open("Select code, Description from Medicare..tbMedDefaultDocument Where code = " +
                                  db::Quote(code));
        if (rs.IsEOF()) {
            ui::MsgBox("There is no format with the code \"" + code + "\". Nothing was saved.",
                       ui::vbExclamation, "Message");
            return;
        }
        if (ui::MsgBox("Replace the format '" + rs.Fields("code").Text() + " - " + rs.Fields("Description").Text() +
                           "' with this letter?",
                       ui::vbYesNo | ui::vbQuestion, "Message") != ui::vbYes)
            return;
        db::Transaction t(c);
        c.Execute("Update Medicare..tbmeddefaultdocument Set Document = " + db::Quote(txtLetter.Text()) +
                  " where code = " + db::Quote(code));
        app::InsertLog(app::EmployeeCode(), "Save New Format - " + code, rt::Trim(IdNum));
        // Refused when another workstation saved the format since this window read it.
        formatStamps_.Saved(c, db::StampedRecord::LetterFormat(code));
        t.Commit();
    } catch (const db::Error& e) {
        ui::MsgBox(std::string("error : ") + e.what(), ui::vbCritical, "Message");
        return;
    }
    ui::MsgBox("Data successfuly saved.", ui::vbInformation, "Message");
}

} // namespace accounts
