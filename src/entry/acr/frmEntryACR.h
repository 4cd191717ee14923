#pragma once
// "Medicare Data Entry": the Claim Form 2 entry window for admissions from the all-case-rate forms date.
// One claim at a time, named by IdNum; the main window sets IdNum and shows the window modally. The
// header reads like the window: the patient-information frame, the six tab pages, the button bar and
// the frames shown on demand, then the window's operations grouped by what they do.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "entry/common/EntryControlGroups.h"
#include "entry/common/EntryControls.h"
#include "entry/common/EntryOpen.h"
#include "platform/db/RecordStamp.h"
#include "platform/ui/Ui.h"
#include "print/ClaimForm2Printer.h"

namespace suite {
class ClaimMember;
}

namespace entry {

// The patient-information frame as far as the groups it shares reach: its head, the patient's birth
// date (which only this window shows there), the member type, the sex, condition, case and PTB frames.
struct EntryACRBirthDate : common::PatientHeadControls {
    explicit EntryACRBirthDate(ui::Form& form)
        : common::PatientHeadControls(form, true), lblBirthDate{fraPatInfo, "lblBirthDate"},
          dpbdate{form, "dpbdate", {{&fraPatInfo, 5}}} {}
    ui::Label lblBirthDate;
    ui::ControlArray<ui::DatePicker> dpbdate;
};
struct EntryACRPatientFrame : EntryACRBirthDate,
                              common::MemberTypeBox,
                              common::PatientSexControls,
                              common::ConditionCaseControls {
    explicit EntryACRPatientFrame(ui::Form& form)
        : EntryACRBirthDate(form), common::MemberTypeBox(fraPatInfo), common::PatientSexControls(fraPatInfo),
          common::ConditionCaseControls(fraPatInfo) {}
};

class frmEntryACR : public ui::Form, public common::ClaimCodes<frmEntryACR>, public EntryACRPatientFrame {
public:
    frmEntryACR();

    // ==== Controls =======================================================================================
    // Patient-information frame, across the top. The text boxes are created in the order the clerk fills
    // them (the Tab order): admission and hospital numbers, names, PIN, address, zip, province, age.
    // fraPatInfo, txtPatInfo, cmdFindZip, UpDownAge, the date and time lines, the birth date, cmbType, the
    // sex, condition, case and PTB frames: EntryACRPatientFrame.
    ui::CheckBox chkCashMeds{fraPTB, "chkCashMeds"};
    ui::Frame fraRelationship{fraPatInfo, "fraRelationship"};
    ui::ControlArray<ui::OptionButton> optRel{fraRelationship, "optRel", 4};
    ui::Frame Frame3{fraPatInfo, "Frame3"};
    ui::TextBox txtDays{Frame3, "txtDays"};
    ui::CheckBox chkDenied{fraPatInfo, "chkDenied"};
    ui::CheckBox chkRTH{fraPatInfo, "chkRTH"};
    ui::CheckBox chkrefile{fraPatInfo, "chkrefile"};
    ui::CheckBox chkFiled{fraPatInfo, "chkFiled"};
    ui::ControlArray<ui::Label> lblPatInfo = common::PatientLabels(*this, fraPatInfo, Frame3, true);

    // The tab control with its six pages; frmMain(0) to frmMain(3) are the borderless containers of
    // pages 0 to 3. Frames that hold controls of several arrays are declared before those arrays.
    ui::TabControl stMed{*this,
                         "stMed",
                         {"&1. Member", "&2. Diagnosis", "&3. Charges", "&4. Doctors",
                          "&5. Special Consideration", "&6. Consent to APRs"}};
    ui::ControlArray<ui::Frame> frmMain = common::PageFrames(*this, stMed);

