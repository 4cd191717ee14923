#pragma once
// "SLASHING OF ITEMS": the charge-tagging window of the computation windows when the hospital's
// SlashingForm is neither "2" nor "3". The caller sets IdNum, PatientType, CaseType, MedType,
// NewCircularPatient and Caller, shows it modally and reads ViewingOnly afterwards.
//
// ACTIVATE copies the admission's charge lines into the clerk's tagging rows (Medic_DumpCompensable); a
// double-click, Enter or Space on a drug or "others" line tags it not compensable and back, and the
// admission's compensable items are rebuilt at once. The totals are always those of the whole bill. Close
// hands the totals back to the opener; the close box only closes.
#include <string>

#include "compute/tagging/TaggingCaller.h"
#include "platform/db/RecordStamp.h"
#include "platform/ui/Ui.h"

namespace compute::tagging {

class frmSlashing : public ui::Form {
public:
    frmSlashing();

    ui::Frame fraActivate{*this, "fraActivate"};
    ui::CommandButton cmdActivate{fraActivate, "cmdActivate"};
    ui::Label lblSearch{*this, "lblSearch"};
    ui::ComboBox cmbSearch{*this, "cmbSearch"};
    ui::Image imgCheck{*this, "imgCheck"};
    ui::Label lblCheck{*this, "lblCheck"};
    ui::Image imgCross{*this, "imgCross"};
    ui::Label lblCross{*this, "lblCross"};
    ui::Frame fraCompensable{*this, "fraCompensable"};
    ui::Label lblInstruction{fraCompensable, "lblInstruction"};
    ui::ListGrid grdCompensable{fraCompensable, "grdCompensable"};
    ui::Label lblNonCompensable{*this, "lblNonCompensable"};
    ui::Label lblTotal{*this, "lblTotal"};
    ui::Label lblCompensable{*this, "lblCompensable"};
    ui::Label lblTotal1{*this, "lblTotal1"};
    ui::ProgressBar pb1{*this, "pb1"};
    ui::CommandButton cmdDx{*this, "cmdDx"};
    ui::CommandButton cmdUpdate{*this, "cmdUpdate"};
    ui::CommandButton cmdExit{*this, "cmdExit"};
    ui::StatusBar sbSlashing{*this, "sbSlashing", 3, -1};

    std::string IdNum;
    std::string PatientType;
    std::string CaseType;
    std::string MedType;
    bool NewCircularPatient = false;
    // The computation window showing this one, while it does; none from elsewhere.
    TaggingCaller* Caller = nullptr;

    // The clerk chose only to view the items another user posted.
    bool ViewingOnly = false;
    // True from each load until the first tagging attempt outside viewing mode.
    bool Untouched() const { return untouched_; }

    // The admission's computation is saved (Medicare..tbMedActual); notes who saved it.
    bool CheckMedActual();
    // The list user has tagging rows of the admission.
    bool CheckCompensable();

private:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void cmdActivate_Click();
    void grdCompensable_DblClick();
    void cmbSearch_Click();
    void cmdUpdate_Click();
    void cmdDx_Click();
    void cmdExit_Click();

    // The reader of the lists: the poster in viewing mode, the clerk otherwise.
    std::string ListUser() const;
    void FormatCompensableGrid();
    void LoadCompensableItems();
    void LoadPostedCompensable();
    void PrepareList();
    void MarkCompensableRows();
    void ComputeSlashingTotals();
    // The clerk's lines into the working table, each one once however often ACTIVATE runs.
    void InsertCompensableItems();
    // Throws db::Error; runs inside the caller's transaction when there is one.
    void RecomputeCompensable();
    // Tags the current line (not compensable, or back); false when nothing was written.
    bool ToggleTag();
    // As in the item tagging window: lines of the clerk's tagging that another workstation of the same
    // clerk changed since this window read them are told at Close, and the list shows them as they stand.
    bool TellChangesElsewhere();
    void Relist();

    std::string postedBy_;
    // The stamp of the claim's tagging, taken before its lines are read: a tag or an activation over lines
    // another workstation tagged since is refused.
    db::RecordStamps stamps_;
    bool hasItems_ = false;
    bool untouched_ = true;
    bool searched_ = false; // the grid shows a search, not the whole bill
    std::string listed_;    // the statement of the list the grid shows
};

} // namespace compute::tagging
