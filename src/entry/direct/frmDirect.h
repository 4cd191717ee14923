#pragma once
// "Medicare Data Entry" for direct filers: a claim kept only as a claim record (its number ends in "D"),
// or a claim picked from the nearly elapsed list. One claim at a time, named by IdNum; the opener sets
// IdNum and shows the window modally. A patient block, six tabs (member, diagnosis, charges, doctors,
// TB-DOTS, waiver), the print options of Claim Form 2 and of the waivers, and the save. No computation.
#include <string>
#include <vector>

#include "entry/common/EntryControlGroups.h"
#include "entry/common/EntryControls.h"
#include "entry/common/EntryOpen.h"
#include "platform/runtime/DateTime.h"
#include "platform/ui/Ui.h"
#include "print/ClaimForm2Printer.h"

namespace entry {

// The patient block: its boxes, member type, dates and days, then the patient's sex, relationship,
// condition, case and PTB frames.
struct DirectPatientBoxes {
    explicit DirectPatientBoxes(ui::Form& form)
        : fraPatInfo{form, "fraPatInfo"}, txtPatInfo(common::PatientBoxes(form, fraPatInfo, false)) {}
    ui::Frame fraPatInfo;
    ui::ControlArray<ui::TextBox> txtPatInfo;
    ui::CommandButton cmdFindZip{fraPatInfo, "cmdFindZip"};
    ui::ControlArray<ui::Label> lblPatInfo{fraPatInfo, "lblPatInfo", 14};
    ui::ComboBox cmbType{fraPatInfo, "cmbType"};
    ui::DatePicker dtpAdm{fraPatInfo, "dtpAdm"};
    ui::DatePicker dpAdmTime{fraPatInfo, "dpAdmTime"};
    ui::DatePicker dtpDcr{fraPatInfo, "dtpDcr"};
    ui::DatePicker dpDcrTime{fraPatInfo, "dpDcrTime"};
    ui::Frame Frame10{fraPatInfo, "Frame10"};
    ui::Label lblDays{Frame10, "lblDays"};
    ui::TextBox txtDays{Frame10, "txtDays"};
};

struct DirectPatientBlock : DirectPatientBoxes, common::PatientStatusControls {
    explicit DirectPatientBlock(ui::Form& form)
        : DirectPatientBoxes(form), common::PatientStatusControls(fraPatInfo) {}
};

class frmDirect : public ui::Form, public common::ClaimCodes<frmDirect>, public DirectPatientBlock {
public:
    frmDirect();

    // ==== Controls =======================================================================================
    // Patient block, above the tabs, created in the order the clerk fills it: DirectPatientBlock, then
    // TB-DOTS.
    ui::Frame Frame2{fraPatInfo, "Frame2"};
    ui::OptionButton optTBDotsYes{Frame2, "optTBDotsYes"};
    ui::OptionButton optTBDotsNo{Frame2, "optTBDotsNo"};

    // The tab control; frmMain(0) to frmMain(3) hold pages 0 to 3.
    ui::TabControl stMed{*this,
                         "stMed",
                         {"&1. Member", "&2. Diagnosis", "&3. Charges", "&4. Doctors", "&5. TB DOTS", "&6. Waiver"}};
    ui::ControlArray<ui::Frame> frmMain = common::PageFrames(*this, stMed);
    // The pay-or-service choice (patient block) and the pay-to choice (member page) of one hospital.
    ui::ControlArray<ui::Frame> GEBA{*this, "GEBA", {{&fraPatInfo, 0}, {&frmMain(0), 1}}};
    ui::ControlArray<ui::OptionButton> optPS{GEBA(0), "optPS", 2};

    // -- Page 0 "&1. Member": member and employer.
    ui::Frame fraMember{frmMain(0), "fraMember"};
    ui::Frame fraEmployer{frmMain(0), "fraEmployer"};
    ui::ControlArray<ui::Label> lblMember{fraMember, "lblMember", 8};
    ui::TextBox txtMemNumber{fraMember, "txtMemNumber"};
    ui::CommandButton cmdMemberList{fraMember, "cmdMemberList"};
    // Member boxes 0..4, 7, 8 in the member frame; 5, 6 (employer name and address) in the employer frame.
    ui::ControlArray<ui::TextBox> txtMember = common::MemberBoxes(*this, fraMember, fraEmployer);
    ui::CommandButton cmdMemFindZip{fraMember, "cmdMemFindZip"};
    ui::DatePicker dtpBday{fraMember, "dtpBday"};
    ui::TextBox txtBday{fraMember, "txtBday"};
    ui::Frame fraTrans{fraMember, "fraTrans"};
    ui::ControlArray<ui::OptionButton> optOptions{fraTrans, "optOptions", 3};
    ui::ControlArray<ui::Label> lblEmployer{fraEmployer, "lblEmployer", 3};
    ui::CommandButton cmdEmployerList{fraEmployer, "cmdEmployerList"};
    ui::TextBox txtEmplrNumber{fraEmployer, "txtEmplrNumber"};
    ui::ControlArray<ui::OptionButton> optDC{GEBA(1), "optDC", 2};