    // -- Page 0 "&1. Member": member and employer, accommodation, disposition, referral, death.
    ui::Frame fraMember{frmMain(0), "fraMember"};
    ui::Frame fraEmployer{frmMain(0), "fraEmployer"};
    ui::Frame frmWaiverRemarks{stMed.Pages(1), "frmWaiverRemarks"}; // page 1, holds txtMember(9)
    ui::Label lblMemNum{fraMember, "lblMemNum"};
    ui::TextBox txtMemNumber{fraMember, "txtMemNumber"};
    ui::CommandButton cmdMemberList{fraMember, "cmdMemberList"};
    // Member boxes 0..4, 7, 8 in the member frame; 5, 6 in the employer frame; 9 in the waiver frame.
    // Their Tab order is set in the constructor (member boxes, then the employer list, number, name,
    // address).
    ui::ControlArray<ui::TextBox> txtMember =
        common::MemberBoxes(*this, fraMember, fraEmployer, &frmWaiverRemarks);
    ui::CommandButton cmdMemFindZip{fraMember, "cmdMemFindZip"};
    ui::ControlArray<ui::OptionButton> optPat{fraMember, "optPat", 2};
    ui::Label lblBday{fraMember, "lblBday"};
    ui::DatePicker dtpBday{fraMember, "dtpBday"};
    ui::TextBox txtBday{fraMember, "txtBday"};
    ui::Frame Frame1{fraMember, "Frame1"};
    ui::TextBox txtMedCode{Frame1, "txtMedCode"};
    ui::TextBox txtMedDescription{Frame1, "txtMedDescription"};
    ui::CommandButton cmdHelp{Frame1, "cmdHelp"};
    ui::CommandButton cmdUpdateMedicare{Frame1, "cmdUpdateMedicare"};
    ui::Frame fraTrans{fraMember, "fraTrans"};
    ui::ControlArray<ui::OptionButton> optOptions{fraTrans, "optOptions", 3};
    ui::Label lblTrackingNumber{fraMember, "lblTrackingNumber"};
    ui::PictureBox BarCode{fraMember, "BarCode"};
    ui::Label lblEmplrNumber{fraEmployer, "lblEmplrNumber"};
    ui::CommandButton cmdEmployerList{fraEmployer, "cmdEmployerList"};
    ui::TextBox txtEmplrNumber{fraEmployer, "txtEmplrNumber"};
    ui::Label lblEmployerHint{fraEmployer, "lblEmployerHint"};
    ui::ControlArray<ui::Frame> Frame14{*this, "Frame14", {{&frmMain(0), 1}, {&frmMain(0), 0}}};
    ui::ControlArray<ui::OptionButton> optAccomodation{Frame14(1), "optAccomodation", 2};
    ui::ControlArray<ui::OptionButton> optDisposition{Frame14(0), "optDisposition", 6};
    ui::Label lblReferringHCI{Frame14(0), "lblReferringHCI"};
    ui::TextBox txtReferringHCI{Frame14(0), "txtReferringHCI"};
    ui::Label lblReferringHCIAddress{Frame14(0), "lblReferringHCIAddress"};
    ui::TextBox txtReferringHCIAddress{Frame14(0), "txtReferringHCIAddress"};
    ui::Label lblReferralReason{Frame14(0), "lblReferralReason"};
    ui::TextBox txtReferralReason{Frame14(0), "txtReferralReason"};
    ui::Label lblReferralIHCPAccreCode{Frame14(0), "lblReferralIHCPAccreCode"};
    ui::TextBox txtReferralIHCPAccreCode{Frame14(0), "txtReferralIHCPAccreCode"};
    ui::Frame Frame13{frmMain(0), "Frame13"};
    ui::ControlArray<ui::OptionButton> optReferred{Frame13, "optReferred", 2};
    ui::Label lblReferredIHCPAccreCode{Frame13, "lblReferredIHCPAccreCode"};
    ui::TextBox txtReferredIHCPAccreCode{Frame13, "txtReferredIHCPAccreCode"};
    ui::Label lblReferredHCIName{Frame13, "lblReferredHCIName"};
    ui::TextBox txtReferredHCIName{Frame13, "txtReferredHCIName"};
    ui::Frame frmDeathInfo{frmMain(0), "frmDeathInfo"};
    ui::Label lblDateDeath{frmDeathInfo, "lblDateDeath"};
    ui::DatePicker dptDateDeath{frmDeathInfo, "dptDateDeath"};
    ui::Label lblTimeDeath{frmDeathInfo, "lblTimeDeath"};
    ui::DatePicker dptTimeDeath{frmDeathInfo, "dptTimeDeath"};
    ui::ControlArray<ui::Frame> GEBA{*this, "GEBA", {{this, 0}, {&stMed.Pages(0), 1}}};
    ui::ControlArray<ui::OptionButton> optDC{GEBA(1), "optDC", 2};

    // -- Page 1 "&2. Diagnosis": case-rate codes, admission diagnosis, RVS, the diagnosis grids.
    ui::ControlArray<ui::Frame> Frame2{frmMain(1), "Frame2", 2};
    ui::Label lblICDFirst{Frame2(0), "lblICDFirst"};
    ui::TextBox txtICDFirst{Frame2(0), "txtICDFirst"};
    ui::TextBox txtICDFirstAdd{Frame2(0), "txtICDFirstAdd"};
    ui::Label lblICDSecond{Frame2(0), "lblICDSecond"};
    ui::TextBox txtICDSecond{Frame2(0), "txtICDSecond"};
    ui::TextBox txtICDSeconAdd{Frame2(0), "txtICDSeconAdd"};
    ui::Frame fraAdmDx{frmMain(1), "fraAdmDx"};
    ui::TextBox txtAdmDx{fraAdmDx, "txtAdmDx"};
    ui::CheckBox chkHemoDiagnosis{fraAdmDx, "chkHemoDiagnosis"};
    ui::Label lblRVS{Frame2(1), "lblRVS"};
    ui::TextBox txtRVS{Frame2(1), "txtRVS"};
    ui::Label lblIllnessCode{Frame2(1), "lblIllnessCode"};
    ui::TextBox txtIllnessCode{Frame2(1), "txtIllnessCode"};
    ui::ControlArray<ui::Frame> fraDx{frmMain(1), "fraDx", 2};
    ui::EditGrid geDx{fraDx(0), "geDx"};
    ui::EditGrid geDx2{fraDx(1), "geDx2"};
    ui::CommandButton cmdWaiver{frmMain(1), "cmdWaiver"};
    ui::CommandButton cmdICDSearch{stMed.Pages(1), "cmdICDSearch"};
    ui::CommandButton cmdMedDiag{stMed.Pages(1), "cmdMedDiag"};
    // The waiver frame (declared above, on this page): remarks txtMember(9), OR number and amount.
    ui::Label lblWaiverORNumber{frmWaiverRemarks, "lblWaiverORNumber"};
    ui::TextBox txtWaiverORNumber{frmWaiverRemarks, "txtWaiverORNumber"};
    ui::Label lblWaiverORAmount{frmWaiverRemarks, "lblWaiverORAmount"};
    ui::TextBox txtWaiverORAmount{frmWaiverRemarks, "txtWaiverORAmount"};
    ui::CommandButton cmdSaveWaiver{frmWaiverRemarks, "cmdSaveWaiver"};
    ui::CommandButton cmdCloseWaiver{frmWaiverRemarks, "cmdCloseWaiver"};

