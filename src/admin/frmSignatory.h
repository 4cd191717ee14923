#pragma once
// "Signatory BuildFile": the signatories printed on claim forms, transmittals and reports. Adds and edits
// go through the entry window; Space, or a double-click on the Status column, switches a signatory on or
// off, and one switched on becomes the claim object's current signatory.
#include <string>

#include "platform/db/RecordStamp.h"
#include "platform/ui/Ui.h"

namespace admin {

class frmSignatory : public ui::Form {
public:
    frmSignatory();

    ui::ListGrid flexMSHList{*this, "flexMSHList"};
    ui::CommandButton cmdAdd{*this, "cmdAdd"};
    ui::CommandButton cdmEdit{*this, "cdmEdit"};
    ui::CommandButton cmdDelete{*this, "cmdDelete"};
    ui::CommandButton Command1{*this, "Command1"};

    // Reloads the list.
    void SignatoryList();
    void SignatoriesChanged();

protected:
    void Form_Load() override { SignatoryList(); }
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    void cmdAdd_Click();
    void cdmEdit_Click();
    void cmdDelete_Click();
    void ToggleStatus();
    // The code of the current row when it is a signatory's row ("" on the empty row of an empty list).
    std::string CurrentCode() const;
    bool Exists(const std::string& code);
};

// "Add Signatory" / "Edit Signatory".
class frmEntrySignatory : public ui::Form {
public:
    frmEntrySignatory();

    ui::ControlArray<ui::Label> lblSignatory{*this, "lblSignatory", 3};
    ui::ControlArray<ui::TextBox> txtSignatory{*this, "txtSignatory", 3}; // 0 name, 1 capacity, 2 code
    ui::CheckBox chekStatus{*this, "chekStatus"};
    ui::CheckBox chkTransmittalSig{*this, "chkTransmittalSig"};
    ui::CommandButton cmdSave{*this, "cmdSave"};
    ui::CommandButton cmdClose{*this, "cmdClose"};

    // Set by the list window before it shows the window: 1 add, 2 edit.
    int Mode = 1;
    std::string SignatoryName;
    std::string OfficialCapacity;
    int code = 0;
    // True once a save went through; the list then reloads.
    bool Updated() const { return updated_; }

protected:
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    void cmdSave_Click();
    bool updated_ = false;
    db::RecordStamps stamps_; // of the signatory being changed, taken as it was read
};

} // namespace admin
