#pragma once
// "PHIC Form 1": Claim Form 1 of one admission: the member who pays the claim, the patient's relationship to
// him, his employer, the patient's own PhilHealth number, the attending doctor (when the hospital asks for
// it) and the member's confinements in other hospitals; beside them the patient's confinements here and
// the member's account. The main window shows it without waiting; it reads its admission from the shared
// Form1IdNum / Form1Key when it loads, and a patient search inside it loads another one.
//
// The header reads like the window: the search strip, the patient frame, the relationship strip, the four
// tab pages, the doctor frame and the button row; then the window's operations by what they do.
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/Recordset.h"
#include "platform/db/RecordStamp.h"
#include "platform/ui/Ui.h"

namespace entry {

class frmForm1Entry : public ui::Form {
public:
    frmForm1Entry();

    // ==== Controls =======================================================================================
    // 1. Search strip.
    ui::Frame fraSearch{*this, "fraSearch"};
    // 2. Patient frame (display only but for the patient's PIN).
    ui::Frame fraMember{*this, "fraMember"};
    // 3. Relationship strip.
    ui::PictureBox Picture1{*this, "Picture1"};
    // 4. The tab control; the panel buttons above it select its pages.
    ui::PictureBox picPanel{*this, "picPanel"};
    ui::CommandButton vkCommand1{picPanel, "vkCommand1"};
    ui::CommandButton vkCommand2{picPanel, "vkCommand2"};
    ui::CommandButton vkCommand3{picPanel, "vkCommand3"};
    ui::CommandButton vkCommand4{picPanel, "vkCommand4"};
    ui::TabControl SSTab1{*this,
                          "SSTab1",
                          {"Member Information", "Conf. in Other Hosp.", "&List of Confinement", "Member Account"}};
    ui::Frame fraMemberInfo{SSTab1.Pages(0), "fraMemberInfo"};
    ui::Frame Frame4{fraMemberInfo, "Frame4"};
    ui::Frame fraEmployer{SSTab1.Pages(0), "fraEmployer"};
    ui::Frame Frame1{SSTab1.Pages(1), "Frame1"};
    ui::Frame Frame2{SSTab1.Pages(2), "Frame2"};
    ui::Frame Frame3{SSTab1.Pages(3), "Frame3"};
    ui::Frame Frame5{SSTab1.Pages(3), "Frame5"};
    // 5. Attending doctor.
    ui::Frame Frame6{*this, "Frame6"};
    // 6. Button row.
    ui::Frame fraButtons{*this, "fraButtons"};
    // 7. Wait panel of the on-line member check.
    ui::Frame fraWait{*this, "fraWait"};

