#pragma once
// "Reason for Underpayment": a posted claim's amounts and payment status (under, fully or over paid), and
// its underpayment letter written from a stored format, kept with the claim and printed. "Patient Claims
// Status" (frmClaimsStatus) is the same window laid out to show the status only. The opener sets IdNum.
//
// A letter being written is replaced by a format only when the clerk agrees; a format is loaded on a
// pick from the list, not on typing; the letter is printed only once it was saved; a format is replaced
// only after a question, and a code that names no format is said so.
#include <string>

#include "platform/db/RecordStamp.h"
#include "platform/ui/Ui.h"

namespace accounts {

class frmReason : public ui::Form {
public:
    frmReason();

    std::string IdNum;

    ui::Frame fraInfo{*this, "fraInfo"};
    ui::Label Label1_0{fraInfo, "Label1", 0};
    ui::Label lblPatInfo0{fraInfo, "lblPatInfo", 0};
    ui::Label Label1_1{fraInfo, "Label1", 1};
    ui::Label lblPatInfo1{fraInfo, "lblPatInfo", 1};
    ui::Label Label1_2{fraInfo, "Label1", 2};
    ui::Label lblPatInfo2{fraInfo, "lblPatInfo", 2};
    ui::Label Label1_3{fraInfo, "Label1", 3};
    ui::Label lblPatInfo3{fraInfo, "lblPatInfo", 3};
    ui::Label Label1_4{fraInfo, "Label1", 4};
    ui::Label lblPatInfo4{fraInfo, "lblPatInfo", 4};
    ui::Label Label1_5{fraInfo, "Label1", 5};
    ui::Label lblPatInfo5{fraInfo, "lblPatInfo", 5};
    ui::Frame fraDetails{*this, "fraDetails"};
    ui::Label Label1_7{fraDetails, "Label1", 7};
    ui::Label lblDetails0{fraDetails, "lblDetails", 0};
    ui::Label Label1_8{fraDetails, "Label1", 8};
    ui::Label lblDetails1{fraDetails, "lblDetails", 1};
    ui::Label Label1_6{fraDetails, "Label1", 6};
    ui::Label lblDetails2{fraDetails, "lblDetails", 2};
    ui::Frame fraStatus{*this, "fraStatus"};
    ui::OptionButton optUnder{fraStatus, "optUnder"};
    ui::OptionButton optFull{fraStatus, "optFull"};
    ui::OptionButton optOver{fraStatus, "optOver"};
    ui::RichTextBox txtLetter{*this, "txtLetter"};
    ui::Frame fraFormat{*this, "fraFormat"};
    ui::Label Label2{fraFormat, "Label2"};
    ui::ComboBox cboFormat{fraFormat, "cboFormat"};
    ui::CommandButton cmdNewFormat{fraFormat, "cmdNewFormat"};
    ui::CommandButton cmdNew{*this, "cmdNew"};
    ui::CommandButton cmdClose{*this, "cmdClose"};

    void LoadList();
    void LoadCombo();
    void LoadDefaultDocument();
    bool LoadSavedDocument();

protected:
    explicit frmReason(const char* formName);
    void Form_Load() override;

private:
    void Build();
    void cmdNew_Click();
    void cmdNewFormat_Click();
    void UpdateSaveButton();
    std::string FormatCode() const;

    // The letter as last loaded or saved: anything else in the editor is the clerk's writing.
    std::string loadedLetter_;
    db::RecordStamps stamps_; // the claim's letter as the editor read it
    db::RecordStamps formatStamps_; // the formats as the list (or a pick) read them
    // Whether IdNum names a claim that was found: only then can a letter be kept.
    bool claimOpen_ = false;
};

// "Patient Claims Status": the status part of the same window.
class frmClaimsStatus : public frmReason {
public:
    frmClaimsStatus();
};

} // namespace accounts