    // -- Page 2 "&3. Charges": the charges grid, purchases outside, paid by, footer remarks.
    ui::Frame fraCharges{frmMain(2), "fraCharges"};
    ui::EditGrid geCharges{fraCharges, "geCharges"};
    ui::Frame Frame16{frmMain(2), "Frame16"};
    ui::Frame Frame17{Frame16, "Frame17"};
    ui::Label lblTotalDrugs{Frame17, "lblTotalDrugs"};
    ui::TextBox txtTotalDrugs{Frame17, "txtTotalDrugs"};
    ui::Frame Frame18{Frame16, "Frame18"};
    ui::Label lblTotalLab{Frame18, "lblTotalLab"};
    ui::TextBox txtTotalLab{Frame18, "txtTotalLab"};
    ui::Frame Frame19{frmMain(2), "Frame19"};
    ui::ControlArray<ui::CheckBox> optPaidBy{Frame19, "optPaidBy", 3};
    ui::TextBox txtFooter{frmMain(2), "txtFooter"};
    ui::Label Label20{frmMain(2), "Label20"};
    ui::ControlArray<ui::Label> lblMember =
        common::MemberLabels(*this, fraMember, fraEmployer, frmMain(2), true);

    // -- Page 3 "&4. Doctors".
    ui::Frame fraDoctors{frmMain(3), "fraDoctors"};
    ui::EditGrid geDoctors{fraDoctors, "geDoctors"};
    ui::Frame Frame20{frmMain(3), "Frame20"};
    ui::ControlArray<ui::CheckBox> optDocPaidBy{Frame20, "optDocPaidBy", 3};
    ui::CommandButton Command1{frmMain(3), "Command1"};
    ui::CommandButton cmdServicesEntry{frmMain(3), "cmdServicesEntry"};
    ui::CommandButton cmdOrder{frmMain(3), "cmdOrder"};