    // The search strip, in the Tab order the clerk meets them.
    ui::TextBox TextSearch{fraSearch, "TextSearch"};
    ui::CommandButton cmdSearch{fraSearch, "cmdSearch"};
    // The patient frame.
    ui::ControlArray<ui::TextBox> txtMember{*this,
                                            "txtMember",
                                            {{&fraMember, 7},
                                             {&fraMember, 3},
                                             {&fraMemberInfo, 12},
                                             {&fraMemberInfo, 5},
                                             {&fraMemberInfo, 8},
                                             {&fraMemberInfo, 11},
                                             {&fraMemberInfo, 10},
                                             {&fraMemberInfo, 9},
                                             {&fraMemberInfo, 6},
                                             {&fraEmployer, 14},
                                             {&fraEmployer, 13},
                                             {&SSTab1.Pages(0), 15}}};
    ui::TextBox txtBirthdate{fraMember, "txtBirthdate"};
    ui::ControlArray<ui::TextBox> txtPatInfo{fraMember, "txtPatInfo", 3};
    ui::TextBox txtAge{fraMember, "txtAge"};
    ui::TextBox txtPxPIN{fraMember, "txtPxPIN"};
    ui::CommandButton cmdSave{fraMember, "cmdSave"};     // below the frame's visible area; no action
    ui::CommandButton cmdCancel{fraMember, "cmdCancel"}; // below the frame's visible area; closes
    // The relationship options.
    ui::ControlArray<ui::OptionButton> optRelative{Picture1, "optRelative", 4};
    // Tab 0: member.
    ui::TextBox txtMemNumber{fraMemberInfo, "txtMemNumber"};
    ui::CommandButton cmdMemberList{fraMemberInfo, "cmdMemberList"};
    ui::DatePicker dtpBday{fraMemberInfo, "dtpBday"};
    ui::ControlArray<ui::OptionButton> optPat{fraMemberInfo, "optPat", 2};
    ui::ComboBox cmbType{fraMemberInfo, "cmbType"};
    ui::CommandButton cmdMemFindZip{fraMemberInfo, "cmdMemFindZip"};
    ui::TextBox txtMedCode{Frame4, "txtMedCode"};
    ui::CommandButton cmdHelp{Frame4, "cmdHelp"};
    ui::TextBox txtMedDescription{Frame4, "txtMedDescription"};
    ui::CommandButton cmdUpdateMedicare{Frame4, "cmdUpdateMedicare"};
    // Tab 0: employer.
    ui::TextBox txtEmplrNumber{fraEmployer, "txtEmplrNumber"};
    ui::CommandButton cmdEmployerList{fraEmployer, "cmdEmployerList"};
    ui::TextBox txtEmpContactNum{fraEmployer, "txtEmpContactNum"};
    // Tab 0: receiving (shown, not saved).
    ui::DatePicker dtpReceived{SSTab1.Pages(0), "dtpReceived"};
    // Tab 1: confinements in other hospitals.
    ui::EditGrid geList{Frame1, "geList"};
    ui::CommandButton cmdDelete{Frame1, "cmdDelete"};
    // Tab 2: the patient's consultations and confinements here.
    ui::ListGrid grdListConsultation{Frame2, "grdListConsultation"};
    // Tab 3: the member's account.
    ui::Label Label1{Frame3, "Label1"};
    ui::TextBox txtMemberNumber{Frame3, "txtMemberNumber"};
    ui::CommandButton cmdMemberNumber{Frame3, "cmdMemberNumber"};
    ui::ListGrid grdMemberAccountList{Frame5, "grdMemberAccountList"};
    // The attending doctor.
    ui::Label lblAttdngDoc{Frame6, "lblAttdngDoc"};
    ui::TextBox txtAttdngDrCode{Frame6, "txtAttdngDrCode"};
    ui::CommandButton cmdAttdngDr{Frame6, "cmdAttdngDr"};
    ui::TextBox txtAttdngDr{Frame6, "txtAttdngDr"};
    // The button row.
    ui::CommandButton btnRefresh{fraButtons, "btnRefresh"};
    ui::CommandButton cmdCal{fraButtons, "cmdCal"};
    ui::CommandButton cmdChange{fraButtons, "cmdChange"}; // never shown, no action
    ui::CommandButton cmdCheckMDR{fraButtons, "cmdCheckMDR"};
    ui::CommandButton cmdClose{fraButtons, "cmdClose"};
    // The wait panel.
    ui::Image Image2{fraWait, "Image2"};
    ui::Label Label4{fraWait, "Label4"};
    // The labels of the boxes (lblMember by the indexes the window names; the others by their box).
    ui::ControlArray<ui::Label> lblMember{*this,
                                          "lblMember",
                                          {{&fraSearch, 0},
                                           {&Picture1, 1},
                                           {&fraMemberInfo, 14},
                                           {&SSTab1.Pages(0), 17},
                                           {&SSTab1.Pages(0), 18}}};
    ui::Label lblPatientName{fraMember, "lblPatientName"};
    ui::Label lblConfinement{fraMember, "lblConfinement"};
    ui::Label lblBirthdate{fraMember, "lblBirthdate"};
    ui::Label lblPxPIN{fraMember, "lblPxPIN"};
    ui::Label lblAdmission{fraMember, "lblAdmission"};
    ui::Label lblHospital{fraMember, "lblHospital"};
    ui::Label lblAge{fraMember, "lblAge"};
    ui::Label lblRoom{fraMember, "lblRoom"};
    ui::Label lblLastName{fraMemberInfo, "lblLastName"};
    ui::Label lblFirstName{fraMemberInfo, "lblFirstName"};
    ui::Label lblMiddleName{fraMemberInfo, "lblMiddleName"};
    ui::Label lblBday{fraMemberInfo, "lblBday"};
    ui::Label lblSex{fraMemberInfo, "lblSex"};
    ui::Label lblType{fraMemberInfo, "lblType"};
    ui::Label lblStreet{fraMemberInfo, "lblStreet"};
    ui::Label lblBarangay{fraMemberInfo, "lblBarangay"};
    ui::Label lblZipCode{fraMemberInfo, "lblZipCode"};
    ui::Label lblEmplrNumber{fraEmployer, "lblEmplrNumber"};
    ui::Label lblEmployer{fraEmployer, "lblEmployer"};
    ui::Label lblEmployerAddress{fraEmployer, "lblEmployerAddress"};
    ui::Label lblContact{fraEmployer, "lblContact"};

