#pragma once
// "Medicare Data Entry" of the first period: the Claim Form 2 entry window for admissions dated before the
// hospital's forms implementation date. One claim at a time, named by IdNum; the main window sets IdNum
// and shows the window modally. Its doctors grid holds five ranks of physician, surgeon and
// anesthesiologist (app::kThreeRolesLayout). The header reads like the window: the patient frame, the four
// tab pages, the bottom bar and the print panel, then the window's operations grouped by what they do.
#include <string>
#include <vector>

#include "entry/common/EntryControls.h"
#include "entry/common/EntryHandlers.h"
#include "entry/common/EntryOpen.h"
#include "platform/runtime/DateTime.h"
#include "platform/ui/Ui.h"
#include "print/ClaimForm2Printer.h"

namespace entry {

class frmOldEntry : public ui::Form,
                    public common::ClaimCodes<frmOldEntry>,
                    public common::MemberPanelHandlers<frmOldEntry>,
                    public common::DiagnosisHandlers<frmOldEntry>,
                    public common::PatientHeadControls {
public:
    frmOldEntry();

    // ==== Controls =======================================================================================
    // Patient frame "&Patient Information": fraPatInfo, txtPatInfo (0 admission, 1 hospital number, 2 last,
    // 8 first, 9 middle name, 3 street, 4 barangay, 5 zip code, 6 province, 7 age), cmdFindZip, UpDownAge
    // and the date and time pickers come with common::PatientHeadControls.
    ui::ComboBox cmbType{fraPatInfo, "cmbType"};
    ui::Frame fraPatSex{fraPatInfo, "fraPatSex"};
    ui::OptionButton optPatMale{fraPatSex, "optPatMale"};
    ui::OptionButton optPatFemale{fraPatSex, "optPatFemale"};
    ui::Frame fraRelationship{fraPatInfo, "fraRelationship"};
    ui::ControlArray<ui::OptionButton> optRel{fraRelationship, "optRel", 4};
    ui::Frame fraCondition{fraPatInfo, "fraCondition"};
    ui::ControlArray<ui::OptionButton> optCondition{fraCondition, "optCondition", 2};
    ui::Frame fraCase{fraPatInfo, "fraCase"};
    ui::ControlArray<ui::OptionButton> optCase{fraCase, "optCase", 4};
    ui::Frame fraPTB{fraPatInfo, "fraPTB"};
    ui::OptionButton optPTBYes{fraPTB, "optPTBYes"};
    ui::OptionButton optPTBNo{fraPTB, "optPTBNo"};
    ui::CheckBox chkCashMeds{fraPTB, "chkCashMeds"};
    ui::Frame Frame3{fraPatInfo, "Frame3"};
    ui::TextBox txtDays{Frame3, "txtDays"};
    ui::CheckBox chkFiled{fraPatInfo, "chkFiled"};
    ui::ControlArray<ui::Label> lblPatInfo = common::PatientLabels(*this, fraPatInfo, Frame3, false);

    // The tab control with its four pages; frmMain(0) to frmMain(3) carry the pages' controls.
    ui::TabControl stMed{*this, "stMed", {"&1. Member", "&2. Diagnosis", "&3. Charges", "&4. Doctors"}};
    ui::ControlArray<ui::Frame> frmMain = common::PageFrames(*this, stMed);

    // -- Page 0 "&1. Member": member, employer, the admitting member type, the transmittal category.
    ui::Frame fraMember{frmMain(0), "fraMember"};
    ui::Frame fraEmployer{frmMain(0), "fraEmployer"};
    ui::Label lblMemNum{fraMember, "lblMemNum"}; // the member number's caption: the member type and " #"
    ui::TextBox txtMemNumber{fraMember, "txtMemNumber"};
    ui::CommandButton cmdMemberList{fraMember, "cmdMemberList"};
    // Member boxes 0 last, 7 first, 8 middle name, 1 street, 2 barangay, 3 zip code, 4 province in the
    // member frame; 5 the employer's name, 6 its address in the employer frame.
    ui::ControlArray<ui::TextBox> txtMember = common::MemberBoxes(*this, fraMember, fraEmployer);
    ui::CommandButton cmdMemFindZip{fraMember, "cmdMemFindZip"};
    ui::Label lblBday{fraMember, "lblBday"};
    ui::DatePicker dtpBday{fraMember, "dtpBday"};
    ui::TextBox txtBday{fraMember, "txtBday"};
    ui::Frame Frame1{fraMember, "Frame1"};
    ui::TextBox txtMedCode{Frame1, "txtMedCode"};
    ui::CommandButton cmdHelp{Frame1, "cmdHelp"};
    ui::TextBox txtMedDescription{Frame1, "txtMedDescription"};
    ui::CommandButton cmdUpdateMedicare{Frame1, "cmdUpdateMedicare"};
    ui::Frame fraTrans{fraMember, "fraTrans"};
    ui::ControlArray<ui::OptionButton> optOptions{fraTrans, "optOptions", 3};
    ui::Label lblEmplrNumber{fraEmployer, "lblEmplrNumber"};
    ui::TextBox txtEmplrNumber{fraEmployer, "txtEmplrNumber"};
    ui::CommandButton cmdEmployerList{fraEmployer, "cmdEmployerList"};

    // -- Page 1 "&2. Diagnosis": admission diagnosis, the diagnosis grid, RVS and illness code.
    ui::Frame fraAdmDx{frmMain(1), "fraAdmDx"};
    ui::TextBox txtAdmDx{fraAdmDx, "txtAdmDx"};
    ui::Frame fraDx{frmMain(1), "fraDx"};
    ui::EditGrid geDx{fraDx, "geDx"};
    ui::Label lblRVS{frmMain(1), "lblRVS"};
    ui::TextBox txtRVS{frmMain(1), "txtRVS"};
    ui::Label lblIllnessCode{frmMain(1), "lblIllnessCode"};
    ui::TextBox txtIllnessCode{frmMain(1), "txtIllnessCode"};
    ui::CommandButton cmdICDSearch{frmMain(1), "cmdICDSearch"};
    ui::CommandButton cmdMedDiag{frmMain(1), "cmdMedDiag"};

    // -- Page 2 "&3. Charges": the charges grid and the footer remark.
    ui::Frame fraCharges{frmMain(2), "fraCharges"};
    ui::EditGrid geCharges{fraCharges, "geCharges"};
    ui::ControlArray<ui::Label> lblMember = common::MemberLabels(*this, fraMember, fraEmployer, frmMain(2), false);
    ui::TextBox txtFooter{frmMain(2), "txtFooter"};

    // -- Page 3 "&4. Doctors".
    ui::Frame fraDoctors{frmMain(3), "fraDoctors"};
    ui::EditGrid geDoctors{fraDoctors, "geDoctors"};
    ui::CommandButton cmdOrder{frmMain(3), "cmdOrder"};
    ui::CommandButton cmdServicesEntry{frmMain(3), "cmdServicesEntry"};
    ui::CommandButton Command1{frmMain(3), "Command1"};

    // Bottom bar: the status line, the maternity package and the commands.
    ui::Label lblStatus{*this, "lblStatus"};
    ui::CheckBox chkMaternity{*this, "chkMaternity"};
    ui::CommandButton cmdCharges{*this, "cmdCharges"};
    ui::CommandButton cmdPrintClaim{*this, "cmdPrintClaim"};
    ui::CommandButton cmdSave{*this, "cmdSave"};
    ui::CommandButton cmdCancel{*this, "cmdCancel"};

    // The print panel over the commands, hidden until "&Print Form 2".
    ui::Frame fraPrint{*this, "fraPrint"};
    ui::ControlArray<ui::OptionButton> OptPrint{fraPrint, "OptPrint", 2};
    ui::CommandButton cmdPrint{fraPrint, "cmdPrint"};
    ui::CommandButton Command3{fraPrint, "Command3"};

    // ==== Public interface ===============================================================================
    // The claim's admission number: the shared CurrentIDNum, which the property sets and reads.
    std::string IdNum() const;
    void IdNum(const std::string& value);
    // Option groups as the claim's codes: GetSex, GetRelationship, GetCondition, GetCase, GetPTB,
    // GetRelString, GetCaseString of common::ClaimCodes.

    // Window state, set afresh at each opening (the shared regions read it under their own names).
    bool isSaved = false; // the last write closed the window: no closing question
    bool isMemberEntered = false;
    bool isEmployerEntered = false;
    bool isFirstTabFocus = true;
    bool isDiagnosisCoded = false;
    std::string PTBText; // isPTB of the admission's computation, read by GetCaseType
    bool& FocusEmployerNumber = isMemberEntered;
    bool& FocusEmployerName = isEmployerEntered;
    bool& DiagnosisHasCodes = isDiagnosisCoded;
    std::string& claimPTB_ = PTBText;

    // The window as the last successful write left it: closing asks only when something changed since.
    void MarkWritten();
    bool ChangedSinceWritten() const;

    // ==== Opening and loading ============================================================================
    void LoadInfo(const std::string& idNum);
    void LoadMemberSex() {} // this window keeps no member's sex
    int LoadPatientDays(const std::string& idNum);
    // The discharge shown is today only because the patient is not discharged yet.
    bool DischargeByDefault() const {
        return dischargeByDefault_ && dtpDcr.Value().DatePart() == dischargeDefaultDay_;
    }

    // ==== Saving and printing ============================================================================
    // "&Save": the checks, then every write of the claim in one transaction; closes the window.
    void cmdSave_Click();
    // What the save and the print refuse, or ask about, before anything is written; the first refusal or
    // a No stops them.
    bool EntryFieldsValid();
    void LoadSaveInfo();
    void SavePhysician();
    void WriteClaim(bool print);
    void cmdPrintClaim_Click();
    void cmdPrint_Click();
    void Command3_Click();
    int PrintType() const;
    static print::ClaimForm2PrintFunction& ClaimForm2Printer;
    void cmdCharges_Click();
    std::string GetFooterRemarks(const std::string& idNum);
    void SaveFooterRemarks(const std::string& idNum, const std::string& remark);
    void ReportFooterFailure();

    // ==== Filed mark, member type, closing ===============================================================
    void chkFiled_Click();
    void cmbType_Click();
    void cmdCancel_Click();

    // ==== Grids ==========================================================================================
    void DoctorsGrid_Init();
    void LoadSavedDoctors();
    void PlaceRecordedDoctors(bool outPatient);
    void LoadSavedCharges();
    void LoadComputedCharges();
    void geCharges_AfterEdit();
    void geDx_KeyPress(int& KeyAscii);
    void geDx_ValidateCell(int& unused);
    void geDoctors_KeyPress(int& KeyAscii);
    void geDoctors_ValidateCell(int& unused);
    void cmdOrder_Click();

    // ==== State of the shared regions (entry/common keeps it on the window) ===========================
    bool doctorEnterDone_ = false;
    bool checkingDiagnosis_ = false;
    bool dxEntered_ = false, dxEnteredPassed_ = false;
    bool memberEnterRunning_ = false;
    std::string memberLookedUp_;
    std::vector<std::string> memberAsLoaded_;
    std::string employerLookedUp_; // the employer number the boxes were last filled for
    std::string memberBirthOf_;
    rt::DateTime memberBirthShown_;
    bool dischargeAsked_ = false;
    bool dischargeConfirmed_ = false;
    std::string footerFailure_;

private:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    void DesignLayout();
    void DesignPatientFrame();
    void DesignMemberPage();
    void DesignDiagnosisPage();
    void DesignChargesPage();
    void DesignDoctorsPage();
    void DesignButtonBar();
    void WireHandlers();
    void WireGrids();
    void WireCommands();

    void OpenClaim();
    void InitDiagnosisGrid();
    void InitChargesGrid();
    void PreparePickers(bool outPatient);
    void WriteColumns(bool print);

    bool opening_ = false;       // the opening fills the window: "Already Filed" writes nothing
    bool recordFound_ = false;   // the loader found the saved claim or the admission's record
    bool filedClicked_ = false;  // "Already Filed" clicked on a claim not stored yet: the save writes it
    std::string writtenState_;   // the window as the last successful write left it
    bool dischargeByDefault_ = false;
    rt::DateTime dischargeDefaultDay_;
};

} // namespace entry