    // -- Page 4 "&5. Special Consideration": the special benefit packages.
    ui::Frame Frame23{stMed.Pages(4), "Frame23"}; // cataract
    ui::Label lblCataractPreAuth{Frame23, "lblCataractPreAuth"};
    ui::Label lblLeftEye{Frame23, "lblLeftEye"};
    ui::Label lblRightEye{Frame23, "lblRightEye"};
    ui::ControlArray<ui::TextBox> txtCataract{Frame23, "txtCataract", 3};
    ui::ControlArray<ui::DatePicker> dtpCataractExpiryDate{Frame23, "dtpCataractExpiryDate", 2};
    ui::Frame Frame8{stMed.Pages(4), "Frame8"}; // animal bite
    ui::ControlArray<ui::Label> lblABPackage{Frame8, "lblABPackage", 5};
    ui::ControlArray<ui::DatePicker> dpABPackage{Frame8, "dpABPackage", 5};
    ui::Label lblMCP{Frame8, "lblMCP"};
    ui::TextBox txtMCP{Frame8, "txtMCP"};
    ui::Frame Frame15{stMed.Pages(4), "Frame15"}; // MCP
    ui::ControlArray<ui::Label> lblMCPPackage{Frame15, "lblMCPPackage", 4};
    ui::ControlArray<ui::DatePicker> dpMCPPackage{Frame15, "dpMCPPackage", 4};
    ui::Frame Frame10{stMed.Pages(4), "Frame10"}; // essential newborn care
    ui::ControlArray<ui::CheckBox> chkEssentialNBCare{Frame10, "chkEssentialNBCare", 9};
    ui::Frame Frame11{stMed.Pages(4), "Frame11"}; // out-patient HIV/AIDS
    ui::Label lblLaboratoryNumber{Frame11, "lblLaboratoryNumber"};
    ui::TextBox txtLaboratoryNumber{Frame11, "txtLaboratoryNumber"};
    ui::Frame Frame21{stMed.Pages(4), "Frame21"}; // the older newborn frame
    ui::ControlArray<ui::OptionButton> optNewbornCP{Frame21, "optNewbornCP", 3};
    ui::CheckBox chkNewBornHearingTest{Frame21, "chkNewBornHearingTest"};
    ui::Frame Frame9{stMed.Pages(4), "Frame9"}; // newborn care package
    ui::ControlArray<ui::CheckBox> chkNewbornCP{Frame9, "chkNewbornCP", 3};
    ui::Label lblFilterCardNo{Frame9, "lblFilterCardNo"};
    ui::TextBox txtFilterCardNo{Frame9, "txtFilterCardNo"};
    ui::Label lblNHSRegCardNo{Frame9, "lblNHSRegCardNo"};
    ui::TextBox txtNHSRegCardNo{Frame9, "txtNHSRegCardNo"};
    ui::Label lblRightEar{Frame9, "lblRightEar"};
    ui::CheckBox chkNHSTRightEarP{Frame9, "chkNHSTRightEarP"};
    ui::CheckBox chkNHSTRightEarR{Frame9, "chkNHSTRightEarR"};
    ui::CheckBox chkNHSTRightEarNP{Frame9, "chkNHSTRightEarNP"};
    ui::Label lblLeftEar{Frame9, "lblLeftEar"};
    ui::CheckBox chkNHSTLeftEarP{Frame9, "chkNHSTLeftEarP"};
    ui::CheckBox chkNHSTLeftEarR{Frame9, "chkNHSTLeftEarR"};
    ui::CheckBox chkNHSTLeftEarNP{Frame9, "chkNHSTLeftEarNP"};
    ui::Frame frmLMP{stMed.Pages(4), "frmLMP"};
    ui::Label lblLMP{frmLMP, "lblLMP"};
    ui::DatePicker dpLMP{frmLMP, "dpLMP"};
    ui::Frame Frame5{stMed.Pages(4), "Frame5"}; // repetitive procedures
    ui::ControlArray<ui::CheckBox> chkProcedure{Frame5, "chkProcedure", 9};
    ui::ControlArray<ui::TextBox> txtProcedures{Frame5, "txtProcedures", 9};
    ui::Frame Frame6{stMed.Pages(4), "Frame6"}; // Z-benefit
    ui::Label lblZBenefit{Frame6, "lblZBenefit"};
    ui::TextBox txtZBenefit{Frame6, "txtZBenefit"};
    ui::Label lblZBPPreAuthDate{Frame6, "lblZBPPreAuthDate"};
    ui::TextBox txtZBPPreAuthDate{Frame6, "txtZBPPreAuthDate"}; // MM/dd/yyyy; empty while none was given
    ui::Frame Frame7{stMed.Pages(4), "Frame7"}; // TB-DOTS
    ui::ControlArray<ui::OptionButton> optTBDots{Frame7, "optTBDots", 2};
    ui::Label lblNTPCardNo{Frame7, "lblNTPCardNo"};
    ui::TextBox txtNTPCardNo{Frame7, "txtNTPCardNo"};
    ui::Label Label21{stMed.Pages(4), "Label21"};

    // -- Page 5 "&6. Consent to APRs".
    ui::Frame Frame24{stMed.Pages(5), "Frame24"};
    ui::Frame Frame25{Frame24, "Frame25"};
    ui::ControlArray<ui::OptionButton> optRepresentativeRel{Frame25, "optRepresentativeRel", 6};
    ui::Label lblRelationshipDescription{Frame25, "lblRelationshipDescription"};
    ui::TextBox txtRelationshipDescription{Frame25, "txtRelationshipDescription"};
    ui::Frame Frame26{Frame24, "Frame26"};
    ui::ControlArray<ui::OptionButton> optResonForSigning{Frame26, "optResonForSigning", 3};
    ui::Label lblReasonforSigning{Frame26, "lblReasonforSigning"};
    ui::TextBox txtReasonforSigning{Frame26, "txtReasonforSigning"};
    ui::Frame Frame27{Frame24, "Frame27"};
    ui::ControlArray<ui::OptionButton> optThumbMark{Frame27, "optThumbMark", 3};
    ui::Frame Frame28{Frame24, "Frame28"};
    ui::Label lblConsentSB{Frame28, "lblConsentSB"};
    ui::ControlArray<ui::OptionButton> OptConsentSB{Frame28, "OptConsentSB", 2};
    ui::Label lblConsentARName{Frame28, "lblConsentARName"};
    ui::TextBox txtConsentARName{Frame28, "txtConsentARName"};
    ui::Label lblConsentDateSigned{Frame28, "lblConsentDateSigned"};
    ui::DatePicker dtpConsentDateSigned{Frame28, "dtpConsentDateSigned"};

    // Button bar, bottom of the window: the actions and the two case-rate package lists.
    ui::Frame Frame12{*this, "Frame12"};
    ui::ControlArray<ui::ComboBox> cmbPackage{Frame12, "cmbPackage", 2};
    ui::ControlArray<ui::ComboBox> cmbPackageID{Frame12, "cmbPackageID", 2};
    ui::CommandButton cmdPrintClaim{Frame12, "cmdPrintClaim"};
    ui::CommandButton cmdCharges{Frame12, "cmdCharges"};
    ui::CommandButton cmdChkMDR{Frame12, "cmdChkMDR"};
    ui::CommandButton cmdSave{Frame12, "cmdSave"};
    ui::CommandButton cmdCancel{Frame12, "cmdCancel"};
    ui::Label lblStatus{Frame12, "lblStatus"};

