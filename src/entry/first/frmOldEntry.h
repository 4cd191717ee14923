#pragma once
// "Medicare Data Entry" of the first period: the Claim Form 2 entry window for admissions dated before the
// hospital's forms implementation date. One claim at a time, named by IdNum; the main window sets IdNum
// and shows the window modally. Its doctors grid holds five ranks of physician, surgeon and
// anesthesiologist (app::kThreeRolesLayout). The header reads like the window: the patient frame, the four
// tab pages, the bottom bar and the print panel, then the window's operations grouped by what they do.
#include <string>
#include <vector>

#include "entry/common/EntryControlGroups.h"
#include "entry/common/EntryHandlers.h"
#include "entry/common/EntryOpen.h"
#include "platform/db/RecordStamp.h"
#include "platform/runtime/DateTime.h"
#include "platform/ui/Ui.h"
#include "print/ClaimForm2Printer.h"

namespace entry {

class frmOldEntry : public ui::Form,
                    public common::SharedAdmissionNumber,
                    public common::ClaimCodes<frmOldEntry>,
                    public common::MemberPanelHandlers<frmOldEntry>,
                    public common::DiagnosisHandlers<frmOldEntry>,
                    public common::PatientFrameControls,
                    public common::FourPages,
                    public common::MemberControls,
                    public common::MemberTypeAndEmployerControls,
                    public common::DiagnosisFrames,
                    public common::DiagnosisCodeControls,
                    public common::ChargesAndDoctorsGrids {
public:
    frmOldEntry();

    // ==== Controls =======================================================================================
    // The inherited groups hold, in creation and Tab order, the patient frame (txtPatInfo: 0 admission, 1
    // hospital number, 2 last, 8 first, 9 middle name, 3 street, 4 barangay, 5 zip code, 6 province, 7 age),
    // the tab control stMed with its page frames frmMain(0) to frmMain(3), and the pages' controls up to the
    // doctors grid (RVS and illness code lie on the diagnosis page itself). Then this window's own:

    // -- Page 3 "&4. Doctors", its buttons.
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

    // ==== Layout, by area: common::LayEntryWindow lays the window out through them, in this order ========
    void DesignPatientFrame();
    void DesignMemberPage();
    void DesignDiagnosisPage();
    void DesignDoctorsPage();
    void DesignButtonBar();

    // ==== Public interface ===============================================================================
    // IdNum, the claim's admission number: the shared CurrentIDNum (common::SharedAdmissionNumber).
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

    // The charges grid: whether its TOTAL row follows the forms' period (Cash Meds. kept apart where the
    // hospital does so), and whether rows a. to d. are a computation's.
    static constexpr bool kFormsPeriod = false;
    common::ComputedCharges computedCharges_;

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
    void InitDiagnosisGrid();
    void InitChargesGrid();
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
    // The admitting member type's stamp, taken as the window read the type: its update refuses when another
    // workstation set the type since.
    db::RecordStamps admittingTypeStamps_;
    std::string memberBirthOf_;
    rt::DateTime memberBirthShown_;
    bool dischargeAsked_ = false;
    bool dischargeConfirmed_ = false;
    std::string footerFailure_;
    common::CaseAtOpening caseAtOpening_; // what the save compares the case with

private:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    void DesignLayout();
    void WireHandlers();
    void WireGrids();
    void WireCommands();

    void OpenClaim();
    void PreparePickers(bool outPatient);
    void WriteColumns(bool print);

    bool opening_ = false;       // the opening fills the window: "Already Filed" writes nothing
    common::ClaimRecord recordFound_ = common::ClaimRecord::Unread; // what the loader's read found
    bool filedClicked_ = false;  // "Already Filed" clicked on a claim not stored yet: the save writes it
    std::string writtenState_;   // the window as the last successful write left it
    bool dischargeByDefault_ = false;
    rt::DateTime dischargeDefaultDay_;
};

} // namespace entry