    // ==== Opening, loading, the patient search (frmForm1Entry.cpp) ======================================
    void LoadMemberInfo();                             // the member-type list; the receiver
    void loadMemberInformation(const std::string& sql); // the saved Claim Form 1
    void LoadPatientAttendingDoctor(const std::string& sql);
    // The member's names and address from a row whose columns `columns` hold, in the order of the boxes
    // (last, first, middle name, street, barangay, zip code).
    void ShowMemberRow(const db::Recordset& rs, const std::array<const char*, 6>& columns);
    // Replaces every occurrence of `find` (compared without regard to case) in `text`.
    static void ReplaceString(std::string& text, const std::string& find, const std::string& replacement);
    void cmdsearch_Click();
    void cmdMemberList_Click();
    void cmdEmployerList_Click();
    void cmdMemFindZip_Click();
    void cmdMemberNumber_Click();
    void cmdHelp_Click();
    void cmdUpdateMedicare_Click();
    void btnRefresh_Click();
    void cmdClose_Click();
    void cmdCancel_Click();
    void cmdCal_Click();

    // ==== Look-ups and loaders (frmForm1Entry_Loaders.cpp) ================================================
    void LoadPatientInfo();
    void LoadRelationship();
    void LoadMedicareType(const std::string& code);
    void LoadAdmMedicareType();
    void UpdateMedicareType(const std::string& idNum, const std::string& code);
    void SearchMemberAccount(const std::string& memberNumber);
    void initGridMember();
    void optRelative_Click(int Index);
    void vkCommand_Click(int tab);
    void TextSearch_KeyPress(int& KeyAscii);
    void txtAttdngDrCode_KeyPress(int& KeyAscii);
    void txtMemberNumber_KeyPress(int& KeyAscii);
    void txtMember_KeyPress(int Index, int& KeyAscii);
    void txtMemNumber_KeyPress(int& KeyAscii);
    void txtEmplrNumber_KeyPress(int& KeyAscii);
    void txtEmplrNumber_GotFocus();
    void txtMedCode_KeyPress(int& KeyAscii);
    void txtMedCode_Change();
    void txtMember_Change(int Index);
    void txtMemNumber_Change();
    void txtMemNumber_Validate(bool& Cancel); // leaving the box settles the number
    // The number typed, however the box is left: settled, and the member file's record shown.
    void txtMemNumber_Committed(bool& Cancel);
    // The employer number typed, however the box is left: the boxes show that employer (empty for one the
    // file does not hold), so the save never writes another employer's name into its record.
    void txtEmplrNumber_Committed(bool& Cancel);
    void txtPatInfo_Change(int Index);
    // The member's stored sex into the sex options (neither when the member file has none).
    void LoadMemberSex();

