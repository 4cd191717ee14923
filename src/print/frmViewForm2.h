#pragma once
// The Claim Form 2 preview: shows the open Claim Form 2 sheet (Form2State().Form2Report) and prints it.
// Its print button guards copies already printed: with the hospital's locked-forms setting on, each
// printed copy is recorded on the claim, and a recorded copy prints again only with a supervisor's
// security pass. Every print of a claim sheet is written to the audit log once it has printed, a reprint
// with the security pass's user. The window releases the open form when it closes.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/ReportViewer.h"
#include "platform/ui/Ui.h"

namespace print {

class frmViewForm2 : public ui::Form {
public:
    frmViewForm2();

    // The viewer control fills the window.
    ui::ReportViewer CRViewer1{*this, "CRViewer1"};
    // Closes the viewer; Esc does the same.
    ui::CommandButton cmdClose{*this, "cmdClose"};

    // ---- Set by the opener before showing; kept from one showing to the next -------------------------
    // The caption: 1 "PHIC Form 2 ( Old )", 2 its blank, 3 "PHIC Form 2 ( New )", 4 its blank; any other
    // value keeps "Form II Printing".
    int16_t Form2Type = 0;
    std::string IdNum;
    // The copy number as text ("1" to "4").
    void Index(const std::string& v) { index_ = v; }
    // 1: a claim's sheet (logged and guarded); any other value: printed without log or guard.
    int16_t WhatReport = 0;

    // Whether this copy (Index) is on the claim's list of printed copies; reads the list again.
    bool WithForm2Printed();

    static constexpr const char* kReprintQuestion =
        "You have already printed this form! \r\nAre you sure do you want to print another copy?";
    static constexpr const char* kSecurityPass =
        "Please ask assistance to Billing head for the security pass. Thank you.";
    // The audit log's remarks for a reprint under the security pass of a supervisor's user code.
    static std::string ReprintRemarks(const std::string& supervisor);

private:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& Cancel) override;
    void CRViewer1_PrintButtonClicked(bool& UseDefault);
    void PrintAndClose();

    std::string index_;
    std::string printedList_; // the claim's printed copies as last read
};

// Whether the claim has a copy of Claim Form 2 recorded as printed (tbMedPatient.isForm2Printed = 1).
bool IsForm2Printed(const std::string& idNum);
// Prepares a sub-report of the open Claim Form 2: its tables read the Medicare database with the signed-in
// user's log-on, and its parameters, in order, take the values as far as they go. A form without that
// sub-report throws report::Error.
void SetSubreportLogOnAndFormulas(const std::string& subreportName, const std::vector<std::string>& values);

} // namespace print