    // -- Page 1 "&2. Diagnosis".
    ui::CommandButton cmdMedDiag{frmMain(1), "cmdMedDiag"};
    ui::Frame fraDx{frmMain(1), "fraDx"};
    ui::EditGrid geDx{fraDx, "geDx"};
    ui::Frame fraAdmDx{frmMain(1), "fraAdmDx"};
    ui::TextBox txtAdmDx{fraAdmDx, "txtAdmDx"};

    // -- Page 2 "&3. Charges".
    ui::Frame fraCharges{frmMain(2), "fraCharges"};
    ui::EditGrid geCharges{fraCharges, "geCharges"};

    // -- Page 3 "&4. Doctors".
    ui::Frame fraDoctors{frmMain(3), "fraDoctors"};
    ui::EditGrid geDoctors{fraDoctors, "geDoctors"};
    ui::CommandButton Command1{frmMain(3), "Command1"};

    // -- Page 4 "&5. TB DOTS" (not loaded nor saved by this window).
    ui::Frame Frame3{stMed.Pages(4), "Frame3"};
    ui::ControlArray<ui::OptionButton> optClassTB{Frame3, "optClassTB", 2};
    ui::TextBox txtExtraPulmonary{Frame3, "txtExtraPulmonary"};
    ui::Frame Frame4{stMed.Pages(4), "Frame4"};
    ui::ControlArray<ui::OptionButton> optPatientType{Frame4, "optPatientType", 6};
    ui::Frame Frame5{stMed.Pages(4), "Frame5"};
    ui::Frame Frame6{Frame5, "Frame6"};
    ui::ControlArray<ui::OptionButton> optCategory1{Frame6, "optCategory1", 5};
    ui::Frame Frame7{Frame5, "Frame7"};
    ui::ControlArray<ui::OptionButton> optCategory2{Frame7, "optCategory2", 4};
    ui::Frame Frame8{Frame5, "Frame8"};
    ui::ControlArray<ui::OptionButton> optCategory3{Frame8, "optCategory3", 3};
    ui::Frame Frame9{stMed.Pages(4), "Frame9"};
    ui::ControlArray<ui::OptionButton> optRegEnrollment{Frame9, "optRegEnrollment", 3};
    ui::DatePicker dpDeathDate{Frame9, "dpDeathDate"};

    // -- Page 5 "&6. Waiver".
    ui::Label lblTransaction{stMed.Pages(5), "lblTransaction"};
    ui::DatePicker dtTransaction{stMed.Pages(5), "dtTransaction"};
    ui::ListBox lstTransDates{stMed.Pages(5), "lstTransDates"};
    ui::CommandButton cmdDelete{stMed.Pages(5), "cmdDelete"};
    ui::Label lblExams{stMed.Pages(5), "lblExams"};
    ui::TextBox txtExaminations{stMed.Pages(5), "txtExaminations"};
    ui::Label lblORNumber{stMed.Pages(5), "lblORNumber"};
    ui::TextBox txtORNumber{stMed.Pages(5), "txtORNumber"};
    ui::Label lblAmount{stMed.Pages(5), "lblAmount"};
    ui::TextBox txtAmount{stMed.Pages(5), "txtAmount"};
    ui::Frame fraORType{stMed.Pages(5), "fraORType"};
    ui::ControlArray<ui::OptionButton> optSingle{fraORType, "optSingle", 2};

    // Below the tabs: the buttons and the status line.
    ui::CommandButton cmdSave{*this, "cmdSave"};
    ui::CommandButton cmdPrintClaim{*this, "cmdPrintClaim"};
    ui::CommandButton cmdWaiver{*this, "cmdWaiver"};
    ui::CommandButton cmdCancel{*this, "cmdCancel"};
    ui::Label lblStatus{*this, "lblStatus"};
    // The option frames the print buttons show.
    ui::Frame fraPrint{*this, "fraPrint"};
    ui::ControlArray<ui::OptionButton> OptPrint{fraPrint, "OptPrint", 2};
    ui::CommandButton cmdPrint{fraPrint, "cmdPrint"};
    ui::CommandButton Command3{fraPrint, "Command3"};
    ui::Frame fraWaiver{*this, "fraWaiver"};
    ui::ControlArray<ui::OptionButton> optWaiver{fraWaiver, "optWaiver", 4};
    ui::CommandButton cmdPrintWaiver{fraWaiver, "cmdPrintWaiver"};
    ui::CommandButton cmdClose{fraWaiver, "cmdClose"};