    // Other controls of the window, outside the areas above; most are hidden until needed.
    ui::ControlArray<ui::ComboBox> cmbTotalMedicare{*this, "cmbTotalMedicare", 2};
    ui::ControlArray<ui::ComboBox> cmbTotalPF{*this, "cmbTotalPF", 2};
    ui::TextBox txtPF{*this, "txtPF"};
    ui::CheckBox chkMaternity{*this, "chkMaternity"};
    ui::ControlArray<ui::OptionButton> optPS{GEBA(0), "optPS", 2};
    ui::Frame fraWait{*this, "fraWait"};
    ui::Label lblWait{fraWait, "lblWait"};
    ui::Image imgWait{fraWait, "imgWait"};
    ui::Frame fraPrint{*this, "fraPrint"};
    ui::Frame fraPrintKind{fraPrint, "fraPrintKind"}; // keeps the two option groups apart
    ui::ControlArray<ui::OptionButton> OptPrint{fraPrintKind, "OptPrint", 2};
    ui::CheckBox chkprintTrackingNumberForm2{fraPrint, "chkprintTrackingNumberForm2"};
    ui::Frame fraHemoSheet{fraPrint, "fraHemoSheet"};
    ui::ControlArray<ui::OptionButton> optHemo{fraHemoSheet, "optHemo", 3};
    ui::CheckBox chkHideDoctor{fraPrint, "chkHideDoctor"};
    ui::CommandButton cmdPrint{fraPrint, "cmdPrint"};
    ui::CommandButton Command3{fraPrint, "Command3"};
    ui::Frame frmDenied{*this, "frmDenied"};
    ui::TextBox txtReasonForDenial{frmDenied, "txtReasonForDenial"};
    ui::TextBox txtRTHRemarks{frmDenied, "txtRTHRemarks"};
    ui::DatePicker dptDenied{frmDenied, "dptDenied"};
    ui::DatePicker dptRTH{frmDenied, "dptRTH"};
    ui::Label Label36{frmDenied, "Label36"};
    ui::ControlArray<ui::Label> Label1{
        *this, "Label1", {{&Frame12, 6}, {&Frame12, 0}, {&frmDenied, 1}, {&frmDenied, 4}}};

    // ==== Public interface: IdNum, opening, closing, option-group conversions ===========================
    // The claim's admission number: kept by the window, and copied into the shared CurrentIDNum.
    std::string IdNum() const;
    void IdNum(const std::string& value);

    // Option groups as the claim's codes: GetSex, GetCase, ... of common::ClaimCodes.

    void cmdCancel_Click();

    // Window state, set afresh at each opening.
    bool CloseWithoutAsking = false; // set by the save, which wrote everything: no closing question
    bool FocusEmployerNumber = false;
    bool FocusEmployerName = false;
    bool SkipTabFocus = true;

    // Services of the opening that no other region of this window provides.
    void LoadAdmMedicareType();     // txtMedCode, txtMedDescription
    void LoadClaimMemberType();     // the claim row's member type into cmbType
    void LoadMemberInfo();          // fills cmbType when empty
    void LoadConfinementInfo();     // disposition, referral, packages, paid by
    void LoadPatientBirthday();     // dpbdate(5)
    void LoadOwnPHICMemberNumber(); // txtPatInfo(10), consent date
    void LoadConsentInfo();         // the consent page

    // ==== Loading a claim ================================================================================
    // Fills the window from the saved claim, or starts the claim from the admission or the out-patient
    // registration: four paths, chosen by the kind of number and whether a claim is saved for it.
    void LoadInfo(const std::string& idNum);
    // Patient days entered on the claim; 0 without a claim.
    int LoadPatientDays(const std::string& idNum);
    // A direct filer's actual charges by category (Medicare..tbMedClaim); 0 without a row.
    double GetActualRoomBoard(const std::string& idNum);
    double GetActualDrug(const std::string& idNum);
    double GetActualOthers(const std::string& idNum);
    double GetActualOR(const std::string& idNum);
    // The waiver's official receipt of the window's claim; empty without a claim row.
    std::string GetWaiverORNumber();
    // The case type ("O", "I", "C", "D") that the start from the admission record found.
    const std::string& LoadedCaseType() const { return caseTypeCode_; }

