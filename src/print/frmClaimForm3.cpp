/*
 * Shows the claim's details and prints one side per button press. Each press takes the main viewer
 * afresh, names the claim and the side, and waits until the viewer closes.
 */
#include "print/frmClaimForm3.h"

#include "platform/runtime/Text.h"
#include "print/HandOver.h"
#include "print/frmView.h"

namespace print {

frmClaimForm3::frmClaimForm3() : ui::Form("frmClaimForm3") {
    // The heading label stands in for the title.
    Caption("");
    Width(5895);
    Height(3360);
    StartUpPosition(2);
    EscCloses(true);

    lblHeading(0).Caption("Claim Form 3 Printing................");
    lblHeading(0).Move(120, 120, 5535, 315);
    const char* captions[] = {"Admission No.:", "Patient Name:", "Date Discharged:"};
    // Row i pairs caption i with value label i + 3: row 1 puts labels 1 and 4 at top 600.
    for (int i = 1; i <= 3; ++i) {
        lblHeading(i).Caption(captions[i - 1]);
        lblHeading(i).Move(240, 240 + 360 * i, 1455, 255);
        lblHeading(i + 3).Move(1740, 240 + 360 * i, 3855, 255);
    }
    cmdPrint(0).Caption("Print Claim Form 3 Front");
    cmdPrint(0).Move(120, 1980, 2175, 495);
    cmdPrint(1).Caption("Print Claim Form 3 Back");
    cmdPrint(1).Move(2340, 1980, 2175, 495);
    cmdClose.Caption("Close");
    cmdClose.Move(4560, 1980, 1095, 495);

    // The index is captured by value, so each button keeps its own side after the loop ends.
    for (int i = 0; i < 2; ++i)
        cmdPrint(i).Click = [this, i] { cmdPrint_Click(i); };
    cmdClose.Click = [this] { Unload(); };
}

void frmClaimForm3::Form_Load() {
    lblHeading(4).Caption(" " + IdNum);
    lblHeading(5).Caption(" " + PatientName);
    lblHeading(6).Caption(" " + DCRDate);
}

void frmClaimForm3::cmdPrint_Click(int Index) {
    // HandOver clears the viewer's properties, so it must come before the assignments below.
    auto& view = HandOver();
    view.ReportType = Index == 0 ? 1 : 2;
    view.WhatReport = 64;
    view.IdNum = rt::Trim(IdNum);
    view.Show(ui::vbModal);
}

} // namespace print
