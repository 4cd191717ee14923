#include "transmittal/frmTransmittalList.h"

#include "app/Components.h"
#include "app/Shared.h"
#include "app/Utilities.h"
#include "platform/db/Error.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "suite/Components.h"
#include "print/HandOver.h"
#include "print/frmView.h"

namespace transmittal {

frmTransmittalList::frmTransmittalList() : ui::Form("frmTransmittalList") {
    Caption("Transmittal List");
    Width(6000);
    Height(5000);
    StartUpPosition(2);
    grdTransmittal.Move(120, 120, 5640, 3780);
    cmdPrint.Caption("Print");
    cmdPrint.Move(4560, 4020, 1200, 420);
    cmdPrint.Click = [this] { cmdPrint_Click(); };
}

void frmTransmittalList::cmdPrint_Click() {
    const auto& s = app::Shared();
    const std::string user = app::EmployeeCode();
    // The letter's date as the viewer and the hand-over take it; a text that is no date is refused.
    const auto day = rt::DateTime::ParseText(TransDate);
    if (!day) {
        ui::MsgBox("The transmittal date is not a date.", ui::vbInformation, "Transmittal List");
        return;
    }
    const std::string date = rt::UsDate(*day);
    if (s.MedicareTypeList) s.MedicareTypeList->LoadType(MedType);
    app::ClaimObject().PrepareTransmittal(user, date);
    // The claims handed to the letter are taken back whatever the viewer does.
    auto handBack = [&] { app::ClaimObject().PrepareTransmittal(user, date); };
    try {
        auto& v = print::HandOver();
        v.WhatReport = 3;
        v.StartCount = "0";
        if (s.MedicareTypeList) {
            v.Address1 = s.MedicareTypeList->LetterAddress1();
            v.Address2 = s.MedicareTypeList->LetterAddress2();
            v.MedicType = s.MedicareTypeList->LetterTypeName();
            v.Title = "Transmittal Letter (" + rt::Trim(s.MedicareTypeList->LetterTypeName()) + " Members)";
        }
        v.UserName = s.CurrentEmployeeName;
        v.UserID = user;
        const suite::ClaimObject& claim = app::ClaimObject();
        v.Signatory = rt::UCase(claim.Signatory.SignatoryName);
        v.OffCap = claim.Signatory.OfficialCapacity;
        v.DateSigned = date;
        v.TransDate = date;
        v.TransmittalNum = ""; // no transmittal is numbered here: none of an earlier letter is printed
        v.Show(ui::vbModal);
    } catch (...) {
        handBack();
        throw;
    }
    handBack();
}

frmTransmittalNumEntry::frmTransmittalNumEntry() : ui::Form("frmTransmittalNumEntry") {
    Caption("");
    Width(3600);
    Height(1500);
    StartUpPosition(2);
    KeyPreview(true);
    Label1.Caption("Enter Transmittal #");
    Label1.Move(120, 120, 3300, 255);
    txtTransmittalNum.Move(120, 420, 2160, 315);
    btnOK.Caption("OK");
    btnOK.Move(2400, 400, 1000, 360);
    btnOK.Click = [this] { btnOK_Click(); };
}

// Each showing starts without a number: Esc then hands back none, not the last one typed.
void frmTransmittalNumEntry::Form_Activate() {
    transmittalNum_.clear();
}

void frmTransmittalNumEntry::btnOK_Click() {
    transmittalNum_ = rt::Trim(txtTransmittalNum.Text());
    Unload();
}

void frmTransmittalNumEntry::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii == ui::vbKeyReturn) {
        KeyAscii = 0;
        btnOK_Click();
    } else if (KeyAscii == ui::vbKeyEscape) {
        KeyAscii = 0;
        transmittalNum_.clear();
        Unload();
    }
}

} // namespace transmittal