    // ==== Copying into the claim object and saving =======================================================
    // The Save button: the entry checks, the supervisor validation, then every write of the claim in one
    // transaction; closes the window when all went through.
    void cmdSave_Click();
    bool AmountsAreValid();
    // The confinement-days check the save rests on (also run by the opening for the frame's colour).
    void ValidateConfinementDays();
    void txtDays_Change();
    void txtDays_KeyPress(int& KeyAscii);
    void txtPatInfo_Validate(int Index, bool& Cancel); // the age and the patient's PIN
    void cmdServicesEntry_Click();
    // The window into the claim object (before its Save), and the case type into the computation row.
    void LoadSaveInfo();
    // The confinement record with the outside purchases, the consent columns, the footer remark and the
    // transmittal category: the savers the save runs after the claim object's Save.
    void SaveConfinementInfo();
    // Within the save, a consent that cannot be written fails the save as a whole; on its own, it is
    // reported at once.
    void SaveConsentInfo();
    std::string GetFooterRemarks(const std::string& idNum);
    void SaveFooterRemarks(const std::string& idNum, const std::string& remark);
    // A footer remark that could not be saved fails the save; its message waits until the save's
    // transaction is over (no message box is shown while the write lock is held).
    void ReportFooterFailure();
    std::string footerFailure_;
    void UpdateTransmittalCategory(const std::string& idNum);
    // Hearing-test letters of one ear: "P", "R", "X" for its ticked Pass, Refer, Not Performed boxes.
    static std::string HearingCode(int pass, int refer, int notPerformed);
    // False, after telling the clerk, when an employer name or address has no employer number.
    bool EmployerComplete();
    // False, after telling the clerk, when the discharge date lies before the admission date.
    bool DischargeAfterAdmission();
    // False, after telling the clerk which doctor's, when a "Date Performed" the save reads is no date.
    bool DoctorDatesValid();
    // A still-confined patient's discharge box holds only the window's default (today): asks once per
    // opening whether that date is the discharge; without a yes the claim keeps no discharge date.
    void ConfirmDefaultDischarge();
    bool DischargeByDefault() const {
        return dischargeByDefault_ && dtpDcr.Value().DatePart() == dischargeDefaultDay_;
    }
    // The charges grid: whether its TOTAL row follows the forms' period (Cash Meds. kept apart where the
    // hospital does so), and whether rows a. to d. are a computation's.
    static constexpr bool kFormsPeriod = true;
    common::ComputedCharges computedCharges_;
    bool EntryValid() const { return IsEntryValid; }
    const std::string& InvalidEntry() const { return InvalidEntryName; }
    void WireSave(); // the handlers above to their controls (called from the constructor)

    // ==== Diagnoses and doctors ==========================================================================
    // Diagnosis grid geDx: the medical-records fill, the save of diagnoses 6 to 20 and of the procedure
    // details of every row, the claim's case type and the RVS / case-rate code boxes.
    void GetPatientHistory();
    void SaveDiagnosis();
    std::string GetCaseType(); // "O" when the claim has none; also sets ClaimPTB
    void GetRVSInfo(bool& found);
    void GetICDRVSInfo();
    void SplitDiagnosisText(std::string& text);      // empties text
    void SplitDiagnosisWithCodes(std::string& text); // empties text; sets DiagnosisHasCodes
    bool WithICDCode();
    std::string GetDiagnosisLaterality(const std::string& idNum, const std::string& diagId, int row);
    const std::string& ClaimPTB() const { return claimPTB_; }
    // The final diagnosis split into the grid carried its own codes in parentheses; False at each opening.
    bool DiagnosisHasCodes = false;
    bool DiagnosisHasCodesFlag() const { return DiagnosisHasCodes; }
    void DiagnosisHasCodesFlag(bool v) { DiagnosisHasCodes = v; }
    // Diagnosis look-ups of the page: the suite's ICD-10 search into the current row, the medical
    // records' diagnoses into the grid, their procedures shown; the description of a code on file.
    void cmdICDSearch_Click();
    void cmdMedDiag_Click();
    std::string GetICDDescription(const std::string& code); // "" when the database has none
    void WireDiagnosisLookUps(); // the look-up buttons to their handlers (called from the constructor)
    // Doctors grid geDoctors: layout, the admission's doctors, the saved cardiologists, the savers of the
    // rows the claim object does not carry (physicians 3 and 4, cardiologists 1 to 4).
    void DoctorsGrid_Init();
    void LoadDoctorInfo();
    void LoadCardiologistInfo();
    // The loader's charges and doctors (the shared loading steps call them).
    void LoadSavedCharges();                    // the charges grid and its totals
    void LoadComputedCharges();                 // the computation's amounts, when there is one
    void LoadSavedDoctors();                    // physicians, surgeons, anesthesiologists
    void PlaceRecordedDoctors(bool outPatient); // the doctors recorded for the case
    void SavePhysician();
    void SaveCardiologist();
    // Grid and button handlers (wired by WireDiagnosisAndDoctors, called from the constructor).
    void geDx_KeyPress(int& KeyAscii);
    void geDx_ValidateCell(int& unused);
    void geDx_EnterCell();
    void geDx_Click();
    void geDoctors_KeyPress(int& KeyAscii);
    void geDoctors_ValidateCell(int& unused);
    void geDoctors_LookUp();
    void cmdOrder_Click();
    void WireDiagnosisAndDoctors();

