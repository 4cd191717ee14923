#pragma once
// "SLASHING OF ITEMS" for the hospital's SlashingForm "3": the clerk tags the drug and "X-ray, laboratory
// and others" lines of one admission as not compensable, in the grid only, and Save writes every shown
// line's tag and allowance at once. Claims computed earlier list their late charges (lines posted after
// the tagging); Recompute throws the clerk's tagging away so that the late lines are tagged with the rest.
//
// The caller sets IdNum, CaseType, MedType, PatientType, NewCircularPatient and Caller, shows it modally
// and reads ViewingOnly afterwards. On closing the window only tells its Caller whether the tagging
// stands (TaggingEnded) or was only viewed or never taken (ViewedOnly); the opener re-reads the amounts.
#include <optional>
#include <string>
#include <vector>

#include "compute/tagging/TaggingCaller.h"
#include "compute/tagging/TaggingGrid.h"
#include "platform/db/RecordStamp.h"
#include "platform/runtime/DateTime.h"
#include "platform/ui/Ui.h"

namespace compute::tagging {

class frmNewSlashing : public ui::Form {
public:
    frmNewSlashing();

    ui::Label lblInstruction{*this, "lblInstruction"};
    ui::Frame fraCompensable{*this, "fraCompensable"};
    ui::ListGrid grdCompensable{fraCompensable, "grdCompensable"};
    ui::Label lblLegend{*this, "lblLegend"};
    ui::Image imgCheck{*this, "imgCheck"};
    ui::Label lblCompensable{*this, "lblCompensable"};
    ui::Image imgCross{*this, "imgCross"};
    ui::Label lblNonCompensable{*this, "lblNonCompensable"};
    ui::Label lblNonCompensableCaption{*this, "lblNonCompensableCaption"};
    ui::Label lblTOTAL{*this, "lblTOTAL"};
    ui::Label lblCompensableCaption{*this, "lblCompensableCaption"};
    ui::Label lblTotal1{*this, "lblTotal1"};
    ui::Frame fraSearch{*this, "fraSearch"};
    ui::ControlArray<ui::OptionButton> OptSearch{fraSearch, "OptSearch", 5};
    ui::Frame fraLateCharges{*this, "fraLateCharges"};
    ui::ListGrid grdLateCharges{fraLateCharges, "grdLateCharges"};
    ui::CommandButton cmdActivate{*this, "cmdActivate"};
    ui::ProgressBar pb1{*this, "pb1"};
    ui::PictureBox picButton{*this, "picButton"};
    ui::CommandButton cmdDx{picButton, "cmdDx"};
    ui::CommandButton cmdUpdate{picButton, "cmdUpdate"};
    ui::CommandButton cmdRecompute{picButton, "cmdRecompute"};
    ui::CommandButton cmdSave{picButton, "cmdSave"};
    ui::CommandButton cmdExit{picButton, "cmdExit"};
    ui::StatusBar sbSlashing{*this, "sbSlashing", 3, -1};

    std::string IdNum;
    std::string PatientType;
    std::string CaseType;
    std::string MedType;
    bool NewCircularPatient = false;
    // The computation window showing this one, while it does (none from the pharmacy).
    TaggingCaller* Caller = nullptr;
    // The clerk only looked at the items another user posted; read by the opener after closing.
    bool ViewingOnly = false;

    // The claim has a computation (Medicare..tbMedActual); remembers who posted it.
    bool CheckMedActual();
    // The list user has tagging rows for the admission; remembers when they were tagged.
    bool CheckCompensable();
    // Writes the tag and allowance of every line the grid shows, all or nothing; false when refused or
    // failed.
    bool Save();

    // The window's state, for the opener's tests and the status line.
    const std::string& PostedBy() const { return postedBy_; }
    // None while the list user has no tagging rows.
    const std::optional<rt::DateTime>& TaggingDate() const { return taggingDate_; }
    bool ChangesSaved() const { return changesSaved_; }
    bool ActivationPending() const { return activationPending_; }

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    // The user whose tagging rows the lists show: the poster while viewing, otherwise the clerk.
    std::string ListUser() const;
    bool HasTaggedItems(const std::string& user) const;
    void FormatCompensableGrid();
    void FormatLateChargesGrid();
    void LoadItems(const std::string& user);
    void MarkCompensableRows();
    void ComputeSlashingTotals();
    void LoadLateCharges();
    void ReadyForActivation();
    // The lines are taken (ACTIVATE) or the claim was opened with the clerk's tagging.
    void OpenForTagging();
    bool Validated(const std::string& remarks) const;
    enum class SaveOutcome { Saved, Refused, Failed };
    SaveOutcome RunSave();

    void grdCompensable_DblClick();
    void OptSearch_Click(int Index);
    void cmdActivate_Click();
    void cmdSave_Click() { Save(); }
    void cmdRecompute_Click();
    void cmdUpdate_Click();
    void cmdDx_Click();
    void cmdExit_Click() { Unload(); }

    TaggingMarks Marks() const { return {imgCheck.Picture(), imgCross.Picture()}; }
    // Binds the grid to `statement` (one of the loading procedures), the list the window then shows.
    void BindList(const std::string& statement, bool clearWhenEmpty = false);
    // The list shown again as it now stands; tags not saved are given up.
    void Relist();

    std::string postedBy_;
    // The stamp of the claim's tagging, taken before its lines are read: a save or an activation over lines
    // another workstation tagged since is refused, and the clerk's tags stay on screen.
    db::RecordStamps stamps_;
    std::optional<rt::DateTime> taggingDate_;
    // The statement of the list the grid shows, and its lines as last read or written: what the window
    // showed of the stored tagging, the clerk's tags not saved aside.
    std::string listed_;
    bool clearWhenEmpty_ = false;
    std::vector<TaggingLine> read_;
    bool changesSaved_ = true;
    bool activationPending_ = false;
    bool filtered_ = false; // the grid shows one charge category, not the whole bill
    // The closing steps ran (they run once per closing).
    bool exited_ = false;
};

} // namespace compute::tagging
