#pragma once
// "Slashing of Items": the tagging window of the hospital setting SlashingForm "2", for billing (from a
// computation window) and for the pharmacy. The opener sets IdNum, PatientType, CaseType, MedType,
// Department, Refreshed and NewCircularPatient (they keep their values from one opening to the next), hands
// over Caller, and shows it modally. Activate takes the admission's lines into the working table
// Medicare..Medic_DumpCompensable; a double-click, Enter or Space tags a drug or other line as not
// compensable (or back), rebuilds the compensable items and the dumped charges, and posts the line's
// category to the opener. The totals are always those of the whole bill. Close hands the totals to the
// opener. Nothing is undone when the window closes.
#include <string>

#include "compute/tagging/TaggingCaller.h"
#include "compute/tagging/TaggingGrid.h"
#include "platform/db/RecordStamp.h"
#include "platform/ui/Ui.h"

namespace compute::tagging {

class frmSlashingNew : public ui::Form {
public:
    frmSlashingNew();

    ui::Frame fraActivate{*this, "fraActivate"};
    ui::CommandButton cmdActivate{fraActivate, "cmdActivate"};
    ui::Label lblSearch{*this, "lblSearch"};
    ui::ComboBox cmbSearch{*this, "cmbSearch"};
    ui::Image imgCheck{*this, "imgCheck"};
    ui::Label lblCompensable{*this, "lblCompensable"};
    ui::Image imgCross{*this, "imgCross"};
    ui::Label lblNonCompensable{*this, "lblNonCompensable"};
    ui::Label lblInstruction{*this, "lblInstruction"};
    ui::Frame fraCompensable{*this, "fraCompensable"};
    ui::ListGrid grdCompensable{fraCompensable, "grdCompensable"};
    ui::Label lblTotalCaption1{*this, "lblTotalCaption1"};
    ui::Label lblTotal1{*this, "lblTotal1"};
    ui::Label lblTotalCaption{*this, "lblTotalCaption"};
    ui::Label lblTOTAL{*this, "lblTOTAL"};
    ui::ProgressBar pb1{*this, "pb1"};
    ui::CommandButton cmdUpdate{*this, "cmdUpdate"};
    ui::CommandButton cmdPrint{*this, "cmdPrint"};
    ui::CommandButton cmdExit{*this, "cmdExit"};
    ui::StatusBar sbSlashing{*this, "sbSlashing", 3, -1};

    std::string IdNum;
    std::string PatientType;
    std::string CaseType;
    std::string MedType;
    std::string Department; // "BILLING" or "PHARMA"
    bool Refreshed = false;
    bool NewCircularPatient = false;
    // The computation window showing this one, while it does (none from the pharmacy).
    TaggingCaller* Caller = nullptr;
    // The clerk chose to view the items another user posted: tagging is refused.
    bool ViewingOnly = false;

    // The list user has working rows for the admission.
    bool CheckCompensable() const;
    // The claim has a computation; sets PostedBy to the user who saved it.
    bool CheckMedActual();
    void ShowPrint();
    // The signed-in user has dumped charges for the admission.
    bool CheckDumpCharges() const;
    // The compensable items and the dumped charges of the admission rebuilt from the working table, as one
    // unit.
    void RebuildDumpCharges();
    // Each charge position of the list posted to the opener.
    void AutoComputation();

private:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    void cmdActivate_Click();
    void cmbSearch_Click();
    void grdCompensable_DblClick();
    void cmdUpdate_Click();
    void cmdPrint_Click();
    void cmdExit_Click();

    std::string ListUser() const;
    TaggingMarks Marks() const;
    void FormatCompensableGrid();
    void BindList(const std::string& statement);
    void LoadCompensableItems();
    void LoadPostedCompensable();
    void MarkCompensableRows();
    void HideOtherDepartmentRows();
    void ComputeSlashingTotals();
    void InsertCompensableItems();
    void ReloadPosted();
    void ReloadScreen();
    void ToggleTag();
    // Another workstation changed lines this window shows since it read them (a tag here is the line's, in
    // every user's rows of it): the clerk is told which, and the list shows them as they now stand. True
    // when it did.
    bool TellChangesElsewhere();
    // The list read again as it was last read (the bill, the posted lines or a search).
    void Relist();

    std::string PostedBy;
    // The stamp of the claim's tagging, taken before its lines are read: a tag or an activation over lines
    // another workstation tagged since is refused.
    db::RecordStamps stamps_;
    bool searched_ = false; // the grid shows a search, not the whole bill
    std::string listed_;    // the statement of the list the grid shows
    bool hidden_ = false;   // the other department's lines are hidden
};

} // namespace compute::tagging