    // ==== Charges, member and employer, status flags and packages ========================================
    // Charges grid geCharges: the patient claim and the totals after each edit; the two case-rate package
    // lists and the case type they lock; the statement of charges; the outside-purchase boxes.
    void geCharges_ValidateCell(int& unused);
    void geCharges_AfterEdit();
    void cmbPackage_Change(int Index);
    void cmbPackage_Click(int Index);
    void cmdCharges_Click();
    void txtTotalDrugs_Validate(bool& Cancel);
    void txtTotalLab_Validate(bool& Cancel);
    void LoadFirstCaseRatePackages();
    void LoadSecondCaseRatePackages();
    void SelectFirstCaseRatePackage(const std::string& code);
    void SelectSecondCaseRatePackage(const std::string& code);
    // The stored package of each list that has no case-rate code (`first`, `second`) is shown.
    void SelectChosenCaseRatePackages(bool first, bool second);
    // Member and employer: look-ups by number, the pickers, zip codes and provinces, "Self" copying the
    // patient, the member-type list and the transmittal category of one hospital.
    void txtMemNumber_KeyPress(int& KeyAscii);
    void cmdMemFindZip_Click();
    void cmdFindZip_Click();
    void optRel_Click(int Index);
    void Medic_GetTransmittalCategory(const std::string& idNum, const std::string& memberTypeName);
    // The member frame's sex options from the member record of txtMemNumber; neither option when the
    // record has none (or there is no record), so that the save does not invent one.
    void LoadMemberSex();
    void ShowMemberRecord(const suite::ClaimMember& member, bool employerNumber, bool birthDate);
    // The admitting member type: written at once by "Update", by a pick, or by Enter on a known code.
    void cmdHelp_Click();
    void cmdUpdateMedicare_Click();
    void UpdateMedicareType(const std::string& idNum, const std::string& code);
    bool isExistsPHICTable(const std::string& code);
    // Status flags and the special-benefit frames: what a click shows, unlocks, clears or writes at once.
    void chkDenied_Click();
    void chkRTH_Click();
    void chkFiled_Click();
    void chkNewbornCP_Click(int Index);
    void chkNHSTRightEarP_Click();
    void chkNHSTRightEarR_Click();
    void chkNHSTRightEarNP_Click();
    void chkNHSTLeftEarP_Click();
    void chkNHSTLeftEarR_Click();
    void chkNHSTLeftEarNP_Click();
    void chkProcedure_Click(int Index);
    void optTBDots_Click(int Index);
    void optTBDots_DblClick(int Index);
    void optDisposition_Click(int Index);
    void optReferred_Click(int Index);
    void Label36_MouseMove();
    void Label36_DragOver(int State);
    void Label36_DragDrop();
    // The handlers above to their controls (called from the constructor).
    void WireChargesMemberStatus();

    // ==== Printing Claim Form 2 ===========================================================================
    // "&Print Form 2": the denial question, then the print action. The print action writes the window to
    // the database (the claim object and the statements of its own), sets the shared print options from
    // fraPrint and hands the claim to Claim Form 2 printing; the window stays open.
    void cmdPrintClaim_Click();
    void cmdPrint_Click();
    // The claim has a transmittal date.
    bool HasTransDate(const std::string& idNum);
    // The print type fraPrint selects (3..6, 9..12).
    int PrintType() const;
    // Claim Form 2 printing as the print action calls it (admission number, print type, hide doctor);
    // tests put a recorder in its place.
    static print::ClaimForm2PrintFunction& ClaimForm2Printer;
    void WirePrint(); // the two buttons to their handlers (called from the constructor)

    // ==== On-line member check and waiver =================================================================
    // "E-Claims": the member's number and the claim's totals to the insurer's member database through the
    // shared member-data client; the tracking number it gives is stored on the saved claim (without
    // dashes) and "&Print Form 2" replaces the button. No number, no change.
    void cmdChkMDR_Click();
    // The waiver frame: shown by "Print waiver", hidden by "&Close" (nothing stored); "&Save / Print"
    // stores its three values on the claim row in one transaction and prints the waiver.
    void cmdWaiver_Click();
    void cmdSaveWaiver_Click();
    void cmdCloseWaiver_Click();
    void WireOnline(); // the handlers above to their controls (called from the constructor)
    void WireWaiver();

    // ==== State of the shared regions (entry/common keeps it on the window) ===========================
    // Diagnosis grid.
    std::string claimPTB_;           // isPTB of the computed claim, read by GetCaseType
    bool checkingDiagnosis_ = false; // the cell checks' own moves must not run them again
    // The current cell was just entered and its checks ran (passed or not): a click that moved there acts
    // on that verdict instead of checking again.
    bool dxEntered_ = false, dxEnteredPassed_ = false;
    // Doctors grid.
    bool doctorEnterDone_ = false; // Enter looked the code up: the commit that follows must not again
    // Member panel.
    // The member number's Enter is running: leaving the box (which runs the same look-up) while the
    // look-up itself moves the focus must not look the member up again.
    bool memberEnterRunning_ = false;
    // The member number whose look-up the member boxes last took, and the boxes as that look-up (or the
    // opening) left them: leaving the number box looks the member up again only for another number, and
    // a look-up asks before it replaces what the clerk typed since.
    std::string memberLookedUp_;
    std::vector<std::string> memberAsLoaded_;
    std::string employerLookedUp_; // the employer number the boxes were last filled for
    // The admitting member type's stamp, taken as the window read the type: its update refuses when another
    // workstation set the type since.
    db::RecordStamps admittingTypeStamps_;
    // The member number whose birth date the window last put into dtpBday, and that date.
    std::string memberBirthOf_;
    rt::DateTime memberBirthShown_;
    // The save.
    bool dischargeAsked_ = false;     // the question of ConfirmDefaultDischarge was asked this opening
    common::CaseAtOpening caseAtOpening_; // what the save compares the case with
    bool dischargeConfirmed_ = false; // and answered Yes

private:
    // ==== Private state of printing =====================================================================
    void WritePrintStatements(); // step 8 of the print action: the writes after the claim object's
    void WriteCaseRatePackages(); // the chosen case-rate packages, by the save and the print alike

