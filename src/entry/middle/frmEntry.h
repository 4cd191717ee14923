#pragma once
// "Medicare Data Entry" of the middle period: the Claim Form 2 entry window for admissions dated on or
// after the forms implementation date and before the all-case-rate forms date. One claim at a time, named
// by IdNum; the main window sets IdNum and shows the window modally. The header reads like the window:
// the patient-information frame, the four tab pages, the bottom bar and the panels shown on demand, then
// the window's operations grouped by what they do.
#include <functional>
#include <string>
#include <vector>

#include "entry/common/EntryControlGroups.h"
#include "entry/common/EntryControls.h"
#include "entry/common/EntryOpen.h"
#include "platform/db/RecordStamp.h"
#include "entry/common/ProposedDoctors.h"
#include "platform/runtime/DateTime.h"
#include "platform/ui/Ui.h"
#include "print/ClaimForm2Printer.h"

namespace suite {
class ClaimMember;
}

namespace entry {

// The few controls only this window has between the groups it shares with the first-period window, each
// where its creation (and Tab) order puts it.
struct EntryRefileMark { // on the patient frame's top edge
    explicit EntryRefileMark(ui::Form& form) : chkrefile{form, "chkrefile"} {}
    ui::CheckBox chkrefile;
};
struct EntryTrackingNumber { // in the member frame
    explicit EntryTrackingNumber(ui::Container& member) : lblTrackingNumber{member, "lblTrackingNumber"} {}
    ui::Label lblTrackingNumber;
};
struct EntryPayFrames { // GEBA(0) on the window, GEBA(1) with the pay-to options on the member page
    EntryPayFrames(ui::Form& form, ui::TabControl& tabs)
        : GEBA{form, "GEBA", {{&form, 0}, {&tabs.Pages(0), 1}}}, optDC{GEBA(1), "optDC", 2} {}
    ui::ControlArray<ui::Frame> GEBA;
    ui::ControlArray<ui::OptionButton> optDC;
};
struct EntryCodesFrame { // the frame of the RVS and illness-code boxes on the diagnosis page
    EntryCodesFrame(ui::Form& form, ui::Container& page) : Frame2{form, "Frame2", {{&page, 1}}} {}
    ui::ControlArray<ui::Frame> Frame2;
};

class frmEntry : public ui::Form,
                 public common::SharedAdmissionNumber,
                 public common::ClaimCodes<frmEntry>,
                 public common::PatientFrameControls,
                 public EntryRefileMark,
                 public common::FourPages,
                 public common::MemberControls,
                 public EntryTrackingNumber,
                 public common::MemberTypeAndEmployerControls,
                 public EntryPayFrames,
                 public common::DiagnosisFrames,
                 public EntryCodesFrame,
                 public common::DiagnosisCodeControls,
                 public common::ChargesAndDoctorsGrids {
public:
    frmEntry();

    // ==== Controls =======================================================================================
    // Shared groups and the few of this window between them, in creation and Tab order: the patient frame
    // with chkrefile on its top edge, the tab control and its page frames, the member page (with
    // lblTrackingNumber and the pay frames GEBA), the diagnosis page (its code boxes in Frame2(1)), the
    // charges page and the doctors grid.

    // -- Page 3 "&4. Doctors", its buttons.
    ui::CommandButton Command1{frmMain(3), "Command1"};
    ui::CommandButton cmdServicesEntry{frmMain(3), "cmdServicesEntry"};
    ui::CommandButton cmdOrder{frmMain(3), "cmdOrder"};

    // Bottom bar, on the window: the benefit package, the status line and the actions.
    ui::ControlArray<ui::Label> Label1{*this, "Label1", {{this, 6}}};
    ui::ComboBox cmbPackage{*this, "cmbPackage"};
    ui::ComboBox cmbPackageID{*this, "cmbPackageID"}; // the package IDs of cmbPackage's entries; hidden
    ui::Label lblStatus{*this, "lblStatus"};
    ui::CommandButton cmdCharges{*this, "cmdCharges"};
    ui::CommandButton cmdPrintClaim{*this, "cmdPrintClaim"};
    ui::CommandButton cmdChkMDR{*this, "cmdChkMDR"};
    ui::CommandButton cmdSave{*this, "cmdSave"};
    ui::CommandButton cmdCancel{*this, "cmdCancel"};

    // Panels and controls hidden at opening.
    ui::ControlArray<ui::OptionButton> optPS{GEBA(0), "optPS", 2};
    ui::CheckBox chkMaternity{*this, "chkMaternity"};
    ui::Frame fraWait{*this, "fraWait"};
    ui::Label lblWait{fraWait, "lblWait"};
    ui::Frame fraPrint{*this, "fraPrint"};
    ui::ControlArray<ui::OptionButton> OptPrint{fraPrint, "OptPrint", 2};
    ui::Frame Frame4{fraPrint, "Frame4"};
    ui::ControlArray<ui::OptionButton> optHemo{Frame4, "optHemo", 3};
    ui::CheckBox chkHideDoctor{fraPrint, "chkHideDoctor"};
    ui::CheckBox chkprintTrackingNumberForm2{fraPrint, "chkprintTrackingNumberForm2"};
    ui::CommandButton cmdPrint{fraPrint, "cmdPrint"};
    ui::CommandButton Command3{fraPrint, "Command3"};

    // ==== Layout, by area: common::LayEntryWindow lays the window out through them, in this order ========
    void DesignPatientFrame();
    void DesignMemberPage();
    void DesignDiagnosisPage();
    void DesignDoctorsPage();
    void DesignButtonBar();
    void DesignHiddenControls();

    // ==== Public interface: IdNum, option groups, closing ================================================
    // IdNum, the claim's admission number: the shared CurrentIDNum (common::SharedAdmissionNumber).

    // Option groups as the claim's codes: GetSex, GetCase, ... of common::ClaimCodes.

    // Window state, set afresh at each opening.
    bool CloseWithoutPrompt = false; // set by the save once it wrote everything: no closing question
    bool isFirstTabEvent = true;
    bool isEmployerNumberNext = false;
    bool isEmployerNameNext = false;
    bool isCodeInDiagnosisText = false;
    std::string strIsPTB; // isPTB of the computed claim, read by GetCaseType
    // The same state under the names the shared regions use.
    bool& FocusEmployerNumber = isEmployerNumberNext;
    bool& FocusEmployerName = isEmployerNameNext;
    std::string& claimPTB_ = strIsPTB;

    // The window as the last successful write left it (a save that stayed open, a print): closing asks
    // its question only when something changed since. "" before any write of this opening.
    void MarkWritten();
    bool ChangedSinceWritten() const;

    void cmdCancel_Click();

    // ==== Opening and loading ============================================================================
    void LoadInfo(const std::string& idNum);
    int LoadPatientDays(const std::string& idNum); // patient days entered on the claim; 0 without one
    // The benefit package stored with the claim's computation row ("1" when none is stored).
    std::string GetClaimPackageID(const std::string& idNum);
    void LoadAdmMedicareType();
    void ValidateConfinementDays();
    bool EntryValid() const { return IsEntryValid; }
    const std::string& InvalidEntry() const { return InvalidEntryField; }
    // The case type ("O", "I", "C", "D") of the claim's computation, "O" without one; sets strIsPTB.
    std::string GetCaseType();

    // ==== Saving =========================================================================================
    // "&Save": the entry checks, the supervisor validation, then every write of the claim in one
    // transaction; closes the window when all went through.
    void cmdSave_Click();
    // The save's field checks, each refusal told to the clerk; the print runs them too.
    bool EntryFieldsValid();
    // The window into the claim object (before its Save).
    void LoadSaveInfo();
    // Every write of the claim in one transaction: the claim object, the savers, the single columns;
    // `also` adds the caller's own statements inside the same transaction. A failure rolls all back and
    // reaches the caller.
    void WriteClaim(const std::function<void()>& also = {});
    void SaveDiagnosis();
    // A footer remark that could not be saved: its message, once the save's transaction is over.
    void ReportFooterFailure();

    // ==== Patient, member, employer, member type ==========================================================
    void txtPatInfo_KeyPress(int Index, int& KeyAscii);
    void txtPatInfo_Change(int Index);
    void UpDownAge_Change(int step); // +1 up, -1 down (never below 0)
    void txtMemNumber_KeyPress(int& KeyAscii);
    void cmdMemFindZip_Click();
    void cmdFindZip_Click();
    void optRel_Click(int Index);
    void cmdHelp_Click();
    void cmdUpdateMedicare_Click();
    void Medic_GetTransmittalCategory(const std::string& idNum, const std::string& memberTypeName);
    void UpdateTransmittalCategory(const std::string& idNum);
    void UpdateMedicareType(const std::string& idNum, const std::string& code);
    bool isExistsPHICTable(const std::string& code);
    void ShowMemberRecord(const suite::ClaimMember& member, bool employerNumber, bool birthDate);
    bool EmployerComplete();
    void LoadMemberInfo();                       // fills cmbType when empty
    void LoadMemberSex() {}                      // this window keeps no member's sex
    void SelectMemberTypePosition(int position); // cmbType, when the position is in the list
    void MemberLoaded(const std::string& number); // the member boxes as a look-up of `number` left them

    // ==== Diagnoses ======================================================================================
    void InitDiagnosisGrid();
    void geDx_KeyPress(int& KeyAscii);
    void geDx_ValidateCell(int& unused);
    void cmdICDSearch_Click();
    void cmdMedDiag_Click();
    void GetPatientHistory();
    void SplitDiagnosisText(std::string& text);
    void SplitDiagnosisWithCodes(std::string& text);
    bool WithICDCode();
    void GetRVSInfo(bool& found);
    std::string GetICDDescription(const std::string& code); // "" when the database has none
    // The shared grid asks for a row's laterality; this window's grid has none.
    std::string GetDiagnosisLaterality(const std::string& idNum, const std::string& diagId, int row);

    // ==== Status flags, days, pages, keyboard =============================================================
    void chkFiled_Click();
    void txtDays_Change();
    void txtDays_KeyPress(int& KeyAscii);
    void Command1_Click();

    // ==== Doctors, charges, printing and the on-line check ==============================================
    // Doctors grid geDoctors: layout, the admission's doctors, the saved cardiologists, the savers of the
    // rows the claim object does not carry (physicians 3 and 4, cardiologists 1 to 4).
    void DoctorsGrid_Init();
    void LoadCardiologistInfo();
    void LoadSavedDoctors();                    // physicians, surgeons, anesthesiologists of the claim
    void PlaceRecordedDoctors(bool outPatient); // a new claim: the doctors recorded for the case
    void PlaceAttendingDoctor();                // in-patient without recorded doctors
    void SavePhysician();
    void SaveCardiologist();
    // The doctors' rows as the savers will write them, before anything is written: False, after telling
    // the clerk which doctor's, when a "Date Performed" is no date; cardiologists the opening proposed
    // from the admission's doctors and the clerk left untouched are named, and kept only on a Yes.
    bool DoctorDatesValid();
    void geDoctors_KeyPress(int& KeyAscii);
    void geDoctors_ValidateCell(int& unused);
    void geDoctors_LookUp();
    void cmdOrder_Click();
    void cmdServicesEntry_Click();
    void WireDoctors(); // the doctors page's handlers to their controls (called from the constructor)
    // Charges grid geCharges and the benefit package: the patient claim and totals after each edit, the
    // package lists, the claim's package, the statement of charges, the footer remark.
    void InitChargesGrid();
    void LoadSavedCharges(); // a saved claim's charges (the computation's when none are saved)
    void LoadComputedCharges();
    void geCharges_AfterEdit();
    void LoadBenefitPackages();
    void SelectBenefitPackage(const std::string& packageId);
    void cmbPackage_Change();
    void cmbPackage_Click();
    void cmdCharges_Click();
    std::string GetFooterRemarks(const std::string& idNum);
    void SaveFooterRemarks(const std::string& idNum, const std::string& remark);
    // The amounts the save reads are amounts; a hospital claim above its actual charges is confirmed by
    // the clerk. False (after telling or asking) stops the save or print before anything is written.
    bool ChargesAreValid();
    void WireCharges();
    // Printing Claim Form 2: "&Print Form 2" shows the print panel, its "&Print" runs the save's checks,
    // writes the claim and prints, "&Cancel" hides the panel.
    void cmdPrintClaim_Click();
    void cmdPrint_Click();
    void Command3_Click();
    int PrintType() const;
    // Claim Form 2 printing as the print calls it (admission number, print kind, hide doctor); tests put a
    // recorder in its place.
    static print::ClaimForm2PrintFunction& ClaimForm2Printer;
    void WirePrint();
    // "E-Claims": the on-line member check of the saved claim; the tracking number it gives is stored on
    // the claim.
    void cmdChkMDR_Click();
    void WireOnline();
    // State of the doctors and charges regions (entry/common keeps it on the window).
    bool doctorEnterDone_ = false;
    common::ProposedDoctors proposedCardiologists_;
    // ==== End of doctors, charges, printing and the on-line check =======================================

    // ==== State of the shared regions (entry/common keeps it on the window) ===========================
    // Diagnosis grid.
    bool DiagnosisHasCodes = false;
    bool checkingDiagnosis_ = false;
    bool dxEntered_ = false, dxEnteredPassed_ = false;
    // Member panel.
    bool memberEnterRunning_ = false;
    std::string memberLookedUp_;
    std::vector<std::string> memberAsLoaded_;
    std::string employerLookedUp_; // the employer number the boxes were last filled for
    // The admitting member type's stamp, taken as the window read the type: its update refuses when another
    // workstation set the type since.
    db::RecordStamps admittingTypeStamps_;
    std::string memberBirthOf_;
    rt::DateTime memberBirthShown_;
    // The save.
    bool dischargeAsked_ = false;
    bool dischargeConfirmed_ = false;
    common::CaseAtOpening caseAtOpening_; // what the save compares the case with
    // The charges grid: whether its TOTAL row follows the forms' period (Cash Meds. kept apart where the
    // hospital does so), and whether rows a. to d. are a computation's.
    static constexpr bool kFormsPeriod = true;
    common::ComputedCharges computedCharges_;
    std::string footerFailure_;
    // dtpDcr shows today only because the patient is not discharged yet: a day the clerk chose instead is
    // the clerk's.
    bool DischargeByDefault() const {
        return dischargeByDefault_ && dtpDcr.Value().DatePart() == dischargeDefaultDay_;
    }

private:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void stMed_Click(int PreviousTab);
    void stMed_GotFocus();
    void MoveOnEnter(int& KeyCode);

    // Layout, by area.
    void DesignLayout();
    void WireHandlers(); // the handlers of this window's own regions
    void WireMemberPanel();
    void WireDiagnosis();

    // Opening.
    void OpenClaim();
    // Loading.
    void PreparePickers(bool outPatient);
    void LoadSavedClaim(bool outPatient);
    void StartFromRecord(bool outPatient);
    void LoadSavedDiagnoses();
    // Saving.
    void WriteSingleColumns();

    std::string EntryState() const;

    bool IsEntryValid = false;
    std::string InvalidEntryField;
    bool opening_ = false;      // the opening is filling the window: "Already Filed" writes nothing
    std::string writtenState_;  // the window as the last successful write left it
    std::string packageId_;     // the claim's stored package, kept when the lists do not offer it
    bool dischargeByDefault_ = false;
    rt::DateTime dischargeDefaultDay_;
    common::ClaimRecord recordFound_ = common::ClaimRecord::Unread; // what the loader's read found
};

} // namespace entry