    // ==== Confinements in other hospitals (frmForm1Entry_OtherHospital.cpp) =============================
    // Reloads the grid from the table for the member number now in txtMemNumber.
    void LoadOtherHospitalConfinements();
    // The clerk settled the member number (Enter, or leaving the box): the grid follows it, after asking
    // when that would drop rows not saved yet. False when the clerk kept the rows (the number went back).
    bool SettleMemberNumber();
    bool CheckConfinementOtherHospital();
    bool CompleteRow(int row);
    bool CheckFormatDate(int row);
    void SaveOtherInfo();
    void MoveToNextCell();
    void cmdDelete_Click();
    // Rows added or changed since the list was loaded (or last saved).
    bool OtherHospitalChanged() const;
    bool RowChanged(int row) const;
    // The member's list as stored now, one "order|period" text per row in order.
    static std::vector<std::string> StoredOtherHospital(const std::string& member);
    // The first changed row with a hospital name whose period is not valid; 0 when none.
    int InvalidChangedRow() const;
    // The member number whose stored rows the grid shows.
    const std::string& OtherHospitalMember() const { return gridMember_; }

    // ==== Saving, the doctor check and the save button (frmForm1Entry_Save.cpp) ========================
    // Writes the form; false when nothing was written (validation refused, another workstation saved the
    // form since it was loaded, a statement failed).
    bool SaveForm1();
    void checkDoctorPHICAccreExpiryDate();
    // The attending doctor from the code typed (`takeKnown`: a code the doctors' file knows is taken
    // without the picker) or from the picker opened on it.
    void AttendingDoctorLookUp(const std::string& typed, bool takeKnown);
    void cmdAttdngDr_Click();
    void cmdCheckMDR_Click();
    void txtAttdngDrCode_Change();
    // Whether the last accreditation check passed for the code now in the box.
    bool DoctorCheckPassed() const;

    // The save button's state under the accreditation rule (on, or only after a passing check).
    void ApplySaveRule();

private:
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void DesignLayout();
    void Wire();
    void WireLoaders();
    void WireOtherHospital();
    void WireSave();
    void InitOtherHospitalGrid();
    void ClearForm1Fields();
    void LoadHandedAdmission(bool withDoctor);
    void FillMemberFromRecord(bool focus);
    // The member of `number` from the member file, his stamp taken first (the save writes him back).
    bool FindMember(const std::string& number);
    void OtherHospitalStored();
    void WithdrawDoctorCheck();

    // The other-hospital grid as loaded: per grid row, the cells 1..9 the table gave (none for a row added
    // in the window).
    std::vector<std::optional<std::vector<std::string>>> rowAsLoaded_;
    std::string gridMember_;     // whose rows the grid holds
    std::string memberFileType_; // the member type the member file's record gave ("" none) at the last look-up
    bool memberFound_ = false;   // the last look-up of the typed member number found him
    // The stamp of the member's list as the grid last read or wrote it: a save or delete refuses when another
    // workstation saved the list since.
    db::RecordStamps otherHospitalStamps_;
    // Set inside a save's transaction, taken once it commits: the order numbers given to rows added in the
    // window (grid row, order).
    std::vector<std::pair<int, long>> pendingOrders_;
    bool settlingMember_ = false; // the number's change handler must not reload while code sets it
    bool loading_ = false;        // loaders are writing the member number: reload at once
    // The accreditation check.
    std::string doctorChecked_; // the code the last check passed for ("" none)
    // The stamps of the form, its claim and its member as this window read them: a save refuses when
    // another workstation saved one of them since.
    db::RecordStamps stamps_;
    // The admitting member type's stamp, taken as the window read the type with the patient.
    db::RecordStamps admittingTypeStamps_;
    // What the window held after its last load or save: closing asks only when something changed since.
    std::string savedState_;
    bool closeWithoutAsking_ = false;
    std::string WindowState() const;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
};

} // namespace entry