    std::string idNum_; // IdNum
    // The opening is filling the window: the values it sets are the claim's as stored, so the handlers
    // that write at once ("Already Filed") or reset other boxes (essential newborn care) leave them be.
    bool opening_ = false;
    // dtpDcr shows today (dischargeDefaultDay_) only because the patient is not discharged yet; a day the
    // clerk chose instead is the clerk's.
    bool dischargeByDefault_ = false;
    rt::DateTime dischargeDefaultDay_;
    // The window as the last print left it after writing it, "" before any print: closing asks its
    // question unless nothing changed since.
    std::string printedState_;
    std::string EntryState() const;
    // A saved computation chose the claim's case rates: the two package lists only show them and the print
    // leaves the packages the computation stored.
    bool computedCaseRates_ = false;

    // ==== Private state of the layout ===================================================================
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Command1_Click();
    void Command3_Click();
    void stMed_Click(int PreviousTab);
    void stMed_GotFocus();
    void DesignLayout();    // captions, positions and design states of the controls
    // Its steps, by frame and tab page:
    void DesignPatientFrame();   // the patient-information frame, in three columns
    void DesignPageContainers(); // the tab control and its page containers
    void DesignMemberPage();     // page 0, member and employer, accommodation, disposition, referral, death
    void DesignMemberFrame();
    void DesignMedicareTypeFrame();
    void DesignTransmittalFrame(); // with the tracking number and its bar code beneath
    void DesignEmployerFrame();
    void DesignAccommodationFrame();
    void DesignDispositionFrame(); // with the referring institution's boxes
    void DesignReferredFrame();
    void DesignDeathFrame();
    void DesignPayToFrame();
    void DesignDiagnosisPage(); // page 1, the diagnosis grids and code boxes
    void DesignChargesPage();   // page 2, the charges grid and the outside purchases
    void DesignDoctorsPage();   // page 3, the doctors grid
    void DesignSpecialPage();   // page 4, the special benefit packages
    void DesignRepetitiveProceduresFrame();
    void DesignCataractFrame();
    void DesignZBenefitFrame();
    void DesignHivFrame();
    void DesignAnimalBiteFrame();
    void DesignMcpFrame();
    void DesignLmpFrame();
    void DesignTbDotsFrame();
    void DesignNewbornCareOptionsFrame();
    void DesignEssentialNewbornCareFrame();
    void DesignNewbornScreeningFrame();
    void DesignConsentPage();    // page 5, the consent to access the record
    void DesignButtonBar();      // the button bar
    void DesignHiddenControls(); // the controls outside the areas
    void ArrangeTabOrder(const std::vector<ui::Control*>& order);
    void InitDiagnosisGrid();
    void InitChargesGrid();
    void OpenClaim();       // the opening steps, in their order
    void OpenSettings();    // steps 1 to 13: the switches, placement, window state, grids and lists
    void OpenClaimData();   // steps 14 to 25: the claim, its member, employer and confinement
    void OpenClaimStatus(); // steps 26 to 28: case-rate codes, waiver, status flags, death
    void OpenFinish();      // steps 29 to 37: the first page, hospital branches, days, consent
    // Keyboard and focus: Enter moves on, upper case in the patient boxes, the patient's zip code, the
    // age buttons, the TB-DOTS card marker.
    void WireKeyboard();
    void txtPatInfo_KeyPress(int Index, int& KeyAscii);
    void txtPatInfo_Change(int Index);
    void MoveOnEnter(int& KeyCode);
    void UpDownAge_Change(int step);
    void txtNTPCardNo_Change();
    void SelectMemberType(int code); // cmbType by a 1-based member-type code

    // ==== Private state of loading ======================================================================
    void LoadSavedClaim(bool outPatient);        // the saved claim's fields, charges and doctors
    void LoadSavedDischarge();                   // in-patient: the claim's or the admission's discharge
    void LoadSavedDiagnoses(int limit);          // the claim's final diagnoses, at most `limit`
    void StartFromRecord(bool outPatient);       // no saved claim: the admission or registration
    void PlaceAttendingDoctor();                 // in-patient without recorded doctors
    void ShowConfinementDays();                  // txtDays from the claim or the two date pickers
    void SelectMemberTypePosition(int position); // cmbType, when the position is in the list
    std::string caseTypeCode_;                   // GetCaseType's answer when starting a claim

    // ==== Private state of saving =======================================================================
    bool IsEntryValid = false;    // the last confinement-days check passed
    std::string InvalidEntryName; // "(Confinement Days)" when it did not
    void WriteClaim();            // step 8 of the save: every write, in order (one transaction around it)

    // The member boxes as a look-up (or the opening) of `number` left them.
    void MemberLoaded(const std::string& number);
};

} // namespace entry