    // ==== Public interface ================================================================================
    const std::string& IdNum() const { return idNum_; }
    void IdNum(const std::string& value) { idNum_ = value; }

    // Option groups as the claim's codes (common::ClaimCodes); the PTB choice as this window reads it.
    bool GetPTB() const;

    // Loading (the saved claim, the admission, the out-patient registration, or nothing) and the copy of
    // the window into the claim object.
    void LoadInfo(const std::string& idNum);
    void LoadSaveInfo();
    // The single claim columns the window reads and writes itself.
    void LoadTBDotsFlag(const std::string& mode); // "A" reads, anything else writes
    void Medic_GetTransmittalCategory(const std::string& idNum, const std::string& memberTypeName);
    void UpdateTransmittalCategory(const std::string& idNum);
    int LoadPatientDays(const std::string& idNum);
    // The transaction dates of the list as the forms print them: "03/05, 03/12 & 03/19/2010".
    std::string TransactionDatesText() const;
    // The admission was found by a source (the claim, the admission, the registration): only then is
    // there a claim to save or print.
    bool AdmissionFound() const { return admissionFound_; }

    // Claim Form 2 printing as the print button calls it; tests put a recorder in its place.
    static print::ClaimForm2PrintFunction& ClaimForm2Printer;

    // Handlers.
    void cmdSave_Click();
    void cmdPrint_Click();
    void cmdPrintWaiver_Click();
    void cmdDelete_Click();
    void cmdCancel_Click();
    void optWaiver_Click(int Index);
    void LoadWaiverInfo(const std::string& idNum);

    // Window state.
    bool CloseWithoutAsking = false; // the save wrote everything: no closing question
    bool FocusEmployerNumber = false;
    bool FocusEmployerName = false;
    bool FirstTabActivation = true;
    std::string WaiverDates; // the transaction dates text of the last waiver print

    // ==== State of the shared regions (entry/common keeps it on the window) ===========================
    bool memberEnterRunning_ = false;
    std::string memberLookedUp_;
    std::vector<std::string> memberAsLoaded_;
    std::string employerLookedUp_; // the employer number the boxes were last filled for
    std::string memberBirthOf_;
    rt::DateTime memberBirthShown_;
    // The member panel's hooks the window answers (it has no member sex of its own).
    void LoadMemberSex() {}
    void txtMemNumber_KeyPress(int& KeyAscii);
    void optRel_Click(int Index);
    void cmdMemFindZip_Click();
    // The discharge pickers show only a stand-in (the claim or the record has no discharge yet): the save
    // asks once per opening whether that date is the discharge.
    bool DischargeByDefault() const {
        return dischargeByDefault_ && dtpDcr.Value().DatePart() == dischargeDefaultDay_;
    }
    bool dischargeAsked_ = false;
    bool dischargeConfirmed_ = false;

private:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    // Layout, by area.
    void DesignLayout();
    void DesignPatientBlock();
    void DesignMemberPage();
    void DesignGridPages();
    void DesignTbDotsPage();
    void DesignWaiverPage();
    void DesignButtons();
    void InitGrids();
    void Wire();
    // Tabs and focus.
    void stMed_Click(int PreviousTab);
    void FocusPageField();
    void cmbType_Click();
    // Opening (every step inside the one guard); loading, by source.
    void OpenClaim();
    bool LoadSavedClaim();
    bool LoadFromRecord(bool outPatient);
    void ShowNewRecord();
    void LoadSavedDoctors();
    // Doctors grid look-ups.
    bool PlaceDoctor(int row, const std::string& code);
    void ClearDoctorRow(int row);
    void geDoctors_KeyPress(int& KeyAscii);
    void geDoctors_ValidateCell(int& unused);
    void geDoctors_LookUp();
    // Saving.
    bool SaveChecks(); // the refusals before anything is written, each told to the clerk
    bool HospitalClaimConfirmed(); // a hospital's claim of 0.00 is saved only when the clerk says so
    void WriteClaim(bool recordClaimUser);
    void Finish();     // status line and pointer back after a save or print
    std::string WindowState() const;

    std::string idNum_;
    bool admissionFound_ = false;
    bool dischargeByDefault_ = false;
    rt::DateTime dischargeDefaultDay_;
    // The waiver tab's amount, OR number and examinations as the last waiver row put them there.
    bool waiverRowShown_ = false;
    std::string waiverAmount_, waiverOR_, waiverExams_;
    // The window as the last print wrote it ("" before any print): closing asks again after a change.
    std::string printedState_;
};

} // namespace entry
